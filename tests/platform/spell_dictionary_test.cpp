// spell::Dictionary: the answers it remembers are the checker's answers, also after its memory starts again; a
// dictionary given how to open its checker opens it on the first question, once. spell::DictionaryShelf over a
// folder of dictionary files.
#include "platform/spell.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/text.h"
#include "support/test_env.h"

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

TEST(SpellDictionary, AnOpenedOnDemandCheckerIsMadeOnTheFirstQuestionOnly) {
  int asked = 0;
  int opened = 0;
  spell::Dictionary dictionary([&]() -> std::unique_ptr<spell::Checker> {
    ++opened;
    return std::make_unique<CountingChecker>(asked);
  });
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(dictionary.knows(u"known"));
  EXPECT_FALSE(dictionary.knows(u"other"));
  EXPECT_TRUE(dictionary.knows(std::u16string(UINT16_MAX + 1, u'k'))); // too long to remember: asked directly
  EXPECT_TRUE(dictionary.knows(u"known"));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(asked, 3);
}

TEST(SpellDictionary, ACheckerThatCannotBeOpenedKnowsNoWord) {
  int opened = 0;
  spell::Dictionary dictionary([&]() -> std::unique_ptr<spell::Checker> {
    ++opened;
    return nullptr;
  });
  EXPECT_FALSE(dictionary.knows(u"known"));
  EXPECT_FALSE(dictionary.knows(std::u16string(UINT16_MAX + 1, u'k')));
  EXPECT_FALSE(dictionary.knows(u"known"));
  EXPECT_EQ(opened, 1);
}

// The shelf finds a dictionary by its files' names in the first folder that holds both, and its answers are the
// dictionary files' answers; a name no folder holds gives none, every time.
TEST(SpellDictionaryShelf, FindsByFileNameAndAnswersFromTheFiles) {
  const std::string first = testenv::freshDir("shelf-first");
  const std::string second = testenv::freshDir("shelf-second");
  std::ofstream(first + "/only.aff") << "SET UTF-8\n";     // no .dic beside it: not this folder's
  std::ofstream(second + "/only.aff") << "SET UTF-8\n";
  std::ofstream(second + "/only.dic") << "2\nbrindle\nquokka\n";
  spell::DictionaryShelf shelf({u16::fromUtf8(first), u16::fromUtf8(second)});
  const std::shared_ptr<spell::Dictionary> found = shelf.find(u"only.adm");
  ASSERT_TRUE(found);
  EXPECT_EQ(shelf.find(u"only"), found); // the same base name: the dictionary already opened
  EXPECT_TRUE(found->knows(u"quokka"));
  EXPECT_TRUE(found->knows(u"brindle"));
  EXPECT_FALSE(found->knows(u"wombat"));
  EXPECT_FALSE(shelf.find(u"missing.adm"));
  EXPECT_FALSE(shelf.find(u"missing.adm"));
  EXPECT_FALSE(shelf.find(u"../only"));
}

} // namespace
