// The value checkers of the size, inset, box, break, caption, caret, clear, clip and colour-scheme properties, of
// the column, contain, cursor, direction and gap properties, and of fill, filter, flex, float and flow; with the
// dispatch's routines of width, height, display and float.
#include "engine/css/css_checker_notes.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/css_run_context.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_notes.h"
#include "engine/rules/interpreter.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/message_notes.h"

using css_checker_notes::isWord;
using css_checker_notes::keywords;
using css_checker_notes::sendCounted;

namespace {

using value_common::isQuiet;
using values::knownCssPropertyId;

constexpr uint32_t nonNegative = 0x1000000;
constexpr uint32_t positiveInteger = 0x9000004;
// Set in stateFlags by the routines that return true without looking at the tokens (msOnly and two
// branches of checkFilterValue), so a later reader can tell a value that was let through from one
// that was matched.
constexpr uint32_t acceptedUnchecked = StyleObject::NotCheckable;
// Shared by the order, flex-direction and float notes, which all warn about visual order differing
// from source order and hand this address to appendVisitForMoreInfo.
constexpr const char16_t *techniqueC27Address = u"https://www.w3.org/TR/WCAG20-TECHS/C27.html";

// The token is fetched before the match is tried, because afterwards the cursor may already stand
// past it. Callers get the matched word itself and can place a note on it; null means that none of
// the words matched.
StyleToken *keywordAt(StyleObject &object, std::initializer_list<const char16_t *> words) {
  StyleToken *token = object.tokenAtCursor();
  return keywords(object, words) ? token : nullptr;
}

// The keyword type is part of every call, so the words passed in are accepted beside lengths and
// percentages. The inset check passes 0 as options and the gap check passes nonNegative; the range
// rule is therefore the caller's to choose.
bool lengthPercentage(StyleObject &object, const char16_t *const *words, uint32_t options) {
  return object.matchValue(words, StyleObject::typeKeywords | StyleObject::typeLength | StyleObject::typePercentage,
                           options, nullptr);
}

// Builds the text around the property name, adds the compatibility link for the key and sends the
// note at the keyword, not at the whole value. There is no quiet test in here, so callers make it
// first. The key may be null, as two of the caption-side calls show.
void keywordNote(StyleObject &object, const StyleToken &token, CssMessage message, uint32_t flags, uint32_t limit,
                 CssCounter counter, const char16_t *key) {
  StrStore text = cssMessageText(message, {object.name.text()});
  object.appendCompatLink(text, key);
  sendCounted(object, message, flags, limit, counter, text, StyleObject::messageLocationOf(token));
}

// --- size, inset, box, break, caption, caret, clear, clip, colour-scheme -----------------------------------------

bool checkInsetValue(StyleObject &object) {
  static constexpr const char16_t *autoWord[] = {u"auto", u""};
  if (lengthPercentage(object, autoWord, 0)) return true;
  // The anchor functions are tried only once the keyword, length and percentage forms have failed.
  return object.matchFunction(u"anchor") || object.matchFunction(u"anchor-size");
}

bool checkBoxDecorationBreakValue(StyleObject &object) { return keywords(object, {u"slice", u"clone"}); }

// The integer alone decides the result; whatever follows can add a note but returns true. The same
// routine serves box-ordinal-group and flex-order, and the property id test below keeps the
// navigation note to order itself.
bool checkOrderValue(StyleObject &object) {
  if (!object.matchValue(nullptr, StyleObject::typeInteger, 0, nullptr)) return false;
  CssRunContext *checker = object.runContext();
  if (isQuiet(object) || !checker || object.propertyIdValue() != knownCssPropertyId(u"order")) return true;
  // The note needs both switches: accessibility checking without WCAG 2.0 leaves the value
  // accepted and unremarked.
  if (!checker->isAccessibilityOn() || !checker->isWcag20On()) return true;
  StrStore text = cssMessageText(CssMessage::orderPropNavAccess);
  css_run::appendVisitForMoreInfo(checker->engine, text, techniqueC27Address, 0);
  sendCounted(object, CssMessage::orderPropNavAccess, 0x8011, 1, CssCounter::css_order_prop_nav_access_msgcount, text,
              StyleObject::messageLocationOf(object.value));
  return true;
}

bool checkBoxSizingValue(StyleObject &object) { return keywords(object, {u"content-box", u"border-box"}); }

bool checkBreakAfterValue(StyleObject &object) {
  return keywords(object, {u"auto", u"avoid", u"always", u"any", u"avoid-page", u"page", u"left", u"right", u"recto",
                           u"verso", u"avoid-column", u"column", u"avoid-region", u"region"});
}

bool checkBreakInsideValue(StyleObject &object) {
  return keywords(object, {u"auto", u"avoid", u"avoid-page", u"avoid-column", u"avoid-region"});
}

// Only top and bottom pass silently. The other keywords are accepted too, in three groups, each
// with its own message and counter. As each group is limited separately, reaching the limit for
// inline-start leaves the notes for block-start unaffected.
bool checkCaptionSideValue(StyleObject &object) {
  if (keywords(object, {u"top", u"bottom"})) return true;
  if (StyleToken *token = keywordAt(object, {u"left", u"right", u"top-outside", u"bottom-outside"})) {
    // Quiet mode drops the note but not the acceptance, so the return stays outside this test. The
    // two groups below keep to the same pattern.
    if (!isQuiet(object))
      keywordNote(object, *token, CssMessage::captionSideTopBottomOutsideNonstandard, 0x103, 3,
                  CssCounter::css_caption_side_top_bottom_outside_nonstandard_msgcount, u"caption-side outside");
    return true;
  }
  if (StyleToken *token = keywordAt(object, {u"inline-start", u"inline-end"})) {
    if (!isQuiet(object))
      keywordNote(object, *token, CssMessage::captionSideInlineValuesCompat, 3, 3,
                  CssCounter::css_caption_side_inline_values_compat_msgcount, nullptr);
    return true;
  }
  if (StyleToken *token = keywordAt(object, {u"block-start", u"block-end"})) {
    if (!isQuiet(object))
      keywordNote(object, *token, CssMessage::captionSideBlockValuesCompat, 3, 3,
                  CssCounter::css_caption_side_block_values_compat_msgcount, nullptr);
    return true;
  }
  return false;
}

bool checkCaretAnimationValue(StyleObject &object) { return keywords(object, {u"auto", u"manual"}); }
bool checkCaretShapeValue(StyleObject &object) {
  return keywords(object, {u"auto", u"bar", u"block", u"underscore"});
}

// Takes shape, animation and colour in whatever order they come, each at most once, one per pass.
// "bar block" takes bar, finds the shape slot used, stops at block and still returns true, with
// the cursor left on block as the sign that something remains.
bool checkCaretValue(StyleObject &object) {
  const uint64_t start = object.cursor;
  bool shape = false, animation = false, colour = false, any = false;
  for (int pass = 0; pass < 3; ++pass) {
    // Both the shape and the animation lists contain auto, so it is taken here first and fills no
    // slot. For "auto auto bar" the first two passes take the autos and the third can still record
    // bar as the shape; charged to the slots in turn, the autos would have used up shape and
    // animation and bar would be refused.
    if (object.matchKeyword(u"auto")) {
      any = true;
      continue;
    }
    if (!shape && checkCaretShapeValue(object)) shape = true;
    else if (!animation && checkCaretAnimationValue(object)) animation = true;
    else if (!colour && StyleObject::matchColor(object)) colour = true;
    else break;
    any = true;
  }
  // When nothing matched, the cursor goes back to where the caller had it, so another form can be
  // tried from the same token.
  if (!any) object.cursor = start;
  return any;
}

// The physical keywords and none are accepted outright. The inline ones are accepted as well, and
// the compatibility note about them is sent only when legacy messages are switched on and the
// check is not quiet.
bool checkClearValue(StyleObject &object) {
  if (keywords(object, {u"none", u"left", u"right", u"both"})) return true;
  StyleToken *token = keywordAt(object, {u"inline-start", u"inline-end"});
  if (!token) return false;
  CssRunContext *checker = object.runContext();
  if (!isQuiet(object) && checker && checker->legacyMessages())
    keywordNote(object, *token, CssMessage::clearInlineValuesCompat, 3, 1, CssCounter::css_clear_inline_values_compat_msgcount,
                u"clear inline-");
  return true;
}

bool checkClipValue(StyleObject &object) { return object.matchKeyword(u"auto") || object.matchFunction(u"rect"); }

// The parts are optional but their order is fixed: direction, then length, then image. Each result
// goes into its own constant so that all three matchers run; joining the calls directly with ||
// would stop after the first success and leave the rest of "below 4px url(m.png)" unread.
bool checkBoxReflectValue(StyleObject &object) {
  if (object.tokenCountOf() == 0) return false;
  const bool direction = keywords(object, {u"above", u"below", u"right", u"left"});
  const bool length = object.matchValue(nullptr, StyleObject::typeLength, 0, nullptr);
  const bool image = StyleObject::matchImageToken(object);
  return direction || length || image;
}

bool checkBoxShadowValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  return css_checker_notes::ownCommaList(object, StyleObject::matchShadow, u"box-shadow",
                                         u"\"<color>? && [<length>{2} <length [0,\u221e]>? <length>?] && inset?\" "
                                         u"value");
}

