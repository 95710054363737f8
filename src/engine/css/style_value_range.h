#pragma once
// StyleValueRange: the bounds a typed numeric test holds a value to (given by the caller of the value matchers),
// with the value the test found, and the wording of the out-of-range messages.
#include <cstdint>

class StrStore;
class StyleToken;

struct StyleValueRange {
  // Bits of flags.
  static constexpr int32_t hasMinimum = 0x1;
  static constexpr int32_t hasMaximum = 0x2;
  static constexpr int32_t integerOrFloat = 0x4; // the number message says "an integer or floating point number"

  int32_t flags = 0;
  double minimum = 0;
  double maximum = 0;
  double value = 0;       // written by the typed tests

  // Whether value lies within the bounds given.
  bool contains(double found) const {
    return !((flags & hasMinimum) && found < minimum) && !((flags & hasMaximum) && found > maximum);
  }
  // out becomes "The value "<token>" is invalid." and the bounds sentence of a percentage or of a number (the
  // bounds written as whole numbers, the fraction dropped).
  void formatPercentageMessage(StrStore &out, const StyleToken &token) const;
  void formatNumberMessage(StrStore &out, const StyleToken &token) const;
};
