// The CSS name tests. The property families are bit sets over the property numbers, made at compile time from the
// members' names; the name lists are sorted tables (css_names_data.inc, tools/gen_css_names.py).
#include "engine/values/css_names.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "base/str_store.h"
#include "engine/values/ascii_names.h"
#include "platform/text.h"

namespace values {

namespace {

#include "engine/values/css_names_data.inc"

using std::u16string_view;

// --- property families --------------------------------------------------------------------------------------------

// One bit per property number.
struct PropertySet {
  // Property numbers start at 1 and index their bit directly, so bit 0 stays unused and the extra
  // word keeps the bit of cssPropertyLast inside the array even when that number is a multiple of
  // 64. Number 134, for example, is bit 6 of word 2.
  std::array<uint64_t, cssPropertyLast / 64 + 1> words{};
  bool has(CssPropertyId id) const {
    // The range test has to come first: it keeps the word index inside the array and turns 0, the
    // lookup's answer for an unknown name, into false. The & binds tighter than &&, so the shifted
    // word is masked to its lowest bit before the conditions are joined.
    return id > 0 && id <= cssPropertyLast && (words[static_cast<size_t>(id) / 64] >> (id % 64)) & 1;
  }
};

// The set of the named properties; a name that is not in the property table fails the build.
template <size_t N> constexpr PropertySet family(const u16string_view (&names)[N]) {
  // Starts with every bit clear; the value initialization of words is also what lets the set be
  // built in a constant expression.
  PropertySet set;
  for (u16string_view name : names) {
    // The lookup uses the property table alone, without the "mso-", "var-" and old -moz- fallbacks
    // of lookupCssPropertyId, so a family can list table names only.
    const CssPropertyId id = cssPropertyIdOf(name);
    if (id == 0) throw "not a property name"; // not a constant expression: the build stops here
    // The one being shifted must be 64 bits wide, because the shift goes up to 63. A name listed
    // twice sets the same bit again and does no harm.
    set.words[static_cast<size_t>(id) / 64] |= uint64_t{1} << (id % 64);
  }
  return set;
}

// The order inside these family lists is free, unlike that of the name lists further down: each
// name is looked up by itself and leaves just a bit.
constexpr u16string_view animationNames[] = {
    u"animation", u"animation-delay", u"animation-direction", u"animation-duration", u"animation-fill-mode",
    u"animation-iteration-count", u"animation-name", u"animation-play-state", u"animation-timing-function"};
constexpr u16string_view backgroundNames[] = {
    u"background", u"background-attachment", u"background-blend-mode", u"background-clip", u"background-color",
    u"background-image", u"background-origin", u"background-position", u"background-repeat", u"background-size"};
// All five are also in borderNames, so a border colour property answers true to both
// isBorderColorPropertyId and isBorderPropertyId. A caller that treats colours differently has to
// ask the narrower question first.
constexpr u16string_view borderColorNames[] = {u"border-bottom-color", u"border-color", u"border-left-color",
                                               u"border-right-color", u"border-top-color"};
// Takes in the radius and image properties besides width, style and colour. Logical forms such as
// border-block are not members, although the margin, padding and inset families do list theirs.
constexpr u16string_view borderNames[] = {
    u"border", u"border-bottom", u"border-bottom-color", u"border-bottom-left-radius", u"border-bottom-right-radius",
    u"border-bottom-style", u"border-bottom-width", u"border-color", u"border-image", u"border-image-outset",
    u"border-image-repeat", u"border-image-slice", u"border-image-source", u"border-image-width", u"border-left",
    u"border-left-color", u"border-left-style", u"border-left-width", u"border-radius", u"border-right",
    u"border-right-color", u"border-right-style", u"border-right-width", u"border-style", u"border-top",
    u"border-top-color", u"border-top-left-radius", u"border-top-right-radius", u"border-top-style",
    u"border-top-width", u"border-width"};
// A subset of fontNames; a name added here normally belongs there too, since nothing in the build
// compares the two lists.
constexpr u16string_view fontShorthandNames[] = {u"font", u"font-family", u"font-size", u"font-stretch",
                                                 u"font-style", u"font-variant", u"font-variant-caps",
                                                 u"font-weight", u"line-height"};
constexpr u16string_view fontNames[] = {
    u"font", u"font-family", u"font-feature-settings", u"font-kerning", u"font-language-override",
    u"font-optical-sizing", u"font-palette", u"font-size", u"font-size-adjust", u"font-stretch", u"font-style",
    u"font-synthesis", u"font-synthesis-small-caps", u"font-synthesis-style", u"font-synthesis-weight",
    u"font-variant", u"font-variant-alternates", u"font-variant-caps", u"font-variant-east-asian",
    u"font-variant-emoji", u"font-variant-ligatures", u"font-variant-numeric", u"font-variant-position",
    u"font-variation-settings", u"font-weight", u"line-height"};
// The physical sides carry no common prefix, so membership cannot be told from the spelling of a
// name; the same holds for line-height among the fonts.
constexpr u16string_view insetNames[] = {u"top", u"right", u"bottom", u"left", u"inset", u"inset-block",
                                         u"inset-block-end", u"inset-block-start", u"inset-inline",
                                         u"inset-inline-end", u"inset-inline-start"};
constexpr u16string_view marginNames[] = {u"margin", u"margin-block", u"margin-block-end", u"margin-block-start",
                                          u"margin-bottom", u"margin-inline", u"margin-inline-end",
                                          u"margin-inline-start", u"margin-left", u"margin-right", u"margin-top",
                                          u"margin-trim"};
constexpr u16string_view outlineNames[] = {u"outline", u"outline-color", u"outline-style", u"outline-width"};
constexpr u16string_view paddingNames[] = {u"padding", u"padding-block", u"padding-block-end", u"padding-block-start",
                                           u"padding-bottom", u"padding-inline", u"padding-inline-end",
                                           u"padding-inline-start", u"padding-left", u"padding-right",
                                           u"padding-top"};
constexpr u16string_view selfAlignmentNames[] = {u"align-self", u"justify-self", u"place-self"};
constexpr u16string_view boxSizeNames[] = {u"width", u"height", u"block-size", u"inline-size", u"max-width",
                                           u"max-height", u"max-block-size", u"max-inline-size", u"min-width",
                                           u"min-height", u"min-block-size", u"min-inline-size"};
constexpr u16string_view textDecorationNames[] = {u"text-decoration", u"text-decoration-color",
                                                  u"text-decoration-line", u"text-decoration-skip",
                                                  u"text-decoration-skip-ink", u"text-decoration-style",
                                                  u"text-decoration-thickness"};
constexpr u16string_view transitionNames[] = {u"transition", u"transition-delay", u"transition-duration",
                                              u"transition-property", u"transition-timing-function"};

// Being constexpr, these sets force family() to run in the compiler. That is what makes its throw
// a build error, and it leaves no start-up work or initialization order to care about.
constexpr PropertySet animationSet = family(animationNames);
constexpr PropertySet backgroundSet = family(backgroundNames);
constexpr PropertySet borderColorSet = family(borderColorNames);
constexpr PropertySet borderSet = family(borderNames);
constexpr PropertySet fontShorthandSet = family(fontShorthandNames);
constexpr PropertySet fontSet = family(fontNames);
constexpr PropertySet insetSet = family(insetNames);
constexpr PropertySet marginSet = family(marginNames);
constexpr PropertySet outlineSet = family(outlineNames);
constexpr PropertySet paddingSet = family(paddingNames);
constexpr PropertySet selfAlignmentSet = family(selfAlignmentNames);
constexpr PropertySet boxSizeSet = family(boxSizeNames);
constexpr PropertySet textDecorationSet = family(textDecorationNames);
constexpr PropertySet transitionSet = family(transitionNames);

// --- name lists ---------------------------------------------------------------------------------------------------

static_assert(ascii_names::isSortedList(pseudoClassNames, std::size(pseudoClassNames)));
// Both binary searches below rely on this order; an unsorted table would make them miss names
// without any error. The order is strict, so a duplicate fails too. Letter case is not checked
// here: an upper-case letter in a list searched by inListNoCase would compile, yet its entry could
// not be found.
static_assert(ascii_names::isSortedList(pseudoElementNames, std::size(pseudoElementNames)));
static_assert(ascii_names::isSortedList(genericFontFamilies, std::size(genericFontFamilies)));
// The two tag lists are searched with case, and the plain unit order asserted here is the same one
// inListWithCase compares by.
static_assert(ascii_names::isSortedList(registeredFeatureTags, std::size(registeredFeatureTags)));
static_assert(ascii_names::isSortedList(fontVariantFeatureTags, std::size(fontVariantFeatureTags)));

// Only name is lower-cased during the comparison, so list must already be in lower case. Index 0
// is a valid hit, hence the test against -1 by >= 0.
template <size_t N> bool inListNoCase(const u16string_view (&list)[N], u16string_view name) {
  return ascii_names::findSorted(list, N, name) >= 0;
}

// A search of its own because findSorted would fold the case of name and accept an upper-case
// spelling of a lower-case tag. The candidates are the half-open range from low to high: with five
// entries the first probe is index 2, after which either 0 to 1 or 3 to 4 remain.
template <size_t N> bool inListWithCase(const u16string_view (&list)[N], u16string_view name) {
  size_t low = 0, high = N;
  while (low < high) {
    const size_t middle = (low + high) / 2;
    if (list[middle] == name) return true;
    if (name < list[middle]) high = middle;
    else low = middle + 1;
  }
  return false;
}

bool isCssSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }

// A prefix test, so longer names such as "-apple-system-body" pass as well, whereas
// BlinkMacSystemFont has to match as a whole.
bool beginsWithAppleSystem(u16string_view text) { return ascii_names::beginsNoCase(text, u"-apple-system"); }

bool isSystemFont(u16string_view text) {
  return beginsWithAppleSystem(text) || ascii_names::equalsNoCase(text, u"BlinkMacSystemFont");
}

// The longest name of the pseudo lists fits with room to spare; a longer run is no known name.
constexpr size_t pseudoNameRoom = 64;

// The name a pseudo test looks up: the whole text, or (flag 1) the run of letters and '-' after white space, with
// "()" for a run followed by '('. The name is built in room; false when it does not fit.
bool pseudoName(const char16_t *text, uint32_t flags, char16_t (&room)[pseudoNameRoom], u16string_view &name) {
  // Must precede both branches: one builds a view from the pointer and the other reads through it.
  if (!text) return false;
  if (!(flags & pseudoNameInText)) {
    // Here name views the caller's text, with no length limit and no rewriting of parentheses:
    // "nth-child(2n+1)" is looked up exactly as written and does not become "nth-child()".
    name = text;
    return true;
  }
  while (isCssSpace(*text)) ++text;
  // The terminating null is neither a letter nor '-', so the scan stops there at the latest. A
  // text starting with ':' gives an empty run, so callers pass the text after the colons.
  size_t n = 0;
  for (; ascii_names::isLetter(text[n]) || text[n] == u'-'; ++n) {
    // Keeps two units free for "()". A run of 62 units fills indexes 0 to 61 and the parentheses
    // take 62 and 63; a 63rd letter or '-' gives up.
    if (n >= pseudoNameRoom - 2) return false;
    room[n] = text[n];
  }
  if (text[n] == u'(') {
    room[n] = u'(';
    room[n + 1] = u')';
    // The view points into room and no terminator is written, so name is good only while the
    // caller's array lives. "nth-child(2n+1)" arrives here as "nth-child()", which keeps
    // functional names apart from plain ones in the lists.
    name = u16string_view(room, n + 2);
  } else {
    // Any other unit just ends the name: "hover, a" yields "hover".
    name = u16string_view(room, n);
  }
  return true;
}

// A tag of four units: in the list, or "cv" and two digits other than "00".
template <size_t N> bool isFeatureTag(const StrStore &tag, const u16string_view (&list)[N]) {
  const u16string_view text = tag.view();
  // Also makes the fixed indexes 0 to 3 below valid.
  if (text.size() != 4) return false;
  if (inListWithCase(list, text)) return true;
  // The numbered tags are matched by pattern and need no list entries: "cv07" passes, "cv00"
  // fails, and "CV07" does not fit the pattern because case counts.
  return text[0] == u'c' && text[1] == u'v' && ascii_names::isDigit(text[2]) && ascii_names::isDigit(text[3]) &&
         !(text[2] == u'0' && text[3] == u'0');
}

} // namespace

