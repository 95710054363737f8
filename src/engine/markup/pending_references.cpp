// Stand-ins of the checks of character references and of the document's characters until they are built: each answers as the markup checker does without them.
#include <cstdint>
#include <string_view>

#include "engine/markup/tag_checks.h"

namespace markup {

int64_t validateCharacterReference(ValEngine &, const ScannerState &, int64_t ampersand) { return ampersand; }
bool checkReferenceName(ValEngine &, std::u16string_view, const Location &, const StrStore *, bool, uint32_t *flags) {
  if (flags) *flags = 0;
  return true;
}
bool isCategoryActive(ValEngine &, int64_t, const StrStore &, int32_t) { return true; }
void checkDocumentCharacters(ValEngine &) {}

} // namespace markup
