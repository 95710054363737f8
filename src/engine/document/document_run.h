#pragma once
// DocumentRun: the run state of the document builtins (the texts the programs collect, the access-key counts, the
// guard of endCurrentElement). An engine owns one through its area slot; it is made at the first need of a run, so it
// starts as a new run starts. The content-model progress has a slot of its own (content_models.h).
#include <cstdint>

#include "base/string_array.h"
#include "engine/core/val_engine.h"

struct DocumentRun {
  StringArrayStore programTexts;          // the texts of setValueString(12), joined by getValueString(26)
  // How often each access-key character (upper-cased, 1 to 255) was given in the document; the accesskey check
  // raises them, the value texts 28 and 29 list the used and unused ones.
  int32_t accessKeyCounts[256] = {};
  uint8_t endingCurrentElement = 0;       // an endCurrentElement() call is ending an element (calls inside wait)
};

// Makes the document run state of engine (documentRunOf at the first need).
DocumentRun &makeDocumentRun(ValEngine &engine);
// The document run state of engine, made at the first need.
inline DocumentRun &documentRunOf(ValEngine &engine) {
  return engine.documentRun ? *engine.documentRun : makeDocumentRun(engine);
}
