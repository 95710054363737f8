#pragma once
// The handle table: the process-wide table of numbered objects (configurations, jobs, results) through which a
// host names what it owns in the engine, and the handle operations behind the exports QNBGetNewHandle,
// QNBFreeHandle, QNBHandle and QNBGetNumberOfHandles.
//
// A handle is a slot number. The table starts without slots, grows by exactly one slot when a handle is needed and
// no slot is free, and never shrinks; a new handle takes the lowest empty slot. A handle is valid when it is not
// negative, below the number of slots and its slot holds an object.
//
// Threads: every read and change of the slots happens under the table's own lock, held only for the slot work
// itself; objects are deleted after it is released (their destructors may use the table again). Handle creation is
// serialised by the engine state's handle mutex from the choice of the slot to the end of the optional registry
// read and configuration load. Lock counts change atomically; a free of a locked object is deferred to its last
// unlock. An object pointer handed out by lookup stays valid only while its handle lives: a host that frees a
// handle that another thread uses must lock it (QNBHandle) first.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/api/handle_object.h"

class ResultClass;
class ValEngine;

class HandleTable {
public:
  // An empty table without slots.
  HandleTable() = default;
  HandleTable(const HandleTable &) = delete;
  HandleTable &operator=(const HandleTable &) = delete;
  // Deletes every object still held.
  ~HandleTable();

  // The object of a valid handle, else null.
  ZazuverivBaseClass *lookup(int64_t handle) const;
  // The object of a valid handle when it is of the given kind, else null.
  ZazuverivBaseClass *lookup(int64_t handle, int32_t kind) const;
  // The number of slots, and the number of slots that hold an object.
  uint64_t slotCount() const;
  int64_t liveCount() const;

  // Stores the object in the lowest empty slot (or a new slot after the last) and sets its handle index; a
  // configuration without its notDefault flag becomes the engine's default configuration when there is none.
  // Returns the handle (the table owns the object: object becomes null), or -1 (object keeps it) when the table
  // cannot grow.
  int64_t store(std::unique_ptr<ZazuverivBaseClass> &object);
  // Takes the object of a valid handle out of its slot unless it is locked (then only marks the free as pending);
  // a configuration stops being the default. Returns the object taken out (the caller destroys it after the call,
  // outside the table's lock), else null.
  std::unique_ptr<ZazuverivBaseClass> release(int64_t handle);
  // Takes the object of the first slot that holds one out of it, locked or not; null when the table is empty.
  std::unique_ptr<ZazuverivBaseClass> releaseFirst();
  // Result of lockOrUnlock.
  struct LockResult {
    bool valid = false;                   // the handle named an object
    bool wasNotLocked = false;            // an unlock found the lock count at 0 (it stays 0)
    std::unique_ptr<ZazuverivBaseClass> freed; // the object whose pending free the last unlock completed
  };
  // Flag 1 locks, flag 2 unlocks (both: lock first) the object of a valid handle.
  LockResult lockOrUnlock(int64_t handle, int32_t flags);
  // Every job whose last engine is engine forgets it, and so does every result other than except whose engine it
  // is.
  void forgetEngine(const ValEngine *engine, const ResultClass *except);

private:
  // Takes the object out of slot (under the lock).
  std::unique_ptr<ZazuverivBaseClass> detach(uint64_t slot);

  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<ZazuverivBaseClass>> slots_;
  int64_t live_ = 0;
};

// --- the handle operations ----------------------------------------------------------------------------------------
// Each reports its failures through reportDllError with its export's name and returns the code.

// Flag bits of newHandle.
enum : int32_t {
  newConfiguration = 0x1,
  newJob = 0x2,
  newResult = 0x4,
  newReadRegistry = 0x8,      // a configuration reads its options from the registry
  newLoadConfiguration = 0x10, // with newReadRegistry: and loads its configuration file
  newNotDefault = 0x20,       // the configuration is not the default configuration
};

// QNBGetNewHandle: starts the engine when needed and makes a configuration, a job or a result (the lowest of the
// kind bits wins). Returns the handle; -2 without a kind bit ("could not allocate needed memory"); -3 when the
// table cannot grow or the engine was shut down ("setPointer() failed"); -4 when the registry read fails
// ("QNBReadFromRegistry() failed"); -5 when the configuration file cannot be loaded ("QNBHTMLConfiguration() failed
// loading configuration file"); the new handle is freed again after -4 and -5.
int64_t newHandle(int32_t flags);
// QNBFreeHandle: flag 1 frees every handle and returns 0 (-4 when one of those frees failed, "recursive call to
// QNBFreeHandle() failed"); otherwise frees one handle (a locked one when it is unlocked for the last time) and
// returns the handle argument, also for a handle that names nothing. Without a table: as a table without slots.
int64_t freeHandle(int64_t handle, int32_t flags);
// QNBHandle: flag 1 locks, flag 2 unlocks (both: lock first); returns the handle argument, or -1 after an unlock of
// a handle that was not locked ("tried to unlock handle that isn't locked"). A handle that names nothing comes back
// unchanged.
int64_t lockHandle(int64_t handle, int32_t flags);
// QNBGetNumberOfHandles: the number of live handles (0 without a table).
int64_t numberOfHandles();
// With flag 1, copies the options of configuration from into configuration to and returns 0; -1 ("bad handle")
// when either handle does not name a configuration. Without flag 1: nothing, 0.
int32_t QNBHandleOperation(int64_t from, int64_t to, int32_t flags);
