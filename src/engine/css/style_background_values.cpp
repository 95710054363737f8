// The productions of background layers: one layer (any order, each component once, a colour closing the list),
// <attachment>, <bg-clip>, <bg-position> [ / <bg-size> ]?, <repeat-style>, <bg-size> and the axis positions.
#include <string_view>

#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/css_value_common.h"
#include "engine/css/css_value_level.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/css/style_sheet_model.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

using value_level::isWord;
using value_common::isQuiet;

namespace {

// Only the size components hand this to matchValue; the axis positions pass 0 instead.
constexpr uint32_t nonNegative = 0x1000000;

bool isProperty(const StyleObject &object, std::u16string_view name) {
  return object.propertyIdValue() == values::cssPropertyIdOf(name);
}

// A null token gives false, so the result of tokenAtCursor can be passed in unchecked; a quoted
// "/" is a string and separates nothing.
bool isSolidus(const StyleToken *token) { return token && !token->isQuoted() && token->text() == u"/"; }
bool isComma(const StyleToken *token) { return token && !token->isQuoted() && token->text() == u","; }

// Fixes the list mode to 2, where matchBackgroundClipValue passes 1. The callers here ask for one
// or two elements.
bool runSpaceList(StyleObject &object, ValueCheckCallback element, uint64_t minimum, int64_t maximum) {
  return value_level::runCallbackList(object, 2, element, minimum, maximum, nullptr);
}

// repeat | space | round | no-repeat.
bool matchRepeatWord(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"repeat", u"space", u"round", u"no-repeat", u""};
  return object.matchKeywordIn(words);
}

// isStyleImageFunction only judges the token, so the cursor and text position are moved here after
// it succeeds. The keyword and url() paths return straight away and leave that to the object's own
// matchers. Option 1 is passed only when the object is not quiet.
bool matchLayerImage(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  StyleToken *token = object.tokenAtCursor();
  StyleChecker *checker = object.getStyleChecker();
  if (!token || token->isQuoted() || !checker) return false;
  if (token->isFunctionNamed(u"url")) return object.matchFunction(u"url");
  if (!checker->isStyleImageFunction(object, *token, isQuiet(object) ? 0 : 1)) return false;
  ++object.cursor;
  object.syncTextPosition();
  return true;
}

// Writes colour only on success, so a failed try leaves the caller's earlier token in place.
bool matchLayerColour(StyleObject &object, const StyleToken *&colour) {
  StyleToken *token = object.tokenAtCursor();
  StyleChecker *checker = object.getStyleChecker();
  // A string is no colour, whatever it holds.
  if (!token || token->isQuoted() || !checker) return false;
  // The options follow the property under check: the background names get the background colour
  // bit 0x200000, while color gets 0x500000, which is foreground 0x100000 plus the transparent
  // note bit 0x400000. Other properties pass 0.
  uint32_t options = 0;
  if (isProperty(object, u"background") || isProperty(object, u"background-color") ||
      isProperty(object, u"layer-background-color"))
    options = 0x200000;
  else if (isProperty(object, u"color"))
    options = 0x500000;
  uint32_t flags = 0;
  if (!checker->isStyleColor(&object, *token, &flags, options)) return false;
  colour = token;
  ++object.cursor;
  object.syncTextPosition();
  return true;
}

// The caller hands over the token it saw before matching, because by now the cursor stands behind
// the repeated component.
void reportRepeated(StyleObject &object, const StyleToken &at, CssMessage message) {
  value_level::addValueMessage(object, message, cssMessageText(message), StyleObject::messageLocationOf(at), true);
}

} // namespace

