// The tokenizer: lexing, classification with bracket matching, folding of negative literals, per-type rewrites,
// compaction, linking and the function table.
//
// Every pass walks the list forward once and keeps its own stacks and tables (std::vector), so nesting depth costs
// memory, never stack, and no pass looks at a token more than a bounded number of times.
#include <memory>
#include <vector>

#include "base/error_info.h"
#include "base/exception.h"
#include "base/int_store.h"
#include "base/str_store_edit.h"
#include "base/str_store_ex.h"
#include "base/value_syntax.h"
#include "engine/program/program_ids.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/program/program_text.h"
#include "platform/text.h"

using namespace program_ids;

namespace {

bool isString(const ProgramToken *token) { return token && token->type == tokString; }

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The token number of an operator or punctuation lexeme (first unit c, length n) and the flags it gets at once; 0
// when the lexeme is none of them.
int32_t operatorNumber(const StrStore &text, uint32_t &flags) {
  constexpr uint32_t cmp = ProgramToken::binaryOperator | ProgramToken::comparison; // 0x24
  constexpr uint32_t logic = ProgramToken::binaryOperator | ProgramToken::logical;  // 0x28
  const uint64_t n = text.length;
  // Needs a lexeme that is not empty; tokenize_Classify drops empty ones before calling.
  const char16_t c = text.string[0];
  const char16_t c1 = n > 1 ? text.string[1] : 0;
  flags = 0;
  // The choice uses the length and at most the second unit, so it relies on the lexeme being one
  // complete operator: of the two-unit forms with '=', whatever is not == counts as the arrow.
  switch (c) {
  case u'=':
    if (n == 1) return tokAssign;
    if (n == 2) {
      if (c1 == u'=') return flags = cmp, tokEqual;
      return tokArrow;
    }
    return tokIdentical;
  case u'&':
    if (n == 1) return tokBitAnd;
    return c1 == u'=' ? tokAndAssign : (flags = logic, tokAnd);
  case u'|':
    if (n == 1) return tokBitOr;
    return c1 == u'=' ? tokOrAssign : (flags = logic, tokOr);
  case u'<':
    // Set before the length is known, so << and <<= carry the comparison flag as well, and
    // tokenize_FoldNegativeLiterals folds a minus sign that follows them.
    flags = cmp;
    if (n == 1) return tokLess;
    if (n == 2) return c1 == u'<' ? tokShiftLeft : c1 == u'>' ? tokNotEqual : tokLessEqual;
    return tokShiftLeftAssign;
  case u'>':
    flags = cmp;
    if (n == 1) return tokGreater;
    if (n == 2) return c1 == u'>' ? tokShiftRight : tokGreaterEqual;
    return tokShiftRightAssign;
  case u'!':
    if (n == 1) return flags = logic, tokNot;
    flags = cmp;
    return n == 2 ? tokNotEqual : tokNotIdentical;
  case u'+':
    if (n == 1) return tokPlus;
    return c1 == u'=' ? tokPlusAssign : tokIncrement;
  // No flags yet for a minus: it may still be the sign of a literal. tokenize_Rewrite marks those
  // left after folding as binary operators.
  case u'-':
    if (n == 1) return tokMinus;
    return c1 == u'=' ? tokMinusAssign : tokDecrement;
  case u'%': return n == 1 ? tokModulo : tokModuloAssign;
  case u'*': return n == 1 ? tokMultiply : tokMultiplyAssign;
  case u'/': return n == 1 ? tokDivide : tokDivideAssign;
  case u'^': return n == 1 ? tokXor : tokXorAssign;
  case u',': return tokComma;
  case u'.': return tokDot;
  case u'{': return tokOpenBrace;
  case u'(': return tokOpenParen;
  case u'[': return tokOpenBracket;
  case u'}': return tokCloseBrace;
  case u')': return tokCloseParen;
  case u']': return tokCloseBracket;
  case u';': return tokSemicolon;
  case u'#': case u'$': return tokVariable;
  default: return 0;
  }
}

// Classifies a numeric lexeme (first unit a digit): an integer, a float or (for forms that are neither) type 1.
void classifyNumber(ProgramToken &token) {
  const char16_t *text = token.text.c_str();
  auto setInteger = [&](int32_t value) {
    token.type = tokInteger;
    token.value = value;
    token.hasIntValue = 1;
  };
  auto setFloat = [&]() {
    // hasIntValue is not set for a float, so the argument readers never absorb one as an integer.
    if (!token.extra) token.extra = std::make_unique<ProgramTokenExtra>();
    token.extra->floatValue = u16::toDouble(text, nullptr);
    token.type = tokFloat;
  };
  bool digitsOnly = isAllDigits(text + 1);
  // Without a leading zero there are two outcomes: 12 becomes an integer, and whatever has a unit
  // that is no digit, such as 1.5, becomes a float.
  if (text[0] != u'0') {
    if (digitsOnly)
      setInteger(u16::toLong(text, nullptr, 10));
    else
      setFloat();
    return;
  }
  if (text[1] == u'x' || text[1] == u'X') {
    // The lexeme holds hexadecimal digits only after its prefix; none reads as 0.
    setInteger(text[2] ? u16::toLong(text + 2, nullptr, 16) : 0);
  } else if (digitsOnly) {
    // A leading zero does not mean octal: 010 is read with base 10 and gives 10.
    setInteger(u16::toLong(text, nullptr, 10));
  } else if (parseNumberEx(text, numberFractionRequired, nullptr)) {
    setFloat();
  }
}

} // namespace