// These tests accept any number: 0, negative values and numbers past cssPropertyLast answer false
// through PropertySet::has.
bool isAnimationPropertyId(CssPropertyId id) { return animationSet.has(id); }
bool isBackgroundPropertyId(CssPropertyId id) { return backgroundSet.has(id); }
bool isBorderColorPropertyId(CssPropertyId id) { return borderColorSet.has(id); }
bool isBorderPropertyId(CssPropertyId id) { return borderSet.has(id); }
bool isFontShorthandPropertyId(CssPropertyId id) { return fontShorthandSet.has(id); }
bool isFontPropertyId(CssPropertyId id) { return fontSet.has(id); }
bool isInsetPropertyId(CssPropertyId id) { return insetSet.has(id); }
bool isStandardMarginPropertyId(CssPropertyId id) { return marginSet.has(id); }
bool isOutlinePropertyId(CssPropertyId id) { return outlineSet.has(id); }
bool isPaddingPropertyId(CssPropertyId id) { return paddingSet.has(id); }
bool isSelfAlignmentPropertyId(CssPropertyId id) { return selfAlignmentSet.has(id); }
bool isBoxSizePropertyId(CssPropertyId id) { return boxSizeSet.has(id); }
bool isTextDecorationPropertyId(CssPropertyId id) { return textDecorationSet.has(id); }
bool isTransitionPropertyId(CssPropertyId id) { return transitionSet.has(id); }

