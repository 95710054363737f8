// The three policy checkers. Texts are read as views into the caller's policy text, trimmed; findings copy the parts
// they quote. Names are looked up in sorted tables, repeated values through hashed sets.
#include "engine/values/policy_checkers.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "base/error_info.h"
#include "base/list_join.h"
#include "engine/rules/var_store.h"
#include "engine/rules/var_store_array.h"
#include "engine/values/ascii_names.h"
#include "platform/text.h"

namespace values {

using ascii_names::beginsNoCase;
using ascii_names::equalsNoCase;
using ascii_names::findSorted;
using ascii_names::isSortedList;
using std::u16string_view;

namespace {

// Checks Content-Security-Policy, Feature-Policy and Permissions-Policy texts and describes what
// is wrong with them. A checker does its whole work in its constructor: it clears details, splits
// the policy into directives, compares names and values with the constant tables and gathers
// findings. PolicyFindings::finish then writes the text and type of the findings into details and
// gives valid, which a mere warning also makes false. Bit 0 of mode means a meta element for
// Content-Security-Policy, but a comma-separated list of policies for the other two.
constexpr int32_t kindError = 16;
constexpr int32_t kindWarning = 8;

// --- tables -------------------------------------------------------------------------------------------------------

enum class Status : uint8_t { current, deprecated, experimental, obsolete };

// One row of cspRows. An unrecognised directive has no row, so the index must be tested for being
// negative before a row is read.
struct CspDirective {
  Status status;
  bool metaIgnored; // a meta element cannot set it
  // 1 has its values checked as a source list; 2 (frame-ancestors) accepts 'self' and a lone
  // 'none' as its quoted values; 0 gets no source keyword check, though nonce and hash digests are
  // still decoded. Unrecognised directives count as 0.
  int8_t directiveClass;
};

// The CSP directives, sorted by name, with their rows below in the same order.
constexpr u16string_view cspNames[] = {
    u"base-uri", u"block-all-mixed-content", u"child-src", u"connect-src", u"default-src", u"disown-opener",
    u"fenced-frame-src", u"font-src", u"form-action", u"frame-ancestors", u"frame-src", u"img-src", u"manifest-src",
    u"media-src", u"navigate-to", u"object-src", u"plugin-types", u"prefetch-src", u"referrer", u"reflected-xss",
    u"report-to", u"report-uri", u"require-sri-for", u"require-trusted-types-for", u"sandbox", u"script-src",
    u"script-src-attr", u"script-src-elem", u"style-src", u"style-src-attr", u"style-src-elem", u"trusted-types",
    u"upgrade-insecure-requests", u"webrtc", u"worker-src",
};
// Row i belongs to cspNames[i]. A new directive must go in at the same index in both arrays; the
// assertions below compare the lengths and check the order of the names, but cannot notice two
// rows that were swapped.
constexpr CspDirective cspRows[] = {
    {Status::current, false, 1},      // base-uri
    {Status::deprecated, false, 0},   // block-all-mixed-content
    {Status::current, false, 1},      // child-src
    {Status::current, false, 1},      // connect-src
    {Status::current, false, 1},      // default-src
    {Status::current, false, 0},      // disown-opener
    {Status::experimental, false, 1}, // fenced-frame-src
    {Status::current, false, 1},      // font-src
    {Status::current, false, 1},      // form-action
    {Status::current, true, 2},       // frame-ancestors
    {Status::current, false, 1},      // frame-src
    {Status::current, false, 1},      // img-src
    {Status::current, false, 1},      // manifest-src
    {Status::current, false, 1},      // media-src
    {Status::obsolete, false, 0},     // navigate-to
    {Status::current, false, 1},      // object-src
    {Status::obsolete, false, 0},     // plugin-types
    {Status::deprecated, false, 0},   // prefetch-src
    {Status::obsolete, false, 0},     // referrer
    {Status::obsolete, false, 0},     // reflected-xss
    {Status::current, false, 0},      // report-to
    {Status::deprecated, true, 0},    // report-uri
    {Status::obsolete, false, 0},     // require-sri-for
    {Status::experimental, false, 0}, // require-trusted-types-for
    {Status::current, true, 0},       // sandbox
    {Status::current, false, 1},      // script-src
    {Status::current, false, 1},      // script-src-attr
    {Status::current, false, 1},      // script-src-elem
    {Status::current, false, 1},      // style-src
    {Status::current, false, 1},      // style-src-attr
    {Status::current, false, 1},      // style-src-elem
    {Status::experimental, false, 0}, // trusted-types
    {Status::current, false, 0},      // upgrade-insecure-requests
    {Status::current, false, 0},      // webrtc
    {Status::current, false, 1},      // worker-src
};
static_assert(std::size(cspNames) == 35 && std::size(cspRows) == std::size(cspNames));
// findSorted relies on this order; a name out of place could be missed and its directive reported
// as unrecognised.
static_assert(isSortedList(cspNames, std::size(cspNames)));

// The rows that steps single out by name.
constexpr int cspRow(u16string_view name) { return findSorted(cspNames, std::size(cspNames), name); }
// These indexes are worked out at compile time and move with the table. A name absent from
// cspNames would give a negative index, the same range as an unrecognised directive, which is why
// the comparisons further down also ask for directive >= 0.
constexpr int blockAllMixedContent = cspRow(u"block-all-mixed-content");
constexpr int pluginTypes = cspRow(u"plugin-types");
constexpr int referrer = cspRow(u"referrer");
constexpr int reportTo = cspRow(u"report-to");
constexpr int reportUri = cspRow(u"report-uri");
constexpr int requireSriFor = cspRow(u"require-sri-for");
constexpr int sandbox = cspRow(u"sandbox");
constexpr int upgradeInsecureRequests = cspRow(u"upgrade-insecure-requests");
constexpr int webrtc = cspRow(u"webrtc");

constexpr u16string_view sandboxKeywords[] = {
    u"allow-downloads", u"allow-downloads-without-user-activation", u"allow-forms", u"allow-modals",
    u"allow-orientation-lock", u"allow-pointer-lock", u"allow-popups", u"allow-popups-to-escape-sandbox",
    u"allow-presentation", u"allow-same-origin", u"allow-scripts", u"allow-storage-access-by-user-activation",
    u"allow-top-navigation", u"allow-top-navigation-by-user-activation",
    u"allow-top-navigation-to-custom-protocols",
};
// The count catches an entry lost or added by accident, and the order is what the lookup by
// findSorted needs. The same pair of checks guards the other name lists.
static_assert(std::size(sandboxKeywords) == 15 && isSortedList(sandboxKeywords, std::size(sandboxKeywords)));

// The quotes are part of the entries because tokens are looked up with theirs. 'none' is left out
// on purpose of the lookup: checkCspSourceList treats it apart, as it is valid alone and an error
// beside other values.
constexpr u16string_view sourceKeywords[] = {
    u"'report-sample'", u"'self'", u"'strict-dynamic'", u"'unsafe-allow-redirects'", u"'unsafe-eval'",
    u"'unsafe-hashes'", u"'unsafe-inline'", u"'wasm-unsafe-eval'",
};
static_assert(std::size(sourceKeywords) == 8 && isSortedList(sourceKeywords, std::size(sourceKeywords)));

// Each prefix includes the opening quote and the '-'. None is the beginning of another, so a token
// matches at most one and their order does not matter.
constexpr u16string_view hashPrefixes[] = {u"'nonce-", u"'sha256-", u"'sha384-", u"'sha512-"};

constexpr u16string_view featurePolicyFeatures[] = {
    u"accelerometer", u"ambient-light-sensor", u"autoplay", u"battery", u"camera", u"clipboard-read",
    u"clipboard-write", u"display-capture", u"document-domain", u"encrypted-media", u"execution-while-not-rendered",
    u"execution-while-out-of-viewport", u"focus-without-user-activation", u"fullscreen", u"gamepad",
    u"geolocation", u"gyroscope", u"layout-animations", u"legacy-image-formats", u"magnetometer", u"microphone",
    u"midi", u"navigation-override", u"oversized-images", u"payment", u"picture-in-picture",
    u"publickey-credentials-get", u"screen-wake-lock", u"speaker", u"speaker-selection", u"sync-xhr",
    u"unoptimized-images", u"unsized-media", u"usb", u"vibrate", u"vr", u"wake-lock", u"web-share", u"webauthn",
    u"xr", u"xr-spatial-tracking",
};
static_assert(std::size(featurePolicyFeatures) == 41);
static_assert(isSortedList(featurePolicyFeatures, std::size(featurePolicyFeatures)));

constexpr u16string_view permissionsPolicyDirectives[] = {
    u"accelerometer", u"ambient-light-sensor", u"aria-notify", u"autoplay", u"battery", u"bluetooth", u"camera",
    u"captured-surface-control", u"clipboard-read", u"clipboard-write", u"compute-pressure",
    u"cross-origin-isolated", u"deferred-fetch", u"deferred-fetch-minimal", u"display-capture",
    u"document-domain", u"encrypted-media", u"fullscreen", u"gamepad", u"geolocation", u"gyroscope", u"hid",
    u"identity-credentials-get", u"idle-detection", u"local-fonts", u"magnetometer", u"microphone", u"midi",
    u"on-device-speech-recognition", u"otp-credentials", u"payment", u"picture-in-picture",
    u"publickey-credentials-create", u"publickey-credentials-get", u"screen-wake-lock", u"serial",
    u"speaker-selection", u"storage-access", u"summarizer", u"usb", u"web-share", u"window-management",
    u"xr-spatial-tracking",
};
static_assert(std::size(permissionsPolicyDirectives) == 43);
static_assert(isSortedList(permissionsPolicyDirectives, std::size(permissionsPolicyDirectives)));

// Consulted when a name is not in permissionsPolicyDirectives, and it changes just the wording of
// the warning. Feature-Policy has its own list: "speaker" is recognised there but obsolete here.
constexpr u16string_view obsoletePermissionsPolicyDirectives[] = {
    u"attribution-reporting", u"browsing-topics", u"execution-while-not-rendered",
    u"execution-while-out-of-viewport", u"interest-cohort", u"speaker", u"vibrate", u"vr", u"window-placement",
};
static_assert(std::size(obsoletePermissionsPolicyDirectives) == 9);
static_assert(isSortedList(obsoletePermissionsPolicyDirectives, std::size(obsoletePermissionsPolicyDirectives)));

template <size_t N> bool inList(const u16string_view (&list)[N], u16string_view name) {
  return findSorted(list, N, name) >= 0;
}

// --- text helpers -------------------------------------------------------------------------------------------------

bool isSpace(char16_t c) { return u16::isSpace(c); }
// The units that end a directive or feature name, and that are skipped after one.
bool isNameEnd(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r' || c == u' '; }
bool isSkippedAfterName(char16_t c) { return c == u'\t' || c == u'\n' || c == u'\r' || c == u' '; }

// Returns a part of the same text without copying, so the result lives as long as the caller's
// text. Text of nothing but white space gives an empty view: first reaches last and the second
// loop does not run.
u16string_view trimmed(u16string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && isSpace(text[first])) ++first;
  while (last > first && isSpace(text[last - 1])) --last;
  return text.substr(first, last - first);
}

// Calls piece(view) for every piece of text between separators (empty pieces included).
template <typename Piece> void splitAt(u16string_view text, char16_t separator, Piece piece) {
  // "a;;b" gives "a", "" and "b", and an empty text gives one empty piece. Callers decide what an
  // empty piece means: Content-Security-Policy skips it, the other two policies report it.
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == u16string_view::npos) {
      piece(text.substr(start));
      return;
    }
    piece(text.substr(start, at - start));
    start = at + 1;
  }
}

