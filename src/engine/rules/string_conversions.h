#pragma once
// The numbered conversions of a text into a derived form that several checks share (convertStringEx(), the string
// checks, the presentational advice). Kind 7 resolves against the address of the document being validated, which
// the document services give (document_services.h); without one the text is only trimmed.
#include <cstdint>
#include <string_view>

class InterpreterW;
class KZProgramStore;
class StrStore;

namespace text_conversions {

// Kinds of applyStringConversion.
enum conversionKind_t : int32_t {
  convertLettersOnly = 1,        // only the letters stay
  convertLettersDigits = 2,      // only the letters and digits stay
  convertFileExtension = 3,      // the file-name extension of the text read as a URL or path
  convertClearAdvice = 4,        // the CSS advice for a value of the obsolete clear attribute
  convertCutAtCommaQuery = 5,    // up to the first ',', then up to the first '?'
  convertTrimSpaces = 6,         // trimmed when it begins or ends with HTML white space
  convertResolveUrl = 7,         // resolved against the document's own address, without fragment
  convertCutAtQuery = 8,         // up to the first '?'
  convertRemoveWhiteSpace = 9,   // every white space removed
  convertShorten = 10,           // trimmed, and cut to 100 units with "..." when longer
};
// Flags of applyStringConversion, applied after the conversion in this order.
enum conversionFlags_t : uint32_t {
  conversionTrim = 1,  // white space removed at both ends of the result
  conversionLower = 2, // a non-empty result lower-cased
};

// out becomes the conversion of kind of text (another kind: an unchanged copy); text is never changed and may not be
// out. The document services give the document's address for kind 7 (without one the text is only trimmed).
void applyStringConversion(InterpreterW &in, StrStore &out, int32_t kind, const StrStore &text, uint32_t flags);

// The body of the convertStringEx(kind, text) builtin: the text converted by kind without extra flags (out, the
// result's text). After a failed argument the result keeps the text read so far.
void convertStringEx(InterpreterW &in, StrStore &out, KZProgramStore &cursor);

} // namespace text_conversions
