// Stand-ins for what the checks need of other groups until their work is merged.
//
// requested by checks: the body of runProgram() (document keyword 10170, the group of tag location, tree queries,
// ranges and run control). Until that group registers its body, this one runs the numbers through the built-in
// checks: runProgram(N1, N2, ...) runs each number in order with argument 0, its value is the last result, and it
// stops at the first number after which the interpreter holds an error.
// requested by checks: the body of isFlagSet(n) (document keyword 10094, the group of setters and flags), which the
// installed DOCTYPE program calls first: whether program flag n is set in the interpreter's settings.
// The lead removes this file when the real bodies are merged.
#include "engine/checks/requests_checks.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "base/exception.h"
#include "engine/checks/builtin_calls.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/core/message_sink.h"
#include "engine/program/program_keywords.h"
#include "engine/rules/document_keywords.h"
#include "engine/rules/interpreter.h"

namespace {

bool runProgramStandIn(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  try {
    if (in.errorInfo.hasError()) return false;
    std::vector<int64_t> numbers;
    if (!builtin_calls::readIntList(in, cursor, keyword, u" for runProgram()", numbers)) return false;
    int64_t last = 0;
    for (int64_t number : numbers) {
      last = checks::runBuiltinProgram(in, static_cast<int32_t>(number), 0);
      if (in.errorInfo.hasError()) break;
    }
    result.setInteger(last);
    return true;
  } catch (const std::exception &caught) {
    rethrowWrapped(checks_ids::wrapRunProgram, caught);
  }
}

bool isFlagSetStandIn(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  if (in.errorInfo.hasError()) return false;
  int64_t number = 0;
  if (!builtin_calls::readSingleInt(in, cursor, keyword, u" for isFlagSet()", number)) return false;
  result.setInteger(number > 0 && program_messages::settingsFlag(in, 1007, static_cast<uint32_t>(number)) ? 1 : 0);
  return true;
}

} // namespace

void registerRequestedStandIns() {
  DocumentKeywordTable table;
  for (int32_t keyword = firstDocumentKeyword; keyword <= lastDocumentKeyword; ++keyword)
    table.set(keyword, documentKeyword(keyword));
  if (!documentKeyword(kw_runProgram)) table.set(kw_runProgram, &runProgramStandIn);
  if (!documentKeyword(kw_isFlagSet)) table.set(kw_isFlagSet, &isFlagSetStandIn);
  registerDocumentKeywords(table);
}
