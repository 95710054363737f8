#pragma once
// The word lists of a validation run: the words collected for the spelling, repeated-word and keyword-density
// passes (WordStatistics), and the lists of extra words the spell checker must accept (the engine's current word
// list and its saved lists, operated on by ValEngine members in word_statistics.cpp).
//
// Lookups per word go through indexes, never scans: NoCaseWordSet is a hash set of views that compares ignoring
// case; the keyword words are kept sorted ignoring case and searched by bisection; the keyword ignore list is sorted
// ignoring case and searched through its NoCaseWordMap.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/no_case_words.h"
#include "base/pointer_array.h"
#include "base/str_store.h"
#include "base/str_store_small.h"
#include "base/string_array.h"

// Whether text begins with prefix ignoring case.
inline bool beginsWordNoCase(std::u16string_view text, std::u16string_view prefix) {
  return text.size() >= prefix.size() && NoCaseWordEqual()(text.substr(0, prefix.size()), prefix);
}
// <0, 0, >0 as a sorts before, with or after b ignoring case (an empty text sorts first).
int compareWordsNoCase(std::u16string_view a, std::u16string_view b);

// A set of words compared ignoring case. It holds views: the texts belong to the list it indexes and must stay
// unchanged while they are in the set.
using NoCaseWordSet = std::unordered_set<std::u16string_view, NoCaseWordHash, NoCaseWordEqual>;

// The possibly misspelled words of a run, in the order met: filled by the text spelling pass, walked once by its
// summary. Each distinct text (compared exactly, case included) is kept once, and an occurrence is only the 32-bit
// index of its text, so a word met a thousand times costs its text once and four bytes per occurrence.
//
// The texts lie one after another in blocks that never move (a text longer than a block gets a block of its own):
// the view of a text stays valid while more words are added, until clear() or the list's end. An exact-text hash
// index finds a text met before: open addressing over slots of hash and text number, probed linearly, at most half
// full (doubled when it would be more). The occurrences are not limited; at most spellingLimit distinct texts are
// kept, and an occurrence of a new text beyond them is not recorded (add() returns false).
class MisspelledWordList {
public:
  static constexpr uint64_t spellingLimit = UINT32_MAX;

  MisspelledWordList() = default;
  MisspelledWordList(const MisspelledWordList &) = delete;
  MisspelledWordList &operator=(const MisspelledWordList &) = delete;
  MisspelledWordList(MisspelledWordList &&) = default;
  MisspelledWordList &operator=(MisspelledWordList &&) = default;

  // Records an occurrence of word after the others; false when it was not recorded (see spellingLimit).
  bool add(std::u16string_view word);
  // The number of occurrences.
  uint64_t size() const { return occurrences_.size(); }
  bool empty() const { return occurrences_.empty(); }
  // The text of occurrence i (i below size()).
  std::u16string_view operator[](uint64_t i) const { return spellings_[occurrences_[i]]; }
  // The number of distinct texts.
  uint64_t spellingCount() const { return spellings_.size(); }
  // Forgets every word and gives the memory back.
  void clear() { *this = MisspelledWordList(); }

private:
  // One slot of the index: the hash of a text and its number + 1 (0: a free slot).
  struct Slot {
    uint32_t hash = 0;
    uint32_t spelling = 0;
  };
  // A copy of word in the last block (a new block when it does not fit).
  std::u16string_view keep(std::u16string_view word);
  void grow();

  std::vector<uint32_t> occurrences_;             // the number of each occurrence's text, in the order met
  std::vector<std::u16string_view> spellings_;    // the distinct texts, in the order first met
  std::vector<Slot> slots_;                       // a power of two in size, or empty before the first word
  std::vector<std::unique_ptr<char16_t[]>> blocks_; // the texts' units
  char16_t *free_ = nullptr;                      // the unused end of the last block
  size_t freeUnits_ = 0;
};

// One word counted for keyword density.
struct CountedWord {
  std::u16string_view word; // the text as first written, kept by the CountedWordList that made the record
  int64_t count = 1;
  // The spelling pass remembers here whether the dictionaries in force know word (exactly as written), so that a
  // word met again in the document is not asked again: the answer holds while the run's dictionaries are those of
  // dictionaryGeneration (0: no answer yet).
  uint32_t dictionaryGeneration = 0;
  bool knownByDictionaries = false;
  // The same for the one other spelling that differs from word only in the case of its first (ASCII) letter ("The"
  // for "the"), for dictionaryGeneration too: 0 no answer, 1 unknown, 2 known.
  uint8_t otherCaseAnswer = 0;
  size_t hash = 0; // NoCaseWordMap's hash of word, kept for the summary's lookups
};

