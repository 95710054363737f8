/*
 * Checks the keyword table in both directions, from number to name with keywordText and from text
 * to entry with findProgramKeyword, and then the argument group of a number. Named numbers lie in
 * two ranges, 53 to 164 and 10001 to 10178. A number has one canonical name, but other texts may
 * lead to it as well. Constants share the number tokInteger and differ by their value.
 */
#include "engine/program/program_keywords.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text.h"

namespace {

TEST(ProgramKeywords, NumbersHaveTheirCanonicalNames) {
  for (int32_t n = 53; n <= 164; ++n) EXPECT_FALSE(keywordText(n).empty()) << n;
  // The comparison works both ways: it fails when a named number loses its text and also when one
  // of the three gaps gains one.
  for (int32_t n = 10001; n <= 10178; ++n)
    EXPECT_EQ(keywordText(n).empty(), n == 10045 || n == 10097 || n == 10099) << n;
  // Takes the neighbours just outside both ranges, so a range that grows by one at either end
  // shows up here.
  for (int32_t n : {0, 1, 52, 165, 10000, 10179}) EXPECT_TRUE(keywordText(n).empty()) << n;
  // A canonical name reads back as its number.
  for (int32_t first : {53, 10001}) {
    for (int32_t n = first; n <= (first == 53 ? 164 : 10178); ++n) {
      if (keywordText(n).empty()) continue;
      const ProgramKeyword *found = findProgramKeyword(keywordText(n));
      ASSERT_NE(found, nullptr) << n;
      EXPECT_EQ(found->number, n);
    }
  }

  struct Case {
    int32_t number;
    const char16_t *text;
  } cases[] = {
      {kw_ShellExecute, u"ShellExecute"}, {kw_if, u"if"},           {kw_writeFile, u"writeFile"},
      {kw_BRDJOBSUBTYPE, u"BRDJOBSUBTYPE"}, {kw_getAttValueEx, u"getAttValueEx"}, {kw_spellCheckOp, u"spellCheckOp"},
      {148, u"stripos"},                  {10090, u"isDescendentOf"}, {10117, u"isInBRDMainEditor"},
  };
  // Number 148 gives stripos, although getStringStartIndex is also looked up as 148 below. Going
  // from text to number and back can therefore change the spelling.
  for (const Case &c : cases) EXPECT_EQ(keywordText(c.number), c.text) << c.number;
  EXPECT_EQ(kw_ShellExecute, 53);
  EXPECT_EQ(kw_writeFile, 164);
  EXPECT_EQ(kw_spellCheckOp, 10178);
}

TEST(ProgramKeywords, LookupIsExactAndCaseSensitive) {
  struct Case {
    const char16_t *text;
    int32_t number; // 0: not found
    int32_t value;  // for constants
  } cases[] = {
      {u"if", 99, 0},           {u"If", 0, 0},
      {u"IF", 0, 0},            {u"getStringStartIndex", 148, 0},
      {u"isInRange", 10090, 0}, {u"isInRangeEx", 10119, 0},
      {u"QNBJOBSUBTYPESTRING", 10002, 0}, {u"DoctypeFlags", 10017, 0},
      {u"hasDescendantElement", 10062, 0}, {u"t", tokInteger, 1},
      {u"f", tokInteger, 0},    {u"T", 0, 0},
      {u"TRUE", tokInteger, 1}, {u"MSGBOX_YESNOQUESTION", tokInteger, 128},
      {u"RETURN_FIRSTATTINDEX", tokInteger, 8}, {u"", 0, 0},
      {u"iff", 0, 0},           {u"i", 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.text));
    const ProgramKeyword *found = findProgramKeyword(c.text);
    // Number 0 can stand for not found because no keyword has it; keywordText(0) is empty.
    if (c.number == 0) {
      EXPECT_EQ(found, nullptr);
      continue;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->number, c.number);
    EXPECT_EQ(found->isConstant, c.number == tokInteger);
    // The value is compared for constants only. It cannot tell a constant from a keyword by
    // itself, since the constant f has the value 0.
    if (found->isConstant) {
      EXPECT_EQ(found->value, c.value);
    }
  }
}

TEST(ProgramKeywords, ArgumentGroups) {
  struct Case {
    int32_t number;
    KeywordArgGroup group;
  } cases[] = {
      {58, ArgParens},     {154, ArgParens},    {159, ArgParens},     {10168, ArgParens},
      {85, ArgString},     {10090, ArgString},  {92, ArgInt},         {10173, ArgInt},
      {140, ArgIntList},   {10170, ArgIntList}, {10175, ArgIntList},  {99, ArgNone},
      {10044, ArgNone},    {143, ArgNone},      {1, ArgNone},         {10045, ArgNone},
  };
  // The rows for 1 and 10045 are numbers without a name; they fall into ArgNone and need no check
  // by the caller.
  for (const Case &c : cases) EXPECT_EQ(keywordArgGroup(c.number), c.group) << c.number;
}

} // namespace
