// The value checkers of the properties from shape-image-threshold to timeline-scope: shapes, speech, strokes, tab
// size, text alignment, text boxes, text combination, decoration and emphasis, and the other text properties.
#include "base/str_store_ex.h"
#include "engine/api/settings_flags.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/css_text_notes.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

using namespace textnotes;

namespace {

// These kind bits are joined with | into the mask of matchValue, so one call can accept several
// kinds of value. Where a kind needs its own message, the checkers below match it in a separate
// call instead.
constexpr uint32_t typeLength = StyleObject::typeLength;
constexpr uint32_t typePercentage = StyleObject::typePercentage;
constexpr uint32_t typeNumber = StyleObject::typeNumber;

// The cursor is an index into the value's tokens, so an index equal to the count already means
// nothing is left. textCombineUprightValue asks this before it takes a token that it then uses
// without a null test.
bool atEnd(StyleObject &object) { return object.cursor >= object.tokenCountOf(); }

// With the default options of 0 no sign limit is requested, which is how text-indent uses it. The
// shape margin and padding go through nonNegativeLengthPercentage, which adds that limit.
bool lengthPercentage(StyleObject &object, uint32_t options = 0) {
  return object.matchValue(nullptr, typeLength | typePercentage, options, nullptr);
}

// The boxes the shape properties take (their own production comes with the box values).
constexpr const char16_t *shapeBoxes[] = {u"margin-box", u"border-box", u"padding-box", u"content-box", u""};

// Accepts a shape and a box in either order, with one of them allowed to be absent: "circle(50%)
// border-box", "border-box circle(50%)", "circle(50%)" and "border-box" all match. At least one
// must be there, otherwise the result is false.
bool shapeOrBox(StyleObject &object) {
  if (StyleObject::matchBasicShapeFunction(object)) {
    // The result is dropped on purpose: the shape alone has already made the value valid, and a
    // box after it is only consumed if present.
    object.matchKeywordIn(shapeBoxes);
    return true;
  }
  if (!object.matchKeywordIn(shapeBoxes)) return false;
  // Here the box came first, so the shape is the optional half and its result does not matter.
  StyleObject::matchBasicShapeFunction(object);
  return true;
}

// Tries the cheap keywords first, then an image, then a shape or box. The image comes before
// shapeOrBox, so a token that both could take is treated as an image. With no token left the
// answer is false before any matcher runs.
bool shapeInsideValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"outside-shape", u"display", u""};
  if (!object.tokenAtCursor()) return false;
  if (object.matchKeywordIn(words)) return true;
  return StyleObject::matchImageValue(object) || shapeOrBox(object);
}

// Differs from shapeInsideValue only in its keyword: "none" is accepted here, while "auto",
// "outside-shape" and "display" are not.
bool shapeOutsideValue(StyleObject &object) {
  if (!object.tokenAtCursor()) return false;
  if (object.matchKeyword(u"none")) return true;
  return StyleObject::matchImageValue(object) || shapeOrBox(object);
}

bool shapeImageThresholdValue(StyleObject &object) {
  return object.matchValue(nullptr, typeNumber | typePercentage, 0, nullptr);
}

bool nonNegativeLengthPercentage(StyleObject &object) { return lengthPercentage(object, typedmode::nonNegative); }

// The matcher for one item of shape-subtract. The token is only looked at, not consumed, so
// whichever matcher is chosen starts at the function itself. A url() is decided here and never
// falls through to the basic shapes.
bool shapeOrUrl(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  if (token && token->isFunctionNamed(u"url")) return StyleObject::matchImageValue(object);
  return StyleObject::matchBasicShapeFunction(object);
}

// "none" is accepted only in place of the list, because shapeOrUrl, which matches the items, does
// not know the word.
bool shapeSubtractValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  return runList(object, 2, 1, 0, shapeOrUrl, nullptr);
}

bool speakValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"never", u"always", u""};
  return object.matchKeywordIn(words);
}

// The SVG <paint> (its own production comes with the paint values).
bool strokeValue(StyleObject &object) {
  // A keyword or a colour stands alone, but a url() may be followed by a fallback, either "none"
  // or a colour. "url(#a) none" and "url(#a) red" are thus consumed whole, and "url(#a)" by itself
  // is accepted as well.
  static constexpr const char16_t *words[] = {u"none", u"context-fill", u"context-stroke", u""};
  if (object.matchKeywordIn(words)) return true;
  StyleToken *token = object.tokenAtCursor();
  if (token && token->isFunctionNamed(u"url")) {
    StyleObject::matchImageValue(object);
    // "none" is tried first and a colour only if that fails, so at most one fallback is consumed.
    // The colour result is dropped because the fallback is optional.
    if (!object.matchKeyword(u"none")) StyleObject::matchColor(object);
    return true;
  }
  return StyleObject::matchColor(object);
}

bool strokeColorValue(StyleObject &object) { return runList(object, 1, 1, 0, StyleObject::matchColor, nullptr); }

// The matcher for one dash or gap. Plain numbers are allowed beside lengths and percentages, so "5
// 10" and "5px 10%" are both made of valid items, while a negative item is refused.
bool dashValue(StyleObject &object) {
  return object.matchValue(nullptr, typeLength | typePercentage | typeNumber, typedmode::nonNegative, nullptr);
}

// "none" is tested before the list since dashValue takes no keywords. The commasOptional flag lets
// the items be separated by commas or by spaces, as in "4, 2" and "4 2".
bool strokeDasharrayValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  return runList(object, 1, 1, 0, dashValue, u"non-negative <length-percentage> or <number>",
                 StyleListMatcher::commasOptional);
}

