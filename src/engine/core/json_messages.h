#pragma once
// The message table of the JSON checker (json_checker.cpp), and the sentences its messages may end with.
#include <cstdint>

struct MessageEntry;

enum class JsonMessage : uint8_t {
  valueExpected,         // {1} a hint, or nothing
  colonExpected,
  commaOrBrace,
  pairAfterComma,
  valueAfterComma,
  commaOrBracket,
  digitExpected,
  exponentDigitExpected,
  fractionDigitExpected,
  extraText,             // {1} a hint, or nothing
  keyExpected,           // {1} a hint, or nothing
  stringExpected,        // {1} a hint, or nothing
  duplicateKey,          // {1} the key
  jsonLinesBlankLine,
  ndjsonBlankLine,
  tooDeep,               // {1} the greatest depth
  empty,                 // the informational note of an empty document
  count
};

const MessageEntry &jsonMessage(JsonMessage message);

// The hints some messages end with (each begins with its space).
namespace jsonhints {
extern const char16_t *const removeExtraText;
extern const char16_t *const badUnit;
extern const char16_t *const notEnded;
extern const char16_t *const badEscape;
extern const char16_t *const keyComma;
extern const char16_t *const keyUnquoted;
extern const char16_t *const valueComma;
extern const char16_t *const valueDecimalPoint;
extern const char16_t *const valueColon;
} // namespace jsonhints
