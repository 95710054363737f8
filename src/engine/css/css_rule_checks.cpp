// The second pass over what the sheet parser read: every declaration in source order, every selector list once,
// then each rule as a whole (foreground and background colours defined together, shorthand and longhand properties
// used together). The pass keeps how far it came, so that reaching it again for the same document checks only what
// was added since, and nothing twice.
#include <algorithm>
#include <exception>
#include <string_view>

#include "base/exception.h"
#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/core/core_ids.h"
#include "engine/core/numbered_messages.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/css_value_level.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/css/style_sheet_model.h"
#include "engine/markup/colour_contrast.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/message_notes.h"

namespace {

using values::knownCssPropertyId;

// Marks written directly before a property name, as in *margin or _height. RuleNameIndex::build
// removes one of them before the lookup.
bool isHackMark(char16_t c) { return c == u'*' || c == u'_' || c == u'#'; }

} // namespace

// --- the per-rule index ----------------------------------------------------------------------------------------------

void RuleNameIndex::build(const StyleArenaList<StyleDeclaration *> &declarations) {
  // One index object serves rule after rule, so what the previous rule left has to go first.
  // Entries point into the declarations and are of use only as long as those live.
  entries.clear();
  uint32_t order = 0;
  for (StyleDeclaration *declaration : declarations) {
    // The position counts every slot, also those skipped below, so order compares places in the
    // rule and not in the index.
    const uint32_t place = order++;
    if (!declaration) continue;
    std::u16string_view name = declaration->nameText();
    bool hack = (declaration->stateFlags & StyleObject::HackPrefixedName) != 0;
    bool marked = false;
    if (!name.empty() && isHackMark(name.front())) {
      // The declaration is filed under the plain name but marked: *margin becomes margin with hack
      // set, so find sees it and findWithoutHack does not.
      name.remove_prefix(1);
      hack = marked = true;
    }
    // Vendor-prefixed names and custom properties both start with a hyphen and stay out of the
    // index. So do names that consisted of nothing but the mark.
    if (name.empty() || name.front() == u'-') continue;
    // A name without a hack mark or a vendor prefix was looked up as it stands when it was set.
    const values::CssPropertyId id = !marked && declaration->prefixId() == 0
                                         ? declaration->propertyIdValue()
                                         : values::lookupCssPropertyId(nullptr, name, 0);
    // Unknown properties all share id 0 and would look like repetitions of one another.
    if (id == 0) continue;
    entries.push_back({id, place, hack, declaration});
  }
  // Sorting by id allows the binary search, and the second key keeps declarations of one property
  // in source order. Both find methods rely on it to return the earliest one.
  std::sort(entries.begin(), entries.end(),
            [](const Entry &a, const Entry &b) { return a.id != b.id ? a.id < b.id : a.order < b.order; });
}

// Gives the earliest declaration of the property, with or without a hack mark, or null when the
// rule has none.
const RuleNameIndex::Entry *RuleNameIndex::find(int32_t id) const {
  const auto at = std::lower_bound(entries.begin(), entries.end(), id,
                                   [](const Entry &entry, int32_t wanted) { return entry.id < wanted; });
  return at != entries.end() && at->id == id ? &*at : nullptr;
}

// Walks the run of equal ids up to the first unmarked entry. With *margin at place 0 and margin at
// place 3, find returns place 0 and this returns place 3; with *margin alone the result is null.
const RuleNameIndex::Entry *RuleNameIndex::findWithoutHack(int32_t id) const {
  for (auto at = std::lower_bound(entries.begin(), entries.end(), id,
                                  [](const Entry &entry, int32_t wanted) { return entry.id < wanted; });
       at != entries.end() && at->id == id; ++at)
    if (!at->hack) return &*at;
  return nullptr;
}

// --- the pass ------------------------------------------------------------------------------------------------------

