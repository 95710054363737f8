// Batch Wizard runs without a window: a folder of pages through the engine library that ./run loads with the compiled
// default configuration, the progress buffer, pause and stop, the work queue's back-pressure and the limits.
#include "base/exception.h"
#include "base/file_store.h"
#include "base/registry_access.h"
#include "host/engine_api.h"
#include "platform/clock.h"
#include "platform/dynamic_library.h"
#include "platform/fs_lock.h"
#include "platform/process.h"
#include "platform/sleep.h"
#include "platform/text.h"
#include "support/test_env.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/command_line_counts.h"
#include "wizard/core/job_run.h"
#include "wizard/core/target_adding.h"
#include "wizard/core/loaded_engine.h"
#include "wizard/core/wizard_test_support.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

// 2026-12-01 10:00:00 UTC.
constexpr int64_t fixedSeconds = 1796119200;

// Serves as the job's clock, so that lines with a date can be compared as literal text. The
// expected "10:00:00 AM" holds only in UTC, which is why SetUp sets the time zone before it
// installs this function.
sysclock::LocalTime fixedNow() {
  sysclock::LocalTime t;
  sysclock::localTimeOf(fixedSeconds, 0, t);
  return t;
}
// A tick that stands still makes each duration measured with it zero; that is why the expected
// lines can say "in 0.00 seconds" whatever the speed of the machine.
uint64_t fixedTick() { return 1000; }

using wizardtest::loadedEngine;
using wizardtest::LoadedEngine;

using wizardtest::RecordingSink;

// For failure messages: a UTF-16 text cannot be streamed to gtest's narrow output as it is.
std::string narrowed(std::u16string_view text) { return u16::toUtf8(text); }

// The usual order in a test is useEngine, then files, options and targets, then run(). Options
// must be final before run(), because that is where they are handed to the job's set-up. Tests of
// a single step skip run(), call setUp on job_ themselves and often drain the progress buffer by
// hand.
class JobRunTest : public ::testing::Test {
protected:
  void SetUp() override {
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the TZ value just set; without it the local time could still
    // follow the zone of the machine.
    tzset();
    sysclock::setLocalTimeSource(&fixedNow);
    sysclock::setTickSource(&fixedTick);
    dir_ = testenv::freshDir("job-run");
    job_.progressSink = &sink_;
    options_.setDefaults();
  }
  // The two time sources are set through free functions, not on the job, so they would stay in
  // force for later tests of the same process if they were not taken out here.
  void TearDown() override {
    sysclock::setLocalTimeSource(nullptr);
    sysclock::setTickSource(nullptr);
  }

  // The name may hold folders, which are made as needed: "site/page01.html" first creates site
  // below the test's folder. The path returned is the full one, as targets and messages use it.
  // The time is set after the content, since writing would renew it.
  std::string file(const std::string &name, const std::string &content) {
    const std::string path = dir_ + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    testenv::writeFile(path, content);
    // Written an hour before the job's fixed now, so that the files' ages do not follow the real clock.
    writtenAt(path, fixedSeconds - 3600);
    return path;
  }

  // The file clock's epoch is left to the library, so Unix seconds are converted through the
  // system clock and not used as a count directly. A test can call this again after file() to make
  // a page older than the usual hour.
  static void writtenAt(const std::string &path, int64_t seconds) {
    std::filesystem::last_write_time(
        path, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(seconds))));
  }

  // The flags of inserthow are combined as a wider integer by the callers and narrowed to the 16
  // bits that insertTarget takes. A failed assertion here leaves this helper but not the calling
  // test, which goes on with its list one target short.
  void addTarget(const std::string &path, uint32_t how) {
    StrStore text;
    text.appendUnicodeString(u16::fromUtf8(path));
    ASSERT_NE(insertTarget(nullptr, &mainList_, &text, nullptr, static_cast<uint16_t>(how),
                           &options_),
              nullptr);
  }

  // Gives the job the shared loaded engine and its configuration. It has to come before a run that
  // validates, and before a test reads job_.engine.api for its own use.
  void useEngine() {
    LoadedEngine &engine = loadedEngine();
    ASSERT_TRUE(engine.bound);
    job_.engine.api = &engine.api;
    job_.engine.configHandle = engine.config;
  }

  // Runs the job on its own control thread, as opposed to the tests that call Execute() directly.
  // The join means that the tallies, the list and the recorded lines can be read without a lock
  // once this returns.
  void run() {
    job_.reportCompiler = &compiler_;
    job_.setUp(options_, &listOptions_);
    TBatchJobThread control(job_, mainList_);
    control.start();
    control.join();
  }

  std::string dir_;
  BatchWizClass options_;
  batchwizclass2 listOptions_;
  BatchWizTargetList mainList_;
  BatchWizardJobClass job_;
  RecordingSink sink_;
  // Records when the run has its report compiled: the lines drained until then.
  struct Compiler : ReportCompiler {
    explicit Compiler(RecordingSink &into) : sink(&into) {}
    RecordingSink *sink;
    int calls = 0;
    size_t linesBefore = 0;
    // Drains the buffer before counting, or lines still waiting there would be missed. Afterwards
    // the line at index linesBefore - 1 is the last one written ahead of the report and the one at
    // linesBefore is the first one after it.
    void reports_Compile2(BatchWizardJobClass &job) override {
      ++calls;
      job.flushProgressLines();
      linesBefore = sink->lines.size();
    }
  } compiler_{sink_};
};

// Wraps the body in a complete document with doctype, language, charset and title, so that the
// messages a test counts come from the body alone. With "<p>x</p>" as its body the page has no
// error and no warning.
std::string page(const std::string &body) {
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>A page</title>\n</head>\n"
         "<body>\n" +
         body + "\n</body>\n</html>\n";
}

using wizardtest::commandLineCounts;

// The limit is part of the text, so a test that looks for this line must set maxtargets to 5.
const std::u16string maximumTargetsLine =
    u"No more new targets will be added for processing because maximum number of targets (5) has been reached. You "
    u"may be able to increase this limit in the 'Limits' page of the Batch Wizard Options.";

