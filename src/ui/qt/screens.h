#pragma once
// Screens, densities and window states over Qt. A logical pixel of Qt is the 96-pixels-per-inch unit, so a widget's
// density is 96 times its device pixel ratio; screen pixels are logical pixels times that ratio.
#include <cstdint>

class QScreen;
class QWidget;

namespace ui {

// The widget's pixels per inch; 96 for no widget.
int32_t getControlPpi(const QWidget *control);
// value * ppi / 96 for the form's density; the value itself at 96 or for no form.
int32_t scaleToFormDpi(const QWidget *form, int32_t value);
// value * 96 / ppi; the value itself at 96 or for no form.
int32_t scaleFromFormDpi(const QWidget *form, int32_t value);
// The primary screen's pixels per inch (96 without a screen).
int32_t screenPpi();
// value * screen ppi / 96.
int32_t scaleToScreenDpi(int32_t value);
bool isScreenScaled();
bool isScreenAbove96Ppi();
bool isControlAbove96Ppi(const QWidget *control);
// An edit view whose pixels per inch differ from 96 (above or below); false for no view.
bool isHighDpiView(const QWidget *view);
bool isControlAbove144Ppi(const QWidget *control);
// The primary monitor's pixels per inch; -1 when there is none.
int32_t primaryMonitorPpi();
// The primary monitor, or null.
QScreen *getPrimaryMonitor();

// Shows the form without activating it.
void showFormNoActivate(QWidget *form);
// State 0 restores a minimized or maximized form, 1 minimizes it, 2 maximizes it.
void setFormWindowState(QWidget *form, int32_t state);
// Puts the window into the stay-on-top band or takes it out, without moving or sizing it; with show also shows it
// (not activated).
void setWindowTopmost(QWidget *window, bool topmost, bool show);
// Rounded window corners are the window manager's affair here: nothing to do.
void setWindowSmallRoundCorners(QWidget *window);

} // namespace ui
