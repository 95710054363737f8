// The checks of a rule object as a whole, once its declarations are read: a property or descriptor defined twice in
// one rule (found through a per-rule hash of the names, not a search per declaration), the descriptors that
// @font-face, @property and @function must hold, and a style rule whose only selector is "font-face" (a missing
// '@').
#include <string>
#include <string_view>

#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/core/message_sink.h"
#include "engine/css/css_at_rule_steps.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/css/style_sheet_model.h"
#include "engine/values/message_notes.h"

namespace {

using namespace css_at_rules;

constexpr int32_t duplicateLimit = 3;

// Only A to Z change, so B (66) becomes b (98), while digits, hyphens and letters outside ASCII
// pass through as they are.
char16_t foldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

const char16_t *const gradientFunctions[] = {u"element",
                                             u"linear-gradient",
                                             u"radial-gradient",
                                             u"repeating-linear-gradient",
                                             u"repeating-radial-gradient",
                                             u"conic-gradient",
                                             u"repeating-conic-gradient",
                                             u""};

// A background declared again as a fallback for a gradient (or element()) is no fault.
bool isGradientFallback(ValEngine &engine, const StyleDeclaration &declaration) {
  // The declaration is loaded into a local object and tokenized again, a cost paid only when a
  // rule repeats background.
  StyleObject object(&engine);
  object.loadDeclaration(declaration);
  object.tokenize();
  // Quoted tokens are passed over, so a function name inside a string does not make the value a
  // gradient.
  for (StyleToken &token : object.tokens)
    if (!token.isQuoted() && token.isFunctionNamedOneOf(gradientFunctions)) return true;
  return false;
}

// Finds the best place for a message about the whole rule: the recorded location if its line or
// column is positive, then the span of the selector text, and a default Location if the rule has
// neither.
Location ruleLocation(const StyleDeclarationBlock &rule) {
  if (const Location &where = rule.messageWhere(); where.line > 0 || where.column > 0) return where;
  if (rule.hasSelectorText) {
    const StyleText selectors = rule.selectorText();
    return selectors.locate(selectors.begin, selectors.length());
  }
  return Location();
}

} // namespace

// Each character is folded before it is mixed in, so Color and color hash alike. A hash set needs
// that for names its equality treats as the same. The multiplication may overflow, which for an
// unsigned type simply wraps.
size_t StyleChecker::NameNoCase::operator()(std::u16string_view name) const {
  uint64_t h = 1469598103934665603ull;
  for (const char16_t c : name) h = (h ^ foldAscii(c)) * 1099511628211ull;
  return static_cast<size_t>(h);
}

// Must stay in step with the hash above: if two names were equal here but hashed differently, the
// set could keep both and a duplicate would be missed.
bool StyleChecker::NameNoCase::operator()(std::u16string_view a, std::u16string_view b) const {
  return cssEqualsNoCase(a, b);
}

// A cheap test made before the real checks. True may be given for a rule without any fault, but
// false means that the rule has none of the listed kinds, no font-face mark and no two
// declarations whose names match without regard to case.
bool StyleChecker::ruleNeedsDescriptorChecks(const StyleDeclarationBlock &rule) const {
  // The font-face selector is noted by the selector parser.
  if (rule.kind == 20 || rule.kind == 49 || rule.kind == 22 || rule.fontFaceSelector) return true;
  // A duplicate needs two declarations of one name; beyond a few declarations the hashed check decides.
  constexpr size_t pairwiseLimit = 24;
  const size_t count = rule.declarations.size();
  if (count < 2) return false;
  if (count > pairwiseLimit) return true;
  // At most 24 declarations get this far, so the array cannot overflow, and the search makes no
  // more than 276 comparisons (24 * 23 / 2). Null declarations and empty names take no slot.
  std::u16string_view names[pairwiseLimit];
  size_t named = 0;
  for (const StyleDeclaration *declaration : rule.declarations) {
    if (!declaration) continue;
    const std::u16string_view name = declaration->nameText();
    if (name.empty()) continue;
    for (size_t i = 0; i < named; ++i)
      if (cssEqualsNoCase(names[i], name)) return true;
    names[named++] = name;
  }
  return false;
}

