// The character passes over the whole text of a document after its last token: code points that do not belong in
// an HTML document (Unicode documents), and the high bytes of 8-bit documents, once per line.
//
// Every line is read once. The code-point pass walks whole code points (a surrogate pair is one), so that
// noncharacters and unassigned code points are found in every plane; the byte passes read a line's bytes from its units
// (Windows-1252) or rebuild them in the document's code page only when the line holds a unit above 127, and stop at
// the first reported byte.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/char_tables.h"
#include "base/file_store.h"
#include "base/str_store.h"
#include "base/unicode_helpers.h"
#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/reference_checks.h"
#include "engine/rules/interpreter.h"
#include "platform/codepage.h"

namespace {

using namespace markupids;

constexpr const char16_t *windowsCodePointsCategory = u"Char(s) 128-159 Found";

FileStore *jobDocument(const ValEngine &engine) { return engine.run.job ? &engine.run.job->document : nullptr; }

bool isValidHtml5CodePoint(uint32_t c) {
  return (isAssignedCodePoint(c) || isPrivateUseCodePoint(c)) && !isUnicodeNoncharacter(c);
}

// " (U+XXXX / #N) in line L at character C."
void appendCodePointPlace(StrStore &text, uint32_t c, uint64_t line, uint64_t column) {
  text.appendText(u" (U+").appendHex4(c).appendText(u" / #").appendUInt64(c).appendText(u") in line ");
  text.appendUInt64(line).appendText(u" at character ").appendUInt64(column).appendChar(u'.');
}

void appendReferenceNote(StrStore &text, uint32_t c) {
  StrStore references;
  const int32_t count = markup::appendCodePointReferences(references, c);
  if (count == 1)
    text.appendText(u" Note: The HTML character reference for this code point is ");
  else if (count > 1)
    text.appendText(u" Note: The HTML character references for this code point are: ");
  else
    return;
  text.appendStore(references).appendChar(u'.');
}

int32_t addPassMessage(ValEngine &engine, uint32_t type, int32_t msgid, const StrStore &text, const Location &where,
                       const char16_t *category = nullptr) {
  if (!engine.interpreter) return 1;
  if (category)
    return program_messages::addMessageWithCategoryText(*engine.interpreter, 1, engine.engineMessageId(msgid), type,
                                                        category, text, &where);
  return program_messages::addMessage(*engine.interpreter, 1, engine.engineMessageId(msgid), type, 0, text, &where);
}

// The code pages whose high bytes are read straight from the units: Windows-1252, and 0 and 3, the code page of a text
// that the host handed over as units (a document decoded from the ANSI code page, UTF-8, is Unicode and has no
// byte passes).
bool readsAsWindows1252(int32_t page) { return page == 0 || page == 3 || page == 1252; }

// The Windows-1252 byte of a unit above 127: the unit itself up to 255, the byte of a character of 128..159, else
// 0 (a character the code page cannot hold: its default character '?', no high byte).
unsigned windows1252Byte(char16_t unit) {
  if (unit <= 0xFF) return unit;
  for (unsigned byte = 128; byte < 160; ++byte)
    if (markup::windows1252CodePoint(byte) == unit) return byte;
  return 0;
}

// The first byte in low..high of a line of an 8-bit document as it was read: its index (a column from 0) with its
// value in value, or -1. The bytes are the line encoded again in the document's code page; in Windows-1252 each unit
// is one byte, read straight from the units. A line of ASCII alone costs one look at each unit.
int64_t firstHighByte(const FileStore &document, std::u16string_view line, unsigned low, unsigned high,
                      std::string &bytes, unsigned &value) {
  size_t i = 0;
  while (i < line.size() && line[i] < 0x80) ++i;
  if (i == line.size()) return -1;
  if (readsAsWindows1252(document.codePage) || !codepage::isKnown(document.codePage)) {
    for (; i < line.size(); ++i) {
      const unsigned b = line[i] < 0x80 ? 0 : windows1252Byte(line[i]);
      if (b >= low && b <= high) {
        value = b;
        return static_cast<int64_t>(i);
      }
    }
    return -1;
  }
  codepage::encode(document.codePage, line, bytes);
  for (size_t k = 0; k < bytes.size(); ++k) {
    const unsigned b = static_cast<unsigned char>(bytes[k]);
    if (b >= low && b <= high) {
      value = b;
      return static_cast<int64_t>(k);
    }
  }
  return -1;
}

// The named references that stand for one code point, by code point (names in table order within one), built once.
struct CodePointName {
  uint32_t codePoint;
  const char16_t *name;
};
class CodePointNames {
public:
  static const std::vector<CodePointName> &get() {
    static std::once_flag once;
    static std::vector<CodePointName> *rows = nullptr;
    std::call_once(once, [] {
      rows = new std::vector<CodePointName>();
      for (const NamedCharacterReference &ref : namedCharacterReferences()) {
        int32_t units = 0;
        const uint32_t c = decodeUtf16CodePoint(ref.text, &units);
        if (ref.text[0] && ref.text[units] == 0) rows->push_back({c, ref.name});
      }
      std::stable_sort(rows->begin(), rows->end(),
                       [](const CodePointName &a, const CodePointName &b) { return a.codePoint < b.codePoint; });
    });
    return *rows;
  }
};

} // namespace