void StyleChecker::checkDeclarationBlock() {
  // Three walks follow one another: declarations, selector lists not yet covered, and whole rules.
  // Each has its own member counter that survives the call, and a return in between leaves the
  // later walks for the next call.
  if ((stylesarray.empty() && rules.empty()) || mustStop()) return;
  try {
    while (declarationsWalked < stylesarray.size()) {
      // The counter moves on before the check, so a declaration whose check throws or stops the
      // run is not visited again.
      StyleDeclaration &declaration = stylesarray[declarationsWalked++];
      StyleDeclarationBlock *rule = declaration.block();
      // The selector list is checked when the rule's first declaration comes up, which puts its
      // messages ahead of those on the declarations. The DoneByWalker bit keeps the following
      // declarations from repeating it.
      if (rule && !(rule->wordA & StyleDeclarationBlock::DoneByWalker)) checkSelectorListValidity(*rule);
      // The value object lives while its value is checked; what the later checks read goes back to the record.
      StyleObject object(&engine);
      object.loadDeclaration(declaration);
      currentDeclaration = &declaration;
      try {
        checkDeclaration(object);
      } catch (const std::exception &caught) {
        // Cleared here and after the try block alike, because object ends with this turn of the
        // loop and a pointer kept to it would dangle.
        currentObject = nullptr;
        rethrowWrapped(u"2011041190: ", caught);
      }
      currentObject = nullptr;
      // RuleNameIndex::build later reads the hack flag from the record, so the flags must be
      // written back before the rules are combined, and also before a stop is honoured.
      declaration.stateFlags = object.stateFlags;
      if (mustStop()) return;
    }
    // Checking selector lists may add rules: the walk goes on until the list stops growing.
    while (selectorRulesWalked < rules.size()) {
      StyleDeclarationBlock &rule = rules[selectorRulesWalked++];
      // Picks up the rules the first walk did not reach, such as those without declarations.
      if (!(rule.wordA & StyleDeclarationBlock::DoneByWalker)) checkSelectorListValidity(rule);
      if (mustStop()) return;
    }
    // The descriptor walk after this pass reads again only the rules noted here while each is at hand.
    descriptorChecksNeeded.reserve(rules.size());
    while (rulesCombined < rules.size()) {
      const size_t place = rulesCombined++;
      StyleDeclarationBlock &rule = rules[place];
      // Entry i belongs to rule i. The size test keeps that true when the pass is resumed: a value
      // is added only if the list ends exactly at this rule.
      if (descriptorChecksNeeded.size() == place) descriptorChecksNeeded.push_back(ruleNeedsDescriptorChecks(rule));
      checkRuleCombinations(rule);
      if (mustStop()) return;
    }
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041193: ", caught);
  }
}

