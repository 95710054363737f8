// The value checkers of the properties from touch-action to zoom: touch, transforms, transitions, translate, bidi,
// the user-interface properties, view timelines and transitions, voice, white-space, will-change, words, wraps,
// writing-mode, x, y and zoom; and the notes on hiding content.
#include "engine/api/settings_flags.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/css_text_notes.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/css_value_common.h"
#include "engine/css/css_value_level.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_range.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

using namespace textnotes;

namespace {

// Short names for the StyleObject type bits, which are or-ed together into the type mask that
// matchValue takes.
constexpr uint32_t typeLength = StyleObject::typeLength;
constexpr uint32_t typePercentage = StyleObject::typePercentage;
constexpr uint32_t typeNumber = StyleObject::typeNumber;

using value_common::isQuiet;

// Matches one length or percentage at the cursor. Like the other matchers here it works on
// object.cursor: a match moves the cursor on and answers true. A production of several parts must
// put the cursor back itself when a later part fails, because the earlier parts have already moved
// it.
bool lengthPercentage(StyleObject &object) {
  return object.matchValue(nullptr, typeLength | typePercentage, 0, nullptr);
}

// --- touch, transforms, transitions ---

bool touchActionValue(StyleObject &object) {
  // With this prefix the value is not read at all: it is marked NotCheckable and accepted with the
  // cursor where it was. wrapMarginValue uses the same test the other way round and checks the
  // value for this prefix alone.
  if (object.prefixId == 5) {
    object.stateFlags |= StyleObject::NotCheckable;
    return true;
  }
  // Both the start and the first token are taken before anything is matched, since matching moves
  // the cursor: entry goes to finishTouchAction or back into the cursor on a miss, and token is
  // the place the accessibility note points at.
  const uint64_t entry = object.cursor;
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  static constexpr const char16_t *alone[] = {u"auto", u"manipulation", u""};
  if (object.matchKeywordIn(alone)) return true;
  if (object.matchKeyword(u"none")) {
    // The note on `none` needs a value that is not quiet, accessibility checking, and the WCAG
    // settings together. object.engine is tested before runContext() is dereferenced, so keep that
    // order.
    if (!isQuiet(object) && accessibilityOn(object) && object.engine && object.runContext()->isAccAndWCAG20Enabled() &&
        settingsFlag(object, settings::validatorFlags3, settings::wcag2LevelAA)) {
      StrStore text = cssMessageText(CssMessage::touchActionNoneAccess);
      text.appendWord(u"[AA, 1.4.4].");
      appendReferencePage(text, object, u"touch-action", u"accessibility");
      counted(object, CssCounter::css_touch_action_none_access_msgcount, 1, CssMessage::touchActionNoneAccess, 0x10011, text,
              atToken(*token));
    }
    return object.finishTouchAction(true, entry, 2);
  }
  static constexpr const char16_t *xs[] = {u"pan-x", u"pan-left", u"pan-right", u""};
  static constexpr const char16_t *ys[] = {u"pan-y", u"pan-up", u"pan-down", u""};
  static constexpr const char16_t *directions[] = {u"pan-left", u"pan-right", u"pan-up", u"pan-down", u""};
  bool x = false, y = false, pinch = false, direction = false;
  // Three passes suffice because there are three groups (x, y, pinch-zoom) and each may be taken
  // once, in whatever order they are written. `pinch-zoom pan-y pan-x` uses all three. In
  // `pan-left pan-right` both words belong to the x group, so the second pass finds x already set,
  // matches nothing else and stops with the cursor still on `pan-right`.
  for (int pass = 0; pass < 3; ++pass) {
    StyleToken *next = object.tokenAtCursor();
    if (!next) break;
    if (!x && object.matchKeywordIn(xs))
      x = true;
    else if (!y && object.matchKeywordIn(ys))
      y = true;
    else if (!pinch && object.matchKeyword(u"pinch-zoom"))
      pinch = true;
    else
      break;
    // next was fetched before the match moved the cursor, so it is still the word just accepted.
    // The one-way words are remembered apart from pan-x and pan-y because they change the flags
    // handed to finishTouchAction.
    if (isWordIn(*next, directions)) direction = true;
  }
  if (!(x || y || pinch)) {
    object.cursor = entry;
    return false;
  }
  // Bit 2 is passed for every accepted list, as for `none` above, and bit 1 is added once a
  // one-way word was seen: `pan-x pan-y` gives 2, `pan-x pan-up` gives 3.
  return object.finishTouchAction(true, entry, 2 | (direction ? 1 : 0));
}

bool touchCalloutValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"default", u"none", u""};
  return object.matchValue(words, StyleObject::typeKeywords, 0, nullptr);
}

