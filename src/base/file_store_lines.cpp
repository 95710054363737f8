// FileStore: the text cursor that the XML reader scans with (peek, match, skip white space, tokens, reading up to a
// unit or a text across lines), the lines as one located text, and giving back spare memory.
#include "base/char_refs.h"
#include "base/file_store.h"
#include "base/text_search.h"
#include "platform/text.h"

#include <string_view>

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
  if (index >= store.lines.inarray || !store.lines[index]) return false;
  out = store.lines[index]->view();
  return true;
}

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
  if (index >= lines.inarray || !lines[index]) return nullptr;
  const StrStore &line = *lines[index];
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
  if (!ptr || index >= lines.inarray || !lines[index]) return;
  const StrStore &line = *lines[index];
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
  const StrStore &line = *store.lines[index];
  const StrStoreEx *located = store.lineLocations && index < store.lineLocations->extent()
                                  ? (*store.lineLocations)[index]
                                  : nullptr;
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
      uint64_t next = index + 1;
      while (next < lines.inarray && !lines[next]) ++next;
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
  store.position.column = static_cast<int64_t>(store.lines[last] ? store.lines[last]->length : 0) + 1;
}

// Adds units of a line to target through addLine.
static void addPart(FileStore *target, std::u16string_view part, uint32_t flags) {
  if (!target) return;
  auto *text = new StrStore(0, part.size() + 1);
  text->appendChars(part.data(), part.size());
  target->addLine(&text, flags);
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
  for (uint64_t i = 0; i < lines.inarray; ++i) total += lines[i] ? lines[i]->length + 1 : 0;
  out.reserve(total + 1024);
  bool first = true;
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    if (!lines[i]) continue;
    if ((flags & 2) && !first) {
      // The space between lines has no place in the source.
      StrStoreEx space;
      space.appendText(u" ");
      Location none;
      space.setLocationAt(0, none);
      out.append(space);
    }
    first = false;
    if (lines[i]->length == 0) continue;
    appendLinePart(*this, out, i, 0, lines[i]->length - 1);
  }
}

bool FileStore::isLastLineOpen() const { return state.count > 2 && state[2] == 1 && lines.inarray > 0; }

void FileStore::shrinkToFit() {
  if (fileName) fileName->shrinkToFit();
  for (uint64_t i = 0; i < lines.inarray; ++i) {
    if (lines[i]) lines[i]->shrinkToFit();
  }
  lines.shrinkArrayLength();
  text.shrinkToFit();
}
