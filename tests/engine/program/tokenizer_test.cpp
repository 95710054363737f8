/*
 * Turns program texts into KZProgramStore token lists and compares the tokens, error codes and
 * error texts with exact expectations. Most tests are tables whose rows are tokenized one by one
 * through tokenizeText(), with describe() printing the result in a compact form. Token indexes in
 * that form count the list as it stands after folding and rewriting, so a change to one folding
 * rule also shifts the links expected elsewhere. Other tests call readLexeme() directly, look
 * names up with findToken(), or reuse one store for a second program to check that nothing of the
 * first remains.
 */
#include "engine/program/program_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/error_info.h"
#include "base/str_store_ex.h"
#include "engine/program/program_keywords.h"
#include "program_test_util.h"

using programtest::describe;
using programtest::errorCode;
using programtest::errorText;
using programtest::sourceOf;
using programtest::tokenizeText;

namespace {

struct TokensCase {
  const char16_t *program;
  // Tokens are separated by blanks and written type:text. After the text, '=' gives an integer
  // value, '~' a floating-point value, '->' a token index, '/' flag bits in hexadecimal, '{...}' a
  // literal attached to the token and '[...]' integers taken out of an argument list. So 34:(->3
  // is a '(' whose partner is token 3, counting from 0.
  const char *tokens;
};

void expectTokens(const TokensCase *cases, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(u16::toUtf8(cases[i].program));
    auto store = tokenizeText(cases[i].program);
    // The code is checked apart from the tokens because a failed run can still leave tokens
    // behind; the error text is printed when the code is not 0.
    EXPECT_EQ(errorCode(*store), 0) << u16::toUtf8(errorText(*store));
    EXPECT_EQ(describe(*store), cases[i].tokens);
  }
}

// Keywords are matched by exact case: if has type 99, while If and IF stay names of type 1.
// Quoting wins over the keyword table, so "if" in quotes is a string of type 45. The constants
// MSG_ERROR, t and f become integers, with or without the leading '$' or '#' shown here, but T and
// F stay names.
TEST(Tokenizer, ClassifiesNamesKeywordsAndNumbers) {
  // Integers are clamped to the 32-bit maximum: 0x80000000 is 2147483648 and comes out as
  // 2147483647, as does 99999999999. A leading zero does not mean octal, so 012 is 12, and 0x
  // without digits is 0. 1.5e3 is the number 1500, but 0.5e3 stays a type 1 token. An '@' leaves
  // no token at all.
  const TokensCase cases[] = {
      {u"If IF if", "1:If 1:IF 99:if"},
      {u"stripos getStringStartIndex isInRange isDescendantOf isInRangeEx",
       "148:stripos 148:getStringStartIndex 10090:isInRange 10090:isDescendantOf 10119:isInRangeEx"},
      {u"$MSG_ERROR MSG_ERROR #t t f T F", "32:MSG_ERROR=16 32:MSG_ERROR=16 32:t=1 32:t=1 32:f=0 1:T 1:F"},
      {u"0.5 0.5e3 1.5e3 012 0x80000000 0x 1.2.3 .5 7 0X1f 99999999999",
       "24:0.5~0.5 1:0.5e3 24:1.5e3~1500 32:012=12 32:0x80000000=2147483647 32:0x=0 24:1.2.3~1.2 42:.5 32:7=7 "
       "32:0X1f=31 32:99999999999=2147483647"},
      {u"\"if\" 'if'", "45:if 45:if"},
      {u"a <> b", "1:a 31:<>/24 1:b"},
      {u"a@b @", "1:a 1:b"},
      {u"x: y", "1:x 1:: 1:y"},
      {u"\u00e9_1 = \u00fc", "1:\u00e9_1 2:= 1:\u00fc"},
      {u"_f(1) g(2)", "1:_f 34:(->3 32:1=1 47:) 1:g! 34:(->7 32:2=2 47:)"},
      {u"= &= <<= |= >>= ^= /= -= %= *= += * & << | >> ^ , -- == => ! / > >= === !== ++ != < <= && || - % . [ ] ; :",
       "2:= 3:&= 4:<<=/24 5:|= 6:>>=/24 7:^= 8:/= 9:-= 10:%= 11:*= 12:+= 13:*/20 14:&/20 15:<</24 16:|/20 "
       "17:>>/24 18:^/20 19:, 20:-- 21:==/24 22:=> 23:!/28 25://20 26:>/24 27:>=/24 28:===/20 29:!==/24 30:++ "
       "31:!=/24 36:</24 37:<=/24 38:&&/28 39:||/28 40:-/20 41:%/20 42:. 35:[ 48:] 49:; 1::"},
  };
  expectTokens(cases, std::size(cases));
}

