// FileStore: questions about the lines (find, count, measure, map to source locations), edits of all lines at once
// (replace, trim, decode, de-duplicate, compress blank lines, sort), the text cursor that the XML reader scans with
// (peek, match, skip white space, tokens, reading up to a unit or a text across lines), the lines as one located
// text, and giving back spare memory.
#include "base/char_refs.h"
#include "base/exception.h"
#include "base/file_store.h"
#include "base/text_search.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace {

// The cursor's line as an index (line 1 for values below 1).
uint64_t cursorLineIndex(const Location &position) { return position.line < 1 ? 0 : uint64_t(position.line - 1); }

// The cursor's index in its line: max(column, 1) - 1.
uint64_t cursorIndex(const Location &position) { return position.column < 1 ? 0 : uint64_t(position.column - 1); }

// A name start unit of the name tokens: an ASCII letter, ':', '_' or a unit of the non-ASCII start ranges.
bool isNameStart(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u':' || c == u'_' ||
         isXmlNameStartCharNonAscii(c);
}

} // namespace

// The text of line index as a view; false when there is no such line.
static bool lineView(const FileStore &store, uint64_t index, std::u16string_view &out) {
  if (index >= store.lines.inarray) return false;
  out = store.lines[index]->view();
  return true;
}

// The line-location entry of line index, or null.
static const StrStoreEx *locationEntry(const FileStore &store, uint64_t index) {
  if (!store.lineLocations || index >= store.lineLocations->extent()) return nullptr;
  return (*store.lineLocations)[index];
}

// The text of line index, empty for a missing line or slot.
static std::u16string_view lineOrEmpty(const FileStore &store, uint64_t index) {
  std::u16string_view line;
  lineView(store, index, line);
  return line;
}

// True for an empty line or one of white space only.
static bool isBlank(std::u16string_view line) {
  return std::all_of(line.begin(), line.end(), [](char16_t c) { return u16::isSpace(c); });
}

// The number of units a line break of the kind counts (0 for breakNone).
static uint64_t breakWidth(int32_t kind) {
  if (kind == FileStore::breakCrLf) return 2;
  return kind == FileStore::breakCr || kind == FileStore::breakLf ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Line queries

int64_t FileStore::findLine(const char16_t *text, uint32_t flags) {
  if (!text) return -2;
  const std::u16string_view wanted(text);
  const bool noCase = !(flags & findSameCase);
  uint64_t count = lines.inarray;
  if ((flags & findFirst50) && count > 50) count = 50;
  for (uint64_t i = 0; i < count; ++i) {
    std::u16string_view line;
    if (!lineView(*this, i, line)) continue;
    int64_t at = -1;
    if (flags & findAnywhere) {
      at = viewFind(line, wanted, 0, noCase);
    } else {
      size_t start = 0;
      while (start < line.size() && u16::isSpace(line[start])) ++start;
      if (viewBeginsWith(line.substr(start), wanted, noCase)) at = static_cast<int64_t>(start);
    }
    if (at < 0) continue;
    if (flags & findMoveCursor) {
      position.line = static_cast<int64_t>(i) + 1;
      position.column = at + 1;
      position.length = -1;
    }
    return static_cast<int64_t>(i);
  }
  return -1;
}

const char *FileStore::getLineA(char *&buffer, uint64_t index, Location *out) {
  if (!getLine(index, out)) return nullptr;
  const StrStore line(static_cast<size_t>(lines[index]->length + 1), lines[index]->view());
  return line.getStringA(buffer, 0);
}

const char16_t *FileStore::getLineExpandTabs(StrStore &scratch, uint64_t index) const {
  std::u16string_view line;
  if (!lineView(*this, index, line)) {
    scratch.clear();
    return scratch.c_str();
  }
  if (line.find(u'\t') == std::u16string_view::npos) return lines[index]->c_str();
  scratch.setStringAndStringLength(line.data(), static_cast<int64_t>(line.size()));
  scratch.replaceChar(u'\t', u' ');
  return scratch.c_str();
}

char16_t *FileStore::copyLine(uint64_t index) {
  std::u16string_view line;
  if (!lineView(*this, index, line)) return nullptr;
  auto *copy = static_cast<char16_t *>(std::malloc((line.size() + 1) * sizeof(char16_t)));
  if (!copy) throw EOutOfMemoryError(u"FileStore::copyLine()");
  if (!line.empty()) std::memcpy(copy, line.data(), line.size() * sizeof(char16_t));
  copy[line.size()] = 0;
  state[1] = static_cast<int32_t>(index + 1);
  return copy;
}

const char16_t *FileStore::firstNonEmptyLine() const {
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    if (lines[i]->length > 0) return lines[i]->c_str();
  }
  return nullptr;
}

