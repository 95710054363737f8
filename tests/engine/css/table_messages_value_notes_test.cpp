// The notes and errors that the property checkers, the selector parser and the math function checkers hand to the
// value-level checks (the line-height and positioning notes of accessibility, the namespace prefix error and notes,
// the trigonometric functions' note) and the "shorthand" word of a value message, each reached from a sheet through
// the engine library with the default configuration: its type, id, place and whole text.
#include <gtest/gtest.h>

#include "engine/css/table_messages_fixture.h"

namespace {

using tabletest::SheetRows;
using tabletest::access, tabletest::notes, tabletest::legacy, tabletest::plain;

class TableMessagesValueNotes : public SheetRows {};

constexpr const char16_t *lineHeight =
    u"Use a minimum value of 1.5 for \"line-height\" for main paragraph content. Lower values may cause content to be "
    u"difficult to read for people with cognitive concerns such as dyslexia.";
constexpr const char16_t *obscure =
    u"Ensure that elements positioned with \"absolute\" or \"fixed\" do not obsure other content when the page is "
    u"zoomed to increase text size.";
constexpr const char16_t *repainting =
    u"Scrolling elements containing fixed or sticky content can cause performance and accessibility issues due to "
    u"frequent repainting. This message is displayed up to 3 times.";
constexpr const char16_t *trig =
    u"Trigonometric function like sin(), cos(), tan(), asin(), acos(), atan(), and atan2() are gaining support but "
    u"may not yet be widely supported. This message is displayed up to 3 times.";
constexpr const char16_t *verticalBar =
    u"A vertical bar was used for CSS3 namespace functionality. Some browsers may not support namespaces and, if not "
    u"supported, this selector and rule may be ignored, as well as any other selectors and rules using the vertical "
    u"bar character and namespaces. This message is displayed only once.";

// A number below 1.5 for line-height (with the guideline level AAA, a warning of its own id) and each position
// keyword's notes, at the declaration.
TEST_F(TableMessagesValueNotes, LineHeightAndPositionNotes) {
  expectRows({
      {access, u"p { line-height: 1.2 }",
       {4, 2019031800, 1, 18, 3, std::u16string(lineHeight) + u" This message is displayed up to 3 times."}},
      {notes, u"p { line-height: 1.2 }",
       {2, 2019031801, 1, 18, 3, std::u16string(lineHeight) + u" [AAA, 1.4.8]. This message is displayed up to 3 times."}},
      {access, u"p { line-height: 0.9em; line-height: 1.4 }", {4, 2019031800, 1, 38, 3, lineHeight}},
      {access, u"div { position: fixed }",
       {4, 2018042500, 1, 7, 8, std::u16string(obscure) + u" This message is displayed up to 3 times."}},
      {access, u"div { position: fixed }", {4, 2024050201, 1, 7, 8, repainting}},
      {notes, u"div { position: absolute }",
       {4, 2012030702, 1, 7, 8,
        u"Ensure that the absolute positioning of elements does not cause the page's visual presentation order to "
        u"differ from its source code order [A, 1.3.2; C27] [A, 2.4.3; C27]. The visual order should match the source "
        u"order. Visit https://www.w3.org/TR/WCAG20-TECHS/C27.html for more information. This message is displayed up "
        u"to 3 times."}},
      {notes, u"div { position: absolute }",
       {4, 2018042501, 1, 7, 8, std::u16string(obscure) + u" [AAA, 1.4.8]. This message is displayed up to 3 times."}},
      {access, u"div { position: sticky }", {4, 2024050201, 1, 7, 8, repainting}},
  });
}

// A prefix that no @namespace rule declared (type and attribute selectors), the vertical-bar note, and the note of
// the @namespace rule itself (legacy notes).
TEST_F(TableMessagesValueNotes, Namespaces) {
  constexpr const char16_t *prefixTail =
      u" namespace prefix is invalid. Use the @namespace at-rule to declare a namespace prefix. Note: Namespace "
      u"prefixes are, like CSS counter names, case-sensitive. A selector containing a namespace prefix that has not "
      u"been previously declared for namespaced selectors is an invalid selector. NOTE: A syntactically invalid or "
      u"misplaced @namespace at-rule is ignored and invalidates the style sheet.";
  expectRows({
      {plain, u"svg|a { color: red }", {1, 2010010803, 1, 1, 3, u"The \"svg\"" + std::u16string(prefixTail)}},
      {plain, u"svg|a { color: red }", {4, 2010011101, 1, 4, 1, verticalBar}},
      {plain, u"a[xl|href] { color: red }", {1, 2010010803, 1, 3, 2, u"The \"xl\"" + std::u16string(prefixTail)}},
      {legacy, u"@namespace svg url(http://www.w3.org/2000/svg);\nsvg|a { color: red }",
       {4, 2010011100, 1, 1, 1,
        u"The @namespace at-rule is a CSS3 at-rule but not a CSS1 or CSS 2.1 at-rule. Some browsers may not support "
        u"(or fully support) this at-rule. For example, Internet Explorer 8 and below do not support @namespace (but "
        u"IE9+ and current versions of all major browsers do). This message is displayed only once."}},
  });
}

// A declared prefix, "*" and an empty prefix give the vertical-bar note alone.
TEST_F(TableMessagesValueNotes, DeclaredOrUniversalPrefixes) {
  for (const char16_t *css : {u"@namespace svg url(http://www.w3.org/2000/svg);\nsvg|a { color: red }",
                              u"*|a { color: red }", u"|a { color: red }", u"a[*|href] { color: red }"}) {
    const auto messages = check(css, [&](int64_t job) { api.setInteger(job, 5001, 10); });
    EXPECT_EQ(markuptest::countMessages(messages, {1, 2010010803, -1, -1, -1}), 0u) << markuptest::describe(messages);
    EXPECT_TRUE(markuptest::hasMessage(messages, {4, 2010011101, -1, -1, 1, verticalBar}))
        << markuptest::describe(messages);
  }
}

// The note of the trigonometric functions, also where a math function stands for a typed value.
TEST_F(TableMessagesValueNotes, TrigonometricFunctions) {
  expectRows({
      {legacy, u"b { width: calc(sin(30deg) * 10px) }", {2, 2023042603, 1, 17, 3, trig}},
      {legacy, u"b { width: calc(10px * cos(1turn)) }", {2, 2023042603, 1, 24, 3, trig}},
      {legacy, u"b { rotate: atan2(1, 2) }", {2, 2023042603, 1, 13, 5, trig}},
  });
}

// The invalid-value message names a shorthand property as such.
TEST_F(TableMessagesValueNotes, ShorthandWord) {
  expectRows({
      {plain, u"p { margin: red }", {1, -1, 1, 5, 6, u"The value of the \"margin\" shorthand property is invalid."}},
      {plain, u"p { margin-top: red }", {1, -1, 1, 5, 10, u"The value of the \"margin-top\" property is invalid."}},
  });
}

// Nested group rules: a ';' after one's block ends the item (only a second one is stray), and a declaration inside
// one is a declaration of the style rule around it (an unknown name is an unknown property, not the at-rule's).
TEST_F(TableMessagesValueNotes, NestedGroupRules) {
  const auto run = [this](const char16_t *css) {
    return check(css, [&](int64_t job) { api.setInteger(job, 5001, 10); });
  };
  const markuptest::Msg stray{1, -1, -1, -1, 1, u"Found an extra or misplaced semicolon"};
  auto messages = run(u"a { @media print { b { color: red } } ; color: blue }");
  EXPECT_EQ(markuptest::countMessages(messages, stray), 0u) << markuptest::describe(messages);
  messages = run(u"a { @supports (display: grid) { b { color: red } } ; ; color: blue }");
  EXPECT_EQ(markuptest::countMessages(messages, {1, -1, 1, 54, 1, stray.text}), 1u) << markuptest::describe(messages);
  EXPECT_EQ(markuptest::countMessages(messages, stray), 1u) << markuptest::describe(messages);
  expectRows({
      {plain, u"c { @media print { colr: red } }",
       {1, -1, 1, 20, 4, u"The \"colr\" property is not a recognized property. Should this property be \"color\"?"}},
      {plain, u"c { @supports (display: grid) { color: red; colr: red } }",
       {1, -1, 1, 45, 4, u"The \"colr\" property is not a recognized property. Is it misspelled?"}},
      {plain, u"@font-face { colr: red }",
       {1, -1, 1, 14, 4, u"The \"colr\" descriptor is not a recognized descriptor for @font-face at-rules."}},
  });
}

} // namespace

