#pragma once
// Numbers typed into the wizard's dialogs.
#include <cstdint>
#include <optional>
#include <string>

// A signed 32-bit decimal (blanks before it, a sign, digits, nothing after); none for any other text or a number
// outside the 32-bit range.
std::optional<int32_t> parseTypedInt32(const std::u16string &text);
