// The rule-language interpreter on a long-running program: a loop of one million iterations doing integer arithmetic,
// comparisons, an if/else, an indexed array element and string building. Programs run for every tag of every
// document, so the per-token cost of the evaluator is what this measures. (Operators have no precedence and bind
// everything to their right, hence the parentheses.)
#include "base/str_store_ex.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int64_t kIterations = 1'000'000;

constexpr char16_t kProgram[] = uR"(
  $sum = 0; $text = ''; $odd = 0;
  for ($i = 0; $i < 1000000; $i++) {
    $sum += (($i * 3) + 7) % 11;
    if (($i % 2) == 1) { $odd++; } else { $counts[$i % 8] = $sum - $odd; }
    $text += 'ab';
  }
)";

void loopOfOneMillionIterations(benchmark::State &state) {
  StrStoreEx source;
  source.setString(kProgram);
  KZProgramStore program;
  program.tokenize(&source, 0);
  if (program.errorInfo && program.errorInfo->hasError()) {
    state.SkipWithError("the program does not tokenize");
    return;
  }
  for (auto _ : state) {
    InterpreterW interpreter;
    interpreter.runTokenizedProgram(&program, programStartTag);
    if (interpreter.errorInfo.hasError() || interpreter.variables.getInteger(u"i") != kIterations) {
      StrStore error;
      interpreter.errorInfo.getText(error);
      state.SkipWithError(("the program did not run to its end: " + u16::toUtf8(error.view())).c_str());
      return;
    }
    benchmark::DoNotOptimize(interpreter.variables.getInteger(u"sum"));
  }
  state.SetItemsProcessed(state.iterations() * kIterations);
}
BENCHMARK(loopOfOneMillionIterations)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
