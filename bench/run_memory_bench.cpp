// The memory of a whole validation run per input byte and per element: pages of short elements
// (<p><b>x</b></p>, as HTML), of indented short elements (texts over two lines between them), of links (one <a href>
// a line, so that the figure per element is the memory per recorded link), dense XML (<r><a>x</a><b/></r>) and, when
// the page corpus is there (bench/corpus/fetch-corpus), real pages: the bodies of the corpus pages one after the
// other in one document (see corpusBody), at about 100 KB and 10 MB, validated (job type 6) with the build's default
// configuration through the engine library. Each case runs in a child process of its own:
// after the configuration is loaded, a page of the case's unit once (its text and head, a few hundred bytes) pays
// what a process's first run makes once (the spelling dictionary, the configuration's per-tag records and tokenized
// programs), shown as the first run's cost; the peak resident size is then reset, and the peak that the run of the
// whole file adds is what is reported, per byte of the file and per element, with the run's messages per element.
// Last, a long-running process (see measureLongRunning): a 15 MiB page of short elements among small ones.
// The pages of the corpus give more messages than the default limits let through, so that case runs with the error
// and warning limits at their maximum: the run then reads the whole document, as a run under the limits would not.
// The style sheets are checked as sheet documents (job type 10) with CSS checking on and the same limits: sheets of
// one-class rules (.cN{color:red}, each class its own) and of the rules of the corpus's style sheets (the .css
// files of its packages, one after the other, from the first again after the last), at 100,000 and 1,000,000 rules
// for the first and about 100 KB and 10 MB for the second; their elements are their rules (a sheet's '{').
//
//   bench_run_memory [--benchmark_...]     the arguments of the other benchmarks are ignored
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <utility>
#include <vector>

#include "corpus_files.h"
#include "engine_library.h"

