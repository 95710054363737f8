#pragma once
// ErrorInfo: the error holder that operations fill for their callers, a 32-bit code and an optional owned text.
//
// Code 0 means no error (and then no text is held); code 2019052500 marks an error that has a text and no number of
// its own; any other code is the error's identifier. Most operations take the address of an ErrorInfo pointer that
// stays null until the first error: the chaining operations create the holder when they first need it, and the
// caller deletes it. Further errors chain their texts with "; ".
#include <cstdint>
#include <memory>

#include "base/error_ids.h"
#include "base/str_store.h"

class ErrorInfo {
public:
  static constexpr int32_t textOnly = baseid::errorTextOnly;

  std::unique_ptr<StrStore> text; // meaningful only while code is non-zero
  int32_t code = 0;

  ErrorInfo() = default;
  ErrorInfo(const ErrorInfo &other);
  ErrorInfo &operator=(const ErrorInfo &other);
  ~ErrorInfo();

  bool hasError() const { return code != 0; }

  // --- setting -------------------------------------------------------------------------------------------------

  // Code 0 with a non-empty text stores code 2019052500; code 0 without text clears the error. Otherwise stores
  // the code and the text (a null or empty text leaves no text string).
  void setError(int32_t code, const char16_t *text);
  void setError(int32_t code, const StrStore &text);
  // A non-zero code replaces the code and keeps the text; code 0 clears the error.
  void setCode(int32_t code);
  // The code rules of setError with the format as the text; when a text or a non-zero number is given, the text is
  // the format applied to text1, number1, text2, number2 in that order (a missing text is an empty text).
  void setErrorFormat(int32_t code, const char16_t *format, const char16_t *text1, const char16_t *text2,
                      int32_t number1, int32_t number2);
  void clear();

  // --- chaining ------------------------------------------------------------------------------------------------

  // A null or empty text reads "(no error text)". With an error held, the text becomes the current text form,
  // "; " and the new text, and the new code replaces the old one; without, as setError.
  void addError(int32_t code, const char16_t *text);
  void addError(const ErrorInfo &other);

  // Holder operations: each creates the ErrorInfo behind a null holder when it needs it.
  static void addErrorCode(ErrorInfo **holder, int32_t code);
  static void addErrorText(ErrorInfo **holder, const char16_t *text);
  static void addErrorText(ErrorInfo *&holder, const char16_t *text);
  static void addErrorText(ErrorInfo **holder, const StrStore &text);
  static void addErrorText(ErrorInfo *&holder, const StrStore &text);
  static bool ensureErrorInfo(ErrorInfo **holder);
  static bool renewErrorInfo(ErrorInfo *&holder);

  // --- reading -------------------------------------------------------------------------------------------------

  // Appends the text form: nothing without error; for 2019052500 the text alone (or "(no error)"); otherwise the
  // code ("%d"), ": " and the text (or "(no error text)").
  StrStore &appendText(StrStore &target) const;
  // Sets target to the text form, changing it only when the text differs.
  void getText(StrStore &target) const;
  // Shows the text form in a message box with the caption (nothing without error).
  void showMessageBox(const char16_t *caption, const void *owner) const;
};

// The free form of ErrorInfo::appendText; a null error appends nothing.
StrStore &appendErrorInfo(StrStore &target, const ErrorInfo *error);
