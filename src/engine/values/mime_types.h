#pragma once
// Media types (MIME types): the syntax of a type with optional parameters, the judgement of a type (unrecognised
// top-level type, obsolete, deprecated, unofficial, example-only, mostly useless, end-of-life) with its message
// number and the type to use instead, the message text of a judgement, and the check of a type against the file
// extension of the resource it describes. Type names are compared ignoring case; texts are read in place.
#include <cstdint>
#include <string_view>

#include "base/str_store.h"

namespace values {

// The syntax check of one media type.
class MimeTypeParser {
public:
  // The flag value that allows no parameters (only type, '/', subtype and white space).
  static constexpr uint32_t noParameters = 1;

  uint32_t flags = 0;
  bool valid = false; // set by parse when the whole text is a media type

  // Sets valid: optional leading white space, a type, '/', a subtype, optional white space, then (unless flags is
  // noParameters) parameters "; name=value" with a token or quoted-string value, '=' with no white space around it.
  void parse(const char16_t *text);
};

// Clears parser.valid; null and empty texts are not media types; otherwise parses (with parser.flags) and answers.
bool checkMimeTypeString(MimeTypeParser &parser, const char16_t *text);
// The same with a fresh parser that allows parameters.
bool isValidMimeType(const char16_t *text);
bool isValidMimeType(std::u16string_view text);

// Whether the text (any case) is one of the 16 JavaScript media types.
bool isJsMediaType(std::u16string_view text);

// The judgement of one media type value.
struct MediaTypeInfo {
  // Flag bits of a judgement.
  enum flags_t : uint32_t {
    obsolete = 0x1,
    deprecated = 0x2,
    unofficial = 0x4,
    incorrect = 0x8,
    badTopLevel = 0x10, // always with incorrect
    exampleOnly = 0x20,
    htmlRecommendsOther = 0x40,
    mostlyUseless = 0x80,
    shockwaveFlash = 0x100,
    missing = 0x200,
  };

  const char16_t *recommendedType = nullptr; // constant text, null when there is none
  uint32_t flags = 0;
  int32_t msgNumber = -1; // the judgement's ten-digit number, -1 when there is none
};

// Judges value (parameters after the first ';' are ignored).
void checkMediaTypeValue(MediaTypeInfo &info, const StrStore &value);
// out becomes the sentence of the judgement about value (empty when there is nothing to say).
void describeMediaTypeProblem(const MediaTypeInfo &info, StrStore &out, const StrStore &value);

// The arguments and results of checkMimeType.
struct MediaTypeExpectation {
  StrStore extension; // without the dot
  StrStore mediaType; // without parameters
  const char16_t *expectedType = nullptr; // out: the expected type or types (constant text)
  uint32_t flags = 0;                     // out: listFlag when the expected text lists several types

  static constexpr uint32_t listFlag = 1;
};

// Whether mediaType suits a resource with the extension: true for an empty or unlisted extension or an accepted
// type; false with expectedType (and flags) set otherwise.
bool checkMimeType(MediaTypeExpectation &expectation);

} // namespace values
