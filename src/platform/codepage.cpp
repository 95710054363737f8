#include "platform/codepage.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace codepage {

namespace {

struct Entry {
  int32_t codePage;
  const char *converter;
};

// Windows code page numbers and the converters that implement them, sorted by number.
constexpr Entry kTable[] = {
    {0, "UTF-8"},                // the ANSI code page
    {1, "ibm-437"},              // the OEM code page
    {2, "macintosh"},            // the Macintosh code page
    {3, "UTF-8"},                // the ANSI code page of the thread
    {37, "ibm-37"},              // EBCDIC US-Canada
    {437, "ibm-437"},            // OEM United States
    {500, "ibm-500"},            // EBCDIC International
    {708, "ISO-8859-6"},         // Arabic (ASMO 708)
    {720, "ibm-720"},            // Arabic (DOS)
    {737, "ibm-737"},            // Greek (DOS)
    {775, "ibm-775"},            // Baltic (DOS)
    {850, "ibm-850"},            // Western European (DOS)
    {852, "ibm-852"},            // Central European (DOS)
    {855, "ibm-855"},            // Cyrillic (DOS)
    {857, "ibm-857"},            // Turkish (DOS)
    {858, "ibm-858"},            // Western European with euro (DOS)
    {860, "ibm-860"},            // Portuguese (DOS)
    {861, "ibm-861"},            // Icelandic (DOS)
    {862, "ibm-862"},            // Hebrew (DOS)
    {863, "ibm-863"},            // French Canadian (DOS)
    {864, "ibm-864"},            // Arabic (864)
    {865, "ibm-865"},            // Nordic (DOS)
    {866, "ibm-866"},            // Cyrillic (DOS, Russian)
    {869, "ibm-869"},            // Modern Greek (DOS)
    {870, "ibm-870"},            // EBCDIC Multilingual Latin 2
    {874, "windows-874"},        // Thai
    {875, "ibm-875"},            // EBCDIC Greek
    {932, "windows-932"},        // Japanese (Shift_JIS)
    {936, "windows-936"},        // Simplified Chinese (GBK)
    {949, "windows-949"},        // Korean (Unified Hangul Code)
    {950, "windows-950"},        // Traditional Chinese (Big5)
    {1026, "ibm-1026"},          // EBCDIC Turkish
    {1047, "ibm-1047"},          // EBCDIC Latin 1 open system
    {1140, "ibm-1140"},          // EBCDIC US-Canada with euro
    {1141, "ibm-1141"},          // EBCDIC Germany with euro
    {1142, "ibm-1142"},          // EBCDIC Denmark-Norway with euro
    {1143, "ibm-1143"},          // EBCDIC Finland-Sweden with euro
    {1144, "ibm-1144"},          // EBCDIC Italy with euro
    {1145, "ibm-1145"},          // EBCDIC Latin America-Spain with euro
    {1146, "ibm-1146"},          // EBCDIC United Kingdom with euro
    {1147, "ibm-1147"},          // EBCDIC France with euro
    {1148, "ibm-1148"},          // EBCDIC International with euro
    {1149, "ibm-1149"},          // EBCDIC Icelandic with euro
    {1200, "UTF-16LE"},          // UTF-16 little-endian
    {1201, "UTF-16BE"},          // UTF-16 big-endian
    {1250, "windows-1250"},      // Central European
    {1251, "windows-1251"},      // Cyrillic
    {1252, "windows-1252"},      // Western European
    {1253, "windows-1253"},      // Greek
    {1254, "windows-1254"},      // Turkish
    {1255, "windows-1255"},      // Hebrew
    {1256, "windows-1256"},      // Arabic
    {1257, "windows-1257"},      // Baltic
    {1258, "windows-1258"},      // Vietnamese
    {10000, "macintosh"},        // Mac Roman
    {10006, "x-mac-greek"},      // Mac Greek
    {10007, "x-mac-cyrillic"},   // Mac Cyrillic
    {10029, "x-mac-centraleurroman"}, // Mac Central European
    {10081, "x-mac-turkish"},    // Mac Turkish
    {12000, "UTF-32LE"},         // UTF-32 little-endian
    {12001, "UTF-32BE"},         // UTF-32 big-endian
    {20127, "US-ASCII"},         // US-ASCII
    {20866, "KOI8-R"},           // Cyrillic (KOI8-R)
    {20932, "EUC-JP"},           // Japanese (JIS X 0208 and 0212, EUC)
    {20936, "GB2312"},           // Simplified Chinese (GB2312, EUC)
    {21866, "KOI8-U"},           // Cyrillic (KOI8-U)
    {28591, "ISO-8859-1"},       // Latin 1
    {28592, "ISO-8859-2"},       // Latin 2
    {28593, "ISO-8859-3"},       // Latin 3
    {28594, "ISO-8859-4"},       // Baltic
    {28595, "ISO-8859-5"},       // Cyrillic
    {28596, "ISO-8859-6"},       // Arabic
    {28597, "ISO-8859-7"},       // Greek
    {28598, "ISO-8859-8"},       // Hebrew (visual)
    {28599, "ISO-8859-9"},       // Turkish
    {28600, "ISO-8859-10"},      // Nordic
    {28601, "ISO-8859-11"},      // Thai
    {28603, "ISO-8859-13"},      // Estonian
    {28604, "ISO-8859-14"},      // Celtic
    {28605, "ISO-8859-15"},      // Latin 9
    {38598, "ISO-8859-8-I"},     // Hebrew (logical)
    {50220, "ISO-2022-JP"},      // Japanese (JIS)
    // The two JIS variants that allow half-width katakana; both decode every form (ESC ( I and SO/SI), and write
    // half-width katakana with SO/SI.
    {50221, "JIS7"},
    {50222, "JIS7"},
    {50225, "ISO-2022-KR"},      // Korean (ISO-2022)
    {50227, "ISO-2022-CN"},      // Simplified Chinese (ISO-2022)
    {50229, "ISO-2022-CN-EXT"},  // Traditional Chinese (ISO-2022)
    {51932, "EUC-JP"},           // Japanese (EUC)
    {51936, "GB2312"},           // Simplified Chinese (EUC)
    {51949, "EUC-KR"},           // Korean (EUC)
    {52936, "HZ"},               // Simplified Chinese (HZ)
    {54936, "gb18030"},          // Simplified Chinese (GB18030)
    {57002, "ISCII,version=0"},  // ISCII Devanagari
    {57003, "ISCII,version=1"},  // ISCII Bengali
    {57004, "ISCII,version=5"},  // ISCII Tamil
    {57005, "ISCII,version=6"},  // ISCII Telugu
    {57006, "ISCII,version=1"},  // ISCII Assamese (the Bengali script)
    {57007, "ISCII,version=4"},  // ISCII Oriya
    {57008, "ISCII,version=7"},  // ISCII Kannada
    {57009, "ISCII,version=8"},  // ISCII Malayalam
    {57010, "ISCII,version=3"},  // ISCII Gujarati
    {57011, "ISCII,version=2"},  // ISCII Punjabi (Gurmukhi)
    {65000, "UTF-7"},            // UTF-7
    {65001, "UTF-8"},            // UTF-8
};

static_assert(std::is_sorted(std::begin(kTable), std::end(kTable),
                             [](const Entry &a, const Entry &b) { return a.codePage < b.codePage; }));

const Entry *findEntry(int32_t codePage) {
  const Entry *it = std::lower_bound(std::begin(kTable), std::end(kTable), codePage,
                                     [](const Entry &e, int32_t cp) { return e.codePage < cp; });
  return it != std::end(kTable) && it->codePage == codePage ? it : nullptr;
}

// The encodings of all of Unicode: they have no default character, a lone surrogate becomes U+FFFD.
bool isUnicodeEncoding(int32_t codePage) {
  codePage = resolve(codePage);
  return codePage == 1200 || codePage == 1201 || codePage == 12000 || codePage == 12001 || codePage == 65000 ||
         codePage == 65001;
}

// Open converters of the calling thread, one per code page, reset before each use and closed at thread exit.
class ConverterCache {
public:
  ~ConverterCache() {
    for (auto &slot : slots_) ucnv_close(slot.converter);
  }

