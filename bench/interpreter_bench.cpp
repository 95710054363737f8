// The rule-language interpreter's hot paths:
// - a long-running program: a loop of one million iterations doing integer arithmetic, comparisons, an if/else, an
//   indexed array element and string building. Programs run for every tag of every document, so the per-token cost
//   of the evaluator is what this measures. (Operators have no precedence and bind everything to their right, hence
//   the parentheses.)
// - calls of named functions with 10 and 1,000 functions in the function program, and the call of a function that
//   does not exist (found missing): the cost of a call must not grow with the table.
// - a loop whose statements are variable references, in a program with a few variables and with 10,000 variables:
//   the cost of a reference must not grow with the variables.
// - whole programs of one and of 100 short statements (an if whose condition tests bits of a variable, as the
//   configuration's tag programs test the document type), each run as a program of a tag is: the cost of starting
//   a run and of a statement must not grow with the program.
// - the lookup of a variable by the same name text again and again (as the checks ask for their variables), with a
//   few variables and with 10,000: its cost must not grow with the variables.
// - conditions that read an array variable as a whole (if $a, if ($a), while $a, if !$a), with arrays of 1,000 and
//   100,000 elements: a condition reads the array's truth, so its cost must not grow with the elements.
// - a document's lists of short texts (four array elements a link) made and freed, for 300 and 30,000 links.
#include "base/str_store_ex.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/var_store.h"
#include "platform/text.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int64_t kIterations = 1'000'000;

constexpr char16_t kProgram[] = uR"(
  $sum = 0; $text = ''; $odd = 0;
  for ($i = 0; $i < 1000000; $i++) {
    $sum += (($i * 3) + 7) % 11;
    if (($i % 2) == 1) { $odd++; } else { $counts[$i % 8] = $sum - $odd; }
    $text += 'ab';
  }
)";

// Tokenizes text into program (with the function table when asked); false when it does not tokenize.
bool tokenizeProgram(KZProgramStore &program, const std::u16string &text, bool withFunctions) {
  StrStoreEx source;
  source.setString(text.c_str());
  program.tokenize(&source, withFunctions ? uint32_t{KZProgramStore::withFunctionTable} : 0u);
  return !(program.errorInfo && program.errorInfo->hasError());
}

std::u16string numbered(const char16_t *prefix, int64_t n) { return prefix + u16::fromUtf8(std::to_string(n)); }

void reportError(benchmark::State &state, const char *what, const InterpreterW &interpreter) {
  StrStore error;
  interpreter.errorInfo.getText(error);
  state.SkipWithError((std::string(what) + ": " + u16::toUtf8(error.view())).c_str());
}

void loopOfOneMillionIterations(benchmark::State &state) {
  KZProgramStore program;
  if (!tokenizeProgram(program, kProgram, false)) {
    state.SkipWithError("the program does not tokenize");
    return;
  }
  for (auto _ : state) {
    InterpreterW interpreter;
    interpreter.runTokenizedProgram(&program, programStartTag);
    if (interpreter.errorInfo.hasError() || interpreter.variables.getInteger(u"i") != kIterations) {
      reportError(state, "the program did not run to its end", interpreter);
      return;
    }
    benchmark::DoNotOptimize(interpreter.variables.getInteger(u"sum"));
  }
  state.SetItemsProcessed(state.iterations() * kIterations);
}
BENCHMARK(loopOfOneMillionIterations)->Unit(benchmark::kMillisecond);

// A function program of state.range(0) functions f0 ... fN-1, each returning its number.
std::u16string functionProgramText(int64_t functions) {
  std::u16string text;
  for (int64_t i = 0; i < functions; ++i) text += u"function " + numbered(u"f", i) + u"() { return " +
                                                  u16::fromUtf8(std::to_string(i)) + u"; }\n";
  return text;
}

