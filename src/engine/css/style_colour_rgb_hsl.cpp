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

bool hslFamily(uint64_t flags) { return (flags & (colour_flags::hsl | colour_flags::hsla)) != 0; }

// A channel written as an integer: its sign and integer digits (a fraction or exponent dropped), saturating.
int64_t integerChannel(std::u16string_view number) {
  size_t i = 0;
  bool negative = false;
  if (i < number.size() && (number[i] == u'+' || number[i] == u'-')) negative = number[i++] == u'-';
  int64_t value = 0;
  for (; i < number.size() && number[i] >= u'0' && number[i] <= u'9'; ++i)
    value = std::min<int64_t>(value * 10 + (number[i] - u'0'), 1000000000);
  return negative ? -value : value;
}

} // namespace

bool ColourFunctionCheck::programFlag610() const {
  return checker.programFlag( 610);
}

bool ColourFunctionCheck::argumentsUseVar() {
  StyleObject temporary(&engine);
  temporary.setValue(*textUnderCheck.source, textUnderCheck.begin, textUnderCheck.end);
  temporary.stateFlags = (temporary.stateFlags & ~StyleObject::AttributeValue) | StyleObject::FunctionArguments;
  return temporary.usesSubstitution();
}

bool ColourFunctionCheck::noExtraText() {
  return checker.lexer.checkNoExtraText(owner, textUnderCheck, nullptr, nullptr, quiet() ? 0x8F : 0xF) == 0;
}

// --- notes ---------------------------------------------------------------------------------------------------------

void ColourFunctionCheck::noteOpaqueAlpha(ColourValueText &colour, bool percentage) {
  const bool hsla = (colorFlags & colour_flags::hsla) != 0;
  if (!hsla && (colorFlags & colour_flags::rgba) == 0) return;
  if (checker.incrementCounter(hsla ? CssCounter::css3hslausedwithalphavalue1_msgcount
                                    : CssCounter::css3rgbausedwithalphavalue1_msgcount) > 3)
    return;
  StrStore text = cssMessageText(hsla ? CssMessage::opaqueAlphaHsla : CssMessage::opaqueAlphaRgba,
                                 {hsla ? u"hsla" : u"rgba", formatColourValue(colour).view()});
  values::appendMessageLimitNote(text, 3);
  note(requestFlags(), hsla ? CssMessage::opaqueAlphaHsla : CssMessage::opaqueAlphaRgba, text,
       numberLocation(percentage));
}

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
    StrStore extra;
    text.appendWord(appendCssSentence(extra, CssSentence::alphaFormInstead, {f4, f1}));
  }
  values::appendMessageLimitNote(text, 3);
  note(requestFlags(), message, text, numberLocation(percentage));
}

void ColourFunctionCheck::noteMissingAlpha(ColourValueText &colour) {
  const bool hsla = (colorFlags & colour_flags::hsla) != 0;
  if (!hsla && (colorFlags & colour_flags::rgba) == 0) return;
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
  const char16_t *f = hsl ? ((colorFlags & colour_flags::hsl) ? u"hsl" : u"hsla")
                          : ((colorFlags & colour_flags::rgb) ? u"rgb" : u"rgba");
  const CssMessage message = hsl ? CssMessage::percentAlphaHsl : CssMessage::percentAlphaRgb;
  StrStore text = cssMessageText(message, {f});
  if (checker.extraInformation()) text.appendWord(cssSentence(CssSentence::alphaNumberInstead));
  values::appendMessageLimitNote(text, 3);
  note(requestFlags(), message, text, numberLocation(true));
}

void ColourFunctionCheck::noteSpaceSeparators() {
  if (!legacyOption() || fromColorEnd != 0) return;
  if (checker.incrementCounter(CssCounter::css_hsl_rgb_aused_with_spaceseps_msgcount) > 3) return;
  StrStore text = cssMessageText(CssMessage::spaceSeparatedChannels);
  if (checker.extraInformation()) text.appendWord(cssSentence(CssSentence::commaSeparatedInstead));
  values::appendMessageLimitNote(text, 3);
  note(requestFlags(), CssMessage::spaceSeparatedChannels, text, getMessageLocation());
}

void ColourFunctionCheck::invalidOutcome(const char16_t *modernText, int32_t modernId, const char16_t *page,
                                         const SyntaxMessage (&messages)[3], uint64_t shortKind) {
  using namespace colour_flags;
  if (quiet()) return;
  if (fromColorEnd != 0) {
    StrStore text(modernText);
    appendReferenceLink(text, page);
    error(modernId, text, getMessageLocation());
    return;
  }
  if (argumentsUseVar()) return;
  const SyntaxMessage &chosen = (colorFlags & (alphaPercent | spaceSyntax | hueUnit)) ? messages[0]
                                : (colorFlags & shortKind)                            ? messages[1]
                                                                                      : messages[2];
  StrStore text(chosen.text);
  if (chosen.extended && checker.extraInformation()) text.appendWord(chosen.extended);
  if (chosen.always) text.appendWord(chosen.always);
  appendReferenceLink(text, page);
  error(chosen.id, text, getMessageLocation());
}

