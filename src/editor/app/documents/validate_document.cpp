// Validating documents and running tools through the engine: the job handle, its values, the run, the result taken
// by the document or loaded as its new text, and the status texts.
#include "editor/app/documents/validate_document.h"

#include <string>

#include "base/charsets.h"
#include "base/encoding_detect.h"
#include "base/file_store.h"
#include "base/str_store.h"
#include "base/task_dialog.h"
#include "editor/app/lifecycle/checked_engine_calls.h"
#include "editor/app/common/command_queue.h"
#include "editor/app/state/editor_config_handle.h"
#include "editor/app/common/editor_engine.h"
#include "editor/app/common/editor_flags.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/common/editor_ids.h"
#include "editor/app/documents/fileinfoclass.h"
#include "editor/app/common/main_window_services.h"
#include "engine/api/settings_flags.h"
#include "host/job_document_bytes.h"
#include "platform/folders.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "ui/editor_control_ops.h"

namespace {

using namespace editor;

// Status priorities of the main window's status bar.
constexpr uint32_t priority2 = 2, priority4 = 4, priority8 = 8;

// The engine takes job flag masks signed.
constexpr int32_t jobMask(uint32_t bits) { return static_cast<int32_t>(bits); }
constexpr uint32_t validateSelectionOnly = editorflags::validateSelection;

// The job types the operations name.
constexpr int32_t jobValidate = 6, jobExtractLinks = 8, jobStyleSheet = 10, jobQuoteValues = 11,
                  jobTidyDialog = 12, jobTidy = 13, jobConvertFile = 5;

// Without a main window the text is dropped, so callers need not check for one.
void status(std::u16string_view text, uint32_t priority) {
  if (MainWindowServices *window = mainWindowServices()) window->setStatusBarText(text, priority);
}

// The hourglass while an operation runs; the previous cursor comes back on every path.
class HourglassScope {
public:
  // A scope opened while the hourglass is already showing neither sets nor restores the cursor, so
  // in nested operations the outermost scope is the one that brings the old cursor back.
  HourglassScope() {
    if ((window_ = mainWindowServices())) {
      saved_ = window_->screenCursor();
      if (saved_ != MainWindowServices::hourglassCursor) window_->setScreenCursor(MainWindowServices::hourglassCursor);
    }
  }
  ~HourglassScope() {
    // The window is compared with the current main window, because it may have gone or been
    // replaced while the operation ran; then nothing is called on it.
    if (window_ && window_ == mainWindowServices() && saved_ != MainWindowServices::hourglassCursor)
      window_->setScreenCursor(saved_);
  }
  HourglassScope(const HourglassScope &) = delete;
  HourglassScope &operator=(const HourglassScope &) = delete;

private:
  MainWindowServices *window_ = nullptr;
  int32_t saved_ = 0;
};

// Frees a handle when the scope ends unless it was released.
class HandleGuard {
public:
  explicit HandleGuard(int64_t handle) : handle_(handle) {}
  ~HandleGuard() { checkedQNBFreeHandle(handle_, 0); }
  // Copies are ruled out because two guards would free the same handle twice.
  HandleGuard(const HandleGuard &) = delete;
  HandleGuard &operator=(const HandleGuard &) = delete;
  int64_t get() const { return handle_; }
  int64_t release() {
    const int64_t handle = handle_;
    // With -1 stored, the destructor no longer passes on the handle that was given away.
    handle_ = -1;
    return handle;
  }

private:
  int64_t handle_;
};

// The document's file on disk, or empty.
std::u16string fileOnDisk(const fileinfoclass &document) {
  return document.file.isLocalFile ? document.file.path : std::u16string();
}

std::u16string jobTypeName(const EngineApi &engine, int32_t jobType) {
  const char16_t *name = engine.QNBGetString6W ? engine.QNBGetString6W(jobTypeNames, jobType) : nullptr;
  return name ? std::u16string(name) : std::u16string();
}

// An owner of 0 stands for the main window; if there is none either, the job runs with owner 0.
int64_t ownerOr(int64_t owner) {
  if (owner != 0) return owner;
  MainWindowServices *window = mainWindowServices();
  return window ? window->windowToken() : 0;
}

std::u16string pendingFileName(const EditorGlobals *globals) {
  return globals ? std::u16string(globals->vol.pendingFileName.view()) : std::u16string();
}

// The field is passed as a member pointer, so the last validated file and the last tool file share
// the same null checks. Without tool settings nothing is remembered.
void setToolFile(EditorGlobals *globals, StrStore EditorToolSettings::*field, std::u16string_view name) {
  if (globals && globals->toolSettings) (globals->toolSettings.get()->*field).setString(std::u16string(name).c_str());
}

// Job string 8000 and the flags that make the job load the pending file: false after the box.
bool setFileModeSource(const EditorGlobals *globals, int64_t job) {
  // The job is given only the file's name here; no text lines are handed over in file mode. The
  // flags are set only if the name was accepted.
  const std::u16string name = pendingFileName(globals);
  return checkedQNBSetStringW(job, jobDocumentName, name.c_str()) >= 0 &&
         checkedQNBSetFlag(job, jobFlagWord,
                           jobMask(settings::jobFileJob | settings::jobRevalidation | settings::jobUnattended), 1) >= 0;
}

// The results of a validation in file mode go to "<name>.val" in the private temporary folder, never beside the
// user's document; without that folder (output left empty) the engine's own choice stands.
bool setValidationOutputFile(const EditorGlobals *globals, int64_t job, std::u16string &output) {
  std::u16string folder;
  if (!folders::privateTempFolder(folder)) return true;
  const std::u16string name = pendingFileName(globals);
  const size_t slash = name.rfind(u'/');
  // Only the part after the last slash is used: "docs/index.html" becomes "index.html.val" in the
  // temporary folder. A name without a slash is taken whole.
  output = folder + u"/" + name.substr(slash == std::u16string::npos ? 0 : slash + 1) + u".val";
  return checkedQNBSetStringW(job, jobOutputFile, output.c_str()) >= 0;
}

// A negative value means the flags could not be read, and the caller chooses what that counts as:
// true where doubt should be treated as failure, false where it should trigger nothing.
bool toolFlag(const EngineApi &engine, int64_t result, int32_t id, int32_t mask, bool whenUnreadable) {
  const int32_t value = engine.QNBGetFlag ? engine.QNBGetFlag(result, id, mask) : -1;
  return value < 0 ? whenUnreadable : value != 0;
}

// Opens a results file as a document of the editor (through the command queue, as a file handed over is opened).
void showResultsFileInEditor(EditorGlobals *globals, const std::u16string &file) {
  // A missing file or an empty name is passed over silently, so a caller without an output file
  // can call this too.
  if (!globals || file.empty() || !fs::isRegularFile(file)) return;
  globals->vol.queueCommand(cmdOpen, file, 0);
}

// Kinds with a job type of their own are listed, for example 11 gives 10 and 38 gives 19; any
// other kind is validated as an ordinary document.
int32_t documentJobType(int32_t kind) {
  switch (kind) {
  case 11: return jobStyleSheet;
  case 13: return 14;
  case 38: return 19;
  case 39: return 20;
  case 42: return 21;
  case 43: return 22;
  default: return jobValidate;
  }
}

std::u16string decimal(int64_t value) { return u16::fromUtf8(std::to_string(value)); }

} // namespace

