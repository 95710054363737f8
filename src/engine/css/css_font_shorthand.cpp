// The font shorthand and font-size values with their notes (missing parts, xxx-large, big and bigger, the ambiguous
// normal, viewport units, condensed fonts), and one item of a font family list with the quoting, duplicate and typing
// notes.
#include <string>

#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/css/css_condition_steps.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/css_run_context.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_sheet_model.h"
#include "engine/rules/interpreter.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"

using namespace css_conditions;

namespace {

constexpr const char16_t *successCriterion148 = u"https://www.tarnwickworks.example/brindle/help/index.html?r=SC148";
constexpr const char16_t *fluidTypeArticle =
    u"https://www.smashingmagazine.com/2023/11/addressing-accessibility-concerns-fluid-type/";

// The word lists here end with an empty string, which is where inList stops. A list without it
// would be read past its end.
constexpr const char16_t *systemFonts[] = {u"caption", u"icon", u"menu", u"message-box", u"small-caption",
                                           u"status-bar", u""};
// The word normal stands in this list and in fontWidths, and the weight matcher takes it too.
// Which part it fills in the shorthand therefore depends on the order of the tests there.
constexpr const char16_t *css2Variants[] = {u"normal", u"small-caps", u""};
constexpr const char16_t *fontWidths[] = {u"normal",         u"ultra-condensed", u"extra-condensed",
                                          u"condensed",      u"semi-condensed",  u"semi-expanded",
                                          u"expanded",       u"extra-expanded",  u"ultra-expanded", u""};
constexpr const char16_t *absoluteSizes[] = {u"xx-small", u"x-small", u"small",    u"medium",
                                             u"large",    u"x-large", u"xx-large", u"xxx-large", u""};
constexpr const char16_t *genericFamilies[] = {u"serif",   u"sans-serif", u"system-ui", u"cursive",
                                               u"fantasy", u"math",       u"monospace", u""};
constexpr const char16_t *uiGenericFamilies[] = {u"ui-serif", u"ui-sans-serif", u"ui-monospace", u"ui-rounded", u""};

bool inList(const StyleToken *token, const char16_t *const *words) {
  // A quoted token is refused, since quotes turn a word such as "caption" into a family name
  // instead of a keyword.
  if (!token || token->isQuoted()) return false;
  for (const char16_t *const *w = words; **w; ++w)
    if (ascii_names::equalsNoCase(token->text(), *w)) return true;
  return false;
}

// The productions of the property checkers the shorthand reuses (the longhands' value checkers).
// The font-weight part: bolder, lighter, or an absolute weight (a 0 is left to the size).
bool matchFontWeightPart(StyleObject &object) {
  // These two relative weights are handled here because matchFontWeightAbsolute takes only normal,
  // bold and numbers.
  StyleToken *token = object.tokenAtCursor();
  if (isWord(token, u"bolder") || isWord(token, u"lighter")) {
    ++object.cursor;
    object.syncTextPosition();
    return true;
  }
  return StyleObject::matchFontWeightAbsolute(object);
}

bool runLonghand(StyleObject &object, std::u16string_view property) {
  // A property without a checker gives a null callback, which counts as no match. The checker
  // works on the same object, so a success moves the shorthand's own cursor.
  const ValueCheckCallback check = css_checkers::checkerOf(values::cssPropertyIdOf(property));
  return check && check(object);
}

bool inFontFace(const StyleObject &object) {
  // In this context a family name declares a font instead of asking for one, so the callers record
  // it in another list and skip the duplicate notes.
  const uint8_t kind = object.effectiveContextKind();
  return kind == values::atRuleKindFontFace;
}

void addDeclaredFontFaceName(StyleChecker &checker, std::u16string_view name) {
  if (name.empty()) return;
  // The first spelling of a name is kept, and later ones that differ only in case add nothing.
  for (const std::u16string &known : checker.declaredFontFaceNames)
    if (cssEqualsNoCase(known, name)) return;
  checker.declaredFontFaceNames.emplace_back(name);
}

} // namespace

// --- family-name sets ----------------------------------------------------------------------------------------------

size_t CssValuePhase::FamilyNameNoCase::operator()(std::u16string_view name) const {
  // White space runs count as one space, so a name written across several identifiers finds its quoted form.
  uint64_t h = 1469598103934665603ull;
  // The flag holds back a run of white space until the next visible character, so that "Times
  // New" and "times new" give the same hash. Characters are lowered before they are mixed in, to
  // agree with the comparison below.
  bool space = false;
  for (const char16_t c : name) {
    if (isCssSpace(c)) {
      space = true;
      continue;
    }
    if (space) h = (h ^ u' ') * 1099511628211ull;
    space = false;
    h = (h ^ ascii_names::lower(c)) * 1099511628211ull;
  }
  return static_cast<size_t>(h);
}

