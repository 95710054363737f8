// The alignment position productions in their plain keyword forms, until the productions with their own messages
// replace them.
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/css/css_text_cursors.h"
#include "engine/values/ascii_names.h"

namespace {

// The self-position table below adds "self-start" and "self-end", which are meant for a single box
// and so are missing from the content words.
constexpr const char16_t *contentPositionWords[] = {u"center", u"start", u"end", u"flex-start", u"flex-end", u""};
constexpr const char16_t *selfPositionWords[] = {u"center",     u"start",    u"end", u"self-start", u"self-end",
                                                 u"flex-start", u"flex-end", u""};
constexpr const char16_t *firstLastWords[] = {u"first", u"last", u""};

} // namespace

bool StyleObject::matchBaselinePosition(StyleObject &object) {
  const uint64_t start = object.cursor;
  // The modifier may come before or after "baseline". If it comes first, "baseline" has to follow;
  // "first center" therefore fails and the cursor returns to "first", so that another production
  // can try the value.
  if (object.matchKeywordIn(firstLastWords)) {
    if (object.matchKeyword(u"baseline")) return true;
    object.cursor = start;
    return false;
  }
  if (!object.matchKeyword(u"baseline")) return false;
  // A trailing modifier is optional, so the result is ignored and "baseline" alone matches as
  // well.
  object.matchKeywordIn(firstLastWords);
  return true;
}

bool StyleObject::matchContentPosition(StyleObject &object) { return object.matchKeywordIn(contentPositionWords); }

bool StyleObject::matchSelfPosition(StyleObject &object) { return object.matchKeywordIn(selfPositionWords); }

bool StyleObject::matchAnchorCenter(StyleObject &object) { return object.matchKeyword(u"anchor-center"); }

// --- background layers -------------------------------------------------------------------------------------------

namespace {

constexpr const char16_t *boxWords[] = {u"border-box", u"padding-box", u"content-box", u""};
// Clipping accepts the three box words and also "text" and "border-area", so it cannot share the
// table above, which matchBgBox uses.
constexpr const char16_t *clipWords[] = {u"border-box", u"padding-box", u"content-box", u"text", u"border-area", u""};
constexpr const char16_t *positionWords[] = {u"left", u"right", u"top", u"bottom", u"center", u"x-start", u"x-end",
                                             u"y-start", u"y-end", u""};
constexpr const char16_t *repeatWords[] = {u"repeat", u"space", u"round", u"no-repeat", u""};
// Kept apart from repeatWords because each of these words already covers both axes and takes no
// second word.
constexpr const char16_t *repeatAxisWords[] = {u"repeat-x", u"repeat-y", u""};
constexpr const char16_t *sizeWords[] = {u"cover", u"contain", u""};
constexpr const char16_t *autoWord[] = {u"auto", u""};
constexpr const char16_t *attachmentWords[] = {u"scroll", u"fixed", u"local", u""};

// Matches one keyword, length or percentage. It does not check which parts make sense together;
// the callers only limit how many they take.
bool positionPart(StyleObject &object) {
  return object.matchValue(positionWords,
                           StyleObject::typeKeywords | StyleObject::typeLength | StyleObject::typePercentage, 0,
                           nullptr);
}

// A quoted token is a string, so "," in quotes does not count as a separator. A null token gives
// false, which lets callers test the cursor at the end of the value.
bool isComma(const StyleToken *token) { return token && !token->isQuoted() && token->text() == u","; }

} // namespace

bool StyleObject::matchBgImage(StyleObject &object) {
  return object.matchKeyword(u"none") || matchImageToken(object);
}

bool StyleObject::matchBgBox(StyleObject &object) { return object.matchKeywordIn(boxWords); }

bool StyleObject::matchBackgroundClip(StyleObject &object) { return object.matchKeywordIn(clipWords); }

// Takes up to four parts, enough for "left 10px top 20px". At least one is required, and a fifth
// is left at the cursor.
bool StyleObject::matchBgPosition(StyleObject &object) {
  int parts = 0;
  while (parts < 4 && positionPart(object)) ++parts;
  return parts > 0;
}

// A single axis needs at most an edge and an offset, such as "right 10px", so the limit here is
// two parts.
bool StyleObject::matchBgPositionAxis(StyleObject &object) {
  int parts = 0;
  while (parts < 2 && positionPart(object)) ++parts;
  return parts > 0;
}

