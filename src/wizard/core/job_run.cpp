/*
 * Runs one batch job from start to finish on a control thread, with a second thread as the worker.
 * Execute takes the job through set-up, downloads and folder expansion, the passes over the
 * temporary list, and the report and merge of results. In the passes the control thread queues
 * targets with queueTarget, and the worker takes them with takeQueuedTarget and gives them to
 * ProcessJob, which calls go_Validate or runTargetToolJob. The queue and its byte count are
 * guarded by queueLock and announced through queueChanged, followed links by followedLinksLock and
 * the job variables by jobVariablesLock. Links found by the worker become new targets on a later
 * pass, until the worker is idle and nothing is left to add.
 */
#include "wizard/core/job_run.h"

#include "base/date_time_text.h"
#include "base/document_sniff.h"
#include "base/exception.h"
#include "base/file_store.h"
#include "base/text_search.h"
#include "platform/dialog.h"
#include "platform/text.h"
#include "host/engine_api.h"
#include "host/job_document_bytes.h"
#include "platform/clock.h"
#include "platform/fs.h"
#include "platform/fs_entries.h"
#include "platform/fs_files.h"
#include "platform/fs_probe.h"
#include "platform/digest.h"
#include "platform/folders.h"
#include "platform/full_path.h"
#include "platform/sleep.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/link_checking.h"
#include "wizard/core/option_numbers.h"
#include "wizard/core/target_adding.h"
#include "wizard/core/report_styles.h"
#include "wizard/core/url_downloads.h"
#include "wizard/core/val_results.h"
#include "wizard/core/web_request.h"
#include "wizard/core/wizard_ids.h"
#include "wizard/core/user_functions.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

namespace we = wizardengine;
using pf = uint32_t;
namespace pl = progressflag;

constexpr const char16_t *timePicture = u"h':'mm':'ss tt";
constexpr const char16_t *longDatePicture = u"dddd', 'MMMM d', 'yyyy";

// Compared with queuedBytes, the downloaded bytes of the targets still waiting in the queue.
// BatchJobBackPressure spells the same number out in its progress line, so a change here needs a
// change in that text too.
constexpr int64_t backPressureBytes = 25000000;

// The three tools that ProcessJob sends to go_Validate; the others go to runTargetToolJob. The
// same test decides whether maxTargets applies, whether report files are set up and whether the
// link-check variable may be on, so a tool added here gains all of that.
bool isReportingTool(int32_t tool) { return tool == 1 || tool == 7 || tool == 8; }
bool minimumVerbosity(const BatchWizardJobClass &job) { return job.options.verbosity() == 1; }
bool verbose(const BatchWizardJobClass &job) { return (job.options.flags & bwflags::verbosityMaximum) != 0; }

// "<count> <noun>" with the noun plural for every count but 1 (the noun given as "target(s)" style is not used).
StrStore &appendCounted(StrStore &out, uint64_t count, const char16_t *singular, const char16_t *plural) {
  return out.appendUInt64(count).appendChar(u' ').appendText(count == 1 ? singular : plural);
}

StrStore quoted(const StrStore &text) {
  StrStore out(u"\"");
  return out.appendStore(text).appendChar(u'"');
}

// Days since 1970-01-01 of a civil date.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Counts years from March, so that a leap day is the last day of its year and needs no special
  // case, in eras of 400 years or 146097 days. For 1970-01-01 y becomes 1969, era is 4, yoe 369,
  // doy 306 and doe 135080; 4 * 146097 + 135080 - 719468 gives 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

double dayNumber(const sysclock::LocalTime &t) {
  // The whole part is the day and the fraction the time of day, so 18:00 adds 0.75. No time zone
  // is applied: a difference of two results is an age in days only when both times are of the same
  // zone, as the local times in expandFolderEntry are.
  return static_cast<double>(daysFromCivil(t.year, t.month, t.day)) +
         (t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0) / 86400.0;
}

StrStore &appendTimeAndDate(StrStore &out, const sysclock::LocalTime &when) {
  appendDateTimePicture(out, when, timePicture);
  out.appendText(u" on ");
  return appendDateTimePicture(out, when, longDatePicture);
}

} // namespace

StrStore &appendDuration(StrStore &out, double seconds) {
  // A unit is written once it or a larger one is not zero, so zeros in the middle stay and leading
  // ones go. The seconds keep their fraction because only whole minutes are subtracted from the
  // original value: 3725.5 gives 1 hour, 2 minutes and 3725.5 - 3720, written as "1 hour, 2
  // minutes, 5.50 seconds".
  int64_t whole = static_cast<int64_t>(seconds);
  const int64_t days = whole / 86400, hours = whole % 86400 / 3600, minutes = whole % 3600 / 60;
  if (days) appendCounted(out, static_cast<uint64_t>(days), u"day, ", u"days, ");
  if (days || hours) appendCounted(out, static_cast<uint64_t>(hours), u"hour, ", u"hours, ");
  if (days || hours || minutes) appendCounted(out, static_cast<uint64_t>(minutes), u"minute, ", u"minutes, ");
  appendFixed2(out, seconds - static_cast<double>(whole - whole % 60));
  return out.appendText(u" seconds");
}

