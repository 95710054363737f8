#pragma once
// An engine of the core tests' fixture (its own settings handle, a job with a small document) that also has a
// result with a message list and an interpreter bound to it, so that the markup checks' messages, the program
// message sink's included, are stored and can be read back in list order (texts()).
#include <gtest/gtest.h>

#include <string>

#include "engine/api/result_class.h"
#include "engine/core/core_areas.h"
#include "engine/core/msg_test_support.h"
#include "engine/rules/interpreter_engine.h"

namespace markuptest {

class EngineMessages : public msgtest::MessageList {
protected:
  void SetUp() override {
    MessageList::SetUp();
    attachResult(result);
    engine.documentKind = ValEngine::kindMarkup;
    engine.interpreter->engine = &engine;
    engine.interpreter->settingsHandle = engine.settingsHandle;
    registerInterpreterEngine(coreInterpreterEngine()); // the sink reads the options through it
  }
  void TearDown() override {
    registerInterpreterEngine(nullptr);
    releaseResult(result);
    MessageList::TearDown();
  }
  // Whether a stored message has exactly this text.
  bool stored(const std::string &text) const {
    for (const std::string &t : texts())
      if (t == text) return true;
    return false;
  }

  ResultClass result;
};

} // namespace markuptest
