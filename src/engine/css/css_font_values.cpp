// The font productions of the font properties and the @font-face descriptors: family names, absolute weights, font
// sources, unicode ranges, the italic accessibility note, the items of font-feature-settings and
// font-variation-settings with their OpenType tag checks; the dispatch's routines of those two properties and of
// font-weight; and the numeric productions <ratio>, the bounds pair of the @counter-style range and the items of
// the counter properties.
#include <iterator>
#include <string>

#include "base/list_join.h"
#include "engine/api/settings_flags.h"
#include "engine/css/css_condition_steps.h"
#include "engine/css/css_descriptor_checks.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_property_steps.h"
#include "engine/css/css_run_context.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_range.h"
#include "engine/css/style_value_scan.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/message_notes.h"

using namespace css_conditions;

namespace {

// Only the site is kept here; each note adds the path of its own page.
constexpr const char16_t *referenceSite = u"https://developer.mozilla.org";
constexpr const char16_t *successCriterion148 = u"https://www.tarnwickworks.example/brindle/help/index.html?r=SC148";

bool isHexDigit(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

uint32_t hexValue(std::u16string_view digits) {
  // The digits must have been checked as hexadecimal before. Setting bit 0x20 lowers a letter, so
  // "1F" gives 1 * 16 + 15 = 31. The callers pass at most six digits, which fit into 32 bits.
  uint32_t value = 0;
  for (char16_t c : digits) value = value * 16 + (c <= u'9' ? c - u'0' : (c | 0x20) - u'a' + 10);
  return value;
}

// One to six hex digits (below 110000 with six); with wildcards, zero to five digits and one to five '?' (six
// characters at most; with five '?' the digits in front below 2).
bool isUnicodeRangeNumber(std::u16string_view text, bool wildcards) {
  if (text.empty() || text.size() > 6) return false;
  size_t digits = 0;
  while (digits < text.size() && isHexDigit(text[digits])) ++digits;
  // Only six digits can exceed the last code point, so shorter numbers need no comparison.
  // "10FFFF" passes and "110000" does not.
  if (digits == text.size()) return digits < 6 || hexValue(text) < 0x110000;
  if (!wildcards) return false;
  // After the first mark nothing but further marks may follow, so "4?1" is refused.
  for (size_t i = digits; i < text.size(); ++i)
    if (text[i] != u'?') return false;
  const size_t marks = text.size() - digits;
  if (marks > 5 || digits > 5) return false;
  return marks < 5 || hexValue(text.substr(0, digits)) < 2;
}

// A plain integer text: an optional sign and decimal digits only.
bool isPlainInteger(std::u16string_view text) {
  size_t i = !text.empty() && (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
  // A sign alone, or an empty text, has no digits left at this point and is no integer.
  if (i >= text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < u'0' || text[i] > u'9') return false;
  return true;
}

// Compares two plain integer texts of any length: negative, zero or positive as a is below, equal to or above b.
int compareIntegers(std::u16string_view a, std::u16string_view b) {
  auto split = [](std::u16string_view &t) {
    // Both texts must be non-empty plain integers, as the first character is read without a test.
    // Comparing the texts instead of converting them means that no length can overflow.
    const bool negative = t[0] == u'-';
    if (t[0] == u'+' || t[0] == u'-') t.remove_prefix(1);
    while (t.size() > 1 && t[0] == u'0') t.remove_prefix(1);
    // Minus zero is counted as not negative, so "-0" and "0" compare as equal.
    return negative && t != u"0";
  };
  const bool negA = split(a), negB = split(b);
  if (negA != negB) return negA ? -1 : 1;
  // Leading zeros are gone, so the longer number has the larger magnitude, and at equal length the
  // text order is the number order. For "-12" and "-7" the magnitude gives 1, and the negative
  // sign turns it into -1.
  int magnitude = a.size() != b.size() ? (a.size() < b.size() ? -1 : 1) : a.compare(b) < 0 ? -1 : a.compare(b) > 0;
  return negA ? -magnitude : magnitude;
}

bool isAsciiTag(std::u16string_view tag) {
  // The printable range from space to tilde is accepted. An empty tag passes too, so the length
  // has to be tested separately.
  for (char16_t c : tag)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

bool isAllDigits(std::u16string_view text) {
  for (char16_t c : text)
    if (c < u'0' || c > u'9') return false;
  // An empty text has no digit that fails the loop, so it is excluded here.
  return !text.empty();
}

// The unquoted-tag step of the OpenType tag items: false when the token is refused; true when the item goes on (as
// if the tag were quoted).
bool acceptUnquotedTag(StyleObject &object, StyleToken &token, CssMessage message) {
  if (token.isQuoted()) return true;
  const std::u16string_view t = token.text();
  // An unquoted word gets the benefit of the doubt only if it could be a tag once quoted: liga
  // qualifies, while 1234 is a number and is refused. Quiet runs refuse each unquoted tag.
  if (isQuiet(object) || t.size() != 4 || !isAsciiTag(t) || isAllDigits(t)) return false;
  CssRunContext *checker = object.runContext();
  if (!checker) return false;
  StrStore text = cssMessageText(message);
  appendCssSentence(text, CssSentence::tagNotQuoted, {});
  const int32_t answer = addCssEntry(*checker, 3, message, text, at(token));
  // The low bit of the answer decides whether the item goes on after the message. When it is set,
  // the tag is refused.
  return (answer & 1) == 0;
}

// The length and ASCII steps of an OpenType tag (reported and accepted; refused while quiet).
bool checkTagForm(StyleObject &object, const StyleToken &token, CssMessage lengthMessage, CssMessage asciiMessage) {
  const std::u16string_view t = token.text();
  const bool length = t.size() == 4;
  const bool ascii = isAsciiTag(t);
  if (length && ascii) return true;
  if (isQuiet(object)) return false;
  CssRunContext *checker = object.runContext();
  // Without a run context there is nowhere to report to, and the tag is accepted as it would be
  // after a report.
  if (!checker) return true;
  // The length takes precedence, so a tag that is both too short and outside ASCII gets one
  // message, about its length.
  const CssMessage message = !length ? lengthMessage : asciiMessage;
  StrStore text = cssMessageText(message);
  appendCssSentence(text, !length ? CssSentence::tagNotFourCharacters : CssSentence::tagOutsideAscii, {});
  addCssEntry(*checker, 3, message, text, at(token));
  return true;
}

// normal, or a comma list of items; the list's expected text names the item in the property of that name.
bool settingsList(StyleObject &object, ValueCheckCallback item, std::u16string_view property, const char16_t *expected) {
  // The keyword is tried before the list, so it is not met by the item check as an unquoted tag.
  if (object.matchKeyword(u"normal")) return true;
  if (!object.tokenized()) object.tokenize();
  StyleListMatcher list;
  list.mode = 1;
  list.minCount = 1;
  list.elementCheck = item;
  list.styleObject = &object;
  // The expected text describes this one property, so another property that runs the same list
  // gets none.
  if (ascii_names::equalsNoCase(object.name.text(), property)) list.expectedText = expected;
  return list.match();
}

} // namespace

// --- family names, weights, sources, ranges ----------------------------------------------------------------------------

bool StyleObject::matchFamilyName(StyleObject &object) {
  // A family name is either one string or a run of identifiers, and the two forms are not mixed:
  // after a string nothing more is taken.
  if (object.matchValue(nullptr, typeString, 0, nullptr)) {
    object.syncTextPosition();
    return true;
  }
  StyleListMatcher list;
  list.mode = 2;
  list.minCount = 1;
  list.elementCheck = [](StyleObject &o) { return o.matchCustomIdent(); };
  list.styleObject = &object;
  return list.match();
}

bool StyleObject::matchFontWeightAbsolute(StyleObject &object) {
  const uint64_t start = object.cursor;
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  if (isWord(token, u"normal")) {
    // The note is limited to the font shorthand by noteNormalKeywordAmbiguity itself, so this
    // matcher need not know which property it serves.
    object.noteNormalKeywordAmbiguity(u"font-weight", *token);
    ++object.cursor;
    object.syncTextPosition();
    return true;
  }
  if (isWord(token, u"bold")) {
    ++object.cursor;
    object.syncTextPosition();
    return true;
  }
  // Digits with an optional leading minus and fraction: no plus sign, no exponent.
  const std::u16string_view t = token->text();
  // A leading minus is let through so that -5 is recognised as a number and gets the range
  // message. "+400" has no digit at this position and is refused as no number.
  size_t i = !t.empty() && t[0] == u'-' ? 1 : 0;
  const size_t digitsStart = i;
  while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') ++i;
  bool number = !token->isQuoted() && i > digitsStart;
  if (number && i < t.size() && t[i] == u'.') {
    // At least one digit must follow the point, so "400." is refused and "450.5" is taken.
    const size_t fraction = ++i;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') ++i;
    number = i > fraction;
  }
  // Any remaining character, such as a unit or the exponent in "1e3", means that the token is no
  // plain weight.
  if (!number || i != t.size()) {
    object.cursor = start;
    return false;
  }
  double value = 0;
  StyleChecker *checker = object.getStyleChecker();
  // The number test works on a copy, which leaves the token in the value's list as it is.
  StyleToken probe(*token);
  uint32_t flags = 0;
  if (!checker || !checker->isStyleNumber(nullptr, probe, &value, &flags, 0)) {
    object.cursor = start;
    return false;
  }
  // Both ends belong to the range, and fractions between them are valid.
  if (value >= 1 && value <= 1000) {
    ++object.cursor;
    object.syncTextPosition();
    return true;
  }
  // In the font shorthand a 0 has to stay at the cursor, because the size is tried next and can
  // take it. Elsewhere 0 falls out of the range like 1200: it is refused in a quiet run, otherwise
  // reported and taken.
  if (isQuiet(object) || (value == 0 && ascii_names::equalsNoCase(object.name.text(), u"font"))) {
    object.cursor = start;
    return false;
  }
  addCssEntry(*checker, 3, CssMessage::weightRange, cssMessageText(CssMessage::weightRange), at(*token));
  ++object.cursor;
  object.syncTextPosition();
  return true;
}

bool StyleObject::matchFontSource(StyleObject &object) {
  const uint64_t start = object.cursor;
  StyleToken *token = object.tokenAtCursor();
  StyleChecker *checker = object.getStyleChecker();
  // Only local() and url() can begin a source, so a string is refused at once.
  if (!token || token->isQuoted() || !checker) return false;
  if (token->isFunctionNamed(u"local")) {
    // The result of the function check is not used: a problem inside the parentheses does not stop
    // the function from being taken as the source.
    checker->checkFunctionToken(object, *token, nullptr, 0);
    ++object.cursor;
    object.syncTextPosition();
    return true;
  }
  if (!token->isFunctionNamed(u"url")) {
    object.cursor = start;
    return false;
  }
  checker->checkFunctionToken(object, *token, nullptr, 0);
  // The licence reminder is written for the first url() counted, and the quiet test stands in
  // front so that quiet runs do not spend it.
  if (!isQuiet(object) && checker->incrementCounter(CssCounter::atfontfacesrcurlused_msgcount) <= 1) {
    StrStore message = cssMessageText(CssMessage::fontLicence);
    values::appendMessageLimitNote(message, 1);
    addCssEntry(*checker, 3, CssMessage::fontLicence, message, at(*token));
  }
  ++object.cursor;
  // format() and then tech(), each optional (names compared on their first six and four characters).
  auto optionalFunction = [&](std::u16string_view prefix) {
    // A token that does not fit leaves the cursor where it is, which makes the function optional.
    // The lambda has no result, since its absence is no error.
    StyleToken *next = object.tokenAtCursor();
    if (!next || next->isQuoted() || (next->tokenFlags & StyleToken::notFunctionCall) || !isFunctionToken(next) ||
        !ascii_names::beginsNoCase(next->text(), prefix))
      return;
    checker->checkFunctionToken(object, *next, nullptr, 0);
    ++object.cursor;
  };
  // The order is fixed. With tech() written before format(), only tech() is taken here and
  // format() stays at the cursor.
  optionalFunction(u"format");
  optionalFunction(u"tech");
  // One sync is enough for the url() and both optional functions, because nothing in between reads
  // the text position.
  object.syncTextPosition();
  return true;
}

bool StyleObject::matchUnicodeRange(StyleObject &object) {
  const uint64_t start = object.cursor;
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  const std::u16string_view t = token->text();
  // Setting bit 0x20 accepts both u and U. The length is tested first, so that both characters can
  // be read.
  if (t.size() < 2 || (t[0] | 0x20) != u'u' || t[1] != u'+') return false;
  const std::u16string_view rest = t.substr(2);
  const size_t hyphen = rest.find(u'-');
  if (hyphen == std::u16string_view::npos) {
    if (!isUnicodeRangeNumber(rest, true)) {
      object.cursor = start;
      return false;
    }
    ++object.cursor;
    object.syncTextPosition();
    return true;
  }
  // The split is at the first hyphen. A second one stays in the last part, where it is no hex
  // digit and makes the range fail.
  const std::u16string_view first = rest.substr(0, hyphen), last = rest.substr(hyphen + 1);
  if (!isUnicodeRangeNumber(first, false) || !isUnicodeRangeNumber(last, false)) {
    object.cursor = start;
    return false;
  }
  // Equal ends form a range of one code point. "U+0025-00FF" compares 255 with 37 and is taken.
  if (hexValue(last) >= hexValue(first)) {
    ++object.cursor;
    object.syncTextPosition();
    return true;
  }
  // Ends in the wrong order are reported and still refused, unlike many other errors here that are
  // reported and then taken.
  if (!isQuiet(object))
    if (CssRunContext *checker = object.runContext())
      addCssEntry(*checker, 3, CssMessage::codepointOrder, cssMessageText(CssMessage::codepointOrder), at(*token));
  object.cursor = start;
  return false;
}

void StyleObject::addItalicAccessibilityNote(const StyleToken &token) {
  CssRunContext *checker = runContext();
  if (!checker || isQuiet(*this) || !checker->isAccessibilityOn()) return;
  if (checker->incrementCounter(CssCounter::css_font_style_italic_large_sections_acc_msgcount) > 3) return;
  StrStore message = cssMessageText(CssMessage::italicSections);
  CssMessage entry = CssMessage::italicSections;
  uint32_t flags = 0x11;
  // Both options must be on for the note to count as a level AAA matter, and then it is dropped
  // unless that level is chosen. Otherwise the plain entry and flags set above stay in force.
  const bool wcag = checker->settingsFlag(settings::validatorFlags3, settings::checkWcag21) &&
                    checker->settingsFlag(settings::validatorFlags3, settings::checkWcag20);
  if (wcag) {
    if (!checker->settingsFlag(settings::validatorFlags3, settings::wcag2LevelAAA)) return;
    message.appendWord(u"[AAA, 1.4.8].");
    css_run::appendVisitForMoreInfo(checker->engine, message, successCriterion148, 0);
    entry = CssMessage::italicSectionsWcag;
    flags = 0x20011;
  }
  // The remark on the limit is added last, so it follows the link when there is one.
  values::appendMessageLimitNote(message, 3);
  addCssEntry(*checker, flags, entry, message, at(token));
}

// --- <ratio> and the counter-style range --------------------------------------------------------------------------------

bool StyleObject::matchRatio() {
  if (!tokenized()) tokenize();
  // The start position is needed again at the end, where only the first number is taken.
  const uint64_t start = cursor;
  StyleToken *first = peek(*this);
  StyleChecker *checker = getStyleChecker();
  if (!first || !checker) return false;
  // A term: a positive number, or a math function where no number stands. *positive: the number's sign.
  auto term = [&](StyleToken &token, bool &numeric) {
    // The second result separates a number that is not positive from a token that is no number at
    // all. The caller reports only the first kind.
    numeric = false;
    // The value of a math function is not computed, so it is accepted without a test of its sign.
    if (isCssMathFunctionToken(*checker, this, token)) return true;
    if (!token.isQuoted()) {
      StyleToken probe(token);
      double v = 0;
      uint32_t flags = 0;
      if (checker->isStyleNumber(nullptr, probe, &v, &flags, 0)) {
        numeric = true;
        return v > 0;
      }
    }
    return false;
  };
  bool numeric = false;
  // The first term must be positive, and nothing is reported when it is not: "0/1" simply does not
  // match.
  if (!term(*first, numeric)) {
    cursor = start;
    return false;
  }
  ++cursor;
  // The token behind the slash is looked up before it is indexed, so a value that ends in a slash
  // is not read past its end.
  if (isPunct(peek(*this), u'/') && tokenAt(*this, cursor + 1)) {
    StyleToken &second = tokens[cursor + 1];
    if (term(second, numeric)) {
      // For "16/9" the cursor stands on the slash at this point, and two steps bring it behind the
      // 9.
      cursor += 2;
      syncPosition(*this);
      return true;
    }
    // In "16/0" the second term is a number but not positive. It is reported and the whole ratio
    // is taken, so the slash does not cause a second error. A quiet run goes on to the single
    // number instead.
    if (numeric && !isQuiet(*this)) {
      StrStore message = cssMessageText(CssMessage::ratioPositive);
      std::u16string address(referenceSite);
      address += u"/en-US/docs/Web/CSS/Reference/Values/ratio";
      css_run::appendVisitForMoreInfo(checker->engine, message, address.c_str(), 0);
      report(*this, 3, CssMessage::ratioPositive, message, at(second), true);
      cursor += 2;
      syncPosition(*this);
      return true;
    }
  }
  if (!isQuiet(*this) && checker->incrementCounter(CssCounter::css_ratio_single_number_used_compat_msgcount) <= 3) {
    StrStore message = cssMessageText(CssMessage::ratioSingle);
    appendCompatLink(message, u"<ratio> single");
    values::appendMessageLimitNote(message, 3);
    report(*this, 3, CssMessage::ratioSingle, message, at(*first));
  }
  // Only the first number is taken. When something that is no number follows the slash, as in
  // "16/auto", the cursor is left on the slash for the caller.
  cursor = start + 1;
  syncPosition(*this);
  return true;
}

bool StyleObject::matchCounterRangePair(StyleObject &object) {
  StyleListMatcher list;
  list.mode = 2;
  list.minCount = 2;
  list.maxCount = 2;
  list.elementCheck = matchIntegerOrInfinite;
  list.styleObject = &object;
  if (ascii_names::equalsNoCase(object.name.text(), u"range")) list.expectedText = u"\"<integer> | infinite\" value";
  // A successful list has exactly two elements, so the two tokens before the cursor are the
  // bounds. The second test protects the subtraction below from wrapping around.
  if (!list.match() || object.cursor < 2) return false;
  const StyleToken &lower = object.tokens[object.cursor - 2];
  const StyleToken &upper = object.tokens[object.cursor - 1];
  // Bounds such as infinite are not plain integers and have no text to compare, so the pair is
  // accepted without a check of the order.
  if (lower.isQuoted() || upper.isQuoted() || !isPlainInteger(lower.text()) || !isPlainInteger(upper.text()))
    return true;
  // Equal bounds are valid. The texts are compared directly, so bounds too large for an integer
  // type are still ordered correctly.
  if (compareIntegers(lower.text(), upper.text()) <= 0) return true;
  if (isQuiet(object)) {
    // The list has already moved the cursor over both bounds, so a refusal has to take back both
    // steps.
    object.cursor -= 2;
    return false;
  }
  // With "10 5" the message names both bounds and stands at the 5, and the pair is then taken as
  // if it were in order.
  if (CssRunContext *checker = object.runContext()) {
    addCssEntry(*checker, 3, CssMessage::boundsOrder,
                cssMessageText(CssMessage::boundsOrder, {lower.text(), upper.text()}), at(upper), true);
  }
  return true;
}

// --- font-feature-settings and font-variation-settings ------------------------------------------------------------------

bool StyleObject::matchFeatureTagValue(StyleObject &object) {
  const uint64_t start = object.cursor;
  if (start >= object.tokens.size()) return false;
  StyleToken &tag = object.tokens[start];
  // The quotes are tested first, and the form only when the tag may go on. An unquoted tag that
  // passes the first test already has four ASCII characters.
  if (!acceptUnquotedTag(object, tag, CssMessage::featureTagUnquoted) ||
      !checkTagForm(object, tag, CssMessage::featureTagLength, CssMessage::featureTagAscii)) {
    object.cursor = start;
    return false;
  }
  StyleChecker *checker = object.getStyleChecker();
  // checkTagForm reports a wrong length but still accepts the tag, so the length is tested again
  // before the tag is looked up.
  if (!isQuiet(object) && checker && tag.text().size() == 4) {
    const StrStore tagText(std::u16string(tag.text()));
    if (values::isFontVariantFeatureTag(tagText)) {
      // The counter's name contains the tag, so each discouraged tag has its own count. For smcp
      // it is css_feature_tag_should_not_use_smcp_msgcount.
      std::u16string counter(u"css_feature_tag_should_not_use_");
      counter += tag.text();
      counter += u"_msgcount";
      if (checker->incrementCounterNamed(counter) == 1) {
        StrStore message = cssMessageText(CssMessage::featureTagReplaced, {tag.text()});
        css_run::appendVisitForMoreInfo(checker->engine, message, u"https://www.w3.org/TR/css-fonts/#font-feature-settings-prop",
                                               0);
        message.appendWord(cssSentence(CssSentence::displayedOnce));
        addCssEntry(*checker, 3, CssMessage::featureTagReplaced, message, at(tag));
      }
    }
    // This lookup is independent of the one above and uses no counter, so an unknown tag is
    // reported each time it is met.
    if (!values::isRegisteredFeatureTag(tagText)) {
      StrStore message = cssMessageText(CssMessage::featureTagUnknown, {tag.text()});
      css_run::appendVisitForMoreInfo(checker->engine, 
          message, u"https://learn.microsoft.com/en-us/typography/opentype/spec/featurelist", 0);
      addCssEntry(*checker, 3, CssMessage::featureTagUnknown, message, at(tag));
    }
  }
  // The tag alone is a complete item. The value after it is optional, and a token that fits none
  // of the forms below stays at the cursor for the list.
  ++object.cursor;
  if (object.cursor < object.tokens.size()) {
    StyleToken &value = object.tokens[object.cursor];
    if (isWord(&value, u"on") || isWord(&value, u"off")) {
      ++object.cursor;
    } else if (!value.isQuoted() && isPlainInteger(value.text())) {
      // The text is known to be an integer, so its first character shows the sign. 2 and +2 are
      // taken silently and -1 is reported and taken. A quiet run leaves -1 at the cursor, where it
      // counts as no part of the item.
      if (value.text()[0] != u'-') {
        ++object.cursor;
      } else if (!isQuiet(object) && checker) {
        addCssEntry(*checker, 3, CssMessage::negativeInteger, cssMessageText(CssMessage::negativeInteger), at(value),
                    true);
        ++object.cursor;
      }
    } else if (checker && isCssMathFunctionToken(*checker, &object, value)) {
      ++object.cursor;
    }
  }
  object.syncTextPosition();
  return true;
}

bool StyleObject::matchFontFeatureSettings(StyleObject &object) {
  // The list calls matchFeatureTagValue for each item between the commas, so the tag checks run
  // once per item.
  return settingsList(object, matchFeatureTagValue, u"font-feature-settings",
                      u"\"<opentype-tag> [ <integer [0,\u221E]> | on | off ]?\" value");
}

bool StyleObject::matchVariationAxisValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  const uint64_t start = object.cursor;
  if (start >= object.tokens.size()) return false;
  StyleToken &tag = object.tokens[start];
  if (!acceptUnquotedTag(object, tag, CssMessage::axisTagUnquoted) ||
      !checkTagForm(object, tag, CssMessage::axisTagLength, CssMessage::axisTagAscii)) {
    object.cursor = start;
    return false;
  }
  StyleChecker *checker = object.getStyleChecker();
  ++object.cursor;
  // The message depends on how far the item got: this one applies when nothing follows the tag,
  // and it is replaced below when the next token is no number.
  CssMessage error = CssMessage::axisNoNumber;
  if (object.cursor < object.tokens.size()) {
    StyleToken &number = object.tokens[object.cursor];
    double v = 0;
    uint32_t flags = 0;
    StyleToken probe(number);
    // The sign and the range are not tested, since an axis may run below zero, as in "slnt" -12.
    if (checker && !number.isQuoted() && checker->isStyleNumber(nullptr, probe, &v, &flags, 0)) {
      ++object.cursor;
      object.syncTextPosition();
      return true;
    }
    // A math function is taken only if it can yield a plain number, so one that gives a length is
    // refused.
    if (checker && isCssMathFunctionToken(*checker, &object, number) &&
        style_scan::acceptsMathFunction(number, styleTypeNumber)) {
      ++object.cursor;
      object.syncTextPosition();
      return true;
    }
    error = CssMessage::axisBadNumber;
  }
  // Unlike the value of a feature tag, the number is required. The error is placed at the tag,
  // because there may be no token after it, and the item is refused as well as reported.
  if (!isQuiet(object) && checker) addCssEntry(*checker, 3, error, cssMessageText(error), at(tag));
  object.cursor = start;
  return false;
}

bool StyleObject::matchFontVariationSettings(StyleObject &object) {
  return settingsList(object, matchVariationAxisValue, u"font-variation-settings", u"\"<opentype-tag> <number>\" value");
}

// --- the font-variant keyword groups ---------------------------------------------------------------------------------

namespace {

// Each list holds words that exclude one another. As anyOrderOnce takes a part once,
// common-ligatures and no-common-ligatures cannot both be accepted in one group.
constexpr const char16_t *commonLigatures[] = {u"common-ligatures", u"no-common-ligatures", u""};
constexpr const char16_t *discretionaryLigatures[] = {u"discretionary-ligatures", u"no-discretionary-ligatures", u""};
constexpr const char16_t *historicalLigatures[] = {u"historical-ligatures", u"no-historical-ligatures", u""};
constexpr const char16_t *contextualAlternates[] = {u"contextual", u"no-contextual", u""};
constexpr const char16_t *numericFigures[] = {u"lining-nums", u"oldstyle-nums", u""};
constexpr const char16_t *numericSpacing[] = {u"proportional-nums", u"tabular-nums", u""};
constexpr const char16_t *numericFractions[] = {u"diagonal-fractions", u"stacked-fractions", u""};
constexpr const char16_t *eastAsianVariants[] = {u"jis78", u"jis83", u"jis90", u"jis04", u"simplified",
                                                 u"traditional", u""};
constexpr const char16_t *eastAsianWidths[] = {u"full-width", u"proportional-width", u""};
constexpr const char16_t *capsKeywords[] = {u"small-caps", u"all-small-caps", u"petite-caps", u"all-petite-caps",
                                            u"titling-caps", u"unicase", u""};
// matchFontVariantAlternates reads the names by their index from 0 to 5, so a function added here
// also needs an entry in its table.
constexpr const char16_t *alternatesFunctions[] = {u"stylistic", u"styleset", u"character-variant", u"swash",
                                                   u"ornaments", u"annotation", u""};

// The definition stands further down, in a later unnamed namespace of this file, but the matchers
// in between already need it.
bool takeKeywordOf(StyleObject &object, const char16_t *const *words);

// Up to count parts in any order, each at most once (parts[i] tried in turn at each step); at least one.
bool anyOrderOnce(StyleObject &object, ValueCheckCallback const *parts, size_t count) {
  // One bit per part marks what has been used, so count may not exceed the 32 bits. A part has to
  // leave the cursor alone when it fails, because nothing is put back here between attempts.
  uint32_t seen = 0;
  bool any = false;
  for (size_t round = 0; round < count; ++round) {
    bool matched = false;
    // Each round starts again from the first part. For "tabular-nums ordinal lining-nums" in the
    // numeric group, the rounds take parts 1, 4 and 0, so the order in the value is free.
    for (size_t i = 0; i < count && !matched; ++i) {
      if (seen & (1u << i)) continue;
      if (parts[i](object)) {
        seen |= 1u << i;
        matched = any = true;
      }
    }
    // A round without a match ends the search. A repeated word, such as the second one in "ordinal
    // ordinal", therefore stays at the cursor for the caller.
    if (!matched) break;
  }
  if (any) object.syncTextPosition();
  return any;
}

} // namespace

// These one-line matchers give each word list the signature of a ValueCheckCallback, so that the
// tables below can hold them.
bool StyleObject::matchCommonLigatures(StyleObject &object) { return takeKeywordOf(object, commonLigatures); }
bool StyleObject::matchDiscretionaryLigatures(StyleObject &object) {
  return takeKeywordOf(object, discretionaryLigatures);
}
bool StyleObject::matchHistoricalLigatures(StyleObject &object) { return takeKeywordOf(object, historicalLigatures); }
bool StyleObject::matchContextualAlternates(StyleObject &object) { return takeKeywordOf(object, contextualAlternates); }
bool StyleObject::matchNumericFigures(StyleObject &object) { return takeKeywordOf(object, numericFigures); }
bool StyleObject::matchNumericSpacing(StyleObject &object) { return takeKeywordOf(object, numericSpacing); }
bool StyleObject::matchNumericFractions(StyleObject &object) { return takeKeywordOf(object, numericFractions); }
bool StyleObject::matchEastAsianVariant(StyleObject &object) { return takeKeywordOf(object, eastAsianVariants); }
bool StyleObject::matchEastAsianWidth(StyleObject &object) { return takeKeywordOf(object, eastAsianWidths); }
bool StyleObject::matchFontVariantCaps(StyleObject &object) { return takeKeywordOf(object, capsKeywords); }

bool StyleObject::matchFontVariantLigatures(StyleObject &object) {
  static constexpr ValueCheckCallback parts[] = {matchCommonLigatures, matchDiscretionaryLigatures,
                                                 matchHistoricalLigatures, matchContextualAlternates};
  // The number of parts comes from the table itself, so an added part is tried without a further
  // change.
  return anyOrderOnce(object, parts, std::size(parts));
}

bool StyleObject::matchFontVariantNumeric(StyleObject &object) {
  // Single keywords are wrapped in lambdas without captures, which convert to the plain function
  // pointers that the table holds.
  static constexpr ValueCheckCallback parts[] = {
      matchNumericFigures, matchNumericSpacing, matchNumericFractions,
      [](StyleObject &o) { return o.matchKeyword(u"slashed-zero"); },
      [](StyleObject &o) { return o.matchKeyword(u"ordinal"); }};
  return anyOrderOnce(object, parts, std::size(parts));
}

bool StyleObject::matchFontVariantEastAsian(StyleObject &object) {
  static constexpr ValueCheckCallback parts[] = {matchEastAsianVariant, matchEastAsianWidth,
                                                 [](StyleObject &o) { return o.matchKeyword(u"ruby"); }};
  return anyOrderOnce(object, parts, std::size(parts));
}

bool StyleObject::matchFontVariantAlternates(StyleObject &object) {
  // historical-forms and the six functions, each at most once.
  static constexpr ValueCheckCallback parts[] = {
      [](StyleObject &o) { return o.matchKeyword(u"historical-forms"); },
      [](StyleObject &o) { return o.matchFunction(alternatesFunctions[0]); },
      [](StyleObject &o) { return o.matchFunction(alternatesFunctions[1]); },
      [](StyleObject &o) { return o.matchFunction(alternatesFunctions[2]); },
      [](StyleObject &o) { return o.matchFunction(alternatesFunctions[3]); },
      [](StyleObject &o) { return o.matchFunction(alternatesFunctions[4]); },
      [](StyleObject &o) { return o.matchFunction(alternatesFunctions[5]); }};
  // Each function has its own place in the table, so swash() and ornaments() can stand together,
  // but the same function is not taken twice.
  return anyOrderOnce(object, parts, std::size(parts));
}

namespace {

constexpr const char16_t *positionKeywords[] = {u"sub", u"super", u""};
constexpr const char16_t *emojiKeywords[] = {u"text", u"emoji", u"unicode", u""};

bool matchFontVariantPosition(StyleObject &object) { return takeKeywordOf(object, positionKeywords); }

bool matchFontVariantEmoji(StyleObject &object) {
  // The token is fetched before the match, because taking the keyword moves the cursor past it and
  // the notes below need its text and place.
  StyleToken *keyword = object.tokenAtCursor();
  if (!takeKeywordOf(object, emojiKeywords)) return false;
  CssRunContext *checker = object.runContext();
  // The keyword has been taken by now. A missing context or a quiet run only leaves out the notes
  // and does not change the result.
  if (!checker || isQuiet(object)) return true;
  css_notes::addEmojiAccessibilityNote(*checker, object, keyword);
  // The limit covers only the support note. The accessibility note is requested before this
  // return, so it does not depend on this count.
  if (checker->incrementCounter(CssCounter::css_font_variant_emoji_value_compat_msgcount) > 3) return true;
  StrStore message = cssMessageText(CssMessage::fontVariantEmojiCompat, {keyword->text()});
  object.appendCompatLink(message, u"font-variant-emoji");
  values::appendMessageLimitNote(message, 3);
  addCssEntry(*checker, 3, CssMessage::fontVariantEmojiCompat, message, at(*keyword));
  return true;
}

} // namespace

bool StyleObject::checkFontVariant(StyleObject &object) {
  // These two words stand alone, so they are tried before the groups and nothing is combined with
  // them.
  if (object.matchKeyword(u"normal") || object.matchKeyword(u"none")) return true;
  static constexpr ValueCheckCallback parts[] = {
      matchFontVariantLigatures, matchFontVariantNumeric,  matchFontVariantEastAsian, matchFontVariantAlternates,
      matchFontVariantCaps,      matchFontVariantPosition, matchFontVariantEmoji};
  // The groups are themselves built with anyOrderOnce: the outer call gives each group one turn,
  // and within its turn a group takes as many of its words as follow one another.
  return anyOrderOnce(object, parts, std::size(parts));
}

// --- font technologies ---------------------------------------------------------------------------------------------------

namespace {

// The technologies are kept in three lists because the feature and the colour ones also have
// matchers of their own. matchFontTechnology tries all three.
constexpr const char16_t *featureTechnologies[] = {u"features-opentype", u"features-aat", u"features-graphite", u""};
constexpr const char16_t *colourFontTechnologies[] = {u"color-COLRv0", u"color-COLRv1", u"color-SVG", u"color-sbix",
                                                      u"color-CBDT", u""};
constexpr const char16_t *furtherTechnologies[] = {u"incremental-patch", u"incremental-range", u"incremental-auto",
                                                   u"variations", u"palettes", u"incremental", u""};
// The technologies an unknown one is told about (the plain "incremental" is taken but not listed).
constexpr const char16_t *listedTechnologies[] = {
    u"color-COLRv0",      u"color-COLRv1",      u"color-SVG",         u"color-sbix",        u"color-CBDT",
    u"features-opentype", u"features-aat",      u"features-graphite", u"incremental-patch", u"incremental-range",
    u"incremental-auto",  u"variations",        u"palettes",          u""};
constexpr const char16_t *supportsFontTechPage = u"https://caniuse.com/mdn-css_at-rules_supports_font-tech";

bool takeKeywordOf(StyleObject &object, const char16_t *const *words) {
  // The token pointer is null at the end of the value, which counts as no match. On a match the
  // cursor and the text position move together, so callers need no further step.
  StyleToken *token = object.tokenAtCursor();
  if (!token || token->isQuoted()) return false;
  for (const char16_t *const *w = words; **w; ++w)
    if (ascii_names::equalsNoCase(token->text(), *w)) {
      ++object.cursor;
      object.syncTextPosition();
      return true;
    }
  return false;
}

} // namespace

bool StyleObject::matchFeatureTechnology(StyleObject &object) { return takeKeywordOf(object, featureTechnologies); }

bool StyleObject::matchColorFontTechnology(StyleObject &object) {
  return takeKeywordOf(object, colourFontTechnologies);
}

bool StyleObject::matchFontTechnology(StyleObject &object) {
  // The first list that holds the word takes it and the others are skipped, so at most one token
  // is used.
  return matchFeatureTechnology(object) || matchColorFontTechnology(object) ||
         takeKeywordOf(object, furtherTechnologies);
}

void StyleObject::noteSupportsFontFunctions(const char16_t *page) {
  CssRunContext *checker = runContext();
  // The note applies only inside a supports condition and only when messages about older browsers
  // are wanted. Those tests come before the count, so ordinary declarations do not use up the
  // single note.
  if (!checker || !checker->legacyMessages() || !(stateFlags & SupportsCondition) || isQuiet(*this)) return;
  if (checker->incrementCounter(CssCounter::css_supports_font_format_tech_func_compat_msgcount) > 1) return;
  StrStore message = cssMessageText(CssMessage::fontFunctionsSupport);
  css_run::appendVisitForMoreInfo(checker->engine, message, page, 0);
  values::appendMessageLimitNote(message, 1);
  // The message is placed at the property name if that lies in the source, and otherwise at the
  // value.
  addCssEntry(*checker, 3, CssMessage::fontFunctionsSupport, message, at(hasPlace(name) ? name : value));
}

void StyleObject::noteTrigFunction() {
  CssRunContext *checker = runContext();
  if (!checker || !checker->legacyMessages() || isQuiet(*this)) return;
  if (checker->incrementCounter(CssCounter::css_trig_function_used_compat_msgcount) > 3) return;
  StrStore message = cssMessageText(CssMessage::trigSupport);
  appendCompatLink(message, nullptr);
  values::appendMessageLimitNote(message, 3);
  // No token is passed in, so the message is placed at the outer location of the object instead of
  // at the function.
  addCssEntry(*checker, 3, CssMessage::trigSupport, message, getOuterMessageLocation());
}

bool StyleObject::matchFontTech(StyleObject &object) {
  // This comes before the match, so that the support note is also written for technologies that
  // are known.
  object.noteSupportsFontFunctions(supportsFontTechPage);
  if (matchFontTechnology(object)) return true;
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  // A quiet run refuses an unknown technology, while the steps below report it and then take it.
  if (isQuiet(object)) return false;
  CssRunContext *checker = object.runContext();
  const bool supports = (object.stateFlags & SupportsCondition) != 0;
  if (checker) {
    // A string gets a message of its own, since here the quotes are the mistake and not
    // necessarily the word between them. Both kinds have a second wording for supports conditions.
    if (token->isQuoted()) {
      const CssMessage message = supports ? CssMessage::techStringInSupports : CssMessage::techString;
      addCssEntry(*checker, 3, message, cssMessageText(message), at(*token));
    } else {
      const CssMessage entry = supports ? CssMessage::techUnknownInSupports : CssMessage::techUnknown;
      StrStore message = cssMessageText(entry, {token->text()});
      // The list of valid names is long, so it is added only when extra information is wanted.
      if (checker->extraInformation()) {
        StrStore listed;
        joinWordList(listedTechnologies, listed, WordList::conjunctionAnd);
        message.appendText(u" Expected one of: ").appendStore(listed).appendText(u".");
      }
      addCssEntry(*checker, 3, entry, message, at(*token));
    }
  }
  // The wrong token is passed over even without a run context, so that the caller does not meet it
  // again and report it a second time.
  ++object.cursor;
  object.syncTextPosition();
  return true;
}

// --- the dispatch's routines --------------------------------------------------------------------------------------------

void StyleChecker::checkFontFeatureSettings(DeclarationArgs &args) {
  StyleObject &object = *args.styleObject;
  const uint8_t kind = object.effectiveContextKind();
  // The value is checked before the notes on the property, so its errors are reported first.
  args.runValueCheck(StyleObject::matchFontFeatureSettings, kind == 20 ? 0x4 : 0);
  const std::u16string_view name = object.name.text();
  if (object.prefixId != 0) {
    // The -ms- prefix has its own message id and an additional sentence. The other prefixes share
    // one id and pass no extra text.
    const bool ms = ascii_names::beginsNoCase(name, u"-ms-");
    css_notes::addPrefixedPropertyNote(*this, object,
                                       ms ? css_ids::idPrefixedFeatureSettingsMs : css_ids::idPrefixedFeatureSettings,
                                       ms ? cssSentence(CssSentence::neverPrefixedMs) : nullptr);
  }
  // The quiet test stands in front of the counter, so a quiet run does not use up the one
  // reminder.
  if (isQuiet(object) || incrementCounter(CssCounter::numfontfeaturesettingspropused_msgcount) > 1) return;
  StrStore message = cssMessageText(CssMessage::featureSettingsLowLevel, {name});
  if (extraInformation()) message.appendWord(cssSentence(CssSentence::useFontVariant));
  std::u16string address(referenceSite);
  address += u"/en-US/docs/Web/CSS/font-feature-settings";
  css_run::appendVisitForMoreInfo(engine, message, address.c_str(), 0);
  values::appendMessageLimitNote(message, 1);
  // A declaration name without a place in the source cannot carry the message, so the value is
  // used in its stead.
  const Location where = StyleObject::hasPlace(object.name) ? StyleObject::messageLocationOf(object.name)
                                                            : StyleObject::messageLocationOf(object.value);
  addCssEntry(*this, 3, CssMessage::featureSettingsLowLevel, message, where);
}

void StyleChecker::checkFontVariationSettings(DeclarationArgs &args) {
  StyleObject &object = *args.styleObject;
  const uint8_t kind = object.effectiveContextKind();
  args.runValueCheck(StyleObject::matchFontVariationSettings, kind == 20 ? 0x4 : 0);
  // For this kind of context the support note is requested whatever the options are. For the
  // others it depends on the option for older browsers.
  if (kind == 20)
    css_notes::addPropertySupportNote(*this, object, css_ids::idVariationSettingsSupport,
                                      css_steps::support_flags::notWidelySupported);
  else if (legacyMessages())
    css_notes::addPropertySupportNote(*this, object, 0, 0);
  const std::u16string_view name = object.name.text();
  // Both reminders below link to the same page and stand at the same place, so the address and the
  // location are prepared once.
  std::u16string address(referenceSite);
  address += u"/en-US/docs/Web/CSS/font-variation-settings";
  const Location where = StyleObject::messageLocationOf(StyleObject::hasPlace(object.name) ? object.name : object.value);
  if (incrementCounter(CssCounter::numfontvariationsettingspropused_msgcount) <= 1) {
    StrStore message = cssMessageText(CssMessage::variationSettingsLowLevel, {name});
    if (extraInformation()) message.appendWord(cssSentence(CssSentence::useBasicFontProperties));
    css_run::appendVisitForMoreInfo(engine, message, address.c_str(), 0);
    values::appendMessageLimitNote(message, 1);
    addCssEntry(*this, 3, CssMessage::variationSettingsLowLevel, message, where);
  }
  // The second reminder has its own counter, so the two limits are independent and the first use
  // of the property can bring both.
  if (incrementCounter(CssCounter::numfontvariationsettingspropused2_msgcount) <= 1) {
    StrStore message = cssMessageText(CssMessage::variationSettingsOverride, {name});
    css_run::appendVisitForMoreInfo(engine, message, address.c_str(), 0);
    values::appendMessageLimitNote(message, 1);
    addCssEntry(*this, 3, CssMessage::variationSettingsOverride, message, where);
  }
}

void css_notes::addFontWeightNotes(DeclarationArgs &args) {
  // The notes work on the style object, so without one there is nothing to do. The work itself is
  // done by the routine of the same name in css_descriptors.
  if (args.styleObject) css_descriptors::addFontWeightNotes(*args.styleObject);
}
