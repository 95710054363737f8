// The HTTP response header checker in whole validation runs (job type 6) through the engine library with the
// build's default configuration: a small page with 1,000 and 10,000 header lines (job string 8009), taken in turn
// from one line of every known header name with a value it accepts (a few names always draw their note). The time
// per line must stay the same at both sizes: a line is recognised by its first letter and that letter's names, and
// no check looks through the lines before it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "engine_library.h"

namespace {

// The benchmark takes these 68 entries round and round by index modulo the table's size, so a new
// entry joins the mix by itself and shifts where a run stops. The Public-Key-Pins value is two
// adjacent literals that the compiler joins into one entry; a comma between them would split it
// into two header lines.
constexpr const char16_t *lines[] = {
    u"Accept-CH: Sec-CH-UA, Width",
    u"Accept-CH-Lifetime: 86400",
    u"Accept-Ranges: bytes",
    u"Access-Control-Allow-Credentials: true",
    u"Access-Control-Allow-Methods: GET, POST",
    u"Access-Control-Allow-Origin: https://example.org",
    u"Access-Control-Max-Age: 600",
    u"Age: 12",
    u"Allow: GET, HEAD",
    u"Attribution-Reporting-Register-Source: {\"destination\": \"https://example.org\"}",
    u"Attribution-Reporting-Register-Trigger: {\"event_trigger_data\": []}",
    u"Cache-Control: max-age=604800, public",
    u"Clear-Site-Data: \"cache\", \"cookies\"",
    u"Content-DPR: 2",
    u"Content-Encoding: gzip",
    u"Content-Length: 1024",
    u"Content-Location: /index.html",
    u"Content-Security-Policy: default-src 'self'",
    u"Content-Security-Policy-Report-Only: default-src 'self'",
    u"Critical-CH: Sec-CH-UA",
    u"Cross-Origin-Embedder-Policy: require-corp",
    u"Cross-Origin-Opener-Policy: same-origin",
    u"Cross-Origin-Resource-Policy: same-site",
    u"Date: Sun, 06 Nov 1994 08:49:37 GMT",
    u"Digest: sha-256=abc",
    u"Expect-CT: max-age=86400, enforce",
    u"Expires: Sun, 06 Nov 1994 08:49:37 GMT",
    u"Feature-Policy: camera 'none'",
    u"Integrity-Policy: blocked-destinations=(script)",
    u"Large-Allocation: 0",
    u"Last-Modified: Sun, 06 Nov 1994 08:49:37 GMT",
    u"Link: </style.css>; rel=\"preload\"",
    u"NEL: {\"report_to\": \"default\"}",
    u"No-Vary-Search: params",
    u"Observe-Browsing-Topics: ?1",
    u"Permissions-Policy: geolocation=(self)",
    u"Pragma: no-cache",
    u"Public-Key-Pins: max-age=5184000; pin-sha256=\"E9CZ9INDbd+2eRQozYqqbQ2yXLVKB9+xcprMF+44U1g=\"; "
    u"pin-sha256=\"LPJNul+wow4m6DsqxbninhsWHlwfp0JecwQzYpOLmCQ=\"",
    u"Referrer-Policy: no-referrer",
    u"Refresh: 5; url=/next",
    u"Report-To: {\"group\": \"g\"}",
    u"Reporting-Endpoints: default=\"https://example.org/r\"",
    u"Retry-After: 120",
    u"Server: Apache",
    u"Server-Timing: db;dur=53",
    u"Set-Cookie: a=1",
    u"Set-Cookie2: a=1",
    u"Set-Login: logged-in",
    u"SourceMap: /app.js.map",
    u"Speculation-Rules: \"/rules.json\"",
    u"Strict-Transport-Security: max-age=31536000; includeSubDomains",
    u"Supports-Loading-Mode: credentialed-prerender",
    u"Timing-Allow-Origin: *",
    u"Tk: N",
    u"Trailer: Expires",
    u"Transfer-Encoding: chunked",
    u"Upgrade: h2c",
    u"Use-As-Dictionary: match=\"/app*\"",
    u"Want-Digest: sha-256",
    u"Warning: 110 - \"Response is Stale\"",
    u"X-Content-Type-Options: nosniff",
    u"X-DNS-Prefetch-Control: on",
    u"X-Frame-Options: DENY",
    u"X-Powered-By: PHP",
    u"X-SourceMap: /app.js.map",
    u"X-UA-Compatible: IE=edge",
    u"X-XSS-Protection: 0",
    u"X-Unknown-Header: passed over",
};

// Google Benchmark may call this function several times, for each size and while it settles the
// iteration count. The engine therefore lives in a static and is loaded once, while the
// configuration is made and freed in each call.
void BM_HeaderLines(benchmark::State &state) {
  static benchengine::Engine engine;
  static const bool loaded = engine.load();
  // A failed load gives -1 without calling into the engine, so the one test below covers both a
  // missing library and a configuration that could not be loaded.
  const int64_t configuration =
      loaded ? benchengine::loadConfiguration(engine, benchengine::utf16(BRD_DEFAULT_CONFIGURATION)) : -1;
  if (configuration < 0) {
    state.SkipWithError("no engine library or configuration");
    return;
  }
  engine.setInteger(configuration, 4001, 9999);
  engine.setInteger(configuration, 4002, 9999);
  const int64_t count = state.range(0);
  int64_t messages = 0;
  for (auto _ : state) {
    // Building the job is kept off the clock, so that the measured time is that of runJob alone.
    state.PauseTiming();
    const int64_t job = engine.getNewHandle(2);
    // With 1,000 lines the table is used 14 times in full and then up to its 48th entry,
    // Set-Login; with 10,000 it is 147 times and 4 entries more.
    for (int64_t i = 0; i < count; ++i) engine.setString(job, 8009, lines[static_cast<size_t>(i) % std::size(lines)]);
    // The page is the same at both sizes, so a difference in time between them comes from the
    // header lines.
    for (const char16_t *line : {u"<!DOCTYPE html>", u"<html lang=\"en\"><head><title>Headers</title></head>",
                                 u"<body><p>Text.</p></body></html>"})
      engine.setString(job, 8002, line);
    engine.setInteger(job, 5001, 6);
    state.ResumeTiming();
    const int64_t result = engine.runJob(0, configuration, job, 0);
    state.PauseTiming();
    if (result < 0) {
      state.SkipWithError("the run gave no result");
      // SkipWithError does not end the loop by itself. Leaving with break rather than return still
      // reaches the release of the configuration below.
      break;
    }
    // This must be read before the result's handle is freed. Each iteration overwrites it, so the
    // counter reports the last run.
    messages = engine.getIntegerEZ(result, 6003);
    engine.freeHandle(result, 0);
    engine.freeHandle(job, 0);
    state.ResumeTiming();
  }
  // Items are header lines, so a steady time per line shows as the same items per second for both
  // arguments.
  state.SetItemsProcessed(state.iterations() * count);
  state.counters["messages"] = static_cast<double>(messages);
  engine.freeHandle(configuration, 0);
}

} // namespace

// Rates and iteration counts follow wall-clock time instead of the main thread's CPU time.
BENCHMARK(BM_HeaderLines)->ArgName("lines")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
