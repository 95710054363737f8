#pragma once
// The message table of the HTTP response header checker (http_header_checker.h): every message's number, kind,
// category, flags word and text template, and the sentences that messages end with. The checkers fill a template's
// fields ({1}, {2}, {3}: appendMessageText of engine/core/message_table.h) and append the sentences the rules name.
#include <cstdint>

namespace http_headers {

// Kind words of a message (the program message sink's request types); fromDetails: the kind a policy check leaves
// in its details value.
inline constexpr uint32_t kindError = 16;
inline constexpr uint32_t kindWarning = 8;
inline constexpr uint32_t kindMessage = 64;
inline constexpr uint32_t fromDetails = 0;

// Category numbers.
inline constexpr int32_t categorySearchEngine = 21;
inline constexpr int32_t categorySecurity = 44;
inline constexpr int32_t categoryParsing = 59;
inline constexpr int32_t categoryHttpHeaders = 60;

// Flags words: delivered; with a "||" section; raised to an error in standards-compliant mode; raised and numbered
// one higher when raised.
inline constexpr int32_t flagsDeliver = 0x1;
inline constexpr int32_t flagsSections = 0x2000001;
inline constexpr int32_t flagsRaised = 0x101;
inline constexpr int32_t flagsRaisedNumberGrows = 0x4000101;

enum class HeaderMessage : uint8_t {
  // the walk: {1} the header name as written, or the whole line for the server details
  refererPolicyMisspelled,
  setCookie2Obsolete,
  setCookie2ObsoleteStandards,
  poweredBy,        // {1} the whole line
  aspNetVersion,    // {1} the whole line
  aspNetMvcVersion, // {1} the whole line
  // missing and repeated headers ({1} the count)
  cspSentTimes,
  cspReportOnlySentTimes,
  noStrictTransportSecurity,
  noPermissionsPolicy,
  noReferrerPolicy,
  noXContentTypeOptions,
  noXFrameOptions,
  noXXssProtection,
  noContentSecurityPolicy,
  // the Cache-Control summary
  noCacheControl,
  cacheControlNoStore,
  cacheControlShortMaxAge,
  // secure-context notes ({1} the name)
  acceptChSecureContext,
  acceptChLifetimeSecureContext,
  clearSiteDataSecureContext,
  expectCtSecureContext,
  publicKeyPinsSecureContext,
  // deprecated notes ({1} the name)
  acceptChLifetimeDeprecated,
  expectCtDeprecated,
  largeAllocationDeprecated,
  pragmaDeprecated,
  contentDprDeprecated,
  digestDeprecated,
  reportToDeprecated,
  tkDeprecated,
  useAsDictionaryDeprecated,
  wantDigestDeprecated,
  warningDeprecated,
  xSourceMapDeprecated,
  // experimental notes ({1} the name, {2} the wording)
  attributionSourceExperimental,
  attributionTriggerExperimental,
  criticalChExperimental,
  nelExperimental,
  noVarySearchExperimental,
  observeBrowsingTopicsExperimental,
  supportsLoadingModeExperimental,
  permissionsPolicyExperimental,
  speculationRulesExperimental,
  // non-standard and limited-support notes ({1} the name)
  xXssProtectionNonStandard,
  xDnsPrefetchControlNonStandard,
  reportingEndpointsLimited,
  trailerLimited,
  // duplicate directives ({1} the name, {2} the directive)
  expectCtDuplicateEnforce,
  expectCtDuplicateMaxAge,
  expectCtDuplicateReportUri,
  hstsDuplicateIncludeSubDomains,
  hstsDuplicatePreload,
  hstsDuplicateMaxAge,
  pinsDuplicateIncludeSubDomains,
  pinsDuplicateMaxAge,
  pinsDuplicateReportUri,
  // value checks of Accept-CH to Feature-Policy ({1} the name, {2} the value or the list, {3} the expected values)
  acceptChUnknownHints,
  acceptRangesValue,
  allowCredentialsValue,
  allowMethodsInvalid,
  allowOriginNull,
  maxAgeValue,
  ageValue,
  allowInvalid,
  contentEncodingUnknown,
  contentLengthValue,
  embedderPolicyValue,
  openerPolicyValue,
  resourcePolicyValue,
  cacheMissingSeconds, // {2} the directive
  cacheInvalidSeconds, // {2} the directive
  cacheMaxAgeAgain,    // {2} the new number, {3} the old one
  cacheUnknown,
  cacheAvoided,
  cacheMustUnderstand,
  clearSiteDataUnquoted,
  clearSiteDataUnknown,
  cspProblems, // {1} the details' text
  cspEmptyProblems,
  cspReportOnlyProblems,
  cspReportOnlyEmptyProblems,
  featurePolicyRenamed,
  featurePolicyProblems,
  featurePolicyEmptyProblems,
  expectCtSentTwice,
  expectCtRelativeReportUri,
  expectCtInvalid,
  expectCtMissing, // {2} the missing directives
  expectCtNoEnforce,
  // security headers
  hstsSentTwice,
  hstsMaxAgeZero,
  hstsMaxAgeShort,      // {2} the number
  hstsMaxAgeBelowIdeal, // {2} the number
  hstsInvalid,
  hstsMissing,
  hstsNoIncludeSubDomains,
  pinsBadBase64, // {2} the directive
  pinsInvalid,
  pinsMissing,
  pinsTooFew,
  pinsLegacy,
  referrerPolicySentTwice,
  referrerPolicyEmpty,
  referrerPolicyUnknown, // {1} the token, {2} the accepted policies
  referrerPolicyUnsafeUrl,
  permissionsPolicyProblems, // {1} the details' text
  permissionsPolicyEmptyProblems,
  serverDetails,
  xContentTypeOptionsValue,
  xFrameOptionsValue,
  xXssProtectionObsolete,
  xXssProtectionValue,
  // links, dates and other values
  linkNotExtracted, // {1} the line as received
  linkOpenQuote,    // {1} the line as received
  refreshSyntax,
  speculationRulesUnquoted, // {2} the piece
  urlQuoted,                // {2} the value
  dateValue,
  expiresValue,
  lastModifiedValue,
  retryAfterSentTwice,
  retryAfterEmpty,
  retryAfterValue,
  attributionSourceJson,
  attributionTriggerJson,
  transferEncodingUnknown,
  largeAllocationValue,
  pragmaRequestOnly,
  pragmaValue,
  setLoginValue,
  xDnsPrefetchControlValue,
  xUaCompatibleObsolete,
  count
};

enum class HeaderSentence : uint8_t {
  experimentalLimited, // the wordings of the experimental note
  experimentalMaybeNone,
  useSourceMap, // the extra text of the X-SourceMap note
  separateWithSemicolons,
  separateWithCommas,
  fullValue, // {1} the value
  // the explanations and advice of the missing-header messages
  hstsExplanation,
  permissionsPolicyExplanation,
  referrerPolicyExplanation,
  xContentTypeOptionsExplanation,
  xFrameOptionsExplanation,
  xXssProtectionExplanation,
  cspExplanation,
  considerSetting,
  considerNosniff,
  considerSameOrigin,
  recommendModeBlock,
  cacheExtended, // the Cache-Control summary's endings with and without extended information
  cacheShort,
  serverAdvice,
  allowFromAdvice,
  linkAdvice, // {1} the example page
  quotedStringAdvice,
  jsonSyntax,       // {1} the value
  pragmaFullHeader, // {1} the line as received
  count
};

struct HeaderMessageEntry {
  int32_t number; // -1: none
  uint32_t kind;  // kindError, kindWarning, kindMessage, or fromDetails
  int32_t category;
  int32_t flags;
  const char16_t *text;
};

const HeaderMessageEntry &headerMessage(HeaderMessage message);
const char16_t *headerSentence(HeaderSentence sentence);

} // namespace http_headers
