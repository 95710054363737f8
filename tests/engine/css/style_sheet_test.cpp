// The first pass of the CSS checker through the engine library with the default configuration: a style sheet
// document (job kind 10), a style element's content and a style attribute read into rules and declarations, with
// the block parser's, the declaration scanner's and the selector parser's messages at their places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/css/css_check_fixture.h"

namespace {

using markuptest::Msg;

class StyleSheets : public csstest::CssCheck {
protected:

  // The messages of a style sheet document.
  std::vector<Msg> sheet(std::u16string_view css) {
    return check(css, [this](int64_t job) { api.setInteger(job, 5001, 10); });
  }
  static size_t count(const std::vector<Msg> &messages, int64_t id) {
    return markuptest::countMessages(messages, {-1, id, -1, -1, -1});
  }
};

TEST_F(StyleSheets, EmptyRuleInAStyleElementIsFoundInTheSameRun) {
  const auto messages = check(u"<p>x\n<style>\nh1 {}\n</style>");
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2014102701, 3, 4, 2, u"This block is empty."}))
      << markuptest::describe(messages);
  EXPECT_EQ(count(messages, 2014102701), 1u) << markuptest::describe(messages);
}

TEST_F(StyleSheets, StyleAttributeWithoutColonAsksForAClassAttribute) {
  const auto messages = check(u"<p style=\"color red\">x</p>");
  EXPECT_TRUE(markuptest::hasMessage(
      messages, {1, 2022100402, 1, 11, -1,
                 u"Bad CSS declaration; cannot find the colon separating the property name from its value. Should "
                 u"this be the value of a \"class\" attribute instead?"}))
      << markuptest::describe(messages);
}

TEST_F(StyleSheets, BlockStructureFaults) {
  struct Case {
    const char16_t *css;
    int64_t id;
    size_t times;
    int64_t line, column, length;
  };
  const Case cases[] = {
      {u"h1 { color: red", 2019070613, 1, 1, 4, 1},
      {u"}\nh1 { color: red }\n}", 2019070616, 2, -1, -1, 1},
      {u";;", 2019070615, 2, 1, -1, 1},
      {u"{color: red}", 2014100211, 1, 1, -1, -1},
      {u"h1", 2019070614, 1, 1, 1, 2},
      {u"color: red; }", 2010020304, 1, 1, 1, 5},
      {u"color: red; }", 2024040102, 1, 1, 1, -1},
      {u"a { color: red !important }", 2016072804, 1, 1, 16, 10},
      {u"a { color: red !important foo; }", 2026012952, 1, 1, 27, 3},
      {u"a { color red; }", 2022100401, 1, 1, 14, 1},
  };
  for (const Case &c : cases) {
    const auto messages = sheet(c.css);
    EXPECT_EQ(markuptest::countMessages(messages, {-1, c.id, c.line, c.column, c.length}), c.times)
        << markuptest::describe(messages);
  }
}

TEST_F(StyleSheets, ParsingGoesOnAfterAStrayBrace) {
  // The rule after the stray '}' is read: its empty block is found.
  const auto messages = sheet(u"}\nh1 {}");
  EXPECT_EQ(count(messages, 2019070616), 1u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2014102701, 2, 4, 2})) << markuptest::describe(messages);
}

TEST_F(StyleSheets, DoubledBracesAndSemicolons) {
  auto messages = sheet(u"h1 {{ color: red }}");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 1, 5, 1, u"Found an extra or misplaced left curly brace"}))
      << markuptest::describe(messages);
  EXPECT_EQ(count(messages, 2019070616), 1u) << markuptest::describe(messages);
  messages = sheet(u"a { ;;color: red }");
  EXPECT_EQ(markuptest::containing(messages, u"Found an extra or misplaced semicolon character.").size(), 2u)
      << markuptest::describe(messages);
}

TEST_F(StyleSheets, ImportantIsNotedOncePerRun) {
  const auto messages = sheet(u"a { color: red !important; margin: 0 !important }\nb { color: red ! important }");
  EXPECT_EQ(count(messages, 2016072804), 1u) << markuptest::describe(messages);
}

