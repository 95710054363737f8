#pragma once
// The per-property step table of the CSS checker's dispatch (StyleChecker::checkPropertyValue): for every
// CssPropertyId from 1 to 812 the steps a declaration of that property runs, in order: its value check (the
// property's checker through the check runner, a typed keyword match, or a routine of its own) and its notes. The
// rows are data (css_property_steps.cpp); rows with the same steps share one run of the step list, so the dispatch
// is one indexed lookup followed by a short loop.
#include <cstddef>
#include <cstdint>

namespace css_steps {

enum class Op : uint8_t {
  check,        // the property's value checker through the check runner (flags 0)
  checkFlag4,   // the same with flags 4: CSS-wide keywords are refused
  typed,        // StyleObject::matchTypedValue(words, a, b, no range)
  routine,      // a routine of its own (routine)
  support,      // addPropertySupportNote(id1, a)
  noEffect,     // addNoEffectNote(mask a, id1)
  prefixed,     // addPrefixedPropertyNote(id1, hint text)
  alts,         // addVendorAlternativesNote(mask a, id1, no extra text, flags b)
  obsolete,     // addObsoletePropertyNote(id1, id2, flags a)
  experimental, // addExperimentalPropertyNote(id1)
  nonStandard,  // addNonStandardPropertyNote(id1, id2, text, flags a)
  equivalents,  // addEquivalentNamesNote(words, id1, no extra text, flags a)
  warning,      // addPropertyWarningNote(id1, id2, category a, text, page words[0], flags 0)
  deprecated,   // addDeprecatedPropertyNote(id1, id2, text, flags a)
  suggest,      // suggestValueFix
  flexboxNotes, // addFlexboxNotes
  animationNote // addAnimationAccessibilityNote
};

// The routines the table names (StyleChecker members of the same names).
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

// One step with its condition: it runs when every part of the condition holds.
struct Step {
  Op op;
  uint8_t legacy;    // 0 always, 1 only with the legacy option, 2 only without it
  uint8_t year;      // 1: only while isLegacyEnabled27
  uint16_t prefixes; // 0 any name; else bit (1 << vendor prefix id) of each prefix the step runs for
  int16_t only;      // > 0 only for that property id, < 0 not for that id, 0 every property of the row
  int32_t id1;
  int32_t id2;
  uint32_t a;
  uint32_t b;
  const char16_t *const *words; // keywords, names (ended by an empty text), or the page name of a warning
  const char16_t *text;         // the hint or text of a note
  Routine routine;
};

enum class RowKind : uint8_t {
  steps,  // the steps first .. first + count - 1
  noCase, // a descriptor name (and 53, 588): handled like an unknown name
  empty,  // accepted with no check and no note
  own     // steps of its own inside the dispatch (mso-*, tab-stops, var-*, text-size-adjust, user-select,
          // vertical-align)
};

struct Row {
  RowKind kind;
  uint16_t first;
  uint8_t count;
  int16_t checker; // the property whose value checker the check steps run (the first of a shared checker's group)
};

extern const Step steps[];
extern const size_t stepCount;
// Indexed by CssPropertyId - 1.
extern const Row rows[812];

} // namespace css_steps
