// Fuzz target: the readers of JSON text. The text (see fuzz::textOf) is read as a value of the rule language
// (json_decode) and written back (json_encode), and checked by the JSON checker as a located text and as a document
// in the JSON, JSON Lines and NDJSON modes (silent: only the result flags are kept).
#include "base/file_store.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/core/json_checker.h"
#include "engine/core/val_engine.h"
#include "engine/rules/var_store.h"
#include "engine/rules/var_store_json.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::u16string text = fuzz::textOf(data, size);
  StrStoreEx located;
  located.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
  {
    VarStore value;
    JsonCursor cursor{&located, located.c_str()};
    value.parseJson(cursor);
    StrStore written;
    value.appendJsonText(written, false);
    VarStore again;
    again.parseJson(written.c_str());
  }
  ValEngine engine;
  {
    JSONChecker checker(engine, &located, JSONChecker::modeJson, JSONChecker::resultSilent);
    checker.run();
  }
  FileStore document;
  document.addLineUnits(text, 0);
  for (int32_t mode : {JSONChecker::modeJson, JSONChecker::modeJsonLines, JSONChecker::modeNdjson}) {
    JSONChecker checker(engine, &document, mode, JSONChecker::resultSilent);
    checker.run();
  }
  return 0;
}
