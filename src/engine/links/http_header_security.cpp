// The checkers of the security headers: Strict-Transport-Security and Public-Key-Pins (directives split at ';'),
// Referrer-Policy and Permissions-Policy (through the checks area's string checks 47 and 88), Server and the
// X-Content-Type-Options, X-Frame-Options and X-XSS-Protection values.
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

// checkServer stays silent for a value that isOneOf finds here; for others it builds the
// serverDetails message.
constexpr std::u16string_view serverProducts[] = {u"Apache",  u"Nginx",   u"gws",        u"LiteSpeed",
                                                  u"Node.js", u"Express", u"cloudflare", u"Envoy"};
constexpr std::u16string_view contentTypeOptions[] = {u"nosniff"};
constexpr std::u16string_view frameOptions[] = {u"DENY", u"SAMEORIGIN"};
// The form "1; report=" is not listed because an address follows it; checkXXSSProtection accepts
// that form by its prefix.
constexpr std::u16string_view xssProtections[] = {u"0", u"1", u"1; mode=block"};

// Calls each(directive) for the directives of a policy value: cut at ';' outside double quotes, trimmed, a directive
// wholly in double quotes without them, empty ones left out.
template <class Each> void forEachDirective(std::u16string_view raw, Each each) {
  // The cut comes before the quotes are taken off, so a ';' inside a quoted directive does not
  // split it. A piece of just two quotes becomes empty here and is dropped by the next test. The
  // substr needs both quotes to be present, since size() - 2 is unsigned and would wrap for a
  // shorter piece.
  forEachQuotedPiece(raw, u';', false, [&](std::u16string_view piece) {
    if (enclosedInQuotes(piece, false)) piece = piece.substr(1, piece.size() - 2);
    if (!piece.empty()) each(piece);
  });
}

bool containsNoCase(std::u16string_view text, std::u16string_view part) {
  // Adding part.size() to i, rather than subtracting it from text.size(), keeps the unsigned
  // arithmetic from wrapping when part is longer than text; the loop then does not run at all.
  for (size_t i = 0; i + part.size() <= text.size(); ++i)
    if (equalsNoCase(text.substr(i, part.size()), part)) return true;
  return false;
}

// A quoted directive value behind its prefix (which ends with the opening quote): the text up to a closing quote at
// the end, with no quote inside; false when the directive does not end so.
bool quotedValue(std::u16string_view directive, size_t prefix, bool noInnerQuote, std::u16string_view &out) {
  // A directive no longer than its prefix ends with the opening quote, which must not pass for the
  // closing one. With prefix 12, report-uri=" has 12 characters and fails, while report-uri="" has
  // 13 and gives an empty value.
  if (directive.size() <= prefix || directive.back() != u'"') return false;
  // The result is a view into directive, not a copy, and it is already set when the inner-quote
  // test below returns false, so callers use it only after true.
  out = directive.substr(prefix, directive.size() - prefix - 1);
  return !noInnerQuote || out.find(u'"') == std::u16string_view::npos;
}

} // namespace

// --- Strict-Transport-Security and Public-Key-Pins ---------------------------------------------------------------

