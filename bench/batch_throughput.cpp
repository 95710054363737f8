// Batch Wizard runs without a window over 500 and 5,000 pages (the corpus pages, repeated as needed, or generated
// pages without a corpus), through the engine library with the default configuration: one process, then the pages
// split over 2 and 4 processes. Prints pages per second, MB per second, microseconds per page and the peak memory of
// the processes; the cost per page must not grow with the size of the run.
//
//   bench_batch_throughput                 the whole table
//   bench_batch_throughput --run FOLDER    one run over the pages of FOLDER (a child of the table)
//   bench_batch_throughput --report FOLDER one run over the pages of FOLDER that compiles the wizard's HTML report
//                                          into the folder $TMPDIR/report, as the wizard's window runs it
#include "platform/process.h"
#include "platform/text.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/job_run.h"
#include "wizard/core/report_compiler.h"
#include "wizard/core/target_adding.h"

#include "corpus_files.h"

#include "wizard_bench_run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Discards the progress lines (a window would show them).
struct QuietSink : ProgressSink {
  void showLines(const ProgressLine *, size_t) override {}
};

// The peak resident memory of this process in kB.
long peakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return 0;
}

// One run over the pages of folder (with the report: the report compiled as well): prints "pages bytes seconds
// peak-kB".
int runOne(const std::string &folder, bool report) {
  EngineApi api;
  int64_t config = -1;
  if (const int failed = wizardbench::loadEngine(api, config)) return failed;
  uintmax_t bytes = 0;
  size_t pages = 0;
  for (const auto &[path, size] : benchcorpus::htmlFiles(folder)) {
    bytes += size;
    ++pages;
  }
  BatchWizClass options;
  options.setDefaults();
  options.maxtargets = 30000;
  options.maxtargetsLimit = 30000;
  BatchWizTargetList list;
  StrStore text;
  text.appendUnicodeString(u16::fromUtf8(folder));
  insertTarget(nullptr, &list, &text, nullptr, inserthow::folder, &options);
  BatchReportCompiler compiler([](const StrStore &) {});
  if (report) {
    const char *tmp = std::getenv("TMPDIR");
    const std::string reportFolder = std::string(tmp && *tmp ? tmp : "/tmp") + "/report";
    std::filesystem::create_directories(reportFolder);
    options.htmlreportfilename = StrStore(u16::fromUtf8(reportFolder + "/report.html"));
  }
  BatchWizardJobClass job;
  QuietSink sink;
  job.progressSink = &sink;
  if (report) job.reportCompiler = &compiler;
  job.engine = {&api, config, 0};
  const double seconds = wizardbench::runTimed(job, list, options);
  if (job.processedCount != pages) {
    std::fprintf(stderr, "validated %llu of %zu pages\n", static_cast<unsigned long long>(job.processedCount), pages);
    return 4;
  }
  std::printf("%zu %ju %.6f %ld\n", pages, bytes, seconds, peakKilobytes());
  return 0;
}

std::string generatedPage(size_t i) {
  std::string body;
  for (int p = 0; p < 40; ++p)
    body += "<p>Paragraph " + std::to_string(p) + " of page " + std::to_string(i) +
            " with <a href=\"page" + std::to_string(i + 1) + ".html\">a link</a> and <b>bold <i>text</b></i>.</p>\n";
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Page " + std::to_string(i) +
         "</title>\n</head>\n<body>\n" + body + "</body>\n</html>\n";
}

// Lays out count pages over parts folders below root: copies of the corpus pages (repeated as needed; a run follows
// no link out of its folder), or generated pages without a corpus.
std::vector<std::string> layOut(const std::string &root, size_t count, size_t parts,
                                const std::vector<std::pair<std::string, uintmax_t>> &corpus) {
  namespace fs = std::filesystem;
  fs::remove_all(root);
  std::vector<std::string> folders;
  for (size_t k = 0; k < parts; ++k) {
    folders.push_back(root + "/part" + std::to_string(k));
    fs::create_directories(folders.back());
  }
  for (size_t i = 0; i < count; ++i) {
    const std::string name = folders[i % parts] + "/page" + std::to_string(i) + ".html";
    if (!corpus.empty()) {
      fs::copy_file(corpus[i % corpus.size()].first, name);
    } else {
      std::ofstream(name) << generatedPage(i);
    }
  }
  return folders;
}

struct Child {
  size_t pages = 0;
  uintmax_t bytes = 0;
  double seconds = 0;
  long peak = 0;
  bool ok = false;
};

Child runChild(const std::string &self, const std::string &folder) {
  proc::RunOptions options;
  options.timeoutMs = 3600 * 1000;
  const proc::RunResult result = proc::run({u16::fromUtf8(self), u"--run", u16::fromUtf8(folder)}, options);
  Child child;
  if (result.exitCode != 0) {
    std::fprintf(stderr, "child %s: exit %d %s\n", folder.c_str(), result.exitCode, result.errorOutput.c_str());
    return child;
  }
  child.ok = std::sscanf(result.output.c_str(), "%zu %ju %lf %ld", &child.pages, &child.bytes, &child.seconds,
                         &child.peak) == 4;
  return child;
}

} // namespace

int main(int argc, char **argv) {
  if (argc == 3 && std::string(argv[1]) == "--run") return runOne(argv[2], false);
  if (argc == 3 && std::string(argv[1]) == "--report") return runOne(argv[2], true);
  const auto corpus = benchcorpus::htmlFiles(benchcorpus::defaultFolder());
  const char *tmp = std::getenv("TMPDIR");
  const std::string root = std::string(tmp && *tmp ? tmp : "/tmp") + "/batch_throughput_" + std::to_string(getpid());
  const std::string self = std::filesystem::canonical("/proc/self/exe").string();
  std::printf("pages: %s\n", corpus.empty() ? "generated" : "corpus");
  std::printf("%8s %9s %10s %10s %10s %12s %12s\n", "pages", "processes", "seconds", "pages/s", "MB/s", "us/page",
              "peak MB/proc");
  int status = 0;
  for (size_t count : {size_t{500}, size_t{5000}}) {
    for (size_t parts : {size_t{1}, size_t{2}, size_t{4}}) {
      const std::vector<std::string> folders = layOut(root, count, parts, corpus);
      std::vector<Child> children(parts);
      std::vector<std::thread> threads;
      const auto start = std::chrono::steady_clock::now();
      for (size_t k = 0; k < parts; ++k)
        threads.emplace_back([&, k] { children[k] = runChild(self, folders[k]); });
      for (std::thread &t : threads) t.join();
      const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      size_t pages = 0;
      uintmax_t bytes = 0;
      long peak = 0;
      for (const Child &c : children) {
        if (!c.ok) status = 1;
        pages += c.pages;
        bytes += c.bytes;
        peak = std::max(peak, c.peak);
      }
      std::printf("%8zu %9zu %10.2f %10.1f %10.2f %12.1f %12.1f\n", pages, parts, wall,
                  static_cast<double>(pages) / wall, static_cast<double>(bytes) / 1e6 / wall,
                  wall * 1e6 * static_cast<double>(parts) / static_cast<double>(pages ? pages : 1),
                  static_cast<double>(peak) / 1024.0);
      std::fflush(stdout);
    }
  }
  std::filesystem::remove_all(root);
  return status;
}
