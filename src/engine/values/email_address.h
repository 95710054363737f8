#pragma once
// E-mail addresses and custom element names, and the small name services that go with them: the parent whose content
// model governs a child, ARIA role names by number and the phrase that names an attribute in a message.
//
// All are pure functions of their arguments and the constant tables (and the top-level-domain set); they read the
// caller's text in place and report nothing themselves.
#include <cstdint>
#include <string_view>

class ErrorInfo;
class StrStore;
class VarStore;

namespace values {

// --- e-mail addresses ----------------------------------------------------------------------------------------------

// Flags of checkEmailAddress.
enum emailFlags_t : int64_t {
  emailCutQuery = 0x2,            // cut the text at the first '?' after the '@' (the query of a mailto: URL)
  emailStripMailto = 0x4,         // remove a leading "mailto:" (any case)
  emailNoHashPlaceholder = 0x8,   // a text beginning and ending with '#' is not taken for a placeholder
  emailTemplatePlaceholder = 0x10, // a text holding a template placeholder is result 2
  emailCopyDomain = 0x20,         // on a result of 0 or more, copy the domain part into the output string
  emailDisplayName = 0x40,        // accept a display name followed by the address in angle brackets
};

// Results of checkEmailAddress: 0 or more accepted (1 apostrophe, 2 placeholder, 3 special character, 4 IP address
// literal: the three with a remark are warnings), below 0 rejected; describeEmailAddressResult words each.
enum emailResult_t : int32_t {
  emailValid = 0,
  emailApostrophe = 1,
  emailPlaceholder = 2,
  emailSpecialCharacter = 3,
  emailIpLiteral = 4,
  emailBadSyntax = -1,
  emailStartsWithAt = -3,
  emailMissingAt = -4,
  emailDomainInvalidCharacters = -6,
  emailDomainUnderscore = -7,
  emailTooShort = -10,
  emailUnknownTopLevelDomain = -11,
  emailDomainApostrophe = -12,
  emailSecondAt = -13,
  emailLeadingWhiteSpace = -14,
  emailLocalPartTooLong = -15,
  emailLocalPartDotAtEnd = -16,
  emailLocalPartInvalidCharacters = -17,
  emailLocalPartTwoDots = -18,
  emailDomainMissingLabel = -19,
  emailDomainLabelTooLong = -20,
  emailDomainTooLong = -21,
  emailDomainLabelHyphen = -22,
  emailBadIpLiteral = -23,
  emailTextAfterBracket = -24,
};

// Judges an e-mail address (alone, after "mailto:" with emailStripMailto, or after a display name in angle brackets
// with emailDisplayName). domainOut (may be null) receives the domain part with emailCopyDomain.
int32_t checkEmailAddress(const char16_t *text, int64_t flags, StrStore *domainOut);
// The parts of checkEmailAddress: the local part (0, 1, 3 or below 0), the domain (0, 4 or below 0) and a domain
// that begins with '[' (4 or -23).
int32_t checkEmailLocalPart(const char16_t *chars, size_t count);
int32_t checkEmailDomain(std::u16string_view domain);
int32_t checkIpAddressLiteral(std::u16string_view text);

// Appends the finding for code to target (see appendEmailFinding) and stores 1 (an error) or 0 (a warning) in
// *isError (may be null); a code without a sentence appends nothing and stores 1. With listed false nothing is
// appended (a finding past those a message lists). Answers whether code has a finding.
bool describeEmailAddressResult(VarStore &target, const StrStore &address, int32_t code, int *isError,
                                bool listed = true);
// target becomes a string (a value of another kind the empty text); ", " when it is not empty, then the address
// in double quotes, a space and text.
void appendEmailFinding(VarStore &target, const StrStore &address, const char16_t *text);

// --- custom element names ------------------------------------------------------------------------------------------

// Whether name is a valid custom element name (null: no). On false, errors (may be null) gets the reason as an
// error text without a number, chained after an earlier one with "; ".
bool checkCustomElementName(const char16_t *name, ErrorInfo *errors);
bool isValidCustomElementName(std::u16string_view name);

// --- the parent whose content model governs a child ----------------------------------------------------------------

// Node kind of an element in the document's element tree.
constexpr int elementNodeKind = 3;
// Flag of classifyContentParent: pass over transparent and custom elements to their parents.
constexpr int contentParentPassTransparent = 0x1;
// Results of classifyContentParent.
enum contentParent_t : int {
  contentParentOther = 0,
  contentParentTransparent = 1, // a transparent or custom element (without contentParentPassTransparent)
  contentParentPhrasing = 2,
  contentParentLegendOrSummary = 10,
};

// Whether an element of this name (any case) is transparent: a, canvas, del, ins, map, object, slot.
bool isTransparentElementName(std::u16string_view name);
// What an element of this name decides as a parent: 2 phrasing, 10 legend or summary, 0 any other.
int contentParentKindOfName(std::u16string_view name);

// The element whose content model governs a child of node: *out (may be null) gets it, or null with result 0 for a
// missing node or one that is no element. access reads a node: access.kind(node), access.parent(node) (null at the
// top) and access.name(node) (a std::u16string_view).
template <class Node, class Access>
int classifyContentParent(const Node *node, const Node **out, int flags, const Access &access) {
  for (;;) {
    if (out) *out = nullptr;
    if (!node || access.kind(node) != elementNodeKind) return contentParentOther;
    const std::u16string_view name = access.name(node);
    if (isTransparentElementName(name) || isValidCustomElementName(name)) {
      if (flags & contentParentPassTransparent) {
        node = access.parent(node);
        continue;
      }
      if (out) *out = node;
      return contentParentTransparent;
    }
    if (out) *out = node;
    return contentParentKindOfName(name);
  }
}

// --- names for messages --------------------------------------------------------------------------------------------

// Whether name (any case) is one of the 34 global attributes.
bool isGlobalAttributeName(std::u16string_view name);
// out becomes the phrase that names an attribute in a message: ["global "] "name" attribute [for "element"], with a
// space after it when it is not empty. attribute and element may be null.
StrStore &describeAttributeName(StrStore &out, const StrStore *attribute, const char16_t *element);

} // namespace values
