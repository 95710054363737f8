#pragma once
// Where the suggestion candidates of unknown property names come from: the property and descriptor names of the CSS
// reference (rows that are no function, pseudo-class, pseudo-element or non-standard entry and have no plain syntax).
#include <string_view>

// Calls visit with each candidate name, in table order.
void forEachPropertyCandidateName(void (*visit)(std::u16string_view name));
