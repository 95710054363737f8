// Pixel sizes of JPEG and WebP files, read from small files made here.
#include "engine/links/image_probe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "platform/text.h"
#include "support/test_env.h"

namespace {

const char *const kCorrupt = "Possible file corruption - can't get image dimensions. Check image for corruption.";
const char *const kEndOfImage =
    "Reached end of image (EOI) before image dimensions were found. Check image for corruption.";
const char *const kBadChunk = "Unrecognized or bad chunk - can't get image dimensions. Check image for corruption.";

std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

std::string be16(unsigned v) { return bytes({static_cast<int>(v >> 8), static_cast<int>(v & 0xFF)}); }
std::string le16(unsigned v) { return bytes({static_cast<int>(v & 0xFF), static_cast<int>(v >> 8)}); }
std::string le32(uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }

// --- JPEG pieces ---

const std::string kSoi = bytes({0xFF, 0xD8});
const std::string kEoi = bytes({0xFF, 0xD9});

// A segment with a body of n bytes.
std::string segment(int marker, size_t n) {
  return bytes({0xFF, marker}) + be16(static_cast<unsigned>(n + 2)) + std::string(n, '\x11');
}
// A frame header with three components.
std::string frame(int marker, unsigned height, unsigned width) {
  return bytes({0xFF, marker}) + be16(17) + bytes({8}) + be16(height) + be16(width) + std::string(10, '\x01');
}
const std::string kApp0 = bytes({0xFF, 0xE0}) + be16(16) + "JFIF" + bytes({0, 1, 1, 0, 0, 1, 0, 1, 0, 0});

// --- WebP pieces ---

std::string chunk(const std::string &name, const std::string &data) {
  std::string out = name + le32(static_cast<uint32_t>(data.size())) + data;
  if (data.size() % 2) out += '\0';
  return out;
}
std::string riff(const std::string &chunks) {
  return "RIFF" + le32(static_cast<uint32_t>(4 + chunks.size())) + "WEBP" + chunks;
}
// A lossy frame: frame tag, start code, width and height with their scaling bits, then some data.
std::string vp8(unsigned width, unsigned height) {
  return chunk("VP8 ", bytes({0x50, 0x02, 0x00, 0x9D, 0x01, 0x2A}) + le16(width) + le16(height) + std::string(9, 'd'));
}

struct Outcome {
  bool result = false;
  ImageProbe probe;
};

// Writes the file, reads its first bytes as the image sniffer does and hands it to the reader.
template <typename Reader> void probe(const std::string &content, Reader reader, Outcome &out) {
  static int counter = 0;
  const std::string path = testenv::freshDir("image_probe") + "/image" + std::to_string(++counter);
  testenv::writeFile(path, content);
  std::FILE *file = std::fopen(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  ImageHeader header;
  header.length = std::fread(header.bytes, 1, ImageHeader::capacity, file);
  out.result = reader(out.probe, file, header);
  std::fclose(file);
}

std::string errorOf(const ImageProbe &probe) { return probe.errorText ? u16::toUtf8(probe.errorText->view()) : ""; }

TEST(ImageProbeTest, JpegSegmentsAreWalkedToTheFrame) {
  struct Case {
    const char *name;
    std::string content;
    bool result;
    uint64_t height;
    uint64_t width;
    const char *error;
  } cases[] = {
      {"SOF0 after APP0 and DQT", kSoi + kApp0 + segment(0xDB, 65) + frame(0xC0, 480, 640) + kEoi, true, 480, 640, ""},
      {"progressive SOF2", kSoi + kApp0 + frame(0xC2, 100, 200) + kEoi, true, 100, 200, ""},
      {"tables, comment, restart interval and APP15 first",
       kSoi + segment(0xFE, 40) + segment(0xC4, 30) + segment(0xDD, 2) + segment(0xEF, 0) + frame(0xC1, 1, 65535),
       true, 1, 65535, ""},
      {"EOI first", kSoi + kApp0 + kEoi + frame(0xC0, 10, 10), false, 0, 0, kEndOfImage},
      {"frame marker 0xC8", kSoi + frame(0xC8, 10, 10), false, 0, 0, kBadChunk},
      {"unknown marker", kSoi + segment(0x01, 4), false, 0, 0, kBadChunk},
      {"no 0xFF where a segment begins", kSoi + bytes({0x00, 0xC0}) + frame(0xC0, 10, 10), false, 0, 0, kCorrupt},
      {"zero width", kSoi + frame(0xC0, 10, 0), false, 10, 0, ""},
      {"file ends inside APP0", kSoi + kApp0.substr(0, 9), false, 0, 0, kCorrupt},
      {"file ends after the SOI", kSoi, false, 0, 0, kCorrupt},
      {"segment length past the end", kSoi + bytes({0xFF, 0xE1, 0xFF, 0xFF}) + std::string(100, 'x'), false, 0, 0,
       kCorrupt},
      {"segment length of zero", kSoi + bytes({0xFF, 0xE1, 0x00, 0x00}) + frame(0xC0, 10, 10), false, 0, 0,
       kCorrupt},
      {"frame header cut off", kSoi + frame(0xC0, 480, 640).substr(0, 7), false, 0, 0, kCorrupt},
      {"segment length cut off", kSoi + bytes({0xFF, 0xE0, 0x00}), false, 0, 0, kCorrupt},
      {"only a marker byte left", kSoi + kApp0 + bytes({0xFF}), false, 0, 0, kCorrupt},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Outcome out;
    probe(c.content, readImageJpegSize, out);
    EXPECT_EQ(out.result, c.result);
    EXPECT_EQ(out.probe.kind, ImageProbe::kindJpeg);
    EXPECT_EQ(out.probe.height, c.height);
    EXPECT_EQ(out.probe.width, c.width);
    EXPECT_EQ(errorOf(out.probe), c.error);
  }
}

TEST(ImageProbeTest, JpegErrorReplacesAnEarlierOne) {
  Outcome out;
  out.probe.setError(u"earlier");
  probe(kSoi + kEoi, readImageJpegSize, out);
  EXPECT_EQ(errorOf(out.probe), kEndOfImage);
}

TEST(ImageProbeTest, JpegReaderRefusesOtherFiles) {
  Outcome out;
  probe(bytes({0xFF, 0xD9}) + frame(0xC0, 10, 10), readImageJpegSize, out);
  EXPECT_FALSE(out.result);
  EXPECT_EQ(out.probe.kind, 0);
  EXPECT_FALSE(out.probe.errorText);

  ImageProbe probe;
  ImageHeader header;
  header.length = 2;
  header.bytes[0] = 0xFF;
  header.bytes[1] = 0xD8;
  EXPECT_FALSE(readImageJpegSize(probe, nullptr, header));
  EXPECT_EQ(probe.kind, 0);
}

TEST(ImageProbeTest, WebpChunksAreWalkedToTheLossyFrame) {
  const std::string lossless = chunk("VP8L", bytes({0x2F, 0x3F, 0xC0, 0x4A, 0x00}) + std::string(20, 'l'));
  const std::string extended = chunk("VP8X", bytes({0x10, 0, 0, 0}) + bytes({0xFF, 0x03, 0}) + bytes({0xFF, 0x03, 0}));
  struct Case {
    const char *name;
    std::string content;
    uint64_t width;
    uint64_t height;
  } cases[] = {
      {"lossy frame", riff(vp8(400, 300)), 400, 300},
      {"scaling bits dropped", riff(vp8(0xC000 | 400, 0x4000 | 300)), 400, 300},
      {"odd-sized chunk before the frame", riff(chunk("ICCP", "abc") + vp8(17, 33)), 17, 33},
      {"extended header, alpha, then the frame", riff(extended + chunk("ALPH", "a") + vp8(64, 48)), 64, 48},
      {"extended header and lossless data", riff(extended + lossless), 0, 0},
      {"lossless data", riff(lossless), 0, 0},
      {"no chunks", riff(""), 0, 0},
      {"frame cut off before its size", riff(vp8(400, 300)).substr(0, 12 + 8 + 6), 0, 0},
      {"chunk size past the end", riff(chunk("JUNK", "x").substr(0, 4) + le32(0xFFFFFFF1) + vp8(5, 5)), 0, 0},
      {"file ends inside a chunk header", riff(chunk("JUNK", "xx")).substr(0, 12 + 6), 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Outcome out;
    probe(c.content, readImageWebpSize, out);
    EXPECT_TRUE(out.result);
    EXPECT_EQ(out.probe.kind, ImageProbe::kindWebp);
    EXPECT_EQ(out.probe.width, c.width);
    EXPECT_EQ(out.probe.height, c.height);
  }
}

TEST(ImageProbeTest, WebpFileSizeIsTheOneTheHeaderStates) {
  Outcome out;
  const std::string content = riff(std::string(4000, 'z')); // no valid chunk: the walk ends early
  probe(content.substr(0, 100), readImageWebpSize, out);
  EXPECT_TRUE(out.result);
  EXPECT_EQ(out.probe.fileSize, 4012u);
  ASSERT_TRUE(out.probe.fileSizeText);
  EXPECT_EQ(u16::toUtf8(out.probe.fileSizeText->view()), "3.92 KB");
}

TEST(ImageProbeTest, WebpReaderRefusesOtherFiles) {
  for (const std::string &content : {std::string("RIFF") + le32(4) + "WAVE", std::string("RIFF\x04\0\0\0WEB", 11),
                                     std::string("GIF89a") + std::string(20, '\0')}) {
    Outcome out;
    probe(content, readImageWebpSize, out);
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.probe.kind, 0);
    EXPECT_EQ(out.probe.fileSize, 0u);
  }
  ImageProbe probe;
  ImageHeader header;
  const std::string start = riff(vp8(1, 1));
  header.length = start.copy(reinterpret_cast<char *>(header.bytes), ImageHeader::capacity);
  EXPECT_FALSE(readImageWebpSize(probe, nullptr, header));
  EXPECT_EQ(probe.kind, 0);
}

} // namespace
