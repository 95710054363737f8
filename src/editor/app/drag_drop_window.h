#pragma once
// The drag-and-drop window as an owner of the engine's dialogs: its opaque window token (what the engine's exports
// take as their owner window), set when the window is built and cleared when it goes; 0 while it does not exist.
// The main window's and the Batch Wizard's tokens come from their seams.
#include <cstdint>

int64_t dragDropWindowToken();
void setDragDropWindowToken(int64_t token);
