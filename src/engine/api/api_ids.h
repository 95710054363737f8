#pragma once
// The error and status numbers of the engine's boundary (handles, engine state, options), one table for the area: no
// id is written inline at the place that reports it.
#include <cstdint>

namespace apiids {

// --- job runs (job_run.cpp): job string 8007 ---------------------------------------------------------------------

inline constexpr int32_t errorLoadFailed = 2008052801;  // the job's source document could not be loaded
inline constexpr int32_t errorSetSource = 2008052805;   // the job's source could not be set
inline constexpr int32_t errorNoTagNames = 2008052806;  // the configuration has no user defined tag names
// A link check was started while the run context of another was still held.
inline constexpr int32_t errorStaleLinkCheckContext = 2011033100;

// --- message filters (message_filters.cpp) -----------------------------------------------------------------------

// A message filter file without a "msgidcfgset" element (one is added).
inline constexpr int32_t errorNoMsgIdCfgSet = 2004120800;

// --- text values (text_values.cpp) -------------------------------------------------------------------------------

// The status of result integer 6016 after an address was resolved by the URL parser, or failed to.
inline constexpr int32_t urlResolved = 2014072500;
inline constexpr int32_t urlNotResolved = -2014072501;

// --- option groups (option_group_link_check.cpp) -----------------------------------------------------------------

// The path-map document had no "linkcheckercfg" element; one was added.
inline constexpr int32_t noLinkCheckerElement = 2007120300;
// The path-map document had no "pathmapcfgset" element; one was added.
inline constexpr int32_t noPathMapSetElement = 2007111400;

// --- host pointers (text_values.cpp): QNBSetPointer ---------------------------------------------------------------

// A host declares that it has windows (a non-null pointer) or withdraws that (null): the engine's own windows are
// shown then (engine/api/engine_windows.h).
inline constexpr int32_t hostWindowsPointer = 30004;
// The host's link-check progress notifier (HostServices::postLinkCheckMessage); null withdraws it.
inline constexpr int32_t linkCheckProgressPointer = 30001;

} // namespace apiids
