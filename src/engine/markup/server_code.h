#pragma once
// Cheap tests that tell, before the search of containsServerSideCode, that a text holds no collapsed placeholder.
#include <string_view>

namespace markup {

// Every placeholder begins with '!': a text that does not can hold none at its start.
inline bool mayBeginWithPlaceholder(std::u16string_view text) { return !text.empty() && text.front() == u'!'; }

} // namespace markup
