// Media query lists: the list, one media query, the media condition with its and/or/not rules, <media-in-parens>
// and the media type; <general-enclosed> and <ratio>, which the other condition grammars share; and the token tests
// and the nesting bound of css_condition_steps.h.
#include <array>

#include "engine/checks/check_routines.h"
#include "engine/css/css_at_rule_steps.h"
#include "engine/css/css_condition_steps.h"
#include "engine/css/css_functions.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/markup/markup_helpers.h"
#include "engine/values/ascii_names.h"
#include "engine/values/message_notes.h"

using namespace css_conditions;

namespace {

// A function token of a container condition already reported as unknown there.
constexpr uint32_t reportedFunctionMark = 0x200;

constexpr std::array<std::u16string_view, 8> deprecatedTypes = {u"tty", u"tv", u"projection", u"handheld",
                                                                 u"braille", u"embossed", u"aural", u"speech"};
constexpr std::array<std::u16string_view, 3> currentTypes = {u"all", u"print", u"screen"};

template <size_t N> bool isOneOf(std::u16string_view text, const std::array<std::u16string_view, N> &words) {
  for (std::u16string_view w : words)
    if (ascii_names::equalsNoCase(text, w)) return true;
  return false;
}

StyleChecker &checkerOf(StyleObject &object) { return *object.getStyleChecker(); }

} // namespace

namespace css_conditions {

bool isFunctionToken(const StyleToken *token) {
  if (!token || token->isQuoted()) return false;
  const std::u16string_view t = token->text();
  if (t.size() < 3 || t.back() != u')') return false;
  const size_t paren = t.find(u'(');
  return paren != std::u16string_view::npos && paren > 0 && isCssIdentStart(t.substr(0, paren));
}

bool isFeatureName(const StyleToken *token) {
  if (!token || token->isQuoted() || isFunctionToken(token)) return false;
  return isCssCustomIdent(*token, 0x1);
}

void syncPosition(StyleObject &object) {
  if (StyleToken *t = peek(object)) {
    object.textPosition = t->start();
  } else {
    const StyleText text = object.valueText();
    object.textPosition = text.end;
  }
}

void report(StyleObject &object, uint32_t flags, int32_t msgid, uint32_t type, int32_t category, const StrStore &text,
            const Location &where) {
  if (CssRunContext *checker = object.runContext()) checker->addMessage(flags, msgid, type, category, text, where);
}

void report(StyleObject &object, uint32_t flags, CssMessage message, const StrStore &text, const Location &where,
            bool idWhenFlagged) {
  if (CssRunContext *checker = object.runContext())
    addCssEntry(*checker, flags, message, text, where, idWhenFlagged);
}

DepthScope::DepthScope(StyleObject &o, const StyleToken *where) : object(o), entered(false) {
  CssValuePhase *checker = o.valuePhase();
  if (!checker) return;
  if (checker->conditionDepth >= styleNestingLimit) {
    if (!checker->conditionDepthReported && !isQuiet(o)) {
      checker->conditionDepthReported = true;
      addCssEntry(*checker, 3, CssMessage::conditionsTooDeep, cssMessageText(CssMessage::conditionsTooDeep),
                  where ? at(*where) : o.getOuterMessageLocation(), true);
    }
    return;
  }
  ++checker->conditionDepth;
  entered = true;
}

DepthScope::~DepthScope() {
  if (entered) --object.valuePhase()->conditionDepth;
}

} // namespace css_conditions

bool StyleChecker::checkMediaQueryList(const StyleToken &value) {
  if (!value.source()) return true;
  StyleObject object(&engine);
  object.setValue(*value.source(), value.start(), value.start() + value.rawLength());
  object.stateFlags = (object.stateFlags & ~StyleObject::AttributeValue) | StyleObject::MediaQueryList;
  object.tokenize();
  // A comma-separated list of at least one query; the list matcher names a missing or misplaced query.
  StyleListMatcher list;
  list.mode = 1;
  list.minCount = 1;
  list.elementCheck = [](StyleObject &query) { return query.parseMediaQuery(); };
  list.expectedText = u"<media-query>";
  list.styleObject = &object;
  if (list.match()) {
    syncPosition(object);
    StyleText rest = object.valueText();
    rest.position = object.textPosition;
    lexer.checkNoExtraText(&object, rest, nullptr, nullptr, 15);
    return true;
  }
  StrStore message = cssMessageText(CssMessage::mediaQueryListInvalid);
  if (extraInformation()) css_at_rules::appendAtRuleReference(*this, message, u"media");
  addCssEntry(*this, 3, CssMessage::mediaQueryListInvalid, message, object.getOuterMessageLocation(), true);
  return false;
}