// A number counts as well as a length, so both "4" and "20px" match; the nonNegative option
// applies to the two alike.
bool tabSizeValue(StyleObject &object) {
  return object.matchValue(nullptr, typeNumber | typeLength, typedmode::nonNegative, nullptr);
}

// The accessibility notes on link underlines and justified text (the accessibility notes of values).
void linkUnderlineNote(StyleObject &object) {
  // The run context can be null, in which case the note is simply not added and the check of the
  // value goes on unaffected.
  if (CssRunContext *run = object.runContext()) css_notes::addLinkUnderlineNote(*run, object);
}
// The token is passed in by the caller, since the note belongs to the word itself; textAlignValue
// calls this before the cursor moves.
void justifiedTextNote(StyleObject &object, const StyleToken &token) {
  if (CssRunContext *run = object.runContext()) css_notes::addJustifiedTextNote(*run, token);
}

// Tries the standard words, then match-parent with its compatibility message, then the prefixed
// words outside strict mode. The first token is kept in a variable because a successful match
// moves the cursor, and the later message must still point at the word.
bool textAlignValue(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  static constexpr const char16_t *plain[] = {u"left",  u"right", u"center",      u"justify",
                                              u"start", u"end",   u"justify-all", u""};
  static constexpr const char16_t *vendor[] = {
      u"-webkit-center", u"-webkit-left", u"-webkit-match-parent", u"-webkit-right",
      u"-moz-center",    u"-moz-left",    u"-moz-right",           u""};
  // Only a note is added here; the word is not consumed, and the match against the plain list
  // below still decides the result. Quiet suppresses the note, so a silent trial of the value
  // leaves no message behind.
  if ((isWord(*token, u"justify") || isWord(*token, u"justify-all")) && accessibilityOn(object) &&
      !(object.contextFlags & StyleObject::Quiet))
    justifiedTextNote(object, *token);
  if (object.matchKeywordIn(plain)) return true;
  // Kept out of the plain list because it needs a message of its own. In Quiet mode the word is
  // still accepted, only without the message.
  if (object.matchKeyword(u"match-parent")) {
    if (!(object.contextFlags & StyleObject::Quiet)) {
      StrStore text = cssMessageText(CssMessage::textAlignMatchparentUsed, {object.name.text()});
      object.appendCompatLink(text, u"text-align match-parent");
      counted(object, CssCounter::css_text_align_matchparent_used_msgcount, 1, CssMessage::textAlignMatchparentUsed, 3, text,
              atToken(*token));
    }
    return true;
  }
  // In strict mode the prefixed words are not even tried, so "-moz-center" ends as no match.
  // Otherwise it is accepted and the flag records on the object that a prefixed value was met.
  if (!strictCss(object) && object.matchKeywordIn(vendor)) {
    object.stateFlags |= StyleObject::PrefixedImageSeen;
    return true;
  }
  // Reached only when nothing matched. The suggestion to write "center" for "centre" does not make
  // the value valid: the result stays false.
  object.suggestInsteadOf(u"centre", u"center", css_ids::msgCssTextAlignMatchparentUsedCentre);
  return false;
}

// prefixId 5 selects the shorter list, which lacks "start", "end" and "match-parent". With that
// prefix "start" is therefore refused, while it matches for other values of prefixId.
bool textAlignLastValue(StyleObject &object) {
  static constexpr const char16_t *ms[] = {u"auto", u"center", u"justify", u"left", u"right", u""};
  static constexpr const char16_t *plain[] = {u"auto",   u"start",   u"end",          u"left", u"right",
                                              u"center", u"justify", u"match-parent", u""};
  return object.matchKeywordIn(object.prefixId == 5 ? ms : plain);
}

bool textAutospaceValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {
      u"none", u"ideograph-alpha", u"ideograph-numeric", u"ideograph-parenthesis", u"ideograph-space", u""};
  return object.matchKeywordIn(words);
}

// Shared by text-box-trim and the text-box shorthand, so a word added here becomes valid in both.
constexpr const char16_t *trimWords[] = {u"none", u"trim-start", u"trim-end", u"trim-both", u""};
bool textBoxTrimValue(StyleObject &object) { return object.matchKeywordIn(trimWords); }
// Also serves as the edge half of textBoxValue, so "auto" is accepted there too, before or after a
// trim word.
bool textBoxEdgeValue(StyleObject &object) {
  return object.matchKeyword(u"auto") || StyleObject::matchTextEdge(object);
}
// "normal" must stand alone. Otherwise a trim word and an edge may come in either order and one
// may be missing: "trim-both cap alphabetic" takes the trim first, and "cap alphabetic trim-both"
// takes the edge first. The second half is optional in both branches, so its result is dropped.
bool textBoxValue(StyleObject &object) {
  if (object.matchKeyword(u"normal")) return true;
  if (object.matchKeywordIn(trimWords)) {
    textBoxEdgeValue(object);
    return true;
  }
  if (!textBoxEdgeValue(object)) return false;
  object.matchKeywordIn(trimWords);
  return true;
}

// --- text combination, decoration and emphasis ---

