// Batch Wizard reports: the By Message index and page at 10,000 and 100,000 messages, the link reports and the
// Master Link Report at 10,000 and 100,000 links, and report compilation at two sizes (1,000 and 10,000 targets, 10 a page, both formats, every special
// page): each target with a canned section of 20 message rows, the pages written to memory-backed storage. The pages are walked through the job's page lists and
// written whole, so the time per target must not grow with the run.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "base/file_store.h"
#include "base/str_store.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/message_index.h"
#include "wizard/core/report_compiler.h"

namespace {

std::u16string wide(const std::string &text) { return std::u16string(text.begin(), text.end()); }

void compileReports(benchmark::State &state) {
  const int64_t count = state.range(0);
  // Pages go to memory-backed storage where there is one: a disk file system's inode allocation grows with the
  // files it has made and deleted, and is not what this measures.
  const std::filesystem::path root =
      std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
  const auto folder = root / ("brd-batch-reports-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string base = (folder / "report").string();
  BatchReportCompiler compiler([](const StrStore &) {});
  std::unique_ptr<BatchWizardJobClass> made;
  for (auto _ : state) {
    state.PauseTiming();
    made.reset(); // the last round's job goes outside the timing
    made = std::make_unique<BatchWizardJobClass>();
    BatchWizardJobClass &job = *made;
    job.options.setDefaults();
    job.optionFlags = job.options.flags & ~bwflags::autoOpenReport;
    job.optionFlags2 = job.options.flags2;
    job.tool = 1;
    job.htmlReport = job.xmlReport = true;
    job.reportBasePath = StrStore(wide(base));
    job.reportFileName = StrStore(wide(base + ".html"));
    job.xmlReportFileName = StrStore(wide(base + ".xml"));
    for (int64_t i = 0; i < count; ++i) {
      auto one = std::make_unique<BatchWizTargetClass>(&job);
      one->target = StrStore(wide("/srv/site/folder" + std::to_string(i % 50) + "/page" + std::to_string(i) + ".html"));
      one->targetflags = targetflag::file | targetflag::processed;
      one->errors = 1 + i % 3;
      one->warnings = i % 2;
      BatchWizTargetClass &target = *job.temporaryList.insertSorted(std::move(one));
      report_Prepare(target);
      for (int row = 0; row < 20; ++row)
        target.htmlReportLines->addLineText(
            StrStore(u"    <tr class=\"error\"><td class=\"locationcell\">12:4</td><td>An error of this target</td></tr>"),
            0);
      target.xmlReportLines->addLineText(StrStore(u"<messagelist><message type=\"error\"/></messagelist>"), 0);
      ++job.processedCount;
    }
    state.ResumeTiming();
    compiler.reports_Compile2(job);
  }
  made.reset();
  std::filesystem::remove_all(folder);
  state.counters["per target"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

// The By Message index and its page: count messages in 10 groups per 100 messages, each document with 10 messages.
void byMessage(benchmark::State &state) {
  const int64_t count = state.range(0);
  std::vector<std::unique_ptr<BatchWizTargetClass>> targets;
  for (int64_t i = 0; i < count / 10; ++i) targets.push_back(std::make_unique<BatchWizTargetClass>(nullptr));
  std::vector<std::u16string> texts;
  for (int64_t g = 0; g < count / 10; ++g) texts.push_back(wide("A message of group " + std::to_string(g)));
  BatchWizardJobClass job;
  job.options.setDefaults();
  job.optionFlags = job.options.flags;
  job.optionFlags2 = job.options.flags2;
  job.htmlReport = job.xmlReport = true;
  for (auto _ : state) {
    job.messageCollection = std::make_unique<MessageCollection>();
    for (int64_t i = 0; i < count; ++i)
      job.messageCollection->add(1 + static_cast<int32_t>(i % 2), -1, texts[static_cast<size_t>((i * 7919) % (count / 10))],
                                 targets[static_cast<size_t>(i / 10)].get());
    ReportRun run(job);
    run.currentPage = -6;
    reports_CompileByMessage(run);
    benchmark::DoNotOptimize(run.html.getLineCount());
  }
  state.counters["per message"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

// The link reports and the Master Link Report of a run whose documents hold 20 bad links each.
void masterLinkReport(benchmark::State &state) {
  const int64_t count = state.range(0);
  const std::filesystem::path root =
      std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
  const auto folder = root / ("brd-batch-mlr-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::string base = (folder / "report").string();
  BatchReportCompiler compiler([](const StrStore &) {});
  std::unique_ptr<BatchWizardJobClass> made;
  for (auto _ : state) {
    state.PauseTiming();
    made.reset();
    made = std::make_unique<BatchWizardJobClass>();
    BatchWizardJobClass &job = *made;
    job.options.setDefaults();
    job.optionFlags = (job.options.flags | bwflags::linkChecking) & ~bwflags::autoOpenReport;
    job.optionFlags2 = job.options.flags2 | bwflags2::masterLinkReport;
    job.tool = 7;
    job.htmlReport = job.xmlReport = true;
    job.jobVariables.set(u"linkcheck", HookValue::ofInteger(1));
    job.reportBasePath = StrStore(wide(base));
    job.reportFileName = StrStore(wide(base + ".html"));
    job.xmlReportFileName = StrStore(wide(base + ".xml"));
    for (int64_t i = 0; i < count / 20; ++i) {
      auto one = std::make_unique<BatchWizTargetClass>(&job);
      one->target = StrStore(wide("/srv/site/page" + std::to_string(i) + ".html"));
      one->targetflags = targetflag::file | targetflag::processed;
      one->errors = 0;
      one->warnings = 0;
      for (int l = 0; l < 20; ++l) {
        TargetLinkEntry entry;
        entry.link.absoluteUrl = StrStore(wide("https://example.test/missing/" + std::to_string((i * 20 + l) % (count / 4))));
        entry.link.url = entry.link.absoluteUrl;
        entry.link.flags = EditorLinkStore::checkable | EditorLinkStore::decided;
        entry.link.status = 3;
        entry.line = 10 + l;
        entry.character = 4;
        one->links.push_back(entry);
      }
      one->badLinks = 20;
      job.temporaryList.insertSorted(std::move(one));
    }
    state.ResumeTiming();
    compiler.reports_Compile2(job);
  }
  made.reset();
  std::filesystem::remove_all(folder);
  state.counters["per link"] =
      benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(byMessage)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(masterLinkReport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(compileReports)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
