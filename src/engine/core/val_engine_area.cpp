// The core as the engine's boundary reaches it (the validation area of upper_areas.h) and as the interpreter
// reaches the engine it serves (interpreter_engine.h).
#include "base/file_store.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_records.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/job_class.h"
#include "engine/api/link_cache.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/api/upper_areas.h"
#include "engine/config/cfg_store.h"
#include "engine/core/core_areas.h"
#include "engine/core/document_checkers.h"
#include "engine/core/val_engine.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_engine.h"
#include "engine/rules/symbol_values.h"
#include "platform/sleep.h"

namespace {

// The tokenized function program of a configuration.
constexpr int functionProgramType = 9;

// Adds no fields of its own, so the one instance at the end serves all engines, and the state a
// method touches sits in the engine passed in. Where a method tests the engine, null gives null,
// -1 or no action; copyRunContext, initialize, go and finishRun need a live engine.
class CoreValidationArea final : public ValidationArea {
public:
  ValEngine *create() override { return new ValEngine(); }
  void destroyEngine(ValEngine *engine) override { delete engine; }
  EngineRunLinks *runLinks(ValEngine *engine) override { return engine ? &engine->links : nullptr; }
  // The base class's step runs for any job, but the rest only while the engine still points at
  // this one, so forgetting an old job leaves a newer run context alone.
  void forgetJob(ValEngine *engine, const JobClass *job) override {
    if (!engine || !job) return;
    ValidationArea::forgetJob(engine, job);
    if (engine->run.job != job) return;
    // The structure listing is the job's choice: a job that did not ask for one leaves none to write later.
    if (!(job->settings.jobFlags & settings::jobStructureText)) engine->runFlags |= ValEngine::runStructureWritten;
    // From here on jobFlag answers false and predefinedVariables null, as for an engine that was
    // never given a job.
    engine->run.job = nullptr;
  }
  // The run context is held twice: whole in run, and as three pointers in links, which runLinks
  // hands out. Both must change together, or the two sides would see different jobs.
  void copyRunContext(ValEngine *engine, const JobRunContext &run) override {
    engine->run = run;
    engine->links.configuration = run.configuration;
    engine->links.job = run.job;
    engine->links.result = run.result;
  }
  int32_t initialize(ValEngine *engine, int32_t flags) override {
    return engine->Initialize(static_cast<uint32_t>(flags));
  }
  // A std::exception that escapes the run becomes an internal error message and the answer 0, so 0
  // alone doesn't mean the document was checked to its end.
  int32_t go(ValEngine *engine) override { return engine->go(); }
  void finishRun(ValEngine *engine) override { engine->restoreConfiguration(); }
  const ErrorInfo *errors(ValEngine *engine) override { return engine ? &engine->errors : nullptr; }
  void writeResults(ValEngine *engine) override {
    if (engine) engine->writeResults();
  }
  void writeStructureText(ValEngine *engine) override {
    if (engine) engine->writeStructureListing();
  }
  SymbolValueStore *symbols(ValEngine *engine) override { return engine ? &engine->interpreter->variables : nullptr; }
  void compact(ValEngine *engine) override {
    if (engine) documentCheckers().styleSheets->compactStyleSheets(*engine);
  }
  // -1 means there is no engine, which keeps it apart from a count of 0.
  int64_t misspelledWordCount(ValEngine *engine) override {
    return engine ? engine->wordStatistics.misspelledCount : -1;
  }
  int64_t repeatedWordCount(ValEngine *engine) override { return engine ? engine->wordStatistics.repeatedCount : -1; }
};

class CoreInterpreterEngine final : public InterpreterEngine {
public:
  int64_t settingsHandle(const ValEngine *engine) const override { return engine ? engine->settingsHandle : -1; }
  // The test for a negative handle catches the -1 that settingsHandle gives without an engine. No
  // kind is asked for here, unlike in getFlag, so the caller has to find out what it received.
  ZazuverivBaseClass *settingsObject(int64_t handle) const override {
    HandleTable *table = engineHandleTable();
    return table && handle >= 0 ? table->lookup(handle) : nullptr;
  }
  const KZProgramStore *functionProgram(const ValEngine *engine) const override {
    return engine && engine->configuration ? engine->configuration->getProgramText(functionProgramType) : nullptr;
  }
  const SymbolValueStore *predefinedVariables(const ValEngine *engine) const override {
    return engine && engine->run.job ? engine->run.job->settings.variables.get() : nullptr;
  }
  uint32_t runFlags(const ValEngine *engine) const override { return engine ? engine->runFlags : 0; }
  // Asking the table for the configuration kind is what justifies the static_cast. The answer has
  // three values: 1 set, 0 clear, -2 no such configuration; a plain truth test would take -2 for
  // set.
  int32_t getFlag(int64_t handle, int32_t id, uint32_t mask) const override {
    HandleTable *table = engineHandleTable();
    auto *configuration =
        table ? static_cast<ConfigClass *>(table->lookup(handle, ZazuverivBaseClass::kindConfiguration)) : nullptr;
    if (!configuration) return -2;
    return configurationFlag(*configuration, id, mask) ? 1 : 0;
  }
  int64_t runStartTick(const ValEngine *engine) const override {
    return engine && engine->run.result ? static_cast<int64_t>(engine->run.result->startTick) : -1;
  }
  // Lines count from 1: in a document of 3 lines, 3 reads index 2, while 0 and 4 answer false and
  // leave out unchanged. The view points into the stored line, so it must not outlive the
  // document.
  bool sourceLine(const ValEngine *engine, int64_t number, std::u16string_view &out) const override {
    if (!engine) return false;
    const FileStore *document = documentCheckers().markup->scannedDocument(*engine);
    if (!document && engine->run.job) document = &engine->run.job->document;
    // The test for numbers below 1 has to precede the cast, which would turn a negative number
    // into a huge unsigned one.
    if (!document || number < 1 || static_cast<uint64_t>(number) > document->lines.inarray) return false;
    out = document->lines[static_cast<uint64_t>(number - 1)]->view();
    return true;
  }
  // With several bits in the mask, one that is set is enough for true.
  bool jobFlag(const ValEngine *engine, uint32_t mask) const override {
    return engine && engine->run.job && (engine->run.job->settings.jobFlags & mask) != 0;
  }
  void clearCookies() const override {
    if (EngineGlobals *globals = engineGlobals()) globals->setCookie(nullptr, u"*");
  }
  // Zero attempts only raises the abort flag and answers 1; otherwise 1 means the cache was
  // emptied within the given attempts.
  int32_t resetLinkCache(int64_t attempts) const override {
    if (attempts < 0) return 0;
    EngineGlobals *globals = engineGlobals();
    if (globals) globals->engineFlags |= EngineGlobals::abortLinkChecks;
    if (attempts == 0) return 1;
    if (!globals) return 0;
    for (int64_t attempt = 1; attempt <= attempts; ++attempt) {
      if (emptyLinkCache(*globals, 0) == 0) return 1;
      // No pause follows the last attempt: 3 failed attempts block the caller for about 2 seconds,
      // not 3.
      if (attempt < attempts) timing::sleepMilliseconds(failedResetPauseMs);
    }
    return 0;
  }

private:
  // The pause after an attempt to empty the link cache that failed (a link check was still running).
  static constexpr uint32_t failedResetPauseMs = 1000;
};

CoreValidationArea g_validationArea;
const CoreInterpreterEngine g_interpreterEngine;

} // namespace

// The object has static storage, so callers must not delete it.
ValidationArea *coreValidationArea() { return &g_validationArea; }

const InterpreterEngine *coreInterpreterEngine() { return &g_interpreterEngine; }
