#pragma once
// The calling thread's last system error and the system's text for an error number. The last system error is the
// thread's errno: every failing C library or system call leaves its number there.
#include <cstdint>
#include <string>

namespace syserror {

// The last system error of the calling thread.
int32_t lastError();

// Sets the last system error of the calling thread (for failures detected by our own code).
void setLastError(int32_t code);

// Sets text to the system's message for the error number (no line break at its end). False, with text empty, when
// the system has no message for the number.
bool errorText(int32_t code, std::u16string &text);

} // namespace syserror