bool StyleObject::matchRepeatStyle(StyleObject &object) {
  // "repeat-x" and "repeat-y" return at once, so a word after them is not consumed as part of the
  // same style.
  if (object.matchKeywordIn(repeatAxisWords)) return true;
  if (!object.matchKeywordIn(repeatWords)) return false;
  // The second word is optional: "repeat no-repeat" takes both, and "round" alone is complete.
  object.matchKeywordIn(repeatWords);
  return true;
}

bool StyleObject::matchBgSize(StyleObject &object) {
  // "cover" and "contain" stand alone, while the other sizes come singly or in pairs such as "auto
  // 50%".
  if (object.matchKeywordIn(sizeWords)) return true;
  const uint32_t types = typeKeywords | typeLength | typePercentage;
  if (!object.matchValue(autoWord, types, 0x1000000, nullptr)) return false;
  object.matchValue(autoWord, types, 0x1000000, nullptr);
  return true;
}

// One layer: its components up to the next comma, in any order; a colour only in the final layer.
bool StyleObject::matchBgLayer(StyleObject &object) {
  // The flag is set on the object when a colour is matched and stays set after this call. A layer
  // attempted after the one with the colour is therefore refused before its tokens are read.
  if (object.contextFlags & FinalBgLayerSeen) return false;
  const uint64_t start = object.cursor;
  bool any = false;
  while (object.cursor < object.tokenCountOf() && !isComma(object.tokenAtCursor())) {
    if (matchColor(object)) {
      object.contextFlags |= FinalBgLayerSeen;
    } else if (matchBgImage(object) || matchRepeatStyle(object) || object.matchKeywordIn(attachmentWords) ||
               matchBgBox(object)) {
    } else if (matchBgPosition(object)) {
      StyleToken *slash = object.tokenAtCursor();
      if (slash && !slash->isQuoted() && slash->text() == u"/") {
        const uint64_t slashAt = object.cursor;
        ++object.cursor;
        // When no size follows, the slash is given back and not swallowed. The next round cannot
        // match it and ends the loop, which leaves the cursor on the slash.
        if (!matchBgSize(object)) object.cursor = slashAt;
      }
    } else {
      break;
    }
    any = true;
  }
  // A layer with no component, as when the value begins with a comma, fails and leaves the cursor
  // where it was.
  if (!any) object.cursor = start;
  return any;
}

// --- display and sizing values -----------------------------------------------------------------------------------

namespace {

constexpr const char16_t *boxSizeWords[] = {u"auto", u"min-content", u"max-content", u"fit-content", u""};
constexpr const char16_t *displayWords[] = {
    u"none", u"contents", u"block", u"inline", u"run-in", u"flow", u"flow-root", u"table", u"flex", u"grid",
    u"ruby", u"list-item", u"inline-block", u"inline-table", u"inline-flex", u"inline-grid", u"table-row-group",
    u"table-header-group", u"table-footer-group", u"table-row", u"table-cell", u"table-column-group",
    u"table-column", u"table-caption", u"ruby-base", u"ruby-text", u"ruby-base-container", u"ruby-text-container",
    u""};
constexpr const char16_t *floatWords[] = {u"left", u"right", u"none", u"inline-start", u"inline-end", u"footnote",
                                          u""};

} // namespace

bool StyleObject::matchSize(StyleObject &object) {
  if (object.matchValue(boxSizeWords, typeKeywords | typeLength | typePercentage, 0x1000000, nullptr)) return true;
  // "fit-content" exists both as a bare word, found in the table above, and as a function with an
  // argument, which needs this separate test.
  return object.matchFunction(u"fit-content") || object.matchFunction(u"anchor-size");
}

bool StyleObject::matchDisplay(StyleObject &object) {
  if (!object.matchKeywordIn(displayWords)) return false;
  // The second word is optional and comes from the same table, so "inline flex" is taken as a
  // pair. The pairing itself is not checked here.
  object.matchKeywordIn(displayWords);
  return true;
}

bool StyleObject::matchFloat(StyleObject &object) { return object.matchKeywordIn(floatWords); }

// --- grid values -------------------------------------------------------------------------------------------------

