#pragma once
// Token numbers of the rule language and the lookup of its keywords.
//
// Every token of a tokenized program carries one of these numbers in ProgramToken::type; the interpreter switches on
// them and the cached token lists hold them, so the values are fixed:
// - 1: a name that is no keyword (user function names, variable names after '$'), ':' and any lexeme not listed;
// - 2 to 52: operators, punctuation and literals (TokenNumber below);
// - 53 to 164: keywords and generic builtins; 10001 to 10178: document, tag, attribute and settings keywords
//   (kw_<name>, from keyword_table.inc);
// - 10045: getAttValueEx whose arguments are a string literal and an integer literal.
#include <cstddef>
#include <cstdint>
#include <string_view>

enum TokenNumber : int32_t {
  tokName = 1,
  tokAssign = 2,            // =
  tokAndAssign = 3,         // &=
  tokShiftLeftAssign = 4,   // <<=
  tokOrAssign = 5,          // |=
  tokShiftRightAssign = 6,  // >>=
  tokXorAssign = 7,         // ^=
  tokDivideAssign = 8,      // /=
  tokMinusAssign = 9,       // -=
  tokModuloAssign = 10,     // %=
  tokMultiplyAssign = 11,   // *=
  tokPlusAssign = 12,       // +=
  tokMultiply = 13,         // *
  tokBitAnd = 14,           // &
  tokShiftLeft = 15,        // <<
  tokBitOr = 16,            // |
  tokShiftRight = 17,       // >>
  tokXor = 18,              // ^
  tokComma = 19,            // ,
  tokDecrement = 20,        // --
  tokEqual = 21,            // ==
  tokArrow = 22,            // =>
  tokNot = 23,              // !
  tokFloat = 24,            // float literal
  tokDivide = 25,           // /
  tokGreater = 26,          // >
  tokGreaterEqual = 27,     // >=
  tokIdentical = 28,        // ===
  tokNotIdentical = 29,     // !==
  tokIncrement = 30,        // ++
  tokNotEqual = 31,         // != and <>
  tokInteger = 32,          // integer literal and named constant
  tokOpenBrace = 33,        // {
  tokOpenParen = 34,        // (
  tokOpenBracket = 35,      // [
  tokLess = 36,             // <
  tokLessEqual = 37,        // <=
  tokAnd = 38,              // &&
  tokOr = 39,               // ||
  tokMinus = 40,            // -
  tokModulo = 41,           // %
  tokDot = 42,              // .
  tokMethodDot = 43,        // . in front of a call name: a method call on a value
  tokPlus = 44,             // +
  tokString = 45,           // string literal (any quoted lexeme)
  tokCloseBrace = 46,       // }
  tokCloseParen = 47,       // )
  tokCloseBracket = 48,     // ]
  tokSemicolon = 49,        // ;
  tokVariable = 50,         // $ and # (variable marker)
  tokVariableRead = 51,     // $ of a simple read: the name is followed by ',', '{', ')' or ';'
  tokVariableAssign = 52,   // $ of a simple assignment: the name is followed by '='

  tokGetAttValueExLiteral = 10045, // getAttValueEx with a string literal and an integer literal

#define PROGRAM_KEYWORD(number, name, argGroup) kw_##name = number,
#include "engine/program/keyword_table.inc"
};

// How the tokenizer rewrites the argument list of a keyword (see keyword_table.inc).
enum KeywordArgGroup : uint8_t {
  ArgNone = 0,
  ArgParens,
  ArgString,
  ArgInt,
  ArgIntList,
};

// One row of the keyword table: a keyword or synonym (isConstant false, number its token number) or a named
// constant (isConstant true, value its integer, number tokInteger).
struct ProgramKeyword {
  std::u16string_view text;
  int32_t number;
  bool isConstant;
  int32_t value;
};

// The row whose text equals text exactly (case-sensitive), or null. A binary search over the sorted table.
const ProgramKeyword *findProgramKeyword(std::u16string_view text);

// The argument group of a token number; ArgNone for numbers that are no keyword.
KeywordArgGroup keywordArgGroup(int32_t number);

// The canonical spelling of a keyword's token number, or an empty view for a number that is no keyword.
std::u16string_view keywordText(int32_t number);
