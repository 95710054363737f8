/*
 * Answers questions about density from Qt's device pixel ratios, and shows windows or changes
 * their state. Questions about a control or form read the widget's ratio, those about the screen
 * the primary screen's; a ratio of 1.25 gives 120. Nothing is cached, so an answer follows a
 * widget that moves to another monitor.
 */
#include "ui/qt/screens.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/pixel_density.h"

namespace ui {

int32_t getControlPpi(const QWidget *control) {
  return control ? ppiOfPixelRatio(control->devicePixelRatioF()) : designPpi;
}

int32_t scaleToFormDpi(const QWidget *form, int32_t value) { return scaleToPpi(value, getControlPpi(form)); }

int32_t scaleFromFormDpi(const QWidget *form, int32_t value) { return scaleFromPpi(value, getControlPpi(form)); }

int32_t screenPpi() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? ppiOfPixelRatio(screen->devicePixelRatio()) : designPpi;
}

int32_t scaleToScreenDpi(int32_t value) { return scaleToPpi(value, screenPpi()); }
bool isScreenScaled() { return screenPpi() != designPpi; }
bool isScreenAbove96Ppi() { return screenPpi() > designPpi; }
bool isControlAbove96Ppi(const QWidget *control) { return control && getControlPpi(control) > designPpi; }
bool isHighDpiView(const QWidget *view) { return view && getControlPpi(view) != designPpi; }
// Exactly 144, a ratio of 1.5, does not count as above.
bool isControlAbove144Ppi(const QWidget *control) { return control && getControlPpi(control) > 144; }

int32_t primaryMonitorPpi() {
  const QScreen *screen = getPrimaryMonitor();
  // Here -1 reports a missing monitor, where screenPpi falls back to 96.
  return screen ? ppiOfPixelRatio(screen->devicePixelRatio()) : -1;
}

QScreen *getPrimaryMonitor() { return QGuiApplication::primaryScreen(); }

void showFormNoActivate(QWidget *form) {
  if (!form) return;
  // The attribute stays set, so later showings of the form do not activate it either.
  form->setAttribute(Qt::WA_ShowWithoutActivating);
  form->show();
}

void setFormWindowState(QWidget *form, int32_t state) {
  if (!form) return;
  switch (state) {
  case 0:
    // showNormal would also make a hidden form visible, so a form that is neither minimized nor
    // maximized is left alone.
    if (form->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) form->showNormal();
    break;
  case 1: form->showMinimized(); break;
  case 2: form->showMaximized(); break;
  default: break;
  }
}

void setWindowTopmost(QWidget *window, bool topmost, bool show) {
  if (!window) return;
  // Both are read first because changing a window flag hides the window and can lose its position.
  const QRect geometry = window->geometry();
  const bool visible = window->isVisible();
  window->setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
  window->setGeometry(geometry);
  // A window that was visible has to be shown again after the flag change; a hidden one stays
  // hidden unless show is set.
  if (show || visible) showFormNoActivate(window);
}

void setWindowSmallRoundCorners(QWidget *) {}

} // namespace ui
