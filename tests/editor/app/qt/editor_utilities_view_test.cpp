// The editor's utilities on widgets: giving the focus safely, the guard of cursors and texts, whitespace glyphs the
// font has, sorting the selected lines of a source view; bringing forms forward, the main window's state, the editor
// and memo fonts, the start-up tips, visual styles and a list item's third column.
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QStyle>
#include <QTreeWidgetItem>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/app/state/editor_globals.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/qt/editor_utilities_qt.h"
#include "ui/colour_values.h"
#include "ui/qt/tip_view.h"
#include "ui/qt/view_test_harness.h"

namespace {

// Each obstacle is set alone and taken away before the next. The last call, with none left, takes
// the focus and so shows that the refusals came from the obstacles and not from the form or the
// control.
TEST(FocusControlSafely, AHiddenDisabledOrNoFocusControlOrABuildingWindowTakesNoFocus) {
  auto globals = editortest::makeGlobals();
  // Cleared first, as the flag alone refuses the focus and would hide whether the hidden, disabled
  // and no-focus checks work.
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
    // Qt keeps override cursors on a stack. The repeated call checks that the guard takes back as
    // much as it put there: one cursor left over would make the null check after the block fail.
    saver.setScreenCursor(Qt::WaitCursor);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // This change is made while the guard lives, so its destructor has to put "before" back.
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

// The glyphs depend on what the font contains, so the test asks the font's metrics about each one
// and expects no particular character.
TEST(WhitespaceGlyphsView, TheGlyphsChosenAreTheFontsOwn) {
  const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const WhitespaceGlyphs glyphs = whitespaceGlyphsOf(font);
  const QFontMetrics metrics(font);
  for (char16_t glyph : {glyphs.tabTail, glyphs.tabHead, glyphs.space}) EXPECT_TRUE(metrics.inFont(QChar(glyph)));
  QPlainTextEdit view;
  setWhitespaceGlyphs(&view, font.family());
  const QString kept = view.property("whitespaceGlyphs").toString();
  // The view carries its glyphs as a three-character string property, with the one for the space
  // at index 2.
  ASSERT_EQ(kept.size(), 3);
  EXPECT_EQ(kept[2], QChar(glyphs.space));
}

TEST(SortSelectedLinesView, TheSelectionIsReplacedAndKeepsItsFinalBreak) {
  QPlainTextEdit view;
  view.setPlainText(QStringLiteral("top\nb\nA\na\nend"));
  QTextCursor cursor = view.textCursor();
  // "top" and its break take positions 0 to 3, so 4 is the start of "b" and 10 the start of "end".
  // The selection holds three lines and the break after the third.
  cursor.setPosition(4);
  cursor.setPosition(10, QTextCursor::KeepAnchor); // "b\nA\na\n"
  view.setTextCursor(cursor);
  // The result is the number of lines sorted; the final break does not count as a fourth, empty
  // line.
  EXPECT_EQ(sortSelectedLines(&view, 0), 3);
  const QString text = view.toPlainText();
  // The order of "A" and "a" is left open, but both come before "b", and "end" must still begin on
  // a line of its own.
  EXPECT_TRUE(text == QStringLiteral("top\nA\na\nb\nend") || text == QStringLiteral("top\na\nA\nb\nend"))
      << text.toStdString();
  QTextCursor none = view.textCursor();
  none.clearSelection();
  view.setTextCursor(none);
  // Without a selection nothing is sorted and the count is 0.
  EXPECT_EQ(sortSelectedLines(&view, 0), 0);
}

// Turns a colour setting, with red in the lowest byte, into the QColor a widget reports: 0x000080
// gives red 128, green 0, blue 0.
QColor fromBgr(uint32_t bgr) {
  const ui::RgbColor rgb = ui::toRgb(ui::BgrColor(static_cast<int32_t>(bgr)));
  return QColor(rgb.red(), rgb.green(), rgb.blue());
}

TEST(BringFormToFront, FlagOneRestoresShowsAndRaisesButNotWhileClosing) {
  auto globals = editortest::makeGlobals();
  QMainWindow form;
  form.showMinimized();
  ASSERT_TRUE(form.isMinimized());
  // The restore flag is given, yet the form has to stay minimised as long as this field is set.
  globals->vol.shuttingDown = 1;
  bringFormToFront(&form, frontflag::restoreForm);
  EXPECT_TRUE(form.isMinimized()) << "a closing editor restores nothing";
  globals->vol.shuttingDown = 0;
  bringFormToFront(&form, frontflag::all);
  EXPECT_FALSE(form.isMinimized());
  EXPECT_TRUE(form.isVisible());
  QWidget hidden;
  bringFormToFront(&hidden, frontflag::focus);
  EXPECT_FALSE(hidden.isVisible()) << "only the show step shows a form";
  // A null form is accepted and nothing happens.
  bringFormToFront(nullptr, frontflag::all);
}

// State 1 minimises and 0 restores. With shuttingDown set, the same request for 1 that worked
// before leaves the window as it is.
TEST(SetEditorWindowState, MinimisesAndRestoresUnlessTheEditorCloses) {
  auto globals = editortest::makeGlobals();
  QMainWindow window;
  window.show();
  setEditorWindowState(&window, 1);
  EXPECT_TRUE(window.isMinimized());
  setEditorWindowState(&window, 0);
  EXPECT_FALSE(window.isMinimized());
  globals->vol.shuttingDown = 1;
  setEditorWindowState(&window, 1);
  EXPECT_FALSE(window.isMinimized());
}

TEST(EditorFonts, TheConfiguredFontAndColoursReachViewsAndMemos) {
  auto globals = editortest::makeGlobals();
  EditorViewSettings &settings = *globals->viewSettings;
  settings.editorFontName.setString(u"DejaVu Sans Mono");
  settings.editorFontSize = 13;
  settings.editorFontStyle = EditorFont::bold;
  settings.editorFontColor = 0x000080;       // dark red
  settings.editorBackgroundColor = 0xF0FFFF; // light yellow
  settings.editorSelectedLineBgColor = 0xFF0000;
  settings.editorLineNumberColor = 0x008000;

  QPlainTextEdit view;
  const QFont before = view.font();
  // With the consolas flag present the call leaves an editor view's font alone, even though the
  // configured flag is set too.
  applyEditorFont(&view, fontflag::configured | fontflag::consolas);
  EXPECT_EQ(view.font(), before) << "flag 4 is for memos";
  applyEditorFont(&view, fontflag::configured);
  EXPECT_EQ(view.font().family(), QStringLiteral("DejaVu Sans Mono"));
  EXPECT_EQ(view.font().pointSize(), 13);
  EXPECT_TRUE(view.font().bold());
  // Applying the font also stores the view's whitespace glyphs, since they have to suit the new
  // font.
  EXPECT_EQ(view.property("whitespaceGlyphs").toString().size(), 3);

  QPlainTextEdit memo;
  // The consolas flag gives a memo the text and background colours of the settings along with the
  // font.
  applyMemoFont(&memo, fontflag::consolas);
  EXPECT_EQ(memo.font().family(), QStringLiteral("DejaVu Sans Mono"));
  EXPECT_EQ(memo.palette().color(QPalette::Text), fromBgr(0x000080));
  EXPECT_EQ(memo.palette().color(QPalette::Base), fromBgr(0xF0FFFF));
  QPlainTextEdit other;
  applyMemoFont(&other, fontflag::configured);
  EXPECT_EQ(other.palette().color(QPalette::Highlight), fromBgr(0xFF0000));
  // QPalette has no role for line numbers, so their colour travels as a dynamic property of the
  // widget.
  EXPECT_EQ(other.property("lineNumberColor").value<QColor>(), fromBgr(0x008000));
  EXPECT_EQ(other.palette().color(QPalette::Base), fromBgr(0xF0FFFF));
}

TEST(VisualStyles, AKnownStyleColoursTheApplicationAndAnUnknownOneFallsBackToNone) {
  auto globals = editortest::makeGlobals();
  // Style and palette belong to the application, not to a widget. They are kept here and put back
  // at the end so that later tests see the usual colours.
  const QString styleBefore = QApplication::style()->name();
  const QPalette paletteBefore = QApplication::palette();
  globals->appStyle = 9;
  applyVisualStyle();
  // The unknown number is replaced in the globals themselves, and the window colour stays as it
  // was.
  EXPECT_EQ(globals->appStyle, 0);
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), paletteBefore.color(QPalette::Window));

