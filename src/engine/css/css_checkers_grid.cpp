// The value checkers of the grid properties, gap, the footnote properties, hanging-punctuation,
// high-contrast-adjust and hyphenate-character.
#include <optional>

#include "engine/css/css_checker_notes.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_checker.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"

using css_checker_notes::isWord;
using css_checker_notes::spaceList;
using css_checker_notes::keywords;
using css_checker_notes::sendCounted;

namespace {

using value_common::isQuiet;
using values::knownCssPropertyId;

// Checks the values of the grid properties and a few others, handed out through the table at the
// end. Each checker reads tokens from the object's cursor and returns whether they matched. The
// larger shorthands are built from the smaller checks: grid falls back on grid-template, which
// uses the check of grid-template-columns for both sides of its slash. Where a value has several
// forms, the cursor is put back to the start before the next one is tried. gridError and
// sameLineNote send nothing while Quiet is set, which lets a form be tried without messages.
constexpr uint32_t nonNegative = 0x1000000;
constexpr uint8_t msPrefix = 5;

// A null token, as at the end of the value, gives false, so callers can pass the cursor's token
// unchecked. A quoted "/" is a string and not a separator.
bool isSlash(const StyleToken *token) { return token && !token->isQuoted() && token->text() == u"/"; }

bool acceptUnchecked(StyleObject &object) {
  // The value is accepted without being read: the cursor stays where it is, and the flag marks the
  // object so that this result can be told from a real match.
  object.stateFlags |= StyleObject::NotCheckable;
  return true;
}

// --- gap, footnotes, hanging punctuation, hyphenate-character ------------------------------------------------------

bool gapItem(StyleObject &object) {
  // The empty string ends the keyword list.
  static constexpr const char16_t *normalWord[] = {u"normal", u""};
  return object.matchValue(normalWord,
                           StyleObject::typeKeywords | StyleObject::typeLength | StyleObject::typePercentage,
                           nonNegative, nullptr);
}

bool checkGapShorthandValue(StyleObject &object) {
  if (!gapItem(object)) return false;
  // The second value is optional, so its result is ignored: "10px" and "10px 20px" both pass, and
  // a second token that is no gap stays at the cursor.
  gapItem(object);
  return true;
}

bool checkFootnoteDisplayValue(StyleObject &object) { return keywords(object, {u"block", u"inline", u"compact"}); }
bool checkFootnotePolicyValue(StyleObject &object) { return keywords(object, {u"auto", u"line", u"block"}); }

bool checkHangingPunctuationValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  // Three flags for three groups. force-end and allow-end share one, so only one of them is taken:
  // "first allow-end last" is read whole, while "force-end allow-end" stops before the second word
  // and still returns true.
  bool first = false, end = false, last = false, any = false;
  for (int pass = 0; pass < 3; ++pass) {
    if (!first && object.matchKeyword(u"first")) first = true;
    else if (!end && keywords(object, {u"force-end", u"allow-end"})) end = true;
    else if (!last && object.matchKeyword(u"last")) last = true;
    else break;
    any = true;
  }
  return any;
}

bool checkHighContrastAdjustValue(StyleObject &object) {
  if (object.prefixId != msPrefix) return acceptUnchecked(object);
  return keywords(object, {u"auto", u"none"});
}

bool checkHyphenateCharacterValue(StyleObject &object) {
  static constexpr const char16_t *autoWord[] = {u"auto", u""};
  return object.matchValue(autoWord, StyleObject::typeKeywords | StyleObject::typeString, 0, nullptr);
}

// --- grid lines ------------------------------------------------------------------------------------------------------

struct LineRange {
  // Token indexes of one grid line, with end one past the last token, so end - start is the number
  // of tokens.
  uint64_t start = 0, end = 0;
};

bool readLine(StyleObject &object, LineRange &range) {
  return StyleObject::matchGridLine(object, &range.start, &range.end);
}

bool sameLines(StyleObject &object, const LineRange &a, const LineRange &b) {
  // Two lines that are both "auto" are placed automatically and do not name the same line, so they
  // bring no note. Testing the first range is enough, since the second would have to be equal to
  // it.
  if (a.end - a.start == 1 && isWord(&object.tokens[a.start], u"auto")) return false;
  return object.tokenRangesEqual(a.start, a.end, b.start, b.end);
}

// The callers pass the slash token, so the message points at the slash after which something was
// expected.
void gridError(StyleObject &object, const StyleToken &at, CssMessage message) {
  if (isQuiet(object)) return;
  CssRunContext *checker = object.runContext();
  if (!checker) return;
  addCssEntry(*checker, 3, message, cssMessageText(message), StyleObject::messageLocationOf(at));
}

