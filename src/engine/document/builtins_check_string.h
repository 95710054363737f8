#pragma once
// The checkString() tests: small text tests selected by a flag word (white space at the ends, a domain name, an ID or
// NAME token, fragment references, server-side code, a refresh delay, ...), shared by the checkString() builtin and
// the built-in checks that test a value the same way.
#include <cstdint>

class InterpreterW;
class KZProgramStore;
class ProgramToken;
class StrStore;
class VarStore;

namespace document_checks {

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

// The tests of flags applied to text: normally 0 or 1 (see the bits). The domain test writes the top-level domain it
// accepted into the program variable "checkstring4domain".
int64_t checkString(InterpreterW &in, uint32_t flags, const StrStore &text);

// Whether text holds a placeholder of the server-side code collapsed in the document (never when the engine counted
// none); the interpreter has an engine.
bool holdsCollapsedCode(const InterpreterW &in, const StrStore &text);

// The body of the checkString(flags, text) builtin, whose '(' the tokenizer removed; the result is an integer (0 when
// the call fails).
void checkStringBuiltin(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

} // namespace document_checks
