// The run-control builtins and the current tag's name: abortValidation(), runProgram(), getTagName() and the value
// isCurrentParentTagAMPElement. (clearMessages() and getLocation() live with the messages and the places.)
#include <string>

#include "base/exception.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_tag_location.h"
#include "engine/document/call_frame.h"
#include "engine/document/current_element.h"
#include "engine/document/document_ids.h"
#include "engine/markup/markup_helpers.h"
#include "engine/program/program_store.h"
#include "engine/rules/builtin_checks.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_tokens.h"
#include "platform/dialog.h"

namespace document_builtins {

namespace {

// Shows the box of an exception raised by a later program of a runProgram() list; the call goes on.
void showProgramException(int64_t number, const Exception &caught) {
  StrStore text(document_ids::runProgramBoxPrefix);
  text.appendInt64(number).appendText(u", ").appendUnicodeString(caught.message());
  dialog::messageBox(nullptr, std::u16string(text.view()), u"Exception",
                     dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND);
}

int32_t runOne(InterpreterW &in, int64_t number) {
  return builtinChecks().runBuiltinProgram(in, static_cast<int32_t>(number), 0);
}

// The folded leading numbers of the call, run in order; false when an error stopped the list.
bool runFolded(InterpreterW &in, const ProgramToken &keyword, int32_t &last) {
  const IntStore *numbers = keyword.extra ? keyword.extra->intParams.get() : nullptr;
  if (!numbers || numbers->count == 0) return true;
  last = runBuiltinProgramList(in, *numbers);
  return !document_frame::held(in);
}

int32_t runProgramCall(InterpreterW &in, KZProgramStore &cursor, const ProgramToken &keyword) {
  int32_t last = 0;
  if (!runFolded(in, keyword, last) || (keyword.tokenFlags & ProgramToken::argsAbsorbed)) return last;
  // The numbers the tokenizer could not fold (a leading run of integer literals was folded and run above).
  static constexpr const char16_t *suffix = u" for runProgram()";
  if (!builtin_arguments::openParenthesis(cursor, suffix)) return last;
  const ProgramToken *next = interpreter_tokens::peek(cursor);
  if (next && next->type == tokCloseParen) {
    ++cursor.cursor;
    return last;
  }
  bool first = !(keyword.extra && keyword.extra->intParams);
  while (true) {
    const int64_t number = in.evaluateInt(cursor);
    if (document_frame::held(in)) return last;
    if (first) {
      last = runOne(in, number);
    } else {
      try {
        last = runOne(in, number);
      } catch (const Exception &caught) {
        showProgramException(number, caught);
      }
    }
    first = false;
    if (document_frame::held(in)) return last;
    if (!builtin_arguments::commaFollows(cursor)) break;
    ++cursor.cursor;
  }
  cursor.expectRightParenthesis(suffix); // the programs have run; a missing ')' is recorded
  return last;
}

} // namespace

bool abortValidation(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  document_frame::withId(document_ids::wrapAbortValidation, [&] {
    static constexpr const char16_t *suffix = u" for abortValidation()";
    if (document_frame::held(in) || !builtin_arguments::openParenthesis(cursor, suffix)) return;
    if (!cursor.expectRightParenthesis(suffix)) return;
    if (in.engine) in.engine->runFlags |= ValEngine::runAbort;
  });
  return true;
}

bool getTagName(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  StrStore &out = InterpreterW::textResult(result);
  out.clear();
  document_frame::withId(document_ids::wrapGetTagName, [&] {
    static constexpr const char16_t *suffix = u" for getTagName()";
    if (document_frame::held(in) || !in.checkProgramType(programMaskCurrentTag, u"getTagName()")) return;
    if (builtin_arguments::openParenthesis(cursor, suffix)) cursor.expectRightParenthesis(suffix);
    if (document_frame::held(in)) return;
    out = in.getTagName();
  });
  return true;
}

bool runProgram(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  result.setInteger(0);
  if (document_frame::held(in)) return true;
  result.setInteger(
      document_frame::withId(document_ids::wrapRunProgram, [&] { return runProgramCall(in, cursor, keyword); }));
  return true;
}

bool isCurrentParentTagAMPElement(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const KZNodeClass *node = current_element::parentElement(in.engine, in.programTypeMask);
  const bool amp = node && node->isElement && markup::beginsNoCase(node->elementNameView(), u"amp-");
  result.setInteger(amp ? 1 : 0);
  return true;
}

} // namespace document_builtins
