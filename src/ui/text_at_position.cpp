#include "ui/text_at_position.h"

#include "base/url_record.h"
#include "platform/text.h"
#include "ui/colour_values.h"

namespace ui {
namespace {

int64_t lengthOf(const StrStore &text) { return static_cast<int64_t>(text.length); }

bool inside(int64_t position, const StrStore &text) { return position >= 0 && position < lengthOf(text); }

bool isAsciiAlnum(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

} // namespace

bool isLinkCharacter(char16_t c) {
  return isAsciiAlnum(c) || c == u'%' || c == u'#' || (c != u'\'' && isUrlCodePoint(c));
}

bool getWordAt(int64_t position, const StrStore &text, StrStore *word) {
  if (!inside(position, text)) return false;
  const char16_t *s = text.c_str();
  if (!u16::isAlpha(s[position])) return false;
  int64_t first = position, last = position;
  while (first > 0 && u16::isAlpha(s[first - 1])) --first;
  while (last + 1 < lengthOf(text) && u16::isAlpha(s[last + 1])) ++last;
  if (word) word->setStringAndStringLength(s + first, last - first + 1);
  return true;
}

bool isUrlAt(int64_t position, const StrStore &text) {
  if (!inside(position, text)) return false;
  const char16_t *s = text.c_str();
  // A position on a unit that no link holds (a space before an address) is not in a link.
  if (!isLinkCharacter(s[position])) return false;
  int64_t start = position + 1;
  while (start > 0 && isLinkCharacter(s[start - 1])) --start;
  const std::u16string_view rest = text.view().substr(static_cast<size_t>(start));
  const auto beginsNoCase = [&rest](std::u16string_view prefix) {
    if (rest.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if (u16::toLower(rest[i]) != prefix[i]) return false;
    return true;
  };
  if (beginsNoCase(u"http:") || beginsNoCase(u"https:")) return true;
  return rest.starts_with(u"//") && start > 0 && (s[start - 1] == u'"' || s[start - 1] == u'\'');
}

bool scanHexColorAt(int64_t position, const StrStore &text, StrStore *colour) {
  if (!inside(position, text)) return false;
  const char16_t *s = text.c_str();
  int64_t hash = position;
  while (hash >= 0 && hexDigitValue(s[hash]) >= 0) --hash;
  if (hash < 0 || hash == position || s[hash] != u'#') return false;
  int64_t end = position;
  while (end < lengthOf(text) && hexDigitValue(s[end]) >= 0) ++end;
  const int64_t digits = end - hash - 1;
  if (digits != 3 && digits != 4 && digits != 6 && digits != 8) return false;
  if (!colour) return true;
  if (digits == 3) {
    int32_t r, g, b;
    double alpha;
    parseHexColorDigits(s + hash + 1, 3, r, g, b, alpha);
    rgbToHexText(*colour, rgbOf(r, g, b));
  } else {
    colour->setStringAndStringLength(s + hash, digits == 4 ? 4 : 7);
  }
  return true;
}

} // namespace ui
