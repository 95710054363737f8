// Preludes, conditions and font descriptors through the engine library with the default configuration: the
// conditions after an @import URL, @layer names, the @scope prelude, declarations inside style() queries, unknown
// functions in container conditions, and the @font-face descriptors built from the font productions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/css/css_check_fixture.h"

namespace {

using markuptest::Msg;

class Preludes : public csstest::CssCheck {
protected:
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
  // The filter fields are type, id, line, column and length, and -1 leaves a field open. This one
  // therefore counts an id whatever its type or place.
  static size_t count(const std::vector<Msg> &messages, int64_t id) {
    return markuptest::countMessages(messages, {-1, id, -1, -1, -1});
  }
  // Type 1 is an error. Warnings and tips are not counted, so a sheet with zero errors may still
  // produce messages.
  static size_t errors(const std::vector<Msg> &messages) {
    return markuptest::countMessages(messages, {1, -1, -1, -1, -1});
  }
};

TEST_F(Preludes, ImportConditions) {
  const auto clean = sheet(u"@import url(x.css) layer(base) supports(display: grid) screen, print;");
  EXPECT_EQ(errors(clean), 0u) << markuptest::describe(clean);
  // The same conditions as above in the other order: layer() has to come before supports().
  const auto misplaced = sheet(u"@import url(x.css) supports(display: grid) layer(base);");
  EXPECT_EQ(count(misplaced, 2022121202), 1u) << markuptest::describe(misplaced);
  const auto leadingAnd = sheet(u"@import url(x.css) and screen;");
  // Columns count from 1: "@import " takes 8 characters and "url(x.css)" 10, so after one space
  // "and" stands at column 20 with length 3.
  EXPECT_TRUE(markuptest::hasMessage(
      leadingAnd, {1, 2026012915, 1, 20, 3,
                   u"The keyword \"and\" is not valid here (a <media-query-list> cannot start with \"and\")."}))
      << markuptest::describe(leadingAnd);
  const auto layerWord = sheet(u"@import \"x.css\" layer screen;");
  EXPECT_EQ(errors(layerWord), 0u) << markuptest::describe(layerWord);
}

TEST_F(Preludes, LayerNames) {
  const auto two = sheet(u"@layer a.b, c;");
  EXPECT_EQ(errors(two), 0u) << markuptest::describe(two);
  // A name part may not start with a digit. The position is that of the part after the dot, column
  // 10 and length 2, and the single error shows that nothing further is reported for the rest of
  // the prelude.
  const auto bad = sheet(u"@layer a.1b;");
  EXPECT_TRUE(markuptest::hasMessage(bad, {1, 2026012933, 1, 10, 2, u"Bad CSS identifier (<ident>)."}))
      << markuptest::describe(bad);
  EXPECT_EQ(errors(bad), 1u) << markuptest::describe(bad);
}

TEST_F(Preludes, ScopePreludes) {
  // Covers start and end, an end alone, a selector list nested inside a function, and no prelude
  // at all.
  for (const char16_t *css : {u"@scope (.card) to (.content) { p { color: red } }", u"@scope to (.x) { p { color: red } }",
                              u"@scope (:is(.a, .b)) { p { color: red } }", u"@scope { p { color: red } }"}) {
    const auto messages = sheet(css);
    EXPECT_EQ(errors(messages), 0u) << markuptest::describe(messages);
  }
  const auto missing = sheet(u"@scope (.card) to .x { p { color: red } }");
  // The message points at "to" in column 16, length 2, and not at the ".x" that lacks its
  // parentheses.
  EXPECT_TRUE(markuptest::hasMessage(missing, {1, 2024032900, 1, 16, 2, u"Expected \"( <scope-end> )\" after \"to\"."}))
      << markuptest::describe(missing);
}

TEST_F(Preludes, StyleQueriesQueueTheirDeclarations) {
  // The queued declaration is checked like any other: its value error points into the condition.
  const auto queued = sheet(u"@container style(font-weight: 5000) { p { color: red } }");
  // The value starts at column 31: "@container " is 11 characters, "style(" 6, "font-weight:" 12,
  // then a space. The extra parenthesis in the nested sheet below moves it to 32. The id is left
  // open, because text and position identify the message.
  EXPECT_TRUE(markuptest::hasMessage(queued, {1, -1, 1, 31, 4, u"The value \"5000\" is invalid."})) << markuptest::describe(queued);
  const auto clean = sheet(u"@container style(--x: 1) { p { color: red } }");
  EXPECT_EQ(errors(clean), 0u) << markuptest::describe(clean);
  const auto nested = sheet(u"@container style((font-weight: 5000)) { p { color: red } }");
  EXPECT_TRUE(markuptest::hasMessage(nested, {1, -1, 1, 32, 4, u"The value \"5000\" is invalid."})) << markuptest::describe(nested);
}

TEST_F(Preludes, UnknownFunctionsInContainerConditions) {
  const auto unknown = sheet(u"@container foo(x) { p { color: red } }");
  EXPECT_TRUE(markuptest::hasMessage(unknown, {1, 2026012939, 1, 12, -1,
                                               u"Invalid or unknown CSS function foo() for @container."}))
      << markuptest::describe(unknown);
  EXPECT_EQ(count(unknown, 2026012939), 1u) << markuptest::describe(unknown);
  // Unknown functions in @supports do not get this message; it belongs to @container conditions.
  const auto supports = sheet(u"@supports (display: grid) or foo(x) { p { color: red } }");
  EXPECT_EQ(count(supports, 2026012939), 0u) << markuptest::describe(supports);
}

TEST_F(Preludes, PropertySyntaxDescriptor) {
  const auto good = sheet(u"@property --x { syntax: \"<length> | auto\"; inherits: false; initial-value: 1px }");
  EXPECT_EQ(errors(good), 0u) << markuptest::describe(good);
  // Two components need a "|" between them. The error is placed on the descriptor name, column 17
  // and length 6, not on the string.
  const auto two = sheet(u"@property --x { syntax: \"<length> <color>\"; inherits: false; initial-value: 1px }");
  EXPECT_TRUE(markuptest::hasMessage(two, {1, -1, 1, 17, 6, u"The value of the \"syntax\" descriptor is invalid."}))
      << markuptest::describe(two);
}

TEST_F(Preludes, FontFaceDescriptors) {
  const auto good = sheet(u"@font-face { font-family: \"My Font\"; src: local(x), url(a.woff2) format(\"woff2\") "
                          u"tech(variations); unicode-range: U+0025-00FF, u+4??; font-style: oblique 10deg 20deg; "
                          u"font-feature-settings: \"kern\" 1; font-variation-settings: \"wght\" 400; "
                          u"font-weight: bold 900 }");
  EXPECT_EQ(errors(good), 0u) << markuptest::describe(good);
  EXPECT_EQ(count(good, 2009120300), 1u) << markuptest::describe(good); // the licence tip, once
  struct Case {
    const char16_t *descriptor;
    int64_t id; // the error expected (-1: the invalid-value message)
  };
  const Case cases[] = {
      {u"unicode-range: U+110000", -1}, {u"unicode-range: U+4?5", -1}, {u"unicode-range: U+2?????", -1},
      {u"unicode-range: U+00FF-0025", 2020070605}, {u"font-weight: 1001", 2020070301},
      {u"font-feature-settings: liga 1", 2023040600}, {u"font-variation-settings: \"wght\"", 2020070603},
      {u"src: \"a.woff\"", -1}, {u"font-family: a, b", -1},
  };
  for (const Case &c : cases) {
    std::u16string css(u"@font-face { ");
    css += c.descriptor;
    css += u" }";
    const auto messages = sheet(css);
    // At least one and not exactly one, since each rule holds a single descriptor and other errors
    // may stand beside the expected one. An id of -1 accepts any error.
    EXPECT_GE(markuptest::countMessages(messages, {1, c.id, -1, -1, -1}), 1u)
        << markuptest::describe(messages);
  }
  // A weight out of range is accepted with its error: no invalid-value message beside it.
  const auto weight = sheet(u"@font-face { font-family: a; src: url(a.woff); font-weight: 1001 }");
  EXPECT_EQ(errors(weight), 1u) << markuptest::describe(weight);
  // The number 5 itself is within range, so it is the plus sign that is refused: the message is
  // the invalid-value one at the descriptor name, column 48, and not the range error.
  const auto plus = sheet(u"@font-face { font-family: a; src: url(a.woff); font-weight: +5 }");
  EXPECT_EQ(count(plus, 2020070301), 0u) << markuptest::describe(plus);
  EXPECT_TRUE(markuptest::hasMessage(plus, {1, -1, 1, 48, 11, u"The value of the \"font-weight\" descriptor is "
                                                               u"invalid."}))
      << markuptest::describe(plus);
}

TEST_F(Preludes, FeatureSettingsNotes) {
  // Two rules use the same setting, yet each note is expected once, so these notes are given per
  // sheet and not per use.
  const auto messages = sheet(u"p { font-feature-settings: \"liga\" 0 } a { font-feature-settings: \"liga\" 0 }");
  EXPECT_EQ(count(messages, 2023072405), 1u) << markuptest::describe(messages);
  EXPECT_EQ(count(messages, 2018090401), 1u) << markuptest::describe(messages);
  // The property reports an unquoted tag with the same id as the @font-face descriptor does, and
  // with no second error for the value.
  const auto unquoted = sheet(u"p { font-feature-settings: liga 1 }");
  EXPECT_EQ(count(unquoted, 2023040600), 1u) << markuptest::describe(unquoted);
  EXPECT_EQ(errors(unquoted), 1u) << markuptest::describe(unquoted);
  const auto variation = sheet(u"p { font-variation-settings: \"wght\" 400 }");
  EXPECT_EQ(count(variation, 2018090502), 1u) << markuptest::describe(variation);
  EXPECT_EQ(count(variation, 2018090503), 1u) << markuptest::describe(variation);
  EXPECT_EQ(errors(variation), 0u) << markuptest::describe(variation);
}

TEST_F(Preludes, CounterStyleRanges) {
  // The lower bound 10 is above the upper bound 5. The valid sheet below has two ranges, the
  // second open at its upper end.
  const auto backwards = sheet(u"@counter-style x { system: cyclic; symbols: a; range: 10 5 }");
  EXPECT_EQ(count(backwards, 2026012914), 1u) << markuptest::describe(backwards);
  EXPECT_EQ(errors(backwards), 1u) << markuptest::describe(backwards);
  const auto good = sheet(u"@counter-style x { system: cyclic; symbols: a; range: 1 5, 10 infinite }");
  EXPECT_EQ(errors(good), 0u) << markuptest::describe(good);
}

} // namespace

