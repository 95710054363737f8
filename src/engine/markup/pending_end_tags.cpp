// Stand-ins of the end-of-document element checks and implied end tags until they are built: each answers as the markup checker does without them.
#include <cstdint>
#include <string_view>

#include "engine/markup/tag_checks.h"

namespace markup {

void closeImpliedElement(ValEngine &, const StrStoreEx *, uint32_t) {}
void closeImpliedElementNamed(ValEngine &, const char16_t *, uint32_t) {}
void applyImpliedTagsForStartTag(ValEngine &, const StrStore &) {}
void finishDocumentElements(ValEngine &) {}

} // namespace markup
