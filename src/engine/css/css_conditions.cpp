// The conditional group at-rules (@media, @container, @supports, @scope, @starting-style, @document): each reads and
// checks its prelude and parses its block with its kind, whatever the prelude held. Also the supports conditions
// and the container conditions with their style queries.
#include "base/exception.h"
#include "engine/css/css_at_rule_steps.h"
#include "engine/css/css_condition_steps.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_lexer.h"
#include "engine/css/style_parse_args.h"
#include "engine/markup/markup_helpers.h"
#include "engine/values/ascii_names.h"
#include "engine/values/message_notes.h"

using namespace css_conditions;

namespace {

// Turns the prelude of a group rule into the tokens of a StyleObject and matches its condition by
// recursive descent, with the cursor as the shared state. A match leaves the cursor behind its
// tokens, and a refused reading is undone so that the next can start from the same place. Quiet
// runs hold messages back and refuse some forms that a normal run reports and takes. Tokens left
// after a condition go to the extra-text check, and per-run counters on the checker limit the
// support notes. The @document rule reads its functions straight from the text instead.
constexpr uint32_t preludeLexerMode = style_lex::preludeMode;

bool legacy(StyleChecker &checker) { return markup::isLegacyEnabled(checker.engine); }

// The prelude up to the '{', ';' or '}' as a token (false when it is empty); the read position after it.
bool readPrelude(StyleChecker &checker, StyleText &text, StyleToken &prelude) {
  // An unreadable prelude and an empty one give the same false; each caller decides whether that
  // is an error.
  return checker.lexer.getNextToken(prelude, text, nullptr, preludeLexerMode) && !prelude.isEmpty();
}

// Writes the kind into the caller's own arguments, where it stays after the call.
void parseBlock(StyleChecker &checker, StyleParseArgs &a, uint8_t kind) {
  a.kind = kind;
  checker.parser.parseStyles(a);
}

// A prelude object over the prelude token.
void fillPrelude(StyleObject &object, const StyleToken &prelude) {
  // The object covers a range of the prelude's own source, not a copy of its text, so positions
  // need no conversion. A prelude without source leaves the value unset.
  if (prelude.source()) object.setValue(*prelude.source(), prelude.start(), prelude.start() + prelude.rawLength());
  // Cleared before tokenizing, as the object holds a prelude and not the value of an attribute.
  object.stateFlags &= ~StyleObject::AttributeValue;
  object.tokenize();
}

void extraTextAfter(StyleChecker &checker, StyleObject &object) {
  // The rest of the text starts at the text position, so that has to catch up with the cursor
  // first. After "(a: b) x" with one condition matched, the rest begins at x.
  syncPosition(object);
  StyleText rest = object.valueText();
  rest.position = object.textPosition;
  checker.lexer.checkNoExtraText(&object, rest, nullptr, nullptr, 15);
}

// The keyword of an and/or run: 1 and, 2 or, 0 neither.
int operatorOf(const StyleToken *token) { return isWord(token, u"and") ? 1 : isWord(token, u"or") ? 2 : 0; }

// After the part inside a "(": its ")" taken (true); else, when another token stands there, the missing-")" error
// (closeId), and the cursor back at start (false).
bool takeClosingParenthesis(StyleObject &object, uint64_t start, int32_t closeId) {
  StyleToken *close = peek(object);
  if (isPunct(close, u')')) {
    ++object.cursor;
    syncPosition(object);
    return true;
  }
  // At the end of the tokens there is no place to point at, so the failure stays silent here.
  if (close && !isQuiet(object)) {
    report(object, 3, closeId, typeError, categoryParsing, cssMessageText(CssMessage::rightParenthesisHere),
           at(*close));
  }
  // Going back before the "(" gives up the whole group, including what matched inside it.
  object.cursor = start;
  return false;
}

} // namespace

// --- the group at-rules ----------------------------------------------------------------------------------------------

