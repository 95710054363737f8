#include "platform/pages.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace pages {

size_t pageSize() {
  static const size_t size = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  return size;
}

size_t roundToPages(size_t bytes) {
  const size_t page = pageSize();
  return (bytes + page - 1) & ~(page - 1);
}

void *map(size_t bytes) {
  if (bytes == 0 || bytes > SIZE_MAX - pageSize()) return nullptr;
  void *block = ::mmap(nullptr, roundToPages(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return block == MAP_FAILED ? nullptr : block;
}

void *remap(void *block, size_t oldBytes, size_t newBytes) {
  if (newBytes == 0 || newBytes > SIZE_MAX - pageSize()) return nullptr;
  const size_t from = roundToPages(oldBytes);
  const size_t to = roundToPages(newBytes);
  if (from == to) return block;
  void *moved = ::mremap(block, from, to, MREMAP_MAYMOVE);
  return moved == MAP_FAILED ? nullptr : moved;
}

void unmap(void *block, size_t bytes) noexcept {
  if (block) ::munmap(block, roundToPages(bytes));
}

void discard(void *block, size_t bytes) noexcept {
  if (!block) return;
  const uintptr_t page = pageSize();
  const uintptr_t start = (reinterpret_cast<uintptr_t>(block) + page - 1) & ~(page - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + bytes) & ~(page - 1);
  if (end > start) ::madvise(reinterpret_cast<void *>(start), end - start, MADV_DONTNEED);
}

void trimHeap() noexcept {
  if (cLibraryHeap) ::malloc_trim(0);
}

} // namespace pages