namespace {

// The value of a $_JOB element under the interpreter lock's guard (the job's variables).
// The size of a target's downloaded document (0 for files and targets without one).
int64_t downloadedSize(const BatchWizTargetClass &target) {
  // queueTarget adds this size to queuedBytes and takeQueuedTarget subtracts it again, so the
  // content of a target must not change while it waits in the queue. go_Validate moves the content
  // out only after the target has left the queue.
  return target.request && target.request->content ? static_cast<int64_t>(target.request->content->size()) : 0;
}

void markDone(BatchWizTargetClass &target) {
  // Several paths mark the same target: go_Validate, then ProcessJob after it, and isReadyToQueue
  // for targets that are not to run. The flag is tested first so that doneTargets counts a target
  // once however often this is called.
  if (target.targetflags & targetflag::processed) return;
  target.targetflags |= targetflag::processed;
  if (target.job) target.job->doneTargets.fetch_add(1);
}

// The box of an exception that ends a thread's work: the id, the text, and the request to report it.
void showJobException(const char16_t *caption, const char16_t *id, std::u16string_view text) {
  std::u16string message(id);
  message.append(text).append(u"\n\n").append(wizardid::reportRequest);
  dialog::messageBox(nullptr, std::move(message), caption,
                     dialog::MB_OK | dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND);
}

std::u16string exceptionText(const std::exception &e) { return u16::fromUtf8(e.what()); }

// The worker: takes targets until it is told to end. Running out of memory stops the feeding and the loop goes on
// (it ends at once, the queue emptied); an exception of no known kind ends it with a box.
void workerLoop(BatchWizardJobClass &job) {
  while (!job.aborted() && !job.feedingStopped() && job.workerRunning()) {
    try {
      // None means that the run is stopping or the feeding has ended, not merely that the queue is
      // empty, since takeQueuedTarget waits for work by itself.
      BatchWizTargetClass *target = job.takeQueuedTarget();
      if (!target) break;
      ProcessJob(*target);
      target->compactAfterRun();
      {
        // Raised under queueLock because the control thread reads the count and then waits on
        // queueChanged under the same lock; a change between its test and its sleep would
        // otherwise go unnoticed. By now the links to follow from this target have been handed
        // over, so a waiter that sees the new count can collect them.
        std::lock_guard<std::mutex> hold(job.queueLock);
        ++job.workerDone;
      }
      job.queueChanged.notify_all();
    } catch (const EOutOfMemoryError &e) {
      lowMemory(job);
      StrStore line(wizardid::workerOutOfMemory);
      job.progress_AddLine(line.appendUnicodeString(e.message()), 1, pl::plain | pl::error | pl::flushNow);
    } catch (const Exception &e) {
      // An exception of this kind costs only the current target: the loop goes on with the next
      // one. ProcessJob catches the same kinds around the tool itself, so what arrives here comes
      // from the queue, from the rest of ProcessJob or from compactAfterRun.
      StrStore line(wizardid::workerException);
      job.progress_AddLine(line.appendUnicodeString(e.message()), 1, pl::plain | pl::error | pl::flushNow);
    } catch (const std::bad_alloc &e) {
      lowMemory(job);
      StrStore line(wizardid::workerOutOfMemory);
      job.progress_AddLine(line.appendUnicodeString(exceptionText(e)), 1, pl::plain | pl::error | pl::flushNow);
    } catch (const std::exception &e) {
      showJobException(wizardid::workerExceptionCaption, wizardid::workerThreadException, exceptionText(e));
      break;
    }
  }
  {
    // Cleared under the lock so that a thread about to wait on queueChanged for the worker's end
    // cannot miss it. Every way out of the loop comes through here; the feeding loop and the
    // back-pressure waits test this flag and would otherwise go on waiting for a worker that has
    // gone.
    std::lock_guard<std::mutex> hold(job.queueLock);
    job.workerRunning_.store(false);
  }
  job.queueChanged.notify_all();
}

// The folder of a path ("." for a bare name).
std::u16string folderOf(const StrStore &path) {
  // A slash at position 0 is a case of its own, since cutting before it would leave an empty text
  // instead of the root. So "/r.html" gives "/", "out/r.html" gives "out" and "r.html" gives ".".
  const int64_t slash = path.findLastChar(u'/');
  if (slash == 0) return u"/";
  return slash > 0 ? std::u16string(path.view().substr(0, static_cast<size_t>(slash))) : std::u16string(u".");
}

// The extension of a file name, without its dot (empty when it has none).
bool checkReportFileWritable(BatchWizardJobClass &job, const StrStore &name) {
  // Tests the folder of the report, not the file itself, and refuses a web address before it looks
  // at the disk. On failure it writes the reason and sets both stop and noReport: the first ends
  // the run, the second makes finishRun skip the report compiler and finishJobRun leave out its
  // tip about the report.
  StrStore line;
  const bool address = name.beginsWithNoCase(u"http:") || name.beginsWithNoCase(u"https:");
  if (!address && fs::canCreateFileIn(folderOf(name))) {
    line.setString(u"Report file is ");
    job.progress_AddLine(line.appendStore(quoted(name)).appendChar(u'.'), 2, pl::plain | pl::important | pl::debugLog);
    if (verbose(job)) {
      line.setString(u"Successfully verified write access to the report file ");
      job.progress_AddLine(line.appendStore(quoted(name)).appendChar(u'.'), 3, pl::plain | pl::debugLog);
    }
    return true;
  }
  line.setString(u"Cannot write to the report file ");
  line.appendStore(quoted(name)).appendText(u". ");
  line.appendText(address ? u"The report file must be a file. It cannot be an HTTP/HTTPS link."
                          : u"Does the folder path exist? Do you have permission to write to the report file and folder?");
  job.progress_AddLine(line.appendText(u" Aborting..."), 1, 2);
  job.runControlFlags->fetch_or(jobrun::stop | jobrun::noReport);
  return false;
}

// Handles one entry of a folder being expanded. A subfolder is not walked here: it is added to the
// temporary list as a folder target of its own, which the next round of onTargetExpandFolder
// expands. A file is added when its type, the exclude test and its age allow it. added and
// excluded count files alone, so a refused subfolder changes neither.
void expandFolderEntry(BatchWizardJobClass &job, BatchWizTargetClass &folderTarget, const StrStore &folder,
                       const fs::FolderEntry &entry, int64_t &added, int64_t &excluded,
                       std::unordered_set<std::u16string> &expanded, const std::u16string &root) {
  const bool detail = !minimumVerbosity(job);
  StrStore name;
  name.appendUnicodeString(entry.name);
  StrStore path(folder);
  path.appendChar(u'/').appendStore(name);
  StrStore line;
  if (entry.isFolder) {
    if (!(folderTarget.targetflags & targetflag::includeSubfolders)) return;
    if (folderTarget.targetflags & targetflag::skipSpecialFolders) {
      if (name.view().starts_with(u'_')) {
        if (detail) {
          line.setString(u"Excluding folder target ");
          job.progress_AddLine(line.appendStore(quoted(name)).appendText(u" due to underscore and option set to do so."),
                               2, pf{1});
        }
        return;
      }
      if (name.equalsTextNoCase(u"cvs")) {
        if (detail) {
          line.setString(u"Excluding folder target ");
          job.progress_AddLine(
              line.appendStore(quoted(name)).appendText(u" because the option is set to exclude this folder name."), 2,
              pf{1});
        }
        return;
      }
    }
    // A subfolder is walked once, and only inside the tree of the folder target.
    std::u16string resolved;
    // Symbolic links are resolved before the comparison, so a link that leads out of the tree is
    // refused and one that leads back up is found in expanded, which ends a loop of links. The
    // slash added to root matters: with root "/site" the folder "/site/a" is inside, while
    // "/site2" is not, although it begins with the same text.
    if (!fs::resolvedPath(path.view(), resolved)) return;
    if (resolved != root && !resolved.starts_with(root + u"/")) return;
    if (!expanded.insert(resolved).second) return;
    if (callOnTargetCanAdd(&job, path, &folderTarget, nullptr, targetcanadd::skipPatterns)) {
      if (BatchWizTargetClass *made =
              insertTarget(&job, &job.temporaryList, &path, nullptr,
                           inserthow::unsortedView | inserthow::folder | inserthow::subfolders | inserthow::noRow)) {
        // This pointer is used twice later: onTargetExpandFolder climbs it to find the top of the
        // tree, and updateArrayFromArray sends results back along it. The source therefore has to
        // stay alive as long as the temporary list is used.
        made->sourceTarget = &folderTarget;
        made->copyFollowSettings(folderTarget, followcopy::limits | followcopy::bits);
        if (detail) {
          line.setString(u"Added folder target ");
          job.progress_AddLine(line.appendStore(quoted(name)).appendText(u"."), 2, pf{1});
        }
      }
    } else if (detail) {
      line.setString(u"Excluding folder target ");
      job.progress_AddLine(line.appendStore(quoted(name)).appendText(u"."), 2, pf{1});
    }
    return;
  }
  if (!entry.isFile) return;
  // A file reached through a symbolic link is taken only when it lies inside the tree.
  if (entry.isLink) {
    std::u16string resolved;
    if (!fs::resolvedPath(path.view(), resolved) || !resolved.starts_with(root + u"/")) return;
  }
  const int32_t kind = fileTypeFromName(name.view());
  // The kinds fileTypeFromName gives for page files (1) and style sheets (11). Other files are
  // counted as excluded without a progress line, unlike the exclusions further down.
  if (kind != 1 && kind != 11) {
    ++excluded;
    return;
  }
  // Everything whose path begins with the report base counts as a report page: with base
  // "/site/report" the file "/site/report-3.html" is left out. The empty test comes first because
  // without a report file the base is empty, and every path begins with an empty text.
  const bool reportPage = !job.reportBasePath.isEmpty() && path.beginsWithNoCase(job.reportBasePath.c_str());
  const bool refused = !callOnTargetCanAdd(&job, path, &folderTarget, nullptr, 0);
  double age = 0;
  bool tooOld = false;
  // The age is worked out only for a file that nothing else excludes, and a limit of 0 means no
  // limit. With a limit of 2 a file written 60 hours ago has age 2.5 and is left out. A file whose
  // time cannot be read keeps tooOld false and is added.
  if (!reportPage && !refused && folderTarget.dayslimit > 0) {
    sysclock::LocalTime written;
    if (fs::lastWriteTime(path.view(), written)) {
      age = dayNumber(sysclock::localNow()) - dayNumber(written);
      tooOld = age > folderTarget.dayslimit;
    }
  }
  if (!reportPage && !refused && !tooOld) {
    if (BatchWizTargetClass *made = insertTarget(&job, &job.temporaryList, &path, nullptr,
                                                 inserthow::unsortedView | inserthow::file | inserthow::noRow)) {
      made->sourceTarget = &folderTarget;
      made->copyFollowSettings(folderTarget, followcopy::limits | followcopy::bits);
      ++added;
      if (detail) {
        line.setString(u"Added file target ");
        job.progress_AddLine(line.appendStore(quoted(name)).appendText(u"."), 2, pf{1});
      }
    }
    return;
  }
  ++excluded;
  if (!detail) return;
  if (reportPage) {
    line.setString(u"Excluding file target ");
    job.progress_AddLine(
        line.appendStore(quoted(name)).appendText(u" because it appears to be a report file from a previous Batch Wizard run."),
        2, pf{1});
  }
  if (refused) {
    line.setString(u"Excluding file target ");
    job.progress_AddLine(
        line.appendStore(quoted(name)).appendText(u" because the full path and filename matches an exclude string."), 2,
        pf{1});
  }
  if (tooOld) {
    line.setString(u"Excluding file target ");
    line.appendStore(quoted(name)).appendText(u" because it's too old (");
    appendFixed2(line, age).appendText(u" days old). The limit is ");
    appendFixed2(line, folderTarget.dayslimit).appendText(u" days.");
    job.progress_AddLine(line, 2, pf{1});
  }
}

void takeFollowedLinks(BatchWizardJobClass &job) {
  // The lock is held for the whole move, since the worker adds to this list while it processes
  // pages. anotherPass is raised when there was something to take and is otherwise left as it was;
  // only a stop or the end of the worker lowers it here.
  std::lock_guard<std::mutex> hold(job.followedLinksLock);
  const size_t entries = job.followedLinks.size();
  if (entries) job.anotherPass = true;
  size_t taken = 0;
  if (job.aborted() || job.feedingStopped() || !job.workerRunning()) {
    job.anotherPass = false;
  } else if (job.anotherPass && !job.memoryLow.load()) {
    while (!job.followedLinks.empty()) {
      // Tested before each target, so that the temporary list never grows past maxTargets through
      // this loop. maxTargetsReached also sets memoryLow, and later calls then skip the loop
      // altogether.
      if (isReportingTool(job.tool) && job.temporaryList.size() >= job.maxTargets) {
        maxTargetsReached(job);
        break;
      }
      // Ownership moves out of the followed list into target and is then offered to the temporary
      // list. The reset clears earlier results and marks and sets process to yes, without which
      // isReadyToQueue would mark the target done instead of queueing it.
      std::unique_ptr<BatchWizTargetClass> target = job.followedLinks.take(job.followedLinks.at(0));
      target->resetResults(resetresults::unprocessed | resetresults::processYes);
      callOnTargetAdd(&job, job.temporaryList, target);
      ++taken;
    }
  }
  // Targets not taken, because of the limit, low memory or a stop, are freed here and are not
  // tried again on a later pass. The progress line then shows the difference, such as 40 of 100.
  job.followedLinks.clear();
  if (entries && !minimumVerbosity(job)) {
    StrStore line(u"Following ");
    line.appendUInt64(taken).appendText(u" of ");
    appendCounted(line, entries, u"new target from last pass.", u"new targets from last pass.");
    job.progress_AddLine(line, 2, pf{1});
  }
}

// Resets the configuration's flag word of link checking.
void resetLinkCheckWord(BatchWizardJobClass &job) {
  if (job.engine.api)
    job.engine.api->QNBSetFlag(job.runConfigHandle(), we::configLinkCheckWord, settings::linkCheckWordClear, 0);
}

void startProcessing(BatchWizardJobClass &job) {
  job.progress_AddLine(u"Processing targets...", 1, pf{1});
  // Clears counts and processed marks but not the download marks: downloads were started in
  // beforeMainStart, and isReadyToQueue needs downloadStarted to let a URL through. Asking for
  // resetresults::unprocessed here would lose that mark.
  for (size_t i = 0; i < job.temporaryList.size(); ++i)
    job.temporaryList.at(i)->resetResults(resetresults::counts | resetresults::clearProcessed);
  {
    std::lock_guard<std::mutex> hold(job.jobVariablesLock);
    // For tools without a report the variable is forced to 0. For the others the option fills it
    // only when it is absent, so a value that a user function has set before this point wins over
    // the option.
    if (!isReportingTool(job.tool))
      job.jobVariables.set(u"linkcheck", HookValue::ofInteger(0));
    else if (job.jobVariables.get(u"linkcheck").kind == HookValue::Kind::absent)
      job.jobVariables.set(u"linkcheck", HookValue::ofInteger((job.optionFlags & bwflags::linkChecking) ? 1 : 0));
  }
  if (!job.aborted() && linkChecking(job)) {
    // The order matters: an earlier check has to end before its flag word is reset, and the media
    // type bit is set after the reset so that the reset cannot take it away again.
    waitForEarlierLinkCheck(job);
    resetLinkCheckWord(job);
    if (job.listOptions.optionflags & listoptionflags::noMediaTypeCheck)
      job.engine.api->QNBSetFlag(job.runConfigHandle(), we::configLinkCheckWord, settings::linkCheckNoMediaType, 1);
  }
}

} // namespace

HookValue jobValue(BatchWizardJobClass &job, std::u16string_view name) {
  // Hands out a copy made under the lock, so the caller can use the value while another thread
  // changes the variable. The lock is a plain mutex: calling this, or linkChecking, while already
  // holding jobVariablesLock would block the thread on itself.
  std::lock_guard<std::mutex> hold(job.jobVariablesLock);
  return job.jobVariables.get(name);
}

StrStore extensionOf(const StrStore &path) {
  StrStore out;
  // The dot must come after the last slash, so "v1.2/readme" has no extension while "v1.2/r.html"
  // gives "html". With neither a dot nor a slash both searches give the same answer, the
  // comparison fails and the result is empty.
  const int64_t dot = path.findLastChar(u'.');
  if (dot > path.findLastChar(u'/')) out.appendUnicodeString(path.view().substr(static_cast<size_t>(dot + 1)));
  return out;
}

StrStore &appendFixed2(StrStore &out, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  return out.appendA(text);
}

double secondsSince(uint64_t startTick) {
  return static_cast<double>(static_cast<float>(static_cast<double>(sysclock::tickCountMs() - startTick) / 1000.0));
}

bool linkChecking(BatchWizardJobClass &job) {
  // Asks the job variable and not the option flag, because startProcessing and user functions may
  // give it another value. While the variable is absent the answer is no, so the answer follows
  // the options only after startProcessing has run.
  const HookValue value = jobValue(job, u"linkcheck");
  return value.kind != HookValue::Kind::absent && value.decision();
}

int32_t fileTypeFromName(std::u16string_view name) {
  // The numbers are the same kinds the editor's documents report, which lets go_Validate treat
  // both alike. The search covers the whole text, but a dot in a folder name does no harm:
  // "v1.2/readme" leaves "2/readme", which matches nothing and gives -1.
  const size_t dot = name.rfind(u'.');
  if (dot == std::u16string_view::npos) return -1;
  StrStore extension;
  extension.appendUnicodeString(name.substr(dot + 1));
  static const char16_t *const html[] = {u"htm", u"html", u"shtml", u"shtm", u"xhtml", u"xht", u"php", u"asp",
                                         u"aspx", u"jsp", u"cfm", u""};
  if (extension.isInListNoCase(html)) return 1;
  if (extension.equalsTextNoCase(u"css")) return 11;
  return -1;
}

