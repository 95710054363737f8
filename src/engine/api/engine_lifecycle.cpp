#include "engine/api/engine_lifecycle.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "base/global_config.h"
#include "base/text_encodings.h"
#include "base/url_record.h"
#include "engine/api/engine_globals.h"
#include "engine/api/first_run.h"
#include "engine/api/handle_table.h"
#include "engine/api/upper_areas.h"
#include "engine/values/value_sets.h"
#include "platform/system_info.h"

namespace {

enum Phase : int { notStarted = 0, started = 1, shutDown = 2 };

// Guards the start-up and the shutdown. Recursive so that a start-up step that calls an export on the starting
// thread finds the engine started (as far as it is built) instead of waiting for itself.
std::recursive_mutex g_lifeMutex;
std::atomic<int> g_phase{notStarted};
std::atomic<bool> g_ready{false}; // the start-up is complete and the shutdown has not begun
// The engine state and the handle table, owned here and changed under g_lifeMutex; g_globals and g_table let any
// thread read them without the lock (null before the start-up and after the shutdown). The holder itself is never
// destroyed: at the process's exit the engine is left as it is (other static objects may be gone already; the
// library's exit does not tear the engine down either, see exports.cpp).
struct EngineObjects {
  std::unique_ptr<EngineGlobals> globals;
  std::unique_ptr<HandleTable> table;
};
union EngineObjectsHolder {
  constexpr EngineObjectsHolder() : objects() {}
  ~EngineObjectsHolder() {} // leaves objects alone
  EngineObjects objects;
};
EngineObjectsHolder g_owned; // constant-initialised

EngineObjects &owned() { return g_owned.objects; }
std::atomic<EngineGlobals *> g_globals{nullptr};
std::atomic<HandleTable *> g_table{nullptr};

// Forgets the handle table and then destroys it (under g_lifeMutex); likewise the engine state.
void dropTable() {
  g_table.store(nullptr);
  owned().table.reset();
}
void dropGlobals() {
  g_globals.store(nullptr);
  owned().globals.reset();
}

std::atomic<const void *> g_module{nullptr};

// Empties the process-wide decoding tables.
void releaseProcessPools() {
  releaseSchemeTable();
  freeBase64Table();
}

} // namespace

void engineRecordModule(const void *address) { g_module.store(address); }

std::u16string engineModulePath() {
  const void *address = g_module.load();
  return address ? sysinfo::modulePath(address) : std::u16string();
}

bool engineLazyInit() {
  if (g_ready.load(std::memory_order_acquire)) return true;
  // During and after the shutdown the answer is known without the lock (the shutdown holds it while it waits for
  // link-check threads, which may call here).
  if (g_phase.load() == shutDown) return false;
  std::lock_guard<std::recursive_mutex> lock(g_lifeMutex);
  int phase = g_phase.load();
  if (phase != notStarted) return phase == started;
  g_phase.store(started);
  try {
    GlobalConfigClass::initUtf8Locale();
    // The table of assigned code points is constant data (base/char_tables.h): nothing to fill.
    EngineObjects &objects = owned();
    objects.globals = std::make_unique<EngineGlobals>();
    objects.globals->mainThread = sysinfo::processId();
    g_globals.store(objects.globals.get());
    objects.table = std::make_unique<HandleTable>();
    g_table.store(objects.table.get());
    firstRunSetup();
    values::ensureValueLookupSets();
  } catch (...) {
    dropTable();
    dropGlobals();
    g_phase.store(notStarted);
    throw;
  }
  g_ready.store(true, std::memory_order_release);
  return true;
}

void engineShutdown(ShutdownWait wait) {
  std::lock_guard<std::recursive_mutex> lock(g_lifeMutex);
  int phase = g_phase.exchange(shutDown);
  if (phase == shutDown) return;
  g_ready.store(false, std::memory_order_release);
  if (phase == notStarted) {
    releaseProcessPools();
    return;
  }
  EngineGlobals *globals = g_globals.load();
  if (globals && globals->runningLinkChecks.load() > 0 && !(globals->engineFlags.load() & EngineGlobals::shutdownNoWait)) {
    uint32_t before = globals->engineFlags.fetch_or(EngineGlobals::abortLinkChecks);
    if (!(before & EngineGlobals::abortLinkChecks) && globals->linkArray) {
      upperAreas().linkChecks->abortAll(globals->linkArray);
    }
    if (wait == ShutdownWait::asFlagsSay) globals->waitForLinkChecks();
  }
  if (globals) {
    globals->spellParsingEngine.release();
    globals->spellTextParser.release();
  }
  freeHandle(0, 1);
  if (HandleTable *table = g_table.load()) {
    while (std::unique_ptr<ZazuverivBaseClass> object = table->releaseFirst()) object.reset();
  }
  dropTable();
  dropGlobals();
  releaseProcessPools();
}

EngineGlobals *engineGlobals() { return g_globals.load(std::memory_order_acquire); }

HandleTable *engineHandleTable() { return g_table.load(std::memory_order_acquire); }
