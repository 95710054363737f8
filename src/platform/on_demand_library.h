#pragma once
// A system library loaded by the first call that needs it, with a table of its functions bound by name
// (curl_on_demand.cpp, crypto_on_demand.cpp).
#include <mutex>

#include "platform/dynamic_library.h"

namespace dynlib {

// The function table of the library name (a name for the system's library search), loaded and bound by the first
// caller of any thread: Table::bind(library) sets its members and says whether every one was found; then loaded is
// set. When the library cannot be loaded or lacks a function, the table stays as made (loaded false) and the library
// stays mapped, unused.
template <class Table> const Table &onDemand(const char16_t *name) {
  static Table table;
  static std::once_flag once;
  std::call_once(once, [name] {
    void *library = open(name);
    Table bound;
    if (!library || !bound.bind(library)) return;
    bound.loaded = true;
    table = bound;
  });
  return table;
}

} // namespace dynlib
