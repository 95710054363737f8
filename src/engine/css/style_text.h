#pragma once
// The text a style check reads, and how an index into it becomes a place in the document.
//
// StyleSource is one text under check: a whole style-sheet document (its places come from its own line starts,
// found once), a located string (a style element's content, a style attribute's value: its places come from the
// string's locations), or a text of a program with no place at all. A source made on a located string reads it in
// place (the string must outlive every StyleText and StyleToken cut from it); a copy of a located string keeps the
// units and, of the locations, only the places where counting on from the place before stops (a new line, a joined
// text), a few bytes each, and needs nothing of the string once made.
//
// StyleText is a range of a source with a read position, what the sheet parser, the lexer and the readers of
// strings, comments and escapes move over. Indexes are UTF-16 units from the start of the source, never pointers,
// so a nested range (a block, a function's arguments, a value) is two numbers and no copy. at() answers the NUL
// character at and past the end of the range, as the readers expect of a terminated text.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/location.h"

class FileStore;
class StrStoreEx;

// The starts of the lines of a text (each at or after the one before), kept as the step from the start before in
// 8 bits, with the start itself every 16 lines; a step of 255 units or more is kept apart (a sheet's lines are
// mostly short, and a text of long lines has few of them). A line is found by a
// binary search of those starts and a walk of at most 15 steps, or near one of the two lines found last.
class StyleLineStarts {
public:
  void reserve(size_t count);
  void push(uint32_t start);
  size_t size() const { return steps_.size(); }
  // The last line whose start is at or before index, with its start; size() when there is none.
  size_t lineOf(uint32_t index, uint32_t &start) const;
  // The start of the line after line, which starts at start (line + 1 < size()).
  uint32_t nextStart(size_t line, uint32_t start) const;

private:
  static constexpr uint8_t longStep = 0xffu;
  static constexpr size_t checkpointEvery = 16;
  struct LongStep {
    uint32_t line;
    uint32_t start;
  };
  std::vector<uint8_t> steps_;        // each line's start less the one before (the first line's: its start)
  std::vector<uint32_t> checkpoints_; // the start of every 16th line
  std::vector<LongStep> longSteps_;   // the lines whose step is longStep or more, in line order
  uint32_t last_ = 0;
  // The lines found last and the one before (the checks ask mostly in text order, now and then going back to the
  // start of a rule or selector), each with its start.
  struct Hint {
    size_t line = 0;
    uint32_t start = 0;
  };
  bool fromHint(const Hint &hint, uint32_t index, Hint &found) const;
  mutable Hint hints_[2];
};

class StyleSource {
public:
  // A whole document: the units are copied once; line 1, column 1 is the first unit (a line ends at LF, at CR and
  // at CR LF).
  static StyleSource ofDocument(std::u16string_view text);
  // The lines of a document with one space between them (no line break), each unit placed where it stands in the
  // document and each space unplaced, as a copy of the located string FileStore::getTextWithLoc(out, 2) gives would
  // be; only the start of each line is kept for the places. A document whose lines carry places of their own is
  // copied through that string.
  static StyleSource ofDocumentLines(const FileStore &document);
  // A located string (kept by the caller for as long as this source lives).
  explicit StyleSource(const StrStoreEx &located);
  // A copy of a located string: the same units and places as StyleSource(located) answers, the string no longer
  // needed.
  static StyleSource copyOf(const StrStoreEx &located);
  // A text without places (every location is unknown); the units are copied.
  static StyleSource unplaced(std::u16string_view text);

  // A move keeps text() on the moved units (a short owned text lives inside the string object itself).
  StyleSource(StyleSource &&other) noexcept;
  StyleSource &operator=(StyleSource &&other) noexcept;
  StyleSource(const StyleSource &) = delete;
  StyleSource &operator=(const StyleSource &) = delete;
  ~StyleSource();

