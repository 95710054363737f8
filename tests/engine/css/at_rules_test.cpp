// At-rules through the engine library with the default configuration: the dispatch of names (unknown, proprietary,
// Tailwind and SCSS ones through the onUnknownCSSAtruleMessage program), skipping, placement, the statement
// at-rules, the preludes of the descriptor-block at-rules and the rule-level checks (duplicates, required
// descriptors, a "font-face" selector without its '@').
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/css/css_check_fixture.h"

namespace {

using markuptest::Msg;

// Runs small style sheets through the checker and compares the messages that come back by id,
// place and text. A test hands its text to sheet(), which returns the messages of one complete
// check. count() or a markuptest helper then picks out the ones of interest, and expectCounts()
// does the same for a table of sheets. Nothing is carried from one sheet() call to the next except
// settings made on the engine or the configuration, so a limit on repeated messages starts afresh
// with each text.
class AtRules : public csstest::CssCheck {
protected:
  // The callback sets integer 5001 to 10 on the job it is handed. The tests that check a whole
  // HTML document call check() directly and run without this setting.
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
  // Fields set to -1 are left open, so this counts by id alone, wherever the message stands. Tests
  // that care about the place give line, column and length themselves.
  static size_t count(const std::vector<Msg> &messages, int64_t id) {
    return markuptest::countMessages(messages, {-1, id, -1, -1, -1});
  }
  // A sheet and how often a message id comes out of it.
  struct IdCount {
    // The text is held by pointer, not copied: a case built from a std::u16string needs that
    // string alive and unchanged until expectCounts() returns.
    const char16_t *css;
    int64_t id;
    // An exact number, so 0 asserts that the message is absent and 1 also fails when it comes out
    // twice.
    size_t times;
  };
  // N is deduced from the table, so a case can be added without keeping a size in step. EXPECT_EQ
  // lets the remaining cases run after a failure; the output lists the messages of the failing
  // sheet.
  template <size_t N> void expectCounts(const IdCount (&cases)[N]) {
    for (const IdCount &c : cases) {
      const auto messages = sheet(c.css);
      EXPECT_EQ(count(messages, c.id), c.times) << markuptest::describe(messages);
    }
  }
};

// The block of "@foo" holds a rule of its own, so the skip has to balance braces: ending at the
// first '}' would leave a stray '}' in front of "p { }". The message covers "@foo" with its '@',
// hence column 1 and length 4.
TEST_F(AtRules, AnUnknownAtRuleIsSkippedWithItsBlock) {
  const auto messages = sheet(u"@foo { a { b: c } } p { }");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2014010304, 1, 1, 4, u"Invalid or unknown CSS at-rule @foo. Is it misspelled? This at-rule will "
                                         u"be ignored."}))
      << markuptest::describe(messages);
  // "p { }" is read after it: its empty block is reported.
  EXPECT_EQ(count(messages, 2014102701), 1u) << markuptest::describe(messages);
}

// A name decides which message comes out, and the place is pinned along with the id. Where a row
// has -1 for line, column or length, that part is left open.
TEST_F(AtRules, NamesAndTheirMessages) {
  struct Case {
    const char16_t *css;
    int64_t id;
    size_t times;
    int64_t line, column, length;
  };
  // Four "@apply" rules give three messages, so repeats in one document are capped. In "@ media"
  // the message sits on the space after the '@', column 2. "\6d " is the CSS escape of 'm', so
  // that name still reads as media and gets an id of its own instead of the unknown one. "@MEDIA"
  // shows that names match in any letter case. In the last row 16 characters precede "@foo", hence
  // column 17.
  const Case cases[] = {
      {u"@ media screen { a { color: red } }", 2013052901, 1, 1, 2, 1},
      {u"@apply x; @apply x; @apply x; @apply x;", 2024021901, 3, 1, -1, 6},
      {u"@tailwind base;", 2024021900, 1, 1, 1, 9},
      {u"@include m;", 2026021300, 1, 1, 1, 8},
      {u"@-moz-foo {}", 2014010303, 1, 1, 1, 9},
      {u"@;", 2014010304, 1, 1, 1, 1},
      {u"@\\6d edia screen { a { color: red } }", 2014010200, 1, 1, 1, -1},
      {u"@MEDIA screen { a { color: red } }", 2014010304, 0, -1, -1, -1},
      {u"@media screen { @foo } p { color: red }", 2014010304, 1, 1, 17, 4},
  };
  for (const Case &c : cases) {
    const auto messages = sheet(c.css);
    EXPECT_EQ(markuptest::countMessages(messages, {-1, c.id, c.line, c.column, c.length}), c.times)
        << markuptest::describe(messages);
  }
}

