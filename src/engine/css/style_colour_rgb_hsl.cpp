// The rgb()/rgba() and hsl()/hsla() checks and their notes on notation.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/css/css_ids.h"
#include "engine/css/css_messages.h"
#include "engine/css/css_text_cursors.h"
#include "engine/css/style_checker.h"
#include "engine/css/style_colour_check.h"
#include "engine/css/style_object.h"
#include "engine/markup/markup_helpers.h"
#include "engine/values/message_notes.h"

namespace {

// Judges the arguments of rgb(), rgba(), hsl() and hsla() and leaves the colour found in
// checker.lastColorValue. Both check methods rewind the text, let parseFromColor run first and
// then walk the channels, while the shared members valid and colorFlags carry the verdict and the
// notation seen from step to step. A valid colour can then draw notes, each held back by a
// counter, and an invalid one goes to invalidOutcome; a quiet run gets neither, just the verdict
// and the colour. The parse has to fill colorFlags before a note method runs, because those
// methods pick their wording, or return at once, by these flags.
bool hslFamily(uint64_t flags) { return (flags & (colour_flags::hsl | colour_flags::hsla)) != 0; }

// A channel written as an integer: its sign and integer digits (a fraction or exponent dropped), saturating.
int64_t integerChannel(std::u16string_view number) {
  // Stops at the first unit that is no digit, so "12.7" gives 12, "1e2" gives 1 and "-0.5" gives
  // 0. Text without leading digits gives 0 too.
  size_t i = 0;
  bool negative = false;
  if (i < number.size() && (number[i] == u'+' || number[i] == u'-')) negative = number[i++] == u'-';
  int64_t value = 0;
  // The cap is applied at every digit, so value * 10 stays near 10^10 at most and a digit string
  // of any length cannot overflow the 64-bit value.
  for (; i < number.size() && number[i] >= u'0' && number[i] <= u'9'; ++i)
    value = std::min<int64_t>(value * 10 + (number[i] - u'0'), 1000000000);
  return negative ? -value : value;
}

} // namespace

bool ColourFunctionCheck::colourSupportNotesFlag() const {
  return checker.programFlag(css_ids::programFlagColourSupportNotes);
}

// Copies the argument range into a temporary style object and marks it as function arguments
// instead of an attribute value, so that the general substitution test can be asked about this
// text alone. invalidOutcome uses the answer to withhold a syntax error.
bool ColourFunctionCheck::argumentsUseVar() {
  StyleObject temporary(&engine);
  temporary.setValue(*textUnderCheck.source, textUnderCheck.begin, textUnderCheck.end);
  temporary.stateFlags = (temporary.stateFlags & ~StyleObject::AttributeValue) | StyleObject::FunctionArguments;
  return temporary.usesSubstitution();
}

// The lexer answers 0 when nothing is left over, hence the comparison. A quiet run passes one more
// option bit, 0x80, than a run with messages.
bool ColourFunctionCheck::noExtraText() {
  return checker.lexer.checkNoExtraText(owner, textUnderCheck, nullptr, nullptr, quiet() ? 0x8F : 0xF) == 0;
}

// --- notes ---------------------------------------------------------------------------------------------------------

void ColourFunctionCheck::noteOpaqueAlpha(ColourValueText &colour, bool percentage) {
  const bool hsla = (colorFlags & colour_flags::hsla) != 0;
  if (!hsla && (colorFlags & colour_flags::rgba) == 0) return;
  // The counter is raised only after the function kind has matched, so other colours do not use up
  // the limit. Past 3 the method returns before any text is built.
  if (checker.incrementCounter(hsla ? CssCounter::css3hslausedwithalphavalue1_msgcount
                                    : CssCounter::css3rgbausedwithalphavalue1_msgcount) > 3)
    return;
  StrStore text = cssMessageText(hsla ? CssMessage::opaqueAlphaHsla : CssMessage::opaqueAlphaRgba,
                                 {hsla ? u"hsla" : u"rgba", formatColourValue(colour).view()});
  values::appendMessageLimitNote(text, 3);
  note(requestFlags(), hsla ? CssMessage::opaqueAlphaHsla : CssMessage::opaqueAlphaRgba, text,
       numberLocation(percentage));
}

