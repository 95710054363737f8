// The shared colour measures and conversions on 0xRRGGBB values.
#include "base/colour_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ColourMeasures, MeasuresAndConversions) {
  EXPECT_DOUBLE_EQ(colour::contrastRatio(0x000000, 0xFFFFFF), 21.0);
  EXPECT_DOUBLE_EQ(colour::contrastRatio(0xFFFFFF, 0x000000), 21.0);
  EXPECT_NEAR(colour::contrastRatio(0x777777, 0xFFFFFF), 4.48, 0.005);
  EXPECT_DOUBLE_EQ(colour::brightness(0xFFFFFF), 255.0);
  EXPECT_EQ(colour::difference(0x000000, 0xFFFFFF), 765);

  struct Conversion {
    const char *name;
    int32_t got;
    int32_t expected;
  };
  const Conversion conversions[] = {
      {"hsl(120, 1, 0.5)", colour::hslToRgb(120, 1, 0.5), 0x00FF00},
      {"hsl(480, 1, 0.5) wraps the hue", colour::hslToRgb(480, 1, 0.5), 0x00FF00},
      {"hsl(-240, 1, 0.5) wraps the hue", colour::hslToRgb(-240, 1, 0.5), 0x00FF00},
      {"hsl of a huge hue ends", colour::hslToRgb(1e300, 0, 0.5), 0x808080},
      {"hsl of a NaN hue is hue 0", colour::hslToRgb(std::numeric_limits<double>::quiet_NaN(), 1, 0.5), 0xFF0000},
      {"hwb(0, 0.6, 0.6)", colour::hwbToRgb(0, 0.6, 0.6), 0x808080},
  };
  for (const Conversion &c : conversions) EXPECT_EQ(c.got, c.expected) << c.name;
  EXPECT_EQ(colour::unitToByte(std::nan("")), 0);
  EXPECT_TRUE(colour::hasShortHexForm(0x11AA33));
  EXPECT_FALSE(colour::hasShortHexForm(0x11AA34));
}

} // namespace