void StyleChecker::checkMediaOrContainerRule(StyleParseArgs &a, uint8_t kind) {
  // Kind 26 is @media and 6 is @container; another kind is a mistake of the caller and stops the
  // check.
  if (kind != 26 && kind != 6) throw Exception(u"2023072601");
  StyleText &text = *a.styles;
  StyleToken prelude;
  const bool has = readPrelude(*this, text, prelude);
  if (kind == 26) {
    ++mediaRuleCount;
    if (has) checkMediaQueryList(prelude);
  } else {
    // The count stands before the legacy test, so every @container is counted even when no note is
    // due.
    if (++containerRuleCount == 1 && legacy(*this)) {
      addCssEntry(*this, 3, CssMessage::containerSupport,
                  css_at_rules::supportNote(*this, cssTemplate(CssMessage::containerSupport), u"container", 1),
                  atRuleNameLocation(a));
    }
    // An empty prelude is an error only here; the @media branch accepts it without a word.
    if (has) checkContainerCondition(prelude);
    else {
      StrStore message = cssMessageText(CssMessage::containerInvalid);
      if (extraInformation()) css_at_rules::appendAtRuleReference(*this, message, u"container");
      addCssEntry(*this, 3, CssMessage::containerInvalid, message, atRuleNameLocation(a), true);
    }
  }
  parseBlock(*this, a, kind);
}

void StyleChecker::checkSupportsRule(StyleParseArgs &a) {
  if (++supportsRuleCount == 1 && legacy(*this)) {
    addCssEntry(*this, 3, CssMessage::supportsSupport,
                css_at_rules::supportNote(*this, cssTemplate(CssMessage::supportsSupport), u"supports", 1),
                atRuleNameLocation(a));
  }
  StyleText &text = *a.styles;
  StyleToken prelude;
  bool has = readPrelude(*this, text, prelude);
  if (has) {
    // A prelude of comments alone is no condition.
    StyleText inside(*prelude.source(), prelude.start(), prelude.start() + prelude.rawLength());
    // Repeats until a pass no longer moves the position, so several comments in a row are passed.
    for (;;) {
      const uint32_t before = inside.position;
      lexer.skipComments(inside, 18);
      if (inside.position <= before) break;
    }
    while (!inside.atEnd() && isCssSpace(inside.current())) ++inside.position;
    has = !inside.atEnd();
  }
  if (!has) {
    addCssEntry(*this, 3, CssMessage::supportsMissing, cssMessageText(CssMessage::supportsMissing),
                text.locate(text.position, -1), true);
  } else {
    StyleObject object(&engine);
    fillPrelude(object, prelude);
    object.stateFlags |= StyleObject::SupportsCondition;
    // Exactly one of the two follows: leftover tokens are checked after a match, or the whole
    // prelude is called invalid.
    if (checkSupportsCondition(object)) {
      extraTextAfter(*this, object);
    } else {
      StrStore message = cssMessageText(CssMessage::supportsInvalid);
      if (extraInformation()) css_at_rules::appendAtRuleReference(*this, message, u"supports");
      addCssEntry(*this, 3, CssMessage::supportsInvalid, message, object.getOuterMessageLocation(), true);
    }
  }
  parseBlock(*this, a, 54);
}

void StyleChecker::checkScopeRule(StyleParseArgs &a) {
  // The note comes for the first three rules and, unlike those of @container and @supports,
  // without the legacy test.
  if (++scopeRuleCount <= 3) {
    addCssEntry(*this, 3, CssMessage::scopeSupport,
                css_at_rules::supportNote(*this, cssTemplate(CssMessage::scopeSupport), u"scope", 3),
                atRuleNameLocation(a));
  }
  StyleText &text = *a.styles;
  StyleToken prelude;
  // The prelude of @scope is optional, so an empty one gets no message.
  if (readPrelude(*this, text, prelude)) {
    StyleObject object(&engine);
    object.contextNoun = u"prelude";
    object.contextFlags |= StyleObject::UseContextNoun;
    fillPrelude(object, prelude);
    // The result is not needed: whatever the match did not take is still behind the cursor for the
    // extra-text check.
    object.matchScopePrelude();
    extraTextAfter(*this, object);
  }
  css_at_rules::skipWhite(text, true);
  a.expectBraces = true;
  parseBlock(*this, a, 50);
}

void StyleChecker::checkStartingStyleRule(StyleParseArgs &a, bool inDeclarationList) {
  // Each call raises one of the two counters.
  if (inDeclarationList) ++nestedStartingStyleCount;
  else ++startingStyleRuleCount;
  // The sum makes it one note a run for both forms together: a nested rule after a top-level one
  // gives 2 and stays silent.
  if (nestedStartingStyleCount + startingStyleRuleCount == 1) {
    addCssEntry(*this, 3, CssMessage::startingStyleSupport,
                css_at_rules::supportNote(*this, cssTemplate(CssMessage::startingStyleSupport), u"starting-style", 1),
                atRuleNameLocation(a));
  }
  css_at_rules::skipWhite(*a.styles, true);
  // The nested form leaves the flag as the caller set it.
  if (!inDeclarationList) a.expectBraces = true;
  parseBlock(*this, a, inDeclarationList ? 52 : 53);
}

