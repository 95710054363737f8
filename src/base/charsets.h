#pragma once
// The table of character-set names with their code-page numbers and canonical names, shared by encoding detection,
// the link checker and the exported interface, and the lookups on it. The StrStore members of the same family
// (setCharsetFromContentType, getStringA) are declared in base/str_store.h; the conversions themselves are in
// platform/codepage.h.
//
// Names are compared ignoring case (u16::compareNoCase). The first row that matches answers, so a code page with
// several names gives the name of its first row (1201 gives "utf-16", 20127 "us-ascii").
#include <cstddef>
#include <cstdint>

class StrStore;

// The code page of a charset that is known by name but has no conversion; callers report it as unsupported.
constexpr int32_t kCodePageUnsupported = -99999;

// One row of the charset table: the charset name, its code page and its canonical name (null when it has none).
struct CharsetEntry {
  const char16_t *name;
  int32_t codePage;
  const char *canonical;
};

// The rows of the charset table, in their fixed order, and their number.
const CharsetEntry *charsetTable();
size_t charsetTableSize();

// The code page of the first row whose name equals name ignoring case; -1 for a null or empty name and for a name
// not in the table.
int32_t codePageFromCharsetName(const char16_t *name);

// The code page of an encoding label as documents, HTTP headers and hosts name charsets: the labels of the Encoding
// Standard for the encodings read here (utf8, latin1, cp1252, x-cp1252, ...) and every name of the charset table, with
// its code page (encoding_labels.inc says which wins where both know a name). ASCII case and the ASCII white space
// around the label are ignored. -1 for a null, empty or unknown label; kCodePageUnsupported for a charset the table
// knows without a conversion. One search of a sorted table.
int32_t codePageFromEncodingLabel(const char16_t *label);

// The name of the first row with the code page; null when none.
const char16_t *charsetNameFromCodePage(int32_t codePage);

// The canonical name of the first row with the code page; null when none or when that row has none.
const char *canonicalCharsetName(int32_t codePage);

// Repairs a charset name that a document declared and the table does not know. A name holding "iso" (any case) has
// every such occurrence replaced by "ISO-"; else a name holding "EUC" has every one replaced by "EUC-"; when the
// result is in the table, out receives it upper-cased and the answer is true. Else a name equal to "Shift-JIS"
// (any case) gives "Shift_JIS". False in every other case (also for a null or empty name); out then stays as it was.
bool correctCharsetName(StrStore &out, const char16_t *name);

// Swaps the two bytes of each of the count units in place (reading and writing UTF-16 in the other byte order).
void swapByteOrder16(char16_t *units, size_t count);
