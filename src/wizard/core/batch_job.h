#pragma once
// What a Batch Wizard job holds for adding targets and following links: its copies of the options (limits clamped
// at the start), the hooks of the user's functions, the followed-link and temporary lists with their lock, the
// patterns, the report pages, the credentials that link checks borrow, and its progress lines.
//
// Hooks are rule-language functions of the user; the job reaches them through WizardHooks, which the interpreter
// fills (and tests script). The job's interpreter lock is exclusive and never taken twice by one thread: a hook
// reached again from inside a hook on the same thread is not run.
#include "base/error_info.h"
#include "base/str_store.h"
#include "platform/clock.h"
#include "platform/fs_lock.h"
#include "wizard/core/batch_options.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/message_index.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// A value a hook reads or leaves in a variable.
struct HookValue {
  enum class Kind { absent, integer, real, text, array, other };
  Kind kind = Kind::absent;
  int64_t integer = 0;
  double real = 0;
  std::u16string text;
  std::vector<HookValue> elements; // an array's elements
  std::u16string key;              // an array element's member name; empty for an element without one

  static HookValue ofArray(std::vector<HookValue> items) { return {Kind::array, 0, 0, {}, std::move(items), {}}; }
  static HookValue ofInteger(int64_t v) { return {Kind::integer, v, 0, {}, {}, {}}; }
  static HookValue ofText(std::u16string v) { return {Kind::text, 0, 0, std::move(v), {}, {}}; }
  // The array element with that member name, or null (also for a value that is no array).
  const HookValue *member(std::u16string_view name) const;
  // The decision a hook left: absent true; an integer, a float (truncated) or a decimal text: not 0; another kind
  // false.
  bool decision() const;
};

// The variables set before a hook runs and read back after it.
class HookVariables {
public:
  void set(std::u16string_view name, HookValue value);
  // The value, or an absent one.
  const HookValue &get(std::u16string_view name) const;
  // Moves the value out (an absent one when there is none); the variable is gone afterwards.
  HookValue take(std::u16string_view name);
  void erase(std::u16string_view name);
  // Every variable by name, in the order they were first set.
  const std::vector<std::pair<std::u16string, HookValue>> &entries() const { return values_; }

private:
  std::vector<std::pair<std::u16string, HookValue>> values_;
};

// The user's functions as the job sees them.
class WizardHooks {
public:
  virtual ~WizardHooks() = default;
  virtual bool hasFunction(std::u16string_view name) const = 0;
  // Runs the function with the variables; false when it did not run or failed.
  virtual bool run(std::u16string_view name, HookVariables &variables) = 0;
  // The same with the hook flags of BatchWizardJobClass::runHook (hookflag); by default the flags are not used.
  virtual bool run(std::u16string_view name, HookVariables &variables, uint32_t flags) {
    (void)flags;
    return run(name, variables);
  }
  // Takes text as the run's user functions, replacing any earlier ones; false with the reason in error. By default
  // nothing is loaded.
  virtual bool loadFunctions(const StrStore &text, ErrorInfo &error);
};

// Bits of the flags of a hook call (BatchWizardJobClass::runHook).
namespace hookflag {
inline constexpr uint32_t keepTarget = 0x1; // hookTarget stays as it is
inline constexpr uint32_t announce = 0x10;  // the line "Executing user function <name>()..." (maximum verbosity)
} // namespace hookflag

// Bits of the window's flag word (BatchWizardJobClass::runControlFlags).
namespace jobrun {
inline constexpr uint32_t stop = 0x1;
inline constexpr uint32_t noReport = 0x2;
inline constexpr uint32_t listChanged = 0x4;
inline constexpr uint32_t pause = 0x8;
inline constexpr uint32_t linkPhase = 0x10;
} // namespace jobrun

// Bits of BatchWizardJobClass::state.
namespace jobstate {
inline constexpr uint32_t linkCheckStarted = 0x1;
inline constexpr uint32_t downloadsPending = 0x2;
inline constexpr uint32_t passesRunning = 0x4;
inline constexpr uint32_t stopFeeding = 0x8;
inline constexpr uint32_t workerIdle = 0x10;
inline constexpr uint32_t workerPaused = 0x20;
inline constexpr uint32_t reportCompiling = 0x40;
} // namespace jobstate

