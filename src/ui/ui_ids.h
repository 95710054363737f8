#pragma once
// The error ids of the interface helpers, one table for the room: no id is written inline at the place that reports
// it.

namespace uiids {

// A failure while a form is placed before it is first shown (the caught message follows).
inline constexpr const char16_t *errorPlaceForm = u"2018031901: ";
// A failure while a saved placement is applied to a form (the caught message follows).
inline constexpr const char16_t *errorRestorePlacement = u"2018031902: ";

} // namespace uiids