// Three sources are compared: a run over the folder, a second run over the same pages as single
// file targets, and the command line processor on each page. The second run gives counts per page,
// and their sums must equal the totals of the first.
TEST_F(JobRunTest, AFolderOfPagesThroughTheEngine) {
  useEngine();
  // Clean and faulty bodies are mixed, and no count is written down for any of them: the expected
  // numbers come from the command line processor. The one fixed demand is that at least one page
  // has errors, so that the comparison is not of zeros alone.
  const std::vector<std::string> bodies = {
      "<p>Fine.</p>",
      "<p><b>Bold</p>",
      "<p>Unclosed <i>italic</p>",
      "<p>An <blink>old</blink> tag</p>",
      "<img src=\"a.png\">",
      "<p>Fine too.</p>",
      "<table><tr><td>x</tr></table>",
      "<p align=\"center\">Aligned</p>",
      "<p>Text</p></p>",
      "<p><font color=\"red\">red</font></p>",
      "<div><span>unclosed span</div>",
      "<p>Last fine one.</p>",
  };
  std::vector<std::string> pages;
  for (size_t i = 0; i < bodies.size(); ++i) {
    char name[48];
    // The index is padded to two digits, giving page01.html to page12.html.
    std::snprintf(name, sizeof name, "site/page%02zu.html", i + 1);
    pages.push_back(file(name, page(bodies[i])));
  }
  // The contents of _private and CVS are dropped together with their folders. They add nothing to
  // the 3 excluded files of the summary line, which counts files and not folders.
  file("site/_private/hidden.html", page("<p>x</p>"));
  file("site/CVS/entries.html", page("<p>x</p>"));
  // Shares its first letters with the excluded name CVS, apart from case, and must still be
  // expanded: the exclusion goes by the whole folder name. Its page is the thirteenth file target.
  const std::string inCvsRoot = file("site/cvsroot/root.html", page("<p>kept</p>"));
  // Looks like a page of this run's own report, because the report file set below is
  // site/report.html and this name is its base plus a number.
  file("site/report-2.html", page("<p>an old report</p>"));
  file("site/picture.png", "\x89PNG");
  const std::string old = file("site/old.html", page("<p>old</p>"));
  // Replaces the time that file() gave: 40 times 86400 seconds before the fixed now is an age of
  // exactly 40.00 days, over the limit of 30 set on the folder target.
  writtenAt(old, fixedSeconds - 40 * 86400);
  file("elsewhere/outside.html", page("<p>outside</p>"));
  // A link from the folder to itself would let an expansion that follows links descend without
  // end. The two links after it lead to a page outside the tree, whose name must not turn up in
  // the transcript.
  std::filesystem::create_directory_symlink(dir_ + "/site", dir_ + "/site/loop");
  std::filesystem::create_directory_symlink(dir_ + "/elsewhere", dir_ + "/site/outside");
  std::filesystem::create_symlink(dir_ + "/elsewhere/outside.html", dir_ + "/site/outside-link.html");

  options_.setVerbosity(2);
  options_.flags2 &= ~0x4u; // the page of an earlier run stays for the expansion to exclude
  listOptions_.htmlreportfilename.appendUnicodeString(u16::fromUtf8(dir_ + "/site/report.html"));
  addTarget(dir_ + "/site", inserthow::folder | inserthow::subfolders);
  BatchWizTargetClass &folder = *mainList_.at(0);
  // These settings belong to the target itself, not to the options: the subfolders, the special
  // folders to skip and the age limit are read for this folder.
  folder.targetflags |= targetflag::includeSubfolders | targetflag::skipSpecialFolders;
  folder.dayslimit = 30;
  run();

  const std::string transcript = sink_.dump();
  EXPECT_TRUE(sink_.has(u"Begin processing at 10:00:00 AM on Tuesday, December 1, 2026 with Brindle Professional "
                        u"v26.0200."))
      << transcript;
  EXPECT_TRUE(sink_.has(u"1 initial target to process.")) << transcript;
  EXPECT_TRUE(sink_.has(u"Excluding folder target \"_private\" due to underscore and option set to do so."))
      << transcript;
  EXPECT_TRUE(sink_.has(u"Excluding folder target \"CVS\" because the option is set to exclude this folder name."))
      << transcript;
  EXPECT_TRUE(sink_.has(u"Added folder target \"cvsroot\".")) << transcript;
  EXPECT_TRUE(sink_.has(u"Excluding file target \"report-2.html\" because it appears to be a report file from a "
                        u"previous Batch Wizard run."))
      << transcript;
  EXPECT_TRUE(sink_.has(u"Excluding file target \"old.html\" because it's too old (40.00 days old). The limit is "
                        u"30.00 days."))
      << transcript;
  // Twelve pages and the one below cvsroot; report-2.html, old.html and the picture excluded; the loop and the links
  // out of the tree are not followed.
  EXPECT_TRUE(sink_.has(u"Finished expanding folders in 0.00 seconds. 13 file target(s) added, 3 excluded."))
      << transcript;
  EXPECT_TRUE(sink_.has(u"Processing complete. Tip: Press Ctrl+R to open or re-open the last report file."))
      << transcript;
  EXPECT_EQ(transcript.find("outside.html"), std::string::npos) << transcript;
  // The picture counts among the excluded without a line of its own.
  EXPECT_EQ(transcript.find("picture.png"), std::string::npos) << transcript;
  // Exactly one line, so a page reached a second time, for example through the loop link, would
  // fail here.
  EXPECT_EQ(sink_.count(u"Validating: \"" + u16::fromUtf8(pages[0]) + u"\"..."), 1u) << transcript;

  // The same pages as file targets of a list: each target of the list receives its page's counts.
  BatchWizardJobClass pagesJob;
  RecordingSink pagesSink;
  pagesJob.progressSink = &pagesSink;
  // The second job shares the engine but has its own sink, list and tallies. The totals and lines
  // of the first run stay untouched in job_ and sink_ for the comparison below.
  pagesJob.engine = job_.engine;
  BatchWizTargetList pagesList;
  pages.push_back(inCvsRoot);
  for (const std::string &path : pages) {
    StrStore text;
    text.appendUnicodeString(u16::fromUtf8(path));
    // With sorted insertion the list need not keep the order of pages, so the results are looked
    // up by path further down and not by index.
    insertTarget(nullptr, &pagesList, &text, nullptr, inserthow::file | inserthow::sorted, &options_);
  }
  pagesJob.setUp(options_, &listOptions_);
  TBatchJobThread pagesRun(pagesJob, pagesList);
  pagesRun.Execute();
  int64_t errors = 0, warnings = 0, withErrors = 0, withWarnings = 0, clean = 0;
  std::map<std::string, std::pair<int64_t, int64_t>> seen;
  for (size_t i = 0; i < pagesList.size(); ++i) {
    const BatchWizTargetClass &target = *pagesList.at(i);
    seen[u16::toUtf8(target.target.view())] = {target.errors, target.warnings};
  }
  for (const std::string &path : pages) {
    ASSERT_EQ(seen.count(path), 1u) << path;
    // Starts the processor twice for each page, once per report mode: 13 pages make 26 processes,
    // each with its own time limit.
    EXPECT_EQ(seen[path], commandLineCounts(path)) << path;
    errors += seen[path].first;
    warnings += seen[path].second;
    // A comparison adds 0 or 1, so this counts pages, while the lines above add up messages.
    withErrors += seen[path].first > 0;
    withWarnings += seen[path].second > 0;
    clean += seen[path].first == 0 && seen[path].second == 0;
  }
  EXPECT_GT(withErrors, 0);
  // By default only pages with errors or warnings get a report.
  int64_t reported = 0;
  // Computed from the second run but compared with the report count that the first run wrote.
  for (const auto &[path, counts] : seen) reported += counts.first > 0 || counts.second > 0;
  EXPECT_TRUE(sink_.has(u"13 target(s) validated, " + u16::fromUtf8(std::to_string(reported)) +
                        u" target report(s) generated."))
      << transcript;
  EXPECT_EQ(job_.totalErrors, errors);
  EXPECT_EQ(job_.targetsWithErrors, withErrors);
  EXPECT_EQ(job_.totalWarnings, warnings);
  EXPECT_EQ(job_.targetsWithWarnings, withWarnings);
  EXPECT_EQ(job_.cleanTargets, clean);
  EXPECT_TRUE(sink_.has(u"Number of documents with errors: " + u16::fromUtf8(std::to_string(withErrors)) +
                        u" (total number of errors: " + u16::fromUtf8(std::to_string(errors)) + u")."))
      << transcript;
  EXPECT_TRUE(sink_.has(u"Number of documents with no errors and no warnings: " +
                        u16::fromUtf8(std::to_string(clean)) + u"."))
      << transcript;
  // The folder target of the main list receives the counts of its files.
  EXPECT_EQ(mainList_.at(0)->errors, errors);
}

// A folder that cannot be expanded is reported with a line and does not abort the run: the count
// line still comes, with zeros.
TEST_F(JobRunTest, AFolderThatDoesNotExist) {
  useEngine();
  addTarget(dir_ + "/x", inserthow::folder);
  run();
  EXPECT_TRUE(sink_.has(u"Can't expand folder target \"" + u16::fromUtf8(dir_) + u"/x\". Does it exist?"))
      << sink_.dump();
  EXPECT_TRUE(sink_.has(u"0 target(s) validated, 0 target report(s) generated.")) << sink_.dump();
}

