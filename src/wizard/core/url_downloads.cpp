// URL targets: starting their requests within the limits, the events of each request and the waits of the control
// thread.
#include "wizard/core/url_downloads.h"

#include <cstdio>
#include <string_view>
#include <utility>

#include "base/global_config.h"
#include "base/proxy_options.h"
#include "base/str_store.h"
#include "engine/exports/exports.h"
#include "host/engine_api.h"
#include "platform/clock.h"
#include "platform/sleep.h"
#include "platform/text.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/request_options.h"
#include "wizard/core/target_adding.h"
#include "wizard/core/web_request.h"
#include "wizard/core/wizard_ids.h"

namespace {

constexpr std::u16string_view hookCookieSending = u"onCookieSending";
constexpr std::u16string_view hookCookieReceived = u"onCookieReceived";
constexpr uint32_t waitStepMs = 500;
constexpr uint32_t downloadsStepMs = 250;
constexpr uint64_t abortCheckMs = 1000;

bool minimumVerbosity(const BatchWizardJobClass &job) { return job.options.verbosity() == 1; }
bool verbose(const BatchWizardJobClass &job) { return (job.options.flags & bwflags::verbosityMaximum) != 0; }

std::u16string wide(std::string_view utf8) { return u16::fromUtf8(utf8); }

void abortLine(BatchWizardJobClass &job) { job.progress_AddLine(u"", 1, progressflag::abortMarker); }

// " The original (root) target is ..." when the target came from another one.
void appendSourceNote(std::u16string &message, const BatchWizTargetClass &target) {
  if (!target.sourceTarget) return;
  StrStore shown;
  target.sourceTarget->displayName(shown);
  if (!message.empty()) message += u' ';
  message += u"The original (root) target is \"";
  message += shown.view();
  message += u"\".";
}

// Whether text holds part (lower case) ignoring case.
bool containsNoCase(std::u16string_view text, std::u16string_view part) {
  std::u16string lower(text);
  for (char16_t &unit : lower) unit = u16::toLower(unit);
  return lower.find(part) != std::u16string::npos;
}

bool beginsNoCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (u16::toLower(text[i]) != u16::toLower(prefix[i])) return false;
  return true;
}

// Runs the cookie function name with its variables prefix + "_accept" (1), "_data" and "_url": -1 when it did not
// run; else 0 when it refused the cookie, 1 when it accepted it, with data and url as it left them.
int runCookieHook(BatchWizardJobClass &job, std::u16string_view name, std::u16string_view prefix, std::u16string &data,
                  std::u16string &url) {
  if (!job.hasHook(name)) return -1;
  const std::u16string accept = std::u16string(prefix) + u"_accept", dataName = std::u16string(prefix) + u"_data",
                       urlName = std::u16string(prefix) + u"_url";
  HookVariables variables;
  variables.set(accept, HookValue::ofInteger(1));
  variables.set(dataName, HookValue::ofText(data));
  variables.set(urlName, HookValue::ofText(url));
  if (!job.runHook(name, variables)) return -1;
  const HookValue &accepted = variables.get(accept);
  if (accepted.kind != HookValue::Kind::absent && !accepted.decision()) return 0;
  const HookValue &leftData = variables.get(dataName);
  data = leftData.kind == HookValue::Kind::text ? leftData.text : std::u16string();
  if (const HookValue &leftUrl = variables.get(urlName); leftUrl.kind == HookValue::Kind::text) url = leftUrl.text;
  return 1;
}

UrlDownloads &downloadsOf(BatchWizardJobClass &job) {
  if (!job.downloads) job.downloads = std::make_unique<UrlDownloads>();
  return *job.downloads;
}

// Waits ms milliseconds in steps, the requests moving meanwhile; false when the run was aborted.
bool waitWhileDownloading(BatchWizardJobClass &job, uint32_t ms) {
  while (ms > 0) {
    if (job.aborted()) return false;
    const uint32_t step = ms < waitStepMs ? ms : waitStepMs;
    downloadsOf(job).pump(0);
    timing::sleepMilliseconds(step);
    abortHttpRequests(job, abortmode::timedOut);
    ms -= step;
  }
  return !job.aborted();
}