namespace markup {

int32_t appendCodePointReferences(StrStore &text, uint32_t codePoint) {
  const std::vector<CodePointName> &index = CodePointNames::get();
  const auto [first, last] =
      std::equal_range(index.begin(), index.end(), CodePointName{codePoint, nullptr},
                       [](const CodePointName &a, const CodePointName &b) { return a.codePoint < b.codePoint; });
  int32_t listed = 0;
  for (auto row = first; row != last; ++row) {
    if (listed > 0) text.appendText(u", ");
    text.appendText(u"\"&").appendText(row->name).appendText(u";\"");
    ++listed;
  }
  return listed;
}

#if defined(__SSE2__)
// The units of the sixteen at p that are neither printable ASCII (0x20 to 0x7E) nor TAB, one bit each from bit 0
// (units of 0x8000 and above read as negative and fail the lower bound). The compares of the two groups of eight are
// packed into one byte per unit.
unsigned sixteenToLookAt(const char16_t *p) {
  const __m128i low = _mm_set1_epi16(0x1F), high = _mm_set1_epi16(0x7F), tab = _mm_set1_epi16(u'\t');
  const auto quiet = [&](const char16_t *at) {
    const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at));
    return _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi16(units, low), _mm_cmplt_epi16(units, high)),
                        _mm_cmpeq_epi16(units, tab));
  };
  return ~static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(quiet(p), quiet(p + 8)))) & 0xFFFFu;
}

// Whether the sixteen units at p are all printable ASCII, told by the smallest and the largest of them alone (read
// as signed, as above). A TAB fails it: sixteenToLookAt then decides.
bool sixteenPrintable(const char16_t *p) {
  const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 8));
  const __m128i inRange = _mm_and_si128(_mm_cmpgt_epi16(_mm_min_epi16(a, b), _mm_set1_epi16(0x1F)),
                                        _mm_cmplt_epi16(_mm_max_epi16(a, b), _mm_set1_epi16(0x7F)));
  return _mm_movemask_epi8(inRange) == 0xFFFF;
}
#else
// Whether the four units at p are all printable ASCII (0x20 to 0x7E), tested in one 64-bit word: no lane has a bit
// at 0x80 or above; no lane borrows when 0x20 is taken from it (a borrow sets the lane's top bit, and while every
// lane is below 0x80 only a lane below 0x20 borrows); and no lane reaches 0x80 when 1 is added to it (only 0x7F does).
bool fourPrintable(const char16_t *p) {
  uint64_t word;
  std::memcpy(&word, p, sizeof word);
  if (word & 0xFF80FF80FF80FF80ULL) return false;
  if ((word - 0x0020002000200020ULL) & 0x8000800080008000ULL) return false;
  return ((word + 0x0001000100010001ULL) & 0x0080008000800080ULL) == 0;
}
#endif

// The offset of the first unit of line from offset i on that is neither printable ASCII nor TAB; the line's size
// when there is none.
size_t nextUnitToLookAt(std::u16string_view line, size_t i) {
#if defined(__SSE2__)
  const size_t n = line.size();
  const char16_t *s = line.data();
  for (; i + 16 <= n; i += 16) {
    if (sixteenPrintable(s + i)) continue;
    if (const unsigned found = sixteenToLookAt(s + i)) return i + static_cast<size_t>(__builtin_ctz(found));
  }
  // The rest of a line of sixteen units or more: the sixteen that end it, less those before i (looked at already).
  if (i < n && n >= 16) {
    const size_t from = n - 16;
    const unsigned found = sixteenToLookAt(s + from) >> (i - from);
    return found ? i + static_cast<size_t>(__builtin_ctz(found)) : n;
  }
#else
  while (i + 4 <= line.size() && fourPrintable(line.data() + i)) i += 4;
#endif
  for (; i < line.size(); ++i)
    if (const char16_t unit = line[i]; !((unit >= 0x20 && unit <= 0x7E) || unit == u'\t')) return i;
  return line.size();
}

