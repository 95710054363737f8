#pragma once
// The pieces of end-tag validation, implied tags and the end-of-document element checks that their three files
// share (end_tag.cpp, implied_tags.cpp, end_of_document_elements.cpp), and at the end the entry points that the
// other check groups call.
//
// Re-entrancy: an implied tag is handled as a token of its own while another token is being handled. The engine's
// current token then behaves as a stack (ImpliedTokenScope); programs run in the middle may end elements or stop
// the run, so every step here looks at the structure again after a program ran instead of trusting what it saw
// before.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/markup/markup.h"

struct MarkupRun; // engine/markup/markup_run.h
struct MarkupTreeState;
struct ScannerState;
class KZNodeClass;
class StrStore;
class StrStoreEx;
class TokenRecord;
class ValEngine;

namespace markup {

// The bit of TokenRecord::tagByte that marks a token made up by the engine.
inline constexpr uint8_t impliedTokenBit = 0x10;
// Bits of MarkupTreeState::bodyFlags.
enum bodyFlags_t : uint32_t {
  bodyOpenFlag = 0x2,    // a body start tag was implied or seen and not yet ended
  bodyStartedFlag = 0x4, // a body was started at some time
  insideMathFlag = 0x8,
  mathTextFlag = 0x10,   // MathML text mode
};
// Bits of an element node's second flag word (KZNodeClass::secondFlags) that the end tags set and read.
enum elementFlags2_t : uint32_t {
  tagIgnoredColon = 0x1,     // the tag name holds a colon and IgnoreTagsWithColons is on
  elementSelfClosing = 0x40, // the tag text ended with "/"
  tagClosed = 0x80,          // closed by an end tag
  tagReportedUnknown = 0x10, // reported as unknown or inactive at its start tag
  tagNestingReported = 0x20, // a nesting error was reported for it
  tagContainmentReported = 0x1000,
  tagUnknownCustom = 0x4000,   // an unknown custom element
  tagTerminalNesting = 0x8000, // a missing end tag of it is a terminal nesting error
};
// The most implied tags handled inside each other (programs that end elements from their events could otherwise
// nest without end); deeper ones are not made up.
inline constexpr int32_t maxImpliedTokenDepth = 32;

// While it lives, a fresh token of the run's pool stands in for the current token (the previous one is put back
// at the end, also when an exception passes). ok() is false when the nesting limit was reached and nothing changed.
class ImpliedTokenScope {
public:
  ImpliedTokenScope(MarkupRun &run, ValEngine &engine);
  ~ImpliedTokenScope();
  ImpliedTokenScope(const ImpliedTokenScope &) = delete;
  ImpliedTokenScope &operator=(const ImpliedTokenScope &) = delete;
  bool ok() const { return token_ != nullptr; }
  TokenRecord &token() { return *token_; }

private:
  MarkupRun &run_;
  TokenRecord *token_ = nullptr;
  int32_t kindCopy_ = 0; // the outer token's kind copy, which the implied token's dispatch overwrites
};

// The element's name (empty for null or a node that is not an element).
std::u16string_view elementNameOf(const KZNodeClass *node);
// Whether the document is HTML5 or higher, a document without DOCTYPE counting as one (not an SVG or MathML
// document); the same for HTML4 or higher; whether it is HTML or XHTML.
bool isHtml5OrHigherAssumed(const ValEngine &engine);
bool isHtml4OrHigherAssumed(const ValEngine &engine);
bool isHtmlOrXhtmlDocument(const ValEngine &engine);
// Keeps the dispatch's body-open byte in step with the body flags.
void setBodyFlags(MarkupTreeState &tree, uint32_t set, uint32_t clear);
// Runs the event program whose name is prefix + elementName (as written, else in lower case) when the
// configuration defines one; flags as fireEvent's. The prefix ends with its only '_'.
void firePerElementEvent(MarkupRun &run, ValEngine &engine, std::u16string_view prefix, std::u16string_view elementName,
                         uint32_t flags);
// Looks a named event program up once (index -2: not yet), then runs it when it exists; whether it ran.
bool fireCachedEvent(ValEngine &engine, const char16_t *name, int64_t &index, uint32_t flags);

// End tags (end_tag.cpp).
void checkEndTagCase(ValEngine &engine, const StrStoreEx &name, KZNodeClass *matched, const TokenRecord &token);
void reportStrayEndTag(TokenRecord &token, ValEngine &engine, const StrStoreEx &name);
void closeOptionalEndTags(MarkupRun &run, ValEngine &engine, const StrStoreEx &name);
void flushSpellTextRun(MarkupRun &run, ValEngine &engine);
void runEndTagPrograms(MarkupRun &run, ValEngine &engine, KZNodeClass *matched, const StrStoreEx &name);
void reportNestingErrors(TokenRecord &token, ValEngine &engine, KZNodeClass *matched, bool implied,
                         const StrStoreEx &name);

// Implied tags before a start tag (implied_tags.cpp).
void closeParagraphOrOpenBody(MarkupRun &run, ValEngine &engine, const StrStoreEx *source);
void openImpliedBody(MarkupRun &run, ValEngine &engine, const StrStoreEx *source);

// End of the document (end_of_document_elements.cpp).
void implyBodyAtEnd(MarkupRun &run, ValEngine &engine);
void checkUnclosedElements(const ScannerState &scanner, ValEngine &engine);
// out becomes the quoting-error note of message number for element (empty for other numbers or when none).
void appendQuotingErrorNote(ValEngine &engine, StrStore &out, int32_t number, const KZNodeClass *element);

// --- End tags, implied tags, end-of-document element checks (end_tag.cpp, implied_tags.cpp,
// end_of_document_elements.cpp) ------------------------------------------------------------------------------
// Whether name is one of names, ignoring case; names of another length are passed over without a comparison.
bool inList(std::u16string_view name, std::initializer_list<std::u16string_view> names);
// What implies a start tag (implyStartTag).
enum class ImpliedStartCause : uint32_t { startTag = 0, endTag = 2, text = 4, documentEnd = 8 };
// The current token as an end tag; implied: made up by closeImpliedElement, not read from the document.
void validateEndTag(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed, bool implied = false);
// Implies a start tag of name before the current token. locationSource (may be null) gives the implied tag its
// location.
void implyStartTag(MarkupRun &run, ValEngine &engine, const char16_t *name, const StrStoreEx *locationSource,
                   ImpliedStartCause cause);
// Ends the current element when it is named name (the end of the document closing p, body, html).
void closeImpliedElementNamed(MarkupRun &run, ValEngine &engine, const char16_t *name, ImpliedEndCause cause);
// The implied tags that the start tag of elementName brings before it (end of p, body).
void applyImpliedTagsForStartTag(MarkupRun &run, ValEngine &engine, const StrStore &elementName);
// After the last token and the character passes (unless the run stopped): the implied body and the report of
// elements left open.
void finishDocumentElements(MarkupRun &run, ValEngine &engine);

} // namespace markup
