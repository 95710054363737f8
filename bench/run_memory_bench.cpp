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
// Then the records kept per distinct name and per rule: 100,000 and 1,000,000 sibling custom elements of distinct
// names (<x-eN>x</x-eN>), as many nested ones (then closed), as many nested tables (<table><tr><td>, then
// closed), as many directives of unknown names in one
// Content-Security-Policy meta element, and the framework-like sheet (frameworkSheet) repeated to about 100 KB and
// 10 MB; the elements of the policy case are its directives.
//
//   bench_run_memory [--benchmark_...] [NAME...]   the arguments of the other benchmarks are ignored; NAME runs
//                                                  the cases whose names hold it (the long-running one with the first)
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
// corpus pages in turn, the corpus's style sheets in turn, or the framework-like sheet (frameworkSheet) repeated.
enum class Source { unit, corpusPages, corpusSheets, frameworkSheet };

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
  const char *closing = nullptr; // when set, written once per unit after the units, last unit first (nesting)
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
    {"distinct elements", "html", "<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n",
     "<x-e%1$lld>x</x-e%1$lld>\n", 1, "</body></html>\n", Source::unit, 6, true},
    {"nested distinct", "html", "<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n",
     "<x-e%lld>\n", 1, "</body></html>\n", Source::unit, 6, true, "</x-e%lld>\n"},
    {"nested tables", "html", "<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n",
     "<table><tr><td>\n", 3, "</body></html>\n", Source::unit, 6, true, "</td></tr></table>\n"},
    {"CSP directives", "html",
     "<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title>\n<meta http-equiv=\"Content-Security-Policy\" "
     "content=\"",
     "x-d%lld 'self'; ", 1, "\"></head><body>\n<p>x</p>\n</body></html>\n", Source::unit, 6, true},
    {"framework sheet", "css", "", nullptr, 0, "", Source::frameworkSheet, 10},
};

