// The numbered string checks: checkStringExRP and the builtin checkStringEx().
#include <cstdint>

#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/rules/interpreter.h"

namespace checks {

namespace {

constexpr int32_t firstStringCheck = 1;
constexpr int32_t lastStringCheck = 113;

// The string check of a number, or null. No numbered string check is built yet: every number answers as a number
// without a check does (0, nothing written). A check that arrives gets its row here.
using StringCheck = uint64_t (*)(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *list);
StringCheck stringCheckOf(int32_t) { return nullptr; }

} // namespace

uint64_t checkStringExRP(InterpreterW &in, int32_t flags, int32_t number, const StrStore *text,
                         const StringArrayStore *auxList) {
  if (!text && !auxList) {
    in.errorInfo.setError(checks_ids::errNoCheckInput, u"checkStringExRP(): string and auxptr are both nullptr");
    return 1;
  }
  if (number < firstStringCheck || number > lastStringCheck) return 0;
  const StringCheck check = stringCheckOf(number);
  return check ? check(in, flags, text, auxList) : 0;
}

} // namespace checks
