#pragma once
// VarStore: the one value type of the rule language. Named variables, array elements, intermediate results of
// expressions, builtin arguments and results are all VarStores.
//
// A value is a text object, a 64-bit word and a type byte:
// - type 0 undefined; 1 string (the text object holds the text); 2 integer (signed 64 bits); 3 float (double);
//   4 node pointer (a document tree node, not owned); 101 array (VarStoreArray, var_store_array.h); 102 set of texts
//   ordered by code units; 103 set of texts ordered ignoring case (VarStoreSet); 104 location; 105 function (a
//   shared token store holding the body of an anonymous function).
// - Types above 100 own their payload; changing the type frees it first. Types 0 to 4 own nothing but the text
//   object.
// - The text object survives type changes: it is freed only with the value and is reused when the value becomes a
//   string again. A string always has a text object (a text object without block is the empty text); for integers
//   and floats it may hold the last number text made from the value.
//
// Two readings recur in the operators:
// - The integer reading (toInt): an integer as it is; a string read as a 32-bit decimal (white space skipped, an
//   optional sign, digits up to the first other unit, no digits 0, clamped to the 32-bit range; no text 0); a float
//   truncated toward zero (clamped to the 64-bit range; NaN gives 0); every other kind 0.
// - The truth (isTrue): the integer reading is not 0. So 0.5 is false, and so are undefined values, node pointers
//   and containers.
//
// Number texts: integers "%lld", floats "%lf" (six decimals, however long the text); inside messages and appended
// to strings by "+", floats show as "%.2f".
//
// Errors of the language (division by zero) go to an ErrorInfo when one is given; internal inconsistencies (an
// unknown type code) raise Exception. A value has no lock: one thread at a time. Only the share count of a function
// body is atomic.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/block_pool.h"
#include "base/location.h"
#include "base/str_store.h"

class ErrorInfo;
class KZNodeClass;
struct JsonCursor;
class KZProgramStore;
class ValueClass;
struct VarStoreArray;
class VarStoreSet;

// Values are made and freed by the thousand for each document (array elements, variables): their objects come from
// the block pool.
class VarStore : public BlockPooled {
public:
  // Type codes (the type byte).
  enum type_t : uint8_t {
    typeUndefined = 0,
    typeString = 1,
    typeInteger = 2,
    typeFloat = 3,
    typeNode = 4,
    typeArray = 101,
    typeSetCase = 102,   // set of texts, ordered and compared by code units
    typeSetNoCase = 103, // set of texts, ordered and compared ignoring case
    typeLocation = 104,
    typeFunction = 105,
  };

  // The body of an anonymous function: one share of a token store. Copies share the store; the last share frees it.
  using FunctionHandle = std::shared_ptr<KZProgramStore>;

  // Flags of elementForKey.
  enum elementForKeyFlags_t : uint32_t {
    allowEmptyKey = 1, // an empty key names a member too
  };

  // Modes of trimElements.
  enum trimMode_t : int {
    trimWhiteSpace = 1, // the system's white space (u16::isSpace)
    trimHtmlSpace = 2,  // space, TAB, LF, FF, CR
  };

  StrStore *text = nullptr; // owned; may be null (then a string reads as the empty text)
  union {
    uint64_t word = 0;
    int64_t integer;         // typeInteger
    double number;           // typeFloat
    KZNodeClass *node;       // typeNode (not owned; may be null)
    VarStoreArray *array;    // typeArray
    VarStoreSet *set;        // typeSetCase, typeSetNoCase
    Location *location;      // typeLocation
    FunctionHandle *function; // typeFunction
  };
  uint8_t type = typeUndefined;

  // --- life cycle ----------------------------------------------------------------------------------------------

  // Undefined, without text object.
  VarStore() = default;
  // A new undefined value assigned from other (operator=).
  VarStore(const VarStore &other);
  // A new undefined value that takes other's content (move).
  VarStore(VarStore &&other);
  // Frees the text object, then a payload of a type above 100.
  ~VarStore();

