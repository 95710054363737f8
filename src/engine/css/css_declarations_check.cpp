// Declaration checks by the kind of block a declaration stands in: the value check that applies (the per-property
// dispatch for style rules, the descriptor checks of at-rules, the property table of @page and its margin boxes),
// the unknown-property report for a declaration the block refuses, and the messages an accepted value left for
// later.
#include <initializer_list>
#include <string_view>

#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/css/css_descriptor_checks.h"
#include "engine/css/css_functions.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_property_steps.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/css/style_sheet_model.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/message_notes.h"

namespace {

// Bit 0x1000 of a value's state flags: a proprietary value (or a vendor-prefixed name) was seen.
constexpr uint32_t proprietaryValueSeen = StyleObject::PrefixedImageSeen;

// The typed checks of page properties: one token of the keywords or types, the rest extra text (the runner).
constexpr const char16_t *directionKeywords[] = {u"ltr", u"rtl", u""};
constexpr const char16_t *autoKeyword[] = {u"auto", u""};
constexpr const char16_t *noneKeyword[] = {u"none", u""};
constexpr const char16_t *visibilityKeywords[] = {u"visible", u"hidden", u"collapse", u""};
constexpr const char16_t *verticalAlignKeywords[] = {u"baseline", u"sub",    u"super",       u"top", u"text-top",
                                                     u"middle",   u"bottom", u"text-bottom", u""};
constexpr uint32_t lengthOrPercentage = StyleObject::typeLength | StyleObject::typePercentage;

bool directionValue(StyleObject &o) { return o.matchValue(directionKeywords, StyleObject::typeKeywords, 0, nullptr); }
bool marginSideValue(StyleObject &o) {
  return o.matchValue(autoKeyword, StyleObject::typeKeywords | lengthOrPercentage, 0, nullptr);
}
bool maxSizeValue(StyleObject &o) {
  return o.matchValue(noneKeyword, StyleObject::typeKeywords | lengthOrPercentage, typedmode::reportNegative, nullptr);
}
bool minSizeValue(StyleObject &o) { return o.matchValue(nullptr, lengthOrPercentage, typedmode::reportNegative, nullptr); }
bool paddingSideValue(StyleObject &o) {
  return o.matchValue(nullptr, lengthOrPercentage, typedmode::nonNegative, nullptr);
}
bool visibilityValue(StyleObject &o) {
  return o.matchValue(visibilityKeywords, StyleObject::typeKeywords, 0, nullptr);
}
bool orphansValue(StyleObject &o) { return o.matchValue(nullptr, StyleObject::typeNumber, 0, nullptr); }
bool verticalAlignValue(StyleObject &o) {
  return o.matchValue(verticalAlignKeywords, StyleObject::typeKeywords | lengthOrPercentage, 0, nullptr);
}
bool zIndexValue(StyleObject &o) {
  return o.matchValue(autoKeyword, StyleObject::typeKeywords | StyleObject::typeInteger, 0, nullptr);
}

// The support note a page descriptor's check is followed by: none, the property's support note, that note only
// while the legacy messages are on, or the "not widely supported" note of its own number.
enum class PageNote : uint8_t { none, support, supportWhenLegacy, notWidelySupported };

// The properties @page and the page-margin boxes take: 0 both, 1 @page only, 2 margin boxes only; with the typed
// check of the property, or none for the per-property dispatch's check, and the note after the typed check.
struct PageProperty {
  values::CssPropertyId id;
  uint8_t context;
  ValueCheckCallback typed = nullptr;
  PageNote note = PageNote::none;
};

constexpr PageProperty pageProperties[] = {
    {values::knownCssPropertyId(u"background"), 0},
    {values::knownCssPropertyId(u"background-image"), 0},
    {values::knownCssPropertyId(u"background-attachment"), 0},
    {values::knownCssPropertyId(u"background-color"), 0},
    {values::knownCssPropertyId(u"color"), 0},
    {values::knownCssPropertyId(u"background-position"), 0},
    {values::knownCssPropertyId(u"background-repeat"), 0},
    {values::knownCssPropertyId(u"border"), 0},
    {values::knownCssPropertyId(u"border-top"), 0},
    {values::knownCssPropertyId(u"border-right"), 0},
    {values::knownCssPropertyId(u"border-bottom"), 0},
    {values::knownCssPropertyId(u"border-left"), 0},
    {values::knownCssPropertyId(u"border-top-color"), 0},
    {values::knownCssPropertyId(u"border-right-color"), 0},
    {values::knownCssPropertyId(u"border-bottom-color"), 0},
    {values::knownCssPropertyId(u"border-left-color"), 0},
    {values::knownCssPropertyId(u"border-top-style"), 0},
    {values::knownCssPropertyId(u"border-right-style"), 0},
    {values::knownCssPropertyId(u"border-bottom-style"), 0},
    {values::knownCssPropertyId(u"border-left-style"), 0},
    {values::knownCssPropertyId(u"border-top-width"), 0},
    {values::knownCssPropertyId(u"border-right-width"), 0},
    {values::knownCssPropertyId(u"border-bottom-width"), 0},
    {values::knownCssPropertyId(u"border-left-width"), 0},
    {values::knownCssPropertyId(u"border-color"), 0},
    {values::knownCssPropertyId(u"border-style"), 0},
    {values::knownCssPropertyId(u"border-width"), 0},
    {values::knownCssPropertyId(u"counter-increment"), 0},
    {values::knownCssPropertyId(u"counter-reset"), 0},
    {values::knownCssPropertyId(u"font"), 0},
    {values::knownCssPropertyId(u"font-family"), 0},
    {values::knownCssPropertyId(u"font-size"), 0},
    {values::knownCssPropertyId(u"font-style"), 0},
    {values::knownCssPropertyId(u"font-variant"), 0},
    {values::knownCssPropertyId(u"letter-spacing"), 0},
    {values::knownCssPropertyId(u"line-height"), 0},
    {values::knownCssPropertyId(u"margin"), 0},
    {values::knownCssPropertyId(u"outline"), 0},
    {values::knownCssPropertyId(u"outline-color"), 0},
    {values::knownCssPropertyId(u"outline-style"), 0},
    {values::knownCssPropertyId(u"padding"), 0},
    {values::knownCssPropertyId(u"quotes"), 0},
    {values::knownCssPropertyId(u"text-align"), 0},
    {values::knownCssPropertyId(u"text-decoration"), 0},
    {values::knownCssPropertyId(u"text-indent"), 0},
    {values::knownCssPropertyId(u"text-transform"), 0},
    {values::knownCssPropertyId(u"white-space"), 0},
    {values::knownCssPropertyId(u"word-spacing"), 0},
    {values::knownCssPropertyId(u"font-weight"), 0},
    {values::knownCssPropertyId(u"outline-width"), 0},
    {values::knownCssPropertyId(u"height"), 0},
    {values::knownCssPropertyId(u"width"), 0},
    {values::knownCssPropertyId(u"size"), 0, StyleObject::matchPageSizeValue, PageNote::supportWhenLegacy},
    {values::knownCssPropertyId(u"direction"), 0, directionValue},
    {values::knownCssPropertyId(u"margin-top"), 0, marginSideValue},
    {values::knownCssPropertyId(u"margin-right"), 0, marginSideValue},
    {values::knownCssPropertyId(u"margin-bottom"), 0, marginSideValue},
    {values::knownCssPropertyId(u"margin-left"), 0, marginSideValue},
    {values::knownCssPropertyId(u"max-height"), 0, maxSizeValue},
    {values::knownCssPropertyId(u"max-width"), 0, maxSizeValue},
    {values::knownCssPropertyId(u"min-height"), 0, minSizeValue},
    {values::knownCssPropertyId(u"min-width"), 0, minSizeValue},
    {values::knownCssPropertyId(u"padding-top"), 0, paddingSideValue},
    {values::knownCssPropertyId(u"padding-right"), 0, paddingSideValue},
    {values::knownCssPropertyId(u"padding-bottom"), 0, paddingSideValue},
    {values::knownCssPropertyId(u"padding-left"), 0, paddingSideValue},
    {values::knownCssPropertyId(u"visibility"), 0, visibilityValue},
    {values::knownCssPropertyId(u"bleed"), 1, matchBleedValue, PageNote::support},
    {values::knownCssPropertyId(u"marks"), 1, matchMarksValue, PageNote::support},
    {values::knownCssPropertyId(u"page-orientation"), 1, matchPageOrientationValue, PageNote::notWidelySupported},
    {values::knownCssPropertyId(u"orphans"), 1, orphansValue},
    {values::knownCssPropertyId(u"content"), 2},
    {values::knownCssPropertyId(u"overflow"), 2},
    {values::knownCssPropertyId(u"unicode-bidi"), 2},
    {values::knownCssPropertyId(u"vertical-align"), 2, verticalAlignValue},
    {values::knownCssPropertyId(u"z-index"), 2, zIndexValue},
};

// The classic numbers a value checker may leave pending, by how they are printed: with the entry's text as the
// second insert, with an empty second insert.
constexpr int32_t pendingWithText[] = {325, 328, 338, 343, 361, 364, 366, 369, 371, 372, 375, 377};
constexpr int32_t pendingWithoutText[] = {326, 330, 332, 333, 335, 344, 345, 362, 365, 367, 370, 373, 376, 384};

template <size_t N>
bool inList(int32_t number, const int32_t (&list)[N]) {
  for (int32_t entry : list)
    if (entry == number) return true;
  return false;
}

// The form controls that the absolute-unit note (129) names.
constexpr const char16_t *formControls[] = {u"button", u"fieldset", u"form", u"input", u"label", u"legend",
                                            u"option", u"select", u"textarea", u""};

// The found bits of a rule's selectors whose pseudo parts apply only a subset of properties.
constexpr uint32_t pseudoSubsetBits =
    StyleDeclarationBlock::FirstLetterUsed | StyleDeclarationBlock::FirstLineUsed | StyleDeclarationBlock::VisitedUsed |
    StyleDeclarationBlock::SelectionUsed | StyleDeclarationBlock::CueUsed | StyleDeclarationBlock::MarkerUsed |
    StyleDeclarationBlock::HighlightUsed | StyleDeclarationBlock::CueFunctionUsed;

} // namespace

