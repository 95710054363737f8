/*
 * Loads the engine library, keeps its one table of function pointers for the process, and runs
 * validation and tool jobs through it. Each job follows one path: bind, get a job handle, set its
 * flags and strings from the shared CommandLineState, run it against the configuration handle,
 * read errors or totals back, free the handles. Binding must come first, since the other functions
 * call through the table without testing it. Failure text, totals and result lines are read before
 * the handles are freed. During a FastCGI request the document may come from the posted data, and
 * the result lines go to that request.
 */
#include "cmdline/engine_binding.h"

#include <string>

#include "base/file_store.h"
#include "base/registry_access.h"
#include "cmdline/cmdline_ids.h"
#include "cmdline/cmdline_state.h"
#include "cmdline/fastcgi.h"
#include "engine/api/settings_flags.h"
#include "platform/dynamic_library.h"
#include "platform/fs.h"

namespace {

// Job, result and engine value identifiers the processor sets and reads.
enum : int32_t {
  configReadsRegistry = 9,  // QNBGetNewHandle: a configuration that reads the engine options from the settings
  newJob = 2,               // QNBGetNewHandle: a job
  loadConfigurationFile = 1, // QNBHTMLConfiguration
  // A flag is addressed by two numbers, the identifier of a flag word and a mask inside it:
  // engineDebugLog is a mask in word 26000, resultFailed a mask in word 3001.
  engineFlags = 26000, engineDebugLog = 128,
  jobFlags = 2000, jobFlags2 = 2002,
  resultFlags = 3001, resultFailed = 2,
  jobType = 5001,
  resultErrors = 6000, resultWarnings = 6001, resultLineCount = 6002, resultLine = 12000,
  // jobSource is set to sourceText when the document is handed over as text in jobDocumentText; a
  // document named by path goes into jobDocument and leaves jobSource alone.
  jobSource = 5000, sourceText = 2, jobDocumentText = 8002,
  jobDocument = 8000, jobOutputFile = 8001, jobOptionsFile = 8005, jobFailureText = 8007, jobHeaderLine = 8009,
  jobNotifyText = 8012,
  // A value for jobType, like the numbers 1 to 5 that runToolCommand picks.
  validationJob = 6,
};

// library and api change together: a null library means nothing is bound and the table must not be
// called through.
struct Binding {
  void *library = nullptr;
  EngineApi api;
};

Binding &binding() {
  static Binding b;
  return b;
}

// The engine takes the owner as a 64-bit integer; FastCGI requests pass a null owner.
int64_t ownerToken(const void *owner) { return static_cast<int64_t>(reinterpret_cast<intptr_t>(owner)); }

// The library path in double quotes.
StrStore quotedPath(const StrStore &path) {
  StrStore text(u"\"");
  text.appendStore(path);
  text.appendChar(u'"');
  return text;
}

// Only shows the message; a status, where one is wanted, is set by the caller, as runToolCommand
// does.
void showFileNameRequired() {
  showError(nullptr, u"A filename is required to perform this operation but no filename was provided.",
            u"Brindle: Filename Required", u"Filename required.");
}

// Frees the job's handles and forgets them.
void freeJob(CommandLineState &state) {
  // A negative handle means there is none, so this also serves a job that was refused before it
  // ran, and a second call does nothing.
  const EngineApi &api = engine();
  if (state.resultHandle >= 0) api.QNBFreeHandle(state.resultHandle, 0);
  if (state.jobHandle >= 0) api.QNBFreeHandle(state.jobHandle, 0);
  state.resultHandle = -1;
  state.jobHandle = -1;
}

// Whether the FastCGI request being answered carries document data.
bool requestCarriesData(const CommandLineState &state) {
  // The document is non-null only while a request with a non-empty body runs; a request that
  // carries just COMMANDLINEARGS counts as one without data.
  return state.fastCgiActive && fastCgiRequestDocument() != nullptr;
}

// Sends the result lines of the job's result to the FastCGI request being answered.
void sendResultLines(int64_t result) {
  const EngineApi &api = engine();
  std::u16string text;
  const int64_t count = api.QNBGetIntegerEZ(result, resultLineCount);
  for (int64_t i = 0; i < count; ++i) {
    // A null line still adds its line break, so line positions are kept: "a", null, "c" becomes
    // "a\n\nc\n".
    if (const char16_t *line = api.QNBGetString2W(result, resultLine, i)) text += line;
    text += u'\n';
  }
  if (!text.empty()) fastCgiSendResults(text);
}

} // namespace