uint64_t FileStore::getLineUtf8Length(uint64_t index) const {
  std::u16string_view line;
  if (!lineView(*this, index, line)) return 0;
  return u16::toUtf8(line).size() + breakWidth(lineBreak);
}

uint64_t FileStore::getLineCount() const { return lines.inarray - (isLastLineOpen() ? 1 : 0); }

int64_t FileStore::findLineBreak(const char16_t *text, uint64_t *breakLength) {
  if (breakLength) *breakLength = 0;
  if (!text) return -1;
  for (uint64_t i = 0; text[i]; ++i) {
    const char16_t c = text[i];
    if (c != u'\r' && c != u'\n') continue;
    const char16_t partner = c == u'\r' ? u'\n' : u'\r';
    if (breakLength) *breakLength = text[i + 1] == partner ? 2 : 1;
    return static_cast<int64_t>(i);
  }
  return -1;
}

uint64_t FileStore::getCharacterCount(uint32_t flags) const {
  uint64_t total = 0;
  for (uint64_t i = 0; i < lines.inarray; ++i) total += lineOrEmpty(*this, i).size();
  if (flags & countNoBreaks) return total;
  const uint64_t n = lines.inarray;
  const uint64_t width = breakWidth(lineBreak);
  if (width > 0) return total + n * width;
  return total + ((flags & countUnknownBreakHalf) ? n * 3 / 2 : n);
}

uint64_t FileStore::getMemoryUsage() const {
  return sizeof(FileStore) + lines.bytesHeld() + buffer_.bytesHeld() +
         text.capacity * sizeof(char16_t);
}

bool FileStore::isLongerThan(uint64_t n) const {
  uint64_t total = 0;
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    total += lineOrEmpty(*this, i).size();
    if (total > n) return true;
  }
  return false;
}

bool FileStore::containsLine(const StrStore &line) const {
  const std::u16string_view wanted = line.view();
  for (uint64_t i = lines.inarray; i-- > 0;) {
    std::u16string_view have;
    if (lineView(*this, i, have) && have == wanted) return true;
  }
  return false;
}

bool FileStore::hasNonSpaceText() const {
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    if (!isBlank(lineOrEmpty(*this, i))) return true;
  }
  return false;
}

bool FileStore::hasNonSpaceAsciiText() const {
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    const std::u16string_view line = lineOrEmpty(*this, i);
    if (!std::all_of(line.begin(), line.end(), [](char16_t c) { return u16::isHtmlSpace(c); })) return true;
  }
  return false;
}

bool FileStore::isAllBlank() const { return !hasNonSpaceText(); }

void FileStore::mapLocation(Location &out, int64_t line, int64_t column, int64_t length) const {
  const StrStoreEx *entry = line >= 1 ? locationEntry(*this, static_cast<uint64_t>(line - 1)) : nullptr;
  if (entry && column > 0) {
    entry->getLocation(out, column - 1, StrStoreEx::locationOfRun);
  } else {
    out.line = line;
    out.column = column > 0 ? column : -1;
  }
  if (length >= 0) out.length = length == 0 ? -1 : length;
}

void FileStore::getEndLocation(Location &out) const {
  if (lines.inarray == 0) {
    out.setUnknown();
    return;
  }
  const uint64_t last = lines.inarray - 1;
  out.line = static_cast<int64_t>(lines.inarray);
  if (const StrStoreEx *entry = locationEntry(*this, last)) {
    entry->getLocation(out, entry->length, StrStoreEx::locationOfRun);
  } else {
    out.column = static_cast<int64_t>(lineOrEmpty(*this, last).size()) + 1;
  }
  out.length = -1;
}

// ---------------------------------------------------------------------------------------------------------------
// Edits of all lines