class UrlDownloads;
class BatchWizardJobClass;

// A validated target's page title or meta description (white space collapsed), for the duplicate reports.
struct TitleRecord {
  StrStore description;
  StrStore title;
  bool hasDescription = false;
  bool hasTitle = false;
  BatchWizTargetClass *target = nullptr; // not owned
};

// Bits of BatchWizardJobClass::statusFlags.
namespace jobstatus {
inline constexpr uint32_t abortWritten = 0x10;
inline constexpr uint32_t linkCheckerStarted = 0x40;
inline constexpr uint32_t titlesDeduplicated = 0x100; // the title records hold each document address once
inline constexpr uint32_t afterSynchronizedList = 0x400; // the next request is the first after a synchronized walk
} // namespace jobstatus

// Bits of a progress line's flags.
namespace progressflag {
inline constexpr uint32_t plain = 0x1;
inline constexpr uint32_t error = 0x2;
inline constexpr uint32_t abortMarker = 0x4;
inline constexpr uint32_t replacePercent = 0x8;
inline constexpr uint32_t linkProgress = 0x10; // the line of the link checks' progress (a mark only)
inline constexpr uint32_t hidden = 0x20;
inline constexpr uint32_t neverImportant = 0x40;
inline constexpr uint32_t flushNow = 0x80;
inline constexpr uint32_t statusText = 0x100; // the window's status bar shows the line too
inline constexpr uint32_t drained = 0x200;    // a line of the job, drained into the window (the job collects its own)
inline constexpr uint32_t important = 0x400;
inline constexpr uint32_t userLine = 0x800; // a user function's line
inline constexpr uint32_t notice = 0x1000;  // the pane shows it navy on white
inline constexpr uint32_t debugLog = 0x2000;
inline constexpr uint32_t standardOutput = 0x4000;
} // namespace progressflag

// Modes of the overall progress: the window's setOverallProgress and showProgress, and the job's requests.
namespace progressmode {
inline constexpr uint32_t reset = 0x1;        // the bar goes to 0
inline constexpr uint32_t advance = 0x2;      // by the value
inline constexpr uint32_t set = 0x4;          // to the value
inline constexpr uint32_t complete = 0x8;     // to 100
inline constexpr uint32_t barOnly = 0x10;     // the caption stays
inline constexpr uint32_t counts = 0x20;      // the caption with "[done<>total]", echoed at the thresholds
inline constexpr uint32_t noOverall = 0x40;   // the caption without the overall part
inline constexpr uint32_t reportPages = 0x80; // the caption of the report pages' progress
} // namespace progressmode

// Bits of BatchWizardJobClass::runFlags.
namespace batchrun {
inline constexpr uint32_t openDocuments = 0x1; // a run of the editor's open documents, not of the list
} // namespace batchrun

struct ProgressLine {
  StrStore text;
  int level = 1;
  uint32_t flags = 0;
};

// Where the buffered progress lines go when the job drains them: the window's pane, or a headless transcript.
class ProgressSink {
public:
  virtual ~ProgressSink() = default;
  virtual void showLines(const ProgressLine *lines, size_t count) = 0;
};

// The thread that owns the window: work handed to it runs there, and the caller waits for it. A headless run has
// none, and the work runs on the calling thread.
class MainThread {
public:
  virtual ~MainThread() = default;
  virtual void runSynchronously(const std::function<void()> &work) = 0;
};

// The report compilation at a run's end: the report pages written from the run's results. The report compiler fills
// it; a job without one writes no report.
class ReportCompiler {
public:
  virtual ~ReportCompiler() = default;
  virtual void reports_Compile2(BatchWizardJobClass &job) = 0;
};

// What a run leaves for the window's next refresh (each with its flag, set when a new value waits), under the job's
// progress lock.
struct WindowRequests {
  static constexpr int32_t percentComplete = 8; // overall percentage mode: the run is complete
  static constexpr int32_t statusComplete = 4;  // status bar: processing complete
  int32_t overallPercent = 0;
  int32_t overallMode = 0;
  bool overallWaiting = false;
  int32_t statusBar = 0;
  bool statusWaiting = false;
};

