#pragma once
// One Batch Wizard run: the control thread drives set-up, folder expansion, the processing passes and the finish; the
// engine worker takes prepared targets from the job's work queue and runs each through the engine. The engine
// serialises the validations of one process, so a run has one worker.
//
// Lock order: followedLinksLock, then the interpreter lock, then the progress lock; queueLock before the progress
// lock; never the reverse. The flag word, the state word and the counters the window reads change atomically.
#include "base/str_store.h"
#include "wizard/core/batch_job.h"

#include <cstdint>
#include <thread>

class BatchWizTargetList;
class FileStore;

// The control thread of a run: owns nothing but its thread; the job and the main target list outlive it.
class TBatchJobThread {
public:
  TBatchJobThread(BatchWizardJobClass &job, BatchWizTargetList &mainList) : job_(job), mainList_(mainList) {}
  ~TBatchJobThread();
  TBatchJobThread(const TBatchJobThread &) = delete;
  TBatchJobThread &operator=(const TBatchJobThread &) = delete;

  void start();
  void join();
  // The whole run on the calling thread.
  void Execute();

private:
  BatchWizardJobClass &job_;
  BatchWizTargetList &mainList_;
  std::thread thread_;
};

// The steps of a run, in their order (Execute runs them all).
void beginProcessing(BatchWizardJobClass &job, BatchWizTargetList &mainList);
void beforeMainStart(BatchWizardJobClass &job);
void processTargets(BatchWizardJobClass &job);
// The end step: the report (through the job's ReportCompiler, unless set-up failed), the results written back into
// the main list, process 'No' where the options ask for it, the closing lines and the important messages' summary.
void finishRun(BatchWizardJobClass &job, BatchWizTargetList &mainList);
// The completion: the window's requests, onProcessingComplete, the last line, the documents $_JOB openineditor names
// handed to the editor's command queue, and the last drain.
void finishJobRun(BatchWizardJobClass &job);
// The counts of the temporary list's targets added into the main list's targets they came from.
void updateArrayFromArray(BatchWizardJobClass &job, BatchWizTargetList &mainList);
void openInEditor(BatchWizardJobClass &job);

// The report files of a run: the HTML and XML names, the write check (an exclusive new file in the report's folder;
// an address is refused), and the deletion of the pages of an earlier run. False (the run stopped without report)
// when a report file cannot be written.
bool setupReportFiles(BatchWizardJobClass &job, const StrStore &reportFile);
// The lock file of a report (its base path): in the user's private temporary folder, named by the digest of the base
// path made absolute, so that the report's folder (which may be a target) gets no file of it. Empty when there is no
// such folder: the report is then not locked.
StrStore reportLockName(const StrStore &basePath);
// Deletes the report pages of an earlier run in the folder of the report base: only plain files (or symbolic links,
// removed themselves) whose names are the base's, a "-" and a number or one of the special page tails, with the
// extension compared exactly.
void deleteOldReportFiles(BatchWizardJobClass &job, const StrStore &extension);
// Writes text to the file (a new file, or appended), as UTF-8; a failure is a progress line. Nothing for a missing
// text or an empty name.
void writeReportFile(BatchWizardJobClass &job, const StrStore &fileName, FileStore *text, bool append);
// Writes the texts to the report's current HTML and XML pages, each when that report is wanted.
void writeReportPageText(BatchWizardJobClass &job, FileStore *html, FileStore *xml, bool append);
// Raises the job's standard-output threshold by $_JOB stdout_interval steps (below 2: 1) until it is above done, once
// done has reached it; whether it had (the window echoes its status line then).
bool advanceStdoutThreshold(BatchWizardJobClass &job, int64_t done);
// Loads the footer file of the report, its date and time fields filled in.
void loadFooterFile(BatchWizardJobClass &job);

// Expands the active folder targets of the temporary list into file targets (and folder targets for subfolders). A
// subfolder reached through a symbolic link is expanded only when it resolves inside the folder target's tree and
// was not expanded before, so a link loop ends; a file reached through a link is taken only inside the tree.
void onTargetExpandFolder(BatchWizardJobClass &job);
void maxTargetsReached(BatchWizardJobClass &job);
void lowMemory(BatchWizardJobClass &job);

// The worker's processing of one target (the run's tool through the engine) and its tallies.
void ProcessJob(BatchWizTargetClass &target);
int32_t go_Validate(BatchWizTargetClass &target);
int32_t runTargetToolJob(BatchWizTargetClass &target, int32_t type, bool &noChange);
// A $_JOB element (read under the job variables' lock).
HookValue jobValue(BatchWizardJobClass &job, std::u16string_view name);
// The extension of a file name (after its last dot, none in a folder name).
StrStore extensionOf(const StrStore &path);
// A number with two decimals ("%.2f"); the seconds since a tick of the run's clock.
StrStore &appendFixed2(StrStore &out, double value);
double secondsSince(uint64_t startTick);
// A duration as days, hours and minutes where needed, then seconds with two decimals ("1 minute, 2.50 seconds").
StrStore &appendDuration(StrStore &out, double seconds);
// Whether the run checks links ($_JOB linkcheck true).
bool linkChecking(BatchWizardJobClass &job);
// The integer a $_JOB element gives the engine: an integer, a float truncated, a decimal text; none otherwise.
bool jobIntegerValue(const HookValue &value, int64_t &out);
// Process 'No' for the targets of the main list with process 'Yes' and no errors, warnings or bad links.
void setProcessFlag(BatchWizardJobClass &job, BatchWizTargetList &mainList);
// The document kind a file name gives: 1 HTML, 11 a style sheet, -1 another.
int32_t fileTypeFromName(std::u16string_view name);