bool StyleObject::parseMediaQuery() {
  const uint64_t start = cursor;
  StyleToken *first = peek(*this);
  if (!first) return false;
  const bool quiet = isQuiet(*this);
  if ((isWord(first, u"not") && isPunct(tokenAt(*this, start + 1), u'(')) || isPunct(first, u'(')) {
    if (!parseMediaCondition(false)) {
      cursor = start;
      return false;
    }
    syncPosition(*this);
    return true;
  }
  if (isWord(first, u"and") || isWord(first, u"or")) return false;
  StyleChecker &checker = checkerOf(*this);
  if (isWord(first, u"not") || isWord(first, u"only")) {
    const bool isNot = isWord(first, u"not");
    if (!quiet && (!isNot || markup::isLegacyEnabled(checker.engine))) {
      if (checker.incrementCounter(isNot ? CssCounter::css3mediaquerynotused_msgcount : CssCounter::css3mediaqueryonlyused_msgcount) <=
          1) {
        const CssMessage keyword = isNot ? CssMessage::notKeyword : CssMessage::onlyKeyword;
        StrStore message = cssMessageText(keyword);
        values::appendMessageLimitNote(message, 1);
        report(*this, 3, keyword, message, at(*first));
      }
    }
    ++cursor;
    if (!peek(*this)) {
      if (quiet) {
        cursor = start;
        return false;
      }
      report(*this, 3, CssMessage::mediaTypeMissing, cssMessageText(CssMessage::mediaTypeMissing, {first->text()}),
             at(*first));
      syncPosition(*this);
      return true;
    }
  }
  if (!parseMediaType()) {
    cursor = start;
    return false;
  }
  StyleToken *type = tokenAt(*this, cursor - 1);
  StyleToken *next = peek(*this);
  if (!next) {
    syncPosition(*this);
    return true;
  }
  if (isWord(next, u"and")) {
    ++cursor;
    if (parseMediaCondition(true)) {
      syncPosition(*this);
      return true;
    }
    if (quiet) {
      cursor = start;
      return false;
    }
    report(*this, 3, CssMessage::mediaConditionMissing,
           cssMessageText(CssMessage::mediaConditionMissing, {next->text()}), at(*next));
    syncPosition(*this);
    return true;
  }
  if (!quiet) {
    const uint64_t before = cursor;
    if (parseMediaCondition(true)) {
      report(*this, 3, CssMessage::mediaAndMissing, cssMessageText(CssMessage::mediaAndMissing, {type->text()}),
             at(*type), true);
    } else {
      cursor = before;
    }
  }
  syncPosition(*this);
  return true;
}

bool StyleObject::parseMediaCondition(bool withoutOr) {
  const uint64_t start = cursor;
  StyleToken *first = peek(*this);
  if (!first) return false;
  const bool quiet = isQuiet(*this);
  if (isWord(first, u"not")) {
    ++cursor;
    if (!parseMediaInParens()) {
      cursor = start;
      return false;
    }
    syncPosition(*this);
    return true;
  }
  if (!parseMediaInParens()) {
    cursor = start;
    return false;
  }
  StyleToken *op = peek(*this);
  if (!isWord(op, u"and") && !isWord(op, u"or")) {
    syncPosition(*this);
    return true;
  }
  // The first combinator fixes the chain: an "or" where it is not allowed counts as the other combinator.
  const bool orChain = isWord(op, u"or") && !withoutOr;
  auto reportMixed = [&](const StyleToken &token) {
    const bool isAnd = isWord(&token, u"and");
    const CssMessage mixed = isAnd ? CssMessage::mediaOrNotAnd : CssMessage::mediaAndNotOr;
    StrStore message = cssMessageText(mixed);
    if (checkerOf(*this).extraInformation())
      message.appendWord(
          cssSentence(withoutOr && !isAnd ? CssSentence::orNotValidHere : CssSentence::mixedNeedParentheses));
    report(*this, 3, mixed, message, at(token));
  };
  if (isWord(op, u"or") && withoutOr) {
    if (quiet) {
      syncPosition(*this);
      return true;
    }
    reportMixed(*op);
  }
  for (;;) {
    const uint64_t combinatorAt = cursor;
    StyleToken *combinator = peek(*this);
    ++cursor;
    if (!parseMediaInParens()) {
      if (!quiet) {
        report(*this, 3, CssMessage::mediaInParensMissing,
               cssMessageText(CssMessage::mediaInParensMissing, {combinator->text()}), at(*combinator));
      }
      cursor = combinatorAt;
      syncPosition(*this);
      return true;
    }
    StyleToken *next = peek(*this);
    const bool same = orChain ? isWord(next, u"or") : isWord(next, u"and");
    const bool other = orChain ? isWord(next, u"and") : isWord(next, u"or");
    if (same) continue;
    if (other) {
      if (quiet) break;
      reportMixed(*next);
      continue;
    }
    break;
  }
  syncPosition(*this);
  return true;
}

