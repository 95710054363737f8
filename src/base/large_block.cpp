#include "base/large_block.h"

#include <cstdlib>
#include <cstring>

#include "platform/pages.h"

namespace largeblock {

void *allocate(size_t bytes) { return isMapped(bytes) ? pages::map(bytes) : std::malloc(bytes); }

void *resize(void *block, size_t oldBytes, size_t newBytes) {
  if (!block) return allocate(newBytes);
  const bool wasMapped = isMapped(oldBytes);
  const bool mapped = isMapped(newBytes);
  if (wasMapped && mapped) return pages::remap(block, oldBytes, newBytes);
  if (!wasMapped && !mapped) return std::realloc(block, newBytes);
  // The block changes its form: a copy, then the old one goes.
  void *moved = allocate(newBytes);
  if (!moved) return nullptr;
  std::memcpy(moved, block, oldBytes < newBytes ? oldBytes : newBytes);
  release(block, oldBytes);
  return moved;
}

void release(void *block, size_t bytes) noexcept {
  if (!block) return;
  if (isMapped(bytes)) {
    pages::unmap(block, bytes);
  } else {
    std::free(block);
  }
}

} // namespace largeblock
