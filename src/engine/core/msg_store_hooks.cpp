// MsgStore: the steps of the add pipeline that run configuration programs and read the message filters: the
// onMessageID_ and onMessageAdding hooks and the msgidcfg entries.
#include <algorithm>
#include <exception>

#include "base/exception.h"
#include "base/kz_node.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/core_ids.h"
#include "engine/core/msg_store.h"
#include "engine/core/rewording_hook.h"
#include "engine/core/val_engine.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace {

// The run flags of an event program (the engine's event runner uses the same): a missing program is no error.
constexpr uint32_t kEventRunFlags = InterpreterW::allowMissing | InterpreterW::eventKindMask;

// The variables of the two message hooks: the message-id programs' and onMessageAdding's (which also sees the
// flags). The text is moved into its variable and back.
constexpr rewording::HookVariable kMessageIdVariables[] = {
    {u"omid_cancel", rewording::Role::cancel, rewording::ReadBack::cancelUnlessZero},
    {u"omid_msgid", rewording::Role::id, rewording::ReadBack::numberDecimalMissingIsMinusOne},
    {u"omid_msgtype", rewording::Role::type, rewording::ReadBack::numberDecimalMissingIsMinusOne},
    {u"omid_msgtext", rewording::Role::text, rewording::ReadBack::textTaken},
};
constexpr rewording::HookVariable kMessageAddingVariables[] = {
    {u"oma_cancel", rewording::Role::cancel, rewording::ReadBack::cancelUnlessZero},
    {u"oma_msgid", rewording::Role::id, rewording::ReadBack::numberDecimalMissingIsMinusOne},
    {u"oma_msgtype", rewording::Role::type, rewording::ReadBack::numberDecimalMissingIsMinusOne},
    {u"oma_msgflags", rewording::Role::flags, rewording::ReadBack::notRead},
    {u"oma_msgtext", rewording::Role::text, rewording::ReadBack::textTaken},
};
constexpr rewording::RewordingHook kMessageIdHook{nullptr, kMessageIdVariables, rewording::Join::none};
constexpr rewording::RewordingHook kMessageAddingHook{u"onMessageAdding", kMessageAddingVariables, rewording::Join::none};

// Puts back the interpreter's program type and the error of a program that is running (one that added this
// message) after a hook program.
class InterpreterStateScope {
public:
  explicit InterpreterStateScope(InterpreterW &interpreter)
      : interpreter_(interpreter), mask_(interpreter.programTypeMask), hadError_(interpreter.errorInfo.hasError()) {}
  ~InterpreterStateScope() {
    interpreter_.programTypeMask = mask_;
    if (!hadError_) interpreter_.errorInfo.clear();
  }
  InterpreterStateScope(const InterpreterStateScope &) = delete;
  InterpreterStateScope &operator=(const InterpreterStateScope &) = delete;

private:
  InterpreterW &interpreter_;
  uint32_t mask_;
  bool hadError_;
};

// Runs a message hook's program through the engine's event runner (an interpreter error becomes message 460).
class MessageHookRunner final : public rewording::HookRunner {
public:
  explicit MessageHookRunner(const StrStore &program) : program_(program) {}
  void run(ValEngine &engine, const rewording::RewordingHook &, int64_t index) override {
    const InterpreterStateScope kept(*engine.interpreter);
    engine.runEventProgram(program_, index, kEventRunFlags);
  }

private:
  const StrStore &program_;
};

// Runs a hook over the message and reads its id, type, text and cancel variable back into it.
void runMessageHook(ValEngine &engine, const rewording::RewordingHook &hook, const StrStore &program, int64_t *index,
                    MsgRecord &message) {
  rewording::HookMessage hooked;
  hooked.text = std::move(message.text);
  hooked.flags = message.msgFlags;
  hooked.id = message.msgid;
  hooked.type = message.type;
  MessageHookRunner runner(program);
  rewording::runRewordingHook(engine, hook, hooked, runner, index);
  message.msgid = static_cast<int32_t>(hooked.id);
  message.type = static_cast<int32_t>(hooked.type);
  message.text = std::move(hooked.text);
  if (hooked.dropped) message.stateFlags |= MsgRecord::stateFiltered;
}

