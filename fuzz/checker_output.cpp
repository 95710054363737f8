// Fuzz target: the output lines of HTML Tidy, the PHP syntax check and nsgmls. Every line of the input goes through
// the three line readers, improving off and on, and the whole input through the three output readers.
#include "base/file_store.h"
#include "engine/tools/checker_output.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::u16string text = fuzz::textOf(data, size);
  FileStore lines;
  for (size_t start = 0;;) {
    const size_t end = text.find(u'\n', start);
    const std::u16string_view line =
        std::u16string_view(text).substr(start, end == std::u16string::npos ? end : end - start);
    lines.addLineUnits(line, 0);
    if (end == std::u16string::npos) break;
    start = end + 1;
  }
  tools::CheckerFinding finding;
  std::vector<tools::CheckerFinding> findings;
  for (bool improve : {false, true}) {
    for (uint64_t i = 0; i < lines.lines.inarray; ++i) {
      const std::u16string_view line = lines.lines[i]->view();
      tools::parseTidyLine(line, improve, finding);
      tools::parsePhpLine(line, improve, finding);
      tools::parseNsgmlsLine(line, improve, finding);
    }
    tools::parseTidyOutput(lines, improve, findings);
    tools::parsePhpOutput(lines, improve, findings);
    tools::parseNsgmlsOutput(lines, improve, findings);
    findings.clear();
  }
  return 0;
}
