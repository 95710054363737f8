// The editor's start-up: starts brd260 (given as the first argument) a number of times (the second argument, 20 by
// default) on Qt's offscreen platform with a page, each run in a private home, and reports the median and the worst
// time from the start of the program to its first idle step and to its main window's first paint, with the engine
// binding, the configuration load and the shutdown's write of every setting apart, and the peak resident size of the
// largest start. brd260 writes its moments into the file that BRD_EDITOR_STARTUP_REPORT names and closes itself.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "platform/process.h"
#include "platform/text.h"

namespace {

double nowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::map<std::string, double> readReport(const std::string &path) {
  std::map<std::string, double> moments;
  std::ifstream in(path);
  std::string name;
  double value = 0;
  while (in >> name >> value) moments[name] = value;
  return moments;
}

struct Figures {
  std::vector<double> firstIdle, firstPaint, binding, configuration, settingsWrite;
};

void report(const char *what, std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  std::printf("%-40s median %8.1f ms   worst %8.1f ms\n", what, median, values.back());
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: editor_startup BRD260 PAGE [STARTS]\n");
    return 2;
  }
  const std::string program = argv[1];
  const std::string page = argv[2];
  const int starts = argc > 3 ? std::atoi(argv[3]) : 20;
  const std::filesystem::path base = std::filesystem::temp_directory_path() / "brd-editor-startup";
  std::filesystem::remove_all(base);
  Figures figures;
  for (int i = 0; i < starts; ++i) {
    const std::filesystem::path home = base / std::to_string(i);
    std::filesystem::create_directories(home / "tmp");
    const std::string reportPath = (home / "report.txt").string();
    proc::RunOptions options;
    options.timeoutMs = 120000;
    const std::u16string h = u16::fromUtf8(home.string());
    options.environment = {{u"HOME", h},
                           {u"XDG_CONFIG_HOME", h + u"/.config"},
                           {u"XDG_DATA_HOME", h + u"/.local/share"},
                           {u"XDG_CACHE_HOME", h + u"/.cache"},
                           {u"TMPDIR", h + u"/tmp"},
                           {u"QT_QPA_PLATFORM", u"offscreen"},
                           {u"BRD_EDITOR_STARTUP_REPORT", u16::fromUtf8(reportPath)}};
    const double start = nowMs();
    const proc::RunResult run = proc::run({u16::fromUtf8(program), u16::fromUtf8(page)}, options);
    if (!run.exited || run.exitCode != 0) {
      std::fprintf(stderr, "start %d failed (exit %d): %s\n", i, run.exitCode, run.errorOutput.c_str());
      return 1;
    }
    std::map<std::string, double> m = readReport(reportPath);
    if (!m.count("first_idle") || !m.count("first_paint") || m["config_handle"] < 0 || m["settings_written"] != 1) {
      std::fprintf(stderr, "start %d gave no complete report\n", i);
      return 1;
    }
    figures.firstIdle.push_back(m["first_idle"] - start);
    figures.firstPaint.push_back(m["first_paint"] - start);
    figures.binding.push_back(m["bind_end"] - m["bind_start"]);
    figures.configuration.push_back(m["config_end"] - m["config_start"]);
    figures.settingsWrite.push_back(m["settings_write_end"] - m["settings_write_start"]);
  }
  std::filesystem::remove_all(base);
  std::printf("editor start-up, %d starts (offscreen, the engine library and the default configuration)\n", starts);
  report("start to the first idle step", figures.firstIdle);
  report("start to the main window's first paint", figures.firstPaint);
  report("binding the engine library", figures.binding);
  report("loading the configuration", figures.configuration);
  report("writing every setting (shutdown)", figures.settingsWrite);
  // The children's peak is the largest of their peaks (each start is one child, waited for).
  struct rusage children {};
  getrusage(RUSAGE_CHILDREN, &children);
  std::printf("%-40s %8.1f MiB\n", "peak resident size (the largest start)", children.ru_maxrss / 1024.0);
  return 0;
}
