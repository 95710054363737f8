#pragma once
// HttpHeaderChecker: the checker of one document's HTTP response header lines (job string 8009). One checker lives
// for one call of checkHeaders within one validation run: it walks the lines in their order, recognises a header by
// its first letter and then that letter's names with their colon (a table made at compile time), hands each known
// header to its checker, and afterwards reports what is missing from the whole set of headers and, for style sheets,
// scripts and images, what the Cache-Control headers leave uncached.
//
// Every finding is one message of the run through the program message sink (engine/core/message_sink.h), with the
// number, kind, category, flags word and text of the message table (http_header_messages.h); a few checkers record
// the URLs they find as links of the document (ValEngine::addLink). The lines are read in place, never changed.
//
// The walk is in http_header_checker.cpp, the checkers of Accept-CH to Feature-Policy in http_header_values.cpp, the
// security headers in http_header_security.cpp, the link, date and other value headers in http_header_links.cpp.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/str_store.h"
#include "engine/links/http_header_messages.h"

class ValEngine;
class HttpHeaderChecks;

namespace http_headers {
struct HeaderRow;
}

class HttpHeaderChecker {
public:
  // Bits of state (HeaderCheckState): what the checkers met, read by later lines and by the summary checks.
  enum HeaderCheckState : uint32_t {
    metReferrerPolicy = 0x1,
    metXContentTypeOptions = 0x2,
    metXFrameOptions = 0x4,
    metXXssProtection = 0x8,
    metContentSecurityPolicy = 0x10,
    metPublicKeyPins = 0x20,
    setCookie2Noted = 0x40,
    metExpectCt = 0x80,
    metStrictTransportSecurity = 0x100,
    metCacheControl = 0x200,
    metNoStore = 0x400,
    maxAgeSet = 0x800,
    xUaCompatibleNoted = 0x1000,
    metPermissionsPolicy = 0x2000,
  };
  // Bits of flags.
  enum : uint32_t { securityMessages = 0x1, extendedInfo = 0x2 };

  // Binds the run and reads the general security messages and extended information options.
  explicit HttpHeaderChecker(ValEngine &engine);
  HttpHeaderChecker(const HttpHeaderChecker &) = delete;
  HttpHeaderChecker &operator=(const HttpHeaderChecker &) = delete;

  // The walk over the job's header lines, then the summary checks. A failure of the walk is rethrown with the prefix
  // "2016063005: " and the caught exception's class name; the remaining lines and the summaries are not run.
  void checkHeaders();

  // --- the fields of the walk -----------------------------------------------------------------------------------
  StrStore value;        // the current header's value, trimmed (takeValue)
  StrStore name;         // the current header's name as written (getHeaderName; emptied at each line)
  StrStore referenceUrl; // the reference page of the current header (emptied at each line)
  int64_t referrerPolicyCount = 0;
  int64_t cspCount = 0;
  int64_t cspReportOnlyCount = 0;
  int64_t retryAfterCount = 0;
  int64_t expectCtCount = 0;
  int64_t hstsCount = 0;
  int64_t maxAge = 0;                  // the first max-age of a Cache-Control header, while state has maxAgeSet
  const char16_t *cursor = nullptr;    // where the value begins (the line start until takeValue)
  const char16_t *lineStart = nullptr; // the first character of the line after leading white space
  std::u16string_view currentLine;     // the current line as received
  ValEngine *engine;
  uint32_t state = 0;
  uint32_t flags = 0;

private:
  // Runs the action of a recognised line.
  void dispatch(const http_headers::HeaderRow &row);

