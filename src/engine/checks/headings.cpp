// runProgram(46), (15) and (47): heading use and heading order. The per-document heading state lives in program
// variables ("numheadingused", "hNtagcount", "hNtagused"), so the configuration's programs can read it; a skipped
// level gives the configuration's style message once, then the WCAG and the Common Look and Feel order checks.
#include <cstdint>
#include <string_view>

#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/doctype_checks.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/val_engine.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/values/message_notes.h"

namespace checks {

namespace {

namespace pm = program_messages;
using View = std::u16string_view;

constexpr const char16_t *techniqueF43Address = u"https://www.w3.org/TR/WCAG20-TECHS/F43.html";
constexpr const char16_t *techniqueH69Address = u"https://www.w3.org/TR/WCAG20-TECHS/H69.html";

constexpr int32_t styleCategory = 11; // STYLE
constexpr int64_t clfOrderLimit = 3;

// The names of the per-level variables, level 1 to 6 at index 0 to 5.
constexpr const char16_t *usedNames[] = {u"h1tagused", u"h2tagused", u"h3tagused",
                                         u"h4tagused", u"h5tagused", u"h6tagused"};
// Unlike the names above, these totals are never removed here, so they count each level over the
// whole document.
constexpr const char16_t *countNames[] = {u"h1tagcount", u"h2tagcount", u"h3tagcount",
                                          u"h4tagcount", u"h5tagcount", u"h6tagcount"};

// Closes the sections below a heading. In h2, h3, h2, h4 the second h2 removes h3tagused, so the
// h4 counts as skipping a level although an h3 came earlier.
void removeUsedBelow(InterpreterW &in, int level) {
  for (int deeper = level + 1; deeper <= 6; ++deeper) in.variables.remove(usedNames[deeper - 1]);
}

// The place of the current tag's name, or null when it has none.
const Location *tagNamePlace(const InterpreterW &in, Location &where) {
  const TagDisArray &parts = doctype_checks::tagParts(in);
  if (!parts.part0) return nullptr;
  where = doctype_checks::nameLocation(*parts.part0);
  // The result points into the caller's variable, which must therefore live until the message has
  // been added.
  return &where;
}


} // namespace

void checkHeadingUse(InterpreterW &in) {
  const StrStoreEx &name = in.getTagName();
  if (in.errorInfo.hasError()) return;
  const View tag = name.view();
  // Any other name ends the check: "hr" has the right length, but its second character is no digit
  // from 1 to 6.
  if (tag.size() != 2 || tag[1] < u'1' || tag[1] > u'6') return;
  const int level = tag[1] - u'0';
  // An h1 has no level above it to miss, so it only updates the variables and reopens the levels
  // below.
  if (level == 1) {
    incrementCounter(in, u"numheadingused");
    incrementCounter(in, usedNames[0]);
    incrementCounter(in, countNames[0]);
    removeUsedBelow(in, 1);
    return;
  }
  // The count includes the current heading, so 1 means that it is the first of the document.
  const int64_t headings = incrementCounter(in, u"numheadingused");
  incrementCounter(in, countNames[level - 1]);
  if (headings == 1) {
    // A document that starts below h1: the levels above count as used, so only the Common Look and Feel check runs.
    for (int higher = 1; higher < level; ++higher) in.variables.setInteger(usedNames[higher - 1], 1);
    runBuiltinProgram(in, 47, 0);
  }
  incrementCounter(in, usedNames[level - 1]);
  removeUsedBelow(in, level);
  // Every level above must still be marked as used. After h1 and h2, an h4 finds h3tagused missing
  // and the loop stops with false. After a first heading h3, both higher marks were set just
  // above, so nothing is reported as skipped.
  bool allHigherUsed = true;
  for (int higher = 1; higher < level && allHigherUsed; ++higher)
    allHigherUsed = in.variables.find(View(usedNames[higher - 1])) != nullptr;
  // The variable set at the end of this function lets only the first skipped level through; later
  // ones send no style message and run no order check from here.
  if (allHigherUsed || in.variables.find(View(u"hxstylemessage"))) return;
  StrStore text;
  // The wording comes from the configuration. If the variable is absent, the message is still
  // added, with an empty text.
  if (const StrStore *message = in.variables.getString(u"headingordermessage")) text.appendStore(*message);
  pm::addMessage(in, pm::deliver | pm::hasSections, checks_ids::msgHeadingSkipped, pm::storeMessage, styleCategory,
                 text, nullptr);
  runBuiltinProgram(in, 15, 0);
  if (headings != 1) runBuiltinProgram(in, 47, 0);
  // Only the existence of this variable is tested above, not its value.
  incrementCounter(in, u"hxstylemessage");
}

void checkHeadingOrderWcag(InterpreterW &in) {
  const ValEngine &engine = *in.engine;
  const bool wcag10 = engine.settingsFlag(settings::validatorFlags2, settings::checkWcag10);
  const bool wcag20 = engine.settingsFlag(settings::validatorFlags3, settings::checkWcag20);
  if (!engine.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking) || !(wcag10 || wcag20))
    return;
  // Counted after the settings test, so runs with the checks off do not use up the single report.
  // It is used up even if the priority or level tests below then let no message through.
  if (incrementCounter(in, u"headingorderaccessibility_msgcount") != 1) return;
  const StrStoreEx &name = in.getTagName();
  if (in.errorInfo.hasError()) return;
  Location where;
  const Location *place = tagNamePlace(in, where);
  // Each rule set also needs its own priority or level switched on. The two tests are independent,
  // so one skipped heading can give both messages.
  if (wcag10 && engine.settingsFlag(settings::validatorFlags2, settings::wcag10Priority2)) {
    StrStore text = checksText(ChecksMessage::headingOrderWcag10, {name.view()});
    values::appendMessageLimitNote(text, 1);
    pm::addMessage(in, pm::deliver | pm::fromAccessibility | pm::wcag10Priority2, checks_ids::msgHeadingOrderWcag10,
                   pm::storeWarning, checksMessage(ChecksMessage::headingOrderWcag10).category, text, place);
  }
  if (wcag20 && engine.settingsFlag(settings::validatorFlags3, settings::wcag2LevelA)) {
    StrStore text = checksText(ChecksMessage::headingOrderWcag20, {name.view(), techniqueF43Address, techniqueH69Address});
    values::appendMessageLimitNote(text, 1);
    pm::addMessage(in, pm::deliver | pm::fromAccessibility | pm::wcag2LevelA, checks_ids::msgHeadingOrderWcag20,
                   pm::storeWarning, checksMessage(ChecksMessage::headingOrderWcag20).category, text, place);
  }
}

// Reads no settings itself: whoever runs this program decides whether the check applies. The first
// three runs report an error, and later ones only raise the counter.
void checkClfHeadingOrder(InterpreterW &in) {
  if (incrementCounter(in, u"clf20headingorderaccessibility_msgcount") > clfOrderLimit) return;
  const StrStoreEx &name = in.getTagName();
  if (in.errorInfo.hasError()) return;
  Location where;
  StrStore text = checksText(ChecksMessage::headingOrderClf, {name.view()});
  values::appendMessageLimitNote(text, clfOrderLimit);
  pm::addMessage(in, pm::deliver, checks_ids::msgHeadingOrderClf, pm::storeError,
                 checksMessage(ChecksMessage::headingOrderClf).category, text, tagNamePlace(in, where));
}

} // namespace checks
