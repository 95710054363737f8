#pragma once
// Location: a place in a source text, copied by value. Every message of the validator names one.
//
// A field of 0 or less means "none": the unknown location is (-1, -1, -1), which is also what a default-constructed
// Location holds. Lines and columns count from 1 and columns count UTF-16 units.
#include <cstdint>

class StrStore;

struct Location {
  int64_t length = -1; // number of characters the located text covers; -1 unknown
  int64_t line = -1;   // line in the source, from 1; 0 or less: no line
  int64_t column = -1; // column in the source, from 1; 0 or less: no column

  // Makes this the unknown location (-1, -1, -1).
  void setUnknown() { *this = Location(); }

  // The place of the character distance units on along the same line: the column moves on by the distance (a place
  // without a column keeps it; a column that would not be positive is unknown).
  Location movedOn(int64_t distance) const {
    Location out = *this;
    if (column >= 1) {
      const int64_t moved = column + distance;
      out.column = moved > 0 ? moved : -1;
    }
    return out;
  }

  // Field-by-field equality.
  bool operator==(const Location &other) const = default;

  // --- location text ---

  // Appends the location in words to out: nothing when the line is negative; else " at line " (flag 1) or
  // " on line " and the line ("%lld"), then, when the column is above 0, ", column " and the column. Returns out.
  StrStore &formatLineColumn(StrStore &out, int flags) const;
  // When a and b lie on the same line (above 0) with columns above 0: out becomes the one with the smaller column
  // (a when equal), and when its length is above 0 that length becomes the other's column minus its own column
  // minus 1, plus both lengths. Otherwise out becomes a copy of a. out may be a or b.
  static void mergeSameLine(Location &out, const Location &a, const Location &b);
  // When n is below the column: the column decreases by n and a length of 0 or more grows by n; returns the new
  // length. Otherwise nothing changes and the result is the column minus n.
  int64_t skipColumns(int64_t n);
};
