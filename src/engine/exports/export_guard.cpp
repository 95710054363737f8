#include "engine/exports/export_guard.h"

#include <exception>
#include <new>
#include <string>

#include "base/exception.h"
#include "engine/api/dll_error.h"
#include "platform/text.h"

int64_t reportCaughtException(int64_t code, const char16_t *location) noexcept {
  try {
    std::u16string text;
    try {
      throw;
    } catch (const Exception &e) {
      text = std::u16string(e.className()) + u": " + e.message();
    } catch (const std::bad_alloc &) {
      text = u"could not allocate needed memory";
    } catch (const std::exception &e) {
      text = u"Exception: " + u16::fromUtf8(e.what());
    } catch (...) {
      text = u"Exception: unknown exception";
    }
    reportDllError(static_cast<int32_t>(code), location, text.c_str());
  } catch (...) {
    // Reporting failed as well (no memory left): the code alone tells the host.
  }
  return code;
}
