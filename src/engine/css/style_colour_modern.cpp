// The colour-function dispatcher, the hwb(), lab(), lch(), color(), oklab() and oklch() checks, and the colour
// helpers (other notations of a colour, HSL and HWB to RGB).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "base/colour_measures.h"
#include "base/exception.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_colour_check.h"
#include "engine/css/style_object.h"
#include "engine/markup/markup_helpers.h"
#include "engine/values/message_notes.h"

// --- helpers -------------------------------------------------------------------------------------------------------

bool normaliseHue(double &degrees) { return colour::normaliseHue(degrees); }

namespace {

// The text must be plain ASCII, because each byte is widened to one UTF-16 unit. The longest
// format here gives "rgba(255,255,255,", well inside the 64 bytes; unused arguments are ignored by
// snprintf.
void appendFormatted(StrStore &text, const char *format, int32_t a, int32_t b = 0, int32_t c = 0) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, a, b, c);
  for (const char *p = buffer; *p; ++p) text.appendChar(static_cast<char16_t>(*p));
}

// The short form keeps the high hex digit of each channel: 0xAABBCC gives 0xA00 | 0xB0 | 0xC,
// written "#ABC". The low digits are lost, so callers ask colour::hasShortHexForm first.
void appendHex(StrStore &text, int32_t colour, bool shortForm, bool lowerCase) {
  if (shortForm) {
    const int32_t value = ((colour >> 12) & 0xF00) | ((colour >> 8) & 0xF0) | ((colour >> 4) & 0xF);
    appendFormatted(text, lowerCase ? "#%03x" : "#%03X", value);
  } else {
    // The mask keeps the output at six digits even if higher bits are set in the colour.
    appendFormatted(text, lowerCase ? "#%06x" : "#%06X", colour & 0xFFFFFF);
  }
}

// An alpha of exactly 1.0 selects rgb(); other values select rgba() with two decimals, so 0.5 is
// written "0.50". The alpha is printed as given, so the caller must have brought it into 0 .. 1.
void appendRgb(StrStore &text, const ColourValueText &record) {
  const int32_t r = (record.colour >> 16) & 0xFF, g = (record.colour >> 8) & 0xFF, b = record.colour & 0xFF;
  if (record.alpha != 1.0) {
    appendFormatted(text, "rgba(%d,%d,%d,", r, g, b);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f)", record.alpha);
    for (const char *p = buffer; *p; ++p) text.appendChar(static_cast<char16_t>(*p));
  } else {
    appendFormatted(text, "rgb(%d,%d,%d)", r, g, b);
  }
}

// Hue and percentages are rounded to whole numbers, so 209.6, 50.2 and 40 give "hsl(210,50%,40%)".
// Callers test hslValid first, since the fields are 0 until someone fills them.
void appendHsl(StrStore &text, const ColourValueText &record) {
  appendFormatted(text, "hsl(%d,%d%%,", static_cast<int32_t>(std::round(record.hue)),
                  static_cast<int32_t>(std::round(record.saturation)));
  appendFormatted(text, "%d%%)", static_cast<int32_t>(std::round(record.lightness)));
}

} // namespace

// Unlike the windows' conversion, saturation and lightness out of 0 .. 1 are clamped here.
int32_t hslToRgbValue(double hue, double saturation, double lightness) {
  return colour::hslToRgb(hue, std::clamp(saturation, 0.0, 1.0), std::clamp(lightness, 0.0, 1.0));
}

// White and black go on unclamped. checkHwbFunction converts only a valid value, and there
// fractions outside 0 .. 1 have already made the value invalid.
int32_t hwbToRgbValue(double hue, double white, double black) { return colour::hwbToRgb(hue, white, black); }

