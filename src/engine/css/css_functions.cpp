// The CSS function dispatcher: the table of recognised function names, the registration of a name's checker, the
// colour functions, url(), var() and env(), the grid names that depend on their context, and the report of unknown
// and custom function names (which the configuration's onUnknownCSSFunctionMessage program may reword).
#include "engine/css/css_functions.h"
#include "engine/css/css_function_checkers.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_colour_check.h"

#include <iterator>

#include "base/error_info.h"
#include "engine/core/message_sink.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_sheet_model.h"
#include "engine/css/style_value_text.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/values/ascii_names.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"

namespace {

constexpr int32_t categoryGeneral = 16;
// The number serves twice in reportCustomFunction: as the bound the counter is compared with, and
// as the figure put into the limit note of the message. Changing it here keeps the behaviour and
// the wording in step.
constexpr uint32_t customFunctionLimit = 3;
constexpr CssCounter customFunctionCounter = CssCounter::css_custom_function_used_msgcount;
// The text is also handed on as a bare pointer through data() when an error is printed, so it has
// to stay a literal, which ends in a zero unit. A view cut out of a longer string would not do.
constexpr std::u16string_view eventProgram = u"onUnknownCSSFunctionMessage";

// How a name of the table is checked.
enum class Handling : uint8_t {
  checker,   // registered with its checker (none yet: recognised, nothing checked)
  colour,    // the value-text colour checks
  url,       // the url() check
  var,       // registered, then the var() note
  env,       // registered, then the env() note
  conic,     // registered with flags 7 under the legacy option, else 1
  inContext, // registered only when the context name is contextName
  noContext, // recognised without a check when there is no context name
};

// One row of a table. Which fields count depends on the handling: flags reach registerChecker only
// for Handling::checker, since var, env and inContext pass 0 and conic works out its own value.
// The colour, url and noContext rows use nothing but the name, and contextName is read only for
// inContext.
struct FunctionName {
  std::u16string_view name;
  Handling handling;
  int32_t invalidId;
  int32_t noArgumentsId;
  uint32_t flags;
  ValueCheckCallback checker;
  const char16_t *contextName;
};

// Handling is the last parameter, so a row that needs another handling has to spell out the
// defaults before it. That is why the conic-gradient row passes -1 and 0 before Handling::conic.
constexpr FunctionName fn(std::u16string_view name, int32_t invalidId, int32_t noArgumentsId = -1, uint32_t flags = 0,
                          Handling handling = Handling::checker) {
  return {name, handling, invalidId, noArgumentsId, flags, nullptr, nullptr};
}
// A colour row needs no ids and no checker, because checkColorFunction takes only the name and
// runs the text checks itself.
constexpr FunctionName colour(std::u16string_view name) {
  return {name, Handling::colour, -1, -1, 0, nullptr, nullptr};
}
// Several rows may carry the same name with different contexts. A row whose context differs
// declines, and the search goes on to the next one, so each context can have its own checker and
// message id.
constexpr FunctionName inContext(std::u16string_view name, int32_t invalidId, const char16_t *context) {
  return {name, Handling::inContext, invalidId, -1, 0, nullptr, context};
}
constexpr FunctionName noContext(std::u16string_view name) {
  return {name, Handling::noContext, -1, -1, 0, nullptr, nullptr};
}

// Works on a copy passed by value and returns it, so the rows are still built as constants and the
// helpers above need no checker parameter.
constexpr FunctionName withChecker(FunctionName name, ValueCheckCallback checker) {
  name.checker = checker;
  return name;
}

// The recognised names, letter by letter in the order they are tried (a name matches only when '(' follows it).
// A name without a checker is recognised and its arguments are not checked.
constexpr FunctionName namesA[] = {withChecker(fn(u"abs", 2023042700), function_checkers::abs),
                                   withChecker(fn(u"add", 2022061703), function_checkers::add),
                                   withChecker(fn(u"anchor", 2024060302), function_checkers::anchor),
                                   withChecker(fn(u"anchored", 2025121601), function_checkers::anchored),
                                   withChecker(fn(u"anchor-size", 2024060306), function_checkers::anchorSize),
                                   withChecker(fn(u"annotation", 2020070705), function_checkers::identifier),
                                   withChecker(fn(u"acos", 2023042604), function_checkers::inverseTrigonometric),
                                   withChecker(fn(u"asin", 2023042605), function_checkers::inverseTrigonometric),
                                   withChecker(fn(u"atan", 2023042606), function_checkers::inverseTrigonometric),
                                   withChecker(fn(u"atan2", 2023042607), function_checkers::atan2),
                                   withChecker(fn(u"attr", 2014120900), function_checkers::attr)};
constexpr FunctionName namesB[] = {withChecker(fn(u"blur", 2014112605), function_checkers::blur),
                                   withChecker(fn(u"brightness", 2014112606), function_checkers::filterAmount)};

constexpr FunctionName namesC[] = {
    withChecker(fn(u"calc", 2014121100, 2014121101), function_checkers::calc),
    withChecker(fn(u"calc-size", 2025020200, 2025020201), function_checkers::calcSize),
    withChecker(fn(u"character-variant", 2020070702), function_checkers::identifierList),
    withChecker(fn(u"circle", 2014112500), function_checkers::circle),
    withChecker(fn(u"clamp", 2020081300, 2020081301), function_checkers::clamp),
    colour(u"color"),
    withChecker(fn(u"color-contrast", 2022041503, 2022041504), function_checkers::colorContrast),
    withChecker(fn(u"color-mix", 2022041500, 2022041501), function_checkers::colorMix),
    withChecker(fn(u"conic-gradient", 2018041803, -1, 0, Handling::conic), function_checkers::conicGradient),
    withChecker(fn(u"contrast", 2014112607), function_checkers::filterAmount),
    withChecker(fn(u"contrast-color", 2025093004, 2025093005), function_checkers::contrastColor),
    withChecker(fn(u"cos", 2023042602), function_checkers::trigonometric),
    withChecker(fn(u"counter", 2016100304, 2016100305), function_checkers::counter),
    withChecker(fn(u"counters", 2016100306, 2016100307), function_checkers::counters),
    withChecker(fn(u"cross-fade", 2020092200, 2020092201), function_checkers::crossFade),
    withChecker(fn(u"cubic-bezier", 2014120500), function_checkers::cubicBezier),
    withChecker(fn(u"cue", 2020051403), function_checkers::selectorArgument)};
constexpr FunctionName namesD[] = {withChecker(fn(u"device-cmyk", 2021091502), function_checkers::deviceCmyk),
                                   withChecker(fn(u"drop-shadow", 2014112613), function_checkers::dropShadow),
                                   withChecker(fn(u"dir", 2020051806), function_checkers::dir),
                                   withChecker(fn(u"dynamic-range-limit-mix", 2026032002),
                                               function_checkers::dynamicRangeLimitMix)};
constexpr FunctionName namesE[] = {
    withChecker(fn(u"ellipse", 2014112502), function_checkers::ellipse),
    withChecker(fn(u"element", 2018112102), function_checkers::element),
    withChecker(fn(u"env", 2019052200, 2019052201, 0, Handling::env), function_checkers::env),
    withChecker(fn(u"exp", 2023042714), function_checkers::exp),
    withChecker(fn(u"expression", 2026021200), function_checkers::expression)};
constexpr FunctionName namesF[] = {withChecker(fn(u"fit-content", 2018091301), function_checkers::fitContent),
                                   withChecker(fn(u"font-format", 2024031306, 2024031307), function_checkers::fontFormat),
                                   withChecker(fn(u"font-tech", 2024031308, 2024031309), function_checkers::tech),
                                   withChecker(fn(u"format", 2019031200, 2019031201), function_checkers::format)};
constexpr FunctionName namesG[] = {withChecker(fn(u"grayscale", 2014112607), function_checkers::filterAmount)};
// The colour names with and without an alpha letter are separate rows because a row matches the
// whole name up to the parenthesis: "hsla(" is not taken by the hsl row, although that one is
// tried first.
constexpr FunctionName namesH[] = {withChecker(fn(u"has", 2024100801), function_checkers::selectorArgument),
                                   withChecker(fn(u"heading", 2025111201), function_checkers::heading),
                                   colour(u"hsl"),
                                   colour(u"hsla"),
                                   withChecker(fn(u"hue-rotate", 2014112612), function_checkers::hueRotate),
                                   colour(u"hwb"),
                                   withChecker(fn(u"highlight", 2023100201), function_checkers::identifier),
                                   withChecker(fn(u"host", 2020092500), function_checkers::selectorArgument),
                                   withChecker(fn(u"host-context", 2020051802), function_checkers::selectorArgument),
                                   withChecker(fn(u"hypot", 2023042710), function_checkers::hypot)};
constexpr FunctionName namesI[] = {withChecker(fn(u"if", 2025092600), function_checkers::ifFunction),
                                   withChecker(fn(u"ident", 2025092800), function_checkers::ident),
                                   withChecker(fn(u"image", 2018112100), function_checkers::image),
                                   withChecker(fn(u"image-set", 2020092301), function_checkers::imageSet),
                                   withChecker(fn(u"inset", 2014112400), function_checkers::inset),
                                   withChecker(fn(u"inset-area", 2024060303), function_checkers::insetArea),
                                   withChecker(fn(u"invert", 2014112608), function_checkers::filterAmount)};
constexpr FunctionName namesL[] = {
    colour(u"lab"),
    withChecker(fn(u"lang", 2024080500, 2024080501), function_checkers::lang),
    withChecker(fn(u"layer", 2022071504), function_checkers::layer),
    colour(u"lch"),
    withChecker(fn(u"leader", 2016100300, 2016100301), function_checkers::leader),
    withChecker(fn(u"light-dark", 2024040201, 2024040202), function_checkers::lightDark),
    withChecker(fn(u"linear-gradient", 2023031604, 2023031605), StyleObject::checkLinearGradientFunction),
    withChecker(fn(u"linear", 2023021600, 2023021601), function_checkers::linear),
    withChecker(fn(u"local", 2020070606, 2020070607), function_checkers::local),
    withChecker(fn(u"log", 2023042712), function_checkers::log)};
// The order of the minmax rows carries the choice. Without a context name both context rows
// decline and the noContext row accepts the function unchecked. With u"grid-track-size" the first
// row declines and the second runs trackMinmax. With some other context name all three decline,
// and the function stays unrecognised.
constexpr FunctionName namesM[] = {
    withChecker(fn(u"matrix", 2014112517), function_checkers::matrix),
    withChecker(fn(u"matrix3d", 2014112518), function_checkers::matrix3d),
    withChecker(fn(u"max", 2020081305, 2020081306), function_checkers::maxMin),
    withChecker(fn(u"min", 2020081303, 2020081304), function_checkers::maxMin),
    withChecker(inContext(u"minmax", 2018091303, u"grid-fixed-size"), function_checkers::fixedMinmax),
    withChecker(inContext(u"minmax", 2018091302, u"grid-track-size"), function_checkers::trackMinmax),
    noContext(u"minmax"),
    withChecker(fn(u"mod", 2023042708), function_checkers::mod)};
constexpr FunctionName namesN[] = {
    withChecker(fn(u"nth-child", 2024031101, 2024031300), function_checkers::nthChild),
    withChecker(fn(u"nth-col", 2024031204, 2024031301), function_checkers::nthCol),
    withChecker(fn(u"nth-last-child", 2024031201, 2024031302), function_checkers::nthChild),
    withChecker(fn(u"nth-last-col", 2024031205, 2024031303), function_checkers::nthCol),
    withChecker(fn(u"nth-last-of-type", 2024031203, 2024031304), function_checkers::nthOfType),
    withChecker(fn(u"nth-of-type", 2024031202, 2024031305), function_checkers::nthOfType)};
constexpr FunctionName namesO[] = {colour(u"oklab"), colour(u"oklch"),
                                   withChecker(fn(u"opacity", 2014112609), function_checkers::filterAmount),
                                   withChecker(fn(u"ornaments", 2020070704), function_checkers::identifier)};
constexpr FunctionName namesP[] = {withChecker(fn(u"perspective", 2014112600), function_checkers::perspective),
                                   withChecker(fn(u"polygon", css_ids::msgPolygonInvalid), function_checkers::polygon),
                                   withChecker(fn(u"paint", 2021090304), function_checkers::paint),
                                   withChecker(fn(u"path", 2020050701), function_checkers::path),
                                   withChecker(fn(u"part", 2020051203), function_checkers::part),
                                   withChecker(fn(u"picker", 2025062705), function_checkers::picker),
                                   withChecker(fn(u"pow", 2023042717), function_checkers::pow),
                                   withChecker(fn(u"palette-mix", 2024012400), function_checkers::paletteMix),
                                   withChecker(fn(u"progress", 2025092504), function_checkers::progress)};
// The radial gradients pass registerGradient, which makes registerChecker set GradientSeen on the
// outer value. The four repeat rows differ only in context, id and checker, and the noContext row
// behind them accepts repeat() where the caller named no context.
constexpr FunctionName namesR[] = {
    withChecker(fn(u"ray", 2020050700), function_checkers::ray),
    withChecker(fn(u"random", 2026032100), function_checkers::random),
    withChecker(fn(u"radial-gradient", 2014120203, -1, SubValueCheck::registerGradient),
                function_checkers::radialGradient),
    withChecker(fn(u"rect", 2014112604), function_checkers::rect),
    withChecker(fn(u"rem", 2023042707), function_checkers::rem),
    withChecker(fn(u"reversed", 2022051100), function_checkers::reversed),
    colour(u"rgb"),
    colour(u"rgba"),
    withChecker(fn(u"rotate", 2014112514), function_checkers::rotate),
    withChecker(fn(u"rotate3d", 2014112603), function_checkers::rotate3d),
    withChecker(fn(u"rotateX", 2014112503), function_checkers::rotate),
    withChecker(fn(u"rotateY", 2014112504), function_checkers::rotate),
    withChecker(fn(u"rotateZ", 2014112505), function_checkers::rotate),
    withChecker(fn(u"round", 2023042705), function_checkers::round),
    withChecker(fn(u"repeating-linear-gradient", 2023031606, 2023031607), StyleObject::checkLinearGradientFunction),
    withChecker(fn(u"repeating-radial-gradient", 2014120204, -1, SubValueCheck::registerGradient),
                function_checkers::radialGradient),
    withChecker(fn(u"repeating-conic-gradient", 2018041804, -1, 0, Handling::conic), function_checkers::conicGradient),
    withChecker(inContext(u"repeat", 2018091304, u"grid-fixed-repeat"), function_checkers::fixedRepeat),
    withChecker(inContext(u"repeat", 2018091305, u"grid-auto-repeat"), function_checkers::autoRepeat),
    withChecker(inContext(u"repeat", 2019061101, u"grid-subgrid-repeat"), function_checkers::subgridRepeat),
    withChecker(inContext(u"repeat", 2018091702, u"grid-track-repeat"), function_checkers::trackRepeat),
    noContext(u"repeat"),
    withChecker(fn(u"running", 2024050200), function_checkers::running)};
constexpr FunctionName namesS[] = {withChecker(fn(u"saturate", 2014112610), function_checkers::filterAmount),
                                   withChecker(fn(u"scale", 2014112601), function_checkers::scale),
                                   withChecker(fn(u"scale3d", 2014112519), function_checkers::scale3d),
                                   withChecker(fn(u"scaleX", 2014112506), function_checkers::scaleAxis),
                                   withChecker(fn(u"scaleY", 2014112507), function_checkers::scaleAxis),
                                   withChecker(fn(u"scaleZ", 2014112508), function_checkers::scaleAxis),
                                   withChecker(fn(u"scroll", 2024041801), function_checkers::scroll),
                                   withChecker(fn(u"scroll-button", 2025062701), function_checkers::scrollButton),
                                   withChecker(fn(u"selector", 2021081001), function_checkers::selector),
                                   withChecker(fn(u"sepia", 2014112611), function_checkers::filterAmount),
                                   withChecker(fn(u"shape", 2025100101), function_checkers::shape),
                                   withChecker(fn(u"sibling-count", 2025092401), function_checkers::siblingNumber),
                                   withChecker(fn(u"sibling-index", 2025092402), function_checkers::siblingNumber),
                                   withChecker(fn(u"sign", 2023042703), function_checkers::sign),
                                   withChecker(fn(u"sin", 2023042600), function_checkers::trigonometric),
                                   withChecker(fn(u"skew", 2014112602), function_checkers::skew),
                                   withChecker(fn(u"skewX", 2014112509), function_checkers::skewAxis),
                                   withChecker(fn(u"skewY", 2014112510), function_checkers::skewAxis),
                                   withChecker(fn(u"slotted", 2020051301), function_checkers::selectorArgument),
                                   withChecker(fn(u"sqrt", 2023042718), function_checkers::sqrt),
                                   withChecker(fn(u"steps", 2014120503), function_checkers::steps),
                                   withChecker(fn(u"style", 2022120605), function_checkers::style),
                                   withChecker(fn(u"styleset", 2020070701), function_checkers::identifierList),
                                   withChecker(fn(u"stylistic", 2020070700), function_checkers::identifier),
                                   withChecker(fn(u"superellipse", 2025091800), function_checkers::superellipse),
                                   withChecker(fn(u"supports", 2022071506), function_checkers::supports),
                                   withChecker(fn(u"swash", 2020070703), function_checkers::identifier),
                                   withChecker(fn(u"symbols", 2021090208), function_checkers::symbols)};
constexpr FunctionName namesT[] = {withChecker(fn(u"tan", 2023042601), function_checkers::trigonometric),
                                   withChecker(fn(u"target-counter", 2021090202), function_checkers::targetFunction),
                                   withChecker(fn(u"target-counters", 2021090203), function_checkers::targetFunction),
                                   withChecker(fn(u"target-text", 2021090204), function_checkers::targetFunction),
                                   withChecker(fn(u"tech", 2023041004), function_checkers::tech),
                                   withChecker(fn(u"translate", 2014112515), function_checkers::translate),
                                   withChecker(fn(u"translate3d", 2014112516), function_checkers::translate3d),
                                   withChecker(fn(u"translateX", 2014112511), function_checkers::translateAxis),
                                   withChecker(fn(u"translateY", 2014112512), function_checkers::translateAxis),
                                   withChecker(fn(u"translateZ", 2014112513), function_checkers::translateZ),
                                   withChecker(fn(u"type", 2021090304), function_checkers::type)};
// The row is written out because no helper above builds a url row. Its checker is null: tryName
// matches the name and calls checkUrlFunction, so no argument list is split for url().
constexpr FunctionName namesU[] = {{u"url", Handling::url, -1, -1, 0, nullptr, nullptr}};
constexpr FunctionName namesV[] = {
    withChecker(fn(u"var", 2014112513, 2016052301, 0, Handling::var), function_checkers::var),
    withChecker(fn(u"view", 2023033101), function_checkers::view),
    withChecker(fn(u"view-transition-group", 2023100602), function_checkers::viewTransitionPseudo),
    withChecker(fn(u"view-transition-image-pair", 2023100603), function_checkers::viewTransitionPseudo),
    withChecker(fn(u"view-transition-new", 2023100605), function_checkers::viewTransitionPseudo),
    withChecker(fn(u"view-transition-old", 2023100604), function_checkers::viewTransitionPseudo)};
constexpr FunctionName namesW[] = {withChecker(fn(u"where", 2020052204), function_checkers::selectorArgument)};
constexpr FunctionName namesX[] = {withChecker(fn(u"xywh", 2024040300), function_checkers::xywh)};

// The default is an empty range, for which the search loop of the dispatcher runs zero times.
struct NameRange {
  const FunctionName *first = nullptr;
  size_t count = 0;
};

// The length is deduced from the array, so a row can be added to a table without changing a count
// anywhere.
template <size_t N> constexpr NameRange range(const FunctionName (&names)[N]) { return {names, N}; }

// The names of a first letter (a to x; j, k and q have none).
NameRange namesOf(char16_t first) {
  // The letter is lowered first, so "Calc(" and "calc(" reach the same table. A row must stand in
  // the table of its own first letter: a name entered under another letter would not be tried.
  switch (ascii_names::lower(first)) {
  case u'a': return range(namesA);
  case u'b': return range(namesB);
  case u'c': return range(namesC);
  case u'd': return range(namesD);
  case u'e': return range(namesE);
  case u'f': return range(namesF);
  case u'g': return range(namesG);
  case u'h': return range(namesH);
  case u'i': return range(namesI);
  case u'l': return range(namesL);
  case u'm': return range(namesM);
  case u'n': return range(namesN);
  case u'o': return range(namesO);
  case u'p': return range(namesP);
  case u'r': return range(namesR);
  case u's': return range(namesS);
  case u't': return range(namesT);
  case u'u': return range(namesU);
  case u'v': return range(namesV);
  case u'w': return range(namesW);
  case u'x': return range(namesX);
  // Besides the letters without a table this takes digits, '-' and other characters. A name
  // beginning with "--" therefore tries no row and goes on to the unknown-name report, which is
  // where custom functions are told apart.
  default: return {};
  }
}

using value_common::isQuiet;

bool sameContext(const char16_t *given, const char16_t *wanted) {
  // A missing context matches no row, and the null test has to come before the view is built from
  // the pointer. The texts are compared, not the addresses, so a caller may pass its own copy of
  // the context name.
  return given && std::u16string_view(given) == std::u16string_view(wanted);
}

// The var() and env() notes of the value level.
void addVarFunctionNote(StyleChecker &checker, StyleObject &value, StyleToken &token) {
  checker.addVarFunctionNote(value, token);
}
void addEnvFunctionNote(StyleChecker &checker, StyleObject &value, StyleToken &token) {
  checker.addEnvFunctionNote(value, token);
}

// Whether the value (or the value it is nested in) is a declaration of a style attribute, whose url() links the
// attribute's own scan records.
bool inStyleAttribute(const StyleObject &value) {
  // The climb needs both the Nested mark and a parent, and stops at the first value that lacks one
  // of them. Only the value reached there is asked for its block, since an argument list nested in
  // a declaration need not have one of its own.
  const StyleObject *top = &value;
  while ((top->contextFlags & StyleObject::Nested) && top->parent) top = top->parent;
  // A value without a block counts as not being in a style attribute, so its url() is recorded as
  // a link.
  return top->block && (top->block->wordA & StyleDeclarationBlock::StyleAttributeRule) != 0;
}

// The url() check: the value text check of the function's text, which checks the quoting, the units an unquoted URL
// must escape and data: URIs, and records the URL as a link of the document labelled after the value and located
// at the text between the parentheses (so a fragment-only URL is located at its fragment).
void checkUrlFunction(StyleChecker &checker, SubValueCheck &check) {
  StyleToken &token = *check.functionToken;
  // One link per url(): quiet trials and later dispatches of the same token record nothing.
  if (!token.source() || isQuiet(*check.outer) || (token.tokenFlags & function_token::dispatched) != 0) return;
  // The mark is set before the check runs and only after the quiet test above. A quiet trial thus
  // leaves the token unmarked, and the later pass with messages still records the link.
  token.tokenFlags |= function_token::dispatched;
  // The text covers the whole token, with the name and the parentheses, since the value text check
  // is told the function name and looks at the complete call.
  StyleText whole(*token.source(), token.start(), token.start() + token.rawLength());
  StyleValueTextCheck url;
  url.object = check.outer;
  url.text = &whole;
  url.functionName = u"url";
  url.flags = StyleValueTextCheck::urlArgument | StyleValueTextCheck::quotedArgumentAllowed;
  url.engine = &checker.engine;
  url.urlFunction = &token;
  url.recordLink = !inStyleAttribute(*check.outer);
  url.run();
}

// Runs one entry of the table; true when it recognised the function.
bool tryName(StyleChecker &checker, SubValueCheck &check, const FunctionName &entry) {
  // False means "not this row" and lets the dispatcher try the next one; true ends the search.
  // True says nothing about the arguments: a function with invalid arguments is recognised all the
  // same.
  switch (entry.handling) {
  case Handling::checker:
    return check.registerChecker(entry.name, entry.checker, entry.invalidId, entry.noArgumentsId, entry.flags);
  case Handling::colour: return check.checkColorFunction(entry.name);
  case Handling::url: {
    StyleToken &token = *check.functionToken;
    // This branch tests the name itself because checkUrlFunction does not. It answers true even
    // when that function returns early, for example in a quiet trial, so url() is not then
    // reported as unknown.
    if ((token.tokenFlags & StyleToken::notFunctionCall) != 0) return false;
    if (!token.isFunctionNamed(entry.name, nullptr)) return false;
    checkUrlFunction(checker, check);
    return true;
  }
  case Handling::var:
  case Handling::env:
    // The note depends on the name having matched, so registration comes first. registerChecker
    // also answers true for a token dispatched earlier, and the note function is called in that
    // case too.
    if (!check.registerChecker(entry.name, entry.checker, entry.invalidId, entry.noArgumentsId, 0)) return false;
    if (entry.handling == Handling::var)
      addVarFunctionNote(checker, *check.outer, *check.functionToken);
    else
      addEnvFunctionNote(checker, *check.outer, *check.functionToken);
    return true;
  case Handling::conic: {
    // The flags hang on an option of the running engine, so they cannot stand in the constant
    // table and are chosen at each call.
    const uint32_t flags = markup::isLegacyEnabled(checker.engine) ? 7 : 1;
    return check.registerChecker(entry.name, entry.checker, entry.invalidId, entry.noArgumentsId, flags);
  }
  case Handling::inContext:
    // The context is compared before registerChecker is called, because that call would set
    // recognised and mark the token as dispatched on a matching name. A later row for the right
    // context could then no longer take the function.
    if (!sameContext(check.contextName, entry.contextName)) return false;
    return check.registerChecker(entry.name, entry.checker, entry.invalidId, entry.noArgumentsId, 0);
  case Handling::noContext:
    // Another context name leaves the name untried: the search goes on with the next name.
    return check.contextName == nullptr && check.nameIs(entry.name);
  }
  return false;
}

// The text before the token's first '(' (the whole text when it has none), prefix included.
std::u16string_view nameBeforeParen(const StyleToken &token) {
  // For "-webkit-foo(1)" the result is "-webkit-foo", so a report shows the name as written,
  // unlike functionName, which may have lost its prefix. The result is a view into the token's
  // text and must not outlive it.
  const std::u16string_view text = token.text();
  const size_t paren = text.find(u'(');
  return paren == std::u16string_view::npos ? text : text.substr(0, paren);
}

// A warning for a call of a "--" function, at most three times a run.
void reportCustomFunction(StyleChecker &checker, SubValueCheck &check, std::u16string_view name) {
  StyleToken &token = *check.functionToken;
  // The call is counted before anything else is built. Over the limit the token is still marked as
  // reported, so a further pass over the same token returns early in reportUnknownFunction and
  // does not raise the counter again.
  if (checker.incrementCounter(customFunctionCounter) > customFunctionLimit) {
    token.tokenFlags |= function_token::unknownReported;
    return;
  }
  StrStore text = cssMessageText(CssMessage::customFunction, {name});
  text.appendWord(cssSentence(CssSentence::customFunctionSupport));
  appendMessageLimitNote(text, customFunctionLimit);
  const int32_t answer = addCssEntry(checker, 0x2000003, CssMessage::customFunction, text,
                                     StyleObject::messageLocationOf(token));
  // When bit 0 of the answer is set, the count is given back and the token stays unmarked. The
  // message then uses up none of the three places, and a later pass may report the same call.
  if (answer & 1)
    checker.giveBackCount(customFunctionCounter);
  else
    token.tokenFlags |= function_token::unknownReported;
}

// The integer of an event-program variable read back: a missing one keeps its default, a string reads as a
// decimal number, a float is truncated, any other kind is 0.
int64_t readBackInt(InterpreterW &in, std::u16string_view name, int64_t fallback) {
  // A missing variable and one of an unusable kind are treated differently. If the program removes
  // oucfm_msgflags, the default 3 stands and the message goes out; if it stores a list there, the
  // result is 0, which drops the message.
  const ValueClass *value = in.variables.find(std::u16string_view(name));
  if (!value) return fallback;
  if (value->isString() || value->isFloat() || value->isInteger()) return value->toInt();
  return 0;
}

// A text of an event-program variable read back: a string replaces the prepared text, another kind empties it.
void readBackText(InterpreterW &in, std::u16string_view name, StrStore &text) {
  const ValueClass *value = in.variables.find(std::u16string_view(name));
  // The caller has already put the prepared wording into text, so returning here leaves that
  // wording in force.
  if (!value) return;
  if (value->isString()) {
    // The units are copied by count after the store is emptied, so the new text replaces the
    // prepared one and is not added to it.
    const std::u16string_view units = value->stringView();
    text.setString(u"");
    text.appendChars(units.data(), units.size());
  } else {
    text.setString(u"");
  }
}

// The report of a name that is not recognised, reworded by the configuration's event program. The oucfm_ variables
// are values the program reads and sets; nothing of them is ever run as program text.
void reportUnknownFunction(StyleChecker &checker, SubValueCheck &check) {
  StyleToken &token = *check.functionToken;
  const std::u16string_view name = nameBeforeParen(token);
  // A token that begins with '(' has no name to report. The flag keeps a token that is visited
  // several times from giving the same message again.
  if (name.empty() || (token.tokenFlags & function_token::unknownReported) != 0) return;
  // The two flags hold an answer found earlier: notDashedFunction rules the custom report out,
  // dashedFunction settles it the other way, and only with neither set is the token's text
  // examined by isDashedFunction(). Custom functions leave here, so the event program is not run
  // for them.
  if ((token.tokenFlags & StyleToken::notDashedFunction) == 0 &&
      ((token.tokenFlags & StyleToken::dashedFunction) != 0 || token.isDashedFunction())) {
    reportCustomFunction(checker, check, name);
    return;
  }

  StrStore suggestion;
  // The suggestion is kept apart from the message text so that the program can change or empty it
  // alone. For "greyscale(1)" it holds the grayscale sentence; for other names it starts out
  // empty.
  if (ascii_names::equalsNoCase(name, u"greyscale")) suggestion.setString(cssSentence(CssSentence::grayscaleInstead));
  StrStore text;
  appendCssSentence(text, CssSentence::unknownFunction, {name});
  // Only theme(), in any letter case, gets an id of its own; the others start with -1. The program
  // sees this value and may replace it.
  const int32_t prepared = ascii_names::equalsNoCase(name, u"theme") ? css_ids::idThemeFunction : -1;

  InterpreterW &in = checker.interpreter();
  // The seven oucfm_ variables are written afresh before each run, so nothing that an earlier
  // report or its program left in them reaches this one. A variable added to the exchange needs
  // the same treatment.
  in.variables.findOrAdd(std::u16string_view(u"oucfm_function"))->setString(name);
  in.variables.findOrAdd(std::u16string_view(u"oucfm_msgappend"))->setString(suggestion);
  in.variables.findOrAdd(std::u16string_view(u"oucfm_msgtext"))->setString(text);
  StrStore categoryName;
  program_messages::getCategoryName(in, categoryName, categoryGeneral);
  in.variables.findOrAdd(std::u16string_view(u"oucfm_msgcat"))->setString(categoryName);
  in.variables.findOrAdd(std::u16string_view(u"oucfm_msgflags"))->setInteger(3);
  in.variables.findOrAdd(std::u16string_view(u"oucfm_msgid"))->setInteger(prepared);
  in.variables.findOrAdd(std::u16string_view(u"oucfm_msgtype"))->setInteger(16);

  // Emptying the error record first makes sure that an error found after the run comes from this
  // run and not from an earlier program.
  in.errorInfo.clear();
  // The mask belongs to the shared interpreter. It is saved before the run and put back straight
  // after it, so a change made during the event program does not carry over to the programs that
  // run later.
  const uint32_t savedMask = in.programTypeMask;
  VarStore result;
  // The result is not looked at: the program answers only through the variables, which are read
  // back below.
  in.runFunction(result, eventProgram, -1, InterpreterW::allowMissing);
  in.programTypeMask = savedMask;
  // An error does not stop the report. It is printed and cleared, and the message is then built
  // from the variables as they stand, including those the program had changed before it failed.
  if (in.errorInfo.hasError()) {
    StrStore error;
    in.errorInfo.getText(error);
    in.errorInfo.clear();
    css_run::printErrorArgs(checker.engine, 460, nullptr, eventProgram.data(), error.c_str());
  }

  readBackText(in, u"oucfm_msgappend", suggestion);
  readBackText(in, u"oucfm_msgtext", text);
  // The defaults repeat the values set before the run, here 3 and further down 16, so a program
  // that deletes a variable gets the same result as one that leaves it alone. Each pair has to be
  // changed together.
  const int64_t flags = readBackInt(in, u"oucfm_msgflags", 3);
  const int64_t id = readBackInt(in, u"oucfm_msgid", prepared);
  const int64_t type = readBackInt(in, u"oucfm_msgtype", 16);
  // Zero flags are the program's way to drop the message. The token is not marked on this path, so
  // a later dispatch of it that asks for the report runs the program again.
  if (flags == 0) return;
  // The suggestion is joined only after both texts have been read back. A program that empties
  // oucfm_msgappend thus gets the main text alone, even if it left oucfm_msgtext untouched.
  if (!suggestion.isEmpty()) text.appendWord(suggestion);
  // The category goes on as the variable's value, not as text, so whatever kind of value the
  // program stored there is passed along. The pointer is null when the program removed the
  // variable.
  const ValueClass *category = in.variables.find(std::u16string_view(u"oucfm_msgcat"));
  const Location where = StyleObject::messageLocationOf(token);
  const int32_t answer = program_messages::addMessageWithCategoryValue(
      in, static_cast<int32_t>(flags), static_cast<int32_t>(id), static_cast<uint32_t>(type), category, text, &where);
  // As with custom functions, bit 0 of the answer leaves the token unmarked, so that it can be
  // reported on a later pass.
  if ((answer & 1) == 0) token.tokenFlags |= function_token::unknownReported;
}

// Marks every value that encloses object (its parent, and so on while the value just marked is nested) as having
// seen a failure inside a quiet trial.
void markQuietFailureAbove(StyleObject &object) {
  // The object itself is not marked; a caller that needs that does it first, as registerChecker
  // does. With arguments inside outer inside top, a call for outer marks only top, and a call for
  // a value that is not nested marks nothing.
  StyleObject *value = &object;
  while ((value->contextFlags & StyleObject::Nested) != 0 && value->parent) {
    value = value->parent;
    value->contextFlags |= StyleObject::QuietFailure;
  }
}

} // namespace

