// The value checkers of padding, page, paint-order, pause, perspective, pointer-events, position and the anchor
// positioning properties, print-color-adjust, and of quotes, reading order, resize, rest, rotate, the ruby
// properties and scale, with their notes; the pointer-events routine of the dispatch.
#include "engine/css/css_flow_values.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/style_checker.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"

using namespace flow_values;

namespace {

// Lengths and percentages share one mask because a padding element takes either kind.
constexpr uint32_t typeLP = StyleObject::typeLength | StyleObject::typePercentage;
// The word tables end in an empty string instead of carrying a length. The scan in distinctWords
// stops at that entry, so a table passed to it must keep it last.
constexpr const char16_t *autoWord[] = {u"auto", u""};
constexpr const char16_t *noneWord[] = {u"none", u""};
constexpr const char16_t *normalWord[] = {u"normal", u""};

// Up to the words' count of distinct words in any order (words: ended by an empty word, at most 8).
bool distinctWords(StyleObject &object, const char16_t *const *words) {
  // One flag per table index. The index stays below the number of words, which is why eight is the
  // limit: a ninth word would use seen[8], past the end of the array.
  bool seen[8] = {};
  uint32_t count = 0;
  while (StyleToken *token = object.tokenAtCursor()) {
    size_t i = 0;
    while (words[i] && *words[i] && !isWord(token, words[i])) ++i;
    // The scan ends at a token that is not in the table or at a word already taken. For "fill
    // stroke fill" it takes two words and stops with the cursor on the second "fill".
    if (!words[i] || !*words[i] || seen[i]) break;
    seen[i] = true;
    ++count;
    ++object.cursor;
  }
  // A value whose first token is no listed word fails here with the cursor unmoved, so a caller
  // can still try another form.
  if (count == 0) return false;
  return accept(object);
}

// No keyword table is given, so a padding element has to be a length or a percentage. The list
// checkers below call this once per element.
bool paddingElement(StyleObject &object) { return object.matchValue(nullptr, typeLP, 0x1000000, nullptr); }

// The shorthand allows up to four elements, one per side; the block form below allows two, for the
// start and end of one axis.
bool checkPaddingValue(StyleObject &object) { return elementList(object, 2, paddingElement, 1, 4, nullptr); }
bool checkPaddingBlockValue(StyleObject &object) { return elementList(object, 2, paddingElement, 1, 2, nullptr); }

bool checkPageValue(StyleObject &object) {
  // The keyword goes first because "auto" has the shape of an identifier and must not be taken for
  // a page name.
  if (takeWordIn(object, autoWord)) return true;
  return object.matchCustomIdent() && accept(object);
}

bool checkPaintOrderValue(StyleObject &object) {
  // The support note concerns the property and not its value. It is added before any token is
  // matched and so appears even when the value then fails.
  if (!isQuiet(object) && legacyMessages(object)) {
    StrStore text = cssMessageText(CssMessage::paintOrderSupport, {nameOf(object)});
    object.appendCompatLink(text, nullptr);
    StyleNoteDescriptor note = cssNote(CssMessage::paintOrderSupport, 3, 1);
    note.counter = CssCounter::svg_paintorderused_msgcount;
    addNote(object, note, text, atName(object));
  }
  // distinctWords reads tokens straight from the cursor, so the value must be split before it is
  // called.
  if (!object.tokenized()) object.tokenize();
  if (takeWordIn(object, normalWord)) return true;
  static constexpr const char16_t *parts[] = {u"fill", u"stroke", u"markers", u""};
  // The parts may come in any order and may be left out, so "stroke" and "markers fill" both
  // match, while a repeated part ends the scan.
  return distinctWords(object, parts);
}

constexpr const char16_t *pauseWords[] = {u"none", u"x-weak", u"weak", u"medium", u"strong", u"x-strong", u""};

// Takes one strength word or one time. The shorthand, the single-side entry and the rest checkers
// all go through here, so a new word in pauseWords reaches all of them.
bool checkPauseAfterValue(StyleObject &object) {
  if (takeWordIn(object, pauseWords)) return true;
  return value_common::matchTimeToken(object, false, true);
}

bool checkPauseValue(StyleObject &object) {
  if (!checkPauseAfterValue(object)) return false;
  // The second value is optional, so its result is dropped on purpose. With "weak 20ms" the first
  // call takes "weak" and this one takes "20ms"; with "weak" alone this call finds nothing and the
  // value still passes.
  checkPauseAfterValue(object);
  return true;
}

bool checkPerspectiveValue(StyleObject &object) {
  return object.matchValue(noneWord, StyleObject::typeKeywords | StyleObject::typeLength, 0x1020001, nullptr);
}

bool checkPerspectiveOriginValue(StyleObject &object) { return matchPosition(object); }

bool checkPositionValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"static", u"relative", u"absolute",      u"sticky",
                                              u"fixed",  u"-ms-device-fixed", u"-webkit-sticky", u""};
  if (!object.tokenized()) object.tokenize();
  // The token is fetched before takeWordIn moves the cursor past it, because the notes below need
  // it for their text and position.
  StyleToken *token = object.tokenAtCursor();
  // A value that is none of the keywords can still be the function running(). That path returns at
  // once and gets none of the notes below.
  if (!takeWordIn(object, words)) return object.matchFunction(u"running");
  // Only the plain word "sticky" gets this note; "-webkit-sticky" is a different word and passes
  // without it.
  if (isWord(token, u"sticky") && legacyMessages(object) && !isQuiet(object)) {
    StrStore text = cssMessageText(CssMessage::positionSticky, {token->text(), nameOf(object)});
    CssRunContext *checker = object.runContext();
    // The sentence on table containers and the support hint are extra detail, added only if a run
    // context exists and asks for it. The note itself is added either way.
    if (checker && checker->extraInformation()) {
      text.appendWord(cssSentence(CssSentence::stickyTableContainers));
      values::appendSupportHintText(text, u"position sticky", 0);
    }
    StyleNoteDescriptor note = cssNote(CssMessage::positionSticky, 3, 1);
    note.counter = CssCounter::css_position_sticky_value_compat_msgcount;
    addNote(object, note, text, atToken(*token));
  }
  // These notes run for every accepted keyword, not only for "sticky", and are not held back here
  // by the quiet or legacy tests. They need a run context, so without one they are skipped.
  if (CssRunContext *run = object.runContext()) css_notes::addPositionNotes(*run, object, *token);
  return true;
}