bool jobIntegerValue(const HookValue &value, int64_t &out) {
  // Leaves out untouched when it returns false, so a caller can put its default there first. A
  // real is cut towards zero, 2.9 to 2 and -2.9 to -2, and a text counts only when it reads as a
  // signed decimal number.
  switch (value.kind) {
  case HookValue::Kind::integer: out = value.integer; return true;
  case HookValue::Kind::real: out = static_cast<int64_t>(std::trunc(value.real)); return true;
  case HookValue::Kind::text:
    if (std::optional<int64_t> n = optionnumber::signedDecimal(value.text, INT64_MIN, INT64_MAX)) {
      out = *n;
      return true;
    }
    return false;
  default: return false;
  }
}

// --- the work queue -------------------------------------------------------------------------------------------------

void BatchWizardJobClass::pauseWorkerThread() {
  int32_t jobs = 0;
  int64_t bytes = 0;
  {
    std::unique_lock<std::mutex> hold(queueLock);
    int32_t held = 0;
    for (BatchWizTargetClass *slot : readyforDLL_q)
      if (slot) ++held;
    // The idle mark must be down while the worker is paused: processTargets takes an idle worker
    // as the sign that everything is done and would end the feeding.
    state.fetch_and(~jobstate::workerIdle);
    // The filled slots are counted again and compared with queuedJobs, both under the lock that
    // guards their changes. A difference is thrown as an Exception, which workerLoop reports
    // before it goes on.
    if (held != queuedJobs.load()) {
      hold.unlock();
      throw Exception(wizardid::queueCountMismatch);
    }
    jobs = queuedJobs.load();
    bytes = queuedBytes;
  }
  StrStore line(u"DLL work thread paused with ");
  appendCounted(line, static_cast<uint64_t>(jobs), u"job", u"jobs").appendText(u" (with ");
  line.appendUInt64(static_cast<uint64_t>(bytes)).appendText(u" bytes) waiting in the work queue.");
  progress_AddLine(line, 1, pl::plain | pl::flushNow);
  // Set only when the worker has really come to rest, after its current target. The control thread
  // looks at this bit before it pauses itself, so it keeps running until then. The wait polls the
  // pause bit every half second.
  state.fetch_or(jobstate::workerPaused);
  while (runControlFlags->load() & jobrun::pause) timing::sleepMilliseconds(500);
  state.fetch_and(~jobstate::workerPaused);
}

void BatchWizardJobClass::pauseControlThread() {
  if (engine.api && engine.api->QNBGetInteger3EZ(wizardlinks::linkChecksRunning) != 0)
    progress_AddLine(u"Control thread paused. Note: The link checker cannot be paused and will continue in the "
                     u"background.",
                     1, pl::plain | pl::flushNow | pl::statusText);
  else
    progress_AddLine(u"Control thread paused.", 1, pl::plain | pl::flushNow | pl::statusText);
  while (runControlFlags->load() & jobrun::pause) timing::sleepMilliseconds(500);
}

// Gives the worker its next target, waiting until there is one. The first filled slot is taken and
// left empty for reuse, so the order is not strictly first in, first out: from A, B, C the worker
// takes A, a new target D then fills the first slot, and D is taken before B.
BatchWizTargetClass *BatchWizardJobClass::takeQueuedTarget() {
  if (runControlFlags->load() & jobrun::pause) pauseWorkerThread();
  for (;;) {
    // A stop that ended a pause ends the worker before it takes anything more.
    if (aborted()) return nullptr;
    {
      std::unique_lock<std::mutex> hold(queueLock);
      for (BatchWizTargetClass *&slot : readyforDLL_q) {
        if (!slot) continue;
        BatchWizTargetClass *target = slot;
        slot = nullptr;
        queueHasEmptySlots = true;
        queuedJobs.fetch_sub(1);
        // The counts fall when a target is taken, not when it is finished, so back pressure
        // measures only what still waits. The notification after the unlock wakes a control thread
        // that waits in BatchJobBackPressure for this.
        queuedBytes -= downloadedSize(*target);
        hold.unlock();
        queueChanged.notify_all();
        return target;
      }
      // Reached only after the scan found no filled slot, and on the thread that does the work, so
      // idle means both an empty queue and a finished last target. queueTarget clears the bit
      // under the same lock, which keeps the two from contradicting each other.
      state.fetch_or(jobstate::workerIdle);
      queueChanged.notify_all();
      if (aborted() || feedingStopped() || !workerRunning()) return nullptr;
      // Woken by a queued target or the end of feeding; the time-out sees a stop or pause of the window.
      queueChanged.wait_for(hold, std::chrono::milliseconds(250),
                            [&] { return queuedJobs.load() > 0 || feedingStopped() || !workerRunning(); });
    }
    if (runControlFlags->load() & jobrun::pause) pauseWorkerThread();
  }
}

size_t BatchWizardJobClass::queuedTargetSlots() {
  // Counts slots, the emptied ones included, so this tells how long the queue has grown and not
  // how many targets wait; queuedJobs has that number. The vector gets shorter only when
  // stopFeeding clears it.
  std::lock_guard<std::mutex> hold(queueLock);
  return readyforDLL_q.size();
}

void BatchWizardJobClass::queueTarget(BatchWizTargetClass &target, bool backPressure) {
  {
    std::lock_guard<std::mutex> hold(queueLock);
    state.fetch_and(~jobstate::workerIdle);
    // Nothing in the queue code takes this mark away again, and isReadyToQueue refuses a target
    // that carries it. That is how the passes can go over the whole temporary list each time
    // without queueing a target twice.
    target.targetflags2 |= targetflag2::queued;
    bool placed = false;
    // The flag saves a scan of a long queue when nothing has been taken since the last full scan.
    // It goes down only after a scan found no empty slot, and takeQueuedTarget raises it whenever
    // it empties one.
    if (queueHasEmptySlots) {
      for (BatchWizTargetClass *&slot : readyforDLL_q)
        if (!slot) {
          slot = &target;
          placed = true;
          break;
        }
      if (!placed) queueHasEmptySlots = false;
    }
    if (!placed) readyforDLL_q.push_back(&target);
    queuedJobs.fetch_add(1);
    queuedBytes += downloadedSize(target);
  }
  queueChanged.notify_all();
  // Comes after the block that holds queueLock, because BatchJobBackPressure locks the same mutex,
  // which a thread cannot lock twice.
  if (backPressure) BatchJobBackPressure();
}

// More than a question: a target that will not be processed, because it is a folder or its process
// flag is off, is marked done here so that the progress count can reach its end. A URL whose
// download has not started is refused without that mark and gets another chance on the next pass.
bool BatchWizardJobClass::isReadyToQueue(BatchWizTargetClass &target) {
  if (target.targetflags2 & targetflag2::queued) return false;
  if (target.targetflags & targetflag::processed) return false;
  if (target.isUrl() && !(target.targetflags & targetflag::downloadStarted)) return false;
  if ((target.targetflags & targetflag::process) && !target.isFolder()) return true;
  markDone(target);
  return false;
}

// Holds the control thread back when the worker falls behind. Bytes are looked at first, and a
// break for them ends the call without a look at the number of jobs. After that 150 waiting jobs
// cost at most 1 second, 250 at most 3 seconds, and from 301 on the wait has no time limit.
void BatchWizardJobClass::BatchJobBackPressure() {
  auto running = [&] { return !aborted() && !feedingStopped() && workerRunning(); };
  if (!running()) return;
  int64_t bytes = 0;
  {
    std::lock_guard<std::mutex> hold(queueLock);
    bytes = queuedBytes;
  }
  // Each break lasts until the worker has brought the queue down far enough, or at most its time; a wait is woken by
  // every target the worker takes, so the break never outlasts the work that it waits for.
  auto waitUntil = [&](uint32_t milliseconds, auto drained) {
    std::unique_lock<std::mutex> hold(queueLock);
    queueChanged.wait_for(hold, std::chrono::milliseconds(milliseconds), [&] { return drained() || !running(); });
    return drained();
  };
  if (bytes > backPressureBytes) {
    StrStore line(u"Taking a break because over 25,000,000 bytes (");
    line.appendInt64(bytes).appendText(u") to work on in the job queue.");
    progress_AddLine(line, 2, pl::plain | pl::flushNow);
    auto drained = [&] { return queuedBytes <= backPressureBytes || queuedJobs.load() < 1; };
    // Waits in steps of half a second because a stop asked for by the window need not notify
    // queueChanged; each time-out lets the loop test running() again. The empty body is intended:
    // the waiting happens in the condition.
    while (!waitUntil(500, drained) && running()) {
    }
    return;
  }
  const int32_t n = queuedJobs.load();
  if (n <= 100) return;
  auto underHundred = [&] { return queuedJobs.load() <= 100; };
  if (n <= 200) {
    waitUntil(1000, underHundred);
  } else if (n <= 300) {
    waitUntil(3000, underHundred);
  } else {
    StrStore line(u"Taking a break because over 300 jobs (");
    line.appendInt64(n).appendText(u") to work on in the job queue.");
    progress_AddLine(line, 2, pl::plain | pl::flushNow);
    // The break starts above 300 jobs and ends at 275, so the worker gains some room before the
    // next break. Ending it at 300 would bring the control thread back here after the next target
    // or so.
    auto under275 = [&] { return queuedJobs.load() <= 275; };
    while (!waitUntil(500, under275) && running()) {
    }
  }
}

void BatchWizardJobClass::stopFeeding() {
  // The bit is set before the queue is emptied, so a worker that then finds no target also finds
  // the feeding stopped and ends instead of waiting. The earlier value is kept to tell the first
  // call from later ones, since several paths call this.
  const uint32_t before = state.fetch_or(jobstate::stopFeeding);
  {
    std::lock_guard<std::mutex> hold(queueLock);
    // Drops pointers only: the targets belong to the temporary list and stay there, still
    // unprocessed. Slots, both counts and the empty-slot flag change together under the lock, as
    // pauseWorkerThread compares the slots with queuedJobs.
    readyforDLL_q.clear();
    queueHasEmptySlots = false;
    queuedJobs.store(0);
    queuedBytes = 0;
  }
  queueChanged.notify_all();
  // A stopped run stops the check that the worker started, once. At the normal end of processing the check goes on
  // into the run's link-check phase: an aborted check would leave the links it had not reached unchecked.
  if ((aborted() || memoryLow.load()) && !(before & jobstate::stopFeeding) && (before & jobstate::linkCheckStarted) &&
      engine.api &&
      engine.api->QNBGetInteger3EZ(wizardlinks::linkChecksRunning) >= 1) {
    progress_AddLine(u"Aborting active link checking.", 1, progressflag::plain);
    engine.api->QNBSetFlag2(wizardlinks::engineFlags, settings::engineAbortLinkChecks, 1);
  }
}

// --- the limits -----------------------------------------------------------------------------------------------------

void maxTargetsReached(BatchWizardJobClass &job) {
  // Shares its flag with lowMemory, so whichever happens first is the one that gets reported, once
  // for the run. From then on takeFollowedLinks adds no more targets. Unlike lowMemory this does
  // not stop the feeding: targets already in the list are still processed.
  if (job.memoryLow.exchange(true)) return;
  StrStore line(u"No more new targets will be added for processing because maximum number of targets (");
  line.appendUInt64(job.maxTargets)
      .appendText(u") has been reached. You may be able to increase this limit in the 'Limits' page of the Batch "
                  u"Wizard Options.");
  job.progress_AddLine(line, 1, pl::plain | pl::important | pl::notice);
}

