#include "engine/core/val_engine.h"

#include "engine/api/handle_table.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/core/msg_store.h"
#include "engine/rules/interpreter.h"

// The record of a queued nested document (completed with the nested-document runs).
struct NestedDocument {};

ValEngine::ValEngine() : interpreter(std::make_unique<InterpreterW>()) {}

ValEngine::~ValEngine() {
  if (settingsHandle >= 0) freeHandle(settingsHandle, 0);
  if (run.job && run.job->lastEngine == this) run.job->lastEngine = nullptr;
  if (run.result && run.result->engine == this) run.result->engine = nullptr;
}
