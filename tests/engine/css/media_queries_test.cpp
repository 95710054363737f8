// Media queries, media features and their values, the conditional group at-rules, supports and container
// conditions, through the engine library with the default configuration (@media preludes, media attributes and the
// other group at-rules of a style sheet).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/msg_test_support.h"
#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

// Each test runs a sheet and looks for particular message ids, so the options that bring extra
// messages are off unless a test turns them on.
class MediaQueries : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    api.setFlag(configuration, 1001, 0x200, 0); // no extended information
    api.setFlag(configuration, 1001, 0x800, 0); // no legacy messages
    api.setFlag(configuration, 1022, 0x1, 1);   // CSS checking
    api.setFlag2(26000, 0x2000, 1);             // messages carry their ids
  }
  void TearDown() override {
    // This flag is set without a configuration handle, unlike the others, so it is put back by
    // hand.
    api.setFlag2(26000, 0x2000, 0);
    MarkupCheck::TearDown();
  }
  // SetUp turns the option off; once on, it stays on for the later checks of the same test.
  void legacy(bool on) { api.setFlag(configuration, 1001, 0x800, on ? 1 : 0); }
  // The integer is set on the job before the check, so that the text is taken as a style sheet.
  // The media attribute test calls check() without it, because its input is an HTML document.
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
  // A sheet whose @media prelude is the query.
  std::vector<Msg> media(std::u16string_view query) {
    // The text in front of the query has 7 characters, so the query starts at column 8. The
    // columns expected in the tests below count from there.
    std::u16string css(u"@media ");
    css.append(query).append(u" { p { color: red } }");
    return sheet(css);
  }
  // Only the id is compared; -1 leaves a field open.
  static size_t count(const std::vector<Msg> &messages, int64_t id) {
    return markuptest::countMessages(messages, {-1, id, -1, -1, -1});
  }
  struct Case {
    const char16_t *text;
    int64_t id;
    size_t times;
  };
  // Looks at one id per case and ignores other messages. A count of 0 therefore proves only that
  // this one message is absent, not that the query is free of errors.
  template <size_t N> void expectMedia(const Case (&cases)[N]) {
    for (const Case &c : cases) {
      const auto messages = media(c.text);
      EXPECT_EQ(count(messages, c.id), c.times) << msgtest::utf8(c.text) << "\n" << markuptest::describe(messages);
    }
  }
  template <size_t N> void expectSheets(const Case (&cases)[N]) {
    for (const Case &c : cases) {
      const auto messages = sheet(c.text);
      EXPECT_EQ(count(messages, c.id), c.times) << msgtest::utf8(c.text) << "\n" << markuptest::describe(messages);
    }
  }
};

TEST_F(MediaQueries, AValidListIsClean) {
  const auto messages = media(u"screen and (min-width: 600px), print");
  // Errors and warnings are counted one type at a time, since leaving the type open would also
  // count the information messages that a good sheet gets.
  EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1}) + markuptest::countMessages(messages, {2, -1, -1, -1, -1}), 0u)
      << markuptest::describe(messages);
}

TEST_F(MediaQueries, QueryGrammar) {
  // The words "and" and "or" may not be mixed on one level without parentheses, and after a media
  // type "or" is not allowed at all; both mistakes share one id. A missing operand has two ids,
  // one after a media type and one after a condition. The last line is the counterpart to "layer":
  // an ordinary list does not bring that message.
  const Case cases[] = {
      {u"only screen", 2010020302, 1},
      {u"only", 2019022501, 1},
      {u"screen (color)", 2026012900, 1},
      {u"screen and", 2019022502, 1},
      {u"(color) and (monochrome) or (grid)", 2019022504, 1},
      {u"screen and (color) or (grid)", 2019022504, 1},
      {u"(color) and", 2019022503, 1},
      {u"glass", 2019022601, 1},
      {u"layer", 2019070604, 1},
      {u"screen, print", 2019070604, 0},
  };
  expectMedia(cases);
}

