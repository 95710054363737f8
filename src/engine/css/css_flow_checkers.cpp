// The value checkers of the properties layout-flow to marquee-style, and of the mask properties, masonry-auto-flow,
// math-depth, the minimum and maximum sizes and mix-blend-mode, with their notes; the max-height and max-width
// routines of the dispatch.
#include <string>

#include "engine/checks/check_routines.h"
#include "engine/css/css_flow_values.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/css_value_level.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_sheet_model.h"
#include "engine/values/css_property_names.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"

using namespace flow_values;

namespace {

// Type masks combine by bit, so one matchValue call can test for a length and a percentage at
// once; keywordsLP adds the caller's word list to the same call.
constexpr uint32_t typeLP = StyleObject::typeLength | StyleObject::typePercentage;
constexpr uint32_t keywordsLP = StyleObject::typeKeywords | typeLP;
// Passed in the third argument of matchValue, beside the type mask. The larger literals 0x9000004
// and 0x1000005 used below contain this bit too, so integers, numbers and lengths matched with
// them carry the same restriction.
constexpr uint32_t nonNegative = 0x1000000;

constexpr const char16_t *autoWord[] = {u"auto", u""};
constexpr const char16_t *noneWord[] = {u"none", u""};
constexpr const char16_t *normalWord[] = {u"normal", u""};

// Accepts whatever the value holds by moving the cursor past the last token, without looking at a
// single one. Tokenizing has to come first, because the end position is the size of the token
// list.
bool takeAll(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  object.cursor = object.tokens.size();
  object.stateFlags |= StyleObject::Accepted;
  return accept(object);
}

// --- layout flow, letter spacing, lines ---------------------------------------------------------------------------

bool checkLayoutFlowValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"horizontal", u"vertical-ideographic", u""};
  return takeWordIn(object, words);
}

// Takes the keyword normal, which ends the check without a note, or one length. The length is
// matched without the nonNegative bit.
bool checkLetterSpacingValue(StyleObject &object) {
  if (takeWordIn(object, normalWord)) return true;
  // Kept before the match, because the match moves the cursor on and the note must point at the
  // length itself.
  StyleToken *token = object.tokenAtCursor();
  if (!object.matchValue(nullptr, StyleObject::typeLength, 0, nullptr)) return false;
  // The accessibility note is counted and given while quiet too.
  if (token && accessibilityOn(object)) {
    // The WCAG setting picks the message, the extra reference word and the flags of the note
    // together; the counter is the same for both variants.
    const bool withWcag = wcag20(object);
    const CssMessage message = withWcag ? CssMessage::letterSpacingAccessWcag : CssMessage::letterSpacingAccess;
    StrStore text = cssMessageText(message);
    if (withWcag) text.appendWord(u"[AAA, 1.4.8].");
    StyleNoteDescriptor note = cssNote(message, withWcag ? 0x20011u : 0x11u, 1);
    note.counter = CssCounter::cssletterspacingacc148_msgcount;
    addCountedNoteEvenIfQuiet(object, note, *note.counter, text, atToken(*token));
  }
  return true;
}

bool checkLineBreakValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto", u"loose", u"normal", u"strict", u"anywhere", u""};
  return takeWordIn(object, words);
}

// The prefix decides how strict the check is. With the -webkit- prefix only none or a single
// integer passes; without it everything after the test for none is taken unchecked by takeAll.
bool checkLineClampValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  const bool webkit = object.prefixId == values::prefixWebkit;
  StyleToken *token = object.tokenAtCursor();
  if (isWord(token, u"none")) {
    ++object.cursor;
    // The word none is accepted with or without the prefix, but only the prefixed property gets
    // the support note.
    if (webkit) object.addSupportNote(*token, css_ids::msgWebkitLineClampNone, u"webkit-line-clamp none", nullptr, 0);
    return accept(object);
  }
  if (webkit) return object.matchValue(nullptr, StyleObject::typeInteger, 0x9000004, nullptr);
  return takeAll(object);
}

bool checkLineFitEdgeValue(StyleObject &object) { return takeAll(object); }

