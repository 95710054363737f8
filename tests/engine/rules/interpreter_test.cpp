// The rule language as programs see it: expressions, statements, variable references, methods on values, user
// functions and function values, run through whole programs and named functions.
#include "engine/rules/interpreter.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/error_info.h"
#include "base/exception.h"
#include "engine/program/program_store.h"
#include "engine/program/program_test_util.h"
#include "platform/text.h"

namespace {

using programtest::tokenizeText;

// The tables hold expected values and error texts as narrow strings, so UTF-16 text from the
// interpreter is converted here before it is compared or streamed into a failure message.
std::string utf8(std::u16string_view s) { return u16::toUtf8(s); }

// A value as the tables write it: u (undefined), s:text, i:number, f:number (two decimals), a:array(...), set, fn.
std::string show(const VarStore &value) {
  // Receives the text of a float or an array; it has to outlive the view taken from it, which is
  // why it stands outside the switch.
  StrStore text;
  switch (value.type) {
  case VarStore::typeUndefined: return "u";
  case VarStore::typeString: return "s:" + utf8(value.stringView());
  case VarStore::typeInteger: return "i:" + std::to_string(value.integer);
  // The two decimals come from appendVarStore, so 1.5 + 1 is written "f:2.50".
  case VarStore::typeFloat: return "f:" + utf8(appendVarStore(text, value).view());
  case VarStore::typeArray: return "a:" + utf8(appendVarStore(text, value).view());
  case VarStore::typeSetCase:
  // Both set types give the same word, so a table can tell that a variable is a set but not what
  // it holds or how it compares case.
  case VarStore::typeSetNoCase: return "set";
  case VarStore::typeFunction: return "fn";
  // No table expects "?", so a listed variable of a type not handled above fails its check.
  default: return "?";
  }
}

// One program of a table: the function program (may be empty), the program, the variables expected afterwards
// ("name=value" separated by ';', value as show() writes it, or "-" for a variable that must not exist), and the
// error expected (code 0: none; text: the start of the error text, empty: not checked).
struct Case {
  // Null and empty both mean that check() installs no function program.
  const char16_t *functions;
  const char16_t *program;
  const char *variables;
  // Compared also when it is 0, so a case that expects no error fails on an unexpected one.
  int32_t code;
  const char *text;
};

// gtest builds a fresh fixture for each TEST_F, so tests share nothing. Cases inside one test
// share this interpreter and have to be separated by a reset.
class Interpreter : public ::testing::Test {
protected:
  InterpreterW interpreter;
  // Keeps the function program alive: the interpreter is given just the raw pointer, and the calls
  // in a later runProgram() still need the store behind it.
  std::unique_ptr<KZProgramStore> functions;

  // Assigning the new store frees the one of an earlier case, which checkAll() has detached from
  // the interpreter by then. A tokenize error leaves only this helper: the function program is
  // then not installed, the failure is recorded and check() goes on.
  void useFunctions(std::u16string_view text) {
    functions = tokenizeText(text, KZProgramStore::withFunctionTable);
    ASSERT_EQ(programtest::errorCode(*functions), 0) << utf8(programtest::errorText(*functions));
    interpreter.setFunctionProgram(functions.get());
  }

  // Tokenizes and runs one program. The token store is freed on return, so what a test looks at
  // afterwards is the state left in the interpreter: its variables and its error record. A program
  // that does not tokenize is a test failure here, not an expected error of a case.
  void runProgram(std::u16string_view text) {
    auto program = tokenizeText(text);
    ASSERT_EQ(programtest::errorCode(*program), 0) << utf8(programtest::errorText(*program));
    interpreter.runTokenizedProgram(program.get(), programStartTag);
  }

  // Keeps two outcomes apart: "-" when there is no such variable, "u" when it exists with an
  // undefined value. In the user function table, "x=u;y=-" means that $x was assigned an undefined
  // result while the assignment to $y never ran.
  std::string variable(const std::string &name) {
    ValueClass *v = interpreter.variables.find(std::u16string_view(u16::fromUtf8(name)));
    return v ? show(*v) : "-";
  }

  std::string errorText() const {
    // The text pointer may be null, which reads as an empty string here.
    return interpreter.errorInfo.text ? utf8(interpreter.errorInfo.text->view()) : std::string();
  }

