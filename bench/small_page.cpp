// One small page through the command line processor (bench/small-page): `promptworker -E(stdout),0,0 page.html` on
// a page of about 200 bytes, beside its floor, a process that only loads the engine library and binds its exports
// (small_page_floor). Both run as whole processes, one after the other, a number of times (the first argument, 20
// by default), each from its start to its exit; the median and the worst wall time and the median peak resident
// memory of each are reported, and what the page costs above the floor.
//
// promptworker runs as ./run runs it: in a private home whose data folder its first run fills (that run is not
// timed), with the build's compiled default configuration put in place of the one it copied there. The spelling
// dictionary's answers that a run saves in the cache folder serve the runs after it; a third row gives the page's
// runs with the cache folder emptied before each (a first run: the answers the build prepared serve, and the
// dictionary loads only for a word they do not hold).
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char **environ;

namespace {

namespace fs = std::filesystem;

// The page: a title, a heading and a paragraph of a few words (the spelling of its text is checked).
constexpr const char *smallPage = "<!DOCTYPE html>\n"
                                  "<html lang=\"en\">\n"
                                  "<head>\n"
                                  "<meta charset=\"utf-8\">\n"
                                  "<title>A small page</title>\n"
                                  "</head>\n"
                                  "<body>\n"
                                  "<h1>Hello</h1>\n"
                                  "<p>This page holds a heading and one short paragraph.</p>\n"
                                  "</body>\n"
                                  "</html>\n";

struct Run {
  double ms = 0;
  double peakMb = 0;
};

// Runs the program with the environment (NAME=VALUE entries on top of this process's), its standard output into
// the file outputPath; false when it could not start or did not exit with status 0.
bool runOnce(const std::vector<std::string> &arguments, const std::vector<std::string> &environment,
             const std::string &outputPath, Run &run) {
  std::vector<std::string> entries = environment;
  for (char **e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (std::none_of(environment.begin(), environment.end(),
                     [&name](const std::string &mine) { return mine.compare(0, name.size() + 1, name + "=") == 0; }))
      entries.push_back(entry);
  }
  std::vector<char *> envp, argv;
  for (std::string &e : entries) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> args = arguments;
  for (std::string &a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[0]);
    return false;
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return false;
  run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  run.peakMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s ended with status %d\n", argv[0], WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return false;
  }
  return true;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Figures {
  std::vector<double> ms, peakMb;
  double medianMs() const { return median(ms); }
  double medianMb() const { return median(peakMb); }
};

void report(const char *what, const Figures &f) {
  std::printf("%-44s median %7.1f ms  worst %7.1f ms  peak memory median %6.1f MB\n", what, f.medianMs(),
              *std::max_element(f.ms.begin(), f.ms.end()), f.medianMb());
}

std::string readFile(const fs::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

int main(int argc, char **argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 20;
  if (runs < 1) {
    std::fprintf(stderr, "usage: small_page_runs [RUNS]\n");
    return 2;
  }
  const fs::path base = fs::temp_directory_path() / ("brd-small-page-" + std::to_string(getpid()));
  fs::remove_all(base);
  const fs::path home = base / "home";
  fs::create_directories(home / "tmp");
  fs::create_directories(home / "share");
  fs::create_directories(home / "config");
  const fs::path page = base / "page.html";
  std::ofstream(page, std::ios::binary) << smallPage;
  const fs::path output = base / "output.txt";
  const std::string h = home.string();
  const std::vector<std::string> environment = {"HOME=" + h, "XDG_DATA_HOME=" + h + "/share",
                                                "XDG_CONFIG_HOME=" + h + "/config", "XDG_CACHE_HOME=" + h + "/cache",
                                                "TMPDIR=" + h + "/tmp"};
  const std::vector<std::string> pageRun = {BRD_PROMPTWORKER, "-E(stdout),0,0", page.string()};
  const std::vector<std::string> floorRun = {BRD_SMALL_PAGE_FLOOR, BRD_ENGINE_SO};

  // The first run writes the settings and fills the data folder; the build's configuration then replaces the copy.
  Run first;
  if (!runOnce(pageRun, environment, output.string(), first)) return 1;
  int replaced = 0;
  for (const fs::directory_entry &entry : fs::recursive_directory_iterator(home / "share"))
    if (entry.is_regular_file() && entry.path().filename() == "brindleV260.cfg") {
      fs::copy_file(BRD_DEFAULT_CONFIGURATION, entry.path(), fs::copy_options::overwrite_existing);
      ++replaced;
    }
  if (replaced == 0) {
    std::fprintf(stderr, "the first run left no configuration in %s\n", (home / "share").c_str());
    return 1;
  }
  if (!runOnce(pageRun, environment, output.string(), first)) return 1;
  const std::string results = readFile(output);
  if (results.find("ENDOFFILE=YES") == std::string::npos) {
    std::fprintf(stderr, "promptworker gave no complete results:\n%s\n", results.c_str());
    return 1;
  }

  Figures floor, small, fresh;
  for (int i = 0; i < runs; ++i) {
    Run f, p, n;
    if (!runOnce(floorRun, environment, output.string(), f)) return 1;
    if (!runOnce(pageRun, environment, output.string(), p)) return 1;
    fs::remove_all(home / "cache");
    if (!runOnce(pageRun, environment, output.string(), n)) return 1;
    floor.ms.push_back(f.ms);
    floor.peakMb.push_back(f.peakMb);
    small.ms.push_back(p.ms);
    small.peakMb.push_back(p.peakMb);
    fresh.ms.push_back(n.ms);
    fresh.peakMb.push_back(n.peakMb);
  }
  fs::remove_all(base);
  std::printf("one small page (%zu bytes) through promptworker -E(stdout),0,0, %d runs each, whole processes\n",
              std::char_traits<char>::length(smallPage), runs);
  report("floor: load the engine library, bind exports", floor);
  report("promptworker on the page", small);
  report("the same without saved spelling answers", fresh);
  std::printf("%-44s median %7.1f ms  peak memory %+6.1f MB\n", "the page above the floor",
              small.medianMs() - floor.medianMs(), small.medianMb() - floor.medianMb());
  return 0;
}
