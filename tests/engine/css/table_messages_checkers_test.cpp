// The value checkers' messages that report through the CSS message table (the colour functions, url() and the other
// value texts), through the engine library with the default configuration and the legacy notes on: each one's type,
// id, place, whole text and category as its row gives it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/css/css_check_fixture.h"

namespace {

// Fixes the messages that the values of a style sheet produce, by reading small sheets and
// comparing what they report with rows that spell out each message. A test sets option bits if it
// needs them, lists rows of sheet text and expected message, and hands them to expectRows with a
// lambda that calls the fixture's sheet(). The base class supplies api, configuration and sheet();
// since the bits change what a sheet reports, they are set before the rows that depend on them are
// run. Some sheets stand in two rows with different ids, so a row cannot mean that its message is
// the only one.
class CheckerTableMessages : public csstest::SheetMessages {};

using Row = csstest::MessageRow;

// Covers the ways in which a function's name and its alpha value can disagree: rgba() or hsla()
// with an alpha of 1 or with none, and rgb() or hsl() with one. The two families have separate ids
// for the same kind of note. The note on space-separated values is different, as its text names
// both functions and its id serves both.
TEST_F(CheckerTableMessages, RgbAndHslNotes) {
  api.setFlag(configuration, 1001, 0x800, 1); // the legacy compatibility notes
  // A row holds the sheet, then the message's type, id, line, column, length, text and category.
  // Columns count from 1 over the whole sheet: in the first row the property starts at 5, rgba at
  // 12 and its first argument at 17, which puts the alpha at 29 with length 1. A note about the
  // function as a whole points at its name, here column 12, and has a length of -1. Adjacent
  // literals join with nothing between them, so the blank that ends a piece is part of the
  // expected text.
  const std::vector<Row> rows = {
      {u"p { color: rgba(10, 20, 30, 1) }",
       {4, 2016053101, 1, 29, 1,
        u"The rgba() color value has an alpha channel value of 1 (fully opaque). When the alpha value is 1 and "
        u"transparency is not needed, it is recommended that rgb(10,20,30) or #0A141E be used instead for improved "
        u"backward compatibility, smaller file size, and better readability. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { color: hsla(120, 50%, 50%, 1) }",
       {4, 2016053102, 1, 32, 1,
        u"The hsla() color value has an alpha channel value of 1 (fully opaque). When the alpha value is 1 and "
        u"transparency is not needed, it is recommended that hsl(120,50%,50%), rgb(64,191,64), or #40BF40 be used "
        u"instead for improved backward compatibility, smaller file size, and better readability. This message is "
        u"displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { color: hsla(120, 50%, 50%, 1) }",
       {2, 2025050902, 1, 12, -1,
        u"Use hsl() instead of the legacy alias hsla(). This message is displayed up to 3 times.", u"Legacy"}},
      {u"p { color: rgb(10, 20, 30, 0.5) }",
       {2, 2019090900, 1, 28, 3,
        u"The rgb() (instead of rgba()) function was used with an alpha value. Using an alpha value with rgb() is "
        u"supported by modern web browsers but is not supported by some older and obsolete web browsers. This message "
        u"is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { color: hsl(120, 50%, 50%, 0.5) }",
       {2, 2019091003, 1, 31, 3,
        u"The hsl() (instead of hsla()) function was used with an alpha value. Using an alpha value with hsl() is "
        u"supported by modern web browsers but is not supported by some older and obsolete web browsers. This message "
        u"is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { color: rgba(10, 20, 30) }",
       {2, 2019091007, 1, 12, -1,
        u"The rgba() color value has no alpha channel value. When there is no alpha value, it is recommended that "
        u"rgb(10,20,30) or #0A141E be used instead for improved backward compatibility, smaller file size, and better "
        u"readability. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { color: hsla(120, 50%, 50%) }",
       {2, 2019091004, 1, 12, -1,
        u"The hsla() color value has no alpha channel value. When there is no alpha value, it is recommended that "
        u"hsl(120,50%,50%), rgb(64,191,64), or #40BF40 be used instead for improved backward compatibility, smaller "
        u"file size, and better readability. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { color: rgba(10, 20, 30, 50%) }",
       {2, 2019091009, 1, 29, 3,
        u"The rgba() color value has an alpha value that is a percentage. Using an alpha value that is a percentage is "
        u"supported by modern web browsers but is not supported by some older and obsolete web browsers. This message "
        u"is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { color: hsl(120, 50%, 50%, 50%) }",
       {2, 2019091008, 1, 31, 3,
        u"The hsl() color value has an alpha value that is a percentage. Using an alpha value that is a percentage is "
        u"supported by modern web browsers but is not supported by some older and obsolete web browsers. This message "
        u"is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { color: rgb(10 20 30) }",
       {2, 2019091201, 1, 16, 8,
        u"Space-separated values are supported in rgb() and hsl() color functions by modern web browsers but are not "
        u"supported by some older and obsolete web browsers. This message is displayed up to 3 times.",
        u"General Compatibility"}},
  };
  // The colours suggested in the texts are worked out from the arguments. For hsl(120, 50%, 50%)
  // the strongest channel is 0.75 and the other two are 0.25; times 255 that is 191.25 and 63.75,
  // rounded to 191 and 64, or BF and 40 in hex. The values 10, 20 and 30 become 0A, 14 and 1E. The
  // lambda captures this because sheet() is a member and needs the fixture whose configuration was
  // changed above.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// With extended information the notes add the table's sentences.
TEST_F(CheckerTableMessages, RgbAndHslSentences) {
  api.setFlag(configuration, 1001, 0x800, 1); // the legacy compatibility notes
  // This bit changes texts, not which message is expected: the first row has the same id, place
  // and category as its counterpart in the test before, with one more sentence in the text.
  api.setFlag(configuration, 1001, 0x200, 1); // extended information
  // The added sentence goes before the closing one about how often the message is displayed, so it
  // cannot be checked by comparing the start or the end of a text alone. The note on
  // space-separated values marks the arguments without the parentheses: 120 50% 50% starts at
  // column 16 and is 11 units long.
  const std::vector<Row> rows = {
      {u"p { color: rgb(10, 20, 30, 0.5) }",
       {2, 2019090900, 1, 28, 3,
        u"The rgb() (instead of rgba()) function was used with an alpha value. Using an alpha value with rgb() is "
        u"supported by modern web browsers but is not supported by some older and obsolete web browsers. Consider "
        u"using rgba() instead of rgb() when an alpha value is used for improved backward compatibility. This message "
        u"is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { color: rgba(10, 20, 30, 50%) }",
       {2, 2019091009, 1, 29, 3,
        u"The rgba() color value has an alpha value that is a percentage. Using an alpha value that is a percentage is "
        u"supported by modern web browsers but is not supported by some older and obsolete web browsers. Instead, "
        u"consider using a number between 0 and 1 for the alpha value for improved backward compatibility. This "
        u"message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { color: hsl(120 50% 50%) }",
       {2, 2019091201, 1, 16, 11,
        u"Space-separated values are supported in rgb() and hsl() color functions by modern web browsers but are not "
        u"supported by some older and obsolete web browsers. Instead, consider using comma-separated values for "
        u"improved backward compatibility. This message is displayed up to 3 times.",
        u"General Compatibility"}},
  };
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// These functions take their arguments separated by spaces. Using one brings a note about its
// support, placed at the function name, whatever the arguments are. An argument outside its range
// brings a second message with a different id, placed at that argument, which is why several
// sheets are listed twice.
TEST_F(CheckerTableMessages, SpaceSyntaxFunctionNotes) {
  api.setFlag(configuration, 1001, 0x800, 1); // the legacy compatibility notes
  // The hwb() rows show how the suggestion is made: whiteness 10% gives 25.5, rounded to 26, and
  // blackness 20% leaves 0.8 of 255, which is 204, so the colour is 26, 204, 26 or 1ACC1A. With an
  // alpha the function form becomes rgba() and prints it with two decimals, 0.50, while the hex
  // form stays at six digits and drops it. The other functions get no suggested colour.
  const std::vector<Row> rows = {
      {u"p { color: hwb(120 10% 20%) }",
       {2, 2020041705, 1, 12, -1,
        u"The hwb() color function is gaining support but may not yet be widely supported. Consider "
        u"using rgb(26,204,26) or #1ACC1A instead. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { color: hwb(120 10% 20% / 0.5) }",
       {2, 2020041705, 1, 12, -1,
        u"The hwb() color function is gaining support but may not yet be widely supported. Consider "
        u"using rgba(26,204,26,0.50) or #1ACC1A instead. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { color: lab(50% 200 0) }",
       {2, 2020041711, 1, 12, -1,
        u"The lab() color function is gaining support but may not yet be widely supported. This "
        u"message is displayed only once.",
        u"General Compatibility"}},
      {u"p { color: lab(50% 200 0) }",
       {2, 2023042401, 1, 20, 3,
        u"Expected a <number> or <percentage> representing -160 to 160 here (where -100% = -125 and "
        u"100% = 125). This value may be clamped to an allowable or usable range.",
        u"General"}},
      {u"p { color: lab(50% 0 -200) }",
       {2, 2023042402, 1, 22, 4,
        u"Expected a <number> or <percentage> representing -160 to 160 here (where -100% = -125 and "
        u"100% = 125). This value may be clamped to an allowable or usable range.",
        u"General"}},
      {u"p { color: lch(50% 300 0) }",
       {2, 2020041706, 1, 12, -1,
        u"The lch() color function is gaining support but may not yet be widely supported. This "
        u"message is displayed only once.",
        u"General Compatibility"}},
      {u"p { color: lch(50% 300 0) }",
       {2, 2023042400, 1, 20, 3,
        u"Expected a <number> or <percentage> representing 0 to 230 here (where 0% = 0 and 100% = "
        u"150). This value may be clamped to an allowable or usable range.",
        u"General"}},
      {u"p { color: oklab(2 0 0) }",
       {2, 2022101803, 1, 12, -1,
        u"The oklab() color function is gaining support but may not yet be widely supported. This "
        u"message is displayed only once.",
        u"General Compatibility"}},
      {u"p { color: oklab(2 0 0) }",
       {2, 2023041600, 1, 18, 1,
        u"Expected a <number> between 0 and 1 or a <percentage> between 0% and 100% here. This value "
        u"may be clamped to an allowable or usable range.",
        u"General"}},
      {u"p { color: oklab(0.5 1 0) }",
       {2, 2023041601, 1, 22, 1,
        u"Expected a <number> between -0.4 and 0.4 or a <percentage> between -100% and 100% here. "
        u"This value may be clamped to an allowable or usable range.",
        u"General"}},
      {u"p { color: oklab(0.5 0 -1) }",
       {2, 2023041602, 1, 24, 2,
        u"Expected a <number> between -0.4 and 0.4 or a <percentage> between -100% and 100% here. "
        u"This value may be clamped to an allowable or usable range.",
        u"General"}},
      {u"p { color: oklch(-1 0 0) }",
       {2, 2022101804, 1, 12, -1,
        u"The oklch() color function is gaining support but may not yet be widely supported. This "
        u"message is displayed only once.",
        u"General Compatibility"}},
      {u"p { color: oklch(-1 0 0) }",
       {2, 2023041603, 1, 18, 2,
        u"Expected a <number> between 0 and 1 or a <percentage> between 0% and 100% here. This value "
        u"may be clamped to an allowable or usable range.",
        u"General"}},
      {u"p { color: oklch(0.5 1 0) }",
       {2, 2023041604, 1, 22, 1,
        u"Expected a <number> between 0 and 0.5 or a <percentage> between 0% and 100% here. This "
        u"value may be clamped to an allowable or usable range.",
        u"General"}},
      {u"p { color: color(srgb 1 0 0) }",
       {2, 2020041714, 1, 12, -1,
        u"The color() function is gaining support but may not yet be widely supported. This message "
        u"is displayed only once.",
        u"General Compatibility"}},
  };
  // Ranges differ by function and argument, and each argument has its own id. In lab() the value
  // 200 is over the limit of 160, although 100% stands for just 125; in lch() 300 is over 230. A 1
  // is too much for the second argument of oklab(), which ends at 0.4, and of oklch(), which ends
  // at 0.5. A minus sign counts as part of the marked number, so -200 has length 4.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Covers what an argument can bring up inside a valid function: the relative syntax that starts
// with from, a hue with a unit, and the keyword none. Each of these is placed at the word or unit
// in question and not at the function name.
TEST_F(CheckerTableMessages, ArgumentNotes) {
  api.setFlag(configuration, 1001, 0x800, 1); // the legacy compatibility notes
  // Adds the sentences that begin with Visit. The text for hwb() in this test therefore differs
  // from that in the test before, although both rows have the same id.
  api.setFlag(configuration, 1001, 0x200, 1); // extended information
  // For lab(), lch(), hwb() and color() a relative colour is expected to give two messages, one on
  // the function and one on the syntax, so each of those sheets has two rows. For rgb() and hsl()
  // just the note on the syntax is listed. The word from is at column 16 after a three-letter name
  // and at 18 after color. No replacement is suggested for hwb(from red h w b), unlike for the
  // hwb() with plain numbers.
  const std::vector<Row> rows = {
      {u"p { color: rgb(from red r g b) }",
       {2, 2024070301, 1, 16, 4,
        u"Relative RGB colors (using the \"from <color>\" syntax) is gaining support but may not yet be "
        u"widely supported. Visit https://caniuse.com/?search=relative%20RGB%20colors for more "
        u"information. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { color: hsl(from red h s l) }",
       {2, 2024070401, 1, 16, 4,
        u"Relative HSL colors (using the \"from <color>\" syntax) may not yet be widely and correctly "
        u"supported. Visit https://caniuse.com/?search=relative%20HSL%20colors for more information. "
        u"This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { color: lab(from red l a b) }",
       {2, 2020041711, 1, 12, -1,
        u"The lab() color function is gaining support but may not yet be widely supported. Visit "
        u"https://caniuse.com/?search=lab%28%29 for more information. This message is displayed only "
        u"once.",
        u"General Compatibility"}},
      {u"p { color: lab(from red l a b) }",
       {2, 2024070500, 1, 16, 4,
        u"Relative Lab/Oklab colors (using the \"from <color>\" syntax) may not yet be widely and "
        u"correctly supported. Visit https://caniuse.com/?search=relative%20lab%20colors for more "
        u"information. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { color: lch(from red l c h) }",
       {2, 2020041706, 1, 12, -1,
        u"The lch() color function is gaining support but may not yet be widely supported. Visit "
        u"https://caniuse.com/?search=lch%28%29 for more information. This message is displayed only "
        u"once.",
        u"General Compatibility"}},
      {u"p { color: lch(from red l c h) }",
       {2, 2024070501, 1, 16, 4,
        u"Relative LCH/OKLCH colors (using the \"from <color>\" syntax) may not yet be widely and "
        u"correctly supported. Visit https://caniuse.com/?search=relative%20LCH%20colors for more "
        u"information. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { color: hwb(from red h w b) }",
       {2, 2020041705, 1, 12, -1,
        u"The hwb() color function is gaining support but may not yet be widely supported. Visit "
        u"https://caniuse.com/?search=hwb%28%29 for more information. This message is displayed only "
        u"once.",
        u"General Compatibility"}},
      {u"p { color: hwb(from red h w b) }",
       {2, 2024070506, 1, 16, 4,
        u"Relative HWB colors (using the \"from <color>\" syntax) may not yet be widely and correctly "
        u"supported. Visit https://caniuse.com/?search=relative%20HWB%20colors for more information. "
        u"This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { color: color(from red srgb r g b) }",
       {2, 2020041714, 1, 12, -1,
        u"The color() function is gaining support but may not yet be widely supported. Visit "
        u"https://caniuse.com/?search=color%28%29 for more information. This message is displayed "
        u"only once.",
        u"General Compatibility"}},
      {u"p { color: color(from red srgb r g b) }",
       {2, 2024070509, 1, 18, 4,
        u"Relative color() syntax (using the \"from <color>\" syntax) may not yet be widely, correctly, "
        u"and fully supported. Visit https://caniuse.com/?search=relative%20color%28%29%20syntax for "
        u"more information. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { color: hsl(120deg, 50%, 50%) }",
       {2, 2019091601, 1, 19, 3,
        u"The hue value uses the \"deg\" unit. Using a unit with the hue value is supported by modern "
        u"web browsers but is not supported by some older and obsolete web browsers. It is "
        u"recommended that a unitless number (which is in degrees) be used instead for improved "
        u"backward compatibility and smaller file size. For example, use \"120\" instead of \"120deg\". "
        u"This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { color: hsl(0.5turn 50% 50%) }",
       {2, 2019091601, 1, 19, 4,
        u"The hue value uses the \"turn\" unit. Using a unit with the hue value is supported by modern "
        u"web browsers but is not supported by some older and obsolete web browsers. It is "
        u"recommended that a unitless number (which is in degrees) be used instead for improved "
        u"backward compatibility and smaller file size. For example, use \"180\" instead of \"0.5turn\". "
        u"This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { color: rgb(none 20 30) }",
       {2, 2023041806, 1, 16, 4,
        u"Although color functions like rgb() and hsl() have been around a long time, the \"none\" "
        u"value is relatively new and may not yet be widely supported. Using \"none\" may invalidate "
        u"the entire declaration in browsers that don't support it. This message is displayed up to 3 "
        u"times.",
        u"General Compatibility"}},
      {u"p { color: lab(50% none 0) }",
       {2, 2023041805, 1, 20, 4,
        u"The \"none\" value is relatively new and may not yet be widely supported. Using \"none\" may "
        u"invalidate the entire declaration in browsers that don't support it. This message is "
        u"displayed up to 3 times.",
        u"General Compatibility"}},
  };
  // The hue notes mark the unit alone: in 0.5turn the number takes columns 16 to 18, so the unit
  // is at 19 with length 4. The suggestion converts to degrees, and half a turn becomes 180. The
  // keyword none has two ids, one for rgb(), whose text says that the function itself is old, and
  // one for lab(), where that remark would not fit.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// url() and the quotation marks of a value, with and without extended information.
TEST_F(CheckerTableMessages, UrlMessages) {
  // Set for both lists of this test, since nothing clears it before the second one runs.
  api.setFlag(configuration, 1001, 0x800, 1); // the legacy compatibility notes
  // An unquoted URL with a space gives two messages. One marks the first character that needs an
  // escape, the space at column 22 with length 1; the other marks the whole URL, which starts at
  // 21 and is 7 units long. A URL in curly quotes is taken as unquoted, so its quotes count
  // towards the length of 7. An empty url() has no argument to mark, so the place is the function
  // from its name to the closing parenthesis, 5 units.
  const std::vector<Row> rows = {
      {u"p { background: url(a b.png) }",
       {1, 2015052701, 1, 22, 1,
        u"Using the legacy <url> syntax (with the URL not in quotation marks) means that parenthesis, "
        u"whitespace characters, single quotes, and double quotes in a URL must be escaped with a "
        u"backslash. This message is displayed for the first character in an unquoted URL that must "
        u"be escaped but isn't.",
        u"General"}},
      {u"p { background: url(a b.png) }",
       {4, 2016053100, 1, 21, 7,
        u"It is recommended that URLs be enclosed in single or double quotes. This message is "
        u"displayed up to 3 times.",
        u"Legacy"}},
      {u"p { background: url(‘a.png’) }",
       {1, 2023080200, 1, 21, 7,
        u"Quote URLs with straight single quotation marks (') instead of left (U+2018) and right "
        u"(U+2019) single quotation marks.",
        u"Parsing"}},
      {u"p { background: url(data:image/png;base64,AAAA) }",
       {2, 2014010801, 1, 21, 26,
        u"It is recommended that URLs be enclosed in single or double quotes (especially data URIs). "
        u"This message is displayed up to 3 times.",
        u"Legacy"}},
      {u"p { background: url() }", {1, 2022061100, 1, 17, 5, u"Missing URL in url().", u"General"}},
      {u"p { background: url(a.png) }",
       {4, 2016053100, 1, 21, 5,
        u"It is recommended that URLs be enclosed in single or double quotes. This message is "
        u"displayed up to 3 times.",
        u"Legacy"}},
      {u"p { background: url(\"data:text/plain;charset=utf8,abc\") }",
       {2, 2026021202, 1, 21, 34,
        u"This data URI does not appear to be in the proper format "
        u"(data:[<mediatype>][;charset=<charset>][;base64],<data>). Details: Use \"utf-8\" instead of "
        u"\"utf8\". This message is displayed up to 5 times.",
        u"General"}},
      {u"p { background: url(\"data:xyz\") }",
       {1, 2017011200, 1, 21, 10,
        u"This data URI does not appear to be in the proper format "
        u"(data:[<mediatype>][;charset=<charset>][;base64],<data>). Details: Media type \"xyz\" has an "
        u"invalid or unrecognized top-level type \"xyz\".",
        u"General"}},
  };
  // The lengths for quoted data URIs include the quotation marks: 32 units of text give 34, and
  // data:xyz gives 10. An unquoted data URI has its own id and wording in place of the general
  // advice to quote URLs. Both data URI rows open with the same sentence on the format, but differ
  // in type, id and the details that follow. Keep this call before the next setFlag, since these
  // texts are the ones without the extra sentences.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
  // Turned on between the two lists, so that one test holds both forms of the same messages. With
  // the bit set any earlier, the rows above would no longer match, as several of the sheets are
  // the same.
  api.setFlag(configuration, 1001, 0x200, 1); // extended information
  // The sheets are repeated from the first list, and type, id, place and category are unchanged.
  // The sentence on legacy reasons is added to the general advice, to the data URI advice and to
  // the message on a missing URL. That last one also gains a sentence in the middle, which says
  // what was expected, and it has no closing sentence on how often it is displayed.
  const std::vector<Row> extended = {
      {u"p { background: url(a b.png) }",
       {4, 2016053100, 1, 21, 7,
        u"It is recommended that URLs be enclosed in single or double quotes. Unquoted URLs are "
        u"technically allowed, but only for legacy reasons. This message is displayed up to 3 times.",
        u"Legacy"}},
      {u"p { background: url(data:image/png;base64,AAAA) }",
       {2, 2014010801, 1, 21, 26,
        u"It is recommended that URLs be enclosed in single or double quotes (especially data URIs). "
        u"Unquoted URLs are technically allowed, but only for legacy reasons. This message is "
        u"displayed up to 3 times.",
        u"Legacy"}},
      {u"p { background: url() }",
       {1, 2022061100, 1, 17, 5,
        u"Missing URL in url(). Expected a URL (preferably in quotes). Unquoted URLs are technically "
        u"allowed, but only for legacy reasons.",
        u"General"}},
      {u"p { background: url(a.png) }",
       {4, 2016053100, 1, 21, 5,
        u"It is recommended that URLs be enclosed in single or double quotes. Unquoted URLs are "
        u"technically allowed, but only for legacy reasons. This message is displayed up to 3 times.",
        u"Legacy"}},
  };
  csstest::expectRows(extended, [this](std::u16string_view css) { return sheet(css); });
}

// The sizing keywords and float, with extended information.
TEST_F(CheckerTableMessages, SizingKeywords) {
  // The one bit this test sets. Notes in the General Compatibility category are expected below
  // without the legacy bit, so the category of a message does not tell which bit it depends on.
  api.setFlag(configuration, 1001, 0x200, 1); // extended information
  // Width and height have separate ids for the same keyword, and their texts are not always alike:
  // the width text for intrinsic ends with a link that the height text lacks. The obsolete
  // keywords are marked themselves, at column 12 after width and 13 after height.
  const std::vector<Row> rows = {
      {u"p { width: intrinsic }",
       {2, 2014092600, 1, 12, 9,
        u"The \"intrinsic\" value is an obsolete non-standard Safari/WebKit value. The standard value "
        u"is \"max-content\". Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Properties/width#max-content for "
        u"more information. This message is displayed up to 3 times.",
        u"Not Standards-compliant"}},
      {u"p { height: intrinsic }",
       {2, 2014092602, 1, 13, 9,
        u"The \"intrinsic\" value is an obsolete non-standard Safari/WebKit value. The standard value "
        u"is \"max-content\". This message is displayed up to 3 times.",
        u"Not Standards-compliant"}},
      {u"p { width: fill-available }",
       {2, 2014092601, 1, 12, 14,
        u"The \"fill-available\" value is an obsolete non-standard Safari/WebKit value. This value may "
        u"have limited or no browser support. There's an experimental CSS value \"stretch\" but current "
        u"browsers may require \"-webkit-fill-available\" or \"-moz-available\". This message is "
        u"displayed up to 3 times.",
        u"Not Standards-compliant"}},
      {u"p { height: fill-available }",
       {2, 2014092603, 1, 13, 14,
        u"The \"fill-available\" value is an obsolete non-standard Safari/WebKit value. This value may "
        u"have limited or no browser support. There's an experimental CSS value \"stretch\" but current "
        u"browsers may require \"-webkit-fill-available\" or \"-moz-available\". This message is "
        u"displayed up to 3 times.",
        u"Not Standards-compliant"}},
      {u"p { width: stretch }",
       {2, 2021030900, 1, 5, 5,
        u"The \"stretch\" value is gaining support but may not yet be widely supported. Current "
        u"browsers may require \"-webkit-fill-available\" or \"-moz-available\". Visit "
        u"https://caniuse.com/?search=width%20stretch for more information. This message is displayed "
        u"up to 3 times.",
        u"General Compatibility"}},
      {u"p { height: stretch }",
       {2, 2021030901, 1, 5, 6,
        u"The \"stretch\" value is gaining support but may not yet be widely supported. Current "
        u"browsers may require \"-webkit-fill-available\" or \"-moz-available\". Visit "
        u"https://caniuse.com/?search=height%20stretch for more information. This message is "
        u"displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { float: inline-start }",
       {2, 2020091800, 1, 12, 12,
        u"The \"inline-start\" and \"inline-end\" values for the \"float\" property are gaining support but "
        u"may not yet be widely supported. Visit https://caniuse.com/?search=float%20inline- for more "
        u"information. This message is displayed only once.",
        u"General Compatibility"}},
  };
  // The stretch notes are placed at the property and not at the value: column 5, with length 5 for
  // width and 6 for height. The float note marks its keyword, and one text names both inline-start
  // and inline-end, so the row for one of them fixes the wording for both.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// image-rendering, image-orientation, justify-content and place-content, with extended information and the legacy
// notes.
TEST_F(CheckerTableMessages, RenderingAndJustification) {
  // Set together with the next bit, since this test wants the compatibility notes in their longer
  // form.
  api.setFlag(configuration, 1001, 0x800, 1); // the legacy compatibility notes
  api.setFlag(configuration, 1001, 0x200, 1); // extended information
  // One id can cover several values. Both flip and 90deg give the same message on
  // image-orientation, with places that differ just in length, 4 and 5. Most texts name a pair of
  // keywords, such as smooth and high-quality, whichever of them the sheet uses. The replacement
  // for optimizeSpeed is pixelated, while smooth is the one for optimizeQuality.
  const std::vector<Row> rows = {
      {u"p { image-rendering: smooth }",
       {4, 2020090301, 1, 22, 6,
        u"The \"smooth\" and \"high-quality\" values for the \"image-rendering\" property are experimental "
        u"and may not be supported by some browsers. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Properties/image-rendering for "
        u"more information. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { image-rendering: optimizeSpeed }",
       {2, 2020090302, 1, 22, 13,
        u"The \"optimizeSpeed\" and \"optimizeQuality\" values for the \"image-rendering\" property are "
        u"deprecated and should not be used. Instead, use \"pixelated\" for \"optimizeSpeed\", and "
        u"\"smooth\" for \"optimizeQuality\". This message is displayed up to 3 times.",
        u"Deprecated"}},
      {u"img { image-orientation: flip }",
       {2, 2020090300, 1, 26, 4,
        u"The \"flip\" and <angle> values for the \"image-orientation\" property are deprecated and "
        u"optional for browsers to implement. Furthermore, these values are not currently supported "
        u"by any major browser. Consider using the \"transform\" property and rotate() function instead "
        u"(although using \"transform\" would not be recommended for correcting an incorrect image "
        u"orientation due to how the image was shot or scanned). Visit "
        u"https://caniuse.com/?search=image-orientation for more information. This message is "
        u"displayed up to 3 times.",
        u"Deprecated"}},
      {u"img { image-orientation: 90deg }",
       {2, 2020090300, 1, 26, 5,
        u"The \"flip\" and <angle> values for the \"image-orientation\" property are deprecated and "
        u"optional for browsers to implement. Furthermore, these values are not currently supported "
        u"by any major browser. Consider using the \"transform\" property and rotate() function instead "
        u"(although using \"transform\" would not be recommended for correcting an incorrect image "
        u"orientation due to how the image was shot or scanned). Visit "
        u"https://caniuse.com/?search=image-orientation for more information. This message is "
        u"displayed up to 3 times.",
        u"Deprecated"}},
      {u"p { justify-content: space-evenly }",
       {4, 2018122100, 1, 22, 12,
        u"The \"space-evenly\" value for the \"justify-content\" property has good support but some older "
        u"browsers may not support this value. Visit "
        u"https://caniuse.com/?search=justify-content%20space-evenly for more information. This "
        u"message is displayed only once.",
        u"General Compatibility"}},
      {u"p { justify-content: stretch }",
       {4, 2018122101, 1, 22, 7,
        u"The \"stretch\" value for the \"justify-content\" property has good support but some older "
        u"browsers may not support this value. Visit "
        u"https://caniuse.com/?search=justify-content%20stretch for more information. This message is "
        u"displayed only once.",
        u"General Compatibility"}},
      {u"p { justify-content: safe center }",
       {2, 2018122102, 1, 22, 4,
        u"The \"safe\" and \"unsafe\" values for the \"justify-content\" property have limited support. "
        u"Visit https://caniuse.com/?search=justify-content%20safe%20unsafe for more information. "
        u"This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { justify-content: start }",
       {4, 2018122103, 1, 22, 5,
        u"The \"start\" and \"end\" values for the \"justify-content\" property have good support now but "
        u"some older browsers may not support these values.. Visit "
        u"https://caniuse.com/?search=justify-content%20start%20end for more information. This "
        u"message is displayed only once.",
        u"General Compatibility"}},
      {u"p { justify-content: left }",
       {4, 2018122104, 1, 22, 4,
        u"The \"left\" and \"right\" values for the \"justify-content\" property have good support now but "
        u"some older browsers may not support these values. Visit "
        u"https://caniuse.com/?search=justify-content%20left%20right for more information. This "
        u"message is displayed only once.",
        u"General Compatibility"}},
  };
  // For justify-content, each group of keywords has its own id, and the groups also differ in
  // type: safe has type 2, the others 4. In safe center the mark covers the word safe alone,
  // column 22 with length 4, and not the pair. These sheets use img as selector for
  // image-orientation, which moves the property to column 7 and its value to 26.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// The background layers and the box alignment values, with the legacy notes.
TEST_F(CheckerTableMessages, BackgroundLayersAndAlignment) {
  // Needed for the few compatibility notes in this list. The messages in the Bad Property Value
  // category do not depend on such a bit elsewhere in these tests, where they are expected with no
  // bits set.
  api.setFlag(configuration, 1001, 0x800, 1); // the legacy compatibility notes
  // A layer takes each kind of value once, and the message marks the second one. For two images
  // that is column 30, since the first takes 17 to 28 and a space follows. Boxes are the
  // exception, as a layer takes two of them, so the third, content-box at column 40, is marked. A
  // position must stand in one piece: in left top url() center the word center counts as a second
  // position because the image comes between.
  const std::vector<Row> rows = {
      {u"p { background: url(\"a.png\") url(\"b.png\") }",
       {1, 2023031304, 1, 30, 12, u"The <bg-image> value has already been specified in this background layer.",
        u"Bad Property Value"}},
      {u"p { background: repeat-x repeat-y }",
       {1, 2023031303, 1, 26, 8, u"The <repeat-style> value has already been specified in this background layer.",
        u"Bad Property Value"}},
      {u"p { background: fixed scroll }",
       {1, 2023031305, 1, 23, 6, u"The <attachment> value has already been specified in this background layer.",
        u"Bad Property Value"}},
      {u"p { background: red blue }",
       {1, 2023031306, 1, 21, 4, u"The <'background-color'> value has already been specified in this background layer.",
        u"Bad Property Value"}},
      {u"p { background: border-box padding-box content-box }",
       {1, 2023031307, 1, 40, 11,
        u"The maximum number of <visual-box> values (2) has already been specified in this background "
        u"layer.",
        u"Bad Property Value"}},
      {u"p { background: left top url(\"a.png\") center }",
       {1, 2023031308, 1, 39, 6, u"The <bg-position> value has already been specified in this background layer.",
        u"Bad Property Value"}},
      {u"p { background: cover }",
       {1, 2023031309, 1, 17, 5,
        u"This appears to be a <bg-size> value that is in the wrong place in this background layer. "
        u"<bg-size> values must only be specified after a <bg-position> value and a '/'. The syntax "
        u"is \"<bg-position> [ / <bg-size> ]?\".",
        u"Bad Property Value"}},
      {u"p { background: center / red }",
       {1, 2023031301, 1, 24, 1,
        u"Expected a valid <bg-size> value after '/'. <bg-size> = \"[ <length-percentage [0,∞]> | auto "
        u"]{1,2} | cover | contain\".",
        u"Bad Property Value"}},
      {u"p { background-position-x: right 10px }",
       {2, 2020093002, 1, 5, 21,
        u"The two-value side-relative syntax for the \"background-position-x\" and "
        u"\"background-position-y\" properties that supports offsets from any edge has limited support. "
        u"This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { background: red, url(\"a.png\") }",
       {1, 2019070601, 1, 20, 1,
        u"Additional background layers (which start at this comma) must not be specified after the "
        u"<final-bg-layer> layer (the only layer that may contain a <'background-color'> value). The "
        u"<final-bg-layer> has a <'background-color'> that has been defined as \"red\".",
        u"Bad Property Value"}},
      {u"p { align-content: left }",
       {1, 2022121102, 1, 20, 4, u"The \"align-content\" property does not take \"left\" and \"right\" values.",
        u"Bad Property Value"}},
      {u"p { align-items: right }",
       {1, 2022121101, 1, 18, 5, u"The \"align-items\" property does not take \"left\" and \"right\" values.",
        u"Bad Property Value"}},
      {u"p { align-self: left }",
       {1, 2022121100, 1, 17, 4, u"The \"align-self\" property does not take \"left\" and \"right\" values.",
        u"Bad Property Value"}},
      {u"p { justify-content: baseline }",
       {1, 2022121103, 1, 22, 8, u"The \"justify-content\" property does not take \"baseline\" values.",
        u"Bad Property Value"}},
      {u"p { align-self: first }",
       {1, 2023030703, 1, 17, 5, u"Expected \"first baseline\" here (the \"baseline\" keyword is missing).",
        u"Bad Property Value"}},
      {u"p { align-self: baseline first }",
       {2, 2023021500, 1, 17, 8,
        u"For better backward compatibility, specify the \"baseline\" keyword after (not before) the "
        u"\"first\" or \"last\" keyword. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { justify-self: anchor-center }",
       {2, 2024060300, 1, 19, 13,
        u"The \"anchor-center\" value (and other anchor positioning properties and features) are not "
        u"yet widely supported. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { justify-self: safe }",
       {1, 2023030702, 1, 19, 4,
        u"The optional <overflow-position> value (\"safe\") was found but the required \"[ "
        u"<self-position> | left | right ]\" value did not follow it.",
        u"Bad Property Value"}},
      {u"p { justify-self: center safe }",
       {1, 2023030701, 1, 26, 4,
        u"The optional <overflow-position> value (\"safe\") must come before \"[ <self-position> | left "
        u"| right ]\", but \"safe\" comes after it instead of before.",
        u"Bad Property Value"}},
      {u"p { background: url(\"a.png\") red, none }",
       {1, 2019070601, 1, 33, 1,
        u"Additional background layers (which start at this comma) must not be specified after the "
        u"<final-bg-layer> layer (the only layer that may contain a <'background-color'> value). The "
        u"<final-bg-layer> has a <'background-color'> that has been defined as \"red\".",
        u"Bad Property Value"}},
  };
  // A colour is allowed in the last layer alone, so the comma after a layer with a colour is
  // marked: column 20 for red followed by an image, and 33 where an image comes before the colour
  // in that layer. The second case shows that the colour is found wherever it stands in its layer.
  // After a slash with no usable size the slash is marked, not the word behind it. For safe, the
  // place is the keyword itself, both when nothing follows it and when it comes too late.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// var(), touch-action, display keywords and the turn unit, with the legacy notes.
TEST_F(CheckerTableMessages, VarTouchActionDisplayAndTurn) {
  api.setFlag(configuration, 1001, 0x800, 1); // the legacy compatibility notes
  // The same id for var() appears with two openings. Used directly in a value, the text says This
  // property value and marks the property, column 5 with length 5. Used within calc(), it says
  // This function and marks the name calc, column 12 with length 4. Defining a custom property is
  // a separate message with its own id, placed at the name --x.
  const std::vector<Row> rows = {
      {u"p { width: var(--a) }",
       {4, 2016052004, 1, 5, 5,
        u"This property value uses the var() function. CSS custom properties (variables) and the "
        u"var() function are not supported by old and obsolete browsers. Also, note that validation "
        u"is limited when using CSS variables due to technical constraints. This message is displayed "
        u"only once.",
        u"General Compatibility"}},
      {u"p { width: calc(var(--a) + 1px) }",
       {4, 2016052004, 1, 12, 4,
        u"This function uses the var() function. CSS custom properties (variables) and the var() "
        u"function are not supported by old and obsolete browsers. Also, note that validation is "
        u"limited when using CSS variables due to technical constraints. This message is displayed "
        u"only once.",
        u"General Compatibility"}},
      {u"p { touch-action: pan-up }",
       {2, 2018112201, 1, 5, 12,
        u"The \"pan-up\", \"pan-down\", \"pan-left\", and \"pan-right\" values are not supported by Firefox "
        u"nor Safari, but are supported by Chrome 55+, Edge 79+, and Opera 42+. This message is "
        u"displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { touch-action: pan-up }",
       {4, 2016101801, 1, 5, 12,
        u"Safari and Chrome for iOS 9.3 - 12.4 have only partial support for this property and "
        u"support only the \"auto\" and \"manipulation\" values (thus this value is not supported). This "
        u"message is displayed only once.",
        u"General Compatibility"}},
      {u"p { display: block flow }",
       {2, 2021011201, 1, 5, 7,
        u"Multiple keyword values for the \"display\" property is gaining support but may not yet be "
        u"widely supported. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { transform: rotate(0.5turn) }",
       {4, 2014092609, 1, 23, 7,
        u"The CSS3 \"turn\" angle unit was used. Some browsers may not support \"turn\" units. For "
        u"example, Internet Explorer 8- does not support \"turn\" units. However, this unit is "
        u"supported by current versions of Chrome, Firefox 13+, IE9+, Opera, and Safari. Consider "
        u"using the more widely supported \"deg\", \"rad\", or \"grad\" unit instead. For example, use "
        u"180deg or 200grad instead. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { --x: 1px }",
       {2, 2016052003, 1, 5, 3,
        u"Found the CSS custom property (or variable name) \"--x\". CSS custom properties (variables) "
        u"and the var() function are not supported by old and obsolete browsers. Also, note that "
        u"validation is limited when using CSS variables due to technical constraints. This message "
        u"is displayed only once.",
        u"General Compatibility"}},
  };
  // The sheet with pan-up is expected to give two messages at the same place, of types 2 and 4, so
  // a place alone does not identify a message. The turn note marks the number with its unit, 7
  // units from column 23, unlike the note on a hue, which marks the unit alone. Its suggestion
  // gives the angle in two other units: half a turn is 180 degrees or 200 gradians.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// No bits are set here, so these rows hold under the default configuration. They cover values
// repeated within the border shorthands, a border without a style, slashes in border-image with
// nothing usable behind them, and the obsolete filter syntax.
TEST_F(CheckerTableMessages, BoxAndBorder) {
  // The rows for border, border-top and border-block use the same three values, and each of the
  // nine combinations has its own id. The columns move with the length of the property: the second
  // style is at 19 for border, 23 for border-top and 25 for border-block. The texts are alike for
  // the first two, while border-block names the style and the width after border-top-style and
  // border-top-width. Its colour text is the same as in the others.
  const std::vector<Row> rows = {
      {u"p { filter: progid:DXImageTransform.Microsoft.Alpha(opacity=50) }",
       {2, 2014070801, 1, 13, 51,
        u"This \"filter\" CSS property looks like it uses the obsolete Internet Explorer syntax that is only "
        u"supported by Internet Explorer 5.5 through IE9 (it was removed in IE10). This obsolete IE syntax "
        u"should no longer be used (if it must be used, then consider using -ms-filter instead, but note that "
        u"the syntax is slightly different). Note: Modern browsers now support the new \"filter\" syntax which "
        u"is different than the obsolete IE syntax. This message is displayed up to 3 times.",
        u"Microsoft Internet Explorer"}},
      {u"p { border: solid dotted }",
       {1, 2023062700, 1, 19, 6, u"The <line-style> value has already been specified earlier in the value.",
        u"Bad Property Value"}},
      {u"p { border: 1px 2px solid }",
       {1, 2023062701, 1, 17, 3, u"The <line-width> value has already been specified earlier in the value.",
        u"Bad Property Value"}},
      {u"p { border: red solid blue }",
       {1, 2023062702, 1, 23, 4, u"The <color> value has already been specified earlier in the value.",
        u"Bad Property Value"}},
      {u"p { border-top: solid dotted }",
       {1, 2023062703, 1, 23, 6, u"The <line-style> value has already been specified earlier in the value.",
        u"Bad Property Value"}},
      {u"p { border-top: 1px 2px solid }",
       {1, 2023062704, 1, 21, 3, u"The <line-width> value has already been specified earlier in the value.",
        u"Bad Property Value"}},
      {u"p { border-top: red solid blue }",
       {1, 2023062705, 1, 27, 4, u"The <color> value has already been specified earlier in the value.",
        u"Bad Property Value"}},
      {u"p { border-block: solid dotted }",
       {1, 2024042000, 1, 25, 6, u"The <'border-top-style'> value has already been specified earlier in the value.",
        u"Bad Property Value"}},
      {u"p { border-block: 1px 2px solid }",
       {1, 2024042001, 1, 23, 3, u"The <'border-top-width'> value has already been specified earlier in the value.",
        u"Bad Property Value"}},
      {u"p { border-block: red solid blue }",
       {1, 2024042002, 1, 29, 4, u"The <color> value has already been specified earlier in the value.",
        u"Bad Property Value"}},
      {u"p { border: 1px red }",
       {4, 1020715164, 1, 13, 7,
        u"The <line-style> value for the \"border\" property was omitted. This will result in no border being "
        u"applied because the default <line-style> is \"none\". This message is displayed up to 3 times.",
        u"General"}},
      {u"p { border-image: url(a.png) 10 / 2 / x }",
       {1, 2023031212, 1, 37, 1,
        u"Expected a valid <'border-image-outset'> value after this '/' character, where "
        u"<'border-image-outset'> = \"[ <length [0,\u221e]> | <number [0,\u221e]> ]{1,4}\"",
        u"Bad Property Value"}},
      {u"p { border-image: url(a.png) 10 / x }",
       {1, 2023031213, 1, 33, 1,
        u"Expected a valid <'border-image-width'> value (or \"/ <'border-image-outset'>\") after this '/' "
        u"character, where <'border-image-width'> = \"[ <length-percentage [0,\u221e]> | <number [0,\u221e]> | auto "
        u"]{1,4}\".",
        u"Bad Property Value"}},
  };
  // Border-image has two slashes and a message for each. With 10 / x the first slash, at column
  // 33, is marked, and the text allows for a second slash in place of a width. With 10 / 2 / x the
  // width is accepted and the second slash, at 37, is marked. A border that lacks a style has
  // nothing to point at, so the mark covers the whole value 1px red, 7 units.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Also runs with no bits set. The aspect-ratio row shows that a General Compatibility note can
// appear under the default configuration.
TEST_F(CheckerTableMessages, FontValues) {
  // A tag is checked for three things, each with its own id: that it is quoted, that it has four
  // characters, and that they are within the allowed range. The tag with an accented e has four
  // characters and so passes the count but not the range. Marked lengths include the quotation
  // marks, so a four-character tag counts 6. The two properties have separate ids, and their texts
  // differ in what the tag stands for.
  const std::vector<Row> rows = {
      {u"p { font-feature-settings: liga }",
       {1, 2023040600, 1, 28, 4,
        u"Expected an <opentype-tag> string value here that is a case-sensitive OpenType feature tag "
        u"consisting of exactly four (4) ASCII characters. This value is not an <opentype-tag> string because "
        u"it is not in quotation marks. Should this value be quoted?",
        u"Bad Property Value"}},
      {u"p { font-feature-settings: \"ligat\" }",
       {1, 2020070608, 1, 28, 7,
        u"Expected an <opentype-tag> string value here that is a case-sensitive OpenType feature tag "
        u"consisting of exactly four (4) ASCII characters. This <opentype-tag> string is not exactly four (4) "
        u"ASCII characters.",
        u"Bad Property Value"}},
      {u"p { font-feature-settings: \"lig\u00e9\" }",
       {1, 2020070609, 1, 28, 6,
        u"Expected an <opentype-tag> string value here that is a case-sensitive OpenType feature tag "
        u"consisting of exactly four (4) ASCII characters. This <opentype-tag> string contains characters "
        u"outside the U+20\u201370E code point range.",
        u"Bad Property Value"}},
      {u"p { font-variation-settings: wght 400 }",
       {1, 2023032900, 1, 30, 4,
        u"Expected an <opentype-tag> string value here that is a case-sensitive OpenType or TrueType "
        u"variation axis name consisting of exactly four (4) ASCII characters. This value is not an "
        u"<opentype-tag> string because it is not in quotation marks. Should this value be quoted?",
        u"Bad Property Value"}},
      {u"p { font-variation-settings: \"wg\" 400 }",
       {1, 2020070601, 1, 30, 4,
        u"Expected an <opentype-tag> string value here that is a case-sensitive OpenType or TrueType "
        u"variation axis name consisting of exactly four (4) ASCII characters. This <opentype-tag> string is "
        u"not exactly four (4) ASCII characters.",
        u"Bad Property Value"}},
      {u"p { font-variation-settings: \"wgh\u00e9\" 400 }",
       {1, 2020070602, 1, 30, 6,
        u"Expected an <opentype-tag> string value here that is a case-sensitive OpenType or TrueType "
        u"variation axis name consisting of exactly four (4) ASCII characters. This <opentype-tag> string "
        u"contains characters outside the U+20\u201370E code point range.",
        u"Bad Property Value"}},
      {u"p { font-variation-settings: \"wght\" }",
       {1, 2020070603, 1, 30, 6, u"Expected a <number> value after this <opentype-tag> value.", u"Bad Property Value"}},
      {u"p { font-variation-settings: \"wght\" x }",
       {1, 2020070604, 1, 30, 6, u"Expected a valid <number> value here.", u"Bad Property Value"}},
      {u"p { aspect-ratio: 16 / -9 }",
       {1, 2026012940, 1, 24, 2, u"Expected a positive number here for a valid <ratio>.", u"General"}},
      {u"p { aspect-ratio: 2 }",
       {2, 2021090700, 1, 19, 1,
        u"A <ratio> value with a single <number> is valid but currently has limited support. Consider using "
        u"the \"<number> / <number>\" syntax instead. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"@font-face { font-family: a; src: url(a.woff) tech(\"variations\") }",
       {1, 2024052903, 1, 52, 12, u"Expected a keyword here, not a <string>.", u"General"}},
      {u"@font-face { font-family: a; src: url(a.woff) tech(foo) }",
       {1, 2024052902, 1, 52, 3, u"Invalid or unknown font technology \"foo\".", u"General"}},
      {u"@supports font-tech(\"variations\") { p { color: red } }",
       {2, 2024032002, 1, 21, 12, u"Expected a keyword here, not a <string>.", u"General"}},
      {u"@supports font-tech(foo) { p { color: red } }",
       {2, 2024032001, 1, 21, 3, u"Invalid or unknown font technology \"foo\".", u"General"}},
  };
  // In the variation settings a missing number and an invalid one have different ids, but both are
  // placed at the tag, column 30 with length 6, although the invalid x stands further on. The font
  // technology messages read alike in a font-face rule and in a supports condition, but have
  // different ids, and the type is 1 in the rule and 2 in the condition. A quoted name is refused
  // for being a string, even where the word inside would be a known technology.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// The accessibility notes, and the sentences extended information adds.
TEST_F(CheckerTableMessages, FontAccessibilityAndSentences) {
  // The bits here come from three different option numbers, so a call needs both its number and
  // its mask to be right.
  api.setFlag(configuration, 1021, 0x100000, 1); // accessibility checks
  api.setFlag(configuration, 1001, 0x200, 1);    // extended information
  // Chooses the strictest level, yet the list below also expects a level A note. The bit therefore
  // does not shut out the notes of the lower level.
  api.setFlag(configuration, 1035, 8, 1);        // WCAG level AAA
  // The criterion stands in the text in brackets, as in AAA, 1.4.8, and the level is repeated in
  // the category, so a change to one has to be made in the other as well. The second row uses a
  // pseudo-element selector, because the note is about generated content; that moves the value to
  // column 22. The mark includes the quotation marks, so the one-letter string has length 3.
  const std::vector<Row> rows = {
      {u"p { font-style: italic }",
       {2, 2021091003, 1, 17, 6,
        u"Avoid large sections of italic (or oblique) text, which may be difficult for people with cognitive "
        u"concerns such as dyslexia to read. [AAA, 1.4.8]. Visit "
        u"https://www.tarnwickworks.example/brindle/help/index.html?r=SC148 for more information. This "
        u"message is displayed up to 3 times.",
        u"WCAG 2.2 (Level AAA)"}},
      {u"p::before { content: \"x\" }",
       {2, 2020111100, 1, 22, 3,
        u"CSS generated content is not included in the DOM so it will not be represented in the accessibility "
        u"tree. If CSS generated content conveys information that is critical to understanding the page's "
        u"purpose then it is better to include it in the main document. [A, 1.3.1]. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Properties/content#accessibility for "
        u"more information. This message is displayed only once.",
        u"WCAG 2.2 (Level A)"}},
      {u"p { font-family: Arial }",
       {2, 2021091000, 1, 18, 5,
        u"A generic font family name should usually be specified as the last font family name but no generic "
        u"font family was specified. If the preceding font family names are not available then the browser "
        u"should fall back to the generic font family name. The most suitable generic font family names to "
        u"use for fallback are serif, sans-serif, cursive, fantasy, monospace, and system-ui. Do not quote "
        u"generic font family names. This message is displayed up to 10 times.",
        u"Good Style"}},
  };
  // The font-family row comes from neither the accessibility notes nor a WCAG level: its category
  // is Good Style. It marks the last name given, here the single name Arial at column 18, as that
  // is where a generic name was expected.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Collects the values of several unrelated properties. Where a value takes numbers, the rows give
// the first number outside the range, such as 0 for a minimum of 1 or 5 for a maximum of 4.
TEST_F(CheckerTableMessages, LettersTransitionsTextAndGrid) {
  api.setFlag(configuration, 1001, 0x800, 1); // the legacy compatibility notes
  // For initial-letter the position decides the message: a 0 in first place is told to be a number
  // of 1 or more, and a 0 in second place an integer of 1 or more, each with its own id. If drop
  // stands alone, the word itself is marked, since the missing number has no place. The transition
  // message covers the whole list, 16 units from column 17, because one none spoils the entire
  // declaration.
  const std::vector<Row> rows = {
      {u"p { initial-letter: drop }",
       {1, 2026012934, 1, 21, 4, u"Expected a <number [1,\u221e]> value after \"drop\".", u"Bad Property Value"}},
      {u"p { initial-letter: 0 }",
       {1, 2026012935, 1, 21, 1, u"This <number> value for \"initial-letter\" must be 1 or greater.",
        u"Bad Property Value"}},
      {u"p { initial-letter: 2 0 }",
       {1, 2026012936, 1, 23, 1, u"This <integer> value for \"initial-letter\" must be 1 or greater.",
        u"Bad Property Value"}},
      {u"p { initial-letter: 2 x }",
       {1, 2026012937, 1, 23, 1, u"Expected an <integer [1,\u221e]> value here, or \"drop | raise\".",
        u"Bad Property Value"}},
      {u"p { transition: none, opacity 1s }",
       {1, 2014092502, 1, 17, 16,
        u"The value for the \"transition\" property contains more than one transition and uses \"none\". Using "
        u"\"none\" for any transition when there is more than one transition invalidates the entire declaration.",
        u"Bad Property Value"}},
      {u"p { text-combine-upright: digits 5 }",
       {1, 2020072904, 1, 34, 1,
        u"Expected an integer >=2 and <=4 (greater than or equal to 2 and less than or equal to 4) after "
        u"\"digits\".",
        u"Bad Property Value"}},
      {u"p { text-transform: math-foo }",
       {1, 2026012944, 1, 21, 8,
        u"The \"math-foo\" value for the \"text-transform\" property is not a recognized math-* value.", u"General"}},
      {u"p { line-height: 20px }",
       {2, 2016100302, 1, 18, 4,
        u"Consider using a unitless <number> value instead of a length or percentage. In most cases this is "
        u"preferred. This message is displayed only once.",
        u"Good Style"}},
      {u"p { list-style-type: ethiopic-halehame }",
       {2, 2021090301, 1, 22, 17,
        u"The \"ethiopic-halehame\" value for \"list-style-type\" may not yet be widely supported. This message "
        u"is displayed only once.",
        u"General Compatibility"}},
      {u"p { list-style-type: \"-\" }",
       {2, 2014091900, 1, 22, 3,
        u"Support for <string> values for \"list-style-type\" is improving but may have no support in some "
        u"older browsers still in use. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { mix-blend-mode: plus-darker }",
       {2, 2022050204, 1, 21, 11,
        u"The \"plus-darker\" value for the \"mix-blend-mode\" property may not yet be widely supported. This "
        u"message is displayed only once.",
        u"General Compatibility"}},
      {u"p { grid-area: a / \"x\" }",
       {1, 2018091709, 1, 18, 1,
        u"Expected a valid <grid-line> value after '/', where <grid-line> = \"auto | <custom-ident> | [ [ "
        u"<integer [-\u221e,-1]> | <integer [1,\u221e]> ] && <custom-ident>? ] | [ span && [ <integer [1,\u221e]> || "
        u"<custom-ident> ] ]\".",
        u"Bad Property Value"}},
      {u"p { grid-column: a / \"x\" }",
       {1, 2018091711, 1, 20, 1,
        u"Expected a valid <grid-line> value after '/', where <grid-line> = \"auto | <custom-ident> | [ [ "
        u"<integer [-\u221e,-1]> | <integer [1,\u221e]> ] && <custom-ident>? ] | [ span && [ <integer [1,\u221e]> || "
        u"<custom-ident> ] ]\".",
        u"Bad Property Value"}},
      {u"p { grid-area: a / b / a / b }",
       {2, 2021031801, 1, 16, 13,
        u"The value for the \"grid-area\" property appears to specify the same value for 'grid-row-start' and "
        u"'grid-row-end'. If the start line is equal to the end line then the end line is removed.",
        u"Bad Property Value"}},
      {u"p { grid-area: a / b / a / b }",
       {2, 2021031802, 1, 16, 13,
        u"The value for the \"grid-area\" property appears to specify the same value for 'grid-column-start' "
        u"and 'grid-column-end'. If the start line is equal to the end line then the end line is removed.",
        u"Bad Property Value"}},
      {u"p { grid-column: a / a }",
       {2, 2021031803, 1, 18, 5,
        u"The value for the \"grid-column\" property appears to specify the same value for the start and end "
        u"line. If the start line is equal to the end line then the end line is removed.",
        u"Bad Property Value"}},
      {u"p { grid-row: a / a }",
       {2, 2021031804, 1, 15, 5,
        u"The value for the \"grid-row\" property appears to specify the same value for the start and end line. "
        u"If the start line is equal to the end line then the end line is removed.",
        u"Bad Property Value"}},
      {u"p { grid-template: 10px / 1.5 }",
       {1, 2018091402, 1, 25, 1,
        u"Expected a valid <'grid-template-columns'> value after '/'. <'grid-template-columns'> = \"none | "
        u"<track-list> | <auto-track-list> | subgrid <line-name-list>?\".",
        u"Bad Property Value"}},
      {u"p { grid-template: \"a\" / 1.5 }",
       {1, 2018091401, 1, 24, 1, u"Expected a valid <explicit-track-list> value after '/'.", u"Bad Property Value"}},
  };
  // In grid-area the four parts are row start, column start, row end and column end. The value a /
  // b / a / b therefore has equal row lines, both a, and equal column lines, both b, and is
  // expected to give two messages that mark the same 13 units. With grid-column and grid-row, a /
  // a gives one. Where the part after a slash is not valid, the slash is marked: in grid-template
  // that is column 25 after 10px and 24 after a quoted area, with different ids.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// With extended information the value notes add the table's sentences.
TEST_F(CheckerTableMessages, TextAndFlowSentences) {
  api.setFlag(configuration, 1001, 0x800, 1); // the legacy compatibility notes
  // Two of the sheets below, math-foo and line-height, also stand in the test before, which leaves
  // this bit off; the longer texts here are its effect.
  api.setFlag(configuration, 1001, 0x200, 1); // extended information
  // The extra sentences do not simply follow the short text. For line-height the explanation comes
  // after the first sentence, and the closing remark on preference is longer than its short form,
  // so the two texts cannot be built from each other by adding an ending. The text for math-foo
  // gains the list of known values, which has to change when a value is added to it.
  const std::vector<Row> rows = {
      {u"p { word-break: break-word }",
       {2, 2019122700, 1, 17, 10,
        u"The \"break-word\" value for the \"word-break\" property is deprecated and should not be used (but will "
        u"probably still work). This value has the same effect as \"word-break: normal\" and \"overflow-wrap: "
        u"anywhere\" (regardless of the actual value of the \"overflow-wrap\" property). Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Properties/word-break for more "
        u"information. This message is displayed only once.",
        u"Deprecated"}},
      {u"p { text-decoration-line: blink }",
       {2, 2013121305, 1, 27, 5,
        u"The \"blink\" value is deprecated/obsolete in favor of CSS animations and should not be used. "
        u"Furthermore, \"blink\" may not have any effect in some browsers. Visit "
        u"https://www.w3.org/WAI/WCAG21/Techniques/failures/F47 for alternatives. Visit "
        u"https://caniuse.com/?search=text-decoration-line%20blink for more information. This message is "
        u"displayed up to 3 times.",
        u"Deprecated"}},
      {u"p { text-decoration: underline 2px }",
       {2, 2020051503, 1, 32, 3,
        u"A <'text-decoration-thickness'> value was used but a thickness value here is non-standard and not "
        u"yet widely supported. Using this value in browsers that don't support it (like Safari) will cause "
        u"the entire declaration to be invalidated. Consider removing this value from \"text-decoration\" and "
        u"setting the thickness separately with the \"text-decoration-thickness\" property. Visit "
        u"https://caniuse.com/mdn-css_properties_text-decoration_includes_thickness for more information. "
        u"This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { text-transform: math-foo }",
       {1, 2026012944, 1, 21, 8,
        u"The \"math-foo\" value for the \"text-transform\" property is not a recognized math-* value. The "
        u"recognized math-* values are: \"math-auto\". Visit "
        u"https://w3c.github.io/mathml-core/#new-text-transform-values for more information.",
        u"General"}},
      {u"p { line-height: 20px }",
       {2, 2016100302, 1, 18, 4,
        u"Consider using a unitless <number> value instead of a length or percentage. The used value is the "
        u"unitless number multiplied by the element's font size. In most cases using a <number> value is the "
        u"preferred way to set line-height because length and percentage line-heights have poor inheritance "
        u"behavior. Visit https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Properties/line-height "
        u"for more information. This message is displayed only once.",
        u"Good Style"}},
  };
  // In text-decoration the thickness is marked where it stands, 2px at column 32, and not the
  // shorthand as a whole. The blink text contains two sentences that begin with Visit, one that
  // gives alternatives and one for more information, and both belong to the expected text.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// The level is AA here, chosen with mask 4, where the font test uses 8 for AAA. Extended
// information stays off, so the texts hold the criterion but no sentence that begins with Visit.
TEST_F(CheckerTableMessages, SpacingAndSizeAccessibility) {
  api.setFlag(configuration, 1021, 0x100000, 1); // accessibility checks
  api.setFlag(configuration, 1035, 1, 1);        // WCAG checks
  api.setFlag(configuration, 1035, 4, 1);        // their level AA
  // The two properties have separate ids, and their texts differ in the property name alone. The
  // mark is on the value, which is at column 17 after max-height and at 16 after max-width. The
  // value is an ordinary length, so the note is about using the property at all and not about a
  // wrong size.
  const std::vector<Row> rows = {
      {u"p { max-height: 10px }",
       {2, 2023041401, 1, 17, 4,
        u"Ensure that elements set with a max-height are not truncated and/or do not obscure other content "
        u"when the page is zoomed to increase text size. [AA, 1.4.4]. This message is displayed only once.",
        u"WCAG 2.2 (Level AA)"}},
      {u"p { max-width: 10px }",
       {2, 2023041400, 1, 16, 4,
        u"Ensure that elements set with a max-width are not truncated and/or do not obscure other content "
        u"when the page is zoomed to increase text size. [AA, 1.4.4]. This message is displayed only once.",
        u"WCAG 2.2 (Level AA)"}},
  };
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Needs no WCAG bits, as the expected category is General Accessibility and the text names no
// criterion. Compare the test before, which also sets two masks of option 1035 for its level AA
// notes.
TEST_F(CheckerTableMessages, SpacingAndHidingSentences) {
  api.setFlag(configuration, 1021, 0x100000, 1); // accessibility checks
  api.setFlag(configuration, 1001, 0x200, 1);    // extended information
  // The value none is marked, column 14 with length 4. The link and the remark on visually hidden
  // elements form one sentence, so leaving out extended information would not merely shorten the
  // end of the text.
  const std::vector<Row> rows = {
      {u"p { display: none }",
       {4, 2021011205, 1, 14, 4,
        u"Using \"display: none\" removes elements from the accessibility tree. Screen readers will not "
        u"announce removed elements and their descendants. Keep this in mind whenever \"display: none\" is "
        u"used. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Properties/display#accessibility for "
        u"more information, including ways to visually hide elements while keeping them available to screen "
        u"readers. This message is displayed only once.",
        u"General Accessibility"}},
  };
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

TEST_F(CheckerTableMessages, Scrollbars) {
  // The scroll-snap message is placed at mandatory, column 23 with length 9, because the missing
  // axis has no place of its own and the text says what must come before that word. The scrollbar
  // colour is expected to give two messages at one place, the property name with its 20 units.
  // They differ in id and category: one is about which browser supports the property, the other
  // about style.
  const std::vector<Row> rows = {
      {u"p { scroll-snap-type: mandatory }",
       {1, 2023030100, 1, 23, 9, u"Expected a \"x | y | block | inline | both\" value before \"mandatory\".",
        u"Bad Property Value"}},
      {u"p { scrollbar-face-color: red }",
       {2, 1020715176, 1, 5, 20,
        u"This \"scrollbar-face-color\" CSS property is non-standard and is only supported by Internet Explorer "
        u"5.5+. This message is displayed only for the first 3 proprietary IE scrollbar properties.",
        u"Microsoft Internet Explorer"}},
      {u"p { scrollbar-face-color: red }",
       {2, 2004072300, 1, 5, 20,
        u"Changing scrollbar colors is not recommended. Scrollbars are part of the browser's interface, not "
        u"the web page.",
        u"Good Style"}},
  };
  // The limit named in the first scrollbar text counts proprietary properties together, not
  // repeats of a single one. These sheets hold one such property each, so they do not reach the
  // limit.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Four bits are set, three of them masks of the same option 1035, each in a call of its own. The
// later calls do not have to repeat the earlier masks.
TEST_F(CheckerTableMessages, ScrollbarAndCondensedAccessibility) {
  api.setFlag(configuration, 1021, 0x100000, 1); // accessibility checks
  api.setFlag(configuration, 1035, 1, 1);        // WCAG checks
  api.setFlag(configuration, 1035, 512, 1);      // WCAG 2.1
  api.setFlag(configuration, 1035, 8, 1);        // level AAA
  // The value thin is expected to give a general note and a WCAG note at the same place, with
  // different ids and categories. The category reads WCAG 2.2 although a bit is set for 2.1, so
  // the version in that name does not follow from the bit.
  const std::vector<Row> rows = {
      {u"p { scrollbar-width: thin }",
       {2, 2023022802, 1, 22, 4,
        u"Use caution when setting \"scrollbar-width\" to \"thin\" or \"none\", which can make content difficult or "
        u"impossible to scroll if there is not an alternate scrolling mechanism. This message is displayed "
        u"only once.",
        u"General Accessibility"}},
      {u"p { scrollbar-width: thin }",
       {2, 2024041101, 1, 22, 4,
        u"Ensure that touch targets (including scrollbars) modified by the author are at least 44px in width "
        u"and height [AAA, 2.5.5]. This message is displayed only once.",
        u"WCAG 2.2 (Level AAA)"}},
      {u"p { font-stretch: ultra-condensed }",
       {2, 2022110501, 1, 19, 15,
        u"Avoid fonts that are too condensed, especially if the font has a low contrast color ratio. This may "
        u"cause reading difficulty for people with cognitive concerns such as dyslexia. [AAA, 1.4.8]. This "
        u"message is displayed up to 3 times.",
        u"WCAG 2.2 (Level AAA)"}},
  };
  // Ultra-condensed is marked whole, hyphen included, as 15 units from column 19. Its text cites
  // the same criterion, 1.4.8, as the note on italic text, but under an id of its own, so the
  // criterion does not identify a message.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Two of the notes are about a property as such and one is about a value, which shows in the
// places: the first kind starts at column 5, where the property name stands in these sheets.
TEST_F(CheckerTableMessages, OverlayOutlineAndMsOverflow) {
  api.setFlag(configuration, 1001, 0x800, 1); // the legacy compatibility notes
  // For overlay the value does not matter to the text, which says that authors cannot set the
  // property. For outline-style the keyword auto is marked at column 20. The -ms- row marks the
  // property with its prefix, 14 units, and its text names both the x and the y form although the
  // sheet uses just one.
  const std::vector<Row> rows = {
      {u"p { overlay: auto }",
       {2, 2024042501, 1, 5, 7,
        u"Note that the \"overlay\" property can only be set by the browser; author styles cannot change the "
        u"overlay value of any element. This message is displayed up to 3 times.",
        u"General"}},
      {u"p { outline-style: auto }",
       {4, 2021030902, 1, 20, 4,
        u"The \"outline-style\" property contains the value \"auto\". This value is not supported by Edge 18- and "
        u"Internet Explorer but is supported by recent versions of all major web browsers. This message is "
        u"displayed only once.",
        u"General Compatibility"}},
      {u"p { -ms-overflow-x: auto }",
       {2, 2017101904, 1, 5, 14,
        u"IE8 introduced the \"-ms-overflow-x\" and \"-ms-overflow-y\" properties as synonyms for \"overflow-x\" "
        u"and \"overflow-y\". It is recommended that the \"-ms-\" prefixed synonyms not be used. This message is "
        u"displayed up to 3 times.",
        u"Microsoft Internet Explorer"}},
  };
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Extended information stays off in this test. The next one turns it on and repeats the sticky
// sheet, so a change to that message has to be made in both.
TEST_F(CheckerTableMessages, PositionAndResize) {
  api.setFlag(configuration, 1001, 0x800, 1); // the legacy compatibility notes
  // Paint-order and pointer-events are marked at the property name, column 5, as their notes hold
  // for whatever value is given. Sticky and block are marked as values, at columns 15 and 13,
  // since other values of position and resize are not what the notes are about. The resize text
  // names both block and inline, so it must also suit a sheet that uses the other keyword.
  const std::vector<Row> rows = {
      {u"p { paint-order: normal }",
       {4, 2016051209, 1, 5, 11,
        u"The \"paint-order\" property is an SVG 2 property that is supported by current versions of Chrome, "
        u"Edge, Firefox, Opera, and Safari but is not supported by Edge 16- and Internet Explorer. This "
        u"message is displayed only once.",
        u"General Compatibility"}},
      {u"p { position: sticky }",
       {4, 2014092206, 1, 15, 6,
        u"The \"sticky\" value for the \"position\" property is not supported by Internet Explorer and Safari "
        u"12.4- (without the -webkit- prefix) but is supported (at least partially) by Chrome 56+, Edge 16+, "
        u"Firefox 32+, Opera 43+, and Safari 13+. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { resize: block }",
       {2, 2023032402, 1, 13, 5,
        u"The flow-relative \"block\" and \"inline\" values for the \"resize\" property are gaining support but may "
        u"not yet be widely supported. This message is displayed up to 3 times.",
        u"General Compatibility"}},
      {u"p { pointer-events: none }",
       {4, 2017010600, 1, 5, 14,
        u"The \"pointer-events\" property is supported by current versions of all major browsers, including "
        u"IE11. However, IE10 and Opera Mini do not support this property. This message is displayed only "
        u"once.",
        u"General Compatibility"}},
  };
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Combines two sources of notes: the compatibility bit for sticky and the accessibility bit for
// resize. Extended information applies to both, but it adds a link just to the first of the two
// texts.
TEST_F(CheckerTableMessages, StickyAndResizeSentences) {
  api.setFlag(configuration, 1001, 0x800, 1);    // the legacy compatibility notes
  api.setFlag(configuration, 1001, 0x200, 1);    // extended information
  api.setFlag(configuration, 1021, 0x100000, 1); // accessibility checks
  // The longer sticky text puts its remark on table elements and its link between the short text
  // and the closing sentence, with id and place unchanged. The second sheet uses textarea as its
  // selector, and the message names that element, so the selector is part of what is tested here.
  // The longer selector moves the value none to column 20.
  const std::vector<Row> rows = {
      {u"p { position: sticky }",
       {4, 2014092206, 1, 15, 6,
        u"The \"sticky\" value for the \"position\" property is not supported by Internet Explorer and Safari "
        u"12.4- (without the -webkit- prefix) but is supported (at least partially) by Chrome 56+, Edge 16+, "
        u"Firefox 32+, Opera 43+, and Safari 13+. Note that while most browsers support this value now, some "
        u"still do not support some table elements as sticky positioning containers. Visit "
        u"https://caniuse.com/?search=position%20sticky for more information. This message is displayed only "
        u"once.",
        u"General Compatibility"}},
      {u"textarea { resize: none }",
       {2, 2020021100, 1, 20, 4,
        u"Disabling resizing for <textarea> elements may reduce accessibility and make it more difficult for "
        u"users to enter data. Consider limiting sizes by using the \"min-width\", \"min-height\", \"max-width\", "
        u"and/or \"max-height\" properties instead. This message is displayed up to 3 times.",
        u"General Accessibility"}},
  };
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

TEST_F(CheckerTableMessages, BackgroundSentences) {
  api.setFlag(configuration, 1001, 0x200, 1);   // extended information
  // Sits in an option of its own, 1040. The tip on background images is the row with the Mobile
  // category and is the one this bit is for.
  api.setFlag(configuration, 1040, 0x10000, 1); // the mobile notes
  // The prefixed property is marked whole, 23 units from column 5, even though its text makes an
  // exception for the value text; the sheet uses padding-box, so the exception does not apply. The
  // tip marks the image, from the u of url to the closing parenthesis, 12 units from column 23.
  const std::vector<Row> rows = {
      {u"p { -webkit-background-clip: padding-box }",
       {2, 2018101100, 1, 5, 23,
        u"The \"-webkit-background-clip\" vendor prefixed property is now considered obsolete and/or useless. "
        u"Today, it is recommended that only the non-prefixed version of this property be used (vendor "
        u"prefixes are not necessary). The exception is \"-webkit-background-clip: text\" which is unofficial "
        u"but supported by most modern browsers. It is recommended that this property be removed. Visit "
        u"https://caniuse.com/?search=background-clip for more information. This message is displayed up to 3 "
        u"times.",
        u"Obsolete"}},
      {u"p { background-image: url(\"a.png\") }",
       {4, 2013090609, 1, 23, 12,
        u"[Tip] Keep any downloaded background images to a minimum because they decrease performance and "
        u"increase data transfer. In many cases, CSS gradients, shadows, and rounded corners can be used "
        u"instead of background images. When using them, ensure that the content will remain readable on "
        u"mobile devices, when the background image is displayed or when it's not, as well as in harsh "
        u"viewing conditions where mobile devices are frequently used. This message is displayed only once.",
        u"Mobile"}},
  };
  // The tip has type 4 and the obsolete property type 2, so both types appear under the same set
  // of bits. The exception in the first text is worded for readers of the message and is not tried
  // by a row of this list.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Covers two parts of a gradient's arguments: the colour stops, and the colour space that may
// stand first after the word in. The messages on the colour space have types and categories of
// their own, so they are not variants of the compatibility note on the stops.
TEST_F(CheckerTableMessages, GradientStopsAndInterpolation) {
  api.setFlag(configuration, 1001, 0x800, 1); // the legacy compatibility notes
  // Both stop rows share one id, but the text names linear and radial gradients in the first and
  // conic gradients in the second. The mark is on the second position of the stop: 20% at column
  // 41 and 20deg at column 42. The text says that the message is displayed only once, and yet two
  // sheets in a row are expected to give it, so the count has to start again with each sheet.
  const std::vector<Row> rows = {
      {u"p { background: linear-gradient(red 10% 20%, blue) }",
       {2, 2022050700, 1, 41, 3,
        u"Double-position color stops for linear and radial gradients are gaining support but may not yet be "
        u"widely supported. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { background: conic-gradient(red 10deg 20deg, blue) }",
       {2, 2022050700, 1, 42, 5,
        u"Double-position color stops for conic gradients are gaining support but may not yet be widely "
        u"supported. This message is displayed only once.",
        u"General Compatibility"}},
      {u"p { background: linear-gradient(in hsl shorter, red, blue) }",
       {1, 2026012931, 1, 40, 7, u"Expected the keyword \"hue\" after \"shorter\".", u"General"}},
      {u"p { background: linear-gradient(in hsl x hue, red, blue) }",
       {1, 2026012932, 1, 40, 1,
        u"Expected one of the following keywords here: \"shorter\", \"longer\", \"increasing\", or \"decreasing\".",
        u"General"}},
      {u"p { background: linear-gradient(in srgb shorter hue, red, blue) }",
       {1, 2026012916, 1, 49, 3,
        u"Found a <hue-interpolation-method> value. A <hue-interpolation-method> value must only be used with "
        u"a <polar-color-space> value (like \"hsl\", \"hwb\", \"lch\", or \"oklch\"), but a <rectangular-color-space> "
        u"value (\"srgb\") was used instead.",
        u"Bad Property Value"}},
      {u"p { background: linear-gradient(in 5, red, blue) }",
       {1, 2026012917, 1, 36, 1,
        u"Expected a valid \"[ <rectangular-color-space> | <polar-color-space> <hue-interpolation-method>? ]\" "
        u"value after \"in\".",
        u"Bad Property Value"}},
  };
  // After in, the errors go step by step. A 5 is no colour space and is marked at 36. With hsl,
  // shorter alone lacks the word hue and is marked at 40, and an unknown word before hue is marked
  // at the same column under a different id. With srgb the phrase shorter hue is complete but not
  // allowed, since that space has no hue; the mark is then on hue, at column 49, the last word of
  // the phrase.
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Units are recognised whatever their case, so a capital letter brings a note on style with type 2
// and no error.
TEST_F(CheckerTableMessages, UnitCase) {
  // The mark covers the unit without its number: 10MS starts at column 25, so MS is at 27 with
  // length 2, and in 1S the unit is at 26 with length 1. Each unit has its own id, and the text
  // suggests the lower-case form.
  const std::vector<Row> rows = {
      {u"p { transition: opacity 10MS }",
       {2, 2021091302, 1, 27, 2,
        u"Capital letters are valid here but not recommended. Use \"ms\" instead. This message is displayed up "
        u"to 3 times.",
        u"Good Style"}},
      {u"p { transition: opacity 1S }",
       {2, 2021091303, 1, 26, 1,
        u"Capital letters are valid here but not recommended. Use \"s\" instead. This message is displayed up "
        u"to 3 times.",
        u"Good Style"}},
  };
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

TEST_F(CheckerTableMessages, RepeatedValues) {
  // Italic and oblique are both font styles, so the second one is a repeat although the words
  // differ. The mark is on oblique at column 18, while the text quotes the earlier word, italic,
  // so place and text point at different values. The text also says which of them came first,
  // unlike the border messages, which say just that there was an earlier one.
  const std::vector<Row> rows = {
      {u"p { font: italic oblique 12px serif }",
       {1, 2026012910, 1, 18, 7, u"The <'font-style'> value was specified earlier in the value with \"italic\".",
        u"Bad Property Value"}},
  };
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Runs with the default configuration. Both lists of names end in a generic family, which keeps
// the separate note on a missing generic name out of the picture.
TEST_F(CheckerTableMessages, UnquotedFamilyNames) {
  // The name with spaces is treated as one name up to the comma and marked whole: Times New Roman
  // is 15 units from column 18. Spaces and digits have separate ids. The text on spaces also
  // mentions missing commas, since unquoted words in a row could be several names.
  const std::vector<Row> rows = {
      {u"p { font-family: Times New Roman, serif }",
       {2, 2011101806, 1, 18, 15,
        u"The font family name \"Times New Roman\" contains one or more space characters but is not quoted. If "
        u"this is more than one font name then there may be one or more missing commas. This message is "
        u"displayed up to 3 times.",
        u"Good Style"}},
      {u"p { font-family: Font2, serif }",
       {2, 2021090806, 1, 18, 5,
        u"The font family name \"Font2\" contains one or more digits but is not quoted. This message is "
        u"displayed up to 3 times.",
        u"Good Style"}},
  };
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Repeats the Font2 sheet of the test before with one bit added, so the two rows together show
// what that bit does to this message.
TEST_F(CheckerTableMessages, UnquotedFamilyNameSentences) {
  api.setFlag(configuration, 1001, 0x200, 1); // extended information
  // The sentence on good practice comes between the finding and the closing sentence. It covers
  // whitespace, digits and punctuation together, although this sheet has just a digit, and it
  // leaves hyphens out of the advice. Type, id, place and category match the shorter form.
  const std::vector<Row> rows = {
      {u"p { font-family: Font2, serif }",
       {2, 2021090806, 1, 18, 5,
        u"The font family name \"Font2\" contains one or more digits but is not quoted. It's good practice to "
        u"quote font family names that contain whitespace, digits, and/or punctuation characters (other than "
        u"hyphens). This message is displayed up to 3 times.",
        u"Good Style"}},
  };
  csstest::expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

} // namespace
