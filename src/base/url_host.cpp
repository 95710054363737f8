// Hosts of addresses: the host parser (domain names and bracketed IPv6 addresses) and the IPv6 parser and
// serializer of the URL Standard.
#include "base/domain_names.h"
#include "base/error_info.h"
#include "base/url_record.h"

#include <memory>
#include <string>

namespace {

int hexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

bool isAsciiDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The messages of the IPv6 parser.
constexpr const char16_t *ipv6LeadingColon = u"IPv6 address starts with \":\" instead of \"::\"";
constexpr const char16_t *ipv6TooManyPieces = u"IPv6 address has too many pieces";
constexpr const char16_t *ipv6SecondCompression = u"IPv6 address has invalid ':' character";
constexpr const char16_t *ipv6InvalidCharacter = u"IPv6 address has invalid character";
constexpr const char16_t *ipv6InvalidDot = u"IPv6 address has invalid '.' character";
constexpr const char16_t *ipv6ColonAtEnd = u"IPv6 address has invalid ':' at end";
constexpr const char16_t *ipv4DigitExpected = u"IPv6 address has invalid character where ASCII digit expected";
constexpr const char16_t *ipv4BadNumber =
    u"an IPv4 part of IPv6 address has a leading zero or is greater than 255";
constexpr const char16_t *ipv4TooFewDots = u"IPv4 part of IPv6 address does not have enough dots";
constexpr const char16_t *ipv4ParseError = u"parse error in IPv4 part of IPv6 address";
constexpr const char16_t *ipv6TooFewPieces = u"IPv6 address does not have 8 pieces";
constexpr const char16_t *ipv4PieceIndex = u"piece index >=8";

bool fail(ErrorInfo **errors, const char16_t *message) {
  ErrorInfo::addErrorText(errors, message);
  return false;
}

} // namespace

bool parseIpv6Address(uint16_t pieces[8], std::u16string_view text, ErrorInfo **errors) {
  for (int i = 0; i < 8; ++i) pieces[i] = 0;
  size_t pointer = 0;
  const size_t n = text.size();
  auto c = [&]() -> char16_t { return pointer < n ? text[pointer] : 0; };
  auto atEnd = [&]() { return pointer >= n; };
  int piece = 0;
  int compress = -1;

  if (c() == u':') {
    if (pointer + 1 >= n || text[pointer + 1] != u':') return fail(errors, ipv6LeadingColon);
    pointer += 2;
    ++piece;
    compress = piece;
  }

  bool ipv4 = false;
  while (!atEnd()) {
    if (piece == 8) return fail(errors, ipv6TooManyPieces);
    if (c() == u':') {
      if (compress >= 0) return fail(errors, ipv6SecondCompression);
      ++pointer;
      ++piece;
      compress = piece;
      continue;
    }
    uint32_t value = 0;
    size_t length = 0;
    while (length < 4 && !atEnd() && hexValue(c()) >= 0) {
      value = value * 0x10 + static_cast<uint32_t>(hexValue(c()));
      ++pointer;
      ++length;
    }
    if (!atEnd()) {
      if (c() == u'.') {
        if (length == 0) return fail(errors, ipv6InvalidDot);
        pointer -= length;
        ipv4 = true;
        break;
      }
      if (c() != u':') return fail(errors, ipv6InvalidCharacter);
      ++pointer;
      if (atEnd()) return fail(errors, ipv6ColonAtEnd);
    }
    pieces[piece] = static_cast<uint16_t>(value);
    ++piece;
  }

  if (ipv4) {
    // The last two pieces written as four decimal numbers separated by dots.
    if (piece > 6) return fail(errors, ipv6InvalidDot);
    for (int dotsSeen = 0;; ++dotsSeen) {
      if (atEnd() || !isAsciiDigit(c())) return fail(errors, ipv4DigitExpected);
      int value = -1;
      while (!atEnd() && isAsciiDigit(c())) {
        int number = c() - u'0';
        if (value == 0) return fail(errors, ipv4BadNumber);
        value = value < 0 ? number : value * 10 + number;
        ++pointer;
        if (value > 255) return fail(errors, ipv4BadNumber);
      }
      if (piece >= 8) return fail(errors, ipv4PieceIndex);
      pieces[piece] = static_cast<uint16_t>(pieces[piece] * 0x100 + value);
      if (dotsSeen == 1 || dotsSeen == 3) ++piece;
      if (dotsSeen == 3) {
        if (atEnd()) break;
        return fail(errors, c() == u'.' ? ipv4ParseError : ipv4DigitExpected);
      }
      if (atEnd()) return fail(errors, ipv4TooFewDots);
      if (c() != u'.') return fail(errors, ipv4DigitExpected);
      ++pointer;
    }
  }

  if (compress >= 0) {
    int swaps = piece - compress;
    piece = 7;
    while (piece != 0 && swaps > 0) {
      uint16_t held = pieces[piece];
      pieces[piece] = pieces[compress + swaps - 1];
      pieces[compress + swaps - 1] = held;
      --piece;
      --swaps;
    }
  } else if (piece != 8) {
    return fail(errors, ipv6TooFewPieces);
  }
  return true;
}

