#include "engine/api/handle_table.h"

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
  for (uint64_t slot = 0; slot < slots_.allocated; ++slot) {
    ZazuverivBaseClass *object = slots_[slot];
    slots_.data[slot] = nullptr;
    delete object;
  }
}

ZazuverivBaseClass *HandleTable::lookup(int64_t handle) const {
  std::lock_guard<std::mutex> lock(mutex_);
  if (handle < 0 || static_cast<uint64_t>(handle) >= slots_.allocated) return nullptr;
  return slots_[static_cast<uint64_t>(handle)];
}

ZazuverivBaseClass *HandleTable::lookup(int64_t handle, int32_t kind) const {
  ZazuverivBaseClass *object = lookup(handle);
  return object && object->kind == kind ? object : nullptr;
}

uint64_t HandleTable::slotCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return slots_.allocated;
}

int64_t HandleTable::liveCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return live_;
}

int64_t HandleTable::store(ZazuverivBaseClass *object) {
  std::lock_guard<std::mutex> lock(mutex_);
  uint64_t slot = 0;
  while (slot < slots_.allocated && slots_[slot]) ++slot;
  try {
    if (!slots_.setPointer(object, slot, true)) return -1;
  } catch (const std::exception &) {
    return -1;
  }
  ++live_;
  object->handleIndex = static_cast<int64_t>(slot);
  if (object->kind == ZazuverivBaseClass::kindConfiguration) {
    auto *configuration = static_cast<ConfigClass *>(object);
    EngineGlobals *globals = engineGlobals();
    if (globals && !configuration->isNotDefault())
      globals->adoptDefaultConfiguration(object->handleIndex, configuration);
  }
  return object->handleIndex;
}

ZazuverivBaseClass *HandleTable::detach(uint64_t slot) {
  ZazuverivBaseClass *object = slots_[slot];
  slots_.data[slot] = nullptr; // the table owns nothing: clearing a slot never deletes
  --live_;
  if (object->kind == ZazuverivBaseClass::kindConfiguration) {
    if (EngineGlobals *globals = engineGlobals()) globals->dropDefaultConfiguration(static_cast<ConfigClass *>(object));
  }
  return object;
}

ZazuverivBaseClass *HandleTable::release(int64_t handle) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (handle < 0 || static_cast<uint64_t>(handle) >= slots_.allocated) return nullptr;
  ZazuverivBaseClass *object = slots_[static_cast<uint64_t>(handle)];
  if (!object) return nullptr;
  if (object->lockCount.load() > 0) {
    object->freePending = true;
    return nullptr;
  }
  return detach(static_cast<uint64_t>(handle));
}

ZazuverivBaseClass *HandleTable::releaseFirst() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (uint64_t slot = 0; slot < slots_.allocated; ++slot) {
    if (slots_[slot]) return detach(slot);
  }
  return nullptr;
}

HandleTable::LockResult HandleTable::lockOrUnlock(int64_t handle, int32_t flags) {
  LockResult result;
  std::lock_guard<std::mutex> lock(mutex_);
  if (handle < 0 || static_cast<uint64_t>(handle) >= slots_.allocated) return result;
  ZazuverivBaseClass *object = slots_[static_cast<uint64_t>(handle)];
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
  for (uint64_t slot = 0; slot < slots_.allocated; ++slot) {
    ZazuverivBaseClass *object = slots_[slot];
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

  ZazuverivBaseClass *object;
  ConfigClass *configuration = nullptr;
  if (flags & newConfiguration) {
    configuration = new ConfigClass(*globals);
    if (flags & newNotDefault) configuration->configurationFlags |= ConfigClass::notDefault;
    object = configuration;
  } else if (flags & newJob) {
    object = new JobClass();
  } else if (flags & newResult) {
    object = new ResultClass();
  } else {
    return reportDllError(-2, location, u"could not allocate needed memory");
  }

  std::unique_lock<std::mutex> creation(globals->handleMutex);
  int64_t handle = table->store(object);
  if (handle < 0) {
    creation.unlock();
    delete object;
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
  delete table->release(handle);
  return handle;
}

int64_t lockHandle(int64_t handle, int32_t flags) {
  HandleTable *table = engineHandleTable();
  if (!table) return handle;
  HandleTable::LockResult result = table->lockOrUnlock(handle, flags);
  if (!result.valid) return handle;
  int64_t answer = handle;
  if (result.wasNotLocked) answer = reportDllError(-1, u"QNBHandle", u"tried to unlock handle that isn't locked");
  delete result.freed;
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
