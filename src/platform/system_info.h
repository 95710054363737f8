#pragma once
// Facts about the running process and the system it runs on. Texts are UTF-16, converted from the system's UTF-8 at
// this boundary. Every call asks the system (or reads the environment) anew.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sysinfo {

// The absolute path of the running program's executable file (the host program when called from a loaded
// library); empty when the system does not tell.
std::u16string executablePath();

// The release text of the running kernel (such as "6.1.0-18-amd64"); empty when the system does not tell.
std::u16string kernelRelease();

// The system's name from os-release (PRETTY_NAME of /etc/os-release, else of /usr/lib/os-release; a file given
// here instead for tests), unquoted; empty when neither tells.
std::u16string osName(const char *releaseFile = nullptr);

// The computer's host name; empty when the system does not tell.
std::u16string hostName();

// Whether an interface other than loopback is up and has an address (the machine is on a network).
bool hasNetworkInterface();

// True when the process runs with the rights of the system's administrator (effective user id 0).
bool isElevated();

// The real user id of the process (a peer of a local channel is trusted only when it has the same).
uint32_t currentUserId();

// The user's locale as the environment names it: the first non-empty of LC_ALL, LC_CTYPE and LANG, as written
// (such as "de_DE.UTF-8"); "C" when none is set. The process locale is neither read nor changed.
std::u16string userLocale();

// The absolute path of the program called name in the first absolute folder of $PATH (the system's default search
// path when PATH is not set) that holds an executable regular file of that name. Empty when there is none, and for
// an empty name or one holding a slash or a NUL unit. Relative and empty PATH entries are skipped, so a program is
// never taken from the current folder.
std::u16string findProgram(std::u16string_view name);

// The absolute path of the file of the loaded program or library that holds address (code or data); empty when
// the system does not tell.
std::u16string modulePath(const void *address);

// The value of the environment variable name; empty when it is not set.
std::u16string environmentValue(const char *name);

// Hands the memory that the allocator keeps free back to the system (after a large piece of work).
void returnFreeMemory();

// From now on blocks of at least bytes get memory of their own, given back to the system as soon as they are
// freed. (Left alone, the allocator raises that size as a program frees large blocks, up to 32 MiB, and keeps the
// blocks below it in heaps of its threads that returnFreeMemory cannot shrink.)
void returnLargeBlocksWhenFreed(size_t bytes);

// The identifier of the process (which is also the identifier of its main thread).
uint32_t processId();

} // namespace sysinfo