// The format bits are tested in the order 8, 0x10, 0x80, 0x20, 2, and the first three return at
// once, so 8 wins over the others. The answer refers to record.text: it lives as long as the
// record and is overwritten by the next call.
const StrStore &formatColourValue(ColourValueText &record) {
  StrStore &text = record.text;
  text.clear();
  const int32_t flags = record.formatFlags;
  const int32_t colour = record.colour & 0xFFFFFF;
  if (flags & 8) {
    // Four slots are enough: hsl(), rgb() or rgba(), long hexadecimal and short hexadecimal. The
    // second and third are written unconditionally, so count is 2 to 4.
    StrStore forms[4];
    size_t count = 0;
    if ((flags & 0x40) && record.hslValid) appendHsl(forms[count++], record);
    appendRgb(forms[count++], record);
    appendHex(forms[count++], colour, false, false);
    if (colour::hasShortHexForm(colour)) appendHex(forms[count++], colour, true, false);
    // Two forms are joined as "a or b", more as "a, b, or c": opaque 0xFF0000 gives "rgb(255,0,0),
    // #FF0000, or #F00", while 0x123456 gives "rgb(18,52,86) or #123456".
    for (size_t i = 0; i < count; ++i) {
      if (i > 0) text.append(count == 2 ? u" or " : (i + 1 == count ? u", or " : u", "));
      text.appendStore(forms[i]);
    }
    return text;
  }
  if (flags & 0x10) {
    appendRgb(text, record);
    return text;
  }
  // Without valid HSL fields the text stays empty, which a caller using 0x80 must expect.
  if (flags & 0x80) {
    if (record.hslValid) appendHsl(text, record);
    return text;
  }
  const bool lowerCase = (flags & 1) != 0;
  // Unlike the windows' preferred short form, the short form here is only for an opaque colour.
  const bool shortForm = colour::hasShortHexForm(colour) && record.alpha == 1.0;
  // The short form or nothing: an empty text tells the caller that the colour has no short form or
  // is not opaque.
  if (flags & 0x20) {
    if (shortForm) appendHex(text, colour, true, lowerCase);
    return text;
  }
  // With 2 alone the short form is the whole answer; with 4 as well the long form follows, as in
  // "#F00 or #FF0000".
  if ((flags & 2) && shortForm) {
    appendHex(text, colour, true, lowerCase);
    if (!(flags & 4)) return text;
    text.append(u" or ");
  }
  appendHex(text, colour, false, lowerCase);
  // Alpha becomes a fourth pair of digits, rounded by adding 0.5 before the cut: 0.5 * 255 + 0.5 =
  // 128, written "80". An alpha above 1 would need more than two digits.
  if (record.alpha != 1.0)
    appendFormatted(text, lowerCase ? "%02x" : "%02X", static_cast<int32_t>(record.alpha * 255 + 0.5));
  return text;
}

// --- the check -----------------------------------------------------------------------------------------------------

ColourFunctionCheck::ColourFunctionCheck(ValEngine &runEngine, StyleObject *object, std::u16string_view name,
                                         const StyleToken &arguments, uint32_t start, uint32_t flags)
    : engine(runEngine), checker(styleCheckerOf(runEngine)), owner(object), functionName(name), functionStart(start),
      checkFlags(flags) {
  // Without a source the text under check keeps its default state, which checkColorFunction
  // answers with false before any checker runs.
  if (arguments.source())
    textUnderCheck = StyleText(*arguments.source(), arguments.start(), arguments.start() + arguments.rawLength());
}

// Defined here and not in the header because the unique_ptr member needs the complete StyleObject,
// which the header only declares.
ColourFunctionCheck::~ColourFunctionCheck() = default;

void ColourFunctionCheck::identifyColorFunction() {
  // Clears the kind bits and modernOnly and keeps what reading the arguments records: the alpha,
  // separator, slash, hue unit and none bits and the keyword sets. A new kind bit must stay
  // outside this mask, or it would survive from an earlier run.
  colorFlags &= 0x7e821fe0;
  struct Kind {
    std::u16string_view name;
    uint64_t bits;
  };
  // Most newer functions carry modernOnly (0x400000) beside their own bit: 0x402000 is hwb with
  // modernOnly, 0x600000 is oklch with modernOnly. The two contrast names share one bit.
  static constexpr Kind kinds[] = {{u"rgb", 0x1},
                                   {u"rgba", 0x2},
                                   {u"hsl", 0x4},
                                   {u"hsla", 0x8},
                                   {u"hwb", 0x402000},
                                   {u"lch", 0x404000},
                                   {u"lab", 0x408000},
                                   {u"color", 0x410000},
                                   {u"oklab", 0x500000},
                                   {u"oklch", 0x600000},
                                   {u"color-mix", 0x480000},
                                   {u"light-dark", 0x1000000},
                                   {u"device-cmyk", 0x400010},
                                   {u"color-contrast", 0x40000},
                                   {u"contrast-color", 0x40000},
                                   {u"if", 0x80000000}};
  // The names differ from each other, so at most one row matches. An unknown name sets no kind
  // bit; checkColorFunction then runs no checker and accepts the text.
  for (const Kind &k : kinds)
    if (cssEqualsNoCase(functionName, k.name)) colorFlags |= k.bits;
}

