// The value checkers of nbsp-mode, the object-* and offset properties, opacity, the outline and overflow properties,
// overlay and overscroll-behavior, with their notes; the obsolete outline-radius note.
#include "engine/css/css_flow_values.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/css_run_context.h"
#include "engine/css/style_checker.h"
#include "engine/values/ascii_names.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"

using namespace flow_values;

namespace {

constexpr const char16_t *autoWord[] = {u"auto", u""};
constexpr const char16_t *noneWord[] = {u"none", u""};
constexpr const char16_t *shapeFunctions[] = {u"inset", u"circle", u"ellipse", u"polygon", u"path",
                                              u"rect",  u"xywh",   u"shape",   u""};

// The accessibility note on a removed focus outline, at token (the value's first token when none is named).
void askOutlineNoneNote(StyleObject &object, const StyleToken *token = nullptr) {
  // A given token wins; otherwise the first token of the value is used. An object without tokens
  // gets no note, as there is nothing to place it on.
  if (!token && object.tokenCountOf() > 0) token = &object.tokens[0];
  if (token) object.addOutlineNoneNote(*token);
}

bool checkNbspModeValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"normal", u"space", u""};
  return object.matchValue(words, StyleObject::typeKeywords, 0, nullptr);
}

bool checkObjectFitValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"fill", u"contain", u"cover", u"none", u"scale-down", u""};
  return takeWordIn(object, words);
}

bool checkObjectPositionValue(StyleObject &object) { return matchPosition(object); }

bool checkObjectViewBoxValue(StyleObject &object) {
  if (takeWordIn(object, noneWord)) return true;
  static constexpr const char16_t *boxes[] = {u"inset", u"rect", u"xywh", u""};
  return object.matchFunctionIn(boxes);
}

bool checkOffsetPositionValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"normal", u""};
  if (takeWordIn(object, words)) return true;
  return matchPosition(object);
}

bool pathShape(StyleObject &object) {
  if (object.matchFunctionIn(shapeFunctions)) return true;
  if (StyleObject::matchUrlValue(object)) return true;
  return object.matchFunction(u"ray");
}

bool checkOffsetPathValue(StyleObject &object) {
  if (takeWordIn(object, noneWord)) return true;
  // The box and the shape may come in either order, and one of them is enough. After a box the
  // result of pathShape is ignored, so "border-box" alone passes; the other way round the shape
  // must match and the box after it is optional.
  if (matchCoordBox(object)) {
    pathShape(object);
    return true;
  }
  if (!pathShape(object)) return false;
  matchCoordBox(object);
  return true;
}

bool checkOffsetRotateValue(StyleObject &object) {
  bool keyword = false, angle = false;
  // Two passes allow the keyword and the angle in either order but each only once. "45deg auto"
  // takes both; in "45deg 45deg" the second pass finds the angle used up and stops, leaving that
  // token for the caller.
  for (int i = 0; i < 2; ++i) {
    if (!keyword && matchOffsetRotateKeyword(object))
      keyword = true;
    else if (!angle && value_common::matchAngleToken(object, false, true))
      angle = true;
    else
      break;
  }
  return keyword || angle;
}

bool checkOffsetAnchorValue(StyleObject &object) {
  if (takeWordIn(object, autoWord)) return true;
  return matchPosition(object);
}

bool checkOffsetValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  const uint64_t entry = object.cursor;
  const bool position = checkOffsetPositionValue(object);
  const bool path = checkOffsetPathValue(object);
  // Position and path are both tried, in this order, and at least one must be there. "none" isn't
  // a position word, so it is left for the path check to take.
  if (!position && !path) return restore(object, entry);
  if (path) {
    bool distance = StyleObject::matchLengthPercentageValue(object);
    // The distance may stand on either side of the rotation. In "45deg 10px" the first try finds
    // no length, the rotation takes 45deg and the second try takes 10px; "10px 45deg" is done
    // after the rotation. All this needs a path, so a position alone skips it.
    if (checkOffsetRotateValue(object) && !distance) distance = StyleObject::matchLengthPercentageValue(object);
  }
  StyleToken *slash = object.tokenAtCursor();
  if (slash && !slash->isQuoted() && slash->text() == u"/") {
    const uint64_t atSlash = object.cursor;
    ++object.cursor;
    // A slash counts only together with an anchor. If none follows, the cursor returns to the
    // slash itself, so the slash is left over as an untaken token.
    if (!checkOffsetAnchorValue(object)) object.cursor = atSlash;
  }
  return accept(object);
}

