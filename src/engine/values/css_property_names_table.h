#pragma once
// The generated name table and the compile-time lookup of css_property_names.h.
#include <cstddef>
#include <iterator>
#include <string_view>

#include "engine/values/ascii_names.h"

namespace values {

struct CssPropertyName {
  std::u16string_view name; // lower case
  CssPropertyId id;
};

namespace css_property_table {
#include "engine/values/css_property_names_data.inc"
} // namespace css_property_table

constexpr CssPropertyId cssPropertyIdOf(std::u16string_view lowerName) {
  size_t low = 0, high = std::size(css_property_table::propertyNames);
  while (low < high) {
    const size_t middle = (low + high) / 2;
    const int order = ascii_names::compareLowered(lowerName, css_property_table::propertyNames[middle].name);
    if (order == 0) return css_property_table::propertyNames[middle].id;
    if (order < 0) high = middle;
    else low = middle + 1;
  }
  return 0;
}

consteval CssPropertyId knownCssPropertyId(std::u16string_view lowerName) {
  const CssPropertyId id = cssPropertyIdOf(lowerName);
  if (id == 0) throw "not a known CSS property name"; // not a constant expression: the call does not compile
  return id;
}

} // namespace values