bool CssValuePhase::FamilyNameNoCase::operator()(std::u16string_view a, std::u16string_view b) const {
  // This must agree with the hash above: two names equal here have to hash alike, or a set would
  // miss the duplicate. Both sides skip a whole white space run at once, so the lengths of the
  // runs do not matter.
  size_t i = 0, j = 0;
  for (;;) {
    const bool spaceA = i < a.size() && isCssSpace(a[i]);
    const bool spaceB = j < b.size() && isCssSpace(b[j]);
    // White space on one side only makes the names differ, so "Open Sans" and "OpenSans" stay two
    // families.
    if (spaceA != spaceB) return false;
    if (spaceA) {
      while (i < a.size() && isCssSpace(a[i])) ++i;
      while (j < b.size() && isCssSpace(b[j])) ++j;
      continue;
    }
    // Neither side stands at white space here. The names are equal only when both end together,
    // and a name that is the beginning of the other is not.
    if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
    if (ascii_names::lower(a[i]) != ascii_names::lower(b[j])) return false;
    ++i;
    ++j;
  }
}

void CssValuePhase::clearFamilyNamesSeen() {
  // A duplicate is recognised by a failed insert into these sets, so names left over from one
  // value would be reported as repeats in the next.
  familyNamesSeen.clear();
  genericFamilyNamesSeen.clear();
}

// --- the font shorthand ----------------------------------------------------------------------------------------------

bool StyleObject::matchFontShorthand(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  // The failing paths below put the cursor back to this position.
  const uint64_t start = object.cursor;
  const bool quiet = isQuiet(object);
  CssRunContext *checker = object.runContext();
  if (!checker) return false;
  // A system font keyword stands for the whole shorthand, so no size or family is asked for after
  // it. Anything that follows is left at the cursor.
  if (inList(peek(object), systemFonts)) {
    ++object.cursor;
    object.syncTextPosition();
    return true;
  }
  // Each pointer shows that its part has been filled and keeps the token that filled it, which the
  // report of a repeated part needs.
  const StyleToken *style = nullptr, *variant = nullptr, *weight = nullptr, *width = nullptr;
  bool size = false;
  // Each round takes one part or leaves the loop. For "italic bold 12px/1.5 Arial" the rounds take
  // the style, the weight and the size, and the size ends the loop. The bound leaves room for some
  // repeated parts without letting the loop run on.
  for (int pass = 0; pass < 10; ++pass) {
    StyleToken *token = peek(object);
    if (!style && token && runLonghand(object, u"font-style")) {
      style = token;
      continue;
    }
    if (!variant && inList(token, css2Variants)) {
      ++object.cursor;
      object.syncTextPosition();
      variant = token;
      if (isWord(token, u"normal")) object.noteNormalKeywordAmbiguity(u"font-variant", *token);
      continue;
    }
    // The weight is tried before the size. A plain 700 is taken here, while 12px is refused
    // because of its unit and reaches the size test. A unitless 0 is also passed on, since it is a
    // valid length.
    if (!weight && token && matchFontWeightPart(object)) {
      weight = token;
      continue;
    }
    if (!width && inList(token, fontWidths)) {
      ++object.cursor;
      object.syncTextPosition();
      width = token;
      if (isWord(token, u"normal")) object.noteNormalKeywordAmbiguity(u"font-width/font-stretch", *token);
      continue;
    }
    // The size closes the group of parts in free order. After it only a slash with a line height
    // and the family list may follow.
    if (token && matchFontSize(object)) {
      if (object.contextFlags & ViewportUnitSeen) object.noteViewportFontSize();
      size = true;
      break;
    }
    // A quiet run does not tolerate repeats: it leaves the loop with no size and so fails below.
    if (quiet || !token) break;
    // A part met again is reported and taken.
    if (style && runLonghand(object, u"font-style")) object.reportRepeatedValue(u"<'font-style'>", style);
    else if (variant && inList(token, css2Variants)) {
      ++object.cursor;
      object.syncTextPosition();
      object.reportRepeatedValue(u"<font-variant-css2>", variant);
    } else if (weight && matchFontWeightPart(object)) object.reportRepeatedValue(u"<'font-weight'>", weight);
    else if (width && inList(token, fontWidths)) {
      ++object.cursor;
      object.syncTextPosition();
      object.reportRepeatedValue(u"<font-width-css3>", width);
    } else break;
  }
  // The size is required, so its absence refuses the value even after the message. A missing
  // family, in contrast, is reported and the value is still taken.
  if (!size) {
    if (!quiet) {
      addCssEntry(*checker, 3, CssMessage::fontSizeMissing, cssMessageText(CssMessage::fontSizeMissing),
                  object.getOuterMessageLocation(), true);
    }
    object.cursor = start;
    return false;
  }
  StyleToken *slash = peek(object);
  if (isPunct(slash, u'/')) {
    ++object.cursor;
    // The cursor already stands behind the slash, where the line-height checker has to start.
    if (!runLonghand(object, u"line-height")) {
      if (quiet) {
        object.cursor = start;
        return false;
      }
      addCssEntry(*checker, 3, CssMessage::lineHeightAfterSlash, cssMessageText(CssMessage::lineHeightAfterSlash),
                  at(*slash), true);
      // The step back puts the cursor on the slash again, and relies on the failed line-height
      // check having left it directly behind. The error has been reported, so the match succeeds
      // and the rest stays with the caller.
      --object.cursor;
      object.syncTextPosition();
      return true;
    }
  }
  const uint64_t familyStart = object.cursor;
  if (peek(object) && runLonghand(object, u"font-family")) {
    object.syncTextPosition();
    return true;
  }
  // The failed family check may have moved the cursor, so it is set back to the place where the
  // family was expected.
  object.cursor = familyStart;
  // Quiet runs and values with a substitution fail here without the message about a missing
  // family.
  if (quiet || object.usesSubstitution()) {
    object.cursor = start;
    return false;
  }
  // A value of one token, such as "12px", gets its own message, placed at the property name when
  // that has a place in the source. With further parts, such as "bold 12px", the general message
  // is used.
  if (!style && !variant && !weight && !width && object.tokenCountOf() == 1) {
    const Location where = hasPlace(object.name) ? messageLocationOf(object.name) : object.getOuterMessageLocation();
    addCssEntry(*checker, 3, CssMessage::onlyFontSize, cssMessageText(CssMessage::onlyFontSize), where, true);
  } else {
    addCssEntry(*checker, 3, CssMessage::fontFamilyMissing, cssMessageText(CssMessage::fontFamilyMissing),
                object.getOuterMessageLocation(), true);
  }
  object.syncTextPosition();
  return true;
}