const EngineApi &engine() { return binding().api; }

// bindLoad is tested first, so with both flags set the library is loaded and not freed. Callers
// test for a negative answer, which lets 0 and 1 both pass.
int32_t bindEngine(uint32_t flags) {
  Binding &b = binding();
  CommandLineState &state = commandLineState();
  if (flags & bindLoad) {
    if (b.library) return 1;
    loadProgramPaths(CommandLineState::pathsOnly);
    void *library = dynlib::open(state.engineLibraryPath.view());
    if (!library) {
      StrStore content(u"Cannot load validator DLL ");
      content.appendStore(quotedPath(state.engineLibraryPath)).appendText(u". Try reinstalling.");
      showError(nullptr, content.c_str(), u"Brindle: Cannot Load DLL", u"Can't load DLL.");
      return -6;
    }
    // The exports are resolved into a local table and copied to the binding only when all were
    // found, so a failed attempt leaves engine() without a half-filled table.
    EngineApi api;
    if (resolveEngineExports(library, api) != 0) {
      // A library that lacks an export never counts as bound: it is freed at once.
      dynlib::close(library);
      StrStore path = quotedPath(state.engineLibraryPath);
      StrStore content(u"Cannot initialize DLL pointers. This is usually caused by an older version of ");
      content.appendStore(path).appendText(
          u" on your system. Please try reinstalling and/or upgrading to the latest version so that the DLL is "
          u"updated. Note that the DLL should only be in your Windows system directory and no where else. "
          u"Therefore, if reinstalling and/or upgrading doesn't fix the problem, try deleting ");
      content.appendStore(path).appendText(
          u" from everywhere on your hard drive except from your Windows system directory.");
      showError(nullptr, content.c_str(), u"Brindle: DLL Pointer Initialization Error", u"Error!");
      return -6;
    }
    b.library = library;
    b.api = api;
    // This is reached only by the call that really binds, so fastCgiActive has to be set before
    // the first bindLoad; runFastCgiMode sets it before it serves a connection.
    if (state.fastCgiActive) b.api.QNBSetFlag2(engineFlags, engineDebugLog, 1);
    int64_t config = b.api.QNBGetNewHandle(configReadsRegistry);
    // Any negative answer is stored as -1, the one value that stands for no handle: -7 from the
    // engine gives configHandle -1 and the result -5.
    state.configHandle = config < 0 ? -1 : static_cast<int32_t>(config);
    return config < 0 ? -5 : 0;
  }
  if (flags & bindFree) {
    if (!b.library) return 3;
    dynlib::close(b.library);
    b.library = nullptr;
    // The old pointers lead into the library just closed, so the table is replaced with it.
    b.api = EngineApi();
    return 2;
  }
  return -1;
}

// The text is read through the job handle, so this has to run before freeJob.
void setMoreInfoFromJob(int64_t job) {
  CommandLineState &state = commandLineState();
  if (job < 0) {
    state.moreInfo.clear();
    return;
  }
  state.moreInfo.setError(cmdline::errJobFailed, engine().QNBGetStringW(job, jobFailureText));
}

bool loadConfiguration(const void *owner) {
  CommandLineState &state = commandLineState();
  // Success is remembered and later calls return here; after a failure the flag stays false and
  // the next call tries again.
  if (state.configLoaded) return true;
  int32_t result = engine().QNBHTMLConfiguration(ownerToken(owner), state.configHandle, loadConfigurationFile);
  state.configLoaded = result >= 0;
  if (!state.configLoaded) state.moreInfo.setError(cmdline::errConfigurationNotLoaded, u"failed to load the configuration");
  return state.configLoaded;
}