// The white-space-separated tokens of text, empty ones dropped.
void splitTokens(u16string_view text, std::vector<u16string_view> &out) {
  // Callers reuse one vector for many directives, so the old tokens must go first or they would be
  // judged under the next name.
  out.clear();
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isSpace(text[i])) ++i;
    const size_t start = i;
    while (i < text.size() && !isSpace(text[i])) ++i;
    // The run is empty here when the text ends in white space; nothing is added then.
    if (i > start) out.push_back(text.substr(start, i - start));
  }
}

// The leading run of ASCII letters, digits and '-'.
u16string_view leadingName(u16string_view text) {
  // Stops at the first other character, not just at white space: "camera=(self)" gives "camera"
  // and leaves "=(self)" to the caller. The result is empty when the text begins with something
  // else.
  size_t n = 0;
  while (n < text.size() && (ascii_names::isLetter(text[n]) || ascii_names::isDigit(text[n]) || text[n] == u'-')) ++n;
  return text.substr(0, n);
}

bool isQuotedToken(u16string_view token) {
  // The length test keeps a single quote character from serving as both the opening and the
  // closing quote.
  return token.size() >= 2 && token.front() == u'\'' && token.back() == u'\'';
}

// Passes the length along because a view into the policy has no terminator at its end.
StrStore &append(StrStore &text, u16string_view part) { return text.appendChars(part.data(), part.size()); }

