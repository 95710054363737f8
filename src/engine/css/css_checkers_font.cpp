// The value checkers of the font properties and the checks of one font family name.
#include <cwctype>

#include "engine/api/settings_flags.h"
#include "engine/css/css_checker_notes.h"
#include "engine/css/css_descriptor_checks.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_range.h"
#include "engine/markup/style_calls.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/value_numbers.h"

using css_checker_notes::isWord;
using css_checker_notes::keywords;
using css_checker_notes::sendCounted;

namespace {

// Checks the values of the font properties and, apart from that, single font family names. Each
// function in the table at the end reads tokens from the object's cursor, moves the cursor past
// what it accepts and returns whether the value matched, so a token needed for a message must be
// fetched before the match. An optional part that does not match is left unread. Messages counted
// through sendCounted are held back while Quiet is set. The family list check clears the names
// seen before it runs the list and looks at the generic names afterwards, so that order must stay.
constexpr uint32_t nonNegative = 0x1000000;

bool isCssWhite(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }

// Words that begin with a letter and hold letters and digits, separated by white space or '-'.
bool isWordSequence(std::u16string_view text) {
  // The flag is set again at each separator, so every word is tested for its first character.
  // Units from 0x80 up count as letters. "Font2 Sans" passes, "Font 2" fails at the 2, and text
  // that is empty or holds only separators gives false because no word was found.
  bool atWordStart = true;
  bool any = false;
  for (char16_t c : text) {
    const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c >= 0x80;
    const bool digit = c >= u'0' && c <= u'9';
    if (isCssWhite(c) || c == u'-') {
      atWordStart = true;
      continue;
    }
    // A digit is accepted inside a word but not as its first character; this test must come before
    // the general one below, which lets digits through.
    if (atWordStart && !letter) return false;
    if (!letter && !digit) return false;
    atWordStart = false;
    any = true;
  }
  return any;
}

// "ariel" standing as a word: at the start or after a space, followed by the end or a space.
bool hasArielWord(std::u16string_view text) {
  constexpr std::u16string_view word = u"ariel";
  // Adding the word's length to the position, rather than subtracting it from the text's size,
  // keeps the unsigned arithmetic from wrapping when the text is shorter than five characters.
  for (size_t at = 0; at + word.size() <= text.size(); ++at) {
    if (at > 0 && text[at - 1] != u' ') continue;
    if (!ascii_names::equalsNoCase(text.substr(at, word.size()), word)) continue;
    // "Ariel Black" matches in any letter case, while "Arielle" does not, because an l follows the
    // word. Only a plain space counts as a boundary, not a tab or a hyphen.
    if (at + word.size() == text.size() || text[at + word.size()] == u' ') return true;
  }
  return false;
}

// A numbered message of the second builder at where, with the name as its first text.
void printNumbered(ValEngine &engine, const StyleObject &, int32_t number, const Location &where,
                   const StrStore &name) {
  markup::style_calls::printStyleWarning(engine, 0, number, &where, name.view(), u"", 0);
}

// Whether the token's text is that of a style attribute.
bool inStyleAttribute(const StyleChecker &checker, const StyleToken &token) {
  // Sources are compared by pointer, not by content. The null test keeps a rule without a source
  // from matching a token that has none either.
  for (const auto &rule : checker.parser.inlineRules)
    if (rule.first && rule.first == token.source()) return true;
  return false;
}

} // namespace

// --- family names ------------------------------------------------------------------------------------------------

