#pragma once
// The addresses that message texts send their readers to, by key, with their default values: one table that every
// check building such a sentence reads.
#include <cstdint>

namespace values {

enum class HelpAddress : uint8_t {
  supportSearch,   // the browser-support site's search; the search text follows directly
  supportCssPage,  // the browser-support site's page on the CSS page property
};

// The address of key.
const char16_t *helpAddress(HelpAddress key);

} // namespace values
