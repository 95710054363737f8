#pragma once
// Running the outside checkers (HTML Tidy, PHP, the JavaScript linters, nsgmls) as child processes whose standard
// streams are files, and the contexts of the checkers that run on worker threads during a validation.
//
// A child never gets a command line to parse: argv[0] is the program path alone and the argument text is split into
// arguments (proc::splitCommandLine); the document file goes in as whole arguments after the split, so a name with
// blanks, quotes or shell syntax never splits or adds an argument. The child runs in its own process group, with no
// open file of the engine but its three streams and the engine's environment (nothing is set process-wide).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/error_info.h"
#include "base/file_store.h"
#include "base/str_store.h"
#include "engine/api/option_groups.h"

class ValEngine;

namespace tools {

// Run flags of runExternalProcess.
inline constexpr uint32_t runShowMaximized = 0x1; // (a window state; a child here has no window)
inline constexpr uint32_t runHidden = 0x4;
inline constexpr uint32_t runWait = 0x8;              // wait for the end, with the time-out
inline constexpr uint32_t runTidyWords = 0x20;        // a time-out is told in the words of HTML Tidy
inline constexpr uint32_t runPhpWords = 0x40;         // ... of the PHP syntax checker
inline constexpr uint32_t runJavaScriptWords = 0x80;  // ... of the JavaScript linter
inline constexpr uint32_t runJsLintWords = 0x200;     // ... of JSLint
inline constexpr uint32_t runFolderAsGiven = 0x400;   // the working folder is not cut to its parent

// Results of runExternalProcess.
inline constexpr int32_t processStarted = 0;      // started (and, with runWait, ended within the time-out)
inline constexpr int32_t processNotCreated = -1;  // the program could not be started
inline constexpr int32_t inputFileFailed = -2;    // the input file could not be opened
inline constexpr int32_t outputFileFailed = -3;   // the output file could not be made
inline constexpr int32_t errorFileFailed = -4;    // the error file could not be made
inline constexpr int32_t processTimedOut = -5;    // the time-out passed; the child's process group was killed
inline constexpr int32_t processLost = -6;        // the child's end could not be read

// Variables set for one child only, on top of the engine's environment (which is never changed).
using ChildEnvironment = std::vector<std::pair<std::u16string, std::u16string>>;

// The text that stands for the document file in an argument text.
inline constexpr const char16_t *fileArgumentMark = u"%FILE%";

// Starts programPath with the arguments split from the argument text; with fileArgument, every "%FILE%" in the split
// arguments (case as written) is replaced by it. inputFile (opened for reading), outputFile and errorFile (made anew,
// never through a symbolic link; six tries 500 ms apart on timing::sleepMilliseconds) become the child's standard
// streams; null for none: then the empty input and no output, or, when no file at all is given, the engine's own
// output and error. With runWait it waits until the child ends or timeoutSeconds (negative: no limit) have passed
// plus the 0.1 s of the first look; at the time-out the child's whole process group is killed and reaped. The
// working folder is workingFolder (null: the program path) cut to its parent folder unless runFolderAsGiven; a
// program path without a folder runs in the engine's working folder. commandLine, when given, receives the
// command line as it would be written: the program path in double quotes, then a blank and the argument text (with
// "%FILE%" replaced) when there is one. A failure leaves its code and text in error (never cleared here) and
// answers one of the negative results; the child's own exit code is never reported. environment, when given, is
// set for the child only.
int32_t runExternalProcess(ErrorInfo &error, const StrStore &arguments, const StrStore &programPath,
                           const char16_t *inputFile, const char16_t *outputFile, const char16_t *errorFile,
                           int32_t timeoutSeconds, StrStore *commandLine, const StrStore *workingFolder,
                           uint32_t flags, const char16_t *fileArgument = nullptr,
                           const ChildEnvironment *environment = nullptr);

// Appends (as a word) the sentences that tell that an outside checker's program, whose path is empty, was not found
// on PATH, and which Debian package installs it.
void appendMissingProgram(StrStore &text, const OutsideProgram &program);

// The record of one threaded outside checker for one run. Its worker thread is the only one that touches it until
// joinWorker has joined that thread.
struct ExternalCheckerContext {
  FileStore lines;        // the tool's output file, loaded by the worker thread
  ErrorInfo error;        // cleared by the worker before the run, filled by runExternalProcess
  StrStore arguments;     // the argument text of the run
  StrStore programPath;   // the program; empty for the node linters (node from PATH)
  std::thread workerThread; // not joinable: none was started, or it has been joined
  bool threadStarted = false;
  int32_t status = 0;        // 0; -1 a failure was reported; -3 no document file or no output could be read
  int32_t processResult = 0; // what runExternalProcess answered

  ExternalCheckerContext() = default;
  ExternalCheckerContext(const ExternalCheckerContext &) = delete;
  ExternalCheckerContext &operator=(const ExternalCheckerContext &) = delete;
  // Joins a thread that still runs.
  ~ExternalCheckerContext();
};

// The four threaded checkers of a run, each made at most once per run. Freed with the engine (threads joined).
struct ExternalCheckersRun {
  std::unique_ptr<ExternalCheckerContext> jsHint;
  std::unique_ptr<ExternalCheckerContext> jsLint;
  std::unique_ptr<ExternalCheckerContext> php;
  std::unique_ptr<ExternalCheckerContext> tidy;
};

// The run's contexts (ValEngine::externalCheckersRun), made at the first need.
ExternalCheckersRun &externalCheckersRun(ValEngine &engine);
// The run's contexts, or null when none was made.
ExternalCheckersRun *existingCheckersRun(ValEngine &engine);

// Makes the context in its slot with the program path; a context that exists already is an internal error: an
// Exception with idText ("2017100601" JSHint, "2017100606" JSLint, "2017100301" PHP, "2017100401" HTML Tidy).
ExternalCheckerContext &createCheckerContext(std::unique_ptr<ExternalCheckerContext> &slot, const char16_t *idText,
                                             const StrStore &programPath);

// Starts the worker thread of the context with body, which may touch only the context and what it captured (never
// the engine or its message list); an exception that leaves body is caught there. When no thread can be made the
// body runs on the calling thread.
void startWorker(ExternalCheckerContext &context, std::function<void(ExternalCheckerContext &)> body);

// Joins the context's worker thread: false (nothing to hand on to the output handler) for a missing context or one
// whose thread was never started.
bool joinWorker(ExternalCheckerContext *context);

// The worker's usual body after the process: when neither the result nor the status is negative, loads the output
// file into the context's lines (the opening retried; a failure stays in the lines' error holder).
void loadCheckerOutput(ExternalCheckerContext &context, const StrStore &outputFile, int32_t codePage);

} // namespace tools
