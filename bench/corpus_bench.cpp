// Validates every HTML page of the corpus (bench/corpus/fetch-corpus) through the engine library with the build's
// default configuration, as a host runs it: one HTML job (job type 6) per page. Prints the pages, their MB, MB/s (of
// processor time), the peak resident memory (after the first round and after all), the runs that gave no result, and
// the ten most frequent messages. When the build found a plain HTML parser that checks nothing (gumbo), the same
// files are parsed with it too and both rates are shown, round by round (BRD_CORPUS_ROUNDS rounds, 3 by default).
// The pages are taken in parts, one for each folder directly below FOLDER (the corpus has one per package, such as
// the HTML5 pages of one and the XHTML pages of another): each round parses a part's files with the plain parser and
// then checks them, part after part, so that a part's two rates are taken side by side. Each part's MB/s and ratio
// are the medians of the rounds', and so is the ratio of the whole. The plain parser runs in a child process started
// before the engine is loaded, so that its rate does not depend on the heap the check leaves behind (the C
// allocator's state changed the parser's rate by a fifth). The first lines (CPU seconds, MB/s) are the first
// round's, which includes the engine's start-up; the "each page once" lines give the first round's ratios, the
// figure of a host that checks every page once (a batch run, a command file), beside the rounds' medians.
//
//   bench_corpus [FOLDER]      FOLDER defaults to $BRD_CORPUS, else $XDG_CACHE_HOME/brindle/corpus/pages
//
// Without the folder it says so and exits with 0, so a run of every benchmark never needs the network. Run it on one
// core (taskset -c N). FOLDER may be one file; with BRD_CORPUS_LIST set, every message is listed with its place.
// Arguments that begin with "-" (those of the other benchmarks) are ignored.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#ifdef BRD_HAVE_GUMBO
#include <gumbo.h>
#endif

#include "corpus_files.h"
#include "engine_library.h"

namespace {

std::string corpusFolder(int argc, char **argv) {
  for (int i = 1; i < argc; ++i)
    if (argv[i][0] != '-') return argv[i];
  return benchcorpus::defaultFolder();
}

std::string utf8(const char16_t *text) {
  std::string out;
  for (; text && *text; ++text) out.push_back(*text < 0x80 ? static_cast<char>(*text) : '?');
  return out;
}

// The highest resident size of the process so far, in MB.
double peakResidentMB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The processor time of the process in seconds: on a shared machine it counts the work, not the waiting.
double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// The pages of one folder directly below the corpus folder (all of them when the corpus folder holds no folders).
using FileList = std::vector<std::pair<std::string, uintmax_t>>;

struct Part {
  std::string name;
  FileList files;
  double megabytes = 0;
  std::vector<double> checkSeconds;
  std::vector<double> plainSeconds;
};

// The files in parts by the first folder of their path below folder, in the files' order.
std::vector<Part> partsOf(const std::string &folder, const FileList &files) {
  std::vector<Part> parts;
  std::string prefix = folder;
  if (!prefix.empty() && prefix.back() != '/') prefix.push_back('/');
  for (const auto &file : files) {
    std::string name = ".";
    if (file.first.compare(0, prefix.size(), prefix) == 0) {
      const size_t slash = file.first.find('/', prefix.size());
      if (slash != std::string::npos) name = file.first.substr(prefix.size(), slash - prefix.size());
    }
    if (parts.empty() || parts.back().name != name) parts.push_back(Part{name, {}, 0, {}, {}});
    parts.back().files.push_back(file);
    parts.back().megabytes += static_cast<double>(file.second) / 1e6;
  }
  return parts;
}

double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct MessageCount {
  int64_t count = 0;
  int64_t pages = 0;
  int64_t type = 0;
};

#ifdef BRD_HAVE_GUMBO
// Parses every file with the plain parser (reading included, as the engine's run reads its file); the seconds.
double plainParse(const FileList &files, int64_t &failures) {
  const double start = cpuSeconds();
  for (const auto &[path, size] : files) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string document = text.str();
    GumboOutput *output = gumbo_parse_with_options(&kGumboDefaultOptions, document.data(), document.size());
    if (!output || !output->root) ++failures;
    if (output) gumbo_destroy_output(&kGumboDefaultOptions, output);
  }
  return cpuSeconds() - start;
}