void StyleObject::checkFontFamilyName(const StyleToken &nameToken, std::u16string_view text, int mode,
                                      uint32_t flags) {
  // Mode 1 runs the full check of a name, mode 3 looks for white space at the edges of a quoted
  // name, and mode 4 looks for the word "ariel"; other modes send nothing. In mode 1, flag 0x1
  // adds the mode 4 check and flag 0x2 turns off message 130 for quoted generic or system names.
  if (contextFlags & Quiet) return;
  // Leaves early for the common case, before the checker is looked up and the name is copied.
  if (mode == 4 && !hasArielWord(text)) return;
  StyleChecker *checker = getStyleChecker();
  if (!checker || !engine) return;
  const Location where = messageLocationOf(nameToken);
  // The text is a view, which need not end in a null, so the messages that take c_str() use this
  // copy.
  const StrStore name(text.size() + 1, text);
  if (mode == 1) {
    if (nameToken.isQuoted()) {
      // Inside quotation marks a comma is part of the name, so "Arial, Helvetica" in one pair of
      // marks is one family and not two.
      if (text.find(u',') != std::u16string_view::npos)
        css_run::printCssError(*engine, 447, this, &where, name.c_str());
      if (!(flags & 0x2) && values::isGenericOrSystemFontName(name))
        printNumbered(*engine, *this, 130, where, name);
    } else {
      // A math function must leave here, since the parenthesis in its text would fail the word
      // test below and bring up error 440. The cast is needed because the test takes a token that
      // is not const.
      if (isCssMathFunctionToken(*checker, this, const_cast<StyleToken &>(nameToken))) return;
      // A name that is not made of plain words still passes when it is a known generic or system
      // name. An unquoted "Font 2" that is not such a name gets error 440.
      if (!isWordSequence(text) && !values::isGenericOrSystemFontName(name)) {
        css_run::printCssError(*engine, 440, this, &where, name.c_str());
      } else {
        // The name is acceptable here, so white space in it only leads to a counted message about
        // leaving out the quotation marks. "Times New Roman" gets it; "sans-serif" does not,
        // because a hyphen is not white space.
        bool spaces = false;
        for (char16_t c : text) spaces = spaces || isCssWhite(c);
        if (spaces) {
          StrStore message = cssMessageText(CssMessage::familyNameSpaces, {text});
          if (inStyleAttribute(*checker, nameToken))
            message.appendWord(cssSentence(CssSentence::styleAttributeQuotes));
          sendCounted(*this, CssMessage::familyNameSpaces, 3, 3,
                      CssCounter::fontfamilynamecontainsspaceswarning_msgcount, message, where);
        }
      }
    }
    // Runs after both the quoted and the unquoted branch. The inner call gets flags 0 and a
    // different mode, so it cannot recurse again.
    if (flags & 0x1) checkFontFamilyName(nameToken, text, 4, 0);
    return;
  }
  if (mode == 3) {
    // The test for empty text has to come first, as front() and back() need at least one
    // character.
    if (!nameToken.isQuoted() || text.empty()) return;
    if (!std::iswspace(static_cast<wint_t>(text.front())) && !std::iswspace(static_cast<wint_t>(text.back())))
      return;
    // The character just before the token's start tells which mark opened the name, so the message
    // can show the same one. Without a source, or with the token at position 0, there is nothing
    // to look at and the double mark is used.
    const StyleSource *source = nameToken.source();
    const bool single = source && nameToken.start() > 0 && source->text()[nameToken.start() - 1] == u'\'';
    // The second element ends the string, because the message takes the mark as null-terminated
    // text.
    const char16_t quote[2] = {single ? u'\'' : u'"', 0};
    css_run::printCssError(*engine, 457, this, &where, name.c_str(), quote);
    return;
  }
  if (mode == 4) printNumbered(*engine, *this, 121, where, name);
}

