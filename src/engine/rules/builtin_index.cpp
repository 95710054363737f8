// The index of the generic keywords 53 to 164: for each keyword, how the value of a call is formed from its body's
// outcome, the family of builtins it belongs to, and the adapter that calls the body. The evaluator hands every
// keyword of the range to InterpreterW::callGenericBuiltin, which looks the keyword up here.
//
// Every body is a free function of its family's file (builtins.h), named in its row. A builtin whose body is not part
// of this build has no function (null): an area above the interpreter may have registered one (document_keywords.h);
// otherwise a call of it ends the program with the unavailable-function error.
#include <array>
#include <cstdint>

#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/builtins.h"
#include "engine/rules/document_keywords.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/string_conversions.h"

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

// The family a builtin belongs to: the file of its body (builtins.h declares them).
enum class Family : uint8_t {
  stringTests,      // string tests and matching (builtins_string_tests.cpp)
  stringTransforms, // string transformations (builtins_string_transforms.cpp)
  values,           // variables, arrays and JSON (builtins_values.cpp)
  conversions,      // conversions, checks and engine values (builtins_conversions.cpp)
  system,           // files, processes and system (builtins_system.cpp)
  statements,       // statements and function values (builtins_statements.cpp)
  flags,            // the platform and the engine's flags (builtins_flags.cpp)
  evaluator,        // the evaluator itself (return)
  methods,          // calls on a value only: the table of value methods (builtins_methods.cpp)
  documentBuiltin,  // the current-tag accessor getAttIndex (builtins_tag_access.cpp)
};

struct Row {
  int32_t token;
  Way way;
  Family family;
  BuiltinCall call; // the body; null when it is not part of this build (or the keyword is evaluated elsewhere)
};

// --- adapters by way: a body that answers with a number or a text, made a builtin -----------------------------------
// A family's file may write a body in the form that says what it answers; its row then names the adapter of its way,
// for example int64Body<&builtins::addValue> for a body int64_t addValue(InterpreterW &, KZProgramStore &).