void KZProgramStore::tokenize(StrStoreEx *input, uint32_t options) {
  // The passes below use errorInfo without a null test, so it has to exist from here on.
  if (!errorInfo) adoptErrorInfo(std::make_unique<ErrorInfo>());
  errorInfo->clear();
  // tokenize_MarkShape only sets bits, so those of an earlier program must be cleared first.
  flags &= ~static_cast<uint32_t>(shapeMask);
  adoptTokens(std::make_unique<PointerArrayManagerT<ProgramToken>>(true));
  cursor = count = 0;
  ownedSource_.reset();
  source = nullptr;
  // A function table of an earlier program would point into a token list that is gone.
  ownedFunctions_.reset();
  functions = nullptr;
  // Without input the store is left as an empty program with no error.
  if (!input || !input->string) return;

  ownedSource_ = std::make_unique<StrStore>(static_cast<const StrStore *>(input));
  source = ownedSource_.get();
  // Reading begins at 0 wherever the caller's cursor stood, so the whole text is tokenized.
  input->cursor = 0;

  tokenize_Lex(*input);
  count = tokens->inarray;
  if (!errorInfo->hasError()) tokenize_Classify();
  if (!errorInfo->hasError()) {
    // Must run before the rewrites: in ( -3 ) the argument readers would meet the minus where they
    // expect the number, and would not absorb it.
    tokenize_FoldNegativeLiterals();
    tokenize_Rewrite();
  }
  // The list never keeps empty slots, also after an error.
  tokenize_Compact();
  // Linking compares neighbours by index and the function table stores indexes, so both need the
  // list without gaps.
  if (!errorInfo->hasError()) tokenize_LinkTokens();
  if ((options & withFunctionTable) && !errorInfo->hasError()) tokenize_BuildFunctionTable();
  if (!errorInfo->hasError()) tokenize_MarkShape();
  cursor = 0;
}