  // The converter of a known code page, reset; null when the code page is unknown or cannot be opened.
  UConverter *get(int32_t codePage) {
    for (auto &slot : slots_) {
      if (slot.codePage == codePage) {
        ucnv_reset(slot.converter);
        return slot.converter;
      }
    }
    const Entry *entry = findEntry(codePage);
    if (!entry) return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    UConverter *converter = ucnv_open(entry->converter, &status);
    if (U_FAILURE(status)) return nullptr;
    if (!isUnicodeEncoding(codePage)) {
      // The default character of the Windows code pages is the question mark.
      static const UChar question[] = {u'?'};
      status = U_ZERO_ERROR;
      ucnv_setSubstString(converter, question, 1, &status);
    }
    slots_.push_back({codePage, converter});
    return converter;
  }

private:
  struct Slot {
    int32_t codePage;
    UConverter *converter;
  };
  std::vector<Slot> slots_;
};

UConverter *converterFor(int32_t codePage) {
  thread_local ConverterCache cache;
  return cache.get(codePage);
}

// Callback context: records that a replacement was made.
struct ReplaceContext {
  bool replaced = false;
};

// Decoding without strict: every invalid or unmapped sequence becomes one U+FFFD.
void toUnicodeReplace(const void *context, UConverterToUnicodeArgs *args, const char *, int32_t,
                      UConverterCallbackReason reason, UErrorCode *status) {
  if (reason > UCNV_IRREGULAR) return; // reset, close and clone need nothing
  static_cast<ReplaceContext *>(const_cast<void *>(context))->replaced = true;
  *status = U_ZERO_ERROR;
  static const UChar replacement = 0xFFFD;
  ucnv_cbToUWriteUChars(args, &replacement, 1, 0, status);
}

// Encoding without strict: the converter's substitution, recorded.
void fromUnicodeReplace(const void *context, UConverterFromUnicodeArgs *args, const UChar *units, int32_t length,
                        UChar32 codePoint, UConverterCallbackReason reason, UErrorCode *status) {
  if (reason > UCNV_IRREGULAR) return;
  static_cast<ReplaceContext *>(const_cast<void *>(context))->replaced = true;
  UCNV_FROM_U_CALLBACK_SUBSTITUTE(nullptr, args, units, length, codePoint, reason, status);
}

} // namespace

