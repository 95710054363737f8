// The document builtins that give places in the document: getLocation().
#include "base/location.h"
#include "engine/document/call_frame.h"
#include "engine/document/document_builtins.h"
#include "engine/document/document_ids.h"
#include "engine/core/message_sink.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace document_builtins {

namespace {

// The kind number of a value that is no node: a string's leading base-10 number (0 without one), a float truncated,
// an integer itself, any other value 0.
int32_t kindNumber(const VarStore &value) {
  switch (value.type) {
  case VarStore::typeString: return value.text ? static_cast<int32_t>(u16::toLong(value.text->c_str(), nullptr, 10)) : 0;
  case VarStore::typeFloat: return static_cast<int32_t>(value.number);
  case VarStore::typeInteger: return static_cast<int32_t>(value.integer);
  default: return 0;
  }
}

} // namespace

bool getLocation(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  Location &out = *result.makeLocation();
  out.setUnknown();
  document_frame::withId(document_ids::wrapGetLocation, [&] {
    if (document_frame::held(in)) return;
    if ((keyword.tokenFlags & ProgramToken::intArg) && keyword.subToken) {
      program_messages::getLocationByKind(in, out, static_cast<int32_t>(keyword.subToken->value), 0);
      return;
    }
    static constexpr const char16_t *suffix = u" for getLocation()";
    VarStore kind;
    in.evaluate(kind, cursor, InterpreterW::valueUsed);
    if (document_frame::held(in)) return;
    int64_t index = 0;
    if (builtin_arguments::commaFollows(cursor)) {
      ++cursor.cursor;
      index = in.evaluateInt(cursor);
      if (document_frame::held(in)) return;
    }
    cursor.expectRightParenthesis(suffix); // a missing ')' is recorded; the place is still given
    if (kind.type == VarStore::typeNode)
      kind.getNodeLocation(out);
    else
      program_messages::getLocationByKind(in, out, kindNumber(kind), index);
  });
  return true;
}

} // namespace document_builtins