bool checkPositionAnchorValue(StyleObject &object) {
  // The keyword is tried before the dashed identifier, which is the only other form accepted.
  if (takeWordIn(object, autoWord)) return true;
  return object.matchDashedIdent(0);
}

bool checkPositionAreaValue(StyleObject &object) {
  if (takeWordIn(object, noneWord)) return true;
  return StyleObject::matchPositionArea(object);
}

bool checkPositionTryFallbacksValue(StyleObject &object) {
  if (takeWordIn(object, noneWord)) return true;
  // The fallbacks form a list that needs at least one entry. "none" stands for the whole value and
  // is handled before the list, so it is not an entry here.
  return elementList(object, 1, StyleObject::matchTryFallback, 1, 0, nullptr);
}

bool checkPositionTryOptionsValue(StyleObject &object) {
  if (takeWordIn(object, noneWord)) return true;
  return elementList(object, 1, StyleObject::matchTryOption, 1, 0, nullptr);
}

bool checkPositionTryOrderValue(StyleObject &object) {
  if (takeWordIn(object, normalWord)) return true;
  return StyleObject::matchTrySize(object);
}

bool checkPositionTryValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  // The optional order is consumed before the fallbacks are known to be good, so the starting
  // cursor is kept for the way back.
  const uint64_t entry = object.cursor;
  // The order part may be missing, so the result of matchTrySize is not looked at. What follows
  // must then be "none" or a fallback list, which means that an order alone is not enough.
  if (!takeWordIn(object, normalWord)) StyleObject::matchTrySize(object);
  if (takeWordIn(object, noneWord)) return true;
  // Goes back to the position before the order word, not merely to the start of the list, so a
  // failed value leaves nothing half consumed.
  if (!elementList(object, 1, StyleObject::matchTryFallback, 1, 0, nullptr)) return restore(object, entry);
  return true;
}

