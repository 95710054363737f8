// The property-name lookup: the generated table, the "mso-" and "var-" names and the four old -moz- names.
#include "engine/values/css_property_names.h"

#include "base/str_store.h"
#include "engine/values/value_numbers.h"

namespace values {

namespace {

constexpr bool tableIsSorted() {
  const auto &table = css_property_table::propertyNames;
  for (size_t i = 1; i < std::size(table); ++i)
    if (!(table[i - 1].name < table[i].name)) return false;
  return true;
}
static_assert(std::size(css_property_table::propertyNames) == 808 && tableIsSorted());
static_assert(knownCssPropertyId(u"accelerator") == 1 && knownCssPropertyId(u"zoom") == cssPropertyLast);

struct OldMozName {
  std::u16string_view name;
  CssPropertyId id;
};
constexpr OldMozName oldMozNames[] = {
    {u"border-radius-topleft", 134},
    {u"border-radius-topright", 135},
    {u"border-radius-bottomleft", 82},
    {u"border-radius-bottomright", 83},
};

// The names that are known but are not accepted as property names unless asked for.
bool isExcludedName(CssPropertyId id) { return id == knownCssPropertyId(u"fill"); }

// The name after a vendor prefix when flags ask for its removal.
std::u16string_view nameOf(const char16_t *text, uint32_t flags) {
  if (!(flags & propertyNameStripPrefix)) return text;
  const char16_t *rest = text;
  vendorPrefixId(text, &rest);
  return rest;
}

} // namespace

CssPropertyId lookupCssPropertyId(CssPropertyId *out, std::u16string_view name, int32_t prefixId) {
  CssPropertyId id = 0;
  if (!name.empty() && ascii_names::isLetter(name[0])) {
    id = cssPropertyIdOf(name);
    if (id == 0) {
      if (ascii_names::beginsNoCase(name, u"mso-")) {
        id = cssPropertyMso;
      } else if (ascii_names::beginsNoCase(name, u"var-")) {
        id = cssPropertyVar;
      } else if (prefixId == prefixMoz) {
        for (const OldMozName &old : oldMozNames)
          if (ascii_names::equalsNoCase(name, old.name)) id = old.id;
      }
    }
  }
  if (out) *out = id;
  return id;
}

bool isCssPropertyName(std::u16string_view text, uint32_t flags) {
  if (text.empty()) return false;
  const CssPropertyId id = lookupCssPropertyId(nullptr, text, 0);
  return id != 0 && (!isExcludedName(id) || (flags & propertyNameAllowExcluded));
}

bool isCssPropertyName(const char16_t *text, uint32_t flags) {
  if (!text) return false;
  return isCssPropertyName(nameOf(text, flags), flags);
}

bool isExcludedKnownPropertyName(const char16_t *text, uint32_t flags) {
  if (!text) return false;
  return isExcludedName(lookupCssPropertyId(nullptr, nameOf(text, flags), 0));
}

} // namespace values
