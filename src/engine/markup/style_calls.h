#pragma once
// What the CSS checker asks of the markup checker. Each call takes the run's engine and finds the markup state
// itself (made at its first need, as a style sheet's run needs it), so that the CSS area never holds the markup run:
// the numbered style warnings, server code in a value, and the spelling of a comment's text.
#include <cstdint>
#include <string_view>

#include "engine/core/markup_text_kinds.h"

struct Location;
class ValEngine;

namespace markup::style_calls {

// printStyleWarning (reference_checks.h) of the run's markup state.
void printStyleWarning(ValEngine &engine, uint32_t flags, int32_t number, const Location *where,
                       std::u16string_view text1, std::u16string_view text2, int32_t value);
// printMessage2 (reference_checks.h) of the run's markup state.
void printMessage2(ValEngine &engine, uint32_t flags, int32_t number, const Location *where, const char16_t *text1,
                   const char16_t *text2, int32_t value, int32_t value2);
// Whether text holds "<?php" while server code is not kept (containsPhpStart, declarations.h).
bool containsPhpStart(ValEngine &engine, std::u16string_view text);
// Spell-checks text as a text of that kind (spellCheckText, markup.h).
int64_t spellCheckText(ValEngine &engine, std::u16string_view text, SpellText kind);

} // namespace markup::style_calls