bool checkPositionVisibilityValue(StyleObject &object) {
  static constexpr const char16_t *always[] = {u"always", u""};
  // "always" excludes the other words and is therefore tested apart from the table that
  // distinctWords may combine.
  if (takeWordIn(object, always)) return true;
  static constexpr const char16_t *parts[] = {u"anchors-valid", u"anchors-visible", u"no-overflow", u""};
  return distinctWords(object, parts);
}

bool checkProgressAppearanceValue(StyleObject &object) {
  // When msOnly returns true the check ends here as accepted, and the two keywords are not
  // compared.
  if (msOnly(object)) return true;
  static constexpr const char16_t *words[] = {u"bar", u"ring", u""};
  return takeWordIn(object, words);
}

bool checkPrintColorAdjustValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"economy", u"exact", u""};
  return takeWordIn(object, words);
}

// --- quotes to scale ------------------------------------------------------------------------------------------------

bool checkQuotesValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  StyleToken *token = object.tokenAtCursor();
  // An empty value has no token to compare or to attach a note to, so it fails before the word
  // tests.
  if (!token) return false;
  if (takeWordIn(object, noneWord)) return true;
  if (isWord(token, u"auto")) {
    ++object.cursor;
    // The result of accept is not used: once "auto" has been recognised the value passes, whether
    // or not the support note is added.
    accept(object);
    if (legacyMessages(object) && !isQuiet(object)) {
      StrStore text = cssMessageText(CssMessage::quotesAutoSupport, {nameOf(object)});
      object.appendCompatLink(text, u"quotes auto");
      StyleNoteDescriptor note = cssNote(CssMessage::quotesAutoSupport, 3, 1);
      note.counter = CssCounter::css_quotes_auto_used_msgcount;
      addNote(object, note, text, atToken(*token));
    }
    return true;
  }
  if (isWord(token, u"match-parent")) {
    ++object.cursor;
    // This support note is requested without the quiet and legacy tests that guard the "auto" note
    // above.
    object.addSupportNote(*token, css_ids::msgMatchParentSupport, nullptr, nullptr, 0);
    return accept(object);
  }
  // Anything else must be one or more quote pairs. Each list element is a whole pair, so the
  // opening and closing strings are matched together by matchQuotePair.
  return elementList(object, 2, StyleObject::matchQuotePair, 1, 0, nullptr);
}

bool checkReadingFlowValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"normal",    u"source-order", u"flex-visual", u"flex-flow",
                                              u"grid-rows", u"grid-columns", u"grid-order",  u""};
  return takeWordIn(object, words);
}

bool checkReadingOrderValue(StyleObject &object) { return StyleObject::matchIntegerValue(object); }

bool checkResizeValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  // The accessibility note is about a valid value: "none" on a rule that targets a textarea. It
  // has to be decided before takeWordIn below accepts the word and returns.
  if (!isQuiet(object) && accessibilityOn(object) && valueIsWord(object, u"none") &&
      object.ruleTargetsElement(u"textarea")) {
    StrStore text = cssMessageText(CssMessage::resizeNoneTextarea);
    StyleNoteDescriptor note = cssNote(CssMessage::resizeNoneTextarea, 0x11, 3);
    note.counter = CssCounter::cssresizenone_textarea_acc_msgcount;
    addNote(object, note, text, atValue(object));
  }
  static constexpr const char16_t *words[] = {u"none", u"both", u"horizontal", u"vertical", u""};
  if (takeWordIn(object, words)) return true;
  // Fetched before the match moves the cursor, since the flow-relative word is needed for the hint
  // key and for the position of the note.
  StyleToken *token = object.tokenAtCursor();
  static constexpr const char16_t *flowRelative[] = {u"block", u"inline", u""};
  if (!takeWordIn(object, flowRelative)) return false;
  if (legacyMessages(object) && !isQuiet(object)) {
    StrStore text = cssMessageText(CssMessage::resizeFlowRelative, {nameOf(object)});
    // The hint key is put together from the property name and the matched word. For the property
    // "resize" and the value "block" it reads "CSS property resize block".
    StrStore key(u"CSS property ");
    const std::u16string_view name = nameOf(object), word = token->text();
    key.appendChars(name.data(), name.size());
    key.appendChar(u' ');
    key.appendChars(word.data(), word.size());
    CssRunContext *checker = object.runContext();
    // Without a run context, or when extra information is off, the note goes out with its basic
    // text only.
    if (checker && checker->extraInformation()) values::appendSupportHint(text, key, 0);
    StyleNoteDescriptor note = cssNote(CssMessage::resizeFlowRelative, 3, 3);
    note.counter = CssCounter::css_resize_block_inline_used_msgcount;
    addNote(object, note, text, atToken(*token));
  }
  return true;
}