void FileStore::rearrangeLines(const std::vector<uint64_t> &order) {
  std::vector<bool> used(lines.inarray, false);
  for (uint64_t index : order) used[index] = true;

  if (PointerArrayManagerT<StrStoreEx> *old = lineLocations.get()) {
    // The new array holds all its slots before any entry moves, so that nothing can fail halfway.
    auto moved = std::make_unique<PointerArrayManagerT<StrStoreEx>>();
    moved->reserve(order.size());
    bool any = false;
    for (uint64_t j = 0; j < order.size(); ++j) {
      if (order[j] < old->extent() && (*old)[order[j]]) {
        moved->setPointer((*old)[order[j]], j, false);
        any = true;
      }
    }
    for (uint64_t index : order) {
      if (index < old->extent()) old->data[index] = nullptr;
    }
    lineLocations.reset(any ? moved.release() : nullptr);
  }

  if (order.size() < lines.inarray) currentText = nullptr; // it may have been a deleted line's text
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    if (!used[i]) releaseLine(*lines[i]);
  }
  lines.keep(order);
  compactIfWasteful();
}

// Runs edit on a copy of every line; a line whose copy changed becomes the copy.
template <class Edit> void FileStore::editEveryLine(Edit edit) {
  StrStore scratch;
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    const std::u16string_view line = lines[i]->view();
    scratch.setStringAndStringLength(line.data(), static_cast<int64_t>(line.size()));
    edit(scratch);
    if (scratch.view() != line) replaceLineUnits(i, scratch.view());
  }
  currentText = nullptr; // edited lines may live elsewhere
  compactIfWasteful();
}

int64_t FileStore::replaceAll(const char16_t *find, const char16_t *with) {
  int64_t total = 0;
  editEveryLine([&](StrStore &line) { total += line.replace(find, with); });
  return total;
}

void FileStore::trimLines() {
  editEveryLine([](StrStore &line) { line.trim(); });
}

void FileStore::decodeLineEntities() {
  editEveryLine([](StrStore &line) {
    if (line.decodeEntities(0) != 0) return; // no reference
    // A reference to a line break would end the line inside it: it reads as the white space it is.
    line.replaceChar(u'\r', u' ');
    line.replaceChar(u'\n', u' ');
  });
}

void FileStore::recountLengths() {
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    const FileStoreLine line = lines.line(i);
    lines.set(i, line.string, u16::length(line.string));
  }
}

int64_t FileStore::removeDuplicateLines() {
  std::unordered_set<std::u16string_view> seen;
  std::vector<uint64_t> order;
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    if (seen.insert(lineOrEmpty(*this, i)).second) order.push_back(i);
  }
  const int64_t removed = static_cast<int64_t>(lines.inarray - order.size());
  if (removed > 0) rearrangeLines(order);
  return removed;
}

int64_t FileStore::compressBlankLines() {
  const uint64_t n = lines.inarray;
  bool neighbours = false;
  for (uint64_t i = 1; i < n && !neighbours; ++i) {
    neighbours = isBlank(lineOrEmpty(*this, i - 1)) && isBlank(lineOrEmpty(*this, i));
  }
  if (!neighbours) return 0;
  std::vector<uint64_t> order;
  for (uint64_t i = 0; i < n; ++i) {
    if (i > 0 && isBlank(lineOrEmpty(*this, i)) && isBlank(lineOrEmpty(*this, i - 1))) continue;
    order.push_back(i);
  }
  while (!order.empty() && isBlank(lineOrEmpty(*this, order.back()))) order.pop_back();
  rearrangeLines(order);
  state[2] = 0;
  return static_cast<int64_t>(n - order.size());
}

void FileStore::sortLinesBy(int (*compare)(const char16_t *, const char16_t *), bool descending) {
  std::vector<uint64_t> order(lines.inarray);
  for (uint64_t i = 0; i < order.size(); ++i) order[i] = i;
  auto text = [this](uint64_t i) { return lines[i]->c_str(); };
  std::stable_sort(order.begin(), order.end(), [&](uint64_t a, uint64_t b) {
    return descending ? compare(text(b), text(a)) < 0 : compare(text(a), text(b)) < 0;
  });
  rearrangeLines(order);
}

void FileStore::sortLines() { sortLinesBy(&u16::compare, false); }

void FileStore::sortLinesDescending() { sortLinesBy(&u16::compare, true); }

