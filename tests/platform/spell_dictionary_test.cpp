// spell::Dictionary: the answers it remembers are the checker's answers, also after its memory starts again.
#include "platform/spell.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// A checker that knows the words beginning with 'k' (exact case) and counts the questions it was asked.
class CountingChecker : public spell::Checker {
public:
  explicit CountingChecker(int &asked) : asked_(asked) {}
  bool check(std::u16string_view word) override {
    ++asked_;
    return !word.empty() && word.front() == u'k';
  }
  std::vector<std::u16string> suggest(std::u16string_view) override { return {}; }
  bool addUserWord(std::u16string_view) override { return false; }
  int64_t userWordIndex(std::u16string_view) const override { return -1; }
  bool removeUserWord(int64_t) override { return false; }
  const std::vector<std::u16string> &userWords() const override { return words_; }

private:
  int &asked_;
  std::vector<std::u16string> words_;
};

TEST(SpellDictionary, RepeatedWordsAreAnsweredFromMemoryWithTheCheckersAnswer) {
  int asked = 0;
  spell::Dictionary dictionary(std::make_unique<CountingChecker>(asked));
  struct Case {
    std::u16string word;
    bool known;
  };
  const Case cases[] = {{u"known", true}, {u"other", false}, {u"Known", false}, {u"k", true}, {u"", false}};
  for (int round = 0; round < 3; ++round) {
    for (const Case &c : cases) EXPECT_EQ(dictionary.knows(c.word), c.known) << std::string(c.word.begin(), c.word.end());
  }
  EXPECT_EQ(asked, static_cast<int>(std::size(cases))); // each word asked once, exact case apart
}

// Words of 1 to 9 units, around the steps of four units the memory's hash takes, each beside words that differ from
// it in its first or last unit only: every word is asked once and answered as the checker answered it.
TEST(SpellDictionary, WordsAroundTheHashStepsAreEachRememberedApart) {
  int asked = 0;
  spell::Dictionary dictionary(std::make_unique<CountingChecker>(asked));
  std::vector<std::u16string> words;
  for (size_t length = 1; length <= 9; ++length) {
    const std::u16string base(length, u'k');
    words.push_back(base);
    words.push_back(u"x" + base.substr(1));
    words.push_back(base.substr(0, length - 1) + u"\u00e9");
  }
  for (int round = 0; round < 2; ++round) {
    for (const std::u16string &word : words)
      EXPECT_EQ(dictionary.knows(word), word.front() == u'k') << word.size() << " " << (word.front() == u'x');
  }
  EXPECT_EQ(asked, static_cast<int>(words.size())); // 27 texts, each asked once
}

TEST(SpellDictionary, AnswersStayRightWhenTheMemoryIsFull) {
  int asked = 0;
  spell::Dictionary dictionary(std::make_unique<CountingChecker>(asked));
  const size_t words = spell::Dictionary::answerLimit + 10;
  for (size_t i = 0; i < words; ++i) {
    const std::u16string word = (i % 2 ? u"k" : u"x") + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)) +
                                std::u16string(1, static_cast<char16_t>(0x100 + i / 10));
    ASSERT_EQ(dictionary.knows(word), i % 2 == 1) << i;
  }
  EXPECT_EQ(asked, static_cast<int>(words));
  EXPECT_TRUE(dictionary.knows(u"k0\u0100"));
  EXPECT_FALSE(dictionary.knows(u"x0\u0100"));
}

} // namespace
