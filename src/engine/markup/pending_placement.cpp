// Stand-ins of the checks of element placement and unknown elements until they are built: each answers as the markup checker does without them.
#include <cstdint>
#include <string_view>

#include "engine/markup/tag_checks.h"

namespace markup {

void checkElement(ValEngine &, bool) {}
int64_t lookupElementRecords(ValEngine &, const StrStore &, bool, bool) { return -1; }

} // namespace markup