namespace {

TEST_F(Preludes, CleanListsOfFontValuesAndPreludes) {
  // Valid lists with several entries each, where a wrong step from one entry to the next would
  // show up as an error. Neighbouring ranges share an end point, U+1 and U+2, which is allowed,
  // and the custom property ends in a space before its semicolon.
  const auto messages = sheet(u"@font-face {\n  font-family: \"Bench\";\n  src: local(Bench);\n"
                              u"  unicode-range: U+0-1, U+1-2, U+2-3;\n"
                              u"  font-feature-settings: \"kern\" 0, \"ss01\" 1, \"cv07\" 0;\n}\n"
                              u"@layer base0.part, base1.part, base2.part;\n"
                              u":root {\n  --bench: (a0 [b] c) (a1 [b] c) ;\n}\n");
  EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1}), 0u) << markuptest::describe(messages);
}

} // namespace

namespace {

TEST_F(Preludes, CustomPropertyValuesAreDeclarationValues) {
  const auto unmatched = sheet(u":root { --x: (a) b); }");
  EXPECT_TRUE(markuptest::hasMessage(
      unmatched, {1, 2026012923, 1, 19, 1, u"Error found in <declaration-value>: unmatched ')' found."}))
      << markuptest::describe(unmatched);
  // Inside the quoted string "!", ";" and ")" are plain text, and a value of nothing but a space
  // is accepted for a custom property.
  for (const char16_t *css : {u":root { --x: (a) [b] \"!;)\"; --y: ; --z: rgb(1 2 3); }"}) {
    const auto messages = sheet(css);
    EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1}), 0u) << markuptest::describe(messages);
  }
}

} // namespace

namespace {

TEST_F(Preludes, ItalicFacesGetTheAccessibilityNoteThreeTimes) {
  api.setFlag(configuration, 1021, 0x100000, 1);
  api.setFlag(configuration, 1035, 1, 0); // accessibility without WCAG levels
  std::u16string css;
  // Four italic faces, one more than the expected three notes, so the count shows the limit at
  // work.
  for (const char16_t *family : {u"a", u"b", u"c", u"d"}) {
    css += u"@font-face { font-family: ";
    css += family;
    css += u"; src: local(x); font-style: italic }\n";
  }
  const auto messages = sheet(css);
  EXPECT_EQ(count(messages, 2021091002), 3u) << markuptest::describe(messages);
  // The same sheet with only the accessibility flag cleared, which ties the note to that flag.
  api.setFlag(configuration, 1021, 0x100000, 0);
  const auto off = sheet(css);
  EXPECT_EQ(count(off, 2021091002), 0u) << markuptest::describe(off);
}

} // namespace