void FileStore::sortLinesNoCase() { sortLinesBy(&u16::compareNoCase, false); }

void FileStore::sortLinesNoCaseDescending() { sortLinesBy(&u16::compareNoCase, true); }

// ---------------------------------------------------------------------------------------------------------------
// Text cursor

void FileStore::setPosition(int64_t line, int64_t column) {
  if (line > 0) position.line = line;
  if (column > 0) position.column = column;
}

char16_t FileStore::currentChar() const {
  std::u16string_view line;
  if (!lineView(*this, cursorLineIndex(position), line)) return 0;
  uint64_t k = cursorIndex(position);
  return k < line.size() ? line[k] : 0;
}

const char16_t *FileStore::currentPointer() const {
  uint64_t index = cursorLineIndex(position);
  if (index >= lines.inarray) return nullptr;
  const FileStoreLine &line = *lines[index];
  uint64_t k = cursorIndex(position);
  return line.c_str() + (k < line.length ? k : line.length);
}

char16_t FileStore::peekChar(uint32_t flags) const {
  std::u16string_view line;
  if (!lineView(*this, cursorLineIndex(position), line)) return 0;
  uint64_t k = cursorIndex(position);
  if (k >= line.size()) return 0;
  if (flags & 1) {
    for (uint64_t i = k + 1; i < line.size(); ++i) {
      if (!u16::isSpace(line[i])) return line[i];
    }
    return 0;
  }
  return k + 1 < line.size() ? line[k + 1] : 0;
}

bool FileStore::isAtEnd() const {
  uint64_t index = cursorLineIndex(position);
  if (index >= lines.inarray) return true;
  if (index + 1 < lines.inarray) return false;
  std::u16string_view line;
  if (!lineView(*this, index, line)) return true;
  return cursorIndex(position) >= line.size();
}

void FileStore::skipWhitespace() {
  uint64_t index = cursorLineIndex(position);
  uint64_t k = cursorIndex(position);
  for (; index < lines.inarray; ++index, k = 0) {
    std::u16string_view line;
    if (!lineView(*this, index, line)) continue;
    for (; k < line.size(); ++k) {
      if (!u16::isSpace(line[k])) {
        position.line = static_cast<int64_t>(index) + 1;
        position.column = static_cast<int64_t>(k) + 1;
        return;
      }
    }
  }
}

bool FileStore::matchAt(const char16_t *text, uint32_t flags) {
  std::u16string_view line;
  if (!text || !lineView(*this, cursorLineIndex(position), line)) return false;
  uint64_t k = cursorIndex(position);
  if (flags & 1) {
    while (k < line.size() && u16::isSpace(line[k])) ++k;
  }
  if (k > line.size() || !line.substr(k).starts_with(std::u16string_view(text))) return false;
  if (flags & 2) position.column = static_cast<int64_t>(k + u16::length(text)) + 1;
  return true;
}

void FileStore::setColumnFromPointer(const char16_t *ptr) {
  uint64_t index = cursorLineIndex(position);
  if (!ptr || index >= lines.inarray) return;
  const FileStoreLine &line = *lines[index];
  const char16_t *begin = line.c_str();
  if (ptr >= begin && ptr <= begin + line.length) position.column = (ptr - begin) + 1;
}

// The index at which a search "after the cursor" starts: k + 1, or k when k + 1 is the line's end (the line's end
// when k lies beyond it).
static uint64_t afterCursor(const Location &position, std::u16string_view line) {
  uint64_t start = cursorIndex(position) + 1;
  if (start == line.size()) return start - 1;
  return start > line.size() ? line.size() : start;
}

bool FileStore::findCharOnLine(char16_t unit, uint32_t flags) const {
  std::u16string_view line;
  if (!(flags & 1) || !lineView(*this, cursorLineIndex(position), line)) return false;
  return line.find(unit, afterCursor(position, line)) != std::u16string_view::npos;
}

bool FileStore::containsOnLine(const char16_t *text, uint32_t flags) const {
  std::u16string_view line;
  if (!(flags & 1) || !text || !lineView(*this, cursorLineIndex(position), line)) return false;
  return line.find(std::u16string_view(text), afterCursor(position, line)) != std::u16string_view::npos;
}

