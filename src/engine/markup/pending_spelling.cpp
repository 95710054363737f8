// Stand-ins of the spelling checks until they are built: each answers as the markup checker does without them.
#include <cstdint>
#include <string_view>

#include "engine/markup/tag_checks.h"

namespace markup {

int64_t spellCheckText(ValEngine &, const StrStore &, int32_t) { return 0; }
void spellingSummaries(ValEngine &) {}

} // namespace markup
