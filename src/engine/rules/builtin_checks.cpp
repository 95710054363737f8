// The interpreter's view of the built-in checks: the absent answers and the registration.
#include "engine/rules/builtin_checks.h"

#include <atomic>

#include "base/int_store.h"
#include "engine/rules/interpreter.h"

namespace {

constinit const BuiltinChecks absentChecks{};

} // namespace

constinit std::atomic<const BuiltinChecks *> builtin_checks_detail::registered{&absentChecks};

int32_t BuiltinChecks::runBuiltinProgram(InterpreterW &, int32_t, int32_t) const { return 0; }

int64_t BuiltinChecks::getValueInt(InterpreterW &, int64_t) const { return 0; }

int64_t BuiltinChecks::checkEmailList(InterpreterW &, int64_t, const StrStore &) const { return 0; }

void BuiltinChecks::setValueString(InterpreterW &, int64_t, const StrStore &) const {}

void registerBuiltinChecks(const BuiltinChecks *checks) {
  builtin_checks_detail::registered.store(checks ? checks : &absentChecks, std::memory_order_release);
}
