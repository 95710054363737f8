#include "wizard/core/link_checking.h"

#include "base/url_record.h"
#include "host/engine_api.h"
#include "platform/clock.h"
#include "platform/sleep.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/job_run.h"
#include "wizard/core/target_adding.h"
#include "wizard/core/web_request.h"
#include "wizard/core/wizard_ids.h"

#include <cstdio>
#include <string>

namespace {

namespace we = wizardengine;
namespace wl = wizardlinks;

// One of the result's link arrays: its symbol and its length (0 when the result has none).
struct ResultArray {
  int32_t symbol = -1;
  int64_t length = 0;
};

ResultArray resultArray(const EngineApi &api, int64_t result, const char16_t *name) {
  ResultArray array;
  const int64_t symbol = api.QNBGetInteger4EZW(result, we::resultSymbolIndex, name);
  if (symbol < 0) return array;
  array.symbol = static_cast<int32_t>(symbol);
  array.length = api.QNBGetInteger2EZ(result, wl::arrayLength, symbol);
  if (array.length < 0) array.length = 0;
  return array;
}

const char16_t *element(const EngineApi &api, int64_t result, const ResultArray &array, int64_t index) {
  if (index >= array.length) return nullptr;
  return api.QNBGetString4W(result, we::resultSymbolText, array.symbol, index);
}

int64_t elementNumber(const EngineApi &api, int64_t result, const ResultArray &array, int64_t index, int64_t none) {
  const char16_t *text = element(api, result, array, index);
  if (!text || !*text) return none;
  int64_t value = 0;
  bool negative = false;
  if (*text == u'-') {
    negative = true;
    ++text;
  }
  for (; *text >= u'0' && *text <= u'9'; ++text) value = value * 10 + (*text - u'0');
  return negative ? -value : value;
}

int64_t runningLinkChecks(const EngineApi &api) { return api.QNBGetInteger3EZ(wl::linkChecksRunning); }

// The editor's start of a link-check job: a job of type 7 for a batch run on the editor's configuration; the engine
// owns the job once the check runs.
void startLinkCheckJob(BatchWizardJobClass &job) {
  const EngineApi &api = *job.engine.api;
  if (runningLinkChecks(api) != 0) return;
  const int64_t handle = api.QNBGetNewHandle(we::newJob);
  if (handle < 0) return;
  if (api.QNBSetInteger(handle, we::jobType, wl::linkCheckJobType) < 0 ||
      api.QNBSetFlag(handle, we::jobFlags, wl::linkCheckJobFlag, 1) < 0) {
    api.QNBFreeHandle(handle, 0);
    return;
  }
  // 0 with no check running: the engine could not take its link cache and left the job here.
  const int64_t started = api.QNBRunJob(job.engine.owner, job.engine.configHandle, handle, 0);
  if (started == 0 && runningLinkChecks(api) == 0) api.QNBFreeHandle(handle, 0);
}

// The address of a link as the URL parser resolves it against the document's base ("/b.html" on a file's base names
// "file:///b.html", "//host/x" keeps the base's scheme); false when it does not parse or is no address (data:).
bool resolveLink(StrStore &out, const char16_t *written, const UrlRecord &base) {
  StrStore trimmed(written);
  trimmed.trim();
  UrlRecord link;
  if (!link.parse(trimmed.c_str(), base.scheme ? &base : nullptr)) return false;
  int32_t status = 0;
  link.serialize(out, 0, &status);
  return status == 0 && !out.isEmpty();
}

StrStore &appendFixed1(StrStore &out, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f", value);
  return out.appendA(text);
}

} // namespace

