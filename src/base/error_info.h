#pragma once
// ErrorInfo: the error holder that operations fill for their callers, a 32-bit code and an optional owned text.
//
// Code 0 means no error (and then no text is held); code 2019052500 marks an error that has a text and no number of
// its own; any other code is the error's identifier. Most operations take the address of an ErrorInfo pointer that
// stays null until the first error: the chaining operations create the holder when they first need it, and the
// caller deletes it. Further errors chain their texts with "; ".
//
// A chain whose codes are numbers puts each replaced code's number in front of the text ("2: 1: A; B"). The numbers
// still to be put in front are kept as a list (see ErrorText), so that adding a level costs the length of the new
// message only, however long the chain is; the text is joined when it is first read through `text`. A holder has
// no lock: one thread at a time, reading included.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/error_ids.h"
#include "base/str_store.h"

// The text an ErrorInfo holds, read like an owning pointer to a StrStore (null while there is no text). The numbers
// of a chain's replaced codes that still have to be put in front of the text wait in a list, the last added first
// in the text ("n: " each); the first read through * or -> (or get) puts them there, in the block of the text.
class ErrorText {
public:
  ErrorText() = default;
  ErrorText(const ErrorText &) = delete;
  ErrorText &operator=(const ErrorText &) = delete;
  ~ErrorText();

  explicit operator bool() const { return body_ != nullptr; }
  // The whole text (the waiting numbers joined in first); null when there is no text.
  StrStore *get() const;
  StrStore &operator*() const { return *get(); }
  StrStore *operator->() const { return get(); }
  friend bool operator==(const ErrorText &a, std::nullptr_t) { return !a.body_; }
  friend bool operator==(const ErrorText &a, const ErrorText &b) { return a.body_ == b.body_; }

  // Whether there is no text or an empty one (a text with waiting numbers is never empty).
  bool isEmpty() const { return !body_ || body_->length == 0; }
  // Appends the whole text to target without joining.
  StrStore &appendTo(StrStore &target) const;

private:
  friend class ErrorInfo;

  // Adds the prefixes "n: " of the waiting numbers, the last added first.
  void appendLeads(StrStore &target) const;

  mutable std::unique_ptr<StrStore> body_; // the text after the waiting numbers
  mutable std::vector<int32_t> leads_;     // numbers waiting to go in front, in the order they were added
};

class ErrorInfo {
public:
  static constexpr int32_t textOnly = baseid::errorTextOnly;

  ErrorText text; // meaningful only while code is non-zero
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
  // "; " and the new text, and the new code replaces the old one; without, as setError. Costs the length of the new
  // text (amortised), whatever the chain holds.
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

private:
  // Drops the text and its waiting numbers.
  void dropText();
  // The text's block (made when missing), its waiting numbers dropped: for setting a new text.
  StrStore &freshText();
};

// The free form of ErrorInfo::appendText; a null error appends nothing.
StrStore &appendErrorInfo(StrStore &target, const ErrorInfo *error);
