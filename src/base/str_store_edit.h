#pragma once
// Free text operations that go with StrStore's comparison and editing members: digit and prefix tests, backward
// search, reading one attribute of a start tag, and the incremental markup stripper.
//
// A null text reads as an empty one unless a comment says otherwise; "NoCase" compares unit by unit after
// lower-casing both sides; HTML white space is space, TAB, LF, FF and CR. A string list is an array of texts ended
// by an empty text (u""), not by a null pointer.
#include <cstdint>

class StrStore;

// False for null; true when every unit is a digit (u16::isDigit); an empty text gives true.
bool isAllDigits(const char16_t *text);

// Looks for the first entry of list that is a prefix of text (case-sensitive). Its index, or -1, goes to *index
// (when given). Returns whether one was found; false for a null text or list.
bool findPrefixInList(const char16_t *text, const char16_t *const *list, int64_t *index);

// Index of the last occurrence of needle in text: case-sensitive with flag 2, ignoring case without it. -1 when
// absent or when either text is null or empty.
int64_t findLast(const char16_t *text, const char16_t *needle, int flags);

// Reads one attribute of a start tag at *text: HTML white space is skipped; a '>' sets *end, moves *text behind it
// and gives false. Otherwise reads a name (up to white space, '=' or '>'), '=' with optional white space around it
// and a value in single or double quotes; on success name and value are set, *text points behind the closing quote
// and the result is true. False at the end of the text or without a quoted value (*text then stays where reading
// stopped). *end is cleared first.
bool parseAttribute(const char16_t **text, StrStore &name, StrStore &value, bool *end);

// Removes tags and comments from a text that arrives in pieces (such as the lines of a document), in place. The
// owner points pos at a writable, NUL-terminated piece and calls strip(); tags that run over the end of a piece are
// continued in the next one.
//
// Outside comments, '<' starts a tag and "<!--" a comment, which runs to the next "-->". Inside a tag, '"' and '\''
// open a quoted value that only the same quote closes; '>' outside quotes removes the tag from its '<' through the
// '>'; a further '<' outside quotes removes the tag so far through that '<' and the tag goes on. At the end of a
// piece the text is cut where an open tag or comment begins, and the next piece continues inside it.
struct MarkupStripState {
  // Where the open tag or comment begins; null outside tags. Still set after strip() when the tag or comment runs
  // on into the next piece (it then points at the cut end of the last piece).
  char16_t *tagStart = nullptr;
  char16_t *pos = nullptr;      // the current position; strip() leaves it at the new end of the piece
  char16_t quote = u'x';        // the open quote, 'x' for none
  bool inQuote = false;
  bool changed = false;         // set when a tag or comment was removed
  bool inComment = false;

  // Strips the piece at pos (see above).
  void strip();
};
