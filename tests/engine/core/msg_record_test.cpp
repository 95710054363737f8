// The message record: its text forms, language objects, names of kinds and sources, WCAG references.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/msg_record.h"
#include "platform/text.h"

namespace {

std::string utf8(std::u16string_view s) { return u16::toUtf8(s); }

TEST(MsgRecord, BracketedNumbersAndStrippedText) {
  struct Case {
    const char16_t *text;
    int32_t number, number2;
    const char *stripped;
  } cases[] = {
      {u"[12] [34] word", 12, 34, "word"},
      {u"[12]  [34] word", 12, -1, "word"}, // two spaces: only the first number
      {u"[12]word", 12, -1, "word"},
      {u"[ab] text", 0, -1, "[ab] text"}, // a bracket that holds no number stays
      {u"[Info] CSS document detected.", 0, -1, "[Info] CSS document detected."},
      {u"[12 x", 12, -1, "[12 x"},         // digits without their closing bracket
      {u"[12] [Info] x", 12, 0, "[Info] x"},
      {u"plain text", -1, -1, "plain text"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(utf8(c.text));
    MsgRecord m;
    m.setText(c.text);
    EXPECT_EQ(m.textNumber, c.number);
    EXPECT_EQ(m.textNumber2, c.number2);
    EXPECT_EQ(utf8(m.strippedText()), c.stripped);
  }
  MsgRecord m;
  m.setText(u"[5] x");
  m.setText(u"");
  EXPECT_EQ(m.textNumber, -1);
  EXPECT_TRUE(m.text.isEmpty());
}

TEST(MsgRecord, LanguageObjects) {
  struct Case {
    const char16_t *text;
    const char *expected;
  } cases[] = {
      {u"{ ENGLISH: \"Hello\" }", "Hello"},
      {u"  {FRENCH: \"Bonjour\" english: \"Hello\"}", "Hello"},
      {u"{FRENCH: \"Bonjour\", ENGLISH: \"Hello\"}", ""}, // the comma stops the reading
      {u"{GERMAN: \"Hallo\"}", ""},
      {u"no object", "no object"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(utf8(c.text));
    MsgRecord m;
    m.setText(c.text);
    EXPECT_EQ(utf8(m.text.view()), c.expected);
  }
}

TEST(MsgRecord, AGivenTextIsTakenAsSetTextWouldStoreIt) {
  const std::u16string longText(5000, u'w');
  struct Case {
    std::u16string text;
    const char *expected;
    int32_t number, number2;
  } cases[] = {
      {u"[12] [34] " + longText, nullptr, 12, 34},
      {u"plain text", "plain text", -1, -1},
      {u"  { ENGLISH: \"Hello\" }", "Hello", -1, -1},
      {std::u16string(u"ab\0cd", 5), "ab", -1, -1},
      {u"", "", -1, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(utf8(c.text.substr(0, 20)));
    MsgRecord set;
    set.setText(std::u16string_view(c.text));
    MsgRecord taken;
    StrStore given(c.text.size() + 100, std::u16string_view(c.text));
    taken.takeText(std::move(given));
    EXPECT_EQ(utf8(taken.text.view()), utf8(set.text.view()));
    if (c.expected) { EXPECT_EQ(utf8(taken.text.view()), c.expected); }
    EXPECT_EQ(taken.textNumber, c.number);
    EXPECT_EQ(taken.textNumber2, c.number2);
    EXPECT_EQ(taken.textNumber, set.textNumber);
    EXPECT_EQ(taken.textNumber2, set.textNumber2);
  }
}

TEST(MsgRecord, NamesOfSourcesGroupsAndTypes) {
  EXPECT_EQ(utf8(messageSourceName(3)), "CSS");
  EXPECT_EQ(utf8(messageGroupName(3)), "accessibility");
  EXPECT_EQ(utf8(messageGroupName(1)), "css");
  EXPECT_EQ(utf8(messageGroupName(0x400)), "normal");
  EXPECT_EQ(utf8(messageSourceName(0x20 | 8)), "JavaScript Lint");
  EXPECT_EQ(utf8(messageSourceName(0)), "");
  EXPECT_EQ(utf8(messageTypeName(7, MessageTypeNames::lower)), "unknown");
  EXPECT_EQ(utf8(messageTypeName(3, MessageTypeNames::shortCapitalised)), "Info");
  MsgRecord m;
  m.type = 7;
  EXPECT_EQ(m.getType(), -1);
}

TEST(MsgRecord, WcagReferencesAndAriaText) {
  const std::u16string_view text = u"[A, 1.1.1; G94] and [AA, 1.4.3; G18] words";
  size_t position = 0;
  WcagReference r;
  ASSERT_TRUE(parseWcagReference(text, position, r));
  EXPECT_EQ(utf8(r.level), "A");
  EXPECT_EQ(utf8(r.criterion), "1.1.1");
  EXPECT_EQ(utf8(r.technique), "G94");
  ASSERT_TRUE(parseWcagReference(text, position, r));
  EXPECT_EQ(utf8(r.level), "AA");
  EXPECT_EQ(utf8(r.technique), "G18");
  EXPECT_FALSE(parseWcagReference(text, position, r));

  MsgRecord m;
  m.setText(u"the attribute \"ARIA-label\" is empty");
  EXPECT_TRUE(m.hasAriaText());
  m.setText(u"aria-label without quote");
  EXPECT_FALSE(m.hasAriaText());
}

} // namespace
