#pragma once
// The engine library's exports as the editor calls them: the table that the editor's binding fills when it loads
// the library, or a table of fakes that a test puts in place. Every editor call into the engine goes through it.
#include "host/engine_api.h"

// The bound exports. Before a binding (or after the library is freed) every member is null.
const EngineApi &editorEngine();

// Puts a table in place (the binding, or a test); an empty table clears it.
void setEditorEngine(const EngineApi &api);
