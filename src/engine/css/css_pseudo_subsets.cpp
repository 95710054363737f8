// The property subsets of pseudo-elements and :visited: browsers apply only some properties to what ::first-letter,
// ::first-line, ::selection, ::marker, ::cue, ::cue(), ::highlight() and :visited select. Before a declaration's
// value is checked, its property is compared with the subset of every such pseudo part its rule's selectors hold
// (the found bits the pseudo checkers set in the rule's word A).
#include <optional>
#include <string_view>

#include "base/str_store.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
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

// One found bit: its subset (single names and families), its row ({1} the property), counter, reference page and
// the sentence on the allowed properties (none: the row says it).
struct Subset {
  // Ties the row to the switch in checkPseudoElementProperty, which picks the closing sentence by
  // this same value. A new row without a case of its own lands in the default branch there and
  // gets the :visited example.
  uint32_t bit;
  const u16string_view *names;
  size_t nameCount;
  // Unused slots are null, because aggregate initialisation zeroes what a row leaves out, and
  // allowed() skips them. The ::cue() and ::first-letter rows fill all six, so a seventh family
  // needs a larger array.
  Family families[6];
  CssMessage message;
  CssCounter counter;
  const char16_t *address;
  // The two groups of cases in checkPseudoElementProperty that read this dereference it without a
  // test, so a row whose bit is listed there must have a sentence. The ::first-letter and :visited
  // rows leave it empty.
  std::optional<CssSentence> allowed;
};

// Shared by the ::cue and ::cue() rows. They differ in their families: ::cue() also admits
// animation and transition properties.
constexpr u16string_view cueNames[] = {u"color",       u"opacity",    u"ruby-position", u"text-combine-upright",
                                       u"text-shadow", u"visibility", u"white-space"};
// The name lists hold single properties that no family of their row needs to cover. They are
// scanned from front to back, so their order carries no meaning, and the spelling is matched
// without regard to case.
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
// The border colours are not listed here; they come in through the isBorderColorPropertyId family
// of the :visited row.
constexpr u16string_view visitedNames[] = {u"background", u"background-color", u"color", u"column-rule-color",
                                           u"fill",       u"outline-color",    u"stroke", u"text-decoration-color",
                                           u"text-emphasis-color"};

constexpr const char16_t *cueAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/::cue";
constexpr const char16_t *firstLetterAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/::first-letter";
constexpr const char16_t *firstLineAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/::first-line";
constexpr const char16_t *highlightAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/::highlight";
constexpr const char16_t *markerAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/::marker";
constexpr const char16_t *selectionAddress = u"https://developer.mozilla.org/en-US/docs/Web/CSS/::selection";
constexpr const char16_t *visitedAddress =
    u"https://developer.mozilla.org/en-US/docs/Web/CSS/Privacy_and_the_:visited_selector";

// In the order the bits are tested.
const Subset subsets[] = {
    {StyleDeclarationBlock::CueUsed, cueNames, std::size(cueNames),
     {values::isBackgroundPropertyId, values::isFontShorthandPropertyId, values::isOutlinePropertyId,
      values::isTextDecorationPropertyId},
     CssMessage::cueBadProperty, CssCounter::css_cue_no_arg_pseudoelement_badpropused_msgcount, cueAddress,
     CssSentence::cueAllowed},
    {StyleDeclarationBlock::CueFunctionUsed, cueNames, std::size(cueNames),
     {values::isAnimationPropertyId, values::isBackgroundPropertyId, values::isFontShorthandPropertyId,
      values::isOutlinePropertyId, values::isTextDecorationPropertyId, values::isTransitionPropertyId},
     CssMessage::cueFunctionBadProperty, CssCounter::css_cue_with_arg_pseudoelement_badpropused_msgcount, cueAddress,
     CssSentence::cueFunctionAllowed},
    {StyleDeclarationBlock::FirstLetterUsed, firstLetterNames, std::size(firstLetterNames),
     {values::isBackgroundPropertyId, values::isBorderPropertyId, values::isFontPropertyId,
      values::isStandardMarginPropertyId, values::isPaddingPropertyId, values::isTextDecorationPropertyId},
     CssMessage::firstLetterBadProperty, CssCounter::css_first_letter_pseudoelement_bad_prop_used_msgcount,
     firstLetterAddress, {}},
    {StyleDeclarationBlock::FirstLineUsed, firstLineNames, std::size(firstLineNames),
     {values::isBackgroundPropertyId, values::isFontPropertyId, values::isTextDecorationPropertyId},
     CssMessage::firstLineBadProperty, CssCounter::css_firstline_pseudoelement_badpropused_msgcount, firstLineAddress,
     CssSentence::cueAllowed},
    {StyleDeclarationBlock::HighlightUsed, highlightNames, std::size(highlightNames),
     {values::isTextDecorationPropertyId}, CssMessage::highlightBadProperty,
     CssCounter::css_highlight_pseudoelement_badpropused_msgcount, highlightAddress, CssSentence::highlightAllowed},
    {StyleDeclarationBlock::MarkerUsed, markerNames, std::size(markerNames),
     {values::isFontPropertyId, values::isAnimationPropertyId, values::isTransitionPropertyId},
     CssMessage::markerBadProperty, CssCounter::css_marker_pseudoelement_badpropused_msgcount, markerAddress,
     CssSentence::markerAllowed},
    {StyleDeclarationBlock::SelectionUsed, selectionNames, std::size(selectionNames),
     {values::isTextDecorationPropertyId}, CssMessage::selectionBadProperty,
     CssCounter::css_selection_pseudoelementbadpropused_msgcount, selectionAddress, CssSentence::selectionAllowed},
    {StyleDeclarationBlock::VisitedUsed, visitedNames, std::size(visitedNames), {values::isBorderColorPropertyId},
     CssMessage::visitedBadProperty, CssCounter::css_visited_pseudoclassbadpropused_msgcount, visitedAddress, {}},
};

