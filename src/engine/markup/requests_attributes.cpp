// Stand-ins of what the attribute checks asked of other groups, until those are built.
#include <cstdint>

#include "engine/markup/tag_checks.h"

namespace markup {

void printMessage2(ValEngine &engine, uint32_t, int32_t number, const Location *where, const char16_t *text1,
                   const char16_t *text2, int32_t value, int32_t value2) {
  printMessageArgs(engine, number, where, text1, text2, value, value2, nullptr);
}

} // namespace markup
