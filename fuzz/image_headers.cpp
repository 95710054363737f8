// Fuzz target: the image header reader of the link checker. The bytes are read as the first bytes of an image
// without a file (as the decoded bytes of a data: URI) and as a whole file (so the JPEG and WebP readers walk it),
// and the result is described.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "base/str_store.h"
#include "engine/links/image_info.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::vector<unsigned char> bytes(data, data + size);
  if (bytes.size() < ImageHeader::capacity) bytes.resize(ImageHeader::capacity, 0);
  StrStore description;
  ImageInfo alone;
  alone.readHeader(nullptr, bytes.data(), size);
  alone.describe(description);
  ImageInfo fromFile;
  if (std::FILE *file = fmemopen(bytes.data(), bytes.size(), "rb")) {
    fromFile.readHeader(file, bytes.data(), bytes.size());
    std::fclose(file);
  }
  fromFile.describe(description);
  return 0;
}
