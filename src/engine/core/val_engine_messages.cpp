// ValEngine: the engine's road into the message list (addMessage), the id its messages carry, the onMessageAdded
// hook, and the settings the message list reads.
#include <exception>
#include <memory>
#include <optional>

#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_object.h"
#include "engine/api/job_class.h"
#include "engine/api/option_groups.h"
#include "engine/api/option_values.h"
#include "engine/api/result_class.h"
#include "engine/api/value_support.h"
#include "engine/core/message_report.h"
#include "engine/core/msg_record.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/rules/interpreter.h"

namespace {

// The text of a document line (1-based) of the engine's job, or null when there is no such line.
std::optional<FileStoreLine> documentLine(const ValEngine &engine, int64_t line) {
  if (!engine.run.job || line < 1) return std::nullopt;
  const FileStore &document = engine.run.job->document;
  if (static_cast<uint64_t>(line) > document.lines.inarray) return std::nullopt;
  return document.lines.line(static_cast<uint64_t>(line - 1));
}

} // namespace

int32_t ValEngine::engineMessageId(int32_t msgid) const {
  const EngineGlobals *globals = engineGlobals();
  return globals && (globals->engineFlags.load() & EngineGlobals::messageNumbers) ? msgid : -1;
}

void ValEngine::onMessageAdded_Aux(MsgRecord &message) {
  if (messageHookState & 1) return; // a message added while the program runs is not handed to it again
  struct StateGuard {
    int32_t &state;
    explicit StateGuard(int32_t &s) : state(s) { state |= 1; }
    ~StateGuard() { state &= ~1; }
  } guard(messageHookState);
  if (!interpreter) return;

  SymbolValueStore &variables = interpreter->variables;
  ValueClass *record = variables.findOrAdd(std::u16string_view(u"oma_message"));
  if (!record) return;
  if (!record->isArray()) record->setUndefined();
  VarStore *vars = record->elementAtCreate(record->findOrAddKey(std::u16string_view(u"msgvars")));
  if (!vars) return;
  vars->setUndefined();

  auto setInt = [&](std::u16string_view name, int64_t value) { record->setMemberInteger(name.data(), name.size(), value); };
  auto setText = [&](std::u16string_view name, std::u16string_view value) {
    if (StrStore *text = record->arrayStringAt(u"", name.data(), name.size()))
      text->setStringAndStringLength(value.data(), static_cast<int64_t>(value.size()));
  };
  const std::u16string_view stripped = message.strippedText();
  setInt(u"id", message.msgid);
  setText(u"category", message.category ? message.category->view() : std::u16string_view());
  setInt(u"charloc", message.location.column);
  setInt(u"charloclength", message.location.length);
  setInt(u"flags", message.msgFlags);
  setInt(u"lineloc", message.location.line);
  setText(u"subtypetext", messageSourceName(message.sourceFlags & 0xFFFF));
  setText(u"text", stripped);
  setInt(u"typeid", message.type);
  setText(u"typetext", messageTypeName(message.type, MessageTypeNames::upper));
  static constexpr std::u16string_view kWcagMembers[2][3] = {
      {u"wcag2conflevel1", u"wcag2criterion1", u"wcag2technique1"},
      {u"wcag2conflevel2", u"wcag2criterion2", u"wcag2technique2"},
  };
  for (const auto &members : kWcagMembers)
    for (std::u16string_view member : members) setText(member, u"");

  // The marked source text; a place outside the document (a program may give any place) has none.
  std::u16string_view highlight;
  const Location &at = message.location;
  if (at.column >= 1 && at.length >= 1) {
    if (const std::optional<FileStoreLine> line = documentLine(*this, at.line)) {
      const std::u16string_view text = line->view();
      if (static_cast<uint64_t>(at.column - 1) < text.size()) highlight = text.substr(at.column - 1, at.length);
    }
  }
  setText(u"sourcehighlight", highlight);

  // The references are read from the whole text: the stripped text loses the "[" of a reference at its start.
  if (message.msgFlags & MsgRecord::msgWcagReferences) {
    const std::u16string_view whole = message.text.view();
    size_t position = 0;
    for (int n = 0; n < 2; ++n) {
      const size_t before = position;
      WcagReference reference;
      if (!parseWcagReference(whole, position, reference) || (n > 0 && position <= before)) break;
      setText(kWcagMembers[n][0], reference.level);
      setText(kWcagMembers[n][1], reference.criterion);
      setText(kWcagMembers[n][2], reference.technique);
    }
  }

  const uint32_t savedMask = interpreter->programTypeMask;
  const bool hadError = interpreter->errorInfo.hasError();
  VarStore result;
  interpreter->runFunction(result, u"onMessageAdded", onMessageAddedIndex,
                           InterpreterW::allowMissing | InterpreterW::eventKindMask);
  interpreter->programTypeMask = savedMask;
  if (!hadError) interpreter->errorInfo.clear();

  ValueClass *after = variables.find(std::u16string_view(u"oma_message"));
  int64_t index = -1;
  if (after && after->isArray() && after->findKey(StrStore(u"msgvars"), index)) {
    const VarStore *left = after->arrayElement(index);
    if (left && left->isArray() && left->arraySize() >= 1) message.setMsgVars(left);
  }
}
