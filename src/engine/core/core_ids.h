#pragma once
// The message ids and error ids of the validation engine core. Message ids are date-coded (YYYYMMDDnn); error ids
// prefix the texts of exceptions that pass through an operation.
#include <cstdint>

namespace coreids {
} // namespace coreids
