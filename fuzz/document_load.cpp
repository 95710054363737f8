// Fuzz target: loading a document from its bytes. The bytes go through the decision of the encoding (byte-order
// marks, declared charsets, the UTF-16 guess, the defaults), the decoding and the split into lines, under several
// load requests, and through the charset scanner on its own.
#include "base/encoding_detect.h"
#include "base/file_store.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

struct LoadCase {
  int32_t documentKind;
  int32_t codePage;
  uint32_t flags;
};

// The requests the loaders of the system make: detection with and without declared charsets, the defaults, binary
// refusal, and fixed code pages.
constexpr LoadCase loadCases[] = {
    {0, -1, FileStore::loadDeclaredCharset},
    {1, -1, FileStore::loadDeclaredCharset | FileStore::loadCollapseCrCrLf},
    {0, -1, FileStore::loadDefaultUtf8 | FileStore::loadRefuseBinary},
    {1, -1, FileStore::loadNoUtf16Guess | FileStore::loadDeclaredCharset | FileStore::loadSkipEncodingChecks},
    {0, 1200, FileStore::loadRefuseBinary},
    {0, 1201, 0},
    {0, 65001, FileStore::loadCollapseCrCrLf},
    {0, 1252, 0},
    // The job's document: declared charsets, binary refused, text that is not UTF-8 read with its problem.
    {1, -1, FileStore::loadDeclaredCharset | FileStore::loadRefuseBinary | FileStore::loadReadBadText},
    {0, -1, FileStore::loadCollapseCrCrLf | FileStore::loadReadBadText},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string bytes = fuzz::withTwoZeros(data, size);
  const auto *raw = reinterpret_cast<const unsigned char *>(bytes.data());
  for (const LoadCase &c : loadCases) {
    FileStore store;
    store.documentKind = c.documentKind;
    CodePageRequest request;
    request.codePage = c.codePage;
    if (store.setStringFromCodePage(raw, bytes.size(), &request, c.flags) == 1) {
      store.splitIntoLines();
      if (store.decodeProblem) store.locateDecodeProblem();
    }
  }
  // The scanner alone: over the counted bytes, and up to the first 0 byte (n 0).
  for (int32_t kind = 0; kind < 2; ++kind) {
    detectCharsetOfBuffer(raw, size, kind);
    CodePageInfo info;
    int32_t mark = 0;
    detectDeclaredCharset(raw, 0, &info, kind, &mark, 0);
    detectDeclaredCharset(raw, size, &info, kind, &mark, declaredBytesAreUtf16);
  }
  return 0;
}
