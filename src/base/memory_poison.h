#pragma once
// Memory that a pool keeps for reuse is marked poisoned while it is free, so that the address sanitizer reports a
// use after free of it as it does for the heap's own; without the sanitizer both calls are nothing.
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define BRD_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRD_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef BRD_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace poison {

// The bytes may not be touched until unmarked.
inline void mark(const void *bytes, size_t size) noexcept {
#ifdef BRD_ADDRESS_SANITIZER
  ASAN_POISON_MEMORY_REGION(bytes, size);
#else
  (void)bytes;
  (void)size;
#endif
}

// The bytes may be used again.
inline void unmark(const void *bytes, size_t size) noexcept {
#ifdef BRD_ADDRESS_SANITIZER
  ASAN_UNPOISON_MEMORY_REGION(bytes, size);
#else
  (void)bytes;
  (void)size;
#endif
}

} // namespace poison
