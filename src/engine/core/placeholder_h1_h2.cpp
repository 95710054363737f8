// PLACEHOLDER, to be deleted when the message record and list (msg_record.cpp, msg_store.cpp,
// val_engine_messages.cpp, message_area.cpp) and the results output and log file (results_output.cpp, log_file.cpp)
// are merged: the least of them that the run and its tests need to link and to read messages back. No filters,
// limits, hooks, repeat grouping or sort order; the result lines are the message texts; no log file.
#include "base/file_store.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/api/upper_areas.h"
#include "engine/core/core_areas.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/rules/var_store.h"

MsgRecord::MsgRecord(MsgStore *store) : owner(store) {}
MsgRecord::~MsgRecord() = default;

void MsgRecord::setMessage(const Location *where, int32_t newOrdinal, int32_t newNumber, int32_t newType,
                           const char16_t *newText, int32_t newMsgid) {
  if (where) location = *where;
  ordinal = newOrdinal;
  number = newNumber;
  type = newType;
  msgid = newMsgid;
  text.setString(newText);
}

void MsgRecord::setCategory(const char16_t *name) {
  if (name && name[0])
    category = std::make_unique<StrStore>(name);
  else
    category.reset();
}

MsgStore::MsgStore(ValEngine *boundEngine) : engine(boundEngine) {}
MsgStore::~MsgStore() = default;

uint32_t MsgStore::add_TakesMessage(MsgRecord **message, const char16_t *suffix) {
  MsgRecord *record = *message;
  *message = nullptr;
  if (!record) return 0;
  if (suffix) record->text.appendWord(suffix);
  switch (record->type) {
  case MsgRecord::typeError: ++errorCount; break;
  case MsgRecord::typeWarning: ++warningCount; break;
  case MsgRecord::typeComment: ++commentCount; break;
  default: ++messageCount; break;
  }
  record->owner = this;
  messages.add(record);
  if (engine) engine->onMessageAdded_Aux(*record);
  return 0;
}

bool MsgStore::hasComment(int32_t number) const {
  for (uint64_t i = 0; i < messages.inarray; ++i)
    if (messages[i] && messages[i]->type == MsgRecord::typeComment && messages[i]->number == number) return true;
  return false;
}

void MsgStore::finishRepeats() {}
void MsgStore::compact() {}

void MsgStore::moveBefore(const Location &where) {
  for (uint64_t i = 0; i < messages.inarray; ++i) {
    MsgRecord *record = messages[i];
    if (!record) continue;
    Location &place = record->location;
    if (place.line < where.line || (place.line == where.line && place.column < where.column)) {
      place.line = where.line;
      place.column = where.column;
    }
  }
}

void MsgStore::addAll(PointerArrayManagerT<MsgRecord> &list, const char16_t *suffix) {
  for (uint64_t i = 0; i < list.inarray; ++i) {
    MsgRecord *record = list[i];
    list.data[i] = nullptr;
    add_TakesMessage(&record, suffix);
  }
  list.inarray = 0;
}

uint32_t ValEngine::addMessage(int32_t type, int32_t number, const char16_t *text, int32_t msgid,
                               const Location *where, uint32_t stateFlags, uint32_t sourceFlags) {
  MsgStore *store = messages();
  if (!store) return 1;
  auto *record = new MsgRecord(store);
  record->setMessage(where, -1, number, type, text, msgid);
  record->stateFlags = stateFlags;
  record->sourceFlags = sourceFlags;
  record->msgFlags |= MsgRecord::msgFromEngine;
  return store->add_TakesMessage(&record, nullptr);
}

int32_t ValEngine::engineMessageId(int32_t msgid) const { return msgid; }
void ValEngine::onMessageAdded_Aux(MsgRecord &) {}

void ValEngine::writeResults() {
  if ((runFlags & runResultsWritten) || !run.result || !messages()) return;
  runFlags |= runResultsWritten;
  MsgStore &store = *messages();
  for (uint64_t i = 0; i < store.messages.inarray; ++i)
    if (MsgRecord *record = store.messages[i]) run.result->resultLines.addLineText(record->text, 0);
}
void ValEngine::writeStructureListing() {}
void ValEngine::writeLogFile() {}

namespace {

class PlaceholderMessageArea final : public MessageArea {
public:
  MsgStore *create(ValEngine *engine) override { return new MsgStore(engine); }
  void destroy(MsgStore *store) override { delete store; }
  int64_t count(const MsgStore *store, MessageCount which) override {
    switch (which) {
    case MessageCount::errors: return store->errorCount;
    case MessageCount::warnings: return store->warningCount;
    case MessageCount::comments: return store->commentCount;
    case MessageCount::messages: return store->messageCount;
    case MessageCount::all: return static_cast<int64_t>(store->messages.inarray);
    default: return 0;
    }
  }
  bool field(const MsgStore *store, int64_t number, MessageField which, int64_t &value) override {
    const MsgRecord *record = at(store, number);
    if (!record) return false;
    switch (which) {
    case MessageField::type: value = record->type; return true;
    case MessageField::line: value = record->location.line; return true;
    case MessageField::character: value = record->location.column; return true;
    case MessageField::length: value = record->location.length; return true;
    case MessageField::number: value = record->msgid; return true;
    default: value = 0; return true;
    }
  }
  const char16_t *text(MsgStore *store, int64_t number, MessageText which) override {
    const MsgRecord *record = at(store, number);
    if (!record) return nullptr;
    if (which == MessageText::category) return record->category ? record->category->c_str() : nullptr;
    return record->text.c_str();
  }

private:
  static const MsgRecord *at(const MsgStore *store, int64_t number) {
    if (!store || number < 1 || static_cast<uint64_t>(number) > store->messages.inarray) return nullptr;
    return store->messages[static_cast<uint64_t>(number - 1)];
  }
};

PlaceholderMessageArea g_messageArea;

} // namespace

MessageArea *coreMessageArea() { return &g_messageArea; }