// Tries normal, then a length or percentage, then a plain number, and the branch that matches
// decides the note. For example 20px matches as a length and gets the advice to use a unitless
// number, 1.2 matches as a number and gets the accessibility note, and 1.5 passes without either.
bool checkLineHeightValue(StyleObject &object) {
  if (takeWordIn(object, normalWord)) return true;
  // Read before the matches below, which move the cursor; both notes and the numeric test need
  // this first token.
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  if (object.matchValue(nullptr, typeLP, nonNegative, nullptr)) {
    StyleChecker *checker = object.getStyleChecker();
    // Without a checker the token counts as no math function, so the null test has to stand before
    // the dereference.
    const bool mathCall = checker && isCssMathFunctionToken(*checker, nullptr, *token);
    // The unitless advice is held back for a zero, which means the same with or without a unit,
    // for a math function, inside a marked block and during a quiet run.
    if (!isQuiet(object) && !isZeroNumber(token->text()) && !mathCall && !object.isInMarkedBlock()) {
      StrStore text = cssMessageText(CssMessage::lineHeightUnitless);
      // The longer explanation is added only when a checker exists and extra information is
      // switched on; otherwise the short sentence is used.
      appendCssSentence(text,
                        checker && checker->extraInformation() ? CssSentence::unitlessLineHeightWhy
                                                               : CssSentence::unitlessPreferred,
                        {});
      appendReferencePage(text, object, u"line-height", nullptr);
      StyleNoteDescriptor note = cssNote(CssMessage::lineHeightUnitless, 3, 1);
      note.counter = CssCounter::css_line_height_use_number_value_msgcount;
      addNote(object, note, text, atToken(*token));
    }
    return true;
  }
  if (!object.matchValue(nullptr, StyleObject::typeNumber, nonNegative, nullptr)) return false;
  // A number below 1.5 (or an empty one) gets the accessibility note of the line height.
  double value = 0;
  // Receives the part after the digits. It must come out empty for the 1.5 limit to apply, and the
  // comparison is strict, so exactly 1.5 gets no note.
  std::u16string_view unit;
  const std::u16string_view number = token->text();
  if (number.empty() || (value_level::numberAndUnit(number, value, unit) && unit.empty() && value < 1.5))
    if (CssRunContext *run = object.runContext()) css_notes::addLineHeightNote(*run, object, *token);
  return true;
}

// --- lists --------------------------------------------------------------------------------------------------------

constexpr const char16_t *standardListStyles[] = {
    u"disc", u"circle", u"square", u"decimal", u"decimal-leading-zero", u"lower-roman", u"upper-roman",
    u"lower-greek", u"lower-latin", u"upper-latin", u"armenian", u"georgian", u"lower-alpha", u"upper-alpha", u"none",
    u"hebrew", u"katakana", u"katakana-iroha", u"arabic-indic", u"persian", u"upper-armenian", u"lower-armenian",
    u"bengali", u"devanagari", u"gujarati", u"gurmukhi", u"kannada", u"lao", u"malayalam", u"mongolian", u"myanmar",
    u"oriya", u"telugu", u"thai", u"tibetan", u"cambodian", u"khmer", u"cjk-earthly-branch", u"cjk-heavenly-stem",
    u"hiragana", u"hiragana-iroha", u"upper-greek", u"cjk-ideographic", u"korean-hangul-formal",
    u"korean-hanja-formal", u"korean-hanja-informal", u"simp-chinese-formal", u"simp-chinese-informal",
    u"trad-chinese-formal", u"trad-chinese-informal", u""};

// These names are accepted like the standard ones, but each goes through noteLimitedListStyle. A
// name moved from here to standardListStyles stays valid and loses its support note.
constexpr const char16_t *limitedListStyles[] = {
    u"ethiopic-halehame", u"ethiopic-halehame-aa-er", u"ethiopic-halehame-gez", u"ethiopic-halehame-om-et",
    u"ethiopic-halehame-sid-et", u"ethiopic-halehame-so-et", u"ethiopic-halehame-tig", u"ethiopic-halehame-am",
    u"ethiopic-halehame-aa-et", u"ethiopic-halehame-ti-er", u"ethiopic-halehame-ti-et", u"hangul",
    u"hangul-consonant", u"japanese-formal", u"japanese-informal", u"upper-hexadecimal", u"upper-norwegian", u"urdu",
    u"afar", u"amaric", u"amaric-abegede", u"asterisks", u"binary", u"cjk-decimal", u"disclosure-closed",
    u"disclosure-open", u"ethiopic", u"ethiopic-abegede", u"ethiopic-abegede-am-et", u"ethiopic-abegede-gez",
    u"ethiopic-abegede-ti-er", u"ethiopic-abegede-ti-et", u"ethiopic-numeric", u"footnotes", u"lower-hexadecimal",
    u"lower-norwegian", u"octal", u"oromo", u"sidama", u"somali", u"tamil", u"tigre", u"tigrinya-er",
    u"tigrinya-er-abegede", u"tigrinya-et", u"tigrinya-et-abegede", u""};

// Looked up only for tokens that carry the -moz- prefix. A -moz- name that is neither listed here
// nor defined as a counter style is refused.
constexpr const char16_t *mozListStyles[] = {
    u"-moz-arabic-indic", u"-moz-bengali", u"-moz-cjk-earthly-branch", u"-moz-cjk-heavenly-stem", u"-moz-devanagari",
    u"-moz-ethiopic-halehame", u"-moz-ethiopic-halehame-am", u"-moz-ethiopic-halehame-ti-er",
    u"-moz-ethiopic-halehame-ti-et", u"-moz-ethiopic-numeric", u"-moz-gujarati", u"-moz-gurmukhi", u"-moz-hangul",
    u"-moz-hangul-consonant", u"-moz-japanese-formal", u"-moz-japanese-informal", u"-moz-kannada", u"-moz-khmer",
    u"-moz-lao", u"-moz-malayalam", u"-moz-myanmar", u"-moz-oriya", u"-moz-persian", u"-moz-simp-chinese-formal",
    u"-moz-simp-chinese-informal", u"-moz-tamil", u"-moz-telugu", u"-moz-thai", u"-moz-trad-chinese-formal",
    u"-moz-trad-chinese-informal", u"-moz-urdu", u""};

