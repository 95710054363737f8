// The document builtins of the setter family: setValueInt(), setValueString(), setValueStringEx(), setFlagEx() and
// isFlagSet(), by which configuration programs steer the engine, the job, the configuration and the message list.
// What they change in the configuration while a document runs is noted first (ValEngine::configurationChanges) and
// put back when the run ends.
#include <cstdint>

#include "base/exception.h"
#include "base/int_store.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/api/config_class.h"
#include "engine/api/job_class.h"
#include "engine/config/cfg_store.h"
#include "engine/core/msg_store.h"
#include "engine/document/document_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_attribute_sets.h"
#include "engine/document/call_frame.h"
#include "engine/document/document_ids.h"
#include "engine/document/value_setters.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/builtin_checks.h"
#include "engine/rules/interpreter.h"

namespace document_builtins {

namespace {

using builtin_arguments::commaFollows;
using document_frame::held;

// The configuration a setter changes: the loading one in a configuration-loading program, else the engine's.
CfgStore *targetConfiguration(const InterpreterW &in) {
  // A loading program without a configuration gets null rather than falling back to the engine's,
  // so callers have to test the result on both paths.
  if (in.programTypeMask & programConfigLoading) return in.configuration;
  return in.engine ? in.engine->configuration : nullptr;
}

// The configuration of the engine's run, with its state noted before a change by a document program; null when the
// change goes to a loading configuration (noteable false) or there is none.
ConfigurationChanges *changeNotes(InterpreterW &in) {
  // The loading test comes first, so a loading program gets null even when it has an engine: its
  // changes belong to the configuration being built and are not put back after a run.
  if ((in.programTypeMask & programConfigLoading) || !in.engine) return nullptr;
  return &in.engine->configurationChanges;
}

// The engine's limits of the validator options, taken only from 1 to 9999.
void setLimit(int32_t &limit, int64_t value) {
  // A value outside the range leaves the old limit standing and is not clamped: 0 and 10000 both
  // change nothing. The test uses the full 64-bit value, so the cast cannot lose digits.
  if (value >= 1 && value <= 9999) limit = static_cast<int32_t>(value);
}

} // namespace

// Applies one index and value pair for setValueInt(), which calls it once for each value. The
// indexes that report a former setting return it; the other known ones return 0, even when the
// object they would change is absent, and an unknown index gives -1.
int64_t setEngineValue(InterpreterW &in, int64_t index, int64_t value) {
  ValEngine *engine = in.engine;
  // Keeps the low 32 bits for the flag words. Cases that check a range or a sign test the 64-bit
  // value instead: 4294967297 narrows to 1 here, yet case 9 still rejects it.
  const int32_t value32 = static_cast<int32_t>(value);
  switch (index) {
  // With an engine the flags are replaced, after the old state is noted for the end of the run.
  // Without one, a loading program only adds bits: 4 on top of 1 gives 5 there, but 4 in the
  // engine's configuration.
  case 1: {
    if (engine) {
      CfgStore *configuration = engine->configuration;
      if (!configuration) return 0;
      engine->configurationChanges.noteHostFlags(*configuration);
      const int64_t previous = configuration->hostFlags;
      configuration->hostFlags = value32;
      return previous;
    }
    if (!(in.programTypeMask & programConfigLoading) || !in.configuration) return 0;
    const int64_t previous = in.configuration->hostFlags;
    in.configuration->hostFlags |= value32;
    return previous;
  }
  case 2:
    if (engine) markupRunOf(*engine).strayGreaterThanFlag = value32;
    return 0;
  // Adds bits to the document type flags in force, whereas case 8 replaces the whole set. Both go
  // through setDocTypeFlags() instead of writing the field.
  case 3:
    if (engine) engine->setDocTypeFlags(engine->docTypeFlags | static_cast<uint32_t>(value32), true);
    return 0;
  case 4:
    if (engine) markupRunOf(*engine).xhtmlEndTagFlagNumber = value32;
    return 0;
  case 5:
    // Each call appends another mask, so several values in one setValueInt() call all take effect
    // and repeats are kept.
    if (MsgStore *store = engine ? engine->messages() : nullptr) store->sourceMasks.push_back(value32);
    return 0;
  case 6:
    if (!engine) return 0;
    // The sign selects the operation: 8 sets bit 0x8, -8 clears it, and 0 changes nothing. The
    // other run flags keep their state.
    if (value >= 0)
      engine->runFlags |= static_cast<uint32_t>(value32);
    else
      engine->runFlags &= ~static_cast<uint32_t>(-value);
    return 0;
  // Accepted without effect; the 0 keeps it apart from an unknown index, which answers -1.
  case 7: return 0;
  case 8:
    if (engine) engine->setDocTypeFlags(static_cast<uint32_t>(value32), true);
    return 0;
  case 9:
    if (engine && value >= -1 && value <= 1) engine->httpsRequested = value32;
    return 0;
  case 10:
    if (engine && engine->run.job) engine->run.job->settings.jobFlags |= static_cast<uint32_t>(value32);
    return 0;
  case 11:
    if (engine && engine->run.job) engine->run.job->settings.jobFlags2 |= static_cast<uint32_t>(value32);
    return 0;
  case 20: {
    if (!engine || !engine->run.job) return 0;
    const int64_t previous = engine->run.job->settings.value5004;
    engine->run.job->settings.value5004 = value32;
    return previous;
  }
  case 30:
    if (engine && engine->settings) setLimit(engine->settings->validator.maximumErrors, value);
    return 0;
  case 31:
    if (engine && engine->settings) setLimit(engine->settings->validator.maximumWarnings, value);
    return 0;
  // Only a loading program can add to this list, and the contains() test keeps each integer in it
  // once.
  case 50:
    if ((in.programTypeMask & programConfigLoading) && in.configuration &&
        !in.configuration->spareIntegers.contains(value32))
      in.configuration->spareIntegers.append(value32);
    return 0;
  default: return -1;
  }
}

// Carries out setValueStringEx() once its arguments are read. The meaning of selector and number
// depends on kind, and 0 stands for an unknown kind, rejected arguments or an absent target.
int64_t setStringValueEx(InterpreterW &in, int64_t kind, int64_t selector, int64_t number, const StrStore &text) {
  switch (kind) {
  case 1: {
    // The value entry at position selector (only 1 is given this meaning), its string number.
    CfgStore *configuration = targetConfiguration(in);
    // Arguments are rejected before anything is noted or written; number must be 0 to 3.
    if (selector != 1 || !configuration || number < 0 || number > 3) return 0;
    // The note has to come before the write, because it records the string that the write
    // replaces.
    if (ConfigurationChanges *notes = changeNotes(in))
      notes->noteEntryString(*configuration, CfgStore::tableValues, selector, number);
    return configuration->setTagStringStore(CfgStore::tableValues, CfgStore::byPosition, selector, number,
                                            text.c_str())
               ? 1
               : 0;
  }
  case 2: {
    // This kind changes the message list, not the configuration, so nothing is noted. The number
    // is the message id whose text is extended, and selector is not used.
    MsgStore *store = in.engine ? in.engine->messages() : nullptr;
    return store ? store->appendToMsgid(text.c_str(), static_cast<int32_t>(number)) : 0;
  }
  case 3: {
    CfgStore *configuration = targetConfiguration(in);
    // Here selector is the slot itself and number is ignored.
    if (selector < 0 || !configuration) return 0;
    if (ConfigurationChanges *notes = changeNotes(in))
      notes->noteSlotString(*configuration, static_cast<int>(selector));
    configuration->setSlotString(static_cast<int>(selector), text.c_str());
    return 1;
  }
  default: return 0;
  }
}

// Sets or clears one flag and returns its former value, or -1 when kind, which or the target does
// not fit. Kind 2 works on a part of the current tag, kind 1 on an entry of the configuration's
// tag table.
int64_t setFlagBits(InterpreterW &in, int64_t kind, int64_t which, int64_t index, bool on) {
  if (kind == 2) {
    // Maps which to its bit: 1 gives 0x1 and 2 gives 0x4. Anything else leaves 0, which the next
    // line turns into -1.
    const uint32_t bit = which == 1 ? 1u : which == 2 ? 4u : 0u;
    if (!bit || !in.engine) return -1;
    TagDisArray &parts = markupRunOf(*in.engine).currentToken->tagParts;
    TagDis *part = index >= 0 && index < parts.partCount ? parts.part(index) : nullptr;
    if (!part) return -1;
    // Read before the change, since the caller is told the former state. Tag parts belong to the
    // token and not to the configuration, so no note is taken.
    const bool before = (part->flags & bit) != 0;
    if (on)
      part->flags |= bit;
    else
      part->flags &= ~bit;
    return before ? 1 : 0;
  }
  if (kind == 1 && which == 1) {
    CfgStore *configuration = targetConfiguration(in);
    if (!configuration) return -1;
    // Unlike the tag part above, a bad position here raises an exception instead of answering -1.
    // With 90 tags, positions 0 to 89 pass.
    if (index < 0 || index >= configuration->count(CfgStore::tableTags))
      throw Exception(u"auto &IntStore::operator[]: bad index");
    constexpr int64_t flagSlot = 2;
    if (ConfigurationChanges *notes = changeNotes(in)) notes->noteTagInteger(*configuration, index, flagSlot);
    // The former integer is returned as stored, while the new one is always 0 or 1.
    const int64_t previous = configuration->getItemInt(CfgStore::tableTags, CfgStore::byPosition, index, flagSlot);
    configuration->setItemInt(CfgStore::tableTags, CfgStore::byPosition, index, flagSlot, on ? 1 : 0);
    return previous;
  }
  return -1;
}

// Reads an index and one or more values, from a list folded into the keyword, from the program
// text, or from both, and applies each value as soon as it is known. The result is the answer for
// the last value.
bool setValueInt(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  result.setInteger(-1);
  if (held(in)) return true;
  result.setInteger(document_frame::withId(document_ids::wrapSetValueInt, [&]() -> int64_t {
    static constexpr const char16_t *suffix = u" for setValueInt()";
    const IntStore *folded = keyword.extra ? keyword.extra->intParams.get() : nullptr;
    // An empty list counts as no list, because element 0 is read as the index below.
    if (folded && folded->count == 0) folded = nullptr;
    int64_t index = 0, answer = -1;
    if (folded) {
      index = (*folded)[0];
      // Element 0 is the index and the rest are values: {6, 8, -2} sets run flag 0x8 and then
      // clears 0x2.
      for (int64_t i = 1; i < folded->count; ++i) answer = setEngineValue(in, index, (*folded)[i]);
      // When the flag is set, no arguments are left at the cursor, so reading on would consume the
      // code after the call. Without it, further values follow in parentheses.
      if (keyword.tokenFlags & ProgramToken::argsAbsorbed) return answer;
    }
    if (!builtin_arguments::openParenthesis(cursor, suffix)) return -1;
    bool first = true;
    // A folded list has already supplied the index, so the parentheses then begin directly with a
    // value.
    if (!folded) {
      index = in.evaluateInt(cursor);
      if (held(in) || !cursor.expectComma(suffix)) return -1;
    }
    do {
      // commaFollows() leaves the comma in place, so it is stepped over here. The first value has
      // none left in front of it.
      if (!first) ++cursor.cursor;
      first = false;
      const int64_t value = in.evaluateInt(cursor);
      // Values applied before the failing one stay applied; the same holds when the closing
      // parenthesis is missing.
      if (held(in)) return -1;
      answer = setEngineValue(in, index, value);
    } while (commaFollows(cursor));
    return cursor.expectRightParenthesis(suffix) ? answer : -1;
  }));
  return true;
}

// Hands each text after the index to the rule checks in turn. It sets no result, and a call with
// only an index does nothing.
bool setValueString(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  if (held(in)) return true;
  document_frame::withId(document_ids::wrapSetValueString, [&] {
    static constexpr const char16_t *suffix = u" for setValueString()";
    if (!builtin_arguments::openParenthesis(cursor, suffix)) return;
    const int64_t index = in.evaluateInt(cursor);
    if (held(in)) return;
    StrStore text;
    while (commaFollows(cursor)) {
      ++cursor.cursor;
      in.evaluateString(text, cursor);
      if (held(in)) return;
      builtinChecks().setValueString(in, index, text);
    }
    cursor.expectRightParenthesis(suffix);
  });
  return true;
}

bool setValueStringEx(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger(0);
  if (held(in)) return true;
  result.setInteger(document_frame::withId(document_ids::wrapSetValueStringEx, [&]() -> int64_t {
    static constexpr const char16_t *suffix = u" for setValueStringEx()";
    if (!builtin_arguments::openParenthesis(cursor, suffix)) return 0;
    const int64_t kind = in.evaluateInt(cursor);
    if (held(in) || !cursor.expectComma(suffix)) return 0;
    const int64_t selector = in.evaluateInt(cursor);
    if (held(in) || !cursor.expectComma(suffix)) return 0;
    const int64_t number = in.evaluateInt(cursor);
    if (held(in) || !cursor.expectComma(suffix)) return 0;
    StrStore text;
    in.evaluateString(text, cursor);
    // The closing parenthesis is required before the change is made, so a malformed call alters
    // nothing, unlike in setValueInt().
    if (held(in) || !cursor.expectRightParenthesis(suffix)) return 0;
    return setStringValueEx(in, kind, selector, number, text);
  }));
  return true;
}

bool setFlagEx(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger(-1);
  if (held(in)) return true;
  result.setInteger(document_frame::withId(document_ids::wrapSetFlagEx, [&]() -> int64_t {
    static constexpr const char16_t *suffix = u" for setFlagEx()";
    if (!builtin_arguments::openParenthesis(cursor, suffix)) return -1;
    int64_t arguments[4] = {};
    // The order is kind, which, index, on; a comma is expected before each one but the first. Any
    // nonzero fourth value switches the flag on.
    for (int i = 0; i < 4; ++i) {
      if (i > 0 && !cursor.expectComma(suffix)) return -1;
      arguments[i] = in.evaluateInt(cursor);
      if (held(in)) return -1;
    }
    if (!cursor.expectRightParenthesis(suffix)) return -1;
    return setFlagBits(in, arguments[0], arguments[1], arguments[2], arguments[3] != 0);
  }));
  return true;
}

bool isFlagSet(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  result.setInteger(0);
  if (held(in)) return true;
  result.setInteger(document_frame::withId(document_ids::wrapIsFlagSet, [&]() -> int64_t {
    int64_t number = 0;
    // A literal argument was folded into the keyword's token, so the cursor is not touched.
    // Otherwise the expression and its closing parenthesis are read, with no opening one expected
    // here.
    if ((keyword.tokenFlags & ProgramToken::intArg) && keyword.subToken) {
      number = keyword.subToken->value;
    } else {
      number = in.evaluateInt(cursor);
      if (held(in) || !cursor.expectRightParenthesis(u" for isFlagSet()")) return 0;
    }
    // Without the run's options every flag counts as set, as the option group answers for a number it does not
    // know.
    const ConfigClass *settings = in.engine ? in.engine->settings : nullptr;
    // The range is tested before the cast: 4294967296 would otherwise narrow to 0 and ask about
    // flag 0.
    if (!settings || number < 0 || number > UINT32_MAX) return 1;
    return settings->validator.getProgramFlag(static_cast<uint32_t>(number)) ? 1 : 0;
  }));
  return true;
}

} // namespace document_builtins

namespace value_setters {

// Null stands for an empty list, so callers need one test only. The list remains the run's own and
// is valid no longer than the run.
const StringArrayStore *collectedTexts(const DocumentRun &run) {
  return run.programTexts.count() ? &run.programTexts : nullptr;
}

} // namespace value_setters
