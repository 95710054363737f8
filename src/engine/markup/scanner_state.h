#pragma once
// The state of the markup scanner, kept in the engine between two tokens.
//
// The scanner reads the document's lines one after the other (never going back to a line it has left); positions
// are indexes into the current line, in UTF-16 units. Between calls only the line and cursor, the raw-text mode,
// the last line of a quotation-mark message and the place of the last CDATA section carry over: every token starts
// with the flags of the one before cleared.
#include <cstdint>

#include "base/location.h"
#include "base/str_store.h"
#include "platform/text.h"

class FileStore;
class StrStoreEx;

struct ScannerState {
  // Bits of options (the run's settings that the scanner tests, read once when a document starts).
  enum options_t : uint32_t {
    allowMultiLineQuotes = 0x1,   // 1000/0x8: an open quote at the end of a line is not reported
    ignoreTextInPercents = 0x2,   // 1000/0x10: "<%" ... "%>" blocks are recognised
    showCommentWarnings = 0x4,    // 1001/0x10: '>' and '<' in comments are reported (document kinds 6 and 10)
    allowDoubleQuote = 0x8,       // 1002/0x1: double quotation marks in text are allowed
    validateEntities = 0x10,      // 1002/0x2: '&' in text is checked as a character reference
    recoverMissingQuotes = 0x20,  // 1021/0x20000: recovery from mismatched or missing quotes
    mivaMode = 0x40,              // Miva macros ("&[" ... "]")
    keepServerCode = 0x80,        // the engine keeps server-side code (no "<%" blocks inside tags)
    commentWarningKind = 0x100,   // the document kind is 6 or 10 (with showCommentWarnings)
  };
  // Bits of rawTextMode.
  enum rawText_t : uint32_t {
    rawTextOn = 0x1,        // the content of a raw-text element is being skipped
    rawTextIgnore = 0x2,    // the element is an ignore pseudo element ("qnbignore", "brdignore")
    rawTextCountNested = 0x4, // nested start tags of the element are counted ("template")
  };

  // --- the document and its current line ---
  const FileStore *document = nullptr; // not owned
  uint64_t nextLineIndex = 0;          // index of the line to fetch next
  const char16_t *currentLine = nullptr; // null when the next call must fetch a line first
  uint64_t lineLength = 0;
  const StrStoreEx *lineSource = nullptr; // the line's per-character locations (a nested document's), or null
  Location lineLocation;               // line number of the current line (column 1, length of the line)
  int64_t cursor = 0;                  // scanning position in the current line
  int64_t textStart = 0;               // where the pending text run began
  int64_t tagTextStart = 0;            // first character of the markup token being read
  Location tagStartLocation;           // the '<' of the current markup token

  // --- per-token flags (cleared when a token starts) ---
  bool inTag = false;
  bool textSeen = false;
  bool inComment = false;
  bool inCData = false;
  bool cdataAfterScriptComment = false; // the CDATA section follows "//" or "/*" on its line inside script
  bool cdataAfterStyleComment = false;  // the CDATA section follows "/*" on its line inside style
  bool inBlock = false;                 // a "<?", "<##" or "<!--#" construct
  bool inServerScript = false;          // a "<%" construct
  bool tokenDone = false;
  bool inQuotes = false;
  bool serverScriptInTag = false;
  bool blockInTag = false;
  bool nestedConstruct = false;
  bool declarationToken = false;        // the markup token begins with '!'
  char16_t blockKind = 0;               // '?', '#' or '-'; 0 when no block is open
  const char16_t *blockEnd = nullptr;   // "?>", "##>" or "-->"
  char16_t quoteChar = u'x';            // the open quote ('"', '\'' or ']'); 'x' when none
  int64_t openQuotePos = -1;            // -1 when no quote is open
  int64_t openQuoteLine = -1;

  // --- carried over between tokens ---
  int64_t lastQuoteMessageLine = -1;    // line of the last message 94
  Location cdataStart;                  // the most recent "<![CDATA["
  uint32_t rawTextMode = 0;             // rawText_t
  StrStore rawTextName;                 // the raw-text element's name
  int64_t rawTextDepth = 0;             // nesting count
  int64_t rawTextStartLine = -1;        // line where raw text began

  // --- settings of the run ---
  uint32_t options = 0;                 // options_t

  // Resets everything for a new document (the document and the options are set by the caller).
  void reset() {
    const FileStore *keepDocument = document;
    uint32_t keepOptions = options;
    *this = ScannerState();
    document = keepDocument;
    options = keepOptions;
  }
  // Begins the raw-text mode for the element name: it becomes rawTextName, the nesting count grows, "template"
  // (ignoring case) sets rawTextCountNested, "qnbignore" and "brdignore" (exact case) set rawTextIgnore and any
  // other name clears it.
  void startRawText(const StrStore &name, int64_t line) {
    rawTextName.setStringAndStringLength(name.c_str(), static_cast<int64_t>(name.length));
    rawTextMode |= rawTextOn;
    ++rawTextDepth;
    rawTextStartLine = line;
    if (name.equalsTextNoCase(u"template")) rawTextMode |= rawTextCountNested;
    if (u16::compare(name.c_str(), u"qnbignore") == 0 || u16::compare(name.c_str(), u"brdignore") == 0)
      rawTextMode |= rawTextIgnore;
    else
      rawTextMode &= ~uint32_t{rawTextIgnore};
  }
  // Ends the raw-text mode.
  void endRawText() {
    rawTextMode = 0;
    rawTextDepth = 0;
  }
};
