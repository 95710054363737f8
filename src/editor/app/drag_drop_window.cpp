#include "editor/app/drag_drop_window.h"

namespace {

// Set and read on the main thread only.
int64_t &token() {
  static int64_t value = 0;
  return value;
}

} // namespace

int64_t dragDropWindowToken() { return token(); }

void setDragDropWindowToken(int64_t value) { token() = value; }
