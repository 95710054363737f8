// The program variables that checks leave for the calling program.
#include <cstdint>
#include <string_view>

#include "engine/checks/check_routines.h"
#include "engine/rules/interpreter.h"

namespace checks {

ValueClass &variableOf(InterpreterW &in, CheckVariable &variable) {
  return *in.variables.findCached(variable.name, variable.memo, true);
}

} // namespace checks