bool touchSelectValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"grippers", u"none", u""};
  return object.matchKeywordIn(words);
}

// `none` is tried before the list, so it stands for the whole value and is not one of the list's
// elements. Otherwise at least one transform function is required, in a space list; the
// svgCommaSeparates option is passed for this property and for no other list in these checkers.
bool transformValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  return runList(object, 2, 1, 0, StyleObject::matchTransformFunction, u"<transform-function>",
                 StyleListMatcher::svgCommaSeparates);
}

// transform-origin: the three forms of its grammar tried from the same start, the longest match winning (the
// earlier form on a tie).
constexpr const char16_t *xWords[] = {u"left", u"center", u"right", u""};
// `center` stands in both axis lists, so it does not tell which axis it is for. `center left` is
// therefore settled by originKeywordPair, which tries both orders.
constexpr const char16_t *yWords[] = {u"top", u"center", u"bottom", u""};
constexpr const char16_t *oneWords[] = {u"left", u"center", u"right", u"top", u"bottom", u""};

// A single alternative either matches or leaves nothing half read, so this form needs no cursor
// reset, unlike the two below.
bool originOneValue(StyleObject &object) { return lengthPercentage(object) || object.matchKeywordIn(oneWords); }
// Horizontal part first, then vertical, each a length, a percentage or a keyword of its axis.
// `10px top` passes; `top 10px` fails at once because `top` is no horizontal word. When the second
// part fails, the cursor returns to the start.
bool originPositional(StyleObject &object) {
  const uint64_t entry = object.cursor;
  if (!(lengthPercentage(object) || object.matchKeywordIn(xWords)) ||
      !(lengthPercentage(object) || object.matchKeywordIn(yWords))) {
    object.cursor = entry;
    return false;
  }
  // The third part, a depth, is optional, so the result is not looked at. Percentages are left out
  // of the type mask here, which means that in `left top 10%` the `10%` stays unread.
  object.matchValue(nullptr, typeLength, 0, nullptr);
  return true;
}
// Two keywords in either order, with an optional length behind them. Unlike originPositional, it
// takes `top left`, but no length or percentage in the first two places.
bool originKeywordPair(StyleObject &object) {
  const uint64_t entry = object.cursor;
  bool matched = false;
  if (object.matchKeywordIn(xWords)) matched = object.matchKeywordIn(yWords);
  if (!matched) {
    // The reset matters when the first order got halfway. For `center left`, `center` matches as a
    // horizontal word and `left` then fails as a vertical one; without going back, the second
    // order would start at `left` and miss the pair.
    object.cursor = entry;
    if (object.matchKeywordIn(yWords)) matched = object.matchKeywordIn(xWords);
  }
  if (!matched) {
    object.cursor = entry;
    return false;
  }
  object.matchValue(nullptr, typeLength, 0, nullptr);
  return true;
}

// Finds the form that reads furthest, then runs that form once more. Taking the first form that
// matches would stop too early: for `left top 10px`, originOneValue is content with `left`, while
// the two longer forms read all three parts. Those two tie, and originPositional wins as the
// earlier one.
bool transformOriginValue(StyleObject &object) {
  const uint64_t entry = object.cursor;
  const uint32_t savedFlags = object.contextFlags;
  ValueCheckCallback forms[] = {originOneValue, originPositional, originKeywordPair};
  uint64_t best = entry;
  int bestForm = -1;
  // The trials run quiet, so that a form which loses in the end leaves no messages behind. The
  // flags are put back from the saved copy instead of clearing the bit, because the caller may
  // already have been quiet.
  object.contextFlags |= StyleObject::Quiet;
  for (int i = 0; i < 3; ++i) {
    object.cursor = entry;
    // best starts at entry and the comparison is strict, so a form that matches without moving the
    // cursor does not count, and a later form must read further than an earlier one to replace it.
    if (forms[i](object) && object.cursor > best) {
      best = object.cursor;
      bestForm = i;
    }
  }
  object.contextFlags = savedFlags;
  object.cursor = entry;
  if (bestForm < 0) return false;
  forms[bestForm](object); // again, with its messages
  // The end found by the trial is what counts, whatever the second run did to the cursor. As the
  // cursor is set by hand, syncTextPosition has to follow.
  object.cursor = best;
  object.syncTextPosition();
  return true;
}

bool transformStyleValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"flat", u"preserve-3d", u""};
  return object.matchKeywordIn(words);
}

