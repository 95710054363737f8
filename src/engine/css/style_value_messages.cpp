// The shared wording of messages about a value: the invalid-value sentence, the context phrase and nouns, the
// category of a value message, the compatibility pointer that ends a note, the suggestions, and what the engine's
// message builders read of a value (StyleObjectView).
#include "engine/css/style_object.h"

#include "engine/css/css_messages.h"
#include "engine/css/css_ref_store.h"
#include "engine/css/css_run_context.h"
#include "engine/css/style_checker.h"
#include "engine/values/css_property_names.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

namespace {

using values::knownCssPropertyId;

// Being constexpr, the name is looked up at compile time. The syntax descriptor takes a quoted
// string by definition, so formatInvalidValueMessage leaves out its remark about quotes for it.
constexpr int32_t syntaxDescriptor = knownCssPropertyId(u"syntax");

bool isDescriptorKind(uint8_t kind) {
  return kind == 5 || kind == 7 || kind == 20 || kind == 29 || kind == 49 || kind == 55;
}

bool isFeatureValuesKind(uint8_t kind) { return kind >= 12 && kind <= 18; }

// Whether the value or one it is nested in has the state bit (the chain follows parent while Nested is set).
bool chainHasState(const StyleObject &object, uint32_t bit) {
  // Starts with the object itself. The parent pointer is followed only from an object marked
  // Nested, so a parent on one without the mark is ignored.
  for (const StyleObject *at = &object; at;
       at = (at->contextFlags & StyleObject::Nested) ? at->parent : nullptr)
    if (at->stateFlags & bit) return true;
  return false;
}

bool chainHasContext(const StyleObject &object, uint32_t bit) {
  for (const StyleObject *at = &object; at;
       at = (at->contextFlags & StyleObject::Nested) ? at->parent : nullptr)
    if (at->contextFlags & bit) return true;
  return false;
}

bool isDescriptorContext(const StyleObject &object) {
  // An override replaces the kind only for the comparison with 22. The list in isDescriptorKind is
  // tested against the stored kind, so a value of kind 5 stays a descriptor under any override.
  const uint8_t effective = object.contextKindOverride != 0 ? object.contextKindOverride : object.contextKind;
  return isDescriptorKind(object.contextKind) || effective == 22;
}

// The other property whose checker is tried when a value is invalid for its own (the value may be meant for it).
struct OtherPropertySuggestion {
  // The property the value was written for. The next field names the one whose checker gets a try,
  // and otherName is the spelling shown in the message.
  int32_t property;
  int32_t otherProperty;
  const char16_t *otherName;
};
// Each row works in one direction, which is why font-weight and font-style need two. For
// font-weight: italic the second row applies: if the font-style checker accepts the value, the
// message names font-style. A property should have one row, since the search stops at the first
// that fits.
constexpr OtherPropertySuggestion otherPropertySuggestions[] = {
    {knownCssPropertyId(u"clip-path"), knownCssPropertyId(u"clip"), u"clip"},
    {knownCssPropertyId(u"font-weight"), knownCssPropertyId(u"font-style"), u"font-style"},
    {knownCssPropertyId(u"font-style"), knownCssPropertyId(u"font-weight"), u"font-weight"},
};

} // namespace

// --- the invalid-value sentence ----------------------------------------------------------------------------------

void StyleObject::formatInvalidValueMessage(StrStore &text, bool withReference, const char16_t *valueText,
                                            bool misplaced, int32_t *result) {
  // Ends as 0 when no hint applied, 1 when the lexer added its missing-number hint, and 3 when
  // another property was suggested, which overrides the 1.
  int32_t answer = 0;
  if (StyleChecker *checker = getStyleChecker()) answer = checker->lexer.appendMissingNumberHint(text, value.text()) ? 1 : 0;
  const std::u16string_view written = value.hasRawForm() ? value.rawText() : value.text();
  // An empty value is called missing even if the caller says it is misplaced.
  const CssSentence verdict = written.empty() ? CssSentence::valueIsMissing
                              : misplaced     ? CssSentence::valueInvalidOrMisplaced
                                              : CssSentence::valueIsInvalid;
  StrStore quoted;
  // Without a valueText the store stays empty, and the verdict is written with nothing in the
  // place of the quoted value.
  if (valueText) appendCssSentence(quoted, CssSentence::quotedValueText, {valueText});
  StrStore context;
  appendContextPhrase(context, withReference);
  appendCssSentenceWord(text, verdict, {quoted.view(), context.view()});
  bool suggested = false;
  if (withReference) {
    for (const OtherPropertySuggestion &other : otherPropertySuggestions) {
      if (propertyIdValue() != other.property) continue;
      StyleChecker *styleChecker = getStyleChecker();
      const ValueCheckCallback checker = styleChecker ? styleChecker->propertyValueChecker(other.otherProperty) : nullptr;
      // suggestOtherProperty writes its sentence itself when the checker accepts, so only the
      // outcome is recorded here.
      if (checker && suggestOtherProperty(text, checker, other.otherName)) {
        answer = 3;
        suggested = true;
      }
      break;
    }
  }
  // Said only when no better hint was found. The token count is tested before tokens[0] is read,
  // which keeps an empty value out.
  if (!suggested && answer == 0 && tokenCountOf() == 1 && tokens[0].isQuoted() &&
      propertyIdValue() != syntaxDescriptor)
    text.appendWord(cssSentence(CssSentence::valueNotQuotedString));
  if (result) *result = answer;
}

