// Unknown, inactive, custom and amp- elements: the reports of element names without an active tag entry, each with
// the event program that may rewrite or suppress it before it is stored.
#include <cstdint>
#include <string_view>

#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/text_search.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/event_kinds.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_messages.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/placement_checks.h"
#include "engine/markup/reference_checks.h"
#include "engine/markup/token_dispatch.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/values/email_address.h"
#include "platform/text.h"

namespace markup {

namespace {

// A bit of tagWord, whereas the three constants after it are bits of tagByte; the two fields must
// not be mixed up. It makes reportUnknownStartTag start with flags of 0.
constexpr int32_t impliedTagFlag = 0x10;
// The three tagByte values are separate bits and are set with a bitwise or, so a namespaced tag
// inside a server control carries both marks.
constexpr uint32_t secondFlagNamespaced = 0x1;
constexpr uint32_t secondFlagInsideAsp = 0x2;
constexpr uint32_t secondFlagUnknownCustom = 0x4000;
constexpr int32_t inactiveInHtml5Category = 8;

// Compares in exact case, unlike the default of the attribute checks.
bool startsWith(std::u16string_view text, std::u16string_view prefix) { return viewBeginsWith(text, prefix, false); }

// The rewriting programs of the unknown and inactive element messages: a missing flags variable is -1 and an empty
// one 0; the prepended and appended texts may be any value (read as text). The unknown element's hint follows its
// text after a blank unless the text already ends in one; the inactive element's reason follows at once.
using rewording::ReadBack;
using rewording::Role;
// A text that is no longer a string is read back as empty here, whereas the attribute hooks keep
// the text they had. A program that removes ouem_msgtext therefore loses the message's own text.
constexpr rewording::HookVariable unknownElementVariables[] = {
    {u"ouem_element", Role::subject, ReadBack::notRead},
    {u"ouem_msgtext", Role::text, ReadBack::textStringElseEmpty},
    {u"ouem_msgtextprepend", Role::prepend, ReadBack::textAnyAsText},
    {u"ouem_msgtextappend", Role::append, ReadBack::textAnyAsText},
    {u"ouem_msgcat", Role::category, ReadBack::categoryValue},
    {u"ouem_msgflags", Role::flags, ReadBack::flagsMissingIsMinusOneEmptyIsZero},
    {u"ouem_msgid", Role::id, ReadBack::numberMissingIsMinusOne},
    {u"ouem_msgtype", Role::type, ReadBack::numberMissingIsMinusOne},
};
constexpr rewording::HookVariable inactiveElementVariables[] = {
    {u"oiem_element", Role::subject, ReadBack::notRead},
    {u"oiem_msgtext", Role::text, ReadBack::textStringElseEmpty},
    {u"oiem_msgtextprepend", Role::prepend, ReadBack::textAnyAsText},
    {u"oiem_msgtextappend", Role::append, ReadBack::textAnyAsText},
    {u"oiem_msgcat", Role::category, ReadBack::categoryValue},
    {u"oiem_msgflags", Role::flags, ReadBack::flagsMissingIsMinusOneEmptyIsZero},
    {u"oiem_msgid", Role::id, ReadBack::numberMissingIsMinusOne},
    {u"oiem_msgtype", Role::type, ReadBack::numberMissingIsMinusOne},
};
constexpr rewording::RewordingHook unknownElementHook{u"onUnknownElementMessage", unknownElementVariables,
                                                      rewording::Join::spaceWhenNeeded};
constexpr rewording::RewordingHook inactiveElementHook{u"onInactiveElementMessage", inactiveElementVariables,
                                                       rewording::Join::plain};

// The position of the current tag's name, whoever asks. Without part 0 the Location is returned as
// constructed.
Location elementNameLocation(const MarkupRun &run) {
  Location where;
  const TagDis *part0 = run.currentToken->tagParts.part0;
  if (part0) part0->name.getStartLocation(where);
  return where;
}

// The hint of an unknown element's message (empty when none applies).
void unknownElementHint(const TokenRecord &token, ValEngine &engine, const StrStore &name, int32_t callerKind,
                        StrStore &hint) {
  hint.clear();
  // The first rule that fits decides, so the order below is the priority. A name without a single
  // letter gets no hint.
  if (!containsLetter(name.c_str())) return;
  const std::u16string_view text = name.view();
  // Comes before the selector test, so a known attribute name gets this hint in a tag as well as
  // in a type selector.
  if (engine.configuration && engine.configuration->findFirstByName(CfgStore::tableAttributes, name) >= 0) {
    hint.setString(u"Is this an attribute name (or maybe a class selector) being misused or misplaced as an element "
                   u"name?");
    return;
  }
  if (callerKind == unknownFromTypeSelector) {
    // A selector such as "div." ends in the period that should have introduced a class name.
    if (!text.empty() && text.back() == u'.') hint.setString(u"Is there a missing class selector after the period?");
    else
      hint.setString(u"Is this a misspelled element name? Is this a class selector that should be preceded by a "
                     u"period (.) character but the period is missing?");
    return;
  }
  if (!engine.settingsFlag(settings::validatorFlags, settings::xmlCompatibility)) {
    // The slash stuck to the name and the tag having no other part mark an attempt at an empty
    // element, as in "foo/". This is skipped with XML compatibility, and with further parts the
    // tag falls through to the spelling hint.
    if (!text.empty() && text.back() == u'/' && token.tagParts.partCount == 1) {
      hint.setString(emptyElementTipText());
      return;
    }
    if (text.empty()) return;
  }
  // A name of a single letter gets no spelling hint.
  if (viewEquals(text, u"obj", true)) hint.setString(u"Should this be \"object\"?");
  else if (text.size() >= 2) hint.setString(u"Is it misspelled?");
}

} // namespace

// Marks the token first and decides on the message afterwards, so the marks are there on the early
// return too. The reasons to ignore a tag only clear the flags: the custom element check and the
// rewriting program in reportUnknownElement still run.
void reportUnknownStartTag(MarkupRun &run, ValEngine &engine, const StrStore &name) {
  TokenRecord &token = *run.currentToken;
  token.unknownOrInactive = 1;
  token.endTagMode = 1;
  token.elementReported = 1;
  // Only server code at the start of the name silences the report, while an attribute name may
  // have it anywhere. The different endTagMode distinguishes this case from a reported element.
  if (run.serverCode.serverPlaceholderCount > 0 &&
      containsServerSideCode(engine, name.view(), ServerCodePlace::atStart)) {
    token.endTagMode = 2;
    return;
  }
  int32_t flags = 1;
  const std::u16string_view text = name.view();
  // "abc:item" is ignored under this setting, but a name that also holds a quote is still
  // reported, since that points to broken markup and not to a namespace prefix.
  if (engine.settingsFlag(settings::validatorFlags2, settings::ignoreTagsWithColons) && text.find(u':') != text.npos &&
      text.find(u'"') == text.npos && text.find(u'\'') == text.npos) {
    flags = 0;
    token.tagByte |= secondFlagNamespaced;
  }
  const StructureStore *structure = engine.structure();
  if (engine.settingsFlag(settings::validatorFlags2, settings::ignoreTagsInAsp) && structure &&
      structure->isInServerControl()) {
    flags = 0;
    token.tagByte |= secondFlagInsideAsp;
  }
  if (token.tagWord & impliedTagFlag) flags = 0;
  // The flags are a variable because the callee writes the program's answer back through the
  // reference; here that answer is not used any further.
  reportUnknownElement(run, engine, name, flags, -1, program_messages::storeError, unknownFromStartTag);
}

// Three ways lead out: AMP names, custom elements and the ordinary message. Only the last runs the
// rewriting hook and changes flags; on the other two the caller's value stands.
void reportUnknownElement(MarkupRun &run, ValEngine &engine, const StrStore &name, int32_t &flags, int32_t msgid,
                          int32_t type, int32_t callerKind) {
  const std::u16string_view text = name.view();
  if ((engine.docTypeFlags & doctype::ampHtml) && !run.tree.foreignDocument) {
    // The two AMP exceptions differ: an "i-amp" selector is dropped without asking, while an
    // "amp-" tag is dropped only if its program does not decline it.
    if (callerKind == unknownFromTypeSelector && startsWith(text, u"i-amp")) return;
    if (callerKind == unknownFromStartTag && startsWith(text, u"amp-") && runAmpElementEvent(engine)) return;
  }
  if (engine.settingsFlag(settings::validatorFlags2, settings::enableCustomElements) &&
      values::isValidCustomElementName(text)) {
    if (StructureStore *structure = engine.structure()) {
      const TagDis *part0 = run.currentToken->tagParts.part0;
      // If the tag's own name is the one in question, that stored name is registered directly.
      // Otherwise, as for a name from a selector, a fresh string with just the text is used.
      if (part0 && part0->name.view() == text) {
        structure->addCustomElement(part0->name);
      } else {
        StrStoreEx located;
        located.setString(name.c_str());
        structure->addCustomElement(located);
      }
    }
    // Must follow the registration above, because the warning is given only when the structure
    // counts exactly one use of the name.
    reportUnknownCustomElement(run, engine, name, callerKind);
    return;
  }
  rewording::HookMessage message;
  message.subject = &name;
  appendMarkupText(MarkupMessage::elementNotValid, {name.view()}, message.text);
  unknownElementHint(*run.currentToken, engine, name, callerKind, message.append);
  message.flags = flags;
  message.id = msgid;
  message.type = type;
  rewording::EventRunner runner;
  rewording::runRewordingHook(engine, unknownElementHook, message, runner);
  // Written back before the next test, so callers other than the start tag learn what the program
  // decided.
  flags = static_cast<int32_t>(message.flags);
  // For other callers the text built here is dropped: they get only the flags and no message is
  // stored.
  if (callerKind != unknownFromStartTag || !rewording::gives(message)) return;
  const Location where = elementNameLocation(run);
  program_messages::addMessageWithCategoryValue(*engine.interpreter, flags, static_cast<int32_t>(message.id),
                                                static_cast<uint32_t>(message.type), message.categoryValue,
                                                message.text, &where);
}

// The result is true when the element is taken care of. The variable starts at 1, so without a
// program, or with one that does not touch it, the element is not reported; a program has to write
// 0 for that.
bool runAmpElementEvent(ValEngine &engine) {
  InterpreterW &in = *engine.interpreter;
  in.variables.setInteger(u"ouea_handled", 1);
  {
    // The braces end the scope right after the event, so the start tag kind is not in force while
    // the answer is read.
    const EventKindScope kind(engine, EventKind::startTag);
    fireEvent(engine, u"onUnknownElement_amp", -1, 5);
  }
  const ValueClass *handled = in.variables.find(std::u16string_view(u"ouea_handled"));
  return !handled || handled->toInt() != 0;
}

void reportUnknownCustomElement(MarkupRun &run, ValEngine &engine, const StrStore &name, int32_t callerKind) {
  // Limited to start tags: for a selector the current token is not the element that is meant and
  // must not be marked.
  if (callerKind == unknownFromStartTag) run.currentToken->tagByte |= secondFlagUnknownCustom;
  InterpreterW &in = *engine.interpreter;
  // The preset asks for the warning. The program runs for every use of the element, before the
  // count is looked at, and turns the warning off with 0 or an empty string; removing the variable
  // leaves it on.
  in.variables.setInteger(u"ouce_compatmsg", 1);
  in.variables.setString(u"ouce_element", name);
  engine.runEventProgram(u"onUnknownCustomElement");
  if (const ValueClass *compat = in.variables.find(std::u16string_view(u"ouce_compatmsg"))) {
    if (compat->isString() && compat->stringView().empty()) return;
    if (compat->toInt() == 0) return;
  }
  const StructureStore *structure = engine.structure();
  // Only the first use of a name can warn; later uses have a higher count. Without a structure
  // there is nothing to count and no warning.
  if (!structure || structure->customElementUses(name.view()) != 1) return;
  // As repeated uses have already left, the limit applies to different names, not to occurrences.
  const int64_t count = incrementCounter(engine, u"HTML5_3customelement_compat_msgcount");
  if (count < 1 || count > markupids::customElementWarningLimit) return;

  // Number, category and text all come from the one table entry chosen here, so they cannot get
  // out of step.
  const MarkupMessage message =
      callerKind == unknownFromStartTag ? MarkupMessage::unknownCustomElement : MarkupMessage::unknownCustomSelector;
  const MessageEntry &entry = markupMessage(message);
  StrStore text;
  appendMarkupText(message, {name.view()}, text);
  const Location where = elementNameLocation(run);
  const int32_t answer = program_messages::addMessage(in, program_messages::deliver, entry.id,
                                                      program_messages::storeWarning, entry.category, text, &where);
  // Takes the count back for this answer, so that the message does not use up one of the limited
  // warnings.
  if (answer & 1) decrementCounter(engine, u"HTML5_3customelement_compat_msgcount");
}

// Takes the name from run.placement, which must be filled in before the call. Unlike unknown
// elements, the names here get no hint about spelling but a reason why the element is not valid.
void reportInactiveElement(MarkupRun &run, ValEngine &engine) {
  TokenRecord &token = *run.currentToken;
  token.unknownOrInactive = 1;
  const StrStore &name = run.placement.name;
  StrStore message;
  appendMarkupText(MarkupMessage::elementNotValidHere, {name.view()}, message);
  StrStore reason;
  // Without this setting the reason stays empty, and the program receives just the bare message.
  if (engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo)) {
    const StructureStore *structure = engine.structure();
    const bool inSvg = structure && structure->isInSvg();
    const bool inMath = structure && structure->isInMath();
    // Remains when no test below applies, for example in an HTML5 document that is not foreign,
    // outside standards mode, with the HTML5 category inactive. The tests go from the nearest
    // cause to the most general, so SVG wins over standards mode.
    MarkupSentence why = MarkupSentence::inactiveForeignNotEnded;
    if (inSvg) why = MarkupSentence::inactiveInSvg;
    else if (inMath) why = MarkupSentence::inactiveInMath;
    else if (engine.runFlags & ValEngine::runStandardsMode)
      why = MarkupSentence::inactiveStandardsMode;
    else if (!(engine.docTypeFlags & doctype::html5) || run.tree.foreignDocument)
      why = MarkupSentence::inactiveDocumentType;
    else if (engine.configuration && engine.configuration->isCategoryActive(inactiveInHtml5Category))
      why = MarkupSentence::inactiveInHtml5;
    appendMarkupText(why, {name.view()}, reason);
  }
  rewording::HookMessage hooked;
  // Points into run.placement, which therefore must not change while the hook runs.
  hooked.subject = &name;
  hooked.text = std::move(message);
  hooked.append = std::move(reason);
  hooked.type = program_messages::storeError;
  rewording::EventRunner runner;
  rewording::runRewordingHook(engine, inactiveElementHook, hooked, runner);
  if (rewording::gives(hooked)) {
    const Location where = elementNameLocation(run);
    program_messages::addMessageWithCategoryValue(*engine.interpreter, static_cast<int32_t>(hooked.flags),
                                                  static_cast<int32_t>(hooked.id), static_cast<uint32_t>(hooked.type),
                                                  hooked.categoryValue, hooked.text, &where);
  }
  // Set whether or not the program suppressed the message, so the token is marked the same way in
  // both cases.
  token.endTagMode = 1;
  token.elementReported = 1;
}

} // namespace markup
