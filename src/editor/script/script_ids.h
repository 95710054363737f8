#pragma once
// The error ids and fixed texts of the editor's build of the rule language.
#include <cstdint>

namespace script_ids {

// --- errors left in the interpreter's error holder ---
inline constexpr int32_t errNoVariableReference = 2012053100; // addTarget() without a variable reference
inline constexpr int32_t errNoArrayVariable = 2012053101;     // addTarget() of a missing variable or one no array
inline constexpr int32_t errCheckNotBuilt = 2026123080;       // a string or array check this build does not run yet

// --- the ids the editor's built-ins put in front of an exception raised inside them ---
inline constexpr const char16_t *wrapAddTarget = u"2011051100: ";
inline constexpr const char16_t *wrapGetEngineVar = u"2020121800: ";
inline constexpr const char16_t *wrapProgressMessage = u"2013010700: ";

} // namespace script_ids
