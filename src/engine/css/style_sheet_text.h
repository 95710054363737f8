#pragma once
// The small text steps of the sheet parser and the declaration scanner: white space, escapes, strings and comments
// stepped over by index within a StyleText's range.
#include <cstdint>

#include "engine/css/style_text.h"

class StyleChecker;

namespace style_sheet_text {

// Space, tab, line feed, form feed and carriage return.
inline bool isWhite(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }
// The first index from i that is not white space (or the range's end).
uint32_t skipWhite(const StyleText &text, uint32_t i);
// The first index from first that is not white space, up to last; the index after the last non-white unit before
// last, down to first.
uint32_t trimStart(const StyleText &text, uint32_t first, uint32_t last);
uint32_t trimEnd(const StyleText &text, uint32_t first, uint32_t last);
// At a backslash: the index after the escape (a hexadecimal one with its white space, else the next unit unless a
// line ends there); never beyond the range.
uint32_t skipEscape(const StyleText &text, uint32_t i);
// At a quotation mark or apostrophe: the index after the string read by c_str (mode 0x1 as c_str's), or after the
// quotation character when none was read; an unclosed string is reported unless mode has 0x4.
uint32_t skipString(StyleChecker &checker, const StyleText &text, uint32_t i, uint32_t mode);
// The index after the comments (and white space) that start at i, read by skipComments with flags; i when none.
uint32_t skipCommentsAt(StyleChecker &checker, const StyleText &text, uint32_t i, uint32_t flags);
// Whether the range holds nothing but white space and comments.
bool isBlank(StyleChecker &checker, const StyleText &text);
// "--", a name, optional white space and ':' at i.
bool startsWithCustomPropertyDeclaration(const StyleText &text, uint32_t i);

} // namespace style_sheet_text
