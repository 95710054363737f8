// The keyword cloud of the keyword-density summary and the dictionary names that select dictionary files (pieces of
// the markup checker's spelling, tested here beside spellCheckOp(), which links the message sink they need).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/str_store.h"
#include "engine/markup/spelling.h"
#include "platform/spell.h"
#include "platform/text.h"

namespace {

TEST(KeywordCloud, ClassesFollowTheShareOfTheLargestCount) {
  // The largest count is 20, so "web" gets the top class cw9. Half of it gives cw5 for 10, a tenth
  // gives cw1 for 2, and 1 falls to cw0. The comma belongs inside the span and is left out after
  // the last word, and the "<" of a word is escaped.
  const markup::CloudWord words[] = {{u"web", 20}, {u"a<b", 10}, {u"page", 2}, {u"rare", 1}};
  StrStore cloud;
  markup::buildKeywordCloud(cloud, words, 4);
  EXPECT_EQ(u16::toUtf8(cloud.view()),
            "<p class=\"cloud\"><span class=\"cloudword cw9\">web,</span>&#8202;"
            "<span class=\"cloudword cw5\">a&lt;b,</span>&#8202;<span class=\"cloudword cw1\">page,</span>&#8202;"
            "<span class=\"cloudword cw0\">rare</span></p>");
}

TEST(KeywordCloud, ShowsAtMostFifteenWords) {
  std::vector<std::u16string> names;
  std::vector<markup::CloudWord> words;
  for (int i = 0; i < 20; ++i) names.push_back(u"w" + u16::fromUtf8(std::to_string(i)));
  // The counts fall from 20 for w0 to 1 for w19, so the fifteen words that stay are w0 to w14, and
  // w14 must close the list without a comma.
  for (int i = 0; i < 20; ++i) words.push_back({names[static_cast<size_t>(i)], 20 - i});
  StrStore cloud;
  markup::buildKeywordCloud(cloud, words.data(), words.size());
  const std::string text = u16::toUtf8(cloud.view());
  size_t spans = 0;
  // Searching on from at + 1 steps past the tag just found; from at itself the loop would never
  // end.
  for (size_t at = text.find("<span"); at != std::string::npos; at = text.find("<span", at + 1)) ++spans;
  EXPECT_EQ(spans, 15u);
  EXPECT_TRUE(text.ends_with("w14</span></p>")) << text;
}

TEST(DictionaryNames, OnlyPlainFileNamesSelectADictionary) {
  // Three names map to language codes, and another loses its ".adm" ending or stays as it is. A
  // name with a path separator or a leading dot gives an empty result, as does an empty name.
  const std::pair<const char16_t *, const char16_t *> cases[] = {
      {u"american.adm", u"en_US"}, {u"British.adm", u"en_GB"},  {u"aussie.adm", u"en_AU"},
      {u"TRNWAdd.adm", u"TRNWAdd"}, {u"de_DE", u"de_DE"},       {u"../evil.adm", u""},
      {u"/etc/passwd", u""},        {u"a/b.adm", u""},          {u".hidden", u""},
      {u"c:\\x.adm", u""},          {u"", u""},
  };
  for (const auto &[name, wanted] : cases) EXPECT_EQ(spell::dictionaryBaseName(name), wanted) << u16::toUtf8(name);
}

} // namespace