TEST_F(MediaQueries, MixedCombinatorsNameTheRightWordAndReadTheRest) {
  const auto messages = media(u"(color) and (monochrome) or (colour)");
  // Column 33 follows from the text: "@media " takes 7 columns, "(color) and " 12 and
  // "(monochrome) " 13, which makes 32 before the "or".
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2019022504, 1, 33, 2, u"Expected \"and\" instead of \"or\" here."}))
      << markuptest::describe(messages);
  // The operand after "or" is still read: its unknown name is reported.
  EXPECT_EQ(count(messages, 2010020202), 1u) << markuptest::describe(messages);
}

TEST_F(MediaQueries, NotIsNotedOnceAndOnlyWithTheLegacyOption) {
  EXPECT_EQ(count(media(u"not screen and (color)"), 2010020301), 0u);
  legacy(true);
  // Both uses of "not" are in one sheet because the limit of one note is counted within a check.
  const auto messages = sheet(u"@media not screen and (color) { } @media not print { }");
  EXPECT_EQ(count(messages, 2010020301), 1u) << markuptest::describe(messages);
}

TEST_F(MediaQueries, DeprecatedTypesAreCountedPerTypeAsWritten) {
  const auto messages = sheet(u"@media tv {} @media tv {} @media tv {} @media tv {} @media TV {}");
  // Four of five: "tv" is reported for the first three of its four uses, and "TV", spelled
  // differently, has a count of its own and adds one.
  EXPECT_EQ(count(messages, 2018060700), 4u) << markuptest::describe(messages);
  // Each "@media tv {} " has 13 characters, so four of them take 52 columns, and 7 more lead to
  // column 60.
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2018060700, 1, 60, 2, u"The \"TV\" media type has been deprecated"}))
      << markuptest::describe(messages);
}

TEST_F(MediaQueries, FeatureSyntax) {
  // Several queries appear twice because they bring two messages, or because one message must
  // replace another: "< =" gets the note about the space and not the general syntax error. In a
  // double range both signs have to point the same way, so "<=" followed by ">=" fails and the
  // line after it passes. An unknown feature with a vendor prefix is not reported as unknown,
  // unlike "colour".
  const Case cases[] = {
      {u"(min-width >= 600px)", 2019022700, 1},
      {u"(400px <= width >= 700px)", 2019022802, 1},
      {u"(400px <= width <= 700px)", 2019022802, 0},
      {u"(600px = width)", 2019070604, 0},
      {u"(width < = 600px)", 2026012909, 1},
      {u"(width < = 600px)", 2019070604, 0},
      {u"()", 2017071000, 1},
      {u"(min-width)", 2010020303, 1},
      {u"(scan)", 2024022004, 1},
      {u"(scan)", 2019012407, 1},
      {u"(colour: 8)", 2010020202, 1},
      {u"(width:: 600px)", 2019070619, 1},
      {u"(-moz-max-device-pixel-ratio: 2)", 2013121901, 1},
      {u"(-moz-max-device-pixel-ratio: 2)", 2016101202, 1},
      {u"(-webkit-foo: 1)", 2010020202, 0},
      {u"(hover: hover)", 2014102803, 0},
  };
  expectMedia(cases);
}

TEST_F(MediaQueries, FeatureMessageTexts) {
  EXPECT_EQ(markuptest::containing(media(u"(400px <= width >= 700px)"),
                                   u"Expected a '<' character here for a valid range comparison.")
                .size(),
            1u);
  EXPECT_EQ(markuptest::containing(media(u"(width < = 600px)"), u"No whitespace is allowed between \"<\" and \"=\".")
                .size(),
            1u);
  EXPECT_EQ(markuptest::containing(media(u"()"), u"Missing media feature before here.").size(), 1u);
  const auto messages = media(u"(-moz-max-device-pixel-ratio: 2)");
  EXPECT_EQ(markuptest::containing(messages, u"The \"-moz-max-device-pixel-ratio\" media feature is known to be bad. "
                                             u"Do not use it. This should probably be \"max--moz-device-pixel-ratio\".")
                .size(),
            1u)
      << markuptest::describe(messages);
}

TEST_F(MediaQueries, RangeSyntaxNoteUpToThreeTimesWithTheLegacyOption) {
  const char16_t *css = u"@media (width >= 1px) {} @media (width >= 2px) {} @media (width >= 3px) {} "
                        u"@media (width >= 4px) {}";
  EXPECT_EQ(count(sheet(css), 2019022603), 0u);
  legacy(true);
  // Four ranges but three notes, which is the limit within one check.
  EXPECT_EQ(count(sheet(css), 2019022603), 3u);
}

