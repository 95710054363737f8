#include "base/char_refs.h"

#include "base/char_tables.h"
#include "base/exception.h"
#include "base/str_store.h"
#include "platform/text.h"

#include <algorithm>
#include <new>
#include <string_view>
#include <utility>

namespace {

constexpr uint32_t kMaxCodePoint = 0x10FFFF;

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiLetterOrDigit(char16_t c) { return isAsciiLetter(c) || (c >= u'0' && c <= u'9'); }

// The value of a hexadecimal digit, -1 for any other unit.
int hexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// The most units a character reference stands for: two code points outside the BMP (the tables hold no longer
// text).
constexpr size_t kLongestReferenceText = 4;

// The longest of the names that HTML accepts without ';' ("Aacute", "middot", ...).
constexpr size_t kLongestLegacyName = 6;

// True when the run of ASCII letters and digits at text (runLength units) begins with one of the names that HTML
// accepts without ';': each prefix of the run up to the longest name is looked up in the sorted table.
bool beginsWithLegacyName(const char16_t *text, size_t runLength) {
  const auto names = legacyCharacterReferenceNames();
  for (size_t n = 1; n <= runLength && n <= kLongestLegacyName; ++n) {
    const std::u16string_view prefix(text, n);
    const auto it = std::lower_bound(names.begin(), names.end(), prefix,
                                     [](const char16_t *name, std::u16string_view key) { return name < key; });
    if (it != names.end() && std::u16string_view(*it) == prefix) return true;
  }
  return false;
}

// The five names that stand for markup characters.
const char16_t *basicEntityText(std::u16string_view name) {
  if (name == u"quot") return u"\"";
  if (name == u"amp") return u"&";
  if (name == u"apos") return u"'";
  if (name == u"lt") return u"<";
  if (name == u"gt") return u">";
  return nullptr;
}

// Sets out to text with every unit for which escapeOf gives a text replaced by that text; returns the number of
// replacements. out may be the string that text views.
template <class EscapeOf>
int64_t substituteUnits(StrStore &out, std::u16string_view text, EscapeOf escapeOf) {
  int64_t count = 0;
  size_t newLength = 0;
  for (char16_t c : text) {
    const char16_t *escape = escapeOf(c);
    newLength += escape ? u16::length(escape) : 1;
    count += escape != nullptr;
  }
  if (count == 0) {
    if (out.string != text.data()) out.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
    return 0;
  }
  StrStore rebuilt(0, newLength + 1);
  size_t copied = 0; // units of text already written
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t *escape = escapeOf(text[i]);
    if (!escape) continue;
    rebuilt.appendChars(text.data() + copied, i - copied);
    rebuilt.appendText(escape);
    copied = i + 1;
  }
  rebuilt.appendChars(text.data() + copied, text.size() - copied);
  out = std::move(rebuilt);
  return count;
}

// The UTF-16 units of a code point (not 0) written to out: one or two; U+FFFD for a surrogate or a value above the
// last code point.
size_t codePointUnits(uint32_t codePoint, char16_t *out) {
  if (codePoint > kMaxCodePoint || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
    out[0] = 0xFFFD;
    return 1;
  }
  if (codePoint <= 0xFFFF) {
    out[0] = static_cast<char16_t>(codePoint);
    return 1;
  }
  const uint32_t v = codePoint - 0x10000;
  out[0] = static_cast<char16_t>(0xD800 + (v >> 10));
  out[1] = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
  return 2;
}

