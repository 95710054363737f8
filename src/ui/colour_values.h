#pragma once
// Colour arithmetic of the windows: hexadecimal colour digits, HSL and HWB to RGB, brightness, difference, relative
// luminance and contrast ratio, and the text forms of a colour. The measures and conversions are those of
// base/colour_measures.h, over the typed colours below.
//
// Two byte orders meet here and must never mix silently: RgbColor is 0xRRGGBB (red high), the order of every
// computation below; BgrColor is 0x00BBGGRR (red low), the order in which the editor stores its colours. Only
// toBgr and toRgb turn one into the other.
#include <cstdint>

#include "base/str_store.h"

namespace ui {

// 0xRRGGBB; a negative value is no colour.
struct RgbColor {
  int32_t value = -1;
  constexpr explicit RgbColor(int32_t v = -1) : value(v) {}
  constexpr bool isSet() const { return value >= 0; }
  constexpr int32_t red() const { return (value >> 16) & 0xFF; }
  constexpr int32_t green() const { return (value >> 8) & 0xFF; }
  constexpr int32_t blue() const { return value & 0xFF; }
  constexpr bool operator==(const RgbColor &) const = default;
};

// 0x00BBGGRR; a negative value is no colour.
struct BgrColor {
  int32_t value = -1;
  constexpr explicit BgrColor(int32_t v = -1) : value(v) {}
  constexpr bool isSet() const { return value >= 0; }
  constexpr bool operator==(const BgrColor &) const = default;
};

constexpr RgbColor rgbOf(int32_t red, int32_t green, int32_t blue) {
  return RgbColor(((red & 0xFF) << 16) | ((green & 0xFF) << 8) | (blue & 0xFF));
}
constexpr BgrColor toBgr(RgbColor c) {
  return c.isSet() ? BgrColor((c.blue() << 16) | (c.green() << 8) | c.red()) : BgrColor(-1);
}
constexpr RgbColor toRgb(BgrColor c) {
  return c.isSet() ? rgbOf(c.value & 0xFF, (c.value >> 8) & 0xFF, (c.value >> 16) & 0xFF) : RgbColor(-1);
}

// Flags of formatColorValue.
namespace colorformat {
inline constexpr int32_t lowerCase = 0x1;     // lower-case hexadecimal digits
inline constexpr int32_t preferShort = 0x2;   // the three-digit form when the colour has one
inline constexpr int32_t alsoLong = 0x4;      // with preferShort: " or " and the six-digit form after it
inline constexpr int32_t allForms = 0x8;      // a list of every form
inline constexpr int32_t rgbFunction = 0x10;  // rgb() or rgba()
inline constexpr int32_t onlyShort = 0x20;    // only the three-digit form, when there is one and alpha is 1
inline constexpr int32_t hslFirst = 0x40;     // with allForms: the hsl() form first
inline constexpr int32_t hslFunction = 0x80;  // hsl(), when hslValid
} // namespace colorformat

// A colour under formatting.
struct ColorValue {
  StrStore text;                                 // the formatted result
  double hue = 0, saturation = 0, lightness = 0; // degrees; percent; percent
  double alpha = 1.0;                            // 1 = opaque
  int32_t formatFlags = 0;                       // colorformat::*
  RgbColor colour{0};
  bool hslValid = false;
};

// Fills value.text from the value's fields and flags (cleared first) and answers it.
const StrStore &formatColorValue(ColorValue &value);
// out = "#" and six upper-case digits.
StrStore &rgbToHexText(StrStore &out, RgbColor colour);
// 0-9, 10-15 for a-f and A-F, -1 for any other unit.
int32_t hexDigitValue(char16_t unit);
// Reads 3, 4, 6 or 8 hexadecimal digits (either case); false for another count, a null text or a unit that is not
// a digit. Channels 0-255, alpha 0-1 (1 without alpha digits).
bool parseHexColorDigits(const char16_t *text, int32_t count, int32_t &red, int32_t &green, int32_t &blue,
                         double &alpha);

// (299 R + 587 G + 114 B) / 1000; 0 for no colour.
double colorBrightness(RgbColor colour);
// |dR| + |dG| + |dB|.
int32_t colorDifference(RgbColor a, RgbColor b);
// 0.2126 R + 0.7152 G + 0.0722 B of the linearised channels.
double relativeLuminance(RgbColor colour);
// (L1 + 0.05) / (L2 + 0.05), the lighter first: 21 for black and white, 1 for a colour against itself.
double contrastRatio(RgbColor a, RgbColor b);

// HSL with saturation and lightness 0-1 to channels 0-1 (the hue is brought into 0 .. 360 first).
void hslToRgbComponents(double &red, double &green, double &blue, double hue, double saturation, double lightness);
double hueToRgb(double m1, double m2, double t);
RgbColor hslToRgb(double hue, double saturation, double lightness);
// HWB with whiteness and blackness 0-1 (clamped; scaled down when their sum is above 1).
RgbColor hwbToRgb(double hue, double whiteness, double blackness);
// Channels 0-1 to a colour: value * 255 + 0.5 truncated, at most 255.
RgbColor unitRgbToColor(double red, double green, double blue);

} // namespace ui
