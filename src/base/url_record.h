#pragma once
// UrlRecord: an address (link, image source, document address, base URL) split into its parts by the URL parser,
// with the validation messages found while parsing.
//
// The parser is the state machine of the URL Standard in its earlier form, which divides schemes into the relative
// schemes (http, https, ftp, file, gopher, ws, wss: an authority and a path) and the others (the rest of the
// address is "scheme data"). It departs from that form where the checker needs it: the input is not trimmed, a digit
// ends a scheme ("h2c:" is read as a relative path), hosts are domain names or bracketed IPv6 addresses (no IPv4
// number forms), a Windows path is read as its file address, a "data:" address is not parsed, and every deviation
// from correct syntax becomes a message in words.
//
// Scheme texts live once for the whole process in a table that every record points into; the table is safe to use
// from several threads (one mutex) and is emptied only at shutdown (releaseSchemeTable). A record itself belongs to
// one thread at a time.
#include "base/pointer_array.h"
#include "base/str_store.h"

#include <cstdint>
#include <memory>
#include <string_view>

class ErrorInfo;
class StrStoreSmall;

class UrlRecord {
public:
  // Bits of flags.
  enum flags_t : int32_t {
    relativeFlag = 1,        // the scheme is a relative scheme
    atFlag = 2,              // an '@' was seen in the authority
    bracketFlag = 4,         // inside '[' ... ']' of a host (while parsing)
    upperCaseScheme = 0x10,  // the scheme was written with upper-case letters
    messageFlag = 0x20,      // a validation message was recorded
    spaceMessageFlag = 0x40, // a message about space characters was recorded
    failedFlag = 0x80,       // the last parse failed: the record is no base for other addresses
  };
  // Flags of addValidationMessage.
  enum messageFlags_t : int {
    recordOnly = 0,  // only chained into errors
    reported = 1,    // sets messageFlag (so does 2)
    aboutSpaces = 4, // sets messageFlag and spaceMessageFlag
  };
  // Flags of serialize.
  enum serializeFlags_t : int {
    withoutFragment = 1,
    withoutQuery = 2,
    hostAsParsed = 4, // write host rather than hostLower
  };

  // The owned parts are made on first use: host, port, schemeData, username and path may be null as well as empty;
  // clear empties them rather than freeing them.
  std::unique_ptr<ErrorInfo> errors;  // the validation messages chained with "; " (code 2019052500); null: none
  std::unique_ptr<StrStore> host;     // the host as parsed: a domain in ASCII form or a bracketed IPv6 address
  StrStore *hostLower = nullptr;      // host in lower case: host itself when it has no letter A-Z, else an owned copy
  std::unique_ptr<StrStoreSmall> port; // the port digits, empty when absent or the scheme's default
  std::unique_ptr<StrStore> schemeData; // the rest of an address whose scheme is not relative
  std::unique_ptr<StrStore> username; // made when the authority holds an '@'
  const StrStore *scheme = nullptr;   // the lower-case scheme, an entry of the process-wide scheme table; null: none
  std::unique_ptr<StrStore> fragment; // the text after '#'; null when absent
  std::unique_ptr<StrStore> password; // the text after the first ':' of the user information; null when absent
  std::unique_ptr<StrStore> query;    // the text after '?'; null when absent
  std::unique_ptr<PointerArrayManagerT<StrStore>> path; // owning; the path segments
  int32_t flags = 0;                  // flags_t bits

  UrlRecord();
  UrlRecord(const UrlRecord &) = delete;
  UrlRecord &operator=(const UrlRecord &) = delete;
  ~UrlRecord();

  // Clears the record and parses text, resolving it against base (another record) when that is given and its own
  // parse did not fail (failedFlag; messages about the form of a base that parsed do not keep it from use). True
  // unless the parse failed: no scheme without a usable base, a base whose scheme is not relative, an
  // invalid host (an empty one too) or an invalid port character. The messages recorded up to a failure stay in
  // errors and the parts parsed so far in the record, and failure sets failedFlag. A null text gives false. A Windows path ("C:\dir\f.html",
  // "\\server\share\f") is parsed as its file address; a text beginning with "data:" (any case) only sets the scheme
  // "data".
  bool parse(const char16_t *text, const UrlRecord *base);
  // Frees errors, fragment, password and query; empties host, port, schemeData and username; hostLower shares host
  // again; empties the path; scheme null; flags 0.
  void clear();

  // Sets out to the address as text; *status (when given) is 0, or 3 for a "data:" address (out stays empty).
  // Flags: withoutFragment, withoutQuery, hostAsParsed.
  void serialize(StrStore &out, int flags, int32_t *status) const;