void lowMemory(BatchWizardJobClass &job) {
  if (!job.memoryLow.exchange(true))
    job.progress_AddLine(u"Memory is too low. Assuming that the maximum number of targets has been reached; no more "
                         u"targets will be processed. Please make sure that the system's virtual memory and pagefile "
                         u"settings are appropriate.",
                         1, 3);
  // Outside the test above, so the queue is emptied and the feeding ended at every call, even when
  // the flag was already set by the target limit.
  job.stopFeeding();
}

// --- report files ---------------------------------------------------------------------------------------------------

StrStore reportLockName(const StrStore &basePath) {
  // Builds the name from a hash of the full path, so that two spellings of one report path lead to
  // the same lock, and slashes or great length in the path do not matter. An empty result means
  // that no name could be made; setupReportFiles then goes on without a lock.
  std::u16string folder, full;
  if (basePath.isEmpty() || !folders::privateTempFolder(folder)) return StrStore();
  if (!fs::fullPathName(basePath.view(), full)) full = std::u16string(basePath.view());
  const std::string hex = digest::sha256Hex(u16::toUtf8(full));
  if (hex.empty()) return StrStore();
  return StrStore(folder + u"/report-" + u16::fromUtf8(hex) + u".lock");
}

bool setupReportFiles(BatchWizardJobClass &job, const StrStore &reportFile) {
  // Derives both names from the one the user gave. "r.html" or "r.htm" gives "r.xml" for the XML
  // report, and "r.xml" becomes "r.html" for the HTML report. Any other ending is kept: "r.txt"
  // stays the HTML name and gives "r.txt.xml".
  StrStore xmlName;
  if (job.xmlReport) {
    xmlName = reportFile;
    if (xmlName.removeSuffixNoCase(u".html") <= 0 && xmlName.removeSuffixNoCase(u".htm") <= 0)
      xmlName.removeSuffixNoCase(u".xml");
    xmlName.appendText(u".xml");
  }
  StrStore htmlName(reportFile);
  if (htmlName.removeSuffixNoCase(u".xml") > 0) htmlName.appendText(u".html");
  bool fine = true;
  if (job.htmlReport) fine = checkReportFileWritable(job, htmlName);
  if (fine && job.xmlReport) fine = checkReportFileWritable(job, xmlName);
  if (!fine) return false;
  job.options.setLastReportFile(job.htmlReport ? htmlName : xmlName);
  job.reportFileName = job.htmlReport ? htmlName : xmlName;
  job.xmlReportFileName = xmlName;
  // The base: the HTML name without its extension.
  job.reportBasePath = htmlName;
  const StrStore extension = extensionOf(htmlName);
  // Takes off the extension and its dot: "out/r.html" has 10 characters and an extension of 4, so
  // 10 - 4 - 1 leaves the 5 of "out/r". A name that merely ends in a dot loses that dot, since
  // pages add their own suffix to this base.
  if (!extension.isEmpty())
    job.reportBasePath.setStringAndStringLength(htmlName.c_str(), static_cast<int64_t>(htmlName.length - extension.length - 1));
  else if (job.reportBasePath.view().ends_with(u'.'))
    job.reportBasePath.setStringAndStringLength(htmlName.c_str(), static_cast<int64_t>(htmlName.length - 1));
  // A job that writes the same report now would lose its pages to this one's deletions and writes, and this one
  // its pages to the other's.
  const StrStore lockName = reportLockName(job.reportBasePath);
  // The lock name comes from the base, so the base has to be final before this point. The lock is
  // taken before old reports are deleted and is kept until Execute releases it after the report
  // has been written.
  if (!lockName.isEmpty() && !job.reportLock.tryLock(lockName.view())) {
    StrStore line(u"Another Batch Wizard job is writing the report file ");
    line.appendStore(quoted(job.reportFileName))
        .appendText(u" now. Choose another report file for this job, or start it again when the other job is "
                    u"complete. Aborting...");
    job.progress_AddLine(line, 1, 2);
    job.runControlFlags->fetch_or(jobrun::stop | jobrun::noReport);
    // An empty base is how the rest of the run knows that no report is set up: beginProcessing
    // then copies no style sheets, and no tip about a report is shown at the end.
    job.reportBasePath.clear();
    return false;
  }
  if (job.options.flags2 & bwflags2::deleteOldReports) {
    if (job.htmlReport) deleteOldReportFiles(job, extension);
    if (job.xmlReport) deleteOldReportFiles(job, extensionOf(xmlName));
  }
  return true;
}

void deleteOldReportFiles(BatchWizardJobClass &job, const StrStore &extension) {
  // The pattern serves the progress line and the length test only; the files are matched by the
  // stricter rules below, so the star does not mean that any text may stand there.
  StrStore pattern(job.reportBasePath);
  pattern.appendText(u"*.").appendStore(extension);
  if (pattern.length < 2) return;
  StrStore line(u"Deleting old report files ");
  job.progress_AddLine(line.appendStore(quoted(pattern)).appendText(u"..."), 1,
                       pl::plain | pl::flushNow | pl::debugLog);
  const std::u16string folder = folderOf(job.reportBasePath);
  const int64_t slash = job.reportBasePath.findLastChar(u'/');
  const std::u16string_view base = job.reportBasePath.view().substr(static_cast<size_t>(slash + 1));
  std::vector<fs::FolderEntry> entries;
  if (!fs::listFolderEntries(folder, entries)) return;
  static const char16_t *const specials[] = {u"_MLR", u"_imsgs", u"_DPT", u"_DMD", u"_bymsg", u""};
  for (const fs::FolderEntry &entry : entries) {
    if (!entry.isFile && !entry.isLink) continue;
    if (entry.isFolder) continue;
    std::u16string_view name = entry.name;
    if (!name.starts_with(base)) continue;
    std::u16string_view rest = name.substr(base.size());
    const std::u16string tail = u"." + std::u16string(extension.view());
    if (!rest.ends_with(tail)) continue;
    rest.remove_suffix(tail.size());
    // What is left between the base and the extension must be empty, digits alone or one of the
    // listed names, with or without a leading dash. For base "r" the name "r-12.html" leaves
    // "-12", then "12", and is deleted; "r-old.html" leaves "old" and stays, as it may be the
    // user's own file.
    if (rest.starts_with(u'-')) rest.remove_prefix(1);
    bool fits = rest.empty();
    if (!fits) {
      fits = rest.find_first_not_of(u"0123456789") == std::u16string_view::npos;
      if (!fits) {
        StrStore special;
        special.appendUnicodeString(rest);
        fits = special.isInListNoCase(specials);
      }
    }
    if (!fits) continue;
    StrStore path;
    path.appendUnicodeString(folder).appendChar(u'/').appendUnicodeString(name);
    if (verbose(job)) {
      line.setString(u"-- Deleting ");
      job.progress_AddLine(line.appendStore(quoted(path)).appendText(u"..."), 3, pf{1});
    }
    fs::removeFile(path.view());
  }
}

void writeReportFile(BatchWizardJobClass &job, const StrStore &fileName, FileStore *text, bool append) {
  if (!text || fileName.isEmpty()) return;
  const uint32_t flags = FileStore::writeUtf8 | FileStore::writeDeleteLines | (append ? FileStore::writeAppend : 0u);
  // A negative result means failure. It is reported in the progress list with whatever the store
  // noted about it, but it does not stop the run.
  if (text->writeToPath(fileName, nullptr, flags) >= 0) return;
  StrStore line(append ? u"*** Error appending to report file " : u"*** Error writing report file ");
  line.appendStore(quoted(fileName)).appendText(u". ");
  if (text->errors && text->errors->hasError()) {
    line.appendText(u"More: ");
    appendErrorInfo(line, text->errors.get()).appendChar(u' ');
  }
  job.progress_AddLine(line.appendText(u"***"), 1, 2);
}

void writeReportPageText(BatchWizardJobClass &job, FileStore *html, FileStore *xml, bool append) {
  if (job.htmlReport) writeReportFile(job, job.htmlPageFile, html, append);
  if (job.xmlReport) writeReportFile(job, job.xmlPageFile, xml, append);
}

bool advanceStdoutThreshold(BatchWizardJobClass &job, int64_t done) {
  // Anything that is not a whole number of at least 2 counts as a step of 1, that is, output for
  // every target.
  int64_t step = 1;
  if (!jobIntegerValue(jobValue(job, u"stdout_interval"), step) || step < 2) step = 1;
  if (done < job.stdoutThreshold) return false;
  // Moves the threshold past done in one go, so several steps passed at once give one output and
  // not a burst. With threshold 5, step 5 and done 12 it adds (7 / 5 + 1) * 5 = 10, giving 15, and
  // the calls for 13 and 14 answer false.
  job.stdoutThreshold += ((done - job.stdoutThreshold) / step + 1) * step;
  return true;
}

void loadFooterFile(BatchWizardJobClass &job) {
  if (!job.htmlReport || !isReportingTool(job.tool)) return;
  // The footer named in the target list goes before the one in the general options. Without a
  // name, or when the file cannot be loaded, reportFooter is left as it was and the run goes on.
  const StrStore &name = job.listOptions.htmlreportfooterfilename.isEmpty() ? job.options.externalhtmlfooterfilename
                                                                            : job.listOptions.htmlreportfooterfilename;
  StrStore line;
  if (name.isEmpty()) {
    if (verbose(job)) job.progress_AddLine(u"Footer filename not specified so using internal default footer.", 3, pf{1});
    return;
  }
  FileStore file;
  if (file.loadFile(name.c_str(), "rb", nullptr, 0) != 1) {
    line.setString(u"External footer file ");
    job.progress_AddLine(line.appendStore(quoted(name))
                             .appendText(u" cannot be opened. Does it exist? Falling back to using the internal default "
                                         u"footer instead."),
                         1, 2);
    return;
  }
  StrStore text;
  file.getLoadedText(text);
  // These are the start of the run, stored by beginProcessing, and not the moment the footer is
  // read. A value that is not text is replaced by nothing, so its placeholder disappears from the
  // footer.
  HookValue date = jobValue(job, u"startdate"), time = jobValue(job, u"starttime");
  StrStore dateText, timeText;
  if (date.kind == HookValue::Kind::text) dateText.appendUnicodeString(date.text);
  if (time.kind == HookValue::Kind::text) timeText.appendUnicodeString(time.text);
  text.replace(u"$\"CURRENTDATE\"", dateText.c_str());
  text.replace(u"$\"CURRENTTIME\"", timeText.c_str());
  if (verbose(job)) {
    line.setString(u"Successfully using footer file ");
    job.progress_AddLine(line.appendStore(quoted(name)).appendChar(u'.'), 3, pf{1});
  }
  job.reportFooter = std::move(text);
  // Runs after the footer has been stored, so that the hook finds the loaded text in the job with
  // its placeholders already filled in.
  runPlainHook(job, u"onReportFooterLoaded");
}

// --- folder expansion -----------------------------------------------------------------------------------------------