// The engine as a job uses it: the bound exports, the configuration handle and the owner token of the runs. The
// editor fills it from its engine binding; tests and benchmarks from the library they load.
struct EngineApi;
struct WizardEngine {
  const EngineApi *api = nullptr;
  int64_t configHandle = -1;
  int64_t owner = 0;
};

// User name, password and the address prefix they belong to.
struct LinkCredential {
  StrStore userName;
  StrStore password;
  StrStore prefix;
};

class BatchWizardJobClass {
public:
  uint32_t runFlags = 0; // the flags the window started the run with
  // The window's flag word: stop and pause requests and the run's answers (a job without a window has its own).
  std::atomic<uint32_t> *runControlFlags = &ownControlFlags_;
  std::atomic<uint32_t> state{0};
  std::atomic<uint32_t> statusFlags{0};
  WizardEngine engine;
  int64_t veoConfigHandle = -1; // the run's own configuration from its VEO file (freed with the job); -1: none
  ProgressSink *progressSink = nullptr; // none: the lines are kept (progressLines)
  MainThread *mainThread = nullptr;     // none: drains run on the thread that fills the buffer
  ReportCompiler *reportCompiler = nullptr; // none: no report is compiled
  // The editor's command queue (one command per call, run by the editor after the run); none: no editor.
  std::function<void(const StrStore &)> queueEditorCommand;
  // The window's hand-over of the results of a run of open editor documents (run on the main thread at the end
  // step); none: the targets keep them until they go.
  std::function<void()> handOverDocumentResults;
  // The editor's debug line writer (BatchWizardState::debugLine), called from any thread; none: the log is off.
  std::function<void(std::u16string_view)> debugLine;

  int32_t tool = 1;
  uint32_t optionFlags = 0;
  uint32_t optionFlags2 = 0;
  int32_t validationType = -1;
  uint64_t maxTargets = 0;
  StrStore reportBasePath; // the report file name without its extension; earlier pages begin with it
  StrStore reportFileName;    // the HTML report's file (or the XML one's without HTML)
  StrStore xmlReportFileName; // empty without an XML report
  StrStore reportFooter;      // the footer file's text, dates filled in; empty: the internal footer
  StrStore styleSheetName;    // the report's copy of the external style sheet (no folder); empty: the internal one
  StrStore xslSheetName;      // the XML report's copy of the XSL style sheet (no folder); empty: none
  StrStore htmlPageFile;      // the report page being written (the report compiler sets them)
  StrStore xmlPageFile;
  int64_t stdoutThreshold = 0; // the done count at which the window next echoes its status line
  bool htmlReport = true;
  bool xmlReport = false;
  std::mutex jobVariablesLock;
  HookVariables jobVariables; // the elements of $_JOB the run reads, under jobVariablesLock (stdout_interval 5000)

  uint64_t runStartTick = 0;
  uint64_t runEndTick = 0; // set when the report's grand totals are written
  sysclock::LocalTime startTime;
  uint64_t processedCount = 0;
  int64_t cleanTargets = 0;
  int64_t totalErrors = 0;
  int64_t targetsWithErrors = 0;
  int64_t totalWarnings = 0;
  int64_t targetsWithWarnings = 0;
  std::atomic<int32_t> doneTargets{0};
  int64_t totalBadLinks = 0;       // the bad links of all targets, counted after the link check
  int64_t targetsWithBadLinks = 0;
  uint64_t linkCheckerStartTick = 0; // when the engine's link checker was last started
  double percentWeight = 0; // the share of the window's percentage that the processing passes take
  bool anotherPass = true;

  std::timed_mutex importantLock;
  std::vector<StrStore> importantMessages;
  uint64_t importantErrorCount = 0;

  // Held from the report's set-up to the end of the run (reportLockName, job_run.h), so that a second job, in this
  // process or another, that names the same report cannot delete or overwrite its files meanwhile.
  fs::FileLock reportLock;