// Waits for a free place among limit requests in flight, then for the option's wait before each request; false
// when the run was aborted.
bool getHttpClient(BatchWizardJobClass &job, int32_t limit) {
  bool told = false;
  uint64_t lastCheck = sysclock::tickCountMs();
  while (job.requestsInFlight.load() >= limit) {
    if (job.aborted()) return false;
    if (!told && !minimumVerbosity(job)) {
      StrStore line(u"Maximum concurrent HTTP request limit reached (");
      line.appendInt64(limit).appendText(u"). Waiting for one or more previous requests to complete...");
      job.progress_AddLine(line, 2, progressflag::plain);
    }
    told = true;
    downloadsOf(job).pump(waitStepMs);
    if (sysclock::tickCountMs() - lastCheck >= abortCheckMs) {
      abortHttpRequests(job, abortmode::timedOut);
      lastCheck = sysclock::tickCountMs();
    }
  }
  if (job.options.urlwaittimems > 0) {
    if (verbose(job)) {
      StrStore line(u"Waiting ");
      line.appendInt64(job.options.urlwaittimems).appendText(u" milliseconds before next URL request...");
      job.progress_AddLine(line, 3, progressflag::plain);
    }
    if (!waitWhileDownloading(job, static_cast<uint32_t>(job.options.urlwaittimems))) return false;
  }
  return true;
}

// The credentials of the run's list that belong to the target's address, or none.
void applyCredentials(BatchWizardJobClass &job, WebRequestSettings &settings, const BatchWizTargetClass &target) {
  if (const LinkCredential *found = findLinkCredentials(job, target.target)) {
    settings.setUserName(found->userName.c_str());
    settings.setPassword(found->password.c_str());
    settings.flags |= WebRequestSettings::sendCredentials;
  } else {
    settings.flags &= ~WebRequestSettings::sendCredentials;
  }
}

bool checkHttpsAvailable(BatchWizardJobClass &job, BatchWizTargetClass &target) {
  if (http::httpsAvailable()) return true;
  std::u16string line(u"Cannot open \"");
  line += target.request->currentUrl.view();
  line += u"\" because the required encryption libraries do not appear to be available. See the documentation for how "
          u"to obtain the required libraries needed for HTTPS support.";
  job.progress_AddLine(line, 1, progressflag::plain | progressflag::error);
  target.targetflags &= ~targetflag::process;
  target.targetflags2 |= targetflag2::failed;
  return false;
}

// Fills request from the target's settings; false when the run was aborted while waiting for a place.
bool prepareRequest(BatchWizardJobClass &job, BatchWizTargetClass &target, DownloadSlot &slot, http::Request &request,
                    uint32_t &lineFlags, std::u16string &note, bool walkingSynchronized) {
  // The synchronized list's targets go one at a time, and so does the first request after them.
  int32_t limit = job.options.maxconcurrentrequests > 0 ? job.options.maxconcurrentrequests : 1;
  if (walkingSynchronized) limit = 1;
  else if (job.statusFlags.fetch_and(~jobstatus::afterSynchronizedList) & jobstatus::afterSynchronizedList) limit = 1;
  if (!getHttpClient(job, limit)) return false;
  WebRequestSettings &settings = *target.request;
  settings.headerLines.clear();
  StrStore url = settings.currentUrl;
  if (url.replace(u" ", u"%20") > 0) {
    lineFlags = progressflag::plain | progressflag::important;
    note = u" IMPORTANT: Encoded one or more space characters as %20 (URLs cannot contain spaces).";
  }
  request.url = u16::toUtf8(url.view());
  slot.url = request.url;
  request.get = true;
  request.bodyLimit = urlDocumentLimit;
  request.agent = u16::toUtf8(GlobalConfigClass::agentForRequest(settings.userAgent.view(), url.c_str()));
  request.referer = u16::toUtf8(settings.referer.view());
  request.acceptLanguage = u16::toUtf8(settings.acceptLanguage.view());
  applyCredentials(job, settings, target);
  if (settings.usesCredentials()) {
    request.userName = u16::toUtf8(settings.userName.view());
    request.password = u16::toUtf8(settings.password.view());
  }
  request.http11 = !(settings.flags & WebRequestSettings::useHttp10);
  if (settings.postData) setPostData(&request.settings, settings.postData->c_str(), 0);
  applyTargetRequestOptions(target, request);
  if (target.failedRequests > 0 && !waitWhileDownloading(job, 1000u * target.failedRequests)) return false;
  slot.startTick = sysclock::tickCountMs();
  return true;
}

} // namespace