void StyleChecker::checkDeclaration(StyleObject &object) {
  // (Recording the name in the document structure comes with the check that owns it.)
  if (object.block && (object.block->wordA & pseudoSubsetBits)) checkPseudoElementProperty(object);
  DeclarationArgs args;
  args.value = &object.value;
  args.name = &object.name;
  args.styleObject = &object;
  currentObject = &object;
  const std::u16string_view name = object.name.text();
  if (!name.empty() && name.front() == u'-' &&
      (ascii_names::beginsNoCase(name, u"-khtml-") || ascii_names::beginsNoCase(name, u"-moz-") || ascii_names::beginsNoCase(name, u"-ms-") ||
       ascii_names::beginsNoCase(name, u"-o-") || ascii_names::beginsNoCase(name, u"-webkit-")))
    object.stateFlags |= proprietaryValueSeen;
  const uint8_t kind = object.effectiveContextKind();
  switch (kind) {
  case 29: checkPageDeclaration(args, 0); break;
  case 51: break; // @scroll-timeline: every declaration is accepted
  default:
    if ((kind >= 31 && kind <= 46)) checkPageDeclaration(args, 1);
    else if (kind == 5 || kind == 7 || kind == 10 || (kind >= 12 && kind <= 18) || kind == 20 || kind == 21 ||
             kind == 22 || kind == 48 || kind == 49 || kind == 55 || kind == 56)
      checkDescriptorDeclaration(args, kind);
    else checkPropertyValue(args);
    break;
  }
  if (args.accepted) reportPendingMessages(args);
  else checkUnknownProperty(args);
}

