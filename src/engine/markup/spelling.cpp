// Spelling, repeated words and keyword density. The words of each text handed over are spell-checked against the
// dictionaries in force, compared with the word before them and counted; at the end of a document three summaries
// list the possibly misspelled words, the possibly repeated words and the keyword density (with its HTML cloud).
//
// Per word the work is a dictionary lookup and hash lookups: the misspelled occurrences are stored in the order met
// (each distinct text once, an occurrence as its index) and made unique and sorted once by the summary; the density
// words are indexed by a hash beside their list and sorted once by their summary.
#include "engine/markup/spelling.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/decimal_text.h"
#include "base/exception.h"
#include "base/hash_utils.h"
#include "base/string_array.h"
#include "base/text_search.h"
#include "base/word_utils.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/api/spell_session.h"
#include "engine/config/cfg_store.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_messages.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_dispatch.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "platform/spell.h"
#include "platform/text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace markup {

namespace {

// The bits of a text kind (SpellText) that the word checks ask about.
constexpr uint32_t textHtmlComment = static_cast<uint32_t>(SpellText::htmlComment);
constexpr uint32_t textNoDecoding = static_cast<uint32_t>(SpellText::noDecoding);
constexpr uint32_t textCssComment = static_cast<uint32_t>(SpellText::cssComment);

// Words of this length or more are neither looked up nor counted.
constexpr size_t longestWord = 99;
// The most words of the keyword cloud.
constexpr size_t cloudWordLimit = 15;
// The distinct words the density list and its index have room for at a document's first word: a page of text holds
// a few hundred, and tables made that large at once save doubling them from their smallest size again and again.
constexpr size_t densityWordsAtStart = 256;

bool spellingAsked(const ValEngine &engine) {
  if (engine.spellingChoice > 0) return true;
  if (engine.spellingChoice == 0) return false;
  return engine.settingsFlag(settings::validatorFlags, settings::spellChecking);
}

bool isBlank(std::u16string_view text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return u16::isSpace(c); });
}

// The ASCII units by what they are to a word: a letter or digit (asciiWord), the apostrophe (asciiApostrophe), which
// belongs to a word between two of them, or neither: the '&' that may begin a character reference (asciiAmpersand)
// or any other (0).
constexpr uint8_t asciiWord = 1, asciiApostrophe = 2, asciiAmpersand = 3;
constexpr std::array<uint8_t, 128> makeAsciiWordUnits() {
  std::array<uint8_t, 128> units{};
  for (char16_t c = u'a'; c <= u'z'; ++c) units[c] = units[c - 32] = asciiWord;
  for (char16_t c = u'0'; c <= u'9'; ++c) units[c] = asciiWord;
  units[u'\''] = asciiApostrophe;
  units[u'&'] = asciiAmpersand;
  return units;
}
constexpr std::array<uint8_t, 128> asciiWordUnits = makeAsciiWordUnits();

// A character that belongs to a word: a letter or a digit; an apostrophe between two of them ("don't"). ASCII, most
// of a text, is answered from a table before the Unicode classes are asked.
// The units that are not an ASCII letter, digit or unit of no word: out of line, so that each word walk keeps only
// the ASCII test.
[[gnu::noinline]] bool isOtherWordUnit(std::u16string_view text, size_t i) {
  const char16_t c = text[i];
  if (c >= 0x80) {
    if (u16::isAlnum(c)) return true;
    if (c != u'\u2019') return false;
  }
  return i > 0 && i + 1 < text.size() && u16::isAlnum(text[i - 1]) && u16::isAlnum(text[i + 1]);
}
inline bool isWordUnit(std::u16string_view text, size_t i) {
  const char16_t c = text[i];
  if (c < 0x80) {
    const uint8_t unit = asciiWordUnits[c];
    if (unit == asciiWord) return true;
    if (unit != asciiApostrophe) return false;
  }
  return isOtherWordUnit(text, i);
}

// The end of the word whose units run from i (a word unit) on: the first unit after i that belongs to no word.
// Eight units are classed at a time while they last: a run of ASCII letters and digits is passed whole, and only
// the unit that stops it is asked whether it belongs to the word after all (an apostrophe, a unit past ASCII).
inline size_t wordEnd(std::u16string_view text, size_t i) {
  const size_t n = text.size();
  ++i;
#if defined(__SSE2__)
  const char16_t *s = text.data();
  const __m128i caseBit = _mm_set1_epi16(0x20);
  const __m128i beforeA = _mm_set1_epi16(u'a' - 1), afterZ = _mm_set1_epi16(u'z' + 1);
  const __m128i beforeZero = _mm_set1_epi16(u'0' - 1), afterNine = _mm_set1_epi16(u'9' + 1);
  while (i + 8 <= n) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
    // Units past ASCII are neither letters nor digits here (past 0x7FFF they compare as negative).
    const __m128i lower = _mm_or_si128(units, caseBit);
    const __m128i letters = _mm_and_si128(_mm_cmpgt_epi16(lower, beforeA), _mm_cmplt_epi16(lower, afterZ));
    const __m128i digits = _mm_and_si128(_mm_cmpgt_epi16(units, beforeZero), _mm_cmplt_epi16(units, afterNine));
    const auto others = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(letters, digits))) & 0xFFFFu;
    if (others == 0) {
      i += 8;
      continue;
    }
    i += static_cast<size_t>(std::countr_zero(others) >> 1);
    if (!isWordUnit(text, i)) return i;
    ++i;
  }
