// The checkers of the headers Accept-CH to Feature-Policy: value lists, numbers, Cache-Control with its max-age
// carried over to later lines, Clear-Site-Data, the policy headers (checked by the checks area's string checks) and
// Expect-CT.
#include <cstdint>
#include <string_view>

#include "engine/checks/check_routines.h"
#include "engine/core/message_table.h"
#include "engine/core/val_engine.h"
#include "engine/links/http_header_checker.h"
#include "engine/links/http_header_text.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/var_store.h"
#include "engine/values/ascii_names.h"
#include "engine/values/help_addresses.h"

using namespace http_headers;
using ascii_names::beginsNoCase;
using ascii_names::equalsNoCase;

namespace {

// Reads the values of response headers and reports what does not fit. The list checkers take the
// value after the header name, cut it at commas, compare the pieces with the tables below ignoring
// case, and put the offending pieces into one joined list for a single message. The policy headers
// instead run a string check and read its findings from an interpreter variable. The flags in
// state, the kept max-age and the counters are members that no checker here resets, so what one
// line sets can change the result for a later one.
constexpr std::u16string_view clientHints[] = {u"Content-DPR",
                                               u"DPR",
                                               u"Device-Memory",
                                               u"Sec-CH-UA",
                                               u"Sec-CH-UA-Arch",
                                               u"Sec-CH-UA-Bitness",
                                               u"Sec-CH-UA-Full-Version",
                                               u"Sec-CH-UA-Full-Version-List",
                                               u"Sec-CH-UA-Mobile",
                                               u"Sec-CH-UA-Model",
                                               u"Sec-CH-UA-Platform",
                                               u"Sec-CH-UA-Platform-Version",
                                               u"Viewport-Width",
                                               u"Width",
                                               u"Save-Data",
                                               u"Downlink",
                                               u"ECT",
                                               u"RTT"};
// Shared by Access-Control-Allow-Methods and Allow, so a name added here is accepted in both. The
// comparison ignores case, so "get" passes as well as "GET".
constexpr std::u16string_view requestMethods[] = {u"GET",     u"HEAD",    u"POST",  u"PUT",  u"DELETE",
                                                  u"CONNECT", u"OPTIONS", u"TRACE", u"PATCH"};
constexpr std::u16string_view contentCodings[] = {u"gzip", u"compress", u"deflate", u"br", u"zstd", u"dcb", u"dcz"};
constexpr std::u16string_view cacheDirectives[] = {u"must-revalidate",  u"no-cache",        u"no-store",
                                                   u"no-transform",     u"public",          u"private",
                                                   u"proxy-revalidate", u"must-understand", u"immutable"};
// The equals sign belongs to the prefix: a bare "max-age" matches nothing here and ends up among
// the unknown directives. checkCacheControl cuts the seconds after the first "=", so a new entry
// has to end with it.
constexpr std::u16string_view cacheSecondsPrefixes[] = {u"max-age=", u"s-maxage=", u"stale-while-revalidate=",
                                                        u"stale-if-error="};
constexpr std::u16string_view cacheAvoidedPrefixes[] = {u"post-check=", u"pre-check="};
constexpr std::u16string_view clearSiteDataTypes[] = {
    u"cache", u"clientHints", u"cookies", u"executionContexts", u"prefetchCache", u"prerenderCache", u"storage", u"*"};
constexpr std::u16string_view embedderPolicies[] = {u"unsafe-none", u"require-corp", u"credentialless"};
constexpr std::u16string_view openerPolicies[] = {u"unsafe-none", u"same-origin-allow-popups", u"same-origin",
                                                  u"noopener-allow-popups"};
constexpr std::u16string_view resourcePolicies[] = {u"same-site", u"same-origin", u"cross-origin"};

template <size_t N> bool beginsWithOneOf(std::u16string_view text, const std::u16string_view (&prefixes)[N]) {
  for (std::u16string_view prefix : prefixes)
    if (beginsNoCase(text, prefix)) return true;
  return false;
}

// The pieces of value that are not in the list, quoted-joined.
template <size_t N> StrStore unlisted(std::u16string_view value, const std::u16string_view (&names)[N]) {
  StrStore found;
  // Empty pieces are passed over, so "GET,,PUT" or a trailing comma yields no finding. With the
  // request methods, "GET, FOO, BAR" yields "FOO", "BAR" in quotes. Callers take an empty result
  // to mean that there is nothing to report.
  forEachPiece(value, u',', [&](std::u16string_view piece) {
    if (!piece.empty() && !isOneOf(piece, names)) appendQuotedEntry(found, piece);
  });
  return found;
}

// A member of a policy details value read as a whole number: a text as decimal, a real number cut, an integer as it
// is; any other member 0.
int64_t memberNumber(const VarStore &member) {
  if (member.type == VarStore::typeString) return member.toInt();
  if (member.type == VarStore::typeFloat) return static_cast<int64_t>(member.number);
  if (member.type == VarStore::typeInteger) return member.integer;
  return 0;
}

} // namespace

