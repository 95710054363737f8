// The descriptor value checks of @property, @view-transition, @viewport and @font-face: the choice of a checker by
// the block's kind and the descriptor's property id, and the checkers. They give no messages of their own except the
// OpenType tag error of font-language-override and the thin font weight note; the runner and the matchers report a
// value that fails.
#include "engine/css/css_descriptor_checks.h"

#include <string>

#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/css_property_steps.h"
#include "engine/css/css_run_context.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_sheet_model.h"
#include "engine/css/style_value_range.h"
#include "engine/values/css_property_names.h"
#include "engine/values/message_notes.h"

namespace css_descriptors {

namespace {

using values::knownCssPropertyId;
namespace support_flags = css_steps::support_flags;

// The one token at the cursor as one of the keywords (ignoring case, never quoted).
bool oneKeyword(StyleObject &object, std::initializer_list<const char16_t *> keywords) {
  // The first match wins and the rest of the value is not looked at, so text after the keyword
  // stays for the caller to deal with.
  for (const char16_t *keyword : keywords)
    if (object.matchKeywordText(keyword)) return true;
  return false;
}

// Every token taken and the value text read to its end.
bool takeAll(StyleObject &object) {
  // Tokens are taken only to move the cursor. No token can make this fail, and a value without
  // tokens passes too.
  while (object.takeToken()) {
  }
  // The text position is set to the raw end by hand, so that trailing text which yields no token
  // counts as read as well.
  object.textPosition = object.value.start() + object.value.rawLength();
  return true;
}

const char16_t *const viewportLengthKeywords[] = {u"auto", u"device-width", u"device-height", u""};
const char16_t *const autoKeyword[] = {u"auto", u""};

// Non-negative and positive values (reported, still matched) in the typed matcher's mode word.
constexpr uint32_t notNegative = 0x1000000;
constexpr uint32_t mustBePositive = 0x8000000;

// --- @counter-style, @color-profile and @font-palette-values ---

const char16_t *const imageFunctions[] = {u"url",           u"image",           u"image-set",       u"cross-fade",
                                          u"element",       u"linear-gradient", u"radial-gradient", u"conic-gradient",
                                          u"repeating-linear-gradient", u"repeating-radial-gradient",
                                          u"repeating-conic-gradient", u""};

// A symbol is a string, one of the image functions or a custom identifier. A function outside the
// list falls through to matchCustomIdent.
bool matchSymbol(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  if (token->isQuoted() || (token->isFunction() && token->isFunctionNamedOneOf(imageFunctions))) {
    object.takeToken();
    // Brings the text position in step with the cursor after the token was taken by hand.
    object.syncTextPosition();
    return true;
  }
  return object.matchCustomIdent();
}

bool matchCounterInteger(StyleObject &object) {
  const StyleToken *token = object.tokenAtCursor();
  // The quote test comes first, so a string such as "5" is never tried as an integer.
  return token && !token->isQuoted() && object.matchValue(nullptr, StyleObject::typeInteger, notNegative, nullptr);
}

// An integer and a symbol in either order.
bool matchIntegerAndSymbol(StyleObject &object) {
  // Once an integer has matched, a symbol must follow; the other order is tried only when the
  // value does not begin with an integer. Both 3 "x" and "x" 3 pass, and 3 alone fails. A failure
  // in the second half leaves the cursor past the first, so a caller that wants to go on must put
  // it back, as matchList does.
  if (matchCounterInteger(object)) return matchSymbol(object);
  return matchSymbol(object) && matchCounterInteger(object);
}

// A list of at least one element, separated by commas (comma) or white space.
bool matchList(StyleObject &object, bool (*element)(StyleObject &), bool comma) {
  // The first element is required. When it fails, the cursor is not put back here.
  if (!element(object)) return false;
  for (;;) {
    // Saved before the comma is taken. When the pairs of 3 "a", "b" are read, the second pair
    // fails for want of an integer, so the cursor returns to the comma and the rest stays unread.
    const uint64_t before = object.cursor;
    if (comma) {
      StyleToken *token = object.tokenAtCursor();
      // In comma mode the list ends at the first token that is not an unquoted comma. In white
      // space mode it ends at the first token that fails as an element.
      if (!token || token->isQuoted() || token->text() != u",") return true;
      object.takeToken();
    }
    if (!element(object)) {
      object.cursor = before;
      object.syncTextPosition();
      return !comma || object.cursor == before;
    }
  }
}

// A comma list of at least one element, with the element's name for the invalid-value message.
bool matchCommaList(StyleObject &object, ValueCheckCallback element, const char16_t *expected) {
  StyleListMatcher list;
  // Mode 1 separates the elements by commas; matchAutoOrRange uses mode 2 for white space.
  list.mode = 1;
  list.minCount = 1;
  list.elementCheck = element;
  list.expectedText = expected;
  list.styleObject = &object;
  return list.match();
}

bool checkFontFaceSrc(StyleObject &object) {
  return matchCommaList(object, StyleObject::matchFontSource, u"<font-src> value");
}

bool checkUnicodeRangeDescriptor(StyleObject &object) {
  return matchCommaList(object, StyleObject::matchUnicodeRange, cssSentence(CssSentence::expectedUnicodeRange));
}

// Accepts auto, normal, italic, or oblique with up to two angles, as in "oblique 10deg 20deg".
bool checkFontStyleDescriptor(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  if (!token || token->isQuoted()) return false;
  if (object.matchKeywordText(u"auto") || object.matchKeywordText(u"normal")) return true;
  const bool italic = object.matchKeywordText(u"italic");
  if (!italic && !object.matchKeywordText(u"oblique")) return false;
  // Matching the keyword has moved the cursor on, so the keyword's token is the one just before
  // it.
  object.addItalicAccessibilityNote(object.tokens[object.cursor - 1]);
  if (!italic) {
    // Up to two angles.
    for (int i = 0; i < 2; ++i) {
      StyleToken *angle = object.tokenAtCursor();
      StyleChecker *checker = object.getStyleChecker();
      const uint32_t textStart = 0;
      // The first token that is not an angle ends the loop without failing the value: "oblique"
      // alone passes, and in "oblique 10deg x" the x stays unread.
      if (!angle || !checker || angle->isQuoted() ||
          !checker->isStyleAngle(nullptr, *angle, &textStart, nullptr, 0))
        break;
      // Only the cursor is raised here; the syncTextPosition after the loop catches up for both
      // angles at once.
      ++object.cursor;
    }
    object.syncTextPosition();
  }
  return true;
}

} // namespace

bool checkCounterStylePad(StyleObject &object) { return matchIntegerAndSymbol(object); }

bool checkCounterStyleSymbol(StyleObject &object) { return matchSymbol(object); }

bool checkCounterStyleNegative(StyleObject &object) {
  if (!matchSymbol(object)) return false;
  // The second symbol is optional, so the result is dropped: "(" ")" uses both strings and "-"
  // uses one.
  matchSymbol(object);
  return true;
}

bool checkCounterStyleFallback(StyleObject &object) { return object.matchCustomIdentNotNone(); }

bool checkCounterStyleSpeakAs(StyleObject &object) {
  // The keywords are tried first, and any other identifier except none is taken as the name of a
  // counter style. Whether a style of that name exists is not looked up here.
  return oneKeyword(object, {u"auto", u"bullets", u"numbers", u"words", u"spell-out"}) ||
         object.matchCustomIdentNotNone();
}

// The symbols are separated by white space, and a single one is enough.
bool checkCounterStyleSymbols(StyleObject &object) { return matchList(object, matchSymbol, false); }

// Each element is a pair whose halves may come in either order, as in 10 "x", 1 "i".
bool checkCounterStyleAdditiveSymbols(StyleObject &object) { return matchList(object, matchIntegerAndSymbol, true); }

bool checkCounterStyleRange(StyleObject &object) {
  return object.matchKeywordText(u"auto") || matchList(object, StyleObject::matchCounterRangePair, true);
}

bool checkCounterStyleSystem(StyleObject &object) {
  if (oneKeyword(object, {u"cyclic", u"numeric", u"alphabetic", u"symbolic", u"additive"})) return true;
  if (object.matchKeywordText(u"fixed")) {
    // The number after fixed is optional, so the result is dropped and both "fixed" and "fixed 3"
    // pass. extends, tried next, cannot do without its name.
    object.matchValue(nullptr, StyleObject::typeInteger, 0, nullptr);
    return true;
  }
  return object.matchKeywordText(u"extends") && object.matchCustomIdentNotNone();
}

bool checkRenderingIntent(StyleObject &object) {
  return oneKeyword(object, {u"relative-colorimetric", u"absolute-colorimetric", u"perceptual", u"saturation"});
}

bool checkColorProfileSrc(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  // The value is a single url() function. A bare string is refused, and there is no list as for
  // src in @font-face.
  if (!token || token->isQuoted() || !token->isFunctionNamed(u"url")) return false;
  object.takeToken();
  object.syncTextPosition();
  return true;
}

bool checkBasePalette(StyleObject &object) {
  // The palette is chosen by keyword or by its index.
  return oneKeyword(object, {u"light", u"dark"}) || object.matchValue(nullptr, StyleObject::typeInteger, 0, nullptr);
}

namespace {
} // namespace

bool checkInheritsDescriptor(StyleObject &object) { return oneKeyword(object, {u"true", u"false"}); }

bool checkInitialValueDescriptor(StyleObject &object) {
  // Any <declaration-value>: its own check is the custom property value check's.
  return takeAll(object);
}

bool checkSyntaxDescriptor(StyleObject &object) {
  // Saved so that a string with a malformed syntax leaves the value unread. The token is fetched
  // before matchValue moves the cursor, because checkPropertySyntax needs it afterwards.
  const uint64_t entry = object.cursor;
  StyleToken *token = object.tokenAtCursor();
  if (!token || !object.matchValue(nullptr, StyleObject::typeString, 0, nullptr)) return false;
  // The universal syntax is recorded on the block, so that it can be seen from outside this one
  // descriptor. The comparison is exact, and an object without a block skips the step.
  if (token->isQuoted() && token->text() == u"*" && object.block)
    object.block->wordB |= StyleDeclarationBlock::UniversalSyntax;
  // The syntax string's components (data type names in angle brackets, identifiers, '|') must be well formed.
  if (!object.checkPropertySyntax(token)) {
    object.cursor = entry;
    object.syncTextPosition();
    return false;
  }
  return true;
}

bool checkNavigationDescriptor(StyleObject &object) { return oneKeyword(object, {u"auto", u"none"}); }

// No value is refused here, since takeAll has no failing case.
bool checkTypesDescriptor(StyleObject &object) { return takeAll(object); }

bool matchViewportLength(StyleObject &object) {
  const uint64_t entry = object.cursor;
  // The token is taken first because the matcher is called with matchBeforeCursor and judges a
  // token that has already been passed. At the end of the value there is nothing to take, and the
  // cursor has not moved.
  if (!object.takeToken()) return false;
  if (object.matchTypedValue(viewportLengthKeywords,
                             StyleObject::typeKeywords | StyleObject::typeLength | StyleObject::typePercentage,
                             mustBePositive | notNegative | StyleObject::matchBeforeCursor |
                                 StyleObject::matchTruthValue | StyleObject::matchNoExtraText | 0x4,
                             nullptr)) {
    object.syncTextPosition();
    return true;
  }
  // Putting the cursor back lets checkViewportSizeDescriptor try for a second length without
  // losing a token that is not one.
  object.cursor = entry;
  object.syncTextPosition();
  return false;
}

// Takes one length, whereas width and height in the unprefixed rule take up to two.
bool checkMsViewportSizeDescriptor(StyleObject &object) { return matchViewportLength(object); }

bool checkViewportSizeDescriptor(StyleObject &object) {
  if (!matchViewportLength(object)) return false;
  // The second length is optional: "320px 640px" uses both, "320px" uses one, and in "320px x" the
  // x stays unread while the check itself succeeds.
  matchViewportLength(object);
  return true;
}

// The min- and max- descriptors take a single length, so a second one is left over.
bool checkViewportLengthDescriptor(StyleObject &object) { return matchViewportLength(object); }

bool checkViewportZoomLimitDescriptor(StyleObject &object) {
  return object.matchValue(autoKeyword, StyleObject::typeKeywords | StyleObject::typeNumber | StyleObject::typePercentage,
                           mustBePositive | notNegative | 0x4, nullptr);
}

// The three forms are tried one after the other. The mode word holds notNegative alone, so a zero
// is not held to mustBePositive as it is for min-zoom and max-zoom.
bool checkZoomDescriptor(StyleObject &object) {
  if (object.matchKeyword(u"auto")) return true;
  if (object.matchValue(nullptr, StyleObject::typeNumber, notNegative, nullptr)) return true;
  return object.matchValue(nullptr, StyleObject::typePercentage, notNegative, nullptr);
}

bool checkOrientationDescriptor(StyleObject &object) {
  return oneKeyword(object, {u"auto", u"portrait", u"landscape"});
}

bool checkUserZoomDescriptor(StyleObject &object) { return oneKeyword(object, {u"zoom", u"fixed"}); }

bool checkViewportFitDescriptor(StyleObject &object) { return oneKeyword(object, {u"auto", u"contain", u"cover"}); }

bool checkFontDisplayDescriptor(StyleObject &object) {
  return oneKeyword(object, {u"auto", u"block", u"swap", u"fallback", u"optional"});
}

bool checkSizeAdjustDescriptor(StyleObject &object) {
  // A quoted token is refused before the matcher sees it, so the string "90%" does not pass as a
  // percentage. An empty value fails as well.
  const StyleToken *token = object.tokenAtCursor();
  return token && !token->isQuoted() && object.matchValue(nullptr, StyleObject::typePercentage, notNegative, nullptr);
}

bool checkFontMetricOverride(StyleObject &object) {
  // The ascent, descent and line gap overrides share the percentage test of size-adjust and allow
  // normal in addition.
  return object.matchKeywordText(u"normal") || checkSizeAdjustDescriptor(object);
}

bool checkFontNamedInstanceDescriptor(StyleObject &object) {
  if (object.matchKeywordText(u"auto")) return true;
  StyleToken *token = object.tokenAtCursor();
  // Apart from auto only a string is accepted, so an unquoted identifier fails.
  return token && token->isQuoted() && object.takeToken() != nullptr;
}

bool checkPanoseDescriptor(StyleObject &object) {
  // Exactly ten integers are needed. A list of nine fails at the tenth, and an eleventh number
  // stays unread for the caller.
  for (int i = 0; i < 10; ++i)
    if (!object.matchValue(nullptr, StyleObject::typeInteger, notNegative, nullptr)) return false;
  return true;
}

bool checkFontLanguageOverride(StyleObject &object) {
  if (object.matchKeywordText(u"normal")) return true;
  StyleToken *token = object.tokenAtCursor();
  if (!token || !token->isQuoted()) return false;
  std::u16string_view tag = token->text();
  // The length is tested before the padding is removed and again after it. "DEU " has four
  // characters and trims to a valid DEU. "DE " has three but trims to two and fails the second
  // test, and a tag padded to five characters fails this first one.
  bool valid = tag.size() == 3 || tag.size() == 4;
  while (!tag.empty() && isCssSpace(tag.back())) tag.remove_suffix(1);
  if (tag.size() < 3) valid = false;
  // Only capital letters count, so "deu" is invalid.
  for (const char16_t c : tag)
    if (c < u'A' || c > u'Z') valid = false;
  if (valid) {
    object.takeToken();
    return true;
  }
  CssRunContext *checker = object.runContext();
  // A quiet match returns false for a bad tag and gives no message, while a normal run reports the
  // tag and returns true. A true result is therefore no proof that the tag was valid.
  if ((object.contextFlags & StyleObject::Quiet) || !checker) return false;
  StrStore text = cssMessageText(CssMessage::languageTag);
  css_run::appendVisitForMoreInfo(checker->engine, text,
                                  u"https://learn.microsoft.com/typography/opentype/spec/languagetags", 0);
  addCssEntry(*checker, 3, CssMessage::languageTag, text, StyleObject::messageLocationOf(*token));
  // The error says what is wrong with the string: the value is taken, so no invalid-value message (which would call
  // a string wrong where a string is what is wanted) follows it.
  object.takeToken();
  return true;
}

namespace {

// "auto", or a range of @font-face: one or two elements separated by white space (expected: the element's text for
// the list's failure message, or null).
bool matchAutoOrRange(StyleObject &object, ValueCheckCallback element, const char16_t *expected) {
  if (object.matchKeywordText(u"auto")) return true;
  StyleListMatcher list;
  // One value or two are allowed, so both "400" and "400 700" fit. auto was settled above and
  // cannot be part of a range.
  list.mode = 2;
  list.minCount = 1;
  list.maxCount = 2;
  list.elementCheck = element;
  list.expectedText = expected;
  list.styleObject = &object;
  return list.match();
}

} // namespace

bool checkFontWeightDescriptor(StyleObject &object) {
  // Returns ahead of the notes, which concern numeric weights.
  if (object.matchKeywordText(u"auto")) return true;
  if (!matchAutoOrRange(object, StyleObject::matchFontWeightAbsolute,
                        cssSentence(CssSentence::expectedFontWeightDescriptor)))
    return false;
  // Reached only after a match, so an invalid weight is not also called too thin.
  addFontWeightNotes(object);
  return true;
}

bool checkFontWidthDescriptor(StyleObject &object) {
  // The element check is the one registered for the font-width property, so a single width is
  // judged alike in both places. font-stretch in @font-face comes through here too.
  return matchAutoOrRange(object, css_checkers::checkerOf(knownCssPropertyId(u"font-width")), nullptr);
}

// Checks the name of a declaration inside @font-feature-values. False means that the declaration
// is refused. True is returned when there is no run context to report to, and also after the
// message about a bad name in kinds 12 to 18.
bool checkFontFeatureValuesDeclaration(StyleObject &object, uint8_t kind) {
  CssRunContext *checker = object.runContext();
  if (!checker) return true;
  if (kind == 10) {
    // Kind 10 is the block of the at-rule itself, where font-display is the one declaration let
    // through.
    if (object.propertyIdValue() == knownCssPropertyId(u"font-display")) return true;
    const CssMessage expected =
        checker->extraInformation() ? CssMessage::featureValuesBlockBrief : CssMessage::featureValuesBlock;
    addCssEntry(*checker, 3, expected, cssMessageText(expected), StyleObject::messageLocationOf(object.name));
    return false;
  }
  // In these blocks the author makes up the names, so a name only has to be an identifier. One
  // that is not gets a message, yet the declaration is kept.
  if (kind >= 12 && kind <= 18 && !isCssIdentifier(object.name)) {
    addCssEntry(*checker, 3, CssMessage::featureValueName,
                cssMessageText(CssMessage::featureValueName, {object.name.text()}),
                StyleObject::messageLocationOf(object.name));
  }
  return true;
}

bool checkFeatureValueIntegers(StyleObject &object) {
  auto integer = [](StyleObject &o) {
    const StyleToken *token = o.tokenAtCursor();
    return token && !token->isQuoted() && o.matchValue(nullptr, StyleObject::typeInteger, 0, nullptr);
  };
  if (!integer(object)) return false;
  // One integer is required and more may follow: "1 3 7" takes all three, and the first other
  // token ends the loop without failing the value.
  while (integer(object)) {
  }
  return true;
}

// descriptorValueCheck asks this last for @font-face, after the ids it knows. A name found here is
// left unchecked instead of being refused. Case is ignored.
bool isLegacyFontFaceDescriptor(std::u16string_view name) {
  for (const char16_t *legacy : {u"baseline", u"bbox", u"cap-height", u"centerline", u"definition-src", u"descent",
                                 u"mathline", u"slope", u"stemh", u"stemv", u"topline", u"units-per-em", u"widths",
                                 u"x-height"})
    if (cssEqualsNoCase(name, legacy)) return true;
  return false;
}

// Gives the accessibility note for a numeric weight from 1 to 300. It reads the text of the whole
// value and not the tokens, so the position of the cursor does not matter.
void addFontWeightNotes(StyleObject &object) {
  CssRunContext *checker = object.runContext();
  if (!checker || (object.contextFlags & StyleObject::Quiet) || !checker->isAccessibilityOn()) return;
  std::u16string_view text = object.value.text();
  while (!text.empty() && isCssSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isCssSpace(text.back())) text.remove_suffix(1);
  // Long texts are left out before the digits are added up, which also keeps the sum small.
  if (text.empty() || text.size() > 8) return;
  double weight = 0;
  bool digits = false;
  size_t i = 0;
  // Only the whole part is read: "250.5" builds 2, 25 and 250 and stops at the point.
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    weight = weight * 10 + (text[i] - u'0');
    digits = true;
  }
  // Nothing but a decimal point may follow the digits. The range "100 900" stops at the space and
  // gives no note, and neither does "bold", which has no digits.
  if (!digits || (i < text.size() && text[i] != u'.')) return;
  // The bounds apply to the whole part: 300.5 counts as 300 and is noted, while 0.5 counts as 0
  // and is not.
  if (weight < 1 || weight > 300) return;
  const bool wcag = checker->isWcag20On();
  // With WCAG 2.0 on, the note belongs to level AAA and is dropped when that level is not set.
  // With it off, the general wording is used.
  if (wcag && !checker->settingsFlag(settings::validatorFlags3, settings::wcag2LevelAAA)) return;
  // The counter goes up after the other tests, so a weight that gives no note does not use up one
  // of the three. The number here has to agree with the limit passed to appendMessageLimitNote.
  if (checker->incrementCounter(CssCounter::css_font_weight_too_thin_acc_msgcount) > 3) return;
  const CssMessage row = wcag ? CssMessage::thinWeightWcag : CssMessage::thinWeight;
  StrStore message = cssMessageText(row);
  if (wcag) message.appendWord(u"[AAA, 1.4.8].");
  values::appendMessageLimitNote(message, 3);
  addCssEntry(*checker, wcag ? 131089 : 17, row, message, StyleObject::messageLocationOf(object.value));
}

