#pragma once
// An engine without a document for the tests that build the element structure themselves: a result with its
// counters and structure, and an interpreter attached to the engine, with the document builtins registered.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/error_info.h"
#include "engine/api/result_class.h"
#include "engine/core/structure_store.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/document_area.h"
#include "engine/rules/interpreter.h"

namespace documenttest {

// An attribute of a tag that fillTag makes: a null value is an attribute written without a value.
struct TagAttribute {
  const char16_t *name;
  const char16_t *value;
  int32_t quoteKind = 0;
};

// Makes token the start tag of element with the attributes (any range of TagAttribute), without source locations.
template <class Attributes> void fillTag(TokenRecord &token, const char16_t *element, const Attributes &attributes) {
  token.resetTag();
  token.tagParts.create(0)->name.setString(element);
  int64_t n = 1;
  for (const TagAttribute &a : attributes) {
    TagDis *part = token.tagParts.create(n++);
    part->name.setString(a.name);
    part->quoteKind = a.quoteKind;
    if (!a.value) continue;
    part->hasValue = 1;
    part->value.setString(a.value);
    part->setValueText(a.value);
  }
}
inline void fillTag(TokenRecord &token, const char16_t *element, std::initializer_list<TagAttribute> attributes) {
  fillTag<std::initializer_list<TagAttribute>>(token, element, attributes);
}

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