// --- list and value checks ---------------------------------------------------------------------------------------

void HttpHeaderChecker::checkAcceptCH() {
  takeValue(nameLength_);
  const StrStore found = unlisted(value.view(), clientHints);
  if (!found.isEmpty()) report(HeaderMessage::acceptChUnknownHints, {getHeaderName().view(), found.view()}, true);
  reportSecureContextOnly(HeaderMessage::acceptChSecureContext);
}

void HttpHeaderChecker::checkAcceptCHLifetime() {
  takeValue(nameLength_);
  reportDeprecatedHeader(HeaderMessage::acceptChLifetimeDeprecated);
  reportSecureContextOnly(HeaderMessage::acceptChLifetimeSecureContext);
}

void HttpHeaderChecker::checkAcceptRanges() {
  takeValue(nameLength_);
  const std::u16string_view v = value.view();
  // "none" is accepted only as the whole value; in a list the pieces have to be "bytes" or empty.
  // So "bytes, bytes" passes and "bytes, none" is reported, with the full value and not just the
  // odd piece.
  if (equalsNoCase(v, u"bytes") || equalsNoCase(v, u"none")) return;
  bool good = true;
  forEachPiece(v, u',',
               [&](std::u16string_view piece) { good = good && (piece.empty() || equalsNoCase(piece, u"bytes")); });
  if (!good) report(HeaderMessage::acceptRangesValue, {getHeaderName().view(), v}, true);
}

void HttpHeaderChecker::checkAccessControlAllowCredentials() {
  takeValue(nameLength_);
  // An exact comparison, unlike the list checks: "True" or "TRUE" is reported.
  if (value.view() != u"true")
    report(HeaderMessage::allowCredentialsValue, {getHeaderName().view(), value.view()}, true);
}

void HttpHeaderChecker::checkAccessControlAllowMethods() {
  takeValue(nameLength_);
  // The star counts only when it is the whole value. In "GET, *" it is a piece like the others and
  // is reported, since the method table does not hold it.
  if (value.view() == u"*") return;
  const StrStore found = unlisted(value.view(), requestMethods);
  if (!found.isEmpty()) report(HeaderMessage::allowMethodsInvalid, {getHeaderName().view(), found.view()}, true);
}

void HttpHeaderChecker::checkAccessControlAllowOrigin() {
  takeValue(nameLength_);
  if (equalsNoCase(value.view(), u"null")) report(HeaderMessage::allowOriginNull, {}, true);
}

void HttpHeaderChecker::checkAccessControlMaxAge() {
  takeValue(nameLength_);
  // The minus sign is no digit, so "-1" needs its own test; "-5" and "1.5" are reported. An empty
  // value passes, because allDigits is true for the empty text.
  if (!allDigits(value.view()) && value.view() != u"-1")
    report(HeaderMessage::maxAgeValue, {getHeaderName().view(), value.view()}, true);
}

void HttpHeaderChecker::checkAge() {
  takeValue(nameLength_);
  if (!allDigits(value.view())) report(HeaderMessage::ageValue, {getHeaderName().view(), value.view()}, true);
}

void HttpHeaderChecker::checkAllow() {
  takeValue(nameLength_);
  const StrStore found = unlisted(value.view(), requestMethods);
  if (!found.isEmpty()) report(HeaderMessage::allowInvalid, {getHeaderName().view(), found.view()}, true);
}

void HttpHeaderChecker::checkContentEncoding() {
  takeValue(nameLength_);
  const StrStore found = unlisted(value.view(), contentCodings);
  if (!found.isEmpty()) report(HeaderMessage::contentEncodingUnknown, {getHeaderName().view(), found.view()}, true);
}

void HttpHeaderChecker::checkContentLength() {
  takeValue(nameLength_);
  // The whole value has to be digits, so a list such as "12, 12" is reported although its pieces
  // are numbers. No number is computed, so the length of the digit run does not matter.
  if (!allDigits(value.view())) report(HeaderMessage::contentLengthValue, {getHeaderName().view(), value.view()}, true);
}

