#pragma once
// The engine's built-in spelling: the spell checker made on first need over the platform's spell service, and the
// walk through a text word by word that hosts drive through the spell-check exports. Both live in the engine state
// (one per process).
#include <cstdint>
#include <string>
#include <vector>

class EngineGlobals;

namespace spell {
class Checker;
}

// The spelling start-up: makes the built-in spell checker when the state has none (the American English
// dictionary, the user word list "userwords.txt" in the data folder). Null when it cannot be made.
spell::Checker *initializeSpelling(EngineGlobals &globals);
// The built-in spell checker when it was made, else null.
spell::Checker *builtinSpellChecker(EngineGlobals &globals);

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