namespace {

constexpr const char16_t *trackWords[] = {u"auto", u"min-content", u"max-content", u""};
constexpr const char16_t *trackFunctions[] = {u"minmax", u"fit-content", u""};

bool plainIdent(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  // "span" and "auto" have their own meaning in a grid line and must not be taken as line names,
  // in whatever letter case they are written.
  if (!token || token->isQuoted() || !isCssIdentifier(*token) || isComma(token) ||
      ascii_names::equalsNoCase(token->text(), u"span") || ascii_names::equalsNoCase(token->text(), u"auto"))
    return false;
  ++object.cursor;
  // The token was consumed by moving the cursor directly, so the text position has to be brought
  // into line with it.
  object.syncTextPosition();
  return true;
}

bool integerValue(StyleObject &object) { return object.matchValue(nullptr, StyleObject::typeInteger, 0, nullptr); }

bool flexValue(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  // Flex units are recognised by the style checker, so without one the token cannot be tested and
  // the match fails.
  StyleChecker *checker = object.getStyleChecker();
  if (!token || !checker || token->isQuoted()) return false;
  uint32_t flags = 0;
  if (!checker->isStyleFlex(&object, token, nullptr, &flags, 0)) return false;
  ++object.cursor;
  object.syncTextPosition();
  return true;
}

bool trackListOf(StyleObject &object) {
  const uint64_t start = object.cursor;
  bool tracks = false;
  for (;;) {
    // Line names may stand before, between and after tracks, but they do not count as a track
    // themselves.
    if (StyleObject::matchLineNames(object)) continue;
    if (StyleObject::matchTrackSize(object) || object.matchFunction(u"repeat")) {
      tracks = true;
      continue;
    }
    break;
  }
  // At least one track is required. "[a] 1fr [b]" matches in full, whereas "[a]" alone fails and
  // the cursor goes back before the bracket.
  if (!tracks) object.cursor = start;
  return tracks;
}

} // namespace

bool StyleObject::matchGridLine(StyleObject &object, uint64_t *startIndex, uint64_t *endIndex) {
  const uint64_t start = object.cursor;
  // "auto" is a complete grid line and skips the span, number and name tests, going straight to
  // the range outputs.
  if (!object.matchKeyword(u"auto")) {
    const bool span = object.matchKeyword(u"span");
    const bool number = integerValue(object);
    const bool ident = plainIdent(object);
    // Number and name may come in either order. "2 main" is read by the two tests above, while
    // "main 2" needs this second try for the number after the name.
    if (!number && ident) integerValue(object);
    // "span" needs a number or a name after it, so "span" alone fails and the cursor is put back
    // in front of it.
    if (!number && !ident) {
      object.cursor = start;
      return false;
    }
    (void)span;
  }
  // The range is written only on success, and either pointer may be null. The end is the cursor
  // after the last token, so "span 2" starting at index 0 gives 0 and 2.
  if (startIndex) *startIndex = start;
  if (endIndex) *endIndex = object.cursor;
  return true;
}

bool StyleObject::matchTrackSize(StyleObject &object) {
  if (object.matchValue(trackWords, typeKeywords | typeLength | typePercentage, 0x1000000, nullptr)) return true;
  // A flexible size is tested on its own because the mask above covers only keywords, lengths and
  // percentages.
  if (flexValue(object)) return true;
  return object.matchFunctionIn(trackFunctions);
}

bool StyleObject::matchLineNames(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  if (!token || token->isQuoted() || token->text() != u"[") return false;
  const uint64_t start = object.cursor;
  // The first token taken is the opening bracket itself, and everything up to the closing one is
  // skipped without a look at the names.
  while (StyleToken *next = object.takeToken())
    if (!next->isQuoted() && next->text() == u"]") {
      object.syncTextPosition();
      return true;
    }
  // The tokens ran out before a closing bracket, so the whole attempt is undone and no part of the
  // value is lost.
  object.cursor = start;
  return false;
}

// The three list productions share one implementation and therefore accept the same values; a
// change in trackListOf affects all of them.
bool StyleObject::matchTrackList(StyleObject &object) { return trackListOf(object); }
bool StyleObject::matchAutoTrackList(StyleObject &object) { return trackListOf(object); }
bool StyleObject::matchExplicitTrackList(StyleObject &object) { return trackListOf(object); }

bool StyleObject::matchTemplateAreasRow(StyleObject &object) {
  const uint64_t start = object.cursor;
  matchLineNames(object);
  // The string with the area names is the one required part of a row. If it is missing, line names
  // already read are given back.
  if (!object.matchValue(nullptr, typeString, 0, nullptr)) {
    object.cursor = start;
    return false;
  }
  // The row size and the closing line names are optional, so neither result is checked.
  matchTrackSize(object);
  matchLineNames(object);
  return true;
}