bool StyleObject::matchAttachment(StyleObject &object) {
  static constexpr const char16_t *plain[] = {u"scroll", u"fixed", u""};
  if (object.matchKeywordIn(plain)) return true;
  // Taken before matchKeyword moves the cursor, since the note below must point at the word
  // itself. The counter is consulted only when legacy notes are on, and its limit of 1 has to
  // agree with the one given to appendMessageLimitNote.
  StyleToken *token = object.tokenAtCursor();
  if (!object.matchKeyword(u"local")) return false;
  if (value_level::legacyNotes(object) &&
      value_level::countWithin(object, CssCounter::css_background_attachment_local_safari_compat_msgcount, 1)) {
    StrStore text = cssMessageText(CssMessage::attachmentLocalSafari);
    std::u16string address(values::helpAddress(values::HelpAddress::supportSite));
    address += u"/mdn-css_properties_background-attachment_local";
    value_level::appendReferencePage(object, text, address);
    values::appendMessageLimitNote(text, 1);
    value_level::addValueMessage(object, CssMessage::attachmentLocalSafari, text, messageLocationOf(*token));
  }
  return true;
}

bool StyleObject::matchBgClip(StyleObject &object) {
  static constexpr const char16_t *boxes[] = {u"content-box", u"padding-box", u"border-box", u""};
  if (object.matchKeywordIn(boxes)) return true;
  // The words below belong to background-clip alone. In a layer of the background shorthand the
  // property differs, so "text" ends here as no box and the layer goes on to its next alternative.
  if (!isProperty(object, u"background-clip")) return false;
  StyleToken *token = object.tokenAtCursor();
  // Being the right word is not enough: matchBgClipText can still refuse it, for example in a
  // quiet check under strict legacy rules.
  if (isWord(token, u"text")) return matchBgClipText(object);
  if (isWord(token, u"border-area")) {
    object.addSupportNote(*token, css_ids::msgBackgroundClipBorderAreaSupport, u"border-area", nullptr, 0);
    ++object.cursor;
    object.syncTextPosition();
    return true;
  }
  return false;
}

// repeat-x and repeat-y each stand for a whole style, so they are tried first and take one token.
// Anything else is read as one or two words, such as "repeat space".
bool StyleObject::matchRepeatStyle(StyleObject &object) {
  static constexpr const char16_t *single[] = {u"repeat-x", u"repeat-y", u""};
  StyleToken *token = object.tokenAtCursor();
  if (value_level::isWordIn(token, single)) {
    ++object.cursor;
    return true;
  }
  return runSpaceList(object, matchRepeatWord, 1, 2);
}

bool StyleObject::matchBgSizeComponent(StyleObject &object) {
  static constexpr const char16_t *autoWord[] = {u"auto", u""};
  return object.matchValue(autoWord, typeKeywords | typeLength | typePercentage, nonNegative, nullptr);
}

// cover and contain are complete by themselves and take one token. Otherwise one or two components
// follow, so "50% auto" is read as a pair.
bool StyleObject::matchBgSize(StyleObject &object) {
  static constexpr const char16_t *single[] = {u"cover", u"contain", u""};
  StyleToken *token = object.tokenAtCursor();
  if (value_level::isWordIn(token, single)) {
    ++object.cursor;
    return true;
  }
  return runSpaceList(object, matchBgSizeComponent, 1, 2);
}

// A size is read only behind a position and a solidus. Once the position has matched the result is
// true, whatever follows the solidus, so callers must look at the cursor or the messages to learn
// of a bad size.
bool StyleObject::matchBgPositionAndSize(StyleObject &object) {
  if (!matchBgPosition(object)) return false;
  StyleToken *solidus = object.tokenAtCursor();
  if (!isSolidus(solidus)) return true;
  const uint64_t before = object.cursor;
  ++object.cursor;
  if (matchBgSize(object)) {
    object.syncTextPosition();
    return true;
  }
  // A quiet check gives no message; it puts the cursor back on the solidus, which the caller then
  // finds as left-over text. Otherwise the error is placed on the solidus and the cursor is not
  // put back.
  if (isQuiet(object)) {
    object.cursor = before;
  } else {
    value_level::addValueMessage(object, CssMessage::bgSizeExpected, cssMessageText(CssMessage::bgSizeExpected),
                                 messageLocationOf(*solidus));
  }
  object.syncTextPosition();
  return true;
}