// "directive "{name}" + rest.
StrStore directiveFinding(u16string_view name, const char16_t *rest) {
  // rest follows the closing quote directly, so it has to bring its own leading space.
  StrStore text(u"directive \"");
  append(text, name).appendText(u"\"").appendText(rest);
  return text;
}

// A token as findings show it: longer than 64 characters, its first 61 and "...".
StrStore shownToken(u16string_view token) {
  StrStore text;
  // 61 characters and the three dots make 64, so a shortened token is as long as the longest one
  // shown whole.
  if (token.size() > 64) append(text, token.substr(0, 61)).appendText(u"...");
  else append(text, token);
  return text;
}

// A list of values: each in double quotes, ", " between them and "and " before the last; two joined by " and ".
void appendValueList(StrStore &text, const std::vector<u16string_view> &values) {
  for (size_t i = 0; i < values.size(); ++i) {
    // Two values give "a" and "b"; three give "a", "b", and "c". The test for two must come first,
    // because the second of two is also the last and would otherwise get the comma.
    if (i > 0) text.appendText(values.size() == 2 ? u" and " : (i + 1 == values.size() ? u", and " : u", "));
    append(text.appendChar(u'"'), values[i]).appendChar(u'"');
  }
}

// Hashing of names ignoring the case of ASCII letters.
struct NoCaseHash {
  size_t operator()(u16string_view text) const {
    size_t hash = 1469598103934665603ULL;
    // Folds each character before mixing it in. Values that NoCaseEqual calls equal must hash
    // alike, or the maps would keep them as separate entries and miss the repetition.
    for (char16_t c : text) hash = (hash ^ ascii_names::lower(c)) * 1099511628211ULL;
    return hash;
  }
};
struct NoCaseEqual {
  bool operator()(u16string_view a, u16string_view b) const { return equalsNoCase(a, b); }
};

// The values that occur more than once, each once, in the form and order of their first occurrence.
template <typename Hash, typename Equal> std::vector<u16string_view> repeatedValues(const std::vector<u16string_view> &values) {
  // Counts first and collects in a second pass, which keeps the order of the policy text. With
  // NoCaseHash and NoCaseEqual, the values A, b, a count 2 for A and 1 for b; the second pass
  // lists "A" at its first place, and listed stops "a" from being added again. The keys are views,
  // so the text behind values must outlive the call.
  std::unordered_map<u16string_view, size_t, Hash, Equal> counts;
  counts.reserve(values.size());
  for (u16string_view value : values) ++counts[value];
  std::vector<u16string_view> repeated;
  std::unordered_set<u16string_view, Hash, Equal> listed;
  for (u16string_view value : values)
    if (counts[value] > 1 && listed.insert(value).second) repeated.push_back(value);
  return repeated;
}
std::vector<u16string_view> repeatedExactly(const std::vector<u16string_view> &values) {
  return repeatedValues<std::hash<u16string_view>, std::equal_to<u16string_view>>(values);
}
std::vector<u16string_view> repeatedNoCase(const std::vector<u16string_view> &values) {
  return repeatedValues<NoCaseHash, NoCaseEqual>(values);
}

// The allow-list's repeated values (ignoring case): one warning naming them.
void reportRepeatedAllowListValues(PolicyFindings &findings, u16string_view name,
                                   const std::vector<u16string_view> &values) {
  // Fewer than two values cannot repeat, so the common short lists are done without building the
  // hash tables.
  if (values.size() < 2) return;
  const std::vector<u16string_view> repeated = repeatedNoCase(values);
  if (repeated.empty()) return;
  StrStore text(u"the allow-list for \"");
  append(text, name).appendText(repeated.size() == 1 ? u"\" contains a duplicate value: " : u"\" contains duplicate values: ");
  appendValueList(text, repeated);
  findings.addWarning(text);
}