// A '-' merges with a following integer after '(', ',', '!' or a comparison such as '=='. It stays
// an operator after '=', after an operand and at the start of the program. Floating-point literals
// are not merged, so (-1.5) keeps its '-', while (-t) becomes -1 since t is the integer 1. In
// g(-1, -2) both signs vanish and ')' moves from index 7 to 5.
TEST(Tokenizer, FoldsNegativeLiteralsAfterSeparatorsAndComparisons) {
  const TokensCase cases[] = {
      {u"$a == -1", "50:$ 1:a 21:==/24 32:1=-1"},
      {u"$a = -1", "52:$ 1:a 2:= 40:-/20 32:1=1"},
      {u"g(-1, -2)", "1:g! 34:(->5 32:1=-1 19:, 32:2=-2 47:)"},
      {u"1 - 2", "32:1=1 40:-/20 32:2=2"},
      {u"- 1", "40:-/20 32:1=1"},
      {u"(-1.5)", "34:(->3 40:-/20 24:1.5~1.5 47:)"},
      {u"!-3", "23:!/28 32:3=-3"},
      {u"(-t)", "34:(->2 32:t=-1 47:)"},
  };
  expectTokens(cases, std::size(cases));
}

// Adjacent literals joined by '+' become one string, whatever their quote kinds; a variable or a
// number as the other operand stops this. A string directly before ',', ')' or '{' gets flag 40,
// but one before ';' does not, as the first row shows.
TEST(Tokenizer, FoldsStringConcatenationAndMarksStringsBeforeSeparators) {
  const TokensCase cases[] = {
      {u"$x = \"a\" + \"b\" + 'c';", "52:$ 1:x 2:= 45:abc 49:;"},
      {u"$x = \"a\" + $y;", "52:$ 1:x 2:= 45:a 44:+/20 51:$ 1:y 49:;"},
      {u"\"a\" + 1", "45:a 44:+/20 32:1=1"},
      {u"g(\"a\", \"b\")", "1:g! 34:(->5 45:a/40 19:, 45:b/40 47:)"},
      {u"\"a\" {}", "45:a/40 33:{->2 46:}"},
  };
  expectTokens(cases, std::size(cases));
}

// A literal that is the last thing in the condition moves into the comparison token and leaves the
// list. Flag 10 is added for a string and 80 for an integer: '==' goes from 24 to 34, '<' from 24
// to a4, '===' from 20 to a0. With && after the literal nothing moves, and '>' does not take a
// string.
TEST(Tokenizer, AttachesComparisonLiteralsThatEndACondition) {
  const TokensCase cases[] = {
      {u"if ($a == \"x\") {}", "99:if! 34:(->5 50:$ 1:a 21:==/34{45:x} 47:) 33:{->7 46:}"},
      {u"if ($a == \"x\" && $b) {}",
       "99:if! 34:(->9 50:$ 1:a 21:==/24 45:x 38:&&/28 51:$ 1:b 47:) 33:{->11 46:}"},
      {u"if ($a > \"x\") {}", "99:if! 34:(->6 50:$ 1:a 26:>/24 45:x/40 47:) 33:{->8 46:}"},
      {u"if ($a < 5) {}", "99:if! 34:(->5 50:$ 1:a 36:</a4{32:5=5} 47:) 33:{->7 46:}"},
      {u"while ($n != -1) {}", "163:while! 34:(->5 50:$ 1:n 31:!=/a4{32:1=-1} 47:) 33:{->7 46:}"},
      {u"if ($a === 3) {}", "99:if! 34:(->5 50:$ 1:a 28:===/a0{32:3=3} 47:) 33:{->7 46:}"},
      {u"$a <> 'x' {}", "50:$ 1:a 31:<>/34{45:x} 33:{->4 46:}"},
  };
  expectTokens(cases, std::size(cases));
}

