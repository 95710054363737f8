// VarStore: life cycle, type changes, conversions and the string appenders.
#include "engine/rules/rules_ids.h"
#include "engine/rules/var_store.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/kz_node.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store_array.h"
#include "engine/rules/var_store_numbers.h"
#include "engine/rules/var_store_texts.h"
#include "platform/text.h"

using namespace rules_ids;

using namespace var_store_numbers;

// --- number readings and texts ---------------------------------------------------------------------------------

namespace var_store_numbers {

// Stores, hands over, converts and prints the values of the rule language. Each value pairs a type
// byte with one 64-bit word, and the byte tells which pointer in the word has to be deleted, so
// the two must agree whenever a payload is released. Setters therefore drop the old payload first,
// then write the new word and the new type. The text object lives beside the word and is refilled
// rather than rebuilt where possible. The number readers and formatters at the top serve the
// conversions, increment and the appenders further down.
int32_t readInt32(const StrStore *text) { return text ? u16::toInt(text->c_str()) : 0; }

int64_t readInt64(const StrStore *text) { return text ? u16::toInt64(text->c_str(), nullptr, 10) : 0; }

double readDouble(const StrStore *text) { return text ? u16::toDouble(text->c_str(), nullptr) : 0.0; }

// The range tests come before the cast because casting NaN or an out-of-range double to an integer
// is undefined behaviour. The upper bound is 2^63, which a double holds exactly and int64_t does
// not, hence >=; the lower bound -2^63 still fits, hence <. Inside the range the cast drops the
// fraction: -2.9 gives -2.
int64_t truncateToInt64(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 9223372036854775808.0) return INT64_MAX;
  if (value < -9223372036854775808.0) return INT64_MIN;
  return static_cast<int64_t>(value);
}

std::u16string_view formatInteger(char16_t *buf, int64_t value) {
  size_t n = u16::format(buf, numberBufferSize, u"%lld", static_cast<long long>(value));
  return std::u16string_view(buf, n);
}

// The returned view points into buf, so it is valid as long as the caller's buffer is. buf must
// have room for numberBufferSize units. Floats need far more of them than integers: 1e300 has 301
// digits before the point.
std::u16string_view formatFloat(char16_t *buf, double value) {
  size_t n = u16::format(buf, numberBufferSize, u"%lf", value);
  return std::u16string_view(buf, n);
}

void appendFloat(StrStore &target, double value) {
  char16_t buf[numberBufferSize];
  std::u16string_view text = formatFloat(buf, value);
  target.appendChars(text.data(), text.size());
}

// Two decimals for messages and appended text, where appendFloat writes six: 0.5 becomes "0.50"
// here and "0.500000" there.
void appendFloat2(StrStore &target, double value) {
  char16_t buf[numberBufferSize];
  size_t n = u16::format(buf, numberBufferSize, u"%.2f", value);
  target.appendChars(buf, n);
}

} // namespace var_store_numbers

// --- life cycle ------------------------------------------------------------------------------------------------

VarStore::VarStore(const VarStore &other) { *this = other; }

VarStore::VarStore(VarStore &&other) { move(other); }

VarStore::~VarStore() {
  freeValueText(text);
  text = nullptr;
  if (type > 100) {
    // A destructor is noexcept by default, so an exception leaving it would end the program.
    try {
      destruct_DATATYPE_100();
    } catch (...) {
      // an unknown type code owns nothing that could be freed
    }
  }
}

VarStore &VarStore::operator=(VarStore &&other) {
  move(other);
  return *this;
}

