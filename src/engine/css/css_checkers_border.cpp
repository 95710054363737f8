// The <color>, <line-style> and <line-width> productions and the value checkers of the border family: the border
// shorthands, colours, styles and widths, the radii, border-spacing and border-image.
#include <cmath>

#include "engine/css/css_checker_notes.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_notes.h"
#include "engine/css/css_property_checkers.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"

using css_checker_notes::isWord;
using css_checker_notes::spaceList;
using css_checker_notes::sendCounted;

// --- the shared productions ----------------------------------------------------------------------------------------

bool StyleObject::matchColorWith(uint32_t colourOptions) {
  // Fails without moving the cursor when there is no token, no checker or a quoted token, so a
  // string such as "red" is not taken as a colour.
  StyleToken *token = tokenAtCursor();
  StyleChecker *checker = getStyleChecker();
  if (!token || !checker || token->isQuoted()) return false;
  uint32_t flags = 0;
  // Report mode records a value's own errors unless the value is quiet.
  const uint32_t report = (contextFlags & Quiet) ? 0 : 0x1;
  // The Accepted bit is kept across the call and put back below, so whatever isStyleColor does to
  // it does not reach the caller. The other state bits keep the values the call leaves. If
  // Accepted was clear and the call sets it, it is clear again afterwards.
  const uint32_t saved = stateFlags & Accepted;
  const bool found = checker->isStyleColor(this, *token, &flags, colourOptions | report);
  stateFlags = (stateFlags & ~Accepted) | saved;
  if (!found) return false;
  // The cursor moves just on a match, so after a failure the caller can try another production at
  // the same token.
  ++cursor;
  syncTextPosition();
  return true;
}

// Tries a plain colour first. When that fails, override-colors gets a second chance as a
// substitution function, and other properties may have the failing token marked with the type that
// was expected there.
bool StyleObject::matchColor(StyleObject &object) {
  if (object.matchColorWith(0)) return true;
  if (object.propertyIdValue() == values::knownCssPropertyId(u"override-colors"))
    return object.matchSubstitutionFunction();
  // Attribute values and function arguments are left unmarked. Marking the token does not turn the
  // failure into a match: the function still returns false.
  if (!(object.stateFlags & (AttributeValue | FunctionArguments))) {
    const std::u16string_view name = object.name.text();
    // The size test must come before substr, because for a shorter name such as "top" the unsigned
    // 3 - 5 would wrap and substr would throw. "color" itself has size 5 and passes, with the
    // suffix starting at 0.
    if (name.size() > 4 && ascii_names::equalsNoCase(name.substr(name.size() - 5), u"color"))
      if (StyleToken *token = object.tokenAtCursor()) token->setExpectedValueType(styleTypeColor);
  }
  return false;
}

namespace {

// Keyword lists end with an empty string, which marks the end for code that gets just a pointer.
// New words go before it.
constexpr const char16_t *lineStyleWords[] = {u"none",   u"hidden", u"dotted", u"dashed", u"solid", u"double",
                                              u"groove", u"ridge",  u"inset",  u"outset", u""};
constexpr const char16_t *lineWidthWords[] = {u"thin", u"medium", u"thick", u""};
// Option bit passed in each matchValue call of this file. The expected texts that go with those
// matchers give the range as [0,∞].
constexpr uint32_t nonNegative = 0x1000000;

} // namespace

// Matches one image token. matchUrlValue has its turn first, and when it succeeds this function
// leaves the cursor alone; the path below has to advance it itself.
bool StyleObject::matchImageToken(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  StyleChecker *checker = object.getStyleChecker();
  if (!token || !checker || token->isQuoted()) return false;
  // A url() goes through the function dispatcher, which checks it and records its link.
  if (matchUrlValue(object)) return true;
  // A token that begins with url( but was declined above is still accepted as an image here. Any
  // other token must be approved by isStyleImageFunction, which the short circuit skips for url(
  // tokens.
  if (!ascii_names::beginsNoCase(token->text(), u"url(") && !checker->isStyleImageFunction(object, *token, 0))
    return false;
  ++object.cursor;
  object.syncTextPosition();
  return true;
}

