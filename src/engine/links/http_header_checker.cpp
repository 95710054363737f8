// The walk of the HTTP response header checker: the dispatch table by first letter, the helpers every checker
// shares (value, name, reference page, messages, recorded links), the common notes and the two summary checks.
#include "engine/links/http_header_checker.h"

#include <cstddef>

#include "base/exception.h"
#include "base/file_store.h"
#include "engine/api/job_class.h"
#include "engine/values/media_types.h"
#include "engine/api/settings_flags.h"
#include "engine/core/document_checkers.h"
#include "engine/core/engine_links.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/val_engine.h"
#include "engine/links/http_header_table.h"
#include "engine/links/http_header_text.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/values/ascii_names.h"
#include "engine/values/help_addresses.h"
#include "platform/text.h"

using namespace http_headers;
using values::HelpAddress;
using values::helpAddress;

namespace {

// The options the checker reads.
constexpr int32_t securityGroup = settings::securityFlags;
constexpr uint32_t securityMessagesBit = 0x10000; // general security messages

// The headers without a reference page.
constexpr std::u16string_view unreferenced[] = {
    u"Accept-CH-Lifetime",          u"Digest",     u"Large-Allocation", u"Public-Key-Pins",
    u"Public-Key-Pins-Report-Only", u"Want-Digest"};

} // namespace

// Both options are read once here and kept as bits of flags, so a change of the settings during
// the walk does not reach the tests that use flags.
HttpHeaderChecker::HttpHeaderChecker(ValEngine &engine) : engine(&engine) {
  if (engine.settingsFlag(securityGroup, securityMessagesBit)) flags |= securityMessages;
  if (engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo)) flags |= extendedInfo;
}

// name, referenceUrl, lineStart and cursor are set anew for each line, while state, maxAge and the
// counters run on over all lines. The summaries depend on that: they judge the whole set of
// headers, not the last line.
void HttpHeaderChecker::checkHeaders() {
  try {
    // Without a job or without stored header lines the count is 0 and the loop is skipped, but the
    // summaries still run. With security messages on, such a run reports the headers of
    // checkMissingHeaders as missing.
    FileStore *headers = engine->run.job ? engine->run.job->headerLines.get() : nullptr;
    const uint64_t count = headers ? headers->lines.inarray : 0;
    for (uint64_t i = 0; i < count; ++i) {
      // currentLine, lineStart and cursor all point into the stored line, so the store must not
      // change or release its lines while a checker works on one.
      currentLine = headers->lines[i]->view();
      size_t start = 0;
      while (start < currentLine.size() && u16::isHtmlSpace(currentLine[start])) ++start;
      // A line that is empty or only white space is skipped before lineStart and cursor are set,
      // so no checker runs on it.
      if (start == currentLine.size()) continue;
      lineStart = currentLine.data() + start;
      cursor = lineStart;
      // Both strings are caches that getHeaderName and getReferenceUrl fill only when empty.
      // Without the clearing, messages for this line would show the name and page of the header
      // before it.
      name.clear();
      referenceUrl.clear();
      // A line with no row in the table is passed over without a message. value is not cleared
      // here: until takeValue runs it still holds the text of an earlier header.
      if (const HeaderRow *row = findHeaderRow(currentLine.substr(start))) {
        // The row's name includes the colon, so "Age:" gives 4 and takeValue lands directly behind
        // the colon.
        nameLength_ = static_cast<int64_t>(row->name.size());
        dispatch(*row);
      }
    }
    // This has to wait for the end of the loop, because the header that sets a bit of state may
    // stand in the last line.
    if (flags & securityMessages) checkMissingHeaders();
    if (engine->settingsFlag(settings::searchEngineFlags, settings::searchEngineMessages)) checkCacheControlSummary();
  } catch (const Exception &caught) {
    rethrowWrapped(u"2016063005: ", caught);
  }
}