  globals->appStyle = 2;
  applyVisualStyle();
  EXPECT_EQ(globals->appStyle, 2);
  QPalette slate;
  ASSERT_TRUE(visualStylePalette(2, slate));
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), slate.color(QPalette::Window));
  EXPECT_LT(slate.color(QPalette::Window).lightness(), 128) << "slate gray is a dark style";
  // Under the style a memo takes the style's window colours.
  QPlainTextEdit memo;
  // The same call takes its colours from the settings when no style is active; here the style's
  // palette goes first.
  applyMemoFont(&memo, fontflag::consolas);
  EXPECT_EQ(memo.palette().color(QPalette::Base), slate.color(QPalette::Window));
  EXPECT_EQ(memo.palette().color(QPalette::Text), slate.color(QPalette::WindowText));
  QPalette none;
  // Both 0, which stands for no style, and 4, a number without a style, report false.
  EXPECT_FALSE(visualStylePalette(0, none));
  EXPECT_FALSE(visualStylePalette(4, none));

  QApplication::setStyle(styleBefore);
  QApplication::setPalette(paletteBefore);
}

TEST(StartupTips, TheSeriesGoesOnFromTheStoredTipAndItsEndIsKept) {
  auto globals = editortest::makeGlobals();
  // With the quiet start out of the way, the first refusal below comes from the cleared
  // tipsAtStartup bit alone.
  globals->vol.setState(volatileclass::stateQuietStart, false);
  globals->options->tipFlags &= ~tipsAtStartup;
  globals->options->tipCurrentIndex = 0;
  const std::vector<std::u16string> tips{u"First tip.", u"Second tip.", u"Third tip."};
  QWidget owner;
  EXPECT_EQ(showStartupTip(&owner, tips, 0), nullptr) << "tips at start are off";
  // The always flag opens the series although the bit is clear.
  QDialog *tip = showStartupTip(&owner, tips, tipflag::always | tipflag::activated);
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->isVisible());
  // The stored index is that of the last tip seen: from 0 the series goes on at index 1, which the
  // title counts as #2.
  EXPECT_EQ(tip->windowTitle(), QStringLiteral("Tip #2 of 3"));
  EXPECT_EQ(showStartupTip(&owner, tips, 0), tip) << "an open series is shown again";
  auto *box = tip->findChild<QCheckBox *>(QStringLiteral("NotAgainCheckBox"));
  ASSERT_NE(box, nullptr);
  // The box mirrors the tipsAtStartup bit: unticked while the bit is clear, and ticking it sets
  // the bit once the form is accepted.
  EXPECT_FALSE(box->isChecked());
  box->setChecked(true);
  static_cast<ui::TipForm *>(tip)->nextTip();
  EXPECT_FALSE(ui::screenshot(*tip, QStringLiteral("editor_startup_tip")).isEmpty());
  tip->accept();
  // nextTip moved from index 1 to 2, and accepting the form stores that as the place to go on
  // from.
  EXPECT_EQ(globals->options->tipCurrentIndex, 2);
  EXPECT_NE(globals->options->tipFlags & tipsAtStartup, 0u);
  QApplication::processEvents();
}

// The third column is index 2, here "Text". Without the flag or without an item the target is
// emptied and does not keep its old value, which is why it is filled with "old" again before the
// null item.
TEST(SetTextFromListItem, FlagOneAndAnItemGiveTheThirdColumn) {
  QTreeWidgetItem item({QStringLiteral("Type"), QStringLiteral("Line"), QStringLiteral("Text")});
  QString text = QStringLiteral("old");
  setTextFromListItem(text, &item, 1);
  EXPECT_EQ(text, QStringLiteral("Text"));
  setTextFromListItem(text, &item, 0);
  EXPECT_TRUE(text.isEmpty());
  text = QStringLiteral("old");
  setTextFromListItem(text, nullptr, 1);
  EXPECT_TRUE(text.isEmpty());
}

} // namespace
