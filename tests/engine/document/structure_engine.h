#pragma once
// An engine without a document for the tests that build the element structure themselves: a result with its
// counters and structure, and an interpreter attached to the engine, with the document builtins registered.
#include <gtest/gtest.h>

#include "base/error_info.h"
#include "engine/api/result_class.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/document_area.h"
#include "engine/rules/interpreter.h"

namespace documenttest {

class StructureEngine : public testing::Test {
protected:
  void SetUp() override {
    registerDocumentBuiltins();
    result.counters.resize(ResultClass::counterCount, 0);
    engine.run.result = &result;
    structure.reset(&errors);
    result.structure = &structure;
    in.engine = &engine;
  }
  void TearDown() override {
    result.structure = nullptr;
    engine.run.result = nullptr;
  }

  ValEngine engine;
  ResultClass result;
  ErrorInfo errors;
  StructureStore structure{&engine};
  InterpreterW in;
};

} // namespace documenttest