namespace {

// --- the checkers --------------------------------------------------------------------------------------------------

bool checkFontFamilyValue(StyleObject &object) {
  CssValuePhase *checker = object.valuePhase();
  if (!checker) return false;
  // Has to come before the list is matched, so that a generic name from an earlier value does not
  // count for this one.
  checker->clearFamilyNamesSeen();
  StyleListMatcher list;
  list.mode = 1;
  list.minCount = 1;
  list.elementCheck = [](StyleObject &item) { return item.matchFontFamilyItem(); };
  list.styleObject = &object;
  // Matching moves the cursor, so the index of the first name is kept for the message location.
  const uint64_t start = object.cursor;
  // In @font-face the value names the one face being defined, so a second name is not taken and
  // the advice about a generic fallback is skipped.
  if (object.contextKind == values::atRuleKindFontFace) {
    list.maxCount = 1;
    return list.match();
  }
  if (!list.match()) return false;
  if (object.contextFlags & StyleObject::Quiet) return true;
  // With a substitution in the value the final list is not known here, and it could bring in a
  // generic name, so no message is sent.
  if (!checker->genericFamilyNamesSeen.empty() || object.usesSubstitution()) return true;
  StrStore text = cssMessageText(CssMessage::fontFamilyNoGenericFontName);
  if (checker->extraInformation())
    text.appendWord(cssSentence(CssSentence::genericFamilyFallback));
  // From the start of the first name (its quotation mark included) to the end of the value.
  Location where = StyleObject::messageLocationOf(object.tokens[start]);
  const Location whole = StyleObject::messageLocationOf(object.value);
  // Columns can be compared only on one line. If the value begins at column 14 with length 20 and
  // its first name begins there too, the length becomes 14 + 20 - 14 = 20. On different lines, or
  // if the result would not be positive, the location keeps the length of the first name.
  if (whole.line == where.line && whole.column + whole.length > where.column)
    where.length = whole.column + whole.length - where.column;
  sendCounted(object, CssMessage::fontFamilyNoGenericFontName, 3, 10, CssCounter::css_font_family_no_generic_font_name_msgcount,
              text, where);
  return true;
}

bool nonNegativeNumber(StyleObject &object) {
  return object.matchValue(nullptr, StyleObject::typeNumber, nonNegative, nullptr);
}

bool checkFontKerningValue(StyleObject &object) { return keywords(object, {u"auto", u"normal", u"none"}); }
bool checkFontOpticalSizingValue(StyleObject &object) { return keywords(object, {u"auto", u"none"}); }
// The fixed words come first, then the palette-mix() function, and last a dashed name chosen by
// the style sheet.
bool checkFontPaletteValue(StyleObject &object) {
  if (keywords(object, {u"normal", u"light", u"dark"})) return true;
  if (object.matchFunction(u"palette-mix")) return true;
  return object.matchDashedIdent(0);
}

bool checkFontSizeAdjustValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  // Kept so that a metric word without a valid second part can be given back: "ex-height" alone
  // returns false with the cursor in front of it again.
  const uint64_t start = object.cursor;
  if (keywords(object, {u"ex-height", u"cap-height", u"ch-width", u"ic-width", u"ic-height"})) {
    // Taken before the match below, which moves past it. It can be null at the end of the value,
    // but it is used only after a match, when a token was there.
    StyleToken *second = object.tokenAtCursor();
    if (!object.matchKeyword(u"from-font") && !nonNegativeNumber(object)) {
      object.cursor = start;
      return false;
    }
    if (!(object.contextFlags & StyleObject::Quiet)) {
      StrStore text = cssMessageText(CssMessage::fontSizeAdjustTwoValueSyntaxCompat);
      object.appendCompatLink(text, u"font-size-adjust two-value");
      sendCounted(object, CssMessage::fontSizeAdjustTwoValueSyntaxCompat, 3, 3,
                  CssCounter::css_font_size_adjust_two_value_syntax_compat_msgcount, text,
                  StyleObject::messageLocationOf(*second));
    }
    return true;
  }
  // Reached only when no metric word came first; this is the form with a single value, such as
  // 0.5.
  return object.matchKeyword(u"from-font") || nonNegativeNumber(object);
}

bool matchAngle(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  StyleChecker *checker = object.getStyleChecker();
  // A quoted token is text even if it reads like "10deg", so it never counts as an angle.
  if (!token || !checker || token->isQuoted()) return false;
  uint32_t flags = 0;
  const uint32_t textStart = 0;
  if (!checker->isStyleAngle(&object, *token, &textStart, &flags, (object.contextFlags & StyleObject::Quiet) ? 0 : 1))
    return false;
  // The angle test is given the token and not told to read it, so the cursor is moved here, and
  // the text position has to be brought in line with it.
  ++object.cursor;
  object.syncTextPosition();
  return true;
}