// The same sheet closes the table of NamesAndTheirMessages, which pins the place of the message;
// here the concern is what the skip leaves behind. Taking the '}' as part of "@foo" would keep
// @media open to the end of the text.
TEST_F(AtRules, AnUnknownAtRuleInsideMediaLeavesTheBlockItsEnd) {
  // The '}' after "@foo" ends the @media block, so "p" is a rule of the sheet and nothing is unclosed.
  const auto messages = sheet(u"@media screen { @foo } p { color: red }");
  EXPECT_EQ(count(messages, 2019070612), 0u) << markuptest::describe(messages);
  EXPECT_EQ(count(messages, 2019070613), 0u) << markuptest::describe(messages);
}

// No ';', block or closing '}' follows "@foo", so the skip runs into the end of the text. The
// missing end is reported in addition to the unknown name and does not replace it.
TEST_F(AtRules, AnAtRuleAtTheEndCannotFindItsEnd) {
  const auto messages = sheet(u"p { color: red }\n@foo");
  EXPECT_EQ(count(messages, 2014010304), 1u) << markuptest::describe(messages);
  EXPECT_EQ(markuptest::containing(messages, u"Can't find the end of this at-rule.").size(), 1u)
      << markuptest::describe(messages);
}

// Searched by text, so the test does not fix which id carries the sentence. The "margin"
// declaration after the ';' keeps the @page block from being empty.
TEST_F(AtRules, InsidePageTheUnknownMessageNamesTheMarginRules) {
  const auto messages = sheet(u"@page { @foo; margin: 1cm }");
  EXPECT_EQ(markuptest::containing(messages, u"The @page at-rule must not contain any at-rules except for margin "
                                             u"at-rules.")
                .size(),
            1u)
      << markuptest::describe(messages);
}

TEST_F(AtRules, Placement) {
  // An @import has to come before @namespace, style rules and block at-rules, with an id of its
  // own when it follows @namespace; an @layer statement or @charset may precede it. An @namespace
  // may follow @import but not @font-face. An @charset is bound to the very first character, so
  // one newline before it is enough for 2026012951, and its lower-case name and double quotes are
  // part of the form: "@CHARSET" and single quotes both give 2010010800.
  const IdCount cases[] = {
      {u"@namespace x url(a); @import url(b);", 2010010801, 1},
      {u"@media print { a { color: red } } @import url(b);", 2022071500, 1},
      {u"a { color: red } @import url(b);", 2022071500, 1},
      {u"@layer a; @import url(b);", 2022071500, 0},
      {u"@charset \"UTF-8\"; @import url(b);", 2022071500, 0},
      {u"@font-face { font-family: x; src: url(a) } @namespace url(x);", 2010010802, 1},
      {u"@import url(b); @namespace url(x);", 2010010802, 0},
      {u"\n@charset \"UTF-8\";", 2026012951, 1},
      {u"@charset \"UTF-8\";", 2026012951, 0},
      {u"@CHARSET \"UTF-8\";", 2010010800, 1},
      {u"@charset 'UTF-8';", 2010010800, 1},
  };
  expectCounts(cases);
}

