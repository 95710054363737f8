#pragma once
// The engine's value identifiers that the editor's document state reads and sets (integers, flags and texts of jobs
// and results), by name.
#include <cstdint>

namespace editorids {

// Result integers.
inline constexpr int32_t resultErrors = 6000;
inline constexpr int32_t resultWarnings = 6001;
inline constexpr int32_t resultMessages = 6003;
inline constexpr int32_t resultValue6007 = 6007;
inline constexpr int32_t resultValue6008 = 6008;
// The index of a result's program array by its name (asked with the name as text).
inline constexpr int32_t resultArrayIndex = 23000;
// The number of values of a program array (indexed by the array's index).
inline constexpr int32_t resultArrayCount = 15008;

// Job integers.
inline constexpr int32_t jobCodePage = 5008;
inline constexpr int32_t jobByteOrderMark = 5013;
// Job flag words and their bits.
inline constexpr int32_t jobFlagWord = 2000;
inline constexpr int32_t jobFlagUnicode = 0x800000;
inline constexpr int32_t jobFlagWord3 = 2003;
inline constexpr int32_t jobFlagHttps = 0x100;

} // namespace editorids