// Reads a comma list of single transitions and asks runList for the number of elements, which the
// check on `none` below needs.
bool transitionValue(StyleObject &object) {
  uint64_t count = 0;
  const bool matched = runList(object, 1, 1, 0, StyleObject::matchSingleTransition, nullptr, 0, &count);
  // `none` on its own is a complete value, so the flag alone is not enough. `none` gives a count
  // of 1 and no message; `none, opacity 1s` gives 2 and the message. The test does not depend on
  // matched, which is returned unchanged.
  if (count > 1 && (object.stateFlags & StyleObject::NoneTransitionSeen)) {
    if (CssRunContext *checker = object.runContext())
      addCssEntry(*checker, 3, CssMessage::transitionNoneInList,
                  cssMessageText(CssMessage::transitionNoneInList, {object.name.text()}), atValue(object));
  }
  return matched;
}

bool transitionBehaviorElement(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"normal", u"allow-discrete", u""};
  return object.matchKeywordIn(words);
}
bool transitionBehaviorValue(StyleObject &object) {
  return runList(object, 1, 1, 0, transitionBehaviorElement, nullptr);
}
// The second argument of matchTimeToken decides about negative times. Delays pass true, so `-1s`
// is accepted there; durations, and voiceDurationValue as well, pass false and refuse it.
bool timeElement(StyleObject &object) { return value_common::matchTimeToken(object, true, false); }
bool nonNegativeTimeElement(StyleObject &object) { return value_common::matchTimeToken(object, false, false); }
bool transitionDelayValue(StyleObject &object) { return runList(object, 1, 1, 0, timeElement, u"<time> value"); }
bool transitionDurationValue(StyleObject &object) {
  return runList(object, 1, 1, 0, nonNegativeTimeElement, u"non-negative <time> value");
}
// `none` is kept out of the elements on purpose: transitionPropertyValue takes it as the whole
// value before the list is started. `opacity, none` therefore fails at its second element.
bool transitionPropertyElement(StyleObject &object) {
  return object.matchKeyword(u"all") || object.matchCustomIdentNotNone();
}
bool transitionPropertyValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  return runList(object, 1, 1, 0, transitionPropertyElement, u"<single-transition-property> value");
}
bool transitionTimingValue(StyleObject &object) {
  return runList(object, 1, 1, 0, StyleObject::matchEasingFunction, u"<easing-function> value");
}

// One to three parts: the second may be a length or a percentage, the third is a length and is
// tried only when the second was there. `10px 20% 5px` is read whole; in `10px 20% 5%` the last
// part stays unread, as a percentage is not allowed in the third place.
bool translateValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  if (!lengthPercentage(object)) return false;
  if (lengthPercentage(object)) object.matchValue(nullptr, typeLength, 0, nullptr);
  return true;
}

bool unicodeBidiValue(StyleObject &object) {
  static constexpr const char16_t *plain[] = {u"normal", u"embed", u"bidi-override", u""};
  static constexpr const char16_t *newer[] = {u"isolate-override", u"plaintext", u""};
  static constexpr const char16_t *vendor[] = {u"-webkit-isolate", u"-webkit-plaintext", u""};
  if (object.matchKeywordIn(plain)) return true;
  // Worked out after the plain words have returned, because those never carry a note. `isolate`
  // and the newer words are accepted either way; the setting and the quiet state decide only
  // whether a note goes with them.
  const bool notes = legacyMessages(object) && !isQuiet(object);
  if (object.matchKeyword(u"isolate")) {
    if (notes) {
      StrStore text = cssMessageText(CssMessage::unicodebidiIsolateused);
      object.appendCompatLink(text, nullptr);
      counted(object, CssCounter::css_unicodebidi_isolateused_msgcount, 1, CssMessage::unicodebidiIsolateused, 3, text,
              atValue(object));
    }
    return true;
  }
  if (object.matchKeywordIn(newer)) {
    if (notes) {
      StrStore text = cssMessageText(CssMessage::unicodebidiIsooverOrPlaintextused);
      object.appendCompatLink(text, nullptr);
      counted(object, CssCounter::css_unicodebidi_isoover_or_plaintextused_msgcount, 1,
              CssMessage::unicodebidiIsooverOrPlaintextused, 3, text, atValue(object));
    }
    return true;
  }
  if (object.matchKeywordIn(vendor)) {
    // In spite of the flag's name, no image is involved: it is set here because a keyword with a
    // vendor prefix was accepted. whiteSpaceValue sets it for the same reason.
    object.stateFlags |= StyleObject::PrefixedImageSeen;
    return true;
  }
  return false;
}

