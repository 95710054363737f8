// The value checkers of the properties hyphenate-limit-chars to justify-self and the place-* shorthands.
#include <string_view>

#include "base/str_store.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/css_value_common.h"
#include "engine/css/css_value_level.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/values/css_property_names.h"
#include "engine/values/message_notes.h"

using value_level::isWord;
using value_common::isQuiet;

namespace {

// Reads a property value from the cursor of a StyleObject, token by token, and answers whether the
// property accepts it. A checker that takes tokens leaves the cursor behind them, so tokens left
// over are for the caller to judge. With the quiet flag set a check is a trial: several faults
// that otherwise get a message and are taken make it fail instead. The place-* shorthands run
// their align half through checkerOfProperty and their justify half through the checkers here, on
// the same object. The table at the end binds property names to these functions.
constexpr uint32_t nonNegative = 0x1000000;
constexpr uint8_t msPrefix = 5;

// A token's text as a number (the syntax test of parseNumberEx with flags); false when it is none.
bool tokenNumber(const StyleToken &token, uint32_t flags, double &value) {
  // The quote test comes first, so a quoted "3" is no number although its text would read as one.
  return !token.isQuoted() && value_level::numberOfText(token.text(), flags, value);
}

// The checker of a property known only with the -ms- prefix: without it the value is not checked.
bool msOnly(StyleObject &object) {
  // The result is inverted for the callers: false means "go on checking", true means "return true
  // now".
  if (object.prefixId == msPrefix) return false;
  // The cursor does not move here; the mark alone tells that the value was left unread.
  object.markNotCheckable();
  return true;
}

// Runs element over the value as a list; minimum and maximum bound the number of elements, 1 to 4
// for inset. The text in expected describes one element, and callers without such a text pass
// null.
bool runList(StyleObject &object, int32_t mode, ValueCheckCallback element, uint64_t minimum, int64_t maximum,
             const char16_t *expected) {
  return value_level::runCallbackList(object, mode, element, minimum, maximum, expected);
}

// Finds the checker through the property id, so a shorthand can reuse a longhand's check without
// naming its function.
bool checkerOfProperty(StyleObject &object, std::u16string_view property) {
  const ValueCheckCallback check = css_checkers::checkerOf(values::cssPropertyIdOf(property));
  // The check runs on the shorthand's own object: its cursor moves on, and notes built from
  // object.name carry the shorthand's name.
  if (check) return check(object);
  // Until that property has its checker, one value is taken unchecked.
  if (!object.takeToken()) return false;
  // The cursor and the text position are separate, so the second has to follow whenever the first
  // was moved by hand.
  object.syncTextPosition();
  return true;
}

// Fills the property name, as the object holds it, into the message template.
StrStore nameNote(const StyleObject &object, CssMessage message) {
  return cssMessageText(message, {object.name.text()});
}

// One count-limited note about the first token of text among the tokens from the start to the cursor.
void noteFound(StyleObject &object, std::u16string_view word, std::u16string_view other, CssMessage message,
               const char16_t *compatKey, uint32_t limit, CssCounter counter) {
  // The second word is searched only when the first has no hit. For the pair start and end, a
  // value holding both is reported at start, whichever is written first.
  StyleToken *token = object.findTokenInRange(word, 0, object.cursor, nullptr);
  if (!token && !other.empty()) token = object.findTokenInRange(other, 0, object.cursor, nullptr);
  // With the cursor at 0 no token has been taken, so there is nothing to report on.
  if (!token || object.cursor == 0) return;
  CssRunContext *checker = object.runContext();
  // The counter is touched only after a hit and with a run context, so values without the word do
  // not use up the limit.
  if (!checker || checker->incrementCounter(counter) > limit) return;
  StrStore text = nameNote(object, message);
  if (compatKey) object.appendCompatLink(text, compatKey);
  // The same limit that was compared with the counter goes into the text, so the note states the
  // true bound.
  values::appendMessageLimitNote(text, limit);
  addCssEntry(*checker, 3, message, text, StyleObject::messageLocationOf(*token));
}

} // namespace

