// The interpreter object and its runners: program types, whole programs, named functions, the nesting bound, the
// index of the generic keywords and the binding to an engine.
#include "engine/rules/interpreter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/error_info.h"
#include "base/file_store.h"
#include "engine/program/program_keywords.h"
#include "engine/program/program_store.h"
#include "engine/program/program_test_util.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

using programtest::tokenizeText;

std::string utf8(std::u16string_view s) { return u16::toUtf8(s); }

std::string errorText(const InterpreterW &interpreter) {
  return interpreter.errorInfo.text ? utf8(interpreter.errorInfo.text->view()) : std::string();
}

// Searching backwards from position 0 can match at the start and nowhere else, so the rest of a
// long message is not scanned.
bool startsWith(const std::string &text, const std::string &prefix) { return text.rfind(prefix, 0) == 0; }

// The integer of a variable, or a marker when it is missing or not an integer.
int64_t intVariable(InterpreterW &interpreter, const char16_t *name) {
  ValueClass *v = interpreter.variables.find(std::u16string_view(name));
  // A missing variable and one of another type give the same marker. Tests that need to prove
  // absence call variables.find and compare with nullptr.
  if (!v || v->type != VarStore::typeInteger) return -999999;
  return v->integer;
}

class InterpreterRun : public ::testing::Test {
protected:
  InterpreterW interpreter;
  // The interpreter shares the tokens of this program instead of copying them, so it has to stay
  // alive for as long as functions are run.
  std::unique_ptr<KZProgramStore> functions;

  // Tokenizes text as the configuration's function program and hands it to the interpreter.
  void useFunctions(std::u16string_view text) {
    // Function programs are tokenized with a function table here; whole programs, in runProgram
    // below, are not.
    functions = tokenizeText(text, KZProgramStore::withFunctionTable);
    ASSERT_EQ(programtest::errorCode(*functions), 0) << utf8(programtest::errorText(*functions));
    interpreter.setFunctionProgram(functions.get());
  }

  // The result is 2 without a function program and 1 for a missing function under allowMissing. A
  // 0 does not mean success: it also comes back when the function is undefined or an earlier error
  // kept it from running, so errorInfo has to be checked too.
  int run(const char16_t *name, uint32_t flags, VarStore &result, int64_t start = -1) {
    return interpreter.runFunction(result, name, start, flags);
  }
  int run(const char16_t *name, uint32_t flags) {
    VarStore result;
    return run(name, flags, result);
  }

  // Tokenizes and runs a whole program with the given mask.
  void runProgram(std::u16string_view text, uint32_t mask = programStartTag) {
    // The program is freed when this helper returns. Variables belong to the interpreter, so they
    // can be carried to the next run.
    auto program = tokenizeText(text);
    ASSERT_EQ(programtest::errorCode(*program), 0) << utf8(programtest::errorText(*program));
    interpreter.runTokenizedProgram(program.get(), mask);
  }
};

// --- the object and the program types --------------------------------------------------------------------------------

TEST_F(InterpreterRun, NewInterpreterRunsNoNamedFunction) {
  VarStore result;
  // Having no function program at all is no error, even without allowMissing.
  EXPECT_EQ(run(u"onStartValidation", 0, result), 2);
  EXPECT_FALSE(interpreter.errorInfo.hasError());
}

TEST_F(InterpreterRun, CheckProgramTypeAcceptsAnyBitOfTheMask) {
  struct Case {
    uint32_t running;
    uint32_t required;
    bool accepted;
  };
  // One common bit is enough: a start tag passes a mask that also admits end tags and link checks.
  // A running mask of 0 shares no bit with anything and is refused.
  const Case cases[] = {
      {programStartTag, programMaskCurrentTag, true},
      {programEndTag, programMaskCurrentTag, true},
      {programLinkCheck, programMaskCurrentTag, true},
      {programAttributeValue, programMaskCurrentTag, true},
      {programStartValidation, programMaskCurrentTag, false},
      {programComment, programMaskCurrentTag, false},
      {programNamedFunction, programMaskCurrentTag, false},
      {programEndTag, programMaskStartTagAtts, false},
      {programNamedFunction | programFunctionElement, programMaskCurrentElement, true},
      {0, programConfigLoading, false},
  };
  for (const Case &c : cases) {
    // An error that is already held makes the check fail whatever the masks are. Without this line
    // a refused case would spoil the accepted one after it.
    interpreter.errorInfo.clear();
    interpreter.programTypeMask = c.running;
    EXPECT_EQ(interpreter.checkProgramType(c.required, u"getTagName()"), c.accepted) << std::hex << c.running;
    EXPECT_EQ(interpreter.errorInfo.hasError(), !c.accepted) << std::hex << c.running;
  }
}

