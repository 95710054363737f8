// Finding an attribute among the parts of the current tag, on tags with few and with many attributes: each lookup
// asks for every attribute of the tag once and for one name it does not have. The cost per lookup must not grow
// with the number of attributes (tags above 16 attributes are searched through the name index).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/str_store.h"
#include "engine/markup/token_record.h"

namespace {

void fillTag(TokenRecord &token, int64_t attributes, std::vector<StrStore> &names) {
  token.resetTag();
  token.tagParts.create(0)->name.setString(u"div");
  names.clear();
  for (int64_t i = 1; i <= attributes; ++i) {
    std::u16string name = u"data-item-";
    for (char c : std::to_string(i)) name.push_back(static_cast<char16_t>(c));
    token.tagParts.create(i)->name.setString(name.c_str());
    names.emplace_back(name.c_str());
  }
  names.emplace_back(u"data-missing");
}

void BM_FindAttribute(benchmark::State &state) {
  TokenRecord token;
  std::vector<StrStore> names;
  fillTag(token, state.range(0), names);
  int64_t found = 0;
  for (auto _ : state) {
    for (const StrStore &name : names) found += token.tagParts.findAttributeStore(name);
  }
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(names.size()));
}
BENCHMARK(BM_FindAttribute)->Arg(12)->Arg(40)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