// --- the record -----------------------------------------------------------------------------------------------------

SubValueCheck::SubValueCheck(StyleObject &outerValue, StyleToken &token)
    : arguments(outerValue.engine), outer(&outerValue), functionToken(&token) {
  arguments.name.vendorPrefix = StyleToken::prefixUnclassified;
  arguments.value.vendorPrefix = StyleToken::prefixUnclassified;
  arguments.substitutionState = 255;
  const std::u16string_view text = token.text();
  // An empty token leaves functionName unset. checkFunctionValue returns at once on an empty name,
  // before it would read its first character.
  if (text.empty()) return;
  // A name with an unknown prefix ("-foo-calc(") is tested as written.
  token.splitVendorPrefix();
  // The prefix can be read only after splitVendorPrefix has run. An unknown one becomes id 0, the
  // same as no prefix. For "-foo-calc(" the name then still begins with '-', so namesOf finds no
  // table and the function ends as unknown.
  functionPrefixId = token.vendorPrefix == StyleToken::prefixUnclassified ? 0 : token.vendorPrefix;
  functionName = token.hasUnprefixedName() ? token.unprefixedName() : token.text();
}

SubValueCheck::~SubValueCheck() {
  // Without a pool this object took no list, so there is nothing to give back.
  if (!tokenPool) return;
  arguments.tokens.clear();
  // The pool works as a stack: the last list taken is the first returned. If two are in use and a
  // nested function takes slot 2, the count is 3; here it falls to 2 and slot 2 gets its list
  // back. This holds only while nested checks end before the ones around them.
  std::vector<StyleToken> &slot = tokenPool->argumentTokenLists[--tokenPool->argumentTokenListsInUse];
  slot.swap(arguments.tokens);
}