// A file that cannot be read (here one gone before its turn: the tests may run with the right to read every file)
// is the engine's to report: its run fails with the engine's reason, its target is not counted clean, and the run
// goes on with the next target.
TEST_F(JobRunTest, AFileThatCannotBeReadIsReportedAndTheRunGoesOn) {
  useEngine();
  const std::string readable = file("unread/a.html", page("<p>Fine.</p>"));
  addTarget(readable, inserthow::file);
  // The path is built without file(), so nothing exists there, although its folder does because of
  // the readable page.
  const std::string gone = dir_ + "/unread/gone.html";
  addTarget(gone, inserthow::file);
  run();
  EXPECT_TRUE(sink_.has(u"1 target(s) validated, 0 target report(s) generated.")) << sink_.dump();
  // The text ends inside the details, since what follows comes from the loading error itself. The
  // loop below therefore compares the start of each line and not the whole.
  const std::u16string problem = u"*** A problem occurred processing the target \"" + u16::fromUtf8(gone) +
                                 u"\". Details: \"Error 2008052801: error loading the job source document (\"";
  bool reported = false;
  for (const std::u16string &line : sink_.texts()) reported = reported || line.rfind(problem, 0) == 0;
  EXPECT_TRUE(reported) << sink_.dump();
  EXPECT_EQ(job_.cleanTargets, 1); // the readable one only
}

// A file target that is no regular file (a FIFO, which would keep the engine's read waiting for ever, a folder) is
// refused at once with its reason, and a large file whose first bytes are binary from those bytes; the run goes on.
TEST_F(JobRunTest, AFifoAFolderAndALargeBinaryFileAreRefusedAtOnce) {
  useEngine();
  const std::string readable = file("odd/a.html", page("<p>Fine.</p>"));
  const std::string fifo = dir_ + "/odd/pipe.html";
  // Opening a pipe that has no writer blocks a plain read, so a run that did not check the kind of
  // file would hang here and not fail.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string folder = dir_ + "/odd/folder.html";
  std::filesystem::create_directories(folder);
  // Three times 2^20, or 3145728, zero bytes: large enough that the refusal must come from the
  // first bytes.
  const std::string binary = file("odd/large.html", std::string(size_t{3} << 20, '\0'));
  // The readable page goes through the same run as the three refused ones, so the count of 1
  // validated shows that the refusals did not end it.
  for (const std::string &path : {readable, fifo, folder, binary}) addTarget(path, inserthow::file);
  run();
  EXPECT_TRUE(sink_.has(u"1 target(s) validated, 0 target report(s) generated.")) << sink_.dump();
  struct Case {
    std::string path;
    std::u16string details;
  };
  const std::u16string notRegular =
      u"\": it is not a regular file: a folder, a device or a pipe cannot be read as a document\" ***";
  const Case cases[] = {
      {fifo, u"Details: \"can't open \"" + u16::fromUtf8(fifo) + notRegular},
      {folder, u"Details: \"can't open \"" + u16::fromUtf8(folder) + notRegular},
      {binary, u"Details: \"stream is binary (or encoding issue)\" ***"},
  };
  for (const Case &c : cases)
    EXPECT_TRUE(sink_.has(u"*** A problem occurred processing the target \"" + u16::fromUtf8(c.path) + u"\". " +
                          c.details))
        << c.path << "\n" << sink_.dump();
  EXPECT_EQ(job_.cleanTargets, 1);
}

// Twelve pages against a maximum of 5 leave seven that could each raise the message, yet it must
// be written a single time.
TEST_F(JobRunTest, TheTargetLimitIsWrittenOnce) {
  useEngine();
  for (int i = 0; i < 12; ++i) file("many/p" + std::to_string(i) + ".html", page("<p>x</p>"));
  options_.maxtargets = 5;
  addTarget(dir_ + "/many", inserthow::folder);
  run();
  EXPECT_EQ(sink_.count(maximumTargetsLine), 1u) << sink_.dump();
}

// A list that holds more file targets than the maximum gives the run the maximum, with the message once.
TEST_F(JobRunTest, AListOfMoreTargetsThanTheMaximumRunsTheMaximum) {
  useEngine();
  // The list is filled before the maximum is lowered, so all twelve targets are in it and the
  // limit has to act when the run collects its targets, not when they are added.
  for (int i = 0; i < 12; ++i) addTarget(file("listed/p" + std::to_string(i) + ".html", page("<p>x</p>")), inserthow::file);
  options_.maxtargets = 5;
  run();
  EXPECT_EQ(sink_.count(maximumTargetsLine), 1u) << sink_.dump();
  EXPECT_EQ(job_.processedCount, 5);
}

TEST_F(JobRunTest, AReportFolderWithoutWriteAccessStopsTheRunBeforeProcessing) {
  useEngine();
  file("pages/a.html", page("<p>x</p>"));
  // A folder that cannot be written to, whoever runs the test: its name is a file's.
  file("locked", "not a folder");
  listOptions_.htmlreportfilename.appendUnicodeString(u16::fromUtf8(dir_ + "/locked/report.html"));
  addTarget(dir_ + "/pages", inserthow::folder);
  run();
  EXPECT_TRUE(sink_.has(u"Cannot write to the report file \"" + u16::fromUtf8(dir_) +
                        u"/locked/report.html\". Does the folder path exist? Do you have permission to write to the "
                        u"report file and folder? Aborting..."))
      << sink_.dump();
  EXPECT_EQ(sink_.dump().find("Validating"), std::string::npos) << sink_.dump();
  // Both bits are compared, not just one: the run must be stopped and also marked as having no
  // report. The second mark goes with the compiler not being called and with the closing line that
  // offers no report to open.
  EXPECT_EQ(job_.runControlFlags->load() & (jobrun::stop | jobrun::noReport), jobrun::stop | jobrun::noReport);
  EXPECT_EQ(compiler_.calls, 0) << "a run stopped without report compiles none";
  // and gives no tip to open a report again.
  EXPECT_TRUE(sink_.has(u"Processing complete.")) << sink_.dump();
  EXPECT_FALSE(sink_.has(u"Processing complete. Tip: Press Ctrl+R to open or re-open the last report file."));
}

// --- report set-up ------------------------------------------------------------------------------------------------

// A second job that names the report another job is writing now stops before it deletes or writes any report file.
TEST_F(JobRunTest, ASecondJobOnTheSameReportStopsWithItsReason) {
  useEngine();
  file("shared/a.html", page("<p>x</p>"));
  // Has the name of an old page of this report, and deletion of old pages is switched on below.
  // That it still exists afterwards shows that the lock is checked before the deletion.
  const std::string old = file("shared/report-1.html", "an earlier page of the other job's report");
  options_.flags2 |= 0x4; // delete the old report pages
  listOptions_.htmlreportfilename.appendUnicodeString(u16::fromUtf8(dir_ + "/shared/report.html"));
  addTarget(dir_ + "/shared/a.html", inserthow::file);
  fs::FileLock other; // the other job's
  // The lock's name is made from the report path without its extension, so the run has to arrive
  // at the same name from report.html. The lock object lives to the end of the test and thus
  // covers the whole run.
  ASSERT_TRUE(other.tryLock(reportLockName(StrStore(u16::fromUtf8(dir_ + "/shared/report"))).view()));
  run();
  EXPECT_TRUE(sink_.has(u"Another Batch Wizard job is writing the report file \"" + u16::fromUtf8(dir_) +
                        u"/shared/report.html\" now. Choose another report file for this job, or start it again when "
                        u"the other job is complete. Aborting..."))
      << sink_.dump();
  EXPECT_TRUE(std::filesystem::exists(old));
  EXPECT_EQ(compiler_.calls, 0);
  EXPECT_EQ(sink_.dump().find("Validating"), std::string::npos) << sink_.dump();
}

// The extension of the given name is taken off to get the base path, "report" here. The HTML
// report is then named from that base, while the XML report ends up with the name that was given.
TEST_F(JobRunTest, BothReportFormatsFromAnXmlName) {
  options_.flags2 |= bwflags2::htmlAndXml;
  job_.setUp(options_, nullptr);
  job_.xmlReport = job_.htmlReport = true;
  StrStore name;
  name.appendUnicodeString(u16::fromUtf8(dir_ + "/report.xml"));
  ASSERT_TRUE(setupReportFiles(job_, name));
  EXPECT_EQ(job_.reportFileName.view(), u16::fromUtf8(dir_ + "/report.html"));
  EXPECT_EQ(job_.xmlReportFileName.view(), u16::fromUtf8(dir_ + "/report.xml"));
  EXPECT_EQ(job_.reportBasePath.view(), u16::fromUtf8(dir_ + "/report"));
}

