#pragma once
// The dispatch table of the HTTP response header checker: every known header name with its colon and the action its
// line gets, grouped by first letter; a line is recognised by one branch on its first letter and comparisons (ignoring
// case) with that letter's names only.
#include <cstdint>
#include <string_view>

#include "engine/links/http_header_messages.h"

namespace http_headers {

enum class Action : uint8_t {
  acceptCh,
  acceptChLifetime,
  acceptRanges,
  allowCredentials,
  allowMethods,
  allowOrigin,
  maxAge,
  age,
  allow,
  cacheControl,
  clearSiteData,
  contentEncoding,
  contentLength,
  csp,
  cspReportOnly,
  embedderPolicy,
  openerPolicy,
  resourcePolicy,
  expectCt,
  featurePolicy,
  httpDate, // Date and Last-Modified (message: the date error)
  expires,
  largeAllocation,
  link,
  permissionsPolicy,
  pragma,
  publicKeyPins,
  publicKeyPinsReportOnly,
  referrerPolicy,
  refresh,
  retryAfter,
  server,
  setLogin,
  speculationRules,
  strictTransportSecurity,
  transferEncoding,
  unquotedUrl, // Content-Location and SourceMap
  xContentTypeOptions,
  xDnsPrefetchControl,
  xFrameOptions,
  xUaCompatible,
  xXssProtection,
  experimentalJson,    // the experimental note (message, wording on), then the JSON check (second)
  experimentalLimited, // the experimental note, wording on
  experimental,        // the experimental note, wording off
  limitedSupport,
  deprecated,
  xSourceMap, // the deprecated note with the SourceMap page, then the unquoted URL check
  refererMisspelled,
  setCookie2,
  serverDetails, // the server-detail note (with general security messages)
  none,          // recognised and left alone
};

struct HeaderRow {
  std::u16string_view name; // with its colon
  Action action;
  HeaderMessage message = HeaderMessage::count; // count: none
  HeaderMessage second = HeaderMessage::count;
};

// The row whose name with its colon begins line (ignoring case); null when none does.
const HeaderRow *findHeaderRow(std::u16string_view line);

} // namespace http_headers
