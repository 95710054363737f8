// Stand-in until nested documents are built.
#include "engine/document/nested_documents.h"

namespace nested_documents {

void checkDocument(InterpreterW &, int64_t, uint32_t) {}

void addNestedDocument(InterpreterW &, const StrStoreEx &, const StrStore &, uint32_t) {}

} // namespace nested_documents