TEST_F(InterpreterRun, CheckProgramTypeRefusalText) {
  interpreter.programTypeMask = programStartValidation;
  EXPECT_FALSE(interpreter.checkProgramType(programMaskCurrentTag, u"getTagName()"));
  EXPECT_EQ(interpreter.errorInfo.code, 2013070200);
  EXPECT_EQ(errorText(interpreter), "cannot do this or use this function in this program type: getTagName()");
  StrStore full;
  // The stored text lacks the number; getText puts the code and a colon before it.
  interpreter.errorInfo.getText(full);
  EXPECT_EQ(utf8(full.view()),
            "2013070200: cannot do this or use this function in this program type: getTagName()");
}

TEST_F(InterpreterRun, CheckProgramTypeKeepsAnEarlierError) {
  interpreter.programTypeMask = programStartTag;
  interpreter.errorInfo.setError(12345, u"first");
  // The masks alone would be accepted here. The false comes from the held error, which also keeps
  // its code and text.
  EXPECT_FALSE(interpreter.checkProgramType(programMaskCurrentTag, u"getTagName()"));
  EXPECT_EQ(interpreter.errorInfo.code, 12345);
  EXPECT_EQ(errorText(interpreter), "first");
}

// --- named functions ------------------------------------------------------------------------------------------------

TEST_F(InterpreterRun, MissingFunctionIsNoErrorWithAllowMissing) {
  useFunctions(u"function onOther() { $a = 1; }");
  EXPECT_EQ(run(u"onEndingValidation", InterpreterW::allowMissing), 1);
  EXPECT_FALSE(interpreter.errorInfo.hasError());
  // The other function in the program must not run in place of the missing one.
  EXPECT_EQ(interpreter.variables.find(u"a"), nullptr);
}

TEST_F(InterpreterRun, MissingFunctionWithoutAllowMissingIsAnError) {
  useFunctions(u"function onOther() { $a = 1; }");
  // The return value is 0 as after a good run; the error code is what tells the two apart.
  EXPECT_EQ(run(u"onNothing", 0), 0);
  EXPECT_EQ(interpreter.errorInfo.code, 99121301);
  EXPECT_TRUE(startsWith(errorText(interpreter), "call to undefined function 'onNothing()' (source: ..."))
      << errorText(interpreter);
}

TEST_F(InterpreterRun, FunctionDefinedTwiceRunsBothDefinitionsInOrder) {
  useFunctions(u"function first() { $a = 1; return 10; }\n"
               u"function second() { $c = 3; }\n"
               u"function first() { $b = $a + 1; return 20; }");
  VarStore result;
  // The return in the first definition ends that definition and not the call. The second one
  // therefore still runs and sees $a = 1, so $b = 2, and its 20 replaces the 10 as the result.
  EXPECT_EQ(run(u"first", 0, result), 0);
  EXPECT_FALSE(interpreter.errorInfo.hasError()) << errorText(interpreter);
  EXPECT_EQ(intVariable(interpreter, u"a"), 1);
  EXPECT_EQ(intVariable(interpreter, u"b"), 2);
  EXPECT_EQ(interpreter.variables.find(u"c"), nullptr);
  ASSERT_EQ(result.type, VarStore::typeInteger);
  EXPECT_EQ(result.integer, 20);
  // The mark that a return leaves on the cursor is cleared again, or the next run on the same
  // cursor could take itself for finished.
  EXPECT_EQ(interpreter.functionCursor->returned, 0);
}

TEST_F(InterpreterRun, StartIndexSkipsEarlierDefinitions) {
  useFunctions(u"function first() { $a = 1; } function first() { $b = 2; }");
  VarStore result;
  // Definitions are counted from 0 across the program. Starting at 1 passes over the first
  // definition of the same name and runs the second.
  EXPECT_EQ(run(u"first", 0, result, 1), 0);
  EXPECT_EQ(interpreter.variables.find(u"a"), nullptr);
  EXPECT_EQ(intVariable(interpreter, u"b"), 2);
}