StrStore linkBaseUrl(const BatchWizTargetClass &target, int64_t result) {
  StrStore base;
  if (target.request && !target.request->redirectedTo.isEmpty()) base = target.request->redirectedTo;
  // A file's links are checked as file addresses.
  if (base.isEmpty() && (target.isUrl() || !base.setFileUrlFromPath(target.target.c_str()))) base = target.target;
  const BatchWizardJobClass *job = target.job;
  if (!job || !job->engine.api) return base;
  const EngineApi &api = *job->engine.api;
  const int64_t symbol = api.QNBGetInteger4EZW(result, we::resultSymbolIndex, u"basehref");
  if (symbol < 0) return base;
  const char16_t *text = api.QNBGetString4W(result, we::resultSymbolText, static_cast<int32_t>(symbol), 0);
  if (!text || !*text) return base;
  // The base element's address, itself resolved against the document's ("sub/" names a folder of the page's).
  UrlRecord document;
  if (!document.parse(base.c_str(), nullptr)) document.clear();
  StrStore resolved;
  if (resolveLink(resolved, text, document)) return resolved;
  return base;
}

void importEngineLinks(BatchWizTargetClass &target, int64_t result, const StrStore &baseUrl) {
  BatchWizardJobClass *job = target.job;
  if (!job || !job->engine.api || result < 0) return;
  const EngineApi &api = *job->engine.api;
  const ResultArray links = resultArray(api, result, u"links");
  if (links.length == 0) return;
  const ResultArray types = resultArray(api, result, u"linkstypes");
  const ResultArray flags = resultArray(api, result, u"links_flags");
  const ResultArray lines = resultArray(api, result, u"links_line");
  const ResultArray characters = resultArray(api, result, u"links_char");
  target.links.reserve(target.links.size() + static_cast<size_t>(links.length));
  UrlRecord base;
  if (!base.parse(baseUrl.c_str(), nullptr)) base.clear();
  for (int64_t i = 0; i < links.length; ++i) {
    const char16_t *written = element(api, result, links, i);
    if (!written || !*written) continue;
    TargetLinkEntry entry;
    entry.link.url.setString(written);
    if (const char16_t *type = element(api, result, types, i)) entry.link.elementAttribute.setString(type);
    if (elementNumber(api, result, flags, i, 0) & wl::nofollowLink) entry.link.flags |= EditorLinkStore::nofollow;
    entry.line = elementNumber(api, result, lines, i, -1);
    entry.character = elementNumber(api, result, characters, i, -1);
    if (!resolveLink(entry.link.absoluteUrl, written, base)) entry.link.absoluteUrl = entry.link.url;
    target.links.push_back(std::move(entry));
  }
}

int64_t addLinksToLinkChecker(BatchWizTargetClass &target) {
  BatchWizardJobClass *job = target.job;
  int64_t added = 0;
  if (!job || !job->engine.api) return added;
  const EngineApi &api = *job->engine.api;
  for (TargetLinkEntry &entry : target.links) {
    EditorLinkStore &link = entry.link;
    if (link.flags & EditorLinkStore::decided) continue;
    if (!(link.flags & EditorLinkStore::checkable) && !callOnLinkCanLinkCheck(job, link)) {
      link.flags |= EditorLinkStore::decided;
      continue;
    }
    if (link.absoluteUrl.isEmpty()) {
      link.flags |= EditorLinkStore::decided;
      continue;
    }
    // The engine takes no queued link while a check runs: the link waits for the next hand-over.
    if (runningLinkChecks(api) != 0) break;
    // A new link goes at the end of the engine's link list; its index there takes its credentials.
    const int64_t before = api.QNBGetInteger3EZ(we::engineLinkCount);
    if (api.QNBSetString3W(wl::addAbsoluteLink, link.absoluteUrl.c_str()) < 0) continue;
    link.flags |= EditorLinkStore::decided;
    ++added;
    if (api.QNBGetInteger3EZ(we::engineLinkCount) != before + 1) continue;
    const LinkCredential *credential = findLinkCredentials(*job, link.absoluteUrl);
    if (credential) {
      api.QNBSetString7W(wl::linkUserName, before, credential->userName.c_str());
      api.QNBSetString7W(wl::linkPassword, before, credential->password.c_str());
    }
    // The links of a downloaded page are checked with the agent its request sent (an empty setting: the default).
    const PooledText<WebTextKind::agent> &agent = target.request ? target.request->userAgent : target.linksAgent;
    if (!agent.isEmpty()) api.QNBSetString7W(wl::linkAgent, before, agent.c_str());
  }
  return added;
}

