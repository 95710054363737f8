// The checkers of the headers that carry links (recorded as links of the document), HTTP dates, JSON strings and
// plain values: Link, Refresh, Speculation-Rules, Content-Location and SourceMap, the date headers, Retry-After, the
// JSON-valued attribution headers, Transfer-Encoding, Large-Allocation, Pragma, Set-Cookie2, Set-Login,
// X-DNS-Prefetch-Control and X-UA-Compatible.
#include <cstdint>
#include <string_view>

#include "base/str_store_ex.h"
#include "engine/core/json_checker.h"
#include "engine/core/message_table.h"
#include "engine/core/val_engine.h"
#include "engine/links/http_header_checker.h"
#include "engine/links/http_header_text.h"
#include "engine/values/ascii_names.h"
#include "engine/values/date_time.h"
#include "engine/values/help_addresses.h"

using namespace http_headers;
using ascii_names::beginsNoCase;
using ascii_names::equalsNoCase;

namespace {

constexpr std::u16string_view transferCodings[] = {u"chunked", u"compress", u"deflate", u"gzip"};
constexpr std::u16string_view pragmaValues[] = {u"no-cache"};
constexpr std::u16string_view setLoginValues[] = {u"logged-in", u"logged-out"};
constexpr std::u16string_view prefetchValues[] = {u"on", u"off"};

// Yields text.size() when nothing but spaces is left, so callers compare with the size before they
// read a character.
size_t skipSpace(std::u16string_view text, size_t at) {
  while (at < text.size() && u16::isHtmlSpace(text[at])) ++at;
  return at;
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The end of a Refresh delay at the start of text (digits with at most one decimal point, which a digit must follow;
// the point may come first), or 0 when there is none.
size_t delayEnd(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && isDigit(text[i])) ++i;
  if (i < text.size() && text[i] == u'.') {
    // The increment steps over the point, so point is the index where the first fraction digit
    // must stand. If i has not moved past it, no digit followed.
    const size_t point = ++i;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (i == point) return 0;
  }
  return i;
}

} // namespace

// --- links -------------------------------------------------------------------------------------------------------

void HttpHeaderChecker::checkLink() {
  takeValue(nameLength_);
  const std::u16string_view text = rawValue();
  bool found = false;
  size_t at = 0;
  while (at < text.size() && text[at] == u'<') {
    const size_t close = text.find(u'>', at + 1);
    if (close == std::u16string_view::npos) break;
    const std::u16string_view url = trimmed(text.substr(at + 1, close - at - 1));
    // An empty "<>" records nothing, but its parameters are still skipped so that a later entry
    // can be read.
    if (!url.empty()) {
      recordLink(url);
      found = true;
    }
    size_t i = close + 1;
    bool comma = false;
    while (i < text.size()) {
      const char16_t c = text[i];
      // Quoted strings are jumped over whole, because a comma inside one does not end the entry.
      // In <a>; title="x, y", <b> only the second comma leads on to b.
      if (c == u'"' || c == u'\'') {
        const size_t closing = text.find(c, i + 1);
        if (closing == std::u16string_view::npos) {
          StrStore message = messageText(HeaderMessage::linkOpenQuote, {currentLine});
          appendExtended(message, HeaderSentence::quotedStringAdvice);
          deliver(HeaderMessage::linkOpenQuote, message);
          // Moving to the end leaves comma false, so the outer loop stops too: without the closing
          // quote there is no telling where the next entry begins.
          i = text.size();
          break;
        }
        i = closing + 1;
        continue;
      }
      if (c == u',') {
        comma = true;
        break;
      }
      ++i;
    }
    if (!comma) break;
    at = skipSpace(text, i + 1);
  }
  // One recorded link is enough to suppress the general message, even when a later entry could not
  // be read.
  if (found) return;
  StrStore message = messageText(HeaderMessage::linkNotExtracted, {currentLine});
  if (flags & extendedInfo) {
    StrStore advice;
    appendMessageText(headerSentence(HeaderSentence::linkAdvice),
                      {values::helpAddress(values::HelpAddress::linkHeaderExample)}, advice);
    message.appendWord(advice);
  }
  deliver(HeaderMessage::linkNotExtracted, message);
}

void HttpHeaderChecker::checkRefresh() {
  takeValue(nameLength_);
  const std::u16string_view text = value.view();
  // Returns true for a bare delay or for a delay with an address, and records the address on the
  // way. Each false leads to the one syntax message below. For "5; url=/next" the delay ends at 1,
  // the address part starts at 3, and skipping "url=" leaves "/next".
  const auto valid = [&]() {
    const size_t number = delayEnd(text);
    if (number == 0) return false;
    size_t i = skipSpace(text, number);
    if (i == text.size()) return true;
    if (text[i] != u';' && text[i] != u',') return false;
    i = skipSpace(text, i + 1);
    // The "url=" prefix is optional, so "5; /next" also yields a link.
    if (beginsNoCase(text.substr(i), u"url=")) i += 4;
    std::u16string_view url = trimmed(text.substr(i));
    // The quotes come off before the empty test, so an address made of nothing but a pair of
    // quotes counts as missing.
    if (enclosedInQuotes(url, true)) url = url.substr(1, url.size() - 2);
    if (url.empty()) return false;
    recordLink(url);
    return true;
  };
  if (valid()) return;
  const StrStore shown = shortenedValue(256);
  report(HeaderMessage::refreshSyntax, {getHeaderName().view(), shown.view()}, true);
}

void HttpHeaderChecker::checkSpeculationRules() {
  reportExperimentalHeader(HeaderMessage::speculationRulesExperimental, nullptr, false);
  takeValue(nameLength_);
  forEachQuotedPiece(value.view(), u',', true, [&](std::u16string_view piece) {
    if (piece.empty()) return;
    const bool quoted = enclosedInQuotes(piece, true);
    if (!quoted) report(HeaderMessage::speculationRulesUnquoted, {getHeaderName().view(), piece}, false);
    // An unquoted piece is reported and still recorded as a link, unlike the quoted value in
    // checkUnquotedUrlHeader, which is reported and not recorded.
    recordLink(quoted ? piece.substr(1, piece.size() - 2) : piece);
  });
}

void HttpHeaderChecker::checkUnquotedUrlHeader() {
  takeValue(nameLength_);
  if (enclosedInQuotes(value.view(), true))
    report(HeaderMessage::urlQuoted, {getHeaderName().view(), value.view()}, false);
  else
    recordLink(value.view());
}

// --- dates -------------------------------------------------------------------------------------------------------

void HttpHeaderChecker::checkHttpDateHeader(HeaderMessage message, bool expiresForm) {
  takeValue(nameLength_);
  // With expiresForm a plain "0" passes as well as a date. Other numbers, such as "60", are
  // reported.
  if (values::isHttpDate(value) || (expiresForm && value.view() == u"0")) return;
  const StrStore shown = shortenedValue(128);
  report(message, {getHeaderName().view(), shown.view()}, true);
}

void HttpHeaderChecker::checkRetryAfter() {
  ++retryAfterCount;
  takeValue(nameLength_);
  // Testing for exactly 2 gives the repeat message once, however many more of these headers
  // follow. The count therefore has to last from one call to the next.
  if (retryAfterCount == 2) report(HeaderMessage::retryAfterSentTwice, {}, false);
  // The early return keeps an empty value from also getting the message about a wrong value.
  if (value.isEmpty()) {
    report(HeaderMessage::retryAfterEmpty, {}, true);
    return;
  }
  if (allDigits(value.view()) || values::isHttpDate(value)) return;
  const StrStore shown = shortenedValue(128);
  report(HeaderMessage::retryAfterValue, {getHeaderName().view(), shown.view()}, true);
}

// --- JSON strings and value lists --------------------------------------------------------------------------------

void HttpHeaderChecker::checkJsonStringHeader(HeaderMessage message) {
  takeValue(nameLength_);
  StrStoreEx text;
  text.setStringAndStringLength(value.c_str(), value.length);
  // The checker runs silently and without recording links, because only its verdict is wanted
  // here. It holds a pointer to text, so text has to live until run() has finished.
  JSONChecker checker(*engine, &text, JSONChecker::modeJson, JSONChecker::resultSilent | JSONChecker::resultNoLinks);
  checker.run();
  if (!(checker.resultFlags & JSONChecker::resultError)) return;
  StrStore shown = messageText(message, {getHeaderName().view()});
  if (flags & extendedInfo) appendMessageText(headerSentence(HeaderSentence::jsonSyntax), {value.view()}, shown);
  deliver(message, shown);
}

void HttpHeaderChecker::checkTransferEncoding() {
  takeValue(nameLength_);
  StrStore unknown;
  forEachPiece(value.view(), u',', [&](std::u16string_view coding) {
    // Empty pieces are passed over, so "gzip,,chunked" is accepted. Unknown codings are gathered
    // first and reported together in one message.
    if (!coding.empty() && !isOneOf(coding, transferCodings)) appendQuotedEntry(unknown, coding);
  });
  if (!unknown.isEmpty())
    report(HeaderMessage::transferEncodingUnknown, {getHeaderName().view(), unknown.view()}, true);
}

void HttpHeaderChecker::checkLargeAllocation() {
  takeValue(nameLength_);
  reportDeprecatedHeader(HeaderMessage::largeAllocationDeprecated);
  if (!allDigits(value.view()))
    report(HeaderMessage::largeAllocationValue, {getHeaderName().view(), value.view()}, false);
}

void HttpHeaderChecker::checkPragma() {
  takeValue(nameLength_);
  reportDeprecatedHeader(HeaderMessage::pragmaDeprecated);
  // Built by hand instead of through report, because the reference and the full header line have
  // to follow the text. This note is given even when the value is the accepted one.
  StrStore requestOnly = messageText(HeaderMessage::pragmaRequestOnly, {});
  appendVisit(requestOnly, getReferenceUrl());
  requestOnly.appendChar(u' ');
  appendMessageText(headerSentence(HeaderSentence::pragmaFullHeader), {currentLine}, requestOnly);
  deliver(HeaderMessage::pragmaRequestOnly, requestOnly);
  if (isOneOf(value.view(), pragmaValues)) return;
  const StrStore shown = shortenedValue(128);
  report(HeaderMessage::pragmaValue, {getHeaderName().view(), shown.view()}, true);
}

void HttpHeaderChecker::checkSetCookie2() {
  // The state bit limits this to one message, whichever of the two wordings applies.
  if (state & setCookie2Noted) return;
  state |= setCookie2Noted;
  report(standardsMode() ? HeaderMessage::setCookie2ObsoleteStandards : HeaderMessage::setCookie2Obsolete, {}, false);
}

void HttpHeaderChecker::checkSetLogin() {
  takeValue(nameLength_);
  if (isOneOf(value.view(), setLoginValues)) return;
  const StrStore shown = shortenedValue(128);
  // The expected values are listed from the same array that the test uses, so adding a value there
  // updates the message too.
  const StrStore expected = orList(setLoginValues);
  report(HeaderMessage::setLoginValue, {getHeaderName().view(), shown.view(), expected.view()}, true);
}

void HttpHeaderChecker::checkXDNSPrefetchControl() {
  takeValue(nameLength_);
  reportNonStandardHeader(HeaderMessage::xDnsPrefetchControlNonStandard);
  if (isOneOf(value.view(), prefetchValues)) return;
  const StrStore shown = shortenedValue(128);
  report(HeaderMessage::xDnsPrefetchControlValue, {getHeaderName().view(), shown.view()}, true);
}

void HttpHeaderChecker::checkXUACompatible() {
  if (state & xUaCompatibleNoted) return;
  state |= xUaCompatibleNoted;
  report(HeaderMessage::xUaCompatibleObsolete, {}, true, values::helpAddress(values::HelpAddress::xUaCompatiblePage));
}