// Checks each complex selector of the rule, then the list as a whole, then its relation to the
// parent rule. Callers test the DoneByWalker bit; this method sets it.
void StyleChecker::checkSelectorListValidity(StyleDeclarationBlock &rule) {
  const bool spared = (rule.wordA & StyleDeclarationBlock::StyleAttributeRule) != 0;
  // Set before any checking, so that a failure or a nested visit does not start the same list
  // again. Rules from style attributes are marked too, although nothing in them is checked.
  rule.wordA |= StyleDeclarationBlock::DoneByWalker;
  if (spared) return;
  try {
    // The size is read anew on every turn and the stop is tested before each selector, so a long
    // list ends soon after a stop is requested.
    for (size_t i = 0; i < rule.complexSelectors.size() && !mustStop(); ++i)
      checkComplexSelector(rule, *rule.complexSelectors[i]);
    // Reports an invalid selector that shares its list with others, since one such member makes
    // browsers drop the whole rule. A single selector needs no such remark, and lists that are
    // arguments of another selector are left out.
    if (rule.complexSelectors.size() >= 2 && !(rule.wordB & StyleDeclarationBlock::WhereArgument) &&
        !(rule.wordA & StyleDeclarationBlock::IsArgument)) {
      size_t invalid = 0;
      for (const auto &complex : rule.complexSelectors) {
        bool bad = false;
        for (const auto &compound : complex->compounds())
          if (compound->flags & StyleSelectorSimple::Invalid) bad = true;
        if (bad) ++invalid;
      }
      // One message covers the list, however many of its selectors are invalid; it points at the
      // start of the selector text.
      if (invalid != 0) {
        const Location where = rule.selectorText().locate(rule.selectorText().begin, -1);
        addCssEntry(*this, 3, CssMessage::invalidSelectorInList, cssMessageText(CssMessage::invalidSelectorInList),
                    where);
      }
    }
    // A nested rule takes the highest specificity in its parent's list. In #a, .b { & p { } } the
    // inner rule therefore weighs as much as #a p even where .b matched, which is worth a warning.
    if (rule.parentRule() && rule.parentRule()->complexSelectors.size() >= 2) {
      bool idInList = false;
      for (const auto &complex : rule.parentRule()->complexSelectors)
        for (const auto &compound : complex->compounds())
          if (!compound->ids().empty()) idInList = true;
      // The counter stands behind idInList in the condition, so only real findings use up the
      // three messages.
      if (idInList && incrementCounter(CssCounter::css_nesting_sel_nested_in_list_with_ID_warn_msgcount) <= 3) {
        StrStore text = cssMessageText(CssMessage::nestingUnderIdList);
        if (extraInformation())
          css_run::appendVisitForMoreInfo(engine, text, u"https://www.w3.org/TR/css-nesting-1/#nest-selector", 0);
        values::appendMessageLimitNote(text, 3);
        addCssEntry(*this, 3, CssMessage::nestingUnderIdList, text,
                    rule.selectorText().locate(rule.selectorText().begin, -1));
      }
    }
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041194: ", caught);
  }
}

// --- rule-level checks -----------------------------------------------------------------------------------------------

namespace {

// The lists up to paddingLonghands end with an empty string instead of carrying a length. Loops
// test the first character of each name, so a list without that last entry would be read past its
// end.
const char16_t *const borderRadiusLonghands[] = {u"border-top-left-radius", u"border-top-right-radius",
                                                 u"border-bottom-right-radius", u"border-bottom-left-radius", u""};
const char16_t *const backgroundLonghands[] = {u"background-color",    u"background-image",  u"background-repeat",
                                               u"background-attachment", u"background-position", u"background-size",
                                               u"background-origin",   u""};
const char16_t *const borderLonghands[] = {u"border-width", u"border-style", u"border-color", u""};
const char16_t *const borderBottomLonghands[] = {u"border-bottom-width", u"border-bottom-style",
                                                 u"border-bottom-color", u""};
const char16_t *const borderLeftLonghands[] = {u"border-left-width", u"border-left-style", u"border-left-color", u""};
const char16_t *const borderRightLonghands[] = {u"border-right-width", u"border-right-style", u"border-right-color",
                                                u""};
const char16_t *const borderTopLonghands[] = {u"border-top-width", u"border-top-style", u"border-top-color", u""};
const char16_t *const transitionLonghands[] = {u"transition-delay", u"transition-duration", u"transition-property",
                                               u"transition-timing-function", u""};
// The first name is the shorthand itself: reportPropertyOrder takes it as the anchor and compares
// the others with it.
const char16_t *const fontOrderNames[] = {u"font",          u"font-family", u"font-size",  u"font-size-adjust",
                                          u"font-stretch",  u"font-style",  u"font-variant", u"font-weight",
                                          u"font-width",    u"line-height", u""};
// Longhands that may follow font without a message. Placed before font they are still reported.
const char16_t *const fontOrderExceptions[] = {u"font-size-adjust", u"font-stretch", u"font-variant", u"font-width",
                                               u""};
const char16_t *const listStyleLonghands[] = {u"list-style-image", u"list-style-position", u"list-style-type", u""};
const char16_t *const marginLonghands[] = {u"margin-bottom", u"margin-left", u"margin-right", u"margin-top", u""};
const char16_t *const paddingLonghands[] = {u"padding-bottom", u"padding-left", u"padding-right", u"padding-top",
                                            u""};

values::CssPropertyId idOf(const char16_t *name) { return values::lookupCssPropertyId(nullptr, name, 0); }

// Compares with exact case, which suffices because both sides come from the lower-case lists
// above. A null list contains nothing.
bool inList(const char16_t *const *list, std::u16string_view name) {
  for (; list && **list; ++list)
    if (name == *list) return true;
  return false;
}

constexpr const char16_t *wcagFailurePage = u"https://www.w3.org/TR/WCAG20-TECHS/F24.html";

} // namespace

