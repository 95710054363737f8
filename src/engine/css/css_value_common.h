#pragma once
// The small token tests and typed steps every family of value checkers uses: the quiet test, keyword and
// punctuation tests on a token, one <time> or <angle> token at the cursor, the run's options.
#include <cstdint>
#include <string_view>

#include "base/location.h"
#include "base/str_store.h"
#include "engine/css/style_object.h"
#include "engine/css/style_token.h"

namespace value_common {

// Whether the value is checked quietly (no messages).
inline bool isQuiet(const StyleObject &object) { return (object.contextFlags & StyleObject::Quiet) != 0; }

// Whether the token is the keyword (not quoted, ignoring case); the pointer form is false for null.
bool isWord(const StyleToken &token, std::u16string_view word);
bool isWord(const StyleToken *token, std::u16string_view word);
// Whether the token is one of the words (a list ended by an empty word; null: none).
bool isWordIn(const StyleToken &token, const char16_t *const *words);
bool isWordIn(const StyleToken *token, const char16_t *const *words);
// Whether the token is the one punctuation character (not quoted).
bool isPunctuation(const StyleToken &token, char16_t c);

// A list run from the cursor (StyleListMatcher: mode 1 comma list, 2 space list; maximum 0 no bound; flags its
// bits); count receives the elements. On failure the cursor is where it was (kept partial with keepPartial).
bool runList(StyleObject &object, int32_t mode, uint64_t minimum, int64_t maximum, ValueCheckCallback element,
             const char16_t *expectedText, uint32_t flags = 0, uint64_t *count = nullptr);

// One token at the cursor that the checker's typed test takes as a <time> (negativeAllowed: a negative one too) or
// an <angle> (zero: a unitless zero too), taken with the text position synced. report: the test's own messages
// (none while the value is quiet).
bool matchTimeToken(StyleObject &object, bool negativeAllowed, bool report);
bool matchAngleToken(StyleObject &object, bool zero, bool report);

// The message locations of a note: at a token, at the whole value, at the declaration.
Location atToken(const StyleToken &token);
Location atValue(const StyleObject &object);
Location atName(const StyleObject &object);

// Appends the visit link to an address, and to the CSS reference page of a property (section: an anchor without
// its '#', or null); nothing without an engine.
void appendVisit(StrStore &text, const StyleObject &object, const char16_t *address);
void appendReferencePage(StrStore &text, const StyleObject &object, const char16_t *property, const char16_t *section);

// The run's options as a value checker reads them (false without an engine or a checker).
bool settingsFlag(const StyleObject &object, int32_t group, uint32_t bit);
bool accessibilityOn(const StyleObject &object);
bool extraInformation(const StyleObject &object);
bool legacyMessages(const StyleObject &object);
bool legacyUntil2027(const StyleObject &object);
bool strictCss(const StyleObject &object);

} // namespace value_common