void HttpHeaderChecker::checkStrictTransportSecurity() {
  // Set before the flag test, so the header is recorded as met even when securityMessages is off.
  state |= metStrictTransportSecurity;
  if (!(flags & securityMessages)) return;
  takeValue(nameLength_);
  // Comparing with exactly 2 gives one message however often the header is repeated. The
  // directives of each repeated header are still checked below.
  if (++hstsCount == 2) report(HeaderMessage::hstsSentTwice, {getHeaderName().view()}, true);
  enum : uint32_t { subDomains = 1, preload = 2, maxAgeBit = 4 };
  SeenDirectives seen;
  bool anyDirective = false;
  StrStore unknown;
  // repeated(bit) must also record the bit: the has() tests after the loop rely on it, and nothing
  // else here marks these directives. As seen is local, only repeats within one header value are
  // found.
  const auto again = [&](uint32_t bit, HeaderMessage message, std::u16string_view directive) {
    if (seen.repeated(bit)) reportDuplicateDirective(message, directive, getReferenceUrl());
  };
  forEachDirective(rawValue(), [&](std::u16string_view directive) {
    anyDirective = true;
    if (equalsNoCase(directive, u"includeSubDomains")) {
      again(subDomains, HeaderMessage::hstsDuplicateIncludeSubDomains, u"includeSubDomains");
    } else if (equalsNoCase(directive, u"preload")) {
      again(preload, HeaderMessage::hstsDuplicatePreload, u"preload");
    } else if (beginsNoCase(directive, u"max-age=")) {
      // The directive counts as seen before its number is checked, so max-age=abc is listed as
      // unrecognized but not also reported as missing.
      again(maxAgeBit, HeaderMessage::hstsDuplicateMaxAge, u"max-age");
      const std::u16string_view digits = directive.substr(8);
      // 8 is the length of "max-age=". A sign, a space or quotes around the number alone fail the
      // digit test, whereas quotes around the whole directive were already removed by
      // forEachDirective.
      if (digits.empty() || !allDigits(digits)) {
        appendCommaEntry(unknown, directive);
        // Leaves the lambda for this directive only; the next directive is still examined.
        return;
      }
      // The limits are in seconds: 10368000 is 120 days and 31536000 is 365 days. So 86400 gets
      // hstsMaxAgeShort, 15552000 (180 days) gets hstsMaxAgeBelowIdeal, and 31536000 or more gets
      // no message. Zero has to be tested first, or it would count as short.
      const int64_t seconds = decimalNumber(digits);
      if (seconds == 0)
        report(HeaderMessage::hstsMaxAgeZero, {getHeaderName().view()}, false);
      else if (seconds < 10368000)
        report(HeaderMessage::hstsMaxAgeShort, {getHeaderName().view(), NumberArg(seconds)}, false);
      else if (seconds < 31536000)
        report(HeaderMessage::hstsMaxAgeBelowIdeal, {getHeaderName().view(), NumberArg(seconds)}, false);
    } else {
      appendCommaEntry(unknown, directive);
    }
  });
  // Unrecognized directives are collected during the loop so that a single message lists them
  // together.
  if (!unknown.isEmpty()) reportUnrecognizedDirectives(HeaderMessage::hstsInvalid, unknown, getReferenceUrl());
  // A value of just "preload" gets this message and the one about includeSubDomains below.
  if (!anyDirective || !seen.has(maxAgeBit))
    report(HeaderMessage::hstsMissing, {getHeaderName().view(), u"max-age"}, true);
  if (!seen.has(subDomains)) report(HeaderMessage::hstsNoIncludeSubDomains, {getHeaderName().view()}, true);
}