TEST_F(MediaQueries, UnknownFeatureGetsASuggestion) {
  const auto messages = media(u"(colour: 8)");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2010020202, 1, 9, 6, u"Invalid or unknown media feature \"colour\". Should this be \"color\"?"}))
      << markuptest::describe(messages);
}

TEST_F(MediaQueries, FeatureValues) {
  // An id of -1 means that only the text "has an invalid value" is counted; otherwise the id must
  // occur equally often. "2 dppx" fails because the space parts the number from its unit, and 1.5
  // because color takes an integer. A negative height is accepted in a media query, while the size
  // feature in the next test rejects a negative length.
  const Case cases[] = {
      {u"(height: -10px)", -1, 0},
      {u"(resolution: 2 dppx)", -1, 1},
      {u"(resolution: 2x)", -1, 0},
      {u"(resolution: infinite)", -1, 0},
      {u"(grid: 2)", -1, 1},
      {u"(color: 1.5)", -1, 1},
      {u"(color: 8)", -1, 0},
      {u"(display-mode: picture-in-picture)", -1, 0},
      {u"(prefers-reduced-motion: fast)", 2017021000, 1},
      {u"(-moz-os-version: windows-11)", 2013121904, 1},
      {u"(orientation: portrait)", -1, 0},
  };
  for (const Case &c : cases) {
    const auto messages = media(c.text);
    EXPECT_EQ(markuptest::containing(messages, u"has an invalid value").size(), c.times)
        << msgtest::utf8(c.text) << "\n" << markuptest::describe(messages);
    if (c.id != -1) {
      EXPECT_EQ(count(messages, c.id), c.times) << markuptest::describe(messages);
    }
  }
}

TEST_F(MediaQueries, SizeFeatureValues) {
  const auto messages = sheet(u"@container (min-block-size: -1px) { }");
  EXPECT_EQ(markuptest::containing(messages, u"The \"min-block-size\" size feature has an invalid value \"-1px\". The "
                                             u"value may be a non-negative length (with a valid length unit).")
                .size(),
            1u)
      << markuptest::describe(messages);
  // In a media query the name is no media feature.
  EXPECT_EQ(count(media(u"(min-block-size: 1px)"), 2010020202), 1u);
}

TEST_F(MediaQueries, ValueExplanations) {
  EXPECT_EQ(markuptest::containing(media(u"(resolution: 2 dppx)"),
                                   u"The \"resolution\" media feature has an invalid value \"2 dppx\". The "
                                   u"<resolution> value must be a <number> immediately followed")
                .size(),
            1u);
  EXPECT_EQ(markuptest::containing(media(u"(grid: 2)"), u"Only integers 0 and 1 are valid values.").size(), 1u);
  const auto ratio = media(u"(aspect-ratio: 16/0)");
  EXPECT_EQ(markuptest::containing(ratio, u"Expected a positive number here for a valid <ratio>.").size(), 1u)
      << markuptest::describe(ratio);
  // The zero in 16/0 gets its own message in place of the general one, so the same value is not
  // reported twice.
  EXPECT_TRUE(markuptest::containing(ratio, u"has an invalid value").empty()) << markuptest::describe(ratio);
}

TEST_F(MediaQueries, OrientationAccessibilityNoteNeedsAllFourOptions) {
  // The note depends on four option bits: this one, 512 and 1 in the next call, and 4. The first
  // sheet runs with only the last bit missing and must stay without the note.
  api.setFlag(configuration, 1021, 0x100000, 1);
  api.setFlag(configuration, 1035, 512 | 1, 1);
  api.setFlag(configuration, 1035, 4, 0);
  EXPECT_EQ(count(sheet(u"@media (orientation: portrait) {}"), 2019042500), 0u);
  api.setFlag(configuration, 1035, 4, 1);
  const auto messages = sheet(u"@media (orientation: portrait) {} @media (orientation: landscape) {}");
  // Two orientation queries in one sheet still give a single note.
  EXPECT_EQ(count(messages, 2019042500), 1u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::containing(messages, u"has an invalid value").empty());
}

