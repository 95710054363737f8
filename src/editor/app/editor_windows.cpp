#include "editor/app/editor_windows.h"

namespace {

// Set and read on the main thread only.
int64_t &tokenOf(EditorWindowKind kind) {
  static int64_t tokens[3] = {};
  return tokens[static_cast<int>(kind)];
}

} // namespace

int64_t editorWindowToken(EditorWindowKind kind) { return tokenOf(kind); }

void setEditorWindowToken(EditorWindowKind kind, int64_t token) { tokenOf(kind) = token; }
