// Free-form values and the preludes built from them: <declaration-value> with its bracket and bang checks, the
// conditions after an @import URL, <layer-name>, the @scope prelude, the syntax string of @property; and the pieces
// of other grammars a value hands to the sheet level: the selector argument of selector() and the selector lists of
// @scope, and the declarations written inside style() queries.
#include <string>

#include "base/str_store_ex.h"
#include "engine/core/message_table.h"
#include "engine/css/css_condition_steps.h"
#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_ref_store.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/css_value_checks.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_sheet_model.h"
#include "engine/values/ascii_names.h"
#include "engine/values/css_property_names.h"

using namespace css_conditions;

namespace {

// Checks CSS text that has a grammar of its own, mostly by walking the tokens of a StyleObject
// with its cursor and reporting findings as messages on the way. A matcher that accepts its input
// leaves the cursor behind it and syncs the text position, so that the next step or the check for
// extra text starts at the right place. In quiet mode several findings are not reported, and some
// matchers then fail where they would otherwise report and go on. Selector text is handed to the
// checker's parser, nested declarations are queued on the checker, and syntax strings are read by
// character offsets instead of tokens.
constexpr const char16_t *referenceSite = u"https://developer.mozilla.org";

bool isHtmlSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r'; }

// The <declaration-value> finding as the message of the value (the var() form inside var()'s arguments).
void reportDeclarationValueError(StyleObject &object, const char16_t *finding, const Location &where) {
  CssRunContext *checker = object.runContext();
  if (!checker) return;
  // Both conditions are needed: the object must hold function arguments and that function must be
  // var, in any letter case. The same flag also decides the last argument of the entry below.
  const bool inVar = (object.stateFlags & StyleObject::FunctionArguments) &&
                     ascii_names::equalsNoCase(object.name.text(), u"var");
  const CssMessage error = inVar ? CssMessage::varArgumentsError : CssMessage::declarationValueError;
  addCssEntry(*checker, 3, error, cssMessageText(error, {finding}), where, !inVar);
}

bool matchMediaQueryElement(StyleObject &object) { return object.parseMediaQuery(); }

// The selector text of a value from first to last (positions of its source) parsed as a selector list: the number
// of complex selectors it holds, or -1 when nothing could be parsed.
int64_t parseSelectorText(StyleObject &object, uint32_t first, uint32_t last) {
  StyleChecker *checker = object.getStyleChecker();
  const StyleSource *source = object.value.source();
  // An empty or reversed range counts as nothing parsed, so callers may pass computed ends without
  // testing them first.
  if (!checker || !source || last <= first) return -1;
  StyleDeclarationBlock list;
  list.setSelectorText(StyleText(*source, first, last));
  list.hasSelectorText = true;
  checker->parser.parseSelectorList(list);
  if (list.complexSelectors.size() == 0) return -1;
  return static_cast<int64_t>(list.complexSelectors.size());
}

// The end of the value's text in its source.
uint32_t valueEnd(const StyleObject &object) { return object.value.start() + object.value.rawLength(); }

} // namespace

// --- <declaration-value> ---------------------------------------------------------------------------------------------

