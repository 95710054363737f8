/*
 * Looks a name up in the class or ID collection of the engine's check run, testing the run pointer
 * first because it can be null.
 */
#include "engine/checks/used_names.h"

#include "engine/checks/checks_run.h"
#include "engine/core/val_engine.h"

namespace checks {

bool documentUsesClassName(const ValEngine &engine, std::u16string_view name) {
  const ChecksRun *run = engine.checksRun.get();
  return run && run->usedClassNames.contains(name);
}

bool documentUsesIdValue(const ValEngine &engine, std::u16string_view name) {
  const ChecksRun *run = engine.checksRun.get();
  return run && run->usedIdValues.contains(name);
}

} // namespace checks