bool isKnown(int32_t codePage) { return findEntry(codePage) != nullptr; }

const char *converterName(int32_t codePage) {
  const Entry *entry = findEntry(codePage);
  return entry ? entry->converter : nullptr;
}

DecodeResult decode(int32_t codePage, const void *bytes, size_t n, std::u16string &out, bool strict) {
  DecodeResult result;
  out.clear();
  UConverter *converter = converterFor(codePage);
  if (!converter) {
    errno = EINVAL;
    return result;
  }
  if (!bytes || n == 0) {
    result.ok = true;
    return result;
  }

  ReplaceContext context;
  UErrorCode status = U_ZERO_ERROR;
  if (strict) {
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  } else {
    ucnv_setToUCallBack(converter, toUnicodeReplace, &context, nullptr, nullptr, &status);
  }
  if (U_FAILURE(status)) {
    errno = EINVAL;
    return result;
  }

  const char *start = static_cast<const char *>(bytes);
  const char *source = start;
  const char *sourceEnd = start + n;
  // Most encodings give at most one unit per byte, UTF-16 and UTF-32 at most one per two; the loop grows the
  // buffer when that is not enough.
  bool wide = codePage == 1200 || codePage == 1201 || codePage == 12000 || codePage == 12001;
  out.resize((wide ? n / 2 : n) + 16);
  size_t written = 0;
  for (;;) {
    status = U_ZERO_ERROR;
    UChar *target = out.data() + written;
    ucnv_toUnicode(converter, &target, out.data() + out.size(), &source, sourceEnd, nullptr, true, &status);
    written = static_cast<size_t>(target - out.data());
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      out.resize(out.size() * 2);
      continue;
    }
    break;
  }
  if (U_FAILURE(status)) {
    out.clear();
    errno = EILSEQ;
    if (strict) {
      char invalid[32];
      int8_t invalidLength = sizeof invalid;
      UErrorCode ignored = U_ZERO_ERROR;
      ucnv_getInvalidChars(converter, invalid, &invalidLength, &ignored);
      size_t consumed = static_cast<size_t>(source - start);
      result.errorOffset = consumed - std::min<size_t>(consumed, U_SUCCESS(ignored) ? invalidLength : 0);
    }
    return result;
  }
  out.resize(written);
  result.ok = true;
  result.replaced = context.replaced;
  return result;
}

EncodeResult encode(int32_t codePage, std::u16string_view text, std::string &out, bool strict) {
  EncodeResult result;
  out.clear();
  UConverter *converter = converterFor(codePage);
  if (!converter) {
    errno = EINVAL;
    return result;
  }
  if (text.empty()) {
    result.ok = true;
    return result;
  }

  ReplaceContext context;
  UErrorCode status = U_ZERO_ERROR;
  if (strict) {
    ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  } else {
    ucnv_setFromUCallBack(converter, fromUnicodeReplace, &context, nullptr, nullptr, &status);
  }
  if (U_FAILURE(status)) {
    errno = EINVAL;
    return result;
  }

  const UChar *start = text.data();
  const UChar *source = start;
  const UChar *sourceEnd = start + text.size();
  out.resize(text.size() * static_cast<size_t>(ucnv_getMaxCharSize(converter)) / 2 + 16);
  size_t written = 0;
  for (;;) {
    status = U_ZERO_ERROR;
    char *target = out.data() + written;
    ucnv_fromUnicode(converter, &target, out.data() + out.size(), &source, sourceEnd, nullptr, true, &status);
    written = static_cast<size_t>(target - out.data());
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      out.resize(out.size() * 2);
      continue;
    }
    break;
  }
  if (U_FAILURE(status)) {
    out.clear();
    errno = EILSEQ;
    if (strict) {
      UChar invalid[8];
      int8_t invalidLength = 8;
      UErrorCode ignored = U_ZERO_ERROR;
      ucnv_getInvalidUChars(converter, invalid, &invalidLength, &ignored);
      size_t consumed = static_cast<size_t>(source - start);
      result.errorOffset = consumed - std::min<size_t>(consumed, U_SUCCESS(ignored) ? invalidLength : 0);
    }
    return result;
  }
  out.resize(written);
  result.ok = true;
  result.usedDefaultChar = context.replaced;
  return result;
}

} // namespace codepage
