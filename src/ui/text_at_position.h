#pragma once
// What lies at a cursor position of a text: the word, a link address, a hexadecimal colour. Positions are 0-based
// UTF-16 indices; a position outside the text answers false.
#include <cstdint>

#include "base/str_store.h"

namespace ui {

// The run of letters around position when the unit there is a letter.
bool getWordAt(int64_t position, const StrStore &text, StrStore *word);
// Whether a unit can be part of a link: an ASCII letter or digit, "%", "#", or a URL code point other than the
// apostrophe.
bool isLinkCharacter(char16_t c);
// Whether position lies in a link: the unit there can be part of one (an ASCII letter or digit, a URL code point
// other than the apostrophe, "%" or "#"), and the run of such units up to it begins with "http:" or "https:" (any
// case), or with "//" right after a quote.
bool isUrlAt(int64_t position, const StrStore &text);
// Whether position lies on a digit of a colour #rgb, #rgba, #rrggbb or #rrggbbaa. colour (may be null) gets
// "#RRGGBB" for three digits, the "#" and the first six digits as typed for six or eight, "#" and the first three
// as typed for four.
bool scanHexColorAt(int64_t position, const StrStore &text, StrStore *colour);

} // namespace ui
