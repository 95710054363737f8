#pragma once
// The bits of the document-type word (ValEngine::docTypeFlags): what the DOCTYPE classification sets (doctype_flags.cpp)
// and what callers add.
#include <cstdint>

namespace doctype {

enum : uint32_t {
  none = 0x1,               // an empty DOCTYPE text
  strict = 0x2,
  transitional = 0x4,
  frameset = 0x8,
  html40 = 0x10,            // "HTML 4.0" (so also 4.01)
  xhtml = 0x20,             // the document is treated as XML
  xhtml11 = 0x40,
  xhtml10 = 0x80,
  html = 0x100,
  xhtmlBasic = 0x200,
  notYetClassified = 0x400, // the initial value
  html32 = 0x800,
  html30 = 0x1000,
  html20 = 0x2000,
  html40Exact = 0x4000,     // " HTML 4.0" not followed by a digit
  html401 = 0x8000,
  htmlNotXhtml = 0x10000,
  mobile = 0x20000,
  html5 = 0x40000,
  legacyCompat = 0x80000,   // "about:legacy-compat"
  xhtmlBasic10 = 0x200000,
  xhtmlBasic11 = 0x400000,
  laterHtml5A = 0x100000,   // later HTML versions; set by callers only
  laterHtml5B = 0x800000,
  ampHtml = 0x1000000,      // set by callers only; always with html5
  epub = 0x10000000,        // set by callers only (the checks set it when a digital-publishing role is used)
  html5Mask = 0x940000,     // html5 and the two later HTML versions
  // Set by the WAI-ARIA checks of the configuration's programs, never by the classification: WAI-ARIA used, and the
  // highest version met (the display name of the document type names it).
  ariaUsed = 0x2000000,
  aria11 = 0x4000000,
  aria12 = 0x20000000,
  aria13 = 0x40000000,
};

} // namespace doctype
