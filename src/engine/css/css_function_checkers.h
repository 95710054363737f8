#pragma once
// The checkers of the CSS functions, one file per family (math, substitution, images and colours, shapes and
// transforms, the others), registered in the dispatcher's name table (css_functions.cpp). Each is a
// ValueCheckCallback on the argument StyleObject of one function: it walks the arguments from the cursor and
// answers whether they are valid; the runner reports an invalid argument list with the registered id.
//
// The small helpers the families share are in namespace function_checks (css_function_checks.cpp). The
// productions that other parts of the CSS checker own and that are not written yet are reached through
// function_seams: each accepts the least that the production accepts.
#include <cstdint>
#include <string_view>

#include "base/location.h"
#include "base/str_store.h"
#include "engine/css/css_counters.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_object.h"

class StyleChecker;

namespace function_checks {

using value_common::isQuiet;
// The function token of the arguments (null outside a dispatch).
StyleToken *functionToken(StyleObject &arguments);
// Gives the function token of the arguments the value type (the merge rule of setTokenValueType applies).
void setFunctionType(StyleObject &arguments, int32_t type);
// The token at the cursor when it is the keyword (unquoted, ignoring case); it is not taken.
bool keywordAtCursor(StyleObject &object, std::u16string_view keyword);
using value_common::isWord;
// Where a note about the function name goes: the name token when it has a place, else the argument text.
Location nameLocation(const StyleObject &arguments);
// Whether a count-limited note may still be shown: the arguments are not quiet and its counter is below the limit
// (asked before its text is made, so that a note shown already costs no text).
bool noteWanted(const StyleObject &arguments, CssCounter counter, uint32_t limit);
// A count-limited note of the table's row (flags word 3) unless the arguments are quiet; text gets the limit
// sentence.
bool note(StyleObject &arguments, CssMessage message, CssCounter counter, uint32_t limit, StrStore &text,
          const Location &where);
// The same with a counter whose name is made at run time.
bool noteNamed(StyleObject &arguments, CssMessage message, std::u16string_view counterName, uint32_t limit,
               StrStore &text, const Location &where);
// A count-limited note of the table's row whose text ends with the browser-support hint for hint (extra information
// only); with shorthand the row's text has the shorthand note as its field {1}.
struct HintedNote {
  CssMessage message;
  CssCounter counter;
  uint32_t limit;
  const char16_t *hint;
  bool shorthand;
};
void hintedNote(StyleObject &arguments, const HintedNote &hinted, const Location &where);
// The text of the row with the shorthand note as its field {1}.
StrStore shorthandText(const StyleObject &arguments, CssMessage message);
// Appends the browser-support hint for key while extra information is on.
void appendHint(StyleObject &arguments, StrStore &text, const char16_t *key);
// The row's error (flags word 3) unless the arguments are quiet; idWhenFlagged as addCssEntry takes it.
void error(StyleObject &object, CssMessage message, const StrStore &text, const Location &where,
           bool idWhenFlagged = false);
// A list at the cursor: mode 1 comma list, 2 space list, of element.
bool list(StyleObject &object, int32_t mode, uint64_t minimum, int64_t maximum, uint32_t flags,
          ValueCheckCallback element, const char16_t *expected, uint64_t *count = nullptr);
// One value of the matcher's types whose number is not negative (a negative one is refused without a message).
bool matchNonNegative(StyleObject &object, uint32_t types, const char16_t *const *keywords = nullptr);
// One <integer [1,inf]>.
bool matchPositiveInteger(StyleObject &object);
// One <number> or <percentage>, neither negative; one <number>.
bool matchNonNegativeNumberOrPercentage(StyleObject &object);
bool matchNumberElement(StyleObject &object);
// Element callbacks: a <length-percentage>, a <length>.
bool matchLengthPercentage(StyleObject &object);
bool matchLength(StyleObject &object);
// The first token taken whatever it is (false when there is none), and every token taken (false on none).
bool acceptAny(StyleObject &object);

} // namespace function_checks

// The productions of other parts of the CSS checker that the function checkers call.
namespace function_seams {
bool matchColor(StyleObject &object);
bool matchPosition(StyleObject &object);
bool matchColorInterpolationMethod(StyleObject &object);
bool matchColorStopList(StyleObject &object, bool angular);
bool matchDeclarationValue(StyleObject &object, bool semicolonEnds);
bool matchLineNames(StyleObject &object);
bool matchFixedSize(StyleObject &object);
bool matchBorderRadius(StyleObject &object);
bool matchStepPosition(StyleObject &object);
bool matchSelectorList(StyleObject &object);
} // namespace function_seams

