#pragma once
// The entries of an area's message table: each message's id, type, category and text template, kept together in
// the area's table file instead of sentences put together inside the checks. A check reports an entry with the texts
// its template takes (message_report.h).
//
// A template is copied as it is except for its fields: {1}, {2} and {3} the argument texts (a missing one is empty).
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/str_store.h"

struct MessageEntry {
  int32_t id;           // the message id (the area's id table)
  int8_t type;          // MsgRecord::typeError ... typeMessage
  int8_t category;      // an engine category number (engineCategoryName); 0 none
  const char16_t *text; // the template
};

// A row of an area's table: the enumerator it is for and what it holds (an entry, a sentence). A table of rows is
// looked up by the enumerator's number, so every row must stand in the place of its enumerator, which
// rowsInPlace lets the compiler check:
//   static_assert(rowsInPlace(messages), "a row of the message table is not in the place of its message");
template <class Enum, class Value = MessageEntry> struct TableRow {
  Enum message;
  Value entry;
};

// True when every row of rows names the enumerator whose number is its place and the table has a row for each
// enumerator before Enum::count.
template <class Enum, class Value, size_t N> constexpr bool rowsInPlace(const TableRow<Enum, Value> (&rows)[N]) {
  if (N != static_cast<size_t>(Enum::count)) return false;
  for (size_t i = 0; i < N; ++i)
    if (static_cast<size_t>(rows[i].message) != i) return false;
  return true;
}

// Appends pattern to out with each field {c} for which accepts(c) is true replaced by what append(c, out) appends;
// any other brace stays as written. No copy of the pattern is made.
template <class Accepts, class Append>
void appendTemplate(const char16_t *pattern, StrStore &out, Accepts accepts, Append append) {
  if (!pattern) return;
  const char16_t *run = pattern;
  const char16_t *p = pattern;
  for (; *p; ++p) {
    if (p[0] != u'{' || !p[1] || p[2] != u'}' || !accepts(p[1])) continue;
    out.appendChars(run, static_cast<size_t>(p - run));
    append(p[1], out);
    p += 2;
    run = p + 1;
  }
  out.appendChars(run, static_cast<size_t>(p - run));
}

// Appends a template (an entry's text, or a sentence of the table that a message may end with) to out with {1},
// {2}, {3} replaced by args.
void appendMessageText(const char16_t *pattern, std::initializer_list<std::u16string_view> args, StrStore &out);

// A whole number as the text of a template field ("%lld"), kept on the stack: NumberArg(n) stands where an argument
// text goes.
class NumberArg {
public:
  explicit NumberArg(int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (const char *p = digits; p != end; ++p) text_[size_++] = static_cast<char16_t>(*p);
  }
  operator std::u16string_view() const { return {text_, size_}; }

private:
  char16_t text_[24] = {};
  size_t size_ = 0;
};
