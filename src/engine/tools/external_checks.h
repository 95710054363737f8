#pragma once
// The outside checkers of a validation run: HTML Tidy and the PHP syntax check on worker threads beside the run,
// nsgmls on the validating thread, and the join at the end of the run that turns the threaded checkers' output into
// messages on the validating thread. The library registers them as the core's ExternalCheckers.
#include <cstdint>
#include <memory>
#include <thread>

#include "base/error_info.h"
#include "base/file_store.h"
#include "base/str_store.h"

class ExternalCheckers;
class ValEngine;

namespace tools {

// The record of one threaded checker of a run. The worker thread writes only its record until the join; the
// engine reads it only after the join.
struct CheckerRun {
  FileStore lines;        // the checker's message lines, loaded by the worker
  ErrorInfo error;        // what the child-process runner left
  StrStore arguments;     // the argument text
  StrStore program;       // the program to start
  StrStore outputFile;    // the document output (HTML Tidy) or the messages (PHP): named before the thread starts
  StrStore messageFile;   // the message output (HTML Tidy) or the error output (PHP)
  int32_t timeoutSeconds = 20;
  int32_t status = 0;     // 0; -3 no document file; -1 the failed run was reported; 4 no PHP program; 5 no PHP output
  int32_t processResult = 0;
  std::thread worker;     // joinable until the join

  CheckerRun() = default;
  CheckerRun(const CheckerRun &) = delete;
  CheckerRun &operator=(const CheckerRun &) = delete;
  // Waits for the worker when it still runs (a run that ended before its join).
  ~CheckerRun();
};

// The threaded checkers' records of one engine; owned through the engine's area slot.
struct ExternalCheckRun {
  std::unique_ptr<CheckerRun> tidy;
  std::unique_ptr<CheckerRun> php;
};

// The checkers of the library (a process-wide object).
ExternalCheckers *externalCheckersArea();

} // namespace tools
