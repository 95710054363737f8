// Building the element structure of a document at two sizes (10,000 and 1,000,000 elements), flat (siblings with
// text, some of them void elements) and deep (every element inside the one before, then all end tags): the cost per
// element must not grow with the size or the depth. Each iteration resets the store (freeing the tree) and builds it
// again from the same items. The nearest open element of a name is asked at two depths. The structure listing of a
// document of nested elements ("<div>" ... "</div>", 100 KB and 10 MB of markup) is printed: its cost and size per
// element must not grow with the depth. A walk over every node of a built tree (10,000 and 1,000,000 paragraphs)
// costs the same per node at both sizes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/file_store.h"
#include "base/str_store_ex.h"
#include "engine/core/structure_store.h"

namespace {

constexpr const char16_t *tagNames[] = {u"div", u"p",    u"span",   u"a",     u"li",  u"ul",    u"td",
                                        u"tr",  u"table", u"section", u"em",  u"strong", u"h2", u"nav",
                                        u"DIV", u"Span", u"article", u"aside", u"code", u"pre"};
constexpr int tagNameCount = sizeof(tagNames) / sizeof(tagNames[0]);

struct Names {
  std::vector<StrStoreEx> tags;
  StrStoreEx text;
  StrStoreEx br;
  Names() {
    for (const char16_t *name : tagNames) tags.emplace_back().setString(name);
    text.setString(u"some text of the element");
    br.setString(u"br");
  }
};

void add(StructureStore &store, int32_t kind, const StrStoreEx &name, int32_t rule = StructureItem::endTagRequired) {
  StructureItem item;
  item.kind = kind;
  item.name = &name;
  item.slot = kind == StructureItem::startTag ? 0 : -1;
  item.endTagRule = rule;
  item.itemFlags = kind == StructureItem::endTag ? StructureItem::endTagPresent : 0;
  store.add(item);
}

void BM_StructureFlat(benchmark::State &state) {
  const int64_t count = state.range(0);
  const Names names;
  StructureStore store(nullptr);
  ErrorInfo *noErrors = nullptr;
  for (auto _ : state) {
    store.reset(noErrors);
    add(store, StructureItem::startTag, names.tags[0]);
    for (int64_t i = 0; i < count; ++i) {
      if (i % 8 == 7) {
        add(store, StructureItem::startTag, names.br, StructureItem::emptyElement);
        continue;
      }
      const StrStoreEx &name = names.tags[static_cast<size_t>(i % tagNameCount)];
      add(store, StructureItem::startTag, name);
      add(store, StructureItem::text, names.text);
      add(store, StructureItem::endTag, name);
    }
    benchmark::DoNotOptimize(store.getTypeCounter(0));
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_StructureDeep(benchmark::State &state) {
  const int64_t count = state.range(0);
  const Names names;
  StructureStore store(nullptr);
  ErrorInfo *noErrors = nullptr;
  for (auto _ : state) {
    store.reset(noErrors);
    for (int64_t i = 0; i < count; ++i) {
      add(store, StructureItem::startTag, names.tags[static_cast<size_t>(i % tagNameCount)]);
      benchmark::DoNotOptimize(store.isInSvg());
    }
    for (int64_t i = count - 1; i >= 0; --i)
      add(store, StructureItem::endTag, names.tags[static_cast<size_t>(i % tagNameCount)]);
    benchmark::DoNotOptimize(store.getTypeCounter(4));
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// A walk over every node of a built tree in document order with the children's cursors, as the checks of the whole
// tree walk it: range(0) paragraphs (each a text, an element with its text and the text after it, so that their
// children are chained) in sections of 64 (whose children lie in lists). Items: nodes visited.
void BM_StructureWalk(benchmark::State &state) {
  const int64_t count = state.range(0);
  const Names names;
  StructureStore store(nullptr);
  store.reset(nullptr);
  for (int64_t i = 0; i < count; ++i) {
    if (i % 64 == 0) {
      if (i) add(store, StructureItem::endTag, names.tags[9]);
      add(store, StructureItem::startTag, names.tags[9]);
    }
    add(store, StructureItem::startTag, names.tags[1]);
    add(store, StructureItem::text, names.text);
    add(store, StructureItem::startTag, names.tags[10]);
    add(store, StructureItem::text, names.text);
    add(store, StructureItem::endTag, names.tags[10]);
    add(store, StructureItem::text, names.text);
    add(store, StructureItem::endTag, names.tags[1]);
  }
  // The walks over the children of the nodes above the one walked, each to go on where it left off.
  std::vector<std::pair<const KZNodeClass *, NodeChildren::Cursor>> above;
  uint64_t visited = 0;
  for (auto _ : state) {
    visited = 0;
    above.assign(1, {&store, store.children.cursor()});
    while (!above.empty()) {
      auto [node, at] = above.back();
      above.pop_back();
      while (!node->children.atEnd(at)) {
        const KZNodeClass *child = node->children.take(at);
        ++visited;
        if (!child || child->children.empty()) continue;
        above.emplace_back(node, at);
        node = child;
        at = child->children.cursor();
      }
    }
    benchmark::DoNotOptimize(visited);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(visited));
}

// The placement check's question: the nearest open element of a container name, asked for the names of a start
// tag's container entries in a document nested count levels deep (the names open near the top, in the middle and not
// at all): the cost per question must not grow with the depth.
void BM_NearestOpenElement(benchmark::State &state) {
  const int64_t count = state.range(0);
  const Names names;
  StructureStore store(nullptr);
  store.reset(nullptr);
  for (int64_t i = 0; i < count; ++i) add(store, StructureItem::startTag, names.tags[static_cast<size_t>(i % 6)]);
  static constexpr std::u16string_view asked[] = {u"div", u"UL", u"table", u"nav", u"form", u"body", u"li", u"P"};
  for (auto _ : state)
    for (std::u16string_view name : asked) {
      const KZNodeClass *found = store.nearestOpenElement(name);
      benchmark::DoNotOptimize(found ? store.depthOf(found) : 0);
    }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(asked)));
}

// The listing of range(0) bytes of nested "<div>" ... "</div>" (11 bytes a level), with line numbers; items:
// elements, the listing's units reported as a counter per element.
void BM_StructureListingDeep(benchmark::State &state) {
  const int64_t count = state.range(0) / 11;
  StrStoreEx div;
  div.setString(u"div");
  StructureStore store(nullptr);
  store.reset(nullptr);
  for (int64_t i = 0; i < count; ++i) add(store, StructureItem::startTag, div);
  for (int64_t i = 0; i < count; ++i) add(store, StructureItem::endTag, div);
  uint64_t units = 0;
  for (auto _ : state) {
    FileStore listing;
    store.printStructure(listing, StructureStore::printLineNumbers);
    units = 0;
    for (uint64_t i = 0; i < listing.lines.inarray; ++i) units += listing.lines[i]->view().size();
    benchmark::DoNotOptimize(units);
  }
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["units_per_element"] = static_cast<double>(units) / static_cast<double>(count);
}

} // namespace

BENCHMARK(BM_StructureListingDeep)->Arg(100 << 10)->Arg(10 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearestOpenElement)->Arg(100)->Arg(100000);
BENCHMARK(BM_StructureFlat)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StructureWalk)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StructureDeep)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