// Builtins lose argument tokens in different ways. strcmp drops its '(' but keeps the ')'. hasAtt
// and getValueInt absorb a single literal together with both parentheses, and setFlag takes
// leading integers: setFlag(1, $x) keeps [1], then '(' linked to token 4. setToVar loses the '$'
// of its variable. getAttValueEx changes type from 10044 to 10045 when a literal name and a
// literal index can be packed into one token.
TEST(Tokenizer, RewritesArgumentListsOfBuiltins) {
  const TokensCase cases[] = {
      {u"strcmp($a, \"b\")", "145:strcmp! 51:$ 1:a 19:, 45:b/40 47:)"},
      {u"checkString $x", "62:checkString 50:$ 1:x"},
      {u"hasAtt(\"href\")", "10057:hasAtt/12!{45:href}"},
      {u"hasAtt($x)", "10057:hasAtt! 51:$ 1:x 47:)"},
      {u"getValueInt(3)", "92:getValueInt/82!{32:3=3}"},
      {u"random(-5)", "126:random/82!{32:5=-5}"},
      {u"random($n)", "126:random! 51:$ 1:n 47:)"},
      {u"setFlag(1, 2, 3)", "140:setFlag/2![1,2,3]"},
      {u"setFlag(1, $x)", "140:setFlag![1] 34:(->4 51:$ 1:x 47:)"},
      {u"setFlag()", "140:setFlag! 34:(->2 47:)"},
      {u"setToVar($x)", "143:setToVar! 34:(->3 1:x 47:)"},
      {u"getAttValueEx(\"name\", 2)", "10045:getAttValueEx! 45:name=2/100"},
      {u"getAttValueEx(\"name\", $i)", "10044:getAttValueEx! 45:name/40 19:, 51:$ 1:i 47:)"},
      {u"getAttValueEx(\"a\", 2) + \"b\"", "10045:getAttValueEx! 45:a=2/100 44:+/20 45:b"},
      {u"$a.isEmpty()", "50:$ 1:a 43:. 105:isEmpty! 34:(->5 47:)"},
  };
  expectTokens(cases, std::size(cases));
}

// Once a chain contains an elseif, each elseif and else in it points to the '}' that ends the
// whole chain, so a branch that was taken can skip the rest in one jump. In the first row that is
// token 20, for the elseif at 8 and the else at 16. A plain if/else carries no link. Without a
// final else the target is the last elseif block, and an 'else if' continues the same chain.
TEST(Tokenizer, LinksElseChainsToTheirLastBrace) {
  const TokensCase cases[] = {
      {u"if (x) {a;} elseif (y) {b;} else {c;}",
       "99:if! 34:(->3 1:x 47:) 33:{->7 1:a 49:; 46:} 76:elseif->20! 34:(->11 1:y 47:) 33:{->15 1:b 49:; 46:} "
       "75:else->20 33:{->20 1:c 49:; 46:}"},
      {u"if (x) {} else {}", "99:if! 34:(->3 1:x 47:) 33:{->5 46:} 75:else 33:{->8 46:}"},
      {u"if (a) {} elseif (b) {} elseif (c) {} x;",
       "99:if! 34:(->3 1:a 47:) 33:{->5 46:} 76:elseif->17! 34:(->9 1:b 47:) 33:{->11 46:} 76:elseif->17! "
       "34:(->15 1:c 47:) 33:{->17 46:} 1:x 49:;"},
      {u"if (a) {} elseif (b) {} else if (c) {} else {}",
       "99:if! 34:(->3 1:a 47:) 33:{->5 46:} 76:elseif->21! 34:(->9 1:b 47:) 33:{->11 46:} 75:else->21 99:if! "
       "34:(->16 1:c 47:) 33:{->18 46:} 75:else->21 33:{->21 46:}"},
  };
  expectTokens(cases, std::size(cases));
}