// --- rgb() and rgba() ----------------------------------------------------------------------------------------------

void ColourFunctionCheck::checkRgbFunction() {
  using namespace colour_flags;
  textUnderCheck.position = textUnderCheck.begin;
  parseFromColor(1);
  int32_t channel[3] = {0, 0, 0};
  uint32_t position = 0;
  uint32_t percentages = 0, integers = 0;
  const auto colourText = [&]() {
    ColourValueText record;
    record.colour = (channel[0] << 16) | (channel[1] << 8) | channel[2];
    record.formatFlags = 8;
    return record;
  };
  if (valid) {
    for (;;) {
      if (position > 0 && !valid) break;
      if (textUnderCheck.length() == 0) break;
      skipSpace();
      if (atEnd() || position > 3) break;
      if (scanNumberHere()) {
        numberIsPercentage = consumePercent();
        if (position == 3) {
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
          if (v < 0 || v > 100) {
            if (quiet())
              valid = false;
            else
              error(css_ids::msgExpectedPercentageValueRangeInclusive,
                    u"Expected a percentage value in the range of 0% to 100% (inclusive) here.", numberLocation(true));
          }
          v = std::clamp(v, 0.0, 100.0);
          channel[position] = static_cast<int32_t>(v / 100 * 255 + 0.5);
          ++percentages;
        } else {
          int64_t c = integerChannel(numberText.text());
          ++integers;
          if (c < 0 || c > 255) {
            if (quiet()) {
              valid = false;
            } else {
              StrStore text(u"Expected a number in the range of 0 to 255 (inclusive) here but found out-of-range "
                            u"number ");
              text.append(std::u16string(numberText.text()).c_str()).append(u".");
              error(css_ids::msgExpectedNumberRangeInclusiveHere, text, numberLocation(false));
            }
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
        if (position == 2 && (colorFlags & spaceSyntax)) expectAlphaSlash();
        ++position;
        if (!expectChannelSeparator(2)) break;
        continue;
      }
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
  if (!((values == 3 || values == 4) && (percentages == 3 || integers == 3 || keywordChannelCount != 0))) valid = false;
  if (valid && !noExtraText()) valid = false;
  checkAlphaAfterSlash();
  if (valid) {
    checker.lastColorValue = keywordChannelCount != 0 ? -1 : (channel[0] << 16) | (channel[1] << 8) | channel[2];
    if (quiet()) return;
    if (colorFlags & spaceSyntax) noteSpaceSeparators();
    if (colorFlags & rgba) {
      if ((colorFlags & alphaRead) == 0) {
        ColourValueText record = colourText();
        noteMissingAlpha(record);
      }
      if (legacyOption() && programFlag610() &&
          checker.incrementCounter(CssCounter::css3rgbausedcompat_msgcount) <= 1) {
        StrStore text = cssMessageText(CssMessage::rgbaCss3Support);
        values::appendMessageLimitNote(text, 1);
        note(requestFlags(), CssMessage::rgbaCss3Support, text, functionLocation());
      }
    }
    return;
  }
  static constexpr SyntaxMessage messages[3] = {
      {u"The syntax for both rgb() and rgba() is \"rgb(\" or \"rgba(\" followed by a comma-separated (or "
       u"space-separated) list of three integer values or three percentage values followed by an optional "
       u"alpha value. End the color with a closing ')'. If using space-separated values then a '/' must "
       u"preceed the alpha value if specified.",
       u"Integer values must be between 0 and 255. Percent values must be between 0% and 100%. The "
       u"alpha value specifies the opacity of a color and must be greater than or equal to 0.0 or 0% "
       u"(fully transparent) and less than or equal to 1.0 or 100% (fully opaque). Examples: "
       u"\"rgba(255,100,100,.5)\" and \"rgb(100% 39% 39% / 50%)\". Optional whitespace characters are "
       u"allowed around the values.",
       nullptr, css_ids::msgSyntaxBothRgbRgbaRgb},
      {u"The legacy syntax for rgb() is \"rgb(\" followed by a comma-separated list of three integers or "
       u"three percentages followed by ')'.",
       u"Don't mix integers and percentages. Integers must be between 0 and 255 and percentages must "
       u"be between 0% and 100%. Examples: \"rgb(255,100,100)\" and \"rgb(100%,50%,50%)\". Optional "
       u"whitespace characters are allowed around the parameters.",
       u"Most modern browsers also accept space-separated parameters, float values, and an optional alpha "
       u"parameter.",
       css_ids::msgLegacySyntaxRgbRgbFollowed},
      {u"The legacy syntax for rgba() is \"rgba(\" followed by a comma-separated list of three integer values "
       u"or three percent values followed by an alpha value followed by ')'.",
       u"Integer values must be between 0 and 255. Percent values must be between 0% and 100%. The "
       u"alpha value specifies the opacity of a color and must be greater than or equal to 0.0 (fully "
       u"transparent) and less than or equal to 1.0 (fully opaque). Examples: "
       u"\"rgba(255,100,100,.5)\" and \"rgba(100%,50%,50%,.3)\". Optional whitespace characters are "
       u"allowed around the values.",
       nullptr, css_ids::msgLegacySyntaxRgbaRgbaFollowed},
  };
  invalidOutcome(u"The modern syntax for rgb() and rgba() is rgb( [from <color>]? [<number> | <percentage> | none]{3} "
                 u"[ / [<alpha-value> | none] ]? ).",
                 css_ids::msgAlphaValueNone, u"/en-US/docs/Web/CSS/Reference/Values/color_value/rgb", messages, rgb);
}

// --- hsl() and hsla() ----------------------------------------------------------------------------------------------

void ColourFunctionCheck::checkHslFunction() {
  using namespace colour_flags;
  textUnderCheck.position = textUnderCheck.begin;
  parseFromColor(2);
  double hue = 0, saturation = 0, lightness = 0;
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
      if (!percent && (colorFlags & commaSyntax)) {
        valid = false;
      } else {
        out = numberValue;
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
    record.colour = hslToRgbValue(hue, saturation / 100, lightness / 100);
    record.formatFlags = 0x48;
    record.hslValid = true;
    return record;
  };
  if (valid) {
    if (colorFlags & spaceSyntax) expectAlphaSlash();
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
    if (legacyOption() && programFlag610() &&
        checker.incrementCounter(CssCounter::css3hslorhslausedcompat_msgcount) <= 1) {
      StrStore text = cssMessageText(CssMessage::hslCss3Support);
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
      {u"The syntax for both hsl() and hsla() is \"hsl(\" or \"hsla(\" followed by a comma-separated (or "
       u"space-separated) list of the following values (in order): a hue value (an <angle>), a saturation "
       u"percentage, a lightness percentage, and an optional alpha value. End the color with a closing ')'. "
       u"If using space-separated values then a '/' must preceed the alpha value if specified.",
       u"The hue value is an <angle> of the color circle (can be in degrees (default), radians, "
       u"gradians, or turns). For saturation, 100% is full saturation and 0% is a shade of gray. For "
       u"lightness, 100% is white and 50% is \"normal\". Examples: \"hsl(0,100%,50%)\" is red, "
       u"\"hsla(120,100%,50%)\" is green, \"hsl(120 100% 25%)\" is dark green, and \"hsl(120 75% 75% / "
       u"75%)\" is pastel green with a 75% alpha value. Optional whitespace characters are allowed "
       u"around the values.",
       nullptr, css_ids::msgSyntaxBothHslHslaHsl},
      {u"The legacy syntax for hsl() is \"hsl(\" followed by a hue value, then a comma, then a saturation "
       u"percentage, then another comma, then a lightness percentage, then a ')'.",
       u"The hue value is an angle of the color circle measured in degrees. For saturation, 100% is "
       u"full saturation and 0% is a shade of gray. For lightness, 100% is white and 50% is "
       u"\"normal\". Examples: \"hsl(0,100%,50%)\" is red, \"hsl(120,100%,50%)\" is green, "
       u"\"hsl(120,100%,25%)\" is dark green, and \"hsl(120,75%,75%)\" is pastel green. Optional "
       u"whitespace characters are allowed around the values.",
       u"Most modern browsers also accept a fourth optional alpha value.", css_ids::msgLegacySyntaxHslHslFollowed},
      {u"The legacy syntax for hsla() is \"hsla(\" followed by a hue integer value, then a comma, then a "
       u"saturation percentage, then another comma, then a lightness percentage, then another comma, then "
       u"an alpha value, then a ')'.",
       u"The hue integer value is a non-negative angle of the color circle measured in degrees. For "
       u"saturation, 100% is full saturation and 0% is a shade of gray. For lightness, 100% is white "
       u"and 50% is \"normal\". The alpha value specifies the opacity of a color and must be greater "
       u"than or equal to 0.0 (fully transparent) and less than or equal to 1.0 (fully opaque). "
       u"Examples: \"hsla(0,100%,50%,.5)\" is a transparent red, \"hsla(120,100%,50%,.3)\" is a "
       u"transparent green, and \"hsl(120,75%,75%,1)\" is a fully opaque pastel green. Optional "
       u"whitespace characters are allowed around the values.",
       nullptr, css_ids::msgLegacySyntaxHslaHslaFollowed},
  };
  invalidOutcome(u"The modern syntax for hsl() and hsla() is hsl( [from <color>]? [<hue> | none] [<percentage> | "
                 u"<number> | none] [<percentage> | <number> | none] [ / [<alpha-value> | none] ]? ).",
                 css_ids::msgModernSyntaxHslHslaHsl, u"/en-US/docs/Web/CSS/Reference/Values/color_value/hsl", messages,
                 hsl);
}
