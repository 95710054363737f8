// Fuzz target: CSS text through the CSS checker, as a host reaches it through the engine's exports. The input's
// first byte chooses the road: bit 0 clear, the rest is a style sheet document (job kind 10, the sheet entry);
// bit 0 set, the rest is the content of a style element and the value of a style attribute of an HTML page (the
// parse of style text in the markup run). Bit 1 raises the error and warning limits to their maximum, so that the
// parser is not cut short. Every message is read back.
#include "engine/exports/exports.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::u16string ascii16(const std::string &text) { return std::u16string(text.begin(), text.end()); }

int64_t sharedConfiguration() {
  static const int64_t configuration = [] {
    const int64_t handle = QNBGetNewHandle(0x21);
    if (handle < 0) std::abort();
    QNBSetStringW(handle, 7010, ascii16(BRD_DEFAULT_CONFIGURATION).c_str());
    if (QNBHTMLConfiguration(0, handle, 0x2000 | 0x800000) != 1) {
      std::fprintf(stderr, "the default configuration %s did not load\n", BRD_DEFAULT_CONFIGURATION);
      std::abort();
    }
    QNBSetFlag(handle, 1022, 0x1, 1); // CSS checking
    return handle;
  }();
  return configuration;
}

size_t touch(const char16_t *text) {
  size_t length = 0;
  if (text)
    while (text[length]) ++length;
  return length;
}

// Adds text as lines of the job's document (one line per LF).
void addLines(int64_t job, const std::u16string &text) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(u'\n', start);
    if (end == std::u16string::npos) end = text.size();
    std::u16string line = text.substr(start, end - start);
    for (char16_t &c : line)
      if (c == 0) c = u' ';
    QNBSetStringW(job, 8002, line.c_str());
    start = end + 1;
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  const uint8_t form = data[0];
  const std::u16string css = fuzz::textOf(data + 1, size - 1);
  const int64_t configuration = sharedConfiguration();
  const int64_t errorLimit = QNBGetIntegerEZ(configuration, 4001);
  const int64_t warningLimit = QNBGetIntegerEZ(configuration, 4002);
  if (form & 2) {
    QNBSetInteger(configuration, 4001, 9999);
    QNBSetInteger(configuration, 4002, 9999);
  }
  const int64_t job = QNBGetNewHandle(2);
  if (form & 1) {
    std::u16string attribute = css;
    for (char16_t &c : attribute)
      if (c == u'"' || c == u'\n' || c == u'\r') c = u' ';
    addLines(job, u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title><style>\n" + css +
                      u"\n</style></head><body><p style=\"" + attribute + u"\">x</p></body></html>");
    QNBSetInteger(job, 5001, 6);
  } else {
    addLines(job, css);
    QNBSetInteger(job, 5001, 10);
  }
  const int64_t result = QNBRunJob(0, configuration, job, 0);
  if (result >= 0) {
    const int64_t messages = QNBGetIntegerEZ(result, 6003);
    for (int64_t i = 1; i <= messages; ++i) {
      for (int32_t id : {15000, 15001, 15002, 15003, 15015}) QNBGetInteger2EZ(result, id, i);
      for (int32_t id : {12001, 12004}) touch(QNBGetString2W(result, id, i));
    }
    QNBFreeHandle(result, 0);
  }
  QNBFreeHandle(job, 0);
  if (form & 2) {
    QNBSetInteger(configuration, 4001, static_cast<int32_t>(errorLimit));
    QNBSetInteger(configuration, 4002, static_cast<int32_t>(warningLimit));
  }
  return 0;
}
