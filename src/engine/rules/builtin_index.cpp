// The index of the generic keywords 53 to 164: for each keyword, how the value of a call is formed from its body's
// outcome, the family of builtins it belongs to, and the adapter that calls the body. The evaluator hands every
// keyword of the range to InterpreterW::callGenericBuiltin, which looks the keyword up here.
//
// A builtin whose body is not part of this build has no adapter (null): a call of it ends the program with the
// unavailable-function error. When a body is written, its row gets the adapter of its way, for example
// int64Body<&InterpreterW::process_addValue> for addValue.
#include <array>
#include <cstdint>

#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"

namespace {

// How the value of a call is formed.
enum class Way : uint8_t {
  int64,     // an integer with the body's 64-bit result
  int32,     // an integer with the body's signed 32-bit result
  uint32,    // an integer with the body's unsigned 32-bit result
  truth,     // the integer 0 or 1
  floating,  // a float with the body's result
  text,      // the result made a string; the body writes its text into it
  value,     // the body sets the result
  none,      // the result keeps its value
  elsewhere, // not evaluated here: return, else, elseif and the calls on a value only
};

// Where a keyword is specified and implemented.
enum class Family : uint8_t {
  stringTests,      // string tests and matching (interpreter_builtins_match.cpp)
  stringTransforms, // string transformations (interpreter_builtins_text.cpp)
  values,           // variables, arrays and JSON (interpreter_builtins_values.cpp)
  conversions,      // conversions, checks and engine values (interpreter_builtins_convert.cpp)
  system,           // files, processes and system (interpreter_builtins_system.cpp)
  statements,       // statements and function values (interpreter_statements.cpp)
  inlineAnswer,     // answered here
  evaluator,        // the evaluator itself (return)
  methods,          // calls on a value only (interpreter_variables.cpp)
  documentBuiltin,  // the current-tag accessor getAttIndex (interpreter_tag_access.cpp)
};

using Call = void (*)(InterpreterW &self, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

struct Row {
  int32_t token;
  Way way;
  Family family;
  Call call; // null: the body is not part of this build (or the keyword is evaluated elsewhere)
};

// --- adapters by way -------------------------------------------------------------------------------------------------

template <int64_t (InterpreterW::*Body)(KZProgramStore &)>
[[maybe_unused]] void int64Body(InterpreterW &self, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger((self.*Body)(cursor));
}
template <int64_t (InterpreterW::*Body)(KZProgramStore &, int), int Mode>
[[maybe_unused]] void int64ModeBody(InterpreterW &self, VarStore &result, KZProgramStore &cursor,
                                    const ProgramToken &) {
  result.setInteger((self.*Body)(cursor, Mode));
}
template <int64_t (InterpreterW::*Body)(KZProgramStore &, const ProgramToken &)>
[[maybe_unused]] void int64TokenBody(InterpreterW &self, VarStore &result, KZProgramStore &cursor,
                                     const ProgramToken &keyword) {
  result.setInteger((self.*Body)(cursor, keyword));
}
template <int32_t (InterpreterW::*Body)(KZProgramStore &)>
[[maybe_unused]] void int32Body(InterpreterW &self, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger((self.*Body)(cursor));
}
template <int32_t (InterpreterW::*Body)(KZProgramStore &, const ProgramToken &)>
[[maybe_unused]] void int32TokenBody(InterpreterW &self, VarStore &result, KZProgramStore &cursor,
                                     const ProgramToken &keyword) {
  result.setInteger((self.*Body)(cursor, keyword));
}
template <uint32_t (InterpreterW::*Body)(KZProgramStore &)>
[[maybe_unused]] void uint32Body(InterpreterW &self, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger((self.*Body)(cursor));
}
template <bool (InterpreterW::*Body)(KZProgramStore &)>
[[maybe_unused]] void truthBody(InterpreterW &self, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger((self.*Body)(cursor) ? 1 : 0);
}
// hasNoValue (mode 0) gives the body's answer, hasValue (mode 1) its negation.
template <int Mode>
[[maybe_unused]] void hasNoValueBody(InterpreterW &self, VarStore &result, KZProgramStore &cursor,
                                     const ProgramToken &keyword) {
  const bool answer = self.process_hasNoValue(cursor, keyword, Mode);
  result.setInteger((Mode == 0 ? answer : !answer) ? 1 : 0);
}
template <double (InterpreterW::*Body)(KZProgramStore &)>
[[maybe_unused]] void floatBody(InterpreterW &self, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setFloat((self.*Body)(cursor));
}
template <void (InterpreterW::*Body)(StrStore &, KZProgramStore &)>
[[maybe_unused]] void textBody(InterpreterW &self, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  (self.*Body)(InterpreterW::textResult(result), cursor);
}
template <void (InterpreterW::*Body)(StrStore &, KZProgramStore &, int), int Mode>
[[maybe_unused]] void textModeBody(InterpreterW &self, VarStore &result, KZProgramStore &cursor,
                                   const ProgramToken &) {
  (self.*Body)(InterpreterW::textResult(result), cursor, Mode);
}
template <void (InterpreterW::*Body)(StrStore &, KZProgramStore &, const ProgramToken &)>
[[maybe_unused]] void textTokenBody(InterpreterW &self, VarStore &result, KZProgramStore &cursor,
                                    const ProgramToken &keyword) {
  (self.*Body)(InterpreterW::textResult(result), cursor, keyword);
}
template <void (InterpreterW::*Body)(VarStore &, KZProgramStore &)>
[[maybe_unused]] void valueBody(InterpreterW &self, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  (self.*Body)(result, cursor);
}
template <void (InterpreterW::*Body)(KZProgramStore &)>
[[maybe_unused]] void noneBody(InterpreterW &self, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  (self.*Body)(cursor);
}

// --- the statements and the keywords answered here ------------------------------------------------------------------

void doStatement(InterpreterW &self, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  self.runDoWhile(cursor); // the last condition value is not the statement's value
}

void isWindowsValue(InterpreterW &, VarStore &result, KZProgramStore &, const ProgramToken &) { result.setInteger(1); }

// Custom elements: configuration flag 1021, mask 0x40000, of the interpreter's settings handle; 0 without one.
void isCustomElementsEnabledValue(InterpreterW &self, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const bool set = self.settingsHandle >= 0 && interpreterEngine().getFlag(self.settingsHandle, 1021, 0x40000) > 0;
  result.setInteger(set ? 1 : 0);
}

void isDestructiveFunctionsEnabledValue(InterpreterW &self, VarStore &result, KZProgramStore &, const ProgramToken &) {
  result.setInteger(self.destructiveFunctionsEnabled & 1);
}

// PHP found in the document: run flag 0x400 of the engine; 0 without an engine.
void hasPHPScriptValue(InterpreterW &self, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const bool set = self.engine && (interpreterEngine().runFlags(self.engine) & 0x400) != 0;
  result.setInteger(set ? 1 : 0);
}

// --- the index ----------------------------------------------------------------------------------------------------

constexpr int32_t firstGeneric = 53;
constexpr int32_t lastGeneric = 164;

constexpr std::array<Row, lastGeneric - firstGeneric + 1> rows{{
    {kw_ShellExecute, Way::int32, Family::system, nullptr},
    {kw_addValue, Way::int64, Family::values, nullptr},
    {kw_array, Way::value, Family::values, nullptr},
    {kw_array_search, Way::value, Family::values, nullptr},
    {kw_arrayLength, Way::elsewhere, Family::methods, nullptr},
    {kw_beginsWithCase, Way::int64, Family::stringTests, nullptr},   // process_beginsWith, mode 0
    {kw_beginsWithNoCase, Way::int64, Family::stringTests, nullptr}, // process_beginsWith, mode 1
    {kw_checkArray, Way::int32, Family::conversions, nullptr},
    {kw_checkArrayKeys, Way::uint32, Family::conversions, nullptr},
    {kw_checkString, Way::int64, Family::conversions, nullptr},
    {kw_checkStringEx, Way::int64, Family::conversions, nullptr},
    {kw_checkVersion, Way::truth, Family::conversions, nullptr},
    {kw_clearCookies, Way::none, Family::system, nullptr},
    {kw_collapseSpaces, Way::elsewhere, Family::methods, nullptr},
    {kw_convertString, Way::text, Family::stringTransforms, nullptr},
    {kw_convertStringEx, Way::text, Family::stringTransforms, nullptr},
    {kw_countStringsNoCase, Way::elsewhere, Family::methods, nullptr},
    {kw_date, Way::value, Family::system, nullptr},
    {kw_decodeUrl, Way::text, Family::stringTransforms, nullptr},
    {kw_deleteFile, Way::value, Family::system, nullptr},
    {kw_dissect, Way::value, Family::values, nullptr},
    {kw_do, Way::none, Family::statements, &doStatement},
    {kw_else, Way::elsewhere, Family::statements, nullptr},
    {kw_elseif, Way::elsewhere, Family::statements, nullptr},
    {kw_encodeUrl, Way::text, Family::stringTransforms, nullptr},
    {kw_endsWithCase, Way::int64, Family::stringTests, nullptr},   // process_endsWith, mode 0
    {kw_endsWithNoCase, Way::int64, Family::stringTests, nullptr}, // process_endsWith, mode 1
    {kw_eval, Way::value, Family::conversions, nullptr},
    {kw_existsFile, Way::value, Family::system, nullptr},
    {kw_existsFolder, Way::value, Family::system, nullptr},
    {kw_for, Way::none, Family::statements, &noneBody<&InterpreterW::runFor>},
    {kw_function, Way::value, Family::statements, &valueBody<&InterpreterW::makeFunctionValue>},
    {kw_getAttIndex, Way::int64, Family::documentBuiltin, nullptr}, // process_getAttIndex with the keyword
    {kw_getFileInfo, Way::value, Family::system, nullptr},
    {kw_getHashString, Way::text, Family::stringTransforms, nullptr},
    {kw_getMidString, Way::text, Family::stringTransforms, nullptr},
    {kw_getSourceLine, Way::value, Family::system, nullptr},
    {kw_getStringBetween, Way::text, Family::stringTransforms, nullptr},
    {kw_getValueFloat, Way::floating, Family::conversions, nullptr},
    {kw_getValueInt, Way::int64, Family::conversions, nullptr},    // with the keyword
    {kw_getValueString, Way::text, Family::conversions, nullptr},  // with the keyword
    {kw_hasNoValue, Way::truth, Family::values, nullptr},          // hasNoValueBody<0>
    {kw_hasPHPScript, Way::truth, Family::inlineAnswer, &hasPHPScriptValue},
    {kw_hasValue, Way::truth, Family::values, nullptr},            // hasNoValueBody<1>
    {kw_hasValueNoCase, Way::elsewhere, Family::methods, nullptr},
    {kw_htmlspecialchars, Way::text, Family::stringTransforms, nullptr},
    {kw_if, Way::none, Family::statements, &noneBody<&InterpreterW::runIf>},
    {kw_insert, Way::elsewhere, Family::methods, nullptr},
    {kw_isArray, Way::elsewhere, Family::methods, nullptr},
    {kw_isCustomElementsEnabled, Way::truth, Family::inlineAnswer, &isCustomElementsEnabledValue},
    {kw_isDefined, Way::truth, Family::values, nullptr},
    {kw_isDestructiveFunctionsEnabled, Way::truth, Family::inlineAnswer, &isDestructiveFunctionsEnabledValue},
    {kw_isEmpty, Way::elsewhere, Family::methods, nullptr},
    {kw_isEmpty2, Way::elsewhere, Family::methods, nullptr},
    {kw_isInt, Way::elsewhere, Family::methods, nullptr},
    {kw_isNotEmpty, Way::elsewhere, Family::methods, nullptr},
    {kw_isNotSet, Way::elsewhere, Family::methods, nullptr},
    {kw_isSet, Way::truth, Family::values, nullptr},
    {kw_isSetAny, Way::truth, Family::values, nullptr},
    {kw_isString, Way::elsewhere, Family::methods, nullptr},
    {kw_isValueInArray, Way::int64, Family::values, nullptr},
    {kw_isWindows, Way::int64, Family::inlineAnswer, &isWindowsValue},
    {kw_isZero, Way::elsewhere, Family::methods, nullptr},
    {kw_json_decode, Way::value, Family::values, nullptr},
    {kw_json_encode, Way::value, Family::values, nullptr},
    {kw_lastIndex, Way::elsewhere, Family::methods, nullptr},
    {kw_ltrim, Way::value, Family::stringTransforms, nullptr},
    {kw_matchCase, Way::int32, Family::stringTests, nullptr},
    {kw_matchNoCase, Way::int32, Family::stringTests, nullptr},
    {kw_matchNumber, Way::int32, Family::stringTests, nullptr},
    {kw_matchRegEx, Way::int64, Family::stringTests, nullptr},
    {kw_playSound, Way::int64, Family::system, nullptr},
    {kw_pluralize, Way::text, Family::stringTransforms, nullptr},
    {kw_random, Way::int64, Family::system, nullptr},              // with the keyword
    {kw_readFile, Way::value, Family::system, nullptr},
    {kw_replaceRegEx, Way::value, Family::stringTransforms, nullptr},
    {kw_replaceStringCase, Way::text, Family::stringTransforms, nullptr},   // process_replaceString, mode 1
    {kw_replaceStringNoCase, Way::text, Family::stringTransforms, nullptr}, // process_replaceString, mode 0
    {kw_reset, Way::elsewhere, Family::methods, nullptr},
    {kw_resetArray, Way::elsewhere, Family::methods, nullptr},
    {kw_resetInt, Way::elsewhere, Family::methods, nullptr},
    {kw_resetLinkCache, Way::truth, Family::system, nullptr},
    {kw_resetStringSetCase, Way::elsewhere, Family::methods, nullptr},
    {kw_resetStringSetNoCase, Way::elsewhere, Family::methods, nullptr},
    {kw_resetString, Way::elsewhere, Family::methods, nullptr},
    {kw_return, Way::elsewhere, Family::evaluator, nullptr},
    {kw_rtrim, Way::value, Family::stringTransforms, nullptr},
    {kw_setFlag, Way::int32, Family::conversions, nullptr},        // with the keyword
    {kw_setInt, Way::int64, Family::values, nullptr},
    {kw_setPriority, Way::none, Family::system, nullptr},
    {kw_setToVar, Way::elsewhere, Family::methods, nullptr},
    {kw_sleep, Way::none, Family::system, nullptr},
    {kw_strcmp, Way::int64, Family::stringTests, nullptr},   // process_strcmp, mode 0
    {kw_stricmp, Way::int64, Family::stringTests, nullptr},  // process_strcmp, mode 1
    {kw_stringLength, Way::elsewhere, Family::methods, nullptr},
    {kw_stripos, Way::int64, Family::stringTests, nullptr},  // also getStringStartIndex
    {kw_strlen, Way::int64, Family::stringTests, nullptr},
    {kw_strncmp, Way::int64, Family::stringTests, nullptr},  // process_strcmp, mode 2
    {kw_strnicmp, Way::int64, Family::stringTests, nullptr}, // process_strcmp, mode 3
    {kw_strpos, Way::int64, Family::stringTests, nullptr},
    {kw_time, Way::value, Family::system, nullptr},
    {kw_toFloat, Way::value, Family::conversions, nullptr},
    {kw_toInt, Way::value, Family::conversions, nullptr},
    {kw_toLower, Way::value, Family::stringTransforms, nullptr},
    {kw_toString, Way::value, Family::conversions, nullptr},
    {kw_toStringF, Way::value, Family::conversions, nullptr},
    {kw_toUpper, Way::value, Family::stringTransforms, nullptr},
    {kw_trim, Way::value, Family::stringTransforms, nullptr},
    {kw_unDefine, Way::none, Family::values, nullptr},
    {kw_unset, Way::none, Family::values, nullptr},
    {kw_while, Way::none, Family::statements, &noneBody<&InterpreterW::runWhile>},
    {kw_writeFile, Way::int32, Family::system, nullptr},
}};

// Every row sits at its token number's place.
constexpr bool rowsInPlace() {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].token != firstGeneric + static_cast<int32_t>(i)) return false;
  }
  return true;
}
static_assert(rowsInPlace(), "the rows of the generic keywords must follow their token numbers");

