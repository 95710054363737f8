// The links of a small site with planted faults of every kind, checked by Batch Wizard runs without a window in both
// modes (a validation with link checking, a link check only), through the engine library with the default
// configuration. bench/links-vs-linkinator lays out the site, serves the HTTP links and runs the peer checker on the
// same site for the comparison.
//
//   bench_planted_links SITE-FOLDER PORT
//
// The pages are written into SITE-FOLDER, which holds the image good.png already (its pages link to the loopback
// server on PORT for the HTTP faults). Prints, per mode,
// one line per bad link ("bad MODE NAME") and per warning link ("warning MODE NAME"), NAME being the link's address
// from the site folder on (or its path on the server), then "seconds MODE S".
#include "platform/text.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/job_run.h"
#include "wizard/core/target_adding.h"

#include "wizard_bench_run.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct QuietSink : ProgressSink {
  void showLines(const ProgressLine *, size_t) override {}
};

void write(const std::string &path, const std::string &text) { std::ofstream(path, std::ios::binary) << text; }

// The site: each planted fault once (a missing target of every link-bearing kind, a base element that moves a
// relative link, broken HTTP answers) beside links that are good however a checker reads them (a 429 answer, a
// server that refuses HTTP/1.0, a link that is good only under its base element).
void layOut(const std::string &site, const std::string &port) {
  std::filesystem::create_directories(site + "/sub");
  const std::string server = "http://127.0.0.1:" + port;
  write(site + "/index.html",
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Planted</title>\n"
        "<meta http-equiv=\"refresh\" content=\"600; url=missing-refresh.html\">\n"
        "<style>@import url(\"missing-import.css\"); p { background: url(missing-sheet-bg.png); }</style>\n"
        "</head>\n<body>\n"
        "<p><a href=\"good.html\">good</a> <a href=\"missing-page.html\">missing</a> <a href=\"based.html\">based</a>"
        "</p>\n<p style=\"background-image: url('missing-attr-bg.png')\">styled</p>\n"
        "<p><img src=\"missing-img.png\" srcset=\"good.png 1x, missing-2x.png 2x\" alt=\"image\"></p>\n"
        "<iframe src=\"missing-frame.html\" title=\"frame\"></iframe>\n"
        "<video poster=\"missing-poster.png\" controls><source src=\"missing-video.mp4\" type=\"video/mp4\"></video>\n"
        "<p><a href=\"" + server + "/s/404\">not found</a> <a href=\"" + server + "/s/410\">gone</a> <a href=\"" +
            server + "/s/429\">rate limited</a> <a href=\"" + server + "/http11/200\">HTTP/1.1 only</a></p>\n"
        "</body>\n</html>\n");
  write(site + "/based.html", "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Based"
                              "</title>\n<base href=\"sub/\">\n</head>\n<body>\n<p><a href=\"below.html\">below</a> "
                              "<a href=\"beside.html\">beside</a></p>\n</body>\n</html>\n");
  const std::string plain = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Page</title>"
                            "\n</head>\n<body>\n<p>Page.</p>\n</body>\n</html>\n";
  write(site + "/good.html", plain);
  write(site + "/beside.html", plain);
  write(site + "/sub/below.html", plain);
}

// The name of a link for the comparison: its address after the site folder, else after the server.
std::string nameOf(const std::string &address, const std::string &site, const std::string &port) {
  const std::string file = "file://" + site + "/";
  const std::string server = "http://127.0.0.1:" + port;
  if (address.rfind(file, 0) == 0) return address.substr(file.size());
  if (address.rfind(server, 0) == 0) return address.substr(server.size());
  return address;
}

int runMode(EngineApi &api, int64_t config, const std::string &site, const std::string &port, int tool,
            const char *mode) {
  api.QNBSetInteger3(16001, 0); // an empty link cache
  BatchWizClass options;
  options.setDefaults();
  options.tool = tool;
  options.flags |= bwflags::linkChecking;
  BatchWizTargetList list;
  for (const char *page : {"index.html", "based.html"}) {
    StrStore text;
    text.appendUnicodeString(u16::fromUtf8(site + "/" + page));
    insertTarget(nullptr, &list, &text, nullptr, inserthow::file, &options);
  }
  BatchWizardJobClass job;
  QuietSink sink;
  job.progressSink = &sink;
  job.engine = {&api, config, 0};
  const double seconds = wizardbench::runTimed(job, list, options);
  for (size_t i = 0; i < job.temporaryList.size(); ++i) {
    for (const TargetLinkEntry &entry : job.temporaryList.at(i)->links) {
      const std::string name = nameOf(u16::toUtf8(entry.link.absoluteUrl.view()), site, port);
      if (entry.link.status == 3) std::printf("bad %s %s\n", mode, name.c_str());
      if (entry.link.status == 4) std::printf("warning %s %s\n", mode, name.c_str());
    }
  }
  std::printf("seconds %s %.3f\n", mode, seconds);
  return 0;
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_planted_links SITE-FOLDER PORT\n");
    return 2;
  }
  const std::string site = std::filesystem::absolute(argv[1]).lexically_normal().string();
  const std::string port = argv[2];
  layOut(site, port);
  EngineApi api;
  int64_t config = -1;
  if (const int failed = wizardbench::loadEngine(api, config)) return failed;
  runMode(api, config, site, port, 1, "validation");
  runMode(api, config, site, port, 7, "links-only");
  std::fflush(stdout);
  return 0;
}