TEST_F(JobRunTest, AnAddressIsNoReportFile) {
  job_.setUp(options_, nullptr);
  StrStore name(u"https://example.com/report.html");
  EXPECT_FALSE(setupReportFiles(job_, name));
  // No run drains the buffer in this test, so the line would still be waiting there when the sink
  // is searched.
  job_.flushProgressLines();
  EXPECT_TRUE(sink_.has(u"Cannot write to the report file \"https://example.com/report.html\". The report file must "
                        u"be a file. It cannot be an HTTP/HTTPS link. Aborting..."))
      << sink_.dump();
  EXPECT_TRUE(job_.aborted());
}

TEST_F(JobRunTest, OldReportPagesAreDeletedAndOtherFilesKept) {
  // What counts as a page of the report: the base name with a number, with one of the known
  // suffixes such as _MLR or _bymsg, or the report file itself.
  const std::vector<std::string> deleted = {"report-12.html", "report_MLR.html", "report.html", "report_bymsg.html"};
  // Each name misses the pattern in one way: a letter for the number, an unknown suffix, no
  // separator, an extension in upper case, another folder, another base name. A looser match would
  // delete a user's file.
  const std::vector<std::string> kept = {"report-x.html", "report_old.html", "reportX.html", "report-3.HTML",
                                         "other/report-5.html", "target.html"};
  for (const std::string &name : deleted) file("out/" + name, "old");
  for (const std::string &name : kept) file("out/" + name, "keep");
  // A symbolic link of a page's name is removed itself, not the file it points to.
  std::filesystem::create_symlink(dir_ + "/out/target.html", dir_ + "/out/report-7.html");
  options_.flags2 |= 0x4;
  job_.setUp(options_, nullptr);
  StrStore name;
  name.appendUnicodeString(u16::fromUtf8(dir_ + "/out/report.html"));
  ASSERT_TRUE(setupReportFiles(job_, name));
  for (const std::string &n : deleted) EXPECT_FALSE(std::filesystem::exists(dir_ + "/out/" + n)) << n;
  for (const std::string &n : kept) EXPECT_TRUE(std::filesystem::exists(dir_ + "/out/" + n)) << n;
  // Asks about the link itself. An existence check follows links and would answer for target.html,
  // which is kept and so cannot tell whether the link is gone.
  EXPECT_FALSE(std::filesystem::is_symlink(dir_ + "/out/report-7.html"));
}

// The date stands in the footer twice so that a replacement of the first place alone would fail.
// The list is empty: the footer is read and filled in even when the run has no target.
TEST_F(JobRunTest, TheFooterGetsTheStartDateInEveryPlace) {
  useEngine();
  const std::string footer = file("footer.html", "<p>Made $\"CURRENTDATE\" at $\"CURRENTTIME\", again $\"CURRENTDATE\".</p>");
  listOptions_.htmlreportfooterfilename.appendUnicodeString(u16::fromUtf8(footer));
  run();
  EXPECT_EQ(job_.reportFooter.view(),
            u"<p>Made Tuesday, December 1, 2026 at 10:00:00 AM, again Tuesday, December 1, 2026.</p>");
}

// The engine's Convert tool always writes its copy of the document; the Lowercase tool on a page whose tags are lower
// case already changes nothing.
TEST_F(JobRunTest, AToolOnAFileThatNeedsNoChange) {
  useEngine();
  const std::string path = file("tool/plain.html", page("<p>x</p>"));
  options_.tool = 3;
  addTarget(path, inserthow::file);
  run();
  EXPECT_TRUE(sink_.has(u"Using the Lowercase Tags Tool on \"" + u16::fromUtf8(path) + u"\"...")) << sink_.dump();
  EXPECT_TRUE(sink_.has(u"Tool did not change anything.")) << sink_.dump();
  EXPECT_TRUE(sink_.has(u"Processing complete.")) << sink_.dump();
  // A target that the tool left unchanged is done but not processed, so the two counters differ: 0
  // processed and 1 done.
  EXPECT_EQ(job_.processedCount, 0u);
  EXPECT_EQ(job_.doneTargets.load(), 1);
}

// --- the progress buffer --------------------------------------------------------------------------------------------

TEST_F(JobRunTest, TwentyNineLinesWaitAndTheThirtiethDrains) {
  job_.setUp(options_, nullptr);
  for (int i = 0; i < 29; ++i) job_.progress_AddLine(u"line", 1, progressflag::plain);
  EXPECT_TRUE(sink_.drains.empty());
  EXPECT_EQ(job_.bufferedLineCount(), 29);
  job_.progress_AddLine(u"thirtieth", 1, progressflag::plain);
  ASSERT_EQ(sink_.drains, std::vector<size_t>{30});
  EXPECT_EQ(job_.bufferedLineCount(), 0);
  job_.progress_AddLine(u"one", 1, progressflag::plain);
  // Takes the line still waiting with it, so the second drain has two lines although it is far
  // below thirty.
  job_.progress_AddLine(u"at once", 1, progressflag::plain | progressflag::flushNow);
  EXPECT_EQ(sink_.drains, (std::vector<size_t>{30, 2}));
}

// Both lines are added before any drain, so the second finds the first still in the buffer and
// takes its place; the sink receives one line.
TEST_F(JobRunTest, PercentLinesReplaceOneAnother) {
  job_.setUp(options_, nullptr);
  job_.progress_AddLine(u"Link checking 10.0% complete [1<>10]...", 1, 0x19);
  job_.progress_AddLine(u"Link checking 20.0% complete [2<>10]...", 1, 0x19);
  job_.flushProgressLines();
  EXPECT_EQ(sink_.texts(), std::vector<std::u16string>{u"Link checking 20.0% complete [2<>10]..."});
}

// A line is kept when its level is not above the verbosity: at 2, levels 1 and 2 stay and level 3
// goes. The count is checked before the drain, which shows that a line is dropped when it is added
// and not when it is shown.
TEST_F(JobRunTest, VerbosityChoosesTheLevelsBuffered) {
  const struct {
    int verbosity;
    std::vector<std::u16string> shown;
  } cases[] = {
      {1, {u"level 1"}},
      {2, {u"level 1", u"level 2"}},
      {3, {u"level 1", u"level 2", u"level 3"}},
  };
  for (const auto &c : cases) {
    BatchWizardJobClass job;
    RecordingSink sink;
    job.progressSink = &sink;
    options_.setVerbosity(c.verbosity);
    job.setUp(options_, nullptr);
    job.progress_AddLine(u"level 1", 1, progressflag::plain);
    job.progress_AddLine(u"level 2", 2, progressflag::plain);
    job.progress_AddLine(u"level 3", 3, progressflag::plain);
    EXPECT_EQ(job.bufferedLineCount(), static_cast<int32_t>(c.shown.size())) << c.verbosity;
    job.flushProgressLines();
    EXPECT_EQ(sink.texts(), c.shown) << c.verbosity;
  }
}

TEST_F(JobRunTest, TheImportantMessagesSummary) {
  job_.setUp(options_, nullptr);
  job_.reportImportantMessages();
  job_.flushProgressLines();
  EXPECT_EQ(sink_.texts(), (std::vector<std::u16string>{u"-----------",
                                                        u"No important messages or errors were generated for this job.",
                                                        u"-----------"}));
  // Important lines are collected by the job's own drain, every one of them, without a window.
  sink_.lines.clear();
  job_.progress_AddLine(u"a problem", 1, progressflag::error);
  // Carries the error flag too, but is left out of both numbers in the summary: "1 (out of 1
  // important message)".
  job_.progress_AddLine(u"not important", 1, progressflag::error | progressflag::neverImportant);
  job_.flushProgressLines();
  // Clears the two lines just drained, so that the next comparison sees the summary alone.
  sink_.lines.clear();
  job_.reportImportantMessages();
  job_.flushProgressLines();
  EXPECT_EQ(sink_.texts(),
            (std::vector<std::u16string>{u"-----------", u"Error messages: 1 (out of 1 important message)",
                                         u"The following is a repeat of the 1 important message (or error) that was "
                                         u"generated:",
                                         u"1: a problem",
                                         u"The above is a repeat of the 1 important message (or error) that was "
                                         u"generated.",
                                         u"-----------"}));
}

