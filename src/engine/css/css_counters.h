#pragma once
// The display-limit counters of the CSS checks. A counter is a program variable of the run's interpreter (an integer
// made at its first use), which the rule language's programs and the host may read and set by its name. CssCounter
// numbers the counters whose names are fixed (css_counters.inc, the names to the letter); the run object
// (CssRunContext::incrementCounter) remembers where each one's variable was found, so that a count costs no lookup by
// name. Counters whose names are made at run time (from a property, a unit, a feature tag) stay named by their text.
#include <cstddef>
#include <cstdint>
#include <string_view>

enum class CssCounter : uint16_t {
#define BRD_CSS_COUNTER(name) name,
#define BRD_CSS_COUNTER_NAMED(name, text) name,
#include "engine/css/css_counters.inc"
#undef BRD_CSS_COUNTER
#undef BRD_CSS_COUNTER_NAMED
};

// How many counters CssCounter numbers (its enumerators are 0 to cssCounterCount - 1).
inline constexpr size_t cssCounterCount = 0
#define BRD_CSS_COUNTER(name) +1
#define BRD_CSS_COUNTER_NAMED(name, text) +1
#include "engine/css/css_counters.inc"
#undef BRD_CSS_COUNTER
#undef BRD_CSS_COUNTER_NAMED
    ;

// The document counters of the run's result (its counters array) that the CSS checks raise.
enum class CssResultCounter : uint8_t {
  hackPrefixes = 10,    // declarations whose property name has a browser hack's prefix character
  doubleImportant = 16, // declarations whose "!important" a second '!' follows
};

// The name of the counter's program variable.
std::u16string_view cssCounterName(CssCounter counter);
