#pragma once
// The contrast check of a pair of colours that a style sheet or a style attribute sets together (text and
// background, or the two scrollbar colours), against the accessibility rules the options select, and the measures
// it uses.
#include <cstdint>

class StrStore;
class ValEngine;
struct Location;

namespace markup {

// One colour of a pair: its kind (1 foreground, 2 background, 3 scrollbar thumb, 4 scrollbar track; any other is
// named "color") and its 24-bit value, negative when unknown.
struct ColorOperand {
  int32_t kind = 0;
  int32_t color = -1;
};
// Flag of checkColorContrast: the pair is the two scrollbar colours.
constexpr uint32_t contrastScrollbarPair = 0x1;
// Flag of checkColorContrast: the colours are those of large-scale text (18pt, or 14pt and bold), which WCAG 2 asks
// to contrast 3:1 at level AA and 4.5:1 at level AAA.
constexpr uint32_t contrastLargeText = 0x2;

// Judges the pair (Q is named first in the texts) and adds a warning for each rule it breaks: the WCAG 1.0
// brightness and colour differences, the Common Look and Feel 2.0 forms of them, the 3:1 minimum of a scrollbar
// pair, and the WCAG 2 contrast ratios of levels AA and AAA. Nothing when a colour is unknown or accessibility
// checking is off.
void checkColorContrast(ValEngine &engine, const ColorOperand &p, const ColorOperand &q, const Location *where,
                        uint32_t flags);

// (299 R + 587 G + 114 B) / 1000; 0 for a negative colour.
double colorBrightness(int32_t rgb);
// |dR| + |dG| + |dB|.
int32_t colorDifference(int32_t a, int32_t b);
// (L1 + 0.05) / (L2 + 0.05) of the relative luminances, the lighter colour first.
double contrastRatio(int32_t a, int32_t b);
// out becomes the ratio with two decimals, without trailing zeros and a trailing point (4.50 -> "4.5", 3.00 -> "3").
StrStore &appendContrastRatio(StrStore &out, double ratio);

} // namespace markup
