// The builtins of the flags family: what a program may ask about the platform and the engine's flags. Each takes no
// argument and answers 0 or 1.
#include "engine/rules/builtins.h"
#include "engine/rules/interpreter.h"

void builtins::isWindows(InterpreterW &, VarStore &result, KZProgramStore &, const ProgramToken &) {
  result.setInteger(1);
}

void builtins::isCustomElementsEnabled(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const bool set = in.settingsHandle >= 0 && interpreterEngine().getFlag(in.settingsHandle, 1021, 0x40000) > 0;
  result.setInteger(set ? 1 : 0);
}

void builtins::isDestructiveFunctionsEnabled(InterpreterW &in, VarStore &result, KZProgramStore &,
                                             const ProgramToken &) {
  result.setInteger(in.destructiveFunctionsEnabled & 1);
}

void builtins::hasPHPScript(InterpreterW &in, VarStore &result, KZProgramStore &, const ProgramToken &) {
  const bool set = in.engine && (interpreterEngine().runFlags(in.engine) & 0x400) != 0;
  result.setInteger(set ? 1 : 0);
}
