// The spell-check exports: each request goes to the host's callback when one is set, else to the built-in spell
// checker.
#include <string>
#include <vector>

#include "base/str_store.h"
#include "engine/api/dll_error.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/exports/export_guard.h"
#include "engine/exports/exports.h"
#include "engine/api/spell_session.h"
#include "engine/api/value_support.h"
#include "platform/spell.h"

namespace {

// The answer of an export on an engine that was shut down.
constexpr int64_t noEngine = -1;

// Operation codes passed to the host's callbacks.
enum : int32_t {
  opCheckWord = 1,
  opWordAnswer = 4,
  opStartText = 8,
  opStartTextCounting = 72,
  opNextWord = 0x20,
  opNonLetters = 0x80,
  opJoiners = 0x100,
  opOperation = 0x200,
  opValue = 0x400,
  opWordOperation = 0x800,
  opWordIndex = 0x1000,
  opWordTest = 0x2000,
};

int64_t spellCheckW(int32_t id) {
  static const char16_t *const location = u"QNBSpellCheckW";
  if (!engineLazyInit()) return noEngine;
  EngineGlobals &g = *engineGlobals();
  auto wide = g.hostCallback30002;
  auto ansi = g.hostCallback30000;
  switch (id) {
  case 31000:
    if (!openSpellingOptions(g)) return reportDllError(-3, location, u"Initialize() failed");
    return 0;
  case 31001:
    if (wide) return wide(nullptr, opNextWord, 0);
    if (ansi) {
      StrStore word(reinterpret_cast<const char *>(ansi(nullptr, opNextWord)));
      g.wordBuffer.setString(word.c_str(), static_cast<int64_t>(word.length));
      return reinterpret_cast<int64_t>(g.wordBuffer.c_str());
    }
    return reinterpret_cast<int64_t>(SpellCheckSession::nextWord(g));
  case 31002: return wide ? wide(nullptr, opNonLetters, 0) : g.nonLetterCount;
  case 31003: return wide ? wide(nullptr, opJoiners, 0) : g.previousJoinerCount;
  case 31004:
    // The built-in spell checker has nothing to do for this operation.
    if (wide) wide(nullptr, opOperation, 0);
    return 0;
  case 31005:
    if (wide) return wide(nullptr, opValue, 0);
    return static_cast<int32_t>(lastSuggestions(g).size());
  default: return QNBError(-2, location, reasonBadIdentifier);
  }
}

int32_t checkWord(EngineGlobals &g, const char16_t *text, int32_t flags) {
  int64_t result = 0;
  if (g.hostCallback30002) {
    result = g.hostCallback30002(text, opCheckWord, static_cast<uint32_t>(flags));
    if (result != 0) return static_cast<int32_t>(result);
  } else if (g.hostCallback30000) {
    result = g.hostCallback30000(g.keepAnsiText(text), opCheckWord);
    if (result != 0) return static_cast<int32_t>(result);
  } else {
    if (!initializeSpelling(g)) return -4;
    if (spellCheckWord(g, text ? text : u"")) return 1;
  }
  if (flags & 1) return static_cast<int32_t>(result);
  StrStore decoded(text ? text : u"");
  decoded.decodeEntities(0);
  if (decoded.looksLikeFileName()) return 1;
  return checkWord(g, decoded.c_str(), flags | 1);
}

int32_t spellCheck2W(int32_t id, const char16_t *text, int32_t flags) {
  static const char16_t *const location = u"QNBSpellCheck2W";
  if (!engineLazyInit()) return static_cast<int32_t>(noEngine);
  EngineGlobals &g = *engineGlobals();
  auto wide = g.hostCallback30002;
  auto ansi = g.hostCallback30000;
  uint32_t uflags = static_cast<uint32_t>(flags);
  const char16_t *word = text ? text : u"";
  switch (id) {
  case 32000: return checkWord(g, text, flags);
  case 30001: {
    if (wide) return static_cast<int32_t>(wide(text, opWordAnswer, uflags));
    if (ansi) return static_cast<int32_t>(ansi(g.keepAnsiText(text), opWordAnswer));
    if (!initializeSpelling(g)) return -5;
    return spellCheckWord(g, word) ? 1 : 0;
  }
  case 32001: {
    int32_t op = (flags & 2) ? opStartTextCounting : opStartText;
    if (wide) return static_cast<int32_t>(wide(text, op, uflags));
    if (ansi) return static_cast<int32_t>(ansi(g.keepAnsiText(text), op));
    return SpellCheckSession::checkText(g, text, (flags & 2) != 0);
  }
  case 32002:
    if (wide) wide(text, opWordOperation, uflags);
    else if (spell::Checker *checker = mainSpellChecker(g)) checker->addUserWord(word);
    return 0;
  case 32003: {
    if (wide) return static_cast<int32_t>(wide(text, opWordIndex, uflags));
    spell::Checker *checker = mainSpellChecker(g);
    if (!checker) return -1;
    int64_t index = checker->userWordIndex(word);
    if (index >= 0) checker->removeUserWord(index);
    return static_cast<int32_t>(index);
  }
  case 32004: {
    if (wide) return static_cast<int32_t>(wide(text, opWordTest, uflags));
    spell::Checker *checker = mainSpellChecker(g);
    return checker && checker->userWordIndex(word) >= 0 ? 1 : 0;
  }
  default: return QNBError(-2, location, reasonBadIdentifier);
  }
}

const char16_t *spellCheck3W(int32_t id, int32_t value) {
  static const char16_t *const location = u"QNBSpellCheck3W";
  if (id != 46000) {
    QNBError(0, location, reasonBadIdentifier);
    return nullptr;
  }
  if (!engineLazyInit()) return nullptr;
  EngineGlobals &g = *engineGlobals();
  if (g.hostCallback30003) return g.hostCallback30003(1, value);
  if (!initializeSpelling(g)) return nullptr;
  const std::vector<std::u16string> &suggestions = lastSuggestions(g);
  if (value < 0 || static_cast<size_t>(value) >= suggestions.size()) return nullptr;
  const std::u16string &text = suggestions[static_cast<size_t>(value)];
  return g.keepText(text.c_str()); // kept in the engine's ring of returned texts, under its lock
}

} // namespace

