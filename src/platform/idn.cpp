// International domain names on libidn, the IDNA2003 library (libidn2 implements IDNA2008, whose mappings and
// refusals differ).
#include "platform/idn.h"

#include <idn-free.h>
#include <idna.h>
#include <stringprep.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace idn {
namespace {

// The code points of text followed by a 0; false for a NUL unit or a lone surrogate.
bool toCodePoints(std::u16string_view text, std::vector<uint32_t> &out) {
  out.clear();
  out.reserve(text.size() + 1);
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t c = text[i];
    if (c == 0) return false;
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 >= text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF) return false;
      c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      return false;
    }
    out.push_back(c);
  }
  out.push_back(0);
  return true;
}

void appendCodePoint(std::u16string &out, uint32_t c) {
  if (c >= 0x10000) {
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  } else {
    out.push_back(static_cast<char16_t>(c));
  }
}

bool isLdh(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
}

// The STD3 rules over a prepared name whose labels are separated by '.'.
bool followsStd3Rules(std::u16string_view name) {
  size_t start = 0;
  while (true) {
    size_t end = name.find(u'.', start);
    std::u16string_view label = name.substr(start, end == std::u16string_view::npos ? end : end - start);
    for (char16_t c : label)
      if (c < 0x80 && !isLdh(c)) return false;
    if (!label.empty() && (label.front() == u'-' || label.back() == u'-')) return false;
    if (end == std::u16string_view::npos) return true;
    start = end + 1;
  }
}

// Whether every unit of text is ASCII other than NUL.
bool isPlainAscii(std::u16string_view text) {
  for (char16_t c : text)
    if (c == 0 || c >= 0x80) return false;
  return true;
}

// Nameprep through the library's tables; false when the text is refused.
bool prepareWithLibrary(std::u16string_view text, std::u16string &out) {
  std::vector<uint32_t> points;
  if (text.empty() || !toCodePoints(text, points)) return false;
  size_t count = points.size() - 1;
  // Nameprep may lengthen a text (case folding and compatibility decomposition); the buffer grows until it fits.
  for (size_t capacity = 4 * count + 16;; capacity *= 2) {
    std::vector<uint32_t> buffer(points.begin(), points.end() - 1);
    buffer.resize(capacity);
    size_t length = count;
    int rc = stringprep_4i(buffer.data(), &length, capacity, STRINGPREP_NO_UNASSIGNED, stringprep_nameprep);
    if (rc == STRINGPREP_TOO_SMALL_BUFFER && capacity < (size_t{1} << 24)) continue;
    if (rc != STRINGPREP_OK) return false;
    for (size_t i = 0; i < length; ++i) appendCodePoint(out, buffer[i]);
    return true;
  }
}

} // namespace

bool nameprep(std::u16string_view text, bool std3, std::u16string &out) {
  out.clear();
  if (!text.empty() && isPlainAscii(text)) {
    // Nameprep maps, refuses and normalises no ASCII unit but the capital letters, which it lowers: the common name
    // is prepared without the library's tables.
    out.assign(text);
    for (char16_t &c : out)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + (u'a' - u'A'));
  } else if (!prepareWithLibrary(text, out)) {
    out.clear();
    return false;
  }
  if (std3 && !followsStd3Rules(out)) {
    out.clear();
    return false;
  }
  return true;
}

bool toAscii(std::u16string_view text, bool std3, std::u16string &out) {
  out.clear();
  std::vector<uint32_t> points;
  if (text.empty() || !toCodePoints(text, points)) return false;
  char *ascii = nullptr;
  int rc = idna_to_ascii_4z(points.data(), &ascii, std3 ? IDNA_USE_STD3_ASCII_RULES : 0);
  if (rc != IDNA_SUCCESS) {
    if (ascii) idn_free(ascii);
    return false;
  }
  for (const char *p = ascii; *p; ++p) out.push_back(static_cast<unsigned char>(*p));
  idn_free(ascii);
  return true;
}

} // namespace idn