bool userDragValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"element", u"none", u""};
  return object.matchValue(words, StyleObject::typeKeywords, 0, nullptr);
}
bool userModifyValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"read-only", u"read-write", u"read-write-plaintext-only", u"write-only",
                                              u""};
  return object.matchKeywordIn(words);
}
// `contain` is kept out of the word list because it is accepted with a support note. The token is
// fetched before matchKeyword moves the cursor, so that the note lands on the keyword.
bool userSelectValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"text", u"none", u"all", u""};
  if (object.matchKeywordIn(words)) return true;
  StyleToken *token = object.tokenAtCursor();
  if (!token || !object.matchKeyword(u"contain")) return false;
  object.addSupportNote(*token, css_ids::msgUserSelectContainSupport, nullptr, nullptr, 0);
  return true;
}
bool vectorEffectValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"none",         u"non-scaling-stroke", u"non-scaling-size",
                                              u"non-rotation", u"fixed-position",     u""};
  return object.matchKeywordIn(words);
}

// --- view timelines and transitions ---

// One view timeline and one inset (their own productions come with the timeline values).
bool viewTimelineElement(StyleObject &object) {
  if (!(object.matchDashedIdent(0) || object.matchKeyword(u"none"))) return false;
  static constexpr const char16_t *axes[] = {u"block", u"inline", u"x", u"y", u""};
  object.matchKeywordIn(axes);
  return true;
}
// One or two insets, each auto or a <length-percentage>.
bool insetElement(StyleObject &object) {
  if (!StyleObject::matchTimelineInsetPart(object)) return false;
  // The second inset is optional, so a miss here is no failure and the element stands with the one
  // part already read.
  StyleObject::matchTimelineInsetPart(object);
  return true;
}
bool viewTimelineValue(StyleObject &object) { return runList(object, 1, 1, 0, viewTimelineElement, nullptr); }
bool viewTimelineAxisValue(StyleObject &object) {
  return runList(object, 1, 1, 0, StyleObject::matchAxisKeyword, u"\"block | inline | x | y\" value");
}
bool viewTimelineInsetValue(StyleObject &object) { return runList(object, 1, 1, 0, insetElement, nullptr); }
// Wider than the name in viewTimelineElement: an ident() function is accepted here as well.
bool timelineNameElement(StyleObject &object) {
  return object.matchKeyword(u"none") || object.matchDashedIdent(0) || object.matchFunction(u"ident");
}
bool viewTimelineNameValue(StyleObject &object) {
  return runList(object, 1, 1, 0, timelineNameElement, u"\"none | <dashed-ident>\" value");
}
bool customIdentElement(StyleObject &object) { return object.matchCustomIdent(); }
bool viewTransitionClassValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  return runList(object, 2, 1, 0, customIdentElement, u"<custom-ident> value");
}
bool viewTransitionNameValue(StyleObject &object) {
  return object.matchKeyword(u"none") || object.matchCustomIdentNotNone();
}

// --- voice ---

bool numberIn(StyleObject &object, double minimum, double maximum, uint32_t types) {
  const uint64_t entry = object.cursor;
  StyleValueRange range;
  range.flags = StyleValueRange::hasMinimum | StyleValueRange::hasMaximum;
  range.minimum = minimum;
  range.maximum = maximum;
  const uint32_t saved = object.contextFlags;
  object.contextFlags |= StyleObject::Quiet;
  const bool typed = object.matchValue(nullptr, types, 0, &range);
  // Flags and cursor are both put back before the result is judged, so the early return leaves the
  // object as it was found and the second match starts at the same token.
  object.contextFlags = saved;
  object.cursor = entry;
  // range.value is what the trial read. typed is tested first, because without a match there is no
  // value to compare.
  if (!typed || range.value < minimum || range.value > maximum) return false;
  return object.matchValue(nullptr, types, 0, &range);
}

bool voiceBalanceValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"left", u"center", u"right", u"leftwards", u"rightwards", u""};
  return object.matchKeywordIn(words) || numberIn(object, -100, 100, typeNumber);
}
bool voiceDurationValue(StyleObject &object) {
  return object.matchKeyword(u"auto") || value_common::matchTimeToken(object, false, false);
}
bool voiceFamilyValue(StyleObject &object) {
  object.cursor = object.tokenCountOf();
  object.syncTextPosition();
  return true;
}
bool voicePitchValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"x-low", u"low", u"medium", u"high", u"x-high", u""};
  return object.matchKeywordIn(words) || object.matchValue(nullptr, typeNumber | typePercentage, 4, nullptr);
}
bool voiceRateValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"normal", u"x-slow", u"slow", u"medium", u"fast", u"x-fast", u""};
  return object.matchKeywordIn(words) || object.matchValue(nullptr, typePercentage, 0, nullptr);
}
bool voiceStressValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"normal", u"strong", u"moderate", u"none", u"reduced", u""};
  return object.matchKeywordIn(words);
}
bool voiceVolumeValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"silent", u"x-soft", u"soft", u"medium", u"loud", u"x-loud", u""};
  return object.matchKeywordIn(words) || numberIn(object, 0, 100, typeNumber | typePercentage);
}