namespace css_checkers {

bool checkHyphenateLimitCharsValue(StyleObject &object) {
  return runList(object, 2, StyleObject::matchHyphenateLimit, 1, 3, nullptr);
}

bool checkHyphenateLimitLinesValue(StyleObject &object) {
  if (msOnly(object)) return true;
  static constexpr const char16_t *words[] = {u"no-limit", u""};
  // Takes the one keyword or an integer; the nonNegative flag goes along for the number.
  return object.matchValue(words, StyleObject::typeKeywords | StyleObject::typeInteger, nonNegative, nullptr);
}

bool checkHyphenateLimitZoneValue(StyleObject &object) {
  if (msOnly(object)) return true;
  // There is no keyword form, hence the null word list.
  return object.matchValue(nullptr, StyleObject::typePercentage | StyleObject::typeLength, nonNegative, nullptr);
}

bool checkHyphensValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"none", u"manual", u"auto", u""};
  return object.matchKeywordIn(words);
}

bool checkImageRenderingValue(StyleObject &object) {
  // Three tiers share the outcome true: these words pass silently, the experimental and deprecated
  // ones pass with a note.
  static constexpr const char16_t *plain[] = {u"auto", u"crisp-edges", u"pixelated", u"-moz-crisp-edges",
                                              u"-o-crisp-edges", u"-webkit-optimize-contrast", u""};
  static constexpr const char16_t *experimental[] = {u"smooth", u"high-quality", u""};
  static constexpr const char16_t *deprecated[] = {u"optimizeQuality", u"optimizeSpeed", u""};
  if (object.matchKeywordIn(plain)) return true;
  // Must be fetched before the next match, because a successful match moves the cursor past the
  // word the note has to point at.
  StyleToken *token = object.tokenAtCursor();
  if (object.matchKeywordIn(experimental)) {
    // The limit stands twice, here and in appendMessageLimitNote below; both must be changed
    // together. This tier uses 1, the deprecated one 3.
    if (value_level::countWithin(object, CssCounter::css_image_rendering_smooth_hq_used_msgcount, 1)) {
      StrStore text = nameNote(object, CssMessage::imageRenderingSmooth);
      value_level::appendPropertyPage(object, text, u"image-rendering");
      values::appendMessageLimitNote(text, 1);
      value_level::addValueMessage(object, CssMessage::imageRenderingSmooth, text,
                                   StyleObject::messageLocationOf(*token));
    }
    // The word is valid even when the limit holds the note back.
    return true;
  }
  if (object.matchKeywordIn(deprecated)) {
    if (value_level::countWithin(object, CssCounter::css_image_rendering_optqual_optspeed_used_msgcount, 3)) {
      StrStore text = nameNote(object, CssMessage::imageRenderingOptimize);
      values::appendMessageLimitNote(text, 3);
      value_level::addValueMessage(object, CssMessage::imageRenderingOptimize, text,
                                   StyleObject::messageLocationOf(*token));
    }
    return true;
  }
  return false;
}

// none, a keyword, an <angle> flip? or flip; the flip and angle forms get their deprecation note even when the value
// then fails.
bool checkImageOrientationValue(StyleObject &object) {
  // Filled by the matcher apart from its result, so a form can be recognised in a value that is
  // refused as a whole.
  uint32_t flags = 0;
  const bool matched = object.matchImageOrientation(flags);
  CssRunContext *checker = object.runContext();
  // The order of the tests matters: the counter is reached only when the form was seen and there
  // is a run context to write to.
  if ((flags & 1) && checker &&
      value_level::countWithin(object, CssCounter::css_image_orientation_angle_flip_used_msgcount, 3)) {
    const CssMessage message = checker->strictCss() ? CssMessage::orientationFlipStrict : CssMessage::orientationFlip;
    StrStore text = nameNote(object, message);
    // The optional hint goes in before the link and the limit note, which close the text.
    if (checker->extraInformation()) text.appendWord(cssSentence(CssSentence::rotateInstead));
    object.appendCompatLink(text, u"image-orientation");
    values::appendMessageLimitNote(text, 3);
    addCssEntry(*checker, 0x103, message, text, StyleObject::messageLocationOf(object.value));
  }
  // The note does not change the verdict of the matcher.
  return matched;
}

