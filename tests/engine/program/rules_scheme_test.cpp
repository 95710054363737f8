// The syntax scheme of the rule language (data/ParserSchemes/syntax/Rules.scheme), which the configuration editor's
// program editor colours by, against the keyword table.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/program/program_keywords.h"
#include "platform/regex16.h"
#include "ui/scheme_files.h"

namespace {

struct RulesScheme : ::testing::Test {
  ui::SyntaxScheme scheme;
  std::vector<regex16::Pattern> patterns; // of the first state's rules

  void SetUp() override {
    std::ifstream in(BRD_DATA_DIR "/ParserSchemes/syntax/Rules.scheme", std::ios::binary);
    ASSERT_TRUE(in) << "no Rules.scheme";
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    ASSERT_TRUE(ui::parseSyntaxScheme(text.str(), scheme, error)) << error;
    ASSERT_FALSE(scheme.states.empty());
    for (const ui::SyntaxRule &rule : scheme.states[0].rules) {
      patterns.emplace_back(rule.pattern, 0);
      ASSERT_TRUE(patterns.back().valid()) << std::string(rule.style.begin(), rule.style.end());
    }
  }

  // The style the first state gives text from its start, as the highlighter picks it (the match that begins first,
  // of those the rule written first), and the length it takes; empty when no rule matches at the start.
  std::u16string styleAtStart(std::u16string_view text, size_t &length) const {
    size_t bestStart = text.size() + 1;
    std::u16string style;
    for (size_t i = 0; i < patterns.size(); ++i) {
      size_t start = 0, end = 0;
      if (!patterns[i].search(text, 0, true, &start, &end) || start >= bestStart) continue;
      bestStart = start;
      length = end - start;
      style = scheme.states[0].rules[i].style;
    }
    return bestStart == 0 ? style : std::u16string();
  }
};

// Every row of the keyword table: keywords, synonyms and constants.
constexpr ProgramKeyword keywordRows[] = {
#define PROGRAM_KEYWORD(number, name, argGroup) {u"" #name, number, false, 0},
#define PROGRAM_SYNONYM(number, name) {u"" #name, number, false, 0},
#define PROGRAM_CONSTANT(name, value) {u"" #name, tokInteger, true, value},
#include "engine/program/keyword_table.inc"
};

TEST_F(RulesScheme, EveryKeywordSynonymAndConstantOfTheTableIsColouredWhole) {
  ASSERT_GT(std::size(keywordRows), 300u);
  for (const ProgramKeyword &row : keywordRows) {
    const std::u16string text = std::u16string(row.text) + u"(1);";
    size_t length = 0;
    const std::u16string style = styleAtStart(text, length);
    const std::string name(row.text.begin(), row.text.end());
    EXPECT_EQ(style, row.isConstant ? u"number" : u"keyword") << name;
    EXPECT_EQ(length, row.text.size()) << name;
  }
}

TEST_F(RulesScheme, TheOtherTokensOfTheLanguage) {
  struct Case {
    const char16_t *text;
    const char16_t *style; // empty: no rule at the start
    size_t length;
  } cases[] = {
      {u"// a line comment", u"comment", 17},
      {u"/* a block", u"comment", 2}, // enters the comment state
      {u"\"a \\\" string\" x", u"string", 13},
      {u"'single' x", u"string", 8},
      {u"$count = 1;", u"variable", 6},
      {u"#total = 2;", u"variable", 6},
      {u"$if = 1;", u"variable", 3}, // a variable named like a keyword
      {u"0x1F;", u"number", 4},
      {u"12.5e3;", u"number", 6},
      {u"myFunction(1);", u"", 0},   // a user function's name
      {u"If (1)", u"", 0},           // keywords are compared exactly
      {u"Message2(1)", u"", 0},      // a longer name is no keyword
  };
  for (const Case &c : cases) {
    size_t length = 0;
    const std::u16string style = styleAtStart(c.text, length);
    const std::u16string_view text(c.text);
    EXPECT_EQ(style, c.style) << std::string(text.begin(), text.end());
    if (!style.empty()) {
      EXPECT_EQ(length, c.length) << std::string(text.begin(), text.end());
    }
  }
  // The block comment ends in its own state.
  ASSERT_EQ(scheme.states.size(), 2u);
  EXPECT_EQ(scheme.states[1].style, u"comment");
  EXPECT_EQ(scheme.states[0].rules[0].action, ui::SyntaxRule::Action::push);
}

} // namespace