// A style sheet of a layout framework's kind, written for this benchmark: a reset, a grid, components with states,
// utilities and breakpoints; the "framework sheet" case repeats it.
constexpr const char *frameworkSheet = R"css(:root{--fw-blue:#0d6efd;--fw-gray:#6c757d;--fw-font:system-ui,-apple-system,"Segoe UI",sans-serif}
*,*::before,*::after{box-sizing:border-box}
body{margin:0;font-family:var(--fw-font);font-size:1rem;font-weight:400;line-height:1.5;color:#212529;background-color:#fff;-webkit-text-size-adjust:100%}
h1,h2,h3,h4,h5,h6{margin-top:0;margin-bottom:.5rem;font-weight:500;line-height:1.2}
h1{font-size:calc(1.375rem + 1.5vw)}
p{margin-top:0;margin-bottom:1rem}
a{color:var(--fw-blue);text-decoration:underline}
a:hover{color:#0a58ca}
a:not([href]):not([class]),a:not([href]):not([class]):hover{color:inherit;text-decoration:none}
img,svg{vertical-align:middle}
table{caption-side:bottom;border-collapse:collapse}
button,input,select,textarea{margin:0;font-family:inherit;font-size:inherit;line-height:inherit}
[type=button]:not(:disabled),[type=submit]:not(:disabled),button:not(:disabled){cursor:pointer}
.container,.container-fluid{width:100%;padding-right:.75rem;padding-left:.75rem;margin-right:auto;margin-left:auto}
@media (min-width:576px){.container{max-width:540px}}
@media (min-width:768px){.container{max-width:720px}}
@media (min-width:992px){.container{max-width:960px}}
.row{display:flex;flex-wrap:wrap;margin-top:calc(-1 * 0px);margin-right:-.75rem;margin-left:-.75rem}
.row>*{flex-shrink:0;width:100%;max-width:100%;padding-right:.75rem;padding-left:.75rem}
.col{flex:1 0 0%}
.col-1{flex:0 0 auto;width:8.33333333%}
.col-2{flex:0 0 auto;width:16.66666667%}
.col-3{flex:0 0 auto;width:25%}
.col-4{flex:0 0 auto;width:33.33333333%}
.col-6{flex:0 0 auto;width:50%}
.col-12{flex:0 0 auto;width:100%}
@media (min-width:768px){.col-md-4{flex:0 0 auto;width:33.33333333%}.col-md-8{flex:0 0 auto;width:66.66666667%}}
.btn{display:inline-block;padding:.375rem .75rem;font-size:1rem;font-weight:400;line-height:1.5;color:#212529;text-align:center;vertical-align:middle;cursor:pointer;user-select:none;border:1px solid transparent;border-radius:.375rem;transition:color .15s ease-in-out,background-color .15s ease-in-out,border-color .15s ease-in-out}
.btn:hover{color:#212529;text-decoration:none}
.btn:focus-visible{outline:0;box-shadow:0 0 0 .25rem rgba(13,110,253,.25)}
.btn:disabled,.btn.disabled{pointer-events:none;opacity:.65}
.btn-primary{color:#fff;background-color:#0d6efd;border-color:#0d6efd}
.btn-primary:hover{color:#fff;background-color:#0b5ed7;border-color:#0a58ca}
.btn-secondary{color:#fff;background-color:var(--fw-gray);border-color:var(--fw-gray)}
.btn-lg{padding:.5rem 1rem;font-size:1.25rem;border-radius:.5rem}
.card{position:relative;display:flex;flex-direction:column;min-width:0;word-wrap:break-word;background-color:#fff;background-clip:border-box;border:1px solid rgba(0,0,0,.175);border-radius:.375rem}
.card-body{flex:1 1 auto;padding:1rem}
.card-title{margin-bottom:.5rem}
.card>.list-group:first-child{border-top-width:0}
.nav{display:flex;flex-wrap:wrap;padding-left:0;margin-bottom:0;list-style:none}
.nav-link{display:block;padding:.5rem 1rem;color:var(--fw-blue);text-decoration:none}
.nav-link:focus,.nav-link:hover{color:#0a58ca}
.navbar{position:relative;display:flex;flex-wrap:wrap;align-items:center;justify-content:space-between;padding:.5rem 1rem}
.navbar-brand{padding-top:.3125rem;padding-bottom:.3125rem;margin-right:1rem;font-size:1.25rem;white-space:nowrap}
.form-control{display:block;width:100%;padding:.375rem .75rem;font-size:1rem;line-height:1.5;color:#212529;background-color:#fff;border:1px solid #dee2e6;appearance:none;border-radius:.375rem}
.form-control:focus{color:#212529;background-color:#fff;border-color:#86b7fe;outline:0;box-shadow:0 0 0 .25rem rgba(13,110,253,.25)}
.form-control::placeholder{color:var(--fw-gray);opacity:1}
.alert{position:relative;padding:1rem;margin-bottom:1rem;border:1px solid transparent;border-radius:.375rem}
.alert-warning{color:#664d03;background-color:#fff3cd;border-color:#ffecb5}
.badge{display:inline-block;padding:.35em .65em;font-size:.75em;font-weight:700;line-height:1;color:#fff;text-align:center;white-space:nowrap;vertical-align:baseline;border-radius:.375rem}
.badge:empty{display:none}
.modal{position:fixed;top:0;left:0;z-index:1055;display:none;width:100%;height:100%;overflow-x:hidden;overflow-y:auto;outline:0}
.modal-dialog{position:relative;width:auto;margin:.5rem;pointer-events:none}
.fade{transition:opacity .15s linear}
@media (prefers-reduced-motion:reduce){.fade{transition:none}}
.fade:not(.show){opacity:0}
@keyframes fw-spinner{to{transform:rotate(360deg)}}
.spinner{display:inline-block;width:2rem;height:2rem;border:.25em solid currentcolor;border-right-color:transparent;border-radius:50%;animation:.75s linear infinite fw-spinner}
.visually-hidden{position:absolute!important;width:1px!important;height:1px!important;padding:0!important;margin:-1px!important;overflow:hidden!important;clip:rect(0,0,0,0)!important;white-space:nowrap!important;border:0!important}
.d-none{display:none!important}
.d-flex{display:flex!important}
.justify-content-between{justify-content:space-between!important}
.align-items-center{align-items:center!important}
.m-0{margin:0!important}
.mt-3{margin-top:1rem!important}
.p-2{padding:.5rem!important}
.text-center{text-align:center!important}
.text-muted{color:var(--fw-gray)!important}
.fw-bold{font-weight:700!important}
.w-100{width:100%!important}
@media (min-width:992px){.d-lg-none{display:none!important}.d-lg-flex{display:flex!important}}
@media print{.d-print-none{display:none!important}}
)css";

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
    } else if (c.source == Source::corpusSheets) {
      text += sheets[static_cast<size_t>(units) % sheets.size()];
    } else {
      text += frameworkSheet;
    }
    ++units;
  } while ((c.sizedInUnits ? units : static_cast<int64_t>(text.size())) < target);
  for (int64_t unit = units - 1; c.closing && unit >= 0; --unit) {
    char closing[256];
    std::snprintf(closing, sizeof closing, c.closing, static_cast<long long>(unit));
    text += closing;
  }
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

int main(int argc, char **argv) {
  // An argument that does not begin with "--" picks the cases whose names hold it.
  std::vector<std::string> picks;
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind("--", 0) != 0) picks.emplace_back(argv[i]);
  const auto picked = [&](const Case &c) {
    if (picks.empty()) return true;
    for (const std::string &pick : picks)
      if (std::string(c.name).find(pick) != std::string::npos) return true;
    return false;
  };
  int status = 0;
  const std::string corpusFolder = benchcorpus::defaultFolder();
  const auto pages = benchcorpus::htmlFiles(corpusFolder);
  const auto sheets = benchcorpus::styleSheetFiles(corpusFolder);
  for (const Case &c : cases) {
    if (!picked(c)) continue;
    const auto &corpus = c.source == Source::corpusSheets ? sheets : pages;
    if ((c.source == Source::corpusPages || c.source == Source::corpusSheets) && corpus.empty()) {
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
  if (picked(cases[0]) && !inChild([] { return measureLongRunning(cases[0], int64_t{15} << 20); })) {
    std::printf("long-running process: a run failed\n");
    status = 1;
  }
  return status;
}
