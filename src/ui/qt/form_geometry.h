#pragma once
// Form placement (ui/form_placement.h) over a widget: rectangles in screen pixels (logical pixels times the device
// pixel ratio), the restore rectangle is the widget's normal geometry, the primary monitor is the primary screen.
#include "ui/form_placement.h"

class QWidget;

namespace ui {

class WidgetPlacement : public PlacementForm {
public:
  explicit WidgetPlacement(QWidget &form) : form_(form) {}

  int32_t ppi() const override;
  FormState state() const override;
  Rect bounds() const override;
  Rect restoreRect() const override;
  void setBounds(const Rect &bounds) override;
  void setSize(int32_t width, int32_t height) override;
  void setMaximized(const Rect &restore) override;
  void centreOnOwner() override;
  void centreOnPrimaryMonitor() override;
  Rect virtualDesktop() const override;
  std::optional<Rect> primaryWorkArea() const override;

private:
  QWidget &form_;
};

} // namespace ui