// Appends the units first .. last (inclusive) of line index to out, with the line's source locations when it has a
// line-location entry, else located at that line and column first + 1.
static void appendLinePart(const FileStore &store, StrStoreEx &out, uint64_t index, uint64_t first, uint64_t last) {
  const FileStoreLine &line = *store.lines[index];
  const StrStoreEx *located = locationEntry(store, index);
  if (located && located->length == line.length && located->hasLocationData()) {
    out.appendRange(*located, first, last, 0);
    return;
  }
  Location at;
  at.line = static_cast<int64_t>(index) + 1;
  at.column = static_cast<int64_t>(first) + 1;
  at.length = static_cast<int64_t>(last - first) + 1;
  out.appendWithLocation(line.c_str() + first, line.c_str() + last, at);
}

void FileStore::readUntilChar(StrStoreEx &out, char16_t unit, uint32_t flags) {
  out.clear();
  uint64_t index = cursorLineIndex(position);
  std::u16string_view line;
  if (!(flags & 1) || !lineView(*this, index, line)) return;
  size_t found = line.find(unit, afterCursor(position, line));
  if (found == std::u16string_view::npos) return;
  uint64_t k = cursorIndex(position);
  if (k > found) k = found;
  appendLinePart(*this, out, index, k, found);
  position.column = static_cast<int64_t>(found) + 1;
}

// Appends one space that has no place in the source.
static void appendUnlocatedSpace(StrStoreEx &out) {
  StrStoreEx space;
  space.appendText(u" ");
  Location none;
  space.setLocationAt(0, none);
  out.append(space);
}

void FileStore::readUntil(StrStoreEx &out, const char16_t *text, uint32_t flags) {
  out.clear();
  uint64_t index = cursorLineIndex(position);
  std::u16string_view line;
  if (!(flags & 1) || !text || !lineView(*this, index, line)) return;
  const Location before = position;
  const std::u16string_view wanted(text);
  // The search starts at the cursor's unit: the column names the first unit not read yet.
  uint64_t start = std::min<uint64_t>(cursorIndex(position), line.size());
  while (true) {
    getLine(index, nullptr);
    const size_t found = line.find(wanted, start);
    if (found != std::u16string_view::npos) {
      if (found > start) appendLinePart(*this, out, index, start, found - 1);
      position.column = static_cast<int64_t>(found + wanted.size()) + 1;
      if (flags & 2) out.collapseSpaces(0);
      return;
    }
    if (!(flags & 4)) break;
    if (start < line.size()) appendLinePart(*this, out, index, start, line.size() - 1);
    appendUnlocatedSpace(out);
    ++index;
    start = 0;
    if (!lineView(*this, index, line)) break;
  }
  out.clear();
  position = before;
}

int32_t FileStore::readToken(StrStore &out, int mode) {
  out.clear();
  if (position.line < 1) position.line = 1;
  uint64_t index = cursorLineIndex(position);
  uint64_t k = cursorIndex(position);
  // Skip white space, across line ends.
  std::u16string_view line;
  while (true) {
    if (index >= lines.inarray) return 0;
    if (lineView(*this, index, line)) {
      while (k < line.size() && u16::isSpace(line[k])) ++k;
      if (k < line.size()) break;
    }
    ++index;
    k = 0;
    position.line = static_cast<int64_t>(index) + 1;
    position.column = 1;
  }
  position.line = static_cast<int64_t>(index) + 1;
  char16_t first = line[k];
  if (first == u'/' || first == u'<' || first == u'=' || first == u'>') {
    out.appendChar(first);
    position.column = static_cast<int64_t>(k) + 2;
    return 0;
  }
  if (first == u'"' || first == u'\'') {
    uint64_t from = k + 1;
    while (true) {
      size_t close = line.find(first, from);
      if (close != std::u16string_view::npos) {
        out.appendChars(line.data() + from, close - from);
        position.line = static_cast<int64_t>(index) + 1;
        position.column = static_cast<int64_t>(close) + 2;
        return 0;
      }
      out.appendChars(line.data() + from, line.size() - from);
      // The quote runs on: the line end reads as one space, unless the lines run out.
      const uint64_t next = index + 1;
      if (next >= lines.inarray) {
        position.line = static_cast<int64_t>(index) + 1;
        position.column = static_cast<int64_t>(line.size()) + 1;
        return -1;
      }
      out.appendChar(u' ');
      index = next;
      lineView(*this, index, line);
      from = 0;
    }
  }
  uint64_t end = k + 1;
  if (mode == 1) {
    if (isNameStart(first)) {
      while (end < line.size() && isXmlNameChar(line[end])) ++end;
    }
  } else {
    while (end < line.size() && (u16::isAlpha(line[end]) || u16::isDigit(line[end]) || line[end] == u'-')) ++end;
  }
  out.appendChars(line.data() + k, end - k);
  position.column = static_cast<int64_t>(end) + 1;
  return 0;
}

