// The document builtins of the message family: Message(), MessageEx(), getMessageCategory() and clearMessages().
#include <utility>

#include "base/location.h"
#include "base/str_store.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/call_frame.h"
#include "engine/document/document_builtins.h"
#include "engine/document/document_ids.h"
#include "engine/core/message_sink.h"
#include "engine/rules/interpreter.h"

namespace document_builtins {

namespace {

using builtin_arguments::commaFollows;
using document_frame::held;

// MessageEx() flags that only its parser reads: a message id follows, no category argument.
constexpr int64_t withMessageId = 4;
// Both bits steer the argument list and are masked out before the flag word goes on, so a
// program's 13 (8 + 4 + 1) reaches the message code as 1.
constexpr int64_t withoutCategory = 8;

// The optional place argument of Message() and MessageEx(): after a ',' a location value is used as it is, a node
// gives its place and any other value the unknown place; without it the default place of the type word. False when
// an error ends the call.
bool readPlace(InterpreterW &in, KZProgramStore &cursor, uint32_t type, Location &place) {
  // The default place depends on the message type, which is why both callers read the type before
  // they come here.
  if (!commaFollows(cursor)) {
    program_messages::getDefaultMessageLocation(in, place, type);
    return true;
  }
  ++cursor.cursor;
  VarStore value;
  in.evaluate(value, cursor, InterpreterW::valueUsed);
  if (held(in)) return false;
  // A location value that carries no location object falls through to the unknown place instead of
  // being dereferenced.
  if (value.type == VarStore::typeLocation && value.location)
    place = *value.location;
  else if (value.type == VarStore::typeNode)
    value.getNodeLocation(place);
  else
    place.setUnknown();
  return true;
}

// Reads deliver, type, text and an optional place in that order, and starts at the first argument
// without openParenthesis(), so the cursor must already be past the '('. A held error or a missing
// separator returns 0 before anything is added.
int32_t messageBody(InterpreterW &in, KZProgramStore &cursor) {
  static constexpr const char16_t *suffix = u" for Message()";
  if (held(in)) return 0;
  const int64_t deliver = in.evaluateInt(cursor);
  if (held(in) || !cursor.expectComma(suffix)) return 0;
  const auto type = static_cast<uint32_t>(in.evaluateInt(cursor));
  if (held(in) || !cursor.expectComma(suffix)) return 0;
  StrStore text;
  in.evaluateString(text, cursor);
  if (held(in)) return 0;
  Location place;
  // The ')' is checked before the message is added, so a call that lacks it leaves no message
  // behind.
  if (!readPlace(in, cursor, type, place) || !cursor.expectRightParenthesis(suffix)) return 0;
  // Any non-zero first argument becomes just the deliver flag: 5 and 1 do the same, and no other
  // bit of it gets through. The -1 is the id that MessageEx() also passes when its program gives
  // none.
  return program_messages::addMessage(in, deliver != 0 ? static_cast<int32_t>(program_messages::deliver) : 0, -1, type, 0,
                                     std::move(text), &place);
}

// The flag word decides which arguments follow, so it has to be read first. With 4 the call is
// flags, id, type, category, text; with 8 it is flags, type, text; with 12 it is flags, id, type,
// text. The place may follow the text in each form.
int32_t messageExBody(InterpreterW &in, KZProgramStore &cursor) {
  static constexpr const char16_t *suffix = u" for MessageEx()";
  if (held(in)) return 0;
  const int64_t flags = in.evaluateInt(cursor);
  if (held(in)) return 0;
  int32_t msgid = -1;
  if (flags & withMessageId) {
    if (!cursor.expectComma(suffix)) return 0;
    msgid = static_cast<int32_t>(in.evaluateInt(cursor));
    if (held(in)) return 0;
  }
  if (!cursor.expectComma(suffix)) return 0;
  const auto type = static_cast<uint32_t>(in.evaluateInt(cursor));
  if (held(in)) return 0;
  VarStore category;
  const bool hasCategory = !(flags & withoutCategory);
  if (hasCategory) {
    if (!cursor.expectComma(suffix)) return 0;
    // The category keeps the type it was evaluated to, because it is handed on as a value and not
    // as text or a number.
    in.evaluate(category, cursor, InterpreterW::valueUsed);
    if (held(in)) return 0;
  }
  if (!cursor.expectComma(suffix)) return 0;
  StrStore text;
  in.evaluateString(text, cursor);
  if (held(in)) return 0;
  Location place;
  if (!readPlace(in, cursor, type, place) || !cursor.expectRightParenthesis(suffix)) return 0;
  const auto passed = static_cast<int32_t>(flags & ~(withMessageId | withoutCategory));
  // A null category tells the callee that the program left it out, which differs from passing an
  // empty value.
  return program_messages::addMessageWithCategoryValue(in, passed, msgid, type, hasCategory ? &category : nullptr,
                                                       std::move(text), &place);
}

} // namespace

bool message(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger(document_frame::withId(document_ids::wrapMessage, [&] { return messageBody(in, cursor); }));
  return true;
}

bool messageEx(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger(document_frame::withId(document_ids::wrapMessageEx, [&] { return messageExBody(in, cursor); }));
  return true;
}

// The result is made an empty text before any check, so a call that stops early still yields a
// string.
bool getMessageCategory(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  StrStore &out = InterpreterW::textResult(result);
  out.clear();
  document_frame::withId(document_ids::wrapGetMessageCategory, [&] {
    static constexpr const char16_t *suffix = u" for getMessageCategory()";
    if (held(in) || !builtin_arguments::openParenthesis(cursor, suffix)) return;
    const int64_t number = in.evaluateInt(cursor);
    if (held(in)) return;
    cursor.expectRightParenthesis(suffix); // a missing ')' is recorded; the name is still given
    program_messages::getCategoryName(in, out, static_cast<int32_t>(number));
  });
  return true;
}

// Both parentheses must be there before the store is emptied; a malformed call keeps the messages.
// Without an engine or a message store the call does nothing, and the result is left untouched.
bool clearMessages(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  document_frame::withId(document_ids::wrapClearMessages, [&] {
    static constexpr const char16_t *suffix = u" for clearMessages()";
    if (held(in) || !builtin_arguments::openParenthesis(cursor, suffix)) return;
    if (!cursor.expectRightParenthesis(suffix)) return;
    if (MsgStore *store = in.engine ? in.engine->messages() : nullptr) store->clear();
  });
  return true;
}

} // namespace document_builtins