bool StyleObject::matchBackgroundPositionAxis(StyleObject &object) {
  static constexpr const char16_t *xEdges[] = {u"left", u"right", u"x-start", u"x-end", u""};
  static constexpr const char16_t *yEdges[] = {u"top", u"bottom", u"y-start", u"y-end", u""};
  StyleToken *token = object.tokenAtCursor();
  // center is accepted before the property is looked at and takes no offset, so in "center 10px"
  // the length stays unread.
  if (isWord(token, u"center")) {
    ++object.cursor;
    return true;
  }
  const char16_t *const *edges = isProperty(object, u"background-position-x")   ? xEdges
                                 : isProperty(object, u"background-position-y") ? yEdges
                                                                                : nullptr;
  // For a property other than the two axis longhands only center can match.
  if (!edges) return false;
  // Without an edge keyword the value must be a single length or percentage. With one, the offset
  // below is optional: "left" and "left 10px" both succeed, but only the second reaches the
  // counter and its compatibility note, given at most three times.
  if (!object.matchKeywordIn(edges)) return object.matchValue(nullptr, typeLength | typePercentage, 0, nullptr);
  if (object.matchValue(nullptr, typeLength | typePercentage, 0, nullptr) &&
      value_level::countWithin(object, CssCounter::css_background_pos_xy_two_value_compat_msgcount, 3)) {
    StrStore text = cssMessageText(CssMessage::positionXyTwoValues);
    object.appendCompatLink(text, nullptr);
    values::appendMessageLimitNote(text, 3);
    value_level::addValueMessage(object, CssMessage::positionXyTwoValues, text, object.getOuterMessageLocation());
  }
  object.syncTextPosition();
  return true;
}

bool StyleObject::matchBackgroundLayer(StyleObject &object) {
  // The flag stays in the object's contextFlags after a layer with a colour, so each later call
  // for a further layer of the same object fails at once.
  if (object.contextFlags & FinalBgLayerSeen) return false;
  if (!object.tokenized()) object.tokenize();
  const uint64_t start = object.cursor;
  enum : uint32_t { image = 1, position = 2, repeat = 4, attachment = 8, box1 = 16, box2 = 32, colour = 64 };
  uint32_t seen = 0;
  const StyleToken *colourToken = nullptr;
  // One pass for each of the seven bits above. A reported repetition sets no new bit, so it raises
  // the limit by one; otherwise it would use up the pass of a component still to come.
  int limit = 7;
  for (int pass = 0; pass < limit; ++pass) {
    // Each pass restarts this chain with the components not yet seen, which is what allows any
    // order. The first box sets box1 and the second box2, so a third falls through to the
    // repetition checks. A matcher that fails must leave the cursor usable for the next one.
    if (!(seen & image) && matchLayerImage(object)) seen |= image;
    else if (!(seen & position) && matchBgPositionAndSize(object)) seen |= position;
    else if (!(seen & repeat) && matchRepeatStyle(object)) seen |= repeat;
    else if (!(seen & attachment) && matchAttachment(object)) seen |= attachment;
    else if (!(seen & box1) && matchBgClip(object)) seen |= box1;
    else if (!(seen & box2) && matchBgClip(object)) seen |= box2;
    else if (!(seen & colour) && matchLayerColour(object, colourToken)) {
      seen |= colour;
      // Marks this as the last layer, but the loop goes on, because other components may still
      // follow the colour in the same layer.
      object.contextFlags |= FinalBgLayerSeen;
    } else {
      StyleToken *at = object.tokenAtCursor();
      CssValuePhase *checker = object.valuePhase();
      // Nothing is reported in a quiet check, at the end of the value, at the comma that closes
      // the layer, or when checkVarUsage answers true. The loop just stops and leaves the
      // remaining tokens to the caller.
      if (isQuiet(object) || !at || isComma(at) || (checker && checker->checkVarUsage(object))) break;
      const uint64_t here = object.cursor;
      const StyleToken &where = *at;
      // Receives a repeated colour, so that colourToken keeps the first one for the message about
      // layers after the final one.
      const StyleToken *ignored = nullptr;
      // The matchers run again, now for components already seen, to name what is repeated. In
      // "none red none" the last token fits no unseen component, matches as an image and is
      // reported, and the limit grows from 7 to 8. The size comes last: a lone "cover" is no
      // position, so it is reported as misplaced.
      if ((seen & repeat) && matchRepeatStyle(object)) {
        reportRepeated(object, where, CssMessage::repeatStyleRepeated);
      } else if ((seen & image) && matchLayerImage(object)) {
        reportRepeated(object, where, CssMessage::bgImageRepeated);
      } else if ((seen & attachment) && matchAttachment(object)) {
        reportRepeated(object, where, CssMessage::attachmentRepeated);
      } else if ((seen & colour) && matchLayerColour(object, ignored)) {
        reportRepeated(object, where, CssMessage::backgroundColorRepeated);
      } else if ((seen & box2) && matchBgClip(object)) {
        reportRepeated(object, where, CssMessage::visualBoxRepeated);
      } else if ((seen & position) && matchBgPosition(object)) {
        reportRepeated(object, where, CssMessage::bgPositionRepeated);
      } else if (matchBgSize(object)) {
        reportRepeated(object, where, CssMessage::bgSizeMisplaced);
      } else {
        // Nothing recognised the token, so the cursor returns to it and the caller can deal with
        // the left-over text.
        object.cursor = here;
        break;
      }
      ++limit;
    }
  }
  StyleToken *next = object.tokenAtCursor();
  // For "red, none" the colour sets the flag and the comma ends the loop, so the message stands at
  // the comma and quotes "red". The layer itself still counts as matched.
  if ((object.contextFlags & FinalBgLayerSeen) && !isQuiet(object) && isComma(next)) {
    StrStore text = cssMessageText(CssMessage::layerAfterFinal);
    if (colourToken) appendCssSentence(text, CssSentence::finalLayerColour, {colourToken->text()});
    value_level::addValueMessage(object, CssMessage::layerAfterFinal, text, messageLocationOf(*next), true);
  }
  // A misplaced size moves the cursor without setting a bit, so a value of just "cover" arrives
  // here with the cursor advanced. It is put back to the start before the layer is refused.
  if (seen == 0) {
    object.cursor = start;
    return false;
  }
  object.syncTextPosition();
  return true;
}