// --- the requests' events -------------------------------------------------------------------------------------------

void UrlDownloads::pump(uint32_t waitMs) {
  client.pump(waitMs);
  std::erase_if(slots, [](const std::unique_ptr<DownloadSlot> &slot) { return slot->done; });
}

std::string DownloadSlot::cookiesFor(const std::string &hopUrl) {
  requestUrl = hopUrl;
  if (targetRefusesDefaultCookies(target_)) return {};
  const EngineApi *api = job_.engine.api;
  if (!api || !api->QNBGetCookies || !api->QNBFreeObject) return {};
  const std::u16string url = wide(hopUrl);
  QNBResultObject *cookies = api->QNBGetCookies(url.c_str());
  if (!cookies) return {};
  std::u16string text;
  if (cookies->text) text.assign(cookies->text, static_cast<size_t>(cookies->length));
  api->QNBFreeObject(cookies);
  std::u16string at = url;
  if (runCookieHook(job_, hookCookieSending, u"ocs", text, at) == 0) return {};
  return u16::toUtf8(text);
}

void DownloadSlot::onHeaderLine(std::string_view line) {
  if (WebRequestSettings *settings = target_.request.get()) settings->headerLines.push_back(wide(line));
  constexpr std::string_view name = "set-cookie:";
  if (line.size() < name.size()) return;
  for (size_t i = 0; i < name.size(); ++i) {
    char c = line[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != name[i]) return;
  }
  std::string_view value = line.substr(name.size());
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  const EngineApi *api = job_.engine.api;
  if (!api || !api->QNBSetCookie) return;
  std::u16string cookie = wide(value);
  std::u16string url = wide(requestUrl);
  if (runCookieHook(job_, hookCookieReceived, u"ocr", cookie, url) == 0) return;
  api->QNBSetCookie(cookie.c_str(), url.c_str());
}

bool DownloadSlot::acceptRedirect(int32_t, std::string_view location) {
  if (!(target_.targetflags2 & targetflag2::followedLink)) return true;
  // The followed target carries its parent's follow-links limits: the hop is a link it would follow.
  EditorLinkStore hop;
  hop.url.setString(wide(location).c_str());
  hop.absoluteUrl = hop.url;
  hop.elementAttribute.setString(u"a href");
  bool mediaCheck = false;
  if (canFollowLink(target_, &hop, mediaCheck)) return true;
  refusedRedirect.assign(location);
  std::u16string message(u"The request for \"");
  message += wide(requestUrl.empty() ? url : requestUrl) + u"\" was redirected to \"" + wide(location) +
             u"\", which is outside the limits for following links, so the redirect was not followed.";
  appendSourceNote(message, target_);
  job_.progress_AddLine(message, 1, progressflag::plain | progressflag::error);
  return false;
}

void DownloadSlot::onRedirect(int32_t, std::string_view location) {
  WebRequestSettings *settings = target_.request.get();
  if (!settings) return;
  settings->redirectedTo.setString(wide(location).c_str());
  settings->flags |= WebRequestSettings::redirected;
  settings->headerLines.clear(); // the document's headers are those of the last response
  body.clear();
  std::u16string message(u"The request for \"");
  if (!latestRedirect.empty())
    message += wide(requestUrl) + u"\" (a previous redirect)";
  else
    message += wide(url) + u"\"";
  message += u" was redirected to \"" + wide(location) + u"\".";
  previousRedirect = std::move(latestRedirect);
  latestRedirect.assign(location);
  target_.targetflags |= targetflag::redirected;
  appendSourceNote(message, target_);
  job_.progress_AddLine(message, 1,
                        (job_.options.flags2 & bwflags2::redirectsAsErrors)
                            ? progressflag::plain | progressflag::error
                            : progressflag::plain | progressflag::important | progressflag::notice);
}

