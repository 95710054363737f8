#include "editor/app/spell_check_callbacks.h"

#include <string>
#include <vector>

#include "base/str_store.h"
#include "editor/app/editor_globals.h"
#include "platform/spell.h"

int64_t spellCheckHostCallback(const char16_t *, int32_t code, uint32_t) {
  // The main window has no spell-check component: every code answers as it does without one.
  return code == spellDeleteWord ? -1 : 0;
}

const char16_t *spellCheckWordListCallback(int32_t operation, int32_t value) {
  // The user's own words, kept in the word file of the data folder that the spell checker reads and adds to.
  static std::u16string buffer;
  EditorGlobals *globals = editorGlobals();
  if (operation != 1 || value < 0 || !globals || globals->config.dataFolder.isEmpty()) return nullptr;
  StrStore path;
  globals->config.buildDataPath(path, u"userwords.txt");
  const std::vector<std::u16string> words = spell::readUserList(path.view());
  if (static_cast<size_t>(value) >= words.size()) return nullptr;
  buffer = words[static_cast<size_t>(value)];
  return buffer.c_str();
}
