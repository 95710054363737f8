// The sources of a dictionary's answers, per word, over 100 and 10,000 distinct words of the system dictionary of
// American English (its first stems): the answers the build prepared (read in place, a fresh dictionary each
// iteration, so that every word is read from the file) and those their rule gives for misspelt words and numbers,
// the loaded dictionary's own answers (the load left out) for the same words and, for scale, the load of the
// dictionary itself. The cost per word must not grow with the words asked.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/spell.h"
#include "platform/text.h"

namespace {

// The first count stems of the dictionary file (its lines after the count, without their affix flags) that are
// made of letters only, as a document's words are.
std::vector<std::u16string> dictionaryWords(size_t count) {
  std::vector<std::u16string> words;
  std::ifstream in(std::string(u16::toUtf8(spell::systemDictionaryFolder)) + "/en_US.dic");
  std::string line;
  std::getline(in, line);
  while (words.size() < count && std::getline(in, line)) {
    const std::u16string stem = u16::fromUtf8(line.substr(0, line.find('/')));
    if (!stem.empty() && std::all_of(stem.begin(), stem.end(), [](char16_t c) { return u16::isAlpha(c); }))
      words.push_back(stem);
  }
  return words;
}

// The words of a benchmark: the stems, or (misspelt) each stem with "zq" before it and its last letter doubled, as
// identifiers and typing errors are, or (numbered) ordinals and numbers of up to eight digits.
enum class Words { stems, misspelt, numbered };
std::vector<std::u16string> benchWords(size_t count, Words kind) {
  std::vector<std::u16string> words = dictionaryWords(count);
  for (size_t i = 0; i < words.size(); ++i) {
    if (kind == Words::misspelt) words[i] = u"zq" + words[i] + words[i].back();
    if (kind == Words::numbered)
      words[i] = u16::fromUtf8(std::to_string(i * 7919 % 100000000)) + (i % 2 ? u"th" : u"");
  }
  return words;
}

// The answers the build prepared, and those their rule gives for words they do not hold (misspelt and numbered), the
// dictionary never loaded.
void preparedAnswers(benchmark::State &state, Words kind) {
  const std::vector<std::u16string> words = benchWords(static_cast<size_t>(state.range(0)), kind);
  const std::u16string prepared = spell::preparedAnswersFile(u"" BRD_BUILD_DATA_DIR, u"en_US");
  int opened = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto dictionary = std::make_unique<spell::Dictionary>(
        [&opened]() -> std::unique_ptr<spell::Checker> {
          ++opened;
          return spell::Checker::open(u"en_US", u"");
        },
        spell::SavedAnswers{{}, spell::dictionarySources(u"en_US"), prepared});
    state.ResumeTiming();
    for (const std::u16string &word : words) benchmark::DoNotOptimize(dictionary->knows(word));
  }
  if (opened != 0)
    state.SkipWithError("a word was neither prepared nor answered by the rule: the dictionary was loaded");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(preparedAnswers, stems, Words::stems)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(preparedAnswers, misspelt, Words::misspelt)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(preparedAnswers, numbered, Words::numbered)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The loaded dictionary's answers for the same words.
void loadedDictionaryAnswers(benchmark::State &state, Words kind) {
  const std::vector<std::u16string> words = benchWords(static_cast<size_t>(state.range(0)), kind);
  std::unique_ptr<spell::Checker> checker = spell::Checker::open(u"en_US", u"");
  for (auto _ : state)
    for (const std::u16string &word : words) benchmark::DoNotOptimize(checker->check(word));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(loadedDictionaryAnswers, stems, Words::stems)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(loadedDictionaryAnswers, misspelt, Words::misspelt)
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(loadedDictionaryAnswers, numbered, Words::numbered)
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);

void dictionaryLoad(benchmark::State &state) {
  for (auto _ : state) benchmark::DoNotOptimize(spell::Checker::open(u"en_US", u""));
}
BENCHMARK(dictionaryLoad)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
