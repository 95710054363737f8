#pragma once
// The rewording tables of the node linters' well-known messages (linter_rewording.cpp): for a message, its number,
// its type, a prefix, a note and the length of its place.
#include <cstdint>
#include <string_view>

namespace tools {

// What a row does to a finding.
struct Rewording {
  int32_t msgid = -1;
  enum class Type { stays, warning, comment } type = Type::stays;
  const char16_t *prefix = nullptr; // replaces the head's prefix; null keeps it
  const char16_t *note = nullptr;   // appended after a blank; null none
  int32_t length = -1;              // the place's length; -1 leaves it to the quoted token
  bool unableToFinish = false;      // JSLint's "unable to finish": its note is made by the caller
};

// The first matching row of JSHint's table; false when none matches (the finding stays as the head made it).
bool rewordJsHint(std::u16string_view message, Rewording &out);
// The first matching row of JSLint's table for a message of that kind; false when none matches.
bool rewordJsLint(std::u16string_view message, bool comment, Rewording &out);

// JavaScript Lint's number for a line and its message (a parseInt radix finding also gets its appendix); -1 none.
int32_t javaScriptLintNumber(std::u16string_view line, std::u16string_view message, bool &radixAppendix);

} // namespace tools