void sameLineNote(StyleObject &object, CssMessage message, const char16_t *which) {
  if (isQuiet(object)) return;
  if (CssRunContext *checker = object.runContext())
    addCssEntry(*checker, 3, message, cssMessageText(message, {object.name.text(), which}),
                StyleObject::messageLocationOf(object.value));
}

bool checkGridAreaValue(StyleObject &object) {
  LineRange lines[4];
  if (!readLine(object, lines[0])) return false;
  int count = 1;
  while (count < 4 && isSlash(object.tokenAtCursor())) {
    const uint64_t slash = object.cursor;
    ++object.cursor;
    if (!readLine(object, lines[count])) {
      gridError(object, object.tokens[slash], CssMessage::gridAreaLineExpected);
      // The cursor goes back to the slash, so the slash and what follows stay unread. The lines
      // read before it still count, and the result is true.
      object.cursor = slash;
      break;
    }
    ++count;
  }
  // The count guards the comparison: a line that was not given has the default range 0 to 0 and
  // must not be compared.
  if (count >= 3 && sameLines(object, lines[0], lines[2]))
    sameLineNote(object, CssMessage::gridAreaSameRows, u"'grid-row-start' and 'grid-row-end'");
  if (count == 4 && sameLines(object, lines[1], lines[3]))
    sameLineNote(object, CssMessage::gridAreaSameColumns, u"'grid-column-start' and 'grid-column-end'");
  // The slashes were passed by moving the cursor directly, so the text position has to catch up.
  object.syncTextPosition();
  return true;
}

bool gridColumnOrRow(StyleObject &object, CssMessage sameMessage) {
  // With this prefix the property takes one integer and has no slash form.
  if (object.prefixId == msPrefix)
    return object.matchValue(nullptr, StyleObject::typeInteger, 0x9000004, nullptr);
  LineRange first, second;
  if (!readLine(object, first)) return false;
  if (isSlash(object.tokenAtCursor())) {
    const uint64_t slash = object.cursor;
    ++object.cursor;
    if (!readLine(object, second)) {
      gridError(object, object.tokens[slash], CssMessage::gridLineExpected);
      // As in grid-area, a slash without a valid line after it is reported and left unread, while
      // the first line is still accepted.
      object.cursor = slash;
      return true;
    }
    if (sameLines(object, first, second)) sameLineNote(object, sameMessage, cssSentence(CssSentence::startAndEndLine));
  }
  object.syncTextPosition();
  return true;
}

bool checkGridColumnValue(StyleObject &object) { return gridColumnOrRow(object, CssMessage::gridColumnSameLines); }
bool checkGridRowValue(StyleObject &object) { return gridColumnOrRow(object, CssMessage::gridRowSameLines); }

bool checkGridLineValue(StyleObject &object) {
  LineRange line;
  return readLine(object, line);
}

bool checkGridAlignValue(StyleObject &object) {
  if (object.prefixId != msPrefix) return acceptUnchecked(object);
  return keywords(object, {u"start", u"end", u"center", u"stretch"});
}

bool checkGridSpanValue(StyleObject &object) {
  if (object.prefixId != msPrefix) return acceptUnchecked(object);
  return object.matchValue(nullptr, StyleObject::typeInteger, nonNegative, nullptr);
}

bool checkGridColumnsValue(StyleObject &object) {
  // With this prefix "none" is matched as a keyword; every other value, and any value without the
  // prefix, is accepted unchecked.
  if (object.prefixId == msPrefix && object.matchKeyword(u"none")) return true;
  return acceptUnchecked(object);
}

bool checkGridAutoFlowValue(StyleObject &object) {
  if (keywords(object, {u"row", u"column"})) {
    // Each of the two parts may follow the other, so "row dense", "dense row" and "dense" alone
    // all pass. The result of the second match is ignored because that part is optional.
    object.matchKeyword(u"dense");
    return true;
  }
  if (!object.matchKeyword(u"dense")) return false;
  keywords(object, {u"row", u"column"});
  return true;
}

bool checkGridAutoColumnsValue(StyleObject &object) {
  // The text of the expected syntax is passed only when the property being checked is
  // grid-auto-columns itself; for any other property the list runs without it.
  return spaceList(object, StyleObject::matchTrackSize, 1, 0,
                   object.propertyIdValue() == knownCssPropertyId(u"grid-auto-columns")
                       ? u"\"<track-breadth> | minmax( <inflexible-breadth> , <track-breadth> ) | fit-content( "
                         u"<length-percentage [0,\u221e]> )\" value"
                       : nullptr);
}

bool checkGridAutoRowsValue(StyleObject &object) {
  return spaceList(object, StyleObject::matchTrackSize, 1, 0,
                   object.propertyIdValue() == knownCssPropertyId(u"grid-auto-rows")
                       ? u"\"<track-breadth> | minmax( <inflexible-breadth> , <track-breadth> ) | fit-content( "
                         u"<length-percentage [0,\u221e]> )\" value"
                       : nullptr);
}

