/*
 * Checks pixel and font size conversion against a base of 96 pixels per inch, with fractions cut
 * toward zero.
 */
#include "ui/pixel_density.h"

#include <gtest/gtest.h>

namespace {

TEST(PixelDensity, ScalesTruncatingTowardZero) {
  struct Case {
    int32_t value, ppi, to, from;
  };
  // 533 at 144 is 799.5 scaled up and 355.3 scaled back, cut to 799 and 355. With a density of 0,
  // scaleFromPpi gives the value back unchanged.
  const Case cases[] = {{800, 144, 1200, 533}, {533, 144, 799, 355}, {800, 96, 800, 800},
                        {-7, 144, -10, -4},    {100, 120, 125, 80},  {100, 0, 0, 100}};
  for (const Case &c : cases) {
    EXPECT_EQ(ui::scaleToPpi(c.value, c.ppi), c.to) << c.value << " at " << c.ppi;
    EXPECT_EQ(ui::scaleFromPpi(c.value, c.ppi), c.from) << c.value << " at " << c.ppi;
  }
}

TEST(PixelDensity, FontPointSizeOfAHeight) {
  EXPECT_EQ(ui::fontPointSize(-16), 12);
  EXPECT_EQ(ui::fontPointSize(-13), 9);
  // The sign turns, and 13 * 72 / 96 = 9.75 is cut to 9.
  EXPECT_EQ(ui::fontPointSize(13), -9);
  EXPECT_EQ(ui::fontPointSize(0), 0);
}

TEST(PixelDensity, DensityOfAPixelRatio) {
  EXPECT_EQ(ui::ppiOfPixelRatio(1.0), 96);
  EXPECT_EQ(ui::ppiOfPixelRatio(1.5), 144);
  EXPECT_EQ(ui::ppiOfPixelRatio(1.25), 120);
}

} // namespace
