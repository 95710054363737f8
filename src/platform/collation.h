#pragma once
// Ordering texts for people: the root locale's collation (letters by their alphabet, accents after the base letter),
// case-blind when asked (then "A" and "a" are equal).
#include <string>
#include <string_view>
#include <vector>

namespace collation {

// Sorts texts ascending or descending; equal texts may come in any order.
void sortTexts(std::vector<std::u16string> &texts, bool ignoreCase, bool descending);

// Compares two texts by the same collation: negative, 0 or positive. With numeric, runs of digits compare by their
// value ("file-2" before "file-10"). Main thread only (the collators are kept).
int compareTexts(std::u16string_view a, std::u16string_view b, bool ignoreCase, bool numeric = false);
// The sort key of a text by the same collation: two keys compare as bytes (std::string's order) as compareTexts
// compares their texts. Main thread only.
std::string sortKey(std::u16string_view text, bool ignoreCase, bool numeric = false);

} // namespace collation
