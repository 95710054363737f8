#pragma once
// The host of a Batch Wizard run's user functions: the run's interpreter in the editor's dialect of the rule
// language, over the run's job.
//
// One host serves one job (BatchWizardJobClass) and is its WizardHooks: the job calls a hook through runHook, under
// its interpreter lock, and the host runs the function with the hook's variables and the job variable $_JOB, then
// reads them back. The keywords of the editor's dialect (script_names.h) reach the job through the host.
//
// registerEditorScript fills the interpreter's tables with the editor's bodies once, before any host runs; every
// host registers itself as its interpreter's host.
#include <atomic>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>

#include "base/str_store.h"
#include "editor/script/script_setup.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/var_store.h"
#include "wizard/core/batch_job.h"

class KZProgramStore;
struct EngineApi;

namespace editorscript {

// Flags of ScriptHost::runFunction.
namespace runflag {
inline constexpr uint32_t allowMissing = 0x1; // a function without definition is no error (result 1)
inline constexpr uint32_t keepError = 0x2;    // the interpreter's error is kept, not cleared
inline constexpr uint32_t announce = 0x10;    // the line "Executing user function <name>()..." before the first run
} // namespace runflag

class ScriptHost : public InterpreterHost, public WizardHooks {
public:
  // The host of job's user functions: no program yet; the destructive functions switch read from the run's
  // configuration (0 without one).
  explicit ScriptHost(BatchWizardJobClass &job);
  ~ScriptHost() override;
  ScriptHost(const ScriptHost &) = delete;
  ScriptHost &operator=(const ScriptHost &) = delete;

  // Tokenizes text as the run's user functions in the editor's dialect, replacing any earlier program. False, with
  // the tokenizer's error in the interpreter's error holder, when the text does not tokenize (no program then).
  bool loadFunctions(const StrStore &text);
  // WizardHooks: the same for a run's functions file, the tokenizer's error copied into error.
  bool loadFunctions(const StrStore &text, ErrorInfo &error) override;
  bool hasProgram() const { return program_ != nullptr; }

  // The names of the Batch Wizard's hooks, whose definition index the host looks up once per program.
  static constexpr std::u16string_view hookNames[] = {
      u"onFunctionsLoad",     u"onReportFooterLoaded", u"onBeforeMainStart",  u"onTargetExpandFolder",
      u"onTargetCanAdd",      u"onTargetAdd",          u"onCookieSending",    u"onCookieReceived",
      u"onLinkCanLinkCheck",  u"onTargetProcessed",    u"onReportPrepare",    u"onLinkReportAdding",
      u"onFinishedMainProcessing", u"onGetReportFilename", u"onBeforeReportOpen", u"onProcessingComplete"};
  static constexpr size_t hookCount = std::size(hookNames);
  // The definition index of a function: for a hook the cached one (-2 not looked up yet, -1 the program has none,
  // else its position in the program's function table), looked up at the first question; any other name is looked
  // up each time. -1 without a program.
  int64_t functionIndex(std::u16string_view name) const;
  // The cache of a hook (-2 before the first question); -3 for a name that is no hook.
  int64_t cachedHookIndex(std::u16string_view name) const;

  // Runs every definition of the named function from definition index (-1: looked up by name); flags runflag. 2
  // without a program, 1 when the function has no definition and allowMissing is set, else 0 (an error is left in
  // the interpreter's error holder).
  int runFunction(VarStore &result, std::u16string_view name, int64_t index, uint32_t flags);

  // WizardHooks: whether the program defines the function; running a hook (flags as BatchWizardJobClass::runHook:
  // hookflag::announce asks for the line) sets its variables and $_JOB, runs the function with the kept error
  // (runUserFunction's flags 3) and reads both back; false when it did not run or left an error.
  bool hasFunction(std::u16string_view name) const override;
  bool run(std::u16string_view name, HookVariables &variables) override;
  bool run(std::u16string_view name, HookVariables &variables, uint32_t flags) override;

  BatchWizardJobClass &job;
  InterpreterW interpreter;
  VarStore lastResult; // the value the last hook returned

private:
  std::unique_ptr<KZProgramStore> program_;
  mutable std::atomic<int64_t> hookIndexes_[hookCount];
  void forgetHookIndexes();
};

// The host of an interpreter, or null when it serves none (the engine's interpreters).
ScriptHost *hostOf(InterpreterW &in);

// The engine's bound exports that the editor's interpreters call (getFlag, clearCookies(), resetLinkCache()); null:
// the engine library is not bound. A host sets its job's engine when it is made.
void setScriptEngine(const EngineApi *api);

// Copies between a hook value and a value of the rule language (array elements with their member names).
void toScriptValue(const HookValue &from, VarStore &to);
HookValue fromScriptValue(const VarStore &from);

} // namespace editorscript
