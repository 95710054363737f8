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

// Flag of isCustomPropertyName: a ':' must follow the name (after white space).
inline constexpr uint32_t customPropertyBeforeColon = 1;
// "--" directly followed by an identifier; false for null.
bool isCustomPropertyName(const char16_t *text, uint32_t flags);

// Moves *position past a CSS identifier (an optional '-', a letter, '_' or escape, then letters, digits, '_', '-',
// units from U+00EE up and escapes); unchanged when none begins there. Texts are terminated.
void consumeCssIdentifier(const char16_t **position);
// At a backslash: a hexadecimal escape, or the backslash and the next unit unless that is the end, LF, FF or CR.
bool consumeCssEscape(const char16_t **position);
// At a backslash and a hexadecimal digit: up to six digits and one white space (CR LF counts as one); false, with
// nothing consumed, anywhere else.
bool consumeCssHexEscape(const char16_t **position);

} // namespace values
