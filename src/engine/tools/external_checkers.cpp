/*
 * Forwards the core's checker calls to the functions of this folder and, at the join, waits for
 * each worker before its handler reads the context that the worker filled.
 */
#include "engine/tools/external_checkers.h"

#include "engine/core/val_engine.h"
#include "engine/tools/external_checks.h"
#include "engine/tools/external_process.h"
#include "engine/tools/javascript_checkers.h"

namespace tools {

void ToolExternalCheckers::startTidyCheck(ValEngine &engine) { tools::startTidyCheck(engine); }
void ToolExternalCheckers::startPhpCheck(ValEngine &engine) { tools::startPhpCheck(engine); }
void ToolExternalCheckers::runNsgmls(ValEngine &engine) { runNsgmlsCheck(engine); }
void ToolExternalCheckers::startJavaScriptLinters(ValEngine &engine) { startJavaScriptCheckers(engine); }

void ToolExternalCheckers::joinExternalCheckers(ValEngine &engine) {
  // The flag is set before any work, so a second call returns here and no output becomes messages
  // twice.
  if (engine.runFlags & ValEngine::runCheckersJoined) return;
  engine.runFlags |= ValEngine::runCheckersJoined;
  ExternalCheckersRun *run = existingCheckersRun(engine);
  // Null means that no checker asked for a context in this run, so there is nothing to wait for.
  if (!run) return;
  if (joinWorker(run->jsHint.get())) parseJSHintOutput(engine, *run->jsHint);
  if (joinWorker(run->jsLint.get())) parseJSLintOutput(engine, *run->jsLint);
  if (joinWorker(run->php.get())) handlePhpOutput(engine, *run->php);
  if (joinWorker(run->tidy.get())) handleTidyOutput(engine, *run->tidy);
}

} // namespace tools

ExternalCheckers *externalCheckerArea() {
  static tools::ToolExternalCheckers area;
  return &area;
}