void startLinkChecker(BatchWizardJobClass &job, bool force) {
  if (!job.engine.api) return;
  if (!force && (job.statusFlags.load() & jobstatus::linkCheckerStarted) &&
      sysclock::tickCountMs() - job.linkCheckerStartTick < 60000)
    return;
  if (job.showProgressDetail(3))
    job.progress_AddLine(u"Starting (or restarting) the link checker...", 3,
                         progressflag::plain | progressflag::flushNow);
  job.linkCheckerStartTick = sysclock::tickCountMs();
  job.statusFlags.fetch_or(jobstatus::linkCheckerStarted);
  if (job.mainThread)
    job.mainThread->runSynchronously([&job] { startLinkCheckJob(job); });
  else
    startLinkCheckJob(job);
}

void restartLinkCheckerIfIdle(BatchWizardJobClass &job, bool force) {
  if (job.engine.api && runningLinkChecks(*job.engine.api) == 0 && !job.aborted()) startLinkChecker(job, force);
}

namespace {

// The status the engine found for a link: 1 not checked (yet), 2 good, 3 bad, 4 good with a note; else unknown.
int64_t linkStatus(const EngineApi &api, const EditorLinkStore &link) {
  int64_t status = -1;
  api.QNBGetInteger5W(wl::statusClassByAddress, link.absoluteUrl.c_str(), &status);
  return status;
}

// Whether every link the run handed to the engine has its answer, while the running check may still be winding
// down: the engine's count of settled links first (cheap), then each link's own status.
bool allLinksAnswered(const BatchWizardJobClass &job) {
  const EngineApi &api = *job.engine.api;
  const int64_t cached = api.QNBGetInteger3EZ(we::engineLinkCount);
  if (cached < 1 || api.QNBGetInteger3EZ(we::engineLinksChecked) < cached) return false;
  for (size_t i = 0; i < job.temporaryList.size(); ++i)
    for (const TargetLinkEntry &entry : job.temporaryList.at(i)->links) {
      if (!(entry.link.flags & EditorLinkStore::decided) || !(entry.link.flags & EditorLinkStore::checkable)) continue;
      const int64_t status = linkStatus(api, entry.link);
      if (status < 2 || status > 4) return false;
    }
  return true;
}

// Whether a link of the run's documents waits for a check (neither handed to the engine nor refused).
bool linksWaiting(const BatchWizardJobClass &job) {
  for (size_t i = 0; i < job.temporaryList.size(); ++i)
    for (const TargetLinkEntry &entry : job.temporaryList.at(i)->links)
      if (!(entry.link.flags & EditorLinkStore::decided)) return true;
  return false;
}

// Whether the phase may stop waiting for the running check: it has ended, or (lastRound: no link waits for another
// check) every link has its answer.
bool linkCheckDone(const BatchWizardJobClass &job, bool lastRound) {
  return runningLinkChecks(*job.engine.api) == 0 || (lastRound && allLinksAnswered(job));
}

// Waits up to ms for the running link check, in short steps: a check that is done (or a stop) ends the wait at once.
void waitForLinkCheckEnd(const BatchWizardJobClass &job, uint32_t ms, bool lastRound) {
  constexpr uint32_t step = 10;
  for (uint32_t waited = 0; waited < ms && !linkCheckDone(job, lastRound) && !job.aborted(); waited += step)
    timing::sleepMilliseconds(step);
}

} // namespace

void waitForEarlierLinkCheck(const BatchWizardJobClass &job) {
  if (job.engine.api) waitForLinkCheckEnd(job, 1000, false);
}