// The text of the character reference whose body (after the '&') begins at text, written to out: the units written
// (at most kLongestReferenceText), 0 when text begins no reference (decodeEntity's flags; length and invalid as
// decodeEntity sets them). The text of a named reference is one or two code points, of a numeric one a code point.
size_t referenceText(const char16_t *text, uint64_t *length, uint32_t flags, bool *invalid, char16_t *out) {
  if (!text) return 0;
  // A reference holds only ASCII letters and digits and '#': the search for its ';' stops at any other unit.
  const char16_t *semicolon = text;
  while (isAsciiLetterOrDigit(*semicolon) || *semicolon == u'#') ++semicolon;
  if (*semicolon != u';') return 0;
  const std::u16string_view body(text, static_cast<size_t>(semicolon - text));

  size_t count = 0;
  if (!body.empty() && body[0] == u'#') {
    size_t i = 1;
    uint32_t base = 10;
    if (i < body.size() && (body[i] == u'x' || body[i] == u'X')) {
      if (body[i] == u'X' && (flags & 0x80)) return 0;
      base = 16;
      ++i;
    }
    uint32_t value = 0; // saturates just above the last code point
    for (; i < body.size(); ++i) {
      int digit = hexValue(body[i]);
      if (digit < 0 || static_cast<uint32_t>(digit) >= base) return 0;
      value = value * base + static_cast<uint32_t>(digit);
      if (value > kMaxCodePoint) value = kMaxCodePoint + 1;
    }
    if (value < 1) return 0;
    if (flags & 0x40) {
      if (isForbiddenReferenceControl(value) || isUnicodeNoncharacter(value) || !isAssignedCodePoint(value)) {
        if (invalid) *invalid = true;
        return 0;
      }
    }
    count = codePointUnits(value, out);
  } else {
    const char16_t *replacement = nullptr;
    if (flags & 1) {
      replacement = basicEntityText(body);
    } else {
      replacement = lookupNamedCharacterReference(body);
      if (replacement && (flags & 8) && replacement[0] == 0xA0 && replacement[1] == 0) replacement = u" ";
    }
    if (!replacement) return 0;
    while (replacement[count] && count < kLongestReferenceText) {
      out[count] = replacement[count];
      ++count;
    }
  }
  if (length) *length = body.size() + 1;
  return count;
}