  // Runs one case: the function program goes in first because calls look it up while the program
  // runs, then the program runs, then error and variables are compared. The comparisons are mostly
  // non-fatal, so one failing case still reports each difference, with the program text attached
  // by the trace.
  void check(const Case &c) {
    SCOPED_TRACE(utf8(c.program));
    if (c.functions && *c.functions) useFunctions(c.functions);
    runProgram(c.program);
    EXPECT_EQ(interpreter.errorInfo.code, c.code) << errorText();
    if (c.code && c.text && *c.text) {
      // rfind with start position 0 can match only at the very beginning, so this is a prefix
      // test; a table may leave out the tail of a long message.
      EXPECT_EQ(errorText().rfind(c.text, 0), 0u) << errorText();
    }
    // Splits "x=i:1;y=i:0" into "x=i:1" and "y=i:0", then each item at its first '='. An expected
    // value may therefore contain '=' but not ';'. An empty list yields no items, and variables
    // that are not listed are not checked.
    std::stringstream expected(c.variables);
    std::string item;
    while (std::getline(expected, item, ';')) {
      const size_t eq = item.find('=');
      ASSERT_NE(eq, std::string::npos) << item;
      EXPECT_EQ(variable(item.substr(0, eq)), item.substr(eq + 1)) << "variable " << item.substr(0, eq);
    }
  }

