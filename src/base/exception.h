#pragma once
// The system's exception family. Every internal failure raises an Exception whose message names the class and the
// member that failed; allocation failures of the string and container types raise EOutOfMemoryError with the
// failing member's signature. Catchers that wrap an exception put their own id, the caught class name and ": " in
// front of the caught message (see wrapException).
#include <exception>
#include <string>

class Exception : public std::exception {
public:
  explicit Exception(std::u16string message);
  explicit Exception(const char16_t *message);

  // The class name as the message chains print it ("Exception", "EOutOfMemoryError", ...).
  virtual const char16_t *className() const noexcept { return u"Exception"; }
  const std::u16string &message() const noexcept { return message_; }
  // The message in UTF-8.
  const char *what() const noexcept override { return utf8_.c_str(); }

private:
  std::u16string message_;
  std::string utf8_;
};

class EOutOfMemoryError : public Exception {
public:
  using Exception::Exception;
  const char16_t *className() const noexcept override { return u"EOutOfMemoryError"; }
};

// A new Exception whose message is prefix (an id followed by ": "), the caught exception's class name, ": " and the
// caught message. An exception from outside the family reads as class "Exception" with its what() text.
[[noreturn]] void rethrowWrapped(const char16_t *prefix, const std::exception &caught);