// Counterpart of noteOpaqueAlpha for the short names: rgb() or hsl() written with an alpha value.
// The percentage argument affects only the place the note points to.
void ColourFunctionCheck::noteAlphaWithRgbHsl(bool percentage) {
  const bool hsl = (colorFlags & colour_flags::hsl) != 0;
  if (!hsl && (colorFlags & colour_flags::rgb) == 0) return;
  if (!legacyOption()) return;
  if (checker.incrementCounter(hsl ? CssCounter::css3hslwithalphaparamused_msgcount
                                   : CssCounter::css3rgbwithalphaparamused_msgcount) > 3)
    return;
  const char16_t *f1 = hsl ? u"hsl" : u"rgb";
  const char16_t *f4 = hsl ? u"hsla" : u"rgba";
  const CssMessage message = hsl ? CssMessage::alphaWithHsl : CssMessage::alphaWithRgb;
  StrStore text = cssMessageText(message, {f1, f4});
  if (checker.extraInformation()) {
    // The names go in reversed order here, the alpha form first, unlike the {f1, f4} of the main
    // message.
    appendCssSentenceWord(text, CssSentence::alphaFormInstead, {f4, f1});
  }
  values::appendMessageLimitNote(text, 3);
  note(requestFlags(), message, text, numberLocation(percentage));
}

void ColourFunctionCheck::noteMissingAlpha(ColourValueText &colour) {
  const bool hsla = (colorFlags & colour_flags::hsla) != 0;
  if (!hsla && (colorFlags & colour_flags::rgba) == 0) return;
  // A keyword or function in the alpha place sets alphaKeyword in the check methods, while their
  // test before this call looks at alphaRead alone. Without this line such an alpha could be
  // reported as missing.
  if (colorFlags & colour_flags::alphaKeyword) return;
  if (checker.incrementCounter(hsla ? CssCounter::css3hslausedwithnoalphavalue_msgcount
                                    : CssCounter::css3rgbausedwithnoalphavalue_msgcount) > 3)
    return;
  const CssMessage message = hsla ? CssMessage::missingAlphaHsla : CssMessage::missingAlphaRgba;
  StrStore text = cssMessageText(message, {hsla ? u"hsla" : u"rgba", formatColourValue(colour).view()});
  values::appendMessageLimitNote(text, 3);
  note(requestFlags(), message, text, functionLocation());
}

void ColourFunctionCheck::notePercentAlpha() {
  if ((colorFlags & 0xF) == 0 || !legacyOption()) return;
  const bool hsl = hslFamily(colorFlags);
  if (checker.incrementCounter(hsl ? CssCounter::css3hslwithpercentalphaparamused_msgcount
                                   : CssCounter::css3rgbwithpercentalphaparamused_msgcount) > 3)
    return;
  // The name is taken from the flags as written. The hsl family is tested first, and within a
  // family the short name wins over the one with alpha.
  const char16_t *f = hsl ? ((colorFlags & colour_flags::hsl) ? u"hsl" : u"hsla")
                          : ((colorFlags & colour_flags::rgb) ? u"rgb" : u"rgba");
  const CssMessage message = hsl ? CssMessage::percentAlphaHsl : CssMessage::percentAlphaRgb;
  StrStore text = cssMessageText(message, {f});
  if (checker.extraInformation()) text.appendWord(cssSentence(CssSentence::alphaNumberInstead));
  values::appendMessageLimitNote(text, 3);
  note(requestFlags(), message, text, numberLocation(true));
}

void ColourFunctionCheck::noteSpaceSeparators() {
  // Colours with a nonzero fromColorEnd get no such note. The single counter below is shared by
  // the rgb and hsl families, so the limit of 3 covers both together.
  if (!legacyOption() || fromColorEnd != 0) return;
  if (checker.incrementCounter(CssCounter::css_hsl_rgb_aused_with_spaceseps_msgcount) > 3) return;
  StrStore text = cssMessageText(CssMessage::spaceSeparatedChannels);
  if (checker.extraInformation()) text.appendWord(cssSentence(CssSentence::commaSeparatedInstead));
  values::appendMessageLimitNote(text, 3);
  note(requestFlags(), CssMessage::spaceSeparatedChannels, text, getMessageLocation());
}