bool StyleObject::matchDeclarationValue(int32_t flags) {
  // An empty value, or a cursor already at the end, is no match and gives no message.
  if (!tokenized()) tokenize();
  if (cursor >= tokens.size()) return false;
  StyleChecker *checker = getStyleChecker();
  CssRefStore *reference = checker ? cssRefStoreOf(checker->configuration()) : nullptr;
  static constexpr char16_t opening[3] = {u'(', u'[', u'{'};
  static constexpr char16_t closing[3] = {u')', u']', u'}'};
  static constexpr const char16_t *unmatchedClosing[3] = {u"unmatched ')' found", u"unmatched ']' found",
                                                          u"unmatched '}' found"};
  static constexpr const char16_t *unmatchedOpening[3] = {u"unmatched '(' found", u"unmatched '[' found",
                                                          u"unmatched '{' found"};
  // Each kind of bracket has its own count, so the kinds are not compared with each other.
  // lastOpening holds the token index plus one, which leaves 0 free to mean that no such bracket
  // was seen.
  uint64_t depth[3] = {0, 0, 0};
  uint64_t lastOpening[3] = {0, 0, 0};
  for (; cursor < tokens.size(); ++cursor) {
    StyleToken &token = tokens[cursor];
    if (token.isQuoted()) continue;
    const std::u16string_view t = token.text();
    // Only one-character tokens can be punctuation here. A function is checked as a whole, and
    // brackets inside its text never reach the counts.
    if (t.size() > 1) {
      if (checker && isFunctionToken(&token)) checker->checkFunctionToken(*this, token, nullptr, 0);
      continue;
    }
    if (t.empty()) continue;
    const char16_t c = t[0];
    if (c == u'!') {
      reportDeclarationValueError(*this, cssSentence(CssSentence::unallowedBang), at(token));
      return false;
    }
    if (c == u';') {
      // Only round parentheses shelter a semicolon; the other two counts are not consulted.
      if (depth[0] > 0) continue;
      // With bit 1 set, a semicolon outside parentheses ends the value successfully. The cursor
      // stays on it for the caller, and the final bracket check is not reached.
      if (flags & 1) {
        syncPosition(*this);
        return true;
      }
      reportDeclarationValueError(*this, cssSentence(CssSentence::unallowedSemicolon), at(token));
      return false;
    }
    for (int kind = 0; kind < 3; ++kind) {
      if (c == opening[kind]) {
        ++depth[kind];
        lastOpening[kind] = cursor + 1;
        // A known function name written apart from its parenthesis.
        if (kind == 0 && cursor > 0 && !isQuiet(*this) && reference) {
          const StyleToken &before = tokens[cursor - 1];
          if (!before.isQuoted() && isCssIdentifier(before) && reference->hasFunction(before.text()))
            noteSpaceBeforeParenthesis(&before, before.text(), 1);
        }
      } else if (c == closing[kind]) {
        // A closing bracket with nothing open fails at once, which also keeps the unsigned count
        // from wrapping below zero.
        if (depth[kind] == 0) {
          reportDeclarationValueError(*this, unmatchedClosing[kind], at(token));
          return false;
        }
        --depth[kind];
      }
    }
  }
  // One message at most: the first kind with a count left over, in the order ( [ {. It is placed
  // at the last token that opened that kind; for the tokens "(", "(", "b", ")" the count ends at
  // 1, lastOpening is 2, and the place is token 1.
  for (int kind = 0; kind < 3; ++kind) {
    if (depth[kind] == 0) continue;
    reportDeclarationValueError(*this, unmatchedOpening[kind],
                                lastOpening[kind] ? at(tokens[lastOpening[kind] - 1]) : getOuterMessageLocation());
    return false;
  }
  syncPosition(*this);
  return true;
}

// --- @import conditions ----------------------------------------------------------------------------------------------

bool StyleChecker::checkImportConditions(const StyleToken &prelude) {
  // The result is true on every path; problems in the conditions show only as messages. A bare
  // layer keyword or a layer() function is taken first, because matchImportTail treats a layer()
  // it meets as misplaced.
  if (!prelude.source()) return true;
  StyleObject object(&engine);
  object.setValue(*prelude.source(), prelude.start(), prelude.start() + prelude.rawLength());
  object.stateFlags = (object.stateFlags & ~StyleObject::AttributeValue) | StyleObject::MediaQueryList;
  object.tokenize();
  StyleToken *first = peek(object);
  if (isWord(first, u"layer")) {
    ++object.cursor;
  } else if (first && !first->isQuoted() && first->isFunctionNamed(u"layer", nullptr)) {
    checkFunctionToken(object, *first, nullptr, 0);
    ++object.cursor;
  }
  if (peek(object)) object.matchImportTail();
  syncPosition(object);
  // Whatever neither the layer step nor the tail consumed is handed on as extra text. The position
  // must be synced before this, or text already accepted would be included.
  StyleText rest = object.valueText();
  rest.position = object.textPosition;
  lexer.checkNoExtraText(&object, rest, nullptr, nullptr, 15);
  return true;
}

// Reads supports(), then the media queries, in that order, and returns true even when something is
// left over. The cursor then stands at the first token not taken, and the caller deals with the
// rest.
bool StyleObject::matchImportTail() {
  StyleChecker *checker = getStyleChecker();
  if (!checker) return true;
  StyleToken *token = peek(*this);
  if (token && !token->isQuoted() && isFunctionToken(token) &&
      ascii_names::beginsNoCase(token->text(), u"supports")) {
    checker->checkFunctionToken(*this, *token, nullptr, 0);
    // The function counts as consumed whatever its own check finds, so the media queries after it
    // are still read.
    ++cursor;
  } else if (token && !isQuiet(*this) && !token->isQuoted() && token->isFunctionNamed(u"layer", nullptr)) {
    reportMisplacedLayer(*token);
    ++cursor;
  }
  StyleToken *andToken = peek(*this);
  // An "and" at this place is reported and stepped over so that the media query list can start at
  // the next token. In quiet mode it stays at the cursor and the list matcher meets it.
  if (isWord(andToken, u"and") && !isQuiet(*this)) {
    report(*this, 3, CssMessage::importAnd, cssMessageText(CssMessage::importAnd), at(*andToken), true);
    ++cursor;
  }
  if (peek(*this)) {
    StyleListMatcher list;
    list.mode = 1;
    list.minCount = 1;
    list.elementCheck = matchMediaQueryElement;
    list.expectedText = u"<media-query>";
    list.styleObject = this;
    // The result is not used: tokens the list could not take stay at the cursor.
    list.match();
  }
  if (!isQuiet(*this)) {
    // A layer() written after the media queries is reported here, one message for each in a row.
    // The cursor advances every round, so the loop ends at the first other token.
    while (StyleToken *layer = peek(*this)) {
      if (layer->isQuoted() || !layer->isFunctionNamed(u"layer", nullptr)) break;
      reportMisplacedLayer(*layer);
      ++cursor;
    }
  }
  syncPosition(*this);
  return true;
}