  std::mutex queueLock;
  std::vector<BatchWizTargetClass *> readyforDLL_q; // not owned; a taken slot is set to null
  bool queueHasEmptySlots = false;
  std::atomic<int32_t> queuedJobs{0};
  int64_t queuedBytes = 0;
  // Signalled under queueLock whenever the work queue or the worker changes: a target queued or taken, a target
  // done (workerDone), the worker idle or ended, the feeding stopped. Both threads wait on it instead of napping for
  // a fixed time; their time-outs only bound how late they see the window's stop or pause (a flag word).
  std::condition_variable queueChanged;
  uint64_t workerDone = 0; // the targets the worker has finished (under queueLock)
  BatchWizClass options;       // the job's copy, limits clamped
  batchwizclass2 listOptions;  // the job's copy of the list's options
  WizardHooks *hooks = nullptr; // not owned; none: no user functions
  std::unique_ptr<WizardHooks> ownHooks; // the hooks made for the job's functions file (user_functions.h), or none
  bool functionsLoaded = false;
  // The target whose hook runs (the user functions read it), set by runHook under the interpreter lock; none.
  BatchWizTargetClass *hookTarget = nullptr;
  // The engine's result of the job's most recent validation; -1 before the first one.
  std::atomic<int64_t> lastResultHandle{-1};
  std::atomic<bool> memoryLow{false};
  bool dontCrawlNoFollow = false;      // do not follow rel="nofollow" links
  bool credentialsFromSiteRoot = false; // link credentials belong to the site root, not the target's folder

  std::mutex followedLinksLock;
  BatchWizTargetList followedLinks;
  BatchWizTargetList temporaryList;

  // Targets handed to the run from other threads (the addTarget() built-in), in the order they came; the control
  // thread takes them into the temporary list when it next starts downloads. Made on first use; a taken entry is left
  // empty until the list is compacted. Guarded by synchronizedLock (taken after the interpreter lock, never before).
  using SynchronizedTargets = std::vector<std::unique_ptr<BatchWizTargetClass>>;
  std::mutex synchronizedLock;
  std::unique_ptr<SynchronizedTargets> synchronizedList;
  // The list, made empty on first use; synchronizedLock is held by the caller.
  SynchronizedTargets &synchronizedTargets();
  // Appends a target to the synchronized list (safe from every thread).
  void appendSynchronizedTarget(std::unique_ptr<BatchWizTargetClass> target);

  std::vector<StrStore> targetIncludePatterns;
  std::vector<StrStore> targetExcludePatterns;
  std::vector<StrStore> linkCheckIncludePatterns;
  std::vector<StrStore> linkCheckExcludePatterns;
  std::vector<StrStore> caseInsensitivePatterns;

  uint64_t reportPageCounter = 0;
  std::map<int64_t, std::vector<BatchWizTargetClass *>> reportPages;
  // The credentials link checks and requests borrow, added from both run threads (the addTarget() built-in runs in
  // hooks of either): changed and read under linkCredentialsLock; an entry stays where it is for the job's life.
  std::deque<LinkCredential> linkCredentials;
  mutable std::mutex linkCredentialsLock;

  // The downloads of URL targets (url_downloads.h), made by the first call that starts one; control thread only.
  std::unique_ptr<UrlDownloads> downloads;
  std::atomic<int32_t> requestsInFlight{0};
  uint64_t downloadedBytes = 0; // since the current call that starts downloads began
  static constexpr uint64_t downloadByteLimit = 1000000;
  int32_t maxAttempts = 3; // requests per URL target
  std::vector<TitleRecord> titleRecords; // written by the worker, read after it ended
  HookValue linkExtraAtts; // the job variable's report.link_extra_atts (absent until a function sets it)
  // The By Message index, made by the first validated target of a run that reports by message; written by the
  // worker, read by the report after it ended.
  std::unique_ptr<MessageCollection> messageCollection;
  std::mutex scriptTagsLock;
  StrStore scriptTags;        // the report pages' script elements (reportScriptTags), made once
  bool scriptTagsMade = false;

  BatchWizardJobClass();
  ~BatchWizardJobClass();

  // Copies the options (limits clamped into the options dialog's ranges) and the list's options, and splits the
  // pattern strings.
  void setUp(const BatchWizClass &wizardOptions, const batchwizclass2 *list);

