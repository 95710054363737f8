// The value checkers of the scroll-* and scrollbar properties, the notes about changed scrollbar colours and widths,
// and the scrollbar routines of the dispatch.
#include "engine/css/css_flow_values.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/css_run_context.h"
#include "engine/css/style_checker.h"
#include "engine/markup/colour_contrast.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"

using namespace flow_values;

namespace {

constexpr const char16_t *autoWord[] = {u"auto", u""};
constexpr const char16_t *noneWord[] = {u"none", u""};

bool checkScrollInitialTargetValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"none", u"nearest", u""};
  return takeWordIn(object, words);
}

// Takes one to four lengths. The expected-value text goes through expectedFor together with the
// property name, whereas checkScrollMarginBlockValue hands its text over as it stands, whatever
// property is being checked.
bool checkScrollMarginValue(StyleObject &object) {
  return elementList(object, 2, StyleObject::matchLengthValue, 1, 4,
                     expectedFor(object, u"scroll-margin", u"<length> value"));
}

bool checkScrollMarginBlockValue(StyleObject &object) {
  return elementList(object, 2, StyleObject::matchLengthValue, 1, 2, u"<length> value");
}

// Two colours, their pair judged by the contrast check.
bool checkScrollbarColorValue(StyleObject &object) {
  // Keyword matching and the cursor work on tokens, so a value that has not been split yet is
  // split first.
  if (!object.tokenized()) object.tokenize();
  if (object.matchKeyword(u"auto")) return true;
  StyleToken *token = object.tokenAtCursor();
  static constexpr const char16_t *scheme[] = {u"dark", u"light", u""};
  // The word dark or light is first looked at without being consumed. A quiet check refuses it and
  // leaves the cursor where it was; otherwise the word is taken, the value counts as matched and a
  // note is attached. The same text can therefore fail in a quiet check and pass in a normal one.
  if (isWordIn(token, scheme)) {
    if (isQuiet(object)) return false;
    // The cursor is moved by hand because isWordIn was given the token alone, not the object.
    ++object.cursor;
    accept(object);
    StrStore text = cssMessageText(CssMessage::scrollbarColorDarkLight, {nameOf(object)});
    StyleNoteDescriptor note = cssNote(CssMessage::scrollbarColorDarkLight, 0x4000103, 1);
    note.counter = CssCounter::css_scrollbar_color_old_value_msgcount;
    // The note points at the last token of the value, or at the word itself when there is no last
    // token.
    StyleToken *last = object.lastToken();
    addNote(object, note, text, atToken(last ? *last : *token));
    return true;
  }
  // The two-colour form needs the value phase, which collects the colours and knows the run;
  // without one it is refused before a colour is read.
  CssValuePhase *checker = object.valuePhase();
  if (!checker) return false;
  // The colour collection exists only while the two colours are read.
  checker->colourList.clear();
  // The list is emptied before the switch goes on, so colours left by an earlier value cannot
  // enter this pair. The switch goes off right after the match, before the result is looked at, so
  // it is off on success and on failure alike.
  checker->keepColourList = true;
  const bool matched = elementList(object, 2, StyleObject::matchColor, 2, 2, nullptr);
  checker->keepColourList = false;
  // A match that left more or fewer than two colours in the list still counts as a match, but
  // there is no pair to compare, so the contrast check is skipped.
  if (matched && checker->colourList.size() == 2) {
    // The order in the value decides the roles: the first colour is the thumb, the second the
    // track.
    const markup::ColorOperand thumb{3, checker->colourList[0].value};
    const markup::ColorOperand track{4, checker->colourList[1].value};
    const Location where = atValue(object);
    markup::checkColorContrast(checker->engine, thumb, track, &where, markup::contrastScrollbarPair);
  }
  checker->colourList.clear();
  return matched;
}

// Accepts "auto", "stable", "stable both-edges" and "both-edges stable". The word both-edges is
// optional after stable but not enough by itself.
bool checkScrollbarGutterValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  if (object.matchKeyword(u"auto")) return true;
  const uint64_t entry = object.cursor;
  if (object.matchKeyword(u"stable")) {
    object.matchKeyword(u"both-edges");
    return true;
  }
  // With "both-edges" alone the first matchKeyword has already moved the cursor when the second
  // one fails, which is why the entry position was saved and is restored below.
  if (object.matchKeyword(u"both-edges") && object.matchKeyword(u"stable")) return true;
  return restore(object, entry);
}

