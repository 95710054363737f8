/*
 * Classifies UTF-16 units and walks CSS text by index, with no state between calls. The identifier
 * tests rest on isCssNameChar for plain units and on isValidCssEscape before an escape is read.
 * readCssEscape does the stepping for skipCssEscape, and through it for the string scan, so
 * reading and skipping stop at the same place. A cursor takes its index by reference, and callers
 * check the unit there before calling one that expects a backslash, slash or quotation mark.
 */
#include "engine/css/css_text_cursors.h"

#include <array>

#include "base/char_tables.h"
#include "engine/css/style_token.h"
#include "platform/text.h"

namespace {

bool equalsOneOfNoCase(std::u16string_view text, std::initializer_list<std::u16string_view> words) {
  for (std::u16string_view word : words)
    if (cssEqualsNoCase(text, word)) return true;
  return false;
}

// The value 0 to 15 of a hex digit, or -1, so callers test the sign because 0 is a digit too.
int hexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Whether an escaped code point may start an identifier: below U+0800 every unit but NUL, above that the assigned
// code points.
struct EscapeStartTable {
  std::array<bool, 0x800> allowed{};
  constexpr EscapeStartTable() {
    // Starts at 1, so entry 0 stays false and an escape that reads as 0 cannot start an
    // identifier.
    for (size_t i = 1; i < allowed.size(); ++i) allowed[i] = true;
  }
};
constexpr EscapeStartTable escapeStarts;

} // namespace

bool isCssNameChar(char16_t c) {
  // Setting bit 0x20 folds upper case onto lower: 'A' (0x41) becomes 0x61, while '@' (0x40)
  // becomes 0x60 and stays outside the range.
  if (c < 0x80) return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || (c >= '0' && c <= '9') || c == u'-' || c == u'_';
  return c > 0xA0;
}

bool isCssIdentifier(const StyleToken &token) {
  if (token.isQuoted()) return false;
  const std::u16string_view text = token.text();
  if (text.empty()) return false;
  // A name may not begin like a number: "5a" and "-5a" are refused here, since the loop below
  // would accept digits and '-' anywhere.
  if (u16::isAsciiDigit(text[0]) || (text[0] == u'-' && u16::isAsciiDigit(unitAt(text, 1)))) return false;
  size_t i = 0;
  while (i < text.size()) {
    if (isCssNameChar(text[i])) {
      ++i;
    } else if (isValidCssEscape(text, i)) {
      readCssEscape(text, i);
    } else {
      return false;
    }
  }
  return true;
}

bool isCssCustomIdent(const StyleToken &token, uint32_t flags) {
  if (!isCssIdentifier(token)) return false;
  return (flags & 0x1) == 0 || !equalsOneOfNoCase(token.text(), {u"and", u"not", u"only", u"or", u"layer"});
}

bool isCssCustomIdentNotDefault(const StyleToken &token) {
  if (!isCssIdentifier(token)) return false;
  const std::u16string_view text = token.text();
  if (text.size() == 7 && cssEqualsNoCase(text, u"default")) return false;
  return !equalsOneOfNoCase(text, {u"inherit", u"initial", u"revert", u"revert-layer", u"unset"});
}

bool isCssDashedIdent(const StyleToken &token) {
  const std::u16string_view text = token.text();
  return text.size() >= 2 && text[0] == u'-' && text[1] == u'-' && isCssCustomIdentNotDefault(token);
}

