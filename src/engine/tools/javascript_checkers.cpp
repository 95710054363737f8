// The JavaScript linters of a validation: JSHint and JSLint through node on worker threads (their output turned into
// messages after the join), JavaScript Lint at once on the validating thread.
#include "engine/tools/javascript_checkers.h"

#include <string>

#include "base/file_store.h"
#include "base/text_search.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/first_run.h"
#include "engine/api/job_class.h"
#include "engine/api/option_groups.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/rules/interpreter.h"
#include "engine/tools/external_process.h"
#include "engine/tools/linter_output.h"
#include "engine/tools/tools_ids.h"
#include "platform/fs_files.h"
#include "platform/system_info.h"

namespace tools {

namespace {

using program_messages::storeComment;
using program_messages::storeError;
using program_messages::storeWarning;

// Code page of the temporary input, of both node linters' output and of the error file that
// reportToolErrorLines reads. JavaScript Lint's output is loaded without a code page request.
constexpr int32_t utf8CodePage = 65001;

// Bits of the linters' settings words.
constexpr uint32_t jsHintOn = 0x1, jsHintImprove = 0x2;     // configuration flag 1042
// The improve bit sits at another place in each settings word (0x2 for JSHint, 0x10000 here,
// 0x20000 for JavaScript Lint), so a mask may only be tested against its own word.
constexpr uint32_t jsLintOn = 0x1, jsLintImprove = 0x10000; // configuration flag 1037
constexpr uint32_t javaScriptLintOn = 0x10000, javaScriptLintImprove = 0x20000; // configuration flag 1032
// The first bit narrows the check of documents that are not JavaScript to runs with
// runProgramFlag4. The second decides whether "lint warning" lines become messages or are only
// counted.
constexpr uint32_t javaScriptLintProgramMarkOnly = 0x40000, javaScriptLintShowLintWarnings = 0x80000;
// The run flags that let JavaScript Lint check a document that is not JavaScript.
constexpr uint32_t scriptCheckingMarks = ValEngine::runSetting1032 | ValEngine::runCleared8000 |
                                         ValEngine::runCleared100000;
constexpr uint32_t externalCheckersOnly = ValEngine::runNsgmlsPath;

// What differs between the two node linters.
struct NodeLinterKind {
  // Chooses the slot in ExternalCheckersRun, the option group, the settings word and the rewording
  // function wherever the two linters part ways.
  NodeLinter linter;
  const char16_t *name;         // "JSHint"
  const char16_t *folder;       // the wrapper's folder below the folder of default files
  const char16_t *contextTwice; // the id of a context made twice
  // Set at the first start in a run, so that a second start does nothing.
  uint32_t startedFlag;         // run flag
  ResultClass::TempFile output, errors;
  int32_t sourceFlag;           // request flag of the source
  // Used for, in this order: the process failed, its output could not be loaded, it had nothing to
  // say, and it said something but no message was shown.
  int32_t failedRun, failedLoad, noMessages, notShown; // message ids
  // Must hold runFolderAsGiven: the working folder is the wrapper's own folder, and cutting it to
  // its parent would leave node unable to find the script, which is named without a path.
  uint32_t processFlags;
};

// The values are given by position, so their order must follow the fields of NodeLinterKind.
constexpr NodeLinterKind jsHintKind{NodeLinter::jsHint, u"JSHint", u"/JSHint", toolsids::contextJsHintTwice,
                                    ValEngine::runJsHintStarted, ResultClass::jshintMessages,
                                    ResultClass::jshintErrors, program_messages::fromJsHint, toolsids::msgJsHintRunFailed,
                                    toolsids::msgJsHintLoadFailed, toolsids::msgJsHintNoMessages,
                                    toolsids::msgJsHintNotShown, runHidden | runWait | runJavaScriptWords |
                                                              runFolderAsGiven};
// Apart from names, ids and files, this differs from the JSHint entry in runJsLintWords, which
// picks the wording of a time-out.
constexpr NodeLinterKind jsLintKind{NodeLinter::jsLint, u"JSLint", u"/JSLint", toolsids::contextJsLintTwice,
                                    ValEngine::runJsLintStarted, ResultClass::jslintMessages,
                                    ResultClass::jslintErrors, program_messages::fromJsLint, toolsids::msgJsLintRunFailed,
                                    toolsids::msgJsLintLoadFailed, toolsids::msgJsLintNoMessages,
                                    toolsids::msgJsLintNotShown, runHidden | runWait | runJsLintWords | runFolderAsGiven};

// The totals of the document's messages: a message counts as shown when an add raised them.
int64_t shownTotal(const ValEngine &engine) {
  // Without a result or a message store the total is 0 both before and after an add, so such a
  // message never counts as shown.
  const MsgStore *store = engine.run.result ? engine.run.result->messages : nullptr;
  if (!store) return 0;
  // The first count is widened before the additions, so the sum is not formed in a narrower type.
  return static_cast<int64_t>(store->messageCount) + store->warningCount + store->errorCount + store->commentCount;
}

// Adds a message of the linters; true when it was shown.
bool addLinterMessage(ValEngine &engine, int32_t flags, int32_t msgid, uint32_t type, const StrStore &text,
                      const Location *where) {
  if (!engine.interpreter) return false;
  const int64_t before = shownTotal(engine);
  const int32_t added = program_messages::addMessage(*engine.interpreter, flags, msgid, type, 0, text, where);
  // An answer of 0 alone is not enough, the totals must have risen too. parseNodeLinterOutput
  // relies on this to tell a message that was shown from one that the settings held back.
  return added == 0 && shownTotal(engine) > before;
}

// "An error occurred trying to run NAME." and, when the error has a code, " Error: " and its text form.
void reportRunFailure(ValEngine &engine, const char16_t *tag, const char16_t *name, const ErrorInfo &error,
                      int32_t flags, int32_t msgid, bool always) {
  // With always false and no code in error, the text ends at the full stop after the name. A
  // failed load passes true and so gets the " Error: " part in any case.
  StrStore text(tag);
  text.appendText(u"An error occurred trying to run ").appendText(name).appendChar(u'.');
  if (always || error.hasError()) {
    text.appendText(u" Error: ");
    error.appendText(text);
  }
  // These failures concern the tool and not a place in the document, so no location is passed.
  addLinterMessage(engine, flags, engine.engineMessageId(msgid), storeError, text, nullptr);
}

// The folder of a wrapper script: below the folder of default files of the program folder.
StrStore wrapperFolder(const char16_t *folder) {
  StrStore out;
  if (const EngineGlobals *globals = engineGlobals()) defaultFilesFolder(globals->programFolder, out);
  out.appendText(folder);
  return out;
}

// One empty line counts as no output as well. Two blank lines do not, which is why
// parseNodeLinterOutput also keeps track of whether it met a line with text.
bool holdsNoLines(const FileStore &lines) {
  return lines.lines.inarray == 0 || (lines.lines.inarray == 1 && lines.lines.line(0).isEmpty());
}

// Prepares everything on the validating thread (context, argument text, document file, file names)
// and then hands the process to a worker. Its result is read later by parseNodeLinterOutput, after
// the join.
void startNodeLinter(ValEngine &engine, const NodeLinterKind &kind) {
  // createCheckerContext throws when the slot is already filled, so a repeated start has to end
  // here. The flag is set before the checks for null, so a start that stops at them is not tried
  // again either.
  if (engine.runFlags & kind.startedFlag) return;
  engine.runFlags |= kind.startedFlag;
  if (!engine.run.job || !engine.run.result || !engine.settings) return;
  JobClass &job = *engine.run.job;
  // Has to come before writeTempInputFile below, which writes the document that node will read.
  job.settings.tempInputCodePage = utf8CodePage;
  job.settings.tempInputBom = 0;
  ExternalCheckersRun &run = externalCheckersRun(engine);
  // The program path may be empty when node is not found. The worker turns that into an error, so
  // the failure takes the same way to the user as a failed start.
  ExternalCheckerContext &context =
      createCheckerContext(kind.linter == NodeLinter::jsHint ? run.jsHint : run.jsLint, kind.contextTwice,
                           StrStore(sysinfo::findProgram(nodeProgram.name)));

  const bool hint = kind.linter == NodeLinter::jsHint;
  const NodeLinterOptionGroup &group = hint ? engine.settings->jshint : engine.settings->jslint;
  StrStore &arguments = context.arguments;
  if (hint) {
    arguments.setString(u"wrapper.js --format=\"error, line {l}, char {c}:{m}\"");
    arguments.appendWord(group.options);
    // A default that gives way to the user: it is added only when the options do not name --indent
    // themselves, in upper or lower case.
    if (viewFind(arguments.view(), u"--indent", 0, true) < 0) arguments.appendWord(u"--indent=1");
  } else {
    arguments.setString(u"wrapper2.js");
    arguments.appendWord(group.options);
    // Looks at the user's options only and minds the case, unlike the --indent test above.
    if (viewFind(group.options.view(), u"--fudge", 0, false) < 0) arguments.appendText(u" --fudge");
  }
  // The mark and not the name goes into the text, because the name is put in after the split. A
  // JSLint text can end in --fudge "%FILE%", whose last argument then becomes the document path.
  arguments.appendText(u" \"").appendText(fileArgumentMark).appendChar(u'"');

  // The worker gets copies of all it needs: it never reads the engine.
  const std::u16string documentFile(job.writeTempInputFile(&job.document, 0).view());
  // The names are fetched here because the worker may not ask engine.run.result for them.
  const StrStore outputFile = engine.run.result->tempFileName(kind.output);
  const StrStore errorFile = engine.run.result->tempFileName(kind.errors);
  const StrStore folder = wrapperFolder(kind.folder);
  const int32_t timeout = group.timeoutSeconds;
  const uint32_t flags = kind.processFlags;
  // All captures are by value, and arguments and programPath are filled before this call. From
  // here on the context belongs to the worker until joinWorker, so nothing may be added below that
  // touches it.
  startWorker(context, [documentFile, outputFile, errorFile, folder, timeout, flags](ExternalCheckerContext &own) {
    own.error.clear();
    // Leaves the same traces as a program that could not be started: an error text and a negative
    // processResult. parseNodeLinterOutput then reports it under failedRun.
    if (own.programPath.isEmpty()) {
      StrStore text;
      appendMissingProgram(text, nodeProgram);
      own.error.setError(toolsids::errCreateProcess, text);
      own.processResult = processNotCreated;
      return;
    }
    own.processResult = runExternalProcess(own.error, own.arguments, own.programPath, nullptr, outputFile.c_str(),
                                           errorFile.c_str(), timeout, nullptr, &folder, flags, documentFile.c_str());
    // May be called after a failed run too, since it loads nothing when the result is negative.
    loadCheckerOutput(own, outputFile, utf8CodePage);
  });
}

// Must run on the validating thread after the join, as it reads the context and adds messages. The
// steps are ordered: run failure, error file, load failure, removal of the files, then the
// findings.
void parseNodeLinterOutput(ValEngine &engine, ExternalCheckerContext &context, const NodeLinterKind &kind) {
  const StrStore tag = StrStore(u"[").appendText(kind.name).appendText(u"] ");
  // Only the failure reports carry stateForced; the findings and the "No messages" notes go
  // without it.
  const int32_t failureFlags = kind.sourceFlag | program_messages::stateForced | program_messages::deliver;
  const int32_t messageFlags = kind.sourceFlag | program_messages::deliver;
  if (context.processResult < 0) {
    reportRunFailure(engine, tag.c_str(), kind.name, context.error, failureFlags, kind.failedRun, false);
    // A negative status skips the error file, the load error and the findings, but not the removal
    // of the temporary files.
    context.status = -1;
  }
  ResultClass *result = engine.run.result;
  if (context.status >= 0) {
    // The error file is consulted only when the linter wrote no findings, and it has to be read
    // before it is removed below.
    if (holdsNoLines(context.lines) && result) {
      StrStore prefix(tag);
      prefix.appendText(u"[stderr] ");
      reportToolErrorLines(engine, result->tempFileName(kind.errors), prefix, kind.sourceFlag);
    }
    if (context.lines.errors && context.lines.errors->hasError()) {
      reportRunFailure(engine, tag.c_str(), kind.name, *context.lines.errors, failureFlags, kind.failedLoad, true);
      context.status = -3;
    }
  }
  // Placed after the last read of both files and before the early return, so that they are also
  // removed after a failure or an abort.
  if (result) {
    fs::removeFile(result->tempFileName(kind.output).view());
    fs::removeFile(result->tempFileName(kind.errors).view());
  }
  // Without the status test, a run whose failure was just reported would go on to claim "No
  // messages.".
  if (engine.limitReachedOrAborted() || context.status < 0) return;
  if (holdsNoLines(context.lines)) {
    addLinterMessage(engine, messageFlags, kind.noMessages, storeComment,
                     StrStore(tag).appendText(u"No messages."), nullptr);
    return;
  }
  NodeLinterSettings settings;
  settings.linter = kind.linter;
  settings.improving = kind.linter == NodeLinter::jsHint
                           ? engine.settingsFlag(settings::jsHintFlags, jsHintImprove)
                           : engine.settingsFlag(settings::jsLintFlags, jsLintImprove);
  settings.extendedInformation = engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo);
  settings.document = engine.run.job ? &engine.run.job->document : nullptr;
  // processed means a line with text was met, shown that at least one became visible. warningShown
  // covers only the lines before the current one and decides on the extra hint for a linter that
  // gave up.
  bool processed = false, shown = false, warningShown = false;
  // One object serves all lines, so parseNodeLinterLine has to reset or set each of its parts on
  // every path.
  LintFinding finding;
  for (uint64_t i = 0; i < context.lines.lines.inarray; ++i) {
    const std::u16string_view line = context.lines.lines.line(i).view();
    // Output of blank lines alone leaves processed false and ends in "No messages.".
    if (line.empty()) continue;
    processed = true;
    parseNodeLinterLine(settings, line, warningShown, finding);
    if (addLinterMessage(engine, messageFlags, finding.msgid, finding.type, finding.text, &finding.location)) {
      shown = true;
      if (finding.type == storeWarning) warningShown = true;
    }
  }
  // Three findings that the settings all hide give the "not shown" note instead, so the user does
  // not take the document for faultless.
  if (!processed) {
    addLinterMessage(engine, messageFlags, kind.noMessages, storeComment,
                     StrStore(tag).appendText(u"No messages."), nullptr);
  } else if (!shown) {
    addLinterMessage(engine, messageFlags, kind.notShown, storeComment,
                     StrStore(tag).appendText(u"No messages (some generated but not shown due to settings)."),
                     nullptr);
  }
}

} // namespace

