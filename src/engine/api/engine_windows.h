#pragma once
// The engine's windows. A host that has windows declares it (QNBSetPointer hostWindowsPointer); the first window
// request after that loads the dialogs library (engine/api/dialogs_link.h) from the engine library's own folder,
// never from a search path, once per process. When the library is missing or refuses, the engine stays headless
// and its debug log says why. Windows are shown on the thread that declared them only: a request from another
// thread gets the headless answer.
#include "engine/api/host_services.h"

// A host declares (true) or withdraws (false) that it has windows, on the thread its windows run on.
void declareHostWindows(bool declared);

// The dialog services for a window request of the calling thread. Without a declaration: dialogServices() as it
// stands. With one: the dialogs library is loaded first when that was not tried yet; then, off the windows thread,
// an empty record (every pointer null, the headless answers).
const DialogServices &windowServices();
