// Spelling and keyword density over documents of 10,000 and 100,000 distinct words (each word twice, so that every
// word is both new once and counted again once): the text pass (dictionary lookup, misspelled occurrence, density
// count) and the two summaries that make the words unique and sort them. The cost per word must not grow with the
// number of distinct words. The made-up words are all unknown to the dictionaries, the worst case of the misspelled
// list. Each iteration works on a fresh engine.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "base/str_store.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/result_class.h"
#include "engine/api/spell_session.h"
#include "engine/core/message_sink.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/spelling.h"
#include "engine/rules/interpreter.h"

namespace {

// A text of count distinct letter-only words, each written twice, separated by spaces.
StrStore makeText(int64_t count) {
  std::u16string text;
  for (int pass = 0; pass < 2; ++pass) {
    for (int64_t i = 0; i < count; ++i) {
      text += u"zq";
      for (int64_t n = i; ; n /= 26) {
        text.push_back(static_cast<char16_t>(u'a' + n % 26));
        if (n < 26) break;
      }
      text.push_back(u' ');
    }
  }
  return StrStore(text.c_str());
}

// An engine counting keyword density, and spell checking too unless densityOnly.
std::unique_ptr<ValEngine> freshEngine(ResultClass &result, bool densityOnly = false) {
  auto engine = std::make_unique<ValEngine>();
  engine->run.result = &result;
  engine->spellingChoice = 1;
  if (!densityOnly) engine->wordStatistics.misspelledWords = std::make_unique<MisspelledWordList>();
  engine->wordStatistics.keywordWords = std::make_unique<CountedWordList>();
  return engine;
}

// Times the text pass alone over a document of state.range(0) distinct words, each twice; the engine is made and
// freed outside the timed part.
void timeTextPass(benchmark::State &state, bool densityOnly) {
  const StrStore text = makeText(state.range(0));
  ResultClass result;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = freshEngine(result, densityOnly);
    state.ResumeTiming();
    benchmark::DoNotOptimize(markup::spellCheckText(markupRunOf(*engine), *engine, text.view(), SpellText::plain));
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

void BM_SpellingTextPass(benchmark::State &state) {
  engineLazyInit();
  startSpellChecker(*engineGlobals(), 1);
  timeTextPass(state, false);
}

void BM_KeywordDensityTextPass(benchmark::State &state) { timeTextPass(state, true); }

void BM_KeywordDensitySummary(benchmark::State &state) {
  const StrStore text = makeText(state.range(0));
  ResultClass result;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = freshEngine(result, true);
    markup::spellCheckText(markupRunOf(*engine), *engine, text.view(), SpellText::plain);
    state.ResumeTiming();
    markup::go_KeywordDensityMessage(markupRunOf(*engine).spelling, *engine);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

void BM_SpellingSummaries(benchmark::State &state) {
  engineLazyInit();
  startSpellChecker(*engineGlobals(), 1);
  const StrStore text = makeText(state.range(0));
  ResultClass result;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = freshEngine(result);
    markup::spellCheckText(markupRunOf(*engine), *engine, text.view(), SpellText::plain);
    state.ResumeTiming();
    markup::go_SpellingMessage(*engine);
    markup::go_KeywordDensityMessage(markupRunOf(*engine).spelling, *engine);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

BENCHMARK(BM_SpellingTextPass)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeywordDensityTextPass)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KeywordDensitySummary)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpellingSummaries)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
