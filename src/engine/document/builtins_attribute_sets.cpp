// The document builtins of the attribute-set family: requireAllAttributes(), requireOneAttribute() and
// requireMutuallyExclusiveAttributes(), which check a list of attribute names against the current tag and, when asked,
// add an error for what is missing or in conflict straight to the document's message list.
#include <cstdint>
#include <memory>

#include "base/list_join.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/string_array.h"
#include "engine/core/message_report.h"
#include "engine/core/message_sink.h"
#include "engine/core/msg_record.h"
#include "engine/core/msg_store.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_attribute_sets.h"
#include "engine/document/call_frame.h"
#include "engine/document/document_builtins.h"
#include "engine/document/value_strings.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_tokens.h"

namespace document_builtins {

namespace {

using builtin_arguments::commaFollows;
using document_frame::held;

// The programs the three builtins run in: start tags, attributes, attribute values and named functions.
constexpr uint32_t allowedPrograms = 0x431;

// Flags of the three builtins.
constexpr int64_t flagReport = 0x1;
constexpr int64_t flagPrefix = 0x2;       // requireAllAttributes: a prefix text follows
constexpr int64_t flagNoOrMore = 0x2;     // requireOneAttribute: " or more" is left out of the message
constexpr int64_t flagAttributeName = 0x4;
constexpr int64_t flagMessageId = 0x8;
constexpr int64_t flagCategory = 0x10;

// Modes of requireOneAttribute and requireMutuallyExclusiveAttributes.
constexpr int64_t modePosition = 1;
constexpr int64_t modeEveryName = 8;

// The getValueString number of the element's identifying attributes ("(class ..., id ...) " or nothing).
constexpr int64_t identifyingAttributesValue = 130;

// Adding to a list keeps the order of the arguments, empty names included.
constexpr uint32_t listInOrder = StringArrayStore::atEnd | StringArrayStore::noTrim | StringArrayStore::allowEmpty;

// Document-type flag of documents whose attributes may be written in square brackets ([src]).
constexpr uint32_t bracketBindings = 0x1000000;

// The location of the current tag's element name (unknown without one).
Location elementNameLocation(InterpreterW &in) {
  Location where;
  in.getTagName().getLocation(where, 0, StrStoreEx::locationSpan);
  return where;
}

// The location of the name of attribute part n of the current tag (unknown without one).
Location attributeNameLocation(const InterpreterW &in, int64_t n) {
  Location where;
  const TagDis *part = in.engine ? markupRunOf(*in.engine).currentToken->tagParts.part(n) : nullptr;
  if (part) part->name.getLocation(where, 0, StrStoreEx::locationSpan);
  return where;
}

// Adds an error (no message number) with text at where straight to the document's message list, with the category of
// categoryValue when given.
void addSetMessage(InterpreterW &in, const Location &where, const StrStore &text, int32_t msgid,
                   const VarStore *categoryValue) {
  MsgStore *store = in.engine ? in.engine->messages() : nullptr;
  if (!store) return;
  MessageReport report;
  report.text = text.c_str();
  report.msgid = msgid;
  report.where = &where;
  report.msgFlags = 0;
  std::unique_ptr<MsgRecord> record = makeMessage(*in.engine, *store, report);
  if (categoryValue) program_messages::setMessageCategoryFromValue(in, *record, *categoryValue);
  store->add_TakesMessage(std::move(record), nullptr);
}

// The category argument (flag 0x10) after a comma; false when it could not be read.
bool readCategory(InterpreterW &in, KZProgramStore &cursor, const char16_t *suffix, int64_t flags,
                  VarStore &category) {
  if (!(flags & flagCategory)) return true;
  if (!cursor.expectComma(suffix)) return false;
  in.evaluate(category, cursor, InterpreterW::valueUsed);
  return !held(in);
}

// Reads the next ", name" argument into name; false at the end of the list (the next token is no comma) or on an
// error.
bool nextName(InterpreterW &in, KZProgramStore &cursor, StrStore &name) {
  if (held(in) || !commaFollows(cursor)) return false;
  ++cursor.cursor;
  in.evaluateString(name, cursor);
  return !held(in);
}

// Skips what is left of the argument list, up to and including its ')'.
void skipRestOfArguments(KZProgramStore &cursor) { cursor.skipBlock(u')', u'('); }

// The list text of names examined by requireOneAttribute and requireMutuallyExclusiveAttributes: each name in double
// quotes followed by ", ".
void addListedName(StrStore &list, const StrStore &name) {
  list.append(u"\"").appendStore(name).append(u"\", ");
}

// The list without its final ", ".
void dropFinalComma(StrStore &list) {
  if (list.endsWith(u", ")) list.setStringLength(static_cast<size_t>(list.length - 1)); // the size counts the terminator
}

} // namespace

int64_t attributePresent(InterpreterW &in, const StrStore &name) {
  int64_t index = in.getAttIndex(name);
  if (index > 0 || held(in)) return index;
  if (!docTypeBitsOf(in, bracketBindings, true)) return 0;
  StrStore bracketed;
  bracketed.append(u"[").appendStore(name).append(u"]");
  return in.getAttIndex(bracketed);
}

bool requireAllAttributes(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  static constexpr const char16_t *suffix = u" for requireAllAttributes()";
  result.setInteger(0);
  if (held(in) || !in.checkProgramType(allowedPrograms, u"requireAllAttributes()")) return true;
  const int64_t flags = in.evaluateInt(cursor);
  if (held(in)) return true;
  StrStore prefix, attributeName;
  int64_t msgid = -1;
  VarStore category;
  if ((flags & flagPrefix) && (!cursor.expectComma(suffix) || (in.evaluateString(prefix, cursor), held(in))))
    return true;
  if ((flags & flagAttributeName) &&
      (!cursor.expectComma(suffix) || (in.evaluateString(attributeName, cursor), held(in))))
    return true;
  if (flags & flagMessageId) {
    if (!cursor.expectComma(suffix)) return true;
    msgid = in.evaluateInt(cursor);
    if (held(in)) return true;
  }
  if (!readCategory(in, cursor, suffix, flags, category)) return true;

  StringArrayStore listed;
  ScratchString nameText(in); // a block kept from call to call
  StrStore &name = *nameText;
  name.clear();
  int64_t firstMissing = 0;
  for (int64_t position = 1; nextName(in, cursor, name); ++position) {
    if (firstMissing == 0 && attributePresent(in, name) <= 0) firstMissing = position;
    if (held(in)) return true;
    if (flags & flagReport) listed.add(name, listInOrder);
  }
  if (held(in) || !cursor.expectRightParenthesis(suffix)) return true;
  result.setInteger(firstMissing);
  if (firstMissing == 0 || !(flags & flagReport)) return true;

  StrStore text;
  if (flags & flagPrefix) text.appendStore(prefix);
  const char16_t *tagName = in.getTagNameText();
  if (flags & flagAttributeName) {
    text.append(u"Because of the value of the \"").appendStore(attributeName).append(u"\" attribute, this <");
    text.append(tagName).append(u"> tag requires ");
  } else {
    StrStore identifiers;
    document_values::getValueString(in, identifiers, identifyingAttributesValue);
    text.append(u"The <").append(tagName).append(u"> element ").appendStore(identifiers).append(u"requires ");
  }
  if (listed.count() < 2) {
    text.append(u"the \"").appendStore(listed.count() ? listed.textAt(0) : name).append(u"\" attribute.");
  } else {
    StrStore joined;
    text.append(u"all of the following attributes: ").appendStore(joinList(listed, joined, joinAnd)).append(u".");
  }
  addSetMessage(in, elementNameLocation(in), text, static_cast<int32_t>(msgid),
                (flags & flagCategory) ? &category : nullptr);
  return true;
}

bool requireOneAttribute(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  static constexpr const char16_t *suffix = u" for requireOneAttribute()";
  result.setInteger(-1);
  if (held(in) || !in.checkProgramType(allowedPrograms, u"requireOneAttribute()")) return true;
  const int64_t flags = in.evaluateInt(cursor);
  VarStore category;
  if (held(in) || !readCategory(in, cursor, suffix, flags, category) || !cursor.expectComma(suffix)) return true;
  const int64_t mode = in.evaluateInt(cursor);
  if (held(in)) return true;

  // The names and the list of a report are built in blocks kept from call to call.
  ScratchString listText(in), nameText(in);
  StrStore &list = *listText, &name = *nameText;
  list.clear();
  name.clear();
  int64_t recorded = -1, recordedPosition = -1;
  bool ended = false;
  for (int64_t position = 1; nextName(in, cursor, name); ++position) {
    const int64_t index = attributePresent(in, name);
    if (held(in)) return true;
    if ((flags & flagReport) && recorded < 0) addListedName(list, name);
    if (index <= 0) continue;
    if (recorded < 0 || index < recorded) {
      recorded = index;
      recordedPosition = position;
    }
    if (!(mode & modeEveryName)) {
      skipRestOfArguments(cursor);
      ended = true;
      break;
    }
  }
  if (held(in) || (!ended && !cursor.expectRightParenthesis(suffix))) return true;
  if (recorded < 0) {
    if (flags & flagReport) {
      dropFinalComma(list);
      StrStore text;
      text.append(u"The <").append(in.getTagNameText()).append(u"> element requires one");
      if (!(flags & flagNoOrMore)) text.append(u" or more");
      text.append(u" of the following attributes: ").appendStore(list).append(u".");
      addSetMessage(in, elementNameLocation(in), text, -1, (flags & flagCategory) ? &category : nullptr);
    }
    return true;
  }
  result.setInteger((mode & modePosition) ? recordedPosition : recorded);
  return true;
}

bool requireMutuallyExclusiveAttributes(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                                        const ProgramToken &) {
  static constexpr const char16_t *suffix = u" for requireMutuallyExclusiveAttributes()";
  result.setInteger(-2);
  if (held(in) || !in.checkProgramType(allowedPrograms, u"requireMutuallyExclusiveAttributes()")) return true;
  if (!builtin_arguments::openParenthesis(cursor, suffix)) return true;
  const int64_t flags = in.evaluateInt(cursor);
  VarStore category;
  if (held(in) || !readCategory(in, cursor, suffix, flags, category) || !cursor.expectComma(suffix)) return true;
  const int64_t mode = in.evaluateInt(cursor);
  if (held(in)) return true;

  // The names and the list of a report are built in blocks kept from call to call.
  ScratchString listText(in), nameText(in);
  StrStore &list = *listText, &name = *nameText;
  list.clear();
  name.clear();
  int64_t answer = -2, secondIndex = -1;
  bool ended = false;
  for (int64_t position = 1; nextName(in, cursor, name); ++position) {
    const int64_t index = attributePresent(in, name);
    if (held(in)) return true;
    if (flags & flagReport) addListedName(list, name);
    if (index <= 0) continue;
    if (answer == -2) {
      answer = (mode & modePosition) ? position : index;
      continue;
    }
    if (secondIndex < 0) {
      answer = -1;
      secondIndex = index;
    }
    if (!(flags & flagReport)) {
      skipRestOfArguments(cursor);
      ended = true;
      break;
    }
  }
  if (held(in) || (!ended && !cursor.expectRightParenthesis(suffix))) return true;
  result.setInteger(answer);
  if (answer != -1 || !(flags & flagReport)) return true;
  dropFinalComma(list);
  StrStore text;
  text.append(u"The <").append(in.getTagNameText());
  text.append(u"> tag requires that the following attributes be mutually exclusive: ").appendStore(list);
  text.append(u". No more than one of these attributes may be used simultaneously.");
  addSetMessage(in, attributeNameLocation(in, secondIndex), text, -1, (flags & flagCategory) ? &category : nullptr);
  return true;
}

} // namespace document_builtins
