#include "engine/css/style_arena.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr size_t maxChunkSize = 256 * 1024;

} // namespace

StyleArena::~StyleArena() = default;

void *StyleArena::allocate(size_t size, size_t align) {
  const auto address = reinterpret_cast<uintptr_t>(next_);
  const size_t pad = next_ ? (align - address % align) % align : 0;
  if (!next_ || static_cast<size_t>(end_ - next_) < pad + size) {
    const size_t bytes = std::max(chunkSize_, size);
    chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes));
    next_ = chunks_.back().get();
    end_ = next_ + bytes;
    chunkSize_ = std::min(chunkSize_ * 2, maxChunkSize);
    std::byte *room = next_;
    next_ += size;
    return room;
  }
  std::byte *room = next_ + pad;
  next_ = room + size;
  return room;
}
