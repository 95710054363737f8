#pragma once
// Advice on character references that older user agents do not know: the table of the newer reference names (the
// named references of HTML that HTML 4.01 lacks), the advice text that offers numeric references in their place,
// and the measuring of a reference in a text.
//
// The table is generated data (tools/gen_ref_advice.py, from the WHATWG list of named references and the HTML 4.01
// entities); it is constant, so every function here may be called from any thread.
#include <cstdint>
#include <span>
#include <string_view>

class StrStore;

// One row of the newer-reference table: a name (case-sensitive, without ';') and its code points, written "U+" and
// five hexadecimal digits, two code points separated by a blank ("U+0223E U+00333").
struct NewerReference {
  const char16_t *name;
  const char16_t *codePoints;
};

// The 1,879 rows of the table: the 1,873 newer names in alphabetical order ignoring case (lower case first among
// names equal ignoring case). The six names AMP, COPY, GT, LT, QUOT and REG stand twice, as the list of HTML gives
// them with and without ';'. The first row is "abreve". The row behind the span holds an empty name.
std::span<const NewerReference> newerReferenceTable();

// out becomes the advice for a reference name of the table (case-sensitive): "For better compatibility, consider
// using ", then in double quotes the decimal references ("&#259;"), " or ", in double quotes the hexadecimal
// references ("&#x103;", the digits as the table writes them without leading zeros) and " instead.". Names outside
// the table give an empty text. Returns out.
StrStore &suggestEntityReplacement(StrStore &out, const StrStore &name);

// True when name is in the table exactly (case-sensitive). Otherwise, when match is given, the first table name
// equal to name ignoring case is stored into *match (which is left alone when there is none) and the result is
// false. A null name is in no table.
bool isKnownEntityName(const char16_t *name, const char16_t **match);

// Flags of scanReferenceName.
enum scanReferenceFlags_t : int {
  scanAtName = 1,       // start points at the name itself, not at its '&'
  scanDigitStarts = 2,  // an 'x', 'X' or a digit also begins a numeric reference
  scanLooseNumeric = 4, // every hexadecimal digit, '#', 'x' and 'X' that follows belongs to a numeric reference
};
// Measures the character reference that begins at text[start] (its '&'; with scanAtName its name). A letter begins
// a named reference, which runs over letters, digits, '-' and '.'; a '#' (see the flags) begins a numeric one: one
// '#', then 'x' or 'X' and hexadecimal digits, or decimal digits. *end receives the index of the ';' that directly
// follows, or else of the reference's last unit; *length (when given) end - start + 1, and 1 more with scanAtName.
// Returns false, with *end = start and *length 0, when no reference begins there or start lies beyond the text.
bool scanReferenceName(const char16_t *text, uint64_t start, uint64_t *end, int64_t *length, int flags);
// The same within text (which need not end with a 0): a caller that knows the length of its text passes it, so that
// a text with many references is not measured again for each.
bool scanReferenceName(std::u16string_view text, uint64_t start, uint64_t *end, int64_t *length, int flags);