bool textCombineUprightValue(StyleObject &object) {
  static constexpr const char16_t *single[] = {u"none", u"all", u""};
  if (object.matchKeywordIn(single)) return true;
  // Read before matchKeyword moves the cursor, so that the compatibility message can point at the
  // word "digits" afterwards.
  StyleToken *digits = object.tokenAtCursor();
  if (!digits || !object.matchKeyword(u"digits")) return false;
  if (!(object.contextFlags & StyleObject::Quiet)) {
    StrStore text = cssMessageText(CssMessage::textcombineuprightDigits, {object.name.text()});
    object.appendCompatLink(text, u"text-combine-upright digits");
    counted(object, CssCounter::css_textcombineupright_digits_msgcount, 3, CssMessage::textcombineuprightDigits, 3, text,
            atToken(*digits));
  }
  // This test must come before takeToken, whose result is used at once without a null check.
  if (atEnd(object)) return true;
  StyleToken *next = object.takeToken();
  if (!next->isQuoted() && next->isInteger()) {
    const std::u16string_view t = next->text();
    // The text is compared, not a parsed number, so exactly one character from 2 to 4 passes. "3"
    // is in range; "5" fails on the digit, and "12" or "03" fails on its size of two.
    const bool inRange = t.size() == 1 && t[0] >= u'2' && t[0] <= u'4';
    if (!inRange) {
      // An integer out of range has two outcomes. A quiet trial gets false, so the caller sees no
      // match; a normal check reports the range and still returns true below, with the number
      // consumed.
      if (object.contextFlags & StyleObject::Quiet) return false;
      if (CssRunContext *checker = object.runContext())
        addCssEntry(*checker, 3, CssMessage::digitsRange, cssMessageText(CssMessage::digitsRange), atToken(*next));
    }
  } else if (!object.getStyleChecker() || !isCssMathFunctionToken(*object.getStyleChecker(), nullptr, *next)) {
    // takeToken has already stepped past this token, so the step back leaves it for the caller. A
    // math function such as calc(2 + 1) is kept as consumed instead, because its result is not
    // known from its text; without a style checker that question cannot be asked and the token is
    // returned.
    --object.cursor;
  }
  // The cursor was moved directly or by takeToken, so the text position has to be brought into
  // line with it before returning.
  object.syncTextPosition();
  return true;
}

// "none" and the two error words stand alone; the line words can be combined in any order, each at
// most once. "overline underline" consumes both. In "underline underline" the second word finds
// its slot taken, so the loop stops and leaves it at the cursor, with the result true for the
// first.
bool textDecorationLineValue(StyleObject &object) {
  const uint64_t entry = object.cursor;
  if (object.matchKeyword(u"none")) {
    linkUnderlineNote(object);
    return true;
  }
  StyleToken *token = object.tokenAtCursor();
  // These words are consumed by hand and return at once, so no line word is combined with them.
  // The message points at the token read before the cursor was advanced.
  if (token && (isWord(*token, u"spelling-error") || isWord(*token, u"grammar-error"))) {
    ++object.cursor;
    object.syncTextPosition();
    if (!(object.contextFlags & StyleObject::Quiet)) {
      StrStore text = cssMessageText(CssMessage::textdecorationlineNewcss4val1, {object.name.text()});
      object.appendCompatLink(text, nullptr);
      counted(object, CssCounter::css_textdecorationline_newcss4val1_msgcount, 3, CssMessage::textdecorationlineNewcss4val1, 3,
              text, atToken(*token));
    }
    return true;
  }
  if (!token) return false;
  // The list is walked by index, and the indexes carry meaning: 0 must stay "underline" for the
  // link note, and 3 must stay "blink" for the deprecation message. The bounds of 4 in taken and
  // in both loops have to change together with its length.
  static constexpr const char16_t *lines[] = {u"underline", u"overline", u"line-through", u"blink"};
  bool taken[4] = {false, false, false, false};
  int found = 0;
  for (int round = 0; round < 4; ++round) {
    StyleToken *next = object.tokenAtCursor();
    if (!next) break;
    int which = -1;
    // A word already taken is skipped, which is what turns a duplicate into no match and ends the
    // outer loop.
    for (int i = 0; i < 4; ++i)
      if (!taken[i] && isWord(*next, lines[i])) which = i;
    if (which < 0) break;
    taken[which] = true;
    ++found;
    ++object.cursor;
    // Blink is accepted as a value but reported as deprecated, with the alternatives added when
    // extra information is switched on.
    if (which == 3) {
      StrStore text = cssMessageText(CssMessage::textdecorlineBlinkDep);
      if (extraInformation(object))
        text.appendWord(cssSentence(CssSentence::blinkAlternatives));
      object.appendCompatLink(text, u"text-decoration-line blink");
      counted(object, CssCounter::csstextdecorline_blink_dep_msgcount, 3, CssMessage::textdecorlineBlinkDep, 3, text,
              atToken(*next), true);
    }
  }
  if (!taken[0]) linkUnderlineNote(object);
  if (found == 0) {
    object.cursor = entry;
    return false;
  }
  object.syncTextPosition();
  return true;
}

// The standard words match without comment. "-moz-none" is accepted too, but always marks the
// object as having seen a prefixed value and adds one of two notes: non-standard in strict mode,
// browser support otherwise.
bool textDecorationStyleValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"solid", u"double", u"dotted", u"dashed", u"wavy", u""};
  if (object.matchKeywordIn(words)) return true;
  StyleToken *token = object.tokenAtCursor();
  if (!token || !object.matchKeyword(u"-moz-none")) return false;
  object.stateFlags |= StyleObject::PrefixedImageSeen;
  if (strictCss(object))
    object.addNonStandardValueNote(*token, css_ids::msgTextDecorationMozNoneNonStandard, 0);
  else
    object.addSupportNote(*token, css_ids::msgTextDecorationMozNoneSupport, nullptr, nullptr, 0);
  return true;
}

