#pragma once
// The value checks of at-rule descriptors: which value checker a declaration inside a descriptor block gets (by the
// block's kind and the declaration's property id), and the checkers themselves. The declaration check by block
// kind asks descriptorValueCheck and runs the answer through the check runner with CSS-wide keywords refused
// (runner flag 0x4), or refuses the name.
#include <cstdint>

#include "engine/css/style_object.h"

namespace css_descriptors {

enum class Decision : uint8_t {
  refused,         // not a descriptor of this block: the name is reported as not allowed here
  unchecked,       // a descriptor whose value is accepted as it stands
  checked,         // run check through the runner with runnerFlags
  propertyRoutine, // font-feature-settings and font-variation-settings of @font-face: the dispatch's routine of the
                   // property of the same name (it runs the runner with CSS-wide keywords refused in @font-face)
};

struct DescriptorCheck {
  Decision decision = Decision::refused;
  ValueCheckCallback check = nullptr;
  int32_t runnerFlags = 0x4;
};

// The check of a declaration inside a block of kind 5 (@color-profile), 7 (@counter-style), 10 and 12 to 18
// (@font-feature-values and its feature value blocks, after checkFontFeatureValuesDeclaration), 20 (@font-face), 21
// (@font-palette-values), 49 (@property), 55 (@view-transition) or 56 (@viewport; object.contextPrefixId 5 for
// @-ms-viewport). Other kinds answer unchecked.
DescriptorCheck descriptorValueCheck(uint8_t kind, const StyleObject &object);

// The support notes a checked or unchecked descriptor gets after its value check (the metric overrides, size-adjust,
// font-language-override and font-width of @font-face; speak-as of @counter-style).
void addDescriptorSupportNote(uint8_t kind, StyleObject &object);

// The callbacks of the descriptors (the ValueCheckCallback protocol: the token at the cursor taken on a match).
bool checkInheritsDescriptor(StyleObject &object);
bool checkInitialValueDescriptor(StyleObject &object);
bool checkSyntaxDescriptor(StyleObject &object);
bool checkNavigationDescriptor(StyleObject &object);
bool checkTypesDescriptor(StyleObject &object);
bool checkMsViewportSizeDescriptor(StyleObject &object);
bool checkViewportSizeDescriptor(StyleObject &object);
bool checkViewportLengthDescriptor(StyleObject &object);
bool checkViewportZoomLimitDescriptor(StyleObject &object);
bool checkZoomDescriptor(StyleObject &object);
bool checkOrientationDescriptor(StyleObject &object);
bool checkUserZoomDescriptor(StyleObject &object);
bool checkViewportFitDescriptor(StyleObject &object);
// One viewport length: auto, device-width, device-height, a <length> or a <percentage> (not negative, not zero).
bool matchViewportLength(StyleObject &object);
bool checkFontDisplayDescriptor(StyleObject &object);
// ascent-override, descent-override, line-gap-override: "normal" or a percentage (a negative one is reported, still
// matched); size-adjust: a percentage of the same kind.
bool checkFontMetricOverride(StyleObject &object);
bool checkSizeAdjustDescriptor(StyleObject &object);
bool checkFontNamedInstanceDescriptor(StyleObject &object);
bool checkPanoseDescriptor(StyleObject &object);
// font-language-override (the property and the @font-face descriptor): "normal", or a quoted OpenType language system
// tag (3 or 4 capital letters A to Z, trailing white space aside). A bad tag gives its error and is taken (the error
// is the value's only message); while the object is quiet it fails.
bool checkFontLanguageOverride(StyleObject &object);
// @counter-style: a symbol is a <string>, an <image> or a <custom-ident>; integers are not negative.
bool checkCounterStylePad(StyleObject &object);
bool checkCounterStyleSymbol(StyleObject &object);
bool checkCounterStyleNegative(StyleObject &object);
bool checkCounterStyleFallback(StyleObject &object);
bool checkCounterStyleSpeakAs(StyleObject &object);
bool checkCounterStyleSymbols(StyleObject &object);
bool checkCounterStyleAdditiveSymbols(StyleObject &object);
bool checkCounterStyleRange(StyleObject &object);
bool checkCounterStyleSystem(StyleObject &object);
// @color-profile and @font-palette-values.
bool checkRenderingIntent(StyleObject &object);
bool checkColorProfileSrc(StyleObject &object);
bool checkBasePalette(StyleObject &object);
// @font-face font-weight: auto, or one or two weights (normal, bold, a number from 1 to 1000); then the thin weight
// note.
bool checkFontWeightDescriptor(StyleObject &object);
// @font-face font-stretch and font-width: auto, or one or two widths of the font-width property (a range).
bool checkFontWidthDescriptor(StyleObject &object);
// A declaration directly in @font-feature-values (kind 10: only font-display is one; any other gets its error and is
// refused: false) or in a feature value block (kinds 12 to 18: its name must be an identifier, else the error).
bool checkFontFeatureValuesDeclaration(StyleObject &object, uint8_t kind);
// The value in a feature value block: one or more integers.
bool checkFeatureValueIntegers(StyleObject &object);
// The legacy @font-face descriptors accepted without a check.
bool isLegacyFontFaceDescriptor(std::u16string_view name);
// The accessibility note on a font weight from 1 to 300 (the accessibility option on; at most three per document).
void addFontWeightNotes(StyleObject &object);

} // namespace css_descriptors
