// One drawing command of shape(): its keyword, its arguments, and the error that names the command's form when its
// arguments do not match.
#include <string_view>

#include "engine/css/css_flow_values.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"

using namespace flow_values;

namespace {

constexpr uint32_t typeLP = StyleObject::typeLength | StyleObject::typePercentage;
constexpr const char16_t *sweepWords[] = {u"cw", u"ccw", u""};
constexpr const char16_t *sizeWords[] = {u"large", u"small", u""};
constexpr const char16_t *horizontalTargets[] = {u"left", u"center", u"right", u"x-start", u"x-end", u""};
constexpr const char16_t *verticalTargets[] = {u"top", u"center", u"bottom", u"y-start", u"y-end", u""};
constexpr const char16_t *anchorWords[] = {u"start", u"end", u"origin", u""};

using Arguments = bool (StyleObject::*)();

// One row of the command table. The arguments are a member function that starts with the cursor
// just behind the keyword.
struct Command {
  std::u16string_view keyword;
  Arguments arguments; // null: the keyword alone
  CssMessage error;    // the form the arguments must have (not read for the keyword alone)
};

// "line" and "move" share one argument reader and differ only in their message. A new command
// needs just a row here, as matchShapeCommand walks the whole table.
const Command commands[] = {
    {u"arc", &StyleObject::matchArcCommandArgs, CssMessage::arcCommandExpected},
    {u"close", nullptr, CssMessage::count},
    {u"curve", &StyleObject::matchCurveCommandArgs, CssMessage::curveCommandExpected},
    {u"hline", &StyleObject::matchHorizontalLineArgs, CssMessage::hlineCommandExpected},
    {u"line", &StyleObject::matchCommandEndPoint, CssMessage::lineCommandExpected},
    {u"move", &StyleObject::matchCommandEndPoint, CssMessage::moveCommandExpected},
    {u"smooth", &StyleObject::matchSmoothCommandArgs, CssMessage::smoothCommandExpected},
    {u"vline", &StyleObject::matchVerticalLineArgs, CssMessage::vlineCommandExpected},
};

// A quoted "/" is a string and does not separate control points.
bool isSlash(const StyleToken *token) { return token && !token->isQuoted() && token->text() == u"/"; }

// The first or second control point of a curve or smooth command: after "to" a quiet relative point or a
// <position>, after "by" a relative point in reporting form.
bool controlPointOf(StyleObject &object, bool byForm) {
  if (byForm) return object.matchRelativeControlPoint(false);
  return object.matchControlPoint();
}

// "to" and a <position>, or "by" and a coordinate pair in reporting form (byForm tells which).
bool endPointOf(StyleObject &object, bool &byForm) {
  // byForm is written only on the "by" path, so callers must set it to false beforehand. They pass
  // it on to controlPointOf, which makes the control points follow the form of the end point.
  if (object.matchKeyword(u"to")) return matchPosition(object);
  if (!object.matchKeyword(u"by")) return false;
  byForm = true;
  return object.matchCoordinatePair(false);
}

} // namespace

// The keyword alone picks the command. Once it has matched, no other row is tried: the arguments
// either fit or the check fails with the message of that command.
bool StyleObject::matchShapeCommand(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  const uint64_t entry = object.cursor;
  StyleToken *token = object.tokenAtCursor();
  if (!token || token->isQuoted()) return false;
  const std::u16string_view text = token->text();
  for (const Command &command : commands) {
    // The length comparison is a quick filter before the word test.
    if (text.size() != command.keyword.size() || !isWord(token, command.keyword)) continue;
    ++object.cursor;
    if (!command.arguments) return accept(object);
    if ((object.*command.arguments)()) return accept(object);
    if (!isQuiet(object))
      if (CssRunContext *checker = object.runContext())
        addCssEntry(*checker, 3, command.error, cssMessageText(command.error), atToken(*token), true);
    // The cursor returns to the command keyword, undoing whatever the argument reader had
    // consumed.
    return restore(object, entry);
  }
  return false;
}

// Exactly two values in both forms. The quiet form passes no description of the expected value,
// which lets matchControlPoint try a pair and fall back to a position.
bool StyleObject::matchCoordinatePair(bool quietForm) {
  if (quietForm) return elementList(*this, 2, matchLengthPercentageValue, 2, 2, nullptr);
  return elementList(*this, 2, matchLengthPercentageValue, 2, 2, u"<length-percentage> value",
                     StyleListMatcher::expectComma);
}

bool StyleObject::matchCommandEndPoint() {
  if (!tokenized()) tokenize();
  const uint64_t entry = cursor;
  bool byForm = false;
  // If "to" or "by" matched but its values did not, the cursor goes back before the keyword.
  if (!endPointOf(*this, byForm)) return restore(*this, entry);
  return accept(*this);
}

