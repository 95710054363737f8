#pragma once
// Memory figures that the benchmarks report next to their times.
#include <malloc.h>

#include <cstdint>

// The bytes that malloc holds for the program (small blocks and mapped ones).
inline int64_t heapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<int64_t>(info.uordblks + info.hblkhd);
}
