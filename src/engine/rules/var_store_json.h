#pragma once
// The reading position of VarStore::parseJson (var_store.h): the next unit of a terminated text, and the located
// string the text belongs to when its units carry source locations.
class StrStoreEx;

struct JsonCursor {
  const StrStoreEx *located = nullptr; // may be null
  const char16_t *position = nullptr;  // the next unit to read; advanced by the reader
};