#endif
  while (i < n && isWordUnit(text, i)) ++i;
  return i;
}

// Where the first word of text begins (text.size() when it has none); ampersand is set when a '&' comes before it.
inline size_t firstWordUnit(std::u16string_view text, bool &ampersand) {
  ampersand = false;
  size_t i = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < 0x80) {
      const uint8_t unit = asciiWordUnits[c];
      if (unit == asciiWord) break;
      if (unit == asciiAmpersand) ampersand = true;
      if (unit != asciiApostrophe) continue;
    }
    if (isOtherWordUnit(text, i)) break;
  }
  return i;
}

// The characters between two words keep them from counting as a repeat unless they are all white space (a comma,
// a hyphen or a full stop between them makes "that, that" and "well-well" no repeat).
bool gapAllowsRepeat(std::u16string_view gap) {
  return std::all_of(gap.begin(), gap.end(), [](char16_t c) { return u16::isSpace(c) || c == 0xA0; });
}

// An exclude variable is true when it holds a string whose leading number is not 0, a float whose integer part is
// not 0 or an integer that is not 0.
bool variableIsTrue(InterpreterW &interpreter, std::u16string_view name) {
  const ValueClass *value = interpreter.variables.find(name);
  if (!value || !(value->isString() || value->isInteger() || value->isFloat())) return false;
  return value->toInt() != 0;
}

// The function index of an event program, -1 when the configuration has none.
int64_t eventProgramIndex(ValEngine &engine, std::u16string_view name) {
  const KZProgramStore *functions = engine.interpreter->functionCursor.get();
  return functions ? functions->findToken(name, 0) : -1;
}

bool isNestedRun(const ValEngine &engine) { return engine.run.job && engine.run.job->nestedDocument; }

// The list limit and termination sentences shared by the misspelled-word and keyword summaries.
void appendLimitSentences(StrStore &text, bool limited, int64_t limit, bool terminated) {
  const char16_t *terminatedNote = markupSentence(MarkupSentence::wordsTerminated);
  if (limited) {
    if (limit == 1)
      text.appendText(markupSentence(MarkupSentence::listLimitedToFirstWord));
    else
      appendMarkupText(MarkupSentence::listLimitedToWords, {NumberArg(limit)}, text);
    if (terminated) text.appendText(terminatedNote);
  } else {
    text.appendText(terminated ? terminatedNote : markupSentence(MarkupSentence::completeList));
  }
}

bool terminated(const ValEngine &engine) { return engine.limitReachedOrAborted(); }

// Whether the host's spell checker, set in place of the dictionaries, knows the word.
[[gnu::noinline]] bool hostKnows(EngineGlobals &globals, std::u16string_view word) {
  const std::u16string copy(word);
  if (globals.hostCallback30002) return globals.hostCallback30002(copy.c_str(), 1, 0) != 0;
  return globals.hostCallback30000(globals.keepAnsiText(copy.c_str()), 1) != 0;
}

// Whether the dictionaries in force know the word. counted: the word's keyword density record holding the word
// exactly as written, or null; the answer is kept on it for the next time the word is met.
[[gnu::noinline]] bool dictionariesKnow(MarkupRun &run, std::u16string_view word, CountedWord *counted) {
  bool known = false;
  for (const std::shared_ptr<spell::Dictionary> &dictionary : run.spelling.spellingDictionaries)
    if (dictionary->knows(word)) {
      known = true;
      break;
    }
  if (counted) {
    counted->dictionaryGeneration = run.spelling.spellingDictionariesGeneration;
    counted->knownByDictionaries = known;
    counted->otherCaseAnswer = 0;
  }
  return known;
}

// The same for a word whose density record holds it written otherwise (record). When the word differs from the
// record's text only in the case of its first ASCII letter, it is the one such spelling: its answer is kept on the
// record beside the record's own, while that one holds.
[[gnu::noinline]] bool otherCaseKnown(MarkupRun &run, std::u16string_view word, CountedWord &record) {
  const std::u16string_view written = record.word;
  const bool firstTurned = record.dictionaryGeneration == run.spelling.spellingDictionariesGeneration &&
                           written.size() == word.size() && word[0] != written[0] && word[0] < 0x80 &&
                           written[0] < 0x80 && word.substr(1) == written.substr(1);
  if (firstTurned && record.otherCaseAnswer != 0) return record.otherCaseAnswer == 2;
  const bool known = dictionariesKnow(run, word, nullptr);
  if (firstTurned) record.otherCaseAnswer = known ? 2 : 1;
  return known;
}

