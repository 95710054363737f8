#pragma once
// The message table of the validation run (val_engine_run.cpp): the notes that name the kind of document being
// checked, the messages of documents that are not checked, and the summary notes at the end of a run
// (engine_notes.cpp) and of the link passes (link_passes.cpp, nested_documents.cpp).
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
  siteToolIntegration,
  attributeWithColon,
  attributesWithColons,    // {1} the count
  congratulations,         // {1} partialPrefix or nothing
  congratulationsWarning,  // {1} partialPrefix or nothing
  congratulationsWarnings, // {1} partialPrefix or nothing, {2} the count of warnings
  nestedTooDeep,           // {1} the deepest nesting
  linkListSummary,         // {1} the links added, {2} the lines not added (counted words), {3} mailtoSentence or nothing
  detectableLinks,         // {1} the links detected (a counted word)
  count
};

const MessageEntry &runMessage(RunMessage message);

// The mark of a partial document's congratulations.
extern const char16_t *const partialPrefix;
// The link list's lines that were prepended with "mailto:" ({1} a counted word).
extern const char16_t *const mailtoSentence;
