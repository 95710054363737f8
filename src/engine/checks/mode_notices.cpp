// The validation mode notice (runProgram 128) and the option flags that programs change (setFlag).
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/str_store.h"
#include "engine/api/handle_flags.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/core/message_sink.h"
#include "engine/core/val_engine.h"
#include "engine/document/document_ids.h"
#include "engine/rules/interpreter.h"

namespace checks {

namespace {

// Shared by the functions here that refuse to change flags while a configuration program is
// loading.
constexpr const char16_t *wrongProgramType = u"cannot do this or use this function in this program type: setFlag()";

// The flag sets (setFlag's first argument, the first column of flagSets) that the modes change.
enum FlagSetNumber : int32_t {
  // These values have to match the set column of flagSets, because setFlag looks them up there.
  validatorSet = 1,
  outputSet = 2,
  tidySet = 10,
  nsgmlsSet = 11,
  phpSet = 12,
  javaScriptLintSet = 13,
  searchEngineSet = 14,
  jsLintSet = 16,
  jsHintSet = 17,
};

// The flag word a flag set addresses, and whether every value is written (else only 0 and 1).
struct FlagSet {
  int32_t set;
  int32_t word;
  // When false, a value other than 0 and 1 writes nothing, so a call with 2, for instance, only
  // asks for the current state.
  bool anyValue;
};

// Looked up by number, so gaps and row order don't matter, but a number must appear only once, as
// the first match wins. Sets 200 and 300 are absent because setFlag handles them before the
// lookup.
constexpr FlagSet flagSets[] = {
    {1, settings::validatorFlags, false},
    {2, settings::outputFlags, false},
    {3, settings::entityFlags, false},
    {4, settings::generalFlags, false},
    {5, settings::networkFlags, false},
    {6, settings::toolsFlags, false},
    {7, settings::logFlags, false},
    {8, settings::programFlag, false},
    {9, settings::validatorFlags2, false},
    {10, settings::tidyFlags, false},
    {11, settings::nsgmlsFlags, false},
    {12, settings::phpFlags, false},
    {13, settings::javaScriptLintFlags, false},
    {14, settings::searchEngineFlags, false},
    {15, settings::validatorFlags3, false},
    {16, settings::jsLintFlags, false},
    {17, settings::jsHintFlags, false},
    {50, settings::validatorWord, true},
    {51, settings::outputWord, true},
    {52, settings::entityWord, true},
    {53, settings::generalWord, true},
    {54, settings::networkWord, true},
    {55, settings::toolsWord, true},
    {56, settings::logWord, true},
    {60, settings::programFlagsWord1, true},
    {61, settings::programFlagsWord2, true},
    {62, settings::programFlagsWord3, true},
    {63, settings::programFlagsWord4, true},
    {64, settings::programFlagsWord5, true},
    {65, settings::programFlagsWord6, true},
    {70, settings::cssCheckerWord, true},
    {71, settings::cssCheckerWord2, true},
    {72, settings::programFlagsWord660, true},
    {73, settings::programFlagsWord690, true},
    {74, settings::programFlagsWord720, true},
    {75, settings::programFlagsWord750, true},
};

// Null for a number without a row, which setFlag turns into the bad-flagset error. The rows are
// static, so the pointer stays valid.
const FlagSet *findFlagSet(int32_t set) {
  for (const FlagSet &row : flagSets)
    if (row.set == set) return &row;
  return nullptr;
}

// The run-flags bits of flag set 300, by index 1 to 7.
constexpr uint32_t runFlagBits[] = {0x20, 0x80, 0x400, 0x1000, 0x40, 0x20000, 0x400000};

bool inLoadProgram(const InterpreterW &in) { return (in.programTypeMask & programConfigLoading) != 0; }

// Flag set 200: result flag word 3000 of the run's result.
int32_t setResultFlag(InterpreterW &in, uint32_t mask, int32_t value) {
  // A run without a result is reported with the same error as an unknown flag set.
  ResultClass *result = in.engine ? in.engine->run.result : nullptr;
  if (!result) {
    in.errorInfo.setError(checks_ids::errBadFlagset, u"bad flagset for setFlag()");
    return -1;
  }
  // Taken before the change, since the caller gets the old state. A mask of several bits gives 1
  // as soon as one of them is set. Values other than 0 and 1 change nothing.
  const int32_t state = (result->resultFlags & mask) != 0 ? 1 : 0;
  if (value == 1)
    result->resultFlags |= mask;
  else if (value == 0)
    result->resultFlags &= ~mask;
  return state;
}

// Changes run-flags bits after a reset, or records the load-program error instead.
void changeRunFlags(InterpreterW &in, uint32_t clear, uint32_t set) {
  // Keeps the first error: a failure in an earlier setFlag is not overwritten, and no run flags
  // change after it.
  if (in.errorInfo.hasError()) return;
  if (inLoadProgram(in)) {
    in.errorInfo.setError(document_ids::errProgramTypeLoading, wrongProgramType);
    return;
  }
  if (!in.engine) return;
  // Clears before it sets, so a bit named in both arguments ends up set. With flags 0x6, clear 0x2
  // and set 0x1 the result is 0x5.
  in.engine->runFlags = (in.engine->runFlags & ~clear) | set;
}

// The text and id of a mode's notice.
struct ModeNotice {
  // Doubles as the position: announceValidationMode takes row mode - 1 without searching.
  int32_t mode;
  int32_t msgid;
  const char16_t *sentence;
  const char16_t *extended; // null: none
};

// Rows must run from mode 1 to 12 without a gap, in order. A new mode also needs the range check
// and the switch in announceValidationMode extended.
constexpr ModeNotice modeNotices[] = {
    {1, checks_ids::msgModeErrorsOnly, u"\"Errors only\" mode enabled.",
     u" Showing only error messages (with some exceptions)."},
    {2, checks_ids::msgModeErrorsWarnings, u"\"Errors and warnings only\" mode enabled.",
     u" Showing only error and warning messages (with some exceptions)."},
    {3, checks_ids::msgModeAccessibility, u"\"Accessibility messages only\" mode enabled.",
     u" Only messages in accessibility related categories will be displayed (if any)."},
    {4, checks_ids::msgModeDeprecation, u"\"Deprecation messages only\" mode enabled.",
     u" Only messages about deprecated syntax will be displayed (if any)."},
    {5, checks_ids::msgModeSearchEngine, u"\"Search engine messages only\" mode enabled.",
     u" Only messages that may be relevant to this document's search engine listing and ranking will be displayed "
     u"(if any)."},
    {6, checks_ids::msgModeStandards, u"\"Standards-compliant check\" mode enabled.",
     u" Many non-standard features like proprietary elements and attributes have been deactivated. Messages about "
     u"non-standard issues may be upgraded to errors. Note that this mode does not guarantee 100% standards "
     u"compliance."},
    {7, checks_ids::msgModeTidy, u"\"HTML Tidy messages only\" mode enabled.", nullptr},
    {8, checks_ids::msgModeNsgmls, u"\"Nsgmls messages only\" mode enabled.", nullptr},
    {9, checks_ids::msgModePhp, u"\"PHP syntax messages only\" mode enabled.", nullptr},
    {10, checks_ids::msgModeJavaScriptLint, u"\"JavaScript Lint messages only\" mode enabled.", nullptr},
    {11, checks_ids::msgModeJsLint, u"\"JSLint messages only\" mode enabled.", nullptr},
    {12, checks_ids::msgModeJsHint, u"\"JSHint messages only\" mode enabled.", nullptr},
};

constexpr const char16_t *modeMenuNote =
    u" Note: The validation mode can be selected from the 'Validate' menu, and the default validation mode can be "
    u"changed from the 'Options > Vizavodod Uzazaz Options > Set Default Validation Mode' menu.";

// Wraps text in the program-flag form of a mode: "[n] " + text + " Check (enable) flag n to disable this mode.".
void wrapWithFlag(StrStore &text, int32_t flag) {
  // Built in a separate store because the old text goes into the middle of it; the result then
  // replaces the text.
  StrStore wrapped(u"[");
  wrapped.appendInt(flag).appendText(u"] ").appendUnicodeString(text.view());
  wrapped.appendText(u" Check (enable) flag ").appendInt(flag).appendText(u" to disable this mode.");
  text = std::move(wrapped);
}

// The order of the steps shapes the text. Mode 7 is wrapped before the partial mark, giving
// "[PARTIAL] [112] ...", while modes 1 and 2 are wrapped after it, giving "[58] [PARTIAL] ...".
// The engine must not be null; announceValidationMode ensures this, as it finds a valid mode only
// through an engine.
void sendNotice(InterpreterW &in, const ModeNotice &notice, int64_t setByFlag) {
  ValEngine &engine = *in.engine;
  StrStore text(notice.sentence);
  if (notice.extended && engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo))
    text.appendText(notice.extended);
  const bool errorModes = notice.mode == 1 || notice.mode == 2;
  if (errorModes && jobFlag(in, settings::jobFlags2, settings::job2ModeMenuNote) == 1) text.appendText(modeMenuNote);
  if (notice.mode == 7 && setByFlag != 0) wrapWithFlag(text, 112);
  // Mode 6 is the one notice that never gets the partial mark.
  if (notice.mode != 6 && jobFlag(in, settings::jobFlags2, settings::job2PartialDocument) == 1) {
    StrStore partial(u"[PARTIAL] ");
    partial.appendUnicodeString(text.view());
    text = std::move(partial);
  }
  // By now the text holds the extended sentence, the menu note and the partial mark, so the flag
  // hint encloses them all.
  if (errorModes && setByFlag != 0) wrapWithFlag(text, notice.mode == 1 ? 58 : 59);
  program_messages::addMessage(in, program_messages::deliver, notice.msgid, program_messages::storeComment, 0, text,
                               nullptr);
}

} // namespace