TEST_F(StyleSheets, SelectorFaults) {
  auto messages = sheet(u"a > > b {}");
  EXPECT_EQ(count(messages, 2024031100), 1u) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, 2024031100, 1, 5, 1})) << markuptest::describe(messages);
  messages = sheet(u"a:: {}");
  EXPECT_TRUE(markuptest::hasMessage(messages, {1, -1, 1, 2, 2, u"Missing pseudo-element after the colons."}))
      << markuptest::describe(messages);
  messages = sheet(u"a||b {} c||d {} e||f {} g||h {}");
  EXPECT_EQ(count(messages, 2020051303), 3u) << markuptest::describe(messages);
  messages = sheet(u"a, , b {} c, {}");
  EXPECT_EQ(count(messages, 2021081700), 1u) << markuptest::describe(messages);
  EXPECT_EQ(count(messages, 2021081701), 1u) << markuptest::describe(messages);
  messages = sheet(u"a. {} [lang= {} #{} p: {}");
  EXPECT_FALSE(markuptest::containing(messages, u"Could not find the end bracket").empty())
      << markuptest::describe(messages);
  EXPECT_FALSE(markuptest::containing(messages, u"Missing ID after").empty()) << markuptest::describe(messages);
  EXPECT_FALSE(markuptest::containing(messages, u"This selector is missing a pseudo-class").empty())
      << markuptest::describe(messages);
}

TEST_F(StyleSheets, CombinatorMessagesStandAtTheCombinator) {
  const struct {
    const char16_t *css;
    int64_t id, line, column, length;
  } cases[] = {
      {u"p {}\nx||y {}", 2020051303, 2, 2, 2},
      {u"p {}\n::slotted(a > b) {}", 2020051302, 2, 13, 1},
      {u"p {}\na > > b {}", 2024031100, 2, 5, 1},
  };
  for (const auto &c : cases) {
    const auto messages = sheet(c.css);
    EXPECT_EQ(markuptest::countMessages(messages, {-1, c.id, c.line, c.column, c.length}), 1u)
        << markuptest::describe(messages);
  }
}

TEST_F(StyleSheets, NestedRulesAreRead) {
  const auto messages = sheet(u"a { &:hover { color: red } b {} }");
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2014102701, 1, 30, 2})) << markuptest::describe(messages);
}

// Group rules nested in a style rule hold rules and declarations: the rules in them are read as rules, the rules after
// them too, and what is wrong inside them is still found.
TEST_F(StyleSheets, GroupRulesNestedInAStyleRule) {
  const char16_t *const valid[] = {
      u"a { @media print { b { color: red } } }",
      u"a { @media print { color: red } }",
      u"a { @media print { color: red; b { color: red } c { color: blue } } }",
      u"a { @supports (display: grid) { b { color: red } } }",
      u"a { @container (min-width: 1px) { b { color: red } } }",
      u"a { @layer x { b { color: red } } }",
      u"a { @layer x { color: red } }",
      u"a { @media print { @supports (display: grid) { b { color: red } } } }",
      u"a { b { @media print { c { color: red } } } }",
  };
  for (const char16_t *css : valid) {
    SCOPED_TRACE(u16::toUtf8(css));
    const auto messages = sheet(css);
    EXPECT_EQ(markuptest::countMessages(messages, {1, -1, -1, -1, -1}), 0u) << markuptest::describe(messages);
    for (const Msg &m : messages) EXPECT_NE(m.category, u"Parsing") << markuptest::describe(messages);
  }
  auto messages = sheet(u"a { @media print { b { color: red } } }\nh1 {}");
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2014102701, 2, 4, 2})) << markuptest::describe(messages);
  messages = sheet(u"a { @media print { b { color: 1px } } }");
  EXPECT_FALSE(markuptest::containing(messages, u"The value of the \"color\" property is invalid.").empty())
      << markuptest::describe(messages);
}

TEST_F(StyleSheets, DeepNestingEndsInOneMessage) {
  std::u16string deep;
  for (int i = 0; i < 100000; ++i) deep += u"a{";
  const auto messages = sheet(deep);
  EXPECT_EQ(markuptest::containing(messages, u"nested too deeply").size(), 1u) << markuptest::describe(messages);
}

TEST_F(StyleSheets, DeepParenthesesAreWalkedWithoutAFault) {
  std::u16string open;
  for (int i = 0; i < 100000; ++i) open += u"calc(";
  // Unclosed, the group ends nothing: the block's '}' still ends the rule, whose successor is read.
  const auto messages = sheet(u"a { width: " + open + u"1px }\nh1 {}");
  EXPECT_TRUE(markuptest::hasMessage(messages, {2, 2014102701, 2, 4, 2})) << markuptest::describe(messages);
  EXPECT_TRUE(markuptest::containing(messages, u"Internal").empty()) << markuptest::describe(messages);
}

