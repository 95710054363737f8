#include "editor/app/editor_config_handle.h"

// Until the application state is in this build there is no kept handle.
int64_t keptEditorConfigHandle() { return -1; }

int64_t editorConfigHandle() { return -1; }
