// Batch Wizard target lists at two sizes (3,000 and 30,000 targets, files and URLs in shuffled order): loading a
// list file, adding every target again with the duplicate test (half of them are duplicates) and saving the list.
// Equal targets are found through the list's hash index and the list keeps its order in a tree, so the cost per
// target must grow no faster than the logarithm of the list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

#include "base/str_store.h"
#include "wizard/core/batch_options.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/target_adding.h"
#include "wizard/core/target_list_file.h"

namespace {

std::u16string wide(const std::string &text) { return std::u16string(text.begin(), text.end()); }

// The texts of count targets: a third URLs, the rest files in 50 folders, shuffled.
std::vector<std::string> targetTexts(int64_t count) {
  std::vector<std::string> texts;
  for (int64_t i = 0; i < count; ++i) {
    if (i % 3 == 0)
      texts.push_back("https://example.test/section" + std::to_string(i % 41) + "/page" + std::to_string(i) + ".html");
    else
      texts.push_back("/srv/site/folder" + std::to_string(i % 50) + "/file" + std::to_string(i) + ".html");
  }
  std::mt19937 random(11);
  std::shuffle(texts.begin(), texts.end(), random);
  return texts;
}

std::string benchFolder() {
  const auto folder = std::filesystem::temp_directory_path() / ("brd-target-lists-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  return folder.string();
}

// Writes a list file of count targets and returns its name.
StrStore writeList(int64_t count) {
  BatchWizardState state;
  BatchWizTargetList list;
  for (const std::string &text : targetTexts(count)) {
    const StrStore value(wide(text));
    const uint32_t how = text[0] == '/' ? createhow::file : createhow::url;
    list.insertSorted(BatchWizTargetClass::create(nullptr, &value, nullptr, nullptr, how | createhow::defaultLimit));
  }
  const StrStore name(wide(benchFolder() + "/list" + std::to_string(count) + ".lst"));
  writeTargetListFile(state, list, name);
  return name;
}

void BM_LoadTargetList(benchmark::State &state) {
  const StrStore name = writeList(state.range(0));
  BatchWizardState wizard;
  for (auto _ : state) {
    BatchWizTargetList list;
    StrStore errors;
    benchmark::DoNotOptimize(loadTargetListFile(wizard, list, name, errors));
    benchmark::DoNotOptimize(list.size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::filesystem::remove(name.view());
}

// Adding every target of a list whose first half is already in it: half are refused as duplicates.
void BM_DedupTargets(benchmark::State &state) {
  const std::vector<std::string> texts = targetTexts(state.range(0));
  std::vector<StrStore> values;
  for (const std::string &text : texts) values.emplace_back(wide(text));
  for (auto _ : state) {
    state.PauseTiming();
    BatchWizTargetList list;
    for (size_t i = 0; i < values.size() / 2; ++i)
      insertTarget(nullptr, &list, &values[i], nullptr,
                   values[i].c_str()[0] == u'/' ? inserthow::file : inserthow::url);
    state.ResumeTiming();
    for (const StrStore &value : values)
      insertTarget(nullptr, &list, &value, nullptr, value.c_str()[0] == u'/' ? inserthow::file : inserthow::url);
    benchmark::DoNotOptimize(list.size());
    state.PauseTiming();
    list.clear();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SaveTargetList(benchmark::State &state) {
  const StrStore name = writeList(state.range(0));
  BatchWizardState wizard;
  BatchWizTargetList list;
  StrStore errors;
  loadTargetListFile(wizard, list, name, errors);
  for (auto _ : state) benchmark::DoNotOptimize(writeTargetListFile(wizard, list, name));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::filesystem::remove(name.view());
}

} // namespace

BENCHMARK(BM_LoadTargetList)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DedupTargets)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveTargetList)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