TEST_F(StyleSheets, CleanSheetHasNoParsingMessage) {
  const auto messages =
      sheet(u"/* a sheet */\n@media screen { a { color: red } }\nh1, h2 > p.x:hover::before { margin: 0 auto; }\n"
            u"[lang|=\"en\" i] { content: \"}\" }");
  for (const Msg &m : messages) EXPECT_NE(m.category, u"Parsing") << markuptest::describe(messages);
}

} // namespace

namespace {

// A small configuration whose p start tag asks the style attribute for properties.
const std::string kPropertyQuestions = R"(category Test
  active yes
@category Test
tag p
  end optional
  attributes style
  start-program <<END
Message(1, MSG_WARNING, "zoom=" + hasCSSProperty("zoom") + " color=" + hasCSSProperty("COLOR") + " margin=" + hasCSSProperty("margin"));
END
attribute style
  for p
)";

class StyleAttributes : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useConfiguration(kPropertyQuestions);
    api.setFlag(configuration, 1022, 0x1, 1);
  }
};

TEST_F(StyleAttributes, DeclarationsAreFoundByName) {
  // The hack prefix is taken off a known property name; the value ends at ';', '}' or the end.
  auto messages = check(u"<p style=\"*zoom: 1; Color: red !important\">x</p>\n<p>y</p>");
  EXPECT_EQ(markuptest::countMessages(messages, {2, -1, 1, -1, -1, u"zoom=1 color=1 margin=0"}), 1u)
      << markuptest::describe(messages);
  // The second tag has no style attribute: nothing of the first one is found.
  EXPECT_EQ(markuptest::countMessages(messages, {2, -1, 2, -1, -1, u"zoom=0 color=0 margin=0"}), 1u)
      << markuptest::describe(messages);
  messages = check(u"<p style=\"color=red; margin : 0\">x</p>");
  EXPECT_EQ(markuptest::countMessages(messages, {2, -1, 1, -1, -1, u"zoom=0 color=0 margin=1"}), 1u)
      << markuptest::describe(messages);
  EXPECT_FALSE(markuptest::containing(messages, u"Was the '=' character used instead of the ':' character?").empty())
      << markuptest::describe(messages);
}

} // namespace

namespace {

// Blocks nested past the depth bound: one message, the deep blocks are passed over whole, and the blocks around them
// and the rules after them are read as ever.
TEST_F(StyleSheets, BlocksPastTheDepthBoundArePassedOverWhole) {
  api.setInteger(configuration, 4001, 9999);
  api.setInteger(configuration, 4002, 9999);
  const auto nested = [](const std::u16string &open, const std::u16string &inner, int depth) {
    std::u16string css;
    for (int i = 0; i < depth; ++i) css += open;
    css += inner;
    for (int i = 0; i < depth; ++i) css += u"}";
    return css;
  };
  struct Case {
    std::u16string css;
    size_t tooDeep; // the depth message
  };
  const Case cases[] = {
      {nested(u"@media screen { ", u"a { colr: red }", 1000), 1},
      {nested(u"@supports (display: grid) { ", u"a { colr: red }", 100), 1},
      {nested(u"@media screen { ", u"@media print { a { color: red } }", 70), 1},
      {nested(u"@media screen { ", u"a { colr: red }", 20), 0},
  };
  for (const Case &c : cases) {
    const auto messages = sheet(c.css + u"\nb { colr: red }");
    SCOPED_TRACE(u16::toUtf8(c.css.substr(0, 40)));
    EXPECT_EQ(markuptest::containing(messages, u"nested too deeply").size(), c.tooDeep) << markuptest::describe(messages);
    EXPECT_TRUE(markuptest::containing(messages, u"curly brace").empty()) << markuptest::describe(messages);
    // The rule after the nested blocks is read, and the innermost rule only within the bound.
    const auto unknown = markuptest::containing(messages, u"The \"colr\" property is not a recognized");
    EXPECT_EQ(unknown.size(), c.tooDeep ? 1u : 2u) << markuptest::describe(messages);
    EXPECT_TRUE(markuptest::hasMessage(unknown, {1, -1, 2, 5, -1})) << markuptest::describe(messages);
  }
}

} // namespace
