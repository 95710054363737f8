#pragma once
// A validation engine without a document for the link and end-of-document tests: its private options with their
// defaults, a result with its counters and message list, and an interpreter attached to it. The tests fill what the
// checks read (link arrays, kept references, program variables, counters) and read the messages back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/api/config_class.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/result_class.h"
#include "engine/core/msg_record.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/document_area.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace linkstest {

class EngineWithMessages : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(engineLazyInit());
    registerDocumentBuiltins();
    // The message list keeps messages by the option switches of the engine's private options.
    engine.settingsHandle = newHandle(newConfiguration | newNotDefault);
    engine.settings = static_cast<ConfigClass *>(
        engineHandleTable()->lookup(engine.settingsHandle, ZazuverivBaseClass::kindConfiguration));
    result.counters.resize(ResultClass::counterCount, 0);
    engine.run.result = &result;
    engine.documentKind = ValEngine::kindMarkup;
    newMessageList();
    engine.interpreter = std::make_unique<InterpreterW>();
    engine.interpreter->attachEngine(&engine);
  }
  void TearDown() override {
    result.messages = nullptr;
    engine.run.result = nullptr;
  }
  void newMessageList() {
    store = std::make_unique<MsgStore>(&engine);
    result.messages = store.get();
  }

  struct Seen {
    int32_t type;
    int32_t msgid;
    int64_t column;
    std::string text;
  };
  std::vector<Seen> messages() const {
    std::vector<Seen> out;
    for (uint64_t i = 0; i < store->messages.size(); ++i) {
      const MsgRecord *m = store->messages[i];
      out.push_back({m->type, m->msgid, m->location.column, u16::toUtf8(m->text.view())});
    }
    return out;
  }

  ValEngine engine;
  ResultClass result;
  std::unique_ptr<MsgStore> store;
};

} // namespace linkstest
