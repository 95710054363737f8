// Domain names (Nameprep and ToASCII through platform/idn.h) and the linking of web addresses in report texts.
#include "base/domain_names.h"

#include "base/error_info.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "base/url_record.h"
#include "platform/idn.h"
#include "platform/text.h"

#include <string>
#include <string_view>

namespace {

// The preparation and conversion write into buffers of 1024 units, the terminator included.
constexpr size_t idnBufferUnits = 1024;

constexpr size_t maxLabelLength = 63;
constexpr size_t maxNameLength = 253;

bool fail(ErrorInfo **errors, const char16_t *message) {
  ErrorInfo::addErrorText(errors, message);
  return false;
}

bool needsAsciiForm(const StrStore &label) {
  for (uint64_t i = 0; i < label.length; ++i)
    if (label.string[i] < 0x0001 || label.string[i] > 0x007F) return true;
  return false;
}

int hexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

bool isAsciiAlnum(uint32_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The code point at text[i] and the number of units it takes.
uint32_t codePointAt(const char16_t *text, uint64_t i, uint64_t length, int *units) {
  char16_t c = text[i];
  *units = 1;
  if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
    *units = 2;
    return 0x10000 + ((static_cast<uint32_t>(c) - 0xD800) << 10) + (text[i + 1] - 0xDC00);
  }
  return c;
}

// Whether Nameprep maps the unit to nothing (its table B.1: soft hyphen, joiners, variation selectors and the like).
bool mapsToNothing(char16_t c) {
  switch (c) {
  case 0x00AD: case 0x034F: case 0x1806: case 0x180B: case 0x180C: case 0x180D: case 0x200B: case 0x200C:
  case 0x200D: case 0x2060: case 0xFEFF: return true;
  default: return c >= 0xFE00 && c <= 0xFE0F;
  }
}

// The text handed to Nameprep: text without the units of table B.1, which Nameprep's first step removes anyway (the
// time libidn takes to remove them grows faster than their number); when nothing else is left, the first of them
// alone, which prepares to the same empty name. False (nothing to prepare) for a text holding a lone surrogate, which
// Nameprep refuses as well.
bool nameprepInput(const char16_t *text, std::u16string &out) {
  out.clear();
  for (const char16_t *p = text; *p; ++p) {
    if (*p >= 0xD800 && *p <= 0xDBFF && p[1] >= 0xDC00 && p[1] <= 0xDFFF) {
      out.append(p, 2);
      ++p;
      continue;
    }
    if (*p >= 0xD800 && *p <= 0xDFFF) return false;
    if (!mapsToNothing(*p)) out.push_back(*p);
  }
  if (out.empty()) out.push_back(*text);
  return true;
}

// Whether the prepared form of text (without units of table B.1) is sure to need idnBufferUnits units or more: case
// mapping and compatibility decomposition never shorten, and canonical composition joins at most four code points
// into one, so 4 * idnBufferUnits code points give a prepared form too long for the buffers. Such a name is refused
// before the preparation, whose time grows faster than the name.
bool preparedFormTooLong(std::u16string_view text) {
  size_t codePoints = 0;
  for (char16_t c : text)
    if (c < 0xDC00 || c > 0xDFFF) ++codePoints; // a pair counts once, at its high surrogate
  return codePoints >= 4 * idnBufferUnits;
}

} // namespace