// Builds a phrase such as: of the "color" property. The shorthand note, if wanted, goes between
// name and noun and has to bring its own spacing. For a plain value the noun is empty and the
// phrase ends after the name.
void StyleObject::appendContextPhrase(StrStore &text, bool withReference) const {
  text.appendText(u"of the \"");
  const std::u16string_view written = name.text();
  text.appendChars(written.data(), written.size());
  text.appendText(u"\" ");
  if (withReference) text.appendText(getShorthandNote());
  text.appendText(getContextKindName());
}

bool StyleObject::suggestOtherProperty(StrStore &text, ValueCheckCallback checker, const char16_t *otherName) {
  // The old Quiet bit is remembered, so a value that was quiet before the trial is still quiet
  // after it.
  const uint32_t quietBefore = contextFlags & Quiet;
  const uint64_t cursorBefore = cursor;
  // The other property's checker runs on this very object. Quiet keeps its reports out of the
  // output, and notes such as the one for env() are then not counted either.
  contextFlags |= Quiet;
  // The checker must see the value from its first token, wherever the failed check had stopped.
  if (tokenCountOf() > 0) cursor = 0;
  const bool accepted = checker(*this);
  if (accepted) {
    appendCssSentenceWord(text, CssSentence::otherPropertyInstead, {otherName});
  }
  // Puts back the Quiet bit alone; other context flags the checker may have set remain.
  contextFlags = (contextFlags & ~Quiet) | quietBefore;
  cursor = cursorBefore;
  return accepted;
}

// --- nouns and categories ----------------------------------------------------------------------------------------

const char16_t *StyleObject::getContextKindName() const {
  if (isDescriptorContext(*this)) return u"descriptor";
  if (isFeatureValuesKind(contextKind)) return u"declaration";
  // The media query state is looked for along the whole chain of nested values, the MediaFeature
  // flag on this object only. The order of these tests decides when several apply.
  if ((contextFlags & MediaFeature) || chainHasState(*this, MediaQueryList)) return u"media feature";
  if (chainHasContext(*this, ContainerCondition)) return u"size feature";
  if (contextFlags & PlainValue) return u"";
  return u"property";
}

const char16_t *StyleObject::getContextNoun() const {
  // A noun set by the caller comes first, but needs both the flag and a text that is not empty.
  // The result is not null on any path.
  if ((contextFlags & UseContextNoun) && contextNoun && *contextNoun) return contextNoun;
  // The two pseudo bits are looked at only together with FunctionArguments; alone they have no
  // effect on the noun.
  if (stateFlags & FunctionArguments) {
    if (stateFlags & PseudoClassArguments) return u"pseudo-class";
    if (stateFlags & PseudoElementArguments) return u"pseudo-element";
    return u"function";
  }
  if (contextFlags & LayerNameList) return u"<layer-name> list";
  if (stateFlags & SupportsCondition) return u"<supports-condition>";
  if (stateFlags & MediaQueryList) return u"<media-query-list>";
  if (contextFlags & TimelineName) return u"<timeline-name>";
  if (contextFlags & ContainerCondition) return u"<container-condition>";
  return getValueKindNoun();
}

const char16_t *StyleObject::getValueKindNoun() const {
  if (isDescriptorContext(*this)) return u"descriptor value";
  if (isFeatureValuesKind(contextKind)) return u"declaration value";
  if (contextFlags & MediaFeature) return u"media feature value";
  if (stateFlags & AttributeValue) return u"attribute value";
  if (contextFlags & PlainValue) return u"value";
  if (contextFlags & KeyframeSelector) return u"keyframe selector";
  return u"property value";
}

int32_t StyleObject::getMessageKind(bool preferBadValue) const {
  // An attribute value is settled first, also when it is an outer value that carries the mark: 70
  // inside an SVG attribute, 0 elsewhere.
  if (chainHasState(*this, AttributeValue)) return svgAttributeDepth() != 0 ? 70 : 0;
  // Function arguments keep 16 even if the caller prefers 64.
  if (preferBadValue && !(stateFlags & (AttributeValue | FunctionArguments))) return 64;
  return 16;
}