std::u16string documentDisplayName(const fileinfoclass &document) {
  std::u16string name;
  return document.getNameString(name, namestring::fullName);
}

// The job's text was handed over line by line, under the document's name.
static bool markTextHandedOver(const fileinfoclass &document, int64_t job) {
  // The name is set only after the flag was accepted; false if either call fails, which ends
  // validateDocument with -6.
  return checkedQNBSetFlag(job, jobFlagWord, jobMask(settings::jobTextHandedOver), 1) >= 0 &&
         checkedQNBSetStringW(job, jobDocumentName, documentDisplayName(document).c_str()) >= 0;
}

// Kind -1 counts as HTML too, so such a document is tidied without the question about non-HTML
// text.
bool isHtmlLikeKind(int32_t kind) { return kind == 1 || kind == 33 || kind == -1; }

// A request for links only wins over the document's kind. Without a document the type is plain
// validation.
int32_t validationJobType(const fileinfoclass *document, int32_t parserType) {
  if (parserType == parserTypeLinksOnly) return jobExtractLinks;
  return document ? documentJobType(document->documentOptions.documentKind) : jobValidate;
}

// Hands the text to the job line by line. Bit 1 of flags asks for the selection only, bit 2
// overrides it and sends the whole text. info may be null, and then the job's text mode is not
// set.
void setJobTextFromEditDocument(const EngineApi &engine, ui::EditorControl *document, ui::EditorControl *view,
                                int64_t job, const fileinfoclass *info, uint32_t flags) {
  if (!engine.QNBSetInteger || !engine.QNBSetStringW) return;
  // The lines are added one by one under the same id, so any text the job already holds is cleared
  // before the first.
  engine.QNBSetInteger(job, jobClearText, 0);
  if (info) engine.QNBSetInteger(job, jobTextMode, fileinfoclass::getJobTextMode());
  if (!document) return;
  // Equal cursor and anchor mean that nothing is selected; the whole document is then sent even
  // though the selection was asked for.
  if ((flags & 1) && !(flags & 2) && view && view->cursorOffset() != view->anchorOffset()) {
    FileStore lines;
    ui::DocumentLineSource source{document, view, &lines, 0, ui::DocumentLineSource::selectionOnly};
    source.collect();
    const uint64_t count = lines.getLineCount();
    for (uint64_t i = 0; i < count; ++i) {
      const char16_t *line = lines.getLineText(i);
      // A null line is sent as an empty one, so the lines after it keep their numbers.
      engine.QNBSetStringW(job, jobTextLine, line ? line : u"");
    }
    // The job sees only the selected lines, so it is told where in the document they begin.
    if (source.firstLine != 0) engine.QNBSetInteger(job, jobFirstLine, static_cast<int32_t>(source.firstLine));
    return;
  }
  const int64_t count = document->lineCount();
  for (int64_t i = 0; i < count; ++i) engine.QNBSetStringW(job, jobTextLine, document->lineText(i).c_str());
}

