#include "engine/tools/external_checkers.h"

#include "engine/core/val_engine.h"
#include "engine/tools/external_process.h"

namespace tools {

void ToolExternalCheckers::joinExternalCheckers(ValEngine &engine) {
  if (engine.runFlags & ValEngine::runCheckersJoined) return;
  engine.runFlags |= ValEngine::runCheckersJoined;
  ExternalCheckersRun *run = existingCheckersRun(engine);
  if (!run) return;
  joinWorker(run->jsHint.get());
  joinWorker(run->jsLint.get());
  joinWorker(run->php.get());
  joinWorker(run->tidy.get());
}

} // namespace tools

ExternalCheckers *externalCheckerArea() {
  static tools::ToolExternalCheckers area;
  return &area;
}