// Takes the token first and then tests it, so each success has to synchronise the text position
// and the failure has to put the cursor back. textDecorationValue relies on that reset, because it
// stops at a token that none of its parts accept and leaves it unread.
bool textDecorationThicknessValue(StyleObject &object) {
  const uint64_t entry = object.cursor;
  StyleToken *token = object.takeToken();
  if (!token) return false;
  if (isWord(*token, u"auto") || isWord(*token, u"from-font")) {
    object.syncTextPosition();
    return true;
  }
  const uint32_t options =
      typedmode::nonNegative | 0x3400 | ((object.contextFlags & StyleObject::Quiet) ? typedmode::quiet : 0);
  // Length and percentage are matched in two calls, not with one joined mask, because only a
  // percentage gets the compatibility message further down.
  if (object.matchTypedValue(nullptr, typeLength, options, nullptr)) {
    object.syncTextPosition();
    return true;
  }
  if (object.matchTypedValue(nullptr, typePercentage, options, nullptr)) {
    object.syncTextPosition();
    if (legacyMessages(object) && !(object.contextFlags & StyleObject::Quiet)) {
      StrStore text = cssMessageText(CssMessage::textdecorationthicknessPercentage, {object.name.text()});
      object.appendCompatLink(text, u"text-decoration-thickness percentage");
      counted(object, CssCounter::css_textdecorationthickness_percentage_msgcount, 1,
              CssMessage::textdecorationthicknessPercentage, 3, text, atToken(*token));
    }
    return true;
  }
  object.cursor = entry;
  return false;
}

// Collects line, style, colour and thickness in any order, one part for each round and each part
// once. "underline wavy red 2px" fills all four in four rounds. Several line words count as one
// part: "underline overline red" needs two rounds, but in "underline red overline" the last word
// comes after the line part is closed and is left unread.
bool textDecorationValue(StyleObject &object) {
  const uint64_t entry = object.cursor;
  bool line = false, style = false, colour = false, thickness = false;
  StyleToken *thicknessToken = nullptr;
  for (int round = 0; round < 4; ++round) {
    if (!line && textDecorationLineValue(object))
      line = true;
    else if (!style && textDecorationStyleValue(object))
      style = true;
    else if (!colour && StyleObject::matchColor(object))
      colour = true;
    else if (!thickness && (thicknessToken = object.tokenAtCursor(), textDecorationThicknessValue(object)))
      thickness = true;
    else
      break;
  }
  const bool quiet = (object.contextFlags & StyleObject::Quiet) != 0;
  // A substitution function such as var() is left out, since what it will expand to is not known
  // here and need not be a thickness.
  if (thickness && !quiet && thicknessToken && !thicknessToken->isSubstitutionFunction()) {
    if (strictCss(object))
      object.addNonStandardValueNote(*thicknessToken, css_ids::msgTextDecorationThicknessNonStandard, 1);
    StrStore text = cssMessageText(CssMessage::textdecorationThicknessCompat);
    // The explanation and the link are added only when extra information is on; the message itself
    // is issued either way.
    if (extraInformation(object)) {
      text.appendWord(cssSentence(CssSentence::thicknessInvalidates));
      text.appendWord(cssSentence(CssSentence::thicknessSeparately));
      StrStore address(values::helpAddress(values::HelpAddress::supportSite));
      address.appendText(u"/mdn-css_properties_text-decoration_includes_thickness");
      appendVisit(text, object, address.c_str());
    }
    counted(object, CssCounter::css_textdecoration_thickness_compat_msgcount, 3, CssMessage::textdecorationThicknessCompat, 3,
            text, atToken(*thicknessToken));
  }
  // Fails when no part was found, and also when a thickness was found in a quiet strict check.
  // Outside Quiet the same strict value is accepted, because the non-standard note has already
  // been added above.
  if (!(line || style || colour || thickness) || (thickness && quiet && strictCss(object))) {
    object.cursor = entry;
    return false;
  }
  object.syncTextPosition();
  return true;
}

bool lengthValue(StyleObject &object) { return object.matchValue(nullptr, typeLength, 0, nullptr); }

// "auto" replaces the whole list. The items are matched by lengthValue, which asks for no sign
// limit, so negative insets such as "-2px" are not excluded by its options.
bool textDecorationInsetValue(StyleObject &object) {
  if (object.matchKeyword(u"auto")) return true;
  return runList(object, 2, 1, 2, lengthValue, u"<length> value");
}

bool textDecorationSkipValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"none", u""};
  if (object.matchKeywordIn(words)) return true;
  return runList(object, 2, 1, 0, StyleObject::matchDecorationSkip, nullptr);
}

// "all" is kept apart from the other two words only because it carries a compatibility message; in
// Quiet mode the three behave alike.
bool textDecorationSkipInkValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"none", u""};
  if (object.matchKeywordIn(words)) return true;
  StyleToken *token = object.tokenAtCursor();
  if (!token || !object.matchKeyword(u"all")) return false;
  if (!(object.contextFlags & StyleObject::Quiet)) {
    StrStore text = cssMessageText(CssMessage::textdecorationskipinkAll, {object.name.text()});
    object.appendCompatLink(text, u"text-decoration-skip-ink all");
    counted(object, CssCounter::css_textdecorationskipink_all_msgcount, 3, CssMessage::textdecorationskipinkAll, 3, text,
            atToken(*token));
  }
  return true;
}