// Replaces the document's lines with those of the result. The lines are cleared before the result
// is looked at, so a false return because of a missing line count leaves the document empty.
bool loadJobResultIntoEditDocument(const EngineApi &engine, ui::EditorControl *document, fileinfoclass *info,
                                   int64_t handle) {
  if (!document) return false;
  document->clearLines();
  const int64_t count = engine.QNBGetIntegerEZ ? engine.QNBGetIntegerEZ(handle, resultLineCount) : -1;
  if (count < 0) return false;
  const int64_t page = engine.QNBGetIntegerEZ(handle, resultCodePage);
  // With a negative code page the encoding stays as it was. Otherwise file and editEncoding are
  // set together, so that the two agree on code page and signature.
  if (page >= 0) {
    const bool mark = engine.QNBGetIntegerEZ(handle, resultWritesSignature) > 0;
    if (info) {
      info->file.codePage = static_cast<int32_t>(page);
      info->file.signature = mark ? 1 : 0;
      info->editEncoding = {static_cast<int32_t>(page), mark};
    }
  }
  // Ends the update on every way out, including an exception while lines are being appended.
  struct UpdateScope {
    ui::EditorControl &document;
    ~UpdateScope() { document.endUpdate(); }
  } update{*document};
  document->beginUpdate();
  // Lines the engine does not give are skipped, so the document can end up with fewer than count
  // lines.
  for (int64_t i = 0; i < count; ++i)
    if (const char16_t *line = engine.QNBGetString2W(handle, resultLine, i)) document->appendLine(line);
  return true;
}