TEST_F(MediaQueries, MediaAttributesAreChecked) {
  const auto messages = check(u"<!DOCTYPE html><html><head><title>t</title><link rel=\"stylesheet\" href=\"a.css\" "
                              u"media=\"glass\"></head><body></body></html>");
  // The attribute goes through the same media type check as an @media prelude, so "glass" brings
  // the same id as in the grammar test.
  EXPECT_EQ(count(messages, 2019022601), 1u) << markuptest::describe(messages);
}

TEST_F(MediaQueries, GroupAtRules) {
  // Many lines come in pairs, a faulty form with its count and a correct form with 0 for the same
  // id. Four @scope rules give 3 because that note has a limit. In "(a: b) and (c: d) or foo(x)"
  // the operand after the wrong word is still read, so foo is reported. A trailing comma in
  // @document counts as a missing entry, like an empty prelude. The end selector of @scope needs
  // parentheses just as the start does.
  const Case cases[] = {
      {u"@supports { p { color: red } }", 2019070607, 1},
      {u"@supports display: grid { }", 2019070608, 1},
      {u"@supports (display: grid) { }", 2019070608, 0},
      {u"@supports (display: grid;) { }", 2026012943, 1},
      {u"@supports (a: b) and (c: d) or (e: f) { }", 2019022001, 1},
      {u"@supports foo(x) { }", 2024031207, 1},
      {u"@supports (a: b) and (c: d) or foo(x) { }", 2024031207, 1},
      {u"@supports not { }", 2019022000, 1},
      {u"@container sidebar { }", 2022120600, 1},
      {u"@container sidebar (min-width: 400px) { }", 2022120600, 0},
      {u"@container (color) { }", 2022120701, 1},
      {u"@container (block-size > 10em) { }", 2022120701, 0},
      {u"@container style(not) { }", 2023073101, 1},
      {u"@container (width > 1px) and (height > 1px) or (width > 2px) { }", 2022120602, 1},
      {u"@container not { }", 2022120601, 1},
      {u"@scope (.a) {} @scope (.b) {} @scope (.c) {} @scope (.d) {}", 2023121808, 3},
      {u"@container foo(x) { }", 2026012939, 1},
      {u"@container style(--a: 1) { }", 2026012939, 0},
      {u"@scope (.card) to (.content) { }", 2024032900, 0},
      {u"@scope (.card) to .content { }", 2024032900, 1},
      {u"@media (aspect-ratio: 16) { }", 2021090700, 1},
      {u"@media (aspect-ratio: 16/0) { }", 2026012940, 1},
      {u"@document foo(x) {}", 2014101606, 1},
      {u"@document url(a), domain(b) {}", 2014101606, 0},
      {u"@document {}", 2014101605, 1},
      {u"@document url(a), {}", 2014101605, 1},
      {u"@starting-style { a { opacity: 0 } } a { @starting-style { opacity: 0; } }", 2023121806, 1},
  };
  expectSheets(cases);
}

TEST_F(MediaQueries, TheBlockIsReadWhateverThePrelude) {
  // The empty rule inside is reported whether the prelude was valid or not.
  const Case cases[] = {
      {u"@media layer { p { } }", 2014102701, 1},
      {u"@supports display: grid { p { } }", 2014102701, 1},
      {u"@container sidebar { p { } }", 2014102701, 1},
      {u"@document foo(x) { p { } }", 2014102701, 1},
  };
  expectSheets(cases);
}

TEST_F(MediaQueries, DeeplyNestedConditionsAreBounded) {
  // The 200 parentheses are all closed, so the depth is the only problem. One message is expected,
  // although many levels are left on the way out; a report from each of them would show as a much
  // larger count.
  std::u16string deep(200, u'(');
  deep += u"color";
  deep.append(200, u')');
  const auto messages = media(deep);
  EXPECT_EQ(count(messages, 2026121901), 1u) << markuptest::describe(messages);
  // A failing condition deep inside is given up level by level, once each.
  std::u16string supports(u"@supports ");
  // The innermost text is no valid condition either, so this also covers the path on which each
  // level fails.
  supports.append(200, u'(').append(u"a b c").append(200, u')').append(u" { }");
  EXPECT_EQ(count(sheet(supports), 2026121901), 1u);
  std::u16string container(u"@container ");
  container.append(200, u'(').append(u"1 2 3").append(200, u')').append(u" { }");
  EXPECT_EQ(count(sheet(container), 2026121901), 1u);
}