// The arguments of the function are still checked, so errors inside a misplaced layer() are not
// lost. The cursor is not moved; each caller steps past the token itself.
void StyleObject::reportMisplacedLayer(StyleToken &token) {
  StyleChecker *checker = getStyleChecker();
  if (!checker) return;
  checker->checkFunctionToken(*this, token, nullptr, 0);
  StrStore message = cssMessageText(CssMessage::misplacedLayer);
  std::u16string address(referenceSite);
  address += u"/en-US/docs/Web/CSS/Reference/At-rules/@import";
  css_run::appendVisitForMoreInfo(checker->engine, message, address.c_str(), 0);
  report(*this, 3, CssMessage::misplacedLayer, message, at(token));
}

// --- <layer-name> ----------------------------------------------------------------------------------------------------

bool StyleObject::matchLayerName() {
  if (!tokenized()) tokenize();
  const uint64_t start = cursor;
  StyleToken *token = peek(*this);
  if (!token) return false;
  const std::u16string_view t = token->text();
  // A name without a dot fails silently when it is not an identifier. Only the parts of a dotted
  // name can lead to the message for a bad part.
  if (t.find(u'.') == std::u16string_view::npos) {
    if (token->isQuoted() || !isCssIdentifier(*token)) return false;
    ++cursor;
    syncPosition(*this);
    return true;
  }
  if (token->isQuoted()) return false;
  // Each dot-separated part, with its place inside the token.
  size_t partStart = 0;
  // For "base.reset" the parts are 0 to 4 and 5 to 10. A trailing dot, as in "a.", gives an empty
  // last part, which is checked like the others.
  for (;;) {
    const size_t dot = t.find(u'.', partStart);
    const size_t partEnd = dot == std::u16string_view::npos ? t.size() : dot;
    // Offsets in the text can be used as source offsets only when the raw length equals the text
    // length. Otherwise the part is made from the text alone and has no place in the source.
    StyleToken part = token->source() && token->rawLength() == t.size()
                          ? StyleToken(*token->source(), token->start() + static_cast<uint32_t>(partStart),
                                       token->start() + static_cast<uint32_t>(partEnd))
                          : StyleToken(t.substr(partStart, partEnd - partStart));
    // This fails only in quiet mode, and the cursor then goes back to the start so that the token
    // stays unconsumed.
    if (!checkLayerNamePart(part)) {
      cursor = start;
      return false;
    }
    if (dot == std::u16string_view::npos) break;
    partStart = dot + 1;
  }
  ++cursor;
  syncPosition(*this);
  return true;
}

// Outside quiet mode a bad part is reported and still accepted, so the remaining parts are checked
// too and the name as a whole matches.
bool StyleObject::checkLayerNamePart(const StyleToken &part) {
  if (isCssIdentifier(part)) return true;
  if (isQuiet(*this)) return false;
  CssRunContext *checker = runContext();
  if (!checker) return true;
  report(*this, 3, CssMessage::badLayerPart, cssMessageText(CssMessage::badLayerPart), at(part), true);
  return true;
}

// --- the @scope prelude ----------------------------------------------------------------------------------------------

