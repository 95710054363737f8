#pragma once
// The exported interface of the engine library (qnbvalidatorV260-x64.so). Hosts load the library and bind every
// export by name; nothing else of the library is visible. Wide texts are UTF-16 (const char16_t *).
//
// Conventions of every export: a failure is reported at once through the engine's error dialog and answered with a
// negative code of the export's family; no exception ever leaves an export. After the engine was shut down, the
// exports fail cleanly (the handle exports behave as for a table without slots).
#include <cstdint>

#define BRD_EXPORT extern "C" __attribute__((visibility("default")))

// --- handles ------------------------------------------------------------------------------------------------------

// Makes a handle: flag 1 a configuration, 2 a job, 4 a result (the lowest wins); 8 the configuration reads its
// options from the registry, 0x10 (with 8) it also loads its configuration file, 0x20 it is not the default
// configuration. The handle, or -2 (no kind bit), -3 (the table cannot grow), -4 (registry read failed), -5
// (configuration file not loaded).
BRD_EXPORT int64_t QNBGetNewHandle(int32_t flags);
// Flag 1 frees every handle (0, or -4 when a free failed); otherwise frees one handle (deferred to its last unlock
// while it is locked) and returns the handle argument, also for one that names nothing.
BRD_EXPORT int64_t QNBFreeHandle(int64_t handle, int32_t flags);
// Flag 1 locks the handle against freeing, flag 2 unlocks it (both: lock first). Returns the handle argument, or
// -1 after an unlock of a handle that was not locked.
BRD_EXPORT int64_t QNBHandle(int64_t handle, int32_t flags);
// The number of live handles.
BRD_EXPORT int64_t QNBGetNumberOfHandles();

// --- test hook ----------------------------------------------------------------------------------------------------
// For the engine's own tests only; hosts never call it.

// A dialog as the engine shows it.
struct BRDDialogRecord {
  int32_t kind;                 // 0 a plain message box, 1 a task dialog
  uint32_t type;                // a plain box's message-box flags (0 for a task dialog)
  const char16_t *title;
  const char16_t *mainInstruction; // empty for a plain box
  const char16_t *content;         // a plain box's whole text
  const char16_t *footer;
  const char16_t *expandedText;
  int32_t icon;                 // task dialog: 0 none, 1 error, 2 question, 3 warning, 4 information
  int32_t footerIcon;           // the same numbers
  const int32_t *buttons;       // task dialog: the answers of its buttons in the order shown
  int32_t buttonCount;
  int32_t defaultButton;        // the answer of the default button
};

// Answers a dialog. A negative answer to a task dialog means that task dialogs cannot be shown.
typedef int32_t (*BRDDialogRecorder)(void *context, const BRDDialogRecord *record);

// Operations of BRDTestHook.
enum : int32_t {
  BRDTestSetDialogRecorder = 1, // function: a BRDDialogRecorder (null: the headless default), context: its context
  BRDTestShutDown = 2,          // runs the engine shutdown
};

// Runs a test operation; 0, or -1 for an unknown operation.
BRD_EXPORT int64_t BRDTestHook(int32_t operation, void *function, void *context);