bool StyleObject::matchFontSize(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  // Keywords come before the typed value. The word big is reported inside matchAbsoluteSize but
  // not taken there, so it goes on through the remaining tests.
  if (object.matchAbsoluteSize() || object.matchRelativeSize() || object.matchKeyword(u"math")) return true;
  // A negative size is no font size.
  StyleToken *token = peek(object);
  // The test looks at the first character only, so -1px is refused before the typed match can see
  // it.
  if (!token || (!token->isQuoted() && !token->text().empty() && token->text()[0] == u'-')) return false;
  return object.matchValue(nullptr, typeLength | typePercentage, typedmode::nonNegative, nullptr);
}

bool StyleObject::matchAbsoluteSize() {
  StyleToken *token = peek(*this);
  if (!token) return false;
  CssRunContext *checker = runContext();
  if (inList(token, absoluteSizes)) {
    // The counter stands last in the condition, so only a run that may write messages uses up one
    // of the three notes. The keyword is taken in either case.
    if (isWord(token, u"xxx-large") && !isQuiet(*this) && checker &&
        checker->incrementCounter(CssCounter::css_font_size_xxx_large_used_msgcount) <= 3) {
      StrStore message = cssMessageText(CssMessage::xxxLargeSupport);
      appendCompatLink(message, u"xxx-large");
      values::appendMessageLimitNote(message, 3);
      addCssEntry(*checker, 3, CssMessage::xxxLargeSupport, message, at(*token));
    }
    ++cursor;
    syncTextPosition();
    return true;
  }
  // The message is only a hint here: the token is not taken and the result is false, whereas
  // bigger in matchRelativeSize is reported and taken.
  if (isWord(token, u"big") && !isQuiet(*this) && checker)
    addCssEntry(*checker, 3, CssMessage::bigSize, cssMessageText(CssMessage::bigSize), at(*token));
  return false;
}

