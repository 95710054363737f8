#include "base/exception.h"

#include "platform/text.h"

Exception::Exception(std::u16string message) : message_(std::move(message)), utf8_(u16::toUtf8(message_)) {}

Exception::Exception(const char16_t *message) : Exception(std::u16string(message ? message : u"")) {}

void rethrowWrapped(const char16_t *prefix, const std::exception &caught) {
  std::u16string text = prefix ? prefix : u"";
  if (auto *own = dynamic_cast<const Exception *>(&caught)) {
    text += own->className();
    text += u": ";
    text += own->message();
  } else {
    text += u"Exception: ";
    text += u16::fromUtf8(caught.what());
  }
  throw Exception(std::move(text));
}