void KZProgramStore::tokenize_MarkShape() {
  // The whole program is calls with folded integer lists, separated by ';'. The last ';' may be
  // missing, hence false. The shapes are tried in turn and the first that fits ends the search.
  if (foldedRunProgramStatements(0, count, false)) {
    flags |= foldedRunProgramsOnly;
    return;
  }
  constexpr uint64_t head = 7; // if ( DoctypeFlags & N ) {
  // close == count - 1 means that the block reaches the last token, so nothing follows the test.
  if (const uint64_t close = docTypeTestBlockEnd(0); close != 0 && close == count - 1) {
    flags |= docTypeFlagTest;
    if (foldedRunProgramStatements(head, count - 1, true)) flags |= docTypeBlockFoldedOnly;
    return;
  }
  if (foldedStatementSequenceShape()) flags |= foldedStatementSequence;
}

uint64_t KZProgramStore::docTypeTestBlockEnd(uint64_t at) const {
  constexpr uint64_t head = 7; // if ( DoctypeFlags & N ) {
  // Seven head tokens and the closing brace must fit, so at least 8 tokens are needed from at.
  if (at + head + 1 > count || !tokens || tokens->inarray < at + head) return 0;
  const ProgramToken *t[head];
  for (uint64_t i = 0; i < head; ++i)
    if (!(t[i] = (*tokens)[at + i])) return 0;
  // A sub-token or extra data means that the token carries more than its type and value show, so
  // it does not fit the plain test.
  const auto plain = [](const ProgramToken &token) { return !token.subToken && !token.extra; };
  // The parenthesis must close at offset 5, so the condition holds nothing but the three tokens
  // between. With at = 0 the link of '(' has to be 5 and that of '{' at least 7.
  if (t[0]->type != kw_if || t[1]->type != tokOpenParen || !(t[1]->tokenFlags & ProgramToken::linked) ||
      t[1]->value < 0 || static_cast<uint64_t>(t[1]->value) != at + 5 || t[2]->type != kw_DocTypeFlags ||
      !plain(*t[2]) || t[3]->type != tokBitAnd || !plain(*t[3]) || t[4]->type != tokInteger || !t[4]->hasIntValue ||
      !plain(*t[4]) || t[5]->type != tokCloseParen || t[6]->type != tokOpenBrace ||
      !(t[6]->tokenFlags & ProgramToken::linked) || t[6]->value < 0 ||
      static_cast<uint64_t>(t[6]->value) < at + head || static_cast<uint64_t>(t[6]->value) >= count)
    return 0;
  // Never 0 for a match, since the brace closes at at + 7 or later; callers can therefore use 0
  // for no match.
  return static_cast<uint64_t>(t[6]->value);
}

bool KZProgramStore::foldedStatementSequenceShape() const {
  constexpr uint64_t head = 7; // if ( DoctypeFlags & N ) {
  if (!tokens || tokens->inarray < count) return false;
  bool anyTest = false;
  for (uint64_t at = 0; at < count;) {
    const ProgramToken *first = (*tokens)[at];
    if (!first) return false;
    uint64_t next;
    if (first->type == kw_runProgram) {
      if (!foldedRunProgramStatements(at, at + 1, false)) return false;
      next = at + 1;
    } else if (const uint64_t close = docTypeTestBlockEnd(at); close != 0) {
      // Inside a block even the last call needs its ';'. An empty block fails, because
      // foldedRunProgramStatements rejects an empty range.
      if (!foldedRunProgramStatements(at + head, close, true)) return false;
      // Neither `else` nor `elseif` may follow: the ';' after the block, or the next statement.
      anyTest = true;
      next = close + 1;
    } else {
      return false;
    }
    if (next < count) {
      const ProgramToken *after = (*tokens)[next];
      if (!after) return false;
      // One ';' is skipped. Without it, a call must be the last statement, while a block may be
      // followed directly by a call or another if. A second ';' in a row matches no statement and
      // ends the check with false.
      if (after->type == tokSemicolon) ++next;
      else if (first->type == kw_runProgram || (after->type != kw_runProgram && after->type != kw_if)) return false;
    }
    at = next;
  }
  // Calls alone are not this shape; at least one flag test must occur.
  return anyTest;
}