BRD_EXPORT int64_t QNBSpellCheckW(int32_t id) {
  return runExport(u"QNBSpellCheckW", noEngine, [&] { return spellCheckW(id); });
}

BRD_EXPORT int64_t QNBSpellCheck(int32_t id) {
  return runExport(u"QNBSpellCheck", noEngine, [&]() -> int64_t {
    int64_t result = QNBSpellCheckW(id);
    if (id != 31001) return result;
    EngineGlobals *g = engineGlobals();
    if (!g) return 0;
    return reinterpret_cast<int64_t>(g->keepAnsiText(reinterpret_cast<const char16_t *>(result)));
  });
}

BRD_EXPORT int32_t QNBSpellCheck2W(int32_t id, const char16_t *text, int32_t flags) {
  return static_cast<int32_t>(runExport(u"QNBSpellCheck2W", noEngine, [&] { return spellCheck2W(id, text, flags); }));
}

BRD_EXPORT int32_t QNBSpellCheck2(int32_t id, const char *text, int32_t flags) {
  return static_cast<int32_t>(runExport(u"QNBSpellCheck2", noEngine, [&]() -> int64_t {
    if (!text) return QNBSpellCheck2W(id, nullptr, flags);
    StrStore wide;
    wide.setStringAndStringLength(text, -1);
    return QNBSpellCheck2W(id, wide.c_str() ? wide.c_str() : u"", flags);
  }));
}

BRD_EXPORT const char16_t *QNBSpellCheck3W(int32_t id, int32_t value) {
  try {
    return spellCheck3W(id, value);
  } catch (...) {
    reportCaughtException(0, u"QNBSpellCheck3W");
    return nullptr;
  }
}