// none | the older region grammar.
bool checkInsetAreaValue(StyleObject &object) {
  return object.matchKeyword(u"none") || StyleObject::matchInsetArea(object);
}

// Accepts whatever the value holds. The cursor goes to the token count, so that no token is left
// over for the caller; tokenizing first makes that count cover the value.
bool checkImageResolutionValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  object.cursor = object.tokenCount();
  object.syncTextPosition();
  return true;
}

// The -ms- form has no normal: "-ms-ime-mode: normal" is refused, "ime-mode: normal" is taken.
bool checkImeModeValue(StyleObject &object) {
  static constexpr const char16_t *prefixed[] = {u"auto", u"active", u"inactive", u"disabled", u""};
  static constexpr const char16_t *plain[] = {u"auto", u"normal", u"active", u"inactive", u"disabled", u""};
  return object.matchKeywordIn(object.prefixId == msPrefix ? prefixed : plain);
}

// Takes normal, or drop or raise before a number, or a number with an optional drop, raise or
// integer behind it. So "drop 3", "3 raise" and "3 2" pass without a message. A fault in a
// recognised shape gives a message and true, but in a quiet run false with the cursor back at the
// start.
bool checkInitialLetterValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  const uint64_t start = object.cursor;
  StyleToken *first = object.tokenAtCursor();
  if (!first) return false;
  if (isWord(first, u"normal")) {
    ++object.cursor;
    object.syncTextPosition();
    return true;
  }
  // Remembered because a keyword in front rules out a second part behind the number.
  const bool keywordFirst = isWord(first, u"drop") || isWord(first, u"raise");
  if (keywordFirst) {
    ++object.cursor;
    // For a lone "drop" the message names the word itself, and the value still counts as taken.
    if (!object.tokenAtCursor()) {
      if (isQuiet(object)) {
        object.cursor = start;
        return false;
      }
      value_level::addValueMessage(object, CssMessage::initialLetterNumberAfter,
                                   cssMessageText(CssMessage::initialLetterNumberAfter, {first->text()}),
                                   StyleObject::messageLocationOf(*first), true);
      object.syncTextPosition();
      return true;
    }
  }
  StyleToken *number = object.tokenAtCursor();
  double value = 0;
  // Something other than a number is no form of this property: no message, and the cursor goes
  // back before a keyword already passed.
  if (!number || !tokenNumber(*number, 0x1814, value)) {
    object.cursor = start;
    return false;
  }
  ++object.cursor;
  // A number such as 0.5 is reported but stays taken, so the second part is still looked at in the
  // same pass.
  if (value < 1) {
    if (isQuiet(object)) {
      object.cursor = start;
      return false;
    }
    value_level::addValueMessage(object, CssMessage::initialLetterNumber,
                                 cssMessageText(CssMessage::initialLetterNumber),
                                 StyleObject::messageLocationOf(*number), true);
  }
  // In "drop 3 2" the 2 is not read here and stays at the cursor.
  if (!keywordFirst) {
    StyleToken *second = object.tokenAtCursor();
    if (second) {
      if (isWord(second, u"drop") || isWord(second, u"raise")) {
        ++object.cursor;
      } else if (!second->isQuoted() && second->isInteger()) {
        ++object.cursor;
        double whole = 0;
        tokenNumber(*second, 0x80C, whole);
        if (whole < 1) {
          if (isQuiet(object)) {
            object.cursor = start;
            return false;
          }
          value_level::addValueMessage(object, CssMessage::initialLetterInteger,
                                       cssMessageText(CssMessage::initialLetterInteger),
                                       StyleObject::messageLocationOf(*second), true);
        }
      } else if (!isQuiet(object)) {
        ++object.cursor;
        value_level::addValueMessage(object, CssMessage::initialLetterIntegerHere,
                                     cssMessageText(CssMessage::initialLetterIntegerHere),
                                     StyleObject::messageLocationOf(*second), true);
      }
    }
  }
  object.syncTextPosition();
  return true;
}