// The answer is the member valid, which the checkers and parsing steps turn false as they go; the
// colour itself is passed on through checker.lastColorValue.
bool ColourFunctionCheck::checkColorFunction() {
  valid = true;
  keywordChannelCount = 0;
  varCount = 0;
  identifyColorFunction();
  if (!textUnderCheck.source) return false;
  // The checker of each kind, tested in this order, with the id its exceptions are rewrapped with.
  struct Checker {
    uint64_t kind;
    void (ColourFunctionCheck::*run)();
    const char16_t *id;
  };
  static constexpr Checker checkers[] = {
      {0x3, &ColourFunctionCheck::checkRgbFunction, u"2019091006: "},
      {0xC, &ColourFunctionCheck::checkHslFunction, u"2019091002: "},
      {0x2000, &ColourFunctionCheck::checkHwbFunction, u"2020041709: "},
      {0x8000, &ColourFunctionCheck::checkLabFunction, u"2020041713: "},
      {0x4000, &ColourFunctionCheck::checkLchFunction, u"2020041708: "},
      {0x10000, &ColourFunctionCheck::checkColorSpaceFunction, u"2023041700: "},
      {0x100000, &ColourFunctionCheck::checkOklabFunction, u"2023041502: "},
      {0x200000, &ColourFunctionCheck::checkOklchFunction, u"2023041607: "},
  };
  // device-cmyk(), color-mix(), color-contrast(), contrast-color(), light-dark() and if() have checkers of the
  // function dispatcher; here they are accepted as written.
  const auto rewrap = [](const char16_t *id, const Exception &caught) {
    // The id goes in front of the caught text. An exception from a checker passes here twice, so
    // its text starts with the outer id, followed by that of the checker.
    StrStore text(id);
    text.appendException(caught);
    return Exception(std::u16string(text.view()));
  };
  try {
    for (const Checker &c : checkers) {
      if ((colorFlags & c.kind) == 0) continue;
      try {
        (this->*c.run)();
      } catch (const Exception &caught) {
        throw rewrap(c.id, caught);
      }
      // One checker runs per call, the first whose mask meets the kind bits; 0x3 and 0xC each
      // cover a short name and its a-form.
      break;
    }
  } catch (const Exception &caught) {
    throw rewrap(u"20110411107: ", caught);
  }
  return valid;
}

bool ColourFunctionCheck::checkChannelRange(int channel, double value, CssMessage message, uint32_t checkType) {
  // By now numberText may hold a later number, so the channel's own range is put back for the
  // message to mark the right place. It must have been stored by modernCourse, hence only numeric
  // channels are passed.
  numberText = channelNumbers_[channel];
  return checkChannelRange(value, message, checkType);
}

// A value out of range is a warning, not a syntax error: the answer is true on every path, and
// valid is left alone. Only an unknown checkType throws.
bool ColourFunctionCheck::checkChannelRange(double value, CssMessage message, uint32_t checkType) {
  struct Range {
    double low, high;
  };
  // Rows for checkType 1 to 5: lightness of oklab() and oklch(), a and b of oklab(), chroma of
  // oklch(), chroma of lch(), a and b of lab(). The small margin in rows 2 to 5 lets a value pass
  // that floating-point scaling leaves a hair beyond the limit.
  static constexpr Range ranges[] = {
      {0, 1}, {-0.4000009, 0.4000009}, {-0.0000009, 0.5000009}, {-0.0000009, 230.0000009}, {-160.0000009, 160.0000009},
  };
  if (checkType < 1 || checkType > 5) throw Exception(u"2023041503: bad checktype");
  const Range &range = ranges[checkType - 1];
  if (value >= range.low && value <= range.high) return true;
  if (owner && (owner->contextFlags & StyleObject::Quiet) != 0) return true;
  if (quiet()) return true; // a quiet check adds nothing
  const Location where = numberText.source() ? numberText.locationAt(0, numberText.rawLength()) : Location();
  addCssEntry(checker, 3, message, cssMessageText(message), where);
  return true;
}

