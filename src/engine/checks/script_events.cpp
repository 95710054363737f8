// runProgram(9), (10), (12) and (88): scripts and programmatic objects, device-dependent mouse event handlers,
// "javascript:" links and focus handlers without their mouse twins, for accessibility.
#include <cstdint>
#include <string_view>

#include "base/str_store.h"
#include "engine/values/media_types.h"
#include "engine/checks/accessibility_support.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/core/message_sink.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

namespace checks {

namespace {

using namespace accessibility;
using program_messages::storeMessage;
using program_messages::storeWarning;
using values::HelpAddress;

// The three sets below keep these bits and add one more: 0x31 adds 0x20, 0x51 adds 0x40 and 0x8011
// adds 0x8000.
constexpr int32_t accessibleFlags = 0x11;
constexpr int32_t priority1Flags = 0x31;
constexpr int32_t priority2Flags = 0x51;
constexpr int32_t wcag20Flags = 0x8011;
// Counts 1 to 3 give a message and the fourth does not. The same constant goes into the limit
// note, so the text and the test agree.
constexpr int64_t wcag20Limit = 3;
constexpr int64_t javascriptHrefLimit = 3;
// Exclusive bound on the trimmed link: 39 characters are shown whole, 40 are cut down to
// "javascript:".
constexpr size_t shownJavascriptLength = 40;
constexpr int32_t scriptMediaTypes = 25012; // the value identifier of the script media type test

bool flags1021(const ValEngine &engine, uint32_t bits) {
  return (engine.settingsFlag(settings::validatorFlags2, bits));
}
// A priority flag has no effect by itself; WCAG 1.0 checking must be on as well.
bool wcag10With(const ValEngine &engine, uint32_t priority) {
  return flags1021(engine, settings::checkWcag10) && flags1021(engine, priority);
}

// The name of the attribute whose program runs.
View attributeUnderCheck(const ValEngine &engine) { return markupRunOf(engine).currentAttributeName.view(); }

// Whether the attribute under check is twin and the tag also has pair.
bool hasTwin(const ValEngine &engine, View attribute, View twin, View pair) {
  // For onmouseover under check on a tag that also has onfocus, with those two as twin and pair,
  // the answer is true. Any other attribute under check gives false, whatever the tag holds.
  return markup::equalsNoCase(attribute, twin) && hasAttribute(engine, pair);
}

// The gate of 10 and 88 inside the check: accessibility checking, no pending error, an attribute program.
bool handlerCheckRuns(InterpreterW &in, const char16_t *name) {
  if (in.errorInfo.hasError() || !accessibilityOn(*in.engine)) return false;
  return requireProgramType(in, programAttribute | programAttributeValue, name);
}

} // namespace

// Up to three messages, one for each guideline that is switched on besides the general notice, all
// at the same place. They share one counter, so they can come only with the first element counted.
void checkScriptObjectAccessibility(InterpreterW &in) {
  const View element = in.getTagName().view();
  if (in.errorInfo.hasError()) return;
  ValEngine &engine = *in.engine;
  if (markup::equalsNoCase(element, u"script")) {
    const TagDis *type = findAttribute(engine, u"type");
    // A script whose type is classified as 0 leaves before the counter is raised, so it does not
    // use up the single notice. A missing or empty type does not exempt the script.
    if (type && !type->value.isEmpty() && classifyMediaTypeText(scriptMediaTypes, type->value.c_str()) == 0) return;
  }
  if (incrementCounter(in, u"scriptappletobjectaccessibility_msgcount") != 1) return;
  const Location where = attributeNamePlace(in, 0);
  StrStore text = entryText(ChecksMessage::scriptsNotice, {});
  engine.appendVisitForMoreInfo(text, values::helpAddress(HelpAddress::accessibleJavaScript), 0);
  values::appendMessageLimitNote(text, 1);
  program_messages::addMessage(in, accessibleFlags, checks_ids::msgScriptsNotice, storeMessage, categoryAccessTips, text,
                               &where);
  // Tested after the shared counter, so the setting decides whether this text joins the first
  // notice, not whether a later element gets one.
  if (wcag10With(engine, settings::wcag10Priority1)) {
    StrStore wcag10 = entryText(ChecksMessage::scriptsWcag10, {});
    values::appendMessageLimitNote(wcag10, 1);
    program_messages::addMessage(in, priority1Flags, checks_ids::msgScriptsWcag10, storeMessage, categoryWcag10,
                                 wcag10, &where);
  }
  if (flags1021(engine, settings::section508Checking)) {
    StrStore section508 = entryText(ChecksMessage::scriptsSection508, {});
    values::appendMessageLimitNote(section508, 1);
    program_messages::addMessage(in, accessibleFlags, checks_ids::msgScriptsSection508, storeMessage,
                                 categorySection508, section508, &where);
  }
}

// Makes two independent reports about the handler under check: a WCAG 1.0 message given at most
// once, and a WCAG 2.0 warning for handlers without a keyboard twin.
void checkMouseEventHandlers(InterpreterW &in) {
  if (!handlerCheckRuns(in, u"runProgram(10)")) return;
  ValEngine &engine = *in.engine;
  const Location where = attributeNamePlace(in, engine.tagPosition);
  // The counter stands first in the condition, so it rises for each handler that gets here, even
  // with WCAG 1.0 off; only the first can bring the message.
  if (incrementCounter(in, u"onmouseeventsaccessibility_msgcount") == 1 &&
      wcag10With(engine, settings::wcag10Priority2)) {
    StrStore text = entryText(ChecksMessage::mouseHandlersWcag10, {});
    values::appendMessageLimitNote(text, 1);
    program_messages::addMessage(in, priority2Flags, checks_ids::msgMouseHandlersWcag10, storeMessage, categoryWcag10,
                                 text, &where);
  }
  if (!wcag20On(engine)) return;
  const View attribute = attributeUnderCheck(engine);
  // onmouseover is satisfied by onfocus and onmouseout by onblur on the same tag. This return
  // comes before the counter, so paired handlers take none of the three warnings.
  if (hasTwin(engine, attribute, u"onmouseover", u"onfocus") || hasTwin(engine, attribute, u"onmouseout", u"onblur"))
    return;
  if (incrementCounter(in, u"runprogram10wcag20_msgcount") > wcag20Limit) return;
  StrStore text = entryText(ChecksMessage::mouseHandlersWcag20, {});
  // The sentences are appended in reading order: the optional example, the links to the
  // techniques, then the limit note.
  if (extendedInfo(engine)) appendSentenceWord(text, ChecksSentence::mouseHandlersExample);
  appendSentenceWord(text, ChecksSentence::mouseHandlersVisit,
                     {values::helpAddress(HelpAddress::techniqueF54), values::helpAddress(HelpAddress::techniqueG90),
                      values::helpAddress(HelpAddress::techniqueSCR2)});
  values::appendMessageLimitNote(text, wcag20Limit);
  program_messages::addMessage(in, wcag20Flags, checks_ids::msgMouseHandlersWcag20, storeWarning,
                               categoryWcag20OrGeneral, text, &where);
}

// The reverse of the WCAG 2.0 part of checkMouseEventHandlers: here the focus handler is under
// check and the mouse handler is looked for. Its counter is separate, so neither check uses up the
// other's warnings.
void checkFocusEventHandlers(InterpreterW &in) {
  if (!handlerCheckRuns(in, u"runProgram(88)")) return;
  ValEngine &engine = *in.engine;
  if (!wcag20On(engine)) return;
  const View attribute = attributeUnderCheck(engine);
  if (hasTwin(engine, attribute, u"onfocus", u"onmouseover") || hasTwin(engine, attribute, u"onblur", u"onmouseout"))
    return;
  if (incrementCounter(in, u"runprogram88wcag20_msgcount") > wcag20Limit) return;
  StrStore text = entryText(ChecksMessage::focusHandlers, {values::helpAddress(HelpAddress::techniqueSCR2)});
  values::appendMessageLimitNote(text, wcag20Limit);
  const Location where = attributeNamePlace(in, engine.tagPosition);
  program_messages::addMessage(in, wcag20Flags, checks_ids::msgFocusHandlers, storeWarning, categoryWcag20OrGeneral,
                               text, &where);
}

void checkJavascriptHref(InterpreterW &in) {
  if (in.errorInfo.hasError()) return;
  ValEngine &engine = *in.engine;
  if (!accessibilityOn(engine)) return;
  const int64_t index = in.getAttIndex(u"href");
  // Attribute positions start at 1, so 0 or less means the tag has no href.
  if (in.errorInfo.hasError() || index <= 0) return;
  const TagDis *href = currentTag(engine).part(index);
  if (!href || !href->hasValue) return;
  // White space is trimmed first, so a link with leading spaces is still recognized. The view
  // points into the attribute's own value.
  const View trimmed = accessibility::trimSpace(href->value.view());
  if (!markup::beginsNoCase(trimmed, u"javascript:")) return;
  // "javascript:void(0)" has 18 characters and is shown whole. Longer links all show the same bare
  // prefix.
  const bool whole = trimmed.size() < shownJavascriptLength;
  const View shown = whole ? trimmed : View(u"javascript:");
  // A message the store held back (bit 0x2 of its answer) gives its count back.
  auto giveBack = [&](int32_t result, const char16_t *counter) {
    // Without this, a held-back message would use up the limit although it was not stored. A
    // shortened link keeps its count even then.
    if (whole && (result & 2)) markup::decrementCounter(engine, counter);
  };
  if (wcag10With(engine, settings::wcag10Priority1)) {
    const char16_t *counter = u"hrefjavascriptp163accessibility_msgcount";
    const int64_t n = incrementCounter(in, counter);
    if (n <= javascriptHrefLimit) {
      StrStore last;
      // The third message carries the closing sentence in its text, in place of the limit note
      // used elsewhere.
      if (n == javascriptHrefLimit) appendSentence(last, ChecksSentence::javascriptHrefLastTime);
      const StrStore text = entryText(ChecksMessage::javascriptHrefWcag10, {shown, last.view()});
      Location start;
      href->value.getLocation(start, 0, StrStoreEx::locationOfRun);
      giveBack(program_messages::addMessage(in, priority1Flags, checks_ids::msgJavascriptHrefWcag10, storeWarning,
                                            categoryWcag10, text, &start),
               counter);
    }
  }
  const char16_t *counter = u"hrefjavascriptaccessibility_msgcount";
  // Not limited by the WCAG 1.0 branch above, which falls through to here whether or not it gave a
  // message. If giveBack returns the count, the next link can be the first again.
  if (incrementCounter(in, counter) != 1) return;
  StrStore text = entryText(ChecksMessage::javascriptHref, {shown});
  values::appendMessageLimitNote(text, 1);
  const Location where = href->getValueLocation();
  giveBack(program_messages::addMessage(in, accessibleFlags, checks_ids::msgJavascriptHref, storeWarning,
                                        categoryGeneral, text, &where),
           counter);
}

} // namespace checks
