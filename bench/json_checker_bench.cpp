// The JSON checker over a JSON document at two sizes (about 100 KB and 20 MB of text, one record object per few
// lines: keys, strings with escapes, numbers, nested arrays and objects, words), checked in document mode as a run
// does it, silent so that a fault would show as an error flag. The document is valid, so the time is the parser's
// own. Bytes are counted as the source's ASCII bytes (one per UTF-16 unit); the throughput must not fall with the
// size.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "base/file_store.h"
#include "engine/core/json_checker.h"
#include "engine/core/val_engine.h"
#include "platform/text.h"

namespace {

// A JSON array of records of at least size units, spread over lines.
std::u16string makeDocument(size_t size) {
  std::u16string text = u"[\n";
  for (int i = 0; text.size() < size; ++i) {
    if (i > 0) text += u",\n";
    text += u16::formatString(
        u"  {\"id\": %d, \"name\": \"record %d \\\"quoted\\\" \\u00e9\", \"score\": %d.%02de-3, \"active\": %s,\n"
        u"   \"tags\": [\"alpha\", \"beta\", \"gamma\"], \"owner\": {\"first\": \"Ann\", \"last\": \"Lee\", "
        u"\"age\": null},\n   \"points\": [[1, 2], [3, 4], [-5, 6.25]]}",
        i, i, i % 1000, i % 100, (i % 2) ? u"true" : u"false");
  }
  text += u"\n]";
  return text;
}

void BM_CheckJsonDocument(benchmark::State &state) {
  const std::u16string text = makeDocument(static_cast<size_t>(state.range(0)));
  FileStore document;
  document.addLineUnits(text, 0);
  ValEngine engine;
  for (auto _ : state) {
    JSONChecker checker(engine, &document, JSONChecker::modeJson, JSONChecker::resultSilent);
    checker.run();
    if (checker.resultFlags & JSONChecker::resultError) state.SkipWithError("the document is not valid");
    benchmark::DoNotOptimize(checker.lineIndex);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

} // namespace

BENCHMARK(BM_CheckJsonDocument)->Arg(100 * 1024)->Arg(20 * 1024 * 1024)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