// Adds the support note for one of limitedListStyles, at most once per written value. For urdu the
// counter is css_list_style_type_value_urdu_used_msgcount, and a result above 1 ends the routine
// before any text is built.
void noteLimitedListStyle(StyleObject &object, const StyleToken &token) {
  CssRunContext *checker = object.runContext();
  // Quiet runs leave before the counter is touched. Otherwise a trial match would use up the
  // single note and the real run would stay silent.
  if (isQuiet(object) || !checker) return;
  const std::u16string_view word = token.text();
  // One counter per value as written, under the cap of counters named from document text.
  if (checks::incrementNamedCounter(checker->interpreter(), u"css_list_style_type_value_", word, u"_used_msgcount") > 1)
    return;
  StrStore text = cssMessageText(CssMessage::listStyleValueSupport, {word});
  appendReferencePage(text, object, u"list-style-type", u"browser_compatibility");
  // The limit told to the reader is 1 and has to agree with the comparison against 1 above.
  values::appendMessageLimitNote(text, 1);
  addCssEntry(*checker, 3, CssMessage::listStyleValueSupport, text, atToken(token));
}

// Looks the word up among the counter style names gathered in the value phase. Without a value
// phase no name counts as defined, and the caller goes on to its fixed lists.
bool counterStyleDefined(const StyleObject &object, std::u16string_view word) {
  const CssValuePhase *checker = object.valuePhase();
  return checker && checker->counterStyleNames.find(word) != checker->counterStyleNames.end();
}

// Must hold the same words as checkListStylePositionValue. The shorthand uses this list to stop a
// second position word from being read as a custom counter style name.
constexpr const char16_t *positionWords[] = {u"inside", u"outside", u""};

// The keyword none or an image. The list-style shorthand, mask-border-source and the source part
// of mask-border share it, so a change here reaches all of them.
bool listStyleImage(StyleObject &object) {
  if (takeWordIn(object, noneWord)) return true;
  return StyleObject::matchImageValue(object);
}

bool checkListStyleImageValue(StyleObject &object) { return listStyleImage(object); }

// Takes position, image and type in free order, each at most once, in up to three rounds. The
// difficulty is none, which fits both image and type: it is first booked as the image and moved to
// the type if a real image follows. In "none url(a.png) inside" round one books none as image,
// round two takes the url and makes none the type, and round three takes the position.
bool checkListStyleValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  const uint64_t entry = object.cursor;
  bool position = false, image = false, type = false;
  bool noneImage = false; // the image component is the keyword none
  for (int round = 0; round < 3; ++round) {
    // Has to be read before the branches run, because a branch that matches moves the cursor past
    // the word.
    const bool none = isWordIn(object.tokenAtCursor(), noneWord);
    if (!position && css_checkers::checkListStylePositionValue(object)) {
      position = true;
    } else if (!image && listStyleImage(object)) {
      image = true;
      // Stays true only while the image slot is held by none, which is what allows a later image
      // to claim that slot.
      noneImage = none;
    } else if (noneImage && !type && !none && listStyleImage(object)) {
      // An image after none: that none was the list-style-type.
      type = true;
      // The image slot now holds a real image, so a further image cannot enter this branch again.
      // With "none none" the branch is skipped and the second none is taken as the type.
      noneImage = false;
    } else if (!type && !isWordIn(object.tokenAtCursor(), positionWords) &&
               css_checkers::checkListStyleTypeValue(object)) {
      // A position word never counts as a custom counter name here.
      type = true;
    } else {
      // The first token that fits no open component ends the loop and stays under the cursor. In
      // "inside inside" that is the second word.
      break;
    }
  }
  // Nothing was recognised, so the cursor goes back to where the caller had it. One component is
  // enough for a match.
  if (!position && !image && !type) return restore(object, entry);
  return accept(object);
}

bool checkLocaleValue(StyleObject &object) { return StyleObject::matchStringValue(object); }

// --- margins, markers, marquee -------------------------------------------------------------------------------------

bool marginElement(StyleObject &object) { return object.matchValue(autoWord, keywordsLP, 0, nullptr); }

// One to four margin elements, each auto, a length or a percentage. Margins may be negative, so
// marginElement is called without the nonNegative bit.
bool checkMarginValue(StyleObject &object) { return elementList(object, 2, marginElement, 1, 4, nullptr); }
bool checkMarginAfterValue(StyleObject &object) { return marginElement(object); }
bool checkMarginBlockValue(StyleObject &object) { return elementList(object, 2, marginElement, 1, 2, nullptr); }
// Widens the shared margin element by the function anchor-size(), which is tried only after the
// keyword, length and percentage have failed.
bool checkMarginSideValue(StyleObject &object) {
  if (marginElement(object)) return true;
  return object.matchFunction(u"anchor-size");
}

// One or two of the keywords form a value; no other value type is admitted.
bool checkMarginCollapseValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"collapse", u"discard", u"separate", u""};
  if (!object.tokenized()) object.tokenize();
  if (!object.matchValues(words, StyleObject::typeKeywords, 1, 2, 0x3400, nullptr)) return false;
  return accept(object);
}

