#pragma once
// Small helpers the value-level productions share: a keyword test on one token, the visit link to a property's
// reference page, and the message of a production at a token.
#include <cstdint>
#include <string_view>

#include "base/str_store.h"
#include "engine/css/css_counters.h"
#include "engine/css/style_object.h"
#include "engine/css/style_token.h"

enum class CssMessage : uint16_t;

namespace value_level {

// Whether the token is the keyword (not quoted, the same length, equal ignoring case).
bool isWord(const StyleToken *token, std::u16string_view keyword);
// Whether the token is one of the keywords (a list ended by an empty word).
bool isWordIn(const StyleToken *token, const char16_t *const *keywords);
// Appends the visit link to the CSS reference page of the property (or of another reference page).
void appendPropertyPage(StyleObject &object, StrStore &text, std::u16string_view property);
void appendReferencePage(StyleObject &object, StrStore &text, std::u16string_view address);
// Adds the message of an entry of the message table with flags word 3 (its id only while message ids are enabled when
// idWhenFlagged).
void addValueMessage(StyleObject &object, CssMessage message, const StrStore &text, const Location &where,
                     bool idWhenFlagged = false);
// Counts the engine counter when the value is not quiet; whether the new count is within limit.
bool countWithin(StyleObject &object, CssCounter counter, int64_t limit);
// The option tests of the notes.
bool extraInformation(StyleObject &object);
bool legacyNotes(StyleObject &object);
bool legacyOrBefore2027(StyleObject &object);
// A number text (parseNumberEx syntax with flags) and its value; false when the text is none.
bool numberOfText(std::u16string_view text, uint32_t flags, double &value);
// A dimension text: a number (signs and a fraction allowed) and the letters or '%' behind it; false when the text
// does not begin with a number.
bool numberAndUnit(std::u16string_view text, double &value, std::u16string_view &unit);
// One run of the list matcher with a callback element (mode 1 comma list, 2 space list).
bool runCallbackList(StyleObject &object, int32_t mode, ValueCheckCallback element, uint64_t minimum, int64_t maximum,
                     const char16_t *expected);
// The outermost value of a nested one (through parent while Nested).
StyleObject &outermost(StyleObject &object);

} // namespace value_level
