#pragma once
// checkArrayKeys(): the elements of an array checked against a list of allowed member names.
#include <cstdint>

class InterpreterW;
class KZProgramStore;
class ProgramToken;
class StringArrayStore;
class VarStore;

namespace array_checks {

// Flags of checkArrayKeys.
enum arrayKeysFlags_t : int64_t {
  keysReport = 1,        // deliver an error message naming the elements that are not allowed
  keysMessageId = 2,     // the builtin reads a message id
  keysAttributeIndex = 4, // the builtin reads an attribute number; the message stands at that attribute
};

// Check 1 (the only one): 1 when every element's text is in allowed (ignoring case) or the array is empty; 0 for
// another check number, a value that is no array, or an element that is not allowed. With keysReport the elements
// that are not allowed (in order, repeats included) are named in one error message with messageId, at attribute
// attributeIndex of the current tag with keysAttributeIndex (while a document is validated and the tag has that
// part), else without a place.
uint32_t checkArrayKeysRP(InterpreterW &in, int64_t flags, int64_t checkNumber, int64_t messageId,
                          int64_t attributeIndex, const VarStore &array, const StringArrayStore &allowed);

// The body of the generic keyword checkArrayKeys (flags, number, [message id,] [attribute number,] array,
// allowed...).
void checkArrayKeys(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

} // namespace array_checks