TEST_F(InterpreterRun, ValueOfTheLastStatementOfTheLastDefinition) {
  useFunctions(u"function first() { $a = 4; 7; } function first() { $b = $a + 1; $b + 'x'; }");
  VarStore result;
  // Without a return, the value of the last statement counts. The 7 of the first definition is
  // replaced by 5 + 'x', which joins to the text "5x".
  EXPECT_EQ(run(u"first", 0, result), 0);
  ASSERT_EQ(result.type, VarStore::typeString) << errorText(interpreter);
  EXPECT_EQ(utf8(result.stringView()), "5x");
  EXPECT_EQ(intVariable(interpreter, u"b"), 5);
}

TEST_F(InterpreterRun, DefinitionWithoutParenthesesNamesTheTokenFound) {
  useFunctions(u"function first { $a = 1; }");
  // The error appears when the function is called and not while tokenizing, since useFunctions has
  // already checked that the program has no token error.
  EXPECT_EQ(run(u"first", 0), 0);
  EXPECT_EQ(interpreter.errorInfo.code, 98012902);
  EXPECT_TRUE(startsWith(errorText(interpreter),
                         "misplaced or missing left parenthesis where token '{' found for function definition"))
      << errorText(interpreter);
  EXPECT_EQ(interpreter.variables.find(u"a"), nullptr);
}

TEST_F(InterpreterRun, MaskOfNamedFunctions) {
  useFunctions(u"function first() { $a = 1; }");
  // On its own: the error is cleared and the mask becomes the named-function bit.
  interpreter.programTypeMask = programStartTag;
  interpreter.errorInfo.setError(5, u"old");
  EXPECT_EQ(run(u"first", 0), 0);
  EXPECT_FALSE(interpreter.errorInfo.hasError());
  EXPECT_EQ(interpreter.programTypeMask, uint32_t{programNamedFunction});

  // Keeping the state: the caller's mask stays; the element bit is added only while the function runs.
  interpreter.programTypeMask = programEndTag;
  EXPECT_EQ(run(u"first", InterpreterW::keepState | InterpreterW::elementContext), 0);
  EXPECT_EQ(interpreter.programTypeMask, uint32_t{programEndTag});

  // Keeping the state also keeps an error: nothing runs.
  interpreter.variables.clear();
  interpreter.errorInfo.setError(5, u"old");
  EXPECT_EQ(run(u"first", InterpreterW::keepState), 0);
  EXPECT_EQ(interpreter.errorInfo.code, 5);
  EXPECT_EQ(interpreter.variables.find(u"a"), nullptr);
}

TEST_F(InterpreterRun, FunctionCursorPositionIsPutBack) {
  useFunctions(u"function first() { $a = 1; }");
  // Position 3 stands for a caller that is in the middle of the same token list. It must find its
  // place again after the call, whatever the function itself has read.
  interpreter.functionCursor->cursor = 3;
  run(u"first", 0);
  EXPECT_EQ(interpreter.functionCursor->cursor, 3u);
  EXPECT_EQ(interpreter.functionCursor->returned, 0);
}

// --- whole programs -------------------------------------------------------------------------------------------------

TEST_F(InterpreterRun, EmptyProgramChangesNothing) {
  // The mask and the error are set beforehand to values a run would replace, so both calls show
  // that nothing was touched. The run count stays at 0 too.
  interpreter.programTypeMask = programStartValidation;
  interpreter.errorInfo.setError(7, u"kept");
  interpreter.runTokenizedProgram(nullptr, programStartTag);
  auto empty = tokenizeText(u"");
  interpreter.runTokenizedProgram(empty.get(), programStartTag);
  EXPECT_EQ(interpreter.programTypeMask, uint32_t{programStartValidation});
  EXPECT_EQ(interpreter.errorInfo.code, 7);
  EXPECT_EQ(interpreter.runCount, 0u);
}

TEST_F(InterpreterRun, ProgramRunsWithItsMaskAndKeepsVariables) {
  // A run clears the error of the run before it; otherwise this program would not start.
  interpreter.errorInfo.setError(7, u"old");
  runProgram(u"$a = 1; $b = $a + 2;", programAttribute);
  EXPECT_FALSE(interpreter.errorInfo.hasError()) << errorText(interpreter);
  EXPECT_EQ(interpreter.programTypeMask, uint32_t{programAttribute});
  EXPECT_EQ(interpreter.runCount, 1u);
  EXPECT_EQ(intVariable(interpreter, u"b"), 3);
  // Variables persist from run to run.
  runProgram(u"$c = $b * 2;", programText);
  EXPECT_EQ(intVariable(interpreter, u"c"), 6);
  EXPECT_EQ(interpreter.runCount, 2u);
}

