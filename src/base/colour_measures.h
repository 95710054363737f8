#pragma once
// Colour arithmetic on 0xRRGGBB values: brightness, difference, relative luminance and contrast ratio of two
// colours, and HSL and HWB to RGB. The engine's contrast messages and CSS colour checks and the windows' colour
// values all compute with these.
#include <cstdint>

namespace colour {

constexpr int32_t redOf(int32_t rgb) { return (rgb >> 16) & 0xFF; }
constexpr int32_t greenOf(int32_t rgb) { return (rgb >> 8) & 0xFF; }
constexpr int32_t blueOf(int32_t rgb) { return rgb & 0xFF; }

// (299 R + 587 G + 114 B) / 1000; 0 for a negative colour.
double brightness(int32_t rgb);
// |dR| + |dG| + |dB|.
int32_t difference(int32_t a, int32_t b);
// 0.2126 R + 0.7152 G + 0.0722 B of the linearised channels.
double relativeLuminance(int32_t rgb);
// (L1 + 0.05) / (L2 + 0.05) of the relative luminances, the lighter first: 21 for black and white, 1 for a colour
// against itself.
double contrastRatio(int32_t a, int32_t b);

// Brings degrees into 0 .. 360 (360 itself to 0); false, leaving them, when they are not finite.
bool normaliseHue(double &degrees);
// Each channel's two hexadecimal digits are equal (0x11AA33 has the short form #1A3).
bool hasShortHexForm(int32_t rgb);

// One channel of HSL to RGB from the two levels m1 and m2 at hue fraction t (brought into 0 .. 1 once).
double hueToChannel(double m1, double m2, double t);
// HSL to channels 0-1: the hue in degrees (brought into 0 .. 360, 0 when not finite), saturation and lightness
// 0-1 as given (a caller that wants them clamped clamps them).
void hslToUnitRgb(double hue, double saturation, double lightness, double out[3]);
// A channel 0-1 to a byte: value * 255 + 0.5 truncated, clamped to 0 .. 255 (0 for a NaN).
int32_t unitToByte(double c);
// Channels 0-1 to 0xRRGGBB.
int32_t unitRgbToValue(const double channels[3]);
// hslToUnitRgb as 0xRRGGBB.
int32_t hslToRgb(double hue, double saturation, double lightness);
// HWB with whiteness and blackness 0-1 (clamped; scaled down when their sum is above 1) to 0xRRGGBB.
int32_t hwbToRgb(double hue, double whiteness, double blackness);

} // namespace colour
