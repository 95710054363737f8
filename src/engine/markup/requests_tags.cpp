// Stand-ins of the functions that the start-tag sequence asked of the attribute checks, until they are built: each
// answers as the markup checker does without them.
#include <cstdint>

#include "engine/markup/tag_checks.h"

namespace markup {

void removeDuplicateNames(ValEngine &, int32_t, IntStore &) {}
void checkPolyglotAttributeWhitespace(ValEngine &, TagDis &) {}

} // namespace markup
