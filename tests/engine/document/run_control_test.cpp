// The run-control builtins on an interpreter bound to an engine: runProgram() with a double of the built-in checks,
// the malformed calls of abortValidation() and getTagName(), and the obsolete element advice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/exception.h"
#include "engine/api/result_class.h"
#include "engine/core/doctype_flags.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/document_area.h"
#include "engine/document/obsolete_advice.h"
#include "engine/program/program_store.h"
#include "engine/program/program_test_util.h"
#include "engine/rules/builtin_checks.h"
#include "engine/rules/interpreter.h"
#include "platform/dialog.h"
#include "platform/text.h"

namespace {

std::string utf8(std::u16string_view s) { return u16::toUtf8(s); }

// Records the programs run; program 2 raises an exception of the class library, program 5 records an error,
// program 8 runs the program inner (when set) on the same interpreter, program 9 sets the document type's flag 0x1.
class RecordingChecks : public BuiltinChecks {
public:
  mutable std::vector<int32_t> ran;
  mutable uint32_t depth = 0; // the interpreter's nesting depth at the last program
  const KZProgramStore *inner = nullptr;
  int32_t runBuiltinProgram(InterpreterW &in, int32_t number, int32_t argument) const override {
    ran.push_back(number);
    depth = in.nestingDepth;
    if (argument != 0) return -99;
    if (number == 8 && inner) in.runTokenizedProgram(inner, in.programTypeMask);
    if (number == 2) throw Exception(u"program two failed");
    if (number == 5) in.errorInfo.setError(77, u"program five stopped");
    if (number == 9) in.engine->docTypeFlags |= 0x1;
    return number * 10;
  }
};

class RunControl : public testing::Test {
protected:
  void SetUp() override {
    registerDocumentBuiltins();
    registerBuiltinChecks(&checks);
    dialog::setPresenter([this](const dialog::MessageBoxRequest &request) {
      boxes.push_back(request);
      return dialog::defaultAnswer(request.flags);
    });
    engine.run.result = &result;
    in.engine = &engine;
  }
  void TearDown() override {
    registerBuiltinChecks(nullptr);
    dialog::setPresenter(nullptr);
    engine.run.result = nullptr;
  }

  // Runs text as a program of kind mask, with the shape bits withoutShape taken off the tokenized program; whether
  // it ended without an exception.
  bool run(std::u16string_view text, uint32_t mask = programStartTag, uint32_t withoutShape = 0) {
    auto program = programtest::tokenizeText(text);
    EXPECT_EQ(programtest::errorCode(*program), 0) << utf8(programtest::errorText(*program));
    program->flags &= ~withoutShape;
    in.reset(InterpreterW::resetVariables);
    try {
      in.runTokenizedProgram(program.get(), mask);
      return true;
    } catch (const Exception &caught) {
      thrown = utf8(caught.message());
      return false;
    }
  }
  int64_t integer(const char16_t *name) {
    const VarStore *v = in.variables.find(name, 1);
    return v && v->type == VarStore::typeInteger ? v->integer : -12345;
  }
  std::string text(const char16_t *name) {
    const char16_t *value = in.variables.getStringValue(name);
    return value ? utf8(value) : "(missing)";
  }
  int32_t errorCode() const { return in.errorInfo.hasError() ? in.errorInfo.code : 0; }
  std::string errorText() const { return in.errorInfo.text ? utf8(in.errorInfo.text->view()) : std::string(); }

  // What a run of program from a nesting depth did: the checks run, the depth of the last one, whether it ended
  // without an exception, the error, the exception's text and the runs counted.
  struct Outcome {
    std::vector<int32_t> ran;
    uint32_t depth = 0;
    bool finished = false;
    int32_t code = 0;
    std::string text, thrown;
    uint64_t runs = 0;
    bool operator==(const Outcome &) const = default;
  };
  Outcome outcome(std::u16string_view program, uint32_t startDepth, uint32_t withoutShape = 0) {
    checks.ran.clear();
    checks.depth = 0;
    thrown.clear();
    in.nestingDepth = startDepth;
    const uint64_t before = in.runCount;
    Outcome o;
    o.finished = run(program, programStartTag, withoutShape);
    in.nestingDepth = 0;
    o.ran = checks.ran;
    o.depth = checks.depth;
    o.code = errorCode();
    o.text = errorText();
    o.thrown = thrown;
    o.runs = in.runCount - before;
    return o;
  }