TEST_F(AtRules, StatementAtRules) {
  // A row checks one id, so a sheet that gives two messages appears twice, as ISO-8859-1 does. The
  // @charset form needs quotes, a space before the string and the final ';', and lacking one of
  // them gives 2026012948. A @layer statement may list several names, but a @layer with a block
  // takes at most one. The second of two @phonetic-alphabet rules is the one that is too many, so
  // 2009120915 comes once.
  const IdCount cases[] = {
      {u"@charset \"ISO-8859-1\";", 2022121300, 1},
      {u"@charset \"ISO-8859-1\";", 2022121400, 1},
      {u"@charset \"UTF-8\";", 2022121400, 0},
      {u"@charset \"x-unknown\";", 2026012947, 1},
      {u"@charset UTF-8;", 2026012948, 1},
      {u"@charset \"UTF-8\"", 2026012948, 1},
      {u"@charset\"UTF-8\";", 2026012948, 1},
      {u"@import url(a.css);", 2026012949, 0},
      {u"@import \"a.css\";", 2026012949, 0},
      {u"@import url(a.css)", 2026012949, 1},
      {u"@import;", 2026012949, 1},
      {u"@layer a, b;", 2022071401, 0},
      {u"@layer;", 2022071401, 1},
      {u"@layer a, b { a { color: red } }", 2022071402, 1},
      {u"@layer a { a { color: red } }", 2022071402, 0},
      {u"@custom-media --small (max-width: 30em);", 2026013001, 1},
      {u"@phonetic-alphabet \"ipa\";", 2021073002, 1},
      {u"@phonetic-alphabet \"ipa\"; @phonetic-alphabet \"ipa\";", 2009120915, 1},
  };
  expectCounts(cases);
}

// These messages are told apart by their text. An @namespace needs a URL or string but may lack
// the prefix, so "@namespace svg;" fails while the bare string passes. The last row makes sure
// that a malformed statement ends at its ';': looking for a block there would run on into the "p"
// rule.
TEST_F(AtRules, ClassicSyntaxMessagesOfNamespaceAndPhoneticAlphabet) {
  struct Case {
    const char16_t *css;
    const char16_t *text;
    size_t times;
  };
  const Case cases[] = {
      {u"@namespace svg url(http://example.invalid/svg);", u"The @namespace at-rule is not correctly formatted.", 0},
      {u"@namespace \"urn:x\";", u"The @namespace at-rule is not correctly formatted.", 0},
      {u"@namespace svg;", u"The @namespace at-rule is not correctly formatted.", 1},
      {u"@phonetic-alphabet ipa;", u"The @phonetic-alphabet at-rule is not correctly formatted.", 1},
      {u"@phonetic-alphabet ipa; p { color: red }", u"Cannot find the declaration block", 0},
  };
  for (const Case &c : cases) {
    const auto messages = sheet(c.css);
    EXPECT_EQ(markuptest::containing(messages, c.text).size(), c.times) << markuptest::describe(messages);
  }
}

TEST_F(AtRules, TheTextsOfStatementMessages) {
  // The place covers the list of names and not the keyword: "@layer " is 7 characters, so "a, b"
  // starts at column 8 and is 4 long.
  auto messages = sheet(u"@layer a, b { a { color: red } }");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2022071402, 1, 8, 4, u"Expected 0 or 1 layer names but 2 were provided."}))
      << markuptest::describe(messages);
  // With no name to point at, the message goes to the ';' at column 7, where a name was expected.
  messages = sheet(u"@layer;");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2022071401, 1, 7, 1, {}})) << markuptest::describe(messages);
  // The missing ';' is reported on the keyword, "@import" being 7 characters, and not at the end
  // of the text where the semicolon would belong.
  messages = sheet(u"@import url(a.css)");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2026012949, 1, 1, 7,
                 u"The @import at-rule has invalid syntax. Ensure that the at-rule ends with a semicolon (it could be "
                 u"missing or misplaced)."}))
      << markuptest::describe(messages);
}

