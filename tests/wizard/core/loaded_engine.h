#pragma once
// The engine library that ./run loads, bound once for the Batch Wizard core's tests, with a configuration handle
// holding the compiled default configuration.
#include "host/engine_api.h"
#include "platform/dynamic_library.h"
#include "platform/text.h"

#include <chrono>
#include <thread>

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

// Empties the engine's link cache (QNBSetInteger3 16001 0, its answer returned), once the link check of an earlier
// run has wound down: a run ends when every link has its answer, while the engine's check still takes a moment to
// end, and the cache cannot be emptied while a check runs.
inline int64_t emptyLinkCache() {
  const EngineApi &api = loadedEngine().api;
  constexpr int32_t linkChecksRunning = 16002;
  // The engine's own thread is waited for (the tests' sleeper replaces the run's pauses, not this wait).
  for (int i = 0; i < 500 && api.QNBGetInteger3EZ(linkChecksRunning) > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return api.QNBSetInteger3(16001, 0);
}

} // namespace wizardtest