  // Gives each case an interpreter without variables and without a function program. Detaching the
  // functions matters because check() leaves the old ones in place when a case has none: a case
  // that relies on calls running nothing would otherwise meet the functions of the case before it.
  void checkAll(const std::vector<Case> &cases) {
    for (const Case &c : cases) {
      interpreter.reset(InterpreterW::resetVariables);
      interpreter.setFunctionProgram(nullptr);
      check(c);
    }
  }
};

// --- expressions -----------------------------------------------------------------------------------------------------

TEST_F(Interpreter, OperatorsBindEverythingToTheirRight) {
  // There is no precedence: the right operand is the whole rest of the expression. 10 - 4 - 3 is
  // 10 - (4 - 3) = 9, 100 / 10 / 5 is 100 / 2 = 50, and 'a' + 1 + 2 adds the numbers first, giving
  // 'a3'. With $a = 0 and $b = 3, $a == 1 && $b == 2 reads as $a == (1 && ($b == 2)), which is 0
  // == 0 and so 1; parentheses around each comparison turn it into 0.
  checkAll({
      {nullptr, u"$x = 10 - 4 - 3;", "x=i:9", 0, ""},
      {nullptr, u"$x = (10 - 4) - 3;", "x=i:3", 0, ""},
      {nullptr, u"$x = 2 * 3 + 4;", "x=i:14", 0, ""},
      {nullptr, u"$x = 'a' + 1 + 2;", "x=s:a3", 0, ""},
      {nullptr, u"$x = 1 + 2 . 'b';", "x=i:3", 2012051801, "bad token '.'"},
      {nullptr, u"$x = 100 / 10 / 5;", "x=i:50", 0, ""},
      {nullptr, u"$x = 7 % 4;", "x=i:3", 0, ""},
      {nullptr, u"$x = 1.5 + 1;", "x=f:2.50", 0, ""},
      // '!' and '-' take the whole rest; after '(' the -2 is one literal.
      {nullptr, u"$x = !0 && 0;", "x=i:1", 0, ""},
      {nullptr, u"$x = -2 + 3;", "x=i:-5", 0, ""},
      {nullptr, u"$x = (-2 + 3);", "x=i:1", 0, ""},
      {nullptr, u"$x = -'12px';", "x=i:-12", 0, ""},
      // Comparisons with a literal attached at tokenize time, and the general forms.
      {nullptr, u"$a = '5'; $x = ($a == 5); $y = ($a === 5); $z = ($a !== 5);", "x=i:1;y=i:0;z=i:1", 0, ""},
      {nullptr, u"$a = 'Abc'; $x = ($a == 'abc'); $y = ($a === 'abc');", "x=i:1;y=i:0", 0, ""},
      {nullptr, u"$x = 3 > 2 + 2;", "x=i:0", 0, ""},
      {nullptr, u"$a = 0; $b = 3; $x = $a == 1 && $b == 2;", "x=i:1", 0, ""},
      {nullptr, u"$a = 0; $b = 3; $x = ($a == 1) && ($b == 2);", "x=i:0", 0, ""},
      // A statement needs no ';' at the end of the program.
      {nullptr, u"$a = 1; $b = $a", "b=i:1", 0, ""},
      {nullptr, u"$x = 1 + 2 $y = 3", "x=i:3;y=i:3", 0, ""},
      {nullptr, u"$a = 1 $b = 2 $c = $a + $b", "c=i:3", 0, ""},
      // An integer literal as the whole right side, and one that something after it uses.
      {nullptr, u"$d = 12; $x = ($d & 0x2E2); $y = $d | 3; $z = 'x7' - 7;", "x=i:0;y=i:15;z=i:-7", 0, ""},
      {nullptr, u"$d = 0x42; if ($d & 0x2E2) { $x = 1; } else { $x = 2; }", "x=i:1", 0, ""},
      {nullptr, u"$x = 2 * 3 * 4;", "x=i:24", 0, ""},
  });
}

TEST_F(Interpreter, BothSidesOfLogicalOperatorsRun) {
  // There is no short circuit: $n is assigned although the left side already settles the result.
  // Programs can depend on the side effects of the right side.
  checkAll({
      {nullptr, u"$x = 0 && ($n = 1);", "x=i:0;n=i:1", 0, ""},
      {nullptr, u"$x = 1 || ($n = 2);", "x=i:1;n=i:2", 0, ""},
  });
}

TEST_F(Interpreter, ExpressionErrors) {
  // After a division or modulo by zero the left operand stands as the result, so 1 / 0 leaves 1
  // and 5 % 0 leaves 5 next to the recorded error. A block used as a right side does run, but its
  // value is undefined.
  checkAll({
      // The right side of an assignment is assigned also when it recorded an error.
      {nullptr, u"$x = 1 / 0;", "x=i:1", 2012051803, "division by 0 (zero)"},
      {nullptr, u"$x = 5 % 0;", "x=i:5", 2018062101, "modulo by 0 (zero) is undefined"},
      {nullptr, u"$x = (1 2);", "", 98012903,
       "misplaced or missing right parenthesis where token '2' found for expression (source: ...$x = (1  [[[ 2 ]]] );"
       "...)"},
      {nullptr, u"$x = 1 +", "", 2011062800, "no more program tokens"},
      {nullptr, u"else;", "", 2012051801,
       "bad token 'else' where expression or function expected (source: ... [[[ else ]]] ;...)"},
      {nullptr, u"$x = { $y = 1; };", "x=u;y=i:1", 0, ""},
  });
}

TEST_F(Interpreter, OperatorThatIsNoOperatorRaises) {
  // This failure arrives as a thrown Exception and not through errorInfo, so it cannot be a row of
  // a table.
  try {
    runProgram(u"$x = 5 <<= 2;");
    // Reached only when nothing was thrown; without it the test would pass silently in that case.
    FAIL() << "no exception";
  } catch (const Exception &e) {
    const std::string message = utf8(e.message());
    // The message has to start with the outer code and carry the inner codes further on, so the
    // original cause stays readable.
    EXPECT_EQ(message.rfind("2011062801: ", 0), 0u) << message;
    EXPECT_NE(message.find("2012051805: Exception: 2012051804"), std::string::npos) << message;
  }
}

// --- variables -------------------------------------------------------------------------------------------------------

TEST_F(Interpreter, VariableReferences) {
  // Some results to keep: $i++ and $i-- yield the value after the change, so from 1 they give 2
  // and then 1. Integer division truncates, so 6 /= 4 leaves 1 and *= 3 makes it 3. An undefined
  // variable has two codes: one when it is the whole right side or statement, another when an
  // operator follows it or a member is missing.
  checkAll({
      {nullptr, u"$a[] = 'x'; $a[] = 'y'; $n = $a.arrayLength();", "a=a:array(\"x\", \"y\");n=i:2", 0, ""},
      {nullptr, u"$m['k'] = 3; $v = $m['k'] + 1;", "v=i:4", 0, ""},
      {nullptr, u"$r.name = 'n'; $v = $r.name;", "v=s:n", 0, ""},
      {nullptr, u"$a[1][0] = 5; $v = $a[1][0] * 2;", "v=i:10", 0, ""},
      {nullptr, u"$(\"name\" + 1) = 5; $v = $name1;", "name1=i:5;v=i:5", 0, ""},
      {nullptr, u"$i = 1; $j = $i++; $k = $i--;", "i=i:1;j=i:2;k=i:1", 0, ""},
      {nullptr, u"$s = 'a'; $s += 'b'; $n = 6; $n /= 4; $m = ($n *= 3);", "s=s:ab;n=i:3;m=i:3", 0, ""},
      {nullptr, u"$a = $b = 5;", "a=i:5;b=i:5", 0, ""},
      {nullptr, u"$a[0] = 1; $a[0] = $a[0] + 1; $v = $a[0];", "v=i:2", 0, ""},
      // Errors.
      {nullptr, u"$y = $nothing + 1;", "y=u", 2012051705,
       "undefined variable '$nothing' (source: ...$y = $ [[[ nothing ]]]  + 1;...)"},
      {nullptr, u"$a = 1; $b = $nothing; $c = 3;", "a=i:1;c=-", 2013101801, "undefined variable '$nothing'"},
      {nullptr, u"$nothing;", "", 2013101801, "undefined variable '$nothing' (source: ...$ [[[ nothing ]]] ;...)"},
      {nullptr, u"$r.x = 1; $v = $r.y;", "", 2012051705, "undefined variable '$r.y'"},
      {nullptr, u"$u += 1;", "", 2012070400, "undefined variable '$u +=' (source: ...$u  [[[ += ]]]  1;...)"},
      {nullptr, u"$a[-1] = 1;", "", 2012052900, "bad array index -1; must be an integer (>=0) or a string"},
      {nullptr, u"$a[1.5] = 1;", "", 2012052800, "bad array index; must be an integer or a string"},
      {nullptr, u"$a[1 = 1;", "", 98012903, "misplaced or missing end bracket where token '=' found for array index"},
      {nullptr, u"$('') = 1;", "", 2012051702, "empty or missing variable name found"},
  });
}

TEST_F(Interpreter, MethodsOnValues) {
  // Methods such as trim() and toLower() change the variable itself and hand it on, so $s and $r
  // both end as 'ab'. hasValue() gives the position, counted from 1, of the argument that matched:
  // 'b' is second in ('a', 'b', 'c'), so 2, and 0 means none. countStringsNoCase() counts matching
  // values, not arguments, so a repeated 'a' counts once. Storing an array in its own element
  // stores its former content: $a[1] = $a gives array(1, array(1, 2)).
  checkAll({
      {nullptr, u"$s = '  Ab '; $r = $s.trim().toLower();", "s=s:ab;r=s:ab", 0, ""},
      {nullptr, u"$s = ' a  b '; $s.collapseSpaces(); $n = $s.stringLength();", "s=s:a b;n=i:3", 0, ""},
      {nullptr, u"$s = '12'; $s.toInt(); $i = $s.isInt(); $u = '0.5'.toFloat();", "s=i:12;i=i:1;u=f:0.50", 0, ""},
      {nullptr, u"$s = 'x'; $e = $s.isEmpty(); $g = ' '.isEmpty2(); $z = '000'.isZero(); $w = '0a'.isZero();",
       "e=i:0;g=i:1;z=i:1;w=i:0", 0, ""},
      {nullptr, u"$x[] = 'b'; $n = $x.hasValue('a', 'b', 'c'); $m = $x.hasValue('c'); $l = $x.lastIndex();",
       "n=i:2;m=i:0;l=i:0", 0, ""},
      {nullptr, u"$x[] = 'B'; $n = $x.hasValueNoCase('b'); $m = $x.hasValue('b');", "n=i:1;m=i:0", 0, ""},
      {nullptr, u"$s = 'A'; $c = $s.countStringsNoCase('b', 'a', 'a');", "c=i:1", 0, ""},
      {nullptr, u"$a[] = 'x'; $a[] = 'X'; $c = $a.countStringsNoCase('x');", "c=i:2", 0, ""},
      {nullptr, u"$s.resetStringSetCase(); $s.insert('a'); $s.insert('a'); $h = $s.hasValue('a');", "h=i:1", 0, ""},
      {nullptr, u"$y = 'v'; $x.setToVar($y);", "x=s:v", 0, ""},
      {nullptr, u"$a[0] = 1; $a[0].setToVar($a);", "a=a:array(array(1))", 0, ""},
      {nullptr, u"$a[0] = 1; $a[1] = 2; $a[1] = $a;", "a=a:array(1, array(1, 2))", 0, ""},
      {nullptr, u"$a = 5; $a.resetArray(); $n = $a.arrayLength(); $b = 5; $c = $b.unset().isNotSet();",
       "a=a:array();n=i:0;b=u;c=i:1", 0, ""},
      {nullptr, u"$s = 'x'; $s.frobnicate();", "", 2012101000,
       "found unknown function 'frobnicate()' (source: ...$s = 'x'; $s. [[[ frobnicate ]]] ();...)"},
      {nullptr, u"$s.reset();", "s=u", 2012051705, "undefined variable '$s.reset()'"},
  });
}

// Evaluating an index or a right side may free the element a reference points at; the reference is found again.
TEST_F(Interpreter, ReferencesSurviveTheirRightSide) {
  // In the first case the right side empties $a while $a[0] is the target; the element is made
  // anew and receives the empty array. In the += case the length of 1 shows that an element exists
  // again although the array's text shows nothing for it. A set emptied away under insert() is
  // reported as undefined instead of being made again. The last case overwrites $g while its own
  // body runs, and the rest of that body must still run, setting $y.
  checkAll({
      {nullptr, u"$a[0] = 1; $a[0] = $a.resetArray();", "a=a:array(array())", 0, ""},
      {nullptr, u"$a[0][0] = 1; $a[0][$a.resetArray().arrayLength()] = 5;", "a=a:array(array(5))", 0, ""},
      {nullptr, u"$a[0] = 1; $a[0] += ($a[0] = 2) + $a.resetArray().arrayLength(); $n = $a.arrayLength();",
       "a=a:array();n=i:1", 0, ""},
      {nullptr, u"$s.resetStringSetCase(); $a[0] = $s; $a[0].insert($a.resetArray().arrayLength());", "a=a:array()",
       2012051705, "undefined variable '$a.resetArray().arrayLength())'"},
      {nullptr, u"$g = function() { $g = 1; $y = 2; }; $g();", "g=i:1;y=i:2", 0, ""},
  });
}

// --- statements ------------------------------------------------------------------------------------------------------

TEST_F(Interpreter, IfChains) {
  // The truth of a string or float follows its integer value: 'abc' and 0.9 count as 0 and are
  // false, '7x' counts as 7 and 1.5 as 1, so both are true. An array is false even when it has
  // elements, so a program has to ask for its arrayLength(). Branches not taken must leave no
  // variable behind, which the "-" entries check.
  checkAll({
      {nullptr, u"if 0 { $a = 1; } elseif 1 { $b = 1; } else { $c = 1; } $d = 1;", "a=-;b=i:1;c=-;d=i:1", 0, ""},
      {nullptr, u"if 1 { $a = 1; } elseif 1 { $b = 1; } else { $c = 1; } $d = 1;", "a=i:1;b=-;c=-;d=i:1", 0, ""},
      {nullptr, u"if 0 { $a = 1; } elseif 0 { $b = 1; } elseif 1 { $c = 1; } else { $e = 1; } $d = 1;",
       "a=-;b=-;c=i:1;e=-;d=i:1", 0, ""},
      {nullptr, u"if 0 { $a = 1; } elseif 0 { $b = 1; } else { $c = 1; } $d = 1;", "a=-;b=-;c=i:1;d=i:1", 0, ""},
      {nullptr, u"if 0 $a = 1; else $a = 2; $b = 1;", "a=i:2;b=i:1", 0, ""},
      {nullptr, u"if (1) $a = 1; else $a = 2; $b = 1;", "a=i:1;b=i:1", 0, ""},
      // Truth of the condition by type.
      {nullptr, u"if '0' $a = 1; if 'abc' $b = 1; if 0.9 $c = 1; if '7x' $d = 1; if 1.5 $e = 1;",
       "a=-;b=-;c=-;d=i:1;e=i:1", 0, ""},
      {nullptr, u"$tag = 'template'; if $tag == 'template' return; $x = 1;", "x=-", 0, ""},
      // Containers read as a whole are false; a value that goes on to an operator or a method is the container.
      {nullptr, u"$a[] = 1; if $a $x = 1; if ($a) $y = 1; if !$a $z = 1; if -$a $w = 1;", "x=-;y=-;z=i:1;w=-", 0, ""},
      {nullptr, u"$a[] = 1; if (($a)) $x = 1; if ($a) + 1 $y = 1; if $a + 1 $z = 1; if ($a).arrayLength() $w = 1;",
       "x=-;y=-;z=-;w=i:1", 0, ""},
      {nullptr, u"$s.resetStringSetCase(); $a[] = 1; if $s $x = 1; if ('n' + $a) == 'narray(1)' $y = 1;", "x=-;y=i:1",
       0, ""},
      {nullptr, u"$a[] = 1; while $a { $x = 1; } for (; $a;) $y = 1; $n = 0; do $n++; while $a;", "x=-;y=-;n=i:1", 0,
       ""},
      {nullptr, u"if ($u) $x = 1;", "x=-", 2013101801, "undefined variable '$u'"},
      {nullptr, u"if $u $x = 1;", "x=-", 2012051705, "undefined variable '$u'"},
  });
}

TEST_F(Interpreter, Loops) {
  // The error cases put an assignment into the condition to make its evaluation visible. In the
  // while loop $n is 1 since the condition ran once before the body failed; in the do loop $n
  // stays 0 since the condition was never reached; in the for loop $i stays 0 since the step did
  // not run.
  checkAll({
      {nullptr, u"while 0 { $a = 1; } while 0 $b = 1; $c = 1;", "a=-;b=-;c=i:1", 0, ""},
      {nullptr, u"$i = 0; $s = ''; while $i < 5 { $i++; $s += $i; }", "i=i:5;s=s:12345", 0, ""},
      {nullptr, u"$i = 0; do { $i++; } while ($i < 3); $x = 1;", "i=i:3;x=i:1", 0, ""},
      {nullptr, u"$i = 5; do $i++; while 0; $x = 1;", "i=i:6;x=i:1", 0, ""},
      {nullptr, u"do { } until (1);", "", 98081701, "found token 'until' where while expected in do/while loop"},
      {nullptr, u"$n = 0; for ($i = 0; $i < 3; $i++) { $n += 10; } $x = 1;", "n=i:30;i=i:3;x=i:1", 0, ""},
      {nullptr, u"for ($i = 0; $i < 3;) { $i++; }", "i=i:3", 0, ""},
      // An error in the body ends a loop without evaluating its condition or step again.
      {nullptr, u"$n = 0; while ($n = $n + 1) { $x = 1 / 0; }", "n=i:1;x=i:1", 2012051803, "division by 0"},
      {nullptr, u"$n = 0; do { $x = 1 / 0; } while ($n = $n + 1);", "n=i:0;x=i:1", 2012051803, "division by 0"},
      {nullptr, u"for ($i = 0; ($n = $i) < 3; $i++) { $x = 1 / 0; }", "i=i:0;n=i:0", 2012051803, "division by 0"},
      {nullptr, u"$i = 7; for (; $i < 3; $i++) $x = 1; $y = 1;", "i=i:7;x=-;y=i:1", 0, ""},
      {nullptr, u"for $i = 0;", "", 98012902,
       "misplaced or missing left parenthesis where token '$' found for for loop"},
      {nullptr, u"for ($i = 0; $i < 3 $i++) { }", "", 98081401,
       "misplaced or missing semicolon where token '$' found for for loop"},
  });
}

// Arrays inside arrays levels deep ("$a[0][0]... = 7"): "+" writes their text down to the program nesting bound, and
// stops the program with the nesting error past it.
TEST_F(Interpreter, PlusWritesNestedArraysDownToTheNestingBound) {
  // nested(2, rest) builds "$a[0][0] = 7; " followed by rest, so levels is the number of arrays
  // inside one another.
  auto nested = [](int levels, const char16_t *rest) {
    std::u16string program = u"$a";
    for (int i = 0; i < levels; ++i) program += u"[0]";
    return program + u" = 7; " + rest;
  };
  // Each level adds "array(" and ")", 7 characters, around the single digit: 1000 * 7 + 1 = 7001,
  // the length expected below.
  const std::u16string fits = nested(1000, u"$n = strlen('' + $a);");
  // One level past the bound: the left operand 'v' stays as the value of $x, and the missing $y
  // shows that the program stopped there.
  const std::u16string deeper = nested(1001, u"$x = 'v' + $a; $y = 1;");
  const std::u16string compound = nested(1001, u"$x = 'v'; $x += $a; $y = 1;");
  // The cases hold raw pointers into the three strings above, so those have to be named variables
  // that live until the table has run.
  checkAll({
      {nullptr, fits.c_str(), "n=i:7001", 0, ""},
      {nullptr, deeper.c_str(), "x=s:v;y=-", 2026051501,
       "program nesting too deep: more than 1000 levels of nested arrays"},
      {nullptr, compound.c_str(), "x=s:v;y=-", 2026051501,
       "program nesting too deep: more than 1000 levels of nested arrays"},
  });
}

TEST_F(Interpreter, LongTextsJoinAsShortOnesDo) {
  // Right sides long enough to be joined in their own block, and the sides that are not; the variables read stay
  // as they were.
  const std::u16string longA(3000, u'a');
  // A different letter and length from the first text, so a wrong order or a cut in the joined
  // text shows up in the comparison.
  const std::u16string longB(4000, u'b');
  const std::u16string setUp = u"$la = '" + longA + u"'; $lb = '" + longB + u"'; ";
  // A separate type because the expected text is put together at run time and needs an owning
  // string, while Case holds pointers to literals.
  struct LongCase {
    const char16_t *program;
    std::u16string expected; // the text of $r
  } cases[] = {
      {u"$r = 'xy' + $la;", u"xy" + longA},
      {u"$r = 'xy' + $la + '.';", u"xy" + longA + u"."},
      {u"$r = '<' + 'xy' + $la + $lb + '>';", u"<xy" + longA + longB + u">"},
      {u"$r = $la + $lb;", longA + longB},
      {u"$r = $lb + $la;", longB + longA},
      {u"$r = $la + 'z';", longA + u"z"},
      {u"$r = '' + $la;", longA},
      {u"$r = 5 + $la;", u"5" + longA},
      {u"$r = $la; $r += $lb;", longA + longB},
      {u"$r = replaceStringCase('xy' + $la, 'y', 'z');", u"xz" + longA},
      {u"$r = replaceStringCase($lb + $la, 'b', '');", longA},
  };
  // Each round assigns $la and $lb anew after the reset, so a case that damaged them cannot affect
  // the next one.
  for (const LongCase &c : cases) {
    SCOPED_TRACE(utf8(c.program));
    interpreter.reset(InterpreterW::resetVariables);
    runProgram(setUp + c.program);
    EXPECT_EQ(interpreter.errorInfo.code, 0) << errorText();
    EXPECT_EQ(variable("r"), "s:" + utf8(c.expected));
    // Joining may reuse the block of an intermediate result but must not write into the block of a
    // variable it has read; these two checks would catch that.
    EXPECT_EQ(variable("la"), "s:" + utf8(longA));
    EXPECT_EQ(variable("lb"), "s:" + utf8(longB));
  }
}

TEST_F(Interpreter, ScratchStringsKeepNoLargeBlockWhenGivenBack) {
  // A builtin's scratch string that held a long text (an attribute value of a megabyte) gives back its large block
  // with it; a short text keeps its block for the next use, and the strings nest as before.
  const StrStore *first = nullptr;
  {
    // The inner braces matter: a scratch string is given back when its object goes out of scope,
    // so the checks in the second block see strings that have been used and returned.
    ScratchString outer(interpreter);
    first = &*outer;
    const std::u16string longText(100000, u'a');
    outer->setString(longText.c_str());
    {
      ScratchString inner(interpreter);
      // Two scratch strings in use at once must be different objects, or the inner text would
      // overwrite the outer one.
      EXPECT_NE(&*inner, first);
      inner->setString(u"short");
    }
    EXPECT_EQ(outer->length, 100000u);
  }
  {
    ScratchString again(interpreter);
    // The same object is handed out again at the same nesting level, so the capacity checked next
    // is that of the string which held the long text.
    EXPECT_EQ(&*again, first);
    EXPECT_LE(again->capacity, static_cast<uint64_t>(StrStore::reducedCapacity));
    ScratchString inner(interpreter);
    EXPECT_GT(inner->capacity, 0u); // the short text's block stays
  }
}

// --- user functions and function values ------------------------------------------------------------------------------

TEST_F(Interpreter, UserFunctions) {
  // Functions have no variables of their own: what a body assigns is visible to the caller
  // afterwards. A return value passes out through plain nested blocks (r=3) but not out of an if,
  // where the function ends and gives undefined. Two functions of the same name both run in order,
  // and the later result counts (r=2). Calls take no arguments: foo(1) runs the body and then
  // reports the token '1' where the parenthesis should close.
  checkAll({
      {u"function foo() { return 5; }", u"$x = foo();", "x=i:5", 0, ""},
      {u"function foo() { if 1 { return 5; } $y = 1; }", u"$x = foo();", "x=u;y=-", 0, ""},
      {u"function foo() { { { return 3; $x = 1; } $y = 1; } $z = 1; }", u"$r = foo(); $after = 1;",
       "r=i:3;x=-;y=-;z=-;after=i:1", 0, ""},
      {u"function foo() { $i = 0; while 1 { $i++; if $i == 3 { return; } } $z = 1; }", u"foo(); $after = 1;",
       "i=i:3;z=-;after=i:1", 0, ""},
      {u"function foo() { $a = 1; return 1; } function foo() { $b = 2; return 2; }", u"$r = foo();",
       "a=i:1;b=i:2;r=i:2", 0, ""},
      {u"function foo() { $n = 1 + bar(); } function bar() { return 41; }", u"foo();", "n=i:42", 0, ""},
      {u"function second() { return 5; $never = 1; } function first() { $x = second(); $y = 1; }", u"first();",
       "x=i:5;y=i:1;never=-", 0, ""},
      {u"function foo() { $n = 1; }", u"foo(1);", "n=i:1", 98012903,
       "misplaced or missing right parenthesis where token '1' found for function call"},
      {u"function foo() { }", u"nosuch();", "", 99121301,
       "call to undefined function 'nosuch()'"},
      {u"function foo() { }", u"else();", "", 99121301, "call to undefined function 'else()'"},
      // No function program: a call runs nothing and reports nothing.
      {nullptr, u"nosuch(); $x = 1;", "x=i:1", 0, ""},
  });
}

TEST_F(Interpreter, FunctionValues) {
  // Unlike a named function, a function value gives back nothing: $r is undefined in spite of
  // return 4, while the assignment to $y shows that the body ran. Calling a variable that holds
  // another type is an error, not a silent no-op.
  checkAll({
      {nullptr, u"$g = function() { $y = 1; return 4; }; $r = $g();", "g=fn;y=i:1;r=u", 0, ""},
      {nullptr, u"$o.run = function() { $y = 2; }; $o.run();", "y=i:2", 0, ""},
      {nullptr, u"$n = 5; $n();", "", 2014052801, "function call for non-function"},
      {nullptr, u"$g = function(); $g();", "", 2011062800, "no more program tokens"},
      {nullptr, u"$g = function { };", "", 98012902, "misplaced or missing left parenthesis where token '{' found"},
  });
}

// --- hostile programs ------------------------------------------------------------------------------------------------

TEST_F(Interpreter, DeepRecursionEndsWithAnError) {
  const char *tooDeep = "program nesting too deep: more than 1000 levels";
  // Since the right operand is the whole rest, each further "+ 1" is evaluated one level deeper,
  // so a long flat sum meets the nesting bound just as parentheses do.
  std::u16string sum = u"$x = 1";
  for (int i = 0; i < 5000; ++i) sum += u" + 1";
  auto parenthesised = [](int depth) {
    return u"$x = " + std::u16string(depth, u'(') + u"1" + std::u16string(depth, u')') + u";";
  };
  // A sum of n + 1 ones: its last one is read at the bound's edge.
  auto ones = [](int pluses) {
    // ones(2) gives "$x = 1 + 1 + 1;", which is 3. With 998 pluses there are 999 ones and the
    // result is 999; a single plus more goes past the bound.
    std::u16string text = u"$x = 1";
    for (int i = 0; i < pluses; ++i) text += u" + 1";
    return text + u";";
  };
  const std::u16string sumWithin = ones(998);
  const std::u16string sumBeyond = ones(999);
  const std::u16string tooManyParentheses = parenthesised(20000);
  const std::u16string parentheses = parenthesised(200);
  std::u16string chain = u"$a";
  for (int i = 0; i < 60000; ++i) chain += u"[0]";
  chain += u" = 1; $b = $a; $a = 0;"; // an array nested that deep is built, copied and freed
  std::u16string deepest;
  // The chain is built separately because the program uses it twice, to store ' x ' and to read
  // the element back; a length of 1 shows that both spaces were trimmed at the bottom.
  for (int i = 0; i < 400000; ++i) deepest += u"[0]";
  // trim() reaches the text at the bottom of an array nested far deeper than a walk by recursion could go
  const std::u16string trimmed = u"$a" + deepest + u" = ' x '; $a.trim(); $n = strlen($a" + deepest + u");";
  // The entries point into the strings built above, which therefore have to outlive the loop.
  const std::vector<Case> cases = {
      {u"function foo() { foo(); }", u"foo();", "", InterpreterW::errNestingTooDeep, tooDeep},
      {u"function foo() { $n++; bar(); } function bar() { foo(); }", u"$n = 0; foo();", "",
       InterpreterW::errNestingTooDeep, tooDeep},
      {nullptr, u"$g = function() { $g(); }; $g();", "", InterpreterW::errNestingTooDeep, tooDeep},
      {nullptr, sum.c_str(), "", InterpreterW::errNestingTooDeep, tooDeep},
      {nullptr, sumWithin.c_str(), "x=i:999", 0, ""},
      {nullptr, sumBeyond.c_str(), "", InterpreterW::errNestingTooDeep, tooDeep},
      {nullptr, tooManyParentheses.c_str(), "", InterpreterW::errNestingTooDeep, tooDeep},
      {nullptr, parentheses.c_str(), "x=i:1", 0, ""}, // within the bound
      {nullptr, chain.c_str(), "a=i:0", 0, ""},
      {nullptr, trimmed.c_str(), "n=i:1", 0, ""},
  };
  // Repeats the steps of checkAll() because the depth has to be looked at after each case, before
  // the next reset.
  for (const Case &c : cases) {
    interpreter.reset(InterpreterW::resetVariables);
    interpreter.setFunctionProgram(nullptr);
    check(c);
    // A level that is entered and not left would take away from the depth allowed to whatever runs
    // next, so the counter has to be back at 0 after an error too.
    EXPECT_EQ(interpreter.nestingDepth, 0u) << utf8(c.program); // every level entered was left
    // Picks out the foo/bar case by its position; inserting a case before it means changing this
    // index.
    if (&c == &cases[1]) {
      // foo() adds 1 to $n on each call, so a positive value rules out an error raised before any
      // call ran, and shows that variables survive the error.
      EXPECT_GT(interpreter.variables.getInteger(u"n"), 0); // the calls ran up to the bound
    }
  }
  // The interpreter is usable afterwards.
  interpreter.setFunctionProgram(nullptr);
  // Runs without a reset, on the interpreter as the cases above left it.
  runProgram(u"$x = 1 + 1;");
  EXPECT_EQ(interpreter.errorInfo.code, 0);
  EXPECT_EQ(variable("x"), "i:2");
}

} // namespace
