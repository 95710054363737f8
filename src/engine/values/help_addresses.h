#pragma once
// The addresses that message texts send their readers to, by key, with their default values: one table that every
// check building such a sentence reads.
#include <cstdint>

namespace values {

enum class HelpAddress : uint8_t {
  supportSearch,   // the browser-support site's search; the search text follows directly
  supportCssPage,  // the browser-support site's page on the CSS page property
  clfPortalDomain, // the domain name of the Government of Canada portal (a common menu bar item)
  ampScripts,      // the origin that serves the AMP component scripts
  ampDocumentation, // the origin of the AMP documentation
};

// The address of key.
const char16_t *helpAddress(HelpAddress key);

} // namespace values