bool SubValueCheck::nameIs(std::u16string_view name) const {
  // A null view means that no name was set by the constructor, and such a check matches no row.
  if (!functionName.data() || !functionToken) return false;
  return functionToken->isFunctionNamed(functionName, name, nullptr);
}

bool SubValueCheck::registerChecker(std::u16string_view name, ValueCheckCallback callback, int32_t invalidId,
                                    int32_t noArgumentsId, uint32_t flags) {
  if (!nameIs(name)) return false;
  // This is set as soon as the name matches, before any early return, so a function whose
  // arguments are not examined this time still does not count as unknown.
  recognised = true;
  StyleToken &token = *functionToken;
  // A token checked with messages is not checked again, which keeps its messages from appearing
  // twice. A quiet trial must still learn about a failure, so it reads invalidReported and marks
  // the outer value and those above it.
  if ((token.tokenFlags & function_token::dispatched) != 0) {
    // Checked before with messages: a quiet trial learns the verdict it kept.
    if (isQuiet(*outer) && (token.tokenFlags & function_token::invalidReported) != 0) {
      outer->contextFlags |= StyleObject::QuietFailure;
      markQuietFailureAbove(*outer);
    }
    return true;
  }
  // A quiet trial leaves no mark. If it did, the later pass with messages would return above and
  // report nothing.
  if (!isQuiet(*outer)) token.tokenFlags |= function_token::dispatched;

  // The arguments take a pooled token list, so that its room is reused from function to function.
  if (StyleChecker *checker = outer->getStyleChecker(); checker && !tokenPool) {
    // The pool grows by one list only when all existing ones are in use, so its size follows the
    // deepest nesting met. A taken list is swapped into the arguments and not referred to in
    // place, so growth caused by a nested function does not disturb it.
    if (checker->argumentTokenLists.size() <= checker->argumentTokenListsInUse)
      checker->argumentTokenLists.emplace_back();
    arguments.tokens.swap(checker->argumentTokenLists[checker->argumentTokenListsInUse++]);
    arguments.tokens.clear();
    tokenPool = checker;
  }
  // The arguments: the text behind the '(' that follows the name (a token of no source is read from a copy).
  const std::u16string_view raw = token.source() ? token.rawText() : token.text();
  // The offset counts from the token's start in the raw text. For "calc(1px + 2px)" starting at 10
  // the parenthesis is at 4, and the arguments begin at 10 + 4 + 1 = 15.
  const size_t paren = raw.find(u'(');
  if (paren != std::u16string_view::npos) {
    if (token.source()) {
      arguments.splitFunctionText(token, token.start() + static_cast<uint32_t>(paren) + 1);
    } else {
      // The copy is owned by this object, since the argument tokens refer to it and must find it
      // for as long as the check lives. The new token starts at 0, so the parenthesis offset needs
      // no start added.
      ownSource = std::make_unique<StyleSource>(StyleSource::unplaced(raw));
      const StyleToken placed(*ownSource, 0, ownSource->size());
      arguments.splitFunctionText(placed, static_cast<uint32_t>(paren) + 1);
    }
  }
  arguments.prefixId = functionPrefixId;
  arguments.inheritFlags(*outer);
  arguments.stateFlags |= outer->stateFlags & StyleObject::AttributeValue;
  // The parent and the Nested mark belong together: the climbs in inStyleAttribute,
  // functionVerdictKey and markQuietFailureAbove stop if either is missing. Both must be in place
  // before the checker runs, or failures and settings of the enclosing values would not be found
  // from the arguments.
  arguments.parent = outer;
  arguments.contextFlags |= StyleObject::Nested;

  if (flags & registerExperimental) {
    // Only the two conic names have a note id of their own; another name registered with this flag
    // passes -1. Without an engine the note is left out, but the check goes on.
    const int32_t id = ascii_names::equalsNoCase(name, u"conic-gradient")             ? css_ids::idConicNote
                       : ascii_names::equalsNoCase(name, u"repeating-conic-gradient") ? css_ids::idRepeatingConicNote
                                                                                      : -1;
    if (outer->engine) addExperimentalFunctionNote(*outer->engine, arguments, token, id, flags & registerShortNote);
  }
  if (flags & registerGradient) outer->stateFlags |= StyleObject::GradientSeen;

  // The ids and the callback are stored here because runChecker takes no parameters. With a null
  // callback the function returns true with the arguments split but not examined.
  invalidMessageId = invalidId;
  noArgumentsMessageId = noArgumentsId;
  checker = callback;
  if (checker) runChecker();
  return true;
}

