#pragma once
// MemoryStream: bytes held in memory with a read and write position, the stream that the byte checks and charset
// scans work on when their data does not come as a plain pointer.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class MemoryStream {
public:
  // The bytes held; null when there are none.
  const unsigned char *memory() const { return bytes_.empty() ? nullptr : bytes_.data(); }
  // The number of bytes held.
  uint64_t size() const { return bytes_.size(); }
  // The position of the next read or write, 0 to size().
  uint64_t position() const { return position_; }
  // Moves the position; a position beyond the end is taken as the end.
  void setPosition(uint64_t position) { position_ = position < bytes_.size() ? position : bytes_.size(); }

  // Writes n bytes at the position, overwriting and growing as needed, and moves the position behind them.
  // Raises EOutOfMemoryError "MemoryStream::write()" when the bytes cannot be held.
  void write(const void *bytes, size_t n);
  // Copies up to n bytes from the position to out and moves past them; returns how many were copied.
  size_t read(void *out, size_t n);
  // Drops every byte; the position becomes 0.
  void clear();
  // Replaces the content by the bytes of the file at path; the position becomes 0. False, with the stream empty,
  // when the file cannot be opened or read (the last system error tells why). Raises EOutOfMemoryError
  // "MemoryStream::loadFromFile()" when the bytes cannot be held.
  bool loadFromFile(std::u16string_view path);

private:
  std::vector<unsigned char> bytes_;
  uint64_t position_ = 0;
};