// The keyword density words: a list of records that it makes itself, each with a copy of its text, one after
// another in blocks that live as long as the list, so that a new word costs no allocation of its own and the words
// are freed together. The list does not delete its elements: a record taken out of it stays in its block.
class CountedWordList : public PointerArrayManagerT<CountedWord> {
public:
  CountedWordList() : PointerArrayManagerT<CountedWord>(false) {}
  CountedWordList(const CountedWordList &) = delete;
  CountedWordList &operator=(const CountedWordList &) = delete;

  // A new record of word (count 1, hash: NoCaseWordMap's hash of it), not in the list yet.
  CountedWord *make(std::u16string_view word, size_t hash);

private:
  static constexpr size_t recordsPerBlock = 128;
  static constexpr size_t unitsPerBlock = 2048;
  std::vector<std::unique_ptr<CountedWord[]>> recordBlocks_;
  size_t recordsFree_ = 0; // the unused records of the last block
  std::vector<std::unique_ptr<char16_t[]>> textBlocks_;
  char16_t *textFree_ = nullptr; // the unused end of the last text block
  size_t unitsFree_ = 0;
};

// The words of one run for the end-of-document passes of the markup checker.
class WordStatistics {
public:
  std::unique_ptr<MisspelledWordList> misspelledWords; // made when spelling is on
  std::unique_ptr<StringArrayStore> repeatedWords;  // made when spelling is on and settings group 1035 bit 0x20
  std::unique_ptr<CountedWordList> keywordWords;    // sorted ignoring case; keyword density
  int64_t keywordTotal = 0;                         // words counted for keyword density
  int64_t misspelledCount = -1;                     // -1 after a reset, 0 when spelling is switched on
  int64_t repeatedCount = -1;                       // -1 after a reset, 0 when the repeated-word list is made
  StrStore workText1;
  StrStore workText2;
  StrStore pendingText;                             // the text collected for the next spelling check
  StrStore workText4;
  uint8_t strictCase = 0;                           // settings group 1035 bit 0x80 while spelling is on
  std::unique_ptr<StringArrayStore> wordList;       // used by the text spelling pass
  // The keyword ignore text (comma-separated words that keyword density ignores) is the markup run's
  // keywordIgnoreText, made anew by ValEngine::Initialize(4). Its prepared words are shared by every run whose text
  // is the same (most runs of a configuration): they are split, sorted and indexed once, not once per document.
  struct KeywordIgnoreWords {
    std::u16string source;                // the ignore text the words were made from
    StringArrayStore list;                // the text split at commas, sorted ignoring case
    NoCaseWordMap<StringArrayItem> index; // the words of list
  };
  std::shared_ptr<const KeywordIgnoreWords> keywordIgnoreWords;
  std::shared_ptr<const StringArrayStore> keywordIgnoreList; // the list of keywordIgnoreWords

  WordStatistics() = default;
  WordStatistics(const WordStatistics &) = delete;
  WordStatistics &operator=(const WordStatistics &) = delete;

  // Frees the misspelled-word list, the repeated-word list, the keyword words and the word list; both counts -1.
  void reset();

  // Makes the keyword ignore list from ignoreText: split at commas, each piece trimmed, empty pieces left out,
  // sorted ignoring case; and its index. A list already made from the same text is kept as it is.
  void makeKeywordIgnoreList(const StrStore &ignoreText);
  // Whether the keyword ignore list holds word (ignoring case; one lookup of its index), given the word's
  // NoCaseWordMap hash.
  bool isKeywordIgnored(std::u16string_view word, size_t hash) const;
};

// The spell checker's own word list, as syncSpellingWordList reaches it: the operations 31005 (count), 46000
// (word i), 32003 (remove; 0 or more when removed), 32004 (1 when present) and 32002 (add) of the spell-check
// exports. The engine's implementation forwards to the host's spelling callbacks (engine_spelling in
// word_statistics.cpp); tests give their own.
class SpellWordList {
public:
  virtual ~SpellWordList() = default;
  virtual int64_t count() = 0;
  // Word index, or null when there is none.
  virtual const char16_t *word(int64_t index) = 0;
  virtual int32_t remove(const char16_t *word) = 0;
  virtual int32_t contains(const char16_t *word) = 0;
  virtual void add(const char16_t *word) = 0;
};