void HttpHeaderChecker::dispatch(const HeaderRow &row) {
  switch (row.action) {
  case Action::acceptCh: checkAcceptCH(); break;
  case Action::acceptChLifetime: checkAcceptCHLifetime(); break;
  case Action::acceptRanges: checkAcceptRanges(); break;
  case Action::allowCredentials: checkAccessControlAllowCredentials(); break;
  case Action::allowMethods: checkAccessControlAllowMethods(); break;
  case Action::allowOrigin: checkAccessControlAllowOrigin(); break;
  case Action::maxAge: checkAccessControlMaxAge(); break;
  case Action::age: checkAge(); break;
  case Action::allow: checkAllow(); break;
  case Action::cacheControl: checkCacheControl(); break;
  case Action::clearSiteData: checkClearSiteData(); break;
  case Action::contentEncoding: checkContentEncoding(); break;
  case Action::contentLength: checkContentLength(); break;
  case Action::csp: checkContentSecurityPolicy(); break;
  case Action::cspReportOnly: checkContentSecurityPolicyReportOnly(); break;
  // For the three cross-origin policies the value is taken here, before their checkers start; the
  // plain calls around them get only the line and nameLength_.
  case Action::embedderPolicy:
    takeValue(nameLength_);
    checkCrossOriginEmbedderPolicy();
    break;
  case Action::openerPolicy:
    takeValue(nameLength_);
    checkCrossOriginOpenerPolicy();
    break;
  case Action::resourcePolicy:
    takeValue(nameLength_);
    checkCrossOriginResourcePolicy();
    break;
  case Action::expectCt: checkExpectCT(); break;
  case Action::featurePolicy: checkFeaturePolicy(); break;
  case Action::httpDate: checkHttpDateHeader(row.message, false); break;
  case Action::expires: checkHttpDateHeader(row.message, true); break;
  case Action::largeAllocation: checkLargeAllocation(); break;
  case Action::link: checkLink(); break;
  case Action::permissionsPolicy: checkPermissionsPolicy(); break;
  case Action::pragma: checkPragma(); break;
  case Action::publicKeyPins: checkPublicKeyPins(false); break;
  case Action::publicKeyPinsReportOnly: checkPublicKeyPins(true); break;
  case Action::referrerPolicy: checkReferrerPolicy(); break;
  case Action::refresh: checkRefresh(); break;
  case Action::retryAfter: checkRetryAfter(); break;
  case Action::server: checkServer(); break;
  case Action::setLogin: checkSetLogin(); break;
  case Action::speculationRules: checkSpeculationRules(); break;
  case Action::strictTransportSecurity: checkStrictTransportSecurity(); break;
  case Action::transferEncoding: checkTransferEncoding(); break;
  case Action::unquotedUrl: checkUnquotedUrlHeader(); break;
  case Action::xContentTypeOptions: checkXContentTypeOptions(); break;
  case Action::xDnsPrefetchControl: checkXDNSPrefetchControl(); break;
  case Action::xFrameOptions: checkXFrameOptions(); break;
  case Action::xUaCompatible: checkXUACompatible(); break;
  case Action::xXssProtection: checkXXSSProtection(); break;
  // This row carries two messages: row.message for the experimental note and row.second for the
  // check of the JSON string value.
  case Action::experimentalJson:
    reportExperimentalHeader(row.message, nullptr, true);
    checkJsonStringHeader(row.second);
    break;
  case Action::experimentalLimited: reportExperimentalHeader(row.message, nullptr, true); break;
  case Action::experimental: reportExperimentalHeader(row.message, nullptr, false); break;
  case Action::limitedSupport: reportLimitedSupportHeader(row.message); break;
  case Action::deprecated: reportDeprecatedHeader(row.message); break;
  // The note links to the page of the successor header, SourceMap, not to one for the name in the
  // line. page is a local whose buffer is passed on as a pointer, so it must live until
  // reportDeprecatedHeader returns.
  case Action::xSourceMap: {
    StrStore page(helpAddress(HelpAddress::httpHeaderReference));
    page.appendText(u"SourceMap");
    reportDeprecatedHeader(row.message, page.c_str(), headerSentence(HeaderSentence::useSourceMap));
    checkUnquotedUrlHeader();
    break;
  }
  case Action::refererMisspelled: report(row.message, {}, false); break;
  case Action::setCookie2: checkSetCookie2(); break;
  // The security option is tested here, since reportServerDetails itself reports without any
  // condition.
  case Action::serverDetails:
    if (flags & securityMessages) reportServerDetails(row.message);
    break;
  case Action::none: break;
  }
}