// The errors of "*" or the none keyword used with other values.
void reportAloneValues(PolicyFindings &findings, u16string_view name, size_t count, bool star, bool none) {
  // count is the number of values including repeats, so "* *" is an error here as well as a
  // duplicate. When both * and the none keyword occur, the error about * is the one given.
  if (count < 2) return;
  StrStore text(u"the allow-list for \"");
  append(text, name);
  if (star) {
    findings.addError(text.appendText(u"\" uses * (enable for all origins) along with other values when * must be "
                                      u"used alone"));
  } else if (none) {
    findings.addError(text.appendText(u"\" uses 'none' (disable for all origins) along with other values when "
                                      u"'none' must be used alone"));
  }
}

// The checks of an origin after its characters passed: the scheme. trailer ends the no-scheme error.
void checkOriginScheme(PolicyFindings &findings, u16string_view value, const char16_t *trailer) {
  if (beginsNoCase(value, u"http://") || beginsNoCase(value, u"https://")) return;
  StrStore text(u"the origin \"");
  append(text, value);
  if (value.find(u"://") != u16string_view::npos) {
    findings.addWarning(text.appendText(u"\" does not begin with http:// or https:// (ensure that this is correct)"));
  } else {
    findings.addError(text.appendText(u"\" does not contain a scheme followed by \"://\"").appendText(trailer));
  }
}

StrStore characterFinding(u16string_view name, char16_t c) {
  StrStore text(u"the allow-list for \"");
  append(text, name).appendText(u"\" contains a value that uses a character (").appendChar(c);
  return text.appendText(u") that MUST NOT be used (percent-encode these characters)");
}

size_t firstForbidden(u16string_view value) { return value.find_first_of(u"'*,;"); }

// The list step of Feature-Policy and Permissions-Policy: an empty text gives the warning; with mode bit 0 every
// comma-separated piece is one policy (an empty one gives the error), without it the whole text is one.
template <typename Policy>
void checkPolicyList(PolicyFindings &findings, u16string_view policy, int32_t mode, const char16_t *emptyWarning,
                     const char16_t *emptyPieceError, Policy checkPolicy) {
  // policy must arrive trimmed, as the constructors pass it; text of mere white space then counts
  // as empty and gives a warning rather than an error.
  if (policy.empty()) {
    findings.addWarning(StrStore(emptyWarning));
    return;
  }
  if (!(mode & 1)) {
    checkPolicy(policy);
    return;
  }
  // "a, ,b" checks "a" and "b" and reports one error for the blank piece between them. As the
  // split happens here, the texts passed to checkPolicy contain no comma in this mode.
  splitAt(policy, u',', [&](u16string_view rawPiece) {
    const u16string_view piece = trimmed(rawPiece);
    if (piece.empty()) findings.addError(StrStore(emptyPieceError));
    else checkPolicy(piece);
  });
}

// The name of one directive of a Feature-Policy or Permissions-Policy: an empty piece, or one that does not begin
// with a name, gives its error and an empty name.
u16string_view directiveNameOf(PolicyFindings &findings, u16string_view piece, const char16_t *missingNameError) {
  // The error is added here, so callers need do no more than leave the directive when the returned
  // name is empty.
  if (piece.empty()) {
    findings.addError(StrStore(u"missing policy directive where one is expected"));
    return piece;
  }
  const u16string_view name = leadingName(piece);
  if (name.empty()) findings.addError(StrStore(missingNameError));
  return name;
}

// The allow-list of the attribute forms: the values after the name and the TAB, LF, CR and SPACE after it.
void allowListAfterName(u16string_view piece, u16string_view name, std::vector<u16string_view> &values) {
  // name must be the beginning of piece, as directiveNameOf returns it. For "camera 'self'" rest
  // goes from 6 to 7 and the one value is 'self'. Text that touches the name is kept as a value:
  // "camera=x" gives "=x", which later fails as an origin. A name alone leaves an empty list.
  size_t rest = name.size();
  while (rest < piece.size() && isSkippedAfterName(piece[rest])) ++rest;
  splitTokens(piece.substr(rest), values);
}

void setDetailsOf(VarStore *details) {
  // details may be null when the caller wants just the verdict. Clearing it first keeps results of
  // an earlier check from surviving in it.
  if (details) details->setUndefined();
}

} // namespace

// --- findings -----------------------------------------------------------------------------------------------------

void PolicyFindings::addError(const StrStore &finding) {
  // Counted before addWarning applies the listing limit, so an error that is no longer listed
  // still makes finish report the error type.
  ++errorCount;
  addWarning(finding);
}

void PolicyFindings::addWarning(const StrStore &finding) {
  // Findings past listedItems are counted but their text is dropped; finish passes the surplus to
  // appendNotListed.
  if (++findingCount > listedItems) return;
  const size_t separator = findingText.isEmpty() ? 0 : 2;
  // Room for the separator, the finding and the terminator. With a length of 90, a finding of 30
  // and a capacity of 100, needed is 90 + 2 + 30 + 1 = 123, and 200 is reserved. Doubling keeps a
  // long series of findings from copying the text again each time.
  const size_t needed = static_cast<size_t>(findingText.length) + separator + static_cast<size_t>(finding.length) + 1;
  if (needed > findingText.capacity) findingText.reserve(std::max<size_t>(needed, 2 * findingText.capacity));
  if (separator) findingText.appendChars(u", ", 2);
  findingText.appendStore(finding);
}

