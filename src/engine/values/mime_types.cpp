// Media types: syntax, judgement, message texts and the extension check.
#include "engine/values/mime_types.h"

#include <initializer_list>
#include <iterator>

#include "engine/values/value_text.h"
#include "engine/values/values_ids.h"
#include "platform/text.h"

namespace values {
namespace {

// The space test used between the parts of a media type; spaces inside a name are refused by
// isTokenCharacter.
bool isSpaceUnit(char16_t c) { return u16::isHtmlSpace(c); }

// Decides where a type, subtype or parameter name ends. Control characters, tab included, and the
// listed separators end it. Characters above 0x7F are accepted, so a name with an accented letter
// still passes the syntax check.
bool isTokenCharacter(char16_t c) {
  if (c < 0x20 || c == 0x7F) return false;
  switch (c) {
  case u' ': case u'"': case u'(': case u')': case u',': case u'/': case u':': case u';': case u'<': case u'=':
  case u'>': case u'?': case u'[': case u'\\': case u']': case u'{': case u'}': case u'@':
    return false;
  default:
    return true;
  }
}

// Past a run of token characters from i.
size_t skipToken(std::u16string_view s, size_t i) {
  while (i < s.size() && isTokenCharacter(s[i])) ++i;
  // Returns i itself when no token starts there; parseMediaType recognises an empty name by that.
  return i;
}

size_t skipSpace(std::u16string_view s, size_t i) {
  while (i < s.size() && isSpaceUnit(s[i])) ++i;
  // May return the size of s, so callers compare with it before they read a character.
  return i;
}

// Checks type "/" subtype, followed by any number of ";name=value" parts, with spaces allowed
// around the whole and around each semicolon. In "text/html; charset=utf-8" the type ends at 4,
// the subtype at 9, the name runs from 11 to 18 and the value from 19 to 24, the end of the text.
// Whether the type is a known one plays no part here.
bool parseMediaType(std::u16string_view s, uint32_t flags) {
  size_t i = skipSpace(s, 0);
  size_t end = skipToken(s, i);
  // Three failures in one: no type at all ("/html"), a text that ends after the type ("text"), and
  // another character where the slash belongs ("text html"). The size test has to stand before the
  // access to s[end].
  if (end == i || end == s.size() || s[end] != u'/') return false;
  i = end + 1;
  end = skipToken(s, i);
  if (end == i) return false;
  i = skipSpace(s, end);
  if (i == s.size()) return true;
  // Something other than space follows the subtype. A parser that allows no parameters refuses it
  // whatever it is; trailing spaces alone were accepted one line earlier.
  if (flags == MimeTypeParser::noParameters) return false;
  for (;;) {
    // s[i] exists here on each pass, because the loop is entered and repeated only with i short of
    // the end.
    if (s[i] != u';') return false;
    i = skipSpace(s, i + 1);
    end = skipToken(s, i);
    // No space is skipped before the equals sign, so "charset =utf-8" fails. A semicolon with
    // nothing after it fails too, as the name is then empty.
    if (end == i || end == s.size() || s[end] != u'=') return false;
    i = end + 1;
    if (i < s.size() && s[i] == u'"') {
      // Starts after the opening quote and stops on the closing one. Separators are allowed
      // inside, so "a;b" in quotes is one value.
      for (++i; i < s.size() && s[i] != u'"'; ++i)
        if (s[i] == u'\\') ++i; // the next character taken literally
      // Uses >= rather than ==, because a backslash as the last character moves i one past the
      // size.
      if (i >= s.size()) return false; // unterminated
      ++i;
    } else {
      end = skipToken(s, i);
      // An unquoted value must have at least one character, while an empty pair of quotes is
      // accepted.
      if (end == i) return false;
      i = end;
    }
    i = skipSpace(s, i);
    if (i == s.size()) return true;
  }
}

// Complete names without parameters. The list serves both isJsMediaType and, through it, the two
// script rules of the judgement table, so a name added here is also judged obsolete there unless
// an exact row comes before those rules.
constexpr std::u16string_view jsMediaTypes[] = {
    u"application/ecmascript", u"application/javascript", u"application/x-ecmascript", u"application/x-javascript",
    u"text/ecmascript",        u"text/javascript",        u"text/javascript1.0",       u"text/javascript1.1",
    u"text/javascript1.2",     u"text/javascript1.3",     u"text/javascript1.4",       u"text/javascript1.5",
    u"text/jscript",           u"text/livescript",        u"text/x-ecmascript",        u"text/x-javascript"};
// Ties the length of the list to a known count, so an entry lost or added by accident stops the
// build.
static_assert(std::size(jsMediaTypes) == 16);

// None of these is the beginning of another, which lets judge stop at the first one that value
// starts with.
constexpr std::u16string_view topLevelTypes[] = {u"text",    u"image", u"audio",     u"video",  u"application",
                                                 u"font",    u"example", u"model",   u"multipart", u"message"};

// One judgement rule: an exact value, or (exact empty) a kind of rule.
enum ruleKind { exactValue, anyExample, applicationScript, textScript };

// One row of the judgement table: which values it applies to, and what is copied into
// MediaTypeInfo when it is the first that matches.
struct Judgement {
  // Chooses the test in matches. For the kinds other than exactValue the value field is not looked
  // at.
  ruleKind kind;
  // Written in lower case, because matches tests its "application/vnd" beginning with a
  // case-sensitive comparison.
  std::u16string_view value;
  // The MediaTypeInfo bit that later selects the sentence in describeMediaTypeProblem.
  uint32_t flags;
  // Copied to msgNumber as it stands; the row that reports no problem carries -1.
  int32_t number;
  // The type to name as a replacement, or null when there is none; the message then leaves out
  // that clause.
  const char16_t *recommended;
};

// For the "text/javascript" row, which exists to end the search. Without it the value would fall
// through to the textScript row and be called obsolete in favour of itself. For the same reason
// the exact "application/javascript" row has to stay before applicationScript.
constexpr uint32_t noFlags = 0;

// In the order they are tried; the application/vnd rows apply only to values beginning with "application/vnd".
constexpr Judgement judgements[] = {
    {exactValue, u"application/font-sfnt", MediaTypeInfo::deprecated, 2018020600, u"font/sfnt"},
    {exactValue, u"application/font-woff", MediaTypeInfo::deprecated, 2018020601, u"font/woff"},
    {exactValue, u"application/font-woff2", MediaTypeInfo::unofficial, 2018020602, u"font/woff2"},
    {exactValue, u"application/javascript", MediaTypeInfo::htmlRecommendsOther, 2021041606, u"text/javascript"},
    {exactValue, u"application/x-font-opentype", MediaTypeInfo::unofficial, 2018020603, u"font/otf"},
    {exactValue, u"application/x-font-ttf", MediaTypeInfo::unofficial, 2018020604, u"font/ttf"},
    {exactValue, u"application/x-shockwave-flash", MediaTypeInfo::shockwaveFlash, 2021041800, nullptr},
    {exactValue, u"application/smil", MediaTypeInfo::obsolete, 2018020615, u"application/smil+xml"},
    {exactValue, u"application/vnd.3gpp.mcvideo-affiliation-info+xml", MediaTypeInfo::obsolete, 2021041904,
     u"application/vnd.3gpp.mcvideo-info+xml"},
    {exactValue, u"application/vnd.arastra.swi", MediaTypeInfo::obsolete, 2021041905,
     u"application/vnd.aristanetworks.swi"},
    {exactValue, u"application/vnd.frogans.fnc", MediaTypeInfo::obsolete, 2021041906, nullptr},
    {exactValue, u"application/vnd.frogans.ltf", MediaTypeInfo::obsolete, 2021041907, nullptr},
    {exactValue, u"application/vnd.geo+json", MediaTypeInfo::obsolete, 2021041908, u"application/geo+json"},
    {exactValue, u"application/vnd.geocube+xml", MediaTypeInfo::obsolete, 2021041909, nullptr},
    {exactValue, u"application/vnd.gmx", MediaTypeInfo::deprecated, 2021041900, nullptr},
    {exactValue, u"application/vnd.ibm.afplinedata", MediaTypeInfo::obsolete, 2021041910,
     u"application/vnd.afpc.afplinedata"},
    {exactValue, u"application/vnd.ibm.modcap", MediaTypeInfo::obsolete, 2021041911, u"application/vnd.afpc.modca"},
    {exactValue, u"application/vnd.informix-visionary", MediaTypeInfo::obsolete, 2021041912,
     u"application/vnd.visionary"},
    {exactValue, u"application/vnd.nokia.n-gage.symbian.install", MediaTypeInfo::obsolete, 2021041913, nullptr},
    {exactValue, u"application/vnd.youtube.yt", MediaTypeInfo::obsolete, 2021041914, u"video/vnd.youtube.yt"},
    {exactValue, u"application/xhtml+xml", MediaTypeInfo::mostlyUseless, 2021041700, u"text/html"},
    {applicationScript, u"", MediaTypeInfo::obsolete, 2021041605, u"text/javascript"},
    {exactValue, u"audio/vnd.qcelp", MediaTypeInfo::deprecated, 2018020606, u"audio/qcelp"},
    {anyExample, u"", MediaTypeInfo::exampleOnly, values_ids::idMediaTypeExample, nullptr},
    {exactValue, u"image/jpg", MediaTypeInfo::incorrect, 2018020607, u"image/jpeg"},
    {exactValue, u"image/x-emf", MediaTypeInfo::deprecated, 2021041901, u"image/emf"},
    {exactValue, u"image/x-wmf", MediaTypeInfo::deprecated, 2021041902, u"image/wmf"},
    {exactValue, u"message/news", MediaTypeInfo::obsolete, 2021041915, nullptr},
    {exactValue, u"message/vnd.si.simp", MediaTypeInfo::obsolete, 2021041916, nullptr},
    {exactValue, u"text/directory", MediaTypeInfo::deprecated, 2021041903, nullptr},
    {exactValue, u"text/javascript", noFlags, -1, nullptr},
    {exactValue, u"text/json", MediaTypeInfo::unofficial, 2018020611, u"application/json"},
    {exactValue, u"text/vnd.si.uricatalogue", MediaTypeInfo::obsolete, 2021041917, nullptr},
    {textScript, u"", MediaTypeInfo::obsolete, 2021041604, u"text/javascript"},
};

// vendorValue tells whether value begins with "application/vnd"; judge works it out once instead
// of once per row.
bool matches(const Judgement &rule, std::u16string_view value, bool vendorValue) {
  switch (rule.kind) {
  case exactValue:
    // A shortcut only: a value without that beginning could not equal such a row anyway, so the
    // result is the same and the comparison is saved.
    if (!vendorValue && rule.value.starts_with(u"application/vnd")) return false; // the table's names are lower case
    return equalsNoCase(rule.value, value);
  // The slash is part of the test, so "example/test" matches while a bare "example" does not.
  case anyExample: return startsWithNoCase(value, u"example/");
  // Reached only after the exact rows above it in the table, so it catches the remaining script
  // names, such as "application/ecmascript".
  case applicationScript: return startsWithNoCase(value, u"application/") && isJsMediaType(value);
  case textScript: return startsWithNoCase(value, u"text/") && isJsMediaType(value);
  }
  // Not reached for the four kinds; it gives the function a result for any other enum value.
  return false;
}

// Fills info from the first finding: missing value, unknown top-level type, then the table.
// Expects info to hold its defaults and value to carry no parameters, both of which
// checkMediaTypeValue arranges. When no row matches, as for "image/png", info is left untouched.
void judge(MediaTypeInfo &info, std::u16string_view value) {
  if (value.empty()) {
    info.flags = MediaTypeInfo::missing;
    info.msgNumber = values_ids::idMediaTypeMissing;
    return;
  }
  bool recognised = false;
  for (std::u16string_view type : topLevelTypes) {
    if (!startsWithNoCase(value, type)) continue;
    // A prefix match is not enough, the type name must end there. "textual/plain" begins with
    // "text" but has "u" at index 4, so it is not recognised; "text" alone is. The size comparison
    // comes first and keeps the index inside value.
    recognised = value.size() == type.size() || value[type.size()] == u'/';
    break;
  }
  if (!recognised) {
    // Both bits are set together, and describeMediaTypeProblem has to test for the pair before it
    // tests incorrect alone.
    info.flags = MediaTypeInfo::incorrect | MediaTypeInfo::badTopLevel;
    info.msgNumber = values_ids::idMediaTypeBadTopLevel;
    // The one unrecognised value with a replacement to offer, so it gets a message number of its
    // own.
    if (equalsNoCase(value, u"javascript/worker")) {
      info.msgNumber = values_ids::idJavaScriptWorker;
      info.recommendedType = u"text/js-worker";
    }
    return;
  }
  const bool vendorValue = startsWithNoCase(value, u"application/vnd");
  // Table order matters: the first matching row ends the search, which is how exact rows take
  // precedence over the rules by kind.
  for (const Judgement &rule : judgements) {
    if (!matches(rule, value, vendorValue)) continue;
    info.flags = rule.flags;
    info.msgNumber = rule.number;
    info.recommendedType = rule.recommended;
    return;
  }
}

// --- the extension check ---

struct ExtensionRule {
  // Extensions are written without a dot and compared ignoring case. An initializer_list does not
  // own its elements; they live as long as extensionRules because the rows are initialised in
  // place with braces.
  std::initializer_list<std::u16string_view> extensions;
  // Must not be empty where expected is null, since checkMimeType then reads the first entry.
  // Complete type names without parameters.
  std::initializer_list<std::u16string_view> accepted;
  const char16_t *expected; // null: the first accepted type
  // True where expected is a phrase with quotes of its own, such as "audio/webm" or "video/webm";
  // false where it is a single bare type. The flag handed on by checkMimeType lets the caller tell
  // the two apart.
  bool list;
};

// The first row that lists an extension decides, so an extension should appear in one row only.
// What is accepted may be wider than what is suggested: "js" accepts three types but names
// "text/javascript", and "ttf" accepts "application/x-font-ttf" without mentioning it.
const ExtensionRule extensionRules[] = {
    {{u"3gp"}, {u"audio/3gpp", u"video/3gpp"}, u"\"audio/3gpp\" (if no video) or \"video/3gpp\"", true},
    {{u"3g2"}, {u"audio/3gpp2", u"video/3gpp2"}, u"\"audio/3gpp2\" (if no video) or \"video/3gpp2\"", true},
    {{u"7z"}, {u"application/x-7z-compressed"}, nullptr, false},
    {{u"aac"}, {u"audio/aac"}, nullptr, false},
    {{u"abw"}, {u"application/x-abiword"}, nullptr, false},
    {{u"apk"}, {u"application/vnd.android.package-archive"}, nullptr, false},
    {{u"arc"}, {u"application/x-freearc", u"application/octet-stream"},
     u"\"application/x-freearc\" or \"application/octet-stream\"", true},
    {{u"avi"}, {u"video/x-msvideo"}, nullptr, false},
    {{u"avif"}, {u"image/avif"}, nullptr, false},
    {{u"avifs"}, {u"image/avif-sequence"}, nullptr, false},
    {{u"azw"}, {u"application/vnd.amazon.ebook"}, nullptr, false},
    {{u"bin"}, {u"application/octet-stream"}, nullptr, false},
    {{u"bz"}, {u"application/x-bzip"}, nullptr, false},
    {{u"bz2"}, {u"application/x-bzip2"}, nullptr, false},
    {{u"cda"}, {u"application/x-cdf"}, nullptr, false},
    {{u"csh"}, {u"application/x-csh"}, nullptr, false},
    {{u"css"}, {u"text/css"}, nullptr, false},
    {{u"csv"}, {u"text/csv"}, nullptr, false},
    {{u"doc"}, {u"application/msword"}, nullptr, false},
    {{u"docx"}, {u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"}, nullptr, false},
    {{u"dmg"}, {u"application/x-apple-diskimage"}, nullptr, false},
    {{u"eot"}, {u"font/eot", u"application/vnd.ms-fontobject"}, u"\"font/eot\" or \"application/vnd.ms-fontobject\"",
     true},
    {{u"epub"}, {u"application/epub+zip"}, nullptr, false},
    {{u"gif"}, {u"image/gif"}, nullptr, false},
    {{u"gzip", u"gz"}, {u"application/gzip"}, nullptr, false},
    {{u"htm", u"html"}, {u"text/html"}, nullptr, false},
    {{u"ico"}, {u"image/x-icon", u"image/vnd.microsoft.icon"}, u"\"image/x-icon\" or \"image/vnd.microsoft.icon\"",
     true},
    {{u"ics"}, {u"text/calendar"}, nullptr, false},
    {{u"jar"}, {u"application/java-archive"}, nullptr, false},
    {{u"jpg", u"jpeg"}, {u"image/jpeg"}, nullptr, false},
    {{u"jxl"}, {u"image/jxl"}, nullptr, false},
    {{u"js"}, {u"application/javascript", u"application/x-javascript", u"text/javascript"}, u"text/javascript", false},
    {{u"json"}, {u"application/json"}, nullptr, false},
    {{u"jsonld"}, {u"application/ld+json"}, nullptr, false},
    {{u"lzma"}, {u"application/x-lzma"}, nullptr, false},
    {{u"mid", u"midi"}, {u"audio/midi", u"audio/x-midi"}, u"\"audio/midi\" or \"audio/x-midi\"", true},
    {{u"mjs"}, {u"text/javascript"}, nullptr, false},
    {{u"mp3"}, {u"audio/mpeg"}, nullptr, false},
    {{u"mp4"}, {u"video/mp4"}, nullptr, false},
    {{u"mpeg"}, {u"video/mpeg"}, nullptr, false},
    {{u"mpkg"}, {u"application/vnd.apple.installer+xml"}, nullptr, false},
    {{u"ndjson"}, {u"application/x-ndjson"}, nullptr, false},
    {{u"odp"}, {u"application/vnd.oasis.opendocument.presentation"}, nullptr, false},
    {{u"ods"}, {u"application/vnd.oasis.opendocument.spreadsheet"}, nullptr, false},
    {{u"odt"}, {u"application/vnd.oasis.opendocument.text"}, nullptr, false},
    {{u"oga"}, {u"audio/ogg"}, nullptr, false},
    {{u"ogg"}, {u"audio/ogg", u"video/ogg", u"application/ogg"},
     u"\"audio/ogg\", \"video/ogg\", or \"application/ogg\"", true},
    {{u"ogv"}, {u"video/ogg"}, nullptr, false},
    {{u"ogx"}, {u"application/ogg"}, nullptr, false},
    {{u"opus"}, {u"audio/opus"}, nullptr, false},
    {{u"otf"}, {u"font/otf", u"application/font-sfnt"}, u"\"font/otf\" (recommended) or \"application/font-sfnt\"",
     true},
    {{u"png"}, {u"image/png"}, nullptr, false},
    {{u"pdf"}, {u"application/pdf"}, nullptr, false},
    {{u"ppt"}, {u"application/vnd.ms-powerpoint"}, nullptr, false},
    {{u"pptx"}, {u"application/vnd.openxmlformats-officedocument.presentationml.presentation"}, nullptr, false},
    {{u"rar"}, {u"application/vnd.rar", u"application/x-rar-compressed"},
     u"\"application/vnd.rar\" (recommended) or \"application/x-rar-compressed\"", true},
    {{u"rtf"}, {u"application/rtf"}, nullptr, false},
    {{u"sh"}, {u"application/x-sh"}, nullptr, false},
    {{u"spx"}, {u"audio/ogg"}, nullptr, false},
    {{u"svg", u"svgz"}, {u"image/svg+xml"}, nullptr, false},
    {{u"swf"}, {u"application/x-shockwave-flash"}, nullptr, false},
    {{u"tar"}, {u"application/x-tar"}, nullptr, false},
    {{u"tif", u"tiff"}, {u"image/tiff", u"image/tiff-fx"}, u"image/tiff", false},
    {{u"ts"}, {u"video/mp2t", u"application/typescript"}, u"video/mp2t", false},
    {{u"ttf"}, {u"font/ttf", u"application/font-sfnt", u"application/x-font-ttf"},
     u"\"font/ttf\" (recommended) or \"application/font-sfnt\"", true},
    {{u"txt"}, {u"text/plain"}, nullptr, false},
    {{u"vsd"}, {u"application/vnd.visio"}, nullptr, false},
    {{u"vtt"}, {u"text/vtt"}, nullptr, false},
    {{u"wav", u"wave"}, {u"audio/wav", u"audio/wave", u"audio/x-wav"},
     u"\"audio/wav\" (recommended), \"audio/wave\", or \"audio/x-wav\"", true},
    {{u"weba"}, {u"audio/webm"}, nullptr, false},
    {{u"webm"}, {u"audio/webm", u"video/webm"}, u"\"audio/webm\" or \"video/webm\"", true},
    {{u"webp"}, {u"image/webp"}, nullptr, false},
    {{u"woff"}, {u"font/woff", u"application/font-woff"}, u"\"font/woff\" (recommended) or \"application/font-woff\"",
     true},
    {{u"woff2"}, {u"font/woff2", u"application/font-woff2"},
     u"\"font/woff2\" (recommended) or \"application/font-woff2\"", true},
    {{u"xhtml"}, {u"application/xhtml+xml"}, nullptr, false},
    {{u"xls"}, {u"application/vnd.ms-excel"}, nullptr, false},
    {{u"xlsx"}, {u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"}, nullptr, false},
    {{u"xml"}, {u"application/xml", u"text/xml"}, u"application/xml", false},
    {{u"xul"}, {u"application/vnd.mozilla.xul+xml"}, nullptr, false},
    {{u"zip", u"zipx"}, {u"application/zip"}, nullptr, false},
    {{u"z"}, {u"application/x-compress"}, nullptr, false},
};

// Adds the quotes only; quotes inside text are copied unchanged.
void appendQuoted(StrStore &out, std::u16string_view text) {
  out.appendChar(u'"').appendUnicodeString(text).appendChar(u'"');
}

} // namespace

// Null gives false without reaching parseMediaType, whose string_view must not be built from a
// null pointer.
void MimeTypeParser::parse(const char16_t *text) { valid = text && parseMediaType(text, flags); }

bool checkMimeTypeString(MimeTypeParser &parser, const char16_t *text) {
  // Cleared first, because a parser can be used again and the early return below would otherwise
  // leave the result of the previous text.
  parser.valid = false;
  if (!text || !*text) return false;
  parser.parse(text);
  return parser.valid;
}

// Uses a parser with its default flags, so those defaults decide whether parameters are accepted.
bool isValidMimeType(const char16_t *text) {
  MimeTypeParser parser;
  return checkMimeTypeString(parser, text);
}

// For text that need not end in a null character. It goes straight to the syntax check with flags
// 0, without a parser object.
bool isValidMimeType(std::u16string_view text) { return !text.empty() && parseMediaType(text, 0); }

// Compares the complete text, so parameters have to be cut off beforehand.
bool isJsMediaType(std::u16string_view text) {
  for (std::u16string_view type : jsMediaTypes)
    if (equalsNoCase(type, text)) return true;
  return false;
}

// Judges only the part before the first semicolon: "text/json;a=1" is judged as "text/json", and
// ";a=1" becomes empty and is reported as missing. What info points to afterwards are literals of
// the table, not parts of value, so value may be destroyed first.
void checkMediaTypeValue(MediaTypeInfo &info, const StrStore &value) {
  // Resets the fields left by an earlier check, since judge does not write to info when it finds
  // nothing to report.
  info = MediaTypeInfo{};
  std::u16string_view text = value.view();
  const size_t semicolon = text.find(u';');
  if (semicolon != text.npos) text = text.substr(0, semicolon);
  judge(info, text);
}

// Turns the flags of info into one sentence. The branches form an order of precedence, so with
// several bits set only the first one tested is described. The value is quoted in full, parameters
// included.
void describeMediaTypeProblem(const MediaTypeInfo &info, StrStore &out, const StrStore &value) {
  // Emptied before anything else, so a result without flags leaves an empty text rather than the
  // previous message.
  out.setStringAndStringLength(u"", 0);
  const std::u16string_view v = value.view();
  const char16_t *r = info.recommendedType;
  const uint32_t f = info.flags;
  // Begins most of the sentences; out is captured by reference, so the text goes into the caller's
  // store.
  auto opening = [&out, v] {
    out.appendText(u"Media type ");
    appendQuoted(out, v);
  };
  if ((f & MediaTypeInfo::incorrect) && (f & MediaTypeInfo::badTopLevel)) {
    if (v.empty()) {
      out.appendText(u"Media type is missing or was not provided.");
      return;
    }
    opening();
    out.appendText(u" has an invalid or unrecognized top-level type");
    // Without a slash find returns npos and the whole value is taken: "foo" is quoted as its own
    // top-level type. For "/png" this part is empty, and the sentence ends without naming one.
    const std::u16string_view top = v.substr(0, v.find(u'/'));
    if (!top.empty()) {
      out.appendChar(u' ');
      appendQuoted(out, top);
      if (r) out.appendText(u", use \"").appendText(r).appendText(u"\" instead");
    }
    out.appendChar(u'.');
  } else if (f & MediaTypeInfo::incorrect) {
    opening();
    out.appendText(u" is incorrect");
    if (r) out.appendText(u", use \"").appendText(r).appendText(u"\" instead");
    out.appendChar(u'.');
  } else if (f & MediaTypeInfo::obsolete) {
    opening();
    out.appendText(u" is obsolete");
    if (r) out.appendText(u", \"").appendText(r).appendText(u"\" is recommended instead");
    out.appendChar(u'.');
  } else if (f & MediaTypeInfo::deprecated) {
    opening();
    out.appendText(u" is deprecated");
    if (r) out.appendText(u" in favor of \"").appendText(r).appendChar(u'"');
    out.appendChar(u'.');
  } else if (f & MediaTypeInfo::unofficial) {
    opening();
    out.appendText(u" is unofficial");
    if (r) out.appendText(u", \"").appendText(r).appendText(u"\" is recommended instead");
    out.appendChar(u'.');
  } else if (f & MediaTypeInfo::exampleOnly) {
    opening();
    out.appendText(u" is for examples only (is this really an example?).");
  } else if (f & MediaTypeInfo::htmlRecommendsOther) {
    // Here the sentence consists of the recommendation, so without one nothing is written; the
    // other branches merely drop a clause.
    if (!r) return;
    out.appendText(u"HTML5 recommends media type \"").appendText(r).appendText(u"\" instead of ");
    appendQuoted(out, v);
    out.appendChar(u'.');
  } else if (f & MediaTypeInfo::mostlyUseless) {
    opening();
    if (r) out.appendText(u" is mostly useless nowadays, consider \"").appendText(r).appendText(u"\" instead.");
    else out.appendText(u" is mostly useless nowadays.");
  } else if (f & MediaTypeInfo::missing) {
    // Has no opening, as there is no value to quote.
    out.appendText(u"Media type is missing or was not provided.");
  } else if ((f & MediaTypeInfo::shockwaveFlash) && equalsNoCase(v, u"application/x-shockwave-flash")) {
    out.appendText(u"Shockwave Flash content has reached end-of-life and should be migrated to another format.");
  }
}

// Returns false only on a definite mismatch between a listed extension and the media type. An
// empty or unlisted extension returns true, meaning that there is nothing to object to. With "png"
// and "text/plain" it returns false and sets expectedType to "image/png".
bool checkMimeType(MediaTypeExpectation &expectation) {
  const std::u16string_view extension = expectation.extension.view();
  if (extension.empty()) return true;
  for (const ExtensionRule &rule : extensionRules) {
    bool listed = false;
    for (std::u16string_view e : rule.extensions) listed = listed || equalsNoCase(e, extension);
    // A row for other extensions says nothing about this one, so the search goes on.
    if (!listed) continue;
    // The media type is compared whole, so it has to come without parameters. On a match the
    // function returns without having written to expectation.
    for (std::u16string_view type : rule.accepted)
      if (equalsNoCase(type, expectation.mediaType.view())) return true;
    // Calling data() is enough for a null-terminated text because the accepted views cover
    // complete literals. The pointer stays valid after the call.
    expectation.expectedType = rule.expected ? rule.expected : rule.accepted.begin()->data();
    // Only ever adds the bit; other flags, and a list flag set earlier, stay as the caller left
    // them.
    if (rule.list) expectation.flags |= MediaTypeExpectation::listFlag;
    return false;
  }
  return true;
}

} // namespace values
