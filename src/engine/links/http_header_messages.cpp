// The message table of the HTTP response header checker and its sentences: each row names its message
// (HeaderMessage, HeaderSentence) and stands in the place of that message, which the compiler checks. Texts shared
// by several messages are written once above the table.
#include "engine/links/http_header_messages.h"

#include <cstddef>
#include <iterator>

#include "engine/core/message_table.h"

namespace http_headers {

namespace {

// Short names for the kind column of the table. D stands in the eight rows of the
// Content-Security-Policy, Report-Only, Feature-Policy and Permissions-Policy problems, whose
// texts take a list of problems as {1}. The other rows fix their kind as error, warning or
// message, so two rows can share a text and still differ in kind.
constexpr uint32_t E = kindError, W = kindWarning, M = kindMessage, D = fromDetails;
// The category column. Only the three rows of the Cache-Control summary use engine, and only the
// two rows about reading the Link header use parsing. The remaining rows are split between
// security and headers, and this follows the row and not the header: the X-XSS-Protection rows,
// for example, stand in both.
constexpr int32_t engine = categorySearchEngine, security = categorySecurity, parsing = categoryParsing,
                  headers = categoryHttpHeaders;
// The flags column. A row whose text contains "||" has sections, and no other row does, so a text
// that gains or loses that mark needs its flag changed with it. The rows built on the deprecated
// text use grows, as do the obsolete notes for X-XSS-Protection and X-UA-Compatible. The two
// Set-Cookie2 rows, the renamed Feature-Policy and the legacy Public-Key-Pins note use raised.
constexpr int32_t plain = flagsDeliver, sections = flagsSections, raised = flagsRaised, grows = flagsRaisedNumberGrows;

// Used by two rows that differ only in their number, 2017073002 and 2023060605. checkSetCookie2
// picks the second in standards mode. The text has no placeholder, which is why that method passes
// an empty argument list; adding a {1} here would mean changing the call as well.
constexpr const char16_t *setCookie2 =
    u"A \"Set-Cookie2\" HTTP header was sent but this header is obsolete. Use the \"Set-Cookie\" header instead.";
// Shared by five rows: Accept-CH, Accept-CH-Lifetime, Clear-Site-Data, Expect-CT and
// Public-Key-Pins. {1} is the header name. The "||" divides the finding from the remark about what
// it may indicate, and the five rows carry the sections flag to match. Neighbouring literals are
// joined with nothing between them, so each piece has to end with its own space where a word break
// is wanted.
constexpr const char16_t *secureContext =
    u"A \"{1}\" HTTP header was sent but it does not appear that this document was (or will be) sent over HTTPS, in "
    u"which case this header is ignored (this header is available only in secure contexts (HTTPS)).|| This could "
    u"indicate a possible security issue with the page or server configuration.";
// The text of twelve rows, one for each deprecated header, with the header name as {1}. The rows
// are kept apart so that each header has a number of its own. They agree in kind, category and
// flags: a warning, in the headers category, with grows. The notes about obsolete headers have
// their own wording and do not use this text.
constexpr const char16_t *deprecated =
    u"A \"{1}\" HTTP header was sent but this header is deprecated and may have limited or no support.";
// {2} completes the sentence, so it has to be a clause without a capital or a final period. The
// sentences experimentalLimited and experimentalMaybeNone are written in that form: with the first
// one the text ends "is experimental and has limited support." A full sentence put in that place
// would read wrongly and end in two periods. Nine rows use this text.
constexpr const char16_t *experimental = u"A \"{1}\" HTTP header was sent but this header is experimental and {2}.";
// Used for X-XSS-Protection and X-DNS-Prefetch-Control. The text itself says that
// standards-compliant mode is on, so it is true only when it is delivered in that mode. Unlike the
// deprecated and experimental notes, these two rows are errors.
constexpr const char16_t *nonStandard =
    u"A \"{1}\" HTTP header was sent but this header is non-standard (and standards-compliant mode is on).";
// Used for Reporting-Endpoints and Trailer. It differs from the experimental text in having the
// support remark built in, so {1}, the header name, is its only argument. Both rows are plain
// warnings.
constexpr const char16_t *limitedSupport =
    u"A \"{1}\" HTTP header was sent but this header has limited support and may not work in widely-used browsers.";
// Nine rows share this text: three directives each for Expect-CT, Strict-Transport-Security and
// Public-Key-Pins. {1} is the header and {2} the repeated directive. Although {2} already names
// the directive, each pair of header and directive keeps its own row, and so its own number. A
// max-age given twice in Strict-Transport-Security is 2019030602, while the same mistake in
// Expect-CT is 2018041008.
constexpr const char16_t *duplicate =
    u"A \"{1}\" HTTP header contains more than one \"{2}\" directive. This is not allowed or can be problematic.";
// Serves the method lists of Access-Control-Allow-Methods and Allow, which have separate rows and
// numbers. {2} takes the list of the bad methods, so one message can cover several of them. The
// period after {2} belongs to this text, and the list should not bring its own.
constexpr const char16_t *invalidMethods = u"A \"{1}\" HTTP header was sent with one or more invalid HTTP request "
                                           u"methods: {2}.";
// Used for unknown values of Content-Encoding, Cache-Control, Clear-Site-Data and
// Transfer-Encoding. The first of these rows is an error and the other three are warnings, which
// is possible because the kind belongs to the row and not to the text. checkTransferEncoding shows
// how {2} is filled: it collects the unknown codings as quoted entries and reports only when there
// is at least one, so the list after the colon is not left blank.
constexpr const char16_t *unknownDirectives =
    u"A \"{1}\" HTTP header was sent with one or more unrecognized directives: {2}.";
// The stricter neighbour of unknownDirectives: it says "invalid or unrecognized", because here a
// directive may be known and still have a bad form. The rows of Expect-CT,
// Strict-Transport-Security and Public-Key-Pins use it, all three as security errors.
constexpr const char16_t *invalidDirectives =
    u"A \"{1}\" HTTP header was sent with one or more invalid or unrecognized directives: {2}.";
// Only for headers whose directives are separated by semicolons, which here are
// Strict-Transport-Security and Public-Key-Pins. The expectCtMissing row writes out nearly the
// same text for itself, because its advice has to say commas. A new header may share this constant
// only if semicolons are its separator too.
constexpr const char16_t *missingSemicolons = u"A \"{1}\" HTTP header was sent with one or more missing required "
                                              u"directives: {2}. Be sure to separate directives with semicolons.";
// Used for Expect-CT and Strict-Transport-Security, where a repeated header is an error.
// Referrer-Policy and Retry-After have softer texts of their own and are warnings.
// Content-Security-Policy has another form again, in which {1} is the number of headers sent and
// not a name.
constexpr const char16_t *sentTwice = u"The \"{1}\" HTTP header was sent more than once.";
// Here {1} is the list of problems and not the header name, which is written out in the text.
// Arguments in the usual order, name first, would print the name as if it were the problem. The
// rows cspProblems and cspEmptyProblems share the text and are told apart by their numbers,
// 2015122902 and 2017072803.
constexpr const char16_t *cspProblemsText =
    u"Possible problem(s) detected with the \"Content-Security-Policy\" HTTP header: {1}.";
// A constant separate from cspProblemsText because the header name is part of the wording. The two
// texts should be changed together so that both headers are described alike. It also serves a pair
// of rows, numbered 2015122903 and 2017072804, in the security category.
constexpr const char16_t *cspReportOnlyProblemsText =
    u"Possible problem(s) detected with the \"Content-Security-Policy-Report-Only\" HTTP header: {1}.";
// Follows the pattern of the two texts above, with the problems as {1}, but its two rows belong to
// the headers category and not to security. The rename of this header is told by a row of its own,
// featurePolicyRenamed, so this text speaks only of problems in the value.
constexpr const char16_t *featurePolicyProblemsText =
    u"Possible problem(s) detected with the \"Feature-Policy\" HTTP header: {1}.";
// The counterpart of featurePolicyProblemsText under the newer header name, again for a pair of
// rows in the headers category. The row for a missing Permissions-Policy header is in the security
// category instead, so one header can appear under both.
constexpr const char16_t *permissionsPolicyProblemsText =
    u"Possible problem(s) detected with the \"Permissions-Policy\" HTTP header: {1}.";
// Shared by the rows for Date, Expires and Last-Modified. checkHttpDateHeader is given the row to
// use and passes the header name as {1} and the value, shortened by shortenedValue(128), as {2}.
// The expected form stands in single quotes to set it off from the sent value, which has double
// quotes. The "0" that checkHttpDateHeader accepts with expiresForm never gets as far as this
// text.
constexpr const char16_t *httpDate =
    u"A \"{1}\" HTTP header was sent with a value of \"{2}\". The expected value is '<day-name>, <day> <month> "
    u"<year> <hour>:<minute>:<second> GMT'.";
// Takes the header name only. The value is not part of it: checkJsonStringHeader adds the value
// through the jsonSyntax sentence, and only when extended information is on. That sentence begins
// with a space because it is joined straight onto the period here.
constexpr const char16_t *jsonString = u"Expected a valid <json-string> for the \"{1}\" HTTP header.";
// Each row holds the message, then its number, kind, category, flags and text. A new message needs
// its row at the same position as in HeaderMessage. The number is no key: five rows have -1, and
// 2025102201 and 2025103002 each stand in two rows, so code should tell messages apart by the
// enum. Placeholders follow the caller's argument order, not their order in the text. Several
// texts write the header name out and use only {2}, as ageValue does, because the value is the
// second argument; renumbering it to {1} would print the name instead.
constexpr TableRow<HeaderMessage, HeaderMessageEntry> messages[] = {
    // the walk
    {HeaderMessage::refererPolicyMisspelled,
     {2017072602, E, headers, plain,
      u"A \"Referer-Policy\" HTTP header was sent but this header field name should be \"Referrer-Policy\". "
      u"\"Referer\" is a misspelling."}},
    {HeaderMessage::setCookie2Obsolete, {2017073002, W, headers, raised, setCookie2}},
    {HeaderMessage::setCookie2ObsoleteStandards, {2023060605, W, headers, raised, setCookie2}},
    {HeaderMessage::poweredBy,
     {2016012900, M, security, plain,
      u"An \"{1}\" HTTP header was sent announcing details about the web server that serve little purpose and may "
      u"not be desirable to announce for security reasons (it also increases data transmission). Consider "
      u"configuring the server not to send this header. Search the web for \"X-Powered-By\" for more information."}},
    {HeaderMessage::aspNetVersion,
     {2016012902, M, security, plain,
      u"An \"{1}\" HTTP header was sent announcing details about the web server that serve little purpose and may "
      u"not be desirable to announce for security reasons (it also increases data transmission). Consider "
      u"configuring the server not to send this header. Search the web for \"X-AspNet-Version\" for more "
      u"information."}},
    {HeaderMessage::aspNetMvcVersion,
     {2016012903, M, security, plain,
      u"An \"{1}\" HTTP header was sent announcing details about the web server that serve little purpose and may "
      u"not be desirable to announce for security reasons (it also increases data transmission). Consider "
      u"configuring the server not to send this header. Search the web for \"X-AspNetMvc-Version\" for more "
      u"information."}},
    // missing and repeated headers
    {HeaderMessage::cspSentTimes,
     {2017072800, W, security, plain,
      u"The server sent {1} \"Content-Security-Policy\" HTTP headers. A server SHOULD NOT send more than one HTTP "
      u"response header field named \"Content-Security-Policy\" with a given resource representation. If possible, "
      u"combine the "
      u"directives into one header (although this is not required)."}},
    {HeaderMessage::cspReportOnlySentTimes,
     {2017072801, W, security, plain,
      u"The server sent {1} \"Content-Security-Policy-Report-Only\" HTTP headers. A server SHOULD NOT send more than "
      u"one HTTP "
      u"response header field named \"Content-Security-Policy-Report-Only\" with a given resource representation. If "
      u"possible, combine the "
      u"directives into one header (although this is not required)."}},
    {HeaderMessage::noStrictTransportSecurity,
     {2023110901, W, security, plain, u"No \"Strict-Transport-Security\" HTTP header was sent."}},
    {HeaderMessage::noPermissionsPolicy,
     {2023110900, W, security, plain, u"No \"Permissions-Policy\" HTTP header was sent."}},
    {HeaderMessage::noReferrerPolicy,
     {2017072600, M, security, plain, u"No \"Referrer-Policy\" HTTP header was sent."}},
    {HeaderMessage::noXContentTypeOptions,
     {2017072603, W, security, plain, u"No \"X-Content-Type-Options\" HTTP header was sent."}},
    {HeaderMessage::noXFrameOptions, {2017072700, M, security, plain, u"No \"X-Frame-Options\" HTTP header was sent."}},
    {HeaderMessage::noXXssProtection,
     {2017072701, M, security, plain, u"[Legacy] No \"X-XSS-Protection\" HTTP header was sent."}},
    {HeaderMessage::noContentSecurityPolicy,
     {2017072705, M, security, plain, u"No \"Content-Security-Policy\" HTTP header was sent."}},
    // the Cache-Control summary
    {HeaderMessage::noCacheControl,
     {2020080704, W, engine, plain, u"No \"Cache-Control\" HTTP header was found in the HTTP headers."}},
    {HeaderMessage::cacheControlNoStore,
     {2020080705, W, engine, plain,
      u"A \"Cache-Control\" HTTP header with 'no-store' (no caching) was found in the HTTP headers."}},
    {HeaderMessage::cacheControlShortMaxAge,
     {2020080706, W, engine, plain,
      u"A \"Cache-Control\" HTTP header with a max-age below 86400 (one day) was found in the HTTP headers."}},
    // secure-context notes
    {HeaderMessage::acceptChSecureContext, {2023102301, W, security, sections, secureContext}},
    {HeaderMessage::acceptChLifetimeSecureContext, {2023102302, W, security, sections, secureContext}},
    {HeaderMessage::clearSiteDataSecureContext, {2025100602, W, security, sections, secureContext}},
    {HeaderMessage::expectCtSecureContext, {2018041005, W, security, sections, secureContext}},
    {HeaderMessage::publicKeyPinsSecureContext, {2018041002, W, security, sections, secureContext}},
    // deprecated notes
    {HeaderMessage::acceptChLifetimeDeprecated, {2023102303, W, headers, grows, deprecated}},
    {HeaderMessage::expectCtDeprecated,
     {2025102201, W, headers, grows, deprecated}}, // the number of the Attribution-Reporting-Register-Trigger note too
    {HeaderMessage::largeAllocationDeprecated, {2023102411, W, headers, grows, deprecated}},
    {HeaderMessage::pragmaDeprecated, {2023102406, W, headers, grows, deprecated}},
    {HeaderMessage::contentDprDeprecated, {2023102416, W, headers, grows, deprecated}},
    {HeaderMessage::digestDeprecated, {2023102413, W, headers, grows, deprecated}},
    {HeaderMessage::reportToDeprecated, {2025102207, W, headers, grows, deprecated}},
    {HeaderMessage::tkDeprecated, {2023060603, W, headers, grows, deprecated}},
    {HeaderMessage::useAsDictionaryDeprecated, {2025102600, W, headers, grows, deprecated}},
    {HeaderMessage::wantDigestDeprecated, {2023102408, W, headers, grows, deprecated}},
    {HeaderMessage::warningDeprecated, {2023102403, W, headers, grows, deprecated}},
    {HeaderMessage::xSourceMapDeprecated,
     {2025103002, W, headers, grows, deprecated}}, // the number of the Trailer note too
    // experimental notes
    {HeaderMessage::attributionSourceExperimental, {2025102200, W, headers, plain, experimental}},
    {HeaderMessage::attributionTriggerExperimental, {2025102201, W, headers, plain, experimental}},
    {HeaderMessage::criticalChExperimental, {2023102415, W, headers, plain, experimental}},
    {HeaderMessage::nelExperimental, {2023102410, W, headers, plain, experimental}},
    {HeaderMessage::noVarySearchExperimental, {2025102204, W, headers, plain, experimental}},
    {HeaderMessage::observeBrowsingTopicsExperimental, {2025102205, W, headers, plain, experimental}},
    {HeaderMessage::supportsLoadingModeExperimental, {2023102405, W, headers, plain, experimental}},
    {HeaderMessage::permissionsPolicyExperimental, {2025102206, W, headers, plain, experimental}},
    {HeaderMessage::speculationRulesExperimental, {2025102209, W, headers, plain, experimental}},
    // non-standard and limited-support notes
    {HeaderMessage::xXssProtectionNonStandard, {2023102400, E, headers, plain, nonStandard}},
    {HeaderMessage::xDnsPrefetchControlNonStandard, {2023102402, E, headers, plain, nonStandard}},
    {HeaderMessage::reportingEndpointsLimited, {2025103100, W, headers, plain, limitedSupport}},
    {HeaderMessage::trailerLimited, {2025103002, W, headers, plain, limitedSupport}},
    // duplicate directives
    {HeaderMessage::expectCtDuplicateEnforce, {2018041007, E, security, plain, duplicate}},
    {HeaderMessage::expectCtDuplicateMaxAge, {2018041008, E, security, plain, duplicate}},
    {HeaderMessage::expectCtDuplicateReportUri, {2018041009, E, security, plain, duplicate}},
    {HeaderMessage::hstsDuplicateIncludeSubDomains, {2019030601, E, security, plain, duplicate}},
    {HeaderMessage::hstsDuplicatePreload, {2019030603, E, security, plain, duplicate}},
    {HeaderMessage::hstsDuplicateMaxAge, {2019030602, E, security, plain, duplicate}},
    {HeaderMessage::pinsDuplicateIncludeSubDomains, {2018041013, E, security, plain, duplicate}},
    {HeaderMessage::pinsDuplicateMaxAge, {2018041011, E, security, plain, duplicate}},
    {HeaderMessage::pinsDuplicateReportUri, {2018041014, E, security, plain, duplicate}},
    // value checks of Accept-CH to Feature-Policy
    {HeaderMessage::acceptChUnknownHints,
     {2023102300, W, headers, plain,
      u"A \"{1}\" HTTP header was sent with one or more unrecognized client hint headers: {2}."}},
    {HeaderMessage::acceptRangesValue,
     {2025110100, E, headers, plain,
      u"A \"{1}\" HTTP header was sent with the value \"{2}\". The expected value is \"bytes\" or \"none\"."}},
    {HeaderMessage::allowCredentialsValue,
     {2023102419, E, headers, sections,
      u"A \"{1}\" HTTP header was sent with a value of \"{2}\", but the only valid value for this header is \"true\" "
      u"(case-sensitive).|| If you don't need credentials then omit this header entirely (instead of setting its "
      u"value to \"false\")."}},
    {HeaderMessage::allowMethodsInvalid, {2023102420, E, headers, plain, invalidMethods}},
    {HeaderMessage::allowOriginNull,
     {2025103106, W, security, plain,
      u"The \"Access-Control-Allow-Origin\" HTTP Header specified \"null\" as an origin. This value should not be "
      u"used due to security implications."}},
    {HeaderMessage::maxAgeValue,
     {2017073004, E, headers, plain,
      u"An \"Access-Control-Max-Age\" HTTP header was sent with a value of \"{2}\", but the expected value is an "
      u"integer that specifies the maximum number of seconds the results can be cached for (or -1 to disable "
      u"caching)."}},
    {HeaderMessage::ageValue,
     {2017073100, E, headers, plain,
      u"An \"Age\" HTTP header was sent with a value of \"{2}\", but the expected value is a non-negative integer that "
      u"specifies the time in seconds that the object has been in a proxy cache."}},
    {HeaderMessage::allowInvalid, {2023102421, E, headers, plain, invalidMethods}},
    {HeaderMessage::contentEncodingUnknown, {2025103105, E, headers, plain, unknownDirectives}},
    {HeaderMessage::contentLengthValue,
     {2023102422, E, headers, plain,
      u"An \"{1}\" HTTP header was sent with a value of \"{2}\", but the expected value is a non-negative integer that "
      u"specifies the size of the message body in bytes."}},
    {HeaderMessage::embedderPolicyValue,
     {2021030600, E, headers, plain,
      u"A \"Cross-Origin-Embedder-Policy\" HTTP header was sent with a value of \"{2}\". The expected value is {3}."}},
    {HeaderMessage::openerPolicyValue,
     {2021030601, E, headers, plain,
      u"A \"Cross-Origin-Opener-Policy\" HTTP header was sent with a value of \"{2}\". The expected value is {3}."}},
    {HeaderMessage::resourcePolicyValue,
     {2023060500, E, headers, plain,
      u"A \"Cross-Origin-Resource-Policy\" HTTP header was sent with a value of \"{2}\". The expected value is {3}."}},
    {HeaderMessage::cacheMissingSeconds,
     {-1, E, headers, plain,
      u"A \"{1}\" HTTP header contains a \"{2}\" directive which has a missing <seconds> value."}},
    {HeaderMessage::cacheInvalidSeconds,
     {-1, E, headers, plain,
      u"A \"{1}\" HTTP header contains a \"{2}\" directive which has an invalid <seconds> value."}},
    {HeaderMessage::cacheMaxAgeAgain,
     {-1, E, headers, plain,
      u"A \"{1}\" HTTP header is trying to set max-age={2} but max-age={3} has already been set. Check \"{1}\" "
      u"headers."}},
    {HeaderMessage::cacheUnknown, {2020080702, W, headers, plain, unknownDirectives}},
    {HeaderMessage::cacheAvoided,
     {2024100703, W, headers, plain,
      u"A \"{1}\" HTTP header was sent with one or more directives that should probably be avoided (not used): {2}."}},
    {HeaderMessage::cacheMustUnderstand,
     {2025102800, W, headers, plain,
      u"A \"{1}\" HTTP header was sent with a \"must-understand\" directive but not a \"no-store\" directive. "
      u"\"must-understand\" should be coupled with \"no-store\" for fallback behavior."}},
    {HeaderMessage::clearSiteDataUnquoted,
     {2025100603, E, headers, plain,
      u"A \"{1}\" HTTP header was sent with one or more unquoted directives (all directives must be double quoted): "
      u"{2}."}},
    {HeaderMessage::clearSiteDataUnknown, {2025100600, W, headers, plain, unknownDirectives}},
    {HeaderMessage::cspProblems, {2015122902, D, security, plain, cspProblemsText}},
    {HeaderMessage::cspEmptyProblems, {2017072803, D, security, plain, cspProblemsText}},
    {HeaderMessage::cspReportOnlyProblems, {2015122903, D, security, plain, cspReportOnlyProblemsText}},
    {HeaderMessage::cspReportOnlyEmptyProblems, {2017072804, D, security, plain, cspReportOnlyProblemsText}},
    {HeaderMessage::featurePolicyRenamed,
     {2023110200, W, headers, raised,
      u"A \"Feature-Policy\" HTTP header was sent. This header has been renamed to \"Permissions-Policy\" and the "
      u"header syntax has changed."}},
    {HeaderMessage::featurePolicyProblems, {2019100202, D, headers, plain, featurePolicyProblemsText}},
    {HeaderMessage::featurePolicyEmptyProblems, {2019100203, D, headers, plain, featurePolicyProblemsText}},
    {HeaderMessage::expectCtSentTwice, {2018041012, E, security, plain, sentTwice}},
    {HeaderMessage::expectCtRelativeReportUri,
     {2018041010, E, security, plain,
      u"A \"{1}\" HTTP header was sent with a \"report-uri\" directive that does not specify an absolute URL. This "
      u"directive should specify an absolute HTTP or HTTPS URL."}},
    {HeaderMessage::expectCtInvalid, {2018041003, E, security, plain, invalidDirectives}},
    {HeaderMessage::expectCtMissing,
     {2018041004, E, security, plain,
      u"A \"{1}\" HTTP header was sent with one or more missing required directives: {2}. Be sure to separate "
      u"directives with commas."}},
    {HeaderMessage::expectCtNoEnforce,
     {2018041006, W, security, plain,
      u"A \"{1}\" HTTP header does not include the \"enforce\" directive nor does it include the \"report-uri\" "
      u"directive. This means that compliance will not be enforced and no reporting of failures will occur."}},
    // security headers
    {HeaderMessage::hstsSentTwice, {2019030700, E, security, plain, sentTwice}},
    {HeaderMessage::hstsMaxAgeZero,
     {2019030701, W, security, plain,
      u"A \"{1}\" HTTP header was sent with a max-age of 0 seconds. This will cancel HSTS. Make sure this is what you "
      u"want."}},
    {HeaderMessage::hstsMaxAgeShort,
     {2019030607, W, security, plain,
      u"A \"{1}\" HTTP header was sent with a max-age of only {2} seconds. The recommended minimum max-age value is "
      u"10368000 seconds (120 days). The recommended ideal value is 31536000 seconds (one year) or longer."}},
    {HeaderMessage::hstsMaxAgeBelowIdeal,
     {2019030608, M, security, plain,
      u"A \"{1}\" HTTP header was sent with a max-age of {2} seconds. The recommended ideal max-age value is "
      u"31536000 seconds (one year) or longer."}},
    {HeaderMessage::hstsInvalid, {2019030604, E, security, plain, invalidDirectives}},
    {HeaderMessage::hstsMissing, {2019030605, E, security, plain, missingSemicolons}},
    {HeaderMessage::hstsNoIncludeSubDomains,
     {2019030606, W, security, plain,
      u"A \"{1}\" HTTP header was sent without the optional includeSubDomains directive. It is considered best "
      u"practice to use this directive whenever possible to signal the UA that the HSTS Policy applies to this HSTS "
      u"Host as well as any subdomains of the host's domain name."}},
    {HeaderMessage::pinsBadBase64,
     {2017072709, E, security, plain, u"A \"{1}\" HTTP header contains bad base64 encoding in {2}."}},
    {HeaderMessage::pinsInvalid, {2017072707, E, security, plain, invalidDirectives}},
    {HeaderMessage::pinsMissing, {2017072708, E, security, plain, missingSemicolons}},
    {HeaderMessage::pinsTooFew,
     {2018041001, E, security, plain,
      u"A \"{1}\" HTTP header was sent but it does not include the minimum number of pin-sha256 directives. The HPKP "
      u"policy requires hashes of the subject public key info of one of the certificates in the website's authentic "
      u"X.509 public key certificate chain and at least one backup key in pin-sha256 directives."}},
    {HeaderMessage::pinsLegacy,
     {2018041000, W, security, raised,
      u"The \"{1}\" HTTP header is now considered a legacy/obsolete header due to usability issues which render this "
      u"security mechanism difficult (and potentially dangerous) to use. We recommend removing this header."}},
    {HeaderMessage::referrerPolicySentTwice,
     {2016063003, W, security, plain,
      u"The \"Referrer-Policy\" HTTP header was sent more than once. This may not be what is intended (unless it's for "
      u"backward compatibility)."}},
    {HeaderMessage::referrerPolicyEmpty,
     {2017072605, W, security, plain,
      u"A \"Referrer-Policy\" HTTP header with no value was sent. It is recommended that the referrer policy be "
      u"explicitly set. Consider setting it to the standard user agent default which is "
      u"\"no-referrer-when-downgrade\"."}},
    {HeaderMessage::referrerPolicyUnknown,
     {2016063004, E, security, plain,
      u"A \"Referrer-Policy\" HTTP header was sent with a value of \"{1}\", but the expected value is one of: {2}."}},
    {HeaderMessage::referrerPolicyUnsafeUrl,
     {2017072601, W, security, plain,
      u"A \"Referrer-Policy\" HTTP header with the value \"unsafe-url\" was sent. This directive could leak private "
      u"information from HTTPS resource URLs to insecure origins. Carefully consider the impact of this directive."}},
    {HeaderMessage::permissionsPolicyProblems, {2023110201, D, headers, plain, permissionsPolicyProblemsText}},
    {HeaderMessage::permissionsPolicyEmptyProblems, {2023110202, D, headers, plain, permissionsPolicyProblemsText}},
    {HeaderMessage::serverDetails,
     {2016012901, W, security, plain,
      u"A \"{1}\" HTTP header was sent with a value of \"{2}\". These server details serve little purpose and, for "
      u"security reasons, may not be desirable to announce (it also increases data transmission)."}},
    {HeaderMessage::xContentTypeOptionsValue,
     {2017072604, E, security, plain,
      u"An \"X-Content-Type-Options\" HTTP header was sent with a value of \"{2}\". The expected value is "
      u"\"nosniff\"."}},
    {HeaderMessage::xFrameOptionsValue,
     {2017072702, E, security, plain,
      u"An \"X-Frame-Options\" HTTP header was sent with a value of \"{2}\", but the expected value is one of the "
      u"following: DENY, SAMEORIGIN."}},
    {HeaderMessage::xXssProtectionObsolete,
     {2023060304, W, security, grows,
      u"An \"X-XSS-Protection\" HTTP header was sent but this header is non-standard, obsolete, and largely "
      u"unnecessary in modern browsers. Unless \"X-XSS-Protection\" is needed to support older or obsolete browsers, "
      u"use instead a strong \"Content-Security-Policy\" header that disables the use of inline JavaScript "
      u"('unsafe-inline')."}},
    {HeaderMessage::xXssProtectionValue,
     {2017072704, E, security, plain,
      u"An \"X-XSS-Protection\" HTTP header was sent with a value of \"{2}\", but the expected value is one of: "
      u"\"0\", \"1\", \"1; mode=block\", or \"1; report=<reporting-URI>\" (this last value is Chromium only)."}},
    // links, dates and other values
    {HeaderMessage::linkNotExtracted,
     {2016040600, E, parsing, plain,
      u"Could not extract a link from the HTTP header \"{1}\". Please check the format of this header."}},
    {HeaderMessage::linkOpenQuote,
     {2025111000, E, parsing, plain, u"Could not extract a quoted string from the HTTP header \"{1}\"."}},
    {HeaderMessage::refreshSyntax,
     {2025103101, E, headers, plain,
      u"A \"{1}\" HTTP header was sent with a value of \"{2}\". The syntax appears to be invalid."}},
    {HeaderMessage::speculationRulesUnquoted,
     {-1, E, headers, plain,
      u"A \"{1}\" HTTP header appears to contains an unquoted link when the link must be quoted. The unquoted link "
      u"is: {2}"}},
    {HeaderMessage::urlQuoted,
     {-1, E, headers, plain,
      u"A \"{1}\" HTTP header appears to contains a quoted link when the link must not be quoted. The quoted link "
      u"is: {2}"}},
    {HeaderMessage::dateValue, {2025103104, E, headers, plain, httpDate}},
    {HeaderMessage::expiresValue, {2025103102, E, headers, plain, httpDate}},
    {HeaderMessage::lastModifiedValue, {2025103103, E, headers, plain, httpDate}},
    {HeaderMessage::retryAfterSentTwice,
     {2023060600, W, headers, plain,
      u"The \"Retry-After\" HTTP header was sent more than once. This may not be what is intended."}},
    {HeaderMessage::retryAfterEmpty,
     {2023060601, E, headers, plain,
      u"A \"Retry-After\" HTTP header with no value was sent. The value must be <delay-seconds> or <http-date>."}},
    {HeaderMessage::retryAfterValue,
     {2023060602, E, headers, plain,
      u"A \"Retry-After\" HTTP header was sent with a value of \"{2}\". The expected value is <delay-seconds> or "
      u"<http-date>."}},
    {HeaderMessage::attributionSourceJson, {2025102900, E, headers, plain, jsonString}},
    {HeaderMessage::attributionTriggerJson, {2025102901, E, headers, plain, jsonString}},
    {HeaderMessage::transferEncodingUnknown, {2025103000, W, headers, plain, unknownDirectives}},
    {HeaderMessage::largeAllocationValue,
     {2017073003, E, headers, plain,
      u"A \"Large-Allocation\" HTTP header was sent with a value of \"{2}\", but the expected value is a positive "
      u"integer that specifies the expected size of the allocation to be performed in megabytes (or 0 if "
      u"uncertain)."}},
    {HeaderMessage::pragmaRequestOnly,
     {2017073001, W, headers, plain,
      u"A \"Pragma\" HTTP header was sent with the server response but this header is only defined as applicable to "
      u"requests from a client. Consider the \"Cache-Control\" header instead unless \"Pragma\" is needed for "
      u"backwards compatibility."}},
    {HeaderMessage::pragmaValue,
     {2017073000, E, headers, plain,
      u"A \"Pragma\" HTTP header was sent with a value of \"{2}\". The expected value is \"no-cache\"."}},
    {HeaderMessage::setLoginValue,
     {2025103004, E, headers, plain,
      u"An \"{1}\" HTTP header was sent with a value of \"{2}\". The expected value is {3}."}},
    {HeaderMessage::xDnsPrefetchControlValue,
     {2016110200, E, headers, plain,
      u"An \"X-DNS-Prefetch-Control\" HTTP header was sent with a value of \"{2}\". The expected value is \"on\" or "
      u"\"off\"."}},
    {HeaderMessage::xUaCompatibleObsolete,
     {2023060302, W, headers, grows,
      u"An \"X-UA-Compatible\" HTTP header was sent but this header is obsolete and not supported by modern browsers. "
      u"We recommend that this header not be used unless it's actually needed for legacy Internet Explorer support."}},
};
// The lookup in headerMessage uses only the position, so a misplaced row would give a wrong
// number, kind and text without any failure at run time. If the rows of dateValue and expiresValue
// changed places, for example, their texts would look the same and only the numbers would be
// wrong. This check turns such a slip into a build error.
static_assert(rowsInPlace(messages), "a row of the message table is not in the place of its message");

constexpr TableRow<HeaderSentence, const char16_t *> sentences[] = {
    {HeaderSentence::experimentalLimited, u"has limited support"},
    {HeaderSentence::experimentalMaybeNone, u"may have limited or no support"},
    {HeaderSentence::useSourceMap, u"Use the \"SourceMap\" header instead."},
    {HeaderSentence::separateWithSemicolons, u"Be sure to separate directives with semicolons."},
    {HeaderSentence::separateWithCommas, u"Be sure to separate directives with commas."},
    {HeaderSentence::fullValue, u" The full header value is: '{1}'."},
    {HeaderSentence::hstsExplanation,
     u"This header (often abbreviated as HSTS) informs browsers that the site should only be accessed using HTTPS. "
     u"The recommended value is \"Strict-Transport-Security: max-age=31536000; includeSubDomains\" (for 365 days)."},
    {HeaderSentence::permissionsPolicyExplanation,
     u"This header allows a site to control what functionality can and cannot be used on a website."},
    {HeaderSentence::referrerPolicyExplanation,
     u"This header allows a site to control how much information the browser includes in its requests when "
     u"navigating away from a document."},
    {HeaderSentence::xContentTypeOptionsExplanation,
     u"This header is widely supported and can be used to prevent XSS attacks caused by MIME type sniffing."},
    {HeaderSentence::xFrameOptionsExplanation,
     u"This header provides a legacy way of specifying whether or not a browser should be allowed to render a page in "
     u"a <frame>, <iframe>, <embed>, or <object>. This can be used to avoid clickjacking attacks that can occur when a "
     u"site's content is embedded into other sites. This header is obsoleted by the frame-ancestors CSP directive in "
     u"supporting browsers."},
    {HeaderSentence::xXssProtectionExplanation,
     u"This header can be used to stop pages from loading when they detect reflected cross-site scripting (XSS) "
     u"attacks."},
    {HeaderSentence::cspExplanation,
     u"This header allows webmasters to control resources that the user agent is allowed to load for a given page."},
    {HeaderSentence::considerSetting, u"Consider setting this header."},
    {HeaderSentence::considerNosniff, u"Consider setting this header (the value must be \"nosniff\")."},
    {HeaderSentence::considerSameOrigin, u"Consider using \"X-Frame-Options: SAMEORIGIN\"."},
    {HeaderSentence::recommendModeBlock, u"We recommend setting this header to \"1; mode=block\"."},
    {HeaderSentence::cacheExtended,
     u"Infrequently changing files like CSS, JavaScript, and image files can benefit from browser caching to speed up "
     u"page load times. Website speed is important for SEO. Consider using the \"Cache-Control\" HTTP header with an "
     u"appropriate cache time (like max-age=604800 or longer) to speed up page load time."},
    {HeaderSentence::cacheShort, u"This may slow down page load times and negatively affect search engine rankings."},
    {HeaderSentence::serverAdvice,
     u"Consider configuring the server not to send this header. Search the web for \"remove HTTP Server header\" for "
     u"more information."},
    {HeaderSentence::allowFromAdvice,
     u"Do not use the obsolete ALLOW-FROM <uri> value. It is obsolete and does not work in modern browsers; use the "
     u"Content-Security-Policy header and frame-ancestors directive instead."},
    {HeaderSentence::linkAdvice,
     u"The URL must be enclosed in angle brackets (<>). Example HTTP 'Link' header: Link: <{1}>; rel=\"canonical\""},
    {HeaderSentence::quotedStringAdvice,
     u"Check the syntax of this header and ensure all quoted strings are properly quoted."},
    {HeaderSentence::jsonSyntax, u" Check the syntax of the following <json-string>: {1}"},
    {HeaderSentence::pragmaFullHeader, u"The full header sent was: {1}"},
};
static_assert(rowsInPlace(sentences), "a row of the sentence table is not in the place of its sentence");

} // namespace

// The enum value is used as the index without a range check, so the argument has to be a real
// HeaderMessage; a number cast to the enum could read past the table. The reference points into a
// constant table that lasts as long as the program, so callers may keep it.
const HeaderMessageEntry &headerMessage(HeaderMessage message) { return messages[static_cast<size_t>(message)].entry; }

// Returns the sentence as written, with any {1} still in it. checkPragma and checkLink pass the
// result to appendMessageText together with the argument for that place. The pointer leads to a
// string literal, so it stays valid and nobody has to free it. As with headerMessage, the index is
// not checked.
const char16_t *headerSentence(HeaderSentence sentence) { return sentences[static_cast<size_t>(sentence)].entry; }

} // namespace http_headers
