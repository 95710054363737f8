// NoCaseWordMap: lookups ignoring case, and words taken out among the ones that share their probe runs.
#include "base/no_case_words.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Record {
  std::u16string word;
};

TEST(NoCaseWordMap, FindsWordsIgnoringCase) {
  NoCaseWordMap<Record> map;
  EXPECT_EQ(map.find(u"word"), nullptr);
  EXPECT_FALSE(map.erase(u"word"));
  Record apple{u"Apple"}, umlaut{u"\u00C4pfel"}, empty{u""};
  map.insert(apple.word, &apple);
  map.insert(umlaut.word, &umlaut);
  map.insert(empty.word, &empty);
  struct Case {
    std::u16string_view word;
    const Record *found;
  };
  const Case cases[] = {{u"Apple", &apple},        {u"aPPLE", &apple},  {u"\u00E4PFEL", &umlaut},
                        {u"\u00C4pfel", &umlaut}, {u"", &empty},       {u"Apples", nullptr},
                        {u"Appl", nullptr},        {u"Apfel", nullptr}};
  for (const Case &c : cases) EXPECT_EQ(map.find(c.word), c.found) << std::string(c.word.begin(), c.word.end());
  EXPECT_EQ(map.size(), 3u);
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.find(u"apple"), nullptr);
}

TEST(NoCaseWordMap, FindsEveryCasingOfAWord) {
  // Four ASCII units are lower-cased together, other units one by one: a word is found however it is written,
  // whichever way each group of four is read. Units next to the capitals ('@', '[', '`', '{') are not letters.
  struct Case {
    std::u16string_view stored;
    std::u16string_view asked;
    bool found;
  };
  const Case cases[] = {
      {u"AZaz", u"azAZ", true},
      {u"Ab", u"aB", true},
      {u"\u00C4b", u"\u00E4B", true},
      {u"kelvin", u"\u212AELVIN", true},
      {u"\u212Aelvinscale", u"KELVINSCALE", true},
      {u"Stra\u00DFenbahn", u"STRA\u00DFENBAHN", true},
      {u"mixed\u00C4 word", u"MIXED\u00E4 WORD", true},
      {u"@[`{", u"@[`{", true},
      {u"@[@[", u"`{`{", false},
      {u"abc", u"abcd", false},
  };
  for (const Case &c : cases) {
    NoCaseWordMap<Record> map;
    Record stored{std::u16string(c.stored)};
    map.insert(stored.word, &stored);
    EXPECT_EQ(map.find(c.asked), c.found ? &stored : nullptr) << std::string(c.asked.begin(), c.asked.end());
    // The lookup that also tells whether the word was stored with the very units asked.
    bool exact = true;
    EXPECT_EQ(map.find(c.asked, map.hashOf(c.asked), exact), c.found ? &stored : nullptr);
    EXPECT_EQ(exact, c.found && c.stored == c.asked) << std::string(c.asked.begin(), c.asked.end());
    EXPECT_EQ(map.find(c.stored, map.hashOf(c.stored), exact), &stored);
    EXPECT_TRUE(exact);
    EXPECT_EQ(map.erase(c.asked), c.found);
  }
}

TEST(NoCaseWordMap, EraseKeepsTheOtherWordsFound) {
  // Enough words to grow the table several times and to make runs of slots that wrap around its end.
  std::vector<Record> records;
  for (int i = 0; i < 1000; ++i) records.push_back({u"w" + std::u16string(1, char16_t(u'a' + i % 26)) + u"x" +
                                                    std::u16string(1, char16_t(u'0' + i / 26 % 10)) +
                                                    std::u16string(i / 260 + 1, u'z')});
  NoCaseWordMap<Record> map;
  for (Record &r : records) map.insert(r.word, &r);
  for (size_t i = 0; i < records.size(); i += 3) EXPECT_TRUE(map.erase(records[i].word));
  EXPECT_FALSE(map.erase(records[0].word));
  EXPECT_EQ(map.size(), records.size() - (records.size() + 2) / 3);
  for (size_t i = 0; i < records.size(); ++i) {
    std::u16string upper = records[i].word;
    for (char16_t &c : upper) c = c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
    EXPECT_EQ(map.find(upper), i % 3 == 0 ? nullptr : &records[i]) << i;
  }
  for (size_t i = 0; i < records.size(); i += 3) map.insert(records[i].word, &records[i]);
  for (Record &r : records) EXPECT_EQ(map.find(r.word), &r);
}

} // namespace
