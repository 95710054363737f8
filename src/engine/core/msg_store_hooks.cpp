// MsgStore: the steps of the add pipeline that run configuration programs and read the message filters: the
// onMessageID_ and onMessageAdding hooks and the msgidcfg entries.
#include <exception>

#include "base/exception.h"
#include "base/kz_node.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/core_ids.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace {

// The run flags of an event program (the engine's event runner uses the same): a missing program is no error.
constexpr uint32_t kEventRunFlags = InterpreterW::allowMissing | InterpreterW::eventKindMask;

std::u16string foldedText(std::u16string_view text) {
  std::u16string out(text);
  for (char16_t &c : out) c = u16::toLower(c);
  return out;
}

// A program variable read back as a number: a string as a base-10 32-bit number, a float truncated, an integer as
// it is, any other kind 0; a missing variable -1.
int64_t readNumber(SymbolValueStore &variables, const char16_t *name) {
  ValueClass *value = variables.find(std::u16string_view(name));
  if (!value) return -1;
  switch (value->type) {
  case VarStore::typeString: return value->text ? u16::toLong(value->text->c_str(), nullptr, 10) : 0;
  case VarStore::typeFloat: return static_cast<int64_t>(value->number);
  case VarStore::typeInteger: return value->integer;
  default: return 0;
  }
}

// The names of the variables of one hook.
struct HookVariables {
  const char16_t *cancel, *msgid, *msgtype, *msgtext;
};
constexpr HookVariables kMessageIdVariables{u"omid_cancel", u"omid_msgid", u"omid_msgtype", u"omid_msgtext"};
constexpr HookVariables kMessageAddingVariables{u"oma_cancel", u"oma_msgid", u"oma_msgtype", u"oma_msgtext"};

// Runs a hook program over the message: its variables are set (the text moved into its variable), the program
// runs through the engine's event runner (an interpreter error becomes message 460), and the id, type, text and
// cancel variables are read back into the message. The interpreter's program type and error of a program that is
// running (a program that added this message) are put back afterwards.
void runHookProgram(ValEngine &engine, const HookVariables &names, const StrStore &program, int64_t start,
                    MsgRecord &message, const char16_t *flagsName) {
  InterpreterW &interpreter = *engine.interpreter;
  SymbolValueStore &variables = interpreter.variables;
  variables.setInteger(names.cancel, 0);
  variables.setInteger(names.msgid, message.msgid);
  variables.setInteger(names.msgtype, message.type);
  if (flagsName) variables.setInteger(flagsName, message.msgFlags);
  variables.setStringTaking(names.msgtext, message.text);

  const uint32_t savedMask = interpreter.programTypeMask;
  const bool hadError = interpreter.errorInfo.hasError();
  engine.runEventProgram(program, start, kEventRunFlags);
  interpreter.programTypeMask = savedMask;
  if (!hadError) interpreter.errorInfo.clear();

  message.msgid = static_cast<int32_t>(readNumber(variables, names.msgid));
  message.type = static_cast<int32_t>(readNumber(variables, names.msgtype));
  variables.takeString(names.msgtext, message.text);
  ValueClass *cancel = variables.find(std::u16string_view(names.cancel));
  if (!cancel || readNumber(variables, names.cancel) != 0) message.stateFlags |= MsgRecord::stateFiltered;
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
  runHookProgram(*engine, kMessageIdVariables, program, -1, m, nullptr);
}

void MsgStore::runOnMessageAddingProgram(MsgRecord &m) {
  runHookProgram(*engine, kMessageAddingVariables, StrStore(u"onMessageAdding"), onMessageAddingIndex, m, u"oma_msgflags");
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
      filtersById_.try_emplace(foldedText(id->view()), entry);
    if (const StrStore *match = entry->getAttributeValueStr(u"textmatch", 0))
      filtersByText_.try_emplace(foldedText(match->view()), entry);
  }
}

void MsgStore::applyMsgIdFilters(MsgRecord &m) {
  if (!filterTree) return;
  try {
    indexFilters();
    const std::string digits = std::to_string(m.msgid);
    auto byId = filtersById_.find(std::u16string(digits.begin(), digits.end()));
    auto byText = filtersByText_.find(foldedText(m.text.view()));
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

    if (engine->settingsFlag(settings::outputFlags, 0x400000)) {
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
