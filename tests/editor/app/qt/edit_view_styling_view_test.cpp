// The edit views styled from the options: their colours without an interface style and under one, the role set-up
// with the tab width, the focus refused while the main window is being built, and floating panels kept on the
// desktop.
#include <QApplication>
#include <QDockWidget>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTreeView>
#include <gtest/gtest.h>

#include "editor/app/documents/editor_controls.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/editor_test_support.h"
#include "editor/app/qt/edit_view_styling_qt.h"

namespace {

TEST(EditViewStyling, ColoursByInterfaceStyle) {
  auto globals = editortest::makeGlobals();
  globals->viewSettings->editorBackgroundColor = 0xE0F0FF; // stored blue in the high byte
  globals->viewSettings->editorSelectedLineBgColor = 0x00FFFF;
  const QPalette style = QApplication::palette();
  const struct {
    int32_t style;
    QColor background, lineNumberBar, selectedLine;
  } cases[] = {
      {0, QColor(0xFF, 0xF0, 0xE0), QColor(0xF4, 0xF4, 0xF4), QColor(0xFF, 0xFF, 0x00)},
      {2, style.color(QPalette::Base), style.color(QPalette::Base), QColor(0, 0, 0)},
      {1, style.color(QPalette::Base), style.color(QPalette::Base), QColor(0x30, 0x30, 0)},
  };
  for (const auto &c : cases) {
    globals->appStyle = c.style;
    QPlainTextEdit view;
    styleEditViewColors(&view, 0);
    EXPECT_EQ(view.palette().color(QPalette::Base), c.background) << c.style;
    EXPECT_EQ(view.palette().color(QPalette::AlternateBase), c.lineNumberBar) << c.style;
    EXPECT_EQ(view.property("selectedLineColor").value<QColor>(), c.selectedLine) << c.style;
  }
  globals->appStyle = 0;
}

TEST(EditViewStyling, RolesTakeTheEditorFontAndTabWidth) {
  auto globals = editortest::makeGlobals();
  globals->viewSettings->tabWidth = 3;
  QPlainTextEdit output;
  configureEditView(&output, editview::output);
  EXPECT_TRUE(output.isReadOnly());
  EXPECT_EQ(output.lineWrapMode(), QPlainTextEdit::WidgetWidth);
  EXPECT_TRUE(output.tabChangesFocus());
  EXPECT_DOUBLE_EQ(output.tabStopDistance(), 3 * QFontMetricsF(output.font()).horizontalAdvance(QLatin1Char(' ')));
  QPlainTextEdit pad;
  pad.setReadOnly(true);
  configureEditView(&pad, editview::scratchPad1);
  EXPECT_FALSE(pad.isReadOnly());
  EXPECT_FALSE(pad.tabChangesFocus());
}

TEST(EditViewStyling, OptionsMarkWhiteSpaceSetWidthsAndFollowTheDocument) {
  auto globals = editortest::makeGlobals();
  globals->options->flags2V45 |= editoptions::f2ShowWhiteSpace;
  globals->options->flags4 |= editoptions::f4BookmarkBar;
  globals->viewSettings->tabWidth = 5;
  globals->viewSettings->indentWidth = 3;
  QPlainTextEdit view;
  updateEditViewOptions(&view, editoptions::all);
  const auto marks = QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators;
  EXPECT_EQ(view.document()->defaultTextOption().flags() & marks, marks);
  EXPECT_DOUBLE_EQ(view.tabStopDistance(), 5 * QFontMetricsF(view.font()).horizontalAdvance(QLatin1Char(' ')));
  EXPECT_EQ(view.property("indentWidth").toInt(), 3);
  EXPECT_TRUE(view.property("bookmarkBar").toBool());
  // Another document shown in the view takes the marks too.
  QTextDocument other;
  other.setDocumentLayout(new QPlainTextDocumentLayout(&other));
  setViewDocument(&view, &other);
  EXPECT_EQ(view.document(), &other);
  EXPECT_EQ(other.defaultTextOption().flags() & marks, marks);
  // Switched off, kind 2 takes them away and leaves the widths.
  globals->options->flags2V45 &= ~editoptions::f2ShowWhiteSpace;
  globals->viewSettings->tabWidth = 8;
  updateEditViewOptions(&view, editoptions::specialCharacters);
  EXPECT_EQ(other.defaultTextOption().flags() & marks, 0);
  EXPECT_DOUBLE_EQ(view.tabStopDistance(), 5 * QFontMetricsF(view.font()).horizontalAdvance(QLatin1Char(' ')));
}

TEST(EditViewStyling, TabsTreesMemosAndListsByStyle) {
  auto globals = editortest::makeGlobals();
  const struct {
    int32_t style;
    QColor unfocused, tabText;
  } cases[] = {{0, QColor(), QApplication::palette().color(QPalette::WindowText)},
               {2, QColor(0x69, 0x69, 0x69), QApplication::palette().color(QPalette::WindowText)},
               {3, QColor(0xF0, 0xF0, 0xF0), QColor(Qt::white)}};
  for (const auto &c : cases) {
    globals->appStyle = c.style;
    QTreeView tree;
    const QColor before = tree.palette().color(QPalette::Inactive, QPalette::Highlight);
    styleResultsViews(&tree, 0, 0);
    EXPECT_EQ(tree.palette().color(QPalette::Inactive, QPalette::Highlight), c.unfocused.isValid() ? c.unfocused : before)
        << c.style;
    EXPECT_EQ(tree.indentation(), 19);
    EXPECT_EQ(tree.property("itemHeight").toInt(), 16);
    EXPECT_EQ(tree.selectionMode(), QAbstractItemView::SingleSelection);
    QTabBar tabs;
    tabs.addTab(QStringLiteral("a"));
    styleTabControl(&tabs, 0); // neither flag: nothing
    EXPECT_EQ(tabs.count(), 1);
    styleTabControl(&tabs, tabstyle::setUp);
    EXPECT_EQ(tabs.count(), 0);
    EXPECT_EQ(tabs.shape(), QTabBar::RoundedSouth);
    EXPECT_TRUE(tabs.isMovable());
    EXPECT_EQ(tabs.palette().color(QPalette::WindowText), c.tabText) << c.style;
  }
  globals->appStyle = 0;
  QTreeView plain;
  styleResultsViews(&plain, resultsstyle::plainList, 20);
  EXPECT_EQ(plain.font().family(), QStringLiteral("Courier New"));
  EXPECT_EQ(plain.palette().color(QPalette::Text), QColor(0, 0, 0x80)); // navy
  EXPECT_EQ(plain.property("itemHeight").toInt(), 20);

  QTabWidget pages;
  styleTabSet(&pages, tabstyle::tabsAtTop);
  EXPECT_EQ(pages.tabPosition(), QTabWidget::North);
  globals->appStyle = 1;
  styleTabSet(&pages, tabstyle::slanted);
  EXPECT_EQ(pages.tabPosition(), QTabWidget::South);
  EXPECT_EQ(pages.property("hotTrackColor").value<QColor>(), QColor(0xFF, 0xA5, 0x00)); // orange
  globals->appStyle = 0;

  globals->viewSettings->editorBackgroundColor = 0x00FFFF; // yellow, blue in the high byte
  QPlainTextEdit memo;
  styleMemo(&memo, memostyle::messageList);
  EXPECT_TRUE(memo.isReadOnly());
  EXPECT_EQ(memo.palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0x00));
  QPlainTextEdit box;
  stylePlainMemo(&box, memostyle::readOnlyText);
  EXPECT_TRUE(box.isReadOnly());
  EXPECT_TRUE(QFontInfo(box.font()).fixedPitch());

