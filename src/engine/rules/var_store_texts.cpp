// The kept text blocks of values: per thread, a list per size class of blocks (8 to 128 units and more), reached
// through one pointer of the initial-exec TLS model, as the block pool's lists are. Only the blocks (of the C heap)
// are kept: the text objects go back to the block pool, whose slabs a kept object would hold.
#include "engine/rules/var_store_texts.h"

#include <array>
#include <cstddef>
#include <cstdlib>

#include "base/memory_poison.h"


namespace value_texts {

namespace {

// The least units of each class's blocks: a block is kept in the last class it holds, and a text takes a block of
// the first class that holds it.
constexpr std::array<size_t, 5> classUnits = {8, 16, 32, 64, 128};
// A block of this many units or more is freed, not kept.
constexpr size_t keptUnitsLimit = 256;

// The most blocks kept of class k: keptBytesPerClass of blocks of its least units.
constexpr size_t keptLimitOf(size_t k) { return keptBytesPerClass / (classUnits[k] * sizeof(char16_t)); }
// Where the blocks of class k begin in KeptTexts::blocks.
constexpr size_t firstSlotOf(size_t k) { return k == 0 ? 0 : firstSlotOf(k - 1) + keptLimitOf(k - 1); }
constexpr size_t slotCount = firstSlotOf(classUnits.size());

// A block of class k holds at least classUnits[k] units.
struct KeptTexts {
  std::array<char16_t *, slotCount> blocks;
  std::array<size_t, classUnits.size()> counts{};

  ~KeptTexts() {
    for (size_t k = 0; k < classUnits.size(); ++k)
      for (size_t i = 0; i < counts[k]; ++i) {
        char16_t *block = blocks[firstSlotOf(k) + i];
        poison::unmark(block, classUnits[k] * sizeof(char16_t));
        std::free(block);
      }
  }
};

// This thread's lists, made by its first kept object; after the thread's end (later thread-exit destructors may
// still free values) it names ended, and nothing is kept.
char ended;
[[gnu::tls_model("initial-exec")]] constinit thread_local KeptTexts *keptTexts = nullptr;

struct ThreadExit {
  ~ThreadExit() {
    KeptTexts *mine = keptTexts;
    keptTexts = reinterpret_cast<KeptTexts *>(&ended);
    if (mine && mine != reinterpret_cast<KeptTexts *>(&ended)) delete mine;
  }
};

[[gnu::noinline]] KeptTexts *makeKeptTexts() noexcept {
  try {
    keptTexts = new KeptTexts();
    static thread_local ThreadExit freeAtExit;
    (void)freeAtExit;
  } catch (...) {
    return nullptr;
  }
  return keptTexts;
}

} // namespace

bool takeKept(StrStore &text, size_t units) noexcept {
  KeptTexts *mine = keptTexts;
  if (!mine || mine == reinterpret_cast<KeptTexts *>(&ended)) return false;
  for (size_t k = 0; k < classUnits.size(); ++k) {
    if (classUnits[k] < units) continue;
    if (mine->counts[k] == 0) return false;
    char16_t *block = mine->blocks[firstSlotOf(k) + --mine->counts[k]];
    poison::unmark(block, classUnits[k] * sizeof(char16_t));
    // (the class's least units: the block may hold more, which only a resize would use)
    block[0] = 0;
    text.string = block;
    text.capacity = classUnits[k];
    text.length = 0;
    return true;
  }
  return false;
}

size_t blockUnitsFor(size_t units) noexcept {
  for (const size_t least : classUnits)
    if (least >= units) return least;
  return units;
}

bool keep(StrStore *text) noexcept {
  const size_t units = text->capacity;
  if (units < classUnits[0] || units >= keptUnitsLimit) return false;
  KeptTexts *mine = keptTexts;
  if (mine == reinterpret_cast<KeptTexts *>(&ended)) return false;
  if (!mine && !(mine = makeKeptTexts())) return false;
  size_t k = classUnits.size() - 1;
  while (classUnits[k] > units) --k;
  if (mine->counts[k] == keptLimitOf(k)) return false;
  char16_t *block = text->string;
  text->string = nullptr;
  text->capacity = 0;
  text->length = 0;
  poison::mark(block, classUnits[k] * sizeof(char16_t));
  mine->blocks[firstSlotOf(k) + mine->counts[k]++] = block;
  return true;
}

} // namespace value_texts
