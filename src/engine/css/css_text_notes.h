#pragma once
// The small helpers the text, transform, view, animation and gradient checkers share: keyword tests on a token, the
// counted and uncounted notes with their tails, and the walk steps (one keyword, a list run, a typed token) that
// the productions of these checkers repeat.
#include <cstdint>
#include <string_view>

#include "base/location.h"
#include "base/str_store.h"
#include "engine/css/css_counters.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_object.h"
#include "engine/css/style_value_notes.h"

namespace textnotes {

using value_common::isWord;
using value_common::isWordIn;
// Whether a text is one of the words, ignoring case (quoted or not).
bool textIn(std::u16string_view text, const char16_t *const *words);
// The keyword at the cursor taken without a sync (null when the token is no keyword of the list).
const StyleToken *takeWordIn(StyleObject &object, const char16_t *const *words);

// The message locations of a note: at a token, at the whole value, at the name (else the value).
using value_common::atName;
using value_common::atToken;
using value_common::atValue;

// Appends the property name as written, and a token's text.
void appendName(StrStore &text, const StyleObject &object);
void appendToken(StrStore &text, const StyleToken &token);
using value_common::appendReferencePage;
// Appends the visit link to the product's help page of a success criterion (as SC148).
void appendSuccessCriterionPage(StrStore &text, const StyleObject &object, const char16_t *criterion);
using value_common::appendVisit;

// A counted note of a row of the CSS message table (its id, type and category; quiet: skipped while the value is
// quiet, evenQuiet adds it in a quiet trial too): counted after its gate, added while the count is within the limit,
// the count given back when the sink holds it back.
bool counted(StyleObject &object, CssCounter counter, uint32_t limit, CssMessage message, uint32_t flags,
             StrStore &text, const Location &where, bool evenQuiet = false);
// An uncounted message of a row of the CSS message table (nothing while quiet unless evenQuiet); the sink's answer.
int32_t message(StyleObject &object, uint32_t flags, CssMessage row, const StrStore &text, const Location &where,
                bool evenQuiet = false);

// The run's options.
using value_common::accessibilityOn;
using value_common::extraInformation;
using value_common::legacyMessages;
using value_common::legacyUntil2027;
using value_common::settingsFlag;
using value_common::strictCss;

using value_common::runList;
// A whole value of keywords only: one keyword of the list.
bool oneKeyword(StyleObject &object, const char16_t *const *words);

} // namespace textnotes