bool KZProgramStore::foldedRunProgramStatements(uint64_t first, uint64_t end, bool lastNeedsSeparator) const {
  if (first >= end || end > count || !tokens || tokens->inarray < end) return false;
  // Calls stand at even offsets from first and semicolons at odd ones. For call ; call the third
  // token is the last, and the result depends on lastNeedsSeparator; for call ; call ; the loop
  // runs out and the answer is true.
  for (uint64_t at = first; at < end; at += 2) {
    const ProgramToken *call = (*tokens)[at];
    // argsAbsorbed is required besides the list, because a list that was read only in part also
    // leaves intParams set.
    if (!call || call->type != kw_runProgram || !(call->tokenFlags & ProgramToken::argsAbsorbed) || !call->extra ||
        !call->extra->intParams)
      return false;
    if (at + 1 == end) return !lastNeedsSeparator;
    const ProgramToken *separator = (*tokens)[at + 1];
    if (!separator || separator->type != tokSemicolon) return false;
  }
  return true;
}

void KZProgramStore::tokenize_Lex(StrStoreEx &input) {
  StrStore lexeme;
  while (true) {
    // White space is skipped here, before the lexeme is read, so that position is the lexeme's own
    // start and can serve as sourcePos.
    uint64_t position = skipProgramSpace(input, input.cursor < 0 ? 0 : static_cast<uint64_t>(input.cursor));
    input.cursor = static_cast<int64_t>(position);
    uint32_t lexFlags = 0;
    if (!readLexeme(lexeme, &lexFlags, input, errorInfo, operatorSigns) || errorInfo->hasError()) return;
    auto token = std::make_unique<ProgramToken>(lexeme.string, lexeme.length);
    token->sourcePos = static_cast<int64_t>(position);
    token->lexFlags = lexFlags;
    token->firstChar = token->text.length ? token->text.string[0] : 0;
    // Zero for quoted text, so a string such as "{" is never taken for a bracket by code that
    // tests opChar.
    token->opChar = (lexFlags & ProgramToken::quoted) ? 0 : token->firstChar;
    tokens->add(token.get());
    // Ownership is given up only after add has returned; if add throws, the token is still freed.
    token.release();
    // Tested after the token was added, so the last lexeme is kept; if it is empty,
    // tokenize_Classify deletes it.
    if (lexFlags & ProgramToken::atEnd) return;
  }
}

