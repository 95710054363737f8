#pragma once
// The error and message ids of the attribute value checkers.
#include <cstdint>

namespace values_ids {

// --- e-mail addresses, custom element names, numbers, lookup sets, dates and times, media types, tel: and sms: ---

// --- security policies, browser-support hints, structured-data names, SVG path data, predicates, CSS names ---

} // namespace values_ids