// The checkers, by family.
namespace function_checkers {
// math and numeric functions
bool abs(StyleObject &);
bool trigonometric(StyleObject &);
bool inverseTrigonometric(StyleObject &);
bool atan2(StyleObject &);
bool calc(StyleObject &);
bool calcSize(StyleObject &);
bool clamp(StyleObject &);
bool exp(StyleObject &);
bool hypot(StyleObject &);
bool log(StyleObject &);
bool maxMin(StyleObject &);
bool mod(StyleObject &);
bool pow(StyleObject &);
bool progress(StyleObject &);
bool random(StyleObject &);
bool rem(StyleObject &);
bool round(StyleObject &);
bool sign(StyleObject &);
bool sqrt(StyleObject &);
bool siblingNumber(StyleObject &);
bool steps(StyleObject &);
bool superellipse(StyleObject &);
// anchor and substitution functions
bool anchor(StyleObject &);
bool anchorSize(StyleObject &);
bool attr(StyleObject &);
bool env(StyleObject &);
bool ifFunction(StyleObject &);
bool ident(StyleObject &);
bool anchored(StyleObject &);
bool insetArea(StyleObject &);
bool expression(StyleObject &);
// colour, filter, gradient and image functions
bool blur(StyleObject &);
bool filterAmount(StyleObject &);
bool hueRotate(StyleObject &);
bool dropShadow(StyleObject &);
bool colorContrast(StyleObject &);
bool colorMix(StyleObject &);
bool contrastColor(StyleObject &);
bool deviceCmyk(StyleObject &);
bool lightDark(StyleObject &);
bool conicGradient(StyleObject &);
bool radialGradient(StyleObject &);
bool crossFade(StyleObject &);
bool dynamicRangeLimitMix(StyleObject &);
bool element(StyleObject &);
bool image(StyleObject &);
bool imageSet(StyleObject &);
// shape, matrix, easing, sizing and transform functions
bool circle(StyleObject &);
bool ellipse(StyleObject &);
bool inset(StyleObject &);
bool polygon(StyleObject &);
bool matrix(StyleObject &);
bool matrix3d(StyleObject &);
bool cubicBezier(StyleObject &);
bool linear(StyleObject &);
bool fitContent(StyleObject &);
bool fixedMinmax(StyleObject &);
bool trackMinmax(StyleObject &);
bool rotate(StyleObject &);
bool rotate3d(StyleObject &);
bool scale(StyleObject &);
bool scale3d(StyleObject &);
bool scaleAxis(StyleObject &);
bool skew(StyleObject &);
bool skewAxis(StyleObject &);
bool translate(StyleObject &);
bool translate3d(StyleObject &);
bool translateAxis(StyleObject &);
bool translateZ(StyleObject &);
bool perspective(StyleObject &);
bool rect(StyleObject &);
bool xywh(StyleObject &);
bool shape(StyleObject &);
bool ray(StyleObject &);
bool path(StyleObject &);
// counter, selector-argument, text, font and other functions
bool counter(StyleObject &);
bool counters(StyleObject &);
bool nthChild(StyleObject &);
bool nthOfType(StyleObject &);
bool nthCol(StyleObject &);
bool part(StyleObject &);
bool var(StyleObject &);
bool fixedRepeat(StyleObject &);
bool autoRepeat(StyleObject &);
bool subgridRepeat(StyleObject &);
bool trackRepeat(StyleObject &);
bool type(StyleObject &);
bool reversed(StyleObject &);
bool running(StyleObject &);
bool symbols(StyleObject &);
bool targetFunction(StyleObject &);
bool add(StyleObject &);
bool identifier(StyleObject &);
bool identifierList(StyleObject &);
bool leader(StyleObject &);
bool local(StyleObject &);
bool fontFormat(StyleObject &);
bool format(StyleObject &);
bool tech(StyleObject &);
bool dir(StyleObject &);
bool heading(StyleObject &);
bool paint(StyleObject &);
bool paletteMix(StyleObject &);
bool picker(StyleObject &);
bool scroll(StyleObject &);
bool scrollButton(StyleObject &);
bool viewTransitionPseudo(StyleObject &);
bool selectorArgument(StyleObject &);
bool layer(StyleObject &);
bool lang(StyleObject &);
bool view(StyleObject &);
bool style(StyleObject &);
bool supports(StyleObject &);
bool selector(StyleObject &);
} // namespace function_checkers

// The name of the 3D form (matrix3d, rotate3d, scale3d, translate3d) whose checker accepts, quietly and from the
// first token, the arguments of the 2D function named name; null when there is none.
const char16_t *suggestThreeDFunction(std::u16string_view name, StyleObject &arguments);

// The <syntax> of a type() inside attr(): "*", a syntax string, or components joined by "|" with their
// multipliers; each data type name met becomes the value type of the type() token.
bool matchAttrTypeSyntax(StyleObject &object);