// Other lines of the error file are dropped. "SyntaxError: x" is kept, because the case is
// ignored, and becomes "[JSHint] [stderr] SyntaxError: x" with JSHint's prefix.
void reportToolErrorLines(ValEngine &engine, const StrStore &errorFile, const StrStore &prefix, int32_t flags) {
  FileStore lines;
  CodePageRequest request;
  request.codePage = utf8CodePage;
  // An error file that cannot be loaded adds nothing, not even a failure message.
  if (lines.loadFile(errorFile.c_str(), "rb", &request, FileStore::loadRetryOpen) != 1) return;
  for (uint64_t i = 0; i < lines.lines.inarray; ++i) {
    const std::u16string_view line = lines.lines.line(i).view();
    if (viewFind(line, u"error", 0, true) < 0) continue;
    StrStore text(prefix);
    text.appendChars(line.data(), line.size());
    addLinterMessage(engine, flags | program_messages::deliver, engine.engineMessageId(toolsids::msgToolErrorLine), storeError, text,
                     nullptr);
  }
}

// A JavaScript document takes the first branch and never reaches the mark tests below, which
// decide for other documents.
void startJavaScriptCheckers(ValEngine &engine) {
  const bool javaScriptLint = engine.settingsFlag(settings::javaScriptLintFlags, javaScriptLintOn);
  if (engine.runFlags & ValEngine::runJavaScriptDocument) {
    bool hint = engine.settingsFlag(settings::jsHintFlags, jsHintOn);
    const bool lint = engine.settingsFlag(settings::jsLintFlags, jsLintOn);
    // Applies to this call only and leaves the settings alone. It ensures that at least one linter
    // is chosen for a JavaScript document.
    if (!hint && !lint && !javaScriptLint) hint = true;
    if (hint) startNodeLinter(engine, jsHintKind);
    if (lint) startNodeLinter(engine, jsLintKind);
    // Comes last because it blocks until the tool ends or times out, while the node linters
    // started above already work on their threads.
    if (javaScriptLint) runJavaScriptLint(engine);
    return;
  }
  // Any one of the three marks is enough to go on.
  if (!(engine.runFlags & scriptCheckingMarks)) return;
  // With the program-mark option on, the document passes only if runProgramFlag4 is set.
  // runNsgmlsPath skips this test altogether.
  if (!(engine.runFlags & externalCheckersOnly) &&
      engine.settingsFlag(settings::javaScriptLintFlags, javaScriptLintProgramMarkOnly) &&
      !(engine.runFlags & ValEngine::runProgramFlag4))
    return;
  // Ends the matter for documents that are not JavaScript, even with JavaScript Lint switched on.
  if (engine.runFlags & ValEngine::runNsgmlsChosen) return;
  if (javaScriptLint) runJavaScriptLint(engine);
}

