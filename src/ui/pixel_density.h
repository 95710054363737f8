#pragma once
// Sizes between the design density of 96 pixels per inch (the unit stored sizes are kept in) and the density of the
// monitor a form stands on. Every density is an integer number of pixels per inch and every scaled result is
// truncated toward zero. The operations take the density itself; the Qt layer (ui/qt/screens.h) reads it from a
// widget or a screen (96 for no widget).
#include <cstdint>

namespace ui {

// The design density.
inline constexpr int32_t designPpi = 96;

// value * ppi / 96; the value itself at 96.
int32_t scaleToPpi(int32_t value, int32_t ppi);
// value * 96 / ppi; the value itself at 96 (or for a density below 1, which no monitor has).
int32_t scaleFromPpi(int32_t value, int32_t ppi);
// The point size of a font of height (negative: the character height in pixels at 96 per inch): height * -72 / 96,
// truncated toward zero (-16 gives 12).
int32_t fontPointSize(int32_t height);

// The density of a device pixel ratio: 96 times the ratio, truncated (1.5 gives 144).
int32_t ppiOfPixelRatio(double ratio);

} // namespace ui
