// Fuzz target: the rule-language tokenizer. The text (see fuzz::textOf) is tokenized with the table of user
// functions, and read lexeme by lexeme in both lexeme modes.
#include "base/error_info.h"
#include "base/str_store_ex.h"
#include "engine/program/program_store.h"
#include "fuzz_support.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// A located string holding exactly text.
void fill(StrStoreEx &source, const std::u16string &text) {
  source.setStringAndStringLength(text.data(), static_cast<int64_t>(text.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::u16string text = fuzz::textOf(data, size);
  {
    StrStoreEx source;
    fill(source, text);
    KZProgramStore store;
    store.tokenize(&source, KZProgramStore::withFunctionTable);
  }
  for (int mode : {KZProgramStore::signedNumbers, KZProgramStore::operatorSigns}) {
    StrStoreEx source;
    fill(source, text);
    ErrorInfo errors;
    StrStore lexeme;
    uint32_t flags = 0;
    // Each lexeme moves the cursor; the end of the text gives an empty lexeme flagged atEnd.
    for (size_t guard = 0; guard <= text.size() + 1; ++guard) {
      if (!KZProgramStore::readLexeme(lexeme, &flags, source, &errors, mode)) break;
      if (flags & ProgramToken::atEnd) break;
    }
  }
  return 0;
}