void serializeIpv6Address(StrStore &out, const uint16_t pieces[8], int flags) {
  out.clear();
  // The first longest run of two or more zero pieces.
  int runStart = -1, runLength = 0;
  for (int i = 0; i < 8;) {
    if (pieces[i] != 0) {
      ++i;
      continue;
    }
    int j = i;
    while (j < 8 && pieces[j] == 0) ++j;
    if (j - i >= 2 && j - i > runLength) {
      runStart = i;
      runLength = j - i;
    }
    i = j;
  }
  if (flags & 1) out.appendChar(u'[');
  static constexpr char16_t hex[] = u"0123456789abcdef";
  for (int i = 0; i < 8; ++i) {
    if (i == runStart) {
      out.appendText(i == 0 ? u"::" : u":");
      i += runLength - 1;
      continue;
    }
    char16_t digits[4];
    int n = 0;
    for (int shift = 12; shift >= 0; shift -= 4) {
      int digit = (pieces[i] >> shift) & 0xF;
      if (n == 0 && digit == 0 && shift > 0) continue;
      digits[n++] = hex[digit];
    }
    out.appendChars(digits, static_cast<size_t>(n));
    if (i < 7) out.appendChar(u':');
  }
  if (flags & 1) out.appendChar(u']');
}

void normalizeIpv6Address(StrStore &out, std::u16string_view text, int flags) {
  out.clear();
  uint16_t pieces[8];
  ErrorInfo *errors = nullptr;
  bool ok = parseIpv6Address(pieces, text, &errors);
  const std::unique_ptr<ErrorInfo> owned(errors);
  if (ok) serializeIpv6Address(out, pieces, flags);
}

bool parseHost(StrStore &out, const char16_t *text, ErrorInfo **errors) {
  out.clear();
  if (!text || !*text) return fail(errors, u"host is missing");
  std::u16string_view host(text);
  if (host.front() == u'[') {
    if (host.size() < 2 || host.back() != u']') return fail(errors, u"host starts with '[' but has missing ']'");
    uint16_t pieces[8];
    if (!parseIpv6Address(pieces, host.substr(1, host.size() - 2), errors)) return false;
    serializeIpv6Address(out, pieces, 1);
    return true;
  }
  StrStore decoded(text);
  if (!decoded.urlDecode(1 | 4)) return fail(errors, u"host contains bad % encoding(s)");
  // A decoded NUL would end the name early: it is refused like the other characters a host may not hold.
  if (decoded.view().find(u'\0') != std::u16string_view::npos)
    return fail(errors, u"host contains invalid character");
  StrStore ascii(0, 0);
  if (!checkDomainName(ascii, decoded.c_str(), 0, true, errors)) return false;
  // '|' too: "c|" would be read back as a drive letter.
  static constexpr std::u16string_view forbidden = u"\t\n\r #%/:?@[\\]|";
  for (uint64_t i = 0; i < ascii.length; ++i)
    if (forbidden.find(ascii.string[i]) != std::u16string_view::npos)
      return fail(errors, u"host contains invalid character");
  out = std::move(ascii);
  return true;
}

StrStore &StrStore::appendHost(const StrStore &hostText, bool append) {
  std::u16string_view inner = hostText.view();
  if (inner.size() >= 2 && inner.front() == u'[' && inner.back() == u']') inner = inner.substr(1, inner.size() - 2);
  StrStore normalized(0, 0);
  if (inner.find(u':') != std::u16string_view::npos) normalizeIpv6Address(normalized, inner, 1);
  const StrStore &shown = normalized.length ? normalized : hostText;
  if (!append) {
    if (&shown == this) return *this;
    return setStringAndStringLength(shown.c_str(), static_cast<int64_t>(shown.length));
  }
  if (&shown == this) {
    StrStore copy(shown);
    return appendStore(copy);
  }
  return appendStore(shown);
}
