// The message list's add pipeline at two sizes (20,000 and 200,000 messages into one list), with repeat grouping
// off and on: mixed types (errors, warnings, comments, messages), lines in document order with some going back,
// message ids from a small set and id -1 with repeated texts. The cost per message must not grow with the list.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/api/config_class.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/option_values.h"
#include "engine/core/msg_record.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "platform/text.h"

namespace {

struct Planned {
  int32_t type;
  int32_t msgid;
  int64_t line;
  int64_t column;
  std::u16string text;
};

std::vector<Planned> plan(int count) {
  std::mt19937 random(12345);
  std::vector<Planned> out;
  out.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const auto r = static_cast<uint32_t>(random());
    Planned p;
    const uint32_t kind = r % 20;
    p.type = kind < 10 ? MsgRecord::typeError : kind < 16 ? MsgRecord::typeWarning : kind < 19 ? MsgRecord::typeComment
                                                                                               : MsgRecord::typeMessage;
    p.line = i / 4 + 1 - static_cast<int64_t>((r >> 8) % 3 == 0 ? (r >> 12) % 50 : 0);
    if (p.line < 1) p.line = 1;
    p.column = 1 + static_cast<int64_t>((r >> 16) % 80);
    if ((r >> 24) % 10 < 3) {
      p.msgid = -1;
      p.text = u16::formatString(u"repeated text number %d about an element", static_cast<int>((r >> 4) % 200));
    } else {
      p.msgid = 2012102900 + static_cast<int32_t>((r >> 4) % 50);
      p.text = u16::formatString(u"message %d with its own words in line %d", i, static_cast<int>(p.line));
    }
    out.push_back(std::move(p));
  }
  return out;
}

class Engine {
public:
  Engine() {
    engineLazyInit();
    engine.settingsHandle = newHandle(newConfiguration | newNotDefault);
    auto *options = static_cast<ConfigClass *>(engineHandleTable()->lookup(engine.settingsHandle));
    engine.settings = options; // the settings the message list reads (without them every message is refused)
    FlagOption flag;
    lookupFlagOption(*options, 1001, 0x1000000 | 8 | 2 | 0x400, flag);
    *flag.word |= 0x1000000 | 8 | 2 | 0x400;
    *flag.word &= ~0x400000u;
    for (int32_t id : {4001, 4002}) {
      IntegerOption integer;
      lookupIntegerOption(*options, id, integer);
      *integer.field = 0x7FFFFFFF;
    }
  }
  ValEngine engine;
};

// Times the add pipeline alone: the records are made before and the store is freed after the timed part, so that
// what the allocator costs for the records themselves (which grows with the memory a run touches) stays out.
void addAll(benchmark::State &state, bool grouping) {
  static Engine shared;
  const std::vector<Planned> messages = plan(static_cast<int>(state.range(0)));
  std::vector<std::unique_ptr<MsgRecord>> records(messages.size());
  for (auto _ : state) {
    state.PauseTiming();
    auto store = std::make_unique<MsgStore>(&shared.engine);
    if (grouping) store->flags |= MsgStore::groupRepeats;
    for (size_t i = 0; i < messages.size(); ++i) {
      const Planned &p = messages[i];
      records[i] = std::make_unique<MsgRecord>(store.get());
      Location at;
      at.line = p.line;
      at.column = p.column;
      at.length = 4;
      records[i]->setMessage(&at, 1, -1, p.type, p.text.c_str(), p.msgid);
    }
    state.ResumeTiming();
    for (std::unique_ptr<MsgRecord> &m : records) {
      m->ordinal = store->nextOrdinal(m->type);
      store->add_TakesMessage(std::move(m), nullptr);
    }
    benchmark::DoNotOptimize(store->messages.size());
    state.counters["stored"] = static_cast<double>(store->messages.size());
    state.PauseTiming();
    store.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_AddMessages(benchmark::State &state) { addAll(state, false); }
void BM_AddMessagesGrouped(benchmark::State &state) { addAll(state, true); }

} // namespace

BENCHMARK(BM_AddMessages)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddMessagesGrouped)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
