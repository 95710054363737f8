#pragma once
// Keeps exceptions inside the engine: every export runs its body through runExport, so that a failure that raised
// an exception is reported like any other failure (reportDllError) and answered with the export's failure code.
#include <cstdint>

// Reports the exception being handled as a failure of the export named location: the text is the exception's class
// name, ": " and its message. Returns code. Call only inside a catch block; never throws.
int64_t reportCaughtException(int64_t code, const char16_t *location) noexcept;

// The result of body, or failureCode after reportCaughtException when body raises an exception.
template <class Body> int64_t runExport(const char16_t *location, int64_t failureCode, Body &&body) noexcept {
  try {
    return body();
  } catch (...) {
    return reportCaughtException(failureCode, location);
  }
}