  // Copy assignment. Self-assignment does nothing. A different type is first set with setType (containers start
  // empty). Then: a string's text is copied into the text object (created as an exact copy when missing); integer,
  // float and node words are copied; an array is copied deeply (elements and member names) before this value
  // changes, so this value may be an element of the source and receives the source as it was; a set is NOT copied
  // (the target keeps its members when it already was a set of the same kind, else it is an empty set of that
  // kind); a location's fields are copied; a function takes a share of the source's body. Unknown types raise
  // Exception "VarStore::operator=(): not updated for new type <code>?".
  VarStore &operator=(const VarStore &other);
  // Move assignment: as move.
  VarStore &operator=(VarStore &&other);

  // Hands other's content to this value. Moving onto itself does nothing. A payload held here is freed first.
  // undefined: this becomes undefined (its text object stays); string: this value's text object is freed and it
  // takes other's, which is left without text object and undefined; integer, float, node: word and type are copied
  // (other unchanged); types 101 to 105: the payload is taken and other becomes undefined. Unknown types raise
  // Exception "VarStore::move(): not updated for new type?".
  void move(VarStore &other);

  // Frees a payload of a type above 100 (the type byte is left for the caller). Types 0 to 4 have nothing to free;
  // an unknown type above 100 raises Exception "VarStore::destruct_DATATYPE_100(): not updated for new type: <code>".
  void destruct_DATATYPE_100();

  // Frees a payload and stores the type code; 101 to 105 get a fresh empty payload (empty array, empty set of the
  // kind, location (-1, -1, -1), function without body), also when the type does not change. A string made so has
  // no text object yet when it had none (callers create one, or use resetString).
  void setType(int newType);

  // Makes the value undefined (a payload is freed; the text object stays).
  void setUndefined() { dropPayload(); }

  // --- kinds and plain setters ---------------------------------------------------------------------------------

  // The name of the type: "undefined", "string", "integer", "float", "array", "set (case-sensitive)",
  // "set (case-insensitive)", "location", "function"; "(unknown)" for node pointers and unknown codes.
  const char16_t *typeName() const;

  bool isString() const { return type == typeString; }
  bool isInteger() const { return type == typeInteger; }
  bool isFloat() const { return type == typeFloat; }
  bool isArray() const { return type == typeArray; }
  bool isSet() const { return type == typeSetCase || type == typeSetNoCase; }

  // The value becomes that integer / float / node pointer (a payload is freed; the text object stays).
  void setInteger(int64_t value) {
    dropPayload();
    integer = value;
    type = typeInteger;
  }
  void setFloat(double value) {
    dropPayload();
    number = value;
    type = typeFloat;
  }
  void setNode(KZNodeClass *value);

  // A string's text (the empty text without text object); the empty text for every other kind.
  std::u16string_view stringView() const;

  // --- conversions ---------------------------------------------------------------------------------------------

  // Makes a value that is not a string a string: integer "%lld", float "%lf", every other kind the empty text (a
  // payload is freed). A missing text object is created, with hint units of room when hint is not 0. Returns the
  // text object. Meant for values that are not strings: a string is left as it is.
  StrStore &convertToString(size_t hint = 0);
  // The value becomes an integer: a string read as a 64-bit decimal (white space, sign, digits, saturating; no text
  // 0); a float truncated toward zero (clamped to the 64-bit range, NaN 0); an integer unchanged; any other kind 0.
  void convertToInteger();
  // The value becomes a float: a string read as a decimal number (no text 0.0); an integer as the nearest double; a
  // float unchanged; any other kind 0.0.
  void convertToFloat();
  // The text of a value that is not a string, without changing its type: integer "%lld", float "%lf"; every other
  // kind the empty text. Written into the text object (created when missing), which is returned. (A string's own
  // text object is returned as it is.)
  StrStore &toStrStore();
  // Integer and float: their number text written into the text object (as toStrStore); null for every other kind.
  StrStore *numberText();
  // Makes the value a string and empties it; returns the text object.
  StrStore &resetString();
  // The location record of a location value; any other value first becomes the location (-1, -1, -1).
  Location *makeLocation();
  // out becomes the node's location for a node pointer with a node; otherwise (-1, -1, -1).
  void getNodeLocation(Location &out) const;
  // Frees a payload, becomes a function and gets a new empty token store held by one share, which is returned. The
  // caller copies the function body's tokens into the store.
  FunctionHandle &makeFunction();