bool checkScrollbarWidthValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  if (object.matchKeyword(u"auto")) return true;
  // The token is fetched before takeWordIn moves the cursor past it, since both notes below are
  // placed at this word.
  StyleToken *token = object.tokenAtCursor();
  static constexpr const char16_t *narrow[] = {u"thin", u"none", u""};
  if (!takeWordIn(object, narrow)) return false;
  // From here on the value is accepted in every case; the rest decides only about notes. With
  // accessibility checking off or in a quiet check there are none.
  if (!accessibilityOn(object) || isQuiet(object)) return true;
  StrStore text = cssMessageText(CssMessage::scrollbarWidthAccess);
  appendReferencePage(text, object, u"scrollbar-width", u"accessibility");
  StyleNoteDescriptor note = cssNote(CssMessage::scrollbarWidthAccess, 0x11, 1);
  note.counter = CssCounter::css_scrollbar_width_access_msgcount;
  // The touch-target message depends on this note: when the note is not added, for example because
  // its counter has run out, the second message is left out too.
  if (!addCountedNoteEvenIfQuiet(object, note, *note.counter, text, atToken(*token))) return true;
  CssRunContext *checker = object.runContext();
  if (wcag21(object) && wcagLevelAAA(object)) {
    StrStore target = cssMessageText(CssMessage::touchTargetSize);
    css_run::appendVisitForMoreInfo(checker->engine, target,
                                    u"https://www.w3.org/WAI/WCAG21/Understanding/target-size.html", 0);
    values::appendMessageLimitNote(target, 1);
    addCssEntry(*checker, 0x20011, CssMessage::touchTargetSize, target, atToken(*token));
  }
  return true;
}

// When msOnly answers true the value is accepted without being read, and the word list applies
// otherwise. The scroll-limit, scroll-rails and scroll-translation checkers begin the same way.
bool checkScrollChainingValue(StyleObject &object) {
  if (msOnly(object)) return true;
  static constexpr const char16_t *words[] = {u"none", u"chained", u""};
  return takeWordIn(object, words);
}

// The maximum may be auto or a length, while checkScrollLimitMinValue takes a length and no
// keyword.
bool checkScrollLimitMaxValue(StyleObject &object) {
  if (msOnly(object)) return true;
  return object.matchValue(autoWord, StyleObject::typeKeywords | StyleObject::typeLength, 0, nullptr);
}

bool checkScrollLimitMinValue(StyleObject &object) {
  if (msOnly(object)) return true;
  return StyleObject::matchLengthValue(object);
}

bool checkScrollMarkerGroupValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"none", u"before", u"after", u""};
  return takeWordIn(object, words);
}

// Shared by the scroll-padding and scroll-padding-block checkers, so both describe the expected
// value in the same words.
constexpr const char16_t *scrollPaddingText = u"\"auto | <length-percentage [0,\u221e]>\" value";

bool checkScrollPaddingValue(StyleObject &object) {
  return elementList(object, 2, StyleObject::matchScrollPadding, 1, 4,
                     expectedFor(object, u"scroll-padding", scrollPaddingText));
}

bool checkScrollPaddingBlockValue(StyleObject &object) {
  return elementList(object, 2, StyleObject::matchScrollPadding, 1, 2, scrollPaddingText);
}

bool checkScrollPaddingSideValue(StyleObject &object) { return StyleObject::matchScrollPadding(object); }

bool checkScrollRailsValue(StyleObject &object) {
  if (msOnly(object)) return true;
  static constexpr const char16_t *words[] = {u"none", u"railed", u""};
  return takeWordIn(object, words);
}

bool checkScrollSnapAlignValue(StyleObject &object) {
  return elementList(object, 2, StyleObject::matchSnapAlignment, 1, 2,
                     expectedFor(object, u"scroll-snap-align", u"\"none | start | end | center\" value"));
}

// Takes "none", or an axis with an optional strictness word: "x mandatory" uses two tokens, "x"
// one. A value that fits neither form leaves the cursor at its entry position.
bool checkScrollSnapTypeValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  const uint64_t entry = object.cursor;
  static constexpr const char16_t *strictness[] = {u"mandatory", u"proximity", u""};
  // With these two prefixes a strictness word may stand without an axis, so "mandatory" alone
  // passes. This has to come before the axis test, which would otherwise end in the message below.
  // A prefixed value that is not one of these words still gets the unprefixed reading.
  if (object.prefixId == values::prefixWebkit || object.prefixId == values::prefixMs) {
    static constexpr const char16_t *older[] = {u"none", u"proximity", u"mandatory", u""};
    if (takeWordIn(object, older)) return true;
  }
  if (takeWordIn(object, noneWord)) return true;
  static constexpr const char16_t *axes[] = {u"x", u"y", u"block", u"inline", u"both", u""};
  if (takeWordIn(object, axes)) {
    // The result is ignored on purpose: strictness is optional, and the axis alone already makes
    // the value valid.
    takeWordIn(object, strictness);
    return true;
  }
  StyleToken *token = object.tokenAtCursor();
  // A strictness word in first place, as in "mandatory x", gets a message of its own about the
  // missing axis. The value is still refused afterwards, and a quiet check refuses it without the
  // message.
  if (isWordIn(token, strictness) && !isQuiet(object)) {
    CssRunContext *checker = object.runContext();
    StrStore text = cssMessageText(CssMessage::snapAxisBefore, {token->text()});
    if (checker) addCssEntry(*checker, 3, CssMessage::snapAxisBefore, text, atToken(*token));
  }
  return restore(object, entry);
}

bool checkScrollTargetGroupValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"none", u"auto", u""};
  return takeWordIn(object, words);
}

bool checkScrollTimelineValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  return StyleObject::matchScrollTimeline(object);
}