  // --- helpers every checker shares (http_header_checker.cpp) ----------------------------------------------------
  // Moves cursor past nameLength units (the name and its colon) and white space; value becomes the rest, trimmed.
  void takeValue(int64_t nameLength);
  // The text from cursor to the end of the line (after takeValue: the value with its trailing white space).
  std::u16string_view rawValue() const;
  // The name as written in the line (the text before its first colon).
  const StrStore &getHeaderName();
  // The reference page of the current header: explicit when given, else by the name; null when it has none.
  const char16_t *getReferenceUrl(const char16_t *explicitAddress = nullptr);
  // The text of a message: its template with the fields filled from args.
  StrStore messageText(http_headers::HeaderMessage message, std::initializer_list<std::u16string_view> args);
  // Delivers a message with the text given (kind: the table's, or the one given for a details kind).
  void deliver(http_headers::HeaderMessage message, const StrStore &text, uint32_t kind = 0);
  // Delivers the message with the template filled from args and, with withReference, the reference page (or the
  // explicit address).
  void report(http_headers::HeaderMessage message, std::initializer_list<std::u16string_view> args, bool withReference,
              const char16_t *explicitAddress = nullptr);
  // A copy of value shortened to n units ("..." at the end of a longer one).
  StrStore shortenedValue(int64_t n) const;
  // The invalid-directives message of a policy header: the list, the advice to separate with semicolons when the
  // list holds a comma (extended information), the visit sentence for address.
  void reportUnrecognizedDirectives(http_headers::HeaderMessage message, const StrStore &list, const char16_t *address);
  // Appends the visit sentence for address (nothing for null or without extended information).
  void appendVisit(StrStore &text, const char16_t *address) const;
  // Appends a sentence with one blank before it, only with extended information.
  void appendExtended(StrStore &text, http_headers::HeaderSentence sentence) const;
  bool standardsMode() const;
  bool servedOverHttps() const;
  // Records url as a link of the document with the header's link comment.
  void recordLink(std::u16string_view url);

  // --- the common notes -----------------------------------------------------------------------------------------
  void reportSecureContextOnly(http_headers::HeaderMessage message, const char16_t *explicitAddress = nullptr);
  void reportDeprecatedHeader(http_headers::HeaderMessage message, const char16_t *explicitAddress = nullptr,
                              const char16_t *extraText = nullptr);
  void reportDuplicateDirective(http_headers::HeaderMessage message, std::u16string_view directive,
                                const char16_t *noteOrAddress);
  void reportExperimentalHeader(http_headers::HeaderMessage message, const char16_t *explicitAddress, bool wording);
  void reportNonStandardHeader(http_headers::HeaderMessage message, const char16_t *explicitAddress = nullptr);
  void reportLimitedSupportHeader(http_headers::HeaderMessage message, const char16_t *explicitAddress = nullptr);
  // The server-detail note of the walk.
  void reportServerDetails(http_headers::HeaderMessage message);

  // --- the summary checks ---------------------------------------------------------------------------------------
  void checkMissingHeaders();
  void checkCacheControlSummary();

  // --- Accept-CH to Feature-Policy (http_header_values.cpp) ---------------------------------------------------------
  void checkAcceptCH();
  void checkAcceptCHLifetime();
  void checkAcceptRanges();
  void checkAccessControlAllowCredentials();
  void checkAccessControlAllowMethods();
  void checkAccessControlAllowOrigin();
  void checkAccessControlMaxAge();
  void checkAge();
  void checkAllow();
  void checkCacheControl();
  void checkClearSiteData();
  void checkContentEncoding();
  void checkContentLength();
  void checkContentSecurityPolicy();
  void checkContentSecurityPolicyReportOnly();
  void checkCrossOriginEmbedderPolicy();
  void checkCrossOriginOpenerPolicy();
  void checkCrossOriginResourcePolicy();
  void checkExpectCT();
  void checkFeaturePolicy();
  // A policy header's findings (string check number on value) as one message; false when the value passed.
  void reportPolicyDetails(int32_t check, int32_t checkFlags, const char16_t *variable,
                           http_headers::HeaderMessage withValue, http_headers::HeaderMessage emptyValue,
                           const char16_t *address, uint32_t missingKind);

  // --- the security headers (http_header_security.cpp) ------------------------------------------------------------
  void checkPermissionsPolicy();
  void checkPublicKeyPins(bool reportOnly);
  void checkReferrerPolicy();
  void checkServer();
  void checkStrictTransportSecurity();
  void checkXContentTypeOptions();
  void checkXFrameOptions();
  void checkXXSSProtection();

  // --- links, dates and other values (http_header_links.cpp) -------------------------------------------------------
  void checkLink();
  void checkRefresh();
  void checkSpeculationRules();
  void checkUnquotedUrlHeader();
  void checkHttpDateHeader(http_headers::HeaderMessage message, bool expiresForm);
  void checkRetryAfter();
  void checkJsonStringHeader(http_headers::HeaderMessage message);
  void checkTransferEncoding();
  void checkLargeAllocation();
  void checkPragma();
  void checkSetCookie2();
  void checkSetLogin();
  void checkXDNSPrefetchControl();
  void checkXUACompatible();

  int64_t nameLength_ = 0; // the length of the recognised name with its colon
};

// The checker as the validation run reaches it (the core's HttpHeaderChecks), registered when the library starts.
HttpHeaderChecks *httpHeaderChecksArea();
