// The readers of the JavaScript linters' output: JSHint and JSLint lines (with rewording and the lengths of quoted
// tokens looked up in the document) and JavaScript Lint lines, over 1,000 and 10,000 output lines about a document of
// as many lines. Each line is read on its own: the cost per line must not grow with the number of lines.
//
// items/s counts the output lines.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/file_store.h"
#include "engine/tools/linter_output.h"
#include "platform/text.h"

namespace {

const std::u16string documentPath = u"/tmp/bench/page.js";

std::vector<std::u16string> nodeLinterLines(int64_t count) {
  static const char *const messages[] = {"Missing semicolon.", "Unnecessary semicolon.",
                                         "Use '===' to compare with 'null'.", "Unexpected 'for'.",
                                         "['value'] is better written in dot notation.", "Undeclared 'window'."};
  std::vector<std::u16string> lines;
  for (int64_t n = 0; n < count; ++n) {
    lines.push_back(u16::fromUtf8("error, line " + std::to_string(n + 1) + ", char 5:" + messages[n % 6]));
  }
  return lines;
}

std::vector<std::u16string> javaScriptLintLines(int64_t count) {
  static const char *const messages[] = {"lint warning: missing semicolon", "warning: test for equality (==) "
                                         "mistyped as assignment (=)?", "SyntaxError: missing ; before statement",
                                         "lint warning: parseInt missing radix parameter"};
  std::vector<std::u16string> lines;
  for (int64_t n = 0; n < count; ++n) {
    lines.push_back(documentPath + u16::fromUtf8("(" + std::to_string(n + 1) + ":3):" + messages[n % 4]));
  }
  return lines;
}

void fillDocument(FileStore &document, int64_t count) {
  for (int64_t n = 0; n < count; ++n) document.addLineUnits(u"if (a == null) { x['value'] = 1; for (;;) {} }", 0);
}

void nodeLinter(benchmark::State &state, tools::NodeLinter linter) {
  const int64_t count = state.range(0);
  const std::vector<std::u16string> lines = nodeLinterLines(count);
  FileStore document;
  fillDocument(document, count);
  tools::NodeLinterSettings settings;
  settings.linter = linter;
  settings.improving = true;
  settings.document = &document;
  tools::LintFinding finding;
  for (auto _ : state) {
    for (const std::u16string &line : lines) {
      tools::parseNodeLinterLine(settings, line, false, finding);
      benchmark::DoNotOptimize(finding.location.length);
    }
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_JsHintLines(benchmark::State &state) { nodeLinter(state, tools::NodeLinter::jsHint); }
void BM_JsLintLines(benchmark::State &state) { nodeLinter(state, tools::NodeLinter::jsLint); }

void BM_JavaScriptLintLines(benchmark::State &state) {
  const int64_t count = state.range(0);
  const std::vector<std::u16string> lines = javaScriptLintLines(count);
  tools::JavaScriptLintSettings settings;
  settings.documentPath = documentPath;
  settings.documentName = u"page.js";
  settings.showLintWarnings = true;
  settings.improving = true;
  tools::LintFinding finding;
  for (auto _ : state) {
    for (const std::u16string &line : lines) benchmark::DoNotOptimize(tools::parseJavaScriptLintLine(settings, line, finding));
  }
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_JsHintLines)->Arg(1000)->Arg(10000);
BENCHMARK(BM_JsLintLines)->Arg(1000)->Arg(10000);
BENCHMARK(BM_JavaScriptLintLines)->Arg(1000)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
