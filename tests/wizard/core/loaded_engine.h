#pragma once
// The engine library that ./run loads, bound once for the Batch Wizard core's tests, with a configuration handle
// holding the compiled default configuration.
#include "host/engine_api.h"
#include "platform/dynamic_library.h"
#include "platform/text.h"

namespace wizardtest {

struct LoadedEngine {
  EngineApi api;
  int64_t config = -1;
  bool bound = false;
};

inline LoadedEngine &loadedEngine() {
  static LoadedEngine engine = [] {
    LoadedEngine e;
    void *library = dynlib::open(u16::fromUtf8(BRD_ENGINE_LIBRARY));
    if (!library || resolveEngineExports(library, e.api) != 0) return e;
    e.config = e.api.QNBGetNewHandle(9);
    if (e.config < 0) return e;
    if (e.api.QNBSetStringW(e.config, 7010, u16::fromUtf8(BRD_DEFAULT_CONFIGURATION).c_str()) != 0) return e;
    e.bound = e.api.QNBHTMLConfiguration(0, e.config, 0x2000 | 0x800000) == 1;
    return e;
  }();
  return engine;
}

} // namespace wizardtest
