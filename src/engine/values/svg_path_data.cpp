// The path-data reader. Each production reads at the cursor and, when it fails, puts the cursor back where it
// started; an argument sequence is a loop that stops (before any separator it tried) at the first argument that
// does not read.
#include "engine/values/svg_path_data.h"

#include "base/str_store.h"

namespace values {

namespace {

constexpr int64_t excerptLimit = 80;

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isSpaceUnit(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }

} // namespace

bool SvgPathDataParser::isSpace(const char16_t *p) const { return p < end && isSpaceUnit(*p); }

void SvgPathDataParser::skipSpace() {
  while (isSpace(cursor)) ++cursor;
}

bool SvgPathDataParser::commaWsp() {
  if (isSpace(cursor)) {
    skipSpace();
    if (cursor < end && *cursor == u',') ++cursor;
    skipSpace();
    return true;
  }
  if (cursor < end && *cursor == u',') {
    ++cursor;
    skipSpace();
    return true;
  }
  return false;
}

bool SvgPathDataParser::number(bool sign) {
  const char16_t *p = cursor;
  if (sign && p < end && (*p == u'+' || *p == u'-')) ++p;
  const char16_t *digits = p;
  while (p < end && isDigit(*p)) ++p;
  bool any = p > digits;
  if (p < end && *p == u'.') {
    const char16_t *fraction = p + 1;
    const char16_t *q = fraction;
    while (q < end && isDigit(*q)) ++q;
    if (any || q > fraction) {
      any = true;
      p = q;
    }
  }
  if (!any) return false;
  // An exponent belongs to the number only with its digits.
  if (p < end && (*p == u'e' || *p == u'E')) {
    const char16_t *q = p + 1;
    if (q < end && (*q == u'+' || *q == u'-')) ++q;
    const char16_t *exponent = q;
    while (q < end && isDigit(*q)) ++q;
    if (q > exponent) p = q;
  }
  cursor = p;
  return true;
}

bool SvgPathDataParser::flag() {
  if (cursor < end && (*cursor == u'0' || *cursor == u'1')) {
    ++cursor;
    return true;
  }
  return false;
}

bool SvgPathDataParser::pair() {
  const char16_t *at = cursor;
  if (!number(true)) return false;
  optionalCommaWsp();
  if (number(true)) return true;
  cursor = at;
  return false;
}

bool SvgPathDataParser::arcArgument() {
  const char16_t *at = cursor;
  const bool read = number(false) && (optionalCommaWsp(), number(false)) && (optionalCommaWsp(), number(true)) &&
                    commaWsp() && flag() && (optionalCommaWsp(), flag()) && (optionalCommaWsp(), pair());
  if (!read) cursor = at;
  return read;
}

bool SvgPathDataParser::command() {
  if (cursor >= end) return false;
  const char16_t *letter = cursor;
  // The number of items of one argument and the reader of an item: pairs, numbers or arc arguments.
  enum class Item { pair, number, arc };
  int items = 0;
  Item item = Item::pair;
  switch (*cursor | 0x20) {
  case u'z': ++cursor; return true;
  case u'm': case u'l': case u't': items = 1; break;
  case u'h': case u'v': items = 1; item = Item::number; break;
  case u'c': items = 3; break;
  case u's': case u'q': items = 2; break;
  case u'a': items = 1; item = Item::arc; break;
  default: return false;
  }
  ++cursor;
  skipSpace();
  // One argument: its items, separated by optional comma-wsp.
  auto argument = [&] {
    const char16_t *at = cursor;
    for (int i = 0; i < items; ++i) {
      if (i > 0) optionalCommaWsp();
      const bool read = item == Item::pair ? pair() : item == Item::number ? number(true) : arcArgument();
      if (!read) {
        cursor = at;
        return false;
      }
    }
    return true;
  };
  if (!argument()) {
    cursor = letter;
    return false;
  }
  for (;;) {
    const char16_t *at = cursor;
    optionalCommaWsp();
    if (!argument()) {
      cursor = at; // a separator that no argument follows is not consumed
      return true;
    }
  }
}

bool SvgPathDataParser::parse(const StrStore &text) {
  start = text.c_str();
  end = start + text.length;
  cursor = start;
  skipSpace();
  contentStart = cursor;
  if (!text.hasBlock()) return true;
  for (;;) {
    const char16_t *group = cursor;
    // A command group: an optional moveto, then drawing commands.
    if (cursor < end && (*cursor | 0x20) == u'm') command();
    skipSpace();
    while (cursor < end && (*cursor | 0x20) != u'm' && command()) skipSpace();
    if (cursor == group) break;
    skipSpace();
  }
  skipSpace();
  return cursor == end;
}

void SvgPathDataParser::reportError(StrStore &out) const {
  out.clearAndReserve(256);
  StrStore excerpt;
  bool space = false;
  for (const char16_t *p = cursor ? cursor : end; p && p < end; ++p) {
    if (isSpaceUnit(*p)) {
      space = true;
      continue;
    }
    if (space && !excerpt.isEmpty()) excerpt.appendChar(u' ');
    space = false;
    excerpt.appendChar(*p);
    if (excerpt.length > excerptLimit) break; // enough to know that it is shortened
  }
  excerpt.shortenWithEllipsis(excerptLimit); // its first 77 characters and "..."
  out.appendText(u"An SVG path data parsing error occurred in or near \"").appendStore(excerpt).appendText(u"\".");
  if (excerpt.c_str()[0] == u',') out.appendText(u" Is there an extra or misplaced comma?");
}

} // namespace values