void StyleChecker::checkDocumentRule(StyleParseArgs &a) {
  if (++documentRuleCount == 1) {
    StrStore message = cssMessageText(CssMessage::documentObsolete);
    if (extraInformation()) values::appendSupportHintText(message, u"@document", 0);
    values::appendMessageLimitNote(message, 1);
    addCssEntry(*this, 3 | 0x2000000 | 0x4000000, CssMessage::documentObsolete, message, atRuleNameLocation(a));
  }
  StyleText &text = *a.styles;
  css_at_rules::skipWhite(text);
  static const char16_t *const functions[] = {u"url", u"url-prefix", u"domain", u"media-document", u"regexp",
                                               nullptr};
  // True while a function is owed: at the start and after each comma.
  bool expectFunction = true;
  // Reports a missing function at the token found in its place, or at the reading position when
  // the text has ended.
  auto missing = [&](const StyleToken *where) {
    Location place = where ? StyleObject::tokenStartLocation(*where) : text.locate(text.position, -1);
    place.length = -1;
    addCssEntry(*this, 3, CssMessage::documentMissing, cssMessageText(CssMessage::documentMissing), place);
  };
  for (;;) {
    // Leaving here reports nothing about a missing function; the block is still parsed below.
    if (limitsReached()) break;
    // Kept so that a token which belongs to the caller or to the block can be given back.
    const uint32_t before = text.position;
    StyleToken token;
    if (!lexer.getNextToken(token, text, nullptr, style_lex::valueTokensWithSpace)) {
      if (expectFunction) missing(nullptr);
      break;
    }
    const std::u16string_view t = token.text();
    const bool one = t.size() == 1 && !token.isQuoted();
    if (one && t[0] == u'{') {
      // Going back may land on text in front of the brace, so the position then walks on to the
      // "{" itself, where the block begins.
      text.position = before;
      while (text.position < text.end && text.at(text.position) != u'{') ++text.position;
      if (expectFunction) missing(&token);
      break;
    }
    // In "url(a), , domain(b)" the first comma sets expectFunction and the second finds it still
    // set, so the message points at the second comma.
    if (one && t[0] == u',') {
      if (expectFunction) missing(&token);
      expectFunction = true;
      continue;
    }
    if (one && (t[0] == u';' || t[0] == u'}')) {
      // The terminator is left unread for the code that follows.
      text.position = before;
      if (expectFunction) missing(&token);
      break;
    }
    // A token that is no known function gets this message alone: it still counts as the awaited
    // function, so no message about a missing one follows.
    if (!token.isFunctionNamedOneOf(functions)) {
      addCssEntry(*this, 3, CssMessage::documentFunction, cssMessageText(CssMessage::documentFunction),
                  StyleObject::messageLocationOf(token));
    }
    expectFunction = false;
  }
  css_at_rules::skipWhite(text);
  parseBlock(*this, a, 9);
}

// --- supports conditions ---------------------------------------------------------------------------------------------

