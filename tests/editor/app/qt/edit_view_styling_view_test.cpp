// The edit views styled from the options: their colours without an interface style and under one, the role set-up
// with the tab width, the focus refused while the main window is being built, and floating panels kept on the
// desktop.
#include <QApplication>
#include <QDockWidget>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QScreen>
#include <gtest/gtest.h>

#include "editor/app/editor_globals.h"
#include "editor/app/editor_options.h"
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
