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

// The start of a response body: the bytes it holds so far, whether they give a size, and whether more would be read.
TEST(ImageInfo, TheStartOfABodyGivesTheSizeAndSaysWhenItIsEnough) {
  struct Case {
    const char *name;
    std::string bytes;
    int64_t width, height; // 0: no size
    bool settled;
  };
  const std::string jpegStart("\xff\xd8\xff\xe1\x00\x10", 6); // an application segment of 14 bytes follows
  const std::string frame("\xff\xc0\x00\x0b\x08\x00\x28\x00\x1e\x01\x01\x11\x00", 13); // 30 x 40
  const std::string svg = "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" ";
  const std::vector<Case> cases = {
      {"png", testimages::pngBytes(16, 8), 16, 8, true},
      {"png, first bytes only", testimages::pngBytes(16, 8).substr(0, 20), 0, 0, false},
      {"jpeg, segment cut off", padded(jpegStart), 0, 0, false},
      {"jpeg, frame read", jpegStart + std::string(14, '\0') + frame + std::string(20, '\0'), 30, 40, true},
      {"svg", svg + "width=\"120\" height=\"80px\">", 120, 80, true},
      {"svg, tag not whole", svg + "width=\"120\" height=\"80px\"" + std::string(20, ' '), 0, 0, false},
      {"svg in percent", svg + "width=\"100%\" height=\"80\">", 0, 0, true},
      {"svg in em", svg + "width=\"12em\" height=\"80\">", 0, 0, true},
      {"svg, a fraction", svg + "width=\"12.5\" height=\"80\">", 0, 0, true},
      {"svg, stroke-width is no width", svg + "stroke-width=\"3\" height=\"80\">", 0, 0, true},
      {"svgz element name", svg.substr(0, 22) + "<svgx width=\"1\" height=\"1\">" + std::string(10, ' '), 0, 0,
       false},
      {"text", std::string(40, 'a'), 0, 0, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ImageInfo info;
    EXPECT_EQ(readImageInfoFromBytes(c.bytes, info), c.width != 0);
    if (c.width != 0) {
      EXPECT_EQ(info.probe.width, static_cast<uint64_t>(c.width));
      EXPECT_EQ(info.probe.height, static_cast<uint64_t>(c.height));
    }
    EXPECT_EQ(imageBytesSettled(c.bytes), c.settled);
  }
}
