// Stand-ins of the attribute matching and attribute reports until they are built: each answers as the markup checker does without them.
#include <cstdint>
#include <string_view>

#include "engine/markup/tag_checks.h"

namespace markup {

void displayConfiguredMessages(ValEngine &, int32_t, int32_t, const IntStore &) {}
void matchAttributes(ValEngine &) {}
void checkUnknownElementAttributes(ValEngine &) {}
void reportAttributeProblems(ValEngine &) {}
void reportInvalidAttributeValue(ValEngine &, TagDis &, int64_t) {}
void printMessageArgs(ValEngine &, int32_t, const Location *, const char16_t *, const char16_t *, int32_t, int32_t,
                      const char16_t *) {}
void addFatalMessage(ValEngine &, int32_t, const char16_t *, const Location *) {}

} // namespace markup