// The next '&' at or after p (before end) that starts a character reference, or null.
const char16_t *nextReference(const char16_t *p, const char16_t *end) {
  for (; p < end; ++p) {
    if (*p == u'&' && !isBareAmpersand(p, nullptr)) return p;
  }
  return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Character references

bool isForbiddenReferenceControl(uint32_t codePoint) {
  if (codePoint >= 160) return false;
  return codePoint <= 8 || codePoint == 11 || (codePoint >= 13 && codePoint <= 31) || codePoint >= 127;
}

bool isBareAmpersand(const char16_t *amp, const char16_t **end) {
  const char16_t *run = amp + 1;
  const char16_t *p = run;
  while (isAsciiLetterOrDigit(*p)) ++p;
  if (end) *end = p == run ? amp : p - 1;
  if (*run == u'#') return false;
  if (p == run) return true;
  if (*p == u';') return false;
  if (isAsciiLetter(*run) && p - run > 1 && beginsWithLegacyName(run, static_cast<size_t>(p - run))) return false;
  return true;
}

bool findCharacterReference(const char16_t *text, const char16_t **at) {
  if (!text) return false;
  for (const char16_t *p = text; *p; ++p) {
    if (*p == u'&' && !isBareAmpersand(p, nullptr)) {
      if (at) *at = p;
      return true;
    }
  }
  return false;
}

bool matchEntityName(const char16_t *name, char16_t unit, const char16_t *text, uint64_t *length,
                     char16_t *outUnit) {
  if (!name || !text) return false;
  size_t n = u16::length(name);
  if (u16::compareN(text, name, n) != 0 || text[n] != u';') return false;
  if (length) *length = n + 1;
  if (outUnit) *outUnit = unit;
  return true;
}

int64_t StrStore::decodeEntities(uint32_t flags) {
  const char16_t *text = c_str();
  const char16_t *end = text + length;
  const char16_t *ref = nextReference(text, end);
  if (!ref) return (flags & 0x12) ? 0 : 1;

  // Decoded in place (a text with a reference holds its block): a reference takes at least four units ("&lt;",
  // "&#9;") and stands for at most four, so what is written never overtakes what is still to be read. A reference
  // left as it is keeps its units where they are.
  const uint32_t entityFlags = (flags & 8) | ((flags & 0x20) ? 1 : 0);
  int64_t decoded = 0;
  int64_t failed = 0;
  char16_t *out = string + (ref - text); // the end of the text written
  const char16_t *copied = ref;          // start of the text not yet written
  while (ref) {
    const size_t plain = static_cast<size_t>(ref - copied);
    if (out != copied) std::copy(copied, ref, out);
    out += plain;
    uint64_t n = 0;
    char16_t units[kLongestReferenceText];
    const size_t count = referenceText(ref + 1, &n, entityFlags, nullptr, units);
    if (count != 0 && count <= n + 1) {
      ++decoded;
      out = std::copy(units, units + count, out);
      copied = ref + 1 + n;
    } else {
      ++failed;
      *out++ = u'&';
      copied = ref + 1;
    }
    ref = nextReference(copied, end);
  }
  if (decoded) {
    if (out != copied) std::copy(copied, end, out);
    out += end - copied;
    length = static_cast<uint64_t>(out - string);
    string[length] = 0;
  }
  if (flags & 2) return failed;
  if (flags & 0x10) return decoded;
  return 0;
}

bool StrStore::decodeEntity(const char16_t *text, uint64_t *length, uint32_t flags, bool *invalid) {
  char16_t units[kLongestReferenceText];
  const size_t count = referenceText(text, length, flags, invalid, units);
  if (count == 0) return false;
  appendChars(units, count);
  return true;
}

StrStore *StrStore::decodeBasicEntities(StrStore **holder, const StrStore &source, uint32_t flags) {
  if (!holder) return nullptr;
  StrStore *target = nullptr;
  if (flags & 0x10) {
    target = new (std::nothrow) StrStore(source);
    if (!target) throw EOutOfMemoryError(u"StrStore::decodeBasicEntities()");
    *holder = target;
  } else {
    target = *holder;
    if (!target) return nullptr;
    if (target != &source) target->setStringAndStringLength(source.c_str(), static_cast<int64_t>(source.length));
  }
  if (target->view().find(u'&') == std::u16string_view::npos) return target;
  if (flags & 1) target->replace(u"&amp;", u"&");
  if (flags & 2) target->replace(u"&lt;", u"<");
  if (flags & 4) target->replace(u"&gt;", u">");
  if (flags & 8) target->replace(u"&quot;", u"\"");
  return target;
}

bool StrStore::lookupEntity(const StrStore &name, const char16_t **text, uint32_t flags) {
  const char16_t *replacement = lookupNamedCharacterReference(name.view());
  if (!replacement) return false;
  if ((flags & 8) && replacement[0] == 0xA0 && replacement[1] == 0) replacement = u" ";
  if (text) *text = replacement;
  return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Encoding

StrStore &StrStore::htmlEscape(const StrStore &source, int64_t *count, uint32_t flags) {
  const bool lt = (flags & 0x0A) != 2;
  const bool gt = (flags & 2) == 0;
  const bool quot = (flags & 4) == 0;
  const bool apos = (flags & 0x14) == 0x10;
  const char16_t *aposText = (flags & 0x20) ? u"&apos;" : u"&#39;";
  int64_t n = substituteUnits(*this, source.view(), [&](char16_t c) -> const char16_t * {
    switch (c) {
    case u'&': return u"&amp;";
    case u'<': return lt ? u"&lt;" : nullptr;
    case u'>': return gt ? u"&gt;" : nullptr;
    case u'"': return quot ? u"&quot;" : nullptr;
    case u'\'': return apos ? aposText : nullptr;
    default: return nullptr;
    }
  });
  if (count) *count = n;
  return *this;
}

StrStore &StrStore::encodeNumericReferences(const StrStore &source, int64_t *count, uint32_t flags) {
  StrStore copy(0, size_t{0}); // the source, when it is this string
  if (&source == this) copy = source;
  const std::u16string_view text = (&source == this ? copy : source).view();
  clear();
  reserve(2048);
  int64_t written = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if ((flags & 1) && c < 128) {
      appendChars(&c, 1);
      continue;
    }
    uint32_t codePoint = c;
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      codePoint = 0x10000 + ((c & 0x3FFu) << 10) + (text[i + 1] & 0x3FFu);
      ++i;
    }
    appendText((flags & 2) ? u"&#x" : u"&#");
    appendFormattedNumber(codePoint, (flags & 2) ? u"%llx" : u"%llu");
    appendChar(u';');
    ++written;
  }
  if (count) *count = written;
  return *this;
}

