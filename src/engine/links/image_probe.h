#pragma once
// The image facts the link checker reports for a link to a local image file (its kind, pixel size and file size),
// and the two readers that walk the structure of JPEG and WebP files to find the pixel size, which is not in their
// first bytes.
//
// The readers read the file through a bounded reader: they look only at bytes that a read actually returned, so a
// file that ends early or whose segment lengths point past its end gives no size (and, for JPEG, an error text),
// never a read of stale or missing bytes. Every step moves forward in the file, so no file makes them loop.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "base/str_store.h"

// The first bytes of an image file, and the buffer the readers read further pieces of the file into.
struct ImageHeader {
  static constexpr size_t capacity = 32;
  unsigned char bytes[capacity] = {};
  size_t length = 0; // how many of the bytes hold data of the file
};

// What is known of an image file.
struct ImageProbe {
  static constexpr uint8_t kindJpeg = 4;
  static constexpr uint8_t kindWebp = 5;

  std::unique_ptr<StrStore> fileSizeText; // the file size for people ("12.50 KB"); made on first use
  std::unique_ptr<StrStore> errorText;    // why no pixel size could be read; made on first use
  uint64_t fileSize = 0;                  // in bytes
  uint64_t height = 0;                    // in pixels
  uint64_t width = 0;                     // in pixels
  uint8_t kind = 0;                       // 4 JPEG, 5 WebP; other kinds are set by the other image readers

  // Stores the file size and its text (StrStore::formatByteSize).
  void setFileSize(uint64_t size);
  // Sets the error text, replacing an earlier one.
  void setError(const char16_t *text);
};

// Reads the pixel size of a JPEG file whose first byte is 0xFF. header holds the file's first bytes and is reused
// for each further read; file is the open file (binary mode), or null. False, with nothing changed, for a null
// file or a second byte other than 0xD8; otherwise the kind becomes JPEG and the segments from offset 2 on are
// walked to the first start-of-frame segment, whose height and width are taken: true when both are non-zero.
// False with an error text for a segment that does not begin with 0xFF or is cut off by the end of the file, for
// the end-of-image marker, and for a marker that is neither a frame, table, comment, restart-interval, scan nor
// application segment; false without one when the file cannot be positioned.
bool readImageJpegSize(ImageProbe &probe, std::FILE *file, ImageHeader &header);

// Reads a WebP file. False, with nothing changed, for a null file or a header that does not hold "RIFF" at bytes
// 0-3 and "WEBP" at bytes 8-11. Otherwise the kind becomes WebP, the file size is the one the RIFF header states,
// and the chunks from offset 12 on are walked (odd sizes padded by one byte) to the first "VP8 " chunk, whose frame
// header gives the width and height; the result is true, also when no such chunk is found or the file ends early
// (the pixel size then stays as it was). Lossless ("VP8L") and extended ("VP8X") chunks are passed over.
bool readImageWebpSize(ImageProbe &probe, std::FILE *file, ImageHeader &header);