// Accepts none, or words from just one of two groups, the axes or the sides. "block-start
// inline-end" finds no axis, moves on to the sides and takes both. "block block-start" takes the
// axis block and stops there, with block-start still under the cursor.
bool checkMarginTrimValue(StyleObject &object) {
  if (takeWordIn(object, noneWord)) return true;
  const uint64_t entry = object.cursor;
  static constexpr const char16_t *axes[] = {u"block", u"inline", u""};
  static constexpr const char16_t *sides[] = {u"block-start", u"inline-start", u"block-end", u"inline-end", u""};
  // Shared by both groups without a reset. That works because the second group is reached only
  // when the first took nothing, so every entry is still false.
  bool seen[4] = {};
  uint32_t count = 0;
  for (const char16_t *const *group : {axes, sides}) {
    // Inside the loop a group is a bare pointer and has lost its length, so the number of usable
    // words is given here. It has to follow any change to the two lists.
    const size_t size = group == axes ? 2 : 4;
    while (StyleToken *token = object.tokenAtCursor()) {
      size_t i = 0;
      while (i < size && !isWord(token, group[i])) ++i;
      // An unknown word and a repeated one end the group alike; neither is consumed.
      if (i == size || seen[i]) break;
      seen[i] = true;
      ++count;
      ++object.cursor;
    }
    // One word from the axes settles the group, so the sides are not tried after it and the two
    // kinds cannot mix.
    if (count > 0) break;
  }
  if (count == 0) return restore(object, entry);
  return accept(object);
}

bool checkMarkerValue(StyleObject &object) {
  if (takeWordIn(object, noneWord)) return true;
  return StyleObject::matchUrlValue(object);
}

bool checkMarqueeDirectionValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"forward", u"reverse", u""};
  return takeWordIn(object, words);
}
// Takes infinite or an integer that carries the nonNegative restriction.
bool checkMarqueePlayCountValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"infinite", u""};
  return object.matchValue(words, StyleObject::typeKeywords | StyleObject::typeInteger, nonNegative, nullptr);
}
bool checkMarqueeSpeedValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"slow", u"normal", u"fast", u""};
  return takeWordIn(object, words);
}
bool checkMarqueeStyleValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"scroll", u"slide", u"alternate", u""};
  return takeWordIn(object, words);
}

// --- masks ----------------------------------------------------------------------------------------------------------

constexpr const char16_t *maskModeWords[] = {u"luminance", u"alpha", u""};
// Used through repeatList by mask-border-repeat, by the mask-border shorthand and by
// mask-box-image.
constexpr const char16_t *borderRepeatWords[] = {u"stretch", u"repeat", u"round", u"space", u""};

bool checkMaskValue(StyleObject &object) {
  return elementList(object, 1, StyleObject::matchMaskLayer, 1, 0, u"<mask-layer> value");
}
bool checkMaskBorderModeValue(StyleObject &object) { return takeWordIn(object, maskModeWords); }
// One to four lengths or numbers. The property's own checker hands in a description of the
// expected value, while the mask-border shorthand passes null for its inner part.
bool outsetList(StyleObject &object, const char16_t *expected) {
  return typedList(object, 4, nullptr, StyleObject::typeLength | StyleObject::typeNumber, 0x1000005, 1, 4, expected);
}
bool checkMaskBorderOutsetValue(StyleObject &object) {
  return outsetList(object, u"\"<length> | <number>\" value");
}
bool repeatList(StyleObject &object, const char16_t *expected) {
  return typedList(object, 4, borderRepeatWords, 0, 1, 1, 2, expected);
}
bool checkMaskBorderRepeatValue(StyleObject &object) {
  return repeatList(object, u"\"stretch | repeat | round | space\" value");
}
// The slice checker also runs as part of the mask-border shorthand, where the property name is
// none of these three. The description of the expected value is then left out, as it would
// describe only a part of the shorthand.
bool sliceTextFor(const StyleObject &object) {
  return propertyIs(object, u"mask-border-slice") || propertyIs(object, u"-webkit-mask-box-image-slice") ||
         propertyIs(object, u"mask-box-image-slice");
}
bool checkMaskBorderSliceValue(StyleObject &object) {
  const bool matched =
      typedList(object, 4, nullptr, StyleObject::typeNumber | StyleObject::typePercentage, 0x1000005, 1, 4,
                sliceTextFor(object) ? u"\"<number> | <percentage>\" value" : nullptr);
  static constexpr const char16_t *fillWord[] = {u"fill", u""};
  // The word fill is optional, so the result of this call is dropped and the numbers alone decide
  // the match.
  if (matched) takeWordIn(object, fillWord);
  return matched;
}
bool checkMaskBorderSourceValue(StyleObject &object) { return listStyleImage(object); }
// One to four entries, each auto, a length, a percentage or a number. It serves the width property
// and the part after the first slash in mask-border.
bool widthList(StyleObject &object, const char16_t *expected) {
  return typedList(object, 4, autoWord, typeLP | StyleObject::typeNumber, 0x1000005, 1, 4, expected);
}
bool checkMaskBorderWidthValue(StyleObject &object) {
  // The same distinction as in sliceTextFor: the description goes along only when the property
  // under check is itself a width property.
  const bool named = propertyIs(object, u"mask-border-width") || propertyIs(object, u"-webkit-mask-box-image-width") ||
                     propertyIs(object, u"mask-box-image-width");
  return widthList(object, named ? u"\"<length-percentage> | <number> | auto\" value" : nullptr);
}