void KZProgramStore::tokenize_Classify() {
  // Indexes of the brackets still open. Parentheses and braces have separate stacks and are
  // matched independently of each other; square brackets are not matched.
  std::vector<uint64_t> parens;
  std::vector<uint64_t> braces;
  const uint64_t n = tokens->inarray;
  for (uint64_t i = 0; i < n; ++i) {
    ProgramToken *token = slot(i);
    if (!token) continue;
    if (token->lexFlags & ProgramToken::quoted) {
      token->type = tokString;
      continue;
    }
    const char16_t c = token->opChar;
    if (c == 0 || c == u'@') {
      // Leaves an empty slot rather than moving tokens, so the indexes on the stacks and in the
      // links stay valid until tokenize_Compact.
      deleteSlot(i);
      continue;
    }
    if (c >= u'0' && c <= u'9') {
      classifyNumber(*token);
      continue;
    }
    uint32_t flags = 0;
    if (int32_t number = operatorNumber(token->text, flags)) {
      token->type = number;
      token->tokenFlags |= flags;
    } else if (const ProgramKeyword *keyword = keywordLookup(token->text.view())) {
      if (keyword->isConstant)
        tokenize_SetIntConstant(token, keyword->value, previousAlive(i));
      else
        token->type = keyword->number;
    }

    switch (token->type) {
    case tokOpenParen: {
      parens.push_back(i);
      int64_t name = previousAlive(i);
      // A token that starts with a letter directly before '(' is marked as a call name, keywords
      // included. In a.b( the dot before b also becomes tokMethodDot. A string cannot qualify,
      // since its opChar is 0.
      if (name >= 0 && u16::isAlpha(slot(name)->opChar)) {
        slot(name)->isCallName = 1;
        int64_t dot = previousAlive(static_cast<uint64_t>(name));
        if (dot >= 0 && slot(dot)->type == tokDot) slot(dot)->type = tokMethodDot;
      }
      break;
    }
    case tokOpenBrace:
      braces.push_back(i);
      break;
    case tokCloseParen:
    case tokCloseBrace: {
      std::vector<uint64_t> &stack = token->type == tokCloseParen ? parens : braces;
      if (stack.empty()) {
        if (token->type == tokCloseParen)
          setErrorAtIndex(errParenUnopened,
                          u"mismatched parenthesis; found right parenthesis with no matching left parenthesis(s)", i);
        else
          setErrorAtIndex(errBraceUnopened, u"mismatched curly braces; found right brace(s) with no matching left "
                                            u"brace(s)",
                          i);
        return;
      }
      ProgramToken *opener = slot(stack.back());
      stack.pop_back();
      // The link goes one way: the opening bracket holds the slot index of its closing one, and
      // linked says that value is an index, which tokenize_Compact must translate.
      opener->value = static_cast<int64_t>(i);
      opener->tokenFlags |= ProgramToken::linked;
      break;
    }
    default:
      break;
    }
  }
  if (!braces.empty()) {
    // front() is the earliest bracket left open, so the message points at the outermost one.
    setErrorAtIndex(errBraceUnclosed, u"mismatched curly braces; found left brace(s) with no matching right brace(s)",
                    braces.front());
  } else if (!parens.empty()) {
    setErrorAtIndex(errParenUnclosed,
                    u"mismatched parenthesis; found left parenthesis with no matching right parenthesis",
                    parens.front());
  }
}

void KZProgramStore::tokenize_SetIntConstant(ProgramToken *token, int32_t value, int64_t before) {
  token->hasIntValue = 1;
  token->value = value;
  token->type = tokInteger;
  if (before < 0) return;
  ProgramToken *marker = slot(static_cast<uint64_t>(before));
  // The variable sign before a constant is dropped, so $NAME leaves just the integer. The slot
  // lies behind the caller's forward walk, so deleting it does not disturb the loop.
  if (marker && (marker->type == tokVariable || marker->type == tokVariableRead))
    deleteSlot(static_cast<uint64_t>(before));
}

void KZProgramStore::tokenize_FoldNegativeLiterals() {
  const uint64_t n = tokens->inarray;
  int64_t previous = -1;
  for (uint64_t i = 0; i < n; ++i) {
    ProgramToken *token = slot(i);
    if (!token) continue;
    if (token->type == tokMinus && previous >= 0) {
      int64_t next = nextAlive(i);
      const ProgramToken *before = slot(static_cast<uint64_t>(previous));
      // The minus is a sign only after a comma, '(', a comparison or a logical operator. (-3
      // becomes the literal -3, while a - 3 stays a subtraction and = -3 keeps its separate minus.
      if (next >= 0 && slot(next)->hasIntValue &&
          (before->type == tokComma || before->type == tokOpenParen ||
           (before->tokenFlags & (ProgramToken::comparison | ProgramToken::logical)))) {
        ProgramToken *literal = slot(static_cast<uint64_t>(next));
        literal->value = -literal->value;
        literal->type = tokInteger;
        literal->hasIntValue = 1;
        deleteSlot(i);
        // previous is left alone, as the minus is gone; the literal is visited next and becomes
        // previous itself.
        continue;
      }
    }
    previous = static_cast<int64_t>(i);
  }
}