bool checkDocumentExists(const StrStore &path, bool setStatus) {
  const bool exists = path.length != 0 && !path.beginsWithNoCase(u"http:") && !path.beginsWithNoCase(u"https:") &&
                      fs::exists(path.view());
  // Only a regular file is read: a folder, a device or a pipe would give no document or one without end.
  if (exists && fs::isRegularFile(path.view())) return true;
  StrStore content(u"Cannot open ");
  content.appendStore(quotedPath(path))
      .appendText(exists ? u".\n\nIt is not a regular file: a folder, a device or a pipe cannot be read as a document."
                         : u".\n\nDoes the file exist?");
  showError(nullptr, content.c_str(), u"Brindle: Cannot Open File", u"Can't open file.");
  if (setStatus) commandLineState().status = cmdline::statusNotFound;
  return false;
}

bool applyVeoFileToJob(int64_t job) {
  CommandLineState &state = commandLineState();
  if (state.veoFile.length == 0) return true;
  if (engine().QNBSetStringW(job, jobOptionsFile, state.veoFile.c_str()) < 0) return false;
  // Cleared once accepted, so the file goes to one job only; a later job finds it empty and
  // succeeds without it.
  state.veoFile.clear();
  return true;
}

namespace {

// Hands the lines of the -headersfile file to the job, each as one HTTP response header line; empty lines and status
// lines ("HTTP/1.1 200 OK") are left out, so the headers as a client saved them can be given. False, with the
// message, when the file cannot be read.
bool applyHeadersFileToJob(int64_t job) {
  CommandLineState &state = commandLineState();
  if (state.headersFile.length == 0) return true;
  FileStore file;
  // The kind of file is tested before loading, so a folder or pipe is never opened for reading
  // here.
  if (!fs::isRegularFile(state.headersFile.view()) || file.loadFile(state.headersFile.c_str(), "rb", nullptr, 0) < 0) {
    StrStore content(u"Could not open and/or read the file \"");
    content.appendStore(state.headersFile).appendText(u"\" for -headersfile.");
    showError(nullptr, content.c_str(), u"Brindle: Error", u"Can't access file.");
    return false;
  }
  const uint64_t count = file.getLineCount();
  for (uint64_t i = 0; i < count; ++i) {
    const char16_t *line = file.getLineText(i);
    // A null line is treated as empty and skipped below. A file with "HTTP/1.1 200 OK",
    // "Content-Type: text/html" and an empty line makes one call, for the second line.
    const std::u16string_view text(line ? line : u"");
    if (text.empty() || text.substr(0, 5) == u"HTTP/") continue;
    if (engine().QNBSetStringW(job, jobHeaderLine, line) < 0) return false;
  }
  return true;
}

} // namespace

