#include "editor/app/editor_encodings.h"

#include "editor/app/editor_utilities.h"

namespace {

constexpr EditorEncoding encodings[] = {
    {65001, u"Unicode (UTF-8)"},
    {1200, u"Unicode (UTF-16 little-endian)"},
    {1201, u"Unicode (UTF-16 big-endian)"},
    {1252, u"Western European (Windows)"},
    {28591, u"Western European (ISO-8859-1)"},
    {28605, u"Latin 9 (ISO-8859-15)"},
    {1250, u"Central European (Windows)"},
    {28592, u"Central European (ISO-8859-2)"},
    {1251, u"Cyrillic (Windows)"},
    {20866, u"Cyrillic (KOI8-R)"},
    {21866, u"Cyrillic (KOI8-U)"},
    {28595, u"Cyrillic (ISO-8859-5)"},
    {1253, u"Greek (Windows)"},
    {28597, u"Greek (ISO-8859-7)"},
    {1254, u"Turkish (Windows)"},
    {28599, u"Turkish (ISO-8859-9)"},
    {1255, u"Hebrew (Windows)"},
    {1256, u"Arabic (Windows)"},
    {1257, u"Baltic (Windows)"},
    {1258, u"Vietnamese (Windows)"},
    {874, u"Thai (Windows)"},
    {932, u"Japanese (Shift-JIS)"},
    {20932, u"Japanese (EUC)"},
    {50220, u"Japanese (JIS)"},
    {936, u"Chinese Simplified (GBK)"},
    {950, u"Chinese Traditional (Big5)"},
    {949, u"Korean (Windows)"},
    {20127, u"US-ASCII"},
};

} // namespace

std::span<const EditorEncoding> editorEncodings() { return encodings; }

std::u16string encodingDisplayName(int32_t codePage) {
  for (const EditorEncoding &encoding : encodings) {
    if (encoding.codePage == codePage) return encoding.name;
  }
  return codePageName(codePage);
}