  QMainWindow main;
  QWidget wizard;
  setEditorWindowsEnabled(&main, &wizard, false);
  EXPECT_FALSE(main.isEnabled());
  EXPECT_FALSE(wizard.isEnabled());
  setEditorWindowsEnabled(&main, nullptr, true);
  EXPECT_TRUE(main.isEnabled());
}

TEST(EditViewStyling, NoFocusWhileTheMainWindowIsBeingBuilt) {
  auto globals = editortest::makeGlobals();
  QWidget form;
  auto *first = new QLineEdit(&form);
  auto *second = new QLineEdit(&form);
  form.show();
  QApplication::setActiveWindow(&form);
  first->setFocus();
  globals->vol.stateFlags |= volatileclass::stateBuildingMainWindow;
  focusEditorControl(second);
  EXPECT_FALSE(second->hasFocus());
  globals->vol.stateFlags &= ~volatileclass::stateBuildingMainWindow;
  focusEditorControl(second);
  EXPECT_TRUE(second->hasFocus());
}

TEST(EditViewStyling, FloatingPanelsKeepToTheDesktop) {
  QMainWindow window;
  auto *panel = new QDockWidget(QStringLiteral("Panel"), &window);
  window.addDockWidget(Qt::RightDockWidgetArea, panel);
  window.show();
  panel->setFloating(true);
  const QRect area = panel->screen()->availableGeometry();
  panel->setGeometry(area.left() + 10, area.top() + 10, 60, 150);
  fitFloatingPanelToScreen(panel);
  EXPECT_EQ(panel->width(), 200);
  EXPECT_EQ(panel->height(), 150);
  panel->setGeometry(area.left() + 10, area.top() + 10, area.width() + 100, area.height() + 100);
  fitFloatingPanelToScreen(panel);
  EXPECT_EQ(panel->width(), static_cast<int>(area.width() * 0.9));
  EXPECT_EQ(panel->height(), static_cast<int>(area.height() * 0.9));
}

} // namespace
