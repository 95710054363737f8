#pragma once
// Memory taken from the system by whole pages, for the few tables of a run that grow to megabytes: a table kept
// here grows (or shrinks) in place or is moved by the system without a copy, and what it gives back returns to the
// system at once, so that neither an old copy nor a freed table stays resident in the process's heap.
#include <cstddef>

namespace pages {

// The size of a page; every mapping covers whole pages.
size_t pageSize();
// bytes (at most SIZE_MAX less a page) rounded up to whole pages (0 stays 0).
size_t roundToPages(size_t bytes);
// A new zero-filled mapping of at least bytes (above 0) bytes, or null when the system has no room.
void *map(size_t bytes);
// The mapping of oldBytes at block resized to at least newBytes (above 0): in place when the pages behind it are
// free, else moved; its first min(oldBytes, newBytes) bytes are kept. Null when the system has no room: the old
// mapping then stays as it was.
void *remap(void *block, size_t oldBytes, size_t newBytes);
// Gives back a mapping that map or remap made for bytes (the same size that was asked for); nothing for null.
void unmap(void *block, size_t bytes) noexcept;
// Gives the memory of the whole pages within the bytes at block (any memory of the process, such as a block of the
// heap) back to the system, keeping the addresses: each such page reads as zeros when it is next touched and takes
// memory again only then. The parts of pages at either end are left alone.
void discard(void *block, size_t bytes) noexcept;
// Gives the whole free pages of the process's heap (what the ordinary allocator holds for blocks freed since) back to
// the system.
void trimHeap() noexcept;

// Whether the C library's allocator holds the heap. Under AddressSanitizer the sanitizer's allocator does: the C
// library's trim and tuning have nothing to act on then, and touching its arenas makes a later thread exit fail an
// assertion of the C library's.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool cLibraryHeap = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool cLibraryHeap = false;
#else
inline constexpr bool cLibraryHeap = true;
#endif
#else
inline constexpr bool cLibraryHeap = true;
#endif

} // namespace pages
