// The function checker runner: a registered checker run over a function's arguments (under the nesting bound, with
// the verdicts of quiet trials kept), the report of an invalid function value (a warning inside @supports) and of
// empty parentheses, and the experimental-function note.
#include <string>
#include "engine/css/css_functions.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_ref_store.h"
#include "engine/css/css_substitution.h"
#include "engine/css/css_value_common.h"
#include "engine/css/style_checker.h"
#include "engine/markup/markup_helpers.h"
#include "engine/values/message_notes.h"

namespace {

constexpr int32_t categoryGeneral = 16;
constexpr int32_t categoryCompatibility = 5;
constexpr int32_t supportsIdOffset = 47000000;
constexpr uint32_t extraTextOptions = 15;
constexpr uint32_t leftTextOptions = 40;

using value_common::isQuiet;

// The name of the arguments' function as written (vendor prefix included).
std::u16string_view functionNameOf(const StyleObject &arguments) { return arguments.name.text(); }

// The reference store's text about the function of the arguments: the invalid-function sentence with its syntax
// (options 0) or the syntax note alone (CSSREF_NOTE_NO_FUNCTION_SENTENCE).
void appendSyntaxNote(StrStore &out, StyleObject &arguments, int32_t options) {
  const std::u16string_view name = functionNameOf(arguments);
  const CssRunContext *context = arguments.runContext();
  CssRefStore *store = context ? cssRefStoreOf(context->configuration()) : nullptr;
  if (store) {
    CssRefNoteSubject subject;
    subject.name = name;
    subject.functionValue = true;
    subject.contextKind = arguments.contextKind;
    subject.engine = arguments.engine;
    subject.arguments = &arguments;
    store->appendFunctionSyntaxNote(out, subject, options);
    return;
  }
  out.setString(u"");
  if (options & CSSREF_NOTE_NO_FUNCTION_SENTENCE) return;
  appendCssSentence(out, CssSentence::functionSyntaxInvalid, {name});
}

// The quiet-failure mark on the arguments and on every value that encloses them while the one marked is nested.
void markQuietFailure(StyleObject &arguments) {
  StyleObject *value = &arguments;
  value->contextFlags |= StyleObject::QuietFailure;
  while ((value->contextFlags & StyleObject::Nested) != 0 && value->parent) {
    value = value->parent;
    value->contextFlags |= StyleObject::QuietFailure;
  }
}

} // namespace

bool SubValueCheck::requireArguments() {
  if (arguments.tokenCountOf() > 0) return true;
  CssRunContext *styleChecker = arguments.runContext();
  if (!styleChecker) return false;
  StrStore text;
  appendCssSentence(text, CssSentence::functionNoArguments, {functionNameOf(arguments)});
  StrStore note;
  appendSyntaxNote(note, arguments, CSSREF_NOTE_NO_FUNCTION_SENTENCE);
  if (!note.isEmpty()) text.appendWord(note);
  styleChecker->addMessage(3, noArgumentsMessageId, 16, categoryGeneral, text,
                           StyleObject::messageLocationOf(*functionToken));
  return false;
}

void SubValueCheck::runChecker() {
  StyleChecker *styleChecker = arguments.getStyleChecker();
  if (!checker || !styleChecker) return;

  // Nesting deeper than the bound is accepted unchecked, after one message a run.
  if (!styleChecker->enterNesting(*functionToken, isQuiet(arguments))) return;
  const NestingExit leave{styleChecker};

  // A function checked quietly before in the same value keeps its verdict and its type: a quiet trial does not
  // check it again, so the cost of nested trials stays linear in the depth.
  const bool quiet = isQuiet(arguments);
  StyleChecker::FunctionVerdictKey key;
  if (quiet) {
    key = styleChecker->functionVerdictKey(*outer, *functionToken, contextName);
    if (const StyleChecker::FunctionVerdict *known = styleChecker->findFunctionVerdict(key)) {
      if (known->valueType != 0) functionToken->valueType = known->valueType;
      // The arguments end as that trial left them: failed, or accepted.
      if (known->failed) markQuietFailure(arguments);
      else arguments.stateFlags |= StyleObject::Accepted;
      return;
    }
  }
  runRegisteredChecker(*styleChecker);
  if (quiet)
    styleChecker->rememberFunctionVerdict(
        key, {true, (arguments.contextFlags & StyleObject::QuietFailure) != 0, functionToken->valueType});
}

