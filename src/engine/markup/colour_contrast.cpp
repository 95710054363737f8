// The colour contrast check and its measures.
#include "engine/markup/colour_contrast.h"

#include <cmath>
#include <string_view>

#include "base/colour_measures.h"
#include "base/location.h"
#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/values/value_numbers.h"

namespace markup {
namespace {

// The numbers are those of ColorOperand::kind; checkColorContrast tests 3 and 4 directly to
// recognise the scrollbar parts, so the two places must agree.
const char16_t *kindName(int32_t kind) {
  switch (kind) {
  case 1: return u"foreground color";
  case 2: return u"background color";
  case 3: return u"scrollbar thumb color";
  case 4: return u"scrollbar track color";
  default: return u"color";
  }
}

// kind name + " (" + the colour as "#RRGGBB" + ")".
void appendOperand(StrStore &text, const ColorOperand &operand) {
  // Room for '#', six digits and the closing null.
  char16_t hex[8] = u"#";
  static constexpr char16_t digits[] = u"0123456789ABCDEF";
  // Takes four bits at a time from the top, with shifts 20, 16 down to 0: 0x1A2B3C gives "1A2B3C",
  // leading zeros included.
  for (int i = 0; i < 6; ++i) hex[1 + i] = digits[(operand.color >> (20 - 4 * i)) & 0xF];
  hex[7] = 0;
  text.appendText(kindName(operand.kind)).appendText(u" (").appendText(hex).appendChar(u')');
}

// "... between the " + A + " and the " + B + " is ".
StrStore pairOpening(const char16_t *opening, const ColorOperand &p, const ColorOperand &q) {
  // The text names q first and p second, the reverse of the parameter order.
  StrStore text(opening);
  appendOperand(text, q);
  text.appendText(u" and the ");
  appendOperand(text, p);
  text.appendText(u" is ");
  return text;
}

void warn(ValEngine &engine, int32_t flags, int32_t msgid, int32_t category, const StrStore &text,
          const Location *where) {
  program_messages::addMessage(*engine.interpreter, flags, msgid, program_messages::storeWarning, category, text,
                               where);
}

// Closes the two WCAG 1.0 messages; the CLF ones do not have it.
constexpr const char16_t *kTextNote =
    u" Note: Sufficient contrast for images is Priority 2 (AA) while sufficient contrast for text is Priority 3 "
    u"(AAA); assuming these colors are for text.";

} // namespace

double colorBrightness(int32_t rgb) { return colour::brightness(rgb); }

int32_t colorDifference(int32_t a, int32_t b) { return colour::difference(a, b); }

double contrastRatio(int32_t a, int32_t b) { return colour::contrastRatio(a, b); }

StrStore &appendContrastRatio(StrStore &out, double ratio) {
  StrStore digits;
  values::appendTwoDecimals(digits, ratio);
  std::u16string_view shown = digits.view();
  // Two decimals come in and the zeros at their end go, then a point left bare: 4.50 becomes
  // "4.5", 7.00 becomes "7" and 10.00 becomes "10". The limit of two keeps the loop to the
  // decimals.
  for (int removed = 0; removed < 2 && !shown.empty() && shown.back() == u'0'; ++removed) shown.remove_suffix(1);
  if (!shown.empty() && shown.back() == u'.') shown.remove_suffix(1);
  out.appendUnicodeString(shown);
  return out;
}

void checkColorContrast(ValEngine &engine, const ColorOperand &p, const ColorOperand &q, const Location *where,
                        uint32_t flags) {
  // A negative colour on either side means that there is nothing to compare, and the accessibility
  // setting switches off every check below.
  if (p.color < 0 || q.color < 0 ||
      !engine.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking))
    return;
  const bool scrollbar = (flags & contrastScrollbarPair) != 0;
  // Scrollbar pairs are left out of the WCAG 1.0 tests but not of the CLF ones, which depend on
  // their setting alone.
  const bool wcag10 = !scrollbar && engine.settingsFlag(settings::validatorFlags2, settings::checkWcag10) &&
                      engine.settingsFlag(settings::validatorFlags2, settings::wcag10Priority3);
  const bool clf = engine.settingsFlag(settings::validatorFlags2, settings::enableClf20);
  // 1. brightness and colour differences.
  if (wcag10 || clf) {
    // The absolute value makes the order of the colours irrelevant. The fraction is cut off, which
    // does not alter the test against 125: 124.9 becomes 124 and is still below.
    const int64_t d = static_cast<int64_t>(std::fabs(colorBrightness(p.color) - colorBrightness(q.color)));
    const int32_t e = colorDifference(p.color, q.color);
    if (wcag10) {
      // Brightness and colour difference are separate tests, so one pair can give both messages; a
      // value exactly at the limit passes.
      if (d < 125) {
        StrStore text = pairOpening(u"Low brightness contrast: The brightness difference between the ", p, q);
        text.appendInt64(d).appendText(u". This is below the recommended value of 125 [P3, 2.2].").appendText(kTextNote);
        warn(engine, 0x91, markupids::idLowBrightnessWcag10, markupids::categoryWcag10, text, where);
      }
      if (e < 500) {
        StrStore text = pairOpening(u"Low color contrast: The color difference between the ", p, q);
        text.appendInt(e).appendText(u". This is below the recommended value of 500 [P3, 2.2].").appendText(kTextNote);
        warn(engine, 0x91, markupids::idLowColorDifferenceWcag10, markupids::categoryWcag10, text, where);
      }
    }
    // Repeats the same limits with its own ids, category and wording, so with both settings on a
    // poor pair can give four messages.
    if (clf) {
      if (d < 125) {
        StrStore text = pairOpening(u"Low brightness contrast: The brightness difference between the ", p, q);
        text.appendInt64(d).appendText(u". This is below the WCAG 1.0 recommended value of 125 and may not provide "
                                       u"sufficient brightness contrast for CLF requirements. [Part 2, R5]");
        warn(engine, 3, markupids::idLowBrightnessClf, markupids::categoryClf, text, where);
      }
      if (e < 500) {
        StrStore text = pairOpening(u"Low color contrast: The color difference between the ", p, q);
        text.appendInt(e).appendText(u". This is below the WCAG 1.0 recommended value of 500 and may not provide "
                                     u"sufficient color contrast for CLF requirements. [Part 2, R5]");
        warn(engine, 3, markupids::idLowColorDifferenceClf, markupids::categoryClf, text, where);
      }
    }
  }
  // 2. the contrast ratio.
  const double r = contrastRatio(p.color, q.color);
  // 3. a scrollbar pair.
  if (scrollbar) {
    if (r < 3.0) {
      // The kind of p alone selects the link and the id; q is not looked at.
      const bool pScrollbar = p.kind == 3 || p.kind == 4;
      StrStore text = pairOpening(u"Low contrast: The contrast ratio between the ", p, q);
      appendContrastRatio(text, r).appendText(u":1. This contrast is less then 3:1 and may be too low.");
      engine.appendVisitForMoreInfo(text, pScrollbar ? markupids::scrollbarColorAccessibility
                                                     : markupids::contrastChecker, 0);
      warn(engine, 0x11, pScrollbar ? markupids::idLowScrollbarContrast : markupids::idLowPairContrast,
           markupids::categoryAccessibility, text, where);
    }
    // Keeps scrollbar pairs away from the text limits of WCAG 2 below.
    return;
  }
  // 4. WCAG 2.
  if (!engine.settingsFlag(settings::validatorFlags3, settings::checkWcag20)) return;
  const bool aa = engine.settingsFlag(settings::validatorFlags3, settings::wcag2LevelAA),
             aaa = engine.settingsFlag(settings::validatorFlags3, settings::wcag2LevelAAA);
  const bool large = (flags & contrastLargeText) != 0;
  // Large text needs 3:1 and other text 4.5:1. The test uses the unrounded ratio while the message
  // shows two decimals at most.
  if (r < (large ? 3.0 : 4.5) && aa) {
    StrStore text = pairOpening(u"Low contrast: The contrast ratio between the ", p, q);
    appendContrastRatio(text, r).appendText(u":1. This is below the recommended minimum of 4.5:1 to conform with "
                                            u"level AA [AA, 1.4.3; G145]. ");
    // For large text the ratio is below 3 whenever this point is reached, so the second sentence
    // can appear for other text only: 3.5 fails at 4.5 but would do for large text.
    text.appendText(r < 3.0 ? u"It's also below the minimum 3:1 for large-scale text. "
                            : u"This contrast ratio is OK for large-scale text (at least 3:1). ");
    text.appendText(u"Exceptions: 1) Large Text (18pt+ or bold 14pt+): Large-scale text and images of large-scale "
                    u"text have a contrast ratio of at least 3:1, 2) Incidental, 3) Logotypes (see 1.4.3 for more "
                    u"info).");
    appendVisitForMoreInfo2(engine, text, markupids::wcagTechniqueG145, markupids::contrastChecker, 0);
    // The id also tells whether AAA checking is on, in which case the next test adds its own
    // message for the same pair.
    warn(engine, 0x10011, aaa ? markupids::idLowContrastAAWithAAA : markupids::idLowContrastAA,
         markupids::categoryWcag, text, where);
  }
  // Does not depend on the AA result: with both levels on, normal text at 4.0 gives two messages
  // and at 5.0 just this one, while large text at 3.5 passes AA and fails here.
  if (r < (large ? 4.5 : 7.0) && aaa) {
    StrStore text = pairOpening(u"Low contrast: The contrast ratio between the ", p, q);
    appendContrastRatio(text, r).appendText(u":1. This is below the recommended minimum of 7:1 to conform with "
                                            u"level AAA [AAA, 1.4.6]. ");
    // Large text arrives here below 4.5 in every case, so the reassuring sentence is for other
    // text between 4.5 and 7.
    text.appendText(r < 4.5 ? u"It's also below the minimum 4.5:1 for large-scale text. "
                            : u"Contrast ratio is OK for large-scale text (at least 4.5:1). ");
    text.appendText(u"Exceptions: 1) Large Text (18pt+ or bold 14pt+): Large-scale text and images of large-scale "
                    u"text have a contrast ratio of at least 4.5:1, 2) Incidental, 3) Logotypes (see 1.4.6 for more "
                    u"info).");
    appendVisitForMoreInfo2(engine, text, markupids::contrastChecker, markupids::contrastCheckerSecond, 0);
    warn(engine, 0x20011, markupids::idLowContrastAAA, markupids::categoryWcag, text, where);
  }
}

} // namespace markup
