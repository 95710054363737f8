#pragma once
// What the checkers of the properties from layout-flow to the scrollbars share: the token tests and cursor steps
// every one of them repeats, the list runs, the run's options, the count-limited notes with their links, and the
// productions of the neighbouring grammars these checkers call (positions, boxes, small values, the accessibility
// notes) in the form this family needs until their own families bring them.
#include <cstdint>
#include <string_view>

#include "base/str_store.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_object.h"
#include "engine/css/style_value_notes.h"

class StyleChecker;

namespace flow_values {

// --- tokens and the cursor ---
using value_common::isWord;
using value_common::isWordIn;
// The cursor put back to entry (the text position with it): false.
bool restore(StyleObject &object, uint64_t entry);
// The text position synced to the cursor: true.
bool accept(StyleObject &object);
// The token at the cursor taken when it is one of the words.
bool takeWordIn(StyleObject &object, const char16_t *const *words);
// The vendor prefix id of a token's text (classified first when needed).
uint8_t prefixOfToken(StyleToken &token);
// Whether text is a zero, with or without a sign, a fraction of zeros and a unit.
bool isZeroNumber(std::u16string_view text);
// The whole value is the keyword.
bool valueIsWord(StyleObject &object, std::u16string_view keyword);

// A property known only with the -ms- prefix, written without it: marked not checkable and its value taken whole
// (true); false when the prefix is there and the value is to be checked.
bool msOnly(StyleObject &object);

// --- lists (modes of StyleListMatcher: 1 comma, 2 space) ---
bool elementList(StyleObject &object, int32_t mode, ValueCheckCallback element, uint64_t minimum, int64_t maximum,
                 const char16_t *expected, uint32_t flags = 0);
// A list of typed values (modes 3 comma, 4 space).
bool typedList(StyleObject &object, int32_t mode, const char16_t *const *keywords, uint32_t types, uint32_t options,
               uint64_t minimum, int64_t maximum, const char16_t *expected);
// The expected-value text only when the property is the one named.
const char16_t *expectedFor(const StyleObject &object, std::u16string_view property, const char16_t *expected);
bool propertyIs(const StyleObject &object, std::u16string_view property);

// --- typed values the value core's matcher does not test itself ---

// --- options ---
using value_common::accessibilityOn;
using value_common::legacyMessages;
using value_common::legacyUntil2027;
using value_common::strictCss;
bool wcag20(const StyleObject &object);
bool wcagLevelAA(const StyleObject &object);
bool wcagLevelAAA(const StyleObject &object);
bool wcag21(const StyleObject &object);
using value_common::isQuiet;

// --- notes ---
// "<name>" of the declaration as written.
std::u16string_view nameOf(const StyleObject &object);
// The place of the token's message, of the value, and of the declaration.
using value_common::atName;
using value_common::atToken;
using value_common::atValue;
using value_common::appendReferencePage;
// A counted note with a fixed counter name (the note's counterName).
bool addNote(StyleObject &object, const StyleNoteDescriptor &note, StrStore &text, const Location &where);

// --- the neighbouring productions, by the names these checkers call them ---
inline bool matchPosition(StyleObject &object) { return StyleObject::matchPosition(object); }
inline bool matchCoordBox(StyleObject &object) { return StyleObject::matchCoordBox(object); }
inline bool matchVisualBox(StyleObject &object) { return StyleObject::matchVisualBox(object); }
inline bool matchRepeatStyle(StyleObject &object) { return StyleObject::matchRepeatStyle(object); }
inline bool matchBgSize(StyleObject &object) { return StyleObject::matchBgSize(object); }
inline bool matchShadowLengths(StyleObject &object) { return StyleObject::matchShadowLengths(object); }
inline bool matchPointerEventsKeyword(StyleObject &object) { return StyleObject::matchPointerEventsKeyword(object); }
inline bool matchAlphaValue(StyleObject &object) { return StyleObject::matchAlphaValue(object); }
inline bool matchOffsetRotateKeyword(StyleObject &object) { return StyleObject::matchOffsetRotateKeyword(object); }

} // namespace flow_values

namespace css_checkers {
// Components other checkers reuse.
bool checkListStyleTypeValue(StyleObject &object);
bool checkListStylePositionValue(StyleObject &object);
bool checkMinMaxSizeValue(StyleObject &object);
bool checkOutlineColorValue(StyleObject &object);
bool checkOutlineStyleValue(StyleObject &object);
bool checkOutlineWidthValue(StyleObject &object);
bool checkOverflowAxisValue(StyleObject &object);
bool checkMixBlendModeValue(StyleObject &object);
} // namespace css_checkers
