// The results writers of a run (ValEngine::writeResults) in the name=value and the JSON form, at two sizes each:
// 20,000 and 200,000 short messages, and one message of 100,000 and 1,000,000 units (the findings of a long policy)
// with a quote, a slash and a line break among every hundred units. The cost per message and per unit must not grow
// with the count or the length.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/api/settings_flags.h"
#include "engine/core/msg_record.h"
#include "engine/core/val_engine.h"
#include "platform/text.h"
#include "results_test_support.h"

namespace {

// A run as the results writers find it at the end of a document (the engine tests' run: a configuration, a job, a
// result with its message list and the engine's settings), with a one-line document and the machine-readable form.
class Run : public coretest::EngineRun {
public:
  explicit Run(uint32_t jobFlags2) {
    setDocument({u"<p>x</p>"});
    job->settings.jobFlags = settings::jobMachineReadable;
    job->settings.jobFlags2 = jobFlags2;
  }

  // Writes the results once more (a run writes them once): the lines of the last time are dropped untimed.
  void write(benchmark::State &state) {
    state.PauseTiming();
    result->resultLines.clear();
    engine->runFlags &= ~uint32_t{ValEngine::runResultsWritten};
    state.ResumeTiming();
    engine->writeResults();
  }
};

uint32_t formOf(benchmark::State &state, int argument) { return state.range(argument) ? settings::job2Json : 0; }

void BM_WriteManyMessages(benchmark::State &state) {
  Run run(formOf(state, 1));
  const int64_t count = state.range(0);
  for (int64_t i = 0; i < count; ++i)
    run.addMessage(MsgRecord::typeError,
                   u16::formatString(u"The attribute \"a%lld\" of element <x> is not known.", static_cast<long long>(i)),
                   1, 1 + i % 80, 3);
  for (auto _ : state) run.write(state);
  state.counters["lines"] = static_cast<double>(run.result->resultLines.lines.inarray);
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_WriteOneLongMessage(benchmark::State &state) {
  Run run(formOf(state, 1));
  const auto units = static_cast<size_t>(state.range(0));
  std::u16string text(u"The policy has problems: ");
  while (text.size() < units) text += u"directive \"x-d\" is unrecognized, see /policy\r\nand the next one, ";
  text.resize(units);
  run.addMessage(MsgRecord::typeError, text, 1, 44, 3);
  for (auto _ : state) run.write(state);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// Arguments: the count of messages or the units of the one message, then 0 for the name=value form, 1 for JSON.
// A fixed number of iterations, so that an instruction count of the run (callgrind) compares between builds.
BENCHMARK(BM_WriteManyMessages)->Args({20000, 0})->Args({200000, 0})->Args({20000, 1})->Args({200000, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WriteOneLongMessage)->Args({100000, 0})->Args({1000000, 0})->Args({100000, 1})->Args({1000000, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();