// Takes source, slice, repeat and mode in free order, each once, with width and outset tied to the
// slice by slashes. In "url(b.png) 30 / 10px / 5px round" the url is the source, 30 the slice,
// 10px the width, 5px the outset and round the repeat; the next round finds no token and ends the
// loop.
bool checkMaskBorderValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  const uint64_t entry = object.cursor;
  bool source = false, slice = false, repeat = false, mode = false;
  int rounds = 0;
  for (; rounds < 4; ++rounds) {
    if (!source && listStyleImage(object)) {
      source = true;
    } else if (!slice && checkMaskBorderSliceValue(object)) {
      slice = true;
      StyleToken *next = object.tokenAtCursor();
      // The value ends with the slice. Leaving the loop is enough, since slice is already set and
      // the value is accepted below.
      if (!next) break;
      // A quoted "/" is a string and no separator. Without a slash the slice stands alone and the
      // next round looks for the other components.
      if (next->isQuoted() || next->text() != u"/") continue;
      ++object.cursor;
      // The result is not read because the width may be left out before a second slash, as in "30
      // / / 5px", where 5px is the outset.
      widthList(object, nullptr);
      // The position of a possible second slash. If no outset follows that slash, the cursor
      // returns here, so the slash is not swallowed and stays for whoever reads on.
      const uint64_t beforeSlash = object.cursor;
      StyleToken *second = object.tokenAtCursor();
      if (second && !second->isQuoted() && second->text() == u"/") {
        ++object.cursor;
        if (!outsetList(object, nullptr)) object.cursor = beforeSlash;
      }
    } else if (!repeat && repeatList(object, nullptr)) {
      repeat = true;
    } else if (!mode && takeWordIn(object, maskModeWords)) {
      mode = true;
    } else {
      break;
    }
  }
  // The components are optional one by one, but at least one must be present; otherwise the cursor
  // is put back for the caller.
  if (!source && !slice && !repeat && !mode) return restore(object, entry);
  return accept(object);
}

// Needs none, a url or one of the listed gradients first. The offsets and repeat words that may
// follow are optional, so their results are not read and the image alone makes the match.
bool checkMaskBoxImageValue(StyleObject &object) {
  if (takeWordIn(object, noneWord)) return true;
  static constexpr const char16_t *images[] = {u"linear-gradient", u"repeating-linear-gradient", u"radial-gradient",
                                               u"repeating-radial-gradient", u"conic-gradient",
                                               u"repeating-conic-gradient", u"-webkit-linear-gradient",
                                               u"-webkit-radial-gradient", u""};
  if (!StyleObject::matchUrlValue(object) && !object.matchFunctionIn(images)) return false;
  if (object.tokenAtCursor()) {
    elementList(object, 2, StyleObject::matchMaskBoxImagePart, 0, 4, nullptr);
    repeatList(object, nullptr);
  }
  return accept(object);
}

bool checkMaskClipValue(StyleObject &object) {
  return elementList(object, 1, StyleObject::matchMaskClip, 1, 0, u"\"<coord-box> | no-clip\" value");
}
bool checkMaskCompositeValue(StyleObject &object) {
  return elementList(object, 1, StyleObject::matchCompositingOperator, 1, 0, nullptr);
}
bool checkMaskImageValue(StyleObject &object) {
  return elementList(object, 1, StyleObject::matchMaskReference, 1, 0, nullptr);
}
bool checkMaskModeValue(StyleObject &object) {
  return elementList(object, 1, StyleObject::matchMaskingMode, 1, 0, nullptr);
}
bool checkMaskOriginValue(StyleObject &object) {
  return elementList(object, 1, matchCoordBox, 1, 0, u"<coord-box> value");
}
bool checkMaskPositionValue(StyleObject &object) {
  return elementList(object, 1, matchPosition, 1, 0, u"<position> value");
}
// Keywords, lengths and percentages are mixed freely in the list. The flags lack the nonNegative
// bit, since a mask may be shifted by a negative offset.
bool checkMaskPositionXValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"left", u"center", u"right", u""};
  return typedList(object, 3, words, typeLP, 1, 1, 0, nullptr);
}
bool checkMaskPositionYValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"top", u"center", u"bottom", u""};
  return typedList(object, 3, words, typeLP, 1, 1, 0, nullptr);
}
bool checkMaskRepeatValue(StyleObject &object) {
  return elementList(
      object, 1, matchRepeatStyle, 1, 0,
      expectedFor(object, u"mask-repeat", u"\"repeat-x | repeat-y | [ repeat | space | round | no-repeat ]{1,2}\" value"));
}
bool checkMaskSizeValue(StyleObject &object) {
  return elementList(object, 1, matchBgSize, 1, 0,
                     u"\"[ <length-percentage [0,\u221e]> | auto ]{1,2} | cover | contain\" value");
}
bool checkMaskTypeValue(StyleObject &object) { return takeWordIn(object, maskModeWords); }

