#include "base/error_info.h"

#include "platform/dialog.h"
#include "platform/text.h"

#include <functional>
#include <memory>
#include <string>

// --- ErrorText ---------------------------------------------------------------------------------------------------

ErrorText::~ErrorText() = default;

void ErrorText::appendLeads(StrStore &target) const {
  for (auto lead = leads_.rbegin(); lead != leads_.rend(); ++lead) target.appendInt(*lead).appendText(u": ");
}

StrStore *ErrorText::get() const {
  if (!body_ || leads_.empty()) return body_.get();
  StrStore joined(0, static_cast<size_t>(body_->length) + 13 * leads_.size() + 1); // "-2147483648: " at most
  appendLeads(joined);
  joined.appendStore(*body_);
  *body_ = std::move(joined);
  leads_.clear();
  return body_.get();
}

StrStore &ErrorText::appendTo(StrStore &target) const {
  if (!body_) return target;
  appendLeads(target);
  return target.appendStore(*body_);
}

// --- ErrorInfo ---------------------------------------------------------------------------------------------------

ErrorInfo::ErrorInfo(const ErrorInfo &other) { *this = other; }

ErrorInfo::~ErrorInfo() = default;

ErrorInfo &ErrorInfo::operator=(const ErrorInfo &other) {
  if (this == &other) return *this;
  code = other.code;
  if (code && other.text.body_) {
    text.body_ = std::make_unique<StrStore>(*other.text.body_);
    text.leads_ = other.text.leads_;
  } else {
    dropText();
  }
  return *this;
}

void ErrorInfo::dropText() {
  text.body_.reset();
  text.leads_.clear();
}

StrStore &ErrorInfo::freshText() {
  text.leads_.clear();
  if (!text.body_) text.body_ = std::make_unique<StrStore>();
  return *text.body_;
}

void ErrorInfo::clear() {
  dropText();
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
    dropText(); // a holder without error keeps no text
  }
  code = newCode;
  if (!hasText) {
    dropText();
    return;
  }
  freshText().setStringAndStringLength(newText, -1);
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
    dropText();
  }
  code = newCode;
  if (newText.length == 0) {
    dropText();
    return;
  }
  if (&newText == text.body_.get()) {
    text.get(); // the text itself: its waiting numbers join it
    return;
  }
  freshText() = newText;
}

void ErrorInfo::setCode(int32_t newCode) {
  if (newCode == 0) {
    clear();
    return;
  }
  if (!code) {
    dropText();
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
    dropText();
  }
  code = newCode;
  if (!text1 && !text2 && !number1 && !number2) {
    freshText().setString(format); // a format inside the held text is copied first by setString
    return;
  }
  // The whole formatted text is kept: the buffer grows to what the format needs.
  std::u16string formatted =
      u16::formatString(format, text1 ? text1 : u"", number1, text2 ? text2 : u"", number2);
  freshText().setStringAndStringLength(formatted.c_str(), static_cast<int64_t>(formatted.size()));
}

void ErrorInfo::addError(int32_t newCode, const char16_t *newText) {
  if (!newText || !*newText) newText = u"(no error text)";
  if (!code) {
    setError(newCode, newText);
    return;
  }
  // A message taken from the held text is copied first, as the block may move.
  StrStore *body = text.body_.get();
  const bool inside = body && std::less_equal<const char16_t *>()(body->string, newText) &&
                      std::less<const char16_t *>()(newText, body->string + body->capacity);
  const std::u16string copy = inside ? std::u16string(newText) : std::u16string();
  if (inside) newText = copy.c_str();
  if (body && body->length) {
    // The held text goes on as it is; a number goes in front of it by waiting in the list (amortised O(1) per unit).
    if (code != textOnly) text.leads_.push_back(code);
    body->appendText(u"; ").appendText(newText);
  } else {
    // No text: the text form is the stand-in for a missing text, after the number when there is one.
    StrStore &fresh = freshText();
    fresh.setString(code == textOnly ? u"(no error)" : u"(no error text)");
    fresh.appendText(u"; ").appendText(newText);
    if (code != textOnly) text.leads_.push_back(code);
  }
  code = newCode;
}

void ErrorInfo::addError(const ErrorInfo &other) {
  if (!other.code) return;
  if (&other == this) {
    ErrorInfo copy(other);
    addError(copy);
    return;
  }
  addError(other.code, other.text ? other.text->c_str() : u"(no error text)"); // joins other's waiting numbers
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
  const bool hasText = !text.isEmpty();
  if (code == textOnly) return hasText ? text.appendTo(target) : target.appendText(u"(no error)");
  target.appendInt(code).appendText(u": ");
  return hasText ? text.appendTo(target) : target.appendText(u"(no error text)");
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
