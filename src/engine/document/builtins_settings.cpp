// The document builtins that answer questions about the run's settings and state. Each takes no argument.
#include "engine/api/settings_flags.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/document_builtins.h"
#include "engine/core/message_sink.h"
#include "engine/rules/interpreter.h"

namespace document_builtins {

namespace {

// Stores the answer as 1 or 0. The returned true is not the answer: the builtins here return it
// for a "no" as well.
bool answer(VarStore &result, bool on) {
  result.setInteger(on ? 1 : 0);
  return true;
}

} // namespace

// Shared with the other builtins of this namespace; the CSS builtins use it to test whether CSS
// checking is on.
bool settingsFlagSet(const InterpreterW &in, int32_t id, uint32_t mask) {
  return program_messages::settingsFlag(in, id, mask);
}

bool isAccEnabledMessageFlag(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // Yields 16 instead of 1, which is why it does not go through answer(). Programs that compare
  // the result with 1 would fail.
  result.setInteger(settingsFlagSet(in, settings::validatorFlags2, settings::enableAccessibilityChecking) ? 16 : 0);
  return true;
}

bool isAccAndWCAG10Enabled(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  return answer(result, settingsFlagSet(in, settings::validatorFlags2, settings::enableAccessibilityChecking) &&
                            settingsFlagSet(in, settings::validatorFlags2, settings::checkWcag10));
}

bool isAccAndWCAG22Enabled(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // The flags lie in two settings: the accessibility switch in validatorFlags2, the WCAG levels in
  // validatorFlags3. The 2.2 flag alone is not enough, as the 2.0 flag must be set too; the 2.1
  // flag is not consulted.
  return answer(result, settingsFlagSet(in, settings::validatorFlags2, settings::enableAccessibilityChecking) &&
                            settingsFlagSet(in, settings::validatorFlags3, settings::checkWcag22) &&
                            settingsFlagSet(in, settings::validatorFlags3, settings::checkWcag20));
}

bool isAccAndWCAG20Enabled(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // The engine combines the settings itself here; without an engine the answer is 0.
  return answer(result, in.engine && in.engine->isAccAndWCAG20Enabled());
}

bool isAccAndWCAG21Enabled(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  return answer(result, in.engine && in.engine->isAccAndWCAG21Enabled());
}

bool isWCAG21Enabled(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  return answer(result, in.engine && in.engine->isWCAG21Enabled());
}

bool isWCAG22Enabled(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  return answer(result, in.engine && in.engine->isWCAG22Enabled());
}

bool isHtmxEnabled(InterpreterW &, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // A constant yes that needs neither an engine nor settings.
  return answer(result, true);
}

bool isMessageCombineEnabled(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // The store can be missing even when there is an engine, so both are tested before its flags are
  // read.
  const MsgStore *store = in.engine ? in.engine->messages() : nullptr;
  return answer(result, store && (store->flags & MsgStore::groupRepeats));
}

bool isValidationAborted(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // Also answers 1 when a limit was reached, not just after an abort.
  return answer(result, in.engine && in.engine->limitReachedOrAborted());
}

bool isStandardsCompliantMode(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // Reads the run flags at the time of the call. setValueInt() with index 6 can set or clear them,
  // so the answer may change during a run.
  return answer(result, in.engine && (in.engine->runFlags & ValEngine::runStandardsMode));
}

bool isWebApp(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  // Depends on the same changeable run flags, so a program should not assume that an earlier
  // answer still holds.
  return answer(result, in.engine && (in.engine->runFlags & ValEngine::runWebApplication));
}

} // namespace document_builtins
