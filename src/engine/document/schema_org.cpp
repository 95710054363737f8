// The lookup of the schema.org properties: binary searches over the generated table (schema_org_data.inc), one by
// name and one over the order of the names in lower case.
#include "engine/document/schema_org.h"

#include <algorithm>
#include <cstddef>

namespace {

#include "engine/document/schema_org_data.inc"

char16_t lowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// Compares a and b by their units in ASCII lower case: negative, 0 or positive.
int compareLower(std::u16string_view a, std::u16string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t x = lowerAscii(a[i]);
    const char16_t y = lowerAscii(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

static_assert(std::size(byLowerCase) == std::size(properties));

} // namespace

namespace schema_org {

const SchemaOrgProperty *findProperty(std::u16string_view name) {
  const auto *end = std::end(properties);
  const auto *at = std::lower_bound(std::begin(properties), end, name, [](const SchemaOrgProperty &p, std::u16string_view n) {
    return std::u16string_view(p.name) < n;
  });
  return at != end && std::u16string_view(at->name) == name ? at : nullptr;
}

const SchemaOrgProperty *findPropertyNoCase(std::u16string_view name) {
  const auto *end = std::end(byLowerCase);
  const auto *at = std::lower_bound(std::begin(byLowerCase), end, name, [](uint16_t row, std::u16string_view n) {
    return compareLower(properties[row].name, n) < 0;
  });
  return at != end && compareLower(properties[*at].name, name) == 0 ? &properties[*at] : nullptr;
}

} // namespace schema_org