// Works through the rules added since the last call. The position is a member and moves on before
// a rule is checked, so no rule is taken twice. A rule's declarations must therefore be complete
// before this is called.
void StyleChecker::checkRuleDescriptors() {
  while (rulesDescriptorChecked < rules.size()) {
    const size_t place = rulesDescriptorChecked++;
    if (limitsReached()) return;
    // A rule with no entry in descriptorChecksNeeded is checked; only an entry that says no skips
    // it.
    if (place < descriptorChecksNeeded.size() && !descriptorChecksNeeded[place]) continue;
    StyleDeclarationBlock &rule = rules[place];
    if (!rule.declarations.empty()) {
      // Only the duplicate check needs declarations. The checks by kind also run for an empty
      // rule, since that lacks every required descriptor.
      checkDuplicateDeclarations(rule);
      if (rule.kind == 20) checkFontFaceDescriptors(rule);
      else if (rule.kind == 49) checkPropertyRuleDescriptors(rule);
      else if (rule.kind == 22) checkFunctionRuleDescriptors(rule);
    } else if (rule.kind == 20) {
      checkFontFaceDescriptors(rule);
    } else if (rule.kind == 49) {
      checkPropertyRuleDescriptors(rule);
    } else if (rule.kind == 22) {
      checkFunctionRuleDescriptors(rule);
    }
    // The selector must stand alone: in a list such as "font-face, p" it is not looked at.
    if (rule.complexSelectors.size() == 1) checkFontFaceWithoutAt(*rule.complexSelectors.front());
  }
}

void StyleChecker::checkDuplicateDeclarations(StyleDeclarationBlock &rule) {
  if (!checks::programFlagSet(interpreter(), 612)) return;
  NameSet &seen = ruleNames;
  seen.clear();
  // This choice runs through the whole method: it sets the wording, the message id, the category
  // text, the counter name and which set of spent names is used.
  const bool styleRule = rule.kind == 0 || rule.kind == 1;
  const char16_t *word = styleRule ? u"property" : u"descriptor";
  for (StyleDeclaration *declaration : rule.declarations) {
    // Skipped before the name is recorded, so such a declaration neither counts as a duplicate nor
    // makes a later one count.
    if (!declaration || (declaration->stateFlags & StyleObject::PrefixedImageSeen)) continue;
    const std::u16string_view name = declaration->nameText();
    if (name.empty()) continue;
    // The first definition only records its name. With color, Color and color in one rule, the
    // second and third go on to be reported.
    if (seen.insert(name).second) continue;
    // Tested after the insert: a declaration with this flag is not reported itself, but a later
    // plain one of the same name is.
    if (declaration->stateFlags & StyleObject::HackPrefixedName) continue;
    int32_t id = styleRule ? css_ids::idDuplicateProperty : css_ids::idDuplicateDescriptor;
    // Decided before the counter is touched, so an accepted fallback uses up none of the messages
    // for background. Only the repeated declaration is searched for a gradient, not the first one.
    if (cssEqualsNoCase(name, u"background")) {
      if (isGradientFallback(engine, *declaration)) continue;
      id = css_ids::idDuplicateBackground;
    }
    // Once a name's message reached its limit it is not shown again this run: its counter is not asked again.
    NameSet &spent = spentDuplicateNames[styleRule ? 0 : 1];
    if (spent.count(name) != 0) continue;
    std::u16string prefix = u"dup_";
    prefix.append(word).append(u"_deffor_");
    // For color in a style rule the parts are dup_property_deffor_, color and _msgcount, so
    // properties and descriptors are counted apart.
    const int64_t shown = checks::incrementNamedCounter(interpreter(), prefix, name, u"_msgcount");
    // At a count of 3 the name is marked as spent but this message is still shown; a count of 4 or
    // more is marked and dropped.
    if (shown >= duplicateLimit) spent.insert(name);
    if (shown > duplicateLimit) continue;
    StrStore message;
    appendCssSentence(message, CssSentence::duplicateDefinition, {name, word, styleRule ? u"style rule" : u"at-rule"});
    if (extraInformation()) {
      message.appendChar(u' ');
      appendCssSentence(message, CssSentence::definedOncePerRule, {word});
    }
    values::appendMessageLimitNote(message, duplicateLimit);
    const Location where = declaration->nameLocation();
    program_messages::addMessageWithCategoryText(
        interpreter(), 3, id, typeMessage, styleRule ? u"Duplicate Property Definitions" : u"Duplicate Descriptor Definitions",
        message, &where);
  }
}

