#include "engine/css/style_checker.h"

#include "engine/css/style_sheet_model.h"

#include "engine/core/area_slot.h"
#include "engine/core/message_sink.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/rules/interpreter.h"

StyleChecker::StyleChecker(ValEngine &runEngine) : engine(runEngine) {}

StyleChecker::~StyleChecker() = default;

int32_t StyleChecker::addMessage(uint32_t flags, int32_t msgid, uint32_t type, int32_t category,
                                 const StrStore &text, const Location &where) {
  return program_messages::addMessage(interpreter(), static_cast<int32_t>(flags), msgid, type, category, text,
                                      &where);
}

int32_t StyleChecker::messageId(int32_t msgid) const { return engine.engineMessageId(msgid); }

int64_t StyleChecker::incrementCounter(std::u16string_view counterName) {
  return interpreter().variables.findOrAdd(counterName)->increment(1);
}

bool StyleChecker::limitsReached() const {
  const MsgStore *store = engine.messages();
  return store && (store->warningLimitReached != 0 || store->errorLimitReached != 0);
}

bool StyleChecker::settingsFlag(int32_t id, uint32_t mask) const { return engine.settingsFlag(id, mask); }

InterpreterW &StyleChecker::interpreter() const { return *engine.interpreter; }

StyleChecker &styleCheckerOf(ValEngine &engine) {
  if (!engine.styleChecker) engine.styleChecker = makeAreaSlot<StyleChecker>(engine);
  return *engine.styleChecker;
}
