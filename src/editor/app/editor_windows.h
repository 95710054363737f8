#pragma once
// The editor's top-level windows that can own the engine's dialogs, as opaque window tokens (what the engine's
// exports take as their owner window). Each window sets its token when it is built and clears it when it goes;
// model tests set tokens of their own. 0 means that the window does not exist.
#include <cstdint>

enum class EditorWindowKind { mainWindow, batchWizard, dragDrop };

int64_t editorWindowToken(EditorWindowKind kind);
void setEditorWindowToken(EditorWindowKind kind, int64_t token);
