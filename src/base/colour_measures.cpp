// Colour arithmetic on 0xRRGGBB values.
#include "base/colour_measures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace colour {
namespace {

// Undoes the sRGB transfer curve for a byte of 0 to 255. Bytes up to 10 (10 / 255 = 0.0392) take
// the straight part near black, larger ones the power curve.
double linearChannel(int32_t byte) {
  const double c = byte / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double brightness(int32_t rgb) {
  if (rgb < 0) return 0;
  // The weights add up to 1000, so the result runs from 0 to 255; pure red gives 76.245.
  return (299.0 * redOf(rgb) + 587.0 * greenOf(rgb) + 114.0 * blueOf(rgb)) / 1000.0;
}

int32_t difference(int32_t a, int32_t b) {
  return std::abs(redOf(a) - redOf(b)) + std::abs(greenOf(a) - greenOf(b)) + std::abs(blueOf(a) - blueOf(b));
}

double relativeLuminance(int32_t rgb) {
  return 0.2126 * linearChannel(redOf(rgb)) + 0.7152 * linearChannel(greenOf(rgb)) +
         0.0722 * linearChannel(blueOf(rgb));
}

double contrastRatio(int32_t a, int32_t b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  // The 0.05 also keeps the divisor above zero for black.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool hasShortHexForm(int32_t rgb) {
  for (int32_t byte : {redOf(rgb), greenOf(rgb), blueOf(rgb)})
    if ((byte >> 4) != (byte & 0xF)) return false;
  return true;
}

bool normaliseHue(double &degrees) {
  if (!std::isfinite(degrees)) return false;
  // fmod keeps the sign, so -390 becomes -30 here and 330 after the next line.
  degrees = std::fmod(degrees, 360.0);
  if (degrees < 0) degrees += 360.0;
  // Adding 360 to a tiny negative value can round to exactly 360, which would lie outside the
  // range.
  if (degrees >= 360.0) degrees = 0;
  return true;
}

double hueToChannel(double m1, double m2, double t) {
  // One turn is enough for hslToUnitRgb, whose t lies between -1/3 and 4/3.
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t * 6 < 1) return m1 + (m2 - m1) * t * 6;
  if (t * 2 < 1) return m2;
  if (t * 3 < 2) return m1 + (m2 - m1) * (2.0 / 3 - t) * 6;
  return m1;
}

void hslToUnitRgb(double hue, double saturation, double lightness, double out[3]) {
  if (!normaliseHue(hue)) hue = 0;
  const double h = hue / 360;
  // m2 is the upper level and m1 the lower, with lightness midway. Saturation 1 and lightness 0.5
  // give 1 and 0.
  const double m2 = lightness <= 0.5 ? lightness * (saturation + 1) : lightness + saturation - lightness * saturation;
  const double m1 = 2 * lightness - m2;
  out[0] = hueToChannel(m1, m2, h + 1.0 / 3);
  out[1] = hueToChannel(m1, m2, h);
  out[2] = hueToChannel(m1, m2, h - 1.0 / 3);
}

int32_t unitToByte(double c) {
  // Written as a negated test so that a NaN, which fails every comparison, also gives 0.
  if (!(c > 0)) return 0;
  return std::min(255, static_cast<int32_t>(std::min(c, 1.0) * 255 + 0.5));
}

int32_t unitRgbToValue(const double channels[3]) {
  return (unitToByte(channels[0]) << 16) | (unitToByte(channels[1]) << 8) | unitToByte(channels[2]);
}

int32_t hslToRgb(double hue, double saturation, double lightness) {
  double c[3];
  hslToUnitRgb(hue, saturation, lightness, c);
  return unitRgbToValue(c);
}

int32_t hwbToRgb(double hue, double whiteness, double blackness) {
  double w = std::clamp(whiteness, 0.0, 1.0), k = std::clamp(blackness, 0.0, 1.0);
  // Whiteness 0.8 and blackness 0.6 become about 0.571 and 0.429; keep is then about 0 and the hue
  // vanishes into a grey.
  if (w + k > 1) {
    const double sum = w + k;
    w /= sum;
    k /= sum;
  }
  double c[3];
  hslToUnitRgb(hue, 1, 0.5, c);
  const double keep = 1 - w - k;
  // Squeezes each channel of the pure hue into the span from w to 1 - k.
  for (double &v : c) v = v * keep + w;
  return unitRgbToValue(c);
}

} // namespace colour
