#pragma once
// Small pieces that the markup checker, the CSS checker and the document builtins share: the display counters
// behind every message limit, the legacy-option tests with their year gates, the HTTPS test, the endings of
// message texts, the element identifiers that messages quote, the digit-count warning of CSS numbers, the WCAG
// parsing note of CSS errors and the handling of collapsed server-side placeholders.
//
// Everything works on the engine of the run and keeps no state of its own, except the three year-gate answers,
// which are computed once per process (under std::call_once) from the local clock.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/location.h"
#include "base/text_search.h"

struct MarkupServerCode;
class KZNodeClass;
class StrStore;
class ValEngine;

namespace markup {

// The collapsed server-side placeholders, in the order in which they are tested, with the switch that makes each
// exist.
struct ServerPlaceholder {
  std::u16string_view text;
  bool (*on)(const ValEngine &engine);
};
inline constexpr size_t serverPlaceholderCount = 5;
extern const ServerPlaceholder serverPlaceholders[serverPlaceholderCount];

// Whether text begins with prefix, and whether two texts are equal, ignoring case (the comparisons of names).
inline bool beginsNoCase(std::u16string_view text, std::u16string_view prefix) {
  return viewBeginsWith(text, prefix, true);
}
inline bool equalsNoCase(std::u16string_view a, std::u16string_view b) { return viewEquals(a, b, true); }

// Whether name (any case) is a void element: one that never has content.
bool isVoidElement(std::u16string_view name);
// Whether name (any case) is one of the inline elements that do not end a spelling run.
bool isInlineElement(std::u16string_view name);

// The program variable name plus 1 (made as the integer 0 when missing), stored and returned. A text variable is
// read as a decimal number first and an array counts 0; other kinds raise Exception "2012051701".
int64_t incrementCounter(ValEngine &engine, std::u16string_view name);
// The same, counted down by 1 (a message the store did not keep gives its count back).
void decrementCounter(ValEngine &engine, std::u16string_view name);

// The legacy option (settings 1001/0x800).
bool isLegacyEnabled(const ValEngine &engine);
// The year gates: the legacy option, or the local calendar year (read once per process) before 2027, 2028, 2029.
bool isLegacyEnabled27(const ValEngine &engine);
bool isLegacyEnabled28(const ValEngine &engine);
bool isLegacyEnabled29(const ValEngine &engine);

// Whether the job's document URL (job string 8000) or second URL (8004) begins with "https:" (ignoring case), or
// job flag 2003/0x100 is set. The answer is also kept in the engine (httpsRequested).
bool isHTTPSRequested(ValEngine &engine);

// With extended information (settings 1001/0x200) on and a non-empty addition: appends the addition, with a space
// between unless the text ends with one or the addition begins with one. Returns text.
StrStore &appendExtendedInfo(const ValEngine &engine, StrStore &text, std::u16string_view addition);
// With extended information on or force bit 0x1: a word-separated "Visit " + first + " and " + second +
// " for more information.". Returns text.
StrStore &appendVisitForMoreInfo2(const ValEngine &engine, StrStore &text, const char16_t *first,
                                  const char16_t *second, int32_t force);
// The address prefix of the structured-data vocabulary's term pages.
inline constexpr const char16_t *schemaOrgAddressPrefix = u"https://schema.org/";
// The same with "Visit " + the term's page address + " for more information.".
StrStore &appendSchemaOrgVisit(const ValEngine &engine, StrStore &text, std::u16string_view term, int32_t force);

// Bits of appendElementIdentifiers.
enum identifierFlags_t : uint32_t { identifyClass = 0x1, identifyId = 0x2, identifyAll = 0x4, identifyFor = 0x10 };
// out becomes "(with " + the entries + ") " for the class, for and id attributes (in that order) that the node has
// with a non-empty value and flags select, or empty when there is none. An entry is the name as written, '=' and
// the value in double quotation marks (runs of white space collapsed and trimmed when it holds a space).
StrStore &appendElementIdentifiers(StrStore &out, const KZNodeClass *node, uint32_t flags);

// The digit-count warning of a CSS number: counted in "getnum_too_many_digits_after_decimal_warning_msgcount"
// (afterDecimal) or "getnum_too_many_digits_warning_msgcount", given while the count is at most limit, with the
// display-limit note; a message the store does not keep gives its count back.
void warnTooManyDigits(ValEngine &engine, int32_t limit, int64_t digits, int32_t msgid, const Location &where,
                       bool afterDecimal);

// Removes from text the placeholders whose options are on (ignoring case), when the document has placeholders:
// "!ASP!" (1000/0x100), "!PHP!" (1000/0x4000), "!SSI!" (the engine's server-side markers), "!MIVA!" (Miva mode),
// "!CF!" (1000/0x200000).
void stripServerPlaceholders(const MarkupServerCode &serverCode, const ValEngine &engine, StrStore &text);
// Whether text has an uppercase letter once those placeholders are removed.
bool hasUpperCaseOutsidePlaceholders(const MarkupServerCode &serverCode, const ValEngine &engine,
                                     std::u16string_view text);

} // namespace markup
