// The built-in checks called by programs of an interpreter without a validation engine (a configuration's load
// program, the tools): what runs there and the errors of calls that cannot run.
#include <gtest/gtest.h>

#include <string>

#include "engine/checks/check_routines.h"
#include "engine/checks/checks_area.h"
#include "engine/config/cfg_store.h"
#include "engine/document/document_area.h"
#include "engine/program/program_store.h"
#include "engine/program/program_test_util.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace {

class CheckCalls : public testing::Test {
protected:
  void SetUp() override {
    registerDocumentBuiltins();
    registerCheckArea();
  }

  // Runs program text with the program type mask; the interpreter's error code afterwards.
  int32_t run(std::u16string_view text, uint32_t mask) {
    auto program = programtest::tokenizeText(text);
    EXPECT_EQ(programtest::errorCode(*program), 0) << u16::toUtf8(programtest::errorText(*program));
    interpreter.runTokenizedProgram(program.get(), mask);
    return interpreter.errorInfo.hasError() ? interpreter.errorInfo.code : 0;
  }
  int64_t integer(const char16_t *name) { return interpreter.variables.getInteger(name); }

  InterpreterW interpreter;
};

// In a load program 256 and 257 fill the configuration; running them again adds no second DOCTYPE entry.
TEST_F(CheckCalls, LoadProgramInstallsOnce) {
  CfgStore configuration;
  configuration.newConfiguration();
  interpreter.configuration = &configuration;
  ASSERT_EQ(run(u"$r = runProgram(256, 257); $s = runProgram(256, 258, 257);", programConfigLoading), 0);
  const int64_t doctypes = static_cast<int64_t>(configuration.doctypeDeclarations.count());
  EXPECT_EQ(doctypes, 47); // every group: no option group decides
  EXPECT_EQ(configuration.recommendedDoctypes.count(), 1u);
  EXPECT_EQ(u16::toUtf8(configuration.recommendedDoctypes.textAt(0).view()), "!DOCTYPE html");
  EXPECT_EQ(u16::toUtf8(configuration.doctypeDeclarations.textAt(0).view()),
            "!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\"");
  EXPECT_EQ(u16::toUtf8(configuration.getSlotString(58)), "Uncheck to force \"errors only\" validation");
  EXPECT_EQ(u16::toUtf8(configuration.getSlotString(11)), "(not used)");
  EXPECT_EQ(u16::toUtf8(configuration.getSlotString(615)), "(not used; obsolete in v24.00+)");
  EXPECT_EQ(u16::toUtf8(configuration.programSources[3].view()).rfind("if $tagname=='template' return;", 0), 0u);
  EXPECT_EQ(u16::toUtf8(configuration.programSources[1].view()), "$xmldeclarationcount++;");
  EXPECT_EQ(integer(u"r"), 0);
}

// Without a configuration the installs report an error instead of passing silently; other numbers need an engine
// and do nothing without one.
TEST_F(CheckCalls, WithoutConfigurationOrEngine) {
  EXPECT_EQ(run(u"$r = runProgram(4);", programConfigLoading), 0);
  EXPECT_EQ(integer(u"r"), 0);
  EXPECT_EQ(run(u"runProgram(257);", programConfigLoading), 2026121800);
  EXPECT_EQ(run(u"runProgram(256);", programStartTag), 2026121800);
}

// setFlag refuses a load program and unknown flag sets; getValueInt without an engine gives its "no engine" answers.
TEST_F(CheckCalls, SetFlagAndValuesWithoutEngine) {
  struct Case {
    const char16_t *program;
    uint32_t mask;
    int32_t error;
  };
  const Case cases[] = {
      {u"$r = setFlag(9, 0x100000, 1);", programConfigLoading, 2013070201},
      {u"$r = setFlag(99, 1, 1);", programStartValidation, 99090901},
      {u"$r = setFlag(300, 8, 1);", programStartValidation, 0},
  };
  for (const Case &c : cases) {
    interpreter.errorInfo.clear();
    EXPECT_EQ(run(c.program, c.mask), c.error) << u16::toUtf8(c.program);
  }
  EXPECT_EQ(run(u"$a = getValueInt(5); $b = getValueInt(1); $c = getValueInt(22); $d = getValueInt(131);",
                programStartValidation),
            0);
  EXPECT_EQ(integer(u"a"), 1);
  EXPECT_EQ(integer(u"b"), -1);
  EXPECT_EQ(integer(u"c"), 0);
  EXPECT_EQ(integer(u"d"), -1);
}