// --- templates -------------------------------------------------------------------------------------------------------

bool checkGridTemplateColumnsValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  CssRunContext *checker = object.runContext();
  // Fetched before the keyword matches move on, so that the subgrid and masonry messages can point
  // at the keyword.
  StyleToken *token = object.tokenAtCursor();
  if (object.matchKeyword(u"subgrid")) {
    // The condition does all the work: each call reads one line name element until one fails. None
    // at all is fine too, so "subgrid" alone is accepted.
    while (StyleObject::matchSubgridLineNameElement(object)) {
    }
    // The subgrid message needs legacyMessages() as well; the masonry message below is sent
    // whenever Quiet is not set.
    if (checker && checker->legacyMessages() && !isQuiet(object)) {
      StrStore text = cssMessageText(CssMessage::gridSubgridUsed);
      object.appendCompatLink(text, u"grid subgrid");
      sendCounted(object, CssMessage::gridSubgridUsed, 3, 1, CssCounter::css_grid_subgrid_used_msgcount, text,
                  StyleObject::messageLocationOf(*token));
    }
    return true;
  }
  if (object.matchKeyword(u"masonry")) {
    if (!isQuiet(object)) {
      StrStore text = cssMessageText(CssMessage::gridMasonryUsed, {object.name.text()});
      object.appendCompatLink(text, u"grid masonry");
      sendCounted(object, CssMessage::gridMasonryUsed, 3, 3, CssCounter::css_grid_masonry_used_msgcount, text,
                  StyleObject::messageLocationOf(*token));
    }
    return true;
  }
  // The two track-list forms are tried quietly and the one that reads further is checked with messages (the plain
  // track list stops before an auto-fill or auto-fit repeat(), which only the other form holds).
  const uint64_t start = object.cursor;
  // Tries one form from the start and returns the cursor position it reached, or nothing if it
  // failed. The cursor and the context flags are both restored, so a trial leaves no change in
  // either, and flags raised during it are dropped.
  const auto quietEnd = [&object, start](ValueCheckCallback form) -> std::optional<uint64_t> {
    const uint32_t savedContext = object.contextFlags;
    object.contextFlags |= StyleObject::Quiet;
    object.cursor = start;
    const bool matched = form(object);
    object.contextFlags = savedContext;
    const uint64_t end = object.cursor;
    object.cursor = start;
    return matched ? std::optional<uint64_t>(end) : std::nullopt;
  };
  const std::optional<uint64_t> trackEnd = quietEnd(StyleObject::matchTrackList);
  // The second form is tried only if the first left tokens over, and it wins only if it reads
  // further. Taking repeat() as one token, "100px repeat(auto-fill, 50px)" has two: the plain list
  // ends at 1, the other at 2, so the second form is used.
  if (trackEnd && *trackEnd < object.tokenCountOf()) {
    const std::optional<uint64_t> autoEnd = quietEnd(StyleObject::matchAutoTrackList);
    if (autoEnd && *autoEnd > *trackEnd) return StyleObject::matchAutoTrackList(object);
  }
  if (trackEnd) {
    if (isQuiet(object)) {
      // In a quiet run there are no messages to send, so the end already found is used instead of
      // matching a second time.
      object.cursor = *trackEnd;
      object.syncTextPosition();
    } else {
      // The trial put the cursor back at the start, so this run reads the same tokens again, now
      // with messages.
      StyleObject::matchTrackList(object);
    }
    return true;
  }
  // The plain list did not match at all, so this form runs directly with messages and no trial
  // first.
  if (StyleObject::matchAutoTrackList(object)) return true;
  object.cursor = start;
  return false;
}

// Rows and columns share one syntax. Messages that name the property take the name from the
// object, so they stay right for both.
bool checkGridTemplateRowsValue(StyleObject &object) { return checkGridTemplateColumnsValue(object); }

bool checkGridTemplateAreasValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  return spaceList(object, StyleObject::matchStringValue, 1, 0,
                   object.propertyIdValue() == knownCssPropertyId(u"grid-template-areas") ? u"<string> value" : nullptr);
}