// --- helpers ---------------------------------------------------------------------------------------------------

void HttpHeaderChecker::takeValue(int64_t nameLength) {
  // For "Age: 60 " with nameLength 4, cursor first stands on the blank after the colon, then moves
  // to the 6. value becomes "60", while rawValue still returns "60 " with the trailing blank.
  const char16_t *end = currentLine.data() + currentLine.size();
  cursor = lineStart + nameLength;
  // Keeps end - cursor from going negative below, where the cast to size_t would turn it into a
  // huge length.
  if (cursor > end) cursor = end;
  while (cursor < end && u16::isHtmlSpace(*cursor)) ++cursor;
  const std::u16string_view rest = trimmed(std::u16string_view(cursor, static_cast<size_t>(end - cursor)));
  value.setStringAndStringLength(rest.data(), static_cast<int64_t>(rest.size()));
}

// Before takeValue has run, cursor equals lineStart, so the result is then the whole line
// including the header's name.
std::u16string_view HttpHeaderChecker::rawValue() const {
  const char16_t *end = currentLine.data() + currentLine.size();
  return std::u16string_view(cursor, static_cast<size_t>(end - cursor));
}

const StrStore &HttpHeaderChecker::getHeaderName() {
  // An empty name means "not looked up yet" for this line. If no name can be found it stays empty,
  // and the next call simply searches again.
  if (name.isEmpty()) {
    const std::u16string_view line(lineStart, static_cast<size_t>(currentLine.data() + currentLine.size() - lineStart));
    const size_t colon = line.find(u':');
    // A colon in the first position would give an empty name, so it is treated like a missing
    // colon.
    if (colon != std::u16string_view::npos && colon >= 1)
      name.setStringAndStringLength(line.data(), static_cast<int64_t>(colon));
  }
  return name;
}

const char16_t *HttpHeaderChecker::getReferenceUrl(const char16_t *explicitAddress) {
  // An explicit address is returned without being cached, so a later call without one still gets
  // the header's own page.
  if (explicitAddress) return explicitAddress;
  if (!referenceUrl.isEmpty()) return referenceUrl.c_str();
  const std::u16string_view header = getHeaderName().view();
  // Null tells appendVisit to add no sentence; callers can pass the result on without a test of
  // their own.
  for (std::u16string_view none : unreferenced)
    if (ascii_names::equalsNoCase(header, none)) return nullptr;
  if (ascii_names::equalsNoCase(header, u"Permissions-Policy")) return helpAddress(HelpAddress::permissionsPolicyHelp);
  // The name is appended as the server wrote it, so a line "retry-after: 5" yields an address
  // ending in "retry-after". The returned pointer belongs to referenceUrl and is good only until
  // the next line clears it.
  referenceUrl.setString(helpAddress(HelpAddress::httpHeaderReference));
  referenceUrl.appendUnicodeString(header);
  return referenceUrl.c_str();
}

StrStore HttpHeaderChecker::messageText(HeaderMessage message, std::initializer_list<std::u16string_view> args) {
  StrStore text;
  appendMessageText(headerMessage(message).text, args, text);
  return text;
}

