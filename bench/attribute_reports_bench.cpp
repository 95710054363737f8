// The end-of-tag attribute reports on tags with few and with many attributes, every name given twice: the duplicate
// attributes are found through the tag's name index, so the cost per attribute must not grow with the number of
// attributes. Each round writes the tag's names again (the report empties the names of the later duplicates).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/api/engine_lifecycle.h"
#include "engine/core/val_engine.h"
#include "engine/markup/attribute_checks.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"

namespace {

void BM_ReportDuplicateAttributes(benchmark::State &state) {
  engineLazyInit();
  ValEngine engine;
  markupRunOf(engine).serverCode.serverSideMarkersOn = 0;
  TokenRecord &token = *markupRunOf(engine).currentToken;
  token.attachEngine(&engine);
  token.resetTag();
  token.tagParts.create(0)->setName(u"div");
  const int64_t attributes = state.range(0);
  std::vector<std::u16string> names;
  for (int64_t i = 1; i <= attributes; ++i) {
    std::u16string name = u"data-item-";
    for (char c : std::to_string((i + 1) / 2)) name.push_back(static_cast<char16_t>(c));
    names.push_back(name);
    TagDis *part = token.tagParts.create(i);
    part->validated = 1;
    part->valueChecked = 1;
  }
  token.tagParts.partCountCopy = token.tagParts.partCount;
  for (auto _ : state) {
    for (int64_t i = 1; i <= attributes; ++i) token.tagParts.part(i)->setName(names[static_cast<size_t>(i - 1)]);
    markup::reportAttributeProblems(markupRunOf(engine), engine);
  }
  benchmark::DoNotOptimize(token.tagParts.part(2)->name.length);
  state.SetItemsProcessed(state.iterations() * attributes);
}
BENCHMARK(BM_ReportDuplicateAttributes)->Arg(12)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
