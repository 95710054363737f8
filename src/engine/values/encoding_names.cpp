// The known character encoding names, in a hash set made once for the process.
#include "engine/values/encoding_names.h"

#include <unordered_set>

#include "base/no_case_words.h"

namespace values {

namespace {

constexpr std::u16string_view encodingNames[] = {
    u"ASCII", u"ISO-2022-JP", u"ISO646-US", u"ISO-8859-1", u"ISO-8859-2", u"ISO-8859-3", u"ISO-8859-4",
    u"ISO-8859-5", u"ISO-8859-6", u"ISO-8859-7", u"ISO-8859-8", u"ISO-8859-8-I", u"ISO-8859-9", u"ISO-8859-10",
    u"ISO-8859-13", u"ISO-8859-14", u"ISO-8859-15", u"ISO-IR-111", u"ARMSCII-8", u"Big5", u"CP866", u"EUC-JP",
    u"EUC-KR", u"EUC-TW", u"GB2312", u"GBK", u"HZ", u"IBM-850", u"IBM-852", u"IBM-855", u"IBM-857", u"IBM-866",
    u"KOI8-R", u"KOI8-U", u"MacCE", u"MacCroatian", u"MacCyrillic", u"MacGreek", u"MacIcelandic", u"MacRoman",
    u"MacRomanian", u"MacTurkish", u"MacUkrainian", u"Shift_JIS", u"TCVN", u"TIS-620", u"us", u"US-ASCII",
    u"UTF-16BE", u"UTF-16LE", u"UTF-16", u"UTF-7", u"UTF-8", u"VISCII", u"VPS", u"windows-874", u"windows-936",
    u"windows-1250", u"windows-1251", u"windows-1252", u"windows-1253", u"windows-1254", u"windows-1255",
    u"windows-1256", u"windows-1257", u"windows-1258", u"iso-ir-149", u"ks_c_5601-1987", u"ks_c_5601-1989",
    u"windows-949", u"csiso2022jp", u"iso-2022-kr", u"x-cp50227"};
static_assert(std::size(encodingNames) == 73);

} // namespace

bool isKnownEncodingName(std::u16string_view text) {
  static const std::unordered_set<std::u16string_view, NoCaseWordHash, NoCaseWordEqual> names(std::begin(encodingNames),
                                                                                              std::end(encodingNames));
  return !text.empty() && names.contains(text);
}

} // namespace values