void ColourFunctionCheck::supportNote(CssCounter counter, CssMessage message, const char16_t *hintName, uint32_t flags,
                                      const StrStore *suggestion) {
  // Later uses stop here, so the note appears once per counter. Callers test quiet() before
  // calling, so a quiet check does not use up that one note.
  if (checker.incrementCounter(counter) > 1) return;
  StrStore text = cssMessageText(message);
  if (suggestion) text.appendWord(*suggestion);
  if (checker.extraInformation()) values::appendSupportHintText(text, hintName, 0);
  values::appendMessageLimitNote(text, 1);
  addCssEntry(checker, flags, message, text, functionLocation());
}

// Steps 1 to 7 of the space-syntax functions: the channels are left in channels (numeric and percent say how each
// was written); the hue, for functions that have one, in hue.
void ColourFunctionCheck::modernCourse(uint32_t relativeKind, double &hue, double channels[3], bool numeric[3],
                                       bool percent[3]) {
  // The relative origin is read first, since the channels start after it. Arguments that are empty
  // or hold nothing but space are invalid.
  textUnderCheck.position = textUnderCheck.begin;
  parseFromColor(relativeKind);
  if (textUnderCheck.length() == 0) {
    valid = false;
  } else {
    skipSpace();
    if (atEnd()) valid = false;
  }
  // The hue is the first channel in hwb() and the last in lch() and oklch(); lab() and oklab()
  // have none, so all three of their channels take the plain number path.
  const bool hueFirst = (colorFlags & colour_flags::hwb) != 0;
  const bool hueLast = (colorFlags & (colour_flags::lch | colour_flags::oklch)) != 0;
  for (int i = 0; i < 3; ++i) {
    numeric[i] = percent[i] = false;
    channels[i] = 0;
    if ((i == 0 && hueFirst) || (i == 2 && hueLast)) {
      const uint32_t before = keywordChannelCount;
      const bool wasValid = valid;
      parseHue(hue);
      // parseHue returns nothing, so a numeric hue is inferred: the value was valid before and
      // after, no channel keyword was counted, and a number is on record. The angle itself goes
      // into hue, while channels[i] stays 0.
      numeric[i] = wasValid && valid && keywordChannelCount == before && numberText.source() != nullptr;
    } else if (parseChannelValue()) {
      numeric[i] = true;
      // The percent sign has to be taken while the cursor stands right behind the number. The
      // value stays unscaled, 50% being 50 with percent set, because each function has its own
      // meaning for 100%.
      percent[i] = consumePercent();
      channels[i] = numberValue;
      // The next number read replaces numberText, so the range is saved for checkChannelRange.
      channelNumbers_[i] = numberText;
    }
    // Separators are demanded between channels only; what follows the third is left to
    // finishArguments. Once the value is invalid no further separator is tried.
    if (i < 2 && valid && !expectSpaceSeparation()) valid = false;
  }
}

void ColourFunctionCheck::finishArguments(double *alpha) {
  // The order matters: text can be called left over only after the alpha part has been read, and
  // the slash is judged last, when it is known whether an alpha came.
  parseAlpha(alpha);
  if (valid && !noExtraText()) valid = false;
  checkAlphaAfterSlash();
}

int32_t ColourFunctionCheck::oklabLightnessColour(double value, bool numeric, bool percent, CssMessage message) {
  // A lightness that is not a plain number cannot tell a colour, so the answer is -1 and no range
  // is checked.
  if (!numeric) return -1;
  const double lightness = percent ? value / 100 : value;
  checkChannelRange(0, lightness, message, 1);
  // Only the ends tell a colour here: 120% becomes 1.2, is warned about and counts as white; 0 is
  // black; 50% becomes 0.5 and gives -1.
  return lightness >= 1 ? 0xFFFFFF : lightness <= 0 ? 0 : -1;
}

void ColourFunctionCheck::modernOutcome(CssMessage modern, std::u16string_view name, CssSentence grammar,
                                        CssMessage plain, CssSentence hueNote, std::u16string_view page) {
  if (valid || quiet()) return;
  // An origin colour was read, so the message shows the relative grammar; this branch comes before
  // the var() test and reports even when var() is used.
  if (fromColorEnd != 0) {
    StrStore text = cssMessageText(modern, {name, cssSentence(grammar)});
    appendReferenceLink(text, page);
    error(modern, text, getMessageLocation());
    return;
  }
  // With var() the final text is unknown, so no message is given, though valid stays false for the
  // caller.
  if (argumentsUseVar()) return;
  StrStore text(cssTemplate(plain));
  if (hueNote != CssSentence::count && checker.extraInformation()) text.appendWord(cssSentence(hueNote));
  appendReferenceLink(text, page);
  error(plain, text, getMessageLocation());
}