// --- control --------------------------------------------------------------------------------------------------------

TEST_F(JobRunTest, PauseOnAnEmptyQueueReportsNoJobs) {
  job_.setUp(options_, nullptr);
  std::atomic<uint32_t> flags{jobrun::pause};
  job_.runControlFlags = &flags;
  job_.workerRunning_.store(true);
  std::thread worker([&] { EXPECT_EQ(job_.takeQueuedTarget(), nullptr); });
  while (!(job_.state.load() & jobstate::workerPaused)) std::this_thread::yield();
  // Storing the whole value sets stop and clears pause in one step. It must come after the wait
  // for workerPaused: an earlier stop could end the take before the pause line is written.
  flags.store(jobrun::stop);
  worker.join();
  job_.flushProgressLines();
  EXPECT_TRUE(sink_.has(u"DLL work thread paused with 0 jobs (with 0 bytes) waiting in the work queue.")) << sink_.dump();
}

TEST_F(JobRunTest, StopDuringAPauseWritesOneAbortLine) {
  useEngine();
  for (int i = 0; i < 3; ++i) file("paused/p" + std::to_string(i) + ".html", page("<p>x</p>"));
  addTarget(dir_ + "/paused", inserthow::folder);
  job_.setUp(options_, &listOptions_);
  std::atomic<uint32_t> &flags = *job_.runControlFlags;
  // The window asks for the pause while the folder is expanded, so that the worker pauses at its first take.
  wizardtest::ScriptedHooks hooks;
  // Adds the pause bit and keeps the others, unlike the store below that replaces them all. Asking
  // during the expansion puts the pause ahead of the first page, which is why no "Validating" line
  // may appear.
  hooks.functions[u"onTargetExpandFolder"] = [&](HookVariables &) { flags.fetch_or(jobrun::pause); };
  job_.hooks = &hooks;
  job_.functionsLoaded = true;
  // Plays the part of the window, since Execute() occupies the test's own thread until the run is
  // over. Without this second thread nobody would end the pause.
  std::thread window([&] {
    while (!(job_.state.load() & jobstate::workerPaused)) std::this_thread::yield();
    // Stop clears the pause.
    flags.store(jobrun::stop);
  });
  TBatchJobThread control(job_, mainList_);
  control.Execute();
  window.join();
  EXPECT_EQ(sink_.count(u"*** Processing aborted due to problem or by user request. ***"), 1u) << sink_.dump();
  // How many of the three files are queued when the worker pauses depends on the timing of two
  // threads, so each number from 0 to 3 is accepted.
  EXPECT_TRUE(sink_.has(u"DLL work thread paused with 0 jobs (with 0 bytes) waiting in the work queue.") ||
              sink_.has(u"DLL work thread paused with 1 job (with 0 bytes) waiting in the work queue.") ||
              sink_.has(u"DLL work thread paused with 2 jobs (with 0 bytes) waiting in the work queue.") ||
              sink_.has(u"DLL work thread paused with 3 jobs (with 0 bytes) waiting in the work queue."))
      << sink_.dump();
  EXPECT_EQ(sink_.dump().find("Validating"), std::string::npos) << sink_.dump();
  // A stopped run compiles no report: the end names none to open.
  EXPECT_TRUE(sink_.has(u"Processing complete.")) << sink_.dump();
  EXPECT_EQ(sink_.dump().find("Ctrl+R"), std::string::npos) << sink_.dump();
}

// --- processing -----------------------------------------------------------------------------------------------------

// The engine's QNBSetInteger as the job calls it, recorded on the way to the library.
struct RecordedSetInteger {
  static inline decltype(EngineApi::QNBSetInteger) real = nullptr;
  static inline std::vector<std::pair<int32_t, int32_t>> calls; // id and value
  static int32_t call(int64_t handle, int32_t id, int32_t value) {
    calls.emplace_back(id, value);
    return real(handle, id, value);
  }
};

TEST_F(JobRunTest, TheSpellcheckElementGivesTheEngineItsInteger) {
  useEngine();
  const std::string path = file("spell/a.html", page("<p>Fine.</p>"));
  // A copy of the table: the loaded engine is shared by the tests, and changing its own entry
  // would send their calls through the recorder as well. The copy is declared before the loop so
  // that it outlives the jobs that point to it.
  EngineApi recording = *job_.engine.api;
  RecordedSetInteger::real = recording.QNBSetInteger;
  recording.QNBSetInteger = &RecordedSetInteger::call;
  for (const HookValue &given : {HookValue::ofText(u"2"), HookValue{HookValue::Kind::real, 0, 2.9, {}, {}, {}}}) {
    SCOPED_TRACE(given.kind == HookValue::Kind::text ? "the text \"2\"" : "the float 2.9");
    RecordedSetInteger::calls.clear();
    BatchWizardJobClass job;
    RecordingSink sink;
    job.progressSink = &sink;
    job.engine = job_.engine;
    job.engine.api = &recording;
    // Set before the job's set-up and run, as an element that a script or caller has given; the
    // value reaches the engine as an integer whatever its kind.
    job.jobVariables.set(u"spellcheck", given);
    BatchWizTargetList list;
    StrStore text;
    text.appendUnicodeString(u16::fromUtf8(path));
    insertTarget(nullptr, &list, &text, nullptr, inserthow::file, &options_);
    job.setUp(options_, &listOptions_);
    TBatchJobThread(job, list).Execute();
    size_t seen = 0;
    for (const auto &[id, value] : RecordedSetInteger::calls)
      if (id == 5017) {
        // The run sets other integers too, and those are passed over. Counting matters as much as
        // the value, because a loop that never met the id would otherwise pass without a check.
        ++seen;
        EXPECT_EQ(value, 2);
      }
    EXPECT_EQ(seen, 1u) << sink.dump();
    // Without a report compiler no report is counted, and none is offered to open.
    EXPECT_TRUE(sink.has(u"1 target(s) validated.")) << sink.dump();
    EXPECT_EQ(sink.dump().find("report"), std::string::npos) << sink.dump();
  }
}

// A real number is cut, not rounded: 2.9 gives 2. A text that is no number and an absent value are
// refused, and then the output is not looked at.
TEST(JobIntegerValue, TextsAndFloatsGiveIntegers) {
  const struct {
    HookValue value;
    bool given;
    int64_t integer;
  } cases[] = {
      {HookValue::ofText(u"2"), true, 2},
      {HookValue{HookValue::Kind::real, 0, 2.9, {}, {}, {}}, true, 2},
      {HookValue::ofInteger(7), true, 7},
      {HookValue::ofText(u"two"), false, 0},
      {HookValue{}, false, 0},
  };
  for (const auto &c : cases) {
    int64_t out = 0;
    EXPECT_EQ(jobIntegerValue(c.value, out), c.given);
    if (c.given) {
      EXPECT_EQ(out, c.integer);
    }
  }
}

TEST_F(JobRunTest, TalliesOfCleanAndFailingPages) {
  useEngine();
  const std::string clean = file("tally/clean.html", page("<p>x</p>"));
  addTarget(clean, inserthow::file);
  run();
  // Confirms with the processor that the page really is clean, so that a wrong total is not
  // mistaken for a page that has messages.
  const auto [errors, warnings] = commandLineCounts(clean);
  ASSERT_EQ(errors, 0);
  ASSERT_EQ(warnings, 0);
  EXPECT_EQ(job_.cleanTargets, 1);
  EXPECT_EQ(job_.totalErrors, 0);
}