bool StyleObject::matchRelativeSize() {
  StyleToken *token = peek(*this);
  if (isWord(token, u"larger") || isWord(token, u"smaller")) {
    ++cursor;
    syncTextPosition();
    return true;
  }
  // A quiet run refuses bigger, because it has no other way to tell its caller that the word is
  // wrong.
  if (isQuiet(*this) || !isWord(token, u"bigger")) return false;
  if (CssRunContext *checker = runContext())
    addCssEntry(*checker, 3, CssMessage::biggerSize, cssMessageText(CssMessage::biggerSize), at(*token));
  ++cursor;
  syncTextPosition();
  return true;
}

void StyleObject::noteNormalKeywordAmbiguity(const char16_t *componentName, const StyleToken &token) {
  // The weight matcher that calls this also serves properties other than font, where normal has
  // one meaning. This test keeps the note out of them.
  if (propertyIdValue() != values::knownCssPropertyId(u"font") || isQuiet(*this)) return;
  CssRunContext *checker = runContext();
  // The count rises on each call that gets this far, and the first ten produce a note.
  if (!checker || checker->incrementCounter(CssCounter::css_font_normal_keyword_ambiguity_msgcount) > 10) return;
  StrStore message = cssMessageText(CssMessage::normalAmbiguity, {token.text(), componentName});
  values::appendMessageLimitNote(message, 10);
  addCssEntry(*checker, 3, CssMessage::normalAmbiguity, message, at(token));
}

void StyleObject::noteViewportFontSize() {
  CssRunContext *checker = runContext();
  // All conditions are tested before the counter is touched, so calls that are switched off or
  // already reported for this object do not use up its limit.
  if (!checker || isQuiet(*this) || !checker->isAccessibilityOn() ||
      !checker->settingsFlag(settings::validatorFlags3, settings::checkWcag20) ||
      !checker->settingsFlag(settings::validatorFlags3, settings::wcag2LevelAA) ||
      wasReported(css_ids::idViewportFontSize))
    return;
  if (checker->incrementCounter(CssCounter::css_viewportunit_font_size_access_msgcount) > 3) return;
  StrStore message = cssMessageText(CssMessage::viewportFontSize);
  css_run::appendVisitForMoreInfo(checker->engine, message, fluidTypeArticle, 0);
  values::appendMessageLimitNote(message, 3);
  const int32_t answer =
      addCssEntry(*checker, 0x10011, CssMessage::viewportFontSize, message, getOuterMessageLocation());
  // When the low bit of the answer is set, the count is returned and the object is not marked,
  // which leaves the slot to a later value. Otherwise the mark prevents a second note for the same
  // object.
  if (answer & 1) checker->giveBackCount(CssCounter::css_viewportunit_font_size_access_msgcount);
  else
    addReportedMessage(css_ids::idViewportFontSize);
}

void StyleObject::noteTooCondensedFont(const StyleToken &token) {
  CssRunContext *checker = runContext();
  if (!checker || isQuiet(*this) || !checker->isAccessibilityOn()) return;
  if (checker->incrementCounter(CssCounter::css_font_stretch_too_condensed_acc_msgcount) > 3) return;
  StrStore message = cssMessageText(CssMessage::condensedFont);
  // With both options on, the note belongs to level AAA and is dropped unless that level is
  // chosen. With either one off it is a plain accessibility note, with its own entry and flags.
  const bool wcag = checker->settingsFlag(settings::validatorFlags3, settings::checkWcag21) &&
                    checker->settingsFlag(settings::validatorFlags3, settings::checkWcag20);
  if (wcag) {
    if (!checker->settingsFlag(settings::validatorFlags3, settings::wcag2LevelAAA)) return;
    message.appendWord(u"[AAA, 1.4.8].");
    css_run::appendVisitForMoreInfo(checker->engine, message, successCriterion148, 0);
  }
  values::appendMessageLimitNote(message, 3);
  addCssEntry(*checker, wcag ? 0x20011 : 0x11, wcag ? CssMessage::condensedFontWcag : CssMessage::condensedFont,
              message, at(token));
}

// --- font family names -----------------------------------------------------------------------------------------------