void runLinkCheckPhase(BatchWizardJobClass &job) {
  if (!job.engine.api) return;
  const EngineApi &api = *job.engine.api;
  const uint64_t start = sysclock::tickCountMs();
  if (job.aborted()) {
    if (runningLinkChecks(api) >= 1) {
      api.QNBSetFlag2(wl::engineFlags, settings::engineAbortLinkChecks, 1);
      job.progress_AddLine(u"Waiting for the link checker to abort...", 1, progressflag::plain);
    }
  } else {
    job.progress_AddLine(u"Waiting for the link checker to finish (this could take awhile)...", 1, progressflag::plain);
  }
  job.runControlFlags->fetch_or(jobrun::linkPhase);
  // Links that came while a check ran join the list once it has ended, and another check takes them.
  bool startOne = runningLinkChecks(api) == 0;
  double shown = -1;
  for (int64_t added = 1; !job.aborted() && added > 0;) {
    added = 0;
    const bool handingOver = startOne;
    if (handingOver) {
      for (size_t i = 0; i < job.temporaryList.size(); ++i) added += addLinksToLinkChecker(*job.temporaryList.at(i));
      startLinkChecker(job, true);
    }
    uint64_t lastLook = sysclock::tickCountMs();
    // The check that takes the last links needs no winding down before the statuses are read.
    const bool lastRound = !linksWaiting(job);
    while (!linkCheckDone(job, lastRound) && !job.aborted()) {
      waitForLinkCheckEnd(job, 300, lastRound);
      if (linkCheckDone(job, lastRound)) break;
      if (sysclock::tickCountMs() - lastLook < 600) continue;
      lastLook = sysclock::tickCountMs();
      const int64_t cached = api.QNBGetInteger3EZ(we::engineLinkCount);
      const int64_t checked = api.QNBGetInteger3EZ(we::engineLinksChecked);
      if (cached < 1 || checked < 0) continue;
      const double percent = static_cast<double>(checked) / static_cast<double>(cached) * 100.0;
      if (percent == shown) continue;
      shown = percent;
      StrStore line(u"Link checking ");
      appendFixed1(line, percent).appendText(u"% complete [").appendInt64(checked).appendText(u"<>");
      job.progress_AddLine(line.appendInt64(cached).appendText(u"]..."), 1,
                           progressflag::plain | progressflag::replacePercent | progressflag::linkProgress);
    }
    if (job.aborted()) break;
    startOne = linksWaiting(job);
    if (!startOne) break;
    // Another round when this one handed nothing over (a check ran) or took new links; none when the links
    // that wait were refused.
    if (!handingOver) added = 1;
  }
  if (job.aborted()) {
    job.progress_AddLine(u"", 1, progressflag::abortMarker);
    return;
  }
  // Each link takes the status the engine found for it: 1 not checked, 2 good, 3 bad, 4 good with a note.
  for (size_t i = 0; i < job.temporaryList.size(); ++i) {
    BatchWizTargetClass &target = *job.temporaryList.at(i);
    if (target.links.empty()) continue;
    int64_t bad = 0, warning = 0;
    for (TargetLinkEntry &entry : target.links) {
      if (!(entry.link.flags & EditorLinkStore::decided) || !(entry.link.flags & EditorLinkStore::checkable)) continue;
      const int64_t status = linkStatus(api, entry.link);
      if (status < 1 || status > 4) continue;
      entry.link.status = static_cast<int32_t>(status);
      if (status == 3) ++bad;
      if (status == 4) ++warning;
    }
    target.badLinks = bad;
    target.warningLinks = warning;
    if (bad > 0) {
      job.totalBadLinks += bad;
      ++job.targetsWithBadLinks;
    }
  }
  StrStore line(u"Finished link checking in ");
  appendFixed2(line, secondsSince(start)).appendText(u" seconds.");
  job.progress_AddLine(line, 1, progressflag::plain);
  job.runControlFlags->fetch_and(~jobrun::linkPhase);
}
