#pragma once
// The per-property step table of the CSS checker's dispatch (StyleChecker::checkPropertyValue): for every
// CssPropertyId from 1 to 812 the steps a declaration of that property runs, in order: its value check (the
// property's checker through the check runner, a typed keyword match, or a routine of its own) and its notes. The
// rows are written in tools/css_properties/property-steps.txt, one line a property with its steps by name, and
// tools/gen_css_property_steps.py makes css_property_steps_data.inc of them; rows with the same steps share one run
// of the step list, so the dispatch is one indexed lookup followed by a short loop.
#include <cstddef>
#include <cstdint>

namespace css_steps {

enum class Op : uint8_t {
  check,              // the property's value checker through the check runner (flags 0)
  checkNoWideKeyword, // the same with flags 4: CSS-wide keywords are refused
  typed,              // StyleObject::matchValue(words, types, mode, no range) through the check runner
  routine,            // a routine of its own (routine)
  support,            // addPropertySupportNote(id, flags)
  noEffect,           // addNoEffectNote(forms, id)
  prefixed,           // addPrefixedPropertyNote(id, hint text)
  alts,               // addVendorAlternativesNote(forms, id, no extra text, flags)
  obsolete,           // addObsoletePropertyNote(id, id2, flags)
  experimental,       // addExperimentalPropertyNote(id)
  nonStandard,        // addNonStandardPropertyNote(id, id2, text, flags)
  equivalents,        // addEquivalentNamesNote(words, id, no extra text, flags)
  warning,            // addPropertyWarningNote(id, id2, category, text, page words[0])
  deprecated,         // addDeprecatedPropertyNote(id, id2, text, flags)
  suggest,            // suggestValueFix
  flexboxNotes,       // addFlexboxNotes
  animationNote       // addAnimationAccessibilityNote
};

// The routines the table names (StyleChecker members or css_notes functions of the same names).
enum class Routine : uint8_t {
  none,
  checkAllProperty,
  addBackgroundImageNotes,
  noteBackgroundColorNone,
  checkBackgroundRepeatXY,
  checkSizeProperty,
  checkDisplay,
  checkFloat,
  checkFontFeatureSettings,
  checkFontVariationSettings,
  addFontWeightNotes,
  checkHeightProperty,
  checkMaxHeight,
  checkMaxWidth,
  noteMozOutlineRadius,
  checkPointerEvents,
  addIeScrollbarNote,
  addScrollbarColorNote,
  addShapeSupportNote,
  addHiddenContentNotes,
};

// The flag words of the notes (Step::flags; property-steps.txt names a bit as here in lower case with "-":
// limitThree is limit-three).
// addPropertySupportNote
namespace support_flags {
inline constexpr uint32_t prefixedToo = 0x1;           // also for a vendor-prefixed name
inline constexpr uint32_t notWidelySupported = 0x2;    // "... is not widely supported."; a warning
inline constexpr uint32_t limitThree = 0x4;            // shown three times, not once
inline constexpr uint32_t limitedOrNoSupport = 0x8;    // "... has limited or no support."; a warning
inline constexpr uint32_t mayNotYetBeSupported = 0x10; // the generic text says "may not yet be supported"
} // namespace support_flags
// addVendorAlternativesNote, addEquivalentNamesNote, reportMissingAlternatives
namespace alternatives_flags {
inline constexpr uint32_t htmlElements = 0x1;   // about HTML elements: not for a rule of SVG-only subjects
inline constexpr uint32_t considerAdding = 0x4; // "consider adding ..." for older browsers; a message
} // namespace alternatives_flags
// addObsoletePropertyNote
namespace obsolete_flags {
inline constexpr uint32_t unprefixedOnly = 0x1;    // not for a vendor-prefixed name (unless strict)
inline constexpr uint32_t noBrowserSupports = 0x2; // the extra sentence says no browser supports it
inline constexpr uint32_t dropped = 0x4;           // "dropped (removed) from the web standards"
} // namespace obsolete_flags
// addNonStandardPropertyNote
namespace nonstandard_flags {
inline constexpr uint32_t unprefixedOnly = 0x1;       // not for a vendor-prefixed name
inline constexpr uint32_t notForProduction = 0x2;     // "... should not be used on production sites"
inline constexpr uint32_t carefulConsideration = 0x4; // "... should not be used without careful consideration"
} // namespace nonstandard_flags
// addDeprecatedPropertyNote
namespace deprecated_flags {
inline constexpr uint32_t unprefixedOnly = 0x1;      // not for a vendor-prefixed name
inline constexpr uint32_t compatLink = 0x2;          // ends with the compatibility link
inline constexpr uint32_t warning = 0x8;             // a warning, not a message
inline constexpr uint32_t limitedOrNoSupport = 0x10; // "... and may have limited or no support"
inline constexpr uint32_t noKnownSupport = 0x20;     // "... has no known support"
} // namespace deprecated_flags

// One step with its condition (it runs when every part of the condition holds) and the data of its operation.
// Fields an operation does not use stay zero.
struct Step {
  Op op = Op::check;
  uint8_t legacy = 0;    // 0 always, 1 only with the legacy option, 2 only without it
  uint8_t legacy27 = 0;  // 1: only while isLegacyEnabled27
  uint16_t prefixes = 0; // 0 any name; else bit (1 << vendor prefix id) of each prefix the step runs for
  int16_t only = 0;      // > 0 only for that property id, < 0 not for that id, 0 every property of the row
  int32_t id = 0;        // the message id of a note
  int32_t id2 = 0;       // the second message id of a note
  uint32_t forms = 0;    // alts, noEffect: the property's forms as vendor prefix bits (values::vendorPrefixBit)
  uint32_t flags = 0;    // the flags of a note (support_flags, alternatives_flags, ... above)
  uint32_t types = 0;    // typed: the value types (StyleObject::type...)
  uint32_t mode = 0;     // typed: the matcher's options (typedmode::)
  int32_t category = 0;  // warning: the message category
  const char16_t *const *words = nullptr; // typed: keywords; equivalents: names; warning: its page (ended by u"")
  const char16_t *text = nullptr;         // the hint or text of a note
  Routine routine = Routine::none;        // routine: the routine
};

enum class RowKind : uint8_t {
  steps,  // the steps first .. first + count - 1
  noCase, // a descriptor name (and 53, 588): handled like an unknown name
  empty,  // accepted with no check and no note
  own     // steps of its own inside the dispatch (mso-*, tab-stops, var-*, text-size-adjust, user-select,
          // vertical-align)
};

struct Row {
  RowKind kind = RowKind::noCase;
  uint16_t first = 0;
  uint8_t count = 0;
  int16_t checker = 0; // the property whose value checker the check steps run (the first of a shared checker's group)
};

extern const Step steps[];
extern const size_t stepCount;
// Indexed by CssPropertyId - 1.
extern const Row rows[812];

} // namespace css_steps
