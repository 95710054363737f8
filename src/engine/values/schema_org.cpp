// The vocabulary lookup: binary searches over the generated table, one by name and one over the order of the names
// in lower case.
#include "engine/values/schema_org.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "base/str_store.h"
#include "engine/values/ascii_names.h"

namespace values {

namespace {

struct SchemaOrgProperty {
  std::u16string_view name;
  uint64_t types;
  uint8_t flags; // SchemaOrgFlag bits
  int32_t noteMessageId;
  const char16_t *note;
};

#include "engine/values/schema_org_data.inc"

static_assert(std::size(properties) == 1094 && std::size(byLowerCase) == std::size(properties));

// Orders a and b by their units in ASCII lower case: negative, 0 or positive.
int compareLower(std::u16string_view a, std::u16string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t x = ascii_names::lower(a[i]);
    const char16_t y = ascii_names::lower(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

const SchemaOrgProperty *findExact(std::u16string_view key) {
  const auto *end = std::end(properties);
  const auto *at = std::lower_bound(std::begin(properties), end, key,
                                    [](const SchemaOrgProperty &p, std::u16string_view k) { return p.name < k; });
  return at != end && at->name == key ? at : nullptr;
}

const SchemaOrgProperty *findNoCase(std::u16string_view key) {
  const auto *end = std::end(byLowerCase);
  const auto *at = std::lower_bound(std::begin(byLowerCase), end, key, [](uint16_t row, std::u16string_view k) {
    return compareLower(properties[row].name, k) < 0;
  });
  return at != end && compareLower(properties[*at].name, key) == 0 ? &properties[*at] : nullptr;
}

// Names are grouped by their first unit: '@' and the lower-case letters.
bool beginsAGroup(char16_t first) { return first == u'@' || (first >= u'a' && first <= u'z'); }

} // namespace

bool isSchemaOrgPropertyName(SchemaOrgPropertyInfo &record, int32_t flags) {
  const std::u16string_view text = record.key;
  record = SchemaOrgPropertyInfo{};
  record.key = text;
  record.exactCase = !(flags & schemaOrgIgnoreCase);
  if (text.empty()) return false;
  const char16_t first = record.exactCase ? text[0] : ascii_names::lower(text[0]);
  const SchemaOrgProperty *row = nullptr;
  if (beginsAGroup(first)) row = record.exactCase ? findExact(text) : findNoCase(text);
  if (row) {
    record.name = row->name.data();
    record.types = row->types;
    record.note = row->note;
    record.noteMessageId = row->noteMessageId;
    record.emailValue = row->flags & schemaOrgEmail;
    record.spellCheckValue = row->flags & schemaOrgSpellCheck;
    record.linkValue = row->flags & schemaOrgLinkValue;
    return true;
  }
  if (flags & schemaOrgExtraNames) {
    for (const char16_t *extra : {u"homepage", u"item"}) {
      if (!ascii_names::equalsNoCase(text, extra)) continue;
      record.name = extra;
      record.linkValue = true;
      return true;
    }
  }
  return false;
}

} // namespace values
