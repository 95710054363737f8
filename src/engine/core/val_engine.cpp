// The engine object: construction, the set-up of a run, the hand-back of the configuration and the settings the
// checkers ask.
#include "engine/core/val_engine.h"

#include <algorithm>
#include <exception>

#include "base/exception.h"
#include "engine/api/config_class.h"
#include "engine/api/dll_error.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/job_class.h"
#include "engine/api/option_values.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/document_checkers.h"
#include "engine/core/event_kinds.h"
#include "engine/core/nested_document.h"
#include "engine/rules/interpreter.h"

// Ties the engine to its job, result and configuration for one run, then puts the configuration
// back afterwards. Initialize checks these links and calls prepareRun, which gives the run its own
// settings object, clears the state left by the last run and saves parts of the configuration
// store. restoreConfiguration relies on those saved values, so it acts only after a successful
// prepareRun. The flag and integer methods at the end answer from, or write to, option words found
// by id and mask.
ValEngine::ValEngine() : interpreter(std::make_unique<InterpreterW>()) {}

ValEngine::~ValEngine() {
  // The interpreter goes with the engine: links still pending for its variables are never read.
  if (interpreter && linkArrays.boundTo(interpreter->variables)) linkArrays.forget();
  // Zero is a valid handle; a negative value means none is held.
  if (settingsHandle >= 0) freeHandle(settingsHandle, 0);
  // A job may be gone already (a host frees jobs before results): the jobs and results that still point here are
  // found in the handle table, never through links.job.
  if (HandleTable *table = engineHandleTable()) table->forgetEngine(this, nullptr);
  // A result that now names another engine keeps that pointer.
  if (links.result && links.result->engine == this) links.result->engine = nullptr;
}

// The bits act independently: 1 prepares a run, 4 resets the keyword state, 5 does both, and 0
// changes nothing and returns 0. A missing configuration or job, or a failed prepareRun, returns
// before the bit 4 step; a missing or unresettable result does not, and its code is returned at
// the end.
int32_t ValEngine::Initialize(uint32_t flags) {
  try {
    int32_t answer = 0;
    if (flags & 1) {
      ConfigClass *configurationObject = run.configuration;
      if (configurationObject) messageFilters = configurationObject->messageFilterRoot;
      bool prepared = false;
      // This happens before the configuration and job are checked, so a call that returns -2 or -6
      // may already have reset the result.
      if (run.result) {
        run.result->engine = this;
        prepared = run.result->resetForRun(ResultClass::resetNewRun) >= 0;
      }
      if (!configurationObject) return -2;
      if (!run.job) return -6;
      if (!prepared) {
        answer = run.result ? -1 : -2;
      } else {
        const int32_t made = prepareRun();
        if (made < 0) return made;
      }
    }
    if (flags & 4) {
      documentCheckers().markup->resetKeywordIgnoreText(*this);
      wordStatistics.keywordWords = std::make_unique<CountedWordList>();
      wordStatistics.keywordTotal = 0;
    }
    return answer;
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041107: ", caught);
  }
}

// Needs run.configuration and run.job to be non-null, which Initialize has checked. The
// configuration's store may be null, so each use of it here is guarded.
int32_t ValEngine::prepareRun() {
  resetCollectedLists();
  locatedTexts.clear();
  configuration = run.configuration->store.get();
  if (configuration) configuration->refreshTagAttributeLists(false);

  if (settingsHandle >= 0) freeHandle(settingsHandle, 0);
  // Cleared before the new handle is requested: if that fails, setSettingsFlag and settingsInteger
  // see null instead of a pointer belonging to the freed handle.
  settings = nullptr;
  settingsHandle = newHandle(newConfiguration);
  if (settingsHandle < 0) {
    settingsHandle = -1;
    return reportDllError(-5, u"ValEngine::Initialize", u"");
  }
  QNBHandleOperation(run.configuration->handleIndex, settingsHandle, 1);
  settings = static_cast<ConfigClass *>(
      engineHandleTable()->lookup(settingsHandle, ZazuverivBaseClass::kindConfiguration));
  interpreter->setDestructiveFunctionsFlag(settingsHandle);

  // A missing header list and an empty one both give 0.
  httpHeadersGiven = run.job->headerLines && run.job->headerLines->lines.inarray > 0 ? 1 : 0;
  documentCheckers().markup->prepareRun(*this);
  documentCheckers().styleSheets->prepareRun(*this);
  errors.clear();
  docTypeText.clear();
  docTypeFlags = 0x400;
  xmlDocument = 0;
  html5Document = 1;
  servedMediaType.clear();
  scriptMarker = 0;
  spellingChoice = -1;

  runFlags = 0;
  limitNotesAdded = 0;
  if (settingsFlag(settings::validatorFlags, settings::mivaMode)) runFlags |= runMivaMacros;
  runFlags2 = 0;
  messageText.clear();

  interpreter->attachEngine(this);
  // Only zero or non-zero is remembered, so hostFlags of 4 comes back as 1.
  configurationStateSaved = configuration && configuration->hostFlags != 0 ? 1 : 0;
  if (configuration) savedFlaggedPositions = configuration->activeCategories;
  configurationSaved = configuration ? 1 : 0;

  documentKind = -1;
  httpsRequested = -1;
  linkCount = 0;
  eventKind = EventKind::none;
  messageHookState = 0;
  onMessageAddedIndex = -2;
  html5Document = 1;
  nestedDocuments.reset();
  xhtmlAsXmlSettingsChanged = 0;
  xmlDocument = 0;
  outputOptions = 0;
  return 0;
}

