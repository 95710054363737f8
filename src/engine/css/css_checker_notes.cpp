// The helpers of the property checker families from accelerator to hyphenate-character.
#include "engine/css/css_checker_notes.h"

#include "engine/css/css_run_context.h"
#include "engine/css/css_value_checks.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/help_addresses.h"

namespace css_checker_notes {

// A null token is simply no match, so callers can pass the possible neighbour of a token without
// testing it first.
bool isWord(const StyleToken *token, std::u16string_view word) {
  return token && !token->isQuoted() && token->length() == word.size() &&
         ascii_names::equalsNoCase(token->text(), word);
}

bool keywords(StyleObject &object, std::initializer_list<const char16_t *> words) {
  StyleToken *token = object.tokenAtCursor();
  // Neither this exit nor the one after the loop moves the cursor, so the caller can try another
  // grammar from the same place.
  if (!token || token->isQuoted()) return false;
  for (const char16_t *word : words)
    if (isWord(token, word)) {
      ++object.cursor;
      object.syncTextPosition();
      return true;
    }
  return false;
}

bool commaList(StyleObject &object, ValueCheckCallback element, const char16_t *expected, uint32_t flags) {
  StyleListMatcher list;
  // Mode 1 separates elements by commas, mode 2 in spaceList by spaces. No maximum is set for a
  // comma list.
  list.mode = 1;
  list.minCount = 1;
  list.elementCheck = element;
  list.expectedText = expected;
  list.flags = flags;
  list.styleObject = &object;
  return list.match();
}

bool spaceList(StyleObject &object, ValueCheckCallback element, uint64_t minimum, int64_t maximum,
               const char16_t *expected, uint32_t flags) {
  StyleListMatcher list;
  list.mode = 2;
  list.minCount = minimum;
  list.maxCount = maximum;
  list.elementCheck = element;
  list.expectedText = expected;
  list.flags = flags;
  list.styleObject = &object;
  return list.match();
}

bool ownCommaList(StyleObject &object, ValueCheckCallback element, const char16_t *ownName, const char16_t *expected,
                  uint32_t flags) {
  // With a name given, a different property sharing the checker passes null here and so gets no
  // expected text of its own.
  return commaList(object, element, ownName ? expectedIfOwn(object, ownName, expected) : expected, flags);
}

void appendReferenceVisit(const StyleObject &object, StrStore &text, const char16_t *path) {
  if (!object.engine) return;
  StrStore address;
  address.appendText(values::helpAddress(values::HelpAddress::cssReferenceProperties));
  // The path follows the address directly; unlike appendSupportAddress, no slash is put between
  // them.
  address.appendText(path);
  css_run::appendVisitForMoreInfo(*object.engine, text, address.c_str(), 0);
}

void appendSupportAddress(StrStore &text, const char16_t *feature) {
  text.appendText(values::helpAddress(values::HelpAddress::supportSite));
  text.appendText(u"/");
  text.appendText(feature);
}

const char16_t *expectedIfOwn(const StyleObject &object, const char16_t *ownName, const char16_t *text) {
  // Compares property ids rather than the written name, so ownName must be a name that
  // cssPropertyIdOf knows.
  return object.propertyIdValue() == values::cssPropertyIdOf(ownName) ? text : nullptr;
}

} // namespace css_checker_notes