bool SubValueCheck::checkColorFunction(std::u16string_view name) {
  if (!nameIs(name)) return false;
  recognised = true;
  StyleToken &token = *functionToken;
  const std::u16string_view raw = token.rawText();
  const size_t paren = raw.find(u'(');
  // Without a source, a parenthesis or an engine there is nothing the text check could work on.
  // The function still counts as recognised, so it is not reported as unknown.
  if (!token.source() || paren == std::u16string_view::npos || !outer->engine) return true;
  // The range is cut down to the text between the parentheses. For "rgb(1,2,3)" starting at 20 the
  // end is 30, or 29 without the ')', and the start is 20 + 3 + 1 = 24, which leaves "1,2,3". An
  // unclosed "rgb(" keeps its end and gives an empty range.
  uint32_t last = token.start() + token.rawLength();
  if (last > token.start() && token.source()->at(last - 1) == u')') --last;
  // The token built from this range is a local that hides the member called arguments. For colour
  // functions the member stays unsplit, so code that runs later must not expect tokens in it.
  const uint32_t first = token.start() + static_cast<uint32_t>(paren) + 1;
  // The text checks of the colour functions (rgb() to oklch()) over the argument text; a valid value is a <color>.
  const StyleToken arguments(*token.source(), first, std::max(first, last));
  const bool quiet = (outer->contextFlags & StyleObject::Quiet) != 0;
  // Checked before with messages (here or by the colour test): the arguments are not checked again, and a quiet
  // trial takes the verdict from a quiet run.
  const bool checkedBefore = (token.tokenFlags & function_token::dispatched) != 0;
  if (checkedBefore && !quiet) return true;
  // No stored verdict is used here, unlike in registerChecker: a quiet trial runs the text check
  // again, even for a token already marked as dispatched.
  const uint32_t flags = quiet ? StyleValueTextCheck::quiet : 0;
  // The text check may report text left over in the outer value, whose explanation passes over its function
  // tokens again: the mark goes on first, so this token is not dispatched a second time meanwhile.
  if (!quiet) token.tokenFlags |= function_token::argumentsExamined | function_token::dispatched;
  // The phase may be null, and then the check runs without a nesting limit.
  CssValuePhase *styleChecker = outer->valuePhase();
  if (styleChecker && !styleChecker->enterNesting(token, quiet)) return true;
  // The exit object is made only after enterNesting has accepted, so a refused entry has no exit
  // to match. It lives to the end of the function and so spans the whole text check.
  const NestingExit leave{styleChecker};
  // The colour type is given only to a valid function. An invalid one keeps its former type, yet
  // true is returned because the name was recognised.
  if (checkColourFunctionText(*outer->engine, outer, name, arguments, token.start(), flags))
    setTokenValueType(token, styleTypeColor);
  return true;
}

