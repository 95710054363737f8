#include "engine/api/handle_table.h"

#include "base/block_pool.h"
#include "engine/api/config_class.h"
#include "engine/api/dll_error.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/configuration_operations.h"
#include "engine/api/job_class.h"
#include "engine/api/options_registry.h"
#include "engine/api/result_class.h"

// --- HandleTable -------------------------------------------------------------------------------------------------

HandleTable::~HandleTable() {
  // Each object is taken out of its slot before it is destroyed.
  for (std::unique_ptr<ZazuverivBaseClass> &slot : slots_) std::unique_ptr<ZazuverivBaseClass>(std::move(slot)).reset();
}

ZazuverivBaseClass *HandleTable::lookup(int64_t handle) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (handle < 0 || static_cast<uint64_t>(handle) >= slots_.size()) return nullptr;
  return slots_[static_cast<uint64_t>(handle)].get();
}

ZazuverivBaseClass *HandleTable::lookup(int64_t handle, int32_t kind) const {
  ZazuverivBaseClass *object = lookup(handle);
  return object && object->kind == kind ? object : nullptr;
}

uint64_t HandleTable::slotCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return slots_.size();
}

int64_t HandleTable::liveCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return live_;
}

int64_t HandleTable::store(std::unique_ptr<ZazuverivBaseClass> &object) {
  std::lock_guard<std::mutex> lock(mutex_);
  uint64_t slot = 0;
  while (slot < slots_.size() && slots_[slot]) ++slot;
  try {
    if (slot == slots_.size()) slots_.emplace_back();
  } catch (const std::exception &) {
    return -1;
  }
  ZazuverivBaseClass &stored = *(slots_[slot] = std::move(object));
  ++live_;
  stored.handleIndex = static_cast<int64_t>(slot);
  if (stored.kind == ZazuverivBaseClass::kindConfiguration) {
    auto &configuration = static_cast<ConfigClass &>(stored);
    EngineGlobals *globals = engineGlobals();
    if (globals && !configuration.isNotDefault()) globals->adoptDefaultConfiguration(stored.handleIndex, &configuration);
  }
  return stored.handleIndex;
}

std::unique_ptr<ZazuverivBaseClass> HandleTable::detach(uint64_t slot) {
  std::unique_ptr<ZazuverivBaseClass> object = std::move(slots_[slot]);
  --live_;
  if (object->kind == ZazuverivBaseClass::kindConfiguration) {
    if (EngineGlobals *globals = engineGlobals())
      globals->dropDefaultConfiguration(static_cast<ConfigClass *>(object.get()));
  }
  return object;
}

std::unique_ptr<ZazuverivBaseClass> HandleTable::release(int64_t handle) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (handle < 0 || static_cast<uint64_t>(handle) >= slots_.size()) return nullptr;
  ZazuverivBaseClass *object = slots_[static_cast<uint64_t>(handle)].get();
  if (!object) return nullptr;
  if (object->lockCount.load() > 0) {
    object->freePending = true;
    return nullptr;
  }
  return detach(static_cast<uint64_t>(handle));
}

std::unique_ptr<ZazuverivBaseClass> HandleTable::releaseFirst() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (uint64_t slot = 0; slot < slots_.size(); ++slot) {
    if (slots_[slot]) return detach(slot);
  }
  return nullptr;
}

HandleTable::LockResult HandleTable::lockOrUnlock(int64_t handle, int32_t flags) {
  LockResult result;
  std::lock_guard<std::mutex> lock(mutex_);
  if (handle < 0 || static_cast<uint64_t>(handle) >= slots_.size()) return result;
  ZazuverivBaseClass *object = slots_[static_cast<uint64_t>(handle)].get();
  if (!object) return result;
  result.valid = true;
  if (flags & 1) object->lockCount.fetch_add(1);
  if (flags & 2) {
    if (object->lockCount.fetch_sub(1) - 1 < 0) {
      object->lockCount.store(0);
      result.wasNotLocked = true;
    }
    if (object->freePending && object->lockCount.load() <= 0) {
      object->freePending = false;
      result.freed = detach(static_cast<uint64_t>(handle));
    }
  }
  return result;
}