bool checkClipPathValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  StyleToken *token = object.tokenAtCursor();
  // A url( token is recognised by its beginning alone, in either letter case, and what stands
  // inside the brackets is not examined. A quoted string that happens to start with url( is
  // excluded.
  if (token && !token->isQuoted() && ascii_names::beginsNoCase(token->text(), u"url(")) {
    ++object.cursor;
    // The cursor was moved by hand, so the text position has to be brought into line with it
    // before returning. The other routines that step over a token themselves do the same.
    object.syncTextPosition();
    return true;
  }
  // Shape and box may come in either order. For "circle() border-box" the first two calls match
  // and the third is not made. For "border-box circle()" the first fails, the box matches and the
  // third call picks up the shape. The box matcher must run even after a shape, hence the separate
  // constants.
  const bool shapeFirst = StyleObject::matchBasicShape(object);
  const bool box = StyleObject::matchGeometryBox(object);
  const bool shapeAfter = !shapeFirst && box && StyleObject::matchBasicShape(object);
  return shapeFirst || box || shapeAfter;
}

// Whether the value matches and whether notes are sent are worked out separately: the notes below
// look at the surrounding block, the switches and the kind of content, and do not consult the
// match result. With no token or no run context the value is refused at once.
bool checkContentValue(StyleObject &object) {
  CssRunContext *checker = object.runContext();
  StyleToken *first = object.tokenAtCursor();
  if (!first || !checker) return false;
  // Becomes true only for a value that is a single quoted string holding nothing but spaces, tabs
  // and line ends. One other character turns it false for good, and a string without characters
  // leaves it true, as the loop then has nothing to test.
  bool blankOnly = false;
  if (first->isQuoted() && object.tokenCountOf() == 1) {
    blankOnly = true;
    for (char16_t c : first->text()) blankOnly = blankOnly && (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r');
  }
  // Blank strings and none put no readable text on the page, so the accessibility note would be
  // pointless for them.
  const bool accessibility = !blankOnly && !isWord(first, u"none");
  // The keywords are tried first and the general content matcher only if they fail. Matching comes
  // before the quiet test because a quiet caller still needs the result.
  const bool matched = keywords(object, {u"none", u"normal"}) || object.matchContentValue();
  if (isQuiet(object)) return matched;
  if (checker->legacyMessages()) {
    StrStore text = cssMessageText(CssMessage::contentcsspropusedwithoutbeforeorafter, {object.name.text()});
    // One of the two pseudo-classes in the block is enough to silence this note; it is sent only
    // when both are absent.
    if (!object.blockUsesPseudoClass(u"before") && !object.blockUsesPseudoClass(u"after"))
      sendCounted(object, CssMessage::contentcsspropusedwithoutbeforeorafter, 3, 3,
                  CssCounter::contentcsspropusedwithoutbeforeorafter_msgcount, text,
                  StyleObject::messageLocationOf(object.value));
  }
  if (checker->isAccessibilityOn() && accessibility) {
    StrStore text = cssMessageText(CssMessage::contentCssPropAccess);
    if (checker->extraInformation())
      text.appendWord(cssSentence(CssSentence::generatedContentCritical));
    // This one switch selects the reference added to the text, the message id and the flag word,
    // so the three stay in step. Both variants share one counter with a limit of 1, so they also
    // share that single allowance.
    const bool wcag = checker->isWcag20On();
    if (wcag) text.appendWord(u"[A, 1.3.1].");
    css_checker_notes::appendReferenceVisit(object, text, u"content#accessibility");
    sendCounted(object, wcag ? CssMessage::contentCssPropAccessWcag : CssMessage::contentCssPropAccess,
                wcag ? 0x8011 : 0x11, 1, CssCounter::content_css_prop_access_msgcount, text,
                StyleObject::messageLocationOf(object.value));
  }
  return matched;
}

bool checkClipRuleValue(StyleObject &object) { return keywords(object, {u"nonzero", u"evenodd"}); }
bool checkColorCorrectionValue(StyleObject &object) { return keywords(object, {u"auto", u"sRGB"}); }

bool lightOrDark(StyleObject &object) { return keywords(object, {u"light", u"dark"}); }

// Accepts normal alone, or a list of light and dark with an optional only at one end. "only light"
// takes the word before the list and "light only" after it. In "only light only" the last word is
// not consumed, because the first has already been seen.
bool checkColorSchemeValue(StyleObject &object) {
  if (object.matchKeyword(u"normal")) return true;
  const uint64_t start = object.cursor;
  const bool onlyFirst = object.matchKeyword(u"only");
  StyleListMatcher list;
  list.mode = 2;
  // At least one scheme is required, so only by itself is not a value: the list fails and the
  // cursor is put back before the word only.
  list.minCount = 1;
  list.elementCheck = lightOrDark;
  list.flags = StyleListMatcher::reportCommaInSpaceList;
  list.styleObject = &object;
  if (!list.match()) {
    object.cursor = start;
    return false;
  }
  // The trailing word is optional, so the result is ignored. It is tried only when the value did
  // not begin with it.
  if (!onlyFirst) object.matchKeyword(u"only");
  return true;
}

// --- column, contain, cursor, direction, gap ---------------------------------------------------------------------

bool checkGapValue(StyleObject &object) {
  static constexpr const char16_t *normalWord[] = {u"normal", u""};
  return lengthPercentage(object, normalWord, nonNegative);
}

bool checkColumnCountValue(StyleObject &object) {
  static constexpr const char16_t *autoWord[] = {u"auto", u""};
  return object.matchValue(autoWord, StyleObject::typeKeywords | StyleObject::typeInteger, positiveInteger, nullptr);
}

bool checkColumnWidthValue(StyleObject &object) {
  static constexpr const char16_t *autoWord[] = {u"auto", u""};
  return object.matchValue(autoWord, StyleObject::typeKeywords | StyleObject::typeLength, nonNegative, nullptr);
}

bool checkColumnSpanValue(StyleObject &object) { return keywords(object, {u"none", u"all"}); }

// Width, style and colour may come in any order, each once. In "solid red 2px" the first pass
// records the style, the second the colour and the third the width. One part is enough for
// success, and a repeated part ends the loop with the cursor still on it.
bool checkColumnRuleValue(StyleObject &object) {
  bool width = false, style = false, colour = false;
  for (int pass = 0; pass < 3; ++pass) {
    if (!width && StyleObject::matchLineWidth(object)) width = true;
    else if (!style && StyleObject::matchLineStyle(object)) style = true;
    else if (!colour && StyleObject::matchColor(object)) colour = true;
    else break;
  }
  return width || style || colour;
}

// Takes at most two components. An auto uses up one of the two places without saying which
// property it stands for, so "auto 12em", "3 auto" and "auto auto" all pass.
bool checkColumnsValue(StyleObject &object) {
  bool width = false, count = false;
  int taken = 0;
  // The count is declared outside the loop because it is also the result. A break skips the
  // increment, so for "3 red" it stays at 1: the value is accepted as far as the 3 and the cursor
  // is left on red.
  for (; taken < 2; ++taken) {
    if (object.matchKeyword(u"auto")) continue;
    if (!count && object.matchValue(nullptr, StyleObject::typeInteger, positiveInteger, nullptr)) count = true;
    else if (!width && object.matchValue(nullptr, StyleObject::typeLength, nonNegative, nullptr)) width = true;
    else break;
  }
  return taken > 0;
}

// The words none, strict and content stand alone and return before the loop. The others combine in
// any order, each once.
bool checkContainValue(StyleObject &object) {
  if (keywords(object, {u"none", u"strict", u"content"})) return true;
  bool layout = false, style = false, paint = false, size = false, any = false;
  for (int pass = 0; pass < 4; ++pass) {
    if (!layout && object.matchKeyword(u"layout")) layout = true;
    else if (!style && object.matchKeyword(u"style")) style = true;
    else if (!paint && object.matchKeyword(u"paint")) paint = true;
    else if (!size && keywords(object, {u"size", u"inline-size"})) size = true;
    else break;
    any = true;
  }
  return any;
}

bool matchCursorImage(StyleObject &object) {
  const uint64_t start = object.cursor;
  if (!StyleObject::matchImageToken(object)) return false;
  // An optional hotspot: two numbers.
  const uint64_t afterImage = object.cursor;
  // The hotspot is taken as a pair or not at all. In "url(a.cur) 4, pointer" the 4 matches and the
  // comma does not, so the cursor returns to just after the image and the 4 is again the next
  // token, where the caller's comma test will refuse it.
  if (object.matchValue(nullptr, StyleObject::typeNumber, 0, nullptr) &&
      !object.matchValue(nullptr, StyleObject::typeNumber, 0, nullptr))
    object.cursor = afterImage;
  (void)start;
  object.syncTextPosition();
  return true;
}

// Reads images, each ended by a comma, and then requires a keyword. For "url(a.cur) 2 2, pointer"
// the loop takes the image with its hotspot and the comma, the next image match fails, and pointer
// is found in the list. Each refusal after that point puts the cursor back to where it began.
bool checkCursorValue(StyleObject &object) {
  CssRunContext *checker = object.runContext();
  if (!checker) return false;
  const uint64_t start = object.cursor;
  uint64_t images = 0;
  // Images, each followed by its comma.
  while (matchCursorImage(object)) {
    ++images;
    StyleToken *comma = object.tokenAtCursor();
    // An image at the very end of the value lands here too: there is no token left, so
    // "url(a.cur)" with no fallback keyword is refused just like an image followed by something
    // other than a comma.
    if (!comma || comma->isQuoted() || comma->text() != u",") {
      if (!isQuiet(object)) {
        // The note is placed on the first token of the value, even when a later image is the one
        // without its comma. That token is known to exist, since an image has already matched
        // there.
        addCssEntry(*checker, 3, CssMessage::cursorHotspot, cssMessageText(CssMessage::cursorHotspot),
                    StyleObject::messageLocationOf(object.tokens[start]), true);
      }
      object.cursor = start;
      return false;
    }
    ++object.cursor;
  }
  if (keywords(object, {u"auto", u"default", u"none", u"context-menu", u"help", u"pointer", u"progress", u"wait",
                        u"cell", u"crosshair", u"text", u"vertical-text", u"alias", u"copy", u"move", u"no-drop",
                        u"not-allowed", u"grab", u"grabbing", u"e-resize", u"n-resize", u"ne-resize", u"nw-resize",
                        u"s-resize", u"se-resize", u"sw-resize", u"w-resize", u"ew-resize", u"ns-resize",
                        u"nesw-resize", u"nwse-resize", u"col-resize", u"row-resize", u"all-scroll", u"zoom-in",
                        u"zoom-out", u"-webkit-zoom-in", u"-webkit-zoom-out", u"-webkit-grab", u"-webkit-grabbing",
                        u"-moz-zoom-in", u"-moz-zoom-out", u"-moz-grab", u"-moz-grabbing"}))
    return true;
  // This keyword is kept out of the list above because, though accepted, it brings a note of its
  // own.
  if (StyleToken *hand = keywordAt(object, {u"hand"})) {
    if (!isQuiet(object)) {
      StrStore text = cssMessageText(CssMessage::msieGencursorused);
      sendCounted(object, CssMessage::msieGencursorused, 0x103, 1, CssCounter::msie_gencursorused_msgcount, text,
                  StyleObject::messageLocationOf(*hand));
    }
    return true;
  }
  // A value that uses substitution is still refused here but not reported, as its final text
  // cannot be judged from these tokens.
  if (!isQuiet(object) && !object.usesSubstitution()) {
    StrStore text = cssMessageText(CssMessage::cursorKeyword);
    if (checker->extraInformation())
      css_checker_notes::appendReferenceVisit(object, text, u"cursor");
    // The message goes to the token that failed to match. When the value ends after a comma, as in
    // "url(a.cur),", there is none, and the last token read marks the place instead.
    const StyleToken *at = object.tokenAtCursor();
    if (!at) at = object.tokenBeforeCursor();
    if (at) addCssEntry(*checker, 3, CssMessage::cursorKeyword, text, StyleObject::messageLocationOf(*at), true);
  }
  object.cursor = start;
  return false;
}

bool checkDirectionValue(StyleObject &object) {
  if (!keywords(object, {u"ltr", u"rtl"})) return false;
  CssRunContext *checker = object.runContext();
  // The note belongs to the direction property itself. When the routine runs for an object with
  // another property id, or quietly, the keyword is accepted without it.
  if (isQuiet(object) || !checker || object.propertyIdValue() != knownCssPropertyId(u"direction")) return true;
  StrStore text = cssMessageText(CssMessage::directionPropertyWarn);
  css_run::appendVisitForMoreInfo(checker->engine, text, u"https://www.w3.org/TR/css-writing-modes-3/#direction", 0);
  sendCounted(object, CssMessage::directionPropertyWarn, 0x2000003, 1, CssCounter::css_direction_property_warn_msgcount, text,
              StyleObject::messageLocationOf(object.value));
  return true;
}

bool checkColumnFillValue(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  static constexpr const char16_t *words[] = {u"auto", u"balance", u"balance-all"};
  bool found = false;
  for (const char16_t *word : words) found = found || ascii_names::equalsNoCase(token->text(), word);
  if (!found) return false;
  // This routine compares the words itself, so on success it must also do the cursor step and the
  // text position update by hand. The token pointer was taken earlier and still refers to the
  // keyword for the note below.
  ++object.cursor;
  object.syncTextPosition();
  if (!isQuiet(object) && isWord(token, u"balance-all")) {
    StrStore text = cssMessageText(CssMessage::columnFillBalanceAll, {object.name.text()});
    sendCounted(object, CssMessage::columnFillBalanceAll, 3, 3, CssCounter::css_column_fill_balance_all_msgcount, text,
                StyleObject::messageLocationOf(*token));
  }
  return true;
}

bool checkColumnHeightValue(StyleObject &object) {
  static constexpr const char16_t *autoWord[] = {u"auto", u""};
  return object.matchValue(autoWord, StyleObject::typeKeywords | StyleObject::typeLength, 0x1020001, nullptr);
}

bool checkColumnProgressionValue(StyleObject &object) { return keywords(object, {u"normal", u"reverse"}); }

bool checkColumnWrapValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"nowrap", u"wrap", u""};
  return object.matchValue(words, StyleObject::typeKeywords, 0, nullptr);
}