// Chooses the one syntax error for a colour found invalid. The caller supplies three candidates in
// fixed order: both notations, the short name, the name with alpha; shortKind is the flag that
// selects the second.
void ColourFunctionCheck::invalidOutcome(CssMessage modern, const char16_t *page, const SyntaxMessage (&messages)[3],
                                         uint64_t shortKind) {
  using namespace colour_flags;
  if (quiet()) return;
  if (fromColorEnd != 0) {
    StrStore text(cssTemplate(modern));
    appendReferenceLink(text, page);
    error(modern, text, getMessageLocation());
    return;
  }
  // The final text of substituted arguments is not known here, so the syntax error is withheld.
  if (argumentsUseVar()) return;
  // Notation outranks the name: rgb() with space-separated channels takes messages[0], while with
  // commas, no percent alpha and no hue unit rgb() takes messages[1] and rgba() takes messages[2].
  const SyntaxMessage &chosen = (colorFlags & (alphaPercent | spaceSyntax | hueUnit)) ? messages[0]
                                : (colorFlags & shortKind)                            ? messages[1]
                                                                                      : messages[2];
  StrStore text(cssTemplate(chosen.row));
  if (checker.extraInformation()) text.appendWord(cssSentence(chosen.extended));
  // CssSentence::count stands for "no sentence" in the tables. This sentence does not depend on
  // extraInformation, unlike the one before it.
  if (chosen.always != CssSentence::count) text.appendWord(cssSentence(chosen.always));
  appendReferenceLink(text, page);
  error(chosen.row, text, getMessageLocation());
}

// --- rgb() and rgba() ----------------------------------------------------------------------------------------------

