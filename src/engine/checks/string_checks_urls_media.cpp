// The string checks of URLs and the names around them: fragments, default document names, backslashes and doubled
// slashes, schemes, data: URLs (judged by the link checker), the URL parser's verdict, media types, image formats,
// custom element names and URI characters.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "base/error_info.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/string_array.h"
#include "base/url_record.h"
#include "engine/api/media_types.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/string_check_support.h"
#include "engine/checks/string_checks.h"
#include "engine/core/document_checkers.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_nested.h"
#include "engine/document/nested_documents.h"
#include "engine/rules/interpreter.h"
#include "engine/values/element_predicates.h"
#include "engine/values/email_address.h"
#include "engine/values/value_numbers.h"
#include "engine/values/value_sets.h"
#include "engine/values/value_text.h"
#include "platform/text.h"

namespace checks {

namespace {

bool isHtmlSpace(char16_t c) { return u16::isHtmlSpace(c); }

// --- fragments and paths -------------------------------------------------------------------------------------------

// 4: the fragment identifier of a link, as a bit set (see the flags below).
uint64_t fragmentIdentifier(InterpreterW &, int32_t flags, const StrStore *text, const StringArrayStore *) {
  const View t = viewOf(text);
  const size_t hash = t.find(u'#');
  if (hash == View::npos) return 0;
  uint64_t result = 0;
  // The text is only a fragment ("#name"); with flags 4 a name that is not empty and holds no white space.
  if (flags == 0 || (flags & (2 | 4))) {
    const View rest = trimmedView(t, isHtmlSpace);
    if (!rest.empty() && rest.front() == u'#') {
      const View name = trimmedView(rest.substr(1), isHtmlSpace);
      const bool named = !name.empty() && std::find_if(name.begin(), name.end(), isHtmlSpace) == name.end();
      if (!(flags & 4) || named) result |= 1;
    }
  }
  // With flags 1, of a text with one '#': an empty fragment (2), a text fragment (8), white space next to the '#' (4).
  if ((flags & 1) && t.find(u'#', hash + 1) == View::npos) {
    View rest = t;
    while (!rest.empty() && isHtmlSpace(rest.back())) rest.remove_suffix(1);
    if (rest.back() == u'#') result += 2;
    if (t.substr(hash + 1, 8) == u":~:text=") result += 8;
    const bool spaceBefore = hash > 0 && isHtmlSpace(t[hash - 1]);
    const bool spaceAfter = hash + 1 < t.size() && isHtmlSpace(t[hash + 1]);
    if (spaceBefore || spaceAfter) result |= 4;
  }
  return result;
}

// 12: a URL that ends with a default document name, which can go; "checkstringex12docname" and
// "checkstringex12recommendedurl" with flags 1.
uint64_t defaultDocumentName(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *) {
  const View t = viewOf(text);
  static constexpr View names[] = {u"index.htm", u"index.html", u"index.asp", u"index.php",
                                   u"index.jsp", u"index.wml",  u"default.htm"};
  for (View name : names) {
    if (t.size() < name.size() || !values::equalsNoCase(t.substr(t.size() - name.size()), name)) continue;
    const View rest = t.substr(0, t.size() - name.size());
    View recommended;
    if (rest.empty())
      recommended = u"./";
    else if (rest.back() == u'/')
      recommended = rest;
    else
      return 0;
    if (flags & 1) {
      setTextVariable(in, u"checkstringex12docname", t.substr(rest.size()));
      setTextVariable(in, u"checkstringex12recommendedurl", recommended);
    }
    return 1;
  }
  return 0;
}

bool startsWithJavaScript(View t) { return values::startsWithNoCase(t, u"javascript:"); }

// 16: a backslash in a URL that is neither a script nor a drive path.
uint64_t backslashInUrl(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  const View t = viewOf(text);
  if (startsWithJavaScript(t) || t.find(u'\\') == View::npos) return 0;
  const bool drivePath = t.size() >= 3 && u16::isAlpha(t[0]) && t[0] < 0x80 && t[1] == u':' && t[2] == u'\\';
  return drivePath ? 0 : 1;
}

// 17: "//" inside the path of a URL (the slashes of a further "scheme://" in the path do not count).
uint64_t doubledSlashInPath(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  const View t = viewOf(text);
  if (startsWithJavaScript(t)) return 0;
  size_t start = 1;
  if (values::startsWithNoCase(t, u"file:")) {
    start = 5;
    while (start < t.size() && t[start] == u'/') ++start;
  } else if (const size_t scheme = t.find(u"://"); scheme != View::npos && scheme < 20) {
    start = scheme + 2;
  }
  while (start < t.size()) {
    const size_t slashes = t.find(u"//", start);
    if (slashes == View::npos) return 0;
    if (t.substr(0, slashes).find_first_of(u"?#") != View::npos) return 0;
    if (slashes == 0 || t[slashes - 1] != u':') return 1;
    start = slashes + 2;
  }
  return 0;
}

// 22: the image root placeholder in a path, when the settings accept it.
uint64_t imageRootPlaceholder(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  return in.engine && in.engine->settingsFlag(settings::validatorFlags2, settings::imageRootPlaceholder) &&
                 values::hasImageRootPlaceholder(viewOf(text))
             ? 1
             : 0;
}

// 23: one of eight schemes after leading white space.
uint64_t listedScheme(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  View t = viewOf(text);
  while (!t.empty() && isHtmlSpace(t.front())) t.remove_prefix(1);
  for (View scheme : {u"http:", u"https:", u"mailto:", u"ftp:", u"mms:", u"rtsp:", u"telnet:", u"gopher:"})
    if (values::startsWithNoCase(t, scheme)) return 1;
  return 0;
}

uint64_t beginsWithScheme(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 53
  return text && values::hasUriScheme(text->c_str()) ? 1 : 0;
}

// --- data: URLs ----------------------------------------------------------------------------------------------------

// What the link checker makes of text as a data: URL (the report stays open while no link checker is built).
LinkPasses::DataUrlReport examineDataUrl(const InterpreterW &in, View text, uint32_t options) {
  LinkPasses::DataUrlReport report;
  documentCheckers().links->examineDataUrl(in.engine, text, options, report);
  return report;
}

// 75: a data: URL as the link checker judges it; flags 4 compare its media type with the link's use, 8 validate an
// SVG image it carries as a nested document, 2 leave the media type in "checkstringex75mediatype".
uint64_t dataUrl(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  uint32_t options = 0;
  if (flags & 1) options |= LinkPasses::dataUrlStrict;
  if (in.engine && (in.engine->documentMode & 0x1)) options |= LinkPasses::dataUrlForeignDocument;
  if (flags & 4) options |= LinkPasses::compareMediaType;
  const LinkPasses::DataUrlReport report = examineDataUrl(in, text->view(), options);
  using Verdict = LinkPasses::DataUrlReport::Verdict;
  if (report.verdict == Verdict::bad || ((flags & 4) && report.verdict == Verdict::wrongMediaType)) {
    setTextVariable(in, u"checkstringex75details", report.detail.view());
    return 0;
  }
  const bool hasMediaType = !report.mediaType.isEmpty();
  if ((flags & 8) && hasMediaType && values::equalsNoCase(report.mediaType.view(), u"image/svg+xml")) {
    const int64_t index = in.variables.getInteger(u"index");
    if (const StrStoreEx *value = index >= 1 ? nested_text::attributeValue(in, index) : nullptr)
      nested_documents::addSvgDocumentOfDataUrl(in, *value, StrStore(u"data: SVG document"));
  }
  if ((flags & 2) && hasMediaType) setTextVariable(in, u"checkstringex75mediatype", report.mediaType.view());
  return 1;
}

// --- the URL parser's verdict --------------------------------------------------------------------------------------

// The base that every text is parsed against, so that a relative URL is judged by its own syntax: it takes its scheme
// and host from its document, which a check of the text alone cannot know (so the scheme tests let it pass). An
// absolute URL does not use the base; one of the base's scheme without its "//" still gets the parser's message.
const UrlRecord &neutralBase() {
  struct Base {
    UrlRecord record;
    Base() { record.parse(u"https://document.example/", nullptr); }
  };
  static const Base base;
  return base.record;
}

bool hasParseErrors(const UrlRecord &url) { return (url.flags & UrlRecord::failedFlag) || url.errors; }

// 78: the URL parser's verdict on the text (flags 1 trimmed of white space), then the tests that the flags ask for;
// "checkstringex78details" says what failed.
uint64_t urlSyntax(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  // The parser reads a terminated text: a trimmed copy only when there is white space to trim.
  const View written = (flags & 1) ? trimmedView(text->view(), isHtmlSpace) : text->view();
  // Most addresses of a document are plain relative ones, which the parser would accept without a word.
  if ((flags & ~1) == 0 && isPlainRelativeUrl(written)) return 1;
  const bool trim = written.size() != text->view().size();
  StrStore trimmed;
  if (trim) trimmed.setStringAndStringLength(written.data(), static_cast<int64_t>(written.size()));
  UrlRecord url;
  url.parse(trim ? trimmed.c_str() : text->c_str(), &neutralBase());
  if (hasParseErrors(url)) {
    const StrStore *details = url.errors && url.errors->hasError() ? url.errors->text.get() : nullptr;
    setTextVariable(in, u"checkstringex78details", details ? details->view() : View());
    return 0;
  }
  const View scheme = url.scheme ? url.scheme->view() : View();
  const char16_t *failure = nullptr;
  if ((flags & 2) && scheme != u"http" && scheme != u"https")
    failure = u"not http or https";
  else if ((flags & 4) && url.query && !url.query->isEmpty())
    failure = u"contains a query string";
  else if ((flags & 8) && url.fragment)
    failure = u"contains a fragment identifier";
  else if ((flags & 16) && scheme != u"https")
    failure = u"not https";
  if (!failure) return 1;
  setTextVariable(in, u"checkstringex78details", failure);
  return 0;
}

// --- media types and images ----------------------------------------------------------------------------------------

constexpr int32_t imageMediaTypes = 25014, audioMediaTypes = 25015, videoMediaTypes = 25016, javaScriptTypes = 25009;

// An image format number as the checks answer it: the formats below 101, else 0.
uint64_t imageFormatAnswer(int32_t format) { return format > 0 && format < 101 ? static_cast<uint64_t>(format) : 0; }

template <int32_t query> uint64_t mediaTypeOfKind(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  return text && classifyMediaTypeText(query, text->c_str()) == 1 ? 1 : 0; // 80, 82
}

// 81: an image media type; flags 1 its image format number.
uint64_t imageMediaType(InterpreterW &, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  if (flags & 1) return imageFormatAnswer(values::classifyImageMediaType(text->c_str()));
  return classifyMediaTypeText(imageMediaTypes, text->c_str()) == 1 ? 1 : 0;
}

// 83: a JavaScript media type; flags 1 also an empty text or one of white space only.
uint64_t javaScriptMediaType(InterpreterW &, int32_t flags, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  if ((flags & 1) && trimmedView(text->view(), isHtmlSpace).empty()) return 1;
  return classifyMediaTypeText(javaScriptTypes, text->c_str()) == 1 ? 1 : 0;
}

uint64_t imageExtension(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 84
  return text ? imageFormatAnswer(values::classifyImageExtension(*text)) : 0;
}

// 85: the image format of a URL: of a data: URL by its media type, of any other by the extension of its path.
uint64_t imageTypeOfUrl(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  if (!text) return 0;
  const View t = text->view();
  if (values::startsWithNoCase(t, u"data:")) {
    const LinkPasses::DataUrlReport report = examineDataUrl(in, t, 0);
    return imageMediaType(in, 1, &report.mediaType, nullptr);
  }
  constexpr uint32_t stopAtSlashes = 2, readAsUrl = 4;
  StrStore extension;
  extension.getFileExtension(*text, readAsUrl | stopAtSlashes);
  return imageFormatAnswer(values::classifyImageExtension(extension));
}

// --- names and characters ------------------------------------------------------------------------------------------

// 101: a custom element name; "checkstringex101details" says why not.
uint64_t customElementName(InterpreterW &in, int32_t, const StrStore *text, const StringArrayStore *) {
  const char16_t *name = text ? text->c_str() : nullptr;
  if (values::checkCustomElementName(name, nullptr)) return 1;
  ErrorInfo errors;
  values::checkCustomElementName(name, &errors);
  const StrStore *details = errors.hasError() ? errors.text.get() : nullptr;
  setTextVariable(in, u"checkstringex101details", details ? details->view() : View());
  return 0;
}

uint64_t onlyUriCharacters(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 113
  return hasOnlyUriCharacters(text ? text->c_str() : nullptr) ? 1 : 0;
}

constexpr StringCheckRow rows[] = {
    {4, fragmentIdentifier},
    {12, defaultDocumentName},
    {16, backslashInUrl},
    {17, doubledSlashInPath},
    {22, imageRootPlaceholder},
    {23, listedScheme},
    {53, beginsWithScheme},
    {75, dataUrl},
    {78, urlSyntax},
    {80, mediaTypeOfKind<audioMediaTypes>},
    {81, imageMediaType},
    {82, mediaTypeOfKind<videoMediaTypes>},
    {83, javaScriptMediaType},
    {84, imageExtension},
    {85, imageTypeOfUrl},
    {101, customElementName},
    {113, onlyUriCharacters},
};

} // namespace

std::span<const StringCheckRow> urlMediaChecks() { return rows; }

} // namespace checks