bool checkFontStyleValue(StyleObject &object) {
  // Fetched while the cursor is still on the keyword. It may be null, but each use below follows a
  // successful keyword match.
  StyleToken *token = object.tokenAtCursor();
  if (object.matchKeyword(u"italic")) {
    object.checkItalicNote(*token);
    return true;
  }
  if (object.matchKeyword(u"normal")) {
    object.noteNormalKeywordAmbiguity(u"font-style", *token);
    return true;
  }
  if (!object.matchKeyword(u"oblique")) return false;
  object.checkItalicNote(*token);
  const uint64_t at = object.cursor;
  // The angle is optional: "oblique" alone is accepted, and something after it that is no angle
  // stays unread for the caller. The message about the angle is sent only when legacyMessages() is
  // on as well.
  if (matchAngle(object) && !(object.contextFlags & StyleObject::Quiet)) {
    CssRunContext *checker = object.runContext();
    if (checker && checker->legacyMessages()) {
      StrStore text = cssMessageText(CssMessage::fontStyleObliqueAngleUsed);
      object.appendCompatLink(text, u"oblique <angle>");
      sendCounted(object, CssMessage::fontStyleObliqueAngleUsed, 3, 3, CssCounter::css_font_style_oblique_angle_used_msgcount,
                  text, StyleObject::messageLocationOf(object.tokens[at]));
    }
  }
  return true;
}

// Up to the given groups in any order, each once: a group is a list of alternative keywords.
bool anyOrder(StyleObject &object, std::initializer_list<std::initializer_list<const char16_t *>> groups) {
  // The array limits callers to eight groups; the largest call here passes five.
  bool seen[8] = {};
  bool any = false;
  // Each pass takes one keyword from a group not used yet, so there are never more passes than
  // groups. With the East Asian groups, "ruby jis78" matches the third group, then the first, then
  // nothing, and gives true. In "jis78 jis83" the second word belongs to a used group, so it is
  // left at the cursor although the result is still true.
  for (size_t pass = 0; pass < groups.size(); ++pass) {
    bool matched = false;
    size_t index = 0;
    for (const auto &group : groups) {
      if (!seen[index] && keywords(object, group)) {
        seen[index] = matched = true;
        break;
      }
      ++index;
    }
    if (!matched) break;
    any = true;
  }
  return any;
}

bool checkFontSynthesisValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  return anyOrder(object, {{u"weight"}, {u"style"}, {u"small-caps"}, {u"position"}});
}

bool checkFontVariantAlternatesValue(StyleObject &object) {
  if (object.matchKeyword(u"normal")) return true;
  // The empty string at the end is a terminator that the search below does not reach, as it stops
  // at index 5.
  static constexpr const char16_t *functions[] = {u"stylistic", u"styleset", u"character-variant", u"swash",
                                                  u"ornaments", u"annotation", u""};
  bool seen[7] = {};
  bool historical = false, any = false;
  // Seven passes cover the six functions and historical-forms, each taken at most once and in any
  // order.
  for (int pass = 0; pass < 7; ++pass) {
    StyleToken *token = object.tokenAtCursor();
    if (!token) break;
    if (!historical && isWord(token, u"historical-forms")) {
      historical = true;
      // isWord only looks at the token, so the cursor is advanced by hand; this is why the text
      // position is synced after the loop.
      ++object.cursor;
    } else {
      int found = -1;
      for (int i = 0; i < 6; ++i)
        if (!seen[i] && token->isFunctionNamed(functions[i])) found = i;
      // Ends the loop on an unknown or repeated name, and also when the function has the right
      // name but does not match. What was read before still counts.
      if (found < 0 || !object.matchFunction(functions[found])) break;
      seen[found] = true;
    }
    any = true;
  }
  if (any) object.syncTextPosition();
  return any;
}

