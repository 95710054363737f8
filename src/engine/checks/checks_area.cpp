// The checks area's registration: the built-in checks (engine/rules/builtin_checks.h) and the bodies of the generic
// keywords getValueInt(), setFlag() and checkStringEx().
#include "engine/checks/checks_area.h"

#include <climits>
#include <cstdint>
#include <exception>
#include <vector>

#include "base/exception.h"
#include "base/str_store.h"
#include "engine/checks/array_checks.h"
#include "engine/checks/array_keys.h"
#include "engine/checks/builtin_calls.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/document/document_builtins.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/builtin_checks.h"
#include "engine/rules/builtins_arguments.h"
#include "engine/rules/document_keywords.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_tokens.h"

namespace {

class AreaChecks final : public BuiltinChecks {
public:
  constexpr AreaChecks() = default;
  int32_t runBuiltinProgram(InterpreterW &in, int32_t number, int32_t argument) const override {
    return checks::runBuiltinProgram(in, number, argument);
  }
  int64_t getValueInt(InterpreterW &in, int64_t number) const override { return checks::getValueInt(in, number); }
  int64_t checkEmailList(InterpreterW &in, int64_t flags, const StrStore &text) const override {
    return checks::checkEmailList(in, flags, text);
  }
  void setValueString(InterpreterW &in, int64_t kind, const StrStore &text) const override {
    checks::setValueString(in, kind, text);
  }
};

constinit const AreaChecks areaChecks{};

// getValueInt(n): a folded integer literal, or one expression.
void getValueIntBody(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  try {
    if (in.errorInfo.hasError()) return;
    int64_t number = 0;
    if (!builtin_arguments::readSingleInt(in, cursor, keyword, u" for getValueInt()", number)) return;
    result.setInteger(checks::getValueInt(in, number));
  } catch (const std::exception &caught) {
    rethrowWrapped(checks_ids::wrapGetValueInt, caught);
  }
}

// setFlag(flagset, flag, value).
void setFlagBody(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  try {
    if (in.errorInfo.hasError()) return;
    std::vector<int64_t> values;
    if (!builtin_calls::readIntList(in, cursor, keyword, u" for setFlag()", values)) return;
    values.resize(3, 0);
    result.setInteger(checks::setFlag(in, static_cast<int32_t>(values[0]), static_cast<int32_t>(values[1]),
                                      static_cast<int32_t>(values[2])));
  } catch (const std::exception &caught) {
    rethrowWrapped(checks_ids::wrapSetFlag, caught);
  }
}

// The text of a lone CurrentAttValue argument at the cursor, taken, when the document's body of that keyword is
// registered and an attribute is at the tag position: the text is read in place (the checks only read it, and the
// part that holds it lives while its tag is checked), so that a long value is not copied for the check. Null, taking
// nothing, when the argument is to be evaluated.
const StrStore *lentCurrentAttValue(InterpreterW &in, KZProgramStore &cursor) {
  const ProgramToken *next = interpreter_tokens::peek(cursor);
  if (!next || next->type != kw_CurrentAttValue ||
      documentKeyword(kw_CurrentAttValue) != &document_builtins::currentAttValue)
    return nullptr;
  const StrStore *text = document_builtins::currentAttValueText(in);
  return text && in.takeLoneArgument(cursor, kw_CurrentAttValue) ? text : nullptr;
}

// checkStringEx(flags, number, text).
void checkStringExBody(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for checkStringEx()";
  try {
    if (in.errorInfo.hasError()) return;
    const int64_t flags = in.evaluateInt(cursor);
    if (in.errorInfo.hasError() || !cursor.expectComma(suffix)) return;
    const int64_t number = in.evaluateInt(cursor);
    if (in.errorInfo.hasError() || !cursor.expectComma(suffix)) return;
    ScratchString scratch(in); // called for many attribute values: the text block is reused
    const StrStore *text = lentCurrentAttValue(in, cursor);
    if (!text) {
      in.evaluateString(*scratch, cursor);
      text = &*scratch;
    }
    if (in.errorInfo.hasError() || !cursor.expectRightParenthesis(suffix)) return;
    // A number beyond 32 bits names no check (it must not wrap onto one); the flags are a bit word of 32 bits.
    const bool inRange = number >= INT32_MIN && number <= INT32_MAX;
    result.setInteger(static_cast<int64_t>(checks::checkStringExRP(
        in, static_cast<int32_t>(flags), inRange ? static_cast<int32_t>(number) : 0, text, nullptr)));
  } catch (const std::exception &caught) {
    rethrowWrapped(checks_ids::wrapCheckStringEx, caught);
  }
}

} // namespace

void registerCheckArea() {
  registerBuiltinChecks(&areaChecks);
  registerUpperBuiltin(kw_getValueInt, &getValueIntBody);
  registerUpperBuiltin(kw_setFlag, &setFlagBody);
  registerUpperBuiltin(kw_checkStringEx, &checkStringExBody);
  registerUpperBuiltin(kw_checkArray, &array_checks::checkArray);
  registerUpperBuiltin(kw_checkArrayKeys, &array_checks::checkArrayKeys);
}
