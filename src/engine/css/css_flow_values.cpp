// The shared steps of the checkers from layout-flow to the scrollbars (css_flow_values.h).
#include "engine/css/css_flow_values.h"

#include <string>

#include "engine/api/settings_flags.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/values/ascii_names.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"

namespace flow_values {

// --- tokens and the cursor ---------------------------------------------------------------------------------------

bool restore(StyleObject &object, uint64_t entry) {
  // The false result lets a failing checker undo its work and report the failure in one return
  // statement.
  object.cursor = entry;
  object.syncTextPosition();
  return false;
}

bool accept(StyleObject &object) {
  object.syncTextPosition();
  return true;
}

bool takeWordIn(StyleObject &object, const char16_t *const *words) {
  // Tokenizing must come before the match, because the words are compared with the token at the
  // cursor.
  if (!object.tokenized()) object.tokenize();
  return object.matchKeywordIn(words);
}

uint8_t prefixOfToken(StyleToken &token) {
  // The prefix is split off on the first request and kept in the token, so later calls only read
  // the stored id. That is why the token is taken by a non-const reference.
  if (token.vendorPrefix == StyleToken::prefixUnclassified) token.splitVendorPrefix();
  return token.vendorPrefix;
}

bool isZeroNumber(std::u16string_view text) {
  // The scan runs in order over sign, zeros, point, zeros and unit. "-0.00em" passes every step,
  // while "0.5" stops at the 5, which is neither a letter nor a percent sign, and gives false.
  size_t i = 0;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
  bool digit = false;
  while (i < text.size() && text[i] == u'0') {
    digit = true;
    ++i;
  }
  if (i < text.size() && text[i] == u'.') {
    ++i;
    while (i < text.size() && text[i] == u'0') {
      digit = true;
      ++i;
    }
  }
  // Without at least one 0, texts such as "", "+", "." or "px" would pass as zeros.
  if (!digit) return false;
  // The unit's spelling is not checked, only that no digit or other sign follows. "0e3" is
  // therefore refused at the 3.
  for (; i < text.size(); ++i)
    if (!ascii_names::isLetter(text[i]) && text[i] != u'%') return false;
  return true;
}

bool valueIsWord(StyleObject &object, std::u16string_view keyword) {
  if (!object.tokenized()) object.tokenize();
  // The size test comes first so that an empty value never reads tokens[0].
  return object.tokens.size() == 1 && isWord(&object.tokens[0], keyword);
}

bool msOnly(StyleObject &object) {
  if (object.prefixId == values::prefixMs) return false;
  // From here the value is given up as unknown. Moving the cursor to the end of the token list
  // makes the value count as fully used, so the tokens must exist before their number is read.
  object.stateFlags |= StyleObject::NotCheckable;
  if (!object.tokenized()) object.tokenize();
  object.cursor = object.tokens.size();
  return accept(object);
}

// --- lists -------------------------------------------------------------------------------------------------------

bool elementList(StyleObject &object, int32_t mode, ValueCheckCallback element, uint64_t minimum, int64_t maximum,
                 const char16_t *expected, uint32_t flags) {
  // A run that fails partway may have moved the cursor, so the entry position is kept for the way
  // back.
  const uint64_t entry = object.cursor;
  if (!value_common::runList(object, mode, minimum, maximum, element, expected, flags)) return restore(object, entry);
  return accept(object);
}

bool typedList(StyleObject &object, int32_t mode, const char16_t *const *keywords, uint32_t types, uint32_t options,
               uint64_t minimum, int64_t maximum, const char16_t *expected) {
  StyleListMatcher list;
  list.mode = mode;
  list.minCount = minimum;
  list.maxCount = maximum;
  list.keywords = keywords;
  // The keyword type is added only together with a keyword list, so the matcher is not asked for
  // keywords when the pointer is null.
  list.typeFlags = types | (keywords ? StyleObject::typeKeywords : 0);
  list.matchFlags = options;
  list.expectedText = expected;
  list.styleObject = &object;
  const uint64_t entry = object.cursor;
  if (!list.match()) return restore(object, entry);
  return accept(object);
}

bool propertyIs(const StyleObject &object, std::u16string_view property) {
  return ascii_names::equalsNoCase(object.name.text(), property);
}

const char16_t *expectedFor(const StyleObject &object, std::u16string_view property, const char16_t *expected) {
  // A value checker can run for several properties, and the null keeps an expected text written
  // for one of them out of the others.
  return propertyIs(object, property) ? expected : nullptr;
}

// --- typed values ------------------------------------------------------------------------------------------------

// --- options -----------------------------------------------------------------------------------------------------

bool wcag20(const StyleObject &object) {
  return value_common::settingsFlag(object, settings::validatorFlags3, settings::checkWcag20);
}
bool wcagLevelAA(const StyleObject &object) {
  return value_common::settingsFlag(object, settings::validatorFlags3, settings::wcag2LevelAA);
}
bool wcagLevelAAA(const StyleObject &object) {
  return value_common::settingsFlag(object, settings::validatorFlags3, settings::wcag2LevelAAA);
}
bool wcag21(const StyleObject &object) {
  return value_common::settingsFlag(object, settings::validatorFlags3, settings::checkWcag21);
}

// --- notes -------------------------------------------------------------------------------------------------------

std::u16string_view nameOf(const StyleObject &object) { return object.name.text(); }

bool addNote(StyleObject &object, const StyleNoteDescriptor &note, StrStore &text, const Location &where) {
  // The counter is read through the note's pointer, so only notes that carry one may be passed
  // here.
  return addCountedNote(object, note, *note.counter, text, where);
}

// --- the neighbouring productions --------------------------------------------------------------------------------

namespace {

} // namespace

} // namespace flow_values
