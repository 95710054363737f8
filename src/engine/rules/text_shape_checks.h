#pragma once
// The numbered string checks of checkStringEx() that look only at the shape of a text (white space, quotes, commas,
// numbers, words and names) and need neither a document nor a configuration. The engine's string checks
// (src/engine/checks) and the editor's build of the rule language (src/editor/script) run these same rows.
#include <cstdint>
#include <span>
#include <string_view>

#include "base/str_store.h"
#include "platform/text.h"

class InterpreterW;
class StringArrayStore;

namespace text_checks {

using View = std::u16string_view;

// A string check's body: flags and text (null where the caller passed none) or the caller's list; the result as
// checkStringEx() answers it.
using StringCheck = uint64_t (*)(InterpreterW &in, int32_t flags, const StrStore *text, const StringArrayStore *list);

struct StringCheckRow {
  int32_t number;
  StringCheck check;
};

// The text of a call; the empty view for a null text.
inline View viewOf(const StrStore *text) { return text ? text->view() : View(); }

// The text without the units at its ends that isSpaceUnit accepts.
template <class IsSpace> View trimmedView(View text, IsSpace isSpaceUnit) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && isSpaceUnit(text[first])) ++first;
  while (last > first && isSpaceUnit(text[last - 1])) --last;
  return text.substr(first, last - first);
}
inline View trimmedWhiteSpace(View text) { return trimmedView(text, [](char16_t c) { return u16::isSpace(c); }); }

// The program variable name (made when missing) becomes the text, or the integer: where the checks leave findings.
void setTextVariable(InterpreterW &in, std::u16string_view name, std::u16string_view text);
void setIntegerVariable(InterpreterW &in, std::u16string_view name, int64_t value);

// Whether text is one or more ASCII digits.
inline bool allAsciiDigits(View text) {
  if (text.empty()) return false;
  for (char16_t c : text)
    if (!u16::isAsciiDigit(c)) return false;
  return true;
}

// The checks: 2, 6 to 11, 13 to 15, 18, 30, 31, 33, 35 to 38, 40 to 42, 74, 90 and 91. Findings go to the program
// variables each check names ("repeatedlist" and "numemptywords" of 8, "checkstringex14unit",
// "checkstringex37badlist", "checkstringex41", "checkstringex74details").
std::span<const StringCheckRow> textShapeChecks();
// The checks of URLs and meta contents that read only the text (url_text_checks.cpp): 4, 12, 16, 17, 23, 43, 64, 73,
// 78 and 113; findings in "checkstringex12docname", "checkstringex12recommendedurl" and "checkstringex78details".
std::span<const StringCheckRow> urlTextChecks();

// Whether a value that fails a check passes all the same because it holds server-side code that the document's
// validation collapsed (the engine's test; the editor has none).
using ServerSideEscape = bool (*)(const InterpreterW &in, int32_t flags, View text);
// 44: refresh content, a time and optionally "; URL=" and the address; "checkstringex44time" gets the time,
// "checkstringex44details" what is wrong. A failing value passes, with the time 0, when escape (may be null) says so.
uint64_t checkRefreshContent(InterpreterW &in, int32_t flags, const StrStore *text, ServerSideEscape escape);

} // namespace text_checks