  std::u16string_view text() const { return text_; }
  uint32_t size() const { return static_cast<uint32_t>(text_.size()); }
  // The unit at index, NUL at or past the end.
  char16_t at(uint32_t index) const { return index < text_.size() ? text_[index] : u'\0'; }
  // Whether the source has places (a document or a located string with location data).
  bool hasPlaces() const;
  // The place of the unit at index (index may equal the size: the place just after the last unit), with length as
  // its length (-1: unknown). The unknown location for a source without places.
  Location locate(uint32_t index, int64_t length) const;
  // The located string the source reads, or null.
  const StrStoreEx *located() const { return located_; }

private:
  // The places of a copied located string: the unit at the start of an entry of placeStarts_ and those after it up
  // to the next entry lie on one line, the column growing by one per unit (a column of 0 or less stays as it is
  // for all of them). Most entries begin a new line at column 1, one line below the entry before: such an entry is
  // its start alone (4 bytes); any other is also an entry of irregularPlaces_ (its ordinal in placeStarts_, its
  // line and column), from which the entries after it count their lines on. Lines joined by an unlocated unit
  // (a space where the line break was) need no entry for it: an entry with newLineAfterUnplaced set has the unit
  // just before its start unlocated.
  static constexpr uint32_t newLineAfterUnplaced = 0x80000000u;
  static constexpr uint32_t placeStartMask = 0x7fffffffu;
  struct IrregularPlace {
    uint32_t ordinal;
    int32_t line;
    int32_t column;
  };

  StyleSource() = default;

  std::u16string owned_;             // the units of a document, an unplaced text or a copied located string
  std::u16string_view text_;         // the units read (owned_ or the located string's)
  const StrStoreEx *located_ = nullptr;
  StyleLineStarts lineStarts_; // a document or joined lines: the index of the first unit of each line
  std::vector<uint32_t> placeStarts_;          // a copied located string: the index where each place begins
  std::vector<IrregularPlace> irregularPlaces_; // the places that do not follow on from the one before
  bool document_ = false;
  bool joinedLines_ = false; // made by ofDocumentLines: a space ends each line but the last
  bool copiedPlaces_ = false; // a copied located string with location data (placeStarts_ may still be empty)
  // The entry of placeStarts_ (and of irregularPlaces_) that answered the last locate: the checks ask
  // mostly in text order, so the next answer is usually that entry or the one after it, found without a search.
  mutable size_t lastEntry_ = 0;
  mutable size_t lastIrregular_ = 0;
  // A located string whose lines or columns do not fit 32 bits, copied whole and read in place.
  std::unique_ptr<StrStoreEx> keptLocated_;
};

// A range of a source with a read position.
struct StyleText {
  const StyleSource *source = nullptr;
  uint32_t begin = 0;    // the first unit of the range
  uint32_t end = 0;      // one past the last unit
  uint32_t position = 0; // the read position, from begin to end

  StyleText() = default;
  // The whole source, read from its start.
  explicit StyleText(const StyleSource &whole)
      : source(&whole), begin(0), end(whole.size()), position(0) {}
  // The units first .. last - 1 of a source, read from first.
  StyleText(const StyleSource &from, uint32_t first, uint32_t last)
      : source(&from), begin(first), end(last), position(first) {}

  // The unit at index, NUL outside the range.
  char16_t at(uint32_t index) const { return index >= begin && index < end ? source->at(index) : u'\0'; }
  // The unit at the read position (NUL at the end).
  char16_t current() const { return at(position); }
  bool atEnd() const { return position >= end; }
  uint32_t length() const { return end - begin; }
  // The units of the range, and those from the read position on.
  std::u16string_view view() const { return source ? source->text().substr(begin, end - begin) : std::u16string_view(); }
  std::u16string_view rest() const {
    return source && position < end ? source->text().substr(position, end - position) : std::u16string_view();
  }
  // The units first .. last - 1 (clamped to the range).
  std::u16string_view slice(uint32_t first, uint32_t last) const;
  // The place of the unit at index with length as its length.
  Location locate(uint32_t index, int64_t length) const {
    return source ? source->locate(index, length) : Location();
  }
  // The sub-range first .. last - 1 of the same source, read from first.
  StyleText sub(uint32_t first, uint32_t last) const;
};
