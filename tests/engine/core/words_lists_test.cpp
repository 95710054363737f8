// The engine's spelling word lists, their synchronisation into the spell checker, and the keyword words.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/no_case_words.h"
#include "engine/core/document_checkers.h"
#include "engine/core/val_engine.h"
#include "engine/core/word_statistics.h"
#include "platform/text.h"

namespace {

// Whether the keyword ignore list holds word, asked as the density pass asks it (with the word's hash).
bool ignored(const WordStatistics &words, std::u16string_view word) {
  // The hash has to come from the map's own hashOf: the lookup ignores case, so THE and the must
  // hash alike.
  return words.isKeywordIgnored(word, NoCaseWordMap<CountedWord>::hashOf(word));
}

// A markup checker that records the texts it is asked to spell-check.
class SpellRecorder : public MarkupChecker {
public:
  void spellCheckText(ValEngine &, const StrStore &text, SpellText kind) override {
    // Keeps a copy, because the engine empties its pending text after handing it over and a view
    // would not outlast that.
    checked.push_back(std::u16string(text.view()));
    lastKind = kind;
  }
  std::vector<std::u16string> checked;
  // Starts at a value other than the expected plain, so a test of the kind cannot pass without a
  // call.
  SpellText lastKind = SpellText::noDecoding;
};

// The spell checker's word list kept in memory; removal and the membership test are exact in case, as a spell
// checker's own list may be.
class MemoryWordList : public SpellWordList {
public:
  explicit MemoryWordList(std::vector<std::u16string> start) : words(std::move(start)) {}
  int64_t count() override { return static_cast<int64_t>(words.size()); }
  // An index out of range gives null. The pointer refers to the stored string and holds only until
  // the list is changed.
  const char16_t *word(int64_t index) override {
    return index >= 0 && index < count() ? words[static_cast<size_t>(index)].c_str() : nullptr;
  }
  // Gives the index the word had, or -1 when it is absent. Later words move down by one: removing
  // b from a, b, c gives 1 and leaves c at index 1, which a caller walking by index has to allow
  // for.
  int32_t remove(const char16_t *word) override {
    auto it = std::find(words.begin(), words.end(), std::u16string(word));
    if (it == words.end()) return -1;
    const auto index = static_cast<int32_t>(it - words.begin());
    words.erase(it);
    return index;
  }
  // This test ignores case while remove compares exactly, so foo held here answers for Foo in the
  // engine's list, but only the spelling foo can remove it.
  int32_t contains(const char16_t *word) override {
    for (const std::u16string &w : words)
      if (NoCaseWordEqual()(w, word)) return 1;
    return 0;
  }
  void add(const char16_t *word) override { words.emplace_back(word); }
  std::vector<std::u16string> words;
};

std::vector<std::u16string> texts(const StringArrayStore &list) {
  std::vector<std::u16string> out;
  for (uint64_t i = 0; i < list.count(); ++i) out.emplace_back(list.textAt(i).view());
  return out;
}

class WordLists : public testing::Test {
protected:
  void SetUp() override {
    DocumentCheckers checkers;
    checkers.markup = &recorder;
    registerDocumentCheckers(checkers);
  }
  // The registration lies outside the engine and points at this fixture's recorder, so it is
  // replaced with an empty one before the recorder is destroyed.
  void TearDown() override { registerDocumentCheckers(DocumentCheckers{}); }

  // Saves a list of words at row.
  void saveList(uint64_t row, const std::vector<const char16_t *> &words) {
    auto list = std::make_unique<StringArrayStore>();
    for (const char16_t *word : words) list->add(word, StringArrayStore::atEnd);
    // release() gives up ownership here; the saved lists hold the list from this call on. Rows
    // below a higher row stay without a list.
    engine.savedWordLists.setPointer(list.release(), row, true);
  }