  // Buffers one progress line: hidden lines and lines of a level not shown are dropped, a line with flag 0x4 becomes
  // the abort line (once per run), a "% complete" line with 0x8 replaces the one before it. The buffer is drained
  // when it holds 30 lines or a line has flag 0x80; the drain collects the important lines. Safe from every thread.
  void progress_AddLine(const StrStore &text, int level, uint32_t flags);
  void progress_AddLine(std::u16string_view text, int level, uint32_t flags);
  void progress_AddLine(const char16_t *text, int level, uint32_t flags) {
    progress_AddLine(std::u16string_view(text ? text : u""), level, flags);
  }
  // Drains the buffered lines now.
  void flushProgressLines();
  // Whether lines of the level are shown: 1 always, 2 unless the verbosity is Minimum, 3 only with Maximum.
  bool showProgressDetail(int level) const;
  // The lines drained without a sink, then those still buffered.
  std::vector<ProgressLine> progressLines() const;
  // Lines waiting in the buffer.
  int32_t bufferedLineCount() const { return progressLineCount_.load(); }
  // The end-of-job summary of the important lines.
  void reportImportantMessages();
  // Leaves the overall percentage for the window (under the progress lock).
  void requestOverallPercent(int32_t percent, int32_t mode);
  // The completion's requests (overall percentage complete, status bar complete), left only when the progress lock
  // is free at once; false when it was not.
  bool requestCompletion();
  WindowRequests windowRequests() const;

  bool aborted() const { return (runControlFlags->load() & jobrun::stop) != 0; }
  // Runs work on the main thread and waits for it (at once on this thread without a MainThread).
  void onMainThread(const std::function<void()> &work) const {
    if (mainThread)
      mainThread->runSynchronously(work);
    else
      work();
  }
  // The configuration the run's engine work uses: its VEO file's, else the engine's.
  int64_t runConfigHandle() const { return veoConfigHandle >= 0 ? veoConfigHandle : engine.configHandle; }
  bool feedingStopped() const { return (state.load() & jobstate::stopFeeding) != 0; }
  // The worker's pause while the flag word asks for one.
  void pauseWorkerThread();
  // The control thread's pause.
  void pauseControlThread();
  // The worker's blocking take from the work queue; null when it is to end.
  BatchWizTargetClass *takeQueuedTarget();
  size_t queuedTargetSlots();
  // Puts a target on the work queue (with back-pressure: the control thread waits while the queue is too large).
  void queueTarget(BatchWizTargetClass &target, bool backPressure);
  bool isReadyToQueue(BatchWizTargetClass &target);
  void BatchJobBackPressure();
  void stopFeeding();
  bool workerRunning() const { return workerRunning_.load(); }

  // Whether the address falls under the case-insensitive patterns.
  bool isCaseInsensitiveUrl(const StrStore &url) const;
  bool hasHook(std::u16string_view name) const;
  // Runs a hook under the interpreter lock; false when it did not run (no functions loaded, or this thread is
  // already inside a hook). hookTarget becomes target first unless flags (hookflag) keep it.
  bool runHook(std::u16string_view name, HookVariables &variables, BatchWizTargetClass *target = nullptr,
               uint32_t flags = 0);

private:
  // Hands the buffered lines to the sink (on the main thread when there is one); progressLock_ is held.
  void drainLocked();
  void collectImportant(const ProgressLine &line);

  std::atomic<uint32_t> ownControlFlags_{0};
  mutable std::timed_mutex progressLock_;
  WindowRequests requests_;
  std::vector<ProgressLine> progress_; // records reused after each drain
  std::atomic<int32_t> progressLineCount_{0};
  std::vector<ProgressLine> kept_;     // drained lines of a job without a sink

public:
  std::atomic<bool> workerRunning_{false};

private:
  std::mutex interpreterLock_;
  std::atomic<std::thread::id> interpreterOwner_{};
};

// Runs the user function name, which takes and leaves no variables, when the job has it (target and flags as for
// runHook).
void runPlainHook(BatchWizardJobClass &job, std::u16string_view name, BatchWizTargetClass *target = nullptr,
                  uint32_t flags = 0);

// The semicolon-separated strings of a list option, each trimmed; empty ones dropped.
std::vector<StrStore> splitPatterns(const StrStore &text);

// Whether text matches one of the patterns (a "*" at either end is a wildcard; see StrStore::matchPattern).
bool matchesAnyPattern(const StrStore &text, const std::vector<StrStore> &patterns);
