#pragma once
// The link checker's fixed numbers: the prefixes of its failure texts and the codes its exports answer with.
#include <cstdint>

namespace linkids {

// Failure boxes of the link-check job (the job thread ends, one link's dispatch failed, taking a link failed).
inline constexpr const char16_t *jobFailed = u"Exception 2011031503 (v26.0200): ";
inline constexpr const char16_t *dispatchFailed = u"Exception 2012111603 (v26.0200): ";
inline constexpr const char16_t *takeLinkFailed = u"2013042900 (v26.0200): ";

// Failure boxes of the HTTP client pool ("Brindle: Error"): taking a client, the time-out sweep, the abort of every
// request.
inline constexpr const char16_t *takeClientFailed =
    u"LinksArrayControlClass::getAvailableHttpCli(): Exception 2011033005: ";
inline constexpr const char16_t *sweepFailed = u"2011033004 in LinksArrayControlClass::abortHttp_Timeouts(): ";
inline constexpr const char16_t *abortAllFailed = u"2011040800: ";

// Prefixes of the failures of an HTTP check, thrown on to the job: the start of a request, its end, a redirect.
inline constexpr const char16_t *wrapRequestStart = u"2012120742: ";
inline constexpr const char16_t *wrapRequestEnd = u"2012120716: ";
inline constexpr const char16_t *wrapRedirect = u"2012120717: ";

// The public reference page on status 405 named in its note.
inline constexpr const char16_t *status405Page = u"https://developer.mozilla.org/en-US/docs/Web/HTTP/Status/405";

// Prefix of a failure in the link set's own steps.
inline constexpr const char16_t *wrapLinkSet = u"2012120701: ";

} // namespace linkids
