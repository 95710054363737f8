// The editor's validation road: a page of 1 MB and one of 10 MB (the same valid block of markup repeated, after one
// image without alt text and one repeated word, so that the engine reads the whole page) validated through validateDocument with the engine library and its default configuration, the
// messages imported into the document, against promptworker on the same files. Reports MB/s of the editor's road
// and of promptworker, the share of the line-by-line hand-over and of the import in the editor's time, and the cost
// per MB at both sizes (flat when the road scales with the page).
//
// Usage: editor_validate_runs ENGINE_FOLDER PROMPTWORKER [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/documents/validate_document.h"
#include "platform/process.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// A page of about size bytes: two faults, then blocks of headings, paragraphs, a list and a table.
std::string makePage(size_t size) {
  static const std::string block =
      "<h2>Opening hours and prices</h2>\n"
      "<p>We are open every day from nine to five, and on holidays from ten to four.</p>\n"
      "<ul><li>Coffee</li><li>Tea</li><li>Fresh orange juice</li></ul>\n"
      "<table><tr><td>Monday</td><td>9-17</td></tr><tr><td>Sunday</td><td>10-16</td></tr></table>\n"
      "<p>Visit us <b>soon</b>.</p>\n";
  std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<title>Prices</title>\n</head>\n<body>\n"
                     "<img src=\"door.png\">\n<p>Welcome welcome</p>\n";
  while (page.size() + block.size() < size) page += block;
  page += "</body>\n</html>\n";
  return page;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Figures {
  std::vector<double> total, handOver, import, promptworker;
  int64_t messages = 0;
};

// The hand-over alone: the document's lines to a fresh job, as validateDocument hands them.
double timeHandOver(fileinfoclass &document) {
  const int64_t job = checkedQNBGetNewHandle(2);
  const Clock::time_point start = Clock::now();
  setJobTextFromEditDocument(editorEngine(), document.editDocument.get(), nullptr, job, &document, 0);
  const double elapsed = seconds(start, Clock::now());
  checkedQNBFreeHandle(job, 0);
  return elapsed;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: editor_validate_runs ENGINE_FOLDER PROMPTWORKER [RUNS]\n");
    return 2;
  }
  const std::string engineFolder = argv[1];
  const std::u16string promptworker = u16::fromUtf8(argv[2]);
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;
  const char *tmp = std::getenv("TMPDIR");
  const std::string folder = std::string(tmp ? tmp : "/tmp") + "/editor-validate";
  std::filesystem::create_directories(folder);

  auto globals = std::make_unique<EditorGlobals>();
  globals->config.programFolder.setString(u16::fromUtf8(engineFolder).c_str());
  if (globals->vol.loadEngineLibrary(0, 0) != volatileclass::loadOk || globals->vol.getConfigHandle() < 0) {
    std::fprintf(stderr, "the engine library in %s did not load\n", engineFolder.c_str());
    return 1;
  }

  std::printf("%-8s %10s %12s %12s %10s %10s %12s %12s\n", "page", "messages", "editor MB/s", "promptw MB/s",
              "hand-over", "import", "editor s/MB", "promptw s/MB");
  for (const size_t size : {size_t{1} << 20, size_t{10} << 20}) {
    const std::string page = makePage(size);
    const double megabytes = static_cast<double>(page.size()) / (1 << 20);
    const std::string path = folder + "/page-" + std::to_string(size >> 20) + "mb.html";
    std::ofstream(path, std::ios::binary) << page;
    Figures figures;
    for (int run = 0; run < runs; ++run) {
      fileinfoclass document(nullptr);
      document.editDocument->setText(u16::fromUtf8(page));
      document.file.path = u16::fromUtf8(path);
      document.file.isLocalFile = 1;
      figures.handOver.push_back(timeHandOver(document));
      const Clock::time_point start = Clock::now();
      if (validateDocument(editorGlobals(), &document, parserTypeOwn, validateflags::quiet) != 0) {
        std::fprintf(stderr, "the validation failed\n");
        return 1;
      }
      const Clock::time_point validated = Clock::now();
      document.importMessages();
      const Clock::time_point imported = Clock::now();
      figures.total.push_back(seconds(start, imported));
      figures.import.push_back(seconds(validated, imported));
      figures.messages = document.results.messages.summary[0];

      proc::RunOptions options;
      options.timeoutMs = 600000;
      const std::u16string output = u16::fromUtf8("-E(" + folder + "/out.txt),0,0");
      const Clock::time_point spawned = Clock::now();
      const proc::RunResult result = proc::run({promptworker, output, u16::fromUtf8(path)}, options);
      figures.promptworker.push_back(seconds(spawned, Clock::now()));
      if (!result.exited) std::fprintf(stderr, "promptworker did not end by itself\n");
    }
    const double total = median(figures.total), promptworkerTime = median(figures.promptworker);
    std::printf("%-8s %10lld %12.2f %12.2f %9.1f%% %9.1f%% %12.3f %12.3f\n",
                (std::to_string(size >> 20) + " MB").c_str(), static_cast<long long>(figures.messages),
                megabytes / total, megabytes / promptworkerTime, 100 * median(figures.handOver) / total,
                100 * median(figures.import) / total, total / megabytes, promptworkerTime / megabytes);
  }
  globals.reset();
  return 0;
}