bool isGenericOrSystemFontName(const StrStore &token) {
  if (token.isEmpty()) return false;
  return inListNoCase(genericFontFamilies, token.view()) || isSystemFont(token.view());
}

// The null test must stay in front, since converting a null pointer to a string view is undefined.
bool isGenericFontFamily(const char16_t *text) { return text && inListNoCase(genericFontFamilies, text); }

bool isSystemFontName(const char16_t *text) { return text && isSystemFont(text); }

// With flags 0 a vendor prefix is not stripped, so "-webkit-transition" is rejected for not
// starting with a letter, and the excluded name "fill" is rejected too. Null gives false.
bool isCssPropertyNameDefault(const char16_t *text) { return isCssPropertyName(text, 0); }

bool isKnownPseudoClassName(const char16_t *text, uint32_t flags) {
  // Declared here and not in pseudoName because name may view it during the list search. The &&
  // matters as well: name is meaningful only after pseudoName returned true.
  char16_t room[pseudoNameRoom];
  u16string_view name;
  return pseudoName(text, flags, room, name) && inListNoCase(pseudoClassNames, name);
}

bool isKnownPseudoElementName(const char16_t *text, uint32_t flags) {
  char16_t room[pseudoNameRoom];
  u16string_view name;
  return pseudoName(text, flags, room, name) && inListNoCase(pseudoElementNames, name);
}

bool isRegisteredFeatureTag(const StrStore &tag) { return isFeatureTag(tag, registeredFeatureTags); }
bool isFontVariantFeatureTag(const StrStore &tag) { return isFeatureTag(tag, fontVariantFeatureTags); }

void normalizeResolutionUnit(StrStore &text) {
  if (text.isEmpty()) return;
  // Lower-casing comes before the replacement so that "2DPPX" becomes "2dppx" and then "2x". Each
  // unit is exchanged for one unit, so the length does not change during the loop.
  for (uint64_t i = 0; i < text.length; ++i) text.string[i] = u16::toLower(text.string[i]);
  text.replace(u"dppx", u"x");
}

} // namespace values