bool checkFontVariantCapsValue(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  if (!keywords(object, {u"normal", u"small-caps", u"all-small-caps", u"petite-caps", u"all-petite-caps",
                         u"unicase", u"titling-caps"}))
    return false;
  CssRunContext *checker = object.runContext();
  // The keyword has already matched, so every return from here on is true; the rest only decides
  // whether an accessibility message is sent, and for which words.
  if ((object.contextFlags & StyleObject::Quiet) || !checker || !checker->isAccessibilityOn()) return true;
  if (!isWord(token, u"all-small-caps") && !isWord(token, u"all-petite-caps")) return true;
  const bool wcag21 = checker->settingsFlag(settings::validatorFlags3, settings::checkWcag21);
  const bool wcag = checker->isWcag20On();
  // Two settings choose among four messages. With checkWcag21 on and isWcag20On() false, for
  // example, fontVariantAllCapsAccess is sent. The success criterion and the link are added only
  // when checkWcag21 is on.
  const CssMessage row = wcag21
                             ? (wcag ? CssMessage::fontVariantAllCaps : CssMessage::fontVariantAllCapsAccess)
                             : (wcag ? CssMessage::fontVariantAllCapsNote : CssMessage::fontVariantAllCapsNoteAccess);
  StrStore text = cssMessageText(row);
  if (wcag21) {
    text.appendWord(u"[AAA, 1.4.8].");
    if (checker->extraInformation())
      css_run::appendVisitForMoreInfo(checker->engine, text,
                                      u"https://www.w3.org/WAI/WCAG21/Understanding/visual-presentation", 0);
  }
  sendCounted(object, row, wcag21 ? 0x20011 : 0x11, 3,
              CssCounter::css_font_variant_caps_allsmallallpetite_access_msgcount, text,
              StyleObject::messageLocationOf(*token));
  return true;
}

bool checkFontVariantEastAsianValue(StyleObject &object) {
  if (object.matchKeyword(u"normal")) return true;
  return anyOrder(object, {{u"jis78", u"jis83", u"jis90", u"jis04", u"simplified", u"traditional"},
                           {u"full-width", u"proportional-width"},
                           {u"ruby"}});
}

bool checkFontVariantEmojiValue(StyleObject &object) {
  // The note needs the token of the value, so it has to be asked for before the keyword match
  // moves the cursor.
  if (CssRunContext *checker = object.runContext())
    if (!(object.contextFlags & StyleObject::Quiet))
      css_notes::addEmojiAccessibilityNote(*checker, object, object.tokenAtCursor());
  return keywords(object, {u"normal", u"text", u"emoji", u"unicode"});
}

bool checkFontVariantLigaturesValue(StyleObject &object) {
  if (keywords(object, {u"normal", u"none"})) return true;
  // A word and its "no-" form share a group, so a value can hold only one of them: in "contextual
  // no-contextual" the second word is left unread.
  return anyOrder(object, {{u"common-ligatures", u"no-common-ligatures"},
                           {u"discretionary-ligatures", u"no-discretionary-ligatures"},
                           {u"historical-ligatures", u"no-historical-ligatures"},
                           {u"contextual", u"no-contextual"}});
}

bool checkFontVariantNumericValue(StyleObject &object) {
  if (object.matchKeyword(u"normal")) return true;
  return anyOrder(object, {{u"lining-nums", u"oldstyle-nums"},
                           {u"proportional-nums", u"tabular-nums"},
                           {u"diagonal-fractions", u"stacked-fractions"},
                           {u"slashed-zero"},
                           {u"ordinal"}});
}

bool checkFontVariantPositionValue(StyleObject &object) { return keywords(object, {u"normal", u"sub", u"super"}); }

bool checkFontWeightValue(StyleObject &object) {
  if (keywords(object, {u"bolder", u"lighter", u"normal", u"bold"})) return true;
  StyleValueRange range;
  // The flags state which of the two bounds are in force. Numbers such as 0 and 1001 lie outside
  // the range and are refused.
  range.flags = StyleValueRange::hasMinimum | StyleValueRange::hasMaximum;
  range.minimum = 1;
  range.maximum = 1000;
  return object.matchValue(nullptr, StyleObject::typeNumber, 0, &range);
}

