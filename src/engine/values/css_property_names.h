#pragma once
// The numbers of the CSS property and descriptor names (CssPropertyId) and the property-name tests. A lookup is a
// binary search over a generated table of lower-case names (css_property_names_data.inc): no allocation, a handful
// of comparisons.
#include <cstdint>
#include <string_view>

namespace values {

// 1 to 812 for the known names, 0 for any other; 53 and 588 are not assigned; 488 stands for every other name that
// begins "mso-" and 776 for every other name that begins "var-".
using CssPropertyId = int32_t;

inline constexpr CssPropertyId cssPropertyMso = 488;
inline constexpr CssPropertyId cssPropertyVar = 776;
inline constexpr CssPropertyId cssPropertyLast = 812;

// The number of name (compared ignoring case; the caller removes a vendor prefix first, and gives its prefix id:
// four old names are known only with -moz-, prefix id 4); also written to *out when out is given. 0 for an empty or
// unknown name.
CssPropertyId lookupCssPropertyId(CssPropertyId *out, std::u16string_view name, int32_t prefixId);
// The number of a name known at compile time (0 when it is not known).
constexpr CssPropertyId cssPropertyIdOf(std::u16string_view lowerName);
// The number of a property name written in the code, worked out by the compiler: a name that is not known does
// not compile.
consteval CssPropertyId knownCssPropertyId(std::u16string_view lowerName);

// Flags of isCssPropertyName and isExcludedKnownPropertyName.
inline constexpr uint32_t propertyNameStripPrefix = 1;  // a vendor prefix is removed first
inline constexpr uint32_t propertyNameAllowExcluded = 2; // the excluded names (fill) count as property names

// True when text names a known property: null and empty give false; an excluded name (fill) is refused unless
// flag 2 is given.
bool isCssPropertyName(const char16_t *text, uint32_t flags);
bool isCssPropertyName(std::u16string_view text, uint32_t flags);
// True when text (flag 1: after its vendor prefix) is a known property name that is also excluded.
bool isExcludedKnownPropertyName(const char16_t *text, uint32_t flags);

} // namespace values

#include "engine/values/css_property_names_table.h"