void ColourFunctionCheck::checkRgbFunction() {
  using namespace colour_flags;
  textUnderCheck.position = textUnderCheck.begin;
  parseFromColor(1);
  int32_t channel[3] = {0, 0, 0};
  // Index of the component being read, 0 to 2 for the channels and 3 for alpha; not to be confused
  // with textUnderCheck.position, the place in the text. After the loop it is the number of
  // components read.
  uint32_t position = 0;
  uint32_t percentages = 0, integers = 0;
  const auto colourText = [&]() {
    ColourValueText record;
    // Packs the channels as 0xRRGGBB: 255, 128, 0 become 0xFF8000. A keyword channel leaves its 0
    // in place.
    record.colour = (channel[0] << 16) | (channel[1] << 8) | channel[2];
    record.formatFlags = 8;
    return record;
  };
  if (valid) {
    for (;;) {
      if (position > 0 && !valid) break;
      if (textUnderCheck.length() == 0) break;
      skipSpace();
      // After four components the loop ends even if text remains; noExtraText below then judges
      // the remainder.
      if (atEnd() || position > 3) break;
      if (scanNumberHere()) {
        numberIsPercentage = consumePercent();
        if (position == 3) {
          // Has to come before the two tests below, which read the alpha flags.
          checkAlphaRange(nullptr);
          if (!quiet()) {
            if ((colorFlags & alphaOpaque) && (colorFlags & rgba)) {
              ColourValueText record = colourText();
              noteOpaqueAlpha(record, numberIsPercentage);
            }
            if ((colorFlags & alphaRead) && (colorFlags & rgb)) noteAlphaWithRgbHsl(numberIsPercentage);
          }
        } else if (numberIsPercentage) {
          double v = numberValue;
          // A quiet run can only fail the colour, whereas a run with messages reports the range
          // error here and carries on with the clamped channel.
          if (v < 0 || v > 100) {
            if (quiet())
              valid = false;
            else
              error(CssMessage::rgbPercentRange, numberLocation(true));
          }
          v = std::clamp(v, 0.0, 100.0);
          // Adding 0.5 before the cast rounds to the nearest integer: 50% gives 127.5 + 0.5,
          // stored as 128.
          channel[position] = static_cast<int32_t>(v / 100 * 255 + 0.5);
          ++percentages;
        } else {
          int64_t c = integerChannel(numberText.text());
          // Counts every channel written without a percent sign, decimals included.
          ++integers;
          if (c < 0 || c > 255) {
            if (quiet()) {
              valid = false;
            } else {
              error(CssMessage::rgbIntegerRange, cssMessageText(CssMessage::rgbIntegerRange, {numberText.text()}),
                    numberLocation(false));
            }
            // Keeps the packed colour within 8 bits a channel after an error: 300 becomes 255 and
            // -5 becomes 0.
            c = std::clamp<int64_t>(c, 0, 255);
          } else if (legacyOption() && (numberScanFlags & 0x8) && !quiet() &&
                     checker.incrementCounter(CssCounter::css_rgb_decimal_valuewarning_msgcount) <= 3) {
            StrStore text = cssMessageText(CssMessage::decimalRgbChannel, {numberText.text()});
            if (checker.extraInformation()) text.appendWord(cssSentence(CssSentence::integerChannelInstead));
            values::appendMessageLimitNote(text, 3);
            note(requestFlags(), CssMessage::decimalRgbChannel, text, numberLocation(false));
          }
          channel[position] = static_cast<int32_t>(c);
        }
        // With spaces between the channels, alpha is set off by a slash, so it is looked for after
        // the third channel and before the general separator.
        if (position == 2 && (colorFlags & spaceSyntax)) expectAlphaSlash();
        // Counted before the separator test, because a break there must still include the
        // component just read.
        ++position;
        if (!expectChannelSeparator(2)) break;
        continue;
      }
      // Reached only when no number starts here. Channel keywords are tried for relative colours
      // alone; none or a function is tried for every colour.
      if ((relativeSyntax && matchChannelKeyword()) || matchNoneOrFunction()) {
        ++keywordChannelCount;
        if (position == 3) colorFlags |= alphaKeyword;
        if (position == 2 && (colorFlags & spaceSyntax)) expectAlphaSlash();
        if (!expectChannelSeparator(2)) valid = false;
        ++position;
        continue;
      }
      break;
    }
  }
  const uint32_t values = position;
  // Percentages and integers may not be mixed: rgb(10%, 20, 30) counts 1 and 2, so it fails. One
  // keyword or function component lifts that rule, and alpha is in neither count.
  if (!((values == 3 || values == 4) && (percentages == 3 || integers == 3 || keywordChannelCount != 0))) valid = false;
  if (valid && !noExtraText()) valid = false;
  checkAlphaAfterSlash();
  if (valid) {
    // With a keyword or function component the colour cannot be computed, and -1 says so;
    // recordColor ignores negative values. The value is stored before the quiet return because
    // callers read it after quiet runs too.
    checker.lastColorValue = keywordChannelCount != 0 ? -1 : (channel[0] << 16) | (channel[1] << 8) | channel[2];
    if (quiet()) return;
    if (colorFlags & spaceSyntax) noteSpaceSeparators();
    if (colorFlags & rgba) {
      if ((colorFlags & alphaRead) == 0) {
        ColourValueText record = colourText();
        noteMissingAlpha(record);
      }
      if (legacyOption() && colourSupportNotesFlag() &&
          checker.incrementCounter(CssCounter::css3rgbausedcompat_msgcount) <= 1) {
        StrStore text = cssMessageText(CssMessage::rgbaCss3Support);
        values::appendMessageLimitNote(text, 1);
        note(requestFlags(), CssMessage::rgbaCss3Support, text, functionLocation());
      }
    }
    return;
  }
  static constexpr SyntaxMessage messages[3] = {
      {CssMessage::rgbBothSyntax, CssSentence::rgbBothDetails, CssSentence::count},
      {CssMessage::rgbLegacySyntax, CssSentence::rgbLegacyDetails, CssSentence::modernRgbAlso},
      {CssMessage::rgbaLegacySyntax, CssSentence::rgbaLegacyDetails, CssSentence::count},
  };
  invalidOutcome(CssMessage::rgbModernSyntax, u"/en-US/docs/Web/CSS/Reference/Values/color_value/rgb", messages, rgb);
}

// --- hsl() and hsla() ----------------------------------------------------------------------------------------------

