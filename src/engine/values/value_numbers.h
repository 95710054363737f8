#pragma once
// Small recognisers and tables that the CSS, markup and link checkers share: CSS at-rule kinds, vendor prefixes, the
// floating-point number parser of numeric attribute values, image format numbers, SMIL clock values and the "utf8"
// charset suggestion. All are pure functions of their arguments and constant tables; they read texts in place.
#include <cstdint>
#include <string_view>

class StrStore;
class StrStoreSmall;

namespace values {

// --- CSS at-rules --------------------------------------------------------------------------------------------------

// The kind of @font-face (the number lookupAtRuleKind gives its name).
inline constexpr int32_t atRuleKindFontFace = 20;

// The kind of the at-rule whose name begins the text (any case) and is followed by the end of the text or white
// space (TAB, LF, FF, CR, SPACE); 0 for null, empty or no match. starting-style gives 52.
int32_t lookupAtRuleKind(const char16_t *text);
// out's text becomes the vendor prefix text of prefix (1 to 9; nothing for others) followed by the name of the
// kind (nothing for a kind without a name).
StrStore &appendAtRuleName(StrStore &out, int32_t prefix, int32_t kind);
StrStore &appendAtRuleName(StrStore &out, int32_t kind);

// --- vendor prefixes -----------------------------------------------------------------------------------------------

// Vendor prefix numbers, shared with the CSS tokens.
enum vendorPrefix_t : int32_t {
  prefixNone = 0,
  prefixApple = 1,  // "-apple-"
  prefixEpub = 2,   // "-epub-"
  prefixKhtml = 3,  // "-khtml-"
  prefixMoz = 4,    // "-moz-"
  prefixMs = 5,     // "-ms-"
  prefixO = 6,      // "-o-"
  prefixWap = 7,    // "-wap-"
  prefixWebkit = 8, // "-webkit-"
  prefixXv = 9,     // "-xv-"
  prefixUnknown = 10, // a name that begins with '-' but with no known prefix
};

// The prefix text of numbers 1 to 9, else null.
const char16_t *vendorPrefixText(int32_t prefix);
// The vendor prefix that begins text (compared ignoring case); *rest (may be null) becomes the text after it, or
// the whole text when there is none. Null text: 0 with *rest unchanged; no '-' first or a digit second: 0.
int32_t vendorPrefixId(const char16_t *text, const char16_t **rest);
// The same without the leading '-' (one is skipped when present): 10 when no prefix matches; null: 0.
int32_t vendorPrefixIdNoDash(const char16_t *text);
// The bit of a prefix number (0 gives 0x1); 0 for numbers outside 0 to 9.
uint32_t vendorPrefixBit(int32_t prefix);

// --- numbers -------------------------------------------------------------------------------------------------------

// Flags of parseFloatingPointNumber.
enum numberFlags_t : int32_t {
  numberWhole = 0x1,           // nothing may follow the number
  numberTrailingSpace = 0x2,   // with numberWhole: trailing white space is allowed
  numberPlusConforms = 0x4,    // a leading '+' is conforming
  numberMustConform = 0x8,     // the answer requires a conforming number
  numberNoLeadingSpace = 0x10, // leading white space is not skipped
  numberConformingOnly = 0x20, // the answer is the conforming flag alone
};

// The state of one number parse.
struct NumberParseState {
  double *result = nullptr;         // written as the parse goes
  const char16_t *text = nullptr;   // terminated
  int32_t flags = 0;
  bool conforming = false;
  const char16_t *cursor = nullptr; // where the parse stopped
};

// Parses the number of state.text into *state.result (see parseFloatingPointNumber) and returns the answer.
bool runNumberParse(NumberParseState &state);
// Parses a floating-point number (optional sign, digits and/or a fraction, optional exponent) from text into
// *result; the answer follows the flags. A value whose integer digits exceed 64 bits keeps its magnitude.
bool parseFloatingPointNumber(double *result, const char16_t *text, int32_t flags);

// --- image formats -------------------------------------------------------------------------------------------------

enum imageFormat_t : int32_t {
  imageGif = 1, imagePng = 2, imageBmp = 3, imageJpeg = 4, imageWebp = 5, imageSvg = 6, imageTiff = 7, imageApng = 8,
  imageIco = 9, imageAvif = 10, imageCur = 11, imageJpegXl = 12, imageWav = 51, imageNone = 255,
};

// The format of a file extension without the dot (any case); 255 for others, the empty text included.
int32_t classifyImageExtension(const StrStore &extension);
// The format of an image media type (any case); 255 for null, empty and others.
int32_t classifyImageMediaType(const char16_t *text);
// The display name of a format number ("JPG" for 4); the empty text for formats without one.
const char16_t *imageTypeName(int32_t format);

// --- clock values and charsets -------------------------------------------------------------------------------------

// Where a clock value parse stands.
struct ClockValueCursor {
  const char16_t *cursor = nullptr;
  bool valid = false;
};

// Whether the text (white space around it ignored) is a SMIL clock value: hours:mm:ss, mm:ss (each with an optional
// fraction), or digits with an optional fraction and metric (min, ms, h, s: lower case).
bool isClockValue(std::u16string_view text);

// Appends value with two decimals ("%.2f"), whatever the process locale.
StrStore &appendTwoDecimals(StrStore &out, double value);

} // namespace values
