// The named colours and their values.
#include "engine/values/named_colours.h"

#include <algorithm>
#include <iterator>

namespace values {
namespace {

// Looks a colour up by name in one constant table. The public functions share the binary search in
// findColour and differ in the column they return and in their answer for a miss. The rows must
// stand in the order compareFolded gives and hold lower-case names, because it folds the searched
// name and not the table's.
struct NamedColour {
  std::u16string_view name; // lower case
  int32_t value;
  const char16_t *hex; // six upper-case hexadecimal digits
};

constexpr NamedColour kNamedColours[] = {
#include "engine/values/named_colours_data.inc"
};
static_assert(std::size(kNamedColours) == 148);

char16_t foldAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// Compares name (any case) with a lower-case table name.
int compareFolded(std::u16string_view name, std::u16string_view lower) {
  const size_t n = std::min(name.size(), lower.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t a = foldAscii(name[i]);
    if (a != lower[i]) return a < lower[i] ? -1 : 1;
  }
  return name.size() < lower.size() ? -1 : name.size() > lower.size() ? 1 : 0;
}

const NamedColour *findColour(std::u16string_view name) {
  const auto *end = std::end(kNamedColours);
  const auto *found = std::lower_bound(std::begin(kNamedColours), end, name,
                                       [](const NamedColour &c, std::u16string_view n) { return compareFolded(n, c.name) > 0; });
  // A name beyond the last row yields end, which must not be read, and a miss in between yields
  // the next greater row, so both tests are needed.
  return found != end && compareFolded(name, found->name) == 0 ? found : nullptr;
}

} // namespace

int32_t namedColorValue(std::u16string_view name) {
  const NamedColour *colour = findColour(name);
  return colour ? colour->value : -1;
}

bool isCssNamedColor(std::u16string_view name) { return findColour(name) != nullptr; }

const char16_t *namedColorHexValue(const char16_t *text) {
  // Null must be caught first, since a view cannot be built from a null pointer.
  if (!text) return nullptr;
  const NamedColour *colour = findColour(text);
  return colour ? colour->hex : nullptr;
}

} // namespace values