void dictionariesChanged(MarkupRun &run) {
  run.spelling.spellingDictionaries.clear();
  ++run.spelling.spellingDictionariesGeneration;
}

// The names the spell checker starts a run with.
void fillStartDictionaries(MarkupRun &run) {
  if (run.spelling.activeDictionariesSet) return;
  run.spelling.activeDictionariesSet = 1;
  run.spelling.activeDictionaries.clear();
  for (const char16_t *name : mainDictionaryNames) run.spelling.activeDictionaries.add(name, StringArrayStore::atEnd);
  dictionariesChanged(run);
  if (EngineGlobals *globals = engineGlobals()) run.spelling.spellingDictionaries = startDictionaries(*globals);
}

// Whether an HTML comment's text is left out of spelling.
[[gnu::noinline]] bool skipsComment(const ValEngine &engine, std::u16string_view text) {
  if (!engine.settingsFlag(settings::validatorFlags, settings::spellCheckHtmlComments)) return true;
  if (text.starts_with(u"!--#") || text.starts_with(u"!--[if ") || beginsWordNoCase(text, u"!DOCTYPE ")) return true;
  if (engine.settingsFlag(settings::validatorFlags2, settings::spellCheckHashComments)) return false;
  std::u16string_view content = text.substr(text.starts_with(u"!") ? 1 : 0);
  if (content.starts_with(u"--")) content.remove_prefix(2);
  while (!content.empty() && u16::isHtmlSpace(content.front())) content.remove_prefix(1);
  return content.starts_with(u"#");
}

// What the words of one text share, looked up once for the text.
struct TextWords {
  MarkupRun &run;
  ValEngine &engine;
  EngineGlobals *globals; // null when the engine is not set up
  ResultClass *result;    // set while spelling
  uint32_t flags;
  bool spelling;
  bool counting;
  bool hostSpeller; // the host's spell checker answers in place of the dictionaries
};

// A new keyword density word: its record (count 1) joins the list and the index.
[[gnu::noinline]] CountedWord *addCountedWord(MarkupRun &run, WordStatistics &words, std::u16string_view word,
                                              size_t hash) {
  CountedWord *counted = words.keywordWords->make(word, hash);
  if (run.spelling.densityIndex.empty()) {
    words.keywordWords->reserve(densityWordsAtStart);
    run.spelling.densityIndex.reserve(densityWordsAtStart);
  }
  words.keywordWords->add(counted);
  run.spelling.densityIndex.insert(counted->word, hash, counted);
  return counted;
}

// A word none of the spell checkers know: kept as misspelled unless the user's word list (when the dictionaries
// answer) or the run's excluded words hold it. Returns 1 when it was added to the misspelled words.
[[gnu::noinline]] int64_t unknownWord(const TextWords &text, std::u16string_view word) {
  if (!text.hostSpeller && text.globals && isUserWord(*text.globals, word)) return 0;
  MarkupRun &run = text.run;
  if (run.spelling.spellingExcludeWords &&
      run.spelling.spellingExcludeWords->find(std::u16string(word).c_str(), 1) != 0)
    return 0;
  return text.engine.wordStatistics.misspelledWords->add(word) ? 1 : 0;
}

// A word equal to the word before it ignoring case: kept as repeated when only white space lies between them, it
// begins with a letter, it is not kept yet and the settings do not allow it to repeat.
[[gnu::noinline]] void repeatedWord(MarkupSpelling &spelling, ValEngine &engine, std::u16string_view word,
                                    std::u16string_view gap) {
  if (!gapAllowsRepeat(gap) || !u16::isAlpha(word[0]) || spelling.repeatedWordIndex.contains(word)) return;
  StrStore text;
  text.setStringAndStringLength(word.data(), static_cast<int64_t>(word.size()));
  if (engine.settings && engine.settings->validator.isRepeatedWordAllowed(text)) return;
  WordStatistics &words = engine.wordStatistics;
  int64_t index = -1;
  words.repeatedWords->add(text, StringArrayStore::atEnd, &index);
  if (index >= 0) spelling.repeatedWordIndex.insert(words.repeatedWords->textAt(static_cast<uint64_t>(index)).view());
}

// A word of a text as the next word is compared with it: its units and, when it was counted, its density hash
// (words equal ignoring case have equal hashes, so two counted words of unequal hashes are no repeat).
struct TakenWord {
  std::u16string_view word;
  size_t hash = 0;
  bool hashed = false;
};

