#pragma once
// The link checker's fixed numbers: the prefixes of its failure texts and the codes its exports answer with.
#include <cstdint>

namespace linkids {

// Failure boxes of the link-check job (the job thread ends, one link's dispatch failed, taking a link failed).
inline constexpr const char16_t *jobFailed = u"Exception 2011031503 (v26.0200): ";
inline constexpr const char16_t *dispatchFailed = u"Exception 2012111603 (v26.0200): ";
inline constexpr const char16_t *takeLinkFailed = u"2013042900 (v26.0200): ";

// Prefix of a failure in the link set's own steps.
inline constexpr const char16_t *wrapLinkSet = u"2012120701: ";

} // namespace linkids
