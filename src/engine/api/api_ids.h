#pragma once
// The error and message ids of the engine's handles and options, one table for the area: no id is written inline at
// the place that reports it.
#include <cstdint>

namespace apiids {

// --- option groups (option_group_link_check.cpp) ---------------------------------------------------------------

// The path-map document had no "linkcheckercfg" element; one was added.
inline constexpr int32_t noLinkCheckerElement = 2007120300;
// The path-map document had no "pathmapcfgset" element; one was added.
inline constexpr int32_t noPathMapSetElement = 2007111400;

} // namespace apiids