  RecordingChecks checks;
  std::vector<dialog::MessageBoxRequest> boxes;
  ValEngine engine;
  ResultClass result;
  InterpreterW in;
  std::string thrown;
};

TEST_F(RunControl, RunProgramRunsItsNumbersInOrder) {
  struct Case {
    const char16_t *program;
    std::vector<int32_t> ran;
    int64_t result;
  };
  const Case cases[] = {
      {u"$r = runProgram();", {}, 0},
      {u"$r = runProgram(3);", {3}, 30},
      {u"$r = runProgram(3, 4, 6);", {3, 4, 6}, 60},
      {u"$a = 7; $b = 8; $r = runProgram($a, $b);", {7, 8}, 80},
      {u"$b = 8; $r = runProgram(1, $b, 9);", {1, 8, 9}, 90}, // a folded head, then the rest
      {u"$r = runProgram(3, 5, 6);", {3, 5}, 50},             // an error stops the list
  };
  for (const Case &c : cases) {
    checks.ran.clear();
    run(c.program);
    EXPECT_EQ(checks.ran, c.ran) << utf8(c.program);
    if (!c.ran.empty() && c.ran.back() == 5) {
      EXPECT_EQ(errorCode(), 77) << utf8(c.program); // program 5's error ends the program
    } else {
      EXPECT_EQ(errorCode(), 0) << errorText();
      EXPECT_EQ(integer(u"r"), c.result) << utf8(c.program);
    }
  }
  EXPECT_TRUE(boxes.empty());
}

// A program that is only a test of the document type's flags around a block runs the block when a flag is set and
// nothing else, counted as a run either way; any other program around such a test runs as written.
TEST_F(RunControl, ADocTypeFlagTestAroundTheWholeProgram) {
  struct Case {
    const char16_t *program;
    uint32_t flags;
    std::vector<int32_t> ran;
  };
  const Case cases[] = {
      {u"if (DoctypeFlags & 0x2E2) { runProgram(1); runProgram(3); }", 0x40000, {}},
      {u"if (DoctypeFlags & 0x2E2) { runProgram(1); runProgram(3); }", 0x40002, {1, 3}},
      {u"if (DoctypeFlags & 0x2E2) { runProgram(1); }", 0x200, {1}},
      {u"if (DoctypeFlags & 0x2E2) { runProgram(1); } else { runProgram(3); }", 0x40000, {3}},
      {u"if (DoctypeFlags & 0x2E2) { runProgram(1); } runProgram(4);", 0x40000, {4}},
      {u"if (DoctypeFlags & 0x2E2) { runProgram(1); } elseif (1) { runProgram(6); }", 0x1, {6}},
      {u"if (DoctypeFlags && 0x2E2) { runProgram(1); }", 0x40000, {1}},
      {u"if (DoctypeFlags & 0x2E2 | 1) { runProgram(1); }", 0x1, {1}}, // the operand is 0x2E2 | 1
      {u"if (DoctypeFlags & 0) { runProgram(1); }", 0xFFFFFFFF, {}},
  };
  for (const Case &c : cases) {
    checks.ran.clear();
    engine.docTypeFlags = c.flags;
    const uint64_t runs = in.runCount;
    run(c.program);
    EXPECT_EQ(checks.ran, c.ran) << utf8(c.program) << " flags " << c.flags;
    EXPECT_EQ(in.runCount, runs + 1) << utf8(c.program);
    EXPECT_EQ(errorCode(), 0) << errorText();
  }

  // A store tokenized again holds the new program only: the test of the earlier one no longer ends its runs.
  engine.docTypeFlags = 0x40000;
  auto program = programtest::tokenizeText(u"if (DoctypeFlags & 0x2E2) { runProgram(1); }");
  const auto source = programtest::sourceOf(u"if (DoctypeFlags & 0x2E2) { runProgram(1); } runProgram(4);");
  program->tokenize(source.get(), 0);
  checks.ran.clear();
  in.runTokenizedProgram(program.get(), programStartTag);
  EXPECT_EQ(checks.ran, (std::vector<int32_t>{4}));

  // The same for a program of runProgram() statements only, tokenized again as a longer one.
  program = programtest::tokenizeText(u"runProgram(1); runProgram(3)");
  const auto longer = programtest::sourceOf(u"runProgram(1); $x = 2; runProgram(3)");
  program->tokenize(longer.get(), 0);
  checks.ran.clear();
  in.reset(InterpreterW::resetVariables);
  in.runTokenizedProgram(program.get(), programStartTag);
  EXPECT_EQ(checks.ran, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(integer(u"x"), 2);
}

// A whole program `if (DoctypeFlags & N) { ... }` whose test is true runs its block exactly as the same program does
// when its test is written in another form: the same programs at the same nesting depth, the same error, return or
// exception text, the same runs counted.
TEST_F(RunControl, ADocTypeFlagTestThatHoldsRunsItsBlockAsAnyTestWould) {
  const char16_t *blocks[] = {
      u"{ runProgram(3); runProgram(4); }",
      u"{ runProgram(3); runProgram(5); runProgram(6); }", // program 5's error stops the block
      u"{ runProgram(4, 2, 6); runProgram(7); }",          // program 2's exception ends the program
      u"{ runProgram(3); return 1; runProgram(6); }",
      u"{ $x = 1; if ($x) { runProgram(8); } runProgram(6); }",
      u"{ runProgram(3); }",
      u"{ runProgram(8); runProgram(6); }",  // check 8 runs a program of its own in the middle of the block
      u"{ runProgram(3); runProgram(4) }",   // the last call without its ';' is evaluated as an expression
      u"{ runProgram(3); runProgram(5, 6); runProgram(7); }",
  };
  const auto inner = programtest::tokenizeText(u"runProgram(3); runProgram(4)");
  checks.inner = inner.get();
  engine.docTypeFlags = 0x40002;
  for (const uint32_t startDepth : {0u, 5u, InterpreterW::maxNestingDepth - 8, InterpreterW::maxNestingDepth - 5}) {
    for (const char16_t *block : blocks) {
      const Outcome recognised = outcome(u"if (DoctypeFlags & 0x2E2) " + std::u16string(block), startDepth);
      const Outcome general = outcome(u"if ((DoctypeFlags) & 0x2E2) " + std::u16string(block), startDepth);
      const std::string name = utf8(block) + " at depth " + std::to_string(startDepth);
      EXPECT_FALSE(recognised.ran.empty()) << name;
      EXPECT_TRUE(recognised == general) << name << ": " << recognised.text << recognised.thrown << " / "
                                         << general.text << general.thrown;
      EXPECT_EQ(recognised.runs, general.runs) << name; // the inner program of check 8 is a run of its own
    }
  }
  // Near the bound the test itself reaches it.
  const Outcome atBound = outcome(u"if (DoctypeFlags & 0x2E2) { runProgram(3); }", InterpreterW::maxNestingDepth - 3);
  EXPECT_TRUE(atBound.ran.empty());
  EXPECT_EQ(atBound.code, 2026051501) << atBound.text;
  checks.inner = nullptr;
  EXPECT_TRUE(boxes.empty());
}

// A program of runProgram() statements and tests `if (DoctypeFlags & N) { ... }` of runProgram() statements, one
// after the other, runs exactly as the same program does without its shape marked (through the statement runners):
// the same programs at the same nesting depth, the same error or exception text, the same runs counted, also from
// depths at which a test reaches the nesting bound, and with a flag that a check sets before a later test reads it.
TEST_F(RunControl, ASequenceOfRunProgramsAndDocTypeFlagTestsRunsAsAnyTestWould) {
  const char16_t *programs[] = {
      u"runProgram(3); if (DoctypeFlags & 0x2E2) {runProgram(4);} runProgram(6);",
      u"runProgram(3); if (DoctypeFlags & 0x1) {runProgram(4);} runProgram(6);", // the test fails
      u"if (DoctypeFlags & 0x2E2) { runProgram(3); } runProgram(4)",
      u"if (DoctypeFlags & 0x2E2) { runProgram(3); }; runProgram(4);",
      u"runProgram(3); if (DoctypeFlags & 0x2E2) { runProgram(4); runProgram(6, 7); }",
      u"if (DoctypeFlags & 0x2) { runProgram(3); } if (DoctypeFlags & 0x1) { runProgram(4); } runProgram(6);",
      u"runProgram(9); if (DoctypeFlags & 0x1) { runProgram(4); } runProgram(6);", // check 9 sets flag 0x1
      u"runProgram(5); if (DoctypeFlags & 0x2E2) { runProgram(4); } runProgram(6);", // program 5's error stops it
      u"runProgram(3); if (DoctypeFlags & 0x2E2) { runProgram(4); runProgram(5); runProgram(6); } runProgram(7);",
      u"runProgram(3); if (DoctypeFlags & 0x2E2) { runProgram(4, 2, 6); } runProgram(7);", // program 2's exception
      u"runProgram(4, 2); if (DoctypeFlags & 0x2E2) { runProgram(6); }",
      u"runProgram(3); if (DoctypeFlags & 0x2E2) { runProgram(8); } runProgram(6);", // check 8 runs a program
      u"runProgram(8); if (DoctypeFlags & 0x2E2) { runProgram(3); };",
  };
  const auto inner = programtest::tokenizeText(u"runProgram(3); if (DoctypeFlags & 0x2E2) { runProgram(4); }");
  checks.inner = inner.get();
  constexpr uint32_t bound = InterpreterW::maxNestingDepth;
  for (const uint32_t startDepth : {0u, 5u, bound - 8, bound - 5, bound - 4, bound - 3, bound - 1, bound}) {
    for (const char16_t *text : programs) {
      EXPECT_EQ(programtest::tokenizeText(text)->flags & KZProgramStore::shapeMask,
                KZProgramStore::foldedStatementSequence)
          << utf8(text);
      engine.docTypeFlags = 0x40002;
      const Outcome recognised = outcome(text, startDepth);
      engine.docTypeFlags = 0x40002;
      const Outcome asWritten = outcome(text, startDepth, KZProgramStore::foldedStatementSequence);
      const std::string name = utf8(text) + " at depth " + std::to_string(startDepth);
      if (startDepth < bound - 3) { // nearer the bound a test at the start runs nothing
        EXPECT_FALSE(recognised.ran.empty()) << name;
      }
      EXPECT_TRUE(recognised == asWritten) << name << ": " << recognised.text << recognised.thrown << " / "
                                           << asWritten.text << asWritten.thrown;
    }
  }
  checks.inner = nullptr;
  EXPECT_TRUE(boxes.empty());
}

// A statement that is one call of runProgram() with literal numbers (alone in its program, among other statements
// or in a block) runs exactly as the same call inside an expression does: the same programs at the same nesting
// depth, the same error or exception text, one run counted; at the nesting bound it runs nothing and ends with the
// nesting error.
TEST_F(RunControl, ARunProgramStatementRunsAsTheSameCallInAnExpression) {
  struct Case {
    const char16_t *statements;
    const char16_t *expressions;
  };
  const Case cases[] = {
      {u"runProgram(3)", u"runProgram(3) + 0"},
      {u"runProgram(3, 4, 6);", u"runProgram(3, 4, 6) + 0;"},
      {u"runProgram(3, 5, 6)", u"runProgram(3, 5, 6) + 0"},   // program 5's error stops the list
      {u"runProgram(4, 2, 6);", u"runProgram(4, 2, 6) + 0;"}, // program 2's exception ends the program
      {u"runProgram(3); runProgram(4, 6);", u"runProgram(3) + 0; runProgram(4, 6) + 0;"},
      {u"runProgram(3); runProgram(5); runProgram(6);", u"runProgram(3) + 0; runProgram(5) + 0; runProgram(6) + 0;"},
      {u"runProgram(3); runProgram(4)", u"runProgram(3) + 0; runProgram(4) + 0"},
      {u"runProgram(3); runProgram(4, 2, 6); runProgram(7);",
       u"runProgram(3) + 0; runProgram(4, 2, 6) + 0; runProgram(7) + 0;"},
      {u"runProgram(3); runProgram(4); $x = 1; runProgram(6);",
       u"runProgram(3) + 0; runProgram(4) + 0; $x = 1; runProgram(6) + 0;"},
      {u"runProgram(3);; runProgram(6);", u"runProgram(3) + 0;; runProgram(6) + 0;"},
      {u"{ runProgram(3); runProgram(2); } runProgram(6);", u"{ runProgram(3) + 0; runProgram(2) + 0; } runProgram(6) + 0;"},
      {u"if (1) runProgram(3); else runProgram(4); runProgram(6)",
       u"if (1) runProgram(3) + 0; else runProgram(4) + 0; runProgram(6) + 0"},
  };
  // Near the bound the "+ 0" needs no level of its own: its literal is read at once.
  for (const uint32_t startDepth : {0u, 5u, InterpreterW::maxNestingDepth - 3}) {
    for (const Case &c : cases) {
      const Outcome asStatement = outcome(c.statements, startDepth);
      const Outcome asExpression = outcome(c.expressions, startDepth);
      const std::string name = utf8(c.statements) + " at depth " + std::to_string(startDepth);
      EXPECT_FALSE(asStatement.ran.empty()) << name;
      EXPECT_EQ(asStatement.ran, asExpression.ran) << name;
      EXPECT_EQ(asStatement.depth, asExpression.depth) << name;
      EXPECT_EQ(asStatement.finished, asExpression.finished) << name;
      EXPECT_EQ(asStatement.code, asExpression.code) << name;
      EXPECT_EQ(asStatement.text, asExpression.text) << name;
      EXPECT_EQ(asStatement.thrown, asExpression.thrown) << name;
      EXPECT_EQ(asStatement.runs, 1u) << name;
      EXPECT_EQ(asExpression.runs, 1u) << name;
    }
  }
  for (const uint32_t startDepth : {0u, InterpreterW::maxNestingDepth - 1}) {
    const Outcome asStatement = outcome(u"runProgram(3)", startDepth);
    EXPECT_EQ(asStatement.ran, (std::vector<int32_t>{3})) << startDepth;
    EXPECT_EQ(asStatement.depth, startDepth + 1);
    EXPECT_EQ(asStatement.code, 0) << asStatement.text;
  }
  for (const Case &c : cases) {
    const Outcome asStatement = outcome(c.statements, InterpreterW::maxNestingDepth);
    EXPECT_TRUE(asStatement.ran.empty()) << utf8(c.statements);
    EXPECT_EQ(asStatement.code, 2026051501) << utf8(c.statements);
    EXPECT_EQ(asStatement.text.rfind("program nesting too deep: ", 0), 0u) << asStatement.text;
    EXPECT_EQ(asStatement.runs, 1u) << utf8(c.statements);
  }
  EXPECT_TRUE(boxes.empty());
}

// A check that runs a program of its own in the middle of a run: the outer program goes on after it where it was,
// whether either of them is a lone runProgram() statement or a longer program.
TEST_F(RunControl, ACheckRunsAProgramInTheMiddleOfARun) {
  struct Case {
    const char16_t *outer;
    const char16_t *inner;
    std::vector<int32_t> ran;
  };
  const Case cases[] = {
      {u"runProgram(8)", u"runProgram(3); runProgram(4);", {8, 3, 4}},
      {u"runProgram(8);", u"runProgram(3)", {8, 3}},
      {u"runProgram(8, 6)", u"if (1) { runProgram(4); } runProgram(7);", {8, 4, 7, 6}},
      {u"runProgram(3); runProgram(8); runProgram(6);", u"runProgram(4)", {3, 8, 4, 6}},
      {u"runProgram(3); runProgram(8); runProgram(6);", u"$x = 1; runProgram(4, 3); runProgram(7);",
       {3, 8, 4, 3, 7, 6}},
      {u"$x = 1; runProgram(8); runProgram(6);", u"if (DoctypeFlags & 0x2E2) { runProgram(4); }", {8, 6}},
      {u"$x = 1; runProgram(8); runProgram(6);", u"if (DoctypeFlags & 0x40000) { runProgram(4); }", {8, 4, 6}},
      {u"if (DoctypeFlags & 0x40000) { runProgram(8); runProgram(6); }", u"if (DoctypeFlags & 0x2E2) { runProgram(4); }",
       {8, 6}},
  };
  engine.docTypeFlags = 0x40000;
  for (const Case &c : cases) {
    const auto inner = programtest::tokenizeText(c.inner);
    checks.inner = inner.get();
    checks.ran.clear();
    EXPECT_TRUE(run(c.outer)) << thrown;
    EXPECT_EQ(checks.ran, c.ran) << utf8(c.outer) << " around " << utf8(c.inner);
    EXPECT_EQ(errorCode(), 0) << errorText();
    EXPECT_EQ(in.nestingDepth, 0u) << utf8(c.outer);
    checks.inner = nullptr;
  }
}

TEST_F(RunControl, AnExceptionOfALaterProgramIsShownAndTheNextOnesStillRun) {
  run(u"$a = 1; $b = 2; $c = 3; $r = runProgram($a, $b, $c);");
  EXPECT_EQ(checks.ran, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(integer(u"r"), 30);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(utf8(boxes[0].caption), "Exception");
  EXPECT_EQ(utf8(boxes[0].text), "2020101900: 2, program two failed");
  EXPECT_TRUE(boxes[0].flags & dialog::MB_ICONERROR);

  // The same exception in the first program ends the call and the program.
  checks.ran.clear();
  boxes.clear();
  EXPECT_FALSE(run(u"$a = 2; $b = 3; $r = runProgram($a, $b); $after = 1;"));
  EXPECT_EQ(checks.ran, (std::vector<int32_t>{2}));
  EXPECT_TRUE(boxes.empty());
  EXPECT_NE(thrown.find("2011041269: "), std::string::npos) << thrown;
}

TEST_F(RunControl, RunProgramKeepsTheRunsPastAMissingParenthesis) {
  run(u"$a = 4; $b = 5; $r = runProgram($a $b);");
  EXPECT_EQ(checks.ran, (std::vector<int32_t>{4}));
  EXPECT_EQ(errorCode(), 98012903) << errorText();
}

TEST_F(RunControl, AbortValidationSetsTheAbortBitOnlyForAWholeCall) {
  run(u"abortValidation(1);");
  EXPECT_NE(errorCode(), 0);
  EXPECT_NE(errorText().find("right parenthesis"), std::string::npos) << errorText();
  EXPECT_FALSE(engine.runFlags & ValEngine::runAbort);
  run(u"abortValidation();");
  EXPECT_EQ(errorCode(), 0) << errorText();
  EXPECT_TRUE(engine.runFlags & ValEngine::runAbort);
}

TEST_F(RunControl, GetTagNameOnlyInProgramsOfATag) {
  markupRunOf(engine).currentToken->tagParts.create(0)->name.setString(u"Div");
  run(u"$n = getTagName();", programStartTag);
  EXPECT_EQ(errorCode(), 0) << errorText();
  EXPECT_EQ(text(u"n"), "Div");
  run(u"$n = getTagName();", programText);
  EXPECT_EQ(errorCode(), 2013070200);
  EXPECT_NE(errorText().find("getTagName()"), std::string::npos) << errorText();
  run(u"$n = getTagName;", programEndTag);
  EXPECT_EQ(errorCode(), 98012902) << errorText();
}

TEST_F(RunControl, ObsoleteElementAdvice) {
  struct Case {
    const char16_t *name;
    uint32_t flags;
    uint32_t docTypeFlags;
    int32_t msgidIn;
    const char *advice;
    int32_t msgid;
  };
  const Case cases[] = {
      {u"CENTER", 0, doctype::notYetClassified, -1, "Use CSS instead.", 2018102500},
      {u"center", 0, doctype::notYetClassified, 455, "Use CSS instead.", 455},
      {u"acronym", 0, doctype::notYetClassified, -1, "Use <abbr> instead.", -1},
      {u"big", 0, doctype::notYetClassified, -1, "", -1},
      {u"font", 0, doctype::notYetClassified, -1, "", -1},
      {u"menuitem", 1, doctype::html40, -1,
       "To implement a custom context menu, use script to handle the contextmenu "
       "event.",
       2020020502},
      {u"menuitem", 1, doctype::html5, -1,
       "To implement a custom context menu, use script to handle the contextmenu "
       "event.",
       2019061404},
      {u"menuitem", 0, doctype::html5, -1, "", -1},
      {u"keygen", 0, doctype::html5, -1, "", -1},
      {u"keygen", 1, doctype::html5, -1, "This element was removed in HTML5 and has limited or no support.",
       2019061403},
      {u"rtc", 0, doctype::html5, -1,
       "Provide the ruby base directly inside the <ruby> element or use nested <ruby> elements.", 2022110206},
      {u"div", 0, doctype::html5, -1, "", -1},
  };
  for (const Case &c : cases) {
    engine.docTypeFlags = c.docTypeFlags;
    StrStore out(u"old text");
    int32_t msgid = c.msgidIn;
    obsolete_advice::getObsoleteElementAdvice(engine, out, c.name, &msgid, c.flags);
    EXPECT_EQ(utf8(out.view()), c.advice) << utf8(c.name);
    EXPECT_EQ(msgid, c.msgid) << utf8(c.name);
  }
  StrStore out;
  obsolete_advice::getObsoleteElementAdvice(engine, out, u"marquee", nullptr, 0);
  EXPECT_NE(utf8(out.view()).find("marquee"), std::string::npos) << utf8(out.view());
}

} // namespace
