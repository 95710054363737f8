// The image header reader and its description, as a table of first bytes and the description they give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/str_store.h"
#include "engine/links/image_info.h"
#include "platform/text.h"
#include "test_images.h"

namespace {

std::string padded(std::string bytes) {
  bytes.resize(40, '\0');
  return bytes;
}

TEST(ImageInfo, HeadersAndTheirDescriptions) {
  struct Case {
    const char *name;
    std::string bytes;
    bool sized;
    const char16_t *description;
  };
  const std::string bmp = std::string("BM\x2e\x3c\0\0\0\0\0\0\x36\0\0\0", 14); // declares 15406 bytes
  const std::vector<Case> cases = {
      {"png", padded(testimages::pngBytes(16, 16)), true, u"PNG: 16x16 (WxH)."},
      {"gif", padded(std::string("GIF89a\x01\x00\x01\x00", 10)), true, u"GIF (GIF89a): 1x1 (WxH)."},
      {"bmp v3", padded(bmp + std::string("\x28\0\0\0\x64\0\0\0\x32\0\0\0", 12)), true,
       u"BMP (Windows V3): 100x50 (WxH), 15.04 KB."},
      {"bmp os/2 v1", padded(bmp + std::string("\x0c\0\0\0\x10\0\x08\0", 8)), true,
       u"BMP (OS/2 V1): 16x8 (WxH), 15.04 KB."},
      {"bmp os/2 v2", padded(bmp + std::string("\x40\0\0\0", 4)), true, u"BMP (OS/2 V2): 15.04 KB."},
      {"bmp 56", padded(bmp + std::string("\x38\0\0\0", 4)), false, u""},
      {"ico", padded(std::string("\0\0\x01\0", 4)), false, u"ICO."},
      {"png without IHDR", padded(std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDX", 16)), false,
       u"PNG: Corrupted PNG image (IHDR chunk bad)? Check image for corruption."},
      {"jpeg without a file", padded("\xff\xd8\xff\xe0"), false, u""},
      {"short", std::string("GIF89a\x01\x00\x01\x00", 10), false, u""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ImageInfo info;
    const auto *bytes = reinterpret_cast<const unsigned char *>(c.bytes.data());
    EXPECT_EQ(info.readHeader(nullptr, bytes, c.bytes.size()), c.sized);
    StrStore description;
    info.describe(description);
    EXPECT_EQ(std::u16string(description.view()), c.description);
  }
}

} // namespace
