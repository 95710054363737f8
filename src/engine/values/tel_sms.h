#pragma once
// tel: and sms: values. TelUriParser checks one tel: URI (the telephone-number grammar with its parameters, plus
// plausibility rules on the number of digits) and sorts what it finds into errors, warnings and notes; checkSmsUri
// checks an sms: URI (recipients with parameters and the fields after '?'). Neither throws on bad input.
#include <cstdint>

#include "base/error_info.h"
#include "base/str_store.h"

namespace values {

// One check of one tel: URI, made on the caller's stack. The three holders chain their texts with "; "; every text
// is an error without a number of its own, and messageNumber carries the ten-digit number of the last error or
// warning that has one.
class TelUriParser {
public:
  // Bits of seenFlags.
  static constexpr uint32_t seenExtension = 0x1;
  static constexpr uint32_t seenSubaddress = 0x2;
  static constexpr uint32_t seenGlobal = 0x8;

  ErrorInfo notes;    // remarks that do not make the value wrong
  ErrorInfo errors;   // syntax and digit-count errors
  ErrorInfo warnings; // the unbalanced-parentheses warning
  StrStore text;      // the value without the white space around it
  uint64_t partDigits = 0;
  uint64_t totalDigits = 0; // digits (and hexadecimal digits) of the number proper, not of its extension
  uint64_t hexDigits = 0;
  uint64_t separators = 0;
  uint64_t subaddressCharacters = 0;
  uint64_t openingParentheses = 0;
  uint64_t closingParentheses = 0;
  size_t cursor = 0;
  int32_t messageNumber = -1;
  uint32_t seenFlags = 0;
  char16_t firstDigit = 0; // the first digit of a global number, 0 when none

  // Clears everything and checks value.
  void parse(const StrStore &value);

private:
  bool hasError() const { return errors.hasError(); }
  void addError(int32_t number, const char16_t *message);
  void readGlobalNumber();
  void readLocalNumber();
  void readParameters();
  void checkRest();
  void checkDigitCount();
};

// Whether text is a correct sms: URI. errors (may be null) gets the texts of what is wrong; with it the value passes
// only when no text was added.
bool checkSmsUri(const char16_t *text, ErrorInfo *errors);

} // namespace values
