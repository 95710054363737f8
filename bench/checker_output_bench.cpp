// The readers of the output of HTML Tidy, the PHP syntax check and nsgmls (improving on), over 1,000 and 10,000
// output lines: the whole output is read as the join reads it, so the cost per line must not grow with the number
// of lines.
//
// items/s counts the output lines.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/file_store.h"
#include "engine/tools/checker_output.h"
#include "platform/text.h"

namespace {

void fillTidy(FileStore &lines, int64_t count) {
  static const char *const messages[] = {"Warning: missing </b> before </p>", "Warning: <table> lacks \"summary\" "
                                         "attribute", "Error: <foo> is not recognized!", "Warning: blank 'title' "
                                         "element"};
  for (int64_t n = 0; n < count; ++n)
    lines.addLineUnits(u16::fromUtf8("line " + std::to_string(n + 1) + " column 7 - " + messages[n % 4]), 0);
}

void fillPhp(FileStore &lines, int64_t count) {
  for (int64_t n = 0; n < count; ++n)
    lines.addLineUnits(u16::fromUtf8("PHP Warning:  Undefined variable $x in Standard input code on line " +
                                     std::to_string(n + 1)),
                       0);
}

void fillNsgmls(FileStore &lines, int64_t count) {
  static const char *const messages[] = {"E: end tag for \"B\" omitted, but its declaration does not permit this",
                                         "start tag was here", "E: end tag for \"b\" omitted, but OMITTAG NO was "
                                         "specified", "W: end tag for \"ul\" which is not finished"};
  for (int64_t n = 0; n < count; ++n)
    lines.addLineUnits(u16::fromUtf8("onsgmls:<OSFD>0:" + std::to_string(n + 1) + ":52:" + messages[n % 4]), 0);
}

template <void (*Fill)(FileStore &, int64_t),
          void (*Read)(const FileStore &, bool, std::vector<tools::CheckerFinding> &)>
void readOutput(benchmark::State &state) {
  const int64_t count = state.range(0);
  FileStore lines;
  Fill(lines, count);
  std::vector<tools::CheckerFinding> findings;
  for (auto _ : state) {
    findings.clear();
    Read(lines, true, findings);
    benchmark::DoNotOptimize(findings.data());
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_TidyOutput(benchmark::State &state) { readOutput<fillTidy, tools::parseTidyOutput>(state); }
void BM_PhpOutput(benchmark::State &state) { readOutput<fillPhp, tools::parsePhpOutput>(state); }
void BM_NsgmlsOutput(benchmark::State &state) { readOutput<fillNsgmls, tools::parseNsgmlsOutput>(state); }

BENCHMARK(BM_TidyOutput)->Arg(1000)->Arg(10000);
BENCHMARK(BM_PhpOutput)->Arg(1000)->Arg(10000);
BENCHMARK(BM_NsgmlsOutput)->Arg(1000)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