// Maps the block's kind and the property id to a decision and, where there is one, the check to
// run. No check is run and no message given here. In a kind with its own list an id outside the
// list is refused, except for the legacy names of @font-face.
DescriptorCheck descriptorValueCheck(uint8_t kind, const StyleObject &object) {
  const values::CssPropertyId id = object.propertyIdValue();
  auto checked = [](ValueCheckCallback check) { return DescriptorCheck{Decision::checked, check, 0x4}; };
  // The default-constructed record is the refusal, so a change to the defaults of DescriptorCheck
  // changes each branch that returns it.
  const DescriptorCheck refused{};
  switch (kind) {
  case 49:
    if (id == knownCssPropertyId(u"inherits")) return checked(checkInheritsDescriptor);
    if (id == knownCssPropertyId(u"initial-value")) return checked(checkInitialValueDescriptor);
    if (id == knownCssPropertyId(u"syntax")) return checked(checkSyntaxDescriptor);
    return refused;
  case 55:
    if (id == knownCssPropertyId(u"navigation")) return checked(checkNavigationDescriptor);
    if (id == knownCssPropertyId(u"types")) return checked(checkTypesDescriptor);
    return refused;
  case 56: {
    const bool size = id == knownCssPropertyId(u"height") || id == knownCssPropertyId(u"width");
    // The prefix is tested before the other ids, so a block with prefix 5 takes height and width
    // alone. zoom, for example, is refused there although the unprefixed rule accepts it.
    if (object.contextPrefixId == 5) return size ? checked(checkMsViewportSizeDescriptor) : refused;
    // Id 0 is refused up front, so it cannot equal the result of one of the lookups below.
    if (id == 0) return refused;
    if (size) return checked(checkViewportSizeDescriptor);
    if (id == knownCssPropertyId(u"min-height") || id == knownCssPropertyId(u"max-height") ||
        id == knownCssPropertyId(u"min-width") || id == knownCssPropertyId(u"max-width"))
      return checked(checkViewportLengthDescriptor);
    if (id == knownCssPropertyId(u"min-zoom") || id == knownCssPropertyId(u"max-zoom"))
      return checked(checkViewportZoomLimitDescriptor);
    if (id == knownCssPropertyId(u"zoom")) return checked(checkZoomDescriptor);
    if (id == knownCssPropertyId(u"orientation")) return checked(checkOrientationDescriptor);
    if (id == knownCssPropertyId(u"user-zoom")) return checked(checkUserZoomDescriptor);
    if (id == knownCssPropertyId(u"viewport-fit")) return checked(checkViewportFitDescriptor);
    return refused;
  }
  case 20:
    if (id == knownCssPropertyId(u"font-display")) return checked(checkFontDisplayDescriptor);
    if (id == knownCssPropertyId(u"font-language-override")) return checked(checkFontLanguageOverride);
    if (id == knownCssPropertyId(u"font-named-instance")) return checked(checkFontNamedInstanceDescriptor);
    if (id == knownCssPropertyId(u"panose-1")) return checked(checkPanoseDescriptor);
    if (id == knownCssPropertyId(u"font-weight")) return checked(checkFontWeightDescriptor);
    if (id == knownCssPropertyId(u"ascent-override") || id == knownCssPropertyId(u"descent-override") ||
        id == knownCssPropertyId(u"line-gap-override"))
      return checked(checkFontMetricOverride);
    if (id == knownCssPropertyId(u"size-adjust")) return checked(checkSizeAdjustDescriptor);
    if (id == knownCssPropertyId(u"font-family")) return checked(StyleObject::matchFamilyName);
    if (id == knownCssPropertyId(u"src")) return checked(checkFontFaceSrc);
    if (id == knownCssPropertyId(u"unicode-range")) return checked(checkUnicodeRangeDescriptor);
    if (id == knownCssPropertyId(u"font-style")) return checked(checkFontStyleDescriptor);
    if (id == knownCssPropertyId(u"font-stretch") || id == knownCssPropertyId(u"font-width"))
      return checked(checkFontWidthDescriptor);
    // font-variant uses the check of StyleObject directly, with 0 where the checked helper would
    // pass 0x4.
    if (id == knownCssPropertyId(u"font-variant"))
      return DescriptorCheck{Decision::checked, StyleObject::checkFontVariant, 0};
    // There is no callback for these two: the decision itself tells the caller to use the
    // property's routine.
    if (id == knownCssPropertyId(u"font-feature-settings") || id == knownCssPropertyId(u"font-variation-settings"))
      return DescriptorCheck{Decision::propertyRoutine, nullptr, 0x4};
    // The legacy names are recognised by their text and not by an id, and their values pass
    // unchecked. Any other name is refused.
    return isLegacyFontFaceDescriptor(object.name.text()) ? DescriptorCheck{Decision::unchecked, nullptr, 0x4}
                                                          : refused;
  case 7:
    if (id == knownCssPropertyId(u"additive-symbols")) return checked(checkCounterStyleAdditiveSymbols);
    if (id == knownCssPropertyId(u"fallback")) return checked(checkCounterStyleFallback);
    if (id == knownCssPropertyId(u"negative")) return checked(checkCounterStyleNegative);
    if (id == knownCssPropertyId(u"pad")) return checked(checkCounterStylePad);
    if (id == knownCssPropertyId(u"prefix") || id == knownCssPropertyId(u"suffix")) return checked(checkCounterStyleSymbol);
    if (id == knownCssPropertyId(u"range")) return checked(checkCounterStyleRange);
    if (id == knownCssPropertyId(u"speak-as")) return checked(checkCounterStyleSpeakAs);
    if (id == knownCssPropertyId(u"symbols")) return checked(checkCounterStyleSymbols);
    if (id == knownCssPropertyId(u"system")) return checked(checkCounterStyleSystem);
    return refused;
  case 5:
    // components is accepted by its name alone, without a check of the value.
    if (id == knownCssPropertyId(u"components")) return DescriptorCheck{Decision::unchecked, nullptr, 0x4};
    if (id == knownCssPropertyId(u"rendering-intent")) return checked(checkRenderingIntent);
    if (id == knownCssPropertyId(u"src")) return checked(checkColorProfileSrc);
    return refused;
  case 10:
    return id == knownCssPropertyId(u"font-display") ? checked(checkFontDisplayDescriptor) : refused;
  case 12: case 13: case 14: case 15: case 16: case 17: case 18:
    // The id is not consulted, because the names in these blocks are the author's own. Whatever
    // the name, the value must be a list of integers.
    return DescriptorCheck{Decision::checked, checkFeatureValueIntegers, 0};
  case 21:
    if (id == knownCssPropertyId(u"base-palette")) return checked(checkBasePalette);
    if (id == knownCssPropertyId(u"font-family") || id == knownCssPropertyId(u"override-colors"))
      return DescriptorCheck{Decision::unchecked, nullptr, 0x4};
    return refused;
  default:
    // Other kinds, such as 22 for @function, 24 for @keyframes and 48 for @position-try, are not
    // judged by this table. Their declarations come back unchecked, not refused.
    return DescriptorCheck{Decision::unchecked, nullptr, 0x4};
  }
}