bool checkDomainName(StrStore &out, const char16_t *text, int strict, bool checkLengths, ErrorInfo **errors) {
  out.clear();
  if (!text || !*text) return fail(errors, u"missing or empty domain name");
  const bool std3 = strict == 1;

  std::u16string input;
  std::u16string prepared;
  if (!nameprepInput(text, input) || preparedFormTooLong(input) || !idn::nameprep(input, std3, prepared) ||
      prepared.size() >= idnBufferUnits)
    return fail(errors, u"error in domain name");

  StringArrayStore labels;
  labels.addSplit(prepared.c_str(), u'.', 0);
  for (uint64_t i = 0; i < labels.count(); ++i) {
    StringArrayItem *label = labels.itemAt(i);
    if (!label || label->text.length == 0 || !needsAsciiForm(label->text)) continue;
    std::u16string ascii;
    if (!idn::toAscii(label->text.view(), std3, ascii) || ascii.size() >= idnBufferUnits)
      return fail(errors, u"punycode conversion of a label failed");
    label->text.setStringAndStringLength(ascii.data(), static_cast<int64_t>(ascii.size()));
  }

  StrStore joined(0, prepared.size() + 1);
  for (uint64_t i = 0; i < labels.count(); ++i) {
    if (i) joined.appendChar(u'.');
    joined.appendStore(labels.textAt(i));
  }

  if (checkLengths) {
    // A name that ends in a dot ends in the empty root label ("example.test."), which DNS and the URL standard allow;
    // the lengths are those of the other labels.
    uint64_t counted = labels.count();
    uint64_t nameLength = joined.length;
    if (counted >= 2 && labels.textAt(counted - 1).length == 0) {
      --counted;
      --nameLength;
    }
    for (uint64_t i = 0; i < counted; ++i) {
      uint64_t n = labels.textAt(i).length;
      if (n == 0) return fail(errors, u"domain contains a label of 0 length (perhaps an invalid '..' sequence)");
      if (n > maxLabelLength) return fail(errors, u"domain contains a label greater than 63 characters");
    }
    if (nameLength > maxNameLength)
      return fail(errors, u"domain length (excluding root label and its dot) exceeds 253 characters");
    if (joined.length == 0 && labels.count() >= 2) return fail(errors, u"domain length is 0, missing domain?");
  }

  out = std::move(joined);
  return true;
}

bool checkDomainNameWithLengths(StrStore &out, const char16_t *text, ErrorInfo **errors) {
  if (checkDomainName(out, text, 0, true, errors)) return true;
  out.clear();
  return false;
}

int64_t findHttpUrl(const StrStore &source, uint64_t start, const char16_t **end, int flags) {
  const char16_t *s = source.c_str();
  const uint64_t length = source.length;
  uint64_t at = start;
  for (;; ++at) {
    if (at + 7 > length) return -1;
    if (u16::compareNoCaseN(s + at, u"http://", 7) == 0) break;
    if (at + 8 <= length && u16::compareNoCaseN(s + at, u"https://", 8) == 0) break;
  }

  char16_t closer = 0;
  if ((flags & 1) && at > 0) {
    switch (s[at - 1]) {
    case u'"': closer = u'"'; break;
    case u'\'': closer = u'\''; break;
    case u'(': closer = u')'; break;
    case u'[': closer = u']'; break;
    default: break;
    }
  }

  uint64_t i = at + 6; // the seventh unit: the second '/' of "http://", the first of "https://"
  bool hashSeen = false;
  while (i < length) {
    int units;
    uint32_t c = codePointAt(s, i, length, &units);
    if (closer && c == closer) break;
    if (isAsciiAlnum(c) || isUrlCodePoint(c)) {
      i += units;
    } else if (c == u'#' && !hashSeen) {
      hashSeen = true;
      ++i;
    } else if (c == u'%' && i + 2 < length && hexValue(s[i + 1]) >= 0 && hexValue(s[i + 2]) >= 0) {
      i += 3;
    } else {
      break;
    }
  }
  uint64_t last = i - 1;
  char16_t lastUnit = s[last];
  if (lastUnit == u',' || lastUnit == u'.' || lastUnit == u':' || lastUnit == u';' ||
      (lastUnit == u')' && !(flags & 1)))
    --last;
  if (end) *end = s + last;
  return static_cast<int64_t>(at);
}

void linkifyUrls(StrStore &text, int flags) {
  if (text.find(u"http", 4) < 0) return;
  uint64_t position = 0;
  while (position < text.length) {
    const char16_t *end = nullptr;
    int64_t at = findHttpUrl(text, position, &end, 0);
    if (at < 0) return;
    StrStore address(text.c_str() + at, end, StrStore::none);
    if (address.equalsTextNoCase(u"http://") || address.equalsTextNoCase(u"https://")) {
      position = static_cast<uint64_t>(at) + address.length;
      continue;
    }
    StrStore link(u"<a href=\"");
    if (flags & 1) {
      StrStore escaped(0, 0);
      escaped.htmlEscape(address, nullptr, 0);
      link.appendStore(escaped);
    } else {
      link.appendStore(address);
    }
    link.appendChar(u'"');
    if (flags & 2) link.appendText(u" title=\"Opens in new window\" target=\"_blank\"");
    link.appendChar(u'>').appendStore(address).appendText(u"</a>");
    text.replaceFrom(address, link, true, static_cast<uint64_t>(at), 1);
    position = static_cast<uint64_t>(at) + link.length;
  }
}

bool StrStore::equalsExactly(const StrStore *other) const {
  return other && other->length == length && view() == other->view();
}