// One word from each list at most, in either order. "ordered pack" fills b in the first round and
// a in the second, while "pack next" stops at next, because a is already taken and next is not in
// the second list.
bool checkMasonryAutoFlowValue(StyleObject &object) {
  static constexpr const char16_t *first[] = {u"pack", u"next", u""};
  static constexpr const char16_t *second[] = {u"definite-first", u"ordered", u""};
  bool a = false, b = false;
  for (int i = 0; i < 2; ++i) {
    if (!a && takeWordIn(object, first)) a = true;
    else if (!b && takeWordIn(object, second)) b = true;
    else break;
  }
  return a || b;
}

// Tries auto-add, then the function add(), then an integer. The integer is matched without the
// nonNegative bit, unlike the count in checkMarqueePlayCountValue.
bool checkMathDepthValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"auto-add", u""};
  if (takeWordIn(object, words)) return true;
  if (object.matchFunction(u"add")) return true;
  return object.matchValue(nullptr, StyleObject::typeInteger, 0, nullptr);
}

// --- minimum and maximum sizes --------------------------------------------------------------------------------------

// The property ids of a list of names, looked up once.
template <size_t N> struct PropertyIds {
  // Filled once by the constructor and only read afterwards, so contains compares integers and no
  // names.
  int32_t ids[N];
  // N is deduced from the array, and every entry is looked up as a property name. The name lists
  // passed in therefore carry no closing empty word, unlike the keyword lists.
  explicit PropertyIds(const char16_t *const (&names)[N]) {
    for (size_t i = 0; i < N; ++i) ids[i] = values::cssPropertyIdOf(names[i]);
  }
  bool contains(int32_t id) const {
    for (const int32_t known : ids)
      if (known == id) return true;
    return false;
  }
};

// Decides between none and auto in checkMinMaxSizeValue. A maximum property missing here would be
// treated as a minimum, so it would accept auto and refuse none.
constexpr const char16_t *maximumNames[] = {u"max-block-size",     u"max-height",        u"max-inline-size",
                                            u"max-logical-height", u"max-logical-width", u"max-width"};
// The properties for which stretch, contain and anchor-size() are admitted. The max-logical names
// are in maximumNames but not here, so those values are refused for them.
constexpr const char16_t *flowSizeNames[] = {u"max-block-size", u"max-height",      u"max-inline-size", u"max-width",
                                             u"min-block-size", u"min-height",      u"min-inline-size", u"min-width"};

bool isMaximumProperty(int32_t id) {
  // A static local is built on the first call and kept, so the names are looked up once and not
  // for every declaration.
  static const PropertyIds ids(maximumNames);
  return ids.contains(id);
}

bool isPhysicalOrFlowSize(int32_t id) {
  static const PropertyIds ids(flowSizeNames);
  return ids.contains(id);
}

} // namespace

namespace css_checkers {

bool checkListStylePositionValue(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"inside", u"outside", u""};
  return takeWordIn(object, words);
}

// The order of the tests carries the meaning: names defined in the document and standard styles
// first, then styles with limited support, symbols(), strings, -moz- names, and last custom names.
// A document that defines its own counter style urdu is accepted at the first test and gets no
// support note.
bool checkListStyleTypeValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  const uint64_t entry = object.cursor;
  // A quoted token is a literal marker string, so it is never compared with the defined counter
  // style names.
  if ((!token->isQuoted() && counterStyleDefined(object, token->text())) || isWordIn(token, standardListStyles)) {
    ++object.cursor;
    return accept(object);
  }
  if (isWordIn(token, limitedListStyles)) {
    ++object.cursor;
    noteLimitedListStyle(object, *token);
    return accept(object);
  }
  // The token flag is negative: the token is a function call when notFunctionCall is clear.
  if (!(token->tokenFlags & StyleToken::notFunctionCall) && !token->isQuoted() && token->isFunctionNamed(u"symbols"))
    return object.matchFunction(u"symbols");
  if (token->isQuoted()) {
    ++object.cursor;
    // The string is valid in every case; the settings decide only whether the compatibility note
    // is added.
    if (!isQuiet(object) && legacyMessages(object)) {
      StrStore text = cssMessageText(CssMessage::listStyleString);
      object.appendCompatLink(text, u"list-style-type string");
      StyleNoteDescriptor note = cssNote(CssMessage::listStyleString, 3, 1);
      note.counter = CssCounter::css_list_style_type_string_value_used_msgcount;
      addNote(object, note, text, atToken(*token));
    }
    return accept(object);
  }
  // This has to stand before the custom name test, which would otherwise be offered an unknown
  // -moz- name as an ordinary identifier.
  if (prefixOfToken(*token) == values::prefixMoz) {
    if (isWordIn(token, mozListStyles)) {
      ++object.cursor;
      return accept(object);
    }
    return restore(object, entry);
  }
  // A name in none of the lists can still be a custom counter style, so the last decision lies
  // with the identifier match. The word none never gets this far, being one of the standard
  // styles.
  return object.matchCustomIdentNotNone() ? accept(object) : restore(object, entry);
}

