#pragma once
// The ids of the built-in checks and the string and array checks, in one table: the codes of the errors they record
// in the interpreter, the ids of their messages, and the ids that begin the text of an exception that passes through
// one of them (rethrowWrapped).
#include <cstdint>

namespace checksids {

// --- array checks ---
inline constexpr char16_t wrapCheckArrayKeys[] = u"2016091208: "; // checkArrayKeys()

} // namespace checksids