void HandleTable::forgetEngine(const ValEngine *engine, const ResultClass *except) {
  if (!engine) return;
  std::lock_guard<std::mutex> lock(mutex_);
  for (const std::unique_ptr<ZazuverivBaseClass> &slot : slots_) {
    ZazuverivBaseClass *object = slot.get();
    if (!object) continue;
    if (object->kind == ZazuverivBaseClass::kindJob) {
      auto *job = static_cast<JobClass *>(object);
      if (job->lastEngine == engine) job->lastEngine = nullptr;
    } else if (object->kind == ZazuverivBaseClass::kindResult && object != except) {
      auto *result = static_cast<ResultClass *>(object);
      if (result->engine == engine) result->engine = nullptr;
    }
  }
}

// --- the handle operations ----------------------------------------------------------------------------------------

int64_t newHandle(int32_t flags) {
  static const char16_t *const location = u"QNBGetNewHandle";
  if (!engineLazyInit()) return reportDllError(-3, location, u"setPointer() failed");
  EngineGlobals *globals = engineGlobals();
  HandleTable *table = engineHandleTable();

  std::unique_ptr<ZazuverivBaseClass> object;
  ConfigClass *configuration = nullptr;
  if (flags & newConfiguration) {
    auto made = std::make_unique<ConfigClass>(*globals);
    if (flags & newNotDefault) made->configurationFlags |= ConfigClass::notDefault;
    configuration = made.get();
    object = std::move(made);
  } else if (flags & newJob) {
    object = std::make_unique<JobClass>();
  } else if (flags & newResult) {
    object = std::make_unique<ResultClass>();
  } else {
    return reportDllError(-2, location, u"could not allocate needed memory");
  }

  std::unique_lock<std::mutex> creation(globals->handleMutex);
  int64_t handle = table->store(object);
  if (handle < 0) {
    creation.unlock();
    object.reset();
    return reportDllError(-3, location, u"setPointer() failed");
  }
  if (!configuration || !(flags & newReadRegistry)) return handle;

  int32_t code = 0;
  const char16_t *text = nullptr;
  if (readEngineOptionsFromRegistry(*configuration) < 0) {
    code = -4;
    text = u"QNBReadFromRegistry() failed";
  } else if ((flags & newLoadConfiguration) && configurationOperation(0, handle, cfgLoad) < 0) {
    code = -5;
    text = u"QNBHTMLConfiguration() failed loading configuration file";
  }
  creation.unlock();
  if (code == 0) return handle;
  freeHandle(handle, 0);
  return reportDllError(code, location, text);
}

int64_t freeHandle(int64_t handle, int32_t flags) {
  HandleTable *table = engineHandleTable();
  if (flags & 1) {
    if (!table) return 0;
    bool failed = false;
    for (uint64_t slot = 0; slot < table->slotCount(); ++slot) {
      if (table->lookup(static_cast<int64_t>(slot)) && freeHandle(static_cast<int64_t>(slot), 0) < 0) failed = true;
    }
    return failed ? reportDllError(-4, u"QNBFreeHandle", u"recursive call to QNBFreeHandle() failed") : 0;
  }
  if (!table) return handle;
  table->release(handle).reset(); // destroyed outside the table's lock
  // What the handle's objects held (a result's document tree above all) goes back to the system beyond a working
  // reserve, so that a process that goes on to other jobs does not keep the memory of its largest one.
  blockpool::giveBack();
  return handle;
}

int64_t lockHandle(int64_t handle, int32_t flags) {
  HandleTable *table = engineHandleTable();
  if (!table) return handle;
  HandleTable::LockResult result = table->lockOrUnlock(handle, flags);
  if (!result.valid) return handle;
  int64_t answer = handle;
  if (result.wasNotLocked) answer = reportDllError(-1, u"QNBHandle", u"tried to unlock handle that isn't locked");
  result.freed.reset();
  return answer;
}

int64_t numberOfHandles() {
  HandleTable *table = engineHandleTable();
  return table ? table->liveCount() : 0;
}

int32_t QNBHandleOperation(int64_t from, int64_t to, int32_t flags) {
  if (!(flags & 1)) return 0;
  HandleTable *table = engineHandleTable();
  ZazuverivBaseClass *source = table ? table->lookup(from, ZazuverivBaseClass::kindConfiguration) : nullptr;
  ZazuverivBaseClass *target = table ? table->lookup(to, ZazuverivBaseClass::kindConfiguration) : nullptr;
  if (!source || !target) return reportDllError(-1, u"QNBHandleOperation", u"bad handle");
  static_cast<ConfigClass *>(target)->copyOptions(*static_cast<const ConfigClass *>(source));
  return 0;
}