// Accepts "none", a quoted string, or a fill word and a shape word in either order with one of
// them optional. A string is consumed whatever its length; one that is too long leads to a
// warning, not to a refusal.
bool textEmphasisStyleValue(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  if (object.matchKeyword(u"none")) return true;
  if (token->isQuoted()) {
    ++object.cursor;
    object.syncTextPosition();
    if (token->length() > 1 && !(object.contextFlags & StyleObject::Quiet)) {
      // The length is tested again on an unescaped copy, so a character written as an escape like
      // "\25CF" is not reported merely because its spelling is long. Working on a copy keeps the
      // token as written for the message position.
      StyleToken copy(*token);
      copy.unescape();
      if (copy.length() > 1) {
        StrStore text = cssMessageText(CssMessage::textEmphasisStyleStringOneCharWarning);
        appendReferencePage(text, object, u"text-emphasis-style", nullptr);
        counted(object, CssCounter::css_text_emphasis_style_string_one_char_warning_msgcount, 3,
                CssMessage::textEmphasisStyleStringOneCharWarning, 3, text, atToken(*token));
      }
    }
    return true;
  }
  static constexpr const char16_t *fills[] = {u"filled", u"open", u""};
  static constexpr const char16_t *shapes[] = {u"dot", u"circle", u"double-circle", u"triangle", u"sesame", u""};
  bool fill = false, shape = false;
  // Two passes cover both orders. "filled dot" is used up in the first pass, since the fill is
  // tried before the shape. For "dot filled" the first pass takes only the shape and the second
  // takes the fill. A pass that finds nothing ends the loop.
  for (int pass = 0; pass < 2; ++pass) {
    bool any = false;
    if (!fill && object.matchKeywordIn(fills)) fill = any = true;
    if (!shape && object.matchKeywordIn(shapes)) shape = any = true;
    if (!any) break;
  }
  return fill || shape;
}

// The style and the colour may come in either order. Whichever is found first makes the value
// valid, and the other is consumed if present: "dot red", "red dot", "dot" and "red" all match.
bool textEmphasisValue(StyleObject &object) {
  if (textEmphasisStyleValue(object)) {
    StyleObject::matchColor(object);
    return true;
  }
  if (!StyleObject::matchColor(object)) return false;
  textEmphasisStyleValue(object);
  return true;
}

// The over or under word is required, while left or right may be missing at the price of a
// message. "right over" needs the second pass, because the vertical word is tried first in each
// pass.
bool textEmphasisPositionValue(StyleObject &object) {
  static constexpr const char16_t *vertical[] = {u"over", u"under", u""};
  static constexpr const char16_t *horizontal[] = {u"right", u"left", u""};
  const uint64_t entry = object.cursor;
  bool first = false, second = false;
  for (int round = 0; round < 2; ++round) {
    bool any = false;
    if (!first && object.matchKeywordIn(vertical)) first = any = true;
    if (!second && object.matchKeywordIn(horizontal)) second = any = true;
    if (!any) break;
  }
  if (!first) {
    // A value like "right" alone has already moved the cursor past that word, so the position is
    // restored before reporting no match.
    object.cursor = entry;
    return false;
  }
  if (!second && !(object.contextFlags & StyleObject::Quiet)) {
    StrStore text = cssMessageText(CssMessage::textemphasisposRightleftMissing, {object.name.text()});
    counted(object, CssCounter::css_textemphasispos_rightleft_missing_msgcount, 3, CssMessage::textemphasisposRightleftMissing,
            3, text, atValue(object));
  }
  return true;
}

// --- the other text properties ---

bool textIndentValue(StyleObject &object) {
  const uint64_t entry = object.cursor;
  bool length = false, hanging = false, eachLine = false;
  const StyleToken *lastKeyword = nullptr;
  for (int pass = 0; pass < 3; ++pass) {
    StyleToken *token = object.tokenAtCursor();
    if (!length && lengthPercentage(object))
      length = true;
    else if (!hanging && object.matchKeyword(u"hanging"))
      hanging = true, lastKeyword = token;
    else if (!eachLine && object.matchKeyword(u"each-line"))
      eachLine = true, lastKeyword = token;
    else
      break;
  }
  // One message covers both keywords and points at the later one, so "2em hanging each-line" is
  // reported once, at "each-line".
  if (lastKeyword && !(object.contextFlags & StyleObject::Quiet)) {
    StrStore text = cssMessageText(CssMessage::textindentHangingOrEachline, {object.name.text()});
    object.appendCompatLink(text, u"text-indent");
    counted(object, CssCounter::css_textindent_hanging_or_eachline_msgcount, 3, CssMessage::textindentHangingOrEachline, 3, text,
            atToken(*lastKeyword));
  }
  if (!length) object.cursor = entry;
  return length;
}

// prefixId 5 switches to the longer list. The two share "auto", "inter-word" and "distribute";
// "none" and "inter-character" match only without that prefix.
bool textJustifyValue(StyleObject &object) {
  static constexpr const char16_t *plain[] = {u"auto", u"none", u"inter-word", u"distribute", u"inter-character", u""};
  static constexpr const char16_t *ms[] = {u"auto",
                                           u"distribute",
                                           u"distribute-all-lines",
                                           u"distribute-center-last",
                                           u"inter-cluster",
                                           u"inter-ideograph",
                                           u"inter-word",
                                           u"kashida",
                                           u"newspaper",
                                           u""};
  return object.matchKeywordIn(object.prefixId == 5 ? ms : plain);
}

