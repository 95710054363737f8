// The link-check job thread: dispatch loop, wait loop, progress messages and the end step.
#include "engine/links/link_check_job.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <thread>

#include "base/exception.h"
#include "base/file_utils.h"
#include "base/str_store.h"
#include "engine/api/dll_error.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/host_services.h"
#include "engine/api/link_check_context.h"
#include "engine/links/http_check.h"
#include "engine/links/http_pool.h"
#include "engine/links/dns_checks.h"
#include "engine/links/link_class.h"
#include "engine/links/link_set.h"
#include "engine/links/links_ids.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/process_priority.h"
#include "platform/sleep.h"

namespace {

constexpr uint32_t waitMs = 500;          // one wait for work in flight
constexpr uint64_t progressCheckMs = 1000; // new links and progress are looked at once a second
constexpr uint64_t reportGapMs = 750;     // progress messages at most this often
constexpr int32_t progressStep = 2;       // and only when the percent grew by more than this
constexpr uint32_t endPauseMs = 250;
constexpr uint64_t timerIntervalMs = 1500; // the time-out sweep
constexpr uint32_t httpsLinkChecking = 0x8; // link option 1033

SchemeCheck g_checks[static_cast<size_t>(LinkScheme::count)] = {};

// Progress state: touched by the job thread only (one job at a time), reset by the job starter before it starts.
std::atomic<int32_t> g_lastPercent{-5};
uint64_t g_lastReportTick = 0;
uint64_t g_lastTimerTick = 0;

// The text up to its '?' query ends with a backslash.
bool endsWithBackslash(const std::u16string &text) {
  const size_t end = std::min(text.find(u'?'), text.size());
  return end > 0 && text[end - 1] == u'\\';
}

bool fails(const char16_t *link, int32_t step) {
  LinkCheckFaultProbe probe = linkCheckFaultProbe.load();
  return probe && probe(link, step) == 1;
}

// The failure box of the job (headless: recorded and answered at once, never waited for).
void showFailure(const char16_t *prefix, const std::u16string &message) {
  std::u16string text = prefix;
  text += message;
  text += u".\n\nPlease report this problem to ";
  text += contactPageAddress;
  text += u".";
  dialog::messageBox(nullptr, text, u"Link Checker Exception in DLL",
                     dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND);
}

void post(const LinkCheckRunContext &context, int32_t percent) {
  if (context.firstJobNumber == 0 || context.secondJobNumber == 0) return;
  auto poster = hostServices().postLinkCheckMessage;
  if (!poster) return;
  std::u16string text = u"-LinkCheckMessage ";
  text += StrStore().appendInt(percent).view();
  poster(context.firstJobNumber, context.secondJobNumber, percent, text.c_str());
}

void reportProgress(LinksArrayControlClass &set, const LinkCheckRunContext &context) {
  const uint64_t now = sysclock::tickCountMs();
  const auto gap = static_cast<int32_t>(static_cast<uint32_t>(now - g_lastReportTick));
  if ((gap < 0 ? -static_cast<int64_t>(gap) : gap) < static_cast<int64_t>(reportGapMs)) return;
  g_lastReportTick = now;
  const uint64_t done = set.linksTaken.load();
  const uint64_t waiting = set.queueLength();
  int32_t percent = done + waiting == 0 ? 100 : static_cast<int32_t>(done * 100 / (done + waiting));
  if (percent > 99) percent = 99;
  if (percent - g_lastPercent.load() <= progressStep) return;
  g_lastPercent.store(percent);
  post(context, percent);
}

LinkClass *nextLinkToCheck(LinksArrayControlClass &set, LinkCheckRunContext &context) {
  try {
    if (linkhttp::pollStop(set, context)) return nullptr;
    LinkClass *link = set.takeNextLink();
    reportProgress(set, context);
    if (link && context.waitTime > 0) timing::sleepMilliseconds(static_cast<uint32_t>(context.waitTime));
    return link;
  } catch (...) {
    showFailure(linkids::takeLinkFailed, messageOfFailure(std::current_exception()));
    return nullptr;
  }
}

bool isLinkCheckFinished(LinksArrayControlClass &set) {
  EngineGlobals *globals = engineGlobals();
  return (!globals || globals->linkWorkCount.load() == 0) && set.runningDnsThreads.load() == 0 &&
         set.dns.waiting() == 0 && set.activeHttpClients.load() == 0 && set.getRetries.empty();
}

void dispatchAll(LinksArrayControlClass &set, LinkCheckRunContext &context, LinkClass *link) {
  while (link) {
    try {
      if (fails(link->link_p.c_str(), 0)) throw Exception(u"link check failed");
      checkScheme(set, *link, context);
    } catch (...) {
      showFailure(linkids::dispatchFailed, messageOfFailure(std::current_exception()));
    }
    link = nextLinkToCheck(set, context);
  }
}

void runLinkCheckJob(LinksArrayControlClass &set, LinkCheckRunContext &context) {
  if (fails(u"", 1)) throw Exception(u"link check job failed");
  set.prepareJob(context.recheckBadLinks);
  set.activeHttpClients.store(0);
  if (EngineGlobals *globals = engineGlobals()) globals->linkWorkCount.store(0);
  g_lastTimerTick = sysclock::tickCountMs();
  const uint64_t idleLimit = static_cast<uint64_t>(context.httpTimeoutSeconds) * 3000 + 5000;
  LinkClass *link = nextLinkToCheck(set, context);
  uint64_t lastProgressCheck = sysclock::tickCountMs();
  for (;;) {
    dispatchAll(set, context, link);
    dnscheck::createNewDNSThread(set, context);
    const uint64_t waitStart = sysclock::tickCountMs();
    link = nullptr;
    for (;;) {
      if (isLinkCheckFinished(set)) return;
      try {
        dnscheck::createNewDNSThread(set, context);
        linkhttp::pumpHttp(set, waitMs);
        serveLinkCheckTimer(set, context);
        linkhttp::serveGetRetries(set, context);
      } catch (...) {
        showFailure(linkids::dispatchFailed, messageOfFailure(std::current_exception()));
      }
      const uint64_t now = sysclock::tickCountMs();
      if (now - lastProgressCheck < progressCheckMs) continue;
      lastProgressCheck = now;
      reportProgress(set, context);
      link = nextLinkToCheck(set, context);
      if (link) break;
      if (now - waitStart > idleLimit) {
        linkhttp::dropAllHttp(set);
        if (EngineGlobals *globals = engineGlobals()) globals->linkWorkCount.store(0);
        return;
      }
    }
  }
}

// The end of a job, however its thread ends: the end message, the DNS threads joined (they use the context), the
// client pool released, the context dropped and destroyed, the running count lowered.
class JobEnd {
public:
  JobEnd(LinksArrayControlClass &set, LinkCheckRunContext &context) : set_(set), context_(context) {}
  JobEnd(const JobEnd &) = delete;
  JobEnd &operator=(const JobEnd &) = delete;
  ~JobEnd() {
    dnscheck::joinDnsThreads(set_);
    try {
      post(context_, 101);
      linkhttp::dropAllHttp(set_);
      context_.clearPendingLinks();
      timing::sleepMilliseconds(endPauseMs);
    } catch (...) {
    }
    EngineGlobals *globals = engineGlobals();
    if (!globals) return;
    {
      std::unique_lock<std::shared_mutex> lock(set_.setLock);
      if (globals->linkCheckRunContext.get() == &context_) globals->linkCheckRunContext.reset();
    }
    globals->linkCheckEnded();
  }

private:
  LinksArrayControlClass &set_;
  LinkCheckRunContext &context_;
};

void execute(LinksArrayControlClass *set, LinkCheckRunContext *context) {
  procpriority::lowerCurrentThreadPriority();
  JobEnd end(*set, *context);
  try {
    runLinkCheckJob(*set, *context);
  } catch (...) {
    showFailure(linkids::jobFailed, messageOfFailure(std::current_exception()));
  }
}

} // namespace

