/*
 * Answers the engine's spell-check requests on behalf of the editor. The main window stores a
 * checker and an options function here, and the first callback turns each operation code into a
 * call on them. The second callback uses neither: it reads the user's word file itself, so it can
 * list words while no checker is set.
 */
#include "editor/app/state/spell_check_callbacks.h"

#include <string>
#include <vector>

#include "base/str_store.h"
#include "editor/app/state/editor_globals.h"
#include "platform/spell.h"

namespace {
spell::Checker *editorChecker = nullptr;
// The function object is built on the first call, so it exists however early another static
// object's initialiser calls the setter.
std::function<void()> &spellOptions() {
  static std::function<void()> show;
  return show;
}
} // namespace

void setEditorSpellChecker(spell::Checker *checker) { editorChecker = checker; }
void setEditorSpellOptions(std::function<void()> show) { spellOptions() = std::move(show); }

int64_t spellCheckHostCallback(const char16_t *text, int32_t code, uint32_t) {
  // Without the main window's checker every code answers as it does without one.
  if (editorChecker == nullptr) return code == spellDeleteWord ? -1 : 0;
  const std::u16string_view word = text ? std::u16string_view(text) : std::u16string_view();
  switch (code) {
  case spellWordTest: return editorChecker->check(word) ? 1 : 0;
  case spellReset:
    if (spellOptions()) spellOptions()();
    return 0;
  case spellWordListCount: return static_cast<int64_t>(editorChecker->userWords().size());
  case spellAddWord: return editorChecker->addUserWord(word) ? 1 : 0;
  case spellDeleteWord: {
    const int64_t index = editorChecker->userWordIndex(word);
    // Index 0 is a valid word, so failure is -1 here, unlike the 0 of the other codes.
    return index >= 0 && editorChecker->removeUserWord(index) ? 1 : -1;
  }
  case spellHasWord: return editorChecker->userWordIndex(word) >= 0 ? 1 : 0;
  default: return 0;
  }
}

const char16_t *spellCheckWordListCallback(int32_t operation, int32_t value) {
  // The user's own words, kept in the word file of the data folder that the spell checker reads and adds to.
  static std::u16string buffer;
  EditorGlobals *globals = editorGlobals();
  if (operation != 1 || value < 0 || !globals || globals->config.dataFolder.isEmpty()) return nullptr;
  StrStore path;
  globals->config.buildDataPath(path, u"userwords.txt");
  // The file is read again on each call, so a word added between two calls can shift the indexes.
  const std::vector<std::u16string> words = spell::readUserList(path.view());
  if (static_cast<size_t>(value) >= words.size()) return nullptr;
  // The words vector ends with this call, so the returned pointer needs the static copy.
  buffer = words[static_cast<size_t>(value)];
  return buffer.c_str();
}