// Runs with a small configuration whose own function is called before the message for an unknown
// media feature is issued, so that a test can change or drop that message.
class UnknownMediaFeatureProgram : public markuptest::MarkupCheck {
protected:
  void useProgram(const std::string &body) {
    // The body is placed inside the function, which ends at the closing brace before END. It has
    // to be complete statements, without a line that reads END.
    useConfiguration("config\n  version css test\n  functions <<END\nfunction onUnknownCSSMediaFeatureMessage() {\n" +
                     body + "\n}\nEND\ncategory Main\n@category Main\ntag html\ntag head\ntag title\ntag body\n");
    api.setFlag(configuration, 1022, 0x1, 1);
  }
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
};

TEST_F(UnknownMediaFeatureProgram, FlagsZeroSuppressesTheMessage) {
  // With the flags at zero the message is dropped altogether, not just altered.
  useProgram("$oucmf_msgflags = 0;");
  const auto messages = sheet(u"@media (colour: 8) { }");
  EXPECT_TRUE(markuptest::containing(messages, u"Invalid or unknown media feature").empty())
      << markuptest::describe(messages);
}

TEST_F(UnknownMediaFeatureProgram, TheProgramMayRewriteTheText) {
  // $oucmf_name holds the feature name as written in the sheet, so the new text ends in "colour".
  useProgram("$oucmf_msgtext = \"Rewritten: \" + $oucmf_name;");
  const auto messages = sheet(u"@media (colour: 8) { }");
  EXPECT_EQ(markuptest::containing(messages, u"Rewritten: colour").size(), 1u) << markuptest::describe(messages);
}

} // namespace

namespace {

// Leaves the extended and legacy messages as the default configuration has them; the tests count
// one id, or errors only, so extra notes do not matter.
class ImportMediaList : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    api.setFlag(configuration, 1022, 0x1, 1);
    api.setFlag2(26000, 0x2000, 1);
  }
  void TearDown() override {
    api.setFlag2(26000, 0x2000, 0);
    MarkupCheck::TearDown();
  }
};

TEST_F(ImportMediaList, TheMediaListAfterTheUrlIsChecked) {
  auto run = [this](std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  };
  // The unknown type stands after layer() and supports(), so it is found only if both are read
  // first and the rest is passed on as a media list.
  EXPECT_EQ(markuptest::countMessages(run(u"@import url(a.css) layer(x) supports(display: grid) glass;"),
                                      {-1, 2019022601, -1, -1, -1}),
            1u);
  // Counts errors of any id; warnings and notes are allowed here.
  EXPECT_EQ(markuptest::countMessages(run(u"@import url(a.css) screen and (min-width: 600px);"),
                                      {1, -1, -1, -1, -1}),
            0u);
}

} // namespace

namespace {

// Standards-compliant mode (the strict flag), which the start-validation program sets.
class StrictMediaQueries : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    // The configuration has to be in place before the check, because the program that sets the
    // strict flag runs as validation starts. The few tags are only there to make it complete.
    useConfiguration("config\n  version css test\n  start-validation <<END\nsetValueInt(6, 1);\nEND\n"
                     "category Main\n@category Main\ntag html\ntag head\ntag title\ntag body\n");
    api.setFlag(configuration, 1022, 0x1, 1);
  }
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
};

TEST_F(StrictMediaQueries, DeprecatedTypesAreErrorsWithTheirStrictId) {
  const auto messages = sheet(u"@media tv { }");
  // In strict mode the type is 1 instead of 2 and the id differs from that of the ordinary
  // deprecation warning.
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2022102901, 1, 8, 2, u"The \"tv\" media type has been deprecated"}))
      << markuptest::describe(messages);
}

TEST_F(StrictMediaQueries, PrefixedFeaturesAreNonStandard) {
  const auto messages = sheet(u"@media (-webkit-foo: 1) { }");
  // The name starts at column 9, after the 8 characters of "@media (", and is 11 long. Outside
  // strict mode the same query brings no unknown feature error.
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2024022002, 1, 9, 11, u"The \"-webkit-foo\" media feature is "
                                                                         u"non-standard."}))
      << markuptest::describe(messages);
}

} // namespace