void SubValueCheck::runRegisteredChecker(StyleChecker &checkerOfRun) {
  StyleChecker *styleChecker = &checkerOfRun;
  if (noArgumentsMessageId >= 0 && !isQuiet(arguments) && !requireArguments()) return;
  if (noArgumentsMessageId >= 0 && isQuiet(arguments) && arguments.tokenCountOf() == 0) {
    markQuietFailure(arguments);
    return;
  }

  // Arguments that call a substitution function are known only in the browser: the function's own grammar is not
  // run over them, but the functions they call are checked. The arguments of a substitution function itself are
  // checked by its checker, which knows what a fallback may hold.
  if (!isSubstitutionCall(*functionToken) && !functionToken->isFunctionNamed(u"if") &&
      styleChecker->checkVarUsage(arguments)) {
    arguments.stateFlags |= StyleObject::Accepted;
    styleChecker->checkFunctionTokens(arguments);
    if (!isQuiet(arguments)) functionToken->tokenFlags |= function_token::argumentsExamined;
    return;
  }
  const bool matched = checker(arguments);
  arguments.stateFlags |= StyleObject::Accepted;
  arguments.contextFlags &= ~0x40u;
  bool valid = false;
  if (matched) {
    arguments.syncTextPosition();
    StyleText rest = arguments.valueText();
    rest.position = std::max(rest.begin, std::min(arguments.textPosition, rest.end));
    if (styleChecker->lexer.checkNoExtraText(&arguments, rest, nullptr, nullptr, extraTextOptions) == 0) {
      valid = true;
    } else {
      arguments.contextFlags |= 0x40u;
      valid = arguments.usesSubstitution();
    }
  } else {
    styleChecker->checkFunctionTokens(arguments);
    valid = arguments.usesSubstitution();
    if (!valid) arguments.stateFlags &= ~StyleObject::Accepted;
  }

  if (!valid) {
    if (isQuiet(arguments)) {
      markQuietFailure(arguments);
    } else {
      if ((functionToken->tokenFlags & function_token::invalidReported) == 0) {
        StrStore text;
        appendSyntaxNote(text, arguments, 0);
        const uint32_t flags = (outer->stateFlags & StyleObject::AttributeValue) ? 1 : 3;
        const int32_t category = outer->getMessageKind(false);
        const Location where = StyleObject::messageLocationOf(*functionToken);
        if (outer->stateFlags & StyleObject::SupportsCondition) {
          StrStore prefixed(u"[in @supports] ");
          prefixed.appendText(text.c_str());
          const int32_t id =
              invalidMessageId >= css_ids::firstDatedMessageId && invalidMessageId <= css_ids::lastDatedMessageId
                  ? invalidMessageId + supportsIdOffset
                  : -1;
          styleChecker->addMessage(flags, id, 8, category, prefixed, where);
        } else {
          styleChecker->addMessage(flags, invalidMessageId, 16, category, text, where);
        }
        functionToken->tokenFlags |= function_token::invalidReported;
      }
      if (!matched && arguments.tokenized() && arguments.cursor > 0 &&
          (arguments.contextFlags & StyleObject::ArgumentErrorReported) == 0) {
        arguments.syncTextPosition();
        StyleText rest = arguments.valueText();
        rest.position = std::max(rest.begin, std::min(arguments.textPosition, rest.end));
        styleChecker->lexer.checkNoExtraText(&arguments, rest, nullptr, nullptr, leftTextOptions);
      }
    }
  }
  if (!isQuiet(arguments)) functionToken->tokenFlags |= function_token::argumentsExamined;
}

void addExperimentalFunctionNote(ValEngine &engine, StyleObject &arguments, const StyleToken &token, int32_t messageId,
                                 uint32_t options) {
  if (arguments.prefixId != 0) return;
  CssRunContext *checker = arguments.runContext();
  if (!checker) return;
  const std::u16string_view name = functionNameOf(arguments);
  std::u16string counter(u"css_experimental_function_");
  counter.append(name);
  counter.append(u"_msgcount");
  if (checker->incrementCounterNamed(counter) > 1) return;
  const bool extra = checker->extraInformation();
  StrStore text;
  if (options & SubValueCheck::registerShortNote) {
    appendCssSentence(text, CssSentence::experimentalFunctionShort, {name});
  } else {
    appendCssSentence(text, CssSentence::experimentalFunction, {name});
    if (extra) {
      StrStore more;
      appendCssSentence(more, CssSentence::experimentalFunctionSupport, {name});
      text.appendWord(more);
    }
  }
  if (extra) arguments.appendCompatLink(text, nullptr);
  appendMessageLimitNote(text, 1);
  // Standards-compliant mode (the rule-set flag word) is not kept by the engine yet: the note is a warning only in
  // its short form.
  const uint32_t type = (options & SubValueCheck::registerShortNote) ? 8 : 64;
  (void)engine;
  checker->addMessage(3, messageId, type, categoryCompatibility, text, StyleObject::messageLocationOf(token));
}

bool CssValuePhase::enterNesting(const StyleToken &at, bool quiet) {
  if (functionDepth >= styleNestingLimit) {
    if (!functionDepthReported && !quiet) {
      functionDepthReported = true;
      addCssEntry(*this, 3, CssMessage::functionsNestedTooDeep, cssMessageText(CssMessage::functionsNestedTooDeep),
                  StyleObject::messageLocationOf(at), true);
    }
    return false;
  }
  ++functionDepth;
  return true;
}
