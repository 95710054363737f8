// The floor of the small-page run (bench/small-page): a process that loads the engine library (given as the first
// argument) and binds every export by name, as promptworker does, and does nothing else. Exit status 0 when the
// library loaded and every export was found.
#include <cstdio>

#include "host/engine_api.h"
#include "platform/dynamic_library.h"
#include "platform/text.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: small_page_floor ENGINE_LIBRARY\n");
    return 2;
  }
  void *library = dynlib::open(u16::fromUtf8(argv[1]));
  if (!library) {
    std::fprintf(stderr, "cannot load %s\n", argv[1]);
    return 1;
  }
  EngineApi api;
  const int32_t bound = resolveEngineExports(library, api);
  dynlib::close(library);
  if (bound != 0) {
    std::fprintf(stderr, "%s lacks an export\n", argv[1]);
    return 1;
  }
  return 0;
}