void onTargetExpandFolder(BatchWizardJobClass &job) {
  // Works in rounds until one finds no folder with process set. For site/a/b the first round
  // expands site and adds a, the second expands a and adds b, the third expands b, and the fourth
  // finds nothing and ends. Targets are looked at through a copy of the pointers, because
  // insertions move positions in the list.
  const uint64_t start = sysclock::tickCountMs();
  int64_t added = 0, excluded = 0;
  const bool reporting = isReportingTool(job.tool);
  std::unordered_set<std::u16string> expanded;
  std::vector<fs::FolderEntry> entries;
  bool stopped = false;
  for (bool handled = true; handled && !stopped;) {
    handled = false;
    const size_t count = job.temporaryList.size();
    std::vector<BatchWizTargetClass *> targets;
    targets.reserve(count);
    for (size_t i = 0; i < count; ++i) targets.push_back(job.temporaryList.at(i));
    for (BatchWizTargetClass *target : targets) {
      if (job.aborted()) {
        stopped = true;
        break;
      }
      if (reporting && job.temporaryList.size() >= job.maxTargets) {
        maxTargetsReached(job);
        stopped = true;
        break;
      }
      if ((target->targetflags & (targetflag::folder | targetflag::process)) !=
          (targetflag::folder | targetflag::process))
        continue;
      handled = true;
      // Cleared before anything can fail, so a folder that cannot be opened is tried once and does
      // not keep the rounds going. It also makes isReadyToQueue pass over the folder later.
      target->targetflags &= ~targetflag::process;
      StrStore folder(target->target);
      // Entry paths are built as folder, slash and name, so a slash at the end would be doubled.
      // The length test keeps "/" from becoming empty.
      if (folder.length > 1 && folder.view().ends_with(u'/'))
        folder.setStringAndStringLength(folder.c_str(), static_cast<int64_t>(folder.length - 1));
      HookVariables variables;
      if (job.hasHook(u"onTargetExpandFolder")) {
        variables.set(u"otef_folder", HookValue::ofText(std::u16string(folder.view())));
        // A user function may put another folder in place of this one. It counts only when the
        // hook ran and left a value that holds as true; a value that is true but not text leaves
        // the path empty.
        if (job.runHook(u"onTargetExpandFolder", variables) && variables.get(u"otef_folder").decision()) {
          const HookValue &value = variables.get(u"otef_folder");
          folder.clear();
          if (value.kind == HookValue::Kind::text) folder.appendUnicodeString(value.text);
        }
      }
      StrStore line;
      std::u16string root;
      if (!fs::isFolder(folder.view()) || !fs::resolvedPath(folder.view(), root)) {
        line.setString(u"Can't expand folder target ");
        job.progress_AddLine(line.appendStore(quoted(folder)).appendText(u". Does it exist?"), 1, 2);
        continue;
      }
      // The root of the tree is the top folder target of the chain.
      std::u16string treeRoot = root;
      // For site/a, added while site was expanded, the climb ends at site, so a link inside a that
      // leads elsewhere within site is still accepted. With the subfolder's own path as the limit
      // such a link would be refused.
      for (const BatchWizTargetClass *up = target->sourceTarget; up && up->isFolder(); up = up->sourceTarget) {
        std::u16string resolvedUp;
        if (fs::resolvedPath(up->target.view(), resolvedUp)) treeRoot = resolvedUp;
      }
      // The folder itself counts as walked, so a link inside it that leads back to it is not added
      // as a new subfolder.
      expanded.insert(root);
      line.setString(u"Expanding folder target ");
      job.progress_AddLine(line.appendStore(quoted(folder)).appendText(u"..."), 1, pf{1});
      fs::listFolderEntries(folder.view(), entries);
      for (const fs::FolderEntry &entry : entries) {
        expandFolderEntry(job, *target, folder, entry, added, excluded, expanded, treeRoot);
        // Leaves only the loop over the entries; the tests at the top of the target loop then end
        // the remaining targets and the rounds.
        if (job.aborted()) break;
        if (reporting && job.temporaryList.size() >= job.maxTargets) {
          maxTargetsReached(job);
          break;
        }
      }
    }
  }
  if (job.aborted()) {
    job.progress_AddLine(u"", 1, progressflag::abortMarker);
    return;
  }
  StrStore line(u"Finished expanding folders in ");
  appendFixed2(line, secondsSince(start)).appendText(u" seconds. ");
  line.appendInt64(added).appendText(u" file target(s) added, ").appendInt64(excluded).appendText(u" excluded.");
  job.progress_AddLine(line, 1, pf{1});
}

// --- per-target processing ------------------------------------------------------------------------------------------

// Files from this size on have their first bytes looked at before the engine reads the whole of them.
constexpr uint64_t sniffedFileSize = 1u << 20;

// Whether the engine may read a file target. Only a regular file is read: a FIFO or a device would keep the read
// (and the Stop that waits for it) waiting for ever, and a folder gives no document. A large file whose first bytes
// are binary is refused from those bytes, not after all of it has been read into memory. A path that names nothing
// is left to the engine, whose reason names the file. False with the reason in the target's problem.
bool fileTargetReadable(BatchWizTargetClass &target) {
  if (!target.isFile()) return true;
  const fs::EntryInfo info = fs::entryInfo(target.target.view());
  if (info.kind == fs::EntryKind::none) return true;
  if (info.kind == fs::EntryKind::file) {
    // Smaller files go to the engine without a look at their content, since reading them whole
    // costs little.
    if (info.size < sniffedFileSize) return true;
    int32_t sniffed = 0;
    fileLooksLikeHtml(target.target.c_str(), &sniffed);
    if (!(sniffed & sniffedflag::binary)) return true;
    target.problem.setError(ErrorInfo::textOnly, u"stream is binary (or encoding issue)");
    return false;
  }
  StrStore reason(u"can't open ");
  reason.appendStore(quoted(target.target))
      .appendText(u": it is not a regular file: a folder, a device or a pipe cannot be read as a document");
  target.problem.setError(ErrorInfo::textOnly, reason);
  return false;
}

// Runs a tool that changes or rewrites a document and keeps no engine handles afterwards, unlike
// go_Validate. It returns 0 on success, -13 for an unreadable file, -1 without a job handle, -2
// when the type and -6 when another setting was refused, -3 when the run gave no result and -7
// when the result reports a failure. noChange can be true only when a result was obtained.
int32_t runTargetToolJob(BatchWizTargetClass &target, int32_t type, bool &noChange) {
  noChange = false;
  BatchWizardJobClass &job = *target.job;
  if (!fileTargetReadable(target)) {
    markDone(target);
    target.targetflags2 |= targetflag2::failed;
    return -13;
  }
  const EngineApi &api = *job.engine.api;
  const int64_t handle = api.QNBGetNewHandle(we::newJob);
  if (handle < 0) return -1;
  // Kept apart from the other settings so that the return value can tell a refused job type from a
  // refused setting. The chain below stops at the first call that fails.
  bool typeSet = api.QNBSetInteger(handle, we::jobType, type) >= 0;
  bool restSet = typeSet && api.QNBSetStringW(handle, we::jobDocument, target.target.c_str()) >= 0 &&
                 api.QNBSetFlag(handle, we::jobFlags, settings::jobFileJob, 1) >= 0 &&
                 api.QNBSetFlag(handle, we::jobFlags, settings::jobBatchWizard, 1) >= 0 &&
                 api.QNBSetFlag(handle, we::jobFlags, settings::jobUnattended, 1) >= 0;
  markDone(target);
  if (!restSet) {
    api.QNBFreeHandle(handle, 0);
    target.targetflags2 |= targetflag2::failed;
    return typeSet ? -6 : -2;
  }
  const int64_t result = api.QNBRunJob(job.engine.owner, job.runConfigHandle(), handle, 0);
  if (result < 0) {
    api.QNBFreeHandle(handle, 0);
    return -3;
  }
  noChange = api.QNBGetFlag(result, we::resultToolFlags, settings::resultToolUnchanged) > 0;
  const bool failed = api.QNBGetFlag(result, we::resultFlags, settings::problemsRunFailed) > 0;
  api.QNBFreeHandle(result, 0);
  api.QNBFreeHandle(handle, 0);
  return failed ? -7 : 0;
}

// How long the worker holds back the first link check while pages wait in its queue.
constexpr uint64_t firstLinkCheckDelayMs = 1000;

