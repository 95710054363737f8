#pragma once
// MarkupScanner: cuts the text of an HTML, XHTML or XML document into tokens, one token per call of scanMarkup.
//
// A token is a markup token (kind 0: everything between a '<' and the '>' that ends it, without the two), a text
// token (kind 1: the characters between two markup tokens) or a CDATA token (kind 2: the content of a CDATA
// section). A line break inside a token becomes one space. Every piece of a token's text carries the location of
// its first character (the line's own per-character locations for a nested document), so the text keeps one
// location per piece, not per character.
//
// The scanner reads the document's lines in order and never goes back to a line it has left. Its state between
// calls is the engine's ScannerState; the token is the engine's current TokenRecord, which the caller empties
// (TokenRecord::clearToken) before each call. Lexical problems only the scanner can see (quotation marks in text,
// stray '>' characters, unterminated quotes, comments, CDATA sections and blocks at the end of the document,
// doubled quotes) go to the ScannerHost, and so does every '&' in text that may start a character reference.
//
// Cost: one pass over the characters, with runs of ordinary characters skipped by a table lookup; nothing is
// allocated per token once the token's blocks have grown. A '<' inside a tag restarts the scan at that '<' in a loop
// (never by recursion).
#include <cstdint>

#include "base/location.h"

class FileStore;
class ScannerHost;
class TokenRecord;
class ValEngine;
struct MarkupRun; // engine/markup/markup_run.h
struct ScannerState;

class MarkupScanner {
public:
  MarkupScanner(ScannerState &state, TokenRecord &token, ScannerHost &host);
  // The engine's scanner state and current token.
  MarkupScanner(MarkupRun &run, ScannerHost &host);

  // Resets the state for a new document (ScannerState::options_t in options).
  static void startDocument(ScannerState &state, const FileStore &document, uint32_t options);

  // Reads the next token into the token record: true when a token was produced, false at the end of the document
  // or after a message on the end of the document inside a markup token.
  bool scanMarkup();

  // Appends the characters from..to (inclusive) of the current line to the token text with their location and,
  // when kind >= 0, sets the token kind. Nothing is appended for from > to or from beyond the line.
  void appendTokenText(int64_t from, int64_t to, int32_t kind);
  // False only when the character at index afterAmpersand is a space or TAB and the document is not XML.
  bool isReferenceCandidate(int64_t afterAmpersand);
  // Whether quote recovery may close the open quote (not inside an event-handler value, see the source).
  bool isQuoteRecoveryAllowed() const;
  // With the cursor at a '>' inside quotes: whether the quote looks like a missing end quote; position receives
  // where to report it (-1: at the '>') and doubledQuote whether a doubled quote was found.
  bool looksLikeMissingEndQuote(int64_t *position, bool *doubledQuote);
  // The location of length characters at index of the current line.
  Location locationAt(int64_t index, int64_t length) const;

private:
  enum class Step { token, noToken, tag, restart };

  bool fetchLine();
  Step scanText();
  Step scanTag();
  Step endOfTagLine();
  // Inside raw text (script, style): whether the '<' at i starts a markup token all the same. Outside it every '<'
  // does.
  bool startsMarkupTokenInRawText(int64_t i);
  void beginMarkupToken(int64_t i);
  // The start of a comment, a CDATA section, a block or server code, told by the first character after the '<'.
  [[gnu::noinline]] void beginConstruct(int64_t p, char16_t first);
  bool toggleQuote(char16_t c);
  // The quote at the cursor is followed by the same quote: the doubled quotes are reported (rare, out of line).
  [[gnu::cold, gnu::noinline]] void reportDoubledQuotes(char16_t c);
  // Quotes from j on after a closed value are reported one by one; the index after them.
  [[gnu::cold, gnu::noinline]] int64_t skipExtraQuotes(int64_t j);
  bool tryQuoteRecovery(char16_t c, bool &reread);
  void endComment();
  Step constructEnds(char16_t c);
  void appendLineBreakSpace(const Location &lineEnd);
  void openBlock(char16_t kind);
  void notePhpStart(int64_t afterQuestionMark);
  bool blockOpen() const;
  bool rawText() const;
  bool option(uint32_t bit) const;
  bool at(int64_t i, const char16_t *text) const;
  bool atNoCase(int64_t i, const char16_t *text) const;

  ScannerState &s_;
  TokenRecord &t_;
  ScannerHost &host_;
};
