// Hostile texts that once cost quadratic time: an address full of bad '%' escapes, backslashes or extra '@' (a
// message each), a long chain of error messages, and a text full of '&' references that never end with ';'. The
// cost per unit must not grow with the size.
#include "base/error_info.h"
#include "base/str_store.h"
#include "base/url_record.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::u16string repeated(std::u16string_view head, std::u16string_view unit, int64_t count) {
  std::u16string text(head);
  text.reserve(head.size() + unit.size() * static_cast<size_t>(count));
  for (int64_t i = 0; i < count; ++i) text.append(unit);
  return text;
}

void parseAddress(benchmark::State &state, std::u16string_view head, std::u16string_view unit) {
  const int64_t count = state.range(0);
  const std::u16string text = repeated(head, unit, count);
  UrlRecord base;
  base.parse(u"http://h/p/q", nullptr);
  for (auto _ : state) {
    UrlRecord url;
    url.parse(text.c_str(), &base);
    benchmark::DoNotOptimize(url.errors);
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void urlBadPercents(benchmark::State &state) { parseAddress(state, u"http://h/", u"%"); }
BENCHMARK(urlBadPercents)->Arg(4'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

void urlBackslashes(benchmark::State &state) { parseAddress(state, u"http://h/", u"a\\"); }
BENCHMARK(urlBackslashes)->Arg(4'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

void urlExtraAts(benchmark::State &state) { parseAddress(state, u"http://", u"u@"); }
BENCHMARK(urlExtraAts)->Arg(4'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

// Messages chained one after another, as a reader collects them.
void errorChain(benchmark::State &state) {
  const int64_t count = state.range(0);
  for (auto _ : state) {
    ErrorInfo *errors = nullptr;
    for (int64_t i = 0; i < count; ++i) ErrorInfo::addErrorText(errors, u"bad '%' encoding sequence in path");
    benchmark::DoNotOptimize(errors->text);
    delete errors;
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(errorChain)->Arg(4'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

// Messages with numbered codes chained one after another (each replaced code's number goes in front of the text),
// and the text read once at the end.
void numberedErrorChain(benchmark::State &state) {
  const int64_t count = state.range(0);
  for (auto _ : state) {
    ErrorInfo errors;
    for (int64_t i = 0; i < count; ++i) errors.addError(2006040601 + static_cast<int32_t>(i % 7), u"fseek() failed");
    StrStore form;
    errors.appendText(form);
    benchmark::DoNotOptimize(form.string);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(numberedErrorChain)->Arg(4'000)->Arg(40'000)->Unit(benchmark::kMillisecond);

void decodeReferences(benchmark::State &state, std::u16string_view unit) {
  const int64_t count = state.range(0);
  const std::u16string text = repeated(u"", unit, count);
  for (auto _ : state) {
    StrStore s(text);
    benchmark::DoNotOptimize(s.decodeEntities(0));
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void numericReferencesWithoutSemicolon(benchmark::State &state) { decodeReferences(state, u"&#1 "); }
BENCHMARK(numericReferencesWithoutSemicolon)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void namedReferencesWithoutSemicolon(benchmark::State &state) { decodeReferences(state, u"&amp "); }
BENCHMARK(namedReferencesWithoutSemicolon)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