bool checkOpacityValue(StyleObject &object) { return matchAlphaValue(object); }

bool checkOutlineValue(StyleObject &object) {
  using namespace css_checkers;
  if (!object.tokenized()) object.tokenize();
  const uint64_t entry = object.cursor;
  // colour, style and width record which parts have been seen, so that none is taken twice. autos
  // counts the words auto whose meaning is still open, since auto can stand for the colour or the
  // style.
  bool colour = false, style = false, width = false;
  uint32_t autos = 0;
  bool firstWasAutoOrWidth = false, firstWasWidth = false;
  // Step 1: the first token.
  if (object.matchKeyword(u"auto")) {
    // auto is tried before the three part checkers, because the colour and the style checker both
    // accept it and would settle too early which one it is.
    ++autos;
    firstWasAutoOrWidth = true;
  } else if (checkOutlineColorValue(object)) {
    colour = true;
  } else if (checkOutlineStyleValue(object)) {
    style = true;
  } else if (checkOutlineWidthValue(object)) {
    width = true;
    firstWasAutoOrWidth = firstWasWidth = true;
  } else {
    return restore(object, entry);
  }
  // Takes at most one part not yet seen. Each return sets its flag and yields true through the
  // assignment.
  const auto tryOnce = [&] {
    if (!colour && checkOutlineColorValue(object)) return colour = true;
    if (!style && checkOutlineStyleValue(object)) return style = true;
    if (!width && checkOutlineWidthValue(object)) return width = true;
    return false;
  };
  int step = 3;
  // Only an auto after a leading auto or width is counted as open here. After a leading colour, as
  // in "red auto", the style checker below takes auto as the style; after a leading style the
  // colour checker does.
  if (firstWasAutoOrWidth && object.matchKeyword(u"auto")) {
    ++autos;
    step = 4;
  }
  if (step == 3) {
    bool matched = false;
    if (!colour && checkOutlineColorValue(object))
      matched = colour = true;
    else if (!style && checkOutlineStyleValue(object))
      matched = style = true;
    else if (!firstWasWidth && !width && checkOutlineWidthValue(object))
      matched = width = true;
    // Step 6 ends the matching, step 5 allows one more part, and step 4 first looks for another
    // auto. "auto 2px solid" shows step 4: auto is counted, 2px is taken as the width with colour
    // and style still open, no second auto follows, and step 5 takes solid as the style.
    step = !matched ? 6 : (colour || style) ? 5 : 4;
  }
  if (step == 4) {
    if (object.matchKeyword(u"auto")) {
      ++autos;
      step = 6;
    } else {
      step = 5;
    }
  }
  if (step == 5) tryOnce();
  // An auto stands for the missing one of colour and style.
  if (autos > 0 && colour && !style)
    style = true;
  else if (autos > 0 && style && !colour)
    colour = true;
  // Without a style and without an auto that could supply it, the shorthand leaves outline-style
  // at its initial value none, so "2px red" draws no outline. It therefore gets the same
  // accessibility note as an explicit none.
  if (autos == 0 && !style) askOutlineNoneNote(object);
  return accept(object);
}

