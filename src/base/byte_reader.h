#pragma once
// Byte sources for the readers of the system's binary files (the binary string form, the configuration file, tag
// records, line lists). Numbers in those files are little-endian.
//
// A reader hands out its bytes in order. A read that gets fewer bytes than asked for means the data ended (or the
// stream failed); readers of a file format treat that as a truncated file and fail. A reader never reads beyond its
// data and never allocates; the caller owns the buffer or stream behind it, which must outlive the reader.
//
//   MemoryByteReader in(data, size);           // a cursor over bytes in memory
//   FileByteReader in(file);                   // an open stdio stream, from its current position
//   uint32_t count;
//   if (!in.readU32(count)) return false;      // truncated
#include <cstddef>
#include <cstdint>
#include <cstdio>

class ByteReader {
public:
  virtual ~ByteReader() = default;

  // Copies up to n bytes to out and moves past them. Returns how many were copied: fewer than n only when the data
  // ended or the stream failed.
  virtual size_t read(void *out, size_t n) = 0;

  // Reads exactly n bytes; false when fewer were there (those are consumed and out holds them).
  bool readBytes(void *out, size_t n) { return read(out, n) == n; }

  // Reads an unsigned 32-bit little-endian number; false when fewer than 4 bytes were there.
  bool readU32(uint32_t &value);
};

// A cursor over bytes in memory: the position moves from 0 to size.
class MemoryByteReader final : public ByteReader {
public:
  // A null data pointer reads as no data.
  MemoryByteReader(const void *data, size_t size)
      : data_(static_cast<const unsigned char *>(data)), size_(data ? size : 0) {}

  size_t read(void *out, size_t n) override;

  size_t position() const { return position_; }       // bytes read so far
  size_t remaining() const { return size_ - position_; }

private:
  const unsigned char *data_;
  size_t size_;
  size_t position_ = 0;
};

// Reads an open stdio stream (binary mode) from its current position; the stream stays open.
class FileByteReader final : public ByteReader {
public:
  explicit FileByteReader(std::FILE *file) : file_(file) {}

  // A null stream reads nothing.
  size_t read(void *out, size_t n) override;

private:
  std::FILE *file_;
};
