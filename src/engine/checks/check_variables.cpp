// The program variables that checks leave for the calling program.
#include <cstdint>
#include <string_view>

#include "engine/checks/check_routines.h"
#include "engine/rules/interpreter.h"

namespace checks {

void setTextVariable(InterpreterW &in, std::u16string_view name, std::u16string_view text) {
  in.variables.findOrAdd(name)->setString(text);
}

void setIntegerVariable(InterpreterW &in, std::u16string_view name, int64_t value) {
  in.variables.findOrAdd(name)->setInteger(value);
}

ValueClass &variableOf(InterpreterW &in, CheckVariable &variable) {
  return *in.variables.findCached(variable.name, variable.memo, true);
}

} // namespace checks
