// The worded messages of the CSS checks that report through the CSS message table, through the engine library with
// the default configuration: each one's type, id and text as its row gives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/css/css_check_fixture.h"

namespace {

using markuptest::Msg;

// Runs small style sheets through the CSS checks and holds the reported messages to rows of
// expected values. A test first switches on the settings its messages depend on, then lists rows
// that pair a sheet with a message, and last hands the rows to expectRows with a lambda that calls
// the fixture's sheet. The settings live in the configuration that the inherited api object
// changes, so they must be in place before expectRows runs. A sheet that reports several messages
// appears in several rows, one for each message under test.
class TableMessages : public csstest::SheetMessages {};

using Row = csstest::MessageRow;
using csstest::expectRows;

// Covers conditions inside @media parentheses: features that lack a value, a feature used alone,
// vendor spellings with the prefix in the wrong place, and comparison signs. The rules inside the
// blocks are the same plain paragraph rule, so the condition is the only part of the sheet that
// changes from row to row.
TEST_F(TableMessages, MediaFeatures) {
  // Must come before expectRows, since the lambda checks the sheets with whatever the
  // configuration holds at that moment. The third argument names one bit of the numbered setting
  // and the last one turns it on or off; AccessibilityNotes uses both directions.
  api.setFlag(configuration, 1021, 0x100000, 1); // the forced-colors note
  api.setFlag(configuration, 1001, 0x800, 1);    // the legacy compatibility notes
  // A row is a sheet followed by type, id, line, column, length and text. These rows carry -1 for
  // line, column and length, where most tests here give real positions. The min-width feature
  // appears twice for different reasons: without a value it gives 2010020303, and with "> 600px"
  // it gives 2019022700, because the comparison sign already says what the prefix would. Plain
  // width with the same sign gives only the support note 2019022603. The double dash in
  // "max--moz-device-pixel-ratio" belongs to the name and must stay.
  const std::vector<Row> rows = {
      {u"@media (min-width) { p { color: red } }",
       {1, 2010020303, -1, -1, -1,
        u"Media features that are prefixed with min/max must have a value or the media query is considered "
        u"malformed."}},
      {u"@media (scan) { p { color: red } }",
       {1, 2024022004, -1, -1, -1,
        u"The \"scan\" media feature must have a value or the media query is considered malformed."}},
      {u"@media (color) { p { color: red } }",
       {2, 2010020205, -1, -1, -1,
        u"A CSS3 media query was used. Some browsers may not support media queries and, if not supported, may cause "
        u"at-rules or the \"attached\" CSS to be completely ignored. For example, Internet Explorer 8 and below do "
        u"not support media queries, but IE9+ and current versions of all major browsers do. This message is "
        u"displayed only once."}},
      {u"@media (forced-colors: active) { p { color: red } }",
       {2, 2022031000, -1, -1, -1,
        u"Ensure that the \"forced-colors\" media feature is not used to create a separate design for users with this "
        u"feature enabled. Instead, it should be used to make small tweaks to improve accessibility only when needed. "
        u"This message is displayed only once."}},
      {u"@media (-moz-max-device-pixel-ratio: 2) { p { color: red } }",
       {1, 2013121901, -1, -1, -1,
        u"The \"-moz-max-device-pixel-ratio\" media feature is known to be bad. Do not use it. This should probably "
        u"be \"max--moz-device-pixel-ratio\". Strange but true. Also, consider replacing this with or also using (if "
        u"not already) \"max-resolution\" with a unit of dppx. This is the newer, standard way."}},
      {u"@media (-moz-min-device-pixel-ratio: 2) { p { color: red } }",
       {1, 2013121902, -1, -1, -1,
        u"The \"-moz-min-device-pixel-ratio\" media feature is known to be bad. Do not use it. This should probably "
        u"be \"min--moz-device-pixel-ratio\". Strange but true. Also, consider replacing this with or also using (if "
        u"not already) \"min-resolution\" with a unit of dppx. This is the newer, standard way."}},
      {u"@media (min-width > 600px) { p { color: red } }",
       {1, 2019022700, -1, -1, -1,
        u"Don't use \"min-\" and \"max-\" media features when using \"range\" syntax ('>', '<', '=', '>=', '<='). For "
        u"example, use \"width\" instead of \"min-width\"."}},
      {u"@media (width > 600px) { p { color: red } }",
       {2, 2019022603, -1, -1, -1,
        u"The \"range\" syntax from Media Queries Level 4 was used for this \"width\" media feature ('>', '<', '=', "
        u"'>=', '<='). This syntax is gaining support but may not yet be widely supported and may cause at-rules or "
        u"the \"attached\" CSS to be completely ignored. This message is displayed up to 3 times."}},
  };
  // The lambda captures this because sheet is a member of the fixture, and it passes on the text
  // it is given. Checking therefore happens inside expectRows, under the flags set at the top of
  // the test.
  expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Covers pseudo-classes and one pseudo-element, where most positions span the name together with
// its colons. For "p:fullscreen" the colon is column 2 and ":fullscreen" has 11 characters, hence
// 1, 2, 11. Columns count from 1.
TEST_F(TableMessages, PseudoClasses) {
  api.setFlag(configuration, 1021, 0x100000, 1); // accessibility checks
  api.setFlag(configuration, 1040, 0x10000, 1);  // mobile checks
  api.setFlag(configuration, 1001, 0x800, 1);    // the legacy compatibility notes
  // Held in one place because two rows expect the same words under different ids, 2014101307 and
  // 2014101308. A change of wording has to reach both rows. AddedSentences expects a longer form
  // of the first id, since it turns on extended information.
  const char16_t *hover =
      u"Many mobile devices use touch screens making \":hover\" problematic, cumbersome, or impossible to use. This "
      u"message is displayed only once.";
  // Nested cases point at the inner part and not at the whole selector. In "p:not(:not(.a))" the
  // inner ":not(.a)" starts at column 7 and is 8 long; in "p:has(a:has(b))" the inner ":has(b)"
  // starts at column 8 and is 7 long. For "p:not(.a, .b)" the span is the argument list ".a, .b",
  // 6 characters. The ":where(p)" row starts after the colon, so 2 and 8 cover "where(p)".
  const std::vector<Row> rows = {
      {u"p:fullscreen { color: red }",
       {2, 2014010305, 1, 2, 11,
        u"The \":fullscreen\" pseudo-class may require vendor prefixes (like \":-webkit-full-screen\") to be "
        u"effective in some older browsers. This message is displayed only once."}},
      {u"p::before { content: \"x\" }",
       {2, 2024053001, 1, 2, 8,
        u"Avoid using the \"::before\" and \"::after\" pseudo-elements to add important content because such content "
        u"is not reliably accessible to screen readers. This message is displayed only once."}},
      {u"p:not(:not(.a)) { top: 0 }",
       {2, 2022101700, 1, 7, 8,
        u"The \":not()\" pseudo-class is nested in another \":not()\" pseudo-class. Nesting negations is not allowed "
        u"in CSS Selectors Level 3 (\":not(:not(...))\" is invalid). However, it is allowed in CSS Selectors Level "
        u"4."}},
      {u"p:not(.a, .b) { top: 0 }",
       {2, 2021081604, 1, 7, 6,
        u"A comma-separated list of complex selectors (a selector list) is not supported by :not() in some older "
        u"browsers that may still be in use. This message is displayed only once."}},
      {u"p:has(a:has(b)) { top: 0 }",
       {1, 2026012904, 1, 8, 7, u"The \":has()\" pseudo-class must not be nested in another \":has()\" pseudo-class."}},
      {u"p:lang { top: 0 }",
       {1, 2026012905, 1, 2, 5, u"Should this be \":lang()\" (with parenthesis and a language code) instead?"}},
      {u"p:target-before { top: 0 }",
       {2, 2025100800, 1, 2, 14,
        u"The \":target-before\" and \":target-after\" experimental pseudo-classes have limited or no support. This "
        u"message is displayed up to 3 times."}},
      {u":where(p) { top: 0 }",
       {2, 2020052203, 1, 2, 8,
        u"The \":where()\" pseudo-class is now widely supported but there may still be some compatibility issues. "
        u"This message is displayed only once."}},
      {u"p:hover { top: 0 }", {2, 2014101307, 1, 2, 6, hover}},
      {u"p:hover { top: 0 }", {2, 2014101308, 1, 2, 6, hover}},
  };
  // Both hover rows pass the same sheet text through this lambda, so the two ids have to be found
  // in the messages of equal input and neither may replace the other.
  expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Covers selectors in four settings: ordinary rules, keyframe blocks, @page and nested rules. The
// settings have separate ids even where the idea is close: a pseudo-element inside ":has()" gives
// 2023100600, while one after @page gives 2014100202.
TEST_F(TableMessages, Selectors) {
  api.setFlag(configuration, 1001, 0x800, 1); // the legacy compatibility notes
  // The text for a page selector with no usable name. Only the "@page [x]" sheet uses it, as the
  // second message next to the one that rejects the attribute selector.
  const char16_t *pageName =
      u"Expected a valid CSS identifier and/or pseudo-page (like :blank, :first, :left, :right) here. Is it missing?";
  // "@page [x]" has two rows because one mistake gives two messages with different spans:
  // 2014100205 marks the x alone at column 8, and 2014100209 marks "[x]" from column 7 with length
  // 3. Ids can also be shared: "--" and "foo" both give 2017011707, but the first has type 1 and
  // an extra sentence about comments, the second type 2 and the short text. "@page ::first" has a
  // message of its own since dropping one colon makes it valid, which is not so for "::foo".
  const std::vector<Row> rows = {
      {u"p::before::after { top: 0 }",
       {1, 2010012001, 1, 1, 16,
        u"Only one pseudo-element can be used in a selector. This selector appears to have 2 pseudo-elements."}},
      {u"p:has(::before) { top: 0 }",
       {1, 2023100600, 1, 7, 8, u"Pseudo-elements are not valid selectors within \":has()\"."}},
      {u"-- p { top: 0 }",
       {1, 2017011707, 1, 1, 2,
        u"The <--> element is not a known element name in this selector. If part of a comment, then CSS comments "
        u"should begin with \"/*\" and end with \"*/\"."}},
      {u"foo { top: 0 }", {2, 2017011707, 1, 1, 3, u"The <foo> element is not a known element name in this selector."}},
      {u"p[lang] { top: 0 }",
       {4, 2019012300, 1, 3, 4,
        u"Consider using the \":lang()\" pseudo-class over the \"lang\" attribute selector for language-specific "
        u"styles. This message is displayed up to 3 times."}},
      {u"@keyframes a { 150% { top: 0 } }",
       {2, 2013032506, 1, 16, 4, u"Keyframes are ignored if their selector is less than 0% or more than 100%."}},
      {u"@keyframes a { entry { top: 0 } }",
       {1, 2025020401, 1, 16, 5, u"Expected a <percentage> value after <timeline-range-name>."}},
      {u"@page :foo { margin: 0 }",
       {1, 2014100203, 1, 7, 4,
        u"The \":foo\" pseudo-class in this page selector is not recognized. Valid pseudo-classes include: "
        u"\":left\", \":right\", \":first\", and \":blank\"."}},
      {u"@page [x] { margin: 0 }", {1, 2014100205, 1, 8, 1, u"Attribute selectors are not valid for page selectors."}},
      {u"@page [x] { margin: 0 }", {1, 2014100209, 1, 7, 3, pageName}},
      {u"@page .a { margin: 0 }", {1, 2014100206, 1, 8, 1, u"Class selectors are not valid for page selectors."}},
      {u"@page #a { margin: 0 }", {1, 2014100207, 1, 8, 1, u"ID selectors are not valid for page selectors."}},
      {u"@page ::first { margin: 0 }",
       {1, 2014100204, 1, 7, 7, u"Use \":first\" (with one colon) instead of \"::first\" (with two colons)."}},
      {u"@page ::foo { margin: 0 }", {1, 2014100202, 1, 7, 5, u"Pseudo-elements are not valid for page selectors."}},
      {u"@page 1a { margin: 0 }",
       {1, 2014100208, 1, 7, 2, u"The page selector name \"1a\" does not appear to be a valid CSS identifier."}},
      {u"p { & a { top: 0 } }",
       {2, 2024020700, 1, 5, 1,
        u"CSS nesting (and the nesting selector (&)) are gaining support but may not yet be widely supported. This "
        u"message is displayed only once."}},
  };
  // The rows mix types 1, 2 and 4, and all of them go through the same call. Type is part of what
  // a row states, so a message that keeps its id but changes its type needs its row changed too.
  expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Covers descriptors in @font-face and @counter-style, the two low-level font properties and the
// font functions of @supports. Values at fault are marked themselves, while general advice about a
// property is marked on the property name.
TEST_F(TableMessages, FontValues) {
  api.setFlag(configuration, 1001, 0x800, 1); // the legacy compatibility notes
  // Range checks use values just past or against a limit. A weight of 1001 is one above the
  // allowed 1000. In "U+0100-0050" the end, hex 50, lies below the start, hex 100, and the span
  // covers the whole range. In "range: 10 5" the lower bound exceeds the upper one, and column 58
  // with length 1 marks the 5, not the 10. A quoted feature tag is measured with its quotes, so
  // "liga" has length 6.
  const std::vector<Row> rows = {
      {u"@font-face { font-family: x; src: local(a); font-weight: 1001 }",
       {1, 2020070301, 1, 58, 4,
        u"Expected a <number> value here that is greater than or equal to 1 and less than or equal to 1000."}},
      {u"@font-face { font-family: x; src: url(a.woff) }",
       {4, 2009120300, 1, 35, 11,
        u"When using downloadable fonts, be sure that font usage complies with the font's licensing terms. Many "
        u"commercial fonts do not allow web downloading. This message is displayed only once."}},
      {u"@font-face { font-family: x; src: url(a.woff); unicode-range: U+0100-0050 }",
       {1, 2020070605, 1, 63, 11, u"The end codepoint must be greater than or equal to the start codepoint."}},
      {u"@counter-style x { system: cyclic; symbols: a; range: 10 5 }",
       {1, 2026012914, 1, 58, 1,
        u"The lower bound (10) must not be higher than the upper bound (5). If it is then the entire \"range\" "
        u"descriptor is invalid and will be ignored."}},
      {u"p { font-feature-settings: \"liga\" }",
       {2, 2023072405, 1, 28, 6,
        u"The feature tag \"liga\" should not be used here. Use a higher-level replacement property instead. This "
        u"message is displayed only once."}},
      {u"p { font-feature-settings: \"zzzz\" }",
       {2, 2018090402, 1, 28, 6,
        u"The OpenType feature tag \"zzzz\" is not a recognized feature tag. Ensure that this feature tag is "
        u"correct."}},
      {u"p { font-feature-settings: \"smcp\" -1 }",
       {1, 2026012924, 1, 35, 2, u"This <integer> value must not be negative."}},
      {u"@supports font-format(woff2) { p { top: 0 } }",
       {2, 2024031310, 1, 11, 11,
        u"The @supports font-format() and font-tech() functions are gaining support but may not yet be widely "
        u"supported. This message is displayed only once."}},
      {u"p { font-feature-settings: normal }",
       {4, 2018090401, 1, 5, 21,
        u"The \"font-feature-settings\" property is a low-level feature that should only be used when there is no "
        u"other way to use an OpenType font feature. This message is displayed only once."}},
      {u"p { font-variation-settings: normal }",
       {4, 2018090502, 1, 5, 23,
        u"The \"font-variation-settings\" property is a low-level feature that should only be used when there is no "
        u"other way to access or use the feature(s). This message is displayed only once."}},
      {u"p { font-variation-settings: normal }",
       {4, 2018090503, 1, 5, 23,
        u"Font settings made using the \"font-variation-settings\" property will always override those set using the "
        u"corresponding basic font properties (like \"font-weight\" and \"font-style\") no matter where they appear "
        u"in the cascade. This message is displayed only once."}},
  };
  // The value "normal" in the last rows names no feature tag, so those sheets reach the advice on
  // the properties without a tag message. The font-variation-settings sheet appears twice, for
  // 2018090502 and 2018090503, which share type and position and differ in id and text.
  expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// With extended information the checks add the table's sentences to the entry.
TEST_F(TableMessages, AddedSentences) {
  // This bit makes the texts longer. Without it PseudoClasses and FontValues expect the short
  // forms of these messages with the same types, ids and positions, so the two sets of rows should
  // be kept in step.
  api.setFlag(configuration, 1001, 0x200, 1);   // extended information
  api.setFlag(configuration, 1040, 0x10000, 1); // mobile checks
  // The added sentences go in the middle of the text: after the basic statement and before the
  // closing sentence on how often the message is displayed. For "p:fullscreen" the part on the
  // dash and the address follow "older browsers.", and "This message is displayed only once."
  // stays last. Adjacent string pieces are joined by the compiler with nothing between them, so a
  // piece that ends between two words must keep its trailing space.
  const std::vector<Row> rows = {
      {u"p:fullscreen { color: red }",
       {2, 2014010305, 1, 2, 11,
        u"The \":fullscreen\" pseudo-class may require vendor prefixes (like \":-webkit-full-screen\") to be "
        u"effective in some older browsers. Note that the standard name is :fullscreen with no dash character, but "
        u"the vendor prefixed versions may require the dash between \"full\" and \"screen\". Visit "
        u"https://caniuse.com/?search=%3Afullscreen for more information. This message is displayed only once."}},
      {u"p:hover { top: 0 }",
       {2, 2014101307, 1, 2, 6,
        u"Many mobile devices use touch screens making \":hover\" problematic, cumbersome, or impossible to use. "
        u"Depending on the browser, \":hover\" might never match, or it might match for brief moments, or until the "
        u"user touches another element. Ensure that content is never only accessible or only visible by hovering. "
        u"Visit https://developer.mozilla.org/en-US/docs/Web/CSS/:hover for more information. This message is "
        u"displayed only once."}},
      {u"p { font-feature-settings: normal }",
       {4, 2018090401, 1, 5, 21,
        u"The \"font-feature-settings\" property is a low-level feature that should only be used when there is no "
        u"other way to use an OpenType font feature. If possible, use the \"font-variant\" shorthand property "
        u"instead, or a longhand property such as \"font-variant-ligatures\", \"font-variant-caps\", "
        u"\"font-variant-east-asian\", \"font-variant-alternates\", \"font-variant-numeric\", or "
        u"\"font-variant-position\". Visit https://developer.mozilla.org/en-US/docs/Web/CSS/font-feature-settings "
        u"for more information. This message is displayed only once."}},
      {u"p { font-variation-settings: normal }",
       {4, 2018090502, 1, 5, 23,
        u"The \"font-variation-settings\" property is a low-level feature that should only be used when there is no "
        u"other way to access or use the feature(s). If possible, use the basic properties like \"font-weight\" and "
        u"\"font-style\" instead. Visit https://developer.mozilla.org/en-US/docs/Web/CSS/font-variation-settings for "
        u"more information. This message is displayed only once."}},
  };
  // Only the wording depends on the extra setting here. Span and id are those of the short form,
  // for example 1, 5, 21 for the property name font-feature-settings.
  expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Covers the font shorthand with parts left out, then font-size keywords and units, then family
// names that are quoted, misnamed or repeated.
TEST_F(TableMessages, FontShorthandAndFamilies) {
  api.setFlag(configuration, 1021, 0x100000, 1); // accessibility checks
  api.setFlag(configuration, 1035, 1, 1);        // WCAG checks
  // The viewport unit row needs this level: its text quotes criterion 1.4.4 with the mark AA. The
  // general WCAG bit is set just before it, as a separate bit of the same setting.
  api.setFlag(configuration, 1035, 4, 1);        // their level AA
  // The shorthand rows differ by which required part is absent. "bold serif" lacks the size,
  // "12px" alone looks like a font-size value, and "bold 12px" lacks the family. These three mark
  // the property name at column 5, because there is no text to point at for a missing value.
  // "12px/ serif" does have something to mark, the slash at column 15. A repeated family is marked
  // at its second use: in "Arial, Arial" that is column 25, not 18.
  const std::vector<Row> rows = {
      {u"p { font: bold serif }",
       {1, 2026012925, 1, 5, 4,
        u"This value appears to be missing a required <'font-size'> value, which must appear before the required "
        u"<'font-family'> value."}},
      {u"p { font: 12px/ serif }", {1, 2026012926, 1, 15, 1, u"Expected a valid <'line-height'> value after '/'."}},
      {u"p { font: 12px }",
       {1, 2026012927, 1, 5, 4,
        u"This value appears to contain only a <'font-size'> value. Should this property be \"font-size\" instead of "
        u"\"font\"? If not then add the required <'font-family'> value, which must appear last."}},
      {u"p { font: bold 12px }",
       {1, 2026012928, 1, 5, 4,
        u"This value appears to be missing a required valid <'font-family'> value, which must appear last."}},
      {u"p { font-size: xxx-large }",
       {2, 2021090803, 1, 16, 9,
        u"The \"xxx-large\" font-size is not yet widely supported. This message is displayed up to 3 times."}},
      {u"p { font-size: big }", {1, 2021090900, 1, 16, 3, u"Should this be \"large\" instead of \"big\"?"}},
      {u"p { font-size: bigger }", {1, 2021090901, 1, 16, 6, u"Should this be \"larger\" instead of \"bigger\"?"}},
      {u"p { font: normal 12px serif }",
       {2, 2014011001, 1, 11, 6,
        u"The \"normal\" keyword (assumed to be for 'font-style' here) is not recommended here due to ambiguity "
        u"reasons and it being unnecessary (because it's the default/initial value). Consider removing this ambiguous "
        u"and unnecessary keyword. This message is displayed up to 10 times."}},
      {u"p { font-size: 5vw }",
       {2, 2023120501, 1, 5, 9,
        u"Ensure that font sizes specified using viewport units can scale effectively (in many cases up to 200%) "
        u"because browsers do not scale viewport-based units when zooming the page. [AA, 1.4.4]. This message is "
        u"displayed up to 3 times."}},
      {u"p { font-family: \"serif\" }",
       {2, 2021090805, 1, 18, 7,
        u"The font family name \"serif\" appears to be a generic name but the name is quoted. Generic family names are "
        u"keywords and must not be quoted. This message is displayed up to 10 times."}},
      {u"p { font-family: fixed }",
       {2, 2017021600, 1, 18, 5, u"Should \"fixed\" be \"monospace\" (without the quotes)?"}},
      {u"p { font-family: Arial, Arial }",
       {2, 2021090903, 1, 25, 5, u"The font family name \"Arial\" was specified more than once."}},
      {u"p { font-family: serif, serif }",
       {2, 2021090902, 1, 25, 5, u"The generic font family name \"serif\" was specified more than once."}},
  };
  // Generic and ordinary family names take different paths when repeated: "serif, serif" gives
  // 2021090902 and "Arial, Arial" gives 2021090903, at the same position. Keeping both rows guards
  // the choice between the two texts.
  expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Checks three sheets twice, first without and then with the WCAG setting, since the setting
// changes the message id and the tail of the text. The second pass adds sheets of its own. The
// order of the two passes matters because they share one configuration, and the second one leaves
// the WCAG bits on.
TEST_F(TableMessages, AccessibilityNotes) {
  api.setFlag(configuration, 1021, 0x100000, 1); // accessibility checks
  // Clears the bit explicitly, so the first pass does not depend on what the configuration starts
  // with. If the bit were on, the ids would be those of the second pass and the plain rows would
  // not match.
  api.setFlag(configuration, 1035, 1, 0);        // without WCAG
  // The common part of the outline message, without its ending. Both passes append their own tail,
  // so the sentence about the display limit must not be added here. This text goes with an outline
  // removed in a rule that does not use :focus, such as "p { outline: none }".
  const char16_t *removal =
      u"Removing the browser's default focus style may be harmful for accessibility. If the outline must be removed, "
      u"then be sure to provide alternative focus styling (like a background color, a custom outline, etc) to restore "
      u"any loss of accessibility.";
  // Used where the selector itself contains :focus, as in "a:focus { outline: none }". It is a
  // different message from the general one above, with ids 2019043002 and 2019043001 in the two
  // passes. It ends in a full stop before the WCAG marks, which follow as " [AA, 2.4.7] [AA,
  // 1.4.11].".
  const char16_t *focus =
      u"Removing the outline here (where :focus is used) may remove and make invisible the default focus indicator "
      u"thus reducing accessibility. Ensure that the focus indicator is sufficiently visible. Visit "
      u"https://www.w3.org/WAI/WCAG21/Techniques/failures/F78 for more information.";
  const char16_t *justified =
      u"Avoid justified text because the inconsistent spacing between words can make reading more difficult for "
      u"people with cognitive concerns such as dyslexia.";
  // Joins a shared beginning to a tail. The first operand has to become a std::u16string, because
  // two character pointers cannot be added. Tails start with a space, since nothing is put between
  // the parts.
  const auto with = [](const char16_t *text, const char16_t *tail) { return std::u16string(text) + tail; };
  // The joined texts are named locals that live until the test ends, so they outlast the rows and
  // the call that use them. The order is focus, removal, justified; rows pick them by index 0, 1
  // and 2, so a new entry belongs at the end.
  const std::u16string plain[] = {with(focus, u" This message is displayed up to 5 times."),
                                  with(removal, u" This message is displayed up to 5 times."),
                                  with(justified, u" This message is displayed up to 3 times.")};
  // First pass, with ids for the plain wording. The same declaration gives different messages
  // depending on the selector: "outline: none" under "a:focus" is 2019043002 at column 20, and
  // under "p" it is 2014022002 at column 14. Both spans cover the word "none".
  expectRows({{u"a:focus { outline: none }", {2, 2019043002, 1, 20, 4, plain[0]}},
              {u"p { outline: none }", {2, 2014022002, 1, 14, 4, plain[1]}},
              {u"p { text-align: justify }", {4, 2018042502, 1, 17, 7, plain[2]}}},
             [this](std::u16string_view css) { return sheet(css); });
  // Turns on four bits of setting 1035, one call for each, including the bit cleared at the start.
  // This has to stay after the first expectRows, or the plain rows would be checked with the WCAG
  // wording in force.
  for (const uint32_t bit : {1u, 4u, 8u, 512u}) api.setFlag(configuration, 1035, bit, 1); // WCAG, all levels
  // Same order as the plain array, so index 0 is again the focus text. The marks in brackets come
  // between the shared text and the display limit: "dyslexia." is followed by " [AAA, 1.4.8;
  // G169]." and then by the sentence on 3 times.
  const std::u16string wcag[] = {with(focus, u" [AA, 2.4.7] [AA, 1.4.11]. This message is displayed up to 5 times."),
                                 with(removal, u" [AA, 2.4.7]. This message is displayed up to 5 times."),
                                 with(justified, u" [AAA, 1.4.8; G169]. This message is displayed up to 3 times.")};
  // The first three rows repeat the sheets of the first pass at the same positions with new ids.
  // Justified text also changes type, from 4 with id 2018042502 to 2 with id 2018042503. Spans
  // vary with the subject: the link underline and the absolute width mark the property name, while
  // "scale(2)" marks only the function name, column 16 and length 5.
  const std::vector<Row> rows = {
      {u"a:focus { outline: none }", {2, 2019043001, 1, 20, 4, wcag[0]}},
      {u"p { outline: none }", {2, 2014022001, 1, 14, 4, wcag[1]}},
      {u"p { text-align: justify }", {2, 2018042503, 1, 17, 7, wcag[2]}},
      {u"a { text-decoration: none }",
       {2, 2012030804, 1, 5, 15,
        u"Removing the underline from link text may make it more difficult for some users to see the links, such as "
        u"color-blind users [A, 1.4.1; F73]. Ensure that link text is evident based on non-color attributes. This "
        u"message is displayed up to 3 times."}},
      {u"div { width: 100px }",
       {4, 2012031600, 1, 7, 5,
        u"Ensure that the use of absolute units with elements containing text does not cause information to be "
        u"hidden when the page or font is resized. Use \"em\" units to specify the width and/or height of containers "
        u"that contain text or that accept text input. [AA, 1.4.4; C28, G146] [AAA, 1.4.8; G146]. This message is "
        u"displayed up to 3 times."}},
      {u"p { transform: scale(2) }",
       {4, 2020111103, 1, 16, 5,
        u"Scaling/zooming animations are problematic for accessibility and may trigger certain types of migraine "
        u"headaches. If such animations are used then provide a control to allow users to turn them off. [AAA, "
        u"2.3.3]. This message is displayed up to 3 times."}},
  };
  // Runs the second pass on the same fixture as the first, with the changed configuration. No
  // setting is put back afterwards, so code added below this call would run with the WCAG bits on.
  expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Covers at-rules with missing or misplaced parts, the uses of "!important", and the arguments of
// gradients. Faults in what an at-rule lacks are marked on its keyword, from column 1 for the
// length of the name with its @ sign.
TEST_F(TableMessages, AtRulesDeclarationsAndGradients) {
  api.setFlag(configuration, 1001, 0x800, 1);   // the legacy compatibility notes
  api.setFlag(configuration, 1040, 0x10000, 1); // mobile checks
  // One sheet, "@font-face { font-display: swap }", serves four rows: two general notes of type 4
  // and two of type 1 for the absent font-family and src. It does contain font-display, so the
  // message on that descriptor needs the other sheet, which has family and source only.
  // "!important" has three outcomes: ignored in a keyframe, discouraged in an ordinary rule, and
  // rejected when text follows it, where the span is the stray "x" at column 23.
  const std::vector<Row> rows = {
      {u"@font-face { font-display: swap }",
       {4, 2013090412, 1, 1, 10,
        u"The @font-face at-rule may not be supported on some mobile browsers (like Opera Mini). If downloadable "
        u"fonts are supported, then any font downloaded will require additional time and data transfer to download. "
        u"Avoid this extra overhead and data transfer if unnecessary. This message is displayed only once."}},
      {u"@font-face { font-display: swap }",
       {4, 2007100900, 1, 1, 10,
        u"The behavior of (and support for) \"@font-face\" may differ among browsers, although most modern browsers "
        u"should support it well. However, because of potential issues, ensure that \"@font-face\" support is not "
        u"necessary for proper page rendering. This message is displayed only once."}},
      {u"@font-feature-values { @styleset { a: 1 } }",
       {1, 2011101805, 1, 22, -1,
        u"Expected a font family name here for the @font-feature-values at-rule. The font family name(s) should "
        u"immediately follow @font-feature-values and be specified before the left curly brace ('{'). They can be "
        u"quoted or unquoted. Multiple family names should be separated by commas."}},
      {u"@property x { syntax: \"*\"; inherits: false }",
       {1, 2026012950, 1, 11, 1, u"Missing or invalid <custom-property-name> after @property."}},
      {u"@keyframes { 0% { top: 0 } }",
       {1, 2013032201, 1, 1, 10, u"A valid <keyframes-name> is missing in the @keyframes at-rule."}},
      {u"@scroll-timeline x { }",
       {2, 2022071507, 1, 1, 16,
        u"The @scroll-timeline at-rule has been replaced and has no support. This message is displayed up to 3 "
        u"times."}},
      {u"@font-face { font-display: swap }",
       {1, 2009120200, 1, 1, 10, u"The @font-face at-rule is missing the required \"font-family\" descriptor."}},
      {u"@font-face { font-display: swap }",
       {1, 2009120201, 1, 1, 10,
        u"The @font-face at-rule is missing the required \"src\" descriptor. The \"src\" descriptor is required "
        u"whether the font is downloadable or locally installed."}},
      {u"@font-face { font-family: x; src: url(a.woff) }",
       {2, 2021030100, 1, 1, 10,
        u"The @font-face at-rule is missing a \"font-display\" descriptor. Visit "
        u"https://www.w3.org/TR/css-fonts-4/#font-display-desc for more information. This message is displayed up to "
        u"3 times."}},
      {u"@function --f() { }",
       {2, 2025051401, 1, 1, 9,
        u"The @function at-rule is missing the \"result\" descriptor. This message is displayed up to 3 times."}},
      {u"font-face { font-family: x }",
       {1, 2015080400, 1, 1, 9, u"Should this be @font-face? Is there a missing '@' character?"}},
      {u"@keyframes a { 0% { top: 0 !important } }",
       {2, 2024080100, 1, 28, 10,
        u"Declarations with \"!important\" in a keyframe are ignored. This message is displayed up to 5 times."}},
      {u"p { top: 0 !important }",
       {4, 2016072804, 1, 12, 10,
        u"The use of \"!important\" is considered bad practice and should be avoided if possible. This message is "
        u"displayed only once."}},
      {u"p { top: 0 !important x }",
       {1, 2026012952, 1, 23, 1,
        u"\"!important\" may only be used at the end of the style declaration, immediately before the semicolon (or "
        u"right curly brace) that ends the declaration. The extra text \"x\" is after \"!important\"."}},
      {u"p { @top-left { top: 0 } }",
       {1, 2013032605, 1, 5, 9, u"This nested at-rule is not valid here. This at-rule is valid only in @page."}},
      {u"p { background: linear-gradient(in srgb, red, blue) }",
       {2, 2023080700, 1, 33, 2,
        u"The <color-interpolation-method> value, which starts with \"in\", is gaining support but may not yet be "
        u"widely supported. This message is displayed only once."}},
      {u"p { background: linear-gradient(red, 50%, blue) }",
       {2, 2020040900, 1, 38, 3,
        u"Interpolation hints/gradient midpoints/<linear-color-hint> values for linear and radial gradients are not "
        u"supported by pre-Chromium versions of Edge, Internet Explorer, and some (mostly older) mobile browsers. "
        u"They are supported by recent versions of all modern browsers. This message is displayed only once."}},
      {u"p { background: linear-gradient(left, red, blue) }",
       {1, 2021051806, 1, 33, 4, u"Is the \"to\" keyword missing before this <side-or-corner> value?"}},
  };
  // The @font-feature-values row is the only one in this test with a length of -1. Its column 22
  // is the opening brace, the place where the family name should already have come: the keyword
  // takes 20 characters and a space follows.
  expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Covers notes on pseudo-elements, the names inside @font-feature-values, and functions used in
// values. Several rows deal with support in older browsers, which is why the legacy notes are
// switched on next.
TEST_F(TableMessages, PseudoElementsDescriptorsAndFunctions) {
  api.setFlag(configuration, 1001, 0x800, 1);    // the legacy compatibility notes
  api.setFlag(configuration, 1021, 0x100000, 1); // accessibility checks
  // The env() message 2022042401 is worded by what holds the call. Directly in "top" it begins
  // "This property value" and marks the property name, column 5 and length 3; inside calc() it
  // begins "This function" and marks "calc", column 10 and length 4. Both rows are needed to cover
  // the two openings under one id. The call itself is reported under another id, tested in
  // PseudoClassNotesAndValues. A quoted media type is measured with its quotes, so "text/foo" has
  // length 10.
  const std::vector<Row> rows = {
      {u"p::before { top: 0 }",
       {4, 2009112500, 1, 2, 8,
        u"The \"::before\" pseudo-element is a CSS 2.1 pseudo-element. For better backward compatibility with older "
        u"browsers like IE8 and below, use the one colon syntax \":before\" with CSS 2.1 pseudo-elements. The one "
        u"colon "
        u"syntax is also valid in CSS3 for CSS 2.1 pseudo-elements (but is not valid for new CSS3+ pseudo-elements). "
        u"This message for CSS 2.1 pseudo-elements is displayed up to 3 times."}},
      {u"::selection { color: red }",
       {2, 2021081900, 1, 1, 11,
        u"The \"::selection\" pseudo-element is not supported by iOS Safari and may not be supported on other iOS "
        u"browsers. This message is displayed only once."}},
      {u"::selection { color: red }",
       {2, 2020110501, 1, 1, 11,
        u"Ensure that selected text styles are not overridden for only aesthetic reasons. Unexpected changes to "
        u"selection styles may cause confusion. If overriding then ensure that the contrast ratio between text and "
        u"background is high enough [AA, 1.4.3]. This message is displayed only once."}},
      {u"@font-feature-values x { a: 1 }",
       {1, 2022100400, 1, 26, 1,
        u"Expected a feature value block (like @annotation, @character-variant, @historical-forms, @ornaments, "
        u"@styleset, @stylistic, or @swash), or a 'font-display' descriptor here in this @font-feature-values "
        u"at-rule."}},
      {u"@font-feature-values x { @styleset { 1a: 1 } }",
       {1, 2014100802, 1, 38, 2,
        u"The feature value name \"1a\" does not appear to be a valid CSS identifier when it must be."}},
      {u"p { top: env(safe-area-inset-top) }",
       {2, 2022042401, 1, 5, 3,
        u"This property value uses the env() function. The env() CSS function now has good support but is not "
        u"supported in some older browsers. Also, note that validation is limited when using env() due to technical "
        u"constraints. This message is displayed up to 3 times."}},
      {u"p { top: calc(env(safe-area-inset-top) + 1px) }",
       {2, 2022042401, 1, 10, 4,
        u"This function uses the env() function. The env() CSS function now has good support but is not supported in "
        u"some older browsers. Also, note that validation is limited when using env() due to technical constraints. "
        u"This message is displayed up to 3 times."}},
      {u"p { --x: 1 }",
       {2, 2016052003, 1, 5, 3,
        u"Found the CSS custom property (or variable name) \"--x\". CSS custom properties (variables) and the var() "
        u"function are not supported by old and obsolete browsers. Also, note that validation is limited when using "
        u"CSS variables due to technical constraints. This message is displayed only once."}},
      {u"p:nth-child(2 of .a) { top: 0 }",
       {2, 2024031200, 1, 15, 2,
        u"The \"of\" selector syntax is gaining support but may not yet be widely supported. This message is "
        u"displayed up to 3 times."}},
      {u"p { content: attr(data-x string) }",
       {2, 2025062000, 1, 26, 6,
        u"The \"string\" keyword may be temporarily supported for backwards compatibility. Consider using "
        u"\"raw-string\" instead. This message is displayed up to 3 times."}},
      {u"p { background-image: image-set(\"a.png\" type(\"text/foo\")) }",
       {2, 2021090400, 1, 46, 10, u"The media type (MIME type) \"text/foo\" is not a recognized image type."}},
      {u"p { content: attr(foo) }",
       {2, 2014120901, 1, 19, 3,
        u"The attribute name \"foo\" in this attr() function is not recognized. Ensure that this attribute name is "
        u"correct."}},
  };
  // The "::selection" sheet appears twice, for a support note and an accessibility note with the
  // same type and span. Only id and text tell them apart, so a row that mixed up the two would not
  // be noticed from its position.
  expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Covers notes tied to a single pseudo-class, then checks of content, image-set(), env(), var()
// and display values. Unlike PseudoClasses, it does not turn on the mobile setting.
TEST_F(TableMessages, PseudoClassNotesAndValues) {
  api.setFlag(configuration, 1001, 0x800, 1);    // the legacy compatibility notes
  api.setFlag(configuration, 1021, 0x100000, 1); // accessibility checks
  // The slash in content is marked in both its forms at column 25: with text after it the message
  // is a support note, and with nothing after it an error that alternative text is expected. In
  // the image-set() with two "1x" entries the second one is marked, at column 53, since the first
  // is valid until it is repeated; this row gives -1 as its id. For display, "run-in" marks the
  // property name at column 5 while "ruby" marks the value at column 14.
  const std::vector<Row> rows = {
      {u"input:required { color: red }",
       {2, 2024061200, 1, 6, 9,
        u"Ensure that mandatory (required) HTML input elements use the \"required\" attribute. Do not rely solely on "
        u"color (or CSS) to differentiate between required and optional inputs. [A, 3.3.2]. This message is "
        u"displayed only once."}},
      {u"p:in-range { top: 0 }",
       {2, 2014100903, 1, 2, 9,
        u"The \":in-range\" and \":out-of-range\" pseudo-classes typically apply only to elements like \"input\" "
        u"that may have range limitations. Elements that do not have range limitations can neither be 'in' nor 'out' "
        u"of range. Ensure this pseudo-class applies to the correct element(s). This message is displayed up to 3 "
        u"times."}},
      {u":focus-visible { top: 0 }",
       {2, 2020052201, 1, 1, 14,
        u"The \":focus-visible\" pseudo-class may require vendor prefixes or non-standard names, and may have limited "
        u"or no support in some browsers. This message is displayed only once."}},
      {u"a:focus { top: 0 }",
       {4, 2012030703, 1, 2, 6,
        u"Ensure that the focus indicator is visible (especially to people with low vision) and that the user can "
        u"visually identify it by relying on user agent support [AA, 2.4.7; G149]. This message is displayed up to 3 "
        u"times."}},
      {u"a:focus { top: 0 }",
       {4, 2019122704, 1, 2, 6,
        u"Ensure that the visual focus indicator contrast is at least 3 to 1 against adjacent colors [AA, 1.4.11]. "
        u"This message is displayed up to 3 times."}},
      {u"p:interest-source { top: 0 }",
       {2, 2026031701, 1, 2, 16,
        u"The \":interest-source\" and \":interest-target\" pseudo-classes have limited or no support. This message "
        u"is displayed up to 3 times."}},
      {u":heading { top: 0 }",
       {2, 2025111200, 1, 1, 8,
        u"The \":heading\" and \":heading()\" experimental pseudo-classes have limited or no support. This message is "
        u"displayed up to 3 times."}},
      {u"p::after { content: \"x\" / \"alt\" }",
       {2, 2020072401, 1, 25, 1,
        u"Alternative text after '/' is gaining support but may not yet be widely supported. This message is "
        u"displayed up to 3 times."}},
      {u"p::after { content: \"x\" / }",
       {1, 2020072400, 1, 25, 1,
        u"Expected alt text after the '/' in the following syntax: \"[ <string> | <counter> | <attr()> ]+\"."}},
      {u"p { background-image: image-set(image-set(\"a.png\" 1x) 1x) }",
       {1, 2022061000, 1, 33, 21, u"Cannot nest image-set() inside another image-set()."}},
      {u"p { background-image: image-set(\"a.png\" 1x, \"b.png\" 1x) }",
       {1, -1, 1, 53, 2,
        u"Every image within an image-set() must have a unique resolution but \"1x\" is not unique (this resolution "
        u"has already been used)."}},
      {u"p { top: env(safe-area-inset-top) }",
       {2, 2022042400, 1, 10, 24,
        u"Found an env() CSS function. The env() CSS function now has good support but is not supported in some "
        u"older browsers. Also, note that validation is limited when using env() due to technical constraints. This "
        u"message is displayed up to 3 times."}},
      {u"p { top: var(--x) }",
       {2, 2017053100, 1, 10, 8,
        u"Found a CSS var() function. CSS custom properties (variables) and the var() function are not supported by "
        u"old and obsolete browsers. Also, note that validation is limited when using CSS variables due to technical "
        u"constraints. This message is displayed only once."}},
      {u"p { display: run-in }",
       {2, 2021011204, 1, 5, 7,
        u"The \"run-in\" value for the \"display\" property has limited or no support. This message is displayed up "
        u"to 3 times."}},
      {u"p { display: ruby }",
       {2, 2022050300, 1, 14, 4,
        u"The \"ruby\" values for the \"display\" property have limited support. This message is displayed up to 3 "
        u"times."}},
      {u"p { display: ruby }",
       {2, 2014091701, 1, 14, 4,
        u"When using a language like HTML that supports dedicated ruby markup, use that markup instead of styling "
        u"arbitrary elements with ruby display values. Use correct markup to ensure that screen readers and non-CSS "
        u"renderers can interpret the ruby structures. This message is displayed up to 3 times."}},
  };
  // "a:focus" and "display: ruby" each stand in two rows, as one selector or value gives two
  // separate notes at the same span. The env() row marks the whole call, 24 characters from "env("
  // to the closing parenthesis.
  expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// Covers a cursor image with an incomplete hotspot, a container shorthand with an unknown type,
// and a float. Only the accessibility setting is turned on here.
TEST_F(TableMessages, CursorsContainersAndFloats) {
  api.setFlag(configuration, 1021, 0x100000, 1); // accessibility checks
  // The cursor sheet gives one coordinate where a pair is needed and no keyword after it. The span
  // is the image "url(a.cur)", column 13 and length 10, because the text says what must come after
  // that point. In "container: x / foo" the name x is accepted and only the part after the slash
  // is marked, at column 20.
  const std::vector<Row> rows = {
      {u"p { cursor: url(a.cur) 1 }",
       {1, 2026012921, 1, 13, 10,
        u"Expected valid hotspot coordinates or a comma after here, followed by a valid cursor keyword value."}},
      {u"p { container: x / foo }",
       {1, 2026012919, 1, 20, 3,
        u"Expected a valid <'container-type'> value after '/', where <'container-type'> = \"normal | size | "
        u"inline-size\"."}},
      {u"p { float: left }",
       {4, 2012030701, 1, 12, 4,
        u"Ensure that floating elements do not cause the page's visual presentation order to differ from its source "
        u"code order [A, 1.3.2; C27] [A, 2.4.3; C27]. The visual order should match the source order. This message "
        u"is displayed up to 3 times."}},
  };
  expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// The sentences the checks add with extended information, legacy notes and accessibility checks at every WCAG level.
TEST_F(TableMessages, AddedSentencesWithAllNotes) {
  api.setFlag(configuration, 1001, 0x800, 1);    // the legacy compatibility notes
  // A second bit of the setting used on the line before. The two are independent: one brings in
  // the legacy notes, the other lengthens the texts, and the rows below need both.
  api.setFlag(configuration, 1001, 0x200, 1);    // extended information
  api.setFlag(configuration, 1021, 0x100000, 1); // accessibility checks
  // The same four bits as in the second pass of AccessibilityNotes. The scaling row depends on
  // them for its "[AAA, 2.3.3]" mark, and its added advice comes after that mark.
  for (const uint32_t bit : {1u, 4u, 8u, 512u}) api.setFlag(configuration, 1035, bit, 1); // WCAG, all levels
  // Most sheets here also appear in an earlier test with the short text, and type, id and position
  // agree. Where a message has a display limit, the additions come before that closing sentence;
  // the @property and @keyframes messages have none, so their additions end the text. The cursor
  // sheet is new: after "url(a.cur)," no keyword follows, and the comma itself is marked at column
  // 23.
  const std::vector<Row> rows = {
      {u"a:focus { top: 0 }",
       {4, 2019122704, 1, 2, 6,
        u"Ensure that the visual focus indicator contrast is at least 3 to 1 against adjacent colors [AA, 1.4.11]. "
        u"This will also benefit people using screens in brightly lit areas (like outside in the sun). Visit "
        u"https://www.sarasoueidan.com/blog/focus-indicators/ for more information. This message is displayed up to 3 "
        u"times."}},
      {u"p:nth-child(2 of .a) { top: 0 }",
       {2, 2024031200, 1, 15, 2,
        u"The \"of\" selector syntax is gaining support but may not yet be widely supported. Some older browsers still "
        u"in use may not support this syntax. Visit https://caniuse.com/?search=css-nth-child-of for more "
        u"information. This message is displayed up to 3 times."}},
      {u"p { top: env(safe-area-inset-top) }",
       {2, 2022042400, 1, 10, 24,
        u"Found an env() CSS function. The env() CSS function now has good support but is not supported in some "
        u"older browsers. Also, note that validation is limited when using env() due to technical constraints. "
        u"Support appropriate fallback CSS if more browser compatibility is required. Visit "
        u"https://caniuse.com/?search=css%20env%28%29 for more information. This message is displayed up to 3 "
        u"times."}},
      {u"@property x { syntax: \"*\"; inherits: false }",
       {1, 2026012950, 1, 11, 1,
        u"Missing or invalid <custom-property-name> after @property. Note that <custom-property-name> must start "
        u"with two dashes. Visit https://www.w3.org/Style/CSS/at-rules/property for more information."}},
      {u"@keyframes { 0% { top: 0 } }",
       {1, 2013032201, 1, 1, 10,
        u"A valid <keyframes-name> is missing in the @keyframes at-rule. An valid identifier or string that specifies "
        u"the <keyframes-name> must follow the keyword \"@keyframes\". Visit "
        u"https://www.w3.org/Style/CSS/at-rules/keyframes for more information."}},
      {u"@function --f() { }",
       {2, 2025051401, 1, 1, 9,
        u"The @function at-rule is missing the \"result\" descriptor. The function is still valid but it will always "
        u"return the guaranteed-invalid value. This message is displayed up to 3 times."}},
      {u"p { top: 0 !important }",
       {4, 2016072804, 1, 12, 10,
        u"The use of \"!important\" is considered bad practice and should be avoided if possible. It breaks the "
        u"normal CSS cascade and use of specificity. It also makes debugging more difficult. This message is "
        u"displayed only once."}},
      {u"p { transform: scale(2) }",
       {4, 2020111103, 1, 16, 5,
        u"Scaling/zooming animations are problematic for accessibility and may trigger certain types of migraine "
        u"headaches. If such animations are used then provide a control to allow users to turn them off. [AAA, "
        u"2.3.3]. Also, consider making use of the prefers-reduced-motion media feature. Visit "
        u"https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Properties/transform#accessibility for more "
        u"information. This message is displayed up to 3 times."}},
      {u"p { cursor: url(a.cur), }",
       {1, 2026012922, 1, 23, 1,
        u"Expected a required valid cursor keyword value here (like auto, crosshair, help, move, pointer, text, "
        u"*-resize, etc.). Visit https://developer.mozilla.org/en-US/docs/Web/CSS/Reference/Properties/cursor for more "
        u"information."}},
      {u"p { font-family: \"serif\" }",
       {2, 2021090805, 1, 18, 7,
        u"The font family name \"serif\" appears to be a generic name but the name is quoted. Generic family names are "
        u"keywords and must not be quoted. If quoted then the user agent may assume that a specific family with the "
        u"name \"serif\" is being requested rather than a generic family. This message is displayed up to 10 "
        u"times."}},
  };
  // A wording change in one of these messages usually has to be made twice, here and in the test
  // that holds the short form, since both texts are written out in full.
  expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

// The note on a transition longhand beside the shorthand is a stored message of the results, not a box beside them.
TEST_F(TableMessages, TransitionLonghandBesideTheShorthand) {
  // Needs no settings, so the default configuration alone must produce the note. The span is the
  // longhand's name, "transition-delay" at column 25 with length 16, and not the shorthand at
  // column 5. The text names both properties.
  const std::vector<Row> rows = {
      {u"p { transition: all 1s; transition-delay: 1s }",
       {4, 2016101301, 1, 25, 16,
        u"The \"transition\" shorthand property and the \"transition-delay\" property have both been used. Consider "
        u"using only the \"transition\" shorthand property. This message is displayed up to 5 times."}},
  };
  expectRows(rows, [this](std::u16string_view css) { return sheet(css); });
}

} // namespace