bool StyleChecker::checkSupportsCondition(StyleObject &object) {
  // Reads "not" with one operand, or operands joined by one operator. It is entered again for each
  // nested pair of parentheses, through matchSupportsInParens.
  if (!object.tokenized()) object.tokenize();
  const uint64_t start = object.cursor;
  StyleToken *first = peek(object);
  if (!first) return false;
  const bool quiet = isQuiet(object);
  // "not" takes a single operand. In "not (a: b) and (c: d)" the "and" stays at the cursor and
  // ends up as extra text.
  if (isWord(first, u"not")) {
    ++object.cursor;
    if (!object.matchSupportsInParens()) {
      if (!quiet) {
        addCssEntry(*this, 3, CssMessage::notWithout, cssMessageText(CssMessage::notWithout), at(*first));
      }
      object.cursor = start;
      return false;
    }
    // The counter comes last, so quiet runs and runs without legacy notes do not use up the single
    // note.
    if (!quiet && legacy(*this) &&
        incrementCounter(CssCounter::supports_condition_not_badpractice_used_msgcount) <= 1) {
      StrStore message = cssMessageText(CssMessage::notBadPractice);
      object.appendCompatLink(message, u"css feature queries");
      values::appendMessageLimitNote(message, 1);
      addCssEntry(*this, 3, CssMessage::notBadPractice, message, at(*first));
    }
    syncPosition(object);
    return true;
  }
  if (!object.matchSupportsInParens()) {
    object.cursor = start;
    return false;
  }
  // The first operator sets the one the whole run is measured against; it is not changed by a
  // later mixture.
  const int firstOperator = operatorOf(peek(object));
  if (firstOperator == 0) {
    syncPosition(object);
    return true;
  }
  for (;;) {
    StyleToken *op = peek(object);
    ++object.cursor;
    // The operand is missing, as in "(a: b) and". The operand match leaves the cursor behind the
    // operator, so the operator counts as read and the condition still matches.
    if (!object.matchSupportsInParens()) {
      if (!quiet) {
        addCssEntry(*this, 3, CssMessage::operatorWithout, cssMessageText(CssMessage::operatorWithout, {op->text()}),
                    at(*op), true);
      }
      syncPosition(object);
      return true;
    }
    StyleToken *next = peek(object);
    const int nextOperator = operatorOf(next);
    if (nextOperator == firstOperator) continue;
    // In "(a: b) and (c: d) or (e: f)" firstOperator is 1 and the "or" gives 2: the message points
    // at "or" and the loop reads on, so operands behind it are checked too.
    if (nextOperator != 0 && !quiet) {
      const CssMessage mixed = firstOperator == 1 ? CssMessage::andInsteadOfOr : CssMessage::orInsteadOfAnd;
      StrStore message = cssMessageText(mixed);
      if (extraInformation()) message.appendWord(cssSentence(CssSentence::mixedNeedParentheses));
      addCssEntry(*this, 3, mixed, message, at(*next), true);
      continue;
    }
    // No operator follows, or a quiet run met the other one. In the second case that operator
    // stays at the cursor and the result is still true.
    break;
  }
  syncPosition(object);
  return true;
}

bool StyleObject::matchSupportsInParens() {
  // Tries the readings from narrow to wide: nested condition, function, declaration, general
  // enclosed. Each starts again at this position.
  const uint64_t start = cursor;
  StyleToken *first = peek(*this);
  if (!first) return false;
  // The object must belong to a style checker, as the nested condition is checked by it.
  StyleChecker &checker = *getStyleChecker();
  if (isPunct(first, u'(')) {
    // Lives only for the nested reading, so the level is given back before the other readings are
    // tried. Past the bound the nested reading is skipped, not the whole match.
    DepthScope depth(*this, first);
    if (depth.open()) {
      ++cursor;
      if (checker.checkSupportsCondition(*this) && takeClosingParenthesis(*this, start, css_ids::idSupportsParen))
        return true;
    }
    cursor = start;
  }
  if (matchSupportsFunction()) return true;
  cursor = start;
  if (matchSupportsDecl()) return true;
  cursor = start;
  if (matchGeneralEnclosed()) return true;
  cursor = start;
  return false;
}

bool StyleObject::matchSupportsDecl() {
  // Matches "(", name, ":" at start, start + 1 and start + 2, then any value up to the closing
  // parenthesis. The value itself is not checked here.
  const uint64_t start = cursor;
  StyleToken *open = peek(*this);
  if (!isPunct(open, u'(')) return false;
  StyleToken *property = tokenAt(*this, start + 1);
  StyleToken *colon = tokenAt(*this, start + 2);
  if (!property || property->isQuoted() || isFunctionToken(property) || !isCssIdentifier(*property) ||
      !isPunct(colon, u':'))
    return false;
  // The value: the tokens up to the ")" at depth 0, a ';' allowed to end it.
  uint64_t depth = 0;
  // For "(a: (b) c)" the tokens run from 0 to 7: i starts at 3, where the inner "(" raises depth
  // to 1, the ")" at 5 lowers it to 0, and the one at 7 ends the value. The cursor then becomes 8.
  // An empty value, as in "(a:)", passes as well.
  uint64_t i = start + 3;
  for (; i < tokens.size(); ++i) {
    if (isPunct(&tokens[i], u'(')) ++depth;
    else if (isPunct(&tokens[i], u')')) {
      if (depth == 0) break;
      --depth;
    }
  }
  // The tokens ran out before the parenthesis closed, so this is no declaration.
  if (i >= tokens.size()) {
    cursor = start;
    return false;
  }
  // The bound keeps tokens[i - 1] inside the value, so an empty value is not searched for a
  // semicolon.
  if (!isQuiet(*this) && i > start + 3 && isPunct(&tokens[i - 1], u';')) {
    addCssEntry(*runContext(), 3, CssMessage::semicolonBeforeParenthesis,
                cssMessageText(CssMessage::semicolonBeforeParenthesis), at(tokens[i - 1]), true);
  }
  cursor = i + 1;
  syncPosition(*this);
  return true;
}