TEST(Tokenizer, ReportsMalformedProgramsWithTheirLocation) {
  struct Case {
    const char16_t *program;
    int32_t code;
    const char16_t *text;
  } cases[] = {
      {u"f(1))", 2011070300,
       u"mismatched parenthesis; found right parenthesis with no matching left parenthesis(s) (source: ...f(1) [[[ ) "
       u"]]] ...)"},
      {u"(", 2011070301,
       u"mismatched parenthesis; found left parenthesis with no matching right parenthesis (source: ... [[[ ( ]]] ...)"},
      {u"{", 2011062901,
       u"mismatched curly braces; found left brace(s) with no matching right brace(s) (source: ... [[[ { ]]] ...)"},
      {u"( {", 2011062901,
       u"mismatched curly braces; found left brace(s) with no matching right brace(s) (source: ...(  [[[ { ]]] ...)"},
      {u"}", 2011062900,
       u"mismatched curly braces; found right brace(s) with no matching left brace(s) (source: ... [[[ } ]]] ...)"},
      {u"{ ) }", 2011070300,
       u"mismatched parenthesis; found right parenthesis with no matching left parenthesis(s) (source: ...{  [[[ ) "
       u"]]]  }...)"},
      {u"if (a) {} elseif (b)", 2016092101,
       u"missing token or statement block after 'else' or 'elseif' (source: ...if (a) {}  [[[ elseif ]]]  (b)...)"},
      {u"a ? b", 98012905, u"cannot determine token type in source \"a  [[[ ? ]]]  b\""},
      {u"a ` b", 98012905, u"cannot determine token type in source \"a  [[[ ` ]]]  b\""},
      {u"a \\n", 98012905, u"cannot determine token type in source \"a  [[[ \\ ]]] n\""},
      {u"a \x01", 98012905, u"cannot determine token type in source \"a  [[[  ]]] \""},
      {u"a \x0b b", 98012905, u"cannot determine token type in source \"a  [[[  ]]]  b\""},
      {u"x = \"abc", 98012904, u"missing closing quotation mark for a string"},
      {u"x = 'abc\\", 98012904, u"missing closing quotation mark for a string"},
      {u"x = 'abc\\'", 98012904, u"missing closing quotation mark for a string"},
      {u"\"", 98012904, u"missing closing quotation mark for a string"},
      {u"x /* abc", 98081601, u"cannot find the end of a comment; looking for '*/'"},
      {u"x /*/", 98081601, u"cannot find the end of a comment; looking for '*/'"},
      {u"x /* *", 98081601, u"cannot find the end of a comment; looking for '*/'"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.program));
    // The function table is requested on purpose, so that its absence below is due to the error
    // and not to a missing flag.
    auto store = tokenizeText(c.program, KZProgramStore::withFunctionTable);
    EXPECT_EQ(errorCode(*store), c.code);
    EXPECT_EQ(errorText(*store), c.text);
    EXPECT_EQ(store->functions, nullptr); // no function table after an error
    // Whatever count says after a failure, each index below it must still hold a token, or code
    // that walks the list would meet a null pointer.
    for (uint64_t i = 0; i < store->count; ++i) EXPECT_NE(store->tokenAt(i), nullptr);
  }
}

// The '}' is at unit 51. The 40 units before it are the last 39 letters b and a blank, hence
// substr(11); the 40 after it are a blank and 39 letters a. The second blank on each side of the
// expected marker belongs to the marker itself.
TEST(Tokenizer, LocationExcerptShowsFortyUnitsEachSide) {
  const std::u16string before(50, u'b');
  const std::u16string after(50, u'a');
  auto store = tokenizeText(before + u" } " + after);
  EXPECT_EQ(errorCode(*store), 2011062900);
  EXPECT_EQ(errorText(*store), u"mismatched curly braces; found right brace(s) with no matching left brace(s) (source: ..." +
                                   before.substr(11) + u"  [[[ } ]]]  " + after.substr(0, 39) + u"...)");
}

// The open quote stops the run while lexemes are still being read, so 'if' and '(' keep type 1
// instead of 99 and 34 and no parenthesis is linked or reported.
TEST(Tokenizer, LexicalErrorKeepsTheTokensReadSoFarUnclassified) {
  auto store = tokenizeText(u"if (a \"b");
  EXPECT_EQ(errorCode(*store), 98012904);
  EXPECT_EQ(describe(*store), "1:if 1:( 1:a");
}

TEST(Tokenizer, EmptyProgramsGiveNoTokens) {
  for (const char16_t *text : {u"", u" \t\r\n", u"// only a comment", u"/* c */", u"@"}) {
    SCOPED_TRACE(u16::toUtf8(text));
    auto store = tokenizeText(text);
    EXPECT_EQ(store->count, 0u);
    EXPECT_EQ(errorCode(*store), 0);
  }
  // A null source is accepted as an empty program. It still creates errorInfo, so callers can
  // query that object without testing for a failed start.
  KZProgramStore store;
  store.tokenize(nullptr, 0);
  EXPECT_EQ(store.count, 0u);
  ASSERT_NE(store.errorInfo, nullptr);
  EXPECT_FALSE(store.errorInfo->hasError());
}

// A comment belongs to the token that follows it, while blanks do not: in "a // c\n b" the b is
// placed at 2, where the comment begins. The emoji takes two units, so its string spans units 0 to
// 3 and x is at 5.
TEST(Tokenizer, SourcePositionsCountUtf16UnitsAndIncludeLeadingComments) {
  struct Case {
    const char16_t *program;
    std::vector<int64_t> positions;
  } cases[] = {
      {u"/* c */name", {0}},
      {u"  x", {2}},
      {u"a // c\n b", {0, 2}},
      {u"'\U0001F600' x", {0, 5}},
      {u"\u00e9 = 1", {0, 2, 4}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.program));
    auto store = tokenizeText(c.program);
    ASSERT_EQ(store->count, c.positions.size());
    for (size_t i = 0; i < c.positions.size(); ++i) EXPECT_EQ(store->tokenAt(i)->sourcePos, c.positions[i]);
  }
}

