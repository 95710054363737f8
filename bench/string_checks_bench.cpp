// The numbered string checks through checkStringExRP: language codes (3), meta names (50), repeated list entries
// (8), URL syntax (78, which every URL attribute of the default configuration runs) and date and time forms (62)
// over 10,000 and 100,000 different values, and check 8 on lists of 10 and 10,000 entries. The cost per call and
// per entry must not grow with the number of values or entries.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "base/str_store.h"
#include "engine/checks/check_routines.h"
#include "engine/rules/interpreter.h"

namespace {

std::u16string letters(uint64_t n, size_t width) {
  std::u16string out;
  for (size_t i = 0; i < width; ++i) {
    out += static_cast<char16_t>(u'a' + n % 26);
    n /= 26;
  }
  return out;
}

// A URL: absolute with query and fragment, relative, a fragment, or one with a space (invalid).
std::u16string url(uint64_t n) {
  switch (n % 4) {
  case 0: return u"https://" + letters(n, 5) + u".example/a/" + letters(n / 3, 4) + u"?q=1#x";
  case 1: return letters(n, 6) + u"/" + letters(n / 5, 3) + u".html";
  case 2: return u"#" + letters(n, 5);
  default: return u"/img/a b" + letters(n, 5);
  }
}

// A date (valid or with a month out of range), a duration, or a global date and time.
std::u16string dateOrTime(uint64_t n) {
  const char16_t digit = static_cast<char16_t>(u'0' + n % 10);
  switch (n % 3) {
  case 0: return std::u16string(u"2024-1") + digit + u"-01";
  case 1: return std::u16string(u"P") + digit + u"D";
  default: return std::u16string(u"2024-01-0") + static_cast<char16_t>(u'1' + n % 9) + u"T10:00Z";
  }
}

// count different values: made from the index, some in the check's vocabulary, most not.
std::vector<StrStore> values(int64_t count, int32_t number) {
  std::vector<StrStore> out;
  out.reserve(static_cast<size_t>(count));
  for (int64_t i = 0; i < count; ++i) {
    const auto n = static_cast<uint64_t>(i);
    std::u16string text;
    if (number == 3) text = (i % 2 ? letters(n, 3) : letters(n, 2)) + u"-" + letters(n / 7, 2);
    else if (number == 78) text = url(n);
    else if (number == 62) text = dateOrTime(n);
    else text = i % 3 ? u"meta-" + letters(n, 6) : std::u16string(i % 2 ? u"Description" : u"og:title");
    out.emplace_back(text.c_str());
  }
  return out;
}

void checkValues(benchmark::State &state, int32_t number) {
  InterpreterW in;
  const std::vector<StrStore> texts = values(state.range(0), number);
  for (auto _ : state) {
    uint64_t found = 0;
    for (const StrStore &text : texts) found += checks::checkStringExRP(in, 0, number, &text, nullptr);
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void languageCodes(benchmark::State &state) { checkValues(state, 3); }
BENCHMARK(languageCodes)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void metaNames(benchmark::State &state) { checkValues(state, 50); }
BENCHMARK(metaNames)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void urlSyntax(benchmark::State &state) { checkValues(state, 78); }
BENCHMARK(urlSyntax)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void dateAndTimeForms(benchmark::State &state) { checkValues(state, 62); }
BENCHMARK(dateAndTimeForms)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Check 8 on many short lists (10,000 and 100,000 values of 4 entries).
void repeatedEntriesOfManyLists(benchmark::State &state) {
  InterpreterW in;
  std::vector<StrStore> texts;
  for (int64_t i = 0; i < state.range(0); ++i) {
    const std::u16string word = letters(static_cast<uint64_t>(i), 5);
    texts.emplace_back((word + u", b, " + word + u",, c").c_str());
  }
  for (auto _ : state) {
    uint64_t repeated = 0;
    for (const StrStore &text : texts) repeated += checks::checkStringExRP(in, 0, 8, &text, nullptr);
    benchmark::DoNotOptimize(repeated);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(repeatedEntriesOfManyLists)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Check 8 on one list of 10 and of 10,000 entries, every second entry a repeat of an earlier one.
void repeatedEntriesOfOneList(benchmark::State &state) {
  InterpreterW in;
  std::u16string text;
  for (int64_t i = 0; i < state.range(0); ++i) {
    if (i) text += u", ";
    text += letters(static_cast<uint64_t>(i % 2 ? i / 2 : i), 4) + u"  x";
  }
  const StrStore list(text.c_str());
  for (auto _ : state) benchmark::DoNotOptimize(checks::checkStringExRP(in, 0, 8, &list, nullptr));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(repeatedEntriesOfOneList)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
