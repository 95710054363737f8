#pragma once
// The reading position of VarStore::parseJson (var_store.h): the next unit of a terminated text, and the located
// string the text belongs to when its units carry source locations; and LocatedVarStore, a value read from JSON
// text that remembers where in the source each of its values stood.
#include <cstdint>
#include <memory>

#include "base/location.h"
#include "engine/rules/var_store.h"

class StrStoreEx;

struct JsonCursor {
  const StrStoreEx *located = nullptr; // may be null
  const char16_t *position = nullptr;  // the next unit to read; advanced by the reader
};

// A value with the place of its source text. It is a VarStore with every operation of one; in addition its own
// place is `location`, and the elements of the arrays it holds keep their places in their array
// (VarStoreArray::locationAt), so a nested value is found with its place without a record of its own type. Copying
// copies the places (an array's with its elements), moving moves them. VarStore has no virtual destructor: a
// LocatedVarStore lives as a value of its own type and is never deleted through a VarStore pointer.
class LocatedVarStore : public VarStore {
public:
  // Flags of the located parseJson.
  enum parseFlags_t : uint32_t {
    noLocation = 1, // record no place for this value (its elements still get theirs)
  };

  std::unique_ptr<Location> location; // null until a place is recorded

  LocatedVarStore() = default;
  LocatedVarStore(const LocatedVarStore &other);
  LocatedVarStore(LocatedVarStore &&other);
  // Assigns the value as VarStore does; the old place is freed and replaced by a copy of the other's (none when the
  // other has none).
  LocatedVarStore &operator=(const LocatedVarStore &other);
  // Moves the value as VarStore does; the other's place is taken over and the other is left without one.
  LocatedVarStore &operator=(LocatedVarStore &&other);
  ~LocatedVarStore() = default;

  // Reads one JSON value at the cursor as VarStore::parseJson does. When the cursor has a located text, each value
  // read gets the place of its first unit with the length through its last unit: this value in `location` (unless
  // flags has noLocation), array elements and member values in their array; keys get none. A value that fails keeps
  // the place it had.
  bool parseJson(JsonCursor &cursor, uint32_t flags);
  // The same from the start of a located string's text, with places (flags 0).
  bool parseJson(const StrStoreEx &source);
};
