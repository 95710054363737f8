#include "base/utf16_guess.h"

namespace {

// Counts of one pass over the units, for one byte order (lo and hi are the offsets of the low and high byte).
struct UnitCounts {
  uint64_t ascii = 0;     // units U+0001 to U+007F
  uint64_t zeroHigh = 0;  // units with a zero high byte
  uint64_t zeroLow = 0;   // units with a zero low byte
  bool wellFormed = true; // surrogates come in pairs
};

UnitCounts countUnits(const unsigned char *bytes, uint64_t units, unsigned lo, unsigned hi) {
  UnitCounts counts;
  bool expectLow = false; // the unit before was a high surrogate
  for (uint64_t i = 0; i < units; ++i) {
    const unsigned char low = bytes[2 * i + lo];
    const unsigned char high = bytes[2 * i + hi];
    if (high == 0) {
      ++counts.zeroHigh;
      if (low != 0 && low < 0x80) ++counts.ascii;
    }
    if (low == 0) ++counts.zeroLow;
    const bool highSurrogate = high >= 0xD8 && high <= 0xDB;
    const bool lowSurrogate = high >= 0xDC && high <= 0xDF;
    if (expectLow != lowSurrogate) counts.wellFormed = false;
    expectLow = highSurrogate;
  }
  if (expectLow) counts.wellFormed = false;
  return counts;
}

bool looksLikeText(const UnitCounts &counts, uint64_t units) {
  return counts.wellFormed && units >= 2 && counts.zeroHigh >= 2 && counts.zeroHigh * 8 >= units &&
         counts.zeroLow * 4 <= counts.zeroHigh;
}

} // namespace

uint32_t guessUtf16(const unsigned char *bytes, uint64_t n, uint32_t tests) {
  if (!bytes || n < 2) return 0;
  const uint64_t units = n / 2;
  uint32_t passed = 0;
  if (tests & (utf16Ascii | utf16Statistics)) {
    const UnitCounts le = countUnits(bytes, units, 0, 1);
    if ((tests & utf16Ascii) && le.ascii == units) passed |= utf16Ascii;
    if ((tests & utf16Statistics) && looksLikeText(le, units)) passed |= utf16Statistics;
  }
  if (tests & (utf16ReverseAscii | utf16ReverseStatistics)) {
    const UnitCounts be = countUnits(bytes, units, 1, 0);
    if ((tests & utf16ReverseAscii) && be.ascii == units) passed |= utf16ReverseAscii;
    if ((tests & utf16ReverseStatistics) && looksLikeText(be, units)) passed |= utf16ReverseStatistics;
  }
  return passed;
}