void KZProgramStore::tokenize_Rewrite() {
  const uint64_t n = tokens->inarray;
  int64_t previous = -1;
  for (uint64_t i = 0; i < n; ++i) {
    ProgramToken *token = slot(i);
    if (!token) continue;
    // A string needs no rewrite of its own, but it must be recorded as previous so that a '+'
    // after it can join it.
    if (token->type == tokString) {
      previous = static_cast<int64_t>(i);
      continue;
    }
    switch (token->type) {
    case tokMultiply: case tokBitAnd: case tokShiftLeft: case tokBitOr: case tokShiftRight: case tokXor:
    case tokDivide: case tokAnd: case tokOr: case tokMinus: case tokModulo:
      token->tokenFlags |= ProgramToken::binaryOperator;
      break;
    case tokGreater: case tokGreaterEqual: case tokLess: case tokLessEqual:
      token->tokenFlags |= ProgramToken::binaryOperator;
      // Ordering comparisons absorb integers only; the equality group below passes false and takes
      // strings too.
      tokenize_GetSingleIntOrStringArg2(i, true);
      break;
    case tokEqual: case tokIdentical: case tokNotIdentical: case tokNotEqual:
      token->tokenFlags |= ProgramToken::binaryOperator;
      tokenize_GetSingleIntOrStringArg2(i, false);
      break;
    case tokPlus: {
      int64_t next = nextAlive(i);
      ProgramToken *left = previous >= 0 ? slot(static_cast<uint64_t>(previous)) : nullptr;
      ProgramToken *right = next >= 0 ? slot(static_cast<uint64_t>(next)) : nullptr;
      // Adjacent literals are joined from the left: for "a" + "b" + "c" the first token becomes
      // "ab" and then "abc". A string that carries an attached integer is left out, because
      // joining would mix up its text and number.
      if (isString(left) && isString(right) && !(left->tokenFlags & ProgramToken::stringWithInt) &&
          !(right->tokenFlags & ProgramToken::stringWithInt)) {
        left->text.appendStore(right->text);
        deleteSlot(static_cast<uint64_t>(next));
        deleteSlot(i);
        continue; // the left string stays the previous token
      }
      token->tokenFlags |= ProgramToken::binaryOperator;
      break;
    }
    case kw_setToVar: {
      int64_t name = nextAlive(i);
      int64_t marker = name >= 0 ? nextAlive(static_cast<uint64_t>(name)) : -1;
      // Removes a variable sign in the second place after the keyword, as in keyword ( $x; the
      // token between them stays.
      if (marker >= 0 && slot(marker)->type == tokVariable) deleteSlot(static_cast<uint64_t>(marker));
      break;
    }
    case kw_elseif:
      // Marks the chain as not linked yet; tokenize_LinkTokens looks for this -1. The linked flag
      // is not set, so tokenize_Compact does not read it as an index.
      token->value = -1;
      break;
    case kw_getAttValueEx: {
      if (!token->isCallName) break;
      // Done before the arguments are examined, so it also holds when they do not match the
      // literal form.
      tokenize_RemoveOpenParen(i);
      int64_t text = nextAlive(i);
      int64_t comma = text >= 0 ? nextAlive(static_cast<uint64_t>(text)) : -1;
      int64_t number = comma >= 0 ? nextAlive(static_cast<uint64_t>(comma)) : -1;
      int64_t close = number >= 0 ? nextAlive(static_cast<uint64_t>(number)) : -1;
      if (close >= 0 && isString(slot(text)) && slot(comma)->type == tokComma && slot(number)->hasIntValue &&
          slot(close)->type == tokCloseParen) {
        token->type = tokGetAttValueExLiteral;
        // For ( "a" , 3 ) the string token keeps "a" as its text and takes 3 as its value;
        // stringWithInt tells later code that the number is there. The other tokens of the call
        // are then redundant.
        slot(text)->value = slot(number)->value;
        slot(text)->tokenFlags |= ProgramToken::stringWithInt;
        deleteSlot(static_cast<uint64_t>(comma));
        deleteSlot(static_cast<uint64_t>(number));
        deleteSlot(static_cast<uint64_t>(close));
      }
      break;
    }
    default:
      switch (keywordArgGroup(token->type)) {
      case ArgParens:
        if (token->isCallName) tokenize_RemoveOpenParen(i);
        break;
      case ArgString: {
        tokenize_GetSingleStringArg(i);
        constexpr uint32_t absorbed = ProgramToken::argsAbsorbed | ProgramToken::stringArg;
        // Both flags are present only if the reader took the whole argument. Otherwise the call
        // keeps its arguments in the list and loses just the opening parenthesis.
        if ((token->tokenFlags & absorbed) != absorbed && token->isCallName) tokenize_RemoveOpenParen(i);
        break;
      }
      case ArgInt: {
        tokenize_GetSingleIntArg(i);
        constexpr uint32_t absorbed = ProgramToken::argsAbsorbed | ProgramToken::intArg;
        if ((token->tokenFlags & absorbed) != absorbed && token->isCallName) tokenize_RemoveOpenParen(i);
        break;
      }
      case ArgIntList:
        tokenize_GetIntParamList(i);
        break;
      case ArgNone:
        break;
      }
      break;
    }
    previous = static_cast<int64_t>(i);
  }
}

