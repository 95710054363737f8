#pragma once
// The ids of the built-in checks and the string and array checks, in one table: the codes of the errors they record
// in the interpreter, the ids of their messages, and the ids that begin the text of an exception that passes through
// one of them (rethrowWrapped).
#include <cstdint>

namespace checksids {

// --- array checks ---
inline constexpr int32_t errNotAnArray = 2006051203;             // checkArrayRP(): the value is not an array
inline constexpr char16_t wrapCheckArray[] = u"2013070501: ";    // checkArray()
inline constexpr char16_t wrapCheckArrayKeys[] = u"2016091208: "; // checkArrayKeys()

} // namespace checksids
