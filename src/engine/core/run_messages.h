#pragma once
// The message table of the validation run (val_engine_run.cpp): the notes that name the kind of document being
// checked and the messages of documents that are not checked.
#include <cstdint>

struct MessageEntry;

enum class RunMessage : uint8_t {
  nsgmlsUsed,
  jsonDetected,
  jsonLinesDetected,
  jsonLinesPartial,
  ndjsonDetected,
  ndjsonPartial,
  cssDetected,
  cssPartial,
  javaScriptDetected,
  javaScriptPartial,
  robotsTxtDetected,
  messageExport,
  emptyDocument,
  count
};

const MessageEntry &runMessage(RunMessage message);