TEST_F(AtRules, DescriptorBlockPreludes) {
  // The first rows turn on the name: "decimal" and "none" cannot be redefined by @counter-style, a
  // custom property needs at least one character after "--", and a @keyframes name may be an
  // identifier or a string. A font family list may mix unquoted names of several words with quoted
  // ones, but a trailing comma is an error. "@viewport" gets 2021073004 and the prefixed
  // "@-ms-viewport" does not. The last three sheets have an ordinary form and still get one
  // message.
  const IdCount cases[] = {
      {u"@counter-style decimal { system: cyclic }", 2021080400, 1},
      {u"@counter-style none { system: cyclic }", 2021080400, 1},
      {u"@counter-style { system: cyclic }", 2021080401, 1},
      {u"@counter-style thumbs { system: cyclic }", 2021080400, 0},
      {u"@property x { syntax: \"*\"; inherits: false }", 2026012950, 1},
      {u"@property -- { syntax: \"*\"; inherits: false }", 2026012950, 1},
      {u"@property --x { syntax: \"*\"; inherits: false }", 2026012950, 0},
      {u"@keyframes { from { color: red } }", 2013032201, 1},
      {u"@keyframes spin { from { color: red } }", 2013032201, 0},
      {u"@keyframes \"spin\" { from { color: red } }", 2013032201, 0},
      {u"@font-feature-values { @styleset { nice-style: 12; } }", 2011101805, 1},
      {u"@font-feature-values a, { @styleset { nice-style: 12; } }", 2011101805, 1},
      {u"@font-feature-values Font One, \"Font Two\" { @styleset { nice-style: 12; } }", 2011101805, 0},
      {u"@viewport { width: device-width }", 2021073004, 1},
      {u"@-ms-viewport { width: device-width }", 2021073004, 0},
      {u"@scroll-timeline t { source: auto }", 2022071507, 1},
      {u"@view-transition { navigation: auto }", 2025020305, 1},
      {u"@page { @top-left { content: \"x\" } }", 2014100101, 1},
  };
  expectCounts(cases);
}

// There is no animation name to point at, so the place is the at-rule's own name: "@keyframes", 10
// characters from column 1.
TEST_F(AtRules, KeyframesWithoutANameIsReportedAtTheName) {
  const auto messages = sheet(u"@keyframes { from { color: red } }");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2013032201, 1, 1, 10, {}})) << markuptest::describe(messages);
}

TEST_F(AtRules, DuplicateDeclarations) {
  // The first declaration is not a repeat, so three "color" declarations give two messages.
  auto messages = sheet(u"h1 { color: red; color: blue; color: green }");
  EXPECT_EQ(count(messages, 1020715168), 2u) << markuptest::describe(messages);
  EXPECT_EQ(markuptest::containing(messages, u"[612] The \"color\" property has already been defined in this style "
                                             u"rule.")
                .size(),
            2u)
      << markuptest::describe(messages);
  // The fourth and later ones for the same name in the document are not shown.
  messages = sheet(u"h1 { color: red; color: blue; color: green } h2 { color: red; color: blue }");
  EXPECT_EQ(count(messages, 1020715168), 3u) << markuptest::describe(messages);
  // A plain colour followed by a gradient is the usual fallback for browsers without gradients, so
  // this repeat is accepted. Two plain colours, as in the next sheet, are reported, under an id of
  // their own for "background".
  messages = sheet(u"h1 { background: red; background: linear-gradient(red, blue) }");
  EXPECT_EQ(count(messages, 2011122803), 0u) << markuptest::describe(messages);
  messages = sheet(u"h1 { background: red; background: blue }");
  EXPECT_EQ(count(messages, 2011122803), 1u) << markuptest::describe(messages);
  // The leading '*' is an old browser hack, and "*zoom" does not count as a second "zoom".
  messages = sheet(u"h1 { zoom: 1; *zoom: 1 }");
  EXPECT_EQ(count(messages, 1020715168), 0u) << markuptest::describe(messages);
  // A repeated descriptor in an at-rule has a different id from a repeated property in a style
  // rule.
  messages = sheet(u"@font-face { font-family: a; font-family: b; src: url(a.woff) }");
  EXPECT_EQ(count(messages, 2021030200), 1u) << markuptest::describe(messages);
}