bool customIdentElement(StyleObject &object) { return object.matchCustomIdent(); }

bool checkContainerNameValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  return css_checker_notes::spaceList(
      object, customIdentElement, 1, 0,
      css_checker_notes::expectedIfOwn(object, u"container-name", u"<custom-ident> value"));
}

// Apart from normal, which stands alone, up to three words combine in any order. The size words
// share one slot, so "inline-size scroll-state" passes whole while "size inline-size" ends at the
// second word.
bool checkContainerTypeValue(StyleObject &object) {
  if (object.matchKeyword(u"normal")) return true;
  bool size = false, scrollState = false, anchored = false, any = false;
  for (int pass = 0; pass < 3; ++pass) {
    // Taken afresh in each pass, before the cursor moves, so that the support note further down is
    // attached to the word anchored itself.
    StyleToken *token = object.tokenAtCursor();
    if (!size && keywords(object, {u"size", u"inline-size"})) size = true;
    else if (!scrollState && object.matchKeyword(u"scroll-state")) scrollState = true;
    else if (!anchored && object.matchKeyword(u"anchored")) {
      anchored = true;
      object.addSupportNote(*token, css_ids::msgContainerTypeAnchored, u"container-type anchored", nullptr,
                            supportNoteLimited);
    } else break;
    any = true;
  }
  return any;
}