bool StyleObject::parseMediaInParens() {
  const uint64_t start = cursor;
  StyleToken *first = peek(*this);
  if (!first) return false;
  if (isPunct(first, u'(')) {
    DepthScope depth(*this, first);
    if (!depth.open()) {
      // Past the bound the group is taken unchecked.
      cursor = start;
      return matchGeneralEnclosed();
    }
    ++cursor;
    const uint64_t inside = cursor;
    bool matched = parseMediaCondition(false);
    if (!matched) {
      cursor = inside;
      matched = parseMediaFeature();
    }
    if (matched && isPunct(peek(*this), u')')) {
      ++cursor;
      syncPosition(*this);
      return true;
    }
  }
  cursor = start;
  return matchGeneralEnclosed();
}

bool StyleObject::parseMediaType() {
  StyleToken *token = peek(*this);
  if (!token || token->isQuoted() || isFunctionToken(token) || !isCssCustomIdent(*token, 0x1)) return false;
  ++cursor;
  if (!isQuiet(*this)) {
    StyleChecker &checker = checkerOf(*this);
    const std::u16string_view type = token->text();
    if (isOneOf(type, deprecatedTypes)) {
      if (checks::incrementNamedCounter(checker.interpreter(), u"cssdeprecatedmediatype_", type, u"_msgcount") <= 3) {
        const CssMessage deprecated =
            checker.strictCss() ? CssMessage::mediaTypeDeprecatedStrict : CssMessage::mediaTypeDeprecated;
        StrStore message = cssMessageText(deprecated, {type});
        if (checker.extraInformation()) message.appendWord(cssSentence(CssSentence::deprecatedTypesInsufficient));
        values::appendMessageLimitNote(message, 3);
        report(*this, 3 | strictError, deprecated, message, at(*token));
      }
    } else if (!isOneOf(type, currentTypes)) {
      StrStore message = cssMessageText(CssMessage::mediaTypeUnknown, {type});
      if (checker.extraInformation()) {
        message.appendWord(cssSentence(CssSentence::deprecatedMediaTypes));
        message.appendWord(cssSentence(CssSentence::unknownTypesFalse));
      }
      report(*this, 3, CssMessage::mediaTypeUnknown, message, at(*token));
    }
  }
  syncPosition(*this);
  return true;
}

bool StyleObject::matchGeneralEnclosed() {
  const uint64_t start = cursor;
  StyleToken *first = peek(*this);
  if (!first) return false;
  if (isFunctionToken(first)) {
    static const char16_t *const style[] = {u"style", nullptr};
    if (!isQuiet(*this) && inContainerCondition() && !first->isFunctionNamedOneOf(style) &&
        !(first->tokenFlags & reportedFunctionMark)) {
      const std::u16string_view t = first->text();
      const int32_t answer = addCssEntry(
          checkerOf(*this), 3, CssMessage::containerFunctionUnknown,
          cssMessageText(CssMessage::containerFunctionUnknown, {t.substr(0, t.find(u'('))}), at(*first), true);
      if (!(answer & 1)) first->tokenFlags |= reportedFunctionMark;
    }
    ++cursor;
    syncPosition(*this);
    return true;
  }
  // ( <custom-ident> <any-value> ): the identifier is none of the reserved words of conditions.
  if (!isPunct(first, u'(')) return false;
  ++cursor;
  StyleToken *name = peek(*this);
  if (!name || name->isQuoted() || isFunctionToken(name) || !isCssCustomIdent(*name, 0x1)) {
    cursor = start;
    return false;
  }
  ++cursor;
  if (peek(*this)) scanAnyValue();
  if (!isPunct(peek(*this), u')')) {
    cursor = start;
    return false;
  }
  ++cursor;
  syncPosition(*this);
  return true;
}

bool StyleObject::scanAnyValue() {
  if (!peek(*this)) return false;
  // One depth per bracket kind; the walk stops before a closing bracket of a kind not open.
  uint64_t depth[3] = {0, 0, 0};
  static constexpr char16_t opening[3] = {u'(', u'[', u'{'};
  static constexpr char16_t closing[3] = {u')', u']', u'}'};
  for (; cursor < tokens.size(); ++cursor) {
    const StyleToken &token = tokens[cursor];
    if (token.isQuoted() || token.text().size() != 1) continue;
    const char16_t c = token.text()[0];
    bool stop = false;
    for (int kind = 0; kind < 3; ++kind) {
      if (c == opening[kind]) ++depth[kind];
      else if (c == closing[kind]) {
        if (depth[kind] == 0) stop = true;
        else --depth[kind];
      }
    }
    if (stop) break;
  }
  syncPosition(*this);
  return true;
}

bool StyleObject::inContainerCondition() const {
  for (const StyleObject *o = this; o; o = o->parent)
    if (o->contextFlags & ContainerCondition) return true;
  return false;
}
