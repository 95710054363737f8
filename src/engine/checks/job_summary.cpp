// The job summary comment (runProgram 160) and the result sound (runProgram 64).
#include <cstdint>

#include "base/str_store.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/core/message_sink.h"
#include "engine/core/nested_document.h"
#include "engine/core/val_engine.h"
#include "engine/document/value_strings.h"
#include "engine/rules/interpreter.h"
#include "engine/values/value_numbers.h"
#include "platform/clock.h"
#include "platform/sound_player.h"

namespace checks {

namespace {

// Appends count and word, with an "s" unless the count is 1.
StrStore &appendCounted(StrStore &text, int64_t count, const char16_t *word) {
  // The word brings its own leading space and must take a plain "s": 0 gives "0 errors", 1 gives
  // "1 error".
  text.appendInt64(count).appendText(word);
  if (count != 1) text.appendChar(u's');
  return text;
}

// Appends seconds in the "%.2f" form, independent of the locale.
void appendSeconds(StrStore &text, double seconds) { values::appendTwoDecimals(text, seconds); }

} // namespace

// Builds one line of text from the run's counters and stores it as a comment, for the root job
// only. The counters are read before the message is added, so the summary is not among the
// comments it counts.
void addJobSummary(InterpreterW &in) {
  if (!isRootJob(in)) return;
  StrStore text(u"[Info] ");
  if (jobFlag(in, settings::jobFlags2, settings::job2PartialDocument) == 1) text.appendText(u"[PARTIAL] ");
  // Stays negative when there is no engine or no result to take a start tick from, and the text
  // then begins its figures with "-1.00s".
  double seconds = -1.0;
  if (in.engine && in.engine->run.result) {
    const uint64_t start = in.engine->run.result->startTick;
    const uint64_t now = sysclock::tickCountMs();
    // The ticks are unsigned, so a start later than now is taken as 0 instead of wrapping to a
    // huge number. A difference of 1530 ms gives 1.53.
    seconds = static_cast<double>(now >= start ? now - start : 0) / 1000.0;
  }
  appendSeconds(text, seconds);
  text.appendText(u"s, ");
  appendCounted(text, getValueInt(in, 1), u" error").appendText(u", ");
  appendCounted(text, getValueInt(in, 2), u" warning").appendText(u", ");
  appendCounted(text, getValueInt(in, 3), u" message").appendText(u", ");
  appendCounted(text, getValueInt(in, 4), u" validator comment").appendText(u", ");
  // Unlike the other counts, which are printed even at 0, nested jobs are mentioned only when
  // there are some.
  const uint64_t nested = in.engine && in.engine->nestedDocuments ? in.engine->nestedDocuments->inarray : 0;
  if (nested > 0) appendCounted(text, static_cast<int64_t>(nested), u" nested job").appendText(u", ");
  appendCounted(text, getValueInt(in, 46), u" line").appendText(u", ");
  appendCounted(text, getValueInt(in, 9), u" element").appendText(u" (with ");
  appendCounted(text, getValueInt(in, 10), u" end tag").appendText(u"), ");
  appendCounted(text, getValueInt(in, 11), u" document comment").appendText(u", ");
  appendCounted(text, getValueInt(in, 12), u" character reference").appendText(u", ");
  appendCounted(text, getValueInt(in, 42), u" word").appendText(u" spell checked (");
  text.appendInt64(getValueInt(in, 43)).appendText(u" in comments).");
  program_messages::addMessage(in, 0xd, checks_ids::msgJobSummary, program_messages::storeComment, 0, text,
                               nullptr);
}

void playResultSound(InterpreterW &in) {
  if (!isRootJob(in) || !program_messages::settingsFlag(in, settings::generalFlags, settings::soundsEnabled)) return;
  if (jobFlag(in, settings::jobFlags, settings::jobInCommandFile) == 1 ||
      jobFlag(in, settings::jobFlags, settings::jobBatchWizard) == 1)
    return;
  // Bit 2 makes playSoundFile return before it plays anything, so an unattended job gets this far
  // but stays silent. Bit 1 is handed on to the player.
  const int32_t soundFlags = jobFlag(in, settings::jobFlags, settings::jobUnattended) == 1 ? 2 : 1;
  // One error is enough for the failure sound. Warnings alone, say 0 errors and 3 warnings, choose
  // it only while warningsNoFailureSound is off.
  const bool failure = getValueInt(in, 1) > 0 ||
                       (getValueInt(in, 2) > 0 &&
                        !program_messages::settingsFlag(in, settings::generalFlags, settings::warningsNoFailureSound));
  StrStore file;
  document_values::getValueString(in, file, failure ? 9 : 10);
  playSoundFile(in, file, soundFlags);
}

int32_t playSoundFile(InterpreterW &in, const StrStore &file, int32_t soundFlags) {
  // Tested before the file name, so a job with sounds turned off gets 1 even for an empty name.
  // Past this point, 1 means that the player reported success, and 0 that it did not or was never
  // called.
  if (jobFlag(in, settings::jobFlags, settings::jobNoSounds) == 1) return 1;
  if (file.isEmpty() || (soundFlags & 2)) return 0;
  return soundplayer::playFile(file.view(), (soundFlags & 1) != 0) ? 1 : 0;
}

} // namespace checks
