/*
 * Reads the engine configuration handle from the application state; zero is a valid handle, and a
 * negative one means there is none.
 */
#include "editor/app/state/editor_config_handle.h"

#include "editor/app/state/editor_globals.h"

int64_t keptEditorConfigHandle() {
  const EditorGlobals *globals = editorGlobals();
  return globals ? globals->vol.configHandle : -1;
}

int64_t editorConfigHandle() {
  EditorGlobals *globals = editorGlobals();
  if (!globals) return -1;
  return globals->vol.configHandle >= 0 ? globals->vol.configHandle : globals->vol.getConfigHandle();
}
