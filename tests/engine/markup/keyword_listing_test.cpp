// The words the keyword density summary lists, with the default configuration and the summary on (at most 20):
// those of the largest counts, equal counts by word ignoring case. The cases put the cut inside a count, just after
// one, among counts of a few dozen and among counts past them, so that a selection that narrows the words to the
// listed counts before ordering them shows any word it loses or keeps wrongly.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/markup/check_fixture.h"

namespace {

using markuptest::Msg;

class KeywordListing : public markuptest::MarkupCheck {
protected:
  void SetUp() override {
    MarkupCheck::SetUp();
    useDefaultConfiguration();
    api.setFlag(configuration, 1034, 0x10000, 1); // the keyword density summary on
  }
};

// A made-up word of its own for each number: "kq" and three letters, the capitals on every third so that the order
// has to ignore case.
std::u16string madeUpWord(int number) {
  std::u16string word = number % 3 == 0 ? u"Kq" : u"kq";
  word += static_cast<char16_t>(u'a' + (number * 7) % 26);
  word += static_cast<char16_t>(u'a' + number / 26 % 26);
  word += static_cast<char16_t>(u'a' + number % 5);
  return word;
}

std::u16string folded(std::u16string word) {
  for (char16_t &unit : word) unit = u16::toLower(unit);
  return word;
}

// The summary's listed words with their counts, in order.
std::vector<std::pair<std::u16string, int>> listedWords(const std::u16string &text) {
  std::vector<std::pair<std::u16string, int>> words;
  const std::u16string_view prefix = u"Keyword density: ";
  size_t at = text.starts_with(prefix) ? prefix.size() : std::u16string::npos;
  while (at != std::u16string::npos && at < text.size()) {
    const size_t open = text.find(u" (", at);
    const size_t times = text.find(u"x - ", open);
    const size_t close = text.find(u"%)", times);
    if (open == std::u16string::npos || times == std::u16string::npos || close == std::u16string::npos) break;
    words.emplace_back(text.substr(at, open - at), std::stoi(u16::toUtf8(text.substr(open + 2, times - open - 2))));
    at = text.compare(close, 4, u"%), ") == 0 ? close + 4 : std::u16string::npos;
  }
  return words;
}

struct ListingCase {
  const char *name;
  std::vector<int> counts; // the count of made-up word i
};

TEST_F(KeywordListing, ListsTheWordsOfTheLargestCountsThenByWord) {
  const ListingCase cases[] = {
      {"the cut inside a count",
       [] {
         std::vector<int> counts{3};
         counts.insert(counts.end(), 25, 2);
         counts.insert(counts.end(), 4, 1);
         return counts;
       }()},
      {"the cut just after a count",
       [] {
         std::vector<int> counts{4};
         counts.insert(counts.end(), 19, 3);
         counts.insert(counts.end(), 6, 1);
         return counts;
       }()},
      {"one word more than listed, all once", std::vector<int>(21, 1)},
      {"counts of a few dozen, each its own",
       [] {
         std::vector<int> counts;
         for (int count = 50; count < 72; ++count) counts.push_back(count);
         return counts;
       }()},
      {"counts past a few dozen, the cut among equal ones",
       [] {
         std::vector<int> counts(23, 70);
         counts.insert(counts.end(), {90, 64, 63, 62, 5});
         return counts;
       }()},
  };
  for (const ListingCase &c : cases) {
    SCOPED_TRACE(c.name);
    // The words in turns: each turn writes every word whose count it has not reached yet.
    std::u16string body;
    std::vector<std::pair<std::u16string, int>> expected;
    int most = 0;
    for (size_t i = 0; i < c.counts.size(); ++i) {
      expected.emplace_back(madeUpWord(static_cast<int>(i)), c.counts[i]);
      most = std::max(most, c.counts[i]);
    }
    for (int turn = 0; turn < most; ++turn)
      for (const auto &[word, count] : expected)
        if (turn < count) body += word + u" ";
    std::stable_sort(expected.begin(), expected.end(), [](const auto &a, const auto &b) {
      return a.second != b.second ? a.second > b.second : folded(a.first) < folded(b.first);
    });
    expected.resize(std::min<size_t>(expected.size(), 20));
    const auto messages =
        check(u"<!DOCTYPE html>\n<html lang=\"en\">\n<head></head>\n<body>\n<p>" + body + u"</p>\n</body>\n</html>");
    std::vector<std::pair<std::u16string, int>> listed;
    for (const Msg &m : messages)
      if (m.text.starts_with(u"Keyword density: ")) listed = listedWords(m.text);
    EXPECT_EQ(listed, expected) << markuptest::describe(messages);
  }
}

} // namespace
