// StrStoreEx: reading at the read cursor, location queries and edits, location-keeping decoding of percent escapes
// and character references, and the replacement of delimited sections.
#include "base/char_refs.h"
#include "base/location_runs.h"
#include "base/pointer_array.h"
#include "base/ref_advice.h"
#include "base/str_store_ex.h"
#include "platform/text.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

namespace {

// The white space that readNextNonWhiteChar passes over.
bool isTabLineOrSpace(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u' '; }

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// A unit of the name that a section opened under needsNameMarker carries.
bool isSectionNameUnit(char16_t c) {
  return isAsciiLetter(c) || u16::isAsciiDigit(c) || c == u'.' || c == u'[' || c == u']' || c == u'_';
}

// The cursor as a position from which there is something to read: false when the text is empty or the cursor lies
// at or beyond the end, or before the start.
bool readable(const StrStoreEx &s, uint64_t &position) {
  // position is written only when the result is true, so a caller that ignores a false result
  // would read an uninitialised value.
  if (s.length == 0 || s.cursor < 0 || static_cast<uint64_t>(s.cursor) >= s.length) return false;
  position = static_cast<uint64_t>(s.cursor);
  return true;
}

// The cursor as a position inside the text or at its end: false when the text is empty or the cursor lies outside.
bool placed(const StrStoreEx &s, uint64_t &position) {
  // Unlike readable, a cursor equal to the length passes: with three units, cursor 3 is accepted.
  // Callers must therefore test the position against the length before they read a unit there.
  if (s.length == 0 || s.cursor < 0 || static_cast<uint64_t>(s.cursor) > s.length) return false;
  position = static_cast<uint64_t>(s.cursor);
  return true;
}

// The index of the first unit from i on that is not white space, or the length.
uint64_t skipSpace(const StrStoreEx &s, uint64_t i) {
  while (i < s.length && u16::isSpace(s.string[i])) ++i;
  return i;
}

// The core of the expectChar family: skips as the flags say and consumes unit. Returns its index, or -1 (the cursor
// then stays behind the white space skipped before).
int64_t expectAt(StrStoreEx &s, char16_t unit, uint32_t flags) {
  uint64_t i;
  if (!placed(s, i)) return -1;
  if (!(flags & StrStoreEx::noSkipBefore)) i = skipSpace(s, i);
  // On a mismatch the cursor still moves to i, so white space passed before it stays consumed.
  // With noSkipBefore, i is the old cursor and nothing moves.
  if (i >= s.length || s.string[i] != unit) {
    s.setReadPosition(i);
    return -1;
  }
  // The index is saved before the trailing skip. In "a = b" with the cursor at 1 and '=' wanted,
  // at becomes 2, the cursor ends at 4 and 2 is returned.
  const uint64_t at = i++;
  if (!(flags & StrStoreEx::noSkipAfter)) i = skipSpace(s, i);
  s.setReadPosition(i);
  return static_cast<int64_t>(at);
}

// The index of a pointer into the text (its terminator included), or -1 for one outside it.
int64_t indexOf(const StrStoreEx &s, const char16_t *p) {
  if (!p) return -1;
  // The comparison is made on integers because ordering pointers into unrelated objects has no
  // dependable meaning in C++. A pointer before the text, or one not a whole number of units from
  // its start, is turned away before the division.
  const uintptr_t from = reinterpret_cast<uintptr_t>(s.c_str());
  const uintptr_t at = reinterpret_cast<uintptr_t>(p);
  if (at < from || (at - from) % sizeof(char16_t) != 0) return -1;
  const uint64_t index = (at - from) / sizeof(char16_t);
  return index <= s.length ? static_cast<int64_t>(index) : -1;
}

// Appends the source's units first .. end - 1 to out, with their locations when the source has location data.
void appendPart(StrStoreEx &out, const StrStoreEx &source, uint64_t first, uint64_t end) {
  // The early return also protects the end - 1 below, which would wrap round for an end of 0.
  // appendRange takes the index of the last unit, not the one after it.
  if (end <= first) return;
  if (source.hasLocationData()) {
    out.appendRange(source, first, end - 1, 0);
  } else {
    out.appendChars(source.string + first, static_cast<size_t>(end - first));
  }
}

// Appends a decoded piece that stands for source text at the given location (only when the source is located).
void appendPiece(StrStoreEx &out, const StrStore &piece, const Location &location, bool located) {
  if (piece.length == 0) return;
  if (located) {
    out.appendWithLocation(piece.string, piece.string + piece.length - 1, location);
  } else {
    out.appendChars(piece.string, static_cast<size_t>(piece.length));
  }
}

// Where the reference decoders put their text.
struct DecodeTarget {
  StrStoreEx *located = nullptr; // the located form
  StrStore *plain = nullptr;     // the plain form
};

// True when the unit at i is an '&' that starts a character reference.
bool startsReference(const StrStoreEx &s, uint64_t i) {
  return s.string[i] == u'&' && !isBareAmpersand(s.string + i, nullptr);
}

// The decoding walk behind decodeCharacterReferences and decodeCharacterReferencesToText.
int64_t decodeReferences(const StrStoreEx &source, DecodeTarget target, PointerArrayManagerT<UnknownReference> **list,
                         uint32_t flags) {
  uint64_t first = 0;
  while (first < source.length && !startsReference(source, first)) ++first;
  // Nothing to decode: the text goes to the target as it is. The located target may be the source
  // itself, in which case it is left alone.
  if (first == source.length) {
    if (target.located) {
      if (target.located != &source) *target.located = source;
    } else {
      target.plain->setStringAndStringLength(source.c_str(), static_cast<int64_t>(source.length));
    }
    // When a count was asked for (bit 2 or 0x10) the answer is a count of zero. Otherwise 1 tells
    // the caller that no reference was found, as against the 0 returned after a full walk.
    return (flags & 0x12) ? 0 : 1;
  }

  // The list is created only once a reference has been found, the caller passed a place for it,
  // that place is still null and bit 4 is set. An existing list is added to, whatever bit 4 says.
  if (list && !*list && (flags & 4)) *list = new PointerArrayManagerT<UnknownReference>();
  PointerArrayManagerT<UnknownReference> *records = list ? *list : nullptr;

  const bool located = source.hasLocationData();
  // Bits 0xC8 pass through unchanged, while 0x20 is handed on as bit 1. Flags of 0x28, for
  // example, give 0x09.
  const uint32_t entityFlags = (flags & 0xC8) | ((flags & 0x20) ? 1 : 0);
  // The result is assembled apart from the source and moved into the target only at the end, so
  // the walk can go on reading the source when both are the same object.
  StrStoreEx built;
  StrStore plain(0, target.plain ? static_cast<size_t>(source.length) + 1 : 0);
  int64_t decoded = 0;
  int64_t failed = 0;
  uint64_t copied = 0; // the units before it are written
  for (uint64_t i = first; i < source.length; ++i) {
    if (!startsReference(source, i)) continue;
    StrStore piece(0, size_t{16});
    uint64_t n = 0;
    if (piece.decodeEntity(source.string + i + 1, &n, entityFlags)) {
      ++decoded;
      if (target.located) {
        // Plain text waiting since the last decoded reference must go out before the decoded
        // piece, or the order of the text would change.
        appendPart(built, source, copied, i);
        Location at;
        source.getLocation(at, i, StrStoreEx::locationOfRun);
        const int64_t referenceLength = static_cast<int64_t>(n + 1); // '&' through ';'
        at.length = referenceLength > 0 ? referenceLength : -1;
        appendPiece(built, piece, at, located);
      } else {
        plain.appendChars(source.string + copied, static_cast<size_t>(i - copied));
        plain.appendStore(piece);
      }
      // n counts the units after '&'. In "a&lt;b" the reference starts at 1 and n is 3, so copied
      // becomes 5, the index of 'b'. Setting i to 4 lets the loop's increment land there.
      copied = i + 1 + n;
      i = copied - 1;
      continue;
    }
    // Not decoded: the reference stays as written, and is recorded.
    ++failed;
    // copied is not advanced for a failed reference, so its text is written with the next plain
    // part or with the tail. It counts as failed even when nobody collects records.
    if (!records) continue;
    uint64_t end = i;
    scanReferenceName(source.view(), i, &end, nullptr, 0);
    // end is used below as the last unit of the reference, inclusive, so it is pulled back when
    // the scan stops at the end of the text.
    if (end >= source.length) end = source.length - 1;
    auto record = std::make_unique<UnknownReference>();
    if (located) {
      StrStoreEx text;
      source.getStringWithLoc(text, source.string + i, source.string + end, 0);
      text.getLocation(record->location, int64_t{0}, StrStoreEx::locationSpanTrimmed);
      record->text.setStringAndStringLength(text.c_str(), static_cast<int64_t>(text.length));
    } else {
      record->text.setStringAndStringLength(source.string + i, static_cast<int64_t>(end - i + 1));
    }
    // The unique_ptr lets go only after add has returned, so a record is still freed if add
    // throws.
    records->add(record.get());
    record.release();
  }

  if (target.located) {
    appendPart(built, source, copied, source.length);
    *target.located = std::move(built);
  } else {
    plain.appendChars(source.string + copied, static_cast<size_t>(source.length - copied));
    *target.plain = std::move(plain);
  }
  // Bit 2 wins over 0x10: with both set, the number of failed references is returned and not the
  // number decoded.
  if (flags & 2) return failed;
  if (flags & 0x10) return decoded;
  return 0;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Reading at the cursor

bool StrStoreEx::getNextLine(StrStore &out, int32_t *breakKind) {
  // False means there was nothing left to read, and out is then untouched. Text ending in a line
  // break yields no extra empty line: "a\n" gives "a", and the next call returns false.
  uint64_t start;
  if (!readable(*this, start)) return false;
  uint64_t i = start;
  while (i < length && string[i] != u'\r' && string[i] != u'\n') ++i;
  out.setStringAndStringLength(string + start, static_cast<int64_t>(i - start));
  if (i < length) {
    int32_t kind = breakLf;
    // CR and LF together count as one break. In "a\r\nb" the first call stops at 1 and moves the
    // cursor to 3. The second call returns "b" and leaves breakKind unwritten, since no break ends
    // that line.
    if (string[i] == u'\r') kind = (i + 1 < length && string[i + 1] == u'\n') ? breakCrLf : breakCr;
    if (breakKind) *breakKind = kind;
    i += kind == breakCrLf ? 2 : 1;
  }
  setReadPosition(i);
  return true;
}

// Consumes the unit it returns, together with the white space before it. If only white space is
// left, the cursor goes to the end and the result is 0.
char16_t StrStoreEx::readNextNonWhiteChar() {
  uint64_t i;
  if (!readable(*this, i)) return 0;
  while (i < length && isTabLineOrSpace(string[i])) ++i;
  if (i >= length) {
    setReadPosition(length);
    return 0;
  }
  setReadPosition(i + 1);
  return string[i];
}

// Looks ahead only: the cursor stays put whatever the result. It skips by u16::isSpace, not by the
// four-character test that readNextNonWhiteChar uses.
bool StrStoreEx::nextNonWhiteIs(char16_t unit) const {
  uint64_t i;
  if (!readable(*this, i)) return false;
  i = skipSpace(*this, i);
  return i < length && string[i] == unit;
}

bool StrStoreEx::expectChar(char16_t unit) { return expectAt(*this, unit, 0) >= 0; }

bool StrStoreEx::expectChar(char16_t unit, uint32_t flags) { return expectAt(*this, unit, flags) >= 0; }

// index keeps the caller's value when the unit is not found, although the cursor may have moved
// over white space.
bool StrStoreEx::expectCharAt(char16_t unit, int64_t &index) {
  const int64_t at = expectAt(*this, unit, 0);
  if (at < 0) return false;
  index = at;
  return true;
}

bool StrStoreEx::expectCharWithLocation(char16_t unit, Location &out) {
  const int64_t at = expectAt(*this, unit, 0);
  if (at < 0) return false;
  // The location is asked for by the saved index, because the cursor has by now moved past the
  // unit and the white space behind it. The length is then set to the single unit.
  getLocation(out, at, locationOfRun);
  out.length = 1;
  return true;
}

bool StrStoreEx::takeCharWithLocation(char16_t unit, Location &out) {
  // White space before the unit is skipped but that behind it is not, so the cursor ends directly
  // after the unit and the caller can still see what follows.
  const int64_t at = expectAt(*this, unit, noSkipAfter);
  if (at < 0) return false;
  getLocation(out, at, locationOfRun);
  out.length = 1;
  return true;
}

bool StrStoreEx::skipHtmlWhiteSpace() {
  uint64_t start;
  if (!readable(*this, start)) return false;
  uint64_t i = start;
  while (i < length && u16::isHtmlSpace(string[i])) ++i;
  // True means that the cursor really advanced. Finding no white space at the cursor gives false,
  // just as an unreadable cursor does.
  if (i == start) return false;
  setReadPosition(i);
  return true;
}

bool StrStoreEx::restIsWhiteSpace() const {
  // Empty text gives false, while non-empty text whose cursor is at or past the end gives true. A
  // negative cursor counts as the start here, unlike in readable.
  if (length == 0) return false;
  if (cursor < 0) return skipSpace(*this, 0) == length;
  return static_cast<uint64_t>(cursor) >= length || skipSpace(*this, static_cast<uint64_t>(cursor)) == length;
}

bool StrStoreEx::restIsHtmlWhiteSpace() const {
  if (length == 0) return false;
  uint64_t i = cursor < 0 ? 0 : static_cast<uint64_t>(cursor);
  while (i < length && u16::isHtmlSpace(string[i])) ++i;
  return i >= length;
}

// The quote state belongs to the caller and carries over between calls: bit 1 means inside single
// quotes, bit 2 inside double quotes. A quote of the other kind is ordinary text while one is
// open. Starting from state 0, a search for ';' in a';'b; passes the one at 2 and returns 5.
int64_t StrStoreEx::findCharOutsideQuotes(char16_t unit, int32_t &quoteState) {
  uint64_t i;
  if (!readable(*this, i)) return -1;
  for (; i < length; ++i) {
    const char16_t c = string[i];
    if (quoteState & 1) {
      if (c == u'\'') quoteState &= ~1;
      continue;
    }
    if (quoteState & 2) {
      if (c == u'"') quoteState &= ~2;
      continue;
    }
    // This test comes before the quote tests, so a search for a quote character finds an opening
    // quote and reports it without changing the state.
    if (c == unit) {
      setReadPosition(i + 1);
      return static_cast<int64_t>(i);
    }
    if (c == u'\'') {
      quoteState |= 1;
    } else if (c == u'"') {
      quoteState |= 2;
    }
  }
  // With no match the cursor goes to the end, and quoteState shows whether a quote is still open,
  // so the search can continue in a following piece of text.
  setReadPosition(length);
  return -1;
}

// A line ends at a break character or where a location run names another line, whichever comes
// first. breakWidth is 1 or 2 in the first case and stays 0 when a run or the end of the text
// stopped the search.
bool StrStoreEx::advanceToNextLine(int64_t *nextLine, uint64_t &breakWidth) {
  breakWidth = 0;
  uint64_t position;
  if (!placed(*this, position)) return false;
  Location here;
  getLocation(here, position, locationOfRun);
  // Without a known line for the cursor there is nothing to compare the runs with, so the call
  // fails and the cursor stays.
  if (here.line <= 0) return false;

  // The search starts behind the cursor's own unit. In "ab\r\ncd" with the cursor at 0, the CR is
  // met at 2, breakWidth is 2 and the cursor lands on 4.
  const uint64_t from = position + 1;
  // k always points to the first run not yet passed. It moves forward along with i, so the runs
  // need no fresh search for each unit.
  size_t k = runs ? runs->firstAtOrAfter(from) : 0;
  for (uint64_t i = from; i < length; ++i) {
    const char16_t c = string[i];
    if (c == u'\r' || c == u'\n') {
      breakWidth = (c == u'\r' && i + 1 < length && string[i + 1] == u'\n') ? 2 : 1;
      const uint64_t next = i + breakWidth;
      setReadPosition(next);
      // nextLine is written only if text follows the break. When the break ends the text, the
      // caller's value remains.
      if (nextLine && next < length) {
        Location there;
        getLocation(there, next, locationOfRun);
        *nextLine = there.line;
      }
      return true;
    }
    if (runs && k < runs->count() && (*runs)[k].position == i) {
      const int64_t line = (*runs)[k++].location.line;
      if (line != here.line) {
        setReadPosition(i);
        if (nextLine) *nextLine = line;
        return true;
      }
    }
  }
  setReadPosition(length);
  if (nextLine) *nextLine = -1;
  return true;
}

bool StrStoreEx::advanceToNextSourceLine(int64_t *nextLine) {
  uint64_t position;
  if (!placed(*this, position)) return false;
  Location here;
  getLocation(here, position, locationOfRun);
  if (here.line <= 0) return false;
  if (runs) {
    // Only the location runs decide here; break characters in the text are ignored. Without runs,
    // or with none naming another line, the cursor goes to the end and nextLine becomes -1.
    const size_t k = runs->firstWithOtherLine(runs->firstAtOrAfter(position + 1), here.line);
    if (k < runs->count() && (*runs)[k].position < length) {
      setReadPosition((*runs)[k].position);
      if (nextLine) *nextLine = (*runs)[k].location.line;
      return true;
    }
  }
  setReadPosition(length);
  if (nextLine) *nextLine = -1;
  return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Location queries and edits

void StrStoreEx::getTrimmedLocation(Location &out) const {
  out.setUnknown();
  if (length == 0 || !hasLocationData()) return;
  const uint64_t first = skipSpace(*this, 0);
  // Text made up of white space alone has no trimmed part, so the location of the whole text is
  // given instead.
  if (first == length) {
    getLocation(out, int64_t{0}, locationToLastChar);
    return;
  }
  uint64_t last = length - 1;
  while (last > first && u16::isSpace(string[last])) --last;
  StrStoreEx trimmed;
  // The trimmed part is copied with its locations so that the span is worked out from those units
  // alone. For "  ab " it covers units 2 to 3.
  getStringWithLoc(trimmed, string + first, string + last, 0);
  trimmed.getLocation(out, int64_t{0}, locationSpanTrimmed);
}

// Tells whether columns stop counting up by one per unit between start and end, both inclusive. If
// the run governing start is at position 4 with column 10, a run at 7 must have column 13, or the
// result is true. Lines are not compared.
bool StrStoreEx::hasColumnBreak(const char16_t *start, const char16_t *end) const {
  const int64_t s = indexOf(*this, start);
  const int64_t e = indexOf(*this, end);
  if (s < 0 || e < s || !runs) return false;
  // The run before start: the one that governs it.
  bool havePrevious = true;
  uint64_t previousPosition = 0;
  int64_t previousColumn = startLocation.column;
  const size_t governing = runs->lastAtOrBefore(static_cast<uint64_t>(s));
  if (governing != LocationRuns::npos) {
    previousPosition = (*runs)[governing].position;
    previousColumn = (*runs)[governing].location.column;
  } else if (!(stateFlags & hasStartLocation)) {
    // With neither a governing run nor a start location there is no column to expect, so the first
    // run in the range only sets the baseline for those after it.
    havePrevious = false;
  }
  for (size_t k = runs->firstAtOrAfter(static_cast<uint64_t>(s) + 1);
       k < runs->count() && (*runs)[k].position <= static_cast<uint64_t>(e); ++k) {
    const LocationRuns::Run &run = (*runs)[k];
    if (havePrevious && run.location.column != previousColumn + static_cast<int64_t>(run.position - previousPosition))
      return true;
    havePrevious = true;
    previousPosition = run.position;
    previousColumn = run.location.column;
  }
  return false;
}

void StrStoreEx::shiftStartColumnLeft(int64_t n) {
  if (n <= 0 || !(stateFlags & hasStartLocation)) return;
  // Column 1 is the floor: column 5 shifted by 3 becomes 2, and shifted by 5 or more becomes 1.
  startLocation.column = n >= startLocation.column ? 1 : startLocation.column - n;
}

// ---------------------------------------------------------------------------------------------------------------
// Decoding with locations

void StrStoreEx::urlDecodeKeepLocations() {
  if (!containsChar(u'%')) return;
  const bool located = hasLocationData();
  StrStoreEx rebuilt;
  bool decodedAny = false;
  uint64_t copied = 0; // the units before it are written
  for (uint64_t i = 0; i < length;) {
    // Adjacent escapes are taken as one stretch and decoded together, so a character spread over
    // several escapes is not cut apart. "%41%42" gives n = 6.
    const uint64_t n = string[i] == u'%' ? lengthOfPercentEscapes(string + i) : 0;
    if (n == 0) {
      ++i;
      continue;
    }
    appendPart(rebuilt, *this, copied, i);
    StrStore piece(0, size_t{0});
    piece.setStringAndStringLength(string + i, static_cast<int64_t>(n));
    piece.urlDecode(1);
    if (piece.length) {
      Location last;
      getLocation(last, i + n - 1, locationOfRun);
      // The piece is placed so that its last character sits on the column of the last escape's
      // final unit, and the text after it carries on in step. If "%41%42" starts at column 10 it
      // ends at 15, so "AB" is put at 14. A column below 1 becomes -1.
      const int64_t column = last.column - static_cast<int64_t>(piece.length - 1);
      appendPiece(rebuilt, piece, Location{last.length, last.line, column > 0 ? column : -1}, located);
    }
    decodedAny = true;
    i += n;
    copied = i;
  }
  // A '%' that starts no valid escape changes nothing, so the object is left as it was.
  if (!decodedAny) return;
  appendPart(rebuilt, *this, copied, length);
  *this = std::move(rebuilt);
}

int64_t StrStoreEx::decodeCharacterReferences(StrStoreEx &out, PointerArrayManagerT<UnknownReference> **list,
                                              uint32_t flags) const {
  return decodeReferences(*this, DecodeTarget{&out, nullptr}, list, flags);
}

int64_t StrStoreEx::decodeCharacterReferencesToText(StrStore &out, PointerArrayManagerT<UnknownReference> **list,
                                                    uint32_t flags) const {
  return decodeReferences(*this, DecodeTarget{nullptr, &out}, list, flags);
}

// ---------------------------------------------------------------------------------------------------------------
// Section replacement

int64_t StrStoreEx::replaceSections(const char16_t *open, uint64_t openLength, const char16_t *close,
                                    uint64_t closeLength, const char16_t *replacement, uint64_t replacementLength,
                                    uint32_t flags) {
  // An empty replacement is allowed and deletes the sections, but its pointer must still not be
  // null.
  if (!open || !close || !replacement || openLength == 0 || closeLength == 0 || length == 0) return 0;
  const std::u16string_view opener(open, static_cast<size_t>(openLength));
  const std::u16string_view closer(close, static_cast<size_t>(closeLength));
  int64_t replaced = 0;
  uint64_t from = 0;
  for (;;) {
    // The view is fetched again on each pass because a replacement gives the object new text.
    const size_t found = view().find(opener, static_cast<size_t>(from));
    if (found == std::u16string_view::npos) break;
    const uint64_t s = found;
    const uint64_t inner = s + openLength; // the first unit after the open delimiter
    const std::u16string_view rest = view().substr(static_cast<size_t>(inner));
    bool skip = false;
    if ((flags & skipEmptySection) && rest.starts_with(closer)) skip = true;
    // This is a prefix test, so any section whose content begins with "xml" is skipped, including
    // one that starts with "xmlfoo".
    if ((flags & skipXmlSection) && rest.starts_with(u"xml")) skip = true;
    if ((flags & needsNameMarker) && !skip) {
      if (rest.empty() || !isAsciiLetter(rest[0])) {
        skip = true;
      } else {
        size_t j = 1;
        while (j < rest.size() && isSectionNameUnit(rest[j])) ++j;
        // The name must be followed at once by '#' or '('. "T_1(" qualifies, while "T_1 " or a
        // name running to the end of the text makes the section be skipped.
        skip = j >= rest.size() || (rest[j] != u'#' && rest[j] != u'(');
      }
    }
    if (skip) {
      // Moving on by one unit, not by the whole delimiter, keeps an opener that overlaps the
      // skipped one within reach.
      from = s + 1;
      continue;
    }
    const size_t closeAt = view().find(closer, static_cast<size_t>(inner));
    // If no closer follows this opener, none can follow a later one either, so the whole search
    // ends.
    if (closeAt == std::u16string_view::npos) break;
    const uint64_t e = closeAt + closeLength; // the first unit after the section

    // The location of the first character after the section, taken before the text changes.
    const bool located = hasLocationData();
    const bool hasAfter = e < length;
    Location after;
    if (located && hasAfter) getLocation(after, e, locationOfRun);

    const uint64_t newLength = length - (e - s) + replacementLength;
    StrStore rebuilt(0, static_cast<size_t>(newLength) + 1);
    rebuilt.appendChars(string, static_cast<size_t>(s));
    rebuilt.appendChars(replacement, static_cast<size_t>(replacementLength));
    rebuilt.appendChars(string + e, static_cast<size_t>(length - e));

    if (located) {
      auto moved = std::make_unique<LocationRuns>();
      if (runs) {
        for (size_t k = 0; k < runs->count(); ++k) {
          const LocationRuns::Run &run = (*runs)[k];
          // Runs before the section stay and those inside it are dropped. Those from e on move
          // with their text: for s = 2, e = 7 and a replacement of 3 units, a run at 9 goes to 7.
          if (run.position < s) {
            moved->set(run.position, run.location);
          } else if (run.position >= e) {
            moved->set(run.position - e + s + replacementLength, run.location);
          }
        }
      }
      // A run with a default Location ends the counting on from earlier text after the
      // replacement's first character. It cannot clash with the run set below, which is then at s
      // + 2 or later.
      if (replacementLength >= 2) moved->set(s + 1, Location());
      if (hasAfter) {
        const uint64_t at = s + replacementLength;
        // This happens only when the section opens the text and the replacement is empty. The text
        // after it then becomes the start, whose location is kept in startLocation and not in a
        // run.
        if (at == 0) {
          startLocation = after;
          stateFlags |= hasStartLocation;
        } else {
          moved->set(at, after);
        }
      }
      if (runs || !moved->empty()) runs = std::move(moved);
    }
    // Assigning through the base class replaces the text but not the runs and start location just
    // set up. This must come after the location of the following text was read, as that needs the
    // old text.
    StrStore::operator=(std::move(rebuilt));
    ++replaced;
    // The search resumes behind the replacement, so an opener inside the replacement text is not
    // expanded again and cannot keep the loop going for ever.
    from = s + replacementLength;
  }
  return replaced;
}

// ---------------------------------------------------------------------------------------------------------------
// Free helpers

uint64_t lengthOfPercentEscapes(const char16_t *text) {
  if (!text) return 0;
  // The text must be zero-terminated. The tests run left to right and stop at the first unit that
  // does not fit, so nothing behind the terminator is read. "%41%4" gives 3, since the second
  // escape is incomplete.
  uint64_t n = 0;
  while (text[n] == u'%' && u16::isXDigit(text[n + 1]) && u16::isXDigit(text[n + 2])) n += 3;
  return n;
}

// Writes the address itself, not the text it points to, so the pointer is never read through.
StrStore &StrStore::appendPointerText(const char16_t *pointer) {
  if (!pointer) return appendText(u"ptr:nullptr");
  appendText(u"ptr:");
  return appendUInt64(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer)));
}