// --- background-clip text, boxes and the border-image tail ---------------------------------------------------------

void StyleObject::addBackgroundClipTextNote(const StyleToken *token) {
  CssRunContext *checker = runContext();
  if (!checker || !checker->isAccessibilityOn()) return;
  const bool wcag = checker->isWcag20On();
  const bool aa = checker->settingsFlag(settings::validatorFlags3, settings::wcag2LevelAA);
  // With WCAG checks on, the note is given only at level AA. This test stands before the counter
  // so that a run which gives no note does not count one.
  if (wcag && !aa) return;
  if (checker->incrementCounter(CssCounter::css_background_clip_text_value_access_msgcount) > 1) return;
  const CssMessage row = wcag ? CssMessage::backgroundClipTextContrastWcag : CssMessage::backgroundClipTextContrast;
  StrStore text = cssMessageText(row, {name.text(), wcag ? u" [AA, 1.4.3]" : u""});
  if (checker->extraInformation()) text.appendWord(cssSentence(CssSentence::backgroundClipTextFallback));
  value_level::appendPropertyPage(*this, text, u"background-clip#accessibility");
  values::appendMessageLimitNote(text, 1);
  // matchBackgroundClipValue passes no token for the prefixed property; the note then takes the
  // location of the outermost value.
  addCssEntry(*checker, wcag ? 0x10011 : 0x11, row, text,
              token ? messageLocationOf(*token) : getOuterMessageLocation());
}

