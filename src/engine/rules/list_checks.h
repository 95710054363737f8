#pragma once
// The checks of checkArray() over the values of an array that need neither a document nor a configuration (1
// repeated values, 12 "reversed" and a count, 13 a number list, 14 the values of a free list), with the list of
// offending values they leave in "checkarray<number><name>" variables. The engine's array checks (src/engine/checks)
// and the editor's build of the rule language (src/editor/script) run these same bodies.
#include <cstdint>
#include <string_view>
#include <unordered_set>

#include "base/no_case_words.h"
#include "base/str_store.h"
#include "base/string_array.h"

class InterpreterW;
class VarStore;

namespace list_checks {

using View = std::u16string_view;

inline constexpr int64_t repeatedValuesCheck = 1;
inline constexpr int64_t reversedAndCountCheck = 12;
inline constexpr int64_t numberListCheck = 13;
inline constexpr int64_t freeListCheck = 14;

// A list of offending values: each once (ignoring case), in the form first met.
class ResultList {
public:
  void add(View value) {
    if (seen_.insert(value).second)
      list_.add(StrStore(value.size() + 1, value), StringArrayStore::allowEmpty | StringArrayStore::atEnd);
  }
  bool contains(View value) const { return seen_.find(value) != seen_.end(); }
  bool empty() const { return list_.count() == 0; }
  // Writes "checkarray<number><name>" (the list text) and "checkarray<number><name>num" (its count).
  void write(InterpreterW &in, int64_t number, View name) const;
  static void setVariable(InterpreterW &in, int64_t number, View name, const StrStore &text);

private:
  std::unordered_set<View, NoCaseWordHash, NoCaseWordEqual> seen_; // views into the array's elements
  StringArrayStore list_;
};

// The text of a string element, or null for an element of another kind (or an empty slot).
const StrStore *stringOf(const VarStore *element);

// 1: no value twice (matchCase: compared case-sensitively); the repeated ones in "checkarray1duplist".
int32_t checkRepeatedValues(InterpreterW &in, const VarStore &array, bool matchCase);
// 12: at most one "reversed" and one positive whole number.
int32_t checkReversedCount(const VarStore &array);
// 13: decimal numbers (flags 1 and 2: white space before and after allowed).
int32_t checkNumberList(const VarStore &array, int64_t flags);
// 14: the values of extraList only (null accepts nothing); the others in "checkarray14badlist".
int32_t collectValuesNotInList(InterpreterW &in, const VarStore &array, const StringArrayStore *extraList);

} // namespace list_checks