bool checkGridTemplateValue(StyleObject &object) {
  if (object.matchKeyword(u"none")) return true;
  const uint64_t start = object.cursor;
  // First form, rows / columns, where the first call reads the rows. Without a slash after them
  // the value may still be the form with area strings, so nothing is reported yet.
  if (checkGridTemplateColumnsValue(object) && isSlash(object.tokenAtCursor())) {
    const uint64_t slash = object.cursor;
    ++object.cursor;
    if (checkGridTemplateColumnsValue(object)) return true;
    gridError(object, object.tokens[slash], CssMessage::gridTemplateColumnsAfterSlash);
  }
  // The first form may have moved the cursor some way in, so the second form has to start from the
  // beginning again.
  object.cursor = start;
  if (!spaceList(object, StyleObject::matchTemplateAreasRow, 1, 0, nullptr)) {
    object.cursor = start;
    return false;
  }
  if (isSlash(object.tokenAtCursor())) {
    const uint64_t slash = object.cursor;
    ++object.cursor;
    // Columns after the area rows are optional, but once there is a slash they must follow:
    // otherwise the whole value is refused and the cursor goes back to the start.
    if (!StyleObject::matchExplicitTrackList(object)) {
      gridError(object, object.tokens[slash], CssMessage::explicitTrackListAfterSlash);
      object.cursor = start;
      return false;
    }
  }
  return true;
}

bool autoFlowPart(StyleObject &object, bool required) {
  // Accepts "auto-flow", "auto-flow dense" and "dense auto-flow".
  if (object.matchKeyword(u"auto-flow")) {
    object.matchKeyword(u"dense");
    return true;
  }
  const uint64_t at = object.cursor;
  if (object.matchKeyword(u"dense")) {
    if (object.matchKeyword(u"auto-flow")) return true;
    // "dense" without auto-flow is refused even when the part is not required, and the word is
    // given back.
    object.cursor = at;
    return false;
  }
  // With neither word present nothing was read, and the result depends only on whether the part
  // had to be there.
  return !required;
}

bool checkGridValue(StyleObject &object) {
  const uint64_t start = object.cursor;
  StyleToken *first = object.tokenAtCursor();
  // These two first words settle the form: auto-flow, optional track sizes, a slash and then the
  // columns. If that fails, the value is refused without trying the template forms.
  if (isWord(first, u"auto-flow") || isWord(first, u"dense")) {
    if (autoFlowPart(object, true)) {
      while (StyleObject::matchTrackSize(object)) {
      }
      if (isSlash(object.tokenAtCursor())) {
        ++object.cursor;
        if (checkGridTemplateColumnsValue(object)) return true;
      }
    }
    object.cursor = start;
    return false;
  }
  // The form with auto-flow after the slash. "100px / auto-flow 50px" reads the row, the slash,
  // the keyword and then the track size. In "100px / 1fr" the keyword is missing, so the cursor
  // goes back and the value is checked as a grid-template.
  if (checkGridTemplateRowsValue(object) && isSlash(object.tokenAtCursor())) {
    ++object.cursor;
    if (object.tokenAtCursor() && autoFlowPart(object, true)) {
      while (StyleObject::matchTrackSize(object)) {
      }
      object.syncTextPosition();
      return true;
    }
  }
  object.cursor = start;
  return checkGridTemplateValue(object);
}

// Several names share one function: the four start and end properties each take a single line, and
// grid-column-gap uses the check of a single gap value directly.
constexpr css_checkers::Entry entries[] = {
    {u"gap", checkGapShorthandValue},
    {u"grid-gap", checkGapShorthandValue},
    {u"grid-column-gap", gapItem},
    {u"footnote-display", checkFootnoteDisplayValue},
    {u"footnote-policy", checkFootnotePolicyValue},
    {u"grid", checkGridValue},
    {u"grid-area", checkGridAreaValue},
    {u"grid-auto-columns", checkGridAutoColumnsValue},
    {u"grid-auto-rows", checkGridAutoRowsValue},
    {u"grid-auto-flow", checkGridAutoFlowValue},
    {u"grid-column", checkGridColumnValue},
    {u"grid-row", checkGridRowValue},
    {u"grid-column-start", checkGridLineValue},
    {u"grid-column-end", checkGridLineValue},
    {u"grid-row-start", checkGridLineValue},
    {u"grid-row-end", checkGridLineValue},
    {u"grid-column-align", checkGridAlignValue},
    {u"grid-row-align", checkGridAlignValue},
    {u"grid-column-span", checkGridSpanValue},
    {u"grid-row-span", checkGridSpanValue},
    {u"grid-columns", checkGridColumnsValue},
    {u"grid-template", checkGridTemplateValue},
    {u"grid-template-areas", checkGridTemplateAreasValue},
    {u"grid-template-columns", checkGridTemplateColumnsValue},
    {u"grid-template-rows", checkGridTemplateRowsValue},
    {u"hanging-punctuation", checkHangingPunctuationValue},
    {u"high-contrast-adjust", checkHighContrastAdjustValue},
    {u"hyphenate-character", checkHyphenateCharacterValue},
};

} // namespace

css_checkers::List css_checkers::gridCheckers() { return listOf(entries); }