void ColourFunctionCheck::checkHwbFunction() {
  double hue = 0, ch[3];
  bool numeric[3], percent[3];
  modernCourse(16, hue, ch, numeric, percent);
  double white = 0, black = 0;
  for (int i = 1; i < 3; ++i) {
    if (!numeric[i]) continue;
    // White and black must be percentages, so hwb(120 20 30) is invalid. 20% becomes 0.2, and
    // unlike the ranges of the other functions, a fraction outside 0 .. 1 is an error here, not a
    // warning.
    if (!percent[i]) valid = false;
    const double fraction = ch[i] / 100;
    if (fraction < 0 || fraction > 1) valid = false;
    (i == 1 ? white : black) = fraction;
  }
  double alpha = 1;
  finishArguments(&alpha);
  if (valid) {
    // A channel keyword stands for a part of the origin colour, whose value is not worked out
    // here, so the colour is -1. An invalid value leaves lastColorValue as it was.
    checker.lastColorValue = keywordChannelCount > 0 ? -1 : hwbToRgbValue(hue, white, black);
    if (!quiet() && legacyOption()) {
      StrStore suggestion;
      if (keywordChannelCount == 0) {
        ColourValueText record;
        record.colour = hwbToRgbValue(hue, white, black);
        record.formatFlags = 8;
        // The alpha is clamped because the formatter prints it as given; without an alpha part the
        // record keeps its default 1.0 and the suggestion uses rgb().
        if (colorFlags & colour_flags::alphaRead) record.alpha = std::clamp(alpha, 0.0, 1.0);
        appendCssSentence(suggestion, CssSentence::considerColourInstead, {formatColourValue(record).view()});
      }
      supportNote(CssCounter::css_color_hwb_usedcompat_msgcount, CssMessage::hwbSupport, u"hwb()", requestFlags(),
                  keywordChannelCount == 0 ? &suggestion : nullptr);
    }
  }
  modernOutcome(CssMessage::hwbModernSyntax, u"hwb", CssSentence::hwbGrammar, CssMessage::hwbSyntax,
                CssSentence::hwbHueNote, u"/en-US/docs/Web/CSS/Reference/Values/color_value/hwb");
}

void ColourFunctionCheck::checkLabFunction() {
  double hue = 0, ch[3];
  bool numeric[3], percent[3];
  modernCourse(4, hue, ch, numeric, percent);
  // Only a negative lightness is an error; there is no test for an upper limit.
  if (numeric[0] && ch[0] < 0) valid = false;
  static constexpr CssMessage ranges[3] = {CssMessage::labARange, CssMessage::labARange, CssMessage::labBRange};
  // 100% stands for 125, so 50% is checked as 62.5, and 130%, being 162.5, gets the warning beyond
  // 160. The loop starts at 1, so the first entry of ranges is just a filler that keeps the index
  // equal to the channel.
  for (int i = 1; i < 3; ++i)
    if (numeric[i]) checkChannelRange(i, percent[i] ? ch[i] * 125 / 100 : ch[i], ranges[i], 5);
  double alpha = 1;
  finishArguments(&alpha);
  if (valid) {
    checker.lastColorValue = -1;
    if (!quiet())
      supportNote(CssCounter::css_lab_color_used_compat_msgcount, CssMessage::labSupport, u"lab()", requestFlags(),
                  nullptr);
  }
  modernOutcome(CssMessage::labModernSyntax, u"lab", CssSentence::labGrammar, CssMessage::labSyntax, CssSentence::count,
                u"/en-US/docs/Web/CSS/Reference/Values/color_value/lab");
}