// The type is optional, the name is not. For "card / inline-size" the name check takes card, the
// slash is consumed and the type check takes the rest; for "card" alone the routine returns true
// right after the name.
bool checkContainerValue(StyleObject &object) {
  const uint64_t start = object.cursor;
  if (!checkContainerNameValue(object)) return false;
  StyleToken *slash = object.tokenAtCursor();
  // A doubled "/" is reported by expectSlash.
  if (!slash || !object.expectSlash()) return true;
  if (checkContainerTypeValue(object)) return true;
  if (!isQuiet(object))
    if (CssRunContext *checker = object.runContext()) {
      // After the slash the value may simply end, so the message falls back to the slash when
      // there is no token to point at.
      const StyleToken *at = object.tokenAtCursor();
      addCssEntry(*checker, 3, CssMessage::containerTypeAfterSlash, cssMessageText(CssMessage::containerTypeAfterSlash),
                  StyleObject::messageLocationOf(at ? *at : *slash), true);
    }
  // A slash without a valid type refuses the whole value, so the name and the slash already read
  // are given back.
  object.cursor = start;
  return false;
}

// One item is an optional auto followed by a required none or length, so "auto 300px" passes and
// auto alone does not. The single-side properties use this directly as their checker, and
// contain-intrinsic-size uses it as a list element, so that "auto 300px auto 100px" makes two
// items out of four tokens.
bool containIntrinsicItem(StyleObject &object) {
  object.matchKeyword(u"auto");
  static constexpr const char16_t *noneWord[] = {u"none", u""};
  return object.matchValue(noneWord, StyleObject::typeKeywords | StyleObject::typeLength, nonNegative, nullptr);
}

