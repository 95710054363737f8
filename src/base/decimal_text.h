#pragma once
// Decimal texts of floating-point values in the fixed forms the engine's messages show.
#include <cstddef>

// Writes value with one decimal as printf's "%.1f" writes it (the exact binary value rounded, ties to the even
// digit) into out, which has room for 32 units; returns the units written. A non-negative value below 2^50 (every
// share of a count) takes a few integer steps; any other goes through the general conversion.
size_t formatOneDecimal(char16_t *out, double value);
