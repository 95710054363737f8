// Fuzz target: the FastCGI record layer, the first reader of what a web server peer sends. The bytes arrive as the
// socket hands them over, in pieces: the first byte chooses the piece size (1 to 256 bytes; 0 the whole rest at
// once), and after every piece the complete records are cut from the front of the buffer. The content of every
// parameter record is read as name-value pairs, and the pairs written again must read back the same. At the end the
// records cut from the pieces must equal those cut from the whole input at once.
#include "cmdline/fastcgi.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Cuts records from the bytes handed over in pieces of step bytes (0: all at once); false at the first record of
// another version.
bool readRecords(const uint8_t *data, size_t size, size_t step, std::vector<fcgi::Record> &records) {
  std::string buffer;
  size_t pos = 0;
  do {
    const size_t piece = step == 0 || size - pos < step ? size - pos : step;
    buffer.append(reinterpret_cast<const char *>(data + pos), piece);
    pos += piece;
    if (fcgi::parseRecords(buffer, records) == fcgi::ParseResult::badVersion) return false;
  } while (pos < size);
  return true;
}

bool sameRecords(const std::vector<fcgi::Record> &a, const std::vector<fcgi::Record> &b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].type != b[i].type || a[i].requestId != b[i].requestId || a[i].content != b[i].content) return false;
  return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0) return 0;
  const size_t step = data[0];
  std::vector<fcgi::Record> pieces, whole;
  const bool piecesOk = readRecords(data + 1, size - 1, step, pieces);
  const bool wholeOk = readRecords(data + 1, size - 1, 0, whole);
  if (piecesOk != wholeOk || !sameRecords(pieces, whole)) std::abort();
  for (const fcgi::Record &record : pieces) {
    if (record.type != fcgi::typeParams) continue;
    const auto pairs = fcgi::decodeParams(record.content);
    if (fcgi::decodeParams(fcgi::encodeParams(pairs)) != pairs) std::abort();
  }
  return 0;
}