void KZProgramStore::tokenize_Compact() {
  const uint64_t n = tokens->inarray;
  // newIndex[i]: the index of slot i after compaction (i minus the empty slots before it), -1 for an empty slot.
  std::vector<int64_t> newIndex(n);
  uint64_t alive = 0;
  // With slots A, empty, B, C the new indexes are 0, -1, 1, 2.
  for (uint64_t i = 0; i < n; ++i) newIndex[i] = tokens->data[i] ? static_cast<int64_t>(alive++) : -1;
  if (alive == n) {
    count = n;
    return;
  }
  // Links are translated before any pointer moves, while slot numbers still have their old
  // meaning. A link to slot 8 with three empty slots before it becomes 5.
  for (uint64_t i = 0; i < n; ++i) {
    ProgramToken *token = slot(i);
    if (!token || !(token->tokenFlags & ProgramToken::linked)) continue;
    // A linked token whose target was deleted cannot be repaired, so deleting a closing bracket
    // requires deleting its opening one too.
    if (token->value < 0 || static_cast<uint64_t>(token->value) >= n || newIndex[token->value] < 0)
      throw Exception(u"KZProgramStore::tokenize_Compact(): reference to deleted token");
    token->value = newIndex[token->value];
  }
  uint64_t w = 0;
  // w never passes i, so no pointer is overwritten before it has been moved.
  for (uint64_t i = 0; i < n; ++i)
    if (tokens->data[i]) tokens->data[w++] = tokens->data[i];
  // The tail still holds old copies of moved pointers; clearing it leaves each token in the array
  // once.
  for (uint64_t i = w; i < n; ++i) tokens->data[i] = nullptr;
  tokens->inarray = w;
  count = w;
}