void DownloadSlot::onDone(const http::Outcome &outcome) {
  if (done) return;
  done = true;
  job_.requestsInFlight.fetch_sub(1);
  if (timedOut) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1fs", elapsedSeconds);
    requestFailed(u"A timeout occurred (in " + wide(seconds) + u") for the request \"" + wide(url) + u"\".", outcome);
    return;
  }
  if (!refusedRedirect.empty()) {
    // The refusal was written when it was made; the target is not processed.
    target_.targetflags &= ~targetflag::process;
    target_.targetflags2 |= targetflag2::failed;
    return;
  }
  if (outcome.error != http::noError || outcome.status > 399 || outcome.status == 301) {
    if (target_.targetflags2 & targetflag2::dropFailedDownload) return;
    std::u16string message(u"An error occurred for the request \"");
    message += wide(outcome.location.empty() ? url : outcome.location) + u"\"";
    if (!previousRedirect.empty())
      message += u" (a redirect from \"" + wide(previousRedirect) + u"\")";
    else if (!latestRedirect.empty())
      message += u" (a redirect from \"" + wide(url) + u"\")";
    requestFailed(message + u".", outcome);
    return;
  }
  job_.downloadedBytes += body.size();
  if (job_.showProgressDetail(2)) {
    std::u16string line(u"Completed request for \"");
    line += wide(url) + u"\". Status: " + wide(std::to_string(outcome.status)) + u", Reason: " + wide(outcome.reason) +
            u".";
    job_.progress_AddLine(line, 2, progressflag::plain);
  }
  WebRequestSettings *settings = target_.request.get();
  if (!settings) return;
  settings->setContentType(wide(outcome.contentType));
  const std::u16string_view media = settings->mediaType().view();
  if (!beginsNoCase(media, u"text/html")) {
    if (beginsNoCase(media, u"text/css")) {
      target_.targetflags2 |= targetflag2::styleSheet;
    } else {
      for (std::u16string_view script :
           {u"application/javascript", u"application/ecmascript", u"application/x-javascript", u"text/ecmascript",
            u"text/javascript", u"text/jscript"})
        if (beginsNoCase(media, script)) target_.targetflags2 |= targetflag2::javaScript;
      if (beginsNoCase(media, u"text/plain")) {
        std::string_view path = url;
        path = path.substr(0, path.find_first_of("?#"));
        const size_t dot = path.rfind('.');
        const size_t slash = path.rfind('/');
        if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash) &&
            beginsNoCase(wide(path.substr(dot + 1)), u"css"))
          target_.targetflags2 |= targetflag2::styleSheet;
      }
    }
  }
  settings->content = std::make_unique<std::string>(std::move(body));
  if (job_.isReadyToQueue(target_)) job_.queueTarget(target_, true);
}

namespace {

// The error of a failed transfer as the message gives it: the connection failures in words (their numbers are
// another system's), the client's own codes and 0 (no transfer error) as numbers.
std::u16string transferErrorText(uint16_t error) {
  switch (error) {
  case http::connectionAborted: return u"connection aborted";
  case http::connectionReset: return u"connection reset";
  case http::connectionTimedOut: return u"connection timed out";
  case http::connectionRefused: return u"connection refused";
  case http::hostNotFound: return u"host not found";
  default: return wide(std::to_string(error));
  }
}

} // namespace

void DownloadSlot::requestFailed(std::u16string message, const http::Outcome &outcome) {
  if (target_.failedRequests < 255) ++target_.failedRequests;
  const int32_t attempts = target_.failedRequests;
  std::u16string reason = wide(outcome.reason);
  if (timedOut) {
    constexpr std::u16string_view aborted = u"Connection aborted on request";
    if (const size_t at = reason.find(aborted); at != std::u16string::npos)
      reason.replace(at, aborted.size(), u"Connection aborted due to timeout");
  }
  message += u" Failed Count: " + wide(std::to_string(attempts)) + u", Error: " + transferErrorText(outcome.error) +
             u", Status: " + wide(std::to_string(outcome.status)) + u", Reason: " + reason + u".";
  const bool retry = attempts < job_.maxAttempts &&
                     (outcome.error == 10048 || outcome.error == http::connectionAborted || outcome.status == 500 ||
                      containsNoCase(reason, u"connection timed out") || timedOut);
  if (retry) {
    message += u" Will retry up to " + wide(std::to_string(job_.maxAttempts)) + u" times.";
    appendSourceNote(message, target_);
    job_.progress_AddLine(message, 1, progressflag::plain | progressflag::error | progressflag::neverImportant);
    job_.state.fetch_or(jobstate::downloadsPending);
    target_.targetflags &= ~targetflag::downloadStarted;
  } else {
    message += u" This target will not be processed (tried " + wide(std::to_string(attempts)) + u" time" +
               (attempts == 1 ? u"" : u"s") + u").";
    appendSourceNote(message, target_);
    job_.progress_AddLine(message, 1, progressflag::plain | progressflag::error);
    target_.targetflags &= ~targetflag::process;
    target_.targetflags2 |= targetflag2::failed;
  }
}

