// The script bracket checker over an attribute value of script at two sizes (about 1 KB and 1 MB): calls with
// strings, numbers, comments, regular expressions and template texts, all balanced, so that the time is the token
// reader's own and no message is made. The throughput (units per second) must not fall with the size.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "base/str_store_ex.h"
#include "engine/core/val_engine.h"
#include "engine/markup/script_syntax.h"

namespace {

std::u16string makeScript(size_t size) {
  static constexpr std::u16string_view piece =
      u"if (items[i].value !== 'x (y)' && /[)]+$/.test(s)) { total += 0x1F * 2.5e-3; /* note ( */ "
      u"el.innerHTML = `<b>${names[i]}</b> {`; f(a, [b, {c: \"d\\\"e\"}]); } ";
  std::u16string text;
  while (text.size() < size) text += piece;
  return text;
}

void BM_ScriptSyntax(benchmark::State &state) {
  const std::u16string script = makeScript(static_cast<size_t>(state.range(0)));
  StrStoreEx value;
  value.setString(script.c_str());
  ValEngine engine; // without an interpreter: a message would be dropped, and there is none
  for (auto _ : state) {
    ScriptSyntaxChecker checker(engine, nullptr, value);
    checker.check();
    benchmark::DoNotOptimize(checker.token().size());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(script.size()));
}

} // namespace

BENCHMARK(BM_ScriptSyntax)->Arg(1024)->Arg(1024 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