  // Declared before the engine and therefore destroyed after it.
  SpellRecorder recorder;
  ValEngine engine;
};

TEST_F(WordLists, AWordAddedAfterClearingEndsTheEmptyListAndDropsThePendingText) {
  engine.clearSpellingWords();
  EXPECT_TRUE(engine.runFlags & ValEngine::runSpellingListEmpty);
  engine.wordStatistics.pendingText.setString(u"some pending text");
  // The pending text is emptied without reaching the recorder here, whereas selecting a saved list
  // hands it over to be checked.
  engine.addSpellingWord(u"Brindle");
  EXPECT_FALSE(engine.runFlags & ValEngine::runSpellingListEmpty);
  EXPECT_TRUE(engine.wordStatistics.pendingText.isEmpty());
  EXPECT_TRUE(recorder.checked.empty()); // dropped unchecked
  ASSERT_NE(engine.currentWordList, nullptr);
  EXPECT_EQ(texts(*engine.currentWordList), (std::vector<std::u16string>{u"Brindle"}));
}

TEST_F(WordLists, AWordPresentIgnoringCaseIsNotAddedAgain) {
  // The first spelling met is the one kept, so Tarnwick stays as written; the empty word is not
  // added either.
  for (const char16_t *word : {u"Tarnwick", u"tarnwick", u"Quenby", u"TARNWICK", u""}) engine.addSpellingWord(word);
  EXPECT_EQ(texts(*engine.currentWordList), (std::vector<std::u16string>{u"Tarnwick", u"Quenby"}));
}

TEST_F(WordLists, SelectingARowWithoutAListChangesNothing) {
  engine.addSpellingWord(u"kept");
  engine.wordStatistics.pendingText.setString(u"pending");
  // Saving at row 3 alone makes row 1 a gap inside the rows and leaves row 7 beyond them.
  saveList(3, {u"x"});
  engine.selectSpellingWordList(1); // a gap
  engine.selectSpellingWordList(7); // beyond the rows
  engine.selectSpellingWordList(-1);
  // The row is found to have no list before anything is flushed: the pending text is neither
  // checked nor lost, and the current list stays.
  EXPECT_TRUE(recorder.checked.empty());
  EXPECT_EQ(engine.wordStatistics.pendingText.view(), u"pending");
  EXPECT_EQ(texts(*engine.currentWordList), (std::vector<std::u16string>{u"kept"}));
}

TEST_F(WordLists, SelectingARowFlushesThePendingTextAndTakesTheList) {
  saveList(0, {u"alpha", u"Beta"});
  saveList(1, {});
  engine.wordStatistics.pendingText.setString(u"text to check");
  engine.selectSpellingWordList(0);
  EXPECT_EQ(recorder.checked, (std::vector<std::u16string>{u"text to check"}));
  EXPECT_EQ(recorder.lastKind, SpellText::plain);
  EXPECT_TRUE(engine.wordStatistics.pendingText.isEmpty());
  EXPECT_FALSE(engine.runFlags & ValEngine::runSpellingListEmpty);
  EXPECT_EQ(texts(*engine.currentWordList), (std::vector<std::u16string>{u"alpha", u"Beta"}));
  EXPECT_EQ(engine.savedWordLists[0], nullptr); // the slot is emptied, the list lives on as the current one
  engine.addSpellingWord(u"BETA");              // the index follows the new current list
  // The count stays at 2 because BETA is found as Beta. An index still describing the former list
  // would have let it in as a third word.
  EXPECT_EQ(engine.currentWordList->count(), 2u);

  engine.selectSpellingWordList(1); // an empty list: the flag is set; nothing pending, nothing checked
  EXPECT_TRUE(engine.runFlags & ValEngine::runSpellingListEmpty);
  EXPECT_EQ(recorder.checked.size(), 1u);
  EXPECT_EQ(engine.currentWordList->count(), 0u);
}

TEST_F(WordLists, SynchronisingRemovesWhatTheListLacksAndAddsWhatTheCheckerLacks) {
  struct Case {
    std::vector<const char16_t *> list;
    std::vector<std::u16string> checker;
    std::vector<std::u16string> expected;
  };
  // In the first row foo stays in the checker's own spelling, since it matches Foo, and bar goes.
  // In the third, three neighbouring words are removed, so no removal may make the walk skip the
  // next word. In the last, a and c go, b stays, and d is added at the end, giving b, d.
  const Case cases[] = {
      {{u"Foo"}, {u"foo", u"bar"}, {u"foo"}},
      {{u"one", u"two"}, {}, {u"one", u"two"}},
      {{}, {u"a", u"b", u"c"}, {}},
      {{u"B", u"d"}, {u"a", u"b", u"c"}, {u"b", u"d"}},
  };
  for (const Case &c : cases) {
    StringArrayStore list;
    for (const char16_t *word : c.list) list.add(word, StringArrayStore::atEnd);
    MemoryWordList checker(c.checker);
    engine.syncSpellingWordList(list, checker);
    EXPECT_EQ(checker.words, c.expected) << c.list.size() << " " << c.checker.size();
  }
}

TEST_F(WordLists, ResetFreesTheListsAndSetsTheCountsToMinusOne) {
  WordStatistics &words = engine.wordStatistics;
  words.misspelledWords = std::make_unique<MisspelledWordList>();
  words.repeatedWords = std::make_unique<StringArrayStore>();
  words.wordList = std::make_unique<StringArrayStore>();
  words.keywordWords = std::make_unique<CountedWordList>();
  words.misspelledCount = 4;
  words.repeatedCount = 2;
  words.reset();
  EXPECT_EQ(words.misspelledWords, nullptr);
  EXPECT_EQ(words.repeatedWords, nullptr);
  EXPECT_EQ(words.keywordWords, nullptr);
  EXPECT_EQ(words.wordList, nullptr);
  // After a reset the counts are -1 and not 0, so they cannot be used as list lengths.
  EXPECT_EQ(words.misspelledCount, -1);
  EXPECT_EQ(words.repeatedCount, -1);
}

TEST_F(WordLists, MisspelledWordsKeepEachDistinctTextOnceAndEveryOccurrenceInOrder) {
  // Texts met several times and in two cases, a few longer than a block of texts, and an empty one: the index grows,
  // the texts fill several blocks, and the view of the first stays valid meanwhile.
  std::vector<std::u16string> added;
  // The numbers run from 0 to 699 and repeat, so each is met four or five times. As 700 is even, a
  // number comes with the same case each time. Every 500th text is made long, six in all.
  for (int i = 0; i < 3000; ++i) {
    added.push_back(u16::fromUtf8((i % 2 ? "Zq" : "zq") + std::to_string(i % 700)));
    if (i % 500 == 0) added.back().append(2500, u'y');
  }
  added.push_back(u"");
  MisspelledWordList list;
  ASSERT_TRUE(list.add(added[0]));
  // A view into the list's own storage, taken before the growth. The data pointers compared below
  // show that the text was never moved, which equal contents alone would not.
  const std::u16string_view first = list[0];
  // Adding succeeds for a repeated text too: each occurrence takes a place in the list, only its
  // spelling is shared.
  for (size_t i = 1; i < added.size(); ++i) ASSERT_TRUE(list.add(added[i]));
  ASSERT_EQ(list.size(), added.size());
  for (uint64_t i = 0; i < list.size(); ++i) ASSERT_EQ(list[i], added[i]) << i;
  EXPECT_EQ(first, added[0]);
  EXPECT_EQ(first.data(), list[0].data());
  // The set compares texts exactly. The expected number is 700 short texts, six long ones and the
  // empty one, 707 for 3001 occurrences.
  EXPECT_EQ(list.spellingCount(), std::set<std::u16string>(added.begin(), added.end()).size());
  list.clear();
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.spellingCount(), 0u);
}

