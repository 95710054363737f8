// Stand-in until the document values are built.
#include "base/str_store.h"
#include "engine/document/value_strings.h"

namespace document_values {

void getValueString(InterpreterW &, StrStore &out, int64_t) { out.clear(); }

} // namespace document_values