  // The scheme becomes the table entry for text (added when missing); null for null.
  void setScheme(const StrStore *text);
  // Copies text into host and rebuilds hostLower; null frees both.
  void setHost(const StrStore *text);
  // Copies text into port (made when missing).
  void setPort(const StrStoreSmall &text);
  // Copies text into query (made when missing); null frees it.
  void setQuery(const StrStore *text);
  // The path becomes a deep copy of list; null frees the path.
  void setPathSegments(const PointerArrayManagerT<StrStore> *list);
  // Appends a copy of text to the path (made when missing); returns the new number of segments.
  int64_t addPathSegment(const char16_t *text);
  int64_t addPathSegment(const StrStore &text);
  // Chains text into errors (made when missing) under code 2019052500; nothing for an empty text. messageFlags_t:
  // reported sets messageFlag, aboutSpaces sets messageFlag and spaceMessageFlag.
  void addValidationMessage(const char16_t *text, int messageFlags);
  void addValidationMessage(const StrStore &text, int messageFlags);

  // Whether the scheme is one of the seven relative schemes.
  bool isRelativeScheme() const;
  // Whether the scheme is "mailto".
  bool isMailto() const;
  // The default port of the scheme ("80" for http and ws, "443" for https and wss, "21" for ftp, "70" for gopher),
  // null for any other scheme and for file.
  const char16_t *defaultPort() const;
  // Gives back the unused room of every part and of the path list.
  void shrinkToFit();

private:
  std::unique_ptr<StrStore> lowerHost_; // the lower-case copy behind hostLower when host has a letter A-Z
};

// Parses text without base and sets out to its serialized form (flags 0). True when out is an address; false (out
// empty) when the parse fails or the text is a "data:" address.
bool urlToText(StrStore &out, const char16_t *text);

// Parses a host: a bracketed IPv6 address (out is its serialized form in brackets) or a domain name, percent-decoded
// and converted to its ASCII form (checkDomainName with length checks). There is no IPv4 number parsing. On failure
// (a null or empty text too) a message is added to *errors and the result is false with out empty.
bool parseHost(StrStore &out, const char16_t *text, ErrorInfo **errors);

// Parses the text of an IPv6 address (without brackets) into eight 16-bit pieces, as the URL Standard's IPv6
// parser; the dotted IPv4 form of the last two pieces is accepted. On failure one message is added to *errors and
// the result is false.
bool parseIpv6Address(uint16_t pieces[8], std::u16string_view text, ErrorInfo **errors);
// Sets out to the pieces in lower-case hexadecimal separated by ':', the first longest run of two or more zero
// pieces written as "::". Flag 1 adds '[' and ']'.
void serializeIpv6Address(StrStore &out, const uint16_t pieces[8], int flags);
// Parses text as an IPv6 address and serializes it (flags as serializeIpv6Address); an empty text when the address
// is invalid.
void normalizeIpv6Address(StrStore &out, std::u16string_view text, int flags);

// Appends codePoint to out, percent-encoded as UTF-8 bytes ('%' and two upper-case hexadecimal digits each) when it
// is in the encode set; any other code point as it is. Flag 1 selects the simple set (below U+0020 and above
// U+007E); without it the default set (up to U+0020, '"', '#', '<', '>', '?', '`' and above U+007E). A surrogate
// code point is encoded as U+FFFD.
void percentEncodeCodePoint(uint32_t codePoint, StrStore &out, int flags);
// The URL code points: ! $ & ' ( ) * + , - . / : ; = ? @ _ ~ and U+00A0 to U+10FFFD except surrogates and
// noncharacters. ASCII letters and digits are not included (callers test them apart).
bool isUrlCodePoint(uint32_t codePoint);
// Whether text is a relative URL that parse accepts without any message against a base of a relative scheme: it
// does not begin with "//", holds no ':', and every unit is an ASCII letter or digit or one of
// ! $ & ' ( ) * + , - . / ; = ? @ _ ~, with at most one '#'. A quick test for callers that judge many addresses: true
// spares them the parse; false says nothing (the parser decides).
bool isPlainRelativeUrl(std::u16string_view text);
// True when every unit of text is an ASCII letter or digit or one of ! # $ % & ' ( ) * + , - . / : ; = ? @ [ ] _ ~;
// true for null.
bool hasOnlyUriCharacters(const char16_t *text);

// Empties the process-wide scheme table (at shutdown, when no record is in use any more). A later parse builds it
// anew.
void releaseSchemeTable();
