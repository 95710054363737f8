#include "engine/api/link_check_context.h"

#include "base/string_array.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/api/upper_areas.h"
#include "engine/config/cfg_store.h"
#include "engine/program/program_store.h"
#include "platform/text.h"

namespace {

// Bit of job flag word 2000: the job does not recheck bad links.
constexpr uint32_t jobNoRecheck = settings::jobBatchWizard; // a Batch Wizard job never checks bad links again
// Bits of the link checking flags: recheck bad links, check DNS records, filters on.
constexpr uint32_t linkRecheckBad = 0x20;
constexpr uint32_t linkDnsRecords = 0x10;
constexpr uint32_t linkFiltersOn = 0x4;
// Bit of the network flags: offline mode.
constexpr uint32_t networkOffline = 0x20000;

// Line index of the job's document, or null.
const char16_t *jobLine(JobClass &job, uint64_t index) {
  return index < job.document.lines.inarray ? job.document.getLineText(index) : nullptr;
}

// Whether handle still names object: handle operations on an object that already went (the shutdown frees the
// objects in slot order) must not touch it.
bool stillHeld(int64_t handle, const void *object) {
  HandleTable *table = engineHandleTable();
  return object && table && table->lookup(handle) == object;
}

// A filter list of text split at ';' without empty pieces.
std::unique_ptr<StringArrayStore> splitFilter(const StrStore &text) {
  auto list = std::make_unique<StringArrayStore>();
  list->addSplit(text.c_str(), u';', 1);
  return list;
}

} // namespace

LinkCheckRunContext::~LinkCheckRunContext() { release(); }

void LinkCheckRunContext::attachConfiguration(ConfigClass *newConfiguration, bool lock) {
  if (newConfiguration == configuration) return;
  if (configuration && (runFlags & holdsConfigurationLock)) {
    runFlags &= ~uint32_t{holdsConfigurationLock};
    if (stillHeld(configurationHandleNumber, configuration)) lockHandle(configurationHandleNumber, 2);
  }
  configuration = newConfiguration;
  configurationHandleNumber = configuration ? configuration->handleIndex : -1;
  linkProgram = nullptr;
  eventTokenIndex = -2;
  if (!configuration) return;
  if (lock) {
    lockHandle(configuration->handleIndex, 1);
    runFlags |= holdsConfigurationLock;
  }
  const LinkCheckOptionGroup &links = configuration->linkChecking;
  recheckBadLinks = (links.flags & linkRecheckBad) != 0;
  dnsRecordChecks = (links.flags & linkDnsRecords) != 0;
  offlineMode = (static_cast<uint32_t>(configuration->network.networkFlags) & networkOffline) != 0;
  maxDnsThreads = links.maxDnsThreads;
  linkFlags2 = links.flags2;
  if (configuration->store) linkProgram = configuration->store->getProgramText(9);
  if (linkProgram) eventTokenIndex = eventProgramName.c_str() ? linkProgram->findToken(eventProgramName, 0) : -1;
  if (job && (job->settings.jobFlags & jobNoRecheck)) recheckBadLinks = false;
}

void LinkCheckRunContext::attachJob(JobClass *newJob) {
  if (newJob == job) return;
  if (job && stillHeld(jobHandleNumber, job)) lockHandle(jobHandleNumber, 2);
  job = newJob;
  jobHandleNumber = job ? job->handleIndex : -1;
  if (!job) return;
  const char16_t *first = jobLine(*job, 0);
  firstJobNumber = first ? u16::toInt64(first, nullptr, 10) : 0;
  const char16_t *second = jobLine(*job, 1);
  secondJobNumber = second ? u16::toLong(second, nullptr, 10) : 0;
  lockHandle(jobHandleNumber, 1);
  if (configuration && (job->settings.jobFlags & jobNoRecheck)) recheckBadLinks = false;
}

void LinkCheckRunContext::release() {
  if (job && stillHeld(jobHandleNumber, job)) freeHandle(jobHandleNumber, 0);
  excludeFilters.reset();
  alwaysBadFilters.reset();
  alwaysGoodFilters.reset();
  if (configuration && (runFlags & holdsConfigurationLock)) attachConfiguration(nullptr, false);
  attachJob(nullptr);
  eventProgramName.clear();
}

void LinkCheckRunContext::prepareStart() {
  runFlags &= ~uint32_t{stopRequested};
  if (configuration) maxHttpLinkChecks = configuration->linkChecking.maxHttpLinkChecks;
  {
    std::lock_guard<std::mutex> lock(pendingMutex);
    pendingCount = 0;
    if (maxHttpLinkChecks > 0) pendingWork.reserve(static_cast<uint64_t>(maxHttpLinkChecks));
  }
  EngineGlobals *globals = engineGlobals();
  if (globals && globals->linkArray) upperAreas().linkChecks->settleQueues(globals->linkArray, 0);
}

void LinkCheckRunContext::clearPendingLinks() {
  {
    std::lock_guard<std::mutex> lock(pendingMutex);
    pendingWork.clear();
    pendingCount = 0;
  }
  if (worker) {
    upperAreas().linkChecks->destroyWorkerTimer(worker);
    worker = nullptr;
  }
}

std::unique_ptr<LinkCheckRunContext> makeLinkCheckRunContext(ConfigClass &configuration, JobClass *job, bool lock) {
  auto context = std::make_unique<LinkCheckRunContext>();
  context->attachConfiguration(&configuration, lock);
  context->attachJob(job);
  const LinkCheckOptionGroup &links = configuration.linkChecking;
  if (links.flags & linkFiltersOn) {
    context->excludeFilters = splitFilter(links.excludeFilter);
    context->alwaysBadFilters = splitFilter(links.alwaysBadFilter);
    context->alwaysGoodFilters = splitFilter(links.alwaysGoodFilter);
  }
  context->waitTime = links.waitTime;
  context->responseTimeFastMs = links.responseTimeFastMs;
  context->responseTimeSlowMs = links.responseTimeSlowMs;
  context->httpTimeoutSeconds = links.httpTimeoutSeconds;
  return context;
}

void replaceLinkCheckRunContext(ConfigClass *configuration) {
  EngineGlobals *globals = engineGlobals();
  if (!globals) return;
  // While a link-check job runs the current context is the job's own: its thread reads it until the job ends.
  if (globals->runningLinkChecks.load() > 0) return;
  const LinkCheckRunContext *current = globals->linkCheckRunContext.get();
  if (current && configuration && current->configuration == configuration &&
      !(current->runFlags & LinkCheckRunContext::rebuild))
    return;
  globals->linkCheckRunContext.reset(); // the member is null before the context is destroyed
  if (configuration) globals->linkCheckRunContext = makeLinkCheckRunContext(*configuration, nullptr, false);
}
