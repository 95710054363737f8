// Fuzz target: the HTTP response header lines a host hands over with a document (job string 8009), checked in a
// validation run through the engine's exports with the compiled default configuration. The input is read as text
// (fuzz::textOf) and cut at line feeds into header lines; the document is a small page. After the run every
// message's fields and texts and the recorded links are read back.
#include "exports_fuzz.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::u16string text = fuzz::textOf(data, size);
  const int64_t job = QNBGetNewHandle(2);
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(u'\n', start);
    if (end == std::u16string::npos) end = text.size();
    const std::u16string line = text.substr(start, end - start);
    QNBSetStringW(job, 8009, line.c_str());
    start = end + 1;
  }
  for (const char16_t *line :
       {u"<!DOCTYPE html>", u"<html lang=\"en\"><head><title>t</title></head>", u"<body><p>x</p></body></html>"})
    QNBSetStringW(job, 8002, line);
  QNBSetInteger(job, 5001, 6); // validation
  const int64_t result = QNBRunJob(0, fuzz::sharedConfiguration(), job, 0);
  if (result >= 0) {
    const int64_t messages = QNBGetIntegerEZ(result, 6003);
    for (int64_t i = 0; i <= messages + 1; ++i) {
      for (int32_t id : {15000, 15001, 15015}) QNBGetInteger2EZ(result, id, i);
      for (int32_t id : {12001, 12004}) fuzz::touch(QNBGetString2W(result, id, i));
    }
  }
  QNBFreeHandle(result, 0);
  QNBFreeHandle(job, 0);
  return 0;
}
