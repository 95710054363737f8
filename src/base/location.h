#pragma once
// Location: a place in a source text, copied by value. Every message of the validator names one.
//
// A field of 0 or less means "none": the unknown location is (-1, -1, -1), which is also what a default-constructed
// Location holds. Lines and columns count from 1 and columns count UTF-16 units.
#include <cstdint>

struct Location {
  int64_t length = -1; // number of characters the located text covers; -1 unknown
  int64_t line = -1;   // line in the source, from 1; 0 or less: no line
  int64_t column = -1; // column in the source, from 1; 0 or less: no column

  // Makes this the unknown location (-1, -1, -1).
  void setUnknown() { *this = Location(); }

  // Field-by-field equality.
  bool operator==(const Location &other) const = default;
};