bool isCssIdentStart(std::u16string_view text) {
  if (text.empty()) return false;
  const char16_t c = text[0];
  if (u16::isAsciiDigit(c)) return false;
  if (c == u'-') return !u16::isAsciiDigit(unitAt(text, 1));
  return (c < 0x80 && (c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == u'_' || c > 0xA0;
}

bool isCssIdentStartEscaped(std::u16string_view text, size_t index) {
  if (index < text.size() && isCssIdentStart(text.substr(index))) return true;
  if (!isValidCssEscape(text, index)) return false;
  size_t at = index;
  const uint32_t codePoint = readCssEscape(text, at);
  // The size test keeps the index inside the table; 0x7FF is the last code point looked up there.
  if (codePoint < escapeStarts.allowed.size()) return escapeStarts.allowed[codePoint];
  return isAssignedCodePoint(codePoint);
}

bool isCssDashedFunctionName(std::u16string_view text) {
  if (text.size() < 3 || text[0] != u'-' || text[1] != u'-' || u16::isAsciiDigit(text[2])) return false;
  size_t i = 2;
  // The call moves i itself, at least one unit for each true, so the empty loop ends. In "--ab(1)"
  // it stops at 4, on the parenthesis.
  while (scanCssNameChar(text, i)) {
  }
  return unitAt(text, i) == u'(';
}

bool scanCssNameChar(std::u16string_view text, size_t &index) {
  if (index >= text.size()) return false;
  if (isCssNameChar(text[index])) {
    ++index;
    return true;
  }
  if (!isValidCssEscape(text, index)) return false;
  skipCssEscape(text, index);
  return true;
}

uint32_t readCssEscape(std::u16string_view text, size_t &index) {
  ++index; // the backslash
  if (index >= text.size()) return 0;
  if (hexValue(text[index]) < 0) {
    const char16_t c = text[index++];
    // A surrogate pair is taken whole, so the index never stops between its halves: 0xD83D 0xDE00
    // gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A lone surrogate is returned as it is.
    if (c >= 0xD800 && c <= 0xDBFF && index < text.size() && text[index] >= 0xDC00 && text[index] <= 0xDFFF) {
      const char16_t low = text[index++];
      return 0x10000 + ((static_cast<uint32_t>(c) - 0xD800) << 10) + (low - 0xDC00);
    }
    return c;
  }
  uint32_t codePoint = 0;
  // At most six digits are read, so the value stays within 0xFFFFFF and cannot overflow:
  // "\0000411" gives 0x41 and leaves the last "1". Values above U+10FFFF are still possible and
  // are replaced in appendCodePointUnits.
  for (int digits = 0; digits < 6 && index < text.size() && hexValue(text[index]) >= 0; ++digits)
    codePoint = codePoint * 16 + static_cast<uint32_t>(hexValue(text[index++]));
  // One white space belongs to the escape, with CR LF counted as one, so "\41 B" gives 0x41 and
  // stops on the 'B'.
  if (index < text.size() && isCssSpace(text[index])) {
    if (text[index] == u'\r' && unitAt(text, index + 1) == u'\n') ++index;
    ++index;
  }
  return codePoint;
}

void skipCssEscape(std::u16string_view text, size_t &index) { readCssEscape(text, index); }

void skipCssComment(std::u16string_view text, size_t &index) {
  ++index;
  if (unitAt(text, index) != u'*') return;
  const size_t close = text.find(u"*/", index + 1);
  index = close == std::u16string_view::npos ? text.size() : close + 2;
}

void scanCssQuotedString(std::u16string_view text, size_t &index) {
  const char16_t mark = text[index++];
  while (index < text.size()) {
    const char16_t c = text[index];
    // Escapes go first, so an escaped quotation mark does not end the string. Validity is not
    // asked: a backslash before a line break takes that unit along, and one at the very end moves
    // the index onto the end, which stops the loop.
    if (c == u'\\') {
      skipCssEscape(text, index);
    } else {
      ++index;
      if (c == mark) return;
    }
  }
}

void skipCssSpaceAndComments(std::u16string_view text, size_t &index) {
  while (index < text.size()) {
    if (isCssSpace(text[index])) {
      ++index;
    } else if (text[index] == u'/' && unitAt(text, index + 1) == u'*') {
      // Both opening units were checked, so this passes a whole comment, and the loop then goes on
      // to any space or comment behind it.
      skipCssComment(text, index);
    } else {
      return;
    }
  }
}

bool cssEqualsNoCase(std::u16string_view text, std::u16string_view word) {
  // Equal lengths let the loop index both views with one i.
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i)
    if (u16::toLower(text[i]) != u16::toLower(word[i])) return false;
  return true;
}

bool cssStartsWithNoCase(std::u16string_view text, std::u16string_view word) {
  return text.size() >= word.size() && cssEqualsNoCase(text.substr(0, word.size()), word);
}

void appendCodePointUnits(std::u16string &out, uint32_t codePoint) {
  if (codePoint == 0) return;
  // Runs before the split below, which only holds for values up to 0x10FFFF.
  if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) codePoint = 0xFFFD;
  if (codePoint < 0x10000) {
    out.push_back(static_cast<char16_t>(codePoint));
    return;
  }
  codePoint -= 0x10000;
  // The top ten bits go into the high surrogate, the low ten into the other: 0x1F600 leaves
  // 0xF600, giving 0xD83D and 0xDE00.
  out.push_back(static_cast<char16_t>(0xD800 + (codePoint >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
}

bool isPlainNumber(std::u16string_view text) {
  size_t i = 0;
  if (i < text.size() && text[i] == u'-') ++i;
  // Remembers where the digits start, so an empty run shows as i unchanged: for "-" both are 1.
  const size_t digits = i;
  while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') ++i;
  if (i == digits) return false;
  if (i < text.size() && text[i] == u'.') {
    const size_t fraction = ++i;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') ++i;
    if (i == fraction) return false;
  }
  return i == text.size();
}
