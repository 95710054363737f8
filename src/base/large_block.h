#pragma once
// Blocks for the tables of a run that may grow to megabytes (the child slots of a parent with many children, the
// bytes of a loaded file). A block below mappedFrom bytes comes from the C allocator; a larger one is a mapping of
// its own (platform/pages.h), which grows in place or is moved by the system without a copy and goes back to the
// system when it is freed, so that a table that grows leaves no old copies in the heap and one that is freed leaves
// no resident hole. The caller keeps the block's size: it decides the form, and resize and release take it.
#include <cstddef>

namespace largeblock {

// The smallest block that is a mapping of its own.
inline constexpr size_t mappedFrom = size_t{1} << 17;

// Whether a block of that many bytes is a mapping.
inline bool isMapped(size_t bytes) { return bytes >= mappedFrom; }
// A block of bytes (above 0) bytes, or null when there is no room. A mapping is zero-filled; a smaller block is not.
void *allocate(size_t bytes);
// The block of oldBytes at block (null: none, oldBytes 0) resized to newBytes (above 0), keeping its first
// min(oldBytes, newBytes) bytes; null when there is no room, the old block then staying as it was.
void *resize(void *block, size_t oldBytes, size_t newBytes);
// Gives back a block of bytes bytes; nothing for null.
void release(void *block, size_t bytes) noexcept;

} // namespace largeblock