bool StyleObject::matchLineStyle(StyleObject &object) { return object.matchKeywordIn(lineStyleWords); }

// Tries the keywords, then a length. Percentages are not among the accepted types, so "10%" is not
// a line width.
bool StyleObject::matchLineWidth(StyleObject &object) {
  if (object.matchKeywordIn(lineWidthWords)) return true;
  return object.matchValue(nullptr, typeLength, nonNegative, nullptr);
}

namespace {

// --- lists of like elements ------------------------------------------------------------------------------------------

// The expected text when the object's property is one of names (ended by an empty name), else none.
const char16_t *expectedFor(const StyleObject &object, std::initializer_list<const char16_t *> names,
                            const char16_t *text) {
  // Compares property ids, not spelling. The returned pointer is the caller's own text, so it has
  // to outlive the list check; the callers here pass string literals or a namespace constant. A
  // null result means the shared checker runs for a property that has no expected text.
  for (const char16_t *name : names)
    if (object.propertyIdValue() == values::cssPropertyIdOf(name)) return text;
  return nullptr;
}

// This and the next few functions each match one element. They share the signature spaceList
// wants, so a list checker is just an element matcher plus a count range.
bool lengthPercentageNonNegative(StyleObject &object) {
  return object.matchValue(nullptr, StyleObject::typeLength | StyleObject::typePercentage, nonNegative, nullptr);
}
bool lengthNonNegative(StyleObject &object) {
  return object.matchValue(nullptr, StyleObject::typeLength, nonNegative, nullptr);
}
bool lengthOrNumberNonNegative(StyleObject &object) {
  return object.matchValue(nullptr, StyleObject::typeLength | StyleObject::typeNumber, nonNegative, nullptr);
}
// Slices take numbers and percentages but no lengths, so "30" and "10%" fit and "30px" does not.
bool sliceItem(StyleObject &object) {
  return object.matchValue(nullptr, StyleObject::typeNumber | StyleObject::typePercentage, nonNegative, nullptr);
}
bool borderImageWidthItem(StyleObject &object) {
  static constexpr const char16_t *autoWord[] = {u"auto", u""};
  return object.matchValue(autoWord,
                           StyleObject::typeKeywords | StyleObject::typeLength | StyleObject::typePercentage |
                               StyleObject::typeNumber,
                           nonNegative, nullptr);
}

// --- the border shorthands -----------------------------------------------------------------------------------------

enum class BorderKind { border, side, logical };
// Says which component was found a second time; none ends the shorthand loop.
enum class RepeatedKind { none, style, width, colour };

// The messages and production names for one family of shorthands. There is no name for colour
// because all families use "<color>".
struct RepeatTexts {
  CssMessage style, width, colour;
  const char16_t *styleName, *widthName;
};
constexpr RepeatTexts borderRepeats{CssMessage::borderStyleRepeated, CssMessage::borderWidthRepeated,
                                    CssMessage::borderColourRepeated, u"<line-style>", u"<line-width>"};
constexpr RepeatTexts sideRepeats{CssMessage::sideStyleRepeated, CssMessage::sideWidthRepeated,
                                  CssMessage::sideColourRepeated, u"<line-style>", u"<line-width>"};
// The logical shorthands name the border-top-style and border-top-width productions in their
// messages, where the other two families name the line productions directly.
constexpr RepeatTexts logicalRepeats{CssMessage::logicalStyleRepeated, CssMessage::logicalWidthRepeated,
                                     CssMessage::logicalColourRepeated, u"<'border-top-style'>",
                                     u"<'border-top-width'>"};

// Does not look at the Quiet flag; borderShorthand gets this far just when it is not quiet. The
// entry is placed at the repeated token, not at the first one of its kind.
void reportRepeated(StyleObject &object, const StyleToken &token, const char16_t *what, CssMessage message) {
  CssRunContext *checker = object.runContext();
  if (!checker) return;
  addCssEntry(*checker, 3, message, cssMessageText(message, {what}), StyleObject::messageLocationOf(token), true);
}

// Whether a width token is written as a number that is zero ("0", ".0", "0px").
bool isZeroWidth(const StyleToken *token) {
  // A missing width counts as not zero, so a shorthand that gives no width at all can still get
  // the note about an omitted style.
  if (!token || token->isQuoted()) return false;
  const std::u16string_view text = token->text();
  // The text has to start with a digit or a dot. That rules out keywords such as "thin",
  // functions, and signed numbers such as "+0".
  if (text.empty() || !((text[0] >= u'0' && text[0] <= u'9') || text[0] == u'.')) return false;
  bool digit = false;
  // Scans up to the first character that is neither digit nor dot. "0px" sees 0, stops at p and is
  // zero; "0.5px" meets 5 and is not; ".px" stops without having seen a digit and is not.
  for (char16_t c : text) {
    if (c >= u'1' && c <= u'9') return false;
    if (c == u'0') digit = true;
    else if (c != u'.') break;
  }
  return digit;
}

// Matches width, style and colour in any order, one component per pass. At least one is required.
// The kind selects the message texts and decides which notes follow a match; the side shorthands
// get none of the notes at the end.
bool borderShorthand(StyleObject &object, BorderKind kind) {
  const uint64_t start = object.cursor;
  const bool quiet = (object.contextFlags & StyleObject::Quiet) != 0;
  const RepeatTexts &repeats =
      kind == BorderKind::border ? borderRepeats : kind == BorderKind::side ? sideRepeats : logicalRepeats;
  bool width = false, style = false, colour = false;
  // Points at the first width given. A repeated width does not replace it, so the zero test after
  // the loop looks at the first one.
  const StyleToken *widthToken = nullptr;
  // One pass for each component. For "1px 2px solid red", pass 0 takes 1px, pass 1 reports 2px as
  // a repeated width and raises the limit to 4, and passes 2 and 3 take solid and red.
  int passes = 3;
  for (int pass = 0; pass < passes; ++pass) {
    bool matched = false;
    if (!width) {
      // Remembered before matching, because a match moves the cursor past the token that
      // widthToken needs.
      const uint64_t at = object.cursor;
      if (StyleObject::matchLineWidth(object)) {
        width = matched = true;
        widthToken = &object.tokens[at];
      }
    }
    // The matched test here and on the next line keeps a pass to a single component, so one pass
    // cannot also swallow the token after it.
    if (!matched && !style && StyleObject::matchLineStyle(object)) style = matched = true;
    if (!matched && !colour && StyleObject::matchColor(object)) colour = matched = true;
    if (matched) continue;
    // A quiet run stops at the first token that fits no open component, so repeats are neither
    // taken nor reported there. The bounds test also keeps tokens[at] below valid.
    if (quiet || object.cursor >= object.tokenCountOf()) break;
    const StyleToken *next = object.tokenAtCursor();
    // A comma cannot be a repeated component, so it is left at the cursor for the caller.
    if (next && !next->isQuoted() && next->text() == u",") break;
    CssValuePhase *checker = object.valuePhase();
    if (checker && checker->checkVarUsage(object)) break;
    const uint64_t at = object.cursor;
    // A second component of a kind already given: tried quietly, reported, taken, and one more pass allowed.
    const uint32_t savedContext = object.contextFlags;
    // Quiet keeps matchColorWith from asking for a value's own errors during the trial. The old
    // flags must be back before the loop goes on, or later components would be checked quietly
    // too.
    object.contextFlags |= StyleObject::Quiet;
    // The conditional chain stops at the first match, so at most one component is consumed. Its
    // order fixes which kind is reported.
    const RepeatedKind repeated = StyleObject::matchLineStyle(object)   ? RepeatedKind::style
                                  : StyleObject::matchLineWidth(object) ? RepeatedKind::width
                                  : StyleObject::matchColor(object)     ? RepeatedKind::colour
                                                                        : RepeatedKind::none;
    object.contextFlags = savedContext;
    if (repeated == RepeatedKind::none) break;
    const char16_t *what = repeated == RepeatedKind::style   ? repeats.styleName
                           : repeated == RepeatedKind::width ? repeats.widthName
                                                             : u"<color>";
    const CssMessage message = repeated == RepeatedKind::style   ? repeats.style
                               : repeated == RepeatedKind::width ? repeats.width
                                                                 : repeats.colour;
    reportRepeated(object, object.tokens[at], what, message);
    // A repeat has used up this pass without filling an open component. Without the extra pass,
    // the last component of a value with one repeat would stay unread. The loop still ends, as
    // each added pass is paid for by a matched component.
    ++passes;
  }
  // Nothing matched, so the cursor goes back and the caller can try something else from the same
  // place.
  if (!width && !style && !colour) {
    object.cursor = start;
    return false;
  }
  if (!quiet && kind == BorderKind::border) {
    CssValuePhase *checker = object.valuePhase();
    // This note depends on the property alone: a border value that matched gets it whichever
    // components were given.
    if (object.propertyIdValue() == values::knownCssPropertyId(u"border")) {
      StrStore text = cssMessageText(CssMessage::borderResetBorderImage);
      sendCounted(object, CssMessage::borderResetBorderImage, 3, 1, CssCounter::css_border_reset_border_image_msgcount, text,
                  object.getOuterMessageLocation());
    }
    // Noted for "1px red" and for "red" alone, but not for "0" or "0px", where a missing style
    // makes no difference. Without a value phase, or when checkVarUsage answers true, no claim is
    // made about the style.
    if (!style && checker && !checker->checkVarUsage(object) && !isZeroWidth(widthToken)) {
      StrStore text = cssMessageText(CssMessage::borderLineStyleOmitted, {object.name.text()});
      sendCounted(object, CssMessage::borderLineStyleOmitted, 3, 3, CssCounter::css_border_line_style_omitted_msgcount,
                  text, StyleObject::messageLocationOf(object.value));
    }
  }
  // The logical shorthands have their own message for an omitted style, with the same exemption
  // for a zero width.
  if (!quiet && kind == BorderKind::logical && !style && !isZeroWidth(widthToken)) {
    StrStore text = cssMessageText(CssMessage::borderBlockStartBorderTopStyleOmitted, {object.name.text()});
    sendCounted(object, CssMessage::borderBlockStartBorderTopStyleOmitted, 3, 3,
                CssCounter::css_border_block_start_border_top_style_omitted_msgcount, text,
                StyleObject::messageLocationOf(object.value));
  }
  object.syncTextPosition();
  return true;
}

// These three entry points differ just in the kind they pass, since a table entry has no room for
// an extra argument.
bool checkBorderValue(StyleObject &object) { return borderShorthand(object, BorderKind::border); }
bool checkBorderSideValue(StyleObject &object) { return borderShorthand(object, BorderKind::side); }
bool checkBorderLogicalValue(StyleObject &object) { return borderShorthand(object, BorderKind::logical); }

// --- colours, styles, widths -----------------------------------------------------------------------------------------

bool checkBorderColorValue(StyleObject &object) {
  // One to four colours, one per side at most. Elements go through matchColor, so its marking of a
  // failing token applies here too, as the name ends in "color".
  return spaceList(object, StyleObject::matchColor, 1, 4, expectedFor(object, {u"border-color"}, u"<color> value"));
}
bool checkBorderLogicalColorValue(StyleObject &object) {
  // The logical pairs have a start and an end, hence at most two values where the four-sided
  // shorthand takes four.
  return spaceList(object, StyleObject::matchColor, 1, 2,
                   expectedFor(object, {u"border-block-color", u"border-inline-color"}, u"<color> value"));
}
bool checkBorderLogicalSideStyleValue(StyleObject &object) { return StyleObject::matchLineStyle(object); }
bool checkBorderLogicalSideWidthValue(StyleObject &object) { return StyleObject::matchLineWidth(object); }
// Passes the option for commas between the values, which the four-sided style and width checkers
// below leave at its default.
bool checkBorderLogicalStyleValue(StyleObject &object) {
  return spaceList(object, StyleObject::matchLineStyle, 1, 2,
                   expectedFor(object, {u"border-block-style", u"border-inline-style"},
                               u"<'border-top-style'> = <line-style> = \"none | hidden | dotted | dashed | solid | "
                               u"double | groove | ridge | inset | outset\" value"),
                   StyleListMatcher::reportCommaInSpaceList);
}
bool checkBorderLogicalWidthValue(StyleObject &object) {
  return spaceList(object, StyleObject::matchLineWidth, 1, 2,
                   expectedFor(object, {u"border-block-width", u"border-inline-width"},
                               u"<'border-top-width'> = <line-width> = \"<length [0,\u221e]> | thin | medium | thick\" "
                               u"value"),
                   StyleListMatcher::reportCommaInSpaceList);
}
bool checkBorderStyleValue(StyleObject &object) {
  return spaceList(object, StyleObject::matchLineStyle, 1, 4,
                   expectedFor(object, {u"border-style"},
                               u"\"none | hidden | dotted | dashed | solid | double | groove | ridge | inset | "
                               u"outset\" value"));
}
bool checkBorderWidthValue(StyleObject &object) {
  return spaceList(object, StyleObject::matchLineWidth, 1, 4,
                   expectedFor(object, {u"border-width"},
                               u"\"<length [0,\u221e]> | thin | medium | thick\" value"));
}

// --- radii and spacing -----------------------------------------------------------------------------------------------

constexpr const char16_t *radiusText = u"<length-percentage [0,\u221e]> value";

// Takes one or two radii for a corner. The outline-radius corners share this checker but are not
// in the list of names, so they run without an expected text unless their ids coincide with a
// listed one.
bool checkCornerRadiusValue(StyleObject &object) {
  const char16_t *expected =
      expectedFor(object,
                  {u"border-bottom-left-radius", u"border-bottom-right-radius", u"border-end-end-radius",
                   u"border-end-start-radius", u"border-start-end-radius", u"border-start-start-radius",
                   u"border-top-left-radius", u"border-top-right-radius"},
                  radiusText);
  int64_t maximum = 2;
  // Both the prefix id and the spelled name have to fit. Such a property gets its note before the
  // value is looked at, so the note does not depend on the value being valid, and the limit falls
  // from two radii to one.
  if (object.prefixId == 4 && ascii_names::beginsNoCase(object.name.text(), u"-moz-outline-radius-")) {
    if (CssRunContext *checker = object.runContext()) {
      // args holds pointers into object and is a local, so it is good for the duration of this
      // call.
      DeclarationArgs args;
      args.styleObject = &object;
      args.name = &object.name;
      args.value = &object.value;
      css_notes::noteMozOutlineRadius(*checker, args);
    }
    maximum = 1;
  }
  return spaceList(object, lengthPercentageNonNegative, 1, maximum, expected);
}

// Takes one to four radii, then optionally a slash and one to four more, as in "10px 5px / 20px".
// Just the first list decides the result.
bool checkBorderRadiusValue(StyleObject &object) {
  const char16_t *expected = expectedFor(object, {u"border-radius", u"outline-radius"}, radiusText);
  const uint64_t start = object.cursor;
  if (!spaceList(object, lengthPercentageNonNegative, 1, 4, expected)) {
    object.cursor = start;
    return false;
  }
  StyleToken *slash = object.tokenAtCursor();
  if (slash && !slash->isQuoted() && slash->text() == u"/") {
    // When no list follows the slash, the cursor returns to the slash and the first list still
    // counts. "1px / red" therefore returns true with "/" as the next token, left for the caller
    // to deal with.
    const uint64_t at = object.cursor;
    ++object.cursor;
    if (!spaceList(object, lengthPercentageNonNegative, 1, 4, expected)) object.cursor = at;
  }
  object.syncTextPosition();
  return true;
}

// Lengths only: unlike the radii, spacing does not accept percentages.
bool checkBorderSpacingValue(StyleObject &object) {
  return spaceList(object, lengthNonNegative, 1, 2,
                   expectedFor(object, {u"border-spacing"}, u"<length [0,\u221e]> value"));
}

// --- border-image ----------------------------------------------------------------------------------------------------

bool isSlash(const StyleToken *token) { return token && !token->isQuoted() && token->text() == u"/"; }

bool checkBorderImageOutsetValue(StyleObject &object) {
  return spaceList(object, lengthOrNumberNonNegative, 1, 4,
                   expectedFor(object, {u"border-image-outset"},
                               u"\"<length [0,\u221e]> | <number [0,\u221e]>\" value"));
}
bool checkBorderImageRepeatValue(StyleObject &object) {
  return spaceList(object, StyleObject::matchBorderImageRepeatKeyword, 1, 2,
                   expectedFor(object, {u"border-image-repeat"}, u"\"stretch | repeat | round | space\" value"));
}
// Accepts fill after the numbers or before them: "30 10% fill" by the first attempt, "fill 30 10%"
// by the second. fill without a number fails and leaves the cursor where it was.
bool checkBorderImageSliceValue(StyleObject &object) {
  const uint64_t start = object.cursor;
  if (spaceList(object, sliceItem, 1, 4, nullptr)) {
    // The result is ignored because the word is optional; when present it is consumed so that it
    // is not left over.
    object.matchKeyword(u"fill");
    return true;
  }
  // The first attempt may have moved the cursor, so the second has to start from the saved place.
  object.cursor = start;
  if (object.matchKeyword(u"fill") && spaceList(object, sliceItem, 1, 4, nullptr)) return true;
  object.cursor = start;
  return false;
}
bool checkBorderImageSourceValue(StyleObject &object) {
  return object.matchKeyword(u"none") || StyleObject::matchImageToken(object);
}
bool checkBorderImageWidthValue(StyleObject &object) {
  return spaceList(object, borderImageWidthItem, 1, 4,
                   expectedFor(object, {u"border-image-width"},
                               u"\"<length-percentage [0,\u221e]> | <number [0,\u221e]> | auto\" value"));
}

// Tests Quiet itself, so the slice group can call it without a check of its own. The entry is
// placed at the slash that lacks its value.
void reportAfterSlash(StyleObject &object, const StyleToken &slash, CssMessage message) {
  if (object.contextFlags & StyleObject::Quiet) return;
  CssRunContext *checker = object.runContext();
  if (!checker) return;
  addCssEntry(*checker, 3, message, cssMessageText(message), StyleObject::messageLocationOf(slash), true);
}

// A slice value, then optionally "/" widths, then optionally "/" outsets ("/ /" skips the widths).
bool matchBorderImageSliceGroup(StyleObject &object) {
  // The slice is the one required part. Once it has matched, each path below returns true, and a
  // bad tail shows just as a report and a cursor moved back.
  if (!checkBorderImageSliceValue(object)) return false;
  StyleToken *first = object.tokenAtCursor();
  if (!isSlash(first)) return true;
  const uint64_t firstAt = object.cursor;
  ++object.cursor;
  // The result is not judged yet, since missing widths are allowed when a second slash follows
  // directly, as in "30 / / 5px".
  bool widths = spaceList(object, borderImageWidthItem, 1, 4, nullptr);
  StyleToken *second = object.tokenAtCursor();
  if (isSlash(second)) {
    const uint64_t secondAt = object.cursor;
    ++object.cursor;
    if (spaceList(object, lengthOrNumberNonNegative, 1, 4, nullptr)) return true;
    reportAfterSlash(object, *second, CssMessage::borderImageOutsetAfterSlash);
    // Goes back to the second slash, not the first, so widths already matched stay consumed. "30 /
    // 10px / red" stops with the second "/" as the next token.
    object.cursor = secondAt;
    return true;
  }
  // Reached when there is no second slash, so the first one needed widths. For "30 / red" the
  // cursor returns to that slash and the slice alone stands.
  if (!widths) {
    reportAfterSlash(object, *first, CssMessage::borderImageWidthAfterSlash);
    object.cursor = firstAt;
  }
  return true;
}

// Takes source, slice group and repeat in any order, each at most once. A token that fits no open
// part ends the loop and stays at the cursor, so true means that a leading portion matched, not
// that the value was used up.
bool checkBorderImageValue(StyleObject &object) {
  bool source = false, slice = false, repeat = false;
  // Same grammar as the longhand's checker but without an expected text, because here a failure
  // just means that the token belongs to another part.
  const auto repeatList = [](StyleObject &o) {
    return spaceList(o, StyleObject::matchBorderImageRepeatKeyword, 1, 2, nullptr);
  };
  int found = 0;
  // For "url(a.png) 30 / 10px stretch" the passes take the source, then the slice with its width,
  // then the repeat, and found reaches 3.
  while (found < 3) {
    if (!source && checkBorderImageSourceValue(object)) source = true;
    else if (!slice && matchBorderImageSliceGroup(object)) slice = true;
    else if (!repeat && repeatList(object)) repeat = true;
    else break;
    ++found;
  }
  if (found == 0) return false;
  object.syncTextPosition();
  return true;
}

// Maps property names to checkers. Properties that need a single colour, style or width use the
// StyleObject matcher directly. The names carry no vendor prefix; checkCornerRadiusValue looks at
// the prefix itself. A property added here to a shared list checker also has to be named in that
// checker's expectedFor list to get an expected text.
constexpr css_checkers::Entry entries[] = {
    {u"border", checkBorderValue},
    {u"border-top", checkBorderSideValue},
    {u"border-right", checkBorderSideValue},
    {u"border-bottom", checkBorderSideValue},
    {u"border-left", checkBorderSideValue},
    {u"border-after", checkBorderSideValue},
    {u"border-before", checkBorderSideValue},
    {u"border-end", checkBorderSideValue},
    {u"border-start", checkBorderSideValue},
    {u"border-block", checkBorderLogicalValue},
    {u"border-block-start", checkBorderLogicalValue},
    {u"border-block-end", checkBorderLogicalValue},
    {u"border-inline", checkBorderLogicalValue},
    {u"border-inline-start", checkBorderLogicalValue},
    {u"border-inline-end", checkBorderLogicalValue},
    {u"border-color", checkBorderColorValue},
    {u"border-block-color", checkBorderLogicalColorValue},
    {u"border-inline-color", checkBorderLogicalColorValue},
    {u"border-after-color", StyleObject::matchColor},
    {u"border-before-color", StyleObject::matchColor},
    {u"border-block-end-color", StyleObject::matchColor},
    {u"border-block-start-color", StyleObject::matchColor},
    {u"border-bottom-color", StyleObject::matchColor},
    {u"border-end-color", StyleObject::matchColor},
    {u"border-inline-end-color", StyleObject::matchColor},
    {u"border-inline-start-color", StyleObject::matchColor},
    {u"border-left-color", StyleObject::matchColor},
    {u"border-right-color", StyleObject::matchColor},
    {u"border-start-color", StyleObject::matchColor},
    {u"border-top-color", StyleObject::matchColor},
    {u"column-rule-color", StyleObject::matchColor},
    {u"fill-color", StyleObject::matchColor},
    {u"flood-color", StyleObject::matchColor},
    {u"lighting-color", StyleObject::matchColor},
    {u"stop-color", StyleObject::matchColor},
    {u"tap-highlight-color", StyleObject::matchColor},
    {u"text-fill-color", StyleObject::matchColor},
    {u"text-stroke-color", StyleObject::matchColor},
    {u"border-top-style", StyleObject::matchLineStyle},
    {u"border-right-style", StyleObject::matchLineStyle},
    {u"border-bottom-style", StyleObject::matchLineStyle},
    {u"border-left-style", StyleObject::matchLineStyle},
    {u"column-rule-style", StyleObject::matchLineStyle},
    {u"border-block-start-style", checkBorderLogicalSideStyleValue},
    {u"border-block-end-style", checkBorderLogicalSideStyleValue},
    {u"border-inline-start-style", checkBorderLogicalSideStyleValue},
    {u"border-inline-end-style", checkBorderLogicalSideStyleValue},
    {u"border-top-width", StyleObject::matchLineWidth},
    {u"border-right-width", StyleObject::matchLineWidth},
    {u"border-bottom-width", StyleObject::matchLineWidth},
    {u"border-left-width", StyleObject::matchLineWidth},
    {u"column-rule-width", StyleObject::matchLineWidth},
    {u"border-block-start-width", checkBorderLogicalSideWidthValue},
    {u"border-block-end-width", checkBorderLogicalSideWidthValue},
    {u"border-inline-start-width", checkBorderLogicalSideWidthValue},
    {u"border-inline-end-width", checkBorderLogicalSideWidthValue},
    {u"border-block-style", checkBorderLogicalStyleValue},
    {u"border-inline-style", checkBorderLogicalStyleValue},
    {u"border-block-width", checkBorderLogicalWidthValue},
    {u"border-inline-width", checkBorderLogicalWidthValue},
    {u"border-style", checkBorderStyleValue},
    {u"border-width", checkBorderWidthValue},
    {u"border-top-left-radius", checkCornerRadiusValue},
    {u"border-top-right-radius", checkCornerRadiusValue},
    {u"border-bottom-left-radius", checkCornerRadiusValue},
    {u"border-bottom-right-radius", checkCornerRadiusValue},
    {u"border-start-start-radius", checkCornerRadiusValue},
    {u"border-start-end-radius", checkCornerRadiusValue},
    {u"border-end-start-radius", checkCornerRadiusValue},
    {u"border-end-end-radius", checkCornerRadiusValue},
    {u"outline-radius-topleft", checkCornerRadiusValue},
    {u"outline-radius-topright", checkCornerRadiusValue},
    {u"outline-radius-bottomleft", checkCornerRadiusValue},
    {u"outline-radius-bottomright", checkCornerRadiusValue},
    {u"border-radius", checkBorderRadiusValue},
    {u"outline-radius", checkBorderRadiusValue},
    {u"border-spacing", checkBorderSpacingValue},
    {u"border-image", checkBorderImageValue},
    {u"border-image-outset", checkBorderImageOutsetValue},
    {u"border-image-repeat", checkBorderImageRepeatValue},
    {u"border-image-slice", checkBorderImageSliceValue},
    {u"border-image-source", checkBorderImageSourceValue},
    {u"border-image-width", checkBorderImageWidthValue},
};

} // namespace

// The table has internal linkage, so this is how other code reaches it. Its static storage keeps
// it alive for the whole run.
css_checkers::List css_checkers::borderCheckers() { return listOf(entries); }

// Makes the radius grammar available to other checkers. For properties other than border-radius
// and outline-radius it runs without an expected text, and its true result can still leave a slash
// unread.
bool css_checkers::matchBorderRadius(StyleObject &object) { return checkBorderRadiusValue(object); }
