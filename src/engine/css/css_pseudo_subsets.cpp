// The property subsets of pseudo-elements and :visited: browsers apply only some properties to what ::first-letter,
// ::first-line, ::selection, ::marker, ::cue, ::cue(), ::highlight() and :visited select. Before a declaration's
// value is checked, its property is compared with the subset of every such pseudo part its rule's selectors hold
// (the found bits the pseudo checkers set in the rule's word A).
#include <string_view>

#include "base/str_store.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_run_context.h"
#include "engine/css/css_selector_support.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/css/style_sheet_model.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/message_notes.h"

using namespace css_selectors;
using std::u16string_view;

namespace {

using Family = bool (*)(values::CssPropertyId);

// One found bit: its subset (single names and families), its message id, counter and reference page.
struct Subset {
  uint32_t bit;
  const u16string_view *names;
  size_t nameCount;
  Family families[6];
  int32_t msgid;
  CssCounter counter;
  const char16_t *address;
};

constexpr u16string_view cueNames[] = {u"color",       u"opacity",    u"ruby-position", u"text-combine-upright",
                                       u"text-shadow", u"visibility", u"white-space"};
constexpr u16string_view firstLetterNames[] = {u"box-shadow",       u"color",          u"float",
                                               u"letter-spacing",   u"line-height-step", u"opacity",
                                               u"text-shadow",      u"text-transform", u"vertical-align",
                                               u"word-spacing"};
constexpr u16string_view firstLineNames[] = {u"color",          u"letter-spacing", u"line-height-step", u"text-shadow",
                                             u"text-transform", u"vertical-align", u"word-spacing"};
constexpr u16string_view highlightNames[] = {u"background-color",  u"color",
                                             u"fill-color",        u"stroke-color",
                                             u"stroke-width",      u"text-fill-color",
                                             u"text-shadow",       u"text-stroke-color",
                                             u"text-stroke-width", u"text-underline-offset",
                                             u"text-underline-position"};
constexpr u16string_view markerNames[] = {u"color",                u"content",      u"direction",
                                          u"text-combine-upright", u"unicode-bidi", u"white-space"};
constexpr u16string_view selectionNames[] = {u"background",          u"background-color", u"caret-color",
                                             u"color",               u"cursor",           u"forced-color-adjust",
                                             u"stroke-width",        u"text-emphasis-color", u"text-fill-color",
                                             u"text-shadow",         u"text-stroke-color"};
constexpr u16string_view visitedNames[] = {u"background", u"background-color", u"color", u"column-rule-color",
                                           u"fill",       u"outline-color",    u"stroke", u"text-decoration-color",
                                           u"text-emphasis-color"};

constexpr const char16_t *cueAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/::cue";
constexpr const char16_t *firstLetterAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/::first-letter";
constexpr const char16_t *firstLineAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/::first-line";
constexpr const char16_t *highlightAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/::highlight";
constexpr const char16_t *markerAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/::marker";
constexpr const char16_t *selectionAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/::selection";
constexpr const char16_t *visitedAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/Privacy_and_the_:visited_selector";

// In the order the bits are tested.
const Subset subsets[] = {
    {StyleDeclarationBlock::CueUsed, cueNames, std::size(cueNames),
     {values::isBackgroundPropertyId, values::isFontShorthandPropertyId, values::isOutlinePropertyId,
      values::isTextDecorationPropertyId},
     css_ids::msgCssCueNoArgPseudoelementBadpropused, CssCounter::css_cue_no_arg_pseudoelement_badpropused_msgcount,
     cueAddress},
    {StyleDeclarationBlock::CueFunctionUsed, cueNames, std::size(cueNames),
     {values::isAnimationPropertyId, values::isBackgroundPropertyId, values::isFontShorthandPropertyId,
      values::isOutlinePropertyId, values::isTextDecorationPropertyId, values::isTransitionPropertyId},
     css_ids::msgCssCueWithArgPseudoelementBadpropused, CssCounter::css_cue_with_arg_pseudoelement_badpropused_msgcount,
     cueAddress},
    {StyleDeclarationBlock::FirstLetterUsed, firstLetterNames, std::size(firstLetterNames),
     {values::isBackgroundPropertyId, values::isBorderPropertyId, values::isFontPropertyId,
      values::isStandardMarginPropertyId, values::isPaddingPropertyId, values::isTextDecorationPropertyId},
     css_ids::msgCssFirstLetterPseudoelementBadPropUsed, CssCounter::css_first_letter_pseudoelement_bad_prop_used_msgcount,
     firstLetterAddress},
    {StyleDeclarationBlock::FirstLineUsed, firstLineNames, std::size(firstLineNames),
     {values::isBackgroundPropertyId, values::isFontPropertyId, values::isTextDecorationPropertyId},
     css_ids::msgCssFirstlinePseudoelementBadpropused, CssCounter::css_firstline_pseudoelement_badpropused_msgcount,
     firstLineAddress},
    {StyleDeclarationBlock::HighlightUsed, highlightNames, std::size(highlightNames),
     {values::isTextDecorationPropertyId}, css_ids::msgCssHighlightPseudoelementBadpropused,
     CssCounter::css_highlight_pseudoelement_badpropused_msgcount, highlightAddress},
    {StyleDeclarationBlock::MarkerUsed, markerNames, std::size(markerNames),
     {values::isFontPropertyId, values::isAnimationPropertyId, values::isTransitionPropertyId},
     css_ids::msgCssMarkerPseudoelementBadpropused, CssCounter::css_marker_pseudoelement_badpropused_msgcount, markerAddress},
    {StyleDeclarationBlock::SelectionUsed, selectionNames, std::size(selectionNames),
     {values::isTextDecorationPropertyId}, css_ids::msgCssSelectionPseudoelementbadpropused,
     CssCounter::css_selection_pseudoelementbadpropused_msgcount, selectionAddress},
    {StyleDeclarationBlock::VisitedUsed, visitedNames, std::size(visitedNames), {values::isBorderColorPropertyId},
     css_ids::msgCssVisitedPseudoclassbadpropused, CssCounter::css_visited_pseudoclassbadpropused_msgcount, visitedAddress},
};

bool allowed(const Subset &subset, u16string_view name, values::CssPropertyId id) {
  for (size_t i = 0; i < subset.nameCount; ++i)
    if (ascii_names::equalsNoCase(name, subset.names[i])) return true;
  if (id == 0) return false;
  for (Family family : subset.families)
    if (family && family(id)) return true;
  return false;
}

// "... for example, the "name" property may have no effect." with the name, and the allowed-properties sentence.
void limitedText(StrStore &text, u16string_view name, const char16_t *pseudo, const char16_t *browsersLine) {
  text = StrStore(u"The \"");
  text.appendUnicodeString(name).appendText(u"\" property was used inside a declaration block of a CSS ruleset that "
                                            u"contains a selector with the \"");
  text.appendText(pseudo).appendText(u"\" pseudo-element. ").appendText(browsersLine);
  text.appendText(u" For example, the \"").appendUnicodeString(name).appendText(u"\" property may have no effect.");
}

} // namespace