// One checker for minimum and maximum sizes. Lengths and percentages are tried first, as they need
// no property id; after that the id decides which keywords are open. For example max-width accepts
// none and refuses auto, while min-width does the reverse.
bool checkMinMaxSizeValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  if (object.matchValue(nullptr, typeLP, nonNegative, nullptr)) return true;
  const uint64_t entry = object.cursor;
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  const int32_t id = object.propertyIdValue();
  const bool maximum = isMaximumProperty(id);
  // Consumes the current token and accepts the value. The branches that match a single keyword all
  // go through it.
  const auto take = [&] {
    ++object.cursor;
    return accept(object);
  };
  // Returns in both cases, so a none or auto that does not suit the property is not offered to the
  // later tests.
  if (isWord(token, u"none")) return maximum ? take() : restore(object, entry);
  if (isWord(token, u"auto")) return maximum ? restore(object, entry) : take();
  static constexpr const char16_t *intrinsic[] = {u"max-content", u"min-content", u"fit-content", u""};
  if (isWordIn(token, intrinsic)) return take();
  if (!(token->tokenFlags & StyleToken::notFunctionCall) && !token->isQuoted() &&
      token->isFunctionNamed(u"fit-content"))
    return object.matchFunction(u"fit-content");
  static constexpr const char16_t *prefixed[] = {u"-webkit-max-content", u"-webkit-min-content",
                                                 u"-webkit-fit-content", u"-moz-max-content",
                                                 u"-moz-min-content",    u"-moz-fit-content", u""};
  if (isWordIn(token, prefixed)) return take();
  // Values open only to the names in flowSizeNames; for other properties control falls through to
  // the refusal at the end.
  if (isPhysicalOrFlowSize(id)) {
    static constexpr const char16_t *newer[] = {u"stretch", u"fit-content", u"contain", u""};
    if (isWordIn(token, newer)) {
      take();
      // The setting governs the support note alone. The keyword has been accepted already and
      // stays valid without it.
      if (legacyUntil2027(object))
        object.addSupportNote(
            *token, isWord(token, u"contain") ? css_ids::msgSizeContainSupport : css_ids::msgSizeStretchFitSupport,
            nullptr, nullptr, 0);
      return true;
    }
    if (object.matchFunction(u"anchor-size")) return true;
  }
  return restore(object, entry);
}

// The ordinary blend modes pass without a note. The words plus-darker and plus-lighter are handled
// apart, since they are accepted but may need a compatibility note.
bool checkMixBlendModeValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  if (StyleObject::matchBlendMode(object)) return accept(object);
  StyleToken *token = object.tokenAtCursor();
  const bool darker = isWord(token, u"plus-darker");
  if (!darker && !isWord(token, u"plus-lighter")) return false;
  ++object.cursor;
  accept(object);
  // The note for plus-darker is given in every run that is not quiet, the one for plus-lighter
  // only with legacy messages on.
  if (!isQuiet(object) && (darker || legacyMessages(object))) {
    const int32_t id = object.propertyIdValue();
    const bool background = id == values::knownCssPropertyId(u"background-blend-mode");
    const CssMessage message = background ? CssMessage::blendModePlusBackground : CssMessage::blendModePlus;
    StrStore text = cssMessageText(message, {token->text(), nameOf(object)});
    object.appendCompatLink(text, u"mix-blend-mode plus");
    // The property id becomes part of the counter name, so each property is counted on its own. An
    // id of 412 gives css_mix_blend_mode_412_compat_msgcount.
    std::u16string counter(u"css_mix_blend_mode_");
    // std::to_string yields narrow characters; the digits and a minus sign are ASCII, so widening
    // them one by one is exact.
    for (const char c : std::to_string(id)) counter.push_back(static_cast<char16_t>(c));
    counter.append(u"_compat_msgcount");
    const StyleNoteDescriptor note = cssNote(message, 3, 1);
    addCountedNoteNamed(object, note, counter, text, atToken(*token));
  }
  return true;
}

