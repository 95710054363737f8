#include "platform/text.h"

#include <unicode/uchar.h>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>

namespace u16 {

size_t length(const char16_t *s) {
  if (!s) return 0;
  const char16_t *p = s;
  while (*p) ++p;
  return static_cast<size_t>(p - s);
}

namespace {

const char16_t kEmpty[1] = {0};

inline const char16_t *orEmpty(const char16_t *s) { return s ? s : kEmpty; }

inline bool isSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

} // namespace

int compare(const char16_t *a, const char16_t *b) {
  a = orEmpty(a);
  b = orEmpty(b);
  while (*a && *a == *b) ++a, ++b;
  return static_cast<int>(*a) - static_cast<int>(*b);
}

int compareN(const char16_t *a, const char16_t *b, size_t n) {
  a = orEmpty(a);
  b = orEmpty(b);
  for (; n; --n, ++a, ++b) {
    if (*a != *b) return static_cast<int>(*a) - static_cast<int>(*b);
    if (!*a) return 0;
  }
  return 0;
}

namespace detail {

char16_t toUpperOther(char16_t c) {
  if (isSurrogate(c)) return c;
  UChar32 u = u_toupper(c);
  return u <= 0xFFFF ? static_cast<char16_t>(u) : c;
}

char16_t toLowerOther(char16_t c) {
  if (isSurrogate(c)) return c;
  UChar32 u = u_tolower(c);
  return u <= 0xFFFF ? static_cast<char16_t>(u) : c;
}

bool isSpaceOther(char16_t c) { return u_isUWhiteSpace(c); }
bool isAlphaOther(char16_t c) { return !isSurrogate(c) && u_isalpha(c); }
bool isDigitOther(char16_t c) { return !isSurrogate(c) && u_isdigit(c); }
bool isUpperOther(char16_t c) { return !isSurrogate(c) && u_isupper(c); }
bool isLowerOther(char16_t c) { return !isSurrogate(c) && u_islower(c); }
bool isPunctOther(char16_t c) { return !isSurrogate(c) && u_ispunct(c); }

} // namespace detail

int compareNoCase(const char16_t *a, const char16_t *b) {
  a = orEmpty(a);
  b = orEmpty(b);
  for (;; ++a, ++b) {
    int ca = toLower(*a), cb = toLower(*b);
    if (ca != cb || !ca) return ca - cb;
  }
}

int compareNoCaseN(const char16_t *a, const char16_t *b, size_t n) {
  a = orEmpty(a);
  b = orEmpty(b);
  for (; n; --n, ++a, ++b) {
    if (*a == *b) { // equal units lower-case alike: only the end of both texts stops here
      if (!*a) return 0;
      continue;
    }
    int ca = toLower(*a), cb = toLower(*b);
    if (ca != cb || !ca) return ca - cb;
  }
  return 0;
}

// ---------------------------------------------------------------------------------------------------------------
// Numbers

namespace {

int digitValue(char16_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 99;
}

// Reads sign, prefix and digits. Returns the magnitude clamped to limit + 1 (so callers can tell an overflow),
// sets negative and whether any digit was read.
struct ParsedInteger {
  uint64_t magnitude = 0;
  bool negative = false;
  bool overflow = false;
  const char16_t *end = nullptr;
};

ParsedInteger parseInteger(const char16_t *s, int base) {
  ParsedInteger r;
  const char16_t *p = orEmpty(s);
  r.end = s;
  if (base != 0 && (base < 2 || base > 36)) return r;
  while (isSpace(*p)) ++p;
  if (*p == '+' || *p == '-') r.negative = (*p++ == '-');
  if ((base == 0 || base == 16) && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && digitValue(p[2]) < 16) {
    p += 2;
    base = 16;
  } else if (base == 0) {
    base = (p[0] == '0') ? 8 : 10;
  }
  const char16_t *digits = p;
  for (; digitValue(*p) < base; ++p) {
    uint64_t d = static_cast<uint64_t>(digitValue(*p));
    if (r.magnitude > (std::numeric_limits<uint64_t>::max() - d) / static_cast<uint64_t>(base)) {
      r.overflow = true;
    } else {
      r.magnitude = r.magnitude * static_cast<uint64_t>(base) + d;
    }
  }
  if (p != digits) r.end = p;
  return r;
}

template <typename T> T signedResult(const ParsedInteger &r) {
  using Limits = std::numeric_limits<T>;
  const uint64_t maxPos = static_cast<uint64_t>(Limits::max());
  if (!r.negative) {
    if (r.overflow || r.magnitude > maxPos) {
      errno = ERANGE;
      return Limits::max();
    }
    return static_cast<T>(r.magnitude);
  }
  if (r.overflow || r.magnitude > maxPos + 1) {
    errno = ERANGE;
    return Limits::min();
  }
  return r.magnitude == maxPos + 1 ? Limits::min() : -static_cast<T>(r.magnitude);
}

template <typename T> T unsignedResult(const ParsedInteger &r) {
  using Limits = std::numeric_limits<T>;
  if (r.overflow || r.magnitude > Limits::max()) {
    errno = ERANGE;
    return Limits::max();
  }
  // As the C library does, a negative sign negates in the unsigned type.
  return r.negative ? static_cast<T>(0 - static_cast<T>(r.magnitude)) : static_cast<T>(r.magnitude);
}

locale_t cLocale() {
  static locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

// Runs the callable with the C locale current on this thread, so that number texts use a decimal point whatever
// the host process set.
template <typename F> auto withCLocale(F &&f) {
  locale_t previous = uselocale(cLocale());
  struct Restore {
    locale_t loc;
    ~Restore() { uselocale(loc); }
  } restore{previous};
  return f();
}

} // namespace

int32_t toLong(const char16_t *s, const char16_t **end, int base) {
  ParsedInteger r = parseInteger(s, base);
  if (end) *end = r.end;
  return signedResult<int32_t>(r);
}

uint32_t toULong(const char16_t *s, const char16_t **end, int base) {
  ParsedInteger r = parseInteger(s, base);
  if (end) *end = r.end;
  return unsignedResult<uint32_t>(r);
}

int64_t toInt64(const char16_t *s, const char16_t **end, int base) {
  ParsedInteger r = parseInteger(s, base);
  if (end) *end = r.end;
  return signedResult<int64_t>(r);
}

uint64_t toUInt64(const char16_t *s, const char16_t **end, int base) {
  ParsedInteger r = parseInteger(s, base);
  if (end) *end = r.end;
  return unsignedResult<uint64_t>(r);
}

int32_t toInt(const char16_t *s) { return toLong(s, nullptr, 10); }

double toDouble(const char16_t *s, const char16_t **end) {
  const char16_t *p = orEmpty(s);
  if (end) *end = s;
  while (isSpace(*p)) ++p;
  // Copy the ASCII run that can belong to a number, then let the C library read it in the C locale.
  std::string narrow;
  for (const char16_t *q = p; *q && *q < 0x80 && narrow.size() < 1024; ++q) {
    char c = static_cast<char>(*q);
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-')) break;
    narrow.push_back(c);
  }
  if (narrow.empty()) return 0.0;
  char *narrowEnd = nullptr;
  double value = withCLocale([&] { return strtod(narrow.c_str(), &narrowEnd); });
  if (narrowEnd == narrow.c_str()) return 0.0;
  if (end) *end = p + (narrowEnd - narrow.c_str());
  return value;
}

// ---------------------------------------------------------------------------------------------------------------
// Formatting

namespace {

class Sink {
public:
  Sink(char16_t *buf, size_t cap) : buf_(buf), cap_(cap) {}
  void put(char16_t c) {
    if (buf_ && count_ + 1 < cap_) buf_[count_] = c;
    ++count_;
  }
  void putRepeated(char16_t c, size_t n) {
    while (n--) put(c);
  }
  void putAscii(const char *s, size_t n) {
    for (size_t i = 0; i < n; ++i) put(static_cast<unsigned char>(s[i]));
  }
  size_t finish() {
    if (buf_ && cap_ > 0) buf_[count_ < cap_ ? count_ : cap_ - 1] = 0;
    return count_;
  }

private:
  char16_t *buf_;
  size_t cap_;
  size_t count_ = 0;
};

enum class Length { none, hh, h, l, ll, L, z, j, t };

struct Spec {
  bool left = false;
  std::string flags; // the flags as written, for the C library's integer and float forms
  int width = 0;
  int precision = -1;
  Length length = Length::none;
  char conversion = 0;
};

// Writes a text of n units with the field width and precision of spec.
void putPadded(Sink &sink, const Spec &spec, const char16_t *text, size_t n) {
  if (spec.precision >= 0 && static_cast<size_t>(spec.precision) < n) n = static_cast<size_t>(spec.precision);
  size_t pad = spec.width > 0 && static_cast<size_t>(spec.width) > n ? spec.width - n : 0;
  if (!spec.left) sink.putRepeated(u' ', pad);
  for (size_t i = 0; i < n; ++i) sink.put(text[i]);
  if (spec.left) sink.putRepeated(u' ', pad);
}

// Formats one numeric conversion through the C library (in the C locale) and copies the ASCII result.
template <typename T> void putNumber(Sink &sink, const Spec &spec, const char *lengthText, T value) {
  std::string fmt = "%" + spec.flags;
  fmt += "*.*";
  fmt += lengthText;
  fmt += spec.conversion;
  int precision = spec.precision;
  // "%.*d" with a negative precision means no precision, as written without one.
  int width = spec.left ? -spec.width : spec.width;
  std::string out = withCLocale([&] {
    int n = std::snprintf(nullptr, 0, fmt.c_str(), width, precision, value);
    std::string s(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) std::snprintf(s.data(), s.size() + 1, fmt.c_str(), width, precision, value);
    return s;
  });
  sink.putAscii(out.data(), out.size());
}

} // namespace

size_t vformat(char16_t *buf, size_t cap, const char16_t *fmt, va_list ap) {
  Sink sink(buf, cap);
  const char16_t *p = orEmpty(fmt);
  while (*p) {
    if (*p != '%') {
      sink.put(*p++);
      continue;
    }
    const char16_t *start = p++;
    if (*p == '%') {
      sink.put(*p++);
      continue;
    }
    Spec spec;
    for (;; ++p) {
      if (*p == '-') spec.left = true;
      else if (*p == '+' || *p == ' ' || *p == '#' || *p == '0') spec.flags.push_back(static_cast<char>(*p));
      else break;
    }
    if (*p == '*') {
      spec.width = va_arg(ap, int);
      if (spec.width < 0) {
        spec.left = true;
        spec.width = -spec.width;
      }
      ++p;
    } else {
      while (isAsciiDigit(*p)) spec.width = spec.width * 10 + (*p++ - '0');
    }
    if (*p == '.') {
      ++p;
      if (*p == '*') {
        spec.precision = va_arg(ap, int);
        ++p;
      } else {
        spec.precision = 0;
        while (isAsciiDigit(*p)) spec.precision = spec.precision * 10 + (*p++ - '0');
      }
    }
    if (p[0] == 'h' && p[1] == 'h') spec.length = Length::hh, p += 2;
    else if (p[0] == 'l' && p[1] == 'l') spec.length = Length::ll, p += 2;
    else if (p[0] == 'I' && p[1] == '6' && p[2] == '4') spec.length = Length::ll, p += 3;
    else if (p[0] == 'I' && p[1] == '3' && p[2] == '2') p += 3;
    else if (*p == 'h') spec.length = Length::h, ++p;
    else if (*p == 'l') spec.length = Length::l, ++p;
    else if (*p == 'L') spec.length = Length::L, ++p;
    else if (*p == 'z') spec.length = Length::z, ++p;
    else if (*p == 'j') spec.length = Length::j, ++p;
    else if (*p == 't') spec.length = Length::t, ++p;
    char16_t conv = *p;
    if (!conv) {
      // An incomplete conversion at the end is written as it stands.
      while (*start) sink.put(*start++);
      break;
    }
    ++p;
    spec.conversion = static_cast<char>(conv);
    switch (conv) {
    case 'd':
    case 'i':
      switch (spec.length) {
      case Length::ll:
      case Length::j:
      case Length::z:
      case Length::t:
        putNumber(sink, spec, "ll", static_cast<long long>(va_arg(ap, long long)));
        break;
      case Length::hh:
        putNumber(sink, spec, "", static_cast<int>(static_cast<signed char>(va_arg(ap, int))));
        break;
      case Length::h:
        putNumber(sink, spec, "", static_cast<int>(static_cast<short>(va_arg(ap, int))));
        break;
      default:
        // A long is 32 bits in the texts this formatter serves; "%ld" takes an int-sized argument.
        putNumber(sink, spec, "", va_arg(ap, int));
        break;
      }
      break;
    case 'u':
    case 'o':
    case 'x':
    case 'X':
      switch (spec.length) {
      case Length::ll:
      case Length::j:
      case Length::z:
      case Length::t:
        putNumber(sink, spec, "ll", static_cast<unsigned long long>(va_arg(ap, unsigned long long)));
        break;
      case Length::hh:
        putNumber(sink, spec, "", static_cast<unsigned>(static_cast<unsigned char>(va_arg(ap, unsigned))));
        break;
      case Length::h:
        putNumber(sink, spec, "", static_cast<unsigned>(static_cast<unsigned short>(va_arg(ap, unsigned))));
        break;
      default:
        putNumber(sink, spec, "", va_arg(ap, unsigned));
        break;
      }
      break;
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'a':
    case 'A':
      if (spec.length == Length::L) putNumber(sink, spec, "L", va_arg(ap, long double));
      else putNumber(sink, spec, "", va_arg(ap, double));
      break;
    case 'p':
      spec.flags += "#";
      spec.conversion = 'x';
      spec.length = Length::ll;
      putNumber(sink, spec, "ll", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(va_arg(ap, void *))));
      break;
    case 'c':
    case 'C': {
      int value = va_arg(ap, int);
      char16_t c = (conv == 'C' || spec.length == Length::h) ? static_cast<unsigned char>(value)
                                                            : static_cast<char16_t>(value);
      spec.precision = -1;
      putPadded(sink, spec, &c, 1);
      break;
    }
    case 's':
    case 'S': {
      if (conv == 'S' || spec.length == Length::h) {
        const char *s = va_arg(ap, const char *);
        std::u16string wide = fromUtf8(s ? std::string_view(s) : std::string_view("(null)"));
        putPadded(sink, spec, wide.data(), wide.size());
      } else {
        const char16_t *s = va_arg(ap, const char16_t *);
        if (!s) s = u"(null)";
        size_t n = 0;
        // With a precision, never read past it: the text need not be terminated.
        while ((spec.precision < 0 || n < static_cast<size_t>(spec.precision)) && s[n]) ++n;
        putPadded(sink, spec, s, n);
      }
      break;
    }
    default:
      // An unknown conversion is written as it stands.
      for (const char16_t *q = start; q < p; ++q) sink.put(*q);
      break;
    }
  }
  return sink.finish();
}

size_t format(char16_t *buf, size_t cap, const char16_t *fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  size_t n = vformat(buf, cap, fmt, ap);
  va_end(ap);
  return n;
}

std::u16string formatString(const char16_t *fmt, ...) {
  va_list ap, ap2;
  va_start(ap, fmt);
  va_copy(ap2, ap);
  size_t n = vformat(nullptr, 0, fmt, ap);
  va_end(ap);
  std::u16string out(n, u'\0');
  vformat(out.data(), n + 1, fmt, ap2);
  va_end(ap2);
  return out;
}

// ---------------------------------------------------------------------------------------------------------------
// UTF-8

std::u16string fromUtf8(std::string_view in) {
  std::u16string out;
  out.reserve(in.size());
  const auto *s = reinterpret_cast<const unsigned char *>(in.data());
  size_t n = in.size(), i = 0;
  while (i < n) {
    unsigned char b = s[i];
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    }
    int extra;
    uint32_t cp, min;
    if (b >= 0xC2 && b <= 0xDF) extra = 1, cp = b & 0x1F, min = 0x80;
    else if (b >= 0xE0 && b <= 0xEF) extra = 2, cp = b & 0x0F, min = 0x800;
    else if (b >= 0xF0 && b <= 0xF4) extra = 3, cp = b & 0x07, min = 0x10000;
    else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    size_t j = i + 1;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++j) {
      if (j >= n || (s[j] & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (s[j] & 0x3F);
    }
    if (!ok || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      i = ok ? j : (j > i + 1 ? j : i + 1);
      continue;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i = j;
  }
  return out;
}

std::string toUtf8(std::u16string_view in) {
  // The ASCII units before the first other one are copied without a check of room each (most texts are ASCII).
  size_t ascii = 0;
  while (ascii < in.size() && in[ascii] < 0x80) ++ascii;
  std::string out(ascii, '\0');
  for (size_t i = 0; i < ascii; ++i) out[i] = static_cast<char>(in[i]);
  if (ascii == in.size()) return out;
  out.reserve(ascii + (in.size() - ascii) * 3);
  for (size_t i = ascii; i < in.size(); ++i) {
    uint32_t cp = in[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (in[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::string toUtf8(const char16_t *text) { return text ? toUtf8(std::u16string_view(text)) : std::string(); }

} // namespace u16
