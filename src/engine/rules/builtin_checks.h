#pragma once
// What the interpreter and the areas below the checks take from the built-in checks.
//
// The numbered built-in check programs and the numbered string checks live in the checks area, above every area that
// starts them (the engine's runs, the markup checker, the document builtins). That area registers its implementation
// once, when the library starts (registerBuiltinChecks); until then, and in programs built without it, this class
// answers every question with its "absent" answer, which each member's comment names. Tests give doubles by deriving
// from this class and registering the double for the length of the test.
#include <atomic>
#include <cstdint>

#include "base/int_store.h"
#include "engine/rules/interpreter.h"

class StrStore;

class BuiltinChecks {
public:
  constexpr BuiltinChecks() = default;
  virtual ~BuiltinChecks() = default;

  // Runs built-in check program number with argument (the runProgram() builtin passes 0) on the interpreter's
  // document and gives the check's result; errors are left in the interpreter's error holder. Absent: 0, nothing run.
  virtual int32_t runBuiltinProgram(InterpreterW &in, int32_t number, int32_t argument) const;
  // The document or engine value number (getValueInt()); errors are left in the interpreter's error holder. Absent: 0.
  virtual int64_t getValueInt(InterpreterW &in, int64_t number) const;
  // The e-mail address list test of checkString() bit 0x200 with the caller's whole flag word: 1 valid, 0 not, with
  // the findings in the "checkstring512..." variables. Absent: 0, nothing written.
  virtual int64_t checkEmailList(InterpreterW &in, int64_t flags, const StrStore &text) const;
  // The body of setValueString(kind, text) for one text: the configuration texts, the ignored CSS properties and the
  // collected ID values and class names; a kind outside 1 to 24 records an error. Absent: nothing.
  virtual void setValueString(InterpreterW &in, int64_t kind, const StrStore &text) const;
};

namespace builtin_checks_detail {
// The registered checks (registerBuiltinChecks), never null: the absent answers until checks are registered.
extern std::atomic<const BuiltinChecks *> registered;
} // namespace builtin_checks_detail

// The registered checks, or the absent answers when none are registered. Inline: every folded runProgram() number
// asks for them.
inline const BuiltinChecks &builtinChecks() {
  return *builtin_checks_detail::registered.load(std::memory_order_acquire);
}

// Runs the built-in check programs numbers (runBuiltinProgram with argument 0) in order, stopping after one that
// leaves an error held in the interpreter; gives the last one's result, 0 when none ran. The folded numbers of a
// runProgram() call run through this, also where the interpreter calls it without the statement runners.
// Inline: most of the configuration's programs are such calls only.
inline int32_t runBuiltinProgramList(InterpreterW &in, const IntStore &numbers) {
  int32_t last = 0;
  for (int64_t i = 0; i < numbers.count; ++i) {
    last = builtinChecks().runBuiltinProgram(in, static_cast<int32_t>(numbers.data[i]), 0);
    if (in.errorInfo.hasError()) break;
  }
  return last;
}
// Registers the checks' implementation (it must outlive every interpreter); null puts the absent answers back. Called
// once at library start-up, or by a test around its work.
void registerBuiltinChecks(const BuiltinChecks *checks);
