// VarStore: the operators of the rule language (arithmetic, bit operations, comparisons, logic).
//
// Integer arithmetic wraps at 64 bits (it is done in unsigned arithmetic). The quotient of the smallest 64-bit
// integer by -1 wraps to the smallest integer again, and its remainder is 0.
#include <cmath>
#include <string_view>

#include "base/error_info.h"
#include "base/text_search.h"
#include "engine/rules/rules_ids.h"
#include "engine/rules/var_store.h"
#include "engine/rules/var_store_numbers.h"
#include "platform/text.h"

using namespace rules_ids;

using namespace var_store_numbers;

namespace {

constexpr const char16_t *textDivision = u"division by 0 (zero)";
constexpr const char16_t *textModulo = u"modulo by 0 (zero) is undefined";
constexpr const char16_t *textNesting = u"program nesting too deep: more than 1000 levels of nested arrays";
static_assert(VarStore::maxTextDepth == 1000, "the text above names the bound");

int64_t wrapAdd(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t wrapSub(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
int64_t wrapMul(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}
int64_t wrapNeg(int64_t a) { return static_cast<int64_t>(0 - static_cast<uint64_t>(a)); }
// Truncating division and remainder; the divisor is not 0.
int64_t quotient(int64_t a, int64_t b) { return b == -1 ? wrapNeg(a) : a / b; }
int64_t remainder(int64_t a, int64_t b) { return b == -1 ? 0 : a % b; }

void fail(ErrorInfo *error, int32_t code, const char16_t *text) {
  if (error) error->setError(code, text);
}

// The right operand as a double where a float left value reads it: float, integer converted, otherwise 0.0.
double floatReading(const VarStore &value) {
  if (value.type == VarStore::typeFloat) return value.number;
  if (value.type == VarStore::typeInteger) return static_cast<double>(value.integer);
  return 0.0;
}

// The text of a value as the string comparisons read it: a string's text, a number's number text, otherwise the
// empty text. buf holds the number text.
std::u16string_view comparisonText(const VarStore &value, char16_t *buf) {
  switch (value.type) {
  case VarStore::typeString: return value.stringView();
  case VarStore::typeInteger: return formatInteger(buf, value.integer);
  case VarStore::typeFloat: return formatFloat(buf, value.number);
  default: return std::u16string_view();
  }
}

// The ordinal comparison of the C library (wcscmp): units up to the first NUL of either text.
int ordinalCompare(std::u16string_view a, std::u16string_view b) {
  size_t i = 0;
  for (;; ++i) {
    char16_t x = i < a.size() ? a[i] : 0;
    char16_t y = i < b.size() ? b[i] : 0;
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
}

} // namespace

// --- arithmetic ------------------------------------------------------------------------------------------------------

void VarStore::add(const VarStore &right, ErrorInfo *error) {
  if (&right == this) {
    VarStore copy(right);
    add(copy, error);
    return;
  }
  switch (type) {
  case typeFloat:
    if (right.type == typeFloat || right.type == typeInteger) {
      number += floatReading(right);
    } else if (right.type == typeString) {
      double left = number;
      StrStore &out = resetString();
      appendFloat(out, left);
      if (right.text) out.appendStore(*right.text);
    }
    break;
  case typeInteger:
    if (right.type == typeInteger) {
      integer = wrapAdd(integer, right.integer);
    } else if (right.type == typeFloat) {
      integer = wrapAdd(integer, truncateToInt64(right.number));
    } else if (right.type == typeString) {
      int64_t left = integer;
      StrStore &out = resetString();
      out.appendInt64(left);
      if (right.text) out.appendStore(*right.text);
    }
    break;
  case typeString: {
    if (right.type == typeString) {
      if (right.text) textObject().appendStore(*right.text);
    } else if (right.nestedDeeperThan(maxTextDepth)) {
      fail(error, errNestingTooDeep, textNesting);
    } else {
      appendVarStore(textObject(), right);
    }
    break;
  }
  default:
    break;
  }
}

void VarStore::subtract(const VarStore &right) {
  if (type == typeFloat) {
    number -= floatReading(right);
    return;
  }
  setInteger(wrapSub(toInt(), right.toInt()));
}

void VarStore::multiplyBy(const VarStore &right) {
  if (type == typeFloat) {
    number *= floatReading(right);
    return;
  }
  setInteger(wrapMul(toInt(), right.toInt()));
}

void VarStore::divideBy(const VarStore &divisor, ErrorInfo *error) {
  if (type == typeFloat) {
    if (divisor.type != typeFloat && divisor.type != typeInteger) return fail(error, errDivisionFloat, textDivision);
    double d = floatReading(divisor);
    if (d == 0.0) return fail(error, errDivisionFloat, textDivision);
    number /= d;
    return;
  }
  if (divisor.type == typeFloat) {
    if (divisor.number == 0.0) return fail(error, errDivisionFloat, textDivision);
    double left = type == typeInteger ? static_cast<double>(integer) : 0.0;
    setFloat(left / divisor.number);
    return;
  }
  if (divisor.type != typeInteger && divisor.type != typeString) {
    return fail(error, errDivisionInteger, textDivision);
  }
  int64_t d = divisor.toInt();
  if (d == 0) return fail(error, errDivisionInteger, textDivision);
  int64_t left = (type == typeInteger || type == typeString) ? toInt() : 0;
  setInteger(quotient(left, d));
}

void VarStore::moduloBy(const VarStore &divisor, ErrorInfo *error) {
  int64_t d = 0;
  switch (divisor.type) {
  case typeString:
    if (!divisor.text) return fail(error, errModulo, textModulo);
    d = readInt32(divisor.text);
    break;
  case typeInteger:
  case typeFloat: d = divisor.toInt(); break;
  default: return fail(error, errModulo, textModulo);
  }
  if (d == 0) return fail(error, errModulo, textModulo);
  setInteger(remainder(toInt(), d));
}

// --- bit operations ----------------------------------------------------------------------------------------------

void VarStore::bitAnd(const VarStore &right) { setInteger(toInt() & right.toInt()); }
void VarStore::bitOr(const VarStore &right) { setInteger(toInt() | right.toInt()); }
void VarStore::bitXor(const VarStore &right) { setInteger(toInt() ^ right.toInt()); }

void VarStore::shiftLeft(const VarStore &right) {
  unsigned shift = static_cast<unsigned>(static_cast<uint64_t>(right.toInt()) & 63);
  setInteger(static_cast<int64_t>(static_cast<uint64_t>(toInt()) << shift));
}

void VarStore::shiftRight(const VarStore &right) {
  unsigned shift = static_cast<unsigned>(static_cast<uint64_t>(right.toInt()) & 63);
  setInteger(toInt() >> shift);
}

void VarStore::negate() {
  switch (type) {
  case typeString: setInteger(-static_cast<int64_t>(readInt32(text))); break;
  case typeInteger: integer = wrapNeg(integer); break;
  case typeFloat: number = -number; break;
  default: setInteger(0); break;
  }
}

// --- comparisons -------------------------------------------------------------------------------------------------

void VarStore::equals(const VarStore &right) {
  bool result;
  if (type == typeString) {
    char16_t buf[numberBufferSize];
    result = viewEquals(stringView(), comparisonText(right, buf), true);
  } else if (type == typeFloat) {
    result = number == floatReading(right);
  } else {
    result = toInt() == right.toInt();
  }
  setInteger(result ? 1 : 0);
}

void VarStore::notEquals(const VarStore &right) {
  bool result;
  if (type == typeString && right.type == typeString) result = !viewEquals(stringView(), right.stringView(), true);
  else result = toInt() != right.toInt();
  setInteger(result ? 1 : 0);
}

namespace {

// The three-way comparison behind "<", "<=", ">" and ">="; false in valid when the left kind has no order (or a
// NaN is involved), which makes every such comparison 0.
int orderOf(const VarStore &left, const VarStore &right, bool &valid) {
  valid = true;
  switch (left.type) {
  case VarStore::typeString: {
    char16_t buf[numberBufferSize];
    return ordinalCompare(left.stringView(), comparisonText(right, buf));
  }
  case VarStore::typeFloat: {
    double r = floatReading(right);
    if (std::isnan(left.number) || std::isnan(r)) {
      valid = false;
      return 0;
    }
    return left.number < r ? -1 : (left.number > r ? 1 : 0);
  }
  case VarStore::typeInteger: {
    int64_t r = right.toInt();
    return left.integer < r ? -1 : (left.integer > r ? 1 : 0);
  }
  default:
    valid = false;
    return 0;
  }
}

} // namespace

void VarStore::greater(const VarStore &right) {
  bool valid;
  int order = orderOf(*this, right, valid);
  setInteger(valid && order > 0 ? 1 : 0);
}

void VarStore::greaterOrEqual(const VarStore &right) {
  bool valid;
  int order = orderOf(*this, right, valid);
  setInteger(valid && order >= 0 ? 1 : 0);
}

void VarStore::less(const VarStore &right) {
  bool valid;
  int order = orderOf(*this, right, valid);
  setInteger(valid && order < 0 ? 1 : 0);
}

void VarStore::lessOrEqual(const VarStore &right) {
  bool valid;
  int order = orderOf(*this, right, valid);
  setInteger(valid && order <= 0 ? 1 : 0);
}

bool VarStore::equalsSameType(const VarStore &other) const {
  switch (type) {
  case typeUndefined: return true;
  case typeString: return stringView() == other.stringView();
  case typeInteger:
  case typeNode: return word == other.word;
  case typeFloat: return std::fabs(number - other.number) < 1e-12;
  case typeLocation: return *location == *other.location;
  default: return false;
  }
}

void VarStore::equalsStrict(const VarStore &right) {
  bool result = type == right.type && equalsSameType(right);
  setInteger(result ? 1 : 0);
}

void VarStore::notEqualsStrict(const VarStore &right) {
  bool result = type == right.type && equalsSameType(right);
  setInteger(result ? 0 : 1);
}

void VarStore::logicalAnd(const VarStore &right) {
  bool result = isTrue() && right.isTrue();
  setInteger(result ? 1 : 0);
}

void VarStore::logicalOr(const VarStore &right) {
  bool result = isTrue() || right.isTrue();
  setInteger(result ? 1 : 0);
}

// --- comparisons with a literal ------------------------------------------------------------------------------------

void VarStore::equalsText(const StrStore &literal) {
  bool result;
  if (type == typeString) result = viewEquals(stringView(), literal.view(), true);
  else if (type == typeFloat) result = number == readDouble(&literal);
  else result = (type == typeInteger ? integer : 0) == readInt64(&literal);
  setInteger(result ? 1 : 0);
}

void VarStore::notEqualsText(const StrStore &literal) {
  bool result;
  if (type == typeString) result = !viewEquals(stringView(), literal.view(), true);
  else result = (type == typeInteger || type == typeFloat ? toInt() : 0) != readInt64(&literal);
  setInteger(result ? 1 : 0);
}

void VarStore::equalsTextStrict(const StrStore &literal) {
  bool result = type == typeString && stringView() == literal.view();
  setInteger(result ? 1 : 0);
}

void VarStore::notEqualsTextStrict(const StrStore &literal) {
  bool result = type == typeString && stringView() == literal.view();
  setInteger(result ? 0 : 1);
}