bool StyleObject::matchSupportsFunction() {
  StyleToken *token = peek(*this);
  if (!isFunctionToken(token)) return false;
  static const char16_t *const known[] = {u"selector", u"font-format", u"font-tech", nullptr};
  // An unknown function is reported and taken in a normal run but refused in a quiet one. The
  // message shows only the name: "foo" for "foo(bar)".
  if (!token->isFunctionNamedOneOf(known)) {
    if (isQuiet(*this)) return false;
    const std::u16string_view t = token->text();
    if (CssRunContext *checker = runContext())
      addCssEntry(*checker, 3, CssMessage::supportsFunction,
                  cssMessageText(CssMessage::supportsFunction, {t.substr(0, t.find(u'('))}), at(*token));
  }
  // selector(), font-format() and font-tech() have their arguments checked by the function dispatcher.
  else if (!isQuiet(*this) && getStyleChecker())
    getStyleChecker()->checkFunctionToken(*this, *token, nullptr, 0);
  ++cursor;
  syncPosition(*this);
  return true;
}

// --- container conditions --------------------------------------------------------------------------------------------

bool StyleChecker::checkContainerCondition(const StyleToken &prelude) {
  StyleObject object(&engine);
  // Set before the prelude is filled in, so it already holds while the tokens are made.
  object.contextFlags |= StyleObject::ContainerCondition;
  fillPrelude(object, prelude);
  StyleToken *first = peek(object);
  // Steps over an optional container name: "card (width > 400px)" continues at token 1. The
  // operator words are excluded so that "not (...)" begins a query. A name with nothing behind it
  // leaves no query and is reported as invalid below.
  if (first && !first->isQuoted() && !isFunctionToken(first) && isCssCustomIdent(*first, 0) &&
      isCssCustomIdentNotDefault(*first) && !isWord(first, u"none") && !isWord(first, u"and") &&
      !isWord(first, u"not") && !isWord(first, u"or"))
    ++object.cursor;
  if (object.matchContainerQuery()) {
    extraTextAfter(*this, object);
    return true;
  }
  StrStore message = cssMessageText(CssMessage::containerInvalid);
  if (extraInformation()) css_at_rules::appendAtRuleReference(*this, message, u"container");
  addCssEntry(*this, 3, CssMessage::containerInvalid, message, object.getOuterMessageLocation(), true);
  return false;
}