bool StyleObject::matchArcRadii() {
  const uint64_t entry = cursor;
  if (!matchKeyword(u"of")) return false;
  // One or two radii may follow "of", as in "of 20px" or "of 20px 10px". An "of" without a radius
  // is given back.
  if (!elementList(*this, 2, matchLengthPercentageValue, 1, 2, nullptr)) return restore(*this, entry);
  return true;
}

bool StyleObject::matchArcSweep() { return takeWordIn(*this, sweepWords); }

bool StyleObject::matchArcSize() { return takeWordIn(*this, sizeWords); }

bool StyleObject::matchArcRotation() {
  const uint64_t entry = cursor;
  if (!matchKeyword(u"rotate")) return false;
  // "rotate" without an angle is given back too, so the loop of the arc arguments sees an
  // unchanged cursor.
  if (!value_common::matchAngleToken(*this, false, true)) return restore(*this, entry);
  return accept(*this);
}

// After the end point, radii, sweep, size and rotation may come in any order, each at most once.
// In "to 10px 20px cw of 5px" the first pass takes cw, the second the radii, and the third finds
// nothing and stops.
bool StyleObject::matchArcCommandArgs() {
  if (!matchCommandEndPoint()) return false;
  const uint64_t afterEnd = cursor;
  bool radii = false, sweep = false, size = false, rotation = false;
  for (int pass = 0; pass < 4; ++pass) {
    if (!radii && matchArcRadii()) radii = true;
    else if (!sweep && matchArcSweep()) sweep = true;
    else if (!size && matchArcSize()) size = true;
    else if (!rotation && matchArcRotation()) rotation = true;
    else break;
  }
  // The radii are the only required option. The cursor stops behind the end point here;
  // matchShapeCommand then moves it back to the command keyword.
  if (!radii) return restore(*this, afterEnd);
  return accept(*this);
}

// Reads an end point, a required "with" and one or two control points separated by a slash, as in
// "to 50px 50px with 10px 10px / 40px 40px".
bool StyleObject::matchCurveCommandArgs() {
  const uint64_t entry = cursor;
  bool byForm = false;
  if (!endPointOf(*this, byForm)) return restore(*this, entry);
  if (!expectKeyword(u"with", 4) || !controlPointOf(*this, byForm)) return restore(*this, entry);
  const uint64_t afterFirst = cursor;
  if (isSlash(tokenAtCursor())) {
    ++cursor;
    syncTextPosition();
    if (controlPointOf(*this, byForm)) return accept(*this);
  }
  // When no second point follows, the cursor returns to just behind the first one. The curve still
  // matches, and a slash without a point stays unread for the caller.
  cursor = afterFirst;
  return accept(*this);
}

bool StyleObject::matchSmoothCommandArgs() {
  const uint64_t entry = cursor;
  bool byForm = false;
  if (!endPointOf(*this, byForm)) return restore(*this, entry);
  const uint64_t beforeWith = cursor;
  // Unlike in a curve, the control point is optional. A "with" that no point follows is given back
  // and the command matches with its end point alone.
  if (matchKeyword(u"with") && !controlPointOf(*this, byForm)) cursor = beforeWith;
  return accept(*this);
}

namespace {
// "to" accepts a target word or a length-percentage, while "by" accepts a length-percentage only:
// "to center" matches and "by center" does not. The target list is what separates the two axes.
bool lineArgs(StyleObject &object, const char16_t *const *targets) {
  const uint64_t entry = object.cursor;
  bool matched = false;
  if (object.matchKeyword(u"to"))
    matched = object.matchValue(targets, StyleObject::typeKeywords | typeLP, 0, nullptr);
  else if (object.matchKeyword(u"by"))
    matched = object.matchValue(nullptr, typeLP, 0, nullptr);
  if (!matched) return restore(object, entry);
  return accept(object);
}
} // namespace

bool StyleObject::matchHorizontalLineArgs() { return lineArgs(*this, horizontalTargets); }

bool StyleObject::matchVerticalLineArgs() { return lineArgs(*this, verticalTargets); }

// A pair with an optional anchor, such as "10px 5px from start".
bool StyleObject::matchRelativeControlPoint(bool quietForm) {
  if (!matchCoordinatePair(quietForm)) return false;
  const uint64_t beforeFrom = cursor;
  if (matchKeyword(u"from")) {
    // A "from" without one of the anchor words is given back, and the pair alone still counts.
    if (isWordIn(tokenAtCursor(), anchorWords)) ++cursor;
    else cursor = beforeFrom;
  }
  return accept(*this);
}

bool StyleObject::matchControlPoint() {
  // The pair is tried first so that a following "from" is read with it. Something like "top left"
  // is no pair of lengths and goes on to the position.
  if (matchRelativeControlPoint(true)) return true;
  return flow_values::matchPosition(*this);
}
