/*
 * Expands the shared export list into one symbol lookup per name; a miss leaves that member null
 * and the rest are still looked up.
 */
#include "host/engine_api.h"

#include "platform/dynamic_library.h"

int32_t resolveEngineExports(void *library, EngineApi &api) {
  bool all = true;
#define ENGINE_EXPORT(name)                                                                                       \
  api.name = reinterpret_cast<decltype(api.name)>(dynlib::symbol(library, #name));                                \
  all = all && api.name != nullptr;
#include "host/engine_exports.inc"
#undef ENGINE_EXPORT
  return all ? 0 : -1;
}