bool checkScrollTimelineAxisValue(StyleObject &object) {
  // The expected-value text fits these two properties alone; for another property null is passed
  // instead. checkScrollTimelineNameValue does the same with its two names.
  const bool named = propertyIs(object, u"scroll-timeline-axis") || propertyIs(object, u"view-timeline-axis");
  return elementList(object, 1, StyleObject::matchTimelineAxis, 1, 0,
                     named ? u"\"block | inline | x | y\" value" : nullptr);
}

bool checkScrollTimelineNameValue(StyleObject &object) {
  const bool named = propertyIs(object, u"scroll-timeline-name") || propertyIs(object, u"view-timeline-name");
  return elementList(object, 1, StyleObject::matchTimelineName, 1, 0,
                     named ? u"\"none | <dashed-ident>\" value" : nullptr);
}

bool checkScrollTranslationValue(StyleObject &object) {
  if (msOnly(object)) return true;
  static constexpr const char16_t *words[] = {u"vertical-to-horizontal", u"none", u""};
  return takeWordIn(object, words);
}

} // namespace

namespace css_checkers {

List scrollCheckers() {
  // The table is static, so a list that refers to it stays usable after the return. Names with the
  // same grammar share a checker, as the x and y limits do, and a name whose grammar is a plain
  // length points straight at the StyleObject matcher.
  static constexpr Entry entries[] = {
      {u"scroll-initial-target", checkScrollInitialTargetValue},
      {u"scroll-margin", checkScrollMarginValue},
      {u"scroll-margin-block", checkScrollMarginBlockValue},
      {u"scroll-margin-top", StyleObject::matchLengthValue},
      {u"scrollbar-color", checkScrollbarColorValue},
      {u"scrollbar-gutter", checkScrollbarGutterValue},
      {u"scrollbar-width", checkScrollbarWidthValue},
      {u"scroll-chaining", checkScrollChainingValue},
      {u"scroll-limit-x-max", checkScrollLimitMaxValue},
      {u"scroll-limit-x-min", checkScrollLimitMinValue},
      {u"scroll-limit-y-max", checkScrollLimitMaxValue},
      {u"scroll-limit-y-min", checkScrollLimitMinValue},
      {u"scroll-marker-group", checkScrollMarkerGroupValue},
      {u"scroll-padding", checkScrollPaddingValue},
      {u"scroll-padding-block", checkScrollPaddingBlockValue},
      {u"scroll-padding-top", checkScrollPaddingSideValue},
      {u"scroll-rails", checkScrollRailsValue},
      {u"scroll-snap-align", checkScrollSnapAlignValue},
      {u"scroll-snap-type", checkScrollSnapTypeValue},
      {u"scroll-target-group", checkScrollTargetGroupValue},
      {u"scroll-timeline", checkScrollTimelineValue},
      {u"scroll-timeline-axis", checkScrollTimelineAxisValue},
      {u"scroll-timeline-name", checkScrollTimelineNameValue},
      {u"scroll-translation", checkScrollTranslationValue},
  };
  return listOf(entries);
}

} // namespace css_checkers

// --- the scrollbar colour notes ---------------------------------------------------------------------------------

void css_notes::addScrollbarColorChangeNote(StyleObject &object) {
  // The counter is set in the note and also passed to the call, so the two have to name the same
  // counter. The note is placed at the property name, not at the value.
  StrStore text = cssMessageText(CssMessage::scrollbarColourChange);
  StyleNoteDescriptor note = cssNote(CssMessage::scrollbarColourChange, 0x2000003, 1);
  note.counter = CssCounter::scrollbar_color_change_msgcount;
  addCountedNoteEvenIfQuiet(object, note, *note.counter, text, atName(object));
}

// Adds up to two notes. The general colour-change note comes first and has its own counter, so it
// is still attempted after the limit of the second has been reached.
void css_notes::addIeScrollbarPropertyNote(CssRunContext &run, StyleObject &object) {
  addScrollbarColorChangeNote(object);
  constexpr CssCounter counter = CssCounter::IE_prop_scrollbar_property_msgcount;
  // The count is taken before the message is built: calls one to three go on, the fourth gets 4
  // and leaves.
  if (run.incrementCounter(counter) > 3) return;
  StrStore text = cssMessageText(CssMessage::ieScrollbarProperty, {nameOf(object)});
  // Bit 0 of the answer marks a message that was set aside. Its count is given back so that it
  // does not use up one of the three places: a count raised from 1 to 2 returns to 1.
  if (addCssEntry(run, 0x103, CssMessage::ieScrollbarProperty, text, atName(object)) & 1) run.giveBackCount(counter);
}

// A declaration without a style object gets no note; addScrollbarColorNote keeps the same rule.
void css_notes::addIeScrollbarNote(CssRunContext &run, DeclarationArgs &args) {
  if (args.styleObject) addIeScrollbarPropertyNote(run, *args.styleObject);
}

void css_notes::addScrollbarColorNote(DeclarationArgs &args) {
  if (args.styleObject) addScrollbarColorChangeNote(*args.styleObject);
}
