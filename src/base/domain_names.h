#pragma once
// Domain names and address links: the check and ASCII conversion of a domain name (international names included,
// the IDNA2003 way), and the turning of web addresses inside a text into HTML links for reports.
#include <cstdint>

class ErrorInfo;
class StrStore;

// Checks text as a domain name and sets out to its ASCII form: the name is prepared (Nameprep: lower case,
// compatibility forms; with strict 1 also the STD3 rules), split at every '.' (empty labels are kept), and every
// label holding a character outside U+0001 to U+007F is written in its "xn--" form. With checkLengths every label
// must have 1 to 63 characters and the whole name at most 253. Returns whether the name is acceptable; on failure
// one message is added to *errors and out is empty.
bool checkDomainName(StrStore &out, const char16_t *text, int strict, bool checkLengths, ErrorInfo **errors);
// checkDomainName with strict 0 and the length checks.
bool checkDomainNameWithLengths(StrStore &out, const char16_t *text, ErrorInfo **errors);

// The index of the next address beginning with "http://" or "https://" (any case) at or after start, -1 when there
// is none. *end is set to the address's last unit. The address runs over ASCII letters and digits, URL code points
// (isUrlCodePoint), its first '#' and '%' followed by two hexadecimal digits; a final ',', '.', ':' or ';' is not
// part of it, nor a final ')' unless flag 1 is given. Flag 1: a '"', '\'', '(' or '[' just before the address ends it
// at the matching '"', '\'', ')' or ']'.
int64_t findHttpUrl(const StrStore &source, uint64_t start, const char16_t **end, int flags);

// Replaces every address that findHttpUrl finds in text (a bare "http://" or "https://" excepted) by an HTML link
// <a href="address">address</a>. Flag 1 escapes the href value for HTML; flag 2 adds title="Opens in new window"
// and target="_blank" to the link.
void linkifyUrls(StrStore &text, int flags);
