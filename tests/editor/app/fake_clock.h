#pragma once
// The tick count that the document state reads, moved by the test by hand while a FakeClock lives.
#include <cstdint>

namespace editortest {

void setTicks(uint64_t ticks);

class FakeClock {
public:
  explicit FakeClock(uint64_t start) { setTicks(start); }
  ~FakeClock();
  FakeClock(const FakeClock &) = delete;
  FakeClock &operator=(const FakeClock &) = delete;
};

} // namespace editortest