// The end flag goes to the last token even when blanks follow it, so the reader has to look past
// them before it reports the token. For a string, firstChar is the first unit of its content, not
// the quote mark.
TEST(Tokenizer, LexemeFlagsMarkStringsAndTheEnd) {
  auto store = tokenizeText(u"'a' \"b\"  ");
  ASSERT_EQ(store->count, 2u);
  EXPECT_EQ(store->tokenAt(0)->lexFlags, ProgramToken::quoted);
  EXPECT_EQ(store->tokenAt(1)->lexFlags, ProgramToken::quoted | ProgramToken::doubleQuoted | ProgramToken::atEnd);
  EXPECT_EQ(store->tokenAt(0)->opChar, 0);
  EXPECT_EQ(store->tokenAt(0)->firstChar, u'a');

  auto last = tokenizeText(u"x  ");
  ASSERT_EQ(last->count, 1u);
  EXPECT_EQ(last->tokenAt(0)->lexFlags, ProgramToken::atEnd);
}

// Double quotes decode \n, \t, \" and \\, and keep an unknown pair such as \q with its backslash.
// Single quotes decode \' but leave \" and \n as two units each. A backslash before a line break
// stays in the text as well.
TEST(Tokenizer, DecodesStringEscapesByQuoteKind) {
  struct Case {
    const char16_t *program;
    const char16_t *text;
  } cases[] = {
      {u"'it\\'s'", u"it's"},
      {u"\"a\\qb\"", u"a\\qb"},
      {u"\"a\\\"b\\\\c\\n\\t\"", u"a\"b\\c\n\t"},
      {u"'a\\\"b\\n'", u"a\\\"b\\n"},
      {u"\"line\\\nbreak\"", u"line\\\nbreak"},
      {u"\"\"", u""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.program));
    auto store = tokenizeText(c.program);
    ASSERT_EQ(store->count, 1u);
    EXPECT_EQ(store->tokenAt(0)->text.view(), c.text);
    // An empty literal must have a buffer too, so that an empty string can be told from a text
    // without one.
    EXPECT_NE(store->tokenAt(0)->text.string, nullptr);
  }
}

// With signedNumbers a sign joins a number that starts right after it, including one that starts
// with '.', and an exponent may carry its own sign. '+=' and a '-' followed by a blank remain
// operators.
TEST(Tokenizer, ReadLexemeSignedNumbersOutsideOperatorMode) {
  auto source = sourceOf(u"+12 -3.5e+2 += - x -.5");
  std::vector<std::u16string> lexemes;
  StrStore out;
  uint32_t flags = 0;
  while (KZProgramStore::readLexeme(out, &flags, *source, nullptr, KZProgramStore::signedNumbers)) {
    // The view is copied at once because the next call writes into the same StrStore.
    lexemes.emplace_back(out.view());
    EXPECT_EQ(static_cast<uint32_t>(source->tag), flags);
    if (flags & ProgramToken::atEnd) break;
  }
  EXPECT_EQ(lexemes, (std::vector<std::u16string>{u"+12", u"-3.5e+2", u"+=", u"-", u"x", u"-.5"}));

  // With operatorSigns the same '+1' splits into two lexemes, which leaves the decision about a
  // negative literal to the later folding step.
  auto ops = sourceOf(u"++x -- +1");
  lexemes.clear();
  while (KZProgramStore::readLexeme(out, &flags, *ops, nullptr, KZProgramStore::operatorSigns)) {
    lexemes.emplace_back(out.view());
    if (flags & ProgramToken::atEnd) break;
  }
  EXPECT_EQ(lexemes, (std::vector<std::u16string>{u"++", u"x", u"--", u"+", u"1"}));
}

// The output text and flags start with leftover values so that their reset becomes visible. The
// call must clear both, leave the cursor at 0 and keep the error it was given.
TEST(Tokenizer, ReadLexemeStopsWhenAnErrorIsHeld) {
  auto source = sourceOf(u"abc");
  ErrorInfo error;
  error.setError(5, u"earlier");
  StrStore out(u"old");
  uint32_t flags = 99;
  EXPECT_FALSE(KZProgramStore::readLexeme(out, &flags, *source, &error, KZProgramStore::operatorSigns));
  EXPECT_EQ(flags, 0u);
  EXPECT_TRUE(out.isEmpty());
  EXPECT_EQ(source->cursor, 0);
  EXPECT_EQ(error.code, 5);
}