// --- starting and waiting -------------------------------------------------------------------------------------------

bool takeSynchronizedList(BatchWizardJobClass &job, BatchWizardJobClass::SynchronizedTargets &walk) {
  size_t remaining = 0;
  {
    std::lock_guard<std::mutex> hold(job.synchronizedLock);
    if (!job.synchronizedList || job.synchronizedList->empty()) return false;
    BatchWizardJobClass::SynchronizedTargets &list = *job.synchronizedList;
    std::erase_if(list, [](const std::unique_ptr<BatchWizTargetClass> &entry) { return !entry; });
    if (list.empty()) return false;
    walk.swap(list);
    remaining = walk.size();
  }
  job.statusFlags.fetch_or(jobstatus::afterSynchronizedList);
  if (verbose(job)) {
    StrStore line(u"First processing ");
    line.appendUInt64(remaining).appendText(u" target(s) remaining in synchronized list.");
    job.progress_AddLine(line, 3, progressflag::plain);
  }
  return true;
}

void initiateHTTPDownloads(BatchWizardJobClass &job) {
  UrlDownloads &downloads = downloadsOf(job);
  // The walk takes the synchronized list's targets out of it; those it does not reach go back to its front.
  BatchWizardJobClass::SynchronizedTargets walk;
  const bool synchronized = takeSynchronizedList(job, walk);
  struct PutBack {
    BatchWizardJobClass &job;
    BatchWizardJobClass::SynchronizedTargets &walk;
    ~PutBack() {
      std::erase_if(walk, [](const std::unique_ptr<BatchWizTargetClass> &entry) { return !entry; });
      if (walk.empty()) return;
      std::lock_guard<std::mutex> hold(job.synchronizedLock);
      BatchWizardJobClass::SynchronizedTargets &list = job.synchronizedTargets();
      list.insert(list.begin(), std::make_move_iterator(walk.begin()), std::make_move_iterator(walk.end()));
    }
  } putBack{job, walk};
  job.downloadedBytes = 0;
  job.state.fetch_and(~jobstate::downloadsPending);
  int32_t started = 0;
  const size_t count = synchronized ? walk.size() : job.temporaryList.size();
  for (size_t i = 0; i < count; ++i) {
    BatchWizTargetClass *target = nullptr;
    if (synchronized) {
      if (!walk[i]) continue;
      // The worker looks its followed links up in the list (under followedLinksLock) while this thread adds to it.
      std::lock_guard<std::mutex> hold(job.followedLinksLock);
      target = job.temporaryList.insertSorted(std::move(walk[i]));
    } else {
      target = job.temporaryList.at(i);
    }
    if (!target || !target->isUrl() || (target->targetflags & targetflag::downloadStarted)) continue;
    downloads.pump(0);
    if (job.downloadedBytes > BatchWizardJobClass::downloadByteLimit) {
      StrStore line(u"Download limit of ");
      line.appendUInt64(BatchWizardJobClass::downloadByteLimit).appendText(u" bytes reached (");
      line.appendUInt64(job.downloadedBytes)
          .appendText(u"). Pausing further HTTP/HTTPS downloads until the validator engine catches up.");
      job.progress_AddLine(line, 1, progressflag::plain);
      job.state.fetch_or(jobstate::downloadsPending);
      break;
    }
    const uint32_t control = job.runControlFlags->load();
    if (control & jobrun::stop) {
      abortLine(job);
      break;
    }
    if (control & jobrun::pause) {
      job.state.fetch_or(jobstate::downloadsPending);
      break;
    }
    target->targetflags |= targetflag::downloadStarted;
    if (!target->request) {
      job.progress_AddLine(u"Error 2011032406: fiecptr is nullptr", 1, progressflag::plain | progressflag::error);
      continue;
    }
    WebRequestSettings &settings = *target->request;
    settings.resetResponse();
    settings.currentUrl = target->target;
    if (beginsNoCase(settings.currentUrl.view(), u"https") && !checkHttpsAvailable(job, *target)) continue;
    auto slot = std::make_unique<DownloadSlot>(job, *target);
    http::Request request;
    uint32_t lineFlags = progressflag::plain;
    std::u16string note;
    if (!prepareRequest(job, *target, *slot, request, lineFlags, note, synchronized)) {
      target->targetflags &= ~targetflag::downloadStarted;
      abortLine(job);
      break;
    }
    slot->id = downloads.client.start(request, slot.get());
    if (slot->id == 0) {
      std::u16string line(u"2015041300: the request could not be started; StatusCode: 0, ReasonPhrase: \"\". This "
                          u"target will not be processed.");
      job.progress_AddLine(line, 1, progressflag::plain | progressflag::error);
      target->targetflags &= ~targetflag::process;
      target->targetflags2 |= targetflag2::failed;
      continue;
    }
    job.requestsInFlight.fetch_add(1);
    if (started++ == 0)
      job.progress_AddLine(u"Initiating HTTP/HTTPS downloads for URL targets...", 1, progressflag::plain);
    std::u16string line(u"Requested");
    if (target->failedRequests > 0) line += u" (Try #" + wide(std::to_string(target->failedRequests + 1)) + u")";
    if (verbose(job)) {
      if (!request.userName.empty())
        line += u" (with username \"" + wide(request.userName) + u"\")";
      else
        line += u" (with no username/password)";
    }
    line += u": \"" + wide(slot->url) + u"\"." + note;
    job.progress_AddLine(line, 1, lineFlags);
    downloads.slots.push_back(std::move(slot));
  }
  // The temporary list gets its turn in the next pass.
  if (synchronized) job.state.fetch_or(jobstate::downloadsPending);
  if (started > 0) {
    StrStore line(u"Initiated a total of ");
    line.appendInt64(started).appendText(u" URL download(s).");
    job.progress_AddLine(line, 1, progressflag::plain);
  }
}