void HttpHeaderChecker::checkPublicKeyPins(bool) {
  state |= metPublicKeyPins;
  if (!(flags & securityMessages)) return;
  takeValue(nameLength_); // the name's length tells the two forms apart
  // This article is passed on explicitly where the Strict-Transport-Security check uses
  // getReferenceUrl().
  const char16_t *page = values::helpAddress(values::HelpAddress::publicKeyPinningArticle);
  enum : uint32_t { subDomains = 1, pin = 2, maxAgeBit = 4, reportUri = 8 };
  SeenDirectives seen;
  bool anyDirective = false;
  int64_t pins = 0;
  StrStore unknown;
  const auto again = [&](uint32_t bit, HeaderMessage message, std::u16string_view directive) {
    if (seen.repeated(bit)) reportDuplicateDirective(message, directive, page);
  };
  forEachDirective(rawValue(), [&](std::u16string_view directive) {
    anyDirective = true;
    std::u16string_view quoted;
    if (equalsNoCase(directive, u"includeSubDomains")) {
      again(subDomains, HeaderMessage::pinsDuplicateIncludeSubDomains, u"includeSubDomains");
    } else if (beginsNoCase(directive, u"pin-sha256=\"")) {
      // Pins are marked and counted without a duplicate message, since several are expected.
      // Counting comes before the value is checked, so a malformed pin gets its own message and is
      // not reported as missing too.
      ++pins;
      seen.mark(pin);
      // 12 is the length of pin-sha256=" with its opening quote. Inner quotes are let through here
      // and left to the base64 check.
      if (!quotedValue(directive, 12, false, quoted)) {
        appendCommaEntry(unknown, directive);
        return;
      }
      const StrStore base64(quoted.size() + 1, quoted);
      if (!base64.checkBase64(nullptr, 0))
        report(HeaderMessage::pinsBadBase64, {getHeaderName().view(), directive}, false);
    } else if (beginsNoCase(directive, u"max-age=")) {
      again(maxAgeBit, HeaderMessage::pinsDuplicateMaxAge, u"max-age");
      // Only the form of the number is checked; unlike Strict-Transport-Security, no range is
      // applied.
      const std::u16string_view digits = directive.substr(8);
      if (digits.empty() || !allDigits(digits)) appendCommaEntry(unknown, directive);
    } else if (beginsNoCase(directive, u"report-uri=\"")) {
      again(reportUri, HeaderMessage::pinsDuplicateReportUri, u"report-uri");
      // The address is recorded as a link only when its closing quote is there and no other quote
      // stands inside; otherwise the whole directive is listed as unrecognized.
      if (quotedValue(directive, 12, true, quoted))
        recordLink(quoted);
      else
        appendCommaEntry(unknown, directive);
    } else {
      appendCommaEntry(unknown, directive);
    }
  });
  if (!unknown.isEmpty()) reportUnrecognizedDirectives(HeaderMessage::pinsInvalid, unknown, page);
  StrStore missing;
  if (!anyDirective || !seen.has(maxAgeBit)) appendCommaEntry(missing, u"max-age");
  if (!seen.has(pin)) appendCommaEntry(missing, u"pin-sha256");
  // pinsTooFew is reached only when max-age and a pin were both seen, so it means exactly one pin.
  // A value with max-age alone gets pinsMissing instead.
  if (!missing.isEmpty())
    report(HeaderMessage::pinsMissing, {getHeaderName().view(), missing.view()}, true, page);
  else if (pins < 2)
    report(HeaderMessage::pinsTooFew, {getHeaderName().view()}, false);
  // This note and the secure-context call below follow for every value, even one without problems.
  report(HeaderMessage::pinsLegacy, {getHeaderName().view()}, false);
  reportSecureContextOnly(HeaderMessage::publicKeyPinsSecureContext);
}

// --- Referrer-Policy and Permissions-Policy ----------------------------------------------------------------------

void HttpHeaderChecker::checkReferrerPolicy() {
  state |= metReferrerPolicy;
  // Counted before the flag test, unlike hstsCount, so headers met with securityMessages off count
  // as well.
  ++referrerPolicyCount;
  if (!(flags & securityMessages)) return;
  takeValue(nameLength_);
  if (referrerPolicyCount == 2) report(HeaderMessage::referrerPolicySentTwice, {}, false);
  if (rawValue().empty()) {
    report(HeaderMessage::referrerPolicyEmpty, {}, true);
    return;
  }
  InterpreterW &in = *engine->interpreter;
  forEachPiece(rawValue(), u',', [&](std::u16string_view token) {
    // Empty entries, as between the commas of "origin,,no-referrer", are skipped without a
    // message; a wholly empty value was reported above.
    if (token.empty()) return;
    const StrStore text(token.size() + 1, token);
    // Each token is judged on its own, so one unknown policy does not stop the check of the next.
    // The list of accepted policies is read from the variable after the check has failed, and a
    // null list becomes an empty view because a string view must not be built from a null pointer.
    if (!checks::checkStringExRP(in, 0, 47, &text, nullptr)) {
      const char16_t *list = in.variables.getStringValue(u"checkstringex47list");
      report(HeaderMessage::referrerPolicyUnknown, {token, list ? std::u16string_view(list) : std::u16string_view()},
             false);
    } else if (equalsNoCase(token, u"unsafe-url")) {
      VarStore *count = in.variables.findOrAdd(std::u16string_view(u"httpheader_refpolicy_unsafeurl_msgcount"));
      // The count lives in the interpreter's variables, not in this object, so the message stays
      // limited to the first unsafe-url for as long as that store keeps the variable.
      if (count->increment(1) <= 1) report(HeaderMessage::referrerPolicyUnsafeUrl, {}, false);
    }
  });
}

