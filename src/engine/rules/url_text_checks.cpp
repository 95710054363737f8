// The string checks of URLs that read only the text: fragments, default document names, backslashes and doubled
// slashes, the listed schemes, the URL parser's verdict and the characters of a URI; the HTML content type and the
// refresh content of meta elements.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/error_info.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "base/text_search.h"
#include "base/url_record.h"
#include "base/value_syntax.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/text_shape_checks.h"
#include "platform/text.h"

namespace text_checks {

namespace {

bool isHtmlSpace(char16_t c) { return u16::isHtmlSpace(c); }

bool startsWithNoCase(View text, View prefix) {
  return text.size() >= prefix.size() && viewEquals(text.substr(0, prefix.size()), prefix, true);
}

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
    if (t.size() < name.size() || !viewEquals(t.substr(t.size() - name.size()), name, true)) continue;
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

bool startsWithJavaScript(View t) { return startsWithNoCase(t, u"javascript:"); }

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
  if (startsWithNoCase(t, u"file:")) {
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

// 23: one of eight schemes after leading white space.
uint64_t listedScheme(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  View t = viewOf(text);
  while (!t.empty() && isHtmlSpace(t.front())) t.remove_prefix(1);
  for (View scheme : {u"http:", u"https:", u"mailto:", u"ftp:", u"mms:", u"rtsp:", u"telnet:", u"gopher:"})
    if (startsWithNoCase(t, scheme)) return 1;
  return 0;
}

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

uint64_t onlyUriCharacters(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) { // 113
  return hasOnlyUriCharacters(text ? text->c_str() : nullptr) ? 1 : 0;
}

// 43: "text/html;", HTML white space, "charset=" and at least one more unit (both words in any case).
uint64_t htmlContentType(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  View t = viewOf(text);
  if (!startsWithNoCase(t, u"text/html;")) return 0;
  t.remove_prefix(10);
  while (!t.empty() && isHtmlSpace(t.front())) t.remove_prefix(1);
  return startsWithNoCase(t, u"charset=") && t.size() > 8 ? 1 : 0;
}

// 44: refresh content, a time and optionally "; URL=" and the address; "checkstringex44time" gets the time,
// "checkstringex44details" what is wrong.
} // namespace

uint64_t checkRefreshContent(InterpreterW &in, int32_t flags, const StrStore *text, ServerSideEscape escape) {
  if (!text) return 0;
  const View t = text->view();
  ErrorInfo errors;
  bool valid = true;
  const auto fail = [&](const char16_t *why) {
    errors.addError(ErrorInfo::textOnly, why);
    valid = false;
  };
  int64_t seconds = 0;
  const char16_t *end = nullptr;
  if (!parseNumber(&seconds, text->c_str(), nullptr, &end, 0) || !end) {
    fail(u"missing or invalid time interval");
  } else {
    setIntegerVariable(in, u"checkstringex44time", seconds);
    size_t at = static_cast<size_t>(end - text->c_str());
    if (at < t.size()) {
      if (t[at] != u';') {
        fail(u"missing semicolon");
      } else {
        ++at;
        if (at >= t.size() || !isHtmlSpace(t[at])) fail(u"missing one or more space characters after the semicolon");
        while (at < t.size() && isHtmlSpace(t[at])) ++at;
        if (!startsWithNoCase(t.substr(at), u"URL=")) {
          fail(u"missing \"URL=\" string");
        } else {
          at += 4;
          while (at < t.size() && isHtmlSpace(t[at])) ++at;
          if (at >= t.size()) {
            fail(u"missing URL after \"URL=\" string");
          } else if (t[at] == u'"' || t[at] == u'\'') {
            fail(u"URL appears to be in quotes when it must not be");
          }
        }
      }
    }
  }
  if (valid) return 1;
  if (escape && escape(in, flags, t)) {
    setIntegerVariable(in, u"checkstringex44time", 0);
    return 1;
  }
  StrStore details;
  if (errors.hasError()) errors.appendText(details);
  setTextVariable(in, u"checkstringex44details", details.view());
  return 0;
}

namespace {

// A check that answers whether the text is one of a few names (ignoring case).
bool oneOf(View text, std::initializer_list<View> names) {
  for (View name : names)
    if (viewEquals(text, name, true)) return true;
  return false;
}

// 64: a robots name; without flags 1 also the general names.
uint64_t robotsName(InterpreterW &, int32_t flags, const StrStore *text, const StringArrayStore *) {
  const View t = viewOf(text);
  if (!text) return 0;
  if (viewEquals(t, u"googlebot", true) || startsWithNoCase(t, u"googlebot-") ||
      oneOf(t, {u"mediapartners-google", u"adsbot-google", u"mediapartners"}))
    return 1;
  return !(flags & 1) && oneOf(t, {u"robots", u"slurp", u"msnbot", u"teoma"}) ? 1 : 0;
}

// 73: an X-UA-Compatible content value (ignoring case).
uint64_t uaCompatibleValue(InterpreterW &, int32_t, const StrStore *text, const StringArrayStore *) {
  return text && oneOf(text->view(), {u"IE=edge", u"IE=11", u"IE=EmulateIE11", u"IE=10", u"IE=EmulateIE10", u"IE=9",
                                      u"IE=EmulateIE9", u"IE=8", u"IE=EmulateIE8", u"IE=7", u"IE=EmulateIE7", u"IE=5"})
             ? 1
             : 0;
}

constexpr StringCheckRow rows[] = {
    {43, htmlContentType}, {64, robotsName}, {73, uaCompatibleValue},
    {4, fragmentIdentifier}, {12, defaultDocumentName}, {16, backslashInUrl}, {17, doubledSlashInPath},
    {23, listedScheme},      {78, urlSyntax},           {113, onlyUriCharacters},
};

} // namespace

std::span<const StringCheckRow> urlTextChecks() { return rows; }

} // namespace text_checks