// One word of a text: spell-check, count and compare with the word before it (previous, empty for the first word of
// the text), then becomes previous. gap: the characters since the word before. Returns 1 when the word was added to
// the misspelled words.
int64_t takeWord(const TextWords &text, std::u16string_view word, TakenWord &previous, std::u16string_view gap) {
  MarkupRun &run = text.run;
  WordStatistics &words = text.engine.wordStatistics;
  int64_t added = 0;
  const bool skip = word.size() > longestWord ||
                    ((text.flags & textCssComment) && NoCaseWordEqual()(word, u"monospace")) || word == u"&";
  // The word is counted first: its density record keeps the dictionaries' answer for the spelling check below.
  CountedWord *counted = nullptr;
  CountedWord *otherCase = nullptr; // the density record when it holds the word written otherwise
  size_t hash = 0;
  const bool hashed = !skip && text.counting;
  if (hashed) {
    ++words.keywordTotal;
    hash = run.spelling.densityIndex.hashOf(word);
    bool exact = false;
    if (CountedWord *found = run.spelling.densityIndex.find(word, hash, exact)) {
      ++found->count;
      // The record holds the text the word was first written with: its spelling answer serves that text only.
      if (exact)
        counted = found;
      else
        otherCase = found;
    } else {
      counted = addCountedWord(run, words, word, hash);
    }
  }
  if (!skip && text.spelling) {
    ++text.result->value6018;
    if (text.flags & (textHtmlComment | textCssComment)) ++text.result->value6019;
    bool known;
    if (text.hostSpeller)
      known = hostKnows(*text.globals, word);
    else if (counted && counted->dictionaryGeneration == run.spelling.spellingDictionariesGeneration)
      known = counted->knownByDictionaries;
    else if (otherCase)
      known = otherCaseKnown(run, word, *otherCase);
    else
      known = dictionariesKnow(run, word, counted);
    if (!known) added = unknownWord(text, word);
  }
  if (words.repeatedWords && !previous.word.empty() && !(hashed && previous.hashed && hash != previous.hash) &&
      NoCaseWordEqual()(word, previous.word))
    repeatedWord(run.spelling, text.engine, word, gap);
  previous = TakenWord{word, hash, hashed};
  return added;
}

// The word list a program selected becomes the dictionaries in force before the next text with words.
[[gnu::noinline]] void applyPendingWordList(MarkupRun &run, ValEngine &engine) {
  std::unique_ptr<StringArrayStore> pending = std::make_unique<StringArrayStore>();
  pending->addAll(*engine.currentWordList);
  engine.currentWordList.reset();
  engine.currentWordIndex.clear();
  applyDictionaryList(run, engine, *pending);
}

// The text with its character references decoded, in the run's scratch store.
[[gnu::noinline]] std::u16string_view decodedText(MarkupRun &run, std::u16string_view given) {
  run.spelling.spellingScratch.setStringAndStringLength(given.data(), static_cast<int64_t>(given.size()));
  run.spelling.spellingScratch.decodeEntities(0);
  return run.spelling.spellingScratch.view();
}

int64_t spellCheckTextBody(MarkupRun &run, ValEngine &engine, std::u16string_view given, uint32_t flags) {
  // Where the first word begins; a text with none and no reference to decode has no word (most such texts are the
  // white space between two tags): it is done before anything else is asked, unless a word list waits to be applied.
  bool ampersand = false;
  size_t first = firstWordUnit(given, ampersand);
  const bool decoding =
      !(flags & textNoDecoding) &&
      (ampersand || (first < given.size() && findUnitFast(given, u'&', first) != std::u16string_view::npos));
  if (first == given.size() && !decoding && !engine.currentWordList) return 0;
  WordStatistics &words = engine.wordStatistics;
  const bool spelling = words.misspelledWords && spellingAsked(engine) &&
                        !(engine.runFlags & ValEngine::runSpellingListEmpty) && run.spelling.ignoreSpellingDepth == 0 &&
                        engine.run.result;
  const bool densityPossible = words.keywordWords != nullptr;
  if (!spelling && !densityPossible) return 0;
  fillStartDictionaries(run);
  // The density list is made anew when a run resets its keyword lists: its index goes with it.
  if (densityPossible && words.keywordWords->inarray == 0 && !run.spelling.densityIndex.empty())
    run.spelling.densityIndex.clear();
  if (engine.currentWordList) {
    if (isBlank(given)) return 0;
    applyPendingWordList(run, engine);
  }
  if (first == given.size() && !decoding) return 0;
  std::u16string_view view = given;
  if (decoding) {
    view = decodedText(run, given);
    first = 0;
    while (first < view.size() && !isWordUnit(view, first)) ++first;
  }
  const bool comment = (flags & (textHtmlComment | textCssComment)) != 0;
  if (comment && !spelling) return 0;
  const bool counting = !comment && densityPossible;
  if (!spelling && !counting) return 0;
  if ((flags & textHtmlComment) && skipsComment(engine, view)) return 0;
  if ((flags & textCssComment) && !engine.settingsFlag(settings::validatorFlags2, settings::spellCheckCssComments))
    return 0;

  EngineGlobals *globals = engineGlobals();
  const TextWords text{run,
                       engine,
                       globals,
                       spelling ? engine.run.result : nullptr,
                       flags,
                       spelling,
                       counting,
                       globals && (globals->hostCallback30002 || globals->hostCallback30000)};
  int64_t added = 0;
  TakenWord previous; // the word before, in the text
  const size_t n = view.size();
  size_t i = first, gapStart = 0;
  while (i < n) {
    const size_t start = i;
    i = wordEnd(view, i);
    // gapStart <= start < i <= n: the views need no bounds checks.
    const std::u16string_view word(view.data() + start, i - start);
    added += takeWord(text, word, previous, std::u16string_view(view.data() + gapStart, start - gapStart));
    gapStart = i;
    // The unit that ended the word belongs to none; the gap goes on to the next word.
    if (i < n) ++i;
    while (i < n && !isWordUnit(view, i)) ++i;
  }
  return added;
}