void HttpHeaderChecker::checkPermissionsPolicy() {
  takeValue(nameLength_);
  state |= metPermissionsPolicy;
  reportExperimentalHeader(HeaderMessage::permissionsPolicyExperimental, nullptr, false);
  // A finding whose details name no kind is a warning.
  reportPolicyDetails(88, 1, u"checkstringex88details", HeaderMessage::permissionsPolicyProblems,
                      HeaderMessage::permissionsPolicyEmptyProblems, getReferenceUrl(), kindWarning);
}

// --- value lists -------------------------------------------------------------------------------------------------

void HttpHeaderChecker::checkServer() {
  if (!(flags & securityMessages)) return;
  takeValue(nameLength_);
  if (isOneOf(value.view(), serverProducts)) return;
  const StrStore shown = shortenedValue(128);
  // Built by hand rather than through report() so that the advice stands between the message text
  // and the address. The value was compared in full above; only the text shown is shortened.
  StrStore text = messageText(HeaderMessage::serverDetails, {getHeaderName().view(), shown.view()});
  appendExtended(text, HeaderSentence::serverAdvice);
  appendVisit(text, getReferenceUrl());
  deliver(HeaderMessage::serverDetails, text);
}

void HttpHeaderChecker::checkXContentTypeOptions() {
  state |= metXContentTypeOptions;
  if (!(flags & securityMessages)) return;
  takeValue(nameLength_);
  if (isOneOf(value.view(), contentTypeOptions)) return;
  const StrStore shown = shortenedValue(128);
  report(HeaderMessage::xContentTypeOptionsValue, {getHeaderName().view(), shown.view()}, true);
}

void HttpHeaderChecker::checkXFrameOptions() {
  state |= metXFrameOptions;
  if (!(flags & securityMessages)) return;
  takeValue(nameLength_);
  const std::u16string_view raw = trimmed(rawValue());
  int words = 0;
  bool known = false;
  for (size_t i = 0; i < raw.size();) {
    while (i < raw.size() && u16::isHtmlSpace(raw[i])) ++i;
    size_t end = i;
    while (end < raw.size() && !u16::isHtmlSpace(raw[end])) ++end;
    if (end > i) {
      ++words;
      // known describes the last word read, which is enough because it is used only when there is
      // exactly one word.
      known = isOneOf(raw.substr(i, end - i), frameOptions);
    }
    i = end;
  }
  // "SAMEORIGIN" passes. "DENY SAMEORIGIN" has two words and is reported although both are known,
  // and an empty value has none and is reported too.
  if (words == 1 && known) return;
  StrStore text = messageText(HeaderMessage::xFrameOptionsValue, {getHeaderName().view(), raw});
  // Searched anywhere in the value, so the advice also appears when another word precedes
  // ALLOW-FROM.
  if (containsNoCase(raw, u"ALLOW-FROM")) text.appendWord(headerSentence(HeaderSentence::allowFromAdvice));
  appendVisit(text, getReferenceUrl());
  deliver(HeaderMessage::xFrameOptionsValue, text);
}

void HttpHeaderChecker::checkXXSSProtection() {
  state |= metXXssProtection;
  // Stands before the flag test, so this call is made even when securityMessages is off.
  reportNonStandardHeader(HeaderMessage::xXssProtectionNonStandard);
  if (!(flags & securityMessages)) return;
  takeValue(nameLength_);
  report(HeaderMessage::xXssProtectionObsolete, {getHeaderName().view()}, true);
  const std::u16string_view raw = trimmed(rawValue());
  // Decides only about the second message: "0" gets the obsolete message alone, "2" gets both.
  if (isOneOf(raw, xssProtections) || beginsNoCase(raw, u"1; report=")) return;
  report(HeaderMessage::xXssProtectionValue, {getHeaderName().view(), raw}, true);
}