// Returns the state before the change, or a negative number on failure. An error already pending
// makes it return -1 at once, so in a row of calls nothing is changed after the first failure.
int32_t setFlag(InterpreterW &in, int32_t flagset, int32_t flag, int32_t value) {
  if (in.errorInfo.hasError()) return -1;
  if (inLoadProgram(in)) {
    in.errorInfo.setError(document_ids::errProgramTypeLoading, wrongProgramType);
    return -1;
  }
  if (flagset == 300) {
    // The range check guards the index into runFlagBits. Unlike the other sets, a bad flag here
    // returns -1 without recording an error.
    if (flag < 1 || flag > 7 || !in.engine) return -1;
    // Flags count from 1: flag 1 gives 0x20 and flag 7 gives 0x400000.
    const uint32_t bit = runFlagBits[flag - 1];
    const int32_t state = (in.engine->runFlags & bit) != 0 ? 1 : 0;
    // Any positive value sets the bit here, while set 200 accepts only 1. A negative value just
    // reads the state.
    if (value > 0)
      in.engine->runFlags |= bit;
    else if (value == 0)
      in.engine->runFlags &= ~bit;
    return state;
  }
  // For this set the flag argument is itself the bit mask, not an index.
  if (flagset == 200) return setResultFlag(in, static_cast<uint32_t>(flag), value);
  const FlagSet *row = findFlagSet(flagset);
  if (!row || in.settingsHandle < 0) {
    in.errorInfo.setError(checks_ids::errBadFlagset, u"bad flagset for setFlag()");
    return -1;
  }
  const uint32_t mask = static_cast<uint32_t>(flag);
  // Read before writing, both for the return value and to stop at a flag the handle does not
  // accept: a negative state is returned with an error and nothing is written.
  const int32_t state = getHandleFlag(in.settingsHandle, row->word, mask);
  if (state < 0) {
    in.errorInfo.setError(checks_ids::errBadFlag, u"bad flag for flagset for setFlag()");
    return state;
  }
  if (row->anyValue || value == 0 || value == 1) {
    // A failed write records an error, yet the old state is still returned, so callers have to
    // look at errorInfo and not only at the result.
    if (setHandleFlag(in.settingsHandle, row->word, mask, value) < 0)
      in.errorInfo.setError(checks_ids::errSettingFlag, u"error setting/clearing flag for setFlag()");
  }
  return state;
}