TEST_F(JobRunTest, ARareWordIsTheSameWarningInTheJobAndTheCommandLineProcessor) {
  useEngine();
  const std::string path =
      file("words/rare.html", page("<p>The children planted tomatoes beside the fence this morning, and a quokka "
                                   "watched them from the garden.</p>"));
  addTarget(path, inserthow::file);
  run();
  const std::pair<int64_t, int64_t> job{mainList_.at(0)->errors, mainList_.at(0)->warnings};
  // The pair is written out besides being compared with the processor: if both stopped checking
  // the spelling they would still agree, at zero warnings.
  EXPECT_EQ(job, (std::pair<int64_t, int64_t>{0, 1})) << sink_.dump(); // "Possibly misspelled word" (quokka)
  EXPECT_EQ(commandLineCounts(path), job);
}

TEST_F(JobRunTest, APageWithThreeErrorsThroughTheEngineRaisesTheTotalsByThreeAndOne) {
  useEngine();
  // Each line has one stray end tag and so one error. The total grows by the three messages, while
  // the number of targets with errors grows by the one page.
  const std::string path = file("three/errors.html", page("<p>One</p></p>\n<p>Two</p></p>\n<p>Three</p></p>"));
  ASSERT_EQ(commandLineCounts(path), std::make_pair(int64_t{3}, int64_t{0}));
  addTarget(path, inserthow::file);
  run();
  EXPECT_EQ(job_.totalErrors, 3) << sink_.dump();
  EXPECT_EQ(job_.targetsWithErrors, 1);
  EXPECT_EQ(job_.totalWarnings, 0);
  EXPECT_EQ(job_.targetsWithWarnings, 0);
  EXPECT_EQ(job_.cleanTargets, 0);
}

// The same tallies as in the test before it, but with the counts put on the target directly; a
// failure here alone points to the adding up and not to the engine's results.
TEST_F(JobRunTest, ThreeErrorsRaiseTheTotalsByThreeAndOne) {
  job_.setUp(options_, nullptr);
  job_.tool = 99; // no engine run: the tallies of a target with known counts
  BatchWizTargetClass target(&job_);
  target.errors = 3;
  target.warnings = 0;
  ProcessJob(target);
  EXPECT_EQ(job_.totalErrors, 3);
  EXPECT_EQ(job_.targetsWithErrors, 1);
  EXPECT_EQ(job_.totalWarnings, 0);
  EXPECT_EQ(job_.targetsWithWarnings, 0);
  EXPECT_EQ(job_.cleanTargets, 0);
}

// --- open editor documents ------------------------------------------------------------------------------------------

// An editor document as a run sees it: its text (not the file's), its kind, and the result it is handed.
struct TextDocument : EditorDocumentSource {
  TextDocument(const EngineApi &engine, std::string text, int32_t kind)
      : api(engine), text(std::move(text)), kind(kind) {}
  int32_t documentKind() const override { return kind; }
  int32_t validationType() const override { return -1; }
  bool setJobSettings(int64_t) override {
    ++settingsCalls;
    return true;
  }
  // Sends the text one line at a time without the line ends. "a\nb\n" gives "a" and "b", with no
  // empty line for the final break, while "a\n\nb" gives an empty line between the two. An empty
  // text sends nothing after the clearing.
  bool feedText(int64_t job) override {
    constexpr int32_t clearText = 5003, textLine = 8002;
    // Comes first because the lines that follow are added one after another; text left in the job
    // would otherwise be validated with them.
    api.QNBSetInteger(job, clearText, 0);
    size_t from = 0;
    while (from < text.size()) {
      const size_t end = text.find('\n', from);
      // Without a further line break the end is npos and is passed on as the length, which takes
      // the rest of the text; otherwise the length is the distance to the break.
      const std::u16string line = u16::fromUtf8(text.substr(from, end == std::string::npos ? end : end - from));
      if (api.QNBSetStringW(job, textLine, line.c_str()) < 0) return false;
      // Moves past the break, or to the end of the text after a last line without one, which ends
      // the loop.
      from = end == std::string::npos ? text.size() : end + 1;
    }
    return true;
  }
  void takeResult(int64_t result) override { taken.push_back(result); }
  const EngineApi &api;
  std::string text;
  int32_t kind;
  int settingsCalls = 0;
  std::vector<int64_t> taken;
};

// Three documents: one whose unsaved text has an error its file lacks, one whose unsaved text fixed the file's
// error, one without a file. Each is validated on its text and keeps its result for the editor; the target list's
// own file is not part of the run.
TEST_F(JobRunTest, OpenDocumentsAreValidatedOnTheirTextAndKeepTheirResults) {
  useEngine();
  // The broken page has two stray end tags, so two errors. Files and documents carry these texts
  // crosswise: a run that read the files would give typed 0 and mended 2, the reverse of what is
  // expected.
  const std::string broken = page("<p>One</p></p>\n<p>Two</p></p>"), fine = page("<p>Fine.</p>");
  const std::string typedError = file("docs/typed.html", fine), fixed = file("docs/fixed.html", broken);
  ASSERT_EQ(commandLineCounts(typedError), std::make_pair(int64_t{0}, int64_t{0}));
  ASSERT_EQ(commandLineCounts(fixed), std::make_pair(int64_t{2}, int64_t{0}));
  addTarget(file("docs/listed.html", broken), inserthow::file);
  const EngineApi &api = *job_.engine.api;
  auto typed = std::make_shared<TextDocument>(api, broken, 1), mended = std::make_shared<TextDocument>(api, fine, 1),
       untitled = std::make_shared<TextDocument>(api, broken, 1);
  int handOvers = 0;
  // Counted to show that the results are handed over once for the run and not once for each
  // document.
  job_.handOverDocumentResults = [&] { ++handOvers; };
  job_.runFlags = batchrun::openDocuments;
  options_.tool = 2; // a run of documents validates, whatever the options' tool
  job_.reportCompiler = &compiler_;
  job_.setUp(options_, &listOptions_);
  BatchWizTargetClass::fromDocuments(
      job_,
      {{typed, StrStore(u16::fromUtf8(typedError))}, {mended, StrStore(u16::fromUtf8(fixed))}, {untitled, StrStore()}});
  TBatchJobThread control(job_, mainList_);
  control.Execute();
  EXPECT_EQ(handOvers, 1);
  ASSERT_EQ(job_.temporaryList.size(), 3u) << sink_.dump();
  std::map<const EditorDocumentSource *, std::pair<int64_t, int64_t>> counts;
  // The documents' targets are still in the temporary list after the run, with their result
  // handles open.
  for (size_t i = 0; i < job_.temporaryList.size(); ++i) {
    const BatchWizTargetClass &target = *job_.temporaryList.at(i);
    ASSERT_NE(target.document, nullptr);
    ASSERT_GE(target.resultHandle, 0) << "the result stays for the editor";
    EXPECT_EQ(api.QNBGetIntegerEZ(target.resultHandle, 6000), target.errors);
    // Keyed by the document and not by its place in the list; the untitled one has no path to look
    // it up by.
    counts[target.document.get()] = {target.errors, target.warnings};
  }
  EXPECT_EQ(counts[typed.get()], std::make_pair(int64_t{2}, int64_t{0})) << sink_.dump();
  EXPECT_EQ(counts[mended.get()], std::make_pair(int64_t{0}, int64_t{0}));
  EXPECT_EQ(counts[untitled.get()], std::make_pair(int64_t{2}, int64_t{0}));
  for (const auto &document : {typed, mended, untitled}) EXPECT_EQ(document->settingsCalls, 1);
  EXPECT_EQ(job_.processedCount, 3);
  // The two broken texts give 2 errors each and the mended one none.
  EXPECT_EQ(job_.totalErrors, 4);
  // A target that was never validated holds -1, which tells it apart from one that was found to
  // have 0 errors.
  EXPECT_EQ(mainList_.at(0)->errors, -1) << "the target list stays out of a run of documents";
  for (const ProgressLine &line : sink_.lines)
    EXPECT_FALSE(line.text.view().starts_with(u"Using the Uppercase Tags Tool")) << sink_.dump();
  EXPECT_TRUE(sink_.has(u"3 initial targets to process.")) << sink_.dump();
}