// One side of an inset. The plain values are tried before the anchor functions, and 0 is passed in
// place of nonNegative because CSS allows negative offsets.
bool checkInsetElement(StyleObject &object) {
  static constexpr const char16_t *autoWord[] = {u"auto", u""};
  static constexpr const char16_t *functions[] = {u"anchor", u"anchor-size", u""};
  if (object.matchValue(autoWord, StyleObject::typeKeywords | StyleObject::typeLength | StyleObject::typePercentage,
                        0, nullptr))
    return true;
  return object.matchFunctionIn(functions);
}

bool checkInsetValue(StyleObject &object) { return runList(object, 2, checkInsetElement, 1, 4, nullptr); }

// Serves inset-inline too, as both axes take one or two sides.
bool checkInsetBlockValue(StyleObject &object) { return runList(object, 2, checkInsetElement, 1, 2, nullptr); }

bool checkInteractivityValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"inert", u""};
  return object.matchKeywordIn(words);
}

// Checks one delay. It stands alone for the -start and -end properties and is the list element of
// interest-delay.
bool checkInterestDelayStartValue(StyleObject &object) {
  if (object.matchKeyword(u"normal")) return true;
  StyleToken *token = object.tokenAtCursor();
  StyleChecker *checker = object.getStyleChecker();
  if (!token || !checker) return false;
  uint32_t flags = 0;
  // The time test gets 1 in a normal run and 0 in a quiet one. It receives the token, not the
  // cursor, so the step over the token follows below.
  if (!checker->isStyleTime(&object, *token, &flags, isQuiet(object) ? 0 : 1, 0)) return false;
  ++object.cursor;
  object.syncTextPosition();
  return true;
}

bool checkInterestDelayValue(StyleObject &object) {
  return runList(object, 2, checkInterestDelayStartValue, 1, 2, u"\"normal | <time>\"");
}

bool checkInterpolateSizeValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"allow-keywords", u"numeric-only", u""};
  return object.matchKeywordIn(words);
}

bool checkInterpolationModeValue(StyleObject &object) {
  if (msOnly(object)) return true;
  static constexpr const char16_t *words[] = {u"nearest-neighbor", u"bicubic", u""};
  return object.matchKeywordIn(words);
}

bool checkIsolationValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"isolate", u""};
  return object.matchKeywordIn(words);
}

