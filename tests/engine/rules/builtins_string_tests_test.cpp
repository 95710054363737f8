// The string tests and matching builtins as programs call them: candidate lists, comparisons, positions, lengths
// and regular expressions with their limits.
#include <string>

#include "base/exception.h"
#include "builtins_test_fixture.h"

namespace {

using builtinstest::Builtins;
using builtinstest::utf8;

TEST_F(Builtins, CandidateListsGiveTheFirstPassingCandidate) {
  checkAll({
      {u"$x = beginsWithCase('abc', 'x', 'ab');", "i:2"},
      {u"$x = beginsWithCase('abc', '');", "i:1"},
      {u"$x = beginsWithCase('ab', 'abc');", "i:0"},
      {u"$x = beginsWithNoCase('ABC', 'x', 'ab');", "i:2"},
      {u"$x = beginsWithCase('ABC', 'ab');", "i:0"},
      {u"$x = endsWithNoCase('File.HTML', '.htm', '.html');", "i:2"},
      {u"$x = endsWithCase('a', '');", "i:1"},
      {u"$x = endsWithCase('a', 'ba');", "i:0"},
      {u"$x = matchCase(5, '5');", "i:1"},
      {u"$x = matchCase('A', 'a');", "i:0"},
      {u"$x = matchNoCase('A', 'b', 'a');", "i:2"},
      {u"$x = matchNoCase('\u00C4', '\u00E4');", "i:1"}, // case mapping by Unicode data, not the locale
      {u"$x = matchCase('ab', 'a');", "i:0"},
      {u"$x = matchNumber('12abc', 12);", "i:1"},
      {u"$x = matchNumber(3, 1, 2);", "i:0"},
      {u"$s = 'b'; $x = matchCase('ab', 'a' + $s);", "i:1"}, // an evaluated candidate
  });
}

TEST_F(Builtins, CandidateListsStopAtTheFirstMatch) {
  checkAll({
      {u"$x = matchCase('a', 'a', $undefinedVariable);", "i:1"},
      {u"$x = beginsWithCase('abc', 'a', $undefinedVariable); $y = 1;", "i:1"},
      {u"$x = matchNumber(1, 1, $undefinedVariable);", "i:1"},
      // Without a match every candidate is evaluated.
      {u"$x = matchCase('a', 'b', $undefinedVariable);", "i:0", 2013101801},
  });
}

TEST_F(Builtins, StringTestSyntaxErrors) {
  checkAll({
      {u"$x = matchCase;", "i:0", 98012902,
       "misplaced or missing left parenthesis where token ';' found for matchCase() (source: "},
      {u"$x = matchCase('a', 'b' 'c');", "i:0", 98012903,
       "misplaced or missing right parenthesis where token 'c' found for matchCase()"},
      {u"$x = strcmp('a', 'b', 'c');", nullptr, 98012903, "misplaced or missing right parenthesis where token ',' found for str[ni]cmp()"},
      {u"$x = strlen('abc' 'd');", "i:-1", 98012903, "misplaced or missing right parenthesis where token 'd' found for strlen()"},
      {u"$x = strpos('abc' 'b');", "i:-1", 98081402, "misplaced or missing comma"},
  });
}

TEST_F(Builtins, ComparisonsPositionsAndLengths) {
  checkAll({
      {u"$x = strcmp('a', 'b') < 0;", "i:1"},
      {u"$x = strcmp('b', 'a') > 0;", "i:1"},
      {u"$x = strcmp('a', 'a');", "i:0"},
      {u"$x = stricmp('ABC', 'abc');", "i:0"},
      {u"$x = strncmp('abcd', 'abXY', 2);", "i:0"},
      {u"$x = strncmp('abcd', 'abXY', 3) != 0;", "i:1"},
      {u"$x = strnicmp('ABcd', 'abXY', 2);", "i:0"},
      {u"$x = strncmp('abcd', 'abXY', -1) != 0;", "i:1"}, // a negative count compares the whole texts
      {u"$x = strpos('abcabc', 'c');", "i:2"},
      {u"$x = strpos('abc', '');", "i:-1"},
      {u"$x = strpos('abc', 'C');", "i:-1"},
      {u"$x = strpos('ab', 'abc');", "i:-1"},
      {u"$x = stripos('ABC', 'bc');", "i:1"},
      {u"$x = getStringStartIndex('ABC', 'c');", "i:2"},
      {u"$x = strlen(12.5);", "i:9"}, // the text 12.500000
      {u"$x = strlen('\u00E4\U0001F600');", "i:3"}, // UTF-16 units
      {u"$a[0] = 1; $x = strlen($a);", "i:0"},
  });
}

TEST_F(Builtins, MatchRegEx) {
  checkAll({
      {u"$s = 'line1\nline2'; $x = matchRegEx($s, 2, '^line2$');", "i:1"},
      {u"$s = 'line1\nline2'; $x = matchRegEx($s, 0, '^line2$');", "i:0"},
      {u"$x = matchRegEx('ABC', 1, 'b');", "i:1"},
      {u"$x = matchRegEx('ABC', 0, 'b', 'x', 'C$');", "i:3"},
      {u"$x = matchRegEx('a\nb', 4, 'a.b');", "i:1"},
      {u"$x = matchRegEx('a\nb', 0, 'a.b');", "i:0"},
      {u"$x = matchRegEx('abc', 0, 'b', $undefinedVariable);", "i:1"},
  });
}

TEST_F(Builtins, MatchRegExStopsAtItsLimits) {
  // Catastrophic backtracking: the match limit ends the builtin (and the program) with an error.
  checkAll({
      {u"$s = 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa!'; $x = matchRegEx($s, 0, '^(a|a)*$'); $y = 1;", "i:0",
       2026051503, "regular expression too complex (match or depth limit reached) in matchRegEx()"},
      {u"$s = 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa!'; $x = replaceRegEx($s, '^(a|a)*$', 'b');", "s:" "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa!",
       2026051503, "regular expression too complex (match or depth limit reached) in replaceRegEx()"},
  });
  EXPECT_EQ(variable(u"y"), "-");
}

TEST_F(Builtins, BadPatternRaisesWithTheBuiltinsId) {
  for (const char16_t *program : {u"$x = matchRegEx('a', 0, '(');", u"$x = replaceRegEx('a', '(', 'b');"}) {
    SCOPED_TRACE(utf8(program));
    try {
      run(program);
      FAIL() << "no exception";
    } catch (const Exception &e) {
      const std::string message = utf8(e.message());
      EXPECT_NE(message.find("2011071700: "), std::string::npos) << message;
    }
  }
}

// One interpreter keeps the patterns it compiled: a pattern is known by its text and its options together, a bad one
// fails every time it is used, and more distinct patterns than the interpreter keeps still match as they should.
TEST_F(Builtins, CompiledPatternsAreKeptByTextAndOptions) {
  checkAll({
      {u"$x = (matchRegEx('ABC', 1, 'b') * 10) + matchRegEx('ABC', 0, 'b');", "i:10"},
      {u"$x = (matchRegEx('ABC', 0, 'b') * 10) + matchRegEx('ABC', 1, 'b');", "i:1"},
      {u"$x = (matchRegEx('a\nb', 0, 'a.b') * 10) + (matchRegEx('a\nb', 4, 'a.b') + matchRegEx('A\nb', 5, 'a.b'));",
       "i:2"},
      {u"$x = replaceRegEx('aXa', 'x', '-', 1) + replaceRegEx('aXa', 'x', '-') + matchRegEx('aXa', 0, 'x');",
       "s:a-aaXa0"},
      // Beyond the number kept: every pattern is still compiled from its own text.
      {u"$n = 0; $i = 0; while ($i < 300) { $n = $n + (matchRegEx('<' + $i + '>', 0, '^<' + $i + '>$') * 2) + "
       u"matchRegEx('<' + $i + '>', 0, '^<' + ($i + 1) + '>$'); $i++; } $x = $n;",
       "i:600"},
      {u"$x = matchRegEx('<7>', 0, '^<8>$', '^<7>$');", "i:2"},
  });
}

TEST_F(Builtins, ABadPatternFailsEveryTimeItIsUsed) {
  std::string first;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    try {
      run(u"$x = matchRegEx('a', 0, '(');");
      FAIL() << "no exception";
    } catch (const Exception &e) {
      const std::string message = utf8(e.message());
      if (round == 0) first = message;
      EXPECT_EQ(message, first);
      EXPECT_NE(message.find("2011071700: "), std::string::npos) << message;
    }
    checkAll({{u"$x = matchRegEx('(', 0, '[(]');", "i:1"}});
  }
}