// A run over open editor documents validates the documents handed to it alone: the targets of the loaded list are
// not run, keep their results, and the list's own report file is not written.
TEST_F(JobRunTest, ARunOverOpenDocumentsLeavesTheTargetListAlone) {
  useEngine();
  const std::string listed = file("docs/listed.html", page("<p>Listed.</p>"));
  const std::string open = file("docs/open.html", page("<p>Open.</p>"));
  addTarget(listed, inserthow::file);
  // Two report names are given, one with the list and one with the options. A run of documents
  // must take the second, as the last check of this test shows.
  listOptions_.htmlreportfilename = StrStore(u16::fromUtf8(dir_ + "/list-report.html"));
  options_.htmlreportfilename = StrStore(u16::fromUtf8(dir_ + "/own-report.html"));
  options_.tool = 2; // the documents are validated whatever the window's tool
  auto document = std::make_shared<TextDocument>(*job_.engine.api, page("<p>Open.</p>"), 1);
  job_.runFlags |= batchrun::openDocuments;
  // The documents are handed to the job before its set-up, whereas the test above does so after
  // it; they must take part in the run either way.
  BatchWizTargetClass::fromDocuments(job_, {{document, StrStore(u16::fromUtf8(open))}});
  run();
  EXPECT_TRUE(sink_.has(u"1 initial target to process.")) << sink_.dump();
  EXPECT_EQ(job_.processedCount, 1);
  for (const std::u16string &line : sink_.texts()) EXPECT_EQ(line.find(u"listed.html"), std::u16string::npos) << sink_.dump();
  EXPECT_EQ(mainList_.at(0)->errors, -1); // never run
  EXPECT_EQ(job_.reportFileName.view(), u16::fromUtf8(dir_ + "/own-report.html"));
}

// --- back-pressure --------------------------------------------------------------------------------------------------

TEST_F(JobRunTest, ThreeHundredAndOneJobsTakeABreakUntil275) {
  options_.setVerbosity(2);
  job_.setUp(options_, nullptr);
  job_.workerRunning_.store(true);
  std::vector<std::unique_ptr<BatchWizTargetClass>> targets;
  for (int i = 0; i < 301; ++i) {
    targets.push_back(std::make_unique<BatchWizTargetClass>(&job_));
    job_.queueTarget(*targets.back(), false);
  }
  std::atomic<int32_t> queuedWhenBack{-1};
  std::thread worker([&] {
    // The worker goes on down to 270, below the 275 at which the break ends. If it stopped taking
    // above that mark, the call on the test's thread would have nothing to wait for and would not
    // return.
    while (job_.queuedJobs.load() > 270) {
      if (!job_.takeQueuedTarget()) break;
    }
  });
  job_.BatchJobBackPressure();
  // Read at once after the return, while the worker may still be taking; the check is therefore an
  // upper bound and not an exact number.
  queuedWhenBack.store(job_.queuedJobs.load());
  worker.join();
  job_.flushProgressLines();
  EXPECT_TRUE(sink_.has(u"Taking a break because over 300 jobs (301) to work on in the job queue.")) << sink_.dump();
  EXPECT_LE(queuedWhenBack.load(), 275);
  job_.workerRunning_.store(false);
}

TEST_F(JobRunTest, SetProcessFlagLeavesTargetsWithBadLinksOnYes) {
  job_.setUp(options_, nullptr);
  addTarget(dir_ + "/a.html", inserthow::file);
  addTarget(dir_ + "/b.html", inserthow::file);
  for (size_t i = 0; i < mainList_.size(); ++i) {
    BatchWizTargetClass &target = *mainList_.at(i);
    target.errors = 0;
    target.warnings = 0;
    // Errors and warnings are 0 on both targets, so the bad links are the one difference: a.html
    // with 2 keeps its process flag, b.html with 0 loses it.
    target.badLinks = target.target.view().ends_with(u"a.html") ? 2 : 0;
  }
  setProcessFlag(job_, mainList_);
  for (size_t i = 0; i < mainList_.size(); ++i) {
    const BatchWizTargetClass &target = *mainList_.at(i);
    EXPECT_EQ((target.targetflags & targetflag::process) != 0, target.badLinks > 0) << u16::toUtf8(target.target.view());
  }
}

// --- the finish ------------------------------------------------------------------------------------------------

TEST_F(JobRunTest, TheFinishCompilesTheReportThenWritesItsLinesInOrder) {
  useEngine();
  const std::string path = file("finish/clean.html", page("<p>Fine.</p>"));
  options_.setVerbosity(3);
  listOptions_.htmlreportfilename.appendUnicodeString(u16::fromUtf8(dir_ + "/finish/report.html"));
  addTarget(path, inserthow::file);
  run();
  const std::vector<std::u16string> texts = sink_.texts();
  ASSERT_EQ(compiler_.calls, 1);
  // The report is compiled after the processing's count line, before the results go back into the list.
  ASSERT_GE(compiler_.linesBefore, 1u);
  // The compiler's count is used as an index here, which is why the check above first makes sure
  // that it is at least 1.
  EXPECT_EQ(texts[compiler_.linesBefore - 1], u"1 target(s) validated, 0 target report(s) generated.") << sink_.dump();
  const std::vector<std::u16string> tail = {
      u"Updating the original list of targets with the results of the temporary list...",
      u"Updated target list in 0.00 seconds.",
      u"Deleting the temporary list of targets and cleaning up...",
      u"End processing at 10:00:00 AM on Tuesday, December 1, 2026.",
      u"Number of documents with errors: 0 (total number of errors: 0).",
      u"Number of documents with warnings: 0 (total number of warnings: 0).",
      u"Number of documents with no errors and no warnings: 1.",
      u"Total processing time: 0.00 seconds.",
      u"-----------", // the summary of the important lines follows
  };
  ASSERT_GE(texts.size(), compiler_.linesBefore + tail.size()) << sink_.dump();
  const auto from = texts.begin() + static_cast<std::ptrdiff_t>(compiler_.linesBefore);
  // Compares a slice and not single lines, so that an extra line between two of these would fail
  // as well. The size is checked first because the slice's end would otherwise lie past the list.
  EXPECT_EQ(std::vector<std::u16string>(from, from + static_cast<std::ptrdiff_t>(tail.size())), tail) << sink_.dump();
  EXPECT_EQ(texts.back(), u"Processing complete. Tip: Press Ctrl+R to open or re-open the last report file.");
  // The window finds the run complete.
  const WindowRequests requests = job_.windowRequests();
  EXPECT_TRUE(requests.overallWaiting);
  EXPECT_EQ(requests.overallMode, WindowRequests::percentComplete);
  EXPECT_TRUE(requests.statusWaiting);
  EXPECT_EQ(requests.statusBar, WindowRequests::statusComplete);
}

TEST_F(JobRunTest, TheSetUpLinesOfAVerboseRun) {
  useEngine();
  addTarget(file("setup/a.html", page("<p>Fine.</p>")), inserthow::file);
  options_.setVerbosity(3);
  run();
  const std::vector<std::u16string> texts = sink_.texts();
  // Gives the index of the first equal line, or the number of lines when there is none. The loop
  // below therefore asserts that each index is below the size before it compares two of them.
  auto at = [&](std::u16string_view text) {
    return static_cast<size_t>(std::find(texts.begin(), texts.end(), text) - texts.begin());
  };
  const std::vector<std::u16string_view> inOrder = {
      u"1 initial target to process.",
      u"Generating a temporary list of targets to process...",
      u"Adding targets with process set to 'Yes' (active targets) to the temporary list (excluding URLs if not using "
      u"the validator, targets flagged 'N' if using the validator, and targets matching exclude strings)...",
      u"1 active target added to the temporary list.",
      u"Expanding any folder targets into file targets...",
      u"Finished expanding folders in 0.00 seconds. 0 file target(s) added, 0 excluded.",
      u"1 target(s) now in temporary list.",
      u"Processing targets...",
  };
  for (size_t i = 0; i < inOrder.size(); ++i) {
    ASSERT_LT(at(inOrder[i]), texts.size()) << narrowed(inOrder[i]) << "\n" << sink_.dump();
    if (i > 0) {
      // Checks the order but not that the lines are neighbours, so further lines may stand between
      // them.
      EXPECT_LT(at(inOrder[i - 1]), at(inOrder[i])) << narrowed(inOrder[i]) << "\n" << sink_.dump();
    }
  }
  const HookValue date = jobValue(job_, u"xmlstartdate"), time = jobValue(job_, u"xmlstarttime");
  EXPECT_EQ(date.text, u"2026-12-01");
  EXPECT_EQ(time.text, u"10:00:00");
}