// The rule-level checks find a repeated name however it is written and however long the rule is, and the
// font-face selector in a rule without declarations, while rules with neither give nothing.
TEST_F(AtRules, RepeatedNamesAndTheFontFaceSelectorInRulesOfAnySize) {
  // The two letters after "--v" come from i % 26 and i / 26: i = 0 gives "--vaa", 25 gives
  // "--vza", 26 gives "--vab" and 29 gives "--vdb". The 30 names therefore differ, and any repeat
  // comes from what is appended later.
  std::u16string longRule = u"h1 {";
  for (int i = 0; i < 30; ++i) longRule += u" --v" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) +
                                           std::u16string(1, static_cast<char16_t>(u'a' + i / 26)) + u": 1;";
  // Taken before the closing brace is added below, so that the extra "--vaa" falls inside the
  // rule. It repeats the first name, the one farthest away.
  const std::u16string longWithRepeat = longRule + u" --vaa: 2 }";
  longRule += u" }";
  // Names are compared without regard to letter case and collected per rule: "color" in h1, h2 and
  // h3 is no repeat, and the nested "& span" starts afresh, so its two colours give one message
  // and the outer one none. The font-face selector is found despite spaces and capitals and with
  // an empty block, but not in a selector list. The c_str() pointers stay valid because neither
  // string changes after this point.
  const IdCount cases[] = {
      {u"h1 { color: red; COLOR: blue }", 1020715168, 1},
      {u"h1 { color: red; margin: 0 } h2 { color: red } h3 { margin: 0; color: red }", 1020715168, 0},
      {longWithRepeat.c_str(), 1020715168, 1},
      {longRule.c_str(), 1020715168, 0},
      {u"p { color: red; & span { color: red; color: blue } }", 1020715168, 1},
      {u"@font-face { font-family: a; FONT-FAMILY: b; src: url(a) }", 2021030200, 1},
      {u"  FONT-FACE  { src: url(a) }", 2015080400, 1},
      {u"font-face {}", 2015080400, 1},
      {u"font-face, p { src: url(a) }", 2015080400, 0},
  };
  expectCounts(cases);
}

TEST_F(AtRules, RequiredDescriptors) {
  // The missing descriptor has no place of its own, so the message goes to "@font-face", 10
  // characters from column 1.
  auto messages = sheet(u"@font-face { src: url(a.woff) }");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2009120200, 1, 1, 10,
                 u"The @font-face at-rule is missing the required \"font-family\" descriptor."}))
      << markuptest::describe(messages);
  EXPECT_EQ(count(messages, 2009120201), 0u) << markuptest::describe(messages);
  // The syntax "*" accepts any value and can do without "initial-value". With "<length>" in the
  // next sheet the same omission is an error.
  messages = sheet(u"@property --x { syntax: \"*\"; inherits: false }");
  EXPECT_EQ(count(messages, 2024080201), 0u) << markuptest::describe(messages);
  messages = sheet(u"@property --x { syntax: \"<length>\"; inherits: false }");
  EXPECT_EQ(count(messages, 2024080201), 1u) << markuptest::describe(messages);
  // "syntax" and "inherits" are both absent, and two different ids come out: one missing
  // descriptor does not hide the other.
  messages = sheet(u"@property --x { initial-value: 1px }");
  EXPECT_EQ(count(messages, 2024030704), 1u) << markuptest::describe(messages);
  EXPECT_EQ(count(messages, 2024080200), 1u) << markuptest::describe(messages);
  // Four rules of the same shape give three messages, the same cap that repeated "@apply" rules
  // meet.
  messages = sheet(u"@function --f() { --x: 1 } @function --g() { --x: 1 } @function --h() { --x: 1 } "
                   u"@function --i() { --x: 1 }");
  EXPECT_EQ(count(messages, 2025051401), 3u) << markuptest::describe(messages);
}