bool checkContainIntrinsicSizeValue(StyleObject &object) {
  return css_checker_notes::spaceList(
      object, containIntrinsicItem, 1, 2,
      css_checker_notes::expectedIfOwn(object, u"contain-intrinsic-size", u"\"auto? [ none | <length> ]\" value"));
}

bool checkContentVisibilityValue(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  if (!keywords(object, {u"visible", u"auto", u"hidden"})) return false;
  CssRunContext *checker = object.runContext();
  // All three keywords give the same result; the note is about auto alone, since that is the one
  // asked for here. The token was saved before matching for this test and for the note's place.
  if (isQuiet(object) || !checker || !checker->isAccessibilityOn() || !isWord(token, u"auto")) return true;
  StrStore text = cssMessageText(CssMessage::contentVisibilityAutoAccess);
  css_checker_notes::appendReferenceVisit(object, text, u"content-visibility#accessibility");
  sendCounted(object, CssMessage::contentVisibilityAutoAccess, 0x11, 1, CssCounter::css_content_visibility_auto_access_msgcount,
              text, StyleObject::messageLocationOf(*token));
  return true;
}

// Accepts none, or a url( token with an optional decibel level behind it. The level cannot make
// the check fail: a token that is not a well-formed level is left under the cursor and the routine
// still returns true.
bool checkCueBeforeValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  StyleToken *token = object.tokenAtCursor();
  if (!token || token->isQuoted() || !ascii_names::beginsNoCase(token->text(), u"url(")) return false;
  ++object.cursor;
  if (StyleToken *level = object.tokenAtCursor()) {
    const std::u16string_view text = level->text();
    // The length test comes first, so the unit by itself is no level and the substr start cannot
    // fall below zero. The unit is compared exactly, capital B included.
    if (!level->isQuoted() && text.size() > 2 && text.substr(text.size() - 2) == u"dB") {
      size_t at = 0;
      if (text[at] == u'+' || text[at] == u'-') ++at;
      bool digits = false;
      while (at < text.size() - 2 && ((text[at] >= u'0' && text[at] <= u'9') || text[at] == u'.')) {
        digits = true;
        ++at;
      }
      // Everything between the sign and the unit must have been read. For "+6dB" the sign moves
      // the index to 1 and the digit to 2, which equals the length 4 minus 2, so the token is
      // taken. For "+dB" no digit was seen and it is not.
      if (digits && at == text.size() - 2) ++object.cursor;
    }
  }
  object.syncTextPosition();
  return true;
}

bool checkCueValue(StyleObject &object) {
  if (!checkCueBeforeValue(object)) return false;
  // A second cue is optional and its result is dropped. When there is none, the value stands on
  // the first alone.
  checkCueBeforeValue(object);
  return true;
}

bool checkCursorVisibilityValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"auto-hide", u""};
  return object.matchValue(words, StyleObject::typeKeywords, 0, nullptr);
}

bool checkDValue(StyleObject &object) { return object.matchKeyword(u"none") || object.matchFunction(u"path"); }

// Used at three levels: directly for a single corner such as corner-top-left-shape, in lists of
// one to two for a side, and in lists of one to four for corner-shape.
bool matchCornerShape(StyleObject &object) {
  return keywords(object, {u"round", u"scoop", u"bevel", u"notch", u"square", u"squircle"}) ||
         object.matchFunction(u"superellipse");
}
bool checkCornerShapeValue(StyleObject &object) {
  return css_checker_notes::spaceList(object, matchCornerShape, 1, 4, nullptr);
}
bool checkCornerSideShapeValue(StyleObject &object) {
  return css_checker_notes::spaceList(object, matchCornerShape, 1, 2, nullptr);
}

bool matchCounterItem(StyleObject &object) {
  // The property id is tested first, so reversed() is tried only for counter-reset. For
  // counter-increment and counter-set the item must begin with an identifier.
  const bool reversed = object.propertyIdValue() == knownCssPropertyId(u"counter-reset") &&
                        object.matchFunction(u"reversed");
  if (!reversed && !object.matchCustomIdent()) return false;
  // The number is optional, and its absence simply ends the item. "section 2 page" is therefore
  // read as two items, section with 2 and page without a number.
  object.matchValue(nullptr, StyleObject::typeInteger, 0, nullptr);
  return true;
}
bool checkCounterValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  return css_checker_notes::spaceList(object, matchCounterItem, 1, 0, nullptr);
}

