#pragma once
// The 73 character encoding names that documents may declare (XML declarations, meta charset, style sheets' @charset),
// compared ignoring case.
#include <string_view>

namespace values {

// Whether text is one of the known encoding names (ignoring case); the empty text is none. A hashed lookup.
bool isKnownEncodingName(std::u16string_view text);

} // namespace values