bool StyleObject::matchFontFamilyItem() {
  // On true the cursor stands behind the item, on false it is where it was. The order of the tests
  // matters: the generic names have to be tried before the general identifier, which would take
  // them as ordinary families.
  const uint64_t start = cursor;
  if (start >= tokens.size()) return false;
  StyleToken &token = tokens[start];
  StyleChecker *checker = getStyleChecker();
  if (!checker) return false;
  ++cursor;
  if (!token.isQuoted() && isCssMathFunctionToken(*checker, this, token)) return true;
  // Without this refusal the misplaced weight in "12px bold Arial" would be read as the first word
  // of a two-word family name, "bold Arial".
  if (ascii_names::equalsNoCase(token.text(), u"bold")) {
    cursor = start;
    return false;
  }
  const bool quiet = isQuiet(*this);
  if (token.isQuoted()) {
    const std::u16string_view name = token.text();
    // White space inside the quotes, a comma, "ariel"; the quoted generic name has its own warning below.
    checkFontFamilyName(token, name, 3, 0);
    checkFontFamilyName(token, name, 1, 0x3);
    // A name in @font-face is a declaration, so it is remembered for the checker and neither the
    // generic nor the duplicate test applies.
    if (inFontFace(*this)) {
      addDeclaredFontFaceName(*checker, name);
      return true;
    }
    if (!quiet && values::isGenericOrSystemFontName(StrStore(std::u16string(name))) &&
        checker->incrementCounter(CssCounter::css_font_family_generic_quoted_msgcount) <= 10) {
      StrStore message = cssMessageText(CssMessage::quotedGeneric, {name});
      if (checker->extraInformation()) {
        StrStore more;
        message.appendWord(appendCssSentence(more, CssSentence::quotedFamilyRequested, {name}).c_str());
      }
      values::appendMessageLimitNote(message, 10);
      addCssEntry(*checker, 3, CssMessage::quotedGeneric, message, at(token));
    }
    // The name is entered in a quiet run too, and only the message is held back, inside
    // noteDuplicateFamilyName.
    if (!checker->familyNamesSeen.insert(name).second) noteDuplicateFamilyName(name, at(token));
    return true;
  }
  if (!inFontFace(*this)) {
    // The keyword matchers read the token at the cursor and step over it themselves, so the
    // earlier step is taken back first and repeated when neither matches.
    cursor = start;
    if (matchGenericFamilyKeyword(*this) || matchUiGenericFamily(*this)) {
      noteDuplicateGenericFamily(&token);
      return true;
    }
    ++cursor;
    // Names that are in neither keyword list but are known as generic or system fonts share the
    // duplicate set of the generic families.
    if (values::isGenericOrSystemFontName(StrStore(std::u16string(token.text())))) {
      noteDuplicateGenericFamily(&token);
      return true;
    }
  }
  if (isCssCustomIdentNotDefault(token)) {
    // The first word has already been passed, so the call continues with the words after it. Its
    // second result is not needed here.
    StyleToken *after = nullptr;
    matchUnquotedFamilyName(token, after);
    return true;
  }
  cursor = start;
  return false;
}

bool StyleObject::matchUnquotedFamilyName(StyleToken &first, StyleToken *&after) {
  StyleChecker *checker = getStyleChecker();
  const StyleToken *last = &first;
  bool several = false;
  while (cursor < tokens.size()) {
    StyleToken &next = tokens[cursor];
    // A comma, a string or a function ends the name. In "Times New Roman, serif" the loop takes
    // New and Roman and stops at the comma.
    if (next.isQuoted() || isFunctionToken(&next) || !isCssCustomIdentNotDefault(next)) break;
    last = &next;
    several = true;
    ++cursor;
  }
  after = cursor < tokens.size() ? &tokens[cursor] : nullptr;
  // The name's span in the source (a view of the tokens' text when they lie in no source).
  std::u16string_view name = first.text();
  // The span is computed by subtracting offsets, which makes sense only when the first and last
  // word lie in the same source. Otherwise the name stays the text of the first word.
  const bool placed = hasPlace(first) && first.source() == last->source() && first.source();
  if (several && placed) {
    // The raw length counts the characters as written in the source, so the span reaches the true
    // end of the last word. Taking the source text also keeps the white space between the words.
    const uint32_t from = first.start(), to = last->start() + last->rawLength();
    name = first.source()->text().substr(from, to - from);
  }
  Location span = messageLocationOf(first);
  if (several && placed) span.length = static_cast<int64_t>(name.size());
  if (!isQuiet(*this) && checker) {
    // The misspelled "ariel", at the whole name.
    if (several && placed) {
      // A token over the whole span is built so that the check and its message cover all the
      // words, not just the first.
      const StyleToken whole(*first.source(), first.start(), first.start() + static_cast<uint32_t>(name.size()));
      checkFontFamilyName(whole, name, 4, 0);
    } else {
      checkFontFamilyName(first, name, 4, 0);
    }
    bool digit = false, space = false;
    for (char16_t c : name) {
      if (c >= u'0' && c <= u'9') digit = true;
      if (isCssSpace(c)) space = true;
    }
    // At most one of these notes is written, and white space goes first: "Source Sans 3" contains
    // both a space and a digit and gets the note about spaces.
    if (space)
      noteUnquotedFamilyName(CssCounter::css_font_family_name_has_whitespace_msgcount, span, name,
                             cssSentence(CssSentence::familySpaceCharacters), cssSentence(CssSentence::missingCommas),
                             CssMessage::familySpacesUnquoted);
    else if (digit)
      noteUnquotedFamilyName(CssCounter::css_font_family_name_has_digits_msgcount, span, name,
                             cssSentence(CssSentence::familyDigits), nullptr, CssMessage::familyDigitsUnquoted);
    else if (ascii_names::equalsNoCase(name, u"fixed"))
      addCssEntry(*checker, 3, CssMessage::fixedFamily, cssMessageText(CssMessage::fixedFamily), span);
  }
  if (!checker) return true;
  // The set ignores case and the length of white space runs, so an unquoted name also meets its
  // quoted form in the same list.
  if (inFontFace(*this)) addDeclaredFontFaceName(*checker, name);
  else if (!checker->familyNamesSeen.insert(name).second) noteDuplicateFamilyName(name, span);
  return true;
}