void KZProgramStore::tokenize_LinkTokens() {
  std::vector<int64_t> nextBrace; // built when the first else-chain needs it
  for (uint64_t i = 1; i < count; ++i) {
    ProgramToken *token = tokenAt(i);
    ProgramToken *previous = tokenAt(i - 1);
    if ((token->type == tokComma || token->type == tokOpenBrace || token->type == tokCloseParen) &&
        previous->type == tokString)
      previous->tokenFlags |= ProgramToken::stringBeforeEnd;
    // The token after the name decides: $x followed by , { ) or ; is a read, $x followed by = is
    // an assignment, and in other cases the sign keeps the type tokVariable.
    if (previous->type == tokVariable && (token->firstChar == u'_' || isAsciiLetter(token->firstChar))) {
      if (const ProgramToken *after = tokenAt(i + 1)) {
        if (after->type == tokComma || after->type == tokOpenBrace || after->type == tokCloseParen ||
            after->type == tokSemicolon)
          previous->type = tokVariableRead;
        else if (after->type == tokAssign)
          previous->type = tokVariableAssign;
      }
    }
    // An elseif that an earlier chain already linked no longer has -1, so each finished chain is
    // walked once, from its first elseif.
    if (token->type == kw_elseif && token->value == -1 && !(token->tokenFlags & ProgramToken::linked)) {
      if (nextBrace.empty()) {
        nextBrace.assign(count + 1, -1);
        // Filled from the back, so each entry is the first '{' at or after its index. With braces
        // at 4 and 9, entry 5 is 9 and entry 10 is -1. The extra entry at count ends the recursion
        // on nextBrace[j + 1].
        for (uint64_t j = count; j-- > 0;)
          nextBrace[j] = tokenAt(j)->opChar == u'{' ? static_cast<int64_t>(j) : nextBrace[j + 1];
      }
      tokenize_LinkElseChain(i, nextBrace.data());
      if (errorInfo->hasError()) return;
    }
  }
}

// Gives each member of an elseif/else chain the index of the chain's last closing brace. With
// elseif at 10, its block at 14 to 20, else at 21 and its block at 22 to 30, both 10 and 21 get
// 30.
void KZProgramStore::tokenize_LinkElseChain(uint64_t index, const int64_t *nextBrace) {
  std::vector<uint64_t> chain{index};
  uint64_t from = index + 1;
  while (true) {
    int64_t brace = from < count ? nextBrace[from] : -1;
    if (brace < 0) {
      setErrorAtIndex(errElseBlock, u"missing token or statement block after 'else' or 'elseif'", chain.back());
      return;
    }
    const ProgramToken *open = tokenAt(static_cast<uint64_t>(brace));
    if (!(open->tokenFlags & ProgramToken::linked) || open->value <= brace ||
        static_cast<uint64_t>(open->value) >= count)
      return; // no block end known: the chain stays unlinked
    const uint64_t close = static_cast<uint64_t>(open->value);
    const ProgramToken *after = tokenAt(close + 1);
    if (after && (after->type == kw_else || after->type == kw_elseif)) {
      chain.push_back(close + 1);
      // Skips the '}' and the else or elseif itself, so the search continues behind that keyword.
      from = close + 2;
      continue;
    }
    // Written only when the end of the whole chain is known, so an error or an unknown block end
    // leaves no member half linked.
    for (uint64_t member : chain) {
      ProgramToken *token = tokenAt(member);
      token->value = static_cast<int64_t>(close);
      token->tokenFlags |= ProgramToken::linked;
    }
    return;
  }
}

void KZProgramStore::tokenize_BuildFunctionTable() {
  ownedFunctions_ = std::make_unique<ProgramFunctionTable>();
  functions = ownedFunctions_.get();
  // The bound guarantees a token after the keyword, which is taken as the name.
  for (uint64_t i = 0; i + 1 < count; ++i) {
    const ProgramToken *token = tokenAt(i);
    if (token->type != kw_function || (token->firstChar != u'f' && token->firstChar != u'F')) continue;
    auto entry = std::make_unique<ProgramFunctionEntry>();
    entry->name = tokenAt(i + 1)->text;
    // Points behind the name: for a keyword at 10 and the name at 11 the entry holds 12.
    entry->tokenIndex = static_cast<int64_t>(i + 2);
    functions->addFunction(std::move(entry));
  }
}

void KZProgramStore::setErrorAtIndex(int32_t code, const char16_t *text, uint64_t index) {
  if (!errorInfo) return;
  StrStore message(text);
  StrStore location;
  // index is a slot number, so this works before and after compaction. An empty slot gives a
  // message without a location; passing null on would make getTokenLocationText quote the current
  // token instead.
  if (const ProgramToken *token = slot(index)) getTokenLocationText(location, token, wrapLocation);
  message.appendStore(location);
  errorInfo->setError(code, message);
}
