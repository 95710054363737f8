#pragma once
// International domain names the IDNA2003 way (RFC 3490, with Nameprep of RFC 3491 over Unicode 3.2): the
// preparation of a name and its conversion to the ASCII form that DNS carries.
//
// Code points that Unicode 3.2 leaves unassigned are refused, as for names that are stored or looked up. With the
// STD3 rules the only ASCII characters a label may hold are letters, digits and '-', and no label begins or ends
// with '-'. A text holding a NUL unit or a lone surrogate is refused. Every function is safe on any thread.
#include <string>
#include <string_view>

namespace idn {

// Sets out to the Nameprep form of text (case folded, compatibility-normalised, with the characters Nameprep maps to
// nothing removed), which may be a single label or a whole name: '.' passes through unchanged, and with std3 it
// separates the labels that the rules are checked on. Returns false (out emptied) for an empty text, a prohibited
// or unassigned code point, a bidirectional-text violation or a break of the STD3 rules.
bool nameprep(std::u16string_view text, bool std3, std::u16string &out);

// Sets out to the ASCII form (ToASCII) of text, a label or a whole name whose labels are separated by '.', U+3002,
// U+FF0E or U+FF61; out joins the converted labels with '.'. A label of ASCII characters only is kept as written
// (checked against the STD3 rules when std3 is set); any other label is prepared and written as "xn--" + Punycode.
// A final empty label (a name ending in a dot) is kept. Returns false (out emptied) for an empty text, an empty
// label elsewhere, a label whose ASCII form is longer than 63 characters and every failure of nameprep.
bool toAscii(std::u16string_view text, bool std3, std::u16string &out);

} // namespace idn
