#pragma once
// Checks of a document's bytes against the encoding they claim, before they are decoded: NUL bytes or characters
// (binary data), a UTF-16 or UTF-32 length that does not fit the unit size, and the first sequence that is not text
// of the encoding (malformed UTF-8, a lone UTF-16 surrogate, a UTF-32 unit that is no code point, bytes that are no
// character of an 8-bit or multi-byte code page) with a message that names its position and the rule it breaks. The problem found is a user-facing sentence in the check's error
// holder, with the code ErrorInfo::textOnly.
//
//   EncodingCheck check;
//   check.data = bytes;
//   check.size = n;
//   check.codePage = 65001;
//   if (!reportDocumentEncodingProblem(check)) show(check.errors);
#include <cstdint>
#include <memory>

class ErrorInfo;
class MemoryStream;

// One request to check bytes. Every field is zero until the caller sets it; the check owns errors, ownedStream and
// repairedStream.
class EncodingCheck {
public:
  // Bits of flags.
  enum flags_t : int32_t {
    noHeading = 1,  // leave out the sentence "UTF-8 encoding problem found. " (or that of another encoding)
    repairUtf8 = 2, // repair malformed UTF-8 (into repairedStream) instead of reporting it
    allowNul = 4,   // NUL bytes and characters are text: not looked for
  };
  // Bits of resultFlags.
  enum resultFlags_t : int32_t {
    foundNul = 1, // NUL bytes or characters were found
  };

  std::unique_ptr<MemoryStream> ownedStream;    // filled from fileName on first use
  std::unique_ptr<MemoryStream> repairedStream; // the repaired UTF-8 bytes
  MemoryStream *givenStream = nullptr;          // borrowed: bytes to check when data is null
  const unsigned char *data = nullptr;    // borrowed: bytes to check; takes precedence over the streams
  uint64_t size = 0;                      // number of bytes at data
  const char16_t *fileName = nullptr;     // borrowed: file to load when neither data nor a given stream is present
  std::unique_ptr<ErrorInfo> errors;      // the problem found
  // The encoding the bytes claim: 0 (ANSI), 1200, 1201, 12000, 12001, 65001 or another Windows code page.
  int32_t codePage = 0;
  int32_t flags = 0;       // flags_t
  int32_t resultFlags = 0; // resultFlags_t

  EncodingCheck() = default;
  EncodingCheck(const EncodingCheck &) = delete;
  EncodingCheck &operator=(const EncodingCheck &) = delete;
  ~EncodingCheck();

  // The bytes to check: data, else the memory of getStream() (null when there is none).
  const unsigned char *getData();
  // The number of bytes to check: size when data is set, else the size of getStream() (0 without a stream).
  uint64_t getSize();
  // Null when data is set; else givenStream; else ownedStream, made and loaded from fileName when it is missing and
  // a file name is present (a file that cannot be read leaves it empty).
  MemoryStream *getStream();
};

// Checks the bytes of the request against its code page (see the .cpp for the table). Clears resultFlags and
// errors first. True when the bytes pass; false with the problem in errors (code ErrorInfo::textOnly).
bool detectEncodingProblems(EncodingCheck &check);

// As detectEncodingProblems, then turns a problem into the sentence shown to the user: a gzip signature is named as
// such, a NUL byte adds a note on binary data. With EncodingCheck::repairUtf8, malformed UTF-8 is repaired instead
// (malformed sequences become U+FFFD, the result in repairedStream; errors keeps naming the problem repaired). True
// when the bytes pass or were repaired; false with the final text in errors (code ErrorInfo::textOnly).
bool reportDocumentEncodingProblem(EncodingCheck &check);

// Walks n bytes of UTF-8 and stops at the first sequence that is not well-formed. Returns its 1-based position (of
// the lead byte), or 0 when all is well-formed. *message (when given) receives the constant text that names the
// rule broken (null when all is well-formed) and *count (when given) the number of bytes of the sequence examined
// (1 when the data ends inside the sequence; 0 when all is well-formed). A null pointer reads as no bytes.
uint64_t checkUtf8Sequence(const unsigned char *bytes, uint64_t n, const char16_t **message, int32_t *count);

// True when one of the first n elements is 0; false for a null pointer or n = 0.
bool containsNulByte(const void *bytes, uint64_t n);
bool containsNulUnit(const char16_t *units, uint64_t n);
bool containsNulUnit32(const uint32_t *units, uint64_t n);
// True when one of the n units of width bytes (1, 2 or 4) at bytes is all 0 bytes; any alignment will do. False for a
// null pointer.
bool containsNulUnitOfWidth(const void *bytes, uint64_t n, unsigned width);

// A pair of a data pointer and a memory stream, one of which holds some bytes.
struct StreamOrData {
  const unsigned char *data = nullptr; // borrowed
  MemoryStream *stream = nullptr;      // borrowed

  // With a stream: sets its position to 0 and returns it. Without: returns data.
  const void *rewoundStreamOrData();
};
