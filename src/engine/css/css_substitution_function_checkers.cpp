// The checkers of the anchor and substitution functions: anchor(), anchor-size(), attr() with its name, type and
// fallback (and the <syntax> of a type() inside it), env(), if(), ident() and expression(). Their values are known
// only in the browser, so the checkers check the form of the arguments and add the support notes.
#include "engine/css/css_function_checkers.h"

#include <string>

#include "engine/config/cfg_store.h"
#include "engine/css/css_functions.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_checker.h"
#include "engine/markup/markup_helpers.h"
#include "engine/values/ascii_names.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

namespace {

using namespace function_checks;

// The empty string closes the list and has to stay last; new keywords go before it. The other
// keyword lists passed to the matchers follow the same rule.
constexpr const char16_t *anchorSides[] = {u"inside", u"outside", u"top",        u"left",     u"right",  u"bottom",
                                           u"start",  u"end",     u"self-start", u"self-end", u"center", u""};
constexpr const char16_t *anchorSizes[] = {u"width",      u"height",      u"block", u"inline",
                                           u"self-block", u"self-inline", u""};
constexpr std::u16string_view standardEnvNames[] = {u"safe-area-inset-top", u"safe-area-inset-right",
                                                    u"safe-area-inset-bottom", u"safe-area-inset-left"};
constexpr std::u16string_view experimentalEnvNames[] = {
    u"titlebar-area-height", u"titlebar-area-width",  u"titlebar-area-x",       u"titlebar-area-y",
    u"keyboard-inset-top",   u"keyboard-inset-right", u"keyboard-inset-bottom", u"keyboard-inset-left",
    u"keyboard-inset-width", u"keyboard-inset-height"};
// The experimental notes of those names, in their order.
constexpr CssMessage experimentalEnvMessages[] = {
    CssMessage::titlebarAreaHeightEnv, CssMessage::titlebarAreaWidthEnv,  CssMessage::titlebarAreaXEnv,
    CssMessage::titlebarAreaYEnv,      CssMessage::keyboardInsetTopEnv,   CssMessage::keyboardInsetRightEnv,
    CssMessage::keyboardInsetBottomEnv, CssMessage::keyboardInsetLeftEnv, CssMessage::keyboardInsetWidthEnv,
    CssMessage::keyboardInsetHeightEnv};
// env() uses the index found in one array to read the other. The assertion catches a difference in
// length but not in order, so both must be edited together.
static_assert(std::size(experimentalEnvMessages) == std::size(experimentalEnvNames));

using value_common::isPunctuation;

// The reference site's value page (path behind /Values/).
void appendValuePage(CssRunContext &checker, StrStore &text, const char16_t *page) {
  // The address is cut back to the part before "/Properties/" and continued from there, so the
  // page "env" gives an address ending in "/Values/env". If that part is not found, the new path
  // is appended to the whole address.
  std::u16string address(values::helpAddress(values::HelpAddress::cssReferenceProperties));
  const size_t properties = address.rfind(u"/Properties/");
  if (properties != std::u16string::npos) address.resize(properties);
  address += u"/Values/";
  address += page;
  css_run::appendVisitForMoreInfo(checker.engine, text, address.c_str(), 0);
}

// The optional ", <length-percentage>" behind the anchor and size parts.
bool anchorFallback(StyleObject &arguments) {
  // Having no tokens left counts as a match, since the fallback is optional. Anything else must be
  // a comma with a length or percentage behind it: ", 10px" passes, while "10px" without the comma
  // fails and the cursor goes back.
  if (arguments.cursor >= arguments.tokenCountOf()) {
    arguments.syncTextPosition();
    return true;
  }
  const uint64_t beforeComma = arguments.cursor;
  if (arguments.expectComma(0) &&
      arguments.matchValue(nullptr, StyleObject::typeLength | StyleObject::typePercentage, 0, nullptr)) {
    arguments.syncTextPosition();
    return true;
  }
  arguments.cursor = beforeComma;
  arguments.syncTextPosition();
  return false;
}

// --- attr() ------------------------------------------------------------------------------------------------------

constexpr const char16_t *attrLengthUnits[] = {
    u"lvmax", u"lvmin", u"svmax", u"svmin", u"dvmax", u"dvmin", u"cqmax", u"cqmin", u"rcap", u"vmin",
    u"vmax",  u"rem",   u"rlh",   u"lvh",   u"lvw",   u"svh",   u"svw",   u"dvh",   u"dvw",  u"lvb",
    u"lvi",   u"svb",   u"svi",   u"dvb",   u"dvi",   u"cqw",   u"cqh",   u"cqi",   u"cqb",  u"cap",
    u"rch",   u"rex",   u"ric",   u"px",    u"ch",    u"em",    u"ex",    u"ic",    u"lh",   u"cm",
    u"in",    u"mm",    u"pc",    u"pt",    u"vh",    u"vw",    u"vi",    u"vb",    u"q",    u""};
constexpr const char16_t *attrOtherUnits[] = {u"%",  u"deg", u"grad", u"rad", u"turn", u"s",
                                              u"ms", u"Hz",  u"kHz",  u"fr",  u""};

// Takes "name", "|name" or "prefix|name". For "svg|href" the cursor passes three tokens and
// nameOut gets the last one, href; the prefix is not handed out. On failure the cursor is back at
// its start and nameOut is unchanged.
bool matchAttrName(StyleObject &arguments, StyleToken **nameOut) {
  if (!arguments.tokenized()) arguments.tokenize();
  const uint64_t entry = arguments.cursor;
  bool first = false;
  if (StyleToken *token = arguments.takeToken()) {
    if (!token->isQuoted() && isCssIdentifier(*token))
      first = true;
    else
      --arguments.cursor;
  }
  // A first token that is no identifier was put back above, so a leading bar stands at the cursor
  // here. That is how a name with an empty prefix is accepted.
  StyleToken *bar = arguments.tokenAtCursor();
  if (bar && isPunctuation(*bar, u'|')) {
    ++arguments.cursor;
    StyleToken *name = arguments.takeToken();
    if (!name || name->isQuoted() || !isCssIdentifier(*name)) {
      arguments.cursor = entry;
      return false;
    }
  } else if (!first) {
    arguments.cursor = entry;
    return false;
  }
  arguments.syncTextPosition();
  *nameOut = arguments.tokenBeforeCursor();
  return true;
}

// A length unit records the length type on the attr() token. The other units, such as deg or %,
// match without recording one.
bool matchAttrUnit(StyleObject &arguments, StyleToken &attrToken) {
  if (arguments.matchKeywordIn(attrLengthUnits)) {
    setTokenValueType(attrToken, styleTypeLength);
    return true;
  }
  return arguments.matchKeywordIn(attrOtherUnits);
}

// Records the type that the attr() result will have. A null attrToken is allowed: the type then
// goes to a local dummy and just the match result remains.
bool matchAttrType(StyleObject &arguments, StyleToken *attrToken) {
  StyleToken dummy;
  StyleToken &typed = attrToken ? *attrToken : dummy;
  if (arguments.matchKeyword(u"number")) {
    setTokenValueType(typed, styleTypeNumber);
    return true;
  }
  if (arguments.matchKeyword(u"raw-string")) {
    setTokenValueType(typed, styleTypeString);
    return true;
  }
  // Fetched before the matchers below move the cursor, because the valueType of a type() call and
  // the position of the string keyword are read from it after the match.
  StyleToken *token = arguments.tokenAtCursor();
  if (token && token->isFunctionNamed(u"type", nullptr) && arguments.matchFunctionNamed(u"type")) {
    arguments.syncTextPosition();
    // A zero type is not copied, so it cannot overwrite what the attr() token already holds.
    if (token->valueType != 0) setTokenValueType(typed, token->valueType);
    return true;
  }
  if (matchAttrUnit(arguments, typed)) return true;
  // string records the same type as raw-string, but adds a compatibility note for up to three
  // uses.
  if (token && arguments.matchKeyword(u"string")) {
    setTokenValueType(typed, styleTypeString);
    CssRunContext *checker = arguments.runContext();
    if (checker && !isQuiet(arguments) &&
        checker->incrementCounter(CssCounter::css_attr_string_for_raw_string_compat_msgcount) <= 3) {
      StrStore text = cssMessageText(CssMessage::attrString);
      appendValuePage(*checker, text, u"attr#syntax");
      values::appendMessageLimitNote(text, 3);
      addCssEntry(*checker, 3, CssMessage::attrString, text, StyleObject::messageLocationOf(*token));
    }
    return true;
  }
  return false;
}

bool matchAttrFallback(StyleObject &arguments) {
  if (!arguments.expectComma(0)) return false;
  // The comma has to be fetched now: once the fallback is matched, the token before the cursor may
  // be another one, and the note is placed at the comma.
  const StyleToken *comma = arguments.tokenBeforeCursor();
  // The result is dropped because the comma alone makes a fallback; in "attr(x,)" it is simply
  // empty.
  function_seams::matchDeclarationValue(arguments, false);
  CssRunContext *checker = arguments.runContext();
  // The counter is raised last, so quiet objects and runs without the legacy setting do not use up
  // the single note.
  if (checker && comma && !isQuiet(arguments) && checker->legacyUntil2027() &&
      checker->incrementCounter(CssCounter::css_attr_fallback_compat_msgcount) <= 1) {
    StrStore text = cssMessageText(CssMessage::attrFallbackCompat);
    if (checker->extraInformation()) {
      std::u16string address(values::helpAddress(values::HelpAddress::supportSite));
      address += u"/mdn-css_types_attr_declaration-value";
      css_run::appendVisitForMoreInfo(checker->engine, text, address.c_str(), 0);
    }
    values::appendMessageLimitNote(text, 1);
    addCssEntry(*checker, 3, CssMessage::attrFallbackCompat, text, StyleObject::messageLocationOf(*comma));
  }
  return true;
}

// The outermost value the arguments stand in.
const StyleObject &outermost(const StyleObject &arguments) {
  // Climbs from one nested object to its parent and stops at the first that is not marked Nested
  // or has no parent. attr() needs the name of that object to see whether it stands in content.
  const StyleObject *value = &arguments;
  while ((value->contextFlags & StyleObject::Nested) && value->parent) value = value->parent;
  return *value;
}

} // namespace