// Validates, extracts links from or spell checks one target. A negative return makes ProcessJob
// write a problem line, with the reason from target.problem when there is one. Until the engine
// has delivered a result each failing path after the handle was made frees it; after that the
// target owns both handles.
int32_t go_Validate(BatchWizTargetClass &target) {
  if (!target.job) return -11;
  BatchWizardJobClass &job = *target.job;
  // An open editor document is validated on the text the editor holds, saved or not.
  EditorDocumentSource *const document = target.document.get();
  if (!document && target.isFile() && target.target.isEmpty()) return -8;
  // web stays null for files and open documents and so also serves below as the test for a
  // downloaded page. An open document goes before the target's own kind and needs neither a file
  // name nor a request.
  WebRequestSettings *web = !document && target.isUrl() ? target.request.get() : nullptr;
  if (!document && target.isUrl() && !web) return -9;
  if (web && !web->content) return -10;
  if (!fileTargetReadable(target)) {
    target.targetflags2 |= targetflag2::failed;
    return -13;
  }
  const EngineApi &api = *job.engine.api;
  const int64_t handle = api.QNBGetNewHandle(we::newJob);
  if (handle < 0) return -1;
  bool ok = api.QNBSetFlag(handle, we::jobFlags2, settings::job2CombineRepeated,
                           (job.optionFlags2 & bwflags2::combineSimilarMessages) ? 1 : 0) >= 0;
  if (ok && (job.optionFlags2 & bwflags2::linkPositions))
    ok = api.QNBSetFlag(handle, we::jobFlags2, settings::job2LinkPositions, 1) >= 0;
  // Starts as a validation and is changed by the tool: 8 for links and 9 for spelling, as in the
  // table of ProcessJob. Tool 1 then looks at the document: "a.css" has kind 11 and gives type 10,
  // and JavaScript gives 14.
  int32_t type = 6;
  if (job.tool == 7) type = 8;
  if (job.tool == 8) type = 9;
  if (job.tool == 1) {
    // A downloaded document's kind comes from its media type, an open document's from the editor, a file's from
    // its name.
    int32_t kind = -1;
    // The media type goes before the name, so an address ending in ".css" that was served as
    // text/html is checked as a page. With another media type the kind comes from the name, and
    // the style sheet and JavaScript marks of the target can still decide.
    if (web && viewBeginsWith(web->mediaType().view(), u"text/html", true))
      kind = 1;
    else if (document)
      job.onMainThread([&] { kind = document->documentKind(); });
    else
      kind = fileTypeFromName(target.target.view());
    if (kind == 11 || (target.targetflags2 & targetflag2::styleSheet))
      type = 10;
    else if (kind == 13 || (target.targetflags2 & targetflag2::javaScript))
      type = 14;
  }
  if (ok) ok = api.QNBSetInteger(handle, we::jobType, type) >= 0;
  if (ok && job.tool == 1 && document) {
    int32_t own = -1;
    // The editor's document may be touched on the main thread only, so the worker hands this over.
    // ok and own are captured by reference and read straight afterwards, which relies on the call
    // having finished by then.
    job.onMainThread([&] {
      ok = document->setJobSettings(handle);
      own = document->validationType();
    });
    if (ok && own >= 0) ok = api.QNBSetInteger(handle, we::jobValidationType, own) >= 0;
  } else if (ok && job.tool == 1) {
    // For targets that are not open documents the run's validation type applies; -1 leaves the
    // job's own setting as it is. An open document uses the type stored with it instead.
    if (job.validationType != -1) ok = api.QNBSetInteger(handle, we::jobValidationType, job.validationType) >= 0;
  }
  if (ok && job.tool == 1) {
    int64_t spell = 0;
    if (ok && jobIntegerValue(jobValue(job, u"spellcheck"), spell))
      ok = api.QNBSetInteger(handle, we::jobSpellCheck, static_cast<int32_t>(spell)) >= 0;
  }
  if (ok)
    ok =
        api.QNBSetFlag(handle, we::jobFlags, settings::jobFromWindowedHost, 1) >= 0 &&
        api.QNBSetFlag(handle, we::jobFlags, settings::jobBatchWizard, 1) >= 0 &&
        api.QNBSetStringW(handle, we::jobDocument,
                          web && !web->redirectedTo.isEmpty() ? web->redirectedTo.c_str() : target.target.c_str()) >= 0;
  // Holds the code for the step that went wrong. The checks below overwrite it with their own, and
  // it stays 0 when only the final flag is refused, which the return further down turns into -6.
  int32_t failure = ok ? 0 : -2;
  if (ok && document) {
    ok = api.QNBSetFlag(handle, we::jobFlags, settings::jobStructureText, 1) >= 0 &&
         api.QNBSetInteger(handle, we::jobSource, 2) >= 0;
    if (ok) job.onMainThread([&] { ok = document->feedText(handle); });
    if (!ok) failure = -2;
  } else if (ok && web) {
    // The received bytes become the job's text when they decode in their charset; the target keeps them no longer.
    ok = api.QNBSetStringW(handle, we::jobDocumentUrl, target.target.c_str()) >= 0;
    // The response's header lines go with the document, one a line, for the engine's header checks.
    for (size_t i = 0; ok && i < web->headerLines.size(); ++i)
      ok = api.QNBSetStringW(handle, we::jobHeaderLine, web->headerLines[i].c_str()) >= 0;
    web->headerLines.clear();
    web->headerLines.shrink_to_fit();
    if (!ok) failure = -2;
    // The local pointer keeps the bytes alive until the end of this branch, which the span into
    // them needs, and then frees them. From here on the target has no content and downloadedSize
    // gives 0 for it.
    const std::unique_ptr<std::string> bytes = std::move(web->content);
    const PooledText<WebTextKind::charset> &charset = web->charset();
    const std::span received(reinterpret_cast<const unsigned char *>(bytes->data()), bytes->size());
    const char16_t *named = charset.isEmpty() ? nullptr : charset.c_str();
    // Checked before the bytes are given to the engine, so that a page that does not decode fails
    // with -12 and its reason in target.problem, instead of being validated as garbled text.
    if (ok && !checkJobDocumentBytes(received, named, 65001, target.problem)) {
      ok = false;
      failure = -12;
    }
    if (ok) setJobDocumentBytes(api, received, handle, named, 65001);
  } else if (ok) {
    ok = api.QNBSetInteger(handle, we::jobSource, 1) >= 0 && api.QNBSetInteger(handle, we::jobCodePage, 65001) >= 0;
    if (!ok) failure = -2;
  }
  // The one way out for a failure in any of the settings above; the handle has not been given to
  // the target yet, so it is freed here.
  if (!ok || api.QNBSetFlag(handle, we::jobFlags, settings::jobUnattended, 1) < 0) {
    api.QNBFreeHandle(handle, 0);
    target.targetflags2 |= targetflag2::failed;
    return failure < 0 ? failure : -6;
  }
  const int64_t result = api.QNBRunJob(job.engine.owner, job.runConfigHandle(), handle, 0);
  if (result < 0) {
    // The engine's reason goes with the target into its problem line and its report.
    const char16_t *reason = api.QNBGetStringW(handle, we::jobFailureText);
    // Copied into the target before the handle is freed, as the text is held by the engine's job.
    if (reason && *reason) target.problem.setError(ErrorInfo::textOnly, reason);
    api.QNBFreeHandle(handle, 0);
    target.targetflags2 |= targetflag2::failed;
    return -3;
  }
  // From here the target owns both handles and frees them with itself, so nothing below may free
  // them. They are kept because the report is made from the result after the worker has moved on.
  target.jobHandle = handle;
  target.resultHandle = result;
  const bool checking = linkChecking(job);
  const bool following = (target.targetflags & targetflag::followLinks) != 0;
  if (checking || following) {
    // Links that wait for a later check are checked with their page's agent, after its request has gone.
    if (web) target.linksAgent = web->userAgent;
    // Import comes first because addFLLinks works on the links it stores in the target. Both
    // happen before the worker asks for its next target, and processTargets relies on that when it
    // takes an idle worker as the end of new links.
    importEngineLinks(target, result, linkBaseUrl(target, result));
    if (following) addFLLinks(target);
  }
  markDone(target);
  if (!target.links.empty()) {
    // Links imported only for following have done their work by now, and after a stop nobody will
    // check them, so their memory is given back at once and not at the end of the run.
    if (!checking || job.aborted()) {
      target.links.clear();
      target.links.shrink_to_fit();
    } else {
      addLinksToLinkChecker(target);
      job.state.fetch_or(jobstate::linkCheckStarted);
      // A check takes no link while it runs: the links of the pages that wait in the queue join the first check when
      // it starts once the queue is empty, or after the run's first second when pages keep coming.
      if (job.queuedJobs.load() == 0 || sysclock::tickCountMs() - job.runStartTick >= firstLinkCheckDelayMs)
        restartLinkCheckerIfIdle(job, false);
      for (TargetLinkEntry &entry : target.links) entry.link.shrink();
    }
  }
  processValResults(target);
  return 0;
}

void ProcessJob(BatchWizTargetClass &target) {
  BatchWizardJobClass &job = *target.job;
  const uint64_t start = sysclock::tickCountMs();
  // Indexed by job.tool - 1, so the order of the rows is fixed by the tool numbers: tool 7 uses
  // row 6, "Extracting links from ". The job type is used only for runTargetToolJob; go_Validate
  // chooses its own. A new row needs the range test below widened as well.
  static const struct {
    const char16_t *before;
    int32_t jobType;
  } tools[] = {
      {u"Validating: ", 6},
      {u"Using the Uppercase Tags Tool on ", 2},
      {u"Using the Lowercase Tags Tool on ", 1},
      {u"Using the Remove Tags Tool on ", 3},
      {u"Using the Convert File Format Tool on ", 5},
      {u"Using the Template Tool on ", 4},
      {u"Extracting links from ", 8},
      {u"Spell checking ", 9},
      {u"Using the Quote Attribute Values Tool on ", 11},
      {u"Using the HTML Tidy (with dialog) Tool on ", 12},
      {u"Using the HTML Tidy (no dialog) Tool on ", 13},
  };
  int32_t r = -6;
  bool noChange = false;
  StrStore display;
  target.displayName(display);
  // Removes the reason of an earlier run, which would otherwise be reported as the reason of this
  // one.
  target.problem.clear();
  try {
    if (job.tool < 1 || job.tool > 11) {
      job.progress_AddLine(u"*** Error in switch() in BatchWizTargetClass::ProcessJob() ***", 1, pl::plain | pl::error);
    } else {
      StrStore line(tools[job.tool - 1].before);
      line.appendStore(quoted(display)).appendText(u"...");
      job.progress_AddLine(line, 1, job.tool == 1 ? pl::plain | pl::debugLog : pl::plain);
      if (isReportingTool(job.tool)) {
        r = go_Validate(target);
        if (r >= 0) ++job.processedCount;
        // Catches the early returns of go_Validate that leave the target unmarked. For the others
        // it changes nothing.
        markDone(target);
      } else {
        r = runTargetToolJob(target, tools[job.tool - 1].jobType, noChange);
      }
    }
  } catch (const EOutOfMemoryError &e) {
    // Caught here and not only in workerLoop so that the problem line, the totals and the target's
    // place in the count of finished targets still follow.
    lowMemory(job);
    StrStore line(wizardid::processOutOfMemory);
    job.progress_AddLine(line.appendUnicodeString(e.message()), 1, pl::plain | pl::error | pl::flushNow);
    r = -6;
  } catch (const Exception &e) {
    StrStore line(wizardid::processException);
    job.progress_AddLine(line.appendUnicodeString(e.message()), 1, pl::plain | pl::error | pl::flushNow);
    r = -6;
  }
  if (r < 0) {
    StrStore line(u"*** A problem occurred processing the target ");
    line.appendStore(quoted(display)).appendText(u". ");
    if (target.problem.hasError()) {
      StrStore details;
      appendErrorInfo(details, &target.problem);
      line.appendText(u"Details: ").appendStore(quoted(details)).appendChar(u' ');
    }
    line.appendText(u"***");
    job.progress_AddLine(line, 1, pl::plain | pl::error | pl::debugLog);
  }
  // Counts start at -1 for a target without a result, so a failed target adds to none of the
  // totals. With 2 errors and 1 warning a target counts both among those with errors and among
  // those with warnings; only 0 and 0 counts as having neither.
  const int64_t e = target.errors, w = target.warnings;
  if (e >= 1) {
    job.totalErrors += e;
    ++job.targetsWithErrors;
  }
  if (w >= 1) {
    job.totalWarnings += w;
    ++job.targetsWithWarnings;
  }
  if (e == 0 && w == 0) ++job.cleanTargets;
  if (noChange) job.progress_AddLine(u"Tool did not change anything.", 1, pf{1});
  if (job.showProgressDetail(2)) {
    StrStore line(u"Target processed in ");
    appendFixed2(line, secondsSince(start)).appendText(u" seconds.");
    job.progress_AddLine(line, 2, pl::plain | pl::debugLog);
  }
}

// --- the steps ------------------------------------------------------------------------------------------------------

// The options of the BWO file that $_JOB names, over the run's own, for the rest of the run.
void useBwoFile(BatchWizardJobClass &job) {
  const HookValue named = jobValue(job, u"bwofile");
  if (named.kind != HookValue::Kind::text || named.text.empty()) return;
  const StrStore name(named.text);
  if (!minimumVerbosity(job)) {
    StrStore line(u"Using BWO (Batch Wizard options) file ");
    job.progress_AddLine(line.appendStore(quoted(name)).appendChar(u'.'), 1,
                         pl::plain | pl::important | pl::debugLog | pl::standardOutput);
  }
  BatchWizClass read;
  read.setDefaults();
  // The file is read into a copy that starts from the run's present options, so a file that fails
  // halfway leaves job.options as it was. Only a complete import is assigned back.
  read.assign(job.options);
  if (importBWO(nullptr, name, read, true) != 0) {
    StrStore line(u"Failed to use/load BWO file ");
    job.progress_AddLine(line.appendStore(quoted(name)).appendText(u" so not using it."), 1, pl::error);
    return;
  }
  if (read.sourcespread < 1 || read.sourcespread > bwlimits::maxSourceSpread) read.sourcespread = bwlimits::defaultSourceSpread;
  job.options.assign(read);
}