bool isPresentAndNot(const StrStore *value, const char16_t *word) { return value && !value->equalsTextNoCase(word); }

} // namespace

int64_t MsgStore::eventProgramIndex(const char16_t *name) const {
  const InterpreterW *interpreter = engine ? engine->interpreter.get() : nullptr;
  if (!interpreter || !interpreter->functionCursor) return -1;
  return interpreter->functionCursor->findToken(std::u16string_view(name), 0);
}

void MsgStore::indexMessageIdPrograms() {
  if (messageIdProgramsIndexed_) return;
  messageIdProgramsIndexed_ = true;
  CfgStore *configuration = engine->configuration;
  if (!configuration) return;
  configuration->getProgramText(9); // builds the event-function lists
  if (!configuration->messageIdFunctions) return;
  const PointerArrayManagerT<NumberFunctionRecord> &table = *configuration->messageIdFunctions;
  for (uint64_t i = 0; i < table.extent(); ++i)
    if (const NumberFunctionRecord *record = table[i])
      messageIdPrograms_.try_emplace(record->number, &record->functionName); // the first record of an id wins
}

bool MsgStore::setsAsideErrorUnbuilt(uint32_t stateFlags) {
  if (!engine || !errorLimitReached || (stateFlags & (MsgRecord::stateForced | MsgRecord::stateExempt))) return false;
  if (errorCount + 1 <= engine->settingsInteger(4001)) return false;
  // The hooks (which may change the type or force the message) run unless a hook is running already.
  if (!(flags & hookRunning) && engine->interpreter) {
    if (onMessageAddingIndex == -2) onMessageAddingIndex = eventProgramIndex(u"onMessageAdding");
    indexMessageIdPrograms();
    if (onMessageAddingIndex >= 0 || !messageIdPrograms_.empty()) return false;
  }
  // A filter may make it a warning or a comment.
  if (filterTree && engine->settingsFlag(settings::outputFlags, settings::messageFiltering)) {
    indexFilters();
    if (!filtersById_.empty() || !filtersByText_.empty()) return false;
  }
  ++setAsideCount;
  return true;
}

void MsgStore::runHooks(MsgRecord &m) {
  if (flags & hookRunning) return;
  InterpreterW *interpreter = engine->interpreter.get();
  if (!interpreter) return;
  if (onMessageAddingIndex == -2) onMessageAddingIndex = eventProgramIndex(u"onMessageAdding");
  indexMessageIdPrograms();
  if (messageIdPrograms_.empty() && onMessageAddingIndex < 0) return;

  struct HookGuard {
    uint32_t &word;
    explicit HookGuard(uint32_t &w) : word(w) { word |= hookRunning; }
    ~HookGuard() { word &= ~static_cast<uint32_t>(hookRunning); }
  } guard(flags);

  if (!messageIdPrograms_.empty()) {
    auto program = messageIdPrograms_.find(m.msgid <= 0 ? 0 : m.msgid);
    if (program != messageIdPrograms_.end()) {
      if (m.msgid < -1) return; // marked as not starting message-ID programs: neither hook runs
      runOnMessageIdProgram(*program->second, m);
    }
  }
  if (!(m.stateFlags & MsgRecord::stateFiltered) && onMessageAddingIndex >= 0) runOnMessageAddingProgram(m);
}

void MsgStore::runOnMessageIdProgram(const StrStore &program, MsgRecord &m) {
  runMessageHook(*engine, kMessageIdHook, program, nullptr, m);
}

void MsgStore::runOnMessageAddingProgram(MsgRecord &m) {
  runMessageHook(*engine, kMessageAddingHook, StrStore(u"onMessageAdding"), &onMessageAddingIndex, m);
}

// --- message filters -----------------------------------------------------------------------------------------------

