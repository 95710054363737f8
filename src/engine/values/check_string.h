#pragma once
// The checkString() tests: small text tests selected by a flag word (white space at the ends, a domain name, an ID or
// NAME token, fragment references, server-side code, a refresh delay, ...). The engine's checkString() builtin and
// the editor's build of the rule language run this one body; the tests that need the validated document or the
// engine's configuration are the caller's (CheckStringHost).
#include <cstdint>
#include <string_view>

class InterpreterW;
class StrStore;

namespace values {

// Bits of checkString's flag word, tested in this order.
enum checkStringFlags_t : uint32_t {
  csLeadingSpace = 0x1,        // HTML white space at the start: 1
  csTrailingSpace = 0x2,       // HTML white space at the end: 1
  csDomainName = 0x4,          // a domain name with a known top-level domain; answers at once
  csIdToken = 0x8,             // an ID or NAME token
  csFirstLetter = 0x10,        // the first character is a letter: 1
  csServerCode = 0x20,         // assigns whether the text holds collapsed server-side code
  csEndsWithHash = 0x40,       // exactly one '#', at the end (before trailing white space): 1
  csSpaceAtHash = 0x80,        // exactly one '#', with white space directly before or after it: 1
  csFragmentOnly = 0x100,      // exactly one '#', the trimmed text is '#' and more: 1
  csEmailAddress = 0x200,      // assigns the e-mail address list test with the whole flag word
  csInnerSpace = 0x800,        // a space inside the text: 1
  csBadPercent = 0x1000,       // a '%' without two hexadecimal digits: 1
  csQualifiedName = 0x2000,    // assigns: lower-case letters, digits, '\\', '_', '.', ':' (one ':' and one '.')
  csLowerName = 0x4000,        // assigns: lower-case letters, digits, '_', '.' (at most one '.')
  csSpelling = 0x8000,         // assigns the spell check's count of misspelled words
  csNotUnderscore = 0x20000,   // the first character that is not white space is not '_': 1
  csScriptType = 0x40000,      // assigns whether the text is a script media type
  csNotBlank = 0x80000,        // a character that is not white space: 1
  csRefreshZero = 0x100000,    // answers at once: white space, zeros, white space, then ';'
  csSeveralTokens = 0x200000,  // with csIdToken: white space may separate several tokens
};

// The caller's part of the tests. A null member answers as without a document: no "_ctl" exemption, tokens of the
// earlier HTML versions, no collapsed server-side code, no misspelled word.
struct CheckStringHost {
  uint32_t withoutEffect = 0; // flag bits that change nothing in this build
  // csIdToken: whether a value beginning with "_ctl" (a server-side control name) is taken as a token.
  bool (*takesControlNames)(const InterpreterW &in) = nullptr;
  // csIdToken: whether tokens follow HTML5 (any characters but white space).
  bool (*html5Tokens)(const InterpreterW &in) = nullptr;
  // csServerCode: the bit's answer, given the answer so far.
  int64_t (*serverCode)(InterpreterW &in, const StrStore &text, int64_t result) = nullptr;
  // csFragmentOnly: whether the trimmed text holds a collapsed server-side placeholder (it then is no fragment).
  bool (*holdsCollapsedCode)(const InterpreterW &in, const StrStore &text) = nullptr;
  // csSpelling: the count of misspelled words.
  int64_t (*misspelledWords)(InterpreterW &in, const StrStore &text) = nullptr;
};

// The tests of flags applied to text: normally 0 or 1 (see the bits). The domain test writes the top-level domain it
// accepted into the program variable "checkstring4domain".
int64_t checkString(InterpreterW &in, uint32_t flags, const StrStore &text, const CheckStringHost &host);

} // namespace values
