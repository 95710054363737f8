#include "ui/colour_values.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ui::RgbColor;

std::string narrow(const StrStore &s) { return std::string(s.view().begin(), s.view().end()); }

TEST(ColourValues, Measures) {
  EXPECT_DOUBLE_EQ(ui::contrastRatio(RgbColor(0x000000), RgbColor(0xFFFFFF)), 21.0);
  EXPECT_NEAR(ui::contrastRatio(RgbColor(0x777777), RgbColor(0xFFFFFF)), 4.48, 0.005);
  EXPECT_DOUBLE_EQ(ui::contrastRatio(RgbColor(0x336699), RgbColor(0x336699)), 1.0);
  EXPECT_DOUBLE_EQ(ui::colorBrightness(RgbColor(0xFFFFFF)), 255.0);
  EXPECT_DOUBLE_EQ(ui::colorBrightness(RgbColor(-1)), 0.0);
  EXPECT_EQ(ui::colorDifference(RgbColor(0x000000), RgbColor(0xFFFFFF)), 765);
}

TEST(ColourValues, HexadecimalDigits) {
  struct Case {
    const char16_t *text;
    int32_t count;
    bool ok;
    int32_t r, g, b;
    double alpha;
  };
  const Case cases[] = {
      {u"fA0", 3, true, 255, 170, 0, 1.0},
      {u"ff000080", 8, true, 255, 0, 0, 128.0 / 255},
      {u"1a2b3c", 6, true, 0x1a, 0x2b, 0x3c, 1.0},
      {u"f008", 4, true, 255, 0, 0, 0x88 / 255.0},
      {u"ff00", 5, false, 0, 0, 0, 0},
      {u"fg0", 3, false, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    int32_t r = 0, g = 0, b = 0;
    double alpha = 0;
    ASSERT_EQ(ui::parseHexColorDigits(c.text, c.count, r, g, b, alpha), c.ok) << c.count;
    if (!c.ok) continue;
    EXPECT_EQ(r, c.r);
    EXPECT_EQ(g, c.g);
    EXPECT_EQ(b, c.b);
    EXPECT_DOUBLE_EQ(alpha, c.alpha);
  }
  int32_t r, g, b;
  double alpha;
  EXPECT_FALSE(ui::parseHexColorDigits(nullptr, 3, r, g, b, alpha));
}

TEST(ColourValues, TextForms) {
  struct Case {
    int32_t colour;
    int32_t flags;
    double alpha;
    const char *text;
  };
  const Case cases[] = {
      {0x11AA33, 0x22, 1.0, "#1A3"},
      {0x11AA33, 0x20, 0.5, ""},
      {0x11AA33, 0x6, 1.0, "#1A3 or #11AA33"},
      {0x11AA33, 0x3, 1.0, "#1a3"},
      {0x336699, 0x10, 0.25, "rgba(51,102,153,0.25)"},
      {0x336699, 0x10, 1.0, "rgb(51,102,153)"},
      {0x336699, 0x0, 0.5, "#33669980"},
      {0x336699, 0x1, 1.0, "#336699"},
      {0x123456, 0x2, 1.0, "#123456"},
      {0x80, 0x80, 1.0, ""}, // no hsl values
  };
  for (const Case &c : cases) {
    ui::ColorValue value;
    value.colour = RgbColor(c.colour);
    value.formatFlags = c.flags;
    value.alpha = c.alpha;
    EXPECT_EQ(narrow(ui::formatColorValue(value)), c.text) << std::hex << c.colour << " flags " << c.flags;
  }
  ui::ColorValue hsl;
  hsl.colour = RgbColor(0xFF0000);
  hsl.hue = 0;
  hsl.saturation = 100;
  hsl.lightness = 49.5;
  hsl.hslValid = true;
  hsl.formatFlags = 0x80;
  EXPECT_EQ(narrow(ui::formatColorValue(hsl)), "hsl(0,100%,50%)");
  hsl.formatFlags = 0x48;
  EXPECT_EQ(narrow(ui::formatColorValue(hsl)), "hsl(0,100%,50%), rgb(255,0,0), #FF0000, or #F00");
  StrStore hex;
  EXPECT_EQ(narrow(ui::rgbToHexText(hex, RgbColor(0xabcdef))), "#ABCDEF");
}

TEST(ColourValues, FunctionsToRgb) {
  EXPECT_EQ(ui::hslToRgb(120, 1, 0.5), RgbColor(0x00FF00));
  EXPECT_EQ(ui::hslToRgb(-240, 1, 0.5), RgbColor(0x00FF00));
  EXPECT_EQ(ui::hslToRgb(0, 0, 1), RgbColor(0xFFFFFF));
  EXPECT_EQ(ui::hwbToRgb(0, 0.6, 0.6), RgbColor(0x808080));
  EXPECT_EQ(ui::hwbToRgb(0, 0, 0), RgbColor(0xFF0000));
  EXPECT_EQ(ui::unitRgbToColor(1.2, 0.5, 0), RgbColor(0xFF8000));
}

TEST(ColourValues, ByteOrdersConvertOnlyExplicitly) {
  constexpr ui::BgrColor stored = ui::toBgr(RgbColor(0x112233));
  EXPECT_EQ(stored.value, 0x332211);
  EXPECT_EQ(ui::toRgb(stored), RgbColor(0x112233));
  EXPECT_FALSE(ui::toBgr(RgbColor(-1)).isSet());
}

} // namespace
