// Pixel sizes of JPEG and WebP files.
#include "engine/links/image_probe.h"

#include <climits>
#include <cstring>

namespace {

const char16_t *const kCorruptText =
    u"Possible file corruption - can't get image dimensions. Check image for corruption.";
const char16_t *const kEndOfImageText =
    u"Reached end of image (EOI) before image dimensions were found. Check image for corruption.";
const char16_t *const kBadChunkText =
    u"Unrecognized or bad chunk - can't get image dimensions. Check image for corruption.";

// Reads up to a buffer's worth of bytes at offset into header; header.length tells how many came (0 at or behind
// the end of the file). False when the file cannot be positioned there.
bool readAt(std::FILE *file, uint64_t offset, ImageHeader &header) {
  header.length = 0;
  if (offset > static_cast<uint64_t>(LONG_MAX) || std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0)
    return false;
  header.length = std::fread(header.bytes, 1, ImageHeader::capacity, file);
  return true;
}

uint32_t bigEndian16(const unsigned char *p) { return (uint32_t{p[0]} << 8) | p[1]; }
uint32_t littleEndian16(const unsigned char *p) { return uint32_t{p[0]} | (uint32_t{p[1]} << 8); }
uint32_t littleEndian32(const unsigned char *p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

// A start-of-frame marker: 0xC0 to 0xCF except the table marker 0xC4, the reserved 0xC8 and the table marker
// 0xCC.
bool isStartOfFrame(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers of segments that are passed over: tables, the scan header, the restart interval and comments, and the
// application segments.
bool isSkippedSegment(unsigned char marker) {
  return marker == 0xC4 || marker == 0xDA || marker == 0xDB || marker == 0xDD || marker == 0xFE ||
         (marker >= 0xE0 && marker <= 0xEF);
}

} // namespace

void ImageProbe::setFileSize(uint64_t size) {
  fileSize = size;
  if (!fileSizeText) fileSizeText = std::make_unique<StrStore>();
  fileSizeText->formatByteSize(size);
}

void ImageProbe::setError(const char16_t *text) {
  if (!errorText) errorText = std::make_unique<StrStore>();
  errorText->setString(text);
}

bool readImageJpegSize(ImageProbe &probe, std::FILE *file, ImageHeader &header) {
  if (!file || header.length < 2 || header.bytes[1] != 0xD8) return false;
  probe.kind = ImageProbe::kindJpeg;

  // Each segment: 0xFF, the marker, and (for segments with a body) a big-endian length that counts itself but not
  // the marker. A step moves at least two bytes on, so the walk ends at the end of the file at the latest.
  const unsigned char *b = header.bytes;
  uint64_t offset = 2;
  for (;;) {
    if (!readAt(file, offset, header)) return false;
    if (header.length < 2 || b[0] != 0xFF) {
      probe.setError(kCorruptText);
      return false;
    }
    const unsigned char marker = b[1];
    if (isStartOfFrame(marker)) {
      if (header.length < 9) { // the frame header is cut off
        probe.setError(kCorruptText);
        return false;
      }
      probe.height = bigEndian16(b + 5);
      probe.width = bigEndian16(b + 7);
      return probe.height != 0 && probe.width != 0;
    }
    if (marker == 0xD9) {
      probe.setError(kEndOfImageText);
      return false;
    }
    if (!isSkippedSegment(marker)) {
      probe.setError(kBadChunkText);
      return false;
    }
    if (header.length < 4) { // the segment length is cut off
      probe.setError(kCorruptText);
      return false;
    }
    offset += bigEndian16(b + 2) + 2;
  }
}

bool readImageWebpSize(ImageProbe &probe, std::FILE *file, ImageHeader &header) {
  const unsigned char *b = header.bytes;
  if (!file || header.length < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WEBP", 4) != 0)
    return false;
  probe.kind = ImageProbe::kindWebp;
  probe.setFileSize(uint64_t{littleEndian32(b + 4)} + 8);

  // Each chunk: a four-byte name, a little-endian 32-bit size and the data, padded to an even size. A step moves at
  // least eight bytes on, and a read at or behind the end of the file ends the walk.
  uint64_t offset = 12;
  while (readAt(file, offset, header) && header.length >= 8) {
    if (std::memcmp(b, "VP8 ", 4) == 0) {
      // The lossy frame header: a three-byte frame tag, the start code 9D 01 2A, then width and height, each with
      // two scaling bits on top. A chunk cut off before them gives no size.
      if (header.length >= 18) {
        probe.width = littleEndian16(b + 14) & 0x3FFF;
        probe.height = littleEndian16(b + 16) & 0x3FFF;
      }
      break;
    }
    const uint64_t size = littleEndian32(b + 4);
    offset += size + (size & 1) + 8;
  }
  return true;
}
