#include "base/error_info.h"

#include "platform/dialog.h"
#include "platform/text.h"

#include <functional>
#include <memory>
#include <string>

ErrorInfo::ErrorInfo(const ErrorInfo &other) { *this = other; }

ErrorInfo::~ErrorInfo() = default;

ErrorInfo &ErrorInfo::operator=(const ErrorInfo &other) {
  if (this == &other) return *this;
  code = other.code;
  text = (code && other.text) ? std::make_unique<StrStore>(*other.text) : nullptr;
  return *this;
}

void ErrorInfo::clear() {
  text.reset();
  code = 0;
}

void ErrorInfo::setError(int32_t newCode, const char16_t *newText) {
  bool hasText = newText && *newText;
  if (newCode == 0) {
    if (!hasText) {
      if (code) clear();
      return;
    }
    newCode = textOnly;
  }
  if (!code) {
    text.reset(); // a holder without error keeps no text
  }
  code = newCode;
  if (!hasText) {
    text.reset();
    return;
  }
  if (!text) text = std::make_unique<StrStore>();
  text->setStringAndStringLength(newText, -1);
}

void ErrorInfo::setError(int32_t newCode, const StrStore &newText) {
  if (newCode == 0) {
    if (newText.length == 0) {
      if (code) clear();
      return;
    }
    newCode = textOnly;
  }
  if (!code) {
    text.reset();
  }
  code = newCode;
  if (newText.length == 0) {
    text.reset();
    return;
  }
  if (!text) text = std::make_unique<StrStore>();
  *text = newText;
}

void ErrorInfo::setCode(int32_t newCode) {
  if (newCode == 0) {
    clear();
    return;
  }
  if (!code) {
    text.reset();
  }
  code = newCode;
}

void ErrorInfo::setErrorFormat(int32_t newCode, const char16_t *format, const char16_t *text1,
                               const char16_t *text2, int32_t number1, int32_t number2) {
  if (!format) format = u"";
  if (newCode == 0) {
    if (!*format) {
      if (code) clear();
      return;
    }
    newCode = textOnly;
  }
  if (!code) {
    text.reset();
  }
  code = newCode;
  if (!text) text = std::make_unique<StrStore>();
  if (!text1 && !text2 && !number1 && !number2) {
    text->setString(format);
    return;
  }
  // The whole formatted text is kept: the buffer grows to what the format needs.
  std::u16string formatted =
      u16::formatString(format, text1 ? text1 : u"", number1, text2 ? text2 : u"", number2);
  text->setStringAndStringLength(formatted.c_str(), static_cast<int64_t>(formatted.size()));
}

void ErrorInfo::addError(int32_t newCode, const char16_t *newText) {
  if (!newText || !*newText) newText = u"(no error text)";
  if (!code) {
    setError(newCode, newText);
    return;
  }
  if (text && code == textOnly && text->length) {
    // The held text is already the text form: the new message is appended in place (amortised O(1) per unit).
    // A message taken from this very text is copied first, as the block may move.
    const bool inside = std::less_equal<const char16_t *>()(text->string, newText) &&
                        std::less<const char16_t *>()(newText, text->string + text->capacity);
    const std::u16string copy = inside ? std::u16string(newText) : std::u16string();
    text->appendText(u"; ").appendText(inside ? copy.c_str() : newText);
    code = newCode;
    return;
  }
  // The code's number (or the stand-in for a missing text) goes in front: the chain is built anew once. A chain
  // whose codes are numbers pays that copy at each message; text-only chains (every per-input-unit message) do not.
  StrStore chained;
  appendText(chained);
  chained.appendText(u"; ").appendText(newText);
  if (!text) text = std::make_unique<StrStore>();
  *text = std::move(chained);
  code = newCode;
}

void ErrorInfo::addError(const ErrorInfo &other) {
  if (!other.code) return;
  if (&other == this) {
    ErrorInfo copy(other);
    addError(copy);
    return;
  }
  addError(other.code, other.text ? other.text->c_str() : u"(no error text)");
}

void ErrorInfo::addErrorCode(ErrorInfo **holder, int32_t newCode) {
  if (!holder) return;
  if (!*holder) *holder = new ErrorInfo();
  (*holder)->addError(newCode, nullptr);
}

void ErrorInfo::addErrorText(ErrorInfo **holder, const char16_t *newText) {
  if (!holder) return;
  addErrorText(*holder, newText);
}

void ErrorInfo::addErrorText(ErrorInfo *&holder, const char16_t *newText) {
  if (!newText || !*newText) return;
  if (!holder) holder = new ErrorInfo();
  holder->addError(textOnly, newText);
}

void ErrorInfo::addErrorText(ErrorInfo **holder, const StrStore &newText) {
  if (!holder) return;
  addErrorText(*holder, newText);
}

void ErrorInfo::addErrorText(ErrorInfo *&holder, const StrStore &newText) {
  if (newText.length == 0) return;
  addErrorText(holder, newText.c_str());
}

bool ErrorInfo::ensureErrorInfo(ErrorInfo **holder) {
  if (!holder) return false;
  if (!*holder) *holder = new ErrorInfo();
  return true;
}

bool ErrorInfo::renewErrorInfo(ErrorInfo *&holder) {
  if (!holder) holder = new ErrorInfo();
  return true;
}

StrStore &ErrorInfo::appendText(StrStore &target) const {
  if (!code) return target;
  bool hasText = text && text->length;
  if (code == textOnly) return hasText ? target.appendStore(*text) : target.appendText(u"(no error)");
  target.appendInt(code).appendText(u": ");
  return hasText ? target.appendStore(*text) : target.appendText(u"(no error text)");
}

void ErrorInfo::getText(StrStore &target) const {
  StrStore form;
  appendText(form);
  if (form.view() == target.view()) return;
  target = std::move(form);
}

void ErrorInfo::showMessageBox(const char16_t *caption, const void *owner) const {
  if (!code) return;
  StrStore form(0, 256);
  appendText(form);
  dialog::messageBox(owner, std::u16string(form.view()), caption ? caption : u"",
                     dialog::MB_TOPMOST | dialog::MB_SETFOREGROUND | dialog::MB_ICONERROR);
}

StrStore &appendErrorInfo(StrStore &target, const ErrorInfo *error) {
  return error ? error->appendText(target) : target;
}