bool validateDocument(const void *owner) {
  CommandLineState &state = commandLineState();
  if (!state.configLoaded) {
    if (bindEngine(bindLoad) < 0) return false;
    if (!loadConfiguration(owner)) return false;
  }
  const EngineApi &api = engine();
  int64_t job = api.QNBGetNewHandle(newJob);
  if (job < 0) return false;
  state.jobHandle = job;
  const bool withData = requestCarriesData(state);
  bool bad = false;
  // Notes a refusal and goes on, so the many settings below need no exit of their own; the single
  // test of bad before the run frees the job.
  auto flag = [&](int32_t id, int32_t mask, int32_t value) {
    if (api.QNBSetFlag(job, id, mask, value) < 0) bad = true;
  };
  if (!applyVeoFileToJob(job)) bad = true;
  if (!withData) flag(jobFlags, settings::jobFileJob, 1);
  flag(jobFlags, settings::jobInCommandFile, state.inCommandFile ? 1 : 0);
  // In these settings -1 means not given and leaves the job's flag untouched, while 0 and 1 are
  // both passed on.
  if (state.unattendedValue != -1) flag(jobFlags, settings::jobUnattended, state.unattendedValue);
  if (state.jsonOutput || state.machineReadable || withData) flag(jobFlags, settings::jobMachineReadable, 1);
  if (state.notifyTextWanted) {
    flag(jobFlags2, settings::job2Compact, 1);
    if (state.notifyText && state.notifyText->length != 0 &&
        api.QNBSetStringW(job, jobNotifyText, state.notifyText->c_str()) < 0)
      bad = true;
  }
  flag(jobFlags, settings::jobQuiet, (state.quiet || state.fastCgiActive) ? 1 : 0);
  if (state.noSounds || withData) flag(jobFlags, settings::jobNoSounds, 1);
  // FastCGI takes precedence over toStdout: its results travel through sendResultLines, and the
  // standard output flag is not set.
  if (state.fastCgiActive) flag(jobFlags, settings::jobWriteOutput, 0);
  if (!state.fastCgiActive && state.toStdout) {
    flag(jobFlags2, settings::job2StandardOutput, 1);
    flag(jobFlags, settings::jobWriteOutput, 0);
  }
  if (state.noMessages) flag(jobFlags2, settings::job2NoMessages, 1);
  if (state.messageCategories) flag(jobFlags2, settings::job2Categories, 1);
  if (state.jsonOutput) flag(jobFlags2, settings::job2Json, 1);
  if (api.QNBSetInteger(job, jobType, validationJob) < 0) bad = true;
  if (state.documentPath.length != 0 && api.QNBSetStringW(job, jobDocument, state.documentPath.c_str()) < 0)
    bad = true;
  // Read only while nothing has been refused, so no file message appears for a job that is dropped
  // anyway.
  if (!bad && !applyHeadersFileToJob(job)) bad = true;
  if (state.documentPath.length == 0 && withData) {
    if (api.QNBSetInteger(job, jobSource, sourceText) < 0) bad = true;
    api.QNBSetStringW(job, jobDocumentText, fastCgiRequestDocument()->c_str()); // a refusal is not counted
  }
  if (!state.toStdout && state.outputFile.length != 0 &&
      api.QNBSetStringW(job, jobOutputFile, state.outputFile.c_str()) < 0)
    bad = true;
  if (state.noViewer != -1) flag(jobFlags, settings::jobNeverView, state.noViewer);
  // These settings come in pairs: an override flag, then the value. The V command's viewerOverride
  // 1 and neverViewValFiles 0 set both override flags, jobAlwaysView to 1 and jobNeverViewVal to
  // 0.
  if (state.viewerOverride != -1) {
    flag(jobFlags, settings::jobAlwaysViewOverride, 1);
    flag(jobFlags, settings::jobAlwaysView, state.viewerOverride);
  }
  if (state.neverViewValFiles != -1) {
    flag(jobFlags, settings::jobNeverViewValOverride, 1);
    flag(jobFlags, settings::jobNeverViewVal, state.neverViewValFiles);
  }
  if (state.useValFiles != -1) {
    flag(jobFlags, settings::jobValFilesOverride, 1);
    flag(jobFlags, settings::jobValFiles, state.useValFiles);
  }
  if (!bad && state.xmlResults != -1) {
    flag(jobFlags, settings::jobXmlResultsOverride, 1);
    if (!bad) flag(jobFlags, settings::jobXmlResults, state.xmlResults);
  }
  if (bad) {
    freeJob(state);
    return false;
  }
  // Replaces validationJob with the request's own type: QNBJOBTYPE 9 gives 9, while 7 is not
  // accepted by applyParams, stays -1 and leaves 6.
  if (state.fastCgiActive && fastCgiRequestJobType() >= 0) api.QNBSetInteger(job, jobType, fastCgiRequestJobType());
  state.resultHandle = api.QNBRunJob(ownerToken(owner), state.configHandle, job, 0);
  // The flag is read only from a valid result handle. A run can return a handle and still have
  // failed, so both are tested.
  if (state.resultHandle < 0 || api.QNBGetFlag(state.resultHandle, resultFlags, resultFailed) != 0) {
    setMoreInfoFromJob(job);
    state.usedOutputFile.clear();
    freeJob(state);
    return false;
  }
  state.moreInfo.clear();
  // Read back from the job after the run instead of taken from state.outputFile, and before the
  // job is freed.
  state.usedOutputFile.setString(api.QNBGetStringW(job, jobOutputFile));
  int64_t errors = api.QNBGetIntegerEZ(state.resultHandle, resultErrors);
  int64_t warnings = api.QNBGetIntegerEZ(state.resultHandle, resultWarnings);
  // The totals saturate instead of wrapping, so that many errors never read as none.
  auto add = [](int32_t &total, int64_t count) {
    if (count <= 0) return;
    // Added in 64 bits, then capped: 2147483000 plus 1000 is stored as 2147483647.
    int64_t sum = static_cast<int64_t>(total) + count;
    total = sum > INT32_MAX ? INT32_MAX : static_cast<int32_t>(sum);
  };
  add(state.errorTotal, errors);
  add(state.warningTotal, warnings);
  if (state.fastCgiActive) sendResultLines(state.resultHandle);
  freeJob(state);
  return true;
}

