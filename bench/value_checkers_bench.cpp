// The attribute value checkers run once per attribute value: the lookup sets, the date and time checkers, the media
// type checks and the tel: parser, each over 10,000 and 100,000 values. The cost per call must not grow with the
// number of values, and a set lookup takes nothing from the heap: each run reports allocations_per_call (blocks
// taken from the C heap during the timed loop, per call).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/str_store.h"
#include "engine/values/date_time.h"
#include "engine/values/mime_types.h"
#include "engine/values/named_colours.h"
#include "engine/values/tel_sms.h"
#include "engine/values/value_sets.h"
#include "heap_counter.h"

namespace {

// n texts made from the samples; every third one gets a number appended, so that the texts are not all alike.
std::vector<std::u16string> makeTexts(std::initializer_list<const char16_t *> samples, int64_t n) {
  const std::vector<const char16_t *> pool(samples);
  std::vector<std::u16string> texts;
  texts.reserve(static_cast<size_t>(n));
  for (int64_t i = 0; i < n; ++i) {
    std::u16string text = pool[static_cast<size_t>(i) % pool.size()];
    if (i % 3 == 0) {
      for (char c : std::to_string(i)) text += static_cast<char16_t>(c);
    }
    texts.push_back(std::move(text));
  }
  return texts;
}

// Runs call over every text in each iteration and reports the calls per second and the heap blocks per call.
template <class Call> void runOver(benchmark::State &state, const std::vector<std::u16string> &texts, Call call) {
  int64_t calls = 0;
  int64_t blocks = 0;
  for (auto _ : state) {
    const int64_t before = heapAllocations.load(std::memory_order_relaxed);
    int64_t answers = 0;
    for (const std::u16string &text : texts) answers += call(text);
    blocks += heapAllocations.load(std::memory_order_relaxed) - before;
    calls += static_cast<int64_t>(texts.size());
    benchmark::DoNotOptimize(answers);
  }
  state.SetItemsProcessed(calls);
  state.counters["allocations_per_call"] = calls ? static_cast<double>(blocks) / static_cast<double>(calls) : 0;
}

void BM_SetLookups(benchmark::State &state) {
  values::ensureValueLookupSets();
  const auto texts = makeTexts({u"AliceBlue", u"Times New Roman", u"com", u"Description", u"innerHTML",
                                u"notacolour", u"xn--p1ai", u"twitter:card", u"Wingdings 2", u"str_contains"},
                               state.range(0));
  runOver(state, texts, [](const std::u16string &t) {
    const char16_t *s = t.c_str();
    return values::isCssNamedColor(t) + values::isKnownFontName(s) + values::isKnownTopLevelDomain(s) +
           values::isKnownMetaName(s) + values::isDomMemberName(s) + values::isPhpFunctionName(s);
  });
}
BENCHMARK(BM_SetLookups)->Arg(10000)->Arg(100000);

void BM_DateChecks(benchmark::State &state) {
  const auto texts = makeTexts({u"2024-02-29", u"2024-05-01T12:00:30.5+01:00", u"PT1H30M", u"2023-02-29",
                                u"12:30:45", u"2024-W53", u"1h 30m", u"--02-29"},
                               state.range(0));
  runOver(state, texts, [](const std::u16string &t) {
    const char16_t *s = t.c_str();
    values::DateTimeFields fields;
    return values::checkDateString(s, nullptr, nullptr, &fields) +
           values::checkGlobalDateTimeString(s, nullptr, &fields, values::globalDateAlone) +
           values::checkTimeString(s, nullptr, nullptr, &fields, 0) + values::checkDurationString(s, nullptr);
  });
}
BENCHMARK(BM_DateChecks)->Arg(10000)->Arg(100000);

void BM_MimeChecks(benchmark::State &state) {
  const auto texts = makeTexts({u"text/html; charset=utf-8", u"image/jpg", u"application/javascript", u"TEXT/JSON",
                                u"texts/plain", u"application/vnd.geo+json", u"video/mp4", u"example/x"},
                               state.range(0));
  StrStore value;
  runOver(state, texts, [&value](const std::u16string &t) {
    value.setString(t.c_str());
    values::MediaTypeInfo info;
    values::checkMediaTypeValue(info, value);
    return values::isValidMimeType(t.c_str()) + static_cast<int>(info.flags);
  });
}
BENCHMARK(BM_MimeChecks)->Arg(10000)->Arg(100000);

void BM_TelChecks(benchmark::State &state) {
  const auto texts = makeTexts({u"tel:+1-201-555-0123", u"tel:863-1234;phone-context=+1-914-555",
                                u"tel:+44-2079-4609-5812", u"tel:7042;isub=a;b", u"tel:+1-201-555-0123;ext=12"},
                               state.range(0));
  values::TelUriParser parser;
  StrStore value;
  runOver(state, texts, [&parser, &value](const std::u16string &t) {
    value.setString(t.c_str());
    parser.parse(value);
    return parser.messageNumber;
  });
}
BENCHMARK(BM_TelChecks)->Arg(10000)->Arg(100000);

} // namespace

BENCHMARK_MAIN();