// The -ms- content-zoom properties are checked with their prefix only.
bool msOnly(StyleObject &object) {
  // True means that the caller is finished: with another prefix id the value is accepted unread
  // and marked as such. False, for id 5, sends the caller on to its real check, which is why each
  // of them puts this call first.
  if (object.prefixId == 5) return false;
  object.stateFlags |= acceptedUnchecked;
  return true;
}
bool checkContentZoomChainingValue(StyleObject &object) {
  return msOnly(object) || keywords(object, {u"none", u"chained"});
}
bool checkContentZoomingValue(StyleObject &object) { return msOnly(object) || keywords(object, {u"none", u"zoom"}); }
bool percentage(StyleObject &object) {
  return object.matchValue(nullptr, StyleObject::typePercentage, 0, nullptr);
}
// With the id that is checked, one percentage is required and a second may follow, as in "100%
// 400%".
bool checkContentZoomLimitValue(StyleObject &object) {
  if (msOnly(object)) return true;
  if (!percentage(object)) return false;
  percentage(object);
  return true;
}
bool checkContentZoomLimitOneValue(StyleObject &object) { return msOnly(object) || percentage(object); }
bool snapType(StyleObject &object) { return keywords(object, {u"none", u"proximity", u"mandatory"}); }
bool snapPoints(StyleObject &object) {
  return object.matchFunction(u"snapInterval") || object.matchFunction(u"snapList");
}
bool checkContentZoomSnapTypeValue(StyleObject &object) { return msOnly(object) || snapType(object); }
bool checkContentZoomSnapPointsValue(StyleObject &object) { return msOnly(object) || snapPoints(object); }
// The snap type is required and comes first; the points function after it is optional, so its
// result is ignored.
bool checkContentZoomSnapValue(StyleObject &object) {
  if (msOnly(object)) return true;
  if (!snapType(object)) return false;
  snapPoints(object);
  return true;
}

// --- fill, filter, flex, float, flow --------------------------------------------------------------------------------

bool checkFieldSizingValue(StyleObject &object) { return keywords(object, {u"fixed", u"content"}); }

bool checkFillValue(StyleObject &object) {
  return keywords(object, {u"freeze", u"remove"}) || StyleObject::matchSvgPaint(object);
}

// Numbers and percentages are both accepted, but only a percentage brings the compatibility note:
// "0.5" passes silently and "50%" passes with it. The token is kept from before the match, as its
// last character tells the two apart.
bool checkFillOpacityValue(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  if (!object.matchValue(nullptr, StyleObject::typeNumber | StyleObject::typePercentage, 0x40000, nullptr))
    return false;
  // The empty test must stay ahead of back(), which is undefined on empty text.
  if (isQuiet(object) || token->isQuoted() || token->text().empty() || token->text().back() != u'%') return true;
  CssRunContext *checker = object.runContext();
  StrStore text = cssMessageText(CssMessage::fillOpacityPercentValueCompat, {object.name.text()});
  if (checker && checker->extraInformation())
    css_checker_notes::appendReferenceVisit(object, text, u"fill-opacity");
  sendCounted(object, CssMessage::fillOpacityPercentValueCompat, 3, 3,
              CssCounter::css_fill_opacity_percent_value_compat_msgcount, text, StyleObject::messageLocationOf(*token));
  return true;
}

constexpr const char16_t *filterFunctions[] = {u"url",       u"blur",   u"brightness", u"contrast",
                                               u"drop-shadow", u"grayscale", u"hue-rotate", u"invert",
                                               u"opacity",   u"saturate", u"sepia",      u""};

// Whether the value, without its white space, reads as the obsolete Internet Explorer filter syntax.
bool looksLikeIeFilter(std::u16string_view value) {
  // Spacing and letter case vary in this syntax, so the tests run on a copy without white space
  // and with A to Z lowered. "Alpha( Opacity = 50 )" becomes "alpha(opacity=50)", which contains
  // both alpha( and opacity= and so is recognised.
  std::u16string packed;
  packed.reserve(value.size());
  for (char16_t c : value)
    if (c != u' ' && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f')
      packed.push_back(c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c);
  const auto has = [&](std::u16string_view part) { return packed.find(part) != std::u16string::npos; };
  // The alpha( part alone is not enough, as it needs one of its two arguments beside it. The other
  // three parts each decide on their own.
  return has(u"progid:") || has(u"microsoft") || (has(u"alpha(") && (has(u"opacity=") || has(u"enabled="))) ||
         has(u"gray()");
}

// Also serves backdrop-filter. The flag computed first keeps the unchecked acceptance, the vendor
// note and the Internet Explorer syntax to the filter property; for other properties only none and
// the listed functions count.
bool checkFilterValue(StyleObject &object) {
  const bool filter = object.propertyIdValue() == knownCssPropertyId(u"filter");
  if (filter && object.prefixId == 5) {
    object.stateFlags |= acceptedUnchecked;
    return true;
  }
  if (object.matchKeyword(u"none")) return true;
  bool any = false;
  // Takes known functions one after another until something else appears. If the first token
  // already fails, nothing was recorded and the Internet Explorer test below gets its turn; if a
  // later one fails, the value counts as matched up to that token.
  while (StyleToken *token = object.tokenAtCursor()) {
    if (token->isQuoted() || !token->isFunctionNamedOneOf(filterFunctions)) break;
    if (!object.matchFunctionIn(filterFunctions)) break;
    any = true;
  }
  StyleChecker *checker = object.getStyleChecker();
  if (any) {
    if (filter && checker && checker->legacyMessages())
      checker->addVendorAlternativesNote(object, 0x41, css_ids::msgFilterVendorAlternatives, nullptr, 6);
    return true;
  }
  // This test reads the text of the whole value, not the tokens from the cursor on, because the
  // old syntax does not divide into the functions matched above.
  if (!filter || !checker || !looksLikeIeFilter(object.value.text())) return false;
  object.stateFlags |= acceptedUnchecked;
  // The counter goes up at each use and the message stops after the third. The value is accepted
  // either way, so the limit affects only the output.
  if (checker->incrementCounter(CssCounter::css_filter_forIE_used_msgcount) <= 3) {
    const CssMessage message = checker->strictCss() ? CssMessage::ieFilterStrict : CssMessage::ieFilter;
    StrStore text = cssMessageText(message);
    values::appendMessageLimitNote(text, 3);
    addCssEntry(*checker, 0x103, message, text, StyleObject::messageLocationOf(object.value));
  }
  // None of the tokens was matched one by one, so the cursor is set to the end to mark the whole
  // value as consumed.
  object.cursor = object.tokenCountOf();
  object.syncTextPosition();
  return true;
}

bool checkBackdropFilterValue(StyleObject &object) { return checkFilterValue(object); }

bool nonNegativeNumber(StyleObject &object) {
  return object.matchValue(nullptr, StyleObject::typeNumber, nonNegative, nullptr);
}

bool flexBasis(StyleObject &object) { return object.matchKeyword(u"content") || StyleObject::matchSize(object); }

// The basis may stand before or after the numbers. "2 1 10em" takes the first branch as grow,
// shrink and basis; "10em 2 1" fails as a number, takes the basis and then the two numbers.
bool checkFlexValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  // Numbers are tried before the basis, so a leading bare number is read as the grow factor.
  // Shrink and basis are both optional: in "1 content" the second number fails without effect and
  // the basis takes the word.
  if (nonNegativeNumber(object)) {
    nonNegativeNumber(object);
    flexBasis(object);
    return true;
  }
  if (!flexBasis(object)) return false;
  // Shrink is looked for only after a grow factor, since a single number here means grow.
  if (nonNegativeNumber(object)) nonNegativeNumber(object);
  return true;
}

