#pragma once
// The syntax of SVG path data (the d attribute of path elements and the CSS path() function): command letters,
// argument counts, numbers, flags and separators, without any geometry. The grammar is the path-data grammar of
// SVG 1.1, with form feed counted as white space and no moveto required before the first drawing command.
#include <cstdint>

class StrStore;

namespace values {

class SvgPathDataParser {
public:
  // Reads text as path data; true when all of it is. A text without a buffer passes. On failure the cursor marks
  // where reading stopped: every command whose arguments do not match leaves it at its letter. Reads the text in
  // place, in loops (no recursion per argument), and allocates nothing.
  bool parse(const StrStore &text);
  // out becomes the error text for the cursor's place: an excerpt of the text from there (white space runs made one
  // space, at most 80 characters), and the comma hint when the excerpt begins with a comma.
  void reportError(StrStore &out) const;

  const char16_t *cursor = nullptr;       // the position reached
  const char16_t *start = nullptr;        // the beginning of the text
  const char16_t *contentStart = nullptr; // the first character after the leading white space
  const char16_t *end = nullptr;          // the end of the text

private:
  bool isSpace(const char16_t *p) const;
  void skipSpace();
  bool commaWsp();         // one comma-wsp at the cursor; false (nothing consumed) when there is none
  // comma-wsp?
  void optionalCommaWsp() { commaWsp(); }
  bool number(bool sign);  // a number (sign: an optional sign first); false leaves the cursor where it was
  bool flag();
  bool pair();
  bool arcArgument();
  bool command();          // one drawing command, or a moveto; false leaves the cursor at its letter
};

} // namespace values
