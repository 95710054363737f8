// The table of lines and the append-only buffer of FileStore (see base/file_store_text.h).
#include "base/file_store_text.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace {

constexpr uint64_t kFirstBlockUnits = 64;       // the first block of a buffer: a few short lines
constexpr uint64_t kLargestBlockUnits = 32768;  // blocks double up to this size (64 KB)
constexpr uint64_t kWasteWorthCompacting = 65536; // less waste than this is never worth a copy

void copyUnits(char16_t *to, std::u16string_view from) {
  if (!from.empty()) std::memmove(to, from.data(), from.size() * sizeof(char16_t));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// FileStoreLines

FileStoreLines::Entry FileStoreLines::entryOutOfReach(char16_t *string, uint64_t length) {
  if (!anchor_ && string && length < farLength) {
    anchor_ = reinterpret_cast<uintptr_t>(string);
    return Entry{0, static_cast<uint32_t>(length)};
  }
  if (far_.size() >= INT32_MAX) throw std::length_error("FileStoreLines: too many lines out of reach");
  far_.push_back(FileStoreLine{string, length});
  return Entry{static_cast<int32_t>(far_.size() - 1), farLength};
}

void FileStoreLines::setBeside(Entry &entry, char16_t *string, uint64_t length) {
  // A line beside the table keeps its side entry while it stays out of reach.
  const Entry made = entryOf(string, length);
  if (made.length == farLength) {
    far_[static_cast<uint32_t>(entry.start)] = far_[static_cast<uint32_t>(made.start)];
    far_.pop_back();
    return;
  }
  entry = made;
}

void FileStoreLines::moveBase(char16_t *from, char16_t *to) {
  const auto start = reinterpret_cast<uintptr_t>(from);
  if (!textStart_ || start != textStart_ || to == from) return;
  // (The old place is compared, never read.)
  const uintptr_t end = start + textUnits_ * sizeof(char16_t);
  const auto moved = [&](char16_t *string) {
    const auto at = reinterpret_cast<uintptr_t>(string);
    return at >= start && at < end ? to + (at - start) / sizeof(char16_t) : string;
  };
  for (FileStoreLine &line : far_) line.string = moved(line.string);
  // Every line kept by distance is kept again from the new anchor: the text's lines follow the text, the others
  // stay where they are.
  const uintptr_t oldAnchor = anchor_;
  anchor_ = reinterpret_cast<uintptr_t>(to);
  textStart_ = anchor_;
  for (Entry &entry : entries_) {
    if (entry.length == farLength) continue;
    const uintptr_t at = oldAnchor + static_cast<uintptr_t>(static_cast<intptr_t>(entry.start) *
                                                            static_cast<intptr_t>(sizeof(char16_t)));
    entry = entryOf(moved(reinterpret_cast<char16_t *>(at)), entry.length);
  }
}

void FileStoreLines::reserve(uint64_t n) {
  entries_.reserve(static_cast<size_t>(n));
  sync();
}

void FileStoreLines::insert(uint64_t index, char16_t *string, uint64_t length) {
  const Entry entry = entryOf(string, length);
  entries_.insert(static_cast<size_t>(index), entry);
  sync();
}

void FileStoreLines::keep(const std::vector<uint64_t> &order) {
  LargeArray<Entry> kept;
  kept.reserve(order.size());
  for (uint64_t index : order) kept.push_back(entries_[static_cast<size_t>(index)]);
  entries_.swap(kept);
  sync();
}

void FileStoreLines::takeFrom(FileStoreLines &other) {
  entries_ = std::move(other.entries_);
  far_ = std::move(other.far_);
  anchor_ = other.anchor_;
  textStart_ = other.textStart_;
  textUnits_ = other.textUnits_;
  sync();
  other.clear();
}

void FileStoreLines::clear() {
  entries_.clear();
  far_.clear();
  anchor_ = textStart_ = 0;
  textUnits_ = 0;
  sync();
}

void FileStoreLines::shrink() {
  // The side entries that no line names any more go.
  uint64_t named = 0;
  for (const Entry &entry : entries_) named += entry.length == farLength;
  if (named < far_.size()) {
    std::vector<FileStoreLine> kept;
    kept.reserve(static_cast<size_t>(named));
    for (Entry &entry : entries_) {
      if (entry.length != farLength) continue;
      kept.push_back(far_[static_cast<uint32_t>(entry.start)]);
      entry.start = static_cast<int32_t>(kept.size() - 1);
    }
    far_.swap(kept);
  }
  entries_.shrink_to_fit();
  far_.shrink_to_fit();
  sync();
}

// ---------------------------------------------------------------------------------------------------------------
// FileStoreBuffer

char16_t *FileStoreBuffer::room(uint64_t n, uint64_t spare) {
  if (!blocks_.empty() && blocks_.back().size - used_ >= n) {
    char16_t *at = blocks_.back().units.get() + used_;
    used_ += n;
    return at;
  }
  const uint64_t grown = blocks_.empty() ? kFirstBlockUnits : std::min(blocks_.back().size * 2, kLargestBlockUnits);
  Block block;
  block.size = std::max(grown, n + spare);
  block.units = std::make_unique_for_overwrite<char16_t[]>(static_cast<size_t>(block.size));
  blocks_.push_back(std::move(block));
  used_ = n;
  return blocks_.back().units.get();
}

char16_t *FileStoreBuffer::store(std::u16string_view units, uint64_t spare) {
  char16_t *at = room(units.size() + 1, spare);
  copyUnits(at, units);
  at[units.size()] = 0;
  live_ += units.size() + 1;
  return at;
}

char16_t *FileStoreBuffer::store(std::u16string_view head, std::u16string_view tail) {
  const uint64_t total = head.size() + tail.size();
  char16_t *at = room(total + 1, 0);
  copyUnits(at, head);
  copyUnits(at + head.size(), tail);
  at[total] = 0;
  live_ += total + 1;
  return at;
}

char16_t *FileStoreBuffer::storeRoom(uint64_t n) {
  char16_t *at = room(n + 1, 0);
  at[n] = 0;
  live_ += n + 1;
  return at;
}

void FileStoreBuffer::extend(FileStoreLine &line, std::u16string_view more, bool storedHere) {
  if (more.empty()) return;
  if (!blocks_.empty()) {
    const Block &last = blocks_.back();
    const bool isLastStored = line.string + line.length + 1 == last.units.get() + used_;
    if (isLastStored && last.size - used_ >= more.size()) {
      copyUnits(line.string + line.length, more);
      line.length += more.size();
      line.string[line.length] = 0;
      used_ += more.size();
      live_ += more.size();
      return;
    }
  }
  const uint64_t total = line.length + more.size();
  char16_t *at = room(total + 1, total + 1);
  copyUnits(at, line.view());
  copyUnits(at + line.length, more);
  at[total] = 0;
  live_ += total + 1;
  if (storedHere) release(line);
  line.string = at;
  line.length = total;
}

void FileStoreBuffer::release(const FileStoreLine &line) {
  const uint64_t units = line.length + 1;
  waste_ += units;
  live_ -= std::min(live_, units);
}

bool FileStoreBuffer::wasteful() const { return waste_ >= kWasteWorthCompacting && waste_ > live_; }

void FileStoreBuffer::compact(FileStoreLines &lines, const char16_t *elsewhere, uint64_t size) {
  const auto storedHere = [elsewhere, size](const char16_t *string) {
    const std::less<const char16_t *> before;
    return !elsewhere || before(string, elsewhere) || !before(string, elsewhere + size);
  };
  uint64_t total = 0;
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    const FileStoreLine line = lines.line(i);
    if (storedHere(line.string)) total += line.length + 1;
  }
  if (total == 0) {
    clear();
    return;
  }
  Block block;
  block.size = total;
  block.units = std::make_unique_for_overwrite<char16_t[]>(static_cast<size_t>(block.size));
  uint64_t used = 0;
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    const FileStoreLine line = lines.line(i);
    if (!storedHere(line.string)) continue;
    char16_t *at = block.units.get() + used;
    copyUnits(at, line.view());
    at[line.length] = 0;
    lines.set(i, at, line.length);
    used += line.length + 1;
  }
  blocks_.clear();
  blocks_.push_back(std::move(block));
  used_ = used;
  live_ = used;
  waste_ = 0;
}

void FileStoreBuffer::clear() {
  blocks_.clear();
  used_ = live_ = waste_ = 0;
}

uint64_t FileStoreBuffer::bytesHeld() const {
  uint64_t units = 0;
  for (const Block &block : blocks_) units += block.size;
  return units * sizeof(char16_t) + blocks_.capacity() * sizeof(Block);
}