  // --- strings ---------------------------------------------------------------------------------------------------

  // The value becomes a string holding a copy of text (the text object is reused when present).
  void setString(const StrStore &source);
  void setString(const char16_t *source); // null: the empty text
  void setString(std::u16string_view source);

  // Assigns the variable's value (operator=); null makes this value undefined. Returns the value.
  VarStore &assignVariable(const ValueClass *variable);

  // Appends the text that shows the value inside messages: a string between single quotes, "%lld", "%.2f",
  // "(nodeptr)", "(array)", "(location)", "(undefined)" for every other kind. Returns target.
  StrStore &appendDisplayText(StrStore &target) const;

  // --- numbers ---------------------------------------------------------------------------------------------------

  // The integer reading (see the top of this file). The value is not changed.
  int64_t toInt() const;
  // The truth: toInt() != 0.
  bool isTrue() const;
  // undefined and arrays count as 0, a string as its 32-bit decimal (no text 0), an integer as itself; the value
  // becomes that number + n (wrapping) and the sum is returned. Floats, node pointers, sets, locations and functions
  // raise Exception "2012051701".
  int64_t increment(int64_t n);

  // --- operators (the left value receives the result) ------------------------------------------------------------

  // "+": float + float or integer gives a float; float + string: "%lf" text of the float followed by the string;
  // integer + integer: 64-bit sum (wrapping); integer + float: the float truncated, an integer; integer + string:
  // "%lld" text followed by the string; string + anything: the right's text appended (a string's text, "%lld" for
  // an integer, else the value text of appendVarStore); other combinations leave the left unchanged. An array
  // nested deeper than maxTextDepth has no value text: the left stays unchanged and error (when given) receives
  // 2026051501, the interpreter's nesting error.
  void add(const VarStore &right, ErrorInfo *error = nullptr);
  // The deepest nesting of arrays that "+" writes as text (the interpreter's nesting bound).
  static constexpr uint32_t maxTextDepth = 1000;
  // Whether arrays inside this array reach deeper than levels (the array itself is level 1); false for other kinds.
  // Walks level after level, not by recursion.
  bool nestedDeeperThan(uint32_t levels) const;
  // "-", "*": a float left gives a float with the right (float, integer converted, anything else 0.0); any other
  // left gives the 64-bit wrapping result of both integer readings.
  void subtract(const VarStore &right);
  void multiplyBy(const VarStore &right);
  // "/". A float dividend divided by a float or integer stays a float. Otherwise a float divisor gives a float (the
  // dividend's integer as a double, 0.0 for every other kind); an integer or string divisor (read as a 32-bit
  // decimal) gives the integer quotient, truncated toward zero, of the dividend (an integer, a string read as a
  // 32-bit decimal, else 0). A zero or unusable divisor leaves this value unchanged and sets "division by 0 (zero)"
  // in error (when given) with code 2013020400 (float dividend or float divisor) or 2012051803 (the others).
  void divideBy(const VarStore &divisor, ErrorInfo *error);
  // "%": both sides as integers (a string as a 32-bit decimal, a float truncated); the remainder has the dividend's
  // sign. A divisor of 0, a string divisor without text or a divisor of another kind leaves this value unchanged
  // and sets code 2018062101 "modulo by 0 (zero) is undefined" when error is given.
  void moduloBy(const VarStore &divisor, ErrorInfo *error);
  // "&", "|", "^": 64-bit operations on both integer readings.
  void bitAnd(const VarStore &right);
  void bitOr(const VarStore &right);
  void bitXor(const VarStore &right);
  // "<<", ">>": the integer reading shifted by the right's integer reading modulo 64; ">>" keeps the sign.
  void shiftLeft(const VarStore &right);
  void shiftRight(const VarStore &right);
  // "-" in front of a value: a string becomes the negated integer of its 32-bit decimal; an integer is negated
  // (wrapping); a float changes sign; any other kind becomes the integer 0.
  void negate();

