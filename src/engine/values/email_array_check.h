#pragma once
// Check 9 of checkArray(): every string element of an array is an e-mail address that checkEmailAddress accepts with
// its default options (a warning code included). The engine's array checks and the editor's build of the rule
// language run this one body.
#include <cstdint>

class InterpreterW;
class VarStore;

namespace values {

inline constexpr int64_t emailAddressesCheck = 9;

// 1 when every string element passes; else 0, with the others (each once, ignoring case, in the form first met) in
// "checkarray9badlist" and their count in "checkarray9badlistnum". Elements that are not strings are skipped.
int32_t checkEmailAddressArray(InterpreterW &in, const VarStore &array);

} // namespace values
