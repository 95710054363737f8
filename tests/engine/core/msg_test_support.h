#pragma once
// A message list bound to a real engine for the tests of the message record, list and output: the engine has a
// settings handle made through the handle operations (errors, warnings, comments and messages shown, limits 100),
// a job with a small document, and optionally a configuration whose function program holds hook programs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/file_store.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/job_class.h"
#include "engine/api/option_values.h"
#include "engine/api/result_class.h"
#include "engine/config/cfg_store.h"
#include "engine/core/msg_record.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace msgtest {

inline std::string utf8(std::u16string_view s) { return u16::toUtf8(s); }

// Shown: errors 0x1000000, warnings 8, comments 2, messages 0x400.
constexpr uint32_t kShowAll = 0x1000000 | 8 | 2 | 0x400;

class MessageList : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(engineLazyInit());
    const int64_t handle = newHandle(newConfiguration | newNotDefault);
    ASSERT_GE(handle, 0);
    engine.settingsHandle = handle; // the engine frees it
    options = static_cast<ConfigClass *>(engineHandleTable()->lookup(handle));
    ASSERT_NE(options, nullptr);
    engine.settings = options;
    setFlag(1001, 0xFFFFFFFF, false);
    setFlag(1001, kShowAll, true);
    setInteger(4001, 100);
    setInteger(4002, 100);
    job.document.addLineText(StrStore(u"<p>first line</p>"), 0);
    job.document.addLineText(StrStore(u"  <b>second</b> line"), 0);
    engine.run.job = &job;
    store = std::make_unique<MsgStore>(&engine);
  }
  void TearDown() override {
    store.reset();
    engine.run.job = nullptr;
  }

  void setFlag(int32_t id, uint32_t mask, bool on) {
    FlagOption option;
    ASSERT_TRUE(lookupFlagOption(*options, id, mask, option));
    ASSERT_NE(option.word, nullptr);
    if (on) *option.word |= mask;
    else *option.word &= ~mask;
  }
  void setInteger(int32_t id, int32_t value) {
    IntegerOption option;
    ASSERT_TRUE(lookupIntegerOption(*options, id, option));
    *option.field = value;
  }
  // Puts result around the store as the engine's run result: the run's messages are stored in the list and its
  // counters start at zero. releaseResult takes it away again before the store goes.
  void attachResult(ResultClass &result) {
    result.counters.resize(ResultClass::counterCount, 0);
    result.messages = store.get();
    engine.run.result = &result;
  }
  void releaseResult(ResultClass &result) {
    engine.run.result = nullptr;
    result.messages = nullptr;
  }
  // Gives the engine a configuration whose function program is text (hook programs).
  void usePrograms(const char16_t *text) {
    configuration = std::make_unique<CfgStore>();
    configuration->setNamedString(5, text);
    KZProgramStore *program = configuration->getProgramText(9);
    ASSERT_NE(program, nullptr);
    engine.configuration = configuration.get();
    engine.interpreter->setFunctionProgram(program);
  }

  // A new record of the store.
  std::unique_ptr<MsgRecord> make(int32_t type, const char16_t *text, int64_t line = 1, int64_t column = -1,
                                  int32_t msgid = -1, int32_t number = -1) {
    auto m = std::make_unique<MsgRecord>(store.get());
    Location at;
    at.line = line;
    at.column = column;
    at.length = column >= 1 ? 1 : -1;
    m->setMessage(&at, store->nextOrdinal(type), number, type, text ? std::u16string_view(text) : std::u16string_view(),
                   msgid);
    return m;
  }
  // Adds a record; the result of add_TakesMessage.
  uint32_t add(std::unique_ptr<MsgRecord> m, const char16_t *suffix = nullptr) {
    return store->add_TakesMessage(std::move(m), suffix);
  }
  uint32_t add(int32_t type, const char16_t *text, int64_t line = 1, int64_t column = -1, int32_t msgid = -1,
               int32_t number = -1, uint32_t stateFlags = 0) {
    auto m = make(type, text, line, column, msgid, number);
    m->stateFlags = stateFlags;
    return add(std::move(m));
  }
public:
  // make and add for helpers outside the test body.
  std::unique_ptr<MsgRecord> makePublic(int32_t type, const char16_t *text, int64_t line, int64_t column, int32_t msgid) {
    return make(type, text, line, column, msgid);
  }
  uint32_t addPublic(std::unique_ptr<MsgRecord> m) { return add(std::move(m)); }
  uint32_t addPublic(int32_t type, const char16_t *text, int64_t line) { return add(type, text, line); }

protected:
  // The stored texts in list order.
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const MsgRecord *m : store->messages) out.push_back(utf8(m->text.view()));
    return out;
  }

  ValEngine engine;
  ConfigClass *options = nullptr;
  JobClass job;
  std::unique_ptr<CfgStore> configuration;
  std::unique_ptr<MsgStore> store;
};

} // namespace msgtest