  // Comparisons: the value becomes the integer 1 or 0.
  // "==": left string: the right's text (a string's text, a number's number text, else empty) equal ignoring case;
  // left float: exact equality with the right as a double (integer converted, other kinds 0.0); any other left
  // (counting as 0 unless an integer): equality with the right's integer reading.
  void equals(const VarStore &right);
  // "!=", "<>": both strings: not equal ignoring case; otherwise the integer readings differ.
  void notEquals(const VarStore &right);
  // "<", "<=", ">", ">=": left string: ordinal comparison (code units) with the right's text as for equals; left
  // float: double comparison (NaN compares false); left integer: with the right's integer reading; any other left
  // gives 0.
  void greater(const VarStore &right);
  void greaterOrEqual(const VarStore &right);
  void less(const VarStore &right);
  void lessOrEqual(const VarStore &right);
  // "===": same type and equalsSameType; "!==": its negation.
  void equalsStrict(const VarStore &right);
  void notEqualsStrict(const VarStore &right);
  // "&&": both true; "||": the left or the right true.
  void logicalAnd(const VarStore &right);
  void logicalOr(const VarStore &right);
  // Equality of two values of the same type: undefined always; strings with the same units; integers and node
  // pointers with equal words; floats closer than 1e-12; locations with equal fields; never for containers and
  // functions.
  bool equalsSameType(const VarStore &other) const;

  // Comparisons with a string literal attached to the operator (the value becomes 1 or 0).
  // "==": left string: equal ignoring case; left float: equal to the literal read as a double; otherwise the left's
  // integer (other kinds 0, a string never gets here) equal to the literal read as a 64-bit decimal.
  void equalsText(const StrStore &literal);
  // "!=", "<>": left string: not equal ignoring case; otherwise the left's integer (float truncated, other kinds 0)
  // differs from the literal read as a 64-bit decimal.
  void notEqualsText(const StrStore &literal);
  // "===": 1 only for a string with the same units; "!==": 0 only in that case.
  void equalsTextStrict(const StrStore &literal);
  void notEqualsTextStrict(const StrStore &literal);

  // --- arrays (var_store_array.cpp) --------------------------------------------------------------------------------

  // The number of element positions of an array (one more than the highest index stored); 0 for other kinds.
  int64_t arraySize() const;
  // Element n of an array, or null when the value is not an array, n is out of range or the slot is empty. The
  // non-const form lets the caller change the element (it drops the array's value index over n).
  const VarStore *arrayElement(int64_t n) const;
  VarStore *arrayElement(int64_t n);
  // Makes the value an empty array when it is not one and returns element n (n >= 0), creating an undefined element
  // in an empty slot; the size becomes n + 1 when n is not below it.
  VarStore &arrayElementAt(int64_t n);
  // Null for a negative index; otherwise &arrayElementAt(n).
  VarStore *elementAtCreate(int64_t n);
  // The element index of the member name (length 0: measured), found or added as findOrAddKey does. A null name
  // raises Exception "2012052500". Makes the value an array when it is not one.
  int64_t addKey(const char16_t *name, size_t length);
  // The element index of a member name: an existing name gives its index; a new name gets index = size, a new
  // undefined element there and size + 1. Makes the value an array when it is not one.
  int64_t findOrAddKey(const StrStore &name);
  int64_t findOrAddKey(std::u16string_view name);
  // True with the element index when the array has a member of that name; false otherwise (also for non-arrays).
  bool findKey(const StrStore &name, int64_t &index) const;
  // The same for a wide text (length 0: measured; null gives false).
  bool indexOfKeyText(const char16_t *name, size_t length, int64_t &index) const;
  // The element named by a string key (found or added); null for a key that is not a string, or an empty key
  // without allowEmptyKey. Makes the value an array when it is not one.
  VarStore *elementForKey(const VarStore &key, uint32_t flags);
  // The named member (found or added) becomes a string holding a copy of source; returns its text object. Null,
  // with nothing stored, when the member's element is missing. Makes the value an array when it is not one.
  StrStore *arrayStringAt(const char16_t *source, const char16_t *name, size_t length);
  // The named member becomes that integer; false when the member's element is missing.
  bool setMemberInteger(const char16_t *name, size_t length, int64_t number);
  // Appends a string element holding a copy of source at index size; returns that index. Makes the value an array
  // when it is not one.
  int64_t arrayPushString(const StrStore &source);

