// The conversion, check and engine-value builtins as programs call them: conversions in place, the number formatter
// and its refusals, the run's time, the version check and eval.
#include "builtins_test_fixture.h"

#include "engine/rules/interpreter_engine.h"
#include "platform/clock.h"

namespace {

using builtinstest::Builtins;

// Conversion to an integer cuts toward zero, so 3.99 gives 3 and -3.99 gives -3; an array gives 0.
// In the rows with code 98012903 the variable already holds the converted value when the missing
// ')' is reported.
TEST_F(Builtins, ConversionsInPlace) {
  checkAll({
      {u"$x = toInt('42abc');", "i:42"},
      {u"$x = toInt(3.99);", "i:3"},
      {u"$x = toInt(-3.99);", "i:-3"},
      {u"$a[0] = 1; $x = toInt($a);", "i:0"},
      {u"$x = toInt(5);", "i:5"},
      {u"$x = toInt 5;", "i:5", 98012903}, // no '(' to remove: the ')' is missing, the work is done
      {u"$x = toFloat('1.5e2');", "f:150.000000"},
      {u"$x = toFloat(2);", "f:2.000000"},
      {u"$x = toString(7);", "s:7"},
      {u"$x = toString(2.5);", "s:2.500000"},
      {u"$x = toString('a');", "s:a"},
      {u"$x = toInt('5' 6);", "i:5", 98012903},
  });
}

// Without a format two decimals are used. In '%+08.2f%%' the width of 8 includes the sign, which
// gives +0003.14, and '%%' prints one percent sign.
TEST_F(Builtins, NumberFormatting) {
  checkAll({
      {u"$x = toStringF(2);", "s:2.00"},
      {u"$x = toStringF(3.14159, '%.3f');", "s:3.142"},
      {u"$x = toStringF('1.5');", "s:0.00"}, // a string is not read as a number
      {u"$x = toStringF(3.14159, '%+08.2f%%');", "s:+0003.14%"},
      {u"$x = toStringF(1234.5, 'x=%le');", "s:x=1.234500e+03"},
      {u"$x = toStringF(0.5, '%-6.1f|');", "s:0.5   |"},
  });
}

// The formatter passes one floating-point value, so a conversion that expects a pointer, an
// integer, a long double or an extra width argument would read something that was not passed. A
// refused format yields an empty text along with the error.
TEST_F(Builtins, NumberFormatterRefusesEveryOtherFormat) {
  const char *refusal = "toStringF(): the format must hold exactly one conversion of a floating-point number";
  checkAll({
      {u"$x = toStringF(1.5, '%s');", "s:", 2026051504, refusal},
      {u"$x = toStringF(1.5, '%d');", "s:", 2026051504, refusal},
      {u"$x = toStringF(1.5, '%n');", "s:", 2026051504, refusal},
      {u"$x = toStringF(1.5, '%f %f');", "s:", 2026051504, refusal},
      {u"$x = toStringF(1.5, '%*f');", "s:", 2026051504, refusal},
      {u"$x = toStringF(1.5, '%.*f');", "s:", 2026051504, refusal},
      {u"$x = toStringF(1.5, '%Lf');", "s:", 2026051504, refusal},
      {u"$x = toStringF(1.5, '%1000f');", "s:", 2026051504, refusal},
      {u"$x = toStringF(1.5, '%.1000f');", "s:", 2026051504, refusal},
      {u"$x = toStringF(1.5, 'no conversion');", "s:", 2026051504, refusal},
      {u"$x = toStringF(1.5, '%');", "s:", 2026051504, refusal},
      {u"$x = toStringF(1.5, '%f%');", "s:", 2026051504, refusal},
  });
}

// The rows place the version at 26.02 or above but below 26.03. A string argument gives 0, even
// for a number that is low enough.
TEST_F(Builtins, VersionCheck) {
  checkAll({
      {u"$x = checkVersion(26);", "i:1"},
      {u"$x = checkVersion(27);", "i:0"},
      {u"$x = checkVersion(26.02);", "i:1"},
      {u"$x = checkVersion(26.03);", "i:0"},
      {u"$x = checkVersion(7.5);", "i:1"},
      {u"$x = checkVersion('20');", "i:0"},
  });
}

// The evaluated text shares the variables of its caller: the first row sets $x to 2 inside eval,
// gets 3 back and ends with 5. After a failed eval the rest of the program does not run, so $x
// never becomes 2.
TEST_F(Builtins, Eval) {
  checkAll({
      {u"$y = eval('$x = 2; $x + 1'); $x = $x + $y;", "i:5"},
      {u"$x = eval('return 5; 6');", "i:5"},
      {u"$x = eval(''); ", "u"},
      {u"$x = eval('return 5;') + 1; $x = $x + 1;", "i:7"}, // the return ends the text only
      {u"$x = 1; eval('$x = '); $x = 2;", "u", 2014052102, "eval() execute error: 2011062800: no more program tokens"},
      {u"$x = 1; eval('\"abc'); $x = 2;", "i:1", 2014052101, "eval() tokenize/syntax error: "},
  });
}

TEST_F(Builtins, RunTimeWithoutEngine) {
  checkAll({
      {u"$x = getValueFloat(1);", "f:-1.000000"},
      {u"$x = getValueFloat(2);", "f:-1.000000"},
  });
}

// An engine whose run started at tick 1000.
class StartedEngine : public InterpreterEngine {
public:
  int64_t runStartTick(const ValEngine *) const override { return 1000; }
};

uint64_t tickAt3500() { return 3500; }

// The run time is (3500 - 1000) / 1000 = 2.5 seconds; argument 2 still gives -1.
TEST_F(Builtins, RunTimeFromTheEngine) {
  StartedEngine engine;
  registerInterpreterEngine(&engine);
  sysclock::setTickSource(&tickAt3500);
  alignas(16) static char engineStandIn[16]; // the interpreter only hands the pointer to the engine interface
  interpreter.engine = reinterpret_cast<ValEngine *>(engineStandIn);
  checkAll({
      {u"$x = getValueFloat(1);", "f:2.500000"},
      {u"$x = getValueFloat(2);", "f:-1.000000"},
  });
  // The engine is a local object, so its registration and the replaced tick source are undone
  // before the test returns and later tests start without them.
  interpreter.engine = nullptr;
  sysclock::setTickSource(nullptr);
  registerInterpreterEngine(nullptr);
}

} // namespace
