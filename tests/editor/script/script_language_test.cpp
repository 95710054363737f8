// The editor's dialect of the rule language: its name table, calls of names it does not know, function runs and
// their progress line.
#include <gtest/gtest.h>

#include "editor/script/script_names.h"
#include "engine/program/program_keywords.h"
#include "engine/rules/rules_ids.h"
#include "script_support.h"
#include "wizard/core/batch_options.h"

using scripttest::ScriptedJob;

namespace {

TEST(ScriptNames, KnowsTheEditorsNamesAndLeavesTheDocumentOnesPlain) {
  struct Case {
    std::u16string_view name;
    int32_t kind; // 0: not in the table
  };
  const Case cases[] = {
      {u"stripos", 148},         {u"getStringStartIndex", 148}, {u"getValueInt", 92},   {u"array", 0},
      {u"array_search", 0},      {u"getHashString", 0},        {u"setFlag", 0},         {u"addValue", 0},
      {u"isValueInArray", 0},    {u"Message", 0},              {u"isBatchWizardJob", 0}, {u"CurrentTarget", 20001},
      {u"CurrentTargetWithRedirect", 20002}, {u"ProgressMessage", 20003}, {u"addTarget", 20004},
      {u"addTarget_ASync", 20005}, {u"getEngineVar", 20006},  {u"ShellExecute", 53},   {u"writeFile", 164},
  };
  for (const Case &c : cases) {
    const ProgramKeyword *row = editorscript::findScriptKeyword(c.name);
    if (c.kind == 0) {
      EXPECT_EQ(row, nullptr) << std::string(c.name.begin(), c.name.end());
    } else {
      ASSERT_NE(row, nullptr) << std::string(c.name.begin(), c.name.end());
      EXPECT_EQ(row->number, c.kind);
    }
  }
  // Constants: the editor keeps the truth values, message and box kinds and the SET_ ones only.
  for (std::u16string_view kept : {u"TRUE", u"false", u"MSG_ERROR", u"MSGBOX_YESNOQUESTION", u"SET_NOVALUEREQUIRED"}) {
    const ProgramKeyword *row = editorscript::findScriptKeyword(kept);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isConstant);
  }
  for (std::u16string_view gone : {u"RETURN_ATTINDEX", u"RETURN_LISTINDEX", u"t", u"f"})
    EXPECT_EQ(editorscript::findScriptKeyword(gone), nullptr);
}

