// One shadow, the colour-or-image with a percentage, the SVG paint, the geometry box, a few keyword pairs and the
// one-line typed callbacks of the grammars.
#include "engine/css/css_flow_values.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_range.h"

using namespace flow_values;

namespace {
constexpr const char16_t *basicShapes[] = {u"inset", u"circle", u"ellipse", u"polygon", u"path",
                                           u"rect",  u"xywh",   u"shape",   u""};
} // namespace

// Reads inset, the lengths and a colour in whatever order they come, each at most once. In "inset
// 0 0 4px red" the three slots take inset, the lengths and then the colour, and a second colour
// would stay unread for the caller.
bool StyleObject::matchShadow(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  const uint64_t start = object.cursor;
  bool inset = false, lengths = false, colour = false;
  uint32_t vars = 0;
  for (int slots = 3; slots > 0; --slots) {
    // A var() uses up a slot of its own without setting a flag, because what it will stand for is
    // not known here.
    if (object.matchFunction(u"var")) {
      ++vars;
      continue;
    }
    StyleToken *token = object.tokenAtCursor();
    if (!inset && isWord(token, u"inset")) {
      ++object.cursor;
      accept(object);
      inset = true;
      continue;
    }
    if (!lengths && matchShadowLengths(object)) {
      lengths = true;
      continue;
    }
    if (!colour && matchColor(object)) {
      colour = true;
      continue;
    }
    break;
  }
  // The lengths are the one required part. A var() may supply them, so one var() is enough to
  // accept a shadow that shows no lengths.
  if (lengths || vars > 0) return accept(object);
  if (start < object.tokens.size()) {
    StyleToken &first = object.tokens[start];
    if (first.isSubstitutionFunction()) {
      // Some other substitution function in first place counts as the whole shadow: the cursor is
      // set just behind it, whatever the loop had read.
      object.cursor = start + 1;
      return accept(object);
    }
    if (!isQuiet(object))
      if (CssRunContext *checker = object.runContext()) {
        addCssEntry(*checker, 3, CssMessage::shadowLengthsMissing, cssMessageText(CssMessage::shadowLengthsMissing),
                    atToken(first));
      }
  }
  return restore(object, start);
}

// Two passes allow both orders. "50% red" is complete in the first pass, while "red 50%" takes the
// colour in the first and the percentage in the second.
bool StyleObject::matchColorOrImageWithPercentage(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  const uint64_t entry = object.cursor;
  bool percentage = false, paint = false;
  for (int pass = 0; pass < 2; ++pass) {
    if (!percentage) {
      // Fetched before matchValue moves the cursor, so that the range message can point at the
      // percentage itself.
      StyleToken *token = object.tokenAtCursor();
      StyleValueRange range;
      // Starts inside the allowed range, so a match that writes no number passes the 0 to 100 test
      // below.
      range.value = 50;
      if (object.matchValue(nullptr, typePercentage, 0, &range)) {
        percentage = true;
        if (range.value < 0 || range.value > 100) {
          // A quiet check has no way to report the range, so it fails. A reporting check adds the
          // message and reads on, so "120% red" is still accepted there.
          if (isQuiet(object)) return restore(object, entry);
          if (CssRunContext *checker = object.runContext()) {
            addCssEntry(*checker, 3, CssMessage::percentageOutOfRange, cssMessageText(CssMessage::percentageOutOfRange),
                        atToken(*token));
          }
        }
      }
    }
    if (!paint && (matchColor(object) || matchImageValue(object))) paint = true;
  }
  // The percentage is optional but the colour or image is not: "50%" alone puts the cursor back.
  if (!paint) return restore(object, entry);
  return accept(object);
}

bool StyleObject::matchSvgPaint(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"none", u"context-fill", u"context-stroke", u""};
  if (takeWordIn(object, words)) return true;
  if (matchColor(object)) return true;
  if (!matchUrlValue(object)) return false;
  // A url() may be followed by a fallback, none or a colour. The result of matchColor is ignored
  // because the fallback may be absent.
  if (!object.matchKeyword(u"none")) matchColor(object);
  return accept(object);
}

bool StyleObject::matchGeometryBox(StyleObject &object) {
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  static constexpr const char16_t *boxes[] = {u"fill-box", u"stroke-box", u"view-box", u"margin-box", u""};
  if (isWordIn(token, boxes)) {
    ++object.cursor;
    return true;
  }
  // Words outside the four above are left to matchVisualBox, which decides the result.
  return matchVisualBox(object);
}

bool StyleObject::matchBasicShapeFunction(StyleObject &object) { return object.matchFunctionIn(basicShapes); }

bool StyleObject::matchFillRule(StyleObject &object) {
  static constexpr const char16_t *words[] = {u"nonzero", u"evenodd", u""};
  return takeWordIn(object, words);
}

bool StyleObject::matchUrlValue(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  StyleToken *token = object.tokenAtCursor();
  // A quoted string is refused first, so that its text cannot be taken for a function name.
  if (!token || token->isQuoted()) return false;
  if (!token->isFunctionNamed(u"url") && !token->isFunctionNamed(u"src")) return false;
  static constexpr const char16_t *urlFunctions[] = {u"url", u"src", u""};
  return object.matchFunctionIn(urlFunctions);
}

bool StyleObject::matchImageValue(StyleObject &object) {
  if (matchUrlValue(object)) return true;
  StyleToken *token = object.tokenAtCursor();
  StyleChecker *checker = object.getStyleChecker();
  if (!token || !checker || token->isQuoted()) return false;
  // A quiet check passes 0 and a reporting one 1. The image function is a single token, so one
  // step of the cursor passes it with its arguments.
  if (!checker->isStyleImageFunction(object, *token, isQuiet(object) ? 0 : 1)) return false;
  ++object.cursor;
  return accept(object);
}