namespace {

// The typed steps of the property dispatch test colours, url() values and angles as they test lengths and numbers: a
// value of the type passes, a value of another type is invalid.
TEST_F(TableMessagesValueNotes, TypedStepsTestColoursUrlsAndAngles) {
  struct Case {
    const char16_t *property, *valid, *invalid;
  };
  const Case cases[] = {
      {u"-moz-binding", u"url(a.xml)", u"red"},          {u"caret-color", u"red", u"10px"},
      {u"elevation", u"10deg", u"red"},                  {u"glyph-orientation-horizontal", u"90deg", u"red"},
      {u"scrollbar-face-color", u"#fff", u"url(a.png)"},
  };
  for (const Case &c : cases) {
    const std::u16string invalidText = u"The value of the \"" + std::u16string(c.property) + u"\" property is invalid.";
    for (const bool valid : {true, false}) {
      const std::u16string css = u"p { " + std::u16string(c.property) + u": " + (valid ? c.valid : c.invalid) + u" }";
      const auto messages = check(css, [&](int64_t job) { api.setInteger(job, 5001, 10); });
      EXPECT_EQ(markuptest::countMessages(messages, {1, -1, 1, 5, -1, invalidText}), valid ? 0u : 1u)
          << u16::toUtf8(css) << "\n" << markuptest::describe(messages);
    }
  }
}

} // namespace

namespace {

// Each language code of :lang() is checked as a language code: a quoted one, a wildcard one and an unknown one each
// get their note or error at the code.
TEST_F(TableMessagesValueNotes, LanguageCodesOfTheLangPseudoClass) {
  const std::u16string invalid =
      u"The \":lang()\" pseudo-class appears to specify an invalid or unrecognized language code ";
  expectRows({
      {plain, u"p:lang(\"en\") { color: red }",
       {2, 2024080601, 1, 8, 4,
        u"Quoted language codes (as <string> values) have limited support. This message is displayed only once."}},
      {plain, u"p:lang(\"*-CH\") { color: red }",
       {2, 2024080602, 1, 8, 6, u"Wildcard language codes like \"*-CH\" have limited support."}},
      {plain, u"p:lang(xx_yy) { color: red }", {1, 2020052202, 1, 8, 5, invalid + u"\"xx_yy\"."}},
  });
  // A known code, unquoted, passes without a word.
  const auto messages = check(u"p:lang(en) { color: red }", [&](int64_t job) { api.setInteger(job, 5001, 10); });
  EXPECT_EQ(markuptest::countMessages(messages, {-1, -1, 1, 8, -1, u""}), 0u) << markuptest::describe(messages);
}

} // namespace