// RepeatedNamesAndTheFontFaceSelectorInRulesOfAnySize counts this id over several spellings; here
// the wording and the place are pinned, 9 characters of selector from column 1.
TEST_F(AtRules, AFontFaceSelectorWithoutItsAt) {
  const auto messages = sheet(u"font-face { src: url(a) }");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2015080400, 1, 1, 9, u"Should this be @font-face? Is there a missing '@' character?"}))
      << markuptest::describe(messages);
}

TEST_F(AtRules, AmpDocumentsAllowFewAtRules) {
  // A whole document is needed here, because the "amp" attribute and the "amp-custom" style
  // element are what put the sheet under the AMP rules. Of the three at-rules inside, @font-face
  // passes, while @import and @layer account for the two messages.
  const auto messages = check(u"<!DOCTYPE html><html amp lang=\"en\"><head><title>t</title>\n<style amp-custom>\n"
                              u"@font-face { font-family: x; src: url(a.woff) }\n@import url(a.css);\n@layer x;\n"
                              u"</style></head><body><p>x</p></body></html>");
  EXPECT_EQ(count(messages, 2016072808), 1u) << markuptest::describe(messages);
  EXPECT_EQ(count(messages, 2016072807), 1u) << markuptest::describe(messages);
  EXPECT_EQ(markuptest::containing(messages, u"The \"@font-face\" at-rule is not allowed").size(), 0u)
      << markuptest::describe(messages);
}

TEST_F(AtRules, TheRulesOfAStyleElementAreChecked) {
  const auto messages = check(u"<p>x\n<style>\n@foo;\nh1 { color: red; color: blue }\n</style>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2014010304, 3, 1, 4, {}})) << markuptest::describe(messages);
  EXPECT_EQ(count(messages, 1020715168), 1u) << markuptest::describe(messages);
}

} // namespace

namespace {

// The configuration's onUnknownCSSAtruleMessage program sees the unknown at-rule's message first.
class UnknownAtRuleProgram : public markuptest::MarkupCheck {
protected:
  // Writes a small configuration around the given program and loads it; to be called before
  // sheet(), or the check runs without the program. The body is pasted unescaped between the
  // braces of the function, so it must be complete statements. The flag is set afterwards, on the
  // configuration now in use.
  void useProgram(const std::string &body) {
    useConfiguration("config\n  version css test\n  functions <<END\nfunction onUnknownCSSAtruleMessage() {\n" +
                     body + "\n}\nEND\ncategory Main\n@category Main\ntag html\ntag head\ntag title\ntag body\n");
    api.setFlag(configuration, 1022, 0x1, 1);
  }
  // Makes the same setting as AtRules::sheet(). It is repeated because this fixture derives from
  // MarkupCheck and shares no sheet() with the other.
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
};

// The four at-rules are an unknown, a vendor-prefixed, an SCSS and a Tailwind name, which
// otherwise get messages with different ids. Searching for the word "at-rule" instead of listing
// ids shows that one program silences them all.
TEST_F(UnknownAtRuleProgram, FlagsZeroSuppressesTheMessages) {
  useProgram("$oucar_msgflags = 0;");
  const auto messages = sheet(u"@foo; @-moz-bar; @include m; @tailwind base; p { color: red }");
  EXPECT_TRUE(markuptest::containing(messages, u"at-rule").empty()) << markuptest::describe(messages);
}

// The expected text shows that $oucar_name holds the name with its '@', and that what the program
// leaves in $oucar_msgtext is what goes out.
TEST_F(UnknownAtRuleProgram, TheProgramMayRewriteTheText) {
  useProgram("$oucar_msgtext = \"Rewritten: \" + $oucar_name;");
  const auto messages = sheet(u"@foo;");
  EXPECT_EQ(markuptest::containing(messages, u"Rewritten: @foo").size(), 1u) << markuptest::describe(messages);
}

// The call to an undefined function fails before the program has changed anything, so the message
// keeps its default text. A broken configuration thus costs one more message and hides none.
TEST_F(UnknownAtRuleProgram, AProgramErrorIsReportedAndTheMessageStillGoesOut) {
  useProgram("noSuchFunctionAnywhere();");
  const auto messages = sheet(u"@foo;");
  EXPECT_EQ(markuptest::containing(messages, u"onUnknownCSSAtruleMessage() function generated an error").size(), 1u)
      << markuptest::describe(messages);
  EXPECT_EQ(markuptest::containing(messages, u"Invalid or unknown CSS at-rule @foo.").size(), 1u)
      << markuptest::describe(messages);
}

} // namespace

