// Opening documents into the Open Documents list, at 200 and 2,000 documents: each document's row goes to its place
// in the list's order (names compared by the locale's collation, numbers by their value) without sorting the list
// again, so the cost per document must not grow with the number of documents open. The names come in a scattered
// order, as files chosen together arrive.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "editor/main/open_documents_list.h"
#include "platform/text.h"

namespace {

void openDocuments(benchmark::State &state) {
  const size_t count = static_cast<size_t>(state.range(0));
  std::vector<mainwin::OpenDocumentRow> rows;
  std::vector<int> documents(count);
  for (size_t i = 0; i < count; ++i) {
    // A scattered order of the numbers 0 .. count-1 (count is even, 7919 is prime to it).
    const size_t n = (i * 7919) % count;
    const std::u16string name = u"document-" + u16::fromUtf8(std::to_string(n)) + u".html";
    rows.push_back({name, u"", u"HTML", u"/site/pages/" + name, -1, &documents[i]});
  }
  for (auto _ : state) {
    mainwin::OpenDocumentsList list;
    for (const mainwin::OpenDocumentRow &row : rows) list.add(row);
    benchmark::DoNotOptimize(list.size());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * count));
}

BENCHMARK(openDocuments)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