// A unique misspelled word of the summary.
struct UniqueWord {
  std::u16string_view word;
  int64_t count = 0;
};

bool byWord(const UniqueWord &a, const UniqueWord &b) { return compareWordsNoCase(a.word, b.word) < 0; }

} // namespace

int64_t spellCheckText(MarkupRun &run, ValEngine &engine, std::u16string_view text, SpellText kind) {
  try {
    return spellCheckTextBody(run, engine, text, static_cast<uint32_t>(kind));
  } catch (const std::exception &caught) {
    rethrowWrapped(markupids::spellCheckTextPrefix, caught);
  }
}

void dictionariesInForce(MarkupRun &run, ValEngine &engine, StringArrayStore &out) {
  out.clear();
  if (engine.currentWordList) {
    out.addAll(*engine.currentWordList);
    return;
  }
  fillStartDictionaries(run);
  out.addAll(run.spelling.activeDictionaries);
}

void applyDictionaryList(MarkupRun &run, ValEngine &engine, const StringArrayStore &list) {
  run.spelling.activeDictionariesSet = 1;
  run.spelling.activeDictionaries.clear();
  run.spelling.activeDictionaries.addAll(list);
  dictionariesChanged(run);
  EngineGlobals *globals = engineGlobals();
  for (uint64_t i = 0; globals && i < list.count(); ++i)
    if (std::shared_ptr<spell::Dictionary> found = findDictionary(*globals, list.textAt(i).view()))
      run.spelling.spellingDictionaries.push_back(std::move(found));
  engine.syncSpellingWordList(list); // a host's spell checker follows the selection
}