// Works once per prepared run: configurationSaved is cleared last, so a second call does nothing,
// while a call cut short by an exception leaves it set.
void ValEngine::restoreConfiguration() {
  try {
    if (!configurationSaved || !configuration) return;
    // The flags follow the list wherever it changes, so a list the run left as it was needs no new flags (most runs
    // change no category).
    IntStore &active = configuration->activeCategories;
    // The counts are compared first because std::equal is given no end for the saved list and
    // could read past it. Order matters too: 3, 5 against 5, 3 counts as a change.
    if (active.count != savedFlaggedPositions.count ||
        !std::equal(active.data, active.data + active.count, savedFlaggedPositions.data)) {
      active = savedFlaggedPositions;
      configuration->rebuildFlaggedPositions();
    }
    configuration->hostFlags = configurationStateSaved ? 1 : 0;
    // What the run's programs changed goes back as it was before their first change.
    configurationChanges.restore(*configuration);
    savedActiveCategories.reset();
    configurationSaved = 0;
  } catch (const std::exception &caught) {
    rethrowWrapped(u"2011041108: ", caught);
  }
}

// Tries the direct words first, then the option table. An unknown or refused option reads as
// false. A mask of several bits needs just one match: mask 6 on word 4 gives true.
bool configurationFlag(const ConfigClass &configuration, int32_t id, uint32_t mask) {
  if (const uint32_t *word = directFlagWord(configuration, id)) return (*word & mask) != 0;
  auto &settings = const_cast<ConfigClass &>(configuration); // the lookup hands out writable words; only read here
  FlagOption option;
  if (!lookupFlagOption(settings, id, mask, option) || option.get == OptionAccess::refused) return false;
  if (option.programFlag) return mask != 0 && settings.validator.getProgramFlag(mask);
  // Answered from the option's constant without reading a word: constant 5 gives true for mask 4
  // and false for mask 2.
  if (option.get == OptionAccess::special) return (option.constant & mask) != 0;
  if (!option.word) return false;
  // A whole-word option ignores the mask: word 4 with mask 1 is true here, but false for an
  // ordinary option.
  return option.wholeWord ? *option.word != 0 : (*option.word & mask) != 0;
}

// Does nothing, and reports nothing, when there are no settings or the option is not a plain
// writable field.
void ValEngine::setSettingsFlag(int32_t id, uint32_t mask, bool on) {
  if (!settings) return;
  FlagOption option;
  if (!lookupFlagOption(*settings, id, mask, option) || option.set != OptionAccess::field || !option.word) return;
  // An option's own setMask replaces the caller's mask: with setMask 3 and mask 1, switching on
  // turns 8 into 11, and switching off turns it back into 8.
  const uint32_t bits = option.setMask ? option.setMask : mask;
  if (on)
    *option.word |= bits;
  else
    *option.word &= ~bits;
}

// Returns -1 for every failure, so a stored -1 cannot be told apart from an unavailable option.
int32_t ValEngine::settingsInteger(int32_t id) const {
  if (!settings) return -1;
  IntegerOption option;
  if (!lookupIntegerOption(*settings, id, option) || option.get != OptionAccess::field || !option.field) return -1;
  return *option.field;
}

bool ValEngine::isAccAndWCAG20Enabled() const {
  return settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking) &&
         settingsFlag(settings::validatorFlags3, settings::checkWcag20);
}

// Does not look at the accessibility switch; isAccAndWCAG21Enabled adds that condition.
bool ValEngine::isWCAG21Enabled() const {
  return settingsFlag(settings::validatorFlags3, settings::checkWcag21) &&
         settingsFlag(settings::validatorFlags3, settings::checkWcag20);
}

bool ValEngine::isAccAndWCAG21Enabled() const {
  return settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking) &&
         settingsFlag(settings::validatorFlags3, settings::checkWcag21) &&
         settingsFlag(settings::validatorFlags3, settings::checkWcag20);
}

// Depends on the 2.0 flag but not the 2.1 flag: with 2.0 and 2.2 set and 2.1 clear, this is true
// while isWCAG21Enabled is false.
bool ValEngine::isWCAG22Enabled() const {
  return settingsFlag(settings::validatorFlags3, settings::checkWcag22) &&
         settingsFlag(settings::validatorFlags3, settings::checkWcag20);
}
