#pragma once
// What the markup scanner needs from the rest of the engine: where its lexical messages go, the character-reference
// check, the questions on the document and its element tree that only the engine can answer, and the configuration
// tests of quote recovery. The engine's binding implements it; tests give a recording fake.
#include <cstdint>
#include <string_view>

#include "base/location.h"

struct ScannerState;

// The lexical messages of the scanner. Each maps to a numbered message or a worded one (scanner_messages.h).
enum class ScannerMessage : int32_t {
  quoteInText,              // 94, at the quotation mark
  strayGreaterThan,         // 110 with the stray-'>' text (the first five of a document)
  lessThanInTag,            // 52, at the '<'; the half-read token is dropped
  missingQuote,             // 463, quote recovery
  extraQuote,               // 464, quote recovery
  commentGreaterThan,       // 102 through the second message builder
  commentLessThan,          // 104 through the second message builder
  threeOrMoreQuotes,        // worded error, with the run's length
  twoQuotesAtLineEnd,       // worded error, length 2
  twoQuotesBeforeSpace,     // worded error, length 3
  twoQuotesBeforeGreaterThan, // worded error, length 3
  quoteSpansLines,          // 2011061600 (the message builder counts and limits it)
  mivaMacroAtLineEnd,       // 441
  endInQuotes,              // 92, without location
  endInCData,               // 446, at the "<![CDATA["
  endInPhpBlock,            // the worded PHP-block note (a message) or, in a nested document, an error
  endInTag,                 // 53, at the end of the document
};

class ScannerHost {
public:
  // Bits of elementContext.
  enum context_t : uint32_t {
    insideScript = 0x1, // the current element of the structure, or an ancestor, is "script"
    insideStyle = 0x2,  // ... is "style"
  };

  virtual ~ScannerHost() = default;

  // Adds the message at the location (the unknown location where the message has none). The three- and two-quote
  // messages are followed by the WCAG parsing-problem note.
  virtual void report(ScannerMessage message, const Location &where) = 0;
  // Checks the character reference at the '&' at index ampersand of the state's current line; returns the index
  // where scanning goes on (the ';' of an accepted reference, else the '&').
  virtual int64_t validateCharacterReference(const ScannerState &state, int64_t ampersand) = 0;
  // Counts a stray '>' in text ("GREATERBEFORELESS_msgcount") when its program flag allows it and returns the new
  // count; 0 when it is not counted.
  virtual int64_t countStrayGreaterThan() = 0;
  // Whether the document counts as an HTML5 document.
  virtual bool isHtml5Document() = 0;
  // Whether the document is XML (the engine's XML flag, or a correct XML declaration was seen).
  virtual bool isXmlDocument() = 0;
  // context_t bits for the current element of the structure.
  virtual uint32_t elementContext() = 0;
  // A PHP start ("<?" followed by the end of the line, white space or "php"): the first one of a document sets the
  // engine's PHP-seen flag and starts the HTML Tidy and PHP checks.
  virtual void phpStarted() = 0;
  // Whether the text of line from index from on looks like an attribute assignment of the configuration; position
  // receives the index just after the '=' of the quoted value before it (-1 when none).
  virtual bool looksLikeAttributeAssignment(const char16_t *line, int64_t length, int64_t from,
                                            int64_t *position) = 0;
  // Whether name is a tag of the configuration.
  virtual bool isConfiguredTag(std::u16string_view name) = 0;
};
