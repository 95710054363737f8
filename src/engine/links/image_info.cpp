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

// The start tag of an SVG document's root element in bytes: from "<svg" to its ">"; empty when the bytes hold no
// whole one.
std::string_view svgRootTag(std::string_view bytes) {
  for (size_t at = bytes.find("<svg"); at != std::string_view::npos; at = bytes.find("<svg", at + 4)) {
    if (at + 4 < bytes.size() && bytes[at + 4] != ' ' && bytes[at + 4] != '\t' && bytes[at + 4] != '\n' &&
        bytes[at + 4] != '\r' && bytes[at + 4] != '>')
      continue;
    const size_t end = bytes.find('>', at);
    if (end == std::string_view::npos) return {};
    return bytes.substr(at, end - at + 1);
  }
  return {};
}

// The pixel count of an SVG width or height attribute of tag: a whole number, with "px" or no unit; 0 for any other
// value (a percentage, another unit, a fraction) and for a missing attribute.
uint64_t svgPixels(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const char before = tag[at - 1]; // tag begins with "<svg", so a name is never at 0
    if (before != ' ' && before != '\t' && before != '\n' && before != '\r') continue;
    size_t i = at + name.size();
    while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t' || tag[i] == '\n' || tag[i] == '\r')) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t' || tag[i] == '\n' || tag[i] == '\r')) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return 0;
    const size_t close = tag.find(tag[i], i + 1);
    if (close == std::string_view::npos) return 0;
    std::string_view value = tag.substr(i + 1, close - i - 1);
    if (value.ends_with("px")) value.remove_suffix(2);
    if (value.empty() || value.size() > 9) return 0;
    uint64_t pixels = 0;
    for (char c : value) {
      if (c < '0' || c > '9') return 0;
      pixels = pixels * 10 + static_cast<uint64_t>(c - '0');
    }
    return pixels;
  }
  return 0;
}

// An SVG document's pixel size, from the width and height of its root element; false when the bytes hold no whole
// root start tag or either size is not in pixels.
bool readSvgSize(std::string_view bytes, ImageInfo &info) {
  const std::string_view tag = svgRootTag(bytes);
  if (tag.empty()) return false;
  info.probe.kind = values::imageSvg;
  info.probe.width = svgPixels(tag, "width");
  info.probe.height = svgPixels(tag, "height");
  return info.probe.width != 0 && info.probe.height != 0;
}

// Whether bytes may be the start of an SVG document (markup, after white space and a byte order mark).
bool mayBeSvg(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  const size_t first = bytes.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && bytes[first] == '<';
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
  if (info.detectedFormat() == 0 && mayBeSvg(bytes)) return readSvgSize(bytes, info);
  return sized && info.probe.width != 0 && info.probe.height != 0;
}

bool imageBytesSettled(std::string_view bytes) {
  if (bytes.size() < ImageHeader::capacity) return false;
  ImageInfo info;
  if (readImageInfoFromBytes(bytes, info)) return true;
  // The root element of an SVG document may follow a long prologue: markup is read on until its start tag is whole.
  if (info.detectedFormat() == 0) return !mayBeSvg(bytes) || !svgRootTag(bytes).empty();
  return info.detectedFormat() != ImageProbe::kindJpeg && info.detectedFormat() != ImageProbe::kindWebp;
}