// Sends the whole text: no view and no flags are passed, so a selection plays no part. True means
// the job knows both the text and the document's name.
bool setJobFromDocumentText(fileinfoclass &document, int64_t job) {
  setJobTextFromEditDocument(document.engine(), document.editDocument.get(), nullptr, job, &document, 0);
  return markTextHandedOver(document, job);
}

void takeValidationResult(fileinfoclass &document, int64_t result, uint32_t handleFlags) {
  // A document from the web: its links resolve against its address.
  if (!document.file.baseAddress.empty())
    checkedQNBSetStringW(result, resultDocumentAddress, document.file.baseAddress.c_str());
  // The document keeps the result handle from here on, so the caller must not free it. The
  // document type is applied afterwards because the new result has to be in place first.
  document.setResultHandle(result, handleFlags);
  document.applyDocumentType();
}

// Runs one validation: job handle, type and parser type, source text or file, run, then the
// result. Returns 0 when done, -7 without a document outside file mode, -1 without a job handle,
// -2 when the job or parser type is refused, -6 when another setting or the text is refused, and
// -3 when the run fails. Results the document already has are replaced only after a successful
// run.
int32_t validateDocument(EditorGlobals *globals, fileinfoclass *document, int32_t parserType, uint32_t flags) {
  using namespace validateflags;
  // File mode takes its source from the pending file name, even when a document is passed as well.
  const bool inFileMode = (flags & fileMode) != 0;
  if (!document && !inFileMode) return -7;
  // A file-mode validation without a document goes through the editor's binding.
  const EngineApi &engine = document ? document->engine() : editorEngine();
  const bool quietRun = (flags & quiet) != 0;
  const std::u16string name = inFileMode ? pendingFileName(globals) : documentDisplayName(*document);
  if (!quietRun) status(u"Validating " + name + u"...", priority8);
  HourglassScope hourglass;

  // The guard frees the job on each of the returns below; the result of the run is a separate
  // handle with its own owner.
  HandleGuard job(checkedQNBGetNewHandle(newJobHandle));
  if (job.get() < 0) return -1;
  if (document) document->setJobSettings(job.get());

  // In file mode the document's kind says nothing about the pending file, so no document is passed
  // and the kind is not used.
  int32_t type = validationJobType(inFileMode ? nullptr : document, parserType);
  if (inFileMode && parserType == parserTypeLinksOnly) type = jobExtractLinks;
  if (checkedQNBSetInteger(job.get(), jobType, type) < 0) return -2;

  // Stored before parserTypeOwn is resolved, so the document keeps the value as it was passed in.
  if (document && (flags & storeParserType)) document->setParserType(parserType);
  // The document's own parser type comes first, then the default from the options. If neither
  // gives one, the type stays negative and is not set on the job at all.
  if (parserType == parserTypeOwn) {
    if (document && document->getParserType() >= 0) {
      parserType = document->getParserType();
    } else {
      const EditorOptions *options = globals ? globals->options.get() : nullptr;
      parserType = options ? options->getDefaultValidationMode(engine, editorConfigHandle()) : -1;
    }
  }
  if (parserType >= 0 && checkedQNBSetInteger(job.get(), jobParserType, parserType) < 0) return -2;

  // From here each step runs only if the ones before it succeeded, and a single check before the
  // run turns any failure into -6.
  bool setUp = true;
  if (flags & validateflags::modeMenuNote)
    setUp = setUp && checkedQNBSetFlag(job.get(), jobFlagWord2, jobMask(settings::job2ModeMenuNote), 1) >= 0;
  if (document && (document->flags & fileinfoclass::flagBrowserSource))
    setUp = setUp && checkedQNBSetFlag(job.get(), jobFlagWord2, jobMask(settings::job2BrowserSource), 1) >= 0;
  setUp = setUp && checkedQNBSetFlag(job.get(), jobFlagWord,
                                     jobMask(settings::jobFromWindowedHost | settings::jobStructureText), 1) >= 0;
  std::u16string outputFile;
  if (setUp && inFileMode) {
    setUp = setFileModeSource(globals, job.get()) && setValidationOutputFile(globals, job.get(), outputFile);
  } else if (setUp) {
    const bool selectionOption =
        globals && globals->options && (globals->options->flags5 & validateSelectionOnly) != 0;
    MainWindowServices *window = mainWindowServices();
    // The view is asked for only when the selection option is on; with a null view the whole text
    // is sent.
    ui::EditorControl *view = selectionOption && window ? window->mainEditViewOf(document) : nullptr;
    const bool selected = view && view->cursorOffset() != view->anchorOffset();
    // With the option on, the flag follows the present selection. With it off, the flag keeps its
    // value, and the test after the text is handed over goes by the flag, not by selected.
    if (selectionOption) {
      if (selected)
        document->flags |= fileinfoclass::flagSelectionOnly;
      else
        document->flags &= ~fileinfoclass::flagSelectionOnly;
    }
    setJobTextFromEditDocument(engine, document->editDocument.get(), view, job.get(), document, selected ? 1 : 0);
    if (document->flags & fileinfoclass::flagSelectionOnly) {
      // Part of a document is run as plain validation whatever type was set before, so type 19
      // becomes 6. Only the style sheet type, 10, is kept.
      if (type != jobStyleSheet) setUp = checkedQNBSetInteger(job.get(), jobType, jobValidate) >= 0;
      setUp = setUp && checkedQNBSetFlag(job.get(), jobFlagWord2, jobMask(settings::job2PartialDocument), 1) >= 0;
    }
    setUp = setUp && markTextHandedOver(*document, job.get());
  }
  if (setUp && (flags & validateflags::noSounds))
    setUp = checkedQNBSetFlag(job.get(), jobFlagWord, jobMask(settings::jobNoSounds), 1) >= 0;
  if (!setUp) return -6;

  const int64_t result = checkedQNBRunJob(ownerOr(0), editorConfigHandle(), job.get(), 0);
  if (result < 0) {
    if (!quietRun) status(u"Validation failed.", priority2);
    return -3;
  }
  if (inFileMode) {
    // Remembered only after a successful run, so that revalidateLastDocument repeats a validation
    // that worked.
    setToolFile(globals, &EditorToolSettings::lastValidateToolFile, pendingFileName(globals));
    // The viewer was to show the results file and did not open (or none is set): the editor shows it in a tab.
    if (toolFlag(engine, result, resultToolFlags, jobMask(settings::resultViewerNotOpened), false))
      showResultsFileInEditor(globals, outputFile);
    // No document takes the result in file mode, so it is freed here, after its flags have been
    // read.
    checkedQNBFreeHandle(result, 0);
  } else {
    const std::u16string onDisk = fileOnDisk(*document);
    // A document without a local file leaves the previously remembered name in place.
    if (!onDisk.empty()) setToolFile(globals, &EditorToolSettings::lastValidateToolFile, onDisk);
    takeValidationResult(*document, result, (document->flags & fileinfoclass::flagSelectionOnly) ? 4 : 0);
  }
  if (document && inFileMode) document->applyDocumentType();
  if (!(flags & (quiet | noSummary)))
    if (MainWindowServices *window = mainWindowServices()) window->showValidationSummary(document);
  return 0;
}

