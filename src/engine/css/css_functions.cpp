// The CSS function dispatcher: the table of recognised function names, the registration of a name's checker, the
// colour functions, url(), var() and env(), the grid names that depend on their context, and the report of unknown
// and custom function names (which the configuration's onUnknownCSSFunctionMessage program may reword).
#include "engine/css/css_functions.h"
#include "engine/css/style_colour_check.h"

#include <iterator>

#include "base/error_info.h"
#include "engine/core/message_sink.h"
#include "engine/core/val_engine.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_value_text.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/values/ascii_names.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_numbers.h"

namespace {

constexpr int32_t idCustomFunction = 2025051406;
constexpr int32_t idThemeFunction = 2024021903;
constexpr int32_t idConicNote = 2018041901;
constexpr int32_t idRepeatingConicNote = 2018041902;
constexpr int32_t categoryGeneral = 16;
constexpr int32_t categoryCompatibility = 5;
constexpr uint32_t customFunctionLimit = 3;
constexpr std::u16string_view customFunctionCounter = u"css_custom_function_used_msgcount";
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

struct FunctionName {
  std::u16string_view name;
  Handling handling;
  int32_t invalidId;
  int32_t noArgumentsId;
  uint32_t flags;
  ValueCheckCallback checker;
  const char16_t *contextName;
};

constexpr FunctionName fn(std::u16string_view name, int32_t invalidId, int32_t noArgumentsId = -1, uint32_t flags = 0,
                          Handling handling = Handling::checker) {
  return {name, handling, invalidId, noArgumentsId, flags, nullptr, nullptr};
}
constexpr FunctionName colour(std::u16string_view name) {
  return {name, Handling::colour, -1, -1, 0, nullptr, nullptr};
}
constexpr FunctionName inContext(std::u16string_view name, int32_t invalidId, const char16_t *context) {
  return {name, Handling::inContext, invalidId, -1, 0, nullptr, context};
}
constexpr FunctionName noContext(std::u16string_view name) {
  return {name, Handling::noContext, -1, -1, 0, nullptr, nullptr};
}

// The recognised names, letter by letter in the order they are tried (a name matches only when '(' follows it).
// The checkers are filled in as they are written; until then their names are recognised and accepted unchecked.
constexpr FunctionName namesA[] = {
    fn(u"abs", 2023042700),      fn(u"add", 2022061703),         fn(u"anchor", 2024060302),
    fn(u"anchored", 2025121601), fn(u"anchor-size", 2024060306), fn(u"annotation", 2020070705),
    fn(u"acos", 2023042604),     fn(u"asin", 2023042605),        fn(u"atan", 2023042606),
    fn(u"atan2", 2023042607),    fn(u"attr", 2014120900)};
constexpr FunctionName namesB[] = {fn(u"blur", 2014112605), fn(u"brightness", 2014112606)};
constexpr FunctionName withChecker(FunctionName name, ValueCheckCallback checker) {
  name.checker = checker;
  return name;
}

constexpr FunctionName namesC[] = {withChecker(fn(u"calc", 2014121100, 2014121101), checkCalcFunction),
                                   fn(u"calc-size", 2025020200, 2025020201),
                                   fn(u"character-variant", 2020070702),
                                   fn(u"circle", 2014112500),
                                   fn(u"clamp", 2020081300, 2020081301),
                                   colour(u"color"),
                                   fn(u"color-contrast", 2022041503, 2022041504),
                                   fn(u"color-mix", 2022041500, 2022041501),
                                   fn(u"conic-gradient", 2018041803, -1, 0, Handling::conic),
                                   fn(u"contrast", 2014112607),
                                   fn(u"contrast-color", 2025093004, 2025093005),
                                   fn(u"cos", 2023042602),
                                   fn(u"counter", 2016100304, 2016100305),
                                   fn(u"counters", 2016100306, 2016100307),
                                   fn(u"cross-fade", 2020092200, 2020092201),
                                   fn(u"cubic-bezier", 2014120500),
                                   fn(u"cue", 2020051403)};
constexpr FunctionName namesD[] = {fn(u"device-cmyk", 2021091502), fn(u"drop-shadow", 2014112613),
                                   fn(u"dir", 2020051806), fn(u"dynamic-range-limit-mix", 2026032002)};
constexpr FunctionName namesE[] = {fn(u"ellipse", 2014112502), fn(u"element", 2018112102),
                                   fn(u"env", 2019052200, 2019052201, 0, Handling::env), fn(u"exp", 2023042714),
                                   fn(u"expression", 2026021200)};
constexpr FunctionName namesF[] = {fn(u"fit-content", 2018091301), fn(u"font-format", 2024031306, 2024031307),
                                   fn(u"font-tech", 2024031308, 2024031309), fn(u"format", 2019031200, 2019031201)};
constexpr FunctionName namesG[] = {fn(u"grayscale", 2014112607)};
constexpr FunctionName namesH[] = {fn(u"has", 2024100801),
                                   fn(u"heading", 2025111201),
                                   colour(u"hsl"),
                                   colour(u"hsla"),
                                   fn(u"hue-rotate", 2014112612),
                                   colour(u"hwb"),
                                   fn(u"highlight", 2023100201),
                                   fn(u"host", 2020092500),
                                   fn(u"host-context", 2020051802),
                                   fn(u"hypot", 2023042710)};
constexpr FunctionName namesI[] = {
    fn(u"if", 2025092600),    fn(u"ident", 2025092800),      fn(u"image", 2018112100), fn(u"image-set", 2020092301),
    fn(u"inset", 2014112400), fn(u"inset-area", 2024060303), fn(u"invert", 2014112608)};
constexpr FunctionName namesL[] = {colour(u"lab"),
                                   fn(u"lang", 2024080500, 2024080501),
                                   fn(u"layer", 2022071504),
                                   colour(u"lch"),
                                   fn(u"leader", 2016100300, 2016100301),
                                   fn(u"light-dark", 2024040201, 2024040202),
                                   fn(u"linear-gradient", 2023031604, 2023031605),
                                   fn(u"linear", 2023021600, 2023021601),
                                   fn(u"local", 2020070606, 2020070607),
                                   fn(u"log", 2023042712)};
constexpr FunctionName namesM[] = {fn(u"matrix", 2014112517),
                                   fn(u"matrix3d", 2014112518),
                                   fn(u"max", 2020081305, 2020081306),
                                   fn(u"min", 2020081303, 2020081304),
                                   inContext(u"minmax", 2018091303, u"grid-fixed-size"),
                                   inContext(u"minmax", 2018091302, u"grid-track-size"),
                                   noContext(u"minmax"),
                                   fn(u"mod", 2023042708)};
constexpr FunctionName namesN[] = {
    fn(u"nth-child", 2024031101, 2024031300),        fn(u"nth-col", 2024031204, 2024031301),
    fn(u"nth-last-child", 2024031201, 2024031302),   fn(u"nth-last-col", 2024031205, 2024031303),
    fn(u"nth-last-of-type", 2024031203, 2024031304), fn(u"nth-of-type", 2024031202, 2024031305)};
constexpr FunctionName namesO[] = {colour(u"oklab"), colour(u"oklch"), fn(u"opacity", 2014112609),
                                   fn(u"ornaments", 2020070704)};
constexpr FunctionName namesP[] = {
    fn(u"perspective", 2014112600), fn(u"polygon", 2019092005),     fn(u"paint", 2021090304),
    fn(u"path", 2020050701),        fn(u"part", 2020051203),        fn(u"picker", 2025062705),
    fn(u"pow", 2023042717),         fn(u"palette-mix", 2024012400), fn(u"progress", 2025092504)};
constexpr FunctionName namesR[] = {fn(u"ray", 2020050700),
                                   fn(u"random", 2026032100),
                                   fn(u"radial-gradient", 2014120203, -1, SubValueCheck::registerGradient),
                                   fn(u"rect", 2014112604),
                                   fn(u"rem", 2023042707),
                                   fn(u"reversed", 2022051100),
                                   colour(u"rgb"),
                                   colour(u"rgba"),
                                   fn(u"rotate", 2014112514),
                                   fn(u"rotate3d", 2014112603),
                                   fn(u"rotateX", 2014112503),
                                   fn(u"rotateY", 2014112504),
                                   fn(u"rotateZ", 2014112505),
                                   fn(u"round", 2023042705),
                                   fn(u"repeating-linear-gradient", 2023031606, 2023031607),
                                   fn(u"repeating-radial-gradient", 2014120204, -1, SubValueCheck::registerGradient),
                                   fn(u"repeating-conic-gradient", 2018041804, -1, 0, Handling::conic),
                                   inContext(u"repeat", 2018091304, u"grid-fixed-repeat"),
                                   inContext(u"repeat", 2018091305, u"grid-auto-repeat"),
                                   inContext(u"repeat", 2019061101, u"grid-subgrid-repeat"),
                                   inContext(u"repeat", 2018091702, u"grid-track-repeat"),
                                   noContext(u"repeat"),
                                   fn(u"running", 2024050200)};
constexpr FunctionName namesS[] = {
    fn(u"saturate", 2014112610),      fn(u"scale", 2014112601),         fn(u"scale3d", 2014112519),
    fn(u"scaleX", 2014112506),        fn(u"scaleY", 2014112507),        fn(u"scaleZ", 2014112508),
    fn(u"scroll", 2024041801),        fn(u"scroll-button", 2025062701), fn(u"selector", 2021081001),
    fn(u"sepia", 2014112611),         fn(u"shape", 2025100101),         fn(u"sibling-count", 2025092401),
    fn(u"sibling-index", 2025092402), fn(u"sign", 2023042703),          fn(u"sin", 2023042600),
    fn(u"skew", 2014112602),          fn(u"skewX", 2014112509),         fn(u"skewY", 2014112510),
    fn(u"slotted", 2020051301),       fn(u"sqrt", 2023042718),          fn(u"steps", 2014120503),
    fn(u"style", 2022120605),         fn(u"styleset", 2020070701),      fn(u"stylistic", 2020070700),
    fn(u"superellipse", 2025091800),  fn(u"supports", 2022071506),      fn(u"swash", 2020070703),
    fn(u"symbols", 2021090208)};
constexpr FunctionName namesT[] = {fn(u"tan", 2023042601),
                                   fn(u"target-counter", 2021090202),
                                   fn(u"target-counters", 2021090203),
                                   fn(u"target-text", 2021090204),
                                   fn(u"tech", 2023041004),
                                   fn(u"translate", 2014112515),
                                   fn(u"translate3d", 2014112516),
                                   fn(u"translateX", 2014112511),
                                   fn(u"translateY", 2014112512),
                                   fn(u"translateZ", 2014112513),
                                   fn(u"type", 2021090304)};
constexpr FunctionName namesU[] = {{u"url", Handling::url, -1, -1, 0, nullptr, nullptr}};
constexpr FunctionName namesV[] = {fn(u"var", 2014112513, 2016052301, 0, Handling::var),
                                   fn(u"view", 2023033101),
                                   fn(u"view-transition-group", 2023100602),
                                   fn(u"view-transition-image-pair", 2023100603),
                                   fn(u"view-transition-new", 2023100605),
                                   fn(u"view-transition-old", 2023100604)};
constexpr FunctionName namesW[] = {fn(u"where", 2020052204)};
constexpr FunctionName namesX[] = {fn(u"xywh", 2024040300)};

struct NameRange {
  const FunctionName *first = nullptr;
  size_t count = 0;
};

template <size_t N> constexpr NameRange range(const FunctionName (&names)[N]) { return {names, N}; }

// The names of a first letter (a to x; j, k and q have none).
NameRange namesOf(char16_t first) {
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
  default: return {};
  }
}

