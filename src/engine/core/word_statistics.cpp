// The word lists of a run: the word statistics of the end-of-document passes, and the engine's spelling word lists
// with their synchronisation into the spell checker.
#include "engine/core/word_statistics.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>

#include "base/open_slots.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"
#include "engine/api/spell_session.h"
#include "engine/core/document_checkers.h"
#include "engine/core/val_engine.h"
#include "platform/text.h"

// --- comparing words ignoring case ---------------------------------------------------------------------------------

int compareWordsNoCase(std::u16string_view a, std::u16string_view b) {
  // Only the common length is compared unit by unit; when that part is equal the shorter text
  // sorts first. "Box" against "boxes" finds three equal units and gives -1, and "Box" against
  // "bOX" gives 0.
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t x = u16::toLower(a[i]), y = u16::toLower(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// --- the misspelled-word list --------------------------------------------------------------------------------------

namespace {

// The units of a block of the misspelled texts.
constexpr size_t misspelledBlockUnits = 2048;
// The slots of the index at the first word.
constexpr size_t misspelledFirstSlots = 64;

uint32_t exactHash(std::u16string_view text) { return static_cast<uint32_t>(std::hash<std::u16string_view>()(text)); }

} // namespace

bool MisspelledWordList::add(std::u16string_view word) {
  // The first slots must exist before the mask is taken: with no slots, size - 1 would wrap around
  // and the probe would read outside the vector.
  if (slots_.empty()) grow();
  const uint32_t hash = exactHash(word);
  // The mask replaces a remainder and works only because the number of slots is a power of two.
  const size_t mask = slots_.size() - 1;
  size_t at = hash & mask;
  // The probe ends at the text itself or at a free slot. There is always a free slot, as at most
  // half of them are filled. The stored hash is compared first, so that texts are compared only
  // when their hashes agree.
  for (; slots_[at].spelling; at = (at + 1) & mask)
    if (slots_[at].hash == hash && spellings_[slots_[at].spelling - 1] == word) break;
  if (!slots_[at].spelling) {
    // The limit refuses new texts only; an occurrence of a text that is already kept is still
    // recorded below.
    if (spellings_.size() >= spellingLimit) return false;
    spellings_.push_back(keep(word));
    // The size after the push is the text's index + 1: the first text gets number 1 and lies at
    // index 0, which leaves 0 to mean a free slot. The occurrence below takes the 1 off again.
    slots_[at] = Slot{hash, static_cast<uint32_t>(spellings_.size())};
  }
  occurrences_.push_back(slots_[at].spelling - 1);
  // Growing here, after the insertion, keeps the next probe short and certain to end. With 64
  // slots the 33rd distinct text makes 66 > 64, and the slots become 128.
  if (spellings_.size() * 2 > slots_.size()) grow();
  return true;
}

std::u16string_view MisspelledWordList::keep(std::u16string_view word) {
  // The rest of the old block is given up, not filled later. With 10 units left, a word of 12
  // opens a block of 2048 and leaves 2036. Earlier blocks stay where they are, so the views into
  // them remain valid.
  if (word.size() > freeUnits_) {
    freeUnits_ = std::max(word.size(), misspelledBlockUnits);
    blocks_.emplace_back(new char16_t[freeUnits_]);
    free_ = blocks_.back().get();
  }
  const std::u16string_view kept(free_, word.size());
  std::copy(word.begin(), word.end(), free_);
  free_ += word.size();
  freeUnits_ -= word.size();
  return kept;
}

void MisspelledWordList::grow() {
  // The lambda tells which slots are filled. It must agree with add(), where a spelling of 0 marks
  // a free slot.
  regrowOpenSlots(slots_, slots_.empty() ? misspelledFirstSlots : slots_.size() * 2,
                  [](const Slot &slot) { return slot.spelling != 0; });
}

// --- the keyword density words -------------------------------------------------------------------------------------

CountedWord *CountedWordList::make(std::u16string_view word, size_t hash) {
  // Records are handed out from the front of the last block while recordsFree_ counts down: with
  // 128 free the index is 0, with 127 it is 1. The pointers stay valid as more records are made,
  // because a full block is followed by a new one and not enlarged.
  if (recordsFree_ == 0) {
    recordBlocks_.emplace_back(new CountedWord[recordsPerBlock]);
    recordsFree_ = recordsPerBlock;
  }
  CountedWord *record = recordBlocks_.back().get() + (recordsPerBlock - recordsFree_);
  --recordsFree_;
  if (word.size() > unitsFree_) {
    unitsFree_ = std::max(word.size(), unitsPerBlock);
    textBlocks_.emplace_back(new char16_t[unitsFree_]);
    textFree_ = textBlocks_.back().get();
  }
  std::copy(word.begin(), word.end(), textFree_);
  // The view must point at the copy in the block, since the caller's text need not live as long as
  // the record. The count is already 1 from the record's own initialiser.
  record->word = std::u16string_view(textFree_, word.size());
  record->hash = hash;
  textFree_ += word.size();
  unitsFree_ -= word.size();
  return record;
}

// --- word statistics -----------------------------------------------------------------------------------------------

namespace {

std::u16string_view itemText(const StringArrayItem *entry) { return entry ? entry->text.view() : std::u16string_view(); }

} // namespace

// The keyword ignore words are left in place, so that makeKeywordIgnoreList can keep them when the
// next text is the same.
void WordStatistics::reset() {
  misspelledWords.reset();
  repeatedWords.reset();
  keywordWords.reset();
  wordList.reset();
  misspelledCount = -1;
  repeatedCount = -1;
}

namespace {

std::shared_ptr<const WordStatistics::KeywordIgnoreWords> makeIgnoreWords(const StrStore &text) {
  auto made = std::make_shared<WordStatistics::KeywordIgnoreWords>();
  made->source.assign(text.view());
  made->list.addSplit(text.c_str(), u',', 16 | 4 | 1);
  PointerArrayManagerT<StringArrayItem> &entries = made->list.entries;
  // The sort is stable so that words equal ignoring case keep their order from the text; the index
  // below then takes the one written first. A null entry counts as an empty text and sorts to the
  // front.
  std::stable_sort(entries.data, entries.data + entries.inarray, [](void *a, void *b) {
    return compareWordsNoCase(itemText(static_cast<StringArrayItem *>(a)),
                              itemText(static_cast<StringArrayItem *>(b))) < 0;
  });
  for (uint64_t i = 0; i < entries.inarray; ++i) {
    StringArrayItem *entry = entries[i];
    // Of words that differ only in case, just the first is indexed: "The,the" leaves two entries
    // in the list and one in the index. The index refers to the entries of the list, which is why
    // both live in one object.
    if (entry && !made->index.find(entry->text.view())) made->index.insert(entry->text.view(), entry);
  }
  return made;
}

// The words made last, for the runs after it: made once, never destroyed (a run may end while the process does).
struct IgnoreWordsCache {
  std::mutex lock;
  std::shared_ptr<const WordStatistics::KeywordIgnoreWords> last;
};

IgnoreWordsCache &ignoreWordsCache() {
  // A local static is initialised once even when several threads arrive together, so that getting
  // the cache needs no lock of its own.
  static IgnoreWordsCache *const instance = new IgnoreWordsCache();
  return *instance;
}

} // namespace

namespace {

// Whether an ignore list was made from text: one memcmp over the list (of some thousand units), which the document
// asks about once, rather than a compare unit by unit.
bool madeFrom(const WordStatistics::KeywordIgnoreWords &words, std::u16string_view text) {
  // The sizes are compared first, which keeps memcmp within both texts. The comparison is exact: a
  // text that differs only in case gets a list of its own.
  return words.source.size() == text.size() &&
         std::memcmp(words.source.data(), text.data(), text.size() * sizeof(char16_t)) == 0;
}

} // namespace

void WordStatistics::makeKeywordIgnoreList(const StrStore &ignoreText) {
  const std::u16string_view text = ignoreText.view();
  // The cheapest source comes first: this object's own words, which need no lock, then the shared
  // words made last, and only then a new list.
  if (keywordIgnoreWords && madeFrom(*keywordIgnoreWords, text)) return;
  IgnoreWordsCache &cache = ignoreWordsCache();
  std::shared_ptr<const KeywordIgnoreWords> words;
  {
    // The lock covers the comparison and the copy of the pointer, not the making of a list, so
    // runs do not wait for each other's sorting. Two runs may then make the same list at once;
    // each uses its own and the one stored last stays in the cache.
    const std::lock_guard<std::mutex> guard(cache.lock);
    if (cache.last && madeFrom(*cache.last, text)) words = cache.last;
  }
  if (!words) {
    words = makeIgnoreWords(ignoreText);
    const std::lock_guard<std::mutex> guard(cache.lock);
    cache.last = words;
  }
  keywordIgnoreWords = words;
  // This pointer refers to the list inside words but shares ownership of the whole object, so the
  // list stays alive for as long as either pointer is held, even after the cache has moved on to
  // another text.
  keywordIgnoreList = std::shared_ptr<const StringArrayStore>(words, &words->list);
}

// The hash must come from NoCaseWordMap's own hash function; any other would miss words that are
// in the list. Before a list has been made no word is ignored.
bool WordStatistics::isKeywordIgnored(std::u16string_view word, size_t hash) const {
  return keywordIgnoreWords && keywordIgnoreWords->index.find(word, hash) != nullptr;
}

// --- the engine's spelling word lists ------------------------------------------------------------------------------

namespace {

// Operation codes of the host's wide spelling callback (30002) for the word-list operations.
enum : int32_t { hostWordCount = 0x400, hostWordAdd = 0x800, hostWordRemove = 0x1000, hostWordTest = 0x2000 };

// The spell checker's word list as the host's spelling callbacks keep it.
class HostSpellWordList final : public SpellWordList {
public:
  explicit HostSpellWordList(EngineGlobals &globals) : globals_(globals) {}
  // Calls the callback without testing it, so a list of this class may be made only when
  // hostCallback30002 is set; syncSpellingWordList tests that first.
  int64_t count() override { return static_cast<int32_t>(globals_.hostCallback30002(nullptr, hostWordCount, 0)); }
  const char16_t *word(int64_t index) override {
    // This callback is optional on its own. Without it each word reads as null, so a
    // synchronisation removes nothing and can only add.
    return globals_.hostCallback30003 ? globals_.hostCallback30003(1, static_cast<int32_t>(index)) : nullptr;
  }
  int32_t remove(const char16_t *word) override {
    return static_cast<int32_t>(globals_.hostCallback30002(word, hostWordRemove, 0));
  }
  int32_t contains(const char16_t *word) override {
    return static_cast<int32_t>(globals_.hostCallback30002(word, hostWordTest, 0));
  }
  void add(const char16_t *word) override { globals_.hostCallback30002(word, hostWordAdd, 0); }

private:
  EngineGlobals &globals_;
};

} // namespace

// Takes over the list and rebuilds the index from its texts, since the views of the former list
// end with it. A null list leaves no current list and an empty index.
void ValEngine::setCurrentWordList(std::unique_ptr<StringArrayStore> list) {
  currentWordList = std::move(list);
  currentWordIndex.clear();
  if (!currentWordList) return;
  for (uint64_t i = 0; i < currentWordList->count(); ++i) currentWordIndex.insert(currentWordList->textAt(i).view());
}

// A row out of range or an emptied slot changes nothing: the current list stays and the pending
// text is not checked. A row can be selected once, as its list is moved out of the saved ones.
void ValEngine::selectSpellingWordList(int64_t row) {
  if (row < 0 || static_cast<uint64_t>(row) >= savedWordLists.extent()) return;
  StringArrayStore *taken = savedWordLists[static_cast<uint64_t>(row)];
  if (!taken) return;
  // The pending text was collected while the former list was current, so it has to be checked
  // before the lists are exchanged; later it would be judged by the words of the new list.
  flushPendingSpellingText();
  if (taken->count() == 0) runFlags |= runSpellingListEmpty;
  else runFlags &= ~runSpellingListEmpty;
  savedWordLists.data[row] = nullptr; // the slot is emptied; the list lives on as the current one
  setCurrentWordList(std::unique_ptr<StringArrayStore>(taken));
}

void ValEngine::flushPendingSpellingText() {
  StrStore &pending = wordStatistics.pendingText;
  if (pending.isEmpty()) return;
  documentCheckers().markup->spellCheckText(*this, pending, SpellText::plain);
  // Cleared only after the check, which reads the text through this same reference.
  pending.clear();
}

void ValEngine::addSpellingWord(std::u16string_view word) {
  if (!currentWordList) setCurrentWordList(std::make_unique<StringArrayStore>());
  if (!word.empty() && !currentWordIndex.contains(word)) {
    int64_t index = -1;
    StrStore text;
    text.setStringAndStringLength(word.data(), static_cast<int64_t>(word.size()));
    currentWordList->add(std::move(text), StringArrayStore::atEnd, &index);
    // Indexes the copy in the list, not the caller's word, because the set keeps a view. A
    // negative index means that nothing was added, and then there is no text to view.
    if (index >= 0) currentWordIndex.insert(currentWordList->textAt(static_cast<uint64_t>(index)).view());
  }
  // The first call after the list was emptied drops the pending text without checking it, and ends
  // the empty state. This happens for an empty or repeated word too.
  if (runFlags & runSpellingListEmpty) {
    wordStatistics.pendingText.clear();
    runFlags &= ~runSpellingListEmpty;
  }
}

// Makes sure that there is a list, even if an empty one, and raises the flag that addSpellingWord
// and selectSpellingWordList later lower.
void ValEngine::clearSpellingWords() {
  if (!currentWordList) currentWordList = std::make_unique<StringArrayStore>();
  currentWordList->clear();
  currentWordIndex.clear();
  runFlags |= runSpellingListEmpty;
}

// Makes the checker's words equal to the list in two passes: first the words not wanted are
// removed, then the missing ones are added. The set makes the test of the first pass ignore case,
// so "Word" in the checker stays when the list has "word".
void ValEngine::syncSpellingWordList(const StringArrayStore &list, SpellWordList &checker) {
  NoCaseWordSet wanted;
  wanted.reserve(list.count());
  for (uint64_t i = 0; i < list.count(); ++i) wanted.insert(list.textAt(i).view());
  int64_t n = checker.count();
  for (int64_t i = 0; i < n; ++i) {
    const char16_t *word = checker.word(i);
    if (!word || wanted.contains(std::u16string_view(word))) continue;
    if (checker.remove(word) >= 0) {
      // After a removal the next word has moved into this place, so the index stays and the count
      // drops. With a, b, c in the checker and only c wanted, a and then b are removed at index 0,
      // and c is kept there. A removal that fails is stepped over, so that the loop still ends.
      --i;
      --n;
    }
  }
  for (uint64_t i = 0; i < list.count(); ++i) {
    const StrStore &word = list.textAt(i);
    // Only the answer 0 leads to an addition; a negative answer from the checker adds nothing.
    if (checker.contains(word.c_str()) == 0) checker.add(word.c_str());
  }
}

void ValEngine::syncSpellingWordList(const StringArrayStore &list) {
  // The built-in spell checker keeps only the user's own word list, a file that outlives the run: it is never made
  // equal to a document's list (that would delete the user's words). The host's spell checker is synchronised.
  EngineGlobals *globals = engineGlobals();
  if (!globals || !globals->hostCallback30002) return;
  HostSpellWordList checker(*globals);
  syncSpellingWordList(list, checker);
}

void ValEngine::syncFirstSavedWordList() {
  if (savedWordLists.extent() == 0) return;
  if (const StringArrayStore *first = savedWordLists[0]) syncSpellingWordList(*first);
}

void ValEngine::decideSpelling() {
  // The job's choice replaces the engine's own, except in a spelling-only run, which keeps the
  // choice it already has. Below 0 the settings decide, 0 means off and above 0 means on.
  if (documentKind != kindSpellingOnly && run.job) spellingChoice = run.job->settings.value5017;
  bool asked =
      spellingChoice < 0 ? settingsFlag(settings::validatorFlags, settings::spellChecking) : spellingChoice > 0;
  if ((runFlags & runNsgmlsPath) && documentKind == kindMarkup) asked = false;
  // Misspelled words that would be reported as warnings have no use while warnings are hidden, so
  // the check is not made at all.
  if (settingsFlag(settings::validatorFlags, settings::misspelledWordsAsWarning) &&
      !settingsFlag(settings::outputFlags, settings::showWarnings))
    asked = false;
  bool on = false;
  if (asked) {
    if (EngineGlobals *globals = engineGlobals()) {
      // The checker is started before the question whether there is a built-in speller. Asking for
      // spelling is not enough: without a host callback or a built-in speller it stays off.
      startSpellChecker(*globals, 1);
      on = globals->hostCallback30000 || globals->hostCallback30002 || hasBuiltinSpeller(*globals);
    }
  }
  if (on) {
    // An existing list is kept with its words and count, so deciding again within a run loses no
    // misspelled words. The repeated-word list below is made anew each time.
    if (!wordStatistics.misspelledWords) {
      wordStatistics.misspelledWords = std::make_unique<MisspelledWordList>();
      wordStatistics.misspelledCount = 0;
    }
    if (settingsFlag(settings::validatorFlags3, settings::repeatedWordsMessage)) {
      wordStatistics.repeatedWords = std::make_unique<StringArrayStore>();
      wordStatistics.repeatedCount = 0;
    } else {
      wordStatistics.repeatedWords.reset();
    }
    wordStatistics.strictCase = settingsFlag(settings::validatorFlags3, settings::spellIgnoreInlineTags) ? 1 : 0;
  } else {
    wordStatistics.misspelledWords.reset();
    wordStatistics.repeatedWords.reset();
    wordStatistics.strictCase = 0;
  }
}

void ValEngine::resetCollectedLists() {
  wordStatistics.reset();
  savedWordLists.clear();
  // Goes through setCurrentWordList and not a plain reset of the pointer, so that the index is
  // emptied along with the texts it views.
  setCurrentWordList(nullptr);
  vendorNames.clear();
  linkArrays.reset();
  linkIndex.clear();
}
