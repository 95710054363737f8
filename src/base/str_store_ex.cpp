#include "base/str_store_ex.h"

#include "base/error_ids.h"
#include "base/exception.h"
#include "base/int_store.h"
#include "base/location_runs.h"
#include "base/pointer_array.h"
#include "platform/text.h"

#include <algorithm>
#include <string>
#include <utility>

// The two attachment lists of a located string; each is made on demand.
struct StrStoreExAttachments {
  std::unique_ptr<PointerArrayManagerT<StrStore>> strings;
  std::unique_ptr<PointerArrayManagerT<StrStoreEx>> children;
};

namespace {

constexpr size_t npos = LocationRuns::npos;

// The place of the character at index within the run that begins at runPosition with location run.
void placeInRun(Location &out, const Location &run, uint64_t runPosition, uint64_t index) {
  out = run.movedOn(static_cast<int64_t>(index - runPosition));
}

StrStore *cloneString(const StrStore *s) { return new StrStore(s, StrStore::exact); }
StrStoreEx *cloneChild(const StrStoreEx *c) { return new StrStoreEx(*c, StrStore::exact); }

std::u16string decimal(int64_t value) { return u16::formatString(u"%lld", static_cast<long long>(value)); }
std::u16string decimalU(uint64_t value) { return u16::formatString(u"%llu", static_cast<unsigned long long>(value)); }

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Construction, assignment, clearing

StrStoreEx::StrStoreEx() : StrStore(0, 0) {}

StrStoreEx::StrStoreEx(const StrStoreEx &other, StrStore::flags_t flags)
    : StrStore(static_cast<const StrStore *>(&other), flags), startLocation(other.startLocation),
      stateFlags(other.stateFlags & hasStartLocation), tag(other.tag), cursor(other.cursor) {
  copyExtrasFrom(other);
}

StrStoreEx::StrStoreEx(StrStoreEx &&other) noexcept
    : StrStore(std::move(other)), startLocation(other.startLocation), attachments(std::move(other.attachments)),
      runs(std::move(other.runs)), stateFlags(other.stateFlags & hasStartLocation), tag(other.tag),
      cursor(other.cursor) {}

StrStoreEx::~StrStoreEx() { freeExtras(); }

StrStoreEx &StrStoreEx::operator=(const StrStoreEx &other) {
  if (&other == this) return *this;
  StrStore::operator=(other);
  copyExtrasFrom(other);
  startLocation = other.startLocation;
  stateFlags = static_cast<uint8_t>((stateFlags & ~hasStartLocation) | (other.stateFlags & hasStartLocation));
  tag = other.tag;
  cursor = other.cursor;
  return *this;
}

StrStoreEx &StrStoreEx::operator=(StrStoreEx &&other) noexcept {
  if (&other == this) return *this;
  freeExtras();
  StrStore::operator=(std::move(other));
  attachments = std::move(other.attachments);
  runs = std::move(other.runs);
  startLocation = other.startLocation;
  stateFlags = static_cast<uint8_t>((stateFlags & ~hasStartLocation) | (other.stateFlags & hasStartLocation));
  tag = other.tag;
  cursor = other.cursor;
  return *this;
}

void StrStoreEx::copyExtrasFrom(const StrStoreEx &other) {
  // Everything is copied aside first, so a failure leaves this string as it was.
  std::unique_ptr<StrStoreExAttachments> copied;
  if (other.attachments) {
    copied = std::make_unique<StrStoreExAttachments>();
    if (const auto &strings = other.attachments->strings) {
      copied->strings = std::make_unique<PointerArrayManagerT<StrStore>>();
      copied->strings->copyFrom(*strings, &cloneString);
    }
    if (const auto &children = other.attachments->children) {
      copied->children = std::make_unique<PointerArrayManagerT<StrStoreEx>>();
      copied->children->copyFrom(*children, &cloneChild);
    }
  }
  std::unique_ptr<LocationRuns> copiedRuns;
  if (other.runs) {
    copiedRuns = std::make_unique<LocationRuns>();
    copiedRuns->assignFrom(*other.runs, other.length + 1);
  }
  attachments = std::move(copied);
  runs = std::move(copiedRuns);
}

void StrStoreEx::freeExtras() noexcept {
  runs.reset();
  attachments.reset();
}

void StrStoreEx::clearExtras(bool alsoAttachments) {
  dropLocations();
  if (alsoAttachments && attachments) {
    if (attachments->strings) attachments->strings->clear();
    if (attachments->children) attachments->children->clear();
  }
}

void StrStoreEx::clearAndReserve(size_t capacity, bool alsoAttachments) {
  StrStore::clearAndReserve(capacity);
  clear(alsoAttachments);
}

// ---------------------------------------------------------------------------------------------------------------
// Locations

void StrStoreEx::dropLocations() {
  stateFlags = static_cast<uint8_t>(stateFlags & ~hasStartLocation);
  startLocation.setUnknown();
  runs.reset();
}

void StrStoreEx::setRunLocationAt(uint64_t position, const Location &location) {
  if (runs) {
    runs->set(position, location);
    return;
  }
  auto made = std::make_unique<LocationRuns>();
  made->set(position, location);
  runs = std::move(made);
}

bool StrStoreEx::governingRun(uint64_t index, uint64_t &position, Location &location, size_t &runIndex) const {
  if (runs) {
    size_t i = runs->lastAtOrBefore(index);
    if (i != npos) {
      position = (*runs)[i].position;
      location = (*runs)[i].location;
      runIndex = i;
      return true;
    }
  }
  if (!(stateFlags & hasStartLocation)) return false;
  position = 0;
  location = startLocation;
  runIndex = npos;
  return true;
}

void StrStoreEx::locate(Location &out, uint64_t index, int mode) const {
  out.setUnknown();

  if (mode == locationSkipSpace) {
    uint64_t i = index;
    while (i < length && u16::isSpace(string[i])) ++i;
    locate(out, i < length ? i : index, locationSpan);
    return;
  }

  if (mode == locationToLastChar) {
    // The first position from index on with a line: positions without a run, and runs on line 0, are passed over;
    // a run with a negative line ends the search. The search stays below the runs' extent (at least 1).
    uint64_t extent = runs ? runs->extent() : 0;
    uint64_t bound = std::min<uint64_t>(std::max<uint64_t>(extent, 1), length);
    bool found = false;
    Location at;
    if (index < bound) {
      locate(at, index, locationOfRun);
      bool runAtIndex = index == 0 ? (stateFlags & hasStartLocation) != 0 : runs && runs->find(index);
      if (at.line > 0) {
        found = true;
      } else if (!(runAtIndex && at.line < 0) && runs) {
        for (size_t k = runs->firstAtOrAfter(index + 1); k < runs->count() && (*runs)[k].position < bound; ++k) {
          int64_t line = (*runs)[k].location.line;
          if (line < 0) break;
          if (line > 0) {
            index = (*runs)[k].position;
            locate(at, index, locationOfRun);
            found = true;
            break;
          }
        }
      }
    }
    if (!found) {
      locate(out, index, locationSpan);
      return;
    }
    Location last;
    locate(last, length - 1, locationOfRun);
    if (last.line != at.line) {
      locate(out, index, locationSpan);
      return;
    }
    out = at;
    int64_t n = last.column - at.column + 1;
    out.length = n > 0 ? n : -1;
    return;
  }

  uint64_t runPosition = 0;
  Location run;
  size_t runIndex = npos;
  if (!governingRun(index, runPosition, run, runIndex)) return;
  placeInRun(out, run, runPosition, index);
  if (mode != locationSpanTrimmed && mode != locationSpan) return;

  // The span: from index to the character before the first later run on another line than the governing run's,
  // or to the last character.
  if (length == 0) return;
  if (length == 1) {
    out.length = 1;
    return;
  }
  uint64_t spanEnd = length - 1;
  if (runs) {
    size_t k = runs->firstWithOtherLine(runIndex == npos ? 0 : runIndex + 1, run.line);
    if (k < runs->count() && (*runs)[k].position < length) spanEnd = (*runs)[k].position - 1;
  }
  if (mode == locationSpanTrimmed)
    while (spanEnd > index && u16::isSpace(string[spanEnd])) --spanEnd;
  int64_t n = static_cast<int64_t>(spanEnd) - static_cast<int64_t>(index) + 1;
  out.length = n < 0 ? -1 : n;
}

void StrStoreEx::getLocation(Location &out, int64_t index, int mode) const {
  out.setUnknown();
  if (!hasLocationData()) return;
  try {
    if (index < 0 || static_cast<uint64_t>(index) > length)
      throw Exception(baseid::idPrefix(baseid::locationIndexOutOfRange) +
                      u"StrStoreEx::getLocation(): (index<0) || (index>=size()), string is " +
                      std::u16string(c_str()) + u", index is " + decimal(index));
    locate(out, static_cast<uint64_t>(index), mode);
  } catch (const std::exception &e) {
    rethrowWrapped(baseid::idPrefix(baseid::getLocationFailed).c_str(), e);
  }
}

void StrStoreEx::getLocation(Location &out, const char16_t *ptr, int mode) const noexcept {
  out.setUnknown();
  if (!ptr) return;
  int64_t index = offsetOf(ptr);
  if (index < 0 || static_cast<uint64_t>(index) > length) return;
  try {
    getLocation(out, index, mode);
  } catch (...) {
    out.setUnknown();
  }
}

void StrStoreEx::getStartLocation(Location &out) const {
  if (runs || !(stateFlags & hasStartLocation)) {
    getLocation(out, int64_t{0}, locationSpanTrimmed);
    return;
  }
  out = startLocation;
  if (out.length <= 0) out.length = length ? static_cast<int64_t>(length) : -1;
}

int64_t StrStoreEx::offsetOf(const char16_t *ptr) const {
  // Computed on addresses, so a pointer outside the text gives an index outside 0..length.
  uintptr_t bytes = reinterpret_cast<uintptr_t>(ptr) - reinterpret_cast<uintptr_t>(c_str());
  return static_cast<int64_t>(bytes) >> 1;
}

// ---------------------------------------------------------------------------------------------------------------
// Parts with locations

std::u16string StrStoreEx::textFrom(int64_t index) const {
  if (index < 0 || static_cast<uint64_t>(index) > length) return {};
  return std::u16string(c_str() + index);
}

void StrStoreEx::throwNoLocationData(int64_t start) const {
  throw Exception(baseid::idPrefix(baseid::rangeWithoutLocations) +
                  u"StrStoreEx::getStringWithLoc(): no loc data, start is " + textFrom(start) +
                  u", string is " + std::u16string(c_str()) + u", stringlength is " + decimalU(length));
}

void StrStoreEx::throwStartNotInString(int64_t start) const {
  throw Exception(baseid::idPrefix(baseid::rangeStartOutside) +
                  u"StrStoreEx::getStringWithLoc(): start not in string, start is " + textFrom(start) +
                  u", string is " + std::u16string(c_str()) + u", stringlength is " + decimalU(length));
}

void StrStoreEx::resolveRange(int64_t &si, int64_t &ei, uint32_t flags, bool requireLocations) const {
  int64_t n = static_cast<int64_t>(length);
  if (ei < si - 1) throw Exception(baseid::idPrefix(baseid::rangeEndBeforeStart) + u"StrStoreEx::getStringWithLoc(): end<(start-1)");
  if (requireLocations && !hasLocationData()) throwNoLocationData(si);
  if (si < 0) throwStartNotInString(si);
  if (ei > n - 1) {
    if (ei != n) {
      uintptr_t address = reinterpret_cast<uintptr_t>(c_str()) + static_cast<uintptr_t>(ei) * sizeof(char16_t);
      throw Exception(baseid::idPrefix(baseid::rangeEndOutside) + u"StrStoreEx::getStringWithLoc(): end (ptr:" +
                      decimalU(address) +
                      u" w/index " + decimal(ei) + u") not in string, start is " + textFrom(si) +
                      u", string is \"" + std::u16string(c_str()) + u"\", stringlength is " + decimalU(length));
    }
    ei = n - 1; // the terminator stands for the last character
  }
  if (si > n) throwStartNotInString(si); // only when the end was the terminator and start lay beyond it

  bool (*white)(char16_t) = (flags & htmlSpace) ? &u16::isHtmlSpace : &u16::isSpace;
  if (flags & trimEnd)
    while (ei > si && white(string[ei])) --ei;
  if (flags & trimStart)
    while (si < ei && white(string[si])) ++si;
}

void StrStoreEx::copyPartInto(StrStoreEx &out, int64_t si, int64_t ei) const {
  if (si == ei + 1) {
    // No characters: only the place.
    int64_t at = static_cast<uint64_t>(si) < length ? si : ei;
    getLocation(out.startLocation, c_str() + at, locationOfRun);
    out.stateFlags |= hasStartLocation;
  } else {
    out.appendChars(string + si, static_cast<size_t>(ei - si + 1));
    getLocation(out.startLocation, string + si, locationOfRun);
    out.stateFlags |= hasStartLocation;
    if (runs) {
      for (size_t k = runs->firstAtOrAfter(static_cast<uint64_t>(si) + 1);
           k < runs->count() && (*runs)[k].position <= static_cast<uint64_t>(ei); ++k)
        out.setLocationAt((*runs)[k].position - static_cast<uint64_t>(si), (*runs)[k].location);
    }
  }
  if (si == 0 && static_cast<int64_t>(out.length) >= cursor) out.cursor = cursor;
}

void StrStoreEx::cutInto(StrStoreEx &out, int64_t si, int64_t ei, uint32_t flags) const {
  out.clear(true);
  if (length == 0) return;
  resolveRange(si, ei, flags, true);
  copyPartInto(out, si, ei);
}

void StrStoreEx::cutInPlace(int64_t si, int64_t ei, uint32_t flags) {
  if (length == 0) {
    clear(true);
    return;
  }
  resolveRange(si, ei, flags, false);
  if (si == 0) {
    uint64_t newLength = static_cast<uint64_t>(ei + 1);
    if (newLength < length) {
      length = newLength;
      string[length] = 0;
    }
    if (runs) runs->removeFrom(newLength);
    return;
  }
  if (!hasLocationData()) throwNoLocationData(si);
  StrStoreEx part;
  copyPartInto(part, si, ei);
  *this = std::move(part);
}

void StrStoreEx::getStringWithLoc(StrStoreEx &out, const char16_t *start, const char16_t *end,
                                  uint32_t flags) const {
  if (&out == this) {
    // out is a modifiable reference to this very string.
    out.getStringWithLoc(out, start, end, flags);
    return;
  }
  try {
    int64_t si = start ? offsetOf(start) : 0;
    int64_t ei = end ? offsetOf(end) : static_cast<int64_t>(length) - 1;
    cutInto(out, si, ei, flags);
  } catch (const std::exception &e) {
    rethrowWrapped(baseid::idPrefix(baseid::getStringWithLocFailed).c_str(), e);
  }
}

void StrStoreEx::getStringWithLoc(StrStoreEx &out, const char16_t *start, const char16_t *end, uint32_t flags) {
  if (&out != this) {
    std::as_const(*this).getStringWithLoc(out, start, end, flags);
    return;
  }
  try {
    int64_t si = start ? offsetOf(start) : 0;
    int64_t ei = end ? offsetOf(end) : static_cast<int64_t>(length) - 1;
    cutInPlace(si, ei, flags);
  } catch (const std::exception &e) {
    rethrowWrapped(baseid::idPrefix(baseid::getStringWithLocFailed).c_str(), e);
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Appending and cutting with locations

StrStoreEx &StrStoreEx::append(const StrStoreEx &other) {
  if (other.length == 0) return *this;
  if (&other == this) {
    StrStoreEx copy(other);
    return append(copy);
  }
  uint64_t oldLength = length;
  appendChars(other.string, static_cast<size_t>(other.length));
  if (!other.hasLocationData()) {
    dropLocations();
    return *this;
  }
  Location first;
  other.locate(first, 0, locationOfRun);
  setLocationAt(oldLength, first);
  if (other.runs) {
    const LocationRuns &from = *other.runs;
    uint64_t limit = std::min<uint64_t>(from.extent(), other.length);
    for (size_t k = 0; k < from.count() && from[k].position < limit; ++k)
      setLocationAt(oldLength + from[k].position, from[k].location);
  }
  return *this;
}

StrStoreEx &StrStoreEx::appendRange(const StrStoreEx &source, uint64_t first, uint64_t last, uint32_t flags) {
  if (source.length == 0) return *this;
  if (flags & rangeToEnd) last = source.length - 1;
  if (last < first) return *this;
  if (&source == this) {
    const StrStoreEx copy(source);
    return appendRange(copy, first, last, 0);
  }
  // The part is appended straight from the source, as cutting it out and appending the cut would: its characters,
  // the place of its first character, then the source's runs that begin inside it. A range inside the text of a
  // located source needs no resolving; any other one is resolved (it may end at the terminator) or raises.
  int64_t si = static_cast<int64_t>(first), ei = static_cast<int64_t>(last);
  if (last >= source.length || !source.hasLocationData()) {
    try {
      source.resolveRange(si, ei, 0, true);
    } catch (const std::exception &e) {
      rethrowWrapped(baseid::idPrefix(baseid::getStringWithLocFailed).c_str(), e);
    }
    if (si == ei + 1) return *this;
  }
  // A source without runs is located by its start alone (it has location data, or the range was resolved).
  Location start;
  if (source.runs)
    source.locate(start, static_cast<uint64_t>(si), locationOfRun);
  else if (source.stateFlags & hasStartLocation)
    placeInRun(start, source.startLocation, 0, static_cast<uint64_t>(si));
  const uint64_t oldLength = length;
  appendChars(source.string + si, static_cast<size_t>(ei - si + 1));
  setLocationAt(oldLength, start);
  if (source.runs) {
    const LocationRuns &from = *source.runs;
    for (size_t k = from.firstAtOrAfter(static_cast<uint64_t>(si) + 1);
         k < from.count() && from[k].position <= static_cast<uint64_t>(ei); ++k)
      setLocationAt(oldLength + from[k].position - static_cast<uint64_t>(si), from[k].location);
  }
  return *this;
}

bool StrStoreEx::appendInclusive(const char16_t *start, const char16_t *end) {
  if (!start || !*start || !end) return false;
  uintptr_t from = reinterpret_cast<uintptr_t>(start);
  uintptr_t to = reinterpret_cast<uintptr_t>(end);
  if (to < from) return false;
  size_t n = (to - from) / sizeof(char16_t) + 1;
  int64_t offset = offsetOf(start);
  if (string && offset >= 0 && static_cast<uint64_t>(offset) <= length) {
    std::u16string copy(start, n); // a part of the own text: the block may move while appending
    appendChars(copy.data(), n);
  } else {
    appendChars(start, n);
  }
  return true;
}

StrStoreEx &StrStoreEx::appendWithLocation(const char16_t *start, const char16_t *end, const Location &location) {
  uint64_t oldLength = length;
  if (appendInclusive(start, end)) setLocationAt(oldLength, location);
  return *this;
}

StrStoreEx &StrStoreEx::appendWithLocation(const char16_t *start, const char16_t *end,
                                           std::unique_ptr<Location> location) {
  uint64_t oldLength = length;
  if (appendInclusive(start, end) && location) setLocationAt(oldLength, *location);
  return *this;
}

int64_t StrStoreEx::chopCharacters(int64_t n, uint32_t flags) {
  if (flags != chopFromStart) throw Exception(u"StrStoreEx::chopCharacters(): flags not supported");
  if (n < 1) return 0;
  if (static_cast<uint64_t>(n) >= length) {
    int64_t removed = static_cast<int64_t>(length);
    clear(true);
    return removed;
  }
  StrStoreEx rest;
  getStringWithLoc(rest, string + n, nullptr, 0);
  *this = std::move(rest);
  return n;
}

int64_t StrStoreEx::chopPrefixNoCase(const char16_t *text, int64_t count) {
  size_t textLength = u16::length(text);
  size_t n = (count < 0 || static_cast<uint64_t>(count) > textLength) ? textLength : static_cast<size_t>(count);
  if (n == 0 || n > length || u16::compareNoCaseN(string, text, n) != 0) return 0;
  return chopCharacters(static_cast<int64_t>(n), chopFromStart);
}

bool StrStoreEx::removeQuotes() {
  if (!isQuoted()) return false;
  if (!hasLocationData()) return StrStore::removeQuotes();
  getStringWithLoc(*this, string + 1, string + length - 2, 0);
  return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Plain appends and setters

StrStoreEx &StrStoreEx::appendCharacter(char16_t unit) {
  dropLocations();
  appendChar(unit);
  return *this;
}

StrStoreEx &StrStoreEx::appendInt(int32_t value) {
  dropLocations();
  StrStore::appendInt(value);
  return *this;
}

StrStoreEx &StrStoreEx::appendUInt64(uint64_t value) {
  dropLocations();
  StrStore::appendUInt64(value);
  return *this;
}

void StrStoreEx::setToValueList(const IntStore &values) {
  dropLocations();
  StrStore::clear();
  for (int64_t i = 0; i < values.count; ++i) {
    if (i) appendText(u", ");
    StrStore::appendInt(values[i]);
  }
}

void StrStoreEx::setIndexPath(const IntStore &values) {
  clear();
  appendText(u"1,");
  StrStore::appendUInt64(static_cast<uint64_t>(values.count));
  for (int64_t i = 0; i < values.count; ++i) {
    appendText(u",");
    StrStore::appendInt(values[i]);
  }
  appendText(u",");
}

// ---------------------------------------------------------------------------------------------------------------
// Attachments

StrStoreExAttachments &StrStoreEx::attachmentLists() {
  if (!attachments) attachments = std::make_unique<StrStoreExAttachments>();
  return *attachments;
}

const char16_t *StrStoreEx::getAttachedString(uint64_t index) const {
  if (!attachments || !attachments->strings || index >= attachments->strings->extent()) return nullptr;
  const StrStore *s = (*attachments->strings)[index];
  return s ? s->c_str() : nullptr;
}

const char16_t *StrStoreEx::getAttachedStringNonNull(uint64_t index) const {
  const char16_t *text = getAttachedString(index);
  return text ? text : u"";
}

void StrStoreEx::setAttachedString(uint64_t index, const StrStore &text) {
  auto copy = std::make_unique<StrStore>(&text);
  StrStoreExAttachments &lists = attachmentLists();
  if (!lists.strings) lists.strings = std::make_unique<PointerArrayManagerT<StrStore>>();
  lists.strings->setPointer(copy.get(), index, true);
  copy.release();
}

void StrStoreEx::setAttachedString(uint64_t index, const char16_t *text) {
  auto copy = std::make_unique<StrStore>(text, StrStore::exact);
  StrStoreExAttachments &lists = attachmentLists();
  if (!lists.strings) lists.strings = std::make_unique<PointerArrayManagerT<StrStore>>();
  lists.strings->setPointer(copy.get(), index, true);
  copy.release();
}

const StrStoreEx *StrStoreEx::getChild(uint64_t index) const {
  if (!attachments || !attachments->children || index >= attachments->children->extent()) return nullptr;
  return (*attachments->children)[index];
}

void StrStoreEx::setChild(uint64_t index, const StrStoreEx &child) {
  auto copy = std::make_unique<StrStoreEx>(child, StrStore::exact);
  StrStoreExAttachments &lists = attachmentLists();
  if (!lists.children) lists.children = std::make_unique<PointerArrayManagerT<StrStoreEx>>();
  lists.children->setPointer(copy.get(), index, true);
  copy.release();
}

void StrStoreEx::shrinkToFit() {
  StrStore::shrinkToFit();
  if (attachments) {
    if (const auto &strings = attachments->strings) {
      for (uint64_t i = 0; i < strings->extent(); ++i)
        if (StrStore *s = (*strings)[i]) s->shrinkToFit();
      strings->shrinkArrayLength();
    }
    if (const auto &children = attachments->children) {
      for (uint64_t i = 0; i < children->extent(); ++i)
        if (StrStoreEx *c = (*children)[i]) c->shrinkToFit();
      children->shrinkArrayLength();
    }
  }
  if (runs) runs->shrinkToFit();
}
