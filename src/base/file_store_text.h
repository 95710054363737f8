#pragma once
// The storage behind FileStore's lines: a line is a view into text that the store holds, never a string of its own.
//
// - FileStoreLine: one line, a pointer to its first unit and its length; string[length] is always 0, so the text
//   of a line can be handed out as a terminated string.
// - FileStoreLines: the table of lines. Callers read it (inarray, operator[], line); only FileStore changes it. A
//   document has one entry per line, so an entry takes 8 bytes: a line is kept as its 32-bit length and the signed
//   32-bit distance in units of its first unit from the table's anchor (the loaded text's start, else the first
//   line's), which reaches the loaded text and nearly every line of the buffer; any other line (beyond that reach,
//   or of 2^32 - 1 units and more) as the number of a FileStoreLine in a side table. Reading gives a FileStoreLine
//   by value: it stays valid, as the line it names, until the line is changed or the table cleared. The entries lie
//   in a large block (base/large_block.h), so that a table that grows a line at a time to megabytes leaves no old
//   copies behind.
// - FileStoreBuffer: an append-only text of its own for the lines that did not come from a load (added, edited,
//   copied). It grows by blocks that never move, so a line stored in it keeps its place until the buffer is
//   emptied or compacted. What a line leaves behind when it is edited or removed is counted as waste; compact()
//   copies the live lines into one block.
//
// A loaded document is one decoded text (FileStore::text) whose lines end where they stand: the first unit of each
// line break is turned into 0 (see FileStore::splitIntoLines).
#include "base/large_block.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// One line: a view of length units at string, followed by a 0 unit.
struct FileStoreLine {
  char16_t *string = nullptr;
  uint64_t length = 0;

  // The text, terminated.
  const char16_t *c_str() const { return string; }
  std::u16string_view view() const { return std::u16string_view(string, static_cast<size_t>(length)); }
  bool isEmpty() const { return length == 0; }
};

class FileStoreLines {
public:
  // A line read from the table: a FileStoreLine held by value that reads as a pointer to one (lines[i]->view(),
  // *lines[i]), so that it lasts for the expression that reads it; a caller that keeps a line keeps *lines[i].
  class Line {
  public:
    const FileStoreLine *operator->() const { return &line_; }
    FileStoreLine operator*() const { return line_; }
    explicit operator bool() const { return true; } // a line of the table is never missing

  private:
    friend class FileStoreLines;
    explicit Line(FileStoreLine line) : line_(line) {}
    FileStoreLine line_;
  };

  uint64_t inarray = 0;   // the number of lines
  uint64_t allocated = 0; // the number of lines the table has room for

  // The line at index (unchecked: index must be below inarray).
  Line operator[](uint64_t index) const { return Line(line(index)); }
  FileStoreLine line(uint64_t index) const {
    const Entry entry = entries_[static_cast<size_t>(index)];
    if (entry.length != farLength) return FileStoreLine{unitsAt(entry.start), entry.length};
    return far_[static_cast<uint32_t>(entry.start)];
  }
  // The number of lines (as the pointer arrays name it).
  uint64_t extent() const { return inarray; }
  // The bytes the table holds.
  uint64_t bytesHeld() const {
    return entries_.capacity() * sizeof(Entry) + far_.capacity() * sizeof(FileStoreLine);
  }

private:
  friend class FileStore;
  friend class FileStoreBuffer;

  // A line: its distance in units from anchor_ and its length, or (length farLength) the number of its entry in far_.
  struct Entry {
    int32_t start;
    uint32_t length;
  };
  static constexpr uint32_t farLength = UINT32_MAX;

