// checkArrayKeys(): each element of an array (the member names a program took from an attribute value, say) must be
// one of the allowed names; the ones that are not can be named in one error message.
#include "engine/checks/array_keys.h"

#include <exception>

#include "base/exception.h"
#include "base/list_join.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/checks/checks_ids.h"
#include "engine/core/message_sink.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/program/program_store.h"
#include "engine/rules/builtins_arguments.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/var_store.h"

namespace array_checks {

namespace {

// The one check number of checkArrayKeys.
constexpr int64_t memberNamesCheck = 1;

// The error message naming the elements that are not allowed.
void reportBadKeys(InterpreterW &in, int64_t messageId, int64_t flags, int64_t attributeIndex,
                   const StringArrayStore &bad, const StringArrayStore &allowed) {
  // Repeats are kept in bad, so the same wrong name found twice already takes the plural wording:
  // allowed "a" with elements "a", "x", "x" gives two entries, not one.
  StrStore text(bad.count() == 1 ? u"The following component is invalid or not recognized: "
                                 : u"The following components are invalid or not recognized: ");
  joinList(bad, text, joinAnd | joinAppend);
  text.appendText(allowed.count() == 1 ? u". The following component is allowed here: "
                                       : u". The following components are allowed here: ");
  joinList(allowed, text, joinAnd | joinAppend);
  text.appendText(u".");
  // place is only filled in the branch below. Until then where stays null, and a message sent with
  // a null where has no position.
  Location place;
  const Location *where = nullptr;
  // The engine test must stand before markupRunOf(), which dereferences it. An attribute number
  // that was never read is still -1 and fails the range test, as does one at or beyond the part
  // count of the current tag. In those cases the message is still sent, only without a place.
  if ((flags & keysAttributeIndex) && in.engine && attributeIndex >= 0 &&
      attributeIndex < markupRunOf(*in.engine).currentToken->tagParts.partCount) {
    in.getAttLocationByIndex(place, attributeIndex, 0, nullptr);
    where = &place;
  }
  program_messages::addMessage(in, program_messages::deliver, static_cast<int32_t>(messageId),
                               program_messages::storeError, 0, text, where);
}

} // namespace

uint32_t checkArrayKeysRP(InterpreterW &in, int64_t flags, int64_t checkNumber, int64_t messageId,
                          int64_t attributeIndex, const VarStore &array, const StringArrayStore &allowed) {
  // Another check number or a value that is no array ends here with 0 before an element is read,
  // and no message is sent for it, even with keysReport.
  if (checkNumber != memberNamesCheck || !array.isArray()) return 0;
  const int64_t size = array.arraySize();
  // An empty array passes whatever allowed holds, even when allowed is empty too.
  if (size == 0) return 1;
  StringArrayStore bad;
  int64_t count = 0;
  StrStore text;
  for (int64_t i = 0; i < size; ++i) {
    const VarStore *element = array.arrayElement(i);
    // One buffer serves all elements. It must be emptied in each round, because appendVarStore()
    // adds to what is there.
    text.clear();
    // A null element leaves the text empty, so it is looked up as an empty name.
    if (element) appendVarStore(text, *element);
    // find() gives 0 when there is no match, so any other result means that the name is allowed.
    if (allowed.find(text, 0) != 0) continue;
    // The count is kept apart from bad, which is filled only with keysReport. The result must be 0
    // for a wrong name without that flag as well.
    ++count;
    if (flags & keysReport) bad.add(text, StringArrayStore::allowEmpty | StringArrayStore::atEnd);
  }
  if (count == 0) return 1;
  if (flags & keysReport) reportBadKeys(in, messageId, flags, attributeIndex, bad, allowed);
  return 0;
}

void checkArrayKeys(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  using namespace builtin_arguments;
  constexpr const char16_t *suffix = u" for checkArrayKeys()";
  // Set before anything is read, so that each early return below leaves 0 as the result.
  result.setInteger(0);
  try {
    int64_t flags = 0, number = 0;
    if (!readCheckHead(in, cursor, suffix, flags, number)) return;
    int64_t messageId = -1;
    int64_t attributeIndex = -1;
    // The optional arguments have a fixed order, message id before attribute number, and each is
    // read only when its flag is set. With flags 6 both are read, with flags 4 the attribute
    // number follows the check number directly. For another check number neither is read, and the
    // next argument is taken as the value.
    if (number == memberNamesCheck && (flags & keysMessageId)) {
      messageId = in.evaluateInt(cursor);
      if (in.errorInfo.hasError() || !comma(cursor, suffix)) return;
    }
    if (number == memberNamesCheck && (flags & keysAttributeIndex)) {
      attributeIndex = in.evaluateInt(cursor);
      if (in.errorInfo.hasError() || !comma(cursor, suffix)) return;
    }
    VarStore value;
    in.evaluate(value, cursor, InterpreterW::valueUsed);
    if (in.errorInfo.hasError()) return;
    StringArrayStore allowed;
    if (number == memberNamesCheck && !readTrailingTexts(in, cursor, allowed)) return;
    // A missing ')' is recorded and the check runs all the same.
    closeParenthesis(cursor, suffix);
    result.setInteger(checkArrayKeysRP(in, flags, number, messageId, attributeIndex, value, allowed));
  } catch (const std::exception &e) {
    rethrowWrapped(checks_ids::wrapCheckArrayKeys, e);
  }
}

} // namespace array_checks
