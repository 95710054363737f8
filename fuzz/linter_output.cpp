// Fuzz target: the output lines of the JavaScript linters. Each line of the input goes through the JSHint and
// JSLint line readers (rewording on and off, lengths taken from a document made of the input's own lines) and the
// JavaScript Lint line reader (a document path that the input's first line names).
#include "base/file_store.h"
#include "engine/tools/linter_output.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::u16string text = fuzz::textOf(data, size);
  std::vector<std::u16string_view> lines;
  for (size_t start = 0;;) {
    const size_t end = text.find(u'\n', start);
    lines.push_back(std::u16string_view(text).substr(start, end == std::u16string::npos ? end : end - start));
    if (end == std::u16string::npos) break;
    start = end + 1;
  }
  FileStore document;
  for (std::u16string_view line : lines) document.addLineUnits(line, 0);

  tools::LintFinding finding;
  for (tools::NodeLinter linter : {tools::NodeLinter::jsHint, tools::NodeLinter::jsLint}) {
    for (bool improving : {false, true}) {
      tools::NodeLinterSettings settings;
      settings.linter = linter;
      settings.improving = improving;
      settings.extendedInformation = improving;
      settings.document = &document;
      for (std::u16string_view line : lines) tools::parseNodeLinterLine(settings, line, improving, finding);
    }
  }
  tools::JavaScriptLintSettings lint;
  lint.documentPath = lines.front();
  lint.documentName = lines.front().substr(lines.front().rfind(u'/') == std::u16string_view::npos
                                               ? 0
                                               : lines.front().rfind(u'/') + 1);
  for (bool shown : {false, true}) {
    lint.showLintWarnings = shown;
    lint.improving = shown;
    for (std::u16string_view line : lines) tools::parseJavaScriptLintLine(lint, line, finding);
  }
  return 0;
}
