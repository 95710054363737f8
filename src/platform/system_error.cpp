#include "platform/system_error.h"

#include "platform/text.h"

#include <cerrno>
#include <cstring>

namespace syserror {

int32_t lastError() { return errno; }

void setLastError(int32_t code) { errno = code; }

bool errorText(int32_t code, std::u16string &text) {
  text.clear();
  // A number the C library does not know has no description; strerror_r would make up an "Unknown error" text.
  if (!strerrordesc_np(code)) return false;
  char buffer[256];
  const char *message = strerror_r(code, buffer, sizeof buffer);
  if (!message || !*message) return false;
  text = u16::fromUtf8(message);
  return true;
}

} // namespace syserror