// Pairs property names with checkers for the dispatch. Related properties may share a function, as
// margin-after and margin-before do, so a change to a shared checker has to suit each row that
// names it. The table is static and outlives the call.
List flowCheckers() {
  static constexpr Entry entries[] = {
      {u"layout-flow", checkLayoutFlowValue},
      {u"letter-spacing", checkLetterSpacingValue},
      {u"line-break", checkLineBreakValue},
      {u"line-clamp", checkLineClampValue},
      {u"line-fit-edge", checkLineFitEdgeValue},
      {u"line-height", checkLineHeightValue},
      {u"line-height-step", StyleObject::matchNonNegativeLengthValue},
      {u"list-style", checkListStyleValue},
      {u"list-style-image", checkListStyleImageValue},
      {u"list-style-position", checkListStylePositionValue},
      {u"list-style-type", checkListStyleTypeValue},
      {u"locale", checkLocaleValue},
      {u"margin", checkMarginValue},
      {u"margin-after", checkMarginAfterValue},
      {u"margin-before", checkMarginAfterValue},
      {u"margin-block", checkMarginBlockValue},
      {u"margin-top", checkMarginSideValue},
      {u"margin-collapse", checkMarginCollapseValue},
      {u"margin-trim", checkMarginTrimValue},
      {u"marker", checkMarkerValue},
      {u"marquee-direction", checkMarqueeDirectionValue},
      {u"marquee-play-count", checkMarqueePlayCountValue},
      {u"marquee-speed", checkMarqueeSpeedValue},
      {u"marquee-style", checkMarqueeStyleValue},
      {u"mask", checkMaskValue},
      {u"mask-border", checkMaskBorderValue},
      {u"mask-border-mode", checkMaskBorderModeValue},
      {u"mask-border-outset", checkMaskBorderOutsetValue},
      {u"mask-border-repeat", checkMaskBorderRepeatValue},
      {u"mask-border-slice", checkMaskBorderSliceValue},
      {u"mask-border-source", checkMaskBorderSourceValue},
      {u"mask-border-width", checkMaskBorderWidthValue},
      {u"mask-box-image", checkMaskBoxImageValue},
      {u"mask-clip", checkMaskClipValue},
      {u"mask-composite", checkMaskCompositeValue},
      {u"mask-image", checkMaskImageValue},
      {u"mask-mode", checkMaskModeValue},
      {u"mask-origin", checkMaskOriginValue},
      {u"mask-position", checkMaskPositionValue},
      {u"mask-position-x", checkMaskPositionXValue},
      {u"mask-position-y", checkMaskPositionYValue},
      {u"mask-repeat", checkMaskRepeatValue},
      {u"mask-size", checkMaskSizeValue},
      {u"mask-type", checkMaskTypeValue},
      {u"masonry-auto-flow", checkMasonryAutoFlowValue},
      {u"math-depth", checkMathDepthValue},
      {u"min-width", checkMinMaxSizeValue},
      {u"max-width", checkMinMaxSizeValue},
      {u"max-height", checkMinMaxSizeValue},
      {u"mix-blend-mode", checkMixBlendModeValue},
  };
  return listOf(entries);
}

} // namespace css_checkers

// --- the max-height and max-width routines --------------------------------------------------------------------------

namespace {

// Adds the zoom note only if accessibility checks, WCAG 2.0 and level AA are all on. The value
// none sets no limit on the size, so it gets no note.
void addMaxSizeZoomNote(StyleObject &object, const char16_t *property, CssMessage message, CssCounter counter) {
  if (isQuiet(object) || valueIsWord(object, u"none")) return;
  if (!accessibilityOn(object) || !wcag20(object) || !wcagLevelAA(object)) return;
  StrStore text = cssMessageText(message, {property});
  appendReferencePage(text, object, property, u"accessibility");
  StyleNoteDescriptor note = cssNote(message, 0x10011, 1);
  note.counter = counter;
  addNote(object, note, text, atValue(object));
}

} // namespace

void StyleChecker::checkMaxHeight(DeclarationArgs &args) {
  if (!args.styleObject) return;
  // The value check runs first, so its messages come before the zoom note. Its result is not read
  // here; the note depends on the settings and on the value not being none.
  runCheckFunc(*args.styleObject, css_checkers::checkMinMaxSizeValue, 0);
  addMaxSizeZoomNote(*args.styleObject, u"max-height", CssMessage::maxHeightZoom,
                     CssCounter::css_max_height_access_msgcount);
}

void StyleChecker::checkMaxWidth(DeclarationArgs &args) {
  if (!args.styleObject) return;
  StyleObject &object = *args.styleObject;
  runCheckFunc(object, css_checkers::checkMinMaxSizeValue, 0);
  // addMaxSizeZoomNote tests for quiet by itself, but the image tip below has no test of its own
  // and relies on this exit.
  if (isQuiet(object)) return;
  addMaxSizeZoomNote(object, u"max-width", CssMessage::maxWidthZoom, CssCounter::css_max_width_access_msgcount);
  // The comparison is with the exact text, so only a value written as 100% leads to the tip, and
  // only in a rule that may match an img element.
  if (object.value.text() != u"100%" || !object.ruleMayMatchElement(u"img")) return;
  // A height declared in the same block makes the tip needless. If there is no block to search,
  // the tip is still given.
  if (object.block && object.block->findProperty(u"height")) return;
  StrStore text = cssMessageText(CssMessage::maxWidthImageHeight);
  StyleNoteDescriptor note = cssNote(CssMessage::maxWidthImageHeight, 3, 1);
  note.counter = CssCounter::numcssmaxwidth100pnoheighttip_msgcount;
  addNote(object, note, text, atValue(object));
}

// --- the length callbacks --------------------------------------------------------------------------------------------

bool StyleObject::matchLengthValue(StyleObject &object) {
  return object.matchValue(nullptr, typeLength, 0, nullptr);
}

// The literal is the same bit as nonNegative at the top of the file. The table in flowCheckers
// uses this callback directly for line-height-step.
bool StyleObject::matchNonNegativeLengthValue(StyleObject &object) {
  return object.matchValue(nullptr, typeLength, 0x1000000, nullptr);
}