namespace {

// The Cross-Origin checks: the whole value must be one of the policy values.
template <size_t N>
bool crossOriginValue(const StrStore &value, const std::u16string_view (&values)[N], StrStore &shown,
                      StrStore &expected) {
  // There is no cutting at commas here: "same-origin, same-origin" fails although both pieces are
  // listed. On success shown and expected stay untouched; the callers read them only after false.
  if (isOneOf(value.view(), values)) return true;
  shown = value;
  shown.shortenWithEllipsis(128); // the whole value is compared; only the message shortens it
  // Built from the same table that was compared, so the message cannot drift from the check. The
  // embedder table gives "unsafe-none", "require-corp" or "credentialless".
  expected = orList(values);
  return false;
}

} // namespace

void HttpHeaderChecker::checkCrossOriginEmbedderPolicy() {
  StrStore shown, expected;
  if (!crossOriginValue(value, embedderPolicies, shown, expected))
    report(HeaderMessage::embedderPolicyValue, {getHeaderName().view(), shown.view(), expected.view()}, true);
}

void HttpHeaderChecker::checkCrossOriginOpenerPolicy() {
  StrStore shown, expected;
  if (!crossOriginValue(value, openerPolicies, shown, expected))
    report(HeaderMessage::openerPolicyValue, {getHeaderName().view(), shown.view(), expected.view()}, true);
}

void HttpHeaderChecker::checkCrossOriginResourcePolicy() {
  StrStore shown, expected;
  if (!crossOriginValue(value, resourcePolicies, shown, expected))
    report(HeaderMessage::resourcePolicyValue, {getHeaderName().view(), shown.view(), expected.view()}, true);
}

// --- Cache-Control -----------------------------------------------------------------------------------------------

void HttpHeaderChecker::checkCacheControl() {
  takeValue(nameLength_);
  // Set before the pieces are looked at, so the header counts as met even when its value is empty
  // or has problems.
  state |= metCacheControl;
  bool mustUnderstand = false;
  StrStore unknown, avoided;
  forEachPiece(value.view(), u',', [&](std::u16string_view piece) {
    if (piece.empty()) return;
    if (isOneOf(piece, cacheDirectives)) {
      // no-store goes into state and must-understand into a local, because the test after the loop
      // accepts a no-store from an earlier line but concerns only a must-understand of this one.
      if (equalsNoCase(piece, u"no-store")) state |= metNoStore;
      if (equalsNoCase(piece, u"must-understand")) mustUnderstand = true;
      return;
    }
    if (beginsWithOneOf(piece, cacheSecondsPrefixes)) {
      // For "max-age=600" the equals sign is at 7, so the seconds are "600". The empty case has to
      // be tested before allDigits, which would accept it and let "max-age=" count as 0.
      const std::u16string_view seconds = piece.substr(piece.find(u'=') + 1);
      if (seconds.empty()) {
        report(HeaderMessage::cacheMissingSeconds, {getHeaderName().view(), piece}, false);
      } else if (!allDigits(seconds)) {
        report(HeaderMessage::cacheInvalidSeconds, {getHeaderName().view(), piece}, false);
      } else if (beginsNoCase(piece, u"max-age=")) {
        const int64_t number = decimalNumber(seconds);
        // The first valid max-age is kept, and later ones are compared with it and never replace
        // it. After 600, a 60 is reported with both numbers, and a further 600 is silent. Numbers
        // too large for 64 bits are both read as the largest value and so compare equal.
        if (!(state & maxAgeSet)) {
          state |= maxAgeSet;
          maxAge = number;
        } else if (number != maxAge) {
          report(HeaderMessage::cacheMaxAgeAgain, {getHeaderName().view(), NumberArg(number), NumberArg(maxAge)},
                 false);
        }
      }
      return;
    }
    if (beginsWithOneOf(piece, cacheAvoidedPrefixes))
      appendQuotedEntry(avoided, piece);
    else
      appendQuotedEntry(unknown, piece);
  });
  if (!unknown.isEmpty()) report(HeaderMessage::cacheUnknown, {getHeaderName().view(), unknown.view()}, true);
  if (!avoided.isEmpty()) report(HeaderMessage::cacheAvoided, {getHeaderName().view(), avoided.view()}, true);
  // Tested after the loop, so the order within the line is free: "must-understand, no-store" and
  // "no-store, must-understand" both pass. A no-store that comes on a later line is too late for
  // this test.
  if (mustUnderstand && !(state & metNoStore))
    report(HeaderMessage::cacheMustUnderstand, {getHeaderName().view()}, true);
}

