#pragma once
// Documents nested in a validated document (a data: address, a srcdoc text, a fragment handed over by a program or
// a string check): queued by the run (ValEngine::queueNestedDocument) and validated one by one at its end, each
// through a job of its own run by the job runner, its messages merged into the parent's list.
#include <cstdint>
#include <memory>

#include "base/error_info.h"
#include "base/pointer_array.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"

class ConfigClass;
class JobClass;
class ResultClass;
class ValEngine;

struct NestedDocument {
  ConfigClass *configuration = nullptr;
  JobClass *job = nullptr;       // the nested run's job while it exists
  ResultClass *result = nullptr; // the nested run's result while it exists
  StrStore label;                // kept for the record's creator
  int32_t jobType = 6;           // job integer 5001 of the nested job (6, or 10 for a style sheet)
  int64_t jobHandle = -1;
  int64_t resultHandle = -1;
  std::unique_ptr<StrStoreEx> text; // the document with its places in the parent document; owned
  ValEngine *parentEngine = nullptr;
  ErrorInfo errors;              // why the nested run failed (the codes of coreids)
  int64_t nestedRunCount = 0;    // on the outermost record of a chain: the nested runs started below it

  // Makes the record's text when missing and assigns the located text to it.
  void setTextWithLoc(const StrStoreEx &source);
};

// Validates one queued document through a job of its own and moves its messages into the parent's message list
// (labelled "[nested document message]" under a top-level run). Failures go to the record's error holder; every
// handle made here is freed before it returns.
void validateNestedDocument(NestedDocument &record);