bool checkOverflowClipMarginValue(StyleObject &object) {
  bool box = false, length = false;
  // The same two-pass scheme as in checkOffsetRotateValue: box and length in either order, each at
  // most once, and at least one of them required.
  for (int i = 0; i < 2; ++i) {
    if (!box && matchVisualBox(object))
      box = true;
    else if (!length && StyleObject::matchNonNegativeLengthValue(object))
      length = true;
    else
      break;
  }
  return box || length;
}

bool checkOverflowWrapValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"normal", u"break-word", u"anywhere", u""};
  if (!object.tokenized()) object.tokenize();
  // The token is fetched before takeWordIn moves the cursor past it, because the note further down
  // has to name and locate the word that matched.
  StyleToken *token = object.tokenAtCursor();
  if (!takeWordIn(object, words)) return false;
  if (isWord(token, u"anywhere") && legacyMessages(object) && !isQuiet(object)) {
    StrStore text = cssMessageText(CssMessage::overflowWrapAnywhere);
    object.appendCompatLink(text, u"wrap anywhere");
    StyleNoteDescriptor note = cssNote(CssMessage::overflowWrapAnywhere, 3, 1);
    note.counter = CssCounter::css_overflow_wrap_anywhere_msgcount;
    addNote(object, note, text, atToken(*token));
  }
  return true;
}

bool checkOverflowValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  const std::u16string_view text = token->text();
  // Only the three scrollbar words are handled in this block. Any other word with the prefix falls
  // through to the ordinary value list below.
  if (!token->isQuoted() && text.size() >= 5 && ascii_names::equalsNoCase(text.substr(0, 5), u"-moz-")) {
    // These two notes are added while quiet too.
    const auto note = [&](StrStore message, CssCounter counter, CssMessage row) {
      // Takes the single token and settles the position first, then adds the note at the saved
      // token pointer. The true result ends the check, so tokens after it are not looked at here.
      ++object.cursor;
      accept(object);
      StyleNoteDescriptor descriptor = cssNote(row, 0x103, 3);
      descriptor.counter = counter;
      addCountedNoteEvenIfQuiet(object, descriptor, *descriptor.counter, message, atToken(*token));
      return true;
    };
    if (isWord(token, u"-moz-scrollbars-none"))
      return note(cssMessageText(CssMessage::mozScrollbarsNone, {text}),
                  CssCounter::cssoverflowvaluemozscrollbarsnone_msgcount, CssMessage::mozScrollbarsNone);
    if (isWord(token, u"-moz-scrollbars-horizontal") || isWord(token, u"-moz-scrollbars-vertical"))
      return note(cssMessageText(CssMessage::mozScrollbarsAxis), CssCounter::cssoverflowvaluemozhorzvert_msgcount,
                  CssMessage::mozScrollbarsAxis);
  }
  // Each element goes through checkOverflowAxisValue, which also gives the note on clip. The
  // expected-value text and the extra flag are passed only for the overflow property itself.
  const bool overflow = propertyIs(object, u"overflow");
  return elementList(object, 2, css_checkers::checkOverflowAxisValue, 1, 2,
                     overflow ? u"\"visible | hidden | clip | scroll | auto\" value" : nullptr, overflow ? 0x20 : 0);
}

bool checkOverflowAnchorValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"none", u""};
  return takeWordIn(object, words);
}

bool checkOverlayValue(StyleObject &object) {
  // The note concerns the use of the property and not its value, so it is placed at the name and
  // added before the words are tried, even if the value then fails.
  if (!isQuiet(object)) {
    StrStore text = cssMessageText(CssMessage::overlayProperty);
    appendReferencePage(text, object, u"overlay", nullptr);
    StyleNoteDescriptor note = cssNote(CssMessage::overlayProperty, 3, 3);
    note.counter = CssCounter::css_overlay_prop_used_msgcount;
    addNote(object, note, text, atName(object));
  }
  static constexpr const char16_t *words[] = {u"auto", u"none", u""};
  return takeWordIn(object, words);
}

bool checkOverscrollBehaviorAxisValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"contain", u"none", u"auto", u""};
  return takeWordIn(object, words);
}

