// Recording the links of a page at two sizes (5,000 and 50,000 links): the link list pass over a text list of
// distinct links, then the status of every link stored as a link checker does it (each recorded link found again by
// its text). Finding a recorded link goes through the link index, so the cost per link must not grow with the page.
// A list that repeats one address (100 KB and 10 MB of lines) records every line under the same text: the cost per
// line must not grow with the number of equal texts already recorded.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "base/str_store.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/job_class.h"
#include "engine/core/engine_links.h"
#include "engine/core/val_engine.h"
#include "platform/text.h"

namespace {

void fillLinkList(JobClass &job, int64_t count) {
  job.document.clear();
  for (int64_t i = 0; i < count; ++i)
    job.document.addLineUnits(u16::formatString(u"https://example.org/section%lld/page%lld.html",
                                                static_cast<long long>(i % 97), static_cast<long long>(i)),
                              0);
}

// Runs work (timed) on a new engine over job for each iteration; making and freeing the engine are not timed.
template <class Work> void eachOnNewEngine(benchmark::State &state, JobClass &job, Work work) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<ValEngine>();
    engine->run.job = &job;
    state.ResumeTiming();
    work(*engine);
    state.PauseTiming();
    engine->run.job = nullptr;
    engine.reset();
    state.ResumeTiming();
  }
}

void BM_LinkListAndStatus(benchmark::State &state) {
  engineLazyInit();
  JobClass job;
  fillLinkList(job, state.range(0));
  eachOnNewEngine(state, job, [&](ValEngine &engine) {
    engine.go_LinkList();
    StrStore text;
    LinkArgs status;
    status.text = &text;
    status.flags = LinkArgs::alreadyRecorded;
    status.statusText = u"200 OK";
    for (uint64_t i = 0; i < job.document.lines.inarray; ++i) {
      const std::u16string_view line = job.document.lines[i]->view();
      text.setStringAndStringLength(line.data(), static_cast<int64_t>(line.size()));
      engine.addLink(status);
    }
    benchmark::DoNotOptimize(engine.linkCount);
  });
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A text list of one address repeated over range(0) bytes, then that address found again.
void BM_LinkListRepeated(benchmark::State &state) {
  engineLazyInit();
  const std::u16string line = u"https://example.org/app/index.html";
  const int64_t count = state.range(0) / static_cast<int64_t>(line.size() + 1);
  JobClass job;
  for (int64_t i = 0; i < count; ++i) job.document.addLineUnits(line.c_str(), 0);
  eachOnNewEngine(state, job, [&](ValEngine &engine) {
    engine.go_LinkList();
    benchmark::DoNotOptimize(engine.findLinkForStatus(line, 0));
  });
  state.SetItemsProcessed(state.iterations() * count);
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_LinkListRepeated)->Arg(100 << 10)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinkListAndStatus)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
