// QNBGetFlag and QNBSetFlag on a handle: the flag words of configurations, jobs and results.
#include "engine/api/handle_flags.h"

#include "engine/api/config_class.h"
#include "engine/api/dll_error.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/job_class.h"
#include "engine/api/option_values.h"
#include "engine/api/result_class.h"
#include "engine/api/upper_areas.h"
#include "engine/api/value_ids.h"

namespace {

// The reasons of QNBError.
enum : int32_t { badHandle = 1, badIdentifier = 3, badFlag = 4 };

int32_t bitTest(uint32_t word, uint32_t mask) { return (word & mask) != 0 ? 1 : 0; }

void changeBits(uint32_t &word, uint32_t mask, bool set) {
  if (set)
    word |= mask;
  else
    word &= ~mask;
}

// --- configurations ---

int32_t getConfigurationFlag(ConfigClass &configuration, int32_t id, uint32_t mask, const char16_t *location) {
  FlagOption option;
  if (!lookupFlagOption(configuration, id, mask, option) || option.get == OptionAccess::refused)
    return QNBError(-3, location, badIdentifier);
  if (option.programFlag) {
    if (mask == 0) return QNBError(-8, location, badFlag);
    return configuration.validator.getProgramFlag(mask) ? 1 : 0;
  }
  if (option.get == OptionAccess::special) return bitTest(option.constant, mask);
  if (option.wholeWord) return static_cast<int32_t>(*option.word);
  return bitTest(*option.word, mask);
}

int32_t setConfigurationFlag(ConfigClass &configuration, int32_t id, uint32_t mask, int32_t set,
                             const char16_t *location) {
  FlagOption option;
  if (!lookupFlagOption(configuration, id, mask, option) || option.set == OptionAccess::refused)
    return QNBError(-3, location, badIdentifier);
  if (option.set == OptionAccess::ignored) return 0;
  if (option.programFlag) {
    uint32_t bit = 0;
    uint32_t *word = programFlagWord(configuration, mask, bit);
    if (!word) return QNBError(-6, location, badFlag);
    changeBits(*word, bit, set != 0);
    return 0;
  }
  if (option.wholeWord) {
    *option.word = static_cast<uint32_t>(set);
    return 0;
  }
  if (option.clearWholeWord) {
    *option.word = 0;
    return 0;
  }
  uint32_t before = *option.word;
  changeBits(*option.word, option.setMask, set != 0);
  // Leaving the offline mode: the next link check starts from fresh link states.
  if (option.networkOfflineBit && set == 0 && (option.setMask & 0x20000) && (before & 0x20000)) {
    EngineGlobals *globals = engineGlobals();
    if (globals && globals->linkArray) upperAreas().linkChecks->resetStatusesAtNextCheck(globals->linkArray);
  }
  return 0;
}

// --- jobs ---

uint32_t *jobWord(JobClass &job, FlagWord word) {
  switch (word) {
  case FlagWord::jobFlags: return &job.settings.jobFlags;
  case FlagWord::jobFlags2: return &job.settings.jobFlags2;
  case FlagWord::jobFlags3: return &job.settings.jobFlags3;
  default: return nullptr;
  }
}

int32_t getJobFlag(JobClass &job, int32_t id, uint32_t mask, const char16_t *location) {
  const FlagIdRow *row = findFlagId(ZazuverivBaseClass::kindJob, id);
  if (!row || row->get == FlagUse::refused) return QNBError(-4, location, badIdentifier);
  if (row->word == FlagWord::toolJobTest) {
    if (mask != 1) return -6;
    return job.isToolJob() ? 1 : 0;
  }
  return bitTest(*jobWord(job, row->word), mask);
}

int32_t setJobFlag(JobClass &job, int32_t id, uint32_t mask, int32_t set, const char16_t *location) {
  const FlagIdRow *row = findFlagId(ZazuverivBaseClass::kindJob, id);
  if (!row || row->set == FlagUse::refused) return QNBError(-4, location, badIdentifier);
  changeBits(*jobWord(job, row->word), mask, set != 0);
  return 0;
}

// --- results ---

// Whether the result's messages hold errors, or else warnings.
bool hasProblems(const ResultClass &result) {
  if (!result.messages) return false;
  MessageArea &messages = *upperAreas().messages;
  return messages.count(result.messages, MessageCount::errors) > 0 ||
         messages.count(result.messages, MessageCount::warnings) > 0;
}

int32_t getResultFlag(ResultClass &result, int32_t id, uint32_t mask, const char16_t *location) {
  const FlagIdRow *row = findFlagId(ZazuverivBaseClass::kindResult, id);
  if (!row || row->get == FlagUse::refused) return QNBError(-5, location, badIdentifier);
  if (row->word == FlagWord::problemsTest) {
    if (mask == 1) return hasProblems(result) ? 1 : 0;
    if (mask == 2) return bitTest(result.resultFlags, 0x1 | 0x4);
    return -7;
  }
  if (row->get == FlagUse::word) return static_cast<int32_t>(result.resultFlags);
  return bitTest(result.resultFlags, mask);
}

int32_t setResultFlag(ResultClass &result, int32_t id, uint32_t mask, int32_t set, const char16_t *location) {
  const FlagIdRow *row = findFlagId(ZazuverivBaseClass::kindResult, id);
  if (!row || row->set == FlagUse::refused) return QNBError(-5, location, badIdentifier);
  if (row->set == FlagUse::word)
    result.resultFlags = static_cast<uint32_t>(set);
  else
    changeBits(result.resultFlags, mask, set != 0);
  return 0;
}

// The object of a handle, or null after reporting a bad handle.
ZazuverivBaseClass *handleObject(int64_t handle, const char16_t *location) {
  HandleTable *table = engineHandleTable();
  ZazuverivBaseClass *object = table ? table->lookup(handle) : nullptr;
  if (!object) QNBError(-2, location, badHandle);
  return object;
}

} // namespace

int32_t getHandleFlag(int64_t handle, int32_t id, uint32_t mask) {
  const char16_t *location = u"QNBGetFlag";
  ZazuverivBaseClass *object = handleObject(handle, location);
  if (!object) return -2;
  switch (object->kind) {
  case ZazuverivBaseClass::kindConfiguration:
    return getConfigurationFlag(static_cast<ConfigClass &>(*object), id, mask, location);
  case ZazuverivBaseClass::kindJob:
    return getJobFlag(static_cast<JobClass &>(*object), id, mask, location);
  case ZazuverivBaseClass::kindResult:
    return getResultFlag(static_cast<ResultClass &>(*object), id, mask, location);
  default:
    return -1;
  }
}

int32_t setHandleFlag(int64_t handle, int32_t id, uint32_t mask, int32_t set) {
  const char16_t *location = u"QNBSetFlag";
  ZazuverivBaseClass *object = handleObject(handle, location);
  if (!object) return -2;
  switch (object->kind) {
  case ZazuverivBaseClass::kindConfiguration:
    return setConfigurationFlag(static_cast<ConfigClass &>(*object), id, mask, set, location);
  case ZazuverivBaseClass::kindJob:
    return setJobFlag(static_cast<JobClass &>(*object), id, mask, set, location);
  case ZazuverivBaseClass::kindResult:
    return setResultFlag(static_cast<ResultClass &>(*object), id, mask, set, location);
  default:
    return -1;
  }
}