// Reports each longhand that the rule declares without a hack mark, once, at its earliest
// declaration. The caller has already established that the shorthand is present; which of the two
// comes first plays no part here.
void StyleChecker::reportShorthandAndLonghands(const RuleNameIndex &index, int32_t id,
                                               const char16_t *const *longhands, const char16_t *shorthand,
                                               bool singleTokenValues) {
  for (; **longhands; ++longhands) {
    const RuleNameIndex::Entry *entry = index.findWithoutHack(idOf(*longhands));
    if (!entry) continue;
    StyleDeclaration &declaration = *entry->declaration;
    // With singleTokenValues set, a longhand with several values is accepted, as the shorthand
    // cannot express it: border-width: 1px 2px passes, border-width: 1px is reported.
    if (singleTokenValues && valueTokenCount(declaration) > 1) continue;
    const Location where = declaration.nameLocation();
    // The transition message has a counter and a limit of its own. The other ids go to
    // printMessage by number, with the longhand and the optional word as arguments.
    if (id == css_ids::msgTransitionShorthand) {
      if (incrementCounter(CssCounter::css_transition_shorthand_and_trans_prop_used_msgcount) > 5) continue;
      StrStore text = cssMessageText(CssMessage::transitionShorthand, {*longhands});
      values::appendMessageLimitNote(text, 5);
      addCssEntry(*this, 0x2000003, CssMessage::transitionShorthand, text, where);
      continue;
    }
    ValArgs args;
    args.number = id;
    args.location = &where;
    args.text1 = *longhands;
    args.text2 = shorthand;
    css_run::printMessage(engine, args);
  }
}

// Loads the declaration into a temporary value object and splits it again, since the object used
// in the first walk no longer exists.
uint64_t StyleChecker::valueTokenCount(const StyleDeclaration &declaration) {
  StyleObject object(&engine);
  object.loadDeclaration(declaration);
  object.tokenize();
  return object.tokenCount();
}

// Reports longhands by their place relative to the shorthand in names[0]. One that stands before
// is reset by the shorthand and gets idBefore; one that stands after gets idAfter, unless it is
// among the exceptions.
void StyleChecker::reportPropertyOrder(const RuleNameIndex &index, int32_t idBefore, int32_t idAfter,
                                       const char16_t *const *names, const char16_t *const *exceptions,
                                       const char16_t *text) {
  try {
    const RuleNameIndex::Entry *anchor = index.findWithoutHack(idOf(names[0]));
    if (!anchor) return;
    for (const char16_t *const *name = names + 1; **name; ++name) {
      // Here a marked declaration counts as well, unlike for the anchor: *font-size is compared
      // with font just as font-size would be.
      const RuleNameIndex::Entry *entry = index.find(idOf(*name));
      if (!entry) continue;
      const bool before = entry->order < anchor->order;
      // For font followed by font-stretch nothing is said, for font followed by font-weight
      // idAfter is used, and for font-stretch followed by font idBefore.
      if (!before && inList(exceptions, *name)) continue;
      const Location where = entry->declaration->nameLocation();
      ValArgs args;
      args.number = before ? idBefore : idAfter;
      args.location = &where;
      args.text1 = *name;
      args.text2 = text;
      css_run::printMessage(engine, args);
    }
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041196: ", caught);
  }
}