bool PolicyFindings::finish(VarStore *details) {
  // Without findings neither checkmsgtext nor checkmsgtype is written; after a
  // Content-Security-Policy check details still holds directiveset.
  if (findingText.isEmpty()) return true;
  appendNotListed(findingText, findingCount - listedItems);
  if (details) {
    // The text moves into the member whole; one with a U+0000 is stored up to it, as its terminated form reads.
    StrStore *member = findingText.view().find(u'\0') == std::u16string_view::npos
                           ? details->arrayStringAt(u" ", u"checkmsgtext", 12)
                           : nullptr;
    if (member) {
      // The buffer may be up to twice as large as needed after the growth in addWarning, and the
      // member will keep it, so it is trimmed before the swap. After the swap findingText holds
      // the member's former content and is replaced by an empty text.
      findingText.shrinkToFit();
      std::swap(*member, findingText);
      findingText = StrStore();
    } else {
      details->arrayStringAt(findingText.c_str(), u"checkmsgtext", 12);
    }
    // One error among the findings is enough for the error type; warnings alone give the warning
    // type.
    details->setMemberInteger(u"checkmsgtype", 12, errorCount > 0 ? kindError : kindWarning);
  }
  return false;
}

// --- Content-Security-Policy --------------------------------------------------------------------------------------

CspPolicyChecker::CspPolicyChecker(VarStore *details_, const StrStore &text, int32_t mode_)
    : details(details_), policy(trimmed(text.view())), mode(mode_) {
  // Must come before the check, because checkCspDirectives already stores directiveset in details
  // while it runs. policy is a view into text, which therefore has to stay alive and unchanged
  // during the constructor.
  setDetailsOf(details);
  checkCspDirectives();
  valid = findings.finish(details);
}

// Takes the directives one by one. For each it sets name, directive, remainder, tokens and
// directiveClass, the members that the four check steps at the end of the loop body read; those
// steps make no sense outside this loop. An empty policy returns before directiveset is created.
void CspPolicyChecker::checkCspDirectives() {
  if (policy.empty()) {
    findings.addWarning(StrStore(u"no directives found"));
    return;
  }
  VarStore *directiveSet = nullptr;
  if (details) {
    const int64_t member = details->findOrAddKey(std::u16string_view(u"directiveset")); // makes details an array
    // The pointer leads into the array of details, so no member may be added to details while the
    // loop runs. Findings are kept in findings meanwhile, and finish adds their members
    // afterwards.
    directiveSet = &details->array->elementAt(member);
    directiveSet->setType(VarStore::typeArray);
  }
  // Without a details value the names met are kept here instead.
  std::unordered_set<u16string_view> namesMet;
  splitAt(policy, u';', [&](u16string_view rawPiece) {
    const u16string_view piece = trimmed(rawPiece);
    // Empty pieces are no fault here, so "default-src 'self';" with its closing semicolon passes.
    if (piece.empty()) return;
    size_t nameEnd = 0;
    while (nameEnd < piece.size() && !isNameEnd(piece[nameEnd])) ++nameEnd;
    name = piece.substr(0, nameEnd);
    // The set serves as both the result for the caller and the memory of names met. The two
    // branches differ in timing: namesMet takes the name at once, directiveSet gets it further
    // down.
    const bool repeated = directiveSet ? directiveSet->array->findName(name) != nullptr : !namesMet.insert(name).second;
    if (repeated) {
      StrStore text(u"multiple directives named \"");
      findings.addError(append(text, name).appendText(u"\" (user agents will ignore all but the first)"));
      // A repeated directive is left here, so its values are not checked and do not replace
      // anything in the set.
      return;
    }
    // Negative for a name that is not in the table; the later steps test for that before they use
    // it as an index.
    directive = cspRow(name);
    if (directive >= 0) {
      const CspDirective &row = cspRows[directive];
      // Here bit 0 of mode says that the policy comes from a meta element. The check is
      // independent of the status, so report-uri in a meta element gets this warning and the one
      // about deprecation.
      if (row.metaIgnored && (mode & 1))
        findings.addWarning(directiveFinding(name, u" is ignored (not supported) when set with a meta tag"));
      if (row.status == Status::obsolete) findings.addError(directiveFinding(name, u" is obsolete and has no support"));
    } else {
      StrStore text = directiveFinding(name, u" is unrecognized");
      const char16_t last = name.empty() ? 0 : name.back();
      // Catches a stray character at the end of a known name: for "img-src:" the last character is
      // ':' and "img-src" is listed, so the error adds the advice to drop the ':'. Characters
      // beyond ASCII are excluded before isPunct is asked.
      if (last < 0x80 && u16::isPunct(last) && cspRow(name.substr(0, name.size() - 1)) >= 0) {
        text.appendText(u" (try \"");
        append(text, name.substr(0, name.size() - 1)).appendText(u"\" without the '").appendChar(last).appendText(u"' character)");
      }
      findings.addError(text);
    }
    if (directive >= 0 && cspRows[directive].status == Status::deprecated) {
      findings.addWarning(directive == reportUri
                              ? directiveFinding(name, u" is deprecated in favor of \"report-to\"")
                              : directiveFinding(name, u" is obsolete/deprecated and may have limited or no support"));
    }
    if (directive >= 0 && cspRows[directive].status == Status::experimental)
      findings.addWarning(directiveFinding(name, u" is experimental and may have limited or no support"));
    // Unrecognised names are added too, so a second occurrence is reported as repeated and not
    // judged again.
    if (directiveSet) directiveSet->findOrAddKey(name);
    // Skips just the one character that ended the name; further white space stays in remainder,
    // which a finding may quote as written. tokens holds the same text split up.
    remainder = nameEnd < piece.size() ? piece.substr(nameEnd + 1) : u16string_view();
    if (nameEnd < piece.size()) splitTokens(remainder, tokens);
    else tokens.clear();
    directiveClass = directive >= 0 ? cspRows[directive].directiveClass : 0;
    // The steps run in this order and so fix the order of findings within a directive: characters,
    // source expressions, number of values, then keywords of single directives.
    checkCspValueCharacters();
    checkCspSourceList();
    checkCspValueCounts();
    checkCspDirectiveKeywords();
  });
  // The set's name index served the search for repeated names; the set itself is read seldom after the check.
  if (directiveSet) directiveSet->array->dropNameIndex();
}

