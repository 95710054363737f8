#include "engine/tools/external_checkers.h"

#include "engine/core/val_engine.h"
#include "engine/tools/external_checks.h"
#include "engine/tools/external_process.h"

namespace tools {

void ToolExternalCheckers::startTidyCheck(ValEngine &engine) { tools::startTidyCheck(engine); }
void ToolExternalCheckers::startPhpCheck(ValEngine &engine) { tools::startPhpCheck(engine); }
void ToolExternalCheckers::runNsgmls(ValEngine &engine) { runNsgmlsCheck(engine); }

void ToolExternalCheckers::joinExternalCheckers(ValEngine &engine) {
  if (engine.runFlags & ValEngine::runCheckersJoined) return;
  engine.runFlags |= ValEngine::runCheckersJoined;
  ExternalCheckersRun *run = existingCheckersRun(engine);
  if (!run) return;
  joinWorker(run->jsHint.get());
  joinWorker(run->jsLint.get());
  if (joinWorker(run->php.get())) handlePhpOutput(engine, *run->php);
  if (joinWorker(run->tidy.get())) handleTidyOutput(engine, *run->tidy);
}

} // namespace tools

ExternalCheckers *externalCheckerArea() {
  static tools::ToolExternalCheckers area;
  return &area;
}
