// The white-space and content checks of listed attributes: checkAttributes() reports values that begin or end with
// white space (one message for the tag, straight into the document's message list), checkTagAttributes() answers
// three questions about attribute values of the current tag or of the element an end tag closes.
#include <memory>
#include <string_view>

#include "base/kz_node.h"
#include "base/text_search.h"
#include "engine/api/settings_flags.h"
#include "engine/core/message_report.h"
#include "engine/core/message_sink.h"
#include "engine/core/msg_record.h"
#include "engine/core/msg_store.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_attributes.h"
#include "engine/document/call_frame.h"
#include "engine/document/current_element.h"
#include "engine/document/document_builtins.h"
#include "engine/document/document_ids.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace {

using document_frame::held;

// Runs rule program calls that take a variable list of attribute names or a numbered question.
// Arguments are read from the program cursor one at a time, and after each evaluation held() is
// tested so that a stopped program does no further work. Names are turned into part numbers of the
// current tag, or looked up on the element an end tag closes. checkAttributes() gathers its
// findings into one message after the closing parenthesis, while checkTagAttributes() answers
// through its integer result.
constexpr int32_t extraWhitespaceCategory = 34;

bool beginsOrEndsWithHtmlSpace(std::u16string_view text) {
  // A single space satisfies both tests, and an empty value satisfies neither.
  return !text.empty() && (u16::isHtmlSpace(text.front()) || u16::isHtmlSpace(text.back()));
}

// A non-empty text of white space (the system class) only.
bool isOnlySpace(std::u16string_view text) {
  // Without this test an empty value would pass the loop and count as white space.
  if (text.empty()) return false;
  for (char16_t c : text)
    if (!u16::isSpace(c)) return false;
  return true;
}

TagDis *partAt(const InterpreterW &in, int64_t n) {
  TagDisArray &parts = markupRunOf(*in.engine).currentToken->tagParts;
  TagDis *part = parts.part(n);
  // A part that is not there yet is created, so callers can dereference the result without a test
  // of their own.
  return part ? part : parts.create(n);
}

// The name of a part as the document writes it.
const StrStore &writtenName(const TagDis &part) { return part.nameAsWritten ? *part.nameAsWritten : part.name; }

// Adds the one message of checkAttributes to the document's message list.
void addSpacesMessage(InterpreterW &in, const StrStore &text, const Location &where) {
  MsgStore *store = in.engine ? in.engine->messages() : nullptr;
  // Without a message list the message is dropped silently.
  if (!store) return;
  MessageReport report;
  report.type = MsgRecord::typeWarning;
  report.text = text.c_str();
  report.where = &where;
  report.msgFlags = 0;
  std::unique_ptr<MsgRecord> record = makeMessage(*in.engine, *store, report);
  // The category must be set before the next call, which takes ownership of the record and leaves
  // this pointer empty.
  program_messages::setMessageCategoryFromNumber(in, *record, extraWhitespaceCategory);
  store->add_TakesMessage(std::move(record), nullptr);
}

// The decoded value of the closed element's attribute name; null when there is no such element or attribute, or the
// attribute has no value.
const char16_t *closedElementValue(const InterpreterW &in, const StrStore &name) {
  const KZNodeClass *node = current_element::elementNode(in.engine, programEndTag);
  NodeAttribute *entry = node ? node->findAttributeNoCase(name, 1) : nullptr;
  return entry ? entry->value() : nullptr;
}

bool readText(InterpreterW &in, KZProgramStore &cursor, StrStore &out, const char16_t *suffix) {
  // False means the caller must stop: either the comma was missing or evaluating the text left the
  // program held.
  if (!cursor.expectComma(suffix)) return false;
  in.evaluateString(out, cursor);
  return !held(in);
}

// Check 2: the number of the last listed attribute whose value is only white space; read up to ')'.
int64_t whiteSpaceOnlyValue(InterpreterW &in, KZProgramStore &cursor, uint32_t flags, const char16_t *suffix) {
  int64_t found = 0;
  while (builtin_arguments::commaFollows(cursor)) {
    ++cursor.cursor;
    StrStore name;
    in.evaluateString(name, cursor);
    // A held program ends the check with what was found so far, and the closing parenthesis is not
    // read.
    if (held(in)) return found;
    const int64_t index = in.getAttIndex(name);
    if (held(in)) return found;
    // Part 0 is the element name, so only numbers from 1 up are attributes.
    if (index < 1) continue;
    const TagDis &part = *partAt(in, index);
    if (!isOnlySpace(part.value.view())) continue;
    // Later names overwrite earlier ones, so list order counts and not tag order: blank attributes
    // at 3 and then 1 give 1.
    found = index;
    // Bit 0x1 adds an error for each blank attribute. The number is returned with or without it.
    if (flags & 0x1) {
      StrStore text(u"The value of the \"");
      text.appendStore(part.name).appendText(u"\" attribute contains only whitespace. This is not allowed.");
      const Location where = part.getValueLocation();
      program_messages::addMessage(in, program_messages::deliver, -1, program_messages::storeError, 0, text, &where);
    }
  }
  cursor.expectRightParenthesis(suffix);
  return found;
}

} // namespace