// --- the dispatcher -------------------------------------------------------------------------------------------------

void StyleChecker::checkFunctionValue(SubValueCheck &check) {
  // The way through a function starts here: the constructor of the check has split the name, the
  // tables are searched by first letter, and the matching row splits and checks the arguments. A
  // quiet failure is then passed upwards, and a name that no row took may be reported.
  if (check.functionName.empty() || !check.functionToken || !check.outer) return;
  // Only a function token is dispatched ("rotate (10deg)" is a name and a group).
  StyleToken &token = *check.functionToken;
  if ((token.tokenFlags & StyleToken::notFunctionCall) != 0) return;
  // The functionCall flag saves the text test when it is already set; only an unclassified token
  // is asked through isFunction().
  if ((token.tokenFlags & StyleToken::functionCall) == 0 && !token.isFunction()) return;
  StyleObject &outer = *check.outer;
  // The arguments point back to this check, so it must stay at the same address while they are in
  // use. The link is set before the search, because a checker may run inside the loop.
  check.arguments.subValueCheck = &check;
  if (check.functionPrefixId != 0) outer.stateFlags |= StyleObject::PrefixedImageSeen;

  const bool quiet = isQuiet(outer);
  const NameRange names = namesOf(check.functionName[0]);
  // The first row that accepts ends the search, which makes the order of rows with equal names
  // matter. The recognised flag is tested as well, since registerChecker sets it on its own.
  for (size_t i = 0; i < names.count && !check.recognised; ++i) {
    if (tryName(*this, check, names.first[i])) check.recognised = true;
  }

  // A failure inside a quiet trial travels up to the value that started the trial (the runner marks the values
  // above the arguments; a value that was not accepted passes the mark on).
  if (quiet && !(outer.stateFlags & StyleObject::Accepted) && (outer.contextFlags & StyleObject::Nested) &&
      (outer.contextFlags & StyleObject::QuietFailure))
    markQuietFailureAbove(outer);

  // The report is made only if the caller asked for it, and being quiet is not tested here. A
  // caller that runs a quiet trial has to leave ReportUnknownFunction out of checkFlags if it
  // wants no message.
  if (!check.recognised && (check.checkFlags & SubValueCheck::ReportUnknownFunction))
    reportUnknownFunction(*this, check);
}

