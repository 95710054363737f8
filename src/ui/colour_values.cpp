#include "ui/colour_values.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "base/colour_measures.h"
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

bool hasShortForm(RgbColor c) { return colour::hasShortHexForm(c.value); }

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

double colorBrightness(RgbColor c) { return colour::brightness(c.value); }

int32_t colorDifference(RgbColor a, RgbColor b) { return colour::difference(a.value, b.value); }

double relativeLuminance(RgbColor c) { return colour::relativeLuminance(c.value); }

double contrastRatio(RgbColor a, RgbColor b) { return colour::contrastRatio(a.value, b.value); }

double hueToRgb(double m1, double m2, double t) { return colour::hueToChannel(m1, m2, t); }

void hslToRgbComponents(double &red, double &green, double &blue, double hue, double saturation, double lightness) {
  double c[3];
  colour::hslToUnitRgb(hue, saturation, lightness, c);
  red = c[0];
  green = c[1];
  blue = c[2];
}

RgbColor unitRgbToColor(double red, double green, double blue) {
  const double c[3] = {red, green, blue};
  return RgbColor(colour::unitRgbToValue(c));
}

// Unlike the engine's conversion, saturation and lightness are taken as given, not clamped.
RgbColor hslToRgb(double hue, double saturation, double lightness) {
  return RgbColor(colour::hslToRgb(hue, saturation, lightness));
}

RgbColor hwbToRgb(double hue, double whiteness, double blackness) {
  return RgbColor(colour::hwbToRgb(hue, whiteness, blackness));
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