// Gives an empty string, not null, when there is no run context, no store or no note, so
// appendContextPhrase can append it untested.
const char16_t *StyleObject::getShorthandNote() const {
  const CssRunContext *context = runContext();
  CssRefStore *store = context ? cssRefStoreOf(context->configuration()) : nullptr;
  if (!store) return u"";
  CssRefNoteSubject subject;
  subject.name = name.text();
  if (name.hasUnprefixedName()) subject.unprefixedName = name.unprefixedName();
  const uint8_t kind = effectiveContextKind();
  // A kind of 0 is looked up as kind 1.
  subject.contextKind = kind ? kind : 1;
  subject.engine = engine;
  const char16_t *note = store->getShorthandNote(subject);
  return note ? note : u"";
}

// --- notes and suggestions ---------------------------------------------------------------------------------------

void StyleObject::appendCompatLink(StrStore &text, const char16_t *supportName) const {
  CssRunContext *checker = runContext();
  if (!checker || !checker->extraInformation()) return;
  // A name given by the caller is used as it is and bypasses the special cases by property below.
  if (supportName && *supportName) {
    values::appendSupportHintText(text, supportName, 0);
    return;
  }
  const int32_t id = propertyIdValue();
  if (id == knownCssPropertyId(u"font-variant-east-asian")) {
    StrStore address;
    address.appendText(values::helpAddress(values::HelpAddress::cssReferenceProperties));
    address.appendText(u"font-variant-east-asian#browser_compatibility");
    css_run::appendVisitForMoreInfo(*engine, text, address.c_str(), 0);
    return;
  }
  if (id == knownCssPropertyId(u"rotate") || id == knownCssPropertyId(u"scale") || id == knownCssPropertyId(u"translate")) {
    StrStore address;
    address.appendText(values::helpAddress(values::HelpAddress::supportSite));
    address.appendText(u"/mdn-css_properties_");
    // The address ends in the property's name without a prefix, so a prefixed spelling leads to
    // the same page.
    const std::u16string_view bare = name.hasUnprefixedName() ? name.unprefixedName() : name.text();
    address.appendChars(bare.data(), bare.size());
    css_run::appendVisitForMoreInfo(*engine, text, address.c_str(), 0);
    return;
  }
  if (id == knownCssPropertyId(u"scroll-snap-margin-top")) {
    values::appendSupportHintText(text, u"scroll-margin-top", 0);
    return;
  }
  // The search term is the bare name with additions for some properties: resize becomes "CSS
  // resize", filter becomes "filter property", and function arguments add "()" behind the name.
  StrStore search;
  if (id == knownCssPropertyId(u"resize")) search.appendText(u"CSS ");
  const std::u16string_view bare = prefixId != 0 && name.hasUnprefixedName() ? name.unprefixedName() : name.text();
  search.appendChars(bare.data(), bare.size());
  if (stateFlags & FunctionArguments) search.appendText(u"()");
  if (id == knownCssPropertyId(u"clip") || id == knownCssPropertyId(u"contain") || id == knownCssPropertyId(u"filter") ||
      id == knownCssPropertyId(u"offset"))
    search.appendText(u" property");
  values::appendSupportHint(text, search, 0);
}

void StyleObject::suggestInsteadOf(const char16_t *wrongWord, const char16_t *rightWord, int32_t messageId) {
  if (contextFlags & Quiet) return;
  StyleToken *wrong = findToken(wrongWord);
  CssRunContext *checker = runContext();
  if (!wrong || !checker) return;
  StrStore text;
  // The sentence takes the right word first, the reverse of this function's parameter order.
  appendCssSentence(text, CssSentence::suggestValue, {rightWord, wrongWord});
  checker->addMessage(3, messageId, 16, 16, text, messageLocationOf(*wrong));
}

// --- what the engine's message builders read ---------------------------------------------------------------------

uint32_t StyleObject::describe() const {
  // Several bits can be set together, whereas getContextNoun stops at the first that applies. All
  // are read from this object except attributeValue, which also counts when an outer value has it.
  uint32_t bits = 0;
  if (stateFlags & FunctionArguments) bits |= functionOrPseudo;
  if (contextFlags & LayerNameList) bits |= layerNameList;
  if (stateFlags & SupportsCondition) bits |= supportsCondition;
  if (stateFlags & MediaQueryList) bits |= mediaQueryList;
  if (contextFlags & TimelineName) bits |= timelineName;
  if (contextFlags & ContainerCondition) bits |= containerCondition;
  if (chainHasState(*this, AttributeValue)) bits |= attributeValue;
  if (subValueCheck) bits |= functionValue;
  if (contextFlags & MissingComma) bits |= missingComma;
  return bits;
}

const char16_t *StyleObject::getDescription() const { return getContextNoun(); }

// With false passed on, the answer is 70, 0 or 16, not 64.
int32_t StyleObject::getMessageKind() const { return getMessageKind(false); }

bool StyleObject::noteMissingSemicolon(StrStore &text, const char16_t *valueText, bool front) const {
  // False means that nothing was added to the text; the test for a null valueText spares the lexer
  // that case.
  if (!valueText || (stateFlags & AttributeValue)) return false;
  StyleChecker *checker = getStyleChecker();
  return checker && checker->lexer.appendMissingSemicolonHint(this, text, valueText, front);
}
