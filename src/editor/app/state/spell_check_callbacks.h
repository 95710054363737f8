#pragma once
// The host callbacks the editor registers with the engine (30002 and 30003): the engine's spell-check entry points
// call them instead of its own spell checker. The editor's spell checker belongs to the main window; while the
// main window has none, every code that needs it answers 0 (code 4096: -1), and every other code 0. With one, a
// word test answers whether the checker knows the word, and the word-list codes work on its user word list.
#include <cstdint>
#include <functional>

// Codes of spellCheckHostCallback.
enum : int32_t {
  spellWordTest = 1, spellReset = 2, spellSecondWordOperation = 4, spellCheckText = 8, spellSessionEnd = 16,
  spellNextWord = 32, spellCheckTextFlag2 = 72, spellFirstCounter = 128, spellSecondCounter = 256,
  spellClearWordList = 512, spellWordListCount = 1024, spellAddWord = 2048, spellDeleteWord = 4096,
  spellHasWord = 8192,
};

namespace spell {
class Checker;
}

// The main window's spell checker that 30002 answers with (null: none; the callback then answers as without one).
// The main window registers 30002 with the engine once it has one.
void setEditorSpellChecker(spell::Checker *checker);
// What 30002's options request (code 2, the engine's QNBSpellCheckW 31000) shows: the main window's spelling
// options; empty: nothing.
void setEditorSpellOptions(std::function<void()> show);

// Host callback 30002: the operation code asks for on text.
int64_t spellCheckHostCallback(const char16_t *text, int32_t code, uint32_t flags);

// Host callback 30003: for operation 1 the word of the user's word list (the file "userwords.txt" of the data
// folder, one word a line) at index value (null when there is none), in one buffer that the next call overwrites.
const char16_t *spellCheckWordListCallback(int32_t operation, int32_t value);