// The plain parser in a child process of its own, started before the engine is loaded: for each part number it reads
// from the parent it parses the files of that part once and answers with the seconds and failures of that pass.
// Passes taken one after the other with the check's put the two rates side by side on a machine whose speed changes
// from second to second.
class PlainParser {
public:
  explicit PlainParser(const std::vector<Part> &parts) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0) return;
    if (pipe(fromChild) != 0) {
      close(toChild[0]);
      close(toChild[1]);
      return;
    }
    child_ = fork();
    if (child_ == 0) {
      close(toChild[1]);
      close(fromChild[0]);
      uint32_t part = 0;
      bool written = true;
      while (written && ::read(toChild[0], &part, sizeof part) == sizeof part && part < parts.size()) {
        int64_t failures = 0;
        const double seconds = plainParse(parts[part].files, failures);
        written = write(fromChild[1], &seconds, sizeof seconds) == sizeof seconds &&
                  write(fromChild[1], &failures, sizeof failures) == sizeof failures;
      }
      _exit(written ? 0 : 1);
    }
    close(toChild[0]);
    close(fromChild[1]);
    if (child_ < 0) {
      close(toChild[1]);
      close(fromChild[0]);
      return;
    }
    request_ = toChild[1];
    answer_ = fromChild[0];
    std::signal(SIGPIPE, SIG_IGN); // a child that ended makes pass fail instead of ending this process
  }
  PlainParser(const PlainParser &) = delete;
  PlainParser &operator=(const PlainParser &) = delete;
  ~PlainParser() {
    if (child_ <= 0) return;
    close(request_);
    close(answer_);
    int status = 0;
    waitpid(child_, &status, 0);
  }

  // One pass over the files of a part; false when the child cannot be started or gives no answer.
  bool pass(uint32_t part, double &seconds, int64_t &failures) {
    return child_ > 0 && write(request_, &part, sizeof part) == sizeof part &&
           ::read(answer_, &seconds, sizeof seconds) == sizeof seconds &&
           ::read(answer_, &failures, sizeof failures) == sizeof failures;
  }

private:
  pid_t child_ = -1;
  int request_ = -1;
  int answer_ = -1;
};
#endif

} // namespace