namespace {

// --- large text for the contrast rules ---

// A font size in CSS pixels (relative sizes taken against 16px, as for the document's default size); -1 when the
// word is no size.
double fontSizePixels(std::u16string_view word) {
  struct Named {
    std::u16string_view name;
    double pixels;
  };
  // Smaller keywords are missing because they cannot make text large. Even large, at 18 pixels,
  // stays below the bold limit of about 18.67, while x-large reaches 24 and counts without bold.
  static constexpr Named keywords[] = {{u"large", 18}, {u"x-large", 24}, {u"xx-large", 32}, {u"xxx-large", 48}};
  for (const Named &keyword : keywords)
    if (ascii_names::equalsNoCase(word, keyword.name)) return keyword.pixels;
  // Pixels per unit, with 96 pixels to the inch: a point is 96/72, or 4/3. A percent is a
  // hundredth of 16, so 150% gives 150 * 0.16 = 24 pixels.
  static constexpr Named units[] = {{u"px", 1},   {u"pt", 4.0 / 3}, {u"pc", 16},   {u"in", 96},    {u"cm", 96 / 2.54},
                                    {u"mm", 96 / 25.4}, {u"q", 96 / 101.6}, {u"em", 16}, {u"rem", 16}, {u"%", 0.16}};
  double value = 0;
  std::u16string_view unit;
  if (!value_level::numberAndUnit(word, value, unit) || value <= 0) return -1;
  // A number without a unit matches none of the entries and gives -1, so a weight such as 400 in a
  // font shorthand is not taken for a size.
  for (const Named &known : units)
    if (ascii_names::equalsNoCase(unit, known.name)) return value * known.pixels;
  return -1;
}

// Accepts the word bold and unitless numbers from 700 on. 700px has a unit and is therefore not a
// weight.
bool isBoldWeight(std::u16string_view word) {
  if (ascii_names::equalsNoCase(word, u"bold")) return true;
  double weight = 0;
  std::u16string_view unit;
  return value_level::numberAndUnit(word, weight, unit) && unit.empty() && weight >= 700;
}

// Whether the rule's own declarations make its text large-scale for the contrast rules: at least 18pt (24px), or
// 14pt (about 18.67px) and bold, from font-size and font-weight or the font shorthand (a later declaration wins).
bool declaresLargeText(const StyleDeclarationBlock &rule) {
  // A negative size stands for none found and can never pass the limits at the end.
  double pixels = -1;
  bool bold = false;
  const auto fontSizeId = knownCssPropertyId(u"font-size"), fontWeightId = knownCssPropertyId(u"font-weight"),
             fontId = knownCssPropertyId(u"font");
  for (const StyleDeclaration *declaration : rule.declarations) {
    const int32_t id = declaration->propertyId();
    if (id != fontSizeId && id != fontWeightId && id != fontId) continue;
    const std::u16string_view value = declaration->valueText().view();
    if (id == fontSizeId) {
      pixels = fontSizePixels(value);
    } else if (id == fontWeightId) {
      bold = isBoldWeight(value);
    } else {
      // The shorthand resets the size and weight declared before it, also when it names neither,
      // so font-weight: bold followed by font: 14pt serif is not bold.
      pixels = -1;
      bold = false;
      size_t at = 0;
      while (at < value.size()) {
        // Without a further separator the search returns npos, which min turns into the end of the
        // value.
        const size_t next = std::min(value.find_first_of(u" \t\r\n/", at), value.size());
        const std::u16string_view word = value.substr(at, next - at);
        // The weight is tried first, and after that the first word that is a size wins. In bold
        // 14pt/1.5 serif, bold sets the flag, 14pt gives 18.67 pixels, 1.5 is jumped over and
        // serif changes nothing: large text.
        if (isBoldWeight(word)) bold = true;
        else if (pixels < 0) pixels = fontSizePixels(word);
        // a line height follows a '/': it is no font size
        if (next < value.size() && value[next] == u'/') {
          const size_t afterLineHeight = value.find_first_of(u" \t\r\n", next);
          at = afterLineHeight == std::u16string_view::npos ? value.size() : afterLineHeight;
          continue;
        }
        at = next + 1;
      }
    }
  }
  // The small allowance keeps 14pt from failing through floating-point rounding. Bold text thus
  // counts from about 18.66 pixels: 18.67px passes, 18px does not.
  return pixels >= 24 || (bold && pixels >= 14 * 4.0 / 3 - 0.005);
}

} // namespace