bool StyleObject::matchScopePrelude() {
  if (!tokenized()) tokenize();
  const uint64_t start = cursor;
  // An empty prelude is valid: both the start and the end of the scope are optional.
  if (!peek(*this)) return true;
  // To be called with the cursor on "(". The options value 6 contains bit 2, which makes the
  // selector check stop at the matching ")" that expectRightParen then looks for.
  auto selectorListInParentheses = [&]() {
    ++cursor;
    return checkSelectorListArgument(6) && expectRightParen(1);
  };
  if (isPunct(peek(*this), u'(')) {
    if (!selectorListInParentheses()) {
      cursor = start;
      return false;
    }
    if (!peek(*this)) return true;
  }
  StyleToken *to = peek(*this);
  if (isWord(to, u"to")) {
    ++cursor;
    if (isPunct(peek(*this), u'(')) {
      if (!selectorListInParentheses()) {
        cursor = start;
        return false;
      }
    } else {
      // Without a parenthesis the cursor goes back to "to". In quiet mode it stays there and the
      // method still returns true, so the caller sees "to" as unread text.
      --cursor;
      if (!isQuiet(*this)) {
        report(*this, 3, CssMessage::scopeEndMissing, cssMessageText(CssMessage::scopeEndMissing), at(*to), true);
        // The token after "to" stays for the extra-text check.
        ++cursor;
      }
    }
  }
  syncPosition(*this);
  return true;
}

// --- selector arguments ----------------------------------------------------------------------------------------------

bool StyleObject::checkSelectorValue() {
  if (!tokenized()) tokenize();
  if (tokens.empty()) return false;
  const int64_t count = parseSelectorText(*this, value.start(), valueEnd(*this));
  bool result = true;
  if (count > 0 && count != 1) {
    if (!isQuiet(*this)) {
      CssRunContext *checker = runContext();
      addCssEntry(*checker, 3, CssMessage::oneComplexSelector,
                  cssMessageText(CssMessage::oneComplexSelector, {NumberArg(count)}), messageLocationOf(value), true);
    }
    result = false;
  }
  // Everything is consumed: no token stands at the cursor or just before it.
  cursor = tokens.size() + 1;
  return result;
}

// The result tells only whether there was a token to start from; what the selector parser makes of
// the text does not change it. With bit 2 in options the list ends at its closing parenthesis,
// otherwise it runs to the end of the value.
bool StyleObject::checkSelectorListArgument(uint32_t options) {
  StyleToken *first = peek(*this);
  if (!first) return false;
  const uint32_t textStart = first->start();
  uint32_t textEnd = valueEnd(*this);
  if (options & 2) {
    // Up to the ")" that closes the list (left at the cursor for the caller).
    uint64_t depth = 0;
    uint64_t i = cursor;
    for (; i < tokens.size(); ++i) {
      if (isPunct(&tokens[i], u'(')) ++depth;
      else if (isPunct(&tokens[i], u')')) {
        // A ")" at depth 0 belongs to the caller's "(". For the tokens "(", "a", ")", ")" the
        // depth goes 1, 1, 0 and the loop stops at the last one. If none is found, the text runs
        // to the end of the value and the cursor is past the last token.
        if (depth == 0) break;
        --depth;
      }
    }
    if (i < tokens.size()) textEnd = tokens[i].start();
    cursor = i;
  } else {
    cursor = tokens.size() + 1;
  }
  parseSelectorText(*this, textStart, textEnd);
  // The text position is set by hand because the cursor may be beyond the tokens, where there is
  // no start to take.
  if (StyleToken *at = peek(*this)) textPosition = at->start();
  else textPosition = textEnd;
  return true;
}

// --- declarations written inside conditions --------------------------------------------------------------------------

void StyleObject::queueNestedDeclaration(uint32_t nameStart, uint32_t nameEnd, uint32_t valueStart) {
  // The cursor must stand just after the last token of the nested value, since that token gives
  // the end of the declaration. It also has to come from the same source as the name, because all
  // the offsets refer to one text.
  StyleToken *last = cursor > 0 && cursor <= tokens.size() ? &tokens[cursor - 1] : nullptr;
  const StyleSource *source = value.source();
  StyleChecker *checker = getStyleChecker();
  if (!last || !source || !checker || nameEnd <= nameStart || last->source() != source) return;
  // A declaration that was itself queued from a condition queues nothing more.
  for (const StyleObject *o = this; o; o = o->parent)
    if (o->queuedDeclaration) return;
  // The parents of this object are not enough: the declaration the checker is working on may
  // itself be a queued one. Together the two tests keep queued work from producing more queued
  // work.
  if (checker->currentDeclaration && checker->currentDeclaration->queuedDeclaration()) return;
  StyleDeclaration &declaration = checker->makeDeclaration();
  declaration.setName(*source, nameStart, nameEnd);
  declaration.setValue(valueStart, last->start() + last->rawLength());
  // The mark is what the tests above look for, so it is set before the declaration is appended.
  declaration.markQueued();
  checker->stylesarray.append();
}

// --- @property syntax strings ----------------------------------------------------------------------------------------

