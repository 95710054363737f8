// IDs, classes and label references in a whole validation run (job type 6) through the engine library, loaded with
// dlopen as a host loads it, with the build's default configuration: documents of 10,000 and 100,000 elements, each
// a paragraph with an id of its own and two classes (one shared by all, one of 1,000) holding a label whose for
// names the input that follows it. Every id is judged and looked up among the used IDs, every class value is split
// into the used class names, every labelable input gives its id and every label reference is checked at the end of
// the document: the time per element must stay the same as the document grows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "document_run_bench.h"

namespace {

using benchengine::Engine;

std::string writeDocument(int64_t elements) {
  const char *tmp = std::getenv("TMPDIR");
  const std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/id_class_checks_bench_" +
                           std::to_string(elements) + "_" + std::to_string(static_cast<long long>(getpid())) + ".html";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  std::fprintf(out, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>IDs</title>\n"
                    "</head>\n<body>\n<form action=\"/send\">\n");
  for (int64_t i = 0; i < elements; ++i) {
    const long long n = static_cast<long long>(i);
    std::fprintf(out, "<p id=\"p%lld\" class=\"row kind%lld\"><label for=\"c%lld\">Field</label> "
                      "<input id=\"c%lld\" name=\"c%lld\"></p>\n",
                 n, n % 1000, n, n, n);
  }
  std::fprintf(out, "</form>\n</body>\n</html>\n");
  std::fclose(out);
  return path;
}

void BM_IdClassChecks(benchmark::State &state) {
  benchengine::runDocumentBenchmark(state, writeDocument, [](const Engine &, int64_t) {});
}
BENCHMARK(BM_IdClassChecks)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