// The descriptors of the descriptor-block at-rules are checked by their at-rule: a bad value gets the invalid-value
// message of the descriptor, a CSS-wide keyword is refused, and the typed matcher reports negative and zero values.
TEST_F(AtRules, DescriptorValuesAreChecked) {
  // Pairs a sheet with one message that must be among its results; other messages do not matter in
  // the loop below.
  struct Case {
    const char16_t *css;
    Msg expected;
  };
  // The column tells which check spoke. An invalid value, a refused CSS-wide keyword or an unknown
  // descriptor is reported on the descriptor's name: "inherits" follows 36 characters, hence
  // column 37 and length 8. The matcher's complaints about a negative, zero or badly formed value
  // point at the value itself: "-1" after "pad: " is at column 53 with length 2, and the string
  // "deu" counts its quotes, length 5. The order of the rows matters, because the "pad" row is
  // used again by its index.
  const Case cases[] = {
      {u"@property --x { syntax: \"<length>\"; inherits: maybe; initial-value: 10px }",
       {1, -1, 1, 37, 8, u"The value of the \"inherits\" descriptor is invalid. This value can be \"true | false\"."}},
      {u"@property --x { syntax: \"<length>\"; inherits: initial; initial-value: 10px }",
       {1, 2019070547, 1, 37, 8, u"The value of this descriptor must not be \"initial\"."}},
      {u"@counter-style x { prefix: inherit; system: cyclic; symbols: a }",
       {1, 2019070547, 1, 20, 6, u"The value of this descriptor must not be \"inherit\"."}},
      {u"@counter-style x { system: cyclic; symbols: a; pad: -1 \"0\" }",
       {1, -1, 1, 53, 2, u"The \"pad\" descriptor has a value that is negative (-1) but this value cannot be negative."}},
      {u"@viewport { min-zoom: 0 }",
       {1, -1, 1, 23, 1, u"The \"min-zoom\" property must have a positive value and cannot be zero (0)."}},
      {u"@view-transition { navigation: sideways }",
       {1, -1, 1, 20, 10, u"The value of the \"navigation\" descriptor is invalid."}},
      {u"@font-face { font-family: a; src: url(a.woff); font-display: maybe }",
       {1, -1, 1, 48, 12, u"The value of the \"font-display\" descriptor is invalid."}},
      {u"@font-face { font-family: a; src: url(a.woff); font-language-override: \"deu\" }",
       {1, 2020070807, 1, 72, 5, u"Expected a <string> value here that is a three or four letter case-sensitive "
                                 u"OpenType language system tag."}},
      {u"@font-face { font-family: a; src: url(a.woff); ascent-override: -5% }",
       {1, -1, 1, 65, 3, u"The \"ascent-override\" descriptor has a value that is negative (-5%)"}},
      {u"@font-face { font-family: a; src: url(a.woff); size-adjust: big }",
       {1, -1, 1, 48, 11, u"The value of the \"size-adjust\" descriptor is invalid."}},
      {u"@font-face { font-family: a; src: url(a.woff); foo: 1 }",
       {1, -1, 1, 48, 3, u"The \"foo\" descriptor is not a recognized descriptor for @font-face at-rules."}},
  };
  for (const Case &c : cases) {
    const auto messages = sheet(c.css);
    EXPECT_TRUE(markuptest::hasMessage(messages, c.expected)) << markuptest::describe(messages);
  }
  // The negative pad is reported and still matches: no invalid-value message.
  const auto pad = sheet(cases[3].css);
  // Index 3 is the "pad" row. Counting every message whose first field is 1, whatever its id, is
  // what rules out a second complaint about the same value.
  EXPECT_EQ(markuptest::countMessages(pad, {1, -1, -1, -1, -1}), 1u) << markuptest::describe(pad);
}