TEST_F(InterpreterRun, StrayClosingBracketEndsTheProgramInsteadOfLooping) {
  // The same bracket is tried at the top level and inside a block, since each level has its own
  // loop over statements that has to stop at it.
  for (const char16_t *text : {u"$a = 1; ] $b = 2;", u"$a = 1; if 1 { ] } $b = 2;"}) {
    // Without this, the $a of the first program would satisfy the check for the second.
    interpreter.variables.clear();
    runProgram(text);
    EXPECT_EQ(interpreter.errorInfo.code, 2012051801) << utf8(text);
    EXPECT_TRUE(startsWith(errorText(interpreter), "bad token ']' where expression or function expected"))
        << errorText(interpreter);
    EXPECT_EQ(intVariable(interpreter, u"a"), 1);
    EXPECT_EQ(interpreter.variables.find(u"b"), nullptr);
  }
}

// An internal failure inside a run (the increment of a float raises) reaches the owner with every runner's id.
TEST_F(InterpreterRun, ExceptionsNameEveryRunnerTheyPass) {
  auto program = tokenizeText(u"$x = 1.5; $x++;");
  // The failure leaves the interpreter as a C++ exception and not through errorInfo, so it has to
  // be caught here.
  try {
    interpreter.runTokenizedProgram(program.get(), programStartTag);
    FAIL() << "no exception";
  } catch (const Exception &e) {
    const std::string message = utf8(e.message());
    // Each runner puts its own number in front as the exception passes, so the outermost comes
    // first. The texts are compared from the start to fix that order.
    EXPECT_TRUE(startsWith(message, "2011062801: Exception: 2011041179: Exception: 2012051810: Exception: "))
        << message;
    EXPECT_NE(message.find("2012051706 in InterpreterW::processVariable(): Exception: 2012051701"),
              std::string::npos)
        << message;
  }

  useFunctions(u"function first() { $x = 1.5; $x++; }");
  // A position other than 0 shows that the cursor is put back on the way out of an exception as
  // well, and not just after a normal end.
  interpreter.functionCursor->cursor = 2;
  try {
    run(u"first", 0);
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_TRUE(startsWith(utf8(e.message()), "2011041240: Exception: 2012051810: ")) << utf8(e.message());
  }
  EXPECT_EQ(interpreter.functionCursor->cursor, 2u);
  EXPECT_EQ(interpreter.functionCursor->returned, 0);
}

// --- the generic keywords -------------------------------------------------------------------------------------------

TEST_F(InterpreterRun, UnavailableBuiltinEndsTheProgram) {
  runProgram(u"$a = 1; $x = checkStringEx($list, 'v'); $b = 2;");
  EXPECT_EQ(interpreter.errorInfo.code, InterpreterW::errUnavailableBuiltin);
  EXPECT_TRUE(startsWith(errorText(interpreter), "unavailable function 'checkStringEx()' (source: ..."))
      << errorText(interpreter);
  EXPECT_NE(errorText(interpreter).find("[[[ checkStringEx ]]]"), std::string::npos) << errorText(interpreter);
  // The statement before the failing call keeps its effect; the assignment after it is not
  // reached.
  EXPECT_EQ(intVariable(interpreter, u"a"), 1);
  EXPECT_EQ(interpreter.variables.find(u"b"), nullptr);
}

// Calls the keyword that a one-token program holds, with the cursor after it.
bool callKeyword(InterpreterW &interpreter, const char16_t *text, VarStore &result) {
  auto program = tokenizeText(text);
  KZProgramStore cursor;
  // The second store reads the tokens that program holds, so program has to live until the call
  // has returned.
  cursor.assignTokens(*program);
  // Errors found while reading have to land in the interpreter's errorInfo, which is where the
  // tests look for them.
  cursor.errorInfo = &interpreter.errorInfo;
  // nextToken also moves the cursor behind the keyword, which is where callGenericBuiltin expects
  // it. An empty program has no token and gives false.
  const ProgramToken *keyword = cursor.nextToken();
  return keyword && interpreter.callGenericBuiltin(result, cursor, *keyword);
}

