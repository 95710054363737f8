#pragma once
// The editor's engine configuration handle, as the application state keeps it.
#include <cstdint>

// The kept handle, -1 when there is none; never makes one.
int64_t keptEditorConfigHandle();
// The kept handle; when there is none it is made first (volatileclass::getConfigHandle). -1 when that fails.
int64_t editorConfigHandle();
