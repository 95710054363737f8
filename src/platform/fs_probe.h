#pragma once
// What a link checker asks of a local path: the kind and size of the entry, the path as the file system spells it,
// and the opening of regular files only, so that a path naming a FIFO or a device never blocks the caller; and a
// file over bytes in memory, for the readers of file headers. UTF-16
// paths, converted to UTF-8 at this boundary; empty paths and paths holding a NUL unit name nothing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace fs {

enum class EntryKind { none, file, folder, other };
// What an entry of kind other is.
enum class OtherKind { none, fifo, device, socket };

struct EntryInfo {
  EntryKind kind = EntryKind::none; // symbolic links followed; other: a FIFO, a device, a socket
  uint64_t size = 0;                // of a regular file
  OtherKind other = OtherKind::none; // of kind other
};

EntryInfo entryInfo(std::u16string_view path);

// The path with each of its '/'-separated names spelled as stored: a name that does not exist as written is
// replaced by the first entry of its folder equal to it ignoring case. Empty when some name has no such entry.
std::u16string storedPathName(std::u16string_view path);

// Opens the regular file at path for reading bytes (without waiting, close-on-exec); null for anything else.
std::FILE *openRegularFile(std::u16string_view path);

// A read-only file over the size bytes at bytes (which must stay while it is open), for readers that take a file;
// null when size is 0 or it cannot be made. Closed with fclose.
std::FILE *openBytesAsFile(const void *bytes, size_t size);

} // namespace fs
