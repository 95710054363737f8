#include "engine/api/job_run.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "base/encoding_detect.h"
#include "base/exception.h"
#include "base/string_array.h"
#include "engine/api/api_ids.h"
#include "engine/api/config_class.h"
#include "engine/api/current_configuration.h"
#include "engine/api/dll_error.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/configuration_operations.h"
#include "engine/api/handle_table.h"
#include "engine/api/integer_values.h"
#include "engine/api/job_class.h"
#include "engine/api/link_check_context.h"
#include "engine/api/options_export.h"
#include "engine/api/result_class.h"
#include "base/task_dialog.h"
#include "engine/api/settings_flags.h"
#include "engine/api/upper_areas.h"
#include "engine/api/value_support.h"
#include "engine/config/cfg_store.h"
#include "platform/dialog.h"
#include "platform/text.h"

namespace {

constexpr const char16_t *location = u"QNBRunJob";

// Bits of job flag words 2000 and 2002 read here.
using settings::job2StandardOutput;
using settings::jobFileJob;
using settings::jobWriteOutput;
// Bits of result flag word 3000: the run failed (1), the output file could not be written (4), a tool job wrote
// its output itself (0x10).
constexpr uint32_t resultFailed = 0x1;
constexpr uint32_t resultOutputFailed = 0x4;
constexpr uint32_t resultToolWroteOutput = 0x10;

// The code of a run whose document file could not be loaded: nothing of it is a result (the reason is the job's error
// 2008052801).
constexpr int64_t runDocumentNotLoaded = -8;

// The highest document-kind hint handed to the document loader.
constexpr int32_t maxDocumentKindHint = 43;

enum class JobKind { tool, validation, linkCheck, refused };

JobKind kindOfJobType(int32_t type) {
  switch (type) {
  case 1: case 2: case 3: case 4: case 5: case 11: case 12: case 13: case 16:
    return JobKind::tool;
  case 6: case 8: case 9: case 10: case 14: case 15: case 18: case 19: case 20: case 21: case 22:
    return JobKind::validation;
  case 7:
    return JobKind::linkCheck;
  default:
    return JobKind::refused;
  }
}

// The problems test of a result (flag 3001 with mask 2): the run failed or its output could not be written.
bool hasProblems(const ResultClass &result) { return (result.resultFlags & (resultFailed | resultOutputFailed)) != 0; }

// Loads the file named by the job's source name into its document; a failure becomes job error 2008052801,
// leaves the document empty and answers false.
bool loadJobDocument(JobClass &job) {
  JobSettings &settings = job.settings;
  if (settings.documentKindByExtension <= maxDocumentKindHint) job.document.documentKind = settings.documentKindByExtension;
  if (settings.sourceName.isEmpty()) {
    job.document.clear();
    job.addJobError(apiids::errorLoadFailed, u"can't load the job source document because the filename is empty (not given)");
    return false;
  }
  CodePageRequest request;
  request.codePage = settings.value5008;
  uint32_t flags = FileStore::loadDeclaredCharset | FileStore::loadRefuseBinary;
  // A validation reads text that is not UTF-8 as a browser does and reports it; a tool, which writes the text back,
  // never works on text that lost bytes.
  if (kindOfJobType(settings.jobType) == JobKind::validation) flags |= FileStore::loadReadBadText;
  if (job.document.loadFile(settings.sourceName.c_str(), "rb", &request, flags) != 1) {
    StrStore text(u"error loading the job source document (\"");
    text.appendStore(settings.sourceName);
    text.appendText(u"\") - ");
    if (job.document.errors && job.document.errors->hasError()) {
      text.appendText(u"details: ");
      job.document.errors->appendText(text);
    } else {
      text.appendText(u"does the document exist?");
    }
    job.addJobError(apiids::errorLoadFailed, text.c_str());
    job.document.clear(1);
    return false;
  }
  if (!(job.document.encodingFlags & FileStore::encodingHadBom))
    settings.jobFlags3 |= settings::job3NoByteOrderMark;
  else
    setJobBomKind(job, codePageToBomKind(job.document.codePage, nullptr));
  if (isUnicodeCodePage(job.document.codePage))
    settings.jobFlags |= settings::jobUnicodeDocument;
  else
    settings.jobFlags &= ~settings::jobUnicodeDocument;
  return true;
}

// The units of a line converted to UTF-8 at a time: a long line's bytes are never held whole beside it.
constexpr size_t outputPieceUnits = 16384;

// Writes text as UTF-8 in pieces of at most outputPieceUnits units, a piece never ending between the two units of
// a surrogate pair, so that the bytes are those of the whole text converted at once.
void writeUtf8Pieces(std::u16string_view text) {
  while (!text.empty()) {
    size_t units = std::min(text.size(), outputPieceUnits);
    if (units < text.size() && text[units - 1] >= 0xD800 && text[units - 1] <= 0xDBFF) --units;
    const std::string bytes = u16::toUtf8(text.substr(0, units));
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    text.remove_prefix(units);
  }
}

// Writes every line of lines to standard output, each ended by LF, in UTF-8, and flushes the stream.
void writeLinesToStandardOutput(FileStore &lines) {
  for (uint64_t i = 0; i < lines.lines.inarray; ++i) {
    const char16_t *line = lines.getLineText(i);
    // A line is written up to its first U+0000, as its terminated form reads.
    writeUtf8Pieces(line ? std::u16string_view(line) : std::u16string_view());
    std::fputc('\n', stdout);
  }
  std::fflush(stdout);
}

// The validation engine of a run: made, bound to the run, initialised, run and finished. Returns the run's code.
int64_t runValidation(JobRunContext &run, int64_t code) {
  ValidationArea &validation = *upperAreas().validation;
  ResultClass &result = *run.result;
  JobClass &job = *run.job;
  if (result.engine) {
    ValEngine *old = result.engine;
    if (HandleTable *table = engineHandleTable()) table->forgetEngine(old, &result);
    result.engine = nullptr;
    validation.destroyEngine(old);
  }
  ValEngine *engine = validation.create();
  if (!engine) return reportDllError(-7, location, u"ValEngine::Initialize() failed");
  result.engine = engine;
  job.lastEngine = engine;
  validation.copyRunContext(engine, run);
  if (validation.initialize(engine, 1) < 0)
    return reportDllError(-7, location, u"ValEngine::Initialize() failed");

  const int32_t type = job.settings.jobType;
  if (type != 8 && type != 9) {
    const CfgStore *store = run.configuration->store.get();
    if (!store || !store->hasUserTags()) {
      EngineGlobals *globals = engineGlobals();
      if (!globals || !(globals->engineFlags.load() & EngineGlobals::noInformationBoxes)) {
        KZTaskDialogMBW(nullptr,
                        u"Cannot perform the validation because there are no user defined tag names in the "
                        u"configuration.\n\nIs a valid configuration loaded?\n\nMake sure that the configuration file "
                        u"(with a full path) is specified in the 'Config File' page of the Vizavodod Uzazaz Options.",
                        u"Brindle: Cannot Validate", dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND,
                        u"Can't validate.", nullptr);
      }
      job.addJobError(apiids::errorNoTagNames,
                      u"no user defined tag names in configuration - is a valid configuration loaded?");
      return -19;
    }
  }

  const int32_t outcome = validation.go(engine);
  validation.finishRun(engine);
  if (const ErrorInfo *errors = validation.errors(engine)) {
    if (errors->hasError()) {
      StrStore text;
      errors->appendText(text);
      reportDllError(0, location, text.c_str());
    }
  }
  return outcome < 0 ? -7 : code;
}

// Writes the output that the job asks for (standard output, the output file, the XML results file). Returns the
// run's code.
int64_t writeOutput(JobRunContext &run, int64_t code) {
  JobClass &job = *run.job;
  ResultClass &result = *run.result;
  JobSettings &settings = job.settings;
  ToolArea &tools = *upperAreas().tools;
  const bool toStandardOutput = (settings.jobFlags2 & job2StandardOutput) != 0;
  bool toFile = (settings.jobFlags & jobWriteOutput) != 0;
  const bool fileJob = (settings.jobFlags & jobFileJob) != 0;
  if ((!toStandardOutput || toFile) && fileJob) {
    chooseOutputNames(run, 3);
    settings.jobFlags |= jobWriteOutput;
    toFile = true;
  }
  if (!toFile && !toStandardOutput) return code;

  int32_t mode = 1;
  if (fileJob && !job.isToolJob()) {
    mode = 2;
    if (result.engine && result.messages && wantsXmlResultsFile(run)) {
      chooseOutputNames(run, 4);
      if (!settings.xmlResultsFile.isEmpty() || toStandardOutput) {
        result.resetForRun(ResultClass::resetDocumentList | ResultClass::resetFillDocumentList);
        if (toFile && !settings.xmlResultsFile.isEmpty())
          result.documentListText->writeToPath(settings.xmlResultsFile, u"\n", FileStore::writeUtf8 | FileStore::writeNoBom);
        if (toStandardOutput) writeLinesToStandardOutput(*result.documentListText);
      }
    }
  }
  if (toStandardOutput) {
    if (result.engine) upperAreas().validation->writeResults(result.engine); // once; a no-op when written
    writeLinesToStandardOutput(result.resultLines);
  }

  if (job.isToolJob() && (result.resultFlags & resultToolWroteOutput)) return code;
  if (!toFile) return code;
  if (tools.writeJobOutputFile(run, mode) >= 0) return code;
  if (settings.outputFile.equalsNoCase(run.configuration->general.outputFile) &&
      run.configuration->tryToFixFile(ConfigClass::fixOutputFile) == 1) {
    settings.outputFile = run.configuration->general.outputFile;
    if (tools.writeJobOutputFile(run, mode) >= 0) return code;
  }
  result.resultFlags |= resultOutputFailed;
  return code;
}

} // namespace