void ColourFunctionCheck::checkLchFunction() {
  double hue = 0, ch[3];
  bool numeric[3], percent[3];
  modernCourse(8, hue, ch, numeric, percent);
  if (numeric[0] && ch[0] < 0) valid = false;
  // 100% chroma stands for 150: 150% is 225 and passes, 160% is 240 and is warned about. The hue
  // has no range check.
  if (numeric[1]) checkChannelRange(1, percent[1] ? ch[1] * 150 / 100 : ch[1], CssMessage::lchChromaRange, 4);
  double alpha = 1;
  finishArguments(&alpha);
  if (valid) {
    checker.lastColorValue = -1;
    if (!quiet() && legacyOption())
      supportNote(CssCounter::css_level4_lch_usedcompat_msgcount, CssMessage::lchSupport, u"lch()", requestFlags(),
                  nullptr);
  }
  modernOutcome(CssMessage::lchModernSyntax, u"lch", CssSentence::lchGrammar, CssMessage::lchSyntax,
                CssSentence::hueAngleNote, u"/en-US/docs/Web/CSS/Reference/Values/color_value/lch");
}

void ColourFunctionCheck::checkOklabFunction() {
  double hue = 0, ch[3];
  bool numeric[3], percent[3];
  modernCourse(4, hue, ch, numeric, percent);
  // The colour is worked out before the alpha part is read but stored only once the whole value
  // has proved valid.
  const int32_t colour = oklabLightnessColour(ch[0], numeric[0], percent[0], CssMessage::oklabLightnessRange);
  static constexpr CssMessage ranges[3] = {CssMessage::oklabARange, CssMessage::oklabARange, CssMessage::oklabBRange};
  for (int i = 1; i < 3; ++i)
    if (numeric[i]) checkChannelRange(i, percent[i] ? ch[i] * 0.4 / 100 : ch[i], ranges[i], 2);
  double alpha = 1;
  finishArguments(&alpha);
  if (valid) checker.lastColorValue = colour;
  if (!quiet())
    supportNote(CssCounter::css_oklab_function_compat_msgcount, CssMessage::oklabSupport, u"oklab()", 3, nullptr);
  modernOutcome(CssMessage::oklabModernSyntax, u"oklab", CssSentence::labGrammar, CssMessage::oklabSyntax,
                CssSentence::count, u"/en-US/docs/Web/CSS/Reference/Values/color_value/oklab");
}

void ColourFunctionCheck::checkOklchFunction() {
  double hue = 0, ch[3];
  bool numeric[3], percent[3];
  modernCourse(8, hue, ch, numeric, percent);
  const int32_t colour = oklabLightnessColour(ch[0], numeric[0], percent[0], CssMessage::oklchLightnessRange);
  // 100% stands for 0.4 but the limit is 0.5, so 120% (0.48) passes and 130% (0.52) is warned
  // about.
  if (numeric[1]) checkChannelRange(1, percent[1] ? ch[1] * 0.4 / 100 : ch[1], CssMessage::oklchChromaRange, 3);
  double alpha = 1;
  finishArguments(&alpha);
  if (valid) checker.lastColorValue = colour;
  if (!quiet() && legacyOption())
    supportNote(CssCounter::css_oklch_function_compat_msgcount, CssMessage::oklchSupport, u"oklch()", 3, nullptr);
  modernOutcome(CssMessage::oklchModernSyntax, u"oklch", CssSentence::lchGrammar, CssMessage::oklchSyntax,
                CssSentence::count, u"/en-US/docs/Web/CSS/Reference/Values/color_value/oklch");
}