void StyleObject::noteUnquotedFamilyName(CssCounter counter, const Location &span, std::u16string_view name,
                                         const char16_t *description, const char16_t *extra, CssMessage entry) {
  CssRunContext *checker = runContext();
  // The caller chooses the counter, so names with spaces and names with digits each have their own
  // limit of three notes.
  if (!checker || checker->incrementCounter(counter) > 3) return;
  StrStore message = cssMessageText(entry, {name, description});
  if (extra) message.appendWord(extra);
  if (checker->extraInformation()) {
    // Inside a style attribute the value already stands between the attribute's quotes, so the
    // advice on quoting differs from the one for a style sheet.
    const bool attribute = !block || isInStyleAttributeBlock();
    message.appendWord(cssSentence(attribute ? CssSentence::styleAttributeQuotes : CssSentence::quoteFamilyNames));
  }
  values::appendMessageLimitNote(message, 3);
  addCssEntry(*checker, 3, entry, message, span);
}

void StyleObject::noteDuplicateFamilyName(std::u16string_view name, const Location &where) {
  if (isQuiet(*this)) return;
  CssRunContext *checker = runContext();
  if (!checker) return;
  addCssEntry(*checker, 3, CssMessage::duplicateFamily, cssMessageText(CssMessage::duplicateFamily, {name}), where);
}

bool StyleObject::noteDuplicateGenericFamily(const StyleToken *token) {
  CssValuePhase *checker = valuePhase();
  if (!token || !checker) return true;
  // The insert comes before the quiet test, so a name met in a quiet run is remembered as well.
  // The first appearance of a name ends here without a note.
  if (checker->genericFamilyNamesSeen.insert(token->text()).second || isQuiet(*this)) return true;
  if (ascii_names::equalsNoCase(token->text(), u"monospace")) {
    // The two-monospace idiom is allowed.
    std::u16string_view whole = value.text();
    size_t matched = 0;
    static constexpr std::u16string_view idiom = u"monospace,monospace";
    bool equal = true;
    for (char16_t c : whole) {
      if (isCssSpace(c)) continue;
      if (matched >= idiom.size() || ascii_names::lower(c) != idiom[matched]) {
        equal = false;
        break;
      }
      ++matched;
    }
    if (equal && matched == idiom.size()) return true;
  }
  addCssEntry(*checker, 3, CssMessage::duplicateGeneric, cssMessageText(CssMessage::duplicateGeneric, {token->text()}),
              at(*token));
  return true;
}

bool StyleObject::matchGenericFamilyKeyword(StyleObject &object) {
  if (!inList(peek(object), genericFamilies)) return false;
  ++object.cursor;
  object.syncTextPosition();
  return true;
}

bool StyleObject::matchUiGenericFamily(StyleObject &object) {
  if (!inList(peek(object), uiGenericFamilies)) return false;
  ++object.cursor;
  object.syncTextPosition();
  return true;
}