// The arguments, operands and conditions are evaluated into values and texts that one interpreter reuses from call
// to call and level to level: each use sees only its own text, whatever a nested or an earlier one held.
TEST_F(Builtins, ReusedArgumentValuesKeepNothingOfEarlierUses) {
  checkAll({
      // Nested calls of one builtin each read their own text.
      {u"$x = strcmp(convertString(1, 'b&amp;c'), convertString(1, 'b&amp;' + matchCase('q', 'q'))) > 0;", "i:1"},
      {u"$x = matchCase(convertString(1, 'a&lt;'), convertString(1, 'x'), convertString(1, 'a<'));", "i:2"},
      {u"$x = strpos(convertString(1, 'abc&amp;d'), convertString(1, '&amp;'));", "i:3"},
      // A long text, then short and empty ones in the same places.
      {u"$s = 'a'; $i = 0; while ($i < 12) { $s = $s + $s; $i++; } $x = strlen($s + '') + ':' + strlen('' + 'ab') + ':' + "
       u"strlen('' + '');",
       "s:4096:2:0"},
      // A condition that was a text, then one without value; an array argument reads as the empty text.
      {u"$x = 0; if ('' + '7') { $x = $x + 1; } if ({}) { $x = $x + 10; } $x = $x + strlen(array('abc'));", "i:1"},
      // A right operand that held a text, then a number.
      {u"$x = ('ab' == 'a' + 'b') + ((1 + 1) == 2);", "i:2"},
  });
  // After a run that stopped on an error, the next run starts with clean values.
  run(u"$x = strlen(convertString(1, 'abc') + $undefinedVariable);");
  EXPECT_NE(interpreter.errorInfo.code, 0);
  checkAll({{u"$x = strlen('' + 'xy') + strlen('' + '');", "i:2"}});
}

} // namespace
