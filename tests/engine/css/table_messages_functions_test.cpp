// The function checkers' messages that report through the CSS message table (the math, calc, colour, image,
// substitution, shape and other functions, the function runner and the function tokens), through the engine library
// with the default configuration: each one's type, id, place, whole text and category as its row gives it, in the
// settings its row names.
#include <gtest/gtest.h>

#include <vector>

#include "engine/css/table_messages_fixture.h"

namespace {

// Feeds the checker one short sheet per row, each using a CSS function that is wrong, unknown,
// outdated or little supported, and asks for the message it must cause. The tests are grouped by
// kind of function, and each passes a braced list straight to expectRows, which sets the row's
// mode, runs the sheet in two clock years and looks for the message. The class is an empty layer
// over SheetRows that gives these tests one suite. Rows need no order among themselves, since mode
// and clock are set for each one, and a message that changes with the year has its years after the
// expected values.
class FunctionTableMessages : public tabletest::SheetRows {};

using tabletest::access;
using tabletest::extra;
using tabletest::extraLegacy;
using tabletest::legacy;
using tabletest::plain;
using tabletest::Row;

// The math functions: the support notes, an argument of the wrong type, the types of random()'s sums, calc-size()'s
// size keyword.
TEST_F(FunctionTableMessages, MathFunctions) {
  // The function under test mostly sits inside random(), whose arguments are <calc-sum> values. In
  // "p { width: random(abs(1px), 2px) }" random starts at column 12 and its parenthesis is at 18,
  // so the inner function's name begins at column 19 and the length is that of the name alone.
  // These sheets can give a support note for random() as well; that does not disturb the rows,
  // because each asks for one message among those that arrive. The notes for random() itself have
  // rows of their own, at column 12.
  expectRows({
      {plain,
       u"p { width: random(abs(1px), 2px) }",
       {2, 2023042701, 1, 19, 3, u"The abs() function has limited support. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {plain,
       u"p { width: random(sin(1px), 2px) }",
       {1, 2025061001, 1, 19, 3, u"The sin() function requires a <number> or <angle> but a <length> was provided.",
        u"General"}},
      {plain,
       u"p { width: random(asin(1px), 2px) }",
       {1, 2025061002, 1, 19, 4, u"The asin() function requires a <number> but a <length> was provided.", u"General"}},
      {plain,
       u"p { width: random(exp(1px), 2px) }",
       {1, 2025061004, 1, 19, 3, u"The exp() function requires a <number> but a <length> was provided.", u"General"}},
      {plain,
       u"p { width: random(sqrt(1px), 2px) }",
       {1, 2025061003, 1, 19, 4, u"The sqrt() function requires a <number> but a <length> was provided.", u"General"}},
      {plain,
       u"p { width: random(1px, 2s) }",
       {1, -1, 1, 19, 7,
        u"The type of the first <calc-sum> (<length>) does not match the type of the second <calc-sum> (<time>).",
        u"General"}},
      {plain,
       u"p { width: random(1px, 2px, 3s) }",
       {1, -1, 1, 19, 12,
        u"The type of the first <calc-sum> (<length>) does not match the type of the third <calc-sum> (<time>).",
        u"General"}},
      {plain,
       u"p { width: random(calc(\"a\"), 2px) }",
       {1, 2025060900, 1, 24, 3, u"The calc() function is numbers-based and does not operate on strings.", u""}},
      {plain,
       u"p { width: calc-size(auto, size) }",
       {2, 2025020202, 1, 12, 9,
        u"The \"calc-size()\" function has limited support. This message is displayed up to 3 times.",
        u"General Compatibility"}, 0, 2027},
      {plain,
       u"p { width: calc-size(auto, size) }",
       {2, 2025020202, 1, 12, 9,
        u"The experimental \"calc-size()\" function has limited support. This message is displayed up to 3 times.",
        u"General Compatibility"}, 2027},
      {plain,
       u"p { width: calc-size(any, size) }",
       {1, 2025020300, 1, 27, 4,
        u"Cannot use the \"size\" keyword here because \"any\" was used for <calc-size-basis> in the first "
        u"calc-size() argument.",
        u"General"}},
      {plain,
       u"p { width: calc-size(size, size) }",
       {1, 2025020301, 1, 22, 4,
        u"Cannot use the \"size\" keyword in a <calc-sum> here (when <calc-sum> is the first calc-size() argument).",
        u"General"}},
      {legacy,
       u"p { width: random(clamp(1px, 2px, 3px), 2px) }",
       {2, 2020081302, 1, 19, 5,
        u"The clamp() function is gaining support but may not yet be widely supported. This message is displayed only "
        u"once.",
        u"General Compatibility"}},
      {legacy,
       u"p { width: random(max(1px, 2px), 2px) }",
       {2, 2020081307, 1, 19, 3,
        u"The max() and min() functions are gaining support but may not yet be widely supported. This message is "
        u"displayed only once.",
        u"General Compatibility"}},
      {legacy,
       u"p { width: random(mod(1px, 2px), 2px) }",
       {2, 2023042709, 1, 19, 3,
        u"The mod() function is gaining support but may not yet be widely supported. This message is displayed only "
        u"once.",
        u"General Compatibility"}},
      {legacy,
       u"p { width: random(rem(1px, 2px), 2px) }",
       {2, 2023042706, 1, 19, 3,
        u"The rem() function is gaining support but may not yet be widely supported. This message is displayed only "
        u"once.",
        u"General Compatibility"}},
      {legacy,
       u"p { width: random(round(1px, 2px), 2px) }",
       {2, 2023042704, 1, 19, 5,
        u"The round() function is gaining support but may not yet be widely supported. This message is displayed only "
        u"once.",
        u"General Compatibility"}},
      {plain,
       u"p { width: random(progress(1px, 2px, 3px), 2px) }",
       {2, 2025092505, 1, 19, 8,
        u"The \"progress()\" feature has limited support. This message is displayed up to 3 times.",
        u"General Compatibility"}, 0, 2027},
      {plain,
       u"p { width: random(progress(1px, 2px, 3px), 2px) }",
       {2, 2025092505, 1, 19, 8,
        u"The experimental \"progress()\" feature has limited support. This message is displayed up to 3 times.",
        u"General Compatibility"}, 2027},
      {plain,
       u"p { width: random(1px, 2px) }",
       {2, 2026032101, 1, 12, 6, u"The random() function has limited support. This message is displayed up to 3 times.",
        u"General Compatibility"}, 0, 2027},
      {plain,
       u"p { width: random(1px, 2px) }",
       {2, 2026032101, 1, 12, 6,
        u"The experimental random() function has limited support. This message is displayed up to 3 times.",
        u"General Compatibility"}, 2027},
      {plain,
       u"p { width: random(1px, 2px,) }",
       {1, 2026032102, 1, 27, 1, u"Expected <calc-sum> value after comma.", u"Parsing"}},
      {plain,
       u"p { width: random(sign(1px), 2px) }",
       {2, 2023042702, 1, 19, 4, u"The sign() function has limited support. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {plain,
       u"p { width: random(log(1px, 2px), 2px) }",
       {1, 2026012911, 1, 23, 3, u"Expected a valid <calc-sum> value that resolves to a <number> here.", u"General"}},
  });
}

// The <calc-sum> algebra: a missing operand, the types of a sum or a product, division by 0, the constants and their
// notes, the parentheses.
TEST_F(FunctionTableMessages, CalcSums) {
  // An operator without a right operand has two rows, because place and text depend on what
  // follows. In random(2px, 1px +) nothing but the closing parenthesis comes after, so the mark is
  // on the "+" at column 28 and the text ends at "after '+'". In random(1px + , 2px) a comma
  // follows, so the mark moves to it, at column 25, and the text gains "with possible error around
  // here or after". The "*" rows repeat the pair with their own id, since a product lacks a
  // <calc-value> and a sum a <calc-product>.
  expectRows({
      {plain,
       u"p { width: random(2px, 1px +) }",
       {1, 2017050503, 1, 28, 1, u"Error found in calc() function: expected a valid <calc-product> after '+'.",
        u"Parsing"}},
      {plain,
       u"p { width: random(1px + , 2px) }",
       {1, 2017050503, 1, 25, 1,
        u"Error found in calc() function: expected a valid <calc-product> after '+', with possible error around here "
        u"or after.",
        u"Parsing"}},
      {plain,
       u"p { width: random(2px, 1px *) }",
       {1, 2017050504, 1, 28, 1, u"Error found in calc() function: expected a valid <calc-value> after '*'.",
        u"Parsing"}},
      {plain,
       u"p { width: random(1px * , 2px) }",
       {1, 2017050504, 1, 25, 1,
        u"Error found in calc() function: expected a valid <calc-value> after '*', with possible error around here or "
        u"after.",
        u"Parsing"}},
      {plain,
       u"p { width: random(1px + 1, 2px) }",
       {1, 2025061000, 1, 23, 1, u"Incompatible operand types in calc() function: <length> and <number>", u""}},
      {plain,
       u"p { width: random(1px + 1s, 2px) }",
       {1, 2025060901, 1, 23, 1, u"Incompatible mixing of units in calc() function: <length> and <time>", u""}},
      {plain,
       u"p { width: random(1px * 1px, 2px) }",
       {1, -1, 1, 23, 1,
        u"Invalid <calc-product> operation (<length> * <length>): multiplication requires at least one unitless "
        u"<number>.",
        u"Parsing"}},
      {plain,
       u"p { width: random(1px / 1s, 2px) }",
       {1, -1, 1, 23, 1, u"Invalid <calc-product> operation (<length> / <time>).", u"Parsing"}},
      {plain,
       u"p { width: random(1px / 0, 2px) }",
       {1, 2017050506, 1, 25, 1, u"Invalid <calc-product> operation: division by 0", u"General"}},
      {plain,
       u"p { width: random(nan * 1px, 2px) }",
       {1, 2024051403, 1, 19, 3, u"All constants are case-insensitive except for NaN. Should this be NaN instead?",
        u"General"}},
      {legacy,
       u"p { width: random(e * 1px, 2px) }",
       {2, 2023042608, 1, 19, 1,
        u"The <calc-keyword> e is gaining support but may not yet be widely supported. This message is displayed only "
        u"once.",
        u"General Compatibility"}},
      {legacy,
       u"p { width: random(pi * 1px, 2px) }",
       {2, 2023042609, 1, 19, 2,
        u"The <calc-keyword> pi is gaining support but may not yet be widely supported. This message is displayed "
        u"only once.",
        u"General Compatibility"}},
      {legacy,
       u"p { width: random(NaN * 1px, 2px) }",
       {2, 2023042610, 1, 19, 3,
        u"The <calc-keyword> NaN is gaining support but may not yet be widely supported. This message is displayed "
        u"only once.",
        u"General Compatibility"}},
      {legacy,
       u"p { width: random(infinity * 1px, 2px) }",
       {2, 2023042611, 1, 19, 8,
        u"The <calc-keyword> infinity and -infinity are gaining support but may not yet be widely supported. This "
        u"message is displayed only once.",
        u"General Compatibility"}},
      {plain,
       u"p { width: random(() * 1px, 2px) }",
       {1, 2017050502, 1, 19, 1, u"Expected a valid <calc-sum> after this left parenthesis.", u"Parsing"}},
      {plain,
       u"p { width: random(2px, (1px) }",
       {1, 2017050501, 1, 25, 3, u"Expected a right parenthesis after here (is it missing or misplaced?).",
        u"Parsing"}},
      {plain,
       u"p { width: random((1px 2px), 2px) }",
       {1, 2017050500, 1, 24, 3, u"Expected a right parenthesis here (is it missing or misplaced?).", u"Parsing"}},
  });
}

// The runner and the function tokens: an invalid or empty function, the nesting bound, an unknown or custom function, a
// space before the parenthesis.
TEST_F(FunctionTableMessages, FunctionRunner) {
  // The nesting row is measured to the first level past the bound. random() is level 1 and the
  // calc() calls inside it go on from level 2, so the 32nd calc() is level 33. The first calc() is
  // at column 19 and each "calc(" takes 5 characters, which puts the 32nd at 19 + 31 * 5 = 174.
  // The length 15 is that of "calc(calc(1px))", the whole call with the one still inside it.
  // Changing the depth of the sheet or the bound in the checker changes these numbers.
  expectRows({
      {plain,
       u"p { width: random(1px, 2px,) }",
       {1, 2026032100, 1, 12, 17,
        u"The random() syntax is invalid. The syntax for random() is random( <random-key>? , <calc-sum>, <calc-sum>, "
        u"<calc-sum>? ).",
        u"General"}},
      {plain,
       u"p { width: random(calc(), 2px) }",
       {1, 2014121101, 1, 19, 6,
        u"The calc() function has no arguments. The syntax for calc() is calc( <calc-sum> ). Check the arguments of "
        u"calc() before use.",
        u"General"}},
      {plain,
       u"p { width: "
       u"random(calc(calc(calc(calc(calc(calc(calc(calc(calc(calc(calc(calc(calc(calc(calc(calc(calc(calc(calc(calc("
       u"calc(calc(calc(calc(calc(calc(calc(calc(calc(calc(calc(calc(calc(1px))))))))))))))))))))))))))))))))), "
       u"1px) }",
       {1, 2026121901, 1, 174, 15,
        u"The functions of this value are nested too deeply to be checked (more than 32 levels). The functions inside "
        u"them are not checked.",
        u"Parsing"}},
      {plain, u"p { width: foo(1) }", {1, -1, 1, 12, 6, u"Invalid or unknown CSS function foo().", u"General"}},
      {plain,
       u"p { filter: greyscale(1) }",
       {1, -1, 1, 13, 12, u"Invalid or unknown CSS function greyscale(). Should this be grayscale()?", u"General"}},
      {plain,
       u"p { width: --foo(1) }",
       {2, 2025051406, 1, 12, 8,
        u"Found the CSS custom function \"--foo()\". CSS custom functions have limited or no support. This message is "
        u"displayed up to 3 times.",
        u"General Compatibility"}},
      {plain,
       u"p { color: var(--a, calc (1px)) }",
       {1, 2026012929, 1, 21, 6,
        u"If using the calc() function, there must not be any whitespace between the function name and the left "
        u"parenthesis.",
        u"Parsing"}},
  });
}

// The counter, selector-argument, font and other functions.
TEST_F(FunctionTableMessages, OtherFunctions) {
  // Several sheets stand in two modes to show what extended information adds. For selector(a) the
  // id, the place and the opening words are the same in legacy and extraLegacy, and the additional
  // sentences come before the closing one about how often the message is displayed. The two
  // format() pairs work in the same way in plain and extra. When such a message is reworded, both
  // of its rows have to be changed, and the closing sentence has to stay last in both.
  expectRows({
      {plain,
       u"li:nth-child(2n of) { color: red }",
       {1, 2024031206, 1, 17, 2, u"Missing selector list after \"of\".", u"Parsing"}},
      {plain,
       u"p { color: var(--) }",
       {1, 2016052305, 1, 16, 2,
        u"Error found in var() function: this token (<custom-property-name>) cannot be only two dashes (\"--\").",
        u"General"}},
      {plain,
       u"p { color: var(a) }",
       {1, 2016052303, 1, 16, 1,
        u"Error found in var() function: this token (<custom-property-name>) must begin with two dashes (\"--\").",
        u"General"}},
      {legacy,
       u"p { background-image: image-set(\"a.png\" type(\"image/png\")) }",
       {2, 2021090305, 1, 41, 4,
        u"The type() function is not supported in older/legacy browsers. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {plain,
       u"ol { counter-reset: reversed(a) }",
       {2, 2022051101, 1, 21, 8,
        u"The \"reversed()\" feature has very limited support. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {plain,
       u"ol { list-style-type: symbols(cyclic \"*\") }",
       {2, 2021090209, 1, 23, 7,
        u"The symbols() function has limited or no support. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {plain,
       u"a::after { content: target-counter(url(a), page) }",
       {2, 2021090205, 1, 21, 14,
        u"The target-counter() function has limited or no support. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {plain,
       u"a::after { content: target-counters(url(a), page, \".\") }",
       {2, 2021090206, 1, 21, 15,
        u"The target-counters() function has limited or no support. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {plain,
       u"a::after { content: target-text(url(a)) }",
       {2, 2021090207, 1, 21, 11,
        u"The target-text() function has limited or no support. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {plain,
       u"a::after { content: leader(dotted) }",
       {2, 2024062700, 1, 21, 6,
        u"The leader() function has limited or no support. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {plain,
       u"@font-face { font-family: a; src: local(\"\") }",
       {1, 2023041006, 1, 41, 2, u"Expected a non-empty font <family-name> here.", u"General"}},
      {plain,
       u"p { background-image: paint(foo) }",
       {2, 2021090303, 1, 23, 5,
        u"The paint() function is not yet widely supported. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {plain,
       u"p { font-palette: palette-mix(in lch, normal, foo bar) }",
       {2, 2024012401, 1, 19, 11,
        u"The palette-mix() function has limited support. This message is displayed up to 3 times.",
        u"General Compatibility"}, 0, 2027},
      {plain,
       u"p { font-palette: palette-mix(in lch, normal, foo bar) }",
       {2, 2024012401, 1, 19, 11,
        u"The experimental palette-mix() function has limited support. This message is displayed up to 3 times.",
        u"General Compatibility"}, 2027},
      {plain,
       u"p { font-palette: palette-mix(in lch, normal, foo bar) }",
       {1, 2026012911, 1, 47, 3,
        u"Expected a \"[normal | light | dark | <palette-identifier> | <palette-mix()> ] && <percentage [0,100]>?\" "
        u"value here.",
        u"General"}},
      {plain,
       u"p:lang(en, fr) { color: red }",
       {2, 2024080600, 1, 3, 4,
        u"Using a comma-separated list of language codes has limited support. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {legacy,
       u"@supports selector(a) { p { color: red } }",
       {2, 2019022002, 1, 11, 8,
        u"The selector() function is gaining support but may not yet be widely supported. This message is displayed "
        u"only once.",
        u"General Compatibility"}},
      {extraLegacy,
       u"@supports selector(a) { p { color: red } }",
       {2, 2019022002, 1, 11, 8,
        u"The selector() function is gaining support but may not yet be widely supported. Some older browsers still "
        u"in use may not support selector(). Visit https://caniuse.com/?search=%40supports%20selector for more "
        u"information. This message is displayed only once.",
        u"General Compatibility"}},
      {plain,
       u"@font-face { font-family: a; src: url(a.woff) format(woff) }",
       {2, 2023041003, 1, 54, 4,
        u"Although keywords are preferred here, consider putting the keyword \"woff\" in quotes for improved backward "
        u"compatibility. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {extra,
       u"@font-face { font-family: a; src: url(a.woff) format(woff) }",
       {2, 2023041003, 1, 54, 4,
        u"Although keywords are preferred here, consider putting the keyword \"woff\" in quotes for improved backward "
        u"compatibility. Consider using format(\"woff\") or format('woff') instead. This message is displayed up to 3 "
        u"times.",
        u"General Compatibility"}},
      {plain,
       u"@font-face { font-family: a; src: url(a.woff) format(\"foo\") }",
       {2, 2024052900, 1, 54, 5,
        u"Keywords (not strings) are preferred here but some strings are valid. However, this string is not a "
        u"recognized valid string. This message is displayed up to 3 times.",
        u"General"}},
      {extra,
       u"@font-face { font-family: a; src: url(a.woff) format(\"foo\") }",
       {2, 2024052900, 1, 54, 5,
        u"Keywords (not strings) are preferred here but some strings are valid. However, this string is not a "
        u"recognized valid string. The recognized strings are: \"woff2\", \"woff\", \"truetype\", \"opentype\", "
        u"\"collection\", \"woff2-variations\", \"woff-variations\", \"truetype-variations\", and "
        u"\"opentype-variations\". This message is displayed up to 3 times.",
        u"General"}},
      {legacy,
       u"@font-face { font-family: a; src: url(a.woff) tech(variations) }",
       {2, 2023041005, 1, 47, 4,
        u"The tech() and font-tech() functions are gaining support but may not yet be widely supported. This message "
        u"is displayed only once.",
        u"General Compatibility"}},
      {extra,
       u"@supports font-format(foo) { p { color: red } }",
       {2, 2024032000, 1, 23, 3,
        u"Invalid or unknown font format \"foo\". Expected one of: \"collection\", \"embedded-opentype\", "
        u"\"opentype\", \"svg\", \"truetype\", \"woff\", and \"woff2\".",
        u"General"}},
  });
}

// The colour, gradient and image functions.
TEST_F(FunctionTableMessages, ImageAndColourFunctions) {
  // contrast-color(red) gives two notes on the same mark, column 12 and length 14: one on
  // accessibility in the mode access and one on support in the mode plain. The constant access
  // also turns the legacy notes on, so its row runs with more than the accessibility flag.
  // color-contrast(), the earlier name, is reported with type 1 because it has been renamed,
  // whereas the notes on little-supported functions here have type 2.
  expectRows({
      {access,
       u"p { color: contrast-color(red) }",
       {2, 2025093006, 1, 12, 14,
        u"Note that there is no guarantee that colors returned using the constrast-color() function will be "
        u"accessible. This message is displayed up to 3 times.",
        u"General Accessibility"}},
      {plain,
       u"p { color: contrast-color(red) }",
       {2, 2025093002, 1, 12, 14,
        u"The contrast-color() function has limited or no support. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {plain,
       u"p { color: color-contrast(red vs blue) }",
       {1, 2025093003, 1, 12, 14,
        u"The color-contrast() function has been renamed to contrast-color(). This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {legacy,
       u"p { color: color-mix(in srgb, red, blue) }",
       {2, 2022041591, 1, 12, 9,
        u"The color-mix() function is gaining support but may not yet be widely supported. This message is displayed "
        u"only once.",
        u"General Compatibility"}},
      {plain,
       u"p { color: color-mix(in srgb, red, foo) }",
       {1, 2026012911, 1, 36, 3, u"Expected a \"<color> && <percentage [0,100]>?\" value starting here.", u"General"}},
      {plain,
       u"p { color: device-cmyk(0 0 0 1) }",
       {2, 2016100500, 1, 12, 11,
        u"The device-cmyk() function has limited or no support. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {legacy,
       u"p { color: light-dark(red, blue) }",
       {2, 2024040203, 1, 12, 10,
        u"The light-dark() color function is gaining support but may not yet be widely supported. This message is "
        u"displayed only once.",
        u"General Compatibility"}},
      {plain,
       u"p { background: conic-gradient(from foo, red, blue) }",
       {1, 2020090701, 1, 37, 3, u"Expected a valid <angle> after 'from', with possible error around here or after.",
        u"Parsing"}},
      {plain,
       u"p { background: conic-gradient(from) }",
       {1, 2020090701, 1, 32, 4, u"Expected a valid <angle> after 'from'.", u"Parsing"}},
      {plain,
       u"p { background-image: cross-fade(url(a.png), url(b.png), 50%) }",
       {2, 2020092202, 1, 23, 10,
        u"This cross-fade() function (with the older, implemented syntax) is not yet widely supported without the "
        u"-webkit- prefix. This message is displayed only once.",
        u"General Compatibility"}},
      {plain,
       u"p { background-image: cross-fade(url(a.png) 50%, url(b.png)) }",
       {2, 2020092203, 1, 23, 10,
        u"This cross-fade() function (with the newer specification syntax) has limited or no support. This message is "
        u"displayed up to 3 times.",
        u"General Compatibility"}},
      {extra,
       u"p { background-image: cross-fade(url(a.png) 50%, url(b.png)) }",
       {2, 2020092203, 1, 23, 10,
        u"This cross-fade() function (with the newer specification syntax) has limited or no support. Many browsers "
        u"support only the original dual-image with percentage implementation (with the -webkit- prefix). Visit "
        u"https://caniuse.com/?search=cross-fade%28%29 for more information. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {plain,
       u"p { background-image: cross-fade(foo bar) }",
       {1, 2026012911, 1, 34, 3,
        u"Expected a valid <cf-image> = \"[ <image> | <color> ] && <percentage [0,100]>?\" value here.", u"General"}},
      {plain,
       u"p { background: element(#a) }",
       {2, 2018112103, 1, 17, 7,
        u"The element() function has limited or no support (although Firefox supports -moz-element()). This message "
        u"is displayed up to 3 times.",
        u"General Compatibility"}, 0, 2027},
      {plain,
       u"p { background: element(#a) }",
       {2, 2018112103, 1, 17, 7,
        u"The experimental element() function has limited or no support (although Firefox supports -moz-element()). "
        u"This message is displayed up to 3 times.",
        u"General Compatibility"}, 2027},
      {plain,
       u"p { background-image: image(red) }",
       {2, 2018112101, 1, 23, 5,
        u"The image() function has limited or no support. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {legacy,
       u"p { background-image: image-set(\"a.png\" 1x) }",
       {2, 2021091001, 1, 23, 9,
        u"The image-set() function is gaining support but may not yet be widely and fully supported, and may require "
        u"vendor prefixes like -webkit- in older browsers. This message is displayed only once.",
        u"General Compatibility"}},
      {plain,
       u"p { dynamic-range-limit: dynamic-range-limit-mix(high 10%, standard 90%) }",
       {2, 2026032003, 1, 26, 23,
        u"The dynamic-range-limit-mix() function has limited support. This message is displayed up to 3 times.",
        u"General Compatibility"}, 0, 2027},
      {plain,
       u"p { dynamic-range-limit: dynamic-range-limit-mix(high 10%, standard 90%) }",
       {2, 2026032003, 1, 26, 23,
        u"The experimental dynamic-range-limit-mix() function has limited support. This message is displayed up to 3 "
        u"times.",
        u"General Compatibility"}, 2027},
  });
}

// The anchor and substitution functions: anchor(), attr(), env(), if() and expression().
TEST_F(FunctionTableMessages, SubstitutionFunctions) {
  // The anchor rows differ in their years. anchor() has 2027 as the last value, so its note must
  // come in 2026 and be gone in 2027, and there is no second row because no other wording takes
  // its place here. anchor-size() has no years and is expected in 2026 and in 2030. Its text
  // speaks of the same group of features, but the two notes have separate ids and must not be
  // given the same years on the strength of their wording.
  expectRows({
      {plain,
       u"p { top: anchor(--a top) }",
       {2, 2024060301, 1, 10, 6,
        u"The \"anchor()\" function (and other anchor positioning properties and features) are not yet widely "
        u"supported. This message is displayed only once.",
        u"General Compatibility"}, 2027},
      {plain,
       u"p { width: anchor-size(width) }",
       {2, 2024060307, 1, 12, 11,
        u"The \"anchor-size()\" function (and other anchor positioning properties and features) are not yet widely "
        u"supported. This message is displayed only once.",
        u"General Compatibility"}},
      {plain,
       u"p { width: attr(data-w) }",
       {2, 2021011902, 1, 12, 4,
        u"The attr() function is experimental (and may not work) for properties other than \"content\". This message "
        u"is displayed up to 3 times.",
        u"General Compatibility"}},
      {plain,
       u"p { width: env(\"safe-area-inset-top\") }",
       {1, 2019052203, 1, 16, 21, u"Error found in env() function: <custom-ident> must not be quoted.", u"General"}},
      {legacy,
       u"p { width: env(titlebar-area-height) }",
       {2, 2022042402, 1, 16, 20,
        u"The \"titlebar-area-height\" variable is experimental and may have limited or no support. This message is "
        u"displayed only once.",
        u"General"}},
      {legacy,
       u"p { width: env(titlebar-area-height) }",
       {2, 2024070800, 1, 16, 20,
        u"The \"titlebar-area-height\" environment variable (and other \"titlebar-*\" variables) may not yet be "
        u"widely supported. This message is displayed only once.",
        u"General"}},
      {legacy,
       u"p { width: env(keyboard-inset-top) }",
       {2, 2022042406, 1, 16, 18,
        u"The \"keyboard-inset-top\" variable is experimental and may have limited or no support. This message is "
        u"displayed only once.",
        u"General"}},
      {legacy,
       u"p { width: env(keyboard-inset-height) }",
       {2, 2022042411, 1, 16, 21,
        u"The \"keyboard-inset-height\" variable is experimental and may have limited or no support. This message is "
        u"displayed only once.",
        u"General"}},
      {plain,
       u"p { width: env(safe-area-inset-top 1px) }",
       {1, 2019052206, 1, 36, 3, u"Error found in env() function: ',' or ')' expected here.", u"General"}},
      {extra,
       u"p { width: env(foo) }",
       {2, 2019052204, 1, 16, 3,
        u"Possible error found in env() function: unknown <custom-ident> \"foo\". Note that user agent-defined "
        u"property names are case-sensitive (unlike other CSS properties). Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Values/env for more information.",
        u"General"}},
      {plain,
       u"p { color: if(media(print): red; else: blue) }",
       {2, 2025092601, 1, 12, 2, u"The if() function has limited support. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {plain,
       u"p { width: expression(1) }",
       {1, 2026021201, 1, 12, 10,
        u"The expression() function is an obsolete non-standard IE5-IE7 hack that should no longer be used. It is not "
        u"supported by any modern browser. This message is displayed up to 5 times.",
        u"Microsoft Internet Explorer"}},
  });
}

// The shape, easing, sizing and rect() functions, the drawing commands of shape() and the time values of transition.
TEST_F(FunctionTableMessages, ShapeAndTimingFunctions) {
  // The commands of shape() have one row each for a word that cannot be their end point. In
  // shape(from 0 0, line foo) the mark is on the command, column 32 and length 4, and not on
  // "foo", because the text explains the syntax of the whole command. The length follows the
  // command's name, from 3 for arc to 6 for smooth, and each has its own id. A word that is no
  // command at all, as in shape(from 0 0, foo), gets the general id 2026012911 with the list of
  // commands.
  expectRows({
      {legacy,
       u"p { transition-timing-function: linear(0, 1) }",
       {2, 2023021602, 1, 33, 6,
        u"The linear() function is gaining support but may not yet be widely supported. This message is displayed "
        u"only once.",
        u"General Compatibility"}},
      {plain,
       u"p { width: fit-content(10px) }",
       {2, 2022051604, 1, 12, 11,
        u"The fit-content() function for the \"width\" property has limited or no support. This message is displayed "
        u"up to 3 times.",
        u"General Compatibility"}},
      {plain,
       u"p { min-height: fit-content(10px) }",
       {2, 2022051602, 1, 17, 11,
        u"The fit-content() function for the \"min-height\" property has limited or no support. This message is "
        u"displayed up to 3 times.",
        u"General Compatibility"}},
      {plain,
       u"p { max-inline-size: fit-content(10px) }",
       {2, 2022051611, 1, 22, 11,
        u"The fit-content() function for the \"max-inline-size\" property has limited or no support. This message is "
        u"displayed up to 3 times.",
        u"General Compatibility"}},
      {plain,
       u"p { clip-path: rect(1px 2px 3px 4px) }",
       {2, 2024040302, 1, 16, 4,
        u"The rect() function is gaining support but may not yet be widely supported. This message is displayed only "
        u"once.",
        u"General Compatibility"}, 2027},
      {plain,
       u"p { clip-path: xywh(1px 2px 3px 4px) }",
       {2, 2024040301, 1, 16, 4,
        u"The xywh() function is gaining support but may not yet be widely supported. This message is displayed only "
        u"once.",
        u"General Compatibility"}, 2027},
      {plain,
       u"p { clip-path: shape(from 0 0, line to 10px 10px) }",
       {2, 2025100102, 1, 16, 5,
        u"The shape() function is gaining support but may not yet be widely supported. This message is displayed only "
        u"once.",
        u"General Compatibility"}, 2027},
      {plain,
       u"p { clip-path: shape(from 0 0, foo) }",
       {1, 2026012911, 1, 32, 3,
        u"Expected a valid valid \"<move-command> | <line-command> | close | <horizontal-line-command> | "
        u"<vertical-line-command> | <curve-command> | <smooth-command> | <arc-command>\" value here.",
        u"General"}},
      {plain,
       u"p { clip-path: shape(from 0 0, line foo) }",
       {1, 2025100200, 1, 32, 4,
        u"Expected \"line <command-end-point>\", where <command-end-point> = \"[ to <position> | by <coordinate-pair> "
        u"]\".",
        u"General"}},
      {plain,
       u"p { clip-path: shape(from 0 0, move foo) }",
       {1, 2025100201, 1, 32, 4,
        u"Expected \"move <command-end-point>\", where <command-end-point> = \"[ to <position> | by <coordinate-pair> "
        u"]\".",
        u"General"}},
      {plain,
       u"p { clip-path: shape(from 0 0, arc foo) }",
       {1, 2025100206, 1, 32, 3,
        u"Expected \"arc <command-end-point> [ [ of <length-percentage>{1,2} ] && <arc-sweep>? && <arc-size>? && "
        u"[rotate <angle>]? ]\".",
        u"General"}},
      {plain,
       u"p { clip-path: shape(from 0 0, curve foo) }",
       {1, 2025100202, 1, 32, 5,
        u"Expected \"curve [ [ to <position> with <control-point> [ / <control-point> ]? ] | [ by <coordinate-pair> "
        u"with <relative-control-point> [ / <relative-control-point> ]? ] ]\".",
        u"General"}},
      {plain,
       u"p { clip-path: shape(from 0 0, smooth foo) }",
       {1, 2025100205, 1, 32, 6,
        u"Expected \"smooth [ [ to <position> [ with <control-point> ]? ] | [ by <coordinate-pair> [ with "
        u"<relative-control-point> ]? ] ]\".",
        u"General"}},
      {plain,
       u"p { clip-path: shape(from 0 0, hline foo) }",
       {1, 2025100203, 1, 32, 5,
        u"Expected \"hline [ to [ <length-percentage> | left | center | right | x-start | x-end ] | by "
        u"<length-percentage> ]\".",
        u"General"}},
      {plain,
       u"p { clip-path: shape(from 0 0, vline foo) }",
       {1, 2025100204, 1, 32, 5,
        u"Expected \"vline [ to [ <length-percentage> | top | center | bottom | y-start | y-end ] | by "
        u"<length-percentage> ]\".",
        u"General"}},
      {legacy,
       u"p { offset-path: ray(45deg) }",
       {2, 2022101801, 1, 18, 3,
        u"The ray() function is gaining support but may not yet be widely supported. This message is displayed only "
        u"once.",
        u"General Compatibility"}},
      {plain,
       u"p { clip: rect(1px, 2px, 3px, 4px) }",
       {2, 2024040303, 1, 11, 4,
        u"This rect(top, right, bottom, left) syntax (with commas) is deprecated/obsolete and should be avoided. This "
        u"message is displayed up to 3 times.",
        u"Deprecated"}},
      {plain,
       u"p { transition: opacity 5 }",
       {1, 2014102400, 1, 25, 1,
        u"Should this be a time value like 5s or 5ms? Is the \"s\" or \"ms\" time unit missing?", u"General"}},
      {plain,
       u"p { transition: opacity 0 }",
       {1, 2014102400, 1, 25, 1,
        u"Should this be a time value like 0s? The time unit is required for time values, even for the value 0. The "
        u"value 0 does not represent 0s or 0ms.",
        u"General"}},
      {plain,
       u"p { transition: opacity 0.5 }",
       {1, 2014102400, 1, 25, 3, u"Should this be a time value like 0.5s? Is the \"s\" or \"ms\" time unit missing?",
        u"General"}},
      {plain,
       u"p { scroll-timeline-axis: foo }",
       {1, 2026012911, 1, 27, 3, u"Expected a \"block | inline | x | y\" value here.", u"Bad Property Value"}},
  });
}

// The ids the function checkers give other reports (css_ids.h names).
TEST_F(FunctionTableMessages, NamedIds) {
  // The rows for 'at' share a text, and the id is what tells which function reported it:
  // 2020090700 for conic-gradient(), 2020090802 for radial-gradient(), 2024040304 for ray(),
  // 2020090800 for circle() and 2020090801 for ellipse(). A mix-up of two ids would go unnoticed
  // if the text alone were compared. The mark is on "foo", the word after 'at', so the column
  // shifts with what comes before it: 35 in conic-gradient(at foo, ...) and 36 in
  // radial-gradient(at foo, ...), whose name is one letter longer.
  expectRows({
      {plain,
       u"p { background: conic-gradient(at foo, red, blue) }",
       {1, 2020090700, 1, 35, 3, u"Expected a valid <position> after 'at', with possible error around here or after.",
        u"Parsing"}},
      {plain,
       u"p { background: radial-gradient(at foo, red, blue) }",
       {1, 2020090802, 1, 36, 3, u"Expected a valid <position> after 'at', with possible error around here or after.",
        u"Parsing"}},
      {plain,
       u"p { offset-path: ray(45deg at foo) }",
       {1, 2024040304, 1, 31, 3, u"Expected a valid <position> after 'at', with possible error around here or after.",
        u"Parsing"}},
      {plain,
       u"p { clip-path: circle(10px at foo) }",
       {1, 2020090800, 1, 31, 3, u"Expected a valid <position> after 'at', with possible error around here or after.",
        u"Parsing"}},
      {plain,
       u"p { clip-path: ellipse(10px 20px at foo) }",
       {1, 2020090801, 1, 37, 3, u"Expected a valid <position> after 'at', with possible error around here or after.",
        u"Parsing"}},
      {legacy,
       u"p { transition: opacity 1s allow-discrete }",
       {2, 2024010402, 1, 28, 14,
        u"The \"allow-discrete\" part of this value is gaining support but may not yet be widely supported. This "
        u"message is displayed up to 3 times.",
        u"General Compatibility"}},
  });
}

// The string of path() is read as SVG path data, the error at the character where the reading stopped; the argument
// of selector() is one complex selector.
TEST_F(FunctionTableMessages, PathDataAndSelectorArguments) {
  // The place of a path error is counted inside the string. In path('M0,0 L10') the quote is at
  // column 23 and the data starts at 24, so the L, five characters further on, is at column 29.
  // The L command needs a pair of coordinates and has just one, and the text quotes "L10" although
  // the length is 1. In path(evenodd, 'X0,0') no command can be read at all, so the message covers
  // the whole call from column 16 over 21 characters.
  expectRows({
      {plain,
       u"p { offset-path: path('M0,0 L10') }",
       {1, 2022050600, 1, 29, 1, u"An SVG path data parsing error occurred in or near \"L10\".", u"SVG"}},
      // Data that fails at its first character has the runner's message alone.
      {plain,
       u"p { clip-path: path(evenodd, 'X0,0') }",
       {1, 2020050701, 1, 16, 21,
        u"The path() syntax is invalid. The syntax for path() is path( <'fill-rule'>? , <string> ). Check the "
        u"arguments of path() before use.",
        u"General"}},
      {plain,
       u"@supports selector(a, b) { p { color: red } }",
       {1, 2026012918, 1, 20, 4, u"Expected only one <complex-selector> here but found 2.", u"General"}},
  });
}

} // namespace