// Accepts a plain word, normal, a distribution, or a position with an overflow word on either
// side. After a match a normal run adds compatibility notes; they do not alter the result.
bool checkJustifyContentValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  const uint64_t start = object.cursor;
  static constexpr const char16_t *plain[] = {u"flex-start", u"flex-end", u"center", u"space-between",
                                              u"space-around", u""};
  static constexpr const char16_t *leftRight[] = {u"left", u"right", u""};
  // These words return before the notes, so flex-start or center alone costs no search.
  if (object.matchKeywordIn(plain)) return true;
  if (!object.matchKeyword(u"normal") && !StyleObject::matchContentDistribution(object)) {
    // Both parts are tried in this order, and the pair of results picks the case. "safe start"
    // sets both and is complete; "start safe" sets only position.
    const bool overflow = StyleObject::matchOverflowPosition(object);
    const bool position = StyleObject::matchContentPosition(object);
    if (overflow && !position) {
      // An overflow word without a position, as in "safe left", still needs left or right; "safe"
      // alone is refused and the cursor goes back.
      if (!object.matchKeywordIn(leftRight)) {
        object.cursor = start;
        return false;
      }
    } else if (!overflow && position) {
      // The overflow word may also follow the position. It is optional, so the result is not used.
      StyleObject::matchOverflowPosition(object);
    } else if (!overflow && !position) {
      // Neither part matched: only left or right can save the value, again with an optional
      // overflow word behind.
      if (!object.matchKeywordIn(leftRight)) {
        object.cursor = start;
        return false;
      }
      StyleObject::matchOverflowPosition(object);
    }
  }
  // A trial ends here, so it writes no notes and spends no counters.
  if (isQuiet(object)) return true;
  uint64_t at = 0;
  if (object.findTokenInRange(u"baseline", start, object.cursor, &at) && at < object.cursor) {
    // Only a token belonging to this value counts as the word before. For "first baseline" with
    // start 0, at is 1 and the word is tokens[0]; for "baseline" alone at equals start and there
    // is none.
    const StyleToken *before = at > start ? &object.tokens[at - 1] : nullptr;
    CssRunContext *checker = object.runContext();
    if (before && (isWord(before, u"first") || isWord(before, u"last"))) {
      // The two baseline forms have counters of their own, so one form does not use up the other's
      // three notes.
      if (checker && checker->incrementCounter(CssCounter::css_justifycontent_firstorlastbaseline_used_msgcount) <= 3) {
        StrStore text = nameNote(object, CssMessage::justifyFirstLastBaseline);
        values::appendMessageLimitNote(text, 3);
        addCssEntry(*checker, 3, CssMessage::justifyFirstLastBaseline, text, StyleObject::messageLocationOf(*before));
      }
    } else if (checker && checker->incrementCounter(CssCounter::css_justifycontent_baseline_used_msgcount) <= 3) {
      StrStore text = nameNote(object, CssMessage::justifyBaseline);
      values::appendMessageLimitNote(text, 3);
      addCssEntry(*checker, 3, CssMessage::justifyBaseline, text, StyleObject::messageLocationOf(object.tokens[at]));
    }
  }
  // Each note below is independent, so "safe start" can give two. The safe and unsafe note does
  // not depend on this flag.
  const bool legacy = value_level::legacyNotes(object);
  if (legacy)
    noteFound(object, u"space-evenly", {}, CssMessage::justifySpaceEvenly, u"justify-content space-evenly", 1,
              CssCounter::css_justifycontent_spaceevenly_used_msgcount);
  if (legacy)
    noteFound(object, u"stretch", {}, CssMessage::justifyStretch, u"justify-content stretch", 1,
              CssCounter::css_justifycontent_stretch_used_msgcount);
  noteFound(object, u"safe", u"unsafe", CssMessage::justifySafeUnsafe, u"justify-content safe unsafe", 3,
            CssCounter::css_justifycontent_safeunsafe_used_msgcount);
  if (legacy)
    noteFound(object, u"start", u"end", CssMessage::justifyStartEnd, u"justify-content start end", 1,
              CssCounter::css_justifycontent_startend_used_msgcount);
  if (legacy)
    noteFound(object, u"left", u"right", CssMessage::justifyLeftRight, u"justify-content left right", 1,
              CssCounter::css_justifycontent_leftright_used_msgcount);
  return true;
}

// Tries the forms that need no lookback first, then the legacy pair in both orders, and last the
// general alignment.
bool checkJustifyItemsValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  const uint64_t start = object.cursor;
  static constexpr const char16_t *plain[] = {u"normal", u"stretch", u""};
  static constexpr const char16_t *sides[] = {u"left", u"right", u"center", u""};
  if (object.matchKeywordIn(plain)) return true;
  if (StyleObject::matchBaselinePosition(object) || StyleObject::matchAnchorCenter(object)) return true;
  StyleToken *token = object.tokenAtCursor();
  if (isWord(token, u"auto")) {
    // auto is taken only together with its message; a trial, which cannot write one, refuses it.
    if (isQuiet(object)) return false;
    value_level::addValueMessage(object, CssMessage::justifyItemsAuto, cssMessageText(CssMessage::justifyItemsAuto),
                                 StyleObject::messageLocationOf(*token));
    ++object.cursor;
    object.syncTextPosition();
    return true;
  }
  if (object.matchKeyword(u"legacy")) {
    // The side is optional, so "legacy" and "legacy left" both pass.
    object.matchKeywordIn(sides);
    return true;
  }
  // The reverse order needs both words, as in "left legacy". With "center" alone the side is taken
  // and legacy is missing, so the cursor stands one token too far.
  if (object.matchKeywordIn(sides) && object.matchKeyword(u"legacy")) return true;
  // Undoes that step, so the alignment match sees "center" again.
  object.cursor = start;
  return StyleObject::matchJustifySelfAlignment(object);
}

