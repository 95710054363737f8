// The known header names, grouped by first letter, and the letter index over them, both made at compile time.
#include "engine/links/http_header_table.h"

#include <array>
#include <cstddef>
#include <iterator>

#include "engine/values/ascii_names.h"

namespace http_headers {

namespace {

using A = Action;
using H = HeaderMessage;

// A new row must go next to the other rows of its first letter, or the static_assert below stops
// the build. The order within a letter does not matter to the search: the closing colon keeps
// "Accept-CH:" from matching a line that starts with "Accept-CH-Lifetime:". Rows with A::none are
// still found, so their names differ from unknown ones, for which findHeaderRow returns null.
constexpr HeaderRow rows[] = {
    {u"Accept-CH:", A::acceptCh},
    {u"Accept-CH-Lifetime:", A::acceptChLifetime},
    {u"Accept-Ranges:", A::acceptRanges},
    {u"Access-Control-Allow-Credentials:", A::allowCredentials},
    {u"Access-Control-Allow-Methods:", A::allowMethods},
    {u"Access-Control-Allow-Origin:", A::allowOrigin},
    {u"Access-Control-Max-Age:", A::maxAge},
    {u"Age:", A::age},
    {u"Allow:", A::allow},
    {u"Attribution-Reporting-Register-Source:", A::experimentalJson, H::attributionSourceExperimental,
     H::attributionSourceJson},
    {u"Attribution-Reporting-Register-Trigger:", A::experimentalJson, H::attributionTriggerExperimental,
     H::attributionTriggerJson},
    {u"Cache-Control:", A::cacheControl},
    {u"Clear-Site-Data:", A::clearSiteData},
    {u"Content-DPR:", A::deprecated, H::contentDprDeprecated},
    {u"Content-Encoding:", A::contentEncoding},
    {u"Content-Length:", A::contentLength},
    {u"Content-Location:", A::unquotedUrl},
    {u"Content-Security-Policy:", A::csp},
    {u"Content-Security-Policy-Report-Only:", A::cspReportOnly},
    {u"Critical-CH:", A::experimentalLimited, H::criticalChExperimental},
    {u"Cross-Origin-Embedder-Policy:", A::embedderPolicy},
    {u"Cross-Origin-Opener-Policy:", A::openerPolicy},
    {u"Cross-Origin-Resource-Policy:", A::resourcePolicy},
    {u"Date:", A::httpDate, H::dateValue},
    {u"Digest:", A::deprecated, H::digestDeprecated},
    {u"Expect-CT:", A::expectCt},
    {u"Expires:", A::expires, H::expiresValue},
    {u"Feature-Policy:", A::featurePolicy},
    {u"Integrity-Policy:", A::none},
    {u"Integrity-Policy-Report-Only:", A::none},
    {u"Large-Allocation:", A::largeAllocation},
    {u"Last-Modified:", A::httpDate, H::lastModifiedValue},
    {u"Link:", A::link},
    {u"NEL:", A::experimental, H::nelExperimental},
    {u"No-Vary-Search:", A::experimental, H::noVarySearchExperimental},
    {u"Observe-Browsing-Topics:", A::experimental, H::observeBrowsingTopicsExperimental},
    {u"Permissions-Policy:", A::permissionsPolicy},
    {u"Pragma:", A::pragma},
    {u"Public-Key-Pins:", A::publicKeyPins},
    {u"Public-Key-Pins-Report-Only:", A::publicKeyPinsReportOnly},
    {u"Referer-Policy:", A::refererMisspelled, H::refererPolicyMisspelled},
    {u"Referrer-Policy:", A::referrerPolicy},
    {u"Refresh:", A::refresh},
    {u"Report-To:", A::deprecated, H::reportToDeprecated},
    {u"Reporting-Endpoints:", A::limitedSupport, H::reportingEndpointsLimited},
    {u"Retry-After:", A::retryAfter},
    {u"Server:", A::server},
    {u"Server-Timing:", A::none},
    {u"Service-Worker-Allowed:", A::none},
    {u"Set-Cookie:", A::none},
    {u"Set-Cookie2:", A::setCookie2},
    {u"Set-Login:", A::setLogin},
    {u"SourceMap:", A::unquotedUrl},
    {u"Speculation-Rules:", A::speculationRules},
    {u"Strict-Transport-Security:", A::strictTransportSecurity},
    {u"Supports-Loading-Mode:", A::experimental, H::supportsLoadingModeExperimental},
    {u"Timing-Allow-Origin:", A::none},
    {u"Tk:", A::deprecated, H::tkDeprecated},
    {u"Trailer:", A::limitedSupport, H::trailerLimited},
    {u"Transfer-Encoding:", A::transferEncoding},
    {u"Upgrade:", A::none},
    {u"Use-As-Dictionary:", A::deprecated, H::useAsDictionaryDeprecated},
    {u"Want-Digest:", A::deprecated, H::wantDigestDeprecated},
    {u"Warning:", A::deprecated, H::warningDeprecated},
    {u"X-AspNet-Version:", A::serverDetails, H::aspNetVersion},
    {u"X-AspNetMvc-Version:", A::serverDetails, H::aspNetMvcVersion},
    {u"X-Content-Type-Options:", A::xContentTypeOptions},
    {u"X-DNS-Prefetch-Control:", A::xDnsPrefetchControl},
    {u"X-Frame-Options:", A::xFrameOptions},
    {u"X-Powered-By:", A::serverDetails, H::poweredBy},
    {u"X-SourceMap:", A::xSourceMap, H::xSourceMapDeprecated},
    {u"X-UA-Compatible:", A::xUaCompatible},
    {u"X-XSS-Protection:", A::xXssProtection},
};

// Gives 0 for 'a' or 'A' up to 25 for 'z' or 'Z'. Another character would give an index outside
// the 26 entries, so findHeaderRow calls isLetter first.
constexpr size_t letterOf(char16_t c) { return static_cast<size_t>(ascii_names::lower(c) - u'a'); }
constexpr bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The rows of each letter: [first, end) of rows.
struct LetterRows {
  // Both stay 0 for a letter without rows, such as B, which makes its range empty and the search
  // loop end at once.
  uint8_t first = 0;
  uint8_t end = 0;
};

constexpr std::array<LetterRows, 26> makeLetters() {
  std::array<LetterRows, 26> letters{};
  for (size_t i = 0; i < std::size(rows); ++i) {
    LetterRows &letter = letters[letterOf(rows[i].name[0])];
    // An end of 0 means that no row of this letter has come yet, as any row sets it to at least 1.
    // The eleven A rows come first and give [0, 11); the twelve C rows then give [11, 23).
    if (letter.end == 0) letter.first = static_cast<uint8_t>(i);
    // Each further row moves the end, so a row placed away from its group would stretch the range
    // over other letters' rows; groupedByLetter rejects that.
    letter.end = static_cast<uint8_t>(i + 1);
  }
  return letters;
}

constexpr std::array<LetterRows, 26> letters = makeLetters();

// Every letter's rows stand together, so that a letter's range holds only its own names.
constexpr bool groupedByLetter() {
  for (size_t i = 0; i < std::size(rows); ++i) {
    // The colon is required because findHeaderRow compares prefixes: without it, a name would also
    // match longer names that begin with it.
    if (!isLetter(rows[i].name[0]) || rows[i].name.back() != u':') return false;
    const LetterRows &letter = letters[letterOf(rows[i].name[0])];
    if (i < letter.first || i >= letter.end) return false;
    // Looks through the whole range for foreign rows. If "Age:" stood after "Date:", the range of
    // A would take in the C and D rows and the build would fail.
    for (size_t j = letter.first; j < letter.end; ++j)
      if (letterOf(rows[j].name[0]) != letterOf(rows[i].name[0])) return false;
  }
  return true;
}
static_assert(groupedByLetter(), "the rows of each letter stand together and every name ends with its colon");
// end is one past the last row and is kept in a uint8_t, so at most 255 rows fit; with more, the
// casts in makeLetters would cut the index.
static_assert(std::size(rows) < 256);

} // namespace

// Returns a pointer into the constant table, so the caller does not free it, or null for an
// unknown name. The colon must follow the name directly: "Server : x" finds nothing.
const HeaderRow *findHeaderRow(std::u16string_view line) {
  // The empty test has to come first because line[0] is read next, and the letter test protects
  // the index into letters.
  if (line.empty() || !isLetter(line[0])) return nullptr;
  const LetterRows &letter = letters[letterOf(line[0])];
  // For "set-cookie2: a=b" only the S rows are tried: "Set-Cookie:" fails where '2' meets the
  // colon, and "Set-Cookie2:" then matches, whatever the case of the letters.
  for (size_t i = letter.first; i < letter.end; ++i)
    if (ascii_names::beginsNoCase(line, rows[i].name)) return &rows[i];
  return nullptr;
}

} // namespace http_headers