TEST(ScriptLanguage, UnknownNamesAreUserFunctionCalls) {
  struct Case {
    const char16_t *functions;
    int32_t code;
    std::u16string_view text; // a part of the error text
  };
  const Case cases[] = {
      {u"function onTest() { Message(1); }", rules_ids::errUndefinedFunction, u"'Message()'"},
      {u"function onTest() { $out = array(1, 2); }", rules_ids::errUndefinedFunction, u"'array()'"},
      {u"function onTest() { setFlag(1, 2, 3); }", rules_ids::errUndefinedFunction, u"'setFlag()'"},
      {u"function onTest() { $out = RETURN_ATTINDEX; }", rules_ids::errBadToken, u"RETURN_ATTINDEX"},
  };
  for (const Case &c : cases) {
    ScriptedJob run(c.functions);
    ASSERT_TRUE(run.job.functionsLoaded);
    run.call(u"onTest");
    EXPECT_EQ(run.errorCode(), c.code) << std::string(c.text.begin(), c.text.end());
    EXPECT_NE(run.errorText().find(c.text), std::u16string::npos) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(ScriptLanguage, AFunctionOfAnUnknownNameRuns) {
  ScriptedJob run(u"function Message() { $out = 41 + 1; } function onTest() { Message(); }");
  // Message(1) would pass an argument; a user function takes none, so the call is written without one.
  EXPECT_EQ(run.call(u"onTest").integer, 42);
  EXPECT_EQ(run.errorCode(), 0);
  ScriptedJob withArray(u"function array() { $out = 7; } function onTest() { array(); }");
  EXPECT_EQ(withArray.call(u"onTest").integer, 7);
  // Message(1) runs the user's Message; user functions take no arguments, so the "1" is then a misplaced token.
  ScriptedJob withArgument(u"function Message() { $out = 8; } function onTest() { Message(1); }");
  EXPECT_EQ(withArgument.call(u"onTest").integer, 8);
  EXPECT_NE(withArgument.errorCode(), rules_ids::errUndefinedFunction);
}

TEST(ScriptLanguage, StriposAndGetStringStartIndexAreOneBuiltin) {
  ScriptedJob run(u"function onA() { $out = stripos(\"abcABC\", \"C\"); } "
                  u"function onB() { $out = getStringStartIndex(\"abcABC\", \"C\"); }");
  const HookValue a = run.call(u"onA"), b = run.call(u"onB");
  ASSERT_EQ(run.errorCode(), 0) << run.errorNote();
  EXPECT_EQ(a.kind, HookValue::Kind::integer);
  EXPECT_EQ(a.integer, b.integer);
  EXPECT_EQ(editorscript::findScriptKeyword(u"stripos"), editorscript::findScriptKeyword(u"stripos"));
  EXPECT_EQ(editorscript::findScriptKeyword(u"getStringStartIndex")->number,
            editorscript::findScriptKeyword(u"stripos")->number);
}

TEST(ScriptLanguage, TheProgressLineOfAHookIsWrittenOnceAtMaximumVerbosity) {
  const char16_t *twice = u"function onTargetAdd() { $out = $out + 1; } function onTargetAdd() { $out = $out + 10; }";
  struct Case {
    const char16_t *functions;
    uint32_t wizardFlags;
    size_t lines;
    int64_t out;
  };
  const Case cases[] = {
      {twice, bwflags::verbosityMaximum, 1, 11}, // both definitions run, one line
      {twice, 0, 0, 11},                         // normal verbosity: no line
      {u"function onOther() { }", bwflags::verbosityMaximum, 0, 0}, // no such function: no line, nothing run
  };
  for (const Case &c : cases) {
    ScriptedJob run(c.functions, nullptr, c.wizardFlags);
    const HookValue out = run.call(u"onTargetAdd", nullptr, hookflag::announce);
    size_t lines = 0;
    for (const ProgressLine &line : run.lines())
      lines += line.text.view() == u"Executing user function onTargetAdd()...";
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(out.integer, c.out);
  }
}

TEST(ScriptLanguage, ARunWithoutAProgramAnswersTwo) {
  BatchWizardJobClass job;
  editorscript::ScriptHost host(job);
  VarStore result;
  EXPECT_EQ(host.runFunction(result, u"onTest", -1, 0), 2);
  EXPECT_FALSE(host.hasFunction(u"onTest"));
}

TEST(ScriptLanguage, AHookErrorWritesOneLineAndStaysForLaterHooks) {
  ScriptedJob run(u"function onFirst() { Message(1); } function onSecond() { $out = 5; }");
  run.call(u"onFirst");
  EXPECT_EQ(run.call(u"onSecond").kind, HookValue::Kind::integer) << "the body did not run: out stays as given";
  EXPECT_EQ(run.call(u"onSecond").integer, 0);
  std::vector<std::u16string> errors;
  for (const ProgressLine &line : run.lines())
    if (line.flags & progressflag::error) errors.emplace_back(line.text.view());
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0].rfind(u"An error occurred in the onFirst() user function: ", 0), 0u);
  EXPECT_EQ(errors[1].rfind(u"An error occurred in the onSecond() user function: ", 0), 0u);
  EXPECT_NE(errors[1].find(u"'Message()'"), std::u16string::npos);
}

TEST(ScriptLanguage, TheJobVariableGoesInAndComesBack) {
  ScriptedJob run(u"function onTest() { $out = $_JOB[\"stdout_interval\"]; $_JOB[\"report\"][\"filenameext\"] = \".x\"; "
                  u"$_JOB[\"spellcheck\"] = 1; }");
  EXPECT_EQ(run.call(u"onTest").integer, 5000);
  std::lock_guard<std::mutex> hold(run.job.jobVariablesLock);
  EXPECT_EQ(run.job.jobVariables.get(u"report.filenameext").text, u".x");
  EXPECT_EQ(run.job.jobVariables.get(u"spellcheck").integer, 1);
}

} // namespace