// Each definition takes six tokens, and tokenIndex names the '(' after the function name: 2 for
// the first foo, 8 for bar. findToken() returns an index into the table, not into the tokens, and
// searches from the given start, so foo is found at 0 from 0 and at 2 from 1. A start that is
// negative or beyond the table gives -1, as does the mere prefix fo.
TEST(Tokenizer, BuildsTheFunctionTableOnRequest) {
  auto store = tokenizeText(u"function foo() { } function bar() { } function foo() { }", KZProgramStore::withFunctionTable);
  ASSERT_NE(store->functions, nullptr);
  ASSERT_EQ(store->functions->inarray, 3u);
  EXPECT_EQ((*store->functions)[0]->name.view(), u"foo");
  EXPECT_EQ((*store->functions)[0]->tokenIndex, 2);
  EXPECT_EQ((*store->functions)[1]->tokenIndex, 8);
  EXPECT_EQ(store->findToken(StrStore(u"foo"), 0), 0);
  EXPECT_EQ(store->findToken(StrStore(u"foo"), 1), 2);
  EXPECT_EQ(store->findToken(StrStore(u"bar"), 0), 1);
  EXPECT_EQ(store->findToken(StrStore(u"foo"), 3), -1);
  EXPECT_EQ(store->findToken(std::u16string_view(u"foo"), -1), -1);
  EXPECT_EQ(store->findToken(std::u16string_view(u"baz"), 0), -1);
  // The definitions of a name are chained in source order.
  EXPECT_EQ((*store->functions)[0]->nextDefinition, 2);
  EXPECT_EQ((*store->functions)[1]->nextDefinition, -1);
  EXPECT_EQ((*store->functions)[2]->nextDefinition, -1);
  EXPECT_EQ(store->findToken(StrStore(u"fo"), 0), -1);
  EXPECT_EQ(store->findToken(StrStore(u"foo"), -1), -1);

  // Tokenizing again drops the table of the earlier program.
  auto source = sourceOf(u"x;");
  store->tokenize(source.get(), 0);
  EXPECT_EQ(store->functions, nullptr);
  EXPECT_EQ(store->findToken(StrStore(u"foo"), 0), -1);
}

// The view has five units, so the length alone would let the reader continue. Reading past the
// zero would meet the lone quote and fail with 98012904, which is why error code 0 proves that it
// stopped.
TEST(Tokenizer, ZeroUnitEndsTheProgramText) {
  const char16_t text[] = {u'a', u' ', 0, u'b', u'"'};
  auto store = tokenizeText(std::u16string_view(text, std::size(text)));
  EXPECT_EQ(errorCode(*store), 0);
  EXPECT_EQ(describe(*store), "1:a");
}

// --- hostile programs ---------------------------------------------------------------------------------------------

TEST(TokenizerHostile, TenMegabyteProgram) {
  const std::u16string statement = u"$abcdefgh = \"0123456789012345678901234567890123456789\";\n";
  std::u16string program;
  program.reserve(10u << 20);
  size_t statements = 0;
  while (program.size() < (10u << 20)) {
    program += statement;
    ++statements;
  }
  // The whole text is read; the comment left open at its end is the error, and the tokens before it stay.
  auto store = tokenizeText(program + u"/* open");
  EXPECT_EQ(errorCode(*store), 98081601);
  // Each statement gives five tokens: '$', the name, '=', the string and ';'.
  ASSERT_EQ(store->count, 5 * statements);
  EXPECT_EQ(store->tokenAt(store->count - 1)->text.view(), u";");

  std::u16string literal = u"x = \"" + std::u16string(10u << 20, u'q');
  auto openString = tokenizeText(literal);
  EXPECT_EQ(errorCode(*openString), 98012904);
  EXPECT_EQ(describe(*openString), "1:x 1:=");
}

