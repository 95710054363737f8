#pragma once
// Dynamic help without a window: the name near the caret (a CSS property, an HTML element, a CSS function or
// at-rule, an ARIA, role or htmx attribute, a PHP function) recognised by the character that follows or precedes
// it, the outward search from the caret (bounded, so that a tick costs the same on a one-line sheet of any size),
// and the menu-bar item's caption.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace mainwin {

// The kinds of a recognised name (its help page's number).
enum helpKind_t : int32_t {
  helpNone = -1,
  helpCssProperty = 1,
  helpElement = 2,
  helpCssName = 4,
  helpCssFunction = 5,
  helpAria = 6,
  helpPhpFunction = 7,
  helpAtRule = 8,
  helpHtmx = 9,
};

// The engine's name queries (QNBGetInteger4EZW on the configuration handle).
namespace helpquery {
inline constexpr int32_t cssProperty = 21006;
inline constexpr int32_t element = 21007;
inline constexpr int32_t cssName = 21008;
inline constexpr int32_t cssFunction = 21010;
inline constexpr int32_t aria = 21012;
inline constexpr int32_t phpFunction = 21013;
inline constexpr int32_t atRule = 21014;
inline constexpr int32_t htmx = 21015;
} // namespace helpquery
// Whether the engine knows name for a query.
using HelpQuery = std::function<bool(int32_t query, std::u16string_view name)>;

struct HelpKey {
  std::u16string key; // empty: none
  int32_t kind = helpNone;
};

// Flags of recognizeHelpKey: what lies between the caret and the position.
enum helpFlags_t : uint32_t { helpPastSemicolon = 0x1, helpPastGreater = 0x2, helpPastEquals = 0x4 };

// Recognises a key by the character at pos; true when one was found (it replaces out).
bool recognizeHelpKey(std::u16string_view line, size_t pos, uint32_t flags, const HelpQuery &query, HelpKey &out);

// The farthest the outward search goes from the caret on either side.
inline constexpr size_t helpSearchDistance = 512;
// The caret column itself, then the outward search (the right side while it passes name characters, then both
// sides in turn); true when a key was recognised.
bool findHelpKey(std::u16string_view line, size_t caret, const HelpQuery &query, HelpKey &out);

// The item's caption: the key shaped by its kind ("name (F1)", "name() (F1)", "@name (F1)"), else "Dynamic Help", or
// "(Help Paused)" without a key while paused.
std::u16string dynamicHelpCaption(const HelpKey &key, bool paused);

} // namespace mainwin
