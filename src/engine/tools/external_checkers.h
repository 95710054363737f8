#pragma once
// The outside checkers as a validation run reaches them (the core's ExternalCheckers): the JavaScript linters, and
// the join of the checkers that run on worker threads. The library registers the area when it starts.
#include "engine/core/document_checkers.h"

namespace tools {

class ToolExternalCheckers : public ExternalCheckers {
public:
  // HTML Tidy and the PHP syntax check on worker threads, nsgmls on the validating thread (external_checks.h).
  void startTidyCheck(ValEngine &engine) override;
  void startPhpCheck(ValEngine &engine) override;
  void runNsgmls(ValEngine &engine) override;
  // The JavaScript linters (javascript_checkers.h).
  void startJavaScriptLinters(ValEngine &engine) override;
  // Joins the worker threads of the run once (JSHint, JSLint, PHP, HTML Tidy, in this order) and hands each
  // context whose thread was started to its output handler.
  void joinExternalCheckers(ValEngine &engine) override;
};

} // namespace tools

// The external checkers of the library (a process-wide object).
ExternalCheckers *externalCheckerArea();
