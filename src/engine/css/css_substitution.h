#pragma once
// The substitution functions of values (var(), env(), attr(), if() and custom function calls), whose values are
// known only in the browser, and the math functions a typed value may be written as.
#include <cstdint>

class StyleToken;

// Whether token is a var(), env() or attr() call or a call of a "--" function.
bool isSubstitutionCall(StyleToken &token);

// The tokenFlags bits isCssMathFunctionToken sets by function name.
namespace mathfunction {
inline constexpr uint32_t var = 0x2;
inline constexpr uint32_t calc = 0x4;
inline constexpr uint32_t env = 0x8;
inline constexpr uint32_t clamp = 0x10;
inline constexpr uint32_t max = 0x20;
inline constexpr uint32_t min = 0x40;
inline constexpr uint32_t attr = 0x100;
inline constexpr uint32_t trigonometric = 0x400;
inline constexpr uint32_t abs = 0x800;
inline constexpr uint32_t sign = 0x1000;
inline constexpr uint32_t round = 0x2000;
inline constexpr uint32_t rem = 0x4000;
inline constexpr uint32_t mod = 0x8000;
inline constexpr uint32_t exponential = 0x10000;
} // namespace mathfunction