namespace {

// What a case's document is made of: its unit repeated (a "%lld" in it becomes the unit's number), the bodies of the
// corpus pages in turn, or the corpus's style sheets in turn.
enum class Source { unit, corpusPages, corpusSheets };

struct Case {
  const char *name;
  const char *extension;
  const char *head;
  const char *unit; // repeated; holds unitElements elements
  int64_t unitElements;
  const char *tail;
  Source source = Source::unit;
  int32_t documentKind = 6;  // the job's document kind: 6 HTML, 10 a style sheet
  bool sizedInUnits = false; // the two sizes are 100,000 and 1,000,000 units, not bytes
};

constexpr Case cases[] = {
    {"short HTML elements", "html", "<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n",
     "<p><b>x</b></p>\n", 2, "</body></html>\n"},
    {"indented HTML", "html", "<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n",
     "<div>\n  <p>x</p>\n</div>\n", 2, "</body></html>\n"},
    {"HTML links", "html", "<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n",
     "<a href=\"https://example.org/docs/library/page.html\">Library reference</a>\n", 1, "</body></html>\n"},
    {"dense XML", "xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n", "<r><a>x</a><b/></r>\n", 3,
     "</root>\n"},
    {"corpus pages", "html",
     "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>t</title></head><body>\n", nullptr, 0,
     "</body></html>\n", Source::corpusPages},
    {"one-class rules", "css", "", ".c%lld{color:red}\n", 1, "", Source::unit, 10, true},
    {"corpus sheets", "css", "", nullptr, 0, "", Source::corpusSheets, 10},
};

// The error and warning limits (configuration integers) and their maximum.
constexpr int32_t errorLimit = 4001;
constexpr int32_t warningLimit = 4002;
constexpr int32_t limitMaximum = 9999;
// The configuration flag of CSS checking (bit 0x1).
constexpr int32_t cssChecking = 1022;

// Replaces every from in text by to.
void replaceAll(std::string &text, const std::string &from, const std::string &to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The text of a file.
std::string fileText(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The body of a corpus page (the text between its body tags, without script elements) as the page-th part of one
// document: in a div of its own, with its id values, the fragment links and label references to them made its own
// (a prefix "pN-") and its access keys dropped, so that pages one after the other give about the messages each page
// gives alone instead of one per repeated id. Empty for a page without a body.
std::string corpusBody(const std::string &path, int64_t page) {
  const std::string document = fileText(path);
  const size_t open = document.find("<body");
  const size_t start = open == std::string::npos ? open : document.find('>', open);
  const size_t end = document.rfind("</body>");
  if (start == std::string::npos || end == std::string::npos || end <= start) return {};
  std::string body = document.substr(start + 1, end - start - 1);
  for (size_t at = body.find("<script"); at != std::string::npos; at = body.find("<script", at)) {
    const size_t close = body.find("</script>", at);
    body.erase(at, close == std::string::npos ? std::string::npos : close + 9 - at);
  }
  const std::string prefix = "p" + std::to_string(static_cast<long long>(page)) + "-";
  replaceAll(body, " id=\"", " id=\"" + prefix);
  replaceAll(body, "href=\"#", "href=\"#" + prefix);
  replaceAll(body, " for=\"", " for=\"" + prefix);
  for (size_t at = body.find(" accesskey=\""); at != std::string::npos; at = body.find(" accesskey=\"", at)) {
    const size_t close = body.find('"', at + 12);
    body.erase(at, close == std::string::npos ? std::string::npos : close + 1 - at);
  }
  return "<div class=\"page\">\n" + body + "\n</div>\n";
}

// The rules of a style sheet (its '{').
int64_t sheetRules(const std::string &text) {
  int64_t count = 0;
  for (const char c : text) count += c == '{';
  return count;
}

// The start tags of an HTML text ('<' and a letter).
int64_t startTags(const std::string &text) {
  int64_t count = 0;
  for (size_t at = text.find('<'); at != std::string::npos && at + 1 < text.size(); at = text.find('<', at + 1))
    if (const char next = text[at + 1]; (next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z')) ++count;
  return count;
}

// A line of /proc/self/status in kB (VmHWM, VmRSS).
int64_t statusKB(const char *field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line))
    if (line.compare(0, prefix.size(), prefix) == 0) return std::atoll(line.c_str() + prefix.size());
  return -1;
}

// Resets the peak resident size to the current one.
bool resetPeak() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  return static_cast<bool>(clear.flush());
}

// Writes a document of c's unit, repeated until the document holds target bytes (units when c is sized in units;
// once at least), to path; the elements it holds (for the corpus pages, their start tags; for sheets, their rules).
// The corpus's files are taken in turn, from the first again after the last.
int64_t writeCase(const Case &c, const std::vector<std::pair<std::string, uintmax_t>> &corpus, const std::string &path,
                  int64_t target, int64_t &bytes) {
  std::ofstream out(path, std::ios::binary);
  std::string text = c.head;
  int64_t elements = 0;
  int64_t units = 0;
  std::vector<std::string> sheets;
  if (c.source == Source::corpusSheets)
    for (const auto &file : corpus) sheets.push_back(fileText(file.first) + "\n");
  do {
    if (c.source == Source::unit) {
      char unit[256];
      std::snprintf(unit, sizeof unit, c.unit, static_cast<long long>(units));
      text += unit;
      elements += c.unitElements;
    } else if (c.source == Source::corpusPages) {
      text += corpusBody(corpus[static_cast<size_t>(units) % corpus.size()].first, units);
    } else {
      text += sheets[static_cast<size_t>(units) % sheets.size()];
    }
    ++units;
  } while ((c.sizedInUnits ? units : static_cast<int64_t>(text.size())) < target);
  text += c.tail;
  out << text;
  bytes = static_cast<int64_t>(text.size());
  return c.source == Source::unit ? elements : c.documentKind == 10 ? sheetRules(text) : startTags(text);
}

// Validates path; the result's messages, or -1 when the run gave no result.
int64_t validate(const benchengine::Engine &engine, int64_t configuration, const std::string &path,
                 int32_t documentKind) {
  int64_t errors = 0, warnings = 0, messages = 0;
  return benchengine::runHtmlFile(engine, configuration, benchengine::utf16(path), errors, warnings, documentKind,
                                  &messages)
             ? messages
             : -1;
}

// The child: writes the files, loads the engine and the configuration, runs the one-unit page and then the file,
// and prints the figures.
int measure(const Case &c, const std::vector<std::pair<std::string, uintmax_t>> &corpus, int64_t targetBytes) {
  const std::string path = benchengine::tempPath("run_memory", "document") + "." + c.extension;
  const std::string firstPath = benchengine::tempPath("run_memory", "first") + "." + c.extension;
  int64_t bytes = 0;
  int64_t firstBytes = 0;
  const int64_t elements = writeCase(c, corpus, path, targetBytes, bytes);
  writeCase(c, corpus, firstPath, 0, firstBytes);
  benchengine::Engine engine;
  if (!engine.load()) return 1;
  const int64_t configuration = benchengine::loadConfiguration(engine, benchengine::utf16(BRD_DEFAULT_CONFIGURATION));
  if (configuration < 0) return 1;
  if (c.source != Source::unit || c.documentKind == 10) {
    engine.setInteger(configuration, errorLimit, limitMaximum);
    engine.setInteger(configuration, warningLimit, limitMaximum);
  }
  if (c.documentKind == 10) engine.setFlag(configuration, cssChecking, 0x1, 1);
  const int64_t loaded = statusKB("VmRSS");
  const int64_t firstMessages = validate(engine, configuration, firstPath, c.documentKind);
  const int64_t before = statusKB("VmRSS");
  if (!resetPeak()) return 1;
  const int64_t messages = validate(engine, configuration, path, c.documentKind);
  const int64_t peak = statusKB("VmHWM");
  std::remove(path.c_str());
  std::remove(firstPath.c_str());
  const double added = static_cast<double>(peak - before) * 1024.0;
  std::printf("%-20s %6.2f MB %8lld elements  first run +%5.1f MB  then peak +%7.1f MB %6.1f B/byte %7.1f B/element"
              "  %5.2f messages/element\n",
              c.name, static_cast<double>(bytes) / 1e6, static_cast<long long>(elements),
              static_cast<double>(before - loaded) * 1024.0 / 1e6, added / 1e6, added / static_cast<double>(bytes),
              added / static_cast<double>(elements), static_cast<double>(messages) / static_cast<double>(elements));
  return messages >= 0 && firstMessages >= 0 ? 0 : 1;
}

// The child of the long-running case: a process that checks a small page (its start-up: the configuration's first
// run), then one page of c's unit of targetBytes, then 100 small pages, as a FastCGI responder or a batch job does;
// the resident size after each step, which after the small pages must come back near that of the start-up.
int measureLongRunning(const Case &c, int64_t targetBytes) {
  const std::string path = benchengine::tempPath("run_memory", "large") + "." + c.extension;
  const std::string smallPath = benchengine::tempPath("run_memory", "small") + "." + c.extension;
  int64_t bytes = 0;
  int64_t smallBytes = 0;
  writeCase(c, {}, path, targetBytes, bytes);
  writeCase(c, {}, smallPath, 4096, smallBytes);
  benchengine::Engine engine;
  if (!engine.load()) return 1;
  const int64_t configuration = benchengine::loadConfiguration(engine, benchengine::utf16(BRD_DEFAULT_CONFIGURATION));
  if (configuration < 0) return 1;
  bool ran = validate(engine, configuration, smallPath, c.documentKind) >= 0;
  const int64_t start = statusKB("VmRSS");
  if (!resetPeak()) return 1;
  ran = validate(engine, configuration, path, c.documentKind) >= 0 && ran;
  const int64_t peak = statusKB("VmHWM");
  const int64_t afterLarge = statusKB("VmRSS");
  for (int i = 0; i < 100; ++i) ran = validate(engine, configuration, smallPath, c.documentKind) >= 0 && ran;
  const int64_t end = statusKB("VmRSS");
  std::remove(path.c_str());
  std::remove(smallPath.c_str());
  std::printf("long-running process: start-up %6.1f MB, one %.1f MiB page of %s (peak %6.1f MB) then %6.1f MB, after "
              "100 pages of %lld bytes %6.1f MB (%+.1f MB from the start-up)\n",
              static_cast<double>(start) * 1024.0 / 1e6, static_cast<double>(bytes) / (1 << 20), c.name,
              static_cast<double>(peak) * 1024.0 / 1e6, static_cast<double>(afterLarge) * 1024.0 / 1e6,
              static_cast<long long>(smallBytes), static_cast<double>(end) * 1024.0 / 1e6,
              static_cast<double>(end - start) * 1024.0 / 1e6);
  return ran ? 0 : 1;
}

// Runs body in a child process; false when the child failed.
template <class Body> bool inChild(Body body) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    const int code = body();
    std::fflush(stdout);
    _exit(code);
  }
  int childStatus = 0;
  return child > 0 && waitpid(child, &childStatus, 0) == child && WIFEXITED(childStatus) &&
         WEXITSTATUS(childStatus) == 0;
}

} // namespace

int main() {
  int status = 0;
  const std::string corpusFolder = benchcorpus::defaultFolder();
  const auto pages = benchcorpus::htmlFiles(corpusFolder);
  const auto sheets = benchcorpus::styleSheetFiles(corpusFolder);
  for (const Case &c : cases) {
    const auto &corpus = c.source == Source::corpusSheets ? sheets : pages;
    if (c.source != Source::unit && corpus.empty()) {
      std::printf("%-20s no files in the corpus of %s (bench/corpus/fetch-corpus)\n", c.name, corpusFolder.c_str());
      continue;
    }
    const int64_t sizes[2] = {int64_t{100} * 1000, c.sizedInUnits ? int64_t{1000} * 1000 : int64_t{10} * 1000 * 1000};
    for (int64_t size : sizes) {
      if (!inChild([&] { return measure(c, corpus, size); })) {
        std::printf("%-20s the run at %lld bytes failed\n", c.name, static_cast<long long>(size));
        status = 1;
      }
    }
  }
  if (!inChild([] { return measureLongRunning(cases[0], int64_t{15} << 20); })) {
    std::printf("long-running process: a run failed\n");
    status = 1;
  }
  return status;
}