bool checkOverscrollBehaviorValue(StyleObject &object) {
  return elementList(object, 2, checkOverscrollBehaviorAxisValue, 1, 2,
                     expectedFor(object, u"overscroll-behavior", u"\"contain | none | auto\" value"));
}

} // namespace

namespace css_checkers {

bool checkOutlineColorValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  if (object.matchKeyword(u"auto")) return true;
  StyleToken *token = object.tokenAtCursor();
  if (isWord(token, u"invert")) {
    // In strict mode invert fails before the cursor moves. Otherwise it is taken by hand and gets
    // a support note, so it never reaches the general colour matcher.
    if (strictCss(object)) return false;
    ++object.cursor;
    object.addSupportNote(*token, css_ids::msgOutlineColorInvertSupport, nullptr, nullptr, 0);
    return accept(object);
  }
  return StyleObject::matchColor(object);
}

bool checkOutlineStyleValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  StyleToken *token = object.tokenAtCursor();
  // Only asks for the note; none isn't taken here but goes on to the word list below and is
  // matched there.
  if (isWord(token, u"none")) askOutlineNoneNote(object, token);
  if (isWord(token, u"auto")) {
    // auto is missing from the list of styles below, so it is taken here, and the value is
    // accepted whether or not the compatibility note is wanted.
    ++object.cursor;
    accept(object);
    if (legacyMessages(object) && !isQuiet(object)) {
      StrStore text = cssMessageText(CssMessage::outlineStyleAuto, {nameOf(object), token->text()});
      object.appendCompatLink(text, u"outline-style auto");
      StyleNoteDescriptor note = cssNote(CssMessage::outlineStyleAuto, 3, 1);
      note.counter = CssCounter::css_outlinestyle_auto_value_msgcount;
      addNote(object, note, text, atToken(*token));
    }
    return true;
  }
  static constexpr const char16_t *styles[] = {u"none",   u"dotted", u"dashed", u"solid",  u"double",
                                               u"groove", u"ridge",  u"inset",  u"outset", u""};
  return takeWordIn(object, styles);
}

bool checkOutlineWidthValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  // Fetched before the match moves the cursor, so that a width of zero can be recognised
  // afterwards. Zero is a valid width, so it changes only the note, and only while accessibility
  // checks are on.
  StyleToken *token = object.tokenAtCursor();
  if (!StyleObject::matchLineWidth(object)) return false;
  if (accessibilityOn(object) && token && !token->isQuoted() && isZeroNumber(token->text()))
    askOutlineNoneNote(object, token);
  return true;
}

bool checkOverflowAxisValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  // The ms-prefixed forms have their own word list, without clip. The note is placed at the
  // property name and needs one of the two full names, while the shorter word list applies to
  // anything with this prefix.
  if (object.prefixId == values::prefixMs) {
    if ((propertyIs(object, u"-ms-overflow-x") || propertyIs(object, u"-ms-overflow-y")) && !isQuiet(object)) {
      const CssMessage message = strictCss(object) ? CssMessage::msOverflowAxisStrict : CssMessage::msOverflowAxis;
      StrStore text = cssMessageText(message);
      StyleNoteDescriptor note = cssNote(message, 0x103, 3);
      note.counter = CssCounter::cssmsoverflowxyused_msgcount;
      addNote(object, note, text, atName(object));
    }
    static constexpr const char16_t *words[] = {u"visible", u"hidden", u"scroll", u"auto", u""};
    return takeWordIn(object, words);
  }
  static constexpr const char16_t *words[] = {u"visible", u"hidden", u"clip", u"scroll", u"auto", u""};
  if (!takeWordIn(object, words)) return false;
  if (isWord(token, u"clip") && legacyMessages(object) && !isQuiet(object)) {
    StrStore text = cssMessageText(CssMessage::overflowClipSupport);
    CssRunContext *checker = object.runContext();
    if (checker && checker->extraInformation()) {
      // This checker also serves other properties than these three. The ones with a page of their
      // own get a direct address; for the rest page stays null and a general support hint is added
      // instead.
      const char16_t *page = propertyIs(object, u"overflow")     ? u"/mdn-css_properties_overflow_clip"
                             : propertyIs(object, u"overflow-x") ? u"/mdn-css_properties_overflow-x_clip"
                             : propertyIs(object, u"overflow-y") ? u"/mdn-css_properties_overflow-y_clip"
                                                                 : nullptr;
      if (page) {
        StrStore address;
        address.appendText(values::helpAddress(values::HelpAddress::supportSite));
        address.appendText(page);
        css_run::appendVisitForMoreInfo(checker->engine, text, address.c_str(), 0);
      } else {
        values::appendSupportHintText(text, u"overflow clip value", 0);
      }
    }
    StyleNoteDescriptor note = cssNote(CssMessage::overflowClipSupport, 3, 3);
    note.counter = CssCounter::cssoverflowxy_clipvalue_used_msgcount;
    addNote(object, note, text, atToken(*token));
  }
  return true;
}

