/*
 * Runs an outside program with its streams tied to files and manages the worker threads that do so
 * beside a validation. A checker first gets its context from createCheckerContext, then
 * startWorker runs a body that fills it, usually through runExternalProcess, and joinWorker has to
 * return before another thread reads the results. The contexts belong to the engine's
 * ExternalCheckersRun, which is made on first demand. Failures come back as result codes with an
 * ErrorInfo, or as a negative status in the context.
 */
#include "engine/tools/external_process.h"

#include <string>
#include <vector>

#include "base/encoding_detect.h"
#include "base/exception.h"
#include "engine/core/val_engine.h"
#include "engine/tools/tools_ids.h"
#include "platform/process.h"
#include "platform/sleep.h"
#include "platform/system_error.h"

namespace tools {

namespace {

// Tries of making an output or error file, and the pause between two of them.
constexpr int fileTries = 6;
constexpr uint32_t fileRetryPauseMs = 500;
// The first look at a waited-for child comes after this pause; the time-out counts from it.
constexpr uint32_t firstLookMs = 100;

// Sets the error to code and "text "path"" with the suffix of the system error number.
void setFileError(ErrorInfo &error, int32_t code, const char16_t *text, const char16_t *path, int32_t systemError) {
  StrStore message(text);
  message.appendChar(u'"').appendText(path).appendChar(u'"');
  // The number is put back as the last error because appendLastError reads it from there; calls
  // made in between may have changed it.
  syserror::setLastError(systemError);
  message.appendLastError();
  error.setError(code, message);
}

// Makes up to six tries with a pause after each but the last, so a path that stays blocked costs 5
// times 500 ms, 2.5 seconds, before the answer is false. systemError then comes from the last try.
bool makeFileAnew(proc::StreamFile &file, const char16_t *path, int32_t &systemError) {
  for (int attempt = 1;; ++attempt) {
    if (file.createAnew(path, &systemError)) return true;
    if (attempt == fileTries) return false;
    timing::sleepMilliseconds(fileRetryPauseMs);
  }
}

// Replaces every mark in text by value, left to right; the replacement is not searched again.
std::u16string replaceMarks(std::u16string_view text, std::u16string_view value) {
  const std::u16string_view mark = fileArgumentMark;
  std::u16string out;
  size_t from = 0;
  for (size_t at = text.find(mark); at != std::u16string_view::npos; at = text.find(mark, from)) {
    out.append(text.substr(from, at - from)).append(value);
    from = at + mark.size();
  }
  out.append(text.substr(from));
  return out;
}

void appendTimeoutMessage(StrStore &text, uint32_t flags, int32_t timeoutSeconds) {
  if (flags & runTidyWords)
    text.appendText(u"HTML Tidy timed out. Therefore, HTML Tidy results will not be available.");
  else if (flags & runPhpWords)
    text.appendText(u"The PHP syntax checker timed out. Therefore, PHP syntax results will not be available.");
  else if (flags & runJavaScriptWords)
    text.appendText(u"The JavaScript linter timed out. Therefore, the JavaScript linter results will not be "
                    u"available.");
  else if (flags & runJsLintWords)
    text.appendText(u"JSLint timed out. Therefore, JSLint results will not be available.");
  else
    text.appendText(u"The command timed out.");
  text.appendText(u" The timeout is currently set to ").appendInt(timeoutSeconds).appendText(u" seconds.");
}

} // namespace

int32_t runExternalProcess(ErrorInfo &error, const StrStore &arguments, const StrStore &programPath,
                           const char16_t *inputFile, const char16_t *outputFile, const char16_t *errorFile,
                           int32_t timeoutSeconds, StrStore *commandLine, const StrStore *workingFolder,
                           uint32_t flags, const char16_t *fileArgument, const ChildEnvironment *environment) {
  proc::RunOptions options;
  if (environment) options.environment = *environment;
  proc::StreamFile input, output, errors;
  int32_t systemError = 0;
  if (inputFile) {
    if (!input.openForReading(inputFile, &systemError)) {
      setFileError(error, toolsids::errInputFile, u"can't open inputfile ", inputFile, systemError);
      return inputFileFailed;
    }
    options.inputDescriptor = input.descriptor();
  }
  if (outputFile) {
    if (!makeFileAnew(output, outputFile, systemError)) {
      setFileError(error, toolsids::errOutputFile, u"can't open outputfile ", outputFile, systemError);
      return outputFileFailed;
    }
    options.outputDescriptor = output.descriptor();
  }
  if (errorFile) {
    if (!makeFileAnew(errors, errorFile, systemError)) {
      setFileError(error, toolsids::errErrorFile, u"can't open error/message file ", errorFile, systemError);
      return errorFileFailed;
    }
    options.errorDescriptor = errors.descriptor();
  }
  const bool anyFile = inputFile || outputFile || errorFile;
  // With at least one file given, the streams without a file are discarded; with none, the child
  // shares the streams of this process.
  options.output = anyFile ? proc::Output::discard : proc::Output::inherit;
  options.error = options.output;

  const std::u16string_view file = fileArgument ? std::u16string_view(fileArgument) : std::u16string_view();
  std::vector<std::u16string> argv{std::u16string(programPath.view())};
  // The arguments are split before the marks are replaced, so a file name with spaces stays inside
  // one argument.
  for (std::u16string &argument : proc::splitCommandLine(arguments.view()))
    argv.push_back(fileArgument ? replaceMarks(argument, file) : std::move(argument));

  // This line serves only the commandLine answer and the error messages; the child is started from
  // argv.
  StrStore line(u"\"");
  line.appendStore(programPath).appendChar(u'"');
  if (arguments.length > 0) {
    line.appendChar(u' ');
    const std::u16string text = fileArgument ? replaceMarks(arguments.view(), file) : std::u16string(arguments.view());
    line.appendText(text.c_str());
  }
  if (commandLine) *commandLine = line;

  StrStore folder(workingFolder ? *workingFolder : programPath);
  // Unless the folder is to be taken as given, its last segment is cut off: /usr/bin/tidy gives
  // /usr/bin. This applies to a workingFolder of the caller too. When the cut does not answer 1,
  // no folder is set.
  if (!(flags & runFolderAsGiven) && folder.removeLastPathSegment(2) != 1) folder.clear();
  options.workingFolder = folder.view();

  // Without runWait the answer tells only whether the child was started; the time-out is not used.
  if (!(flags & runWait)) {
    int32_t startError = 0;
    if (proc::start(argv, options, nullptr, &startError)) return processStarted;
    StrStore message(u"CreateProcess() failed for ");
    message.appendStore(line);
    syserror::setLastError(startError);
    message.appendLastError();
    error.setError(toolsids::errCreateProcess, message);
    return processNotCreated;
  }
  // 20 seconds give 20 * 1000 + 100 = 20100 ms; a negative time-out gives 0.
  options.timeoutMs = timeoutSeconds < 0 ? 0 : static_cast<uint32_t>(timeoutSeconds) * 1000u + firstLookMs;
  options.killAtTimeout = true;
  const proc::RunResult result = proc::run(argv, options);
  if (!result.started) {
    StrStore message(u"CreateProcess() failed for ");
    message.appendStore(line);
    syserror::setLastError(result.errorCode);
    message.appendLastError();
    error.setError(toolsids::errCreateProcess, message);
    return processNotCreated;
  }
  // Tested before the way the child ended, because a child killed at the time-out could otherwise
  // pass as one ended by a signal.
  if (result.timedOut) {
    StrStore message;
    appendTimeoutMessage(message, flags, timeoutSeconds);
    error.setError(toolsids::errTimedOut, message);
    return processTimedOut;
  }
  if (!result.exited && result.signal == 0) {
    error.setError(toolsids::errExitCode, u"GetExitCodeProcess() failed");
    return processLost;
  }
  // The exit code is not looked at, so a checker that reports errors in the document through it
  // still counts as run. A child ended by a signal also arrives here.
  return processStarted;
}

void appendMissingProgram(StrStore &text, const OutsideProgram &program) {
  StrStore sentence(u"The program \"");
  sentence.appendText(program.name)
      .appendText(u"\" was not found in the folders of PATH. Install the Debian package ")
      .appendText(program.package)
      .appendText(u".");
  text.appendWord(sentence);
}

ExternalCheckerContext::~ExternalCheckerContext() {
  // Destroying a std::thread that is still joinable ends the process, and the worker writes to
  // this context, so it is waited for even when no join took place.
  if (workerThread.joinable()) workerThread.join();
}

ExternalCheckersRun &externalCheckersRun(ValEngine &engine) {
  if (!engine.externalCheckersRun) engine.externalCheckersRun = makeAreaSlot<ExternalCheckersRun>();
  return *engine.externalCheckersRun;
}

// Makes nothing, unlike externalCheckersRun, so the join can tell a run without checkers by the
// null.
ExternalCheckersRun *existingCheckersRun(ValEngine &engine) { return engine.externalCheckersRun.get(); }

ExternalCheckerContext &createCheckerContext(std::unique_ptr<ExternalCheckerContext> &slot, const char16_t *idText,
                                             const StrStore &programPath) {
  // Replacing a context would destroy one that a worker may still be filling, so a filled slot is
  // an error.
  if (slot) throw Exception(idText);
  slot = std::make_unique<ExternalCheckerContext>();
  slot->programPath = programPath;
  return *slot;
}

void startWorker(ExternalCheckerContext &context, std::function<void(ExternalCheckerContext &)> body) {
  // The context is held by reference and has to stay in place until the join. An exception that
  // left a thread function would end the process, so it becomes status -1, on which the output
  // handlers stop.
  auto guarded = [&context, body = std::move(body)] {
    try {
      body(context);
    } catch (...) {
      context.status = -1;
    }
  };
  // Stays true even when no thread can be made: the body then runs on the calling thread,
  // joinWorker finds nothing to join but still answers true, and the output is handled as usual.
  context.threadStarted = true;
  try {
    // The thread gets a copy of guarded, so the original is still whole for the call below.
    context.workerThread = std::thread(guarded);
  } catch (...) {
    guarded();
  }
}

bool joinWorker(ExternalCheckerContext *context) {
  if (!context || !context->threadStarted) return false;
  if (context->workerThread.joinable()) context->workerThread.join();
  return true;
}

void loadCheckerOutput(ExternalCheckerContext &context, const StrStore &outputFile, int32_t codePage) {
  // After a failed run the file is not read and the lines stay as they are.
  if (context.processResult < 0 || context.status < 0) return;
  CodePageRequest request;
  request.codePage = codePage;
  context.lines.loadFile(outputFile.c_str(), "rb", &request, FileStore::loadRetryOpen);
}

} // namespace tools
