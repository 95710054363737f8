#pragma once
// The notes phase: the informational notes and warnings about a declaration's property or value that the property
// dispatch and the value checkers add (support, prefixed forms, forms without effect, obsolete, non-standard,
// experimental, deprecated and replaced properties, the accessibility notes on values, the notes of single
// properties). Each reports on the object (or declaration) it is given through the run context it is given, and
// changes nothing of the checker: only the run's counters and messages.
#include <cstdint>
#include <string>
#include <vector>

class CssRunContext;
class StyleObject;
class StyleToken;
struct DeclarationArgs;

namespace css_notes {

// --- property notes (css_property_notes.cpp, css_status_notes.cpp) -----------------------------------------------
// The support note of a property (flags: css_steps::support_flags, css_property_steps.h).
void addPropertySupportNote(CssRunContext &run, StyleObject &object, int32_t msgid, uint32_t flags);
// The warning that names the missing forms (names) of the property.
void reportMissingAlternatives(CssRunContext &run, StyleObject &object, int32_t msgid,
                               const std::vector<std::u16string> &names, const char16_t *extraText, uint32_t flags);
void addPrefixedPropertyNote(CssRunContext &run, StyleObject &object, int32_t msgid, const char16_t *hint);
void addNoEffectNote(CssRunContext &run, StyleObject &object, uint32_t effectiveMask, int32_t msgid);
void addObsoletePropertyNote(CssRunContext &run, StyleObject &object, int32_t firstId, int32_t secondId,
                             uint32_t flags);
void addNonStandardPropertyNote(CssRunContext &run, StyleObject &object, int32_t classicId, int32_t dateId,
                                const char16_t *extraText, uint32_t flags);
void addExperimentalPropertyNote(CssRunContext &run, StyleObject &object, int32_t msgid);
void addPropertyWarningNote(CssRunContext &run, StyleObject &object, int32_t classicId, int32_t dateId,
                            int32_t category, const char16_t *text, const char16_t *page);
void addDeprecatedPropertyNote(CssRunContext &run, StyleObject &object, int32_t classicId, int32_t dateId,
                               const char16_t *extraText, uint32_t flags);

// --- the notes of single properties the step table names as routines (each given the declaration), and the notes
//     they share with the property checkers ---------------------------------------------------------------------
void addBackgroundImageNotes(CssRunContext &run, DeclarationArgs &args);
void noteBackgroundColorNone(CssRunContext &run, DeclarationArgs &args);
void addFontWeightNotes(DeclarationArgs &args);
void noteMozOutlineRadius(CssRunContext &run, DeclarationArgs &args);
void addIeScrollbarNote(CssRunContext &run, DeclarationArgs &args);
void addScrollbarColorNote(DeclarationArgs &args);
void addShapeSupportNote(CssRunContext &run, DeclarationArgs &args);
void addHiddenContentNotes(CssRunContext &run, DeclarationArgs &args);
// The notes of the scrollbar colour properties and of the obsolete outline radii (css_scroll_checkers.cpp,
// css_outline_checkers.cpp).
void addScrollbarColorChangeNote(StyleObject &object);
void addIeScrollbarPropertyNote(CssRunContext &run, StyleObject &object);
void addOutlineRadiusNote(CssRunContext &run, StyleObject &object);
// The notes on hiding content (display: none, visibility: hidden) and the shapes-module support note
// (css_view_checkers.cpp, css_text_checkers.cpp).
void addHidingNotes(CssRunContext &run, StyleObject &object);
void addShapesSupportNote(CssRunContext &run, StyleObject &object);
// The flexbox notes (css_checkers_alignment.cpp) and the animation accessibility note (css_checkers_animation.cpp),
// steps of their own in the step table.
void addFlexboxNotes(CssRunContext &run, StyleObject &object);
void addAnimationAccessibilityNote(CssRunContext &run, StyleObject &object);

// --- accessibility notes on values (css_accessibility_notes.cpp, css_production_names.cpp,
//     css_declarations_check.cpp); addFocusOutlineNote answers whether accessibility checking is on -------------
void addLineHeightNote(CssRunContext &run, StyleObject &value, const StyleToken &number);
bool addFocusOutlineNote(CssRunContext &run, const StyleToken &token);
void addPositionNotes(CssRunContext &run, StyleObject &value, const StyleToken &keyword);
void addJustifiedTextNote(CssRunContext &run, const StyleToken &token);
void addLinkUnderlineNote(CssRunContext &run, StyleObject &value);
void addAbsoluteUnitsNote(CssRunContext &run, StyleObject &value);
void addCalcFontSizeNote(CssRunContext &run, StyleObject &arguments);
// A note another family brings: the accessibility note on absolute units in text containers.
void noteAbsoluteUnitsForBlock(CssRunContext &run, StyleObject &object);
void addEmojiAccessibilityNote(CssRunContext &run, StyleObject &object, const StyleToken *token);

} // namespace css_notes
