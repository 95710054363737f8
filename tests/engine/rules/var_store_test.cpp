// Values of the rule language: operators, conversions, texts, assignment and moving.
#include "engine/rules/var_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/error_info.h"
#include "base/exception.h"
#include "engine/program/program_store.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store_array.h"
#include "platform/text.h"

namespace {

// --- building and describing values ------------------------------------------------------------------------------

VarStore U() { return VarStore(); }
VarStore I(int64_t n) {
  VarStore v;
  v.setInteger(n);
  return v;
}
VarStore F(double d) {
  VarStore v;
  v.setFloat(d);
  return v;
}
// The pointer carries no length, so a text with a NUL inside cannot be built here; the reuse test
// passes a string view for that.
VarStore S(const char16_t *s) {
  VarStore v;
  v.setString(s);
  return v;
}
// A string value whose text object has no block (the empty text).
VarStore emptyStringWithoutText() {
  // Setting the type alone gives a string value without going through setString, a separate state
  // from S(u""). The tables use it to check that both read the same, as in 7 % '' and 7 % this
  // value, which raise the same error.
  VarStore v;
  v.setType(VarStore::typeString);
  return v;
}

// "u", "i:<n>", "f:<%.6f>", "s:<text>", or the type name.
std::string describe(const VarStore &v) {
  // Reads the fields directly instead of calling a conversion, so describing a value does not
  // change its type or text. Floats are compared through six decimals, so a difference below that
  // does not show. Containers give only their type name, and their contents need checks of their
  // own.
  switch (v.type) {
  case VarStore::typeUndefined: return "u";
  case VarStore::typeInteger: return "i:" + std::to_string(v.integer);
  case VarStore::typeFloat: return "f:" + u16::toUtf8(u16::formatString(u"%f", v.number));
  case VarStore::typeString: return "s:" + u16::toUtf8(v.stringView());
  default: return u16::toUtf8(v.typeName());
  }
}

std::string utf8(const StrStore &s) { return u16::toUtf8(s.view()); }

// --- the operator table ------------------------------------------------------------------------------------------

enum class Op { Add, Sub, Mul, Div, Mod, And, Or, Xor, Shl, Shr, Eq, Ne, Gt, Ge, Lt, Le, EqS, NeS, LAnd, LOr };

// One row of the table. The operators write their result into the left operand, so a single
// expected text covers both the type and the value of the result. A row without an error code
// expects none.
struct OpCase {
  const char *name;
  VarStore left;
  Op op;
  VarStore right;
  std::string expected; // describe() of the left value afterwards
  int32_t errorCode = 0;
};

// Even comparisons and logic replace the left operand with their integer result, 0 or 1. Only
// division and modulo are handed the error holder here. The switch has no default, so a new Op
// without its own case would leave the left value as it was.
void apply(VarStore &left, Op op, const VarStore &right, ErrorInfo *error) {
  switch (op) {
  case Op::Add: left.add(right); break;
  case Op::Sub: left.subtract(right); break;
  case Op::Mul: left.multiplyBy(right); break;
  case Op::Div: left.divideBy(right, error); break;
  case Op::Mod: left.moduloBy(right, error); break;
  case Op::And: left.bitAnd(right); break;
  case Op::Or: left.bitOr(right); break;
  case Op::Xor: left.bitXor(right); break;
  case Op::Shl: left.shiftLeft(right); break;
  case Op::Shr: left.shiftRight(right); break;
  case Op::Eq: left.equals(right); break;
  case Op::Ne: left.notEquals(right); break;
  case Op::Gt: left.greater(right); break;
  case Op::Ge: left.greaterOrEqual(right); break;
  case Op::Lt: left.less(right); break;
  case Op::Le: left.lessOrEqual(right); break;
  case Op::EqS: left.equalsStrict(right); break;
  case Op::NeS: left.notEqualsStrict(right); break;
  case Op::LAnd: left.logicalAnd(right); break;
  case Op::LOr: left.logicalOr(right); break;
  }
}

// The two limits serve both the wrapping cases (max + 1 gives min, min - 1 gives max) and the
// readings that clamp.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The left type decides most results. An integer left truncates a float operand before adding: 5 +
// -2.5 is 5 + -2 = 3, not 2; division instead goes over to float, so 7 / 2.0 is 3.5. A string read
// as a number in arithmetic is clamped to 32 bits, hence 4294967294 / '99999999999' = 4294967294 /
// 2147483647 = 2. Next to a float a string counts as 0, so 1.5 / '2' is a division by zero. Shift
// counts use their low six bits: 1 << 65 shifts by 1.
std::vector<OpCase> operatorCases() {
  return {
      // division
      {"7/2", I(7), Op::Div, I(2), "i:3"},
      {"-7/2", I(-7), Op::Div, I(2), "i:-3"},
      {"7.0/2", F(7), Op::Div, I(2), "f:3.500000"},
      {"7/2.0", I(7), Op::Div, F(2), "f:3.500000"},
      {"'7'/2", S(u"7"), Op::Div, I(2), "i:3"},
      {"'abc'/2", S(u"abc"), Op::Div, I(2), "i:0"},
      {"'99999999999'/1", S(u"99999999999"), Op::Div, I(1), "i:2147483647"},
      {"'-99999999999'/1", S(u"-99999999999"), Op::Div, I(1), "i:-2147483648"},
      {"4294967294/'99999999999'", I(4294967294), Op::Div, S(u"99999999999"), "i:2"},
      {"'6'/'3'", S(u"6"), Op::Div, S(u"3"), "i:2"},
      {"undefined/2", U(), Op::Div, I(2), "i:0"},
      {"'9'/2.0", S(u"9"), Op::Div, F(2), "f:0.000000"},
      {"min/-1", I(kMin), Op::Div, I(-1), "i:" + std::to_string(kMin)},
      {"1.5/'2'", F(1.5), Op::Div, S(u"2"), "f:1.500000", 2013020400},
      {"1.5/0", F(1.5), Op::Div, I(0), "f:1.500000", 2013020400},
      {"1.5/0.0", F(1.5), Op::Div, F(0), "f:1.500000", 2013020400},
      {"5/0.0", I(5), Op::Div, F(0), "i:5", 2013020400},
      {"5/0", I(5), Op::Div, I(0), "i:5", 2012051803},
      {"5/'abc'", I(5), Op::Div, S(u"abc"), "i:5", 2012051803},
      {"5/undefined", I(5), Op::Div, U(), "i:5", 2012051803},
      // modulo
      {"7%3", I(7), Op::Mod, I(3), "i:1"},
      {"-7%3", I(-7), Op::Mod, I(3), "i:-1"},
      {"7%-3", I(7), Op::Mod, I(-3), "i:1"},
      {"7.9%2", F(7.9), Op::Mod, I(2), "i:1"},
      {"7%'3'", I(7), Op::Mod, S(u"3"), "i:1"},
      {"'abc'%5", S(u"abc"), Op::Mod, I(5), "i:0"},
      {"undefined%5", U(), Op::Mod, I(5), "i:0"},
      {"min%-1", I(kMin), Op::Mod, I(-1), "i:0"},
      {"7%0.5", I(7), Op::Mod, F(0.5), "i:7", 2018062101},
      {"7%0", I(7), Op::Mod, I(0), "i:7", 2018062101},
      {"7%''", I(7), Op::Mod, S(u""), "i:7", 2018062101},
      {"7%string without text", I(7), Op::Mod, emptyStringWithoutText(), "i:7", 2018062101},
      {"7%undefined", I(7), Op::Mod, U(), "i:7", 2018062101},
      // "+"
      {"5+'a'", I(5), Op::Add, S(u"a"), "s:5a"},
      {"2.5+'a'", F(2.5), Op::Add, S(u"a"), "s:2.500000a"},
      {"'a'+2.5", S(u"a"), Op::Add, F(2.5), "s:a2.50"},
      {"'a'+5", S(u"a"), Op::Add, I(5), "s:a5"},
      {"'a'+undefined", S(u"a"), Op::Add, U(), "s:a"},
      {"5+2.5", I(5), Op::Add, F(2.5), "i:7"},
      {"5+-2.5", I(5), Op::Add, F(-2.5), "i:3"},
      {"1.5+1", F(1.5), Op::Add, I(1), "f:2.500000"},
      {"1.5+undefined", F(1.5), Op::Add, U(), "f:1.500000"},
      {"5+undefined", I(5), Op::Add, U(), "i:5"},
      {"undefined+1", U(), Op::Add, I(1), "u"},
      {"max+1", I(kMax), Op::Add, I(1), "i:" + std::to_string(kMin)},
      // "-", "*"
      {"'3'-1", S(u"3"), Op::Sub, I(1), "i:2"},
      {"2.5-'1'", F(2.5), Op::Sub, S(u"1"), "f:2.500000"},
      {"2.5-1", F(2.5), Op::Sub, I(1), "f:1.500000"},
      {"10-2.9", I(10), Op::Sub, F(2.9), "i:8"},
      {"undefined-1", U(), Op::Sub, I(1), "i:-1"},
      {"min-1", I(kMin), Op::Sub, I(1), "i:" + std::to_string(kMax)},
      {"'3'*'4'", S(u"3"), Op::Mul, S(u"4"), "i:12"},
      {"max*2", I(kMax), Op::Mul, I(2), "i:-2"},
      {"1.5*'x'", F(1.5), Op::Mul, S(u"x"), "f:0.000000"},
      // bit operations and shifts
      {"6&3", I(6), Op::And, I(3), "i:2"},
      {"6|3", I(6), Op::Or, I(3), "i:7"},
      {"6^3", I(6), Op::Xor, I(3), "i:5"},
      {"2.9&3", F(2.9), Op::And, I(3), "i:2"},
      {"'12'|1", S(u"12"), Op::Or, I(1), "i:13"},
      {"1<<65", I(1), Op::Shl, I(65), "i:2"},
      {"1<<63", I(1), Op::Shl, I(63), "i:" + std::to_string(kMin)},
      {"-8>>1", I(-8), Op::Shr, I(1), "i:-4"},
      {"-1>>-1", I(-1), Op::Shr, I(-1), "i:-1"},
      // comparisons
      {"'abc'=='ABC'", S(u"abc"), Op::Eq, S(u"ABC"), "i:1"},
      {"'abc'==='ABC'", S(u"abc"), Op::EqS, S(u"ABC"), "i:0"},
      {"'abc'==='abc'", S(u"abc"), Op::EqS, S(u"abc"), "i:1"},
      {"'abc'!=='ABC'", S(u"abc"), Op::NeS, S(u"ABC"), "i:1"},
      {"'abc'<'abd'", S(u"abc"), Op::Lt, S(u"abd"), "i:1"},
      {"'ABC'<'abc'", S(u"ABC"), Op::Lt, S(u"abc"), "i:1"},
      {"'10'>'9'", S(u"10"), Op::Gt, S(u"9"), "i:0"},
      {"'5'==5", S(u"5"), Op::Eq, I(5), "i:1"},
      {"'2.5'==2.5", S(u"2.5"), Op::Eq, F(2.5), "i:0"},
      {"'2.500000'==2.5", S(u"2.500000"), Op::Eq, F(2.5), "i:1"},
      {"''==undefined", S(u""), Op::Eq, U(), "i:1"},
      {"'abc'==0", S(u"abc"), Op::Eq, I(0), "i:0"},
      {"'abc'!=0", S(u"abc"), Op::Ne, I(0), "i:0"},
      {"'a'!='A'", S(u"a"), Op::Ne, S(u"A"), "i:0"},
      {"1==1.5", I(1), Op::Eq, F(1.5), "i:1"},
      {"1.5==1", F(1.5), Op::Eq, I(1), "i:0"},
      {"1.5!=1", F(1.5), Op::Ne, I(1), "i:0"},
      {"1==1.0", I(1), Op::Eq, F(1.0), "i:1"},
      {"1===1.0", I(1), Op::EqS, F(1.0), "i:0"},
      {"0.1+0.2===0.3", F(0.30000000000000004), Op::EqS, F(0.3), "i:1"},
      {"0.3===0.3001", F(0.3), Op::EqS, F(0.3001), "i:0"},
      {"undefined===undefined", U(), Op::EqS, U(), "i:1"},
      {"undefined==0", U(), Op::Eq, I(0), "i:1"},
      {"3>'2'", I(3), Op::Gt, S(u"2"), "i:1"},
      {"3>=3.9", I(3), Op::Ge, F(3.9), "i:1"},
      {"2.5>2", F(2.5), Op::Gt, I(2), "i:1"},
      {"2.5<='x'", F(2.5), Op::Le, S(u"x"), "i:0"},
      {"NaN<1", F(kNaN), Op::Lt, I(1), "i:0"},
      {"NaN>=1", F(kNaN), Op::Ge, I(1), "i:0"},
      {"undefined<1", U(), Op::Lt, I(1), "i:0"},
      {"undefined>-1", U(), Op::Gt, I(-1), "i:0"},
      // logic
      {"0.5&&1", F(0.5), Op::LAnd, I(1), "i:0"},
      {"'2'&&1", S(u"2"), Op::LAnd, I(1), "i:1"},
      {"undefined||1", U(), Op::LOr, I(1), "i:1"},
      {"0||'0'", I(0), Op::LOr, S(u"0"), "i:0"},
  };
}

TEST(VarStoreOperators, Table) {
  for (const OpCase &c : operatorCases()) {
    // The operator overwrites its left operand, so it works on a copy and the row stays as
    // written.
    VarStore left = c.left;
    // A fresh holder for each row keeps an error code of one row from being taken for the next
    // row's.
    ErrorInfo error;
    apply(left, c.op, c.right, &error);
    EXPECT_EQ(describe(left), c.expected) << c.name;
    EXPECT_EQ(error.code, c.errorCode) << c.name;
    // Modulo has one code for its zero divisor. Division has two, one when either side is a float
    // and one when both are read as integers, but they share one text. The text is dereferenced
    // only for rows that expect an error.
    if (c.errorCode == 2018062101) {
      EXPECT_EQ(utf8(*error.text), "modulo by 0 (zero) is undefined") << c.name;
    } else if (c.errorCode) {
      EXPECT_EQ(utf8(*error.text), "division by 0 (zero)") << c.name;
    }
  }
}

// With a null holder a zero divisor must neither crash nor touch the value. One final check covers
// both calls, since a change made by the division would still show after the modulo.
TEST(VarStoreOperators, FailuresWithoutErrorHolderAreSilent) {
  VarStore v = I(5);
  v.divideBy(I(0), nullptr);
  v.moduloBy(I(0), nullptr);
  EXPECT_EQ(describe(v), "i:5");
}

TEST(VarStoreOperators, AStringDividendBecomesAnIntegerAndKeepsItsBuffer) {
  VarStore v = S(u"7");
  // The address is taken before the division. Afterwards the value is an integer (7 / 2 = 3), yet
  // the text object still hangs on it, so a caller cannot conclude from a non-null text pointer
  // that the value is a string.
  StrStore *buffer = v.text;
  v.divideBy(I(2), nullptr);
  EXPECT_EQ(describe(v), "i:3");
  EXPECT_EQ(v.text, buffer);
}

// A container on the left side is read as 0: the array compared with 0 gives 1, and the set minus
// 2 gives -2.
TEST(VarStoreOperators, ContainersBecomeIntegersAndLoseTheirPayload) {
  VarStore v;
  // Pushing onto an undefined value turns it into an array first, so no setType call is needed.
  v.arrayPushString(StrStore(u"x"));
  v.equals(I(0));
  EXPECT_EQ(describe(v), "i:1");
  VarStore s;
  s.setType(VarStore::typeSetCase);
  s.subtract(I(2));
  EXPECT_EQ(describe(s), "i:-2");
}

// Left and right are the same object here. Appending a text to itself is the delicate case: if the
// buffer grows, the characters still to be read must not vanish with the old block, and the length
// to append must be the one from before, giving abab.
TEST(VarStoreOperators, OperandMayBeTheValueItself) {
  VarStore v = S(u"ab");
  v.add(v);
  EXPECT_EQ(describe(v), "s:abab");
  VarStore n = I(21);
  n.add(n);
  EXPECT_EQ(describe(n), "i:42");
  n.equals(n);
  EXPECT_EQ(describe(n), "i:1");
}

TEST(VarStoreOperators, StringPlusContainersAppendsTheirValueText) {
  VarStore list;
  list.arrayPushString(StrStore(u"x\"y"));
  // arrayElementAt creates missing slots up to the index asked for. Asking for 3 after 1 leaves
  // slot 2 undefined, which is written as nothing between its two commas.
  list.arrayElementAt(1).setInteger(1);
  list.arrayElementAt(3).setFloat(2.5); // slot 2 stays empty
  VarStore inner;
  inner.arrayPushString(StrStore(u"z"));
  list.arrayElementAt(4) = inner;
  VarStore v = S(u"a");
  v.add(list);
  // Quotes inside an element are escaped, and a float is written with two decimals, as for a float
  // right of "+". A float on the left of "+" gets six decimals instead, as in 2.500000a.
  EXPECT_EQ(describe(v), "s:aarray(\"x\\\"y\", 1, , 2.50, array(\"z\"))");

  VarStore set;
  set.setType(VarStore::typeSetNoCase);
  // Added as b, then A, but expected as A, then b: the text follows the order of the set and not
  // the order of insertion.
  set.addToSet(StrStore(u"b"));
  set.addToSet(StrStore(u"A"));
  VarStore w = S(u"");
  w.add(set);
  EXPECT_EQ(describe(w), "s:set_nocase(\"A\", \"b\")");

  VarStore place;
  *place.makeLocation() = Location{4, 3, 7};
  VarStore x = S(u"at ");
  x.add(place);
  // Of the three numbers given to the location, 4, 3 and 7, only the last two appear in the text.
  EXPECT_EQ(describe(x), "s:at 3:7");
}

// Arrays nested levels deep, the innermost holding the integer 7.
VarStore nestedArrays(int levels) {
  VarStore value = I(7);
  for (int i = 0; i < levels; ++i) {
    VarStore outer;
    // The inner value is offered for moving. Copying the whole nest again at each level would make
    // the work grow with the square of the depth, which matters for the 100000 levels used below.
    outer.arrayElementAt(0) = std::move(value);
    value = std::move(outer);
  }
  return value;
}

// Each level adds seven characters, six for "array(" and one for ")". With the "a" on the left and
// the 7 inside, one level gives 1 + 7 + 1 = 9 characters. At exactly maxTextDepth levels the text
// is still written in full; one level more reports an error and leaves the left text as the single
// "a", with no partial output.
TEST(VarStoreOperators, StringPlusDeepArraysStopsAtTheBound) {
  struct Case {
    int levels;
    size_t length; // of the text after "+" (the left is "a"); 1: unchanged
    int32_t errorCode;
  };
  const Case cases[] = {{1, 1 + 7 + 1, 0},
                        {static_cast<int>(VarStore::maxTextDepth), 1 + 7 * VarStore::maxTextDepth + 1, 0},
                        {static_cast<int>(VarStore::maxTextDepth) + 1, 1, 2026051501}};
  for (const Case &c : cases) {
    const VarStore deep = nestedArrays(c.levels);
    VarStore v = S(u"a");
    ErrorInfo error;
    v.add(deep, &error);
    EXPECT_EQ(v.stringView().size(), c.length) << c.levels;
    EXPECT_EQ(error.code, c.errorCode) << c.levels;
    if (c.errorCode) {
      EXPECT_EQ(utf8(*error.text), "program nesting too deep: more than 1000 levels of nested arrays") << c.levels;
    }
  }
  // The value text itself has no bound and writes any depth without recursion.
  const VarStore deep = nestedArrays(100000);
  StrStore text;
  appendVarStore(text, deep);
  // 100000 levels at seven characters each plus the digit make 700001.
  EXPECT_EQ(text.length, 100000u * 7 + 1);
  EXPECT_TRUE(text.view().starts_with(u"array(array("));
  // The opening parts take 600000 characters, so the last "(" is at index 599999. The four
  // characters from there show the innermost value and the first two closing brackets.
  EXPECT_EQ(text.view().substr(100000 * 6 - 1, 4), u"(7))");
  // The bound is strict: 100000 levels are not deeper than 100000 but are deeper than 99999. A
  // value that is not an array has depth 0.
  EXPECT_FALSE(deep.nestedDeeperThan(100000));
  EXPECT_TRUE(deep.nestedDeeperThan(99999));
  EXPECT_FALSE(I(1).nestedDeeperThan(0));
}

// --- literal comparisons -----------------------------------------------------------------------------------------

TEST(VarStoreOperators, LiteralComparisons) {
  enum class L { Eq, Ne, EqS, NeS };
  struct Case {
    VarStore left;
    L op;
    const char16_t *literal;
    int64_t expected;
  };
  std::vector<Case> cases = {
      {S(u"abc"), L::Eq, u"ABC", 1},  {S(u"abc"), L::Eq, u"ab", 0},    {F(2.5), L::Eq, u"2.5", 1},
      {F(2.5), L::Eq, u"2.50x", 1},   {I(42), L::Eq, u" 42", 1},       {I(42), L::Eq, u"42.9", 1},
      {U(), L::Eq, u"0", 1},          {U(), L::Eq, u"x", 1},           {I(99999999999), L::Eq, u"99999999999", 1},
      {S(u"abc"), L::Ne, u"ABC", 0},  {F(1.5), L::Ne, u"1", 0},        {I(2), L::Ne, u"3", 1},
      {S(u"abc"), L::EqS, u"abc", 1}, {S(u"abc"), L::EqS, u"ABC", 0},  {I(5), L::EqS, u"5", 0},
      {S(u"abc"), L::NeS, u"abc", 0}, {S(u"abc"), L::NeS, u"ABC", 1},  {I(5), L::NeS, u"5", 1},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    // A reference that is not const, because the comparison replaces the left value with its
    // result. Each row can therefore be used once.
    Case &c = cases[i];
    StrStore literal(c.literal);
    switch (c.op) {
    case L::Eq: c.left.equalsText(literal); break;
    case L::Ne: c.left.notEqualsText(literal); break;
    case L::EqS: c.left.equalsTextStrict(literal); break;
    case L::NeS: c.left.notEqualsTextStrict(literal); break;
    }
    EXPECT_EQ(describe(c.left), "i:" + std::to_string(c.expected)) << "case " << i;
  }
}

// --- unary operations and readings -----------------------------------------------------------------------------------

TEST(VarStoreOperators, Negate) {
  struct Case {
    VarStore value;
    std::string expected;
  };
  std::vector<Case> cases = {
      {S(u"5"), "i:-5"},
      {S(u"99999999999"), "i:-2147483647"},
      {S(u"-99999999999"), "i:2147483648"},
      {I(kMin), "i:" + std::to_string(kMin)},
      {F(2.5), "f:-2.500000"},
      {U(), "i:0"},
  };
  for (Case &c : cases) {
    c.value.negate();
    EXPECT_EQ(describe(c.value), c.expected);
  }
}

// Texts skip leading blanks, stop at the first character that is not part of the number and clamp
// to 32 bits. Floats are truncated toward zero, clamp to the 64-bit limits and give 0 for NaN; a
// plain C++ cast of 1e30 or NaN would be undefined behavior.
TEST(VarStoreReadings, IntegerReadingAndTruth) {
  struct Case {
    VarStore value;
    int64_t reading;
  };
  std::vector<Case> cases = {
      {I(kMax), kMax},     {S(u"  -12abc"), -12},          {S(u"99999999999"), 2147483647},
      {S(u"abc"), 0},      {emptyStringWithoutText(), 0}, {F(-3.9), -3},
      {F(0.5), 0},         {F(1e30), kMax},               {F(-1e30), kMin},
      {F(kNaN), 0},        {U(), 0},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(c.value.toInt(), c.reading) << describe(c.value);
    // Truth follows the integer reading, so 0.5 is false although it is not zero.
    EXPECT_EQ(c.value.isTrue(), c.reading != 0) << describe(c.value);
  }
}

// The new value is both stored and returned. Undefined values and arrays start from 0 and end up
// as integers, a string is read as a number first, and the largest integer wraps to the smallest.
TEST(VarStoreReadings, Increment) {
  VarStore a = S(u"41");
  EXPECT_EQ(a.increment(1), 42);
  EXPECT_EQ(describe(a), "i:42");
  VarStore b;
  EXPECT_EQ(b.increment(3), 3);
  VarStore c;
  c.arrayPushString(StrStore(u"x"));
  EXPECT_EQ(c.increment(2), 2);
  EXPECT_EQ(describe(c), "i:2");
  VarStore d = I(kMax);
  EXPECT_EQ(d.increment(1), kMin);
  VarStore e = F(1.5);
  try {
    // A float raises instead of being truncated. The last check of the test makes sure that the
    // exception leaves the value as it was.
    e.increment(1);
    FAIL() << "a float cannot be incremented";
  } catch (const Exception &ex) {
    EXPECT_EQ(u16::toUtf8(ex.message()), "2012051701");
  }
  EXPECT_EQ(describe(e), "f:1.500000");
}

// --- conversions and texts -----------------------------------------------------------------------------------------

TEST(VarStoreConversions, Texts) {
  VarStore f = F(2.5);
  // convertToString changes the type of the value itself, whereas toStrStore, used for the next
  // two values, hands out a text and leaves the value a float.
  EXPECT_EQ(utf8(f.convertToString()), "2.500000");
  EXPECT_EQ(f.type, VarStore::typeString);

  VarStore big = F(1e20);
  EXPECT_EQ(utf8(big.toStrStore()), "100000000000000000000.000000");
  EXPECT_EQ(big.type, VarStore::typeFloat);
  VarStore huge = F(std::numeric_limits<double>::max());
  // The largest double has 309 digits before the point; the point and six decimals add 7, so 316
  // characters must fit.
  EXPECT_EQ(huge.toStrStore().length, 309u + 7u);

  VarStore i = I(-42);
  // numberText gives a text for the integer without changing its type. For a string it returns
  // null, so a caller has to check before dereferencing.
  EXPECT_EQ(utf8(*i.numberText()), "-42");
  EXPECT_EQ(i.type, VarStore::typeInteger);
  VarStore s = S(u"x");
  EXPECT_EQ(s.numberText(), nullptr);
  EXPECT_EQ(utf8(s.toStrStore()), "x"); // a string's own text is not touched

  VarStore list;
  list.arrayPushString(StrStore(u"a"));
  // An array has no text of its own and becomes the empty string. The argument asks for room: at
  // least 64 characters of capacity even though nothing is written.
  EXPECT_EQ(utf8(list.convertToString(64)), "");
  EXPECT_GE(list.text->capacity, 64u);
}

// Conversion in place reads the full 64-bit range: "99999999999" keeps its value here, while toInt
// and the arithmetic operators clamp it to 2147483647. Beyond 64 bits it clamps to the largest
// integer. The float conversion accepts an exponent and ignores what follows the number, so "
// 2.5e1x" is 25.
TEST(VarStoreConversions, Numbers) {
  VarStore a = S(u"99999999999");
  a.convertToInteger();
  EXPECT_EQ(describe(a), "i:99999999999");
  VarStore b = S(u"999999999999999999999");
  b.convertToInteger();
  EXPECT_EQ(describe(b), "i:" + std::to_string(kMax));
  VarStore c = F(-3.9);
  c.convertToInteger();
  EXPECT_EQ(describe(c), "i:-3");
  VarStore d = emptyStringWithoutText();
  d.convertToInteger();
  EXPECT_EQ(describe(d), "i:0");
  VarStore e = S(u" 2.5e1x");
  e.convertToFloat();
  EXPECT_EQ(describe(e), "f:25.000000");
  VarStore f = I(3);
  f.convertToFloat();
  EXPECT_EQ(describe(f), "f:3.000000");
  VarStore g;
  g.setType(VarStore::typeSetCase);
  g.convertToFloat();
  EXPECT_EQ(describe(g), "f:0.000000");
}

// The two texts are independent: a type name can be known while the display text is still
// "(undefined)", as for sets and functions. A node is the reverse, with an unknown name and a
// display text.
TEST(VarStoreConversions, TypeNamesAndDisplayTexts) {
  struct Case {
    int type;
    const char *name;
    const char *display;
  };
  const Case cases[] = {
      {VarStore::typeUndefined, "undefined", "(undefined)"},
      {VarStore::typeNode, "(unknown)", "(nodeptr)"},
      {VarStore::typeArray, "array", "(array)"},
      {VarStore::typeSetCase, "set (case-sensitive)", "(undefined)"},
      {VarStore::typeSetNoCase, "set (case-insensitive)", "(undefined)"},
      {VarStore::typeLocation, "location", "(location)"},
      {VarStore::typeFunction, "function", "(undefined)"},
      {150, "(unknown)", "(undefined)"},
  };
  for (const Case &c : cases) {
    VarStore v;
    v.setType(c.type);
    EXPECT_EQ(u16::toUtf8(v.typeName()), c.name);
    StrStore shown;
    v.appendDisplayText(shown);
    EXPECT_EQ(utf8(shown), c.display) << c.name;
  }
  // Starting with "[" shows that display texts are appended and do not replace what is there.
  // Strings get single quotes without escaping the one inside, and nothing separates the values:
  // -7 followed by 2.50 reads as -72.50.
  StrStore shown(u"[");
  S(u"it's").appendDisplayText(shown);
  I(-7).appendDisplayText(shown);
  F(2.5).appendDisplayText(shown);
  EXPECT_EQ(utf8(shown), "['it's'-72.50");
  EXPECT_EQ(u16::toUtf8(S(u"").typeName()), "string");
  EXPECT_EQ(u16::toUtf8(I(1).typeName()), "integer");
  EXPECT_EQ(u16::toUtf8(F(1).typeName()), "float");
}

TEST(VarStoreConversions, Locations) {
  VarStore n;
  n.setNode(nullptr);
  // Filled with other numbers beforehand, so the check proves that a null node resets the result
  // to the default location instead of leaving it alone.
  Location out{1, 2, 3};
  n.getNodeLocation(out);
  EXPECT_EQ(out, Location());
  VarStore m = I(3);
  // On an integer, makeLocation switches the type and starts from a default location. On a value
  // that is already a location it returns the existing one, so the line number set below is still
  // there.
  EXPECT_EQ(*m.makeLocation(), Location());
  EXPECT_EQ(m.type, VarStore::typeLocation);
  m.location->line = 5;
  EXPECT_EQ(m.makeLocation()->line, 5);
}

TEST(VarStoreStrings, SettersReuseTheTextObject) {
  VarStore v = I(5);
  // The conversion yields "5", so a text object exists from here on. The following setInteger must
  // keep it for setString to fill again.
  StrStore *before = v.convertToString().length ? v.text : nullptr;
  ASSERT_NE(before, nullptr);
  v.setInteger(1);
  v.setString(u"new");
  EXPECT_EQ(v.text, before);
  EXPECT_EQ(describe(v), "s:new");
  // Source and target are the same text object, so the setter must not empty the target before
  // reading from it.
  v.setString(*v.text);
  EXPECT_EQ(describe(v), "s:new");
  // A null pointer is accepted and means the empty text. The cast picks the pointer overload.
  v.setString(static_cast<const char16_t *>(nullptr));
  EXPECT_EQ(describe(v), "s:");
  VarStore w;
  w.setString(u"made");
  EXPECT_EQ(describe(w), "s:made");
  w.resetString();
  EXPECT_EQ(describe(w), "s:");
}

// A freed value's text block is kept and taken by a later text: each value still reads exactly its
// own text, of every length around the blocks' sizes, with NUL units inside, set or copied, while others are freed
// in any order, also on a thread of its own.
TEST(VarStoreStrings, TextsOfFreedValuesAreTakenAgainWhole) {
  // The length is given explicitly, since the NUL in the middle would otherwise end the text after
  // one unit.
  const std::u16string withNul(u"a\0b", 3);
  std::vector<std::u16string> texts = {u"", u"x", withNul, u"1234567", u"12345678", std::u16string(15, u'y'),
                                       std::u16string(16, u'z'), std::u16string(127, u'q'), std::u16string(128, u'r'),
                                       std::u16string(255, u's'), std::u16string(300, u't')};
  // Holds the texts by reference and only reads them, so it can run on the second thread as long
  // as that thread is joined before this test returns.
  auto check = [&texts] {
    for (int round = 0; round < 3; ++round) {
      std::vector<std::unique_ptr<VarStore>> values;
      // Makes 44 values from 11 texts. 7 and 11 share no factor, so each text comes up four times
      // a round, and the round number shifts which value gets which text.
      for (size_t i = 0; i < texts.size() * 4; ++i) {
        auto value = std::make_unique<VarStore>();
        value->setString(std::u16string_view(texts[(i * 7 + static_cast<size_t>(round)) % texts.size()]));
        values.push_back(std::move(value));
      }
      // Every other value goes, from the back; the texts that follow take their objects.
      for (size_t i = values.size(); i-- > 0;)
        if (i % 2 == 1) values[i].reset();
      // The odd places are refilled in two ways: every second one gets a text set directly, the
      // others copy their even neighbor. Both ways of filling thus run over the blocks that were
      // just freed.
      for (size_t i = 1; i < values.size(); i += 2) {
        values[i] = std::make_unique<VarStore>();
        if (i % 4 == 1) values[i]->setString(std::u16string_view(texts[(i * 3) % texts.size()]));
        else *values[i] = *values[i - 1];
      }
      for (size_t i = 0; i < values.size(); ++i) {
        // Works out the expected text again from the index alone. In round 0, value 3 is a copy of
        // value 2, whose index is 14 % 11 = 3; value 5 was set directly, with 15 % 11 = 4.
        const std::u16string &wanted =
            i % 2 == 0 ? texts[(i * 7 + static_cast<size_t>(round)) % texts.size()]
                       : (i % 4 == 1 ? texts[(i * 3) % texts.size()]
                                     : texts[((i - 1) * 7 + static_cast<size_t>(round)) % texts.size()]);
        ASSERT_EQ(values[i]->stringView(), std::u16string_view(wanted)) << "round " << round << ", value " << i;
      }
    }
  };
  check();
  std::thread other(check);
  other.join();
  // The block of a short text freed is the next short text's.
  auto first = std::make_unique<VarStore>();
  first->setString(u"abc");
  // The address is kept for comparison only and is not read through after the value is gone. No
  // other short text may be created between the reset and the next setString, or it could take the
  // block first.
  const char16_t *block = first->text->string;
  first.reset();
  VarStore next;
  next.setString(u"defg");
  EXPECT_EQ(next.text->string, block);
  EXPECT_EQ(describe(next), "s:defg");
}

// --- assignment and moving -------------------------------------------------------------------------------------------

TEST(VarStoreAssignment, ArraysAreCopiedDeeply) {
  VarStore source;
  source.arrayPushString(StrStore(u"a"));
  source.findOrAddKey(StrStore(u"name"));
  source.arrayElementAt(1).setString(u"value");
  VarStore copy;
  copy = source;
  copy.arrayElementAt(0).setString(u"changed");
  EXPECT_EQ(describe(*source.arrayElement(0)), "s:a");
  int64_t index = -1;
  ASSERT_TRUE(copy.findKey(StrStore(u"name"), index));
  EXPECT_EQ(index, 1);
  EXPECT_EQ(describe(*copy.arrayElement(1)), "s:value");
}

// Assigning a set carries over its type but not its elements. A target of another type ends with
// an empty set; a target that already is such a set keeps its own elements, so "mine" remains and
// "x" does not arrive.
TEST(VarStoreAssignment, SetsAreNotCopied) {
  VarStore set;
  set.setType(VarStore::typeSetCase);
  set.addToSet(StrStore(u"x"));
  VarStore target = S(u"text");
  target = set;
  EXPECT_EQ(target.type, VarStore::typeSetCase);
  EXPECT_EQ(target.set->size(), 0u);
  target.addToSet(StrStore(u"mine"));
  target = set;
  EXPECT_EQ(target.set->size(), 1u);
  EXPECT_NE(target.findInSet(StrStore(u"mine")), nullptr);
  EXPECT_EQ(utf8(*target.text), "text"); // the left-over text object survives
}

TEST(VarStoreAssignment, FunctionsShareTheirBody) {
  VarStore f;
  VarStore::FunctionHandle &body = f.makeFunction();
  ASSERT_TRUE(body);
  // The plain pointer is kept to compare bodies without adding an owner, which would disturb the
  // use counts checked below.
  KZProgramStore *store = body.get();
  VarStore g;
  g = f;
  EXPECT_EQ(g.function->get(), store);
  EXPECT_EQ(f.function->use_count(), 2);
  f.setUndefined();
  EXPECT_EQ(g.function->use_count(), 1);
  VarStore h;
  // Setting the type creates the handle but no body, so the handle tests as false. makeFunction is
  // the call that supplies a body.
  h.setType(VarStore::typeFunction);
  EXPECT_FALSE(*h.function);
}

TEST(VarStoreAssignment, ScalarsLocationsAndSelf) {
  VarStore loc;
  *loc.makeLocation() = Location{1, 2, 3};
  VarStore copy = loc;
  EXPECT_EQ(*copy.location, (Location{1, 2, 3}));
  // Each value owns its own location object. If the pointer were shared, a change through one
  // value would show in the other.
  EXPECT_NE(copy.location, loc.location);
  copy = copy;
  EXPECT_EQ(*copy.location, (Location{1, 2, 3}));
  VarStore a = S(u"abc");
  a = I(4);
  EXPECT_EQ(describe(a), "i:4");
  VarStore b = I(1);
  b = emptyStringWithoutText();
  EXPECT_EQ(describe(b), "s:");
  VarStore c = S(u"keep");
  // Assigning an undefined value changes the type but leaves the text object with its old content,
  // so the type has to be checked before the text is trusted.
  c = U();
  EXPECT_EQ(describe(c), "u");
  EXPECT_EQ(utf8(*c.text), "keep");
}

TEST(VarStoreAssignment, FromAnElementOfItself) {
  VarStore outer;
  VarStore inner;
  inner.arrayPushString(StrStore(u"deep"));
  outer.arrayElementAt(0) = inner;
  outer.arrayPushString(StrStore(u"second"));
  // Releasing the old array first would destroy the source before it is read. The old outer array
  // had two elements, so a size of 1 proves that the inner one took its place.
  outer = *outer.arrayElement(0); // the source lives in the payload being replaced
  EXPECT_EQ(outer.arraySize(), 1);
  EXPECT_EQ(describe(*outer.arrayElement(0)), "s:deep");

  VarStore holder;
  holder.arrayPushString(StrStore(u"text"));
  holder = *holder.arrayElement(0);
  EXPECT_EQ(describe(holder), "s:text");

  VarStore mover;
  mover.arrayPushString(StrStore(u"moved"));
  // Moving has the same hazard as copying: the element's text must be taken out before the array
  // that holds it is released.
  mover.move(*mover.arrayElement(0));
  EXPECT_EQ(describe(mover), "s:moved");
}

// The other way round: the target lives inside the source, and gets a copy of the source as it was.
TEST(VarStoreAssignment, ToAnElementOfItself) {
  for (const char16_t *first : {u"x", static_cast<const char16_t *>(nullptr)}) {
    VarStore outer;
    if (first) outer.arrayPushString(StrStore(first));
    else outer.arrayElementAt(0).setType(VarStore::typeArray); // the same type: already copied first
    outer.arrayPushString(StrStore(u"second"));
    // The element receives the array as it was before the assignment: its own slot 0 is the old
    // "x", not the new array, so the value does not contain itself. The loop runs this once with a
    // string in slot 0 and once with an array already there.
    outer.arrayElementAt(0) = outer;
    StrStore text;
    EXPECT_EQ(utf8(appendVarStore(text, outer)),
              first ? "array(array(\"x\", \"second\"), \"second\")" : "array(array(array(), \"second\"), \"second\")");
  }
}

// For strings and arrays, moving hands over the payload pointer itself and leaves the source
// undefined, with a null text in the string case. Checking the pointers shows that nothing was
// copied.
TEST(VarStoreAssignment, Move) {
  VarStore source = S(u"text");
  StrStore *block = source.text;
  VarStore target = I(1);
  target.move(source);
  EXPECT_EQ(target.text, block);
  EXPECT_EQ(describe(target), "s:text");
  EXPECT_EQ(source.type, VarStore::typeUndefined);
  EXPECT_EQ(source.text, nullptr);

  VarStore list;
  list.arrayPushString(StrStore(u"a"));
  VarStoreArray *payload = list.array;
  VarStore taker;
  taker.move(list);
  EXPECT_EQ(taker.array, payload);
  EXPECT_EQ(list.type, VarStore::typeUndefined);

  VarStore number = I(9);
  VarStore n2;
  // An integer has no payload to hand over, so the source keeps its value. Callers cannot rely on
  // a moved-from value being undefined.
  n2.move(number);
  EXPECT_EQ(describe(n2), "i:9");
  EXPECT_EQ(describe(number), "i:9");
  n2.move(n2);
  EXPECT_EQ(describe(n2), "i:9");
}

// Type 150 has no handling in these three methods, and each raises instead of guessing how to
// treat the payload. The messages differ, which tells which method raised; a new type has to be
// added to all of them.
TEST(VarStoreAssignment, UnknownTypesRaise) {
  VarStore odd;
  odd.setType(150);
  VarStore target;
  try {
    target = odd;
    FAIL();
  } catch (const Exception &e) {
    EXPECT_EQ(u16::toUtf8(e.message()), "VarStore::operator=(): not updated for new type 150?");
  }
  try {
    target.move(odd);
    FAIL();
  } catch (const Exception &e) {
    EXPECT_EQ(u16::toUtf8(e.message()), "VarStore::move(): not updated for new type?");
  }
  try {
    odd.destruct_DATATYPE_100();
    FAIL();
  } catch (const Exception &e) {
    EXPECT_EQ(u16::toUtf8(e.message()), "VarStore::destruct_DATATYPE_100(): not updated for new type: 150");
  }
}

TEST(VarStoreAssignment, AssignVariable) {
  ValueClass variable(u"x");
  variable.setInteger(12);
  VarStore v = S(u"a");
  // The variable's type wins over the old one: the string becomes the integer 12. A null variable
  // is accepted and makes the value undefined.
  v.assignVariable(&variable);
  EXPECT_EQ(describe(v), "i:12");
  v.assignVariable(nullptr);
  EXPECT_EQ(describe(v), "u");
}

} // namespace