StrStore &StrStore::appendCodePoint(uint32_t codePoint) {
  if (codePoint == 0) return *this;
  char16_t units[2];
  return appendChars(units, codePointUnits(codePoint, units));
}

// ---------------------------------------------------------------------------------------------------------------
// Backslash escapes and double-quoted literals

StrStore &StrStore::addEscapes(int mode) {
  substituteUnits(*this, view(), [mode](char16_t c) -> const char16_t * {
    switch (c) {
    case u'\\': return u"\\\\";
    case 0x08: return u"\\b";
    case 0x0C: return u"\\f";
    case 0x0A: return u"\\n";
    case 0x0D: return u"\\r";
    case 0x09: return u"\\t";
    case 0x07: return mode == 1 ? u"\\a" : nullptr;
    case u'"': return mode == 0 ? u"\\\"" : nullptr;
    case u'/': return mode == 0 ? u"\\/" : nullptr;
    default: return nullptr;
    }
  });
  return *this;
}

bool isJsonPlainChar(char16_t unit) {
  return unit != u'"' && unit != u'\\' && unit >= 0x20 && !(unit >= 0x7F && unit <= 0x9F);
}

bool parseQuotedString(StrStore *out, const char16_t *text, const char16_t **end, uint32_t *errors, bool strict) {
  if (out) out->clear();
  if (end) *end = nullptr;
  if (errors) *errors = 0;
  if (!text) return false;

  auto fail = [&](const char16_t *at, uint32_t error) {
    if (end) *end = at;
    if (errors) *errors = error;
    return false;
  };
  auto append = [&](char16_t c) {
    if (out) out->appendChar(c);
  };

  const char16_t *p = text;
  while (*p && u16::isSpace(*p)) ++p;
  if (*p != u'"') return false;
  ++p;
  for (;;) {
    char16_t c = *p;
    if (c == u'"') break;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return fail(p, kQuotedStringBadUnit);
    if (c != u'\\') {
      append(c);
      ++p;
      continue;
    }
    const char16_t *backslash = p;
    char16_t e = p[1];
    switch (e) {
    case u'"': append(u'"'); break;
    case u'/': append(u'/'); break;
    case u'\\': append(u'\\'); break;
    case u'b': append(0x08); break;
    case u'f': append(0x0C); break;
    case u'n': append(0x0A); break;
    case u'r': append(0x0D); break;
    case u't': append(0x09); break;
    case u'u': {
      uint32_t value = 0;
      for (int i = 2; i < 6; ++i) {
        int digit = hexValue(p[i]);
        if (digit < 0) return fail(backslash, kQuotedStringBadEscape);
        value = value * 16 + static_cast<uint32_t>(digit);
      }
      append(static_cast<char16_t>(value)); // a value of 0 appends nothing
      p += 6;
      continue;
    }
    default:
      if (strict || !out) return fail(backslash, kQuotedStringBadEscape);
      // Lenient: the backslash stays, and the unit behind it is read as any other.
      append(u'\\');
      ++p;
      continue;
    }
    p += 2;
  }
  if (end) *end = p + 1;
  return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Style-sheet escapes

uint32_t readCssEscape(const char16_t *&text) {
  const char16_t *p = text + 1;
  if (hexValue(*p) < 0) {
    if (*p == 0) {
      text = p;
      return 0xFFFD;
    }
    text = p + 1;
    return *p;
  }
  uint32_t value = 0;
  for (int n = 0; n < 6 && hexValue(*p) >= 0; ++n, ++p) value = value * 16 + static_cast<uint32_t>(hexValue(*p));
  if (*p == u' ' || *p == u'\t' || *p == u'\n' || *p == u'\f' || *p == u'\r') ++p;
  text = p;
  return value;
}

uint32_t readCssEscapeAt(const char16_t *text, const char16_t **end) {
  uint32_t value = readCssEscape(text);
  if (end) *end = text;
  return value;
}

bool isCssEscape(const char16_t *text, const char16_t **end) {
  if (!text || text[0] != u'\\') return false;
  char16_t next = text[1];
  if (next == 0 || next == u'\n' || next == u'\f' || next == u'\r') return false;
  readCssEscapeAt(text, end);
  return true;
}

// ---------------------------------------------------------------------------------------------------------------
// Hexadecimal digits

bool parseHexNumber(const char16_t *text, int64_t *count, uint32_t *kind, uint32_t flags) {
  if (count) *count = 0;
  if (kind) *kind = 0;
  if (!text || !*text) return false;
  uint32_t found = 0;
  const char16_t *p = text;
  if (flags & 4) {
    if (p[0] != u'#' || p[1] != u'#') return false;
    p += 2;
    flags = (flags & ~(0x10u | 4u)) | 0x100u;
  }
  if (flags & 0x100) found |= kHexNumberHash;
  if (flags & (0x10 | 0x200)) {
    if (*p == u'#') {
      ++p;
      found |= kHexNumberHash;
    } else if (flags & 0x200) {
      return false;
    }
  }
  const char16_t *digits = p;
  for (; *p; ++p) {
    if (hexValue(*p) >= 0) continue;
    if (flags & 1) break;
    if (*p != u'o' && *p != u'O') break;
    found |= kHexNumberLetterO;
  }
  const int64_t scanned = p - digits;
  if (count) *count = scanned;
  if (kind) *kind = found;
  if (scanned == 0) return false;
  if ((flags & 2) && *p) return false;
  if ((flags & 8) && scanned != 6) return false;
  if ((flags & 0x20) && (found & kHexNumberLetterO)) return false;
  if ((flags & 0x40) && !(found & kHexNumberHash)) return false;
  if (flags & 0x80) return scanned == 3 || scanned == 6;
  return true;
}

// ---------------------------------------------------------------------------------------------------------------
// XML names

bool isXmlNameStartCharNonAscii(char16_t c) {
  return (c >= 0x00C0 && c <= 0x00D6) || (c >= 0x00D8 && c <= 0x00F6) || (c >= 0x00F8 && c <= 0x02FF) ||
         (c >= 0x0370 && c <= 0x037D) || (c >= 0x037F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) ||
         (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
         (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD);
}

namespace {

bool isXmlNameStartChar(char16_t c) {
  return isAsciiLetter(c) || c == u':' || c == u'_' || isXmlNameStartCharNonAscii(c);
}

} // namespace

bool isXmlNameChar(char16_t c) {
  return isXmlNameStartChar(c) || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9') || c == 0x00B7 ||
         (c >= 0x0300 && c <= 0x036F) || (c >= 0x203F && c <= 0x2040);
}

bool isXmlNameFollowedBySpace(const char16_t *text) {
  if (!text || !isXmlNameStartChar(*text)) return false;
  const char16_t *p = text + 1;
  while (isXmlNameChar(*p)) ++p;
  return *p == u' ' || *p == u'\t' || *p == u'\n' || *p == u'\r';
}