bool StyleObject::checkPropertySyntax(const StyleToken *token) {
  if (!token) return false;
  // Works on an unescaped copy, so the offsets below count decoded characters and may differ from
  // those in the source.
  StyleToken syntax(*token);
  syntax.unescape();
  const std::u16string_view t = syntax.text();
  size_t first = 0, last = t.size();
  while (first < last && isHtmlSpace(t[first])) ++first;
  while (last > first && isHtmlSpace(t[last - 1])) --last;
  if (first == last) return false;
  // The asterisk is accepted only as the whole string; as one of several alternatives it fails in
  // matchSyntaxComponent.
  if (last - first == 1 && t[first] == u'*') return true;
  size_t position = first;
  // For "<length> | auto" the first component ends at 8, the bar is found at 9, and the second
  // component starts from 10 and ends at 15. A bar with nothing after it fails, because the next
  // component finds no text.
  for (;;) {
    if (!matchSyntaxComponent(syntax, position)) return false;
    size_t after = position;
    while (after < last && isHtmlSpace(t[after])) ++after;
    if (after >= last) return true;
    if (t[after] != u'|') return false;
    position = after + 1;
  }
}

// Moves position past one component, including leading spaces and an optional multiplier. After a
// failure position may already have moved, so it must not be used to try again.
bool StyleObject::matchSyntaxComponent(const StyleToken &token, size_t &position) {
  const std::u16string_view t = token.text();
  while (position < t.size() && isHtmlSpace(t[position])) ++position;
  if (position >= t.size()) return false;
  if (t[position] == u'<') {
    ++position;
    if (!matchSyntaxTypeName(token, position)) return false;
  } else {
    // The start is tested separately because the loop below also accepts characters, such as
    // digits, that cannot begin an identifier.
    if (!isCssIdentStart(t.substr(position))) return false;
    const size_t identStart = position;
    while (position < t.size()) {
      const char16_t c = t[position];
      if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
          c == u'_' || c >= 161)
        ++position;
      else break;
    }
    if (!isCssCustomIdentNotDefault(StyleToken(t.substr(identStart, position - identStart)))) return false;
  }
  // At most one multiplier is taken, directly after the component. In "<length>+#" the "#"
  // remains, and the caller rejects it because it is not a bar.
  if (position < t.size() && (t[position] == u'#' || t[position] == u'+')) ++position;
  return true;
}

// Called with position just after "<". For "<length>" at the start of the text open is 0, close is
// 7 and end is 8. Without a ">" everything up to the end of the text is collected. The comparison
// is exact, including letter case and inner spaces.
bool StyleObject::matchSyntaxTypeName(const StyleToken &token, size_t &position) {
  static constexpr std::u16string_view typeNames[] = {
      u"<length>",  u"<number>",     u"<percentage>", u"<length-percentage>", u"<color>",
      u"<image>",   u"<url>",        u"<integer>",    u"<angle>",             u"<time>",
      u"<resolution>", u"<transform-function>", u"<custom-ident>", u"<transform-list>", u"<string>"};
  const std::u16string_view t = token.text();
  const size_t open = position - 1;
  const size_t close = t.find(u'>', position);
  const bool closed = close != std::u16string_view::npos;
  const size_t end = closed ? close + 1 : t.size();
  const std::u16string_view collected = t.substr(open, end - open);
  position = end;
  if (closed)
    for (std::u16string_view name : typeNames)
      if (collected == name) return true;
  // In quiet mode an unknown name is a mismatch. Otherwise it is reported and, if its bracket is
  // closed, accepted, so that the following components are still checked; an unclosed one fails
  // after its message.
  if (isQuiet(*this)) return false;
  CssRunContext *checker = runContext();
  if (!checker) return closed;
  const CssMessage syntaxError = closed ? CssMessage::syntaxTypeName : CssMessage::syntaxMissingBracket;
  StrStore message = cssMessageText(syntaxError, {collected});
  if (propertyIdValue() == values::knownCssPropertyId(u"syntax")) {
    std::u16string address(referenceSite);
    address += u"/en-US/docs/Web/CSS/Reference/At-rules/@property/syntax";
    css_run::appendVisitForMoreInfo(checker->engine, message, address.c_str(), 0);
  }
  Location where = messageLocationOf(token);
  // The exact place of the name can be given only when unescaping left the length unchanged.
  // Otherwise the message keeps the location of the whole token.
  if (hasPlace(token) && token.rawLength() == t.size()) {
    StyleToken part(*token.source(), token.start() + static_cast<uint32_t>(open),
                    token.start() + static_cast<uint32_t>(end));
    where = tokenStartLocation(part);
    where.length = static_cast<int64_t>(collected.size());
  }
  addCssEntry(*checker, 3, syntaxError, message, where, true);
  return closed;
}
