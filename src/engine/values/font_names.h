#pragma once
// The known font family names: the lookup sets of value_sets.h (serif, sans-serif, cursive and other names), the
// monospace and symbol lists of font_names_data.inc and the system font names. The font checks of the string checks
// and the engine-wide query of a font family name use them.
#include <cstdint>
#include <string_view>

class StrStore;

namespace values {

// Flag of isKnownFontFamilyName: do not try again without the style, weight and width words.
inline constexpr uint32_t fontNoRetry = 1;
// Whether text names a known font family (any case): a name of the serif, sans-serif, monospace, cursive, symbol or
// other sets, or a system font name; unless fontNoRetry, a name that is none of them is tried once more without
// its style, weight and width words (stripFontStyleSuffixes).
bool isKnownFontFamilyName(std::u16string_view text, uint32_t flags);
// Removes from the end of text, ignoring case: " regular" (else " italic"); then the first of " thin", " light",
// " medium", " semibold", " bold", " extrabold", " black" that ends it; then " extra condensed" (else " condensed").
void stripFontStyleSuffixes(StrStore &text);
// Whether text is a symbol (fantasy) font name: fantasy, dingbats and symbol fonts (any case).
bool isSymbolFontName(std::u16string_view text);

} // namespace values