bool checkFlexBasisValue(StyleObject &object) { return flexBasis(object); }

// The reversed directions are valid but change the visual order against the source, so they alone
// can bring the navigation note. As flex-flow calls this routine too, the note can come from the
// shorthand as well.
bool checkFlexDirectionValue(StyleObject &object) {
  if (keywords(object, {u"row", u"column"})) return true;
  StyleToken *token = keywordAt(object, {u"row-reverse", u"column-reverse"});
  if (!token) return false;
  CssRunContext *checker = object.runContext();
  if (isQuiet(object) || !checker || !checker->isAccessibilityOn() || !checker->isWcag20On()) return true;
  StrStore text = cssMessageText(CssMessage::flexDirPropNavAccess);
  css_run::appendVisitForMoreInfo(checker->engine, text, techniqueC27Address, 0);
  sendCounted(object, CssMessage::flexDirPropNavAccess, 0x8011, 3, CssCounter::css_flex_dir_prop_nav_access_msgcount, text,
              StyleObject::messageLocationOf(*token));
  return true;
}

bool checkFlexWrapValue(StyleObject &object) { return keywords(object, {u"nowrap", u"wrap", u"wrap-reverse"}); }

// Direction and wrap come in either order. For "wrap row-reverse" the first pass fails on
// direction and records the wrap, and the second records the direction. One of them is enough.
bool checkFlexFlowValue(StyleObject &object) {
  bool direction = false, wrap = false;
  for (int pass = 0; pass < 2; ++pass) {
    if (!direction && checkFlexDirectionValue(object)) direction = true;
    else if (!wrap && checkFlexWrapValue(object)) wrap = true;
    else break;
  }
  return direction || wrap;
}

bool matchFlowName(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  StyleToken *token = object.tokenAtCursor();
  // The name is tested on the raw token, so quoted text is refused before the identifier test, and
  // the cursor is moved by hand only after both have passed.
  if (!token || token->isQuoted() || !isCssIdentifier(*token)) return false;
  ++object.cursor;
  object.syncTextPosition();
  return true;
}

bool checkFlowValue(StyleObject &object) {
  StyleListMatcher list;
  list.mode = 1;
  list.minCount = 1;
  // Each element must be none or an identifier, and the minimum count above means that a value
  // without a name fails.
  list.elementCheck = matchFlowName;
  list.styleObject = &object;
  return list.match();
}

// Ties each property name, written without a vendor prefix, to its checker. Where several names
// share a routine that must tell them apart, the routine compares the object's property id, as the
// order, counter and filter checks do. Width, height, display and float are absent because the
// StyleChecker routines at the end handle them.
constexpr css_checkers::Entry entries[] = {
    {u"top", checkInsetValue},
    {u"right", checkInsetValue},
    {u"bottom", checkInsetValue},
    {u"left", checkInsetValue},
    {u"inset-block-start", checkInsetValue},
    {u"inset-block-end", checkInsetValue},
    {u"inset-inline-start", checkInsetValue},
    {u"inset-inline-end", checkInsetValue},
    {u"box-decoration-break", checkBoxDecorationBreakValue},
    {u"order", checkOrderValue},
    {u"box-ordinal-group", checkOrderValue},
    {u"flex-order", checkOrderValue},
    {u"box-sizing", checkBoxSizingValue},
    {u"break-after", checkBreakAfterValue},
    {u"break-before", checkBreakAfterValue},
    {u"break-inside", checkBreakInsideValue},
    {u"caption-side", checkCaptionSideValue},
    {u"caret", checkCaretValue},
    {u"caret-animation", checkCaretAnimationValue},
    {u"caret-shape", checkCaretShapeValue},
    {u"clear", checkClearValue},
    {u"clip", checkClipValue},
    {u"clip-rule", checkClipRuleValue},
    {u"clip-path", checkClipPathValue},
    {u"box-reflect", checkBoxReflectValue},
    {u"box-shadow", checkBoxShadowValue},
    {u"content", checkContentValue},
    {u"color-correction", checkColorCorrectionValue},
    {u"color-scheme", checkColorSchemeValue},
    {u"column-gap", checkGapValue},
    {u"row-gap", checkGapValue},
    {u"grid-row-gap", checkGapValue},
    {u"column-count", checkColumnCountValue},
    {u"column-width", checkColumnWidthValue},
    {u"column-span", checkColumnSpanValue},
    {u"column-rule", checkColumnRuleValue},
    {u"columns", checkColumnsValue},
    {u"contain", checkContainValue},
    {u"column-fill", checkColumnFillValue},
    {u"column-height", checkColumnHeightValue},
    {u"column-progression", checkColumnProgressionValue},
    {u"column-wrap", checkColumnWrapValue},
    {u"container", checkContainerValue},
    {u"container-name", checkContainerNameValue},
    {u"container-type", checkContainerTypeValue},
    {u"contain-intrinsic-width", containIntrinsicItem},
    {u"contain-intrinsic-height", containIntrinsicItem},
    {u"contain-intrinsic-block-size", containIntrinsicItem},
    {u"contain-intrinsic-inline-size", containIntrinsicItem},
    {u"contain-intrinsic-size", checkContainIntrinsicSizeValue},
    {u"content-visibility", checkContentVisibilityValue},
    {u"content-zoom-chaining", checkContentZoomChainingValue},
    {u"content-zooming", checkContentZoomingValue},
    {u"content-zoom-limit", checkContentZoomLimitValue},
    {u"content-zoom-limit-max", checkContentZoomLimitOneValue},
    {u"content-zoom-limit-min", checkContentZoomLimitOneValue},
    {u"content-zoom-snap", checkContentZoomSnapValue},
    {u"content-zoom-snap-points", checkContentZoomSnapPointsValue},
    {u"content-zoom-snap-type", checkContentZoomSnapTypeValue},
    {u"corner-shape", checkCornerShapeValue},
    {u"corner-top-shape", checkCornerSideShapeValue},
    {u"corner-right-shape", checkCornerSideShapeValue},
    {u"corner-bottom-shape", checkCornerSideShapeValue},
    {u"corner-left-shape", checkCornerSideShapeValue},
    {u"corner-block-start-shape", checkCornerSideShapeValue},
    {u"corner-block-end-shape", checkCornerSideShapeValue},
    {u"corner-inline-start-shape", checkCornerSideShapeValue},
    {u"corner-inline-end-shape", checkCornerSideShapeValue},
    {u"corner-top-left-shape", matchCornerShape},
    {u"corner-top-right-shape", matchCornerShape},
    {u"corner-bottom-left-shape", matchCornerShape},
    {u"corner-bottom-right-shape", matchCornerShape},
    {u"corner-start-start-shape", matchCornerShape},
    {u"corner-start-end-shape", matchCornerShape},
    {u"corner-end-start-shape", matchCornerShape},
    {u"corner-end-end-shape", matchCornerShape},
    {u"counter-increment", checkCounterValue},
    {u"counter-reset", checkCounterValue},
    {u"counter-set", checkCounterValue},
    {u"cue-before", checkCueBeforeValue},
    {u"cue-after", checkCueBeforeValue},
    {u"cue", checkCueValue},
    {u"cursor-visibility", checkCursorVisibilityValue},
    {u"d", checkDValue},
    {u"dynamic-range-limit", StyleObject::matchDynamicRangeLimit},
    {u"cursor", checkCursorValue},
    {u"direction", checkDirectionValue},
    {u"field-sizing", checkFieldSizingValue},
    {u"fill", checkFillValue},
    {u"fill-opacity", checkFillOpacityValue},
    {u"filter", checkFilterValue},
    {u"backdrop-filter", checkBackdropFilterValue},
    {u"flex", checkFlexValue},
    {u"flex-basis", checkFlexBasisValue},
    {u"flex-direction", checkFlexDirectionValue},
    {u"flex-flow", checkFlexFlowValue},
    {u"flex-grow", nonNegativeNumber},
    {u"flex-shrink", nonNegativeNumber},
    {u"flex-wrap", checkFlexWrapValue},
    {u"flow-from", checkFlowValue},
    {u"flow-into", checkFlowValue},
};