// --- Clear-Site-Data ---------------------------------------------------------------------------------------------

void HttpHeaderChecker::checkClearSiteData() {
  takeValue(nameLength_);
  StrStore unquoted, unknown;
  forEachPiece(value.view(), u',', [&](std::u16string_view piece) {
    if (piece.empty()) return;
    std::u16string_view type = piece;
    // The size test keeps a lone quote character from serving as both opening and closing quote,
    // which would make the length passed to substr wrap around.
    if (piece.size() >= 2 && piece.front() == u'"' && piece.back() == u'"')
      type = piece.substr(1, piece.size() - 2);
    else
      appendCommaEntry(unquoted, piece);
    // Quoting and spelling are judged separately, so one piece can land in both lists. A bare
    // cache is unquoted but known, "foo" in quotes is unknown only, and a bare foo is both.
    if (!isOneOf(type, clearSiteDataTypes)) appendQuotedEntry(unknown, type);
  });
  if (!unquoted.isEmpty())
    report(HeaderMessage::clearSiteDataUnquoted, {getHeaderName().view(), unquoted.view()}, true);
  if (!unknown.isEmpty()) report(HeaderMessage::clearSiteDataUnknown, {getHeaderName().view(), unknown.view()}, true);
  reportSecureContextOnly(HeaderMessage::clearSiteDataSecureContext);
}

// --- the policy headers ------------------------------------------------------------------------------------------

void HttpHeaderChecker::reportPolicyDetails(int32_t check, int32_t checkFlags, const char16_t *variable,
                                            HeaderMessage withValue, HeaderMessage emptyValue, const char16_t *address,
                                            uint32_t missingKind) {
  InterpreterW &in = *engine->interpreter;
  // A true result ends the work without a message. Otherwise the findings are looked up in the
  // named variable, so the check number and the variable name passed by a caller belong together;
  // if the variable does not exist, nothing is reported.
  if (checks::checkStringExRP(in, checkFlags, check, &value, nullptr)) return;
  const VarStore *details = in.variables.find(std::u16string_view(variable));
  if (!details) return;
  uint32_t kind = missingKind;
  std::u16string_view findings;
  int64_t at = 0;
  // missingKind holds only when the details have no checkmsgtype member. A member that is there
  // but is not a number or text gives kind 0 through memberNumber.
  if (details->isArray() && details->indexOfKeyText(u"checkmsgtype", 0, at))
    if (const VarStore *member = details->arrayElement(at)) kind = static_cast<uint32_t>(memberNumber(*member));
  // findings is a view into the text held by the variable, not a copy, so the variable must stay
  // unchanged until messageText has used it.
  if (details->isArray() && details->indexOfKeyText(u"checkmsgtext", 0, at))
    if (const VarStore *member = details->arrayElement(at); member && member->isString() && member->text)
      findings = member->text->view();
  const HeaderMessage message = value.isEmpty() ? emptyValue : withValue;
  StrStore text = messageText(message, {findings});
  // The calls follow the reading order of the message: the findings, then the full value, then the
  // address. An empty value has its own message and no full-value sentence.
  if (!value.isEmpty()) appendMessageText(headerSentence(HeaderSentence::fullValue), {value.view()}, text);
  appendVisit(text, address);
  deliver(message, text, kind);
}

void HttpHeaderChecker::checkContentSecurityPolicy() {
  state |= metContentSecurityPolicy;
  // The flag and the count come before the test for security messages, so they are right even when
  // those messages are off and the policy itself is not checked.
  ++cspCount;
  if (!(flags & securityMessages)) return;
  takeValue(nameLength_);
  reportPolicyDetails(46, 0, u"checkstringex46details", HeaderMessage::cspProblems, HeaderMessage::cspEmptyProblems,
                      getReferenceUrl(), 0);
}

void HttpHeaderChecker::checkContentSecurityPolicyReportOnly() {
  // Counted apart from the enforced policy, and metContentSecurityPolicy is left alone, so a
  // report-only header does not pass for a real one.
  ++cspReportOnlyCount;
  if (!(flags & securityMessages)) return;
  takeValue(nameLength_);
  reportPolicyDetails(46, 0, u"checkstringex46details", HeaderMessage::cspReportOnlyProblems,
                      HeaderMessage::cspReportOnlyEmptyProblems, getReferenceUrl(), 0);
}