// Runs one tool on the document in front and, with replaceText, puts the tool's output in its
// place. Returns 0 when done, 1 when the user declines, -5 without a document, -1 without a job
// handle, -2 when the job type is refused, -6 when the pending file is refused, -3 when the run
// fails and -7 when the tool reports an error.
int32_t runToolOnDocument(EditorGlobals *globals, int64_t ownerWindow, int32_t jobTypeNumber, uint32_t flags) {
  using namespace toolflags;
  const bool quietRun = (flags & quiet) != 0;
  const bool inFileMode = (flags & fileMode) != 0;
  if (!quietRun) status(u"Processing...", priority4);
  MainWindowServices *window = mainWindowServices();
  fileinfoclass *document = window ? window->getCurrentFileInfo() : nullptr;
  // A document is needed in file mode too, because the engine binding and the job settings come
  // from it.
  if (!document) return -5;
  const EngineApi &engine = document->engine();
  const std::u16string name = jobTypeName(engine, jobTypeNumber);
  // Only the two tidy jobs ask, and only for text taken from the document. Any answer other than
  // 1, or an engine without the message function, counts as a refusal.
  if ((jobTypeNumber == jobTidyDialog || jobTypeNumber == jobTidy) && !inFileMode &&
      !isHtmlLikeKind(document->documentOptions.documentKind)) {
    if (!engine.QNBDisplayMessage || engine.QNBDisplayMessage(0, continueWithNonHtml) != 1) {
      if (!quietRun) status(u"Processing not done.", priority2);
      return 1;
    }
  }
  HourglassScope hourglass;
  HandleGuard job(checkedQNBGetNewHandle(newJobHandle));
  if (job.get() < 0) return -1;
  if (checkedQNBSetInteger(job.get(), jobType, jobTypeNumber) < 0) return -2;
  document->setJobSettings(job.get());
  if (inFileMode) {
    if (!setFileModeSource(globals, job.get())) return -6;
  } else {
    // Bit 2 and the null view make this the whole text, whatever is selected.
    setJobTextFromEditDocument(engine, document->editDocument.get(), nullptr, job.get(), document, 2);
    const std::u16string onDisk = fileOnDisk(*document);
    // A local file is given by name and anything else with a path by address. A document with
    // neither runs without a name.
    if (!onDisk.empty())
      checkedQNBSetStringW(job.get(), jobDocumentName, onDisk.c_str());
    else if (!document->file.path.empty())
      checkedQNBSetStringW(job.get(), jobDocumentAddress, document->file.path.c_str());
  }
  HandleGuard result(checkedQNBRunJob(ownerOr(ownerWindow), editorConfigHandle(), job.get(), 0));
  if (result.get() < 0) {
    // The run gave no handle, so the guard is emptied and has nothing to free.
    result.release();
    if (!quietRun) status(u"Processing not done.", priority2);
    return -3;
  }
  if (inFileMode && jobTypeNumber == jobConvertFile)
    setToolFile(globals, &EditorToolSettings::lastToolFile, pendingFileName(globals));

  // Flags that cannot be read count as failed here, so the user's text is not replaced on a
  // doubtful result.
  const bool failedOrUnchanged = toolFlag(engine, result.get(), resultToolFlags, toolFailed | toolChangedNothing, true);
  fileinfoclass *replaced = nullptr;
  if ((flags & replaceText) && !inFileMode && !failedOrUnchanged) {
    // The output goes into a new state instead of over the old text, so the old one can be kept
    // whole as the undo state. The raw pointer next stays usable after fresh has been moved into
    // the window.
    auto fresh = std::make_unique<fileinfoclass>(engine, nullptr);
    fileinfoclass *next = fresh.get();
    next->takeOver(*document, 0);
    // The tool's lines end as the document's did.
    if (next->editDocument && document->editDocument)
      next->editDocument->setSeparator(document->editDocument->separator());
    loadJobResultIntoEditDocument(engine, next->editDocument.get(), next, result.get());
    // Set after the text is loaded: the new text exists only in the editor so far and differs from
    // the file.
    next->setSaved(false);
    if (jobTypeNumber == jobTidyDialog || jobTypeNumber == jobTidy) next->flags |= fileinfoclass::flagDetectOnce;
    // The window cannot be null here, since the document came from it. Only when the old state
    // comes back has the exchange taken place; it is then kept by next under the tool's name for
    // undo, and next counts as the replacement.
    std::unique_ptr<fileinfoclass> old = window->exchangeDocumentState(*document, std::move(fresh));
    if (old) {
      next->setUndoState(std::move(old), &name);
      replaced = next;
    }
  }
  int32_t outcome = 0;
  if (!quietRun) {
    // The order decides the text: an error is reported before "did not change anything".
    // Unreadable error flags count as an error, while an unreadable change flag counts as a
    // change. The value -7 is set along with the status text, so a quiet run returns 0 from here.
    if (toolFlag(engine, result.get(), resultErrorFlags, processingError, true)) {
      status(name + u" processing encountered an error.", priority2);
      outcome = -7;
    } else if (toolFlag(engine, result.get(), resultToolFlags, toolChangedNothing, false)) {
      status(name + u" did not change anything.", priority4);
    } else if (jobTypeNumber == jobQuoteValues) {
      // A count of 1 gives "1 attribute value quoted or changed.", 0 and 3 give "values".
      const int64_t count = engine.QNBGetInteger2EZ ? engine.QNBGetInteger2EZ(result.get(), messageQuotedCount, 0) : 0;
      status(decimal(count) + u" attribute " + (count == 1 ? u"value" : u"values") + u" quoted or changed.", priority4);
    } else {
      status(name + u" processing completed successfully.", priority4);
    }
  }
  // The earlier results belong to the text before the tool ran, so they are cleared, but only if
  // that text really was replaced.
  if (replaced) replaced->clearResults(fileinfoclass::clearClear);
  return outcome;
}