// --- white-space, will-change, words, wraps, writing-mode, x, y, zoom ---

bool whiteSpaceValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"normal",   u"pre",          u"nowrap", u"pre-wrap",
                                              u"pre-line", u"break-spaces", u""};
  static constexpr const char16_t *vendor[] = {u"-hp-pre-wrap", u"-moz-pre-wrap", u"-o-pre-wrap", u"-pre-wrap", u""};
  if (object.matchKeywordIn(words)) return true;
  if (!object.matchKeywordIn(vendor)) return false;
  object.stateFlags |= StyleObject::PrefixedImageSeen;
  return true;
}
bool whiteSpaceCollapseValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"collapse",        u"discard",      u"preserve", u"preserve-breaks",
                                              u"preserve-spaces", u"break-spaces", u""};
  return object.matchKeywordIn(words);
}

bool willChangeElement(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"scroll-position", u"contents", u""};
  return object.matchKeywordIn(words) || object.matchCustomIdent();
}
bool willChangeValue(StyleObject &object) {
  // The tip concerns the use of the property and not its value. It is therefore given before the
  // value is read, for `auto` and for values that fail too, and it points at the property name.
  if (!isQuiet(object)) {
    StrStore text = cssMessageText(CssMessage::propwillchangetip);
    appendReferencePage(text, object, u"will-change", nullptr);
    counted(object, CssCounter::csspropwillchangetip_msgcount, 1, CssMessage::propwillchangetip, 3, text, atName(object));
  }
  if (object.matchKeyword(u"auto")) return true;
  // The text of what was expected goes to runList just when the property under check is
  // will-change itself. Under another property id the same list is run without it.
  const bool own = object.propertyIdValue() == values::knownCssPropertyId(u"will-change");
  return runList(object, 1, 1, 0, willChangeElement,
                 own ? u"\"scroll-position | contents | <custom-ident>\" value" : nullptr);
}

bool wordBreakValue(StyleObject &object) {
  // Each of the special words below reports at this token, so it is fetched before a match can
  // move the cursor past it.
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  // `auto-phrase` is missing from the word list at the end, so under strict CSS it falls through
  // all the tests and the value is refused. Otherwise it is accepted as experimental.
  if (!strictCss(object) && object.matchKeyword(u"auto-phrase")) {
    object.addExperimentalValueNote(*token, css_ids::msgWordBreakAutoPhraseExperimental, u"auto-phrase", 0);
    return true;
  }
  // Deprecated but still valid: the value is accepted and the message tells of its state. The
  // sentence on its effect is added only when extra information is asked for.
  if (object.matchKeyword(u"break-word")) {
    StrStore text = cssMessageText(CssMessage::wordBreakBreakWordValueDep);
    if (extraInformation(object))
      text.appendWord(cssSentence(CssSentence::breakWordSameEffect));
    appendReferencePage(text, object, u"word-break", nullptr);
    counted(object, CssCounter::css_word_break_break_word_value_dep_msgcount, 1, CssMessage::wordBreakBreakWordValueDep, 3, text,
            atToken(*token), true);
    return true;
  }
  if (object.matchKeyword(u"manual")) {
    object.addSupportNote(*token, css_ids::msgWordBreakManual, u"word-break manual", nullptr, 0);
    return true;
  }
  static constexpr const char16_t *words[] = {u"normal", u"keep-all", u"break-all", u""};
  return object.matchKeywordIn(words);
}