// Moves the cursor to the end of the last line (the place after the last unit of the text).
static void moveToEnd(FileStore &store) {
  if (store.lines.inarray == 0) return;
  uint64_t last = store.lines.inarray - 1;
  store.position.line = static_cast<int64_t>(last) + 1;
  store.position.column = static_cast<int64_t>(store.lines[last]->length) + 1;
}

// Adds units of a line to target through addLine.
static void addPart(FileStore *target, std::u16string_view part, uint32_t flags) {
  if (!target) return;
  target->addLineUnits(part, flags);
}

void FileStore::readUntilCharInto(FileStore *target, char16_t unit, uint32_t flags) {
  if (!(flags & 1)) return;
  if (target) target->clear();
  uint32_t passed = flags & (addDecodeBasicEntities | addDecodeEntities);
  uint64_t index = cursorLineIndex(position);
  uint64_t k = cursorIndex(position);
  for (; index < lines.inarray; ++index, k = 0) {
    std::u16string_view line;
    if (!lineView(*this, index, line)) continue;
    if (k > line.size()) k = line.size();
    size_t found = line.find(unit, k);
    position.line = static_cast<int64_t>(index) + 1;
    if (found != std::u16string_view::npos) {
      if (found > k) addPart(target, line.substr(k, found - k), addKeepOpen | passed);
      position.column = static_cast<int64_t>(found) + 1;
      return;
    }
    addPart(target, line.substr(k), passed);
    position.column = static_cast<int64_t>(line.size()) + 1;
  }
}

int32_t FileStore::readUntilTextInto(FileStore *target, const char16_t *text, uint32_t flags) {
  if (!(flags & 1)) return 0;
  if (!target) return -1;
  if (!text) return -2;
  target->clear();
  std::u16string_view wanted(text);
  if (wanted.empty()) return 0;
  uint32_t passed = flags & addDecodeBasicEntities;
  uint64_t index = cursorLineIndex(position);
  uint64_t k = cursorIndex(position);
  for (; index < lines.inarray; ++index, k = 0) {
    std::u16string_view line;
    if (!lineView(*this, index, line)) continue;
    if (k > line.size()) k = line.size();
    size_t found = line.find(wanted, k);
    position.line = static_cast<int64_t>(index) + 1;
    if (found != std::u16string_view::npos) {
      if (found > k) addPart(target, line.substr(k, found - k), addKeepOpen | passed);
      position.column = static_cast<int64_t>(found + wanted.size()) + 1;
      return 0;
    }
    addPart(target, line.substr(k), passed);
    position.column = static_cast<int64_t>(line.size()) + 1;
  }
  moveToEnd(*this);
  return -3;
}

void FileStore::getTextWithLoc(StrStoreEx &out, uint32_t flags) const {
  out.clear();
  uint64_t total = 0;
  for (uint64_t i = 0; i < lines.inarray; ++i) total += lines[i]->length + 1;
  out.reserve(total + 1024);
  bool first = true;
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    if ((flags & 2) && !first) appendUnlocatedSpace(out);
    first = false;
    if (lines[i]->length == 0) continue;
    appendLinePart(*this, out, i, 0, lines[i]->length - 1);
  }
}

bool FileStore::isLastLineOpen() const { return state.count > 2 && state[2] == 1 && lines.inarray > 0; }

void FileStore::shrinkToFit() {
  if (fileName) fileName->shrinkToFit();
  buffer_.compact(lines, text.string, text.string ? text.length + 1 : 0);
  lines.shrink();
  // The text block may move: the lines that live in it follow it (those kept by offset need nothing).
  char16_t *before = text.string;
  text.shrinkToFit();
  lines.moveBase(before, text.string);
  currentText = nullptr;
}