void HttpHeaderChecker::deliver(HeaderMessage message, const StrStore &text, uint32_t kind) {
  const HeaderMessageEntry &entry = headerMessage(message);
  // A header line has no position in the document, so the sink gets a default Location.
  const Location noPlace;
  // The table's kind wins. The kind parameter counts only for entries whose own kind is 0, so
  // passing one for another entry has no effect.
  program_messages::addMessage(*engine->interpreter, entry.flags, entry.number, entry.kind ? entry.kind : kind,
                               entry.category, text, &noPlace);
}

void HttpHeaderChecker::report(HeaderMessage message, std::initializer_list<std::u16string_view> args,
                               bool withReference, const char16_t *explicitAddress) {
  StrStore text = messageText(message, args);
  if (withReference) appendVisit(text, getReferenceUrl(explicitAddress));
  deliver(message, text);
}

StrStore HttpHeaderChecker::shortenedValue(int64_t n) const {
  // The shortening works on a copy, because value must stay complete for the checks that follow.
  StrStore shown(value);
  shown.shortenWithEllipsis(n);
  return shown;
}

void HttpHeaderChecker::reportUnrecognizedDirectives(HeaderMessage message, const StrStore &list,
                                                     const char16_t *address) {
  StrStore text = messageText(message, {getHeaderName().view(), list.view()});
  // A comma suggests that the directives were separated with the wrong sign: "a 'self', b 'self'"
  // gets the advice, a single unknown directive does not.
  if (list.view().find(u',') != std::u16string_view::npos) appendExtended(text, HeaderSentence::separateWithSemicolons);
  appendVisit(text, address);
  deliver(message, text);
}

void HttpHeaderChecker::appendVisit(StrStore &text, const char16_t *address) const {
  if (address) engine->appendVisitForMoreInfo(text, address, 0);
}

void HttpHeaderChecker::appendExtended(StrStore &text, HeaderSentence sentence) const {
  if (flags & extendedInfo) text.appendWord(headerSentence(sentence));
}

bool HttpHeaderChecker::standardsMode() const { return (engine->runFlags & ValEngine::runStandardsMode) != 0; }

bool HttpHeaderChecker::servedOverHttps() const { return markup::isHTTPSRequested(*engine); }

void HttpHeaderChecker::recordLink(std::u16string_view url) {
  // link holds a pointer to this local string, which exists only until recordLink returns, so it
  // is declared before the call and kept alive across it.
  const StrStore text(url.size() + 1, url);
  LinkArgs link;
  link.text = &text;
  const std::u16string_view header = getHeaderName().view();
  // Link gets a fixed comment whatever its letter case in the line. Other names are used as
  // written: "refresh" gives "HTTP refresh Header".
  if (ascii_names::equalsNoCase(header, u"Link")) {
    link.typeText.setString(u"HTTP Link Header");
  } else {
    StrStore comment(u"HTTP ");
    comment.appendUnicodeString(header).appendText(u" Header");
    link.typeText.setString(comment.c_str(), comment.length);
  }
  engine->addLink(link);
}

// --- the common notes ------------------------------------------------------------------------------------------

void HttpHeaderChecker::reportSecureContextOnly(HeaderMessage message, const char16_t *explicitAddress) {
  // A page served over HTTPS already meets the condition the message is about, so nothing is
  // reported.
  if (servedOverHttps()) return;
  report(message, {getHeaderName().view()}, true, explicitAddress);
}

void HttpHeaderChecker::reportDeprecatedHeader(HeaderMessage message, const char16_t *explicitAddress,
                                               const char16_t *extraText) {
  StrStore text = messageText(message, {getHeaderName().view()});
  // Callers that give no extraText pass null through to appendWord. The extra sentence comes
  // before the visit sentence.
  text.appendWord(extraText);
  appendVisit(text, getReferenceUrl(explicitAddress));
  deliver(message, text);
}