// A word spacing length within what text is written and read with: zero, or from 0 to a quarter of the font size
// (0.25em or 0.25rem, 4px at the usual 16px). Readable text must bear at least 0.16em (WCAG 2.1's text spacing),
// so such a value is no reason for the note on large values; any other unit cannot be judged without layout.
bool ordinaryWordSpacing(const StyleToken &token) {
  double value = 0;
  std::u16string_view unit;
  // Text that does not begin with a number, such as a calc() function, cannot be judged and counts
  // as not ordinary, which leads wordSpacingValue to give its note.
  if (token.isQuoted() || !value_level::numberAndUnit(token.text(), value, unit)) return false;
  // Zero is settled before the unit is looked at, so `0`, `0px` and `0%` all count as ordinary.
  // Past this line a percentage matches none of the units below and answers false.
  if (value == 0) return true;
  if (value < 0) return false;
  // The limits are inclusive and differ by unit: `0.25em` and `4px` are ordinary, `0.3em` and
  // `5px` are not. A length such as `3pt` is not converted and falls through to false.
  if (ascii_names::equalsNoCase(unit, u"em") || ascii_names::equalsNoCase(unit, u"rem")) return value <= 0.25;
  if (ascii_names::equalsNoCase(unit, u"px")) return value <= 4;
  return false;
}

// A length is tried first and a percentage second, the latter with a compatibility note. Both then
// reach the accessibility check, so `5%` can get two notes, whereas `0.2em` gets none.
bool wordSpacingValue(StyleObject &object) {
  if (object.matchKeyword(u"normal")) return true;
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  if (!object.matchValue(nullptr, typeLength, 0, nullptr)) {
    if (!object.matchValue(nullptr, typePercentage, 0, nullptr)) return false;
    StrStore text = cssMessageText(CssMessage::wordspacingPercantageValueCompat, {object.name.text()});
    object.appendCompatLink(text, u"word-spacing percent");
    counted(object, CssCounter::css_wordspacing_percantage_value_compat_msgcount, 3,
            CssMessage::wordspacingPercantageValueCompat, 0x103, text, atToken(*token), true);
  }
  // token still points at the value just matched, as it was fetched before the cursor moved.
  // `normal` has returned before this point and is not judged.
  if (!isQuiet(object) && accessibilityOn(object) && !ordinaryWordSpacing(*token)) {
    const bool wcag21 = object.engine && object.runContext()->isWCAG21Enabled();
    StrStore text = cssMessageText(CssMessage::wordSpacingAccess);
    appendCssSentence(text, extraInformation(object) ? CssSentence::wordSpacingReadableAll
                                                     : CssSentence::wordSpacingReadable,
                      {token->text()});
    if (wcag21) {
      text.appendWord(u"[AAA, 1.4.8].");
      appendSuccessCriterionPage(text, object, u"SC148");
    }
    // Both cases share one counter and the same base text. With WCAG 2.1 enabled the message is
    // entered under its own row with other flags, and the text has gained the criterion and its
    // page above.
    counted(object, CssCounter::css_word_spacing_access_msgcount, 1,
            wcag21 ? CssMessage::wordSpacingAccessWcag21 : CssMessage::wordSpacingAccess, wcag21 ? 0x20011 : 0x11, text,
            atToken(*token));
  }
  return true;
}

bool wrapFlowValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto",    u"both",    u"start", u"end",
                                              u"minimum", u"maximum", u"clear", u""};
  return object.matchKeywordIn(words);
}
// The length is checked only for this one prefix. In every other case the value is marked
// NotCheckable and accepted unread.
bool wrapMarginValue(StyleObject &object) {
  if (object.prefixId == 5) return object.matchValue(nullptr, typeLength, 0, nullptr);
  object.stateFlags |= StyleObject::NotCheckable;
  return true;
}
bool wrapThroughValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"wrap", u"none", u""};
  return object.matchKeywordIn(words);
}

// Gives at most one note, chosen by the group the keyword belongs to: the obsolete horizontal
// words, the obsolete vertical ones, `tb-lr`, or the sideways words. A keyword outside these
// groups, `vertical-rl` or `bt-rl` for example, gets none. It only looks at the token; the match
// is made by writingModeValue.
void writingModeNotes(StyleObject &object, const StyleToken &token) {
  static constexpr const char16_t *lrWords[] = {u"lr", u"lr-tb", u"rl", u"rl-tb", u""};
  static constexpr const char16_t *tbWords[] = {u"tb", u"tb-rl", u""};
  static constexpr const char16_t *sideways[] = {u"sideways-lr", u"sideways-rl", u""};
  constexpr const char16_t *modesPage = u"https://www.w3.org/TR/css-writing-modes-3/#svg-writing-mode";
  if (isWordIn(token, lrWords)) {
    StrStore text = cssMessageText(CssMessage::writingmodeLrLrtbRlObsvalue, {object.name.text()});
    appendVisit(text, object, modesPage);
    counted(object, CssCounter::csswritingmode_lr_lrtb_rl_obsvalue_msgcount, 1, CssMessage::writingmodeLrLrtbRlObsvalue, 3, text,
            atToken(token));
  } else if (isWordIn(token, tbWords)) {
    StrStore text = cssMessageText(CssMessage::writingmodeTbTbrlObsvalue, {object.name.text()});
    appendVisit(text, object, modesPage);
    counted(object, CssCounter::csswritingmode_tb_tbrl_obsvalue_msgcount, 1, CssMessage::writingmodeTbTbrlObsvalue, 3, text,
            atToken(token));
  } else if (isWord(token, u"tb-lr")) {
    message(object, 3, CssMessage::writingModeTbLr, cssMessageText(CssMessage::writingModeTbLr, {object.name.text()}),
            atToken(token));
  } else if (isWordIn(token, sideways)) {
    StrStore text = cssMessageText(CssMessage::writingModeSidewaysCompat, {object.name.text()});
    // The compatibility link is looked up by the keyword as written, so `sideways-lr` and
    // `sideways-rl` each get a key of their own. key has to live until appendCompatLink returns,
    // because only a pointer to its text is passed.
    StrStore key;
    appendToken(key, token);
    object.appendCompatLink(text, key.c_str());
    counted(object, CssCounter::css_writing_mode_sideways_compat_msgcount, 3, CssMessage::writingModeSidewaysCompat, 3, text,
            atToken(token));
  }
}

