// At-rule kinds, vendor prefixes, the number parser, image formats, clock values and the charset suggestion.
#include "engine/values/value_numbers.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "base/str_store.h"
#include "base/str_store_small.h"
#include "engine/values/date_time.h"
#include "engine/values/value_text.h"
#include "platform/text.h"

namespace values {
namespace {

// Whether text begins with prefix, ignoring case; text is terminated.
bool startsWithNoCase(const char16_t *text, std::u16string_view prefix) {
  // The terminator is tested first, so a text shorter than prefix ends the loop without a read
  // beyond its end.
  for (size_t i = 0; i < prefix.size(); ++i)
    if (!text[i] || u16::toLower(text[i]) != u16::toLower(prefix[i])) return false;
  return true;
}

bool isSpaceUnit(char16_t c) { return u16::isHtmlSpace(c); }

// --- at-rules ---

struct AtRule {
  std::u16string_view name;
  int32_t kind;
};

// In the order they are searched.
constexpr AtRule atRules[] = {
    {u"annotation", 12},          {u"bottom-center", 41},        {u"bottom-left", 42},
    {u"bottom-left-corner", 43},  {u"bottom-right", 40},         {u"bottom-right-corner", 39},
    {u"character-variant", 13},   {u"charset", 4},               {u"color-profile", 5},
    {u"container", 6},            {u"counter-style", 7},         {u"custom-media", 8},
    {u"document", 9},             {u"font-face", 20},            {u"font-feature-values", 10},
    {u"font-palette-values", 21}, {u"function", 22},             {u"historical-forms", 14},
    {u"import", 23},              {u"keyframes", 24},            {u"layer", 25},
    {u"left-bottom", 44},         {u"left-middle", 45},          {u"left-top", 46},
    {u"media", 26},               {u"namespace", 27},            {u"ornaments", 15},
    {u"page", 29},                {u"position-try", 48},         {u"property", 49},
    {u"right-bottom", 38},        {u"right-middle", 37},         {u"right-top", 36},
    {u"scope", 50},               {u"scroll-timeline", 51},      {u"starting-style", 52},
    {u"starting-style", 53},      {u"styleset", 16},             {u"stylistic", 17},
    {u"supports", 54},            {u"swash", 18},                {u"top-center", 33},
    {u"top-left", 32},            {u"top-left-corner", 31},      {u"top-right", 34},
    {u"top-right-corner", 35},    {u"view-transition", 55},      {u"viewport", 56},
};
// A row added to or taken from the table needs a new count here, or the build fails.
static_assert(std::size(atRules) == 48);

// Reverses lookupAtRuleKind except for kinds 52 and 53, which share the name "starting-style": the
// lookup finds 52 first. An unknown kind gives an empty view.
std::u16string_view atRuleName(int32_t kind) {
  for (const AtRule &rule : atRules)
    if (rule.kind == kind) return rule.name;
  return {};
}

// --- vendor prefixes ---

constexpr const char16_t *prefixTexts[] = {nullptr,    u"-apple-", u"-epub-",   u"-khtml-", u"-moz-",
                                           u"-ms-",    u"-o-",     u"-wap-",    u"-webkit-", u"-xv-"};

// The prefix numbers to try for the letter that follows the '-', in order.
struct PrefixChoice {
  int32_t first;
  int32_t second;
};

// 'm' and 'w' each begin two prefixes, so both are offered. The numbers returned are used as
// indexes into prefixTexts, so the constants and that table must keep the same order.
PrefixChoice prefixChoices(char16_t letter) {
  switch (u16::toLower(letter)) {
  case u'a': return {prefixApple, 0};
  case u'e': return {prefixEpub, 0};
  case u'k': return {prefixKhtml, 0};
  case u'm': return {prefixMoz, prefixMs};
  case u'o': return {prefixO, 0};
  case u'w': return {prefixWebkit, prefixWap};
  case u'x': return {prefixXv, 0};
  default: return {0, 0};
  }
}

// The prefix (from its first letter: skip 1 unit of its text) that begins text, 0 when none.
int32_t matchPrefix(const char16_t *text, size_t skip, const char16_t **rest) {
  // text must not be null but may be empty: the terminator matches no letter, and both choices are
  // then 0.
  const PrefixChoice choice = prefixChoices(text[0]);
  for (int32_t prefix : {choice.first, choice.second}) {
    if (prefix == 0) continue;
    // With skip 1 the body of "-moz-" is "moz-". Its closing '-' is compared too, so "mozilla"
    // does not match, and for "moz-box" rest points at "box".
    const std::u16string_view body = std::u16string_view(prefixTexts[prefix]).substr(skip);
    if (startsWithNoCase(text, body)) {
      if (rest) *rest = text + body.size();
      return prefix;
    }
  }
  return 0;
}

// --- numbers ---

bool atEnd(const NumberParseState &s) { return *s.cursor == 0; }

// Whether only white space is left.
bool onlySpaceLeft(const char16_t *p) {
  while (isSpaceUnit(*p)) ++p;
  return *p == 0;
}

// The rule for what follows the number: true without numberWhole; with it the rest must be empty (or only white
// space with numberTrailingSpace).
bool trailingRule(NumberParseState &s) {
  // Without numberWhole a caller can go on from s.cursor, which stands on the first unit after the
  // number: for "12px", on the 'p'.
  if (!(s.flags & numberWhole)) return true;
  if (atEnd(s) || ((s.flags & numberTrailingSpace) && onlySpaceLeft(s.cursor))) return true;
  s.conforming = false;
  return false;
}

// A part that lacks its digits (after '.', 'e' or the exponent's sign): not conforming, and the trailing rule
// decides (the end of the text passes).
bool endsEarly(NumberParseState &s) {
  s.conforming = false;
  return trailingRule(s);
}

bool fail(NumberParseState &s) {
  s.conforming = false;
  return false;
}

// Gives two answers: the return value tells whether a number was read under the flags,
// s.conforming whether it kept to the strict form. A given *s.result is written in every case. It
// begins at 1, so "abc" leaves 1 and "-abc" leaves -1. s.text must be terminated.
bool parseNumber(NumberParseState &s) {
  s.conforming = true;
  if (s.result) *s.result = 1.0;
  if (!s.text) return fail(s);
  double scratch = 0;
  double &result = s.result ? *s.result : scratch;
  s.cursor = s.text;
  if (!(s.flags & numberNoLeadingSpace))
    while (isSpaceUnit(*s.cursor)) ++s.cursor;
  double sign = 1.0;
  if (*s.cursor == u'-') {
    sign = -1.0;
    result = -1.0;
    ++s.cursor;
  } else if (*s.cursor == u'+') {
    if (!(s.flags & numberPlusConforms)) s.conforming = false;
    ++s.cursor;
  }
  if (atEnd(s)) return fail(s);
  // The integer part.
  if (*s.cursor == u'.') {
    // Looking one unit ahead stays inside the text, as the cursor is not on the terminator.
    // Without an integer part the digit is required, so "." fails, while "5." is read as 5 and is
    // only not conforming.
    if (!u16::isAsciiDigit(s.cursor[1])) return fail(s);
    // Multiplying by the sign keeps a negative zero, so "-.0" gives -0.
    result = 0.0 * sign;
  } else {
    if (!u16::isAsciiDigit(*s.cursor)) return fail(s);
    uint64_t whole = 0;
    double beyond = -1; // the value once it no longer fits in 64 bits
    for (; u16::isAsciiDigit(*s.cursor); ++s.cursor) {
      const unsigned digit = *s.cursor - u'0';
      if (beyond >= 0) {
        beyond = beyond * 10 + digit;
      } else if (whole > (std::numeric_limits<uint64_t>::max() - digit) / 10) {
        beyond = static_cast<double>(whole) * 10 + digit;
      } else {
        whole = whole * 10 + digit;
      }
    }
    result = (beyond >= 0 ? beyond : static_cast<double>(whole)) * sign;
    if (atEnd(s)) return true;
  }
  // The fraction.
  if (*s.cursor == u'.') {
    ++s.cursor;
    if (!u16::isAsciiDigit(*s.cursor)) return endsEarly(s);
    double fraction = 0, scale = 1;
    for (; u16::isAsciiDigit(*s.cursor); ++s.cursor) {
      fraction = fraction * 10 + (*s.cursor - u'0');
      scale *= 10;
    }
    // Dividing by sign * scale gives the fraction the sign of the number: "-2.25" is -2 plus 25 /
    // -100.
    result += fraction / (sign * scale);
    if (atEnd(s)) return true;
  }
  // The exponent.
  if (*s.cursor == u'e' || *s.cursor == u'E') {
    // The 'e' is consumed even when no exponent follows: "3em" without numberWhole gives 3, not
    // conforming, with the cursor on the 'm'.
    ++s.cursor;
    double exponentSign = 1;
    if (*s.cursor == u'-' || *s.cursor == u'+') {
      if (*s.cursor == u'-') exponentSign = -1;
      ++s.cursor;
    }
    if (!u16::isAsciiDigit(*s.cursor)) return endsEarly(s);
    double exponent = 0;
    for (; u16::isAsciiDigit(*s.cursor); ++s.cursor) exponent = exponent * 10 + (*s.cursor - u'0');
    // A negative exponent divides by a positive power, so "25e-1" is 25 / 10 and no rounded 0.1
    // enters the result.
    result = exponentSign < 0 ? result / std::pow(10.0, exponent) : result * std::pow(10.0, exponent);
    if (atEnd(s)) return true;
  }
  return trailingRule(s);
}

// --- clock values ---

size_t readDigits(std::u16string_view text, size_t i) {
  while (i < text.size() && u16::isAsciiDigit(text[i])) ++i;
  return i;
}

// Two digits, the first 0 to 5; the position after them, or npos.
size_t readSixtieth(std::u16string_view text, size_t i) {
  // Looks at these two units only. In "00:057" the 7 is left over, and the final test of
  // isClockValue rejects the text.
  if (i + 1 < text.size() && text[i] >= u'0' && text[i] <= u'5' && u16::isAsciiDigit(text[i + 1])) return i + 2;
  return std::u16string_view::npos;
}

// An optional fraction: '.' and one or more digits; a '.' without a digit is not consumed.
size_t readFraction(std::u16string_view text, size_t i) {
  if (i + 1 < text.size() && text[i] == u'.' && u16::isAsciiDigit(text[i + 1])) return readDigits(text, i + 1);
  return i;
}

} // namespace

// --- at-rules ------------------------------------------------------------------------------------------------------

int32_t lookupAtRuleKind(const char16_t *text) {
  if (!text || !*text) return 0;
  for (const AtRule &rule : atRules) {
    if (!startsWithNoCase(text, rule.name)) continue;
    // Matching the name is not enough: "bottom-left-corner" also begins with "bottom-left", but
    // the '-' that follows sends the search on to the longer name. Only white space or the end may
    // follow, so "media(" gives 0.
    const char16_t next = text[rule.name.size()];
    if (next == 0 || isSpaceUnit(next)) return rule.kind;
  }
  return 0;
}

// Replaces what out held. The prefix text brings both its dashes, so prefixWebkit with kind 24
// gives "-webkit-keyframes". An unknown kind leaves the prefix alone.
StrStore &appendAtRuleName(StrStore &out, int32_t prefix, int32_t kind) {
  out.setStringAndStringLength(u"", 0);
  if (const char16_t *text = vendorPrefixText(prefix)) out.appendText(text);
  return out.appendUnicodeString(atRuleName(kind));
}

StrStore &appendAtRuleName(StrStore &out, int32_t kind) { return appendAtRuleName(out, prefixNone, kind); }

// --- vendor prefixes -----------------------------------------------------------------------------------------------

const char16_t *vendorPrefixText(int32_t prefix) {
  // The range test guards the index into prefixTexts; a number outside it gives null, which
  // appendAtRuleName takes as no prefix.
  return prefix >= prefixApple && prefix <= prefixXv ? prefixTexts[prefix] : nullptr;
}

// prefixNone means that text does not have the form of a prefix, prefixUnknown that it has but
// names none of the known ones. "-5px" is none because of the digit, "-" and "--x" are unknown,
// and "-moz-box" is prefixMoz.
int32_t vendorPrefixId(const char16_t *text, const char16_t **rest) {
  if (!text) return prefixNone;
  // Set before the tests, so rest points at the whole text unless a prefix is matched. With a null
  // text it is not written.
  if (rest) *rest = text;
  if (text[0] != u'-' || u16::isAsciiDigit(text[1])) return prefixNone;
  if (!text[1]) return prefixUnknown;
  const int32_t prefix = matchPrefix(text + 1, 1, rest);
  return prefix ? prefix : prefixUnknown;
}

// Takes the name with or without its first '-'. An empty text or a lone '-' gives prefixUnknown;
// only null gives prefixNone.
int32_t vendorPrefixIdNoDash(const char16_t *text) {
  if (!text) return prefixNone;
  if (*text == u'-') ++text;
  if (!*text) return prefixUnknown;
  const int32_t prefix = matchPrefix(text, 1, nullptr);
  return prefix ? prefix : prefixUnknown;
}

uint32_t vendorPrefixBit(int32_t prefix) {
  // Indexed by the prefix number, with a separate bit for each, so results can be joined with |.
  // The bits do not rise with the numbers, so a shift cannot replace the table. Index 0 gives 0x1,
  // and a number out of range gives 0.
  static constexpr uint32_t bits[] = {0x1, 0x80, 0x400, 0x4, 0x8, 0x10, 0x20, 0x100, 0x40, 0x200};
  return prefix >= 0 && prefix <= prefixXv ? bits[prefix] : 0;
}

// --- numbers -------------------------------------------------------------------------------------------------------

bool runNumberParse(NumberParseState &state) {
  const bool parsed = parseNumber(state);
  if (state.flags & numberConformingOnly) return state.conforming;
  if (state.flags & numberMustConform) return parsed && state.conforming;
  return parsed;
}

// result may be null. It is written on failure too, for example with 12 for "12px" under
// numberWhole, so callers must go by the return value.
bool parseFloatingPointNumber(double *result, const char16_t *text, int32_t flags) {
  NumberParseState state;
  state.result = result;
  state.text = text;
  state.flags = flags;
  return runNumberParse(state);
}

// --- image formats -------------------------------------------------------------------------------------------------

int32_t classifyImageExtension(const StrStore &extension) {
  struct Entry {
    std::u16string_view extension;
    int32_t format;
  };
  static constexpr Entry entries[] = {
      {u"pjpeg", imageJpeg}, {u"pjp", imageJpeg}, {u"jpg", imageJpeg},  {u"jpeg", imageJpeg}, {u"jpe", imageJpeg},
      {u"jfif", imageJpeg},  {u"jfi", imageJpeg}, {u"jif", imageJpeg},  {u"png", imagePng},   {u"gif", imageGif},
      {u"svg", imageSvg},    {u"apng", imageApng}, {u"avif", imageAvif}, {u"bmp", imageBmp},  {u"ico", imageIco},
      {u"webp", imageWebp}};
  for (const Entry &entry : entries)
    if (equalsNoCase(extension.view(), entry.extension)) return entry.format;
  return imageNone;
}

// The whole text must equal an entry, so a type with a parameter, such as "image/png; q=1", gives
// imageNone.
int32_t classifyImageMediaType(const char16_t *text) {
  if (!text || !*text) return imageNone;
  struct Entry {
    std::u16string_view type;
    int32_t format;
  };
  static constexpr Entry entries[] = {
      {u"image/jpeg", imageJpeg}, {u"image/png", imagePng},   {u"image/svg+xml", imageSvg},
      {u"image/gif", imageGif},   {u"image/webp", imageWebp}, {u"image/jxl", imageJpegXl},
      {u"image/apng", imageApng}, {u"image/avif", imageAvif}, {u"image/x-icon", imageIco},
      {u"image/vnd.microsoft.icon", imageIco}, {u"image/tiff", imageTiff}, {u"image/tiff-fx", imageTiff},
      {u"image/bmp", imageBmp}};
  const std::u16string_view type(text);
  for (const Entry &entry : entries)
    if (equalsNoCase(type, entry.type)) return entry.format;
  return imageNone;
}

// Formats without a case, such as imageSvg and imageTiff, give an empty text and not null.
const char16_t *imageTypeName(int32_t format) {
  switch (format) {
  case imageGif: return u"GIF";
  case imagePng: return u"PNG";
  case imageBmp: return u"BMP";
  case imageJpeg: return u"JPG";
  case imageWebp: return u"WebP";
  case imageIco: return u"ICO";
  case imageAvif: return u"AVIF";
  case imageCur: return u"CUR";
  case imageWav: return u"WAV";
  default: return u"";
  }
}

// --- clock values and charsets -------------------------------------------------------------------------------------

bool isClockValue(std::u16string_view text) {
  while (!text.empty() && u16::isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && u16::isSpace(text.back())) text.remove_suffix(1);
  if (text.empty()) return false;
  constexpr size_t none = std::u16string_view::npos;
  size_t colons = 0;
  for (char16_t c : text) colons += c == u':';
  ClockValueCursor at;
  size_t i = 0;
  if (colons == 0) { // a timecount: digits, an optional fraction and an optional metric
    i = readDigits(text, 0);
    if (i == 0) return false;
    at.valid = true;
    i = readFraction(text, i);
    // Metrics match in lower case only and at most one is taken. Anything after it, as in "5sx",
    // fails the last test.
    for (std::u16string_view metric : {u"min", u"ms", u"h", u"s"}) {
      if (text.substr(i, metric.size()) == metric) {
        i += metric.size();
        break;
      }
    }
  } else if (colons <= 2) { // [hours ':'] minutes ':' seconds, then an optional fraction
    if (colons == 2) {
      i = readDigits(text, 0);
      // Only digits were skipped and both colons are still ahead, so text[i] lies inside text.
      // Hours have no upper limit: "100:05:30" passes.
      if (i == 0 || text[i] != u':') return false;
      at.valid = true;
      ++i;
    }
    i = readSixtieth(text, i);
    if (i == none || i >= text.size() || text[i] != u':') return false;
    i = readSixtieth(text, i + 1);
    if (i == none) return false;
    at.valid = true;
    i = readFraction(text, i);
  }
  at.cursor = text.data() + i;
  // The form must reach the very end: in "1:02:03.5" i goes from 2 to 4, 7 and 9, the length of
  // the text.
  return at.valid && at.cursor == text.data() + text.size();
}

// --- dates and times -----------------------------------------------------------------------------------------------

bool compareDateTime(const DateTimeFields &a, const DateTimeFields &b) {
  // Fields are compared as unsigned values from year down to second; the first difference decides,
  // and the fraction only breaks a tie. Equal times give false both ways, so the function can
  // serve as a strict order for sorting.
  const uint32_t left[] = {uint32_t(a.year), uint32_t(a.month), uint32_t(a.day),
                           uint32_t(a.hour), uint32_t(a.minute), uint32_t(a.second)};
  const uint32_t right[] = {uint32_t(b.year), uint32_t(b.month), uint32_t(b.day),
                            uint32_t(b.hour), uint32_t(b.minute), uint32_t(b.second)};
  for (size_t i = 0; i < std::size(left); ++i)
    if (left[i] != right[i]) return left[i] < right[i];
  return a.fraction < b.fraction;
}

StrStore &appendTwoDecimals(StrStore &out, double value) {
  // The longest finite double has 309 digits before the point; with sign, point and two decimals
  // that makes 313, which fits.
  char digits[400];
  const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2);
  // to_chars writes no terminator, so the copy must end at written.ptr. Its output does not depend
  // on the locale: 2.5 gives "2.50".
  for (const char *c = digits; c != written.ptr; ++c) out.appendChar(static_cast<char16_t>(*c));
  return out;
}

} // namespace values
