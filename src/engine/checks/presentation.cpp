// runProgram(13), (14) and (51): style sheets instead of presentational markup (a once-per-document notice, the
// presentational elements) and the body element's colour attributes: all or none of them, and the background colour
// against the text and link colours (the WCAG 1.0 brightness and colour differences, the WCAG 2 contrast ratios).
// The measures are the markup checker's, one copy.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "base/location.h"
#include "base/str_store.h"
#include "engine/checks/accessibility_support.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/val_engine.h"
#include "engine/markup/colour_contrast.h"
#include "engine/markup/named_colours.h"
#include "engine/rules/interpreter.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_text.h"

namespace checks {

namespace {

using namespace accessibility;

bool flags2(const ValEngine &engine, uint32_t bits) {
  return (engine.settingsFlag(settings::validatorFlags2, bits));
}
// True only if each bit of the mask is set, tested one at a time, so the result does not depend on
// how settingsFlag treats a mask of several bits. A mask of 0 gives true.
bool allFlags2(const ValEngine &engine, uint32_t bits) {
  // The unsigned bit becomes 0 when it is shifted out after 32 rounds, which ends the loop. For a
  // mask of 0x5 only 0x1 and 0x4 are looked up.
  for (uint32_t bit = 1; bit; bit <<= 1)
    if ((bits & bit) && !flags2(engine, bit)) return false;
  return true;
}
bool flags3(const ValEngine &engine, uint32_t bits) { return engine.settingsFlag(settings::validatorFlags3, bits); }

// The elements that count as obsolete in HTML5.
constexpr const char16_t *htmlObsoleteElements[] = {
    u"acronym", u"applet",   u"basefont", u"bgsound",  u"big",       u"blink",  u"center", u"command",
    u"dir",     u"font",     u"frame",    u"frameset", u"isindex",   u"keygen", u"listing", u"marquee",
    u"menuitem", u"multicol", u"nextid",  u"nobr",     u"noembed",   u"noframes", u"plaintext", u"rb",
    u"rtc",     u"spacer",   u"strike",   u"tt",       u"xmp"};

// Compares without regard to case, so FONT and font are both found.
bool isObsoleteInHtml5(View name) {
  for (const char16_t *obsolete : htmlObsoleteElements)
    if (values::equalsNoCase(name, obsolete)) return true;
  return false;
}

// The place of the current tag's name.
Location tagNamePlace(InterpreterW &in) {
  Location where;
  // Index 0 stands for the tag itself; attributes have indexes above 0.
  in.getAttLocationByIndex(where, 0, 0, nullptr);
  return where;
}

// "#" and six upper-case hexadecimal digits.
StrStore colourText(int32_t colour) {
  static constexpr char16_t digits[] = u"0123456789ABCDEF";
  StrStore text(u"#");
  // Takes four bits at a time from the top, so leading zeros are kept: 0x00FF8C gives "#00FF8C".
  // Bits above the lowest 24 are ignored.
  for (int shift = 20; shift >= 0; shift -= 4) text.appendChar(digits[(colour >> shift) & 0xF]);
  return text;
}

// The colour of the current tag's attribute name (index and value too); -1 when it is missing or no colour.
int32_t attributeColour(InterpreterW &in, View name, int64_t &index, StrStore &value) {
  // index is written even when the result is -1, whereas value is filled only if the attribute
  // exists. Callers should use both only after a result of 0 or more.
  index = in.getAttIndex(StrStore(name.size() + 1, name));
  if (index <= 0 || in.errorInfo.hasError()) return -1;
  value = in.getAttValue(index);
  return markup::parseColorValue(value.c_str());
}

// Applies two independent measures to one pair of colours, so a pair that fails both gets two
// messages at the same attribute value. A missing or unreadable colour ends the check silently.
void checkColorBrightnessDifference(InterpreterW &in, int32_t background, View name) {
  ValEngine &engine = *in.engine;
  if (!allFlags2(engine, settings::checkWcag10 | settings::wcag10Priority3) || in.errorInfo.hasError()) return;
  int64_t index = 0;
  StrStore value;
  const int32_t foreground = attributeColour(in, name, index, value);
  if (foreground < 0) return;
  const Location where = attributeValuePlace(engine, index);
  const StrStore backgroundText = colourText(background);
  // The difference is truncated before the comparison and the sign dropped, so it does not matter
  // which colour is brighter. A difference of 124.9 becomes 124 and is reported; -130.2 becomes
  // 130 and passes.
  const int64_t brightness = static_cast<int64_t>(
      std::fabs(std::trunc(markup::colorBrightness(background) - markup::colorBrightness(foreground))));
  // Exactly 125 passes. The measured number is inserted between the entry text and the closing
  // sentence, which is why the text comes in two pieces.
  if (brightness < 125)
    program_messages::addMessage(in, 0x91, checks_ids::msgBrightnessDifference, program_messages::storeWarning,
                                 categoryWcag10,
                                 entryText(ChecksMessage::brightnessDifference,
                                           {backgroundText.view(), name, value.view()})
                                     .appendInt64(brightness)
                                     .appendText(checksSentence(ChecksSentence::colourDifferenceEnd125)),
                                 &where);
  const int32_t difference = markup::colorDifference(background, foreground);
  // Exactly 500 passes, as with the brightness limit.
  if (difference < 500)
    program_messages::addMessage(in, 0x91, checks_ids::msgColourDifference, program_messages::storeWarning,
                                 categoryWcag10,
                                 entryText(ChecksMessage::colourDifference, {backgroundText.view(), name, value.view()})
                                     .appendInt64(difference)
                                     .appendText(checksSentence(ChecksSentence::colourDifferenceEnd500)),
                                 &where);
}

// Tests one colour attribute against the background for level AA and level AAA separately. With
// both levels on, a ratio of 4 gives two messages and a ratio of 5.2 gives only the AAA one.
void checkColorContrastRatio(InterpreterW &in, int32_t background, View name) {
  ValEngine &engine = *in.engine;
  const bool aa = flags3(engine, settings::wcag2LevelAA);
  const bool aaa = flags3(engine, settings::wcag2LevelAAA);
  // WCAG 2.0 checking has to be on together with at least one of the two levels; otherwise no
  // attribute is read.
  if (!flags3(engine, settings::checkWcag20) || !(aa || aaa) || in.errorInfo.hasError()) return;
  int64_t index = 0;
  StrStore value;
  const int32_t foreground = attributeColour(in, name, index, value);
  if (foreground < 0) return;
  const Location where = attributeValuePlace(engine, index);
  const double ratio = markup::contrastRatio(foreground, background);
  // Only for display. The limits below are compared with the ratio itself, not with this text.
  StrStore shown;
  markup::appendContrastRatio(shown, ratio);
  const StrStore backgroundText = colourText(background);
  if (ratio < 4.5 && aa) {
    StrStore text = entryText(ChecksMessage::contrastAA, {value.view(), backgroundText.view(), shown.view()});
    // Large text has the lower limit of 3 at level AA. A ratio of 2.5 fails for large text too,
    // while 3.2 fails only for text of normal size, and the sentence says which case applies.
    appendSentence(text, ratio < 3 ? ChecksSentence::contrastBelowLarge3 : ChecksSentence::contrastLargeOk3);
    appendSentence(text, ChecksSentence::contrastExceptionsAA);
    // The id tells whether level AAA is being checked as well.
    program_messages::addMessage(in, 0x10011, aaa ? checks_ids::msgContrastAAWithAAA : checks_ids::msgContrastAA,
                                 program_messages::storeWarning, categoryWcag20, text, &where);
  }
  if (ratio < 7 && aaa) {
    StrStore text = entryText(ChecksMessage::contrastAAA, {value.view(), backgroundText.view(), shown.view()});
    // At level AAA the limit for large text is 4.5, so a ratio of 5.2 gets the sentence that large
    // text is acceptable.
    appendSentence(text, ratio < 4.5 ? ChecksSentence::contrastBelowLarge45 : ChecksSentence::contrastLargeOk45);
    appendSentence(text, ChecksSentence::contrastExceptionsAAA);
    program_messages::addMessage(in, 0x20011, checks_ids::msgContrastAAA, program_messages::storeWarning,
                                 categoryWcag20, text, &where);
  }
}

} // namespace

void checkReadableWithoutStyleSheets(InterpreterW &in) {
  if (!in.engine || !accessibilityOn(*in.engine)) return;
  // Only the first call with accessibility checking on gets past this line. The count is raised
  // even if neither of the two guidelines below is enabled.
  if (incrementCounter(in, u"stylesheetworkwithoutaccessibility_msgcount") != 1) return;
  ValEngine &engine = *in.engine;
  const Location where = tagNamePlace(in);
  // The two blocks are not alternatives: with WCAG 1.0 priority 1 and Section 508 both enabled,
  // the same place gets one message for each.
  if (allFlags2(engine, settings::checkWcag10 | settings::wcag10Priority1)) {
    StrStore text = entryText(ChecksMessage::readableWithoutStyleWcag10, {});
    appendSentence(text, ChecksSentence::readableWithoutStyleMeans);
    values::appendMessageLimitNote(text, 1);
    program_messages::addMessage(in, 0x31, checks_ids::msgReadableWithoutStyleWcag10, program_messages::storeMessage,
                                 categoryWcag10, text, &where);
  }
  if (flags2(engine, settings::section508Checking)) {
    StrStore text = entryText(ChecksMessage::readableWithoutStyleSection508, {});
    appendSentence(text, ChecksSentence::readableWithoutStyleMeans);
    values::appendMessageLimitNote(text, 1);
    program_messages::addMessage(in, 0x11, checks_ids::msgReadableWithoutStyleSection508,
                                 program_messages::storeMessage, categorySection508, text, &where);
  }
}

void checkPresentationalElement(InterpreterW &in) {
  if (!in.engine || !accessibilityOn(*in.engine)) return;
  ValEngine &engine = *in.engine;
  // A copy of the tag name, so that the view taken from it below stays valid through the calls
  // that follow.
  const StrStore name(in.getTagName().view().size() + 1, in.getTagName().view());
  if (in.errorInfo.hasError()) return;
  const View tag = name.view();
  // With WCAG 1.0 priority 2 on, the message cites the guideline and takes the WCAG 1.0 flags and
  // category. Otherwise it is a general accessibility message.
  const bool p2 = allFlags2(engine, settings::checkWcag10 | settings::wcag10Priority2);
  const View lead = p2 ? View(u" [P2, 3.3]. ") : View(u". ");
  struct Kind {
    const char16_t *name;
    const char16_t *counter;
    ChecksMessage message;
    int32_t id;
  };
  // The elements with a text, an id and a counter of their own. Their messages are plain notices,
  // while other elements get a warning at the end of the function.
  static constexpr Kind kinds[] = {
      {u"small", u"smallelementpresentationalaccessibility_msgcount", ChecksMessage::presentationalSmall,
       checks_ids::msgPresentationalSmall},
      {u"i", u"ielementpresentationalaccessibility_msgcount", ChecksMessage::presentationalI,
       checks_ids::msgPresentationalI},
      {u"b", u"belementpresentationalaccessibility_msgcount", ChecksMessage::presentationalB,
       checks_ids::msgPresentationalB},
      {u"u", u"uelementpresentationalaccessibility_msgcount", ChecksMessage::presentationalU,
       checks_ids::msgPresentationalU},
  };
  const int32_t flags = p2 ? 0x51 : 0x11;
  const int32_t category = p2 ? categoryWcag10 : categoryGeneral;
  Location where = tagNamePlace(in);
  for (const Kind &kind : kinds) {
    if (!values::equalsNoCase(tag, kind.name)) continue;
    // Returns instead of leaving the loop, so a second <b> is not reported through the general
    // message below.
    if (incrementCounter(in, kind.counter) != 1) return;
    StrStore text = entryText(ChecksMessage::presentationalLead, {lead, tag});
    appendMessageText(checksMessage(kind.message).text, {tag}, text);
    values::appendMessageLimitNote(text, 1);
    program_messages::addMessage(in, flags, kind.id, program_messages::storeMessage, category, text, &where);
    return;
  }
  // In an HTML5 document the error for an obsolete element says the same (use CSS): one message for one place.
  if (isObsoleteInHtml5(tag) && (engine.docTypeFlags & doctype::html5Mask)) return;
  // One counter serves all the remaining elements: once <big> has been reported, a later <tt> gets
  // no message. Elements dropped by the HTML5 test above do not use up this single message.
  if (incrementCounter(in, u"cssinsteadofpresentationalelementsaccessibility_msgcount") != 1) return;
  StrStore text = entryText(ChecksMessage::presentationalOther,
                            {lead, tag, isObsoleteInHtml5(tag) ? View(u" and is obsolete in HTML5") : View()});
  values::appendMessageLimitNote(text, 1);
  program_messages::addMessage(in, flags, checks_ids::msgPresentationalOther, program_messages::storeWarning, category,
                               text, &where);
}

void checkBodyColorAttributes(InterpreterW &in) {
  if (in.errorInfo.hasError() || !in.engine) return;
  ValEngine &engine = *in.engine;
  // The order matters: the code below takes indexes[0] for bgcolor, so that name has to stay
  // first.
  static constexpr const char16_t *names[] = {u"bgcolor", u"text", u"link", u"alink", u"vlink"};
  int64_t indexes[5] = {};
  int present = 0;
  int64_t last = 0;
  for (int i = 0; i < 5; ++i) {
    indexes[i] = in.getAttIndex(names[i]);
    if (in.errorInfo.hasError()) return;
    if (indexes[i] > 0) {
      ++present;
      // Remembers the highest index, that is the last of the colour attributes in the tag, where
      // the message about an incomplete set is placed.
      if (indexes[i] > last) last = indexes[i];
    }
  }
  // None or all five is acceptable; one to four is reported. A body with only bgcolor and text
  // gives present = 2 and so one message.
  if (accessibilityOn(engine) && present >= 1 && present <= 4) {
    Location where = attributeNamePlace(in, last);
    // The same finding is an error with the technique's address under WCAG 2.0, and a warning
    // without it otherwise.
    if (wcag20On(engine)) {
      StrStore text = entryText(ChecksMessage::bodyColoursAll, {});
      appendSentence(text, ChecksSentence::bodyColoursWcag20,
                     {values::helpAddress(values::HelpAddress::techniqueF24)});
      program_messages::addMessage(in, 0x10011, checks_ids::msgBodyColoursWcag20, program_messages::storeError,
                                   categoryWcag20OrGeneral, text, &where);
    } else {
      program_messages::addMessage(in, 0x11, checks_ids::msgBodyColours, program_messages::storeWarning,
                                   categoryWcag20OrGeneral, entryText(ChecksMessage::bodyColoursAll, {}), &where);
    }
  }
  // The colour comparisons need a background, so without a bgcolor that can be read as a colour
  // the function ends here, after the test for completeness has run.
  if (indexes[0] <= 0) return;
  const int32_t background = markup::parseColorValue(in.getAttValue(indexes[0]).c_str());
  if (background < 0) return;
  // Stored before the accessibility settings are consulted, so the variable is set for each valid
  // bgcolor, even with accessibility checking off.
  setIntegerVariable(in, u"bodybgcolorvalue", background);
  static constexpr View compared[] = {u"text", u"link", u"alink"};
  // WCAG 1.0 and WCAG 2.0 comparisons are separate and may both run. An attribute that is missing
  // from the tag is skipped inside the called functions.
  if (accessibilityOn(engine) && allFlags2(engine, settings::checkWcag10 | settings::wcag10Priority3))
    for (View name : compared) checkColorBrightnessDifference(in, background, name);
  if (accessibilityOn(engine) && flags3(engine, settings::checkWcag20))
    for (View name : compared) checkColorContrastRatio(in, background, name);
}

} // namespace checks