void waitForDownloads(BatchWizardJobClass &job) {
  if (job.requestsInFlight.load() <= 0) return;
  job.progress_AddLine(u"Waiting for all (if any) HTTP/HTTPS downloads to finish...", 1,
                       progressflag::plain | progressflag::flushNow);
  UrlDownloads &downloads = downloadsOf(job);
  int32_t shown = job.requestsInFlight.load();
  bool abortSeen = false;
  uint64_t lastLook = sysclock::tickCountMs(), lastCheck = lastLook;
  while (job.requestsInFlight.load() > 0) {
    downloads.pump(downloadsStepMs);
    const uint64_t now = sysclock::tickCountMs();
    if (now - lastLook >= downloadsStepMs) {
      lastLook = now;
      const int32_t left = job.requestsInFlight.load();
      if (left != shown && left > 0 && !minimumVerbosity(job)) {
        StrStore line;
        line.appendInt64(left).appendText(u" left to go.");
        job.progress_AddLine(line, 2, progressflag::plain);
      }
      shown = left;
    }
    if (job.aborted() && !abortSeen) {
      abortSeen = true;
      abortLine(job);
      abortRequestsInFlight(job);
    }
    if (now - lastCheck >= abortCheckMs) {
      abortHttpRequests(job, abortmode::timedOut);
      lastCheck = now;
    }
  }
}

void abortRequestsInFlight(BatchWizardJobClass &job) {
  if (job.requestsInFlight.load() <= 0) return;
  StrStore line(u"Aborting ");
  line.appendInt64(job.requestsInFlight.load()).appendText(u" HTTP request(s) already in progress...");
  job.progress_AddLine(line, 1, progressflag::plain);
  abortHttpRequests(job, abortmode::all);
}

void abortHttpRequests(BatchWizardJobClass &job, int32_t mode) {
  if (!job.downloads) return;
  UrlDownloads &downloads = *job.downloads;
  const uint64_t now = sysclock::tickCountMs();
  const uint64_t limitMs = job.options.urltimeout > 0 ? static_cast<uint64_t>(job.options.urltimeout) * 1000 : 0;
  std::vector<uint64_t> ids;
  for (const std::unique_ptr<DownloadSlot> &slot : downloads.slots) {
    if (slot->done) continue;
    if ((mode & abortmode::timedOut) && limitMs > 0 && now - slot->startTick > limitMs && !slot->timedOut) {
      slot->timedOut = true;
      slot->elapsedSeconds = static_cast<double>(now - slot->startTick) / 1000.0;
      ids.push_back(slot->id);
    } else if (mode & abortmode::all) {
      ids.push_back(slot->id);
    }
  }
  for (uint64_t id : ids) downloads.client.abort(id);
  if (!ids.empty()) downloads.pump(0);
}