int64_t runJob(int64_t ownerWindow, int64_t configurationHandle, int64_t jobHandle, int32_t flags) {
  ZazuverivBaseClass *jobObject = lookupHandleObject(jobHandle);
  if (!jobObject || jobObject->kind != ZazuverivBaseClass::kindJob) return QNBError(-1, location, reasonBadHandle);
  auto &job = *static_cast<JobClass *>(jobObject);
  job.settings.errors.clear();
  if (job.errorList) job.errorList->entries.clear();

  HandleTable *table = engineHandleTable();
  auto *configuration =
      static_cast<ConfigClass *>(table->lookup(configurationHandle, ZazuverivBaseClass::kindConfiguration));
  ToolArea &tools = *upperAreas().tools;
  if (!configuration) {
    if (job.settings.jobType == 7) freeHandle(jobHandle, 0);
    return QNBError(-2, location, reasonBadHandle);
  }
  EngineGlobals &globals = *engineGlobals();
  const bool linkCheck = job.settings.jobType == 7;
  std::unique_lock<std::mutex> jobLock(globals.jobMutex, std::defer_lock);
  if (!linkCheck && job.settings.jobType != 12 && !job.nestedDocument) jobLock.lock();
  // The job's options file serves this run only; it comes from outside the user's own settings. Declared after the
  // lock, it puts the configuration's options back before the lock is let go.
  std::optional<JobOptionsImport> jobOptions;
  if (!job.settings.string8005.isEmpty())
    jobOptions.emplace(ownerWindow, StrStore(job.settings.string8005.c_str()), *configuration, linkCheck);

  if (linkCheck) {
    globals.linkCheckConfiguration = configuration;
    return runJobCheckLinks(configuration, jobHandle, flags);
  }

  const int64_t resultHandle = newHandle(newResult);
  if (resultHandle < 0) return -4;
  auto *result = static_cast<ResultClass *>(table->lookup(resultHandle, ZazuverivBaseClass::kindResult));
  if (!result) {
    freeHandle(resultHandle, 0);
    return QNBError(-6, location, reasonBadHandle);
  }

  int64_t code = resultHandle;
  try {
    setCurrentConfiguration(*configuration, ownerWindow ? reinterpret_cast<void *>(ownerWindow) : nullptr);
    if (!(configuration->store && configuration->store->loaded))
      configurationOperation(0, configurationHandle, cfgLoad);

    JobRunContext run;
    run.configuration = configuration;
    run.job = &job;
    run.result = result;
    run.ownerWindow = ownerWindow;

    if ((job.settings.jobFlags & jobFileJob) && !setJobInteger(job, 5000, 1)) {
      job.addJobError(apiids::errorSetSource, u"QNBSetInteger() failed");
      code = -12;
    }
    // A document that could not be loaded gives no result that could read as clean: the run fails. (Text that is
    // not UTF-8 in a document that declares no charset is loaded, with its problem reported by the validation.)
    const bool documentLoaded = job.settings.sourceKind != 1 || loadJobDocument(job);
    if (!documentLoaded && code >= 0) code = runDocumentNotLoaded;

    if (code >= 0) {
      switch (kindOfJobType(job.settings.jobType)) {
      case JobKind::validation:
        code = runValidation(run, code);
        break;
      case JobKind::tool: {
        if (tools.runToolJob(run) < 0) code = -5;
        break;
      }
      default:
        code = reportDllError(-3, location, u"bad (or not set) job type");
        break;
      }
    }

    if (code >= 0 && !hasProblems(*result)) {
      code = writeOutput(run, code);
      const int32_t type = job.settings.jobType;
      if ((job.settings.jobFlags & jobFileJob) && (type == 6 || type == 10 || type == 14) && !hasProblems(*result) &&
          result->engine)
        tools.showValidationComplete(result->engine);
    }
  } catch (...) {
    freeHandle(resultHandle, 0);
    throw;
  }
  if (code < 0) freeHandle(resultHandle, 0);
  return code;
}

