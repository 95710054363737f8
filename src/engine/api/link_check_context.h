#pragma once
// LinkCheckRunContext: the record of one link-check run. It ties the run to a configuration and a job, holds locks
// on their handles so that a host cannot free them while the link checker reads them, and keeps a snapshot of the
// link-checking options that the checker consults. The engine state holds at most one current context.
//
// Also here: binding an engine's run links to handle objects by their handle numbers, and detaching an engine
// from the job and result that point back to it.
#include <cstdint>
#include <memory>
#include <mutex>

#include "base/pointer_array.h"
#include "base/str_store.h"
#include "engine/api/engine_records.h"

class ConfigClass;
class JobClass;
class KZProgramStore;
class ResultClass;
class StringArrayStore;
class ValEngine;

// One pending request of a link check: the HTTP client object of the request (or none) and its three texts.
struct PendingLinkWork {
  OwnedResource client;
  StrStore texts[3];

  PendingLinkWork() = default;
  PendingLinkWork(const PendingLinkWork &) = delete;
  PendingLinkWork &operator=(const PendingLinkWork &) = delete;
  // Destroys the client object.
  ~PendingLinkWork() { client.release(); }
};

class LinkCheckRunContext {
public:
  // Bits of runFlags.
  enum : uint32_t {
    stopRequested = 0x1,      // the run must stop (cleared when a run starts)
    abortPending = 0x2,       // the running requests are to be aborted
    holdsConfigurationLock = 0x4,
    rebuild = 0x8,            // the context is made anew before the next run
  };

  StrStore eventProgramName{u"onLinkChecked_HTTP"}; // the user event program run for each checked link
  int64_t firstJobNumber = 0;                       // line 0 of the job's document, as a number
  std::unique_ptr<StringArrayStore> excludeFilters;    // null when the filters are off
  std::unique_ptr<StringArrayStore> alwaysBadFilters;  // null when the filters are off
  std::unique_ptr<StringArrayStore> alwaysGoodFilters; // null when the filters are off
  KZProgramStore *linkProgram = nullptr;            // borrowed: program 9 of the configuration database, or null
  void *worker = nullptr;                           // the run's link-check thread (the link checker's), or null
  int64_t reserved1 = 0;
  int64_t waitTime = 0;                             // between checks
  int64_t reserved2 = 0;
  int64_t eventTokenIndex = -2;                     // the event program's name token in the link program; -2 none
  uint32_t runFlags = 0;
  uint32_t linkFlags2 = 0;                          // the configuration's second link flag word (1041)
  int32_t maxHttpLinkChecks = -1;
  int32_t secondJobNumber = 0;                      // line 1 of the job's document, as a number
  int32_t maxDnsThreads = -1;
  int32_t furtherNumber = 2;
  int64_t responseTimeFastMs = -1;
  int64_t responseTimeSlowMs = -1;                   // a response at least this slow gets a warning; 0 or less: none
  bool recheckBadLinks = true;
  bool dnsRecordChecks = true;
  bool offlineMode = false;
  ConfigClass *configuration = nullptr;             // attached configuration (locked when holdsConfigurationLock)
  JobClass *job = nullptr;                          // attached job (always locked)
  int32_t httpTimeoutSeconds = 30;
  int64_t configurationHandleNumber = -1;            // the handle of the attached configuration, -1 for none
  int64_t jobHandleNumber = -1;                      // the handle of the attached job, -1 for none

  PointerArrayManagerT<PendingLinkWork> pendingWork; // owning: the requests in progress
  int64_t pendingCount = 0;                          // the number of pending work items
  std::mutex pendingMutex;                           // guards pendingWork and pendingCount

  // The defaults (see the fields).
  LinkCheckRunContext() = default;
  LinkCheckRunContext(const LinkCheckRunContext &) = delete;
  LinkCheckRunContext &operator=(const LinkCheckRunContext &) = delete;
  // release(); the pending work goes with the context.
  ~LinkCheckRunContext();

  // Attaches another configuration (null: none). When it differs from the attached one: the old one is unlocked
  // when the context holds its lock; the link program is forgotten (token index -2). With a configuration: with
  // lock, its handle is locked (holdsConfigurationLock); the recheck, DNS-record and offline switches, the DNS
  // thread maximum and the second link flag word are taken from it, and so are its link program and the event
  // name's token index when its database has them. An attached job whose flag 0x10000 is set turns rechecking off.
  void attachConfiguration(ConfigClass *newConfiguration, bool lock);
  // Attaches another job (null: none). When it differs: the old job is unlocked; the new one gives the two numbers
  // (lines 0 and 1 of its document, decimal) and is locked; with a configuration attached, its flag 0x10000 turns
  // rechecking off.
  void attachJob(JobClass *newJob);
  // Asks for the job handle to be freed (the context's lock defers it), destroys the filter lists, unlocks and
  // detaches the configuration when locked here (link program forgotten), unlocks and detaches the job (which
  // completes its free). The context owns its job handle: releasing frees it.
  void release();
  // A link-check job starts: clears stopRequested, takes the configuration's maximum of simultaneous HTTP checks, sets
  // the pending count to 0, reserves room for that many pending items and lets the link array settle its queues.
  void prepareStart();
  // Destroys every pending item (under pendingMutex) and sets the count to 0; then destroys the worker's timer and
  // forgets the worker.
  void clearPendingLinks();
  // The handle of the attached configuration, -1 without one.
  int64_t configurationHandle() const { return configurationHandleNumber; }
};

// A new context for the configuration (and job, may be null): the defaults, the configuration attached (locked with
// lock) and the job attached; with the configuration's link flag 0x4 (filters on) each of the three filter texts is
// split at ';' into its list (empty pieces skipped), else the lists stay null; the wait time, fast response time
// and HTTP time-out copied from the configuration.
std::unique_ptr<LinkCheckRunContext> makeLinkCheckRunContext(ConfigClass &configuration, JobClass *job, bool lock);

// Keeps the engine state's current context when it was made from this configuration and is not marked rebuild, or
// while a link-check job runs (the context is the job's); otherwise releases and destroys it and, for a
// configuration, makes a new one (no job, no lock).
void replaceLinkCheckRunContext(ConfigClass *configuration);