template <int64_t (*Body)(InterpreterW &, KZProgramStore &)>
[[maybe_unused]] void int64Body(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger(Body(in, cursor));
}
template <int64_t (*Body)(InterpreterW &, KZProgramStore &, const ProgramToken &)>
[[maybe_unused]] void int64TokenBody(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                                     const ProgramToken &keyword) {
  result.setInteger(Body(in, cursor, keyword));
}
template <bool (*Body)(InterpreterW &, KZProgramStore &)>
[[maybe_unused]] void truthBody(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger(Body(in, cursor) ? 1 : 0);
}
template <double (*Body)(InterpreterW &, KZProgramStore &)>
[[maybe_unused]] void floatBody(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setFloat(Body(in, cursor));
}
template <void (*Body)(InterpreterW &, StrStore &, KZProgramStore &)>
[[maybe_unused]] void textBody(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  Body(in, InterpreterW::textResult(result), cursor);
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
    {kw_beginsWithCase, Way::int64, Family::stringTests, int64Body<&builtins::beginsWithCase>},
    {kw_beginsWithNoCase, Way::int64, Family::stringTests, int64Body<&builtins::beginsWithNoCase>},
    {kw_checkArray, Way::int32, Family::conversions, nullptr},
    {kw_checkArrayKeys, Way::uint32, Family::conversions, nullptr},
    {kw_checkString, Way::int64, Family::conversions, nullptr},
    {kw_checkStringEx, Way::int64, Family::conversions, nullptr},
    {kw_checkVersion, Way::truth, Family::conversions, truthBody<&builtins::checkVersion>},
    {kw_clearCookies, Way::none, Family::system, nullptr},
    {kw_collapseSpaces, Way::elsewhere, Family::methods, nullptr},
    {kw_convertString, Way::text, Family::stringTransforms, textBody<&builtins::convertString>},
    {kw_convertStringEx, Way::text, Family::stringTransforms, textBody<&text_conversions::convertStringEx>},
    {kw_countStringsNoCase, Way::elsewhere, Family::methods, nullptr},
    {kw_date, Way::value, Family::system, nullptr},
    {kw_decodeUrl, Way::text, Family::stringTransforms, textBody<&builtins::decodeUrl>},
    {kw_deleteFile, Way::value, Family::system, nullptr},
    {kw_dissect, Way::value, Family::values, nullptr},
    {kw_do, Way::none, Family::statements, &builtins::doStatement},
    {kw_else, Way::elsewhere, Family::statements, nullptr},
    {kw_elseif, Way::elsewhere, Family::statements, nullptr},
    {kw_encodeUrl, Way::text, Family::stringTransforms, textBody<&builtins::encodeUrl>},
    {kw_endsWithCase, Way::int64, Family::stringTests, int64Body<&builtins::endsWithCase>},
    {kw_endsWithNoCase, Way::int64, Family::stringTests, int64Body<&builtins::endsWithNoCase>},
    {kw_eval, Way::value, Family::conversions, &builtins::eval},
    {kw_existsFile, Way::value, Family::system, nullptr},
    {kw_existsFolder, Way::value, Family::system, nullptr},
    {kw_for, Way::none, Family::statements, &builtins::forStatement},
    {kw_function, Way::value, Family::statements, &builtins::functionValue},
    {kw_getAttIndex, Way::int64, Family::documentBuiltin, nullptr}, // builtins::getAttIndex, with the keyword
    {kw_getFileInfo, Way::value, Family::system, nullptr},
    {kw_getHashString, Way::text, Family::stringTransforms, textBody<&builtins::getHashString>},
    {kw_getMidString, Way::text, Family::stringTransforms, textBody<&builtins::getMidString>},
    {kw_getSourceLine, Way::value, Family::system, nullptr},
    {kw_getStringBetween, Way::text, Family::stringTransforms, textBody<&builtins::getStringBetween>},
    {kw_getValueFloat, Way::floating, Family::conversions, floatBody<&builtins::getValueFloat>},
    {kw_getValueInt, Way::int64, Family::conversions, nullptr},    // with the keyword
    {kw_getValueString, Way::text, Family::conversions, nullptr},  // with the keyword
    {kw_hasNoValue, Way::truth, Family::values, nullptr},          // builtins::hasNoValue
    {kw_hasPHPScript, Way::truth, Family::flags, &builtins::hasPHPScript},
    {kw_hasValue, Way::truth, Family::values, nullptr},            // the negation of builtins::hasNoValue
    {kw_hasValueNoCase, Way::elsewhere, Family::methods, nullptr},
    {kw_htmlspecialchars, Way::text, Family::stringTransforms, textBody<&builtins::htmlspecialchars>},
    {kw_if, Way::none, Family::statements, &builtins::ifStatement},
    {kw_insert, Way::elsewhere, Family::methods, nullptr},
    {kw_isArray, Way::elsewhere, Family::methods, nullptr},
    {kw_isCustomElementsEnabled, Way::truth, Family::flags, &builtins::isCustomElementsEnabled},
    {kw_isDefined, Way::truth, Family::values, nullptr},
    {kw_isDestructiveFunctionsEnabled, Way::truth, Family::flags, &builtins::isDestructiveFunctionsEnabled},
    {kw_isEmpty, Way::elsewhere, Family::methods, nullptr},
    {kw_isEmpty2, Way::elsewhere, Family::methods, nullptr},
    {kw_isInt, Way::elsewhere, Family::methods, nullptr},
    {kw_isNotEmpty, Way::elsewhere, Family::methods, nullptr},
    {kw_isNotSet, Way::elsewhere, Family::methods, nullptr},
    {kw_isSet, Way::truth, Family::values, nullptr},
    {kw_isSetAny, Way::truth, Family::values, nullptr},
    {kw_isString, Way::elsewhere, Family::methods, nullptr},
    {kw_isValueInArray, Way::int64, Family::values, nullptr},
    {kw_isWindows, Way::int64, Family::flags, &builtins::isWindows},
    {kw_isZero, Way::elsewhere, Family::methods, nullptr},
    {kw_json_decode, Way::value, Family::values, nullptr},
    {kw_json_encode, Way::value, Family::values, nullptr},
    {kw_lastIndex, Way::elsewhere, Family::methods, nullptr},
    {kw_ltrim, Way::value, Family::stringTransforms, &builtins::ltrim},
    {kw_matchCase, Way::int32, Family::stringTests, int64Body<&builtins::matchCase>},
    {kw_matchNoCase, Way::int32, Family::stringTests, int64Body<&builtins::matchNoCase>},
    {kw_matchNumber, Way::int32, Family::stringTests, int64Body<&builtins::matchNumber>},
    {kw_matchRegEx, Way::int64, Family::stringTests, int64Body<&builtins::matchRegEx>},
    {kw_playSound, Way::int64, Family::system, nullptr},
    {kw_pluralize, Way::text, Family::stringTransforms, textBody<&builtins::pluralize>},
    {kw_random, Way::int64, Family::system, nullptr},              // with the keyword
    {kw_readFile, Way::value, Family::system, nullptr},
    {kw_replaceRegEx, Way::value, Family::stringTransforms, &builtins::replaceRegEx},
    {kw_replaceStringCase, Way::text, Family::stringTransforms, textBody<&builtins::replaceStringCase>},
    {kw_replaceStringNoCase, Way::text, Family::stringTransforms, textBody<&builtins::replaceStringNoCase>},
    {kw_reset, Way::elsewhere, Family::methods, nullptr},
    {kw_resetArray, Way::elsewhere, Family::methods, nullptr},
    {kw_resetInt, Way::elsewhere, Family::methods, nullptr},
    {kw_resetLinkCache, Way::truth, Family::system, nullptr},
    {kw_resetStringSetCase, Way::elsewhere, Family::methods, nullptr},
    {kw_resetStringSetNoCase, Way::elsewhere, Family::methods, nullptr},
    {kw_resetString, Way::elsewhere, Family::methods, nullptr},
    {kw_return, Way::elsewhere, Family::evaluator, nullptr},
    {kw_rtrim, Way::value, Family::stringTransforms, &builtins::rtrim},
    {kw_setFlag, Way::int32, Family::conversions, nullptr},        // with the keyword
    {kw_setInt, Way::int64, Family::values, nullptr},
    {kw_setPriority, Way::none, Family::system, nullptr},
    {kw_setToVar, Way::elsewhere, Family::methods, nullptr},
    {kw_sleep, Way::none, Family::system, nullptr},
    {kw_strcmp, Way::int64, Family::stringTests, int64Body<&builtins::strcmp>},
    {kw_stricmp, Way::int64, Family::stringTests, int64Body<&builtins::stricmp>},
    {kw_stringLength, Way::elsewhere, Family::methods, nullptr},
    {kw_stripos, Way::int64, Family::stringTests, int64Body<&builtins::stripos>}, // also getStringStartIndex
    {kw_strlen, Way::int64, Family::stringTests, int64Body<&builtins::strlen>},
    {kw_strncmp, Way::int64, Family::stringTests, int64Body<&builtins::strncmp>},
    {kw_strnicmp, Way::int64, Family::stringTests, int64Body<&builtins::strnicmp>},
    {kw_strpos, Way::int64, Family::stringTests, int64Body<&builtins::strpos>},
    {kw_time, Way::value, Family::system, nullptr},
    {kw_toFloat, Way::value, Family::conversions, &builtins::toFloat},
    {kw_toInt, Way::value, Family::conversions, &builtins::toInt},
    {kw_toLower, Way::value, Family::stringTransforms, &builtins::toLower},
    {kw_toString, Way::value, Family::conversions, &builtins::toString},
    {kw_toStringF, Way::value, Family::conversions, &builtins::toStringF},
    {kw_toUpper, Way::value, Family::stringTransforms, &builtins::toUpper},
    {kw_trim, Way::value, Family::stringTransforms, &builtins::trim},
    {kw_unDefine, Way::none, Family::values, nullptr},
    {kw_unset, Way::none, Family::values, nullptr},
    {kw_while, Way::none, Family::statements, &builtins::whileStatement},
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

// --- the bodies of the variables and system families ---------------------------------------------------------------
// Kept in a block of their own and merged into the index at compile time: their rows above name no function.

template <bool (*Body)(InterpreterW &, KZProgramStore &, const ProgramToken &)>
void truthTokenBody(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  result.setInteger(Body(in, cursor, keyword) ? 1 : 0);
}
template <bool (*Body)(InterpreterW &, KZProgramStore &, const ProgramToken &)>
void negatedTruthTokenBody(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  result.setInteger(Body(in, cursor, keyword) ? 0 : 1);
}

struct BodyRow {
  int32_t token;
  BuiltinCall call;
};

constexpr BodyRow familyBodies[] = {
    {kw_ShellExecute, int64Body<&builtins::ShellExecute>},
    {kw_addValue, int64Body<&builtins::addValue>},
    {kw_array, &builtins::array},
    {kw_array_search, &builtins::array_search},
    {kw_clearCookies, &builtins::clearCookies},
    {kw_date, &builtins::date},
    {kw_deleteFile, &builtins::deleteFile},
    {kw_dissect, &builtins::dissect},
    {kw_existsFile, &builtins::existsFile},
    {kw_existsFolder, &builtins::existsFolder},
    {kw_getFileInfo, &builtins::getFileInfo},
    {kw_getSourceLine, &builtins::getSourceLine},
    {kw_hasNoValue, truthTokenBody<&builtins::hasNoValue>},
    {kw_hasValue, negatedTruthTokenBody<&builtins::hasNoValue>},
    {kw_isDefined, truthBody<&builtins::isDefined>},
    {kw_isSet, truthBody<&builtins::isSet>},
    {kw_isSetAny, truthBody<&builtins::isSetAny>},
    {kw_isValueInArray, int64Body<&builtins::isValueInArray>},
    {kw_json_decode, &builtins::json_decode},
    {kw_json_encode, &builtins::json_encode},
    {kw_random, int64TokenBody<&builtins::random>},
    {kw_playSound, int64Body<&builtins::playSound>},
    {kw_readFile, &builtins::readFile},
    {kw_resetLinkCache, truthBody<&builtins::resetLinkCache>},
    {kw_setInt, int64Body<&builtins::setInt>},
    {kw_setPriority, &builtins::setPriority},
    {kw_sleep, &builtins::sleep},
    {kw_time, &builtins::time},
    {kw_unDefine, &builtins::unDefine},
    {kw_unset, &builtins::unset},
    {kw_writeFile, int64Body<&builtins::writeFile>},
};

// The rows with the family bodies filled in; a body for a row that names a function already stops the build.
constexpr std::array<Row, rows.size()> withFamilyBodies() {
  std::array<Row, rows.size()> table = rows;
  for (const BodyRow &body : familyBodies) {
    Row &row = table[static_cast<size_t>(body.token - firstGeneric)];
    if (row.call != nullptr || row.way == Way::elsewhere) throw "a family body for a row that has one";
    row.call = body.call;
  }
  return table;
}
constexpr std::array<Row, rows.size()> builtinIndex = withFamilyBodies();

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

// A call of a builtin whose body this build lacks: the value a failing body would leave, and the
// unavailable-function error unless an error is held.
[[gnu::cold]] [[gnu::noinline]] void reportUnavailable(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                                                       const ProgramToken &keyword, Way way) {
  setDefaultResult(result, way);
  if (in.errorInfo.hasError()) return;
  StrStore text(u"unavailable function '");
  text.appendStore(keyword.text).appendText(u"()'");
  cursor.setErrorAtToken(&in.errorInfo, InterpreterW::errUnavailableBuiltin, text.c_str());
}

} // namespace

StrStore &InterpreterW::textResult(VarStore &result) {
  if (result.isString() && result.text) return *result.text;
  return result.resetString();
}

bool InterpreterW::callGenericBuiltin(VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  if (keyword.type < firstGeneric || keyword.type > lastGeneric) return false;
  const Row &row = builtinIndex[static_cast<size_t>(keyword.type - firstGeneric)];
  if (row.way == Way::elsewhere) return false;
  if (row.call) {
    row.call(*this, result, cursor, keyword);
    return true;
  }
  if (const UpperBuiltinCall call = upperBuiltin(keyword.type)) {
    call(*this, result, cursor, keyword);
    return true;
  }
  reportUnavailable(*this, result, cursor, keyword, row.way);
  return true;
}