TEST_F(AtRules, GoodDescriptorValuesAreAccepted) {
  // Several values sit at the edge of what is accepted: "TRUE" in capitals, "zoom: 0" although
  // "min-zoom: 0" is refused, the tag "DEU" although "deu" is refused, and "panose-1" with exactly
  // ten numbers. Neighbouring literals join into one sheet, so the three @font-face lines are a
  // single case.
  for (const char16_t *css : {
           u"@property --x { syntax: \"<length>\"; inherits: false; initial-value: 10px }",
           u"@property --x { syntax: \"*\"; inherits: TRUE }",
           u"@counter-style x { system: fixed 3; symbols: \"a\" b url(x.png); pad: 2 \"0\"; range: 1 infinite }",
           u"@viewport { zoom: 0; width: device-width 480px; orientation: landscape }",
           u"@view-transition { navigation: auto; types: a b }",
           u"@font-face { font-family: a; src: url(a.woff); font-display: optional; font-language-override: \"DEU\"; "
           u"panose-1: 2 0 5 3 0 0 0 2 0 4; stemv: 80; font-weight: 100 900; ascent-override: normal; "
           u"line-gap-override: 10%; size-adjust: 90% }",
           u"@font-feature-values Font One { @styleset { nice-style: 12; } }",
           u"@color-profile --x { src: url(p.icc); rendering-intent: perceptual }",
       }) {
    const auto messages = sheet(css);
    // Limited to messages whose first field is 1. Others may still come out, such as the
    // 2021073004 that @viewport gets in DescriptorBlockPreludes.
    EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1}), 0u) << markuptest::describe(messages);
  }
  // One number fewer than the ten in the accepted sheet above. The whole value is refused, so the
  // message is placed on the name, 8 characters from column 48.
  const auto nine = sheet(u"@font-face { font-family: a; src: url(a.woff); panose-1: 2 0 5 3 0 0 0 2 0 }");
  EXPECT_EQ(markuptest::countMessages(nine, {1, -1, 1, 48, 8, u"The value of the \"panose-1\" descriptor is invalid."}),
            1u)
      << markuptest::describe(nine);
}

TEST_F(AtRules, FontFeatureValuesTakeOnlyFeatureBlocksAndFontDisplay) {
  // An ordinary declaration directly inside @font-feature-values is refused whatever its property;
  // "color: red" would be valid in a style rule.
  const auto messages = sheet(u"@font-feature-values Font One { color: red }");
  EXPECT_EQ(count(messages, 2022100400), 1u) << markuptest::describe(messages);
  // The declaration has had its error: it is not reported again as an unknown descriptor.
  EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1}), 1u) << markuptest::describe(messages);
}

TEST_F(AtRules, ThinFontFaceWeightsGetTheAccessibilityNoteThreeTimes) {
  // Both flags have to be set before sheet() runs the check. They change this test's
  // configuration, so the note does not turn up in the other @font-face tests.
  api.setFlag(configuration, 1021, 0x100000, 1);
  api.setFlag(configuration, 1035, 1, 0); // accessibility without WCAG 2.0 levels
  const auto messages =
      sheet(u"@font-face { font-family: a; src: url(a.woff); font-weight: 200 }\n"
            u"@font-face { font-family: b; src: url(b.woff); font-weight: 200 }\n"
            u"@font-face { font-family: c; src: url(c.woff); font-weight: 200 }\n"
            u"@font-face { font-family: d; src: url(d.woff); font-weight: 200 }\n"
            u"@font-face { font-family: e; src: url(e.woff); font-weight: 301 }");
  // Four rules have the weight 200, and the fourth gets no note because the limit of three is
  // reached.
  EXPECT_EQ(count(messages, 2019031600), 3u) << markuptest::describe(messages);
}
