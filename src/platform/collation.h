#pragma once
// Ordering texts for people: the root locale's collation (letters by their alphabet, accents after the base letter),
// case-blind when asked (then "A" and "a" are equal).
#include <string>
#include <vector>

namespace collation {

// Sorts texts ascending or descending; equal texts may come in any order.
void sortTexts(std::vector<std::u16string> &texts, bool ignoreCase, bool descending);

} // namespace collation
