#include "editor/app/common/editor_engine.h"

namespace {

// Set on the main thread at start-up and shutdown only; the editor's other threads read it while it is set.
EngineApi &editorEngineTable() {
  static EngineApi table;
  return table;
}

} // namespace

const EngineApi &editorEngine() { return editorEngineTable(); }

void setEditorEngine(const EngineApi &api) { editorEngineTable() = api; }