// Builds the index for this rule and runs the checks that need several declarations at once. The
// order of the blocks is the order of the messages, and the shared ruleIndex is valid for this
// rule alone.
void StyleChecker::checkRuleCombinations(StyleDeclarationBlock &rule) {
  try {
    RuleNameIndex &index = ruleIndex;
    index.build(rule.declarations);
    if (index.entries.empty()) return;
    // Contrast is computed only when the rule itself supplied both colours and a place to report;
    // a negative value means there is no colour to compare.
    if (rule.foregroundColour >= 0 && rule.backgroundColour >= 0 && rule.hasColourWhere()) {
      const Location colourWhere = rule.colourWhere();
      markup::checkColorContrast(engine, markup::ColorOperand{1, rule.foregroundColour},
                                 markup::ColorOperand{2, rule.backgroundColour}, &colourWhere,
                                 declaresLargeText(rule) ? markup::contrastLargeText : 0);
    }
    if (index.findWithoutHack(knownCssPropertyId(u"border-radius")))
      reportShorthandAndLonghands(index, css_ids::numBorderRadiusShorthand, borderRadiusLonghands, nullptr, false);
    if (index.findWithoutHack(knownCssPropertyId(u"background")))
      reportShorthandAndLonghands(index, css_ids::numBackgroundShorthand, backgroundLonghands, nullptr, false);
    const bool accessibility = settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking);
    // The WCAG setting counts only together with the general accessibility setting, so
    // colourMessage can treat it as a refinement of that case.
    const bool wcag20 = accessibility && settingsFlag(settings::validatorFlags3, settings::checkWcag20);
    // These lookups include marked declarations: *background-color is enough to count as a
    // background colour and keeps the missing-background messages away.
    const RuleNameIndex::Entry *backgroundColor = index.find(knownCssPropertyId(u"background-color"));
    const RuleNameIndex::Entry *color = index.find(knownCssPropertyId(u"color"));
    // Words one finding in three strengths: a style hint, an accessibility message, or that
    // message with the WCAG reference. It does no counting; both callers test their counter first,
    // and their limit of 5 must agree with the limit notes written here.
    auto colourMessage = [&](const RuleNameIndex::Entry &at, bool background) {
      const Location where = at.declaration->nameLocation();
      if (!accessibility) {
        const CssMessage consider = background ? CssMessage::backgroundNoColor : CssMessage::colorNoBackground;
        StrStore text = cssMessageText(consider);
        if (extraInformation()) text.appendChar(u' ').appendText(cssSentence(CssSentence::goodStyleHint));
        values::appendMessageLimitNote(text, 5);
        addCssEntry(*this, 3, consider, text, where);
        return;
      }
      const CssMessage should = background
                                    ? (wcag20 ? CssMessage::backgroundNoColorWcag : CssMessage::backgroundNoColorAcc)
                                    : (wcag20 ? CssMessage::colorNoBackgroundWcag : CssMessage::colorNoBackgroundAcc);
      StrStore text = cssMessageText(should);
      text.appendText(cssSentence(CssSentence::inheritedColours));
      if (wcag20) {
        text.appendText(cssSentence(CssSentence::contrastReference));
        css_run::appendVisitForMoreInfo(engine, text, wcagFailurePage, 1);
      }
      values::appendMessageLimitNote(text, 5);
      addCssEntry(*this, wcag20 ? 0x2010011 : 0x2000011, should, text, where);
    };
    // The counter is the last condition, so it moves only when the message applies. Rules for a
    // backdrop are exempt from this check.
    if (backgroundColor && !color && !(rule.wordA & StyleDeclarationBlock::BackdropUsed) &&
        incrementCounter(CssCounter::stylebackgroundcolornocolor_msgcount) <= 5)
      colourMessage(*backgroundColor, true);
    if (const RuleNameIndex::Entry *image = index.find(knownCssPropertyId(u"background-image"));
        image && !backgroundColor && incrementCounter(CssCounter::stylebackgroundimagenobackgroundcolor_msgcount) <= 3) {
      StrStore text = cssMessageText(CssMessage::backgroundImageNoColor);
      values::appendMessageLimitNote(text, 3);
      addCssEntry(*this, 0x2000003, CssMessage::backgroundImageNoColor, text, image->declaration->nameLocation());
    }
    // A background shorthand can set the colour too, so its presence is enough to leave a lone
    // color unreported.
    if (color && !backgroundColor && !index.find(knownCssPropertyId(u"background")) &&
        incrementCounter(CssCounter::stylecolornobackgroundcolor_msgcount) <= 5)
      colourMessage(*color, false);
    // The only call that passes singleTokenValues as true, so border-color with four colours
    // beside border stays unreported.
    if (index.find(knownCssPropertyId(u"border")))
      reportShorthandAndLonghands(index, coreids::caseBorderShorthand, borderLonghands, nullptr, true);
    struct Side {
      values::CssPropertyId id;
      const char16_t *const *longhands;
      const char16_t *word;
    };
    const Side sides[] = {{knownCssPropertyId(u"border-bottom"), borderBottomLonghands, u"bottom"},
                          {knownCssPropertyId(u"border-left"), borderLeftLonghands, u"left"},
                          {knownCssPropertyId(u"border-right"), borderRightLonghands, u"right"},
                          {knownCssPropertyId(u"border-top"), borderTopLonghands, u"top"}};
    for (const Side &side : sides)
      if (index.findWithoutHack(side.id))
        reportShorthandAndLonghands(index, css_ids::numBorderSideShorthand, side.longhands, side.word, false);
    // For font the order matters, so it goes through reportPropertyOrder and not through the plain
    // test for both being present.
    if (index.findWithoutHack(knownCssPropertyId(u"font")))
      reportPropertyOrder(index, css_ids::numFontBeforeShorthand, css_ids::numFontAfterShorthand, fontOrderNames,
                          fontOrderExceptions, nullptr);
    struct Box {
      values::CssPropertyId id;
      const char16_t *const *longhands;
      int32_t number;
      const char16_t *word;
    };
    // Margin and padding share a message number and are told apart by the word; list-style has its
    // own number and needs none.
    const Box boxes[] = {{knownCssPropertyId(u"list-style"), listStyleLonghands, css_ids::numListStyleShorthand, u""},
                         {knownCssPropertyId(u"margin"), marginLonghands, css_ids::numBoxShorthand, u"margin"},
                         {knownCssPropertyId(u"padding"), paddingLonghands, css_ids::numBoxShorthand, u"padding"}};
    for (const Box &box : boxes) {
      // Unlike reportShorthandAndLonghands, this loop uses find for the shorthand and the
      // longhands, so marked declarations are reported as well: *margin together with margin-top
      // gives a message.
      if (!index.find(box.id)) continue;
      for (const char16_t *const *longhand = box.longhands; **longhand; ++longhand) {
        const RuleNameIndex::Entry *entry = index.find(idOf(*longhand));
        if (!entry) continue;
        const Location where = entry->declaration->nameLocation();
        ValArgs args;
        args.number = box.number;
        args.location = &where;
        args.text1 = *longhand;
        args.text2 = box.word;
        css_run::printMessage(engine, args);
      }
    }
    if (index.findWithoutHack(knownCssPropertyId(u"transition")))
      reportShorthandAndLonghands(index, css_ids::msgTransitionShorthand, transitionLonghands, nullptr, false);
    // (Duplicate declarations and the required descriptors of @font-face, @function and @property come with the
    // checks that own them.)
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041195: ", caught);
  }
}