// Whether the cache folder ($XDG_CACHE_HOME, else ~/.cache) holds saved spelling answers.
static bool savedSpellingAnswers() {
  std::string cache;
  if (const char *xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/')
    cache = xdg;
  else if (const char *home = std::getenv("HOME"))
    cache = std::string(home) + "/.cache";
  std::error_code ec;
  for (const auto &entry : std::filesystem::directory_iterator(cache + "/tarnwick-works/spelling", ec))
    if (entry.path().extension() == ".answers") return true;
  return false;
}

int main(int argc, char **argv) {
  const std::string folder = corpusFolder(argc, argv);
  const auto files = benchcorpus::htmlFiles(folder);
  if (files.empty()) {
    std::printf("bench_corpus: no HTML pages in %s (bench/corpus/fetch-corpus downloads them); skipped\n",
                folder.c_str());
    return 0;
  }
  std::vector<Part> parts = partsOf(folder, files);
  // The spelling dictionaries' answers that an earlier run saved in the cache folder spare the first round the
  // dictionary's load when every word was asked before: the figures of that round depend on whether they are there.
  std::printf("spelling answers saved by an earlier run: %s\n", savedSpellingAnswers() ? "yes" : "none");
#ifdef BRD_HAVE_GUMBO
  PlainParser plain(parts);
#endif
  benchengine::Engine engine;
  if (!engine.load()) {
    std::fprintf(stderr, "bench_corpus: the engine library cannot be loaded\n");
    return 1;
  }
  const int64_t configuration = engine.getNewHandle(0x21);
  engine.setString(configuration, 7010, benchengine::utf16(BRD_DEFAULT_CONFIGURATION).c_str());
  if (configuration < 0 || engine.configuration(0, configuration, 0x2000 | 0x800000) != 1) {
    std::fprintf(stderr, "bench_corpus: the default configuration cannot be loaded\n");
    return 1;
  }
  engine.setFlag2(26000, 0x2000, 1); // numbered messages carry their numbers as ids

  uintmax_t bytes = 0;
  for (const auto &file : files) bytes += file.second;
  const double megabytes = static_cast<double>(bytes) / 1e6;

  // Each round times, part after part, a pass of the plain parser over the part's files and then one of the check. The
  // first round's check includes the engine's one-time start-up (the dictionary is opened by the first page that
  // holds a word that neither the answers saved by an earlier run nor those the build prepared answer, with the rule
  // they record: a word with letters outside Latin-1, for instance). The messages are counted after the timed rounds,
  // by a further pass that reads them back.
  int rounds = 3;
  if (const char *text = std::getenv("BRD_CORPUS_ROUNDS"); text && std::atoi(text) > 0) rounds = std::atoi(text);
  std::vector<double> checkSeconds;
  int64_t failures = 0;
  double firstPeak = 0;
#ifdef BRD_HAVE_GUMBO
  std::vector<double> plainSeconds;
  int64_t plainFailures = 0;
  bool plainRan = true;
#endif
  for (int round = 0; round < rounds; ++round) {
    int64_t passFailures = 0;
    double roundCheck = 0;
#ifdef BRD_HAVE_GUMBO
    double roundPlain = 0;
#endif
    for (uint32_t p = 0; p < parts.size(); ++p) {
      Part &part = parts[p];
#ifdef BRD_HAVE_GUMBO
      double parseSeconds = 0;
      int64_t parseFailures = 0;
      plainRan = plainRan && plain.pass(p, parseSeconds, parseFailures);
      part.plainSeconds.push_back(parseSeconds);
      roundPlain += parseSeconds;
      plainFailures = std::max(plainFailures, parseFailures);
#endif
      const double start = cpuSeconds();
      for (const auto &[path, size] : part.files) {
        int64_t errors = 0, warnings = 0;
        if (!benchengine::runHtmlFile(engine, configuration, benchengine::utf16(path), errors, warnings))
          ++passFailures;
      }
      part.checkSeconds.push_back(cpuSeconds() - start);
      roundCheck += part.checkSeconds.back();
    }
    checkSeconds.push_back(roundCheck);
#ifdef BRD_HAVE_GUMBO
    plainSeconds.push_back(roundPlain);
#endif
    failures = std::max(failures, passFailures);
    if (round == 0) firstPeak = peakResidentMB();
  }
  const double seconds = checkSeconds.front();
  const double peak = peakResidentMB();

  const bool list = std::getenv("BRD_CORPUS_LIST") != nullptr;
  std::map<std::pair<int64_t, std::string>, MessageCount> counts;
  int64_t errors = 0, warnings = 0, messages = 0;
  for (const auto &[path, size] : files) {
    const int64_t job = engine.getNewHandle(2);
    engine.setString(job, 8000, benchengine::utf16(path).c_str());
    engine.setInteger(job, 5000, 1);
    engine.setInteger(job, 5001, 6);
    const int64_t result = engine.runJob(0, configuration, job, 0);
    errors += engine.getIntegerEZ(result, 6000);
    warnings += engine.getIntegerEZ(result, 6001);
    const int64_t count = engine.getIntegerEZ(result, 6003);
    std::map<std::pair<int64_t, std::string>, bool> seen;
    for (int64_t i = 1; i <= count; ++i) {
      const int64_t id = engine.getInteger2EZ(result, 15015, i);
      const std::string full = utf8(engine.getString2(result, 12001, i));
      const std::string text = full.substr(0, 70);
      if (list)
        std::printf("%s:%lld:%lld: %lld %lld %s\n", path.c_str(),
                    static_cast<long long>(engine.getInteger2EZ(result, 15001, i)),
                    static_cast<long long>(engine.getInteger2EZ(result, 15002, i)),
                    static_cast<long long>(engine.getInteger2EZ(result, 15000, i)), static_cast<long long>(id),
                    full.c_str());
      MessageCount &entry = counts[{id, text}];
      ++entry.count;
      entry.type = engine.getInteger2EZ(result, 15000, i);
      if (!seen[{id, text}]) ++entry.pages;
      seen[{id, text}] = true;
    }
    messages += count;
    engine.freeHandle(result, 0);
    engine.freeHandle(job, 0);
  }

  std::printf("pages            %zu\n", files.size());
  std::printf("MB               %.2f\n", megabytes);
  std::printf("CPU seconds      %.3f\n", seconds);
  std::printf("MB/s             %.2f\n", megabytes / seconds);
  std::printf("peak memory MB   %.1f (first round; %.1f after %d rounds)\n", firstPeak, peak, rounds);
  std::printf("failures         %lld\n", static_cast<long long>(failures));
  std::printf("errors           %lld\nwarnings         %lld\nmessages         %lld\n", static_cast<long long>(errors),
              static_cast<long long>(warnings), static_cast<long long>(messages));

  std::vector<std::pair<std::pair<int64_t, std::string>, MessageCount>> ranked(counts.begin(), counts.end());
  std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.second.count > b.second.count; });
  std::printf("most frequent messages (count, pages, type, id, text):\n");
  for (size_t i = 0; i < ranked.size() && i < 10; ++i)
    std::printf("  %7lld %4lld  %lld  %lld  %s\n", static_cast<long long>(ranked[i].second.count),
                static_cast<long long>(ranked[i].second.pages), static_cast<long long>(ranked[i].second.type),
                static_cast<long long>(ranked[i].first.first), ranked[i].first.second.c_str());

