// Resolving the fragment links and ID references of a page at two sizes (5,000 and 50,000 of each): every link
// "#idN" is kept for the end-of-document check, every other ID exists, and each missing one is reported and its link
// given a local status. The IDs are indexed once and each link is found through the link index, so the cost per
// reference must not grow with the page.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/result_class.h"
#include "engine/core/engine_links.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/document_links.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/var_store_array.h"
#include "platform/text.h"

namespace {

void BM_FragmentReferences(benchmark::State &state) {
  engineLazyInit();
  const int64_t count = state.range(0);
  for (auto _ : state) {
    state.PauseTiming();
    ResultClass result;
    result.counters.resize(ResultClass::counterCount, 0);
    auto engine = std::make_unique<ValEngine>();
    engine->settingsHandle = newHandle(newConfiguration | newNotDefault);
    engine->settings = static_cast<ConfigClass *>(
        engineHandleTable()->lookup(engine->settingsHandle, ZazuverivBaseClass::kindConfiguration));
    engine->run.result = &result;
    engine->documentKind = ValEngine::kindMarkup;
    auto store = std::make_unique<MsgStore>(engine.get());
    result.messages = store.get();
    engine->interpreter = std::make_unique<InterpreterW>();
    engine->interpreter->attachEngine(engine.get());
    VarStore *ids = engine->interpreter->variables.findOrAdd(std::u16string_view(u"idattusedarray"));
    ids->setType(VarStore::typeArray);
    StrStore text;
    for (int64_t i = 0; i < count; ++i) {
      if (i % 2 == 0)
        ids->array->elementAt(i / 2).setString(u16::formatString(u"id%lld", static_cast<long long>(i)).c_str());
      text.setString(u16::formatString(u"#id%lld", static_cast<long long>(i)).c_str());
      LinkArgs link;
      link.text = &text;
      link.parts = LinkArgs::keepFragment;
      link.setPlace(i + 1, 10);
      engine->addLink(link);
    }
    state.ResumeTiming();
    markup::checkIdReferences(markupRunOf(*engine).references, *engine);
    benchmark::DoNotOptimize(store->messages.size());
    state.PauseTiming();
    result.messages = nullptr;
    store.reset();
    engine.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(BM_FragmentReferences)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