  // The units at that distance from the anchor. (Computed on addresses: the anchor need not be a live unit.)
  char16_t *unitsAt(int32_t start) const {
    return reinterpret_cast<char16_t *>(anchor_ + static_cast<uintptr_t>(static_cast<intptr_t>(start) *
                                                                         static_cast<intptr_t>(sizeof(char16_t))));
  }
  // The loaded text that the lines to come lie in (units, its terminator included), for an empty table: it becomes
  // the anchor. moveBase follows the text when it moves; dropBase forgets it (it is about to go: the lines are
  // elsewhere by then).
  void setBase(char16_t *base, uint64_t units) {
    anchor_ = textStart_ = reinterpret_cast<uintptr_t>(base);
    textUnits_ = units;
  }
  // The text at from, when it is the loaded text, moved to to (the same units): every line that lay in it follows it.
  void moveBase(char16_t *from, char16_t *to);
  void dropBase() {
    textStart_ = 0;
    textUnits_ = 0;
  }
  // The entry of a line: by its distance when it is within reach (the common case, inline), else beside the table.
  Entry entryOf(char16_t *string, uint64_t length) {
    const auto at = reinterpret_cast<uintptr_t>(string);
    if (anchor_ && length < farLength) {
      // (Unsigned difference read as signed: exact for any two addresses of the process.)
      const auto bytes = static_cast<intptr_t>(at - anchor_);
      constexpr auto reach = static_cast<intptr_t>(sizeof(char16_t));
      if (bytes % reach == 0 && bytes >= intptr_t{INT32_MIN} * reach && bytes <= intptr_t{INT32_MAX} * reach)
        return Entry{static_cast<int32_t>(bytes / reach), static_cast<uint32_t>(length)};
    }
    return entryOutOfReach(string, length);
  }
  // The entry of a line that entryOf does not keep by distance (the first line of a table without an anchor is).
  Entry entryOutOfReach(char16_t *string, uint64_t length);
  // The line at index becomes that text (inline while it is kept by distance).
  void set(uint64_t index, char16_t *string, uint64_t length) {
    Entry &entry = entries_[static_cast<size_t>(index)];
    if (entry.length != farLength) {
      entry = entryOf(string, length);
      return;
    }
    setBeside(entry, string, length);
  }
  // set for a line kept beside the table.
  void setBeside(Entry &entry, char16_t *string, uint64_t length);
  void set(uint64_t index, const FileStoreLine &line) { set(index, line.string, line.length); }
  void reserve(uint64_t n);
  void push(char16_t *string, uint64_t length) {
    entries_.push_back(entryOf(string, length));
    sync();
  }
  void insert(uint64_t index, char16_t *string, uint64_t length);
  // The lines at the indexes of order (each at most once) become the lines, in that order.
  void keep(const std::vector<uint64_t> &order);
  // Takes other's lines (and its base), leaving it empty.
  void takeFrom(FileStoreLines &other);
  void clear();
  void shrink();
  void sync() {
    inarray = entries_.size();
    allocated = entries_.capacity();
  }

  uintptr_t anchor_ = 0;    // the address distances count from; 0 until the first line or a loaded text
  uintptr_t textStart_ = 0; // the loaded text (0: none) and its units
  uint64_t textUnits_ = 0;
  LargeArray<Entry> entries_;
  std::vector<FileStoreLine> far_; // the lines not kept by offset; an entry no line names any more is left unused
};

class FileStoreBuffer {
public:
  FileStoreBuffer() = default;
  FileStoreBuffer(const FileStoreBuffer &) = delete;
  FileStoreBuffer &operator=(const FileStoreBuffer &) = delete;
  FileStoreBuffer(FileStoreBuffer &&) noexcept = default;
  FileStoreBuffer &operator=(FileStoreBuffer &&) noexcept = default;

  // Stores a copy of units followed by 0 and returns it. With room for spare more units behind it when the copy
  // opens a new block (so that a growing line can be extended in place).
  char16_t *store(std::u16string_view units, uint64_t spare = 0);
  // Stores head followed by tail, then 0, as one text and returns it.
  char16_t *store(std::u16string_view head, std::u16string_view tail);
  // Room for a text of n units, followed by 0, stored here: the caller writes the n units before the text is read.
  char16_t *storeRoom(uint64_t n);
  // Appends more to line, which is stored here (storedHere) or elsewhere: in place when the line is the last text
  // stored and its block has room, else as a copy (with room to grow by as much again); the old place of a line
  // stored here becomes waste.
  void extend(FileStoreLine &line, std::u16string_view more, bool storedHere);
  // Counts a line stored here that is no longer used (its units and terminator) as waste.
  void release(const FileStoreLine &line);
  // True when the waste outweighs the live text and is large enough to be worth a copy.
  bool wasteful() const;
  // Copies the lines that are stored here into one new block and frees the old blocks. Every line lies either here
  // or in the size units at elsewhere (null: nowhere else); those are left alone.
  void compact(FileStoreLines &lines, const char16_t *elsewhere, uint64_t size);
  // Frees every block.
  void clear();
  // The bytes held by the blocks.
  uint64_t bytesHeld() const;

private:
  struct Block {
    std::unique_ptr<char16_t[]> units;
    uint64_t size = 0;
  };
  // Room for n units in the last block, or in a new block of at least n + spare units.
  char16_t *room(uint64_t n, uint64_t spare);

  std::vector<Block> blocks_;
  uint64_t used_ = 0;  // units used in the last block
  uint64_t live_ = 0;  // units of the lines stored here that are in use (terminators included)
  uint64_t waste_ = 0; // units of lines given up
};