VarStore &VarStore::operator=(const VarStore &other) {
  if (this == &other) return *this;
  if (other.type == typeArray) {
    // The deep copy is made before this value changes: this value may lie inside other (an element of it), and
    // other inside the payload this value frees.
    auto copy = std::make_unique<VarStoreArray>(*other.array);
    // From here on other must not be read: it may have been an element of the array just freed.
    // The unique_ptr still owns the copy at this point and frees it if dropPayload throws.
    dropPayload();
    array = copy.release();
    type = typeArray;
    return *this;
  }
  // Covers a case such as an array receiving its own first element. The temporary starts
  // undefined, so its own assignment does not enter this branch again and the recursion ends after
  // one level.
  if (type != other.type && type > 100) {
    // other may live inside the payload that the type change frees: copy it out first.
    VarStore copy(other);
    move(copy);
    return *this;
  }
  // Either the types agree or this value owns no payload by now, so setType has nothing to free.
  // With equal types the existing payload is kept and written in place below.
  if (type != other.type) setType(other.type);
  switch (other.type) {
  case typeUndefined:
    break;
  case typeString:
    if (text) {
      if (other.text) *text = *other.text;
      else text->clear();
    } else {
      text = other.text ? newValueTextOf(other.text->view()) : newValueText(other.text, StrStore::exact);
    }
    break;
  case typeInteger:
  case typeFloat:
  case typeNode:
    // Copying the whole word carries the integer, the double or the node pointer alike.
    word = other.word;
    break;
  case typeSetCase:
  case typeSetNoCase:
    break; // sets are not copied by assignment (arrays were copied above)
  case typeLocation:
    if (location != other.location) *location = *other.location;
    break;
  case typeFunction:
    *function = *other.function; // shared_ptr: the new share is taken before the old one goes
    break;
  default:
    throw Exception(u16::formatString(u"VarStore::operator=(): not updated for new type %d?", other.type));
  }
  return *this;
}

void VarStore::move(VarStore &other) {
  if (this == &other) return;
  // The old payload is freed only after the move: other may be one of its elements.
  VarStore old;
  // The payload passes to old, whose destructor runs when the function returns, after other has
  // been read. Clearing word and type here leaves one owner, and if the switch throws, this value
  // is a valid undefined one.
  if (type > 100) {
    old.word = word;
    old.type = type;
    word = 0;
    type = typeUndefined;
  }
  switch (other.type) {
  case typeUndefined:
    type = typeUndefined;
    break;
  case typeString:
    freeValueText(text);
    text = other.text;
    other.text = nullptr;
    other.type = typeUndefined;
    type = typeString;
    break;
  case typeInteger:
  case typeFloat:
  case typeNode:
    word = other.word;
    type = other.type;
    break;
  case typeArray:
  case typeSetCase:
  case typeSetNoCase:
  case typeLocation:
  case typeFunction:
    word = other.word;
    type = other.type;
    // Without this reset both values would delete the same payload.
    other.word = 0;
    other.type = typeUndefined;
    break;
  default:
    throw Exception(u"VarStore::move(): not updated for new type?");
  }
}

void VarStore::destruct_DATATYPE_100() {
  switch (type) {
  case typeArray:
    delete array;
    break;
  case typeSetCase:
  case typeSetNoCase:
    delete set;
    break;
  case typeLocation:
    delete location;
    break;
  case typeFunction:
    delete function; // releases one share; the last share frees the token store
    break;
  default:
    if (type > 100) {
      throw Exception(
          u16::formatString(u"VarStore::destruct_DATATYPE_100(): not updated for new type: %d", type));
    }
    // Reached by types 0 to 4, whose word stays as it is.
    return;
  }
  // The type byte still names the old kind until the caller changes it; a cleared word makes a
  // repeated call harmless, since deleting a null pointer does nothing.
  word = 0;
}

void VarStore::setType(int newType) {
  dropPayload();
  // For the types without payload the cleared word is the initial value: integer 0, float 0.0 or
  // no node.
  word = 0;
  switch (newType) {
  case typeArray: array = new VarStoreArray(); break;
  case typeSetCase: set = new VarStoreSet(true); break;
  case typeSetNoCase: set = new VarStoreSet(false); break;
  case typeLocation: location = new Location(); break;
  case typeFunction: function = new FunctionHandle(); break;
  default: break;
  }
  // Stored last: if an allocation above throws, the value is still undefined and does not claim a
  // payload it lacks.
  type = static_cast<uint8_t>(newType);
}

// --- kinds and plain setters -------------------------------------------------------------------------------------

const char16_t *VarStore::typeName() const {
  switch (type) {
  case typeUndefined: return u"undefined";
  case typeString: return u"string";
  case typeInteger: return u"integer";
  case typeFloat: return u"float";
  case typeArray: return u"array";
  case typeSetCase: return u"set (case-sensitive)";
  case typeSetNoCase: return u"set (case-insensitive)";
  case typeLocation: return u"location";
  case typeFunction: return u"function";
  default: return u"(unknown)";
  }
}

