#pragma once
// ImageInfo: what the first bytes of an image (a local file, the start of a response body, or the decoded bytes of a
// data: URI) tell of it: its
// real format, its pixel size, the file size its header declares, a header variant or a damage note; and the
// one-line description the link checks put into a link's comment ("PNG: 16x16 (WxH).").
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/str_store.h"
#include "engine/links/image_probe.h"

struct ImageInfo {
  // The format read (probe.kind, an image format number; 0 none), the pixel size, the declared file size with its
  // text, and the damage note (probe.errorText).
  ImageProbe probe;
  std::u16string variantText;            // a BMP header variant ("OS/2 V1", ...) or a GIF signature ("GIF89a")
  uint8_t expectedFormatByExtension = 0; // of a local file's extension
  uint8_t expectedFormatByMediaType = 0; // of a data: URI's media type

  // Reads the header in bytes (count of them; fewer than 32 give false and change nothing). JPEG and WebP sizes are
  // read only with the open file (null: none). True when the header gave the image's size (a BMP: a known
  // variant).
  bool readHeader(std::FILE *file, const unsigned char *bytes, size_t count);
  // out becomes the description (ending with one full stop); empty when no format was read.
  void describe(StrStore &out) const;
  uint8_t detectedFormat() const { return probe.kind; }
  // Both the detected and the expected format known (1 to 254) and different.
  static bool mismatch(uint8_t detected, uint8_t expected);
};

// Reads the header of the local file at path into info (cleared first) when its extension names an image format;
// only a regular file is opened, and bytes past the end of a short file read as zero. False when the extension
// names no format, the file cannot be opened, it holds fewer than 2 bytes, or the header gives no size.
bool readImageInfoFromFile(const std::u16string &path, ImageInfo &info);

// Reads the header of an image from its first bytes in memory (the start of a response body) into info (cleared
// first), walking JPEG and WebP segments as far as the bytes go; fewer than 32 bytes read as if zeros followed.
// Markup is read as an SVG document: its root element's width and height, when both are whole numbers of pixels
// ("120" or "120px"), are its size. False when there are fewer than 2 bytes or no size was found.
bool readImageInfoFromBytes(std::string_view bytes, ImageInfo &info);
// Whether the first bytes of an image already decide what readImageInfoFromBytes finds in them, so that no more of
// the body is needed: the pixel size is read, or the format is one whose size stands in its first 32 bytes (every
// one but JPEG and WebP, whose segments may come later), or the bytes are markup holding the whole start tag of an
// svg element, or neither a known format nor markup begins them.
bool imageBytesSettled(std::string_view bytes);