namespace function_checkers {

// Takes a side and a "--" name in either order, then the optional fallback. In "anchor(--a top,
// 10px)" the first side match fails, the name takes --a, the second side match takes top, and
// anchorFallback takes the comma and 10px.
bool anchor(StyleObject &arguments) {
  setFunctionType(arguments, styleTypeLength);
  CssRunContext *checker = arguments.runContext();
  if (checker && checker->legacyUntil2027()) {
    hintedNote(arguments,
               {CssMessage::anchorCompat, CssCounter::css_anchor_function_compat_msgcount, 1, u"anchor()", false},
               arguments.getOuterMessageLocation());
  }
  if (!arguments.tokenized()) arguments.tokenize();
  const uint64_t entry = arguments.cursor;
  const uint32_t sideTypes = StyleObject::typeKeywords | StyleObject::typePercentage;
  const bool sideFirst = arguments.matchValue(anchorSides, sideTypes, 0, nullptr);
  const bool name = arguments.matchDashedIdent(0);
  // The side is required and the name is not. A side found first is enough, while a name found
  // first must have a side behind it. Failure puts the cursor back, because the name may have been
  // taken already.
  if (!sideFirst && !(name && arguments.matchValue(anchorSides, sideTypes, 0, nullptr))) {
    arguments.cursor = entry;
    arguments.syncTextPosition();
    return false;
  }
  return anchorFallback(arguments);
}

// Unlike in anchor(), both parts are optional, so empty arguments pass: nothing is taken and
// anchorFallback accepts having no tokens left.
bool anchorSize(StyleObject &arguments) {
  hintedNote(arguments,
             {CssMessage::anchorSizeCompat, CssCounter::css_anchor_size_function_compat_msgcount, 1, u"anchor-size()",
              false},
             arguments.getOuterMessageLocation());
  if (!arguments.tokenized()) arguments.tokenize();
  const bool size = arguments.matchValue(anchorSizes, StyleObject::typeKeywords, 0, nullptr);
  // The size is tried again just when it did not come first, as in "--a width". The result is
  // ignored, because a name without a size is accepted too.
  if (arguments.matchDashedIdent(0) && !size) arguments.matchValue(anchorSizes, StyleObject::typeKeywords, 0, nullptr);
  return anchorFallback(arguments);
}

// The name is the one required part, and without it the call fails before any note is added. The
// notes come next and do not change the result.
bool attr(StyleObject &arguments) {
  StyleToken *name = nullptr;
  if (!matchAttrName(arguments, &name)) return false;
  CssRunContext *checker = arguments.runContext();
  if (!isQuiet(arguments) && checker) {
    // attr() in content gets no compatibility note; its use in another property or in a nested
    // value of one does.
    if (!ascii_names::equalsNoCase(outermost(arguments).name.text(), u"content")) {
      hintedNote(arguments,
                 {CssMessage::attrCompat, CssCounter::css_attr_compat_msgcount, 3, u"attr() properties", false},
                 nameLocation(arguments));
    }
    // The attribute name is looked up in the configuration when there is one, and an unknown name
    // is reported at its own position without failing the call.
    if (const CfgStore *configuration = checker->configuration()) {
      const StrStore attributeName(size_t{0}, name->text());
      if (!configuration->isKnownAttributeName(attributeName)) {
        addCssEntry(*checker, 3, CssMessage::attrNameUnknown,
                    cssMessageText(CssMessage::attrNameUnknown, {attributeName.c_str()}),
                    StyleObject::messageLocationOf(*name));
      }
    }
  }
  // Both results are ignored because type and fallback are optional. The type is recorded on the
  // token of the attr() call itself.
  matchAttrType(arguments, functionToken(arguments));
  matchAttrFallback(arguments);
  arguments.syncTextPosition();
  return true;
}

bool env(StyleObject &arguments) {
  StyleToken *token = arguments.takeToken();
  if (!token) return false;
  CssRunContext *checker = arguments.runContext();
  if (!checker) return false;
  // Taken from the name token once, so the quoting error and the notes about the name all point to
  // the same place.
  const Location where = StyleObject::messageLocationOf(*token);
  if (token->isQuoted())
    error(arguments, CssMessage::envNameQuoted, cssMessageText(CssMessage::envNameQuoted), where);
  const std::u16string_view name = token->text();
  if (!isQuiet(arguments)) {
    // Names are compared with ==, so case matters: "Safe-Area-Inset-Top" is neither standard nor
    // experimental and gets the note for names defined by the user agent.
    int32_t experimental = -1;
    for (size_t i = 0; i < std::size(experimentalEnvNames); ++i)
      if (experimentalEnvNames[i] == name) experimental = static_cast<int32_t>(i);
    bool standard = false;
    for (const std::u16string_view known : standardEnvNames) standard = standard || known == name;
    if (!standard && experimental < 0) {
      StrStore text = cssMessageText(CssMessage::noteUserAgentDefinedProperty);
      text.appendChars(name.data(), name.size());
      text.appendText(u"\".");
      if (checker->extraInformation()) {
        text.appendWord(cssSentence(CssSentence::userAgentNamesCase));
        appendValuePage(*checker, text, u"env");
      }
      addCssEntry(*checker, 3, CssMessage::noteUserAgentDefinedProperty, text, where);
    } else if (experimental >= 0) {
      StrStore key(u"env() ");
      key.appendChars(name.data(), name.size());
      if (checker->legacyMessages()) {
        // The counter name contains the variable, so each experimental name has its own single
        // note: titlebar-area-x counts under css_exp_env_var_titlebar-area-x_msgcount.
        std::u16string counter(u"css_exp_env_var_");
        counter.append(name);
        counter.append(u"_msgcount");
        const CssMessage message = experimentalEnvMessages[static_cast<size_t>(experimental)];
        StrStore text = cssMessageText(message, {name});
        appendHint(arguments, text, key.c_str());
        noteNamed(arguments, message, counter, 1, text, where);
      }
      // This note does not depend on the legacy setting and has a counter of its own, so with
      // legacy messages on a titlebar name can give two notes, while a keyboard name gives one at
      // most.
      if (name.starts_with(u"titlebar-")) {
        std::u16string counter(u"css_env_var_");
        counter.append(name);
        counter.append(u"_compat_msgcount");
        StrStore text = cssMessageText(CssMessage::titlebarEnvCompat, {name});
        appendHint(arguments, text, key.c_str());
        noteNamed(arguments, CssMessage::titlebarEnvCompat, counter, 1, text, where);
      }
    }
  }
  // A name with nothing behind it passes, as does a comma with nothing behind it, as in "env(x,)".
  // Tokens behind the comma are left to matchDeclarationValue, and a token that is no comma gives
  // an error and false.
  StyleToken *next = arguments.tokenAtCursor();
  if (!next) {
    arguments.syncTextPosition();
    return true;
  }
  if (isPunctuation(*next, u',')) {
    ++arguments.cursor;
    arguments.syncTextPosition();
    if (arguments.cursor >= arguments.tokenCountOf()) return true;
    return function_seams::matchDeclarationValue(arguments, false);
  }
  error(arguments, CssMessage::envCommaExpected, cssMessageText(CssMessage::envCommaExpected),
        StyleObject::messageLocationOf(*next));
  return false;
}

// Reads branches of a test or else, a colon and a value. In "if(style(--a: 1): red; else: blue)"
// the first round takes the style() test, red and the semicolon, and the second takes else and
// blue and ends the loop because no tokens are left.
bool ifFunction(StyleObject &arguments) {
  hintedNote(arguments,
             {CssMessage::ifCompat, CssCounter::css_if_func_compat_msgcount, 3, u"if()", false},
             nameLocation(arguments));
  if (!arguments.tokenized()) arguments.tokenize();
  static constexpr const char16_t *tests[] = {u"supports", u"media", u"style", u""};
  for (;;) {
    const uint64_t entry = arguments.cursor;
    if (!arguments.matchKeyword(u"else") &&
        !arguments.matchBooleanExpr([](StyleObject &object) { return object.matchFunctionIn(tests); })) {
      // A failed test may have moved the cursor, so it goes back to the start of this branch
      // before the loop ends.
      arguments.cursor = entry;
      arguments.syncTextPosition();
      break;
    }
    arguments.expectColon(1);
    function_seams::matchDeclarationValue(arguments, true);
    // Tested before the semicolon is asked for, so the last branch needs none.
    if (arguments.cursor >= arguments.tokenCountOf()) break;
    arguments.expectSemicolon(1);
  }
  return true;
}

// The anchored query.
bool anchored(StyleObject &arguments) {
  if (!arguments.tokenized()) arguments.tokenize();
  return arguments.matchAnchoredQuery();
}

// none, else the older region grammar.
bool insetArea(StyleObject &arguments) {
  if (!arguments.tokenized()) arguments.tokenize();
  return arguments.matchKeyword(u"none") || StyleObject::matchInsetArea(arguments);
}

bool ident(StyleObject &arguments) {
  hintedNote(arguments,
             {CssMessage::identCompat, CssCounter::css_ident_func_compat_msgcount, 3, u"ident()", false},
             nameLocation(arguments));
  return acceptAny(arguments);
}

bool expression(StyleObject &arguments) {
  // The limit is tested before the text is built, and note() gets the same counter and the same 5,
  // so the two places must be changed together.
  if (noteWanted(arguments, CssCounter::css_IE_expression_function_obsolete_msgcount, 5)) {
    StrStore text = cssMessageText(CssMessage::expressionObsolete);
    note(arguments, CssMessage::expressionObsolete, CssCounter::css_IE_expression_function_obsolete_msgcount, 5, text,
         arguments.getOuterMessageLocation());
  }
  arguments.stateFlags |= StyleObject::ExpressionSeen;
  arguments.markNotCheckable();
  // The arguments are not read as CSS: moving the cursor to the end accepts whatever they hold.
  arguments.cursor = arguments.tokenCountOf();
  arguments.syncTextPosition();
  return true;
}

} // namespace function_checkers

