// HTTP link checks through the engine library that hosts load: 1,000 and 10,000 links, each on its own path of the
// loopback server of tests/support answering after 5 ms, checked by one link-check job with the default pool of 15
// clients. Links per second and the heap per link must stay flat between the two sizes: the pool takes a client by
// a scan of its 15 positions, the job takes links from a queue, and each request's state goes with its end. The
// same for image links (JPEG files with 4 KB of metadata before their frame header), whose one GET reads the start
// of the body for the pixel size: the start read goes with the request, so the heap per link stays that of a link.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench_memory.h"
#include "engine_library.h"
#include "support/http_test_server.h"

namespace {

std::u16string wide(const std::string &text) { return std::u16string(text.begin(), text.end()); }

testhttp::HttpTestServer &server() {
  static std::unique_ptr<testhttp::HttpTestServer> running;
  if (!running) {
    const char *tmp = std::getenv("TMPDIR");
    std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/http_links_bench.XXXXXX";
    if (!mkdtemp(folder.data())) return *running;
    running = std::make_unique<testhttp::HttpTestServer>(folder);
  }
  return *running;
}

// The links of one run: each its own path, below prefix.
void checkLinks(benchmark::State &state, const std::string &prefix, const std::string &suffix, int64_t expectedWidth) {
  static benchengine::Engine engine;
  static const bool loaded = engine.load() && engine.setInteger3 && engine.setString3 && engine.getInteger5EZW;
  if (!loaded) {
    state.SkipWithError("the engine library does not load");
    return;
  }
  const int64_t count = state.range(0);
  int64_t bytesPerLink = 0;
  for (auto _ : state) {
    state.PauseTiming();
    engine.setInteger3(16001, 0);
    const int64_t before = heapInUse();
    const int64_t configuration = engine.getNewHandle(0x21);
    const int64_t job = engine.getNewHandle(2);
    engine.setInteger(job, 5001, 7);
    const std::string run = std::to_string(state.iterations());
    for (int64_t i = 0; i < count; ++i)
      engine.setString3(17002, wide(server().url('a', prefix + run + "/" + std::to_string(i) + suffix)).c_str());
    state.ResumeTiming();
    engine.runJob(0, configuration, job, 1);
    state.PauseTiming();
    bytesPerLink = (heapInUse() - before) / count;
    const std::u16string last = wide(server().url('a', prefix + run + "/" + std::to_string(count - 1) + suffix));
    if (engine.getInteger5EZW(25000, last.c_str()) != 4) state.SkipWithError("a link was not checked good");
    if (expectedWidth > 0 && engine.getInteger5EZW(25005, last.c_str()) != expectedWidth)
      state.SkipWithError("an image link did not get its width");
    engine.freeHandle(configuration, 0);
    engine.setInteger3(16001, 0);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["links_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations() * count), benchmark::Counter::kIsRate);
  state.counters["heap_bytes_per_link"] = static_cast<double>(bytesPerLink);
}

void BM_HttpLinks(benchmark::State &state) { checkLinks(state, "/slow/5/200/", "", 0); }
BENCHMARK(BM_HttpLinks)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HttpImageLinks(benchmark::State &state) { checkLinks(state, "/img/jpeg/64/48/4000/", ".jpg", 64); }
BENCHMARK(BM_HttpImageLinks)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
