// The help addresses and their defaults, in the order of their keys.
#include "engine/values/help_addresses.h"

#include <cstddef>
#include <iterator>

namespace values {

namespace {

struct HelpAddressRow {
  HelpAddress key;
  const char16_t *address;
};

constexpr HelpAddressRow addresses[] = {
    {HelpAddress::supportSearch, u"https://caniuse.com/?search="},
    {HelpAddress::supportCssPage, u"https://caniuse.com/css-paged-media"},
    {HelpAddress::clfPortalDomain, u"canada.gc.ca"},
    {HelpAddress::ampScripts, u"https://cdn.ampproject.org"},
    {HelpAddress::ampDocumentation, u"https://amp.dev"},
};

constexpr bool inKeyOrder() {
  for (size_t i = 0; i < std::size(addresses); ++i)
    if (static_cast<size_t>(addresses[i].key) != i) return false;
  return true;
}
static_assert(inKeyOrder(), "the rows follow the order of their keys");

} // namespace

const char16_t *helpAddress(HelpAddress key) { return addresses[static_cast<size_t>(key)].address; }

} // namespace values
