#pragma once
// Words of messages and tokens of option texts: copies of texts, "a" or "an", plurals, the tokens of a command-like
// text, dash options, one attribute of a tag and a call at the start of a text. The StrStore members of the same
// family (appendWord, cutAtChar, splitFirstWord, removeOption, ...) are declared in base/str_store.h.
//
// A null text reads as an empty one. "White space" is the system class (u16::isSpace); HTML white space is space,
// TAB, LF, FF and CR.
#include <cstdint>

class StrStore;

// A new block from the C heap (free it with free()) holding the first n units of text (n is the text's length) and
// a terminator: n + 1 units. Raises EOutOfMemoryError "duplicateText()" when the block cannot be had.
char16_t *duplicateText(const char16_t *text, uint64_t n);
// The same for the first n units of a longer text; raises EOutOfMemoryError "duplicateTextN()".
char16_t *duplicateTextN(const char16_t *text, uint64_t n);

// "an" when the first letter of text (u16::isAlpha; digits and other units before it are passed over) is a, e, i,
// o or u in either case; else "a", also for a text without letters.
const char16_t *indefiniteArticle(const char16_t *text);
// out becomes word, with "s" appended unless count is 1.
StrStore &pluralize(StrStore &out, const char16_t *word, int64_t count);
// out becomes stem and "y" for a count of 1, else stem and "ies".
StrStore &pluralizeY(StrStore &out, const char16_t *stem, int64_t count);

// Results of nextToken.
enum nextTokenResult_t : int {
  tokenNone = -1,         // no token: a null or empty text, or only white space
  tokenPlain = 0,         // a run of units up to white space or the end
  tokenQuoted = 1,        // a token in ' or " closed by the same quote
  tokenUnterminated = 2,  // a quoted token that runs to the end of the text
};
// Reads one token of a command-like text. *last and *next are set to null first. White space is skipped (*start
// moves). A ' or " opens a quoted token: *start moves behind the quote and the token runs to the same quote. *last
// points at the token's last unit (at *start for an empty token); *next points behind the closing quote, at the end
// of the text for an unterminated token, or at the white space or end after a plain token.
int nextToken(const char16_t **start, const char16_t **last, const char16_t **next);

// Takes a dash option off the front of source: after white space source must begin with '-' and an entry of options
// (a list ended by an empty text), compared ignoring case as a prefix; name becomes the entry. After white space the
// value is the next token: quoted with ' or " up to the same quote (or the end), else up to white space. source keeps
// the rest (flag 1: without its leading white space). Returns whether an option was taken; else nothing changes.
bool parseDashOption(StrStore &source, StrStore &name, StrStore &value, const char16_t *const *options, int flags);
// Takes a letter option off the front of source: after white space source must begin with '-' and a unit of letters
// (case-sensitive); flag 2 requires a decimal digit right after it. option becomes the run of letters, digits and
// '_' from that unit on (without the '-'); source keeps the rest (flag 1: without its leading white space). Returns
// whether an option was taken; else nothing changes.
bool parseDashLetterOption(StrStore &source, StrStore &option, const StrStore &letters, int flags);

// Results of parseAttributeAt.
enum parseAttributeResult_t : int {
  attributeRead = 0,
  attributeNone = 1,         // only HTML white space, the end, '/' or '>' follows
  attributeNameAtEnd = -2,   // the name runs to the end of the text
  attributeNoEquals = -3,    // no '=' follows the name
  attributeNotQuoted = -4,   // the value is not in quotes
  attributeUnclosed = -5,    // the value's quote is not closed
  attributeBadPosition = -10 // the position lies beyond the text
};
// Reads one attribute of a start tag at *position of text: HTML white space, a name (up to HTML white space, '=',
// '/' or '>'), '=' with HTML white space allowed around it, and a value in ' or " quotes. On success name and value
// are set (the value with its character references decoded, StrStore::decodeEntities with flags 0) and *position
// moves behind the closing quote. On any other result name, value and *position are left as they were.
int parseAttributeAt(const StrStore &text, uint64_t *position, StrStore &name, StrStore &value);

// True when text, after HTML white space, begins with the first length units of name (0: all of it; case-sensitive)
// and, after further HTML white space, '('.
bool startsWithCall(const StrStore &text, const char16_t *name, uint64_t length);

// The quote of a style-sheet string token by its flag word: a double quote when the quoted-string bit (1) and the
// double-quote bit (4) are set, an apostrophe when only the quoted-string bit is set, an empty text otherwise.
const char16_t *quoteCharOf(uint32_t tokenFlags);
