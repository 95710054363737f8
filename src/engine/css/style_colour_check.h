#pragma once
// The colour-function checks: the argument list of rgb(), rgba(), hsl(), hsla(), hwb(), lab(), lch(), color(),
// oklab() and oklch() read unit by unit from the argument text (a range of its source; the read position is the
// parse cursor, so token positions and the cursor count the same UTF-16 units), judged, noted, and the colour a valid
// value stands for left in CssValuePhase::lastColorValue (-1 when it cannot be told).
//
// The value text check hands a function here when its request has colourCheck (0x200): one ColourFunctionCheck per
// function value, made on the stack, with no heap use unless a relative origin or a channel function is met.
#include <cstdint>
#include <memory>
#include <string_view>

#include "base/location.h"
#include "base/str_store.h"
#include "engine/css/css_counters.h"
#include "engine/css/style_text.h"
#include "engine/css/style_token.h"

class StyleChecker;
enum class CssMessage : uint16_t;
enum class CssSentence : uint16_t;
class StyleObject;
class ValEngine;

// The colour flag word (colorFlags).
namespace colour_flags {
inline constexpr uint64_t rgb = 0x1, rgba = 0x2, hsl = 0x4, hsla = 0x8, legacyKinds = 0xF, deviceCmyk = 0x10;
inline constexpr uint64_t alphaRead = 0x20, alphaOpaque = 0x40, alphaPercent = 0x80;
inline constexpr uint64_t commaSyntax = 0x100, spaceSyntax = 0x200, slashRead = 0x400, slashPending = 0x800;
inline constexpr uint64_t hueUnit = 0x1000, hwb = 0x2000, lch = 0x4000, lab = 0x8000, color = 0x10000;
inline constexpr uint64_t alphaKeyword = 0x20000, colorContrast = 0x40000, colorMix = 0x80000;
inline constexpr uint64_t oklab = 0x100000, oklch = 0x200000, modernOnly = 0x400000, noneNoted = 0x800000;
inline constexpr uint64_t lightDark = 0x1000000;
inline constexpr uint64_t keywordsRgb = 0x2000000, keywordsHsl = 0x4000000, keywordsLab = 0x8000000;
inline constexpr uint64_t keywordsLch = 0x10000000, keywordsHwb = 0x20000000, keywordsXyz = 0x40000000;
inline constexpr uint64_t keywordSets = 0x7e000000, ifFunction = 0x80000000;
} // namespace colour_flags

// A colour to be written in other notations (formatColourValue).
struct ColourValueText {
  StrStore text;
  double hue = 0, saturation = 0, lightness = 0; // degrees; percentage numbers
  double alpha = 1.0;
  int32_t formatFlags = 8;
  int32_t colour = 0; // 0xRRGGBB
  bool hslValid = false;
};

// Writes the colour of record into its text by its format flags (8: every notation as a list, with 0x40 the hsl()
// form first; 0x10 the rgb()/rgba() form; 0x80 the hsl() form; otherwise hexadecimal: 1 lower case, 0x20 the short
// form only, 2 the short form preferred, 4 with " or " and the long form). Answers the text.
const StrStore &formatColourValue(ColourValueText &record);
// HSL (hue in degrees, saturation and lightness as fractions) and HWB (white and black as fractions) to 0xRRGGBB.
// A hue is brought into 0 .. 360 with fmod; a hue that is not finite counts as 0.
int32_t hslToRgbValue(double hue, double saturation, double lightness);
int32_t hwbToRgbValue(double hue, double white, double black);
// A hue in degrees brought into 0 <= h < 360 (fmod; false for a value that is not finite).
bool normaliseHue(double &degrees);

class ColourFunctionCheck {
public:
  // Check flags.
  static constexpr uint32_t quietFlag = 0x800;
  static constexpr uint32_t attributeFlag = 0x8000;

  // name: the function name as written (no prefix); arguments: from after '(' to before ')'; functionStart: the
  // source index of the name. owner may be null.
  ColourFunctionCheck(ValEngine &engine, StyleObject *owner, std::u16string_view name, const StyleToken &arguments,
                      uint32_t functionStart, uint32_t checkFlags);
  ~ColourFunctionCheck();
  ColourFunctionCheck(const ColourFunctionCheck &) = delete;
  ColourFunctionCheck &operator=(const ColourFunctionCheck &) = delete;

  // The dispatcher: resets the state, sets the kind bits from the name and runs that kind's checker; the verdict.
  bool checkColorFunction();
  void identifyColorFunction();

  // --- the checkers ---
  void checkRgbFunction();
  void checkHslFunction();
  void checkHwbFunction();
  void checkLabFunction();
  void checkLchFunction();
  void checkColorSpaceFunction();
  void checkOklabFunction();
  void checkOklchFunction();
  bool checkChannelRange(double value, CssMessage message, uint32_t checkType);
  // The same about the number of channel 0 .. 2 as the space-syntax course read it.
  bool checkChannelRange(int channel, double value, CssMessage message, uint32_t checkType);