// --- animation values --------------------------------------------------------------------------------------------

namespace {

constexpr const char16_t *easingWords[] = {u"linear",     u"ease",     u"ease-in", u"ease-out", u"ease-in-out",
                                           u"step-start", u"step-end", u""};
constexpr const char16_t *easingFunctions[] = {u"linear", u"cubic-bezier", u"steps", u""};
constexpr const char16_t *directionWords[] = {u"normal", u"reverse", u"alternate", u"alternate-reverse", u""};
constexpr const char16_t *playStateWords[] = {u"running", u"paused", u""};
constexpr const char16_t *fillModeWords[] = {u"none", u"forwards", u"backwards", u"both", u""};
constexpr const char16_t *infiniteWord[] = {u"infinite", u""};

} // namespace

bool StyleObject::matchEasingFunction(StyleObject &object) {
  return object.matchKeywordIn(easingWords) || object.matchFunctionIn(easingFunctions);
}

// Up to eight components in any order, each once: duration, easing, delay (after the duration), direction, play
// state, fill mode, iteration count, name.
bool StyleObject::matchSingleAnimation(StyleObject &object) {
  const uint64_t start = object.cursor;
  bool seen[8] = {};
  int found = 0;
  while (found < 8 && object.cursor < object.tokenCountOf() && !isComma(object.tokenAtCursor())) {
    // The order of the tests decides what an ambiguous token means. In "1s 2s" the first time is
    // the duration and the second the delay, since a delay is tried only once a duration is known.
    if (!seen[0] && matchTime(object)) seen[0] = true;
    else if (!seen[1] && matchEasingFunction(object)) seen[1] = true;
    else if (seen[0] && !seen[2] && matchTime(object)) seen[2] = true;
    else if (!seen[3] && object.matchKeywordIn(directionWords)) seen[3] = true;
    else if (!seen[4] && object.matchKeywordIn(playStateWords)) seen[4] = true;
    else if (!seen[5] && object.matchKeywordIn(fillModeWords)) seen[5] = true;
    else if (!seen[6] && object.matchValue(infiniteWord, typeKeywords | typeNumber, 0x1000000, nullptr)) seen[6] = true;
    else if (!seen[7] && (object.matchValue(nullptr, typeString, 0, nullptr) || object.matchCustomIdent()))
      seen[7] = true;
    else break;
    // Each successful test fills exactly one of the eight slots, so this count also bounds the
    // loop.
    ++found;
  }
  if (found == 0) object.cursor = start;
  return found > 0;
}

// --- shadows, shapes, paint, fonts, generated content ------------------------------------------------------------

namespace {

constexpr const char16_t *geometryBoxWords[] = {u"fill-box", u"stroke-box", u"view-box", u"margin-box",
                                                u"border-box", u"padding-box", u"content-box", u""};
constexpr const char16_t *shapeFunctions[] = {u"inset", u"circle", u"ellipse", u"polygon", u"path", u"rect",
                                              u"xywh", u"shape", u""};
constexpr const char16_t *paintWords[] = {u"none", u"context-fill", u"context-stroke", u""};
constexpr const char16_t *fontSizeWords[] = {u"xx-small", u"x-small", u"small", u"medium", u"large", u"x-large",
                                             u"xx-large", u"xxx-large", u"larger", u"smaller", u"math", u""};
constexpr const char16_t *systemFontWords[] = {u"caption", u"icon", u"menu", u"message-box", u"small-caption",
                                               u"status-bar", u""};
constexpr const char16_t *contentWords[] = {u"open-quote", u"close-quote", u"no-open-quote", u"no-close-quote", u""};
constexpr const char16_t *contentFunctions[] = {u"counter", u"counters", u"attr", u"url", u"image-set",
                                                u"linear-gradient", u"radial-gradient", u"leader", u"target-counter",
                                                u"target-counters", u"target-text", u"content", u"string", u""};

} // namespace