// A matcher that called itself for each level would need 100000 stack frames here. The outermost
// '(' at 0 must link to 199999 and the innermost at 99999 to 100000.
TEST(TokenizerHostile, DeepNesting) {
  const size_t depth = 100000;
  auto balanced = tokenizeText(std::u16string(depth, u'(') + std::u16string(depth, u')'));
  EXPECT_EQ(errorCode(*balanced), 0);
  ASSERT_EQ(balanced->count, 2 * depth);
  EXPECT_EQ(balanced->tokenAt(0)->value, static_cast<int64_t>(2 * depth - 1));
  EXPECT_EQ(balanced->tokenAt(depth - 1)->value, static_cast<int64_t>(depth));

  std::u16string blocks;
  for (size_t i = 0; i < depth; ++i) blocks += u"if(a){";
  blocks += std::u16string(depth, u'}');
  auto nestedIf = tokenizeText(blocks);
  EXPECT_EQ(errorCode(*nestedIf), 0);

  struct Case {
    std::u16string program;
    int32_t code;
  } cases[] = {
      {std::u16string(depth, u'{'), 2011062901},
      {std::u16string(depth, u'('), 2011070301},
      {std::u16string(depth, u')'), 2011070300},
      {std::u16string(depth, u'[') + u"'", 98012904},
  };
  for (const Case &c : cases) {
    auto store = tokenizeText(c.program);
    EXPECT_EQ(errorCode(*store), c.code);
  }
  // Of all the unclosed braces the first one is reported: nothing stands before the marker in the
  // excerpt, and 40 more braces follow it.
  auto first = tokenizeText(std::u16string(depth, u'{'));
  EXPECT_EQ(errorText(*first), u"mismatched curly braces; found left brace(s) with no matching right brace(s) (source: ... [[[ { "
                               u"]]] " + std::u16string(40, u'{') + u"...)");
}

// No time is measured; a step that rescans or shifts the list for each token would show up as a
// very slow test. The tokens alternate between x and elseif, so '{' is at 2n and '}' at 2n + 1,
// the target that the first and the last elseif share.
TEST(TokenizerHostile, LongRunsStayLinear) {
  const size_t n = 100000;
  std::u16string chain;
  for (size_t i = 0; i < n; ++i) chain += u"x elseif ";
  chain += u"{}";
  auto elseifs = tokenizeText(chain);
  EXPECT_EQ(errorCode(*elseifs), 0);
  ASSERT_EQ(elseifs->count, 2 * n + 2);
  EXPECT_EQ(elseifs->tokenAt(1)->value, static_cast<int64_t>(2 * n + 1));
  EXPECT_EQ(elseifs->tokenAt(2 * n - 1)->value, static_cast<int64_t>(2 * n + 1));

  std::u16string strings;
  for (size_t i = 0; i < n; ++i) strings += u"'a' + ";
  strings += u"'b'";
  auto folded = tokenizeText(strings);
  ASSERT_EQ(folded->count, 1u);
  EXPECT_EQ(folded->tokenAt(0)->text.length, n + 1);

  // The '@' signs are gone before the parentheses are linked, so '(' points to 1 and not across n
  // removed tokens.
  auto ats = tokenizeText(std::u16string(n, u'@') + u"(" + std::u16string(n, u'@') + u")");
  EXPECT_EQ(describe(*ats), "34:(->1 47:)");
}

// The text stops inside a lexeme, where a look at the next unit would run off the end. Open
// strings and block comments are errors; a bare 0x, 1e+ or '$' and a line comment without a line
// break are not.
TEST(TokenizerHostile, UnfinishedTextAtTheVeryEnd) {
  struct Case {
    const char16_t *program;
    int32_t code;
  } cases[] = {
      {u"x = \"", 98012904}, {u"x = 'abc", 98012904}, {u"x = \"abc\\", 98012904}, {u"x /*", 98081601},
      {u"x /* *", 98081601},  {u"x /", 0},             {u"x //", 0},              {u"x = 0x", 0},
      {u"x = 1e", 0},         {u"x = 1e+", 0},         {u"x = .", 0},             {u"$", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(u16::toUtf8(c.program));
    auto store = tokenizeText(c.program);
    EXPECT_EQ(errorCode(*store), c.code);
  }
}

} // namespace