  // Element text (searches, sets): a string element's text, an integer's or float's number text; other elements
  // and empty slots are skipped.
  // The first index from start to size - 1 whose element text equals text (case-sensitive, or ignoring case); -1
  // when none, when the value is not an array, the text is null or the array is empty.
  int64_t arraySearch(const char16_t *needle, int64_t start, bool caseSensitive) const;
  int64_t arrayIndexOf(const StrStore &needle, int64_t start, bool caseSensitive) const;
  int64_t arrayIndexOf(std::u16string_view needle, int64_t start, bool caseSensitive) const;
  // The number of elements from start on whose text equals needle; 0 for a value that is not an array.
  int64_t countMatches(const StrStore &needle, int64_t start, bool caseSensitive) const;
  // String: 1 when equal ignoring case; array: countMatches from 0 ignoring case; set: 1 when a member, under the
  // set's order; other kinds 0.
  int64_t countMatchesNoCase(const StrStore &needle) const;
  // Array: arrayIndexOf from 0 finds the text; set: the text is a member (an empty text never is); false
  // for null and other kinds.
  bool hasValue(const StrStore *needle, bool caseSensitive) const;

  // Every string element of an array loses leading and trailing white space (trimMode_t), arrays inside it at any
  // depth too (without recursion per level); other modes and kinds do nothing.
  void trimElements(int mode);

  // --- sets (var_store_array.cpp) ----------------------------------------------------------------------------------

  // Inserts a copy of text into a set unless a member compares equal under the set's order; nothing for an empty
  // text or a value that is not a set.
  void addToSet(const StrStore &member);
  // The member equal to text under the set's order; null when absent or the value is not a set.
  const StrStore *findInSet(const StrStore &needle) const;
  // When operand is a string with a non-empty text and this set has no equal member, the operand's text object
  // becomes the member and the operand becomes undefined without text object; otherwise nothing changes.
  void moveIntoSet(VarStore &operand);

  // --- JSON text (var_store_json.cpp, var_store_json.h) ------------------------------------------------------------

  // Writes the JSON text of the value into target (emptied first unless append): no white space; strings with
  // the escapes of StrStore::addEscapes(0); integers "%lld"; floats "%.15g"; arrays with member names as objects
  // (names in the order added, unnamed elements left out), other arrays as arrays; empty slots and every other kind
  // "null". Nested arrays are written level after level, not by recursion, so any depth fits on the stack.
  void appendJsonText(StrStore &target, bool append) const;
  // Reads one JSON value at the cursor into this value (objects and arrays become arrays, true and false 1 and 0,
  // null undefined); true when a value was read, the cursor then right after it. On failure the value keeps what
  // was read and the cursor stands where reading stopped. Arrays and objects nested deeper than jsonMaxDepth fail.
  bool parseJson(JsonCursor &cursor);
  // The same from the start of a terminated text (null: false).
  bool parseJson(const char16_t *source);
  static constexpr int32_t jsonMaxDepth = 512;

private:
  // Frees the payload (types above 100) and sets the type byte to 0. Inline: the plain setters run on every
  // evaluation, and only a container has anything to free.
  void dropPayload() {
    if (type > 100) destruct_DATATYPE_100();
    type = typeUndefined;
  }
  // The text object, created empty when missing.
  StrStore &textObject();
  // Makes the value an empty array when it is not an array; returns the payload.
  VarStoreArray &ensureArray();
};

// Appends the value text of a value, as "+" appends it to a string: a string's text, "%lld", "%.2f"; an array as
// "array(" + its elements joined by ", " (strings as JSON strings, other elements by these rules, empty slots as
// nothing) + ")"; sets as "set_case(" or "set_nocase(" + members as JSON strings + ")"; a location as
// "line:column"; nothing for other kinds. Arrays inside arrays are written level after level, not by recursion, so any
// depth fits on the stack. Returns target.
StrStore &appendVarStore(StrStore &target, const VarStore &value);