void CspPolicyChecker::checkCspValueCharacters() {
  for (u16string_view token : tokens)
    for (char16_t c : token)
      if (c < 0x21 || c > 0x7E || c == u';' || c == u',') {
        // Reported once per directive, however many characters are bad. In "img-src a.example,
        // b.example" the first token is "a.example," and its comma gives this error.
        findings.addError(directiveFinding(name, u" has a value that contains an invalid character (valid characters "
                                                 u"are %x21-%x7E except ';' and ',')"));
        return;
      }
}

void CspPolicyChecker::checkCspSourceList() {
  if (tokens.empty()) return;
  // 'none' is accepted here when it is the single value. Beside other values it reaches the loop,
  // where both classes treat it as an error.
  if ((directiveClass == 1 || directiveClass == 2) && tokens.size() == 1 && equalsNoCase(tokens[0], u"'none'")) return;
  for (u16string_view token : tokens) {
    // Hosts, schemes and other unquoted values are not judged in this step.
    if (!isQuotedToken(token)) continue;
    // For this class the first quoted value other than 'self' ends the check, nonces and hashes
    // included.
    if (directiveClass == 2) {
      if (equalsNoCase(token, u"'self'")) continue;
      StrStore text = directiveFinding(name, u" has invalid value \"");
      findings.addError(text.appendStore(shownToken(token)).appendText(u"\""));
      return;
    }
    bool hashed = false;
    for (u16string_view prefix : hashPrefixes) {
      if (!beginsNoCase(token, prefix)) continue;
      hashed = true;
      // Cuts off the prefix and the closing quote: "'sha256-AAAA'" has 13 characters, the prefix
      // 8, so 13 - 8 - 1 = 4 remain, "AAAA". The subtraction cannot go below zero, because the
      // token ends in a quote and the prefix in '-': "'nonce-'" leaves an empty digest.
      const u16string_view digest = token.substr(prefix.size(), token.size() - prefix.size() - 1);
      StrStore value;
      append(value, digest);
      ErrorInfo *error = nullptr;
      if (!value.checkBase64(&error, 0)) {
        StrStore text = directiveFinding(name, u" has base64-value error in \"");
        // Shows the kind of expression, such as 'sha256-*', and leaves the digest or nonce itself
        // out of the message. The loop goes on to the next token afterwards.
        append(text, token.substr(0, prefix.size())).appendText(u"*'\" expression (");
        if (error) error->appendText(text);
        findings.addError(text.appendText(u")"));
      }
      // checkBase64 hands the error object over through the pointer and it has to be released
      // here. It may still be null, for which delete does nothing.
      delete error;
      break;
    }
    // Nonces and hashes were dealt with above and must not be looked up as keywords. Directives of
    // class 0 have no common keyword list, so their other quoted values pass.
    if (hashed || directiveClass != 1) continue;
    if (findSorted(sourceKeywords, std::size(sourceKeywords), token) >= 0) continue;
    // Just a 'none' beside other values gets here, since a lone one returned at the top. It ends
    // the check, whereas an unknown keyword is a warning and the remaining tokens are still looked
    // at.
    if (equalsNoCase(token, u"'none'")) {
      StrStore text = directiveFinding(name, u" uses keyword \"");
      findings.addError(append(text, token).appendText(u"\" where it cannot be used"));
      return;
    }
    StrStore text = directiveFinding(name, u" has unrecognized keyword \"");
    findings.addWarning(text.appendStore(shownToken(token)).appendText(u"\""));
  }
}

void CspPolicyChecker::checkCspValueCounts() {
  // For these three, no value is as wrong as two, so they are decided before the split into
  // directives with and without values.
  if (directive >= 0 && (directive == referrer || directive == reportTo || directive == webrtc)) {
    if (tokens.size() != 1) findings.addError(directiveFinding(name, u" must have one (and only one) value/token"));
    return;
  }
  if (!tokens.empty()) {
    if (directive >= 0 && directive == requireSriFor) {
      // Compared ignoring case, unlike the source expressions below.
      const std::vector<u16string_view> repeated = repeatedNoCase(tokens);
      if (!repeated.empty()) {
        StrStore text = directiveFinding(name, u" contains duplicate case-insensitive value(s): ");
        appendValueList(text, repeated);
        findings.addWarning(text);
      }
    } else if (directiveClass == 1) {
      // Compared exactly, because nonces, digests and paths depend on case: 'nonce-Ab' and
      // 'nonce-aB' are different values and must not count as a repetition.
      const std::vector<u16string_view> repeated = repeatedExactly(tokens);
      if (!repeated.empty()) {
        StrStore text = directiveFinding(name, u" contains duplicate source-expressions: ");
        appendValueList(text, repeated);
        findings.addWarning(text);
      }
    } else if (directive >= 0 && (directive == blockAllMixedContent || directive == upgradeInsecureRequests)) {
      StrStore text = directiveFinding(name, u" has the value \"");
      // Quotes remainder and not the tokens, so the text appears with its inner white space as
      // written.
      append(text, remainder).appendText(u"\" when the directive should be used without any values");
      findings.addError(text);
    }
    return;
  }
  // tokens is empty from here on. Directives that neither test names, such as sandbox, may stand
  // without a value.
  if (directiveClass == 1) findings.addError(directiveFinding(name, u" is missing a source-list"));
  else if (directive >= 0 && (directive == pluginTypes || directive == reportUri))
    findings.addError(directiveFinding(name, u" is missing a value"));
}

