// Refreshing a document's link table from the engine's link cache and counting it, at 1,000 and 10,000 links:
// each link asks the engine for its values by its own address and takes its status text from the shared pool, so
// the cost per link must not grow with the table. The engine is a table of small answers (no link check runs).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "editor/app/common/editor_engine.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/documents/link_table.h"
#include "platform/text.h"

namespace {

int32_t linkValue(int32_t id, const char16_t *, int64_t *out) {
  *out = id == 25003 ? 2 : id == 25007 ? 512 : 0;
  return 0;
}
int64_t linkValueEZ(int32_t, const char16_t *) { return 1; }
const char16_t *linkString(int32_t id, const char16_t *) {
  return id == 24000 ? u"200 - OK" : id == 24004 ? u"text/css" : u"";
}

void refreshAndCount(benchmark::State &state) {
  EngineApi api;
  api.QNBGetInteger5W = &linkValue;
  api.QNBGetInteger5EZW = &linkValueEZ;
  api.QNBGetString5W = &linkString;
  setEditorEngine(api);
  EditorLinkList list;
  editor::LinkTextPool pool;
  const int64_t count = state.range(0);
  for (int64_t i = 0; i < count; ++i) {
    auto slot = std::make_unique<editor::EditorLinkSlot>();
    slot->link.pool = &pool;
    slot->link.absoluteUrl = u16::fromUtf8("https://example.org/s" + std::to_string(i % 97) + "/p" + std::to_string(i));
    slot->link.linkText = slot->link.absoluteUrl;
    slot->link.flags = editor::EditorLinkStore::useStyleSheet;
    list.entries.push_back(std::move(slot));
  }
  list.markImported();
  for (auto _ : state) {
    editor::recountLinkStatistics(api, list, editor::recountForce);
    benchmark::DoNotOptimize(list.statistics[1]);
  }
  state.SetItemsProcessed(state.iterations() * count);
  setEditorEngine(EngineApi());
}

BENCHMARK(refreshAndCount)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