// checkStringEx: numbers outside 1..113 and numbers without a check give 0 and leave the variables alone.
TEST_F(CheckCalls, StringChecksWithoutCheckGiveZero) {
  ASSERT_EQ(run(u"$checkstringex14unit = 'kept'; $a = checkStringEx(0, 0, 'x'); $b = checkStringEx(0, 114, 'x'); "
                u"$c = checkStringEx(0, 95, 'x'); $d = checkStringEx(0, 14, '10%');",
                programStartValidation),
            0);
  for (const char16_t *name : {u"a", u"b", u"c", u"d"}) EXPECT_EQ(integer(name), 0) << u16::toUtf8(name);
  EXPECT_EQ(u16::toUtf8(interpreter.variables.getStringValue(u"checkstringex14unit")), "kept");
}

} // namespace

namespace {

// Counters named from document text are capped: long texts are cut, and past the cap new texts share one counter.
TEST_F(CheckCalls, NamedCountersAreCapped) {
  const std::u16string longText(100, u'x');
  EXPECT_EQ(checks::incrementNamedCounter(interpreter, u"t_", longText, u"_msgcount"), 1);
  EXPECT_EQ(checks::incrementNamedCounter(interpreter, u"t_", longText + u"y", u"_msgcount"), 2);
  for (int64_t i = 1; i < checks::maxNamedCounters; ++i)
    EXPECT_EQ(checks::incrementNamedCounter(interpreter, u"t_", u"text" + std::u16string(1, char16_t(0x4e00 + i)),
                                            u"_msgcount"),
              1);
  EXPECT_EQ(checks::incrementNamedCounter(interpreter, u"t_", u"one more", u"_msgcount"), 1);
  EXPECT_EQ(checks::incrementNamedCounter(interpreter, u"t_", u"and another", u"_msgcount"), 2);
  EXPECT_EQ(interpreter.variables.find(std::u16string_view(u"t_one more_msgcount")), nullptr);
  EXPECT_EQ(integer(u"t__other_msgcount"), 2);
  // A text that has its counter keeps counting on it.
  EXPECT_EQ(checks::incrementNamedCounter(interpreter, u"t_", u"text" + std::u16string(1, char16_t(0x4e01)),
                                          u"_msgcount"),
            2);
}

// The name of a counter is the prefix, the cut text and the suffix, however long the prefix and the suffix are.
TEST_F(CheckCalls, NamedCountersOfLongPrefixes) {
  const std::u16string prefix(150, u'p');
  const std::u16string suffix = u"_" + std::u16string(20, u's');
  const std::u16string text(100, u't');
  EXPECT_EQ(checks::incrementNamedCounter(interpreter, prefix, text, suffix), 1);
  EXPECT_EQ(checks::incrementNamedCounter(interpreter, prefix, text, suffix), 2);
  EXPECT_EQ(integer((prefix + std::u16string(checks::maxCounterTextLength, u't') + suffix).c_str()), 2);
  EXPECT_EQ(integer((prefix + u"_namedcounters").c_str()), 1);
  EXPECT_EQ(checks::incrementNamedCounter(interpreter, u"short_", u"x", suffix), 1);
  EXPECT_EQ(integer((u"short_x" + suffix).c_str()), 1);
}

// A text given in pieces names the counter of the joined text, cut to the same length wherever the cut falls.
TEST_F(CheckCalls, NamedCountersOfTextPieces) {
  struct Case {
    std::u16string first, second, third;
  };
  const Case cases[] = {
      {u"input", u"_", u"autofocus"},
      {std::u16string(40, u'e'), u"withval", std::u16string(40, u'v')},
      {std::u16string(63, u'e'), u"withval", u"v"},
      {std::u16string(64, u'e'), u"_", u"name"},
      {u"", u"", std::u16string(70, u'n')},
  };
  for (const Case &c : cases) {
    const std::u16string joined = c.first + c.second + c.third;
    EXPECT_EQ(checks::incrementNamedCounter(interpreter, u"p_", {c.first, c.second, c.third}, u"_s"), 1);
    EXPECT_EQ(checks::incrementNamedCounter(interpreter, u"p_", joined, u"_s"), 2);
    EXPECT_EQ(integer((u"p_" + joined.substr(0, checks::maxCounterTextLength) + u"_s").c_str()), 2);
  }
}

} // namespace