void MsgStore::indexFilters() {
  if (filtersIndexed_) return;
  filtersIndexed_ = true;
  for (uint64_t i = 0; i < filterTree->childCount(); ++i) {
    KZNodeClass *entry = filterTree->childAt(i);
    if (!entry) break;
    const StrStore *name = entry->elementName();
    if (!name || name->view() != u"msgidcfg") continue;
    if (const StrStore *id = entry->getAttributeValueStr(u"id", 0))
      filtersById_.try_emplace(u16::lowered(id->view()), entry);
    if (const StrStore *match = entry->getAttributeValueStr(u"textmatch", 0)) {
      filtersByText_.try_emplace(u16::lowered(match->view()), entry);
      longestFilterText_ = std::max(longestFilterText_, match->view().size());
    }
  }
}

void MsgStore::applyMsgIdFilters(MsgRecord &m) {
  if (!filterTree) return;
  try {
    indexFilters();
    // A message without a number (msgid 0 or below) is found by its text only: an entry id="-1" or id="0" names no
    // message.
    auto byId = filtersById_.end();
    if (m.msgid > 0) {
      const std::string digits = std::to_string(m.msgid);
      byId = filtersById_.find(std::u16string(digits.begin(), digits.end()));
    }
    auto byText = m.text.view().size() > longestFilterText_ ? filtersByText_.end()
                                                            : filtersByText_.find(u16::lowered(m.text.view()));
    KZNodeClass *idEntry = byId == filtersById_.end() ? nullptr : byId->second;
    KZNodeClass *textEntry = byText == filtersByText_.end() ? nullptr : byText->second;
    KZNodeClass *chosen = idEntry ? idEntry : textEntry;
    if (idEntry && textEntry) {
      const bool textDecides = isPresentAndNot(textEntry->getAttributeValueStr(u"disable", 0), u"false") ||
                               isPresentAndNot(textEntry->getAttributeValueStr(u"msgtype", 0), u"default");
      chosen = textDecides ? textEntry : idEntry;
    }
    if (!chosen) return;
    const StrStore *msgtype = chosen->getAttributeValueStr(u"msgtype", 0);
    const StrStore *disable = chosen->getAttributeValueStr(u"disable", 0);

    if (engine->settingsFlag(settings::outputFlags, settings::messageFiltering)) {
      if (msgtype) {
        if (msgtype->equalsTextNoCase(u"error")) m.type = MsgRecord::typeError;
        else if (msgtype->equalsTextNoCase(u"warning")) m.type = MsgRecord::typeWarning;
        else if (msgtype->equalsTextNoCase(u"message")) m.type = MsgRecord::typeMessage;
        else if (msgtype->equalsTextNoCase(u"comment")) m.type = MsgRecord::typeComment;
      }
      if (disable && disable->equalsTextNoCase(u"true")) {
        m.stateFlags |= MsgRecord::stateFiltered;
        if (chosen == textEntry) m.stateFlags |= MsgRecord::stateTextFiltered;
      }
      return;
    }

    StrStore note;
    if (isPresentAndNot(msgtype, u"default"))
      note.appendText(u"msgtype=\"").appendStore(*msgtype).appendText(u"\" ");
    if (isPresentAndNot(disable, u"false"))
      note.appendText(u"disable=\"").appendStore(*disable).appendText(u"\" ");
    if (note.isEmpty() || m.text.view().starts_with(u"[FILTER: ")) return;
    note.trimRight();

    const std::u16string_view t = m.text.view();
    size_t lead = 0;
    while (lead < t.size() && u16::isSpace(t[lead])) ++lead;
    while (lead < t.size() && t[lead] == u'[') {
      size_t i = lead + 1;
      while (i < t.size() && u16::isAsciiDigit(t[i])) ++i;
      if (i == lead + 1 || i >= t.size() || t[i] != u']') break;
      lead = i + 1;
      while (lead < t.size() && u16::isSpace(t[lead])) ++lead;
    }
    m.originalText = std::make_unique<StrStore>(m.text);
    StrStore annotated;
    annotated.appendChars(t.data(), lead);
    annotated.appendText(u"[FILTER: ").appendStore(note).appendText(u"] ");
    annotated.appendChars(t.data() + lead, t.size() - lead);
    m.text = std::move(annotated);
  } catch (const std::exception &e) {
    rethrowWrapped(coreids::applyMessageFilters, e);
  }
}
