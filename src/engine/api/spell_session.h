#pragma once
// The engine's built-in spelling: the spell checker made on first need over the platform's spell service, and the
// walk through a text word by word that hosts drive through the spell-check exports. Both live in the engine state
// (one per process).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class EngineGlobals;

namespace spell {
class Checker;
class Dictionary;
}

// The dictionaries the spell checker starts with, in order: the language dictionary and the product's word lists
// (a name whose files are in no dictionary folder is left out).
inline constexpr const char16_t *mainDictionaryNames[] = {u"american.adm", u"RAZARAdd.adm", u"TRNWAdd.adm",
                                                          u"TRNWEnglish.adm", u"autocorrect.adu"};

// The spell checker start-up. Without flag 1: 0. With it: when the host has set a spelling callback (30000 or
// 30002) the engine's own spell checker is destroyed and the answer is 2; when it exists already, 1; else it is made
// (dictionary folders: the data folder's "Dictionary", the program folder's "Dictionary" when that differs, then
// the system's dictionaries; the main dictionaries above; the user word list) and the answer is 0, or -1 (reported)
// when it cannot be made.
int32_t startSpellChecker(EngineGlobals &globals, uint32_t flags);
// The dictionary a dictionary file name selects in the spell checker's folders (by its base name only, never a
// path); null when there is no spell checker, the name is not a plain file name or no folder holds it.
std::shared_ptr<spell::Dictionary> findDictionary(EngineGlobals &globals, std::u16string_view name);
// The dictionaries findDictionary gives for mainDictionaryNames, in their order, those it finds none for left out;
// empty when there is no spell checker.
const std::vector<std::shared_ptr<spell::Dictionary>> &startDictionaries(EngineGlobals &globals);
// Whether the user's own word list holds the word (exact case); false without a spell checker.
bool isUserWord(EngineGlobals &globals, std::u16string_view word);

// The spelling start-up: makes the built-in spell checker when the state has none (the shelf of dictionaries with
// the main dictionaries open, the words of the user word list "userwords.txt" in the data folder). False when it
// cannot be made: the American English dictionary is not installed.
bool initializeSpelling(EngineGlobals &globals);
// The spelling options (QNBSpellCheckW 31000): the host's callback shows them (operation 2) when one is set; the
// built-in spell checker has no options window of its own. False when there is neither a callback nor a built-in
// spell checker.
bool openSpellingOptions(EngineGlobals &globals);
// The main checker the spell-check exports ask (the American English dictionary and the user word list, whose words
// it adds and removes), opened on its first need; initializeSpelling first. Null when the spell checker cannot be
// made.
spell::Checker *mainSpellChecker(EngineGlobals &globals);
// Whether the built-in spell checker was made.
bool hasBuiltinSpeller(EngineGlobals &globals);

// Checks a word with the built-in spell checker; an unknown word's suggestions are kept for lastSuggestions.
bool spellCheckWord(EngineGlobals &globals, const char16_t *word);
// The suggestions for the last unknown word that spellCheckWord met.
const std::vector<std::u16string> &lastSuggestions(EngineGlobals &globals);

namespace SpellCheckSession {
// Starts the walk through text (the parsing objects made when missing); with installCounter every character passed
// is counted into the state's non-letter and joiner counts. 1, or -1 when the parsing objects cannot be made.
int32_t checkText(EngineGlobals &globals, const char16_t *text, bool installCounter);
// The next misspelled word of the walk (held in the state's word buffer; empty at the end), or null when no walk
// was started.
const char16_t *nextWord(EngineGlobals &globals);
} // namespace SpellCheckSession