// Here "text" is judged for the unprefixed property. The cursor moves only on acceptance, so a
// false result leaves the word unread.
bool StyleObject::matchBgClipText(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  CssRunContext *checker = object.runContext();
  if (!isWord(token, u"text") || !checker) return false;
  const bool strictLegacy = value_level::legacyNotes(object) && checker->strictCss();
  if (strictLegacy) object.addNonStandardValueNote(*token, css_ids::msgBackgroundClipTextNonStandard, 0);
  object.addBackgroundClipTextNote(token);
  // Under strict legacy rules a quiet check refuses the word, while an open check accepts it after
  // the non-standard note. The compatibility note is left out when the block also has
  // -webkit-background-clip; a missing block counts as not having it. The counter is tested last,
  // so only notes really given use up its limit of one.
  if (isQuiet(object)) {
    if (strictLegacy) return false;
  } else if (value_level::legacyNotes(object) &&
             !(object.block && object.block->findProperty(u"-webkit-background-clip")) &&
             checker->incrementCounter(CssCounter::css_backgroundclipbox_value_msgcount) <= 1) {
    StrStore text = cssMessageText(CssMessage::backgroundclipboxValue);
    object.appendCompatLink(text, u"background-clip text");
    values::appendMessageLimitNote(text, 1);
    addCssEntry(*checker, 3, CssMessage::backgroundclipboxValue, text, messageLocationOf(*token));
  }
  ++object.cursor;
  object.syncTextPosition();
  return true;
}

// The vendor prefix chooses the grammar. The -webkit- and -moz- forms match a single keyword,
// including bare words such as "border", and only -webkit- takes "text". Every other form runs
// matchBgClip as a list, with a descriptive text only for background-clip itself.
bool StyleObject::matchBackgroundClipValue(StyleObject &object) {
  if (object.prefixId == 8) { // -webkit-
    static constexpr const char16_t *words[] = {u"border", u"content", u"padding", u"border-box", u"padding-box",
                                                u"content-box", u""};
    if (object.matchKeywordIn(words)) return true;
    if (!object.matchKeyword(u"text")) return false;
    object.addBackgroundClipTextNote(nullptr);
    return true;
  }
  if (object.prefixId == 4) { // -moz-
    static constexpr const char16_t *words[] = {u"border", u"padding", u""};
    return object.matchKeywordIn(words);
  }
  return value_level::runCallbackList(object, 1, matchBgClip, 1, 0,
                                      isProperty(object, u"background-clip")
                                          ? u"\"content-box | padding-box | border-box\" value"
                                          : nullptr);
}

bool StyleObject::matchVisualBoxKeyword(StyleObject &object) {
  static constexpr const char16_t *boxes[] = {u"content-box", u"padding-box", u"border-box", u""};
  return object.matchKeywordIn(boxes);
}

// The standard boxes are tried first for any property. The bare words are left to -webkit- names:
// -webkit-mask-clip accepts "text", while -webkit-mask-origin refuses it.
bool StyleObject::matchVisualBox(StyleObject &object) {
  if (matchVisualBoxKeyword(object)) return true;
  if (object.prefixId != 8) return false;
  static constexpr const char16_t *origin[] = {u"border", u"padding", u"content", u""};
  static constexpr const char16_t *clip[] = {u"border", u"padding", u"content", u"text", u""};
  // unprefixedName is asked for only when the name has one; otherwise the full text is compared.
  const std::u16string_view bare = object.name.hasUnprefixedName() ? object.name.unprefixedName() : object.name.text();
  if (ascii_names::equalsNoCase(bare, u"mask-origin")) return object.matchKeywordIn(origin);
  if (ascii_names::equalsNoCase(bare, u"mask-clip")) return object.matchKeywordIn(clip);
  return false;
}

// Adds two words to the three visual boxes, and matchCoordBox builds on it in turn by adding
// view-box.
bool StyleObject::matchFillOrStrokeBox(StyleObject &object) {
  static constexpr const char16_t *boxes[] = {u"fill-box", u"stroke-box", u""};
  StyleToken *token = object.tokenAtCursor();
  if (value_level::isWordIn(token, boxes)) {
    ++object.cursor;
    return true;
  }
  return matchVisualBoxKeyword(object);
}

bool StyleObject::matchCoordBox(StyleObject &object) {
  if (object.matchKeyword(u"view-box")) return true;
  // The bare words are tried only for -webkit-mask-origin; when none fits, the common boxes below
  // still apply.
  if (object.prefixId == 8 && object.name.hasUnprefixedName() &&
      ascii_names::equalsNoCase(object.name.unprefixedName(), u"mask-origin")) {
    static constexpr const char16_t *words[] = {u"border", u"content", u"padding", u""};
    if (object.matchKeywordIn(words)) return true;
  }
  return matchFillOrStrokeBox(object);
}