bool StyleObject::matchShadow(StyleObject &object) {
  bool colour = false, inset = false;
  int lengths = 0;
  // Six passes cover the longest shadow: one colour, one "inset" and four lengths. Every pass
  // takes one component or ends the loop.
  for (int pass = 0; pass < 6; ++pass) {
    if (!colour && matchColor(object)) colour = true;
    else if (!inset && object.matchKeyword(u"inset")) inset = true;
    else if (lengths < 4 && object.matchValue(nullptr, typeLength, 0, nullptr)) ++lengths;
    else break;
  }
  // The two offsets are required, while blur, spread, colour and "inset" are optional. "2px 2px
  // red" has two lengths and matches; "2px red" has one and does not.
  return lengths >= 2;
}

bool StyleObject::matchGeometryBox(StyleObject &object) { return object.matchKeywordIn(geometryBoxWords); }

bool StyleObject::matchBasicShape(StyleObject &object) { return object.matchFunctionIn(shapeFunctions); }

bool StyleObject::matchSvgPaint(StyleObject &object) {
  if (object.matchKeywordIn(paintWords)) return true;
  if (matchImageToken(object)) {
    // A paint reference may carry a fallback, either "none" or a colour. It is optional, so the
    // paint matches even when neither follows.
    if (!object.matchKeyword(u"none")) matchColor(object);
    return true;
  }
  return matchColor(object);
}

bool StyleObject::matchFontSize(StyleObject &object) {
  return object.matchValue(fontSizeWords, typeKeywords | typeLength | typePercentage, 0x1000000, nullptr);
}

bool StyleObject::matchFontShorthand(StyleObject &object) {
  // A system font word replaces the entire shorthand, so no size or family is looked for after it.
  if (object.matchKeywordIn(systemFontWords)) return true;
  const uint64_t start = object.cursor;
  static constexpr const char16_t *prefixWords[] = {u"normal", u"italic", u"oblique", u"small-caps", u"bold",
                                                    u"bolder", u"lighter", u"condensed", u"expanded", u""};
  // Up to four style, variant, weight or width parts may come before the size, in any order. A
  // bare number is accepted here as a numeric weight, as in "italic 700 12px serif".
  for (int pass = 0; pass < 4; ++pass)
    if (!object.matchKeywordIn(prefixWords) &&
        !object.matchValue(nullptr, typeNumber, 0, nullptr))
      break;
  // Size is mandatory. Without one the prefix words already taken are given back too.
  if (!matchFontSize(object)) {
    object.cursor = start;
    return false;
  }
  StyleToken *slash = object.tokenAtCursor();
  if (slash && !slash->isQuoted() && slash->text() == u"/") {
    ++object.cursor;
    static constexpr const char16_t *normalWord[] = {u"normal", u""};
    // The line height after the slash may be a plain number, which is why this mask includes
    // typeNumber while the one for the font size does not.
    object.matchValue(normalWord, typeKeywords | typeLength | typePercentage | typeNumber, 0x1000000, nullptr);
  }
  bool family = false;
  while (matchFontFamily(object)) {
    family = true;
    StyleToken *comma = object.tokenAtCursor();
    if (!comma || comma->isQuoted() || comma->text() != u",") break;
    ++object.cursor;
  }
  // A family is as mandatory as the size, so "12px" alone fails and the cursor returns to the
  // start.
  if (!family) object.cursor = start;
  return family;
}

bool StyleObject::matchContentList(StyleObject &object) {
  bool any = false;
  while (object.matchValue(nullptr, typeString, 0, nullptr) || object.matchKeywordIn(contentWords) ||
         object.matchFunctionIn(contentFunctions) || matchImageToken(object))
    any = true;
  StyleToken *slash = object.tokenAtCursor();
  // Alternative text is considered only after some content was matched, so a value that starts
  // with a slash is not accepted.
  if (any && slash && !slash->isQuoted() && slash->text() == u"/") {
    const uint64_t at = object.cursor;
    ++object.cursor;
    bool alternative = false;
    while (object.matchValue(nullptr, typeString, 0, nullptr) || object.matchFunctionIn(contentFunctions))
      alternative = true;
    // With no string or function after the slash, the cursor goes back to it. The content before
    // it still counts as matched.
    if (!alternative) object.cursor = at;
  }
  return any;
}

// --- notes other families bring: silent until they come ----------------------------------------------------------

void StyleObject::checkItalicNote(const StyleToken &) {}
void StyleObject::noteNormalKeywordAmbiguity(const char16_t *, const StyleToken &) {}
void StyleObject::noteCondensedFont(const StyleToken &) {}
void StyleObject::noteViewportUnitFontSize() {}
void StyleChecker::noteAbsoluteUnitsForBlock(StyleObject &) {}