  // --- the argument parser ---
  void parseFromColor(uint32_t kind);
  bool parseChannelValue();
  void parseHue(double &degrees);
  bool expectSpaceSeparation();
  bool expectChannelSeparator(uint32_t mode);
  void expectAlphaSlash();
  void parseAlpha(double *alpha);
  void checkAlphaRange(double *alpha);
  void checkAlphaAfterSlash();
  bool matchChannelKeyword();
  bool matchNoneOrFunction();
  Location getMessageLocation() const;

  // --- the notes on rgb() and hsl() ---
  void noteOpaqueAlpha(ColourValueText &colour, bool percentage);
  void noteAlphaWithRgbHsl(bool percentage);
  void noteMissingAlpha(ColourValueText &colour);
  void notePercentAlpha();
  void noteSpaceSeparators();

  // --- state (read by the tests) ---
  ValEngine &engine;
  StyleChecker &checker;
  StyleObject *owner;
  std::u16string_view functionName;
  StyleText textUnderCheck; // the argument text; position is the read cursor
  uint32_t functionStart;
  uint32_t checkFlags;
  bool valid = true;
  bool relativeSyntax = false;
  uint32_t keywordChannelCount = 0;
  uint32_t varCount = 0;
  uint32_t fromColorEnd = 0; // a source index; 0 none
  uint64_t colorFlags = 0;
  StyleToken numberText;  // the last number read (a range of the source)
  double numberValue = 0; // its value
  uint64_t numberScanFlags = 0;
  bool numberIsPercentage = false;

private:
  bool quiet() const { return (checkFlags & quietFlag) != 0; }
  bool attributeMode() const { return (checkFlags & attributeFlag) != 0; }
  uint32_t requestFlags() const { return attributeMode() ? 1 : 3; }
  // The row of an error: in a style attribute the ...InAttribute row after it (css_messages.h).
  CssMessage inMode(CssMessage row) const {
    return attributeMode() ? static_cast<CssMessage>(static_cast<uint16_t>(row) + 1) : row;
  }
  bool atEnd() const { return textUnderCheck.atEnd(); }
  char16_t current() const { return textUnderCheck.current(); }
  bool skipSpace();
  bool isDelimiter(char16_t c) const;
  bool scanNumberHere();
  bool consumePercent();
  // Reports the error row (its id while ids are flagged) with text; the second form with the row's text as it is.
  void error(CssMessage row, const StrStore &text, const Location &where);
  void error(CssMessage row, const Location &where);
  void note(uint32_t flags, CssMessage message, const StrStore &text, const Location &where);
  Location locateAt(uint32_t index, int64_t length) const { return textUnderCheck.locate(index, length); }
  Location wordLocation(uint32_t index) const;
  Location numberLocation(bool widen) const;
  Location functionLocation() const;
  bool legacyOption() const;
  bool colourSupportNotesFlag() const;
  void appendReferenceLink(StrStore &text, std::u16string_view page) const;
  bool argumentsUseVar();
  bool noExtraText();
  void modernCourse(uint32_t relativeKind, double &hue, double channels[3], bool numeric[3], bool percent[3]);
  // The syntax message of an invalid rgb() or hsl() value: the modern one in relative syntax, else (unless var() is
  // used) the general one (percentage alpha, space syntax or a hue unit), that of the short name or that of the
  // a-form.
  struct SyntaxMessage {
    CssMessage row;
    CssSentence extended; // with extra information
    CssSentence always;   // after it in any case; CssSentence::count none
  };
  void invalidOutcome(CssMessage modern, const char16_t *page, const SyntaxMessage (&messages)[3], uint64_t shortKind);
  // The alpha part, the text left over and the slash without alpha, after the channels.
  void finishArguments(double *alpha);
  // The range warning of the L of oklab() and oklch() and the colour it tells (white, black, or -1).
  int32_t oklabLightnessColour(double value, bool numeric, bool percent, CssMessage message);
  // The syntax message of an invalid space-syntax colour: in relative syntax the modern row (name and grammar in
  // its fields), else (unless var() is used) the plain row, with hueNote (CssSentence::count none) when extra
  // information is on.
  void modernOutcome(CssMessage modern, std::u16string_view name, CssSentence grammar, CssMessage plain,
                     CssSentence hueNote, std::u16string_view page);
  void supportNote(CssCounter counter, CssMessage message, const char16_t *hintName, uint32_t flags,
                   const StrStore *suggestion);
  StyleObject &argumentObject();

  std::unique_ptr<StyleObject> argumentTokens_;
  StyleToken channelNumbers_[3]; // the numbers of the channels (ranges of the source)
};

// The value text check's seam: the colour verdict of the function whose arguments it found (flags: its request,
// quiet 0x800 and attribute mode 0x8000 read from them).
bool checkColourFunctionText(ValEngine &engine, StyleObject *owner, std::u16string_view name,
                             const StyleToken &arguments, uint32_t functionStart, uint32_t flags);
