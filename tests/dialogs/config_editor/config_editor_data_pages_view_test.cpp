// The configuration editor's Attribute Values, Categories, Entities, Programs and Notes pages in its window, on the
// offscreen platform: the program editor coloured by the rule language's scheme, a program too large to edit shown
// read-only, the version field's digits, and pictures of the five pages with the default configuration.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <string>

#include "dialogs/config_editor_view.h"
#include "engine/api/config_class.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/config_editor_page_rules.h"
#include "engine/dialogs/config_editor_pages.h"
#include "engine/dialogs/config_editor_test_support.h"
#include "ui/qt/syntax_highlighter.h"
#include "ui/qt/view_test_harness.h"
#include "ui/scheme_files.h"

namespace {

using cfgedtest::ConfigEditorTest;

// The lookup goes by object name and widget class together, so a control of another class under
// the same name gives null as well. A miss is a non-fatal failure and the null is returned, which
// is why tests that go on using the widget assert on it first.
template <class Widget> Widget *find(QWidget &view, const char *name) {
  Widget *widget = view.findChild<Widget *>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

// The foreground of the format at position at of a line of a text edit (no format: an invalid colour).
QColor colourAt(const QPlainTextEdit &edit, int line, int at) {
  // The colours are read from the layout of the line's block, where a Qt syntax highlighter puts
  // its formats; the character formats of the document itself do not hold them.
  const QTextBlock block = edit.document()->findBlockByNumber(line);
  // A range is half open: with start 0 and length 2 it covers positions 0 and 1, and position 2
  // belongs to the next range or to none. The first range that covers the position decides.
  for (const QTextLayout::FormatRange &range : block.layout()->formats())
    if (at >= range.start && at < range.start + range.length) return range.format.foreground().color();
  return {};
}

QColor styleColour(const ui::ColorScheme &colors, const char16_t *style) {
  const ui::StyleColor *c = colors.find(style);
  // The scheme packs a colour as 0xRRGGBB, so 0x102030 gives red 0x10, green 0x20 and blue 0x30. A
  // style that the scheme lacks gives an invalid colour.
  return c ? QColor((c->color >> 16) & 0xFF, (c->color >> 8) & 0xFF, c->color & 0xFF) : QColor();
}

class DataPagesView : public ConfigEditorTest {
protected:
  // A tag p of the configuration, the one being configured, with a start-tag program.
  int64_t tagWithProgram(const std::u16string &program) {
    // Call this before openEditor(), as the tests here do: the selected tag and program type are
    // handed over through the configuration's editor state.
    EntryParams params;
    params.setName(u"p");
    params.set(1, CfgStore::kindOrdinary, 1, 0, 0, 0);
    const int64_t id = store().addEntry(CfgStore::tableTags, params);
    store().setTagStringStore(CfgStore::tableTags, CfgStore::byId, id, kTagStartProgram, program.c_str());
    configuration->editorState[dialogs::stateTag] = static_cast<int32_t>(id);
    // Type 0 goes with the start-tag program stored above; the page shows it as the checked button
    // control108.
    configuration->editorState[dialogs::stateProgramType] = 0;
    return id;
  }
  // The default configuration, loaded as a file (the engine of this test runs no configuration programs, so the
  // box of its load event is dropped).
  void loadDefaultConfiguration() {
    // A failed assertion leaves this helper but not the test that called it, so the test then goes
    // on with a configuration that was not loaded.
    ASSERT_EQ(store().loadFile(u"" BRD_DEFAULT_CONFIGURATION_U, configuration->general.userFunctionsFile1,
                               configuration->general.userFunctionsFile2, handle, nullptr),
              0);
    // Without this the box of the load would be reported as a failure by the check for boxes at
    // the end of the page test.
    take();
  }
  // The name search gives a position in the table, while the editor state holds ids, so the
  // position is turned into an id here. A negative position means that the name was not found.
  int32_t idOf(int table, const char16_t *name) {
    const int64_t position = store().findFirstByName(table, name);
    EXPECT_GE(position, 0);
    return static_cast<int32_t>(store().getItemId(table, 1, position));
  }
};

TEST_F(DataPagesView, TheProgramEditorColoursTheRuleLanguage) {
  // Positions in the cases below count from zero within a line. In the first line "if" is at 0,
  // "$n" at 4 and the 1 at 10; in the second, Message starts at 2, MSG_WARNING at 13, the text
  // inside the quotes at 27 and the comment at 34.
  tagWithProgram(u"if ($n == 1) {\r\n  Message(1, MSG_WARNING, \"one\"); // note\r\n}");
  openEditor().selectTab(dialogs::tabPrograms);
  dialogsview::ConfigEditorView view(*editor);
  view.show();
  auto *edit = find<QPlainTextEdit>(view, "control102");
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(edit->isReadOnly());
  EXPECT_TRUE(find<QRadioButton>(view, "control108")->isChecked());
  ASSERT_NE(edit->document()->findChild<ui::SchemeHighlighter *>(), nullptr);
  const ui::ColorScheme *colors = control(102).colors;
  ASSERT_NE(colors, nullptr);
  // The expected styles show two choices of the scheme: the function name Message counts as a
  // keyword, and the constant MSG_WARNING as a number.
  struct Case {
    int line, at;
    const char16_t *style;
  } cases[] = {{0, 0, u"keyword"}, {0, 4, u"variable"}, {0, 10, u"number"}, {1, 2, u"keyword"},
               {1, 13, u"number"}, {1, 27, u"string"},  {1, 34, u"comment"}};
  for (const Case &c : cases) {
    // Two invalid colours compare equal, so without this check a style missing from the scheme
    // would match text that has no colour at all.
    ASSERT_TRUE(styleColour(*colors, c.style).isValid()) << "the colour scheme names no style";
    EXPECT_EQ(colourAt(*edit, c.line, c.at), styleColour(*colors, c.style)) << "line " << c.line << " at " << c.at;
  }
  EXPECT_FALSE(colourAt(*edit, 0, 2).isValid()); // the blank after "if"
  EXPECT_TRUE(take().empty());
}

TEST_F(DataPagesView, AProgramTooLargeToEditIsShownReadOnlyAndKept) {
  // The length has to stay above what the editor accepts; if that limit were raised past 60001
  // characters, the program would open for editing and the test would fail.
  const std::u16string large(60001, u'x');
  const int64_t tag = tagWithProgram(large);
  openEditor().selectTab(dialogs::tabPrograms);
  dialogsview::ConfigEditorView view(*editor);
  view.show();
  auto *edit = find<QPlainTextEdit>(view, "control102");
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->isReadOnly());
  // The edit holds this notice in place of the program, so storing the edit's text on a switch
  // would overwrite the program with the notice. The comparison after the switch guards against
  // that.
  EXPECT_TRUE(edit->toPlainText().contains(QStringLiteral("Sorry, this program is too large to edit in this basic editor.")));
  // Switching to the Functions program stores nothing of it.
  find<QRadioButton>(view, "control118")->click();
  EXPECT_EQ(store().getTagStringStore(CfgStore::tableTags, CfgStore::byId, tag, kTagStartProgram)->view(), large);
  EXPECT_FALSE(edit->isReadOnly());
}

TEST_F(DataPagesView, TheVersionFieldTakesNineDigits) {
  openEditor().selectTab(dialogs::tabNotes);
  dialogsview::ConfigEditorView view(*editor);
  view.show();
  // Qt gives a widget the keyboard focus only in the active window, so the window is made active
  // before setFocus().
  QApplication::setActiveWindow(&view);
  auto *version = find<QLineEdit>(view, "control105");
  ASSERT_NE(version, nullptr);
  version->setFocus();
  // The letters are dropped and typing stops counting at nine digits: of 1234567890123 the first
  // nine stay and the last four are refused.
  QTest::keyClicks(version, QStringLiteral("12ab34567890123"));
  EXPECT_EQ(version->text(), QStringLiteral("123456789"));
  // Leaving the page is what stores the typed version, so the store is read after the switch.
  find<QTabWidget>(view, "TabControl1")->setCurrentIndex(dialogs::tabTagNames);
  EXPECT_EQ(store().namedStrings[1].view(), u"123456789");
}

TEST_F(DataPagesView, TheFivePagesWithTheDefaultConfiguration) {
  loadDefaultConfiguration();
  // The first ordinary attribute with three ordinary values or more, and its first value.
  for (int64_t p = 0; p < store().count(CfgStore::tableAttributes); ++p) {
    const TagStore *attribute = store().entryAt(CfgStore::tableAttributes, p);
    const IntStore &values = attribute->lists[0];
    // The count is tested before values[0] is read, so an attribute with an empty list is passed
    // over without touching its first element. The list holds ids of values, hence the lookup by
    // id.
    if (attribute->kind != CfgStore::kindOrdinary || values.count < 3 ||
        store().getItemKind(CfgStore::tableValues, CfgStore::byId, values[0]) != CfgStore::kindOrdinary)
      continue;
    configuration->editorState[dialogs::stateAttribute] = attribute->id;
    configuration->editorState[dialogs::stateValue] = values[0];
    break;
  }
  // If no attribute matched, the state still has its former value; this catches that as long as
  // the state starts out negative.
  ASSERT_GE(configuration->editorState[dialogs::stateAttribute], 0);
  configuration->editorState[dialogs::stateTag] = idOf(CfgStore::tableTags, u"html");
  configuration->editorState[dialogs::stateProgramType] = 6; // the functions
  dialogsview::ConfigEditorView view(openEditor());
  auto *tabs = find<QTabWidget>(view, "TabControl1");
  tabs->setCurrentIndex(dialogs::tabAttributeValues);
  // Look controls up again after a tab switch: the pages reuse names, such as control10 here and
  // on Categories, or control102 on Programs and Notes.
  EXPECT_GT(find<QListWidget>(view, "control10")->count(), 0);
  EXPECT_FALSE(ui::screenshot(view, "config-editor-attribute-values").isEmpty());
  tabs->setCurrentIndex(dialogs::tabCategories);
  EXPECT_GT(find<QListWidget>(view, "control10")->count(), 0);
  EXPECT_FALSE(ui::screenshot(view, "config-editor-categories").isEmpty());
  tabs->setCurrentIndex(dialogs::tabEntities);
  EXPECT_EQ(find<QListWidget>(view, "control103")->count(), 100);
  EXPECT_FALSE(ui::screenshot(view, "config-editor-entities").isEmpty());
  tabs->setCurrentIndex(dialogs::tabPrograms);
  // The word "function " tells that program type 6 of the html tag is shown.
  EXPECT_TRUE(find<QPlainTextEdit>(view, "control102")->toPlainText().contains(QStringLiteral("function ")));
  EXPECT_FALSE(ui::screenshot(view, "config-editor-programs").isEmpty());
  tabs->setCurrentIndex(dialogs::tabNotes);
  EXPECT_FALSE(find<QPlainTextEdit>(view, "control102")->toPlainText().isEmpty());
  EXPECT_FALSE(ui::screenshot(view, "config-editor-notes").isEmpty());
  // Any box shown since the load fails the test, with its title and content in the message.
  for (const cfgedtest::Shown &box : take())
    ADD_FAILURE() << QString::fromStdU16String(box.title + u": " + box.content).toStdString();
}

} // namespace