void CspPolicyChecker::checkCspDirectiveKeywords() {
  // An unrecognised directive has no keywords to compare with and was already reported.
  if (directive < 0) return;
  if (directive == sandbox) {
    for (u16string_view token : tokens) {
      // The loop continues after a bad value, so each unknown sandbox keyword gets its own error.
      if (findSorted(sandboxKeywords, std::size(sandboxKeywords), token) >= 0) continue;
      StrStore text = directiveFinding(name, u" has an invalid value \"");
      findings.addError(append(text, token).appendText(u"\""));
    }
  } else if (directive == webrtc && !tokens.empty()) {
    // Judges the first value alone; a surplus of values has been reported by checkCspValueCounts.
    if (equalsNoCase(tokens[0], u"'allow'") || equalsNoCase(tokens[0], u"'block'")) return;
    StrStore text = directiveFinding(name, u" has an invalid value \"");
    findings.addError(append(text, tokens[0]).appendText(u"\" (use \"'allow'\" or \"'block'\")"));
  }
}

// --- Feature-Policy -----------------------------------------------------------------------------------------------

FeaturePolicyChecker::FeaturePolicyChecker(VarStore *details_, const StrStore &text, int32_t mode_)
    : details(details_), policy(trimmed(text.view())), mode(mode_) {
  setDetailsOf(details);
  checkFeaturePolicyList();
  valid = findings.finish(details);
}

void FeaturePolicyChecker::checkFeaturePolicyList() {
  // With bit 0 of mode set, each comma-separated piece goes through checkFeaturePolicy on its own;
  // otherwise the whole text goes through once.
  checkPolicyList(findings, policy, mode, u"no directives found", u"missing feature policy where one is expected",
                  [this](u16string_view piece) { checkFeaturePolicy(piece); });
}

void FeaturePolicyChecker::checkFeaturePolicy(u16string_view policyText) {
  std::vector<u16string_view> values;
  // Unlike in Content-Security-Policy, an empty piece is an error: "camera 'self';" gives the
  // directive and then an empty piece, for which directiveNameOf reports a missing directive.
  splitAt(policyText, u';', [&](u16string_view rawPiece) {
    const u16string_view piece = trimmed(rawPiece);
    const u16string_view name =
        directiveNameOf(findings, piece, u"missing or invalid feature identifier where one is expected");
    if (name.empty()) return;
    // An unknown feature is just a warning, and its allow-list is checked like that of a known
    // one.
    if (!inList(featurePolicyFeatures, name)) {
      StrStore text(u"unrecognized feature name/identifier \"");
      findings.addWarning(append(text, name).appendText(u"\""));
    }
    allowListAfterName(piece, name, values);
    reportRepeatedAllowListValues(findings, name, values);
    bool star = false, none = false;
    for (u16string_view value : values) {
      if (value == u"*") {
        star = true;
        continue;
      }
      if (equalsNoCase(value, u"'none'")) {
        none = true;
        continue;
      }
      // The keywords have to be passed over before firstForbidden, which would stop at their
      // quotes.
      if (equalsNoCase(value, u"'self'") || equalsNoCase(value, u"'src'")) continue;
      const size_t bad = firstForbidden(value);
      if (bad != u16string_view::npos) {
        // A comma standing alone, as in "camera 'self' , microphone 'self'", suggests that a new
        // directive was meant to begin. The rest is then not an allow-list, so the loop ends
        // instead of reporting its words as bad origins. Commas get this far just when bit 0 of
        // mode is clear, as checkPolicyList has split at them otherwise.
        if (value == u",") {
          findings.addError(StrStore(u"probable use of a comma where a semicolon should be used instead"));
          break;
        }
        findings.addError(characterFinding(name, value[bad]));
        continue;
      }
      checkOriginScheme(findings, value, u"");
    }
    // Comes after the loop because * or 'none' may stand anywhere in the list.
    reportAloneValues(findings, name, values.size(), star, none);
  });
}

// --- Permissions-Policy -------------------------------------------------------------------------------------------

PermissionsPolicyChecker::PermissionsPolicyChecker(VarStore *details_, const StrStore &text, int32_t mode_)
    : details(details_), policy(trimmed(text.view())), mode(mode_) {
  setDetailsOf(details);
  checkPermissionsPolicyList();
  valid = findings.finish(details);
}

void PermissionsPolicyChecker::checkPermissionsPolicyList() {
  checkPolicyList(findings, policy, mode, u"no policy directives found",
                  u"missing permission policy where one is expected",
                  [this](u16string_view piece) { checkPermissionsPolicy(piece); });
}

