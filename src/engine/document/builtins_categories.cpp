// The document builtins of the configuration-category family: activateCategory(), activateCategories(),
// isCatActive(), pushActiveCategories() and popActiveCategories(). A document's programs switch the configuration's
// categories for the rest of that document only: the first change of a run notes the active categories
// (ValEngine::configurationChanges) and the engine puts them back when the run ends.
#include <cstdint>
#include <memory>

#include "base/int_store.h"
#include "base/kz_node.h"
#include "base/pointer_array.h"
#include "engine/config/cfg_store.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_attribute_sets.h"
#include "engine/document/call_frame.h"
#include "engine/document/document_ids.h"
#include "engine/rules/interpreter.h"

namespace document_builtins {

namespace {

using builtin_arguments::commaFollows;
using document_frame::held;

// The order of the active-category list: by category number.
int compareCategories(int32_t value, int32_t element) { return value < element ? -1 : value > element ? 1 : 0; }

// The mark of an element whose start-tag program pushed the active categories (second node flag word).
constexpr uint32_t pushedCategoriesMark = 0x100000;

// Refuses a call from a program that runs while the configuration loads (error 2013070201).
bool refusedWhileLoading(InterpreterW &in, const char16_t *name) {
  if (!(in.programTypeMask & programConfigLoading)) return false;
  StrStore text(u"cannot do this or use this function in this program type: ");
  text.append(name);
  in.errorInfo.setError(document_ids::errProgramTypeLoading, text);
  return true;
}

// The engine's configuration, or null with error 99090501 ("required pointer is nullptr for " + name).
CfgStore *requiredConfiguration(InterpreterW &in, const char16_t *name) {
  CfgStore *configuration = in.engine ? in.engine->configuration : nullptr;
  if (configuration) return configuration;
  StrStore text(u"required pointer is nullptr for ");
  text.append(name);
  in.errorInfo.setError(document_ids::errRequiredPointer, text);
  return nullptr;
}

// Whether a switch value is on: not zero (a float unless it is 0.0).
bool switchedOn(const VarStore &value) {
  if (value.isFloat()) return value.number != 0.0;
  return value.toInt() != 0;
}

// Activates or deactivates category n of the engine's configuration; -1 off deactivates every category. Numbers
// outside the flag table are left alone.
void switchCategory(ValEngine &engine, CfgStore &configuration, int64_t n, bool on) {
  if (n == -1 && !on) {
    engine.configurationChanges.noteCategories(configuration);
    configuration.activeCategories.count = 0;
    configuration.extraActiveCategories = nullptr;
    configuration.rebuildFlaggedPositions();
    configuration.rebuildHtmlCategories();
    return;
  }
  if (n < 0 || n >= CfgStore::activeFlagCount) return;
  if (on == (configuration.activeFlags[n] != 0)) return;
  engine.configurationChanges.noteCategories(configuration);
  if (on)
    configuration.addFlaggedPosition(n, compareCategories);
  else
    configuration.removeFlaggedPosition(n, compareCategories);
}

// Reads one switch value into on; false on an error.
bool readSwitch(InterpreterW &in, KZProgramStore &cursor, bool &on) {
  VarStore value;
  in.evaluate(value, cursor, InterpreterW::valueUsed);
  if (held(in)) return false;
  on = switchedOn(value);
  return true;
}

} // namespace

bool activateCategory(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  static constexpr const char16_t *name = u"activateCategory()";
  static constexpr const char16_t *suffix = u" for activateCategory()";
  if (held(in) || refusedWhileLoading(in, name)) return true;
  document_frame::withId(document_ids::wrapActivateCategory, [&] {
    if (!builtin_arguments::openParenthesis(cursor, suffix)) return;
    const int64_t n = in.evaluateInt(cursor);
    bool on = false;
    if (held(in) || !cursor.expectComma(suffix) || !readSwitch(in, cursor, on)) return;
    CfgStore *configuration = requiredConfiguration(in, name);
    if (!configuration) return;
    switchCategory(*in.engine, *configuration, n, on);
    cursor.expectRightParenthesis(suffix);
  });
  return true;
}

bool activateCategories(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  static constexpr const char16_t *name = u"activateCategories()";
  static constexpr const char16_t *suffix = u" for activateCategories()";
  if (held(in) || refusedWhileLoading(in, name)) return true;
  document_frame::withId(document_ids::wrapActivateCategories, [&] {
    CfgStore *configuration = requiredConfiguration(in, name);
    if (!configuration || !builtin_arguments::openParenthesis(cursor, suffix)) return;
    bool on = false;
    if (!readSwitch(in, cursor, on)) return;
    while (commaFollows(cursor)) {
      ++cursor.cursor;
      const int64_t n = in.evaluateInt(cursor);
      if (held(in)) return;
      switchCategory(*in.engine, *configuration, n, on);
    }
    cursor.expectRightParenthesis(suffix);
  });
  return true;
}

bool isCatActive(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  result.setInteger(0);
  if (held(in) || refusedWhileLoading(in, u"isCatActive()")) return true;
  result.setInteger(document_frame::withId(document_ids::wrapIsCatActive, [&]() -> int64_t {
    int64_t n = 0;
    if ((keyword.tokenFlags & ProgramToken::intArg) && keyword.subToken) {
      n = keyword.subToken->value;
    } else {
      n = in.evaluateInt(cursor);
      if (held(in) || !cursor.expectRightParenthesis(u" for isCatActive()")) return 0;
    }
    const CfgStore *configuration = in.engine ? in.engine->configuration : nullptr;
    if (!configuration || n < INT32_MIN || n > INT32_MAX) return 0;
    if (n >= 0 && n < CfgStore::activeFlagCount && configuration->activeFlags[n]) return 1;
    for (const int32_t *extra = configuration->extraActiveCategories; extra && *extra >= 0; ++extra)
      if (*extra == n) return 1;
    return 0;
  }));
  return true;
}

bool pushActiveCategories(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  static constexpr const char16_t *suffix = u" for pushActiveCategories()";
  if (held(in) || !builtin_arguments::openParenthesis(cursor, suffix) || !cursor.expectRightParenthesis(suffix))
    return true;
  ValEngine *engine = in.engine;
  if (!engine || !engine->configuration) return true;
  if (!engine->savedActiveCategories)
    engine->savedActiveCategories = std::make_unique<PointerArrayManagerT<IntStore>>(true);
  engine->savedActiveCategories->add(new IntStore(engine->configuration->activeCategories));
  if (in.programTypeMask & programStartTag) {
    StructureStore *structure = engine->structure();
    if (structure && structure->currentNode) structure->currentNode->addSecondFlags(pushedCategoriesMark);
  }
  return true;
}

bool popActiveCategories(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  static constexpr const char16_t *suffix = u" for popActiveCategories()";
  if (held(in) || !builtin_arguments::openParenthesis(cursor, suffix) || !cursor.expectRightParenthesis(suffix))
    return true;
  ValEngine *engine = in.engine;
  PointerArrayManagerT<IntStore> *stack = engine ? engine->savedActiveCategories.get() : nullptr;
  if (!stack || stack->extent() == 0 || !engine->configuration) return true;
  CfgStore &configuration = *engine->configuration;
  const uint64_t top = stack->extent() - 1;
  engine->configurationChanges.noteCategories(configuration);
  configuration.activeCategories = *(*stack)[top];
  configuration.rebuildFlaggedPositions();
  stack->removeAt(top);
  return true;
}

} // namespace document_builtins