namespace {

// The shared shape of the container and style queries: "not" term, or a term and a run of "and" or "or" terms.
struct QueryGrammar {
  // The operand matcher, called through a member pointer, so one loop serves container and style
  // queries.
  bool (StyleObject::*term)();
  // The messages for "not" without an operand and for a foreign operator in an "and" run or in an
  // "or" run.
  CssMessage notMissing, mixedAnd, mixedOr;
};

bool matchQuery(StyleObject &object, const QueryGrammar &g, bool style) {
  const uint64_t start = object.cursor;
  StyleToken *first = peek(object);
  if (!first) return false;
  const bool quiet = isQuiet(object);
  if (isWord(first, u"not")) {
    // A lone "not" is reported and taken in a normal run, so the caller adds no second error. In a
    // quiet run the operand match below fails and gives false.
    if (!tokenAt(object, start + 1) && !quiet) {
      report(object, 3, g.notMissing, cssMessageText(g.notMissing, {first->text()}), at(*first));
      ++object.cursor;
      syncPosition(object);
      return true;
    }
    ++object.cursor;
    if (!(object.*g.term)()) {
      object.cursor = start;
      return false;
    }
    syncPosition(object);
    return true;
  }
  if (!(object.*g.term)()) {
    object.cursor = start;
    // A style query also takes a bare <style-feature>: a declaration (queued for its own check) or a custom
    // property name.
    if (style) {
      // Flag 1 has the declaration queued as soon as it matches.
      if (object.matchDeclarationFeature(1)) return true;
      object.cursor = start;
      // A name alone is enough, so style(--a) asks only for the property.
      StyleToken *name = peek(object);
      if (name && !name->isQuoted() && !isFunctionToken(name) && isCssIdentifier(*name)) {
        ++object.cursor;
        syncPosition(object);
        return true;
      }
    }
    return false;
  }
  const int runOperator = operatorOf(peek(object));
  if (runOperator == 0) {
    syncPosition(object);
    return true;
  }
  for (;;) {
    StyleToken *op = peek(object);
    const int kind = operatorOf(op);
    // A quiet run stops before a foreign operator and leaves it to the caller; a normal run goes
    // on with it after the message.
    if (kind == 0 || (kind != runOperator && quiet)) break;
    const uint64_t before = object.cursor;
    if (kind != runOperator) {
      // In "(a) and (b) or (c)" runOperator is 1, so mixedAnd is used and its text names the "or".
      const CssMessage mixed = runOperator == 1 ? g.mixedAnd : g.mixedOr;
      StrStore message = cssMessageText(mixed, {op->text()});
      if (object.runContext()->extraInformation())
        message.appendWord(cssSentence(CssSentence::mixedNeedParentheses));
      report(object, 3, mixed, message, at(*op));
    }
    ++object.cursor;
    if (!(object.*g.term)()) {
      // The operator goes back to the unread tokens while the operands before it stay matched, so
      // the extra-text check starts at the operator. The supports conditions handle this case
      // differently and keep the operator.
      object.cursor = before;
      break;
    }
  }
  syncPosition(object);
  return true;
}

// The term in parentheses: ( query ) or ( feature ), else <general-enclosed>; closeId reports a missing ")".
bool matchParenthesisedTerm(StyleObject &object, bool style, int32_t closeId) {
  const uint64_t start = object.cursor;
  StyleToken *first = peek(object);
  if (!first) return false;
  if (isPunct(first, u'(')) {
    DepthScope depth(object, first);
    if (depth.open()) {
      ++object.cursor;
      // The second reading has to start behind the "(", wherever the first one stopped.
      const uint64_t inside = object.cursor;
      bool matched = style ? object.matchStyleQuery() : object.matchContainerQuery();
      // A query is tried before a feature, so "((width > 1px) and (height > 1px))" is read as a
      // nested query. Style features have no step here, since matchQuery takes them itself when
      // style is set.
      if (!matched && !style) {
        object.cursor = inside;
        matched = object.parseMediaFeature();
      }
      // Once the inside matched, a missing ")" is final: general enclosed is not tried after it.
      if (matched) return takeClosingParenthesis(object, start, closeId);
    }
    object.cursor = start;
  }
  return object.matchGeneralEnclosed();
}

} // namespace

bool StyleObject::matchContainerQuery() {
  // Built once and shared; it ties the common loop to the container operand and the container
  // messages.
  static const QueryGrammar grammar{&StyleObject::matchQueryInParens, CssMessage::containerNotMissing,
                                    CssMessage::containerMixedAnd, CssMessage::containerMixedOr};
  return matchQuery(*this, grammar, false);
}

bool StyleObject::matchQueryInParens() {
  StyleToken *first = peek(*this);
  if (!first) return false;
  // The two known functions come before the parentheses; any other function falls through to
  // general enclosed.
  if (isFunctionToken(first)) {
    static const char16_t *const style[] = {u"style", nullptr};
    static const char16_t *const anchored[] = {u"anchored", nullptr};
    if (first->isFunctionNamedOneOf(style)) {
      // The style query inside: an object over the argument text.
      const std::u16string_view t = first->text();
      // The range drops the name, its "(" and the final ")". For "style(--a: b)" at 10, open is 5
      // and the raw length 13, so the argument runs from 16 up to 22.
      const size_t open = t.find(u'(');
      StyleObject argument(engine);
      // Links the inner object to the one being checked.
      argument.parent = this;
      if (first->source())
        argument.setValue(*first->source(), first->start() + static_cast<uint32_t>(open) + 1,
                          first->start() + first->rawLength() - 1);
      argument.stateFlags &= ~AttributeValue;
      // A quiet outer run must stay quiet inside, or a trial would write messages about the
      // argument.
      argument.contextFlags |= contextFlags & Quiet;
      argument.tokenize();
      if (argument.matchStyleQuery() && argument.getStyleChecker()) {
        StyleText rest = argument.valueText();
        // Needed before the next line, which starts the rest at the text position.
        syncPosition(argument);
        rest.position = argument.textPosition;
        if (!isQuiet(*this)) argument.getStyleChecker()->lexer.checkNoExtraText(&argument, rest, nullptr, nullptr, 15);
      }
      // The function counts as one operand whether or not the query inside it matched.
      ++cursor;
      syncPosition(*this);
      return true;
    }
    if (first->isFunctionNamedOneOf(anchored)) {
      // The argument is left to the function check, and a quiet run skips it; in both cases the
      // function is taken.
      if (!isQuiet(*this) && getStyleChecker()) getStyleChecker()->checkFunctionToken(*this, *first, nullptr, 0);
      ++cursor;
      syncPosition(*this);
      return true;
    }
  }
  return matchParenthesisedTerm(*this, false, css_ids::idContainerParen);
}

