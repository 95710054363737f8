#pragma once
// The life of the engine in a process: loaded (the module recorded) -> started (the engine state and the handle
// table exist; made by the first export that needs them) -> shut down (global integer 16040, or the unloading of
// the library). The start-up runs once and the shutdown runs once; an engine that was shut down does not start
// again, and the exports then fail cleanly.
#include <string>

class EngineGlobals;
class HandleTable;

// Records the library's module when the library is loaded: any address inside it. Builds nothing else.
void engineRecordModule(const void *address);
// The path of the library's file (for its own resources); empty before engineRecordModule.
std::u16string engineModulePath();

// Makes sure the engine has started, starting it on first need: the user's locale recorded, the engine state made
// (with the process's main thread), the handle table made, the first-run setup and the value lookup sets filled.
// True while the engine runs (also when called again on the starting thread during the start-up); false after the
// shutdown. A failure on the way (an exception) leaves the engine not started and is passed on.
bool engineLazyInit();

// How engineShutdown treats running link checks.
enum class ShutdownWait {
  asFlagsSay, // abort them and wait until they end, unless bit 0x40 of global flag word 26000 is set
  never,      // abort them but do not wait (the library is being unloaded)
};

// Shuts the engine down, once per process (later calls return at once): aborts running link checks and waits for
// them as asked, frees the spell checker's parsing objects, frees every handle (locked ones too), the handle table
// and the engine state, and empties the process-wide text pools. An engine that never started is only marked shut
// down (its pools emptied).
void engineShutdown(ShutdownWait wait = ShutdownWait::asFlagsSay);

// The engine state and the handle table: null before the start-up and after the shutdown.
EngineGlobals *engineGlobals();
HandleTable *engineHandleTable();