bool StyleChecker::checkFunctionToken(StyleObject &object, StyleToken &token, const char16_t *contextName,
                                      uint8_t checkFlags) {
  // The check lives for this one call. Its destructor returns the pooled token list at the end,
  // which gives nested calls the last-taken, first-returned order that the pool depends on.
  SubValueCheck check(object, token);
  check.contextName = contextName;
  check.checkFlags = checkFlags;
  checkFunctionValue(check);
  // The result tells whether the name was known, not whether the arguments were valid.
  return check.recognised;
}

// --- the quiet verdicts ---------------------------------------------------------------------------------------------

StyleChecker::FunctionVerdictKey StyleChecker::functionVerdictKey(const StyleObject &outer, const StyleToken &token,
                                                                  const char16_t *contextName) {
  // The verdicts belong to the outermost value under check; another one starts afresh.
  const StyleObject *top = &outer;
  while ((top->contextFlags & StyleObject::Nested) && top->parent) top = top->parent;
  // The address alone is not enough, because a new value can be built where an old one stood. The
  // source and the start of its text are compared too, so verdicts of the former value are not
  // taken for the new one.
  if (top != verdictOwner || top->value.source() != verdictOwnerSource || top->value.start() != verdictOwnerStart) {
    functionVerdicts.clear();
    verdictOwner = top;
    verdictOwnerSource = top->value.source();
    verdictOwnerStart = top->value.start();
  }
  FunctionVerdictKey key;
  key.source = token.source();
  key.start = token.start();
  key.length = token.rawLength();
  // The context is kept as an address here, while sameContext compares text. Callers should pass
  // the same literal each time, as an equal name held elsewhere gives a different pointer in the
  // key.
  key.context = contextName;
  // Only these two state bits take part, so that the same text can hold separate verdicts inside
  // and outside such values. If a checker comes to depend on another bit of the outer value, it
  // has to be added here.
  key.flags = outer.stateFlags & (StyleObject::SupportsCondition | StyleObject::AttributeValue);
  return key;
}

