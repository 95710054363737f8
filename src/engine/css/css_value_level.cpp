// The helpers of the value-level productions.
#include "engine/css/css_value_level.h"

#include <cstdlib>
#include <string>

#include "base/value_syntax.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_value_common.h"

#include "engine/css/css_run_context.h"
#include "engine/css/style_checker.h"
#include "engine/values/ascii_names.h"
#include "engine/values/help_addresses.h"

namespace value_level {

using value_common::isQuiet;

bool isWord(const StyleToken *token, std::u16string_view keyword) {
  return token && !token->isQuoted() && token->length() == keyword.size() &&
         ascii_names::equalsNoCase(token->text(), keyword);
}

bool isWordIn(const StyleToken *token, const char16_t *const *keywords) {
  // A null token needs no test here: isWord refuses it for each word, and the loop runs out to
  // false.
  for (; keywords && *keywords && **keywords; ++keywords)
    if (isWord(token, *keywords)) return true;
  return false;
}

void appendReferencePage(StyleObject &object, StrStore &text, std::u16string_view address) {
  if (!object.engine) return;
  // A view need not end in a NUL, and the call below takes a pointer to NUL-terminated text, so
  // the address is copied first.
  const std::u16string copy(address);
  css_run::appendVisitForMoreInfo(*object.engine, text, copy.c_str(), 0);
}

void appendPropertyPage(StyleObject &object, StrStore &text, std::u16string_view property) {
  std::u16string address(values::helpAddress(values::HelpAddress::cssReferenceProperties));
  address += property;
  appendReferencePage(object, text, address);
}

void addValueMessage(StyleObject &object, CssMessage message, const StrStore &text, const Location &where,
                     bool idWhenFlagged) {
  CssRunContext *checker = object.runContext();
  // Without a run context the message is dropped. The quiet state is not tested here, so a checker
  // that must stay silent tests it before calling.
  if (!checker) return;
  addCssEntry(*checker, 3, message, text, where, idWhenFlagged);
}

bool countWithin(StyleObject &object, CssCounter counter, int64_t limit) {
  CssRunContext *checker = object.runContext();
  // Returning before the increment keeps quiet trial matches from using up the limit.
  if (!checker || isQuiet(object)) return false;
  // The counter goes up even when the answer is false, so ask once for each message, not once to
  // test and again to send.
  return checker->incrementCounter(counter) <= limit;
}

bool extraInformation(StyleObject &object) {
  CssRunContext *checker = object.runContext();
  return checker && checker->extraInformation();
}

bool legacyNotes(StyleObject &object) {
  CssRunContext *checker = object.runContext();
  return checker && checker->legacyMessages();
}

bool legacyOrBefore2027(StyleObject &object) {
  CssRunContext *checker = object.runContext();
  return checker && checker->legacyUntil2027();
}

bool numberOfText(std::u16string_view text, uint32_t flags, double &value) {
  // The buffers hold 64 units including the closing NUL, so 63 characters is the longest text
  // taken.
  if (text.empty() || text.size() >= 64) return false;
  char16_t units[64];
  char ascii[64];
  for (size_t i = 0; i < text.size(); ++i) {
    units[i] = text[i];
    // A character outside ASCII becomes '?', which keeps both copies the same length and cannot be
    // read as part of a number.
    ascii[i] = text[i] < 128 ? static_cast<char>(text[i]) : '?';
  }
  units[text.size()] = 0;
  ascii[text.size()] = 0;
  // The syntax is decided here, under the caller's flags, because strtod alone would also take
  // forms such as "inf" or "0x10". On failure value is left untouched.
  if (parseNumberEx(units, flags, nullptr) != 1) return false;
  value = std::strtod(ascii, nullptr);
  return true;
}

bool numberAndUnit(std::u16string_view text, double &value, std::u16string_view &unit) {
  if (text.empty() || text.size() >= 64) return false;
  constexpr uint32_t syntax = numberMinusAllowed | numberPlusAllowed | numberFractionAllowed;
  char16_t units[64];
  text.copy(units, text.size());
  units[text.size()] = 0;
  const char16_t *behind = nullptr;
  // numberTextAfter lets the number be followed by other text, and behind receives the place where
  // it ended. For "12.5px" that is offset 4, giving value 12.5 and unit "px".
  if (parseNumberEx(units, syntax | numberTextAfter, &behind) != 1 || !behind) return false;
  const size_t length = static_cast<size_t>(behind - units);
  // The number part is parsed again without numberTextAfter, since it must now be a number to its
  // end.
  if (!numberOfText(text.substr(0, length), syntax, value)) return false;
  // The unit is a view into the caller's text, not into the local buffer, so it lasts as long as
  // that text does.
  unit = text.substr(length);
  return true;
}

bool runCallbackList(StyleObject &object, int32_t mode, ValueCheckCallback element, uint64_t minimum, int64_t maximum,
                     const char16_t *expected) {
  // Flags and matchedCount keep their defaults: no partial match is kept and no count is returned.
  // value_common::runList takes both.
  StyleListMatcher list;
  list.mode = mode;
  list.minCount = minimum;
  list.maxCount = maximum;
  list.elementCheck = element;
  list.expectedText = expected;
  list.styleObject = &object;
  return list.match();
}

StyleObject &outermost(StyleObject &object) {
  // The climb goes on only while an object is marked Nested and has a parent, so an object that is
  // not nested gives itself. The result refers to the existing object, so changes through it reach
  // that one.
  StyleObject *at = &object;
  while ((at->contextFlags & StyleObject::Nested) && at->parent) at = at->parent;
  return *at;
}

} // namespace value_level