TEST_F(JobRunTest, TheDocumentsNamedForTheEditorAreQueuedOnceEach) {
  std::vector<std::u16string> commands;
  job_.queueEditorCommand = [&](const StrStore &command) { commands.emplace_back(command.view()); };
  options_.setVerbosity(3);
  job_.setUp(options_, nullptr);
  {
    // Held in a block of its own, so the lock is released again before finishJobRun is called.
    std::lock_guard<std::mutex> hold(job_.jobVariablesLock);
    job_.jobVariables.set(u"openineditor",
                          HookValue::ofArray({HookValue::ofText(u"/a.html"), HookValue::ofText(u""),
                                              HookValue::ofInteger(3), HookValue::ofText(u"/b c.html"),
                                              HookValue::ofText(u"/d.css")}));
  }
  finishJobRun(job_);
  // The empty text and the integer are passed over. Each path is quoted, without which the one
  // with a space would read as two arguments.
  EXPECT_EQ(commands, (std::vector<std::u16string>{u"\"/a.html\"", u"\"/b c.html\"", u"\"/d.css\""}));
  EXPECT_TRUE(sink_.has(u"Opening in editor (#1 of 5): \"/a.html\"")) << sink_.dump();
  // The first number counts the documents queued so far and the second all elements of the array:
  // /d.css is the third of five, although it stands in fifth place.
  EXPECT_TRUE(sink_.has(u"Opening in editor (#3 of 5): \"/d.css\"")) << sink_.dump();
}

TEST_F(JobRunTest, AnExceptionOnTheControlThreadEndsItsStepsWithABoxAndTheRunCompletes) {
  useEngine();
  addTarget(file("boom/a.html", page("<p>Fine.</p>")), inserthow::file);
  // A pane that fails once, on the drain of the processing's count line.
  struct FailingSink : RecordingSink {
    bool failed = false;
    void showLines(const ProgressLine *shown, size_t count) override {
      // Once the failure has happened the loop is skipped and later drains reach the recorder, so
      // the lines of the completion can be seen. The drain that throws records none of its lines.
      for (size_t i = 0; i < count && !failed; ++i)
        if (shown[i].text.view().ends_with(u"target report(s) generated.")) {
          failed = true;
          throw Exception(u"boom");
        }
      RecordingSink::showLines(shown, count);
    }
  } failing;
  // Replaces the sink set by SetUp, so the checks below read this one; sink_ receives nothing from
  // this run.
  job_.progressSink = &failing;
  wizardtest::DialogRecorder boxes;
  run();
  ASSERT_EQ(boxes.shown.size(), 1u) << failing.dump();
  EXPECT_EQ(boxes.shown[0].title, u"Batch Wizard Job Exception (v26.0200)");
  EXPECT_EQ(boxes.shown[0].text, u"2011031502: boom\n\nPlease report this to the maker's support address.");
  // The end step did not run; the completion did.
  EXPECT_EQ(failing.dump().find("End processing at"), std::string::npos) << failing.dump();
  // No report file was set up, so there is no report to open again.
  EXPECT_TRUE(failing.has(u"Processing complete.")) << failing.dump();
  EXPECT_FALSE(failing.has(u"Processing complete. Tip: Press Ctrl+R to open or re-open the last report file."));
}

TEST_F(JobRunTest, ReportFilesAreWrittenAppendedAndTheirFailuresReported) {
  job_.setUp(options_, nullptr);
  const std::string page1 = dir_ + "/pages/report-1.html";
  std::filesystem::create_directories(dir_ + "/pages");
  job_.htmlPageFile.appendUnicodeString(u16::fromUtf8(page1));
  // Builds a store with a single line. In the calls below the temporary owner lives until the
  // whole call is over, so the plain pointer taken from it stays valid that long.
  auto text = [](const char16_t *line) {
    auto store = std::make_unique<FileStore>();
    store->addLineUnits(line, 0);
    return store;
  };
  writeReportPageText(job_, text(u"<p>caf\u00E9</p>").get(), nullptr, false);
  writeReportPageText(job_, text(u"<p>more</p>").get(), nullptr, true);
  // The page is written as UTF-8, the accented letter becoming the bytes C3 A9, and each line ends
  // with CR and LF. The second text follows the first because its call asked for appending.
  EXPECT_EQ(testenv::readFile(page1), "<p>caf\xC3\xA9</p>\r\n<p>more</p>\r\n");
  // A page of a folder that is a file cannot be written.
  file("locked", "not a folder");
  StrStore locked;
  locked.appendUnicodeString(u16::fromUtf8(dir_ + "/locked/report.html"));
  writeReportFile(job_, locked, text(u"x").get(), false);
  // A failure to write does not throw out of the call; it becomes a progress line, with one
  // wording for writing and another for appending.
  writeReportFile(job_, locked, text(u"x").get(), true);
  job_.flushProgressLines();
  const std::vector<std::u16string> texts = sink_.texts();
  ASSERT_EQ(texts.size(), 2u) << sink_.dump();
  EXPECT_TRUE(texts[0].starts_with(u"*** Error writing report file \"" + std::u16string(locked.view()) + u"\". More: ")) << sink_.dump();
  EXPECT_TRUE(texts[1].starts_with(u"*** Error appending to report file \"" + std::u16string(locked.view()) + u"\". More: "))
      << sink_.dump();
  EXPECT_TRUE(texts[1].ends_with(u" ***")) << sink_.dump();
}

TEST_F(JobRunTest, TheStandardOutputThresholdStepsByTheInterval) {
  struct Step {
    HookValue interval;
    int64_t done;
    bool echoed;
    int64_t next;
  };
  // After an echo the threshold becomes the next multiple of the interval above the done count:
  // 12000 with 5000 gives 15000, and 4 with 3 gives 6. Below the threshold nothing is echoed and
  // it stays. An interval of 0 acts like 1.
  const std::vector<std::vector<Step>> runs = {
      // The job's own interval: 5000.
      {{{}, 0, true, 5000}, {{}, 1, false, 5000}, {{}, 5000, true, 10000}, {{}, 12000, true, 15000}},
      // 0 and 1 echo at every done target.
      {{HookValue::ofInteger(0), 0, true, 1}, {HookValue::ofInteger(0), 1, true, 2}, {HookValue::ofInteger(1), 2, true, 3}},
      // A text is read as a number.
      {{HookValue::ofText(u"3"), 0, true, 3}, {HookValue::ofText(u"3"), 2, false, 3}, {HookValue::ofText(u"3"), 4, true, 6}},
  };
  for (size_t r = 0; r < runs.size(); ++r) {
    SCOPED_TRACE(r);
    // A new job for each list of steps, since the threshold is kept on the job from one step to
    // the next.
    BatchWizardJobClass job;
    for (const Step &step : runs[r]) {
      // An absent interval leaves the variable unset, so that the job's own default is what gets
      // tested.
      if (step.interval.kind != HookValue::Kind::absent) {
        std::lock_guard<std::mutex> hold(job.jobVariablesLock);
        job.jobVariables.set(u"stdout_interval", step.interval);
      }
      EXPECT_EQ(advanceStdoutThreshold(job, step.done), step.echoed) << step.done;
      EXPECT_EQ(job.stdoutThreshold, step.next) << step.done;
    }
  }
}

} // namespace
