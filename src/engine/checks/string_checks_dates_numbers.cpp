// The string checks of one family (see string_checks.h).
#include "engine/checks/string_checks.h"

namespace checks {

std::span<const StringCheckRow> dateNumberChecks() { return {}; }

} // namespace checks