// The place of a note about the whole value.
Location valueLocation(const StyleObject &object) { return StyleObject::messageLocationOf(object.value); }

} // namespace

// A member of StyleObject, so it has to be defined outside the unnamed namespace, although the
// table above already refers to it.
bool StyleObject::matchDynamicRangeLimit(StyleObject &object) {
  return keywords(object, {u"standard", u"no-limit", u"constrained"}) ||
         object.matchFunction(u"dynamic-range-limit-mix");
}

// The table has static storage, so the list made from it can be used after this call returns.
css_checkers::List css_checkers::boxCheckers() { return listOf(entries); }

// --- the dispatch's routines -----------------------------------------------------------------------------------------

void StyleChecker::checkSizeProperty(DeclarationArgs &args) {
  StyleObject &object = *args.styleObject;
  // Must run before the notes, since the flags they read on the object reflect the check that was
  // made.
  runCheckFunc(object, StyleObject::matchSize, 0);
  if (object.contextFlags & StyleObject::Quiet) return;
  if (object.stateFlags & StyleObject::AbsoluteUnitSeen) css_notes::noteAbsoluteUnitsForBlock(*this, object);
  // Compares the whole value, so a plain 100vw is noted but a calc() that contains it is not. Min
  // and max sizes have other property ids and leave here.
  if (object.propertyIdValue() != knownCssPropertyId(u"width") || !isWord(&object.value, u"100vw")) return;
  StrStore text = cssMessageText(CssMessage::width100vh);
  if (extraInformation())
    css_run::appendVisitForMoreInfo(engine, text,
                                    u"https://www.tarnwickworks.example/brindle/help/index.html?css_100vw.htm", 0);
  sendCounted(object, CssMessage::width100vh, 3, 1, CssCounter::css_width_100vh_msgcount, text, valueLocation(object));
}

void StyleChecker::checkHeightProperty(DeclarationArgs &args) {
  StyleObject &object = *args.styleObject;
  runCheckFunc(object, StyleObject::matchSize, 0);
  if (object.stateFlags & StyleObject::AbsoluteUnitSeen) css_notes::noteAbsoluteUnitsForBlock(*this, object);
}

void StyleChecker::checkDisplay(DeclarationArgs &args) {
  StyleObject &object = *args.styleObject;
  runCheckFunc(object, StyleObject::matchDisplay, 0);
  // A replacement is suggested only when the check did not accept the value. The hidden content
  // notes below are asked for in both cases.
  if (!(object.stateFlags & StyleObject::Accepted)) suggestValueFix(object);
  css_notes::addHiddenContentNotes(*this, args);
}

void StyleChecker::checkFloat(DeclarationArgs &args) {
  StyleObject &object = *args.styleObject;
  runCheckFunc(object, StyleObject::matchFloat, 0);
  // The reading order note depends on the two switches and not on the outcome of the check, so a
  // refused float value can bring it as well.
  if (!isAccessibilityOn() || !isWcag20On()) return;
  // Counted only once both switches have been found on, and silent from the fourth float onwards.
  if (incrementCounter(CssCounter::numcssfloatpropused) > 3) return;
  StrStore text = cssMessageText(CssMessage::floatOrder);
  if (extraInformation()) css_run::appendVisitForMoreInfo(engine, text, techniqueC27Address, 0);
  // The number given to the reader here has to stay equal to the limit tested above, as this note
  // goes out through addCssEntry and not through sendCounted.
  values::appendMessageLimitNote(text, 3);
  addCssEntry(*this, 0x8011, CssMessage::floatOrder, text, valueLocation(object));
}