const StyleChecker::FunctionVerdict *StyleChecker::findFunctionVerdict(const FunctionVerdictKey &key) const {
  // Without a source the start and length identify nothing, so such a token is neither looked up
  // nor remembered. The pointer returned leads into the map and ends with the next clear, which
  // functionVerdictKey does when the outermost value changes.
  if (!key.source) return nullptr;
  const auto found = functionVerdicts.find(key);
  return found == functionVerdicts.end() ? nullptr : &found->second;
}

void StyleChecker::rememberFunctionVerdict(const FunctionVerdictKey &key, const FunctionVerdict &verdict) {
  // A second verdict for the same key replaces the first.
  if (key.source) functionVerdicts[key] = verdict;
}

size_t StyleChecker::FunctionVerdictHash::operator()(const FunctionVerdictKey &key) const {
  // The fields are mixed one after the other with a multiplication between them, so their order
  // counts: start 1 with length 2 and start 2 with length 1 take different paths. Keys that
  // compare equal must hash equally, so only fields that take part in the comparison may be mixed
  // in.
  uint64_t h = reinterpret_cast<uintptr_t>(key.source);
  h = h * 1000003u ^ key.start;
  h = h * 1000003u ^ key.length;
  h = h * 1000003u ^ reinterpret_cast<uintptr_t>(key.context);
  h = h * 1000003u ^ key.flags;
  // The upper bits are folded onto the lower ones, because a hash table may pick its bucket from
  // the low bits and size_t may be narrower than 64 bits.
  return static_cast<size_t>(h ^ (h >> 29));
}

// --- the function calls of the value text check --------------------------------------------------------------------