// The run's own configuration from the VEO file that $_JOB names: the engine's options read as for the editor, then
// the file's options over them.
void useVeoFile(BatchWizardJobClass &job) {
  const HookValue named = jobValue(job, u"veofile");
  if (named.kind != HookValue::Kind::text || named.text.empty() || !job.engine.api) return;
  const EngineApi &api = *job.engine.api;
  if (!minimumVerbosity(job)) {
    StrStore line(u"Using VEO (validator engine options) file ");
    job.progress_AddLine(line.appendStore(quoted(StrStore(named.text))).appendChar(u'.'), 1,
                         pl::important | pl::standardOutput);
  }
  // The steps are tied together with "and" because each needs the one before: the host name is set
  // before the stored options are read, and the file's options come after those so that they
  // override them. If a step fails the new handle is freed and veoConfigHandle is not touched.
  const int64_t handle = api.QNBGetNewHandle(we::newOwnConfiguration);
  // The import answers 1 when it failed, which is a failure too.
  const bool loaded = handle >= 0 && api.QNBSetStringW(handle, we::configHostName, u"QNBBatchWizard") >= 0 &&
                      api.QNBReadFromRegistry(handle, 0) >= 0 &&
                      api.QNBSetStringW(handle, we::configImportOptions, named.text.c_str()) == 0 &&
                      api.QNBHTMLConfiguration(0, handle, we::loadOwnConfiguration) >= 0;
  if (loaded) {
    job.veoConfigHandle = handle;
    return;
  }
  if (handle >= 0) api.QNBFreeHandle(handle, 0);
  StrStore line(u"Failed to use/load VEO file ");
  job.progress_AddLine(line.appendStore(quoted(StrStore(named.text))).appendText(u" so not using it."), 1, pl::error);
}

void beginProcessing(BatchWizardJobClass &job, BatchWizTargetList &mainList) {
  // The run's own answers start clear; a stop or pause the window asked for before the run began is kept.
  job.runControlFlags->fetch_and(jobrun::stop | jobrun::pause);
  job.runStartTick = sysclock::tickCountMs();
  job.startTime = sysclock::localNow();
  {
    StrStore date, time;
    appendDateTimePicture(date, job.startTime, longDatePicture);
    appendDateTimePicture(time, job.startTime, timePicture);
    // Start values are stored before any hook or the footer can ask for them. The end date and
    // time hold "NA" so that a function that reads them during the run finds a text.
    std::lock_guard<std::mutex> hold(job.jobVariablesLock);
    job.jobVariables.set(u"startdate", HookValue::ofText(std::u16string(date.view())));
    job.jobVariables.set(u"starttime", HookValue::ofText(std::u16string(time.view())));
    job.jobVariables.set(u"enddate", HookValue::ofText(u"NA"));
    job.jobVariables.set(u"endtime", HookValue::ofText(u"NA"));
    StrStore xmlDate, xmlTime;
    appendDateTimePicture(xmlDate, job.startTime, u"yyyy'-'MM'-'dd");
    appendDateTimePicture(xmlTime, job.startTime, u"HH':'mm':'ss");
    job.jobVariables.set(u"xmlstartdate", HookValue::ofText(std::u16string(xmlDate.view())));
    job.jobVariables.set(u"xmlstarttime", HookValue::ofText(std::u16string(xmlTime.view())));
  }
  StrStore line(u"Begin processing at ");
  appendTimeAndDate(line, job.startTime).appendText(u" with ").appendText(wizardid::productVersion).appendChar(u'.');
  job.progress_AddLine(line, 1, pl::standardOutput);
  job.progress_AddLine(verbose(job) ? u"Verbose messages are enabled." : u"Verbose messages are disabled.", 1, pf{1});
  // Has to come before the fields below are copied, since it may replace job.options. The file
  // name must be in the job variables already: the functions file is loaded later and comes too
  // late to name one.
  useBwoFile(job);
  job.validationType = job.options.jobSubtypeIndex;
  job.optionFlags = job.options.flags;
  job.optionFlags2 = job.options.flags2;
  // A limit set by whoever made the job is kept; 0 means none was given, and the option supplies
  // it.
  if (job.maxTargets == 0) job.maxTargets = static_cast<uint64_t>(job.options.maxtargets);
  if (!job.listOptions.veofilename.isEmpty()) {
    std::lock_guard<std::mutex> hold(job.jobVariablesLock);
    job.jobVariables.set(u"veofile", HookValue::ofText(std::u16string(job.listOptions.veofilename.view())));
  }
  // A run over open editor documents validates those documents alone: the window's target list, its tool and its
  // report file take no part in it.
  const bool documentsRun = (job.runFlags & batchrun::openDocuments) != 0;
  job.tool = documentsRun ? 1 : job.options.tool;
  loadFunctionsFile(job);
  if (job.aborted()) return;
  // With neither bit only HTML is written, with xmlOnly only XML, and with htmlAndXml both, even
  // when xmlOnly is set too. At least one of the two is therefore always on.
  job.xmlReport = (job.options.flags2 & (bwflags2::xmlOnly | bwflags2::htmlAndXml)) != 0;
  job.htmlReport = !(job.options.flags2 & bwflags2::xmlOnly) || (job.options.flags2 & bwflags2::htmlAndXml);
  if (isReportingTool(job.tool)) {
    StrStore report(documentsRun || job.listOptions.htmlreportfilename.isEmpty() ? job.options.htmlreportfilename
                                                                                 : job.listOptions.htmlreportfilename);
    if (!report.isEmpty()) setupReportFiles(job, report);
  }
  // The style sheets go beside a report (none without a report file).
  const bool reportSetUp = !job.reportBasePath.isEmpty() && isReportingTool(job.tool);
  if (!job.aborted() && reportSetUp && job.htmlReport) copyReportStyleSheet(job);
  if (!job.aborted() && reportSetUp && job.xmlReport && (job.options.flags2 & bwflags2::attachXsl))
    copyReportXslSheet(job);
  if (job.aborted()) return;
  loadFooterFile(job);
  // Link extraction needs link checking whatever the options say. The bit is set here, before
  // startProcessing turns it into the linkcheck variable, which is what the rest of the run asks.
  if (job.tool == 7) job.optionFlags |= bwflags::linkChecking | bwflags::reportOnlyWithProblems;
  line.clear();
  appendCounted(line, documentsRun ? job.temporaryList.size() : mainList.size(), u"initial target to process.",
                u"initial targets to process.");
  job.progress_AddLine(line, 1, pf{1});
  if (verbose(job)) job.progress_AddLine(u"Generating a temporary list of targets to process...", 3, pf{1});
  if (!documentsRun) {
    if (verbose(job))
      job.progress_AddLine(u"Adding targets with process set to 'Yes' (active targets) to the temporary list "
                           u"(excluding URLs if not using the validator, targets flagged 'N' if using the validator, "
                           u"and targets matching exclude strings)...",
                           3, pf{1});
    addToJob(job, mainList, targetcopy::noCanAddTest | targetcopy::noListItem | targetcopy::normalUrl);
  }
  if (!minimumVerbosity(job)) {
    line.clear();
    appendCounted(line, job.temporaryList.size(), u"active target added to the temporary list.",
                  u"active targets added to the temporary list.");
    job.progress_AddLine(line, 2, pf{1});
  }
}

void beforeMainStart(BatchWizardJobClass &job) {
  if (job.aborted()) return;
  job.requestOverallPercent(3, 0);
  {
    std::lock_guard<std::mutex> hold(job.jobVariablesLock);
    // Stored before the hook is called, so that a user function can replace the value taken from
    // the options.
    job.jobVariables.set(u"report.list_good_docs_in_summary",
                         HookValue::ofInteger((job.optionFlags & bwflags::goodDocumentsInSummary) ? 1 : 0));
  }
  runPlainHook(job, u"onBeforeMainStart");
  if (job.aborted()) return;
  // Comes after the hook because a user function may name the file there, and before the downloads
  // so that they start with the run's own configuration in place.
  useVeoFile(job);
  // Downloads are started before the folders are expanded so that they make headway in the
  // meantime; they are waited for afterwards.
  initiateHTTPDownloads(job);
  job.requestOverallPercent(10, 0);
  if (!job.aborted()) {
    job.progress_AddLine(u"Expanding any folder targets into file targets...", 1, pf{1});
    onTargetExpandFolder(job);
    if (!minimumVerbosity(job)) {
      StrStore line;
      line.appendUInt64(job.temporaryList.size()).appendText(u" target(s) now in temporary list.");
      job.progress_AddLine(line, 2, pf{1});
    }
  }
  if (!job.aborted()) {
    waitForDownloads(job);
    job.BatchJobBackPressure();
  }
  job.requestOverallPercent(15, 0);
  if (job.aborted()) abortRequestsInFlight(job);
}

void processTargets(BatchWizardJobClass &job) {
  if (job.aborted()) return;
  job.state.fetch_or(jobstate::passesRunning);
  job.percentWeight = isReportingTool(job.tool) || (job.runFlags & batchrun::openDocuments) ? 80 : 85;
  startProcessing(job);
  if (job.aborted()) return;
  // Set before the thread exists: workerLoop tests it first and would end at once if it still
  // found false.
  job.workerRunning_.store(true);
  std::thread worker([&job] { workerLoop(job); });
  // A step that fails while the worker runs ends the worker before the failure goes on.
  struct EndsWorker {
    BatchWizardJobClass &job;
    std::thread &worker;
    ~EndsWorker() {
      // After the normal join at the end there is nothing left to do. When an exception leaves the
      // function earlier, the feeding is stopped first so that the join can return; destroying a
      // std::thread that was not joined would end the whole program.
      if (!worker.joinable()) return;
      job.stopFeeding();
      worker.join();
    }
  } endsWorker{job, worker};
  while (!job.aborted()) {
    if (job.feedingStopped() || !job.workerRunning() || !job.anotherPass) break;
    // Lowered at the start of a pass and raised again at its end, so the usual way out is not this
    // flag but stopFeeding, called once the worker was idle and nothing new was found. In between
    // it tells whether takeFollowedLinks found something.
    job.anotherPass = false;
    bool queuedAny = false;
    if ((job.runControlFlags->load() & jobrun::pause) && (job.state.load() & jobstate::workerPaused))
      job.pauseControlThread();
    const size_t count = job.temporaryList.size();
    std::vector<BatchWizTargetClass *> targets;
    targets.reserve(count);
    // The pointers are copied because a place in the list is not stable once followed links are
    // inserted. Going through all targets each time is cheap, as those queued or processed earlier
    // are refused by isReadyToQueue.
    for (size_t i = 0; i < count; ++i) targets.push_back(job.temporaryList.at(i));
    for (BatchWizTargetClass *target : targets) {
      if (job.aborted()) {
        job.progress_AddLine(u"", 1, progressflag::abortMarker);
        job.stopFeeding();
        break;
      }
      if (job.feedingStopped() || !job.workerRunning()) break;
      if (job.isReadyToQueue(*target)) {
        job.queueTarget(*target, true);
        queuedAny = true;
      }
    }
    // Read before the take: the worker goes idle only after the links of its last page are in the followed list, and
    // a target queued above clears the bit, so an idle worker seen here has nothing to add that the take misses. Read
    // after the take, the bit could come from a page whose links arrived after the take looked, and they would be lost.
    const bool workerWasIdle = (job.state.load() & jobstate::workerIdle) != 0;
    takeFollowedLinks(job);
    if (job.aborted() || job.feedingStopped() || !job.workerRunning()) continue;
    // A pass that found no links may end the run only when no download is pending either, since a
    // page still on its way can bring both a target to queue and new links.
    if (!job.anotherPass && !(job.state.load() & jobstate::downloadsPending)) {
      if (workerWasIdle) {
        job.stopFeeding();
        continue;
      }
      // Nothing new while the worker validates what it has: wait until it has finished a target (whose links may
      // be new targets) or has gone idle, which keeps this loop from taking a core without setting its pace.
      const size_t slots = job.queuedTargetSlots();
      if (slots > 20 || !queuedAny) {
        std::unique_lock<std::mutex> hold(job.queueLock);
        // Read under the lock and compared inside the wait, so a target finished in between is
        // noticed. A long queue allows a wait of up to 1 second, as the worker has enough to do; a
        // short one only 20 milliseconds, so that new links are picked up soon.
        const uint64_t done = job.workerDone;
        job.queueChanged.wait_for(hold, std::chrono::milliseconds(slots > 20 ? 1000 : 20), [&] {
          return job.workerDone != done || (job.state.load() & jobstate::workerIdle) || job.feedingStopped() ||
                 !job.workerRunning() || job.aborted();
        });
      }
      // A second look after the wait, for links of a target that was finished during it. They are
      // then part of the list when the downloads are started below.
      takeFollowedLinks(job);
    } else if (!minimumVerbosity(job)) {
      job.progress_AddLine(u"Making another pass to validate the remaining and followed links...", 2, pf{1});
    }
    if ((job.runControlFlags->load() & jobrun::pause) &&
        ((job.state.load() & jobstate::workerPaused) || !job.workerRunning()))
      job.pauseControlThread();
    initiateHTTPDownloads(job);
    waitForDownloads(job);
    job.BatchJobBackPressure();
    job.anotherPass = true;
  }
  if (job.aborted()) job.progress_AddLine(u"", 1, progressflag::abortMarker);
  {
    // The worker has a moment to end on its own before the run says that it waits for it.
    std::unique_lock<std::mutex> hold(job.queueLock);
    job.queueChanged.wait_for(hold, std::chrono::milliseconds(250), [&] { return !job.workerRunning(); });
  }
  if (job.workerRunning()) {
    job.progress_AddLine(u"Waiting for DLL thread to finish...", 1, pl::plain | pl::flushNow);
    if (!job.aborted()) job.stopFeeding();
  }
  // After the join no other thread works on the targets or the totals, so the hook, the counts
  // below and the link-check phase can use them without a lock.
  worker.join();
  runPlainHook(job, u"onFinishedMainProcessing");
  if (job.tool == 1) {
    // Reports are counted only when a report compiler will write them.
    StrStore line;
    line.appendUInt64(job.processedCount).appendText(u" target(s) validated");
    if (job.reportCompiler != nullptr)
      line.appendText(u", ").appendUInt64(job.reportPageCounter).appendText(u" target report(s) generated");
    job.progress_AddLine(line.appendText(u"."), 1, pl::plain | pl::flushNow);
  }
  if (linkChecking(job)) runLinkCheckPhase(job);
}

