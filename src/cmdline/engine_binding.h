#pragma once
// The engine library as the command line processor uses it: loaded at run time by file name, every export bound by
// name (a library that lacks one is refused), the configuration loaded once, validation and tool jobs run.
#include <cstdint>

#include "base/str_store.h"
#include "host/engine_api.h"

// The bound exports (valid after bindEngine answered 0 or 1).
const EngineApi &engine();

// Flags of bindEngine.
enum : uint32_t { bindLoad = 1, bindFree = 2 };

// bindLoad loads and binds the library: 0 bound now, 1 already bound, -5 bound but no configuration handle, -6 not
// loaded or not bound (with its message). bindFree frees it: 2 freed, 3 nothing to free. -1 with neither flag.
int32_t bindEngine(uint32_t flags);

// Loads the configuration of the configuration handle once; false (with moreInfo) when it cannot be loaded.
bool loadConfiguration(const void *owner);

// One validation job of the current document (or posted data) with the line's switches.
bool validateDocument(const void *owner);

// Validates the document argument: mode 1 for the V command (results always in the viewer), 2 for a plain
// document.
bool validateWithMode(const void *owner, int mode);

// 0 not applicable, 1 the document was opened in the output viewer, -2 no document, -3 document not found. No
// keyboard is read by this program, so the Shift key never counts as held: the answer is always 0.
int32_t openInViewerOnShift(const void *owner);

// Whether the path names an existing regular file (a URL never does); otherwise the "Cannot open" message (which
// tells a missing file from one that is not a regular file) and, with setStatus, status 1.
bool checkDocumentExists(const StrStore &path, bool setStatus);

// The tool commands C, L, S, T and U on the document.
bool runToolCommand(const void *owner, char16_t letter);

// Offers veoFile to the job; false when the engine refuses it (veoFile then stays set).
bool applyVeoFileToJob(int64_t job);

// moreInfo from the job's failure text (a handle >= 0), or cleared (a negative handle).
void setMoreInfoFromJob(int64_t job);
