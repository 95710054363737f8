// Fuzz target: a whole validation run, as a host makes it through the engine's exports. The input's first byte
// chooses the run's form, the rest is the document, written as a file so that it is read as from disk (encodings,
// byte-order marks and 0 bytes included). The compiled default configuration is loaded once into a handle that
// every run reuses, or (by the first byte) into a fresh handle for the one run. After the run every count, every
// message with each of its fields and texts, the tag counts, the structure listing and the result lines are read
// back.
//
// The first byte: bit 0 a fresh configuration handle; bit 1 the error and warning limits at their maximum; bits 2-3
// the result form (text, name=value, JSON, compact); bits 4-5 the file's name: with bit 7 clear the extension
// .html, .xhtml, .xml or .htm, with bit 7 set a style sheet (.css), a JSON document (.json), a cache manifest
// (.appcache) or a robots.txt file.
#include "exports_fuzz.h"
#include "fuzz_support.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using fuzz::ascii16;
using fuzz::loadedConfiguration;
using fuzz::sharedConfiguration;
using fuzz::touch;

// Reads back everything the result offers.
void readResult(int64_t result) {
  for (int32_t id = 6000; id <= 6025; ++id) QNBGetIntegerEZ(result, id);
  const int64_t messages = QNBGetIntegerEZ(result, 6003);
  for (int64_t i = 0; i <= messages + 1; ++i) {
    for (int32_t id : {15000, 15001, 15002, 15003, 15004, 15005, 15013, 15014, 15015, 15017, 15018})
      QNBGetInteger2EZ(result, id, i);
    for (int32_t id : {12001, 12004, 12006, 12007, 12008}) touch(QNBGetString2W(result, id, i));
  }
  // The tag counts: names and numbers up to the first index that has none.
  for (int64_t i = 0; QNBGetString2W(result, 12003, i); ++i)
    for (int32_t id : {15006, 15007, 15009, 15010, 15011}) QNBGetInteger2EZ(result, id, i);
  // The result lines, the structure listing and the document list, each up to its first missing line.
  for (int32_t id : {12000, 12002, 12005})
    for (int64_t i = 0;; ++i) {
      const char16_t *line = QNBGetString2W(result, id, i);
      if (!line) break;
      touch(line);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  const uint8_t form = data[0];
  static const char *const endings[2][4] = {{".html", ".xhtml", ".xml", ".htm"},
                                             {".css", ".json", ".appcache", "_robots.txt"}};
  const char *tmp = std::getenv("TMPDIR");
  const std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz_validation_run_" +
                           std::to_string(getpid()) + endings[form >> 7][(form >> 4) & 3];
  if (FILE *file = std::fopen(path.c_str(), "wb")) {
    if (size > 1) std::fwrite(data + 1, 1, size - 1, file);
    std::fclose(file);
  } else {
    std::abort();
  }

  const bool fresh = (form & 1) != 0;
  const int64_t configuration = fresh ? loadedConfiguration() : sharedConfiguration();
  const int64_t errorLimit = QNBGetIntegerEZ(configuration, 4001);
  const int64_t warningLimit = QNBGetIntegerEZ(configuration, 4002);
  if (form & 2) {
    QNBSetInteger(configuration, 4001, 9999);
    QNBSetInteger(configuration, 4002, 9999);
  }
  const int64_t job = QNBGetNewHandle(2);
  QNBSetStringW(job, 8000, ascii16(path).c_str());
  QNBSetInteger(job, 5000, 1); // the document is the file of job string 8000
  QNBSetInteger(job, 5001, 6); // validation
  switch ((form >> 2) & 3) {
  case 1: QNBSetFlag(job, 2000, 1, 1); break; // name=value
  case 2:                                     // JSON
    QNBSetFlag(job, 2000, 1, 1);
    QNBSetFlag(job, 2002, 8, 1);
    break;
  case 3: QNBSetFlag(job, 2002, 0x100, 1); break; // compact
  default: break;                                 // text
  }
  const int64_t result = QNBRunJob(0, configuration, job, 0);
  if (result >= 0) readResult(result);
  QNBFreeHandle(result, 0);
  QNBFreeHandle(job, 0);
  if (fresh) {
    QNBFreeHandle(configuration, 0);
  } else if (form & 2) {
    // The shared handle gets its limits back for the next input.
    QNBSetInteger(configuration, 4001, static_cast<int32_t>(errorLimit));
    QNBSetInteger(configuration, 4002, static_cast<int32_t>(warningLimit));
  }
  std::remove(path.c_str());
  return 0;
}