List outlineCheckers() {
  // Pairs each property name with its checker. The table is static, so it still exists after the
  // function has returned its list. A checker added to this file is reached through the list only
  // once it has a row here.
  static constexpr Entry entries[] = {
      {u"nbsp-mode", checkNbspModeValue},
      {u"object-fit", checkObjectFitValue},
      {u"object-position", checkObjectPositionValue},
      {u"object-view-box", checkObjectViewBoxValue},
      {u"offset", checkOffsetValue},
      {u"offset-anchor", checkOffsetAnchorValue},
      {u"offset-path", checkOffsetPathValue},
      {u"offset-position", checkOffsetPositionValue},
      {u"offset-rotate", checkOffsetRotateValue},
      {u"opacity", checkOpacityValue},
      {u"outline", checkOutlineValue},
      {u"outline-color", checkOutlineColorValue},
      {u"outline-style", checkOutlineStyleValue},
      {u"outline-width", checkOutlineWidthValue},
      {u"overflow-clip-margin", checkOverflowClipMarginValue},
      {u"overflow-wrap", checkOverflowWrapValue},
      {u"overflow", checkOverflowValue},
      {u"overflow-anchor", checkOverflowAnchorValue},
      {u"overflow-x", checkOverflowAxisValue},
      {u"overlay", checkOverlayValue},
      {u"overscroll-behavior", checkOverscrollBehaviorValue},
      {u"overscroll-behavior-x", checkOverscrollBehaviorAxisValue},
  };
  return listOf(entries);
}

} // namespace css_checkers

// --- the obsolete outline radii ----------------------------------------------------------------------------------

void css_notes::addOutlineRadiusNote(CssRunContext &run, StyleObject &object) {
  const bool standards = run.strictCss();
  StrStore text = cssMessageText(CssMessage::mozOutlineRadius);
  object.appendCompatLink(text, u"-moz-outline-radius");
  // Strict mode adds the entry at once, with no counter and so no limit on repeats. Otherwise the
  // note goes through the counter named in the descriptor, which must be set because it is
  // dereferenced in the call.
  if (standards) {
    addCssEntry(run, 0x103, CssMessage::mozOutlineRadius, text, atName(object));
    return;
  }
  static constexpr StyleNoteDescriptor note{css_ids::msgCssMozOutlineRadiusObsolete,    8, 52, 0x103, 3,
                                            CssCounter::css_moz_outline_radius_obsolete_msgcount};
  addCountedNoteEvenIfQuiet(object, note, *note.counter, text, atName(object));
}

void css_notes::noteMozOutlineRadius(CssRunContext &run, DeclarationArgs &args) {
  // A declaration without a style object is passed over silently, since the note takes both its
  // link and its place from that object.
  if (args.styleObject) addOutlineRadiusNote(run, *args.styleObject);
}
