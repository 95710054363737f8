// The multi-length and the MathML length.
#include "engine/markup/value_syntax.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "base/value_syntax.h"
#include "engine/values/mime_types.h"
#include "platform/text.h"

namespace markup {
namespace {

// Matched case-sensitively and in full. Each name also counts with "negative" in front, which is
// how these seven entries give fourteen accepted names.
constexpr std::array<std::u16string_view, 7> kNamedSpaces = {
    u"veryverythinmathspace", u"verythinmathspace",  u"thinmathspace",         u"mediummathspace",
    u"thickmathspace",        u"verythickmathspace", u"veryverythickmathspace"};
constexpr std::array<std::u16string_view, 8> kUnits = {u"em", u"ex", u"px", u"in", u"cm", u"mm", u"pt", u"pc"};

// Strips one leading "negative" at most, so "negativethinmathspace" matches while
// "negativenegativethinmathspace" does not.
bool isNamedSpace(std::u16string_view text) {
  constexpr std::u16string_view negative = u"negative";
  if (text.substr(0, negative.size()) == negative) text.remove_prefix(negative.size());
  for (std::u16string_view name : kNamedSpaces)
    if (text == name) return true;
  return false;
}

} // namespace

bool parseMathMLLength(std::u16string_view text, uint32_t *outFlags) {
  // Cleared before any return, so a caller never sees a stale flag after a named space, a unit or
  // a failure.
  if (outFlags) *outFlags = 0;
  if (isNamedSpace(text)) return true;
  size_t i = 0;
  if (i < text.size() && text[i] == u'-') ++i;
  // Counts digits on both sides of the point together. "5." and ".5" therefore pass with one digit
  // each, while "-" and "." fail with none.
  size_t digits = 0;
  while (i < text.size() && u16::isAsciiDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == u'.') {
    ++i;
    while (i < text.size() && u16::isAsciiDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  // Whatever follows the number must be a whole unit. For "-.5em" the rest is "em" and matches; "5
  // px" leaves " px" and fails, since no white space is skipped here.
  const std::u16string_view rest = text.substr(i);
  if (rest.empty()) {
    if (outFlags) *outFlags |= mathmlUnitless;
    return true;
  }
  if (rest == u"%") return true;
  for (std::u16string_view unit : kUnits)
    if (rest == unit) return true;
  return false;
}

} // namespace markup

namespace markup {
namespace {

// Folds A to Z only, so 'A' (65) becomes 'a' (97) and letters outside ASCII compare exactly.
char16_t foldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

std::u16string_view trimHtmlSpace(std::u16string_view text) {
  while (!text.empty() && u16::isHtmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && u16::isHtmlSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Reads a number at text[i]: sign, digits, fraction, exponent; i moves past it. False when no digit was read.
bool readNumber(std::u16string_view text, size_t &i, bool plusAllowed) {
  // i moves even when the read fails later, so callers must not go on from i after false.
  if (i < text.size() && (text[i] == u'-' || (plusAllowed && text[i] == u'+'))) ++i;
  size_t digits = 0;
  while (i < text.size() && u16::isAsciiDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == u'.') {
    size_t fraction = 0;
    size_t j = i + 1;
    while (j < text.size() && u16::isAsciiDigit(text[j])) ++j, ++fraction;
    // Stricter than parseMathMLLength: a point needs a digit after it, so "5." fails here while
    // ".5" passes.
    if (fraction == 0) return false;
    i = j;
    digits += fraction;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == u'-' || text[j] == u'+')) ++j;
    size_t exponent = 0;
    while (j < text.size() && u16::isAsciiDigit(text[j])) ++j, ++exponent;
    // An 'e' directly after the number commits to an exponent: "1e-3" is read whole, but "1e" and
    // "2em" fail instead of stopping before the 'e'.
    if (exponent == 0) return false;
    i = j;
  }
  return true;
}

} // namespace

bool equalsNoCaseView(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (foldAscii(a[i]) != foldAscii(b[i])) return false;
  return true;
}

bool parseFloatValue(std::u16string_view text, bool plusAllowed, double *value) {
  text = trimHtmlSpace(text);
  size_t i = 0;
  // readNumber accepts a prefix, so the position test is what rejects trailing text such as
  // "12px". *value is left untouched on failure.
  if (!readNumber(text, i, plusAllowed) || i != text.size()) return false;
  if (value) {
    char buffer[64];
    const size_t n = std::min(text.size(), sizeof buffer - 1);
    // Narrowing each unit loses nothing, because readNumber let through only digits, signs, the
    // point and the exponent mark.
    for (size_t k = 0; k < n; ++k) buffer[k] = static_cast<char>(text[k]);
    buffer[n] = 0;
    *value = std::strtod(buffer, nullptr);
  }
  return true;
}

bool parsePercentageValue(std::u16string_view text) {
  text = trimHtmlSpace(text);
  if (text.empty() || text.back() != u'%') return false;
  // The number must now end where '%' stood: "+50%" passes, while "50 %" leaves "50 " and fails.
  text.remove_suffix(1);
  size_t i = 0;
  return readNumber(text, i, true) && i == text.size();
}

bool isIdTokenList(std::u16string_view text, bool list, bool html5) {
  size_t i = 0;
  while (true) {
    // Runs at the start of each token, so leading white space and empty text fail with or without
    // list. "a 1b" fails at '1' unless html5 is set.
    if (i >= text.size() || u16::isSpace(text[i]) || (!html5 && !u16::isAlpha(text[i]))) return false;
    for (++i; i < text.size() && !u16::isSpace(text[i]); ++i) {
      const char16_t c = text[i];
      if (!html5 && !u16::isAlpha(c) && !u16::isDigit(c) && c != u'-' && c != u'.' && c != u':' && c != u'_')
        return false;
    }
    if (i >= text.size()) return true;
    // Reached at white space after a token. A single token therefore may not even have trailing
    // white space, whereas a list may: "a " passes only with list.
    if (!list) return false;
    while (i < text.size() && u16::isSpace(text[i])) ++i;
    if (i >= text.size()) return true;
  }
}

int32_t countNumberList(std::u16string_view text, int32_t max) {
  text = trimHtmlSpace(text);
  int32_t count = 0;
  size_t i = 0;
  while (i < text.size()) {
    if (!readNumber(text, i, true)) return 0;
    ++count;
    if (max > 0 && count > max) return 0;
    // Lets one comma at most into each separator. In "1,,2" the second comma is left for
    // readNumber, which fails and makes the result 0; "1, 2 3" gives 3.
    bool comma = false;
    while (i < text.size() && (u16::isHtmlSpace(text[i]) || (!comma && text[i] == u','))) comma |= text[i++] == u',';
    // A comma must be followed by another number, so "1," gives 0 rather than 1.
    if (comma && i == text.size()) return 0;
  }
  return count;
}

bool isMimeTypeText(std::u16string_view text) {
  // The emptiness test has to come first, since front() and back() need at least one character.
  return !text.empty() && !u16::isHtmlSpace(text.front()) && !u16::isHtmlSpace(text.back()) &&
         values::isValidMimeType(text);
}

} // namespace markup
