// The core's message area: the operations of the message store as the engine's boundary (result handles and
// exports) reaches them.
#include "engine/api/upper_areas.h"
#include "engine/core/core_areas.h"
#include "engine/core/msg_store.h"

namespace {

class CoreMessageArea final : public MessageArea {
public:
  MsgStore *create(ValEngine *engine) override { return engine ? new MsgStore(engine) : nullptr; }
  void destroy(MsgStore *store) override { delete store; }
  void setRepeatTexts(MsgStore *store, bool on) override {
    if (!store) return;
    if (on) store->flags |= MsgStore::groupRepeats;
    else store->flags &= ~static_cast<uint32_t>(MsgStore::groupRepeats);
  }
  void finish(MsgStore *store) override {
    if (store) store->finishRepeats();
  }
  void writeXml(MsgStore *store, KZNodeClass &element) override {
    if (store) store->writeXml(&element);
  }
  void writeCsv(MsgStore *store, FileStore &lines) override {
    if (store) store->writeCsv(&lines);
  }
  int32_t excerptWidth(const MsgStore *store) override { return store ? store->excerptWidth : -1; }
  void setExcerptWidth(MsgStore *store, int32_t width) override {
    if (store) store->excerptWidth = width;
  }
  void compact(MsgStore *store) override {
    if (store) store->compact();
  }
  int64_t count(const MsgStore *store, MessageCount which) override {
    if (!store) return 0;
    switch (which) {
    case MessageCount::errors: return store->errorCount;
    case MessageCount::warnings: return store->warningCount;
    case MessageCount::all: return static_cast<int64_t>(store->messages.size());
    case MessageCount::messages: return store->messageCount;
    case MessageCount::comments: return store->commentCount;
    case MessageCount::groupErrors: return store->tidyErrorCount;
    case MessageCount::groupWarnings: return store->tidyWarningCount;
    case MessageCount::groupMessages: return store->tidyMessageCount;
    case MessageCount::groupComments: return store->tidyCommentCount;
    case MessageCount::cssErrors: return store->cssErrorCount;
    }
    return 0;
  }
  bool field(const MsgStore *store, int64_t number, MessageField which, int64_t &value) override {
    const MsgRecord *m = store ? store->messageAt(number) : nullptr;
    if (!m) return false;
    switch (which) {
    case MessageField::type: value = store->getMessageType(number); break;
    case MessageField::line: value = m->location.line; break;
    case MessageField::character: value = m->location.column; break;
    case MessageField::length: value = m->location.length; break;
    case MessageField::further1: value = m->ordinal; break;
    case MessageField::further2: value = m->textNumber; break;
    case MessageField::further3: value = m->textNumber2; break;
    case MessageField::group: value = m->sourceFlags; break;
    case MessageField::number: value = m->msgid; break;
    case MessageField::flags: value = m->stateFlags; break;
    case MessageField::repeatCount: value = static_cast<int64_t>(m->repeatCount); break;
    }
    return true;
  }
  const char16_t *text(MsgStore *store, int64_t number, MessageText which) override {
    const MsgRecord *m = store ? store->messageAt(number) : nullptr;
    if (!m) return nullptr;
    switch (which) {
    case MessageText::text: return m->text.c_str();
    case MessageText::category: return m->category ? m->category->c_str() : u"";
    case MessageText::second: return m->originalText ? m->originalText->c_str() : u"";
    case MessageText::third: return m->unrepeatedText ? m->unrepeatedText->c_str() : m->text.c_str();
    }
    return nullptr;
  }
  void setLine(MsgStore *store, int64_t number, int64_t line) override {
    if (store && store->messageAt(number)) store->setMessageLine(number, line);
  }
  bool expandTemplate(MsgStore *store, int64_t number, const char16_t *format, StrStore &out) override {
    const MsgRecord *m = store ? store->messageAt(number) : nullptr;
    if (!m) return false;
    m->expandTemplate(out, format, 1);
    return true;
  }
  const char16_t *sourceName(int32_t flags) override {
    const char16_t *name = messageSourceName(static_cast<uint32_t>(flags));
    return *name ? name : nullptr;
  }
};

CoreMessageArea g_messageArea;

} // namespace

MessageArea *coreMessageArea() { return &g_messageArea; }