void StyleChecker::describePseudoElementProperty(StrStore &out, const StyleObject &object,
    const char16_t *pseudoElement,
                                                 const char16_t *allowedSentence) {
  const u16string_view name = object.name.text();
  out = StrStore(u"The \"");
  out.appendUnicodeString(name).appendText(u"\" property was used inside a declaration block of a CSS ruleset that "
                                           u"contains a selector with the \"");
  out.appendText(pseudoElement).appendText(u"\" pseudo-element.");
  if (extraHints(*this)) {
    StrStore sentence(u"It is recommended that only the allowed subset of CSS properties be used here, and this "
                      u"subset does not include \"");
    sentence.appendUnicodeString(name).appendText(u"\".");
    out.appendWord(sentence);
    out.appendWord(allowedSentence);
  } else {
    out.appendWord(u"This property is not allowed here and may have no effect.");
  }
}

void StyleChecker::checkPseudoElementProperty(StyleObject &object) {
  const StyleDeclarationBlock *rule = object.block;
  if (!rule) return;
  const u16string_view name = object.name.text();
  if (name.size() >= 3 && name[0] == u'-' && name[1] == u'-') return;
  const values::CssPropertyId id = values::lookupCssPropertyId(nullptr, name, 0);
  const bool hints = extraHints(*this);
  for (const Subset &subset : subsets) {
    if (!(rule->wordA & subset.bit) || allowed(subset, name, id)) continue;
    if (incrementCounter(subset.counter) > 10) continue;
    StrStore text;
    switch (subset.bit) {
    case 0x80000:
      describePseudoElementProperty(text, object, u"::cue",
                                    u"Some of the allowed properties include font properties, \"color\", background "
                                    u"properties, and some text-* properties.");
      break;
    case 0x8000000:
      describePseudoElementProperty(text, object, u"::cue()",
                                    u"Some of the allowed properties include font properties, \"color\", background "
                                    u"properties, transition and animation properties, and some text-* properties.");
      break;
    case 0x200:
      text = StrStore(u"The \"");
      text.appendUnicodeString(name).appendText(u"\" property was used inside a declaration block of a CSS ruleset "
                                                u"that contains a selector with the \"::first-letter\" pseudo-element. "
                                                u"It is recommended that only the allowed subset of CSS properties be "
                                                u"used here, and this subset does not include \"");
      text.appendUnicodeString(name).appendText(u"\". Some of the allowed properties include font, background, "
                                                u"margin, padding, and border properties, as well as \"color\" and "
                                                u"some text-* properties.");
      break;
    case 0x400:
      describePseudoElementProperty(text, object, u"::first-line",
                                    u"Some of the allowed properties include font properties, \"color\", background "
                                    u"properties, and some text-* properties.");
      break;
    case 0x4000000:
      limitedText(text, name, u"::highlight()",
                  u"Browsers only allow certain properties to be used with \"::highlight()\".");
      if (hints)
        text.appendWord(u"The allowed properties include \"color\", \"background-color\", \"text-decoration\" and its "
                        u"associated properties, \"text-shadow\", and a few more.");
      break;
    case 0x400000:
      limitedText(text, name, u"::marker",
                  u"Browsers limit the properties that can be used on elements selected by \"::marker\".");
      if (hints)
        text.appendWord(u"The allowed properties include font, animation, and transition properties, as well as "
                        u"\"color\", \"content\", \"direction\", and a few more.");
      break;
    case 0x1000:
      limitedText(text, name, u"::selection",
                  u"Browsers limit the properties that can be used on elements selected by \"::selection\".");
      if (hints)
        text.appendWord(u"Some of the allowed properties include \"background-color\", \"color\", \"cursor\", "
                        u"\"outline\", and \"text-shadow\".");
      break;
    default: // :visited
      text = StrStore(u"The \"");
      text.appendUnicodeString(name).appendText(u"\" property was used inside a declaration block of a CSS ruleset "
                                                u"that contains a selector with the \":visited\" pseudo-class. For "
                                                u"privacy reasons, browsers limit the properties that can be used on "
                                                u"elements selected by \":visited\". ");
      if (hints) {
        text.appendText(u"For example, the \"").appendUnicodeString(name);
        text.appendText(u"\" property may have no effect with selectors that use the \":visited\" pseudo-class. Some "
                        u"of the allowed properties include \"background-color\", \"color\", the border color "
                        u"properties, and some other color properties.");
      }
      break;
    }
    css_run::appendVisitForMoreInfo(engine, text, subset.address, 0);
    values::appendMessageLimitNote(text, 10);
    const Location where = StyleObject::hasPlace(object.name) ? StyleObject::messageLocationOf(object.name)
                                                              : object.getOuterMessageLocation();
    addMessage(3, subset.msgid, typeWarning, categoryGeneral, text, where);
  }
}