void parseJSHintOutput(ValEngine &engine, ExternalCheckerContext &context) {
  parseNodeLinterOutput(engine, context, jsHintKind);
}

void parseJSLintOutput(ValEngine &engine, ExternalCheckerContext &context) {
  parseNodeLinterOutput(engine, context, jsLintKind);
}

// Unlike the node linters, this has no context and no worker: process, parsing and messages all
// happen in this call, so it may use the engine throughout.
void runJavaScriptLint(ValEngine &engine) {
  if (!engine.run.job || !engine.run.result || !engine.settings) return;
  JobClass &job = *engine.run.job;
  const JavaScriptLintOptionGroup &group = engine.settings->javaScriptLint;
  const bool javaScript = engine.documentKind == ValEngine::kindJavaScript || engine.scriptMarker;
  // The path is copied into a string of its own because documentName below is a view into it and
  // must stay valid while the lines are parsed.
  const std::u16string documentFile(job.writeTempInputFile(&job.document, javaScript ? 0u : uint32_t{JobClass::tempHtml}).view());
  // The bare name is needed since parseJavaScriptLintLine skips a line that consists of the
  // document's name alone. A path without a slash is its own name.
  const size_t slash = documentFile.rfind(u'/');
  const std::u16string_view documentName =
      slash == std::u16string::npos ? std::u16string_view(documentFile) : std::u16string_view(documentFile).substr(slash + 1);
  const StrStore outputFile = engine.run.result->tempFileName(ResultClass::javaScriptLintMessages);
  ErrorInfo error;
  // No mark is appended here, so the document reaches the tool only where group.arguments holds
  // "%FILE%". With no folder and no runFolderAsGiven the child runs in the folder of its program.
  const int32_t result = runExternalProcess(error, group.arguments, group.programPath, nullptr, outputFile.c_str(),
                                            nullptr, group.timeoutSeconds, nullptr, nullptr,
                                            runHidden | runWait | runJavaScriptWords, documentFile.c_str());
  if (result < 0) {
    reportRunFailure(engine, u"", u"JavaScript Lint", error, program_messages::stateForced | program_messages::deliver,
                     toolsids::msgJavaScriptLintFailed, false);
    return;
  }
  const int32_t flags = program_messages::fromJavaScriptLint | program_messages::deliver;
  // Added once for each run that did not fail, ahead of the findings and whether or not there are
  // any.
  addLinterMessage(engine, program_messages::deliver, toolsids::msgJavaScriptLintDeprecated, storeWarning,
                   StrStore(u"[JavaScript Lint] JavaScript Lint is deprecated. Avoid using JavaScript Lint if possible."),
                   nullptr);
  FileStore lines;
  lines.loadFile(outputFile.c_str(), "rb", nullptr, FileStore::loadRetryOpen);
  fs::removeFile(outputFile.view());

  JavaScriptLintSettings settings;
  settings.documentPath = documentFile;
  settings.documentName = documentName;
  settings.showLintWarnings = engine.settingsFlag(settings::javaScriptLintFlags, javaScriptLintShowLintWarnings);
  settings.improving = engine.settingsFlag(settings::javaScriptLintFlags, javaScriptLintImprove);
  // Lines held back are only counted, so that each kind ends in one closing note and not in a
  // message per line.
  int64_t hidden = 0, otherDocuments = 0;
  LintFinding finding;
  for (uint64_t i = 0; i < lines.lines.inarray; ++i) {
    // finding is complete only when the answer is JavaScriptLintLine::finding. For the other
    // answers it may still hold parts of an earlier line.
    switch (parseJavaScriptLintLine(settings, lines.lines.line(i).view(), finding)) {
    case JavaScriptLintLine::skipped:
      break;
    case JavaScriptLintLine::hiddenLintWarning:
      ++hidden;
      break;
    case JavaScriptLintLine::otherDocument:
      ++otherDocuments;
      break;
    case JavaScriptLintLine::finding:
      addLinterMessage(engine, flags, finding.msgid, finding.type, finding.text, &finding.location);
      break;
    }
  }
  // "[JavaScript Lint] " and "1" + one or the count + many, then the rest.
  auto countNote = [&](int64_t count, const char16_t *one, const char16_t *many, const char16_t *rest, int32_t msgid) {
    // A count of 0 adds no note, 1 gives "1 lint warning was not shown ..." and 3 gives "3 lint
    // warnings were not shown ...".
    if (count <= 0) return;
    StrStore text(u"[JavaScript Lint] ");
    if (count == 1)
      text.appendChar(u'1').appendText(one);
    else
      text.appendInt64(count).appendText(many);
    text.appendText(rest);
    addLinterMessage(engine, flags, msgid, storeComment, text, nullptr);
  };
  countNote(hidden, u" lint warning was", u" lint warnings were",
            u" not shown because the option to show JavaScript lint warnings is not enabled.",
            toolsids::msgJavaScriptLintHiddenWarnings);
  countNote(otherDocuments, u" message was not shown because it was", u" messages were not shown because they were",
            u" for another document. JavaScript Lint will sometimes try to check other linked JavaScript documents "
            u"and Brindle filters these messages out.",
            toolsids::msgJavaScriptLintOtherDocuments);
}

} // namespace tools