void addDescriptorSupportNote(uint8_t kind, StyleObject &object) {
  CssRunContext *checker = object.runContext();
  if (!checker) return;
  const values::CssPropertyId id = object.propertyIdValue();
  // Of the @counter-style descriptors only speak-as has a note. The return keeps this kind out of
  // the @font-face ids that follow.
  if (kind == 7) {
    if (id == knownCssPropertyId(u"speak-as")) css_notes::addPropertySupportNote(*checker, object, 12, 0);
    return;
  }
  if (kind != 20) return;
  // An object has one id, so at most one branch applies. The notes for font-language-override and
  // font-width also carry limitThree, and the one for size-adjust is given only with legacy
  // messages on.
  if (id == knownCssPropertyId(u"ascent-override"))
    css_notes::addPropertySupportNote(*checker, object, css_ids::msgAscentOverrideSupport,
                                      support_flags::mayNotYetBeSupported);
  else if (id == knownCssPropertyId(u"descent-override"))
    css_notes::addPropertySupportNote(*checker, object, css_ids::msgDescentOverrideSupport,
                                      support_flags::mayNotYetBeSupported);
  else if (id == knownCssPropertyId(u"line-gap-override"))
    css_notes::addPropertySupportNote(*checker, object, css_ids::msgLineGapOverride,
                                      support_flags::mayNotYetBeSupported);
  else if (id == knownCssPropertyId(u"font-language-override"))
    css_notes::addPropertySupportNote(*checker, object, css_ids::msgFontLanguageOverrideSupport,
                                      support_flags::limitThree | support_flags::limitedOrNoSupport);
  else if (id == knownCssPropertyId(u"font-width"))
    css_notes::addPropertySupportNote(*checker, object, css_ids::msgFontWidthSupport,
                                      support_flags::limitThree | support_flags::limitedOrNoSupport);
  else if (id == knownCssPropertyId(u"size-adjust") && checker->legacyMessages())
    css_notes::addPropertySupportNote(*checker, object, css_ids::msgSizeAdjustSupport,
                                      support_flags::notWidelySupported);
}

} // namespace css_descriptors
