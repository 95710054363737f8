// Form controls with keyboard attributes in a whole validation run (job type 6) through the engine library, loaded
// with dlopen as a host loads it, with the build's default configuration: documents of 5,000 and 50,000 controls,
// each a label whose for names the control and an input with list, a positive tabindex of its own and an accesskey
// of its own (characters beyond the 256 counted ones, so that every key goes into the array of used keys). Every
// control adds to the arrays of label references, used tabindex values and used keys, and every tabindex and key is
// looked up in its array first: the time per control must stay the same as the arrays grow.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "document_run_bench.h"

namespace {

using benchengine::Engine;

// The UTF-8 form of code point, which lies in the CJK block (three bytes).
std::string utf8Of(uint32_t code) {
  std::string out;
  out += static_cast<char>(0xE0 | (code >> 12));
  out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (code & 0x3F));
  return out;
}

std::string writeDocument(int64_t controls) {
  const char *tmp = std::getenv("TMPDIR");
  const std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/form_controls_bench_" +
                           std::to_string(controls) + "_" + std::to_string(static_cast<long long>(getpid())) + ".html";
  std::FILE *out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  std::fprintf(out, "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Controls</title>\n"
                    "</head>\n<body>\n<form action=\"/send\">\n<datalist id=\"choices\"><option value=\"a\"></datalist>\n");
  for (int64_t i = 0; i < controls; ++i) {
    const std::string key = utf8Of(0x4E00 + static_cast<uint32_t>(i % 20000));
    std::fprintf(out, "<label for=\"c%lld\">Field %lld</label> <input id=\"c%lld\" name=\"c%lld\" list=\"choices\" "
                      "tabindex=\"%lld\" accesskey=\"%s\">\n",
                 static_cast<long long>(i), static_cast<long long>(i), static_cast<long long>(i),
                 static_cast<long long>(i), static_cast<long long>(i + 1), key.c_str());
  }
  std::fprintf(out, "</form>\n</body>\n</html>\n");
  std::fclose(out);
  return path;
}

void BM_FormControls(benchmark::State &state) {
  benchengine::runDocumentBenchmark(state, writeDocument, [](const Engine &engine, int64_t configuration) {
    engine.setFlag(configuration, 1021, 0x100000, 1); // accessibility checking: the tabindex order is followed too
  });
}
BENCHMARK(BM_FormControls)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
