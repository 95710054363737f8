// Fuzz target: the template tool, as a host runs it through the engine's exports. The input's first byte chooses
// the options, the rest is the document and, after the first line "----", the template file; both are written as
// files in a private folder (the document names the template as TEMPLATE=t.tpl itself, or names another one). The
// output file is written back over the document, then read back through the result.
//
// The first byte: bit 0 symbol names ignore case; bit 1 the tool's own boxes are shown (headless).
#include "exports_fuzz.h"
#include "fuzz_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using fuzz::ascii16;
using fuzz::loadedConfiguration;

void writeBytes(const std::string &path, std::string_view bytes) {
  FILE *file = std::fopen(path.c_str(), "wb");
  if (!file) std::abort();
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  static const int64_t configuration = loadedConfiguration();
  const uint8_t form = data[0];
  const std::string_view input(reinterpret_cast<const char *>(data + 1), size - 1);
  const size_t split = input.find("\n----\n");
  const std::string_view document = split == std::string_view::npos ? input : input.substr(0, split + 1);
  const std::string_view templateText = split == std::string_view::npos ? std::string_view() : input.substr(split + 6);

  const char *tmp = std::getenv("TMPDIR");
  const std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz_template_tool_" + std::to_string(getpid());
  ::mkdir(folder.c_str(), 0700);
  const std::string path = folder + "/page.html";
  writeBytes(path, document);
  writeBytes(folder + "/t.tpl", templateText);

  QNBSetFlag(configuration, 1005, 0x10000, form & 1);
  const int64_t job = QNBGetNewHandle(2);
  QNBSetStringW(job, 8000, ascii16(path).c_str());
  QNBSetStringW(job, 8001, ascii16(path).c_str());
  QNBSetInteger(job, 5000, 1); // the document is the file of job string 8000
  QNBSetInteger(job, 5001, 4); // the template tool
  QNBSetFlag(job, 2000, 0x10, 1);
  if (!(form & 2)) QNBSetFlag(job, 2000, 0x10000, 1);
  const int64_t result = QNBRunJob(0, configuration, job, 0);
  if (result >= 0) {
    QNBGetFlag(result, 3000, 0x11);
    for (int64_t i = 0;; ++i) {
      const char16_t *line = QNBGetString2W(result, 12000, i);
      if (!line) break;
      while (*line) ++line;
    }
  }
  QNBFreeHandle(result, 0);
  QNBFreeHandle(job, 0);
  for (const char *name : {"/page.html", "/page.bak.html", "/t.tpl"}) std::remove((folder + name).c_str());
  ::rmdir(folder.c_str());
  return 0;
}