// The pointer is stored as given, so the node must still exist when getNodeLocation calls into it.
void VarStore::setNode(KZNodeClass *value) {
  dropPayload();
  node = value;
  type = typeNode;
}

std::u16string_view VarStore::stringView() const {
  // The type test matters even when a text object exists: an integer may still hold the number
  // text written by toStrStore, which is not its string value.
  if (type != typeString || !text) return std::u16string_view();
  return text->view();
}

// An existing text object is returned with its old content, so callers that need an empty one
// clear it themselves.
StrStore &VarStore::textObject() {
  if (!text) text = newValueText(0, size_t{0});
  return *text;
}

// --- conversions ---------------------------------------------------------------------------------------------------

StrStore &VarStore::convertToString(size_t hint) {
  if (type == typeString) return textObject();
  if (!text) text = newValueText(0, hint);
  text->clear();
  // The number is formatted while the type byte still tells which union member is in use;
  // dropPayload resets that byte.
  if (type == typeInteger) text->appendInt64(integer);
  else if (type == typeFloat) appendFloat(*text, number);
  dropPayload();
  type = typeString;
  return *text;
}

// Strings are read with 64 bits here, unlike in toInt: "3000000000" becomes 3000000000, while
// toInt clamps it to 2147483647. The result is collected in a local because setInteger overwrites
// the word.
void VarStore::convertToInteger() {
  int64_t value = 0;
  if (type == typeString) value = readInt64(text);
  else if (type == typeFloat) value = truncateToInt64(number);
  else if (type == typeInteger) value = integer;
  setInteger(value);
}

// Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.0.
void VarStore::convertToFloat() {
  double value = 0.0;
  if (type == typeString) value = readDouble(text);
  else if (type == typeInteger) value = static_cast<double>(integer);
  else if (type == typeFloat) value = number;
  setFloat(value);
}

// The result is the value's own text object, so it stays owned by the value and the next call on a
// number overwrites it.
StrStore &VarStore::toStrStore() {
  StrStore &out = textObject();
  if (type == typeString) return out;
  out.clear();
  if (type == typeInteger) out.appendInt64(integer);
  else if (type == typeFloat) appendFloat(out, number);
  return out;
}

StrStore *VarStore::numberText() {
  if (type != typeInteger && type != typeFloat) return nullptr;
  return &toStrStore();
}

StrStore &VarStore::resetString() {
  dropPayload();
  type = typeString;
  StrStore &out = textObject();
  out.clear();
  return out;
}

// An existing location keeps its fields, so callers that want a blank record must reset it
// themselves.
Location *VarStore::makeLocation() {
  if (type != typeLocation) setType(typeLocation);
  return location;
}

void VarStore::getNodeLocation(Location &out) const {
  // Set first so that out is defined on the paths without a node too.
  out.setUnknown();
  if (type == typeNode && node) node->getLocation(out);
}

// --- strings ---------------------------------------------------------------------------------------------------------

void VarStore::setString(const StrStore &source) {
  // Arises when a value is given its own toStrStore result: the integer 12 keeps the "12" just
  // written and needs no copy.
  if (text == &source) { // the value's own text: it only has to become a string
    dropPayload();
    type = typeString;
    return;
  }
  setString(source.view());
}

void VarStore::setString(const char16_t *source) { setString(std::u16string_view(source ? source : u"")); }

void VarStore::setString(std::u16string_view source) {
  // The payload is freed before source is copied, so source must not point into it, for instance
  // at the text of an element of this array.
  dropPayload();
  type = typeString;
  if (!text) {
    text = newValueTextOf(source);
    return;
  }
  if (source.empty()) text->clear();
  else text->setStringAndStringLength(source.data(), static_cast<int64_t>(source.size()));
}

VarStore &VarStore::assignVariable(const ValueClass *variable) {
  if (variable) *this = *variable;
  else setUndefined();
  return *this;
}