// All the words are matched in one call, and the token saved beforehand then tells which one it
// was. "sideways-right" can produce two messages, its own and the one shared with "sideways", the
// latter only when legacy messages are on.
bool textOrientationValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {
      u"mixed", u"upright", u"sideways", u"sideways-right", u"use-glyph-orientation", u""};
  StyleToken *token = object.tokenAtCursor();
  if (!token || !object.matchKeywordIn(words)) return false;
  const bool right = isWord(*token, u"sideways-right");
  if (right && !(object.contextFlags & StyleObject::Quiet)) {
    StrStore text = cssMessageText(CssMessage::textorientationSidewaysRight);
    object.appendCompatLink(text, u"text-orientation sideways");
    counted(object, CssCounter::css_textorientation_sideways_right_msgcount, 1, CssMessage::textorientationSidewaysRight, 3,
            text, atToken(*token));
  }
  if ((right || isWord(*token, u"sideways")) && legacyMessages(object) && !(object.contextFlags & StyleObject::Quiet)) {
    // The shared message names the property without its prefix where there is one, falling back to
    // the name as written.
    const std::u16string_view name =
        object.name.hasUnprefixedName() ? object.name.unprefixedName() : object.name.text();
    StrStore text = cssMessageText(CssMessage::textorientationSideways, {name});
    object.appendCompatLink(text, u"text-orientation sideways");
    counted(object, CssCounter::css_textorientation_sideways_msgcount, 1, CssMessage::textorientationSideways, 3, text,
            atToken(*token));
  }
  return true;
}

// The message on two values depends on the token count alone and is decided before any side is
// matched. "clip ellipsis" has two tokens and gets it; "ellipsis" does not.
bool textOverflowValue(StyleObject &object) {
  if (object.tokenCountOf() >= 2) {
    StrStore text = cssMessageText(CssMessage::textoverflow2valuesCompat, {object.name.text()});
    object.appendCompatLink(text, u"text-overflow two");
    counted(object, CssCounter::css_textoverflow_2values_compat_msgcount, 1, CssMessage::textoverflow2valuesCompat, 0x103, text,
            atValue(object), true);
  }
  return runList(object, 2, 1, 2, StyleObject::matchTextOverflowSide, nullptr);
}

bool textRenderingValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"optimizeSpeed", u"optimizeLegibility", u"geometricPrecision",
                                              u""};
  return object.matchKeywordIn(words);
}

bool textSecurityValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"none", u"circle", u"square", u"disc", u""};
  return object.matchValue(words, StyleObject::typeKeywords, 0, nullptr);
}

bool textShadowValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  // The description of the expected value is passed on only when the property being checked is
  // text-shadow itself. For any other property that uses this checker the description is null,
  // though the matching is the same.
  const bool own = object.propertyIdValue() == values::knownCssPropertyId(u"text-shadow");
  return runList(object, 1, 1, 0, StyleObject::matchTextShadow, own ? u"\"<color>? && <length>{2,3}\" value" : nullptr);
}

// The percentage has to be non-negative, so "100%" matches and "-10%" does not; a plain number or
// a length is not accepted.
bool textSizeAdjustValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"none", u""};
  if (object.matchKeywordIn(words)) return true;
  return object.matchValue(nullptr, typePercentage, typedmode::nonNegative, nullptr);
}

bool textSpacingTrimValue(StyleObject &object) {
  return object.matchKeyword(u"auto") || StyleObject::matchSpacingTrim(object);
}

// The width half of text-stroke: one of three named widths or a non-negative length. Percentages
// are not in the mask and do not match.
bool lineWidth(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"thin", u"medium", u"thick", u""};
  if (object.matchKeywordIn(words)) return true;
  return object.matchValue(nullptr, typeLength, typedmode::nonNegative, nullptr);
}

// Width and colour in either order, with one of them optional: "2px red", "red 2px", "thin" and
// "red" all match. The second half's result is dropped for that reason.
bool textStrokeValue(StyleObject &object) {
  if (lineWidth(object)) {
    StyleObject::matchColor(object);
    return true;
  }
  if (!StyleObject::matchColor(object)) return false;
  lineWidth(object);
  return true;
}

