#pragma once
// Finding the encoding of a document's bytes: byte-order marks, a charset the document declares (XML declaration,
// HTML meta element, CSS @charset rule) and the small code-page helpers of document loading. The whole decision,
// with the UTF-16 guess and the defaults, is FileStore::setStringFromCodePage (base/file_store.h).
//
// Byte-order marks: UTF-8 EF BB BF (code page 65001), UTF-16 big-endian FE FF (1201), little-endian FF FE (1200).
#include <cstdint>

class MemoryStream;

// What a caller asks of a load: the code page to decode with (negative: detect it) and the code page assumed while
// detection finds nothing (also handed to the general decoder).
struct CodePageRequest {
  int32_t codePage = -1;
  int32_t fallback = 0;
};

// The working record of the encoding decision and of the charset scanner.
struct CodePageInfo {
  // Bits of flags.
  enum flags_t : int32_t {
    declaredUnicodeIgnored = 1, // the document declared a UTF-16 or UTF-32 charset, which was not used
  };

  int32_t codePage = -1; // the code page decided so far
  int32_t fallback = 0;  // copied from the request; handed to the general decoder
  int32_t flags = 0;     // flags_t; reset to 0 whenever codePage changes

  // Sets the code page; a different one resets flags.
  void setCodePage(int32_t page) {
    if (page != codePage) flags = 0;
    codePage = page;
  }
};

// The kinds of byte-order mark that the charset scanner reports.
enum markKind_t : int32_t {
  markUtf8 = 1,
  markUtf16BE = 2,
  markUtf16LE = 4,
  markNone = 8,
};

// Flags of detectDeclaredCharset.
enum declaredCharsetFlags_t : uint32_t {
  declaredBytesAreUtf16 = 1, // without a mark, the bytes are UTF-16: only their byte order is guessed
};

// Looks for the encoding of n bytes (n 0: the bytes up to their first 0 byte, without the mark and UTF-16 tests).
// A byte-order mark answers first (markKind 1, 2 or 4); otherwise markKind is 8 and, with declaredBytesAreUtf16,
// looksLikeUtf16LE chooses 1200 or 1201; otherwise the declared charset is read: an XML declaration on the first
// line ("<?xml ... encoding=..."), else for HTML (documentKind 1) and text that starts like markup ("<!DOCTYPE ",
// "<html", "<?php") the charset of a meta element, else an "@charset" rule at the start. The name must be usable
// (isUsableDeclaredCharset) and known to the charset table. True when a code page was found: it is stored into
// *info (flags reset when it changes). *markKind (when given) is 0 when nothing was looked at (null bytes). The scan
// never reads beyond n bytes (or the first 0 byte).
bool detectDeclaredCharset(const unsigned char *bytes, uint64_t n, CodePageInfo *info, int32_t documentKind,
                           int32_t *markKind, uint32_t flags);

// The declared charset of n bytes (see detectDeclaredCharset): the found code page, or code page -1; fallback and
// flags 0.
CodePageInfo detectCharsetOfBuffer(const unsigned char *bytes, uint64_t n, int32_t documentKind);

// The kinds of charset declaration.
enum class DeclaredCharsetKind { xmlDeclaration, metaElement, charsetRule };

// Where a declared charset's name stands in the bytes: its first byte and length, and the kind of its declaration.
struct DeclaredCharsetName {
  uint64_t offset = 0;
  uint64_t length = 0;
  DeclaredCharsetKind kind = DeclaredCharsetKind::metaElement;
};

// The place of the charset name that detectDeclaredCharset reads from n bytes (without a byte-order mark), whether or
// not the name is usable or known; false when the bytes declare none or start with a byte-order mark.
bool findDeclaredCharsetName(const unsigned char *bytes, uint64_t n, int32_t documentKind, DeclaredCharsetName &out);

// The same over the first 1024 bytes of the file at path. Code page -1 when the path is null or empty, the file
// cannot be opened or nothing was found.
CodePageInfo detectCharsetOfFile(const char16_t *path, int32_t documentKind, int32_t *markKind, uint32_t flags);

// The same over the first 1024 bytes of the stream's memory, read as a document of no particular kind (0). Code
// page -1 for a null or empty stream.
CodePageInfo detectCharsetOfStream(MemoryStream *stream, int32_t *markKind, uint32_t flags);

// Whether a declared charset name may be used: "utf-8" (any case) and every name that does not start with "utf"
// are usable; names starting with "utf-16", "utf-32", "utf16" or "utf32" (any case) are not, and set
// CodePageInfo::declaredUnicodeIgnored in *flags (when given); any other "utf" name is usable. False for null.
bool isUsableDeclaredCharset(const char16_t *name, int32_t *flags);

// The mark kind of a code page: 1200 gives 4, 1201 gives 2, 65001 gives 1, any other 0. Written to *out (when
// given) and returned.
int32_t codePageToBomKind(int32_t codePage, int32_t *out);

// True for the Unicode code pages 1200, 1201, 12000, 12001, 65000 and 65001, and for the ANSI code pages 0 and 3,
// which are UTF-8.
bool isUnicodeCodePage(int32_t codePage);

// The length of the code page's byte-order mark at the start of n bytes: 2 for FF FE with 1200 and FE FF with 1201,
// 3 for EF BB BF with 65001 (n at least 3), 4 for FF FE 00 00 with 12000 and 00 00 FE FF with 12001 (n at least 4),
// else 0 (also for n below 2 or null bytes).
int32_t bomLengthForCodePage(int32_t codePage, const unsigned char *bytes, uint64_t n);
