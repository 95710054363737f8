#pragma once
// The 148 named colours of CSS Color Level 4 with their values (a constant table generated into
// named_colours_data.inc by tools/gen_named_colours.py); a lookup is a binary search that folds case as it compares,
// never a heap string.
#include <cstdint>
#include <string_view>

namespace values {

// The 24-bit value 0xRRGGBB of a named colour (any case); -1 when name is none.
int32_t namedColorValue(std::u16string_view name);
// Whether name is one of the 148 named colours, ignoring case.
bool isCssNamedColor(std::u16string_view name);
// The value of a named colour (any case) as six upper-case hexadecimal digits without '#' (a constant text); null
// when the text is none (also for null).
const char16_t *namedColorHexValue(const char16_t *text);

} // namespace values