void HttpHeaderChecker::reportDuplicateDirective(HeaderMessage message, std::u16string_view directive,
                                                 const char16_t *noteOrAddress) {
  StrStore text = messageText(message, {getHeaderName().view(), directive});
  if (noteOrAddress && (flags & extendedInfo)) {
    // One parameter serves two purposes, told apart by its beginning: text starting with "http",
    // in any letter case, goes into the visit sentence as an address. A note in words must
    // therefore not begin that way. Without extended information neither form is added.
    if (ascii_names::beginsNoCase(noteOrAddress, u"http"))
      appendVisit(text, noteOrAddress);
    else
      text.appendWord(noteOrAddress);
  }
  deliver(message, text);
}

void HttpHeaderChecker::reportExperimentalHeader(HeaderMessage message, const char16_t *explicitAddress, bool wording) {
  const char16_t *words =
      headerSentence(wording ? HeaderSentence::experimentalLimited : HeaderSentence::experimentalMaybeNone);
  report(message, {getHeaderName().view(), words}, true, explicitAddress);
}

void HttpHeaderChecker::reportNonStandardHeader(HeaderMessage message, const char16_t *explicitAddress) {
  // Outside standards mode the use of a non-standard header is passed over in silence.
  if (!standardsMode()) return;
  report(message, {getHeaderName().view()}, true, explicitAddress);
}

void HttpHeaderChecker::reportLimitedSupportHeader(HeaderMessage message, const char16_t *explicitAddress) {
  report(message, {getHeaderName().view()}, true, explicitAddress);
}

void HttpHeaderChecker::reportServerDetails(HeaderMessage message) {
  // The message shows the line from the header's name to its end, so name and value both appear;
  // it has no reference page.
  const std::u16string_view line(lineStart, static_cast<size_t>(currentLine.data() + currentLine.size() - lineStart));
  report(message, {line}, false);
}

// --- the summary checks ----------------------------------------------------------------------------------------

void HttpHeaderChecker::checkMissingHeaders() {
  // The counters cover the whole walk, so a document sent with two such headers gets one message
  // with the number 2, not one message per line.
  if (cspCount >= 2) report(HeaderMessage::cspSentTimes, {NumberArg(cspCount)}, false);
  if (cspReportOnlyCount >= 2) report(HeaderMessage::cspReportOnlySentTimes, {NumberArg(cspReportOnlyCount)}, false);
  // One row per header: whether to report it, the message, and what to append. A row names either
  // header or page, and header takes precedence if both are set.
  struct Missing {
    bool missing;
    HeaderMessage message;
    HeaderSentence explanation;
    HeaderSentence advice;  // count: none
    const char16_t *header; // the reference page of this header; null: page
    const char16_t *page;
  };
  const bool extended = engine->settingsFlag(settings::outputFlags, settings::showExtendedInfo);
  // count is not a sentence of its own, so it can stand for "no advice"; it must be tested before
  // headerSentence is called with it.
  const HeaderSentence none = HeaderSentence::count;
  // The order of the rows is the order of the messages. Strict-Transport-Security is asked for
  // only over HTTPS, and X-XSS-Protection only with legacy support enabled; the other rows depend
  // on their state bit alone. A new row needs a bit that its header's checker sets, or it would be
  // reported every time.
  const Missing steps[] = {
      {!(state & metStrictTransportSecurity) && servedOverHttps(), HeaderMessage::noStrictTransportSecurity,
       HeaderSentence::hstsExplanation, HeaderSentence::considerSetting, u"Strict-Transport-Security", nullptr},
      {!(state & metPermissionsPolicy), HeaderMessage::noPermissionsPolicy,
       HeaderSentence::permissionsPolicyExplanation, HeaderSentence::considerSetting, nullptr,
       helpAddress(HelpAddress::permissionsPolicyGuide)},
      {!(state & metReferrerPolicy), HeaderMessage::noReferrerPolicy, HeaderSentence::referrerPolicyExplanation,
       HeaderSentence::considerSetting, u"Referrer-Policy", nullptr},
      {!(state & metXContentTypeOptions), HeaderMessage::noXContentTypeOptions,
       HeaderSentence::xContentTypeOptionsExplanation, HeaderSentence::considerNosniff, u"X-Content-Type-Options",
       nullptr},
      {!(state & metXFrameOptions), HeaderMessage::noXFrameOptions, HeaderSentence::xFrameOptionsExplanation,
       HeaderSentence::considerSameOrigin, u"X-Frame-Options", nullptr},
      {markup::isLegacyEnabled(*engine) && !(state & metXXssProtection), HeaderMessage::noXXssProtection,
       HeaderSentence::xXssProtectionExplanation, HeaderSentence::recommendModeBlock, u"X-XSS-Protection", nullptr},
      {!(state & metContentSecurityPolicy), HeaderMessage::noContentSecurityPolicy, HeaderSentence::cspExplanation,
       none, u"Content-Security-Policy", nullptr},
  };
  for (const Missing &step : steps) {
    if (!step.missing) continue;
    StrStore text = messageText(step.message, {});
    // The explanation needs the extended information option, while the advice in the next step is
    // added without it.
    if (extended) text.appendWord(headerSentence(step.explanation));
    if (step.advice != none) text.appendWord(headerSentence(step.advice));
    StrStore page(step.page);
    // For rows with a header, page starts from a null address and gets its content here: the
    // reference base followed by the header's name.
    if (step.header) page.setString(helpAddress(HelpAddress::httpHeaderReference)).appendText(step.header);
    appendVisit(text, page.c_str());
    deliver(step.message, text);
  }
}

