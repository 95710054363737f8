// The document builtin of the spelling family: spellCheckOp(), which switches the spelling dictionaries for the text
// that follows. The names it is given only ever select dictionaries by their base names inside the dictionary
// folders (spell::dictionaryBaseName); a name that spells out a path selects nothing.
#include <memory>

#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/call_frame.h"
#include "engine/document/document_builtins.h"
#include "engine/document/document_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/spelling.h"
#include "engine/rules/interpreter.h"

namespace document_builtins {

namespace {

using builtin_arguments::commaFollows;
using document_frame::held;

// The dictionary file names the builtin knows: the language dictionaries and the product's word lists.
constexpr const char16_t *americanDictionary = u"american.adm";
constexpr const char16_t *languageDictionaries[] = {americanDictionary, u"aussie.adm", u"british.adm"};
constexpr const char16_t *englishWords = u"TRNWEnglish.adm";
constexpr const char16_t *addedWordLists[] = {u"RAZARAdd.adm", u"TRNWAdd.adm"};

// The program types that may switch dictionaries: start tags, attributes and attribute values.
constexpr uint32_t allowedPrograms = 0x421;

// Starts a new, empty selection: the buffered text is checked with the dictionaries in force, the list in force is
// kept as the run's first spelling state (once) and as the current element's state (when its slot is free).
void resetDictionarySelection(ValEngine &engine) {
  document_frame::withId(document_ids::wrapResetDictionarySelection, [&] {
    engine.flushPendingSpellingText();
    auto inForce = std::make_unique<StringArrayStore>();
    markup::dictionariesInForce(markupRunOf(engine), engine, *inForce);
    if (engine.savedWordLists.extent() == 0) {
      auto first = std::make_unique<StringArrayStore>();
      first->addAll(*inForce);
      engine.savedWordLists.add(first.release());
    }
    engine.clearSpellingWords();
    StructureStore *structure = engine.structure();
    KZNodeClass *node = structure ? structure->currentNode : nullptr;
    if (node && node->isElement && structure->recordOf(node) && structure->spellingSlot(node) == -1)
      structure->setSpellingSlot(node, static_cast<int32_t>(engine.savedWordLists.add(inForce.release())));
  });
}

bool savedListHas(const StringArrayStore &saved, const char16_t *name) { return saved.find(name, 0) != 0; }

// Brings back the dictionaries of the run's first spelling state (the configured ones).
void restoreConfiguredDictionaries(ValEngine &engine) {
  const StringArrayStore *saved = engine.savedWordLists.extent() > 0 ? engine.savedWordLists[0] : nullptr;
  if (!saved) {
    engine.addSpellingWord(americanDictionary);
    engine.addSpellingWord(englishWords);
    return;
  }
  int languages = 0;
  for (const char16_t *name : languageDictionaries) {
    if (!savedListHas(*saved, name)) continue;
    engine.addSpellingWord(name);
    ++languages;
  }
  for (const char16_t *name : addedWordLists)
    if (savedListHas(*saved, name)) engine.addSpellingWord(name);
  if (languages == 0) {
    engine.addSpellingWord(americanDictionary);
    engine.addSpellingWord(englishWords);
  } else if (savedListHas(*saved, englishWords)) {
    engine.addSpellingWord(englishWords);
  }
}

// Reads ", name" arguments and adds each non-empty name (with the product's word lists after them when any was
// added). False when an argument's evaluation failed: the call ends there.
bool addNamedDictionaries(InterpreterW &in, KZProgramStore &cursor, ValEngine *engine) {
  bool added = false;
  StrStore name;
  while (commaFollows(cursor)) {
    ++cursor.cursor;
    in.evaluateString(name, cursor);
    if (held(in)) return false;
    if (name.isEmpty()) continue;
    if (engine) engine->addSpellingWord(name.view());
    added = true;
  }
  if (added && engine)
    for (const char16_t *list : addedWordLists) engine->addSpellingWord(list);
  return true;
}

} // namespace

bool spellCheckOp(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  document_frame::withId(document_ids::wrapSpellCheckOp, [&] {
    static constexpr const char16_t *suffix = u" for spellCheckOp()";
    if (held(in) || !in.checkProgramType(allowedPrograms, u"spellCheckOp()")) return;
    if (!builtin_arguments::openParenthesis(cursor, suffix)) return;
    const int64_t operation = in.evaluateInt(cursor);
    if (held(in)) return;
    ValEngine *engine = in.engine;
    switch (operation) {
    case 1:
      if (engine) resetDictionarySelection(*engine);
      break;
    case 2:
      if (!addNamedDictionaries(in, cursor, engine)) return;
      break;
    case 3:
      if (engine) resetDictionarySelection(*engine);
      if (!addNamedDictionaries(in, cursor, engine)) return;
      break;
    case 4:
      if (engine) {
        resetDictionarySelection(*engine);
        restoreConfiguredDictionaries(*engine);
      }
      break;
    default: break;
    }
    cursor.expectRightParenthesis(suffix);
  });
  return true;
}

} // namespace document_builtins
