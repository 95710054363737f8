// The expected-values message of a value that matched none of the keywords and value kinds asked for, the
// suggestions for common slips of authors, and the expression() note.
#include <string>
#include <string_view>

#include "base/list_join.h"
#include "engine/css/css_check_runner.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_scan.h"
#include "engine/rules/var_store.h"
#include "engine/values/message_notes.h"

using namespace style_scan;

namespace {

// Counts the expression() notes given outside strict mode; reportExpectedValues stops adding them
// once the count passes three.
constexpr CssCounter expressionCounter = CssCounter::css_ie_javascript_expression_value_msgcount;

// The closing empty string is what listHas stops at, so it has to stay last.
constexpr const char16_t *fontWeightKeywords[] = {u"normal", u"bold", u"bolder", u"lighter", u"100", u"200", u"300",
                                                  u"400",    u"500",  u"600",    u"700",     u"800", u"900", u""};

bool eq(std::u16string_view a, std::u16string_view b) { return ascii_names::equalsNoCase(a, b); }

// Slides a window of the part's length over the text, so "centre" is found inside "top centre" as
// well as alone.
bool containsNoCase(std::u16string_view text, std::u16string_view part) {
  if (part.size() > text.size()) return false;
  for (size_t i = 0; i + part.size() <= text.size(); ++i)
    if (eq(text.substr(i, part.size()), part)) return true;
  return false;
}

// The list ends at a null pointer or at an empty string, whichever comes first. A null list has no
// words, so callers may pass on keywords they did not get.
bool listHas(const char16_t *const *list, std::u16string_view word) {
  if (!list) return false;
  for (; *list && **list; ++list)
    if (eq(*list, word)) return true;
  return false;
}

bool isOneOf(std::u16string_view name, std::initializer_list<std::u16string_view> names) {
  for (std::u16string_view n : names)
    if (eq(name, n)) return true;
  return false;
}

// The name behind a vendor prefix (the name itself when it has none).
std::u16string_view withoutPrefix(const StyleToken &name) {
  // Reads what splitVendorPrefix left in the token, so suggestionFor splits the name before it
  // calls this.
  const std::u16string_view rest = name.unprefixedName();
  return rest.empty() ? name.text() : rest;
}

// One or more 0 digits and nothing else.
bool isZeros(std::u16string_view text) {
  // Without this test an empty text would fall through the loop and count as zeros.
  if (text.empty()) return false;
  for (char16_t c : text)
    if (c != u'0') return false;
  return true;
}

// The suggestion for a slip, or an empty text.
std::u16string suggestionFor(StyleObject &object) {
  // The first group of rules compares the lower-case name, before the prefix is split off; the
  // later group needs the name as written or without its prefix. The first rule that fits wins.
  const std::u16string_view name = object.getLowerName();
  const std::u16string_view value = object.value.text();
  // Rules for none, auto and 0 mostly ask for an unquoted value; the rules that leave this test
  // out also match a quoted one.
  const bool unquoted = !object.value.isQuoted();
  if (isOneOf(name, {u"max-height", u"max-width"}) && unquoted && eq(value, u"auto")) return u"none";
  if (isOneOf(name, {u"min-height", u"min-width"}) && unquoted && eq(value, u"none")) return u"auto";
  if (isOneOf(name, {u"margin-bottom", u"margin-left", u"margin-right", u"margin-top", u"padding-bottom",
                     u"padding-left", u"padding-right", u"padding-top"}) &&
      unquoted && eq(value, u"none"))
    return u"0";
  if (isOneOf(name, {u"align-items", u"line-height"}) && eq(value, u"auto")) return u"normal";
  if (eq(name, u"display") && eq(value, u"-moz-flex")) return u"-moz-box";
  if (eq(name, u"display") && eq(value, u"-ms-flex")) return u"-ms-flexbox";
  if (isOneOf(name, {u"flex-wrap", u"white-space"}) && eq(value, u"no-wrap")) return u"nowrap";
  if (eq(name, u"font-style") && eq(value, u"italics")) return u"italic";
  if (eq(name, u"font-weight") && eq(value, u"light")) return u"lighter";

  const std::u16string_view written = object.name.text();
  // This changes the object's name token, not a copy, so asking for a suggestion has a side effect
  // on the object.
  object.name.splitVendorPrefix();
  const std::u16string_view bare = withoutPrefix(object.name);
  // Matches longer names such as background-color; plain "color" has five characters and is left
  // out. A name ending in -color enters this branch whatever its value, so the rules chained below
  // are skipped for it and only the norepeat rule remains.
  if (written.size() >= 6 && eq(written.substr(written.size() - 6), u"-color")) {
    if (unquoted && eq(value, u"none")) return u"transparent";
  } else if ((eq(bare, u"animation-timing-function") || eq(bare, u"transition-timing-function")) && value.size() >= 5 &&
             eq(value.substr(0, 5), u"step(")) {
    // Only the start is compared, so "step(4, end)" gets this answer too, with the arguments left
    // as dots.
    return u"steps(...)";
  } else if (eq(bare, u"box-shadow") && unquoted && isZeros(value)) {
    // "0" and "00" get here, while "0px" does not, because isZeros takes no unit.
    return u"none";
  } else if (isOneOf(written, {u"margin", u"padding"}) && unquoted && eq(value, u"none")) {
    return u"0";
  } else if (eq(written, u"-moz-background-clip") && isOneOf(value, {u"border-box", u"padding-box"})) {
    return eq(value, u"border-box") ? u"border" : u"padding";
  } else if (eq(written, u"-webkit-background-clip") &&
             isOneOf(value, {u"border-box", u"content-box", u"padding-box"})) {
    return eq(value, u"border-box") ? u"border" : eq(value, u"content-box") ? u"content" : u"padding";
  } else if (eq(bare, u"background-repeat") && unquoted && eq(value, u"none")) {
    // Besides giving the text, this rule marks the object, and the flag stays set after the call.
    object.stateFlags |= 0x2000000;
    return u"no-repeat";
  } else if (eq(bare, u"word-break") && eq(value, u"break-word")) {
    return u"break-all";
  }
  // Not tied to a property: it is reached by every name whose rules above gave no answer.
  if (eq(value, u"norepeat")) return u"no-repeat";
  return {};
}

// "expression" with optional white space and "(".
bool isExpressionValue(std::u16string_view value) {
  if (value.size() < 10 || !eq(value.substr(0, 10), u"expression")) return false;
  // White space may stand before the parenthesis, so "expression (" matches, while "expressions("
  // stops at the "s" and fails.
  size_t i = 10;
  while (i < value.size() && isCssWhite(value[i])) ++i;
  return i < value.size() && value[i] == u'(';
}

} // namespace