void go_SpellingMessage(ValEngine &engine) {
  try {
    engine.flushPendingSpellingText();
    WordStatistics &words = engine.wordStatistics;
    if (!words.misspelledWords || words.misspelledWords->empty()) return;
    const int64_t program = eventProgramIndex(engine, u"onMisspelledWord");
    InterpreterW &interpreter = *engine.interpreter;

    // The unique words in the order first kept (sorted once below), found again through an open-addressing index
    // (probed linearly) of their positions in unique: made once for all the page's distinct texts (the unique words
    // are at most as many), so that keeping a word allocates nothing.
    const size_t wordCount = words.misspelledWords->size();
    const size_t spellingCount = words.misspelledWords->spellingCount();
    std::vector<UniqueWord> unique;
    unique.reserve(spellingCount);
    size_t slotCount = 16;
    while (slotCount < 2 * spellingCount) slotCount *= 2;
    constexpr size_t emptySlot = SIZE_MAX;
    std::vector<size_t> index(slotCount, emptySlot);
    const NoCaseWordHash hashWord;
    const NoCaseWordEqual sameWord;
    auto slotOf = [&](std::u16string_view word) {
      size_t slot = hashWord(word) & (slotCount - 1);
      while (index[slot] != emptySlot && !sameWord(unique[index[slot]].word, word)) slot = (slot + 1) & (slotCount - 1);
      return slot;
    };
    int64_t total = static_cast<int64_t>(wordCount);
    for (uint64_t i = 0; i < words.misspelledWords->size(); ++i) {
      const std::u16string_view word = (*words.misspelledWords)[i];
      size_t slot = slotOf(word);
      if (index[slot] != emptySlot) {
        ++unique[index[slot]].count;
        continue;
      }
      if (program >= 0) {
        interpreter.variables.findOrAdd(std::u16string_view(u"omw_exclude"))->setInteger(0);
        interpreter.variables.findOrAdd(std::u16string_view(u"omw_word"))->setString(word);
        fireEvent(engine, u"onMisspelledWord", program, 5);
        if (variableIsTrue(interpreter, u"omw_exclude")) {
          --total;
          continue;
        }
      }
      if ((unique.size() + 1) * 2 > slotCount) {
        // The event program added words: the index grows so that it stays at most half full.
        slotCount *= 2;
        index.assign(slotCount, emptySlot);
        for (size_t kept = 0; kept < unique.size(); ++kept) index[slotOf(unique[kept].word)] = kept;
        slot = slotOf(word);
      }
      index[slot] = unique.size();
      unique.push_back({word, 1});
    }
    if (total == 0) return;
    std::sort(unique.begin(), unique.end(), byWord);
    if (engine.settingsFlag(settings::validatorFlags, settings::sortMisspelledWordsByCount))
      std::stable_sort(unique.begin(), unique.end(),
                       [](const UniqueWord &a, const UniqueWord &b) { return a.count < b.count; });

    const int64_t n = static_cast<int64_t>(unique.size());
    const int64_t limit = engine.settings ? engine.settings->validator.maxMisspelledWordsInMessage : 0;
    const bool limited = limit > 0 && n > limit;
    const int64_t listed = limited ? limit : n;
    const bool showCounts = engine.settingsFlag(settings::validatorFlags, settings::showWordCounts);

    StrStore text, noun, counts;
    pluralize(noun, u"word", listed);
    appendMarkupText(MarkupSentence::uniqueCounts, {NumberArg(total), NumberArg(n)}, counts);
    appendMarkupText(MarkupSentence::misspelledWords, {noun.view(), counts.view()}, text);
    for (int64_t i = 0; i < listed; ++i) {
      if (i > 0) text.appendText(u", ");
      const UniqueWord &entry = unique[static_cast<size_t>(i)];
      text.appendUnicodeString(entry.word);
      if (showCounts) appendMarkupText(MarkupSentence::wordUses, {NumberArg(entry.count)}, text);
    }
    text.appendChar(u'.');
    appendLimitSentences(text, limited, limit, terminated(engine));
    const ResultClass *result = engine.run.result;
    appendMarkupText(MarkupSentence::wordsChecked,
                     {NumberArg(result ? result->value6018 : 0), NumberArg(result ? result->value6019 : 0)}, text);
    const uint32_t type = engine.settingsFlag(settings::validatorFlags, settings::misspelledWordsAsWarning)
                              ? program_messages::storeWarning
                              : program_messages::storeComment;
    program_messages::addMessage(interpreter, 0x401,
                                 isNestedRun(engine) ? markupids::msgMisspelledWordsNested
                                                     : markupids::msgMisspelledWords,
                                 type, 0, text, nullptr);
  } catch (const std::exception &caught) {
    rethrowWrapped(markupids::spellingMessagePrefix, caught);
  }
}

void go_RepeatedWordMessage(MarkupSpelling &spelling, ValEngine &engine) {
  try {
    StringArrayStore *repeated = engine.wordStatistics.repeatedWords.get();
    if (!repeated || repeated->count() == 0) return;
    InterpreterW &interpreter = *engine.interpreter;
    const int64_t program = eventProgramIndex(engine, u"onRepeatedWord");
    if (program >= 0) {
      for (uint64_t i = 0; i < repeated->count();) {
        interpreter.variables.findOrAdd(std::u16string_view(u"orw_exclude"))->setInteger(0);
        interpreter.variables.findOrAdd(std::u16string_view(u"orw_word"))->setString(repeated->textAt(i).view());
        fireEvent(engine, u"onRepeatedWord", program, 5);
        if (variableIsTrue(interpreter, u"orw_exclude")) {
          spelling.repeatedWordIndex.erase(repeated->textAt(i).view());
          repeated->entries.removeAt(i);
        } else {
          ++i;
        }
      }
    }
    const uint64_t n = repeated->count();
    if (n == 0) return;
    StrStore text, noun;
    pluralize(noun, u"word", static_cast<int64_t>(n));
    appendMarkupText(MarkupSentence::repeatedWords, {noun.view(), NumberArg(static_cast<int64_t>(n))}, text);
    for (uint64_t i = 0; i < n; ++i) {
      if (i > 0) text.appendText(u", ");
      text.appendStore(repeated->textAt(i));
    }
    text.appendChar(u'.');
    if (n == 1) {
      appendMarkupText(MarkupSentence::searchForRepeat, {repeated->textAt(0).view()}, text);
    }
    if (terminated(engine))
      text.appendText(markupSentence(MarkupSentence::repeatsTerminated));
    else if (engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo))
      text.appendText(markupSentence(MarkupSentence::allowedRepeatsTip));
    const uint32_t type = engine.settingsFlag(settings::validatorFlags3, settings::repeatedWordsAsWarning)
                              ? program_messages::storeWarning
                              : program_messages::storeComment;
    program_messages::addMessage(interpreter, 0x401,
                                 isNestedRun(engine) ? markupids::msgRepeatedWordsNested
                                                     : markupids::msgRepeatedWords,
                                 type, 0, text, nullptr);
  } catch (const std::exception &caught) {
    rethrowWrapped(markupids::repeatedWordMessagePrefix, caught);
  }
}

