// Image headers of local files, response bodies and data: URIs, and their description.
#include "engine/links/image_info.h"

#include <algorithm>
#include <cstring>

#include "engine/values/value_numbers.h"
#include "platform/fs_probe.h"

namespace {

uint32_t le16(const unsigned char *p) { return uint32_t{p[0]} | (uint32_t{p[1]} << 8); }
uint32_t le32(const unsigned char *p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
uint32_t be32(const unsigned char *p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
bool at(const unsigned char *bytes, size_t offset, const char *text) {
  return std::memcmp(bytes + offset, text, std::strlen(text)) == 0;
}

bool known(uint8_t format) { return format >= 1 && format <= 254; }

bool readBmp(ImageInfo &info, const unsigned char *bytes) {
  const uint32_t headerSize = le32(bytes + 14);
  const char16_t *variant = nullptr;
  bool wide = false, sized = true;
  switch (headerSize) {
  case 12: variant = u"OS/2 V1"; break;
  case 40:
    variant = u"Windows V3";
    wide = true;
    break;
  case 108:
    variant = u"Windows V4";
    wide = true;
    break;
  case 124:
    variant = u"Windows V5";
    wide = true;
    break;
  case 64:
    variant = u"OS/2 V2";
    sized = false;
    break;
  default: return false;
  }
  info.probe.kind = values::imageBmp;
  info.variantText = variant;
  if (sized) {
    info.probe.width = wide ? le32(bytes + 18) : le16(bytes + 18);
    info.probe.height = wide ? le32(bytes + 22) : le16(bytes + 20);
  }
  info.probe.setFileSize(le32(bytes + 2));
  return true;
}

} // namespace

bool ImageInfo::mismatch(uint8_t detected, uint8_t expected) {
  return known(detected) && known(expected) && detected != expected;
}

bool ImageInfo::readHeader(std::FILE *file, const unsigned char *bytes, size_t count) {
  if (!bytes || count < ImageHeader::capacity) return false;
  ImageHeader header;
  std::memcpy(header.bytes, bytes, ImageHeader::capacity);
  header.length = ImageHeader::capacity;
  static const unsigned char png[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (bytes[0] == 0 && bytes[1] == 0 && bytes[3] == 0 && (bytes[2] == 1 || bytes[2] == 2)) {
    probe.kind = bytes[2] == 1 ? values::imageIco : values::imageCur;
    return false;
  }
  if (at(bytes, 0, "BM")) return readBmp(*this, bytes);
  if (at(bytes, 0, "GIF")) {
    probe.kind = values::imageGif;
    probe.width = le16(bytes + 6);
    probe.height = le16(bytes + 8);
    variantText.assign(bytes, bytes + 6);
    return true;
  }
  if (at(bytes, 0, "RIFF")) {
    if (at(bytes, 8, "WAVE")) {
      probe.kind = values::imageWav;
      return false;
    }
    return file && readImageWebpSize(probe, file, header);
  }
  if (std::memcmp(bytes, png, sizeof png) == 0) {
    probe.kind = values::imagePng;
    if (!at(bytes, 12, "IHDR")) {
      probe.setError(u"Corrupted PNG image (IHDR chunk bad)? Check image for corruption.");
      return false;
    }
    probe.width = be32(bytes + 16);
    probe.height = be32(bytes + 20);
    return true;
  }
  if (bytes[0] == 0xFF && bytes[1] == 0xD8) return file && readImageJpegSize(probe, file, header);
  return false;
}

void ImageInfo::describe(StrStore &out) const {
  out.clear();
  if (probe.kind == 0 || probe.kind == values::imageNone) return;
  out.appendText(values::imageTypeName(probe.kind));
  if (!variantText.empty()) out.appendText(u" (").appendUnicodeString(variantText).appendText(u")");
  StrStore details;
  if (probe.errorText) details.appendStore(*probe.errorText);
  if (probe.width && probe.height) {
    if (!details.isEmpty()) details.appendText(u"; ");
    details.appendUInt64(probe.width).appendText(u"x").appendUInt64(probe.height);
    details.appendText(u" (WxH)");
    if (probe.fileSize && probe.fileSizeText) details.appendText(u", ").appendStore(*probe.fileSizeText);
  } else if (probe.fileSize && probe.fileSizeText) {
    if (!details.isEmpty()) details.appendText(u"; ");
    details.appendStore(*probe.fileSizeText);
  }
  if (!details.isEmpty()) out.appendText(u": ").appendStore(details);
  // A damage note ends with its own full stop.
  if (out.view().back() != u'.') out.appendText(u".");
}

bool readImageInfoFromFile(const std::u16string &path, ImageInfo &info) {
  info = ImageInfo();
  StrStore extension;
  extension.getFileExtension(StrStore(path), 2);
  const int32_t expected = values::classifyImageExtension(extension);
  if (!known(static_cast<uint8_t>(expected)) || expected > 254) return false;
  std::FILE *file = fs::openRegularFile(path);
  if (!file) return false;
  unsigned char bytes[ImageHeader::capacity] = {};
  const size_t count = std::fread(bytes, 1, sizeof bytes, file);
  bool sized = false;
  if (count >= 2) {
    info.expectedFormatByExtension = static_cast<uint8_t>(expected);
    sized = info.readHeader(file, bytes, sizeof bytes);
  }
  std::fclose(file);
  return sized;
}

bool readImageInfoFromBytes(std::string_view bytes, ImageInfo &info) {
  info = ImageInfo();
  if (bytes.size() < 2) return false;
  unsigned char head[ImageHeader::capacity] = {};
  std::memcpy(head, bytes.data(), std::min(bytes.size(), sizeof head));
  std::FILE *file = fs::openBytesAsFile(bytes.data(), bytes.size());
  const bool sized = info.readHeader(file, head, sizeof head);
  if (file) std::fclose(file);
  return sized && info.probe.width != 0 && info.probe.height != 0;
}

bool imageBytesSettled(std::string_view bytes) {
  if (bytes.size() < ImageHeader::capacity) return false;
  ImageInfo info;
  if (readImageInfoFromBytes(bytes, info)) return true;
  return info.detectedFormat() != ImageProbe::kindJpeg && info.detectedFormat() != ImageProbe::kindWebp;
}
