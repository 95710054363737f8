/*
 * Turns text typed into a dialog into a 32-bit number by parsing 64 bits first and narrowing
 * afterwards.
 */
#include "wizard/window/dialog_numbers.h"

#include "base/value_syntax.h"

std::optional<int32_t> parseTypedInt32(const std::u16string &text) {
  int64_t value = 0;
  int32_t flags = 0;
  if (!parseInt64(&value, text.c_str(), &flags) || (flags & 2)) return std::nullopt;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}