TEST_F(WordLists, TheKeywordIgnoreListIsSplitAtCommasAndSorted) {
  WordStatistics words;
  words.makeKeywordIgnoreList(StrStore(u"the, And ,a,,of"));
  // Blanks around a word are cut and empty pieces dropped. The order ignores case: by plain
  // character codes And would come before a.
  EXPECT_EQ(texts(*words.keywordIgnoreList), (std::vector<std::u16string>{u"a", u"And", u"of", u"the"}));
  EXPECT_TRUE(ignored(words, u"THE"));
  EXPECT_TRUE(ignored(words, u"and"));
  // A whole word has to match; the entry the does not cover then.
  EXPECT_FALSE(ignored(words, u"then"));
  EXPECT_FALSE(ignored(words, u""));
}

TEST_F(WordLists, TheKeywordIgnoreListIsMadeAnewOnlyWhenItsTextChanges) {
  WordStatistics words;
  words.makeKeywordIgnoreList(StrStore(u"the,of"));
  const StringArrayStore *first = words.keywordIgnoreList.get();
  words.makeKeywordIgnoreList(StrStore(u"the,of"));
  // The same object, not just equal words, shows that an unchanged text causes no rebuilding. The
  // pointer is not used after the text changes, when the list may be gone.
  EXPECT_EQ(words.keywordIgnoreList.get(), first);
  EXPECT_EQ(texts(*words.keywordIgnoreList), (std::vector<std::u16string>{u"of", u"the"}));
  words.makeKeywordIgnoreList(StrStore(u"and"));
  EXPECT_EQ(texts(*words.keywordIgnoreList), (std::vector<std::u16string>{u"and"}));
  EXPECT_TRUE(ignored(words, u"AND"));
  EXPECT_FALSE(ignored(words, u"the"));
  words.makeKeywordIgnoreList(StrStore(u""));
  // An empty text leaves an empty list rather than a null pointer, and the words of the former
  // text are no longer found.
  EXPECT_TRUE(texts(*words.keywordIgnoreList).empty());
  EXPECT_FALSE(ignored(words, u"and"));
}

TEST_F(WordLists, RunsWithTheSameKeywordIgnoreTextShareItsList) {
  WordStatistics first, second, other;
  first.makeKeywordIgnoreList(StrStore(u"the,of"));
  second.makeKeywordIgnoreList(StrStore(u"the,of"));
  other.makeKeywordIgnoreList(StrStore(u"and"));
  // Both runs point at one list object, so a change made through one would show in the other.
  EXPECT_EQ(first.keywordIgnoreList.get(), second.keywordIgnoreList.get());
  EXPECT_EQ(texts(*other.keywordIgnoreList), (std::vector<std::u16string>{u"and"}));
  EXPECT_TRUE(ignored(second, u"OF"));
  EXPECT_FALSE(ignored(second, u"and"));
  EXPECT_TRUE(ignored(other, u"And"));
  EXPECT_FALSE(ignored(other, u"the"));
  // After a run with another text, the first text gives its own words again.
  WordStatistics third;
  third.makeKeywordIgnoreList(StrStore(u"the,of"));
  EXPECT_EQ(texts(*third.keywordIgnoreList), (std::vector<std::u16string>{u"of", u"the"}));
  EXPECT_TRUE(ignored(third, u"The"));
}

} // namespace
