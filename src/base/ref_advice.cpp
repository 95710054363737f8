// The newer-reference table, the advice text built from it and the measuring of a reference.
#include "base/ref_advice.h"

#include "base/str_store.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace {

#include "base/ref_advice_data.inc"

// The table ends with a row whose name is empty; leaving it out here keeps it outside every search
// and outside the span that newerReferenceTable returns.
constexpr size_t kRows = sizeof(kNewerReferences) / sizeof(kNewerReferences[0]) - 1; // without the end row

// The table is sorted ignoring case: the rows equal to a name ignoring case are one binary search away.
const NewerReference *const kEnd = kNewerReferences + kRows;

// The first row equal to name ignoring case, or kEnd.
const NewerReference *firstNoCase(const char16_t *name) {
  // The search holds only while the table is sorted by the same comparison that the lambda uses.
  const NewerReference *row =
      std::lower_bound(kNewerReferences, kEnd, name,
                       [](const NewerReference &r, const char16_t *n) { return u16::compareNoCase(r.name, n) < 0; });
  // lower_bound gives the place where name would be inserted, even when no row matches, so the row
  // found has to be compared once more.
  return row != kEnd && u16::compareNoCase(row->name, name) == 0 ? row : kEnd;
}

// The first row named exactly name, or null.
const NewerReference *findRow(const char16_t *name) {
  // Names that differ only in case are neighbours, so the walk covers just that run and stops at
  // the first other name.
  for (const NewerReference *row = firstNoCase(name); row != kEnd && u16::compareNoCase(row->name, name) == 0; ++row)
    if (u16::compare(row->name, name) == 0) return row;
  return nullptr;
}

// Takes hexadecimal digits only and does not check them. Setting bit 0x20 folds capitals to small
// letters, so "0223E" gives 0x223E, which is 8766.
uint32_t hexValue(std::u16string_view digits) {
  uint32_t value = 0;
  for (char16_t c : digits) {
    uint32_t digit = c <= u'9' ? c - u'0' : (c | 0x20) - u'a' + 10;
    value = value * 16 + digit;
  }
  return value;
}

} // namespace

std::span<const NewerReference> newerReferenceTable() { return {kNewerReferences, kRows}; }

StrStore &suggestEntityReplacement(StrStore &out, const StrStore &name) {
  // The row is looked up before out is cleared, so name and out may be the same object.
  const NewerReference *row = findRow(name.c_str());
  out.clear();
  if (!row) return out;
  StrStore codePoints(row->codePoints);
  codePoints.replace(u"U+", u"");
  StrStore decimal, hexadecimal;
  std::u16string_view rest = codePoints.view();
  while (!rest.empty()) {
    size_t blank = rest.find(u' ');
    std::u16string_view piece = rest.substr(0, blank);
    // Without a further blank the rest becomes empty and the loop ends; npos + 1 would wrap to 0
    // and yield the same piece again.
    rest = blank == std::u16string_view::npos ? std::u16string_view() : rest.substr(blank + 1);
    if (piece.empty()) continue;
    decimal.appendText(u"&#").appendUnsigned(hexValue(piece)).appendChar(u';');
    // Leading zeros are dropped, so "00103" becomes "103", but a piece of zeros alone keeps its
    // last one.
    size_t digits = piece.find_first_not_of(u'0');
    std::u16string_view significant = digits == std::u16string_view::npos ? piece.substr(piece.size() - 1)
                                                                           : piece.substr(digits);
    hexadecimal.appendText(u"&#x").appendUnicodeString(significant).appendChar(u';');
  }
  out.appendText(u"For better compatibility, consider using \"");
  out.appendStore(decimal).appendText(u"\" or \"").appendStore(hexadecimal).appendText(u"\" instead.");
  return out;
}

bool isKnownEntityName(const char16_t *name, const char16_t **match) {
  if (!name) return false;
  if (findRow(name)) return true;
  if (match) {
    // The caller receives a pointer into the constant table, not a copy to free.
    if (const NewerReference *row = firstNoCase(name); row != kEnd) *match = row->name;
  }
  return false;
}

bool scanReferenceName(const char16_t *text, uint64_t start, uint64_t *end, int64_t *length, int flags) {
  if (!text) {
    *end = start;
    if (length) *length = 0;
    return false;
  }
  return scanReferenceName(std::u16string_view(text), start, end, length, flags);
}

bool scanReferenceName(std::u16string_view text, uint64_t start, uint64_t *end, int64_t *length, int flags) {
  *end = start;
  if (length) *length = 0;
  const uint64_t size = text.size();
  // The unit at start is skipped without being compared with '&'.
  uint64_t pos = (flags & scanAtName) ? start : start + 1;
  if (pos >= size) return false;
  char16_t c = text[pos];
  uint64_t i = pos;
  if (u16::isAlpha(c)) {
    for (++i; i < size; ++i) {
      char16_t u = text[i];
      if (!u16::isAlpha(u) && !u16::isAsciiDigit(u) && u != u'-' && u != u'.') break;
    }
  } else if (c == u'#' || ((flags & scanDigitStarts) && (c == u'x' || c == u'X' || u16::isAsciiDigit(c)))) {
    if (flags & scanLooseNumeric) {
      while (i < size && (u16::isXDigit(text[i]) || text[i] == u'#' || text[i] == u'x' || text[i] == u'X')) ++i;
    } else {
      if (text[i] == u'#') ++i;
      if (i < size && (text[i] == u'x' || text[i] == u'X')) {
        for (++i; i < size && u16::isXDigit(text[i]);) ++i;
      } else {
        while (i < size && u16::isAsciiDigit(text[i])) ++i;
      }
    }
  } else {
    return false;
  }
  // Each branch that gets here has consumed at least one unit, so i - 1 cannot wrap. For "&amp;"
  // with start 0, i stops at 4 on the ';', *end becomes 4 and *length 5; with scanAtName and start
  // 1, *end is again 4 and the extra 1 keeps *length at 5.
  uint64_t last = i - 1;
  *end = i < size && text[i] == u';' ? i : last;
  if (length) *length = static_cast<int64_t>(*end - start + 1) + ((flags & scanAtName) ? 1 : 0);
  return true;
}
