#include "editor/app/qt/edit_view_styling_qt.h"

#include <QApplication>
#include <QDockWidget>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScreen>

#include "editor/app/editor_controls.h"
#include "editor/app/editor_globals.h"
#include "editor/app/editor_options.h"
#include "editor/app/qt/editor_utilities_qt.h"
#include "ui/colour_values.h"
#include "ui/form_placement.h"

namespace {

QColor colourOf(const RoleColour &colour, const QPalette &style) {
  switch (colour.role) {
  case ColourRole::window: return style.color(QPalette::Base);
  case ColourRole::windowText: return style.color(QPalette::Text);
  case ColourRole::fixed: break;
  }
  const ui::RgbColor rgb = ui::toRgb(ui::BgrColor(colour.bgr));
  return QColor(rgb.red(), rgb.green(), rgb.blue());
}

} // namespace

void styleEditViewColors(QPlainTextEdit *view, uint32_t flags) {
  const EditorGlobals *globals = editorGlobals();
  if (view == nullptr || globals == nullptr || !globals->viewSettings) return;
  const EditViewColours colours = editViewColours(*globals->viewSettings, globals->appStyle, flags);
  const QPalette style = QApplication::palette();
  QPalette palette = view->palette();
  palette.setColor(QPalette::Base, colourOf(colours.background, style));
  palette.setColor(QPalette::Text, colourOf(colours.font, style));
  palette.setColor(QPalette::AlternateBase, colourOf(colours.lineNumberBar, style));
  palette.setColor(QPalette::PlaceholderText, colourOf(colours.lineNumbers, style));
  view->setPalette(palette);
  view->setProperty("selectedLineColor", colourOf(colours.selectedLine, style));
  view->setProperty("bookmarkBarColor", colourOf(colours.bookmarkBar, style));
  view->setProperty("markedRangeColor", colourOf(colours.markedBackground, style));
  view->setProperty("markedRangeTextColor", colourOf(colours.markedText, style));
  view->update();
}

void configureEditView(QPlainTextEdit *view, uint32_t flags) {
  if (view == nullptr) return;
  if ((flags & editview::messageList) != 0) {
    view->setReadOnly(true);
    view->setTabChangesFocus(true);
    view->setFocusPolicy(Qt::StrongFocus);
    view->setEnabled(true);
  } else if ((flags & editview::output) != 0) {
    view->setReadOnly(true);
    view->setTabChangesFocus(true);
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  } else if ((flags & (editview::scratchPad1 | editview::scratchPad2)) != 0) {
    view->setReadOnly(false);
    view->setTabChangesFocus(false);
    view->setFocusPolicy(Qt::StrongFocus);
    view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  }
  applyEditorFont(view, fontflag::configured);
  applyEditorTabWidth(view);
  styleEditViewColors(view, (flags & editview::configuredColours) != 0 ? editColoursConfigured : 0);
}

void applyEditorTabWidth(QPlainTextEdit *view) {
  const EditorGlobals *globals = editorGlobals();
  if (view == nullptr || globals == nullptr || !globals->viewSettings) return;
  int32_t tabWidth = globals->viewSettings->tabWidth;
  if (tabWidth < 1) tabWidth = 4; // a width the view cannot take
  view->setTabStopDistance(tabWidth * QFontMetricsF(view->font()).horizontalAdvance(QLatin1Char(' ')));
}

void focusEditorControl(QWidget *control) {
  if (control != nullptr) focusControlSafely(control->window(), control);
}

void fitFloatingPanelToScreen(QDockWidget *panel) {
  if (panel == nullptr) return;
  QScreen *screen = panel->screen() ? panel->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  ui::FloatingPanelBounds bounds;
  const QSize size = panel->size();
  bounds.floatingWidth = bounds.dockedWidth = size.width();
  bounds.floatingHeight = bounds.dockedHeight = size.height();
  bounds.left = panel->x();
  bounds.top = panel->y();
  ui::fitFloatingPanelToScreen(bounds, {area.left(), area.top(), area.width(), area.height()});
  if (panel->isFloating()) {
    panel->setGeometry(bounds.left, bounds.top, bounds.floatingWidth, bounds.floatingHeight);
  } else {
    panel->resize(bounds.dockedWidth, bounds.dockedHeight);
  }
}