namespace document_builtins {

bool checkAttributes(InterpreterW &in, VarStore &, KZProgramStore &cursor, const ProgramToken &) {
  // In a program of another type the call ends here, before any argument is read.
  if (held(in) || !in.checkProgramType(programMaskCurrentTag & ~programLinkCheck, u"process_checkAttributes()"))
    return true;
  static constexpr const char16_t *suffix = u" for process_checkAttributes()";
  if (!builtin_arguments::openParenthesis(cursor, suffix)) return true;
  const uint32_t flags = static_cast<uint32_t>(in.evaluateInt(cursor));
  if (held(in)) return true;
  StrStore list;
  int64_t count = 0;
  int64_t first = 0; // the smallest part number among the reported attributes
  while (builtin_arguments::commaFollows(cursor)) {
    ++cursor.cursor;
    StrStore name;
    in.evaluateString(name, cursor);
    if (held(in)) return true;
    // With bit 0x1 clear the names are still evaluated, which moves the cursor to the closing
    // parenthesis, but nothing is counted and no message follows.
    if (!(flags & 0x1)) continue;
    const int64_t index = in.getAttIndex(name);
    if (held(in)) return true;
    if (index < 1 || !beginsOrEndsWithHtmlSpace(partAt(in, index)->value.view())) continue;
    // Each name is added in quotes with a space after it, as in "alt" "title", and the last space
    // is trimmed before the list is used.
    list.appendChar(u'"').appendStore(name).appendText(u"\" ");
    ++count;
    // Keeps the smallest number whatever the list order: hits at 5 and then 2 leave 2, so the
    // message points at the earliest attribute in the tag.
    if (first == 0 || index < first) first = index;
  }
  // A missing parenthesis also suppresses the message, even when attributes were found.
  if (!cursor.expectRightParenthesis(suffix) || count < 1) return true;

  const TagDis &reported = *partAt(in, first);
  StrStore text((flags & 0x2) ? u"[33] " : u"");
  // A single hit is named as the document writes it, while several are named as the program listed
  // them.
  if (count == 1) {
    text.appendText(u"The \"").appendStore(writtenName(reported));
    text.appendText(u"\" attribute has a value that has leading or trailing space characters.");
  } else {
    list.trim();
    text.appendText(u"The following attributes have values that have leading or trailing space characters: ");
    text.appendStore(list).appendChar(u'.');
  }
  if (settingsFlagSet(in, settings::outputFlags, settings::showExtendedInfo))
    text.appendText(u" These spaces should probably be removed.");
  addSpacesMessage(in, text, reported.getValueLocation());
  return true;
}

bool checkTagAttributes(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  // Set before anything can fail, so that every early return below answers 0.
  result.setInteger(0);
  if (held(in)) return true;
  static constexpr const char16_t *suffix = u" for checkTagAttributes()";
  if (!builtin_arguments::openParenthesis(cursor, suffix)) return true;
  const int64_t check = in.evaluateInt(cursor);
  if (held(in) || !cursor.expectComma(suffix)) return true;
  const uint32_t flags = static_cast<uint32_t>(in.evaluateInt(cursor));
  if (held(in)) return true;
  StrStore name, text;
  switch (check) {
  case 1: {
    if (!readText(in, cursor, name, suffix)) return true;
    // With bit 0x1 set the search words are built in, so the call must have no text argument: the
    // closing parenthesis is expected right after the name.
    if (!(flags & 0x1) && !readText(in, cursor, text, suffix)) return true;
    if (!cursor.expectRightParenthesis(suffix)) return true;
    const char16_t *value = closedElementValue(in, name);
    const std::u16string_view seen = value ? std::u16string_view(value) : std::u16string_view();
    bool yes;
    if (flags & 0x1)
      yes = !seen.empty() && (findNoCase(value, u"layout") >= 0 || findNoCase(value, u"Gestaltung") >= 0);
    else
      yes = value && seen.size() >= static_cast<size_t>(text.length) && findNoCase(value, text.c_str()) >= 0;
    result.setInteger(yes ? 1 : 0);
    return true;
  }
  case 2:
    // This check reads its own name list and looks at the current tag, unlike 1 and 3, which look
    // at the closed element.
    result.setInteger(whiteSpaceOnlyValue(in, cursor, flags, suffix));
    return true;
  case 3: {
    if (!readText(in, cursor, name, suffix) || !readText(in, cursor, text, suffix)) return true;
    if (!cursor.expectRightParenthesis(suffix)) return true;
    const char16_t *value = closedElementValue(in, name);
    const StrStore seen(value ? value : u"");
    // The comparison covers the whole value and ignores case, so "DATA" matches "data" but
    // "database" does not. A missing or empty value answers 0, even against an empty text.
    result.setInteger(seen.length > 0 && seen.equalsNoCase(text) ? 1 : 0);
    return true;
  }
  default:
    // An unknown check number keeps the result 0 and accepts no arguments after the flags.
    cursor.expectRightParenthesis(suffix);
    return true;
  }
}

} // namespace document_builtins