bool StyleObject::matchStyleQuery() {
  static const QueryGrammar grammar{&StyleObject::matchStyleInParens, CssMessage::styleNotMissing,
                                    CssMessage::styleMixedAnd, CssMessage::styleMixedOr};
  // Also called on a fresh argument object, so it makes sure of the tokens itself.
  if (!tokenized()) tokenize();
  // The last argument allows a feature without parentheses of its own, the common form inside
  // style().
  return matchQuery(*this, grammar, true);
}

bool StyleObject::matchStyleInParens() {
  const uint64_t start = cursor;
  StyleToken *first = peek(*this);
  if (!first) return false;
  if (isPunct(first, u'(')) {
    // ( <style-feature> ): a declaration (queued for its own check) or a custom property name.
    StyleToken *name = tokenAt(*this, start + 1);
    if (name && !name->isQuoted() && !isFunctionToken(name) && isCssIdentifier(*name)) {
      cursor = start + 1;
      // A trial with flag 0, which queues nothing. The ")" has to be seen first, because a
      // declaration queued for a reading that then fails could not be taken back here.
      bool declaration = matchDeclarationFeature(0) && isPunct(peek(*this), u')');
      cursor = start + 1;
      if (declaration) {
        // The same walk again, now queued. It stops at the same ")", which the next line steps
        // over.
        matchDeclarationFeature(1);
        ++cursor;
        syncPosition(*this);
        return true;
      }
      // The name alone, as in "(--a)": three tokens, so the cursor goes to start + 3.
      if (isPunct(tokenAt(*this, start + 2), u')')) {
        cursor = start + 3;
        syncPosition(*this);
        return true;
      }
      // Neither form fits, so the "(" is offered again as the start of a nested query.
      cursor = start;
    }
  }
  return matchParenthesisedTerm(*this, true, css_ids::idStyleParen);
}

// --- anchored queries and declaration features -----------------------------------------------------------------------

namespace {

// One element of an and-run (op 1) or an or-run (op 2) of anchored conditions; a mixed operator is reported and
// read as the run's own.
bool matchAnchoredRunElement(StyleObject &object, int op) {
  // An element is an operator with its operand. Both are taken or neither is, so the list ends in
  // front of an operator that has no operand.
  const uint64_t start = object.cursor;
  StyleToken *token = peek(object);
  const int kind = operatorOf(token);
  // No operator ends the run, and so does a foreign one in a quiet run.
  if (kind == 0 || (kind != op && isQuiet(object))) {
    object.cursor = start;
    return false;
  }
  if (kind != op) {
    const CssMessage mixed = op == 1 ? CssMessage::anchoredMixedAnd : CssMessage::anchoredMixedOr;
    StrStore message = cssMessageText(mixed, {token->text()});
    if (object.runContext()->extraInformation()) message.appendWord(cssSentence(CssSentence::mixedNeedParentheses));
    report(object, 3, mixed, message, at(*token));
  }
  ++object.cursor;
  if (object.matchAnchoredInParens()) return true;
  object.cursor = start;
  return false;
}

} // namespace