void StyleChecker::checkPageDeclaration(DeclarationArgs &args, int32_t marginBox) {
  const values::CssPropertyId id = args.styleObject->propertyIdValue();
  for (const PageProperty &entry : pageProperties) {
    if (entry.id != id || id == 0) continue;
    if (entry.context == 1 && marginBox) break;
    if (entry.context == 2 && !marginBox) break;
    if (!entry.typed) {
      checkPropertyValue(args);
      return;
    }
    StyleObject &object = *args.styleObject;
    runCheckFunc(object, entry.typed, 4);
    switch (entry.note) {
    case PageNote::none: break;
    case PageNote::support: css_notes::addPropertySupportNote(*this, object, 0, 0); break;
    case PageNote::supportWhenLegacy:
      if (legacyMessages()) css_notes::addPropertySupportNote(*this, object, 0, 0);
      break;
    case PageNote::notWidelySupported:
      css_notes::addPropertySupportNote(*this, object, css_ids::msgPageOrientationSupport,
                                        css_steps::support_flags::notWidelySupported);
      break;
    }
    return;
  }
  args.accepted = false;
}

void StyleChecker::checkDescriptorDeclaration(DeclarationArgs &args, uint8_t kind) {
  StyleObject &object = *args.styleObject;
  const std::u16string_view name = object.name.text();
  auto oneOf = [&](std::initializer_list<std::u16string_view> names) {
    for (std::u16string_view known : names)
      if (ascii_names::equalsNoCase(name, known)) return true;
    return false;
  };
  switch (kind) {
  case 22:
    if (!name.empty() && name.front() == u'-') {
      checkProprietaryProperty(args);
      if (object.propertyIdValue() == 0) checkUnknownVendorProperty(args);
    } else {
      args.accepted = oneOf({u"result"});
    }
    return;
  case 48: {
    const values::CssPropertyId id = object.propertyIdValue();
    args.accepted = id == 0 || values::isInsetPropertyId(id) || values::isStandardMarginPropertyId(id) ||
                    values::isBoxSizePropertyId(id) || values::isSelfAlignmentPropertyId(id) ||
                    oneOf({u"position-anchor", u"position-area", u"inset-area"});
    const bool accepted = args.accepted;
    checkPropertyValue(args); // refused or not, the value is checked
    args.accepted = accepted && args.accepted;
    return;
  }
  default: break;
  }
  // A declaration directly in @font-feature-values that is not font-display has had its own error: it is neither
  // checked further nor reported again as unknown.
  if ((kind == 10 || (kind >= 12 && kind <= 18)) && !css_descriptors::checkFontFeatureValuesDeclaration(object, kind))
    return;
  const css_descriptors::DescriptorCheck check = css_descriptors::descriptorValueCheck(kind, object);
  switch (check.decision) {
  case css_descriptors::Decision::refused: args.accepted = false; return;
  case css_descriptors::Decision::unchecked: break;
  case css_descriptors::Decision::checked: runCheckFunc(object, check.check, check.runnerFlags); break;
  case css_descriptors::Decision::propertyRoutine:
    if (object.propertyIdValue() == values::knownCssPropertyId(u"font-feature-settings"))
      checkFontFeatureSettings(args);
    else
      checkFontVariationSettings(args);
    return;
  }
  css_descriptors::addDescriptorSupportNote(kind, object);
}

