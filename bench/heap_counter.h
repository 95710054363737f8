#pragma once
// Counts every block a benchmark program takes from the C heap (operator new and the strings' own blocks alike):
// the program's malloc, calloc and realloc of a null block count and hand on to the C library's. Include it in one
// file of a program only (it defines those three functions).
#include <atomic>
#include <cstddef>
#include <cstdint>

inline std::atomic<int64_t> heapAllocations{0};

extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *block, size_t size);
void *malloc(size_t size) {
  heapAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void *calloc(size_t count, size_t size) {
  heapAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void *realloc(void *block, size_t size) {
  if (!block) heapAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(block, size);
}
}
