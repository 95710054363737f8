#pragma once
// The MathML length test of attribute values and the small value tests of the attribute value kinds. Each takes the
// value text and answers yes or no; none reports anything.
#include <cstdint>
#include <string_view>

namespace markup {

// Out flag of parseMathMLLength: a number without a unit.
constexpr uint32_t mathmlUnitless = 0x1;

// A MathML length: one of the fourteen named spaces ("thinmathspace", "negativethinmathspace", ...), or an optional
// '-', digits with an optional fraction (at least one digit), then nothing (*outFlags gets mathmlUnitless), '%', or
// one of em, ex, px, in, cm, mm, pt, pc in lower case, and nothing after. outFlags may be null.
bool parseMathMLLength(std::u16string_view text, uint32_t *outFlags);

// --- small value tests of the attribute value kinds ---------------------------------------------------------------

// a and b equal, ASCII letters compared ignoring case.
bool equalsNoCaseView(std::u16string_view a, std::u16string_view b);
// A floating-point number with HTML white space around it: an optional '-' (or '+' when plusAllowed), digits with an
// optional fraction or a fraction alone, an optional exponent. *value (may be null) receives it.
bool parseFloatValue(std::u16string_view text, bool plusAllowed, double *value);
// A floating-point number ('+' allowed) followed by '%', HTML white space around allowed.
bool parsePercentageValue(std::u16string_view text);
// An ID or NAME token: a letter, then letters, digits, '-', '.', ':' and '_' (html5: any characters but white
// space); with list one or more tokens separated by runs of white space.
bool isIdTokenList(std::u16string_view text, bool list, bool html5);
// The count of numbers of a list separated by commas and/or HTML white space that makes up the whole text; 0 when
// the text is no such list or holds more than max numbers (max 0: no limit).
int32_t countNumberList(std::u16string_view text, int32_t max);
// A MIME type (the value checkers' media type syntax: a type, '/', a subtype and optional parameters "; name=value"
// with a token or quoted-string value) without white space around it.
bool isMimeTypeText(std::u16string_view text);

} // namespace markup
