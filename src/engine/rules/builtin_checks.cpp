// The interpreter's view of the built-in checks: the absent answers and the registration.
#include "engine/rules/builtin_checks.h"

#include <atomic>

#include "base/int_store.h"
#include "engine/rules/interpreter.h"

namespace {

constinit const BuiltinChecks absentChecks{};
constinit std::atomic<const BuiltinChecks *> registeredChecks{&absentChecks};

} // namespace

int32_t BuiltinChecks::runBuiltinProgram(InterpreterW &, int32_t, int32_t) const { return 0; }

int64_t BuiltinChecks::getValueInt(InterpreterW &, int64_t) const { return 0; }

int64_t BuiltinChecks::checkEmailList(InterpreterW &, int64_t, const StrStore &) const { return 0; }

void BuiltinChecks::setValueString(InterpreterW &, int64_t, const StrStore &) const {}

const BuiltinChecks &builtinChecks() { return *registeredChecks.load(std::memory_order_acquire); }

void registerBuiltinChecks(const BuiltinChecks *checks) {
  registeredChecks.store(checks ? checks : &absentChecks, std::memory_order_release);
}

int32_t runBuiltinProgramList(InterpreterW &in, const IntStore &numbers) {
  int32_t last = 0;
  for (int64_t i = 0; i < numbers.count; ++i) {
    last = builtinChecks().runBuiltinProgram(in, numbers.data[i], 0);
    if (in.errorInfo.hasError()) break;
  }
  return last;
}