// Tries the single names first and the families second. The name test works on the text alone, so
// a listed property passes even when the lookup gave it no id.
bool allowed(const Subset &subset, u16string_view name, values::CssPropertyId id) {
  for (size_t i = 0; i < subset.nameCount; ++i)
    if (ascii_names::equalsNoCase(name, subset.names[i])) return true;
  // Id 0 means the name was not found. The families decide by id and have nothing to go on, so an
  // unknown name that is not listed counts as not allowed.
  if (id == 0) return false;
  for (Family family : subset.families)
    if (family && family(id)) return true;
  return false;
}

} // namespace

// Appends the explanation in one of two forms: with extra hints the sentence naming the property
// and then the list of what is allowed, without them one short fixed sentence. The limit note and
// the link are left to the caller.
void StyleChecker::describePseudoElementProperty(StrStore &out, const StyleObject &object, CssSentence allowed) {
  if (extraHints(*this)) {
    StrStore sentence;
    appendCssSentence(sentence, CssSentence::allowedSubsetOnly, {object.name.text()});
    out.appendWord(sentence);
    out.appendWord(cssSentence(allowed));
  } else {
    out.appendWord(cssSentence(CssSentence::propertyNotAllowedHere));
  }
}

// Compares one declaration with each subset whose bit its rule carries. A rule with several bits
// can get several messages for one declaration: float under a list of ::first-line and
// ::first-letter selectors is reported for ::first-line, while firstLetterNames lets it pass.
void StyleChecker::checkPseudoElementProperty(StyleObject &object) {
  const StyleDeclarationBlock *rule = object.block;
  // A declaration that stands in no rule has no selectors, so there is nothing to compare.
  if (!rule) return;
  const u16string_view name = object.name.text();
  // Custom properties are left alone whatever the selector. At least one character must follow the
  // two hyphens: --a returns here, a bare -- goes on as an ordinary name.
  if (name.size() >= 3 && name[0] == u'-' && name[1] == u'-') return;
  // Looked up once before the loop, as the id is the same for each subset.
  const values::CssPropertyId id = values::lookupCssPropertyId(nullptr, name, 0);
  const bool hints = extraHints(*this);
  for (const Subset &subset : subsets) {
    // The bit is tested before allowed(), so the name lists are searched just for the pseudo parts
    // the rule really uses.
    if (!(rule->wordA & subset.bit) || allowed(subset, name, id)) continue;
    // The counter moves only for a property that is not allowed. From the eleventh finding on the
    // message is dropped, but the loop continues, because the next subset has a counter of its own
    // that may still have room.
    if (incrementCounter(subset.counter) > 10) continue;
    StrStore text = cssMessageText(subset.message, {name});
    // The literals repeat bits of the subsets table and must change together with them. Cases
    // differ in what they add to the message: a description in both hint modes, the allowed
    // sentence with hints only, nothing, or the :visited example.
    switch (subset.bit) {
    case 0x80000:
    case 0x8000000:
    case 0x400: describePseudoElementProperty(text, object, *subset.allowed); break;
    case 0x4000000:
    case 0x400000:
    case 0x1000:
      if (hints) text.appendWord(cssSentence(*subset.allowed));
      break;
    // Adds nothing, since the message of this row already says what is allowed.
    case 0x200: break;
    default: // :visited
      if (hints) appendCssSentence(text, CssSentence::visitedExample, {name});
      break;
    }
    css_run::appendVisitForMoreInfo(engine, text, subset.address, 0);
    // The number repeats the limit tested against the counter above; changing one without the
    // other would make the note announce a wrong limit.
    values::appendMessageLimitNote(text, 10);
    // Points at the property name when it has a place of its own, otherwise at the place of the
    // enclosing object, so the message still has a location.
    const Location where = StyleObject::hasPlace(object.name) ? StyleObject::messageLocationOf(object.name)
                                                              : object.getOuterMessageLocation();
    addCssEntry(*this, 3, subset.message, text, where);
  }
}
