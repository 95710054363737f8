// The link set at two sizes (10,000 and 100,000 links): each link added in three spellings (as written, with a
// query, upper-case scheme and host with a fragment), then every link found again by a fourth spelling. Adding and
// finding go through the set's hash index, so the cost per link must not grow with the set.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

#include "engine/links/link_class.h"
#include "engine/links/link_set.h"
#include "platform/text.h"

namespace {

std::u16string address(const char16_t *format, int64_t i) {
  return u16::formatString(format, static_cast<long long>(i % 97), static_cast<long long>(i));
}

void addAndFind(benchmark::State &state) {
  const int64_t count = state.range(0);
  std::vector<std::u16string> written, queried, upper, found;
  for (int64_t i = 0; i < count; ++i) {
    written.push_back(address(u"http://example.org/section%lld/page%lld.html", i));
    queried.push_back(address(u"http://example.org/section%lld/page%lld.html?q=1", i));
    upper.push_back(address(u"HTTP://EXAMPLE.ORG/section%lld/page%lld.html#top", i));
    found.push_back(address(u"http://Example.org/section%lld/page%lld.html#end", i));
  }
  for (auto _ : state) {
    LinksArrayControlClass set;
    for (int64_t i = 0; i < count; ++i) {
      set.addHostLink(written[static_cast<size_t>(i)].c_str(), 0, true);
      set.addHostLink(queried[static_cast<size_t>(i)].c_str(), 0, true);
      set.addHostLink(upper[static_cast<size_t>(i)].c_str(), 0, true);
    }
    std::shared_lock<std::shared_mutex> lock(set.setLock);
    int64_t hits = 0;
    for (const std::u16string &text : found) hits += set.findLink(text.c_str(), 0) != nullptr;
    if (hits != count || static_cast<int64_t>(set.links.size()) != count) state.SkipWithError("wrong set");
    benchmark::DoNotOptimize(hits);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(addAndFind)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