// The value of a call whose body is missing, as a failing body would leave it.
void setDefaultResult(VarStore &result, Way way) {
  switch (way) {
  case Way::int64:
  case Way::int32:
  case Way::uint32:
  case Way::truth:
    result.setInteger(0);
    break;
  case Way::floating:
    result.setFloat(0);
    break;
  case Way::text:
    InterpreterW::textResult(result);
    break;
  case Way::value:
    result.setUndefined();
    break;
  case Way::none:
  case Way::elsewhere:
    break;
  }
}

} // namespace

StrStore &InterpreterW::textResult(VarStore &result) {
  if (result.isString() && result.text) return *result.text;
  return result.resetString();
}

bool InterpreterW::callGenericBuiltin(VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  if (keyword.type < firstGeneric || keyword.type > lastGeneric) return false;
  const Row &row = rows[static_cast<size_t>(keyword.type - firstGeneric)];
  if (row.way == Way::elsewhere) return false;
  if (row.call) {
    row.call(*this, result, cursor, keyword);
    return true;
  }
  setDefaultResult(result, row.way);
  if (!errorInfo.hasError()) {
    StrStore text(u"unavailable function '");
    text.appendStore(keyword.text).appendText(u"()'");
    cursor.setErrorAtToken(&errorInfo, errUnavailableBuiltin, text.c_str());
  }
  return true;
}
