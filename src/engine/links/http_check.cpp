// http: and https: links: the request, its events, the result with its notes and warnings, and the user program.
#include "engine/links/http_check.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <shared_mutex>

#include "base/error_info.h"
#include "base/exception.h"
#include "base/global_config.h"
#include "base/proxy_options.h"
#include "base/str_store.h"
#include "base/text_search.h"
#include "base/url_record.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/link_check_context.h"
#include "engine/config/cfg_store.h"
#include "engine/links/http_pool.h"
#include "engine/links/image_info.h"
#include "engine/links/link_check_job.h"
#include "engine/links/link_class.h"
#include "engine/links/link_set.h"
#include "engine/links/links_ids.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/values/value_numbers.h"
#include "platform/clock.h"
#include "platform/text.h"

namespace linkhttp {

namespace {

// While startHttpRequest waits, it looks at the stop flags and the link check timer only between
// two such waits, so a larger value makes a stop take effect later.
constexpr uint32_t waitMs = 500;        // one wait for a free slot
constexpr int32_t redirectLimit = 20;   // redirects followed in a row
constexpr uint32_t mediaCheckOff = 0x2; // bit of the second link flag word: good responses keep their media type
constexpr std::u16string_view programName = u"onLinkChecked_HTTP";

// Null until registerGoodResponseJudge is called. HttpCliRequestDone loads it once into a local,
// so its null test and its call use the same pointer; with null, good responses keep their result
// unjudged.
std::atomic<GoodResponseJudge> g_judge{nullptr};

using Fields = std::unique_lock<std::shared_mutex>;

// Null when the engine has no globals or no job context is set. The request events get no context
// passed in, so they fetch it here and have to cope with null.
LinkCheckRunContext *jobContext() {
  EngineGlobals *globals = engineGlobals();
  return globals ? globals->linkCheckRunContext.get() : nullptr;
}

bool containsNoCase(std::u16string_view text, std::u16string_view part) { return viewFind(text, part, 0, true) >= 0; }

std::u16string decimal(int64_t value) { return std::u16string(StrStore().appendInt64(value).view()); }

// A duration as "%.1fs".
std::u16string formatSeconds(double seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1fs", seconds);
  return u16::fromUtf8(text);
}

// Takes linkLock exclusively, and a shared_mutex can't be locked twice by one thread: a caller
// that already holds the lock, even shared, must not call this. The mode selects which text
// setText changes and whether it replaces or appends.
void addNote(LinksArrayControlClass &set, LinkClass &link, const std::u16string &text, int32_t mode) {
  Fields fields(set.linkLock);
  link.setText(text.c_str(), mode);
}

// "[ERROR:n] " (for an error that counts), the status, " - " and the reason phrase or "[no reason]".
std::u16string responseText(const http::Outcome &outcome, uint16_t error) {
  // Status 404 with reason "Not Found" and error 0 gives "404 - Not Found"; error 10054 with
  // status 0 and no reason gives "[ERROR:10054] 0 - [no reason]".
  std::u16string text;
  if (error != 0) text += u"[ERROR:" + decimal(error) + u"] ";
  text += decimal(outcome.status) + u" - ";
  text += outcome.reason.empty() ? std::u16string(u"[no reason]") : u16::fromUtf8(outcome.reason);
  return text;
}

// Each phrase brings its own leading space, because addRedirectNotes puts it straight after the
// quoted target. A code without a phrase adds nothing.
const char16_t *redirectPhrase(int32_t code) {
  switch (code) {
  case 300: return u" (300 - 'Multiple Choice' redirect)";
  case 301: return u" (301 - 'Moved Permanently' redirect)";
  case 302: return u" (302 - 'Found' temporary redirect)";
  case 303: return u" (303 - 'See Other' temporary redirect)";
  case 304: return u" (304 - 'Not Modified' redirect)";
  case 305: return u" (305 - 'Use Proxy' redirect; DEPRECATED)";
  case 306: return u" (306 - redirect; 306 RESPONSE CODE NO LONGER USED)";
  case 307: return u" (307 - 'Temporary Redirect')";
  case 308: return u" (308 - 'Permanent Redirect')";
  default: return u"";
  }
}

// The redirect summary: "[redirected]" on the status text and the list of targets in the comment.
void addRedirectNotes(LinksArrayControlClass &set, LinkClass &link, std::u16string &statusText) {
  if (link.has(LinkClass::redirectLoopAccepted)) return;
  // With too many redirects the caller has already added "[too many redirects]" to the text, so
  // the shorter mark is left out.
  if (!link.has(LinkClass::tooManyRedirects)) statusText += u" [redirected]";
  // Held from reading the comment and the redirect lists until the new comment is stored, so no
  // change made by another thread in between is overwritten.
  Fields fields(set.linkLock);
  std::u16string comment = link.comment;
  const size_t count = link.redirectUrls.size();
  if (count == 0) return;
  // Joins the summary to an existing comment: a space after a full stop, else "; ". Starting from
  // an empty comment, targets "/a" with 301 and "/b" with 302 give: 2 redirections to: "/a" (301 -
  // 'Moved Permanently' redirect), "/b" (302 - 'Found' temporary redirect).
  if (!comment.empty()) comment += comment.back() == u'.' ? u" " : u"; ";
  comment += decimal(static_cast<int64_t>(count)) + u" redirection";
  if (count != 1) comment += u's';
  if (link.has(LinkClass::tooManyRedirects)) comment += u" (too many)";
  comment += u" to: ";
  for (size_t i = 0; i < count; ++i) {
    comment += u'"' + link.redirectUrls[i] + u'"';
    if (i < link.redirectCodes.size()) comment += redirectPhrase(link.redirectCodes[i]);
    comment += i + 1 < count ? u", " : u".";
  }
  link.comment = comment;
}

// The user program after the result, then the link is checked.
void runLinkCheckedProgram(LinksArrayControlClass &set, LinkClass &link, LinkCheckRunContext *context) {
  if (!context) return;
  CfgStore *store = context->configuration ? context->configuration->store.get() : nullptr;
  const bool web = beginsNoCase(link.link_p, u"http://") || beginsNoCase(link.link_p, u"https://");
  // The program runs only for web links, and only when the job has both a program and a
  // configuration store and the event index isn't negative. In the other cases the link goes
  // straight to the checked flag below.
  if (context->eventTokenIndex >= 0 && context->linkProgram && store && web) {
    InterpreterW interpreter;
    interpreter.reset(InterpreterW::resetVariables);
    interpreter.configuration = store;
    interpreter.setFunctionProgram(context->linkProgram);
    {
      // A shared lock is enough to read the link's fields. Its block ends before runFunction, so
      // the user program runs without linkLock and doesn't hold up other threads that need the
      // links.
      std::shared_lock<std::shared_mutex> fields(set.linkLock);
      auto &variables = interpreter.variables;
      if (!link.comment.empty()) variables.findOrAdd(std::u16string_view(u"olc_comment"))->setString(link.comment);
      // The program sees the last redirect target, or the link itself when nothing redirected it.
      const std::u16string &last = link.redirectUrls.empty() ? link.link_p : link.redirectUrls.back();
      variables.findOrAdd(std::u16string_view(u"olc_lasturl"))->setString(std::u16string_view(last));
      variables.findOrAdd(std::u16string_view(u"olc_statusint"))->setInteger(link.statusKind);
      if (link.statusText)
        variables.findOrAdd(std::u16string_view(u"olc_statusstring"))->setString(std::u16string_view(*link.statusText));
    }
    VarStore result;
    interpreter.runFunction(result, programName, -1, 0);
    // The program's changes are written back under the exclusive lock. A variable that is missing
    // or undefined after the run leaves its field as it was.
    Fields fields(set.linkLock);
    ValueClass *comment = interpreter.variables.find(std::u16string_view(u"olc_comment"));
    if (comment && comment->type != VarStore::typeUndefined) {
      comment->convertToString();
      link.setText(std::u16string(comment->stringView()).c_str(), LinkClass::textComment);
    }
    // Stays -1 when the program leaves olc_statusint undefined; setStatus then gets -1 as the
    // kind.
    int64_t kind = -1;
    if (ValueClass *status = interpreter.variables.find(std::u16string_view(u"olc_statusint"))) {
      if (status->type != VarStore::typeUndefined) {
        // The conversion works on a separate VarStore, so the interpreter's own variable keeps its
        // type.
        VarStore number(*status);
        number.convertToInteger();
        kind = number.integer;
      }
    }
    ValueClass *text = interpreter.variables.find(std::u16string_view(u"olc_statusstring"));
    // The status is written only when olc_statusstring is defined. A link that had a status text
    // handed it in before the run, so a program that changes just olc_statusint still gets its new
    // kind stored, with the old text.
    if (text && text->type != VarStore::typeUndefined) {
      if (!text->isString()) text->convertToString();
      link.setStatus(static_cast<int32_t>(kind), std::u16string(text->stringView()).c_str(), false);
    }
  }
  link.setFlags(LinkClass::checked);
}

// The URL requested: the processed link and its query, each space as "%20". A space in the link as written counts
// too: the processing of the link text encodes the spaces of a URL.
std::u16string requestUrl(LinkClass &link) {
  // A link "a b" with the query "x=1 2" is requested as "a%20b?x=1%202". When only the text as
  // written holds the space, the loop finds nothing to replace, but the link is flagged all the
  // same.
  std::u16string url = link.link_p;
  if (!link.queryText.empty()) url += u'?' + link.queryText;
  StrStore written(link.linkAsWritten.c_str());
  // Spaces around the written link are no part of its URL and must not count as unencoded ones.
  written.trim();
  if (link.link_p.find(u' ') == std::u16string::npos && written.view().find(u' ') == std::u16string_view::npos)
    return url;
  // HttpCliRequestDone turns this flag into a warning, unless the result is bad.
  link.setFlags(LinkClass::unencodedSpace);
  std::u16string encoded;
  for (char16_t c : url) {
    if (c == u' ')
      encoded += u"%20";
    else
      encoded += c;
  }
  return encoded;
}

// GET: the results of the HEAD request's redirects go.
void prepareGetRetry(LinksArrayControlClass &set, LinkClass &link) {
  // This flag keeps the link from being retried a second time: HttpCliRequestDone queues a retry
  // only while it is unset. Image links come through here too, although their GET is the first
  // request.
  link.setFlags(LinkClass::usedGet);
  // Flags left from the HEAD request would be taken for results of the GET: a leftover
  // tooManyRedirects, for one, would make even a good response bad.
  link.clearFlags(LinkClass::forbidden | LinkClass::redirected | LinkClass::redirectedToHttps |
                  LinkClass::tooManyRedirects | LinkClass::redirectKindMask | LinkClass::badLocationEncoding |
                  LinkClass::redirectedTo404Page);
  Fields fields(set.linkLock);
  link.redirectUrls.clear();
  link.redirectCodes.clear();
}

// Sends the link's request on the slot.
void sendRequest(LinksArrayControlClass &set, LinkHttpSlot &slot, LinkClass &link, LinkCheckRunContext &context,
                 bool useGet) {
  http::Request request;
  std::u16string url;
  try {
    url = requestUrl(link);
    request.url = u16::toUtf8(url);
    // An image's size is read from the start of its body: its one request is a GET (whose end is never retried).
    const bool image = isImageLink(link);
    // From here an image link is handled like a GET retry, so prepareGetRetry sets usedGet for it.
    useGet = useGet || image;
    request.get = useGet;
    if (image) {
      // A backstop only: the slot ends the transfer once it holds imageBodyBytes or the header is read.
      request.bodyLimit = 2 * imageBodyBytes;
      slot.readsImage = true;
    }
    // HTTP/1.1: servers of today answer an HTTP/1.0 HEAD poorly or not at all, and name-based hosts need the Host
    // header that 1.1 requires.
    request.http11 = true;
    if (context.configuration)
      readProxySettings(&request.settings, &context.configuration->network, StrStore(url.c_str()));
    {
      // The agent, user name and password are read through pointers in the link, so they have to
      // stay unchanged until they are converted into the request's own strings.
      std::shared_lock<std::shared_mutex> fields(set.linkLock);
      request.agent = u16::toUtf8(GlobalConfigClass::agentForRequest(
          link.userAgent ? std::u16string_view(*link.userAgent) : std::u16string_view(), link.link_p.c_str()));
      if (link.has(LinkClass::hasUserName)) {
        if (link.userName) request.userName = u16::toUtf8(*link.userName);
        if (link.password) request.password = u16::toUtf8(*link.password);
      }
      request.acceptLanguage = u16::toUtf8(link.acceptLanguage);
    }
    // Zero or a negative setting becomes 1 second. Without the test, -1 would turn into 4294967295
    // when cast to unsigned.
    request.connectTimeoutSeconds =
        context.httpTimeoutSeconds > 0 ? static_cast<uint32_t>(context.httpTimeoutSeconds) : 1;
    request.maxRedirects = redirectLimit;
    // The link and the first hop's URL have to be in the slot before start is called: the event
    // handlers return at once without a link, and onHttpHeaderData reads relative locations
    // against hopUrl.
    slot.link = &link;
    slot.hopUrl = url;
    if (useGet) {
      prepareGetRetry(set, link);
    } else {
      // A HEAD request begins a new check. A usedGet flag left from an earlier one would suppress
      // the GET retry, and an old retryAsGet would ask for one without cause.
      link.clearFlags(LinkClass::usedGet | LinkClass::retryAsGet);
    }
  } catch (const Exception &e) {
    // The slot was taken by the caller and no request will end on it, so it has to be given back
    // here before the error goes on with its prefix.
    slot.release();
    throw Exception(linkids::wrapRequestStart + e.message());
  }
  // A set without a client gives the same 0 as a failed start. The work count hasn't been raised
  // yet at this point, so the failure path has nothing to take back.
  const uint64_t id = set.httpClient ? set.httpClient->start(request, &slot) : 0;
  if (id == 0) {
    // The client could not send it: a bad result at once, without a response.
    {
      Fields fields(set.linkLock);
      link.setStatus(5, u"[TSslHttpCli failed?]", true);
    }
    slot.release();
    return;
  }
  slot.request = id;
  slot.requestRunning = true;
  // One unit of work for each started request. HttpCliRequestDone takes it off again on both its
  // normal and its exception path.
  if (EngineGlobals *globals = engineGlobals()) globals->linkWorkCount.fetch_add(1);
  link.requestStartTick = static_cast<int64_t>(sysclock::tickCountMs());
}

// Runs before the HEAD and again before a GET retry, so that neither a status nor a redirect or
// rate limit mark of the previous request shows up in the new result.
void resetForRequest(LinksArrayControlClass &set, LinkClass &link) {
  {
    Fields fields(set.linkLock);
    link.resetStatus(false);
  }
  link.clearFlags(LinkClass::redirected | LinkClass::rateLimited);
}

// The link waits for no slot any more: back to the check queue, for a later job.
void putBack(LinksArrayControlClass &set, LinkClass &link) {
  bool waiting;
  {
    std::lock_guard<std::mutex> lock(set.checkQueueLock);
    // Read under the queue's own lock, which is let go before queueLink is called. A link that
    // already waits isn't queued twice.
    waiting = link.inCheckQueue;
  }
  if (!waiting) set.queueLink(&link, true);
}

// The text argument isn't used: the request is built from the link's processed fields. Without a
// link set the call does nothing.
void scheduleCheck(LinkClass &link, const char16_t *, LinkCheckRunContext &context) {
  EngineGlobals *globals = engineGlobals();
  if (globals && globals->linkArray) startHttpRequest(*globals->linkArray, link, context);
}

} // namespace

void registerGoodResponseJudge(GoodResponseJudge judge) { g_judge.store(judge); }

// Both schemes share one handler, as the URL itself tells the client which one to use.
void registerHttpChecks() {
  registerSchemeCheck(LinkScheme::http, scheduleCheck);
  registerSchemeCheck(LinkScheme::https, scheduleCheck);
}

bool pollStop(LinksArrayControlClass &set, LinkCheckRunContext &context) {
  // The abort bit is cleared before the abort, so one request to abort is carried out once. The
  // pump with a zero wait then lets the events of the ended requests be handled without delay.
  if (context.runFlags & LinkCheckRunContext::abortPending) {
    context.runFlags &= ~uint32_t{LinkCheckRunContext::abortPending};
    abortAllHttp(set);
    pumpHttp(set, 0);
  }
  // An abort alone doesn't end the job: the result is true only when a stop was asked for.
  return (context.runFlags & LinkCheckRunContext::stopRequested) != 0;
}

// Blocks the caller until the link's request is sent or a stop is asked for; the result arrives
// later through the events. Offline, the link just gets a comment and a flag, and no request is
// made.
void startHttpRequest(LinksArrayControlClass &set, LinkClass &link, LinkCheckRunContext &context) {
  if (context.offlineMode) {
    addNote(set, link, u"In offline mode.", LinkClass::textComment);
    link.setFlags(LinkClass::offline);
    return;
  }
  resetForRequest(set, link);
  // At least one slot, since with a pool of zero the loop below could never send anything.
  const uint64_t poolSize = context.maxHttpLinkChecks > 0 ? static_cast<uint64_t>(context.maxHttpLinkChecks) : 1;
  for (;;) {
    // GET retries waiting for a slot take the slots freed first.
    serveGetRetries(set, context);
    // Retries still in the queue mean that no slot was free for them, so the new link must not
    // take one that frees up meanwhile.
    if (set.getRetries.empty()) {
      if (LinkHttpSlot *slot = getAvailableHttpCli(set, poolSize)) {
        sendRequest(set, *slot, link, context, false);
        return;
      }
    }
    // Requests end while events are pumped. That frees slots and can add new GET retries, which is
    // why every round serves the retries again before trying the new link.
    pumpHttp(set, waitMs);
    serveLinkCheckTimer(set, context);
    if (pollStop(set, context)) {
      putBack(set, link);
      return;
    }
  }
}

void serveGetRetries(LinksArrayControlClass &set, LinkCheckRunContext &context) {
  const uint64_t poolSize = context.maxHttpLinkChecks > 0 ? static_cast<uint64_t>(context.maxHttpLinkChecks) : 1;
  while (!set.getRetries.empty()) {
    // Refers to the link, not to the queue's element, so it stays valid after pop_front.
    LinkClass &link = *set.getRetries.front();
    // On a stop the whole queue is emptied, each link going back to the check queue, so that no
    // retry is lost with the job.
    if (context.runFlags & LinkCheckRunContext::stopRequested) {
      set.getRetries.pop_front();
      putBack(set, link);
      continue;
    }
    // The slot is taken before the link leaves the queue. With none free, the link keeps its place
    // at the front for the next call.
    LinkHttpSlot *slot = getAvailableHttpCli(set, poolSize);
    if (!slot) return;
    set.getRetries.pop_front();
    resetForRequest(set, link);
    sendRequest(set, *slot, link, context, true);
  }
}

// Called with single header lines, of which only the location matters; 9 is the length of
// "location:". "Location: /a" leaves "/a" after the trim.
void onHttpHeaderData(LinkHttpSlot &slot, std::string_view line) {
  if (!slot.link || line.size() < 9) return;
  if (!beginsNoCase(u16::fromUtf8(line.substr(0, 9)), u"location:")) return;
  LinkClass &link = *slot.link;
  StrStore value(u16::fromUtf8(line.substr(9)).c_str());
  value.trim();
  {
    Fields fields(slot.set.linkLock);
    // Kept until onHttpLocationChange, which lists the target as the server wrote it.
    link.locationHeader.assign(value.view());
  }
  // One bad location in a chain is enough for the warning, so later ones aren't parsed.
  if (link.has(LinkClass::badLocationEncoding)) return;
  // A relative location is read against the URL it came from: only a value that is bad there counts.
  UrlRecord base;
  const bool haveBase = base.parse(slot.hopUrl.c_str(), nullptr);
  UrlRecord url;
  url.parse(value.c_str(), haveBase ? &base : nullptr);
  if (url.errors && url.errors->hasError()) link.setFlags(LinkClass::badLocationEncoding);
}

// Judged by the extension of the URL alone, before any response is known. Classes outside 1 to 254
// don't count as images.
bool isImageLink(const LinkClass &link) {
  StrStore extension;
  extension.getFileExtension(StrStore(link.link_p.c_str()), 4);
  const int32_t format = values::classifyImageExtension(extension);
  return format >= 1 && format <= 254;
}

void onHttpBody(LinkHttpSlot &slot, std::string_view bytes) {
  if (!slot.readsImage || slot.imageSettled) return;
  // Takes only as much as still fits: with 10 bytes of room, a piece of 100 adds 10. The min keeps
  // the unsigned subtraction from wrapping round.
  slot.imageBytes.append(bytes.substr(0, imageBodyBytes - std::min(imageBodyBytes, slot.imageBytes.size())));
  // Once the limit is reached or the bytes at hand are enough to decide, later pieces are ignored.
  slot.imageSettled = slot.imageBytes.size() >= imageBodyBytes || imageBytesSettled(slot.imageBytes);
}

void onHttpLocationChange(LinkHttpSlot &slot, int32_t status, std::string_view target) {
  if (!slot.link || status < 300 || status > 399) return;
  LinkClass &link = *slot.link;
  try {
    link.setFlags(LinkClass::redirected);
    // Sorts the redirect into one of three kinds: permanent (301, 308), temporary (302, 307) and
    // the rest. A chain with a 301 and a 302 sets two of the bits.
    if (status == 301 || status == 308)
      link.setFlags(1u << 21);
    else if (status == 302 || status == 307)
      link.setFlags(1u << 22);
    else
      link.setFlags(1u << 23);
    const std::u16string location = u16::fromUtf8(target);
    {
      Fields fields(slot.set.linkLock);
      // The address and its code are added under one lock, so that equal positions in the two
      // lists belong to the same redirect.
      link.redirectUrls.push_back(link.locationHeader.empty() ? location : link.locationHeader);
      link.redirectCodes.push_back(status);
      // Otherwise a next hop without a location line of its own would be listed with this one's
      // target.
      link.locationHeader.clear();
    }
    if (beginsNoCase(location, u"https:")) link.setFlags(LinkClass::redirectedToHttps);
    // The next relative location is read against this hop, not against the original link.
    slot.hopUrl = location;
  } catch (const Exception &e) {
    throw Exception(linkids::wrapRedirect + e.message());
  }
}

void onHttpLocationChangeExceeded(LinkHttpSlot &slot) {
  if (!slot.link) return;
  slot.link->setFlags(LinkClass::tooManyRedirects);
  // For links to this host, running over the redirect limit is accepted: HttpCliRequestDone then
  // reports a good result and adds neither redirect notes nor the "too many" mark.
  if (containsNoCase(slot.link->link_p, browserAgentSiteHost)) slot.link->setFlags(LinkClass::redirectLoopAccepted);
}

void HttpCliRequestDone(LinkHttpSlot &slot, const http::Outcome &outcome) {
  // A second end event for the same request is ignored. Otherwise the slot would be released and
  // the work count lowered twice.
  if ((slot.flags & LinkHttpSlot::done) || !slot.link) return;
  LinksArrayControlClass &set = slot.set;
  LinkClass &link = *slot.link;
  LinkCheckRunContext *context = jobContext();
  enum class Result { bad, aborted, good } result = Result::aborted;
  int32_t kind = 1;
  bool retryAllowed = false;
  std::u16string text;
  try {
    {
      Fields fields(set.linkLock);
      // Notes are appended further down, so the comment starts empty; else a GET retry would
      // repeat the notes of its HEAD request.
      link.comment.clear();
      // A negative length is stored as 0.
      link.contentLength = outcome.contentLength > 0 ? outcome.contentLength : 0;
      link.setText(u16::fromUtf8(outcome.contentType).c_str(), LinkClass::textContentType);
    }
    slot.flags |= LinkHttpSlot::done;
    const uint64_t now = sysclock::tickCountMs();
    // A timeout reported by the client is treated like one the slot has flagged itself, but only
    // when neither a timeout nor an abort is flagged yet. 12300 ms since the slot's start become
    // "timed out in 12.3s".
    if (outcome.reason == http::timedOutReason && !(slot.flags & (LinkHttpSlot::timedOut | LinkHttpSlot::aborted))) {
      slot.flags |= LinkHttpSlot::timedOut;
      slot.elapsedSeconds = static_cast<double>(now - slot.startTick) / 1000.0;
    }
    // A connection aborted after a 200 has already given its answer, so the error is dropped and
    // the comment mentions it further down.
    const bool ignoredAbort = outcome.error == http::connectionAborted && outcome.status == 200;
    const uint16_t error = ignoredAbort ? 0 : outcome.error;
    const bool tooMany = link.has(LinkClass::tooManyRedirects);
    const bool accepted = link.has(LinkClass::redirectLoopAccepted);
    // Empty for too many redirects, so that "[too many redirects]" stands alone as the status
    // text.
    auto response = [&] { return tooMany && !accepted ? std::u16string() : responseText(outcome, error); };
    const int32_t status = outcome.status;
    auto decide = [&](Result outcomeOf, int32_t kindOf, bool retry) {
      result = outcomeOf;
      kind = kindOf;
      retryAllowed = retry;
    };
    // The order matters. Timeout and abort come first, as the response then says little about the
    // link. The accepted redirect loop has to precede the error case, because such a link carries
    // tooManyRedirects too, and 429 has to precede the general test for codes above 399. The kinds
    // set here are 5 for bad, 4 for good and 1 for aborted.
    if (slot.flags & LinkHttpSlot::timedOut) {
      decide(Result::bad, 5, true);
      text = u"timed out in " + formatSeconds(slot.elapsedSeconds);
    } else if (slot.flags & LinkHttpSlot::aborted) {
      decide(Result::aborted, 1, true);
    } else if (accepted) {
      decide(Result::good, 4, false);
      text = response();
    } else if (error != 0 || tooMany) {
      decide(Result::bad, 5, true);
      text = response();
    } else if (status == 429) {
      // Too many requests: the server asks the checker to slow down and says nothing of the link.
      decide(Result::good, 4, false);
      text = response();
      link.setFlags(LinkClass::rateLimited);
    } else if (status > 399 || status == 301) {
      // The status is that of the last response, so a 301 here is a redirect that led no further
      // and counts as bad.
      decide(Result::bad, 5, true);
      text = response();
      if (status == 401) link.setFlags(LinkClass::authRequired);
      if (status == 403) link.setFlags(LinkClass::forbidden);
    } else {
      decide(Result::good, 4, false);
      text = response();
    }
    bool badMediaType = false;
    GoodResponseJudge judge = g_judge.load();
    if (result == Result::good && !accepted && judge && context && !(context->linkFlags2 & mediaCheckOff) &&
        judge(link, text, *context) == 2) {
      // Only the kind turns bad; the result stays good, so the rejected media type doesn't cause a
      // GET retry below.
      kind = 5;
      badMediaType = true;
    }
    // A bad HEAD result is tried again as GET, since servers may answer the two differently. The
    // three redirect codes and 410 (gone) are taken as final.
    if (!link.has(LinkClass::usedGet) && result == Result::bad && status != 301 && status != 302 && status != 303 &&
        status != 410)
      link.setFlags(LinkClass::retryAsGet);
    if (result != Result::aborted) {
      if (tooMany && !accepted) {
        text += text.empty() ? u"[too many redirects]" : u" [too many redirects]";
        link.setFlags(LinkClass::retryAsGet);
      } else {
        link.requestEndTick = static_cast<int64_t>(now);
        // A response within the same clock tick as the start gets no response time, and so no
        // warning about a slow one either.
        if (link.requestEndTick > link.requestStartTick) link.setFlags(LinkClass::hasResponseTime);
      }
      if (link.has(LinkClass::redirected) || tooMany) addRedirectNotes(set, link, text);
      switch (status) {
      case 400:
        if (link.link_p.find(u"/wp-json/oembed/1.0/embed") != std::u16string::npos) {
          addNote(set, link, u"Status 400 is expected for /wp-json/oembed/1.0/embed.", LinkClass::textAppendComment);
          // This counts only for the GET: a HEAD answered with 400 already has retryAsGet set and
          // is queued again before any status is stored. The 405 case below works the same way.
          kind = 4;
        }
        break;
      case 401: {
        std::u16string note =
            u"The server may require valid authorization (via a username and password) to access this document.";
        // The note names the user but leaves out the password.
        if (link.has(LinkClass::hasUserName) && link.userName && !link.userName->empty())
          note += u" Note: The username \"" + *link.userName + u"\" was used with this request.";
        addNote(set, link, note, LinkClass::textAppendComment);
        break;
      }
      case 403:
        addNote(set, link,
                u"403 status links are often good even though a 403 error code was returned to the link "
                u"checker.",
                LinkClass::textAppendComment);
        break;
      case 405:
        if (link.link_p.find(u"/xmlrpc.php") != std::u16string::npos) {
          addNote(set, link, u"Status 405 is expected for xmlrpc.php.", LinkClass::textAppendComment);
          kind = 4;
        } else {
          addNote(set, link, std::u16string(u"Visit ") + linkids::status405Page + u" for more information.",
                  LinkClass::textAppendComment);
        }
        break;
      case 429:
        addNote(set, link,
                u"WARNING: Rate limited: the server answered 429 (Too Many Requests), so the link could not be "
                u"checked now. Check it again later.",
                LinkClass::textAppendComment);
        break;
      case 410:
        addNote(set, link, u"Resource has been permanently removed. There is no forwarding address.",
                LinkClass::textAppendComment);
        break;
      default: break;
      }
    }
    if (link.has(LinkClass::badLocationEncoding))
      addNote(set, link,
              u"WARNING: Redirected to one or more locations with bad encoding (like unencoded space "
              u"characters) or invalid characters.",
              LinkClass::textAppendComment);
    // These warnings are for links that aren't bad, which includes the expected 400 and 405
    // answers whose kind was changed above.
    if (kind != 5) {
      if (link.has(LinkClass::unencodedSpace))
        addNote(set, link, u"WARNING: URL contains one or more unencoded space characters.",
                LinkClass::textAppendComment);
      if (link.has(LinkClass::redirected) && status >= 200 && status <= 299 &&
          looksLike404Page(u16::fromUtf8(outcome.location))) {
        link.setFlags(LinkClass::redirectedTo404Page);
        addNote(set, link,
                u"WARNING: Redirected to what appears to be a 404 error page but the response status code "
                u"of " +
                    decimal(status) + u" does not indicate an error.",
                LinkClass::textAppendComment);
      }
      const int64_t slow = context ? context->responseTimeSlowMs : 0;
      const int64_t took = link.requestEndTick - link.requestStartTick;
      // A limit of 0 turns the warning off. With a limit of 2000 ms, a response that took exactly
      // 2000 ms is already reported.
      if (link.has(LinkClass::hasResponseTime) && !accepted && slow > 0 && took >= slow)
        addNote(set, link, u"WARNING: Response time of " + decimal(took) + u" ms is >=" + decimal(slow) + u" ms.",
                LinkClass::textAppendComment);
      // Tests the link itself, so an http link that redirects to https is warned about too.
      if (beginsNoCase(link.link_p, u"http:"))
        addNote(set, link, u"SECURITY WARNING: Link is http (instead of https).", LinkClass::textAppendNewComment);
    }
    if (ignoredAbort) addNote(set, link, u"Ignoring error 10053.", LinkClass::textAppendComment);
    if (badMediaType) retryAllowed = false;
    ImageInfo image;
    // The size is taken only from a good 2xx response, as the body of another answer isn't the
    // image asked for.
    if (slot.readsImage && result == Result::good && !badMediaType && status >= 200 && status <= 299 &&
        readImageInfoFromBytes(slot.imageBytes, image)) {
      Fields fields(set.linkLock);
      link.imageWidth = static_cast<int64_t>(image.probe.width);
      link.imageHeight = static_cast<int64_t>(image.probe.height);
    }
  } catch (const Exception &e) {
    // The slot and the work count are given back here as well; otherwise the pool would lose a
    // slot and the count would never return to zero.
    slot.release();
    if (EngineGlobals *globals = engineGlobals()) globals->linkWorkCount.fetch_sub(1);
    throw Exception(linkids::wrapRequestEnd + e.message());
  }
  // Released before the retry is queued, so that the slot can serve it. From here on only the link
  // reference taken at the start is used, not slot.link.
  slot.release();
  if (EngineGlobals *globals = engineGlobals()) globals->linkWorkCount.fetch_sub(1);
  // A HEAD answered with 404 ends here: no status is stored and the user program doesn't run. The
  // GET that follows has usedGet set, so its 404 goes on below as the final result, and the
  // program sees each link's outcome once.
  if (link.has(LinkClass::retryAsGet) && retryAllowed && !link.has(LinkClass::usedGet)) {
    set.getRetries.push_back(&link);
    return;
  }
  {
    Fields fields(set.linkLock);
    link.setStatus(kind, text.c_str(), false);
  }
  runLinkCheckedProgram(set, link, context);
}

// Looks at the first "404." only. "/404.html" and "/error404.php" match, and "/404.aspx" does
// through "404.asp"; "/1404.html" doesn't, because a digit before it makes it part of a larger
// number.
bool looksLike404Page(std::u16string_view location) {
  const size_t at = location.find(u"404.");
  if (at == std::u16string_view::npos) return false;
  if (at > 0 && location[at - 1] >= u'0' && location[at - 1] <= u'9') return false;
  const std::u16string_view rest = location.substr(at);
  return containsNoCase(rest, u"404.html") || containsNoCase(rest, u"404.php") || containsNoCase(rest, u"404.asp");
}

} // namespace linkhttp
