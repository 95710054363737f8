#pragma once
// Hash and equality of words compared ignoring case (unit by unit after lower-casing, u16::toLower), for hash tables
// keyed by names and words; NoCaseWordMap, a table of such words for the per-word paths; findFoldedName, the lookup
// of a name in a sorted table of lower-case names.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/hash_utils.h"
#include "base/open_slots.h"
#include "platform/text.h"

// The longest name findFoldedName looks up; a table it searches holds no longer one.
inline constexpr size_t foldedNameLimit = 32;

// In the entries begin .. end, sorted by their lower-case member name (as std::u16string_view orders), the entry whose
// name equals name ignoring case; end when there is none. The name is lower-cased once, into the stack.
template <class Iterator> Iterator findFoldedName(Iterator begin, Iterator end, std::u16string_view name) {
  if (name.empty() || name.size() > foldedNameLimit) return end;
  char16_t folded[foldedNameLimit];
  for (size_t i = 0; i < name.size(); ++i) folded[i] = u16::toLower(name[i]);
  const std::u16string_view key(folded, name.size());
  const Iterator found = std::lower_bound(
      begin, end, key, [](const auto &entry, std::u16string_view wanted) { return entry.name < wanted; });
  return found != end && found->name == key ? found : end;
}

// Both run once or more per word and per name: they are inline, and ASCII units are lower-cased in place
// (u16::toLower answers them without a call).
struct NoCaseWordHash {
  using is_transparent = void; // texts of any string type look up a table keyed by one
  size_t operator()(std::u16string_view word) const noexcept {
    uint64_t hash = 1469598103934665603ull; // FNV-1a over the lower-cased units
    for (char16_t unit : word) {
      hash ^= static_cast<uint16_t>(u16::toLower(unit));
      hash *= 1099511628211ull;
    }
    return static_cast<size_t>(hash);
  }
};
struct NoCaseWordEqual {
  using is_transparent = void;
  bool operator()(std::u16string_view a, std::u16string_view b) const noexcept {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i] && u16::toLower(a[i]) != u16::toLower(b[i])) return false;
    return true;
  }
};

