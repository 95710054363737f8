#pragma once
// What the tests of the editor's build of the rule language share: a job with its script host, a hook run that
// hands back the variables a function left, and a fake engine binding.
#include <memory>
#include <string>
#include <vector>
#include <string_view>

#include "base/str_store.h"
#include "editor/script/script_host.h"
#include "host/engine_api.h"
#include "wizard/core/batch_job.h"

namespace scripttest {

inline StrStore text(std::u16string_view value) {
  StrStore out;
  out.appendUnicodeString(value);
  return out;
}

// A job whose user functions are the given text, run by the editor's interpreter.
struct ScriptedJob {
  BatchWizardJobClass job;
  std::unique_ptr<editorscript::ScriptHost> made;
  editorscript::ScriptHost *host = nullptr;

  // api must outlive the job (a static of the test).
  explicit ScriptedJob(std::u16string_view functions, const EngineApi *api = nullptr, uint32_t wizardFlags = 0) {
    job.engine.api = api;
    job.options.flags |= wizardFlags;
    made = std::make_unique<editorscript::ScriptHost>(job);
    host = made.get();
    job.hooks = host;
    job.functionsLoaded = host->loadFunctions(text(functions));
  }
  // Runs the hook with one variable "out" set to the undefined value (an integer 0 first) and gives what the
  // function left in it.
  HookValue call(std::u16string_view name, BatchWizTargetClass *target = nullptr, uint32_t flags = 0) {
    HookVariables variables;
    variables.set(u"out", HookValue::ofInteger(0));
    job.runHook(name, variables, target, flags);
    return variables.get(u"out");
  }
  int32_t errorCode() const { return host->interpreter.errorInfo.code; }
  std::u16string errorText() const {
    const ErrorInfo &error = host->interpreter.errorInfo;
    return error.text ? std::u16string(error.text->view()) : std::u16string();
  }
  std::vector<ProgressLine> lines() { return job.progressLines(); }
  // The error's text in 8 bits, for the failure messages.
  std::string errorNote() const {
    const std::u16string wide = errorText();
    return std::string(wide.begin(), wide.end());
  }
};

} // namespace scripttest