void registerSchemeCheck(LinkScheme scheme, SchemeCheck check) { g_checks[static_cast<size_t>(scheme)] = check; }

std::atomic<LinkCheckFaultProbe> linkCheckFaultProbe{nullptr};

void resetLinkCheckProgress() { g_lastPercent.store(-5); }

void serveLinkCheckTimer(LinksArrayControlClass &set, LinkCheckRunContext &context) {
  const uint64_t now = sysclock::tickCountMs();
  if (now - g_lastTimerTick < timerIntervalMs) return;
  g_lastTimerTick = now;
  if (currentLinkContext() && context.httpTimeoutSeconds >= 0)
    linkhttp::abortHttp_Timeouts(set, static_cast<uint32_t>(context.httpTimeoutSeconds));
}

std::u16string messageOfFailure(const std::exception_ptr &failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Exception &e) {
    return e.message();
  } catch (const std::exception &e) {
    std::u16string text;
    for (const char *c = e.what(); *c; ++c) text += static_cast<char16_t>(static_cast<unsigned char>(*c));
    return text;
  } catch (...) {
    return u"unknown failure";
  }
}

void checkScheme(LinksArrayControlClass &set, LinkClass &link, LinkCheckRunContext &context) {
  std::u16string text = link.link_p;
  const size_t start = text.find_first_not_of(u" \t\r\n");
  text.erase(0, start == std::u16string::npos ? text.size() : start);
  set.applyFilters(text, link, &context);
  if (link.checkedForGood()) return;
  auto run = [&](LinkScheme scheme) {
    if (SchemeCheck check = g_checks[static_cast<size_t>(scheme)]) check(link, text.c_str(), context);
  };
  const bool windowsPath = (text.size() >= 3 && text[1] == u':' && text[2] == u'\\') ||
                           (text.size() >= 2 && text[0] == u'\\' && text[1] == u'\\');
  if (windowsPath && !endsWithBackslash(text)) return run(LinkScheme::windowsPath);
  if (beginsNoCase(text, u"https://")) {
    const bool on = context.configuration && (context.configuration->linkChecking.flags & httpsLinkChecking);
    if (on && findOpenSslLibraries()) return run(LinkScheme::https);
    std::unique_lock<std::shared_mutex> fields(set.linkLock);
    if (link.statusKind == 1)
      link.setText(on ? u"Required HTTPS support libraries not installed."
                      : u"HTTPS link checking not enabled in Vizavodod Uzazaz Options.",
                   LinkClass::textComment);
    return;
  }
  if (beginsNoCase(text, u"http://")) return run(LinkScheme::http);
  if (link.has(LinkClass::dnsOnly)) return run(LinkScheme::dnsOnly);
  if (endsWithBackslash(text)) return run(LinkScheme::directory);
  if (beginsNoCase(text, u"mailto:")) return run(LinkScheme::mailto);
  if (beginsNoCase(text, u"javascript:")) return run(LinkScheme::javascript);
  static const struct {
    const char16_t *prefix;
    LinkScheme scheme;
  } prefixes[] = {
      {u"ftp://", LinkScheme::ftp},       {u"mms://", LinkScheme::mms},   {u"rtsp://", LinkScheme::rtsp},
      {u"gopher://", LinkScheme::gopher}, {u"telnet://", LinkScheme::telnet}, {u"file:", LinkScheme::file},
      {u"data:", LinkScheme::data},       {u"tel:", LinkScheme::tel},
  };
  for (const auto &row : prefixes)
    if (beginsNoCase(text, row.prefix)) return run(row.scheme);
}

bool startLinkCheckThread(LinksArrayControlClass &set, LinkCheckRunContext &context) {
  set.linksTaken.store(0);
  try {
    std::thread(execute, &set, &context).detach();
  } catch (...) {
    return false;
  }
  return true;
}