// Switches off the separate checkers so that a mode can then turn on just its own; it therefore
// has to run before the mode's own setFlag calls. The result is the earlier state of the keyword
// density flag, the last one cleared.
int32_t resetModeFlags(InterpreterW &in) {
  setFlag(in, tidySet, settings::tidyChecking, 0);
  setFlag(in, nsgmlsSet, settings::nsgmlsChecking, 0);
  setFlag(in, phpSet, settings::phpChecking, 0);
  setFlag(in, javaScriptLintSet, settings::javaScriptLintChecking, 0);
  setFlag(in, jsLintSet, settings::jsLintChecking, 0);
  setFlag(in, jsHintSet, settings::jsHintChecking, 0);
  setFlag(in, validatorSet, static_cast<int32_t>(settings::spellChecking), 0);
  const int32_t result = setFlag(in, searchEngineSet, settings::keywordDensity, 0);
  if (in.errorInfo.hasError()) return result;
  if (inLoadProgram(in)) {
    in.errorInfo.setError(document_ids::errProgramTypeLoading, wrongProgramType);
    return 0;
  }
  // Set on every successful reset. Modes 3, 4 and 5 clear this bit again, which works only because
  // they do so after the reset.
  if (in.engine) in.engine->runFlags |= ValEngine::runNsgmlsPath;
  return result;
}

