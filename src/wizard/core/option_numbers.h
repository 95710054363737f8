#pragma once
// The number texts of the wizard's files (options files, target lists): what a reader takes and how a writer puts
// it. Readers never depend on the locale.
#include "base/str_store.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace optionnumber {

// A text of decimal digits alone (an empty text gives 0) whose value fits 0 to max; none otherwise (a sign, other
// units, a value above max).
std::optional<uint64_t> digitsOnly(std::u16string_view text, uint64_t max);
// A signed decimal: an optional '-' or '+' and digits alone, within min to max; none otherwise.
std::optional<int64_t> signedDecimal(std::u16string_view text, int64_t min, int64_t max);
// A bit word of 32 bits: its unsigned decimal text (as written), or a negative signed 32-bit text of an older
// writer taken as its two's complement; none for anything else.
std::optional<uint32_t> bitWord(std::u16string_view text);
// A floating-point text ("%.15g" as written); none when it does not read whole.
std::optional<double> floating(std::u16string_view text);
// "%.15g".
StrStore formatDouble(double value);

} // namespace optionnumber