bool isQuiet(const StyleObject &object) { return (object.contextFlags & StyleObject::Quiet) != 0; }

bool sameContext(const char16_t *given, const char16_t *wanted) {
  return given && std::u16string_view(given) == std::u16string_view(wanted);
}

// The var() and env() notes of the value level.
void addVarFunctionNote(StyleChecker &checker, StyleObject &value, StyleToken &token) {
  checker.addVarFunctionNote(value, token);
}
void addEnvFunctionNote(StyleChecker &checker, StyleObject &value, StyleToken &token) {
  checker.addEnvFunctionNote(value, token);
}

// The url() check of the function-argument level; until it is written a url() is recognised without a check (the
// value text check reads its text).
void checkUrlFunction(StyleChecker &, SubValueCheck &) {}

// Runs one entry of the table; true when it recognised the function.
bool tryName(StyleChecker &checker, SubValueCheck &check, const FunctionName &entry) {
  switch (entry.handling) {
  case Handling::checker:
    return check.registerChecker(entry.name, entry.checker, entry.invalidId, entry.noArgumentsId, entry.flags);
  case Handling::colour: return check.checkColorFunction(entry.name);
  case Handling::url: {
    StyleToken &token = *check.functionToken;
    if ((token.tokenFlags & StyleToken::notFunctionCall) != 0) return false;
    if (!token.isFunctionNamed(entry.name, nullptr)) return false;
    checkUrlFunction(checker, check);
    return true;
  }
  case Handling::var:
  case Handling::env:
    if (!check.registerChecker(entry.name, entry.checker, entry.invalidId, entry.noArgumentsId, 0)) return false;
    if (entry.handling == Handling::var)
      addVarFunctionNote(checker, *check.outer, *check.functionToken);
    else
      addEnvFunctionNote(checker, *check.outer, *check.functionToken);
    return true;
  case Handling::conic: {
    const uint32_t flags = markup::isLegacyEnabled(checker.engine) ? 7 : 1;
    return check.registerChecker(entry.name, entry.checker, entry.invalidId, entry.noArgumentsId, flags);
  }
  case Handling::inContext:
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
  const std::u16string_view text = token.text();
  const size_t paren = text.find(u'(');
  return paren == std::u16string_view::npos ? text : text.substr(0, paren);
}

// A warning for a call of a "--" function, at most three times a run.
void reportCustomFunction(StyleChecker &checker, SubValueCheck &check, std::u16string_view name) {
  StyleToken &token = *check.functionToken;
  if (checker.incrementCounter(customFunctionCounter) > customFunctionLimit) {
    token.tokenFlags |= function_token::unknownReported;
    return;
  }
  StrStore text(u"Found the CSS custom function \"");
  text.appendChars(name.data(), name.size());
  text.appendText(u"()\".");
  text.appendWord(u"CSS custom functions have limited or no support.|| Also, note that validation is limited when "
                  u"using CSS custom functions due to technical constraints.||");
  appendMessageLimitNote(text, customFunctionLimit);
  const int32_t answer = checker.addMessage(0x2000003, idCustomFunction, 8, categoryCompatibility, text,
                                            StyleObject::messageLocationOf(token));
  if (answer & 1)
    checker.giveBackCount(customFunctionCounter);
  else
    token.tokenFlags |= function_token::unknownReported;
}

// The integer of an event-program variable read back: a missing one keeps its default, a string reads as a
// decimal number, a float is truncated, any other kind is 0.
int64_t readBackInt(InterpreterW &in, std::u16string_view name, int64_t fallback) {
  const ValueClass *value = in.variables.find(std::u16string_view(name));
  if (!value) return fallback;
  if (value->isString() || value->isFloat() || value->isInteger()) return value->toInt();
  return 0;
}

// A text of an event-program variable read back: a string replaces the prepared text, another kind empties it.
void readBackText(InterpreterW &in, std::u16string_view name, StrStore &text) {
  const ValueClass *value = in.variables.find(std::u16string_view(name));
  if (!value) return;
  if (value->isString()) {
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
  if (name.empty() || (token.tokenFlags & function_token::unknownReported) != 0) return;
  if ((token.tokenFlags & StyleToken::notDashedFunction) == 0 &&
      ((token.tokenFlags & StyleToken::dashedFunction) != 0 || token.isDashedFunction())) {
    reportCustomFunction(checker, check, name);
    return;
  }

  StrStore suggestion;
  if (ascii_names::equalsNoCase(name, u"greyscale")) suggestion.setString(u"Should this be grayscale()?");
  StrStore text(u"Invalid or unknown CSS function ");
  text.appendChars(name.data(), name.size());
  text.appendText(u"().");
  const int32_t prepared = ascii_names::equalsNoCase(name, u"theme") ? idThemeFunction : -1;

  InterpreterW &in = checker.interpreter();
  in.variables.findOrAdd(std::u16string_view(u"oucfm_function"))->setString(name);
  in.variables.findOrAdd(std::u16string_view(u"oucfm_msgappend"))->setString(suggestion);
  in.variables.findOrAdd(std::u16string_view(u"oucfm_msgtext"))->setString(text);
  StrStore categoryName;
  program_messages::getCategoryName(in, categoryName, categoryGeneral);
  in.variables.findOrAdd(std::u16string_view(u"oucfm_msgcat"))->setString(categoryName);
  in.variables.findOrAdd(std::u16string_view(u"oucfm_msgflags"))->setInteger(3);
  in.variables.findOrAdd(std::u16string_view(u"oucfm_msgid"))->setInteger(prepared);
  in.variables.findOrAdd(std::u16string_view(u"oucfm_msgtype"))->setInteger(16);

  in.errorInfo.clear();
  const uint32_t savedMask = in.programTypeMask;
  VarStore result;
  in.runFunction(result, eventProgram, -1, InterpreterW::allowMissing);
  in.programTypeMask = savedMask;
  if (in.errorInfo.hasError()) {
    StrStore error;
    in.errorInfo.getText(error);
    in.errorInfo.clear();
    checker.engine.printErrorArgs(460, nullptr, eventProgram.data(), error.c_str());
  }

  readBackText(in, u"oucfm_msgappend", suggestion);
  readBackText(in, u"oucfm_msgtext", text);
  const int64_t flags = readBackInt(in, u"oucfm_msgflags", 3);
  const int64_t id = readBackInt(in, u"oucfm_msgid", prepared);
  const int64_t type = readBackInt(in, u"oucfm_msgtype", 16);
  if (flags == 0) return;
  if (!suggestion.isEmpty()) text.appendWord(suggestion);
  const ValueClass *category = in.variables.find(std::u16string_view(u"oucfm_msgcat"));
  const Location where = StyleObject::messageLocationOf(token);
  const int32_t answer = program_messages::addMessageWithCategoryValue(
      in, static_cast<int32_t>(flags), static_cast<int32_t>(id), static_cast<uint32_t>(type), category, text, &where);
  if ((answer & 1) == 0) token.tokenFlags |= function_token::unknownReported;
}

// Marks every value that encloses object (its parent, and so on while the value just marked is nested) as having
// seen a failure inside a quiet trial.
void markQuietFailureAbove(StyleObject &object) {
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
  if (text.empty()) return;
  // A name with an unknown prefix ("-foo-calc(") is tested as written.
  token.splitVendorPrefix();
  functionPrefixId = token.vendorPrefix == StyleToken::prefixUnclassified ? 0 : token.vendorPrefix;
  functionName = token.hasUnprefixedName() ? token.unprefixedName() : token.text();
}

SubValueCheck::~SubValueCheck() {
  if (!tokenPool) return;
  arguments.tokens.clear();
  std::vector<StyleToken> &slot = tokenPool->argumentTokenLists[--tokenPool->argumentTokenListsInUse];
  slot.swap(arguments.tokens);
}

bool SubValueCheck::nameIs(std::u16string_view name) const {
  if (!functionName.data() || !functionToken) return false;
  return functionToken->isFunctionNamed(functionName, name, nullptr);
}

bool SubValueCheck::registerChecker(std::u16string_view name, ValueCheckCallback callback, int32_t invalidId,
                                    int32_t noArgumentsId, uint32_t flags) {
  if (!nameIs(name)) return false;
  recognised = true;
  StyleToken &token = *functionToken;
  if ((token.tokenFlags & function_token::dispatched) != 0) {
    // Checked before with messages: a quiet trial learns the verdict it kept.
    if (isQuiet(*outer) && (token.tokenFlags & function_token::invalidReported) != 0) {
      outer->contextFlags |= StyleObject::QuietFailure;
      markQuietFailureAbove(*outer);
    }
    return true;
  }
  if (!isQuiet(*outer)) token.tokenFlags |= function_token::dispatched;

  // The arguments take a pooled token list, so that its room is reused from function to function.
  if (StyleChecker *checker = outer->getStyleChecker(); checker && !tokenPool) {
    if (checker->argumentTokenLists.size() <= checker->argumentTokenListsInUse)
      checker->argumentTokenLists.emplace_back();
    arguments.tokens.swap(checker->argumentTokenLists[checker->argumentTokenListsInUse++]);
    arguments.tokens.clear();
    tokenPool = checker;
  }
  // The arguments: the text behind the '(' that follows the name (a token of no source is read from a copy).
  const std::u16string_view raw = token.source() ? token.rawText() : token.text();
  const size_t paren = raw.find(u'(');
  if (paren != std::u16string_view::npos) {
    if (token.source()) {
      arguments.splitFunctionText(token, token.start() + static_cast<uint32_t>(paren) + 1);
    } else {
      ownSource = std::make_unique<StyleSource>(StyleSource::unplaced(raw));
      const StyleToken placed(*ownSource, 0, ownSource->size());
      arguments.splitFunctionText(placed, static_cast<uint32_t>(paren) + 1);
    }
  }
  arguments.prefixId = functionPrefixId;
  arguments.inheritFlags(*outer);
  arguments.stateFlags |= outer->stateFlags & StyleObject::AttributeValue;
  arguments.parent = outer;
  arguments.contextFlags |= StyleObject::Nested;

  if (flags & registerExperimental) {
    const int32_t id = ascii_names::equalsNoCase(name, u"conic-gradient")             ? idConicNote
                       : ascii_names::equalsNoCase(name, u"repeating-conic-gradient") ? idRepeatingConicNote
                                                                                      : -1;
    if (outer->engine) addExperimentalFunctionNote(*outer->engine, arguments, token, id, flags & registerShortNote);
  }
  if (flags & registerGradient) outer->stateFlags |= StyleObject::GradientSeen;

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
  if (!token.source() || paren == std::u16string_view::npos || !outer->engine) return true;
  uint32_t last = token.start() + token.rawLength();
  if (last > token.start() && token.source()->at(last - 1) == u')') --last;
  const uint32_t first = token.start() + static_cast<uint32_t>(paren) + 1;
  // The text checks of the colour functions (rgb() to oklch()) over the argument text; a valid value is a <color>.
  const StyleToken arguments(*token.source(), first, std::max(first, last));
  const uint32_t flags = (outer->contextFlags & StyleObject::Quiet) ? StyleValueTextCheck::quiet : 0;
  if (checkColourFunctionText(*outer->engine, outer, name, arguments, token.start(), flags))
    setTokenValueType(token, styleTypeColor);
  return true;
}

// --- the dispatcher -------------------------------------------------------------------------------------------------

void StyleChecker::checkFunctionValue(SubValueCheck &check) {
  if (check.functionName.empty() || !check.functionToken || !check.outer) return;
  // Only a function token is dispatched ("rotate (10deg)" is a name and a group).
  StyleToken &token = *check.functionToken;
  if ((token.tokenFlags & StyleToken::notFunctionCall) != 0) return;
  if ((token.tokenFlags & StyleToken::functionCall) == 0 && !token.isFunction()) return;
  StyleObject &outer = *check.outer;
  check.arguments.subValueCheck = &check;
  if (check.functionPrefixId != 0) outer.stateFlags |= StyleObject::PrefixedImageSeen;

  const bool quiet = isQuiet(outer);
  const NameRange names = namesOf(check.functionName[0]);
  for (size_t i = 0; i < names.count && !check.recognised; ++i) {
    if (tryName(*this, check, names.first[i])) check.recognised = true;
  }

  // A failure inside a quiet trial travels up to the value that started the trial (the runner marks the values
  // above the arguments; a value that was not accepted passes the mark on).
  if (quiet && !(outer.stateFlags & StyleObject::Accepted) && (outer.contextFlags & StyleObject::Nested) &&
      (outer.contextFlags & StyleObject::QuietFailure))
    markQuietFailureAbove(outer);

  if (!check.recognised && (check.checkFlags & SubValueCheck::ReportUnknownFunction))
    reportUnknownFunction(*this, check);
}

bool StyleChecker::checkFunctionToken(StyleObject &object, StyleToken &token, const char16_t *contextName,
                                      uint8_t checkFlags) {
  SubValueCheck check(object, token);
  check.contextName = contextName;
  check.checkFlags = checkFlags;
  checkFunctionValue(check);
  return check.recognised;
}

// --- the quiet verdicts ---------------------------------------------------------------------------------------------

StyleChecker::FunctionVerdictKey StyleChecker::functionVerdictKey(const StyleObject &outer, const StyleToken &token,
                                                                  const char16_t *contextName) {
  // The verdicts belong to the outermost value under check; another one starts afresh.
  const StyleObject *top = &outer;
  while ((top->contextFlags & StyleObject::Nested) && top->parent) top = top->parent;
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
  key.context = contextName;
  key.flags = outer.stateFlags & (StyleObject::SupportsCondition | StyleObject::AttributeValue);
  return key;
}

const StyleChecker::FunctionVerdict *StyleChecker::findFunctionVerdict(const FunctionVerdictKey &key) const {
  if (!key.source) return nullptr;
  const auto found = functionVerdicts.find(key);
  return found == functionVerdicts.end() ? nullptr : &found->second;
}

void StyleChecker::rememberFunctionVerdict(const FunctionVerdictKey &key, const FunctionVerdict &verdict) {
  if (key.source) functionVerdicts[key] = verdict;
}

size_t StyleChecker::FunctionVerdictHash::operator()(const FunctionVerdictKey &key) const {
  uint64_t h = reinterpret_cast<uintptr_t>(key.source);
  h = h * 1000003u ^ key.start;
  h = h * 1000003u ^ key.length;
  h = h * 1000003u ^ reinterpret_cast<uintptr_t>(key.context);
  h = h * 1000003u ^ key.flags;
  return static_cast<size_t>(h ^ (h >> 29));
}

// --- the function calls of the value text check --------------------------------------------------------------------

void checkFunctionCall(StyleValueTextCheck &check) {
  if (!check.object || !check.text || !check.text->source) return;
  StyleToken token(*check.text->source, check.text->begin, check.text->end);
  StyleChecker *checker = check.object->getStyleChecker();
  if (!checker) return;
  checker->checkFunctionToken(*check.object, token, nullptr, 0);
}