// Words compared ignoring case, each mapped to a record the caller owns. The table holds views: a word's text must
// stay unchanged while it is in. Open addressing over slots of word, hash and record, probed linearly, at most half
// full (doubled when it would be more), so that a lookup hashes the word once and compares the texts of one hash
// only. A caller that looks a word up and then adds it passes the hash it computed to both.
template <class T> class NoCaseWordMap {
public:
  // The hash of the word's lower-cased units (as NoCaseWordEqual compares them), mixed four units at a time, the
  // last four (which may overlap the four before) closing it. ASCII units are lower-cased four at once, in the word
  // that holds them; a group with any other unit goes through u16::toLower unit by unit.
  static size_t hashOf(std::u16string_view word) {
    const char16_t *at = word.data();
    const size_t n = word.size();
    uint64_t hash = n * hashFactor;
    if (n < 4) {
      if (n == 0) return 0;
      uint64_t units = at[0];
      if (n > 1) units |= static_cast<uint64_t>(at[1]) << 16;
      if (n > 2) units |= static_cast<uint64_t>(at[2]) << 32;
      return static_cast<size_t>(mixed(hash, folded(units, at, n)));
    }
    for (size_t i = 0; i + 4 < n; i += 4) hash = mixed(hash, folded(unitWord(at + i), at + i, 4));
    return static_cast<size_t>(mixed(hash, folded(unitWord(at + n - 4), at + n - 4, 4)));
  }

  // The record of word, null when the word is not in.
  T *find(std::u16string_view word) const { return find(word, hashOf(word)); }
  T *find(std::u16string_view word, size_t hash) const {
    if (slots_.empty()) return nullptr;
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask; slots_[at].record; at = (at + 1) & mask)
      if (slots_[at].hash == hash && NoCaseWordEqual()(slots_[at].word, word)) return slots_[at].record;
    return nullptr;
  }
  // The same, and exact set to whether the record's word has the very units of word: the units are compared as
  // they are first, most words being met again written alike, and ignoring case only when they differ.
  T *find(std::u16string_view word, size_t hash, bool &exact) const {
    exact = false;
    if (slots_.empty()) return nullptr;
    const size_t mask = slots_.size() - 1;
    for (size_t at = hash & mask; slots_[at].record; at = (at + 1) & mask) {
      const Slot &slot = slots_[at];
      if (slot.hash != hash || slot.word.size() != word.size()) continue;
      if (sameUnits(slot.word.data(), word.data(), word.size())) {
        exact = true;
        return slot.record;
      }
      if (NoCaseWordEqual()(slot.word, word)) return slot.record;
    }
    return nullptr;
  }
  // Adds a word that is not in yet (hash: hashOf(word)).
  void insert(std::u16string_view word, size_t hash, T *record) {
    if ((used_ + 1) * 2 > slots_.size()) grow();
    const size_t mask = slots_.size() - 1;
    size_t at = hash & mask;
    while (slots_[at].record) at = (at + 1) & mask;
    slots_[at] = Slot{word, hash, record};
    ++used_;
  }
  void insert(std::u16string_view word, T *record) { insert(word, hashOf(word), record); }
  // Takes word out; false when it was not in. The slots after it move back, so that no lookup stops short.
  bool erase(std::u16string_view word) {
    if (slots_.empty()) return false;
    const size_t hash = hashOf(word), mask = slots_.size() - 1;
    size_t at = hash & mask;
    for (; slots_[at].record; at = (at + 1) & mask)
      if (slots_[at].hash == hash && NoCaseWordEqual()(slots_[at].word, word)) break;
    if (!slots_[at].record) return false;
    for (size_t next = (at + 1) & mask; slots_[next].record; next = (next + 1) & mask) {
      // The slot may fill the hole when the hole lies between the slot's home and the slot itself.
      if (((next - (slots_[next].hash & mask)) & mask) >= ((next - at) & mask)) {
        slots_[at] = slots_[next];
        at = next;
      }
    }
    slots_[at] = Slot();
    --used_;
    return true;
  }
  // Makes room for words words in all without growing (at most half full); a table that has it already is kept.
  void reserve(size_t words) {
    size_t size = slots_.empty() ? firstSlotCount : slots_.size();
    while (size < 2 * words) size *= 2;
    if (size > slots_.size()) regrowOpenSlots(slots_, size, [](const Slot &slot) { return slot.record != nullptr; });
  }
  // Takes every word out; the slots are kept for the next words.
  void clear() {
    if (used_ == 0) return;
    std::fill(slots_.begin(), slots_.end(), Slot());
    used_ = 0;
  }
  bool empty() const { return used_ == 0; }
  size_t size() const { return used_; }

private:
  static constexpr uint64_t hashFactor = 0x9E3779B97F4A7C15ull;
  static uint64_t mixed(uint64_t hash, uint64_t units) {
    hash = (hash ^ units) * hashFactor;
    return hash ^ (hash >> 29);
  }
  // The n units at (1 to 4), packed in units (unit i in bits 16 * i, the missing ones 0), lower-cased.
  static uint64_t folded(uint64_t units, const char16_t *at, size_t n) {
    if (units & 0xFF80FF80FF80FF80ull) return foldedOther(at, n);
    // In each unit below 0x80: bit 7 of unit + 0x3F is set from 'A' on, that of unit + 0x25 from past 'Z'.
    const uint64_t capitals =
        ((units + 0x003F003F003F003Full) & ~(units + 0x0025002500250025ull)) & 0x0080008000800080ull;
    return units + (capitals >> 2);
  }
  [[gnu::noinline]] static uint64_t foldedOther(const char16_t *at, size_t n) {
    uint64_t units = 0;
    for (size_t i = 0; i < n; ++i) units |= static_cast<uint64_t>(u16::toLower(at[i])) << (16 * i);
    return units;
  }

  struct Slot {
    std::u16string_view word;
    size_t hash = 0;
    T *record = nullptr; // null: a free slot
  };
  static constexpr size_t firstSlotCount = 64;
  void grow() {
    regrowOpenSlots(slots_, slots_.empty() ? firstSlotCount : slots_.size() * 2,
                    [](const Slot &slot) { return slot.record != nullptr; });
  }

  std::vector<Slot> slots_; // a power of two in size, or empty before the first word
  size_t used_ = 0;
};
