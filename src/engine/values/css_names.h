#pragma once
// The small questions the CSS checkers ask about names: the property families of a CssPropertyId, generic and
// system font names, known pseudo-classes and pseudo-elements, OpenType feature tags, custom property names, and
// where an identifier or an escape ends. Every test reads its text in place and allocates nothing.
#include <cstdint>

#include "engine/values/css_property_names.h"

class StrStore;

namespace values {

// The property families (each true exactly for its standard members; prefixed, non-standard and logical variants
// such as margin-before, background-position-x or transition-behavior belong to none).
bool isAnimationPropertyId(CssPropertyId id);
bool isBackgroundPropertyId(CssPropertyId id);
bool isBorderColorPropertyId(CssPropertyId id);
bool isBorderPropertyId(CssPropertyId id);
bool isFontShorthandPropertyId(CssPropertyId id); // font and the properties its shorthand sets
bool isFontPropertyId(CssPropertyId id);
bool isInsetPropertyId(CssPropertyId id);
bool isStandardMarginPropertyId(CssPropertyId id);
bool isOutlinePropertyId(CssPropertyId id);       // not outline-offset
bool isPaddingPropertyId(CssPropertyId id);
bool isSelfAlignmentPropertyId(CssPropertyId id);
bool isBoxSizePropertyId(CssPropertyId id);
bool isTextDecorationPropertyId(CssPropertyId id);
bool isTransitionPropertyId(CssPropertyId id);

// A generic family (ignoring case), a name beginning with -apple-system, or BlinkMacSystemFont; false when empty.
bool isGenericOrSystemFontName(const StrStore &token);
// One of the 13 generic family names, ignoring case.
bool isGenericFontFamily(const char16_t *text);
// A name beginning with -apple-system, or BlinkMacSystemFont, ignoring case; false for null.
bool isSystemFontName(const char16_t *text);
// isCssPropertyName with flags 0.
bool isCssPropertyNameDefault(const char16_t *text);

// Flag of the pseudo-class and pseudo-element tests: the name is taken from the start of a longer text (after white
// space: letters and '-', and a following '(' makes it the functional name "name()").
inline constexpr uint32_t pseudoNameInText = 1;
// Known pseudo-classes, ignoring case (the vendor lists of -webkit-, -moz- and -ms- for names beginning with '-').
bool isKnownPseudoClassName(const char16_t *text, uint32_t flags);
bool isKnownPseudoElementName(const char16_t *text, uint32_t flags);

// Four-character OpenType feature tags (compared with case): the registered tags and cv01 to cv99; the tags that a
// high-level font property stands for (and cv01 to cv99).
bool isRegisteredFeatureTag(const StrStore &tag);
bool isFontVariantFeatureTag(const StrStore &tag);

// Lower-cases a resolution unit in place and writes every "dppx" as "x".
void normalizeResolutionUnit(StrStore &text);


} // namespace values