// Handles three groups: "none" alone, the words starting with "math-", and a combination of one
// case word, "full-size-kana" and "full-width" in any order. In "uppercase lowercase" the second
// case word finds its group filled, so the loop ends there and leaves it unread.
bool textTransformValue(StyleObject &object) {
  const uint64_t entry = object.cursor;
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  if (object.matchKeyword(u"none")) return true;
  const std::u16string_view written = token->text();
  // The prefix is compared without regard to case. Every word that starts this way is settled
  // inside this block and never reaches the combination loop.
  if (written.size() >= 5 && ascii_names::equalsNoCase(written.substr(0, 5), u"math-")) {
    if (isWord(*token, u"math-auto")) {
      ++object.cursor;
      object.syncTextPosition();
      object.addExperimentalValueNote(*token, css_ids::msgTextTransformMathAutoExperimental, u"math-auto", 2);
      return true;
    }
    // An unknown math word is refused in a quiet trial. In a normal check it is consumed, reported
    // as unknown and then accepted, so this function does not also fail on a word it has just
    // explained.
    if (object.contextFlags & StyleObject::Quiet) {
      object.cursor = entry;
      return false;
    }
    ++object.cursor;
    object.syncTextPosition();
    StrStore text = cssMessageText(CssMessage::mathValueUnknown, {token->text(), object.name.text()});
    if (extraInformation(object)) {
      appendCssSentence(text, CssSentence::recognizedMathValues, {});
      appendVisit(text, object, u"https://w3c.github.io/mathml-core/#new-text-transform-values");
    }
    CssRunContext *checker = object.runContext();
    if (checker && !(object.contextFlags & StyleObject::Quiet))
      addCssEntry(*checker, 3, CssMessage::mathValueUnknown, text, atToken(*token), true);
    return true;
  }
  static constexpr const char16_t *cases[] = {u"capitalize", u"uppercase", u"lowercase", u""};
  bool caseWord = false, kana = false, width = false;
  // Each pass takes one word, so three passes are enough for one word from each group. "full-width
  // uppercase" fills the width group first and the case group second.
  for (int pass = 0; pass < 3; ++pass) {
    StyleToken *next = object.tokenAtCursor();
    if (!next) break;
    if (!caseWord && object.matchKeywordIn(cases)) {
      caseWord = true;
      if (isWord(*next, u"uppercase") && accessibilityOn(object) && !(object.contextFlags & StyleObject::Quiet)) {
        // Both WCAG flags have to be on. Then the text gains the success criterion and its page,
        // and the message is filed under the separate Wcag id with a different set of flags; with
        // only one flag on it goes out as the plain accessibility note.
        const bool wcag = settingsFlag(object, settings::validatorFlags3, settings::checkWcag21) &&
                          settingsFlag(object, settings::validatorFlags3, settings::checkWcag20);
        StrStore text = cssMessageText(CssMessage::textTransformUppercaseAccess);
        if (wcag) {
          text.appendWord(u"[AAA, 1.4.8].");
          appendSuccessCriterionPage(text, object, u"SC148");
        }
        counted(object, CssCounter::css_text_transform_uppercase_access_msgcount, 3,
                wcag ? CssMessage::textTransformUppercaseAccessWcag : CssMessage::textTransformUppercaseAccess,
                wcag ? 0x20011 : 0x11, text, atToken(*next));
      }
    } else if (!kana && object.matchKeyword(u"full-size-kana")) {
      kana = true;
      StrStore text = cssMessageText(CssMessage::fullSizeKanaSupport, {next->text(), object.name.text()});
      object.appendCompatLink(text, u"full-size-kana");
      counted(object, CssCounter::css_text_transform_full_size_kana_value_msgcount, 1, CssMessage::fullSizeKanaSupport,
              3, text, atToken(*next));
    } else if (!width && object.matchKeyword(u"full-width")) {
      width = true;
      StrStore text = cssMessageText(CssMessage::fullWidthSupport, {next->text(), object.name.text()});
      object.appendCompatLink(text, u"full-width");
      counted(object, CssCounter::css_text_transform_full_width_value_msgcount, 1, CssMessage::fullWidthSupport, 3,
              text, atToken(*next));
    } else {
      break;
    }
  }
  return caseWord || kana || width;
}

// The length is tried before the percentage so that only the percentage leads to a message.
// Neither call asks for a non-negative value, so an offset such as "-3px" is not excluded by the
// options.
bool textUnderlineOffsetValue(StyleObject &object) {
  if (object.matchKeyword(u"auto")) return true;
  if (object.matchValue(nullptr, typeLength, 0, nullptr)) return true;
  StyleToken *token = object.tokenAtCursor();
  if (!token || !object.matchValue(nullptr, typePercentage, 0, nullptr)) return false;
  if (!(object.contextFlags & StyleObject::Quiet)) {
    StrStore text = cssMessageText(CssMessage::textUnderlineOffsetPercentage, {object.name.text()});
    object.appendCompatLink(text, u"text-underline-offset percentage");
    counted(object, CssCounter::css_text_underline_offset_percentage_msgcount, 3, CssMessage::textUnderlineOffsetPercentage, 3,
            text, atValue(object));
  }
  return true;
}

bool textUnderlinePositionValue(StyleObject &object) {
  // With prefixId 5 a separate set of single words applies, and the function returns straight
  // away. "under" and "left" are therefore not accepted with that prefix.
  if (object.prefixId == 5) {
    static constexpr const char16_t *ms[] = {u"above", u"below", u"auto", u"auto-pos", u""};
    return object.matchKeywordIn(ms);
  }
  if (object.matchKeyword(u"auto")) return true;
  static constexpr const char16_t *first[] = {u"under", u"from-font", u""};
  static constexpr const char16_t *second[] = {u"left", u"right", u""};
  // One flag for each group lets a word from each appear once, in either order. "left under" sets
  // b in the first pass and a in the second; in "left right" the second word ends the loop and
  // stays unread.
  bool a = false, b = false;
  for (int pass = 0; pass < 2; ++pass) {
    StyleToken *token = object.tokenAtCursor();
    if (!token) break;
    if (!a && object.matchKeywordIn(first)) {
      a = true;
      if (isWord(*token, u"from-font") && legacyMessages(object) && !(object.contextFlags & StyleObject::Quiet)) {
        StrStore text = cssMessageText(CssMessage::textUnderlinePosFromFont, {object.name.text()});
        object.appendCompatLink(text, u"underline from-font");
        counted(object, CssCounter::css_text_underline_pos_from_font_msgcount, 1, CssMessage::textUnderlinePosFromFont, 3, text,
                atToken(*token));
      }
    } else if (!b && object.matchKeywordIn(second)) {
      b = true;
      if (!(object.contextFlags & StyleObject::Quiet)) {
        StrStore text = cssMessageText(CssMessage::textUnderlinePosLeftRightCompat, {object.name.text()});
        // The lookup key is put together from the property name, a space and the word found, so
        // "left" and "right" lead to different support entries.
        StrStore key;
        appendName(key, object);
        key.appendText(u" ");
        appendToken(key, *token);
        object.appendCompatLink(text, key.c_str());
        counted(object, CssCounter::css_text_underline_pos_left_right_compat_msgcount, 3,
                CssMessage::textUnderlinePosLeftRightCompat, 3, text, atToken(*token));
      }
    } else {
      break;
    }
  }
  return a || b;
}