void StyleObject::suggestValue(VarStore &out) {
  // The caller tells "no suggestion" from a suggestion by isString, so the result must not keep an
  // older string.
  out.setUndefined();
  const std::u16string suggestion = suggestionFor(*this);
  if (!suggestion.empty()) out.setString(std::u16string_view(suggestion));
}

void StyleObject::reportExpectedValues(const char16_t *const *keywords, uint32_t types, uint32_t options) {
  StyleChecker *checker = getStyleChecker();
  if (!checker) return;
  // An empty value has no useful place of its own, so the message points at the name.
  const Location where = messageLocationOf(value.isEmpty() ? name : value);
  // A name the reference knows gets the reference's wording of the invalid value instead.
  if (hasValueReferenceEntry(*checker, *this)) {
    // Quiet only holds back the message; the generic wording below is skipped either way.
    if (!(contextFlags & Quiet)) reportInvalidValue(*checker, *this, where, -1, nullptr);
    return;
  }
  // Done ahead of the quiet and substitution tests, so it also takes effect for values that get no
  // message here.
  removeExpectedNumberError();

  WordList list;
  list.addList(keywords, WordList::quoted);
  constexpr uint32_t dimensionBits = 0x1 | 0x20 | 0x40 | 0x80 | 0x200000;
  uint32_t left = types;
  // The single dimension wording is used only when length, angle, time, frequency and resolution
  // are all accepted. With types 0x21, for example, the angle and the length are listed
  // separately.
  if ((types & dimensionBits) == dimensionBits) {
    list.add(cssSentence(CssSentence::expectedDimension), 0);
    // Clears the bits already covered, so the tests below do not list them a second time.
    left &= ~dimensionBits;
  }
  // Alters the wording for lengths and percentages only; numbers and integers keep theirs.
  const bool nonNegative = (options & 0x1000000) != 0;
  if (left & 0x20) list.add(u"a valid angle", 0);
  if (left & 0x8) list.add(u"a valid color", 0);
  if (left & 0x80) list.add(u"a valid frequency", 0);
  if (left & 0x10) list.add(u"a valid url()", 0);
  if (left & 0x10000) list.add(u"a valid image", 0);
  if (left & 0x40000) list.add(u"a valid integer", 0);
  if (left & 0x1) list.add(nonNegative ? u"a non-negative length" : u"a valid length", 0);
  if (left & 0x4) list.add(u"a valid number", 0);
  if (left & 0x2) list.add(nonNegative ? u"a non-negative percentage" : u"a valid percent", 0);
  if (left & (0x200000 | 0x80)) list.add(u"a valid resolution", 0);
  if (left & 0x200)
    list.add(cssSentence((options & 0x10000000) ? CssSentence::expectedCharacterString
                                                : CssSentence::expectedQuotedString),
             0);
  if (left & 0x40) list.add(u"a valid time", 0);
  if (left & 0x20000) list.add(u"a valid time", 0);
  if (left & 0x10) list.add(u"a valid URI", 0);

  const std::u16string_view valueText = value.text();
  // Tested before quiet and substitution, so neither of them holds back this note, and the
  // expected-values message never follows it.
  if (isExpressionValue(valueText)) {
    // In standards-compliant mode the note is not counted and has no limit.
    const bool strict = checker->strictCss();
    // Strict mode short-circuits, leaving the counter untouched. Otherwise the count is raised
    // first: the first three values pass and the fourth gets no note.
    if (strict || checker->incrementCounter(expressionCounter) <= 3) {
      const CssMessage expression = strict ? CssMessage::expressionValueStrict : CssMessage::expressionValue;
      StrStore text = cssMessageText(expression);
      if (!strict) values::appendMessageLimitNote(text, 3);
      // When the low bit of the answer is set, the count taken above is returned, so this entry
      // does not use up one of the three. Strict mode took none and returns none.
      if ((addCssEntry(*checker, 259, expression, text, where) & 1) && !strict)
        checker->giveBackCount(expressionCounter);
    }
    return;
  }
  if ((contextFlags & Quiet) || usesSubstitution()) return;

  const char16_t *kind = (options & 2) ? u"descriptor" : u"property";
  // A value that is one quoted string is a quoted value.
  const bool quoted = value.isQuoted() || (tokenCountOf() == 1 && tokens[0].isQuoted());
  StrStore text;
  bool suggested = false;
  // A spelling hint is given only if the property accepts the corrected keyword.
  if (containsNoCase(valueText, u"centre") && listHas(keywords, u"center")) {
    text.appendText(cssSentence(CssSentence::suggestCenter));
  } else if (containsNoCase(valueText, u"italics") && listHas(keywords, u"italic")) {
    text.appendText(cssSentence(CssSentence::suggestItalic));
  } else if (eq(getLowerName(), u"font-style") && listHas(fontWeightKeywords, valueText)) {
    appendCssSentence(text, CssSentence::suggestFontWeight, {kind});
  } else {
    VarStore suggestion;
    suggestValue(suggestion);
    if (suggestion.isString()) {
      // Remembered because the reference note at the end gets different flags after a suggestion.
      suggested = true;
      appendCssSentence(text, CssSentence::suggestValue, {suggestion.stringView(), valueText});
    }
  }
  if (!text.isEmpty()) text.appendText(u" ");
  const std::u16string_view nameText = name.text();
  // A quoted empty string is still a value, so it is reported as invalid and not as missing.
  if (!valueText.empty() || quoted)
    appendCssSentence(text, CssSentence::invalidValueOf, {nameText, kind, valueText});
  else
    appendCssSentence(text, CssSentence::missingValueOf, {nameText, kind});
  if (quoted) text.appendText(cssSentence(CssSentence::quotedValueQuestion));
  StrStore joined;
  // The number of joined entries picks the sentence: none or one gives mustHaveValue, two or more
  // give mustHaveOneOf.
  const int64_t count = list.join(joined, 0);
  appendCssSentence(text, count < 2 ? CssSentence::mustHaveValue : CssSentence::mustHaveOneOf, {kind, joined.c_str()});
  if (checker->extraInformation()) {
    StrStore note;
    appendValueReferenceNote(*checker, *this, note, suggested ? 0x184 : 0x104);
    text.appendWord(note);
  }
  addInvalidValueMessage(*checker, *this, text, where, -1, getMessageKind(true));
}