TEST_F(InterpreterRun, UnavailableBuiltinLeavesTheDefaultOfItsWay) {
  struct Case {
    const char16_t *keyword;
    int type;
  };
  const Case cases[] = {
      {u"checkStringEx", VarStore::typeInteger}, {u"checkArrayKeys", VarStore::typeInteger},
      {u"setFlag", VarStore::typeInteger},      {u"getValueString", VarStore::typeString},
  };
  for (const Case &c : cases) {
    interpreter.errorInfo.clear();
    VarStore result;
    // The result is filled with a value of the type that is not expected: a text before integer
    // keywords, the integer 9 before the one that gives a text. A call that left it untouched
    // would fail the type check.
    result.setString(u"before");
    if (c.type == VarStore::typeString) result.setInteger(9);
    EXPECT_TRUE(callKeyword(interpreter, c.keyword, result)) << utf8(c.keyword);
    EXPECT_EQ(result.type, c.type) << utf8(c.keyword);
    EXPECT_EQ(interpreter.errorInfo.code, InterpreterW::errUnavailableBuiltin) << utf8(c.keyword);
    EXPECT_TRUE(startsWith(errorText(interpreter), "unavailable function '" + utf8(c.keyword) + "()'"));
  }
  // A keyword without a body does not replace an earlier error.
  interpreter.errorInfo.setError(3, u"first");
  VarStore result;
  callKeyword(interpreter, u"addValue", result);
  EXPECT_EQ(interpreter.errorInfo.code, 3);
}

TEST_F(InterpreterRun, KeywordsEvaluatedElsewhereAreNotTaken) {
  for (const char16_t *keyword : {u"return", u"else", u"isEmpty", u"setToVar", u"arrayLength"}) {
    VarStore result;
    // False without an error tells the caller to evaluate the keyword elsewhere, so both are
    // checked together.
    EXPECT_FALSE(callKeyword(interpreter, keyword, result)) << utf8(keyword);
    EXPECT_FALSE(interpreter.errorInfo.hasError()) << utf8(keyword);
  }
}

TEST_F(InterpreterRun, KeywordsAnsweredInline) {
  interpreter.destructiveFunctionsEnabled = 1;
  // The keywords stand without parentheses and are still answered. Any error would end the program
  // and leave the later variables missing.
  runProgram(u"$w = isWindows; $d = isDestructiveFunctionsEnabled; $p = hasPHPScript; "
             u"$c = isCustomElementsEnabled;");
  EXPECT_FALSE(interpreter.errorInfo.hasError()) << errorText(interpreter);
  EXPECT_EQ(intVariable(interpreter, u"w"), 1);
  EXPECT_EQ(intVariable(interpreter, u"d"), 1);
  EXPECT_EQ(intVariable(interpreter, u"p"), 0); // no engine
  EXPECT_EQ(intVariable(interpreter, u"c"), 0); // no settings handle
}

// The argument readers: a literal that is the whole argument, and one that an operator or a call on it uses.
TEST_F(InterpreterRun, ArgumentReadersTakeLiteralsAsEvaluationWould) {
  struct Case {
    const char16_t *arguments;
    int64_t integer;
    const char *text;
  };
  const Case cases[] = {
      {u"7, 'ab')", 7, "ab"},
      {u"7 + 1, 'ab' + $s)", 8, "abc"},
      {u"'12', 5)", 12, "5"},
      {u"(3), ('x'))", 3, "x"},
  };
  // $s holds "c", so that 'ab' + $s must give "abc". A reader that took the literal 'ab' as the
  // whole argument would stop at "ab".
  interpreter.variables.setString(u"s", StrStore(u"c"));
  for (const Case &c : cases) {
    SCOPED_TRACE(utf8(c.arguments));
    // The '(' balances the ')' that ends each argument list. Position 1 below steps over it.
    auto program = tokenizeText(u"(" + std::u16string(c.arguments)); // the readers start after the '('
    ASSERT_EQ(programtest::errorCode(*program), 0) << utf8(programtest::errorText(*program));
    KZProgramStore cursor;
    cursor.assignTokens(*program);
    cursor.cursor = 1;
    cursor.errorInfo = &interpreter.errorInfo;
    interpreter.errorInfo.clear();
    EXPECT_EQ(interpreter.evaluateInt(cursor), c.integer);
    // evaluateInt stops in front of the comma, which has to be consumed before the second argument
    // is read. For "7 + 1, ..." it must pass the plus sign first and give 8.
    ASSERT_TRUE(cursor.expectComma(u""));
    // The old content shows that the reader replaces the text and does not append to it.
    StrStore text(u"dropped");
    interpreter.evaluateString(text, cursor);
    EXPECT_EQ(utf8(text.view()), c.text);
    // tokenAt looks at the token without moving the cursor.
    const ProgramToken *next = cursor.tokenAt(cursor.cursor); // the readers stop at the ')'
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->type, tokCloseParen);
    EXPECT_FALSE(interpreter.errorInfo.hasError()) << errorText(interpreter);
  }
  // With an error held nothing is read: 0 and the empty text, the cursor where it was.
  auto program = tokenizeText(u"(7, 'ab')");
  KZProgramStore cursor;
  cursor.assignTokens(*program);
  cursor.cursor = 1;
  cursor.errorInfo = &interpreter.errorInfo;
  // A held error makes both readers return at once. The cursor still stands at 1, although a
  // readable 7 follows.
  interpreter.errorInfo.setError(1, u"held");
  EXPECT_EQ(interpreter.evaluateInt(cursor), 0);
  EXPECT_EQ(cursor.cursor, 1u);
  StrStore text(u"dropped");
  interpreter.evaluateString(text, cursor);
  EXPECT_TRUE(text.view().empty());
  interpreter.errorInfo.clear();
}

