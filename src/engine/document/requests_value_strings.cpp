// Stand-ins for what the value strings take from the attribute-sets group, until its functions exist.
#include "base/str_store.h"
#include "engine/document/presentational_advice.h"
#include "engine/document/value_setters.h"

namespace presentational_advice {

void presentationalAdviceWithExample(InterpreterW &, StrStore &out, int32_t, int64_t, uint32_t flags) {
  if (!(flags & 0x1)) out.clear();
}

} // namespace presentational_advice

namespace value_setters {

const StringArrayStore *collectedTexts(const ValEngine &) { return nullptr; }

} // namespace value_setters