// Calls the function in the middle of the table (a call looks for every definition of the name).
void namedFunctionCall(benchmark::State &state) {
  const int64_t functions = state.range(0);
  KZProgramStore program;
  if (!tokenizeProgram(program, functionProgramText(functions), true)) {
    state.SkipWithError("the function program does not tokenize");
    return;
  }
  InterpreterW interpreter;
  interpreter.setFunctionProgram(&program);
  const StrStore name(numbered(u"f", functions / 2).c_str());
  VarStore result;
  for (auto _ : state) {
    interpreter.runFunction(result, name.view(), -1, InterpreterW::keepState);
    benchmark::DoNotOptimize(result.integer);
  }
  if (interpreter.errorInfo.hasError() || result.integer != functions / 2) reportError(state, "bad call", interpreter);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(namedFunctionCall)->Arg(10)->Arg(1000);

// A function that does not exist: found missing (allowMissing: no error).
void unknownFunctionCall(benchmark::State &state) {
  KZProgramStore program;
  if (!tokenizeProgram(program, functionProgramText(state.range(0)), true)) {
    state.SkipWithError("the function program does not tokenize");
    return;
  }
  InterpreterW interpreter;
  interpreter.setFunctionProgram(&program);
  const StrStore name(u"onStartTag_missing");
  VarStore result;
  int answer = 0;
  for (auto _ : state) {
    answer = interpreter.runFunction(result, name.view(), -1, InterpreterW::keepState | InterpreterW::allowMissing);
    benchmark::DoNotOptimize(answer);
  }
  if (answer != 1) state.SkipWithError("the missing function was found");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(unknownFunctionCall)->Arg(10)->Arg(1000);

// 100,000 rounds of a loop whose body makes 13 variable references (reads, assignments, compound assignments and an
// increment, through the fast forms and the general '$' form), with state.range(0) other variables defined.
constexpr int64_t kVariableRounds = 100'000;
constexpr int64_t kReferencesPerRound = 15; // the loop's own $n (condition, increment) included

constexpr char16_t kVariableProgram[] = uR"(
  $first = 1; $second = 2; $third = 3; $swap = 0; $total = 0; $down = 0;
  for ($n = 0; $n < 100000; $n++) {
    $swap = $first;
    $first = $second;
    $second = $third;
    $third = $swap;
    $total += $second;
    $down -= $first;
    $total++;
  }
)";

void variableReferences(benchmark::State &state) {
  KZProgramStore program;
  if (!tokenizeProgram(program, kVariableProgram, false)) {
    state.SkipWithError("the program does not tokenize");
    return;
  }
  InterpreterW interpreter;
  for (auto _ : state) {
    state.PauseTiming();
    interpreter.reset(InterpreterW::resetVariables);
    for (int64_t i = 0; i < state.range(0); ++i) interpreter.variables.setInteger(numbered(u"v", i).c_str(), i);
    state.ResumeTiming();
    interpreter.runTokenizedProgram(&program, programStartTag);
    if (interpreter.errorInfo.hasError() || interpreter.variables.getInteger(u"n") != kVariableRounds) {
      reportError(state, "the program did not run to its end", interpreter);
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * kVariableRounds * kReferencesPerRound);
}
BENCHMARK(variableReferences)->Arg(5)->Arg(10'000)->Unit(benchmark::kMillisecond);

// Runs setup once, then program once per round of the benchmark; each run must end without error with $x = x.
void runRepeatedly(benchmark::State &state, const KZProgramStore &setup, const KZProgramStore &program, int64_t x) {
  InterpreterW interpreter;
  interpreter.runTokenizedProgram(&setup, programStartTag);
  for (auto _ : state) {
    interpreter.runTokenizedProgram(&program, programStartTag);
    if (interpreter.errorInfo.hasError() || interpreter.variables.getInteger(u"x") != x) {
      reportError(state, "the program did not run to its end", interpreter);
      return;
    }
  }
}

// One run of a program of kWholeArrayReads conditions on $a, an array of state.range(0) elements made beforehand.
constexpr int64_t kWholeArrayReads = 4;
constexpr char16_t kWholeArrayProgram[] = u"if $a { $x = 1; } if ($a) $x = 2; while $a { } if !$a $x = 3;";

void wholeArrayInCondition(benchmark::State &state) {
  KZProgramStore setup;
  KZProgramStore program;
  if (!tokenizeProgram(setup, u"for ($i = 0; $i < " + u16::fromUtf8(std::to_string(state.range(0))) +
                                  u"; $i++) { $a[] = 'element'; }",
                       false) ||
      !tokenizeProgram(program, kWholeArrayProgram, false)) {
    state.SkipWithError("the programs do not tokenize");
    return;
  }
  runRepeatedly(state, setup, program, 3);
  state.SetItemsProcessed(state.iterations() * kWholeArrayReads);
}
BENCHMARK(wholeArrayInCondition)->Arg(1'000)->Arg(100'000);

// One run of a program of state.range(0) statements "if ($flags & 0x2E2) { $x = 1; }" with $flags = 0x40.
void shortProgramRuns(benchmark::State &state) {
  std::u16string text;
  for (int64_t i = 0; i < state.range(0); ++i) text += u"if ($flags & 0x2E2) { $x = 1; }\n";
  KZProgramStore setup;
  KZProgramStore program;
  if (!tokenizeProgram(setup, u"$flags = 0x40;", false) || !tokenizeProgram(program, text, false)) {
    state.SkipWithError("the programs do not tokenize");
    return;
  }
  runRepeatedly(state, setup, program, 1);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(shortProgramRuns)->Arg(1)->Arg(100);

// The variable "documenttype" found by the same name text, with state.range(0) other variables defined.
void variableByName(benchmark::State &state) {
  SymbolValueStore variables;
  for (int64_t i = 0; i < state.range(0); ++i) variables.setInteger(numbered(u"v", i).c_str(), i);
  variables.setInteger(u"documenttype", 0);
  for (auto _ : state) benchmark::DoNotOptimize(variables.find(std::u16string_view(u"documenttype")));
  if (!variables.find(std::u16string_view(u"documenttype"))) state.SkipWithError("the variable was not found");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(variableByName)->Arg(5)->Arg(10'000);

// A document's lists of short texts, as the link text check keeps them (an element a link in four arrays: letters,
// target, title, text), made and freed once a round, with state.range(0) links: the freed texts' blocks serve the next
// round's texts. The small page's texts all find a kept block; most of the large one's, past the blocks a thread
// keeps, take fresh blocks of the heap.
void documentTextLists(benchmark::State &state) {
  const int64_t links = state.range(0);
  std::vector<std::u16string> targets, texts;
  for (int64_t i = 0; i < links; ++i) {
    targets.push_back(u"../library/m" + numbered(u"", i) + u".html");
    texts.push_back(u"m" + numbered(u"", i) + u".read()");
  }
  for (auto _ : state) {
    VarStore lists[4];
    for (int64_t i = 0; i < links; ++i) {
      const auto n = static_cast<size_t>(i);
      lists[0].arrayElementAt(i).setString(std::u16string_view(texts[n]).substr(0, 5));
      lists[1].arrayElementAt(i).setString(std::u16string_view(targets[n]));
      lists[2].arrayElementAt(i).setString(std::u16string_view());
      lists[3].arrayElementAt(i).setString(std::u16string_view(texts[n]));
    }
    benchmark::DoNotOptimize(lists[3].arraySize());
  }
  state.SetItemsProcessed(state.iterations() * links * 4);
}
BENCHMARK(documentTextLists)->Arg(300)->Arg(30'000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