int32_t runJobCheckLinks(ConfigClass *configuration, int64_t jobHandle, int32_t flags) {
  EngineGlobals &globals = *engineGlobals();
  HandleTable *table = engineHandleTable();
  if (globals.runningLinkChecks.load() > 0) {
    freeHandle(jobHandle, 0);
    return 1;
  }
  auto *job = static_cast<JobClass *>(table ? table->lookup(jobHandle, ZazuverivBaseClass::kindJob) : nullptr);
  int32_t result = configuration && job ? 0 : -1;

  std::unique_lock<std::timed_mutex> cacheLock(globals.linkCacheLock, std::defer_lock);
  if (!cacheLock.try_lock_for(std::chrono::milliseconds(250))) return result;

  if (configuration && job && globals.runningLinkChecks.load() == 0) {
    globals.engineFlags.fetch_and(~uint32_t{EngineGlobals::abortLinkChecks});
    // A standing context (made from the configuration alone, no job attached) gives way to the job's own.
    if (globals.linkCheckRunContext && globals.linkCheckRunContext->jobHandleNumber < 0)
      globals.linkCheckRunContext.reset();
    if (globals.linkCheckRunContext) {
      StrStore text;
      text.appendInt(apiids::errorStaleLinkCheckContext).appendText(u" - QNBRunJobCheckLinks(): not nullptr");
      throw Exception(text.c_str());
    }
    globals.linkCheckRunContext = makeLinkCheckRunContext(*configuration, job, true);
    LinkCheckRunContext *context = globals.linkCheckRunContext.get();
    LinkCheckArea &links = *upperAreas().linkChecks;
    links.resetProgress();
    globals.linkCheckStarted();
    context->prepareStart();
    if (!links.startLinkCheck(context)) {
      globals.runningLinkChecks.store(0);
      globals.linkCheckRunContext.reset(); // releasing the context frees the job handle it owns
      throw Exception(u"QNBRunJobCheckLinks(): can't create link checking thread");
    }
    if (flags & 1) globals.waitForLinkChecks();
    return 0;
  }
  result = globals.runningLinkChecks.load() > 0 ? 1 : -1;
  freeHandle(jobHandle, 0);
  return result;
}