void ColourFunctionCheck::checkHslFunction() {
  using namespace colour_flags;
  textUnderCheck.position = textUnderCheck.begin;
  parseFromColor(2);
  double hue = 0, saturation = 0, lightness = 0;
  // Empty arguments and arguments of white space alone are both invalid.
  if (textUnderCheck.length() == 0) {
    valid = false;
  } else {
    skipSpace();
    if (atEnd()) valid = false;
  }
  parseHue(hue);
  if (valid && !expectChannelSeparator(0)) valid = false;
  const auto percentChannel = [&](double &out) {
    if (parseChannelValue()) {
      const bool percent = consumePercent();
      // Comma notation demands the percent sign and space notation does not: hsl(120, 50, 50)
      // fails here, while hsl(120 50 50) passes this test.
      if (!percent && (colorFlags & commaSyntax)) {
        valid = false;
      } else {
        out = numberValue;
        // Out-of-range values fail the colour in every run; nothing is clamped, unlike the rgb
        // channels.
        if (out < 0 || out > 100) valid = false;
      }
    }
  };
  percentChannel(saturation);
  if (valid && !expectChannelSeparator(0)) valid = false;
  percentChannel(lightness);
  const auto firstRecord = [&]() {
    ColourValueText record;
    record.hue = hue;
    record.saturation = saturation;
    record.lightness = lightness;
    // The percentages are kept as 0 to 100 in the record, but the conversion takes fractions, so
    // 50 is passed as 0.5.
    record.colour = hslToRgbValue(hue, saturation / 100, lightness / 100);
    record.formatFlags = 0x48;
    record.hslValid = true;
    return record;
  };
  if (valid) {
    if (colorFlags & spaceSyntax) expectAlphaSlash();
    // Alpha is optional, so a missing separator does not clear valid on this line, as it does
    // after hue and saturation. Once a separator is found, a number, keyword or function must
    // follow.
    if (valid && expectChannelSeparator(0)) {
      if (scanNumberHere()) {
        numberIsPercentage = consumePercent();
        checkAlphaRange(nullptr);
        if (!quiet()) {
          if ((colorFlags & alphaOpaque) && (colorFlags & hsla)) {
            ColourValueText record = firstRecord();
            noteOpaqueAlpha(record, numberIsPercentage);
          }
          if ((colorFlags & alphaRead) && (colorFlags & hsl)) noteAlphaWithRgbHsl(numberIsPercentage);
        }
      } else if ((relativeSyntax && matchChannelKeyword()) || matchNoneOrFunction()) {
        ++keywordChannelCount;
        colorFlags |= alphaKeyword;
      } else {
        valid = false;
      }
    }
  }
  if (valid && !noExtraText()) valid = false;
  checkAlphaAfterSlash();
  if (valid) {
    checker.lastColorValue = keywordChannelCount != 0 ? -1 : hslToRgbValue(hue, saturation / 100, lightness / 100);
    if (quiet()) return;
    if (colorFlags & spaceSyntax) noteSpaceSeparators();
    if (colorFlags & hsla) {
      // This note depends on neither legacyOption nor the support-notes flag, unlike the support
      // note further down.
      if (checker.incrementCounter(CssCounter::css_hsla_use_hsl_legacy_msgcount) <= 3) {
        StrStore text = cssMessageText(CssMessage::hslaLegacyAlias);
        values::appendMessageLimitNote(text, 3);
        note(requestFlags(), CssMessage::hslaLegacyAlias, text, functionLocation());
      }
      if ((colorFlags & alphaRead) == 0) {
        ColourValueText record = firstRecord();
        noteMissingAlpha(record);
      }
    }
    if (legacyOption() && colourSupportNotesFlag() &&
        checker.incrementCounter(CssCounter::css3hslorhslausedcompat_msgcount) <= 1) {
      StrStore text = cssMessageText(CssMessage::hslCss3Support);
      // A replacement colour is suggested only if all components were plain values; with a keyword
      // or function among them, the stored numbers would not describe the colour.
      if ((colorFlags & (hsl | alphaOpaque)) && keywordChannelCount == 0) {
        ColourValueText record;
        record.colour = hslToRgbValue(hue, saturation / 100, lightness / 100);
        record.formatFlags = 8;
        appendCssSentence(text, CssSentence::considerColourInstead, {formatColourValue(record).view()});
      }
      values::appendMessageLimitNote(text, 1);
      note(requestFlags(), CssMessage::hslCss3Support, text, functionLocation());
    }
    return;
  }
  static constexpr SyntaxMessage messages[3] = {
      {CssMessage::hslBothSyntax, CssSentence::hslBothDetails, CssSentence::count},
      {CssMessage::hslLegacySyntax, CssSentence::hslLegacyDetails, CssSentence::modernHslAlso},
      {CssMessage::hslaLegacySyntax, CssSentence::hslaLegacyDetails, CssSentence::count},
  };
  invalidOutcome(CssMessage::hslModernSyntax, u"/en-US/docs/Web/CSS/Reference/Values/color_value/hsl", messages, hsl);
}
