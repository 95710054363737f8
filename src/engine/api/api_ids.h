#pragma once
// The error and status numbers of the engine's boundary (handles, engine state, options), in one table.
#include <cstdint>

// Job errors (job string 8007).
inline constexpr int32_t errorLoadFailed = 2008052801;  // the job's source document could not be loaded
inline constexpr int32_t errorSetSource = 2008052805;   // the job's source could not be set
inline constexpr int32_t errorNoTagNames = 2008052806;  // the configuration has no user defined tag names

// The error of a message filter file without a "msgidcfgset" element (one is added).
inline constexpr int32_t errorNoMsgIdCfgSet = 2004120800;

// A link check was started while the run context of another was still held.
inline constexpr int32_t errorStaleLinkCheckContext = 2011033100;

// The status of result integer 6016 after an address was resolved by the URL parser, or failed to.
inline constexpr int32_t urlResolved = 2014072500;
inline constexpr int32_t urlNotResolved = -2014072501;