StrStore &buildKeywordCloud(StrStore &out, const CloudWord *words, size_t count) {
  static constexpr std::u16string_view separator = u",</span>&#8202;";
  out.setString(u"<p class=\"cloud\">");
  const int64_t largest = count > 0 ? words[0].count : 0;
  const size_t shown = std::min(count, cloudWordLimit);
  for (size_t i = 0; i < shown && largest > 0; ++i) {
    int64_t digit = 0;
    if (words[i].count > 0)
      digit = std::min<int64_t>(
          9, static_cast<int64_t>(static_cast<double>(words[i].count) / static_cast<double>(largest) * 10));
    StrStore word, escaped;
    word.setStringAndStringLength(words[i].word.data(), static_cast<int64_t>(words[i].word.size()));
    escaped.htmlEscape(word, nullptr, 0);
    out.appendText(u"<span class=\"cloudword cw").appendInt64(digit).appendText(u"\">").appendStore(escaped);
    out.appendUnicodeString(separator);
  }
  if (out.view().ends_with(separator)) {
    out.eraseRange(static_cast<uint64_t>(out.length) - separator.size(), -1);
    out.appendText(u"</span>");
  }
  out.appendText(u"</p>");
  return out;
}

void resetKeywordIgnoreText(MarkupSpelling &spelling, const ValEngine &engine) {
  StrStore &ignoreText = spelling.keywordIgnoreText;
  ignoreText.clear();
  if (engine.run.configuration) ignoreText.appendStore(engine.run.configuration->searchEngine.keywordExcludeList);
  if (engine.configuration && !engine.configuration->excludedKeywords.isEmpty()) {
    ignoreText.appendChar(u',');
    ignoreText.appendStore(engine.configuration->excludedKeywords);
  }
}

namespace {

// The count of the word that comes listed-th (1 or more, below words.size()) by count, largest first: found from
// the number of words of each count, those of countBuckets - 1 or more counted together (then that is the answer,
// and more words than the listed ones are of that count or more).
int64_t countOfListedWords(const std::vector<CountedWord *> &words, int64_t listed) {
  constexpr int64_t countBuckets = 64;
  std::array<int64_t, countBuckets> ofCount{};
  for (const CountedWord *word : words)
    ++ofCount[static_cast<size_t>(std::clamp<int64_t>(word->count, 0, countBuckets - 1))];
  int64_t reached = 0;
  for (int64_t count = countBuckets - 1; count > 0; --count) {
    reached += ofCount[static_cast<size_t>(count)];
    if (reached >= listed) return count;
  }
  return INT64_MIN; // counts below 1: every word competes
}

} // namespace

