#pragma once
// Colour names and colour texts: which family a colour keyword belongs to (with the compatibility notes the checker
// gives for some of them), the 24-bit value of a colour text, and the name lists that the attribute value kinds
// test. The markup checker's value kinds, the bad-value report, the string checks and the CSS colour test use them.
//
// The lists are constant tables (the 148 named colours of CSS Color Level 4 and their values are the value checkers',
// engine/values/named_colours.h); every lookup is a binary search or a short scan of a fixed list, never a heap
// string.
#include <cstdint>
#include <span>
#include <string_view>

class StrStoreEx;
struct Location;
class ValEngine;

namespace markup {

// Kinds answered by classifyColorName.
enum colorKind_t : int32_t {
  colorNotKeyword = 0,
  colorHtml4 = 1,    // one of the 16 HTML 4 colour names
  colorCssNamed = 2, // a named colour of CSS Color Level 3
  colorLevel4 = 8,   // rebeccapurple, or a system colour of CSS Color Level 4
};
// Call flags of classifyColorName.
enum colorNameFlags_t : uint32_t {
  colorFromHtml = 0x1,        // an HTML attribute value (HTML counters, ids and flag words)
  colorFromCss = 0x2,         // a style sheet
  colorReportDeprecated = 0x8 // also report deprecated CSS 2 system colours
};

// The family of the colour keyword name, with the notes for lightgray, rebeccapurple and the system colours added
// as program messages located at the name in source (source may be null: no notes; position is the index of the
// name in source). The kind is also stored in *kind when it is given (0 on entry).
int32_t classifyColorName(ValEngine &engine, std::u16string_view name, const StrStoreEx *source, int64_t position,
                          int32_t *kind, uint32_t flags);
// The same with the notes located at place (null: no notes).
int32_t classifyColorName(ValEngine &engine, std::u16string_view name, const Location *place, int32_t *kind,
                          uint32_t flags);

// The 24-bit value 0xRRGGBB of a colour text: after leading HTML white space either '#' (repeats skipped) and
// exactly 3 or 6 hexadecimal digits (3 digits are doubled), or one of the 148 named colours as the whole rest of the
// text, ignoring case. -1 when the text is no colour (also for null).
int32_t parseColorValue(const char16_t *text);

// Whether name is one of the 16 HTML 4 colour names, ignoring case.
bool isHtml4ColorName(std::u16string_view name);
// Whether name is a deprecated CSS 2 system colour or a CSS Color Level 4 system colour, ignoring case.
bool isCssSystemColor(std::u16string_view name);
// The 28 system colours of CSS 2 (ActiveBorder ... WindowText).
std::span<const std::u16string_view> css2SystemColours();

} // namespace markup