// The shapes of whole programs that the interpreter runs without its statement runners: runProgram() statements
// only, a test of the document type's flags around a block, such a block of runProgram() statements only, and a
// sequence of runProgram() statements and such tests.
TEST(Tokenizer, MarksTheShapesOfWholePrograms) {
  constexpr uint32_t folded = KZProgramStore::foldedRunProgramsOnly;
  constexpr uint32_t test = KZProgramStore::docTypeFlagTest;
  // A block of folded calls sets two bits, so it also counts as a docTypeFlagTest; a test with any
  // other content keeps the first bit alone.
  constexpr uint32_t block = KZProgramStore::docTypeFlagTest | KZProgramStore::docTypeBlockFoldedOnly;
  constexpr uint32_t sequence = KZProgramStore::foldedStatementSequence;
  // The last call at the top level may lack its ';', but inside the block it may not. One ';'
  // directly after the block is allowed and turns a lone block into a sequence; a second one ends
  // the match. An empty block, an else branch or a variable as argument rules out a sequence.
  struct Case {
    const char16_t *program;
    uint32_t shape;
  } cases[] = {
      {u"runProgram(1); runProgram(2, 3)", folded},
      {u"runProgram(1);", folded},
      {u"runProgram(1); $x = 1;", 0},
      {u"runProgram($x);", 0},
      {u"if (DoctypeFlags & 0x2E2) { runProgram(1); runProgram(2, 3); }", block},
      {u"if (DoctypeFlags & 0x2E2) { runProgram(1); }", block},
      {u"if (DoctypeFlags & 0x2E2) { runProgram(1) }", test},  // the last call without its ';'
      {u"if (DoctypeFlags & 0x2E2) { runProgram(1);; }", test},
      {u"if (DoctypeFlags & 0x2E2) { runProgram(1); $x = 1; }", test},
      {u"if (DoctypeFlags & 0x2E2) { runProgram($x); }", test},
      {u"if (DoctypeFlags & 0x2E2) { }", test},
      {u"if ((DoctypeFlags) & 0x2E2) { runProgram(1); }", 0},
      {u"runProgram(21); if (DoctypeFlags & 0x2E2) {runProgram(1024);} runProgram(41);", sequence},
      {u"if (DoctypeFlags & 0x2E2) { runProgram(1); } runProgram(2);", sequence},
      {u"if (DoctypeFlags & 0x2E2) { runProgram(1); }; runProgram(2)", sequence}, // a ';' after the block
      {u"runProgram(1); if (DoctypeFlags & 0x2E2) { runProgram(2); runProgram(3, 4); }", sequence},
      {u"if (DoctypeFlags & 0x2) { runProgram(1); } if (DoctypeFlags & 0x4) { runProgram(2); }", sequence},
      {u"if (DoctypeFlags & 0x2E2) { runProgram(1); };", sequence},
      {u"runProgram(1) if (DoctypeFlags & 0x2E2) { runProgram(2); }", 0}, // a call without its ';' before more
      {u"runProgram(1); if (DoctypeFlags & 0x2E2) { runProgram(2) }", 0},
      {u"runProgram(1); if (DoctypeFlags & 0x2E2) { runProgram(2); } else { runProgram(3); }", 0},
      {u"runProgram(1); if (DoctypeFlags & 0x2E2) { runProgram(2); } elseif (1) { runProgram(3); }", 0},
      {u"runProgram(1); if (DoctypeFlags & 0x2E2) { runProgram(2); };; runProgram(3);", 0},
      {u"runProgram(1); if (DoctypeFlags & 0x2E2) { }", 0},
      {u"runProgram(1); if (DoctypeFlags & 0x2E2) { runProgram($x); }", 0},
      {u"runProgram(1); if ((DoctypeFlags) & 0x2E2) { runProgram(2); }", 0},
      {u"runProgram(1); if (DoctypeFlags & 0x2E2) { runProgram(2); } $x = 1;", 0},
      {u"runProgram(1); if (DoctypeFlags & 0x2E2) { if (DoctypeFlags & 1) { runProgram(2); } }", 0},
      {u"runProgram(1); if (DoctypeFlags & 0x2E2) runProgram(2);", 0},
      {u"runProgram(1); { runProgram(2); }", 0},
      {u"runProgram;", 0},
  };
  for (const Case &c : cases) {
    auto store = tokenizeText(c.program);
    EXPECT_EQ(errorCode(*store), 0) << u16::toUtf8(c.program);
    // The mask leaves out the other flags of the store, which this test does not judge.
    EXPECT_EQ(store->flags & KZProgramStore::shapeMask, c.shape) << u16::toUtf8(c.program);
  }
  // Tokenized again as another program, a store keeps no shape of the earlier one.
  auto store = tokenizeText(u"if (DoctypeFlags & 0x2E2) { runProgram(1); }");
  const auto longer = sourceOf(u"if (DoctypeFlags & 0x2E2) { runProgram(1); $x = 1; }");
  store->tokenize(longer.get(), 0);
  // The store held both block bits before, so equality with test shows that docTypeBlockFoldedOnly
  // was cleared and not merely added to.
  EXPECT_EQ(store->flags & KZProgramStore::shapeMask, test);
  const auto mixed = sourceOf(u"runProgram(1); if (DoctypeFlags & 0x2E2) { runProgram(2); }");
  store->tokenize(mixed.get(), 0);
  EXPECT_EQ(store->flags & KZProgramStore::shapeMask, sequence);
  store->tokenize(longer.get(), 0);
  EXPECT_EQ(store->flags & KZProgramStore::shapeMask, test);
}