void setProcessFlag(BatchWizardJobClass &job, BatchWizTargetList &mainList) {
  uint64_t changed = 0;
  for (size_t i = 0; i < mainList.size(); ++i) {
    BatchWizTargetClass &target = *mainList.at(i);
    // Asks for exactly 0: a target without a result has -1 and keeps its process flag for the next
    // run. Bad links keep it as well, link warnings do not. The counts must have been merged into
    // the main list before, so finishRun calls updateArrayFromArray first.
    if ((target.targetflags & targetflag::process) && target.errors == 0 && target.warnings == 0 &&
        target.badLinks == 0) {
      target.targetflags &= ~targetflag::process;
      ++changed;
    }
  }
  if (job.showProgressDetail(3)) {
    StrStore line(u"Changed ");
    line.appendUInt64(changed).appendText(u" targets from process 'Yes' to process 'No'.");
    job.progress_AddLine(line, 3, pf{1});
  }
}

void updateArrayFromArray(BatchWizardJobClass &job, BatchWizTargetList &mainList) {
  const uint64_t start = sysclock::tickCountMs();
  for (size_t i = 0; i < mainList.size(); ++i) {
    BatchWizTargetClass &target = *mainList.at(i);
    // Old counts are cleared before the merge so that results of an earlier run are not mixed with
    // the new ones. Targets that took no part keep theirs.
    if (target.targetflags & targetflag::process) target.resetResults(resetresults::counts);
  }
  // The results flow back to the targets of the main list they came from, through chains of sources.
  for (bool moved = true; moved;) {
    // A file's results may have to climb through several folders, from file to site/a to site and
    // on to the main list, so the rounds repeat until none moves anything. The merge stands on the
    // left of the "or" so that it is carried out even when something has already moved.
    moved = false;
    for (size_t i = 0; i < job.temporaryList.size(); ++i)
      if (BatchWizTargetClass *entry = job.temporaryList.at(i); entry->sourceTarget)
        moved = entry->mergeResults(*entry->sourceTarget) || moved;
  }
  if (verbose(job)) {
    StrStore line(u"Updated target list in ");
    appendFixed2(line, secondsSince(start)).appendText(u" seconds.");
    job.progress_AddLine(line, 3, pf{1});
  }
}

void finishRun(BatchWizardJobClass &job, BatchWizTargetList &mainList) {
  const bool documentsRun = (job.runFlags & batchrun::openDocuments) != 0;
  const bool reporting = isReportingTool(job.tool) || documentsRun;
  // The report is compiled after a stop too, unless noReport was set, while the main list is
  // updated only when the run was not stopped. Compiling comes before the merge, so the report is
  // made from the temporary list as the run left it.
  if (!(job.runControlFlags->load() & jobrun::noReport) && reporting) {
    job.requestOverallPercent(95, 0);
    if (job.reportCompiler) job.reportCompiler->reports_Compile2(job);
  }
  if (!documentsRun) {
    if (!job.aborted() && isReportingTool(job.tool)) {
      job.requestOverallPercent(98, 0);
      if (verbose(job))
        job.progress_AddLine(u"Updating the original list of targets with the results of the temporary list...", 3,
                             pf{1});
      updateArrayFromArray(job, mainList);
      job.runControlFlags->fetch_or(jobrun::listChanged);
    }
    if (!job.aborted() && (job.optionFlags & bwflags::processNoAfterValidating) && job.tool == 1) {
      if (verbose(job))
        job.progress_AddLine(u"Setting process to 'No' for processed targets that have no errors or warnings...", 3,
                             pf{1});
      setProcessFlag(job, mainList);
    }
  }
  if (verbose(job)) job.progress_AddLine(u"Deleting the temporary list of targets and cleaning up...", 3, pf{1});
  const sysclock::LocalTime end = sysclock::localNow();
  StrStore line(u"End processing at ");
  appendTimeAndDate(line, end).appendChar(u'.');
  job.progress_AddLine(line, 1, pl::standardOutput);
  if (reporting) {
    line.setString(u"Number of documents with errors: ");
    line.appendInt64(job.targetsWithErrors).appendText(u" (total number of errors: ").appendInt64(job.totalErrors);
    job.progress_AddLine(line.appendText(u")."), 1, pf{1});
    line.setString(u"Number of documents with warnings: ");
    line.appendInt64(job.targetsWithWarnings).appendText(u" (total number of warnings: ");
    job.progress_AddLine(line.appendInt64(job.totalWarnings).appendText(u")."), 1, pf{1});
    line.setString(u"Number of documents with no errors and no warnings: ");
    job.progress_AddLine(line.appendInt64(job.cleanTargets).appendChar(u'.'), 1, pf{1});
    if (linkChecking(job) && job.engine.api) {
      line.setString(u"Number of links in link cache: ");
      line.appendInt64(job.engine.api->QNBGetInteger3EZ(we::engineLinkCount)).appendText(u" (links checked: ");
      line.appendInt64(job.engine.api->QNBGetInteger3EZ(we::engineLinksChecked)).appendText(u").");
      job.progress_AddLine(line, 1, pf{1});
    }
  }
  line.setString(u"Total processing time: ");
  appendDuration(line, static_cast<double>(sysclock::tickCountMs() - job.runStartTick) / 1000.0).appendChar(u'.');
  job.progress_AddLine(line, 1, pf{1});
  if (job.aborted()) job.progress_AddLine(u"", 1, progressflag::abortMarker);
  // Flushed once the summary is complete, before the important messages are gathered and before
  // the window is given the results of open documents.
  job.flushProgressLines();
  job.reportImportantMessages();
  if (linkChecking(job)) resetLinkCheckWord(job);
  if (documentsRun && job.handOverDocumentResults) job.onMainThread(job.handOverDocumentResults);
}

void openInEditor(BatchWizardJobClass &job) {
  const HookValue names = jobValue(job, u"openineditor");
  // A value that is not an array is ignored without a message, as are elements that are empty or
  // not text. The number shown counts the names handed over while the total counts every element,
  // so one empty name among three ends the lines at "#2 of 3".
  if (names.kind != HookValue::Kind::array) return;
  uint64_t handed = 0;
  for (const HookValue &name : names.elements) {
    if (name.kind != HookValue::Kind::text || name.text.empty()) continue;
    const StrStore text(name.text);
    if (verbose(job)) {
      StrStore line(u"Opening in editor (#");
      line.appendUInt64(++handed).appendText(u" of ").appendUInt64(names.elements.size()).appendText(u"): ");
      job.progress_AddLine(line.appendStore(quoted(text)), 3, pf{1});
    }
    if (job.queueEditorCommand) job.queueEditorCommand(quoted(text));
  }
}

void finishJobRun(BatchWizardJobClass &job) {
  // Execute calls this after a failed run as well as a finished one, so the completion is
  // requested and the hook runs in both cases.
  job.requestCompletion();
  runPlainHook(job, u"onProcessingComplete");
  // The tip only when a report compiler wrote a report to open: not after a run that ended without its report
  // (stopped before it, or with no report file set up).
  const bool reported = (isReportingTool(job.tool) || (job.runFlags & batchrun::openDocuments)) &&
                        job.reportCompiler != nullptr && !(job.runControlFlags->load() & jobrun::noReport) &&
                        !job.reportBasePath.isEmpty();
  if (reported)
    job.progress_AddLine(u"Processing complete. Tip: Press Ctrl+R to open or re-open the last report file.", 1,
                         pl::plain | pl::flushNow);
  else
    job.progress_AddLine(u"Processing complete.", 1, pl::plain | pl::flushNow | pl::debugLog);
  openInEditor(job);
  job.flushProgressLines();
  // A user function's ConsoleFlags (0x1 open a console for the run, 0x2 release it at the end) ask nothing of this
  // process: started from a terminal it writes there already, and started without one it has none to open or close.
}

// --- the control thread ---------------------------------------------------------------------------------------------

TBatchJobThread::~TBatchJobThread() { join(); }

// The thread uses this object throughout, and the destructor joins it for that reason. A second
// start without a join in between would assign over a running std::thread, which ends the program.
void TBatchJobThread::start() { thread_ = std::thread([this] { Execute(); }); }

void TBatchJobThread::join() {
  if (thread_.joinable()) thread_.join();
}

void TBatchJobThread::Execute() {
  if (job_.debugLine) job_.debugLine(u"Batch Wizard: enter TBatchJobThread::Execute()");
  try {
    // The steps run in a fixed order and two of them return early after a stop by themselves,
    // which is why no test stands between the calls. finishRun is reached after a stop too and
    // writes the closing lines. An exception skips the remaining steps but not what follows the
    // handlers.
    beginProcessing(job_, mainList_);
    beforeMainStart(job_);
    processTargets(job_);
    job_.state.fetch_and(~jobstate::passesRunning);
    finishRun(job_, mainList_);
  } catch (const Exception &e) {
    showJobException(wizardid::jobExceptionCaption, wizardid::controlThreadException, e.message());
  } catch (const std::exception &e) {
    showJobException(wizardid::jobExceptionCaption, wizardid::controlThreadException, exceptionText(e));
  }
  job_.reportLock.release(); // the report is written: another job may take it now
  finishJobRun(job_);
  if (job_.debugLine) job_.debugLine(u"Batch Wizard: exit TBatchJobThread::Execute()");
}
