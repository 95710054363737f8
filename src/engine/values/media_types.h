#pragma once
// The classification of media-type texts and names that hosts ask for by value identifier (25008 to 25025).
#include <cstdint>

// Whether id is one of the classification identifiers (25008 to 25025).
bool isMediaTypeQuery(int32_t id);

// The answer of classification id for text: 1 or 0 (0 for a null text and for an identifier that is not one of
// them). Comparisons ignore case.
int32_t classifyMediaTypeText(int32_t id, const char16_t *text);