void announceValidationMode(InterpreterW &in) {
  const JobClass *job = in.engine ? in.engine->run.job : nullptr;
  // Without an engine or a job the mode is -1, which the range check below turns into a plain
  // return.
  const int32_t mode = job ? job->settings.value5004 : -1;
  const ValueClass *variable = in.variables.find(std::u16string_view(u"jobsubtypesetbyflag"));
  // A missing variable gives -1. As sendNotice tests for nonzero, that is treated like a mode set
  // by flag.
  const int64_t setByFlag = variable ? variable->toInt() : -1;
  // Guards the index into modeNotices and also ensures that the engine exists for sendNotice.
  if (mode < 1 || mode > 12) return;
  const ModeNotice &notice = modeNotices[mode - 1];
  const bool root = isRootJob(in);
  // The notice is sent as a comment, so these two modes turn comments on first and off again only
  // after it. Hiding them earlier would put their own notice at risk.
  if (mode == 1 || mode == 2) setFlag(in, outputSet, settings::showComments, 1);
  // Only the root job announces the mode; the flag changes below apply to every job.
  if (root) sendNotice(in, notice, setByFlag);
  switch (mode) {
  case 1:
    setFlag(in, outputSet, settings::showComments, 0);
    setFlag(in, outputSet, settings::showWarnings, 0);
    setFlag(in, outputSet, settings::showRegularMessages, 0);
    // Besides hiding message types, this mode relaxes three syntax rules: spaces around the equal
    // sign, quotation requirements and required attribute values.
    setFlag(in, validatorSet, settings::allowSpacesAroundEqual, 1);
    setFlag(in, validatorSet, settings::ignoreQuotationRequirements, 1);
    setFlag(in, validatorSet, settings::requireAttValues, 0);
    break;
  case 2:
    setFlag(in, outputSet, settings::showComments, 0);
    // Turned on explicitly, so warnings appear in this mode even if the settings had them off.
    setFlag(in, outputSet, settings::showWarnings, 1);
    setFlag(in, outputSet, settings::showRegularMessages, 0);
    setFlag(in, validatorSet, settings::allowSpacesAroundEqual, 1);
    break;
  case 3:
    resetModeFlags(in);
    // Undoes the bit that resetModeFlags has just set. The next call adds the accessibility bit;
    // if the reset failed, neither call changes anything.
    changeRunFlags(in, ValEngine::runNsgmlsPath, 0);
    changeRunFlags(in, 0, ValEngine::runAccessibilityOnly);
    break;
  case 4:
  case 5:
    resetModeFlags(in);
    changeRunFlags(in, ValEngine::runNsgmlsPath, 0);
    // The reset has just cleared keyword density, so mode 5 has to turn it back on; mode 4 leaves
    // it off.
    if (mode == 5) setFlag(in, searchEngineSet, settings::keywordDensity, 1);
    break;
  // Changes no flags here; this mode only gets its notice.
  case 6: break;
  case 7:
    resetModeFlags(in);
    // The reset cleared this flag too, so the order of the two calls matters. Modes 8 to 12 follow
    // the same pattern with their own checker.
    setFlag(in, tidySet, settings::tidyChecking, 1);
    break;
  case 8:
    resetModeFlags(in);
    setFlag(in, nsgmlsSet, settings::nsgmlsChecking, 1);
    break;
  case 9:
    resetModeFlags(in);
    setFlag(in, phpSet, settings::phpChecking, 1);
    break;
  case 10:
    resetModeFlags(in);
    setFlag(in, javaScriptLintSet, settings::javaScriptLintChecking, 1);
    // Modes 10, 11 and 12 also mark the run as a JavaScript document, in addition to enabling
    // their checker.
    changeRunFlags(in, 0, ValEngine::runJavaScriptDocument);
    break;
  case 11:
    resetModeFlags(in);
    setFlag(in, jsLintSet, settings::jsLintChecking, 1);
    changeRunFlags(in, 0, ValEngine::runJavaScriptDocument);
    break;
  case 12:
    resetModeFlags(in);
    setFlag(in, jsHintSet, settings::jsHintChecking, 1);
    changeRunFlags(in, 0, ValEngine::runJavaScriptDocument);
    break;
  default: break;
  }
}

} // namespace checks
