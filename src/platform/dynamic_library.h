#pragma once
// Shared libraries loaded at run time and bound by symbol name. Paths are UTF-16 here and UTF-8 towards the system.
#include <string>
#include <string_view>

namespace dynlib {

// Loads the library at path (a name without '/' is looked up by the system's library search) with its symbols kept
// local to it, kept mapped until the process ends (see close). The library's handle, or null with the system's reason in *error when given.
void *open(std::u16string_view path, std::u16string *error = nullptr);

// The address of the exported symbol name in the library, or null when the library lacks it (or either is null).
void *symbol(void *library, const char *name);

// Gives up a handle that open returned; a null handle is ignored. The library itself stays mapped until the process
// ends: the destructors of its thread-local objects run when their threads end, which may be after the handle is
// given up (the main thread's run at exit).
void close(void *library);

} // namespace dynlib