void checkCodePoints(ValEngine &engine) {
  FileStore *document = jobDocument(engine);
  if (!document) return;
  const bool html5 = engine.html5Document != 0;
  const bool over127 = engine.settingsFlag(settings::validatorFlags2, settings::checkCodepointOver127);
  const bool extended = engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo);
  for (uint64_t index = 0; index < document->lines.inarray; ++index) {
    const std::u16string_view line = document->lines[index]->view();
    bool replacementReported = false;
    // Printable ASCII and TAB never give a message: they are passed over many at a time.
    for (size_t i = nextUnitToLookAt(line, 0); i < line.size(); i = nextUnitToLookAt(line, i)) {
      const char16_t unit = line[i];
      int32_t units = 1;
      uint32_t c = unit;
      if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < line.size() && line[i + 1] >= 0xDC00 && line[i + 1] <= 0xDFFF)
        c = 0x10000 + ((unit - 0xD800u) << 10) + (line[i + 1] - 0xDC00u), units = 2;
      const uint64_t column = i + 1;
      i += static_cast<size_t>(units);
      const Location where{1, static_cast<int64_t>(index + 1), static_cast<int64_t>(column)};
      if (html5 && !isValidHtml5CodePoint(c)) {
        StrStore text(u"Found invalid HTML5 code point");
        appendCodePointPlace(text, c, index + 1, column);
        appendReferenceNote(text, c);
        addPassMessage(engine, ValEngine::requestError, idInvalidHtml5CodePoint, text, where);
      } else if (c == 0xFFFD && !replacementReported) {
        StrStore text(u"Found a Unicode replacement character");
        appendCodePointPlace(text, c, index + 1, column);
        if (extended)
          text.appendText(u" You may want to remove or replace these characters. Note that there may be more on this "
                          u"line (only the first replacement character generates this message).");
        replacementReported =
            addPassMessage(engine, ValEngine::requestWarning, idReplacementCharacter, text, where) == 0;
      }
      if (over127 && c > 127) {
        StrStore text(u"Found a code point greater than 127");
        appendCodePointPlace(text, c, index + 1, column);
        appendReferenceNote(text, c);
        addPassMessage(engine, ValEngine::requestWarning, idCodePointOver127, text, where);
      }
    }
  }
}

void checkHighAscii(ValEngine &engine) {
  FileStore *document = jobDocument(engine);
  if (!document) return;
  std::string bytes;
  for (uint64_t index = 0; index < document->lines.inarray; ++index) {
    unsigned byte = 0;
    const int64_t at = firstHighByte(*document, document->lines[index]->view(), 128, 255, bytes, byte);
    if (at < 0) continue;
    StrStore text(u"At least one high ASCII character (#");
    text.appendUnsigned(byte).appendText(
        u") was found in this line. You may want to replace high ASCII characters with proper character and entity "
        u"references, but this is not technically necessary if the encoding is correct and properly specified.");
    suggestCharacterReference(text, byte);
    const Location where{1, static_cast<int64_t>(index + 1), at + 1};
    addPassMessage(engine, ValEngine::requestWarning, idHighAscii, text, where);
  }
}

void checkWindowsCodePoints(ValEngine &engine) {
  FileStore *document = jobDocument(engine);
  if (!document || (engine.run.job->settings.jobFlags & settings::jobUnicodeDocument) || engine.run.job->nestedDocument)
    return;
  const bool extended = engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo);
  std::string bytes;
  for (uint64_t index = 0; index < document->lines.inarray; ++index) {
    unsigned byte = 0;
    const int64_t at = firstHighByte(*document, document->lines[index]->view(), 128, 159, bytes, byte);
    if (at < 0) continue;
    StrStore text(u"At least one character (code point) between 128 and 159 (inclusive) was found in line ");
    text.appendUInt64(index + 1).appendText(u" at character ").appendInt64(at + 1).appendChar(u'.');
    if (extended)
      text.appendText(u" These code points are commonly found in Windows character sets like Windows-1252 but may "
                      u"not work for everyone, especially those not using Windows.");
    suggestCharacterReference(text, byte);
    Location where;
    document->mapLocation(where, static_cast<int64_t>(index + 1), at + 1, 1);
    // The classic number is the message's id.
    if (engine.interpreter)
      program_messages::addMessageWithCategoryText(*engine.interpreter, 1, msgWindowsCodePoints,
                                                   ValEngine::requestWarning, windowsCodePointsCategory, text, &where);
  }
}

void checkDocumentCharacters(ValEngine &engine) {
  if (!engine.run.job) return;
  if (engine.run.job->settings.jobFlags & settings::jobUnicodeDocument) {
    checkCodePoints(engine);
    return;
  }
  if (engine.settingsFlag(settings::validatorFlags, settings::checkHighAscii)) checkHighAscii(engine);
  if (engine.settingsFlag(settings::validatorFlags2, settings::check128To159)) checkWindowsCodePoints(engine);
}

} // namespace markup
