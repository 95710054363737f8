#pragma once
// Small helpers shared by the property checker families from accelerator to hyphenate-character: the count-limited
// note of a fixed text, and the place of a note about the declaration as a whole.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/location.h"
#include "base/str_store.h"
#include "engine/css/css_counters.h"
#include "engine/css/css_messages.h"
#include "engine/css/style_object.h"
#include "engine/css/style_value_notes.h"

namespace css_checker_notes {

// Sends text of a row of the CSS message table (its id, type and category; the display-limit sentence appended)
// while counter, after counting, is at most limit; nothing while the object is quiet. Whether it was sent.
inline bool sendCounted(StyleObject &object, CssMessage message, uint32_t flags, uint32_t limit,
                        CssCounter counter, StrStore &text, const Location &where) {
  return addCountedNote(object, cssNote(message, flags, limit), counter, text, where);
}

// At the property name when it has a place in a source, else at the value.
inline Location nameOrValueLocation(const StyleObject &object) { return object.getOuterMessageLocation(); }

// Whether a token is the unquoted keyword (ignoring case).
bool isWord(const StyleToken *token, std::u16string_view word);
// One of the keywords at the cursor, taken (the text position follows).
bool keywords(StyleObject &object, std::initializer_list<const char16_t *> words);
// A comma list (at least 1) and a space list (minimum .. maximum, 0: no bound) of elements; expected: the element's
// name for the list's failure message, or null.
bool commaList(StyleObject &object, ValueCheckCallback element, const char16_t *expected, uint32_t flags = 0);
bool spaceList(StyleObject &object, ValueCheckCallback element, uint64_t minimum, int64_t maximum,
               const char16_t *expected, uint32_t flags = 0);
// A comma list whose expected text is given only for the property named ownName (always when ownName is null).
bool ownCommaList(StyleObject &object, ValueCheckCallback element, const char16_t *ownName, const char16_t *expected,
                  uint32_t flags = 0);
// Appends the visit sentence of the CSS reference page at path (a property name, with an optional "#section").
void appendReferenceVisit(const StyleObject &object, StrStore &text, const char16_t *path);
// Appends " Visit " + the browser-support page of feature + " and " ... : the address of a browser-support page.
void appendSupportAddress(StrStore &text, const char16_t *feature);
// text when the object's property is the one named, else null.
const char16_t *expectedIfOwn(const StyleObject &object, const char16_t *ownName, const char16_t *text);

} // namespace css_checker_notes