// The plain form of a tool run, for an edit document without a fileinfoclass: it goes through the
// editor's own engine binding, sets no document settings on the job, keeps no undo state and shows
// no status. The new text is written straight into the same control.
int32_t runToolOnEditDocument(int64_t ownerWindow, ui::EditorControl *document, const std::u16string *fileName,
                              int32_t jobTypeNumber) {
  const EngineApi &engine = editorEngine();
  HandleGuard job(checkedQNBGetNewHandle(newJobHandle));
  if (job.get() < 0) return -1;
  if (checkedQNBSetInteger(job.get(), jobType, jobTypeNumber) < 0) return -2;
  setJobTextFromEditDocument(engine, document, nullptr, job.get(), nullptr, 0);
  // The name is optional, and the job runs even if it is not accepted.
  if (fileName) checkedQNBSetStringW(job.get(), jobDocumentName, fileName->c_str());
  HandleGuard result(checkedQNBRunJob(ownerOr(ownerWindow), editorConfigHandle(), job.get(), 0));
  if (result.get() < 0) {
    result.release();
    return -3;
  }
  // The text is loaded before the error flags are read, so a return of -7 can come with the
  // document already changed.
  loadJobResultIntoEditDocument(engine, document, nullptr, result.get());
  return toolFlag(engine, result.get(), resultErrorFlags, processingError, true) ? -7 : 0;
}

void setJobDocumentText(std::span<const unsigned char> bytes, int64_t job, const char16_t *charset,
                        int32_t defaultCodePage) {
  setJobDocumentBytes(editorEngine(), bytes, job, charset, defaultCodePage);
}

// Returns 0 when there was a file to validate, whatever the validation itself returned, and 1 when
// none is remembered.
int32_t revalidateLastDocument(EditorGlobals *globals) {
  const StrStore *last = globals && globals->toolSettings ? &globals->toolSettings->lastValidateToolFile : nullptr;
  if (last && last->length > 0) {
    // File mode reads its source from pendingFileName, so the remembered name has to be put there
    // before the call.
    globals->vol.pendingFileName.setString(last->c_str());
    validateDocument(globals, nullptr, 0, validateflags::fileMode);
    return 0;
  }
  if (MainWindowServices *window = mainWindowServices())
    window->messageBox(u"There is no previous document to validate. Please validate a document first.",
                       u"Brindle: No Previous Document", 2, u"Validate a document first.", nullptr);
  return 1;
}
