// The editor's builds of the string and array checks.
#include "editor/script/script_checks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <exception>
#include <iterator>
#include <memory>

#include "base/exception.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "editor/script/script_ids.h"
#include "engine/checks/checks_ids.h"
#include "engine/document/document_ids.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/autofill_tokens.h"
#include "engine/rules/builtins_arguments.h"
#include "engine/rules/document_keywords.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/list_checks.h"
#include "engine/rules/text_shape_checks.h"
#include "engine/rules/var_store.h"
#include "engine/values/check_string.h"
#include "engine/values/email_array_check.h"

namespace editorscript {

namespace {

using namespace builtin_arguments;

// The string checks the editor keeps from the engine's set (the others need a document or the configuration).
constexpr int32_t keptStringChecks[] = {2,  4,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 23, 30, 31,
                                        33, 35, 36, 37, 38, 42, 43, 44, 64, 73, 74, 78, 90, 91, 113};
// The string checks that pass any text in the editor.
constexpr int32_t passingStringChecks[] = {68, 87};

// The checks of a text's shape that the engine runs too (the interpreter's rows), by number.
text_checks::StringCheck sharedStringCheck(int32_t number) {
  static const auto table = [] {
    std::array<text_checks::StringCheck, 114> byNumber{};
    for (auto family : {text_checks::textShapeChecks, text_checks::urlTextChecks})
      for (const text_checks::StringCheckRow &row : family())
        if (row.number >= 0 && row.number < static_cast<int32_t>(byNumber.size()))
          byNumber[static_cast<size_t>(row.number)] = row.check;
    return byNumber;
  }();
  return number >= 0 && number < static_cast<int32_t>(table.size()) ? table[static_cast<size_t>(number)] : nullptr;
}

void refuseUnbuiltCheck(InterpreterW &in, const char16_t *name, int64_t number) {
  if (in.errorInfo.hasError()) return;
  StrStore text(name);
  text.appendText(u": check ").appendInt64(number).appendText(u" is not built in the editor yet");
  in.errorInfo.setError(script_ids::errCheckNotBuilt, text);
}

// checkStringEx(flags, number, text); the tokenizer took its "(".
void checkStringExBody(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for checkStringEx()";
  try {
    if (in.errorInfo.hasError()) return;
    const int64_t flags = in.evaluateInt(cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return;
    const int64_t number = in.evaluateInt(cursor);
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return;
    StrStore text;
    in.evaluateString(text, cursor);
    if (in.errorInfo.hasError() || !closeParenthesis(cursor, suffix)) return;
    const bool inRange = number >= INT32_MIN && number <= INT32_MAX;
    result.setInteger(checkStringExRP(in, static_cast<int32_t>(flags), inRange ? static_cast<int32_t>(number) : 0,
                                      &text, nullptr));
  } catch (const std::exception &caught) {
    rethrowWrapped(checks_ids::wrapCheckStringEx, caught);
  }
}

// The checkString() bits that need the validated document or the engine's configuration: the "_ctl" and server-side
// code exemptions of the token test and the token test itself (0x8, 0x200000), the server-side code test (0x20), the
// e-mail address lists (0x200) and the spell check (0x8000).
constexpr values::CheckStringHost editorCheckStringHost{
    values::csIdToken | values::csServerCode | values::csEmailAddress | values::csSpelling | values::csSeveralTokens};

// checkString(flags, text); the tokenizer took its "(".
void checkStringBody(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for checkString()";
  result.setInteger(0);
  try {
    if (in.errorInfo.hasError()) return;
    const auto flags = static_cast<uint32_t>(in.evaluateInt(cursor));
    if (in.errorInfo.hasError() || !comma(cursor, suffix)) return;
    StrStore text;
    in.evaluateString(text, cursor);
    if (in.errorInfo.hasError() || !closeParenthesis(cursor, suffix)) return;
    result.setInteger(values::checkString(in, flags, text, editorCheckStringHost));
  } catch (const std::exception &caught) {
    rethrowWrapped(document_ids::wrapCheckString, caught);
  }
}

// checkArray(flags, number, value [, text ...]); texts only for check 14.
void checkArrayBody(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for checkArray()";
  result.setInteger(0);
  try {
    int64_t flags = 0, number = 0;
    if (!readCheckHead(in, cursor, suffix, flags, number)) return;
    VarStore value;
    in.evaluate(value, cursor, InterpreterW::valueUsed);
    if (in.errorInfo.hasError()) return;
    std::unique_ptr<StringArrayStore> texts; // the free list of check 14
    if (number == list_checks::freeListCheck) {
      texts = std::make_unique<StringArrayStore>();
      if (!readTrailingTexts(in, cursor, *texts)) return;
    }
    closeParenthesis(cursor, suffix); // a missing ')' is recorded and the check runs all the same
    result.setInteger(checkArrayRP(in, flags, number, value, texts.get()));
  } catch (const std::exception &caught) {
    rethrowWrapped(checks_ids::wrapCheckArray, caught);
  }
}

// checkArrayKeys(flags, type, [message number,] [attribute index,] value, component ...).
void checkArrayKeysBody(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  constexpr const char16_t *suffix = u" for checkArrayKeys()";
  constexpr int64_t withMessageNumber = 0x2, withAttributeIndex = 0x4; // read, without effect in the editor
  result.setInteger(0);
  try {
    int64_t flags = 0, type = 0;
    if (!readCheckHead(in, cursor, suffix, flags, type)) return;
    for (int64_t bit : {withMessageNumber, withAttributeIndex}) {
      if (type != 1 || !(flags & bit)) continue;
      in.evaluateInt(cursor);
      if (in.errorInfo.hasError() || !comma(cursor, suffix)) return;
    }
    VarStore value;
    in.evaluate(value, cursor, InterpreterW::valueUsed);
    if (in.errorInfo.hasError()) return;
    StringArrayStore allowed;
    if (type == 1 && !readTrailingTexts(in, cursor, allowed)) return;
    closeParenthesis(cursor, suffix);
    result.setInteger(checkArrayKeysRP(type, value, allowed));
  } catch (const std::exception &caught) {
    rethrowWrapped(checks_ids::wrapCheckArrayKeys, caught);
  }
}

} // namespace

bool isKeptStringCheck(int32_t number) {
  return std::find(std::begin(keptStringChecks), std::end(keptStringChecks), number) != std::end(keptStringChecks);
}

int64_t checkStringExRP(InterpreterW &in, int32_t flags, int32_t number, const StrStore *text,
                        const StringArrayStore *auxList) {
  if (!text && !auxList) {
    in.errorInfo.setError(checks_ids::errNoCheckInput, u"checkStringExRP(): string and auxptr are both nullptr");
    return 1;
  }
  if (std::find(std::begin(passingStringChecks), std::end(passingStringChecks), number) !=
      std::end(passingStringChecks))
    return 1;
  if (!isKeptStringCheck(number)) return 0;
  // 44 without the engine's server-side escape: a failing value always fails.
  if (number == 44) return static_cast<int64_t>(text_checks::checkRefreshContent(in, flags, text, nullptr));
  if (const text_checks::StringCheck check = sharedStringCheck(number))
    return static_cast<int64_t>(check(in, flags, text, auxList));
  refuseUnbuiltCheck(in, u"checkStringEx()", number);
  return 0;
}

int64_t checkArrayRP(InterpreterW &in, int64_t flags, int64_t number, const VarStore &array,
                     const StringArrayStore *extraList) {
  if (!array.isArray()) {
    in.errorInfo.setError(checks_ids::errNoCheckInput, u"checkArrayRP(): variable is not an array");
    return 0;
  }
  switch (number) {
  case list_checks::repeatedValuesCheck: return list_checks::checkRepeatedValues(in, array, (flags & 1) != 0);
  case list_checks::reversedAndCountCheck: return list_checks::checkReversedCount(array);
  case list_checks::numberListCheck: return list_checks::checkNumberList(array, flags);
  case list_checks::freeListCheck: return list_checks::collectValuesNotInList(in, array, extraList);
  case values::emailAddressesCheck: return values::checkEmailAddressArray(in, array);
  // Without a document there is no control to hold the field name against.
  case autofill_tokens::autofillTokensCheck: return autofill_tokens::checkAutofillTokens(in, array, nullptr);
  default: return 0;
  }
}

uint32_t checkArrayKeysRP(int64_t type, const VarStore &array, const StringArrayStore &allowed) {
  if (type != 1 || !array.isArray()) return 0;
  StrStore text;
  for (int64_t i = 0; i < array.arraySize(); ++i) {
    const VarStore *element = array.arrayElement(i);
    text.clear();
    if (element) appendVarStore(text, *element);
    if (allowed.find(text, 0) == 0) return 0;
  }
  return 1;
}

void registerScriptChecks() {
  registerUpperBuiltin(kw_checkString, &checkStringBody);
  registerUpperBuiltin(kw_checkStringEx, &checkStringExBody);
  registerUpperBuiltin(kw_checkArray, &checkArrayBody);
  registerUpperBuiltin(kw_checkArrayKeys, &checkArrayKeysBody);
}

} // namespace editorscript