void PermissionsPolicyChecker::checkPermissionsPolicy(u16string_view policyText) {
  // The two forms differ in syntax. With bit 0 set, policyText is one directive such as
  // "camera=(self)"; without it, the text is a row like "camera 'self'; microphone 'none'".
  const bool header = mode & 1;
  std::vector<u16string_view> values;
  auto directive = [&](u16string_view piece) {
    const u16string_view name =
        directiveNameOf(findings, piece, u"missing or invalid policy directive where one is expected");
    if (name.empty()) return;
    if (!inList(permissionsPolicyDirectives, name)) {
      // Obsolete and unknown names both give a warning, and the rest of the directive is still
      // checked.
      StrStore text(inList(obsoletePermissionsPolicyDirectives, name) ? u"obsolete/deprecated policy directive \""
                                                                      : u"unrecognized policy directive \"");
      findings.addWarning(append(text, name).appendText(u"\""));
    }
    if (header) {
      const u16string_view after = piece.substr(name.size());
      // The '=' must touch the name: in "camera =(self)" the text after the name begins with a
      // space, so the directive is reported and left.
      if (after.empty() || after[0] != u'=') {
        StrStore text(u"missing '=' after policy directive \"");
        findings.addError(append(text, name).appendText(u"\""));
        return;
      }
      const u16string_view list = after.substr(1);
      if (!list.empty() && list[0] == u'(') {
        if (list.back() != u')' || list.size() < 2) {
          StrStore text(u"missing ')' to end allow list for policy directive \"");
          findings.addError(append(text, name).appendText(u"\""));
          return;
        }
        // Takes what lies between the parentheses: "(self)" has 6 characters, and the 4 from index
        // 1 are "self". "camera=()" gives an empty list, which passes checkAllowList without a
        // finding.
        splitTokens(list.substr(1, list.size() - 2), values);
      } else if (list == u"*") {
        // "camera=*" without parentheses is complete, so there is no list to check.
        return;
      } else {
        StrStore text(u"missing '(' to start allow list for policy directive \"");
        findings.addError(append(text, name).appendText(u"=\""));
        return;
      }
    } else {
      allowListAfterName(piece, name, values);
    }
    checkAllowList(name, values);
  };
  if (header) {
    // The piece was already trimmed and split at commas by checkPolicyList, and ';' does not
    // separate directives in this form.
    directive(policyText);
    return;
  }
  splitAt(policyText, u';', [&](u16string_view piece) { directive(trimmed(piece)); });
}

void PermissionsPolicyChecker::checkAllowList(u16string_view name, const std::vector<u16string_view> &values) {
  const bool header = mode & 1;
  // The keywords carry quotes in the attribute form and none in the header form. A quoted 'self'
  // in a header is therefore taken as an origin, becomes "self" and fails for lack of a scheme.
  const u16string_view noneKeyword = header ? u"none" : u"'none'";
  const u16string_view selfKeyword = header ? u"self" : u"'self'";
  reportRepeatedAllowListValues(findings, name, values);
  bool star = false, none = false;
  for (u16string_view value : values) {
    if (value == u"*") {
      star = true;
      continue;
    }
    if (equalsNoCase(value, noneKeyword)) {
      none = true;
      continue;
    }
    if (equalsNoCase(value, selfKeyword)) continue;
    u16string_view origin = value;
    if (header) {
      // Single or double quotes are accepted, but both ends must match. The length test stops a
      // lone quote character from matching itself.
      const bool quoted = value.size() >= 2 && (value.front() == u'\'' || value.front() == u'"') &&
                          value.back() == value.front();
      if (!quoted) {
        StrStore text(u"expected origin \"");
        findings.addError(append(text, value).appendText(u"\" to be quoted"));
        continue;
      }
      // The quotes must come off before firstForbidden, which would otherwise report a single
      // quote as a forbidden character.
      origin = value.substr(1, value.size() - 2);
    } else if (equalsNoCase(value, u"'src'")) {
      continue;
    }
    const size_t bad = firstForbidden(origin);
    if (bad != u16string_view::npos) {
      const char16_t c = origin[bad];
      if (!header && c == u',') {
        findings.addError(StrStore(u"probable use of a comma where a semicolon should be used instead"));
      } else if (!header && origin.front() == u'\'') {
        // A value that begins with a quote but is no known keyword, such as 'slef', is most likely
        // a misspelt keyword, so the message lists the valid ones instead of complaining about the
        // quote character.
        StrStore text(u"the allow-list for \"");
        append(text, name).appendText(u"\" contains ");
        findings.addError(append(text, origin).appendText(u" but expected 'none', 'self', 'src'"));
      } else {
        findings.addError(characterFinding(name, c));
      }
      // What follows a comma probably belongs to another directive, so the rest of the list is not
      // judged. This concerns the attribute form, because header text was split at commas earlier.
      if (c == u',') break;
      continue;
    }
    checkOriginScheme(findings, origin, u" (i.e. http:// or https://)");
  }
  reportAloneValues(findings, name, values.size(), star, none);
}

// --- entries ------------------------------------------------------------------------------------------------------

bool checkCspPolicyValue(VarStore *details, const StrStore &text, int32_t mode) {
  // The temporary checker completes the check in its constructor, and valid is read before it is
  // destroyed. Results that outlast the call are this flag and what was written into details.
  return CspPolicyChecker(details, text, mode).valid;
}

bool checkFeaturePolicyValue(VarStore *details, const StrStore &text, int32_t mode) {
  return FeaturePolicyChecker(details, text, mode).valid;
}

bool checkPermissionsPolicyValue(VarStore *details, const StrStore &text, int32_t mode) {
  return PermissionsPolicyChecker(details, text, mode).valid;
}

} // namespace values
