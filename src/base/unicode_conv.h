#pragma once
// Strict conversion of UTF-16 text to UTF-8, for texts that must come back unchanged: a lone surrogate is an error
// here, not a replacement character (the lenient conversion is u16::toUtf8 in platform/text.h).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace UnicodeConvStd {

// The failure of a strict conversion: its message, the calling thread's last system error at the failure and the
// direction of the conversion (0: from UTF-16 to UTF-8).
class UnicodeConversionException : public std::runtime_error {
public:
  UnicodeConversionException(const char *message, uint32_t errorCode, uint32_t direction)
      : std::runtime_error(message), errorCode_(errorCode), direction_(direction) {}

  uint32_t errorCode() const noexcept { return errorCode_; }
  uint32_t direction() const noexcept { return direction_; }

private:
  uint32_t errorCode_;
  uint32_t direction_;
};

// The UTF-8 bytes of text; an empty text gives an empty result. A text longer than 2147483647 units raises
// std::overflow_error; a lone surrogate raises UnicodeConversionException (the last system error is then EILSEQ).
std::string toUtf8(std::u16string_view text);

} // namespace UnicodeConvStd

// out becomes the UTF-8 form of text (UnicodeConvStd::toUtf8); a null or empty text empties it. Never raises: when
// the conversion fails, out becomes "*** Exception ***".
void toUtf8String(const char16_t *text, std::string &out);