bool validateWithMode(const void *owner, int mode) {
  CommandLineState &state = commandLineState();
  if (state.documentArg.length == 0) {
    showFileNameRequired();
    return false;
  }
  if (!checkDocumentExists(state.documentPath, true)) return false;
  if (mode == 1 || mode == 2) state.machineReadable = false;
  if (mode == 1) {
    state.viewerOverride = 1;
    state.neverViewValFiles = 0;
  }
  // The result is kept in a local because the state is reset afterwards, on success and failure
  // alike.
  bool ok = validateDocument(owner);
  // The reset must not lose the failure text that the failure dialog shows.
  ErrorInfo moreInfo = std::move(state.moreInfo);
  state.reset(0);
  state.moreInfo = std::move(moreInfo);
  return ok;
}

int32_t openInViewerOnShift(const void *) { return 0; }

bool runToolCommand(const void *owner, char16_t letter) {
  CommandLineState &state = commandLineState();
  if (state.documentArg.length == 0) {
    showFileNameRequired();
    state.status = cmdline::statusMissingArgument;
    return false;
  }
  if (!checkDocumentExists(state.documentPath, true)) return false;
  if (bindEngine(bindLoad) < 0) return false;
  const EngineApi &api = engine();
  int64_t job = api.QNBGetNewHandle(newJob);
  if (job < 0) return false;
  state.jobHandle = job;
  int32_t type = 0;
  switch (letter) {
  case u'C': type = 5; break;
  case u'L': type = 1; break;
  case u'S': type = 3; break;
  case u'T': type = 4; break;
  default: type = 2; break; // U
  }
  // A refused options file skips the other settings; the job is then freed below without having
  // run.
  bool bad = !applyVeoFileToJob(job);
  if (!bad) {
    if (state.unattendedValue != -1 &&
        api.QNBSetFlag(job, jobFlags, settings::jobUnattended, state.unattendedValue) < 0)
      bad = true;
    if (api.QNBSetInteger(job, jobType, type) < 0) bad = true;
    if (api.QNBSetFlag(job, jobFlags, settings::jobFileJob, 1) < 0) bad = true;
    if (api.QNBSetStringW(job, jobDocument, state.documentPath.c_str()) < 0) bad = true;
  }
  if (bad) {
    freeJob(state);
    return false;
  }
  // Cleared before the run, so after a success no text of an earlier failure remains.
  state.moreInfo.clear();
  state.resultHandle = api.QNBRunJob(ownerToken(owner), state.configHandle, job, 0);
  // A run that failed (a document that could not be read is never rewritten) tells why in the failure dialog.
  const bool ok =
      state.resultHandle >= 0 && api.QNBGetFlag(state.resultHandle, resultFlags, resultFailed) == 0;
  if (!ok) setMoreInfoFromJob(job);
  freeJob(state);
  return ok;
}