// Gives at most one note on caching, and only when the document's media type falls into one of
// three classes. It reads the bits and the max-age gathered during the walk, so it must run after
// the last line.
void HttpHeaderChecker::checkCacheControlSummary() {
  const char16_t *mediaType = engine->interpreter->variables.getStringValue(u"httpheadermimetype");
  if (!mediaType || !*mediaType) return;
  // This class is excluded first, so a type that also matches one of the three classes below still
  // gets no note.
  if (classifyMediaTypeText(25023, mediaType) == 1) return;
  if (classifyMediaTypeText(25010, mediaType) != 1 && classifyMediaTypeText(25009, mediaType) != 1 &&
      classifyMediaTypeText(25014, mediaType) != 1)
    return;
  HeaderMessage message;
  // The first match decides. With both no-store and a max-age of 60, only the no-store note
  // appears, since a lifetime means nothing for a response that may not be stored. maxAgeSet is
  // tested because 0 is a valid max-age as well as the field's initial value. A max-age of 3600 is
  // reported, 86400 is not.
  if (!(state & metCacheControl))
    message = HeaderMessage::noCacheControl;
  else if (state & metNoStore)
    message = HeaderMessage::cacheControlNoStore;
  else if ((state & maxAgeSet) && maxAge < 86400)
    message = HeaderMessage::cacheControlShortMaxAge;
  else
    return;
  StrStore text = messageText(message, {});
  // One of the two sentences is added in either case; the option only chooses between the longer
  // and the shorter one.
  text.appendWord(headerSentence((flags & extendedInfo) ? HeaderSentence::cacheExtended : HeaderSentence::cacheShort));
  deliver(message, text);
}

// --- the registration ------------------------------------------------------------------------------------------

namespace {

class HttpHeaderChecksImpl final : public HttpHeaderChecks {
public:
  // A new checker for each call keeps bits, counters and maxAge of one document out of the next.
  // The object itself has no fields, so it carries nothing from run to run.
  void checkHttpHeaders(ValEngine &engine) override {
    HttpHeaderChecker checker(engine);
    checker.checkHeaders();
  }
};

HttpHeaderChecksImpl g_httpHeaderChecks;

} // namespace

// The pointer refers to an object of static storage duration: callers must not delete it.
HttpHeaderChecks *httpHeaderChecksArea() { return &g_httpHeaderChecks; }
