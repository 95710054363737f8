/*
 * Stateless helpers that build and test text, look up combo box tables and hand targets to the
 * shell. Both combo lookups walk the span that comboTableEntries measures, so the end entry is
 * never compared. The text builders write into a string the caller owns and return that same
 * string, so calls can be chained.
 */
#include "ui/interface_utilities.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "base/memory_stream.h"

namespace ui {

std::span<const ComboTableEntry> comboTableEntries(const ComboTableEntry *table) {
  size_t n = 0;
  if (table)
    while (table[n].text && table[n].text[0]) ++n;
  return {table, n};
}

// Only a negative value is replaced by fallback; a non-negative value missing from the table gives
// -1.
int32_t comboIndexOfValue(const ComboTableEntry *table, int32_t value, int32_t fallback) {
  if (value < 0) value = fallback;
  int32_t found = -1, index = 0;
  for (const ComboTableEntry &entry : comboTableEntries(table)) {
    // The loop goes on after a match, so a later duplicate wins: values 1, 2, 1 searched for 1
    // give index 2.
    if (entry.value == value) found = index;
    ++index;
  }
  return found;
}

int32_t comboValueOfText(const ComboTableEntry *table, std::u16string_view text, int32_t fallback) {
  for (const ComboTableEntry &entry : comboTableEntries(table))
    if (text == entry.text) return entry.value;
  return fallback;
}

void toggleSortColumn(int32_t column, int32_t &sortColumn, int32_t &descending) {
  if (column == sortColumn) {
    descending = descending ? 0 : 1;
  } else {
    sortColumn = column;
    descending = 1;
  }
}

StrStore &setTreeNodePath(StrStore &out, std::span<const std::u16string_view> textsFromRoot) {
  out.clear();
  for (size_t i = 0; i < textsFromRoot.size(); ++i) {
    if (i > 0) out.append(u" > ");
    out.appendUnicodeString(textsFromRoot[i]);
  }
  return out;
}

StrStore &appendTreeViewDump(StrStore &out, std::span<const std::u16string_view> nodeTexts) {
  out.append(u"Count: ").appendUInt64(nodeTexts.size());
  for (std::u16string_view text : nodeTexts) out.append(u", \"").appendUnicodeString(text).appendChar(u'"');
  return out.appendChar(u'.');
}

std::string &formatUtf8Text(std::string &out, const char *format, ...) {
  out.clear();
  if (!format) return out;
  va_list args, again;
  va_start(args, format);
  // The measuring pass uses up args, so the writing pass needs its own copy, taken before the
  // first one runs.
  va_copy(again, args);
  const int need = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  // A negative count is an encoding error; out then stays empty, as it does for a result of length
  // zero.
  if (need > 0) {
    out.resize(static_cast<size_t>(need));
    // The extra unit of room is for the terminating zero, which lands in the string's own
    // terminator slot.
    std::vsnprintf(out.data(), out.size() + 1, format, again);
  }
  va_end(again);
  return out;
}

StrStore &setFolderAndName(StrStore &out, std::u16string_view name, std::u16string_view folder) {
  out.clear();
  out.appendUnicodeString(folder);
  if (!folder.empty()) out.appendChar(u'/');
  return out.appendUnicodeString(name);
}

bool assignIfChanged(StrStore &out, std::u16string_view text) {
  if (out.view() == text) return false;
  out.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
  return true;
}

bool memoryStreamHasZeroByte(const MemoryStream &stream) {
  const unsigned char *bytes = stream.memory();
  return stream.size() > 0 && bytes && std::find(bytes, bytes + stream.size(), 0) != bytes + stream.size();
}

bool streamHasZeroByte(const MemoryStream *stream) { return stream && memoryStreamHasZeroByte(*stream); }

shellopen::Outcome openWithShell(const StrStore &target) {
  // Whatever lacks these two prefixes is treated as a document, even if it names another scheme.
  if (target.beginsWithNoCase(u"http://") || target.beginsWithNoCase(u"https://"))
    return shellopen::openAddress(target.view());
  return shellopen::openDocument(target.view());
}

} // namespace ui
