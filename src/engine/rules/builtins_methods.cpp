// The methods on values: the names written after a value ($x.trim(), $x.isEmpty(), $list.hasValue("a", "b")). Each
// is a free function in the table below, by its keyword's token number; References::applyMethods runs the chain of
// methods of a value through it. A method that changes the value in place lets another method follow; one that
// answers ends the chain with its answer.
#include <array>
#include <cstdint>
#include <exception>
#include <string_view>

#include "base/exception.h"
#include "engine/program/program_ids.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/rules/builtins_arguments.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_references.h"
#include "engine/rules/interpreter_tokens.h"
#include "engine/rules/rules_ids.h"

using namespace interpreter_references;

namespace {

using interpreter_tokens::expectToken;
using interpreter_tokens::linkAfter;
using interpreter_tokens::peek;

// "group skipped": a following '(' is passed over with everything up to its matching ')'.
void skipArgumentGroup(KZProgramStore &cursor) {
  const ProgramToken *next = peek(cursor);
  if (!next || next->type != tokOpenParen) return;
  const uint64_t openIndex = cursor.cursor++;
  const int64_t close = linkAfter(*next, openIndex, cursor.count);
  if (close >= 0) {
    cursor.cursor = static_cast<uint64_t>(close) + 1;
  } else {
    cursor.skipBlock(u')', u'(');
  }
}

// "close taken": a following ')' is taken (the tokenizer removed the '(' of these keywords).
void takeClosingParenthesis(KZProgramStore &cursor) {
  const ProgramToken *next = peek(cursor);
  if (next && next->type == tokCloseParen) ++cursor.cursor;
}

// What follows an argument of a list of candidates.
enum class ListEnd { more, closed, misplaced };

// Takes the ',' before another argument (more) or the ')' that ends the list (closed); anything else sets the
// misplaced-token error with the suffix (misplaced).
ListEnd takeArgumentEnd(KZProgramStore &cursor, const char16_t *suffix) {
  const ProgramToken *separator = peek(cursor);
  if (separator && (separator->type == tokComma || separator->type == tokCloseParen)) {
    ++cursor.cursor;
    return separator->type == tokComma ? ListEnd::more : ListEnd::closed;
  }
  cursor.setMisplacedTokenError(program_ids::errRightParenthesis, suffix, u"right parenthesis", 0);
  return ListEnd::misplaced;
}

bool isEmptyValue(const VarStore &value) {
  switch (value.type) {
  case VarStore::typeUndefined:
    return true;
  case VarStore::typeString:
    return !value.text || value.text->isEmpty();
  case VarStore::typeInteger:
    return value.integer == 0;
  case VarStore::typeFloat:
    return value.number == 0.0;
  case VarStore::typeArray:
    return value.arraySize() == 0;
  default:
    return false;
  }
}

bool isZeroValue(const VarStore &value) {
  switch (value.type) {
  case VarStore::typeInteger:
    return value.integer == 0;
  case VarStore::typeFloat:
    return value.number == 0.0;
  case VarStore::typeString: {
    const std::u16string_view text = value.stringView();
    return !text.empty() && text.find_first_not_of(u'0') == std::u16string_view::npos;
  }
  default:
    return false;
  }
}

// --- methods with argument lists (the bodies behind their table rows) -----------------------------------------------------------------------------------

int64_t countStringsNoCase(MethodCall &call) {
  InterpreterW &in = call.references.in;
  KZProgramStore &cursor = call.cursor;
  VarStore *&value = call.value;
  try {
    if (in.errorInfo.hasError()) return 0;
    if (!builtin_arguments::openParenthesis(cursor, u" for countStringsNoCase()")) return 0;
    const int64_t limit = value->isArray() ? value->arraySize() : 1;
    int64_t count = 0;
    for (;;) {
      VarStore scratch;
      const StrStore *text = call.references.readCandidate(cursor, scratch, value, call.path);
      if (in.errorInfo.hasError()) return count;
      if (text) count += value->countMatchesNoCase(*text);
      if (count >= limit) {
        cursor.skipBlock(u')', u'(');
        return count;
      }
      if (takeArgumentEnd(cursor, u" for countStringsNoCase") != ListEnd::more) return count;
    }
  } catch (const std::exception &e) {
    rethrowWrapped(wrapCountStringsNoCase, e);
  }
}

int64_t hasValue(MethodCall &call, bool caseSensitive) {
  InterpreterW &in = call.references.in;
  KZProgramStore &cursor = call.cursor;
  VarStore *&value = call.value;
  const ProgramToken &method = call.method;
  try {
    const uint32_t attached = ProgramToken::argsAbsorbed | ProgramToken::stringArg;
    if ((method.tokenFlags & attached) == attached && method.subToken) {
      return value->hasValue(&method.subToken->text, caseSensitive) ? 1 : 0;
    }
    for (int64_t number = 1;; ++number) {
      VarStore scratch;
      const StrStore *text = call.references.readCandidate(cursor, scratch, value, call.path);
      if (in.errorInfo.hasError()) return 0;
      if (text && value->hasValue(text, caseSensitive)) {
        cursor.skipBlock(u')', u'(');
        return number;
      }
      if (takeArgumentEnd(cursor, u" for hasValue") != ListEnd::more) return 0;
    }
  } catch (const std::exception &e) {
    rethrowWrapped(caseSensitive ? wrapHasValue : wrapHasValueNoCase, e);
  }
}

void insert(MethodCall &call) {
  InterpreterW &in = call.references.in;
  KZProgramStore &cursor = call.cursor;
  try {
    if (!builtin_arguments::openParenthesis(cursor, u" for insert()")) return;
    VarStore member;
    const uint64_t position = cursor.cursor;
    in.evaluate(member, cursor, 1);
    if (!in.errorInfo.hasError()) {
      call.references.refresh(call.value, call.path, cursor, position);
      call.value->moveIntoSet(member);
    }
    cursor.expectRightParenthesis(u" for insert");
  } catch (const std::exception &e) {
    rethrowWrapped(wrapInsert, e);
  }
}

void setToVar(MethodCall &call) {
  InterpreterW &in = call.references.in;
  KZProgramStore &cursor = call.cursor;
  try {
    if (!builtin_arguments::openParenthesis(cursor, u" for setToVar()")) return;
    VariablePath sourcePath;
    const VarStore *source = call.references.resolve(sourcePath, cursor, true); // the tokenizer dropped the '$' of the variable
    if (!source || in.errorInfo.hasError()) return;
    // Finding value again can only make arrays of values that are none: it frees nothing source may lie in.
    if (call.path) call.value = call.references.rewalk(*call.path);
    *call.value = *source; // alias-safe: source may lie inside value
    cursor.expectRightParenthesis(u" for setToVar");
  } catch (const std::exception &e) {
    rethrowWrapped(wrapSetToVar, e);
  }
}

// --- the bodies of the table -----------------------------------------------------------------------------------------

// After a method without arguments: "group skipped" or "close taken".
using ArgumentEnd = void (*)(KZProgramStore &cursor);

// A method that answers with a number read from the value.
template <int64_t (*Read)(const VarStore &), ArgumentEnd End>
MethodEnd numberAnswer(MethodCall &call, VarStore &result) {
  const int64_t n = Read(*call.value);
  End(call.cursor);
  result.setInteger(n);
  return MethodEnd::answered;
}

// A method that answers 1 or 0 by a test of the value.
template <bool (*Test)(const VarStore &), ArgumentEnd End>
MethodEnd truthAnswer(MethodCall &call, VarStore &result) {
  const bool answer = Test(*call.value);
  End(call.cursor);
  result.setInteger(answer ? 1 : 0);
  return MethodEnd::answered;
}

// A method that changes the value in place.
template <void (*Change)(VarStore &), ArgumentEnd End>
MethodEnd changeInPlace(MethodCall &call, VarStore &) {
  Change(*call.value);
  End(call.cursor);
  return MethodEnd::chained;
}

int64_t arrayLengthOf(const VarStore &v) { return v.isArray() ? v.arraySize() : 0; }
int64_t lastIndexOf(const VarStore &v) { return v.isArray() ? v.arraySize() - 1 : -1; }
int64_t stringLengthOf(const VarStore &v) { return v.isString() ? static_cast<int64_t>(v.stringView().size()) : 0; }

bool isArrayValue(const VarStore &v) { return v.isArray(); }
bool isIntValue(const VarStore &v) { return v.isInteger(); }
bool isStringValue(const VarStore &v) { return v.isString(); }
bool isUndefinedValue(const VarStore &v) { return v.type == VarStore::typeUndefined; }
bool isDefinedValue(const VarStore &v) { return v.type != VarStore::typeUndefined; }
bool isEmptyOrBlankValue(const VarStore &v) {
  return isEmptyValue(v) || (v.isString() && v.text && v.text->isAllWhitespace());
}
bool isNotEmptyValue(const VarStore &v) { return !isEmptyValue(v); }
// Server-side code patterns belong to an engine; an interpreter without one finds none.
bool containsNoCollapsed(const VarStore &) { return false; }

void collapseSpaces(VarStore &v) {
  if (v.isString() && v.text) v.text->normalizeSpace();
}
void trimLeft(VarStore &v) {
  if (v.isString() && v.text) v.text->trimLeft();
}
void trimRight(VarStore &v) {
  if (v.isString() && v.text) v.text->trimRightHtmlSpace();
}
void trimBoth(VarStore &v) {
  if (v.isString()) {
    if (v.text) v.text->trimHtmlSpace();
  } else if (v.isArray()) {
    v.trimElements(VarStore::trimHtmlSpace);
  }
}
void makeUndefined(VarStore &v) { v.setUndefined(); }
void makeArray(VarStore &v) { v.setType(VarStore::typeArray); }
void makeZero(VarStore &v) { v.setInteger(0); }
void makeSetCase(VarStore &v) { v.setType(VarStore::typeSetCase); }
void makeSetNoCase(VarStore &v) { v.setType(VarStore::typeSetNoCase); }
void makeEmptyString(VarStore &v) { v.resetString(); }
void makeFloat(VarStore &v) { v.convertToFloat(); }
void makeInteger(VarStore &v) { v.convertToInteger(); }
void makeLower(VarStore &v) {
  if (v.isString() && v.text && !v.text->isEmpty()) v.text->toLowerCounting();
}
void makeUpper(VarStore &v) {
  if (v.isString() && v.text && !v.text->isEmpty()) v.text->toUpperCounting();
}
void makeString(VarStore &v) {
  if (!v.isString()) v.convertToString();
}

MethodEnd countStringsNoCaseMethod(MethodCall &call, VarStore &result) {
  const int64_t count = countStringsNoCase(call);
  result.setInteger(count);
  return MethodEnd::answered;
}
template <bool CaseSensitive> MethodEnd hasValueMethod(MethodCall &call, VarStore &result) {
  const int64_t number = hasValue(call, CaseSensitive);
  result.setInteger(number);
  return MethodEnd::answered;
}
MethodEnd insertMethod(MethodCall &call, VarStore &) {
  insert(call);
  return MethodEnd::stopped;
}
MethodEnd setToVarMethod(MethodCall &call, VarStore &) {
  setToVar(call);
  return MethodEnd::chained;
}

// --- the table ---------------------------------------------------------------------------------------------------------

struct MethodRow {
  int32_t token;
  MethodBody body;
};

constexpr ArgumentEnd skipped = &skipArgumentGroup;
constexpr ArgumentEnd closed = &takeClosingParenthesis;

// Sorted by token number.
constexpr std::array methodRows{
    MethodRow{kw_arrayLength, &numberAnswer<arrayLengthOf, skipped>},
    MethodRow{kw_collapseSpaces, &changeInPlace<collapseSpaces, skipped>},
    MethodRow{kw_countStringsNoCase, &countStringsNoCaseMethod},
    MethodRow{kw_hasValue, &hasValueMethod<true>},
    MethodRow{kw_hasValueNoCase, &hasValueMethod<false>},
    MethodRow{kw_insert, &insertMethod},
    MethodRow{kw_isArray, &truthAnswer<isArrayValue, skipped>},
    MethodRow{kw_isEmpty, &truthAnswer<isEmptyValue, skipped>},
    MethodRow{kw_isEmpty2, &truthAnswer<isEmptyOrBlankValue, skipped>},
    MethodRow{kw_isInt, &truthAnswer<isIntValue, skipped>},
    MethodRow{kw_isNotEmpty, &truthAnswer<isNotEmptyValue, skipped>},
    MethodRow{kw_isNotSet, &truthAnswer<isUndefinedValue, skipped>},
    MethodRow{kw_isSet, &truthAnswer<isDefinedValue, closed>},
    MethodRow{kw_isString, &truthAnswer<isStringValue, skipped>},
    MethodRow{kw_isZero, &truthAnswer<isZeroValue, skipped>},
    MethodRow{kw_lastIndex, &numberAnswer<lastIndexOf, skipped>},
    MethodRow{kw_ltrim, &changeInPlace<trimLeft, skipped>},
    MethodRow{kw_reset, &changeInPlace<makeUndefined, skipped>},
    MethodRow{kw_resetArray, &changeInPlace<makeArray, skipped>},
    MethodRow{kw_resetInt, &changeInPlace<makeZero, skipped>},
    MethodRow{kw_resetStringSetCase, &changeInPlace<makeSetCase, skipped>},
    MethodRow{kw_resetStringSetNoCase, &changeInPlace<makeSetNoCase, skipped>},
    MethodRow{kw_resetString, &changeInPlace<makeEmptyString, skipped>},
    MethodRow{kw_rtrim, &changeInPlace<trimRight, skipped>},
    MethodRow{kw_setToVar, &setToVarMethod},
    MethodRow{kw_stringLength, &numberAnswer<stringLengthOf, skipped>},
    MethodRow{kw_toFloat, &changeInPlace<makeFloat, closed>},
    MethodRow{kw_toInt, &changeInPlace<makeInteger, closed>},
    MethodRow{kw_toLower, &changeInPlace<makeLower, closed>},
    MethodRow{kw_toString, &changeInPlace<makeString, closed>},
    MethodRow{kw_toUpper, &changeInPlace<makeUpper, closed>},
    MethodRow{kw_trim, &changeInPlace<trimBoth, skipped>},
    MethodRow{kw_unset, &changeInPlace<makeUndefined, skipped>},
    MethodRow{kw_containsCollapsed, &truthAnswer<containsNoCollapsed, skipped>},
};

constexpr bool rowsSorted() {
  for (size_t i = 1; i < methodRows.size(); ++i)
    if (methodRows[i - 1].token >= methodRows[i].token) return false;
  return true;
}
static_assert(rowsSorted(), "the rows of the value methods must be sorted by token number");

} // namespace

MethodBody interpreter_references::findValueMethod(int32_t token) {
  size_t low = 0;
  size_t high = methodRows.size();
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    if (methodRows[middle].token < token) low = middle + 1;
    else high = middle;
  }
  return low < methodRows.size() && methodRows[low].token == token ? methodRows[low].body : nullptr;
}

MethodEnd interpreter_references::callMemberFunction(MethodCall &call, VarStore &result) {
  InterpreterW &in = call.references.in;
  KZProgramStore &cursor = call.cursor;
  VarStore &v = *call.value;
  int64_t index = 0;
  VarStore *member = v.findKey(call.method.text, index) ? v.arrayElement(index) : nullptr;
  if (member && member->type == VarStore::typeFunction) {
    const ProgramToken *next = peek(cursor);
    if (next && next->type == tokOpenParen) ++cursor.cursor;
    in.callFunctionValue(result, cursor, *member);
    return MethodEnd::answered;
  }
  StrStore text(u"found unknown function '");
  text.appendStore(call.method.text).appendText(u"()'");
  cursor.setErrorAtToken(&in.errorInfo, errUnknownMethod, text.c_str());
  skipArgumentGroup(cursor);
  return MethodEnd::stopped;
}