bool StyleObject::matchAnchoredQuery() {
  // The same shape as matchQuery, but the run goes through a list matcher and a bare declaration
  // is accepted.
  if (!tokenized()) tokenize();
  const uint64_t start = cursor;
  StyleToken *first = peek(*this);
  if (!first) return false;
  if (isWord(first, u"not")) {
    // A lone "not" is taken after its message; a quiet run fails at the operand instead.
    if (!tokenAt(*this, start + 1) && !isQuiet(*this)) {
      report(*this, 3, CssMessage::anchoredNotMissing,
             cssMessageText(CssMessage::anchoredNotMissing, {first->text()}), at(*first));
      ++cursor;
      syncPosition(*this);
      return true;
    }
    ++cursor;
    if (!matchAnchoredInParens()) {
      cursor = start;
      return false;
    }
    syncPosition(*this);
    return true;
  }
  if (!matchAnchoredInParens()) {
    cursor = start;
    // Flag 0: the declaration is matched for its shape only and is not queued.
    if (matchDeclarationFeature(0)) return true;
    cursor = start;
    return false;
  }
  // Chooses the element check for the whole run, so the first operator decides how later ones are
  // judged.
  const int op = operatorOf(peek(*this));
  if (op != 0) {
    StyleListMatcher list;
    list.mode = 2;
    list.styleObject = this;
    list.elementCheck = op == 1 ? &StyleObject::matchAndAnchoredInParens : &StyleObject::matchOrAnchoredInParens;
    // The result is not used: the first operand already makes a valid query, and elements that do
    // not match stay at the cursor.
    list.match();
  }
  syncPosition(*this);
  return true;
}

// The list hands its element check just the object, so the operator of the run is fixed by these
// two wrappers.
bool StyleObject::matchAndAnchoredInParens(StyleObject &object) { return matchAnchoredRunElement(object, 1); }

bool StyleObject::matchOrAnchoredInParens(StyleObject &object) { return matchAnchoredRunElement(object, 2); }

bool StyleObject::matchAnchoredInParens() {
  const uint64_t start = cursor;
  StyleToken *first = peek(*this);
  if (!first) return false;
  if (isPunct(first, u'(')) {
    // Bounds the recursion between this method and matchAnchoredQuery.
    DepthScope depth(*this, first);
    if (depth.open()) {
      ++cursor;
      const uint64_t inside = cursor;
      bool matched = matchAnchoredQuery();
      if (!matched) {
        cursor = inside;
        matched = matchDeclarationFeature(0);
      }
      // As with container terms, a missing ")" after a matched inside is final.
      if (matched) return takeClosingParenthesis(*this, start, css_ids::idAnchoredParen);
    }
    cursor = start;
  }
  if (matchGeneralEnclosed()) return true;
  cursor = start;
  return false;
}

// Matches name, ":" and a value that is not empty. Flag 1 queues the declaration unless the run is
// quiet; flag 2 steps over a semicolon that ends the value. On failure the cursor is back at the
// name.
bool StyleObject::matchDeclarationFeature(int32_t flags) {
  if (!tokenized()) tokenize();
  const uint64_t start = cursor;
  StyleToken *name = peek(*this);
  if (!name || name->isQuoted() || isFunctionToken(name) || !isCssIdentifier(*name) ||
      !isPunct(tokenAt(*this, start + 1), u':') || !tokenAt(*this, start + 2)) {
    cursor = start;
    return false;
  }
  cursor = start + 2;
  const uint64_t valueStart = cursor;
  uint64_t depth = 0;
  bool semicolon = false;
  // The value ends at an unmatched ")", at a ";" or at the last token. For the tokens width, ":",
  // 10px, ")" it starts at 2 and ends at 3, and the ")" stays for the caller to take.
  for (; cursor < tokens.size(); ++cursor) {
    const StyleToken &token = tokens[cursor];
    if (isPunct(&token, u'(')) ++depth;
    else if (isPunct(&token, u')')) {
      if (depth == 0) break;
      --depth;
    } else if (isPunct(&token, u';')) {
      // A semicolon ends the walk at any depth; inside open parentheses it leaves depth above 0,
      // and the test below refuses the value.
      semicolon = true;
      break;
    }
  }
  const uint64_t valueEnd = cursor;
  if (valueEnd == valueStart || depth != 0) {
    cursor = start;
    return false;
  }
  if (semicolon && (flags & 2)) ++cursor;
  if ((flags & 1) && !isQuiet(*this)) {
    // The walked value ends the declaration: the token before the cursor is its last token.
    const uint64_t after = cursor;
    // With flag 2 the cursor may already be past the semicolon, which must not become part of the
    // queued value, so it is set back for the call and restored after it.
    cursor = valueEnd;
    queueNestedDeclaration(name->start(), name->start() + name->rawLength(), tokens[valueStart].start());
    cursor = after;
  }
  syncPosition(*this);
  return true;
}