bool textWrapModeValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"wrap", u"nowrap", u""};
  return object.matchKeywordIn(words);
}

// "pretty" is matched on its own because it may need a support note, which legacyUntil2027
// switches on or off. The word is accepted either way.
bool textWrapStyleValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"balance", u"stable", u""};
  if (object.matchKeywordIn(words)) return true;
  StyleToken *token = object.tokenAtCursor();
  if (!token || !object.matchKeyword(u"pretty")) return false;
  if (legacyUntil2027(object))
    object.addSupportNote(*token, css_ids::msgTextWrapPretty, u"text-wrap pretty", nullptr,
                          supportNoteGaining | supportNoteOnce);
  return true;
}

// Mode and style may come in either order and one may be missing: "nowrap balance", "balance
// nowrap" and "balance" all match. The two word lists have nothing in common, so the order of the
// attempts does not change the meaning.
bool textWrapValue(StyleObject &object) {
  if (textWrapModeValue(object)) {
    textWrapStyleValue(object);
    return true;
  }
  if (!textWrapStyleValue(object)) return false;
  textWrapModeValue(object);
  return true;
}

// "none" and "all" are accepted only in place of the list, whose items have to be dashed
// identifiers such as "--scroller".
bool timelineScopeValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"none", u"all", u""};
  if (object.matchKeywordIn(words)) return true;
  return runList(object, 1, 1, 0, StyleObject::matchDashedIdentValue, u"<dashed-ident>");
}

} // namespace

// Does nothing unless legacy messages are on and the check is not quiet. The message is placed at
// the property name, not at the value, because it concerns support for the whole module.
void css_notes::addShapesSupportNote(CssRunContext &run, StyleObject &object) {
  if (!run.legacyMessages() || (object.contextFlags & StyleObject::Quiet)) return;
  StrStore text = cssMessageText(CssMessage::shapesmoduleCSScompat);
  object.appendCompatLink(text, nullptr);
  counted(object, CssCounter::shapesmoduleCSScompat_msgcount, 1, CssMessage::shapesmoduleCSScompat, 3, text, atName(object));
}

// Lets callers that hold only the declaration arguments add the same note. A null styleObject
// means that no note is added.
void css_notes::addShapeSupportNote(CssRunContext &run, DeclarationArgs &args) {
  if (args.styleObject) addShapesSupportNote(run, *args.styleObject);
}

namespace css_checkers {

// Pairs each property name with the function that checks its value; a checker does nothing for a
// property until it has a row here. Properties with the same grammar share a function, as
// shape-margin and shape-padding do, so a change to it affects both. The table is static, so its
// storage outlives the call that hands out the list. The rows are in alphabetical order.
List textCheckers() {
  static constexpr Entry entries[] = {
      {u"shape-image-threshold", shapeImageThresholdValue},
      {u"shape-inside", shapeInsideValue},
      {u"shape-margin", nonNegativeLengthPercentage},
      {u"shape-outside", shapeOutsideValue},
      {u"shape-padding", nonNegativeLengthPercentage},
      {u"shape-subtract", shapeSubtractValue},
      {u"speak", speakValue},
      {u"stroke", strokeValue},
      {u"stroke-color", strokeColorValue},
      {u"stroke-dasharray", strokeDasharrayValue},
      {u"tab-size", tabSizeValue},
      {u"text-align", textAlignValue},
      {u"text-align-last", textAlignLastValue},
      {u"text-autospace", textAutospaceValue},
      {u"text-box", textBoxValue},
      {u"text-box-edge", textBoxEdgeValue},
      {u"text-box-trim", textBoxTrimValue},
      {u"text-combine-upright", textCombineUprightValue},
      {u"text-decoration", textDecorationValue},
      {u"text-decoration-color", StyleObject::matchColor},
      {u"text-decoration-inset", textDecorationInsetValue},
      {u"text-decoration-line", textDecorationLineValue},
      {u"text-decoration-skip", textDecorationSkipValue},
      {u"text-decoration-skip-ink", textDecorationSkipInkValue},
      {u"text-decoration-style", textDecorationStyleValue},
      {u"text-decoration-thickness", textDecorationThicknessValue},
      {u"text-emphasis", textEmphasisValue},
      {u"text-emphasis-color", StyleObject::matchColor},
      {u"text-emphasis-position", textEmphasisPositionValue},
      {u"text-emphasis-style", textEmphasisStyleValue},
      {u"text-indent", textIndentValue},
      {u"text-justify", textJustifyValue},
      {u"text-orientation", textOrientationValue},
      {u"text-overflow", textOverflowValue},
      {u"text-rendering", textRenderingValue},
      {u"text-security", textSecurityValue},
      {u"text-shadow", textShadowValue},
      {u"text-size-adjust", textSizeAdjustValue},
      {u"text-spacing-trim", textSpacingTrimValue},
      {u"text-stroke", textStrokeValue},
      {u"text-transform", textTransformValue},
      {u"text-underline-offset", textUnderlineOffsetValue},
      {u"text-underline-position", textUnderlinePositionValue},
      {u"text-wrap", textWrapValue},
      {u"text-wrap-mode", textWrapModeValue},
      {u"text-wrap-style", textWrapStyleValue},
      {u"timeline-scope", timelineScopeValue},
  };
  return listOf(entries);
}

} // namespace css_checkers