void go_KeywordDensityMessage(MarkupSpelling &spelling, ValEngine &engine) {
  try {
    WordStatistics &words = engine.wordStatistics;
    if (!words.keywordWords || engine.wordStatistics.keywordTotal == 0) return;
    InterpreterW &interpreter = *engine.interpreter;
    const int64_t startProgram = eventProgramIndex(engine, u"onKeywordDensityStart");
    if (startProgram >= 0) {
      interpreter.variables.findOrAdd(std::u16string_view(u"okds_excludewords"))
          ->setString(spelling.keywordIgnoreText.view());
      fireEvent(engine, u"onKeywordDensityStart", startProgram, 5);
      if (ValueClass *value = interpreter.variables.find(std::u16string_view(u"okds_excludewords"))) {
        if (value->isString())
          spelling.keywordIgnoreText.setString(static_cast<VarStore *>(value)->toStrStore().c_str());
      }
    }
    words.makeKeywordIgnoreList(spelling.keywordIgnoreText);

    // A word program sees the density words sorted by word (ignoring case), from the last to the first. Without one
    // the order of the walk does not matter: the words are unique ignoring case (densityIndex), so the final sort
    // below orders them alike from any order.
    PointerArrayManagerT<CountedWord> &list = *words.keywordWords;
    const int64_t wordProgram = eventProgramIndex(engine, u"onKeywordDensityWord");
    if (wordProgram >= 0)
      std::stable_sort(list.data, list.data + list.inarray, [](void *a, void *b) {
        return compareWordsNoCase(static_cast<CountedWord *>(a)->word, static_cast<CountedWord *>(b)->word) < 0;
      });
    std::vector<CountedWord *> kept;
    kept.reserve(list.inarray);
    for (uint64_t i = list.inarray; i-- > 0;) {
      CountedWord *entry = list[i];
      bool excluded = words.isKeywordIgnored(entry->word, entry->hash);
      if (wordProgram >= 0) {
        interpreter.variables.findOrAdd(std::u16string_view(u"okdw_exclude"))->setInteger(excluded ? 1 : 0);
        interpreter.variables.findOrAdd(std::u16string_view(u"okdw_word"))->setString(entry->word);
        fireEvent(engine, u"onKeywordDensityWord", wordProgram, 5);
        excluded = variableIsTrue(interpreter, u"okdw_exclude");
      }
      if (excluded) {
        spelling.densityExcludedTotal += entry->count;
        spelling.densityIndex.erase(entry->word);
        list.data[i] = nullptr; // the record stays in the list's blocks
      } else {
        kept.push_back(entry);
      }
    }
    const int64_t n = static_cast<int64_t>(kept.size());
    const int64_t limit = engine.settings ? engine.settings->searchEngine.keywordMaxWords : 0;
    const bool limited = limit > 0 && n > limit; // a negative limit lists everything, as 0 does
    const int64_t listed = limited ? std::min(n, limit) : n;

    // Compact the list to the kept words, the listed ones first, sorted by count (largest first), equal counts by
    // word; the words are unique ignoring case, so this order has no ties and only the listed words need sorting.
    // The words after them stay in no particular order.
    const auto byCount = [](const CountedWord *a, const CountedWord *b) {
      if (a->count != b->count) return a->count > b->count;
      return compareWordsNoCase(a->word, b->word) < 0;
    };
    if (limited) {
      // Only the words of the listed ones' counts compete for their places: those of the last listed word's count
      // or more.
      const int64_t threshold = countOfListedWords(kept, listed);
      const auto candidates = std::partition(kept.begin(), kept.end(),
                                             [threshold](const CountedWord *word) { return word->count >= threshold; });
      std::partial_sort(kept.begin(), kept.begin() + listed, candidates, byCount);
    } else {
      std::sort(kept.begin(), kept.end(), byCount);
    }
    for (size_t i = 0; i < kept.size(); ++i) list.data[i] = kept[i];
    list.inarray = kept.size();

    StrStore text(u"Keyword density: ");
    if (listed == 0) text.appendText(u"(no words)");
    for (int64_t i = 0; i < listed; ++i) {
      const CountedWord &entry = *kept[static_cast<size_t>(i)];
      if (i > 0) text.appendText(u", ");
      text.appendUnicodeString(entry.word);
      // " (COUNTx - PERCENT%)", the share with one decimal as "%.1f" writes it
      char16_t share[32];
      const size_t shareLength = formatOneDecimal(share, static_cast<double>(entry.count) * 100.0 /
                                                             static_cast<double>(engine.wordStatistics.keywordTotal));
      text.appendText(u" (").appendInt64(static_cast<unsigned>(entry.count)).appendText(u"x - ");
      text.appendChars(share, shareLength).appendText(u"%)");
    }
    text.appendChar(u'.');
    if (engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo))
      text.appendText(u" Remember: Don't write SEO optimized content. Write for people, which is what search engines "
                      u"want.");

    const bool cloudAsked = engine.run.job && (engine.run.job->settings.jobFlags & settings::jobBatchWizard) &&
                            engine.settingsFlag(settings::searchEngineFlags, settings::keywordCloud);
    if (cloudAsked) {
      std::vector<CloudWord> cloud;
      for (int64_t i = 0; i < listed; ++i)
        cloud.push_back({kept[static_cast<size_t>(i)]->word, kept[static_cast<size_t>(i)]->count});
      buildKeywordCloud(spelling.keywordCloudHtml, cloud.data(), cloud.size());
    }

    appendLimitSentences(text, limited, limit, terminated(engine));
    StrStore noun;
    text.appendChar(u' ').appendInt64(spelling.densityExcludedTotal);
    text.appendStore(pluralize(noun, u" word", spelling.densityExcludedTotal));
    text.appendText(u" excluded.");
    int32_t id = engine.engineMessageId(markupids::msgKeywordDensity);
    if (engine.run.job && (engine.run.job->settings.jobFlags2 & settings::job2ModeMenuNote)) id = -1;
    program_messages::addMessage(interpreter, 0x100401, id, program_messages::storeComment,
                                 markupids::categorySearchEngine, text, nullptr);
  } catch (const std::exception &caught) {
    rethrowWrapped(markupids::keywordDensityMessagePrefix, caught);
  }
}

void spellingSummaries(MarkupSpelling &spelling, ValEngine &engine) {
  go_SpellingMessage(engine);
  go_RepeatedWordMessage(spelling, engine);
  go_KeywordDensityMessage(spelling, engine);
}

} // namespace markup
