/*
 * Reads and sets a widget's placement in screen pixels, converting to and from Qt's logical pixels
 * by a device pixel ratio. The widget's own ratio serves its rectangles, a screen's ratio the
 * desktop and the work area. Centring stays in logical pixels and needs no conversion.
 */
#include "ui/qt/form_geometry.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include "ui/qt/screens.h"

namespace ui {

namespace {

double ratioOf(const QWidget &form) { return form.devicePixelRatioF(); }

// Truncates: a logical width of 101 at ratio 1.5 is 151.5 and gives 151.
Rect toScreen(const QRect &logical, double ratio) {
  return {static_cast<int32_t>(logical.x() * ratio), static_cast<int32_t>(logical.y() * ratio),
          static_cast<int32_t>(logical.width() * ratio), static_cast<int32_t>(logical.height() * ratio)};
}

// Rounds, which makes up for the truncation in toScreen: 151 / 1.5 is 100.67 and gives 101 again.
QRect toLogical(const Rect &screen, double ratio) {
  return {qRound(screen.left / ratio), qRound(screen.top / ratio), qRound(screen.width / ratio),
          qRound(screen.height / ratio)};
}

// The rectangle of a widget of this size centred on area.
QPoint centredIn(const QRect &area, const QSize &size) {
  // A widget larger than area starts outside it: a width of 300 in 200 at x 0 starts at -50.
  return {area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2};
}

} // namespace

int32_t WidgetPlacement::ppi() const { return getControlPpi(&form_); }

FormState WidgetPlacement::state() const {
  const Qt::WindowStates states = form_.windowState();
  // Window states are flags that can be set together, so a maximized form that was then minimized
  // counts as minimized.
  if (states & Qt::WindowMinimized) return FormState::minimized;
  if (states & (Qt::WindowMaximized | Qt::WindowFullScreen)) return FormState::maximized;
  return FormState::normal;
}

Rect WidgetPlacement::bounds() const { return toScreen(form_.geometry(), ratioOf(form_)); }

Rect WidgetPlacement::restoreRect() const {
  const QRect normal = form_.normalGeometry();
  // The current geometry stands in while Qt has no valid normal geometry.
  return toScreen(normal.isValid() ? normal : form_.geometry(), ratioOf(form_));
}

void WidgetPlacement::setBounds(const Rect &bounds) { form_.setGeometry(toLogical(bounds, ratioOf(form_))); }

void WidgetPlacement::setSize(int32_t width, int32_t height) {
  const double ratio = ratioOf(form_);
  form_.resize(qRound(width / ratio), qRound(height / ratio));
}

void WidgetPlacement::setMaximized(const Rect &restore) {
  // The geometry is set before the state, so that it is the one the form returns to when it leaves
  // the maximized state.
  form_.setGeometry(toLogical(restore, ratioOf(form_)));
  // The minimized flag has to go, or state() would still answer minimized.
  form_.setWindowState((form_.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void WidgetPlacement::centreOnOwner() {
  const QWidget *owner = form_.parentWidget() ? form_.parentWidget()->window() : QApplication::activeWindow();
  // Without a parent the active window serves as owner; it is null when none is active and may be
  // the form itself, which gives nothing to centre on.
  if (!owner || owner == &form_) {
    centreOnPrimaryMonitor();
    return;
  }
  form_.move(centredIn(owner->frameGeometry(), form_.size()));
}

void WidgetPlacement::centreOnPrimaryMonitor() {
  if (const QScreen *screen = getPrimaryMonitor()) form_.move(centredIn(screen->geometry(), form_.size()));
}

Rect WidgetPlacement::virtualDesktop() const {
  const QScreen *screen = form_.screen() ? form_.screen() : getPrimaryMonitor();
  return screen ? toScreen(screen->virtualGeometry(), screen->devicePixelRatio()) : Rect{};
}

std::optional<Rect> WidgetPlacement::primaryWorkArea() const {
  const QScreen *screen = getPrimaryMonitor();
  if (!screen) return std::nullopt;
  return toScreen(screen->availableGeometry(), screen->devicePixelRatio());
}

} // namespace ui
