// The colour functions' errors that report through the CSS message table (rgb() and hsl(), the space-syntax
// functions, relative colours and color()), through the engine library with the default configuration and extended
// information on: each one's type, id, place, whole text and category as its row gives it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/css/table_messages_fixture.h"

namespace {

using tabletest::extra;
using tabletest::Row;

// Runs small style sheets, each with a mistake in one colour value, through the checker and asks
// for the message that tells of it. The test body is data: it builds a table of rows and hands it
// to expectRows of the base class, which sets the configuration, moves the library's clock, runs
// the check and compares. The class adds nothing to SheetRows; it gives the test its suite name
// and brings in the configuration and hooks that the run needs. expectRows sets the mode flags
// anew for each row, so no row relies on the settings of the one before it.
class ColourTableMessages : public tabletest::SheetRows {};

// A mismatch is recorded with EXPECT_EQ, which does not leave the loop, so a single run shows
// every row that fails and not just the first. The failure output names the sheet, the clock year
// and the messages that did arrive, and that is what tells the rows apart, since they have no
// names of their own. When a message's wording changes in the table, the text of its row has to
// change with it; when a place changes, the column and length do.
TEST_F(ColourTableMessages, ColourFunctionErrors) {
  // Columns count from 1 and the length is in characters of the sheet. In "p { color: rgb(from foo
  // r g b) }" the value starts at column 12, the parenthesis is at 15 and "from" at 16, so the
  // first row expects column 16 and length 4. The colour that cannot be read is "foo" at column
  // 21, but the mark stands on the keyword before it. With a longer function name the arguments
  // move along: those of rgba() start at 17 and those of oklab(), oklch() and color() at 18.
  const std::vector<Row> rows = {
      {extra,
       u"p { color: rgb(from foo r g b) }",
       {1, 2024070300, 1, 16, 4,
        u"Expected a valid <color> value after \"from\". Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Guides/Colors/Using_relative_colors for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: rgb(from foo r g b) }",
       {1, 2024070400, 1, 16, 14,
        u"The modern syntax for rgb() and rgba() is rgb( [from <color>]? [<number> | <percentage> | none]{3} "
        u"[ / [<alpha-value> | none] ]? ). Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/rgb for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: lab(50% foo 20) }",
       {1, 2023041800, 1, 20, 3, u"An error trying to parse an expected value occurred around here.", u"General"}},
      {extra,
       u"p { color: lab(50% foo 20) }",
       {1, 2020041712, 1, 16, 10,
        u"The syntax for lab() is \"lab(L a b [/ A])\", or \"lab(\" followed by a space-separated list of the "
        u"following values (in order): a CIE Lightness (a <percentage> not less than 0%), a distance along "
        u"the \"a\" axis in the Lab colorspace (a <number>), a distance along the \"b\" axis in the Lab "
        u"colorspace (a <number>), and an optional alpha value. End the color with a closing ')'. A '/' "
        u"character must preceed the alpha value if specified. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/lab for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: lab(50%, 20, 20) }",
       {1, 2020041710, 1, 19, 1,
        u"Found a comma where space-separated values are expected. Comma-separated values are not valid here.",
        u"General"}},
      {extra,
       u"p { color: hwb(120 20%20%) }",
       {1, 2023041804, 1, 23, 3, u"Error in value or missing space separation.", u"General"}},
      {extra,
       u"p { color: hwb(120 20%20%) }",
       {1, 2020041703, 1, 16, 10,
        u"The syntax for hwb() is \"hwb(H W B [/ A])\", or \"hwb(\" followed by a space-separated list of the "
        u"following values (in order): a hue value (an <angle>), a white value (0% to 100%), a black value "
        u"(0% to 100%), and an optional alpha value. End the color with a closing ')'. A '/' character must "
        u"preceed the alpha value if specified. The hue value is an <angle> of the color circle (can be in "
        u"degrees (default), radians, gradians, or turns). Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/hwb for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: rgb(10 20, 30) }",
       {1, 2019091200, 1, 21, 1,
        u"Found a comma where space-separated values are expected. Do not mix comma-separated and "
        u"space-separated values.",
        u"General"}},
      {extra,
       u"p { color: rgb(10 20, 30) }",
       {1, 2019091600, 1, 16, 9,
        u"The syntax for both rgb() and rgba() is \"rgb(\" or \"rgba(\" followed by a comma-separated (or "
        u"space-separated) list of three integer values or three percentage values followed by an optional "
        u"alpha value. End the color with a closing ')'. If using space-separated values then a '/' must "
        u"preceed the alpha value if specified. Integer values must be between 0 and 255. Percent values must "
        u"be between 0% and 100%. The alpha value specifies the opacity of a color and must be greater than "
        u"or equal to 0.0 or 0% (fully transparent) and less than or equal to 1.0 or 100% (fully opaque). "
        u"Examples: \"rgba(255,100,100,.5)\" and \"rgb(100% 39% 39% / 50%)\". Optional whitespace characters "
        u"are allowed around the values. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/rgb for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: rgb(10 20%30) }",
       {1, 2023041801, 1, 22, 2, u"Error in value or missing space separation.", u"General"}},
      {extra,
       u"p { color: rgb(10%20%30%) }",
       {1, 2023041802, 1, 19, 6, u"Error in value or missing value separation.", u"General"}},
      {extra,
       u"p { color: rgb(10%20%30%) }",
       {1, 2019070618, 1, 16, 9,
        u"The legacy syntax for rgb() is \"rgb(\" followed by a comma-separated list of three integers or "
        u"three percentages followed by ')'. Don't mix integers and percentages. Integers must be between 0 "
        u"and 255 and percentages must be between 0% and 100%. Examples: \"rgb(255,100,100)\" and "
        u"\"rgb(100%,50%,50%)\". Optional whitespace characters are allowed around the parameters. Most "
        u"modern browsers also accept space-separated parameters, float values, and an optional alpha "
        u"parameter. Visit https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/rgb "
        u"for more information.",
        u"General"}},
      {extra,
       u"p { color: rgb(10 20 30 0.5) }",
       {1, 2019091300, 1, 25, 1, u"Expected a '/' then alpha value here. This text should be removed or corrected.",
        u"General"}},
      {extra,
       u"p { color: rgb(10 20 30 /) }",
       {1, 2019091301, 1, 25, 1,
        u"Missing or invalid alpha value after the '/' character. The '/' character should be removed or a "
        u"valid alpha value should follow it.",
        u"General"}},
      {extra,
       u"p { color: rgb(10, none, 30) }",
       {1, 2023041803, 1, 20, 4, u"The keyword \"none\" is not allowed in this syntax.", u"General"}},
      {extra,
       u"p { color: rgb(120%, 0%, 0%) }",
       {1, 2019091011, 1, 16, 4, u"Expected a percentage value in the range of 0% to 100% (inclusive) here.",
        u"General"}},
      {extra,
       u"p { color: rgb(300, 20, 30) }",
       {1, 2019091010, 1, 16, 3,
        u"Expected a number in the range of 0 to 255 (inclusive) here but found out-of-range number 300.", u"General"}},
      {extra,
       u"p { color: rgba(10,20) }",
       {1, 2019090901, 1, 17, 5,
        u"The legacy syntax for rgba() is \"rgba(\" followed by a comma-separated list of three integer "
        u"values or three percent values followed by an alpha value followed by ')'. Integer values must be "
        u"between 0 and 255. Percent values must be between 0% and 100%. The alpha value specifies the "
        u"opacity of a color and must be greater than or equal to 0.0 (fully transparent) and less than or "
        u"equal to 1.0 (fully opaque). Examples: \"rgba(255,100,100,.5)\" and \"rgba(100%,50%,50%,.3)\". "
        u"Optional whitespace characters are allowed around the values. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/rgb for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: hsl(10, 20%) }",
       {1, 2019091000, 1, 16, 7,
        u"The legacy syntax for hsl() is \"hsl(\" followed by a hue value, then a comma, then a saturation "
        u"percentage, then another comma, then a lightness percentage, then a ')'. The hue value is an angle "
        u"of the color circle measured in degrees. For saturation, 100% is full saturation and 0% is a shade "
        u"of gray. For lightness, 100% is white and 50% is \"normal\". Examples: \"hsl(0,100%,50%)\" is red, "
        u"\"hsl(120,100%,50%)\" is green, \"hsl(120,100%,25%)\" is dark green, and \"hsl(120,75%,75%)\" is "
        u"pastel green. Optional whitespace characters are allowed around the values. Most modern browsers "
        u"also accept a fourth optional alpha value. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/hsl for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: hsla(10,20%) }",
       {1, 2019091001, 1, 17, 6,
        u"The legacy syntax for hsla() is \"hsla(\" followed by a hue integer value, then a comma, then a "
        u"saturation percentage, then another comma, then a lightness percentage, then another comma, then an "
        u"alpha value, then a ')'. The hue integer value is a non-negative angle of the color circle measured "
        u"in degrees. For saturation, 100% is full saturation and 0% is a shade of gray. For lightness, 100% "
        u"is white and 50% is \"normal\". The alpha value specifies the opacity of a color and must be "
        u"greater than or equal to 0.0 (fully transparent) and less than or equal to 1.0 (fully opaque). "
        u"Examples: \"hsla(0,100%,50%,.5)\" is a transparent red, \"hsla(120,100%,50%,.3)\" is a transparent "
        u"green, and \"hsl(120,75%,75%,1)\" is a fully opaque pastel green. Optional whitespace characters "
        u"are allowed around the values. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/hsl for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: hsl(10 20%) }",
       {1, 2019091602, 1, 16, 6,
        u"The syntax for both hsl() and hsla() is \"hsl(\" or \"hsla(\" followed by a comma-separated (or "
        u"space-separated) list of the following values (in order): a hue value (an <angle>), a saturation "
        u"percentage, a lightness percentage, and an optional alpha value. End the color with a closing ')'. "
        u"If using space-separated values then a '/' must preceed the alpha value if specified. The hue value "
        u"is an <angle> of the color circle (can be in degrees (default), radians, gradians, or turns). For "
        u"saturation, 100% is full saturation and 0% is a shade of gray. For lightness, 100% is white and 50% "
        u"is \"normal\". Examples: \"hsl(0,100%,50%)\" is red, \"hsla(120,100%,50%)\" is green, \"hsl(120 "
        u"100% 25%)\" is dark green, and \"hsl(120 75% 75% / 75%)\" is pastel green with a 75% alpha value. "
        u"Optional whitespace characters are allowed around the values. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/hsl for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: hsl(from red h s) }",
       {1, 2024070404, 1, 16, 12,
        u"The modern syntax for hsl() and hsla() is hsl( [from <color>]? [<hue> | none] [<percentage> | "
        u"<number> | none] [<percentage> | <number> | none] [ / [<alpha-value> | none] ]? ). Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/hsl for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: hwb(from red h w) }",
       {1, 2024070507, 1, 16, 12,
        u"The modern syntax for hwb() is hwb( [from <color>]? [<hue> | none] [<percentage> | <number> | none] "
        u"[<percentage> | <number> | none] [ / [<alpha-value> | none] ]? ). Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/hwb for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: lab(from red l a) }",
       {1, 2024070502, 1, 16, 12,
        u"The modern syntax for lab() is lab( [from <color>]? [<percentage> | <number> | none] [<percentage> "
        u"| <number> | none] [<percentage> | <number> | none] [ / [<alpha-value> | none] ]? ). Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/lab for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: lch(50%) }",
       {1, 2020041707, 1, 16, 3,
        u"The syntax for lch() is \"lch(L C H [/ A])\", or \"lch(\" followed by a space-separated list of the "
        u"following values (in order): a CIE Lightness (a <percentage>), a chroma value (a <number>), a <hue> "
        u"value, and an optional alpha value. End the color with a closing ')'. A '/' character must preceed "
        u"the alpha value if specified. The hue value is the hue angle. It's interpreted similarly to the "
        u"<hue> argument of hsl(), but it doesn't map hues to angles in the same way because they are evenly "
        u"spaced perceptually. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/lch for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: lch(from red l c) }",
       {1, 2024070504, 1, 16, 12,
        u"The modern syntax for lch() is lch( [from <color>]? [<percentage> | <number> | none] [<percentage> "
        u"| <number> | none] [<hue> | none] [ / [<alpha-value> | none] ]? ). Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/lch for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: oklab(0.5) }",
       {1, 2023041501, 1, 18, 3,
        u"The syntax for oklab() is \"oklab(L a b [/ A]), or oklab( [ <percentage> | <number> | none ] [ "
        u"<percentage> | <number> | none ] [ <percentage> | <number> | none ] [ / [ <alpha-value> | none ] ]? "
        u")\". Visit https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/oklab for "
        u"more information.",
        u"General"}},
      {extra,
       u"p { color: oklab(from red l a) }",
       {1, 2024070503, 1, 18, 12,
        u"The modern syntax for oklab() is oklab( [from <color>]? [<percentage> | <number> | none] "
        u"[<percentage> | <number> | none] [<percentage> | <number> | none] [ / [<alpha-value> | none] ]? ). "
        u"Visit https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/oklab for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: oklch(0.5) }",
       {1, 2023041606, 1, 18, 3,
        u"The syntax for oklch() is \"oklch(L C H [/ A]), or oklch( [ <percentage> | <number> | none ] [ "
        u"<percentage> | <number> | none ] [ <hue> | none ] [ / [ <alpha-value> | none ] ]? )\". Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/oklch for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: oklch(from red l c) }",
       {1, 2024070505, 1, 18, 12,
        u"The modern syntax for oklch() is oklch( [from <color>]? [<percentage> | <number> | none] "
        u"[<percentage> | <number> | none] [<hue> | none] [ / [<alpha-value> | none] ]? ). Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/oklch for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: color(srgb 1) }",
       {1, 2023041701, 1, 18, 6,
        u"The syntax for color() is \"color( <colorspace-params> [ / [ <alpha-value> | none ] ]? )\". Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/color for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: color(foo 1 1 1) }",
       {1, 2023041702, 1, 18, 3,
        u"Expected a valid <predefined-rgb> or <xyz-space> value here, where <predefined-rgb> = \"srgb | "
        u"srgb-linear | display-p3 | a98-rgb | prophoto-rgb | rec2020\", and <xyz-space> = \"xyz | xyz-d50 | "
        u"xyz-d65\". Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/color for more "
        u"information.",
        u"General"}},
      {extra,
       u"p { color: color(from red srgb r g) }",
       {1, 2024070508, 1, 18, 17,
        u"The modern syntax for color() is color( [from <color>]? <colorspace-params> [ / [ <alpha-value> | "
        u"none ] ]? ). Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/color_value/color for more "
        u"information.",
        u"General"}},
  };
  // The rows leave until and from at 0, so expectRows takes 2026 and 2030 as its two years and
  // expects the message in both. Each sheet is thus checked twice, and a colour message that came
  // to depend on the year would fail in one of the two runs. Should a wording change with a year,
  // the row needs a last or first year as its final values, as in Row's other uses. After the two
  // runs of a row the fixed clock is put back.
  expectRows(rows);
}

} // namespace