bool writingModeValue(StyleObject &object) {
  static constexpr const char16_t *ms[] = {u"lr-tb", u"rl-tb", u"tb-rl", u"bt-rl", u"tb-lr", u"bt-lr",
                                           u"lr-bt", u"rl-bt", u"lr",    u"rl",    u"tb",    u""};
  static constexpr const char16_t *plain[] = {u"horizontal-tb",
                                              u"vertical-rl",
                                              u"vertical-lr",
                                              u"lr-tb",
                                              u"rl-tb",
                                              u"tb-rl",
                                              u"bt-rl",
                                              u"tb-lr",
                                              u"bt-lr",
                                              u"lr-bt",
                                              u"rl-bt",
                                              u"lr",
                                              u"rl",
                                              u"tb",
                                              u"sideways-rl",
                                              u"sideways-lr",
                                              u""};
  // This prefix has a narrower word list, without the horizontal-tb, vertical and sideways words,
  // and its values are accepted without notes.
  if (object.prefixId == 5) return object.matchKeywordIn(ms);
  StyleToken *token = object.tokenAtCursor();
  // The notes come before the match, while token is the word at the cursor. Every word that
  // writingModeNotes reports also stands in plain, so a reported word is an accepted one; keep the
  // two in step when adding words.
  if (token && !isQuiet(object)) writingModeNotes(object, *token);
  return object.matchKeywordIn(plain);
}

bool xyValue(StyleObject &object) {
  return object.matchValue(nullptr, typeLength | typePercentage | typeNumber, 0, nullptr);
}

// Numbers and percentages are tried first. What is left are the two keywords `reset` and `normal`,
// which are accepted but reported, each with its own message and counter.
bool zoomValue(StyleObject &object) {
  if (object.matchValue(nullptr, typeNumber | typePercentage, typedmode::reportNegative, nullptr)) return true;
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  const bool reset = isWord(*token, u"reset");
  if (!reset && !isWord(*token, u"normal")) return false;
  // isWord only looks at the token, unlike matchKeyword, so the keyword has to be stepped over by
  // hand and the text position brought along.
  ++object.cursor;
  object.syncTextPosition();
  const CssMessage row = reset ? CssMessage::zoomReset : CssMessage::zoomNormal;
  StrStore text = cssMessageText(row, {object.name.text()});
  if (reset) object.appendCompatLink(text, u"zoom reset");
  counted(object,
          reset ? CssCounter::css_zoom_prop_reset_value_compat_msgcount
                : CssCounter::css_zoom_prop_normal_value_compat_msgcount,
          3, row, 0x4000103, text, atToken(*token));
  return true;
}

} // namespace

// --- hiding content ---

