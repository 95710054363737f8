// The line tools through the engine: lower-case conversion (job type 1), tag removal (3) and attribute quoting (11)
// of documents of 10,000 and 100,000 lines, each a file job whose output file is written over a copy of the
// document, with the build's default configuration through the engine library loaded with dlopen. Each tool carries
// its state from line to line and the quoting scans the whole text once: the cost per line must not grow with the
// number of lines.
//
// items/s counts the document's lines.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "engine_library.h"

namespace {

// One line of markup with unquoted, quoted and upper-case parts, a comment every tenth line.
std::string line(int64_t n) {
  const std::string i = std::to_string(n);
  if (n % 10 == 9) return "<!-- NOTE " + i + " -->\n";
  return "<P CLASS=Row" + i + " ID=\"r" + i + "\"><A HREF=p" + i + ".html TITLE='t'>Item " + i + "</A> &amp; text</P>\n";
}

std::string folderPath() {
  const char *tmp = std::getenv("TMPDIR");
  return std::string(tmp && *tmp ? tmp : "/tmp") + "/document_tools_bench_" + std::to_string(getpid());
}

bool writeDocument(const std::string &path, int64_t lines) {
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  for (int64_t n = 0; n < lines; ++n) std::fputs(line(n).c_str(), out);
  std::fclose(out);
  return true;
}

void run(benchmark::State &state, int32_t type) {
  static benchengine::Engine engine;
  static bool loaded = engine.load();
  if (!loaded) {
    state.SkipWithError("the engine library does not load");
    return;
  }
  const int64_t configuration = benchengine::loadConfiguration(engine, benchengine::utf16(BRD_DEFAULT_CONFIGURATION));
  if (configuration < 0) {
    state.SkipWithError("the default configuration does not load");
    return;
  }
  engine.setFlag(configuration, 1005, 1, 0); // no backup files left behind
  const int64_t lines = state.range(0);
  const std::string path = folderPath() + "_" + std::to_string(type) + "_" + std::to_string(lines) + ".html";
  for (auto _ : state) {
    state.PauseTiming();
    if (!writeDocument(path, lines)) {
      state.SkipWithError("the document cannot be written");
      break;
    }
    const int64_t job = engine.getNewHandle(2);
    engine.setString(job, 8000, benchengine::utf16(path).c_str());
    engine.setString(job, 8001, benchengine::utf16(path).c_str());
    engine.setInteger(job, 5000, 1);
    engine.setInteger(job, 5001, type);
    engine.setFlag(job, 2000, 0x10, 1);
    state.ResumeTiming();
    const int64_t result = engine.runJob(0, configuration, job, 0);
    state.PauseTiming();
    if (result < 0) state.SkipWithError("the tool job failed");
    engine.freeHandle(result, 0);
    engine.freeHandle(job, 0);
    state.ResumeTiming();
  }
  std::remove(path.c_str());
  engine.freeHandle(configuration, 0);
  state.SetItemsProcessed(state.iterations() * lines);
}

void lowerCase(benchmark::State &state) { run(state, 1); }
void removeTags(benchmark::State &state) { run(state, 3); }
void quoteValues(benchmark::State &state) { run(state, 11); }

} // namespace

BENCHMARK(lowerCase)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(removeTags)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(quoteValues)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
