/*
 * Answers yes-or-no questions about a media type or font name, each question chosen by a number. A
 * caller can ask isMediaTypeQuery whether a number belongs here; classifyMediaTypeText then turns
 * away null and hands the text to classify, which picks the test. The tests are built from small
 * case-insensitive comparisons that expect a non-null, null-terminated text. Nothing is stored
 * between calls, and the lists are constant tables ended by a null pointer.
 */
#include "engine/values/media_types.h"

#include "base/text_search.h"
#include "engine/values/font_names.h"
#include "engine/values/mime_types.h"
#include "engine/values/value_numbers.h"
#include "platform/text.h"

namespace {

// The whole texts have to agree, so a type followed by parameters does not equal the bare type.
bool equalsNoCase(const char16_t *text, const char16_t *other) { return u16::compareNoCase(text, other) == 0; }

// Compares no more units than the prefix has, so whatever follows it in text is ignored.
bool startsWithNoCase(const char16_t *text, const char16_t *prefix) {
  return u16::compareNoCaseN(text, prefix, u16::length(prefix)) == 0;
}

// The search yields a position, and 0 is a match at the very start, hence the test for 0 or more.
bool containsNoCase(const char16_t *text, const char16_t *part) { return findNoCase(text, part) >= 0; }

// The length test comes first because the subtraction would wrap for a text shorter than the
// ending. For "image/svg+xml" (13) and "+xml" (4) the comparison starts at offset 9.
bool endsWithNoCase(const char16_t *text, const char16_t *ending) {
  size_t length = u16::length(text);
  size_t endingLength = u16::length(ending);
  return length >= endingLength && equalsNoCase(text + (length - endingLength), ending);
}

// A list of texts ended by null.
bool isOneOf(const char16_t *text, const char16_t *const *list) {
  // Stops at the null entry, so a list without one would be read past its end.
  for (; *list; ++list)
    if (equalsNoCase(text, *list)) return true;
  return false;
}

// Takes the same null-ended lists as isOneOf, but compares beginnings only.
bool startsWithOneOf(const char16_t *text, const char16_t *const *list) {
  for (; *list; ++list)
    if (startsWithNoCase(text, *list)) return true;
  return false;
}

// Matches complete names: "text/javascript; charset=utf-8" is not one of them.
bool isJavaScript(const char16_t *text) { return values::isJsMediaType(text); }

// Works by exclusion: a type outside the listed prefixes counts as text, even an unknown one.
// Inside them, JavaScript, "+xml" types and a few exact names are let back in, so "image/svg+xml"
// is text and "image/png" is not.
bool isText(const char16_t *text) {
  static const char16_t *const nonTextPrefixes[] = {u"application/", u"audio/",         u"image/", u"multipart/",
                                                     u"text/vbscript", u"video/", nullptr};
  static const char16_t *const textTypes[] = {u"text/xml", u"application/xml", u"application/json", nullptr};
  if (!*text) return false;
  if (!startsWithOneOf(text, nonTextPrefixes)) return true;
  return isJavaScript(text) || containsNoCase(text, u"+xml") || isOneOf(text, textTypes);
}

// Not the exact opposite of isText: an empty text is neither, and "application/msword" fails both
// tests.
bool isBinary(const char16_t *text) {
  static const char16_t *const binaryPrefixes[] = {
      u"audio/",          u"image/",          u"video/",          u"binary/",         u"application/octet-stream",
      u"application/ogg", u"application/pdf", u"application/zip", u"application/gzip", nullptr};
  // These exceptions have to precede the prefix list, or "image/svg+xml" would count as binary
  // through "image/".
  if (!*text || startsWithNoCase(text, u"text/") || isJavaScript(text) || containsNoCase(text, u"+xml")) return false;
  if (containsNoCase(text, u"+binary")) return true;
  // Unregistered application types count as binary except those beginning with the SQL name;
  // JavaScript's "x-" names have already left above.
  if (startsWithNoCase(text, u"application/x-")) return !startsWithNoCase(text, u"application/x-sql");
  return startsWithOneOf(text, binaryPrefixes);
}

bool isWellFormed(const char16_t *text) { return values::isValidMimeType(text); }

bool isWoff2(const char16_t *text) {
  static const char16_t *const types[] = {u"font/woff2", u"application/font-woff2", nullptr};
  return isOneOf(text, types);
}

// Expects text to be non-null, which classifyMediaTypeText ensures.
bool classify(int32_t id, const char16_t *text) {
  switch (id) {
  case 25008: return isText(text);
  case 25009: return isJavaScript(text);
  case 25010: return equalsNoCase(text, u"text/css");
  // Flag 0 permits the second try without style words, so a name such as "Arial Bold" can be found
  // by its family.
  case 25011: return text && values::isKnownFontFamilyName(text, 0);
  case 25012: return isJavaScript(text) || equalsNoCase(text, u"text/javascript;e4x=1") ||
                     equalsNoCase(text, u"text/vbscript");
  case 25013: return isBinary(text);
  // The prefix alone is not enough: "image/" has no subtype and fails the syntax check.
  case 25014: return startsWithNoCase(text, u"image/") && isWellFormed(text);
  case 25015:
    return (startsWithNoCase(text, u"audio/") || equalsNoCase(text, u"application/x-shockwave-flash")) &&
           isWellFormed(text);
  case 25016:
    return (startsWithNoCase(text, u"video/") || equalsNoCase(text, u"application/x-shockwave-flash")) &&
           isWellFormed(text);
  case 25018: {
    static const char16_t *const types[] = {u"application/json", u"text/json", u"text/x-json", nullptr};
    return isOneOf(text, types);
  }
  case 25019:
    return equalsNoCase(text, u"application/xml") || equalsNoCase(text, u"text/xml") || endsWithNoCase(text, u"+xml");
  case 25020:
    return values::classifyImageMediaType(text) == values::imagePng;
  case 25021: return isWoff2(text);
  case 25022: {
    static const char16_t *const types[] = {u"application/vnd.ms-fontobject", u"image/svg+xml",
                                            u"application/font-sfnt",         u"application/font-woff",
                                            u"application/x-font-ttf",        u"application/x-font-truetype",
                                            u"application/x-font-opentype",   nullptr};
    return startsWithNoCase(text, u"font/") || isWoff2(text) || isOneOf(text, types);
  }
  case 25023: return equalsNoCase(text, u"text/html") || equalsNoCase(text, u"application/xhtml+xml");
  case 25024: {
    static const char16_t *const types[] = {u"application/jsonl", u"application/jsonlines", u"application/json-lines",
                                            u"application/x-jsonlines", u"application/jsonlines+json", nullptr};
    return isOneOf(text, types);
  }
  case 25025: return equalsNoCase(text, u"application/x-ndjson");
  default: return false;
  }
}

} // namespace

// Has to agree with the cases of classify: 25017 lies inside the range but has no case there.
bool isMediaTypeQuery(int32_t id) { return id >= 25008 && id <= 25025 && id != 25017; }

int32_t classifyMediaTypeText(int32_t id, const char16_t *text) {
  if (!text) return 0;
  return classify(id, text) ? 1 : 0;
}
