#include "ui/form_placement.h"

#include <exception>

#include "base/exception.h"
#include "base/int_store.h"
#include "base/str_store_ex.h"
#include "ui/pixel_density.h"
#include "ui/ui_ids.h"

namespace ui {

namespace {

// The places of the integers of a placement.
enum : int64_t { atLeft, atTop, atWidth, atHeight, atFlags, atPpi, placementSize };

} // namespace

bool saveFormPlacement(FormPlacementText &text, const PlacementForm &form, uint32_t flags) {
  IntStore values(placementSize, -1);
  const int32_t ppi = form.ppi();
  uint32_t placement = placementDesignUnits;
  const FormState state = form.state();
  if (state != FormState::minimized) {
    const Rect rect = state == FormState::maximized ? form.restoreRect() : form.bounds();
    if (state == FormState::maximized) placement |= placementMaximized;
    if (state == FormState::maximized || !(flags & saveWithoutPosition)) {
      values[atLeft] = rect.left;
      values[atTop] = rect.top;
    }
    values[atWidth] = scaleFromPpi(rect.width, ppi);
    values[atHeight] = scaleFromPpi(rect.height, ppi);
  }
  if (flags & saveSizeOnly) placement |= placementSizeOnly;
  values[atFlags] = static_cast<int32_t>(placement);
  values[atPpi] = ppi;
  StrStoreEx written;
  written.setIndexPath(values);
  text = written;
  return true;
}

bool restoreFormPlacement(const FormPlacementText &text, PlacementForm &form) {
  IntStore values;
  const int64_t count = text.parseIntList(values);
  if (count < 4) return false;
  try {
    std::optional<int32_t> left, top;
    uint32_t placement = 0;
    if (count == 4) {
      left = values[atLeft];
      top = values[atTop];
    } else {
      placement = static_cast<uint32_t>(values[atFlags]);
      if (!(placement & placementSizeOnly)) {
        left = values[atLeft];
        top = values[atTop];
      }
    }
    const int32_t width = values[atWidth];
    const int32_t height = values[atHeight];
    setFormBounds(form, left, top, width, height, placement & (boundsFromDesignUnits | boundsSizeOnly));
    if (placement & placementMaximized) {
      // The restore rectangle's extent is scaled like the bounds: taken as it stands, a maximized form restored on a
      // denser monitor would come back smaller at every run.
      const int32_t ppi = (placement & placementDesignUnits) ? form.ppi() : designPpi;
      Rect restore{values[atLeft], values[atTop], width < 1 ? 0 : scaleToPpi(width, ppi),
                   height < 1 ? 0 : scaleToPpi(height, ppi)};
      form.setMaximized(restore);
    }
  } catch (const std::exception &caught) {
    rethrowWrapped(uiids::errorRestorePlacement, caught);
  }
  return true;
}

void placeForm(const FormPlacementText &text, PlacementForm &form, uint32_t flags) {
  try {
    if (restoreFormPlacement(text, form)) return;
    if (flags & placeWorkAreaSize) {
      if (std::optional<Rect> area = form.primaryWorkArea()) {
        form.setSize(static_cast<int32_t>(area->width * 0.9), static_cast<int32_t>(area->height * 0.9));
      }
    }
    if (flags & placeOnOwner) {
      form.centreOnOwner();
    } else if (flags & placeOnPrimaryMonitor) {
      form.centreOnPrimaryMonitor();
    }
  } catch (const std::exception &caught) {
    rethrowWrapped(uiids::errorPlaceForm, caught);
  }
}

void centerFormOnOwner(const FormPlacementText &text, PlacementForm &form) {
  if (text.length == 0) form.centreOnOwner();
}

void setFormBounds(PlacementForm &form, std::optional<int32_t> left, std::optional<int32_t> top,
                   std::optional<int32_t> width, std::optional<int32_t> height, uint32_t flags) {
  const Rect current = form.bounds();
  Rect rect{left.value_or(current.left), top.value_or(current.top), width.value_or(-1), height.value_or(-1)};
  const int32_t ppi = form.ppi();
  if (rect.width < 0) {
    rect.width = current.width;
  } else if (flags & boundsFromDesignUnits) {
    rect.width = scaleToPpi(rect.width, ppi);
  }
  if (rect.height < 0) {
    rect.height = current.height;
  } else if (flags & boundsFromDesignUnits) {
    rect.height = scaleToPpi(rect.height, ppi);
  }
  if (flags & boundsSizeOnly) {
    form.setSize(rect.width, rect.height);
    return;
  }
  keepRectOnDesktop(form.virtualDesktop(), rect.left, rect.top, rect.width, rect.height);
  form.setBounds(rect);
}

bool keepRectOnDesktop(const Rect &desktop, int32_t &left, int32_t &top, int32_t width, int32_t height) {
  const int32_t oldLeft = left, oldTop = top;
  const int32_t bottom = desktop.top + desktop.height;
  const int32_t right = desktop.left + desktop.width;
  if (top < desktop.top) {
    top = desktop.top;
  } else if (top >= bottom - 50) {
    top = bottom - height;
  }
  if (left < desktop.left) {
    left = desktop.left;
  } else if (left >= right - 50) {
    left = right - width;
  }
  return left != oldLeft || top != oldTop;
}

void fitFloatingPanelToScreen(FloatingPanelBounds &panel, const Rect &desktop) {
  constexpr int32_t smallest = 100, smallReplacement = 200;
  auto limit = [](int32_t &size, int32_t room) {
    if (size > room) size = static_cast<int32_t>(room * 0.9);
  };
  limit(panel.floatingHeight, desktop.height);
  limit(panel.floatingWidth, desktop.width);
  if (panel.floatingHeight < smallest) panel.floatingHeight = smallReplacement;
  if (panel.floatingWidth < smallest) panel.floatingWidth = smallReplacement;
  limit(panel.dockedHeight, desktop.height);
  limit(panel.dockedWidth, desktop.width);
  if (panel.left < desktop.left || panel.left >= desktop.left + desktop.width) panel.left = desktop.left;
  if (panel.top < desktop.top || panel.top >= desktop.top + desktop.height) panel.top = desktop.top;
}

bool keepFormOnDesktop(PlacementForm &form) {
  Rect rect = form.bounds();
  if (!keepRectOnDesktop(form.virtualDesktop(), rect.left, rect.top, rect.width, rect.height)) return false;
  form.setBounds(rect);
  return true;
}

} // namespace ui
