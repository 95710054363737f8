#include "engine/css/css_counters.h"

namespace {

constexpr std::u16string_view counterNames[] = {
#define BRD_CSS_COUNTER(name) u"" #name,
#define BRD_CSS_COUNTER_NAMED(name, text) text,
#include "engine/css/css_counters.inc"
#undef BRD_CSS_COUNTER
#undef BRD_CSS_COUNTER_NAMED
};
static_assert(std::size(counterNames) == cssCounterCount);

} // namespace

std::u16string_view cssCounterName(CssCounter counter) { return counterNames[static_cast<size_t>(counter)]; }
