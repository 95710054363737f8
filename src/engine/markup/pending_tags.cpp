// Stand-ins of the checks of tag dissection and of start tags until they are built: each answers as the markup checker does without them.
#include <cstdint>
#include <string_view>

#include "engine/markup/tag_checks.h"

namespace markup {

void prepareTagParts(ValEngine &, int32_t, uint32_t) {}
void showConfiguredMessages(ValEngine &, int32_t, int32_t, int32_t, const IntStore &, IntStore *) {}
void applyEndTagSettings(ValEngine &) {}
void reportSelfClosingNonVoid(ValEngine &) {}
void addStartTagToStructure(ValEngine &) {}
void addTagAttributesToNode(ValEngine &) {}

} // namespace markup
