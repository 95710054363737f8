// Nested documents: the record, its validation through a job of its own, and the count of nested runs.
#include "engine/core/nested_document.h"

#include <exception>

#include "base/file_store.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/integer_values.h"
#include "engine/api/job_class.h"
#include "engine/api/job_run.h"
#include "engine/api/result_class.h"
#include "engine/core/core_ids.h"
#include "engine/core/message_report.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_store.h"
#include "engine/core/run_messages.h"
#include "engine/core/val_engine.h"

namespace {

// Bits of the parent job's flag word 2000 that a nested job inherits.
constexpr uint32_t inheritedJobFlags = 0x40806802;

constexpr const char16_t *nestedLabel = u"[nested document message]";

// The outermost record of the chain that starts at record: its parent engine's job's record, and so on.
NestedDocument &outermostRecord(NestedDocument &record) {
  // Climbs from record to the job of its parent engine to the record that job runs for, and stops
  // at the first parent without a job or whose job has no nestedDocument. A document queued by a
  // top-level run is its own outermost record.
  NestedDocument *current = &record;
  for (;;) {
    ValEngine *parent = current->parentEngine;
    JobClass *job = parent ? parent->run.job : nullptr;
    if (!job || !job->nestedDocument) return *current;
    current = static_cast<NestedDocument *>(job->nestedDocument);
  }
}

// Runs the nested job and merges its messages (steps after the job was made and bound).
void runNestedJob(NestedDocument &record, HandleTable &table) {
  JobClass &job = *record.job;
  // Set before the run starts, since outermostRecord and the topLevelParent test of deeper
  // documents recognise a nested job by this link.
  job.nestedDocument = &record;
  ValEngine *parent = record.parentEngine;
  Location first;
  if (record.text && !record.text->isEmpty()) {
    record.text->getLocation(first, 0, 0);
    if (first.line > 0) job.document.setBlankLines(first.line - 1, first.column > 1 ? first.column - 1 : 0);
    job.document.addLineEx(*record.text);
  }
  if (!setJobInteger(job, 5001, record.jobType)) record.errors.setError(coreids::errNestedJobType, u"");
  const int32_t subtype = parent && parent->run.job ? parent->run.job->settings.value5004 : -1;
  if (!setJobInteger(job, 5004, subtype)) record.errors.setError(coreids::errNestedSubtype, u"");
  // Only adds bits: a flag the nested job already has stays set even when the parent lacks it.
  if (parent && parent->run.job) job.settings.jobFlags |= parent->run.job->settings.jobFlags & inheritedJobFlags;
  // Both settings are tried before this exit, and a job refused here is not counted as a run.
  if (record.errors.hasError()) return;

  // Counted before the run, so a run that fails still counts.
  ++outermostRecord(record).nestedRunCount;
  const int64_t configurationHandle = parent && parent->run.configuration ? parent->run.configuration->handleIndex : -1;
  record.resultHandle = runJob(parent ? parent->run.ownerWindow : 0, configurationHandle, record.jobHandle, 0);
  if (record.resultHandle < 0) {
    record.errors.setError(coreids::errNestedRunFailed, u"");
    return;
  }
  record.result = static_cast<ResultClass *>(table.lookup(record.resultHandle, ZazuverivBaseClass::kindResult));
  MsgStore *nested = record.result ? record.result->messages : nullptr;
  MsgStore *parentStore = parent ? parent->messages() : nullptr;
  if (!nested || !parentStore) return;
  if (first.line > 0) nested->moveBefore(first);
  // Only a merge into a top-level run adds the label. Messages from depth two enter the depth-one
  // list without it and are labelled once, when that list moves up.
  const bool topLevelParent = !(parent->run.job && parent->run.job->nestedDocument);
  parentStore->addAll(nested->messages, topLevelParent ? nestedLabel : nullptr);
}

} // namespace

void NestedDocument::setTextWithLoc(const StrStoreEx &source) {
  // A repeated call keeps the existing text object and overwrites its content.
  if (!text) text = std::make_unique<StrStoreEx>();
  *text = source;
}

void validateNestedDocument(NestedDocument &record) {
  ValEngine *parent = record.parentEngine;
  // Tested before a handle is made, so this exit has nothing to free. The parent gets the message
  // and the record keeps the same text as its error.
  if (parent && parent->nestedDepth() >= ValEngine::maxNestedDocumentDepth) {
    const MessageEntry &entry = runMessage(RunMessage::nestedTooDeep);
    StrStore text;
    appendMessageText(entry.text, {NumberArg(ValEngine::maxNestedDocumentDepth)}, text);
    reportMessage(*parent, MessageReport(entry.type, text.c_str(), entry.id));
    record.errors.setError(entry.id, text);
    return;
  }
  record.jobHandle = newHandle(newJob);
  if (record.jobHandle < 0) {
    record.jobHandle = -1;
    record.errors.setError(coreids::errNestedNoJob, u"");
    return;
  }
  HandleTable *table = engineHandleTable();
  try {
    record.job = table ? static_cast<JobClass *>(table->lookup(record.jobHandle, ZazuverivBaseClass::kindJob)) : nullptr;
    if (record.job) runNestedJob(record, *table);
  } catch (const std::exception &) {
    record.resultHandle = -1; // the failed run freed its result
    record.errors.setError(coreids::errNestedException, u"");
    record.errors.setError(coreids::errNestedRunFailed, u"");
  }
  // Reached after success and after a caught exception alike. The messages were merged inside
  // runNestedJob, so the result is no longer needed, and the raw pointers are cleared along with
  // their handles.
  freeHandle(record.jobHandle, 0);
  record.job = nullptr;
  record.jobHandle = -1;
  if (record.resultHandle >= 0) freeHandle(record.resultHandle, 0);
  record.result = nullptr;
  record.resultHandle = -1;
}
