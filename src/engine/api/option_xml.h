#pragma once
// The attribute rules that every option group's XML reader and writer share.
//
// Readers take an attribute only when the element carries it with a value (an absent attribute leaves the field as
// it is). A numeric attribute counts only when its value consists of the decimal digits 0 to 9 alone; an empty value
// counts and gives 0; a number beyond the field's range gives the field's largest value. Texts are taken as they
// stand (character references were decoded by the node tree). Writers set each attribute, adding it when missing:
// flag words as unsigned decimal numbers, other 32-bit numbers as signed decimal numbers, 64-bit numbers as unsigned
// decimal numbers (so that every bit of the field comes back).
#include <cstdint>

class KZNodeClass;
class StrStore;

namespace optionxml {

// Whether the element carries the attribute "resettodefault" (any value, or none).
bool hasResetToDefault(const KZNodeClass &element);

// The readers: true when the attribute was taken.
bool readText(const KZNodeClass &element, const char16_t *name, StrStore &value);
bool readFlags(const KZNodeClass &element, const char16_t *name, uint32_t &value); // up to 4294967295
bool readInt(const KZNodeClass &element, const char16_t *name, int32_t &value);    // up to 2147483647
// A 64-bit field: the unsigned number's bits (so a negative field written by writeInt64 comes back).
bool readInt64(const KZNodeClass &element, const char16_t *name, int64_t &value);

// Any value: its leading signed decimal number, 0 when there is none.
bool readLeadingNumber(const KZNodeClass &element, const char16_t *name, int32_t &value);

// The writers.
void writeText(KZNodeClass &element, const char16_t *name, const StrStore &value);
void writeFlags(KZNodeClass &element, const char16_t *name, uint32_t value);
void writeInt(KZNodeClass &element, const char16_t *name, int32_t value);
void writeInt64(KZNodeClass &element, const char16_t *name, int64_t value);

} // namespace optionxml
