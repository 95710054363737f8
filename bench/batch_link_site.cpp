// A Batch Wizard run that validates a small local site and checks its links, without a window, through the engine
// library with the default configuration: 30 pages, each linking to five other pages, a style sheet and an image of
// the site, served by a local web server (the script starts one). Prints the wall time of the whole run, of its
// link-check phase and the number of links checked.
//
//   bench_batch_link_site --site FOLDER   writes the site into FOLDER
//   bench_batch_link_site ADDRESS         one run over ADDRESS/page0.html to ADDRESS/page29.html:
//                                         "seconds link-phase-seconds links" of the second of two runs (the
//                                         first warms the engine up, as an editor that has validated a page)
#include "platform/text.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/batch_options.h"
#include "wizard/core/job_run.h"
#include "wizard/core/target_adding.h"

#include "wizard_bench_run.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

constexpr int sitePages = 30;
constexpr int32_t engineLinkCount = 16001; // QNBSetInteger3 0 empties the link cache
constexpr int32_t engineLinkChecksRunning = 16002;
constexpr int32_t engineLinksChecked = 16012;

// Keeps the link phase's time from its lines.
struct PhaseSink : ProgressSink {
  double linkSeconds = -1;
  void showLines(const ProgressLine *lines, size_t count) override {
    for (size_t i = 0; i < count; ++i) {
      const std::string text = u16::toUtf8(lines[i].text.view());
      if (text.rfind("Finished link checking in ", 0) == 0) linkSeconds = std::atof(text.c_str() + 26);
    }
  }
};

void writeSite(const std::string &folder) {
  namespace fs = std::filesystem;
  fs::create_directories(folder);
  std::ofstream(folder + "/site.css") << "body { margin: 1em; }\n";
  // A 1x1 GIF.
  static const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                      0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0x21, 0xf9, 0x04,
                                      0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x01,
                                      0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
  std::ofstream(folder + "/dot.gif", std::ios::binary).write(reinterpret_cast<const char *>(gif), sizeof gif);
  for (int i = 0; i < sitePages; ++i) {
    std::string body;
    for (int k = 1; k <= 5; ++k)
      body += "<p><a href=\"page" + std::to_string((i + k) % sitePages) + ".html\">Page " +
              std::to_string((i + k) % sitePages) + "</a></p>\n";
    body += "<p><img src=\"dot.gif\" alt=\"\" width=\"1\" height=\"1\"></p>\n";
    std::ofstream(folder + "/page" + std::to_string(i) + ".html")
        << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Page " << i
        << "</title>\n<link rel=\"stylesheet\" href=\"site.css\">\n</head>\n<body>\n<h1>Page " << i << "</h1>\n"
        << body << "</body>\n</html>\n";
  }
}

// One run of the job over the site; false when it did not validate every page.
bool runJob(const EngineApi &api, int64_t config, const std::string &address, double &seconds, double &linkSeconds) {
  BatchWizClass options;
  options.setDefaults();
  options.flags |= bwflags::linkChecking;
  BatchWizTargetList list;
  for (int i = 0; i < sitePages; ++i) {
    StrStore text;
    text.appendUnicodeString(u16::fromUtf8(address + "/page" + std::to_string(i) + ".html"));
    insertTarget(nullptr, &list, &text, nullptr, inserthow::url, &options);
  }
  BatchWizardJobClass job;
  PhaseSink sink;
  job.progressSink = &sink;
  job.engine = {&api, config, 0};
  seconds = wizardbench::runTimed(job, list, options);
  linkSeconds = sink.linkSeconds;
  if (job.processedCount == sitePages) return true;
  std::fprintf(stderr, "validated %llu of %d pages\n", static_cast<unsigned long long>(job.processedCount), sitePages);
  return false;
}

// A first run warms the engine up (its spelling dictionaries and caches, as in an editor that has validated a page);
// the second, with an empty link cache, is the one timed.
int runOne(const std::string &address) {
  EngineApi api;
  int64_t config = -1;
  if (const int failed = wizardbench::loadEngine(api, config)) return failed;
  double seconds = 0, linkSeconds = 0;
  if (!runJob(api, config, address, seconds, linkSeconds)) return 4;
  std::fprintf(stderr, "warm-up run: %.3f s\n", seconds);
  // The check of the last links may still be winding down after the run; the cache is emptied once it has.
  while (api.QNBGetInteger3EZ(engineLinkChecksRunning) > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  api.QNBSetInteger3(engineLinkCount, 0);
  if (!runJob(api, config, address, seconds, linkSeconds)) return 4;
  std::printf("%.3f %.3f %lld\n", seconds, linkSeconds,
              static_cast<long long>(api.QNBGetInteger3EZ(engineLinksChecked)));
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  if (argc == 3 && std::string(argv[1]) == "--site") {
    writeSite(argv[2]);
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_batch_link_site --site FOLDER | ADDRESS\n");
    return 2;
  }
  return runOne(argv[1]);
}