void StyleChecker::reportPendingMessages(DeclarationArgs &args) {
  StyleObject &object = *args.styleObject;
  if (object.stateFlags & proprietaryValueSeen) reportProprietaryValue(args);
  if (!object.pendingErrorList()) return;
  const bool settled = (object.stateFlags & StyleObject::Accepted) != 0;
  const size_t count = object.pendingErrorCount();
  const StrStore name(size_t{0}, object.name.text());
  const StrStore valueText(size_t{0}, object.value.text());
  for (size_t i = 0; i < count; ++i) {
    const StyleObject::PendingError &entry = (*object.pendingErrorList())[i];
    const int32_t number = entry.messageNumber;
    if (number == 342) continue;
    if (number == 129) {
      const Location where = object.getOuterMessageLocation();
      ValArgs message;
      message.number = 129;
      message.location = &where;
      message.text1 = valueText.c_str();
      message.text2 = name.c_str();
      message.count = object.hasAnyName(formControls) ? 1 : 0;
      css_run::printMessage(engine, message);
      continue;
    }
    if (settled) continue;
    if (inList(number, pendingWithText) || inList(number, pendingWithoutText)) {
      const Location where = object.getOuterMessageLocation();
      const StrStore detail(size_t{0}, inList(number, pendingWithText) ? entry.text.view() : std::u16string_view());
      css_run::printCssError(engine, number, &object, &where, valueText.c_str(), detail.c_str());
      continue;
    }
    const Location where = StyleObject::messageLocationOf(object.name);
    css_run::printCssError(engine, css_ids::numBadPendingNumber, &object, &where, name.c_str(), u"");
  }
}

void StyleChecker::reportProprietaryValue(DeclarationArgs &args) {
  if (!strictCss()) return;
  addCssEntry(*this, 3, CssMessage::proprietaryValueStrict, cssMessageText(CssMessage::proprietaryValueStrict),
              args.styleObject->getOuterMessageLocation());
}

void css_notes::addEmojiAccessibilityNote(CssRunContext &run, StyleObject &object, const StyleToken *token) {
  if ((object.contextFlags & StyleObject::Quiet) ||
      !run.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking))
    return;
  if (run.incrementCounter(CssCounter::css_font_variant_emoji_access_msgcount) > 1) return;
  StrStore text = cssMessageText(CssMessage::emojiAccessibility);
  if (run.extraInformation()) {
    text.appendText(cssSentence(CssSentence::emojiAccessibilityDetail));
    css_run::appendVisitForMoreInfo(
        run.engine, text, u"https://developer.mozilla.org/en-US/docs/Web/CSS/font-variant-emoji#accessibility", 0);
  }
  values::appendMessageLimitNote(text, 1);
  Location where;
  if (token) where = StyleObject::messageLocationOf(*token);
  else {
    where = StyleObject::messageLocationOf(object.name);
    if (where.line < 0) where = object.getOuterMessageLocation();
  }
  addCssEntry(run, 0x11, CssMessage::emojiAccessibility, text, where);
}
