#include "editor/app/spell_check_callbacks.h"

int64_t spellCheckHostCallback(const char16_t *, int32_t code, uint32_t) {
  // The main window has no spell-check component: every code answers as it does without one.
  return code == spellDeleteWord ? -1 : 0;
}

const char16_t *spellCheckWordListCallback(int32_t, int32_t) { return nullptr; }