bool checkRestAfterValue(StyleObject &object) { return checkPauseAfterValue(object); }
bool checkRestValue(StyleObject &object) { return checkPauseValue(object); }

bool checkRotateValue(StyleObject &object) {
  if (takeWordIn(object, noneWord)) return true;
  // Kept before the axis is tried, so that a value with an axis but no angle can be undone
  // completely.
  const uint64_t entry = object.cursor;
  const bool axisFirst = StyleObject::matchRotateAxis(object);
  // The angle is required, while the axis is optional and may stand on either side of it.
  if (!value_common::matchAngleToken(object, false, true)) return restore(object, entry);
  // The axis is looked for after the angle only if none came before it. "x 45deg" matches it first
  // and "45deg x" matches it here, so it is not taken twice.
  if (!axisFirst) StyleObject::matchRotateAxis(object);
  return accept(object);
}

bool checkRtlOrderingValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"logical", u"visual", u""};
  return object.matchValue(words, StyleObject::typeKeywords, 0, nullptr);
}

bool checkRubyAlignValue(StyleObject &object) {
  static constexpr const char16_t *standard[] = {u"start", u"center", u"space-between", u"space-around", u""};
  // "start" and "center" stand in both tables. This test comes first, so they are accepted without
  // the non-standard note.
  if (takeWordIn(object, standard)) return true;
  static constexpr const char16_t *older[] = {u"auto",  u"start",             u"left",
                                              u"center", u"end",              u"right",
                                              u"distribute-letter", u"distribute-space", u"line-edge", u""};
  StyleToken *token = object.tokenAtCursor();
  if (!takeWordIn(object, older)) return false;
  // The older words are accepted in any case; strict checking only adds a note at the word that
  // was used.
  if (strictCss(object)) object.addNonStandardValueNote(*token, css_ids::msgRubyAlignNonStandard, 0);
  return true;
}

bool checkRubyMergeValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"separate", u"merge", u"auto", u""};
  return takeWordIn(object, words);
}

bool checkRubyOverhangValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"start", u"end", u"none", u""};
  return takeWordIn(object, words);
}

bool checkRubyPositionValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  // The prefixed property has its own vocabulary and returns from this block, so "over", "under"
  // and "alternate" are not accepted for it.
  if (object.prefixId == values::prefixWebkit) {
    static constexpr const char16_t *words[] = {u"before", u"after", u""};
    return takeWordIn(object, words);
  }
  StyleToken *token = object.tokenAtCursor();
  // This word stands alone, so it is handled before the loop that combines "alternate" with a
  // side.
  if (isWord(token, u"inter-character")) {
    ++object.cursor;
    accept(object);
    if (!isQuiet(object)) {
      StrStore text = cssMessageText(CssMessage::rubyInterCharacter, {nameOf(object)});
      object.appendCompatLink(text, u"ruby inter-character");
      StyleNoteDescriptor note = cssNote(CssMessage::rubyInterCharacter, 3, 3);
      note.counter = CssCounter::css_ruby_position_inter_character_used_msgcount;
      addNote(object, note, text, atToken(*token));
    }
    return true;
  }
  static constexpr const char16_t *sides[] = {u"over", u"under", u""};
  // Serves both as the flag that "alternate" was seen and as the place for its note, which is why
  // it is a pointer while the side is a plain bool.
  const StyleToken *alternate = nullptr;
  bool side = false;
  // Two rounds are enough for one side and one "alternate", in either order. In "over under" the
  // second word is another side, so the loop stops with the cursor on it.
  for (int i = 0; i < 2; ++i) {
    StyleToken *at = object.tokenAtCursor();
    if (!alternate && isWord(at, u"alternate")) {
      alternate = at;
      ++object.cursor;
    } else if (!side && isWordIn(at, sides)) {
      side = true;
      ++object.cursor;
    } else {
      break;
    }
  }
  if (!alternate && !side) return false;
  accept(object);
  if (alternate && !isQuiet(object)) {
    StrStore text = cssMessageText(CssMessage::rubyAlternate, {nameOf(object)});
    object.appendCompatLink(text, u"ruby alternate");
    StyleNoteDescriptor note = cssNote(CssMessage::rubyAlternate, 3, 3);
    note.counter = CssCounter::css_ruby_position_alternate_used_msgcount;
    addNote(object, note, text, atToken(*alternate));
  }
  return true;
}