// Programs run one after another: each run starts at its program's first token, without the returned mark of the run
// before.
TEST_F(InterpreterRun, ProgramsRunOneAfterAnother) {
  // The return has to end the run before $n = 100. If its mark were carried into the next run, $n
  // would not reach 3 after three rounds, as $n++ counts up from a missing variable to 1, 2 and 3.
  auto first = tokenizeText(u"$n++; return; $n = 100;");
  auto second = tokenizeText(u"$m++;");
  ASSERT_EQ(programtest::errorCode(*first), 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(interpreter.runTokenizedProgram(first.get(), programStartTag));
    EXPECT_TRUE(interpreter.runTokenizedProgram(second.get(), programAttribute));
  }
  EXPECT_EQ(intVariable(interpreter, u"n"), 3);
  EXPECT_EQ(intVariable(interpreter, u"m"), 3);
  // The depth has returned to 0, so each run gave back the cursor it used. The count covers both
  // programs: 3 * 2 = 6.
  EXPECT_EQ(interpreter.runCursorDepth, 0u);
  EXPECT_EQ(interpreter.runCount, 6u);
}

// --- binding to an engine -------------------------------------------------------------------------------------------

// The engine served by the test: one fake engine with a settings handle, a function program, predefined variables
// and flags, registered for the length of each test.
struct FakeEngine : InterpreterEngine {
  // A handle other than 0 lets the tests see that the interpreter took it from the engine, and
  // getFlag rejects any other with -2.
  int64_t handle = 7;
  const KZProgramStore *functions = nullptr;
  SymbolValueStore predefined;
  uint32_t flags = 0;

  int64_t settingsHandle(const ValEngine *) const override { return handle; }
  ZazuverivBaseClass *settingsObject(int64_t) const override { return nullptr; }
  const KZProgramStore *functionProgram(const ValEngine *) const override { return functions; }
  // The address of a member is returned, so the caller gets a store even when no variable was
  // predefined. The interpreter reads it during attach.
  const SymbolValueStore *predefinedVariables(const ValEngine *) const override { return &predefined; }
  uint32_t runFlags(const ValEngine *) const override { return flags; }
  int32_t getFlag(int64_t flagHandle, int32_t id, uint32_t mask) const override {
    // The answer -2 for a foreign handle differs from the 0 for a flag that is off, so a call with
    // a wrong handle can be told apart.
    if (flagHandle != handle) return -2;
    if (id == 1039) return 1;
    return (id == 1021 && mask == 0x40000) ? 1 : 0;
  }
};

class InterpreterWithEngine : public InterpreterRun {
protected:
  FakeEngine engine;
  const InterpreterEngine *saved = nullptr;

  void SetUp() override {
    // The engine registered so far has to be fetched before the fake one takes its place;
    // afterwards interpreterEngine() would return the fake.
    saved = &interpreterEngine();
    registerInterpreterEngine(&engine);
  }
  // This runs before the members are destroyed, so the registration does not outlast the fake
  // engine it points to.
  void TearDown() override { registerInterpreterEngine(saved); }
  // The pointer serves as an identity. The fake engine's methods ignore it, so its real type does
  // not matter to them.
  ValEngine *enginePointer() { return reinterpret_cast<ValEngine *>(&engine); }
};

