// The one way the engine's messages become records of the message list.
#include "engine/core/message_report.h"

#include <exception>
#include <utility>

#include "base/exception.h"
#include "base/file_store.h"
#include "base/location.h"
#include "base/str_store.h"
#include "engine/api/job_class.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_store.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/val_engine.h"

// Turns a described message into a MsgRecord and hands it to the run's MsgStore. The entry, note
// and flag-word functions fill a MessageReport on the stack and pass it to reportMessage, which
// has the record made and adds it; the line variant works out a place first and then goes the way
// of reportEntry. A report only borrows its text, place and category name, so those must stay
// alive until the call returns.
std::unique_ptr<MsgRecord> makeMessage(const ValEngine &engine, MsgStore &store, const MessageReport &report) {
  auto record = std::make_unique<MsgRecord>(&store);
  const std::u16string_view text = !report.text           ? std::u16string_view()
                                    : report.textLength < 0 ? std::u16string_view(report.text)
                                                            : std::u16string_view(report.text,
                                                                                  static_cast<size_t>(report.textLength));
  // The string's block may be taken only when text is the whole of it, so both the pointer and the
  // length must match. A 10-unit string with a terminator after 4 units and textLength -1 gives a
  // view of 4, which is not 10, and the text then goes through setMessage.
  StrStore *takeable = report.takeableText && report.takeableText->c_str() == text.data() &&
                               report.takeableText->length == text.size()
                           ? report.takeableText
                           : nullptr;
  record->setMessage(report.where, store.nextOrdinal(report.type), report.number, report.type,
                     takeable ? std::u16string_view() : text, report.msgid);
  // Must follow setMessage, which was given an empty text in this case; the record's real text
  // arrives here and the caller's string gives it up.
  if (takeable) record->takeText(std::move(*takeable));
  record->msgFlags = report.msgFlags;
  record->stateFlags = report.stateFlags;
  record->sourceFlags = report.sourceFlags;
  if (report.categoryName) {
    record->setCategory(*report.categoryName);
  } else if (report.category) {
    StrStore name;
    engineCategoryName(engine, report.category, name);
    record->setCategory(name);
  }
  if (!report.subject.empty()) record->subject = std::make_unique<StrStore>(report.subject.size() + 1, report.subject);
  return record;
}

uint32_t reportMessage(const ValEngine &engine, const MessageReport &report) {
  MsgStore *store = engine.messages();
  // Tested before the record is made, so no ordinal is asked for when there is no list.
  if (!store) return MsgStore::addSetAside;
  return store->add_TakesMessage(makeMessage(engine, *store, report), nullptr);
}

uint32_t reportFlaggedMessage(const ValEngine &engine, uint32_t flags, int32_t type, int32_t msgid, int32_t category,
                              const StrStore &text, const Location *where) {
  namespace pm = program_messages;
  pm::ProgramMessageRequest request;
  request.flags = static_cast<int32_t>(flags);
  request.msgid = msgid;
  // The steps work on the type word, not the stored type, and a raise may replace it. The type is
  // therefore translated back afterwards: a warning goes in as 8, may come out as 16 and is then
  // stored as an error.
  request.type = pm::typeWordOf(type);
  request.text = &text;
  if (category != 0) engineCategoryName(engine, category, request.category);
  if (!pm::takeFlagSteps(pm::FlagStepOptions{nullptr, &engine}, request)) return 0;
  MessageReport report;
  pm::fillReport(request, pm::storedTypeOf(request.type), where, report);
  return reportMessage(engine, report);
}

uint32_t reportEntry(const ValEngine &engine, const MessageEntry &entry, const Location *where,
                     std::initializer_list<std::u16string_view> args) {
  StrStore text;
  appendMessageText(entry.text, args, text);
  MessageReport report;
  report.type = entry.type;
  report.msgid = entry.id;
  report.text = text.c_str();
  report.textLength = static_cast<int64_t>(text.length);
  // The local string dies when this function returns, so the record may as well take its block;
  // the report and its pointers are used up before that.
  report.takeableText = &text;
  report.where = where;
  report.category = entry.category;
  return reportMessage(engine, report);
}

void reportNote(ValEngine &engine, const MessageEntry &entry, std::initializer_list<std::u16string_view> args) {
  try {
    StrStore text;
    appendMessageText(entry.text, args, text);
    MessageReport report(MsgRecord::typeComment, text.c_str(), entry.id > 0 ? entry.id : -1);
    report.textLength = static_cast<int64_t>(text.length);
    report.takeableText = &text;
    report.number = 226;
    // Replaces the default msgFromEngine, so a note carries no message flags.
    report.msgFlags = 0;
    reportMessage(engine, report);
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041123: ", caught);
  }
}

Location lineMessagePlace(const ValEngine &engine, int64_t lineIndex, bool fromLineStart) {
  Location where;
  FileStore *lines = engine.run.job ? &engine.run.job->document : nullptr;
  if (lines && lineIndex >= 0 && static_cast<uint64_t>(lineIndex) < lines->lines.inarray) {
    const char16_t *line = lines->getLineText(static_cast<uint64_t>(lineIndex));
    const std::u16string_view view(line ? line : u"");
    where.line = lineIndex + 1;
    size_t first = 0;
    if (!fromLineStart)
      while (first < view.size() && (view[first] == u' ' || view[first] == u'\t')) ++first;
    where.column = static_cast<int64_t>(first) + 1;
    // An empty or all-blank line has no characters left to mark, so its length becomes -1 instead
    // of 0; three spaces give column 4, length -1.
    const int64_t length = static_cast<int64_t>(view.size() - first);
    where.length = length > 0 ? length : -1;
  }
  return where;
}

uint32_t reportLineEntry(const ValEngine &engine, int64_t lineIndex, const MessageEntry &entry,
                         std::initializer_list<std::u16string_view> args, bool fromLineStart) {
  const Location where = lineMessagePlace(engine, lineIndex, fromLineStart);
  return reportEntry(engine, entry, where.line > 0 ? &where : nullptr, args);
}
