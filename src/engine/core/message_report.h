#pragma once
// The one way the engine's messages become records of the message list: a checker describes its message in a
// MessageReport (its text often made from an area's message table, see message_table.h) and reports it; the record
// goes to MsgStore::add_TakesMessage, which owns it from then on. The numbered builders (printError, printMessage)
// and the program message sink fill in a record of their own and hand it to the store the same way.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "base/location.h"
#include "engine/core/msg_record.h"

class MsgStore;
class StrStore;
class ValEngine;
struct MessageEntry;

struct MessageReport {
  MessageReport() = default;
  // The usual message: a type, a text, an id (-1 none), a place (null none) and an engine category number (0 none).
  MessageReport(int32_t type, const char16_t *text, int32_t msgid, const Location *where = nullptr,
                int32_t category = 0)
      : type(type), msgid(msgid), text(text), where(where), category(category) {}

  int32_t type = MsgRecord::typeError;
  int32_t number = -1;             // the engine's message number; -1 none
  int32_t msgid = -1;              // -1 none
  const char16_t *text = nullptr;  // null: the empty text
  int64_t textLength = -1;         // the units of text when the caller knows them; -1: text runs to its terminator
  StrStore *takeableText = nullptr; // the string that text is the whole of, when the record may take its block over
  const Location *where = nullptr; // null: no place
  int32_t category = 0;            // an engine category number (engineCategoryName); 0 none
  const StrStore *categoryName = nullptr; // a category by its name (empty: none); wins over category
  uint32_t msgFlags = MsgRecord::msgFromEngine;
  uint32_t stateFlags = 0;
  uint32_t sourceFlags = 0;
  std::u16string_view subject;     // what the one-per-document questions compare; empty none
};

// The record report describes, numbered as the next message of its type in store.
std::unique_ptr<MsgRecord> makeMessage(const ValEngine &engine, MsgStore &store, const MessageReport &report);
// Makes the record and adds it to the run's message list: what MsgStore::add_TakesMessage answers,
// MsgStore::addSetAside without a message list.
uint32_t reportMessage(const ValEngine &engine, const MessageReport &report);

// A message whose flags are a request flag word of the program message sink (program_messages::RequestFlag,
// message_sink.h), reported by core's route: the word's steps (program_messages::takeFlagSteps: the WCAG filters,
// the raise in standards-compliant mode, the "||" sections, the priority and level words of the category) are taken
// on it as the sink takes them, with the run's settings, and the record gets the word as its flag word and the state
// and source flags it names. type is a stored type (MsgRecord), category an engine category number (0 none). 0 when
// the steps dropped it, else what reportMessage answers.
uint32_t reportFlaggedMessage(const ValEngine &engine, uint32_t flags, int32_t type, int32_t msgid, int32_t category,
                              const StrStore &text, const Location *where);

// Reports the entry of an area's message table (its id, type, category and template, the template's fields filled
// from args) at where (null: no place).
uint32_t reportEntry(const ValEngine &engine, const MessageEntry &entry, const Location *where,
                     std::initializer_list<std::u16string_view> args = {});
// The engine's informational note of kind 226 (a comment with no category) with the entry's id and its template's
// fields filled from args.
void reportNote(ValEngine &engine, const MessageEntry &entry, std::initializer_list<std::u16string_view> args = {});
// The engine's numbered note or tip of that kind (engine_notes.cpp), once per document and only while the program
// flag that enables it is on.
void reportNote(ValEngine &engine, int32_t kind);
// The place of a message about a whole line of the job's document (0-based lineIndex): the line from its first
// character that is not a space or a tab (fromLineStart: from its start) to its end; unknown (line -1) for a line
// the document does not have.
Location lineMessagePlace(const ValEngine &engine, int64_t lineIndex, bool fromLineStart);
// reportEntry at the place of a whole line (no place for a line the document does not have).
uint32_t reportLineEntry(const ValEngine &engine, int64_t lineIndex, const MessageEntry &entry,
                         std::initializer_list<std::u16string_view> args = {}, bool fromLineStart = false);
