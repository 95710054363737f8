#include "ui/colour_values.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "base/list_join.h"
#include "base/string_array.h"

namespace ui {
namespace {

void appendAscii(StrStore &out, const char *format, ...) __attribute__((format(printf, 2, 3)));
void appendAscii(StrStore &out, const char *format, ...) {
  char buffer[96];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  for (const char *p = buffer; *p; ++p) out.appendChar(static_cast<char16_t>(*p));
}

int32_t channelByte(double c) {
  const double scaled = std::max(0.0, c) * 255 + 0.5;
  return std::min(255, static_cast<int32_t>(scaled));
}

double linearChannel(int32_t byte) {
  const double c = byte / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Each channel's two hexadecimal digits are equal.
bool hasShortForm(RgbColor c) {
  for (int32_t byte : {c.red(), c.green(), c.blue()})
    if ((byte >> 4) != (byte & 0xF)) return false;
  return true;
}

void appendShort(StrStore &out, RgbColor c, bool lower) {
  const int32_t digits = ((c.red() & 0xF) << 8) | ((c.green() & 0xF) << 4) | (c.blue() & 0xF);
  appendAscii(out, lower ? "#%03x" : "#%03X", static_cast<unsigned>(digits));
}

} // namespace

int32_t hexDigitValue(char16_t unit) {
  if (unit >= u'0' && unit <= u'9') return unit - u'0';
  if (unit >= u'a' && unit <= u'f') return unit - u'a' + 10;
  if (unit >= u'A' && unit <= u'F') return unit - u'A' + 10;
  return -1;
}

bool parseHexColorDigits(const char16_t *text, int32_t count, int32_t &red, int32_t &green, int32_t &blue,
                         double &alpha) {
  if (!text || (count != 3 && count != 4 && count != 6 && count != 8)) return false;
  const int32_t width = count <= 4 ? 1 : 2;
  int32_t channels[4] = {0, 0, 0, 255};
  for (int32_t i = 0; i < count / width; ++i) {
    int32_t value = 0;
    for (int32_t k = 0; k < width; ++k) {
      const int32_t d = hexDigitValue(text[i * width + k]);
      if (d < 0) return false;
      value = value * 16 + d;
    }
    channels[i] = width == 1 ? value * 17 : value;
  }
  red = channels[0];
  green = channels[1];
  blue = channels[2];
  alpha = channels[3] / 255.0;
  return true;
}

StrStore &rgbToHexText(StrStore &out, RgbColor colour) {
  out.clear();
  appendAscii(out, "#%06X", static_cast<unsigned>(colour.value & 0xFFFFFF));
  return out;
}

double colorBrightness(RgbColor c) {
  if (!c.isSet()) return 0;
  return (299.0 * c.red() + 587.0 * c.green() + 114.0 * c.blue()) / 1000.0;
}

int32_t colorDifference(RgbColor a, RgbColor b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

double relativeLuminance(RgbColor c) {
  return 0.2126 * linearChannel(c.red()) + 0.7152 * linearChannel(c.green()) + 0.0722 * linearChannel(c.blue());
}

double contrastRatio(RgbColor a, RgbColor b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double hueToRgb(double m1, double m2, double t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t * 6 < 1) return m1 + (m2 - m1) * t * 6;
  if (t * 2 < 1) return m2;
  if (t * 3 < 2) return m1 + (m2 - m1) * (2.0 / 3 - t) * 6;
  return m1;
}

void hslToRgbComponents(double &red, double &green, double &blue, double hue, double saturation, double lightness) {
  if (!std::isfinite(hue)) hue = 0;
  while (hue < 0) hue += 360;
  while (hue >= 360) hue -= 360;
  const double h = hue / 360;
  const double m2 = lightness <= 0.5 ? lightness * (saturation + 1) : lightness + saturation - lightness * saturation;
  const double m1 = 2 * lightness - m2;
  red = hueToRgb(m1, m2, h + 1.0 / 3);
  green = hueToRgb(m1, m2, h);
  blue = hueToRgb(m1, m2, h - 1.0 / 3);
}

RgbColor unitRgbToColor(double red, double green, double blue) {
  return rgbOf(channelByte(red), channelByte(green), channelByte(blue));
}

RgbColor hslToRgb(double hue, double saturation, double lightness) {
  double r, g, b;
  hslToRgbComponents(r, g, b, hue, saturation, lightness);
  return unitRgbToColor(r, g, b);
}

RgbColor hwbToRgb(double hue, double whiteness, double blackness) {
  double w = std::clamp(whiteness, 0.0, 1.0), k = std::clamp(blackness, 0.0, 1.0);
  if (w + k > 1) {
    const double sum = w + k;
    w /= sum;
    k /= sum;
  }
  double r, g, b;
  hslToRgbComponents(r, g, b, hue, 1, 0.5);
  const double keep = 1 - w - k;
  return unitRgbToColor(r * keep + w, g * keep + w, b * keep + w);
}

const StrStore &formatColorValue(ColorValue &value) {
  using namespace colorformat;
  StrStore &out = value.text;
  out.clear();
  const int32_t flags = value.formatFlags;
  const RgbColor c(value.colour.value & 0xFFFFFF);
  const bool lower = (flags & lowerCase) != 0;
  if (flags & allForms) {
    StringArrayStore list;
    const int32_t passes[] = {hslFunction, rgbFunction, 0, onlyShort};
    for (int32_t pass : passes) {
      if (pass == hslFunction && !(flags & hslFirst)) continue;
      ColorValue copy = value;
      copy.formatFlags = pass;
      if (!formatColorValue(copy).isEmpty()) list.add(copy.text, StringArrayStore::atEnd);
    }
    joinList(list, out, joinNoQuotes | joinOr);
    return out;
  }
  if (flags & rgbFunction) {
    if (value.alpha == 1.0) {
      appendAscii(out, "rgb(%d,%d,%d)", c.red(), c.green(), c.blue());
    } else {
      appendAscii(out, "rgba(%d,%d,%d,%.2f)", c.red(), c.green(), c.blue(), value.alpha);
    }
    return out;
  }
  if (flags & hslFunction) {
    if (value.hslValid)
      appendAscii(out, "hsl(%d,%d%%,%d%%)", static_cast<int>(std::round(value.hue)),
                  static_cast<int>(std::round(value.saturation)), static_cast<int>(std::round(value.lightness)));
    return out;
  }
  if (flags & onlyShort) {
    if (hasShortForm(c) && value.alpha == 1.0) appendShort(out, c, lower);
    return out;
  }
  if ((flags & preferShort) && hasShortForm(c)) {
    appendShort(out, c, lower);
    if (flags & alsoLong) {
      ColorValue copy = value;
      copy.formatFlags = flags & ~(preferShort | alsoLong);
      out.append(u" or ").appendStore(formatColorValue(copy));
    }
    return out;
  }
  appendAscii(out, lower ? "#%06x" : "#%06X", static_cast<unsigned>(c.value));
  if (value.alpha != 1.0) appendAscii(out, lower ? "%02x" : "%02X", static_cast<unsigned>(value.alpha * 255 + 0.5));
  return out;
}

} // namespace ui
