/*
 * Converts sizes between 96 pixels per inch and another density in integers, widening to 64 bits
 * so that the product cannot overflow before the division.
 */
#include "ui/pixel_density.h"

namespace ui {

int32_t scaleToPpi(int32_t value, int32_t ppi) {
  if (ppi == designPpi) return value;
  return static_cast<int32_t>(int64_t{value} * ppi / designPpi);
}

int32_t scaleFromPpi(int32_t value, int32_t ppi) {
  // A density of 0 would otherwise divide by zero.
  if (ppi == designPpi || ppi < 1) return value;
  return static_cast<int32_t>(int64_t{value} * designPpi / ppi);
}

int32_t fontPointSize(int32_t height) { return static_cast<int32_t>(int64_t{height} * -72 / designPpi); }

int32_t ppiOfPixelRatio(double ratio) { return static_cast<int32_t>(ratio * designPpi); }

} // namespace ui
