#pragma once
// Number readings and number texts shared by the value code of this folder (not a published header).
#include <cstdint>
#include <string_view>

class StrStore;

namespace var_store_numbers {

// A text read as a 32-bit decimal: white space skipped, an optional sign, digits up to the first other unit (none
// gives 0), clamped to the 32-bit range. A null text reads 0.
int32_t readInt32(const StrStore *text);
// A text read as a 64-bit decimal (saturating); a null text reads 0.
int64_t readInt64(const StrStore *text);
// A text read as a decimal number; a null text reads 0.0.
double readDouble(const StrStore *text);
// A double truncated toward zero; NaN gives 0 and values beyond the 64-bit range the nearest limit.
int64_t truncateToInt64(double value);

// The "%lf" text (six decimals, however long) and the "%.2f" text of a double, appended to target.
void appendFloat(StrStore &target, double value);
void appendFloat2(StrStore &target, double value);
// The "%lld" text of an integer or the "%lf" text of a float, written into buf (at least numberBufferSize units);
// returns the text.
constexpr int numberBufferSize = 400;
std::u16string_view formatInteger(char16_t *buf, int64_t value);
std::u16string_view formatFloat(char16_t *buf, double value);

} // namespace var_store_numbers