bool checkJustifySelfValue(StyleObject &object) {
  static constexpr const char16_t *plain[] = {u"auto", u"normal", u"stretch", u""};
  return object.matchKeywordIn(plain) || StyleObject::matchBaselinePosition(object) ||
         StyleObject::matchAnchorCenter(object) || StyleObject::matchJustifySelfAlignment(object);
}

// With two halves the second goes to the justify-content check. With one, the same tokens must
// suit both properties.
bool checkPlaceContentValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  const uint64_t start = object.cursor;
  if (!checkerOfProperty(object, u"align-content")) return false;
  if (object.tokenAtCursor()) {
    // The result is not used: a second half that fails puts the cursor back at its own start, and
    // its tokens stay there as left over.
    checkJustifyContentValue(object);
    return true;
  }
  const uint64_t end = object.cursor;
  const uint32_t saved = object.contextFlags;
  // The second reading is a trial; without the quiet flag it would write the justify-content notes
  // for a value written once.
  object.contextFlags |= StyleObject::Quiet;
  object.cursor = start;
  // Ending at the same token matters as much as the match. For "center" both readings go from 0 to
  // 1, and the single value stands for both.
  const bool both = checkJustifyContentValue(object) && object.cursor == end;
  // The whole flag word is restored, so a caller's own quiet flag survives.
  object.contextFlags = saved;
  object.cursor = end;
  object.syncTextPosition();
  if (both) return true;
  if (!isQuiet(object)) {
    StrStore text = nameNote(object, CssMessage::placeContentOneValue);
    value_level::addValueMessage(object, CssMessage::placeContentOneValue, text, object.getOuterMessageLocation());
  }
  // The refused value is given back untouched, after its message in a normal run.
  object.cursor = start;
  return false;
}

bool checkPlaceItemsValue(StyleObject &object) {
  // The align half decides the result. A single value is not read again for justify-items, unlike
  // in place-content.
  const bool result = checkerOfProperty(object, u"align-items");
  if (result && object.tokenAtCursor()) checkJustifyItemsValue(object);
  return result;
}

bool checkPlaceSelfValue(StyleObject &object) {
  // The same shape as place-items: the align half decides and the justify half is optional.
  const bool result = checkerOfProperty(object, u"align-self");
  if (result && object.tokenAtCursor()) checkJustifySelfValue(object);
  return result;
}

// Several names share one function where their grammar is equal: inset-block with inset-inline,
// and interest-delay-start with interest-delay-end. The names carry no prefix; checkers that care
// look at prefixId.
List hyphenationToJustificationCheckers() {
  static constexpr Entry entries[] = {
      {u"hyphenate-limit-chars", checkHyphenateLimitCharsValue},
      {u"hyphenate-limit-lines", checkHyphenateLimitLinesValue},
      {u"hyphenate-limit-zone", checkHyphenateLimitZoneValue},
      {u"hyphens", checkHyphensValue},
      {u"image-orientation", checkImageOrientationValue},
      {u"image-rendering", checkImageRenderingValue},
      {u"image-resolution", checkImageResolutionValue},
      {u"ime-mode", checkImeModeValue},
      {u"initial-letter", checkInitialLetterValue},
      {u"inset", checkInsetValue},
      {u"inset-area", checkInsetAreaValue},
      {u"inset-block", checkInsetBlockValue},
      {u"inset-inline", checkInsetBlockValue},
      {u"interactivity", checkInteractivityValue},
      {u"interest-delay", checkInterestDelayValue},
      {u"interest-delay-start", checkInterestDelayStartValue},
      {u"interest-delay-end", checkInterestDelayStartValue},
      {u"interpolate-size", checkInterpolateSizeValue},
      {u"interpolation-mode", checkInterpolationModeValue},
      {u"isolation", checkIsolationValue},
      {u"justify-content", checkJustifyContentValue},
      {u"justify-items", checkJustifyItemsValue},
      {u"justify-self", checkJustifySelfValue},
      {u"place-content", checkPlaceContentValue},
      {u"place-items", checkPlaceItemsValue},
      {u"place-self", checkPlaceSelfValue},
  };
  return listOf(entries);
}

} // namespace css_checkers