void css_notes::addHidingNotes(CssRunContext &run, StyleObject &object) {
  // Looks at the finished declaration and not at tokens: `display` with the value `none`, or
  // `visibility` with `hidden`, ignoring case. Everything else returns before a flag is touched.
  // The mobile and search engine notes are given for both pairs, the accessibility note just for
  // `display: none`.
  const std::u16string_view name = object.name.text();
  const std::u16string_view value = object.value.text();
  const bool display = ascii_names::equalsNoCase(name, u"display") && ascii_names::equalsNoCase(value, u"none");
  const bool visibility = ascii_names::equalsNoCase(name, u"visibility") && ascii_names::equalsNoCase(value, u"hidden");
  if (!display && !visibility) return;
  const Location where = atValue(object);
  // The caller's flags are put back at the very end, so a return added between here and there
  // would leave a quiet object no longer quiet.
  const uint32_t saved = object.contextFlags;
  object.contextFlags &= ~StyleObject::Quiet; // the hiding notes have no quiet test
  if (run.settingsFlag(settings::mobileFlags, settings::mobileChecking)) {
    StrStore text = cssMessageText(CssMessage::displaynonevisibilityhiddenmobile);
    counted(object, CssCounter::displaynonevisibilityhiddenmobile_msgcount, 1, CssMessage::displaynonevisibilityhiddenmobile,
            0x2000003, text, where);
  }
  if (run.settingsFlag(settings::searchEngineFlags, settings::searchEngineMessages)) {
    StrStore text = cssMessageText(CssMessage::displaynonevisibilityhiddenseo);
    counted(object, CssCounter::displaynonevisibilityhiddenseo_msgcount, 1, CssMessage::displaynonevisibilityhiddenseo,
            0x2000003, text, where);
  }
  if (display && textnotes::accessibilityOn(object)) {
    StrStore text = cssMessageText(CssMessage::displayCsspropNoneAccess);
    if (textnotes::extraInformation(object)) {
      // With extra information the text is built in order: the sentence on screen readers, the
      // address of the accessibility section on the `display` page, then the sentence on hiding
      // elements visually.
      StrStore address;
      address.appendText(values::helpAddress(values::HelpAddress::cssReferenceProperties));
      address.appendText(u"display#accessibility");
      text.appendWord(cssSentence(CssSentence::displayNoneScreenReaders));
      text.appendText(address.c_str());
      appendCssSentence(text, CssSentence::visuallyHideElements, {});
    }
    counted(object, CssCounter::display_cssprop_none_access_msgcount, 1, CssMessage::displayCsspropNoneAccess, 0x11, text,
            where);
  }
  object.contextFlags = saved;
}

// A declaration without a style object gets no notes.
void css_notes::addHiddenContentNotes(CssRunContext &run, DeclarationArgs &args) {
  if (args.styleObject) addHidingNotes(run, *args.styleObject);
}

namespace css_checkers {

// Joins each property name to its checker. The checkers are local to this source file, so a new
// one takes effect through an entry here. `x` and `y` share one checker. The array is static, so
// it is still there when the returned List is used after the call.
List viewCheckers() {
  static constexpr Entry entries[] = {
      {u"touch-action", touchActionValue},
      {u"touch-callout", touchCalloutValue},
      {u"touch-select", touchSelectValue},
      {u"transform", transformValue},
      {u"transform-origin", transformOriginValue},
      {u"transform-style", transformStyleValue},
      {u"transition", transitionValue},
      {u"transition-behavior", transitionBehaviorValue},
      {u"transition-delay", transitionDelayValue},
      {u"transition-duration", transitionDurationValue},
      {u"transition-property", transitionPropertyValue},
      {u"transition-timing-function", transitionTimingValue},
      {u"translate", translateValue},
      {u"unicode-bidi", unicodeBidiValue},
      {u"user-drag", userDragValue},
      {u"user-modify", userModifyValue},
      {u"user-select", userSelectValue},
      {u"vector-effect", vectorEffectValue},
      {u"view-timeline", viewTimelineValue},
      {u"view-timeline-axis", viewTimelineAxisValue},
      {u"view-timeline-inset", viewTimelineInsetValue},
      {u"view-timeline-name", viewTimelineNameValue},
      {u"view-transition-class", viewTransitionClassValue},
      {u"view-transition-name", viewTransitionNameValue},
      {u"voice-balance", voiceBalanceValue},
      {u"voice-duration", voiceDurationValue},
      {u"voice-family", voiceFamilyValue},
      {u"voice-pitch", voicePitchValue},
      {u"voice-rate", voiceRateValue},
      {u"voice-stress", voiceStressValue},
      {u"voice-volume", voiceVolumeValue},
      {u"white-space", whiteSpaceValue},
      {u"white-space-collapse", whiteSpaceCollapseValue},
      {u"will-change", willChangeValue},
      {u"word-break", wordBreakValue},
      {u"word-spacing", wordSpacingValue},
      {u"wrap-flow", wrapFlowValue},
      {u"wrap-margin", wrapMarginValue},
      {u"wrap-through", wrapThroughValue},
      {u"writing-mode", writingModeValue},
      {u"x", xyValue},
      {u"y", xyValue},
      {u"zoom", zoomValue},
  };
  return listOf(entries);
}

} // namespace css_checkers
