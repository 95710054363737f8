// checks::Vocabulary: a word is found by its first entry's position, ignoring case (ASCII and beyond), and a word
// that is not in (a prefix, a longer word, an empty word) is not found.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/checks/string_check_support.h"

namespace {

constexpr checks::View words[] = {u"en",  u"de-CH", u"EN", u"x-Größe", u"zh-Hant", u"de-ch",
                                  u"tlh", u"",      u"a"};

TEST(Vocabulary, FindsTheFirstEntryIgnoringCase) {
  const checks::Vocabulary vocabulary(words);
  const struct {
    const char16_t *word;
    int64_t position;
  } cases[] = {
      {u"en", 0},      {u"En", 0},      {u"EN", 0},       {u"de-ch", 1},  {u"DE-CH", 1}, {u"X-GRÖSSE", -1},
      {u"x-größe", 3}, {u"X-GRÖßE", 3}, {u"zh-hant", 4},  {u"TLH", 6},    {u"", 7},      {u"A", 8},
      {u"e", -1},      {u"eng", -1},    {u"zh-Hant-", -1}, {u"tl", -1},   {u"b", -1},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto &c = cases[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(vocabulary.find(c.word), c.position);
    EXPECT_EQ(vocabulary.contains(c.word), c.position >= 0);
  }
}

// Every entry of a long list (no two alike ignoring case) is found at its own position (the index grows past its
// first size).
TEST(Vocabulary, EveryEntryOfALongListIsFound) {
  std::vector<std::u16string> texts;
  for (int i = 0; i < 10000; ++i) texts.push_back(u"w" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)) +
                                                   std::u16string(1, static_cast<char16_t>(0x4E00 + i / 26)));
  const std::vector<checks::View> views(texts.begin(), texts.end());
  const checks::Vocabulary vocabulary(views);
  for (size_t i = 0; i < views.size(); ++i) ASSERT_EQ(vocabulary.find(views[i]), static_cast<int64_t>(i)) << i;
  EXPECT_EQ(vocabulary.find(u"wa"), -1);
}

} // namespace