bool checkFontWidthValue(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  if (object.matchKeyword(u"normal")) {
    object.noteNormalKeywordAmbiguity(u"font-width/font-stretch", *token);
    return true;
  }
  // In @font-face the widths name the range a face covers, not text set in them: no condensed-text note.
  const bool usedForText = object.contextKind != values::atRuleKindFontFace;
  if (keywords(object, {u"ultra-condensed", u"extra-condensed", u"condensed", u"semi-condensed", u"semi-expanded",
                        u"expanded", u"extra-expanded", u"ultra-expanded"})) {
    // Only ultra-condensed, extra-condensed and condensed get the note. Semi-condensed is excluded
    // by name, and the expanded words do not contain "condensed".
    if (usedForText && !isWord(token, u"semi-condensed") &&
        token->text().find(u"condensed") != std::u16string_view::npos)
      object.noteCondensedFont(*token);
    return true;
  }
  // A percentage below 87.5% is condensed text.
  const std::u16string_view text = token->text();
  if (!token->isQuoted() && text.size() > 1 && text.back() == u'%') {
    // The number is read here only to decide about the note; whether the percentage is valid is
    // left to matchValue at the end. For "87.4%" the digits give 8, then 87, then 87 + 4 * 0.1 =
    // 87.4, which is below 87.5, so the note is sent.
    double number = 0;
    bool digits = false, fraction = false;
    double scale = 0.1;
    for (size_t i = 0; i + 1 < text.size(); ++i) {
      const char16_t c = text[i];
      if (c >= u'0' && c <= u'9') {
        digits = true;
        if (fraction) {
          number += (c - u'0') * scale;
          scale /= 10;
        } else {
          number = number * 10 + (c - u'0');
        }
      } else if (c == u'.' && !fraction) {
        fraction = true;
      } else {
        // A sign, an exponent or a second point ends the reading, and clearing the flag makes sure
        // that the half-read number brings no note.
        digits = false;
        break;
      }
    }
    if (usedForText && digits && number > 0 && number < 87.5) object.noteCondensedFont(*token);
  }
  return object.matchValue(nullptr, StyleObject::typePercentage, nonNegative, nullptr);
}

bool checkFontSizeValue(StyleObject &object) {
  if (!StyleObject::matchFontSize(object)) return false;
  // Looked at only after the size has matched, so a refused value gets no note about viewport
  // units.
  if (object.contextFlags & StyleObject::ViewportUnitSeen) object.noteViewportUnitFontSize();
  return true;
}

bool checkFontValue(StyleObject &object) {
  if (!StyleObject::matchFontShorthand(object)) return false;
  if (object.contextFlags & StyleObject::ViewportUnitSeen) object.noteViewportUnitFontSize();
  return true;
}

// Pairs each property name with its checker; a property without a row here is not handed out by
// fontCheckers. font-width and font-stretch share one checker, whose note on "normal" names both.
constexpr css_checkers::Entry entries[] = {
    {u"font", checkFontValue},
    {u"font-size", checkFontSizeValue},
    {u"font-family", checkFontFamilyValue},
    {u"font-kerning", checkFontKerningValue},
    {u"font-optical-sizing", checkFontOpticalSizingValue},
    {u"font-palette", checkFontPaletteValue},
    {u"font-size-adjust", checkFontSizeAdjustValue},
    {u"font-style", checkFontStyleValue},
    {u"font-synthesis", checkFontSynthesisValue},
    {u"font-language-override", css_descriptors::checkFontLanguageOverride},
    {u"font-variant", StyleObject::checkFontVariant},
    {u"font-variant-alternates", checkFontVariantAlternatesValue},
    {u"font-variant-caps", checkFontVariantCapsValue},
    {u"font-variant-east-asian", checkFontVariantEastAsianValue},
    {u"font-variant-emoji", checkFontVariantEmojiValue},
    {u"font-variant-ligatures", checkFontVariantLigaturesValue},
    {u"font-variant-numeric", checkFontVariantNumericValue},
    {u"font-variant-position", checkFontVariantPositionValue},
    {u"font-weight", checkFontWeightValue},
    {u"font-width", checkFontWidthValue},
    {u"font-stretch", checkFontWidthValue},
};

} // namespace

css_checkers::List css_checkers::fontCheckers() { return listOf(entries); }