void StyleChecker::checkFontFaceDescriptors(StyleDeclarationBlock &rule) {
  const Location where = ruleLocation(rule);
  if (!rule.findProperty(u"font-family"))
    addCssEntry(*this, 3, CssMessage::fontFaceNoFamily, cssMessageText(CssMessage::fontFaceNoFamily), where);
  if (!rule.findProperty(u"src"))
    addCssEntry(*this, 3, CssMessage::fontFaceNoSrc, cssMessageText(CssMessage::fontFaceNoSrc), where);
  // The counter stands last in the condition, so it rises only for a rule that lacks font-display
  // while mobile checking is on.
  if (settingsFlag(settings::mobileFlags, settings::mobileChecking) && !rule.findProperty(u"font-display") &&
      incrementCounter(CssCounter::css_at_font_face_no_font_display_mobile_msgcount) <= 3) {
    StrStore message = cssMessageText(CssMessage::fontFaceNoDisplay);
    values::appendMessageLimitNote(message, 3);
    addCssEntry(*this, 0x2000003, CssMessage::fontFaceNoDisplay, message, where);
  }
}

void StyleChecker::checkPropertyRuleDescriptors(StyleDeclarationBlock &rule) {
  const Location where = ruleLocation(rule);
  // The universal syntax ("*") needs no initial value.
  if (const StyleDeclaration *syntax = rule.findProperty(u"syntax")) {
    std::u16string_view value = syntax->valueText().view();
    while (!value.empty() && isCssSpace(value.front())) value.remove_prefix(1);
    while (!value.empty() && isCssSpace(value.back())) value.remove_suffix(1);
    // Either quote style is accepted, but the text between the quotes must be exactly the
    // asterisk. The result is kept as a bit on the rule and read again below, where it excuses a
    // missing initial-value.
    if (value == u"\"*\"" || value == u"'*'") rule.wordB |= StyleDeclarationBlock::UniversalSyntax;
  }
  // No counter limits these messages, so an empty rule gets all three: without a syntax the
  // universal bit is not set here, and initial-value is asked for too.
  auto report = [&](CssMessage missing) {
    StrStore message = cssMessageText(missing);
    if (extraInformation()) message.appendWord(cssSentence(CssSentence::propertyRuleIgnored));
    appendAtRuleReference(*this, message, u"property");
    addCssEntry(*this, 3, missing, message, where);
  };
  if (!rule.findProperty(u"syntax")) report(CssMessage::propertyNoSyntax);
  if (!rule.findProperty(u"inherits")) report(CssMessage::propertyNoInherits);
  if (!rule.findProperty(u"initial-value") && !(rule.wordB & StyleDeclarationBlock::UniversalSyntax))
    report(CssMessage::propertyNoInitialValue);
}

void StyleChecker::checkFunctionRuleDescriptors(StyleDeclarationBlock &rule) {
  if (rule.findProperty(u"result")) return;
  // Counted only when result is missing; the fourth such rule and those after it give no message.
  if (incrementCounter(CssCounter::css_at_function_no_result_desc_msgcount) > 3) return;
  StrStore message = cssMessageText(CssMessage::functionNoResult);
  if (extraInformation()) message.appendWord(cssSentence(CssSentence::functionStillValid));
  values::appendMessageLimitNote(message, 3);
  addCssEntry(*this, 3, CssMessage::functionNoResult, message, ruleLocation(rule));
}

// Returns the selector without its outer spaces if it is font-face in any letter case, otherwise
// an empty view, so the result serves as both the answer and the text to locate.
std::u16string_view StyleChecker::fontFaceSelectorText(const StyleSelectorComplex &complex) {
  std::u16string_view text = complex.text().view();
  while (!text.empty() && isCssSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isCssSpace(text.back())) text.remove_suffix(1);
  return cssEqualsNoCase(text, u"font-face") ? text : std::u16string_view();
}

void StyleChecker::checkFontFaceWithoutAt(StyleSelectorComplex &complex) {
  if (!complex.list || complex.list->kind == 20) return;
  const std::u16string_view text = fontFaceSelectorText(complex);
  if (text.empty()) return;
  // Only spaces can come before the trimmed text, so the first match of its first character is
  // where it starts: with two leading spaces the offset is 2 and the length 9. The text must not
  // be empty here, as front() needs a character.
  const uint32_t first = complex.textBegin() + static_cast<uint32_t>(complex.text().view().find(text.front()));
  addCssEntry(*this, 3, CssMessage::fontFaceWithoutAt, cssMessageText(CssMessage::fontFaceWithoutAt),
              complex.text().locate(first, static_cast<int64_t>(text.size())));
}
