// The editor's utilities on widgets: giving the focus safely, the guard of cursors and texts, whitespace glyphs the
// font has, sorting the selected lines of a source view; and the provisional main window after validating a page
// through its own copy of the built engine, whose message list is promptworker's for the same page.
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/app/editor_engine.h"
#include "editor/app/editor_globals.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/qt/editor_utilities_qt.h"
#include "editor/app/qt/provisional_main_window.h"
#include "platform/process.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "ui/qt/view_test_harness.h"

namespace {

TEST(FocusControlSafely, AHiddenDisabledOrNoFocusControlOrABuildingWindowTakesNoFocus) {
  auto globals = editortest::makeGlobals();
  globals->vol.stateFlags &= ~volatileclass::stateBuildingMainWindow;
  QWidget form;
  auto *first = new QLineEdit(&form);
  auto *second = new QLineEdit(&form);
  form.show();
  first->setFocus();
  second->hide();
  EXPECT_FALSE(focusControlSafely(&form, second));
  EXPECT_FALSE(second->hasFocus());
  second->show();
  second->setEnabled(false);
  EXPECT_FALSE(focusControlSafely(&form, second));
  second->setEnabled(true);
  second->setFocusPolicy(Qt::NoFocus);
  EXPECT_FALSE(focusControlSafely(&form, second));
  second->setFocusPolicy(Qt::StrongFocus);
  globals->vol.stateFlags |= volatileclass::stateBuildingMainWindow;
  EXPECT_FALSE(focusControlSafely(&form, second));
  globals->vol.stateFlags &= ~volatileclass::stateBuildingMainWindow;
  EXPECT_FALSE(focusControlSafely(nullptr, second));
  EXPECT_TRUE(focusControlSafely(&form, second));
}

TEST(ControlStateSaverView, TheTextAndTheScreenCursorComeBack) {
  QLineEdit edit;
  edit.setText(QStringLiteral("before"));
  {
    ControlStateSaver saver(&edit, ControlStateSaver::screenCursor | ControlStateSaver::controlText);
    saver.setScreenCursor(Qt::WaitCursor);
    saver.setScreenCursor(Qt::WaitCursor);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    edit.setText(QStringLiteral("during"));
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(edit.text(), QStringLiteral("before"));
  // A guard without flags sets no cursor.
  {
    ControlStateSaver idle(nullptr, 0);
    idle.setScreenCursor(Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

TEST(WhitespaceGlyphsView, TheGlyphsChosenAreTheFontsOwn) {
  const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const WhitespaceGlyphs glyphs = whitespaceGlyphsOf(font);
  const QFontMetrics metrics(font);
  for (char16_t glyph : {glyphs.tabTail, glyphs.tabHead, glyphs.space}) EXPECT_TRUE(metrics.inFont(QChar(glyph)));
  QPlainTextEdit view;
  setWhitespaceGlyphs(&view, font.family());
  const QString kept = view.property("whitespaceGlyphs").toString();
  ASSERT_EQ(kept.size(), 3);
  EXPECT_EQ(kept[2], QChar(glyphs.space));
}

TEST(SortSelectedLinesView, TheSelectionIsReplacedAndKeepsItsFinalBreak) {
  QPlainTextEdit view;
  view.setPlainText(QStringLiteral("top\nb\nA\na\nend"));
  QTextCursor cursor = view.textCursor();
  cursor.setPosition(4);
  cursor.setPosition(10, QTextCursor::KeepAnchor); // "b\nA\na\n"
  view.setTextCursor(cursor);
  EXPECT_EQ(sortSelectedLines(&view, 0), 3);
  const QString text = view.toPlainText();
  EXPECT_TRUE(text == QStringLiteral("top\nA\na\nb\nend") || text == QStringLiteral("top\na\nA\nb\nend"))
      << text.toStdString();
  QTextCursor none = view.textCursor();
  none.clearSelection();
  view.setTextCursor(none);
  EXPECT_EQ(sortSelectedLines(&view, 0), 0);
}

#if defined(BRD_ENGINE_DIR) && defined(BRD_PROMPTWORKER)
// promptworker's messages for a page: type and text of each, in order.
std::vector<std::pair<QString, QString>> promptworkerMessages(const QString &page) {
  proc::RunOptions options;
  options.timeoutMs = 60000;
  const proc::RunResult run = proc::run({u"" BRD_PROMPTWORKER, u"-E(stdout),0,0", page.toStdU16String()}, options);
  std::vector<std::pair<QString, QString>> messages;
  QString type;
  for (const QString &line : QString::fromStdString(run.output).split(QLatin1Char('\n'))) {
    if (line.startsWith(QStringLiteral("MESSAGETYPE="))) type = line.mid(12);
    if (line.startsWith(QStringLiteral("MESSAGE="))) messages.emplace_back(type, line.mid(8));
  }
  return messages;
}

TEST(ValidatedMainWindow, ListsTheMessagesThatPromptworkerGivesForThePage) {
  const std::string folder = testenv::freshDir("editor-window-engine");
  std::filesystem::copy_file(BRD_ENGINE_DIR "/qnbvalidatorV260-x64.so", folder + "/qnbvalidatorV260-x64.so");
  auto globals = editortest::makeGlobals();
  globals->config.programFolder.setString(u16::fromUtf8(folder).c_str());
  editortest::BoxRecorder boxes;
  {
    ProvisionalMainWindow window;
    const QString page = QStringLiteral(BRD_TEST_DATA "/two-faults.html");
    ASSERT_TRUE(window.openFile(page));
    const int count = window.validate();
    ASSERT_GT(count, 0);
    ASSERT_NE(window.getCurrentFileInfo(), nullptr);
    EXPECT_EQ(window.ResultsListView->topLevelItemCount(), count);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    const auto expected = promptworkerMessages(page);
    ASSERT_EQ(static_cast<int>(expected.size()), count);
    for (int i = 0; i < count; ++i) {
      const QTreeWidgetItem *item = window.ResultsListView->topLevelItem(i);
      EXPECT_EQ(item->text(1).toUpper(), expected[static_cast<size_t>(i)].first) << i;
      EXPECT_EQ(item->text(2), expected[static_cast<size_t>(i)].second) << i;
    }
    window.show();
    EXPECT_FALSE(ui::screenshot(window, QStringLiteral("editor_main_window_validated")).isEmpty());
    EXPECT_TRUE(boxes.shown.empty());
  }
  globals.reset();
  setEditorEngine(EngineApi());
}
#endif

} // namespace
