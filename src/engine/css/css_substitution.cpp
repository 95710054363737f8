// Substitution and math functions in values, and custom property declarations.
#include "engine/css/css_substitution.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"

#include <string_view>

#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/css/css_run_context.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_object.h"
#include "engine/markup/markup_helpers.h"
#include "engine/values/message_notes.h"

namespace {

struct MathName {
  std::u16string_view name;
  // Zero for names that are accepted without leaving a mark in tokenFlags, such as if and random.
  uint32_t bit;
};

// By the length of the name (the position of its '(').
constexpr MathName mathNames[] = {
    {u"if", 0},
    {u"var", mathfunction::var},        {u"env", mathfunction::env},   {u"max", mathfunction::max},
    {u"min", mathfunction::min},        {u"abs", mathfunction::abs},   {u"cos", mathfunction::trigonometric},
    {u"exp", mathfunction::exponential}, {u"log", mathfunction::exponential}, {u"mod", mathfunction::mod},
    {u"pow", mathfunction::exponential}, {u"rem", mathfunction::rem},  {u"sin", mathfunction::trigonometric},
    {u"tan", mathfunction::trigonometric},
    {u"calc", mathfunction::calc},      {u"attr", mathfunction::attr}, {u"sign", mathfunction::sign},
    {u"sqrt", mathfunction::exponential}, {u"acos", mathfunction::trigonometric},
    {u"asin", mathfunction::trigonometric}, {u"atan", mathfunction::trigonometric},
    {u"clamp", mathfunction::clamp},    {u"round", mathfunction::round}, {u"atan2", mathfunction::trigonometric},
    {u"hypot", mathfunction::exponential},
    {u"random", 0},
    {u"progress", 0},
    {u"calc-size", 0},
    {u"sibling-count", 0}, {u"sibling-index", 0},
};

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

} // namespace

// Quoted text is ruled out first, so a string that reads "var(--x)" is no call. An if() call gives
// false here although isCssMathFunctionToken accepts it.
bool isSubstitutionCall(StyleToken &token) {
  if (token.isQuoted() || !token.isFunction()) return false;
  return token.isFunctionNamed(u"var") || token.isFunctionNamed(u"env") || token.isFunctionNamed(u"attr") ||
         token.isDashedFunction();
}

// Besides answering, this marks the token: a calc() call gets mathfunction::calc in its
// tokenFlags, while a "--" function gives true with no bit added. Flags set earlier are kept.
bool isCssMathFunctionToken(StyleChecker &checker, StyleObject *object, StyleToken &token) {
  (void)checker;
  (void)object; // the arguments' own check comes with the function-value checker
  const std::u16string_view text = token.text();
  if (text.size() <= 3 || isDigit(text.front()) || token.isQuoted()) return false;
  if ((token.tokenFlags & StyleToken::notFunctionCall) || !token.isFunction()) return false;
  const size_t paren = text.find(u'(');
  if (paren == std::u16string_view::npos) return false;
  for (const MathName &entry : mathNames) {
    // The position of the parenthesis is the length of the function name. For "clamp(" it is 5, so
    // just the table names of five characters are compared.
    if (entry.name.size() != paren) continue;
    if (token.isFunctionNamed(entry.name)) {
      token.tokenFlags |= entry.bit;
      return true;
    }
  }
  return token.isDashedFunction();
}

// Tells whether the value uses a substitution function. When that has just been worked out, it
// also marks the object and adds the support notes; computedNow stays false on later calls, which
// keeps one value from being counted again.
bool CssValuePhase::checkVarUsage(StyleObject &object) {
  bool computedNow = false;
  const bool uses = object.usesSubstitution(&computedNow);
  if (!uses || !computedNow) return uses;
  if (!object.tokenized()) object.tokenize();
  bool varFound = false, envFound = false;
  for (StyleToken &token : object.tokens) {
    if (token.isQuoted() || !token.isFunction()) continue;
    if (token.isFunctionNamed(u"var")) varFound = true;
    else if (token.isFunctionNamed(u"env")) envFound = true;
  }
  // Set before the quiet test, because a quiet object's value cannot be checked either. Quiet
  // drops the notes but not this mark.
  object.stateFlags |= StyleObject::NotCheckable;
  if (object.contextFlags & StyleObject::Quiet) return true;
  const bool legacy = markup::isLegacyEnabled(engine);
  const bool inFunction = (object.stateFlags & StyleObject::FunctionArguments) != 0;
  // The counter stands last in the condition, so it is not raised when no var() was found or
  // legacy notes are off. Several var() calls in one value count once, since the loop above just
  // sets a flag. The env() note works the same way with a limit of 3.
  if (varFound && legacy && incrementCounter(CssCounter::css_var_notationinvalueused_msgcount) <= 1) {
    const CssMessage var = inFunction ? CssMessage::varInFunction : CssMessage::varInValue;
    StrStore text = cssMessageText(var);
    text.appendChar(u' ').appendText(cssSentence(CssSentence::varSupport));
    if (extraInformation()) values::appendSupportHintText(text, u"CSS var()", 0);
    values::appendMessageLimitNote(text, 1);
    addCssEntry(*this, 3, var, text, object.getOuterMessageLocation());
  }
  if (envFound && legacy && incrementCounter(CssCounter::css_env_functioninvalueused_msgcount) <= 3) {
    const CssMessage env = inFunction ? CssMessage::envInFunction : CssMessage::envInValue;
    StrStore text = cssMessageText(env);
    if (extraInformation()) values::appendSupportHintText(text, u"css env()", 0);
    values::appendMessageLimitNote(text, 3);
    addCssEntry(*this, 3, env, text, object.getOuterMessageLocation());
  }
  return true;
}

namespace {

// A <declaration-value>: brackets balanced, no "!" or ";" outside them (an empty value is taken).
bool customPropertyValue(StyleObject &object) {
  // A declaration with nothing behind the colon has no token left and is accepted here without
  // asking matchDeclarationValue.
  if (object.cursor >= object.tokenCount()) return true;
  return object.matchDeclarationValue(0);
}

} // namespace

void StyleChecker::checkCustomPropertyDeclaration(DeclarationArgs &args) {
  StyleObject &object = *args.styleObject;
  // Has to be in place before runCheckFunc, so that the flag holds while the value is checked.
  object.stateFlags |= StyleObject::EmptyAccepted;
  runCheckFunc(object, customPropertyValue, 0);
  // The value has been checked by now, so this exit skips nothing but the support note, which is
  // limited to one.
  if (!markup::isLegacyEnabled(engine) || incrementCounter(CssCounter::csscustompropertyused_msgcount) > 1) return;
  StrStore text = cssMessageText(CssMessage::customProperty, {object.name.text()});
  text.appendText(cssSentence(CssSentence::varSupport));
  css_run::appendVisitForMoreInfo(engine, text, u"https://caniuse.com/css-variables", 0);
  values::appendMessageLimitNote(text, 1);
  addCssEntry(*this, 3, CssMessage::customProperty, text, StyleObject::messageLocationOf(object.name));
}