void ColourFunctionCheck::checkColorSpaceFunction() {
  static constexpr std::u16string_view rgbSpaces[] = {u"srgb",    u"srgb-linear",  u"display-p3",
                                                      u"a98-rgb", u"prophoto-rgb", u"rec2020"};
  static constexpr std::u16string_view xyzSpaces[] = {u"xyz", u"xyz-d50", u"xyz-d65"};
  constexpr const char16_t *page = u"/en-US/docs/Web/CSS/Reference/Values/color_value/color";
  // The colour-space name stands between the origin and the channels, so this function reads its
  // own way instead of using modernCourse, and stores no channel numbers.
  textUnderCheck.position = textUnderCheck.begin;
  parseFromColor(32);
  if (!quiet() && legacyOption())
    supportNote(CssCounter::css_color_function_compat_msgcount, CssMessage::colorFunctionSupport, u"color()", 3,
                nullptr);
  // The colour-space token: in relative syntax the token after the origin; otherwise the word (or quoted text) at
  // the start, read from the text without tokenizing the arguments.
  StyleToken ownSpace;
  StyleToken *space = nullptr;
  uint32_t resume = textUnderCheck.end;
  if (relativeSyntax) {
    StyleObject &args = argumentObject();
    // The space name is the next token, and the channels resume at the token after it, or at the
    // end of the text if there is none.
    space = args.takeToken();
    const StyleToken *next = args.tokenAtCursor();
    resume = next ? next->start() : textUnderCheck.end;
  } else {
    skipSpace();
    const uint32_t first = textUnderCheck.position;
    const std::u16string_view rest = textUnderCheck.rest();
    size_t n = 0;
    if (!rest.empty() && (rest[0] == u'"' || rest[0] == u'\'')) {
      scanCssQuotedString(rest, n);
      // The token covers the text between the quotes: a quoted srgb starting at 10 has n = 6 and
      // gives 11 to 15. A lone quote has n = 1, and leaving out the -1 then gives an empty range,
      // not a reversed one.
      ownSpace.setText(*textUnderCheck.source, first + 1, first + static_cast<uint32_t>(n) - (n > 1 ? 1 : 0));
      ownSpace.textFlags =
          static_cast<uint8_t>(StyleToken::quotedString | (rest[0] == u'"' ? StyleToken::doubleQuoted : 0));
    } else {
      while (n < rest.size() && scanCssNameChar(rest, n)) {
      }
      // A word that does not begin with a name character is taken up to the next space, so that
      // the error can mark it whole.
      if (n == 0)
        while (n < rest.size() && !isCssSpace(rest[n])) ++n;
      ownSpace.setText(*textUnderCheck.source, first, first + static_cast<uint32_t>(n));
    }
    if (n > 0) space = &ownSpace;
    uint32_t next = first + static_cast<uint32_t>(n);
    while (next < textUnderCheck.end && isCssSpace(textUnderCheck.at(next))) ++next;
    // Spaces after the name are skipped here, so the cursor lands on the first channel or at the
    // end.
    resume = next;
  }
  if (!space) valid = false;
  if (valid && space) {
    bool known = false;
    // A quoted name is not compared at all and so counts as unknown, even if its text matches a
    // predefined space.
    if (!space->isQuoted()) {
      for (std::u16string_view name : rgbSpaces)
        if (cssEqualsNoCase(space->text(), name)) {
          known = true;
          // The keyword set follows the colour space, not the function name, and is set before the
          // channel loop reads the first channel. Without an origin colour there is nothing for
          // channel keywords to refer to.
          if (relativeSyntax) colorFlags |= colour_flags::keywordsRgb;
        }
      for (std::u16string_view name : xyzSpaces)
        if (cssEqualsNoCase(space->text(), name)) {
          known = true;
          if (relativeSyntax) colorFlags |= colour_flags::keywordsXyz;
        }
    }
    if (!known) {
      if (quiet()) {
        valid = false;
      } else {
        StrStore text(cssTemplate(CssMessage::colorSpaceExpected));
        appendReferenceLink(text, page);
        error(CssMessage::colorSpaceExpected, text, StyleObject::messageLocationOf(*space));
      }
    }
  }
  // The cursor moves only if the index lies within the argument range; otherwise it stays where
  // the steps above left it.
  if (resume >= textUnderCheck.begin && resume <= textUnderCheck.end) textUnderCheck.position = resume;
  for (int i = 0; i < 3; ++i) {
    // A channel may be a number or a percentage (both are <colorspace-params> channels).
    if (parseChannelValue()) consumePercent();
    if (i < 2 && valid && !expectSpaceSeparation()) valid = false;
  }
  double alpha = 1;
  finishArguments(&alpha);
  // No conversion is made from these colour spaces, so a valid value gives -1.
  if (valid) checker.lastColorValue = -1;
  modernOutcome(CssMessage::colorModernSyntax, u"color", CssSentence::colorGrammar, CssMessage::colorSyntax,
                CssSentence::count, page);
}

bool checkColourFunctionText(ValEngine &engine, StyleObject *owner, std::u16string_view name,
                             const StyleToken &arguments, uint32_t functionStart, uint32_t flags) {
  // Only the quiet and attribute bits are handed on; other request bits have no meaning to the
  // check. The object lives for this one call, and the colour outlasts it in
  // checker.lastColorValue.
  ColourFunctionCheck check(engine, owner, name, arguments, functionStart,
                            flags & (ColourFunctionCheck::quietFlag | ColourFunctionCheck::attributeFlag));
  return check.checkColorFunction();
}
