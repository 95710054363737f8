// The document keywords of the job being run: its validation mode, its source flags and kind, whether it is nested,
// spell checked or requested over HTTPS, and the engine's legacy switches.
#include "engine/document/builtins_job.h"

#include <cstdint>
#include <utility>

#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"
#include "engine/api/text_values.h"
#include "engine/core/val_engine.h"
#include "engine/core/word_statistics.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"

namespace document_builtins {

namespace {

// Bits of the job's source flags (job integer 5012).
constexpr uint32_t sourceMainEditor = 0x20;
constexpr uint32_t sourcePartial = 0x200;
constexpr uint32_t sourceFromDom = 0x400;
// This bit belongs to jobFlags, unlike the source bits above, which are tested in jobFlags3;
// sourceFlag() must not be used with it.
constexpr uint32_t batchWizardJob = settings::jobBatchWizard;

// The job is only borrowed from the engine's run. Null covers both a missing engine and a run
// without a job.
const JobClass *jobOf(const InterpreterW &in) { return in.engine ? in.engine->run.job : nullptr; }

bool answer(VarStore &result, bool on) {
  result.setInteger(on ? 1 : 0);
  return true;
}

// A missing job reads as a clear bit, which matters to callers that negate the answer.
bool sourceFlag(const InterpreterW &in, uint32_t bit) {
  const JobClass *job = jobOf(in);
  return job && (job->settings.jobFlags3 & bit) != 0;
}

// The gates take the engine by reference, so the pointer is tested here once for all of them;
// without an engine no gate is called and the answer is false.
bool legacy(const InterpreterW &in, bool (*gate)(const ValEngine &)) { return in.engine && gate(*in.engine); }

} // namespace

bool jobSubtype(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const JobClass *job = jobOf(in);
  result.setInteger(job ? job->settings.value5004 : -1);
  return true;
}

bool jobSubtypeString(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const JobClass *job = jobOf(in);
  // The name is asked for only when there is a job, and a job may still have none; both cases end
  // as undefined.
  const char16_t *name = job ? jobValidationModeName(*job) : nullptr;
  if (name) result.setString(name);
  else result.setUndefined();
  return true;
}

bool docSourceFlags(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const JobClass *job = jobOf(in);
  result.setInteger(job ? static_cast<int64_t>(job->settings.jobFlags3) : -1);
  return true;
}

bool isDocFromDOM(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  return answer(result, sourceFlag(in, sourceFromDom));
}

bool isInMainEditor(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  return answer(result, sourceFlag(in, sourceMainEditor));
}

bool isPartialDoc(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  return answer(result, sourceFlag(in, sourcePartial));
}

bool isFullDoc(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // Being the negation of the partial flag, this answers 1 when there is no job at all, while the
  // other source keywords answer 0.
  return answer(result, !sourceFlag(in, sourcePartial));
}

bool isBatchWizardJob(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const JobClass *job = jobOf(in);
  // The batch bit is read from jobFlags, so the source flags that docSourceFlags() hands out don't
  // show it.
  return answer(result, job && (job->settings.jobFlags & batchWizardJob) != 0);
}

bool isCFMLTypeDocument(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // This comes from the engine's settings, not from the job's source flags, so it needs an engine
  // but no job of its own.
  return answer(result, in.engine && in.engine->settingsFlag(settings::validatorFlags, settings::cfmlDocument));
}

bool isLinkCheckProgramTagsNotDefined(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // The answer is negated: it is 1 while linkCheckTags is not set, and also when there is no
  // engine. The const view of the engine shows that the keyword only reads the run.
  return answer(result, !in.engine || !markupRunOf(std::as_const(*in.engine)).linkCheck.linkCheckTags);
}

bool isRootJob(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // Depth 0 is the outermost run. A missing engine counts as the root as well, so 1 does not prove
  // that a run exists.
  return answer(result, !in.engine || in.engine->nestedDepth() == 0);
}

bool isSpellCheckingEnabled(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const ValEngine *engine = in.engine;
  // The word list comes first: without it the answer is 0 even when the job's choice or the
  // setting asks for spell checking.
  if (!engine || !engine->wordStatistics.misspelledWords) return answer(result, false);
  const int32_t choice = engine->spellingChoice;
  // A negative choice means that the setting decides. With the setting on, a choice of -1 gives 1
  // and a choice of 0 gives 0; with the setting off, a choice of 2 still gives 1.
  return answer(result,
                choice >= 0 ? choice != 0 : engine->settingsFlag(settings::validatorFlags, settings::spellChecking));
}

bool isHTTPSRequested(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  ValEngine *engine = in.engine;
  if (!engine) return answer(result, false);
  // The value -1 means that no answer is kept yet, so only then is the helper asked. A kept 0 is a
  // full answer and gives no without asking again.
  return answer(result, engine->httpsRequested != -1 ? engine->httpsRequested != 0 : markup::isHTTPSRequested(*engine));
}

bool isLegacyEnabled(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // The gate is passed as a function pointer, and legacy() calls it only when there is an engine.
  // The numbered keywords below differ from this one in the gate they pass.
  return answer(result, legacy(in, &markup::isLegacyEnabled));
}

bool isLegacyEnabled27(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  return answer(result, legacy(in, &markup::isLegacyEnabled27));
}

bool isLegacyEnabled28(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  return answer(result, legacy(in, &markup::isLegacyEnabled28));
}

bool isLegacyEnabled29(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  return answer(result, legacy(in, &markup::isLegacyEnabled29));
}

} // namespace document_builtins
