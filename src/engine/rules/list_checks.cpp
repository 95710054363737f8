// The checks of checkArray() over an array's values that need no document.
#include "engine/rules/list_checks.h"

#include <unordered_map>

#include "base/list_join.h"
#include "base/text_search.h"
#include "base/value_syntax.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/text_shape_checks.h"
#include "engine/rules/var_store.h"

namespace list_checks {

// For number 1 and name "duplist" this sets checkarray1duplist to the joined list and
// checkarray1duplistnum to the number of values in it.
void ResultList::write(InterpreterW &in, int64_t number, View name) const {
  StrStore text;
  joinList(list_, text, joinAnd);
  setVariable(in, number, name, text);
  StrStore countName(u"checkarray");
  countName.appendInt64(number).appendUnicodeString(name).appendText(u"num");
  text_checks::setIntegerVariable(in, countName.view(), static_cast<int64_t>(list_.count()));
}

void ResultList::setVariable(InterpreterW &in, int64_t number, View name, const StrStore &text) {
  StrStore variable(u"checkarray");
  variable.appendInt64(number).appendUnicodeString(name);
  text_checks::setTextVariable(in, variable.view(), text.view());
}

// A string element whose text pointer is null also gives null, so callers need a single test
// before using the text.
const StrStore *stringOf(const VarStore *element) {
  return element && element->isString() && element->text ? element->text : nullptr;
}

namespace {

bool isWhiteSpace(char16_t unit) {
  return unit == u'\t' || unit == u'\n' || unit == u'\f' || unit == u'\r' || unit == u' ';
}

} // namespace

// Counts first and collects second, so a repeated value is listed from its first occurrence.
// Without matchCase, "a", "B", "A" counts a twice and B once; both "a" and "A" are then offered to
// the list, which keeps "a". The variables are written only when a repeat is found.
int32_t checkRepeatedValues(InterpreterW &in, const VarStore &array, bool matchCase) {
  const int64_t size = array.arraySize();
  if (size < 2) return 1;
  // How often each value occurs; a value met again later is then named where it first occurs.
  std::unordered_map<View, int64_t, NoCaseWordHash, NoCaseWordEqual> countsNoCase;
  // The keys are views into the elements' text, so the array must stay unchanged while the maps
  // are in use.
  std::unordered_map<View, int64_t> countsExact;
  for (int64_t i = 0; i < size; ++i) {
    if (const StrStore *text = stringOf(array.arrayElement(i))) {
      if (matchCase) ++countsExact[text->view()];
      else ++countsNoCase[text->view()];
    }
  }
  ResultList duplicates;
  for (int64_t i = 0; i < size; ++i) {
    const StrStore *text = stringOf(array.arrayElement(i));
    if (!text) continue;
    const int64_t count = matchCase ? countsExact[text->view()] : countsNoCase[text->view()];
    if (count > 1) duplicates.add(text->view());
  }
  if (duplicates.empty()) return 1;
  duplicates.write(in, repeatedValuesCheck, u"duplist");
  return 0;
}

int32_t checkReversedCount(const VarStore &array) {
  const int64_t size = array.arraySize();
  // An empty array passes, as does either part alone, and the two parts may come in either order.
  if (size > 2) return 0;
  bool reversed = false;
  bool number = false;
  StrStore text;
  for (int64_t i = 0; i < size; ++i) {
    const VarStore *element = array.arrayElement(i);
    const StrStore *string = stringOf(element);
    // A second "reversed" does not match here again and fails the digit test below.
    if (!reversed && string && viewEquals(string->view(), u"reversed", true)) {
      reversed = true;
      continue;
    }
    if (number) return 0;
    text.clear();
    // Elements of other kinds are turned into text, so an integer 5 is judged like the string "5".
    // An empty slot gives empty text and fails.
    if (element) appendVarStore(text, *element);
    View digits = text.view();
    while (!digits.empty() && isWhiteSpace(digits.front())) digits.remove_prefix(1);
    if (digits.empty()) return 0;
    // White space is dropped at the front only: " 5" passes, while "5 ", "+5" and "-5" fail here.
    // "0" gets through and is refused by the test for a positive value.
    for (char16_t unit : digits)
      if (unit < u'0' || unit > u'9') return 0;
    int64_t value = 0;
    if (!parseNumber(&value, text.c_str(), nullptr, nullptr, 0) || value <= 0) return 0;
    number = true;
  }
  return 1;
}

// An element that is not a string fails the check, even an integer, and an empty array passes.
int32_t checkNumberList(const VarStore &array, int64_t flags) {
  uint32_t options = numberMinusAllowed | numberFractionAllowed;
  if (flags & 1) options |= numberSkipLeadingSpace;
  if (flags & 2) options |= numberSkipTrailingSpace;
  const int64_t size = array.arraySize();
  for (int64_t i = 0; i < size; ++i) {
    const StrStore *text = stringOf(array.arrayElement(i));
    if (!text || parseNumberEx(text->c_str(), options, nullptr) != 1) return 0;
  }
  return 1;
}

int32_t collectValuesNotInList(InterpreterW &in, const VarStore &array, const StringArrayStore *extraList) {
  ResultList result;
  const int64_t size = array.arraySize();
  for (int64_t i = 0; i < size; ++i) {
    const StrStore *text = stringOf(array.arrayElement(i));
    // Elements that are not strings are passed over and are not reported as bad values.
    if (!text) continue;
    if (extraList && extraList->find(*text, 0) != 0) continue;
    result.add(text->view());
  }
  if (result.empty()) return 1;
  result.write(in, freeListCheck, u"badlist");
  return 0;
}


} // namespace list_checks