#ifdef BRD_HAVE_GUMBO
  if (plainRan) {
    std::printf("plain parser MB/s %.2f (failures %lld; in a process of its own)\n", megabytes / plainSeconds.front(),
                static_cast<long long>(plainFailures));
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
      ratios.push_back(checkSeconds[round] / plainSeconds[round]);
      std::printf("round %-10d check MB/s %.2f, plain parser MB/s %.2f, ratio %.2f\n", round + 1,
                  megabytes / checkSeconds[round], megabytes / plainSeconds[round], ratios.back());
    }
    // Each part's medians, when there is more than one part.
    for (const Part &part : parts) {
      if (parts.size() < 2) break;
      std::vector<double> checkRates, plainRates, partRatios;
      for (int round = 0; round < rounds; ++round) {
        checkRates.push_back(part.megabytes / part.checkSeconds[round]);
        plainRates.push_back(part.megabytes / part.plainSeconds[round]);
        partRatios.push_back(part.checkSeconds[round] / part.plainSeconds[round]);
      }
      const double partRatio = median(partRatios);
      std::printf("part %s: %zu pages, %.2f MB, check MB/s %.2f, plain parser MB/s %.2f, ratio %.2f (%.2f times as "
                  "fast; medians of %d rounds)\n",
                  part.name.c_str(), part.files.size(), part.megabytes, median(checkRates), median(plainRates),
                  partRatio, 1 / partRatio, rounds);
      std::printf("part %s, each page once: ratio %.2f (%.2f times as fast; the first round)\n", part.name.c_str(),
                  partRatios.front(), 1 / partRatios.front());
    }
    const double ratio = median(ratios);
    std::printf("ratio            %.2f (median of %d rounds: the check takes this many times the plain parse; %.2f "
                "times as fast)\n",
                ratio, rounds, 1 / ratio);
    std::printf("each page once   %.2f (the first round, as a host that checks each page once in one process after "
                "the configuration load; %.2f times as fast)\n",
                ratios.front(), 1 / ratios.front());
  } else {
    std::printf("plain parser     could not be run in a process of its own\n");
  }
#else
  std::printf("plain parser     not built (gumbo was not found)\n");
#endif
  engine.freeHandle(configuration, 0);
  return failures == 0 ? 0 : 1;
}
