#pragma once
// The questions the character-reference checks ask about the text after an ampersand (reference_names.cpp), the
// explanations they build for a bad reference (char_reference_checks.cpp), the character passes over a whole
// document (document_characters.cpp) and the numbered style and markup warnings (style_warnings.cpp).
//
// Names are looked up through one index of the named references built once per process; nothing here scans a table
// per reference. Everything else works on the engine of the run and keeps no state of its own.
#include <cstdint>
#include <string_view>

#include "engine/markup/markup.h"

struct MarkupRun; // engine/markup/markup_run.h
class MsgRecord;
struct MessageReport;
class StrStore;
class TagStore;
class ValEngine;
struct Location;

struct ScannerState;

namespace markup {

// --- reference names and numbers (reference_names.cpp) ----------------------------------------------------------

// Bits of checkNumericReference's flags.
enum numericReferenceFlags_t : uint32_t {
  numericC1 = 0x1,        // the code point lies in 128..159
  numericUpperX = 0x2,    // the hexadecimal marker is "X"
  numericHex = 0x4,       // a hexadecimal reference
  numericAssigned = 0x8,  // the code point is an assigned character
  numericForbidden = 0x10 // a forbidden control or a noncharacter: never referenced
};
// Results of the name lookups.
enum referenceLookup_t : int32_t { referenceUnknown = 0, referenceKnown = 1, referenceOtherCase = 2 };
// Names are looked up by at most this many units.
inline constexpr size_t referenceNameLimit = 21;

// Whether the '&' at amp (in a terminated text) may stand unescaped (an HTML5 document that is not XML, no XML
// declaration, strict ampersands off, and no reference by the HTML5 rules); *end receives the last of the letters
// and digits after it, or amp.
bool isBareAmpersandAllowed(const ValEngine &engine, const char16_t *amp, const char16_t **end);
// The built-in lookup: the HTML 4.01 names (or the five XML names in a document handled as XML), then the names
// HTML5 added. *spelling (may be null) receives the name as the tables write it for result 2; *html5 (may be null)
// whether the exact match is one of the names HTML5 added.
int32_t findNamedReference(const ValEngine &engine, std::u16string_view name, std::u16string_view *spelling,
                           bool *html5);
// Whether name is a known reference: an allowed numeric reference, an XML name of an XML document, a built-in name
// or an entity of an active category of the configuration (an undefined category is reported).
bool isKnownReferenceName(MarkupRun &run, ValEngine &engine, std::u16string_view name);
// 1 when known (value receives the name), 2 when known in another case (value receives the right spelling), else 0.
int32_t lookupNamedReferenceCase(MarkupRun &run, ValEngine &engine, std::u16string_view name, StrStore &value);
// out becomes name with every "quot" made "quo".
void replaceQuotByQuo(std::u16string_view name, StrStore &out);
// The configuration's entities named name ignoring case: whether one of an active category is named exactly; else
// *spelling (may be null) receives the name of an active one whose case differs. Undefined categories are reported.
bool findActiveEntity(MarkupRun &run, ValEngine &engine, std::u16string_view name, std::u16string_view *spelling);
// Whether name holds "quot" and, with every "quot" made "quo", is a known name in exactly that case.
bool isQuotMisspelling(MarkupRun &run, ValEngine &engine, std::u16string_view name);
// text begins with '#'. Whether the numeric reference is allowed; *flags receives numericReferenceFlags_t bits and
// *codePoint the value read (both may be null).
bool checkNumericReference(const ValEngine &engine, std::u16string_view text, uint32_t *flags, uint32_t *codePoint);

// --- character references (char_reference_checks.cpp) -----------------------------------------------------------

// Message request types of the explanations (program message sink type words).
enum referenceRequest_t : int32_t { referenceWarning = 8, referenceError = 16, referenceNotReported = 0x100 };
// out becomes "\"" + reference + "\" is an invalid or unknown character reference." and the explanation.
void buildUnknownReferenceText(MarkupRun &run, ValEngine &engine, StrStore &out, std::u16string_view reference,
                               int32_t &msgid, int32_t &type, const StrStore *attributeName);
// out becomes the explanation of a bad reference (the reference with its '&'; empty when there is none).
void explainReference(MarkupRun &run, ValEngine &engine, StrStore &out, std::u16string_view reference, int32_t &msgid,
                      const StrStore *attributeName, int32_t &type);
// Message 97 (no spelling) or 303 (the case-insensitive match spelling) for a reference at where.
void reportReferenceCategory(ValEngine &engine, std::u16string_view name, const std::u16string_view *spelling,
                             const Location &where);
// The text (in the engine's message text), type and id of a bad reference inside an attribute value into report;
// false when nothing is to be reported.
bool buildReferenceInAttributeText(MarkupRun &run, ValEngine &engine, MessageReport &report,
                                   std::u16string_view reference, const StrStore &attributeName);
// Appends the polyglot note for the reference (with its '&'); whether something was written.
bool appendPolyglotEntityNote(StrStore &out, std::u16string_view reference);

// --- document characters (document_characters.cpp) --------------------------------------------------------------

void checkCodePoints(ValEngine &engine);
void checkHighAscii(ValEngine &engine);
void checkWindowsCodePoints(ValEngine &engine);
// Appends the HTML named references of the code point ("&name;", separated by ", "); their number.
int32_t appendCodePointReferences(StrStore &text, uint32_t codePoint);

// --- style and markup warnings (style_warnings.cpp) -------------------------------------------------------------

// The arguments of the numbered style and markup warnings.
struct StyleWarning {
  uint32_t flags = 0; // bit 0x1 goes into the record's first flag byte
  int32_t number = 0;
  const Location *where = nullptr; // null: the engine's current location
  std::u16string_view text1;
  std::u16string_view text2;
  int32_t value = 0; // 129: bit 0x1 form controls; 111: the message id
  int32_t value2 = 0;
};
// Builds and adds the warning of its number; numbers it does not know go to ValEngine::printMessage.
void printStyleWarning(MarkupRun &run, ValEngine &engine, const StyleWarning &warning);
// The code point Windows-1252 gives byte (128..159), or 0 for the five bytes it leaves unassigned.
uint32_t windows1252CodePoint(uint32_t byte);
// Appends the suggestion of a reference for a character read as byte 128..159, 163 or 169.
void suggestCharacterReference(StrStore &text, uint32_t byte);

// --- Character references, reference names, the document's characters, style warnings
// (char_reference_checks.cpp, reference_names.cpp, document_characters.cpp, style_warnings.cpp) ------------------
// Checks the reference at the '&' at index ampersand of the scanner's current line; the index where scanning goes
// on (the ';' of an accepted reference, else the '&').
int64_t validateCharacterReference(MarkupRun &run, ValEngine &engine, const ScannerState &state, int64_t ampersand);
// Whether name (the text after '&', without ';') is an acceptable reference; reports the problem itself in a
// markup document when report is set. attributeName: the attribute whose value holds it, or null. *flags (may be
// null) receives what the check found.
bool checkReferenceName(MarkupRun &run, ValEngine &engine, std::u16string_view name, const Location &where,
                        const StrStore *attributeName, bool report, uint32_t *flags);
// Whether the configuration category is active; an undefined category is reported for kind 0 (a tag or attribute
// name) and kind 1 (a character reference), not for other kinds.
bool isCategoryActive(MarkupRun &run, ValEngine &engine, int64_t categoryId, const StrStore &name, int32_t kind);
// The character passes over the whole document (code points, high ASCII, 128 to 159).
void checkDocumentCharacters(ValEngine &engine);
// printStyleWarning with C texts (null for none) and a second value.
void printMessage2(MarkupRun &run, ValEngine &engine, uint32_t flags, int32_t number, const Location *where,
                   const char16_t *text1, const char16_t *text2, int32_t value, int32_t value2);
// The numbered style and markup warnings (61, 100, 101, 106, 107, 109, 111, 112, 113 to 117, 121, 129 to 133, 135,
// 507 and the date-numbered ones of the same family): flags bit 0x1 goes into the record's state flags, where null
// is the engine's current location, value is the form-control bit of 129 and the message id of 111. Numbers it does
// not know go to ValEngine::printMessage.
void printStyleWarning(MarkupRun &run, ValEngine &engine, uint32_t flags, int32_t number, const Location *where,
                       std::u16string_view text1, std::u16string_view text2, int32_t value);

} // namespace markup