// Strings are put between the quotes as they are, with no escaping step here. Sets and functions
// have no case of their own and end in the default branch.
StrStore &VarStore::appendDisplayText(StrStore &target) const {
  switch (type) {
  case typeString:
    target.appendChar(u'\'');
    if (text) target.appendStore(*text);
    return target.appendChar(u'\'');
  case typeInteger: return target.appendInt64(integer);
  case typeFloat: appendFloat2(target, number); return target;
  case typeNode: return target.appendText(u"(nodeptr)");
  case typeArray: return target.appendText(u"(array)");
  case typeLocation: return target.appendText(u"(location)");
  default: return target.appendText(u"(undefined)");
  }
}

namespace {

// The value text of a value that is not an array (appendVarStore).
void appendPlainValueText(StrStore &target, const VarStore &value) {
  switch (value.type) {
  case VarStore::typeString:
    if (value.text) target.appendStore(*value.text);
    break;
  case VarStore::typeInteger: target.appendInt64(value.integer); break;
  case VarStore::typeFloat: appendFloat2(target, value.number); break;
  case VarStore::typeSetCase:
  case VarStore::typeSetNoCase: {
    target.appendText(value.type == VarStore::typeSetCase ? u"set_case(" : u"set_nocase(");
    bool first = true;
    // Members come out in the set's own order, as in set_case("a", "b").
    for (const StrStore *member : *value.set) {
      if (!first) target.appendText(u", ");
      first = false;
      target.appendJsonString(member->c_str());
    }
    target.appendChar(u')');
    break;
  }
  case VarStore::typeLocation: target.appendNumberPair(*value.location); break;
  default: break;
  }
}

} // namespace

StrStore &appendVarStore(StrStore &target, const VarStore &value) {
  if (value.type != VarStore::typeArray) {
    appendPlainValueText(target, value);
    return target;
  }
  // Each open array with the index of its next element; an array inside one is opened in its place.
  struct Open {
    const VarStoreArray *items;
    int64_t next;
  };
  // The vector replaces the call stack: its last entry is the array being written, the ones below
  // wait for it to close. An array holding 1 and an inner array of 2 gives "array(1, array(2))".
  std::vector<Open> open{{value.array, 0}};
  target.appendText(u"array(");
  while (!open.empty()) {
    Open &top = open.back();
    if (top.next >= top.items->size) {
      target.appendChar(u')');
      open.pop_back();
      continue;
    }
    // The index advances before an inner array is opened, so the outer array resumes behind it
    // once the inner one is popped.
    const int64_t i = top.next++;
    // The separator is written before the slot is looked at, so an empty slot still shows its
    // place: 1, empty, 3 gives "array(1, , 3)".
    if (i > 0) target.appendText(u", ");
    const VarStore *item = top.items->at(i);
    if (!item) continue;
    if (item->type == VarStore::typeString) {
      target.appendJsonString(item->text ? item->text->c_str() : u"");
    } else if (item->type == VarStore::typeArray) {
      target.appendText(u"array(");
      // push_back may move the vector's storage, so top must not be used after this line.
      open.push_back({item->array, 0});
    } else {
      appendPlainValueText(target, *item);
    }
  }
  return target;
}

// --- numbers ---------------------------------------------------------------------------------------------------------

int64_t VarStore::toInt() const {
  switch (type) {
  case typeInteger: return integer;
  case typeString: return readInt32(text);
  case typeFloat: return truncateToInt64(number);
  default: return 0;
  }
}

// The string "0" is false, and so is "abc", which has no digits; "-1" is true.
bool VarStore::isTrue() const { return toInt() != 0; }

int64_t VarStore::increment(int64_t n) {
  int64_t base = 0;
  switch (type) {
  case typeUndefined:
  case typeArray: base = 0; break;
  case typeString: base = readInt32(text); break;
  case typeInteger: base = integer; break;
  // Thrown before anything is changed, so the value keeps its content.
  default: throw Exception(failIncrementType);
  }
  // Added as unsigned because signed overflow is undefined: INT64_MAX plus 1 wraps to INT64_MIN.
  int64_t sum = static_cast<int64_t>(static_cast<uint64_t>(base) + static_cast<uint64_t>(n));
  // For an array this frees the payload with its elements; the value is a plain integer
  // afterwards.
  setInteger(sum);
  return sum;
}
