#pragma once
// The message table of the checks: the sentences the built-in checks word themselves, as templates ({1}..{3} the
// texts a check fills in, core/message_table.h), and the sentences they put together into one.
#include <cstdint>

struct MessageEntry;

enum class ChecksMessage : uint8_t {
  requiredAttributes, // {1} the tag, {2} the quoted names (inline_checks.cpp)
  cssUnitsInValue,    // {1} the attribute, {2} the element, {3} the unit
  count
};

// The parts of the autofill check's details and the value suggestions of the list checks (array_checks.cpp).
enum class ChecksSentence : uint8_t {
  suggestion,          // {1} the value, {2} the suggested one
  fieldNotValidFor,    // {1} the field name, {2} typedElements, untypedElements or otherControl
  typedElements,       // {1} the element, {2} the type attribute, {3} its value
  untypedElements,     // {1} the element
  otherControl,
  badTokenAfter,       // {1} the token
  noSectionName,       // {1} the token
  badToken,            // {1} the token
  tooManyTokens,       // {1} the first extra token
  count
};

const MessageEntry &checksMessage(ChecksMessage message);
const char16_t *checksSentence(ChecksSentence sentence);