TEST_F(InterpreterWithEngine, AttachTakesTheEnginesSettingsAndFunctions) {
  auto program = tokenizeText(u"function onStart() { $s = $pre + 1; }", KZProgramStore::withFunctionTable);
  engine.functions = program.get();
  engine.predefined.setInteger(u"pre", 41);
  // The count, the error and the variable are leftovers that attaching must remove. Without them
  // the checks below would also pass if attaching cleared nothing.
  interpreter.runCount = 5;
  interpreter.errorInfo.setError(1, u"old");
  interpreter.variables.setInteger(u"stale", 1);

  interpreter.attachEngine(enginePointer());
  EXPECT_EQ(interpreter.engine, enginePointer());
  EXPECT_EQ(interpreter.settingsHandle, 7);
  EXPECT_EQ(interpreter.runCount, 0u);
  EXPECT_FALSE(interpreter.errorInfo.hasError());
  EXPECT_EQ(interpreter.variables.find(u"stale"), nullptr);
  EXPECT_EQ(intVariable(interpreter, u"pre"), 41);
  ASSERT_NE(interpreter.functionCursor, nullptr);
  // The same token list is used on both sides, so program has to outlive the interpreter's use of
  // it.
  EXPECT_EQ(interpreter.functionCursor->tokens, program->tokens); // shared, not copied

  EXPECT_EQ(run(u"onStart", 0), 0);
  // $pre comes from the engine's predefined variables, so 41 + 1 shows that they were in place
  // before the function ran.
  EXPECT_EQ(intVariable(interpreter, u"s"), 42);

  // The predefined variables are merged on the first attach only.
  interpreter.attachEngine(enginePointer());
  EXPECT_EQ(interpreter.variables.find(u"pre"), nullptr);
  EXPECT_EQ(interpreter.variables.find(u"s"), nullptr);
}

TEST_F(InterpreterWithEngine, ResetClearsVariablesOnlyWithItsFlag) {
  interpreter.variables.setInteger(u"v", 1);
  interpreter.errorInfo.setError(1, u"old");
  // The error goes with every reset, while the variables need the flag. That lets programs of one
  // job hand variables on.
  interpreter.reset(0);
  EXPECT_FALSE(interpreter.errorInfo.hasError());
  EXPECT_EQ(intVariable(interpreter, u"v"), 1);
  interpreter.reset(InterpreterW::resetVariables);
  EXPECT_EQ(interpreter.variables.find(u"v"), nullptr);
}

TEST_F(InterpreterWithEngine, DestructiveFunctionsFlagAndInlineKeywords) {
  // The setter reduces its argument to 0 or 1: the negative value switches the functions off, and
  // 7 is stored as 1.
  interpreter.setDestructiveFunctionsFlag(-1);
  EXPECT_EQ(interpreter.destructiveFunctionsEnabled, 0);
  interpreter.setDestructiveFunctionsFlag(7);
  EXPECT_EQ(interpreter.destructiveFunctionsEnabled, 1);

  engine.flags = 0x400;
  interpreter.attachEngine(enginePointer());
  runProgram(u"$p = hasPHPScript; $c = isCustomElementsEnabled; $d = isDestructiveFunctionsEnabled;");
  EXPECT_FALSE(interpreter.errorInfo.hasError()) << errorText(interpreter);
  EXPECT_EQ(intVariable(interpreter, u"p"), 1);
  EXPECT_EQ(intVariable(interpreter, u"c"), 1);
  EXPECT_EQ(intVariable(interpreter, u"d"), 1);
}

TEST_F(InterpreterWithEngine, SetFunctionProgramReplacesAndDrops) {
  auto first = tokenizeText(u"function first() { $a = 1; }", KZProgramStore::withFunctionTable);
  interpreter.setFunctionProgram(first.get());
  ASSERT_NE(interpreter.functionCursor, nullptr);
  EXPECT_EQ(interpreter.functionCursor->tokens, first->tokens);
  interpreter.setFunctionProgram(nullptr);
  // Dropping the program removes the cursor itself, so code that reads functionCursor has to allow
  // for null. A call then returns 2, as on a new interpreter.
  EXPECT_EQ(interpreter.functionCursor, nullptr);
  EXPECT_EQ(run(u"first", 0), 2);
  // The program itself is untouched.
  EXPECT_GT(first->count, 0u);
}

} // namespace