void HttpHeaderChecker::checkFeaturePolicy() {
  takeValue(nameLength_);
  StrStore renamed = messageText(HeaderMessage::featurePolicyRenamed, {});
  appendVisit(renamed, values::helpAddress(values::HelpAddress::featurePolicyRenaming));
  // The renaming note is delivered whatever the value holds; the findings of the policy check
  // follow as a message of their own, and only if there are any.
  deliver(HeaderMessage::featurePolicyRenamed, renamed);
  reportPolicyDetails(49, 1, u"checkstringex49details", HeaderMessage::featurePolicyProblems,
                      HeaderMessage::featurePolicyEmptyProblems, nullptr, 0);
}

// --- Expect-CT ---------------------------------------------------------------------------------------------------

void HttpHeaderChecker::checkExpectCT() {
  if (!(flags & securityMessages)) return;
  takeValue(nameLength_);
  reportDeprecatedHeader(HeaderMessage::expectCtDeprecated);
  // Equality with 2, not "2 or more", gives one message however many times the header comes. Lines
  // met while security messages are off are not counted, because the method has already returned.
  if (++expectCtCount == 2) report(HeaderMessage::expectCtSentTwice, {getHeaderName().view()}, true);
  state |= metExpectCt;
  enum : uint32_t { seenEnforce = 1, seenMaxAge = 2, seenReportUri = 4 };
  SeenDirectives seen;
  bool anyPiece = false;
  StrStore invalid;
  // Runs before the directive's value is judged, so a malformed max-age still counts as seen: it
  // is listed as invalid but not also reported as missing. A third occurrence is silent, since
  // SeenDirectives reports a bit once.
  const auto again = [&](uint32_t bit, HeaderMessage message, std::u16string_view directive) {
    if (seen.repeated(bit)) reportDuplicateDirective(message, directive, getReferenceUrl());
  };
  // Commas inside double quotes do not cut, so a report-uri address that contains one stays in one
  // piece.
  forEachQuotedPiece(rawValue(), u',', false, [&](std::u16string_view piece) {
    if (piece.empty()) return;
    anyPiece = true;
    if (equalsNoCase(piece, u"enforce")) {
      again(seenEnforce, HeaderMessage::expectCtDuplicateEnforce, u"enforce");
    } else if (beginsNoCase(piece, u"max-age=")) {
      again(seenMaxAge, HeaderMessage::expectCtDuplicateMaxAge, u"max-age");
      const std::u16string_view number = piece.substr(8);
      if (number.empty() || !allDigits(number)) appendCommaEntry(invalid, piece);
    } else if (beginsNoCase(piece, u"report-uri=\"")) {
      again(seenReportUri, HeaderMessage::expectCtDuplicateReportUri, u"report-uri");
      // 12 is the length of the prefix including its opening quote. What remains must end with the
      // closing quote and hold no other; a piece that stops right after the opening quote leaves
      // rest empty, which has to be tested before back().
      const std::u16string_view rest = piece.substr(12);
      if (rest.empty() || rest.back() != u'"' ||
          rest.substr(0, rest.size() - 1).find(u'"') != std::u16string_view::npos) {
        appendCommaEntry(invalid, piece);
        return;
      }
      const std::u16string_view address = rest.substr(0, rest.size() - 1);
      if (beginsNoCase(address, u"http:") || beginsNoCase(address, u"https:"))
        recordLink(address);
      else
        report(HeaderMessage::expectCtRelativeReportUri, {getHeaderName().view()}, true);
    } else {
      appendCommaEntry(invalid, piece);
    }
  });
  if (!invalid.isEmpty()) {
    StrStore text = messageText(HeaderMessage::expectCtInvalid, {getHeaderName().view(), invalid.view()});
    // Semicolons do not cut, so "max-age=60; enforce" arrives as one piece whose number is "60;
    // enforce". It is listed as invalid, and the semicolon adds the hint about commas. enforce was
    // never seen as a directive, so the message below about its absence comes too.
    if (invalid.view().find(u';') != std::u16string_view::npos)
      text.appendWord(headerSentence(HeaderSentence::separateWithCommas));
    appendVisit(text, getReferenceUrl());
    deliver(HeaderMessage::expectCtInvalid, text);
  }
  if (!anyPiece || !seen.has(seenMaxAge))
    report(HeaderMessage::expectCtMissing, {getHeaderName().view(), u"max-age"}, true);
  // has() is true when either bit is set, so enforce or report-uri alone is enough to avoid this
  // message.
  if (!seen.has(seenEnforce | seenReportUri)) report(HeaderMessage::expectCtNoEnforce, {getHeaderName().view()}, true);
  reportSecureContextOnly(HeaderMessage::expectCtSecureContext);
}
