// The interpreter object: construction, binding to an engine or a function program, the program-type check and the
// nesting bound.
#include "engine/rules/interpreter.h"

#include <exception>

#include "engine/program/program_store.h"
#include "engine/rules/pattern_cache.h"
#include "platform/regex16.h"

// --- life cycle ----------------------------------------------------------------------------------------------------

InterpreterW::InterpreterW() = default;

// The variables go with their store's own destructor, which leaves its lookup cache as it is.
InterpreterW::~InterpreterW() { freeOwned(); }

void InterpreterW::freeOwned() {
  functionCursor.reset();
  regEx.reset();
  patterns.reset();
  reportedFonts.clear();
  listedFonts.clear();
  workText.clear();
  scratchStrings.strings.clear();
  scratchStrings.nextFree = 0;
  scratchStrings.handedOut = 0;
  scratchValues.values.clear();
  scratchValues.nextFree = 0;
  errorInfo.clear();
  builtinErrorInfo.clear();
  workList1.clear();
  workList2.clear();
  workLocatedText.clear(true);
}

// --- binding -------------------------------------------------------------------------------------------------------

void InterpreterW::attachEngine(ValEngine *newEngine) {
  const InterpreterEngine &served = interpreterEngine();
  engine = newEngine;
  settingsHandle = engine ? served.settingsHandle(engine) : -1;
  settingsObject = settingsHandle >= 0 ? served.settingsObject(settingsHandle) : nullptr;
  setFunctionProgram(engine ? served.functionProgram(engine) : nullptr);
  runCount = 0;
  clearVariables();
  errorInfo.clear();
}

void InterpreterW::reset(uint32_t flags) {
  if (flags & resetVariables) clearVariables();
  errorInfo.clear();
}

void InterpreterW::clearVariables() {
  variables.clear();
  reportedFonts.clear();
  listedFonts.clear();
  // The job's predefined variables come with the engine; an interpreter without one has nothing to merge yet.
  if (predefinedVariablesLoaded || !engine) return;
  if (const SymbolValueStore *predefined = interpreterEngine().predefinedVariables(engine)) variables.merge(*predefined);
  predefinedVariablesLoaded = 1;
}

void InterpreterW::setFunctionProgram(const KZProgramStore *program) {
  functionCursor.reset();
  if (!program) return;
  auto cursor = std::make_unique<KZProgramStore>();
  cursor->assignTokens(*program);
  functionCursor = std::move(cursor);
}

void InterpreterW::setDestructiveFunctionsFlag(int64_t handle) {
  destructiveFunctionsEnabled = handle >= 0 ? interpreterEngine().getFlag(handle, 1039, 0) : 0;
}

// --- checks --------------------------------------------------------------------------------------------------------

bool InterpreterW::refuseProgramType(const char16_t *functionName) {
  errorInfo.setErrorFormat(errWrongProgramType, u"cannot do this or use this function in this program type: %s",
                           functionName ? functionName : u"", nullptr, 0, 0);
  return false;
}

// The value text of "+" stops at the same depth as the programs themselves.
static_assert(VarStore::maxTextDepth == InterpreterW::maxNestingDepth);

StrStore InterpreterW::nestingTooDeepText() {
  StrStore text(u"program nesting too deep: more than ");
  text.appendUInt64(maxNestingDepth).appendText(u" levels of nested expressions, blocks or function calls");
  return text;
}

bool InterpreterW::refuseNesting(KZProgramStore &cursor) {
  if (!errorInfo.hasError()) cursor.setErrorAtToken(&errorInfo, errNestingTooDeep, nestingTooDeepText().c_str());
  return false;
}

// --- the scratch pools ---------------------------------------------------------------------------------------------

StrStore &InterpreterW::acquireScratchString() {
  ScratchStringPool &pool = scratchStrings;
  if (pool.nextFree == pool.handedOut) {
    pool.strings.add(new StrStore());
    ++pool.handedOut;
  }
  return *pool.strings[static_cast<uint64_t>(pool.nextFree++)];
}

VarStore &InterpreterW::growScratchValues() {
  ScratchValuePool &pool = scratchValues;
  pool.values.push_back(std::make_unique<VarStore>());
  return *pool.values[pool.nextFree++];
}

void InterpreterW::dropScratchPayload(VarStore &value) noexcept {
  value.setUndefined();
  value.word = 0;
  if (value.text) reduceScratchText(value);
}

void InterpreterW::reduceScratchText(StrStore &text) noexcept {
  try {
    text.unAllocate(0);
  } catch (const std::exception &) {
    text.clear(); // a block that cannot be reduced is kept
  }
}