// --- the <syntax> of type() inside attr() ---------------------------------------------------------------------------

namespace {

struct SyntaxTypeName {
  std::u16string_view name;
  int32_t type;
};
// Names need not have a type of their own: integer is recorded as a number.
constexpr SyntaxTypeName syntaxTypeNames[] = {{u"number", styleTypeNumber},
                                              {u"length", styleTypeLength},
                                              {u"percentage", styleTypePercentage},
                                              {u"length-percentage", styleTypeLengthPercentage},
                                              {u"color", styleTypeColor},
                                              {u"string", styleTypeString},
                                              {u"integer", styleTypeNumber},
                                              {u"resolution", styleTypeResolution},
                                              {u"image", styleTypeImage},
                                              {u"time", styleTypeTime},
                                              {u"angle", styleTypeAngle},
                                              {u"url", styleTypeUrl},
                                              {u"custom-ident", styleTypeCustomIdent},
                                              {u"transform-function", 8}};

// Without the FunctionArguments flag the syntax is still matched, but no type is recorded.
void recordSyntaxType(StyleObject &object, int32_t type) {
  if (object.stateFlags & StyleObject::FunctionArguments) setFunctionType(object, type);
}

// The cursor moves on success alone, so calls can be chained with &&. A caller that fails later in
// its chain has to restore its own start.
bool takePunctuation(StyleObject &object, char16_t c) {
  StyleToken *token = object.tokenAtCursor();
  if (!token || !isPunctuation(*token, c)) return false;
  ++object.cursor;
  object.syncTextPosition();
  return true;
}

bool matchSyntaxTypeName(StyleObject &object) {
  for (const SyntaxTypeName &entry : syntaxTypeNames) {
    if (object.matchKeyword(entry.name)) {
      recordSyntaxType(object, entry.type);
      return true;
    }
  }
  return false;
}

// Takes a bare keyword such as auto, or a type name between angle brackets. In "<length" the
// bracket and the name are taken, the closing bracket is missing, and the cursor goes back to the
// opening one.
bool matchSyntaxSingleComponent(StyleObject &object) {
  const uint64_t entry = object.cursor;
  StyleToken *token = object.tokenAtCursor();
  if (!token) return false;
  if (!token->isQuoted() && isCssIdentifier(*token)) {
    ++object.cursor;
    object.syncTextPosition();
    recordSyntaxType(object, styleTypeKeyword);
    return true;
  }
  if (takePunctuation(object, u'<') && matchSyntaxTypeName(object) && takePunctuation(object, u'>')) return true;
  object.cursor = entry;
  object.syncTextPosition();
  return false;
}

// Takes one sign at most: of "+#" the plus is taken and the hash stays at the cursor. Nothing is
// returned, since having no multiplier is fine.
void matchSyntaxMultiplier(StyleObject &object) {
  if (!takePunctuation(object, u'#')) takePunctuation(object, u'+');
}

// A bar without a component behind it is given back, so in "<length> |" the bar stays unread.
bool matchSyntaxAlternative(StyleObject &object) {
  const uint64_t entry = object.cursor;
  if (!takePunctuation(object, u'|') || !matchSyntaxSingleComponent(object)) {
    object.cursor = entry;
    object.syncTextPosition();
    return false;
  }
  matchSyntaxMultiplier(object);
  return true;
}

} // namespace

// "*", a syntax string, or components joined by "|", each with an optional multiplier.
bool matchAttrTypeSyntax(StyleObject &object) {
  if (!object.tokenized()) object.tokenize();
  if (takePunctuation(object, u'*')) return true;
  if (object.matchValue(nullptr, StyleObject::typeString, 0, nullptr)) return true;
  if (!matchSyntaxSingleComponent(object)) return false;
  matchSyntaxMultiplier(object);
  // For "<length> | auto" the first component is taken above and this call handles the bar and
  // auto. Each component records its type as it is matched, so length is recorded first and
  // keyword after it.
  return list(object, 2, 0, 0, 0, matchSyntaxAlternative, nullptr);
}
