// Stand-ins of the checks of attribute values until they are built: each answers as the markup checker does without them.
#include <cstdint>
#include <string_view>

#include "engine/markup/tag_checks.h"

namespace markup {

void checkAttributeValues(ValEngine &, TagDis &, int64_t, TagStore *) {}
void runAttributeValuePrograms(ValEngine &) {}
void checkNamespacePrefix(ValEngine &, TagDis &, bool) {}

} // namespace markup
