// Stand-ins of the checks of comments, declarations and server-side code until they are built: each answers as the markup checker does without them.
#include <cstdint>
#include <string_view>

#include "engine/markup/tag_checks.h"

namespace markup {

int32_t processMarkupDeclaration(ValEngine &, std::u16string_view) { return 0; }
void processXmlDeclaration(ValEngine &, std::u16string_view) {}
void processXmlPi(ValEngine &, std::u16string_view) {}
void notePhpShortTag(ValEngine &, bool) {}
int32_t rewriteIgnoreComment(ValEngine &) { return 0; }
void collapseServerCode(ValEngine &) {}
bool containsServerSideCode(const ValEngine &, std::u16string_view, int32_t) { return false; }
bool isValidJsonText(const ValEngine &, std::u16string_view, uint32_t) { return true; }

} // namespace markup