bool checkScaleValue(StyleObject &object) {
  if (takeWordIn(object, noneWord)) return true;
  // One to three factors are allowed, one for each axis of a three-dimensional scale.
  return elementList(object, 2, StyleObject::matchScaleFactor, 1, 3, nullptr);
}

} // namespace

namespace css_checkers {

List positionCheckers() {
  // Properties with the same grammar share a function, as "pause-before" and "rest-before" do. The
  // table has static storage, so its entries outlive the call that returns the list.
  static constexpr Entry entries[] = {
      {u"padding", checkPaddingValue},
      {u"padding-block", checkPaddingBlockValue},
      {u"page", checkPageValue},
      {u"paint-order", checkPaintOrderValue},
      {u"pause", checkPauseValue},
      {u"pause-before", checkPauseAfterValue},
      {u"perspective", checkPerspectiveValue},
      {u"perspective-origin", checkPerspectiveOriginValue},
      {u"position", checkPositionValue},
      {u"position-anchor", checkPositionAnchorValue},
      {u"position-area", checkPositionAreaValue},
      {u"position-try", checkPositionTryValue},
      {u"position-try-fallbacks", checkPositionTryFallbacksValue},
      {u"position-try-options", checkPositionTryOptionsValue},
      {u"position-try-order", checkPositionTryOrderValue},
      {u"position-visibility", checkPositionVisibilityValue},
      {u"progress-appearance", checkProgressAppearanceValue},
      {u"print-color-adjust", checkPrintColorAdjustValue},
      {u"quotes", checkQuotesValue},
      {u"reading-flow", checkReadingFlowValue},
      {u"reading-order", checkReadingOrderValue},
      {u"resize", checkResizeValue},
      {u"rest", checkRestValue},
      {u"rest-before", checkRestAfterValue},
      {u"rotate", checkRotateValue},
      {u"rtl-ordering", checkRtlOrderingValue},
      {u"ruby-align", checkRubyAlignValue},
      {u"ruby-merge", checkRubyMergeValue},
      {u"ruby-overhang", checkRubyOverhangValue},
      {u"ruby-position", checkRubyPositionValue},
      {u"scale", checkScaleValue},
  };
  return listOf(entries);
}

} // namespace css_checkers

void StyleChecker::checkPointerEvents(DeclarationArgs &args) {
  if (!args.styleObject) return;
  StyleObject &object = *args.styleObject;
  // The result of the keyword check is not read, so the support note below does not depend on
  // whether the value was valid. The note is placed at the property name for the same reason.
  runCheckFunc(object, flow_values::matchPointerEventsKeyword, 0);
  if (!flow_values::legacyMessages(object)) return;
  StrStore text = cssMessageText(CssMessage::pointerEventsSupport, {nameOf(object)});
  object.appendCompatLink(text, nullptr);
  StyleNoteDescriptor note = cssNote(CssMessage::pointerEventsSupport, 3, 1);
  note.counter = CssCounter::numcsspointereventspropused_msgcount;
  addNote(object, note, text, atName(object));
}
