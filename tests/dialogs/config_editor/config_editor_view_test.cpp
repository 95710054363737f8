// The configuration editor's window over its model, on the offscreen platform: the frame, a tab switch that stores a
// typed field first, Escape and Close, and pictures of the three pages with the default configuration.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "dialogs/config_editor_view.h"
#include "engine/api/config_class.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/config_editor_pages.h"
#include "engine/dialogs/config_editor_test_support.h"
#include "ui/qt/view_test_harness.h"

namespace {

using cfgedtest::ConfigEditorTest;

// The search runs anew on every call, so it finds the controls of the page that is shown at that
// moment. Pointers from before a tab switch do not follow to the new page.
template <class Widget> Widget *find(QWidget &view, const char *name) {
  Widget *widget = view.findChild<Widget *>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << name;
  return widget;
}

class ConfigEditorViewTest : public ConfigEditorTest {
protected:
  // The default configuration, loaded as a file (the engine of this test runs no configuration programs, so the
  // box of its load event is dropped).
  void loadDefaultConfiguration() {
    ASSERT_EQ(store().loadFile(u"" BRD_DEFAULT_CONFIGURATION_U, configuration->general.userFunctionsFile1,
                               configuration->general.userFunctionsFile2, handle, nullptr),
              0);
    // Clears the box of the load, so that the page test below reports just the boxes that the
    // editor itself brings up.
    take();
  }
};

TEST_F(ConfigEditorViewTest, TheFrameShowsTheTabsButtonsAndCaption) {
  dialogsview::ConfigEditorView view(openEditor());
  auto *tabs = find<QTabWidget>(view, "TabControl1");
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 8);
  EXPECT_EQ(tabs->tabText(3), QStringLiteral("Attribute Groups"));
  // No configuration file was loaded in this test, so the caption has a placeholder where the file
  // name would stand.
  EXPECT_EQ(view.windowTitle(), QStringLiteral("Brindle Configuration Editor (no filename)"));
  for (const char *name : {"button101", "button102", "button103", "button105", "button12281", "button104"})
    EXPECT_NE(find<QPushButton>(view, name), nullptr);
  // The title bar offers no close button, in line with close() being ignored in the Escape test
  // below.
  EXPECT_FALSE(view.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(find<QPushButton>(view, "button101")->isDefault());
  // The Tag Names page's controls stand on the first tab.
  EXPECT_NE(find<QListWidget>(view, "control13"), nullptr);
  EXPECT_NE(find<QComboBox>(view, "control37"), nullptr);
}

TEST_F(ConfigEditorViewTest, ATabSwitchStoresATypedFieldFirst) {
  dialogsview::ConfigEditorView view(openEditor());
  view.show();
  QApplication::setActiveWindow(&view);
  auto *name = find<QLineEdit>(view, "control18");
  ASSERT_NE(name, nullptr);
  // The focus decides which button is the default one: at the start it is button101, and with the
  // name field focused it is control19.
  name->setFocus();
  QTest::keyClicks(name, QStringLiteral("mytag"));
  // While the name field has the focus, Enter presses New Tag.
  auto *newTag = find<QPushButton>(view, "control19");
  EXPECT_TRUE(newTag->isDefault());
  // The key is sent to the name field and not to the button, so the new tag in the store proves
  // that Enter reached the default button.
  QTest::keyClick(name, Qt::Key_Return);
  const int64_t position = store().findFirstByName(CfgStore::tableTags, u"mytag");
  ASSERT_GE(position, 0);
  auto *message = find<QPlainTextEdit>(view, "control111");
  ASSERT_NE(message, nullptr);
  EXPECT_FALSE(message->isReadOnly());
  message->setFocus();
  QTest::keyClicks(message, QStringLiteral("shown when used"));
  // Typing alone leaves the store untouched; the message is still empty there until the field is
  // left.
  EXPECT_EQ(store().entryAt(CfgStore::tableTags, position)->strings[0].length, 0);
  // The switch has to store the pending text before it replaces the page, because the edit that
  // holds the text goes away with the page. After this line neither name nor message may be used.
  find<QTabWidget>(view, "TabControl1")->setCurrentIndex(dialogs::tabAttributes);
  EXPECT_EQ(store().entryAt(CfgStore::tableTags, position)->strings[0].view(), u"shown when used");
  EXPECT_EQ(editor->currentTab(), dialogs::tabAttributes);
  EXPECT_EQ(view.findChild<QPlainTextEdit *>(QStringLiteral("control111")), nullptr); // the old page is gone
  EXPECT_NE(find<QListWidget>(view, "control23"), nullptr);
}

TEST_F(ConfigEditorViewTest, EscapeDoesNothingAndCloseEndsTheEditor) {
  dialogsview::ConfigEditorView view(openEditor());
  view.show();
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_TRUE(view.isVisible());
  // A close request is refused too, so the window stays visible and has to be ended through its
  // button.
  view.close();
  EXPECT_TRUE(view.isVisible());
  // The click is queued before exec(), which blocks until the window ends; the timer then fires
  // inside the window's own event loop. Without it exec() would not return.
  QTimer::singleShot(0, &view, [&] { find<QPushButton>(view, "button101")->click(); });
  EXPECT_EQ(view.exec(), 1);
}

TEST_F(ConfigEditorViewTest, ARefusedRadioButtonIsShownClearedAgain) {
  dialogsview::ConfigEditorView view(openEditor());
  view.show();
  auto *optional = find<QRadioButton>(view, "control16");
  // Qt checks a radio button on the click itself, before the editor can refuse the change, so the
  // view has to clear it again afterwards.
  optional->click(); // no tag is being configured
  EXPECT_EQ(titles(), std::vector<std::u16string>{u"Brindle: Select Tag Name To Be Configured"});
  EXPECT_FALSE(optional->isChecked());
}

TEST_F(ConfigEditorViewTest, ThePagesWithTheDefaultConfiguration) {
  loadDefaultConfiguration();
  const int64_t table = store().findFirstByName(CfgStore::tableTags, u"table");
  ASSERT_GE(table, 0);
  // With 1 as the second argument the last one is read as a position in the table, not as an id.
  // The editor state takes the id that comes back.
  configuration->editorState[dialogs::stateTag] = static_cast<int32_t>(store().getItemId(0, 1, table));
  // Unlike the table tag, border may be missing; the editor state then keeps the attribute it had
  // and the pages are shown all the same.
  const int64_t border = store().findFirstByName(CfgStore::tableAttributes, u"border");
  if (border >= 0)
    configuration->editorState[dialogs::stateAttribute] = static_cast<int32_t>(store().getItemId(1, 1, border));
  // Groups share one table with the attributes and are told apart by their kind; the first group
  // found becomes the selected one.
  for (int64_t p = 0; p < store().count(CfgStore::tableAttributes); ++p)
    if (store().getItemKind(CfgStore::tableAttributes, 1, p) == CfgStore::kindGroup) {
      configuration->editorState[dialogs::stateGroup] = static_cast<int32_t>(store().getItemId(1, 1, p));
      break;
    }
  // The selections above are made before the editor is opened, so its pages come up with them.
  dialogsview::ConfigEditorView view(openEditor());
  // With a file loaded, the caption names it in place of "(no filename)".
  EXPECT_NE(view.windowTitle().indexOf(QStringLiteral("brindleV260.cfg")), -1);
  EXPECT_FALSE(ui::screenshot(view, "config-editor-tag-names").isEmpty());
  find<QTabWidget>(view, "TabControl1")->setCurrentIndex(dialogs::tabAttributes);
  EXPECT_FALSE(ui::screenshot(view, "config-editor-attributes").isEmpty());
  find<QTabWidget>(view, "TabControl1")->setCurrentIndex(dialogs::tabAttributeGroups);
  EXPECT_FALSE(ui::screenshot(view, "config-editor-attribute-groups").isEmpty());
  // A box shown while the pages were visited is unexpected, so its text is reported as a failure.
  for (const cfgedtest::Shown &box : take()) ADD_FAILURE() << QString::fromStdU16String(box.title + u": " + box.content).toStdString();
}

} // namespace
