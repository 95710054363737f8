// Unknown and inactive attributes: whether such an attribute is reported at all (server-side placeholders,
// vendor-specific names, framework attributes that event programs take care of), the message with its hints and
// suggestions of valid attribute names, the programs that may rewrite or suppress it ("ouam_", "oiam_"), and the
// count of duplicate attributes.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "base/int_store.h"
#include "base/list_join.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "base/text_search.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/message_report.h"
#include "engine/core/message_sink.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/attribute_checks.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_messages.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/reference_checks.h"
#include "engine/markup/token_dispatch.h"
#include "engine/markup/token_record.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/values/css_property_names.h"

namespace markup {

namespace {

// Tested on the tag's tagWord in reportUnknownAttribute: on such an element an unknown attribute
// name gives no message, while a stray slash or a name that begins with punctuation is still
// reported.
constexpr uint32_t tagWordUnknownCustomElement = 0x40;
constexpr int32_t attributeEventFlags = 5;

// Left out of the suggestions because they do not depend on the tag. The empty string ends the
// list: removeNamed has no count and reads until it, so new names must go before it. The list
// affects only the suggestions, not whether an attribute is accepted.
constexpr const char16_t *globalAttributes[] = {
    u"accesskey", u"autocapitalize", u"autocorrect", u"autofocus", u"class", u"contenteditable", u"contextmenu",
    u"dir", u"draggable", u"dropzone", u"enterkeyhint", u"headingoffset", u"headingreset", u"hidden", u"id", u"inert",
    u"inputmode", u"is", u"itemid", u"itemprop", u"itemref", u"itemscope", u"itemtype", u"lang", u"nonce", u"part",
    u"popover", u"slot", u"spellcheck", u"style", u"tabindex", u"title", u"translate", u"writingsuggestions", u""};
// Dropped from the suggestions for an "a" element in HTML5 or higher only; for older documents
// they may still be proposed. The list ends with the empty string, as above.
constexpr const char16_t *obsoleteAnchorAttributes[] = {u"charset", u"datafld", u"coords", u"datasrc", u"methods",
                                                        u"rev",     u"shape",   u"urn",    u""};

// Ignores case unless told otherwise; the Angular prefixes in reportUnknownAttribute are the ones
// compared in exact case.
bool beginsWith(std::u16string_view text, std::u16string_view prefix, bool noCase = true) {
  return viewBeginsWith(text, prefix, noCase);
}

bool isHtml5OrHigher(const ValEngine &engine) { return engine.html5Document != 0; }

// Part 0 of the tag holds the element name. The pointer refers to the text inside that part, so it
// must not be kept beyond a change of the part; a tag without part 0 gives an empty string.
const char16_t *elementName(const MarkupRun &run) {
  const TagDis *element = run.currentToken->tagParts.part0;
  return element ? element->name.c_str() : u"";
}

std::u16string_view elementNameView(const MarkupRun &run) {
  // The null check matters because constructing a string_view from a null pointer is undefined
  // behaviour.
  const char16_t *name = elementName(run);
  return name ? std::u16string_view(name) : std::u16string_view();
}

// Runs an attribute event program (one the configuration defines) with part (at partIndex) as the current attribute.
void fireAttributeEvent(MarkupRun &run, ValEngine &engine, const TagDis &part, int64_t partIndex, MarkupEvent event) {
  // The scope object needs a name: an unnamed temporary would be destroyed at the semicolon,
  // before the event program runs, and the program would not see this attribute as the current
  // one.
  const CurrentAttributeScope current(run, engine, partNameAsWritten(part).view(), partIndex);
  fireMarkupEvent(run.events, engine, event, attributeEventFlags);
}

// An integer, a decimal string or a truncated float; other types count as 0, a missing variable as missing.
int64_t readNumber(const VarStore *value, int64_t missing) {
  if (!value) return missing;
  if (value->isInteger() || value->isFloat() || value->isString()) return value->toInt();
  return 0;
}

// The hx, SSE and WebSocket attributes: the name after the prefix (with or without "data-").
bool runFrameworkEvent(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex, std::u16string_view prefix,
                       MarkupEvent event, const char16_t *nameVariable,
                       const char16_t *handledVariable) {
  const StrStore &name = partNameAsWritten(part);
  std::u16string_view shortName = name.view();
  // Only "data-" is cut off and the framework prefix stays: "hx-get" and "data-hx-get" both reach
  // the program as "hx-get".
  if (beginsWith(shortName, u"data-")) shortName.remove_prefix(5);
  if (!beginsWith(shortName, prefix)) return false;
  // One counter serves all three families, and it is raised before a program is looked for, so the
  // attributes are counted even when the configuration defines none.
  incrementCounter(engine, u"htmx_num_atts_used");
  // Without a program the attribute counts as handled, which means that a framework attribute
  // gives no message by default.
  if (!run.events.defines(event)) return true;
  SymbolValueStore &variables = engine.interpreter->variables;
  variables.setString(nameVariable, StrStore(0, shortName));
  // Preset to 0 so that a program which does not touch the variable leaves the attribute unhandled
  // and the ordinary message follows. It also clears the answer given for an earlier attribute.
  variables.setInteger(handledVariable, 0);
  fireAttributeEvent(run, engine, part, partIndex, event);
  // A variable that no longer exists reads as 1, thus handled; a value that is neither a number
  // nor a string reads as 0.
  return readNumber(variables.find(std::u16string_view(handledVariable)), 1) != 0;
}

// The rewriting programs of the unknown and inactive attribute messages: a missing flags variable leaves the
// flags, a missing id or type the value set; the unknown one reads the category as a name, the inactive one hands
// the variable on.
using rewording::ReadBack;
using rewording::Role;
// Each row ties a variable the program sees to a part of the message and to the rule for reading
// it back. The attribute name is handed out but not read back, so a program cannot change which
// attribute is meant.
constexpr rewording::HookVariable unknownAttributeVariables[] = {
    {u"ouam_attname", Role::subject, ReadBack::notRead},
    {u"ouam_msgcat", Role::category, ReadBack::categoryName},
    {u"ouam_msgflags", Role::flags, ReadBack::flagsMissingKeepsOtherTypeSuppresses},
    {u"ouam_msgid", Role::id, ReadBack::numberMissingKeeps},
    {u"ouam_msgtext", Role::text, ReadBack::textStringElseKeeps},
    {u"ouam_msgtextprepend", Role::prepend, ReadBack::textStringElseKeeps},
    {u"ouam_msgtextappend", Role::append, ReadBack::textStringElseKeeps},
    {u"ouam_msgtype", Role::type, ReadBack::numberMissingKeeps},
};
constexpr rewording::HookVariable inactiveAttributeVariables[] = {
    {u"oiam_attname", Role::subject, ReadBack::notRead},
    {u"oiam_msgcat", Role::category, ReadBack::categoryValue},
    {u"oiam_msgflags", Role::flags, ReadBack::flagsMissingKeepsOtherTypeSuppresses},
    {u"oiam_msgid", Role::id, ReadBack::numberMissingKeeps},
    {u"oiam_msgtext", Role::text, ReadBack::textStringElseKeeps},
    {u"oiam_msgtextprepend", Role::prepend, ReadBack::textStringElseKeeps},
    {u"oiam_msgtextappend", Role::append, ReadBack::textStringElseKeeps},
    {u"oiam_msgtype", Role::type, ReadBack::numberMissingKeeps},
};
constexpr rewording::RewordingHook unknownAttributeHook{u"onUnknownAttributeMessage", unknownAttributeVariables,
                                                        rewording::Join::word};
// deliverRewritten recognises this hook by its address, not by its content. A copy of the object
// would be treated as the unknown attribute hook and its category taken as a name.
constexpr rewording::RewordingHook inactiveAttributeHook{u"onInactiveAttributeMessage", inactiveAttributeVariables,
                                                         rewording::Join::word};

// Gives the message of an unknown or inactive attribute after its rewriting program.
void deliverRewritten(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex,
                      rewording::HookMessage &message, const rewording::RewordingHook &hook, MarkupEvent event) {
  // The message keeps a pointer to this name, so the part has to stay unchanged until the hook is
  // done.
  const StrStore &name = partNameAsWritten(part);
  message.subject = &name;
  // Number and type start the same for both kinds of message and overwrite what the caller may
  // have put there; text, hint and flags are the caller's part.
  message.id = -1;
  message.type = program_messages::storeError;
  AttributeHookRunner runner(run, name.view(), partIndex);
  // A local copy, whose address goes to the hook: a write through that pointer does not change the
  // entry in run.events.
  int64_t programIndex = run.events[event];
  rewording::runRewordingHook(engine, hook, message, runner, &programIndex);
  // Asked only now because the program may have changed the flags or the text; a test before the
  // hook would ignore its decision.
  if (!rewording::gives(message)) return;
  InterpreterW &interpreter = *engine.interpreter;
  Location where = partNameLocation(part);
  // A negative line means that there is no usable position, and such a location is passed on
  // untouched.
  if (where.line >= 0) where.length = 1; // the name's first character
  // The branch must agree with the variable tables: the inactive hook fills categoryValue, the
  // unknown hook categoryName. Taking the other field would lose the category the program set.
  if (&hook == &inactiveAttributeHook)
    program_messages::addMessageWithCategoryValue(interpreter, static_cast<int32_t>(message.flags),
                                                  static_cast<int32_t>(message.id),
                                                  static_cast<uint32_t>(message.type), message.categoryValue,
                                                  message.text, &where);
  else
    program_messages::addMessageWithCategoryName(interpreter, static_cast<int32_t>(message.flags),
                                                 static_cast<int32_t>(message.id), static_cast<uint32_t>(message.type),
                                                 &message.categoryName, message.text, &where);
}

bool hasCollapsedServerCode(const MarkupServerCode &serverCode, const ValEngine &engine, const StrStore &name) {
  // The count is tested first, so the name is searched only in documents where server code was
  // replaced by placeholders. A name that contains such code is not known until the server has
  // run, hence no report.
  return serverCode.serverPlaceholderCount > 0 &&
         containsServerSideCode(engine, name.view(), ServerCodePlace::anywhere);
}

// Compares instead of subtracting, since the difference of two int32_t values can overflow, as
// with INT32_MIN and 1.
int compareIds(int32_t value, int32_t element) { return value < element ? -1 : value > element ? 1 : 0; }

// The active attribute entries of the current tag's candidates, each once, as ids in the order of the attribute
// table (the order of the names). An attribute of another category than its tag entry's is left out when the two
// categories are in the run's suggestion category lists (the tag entry's in the first, the attribute's in the
// second).
void collectCandidateAttributes(MarkupRun &run, ValEngine &engine, IntStore &out) {
  // Dereferenced without a test, so the caller must make sure that a configuration is loaded;
  // reportUnknownAttribute does.
  CfgStore &configuration = *engine.configuration;
  TokenRecord &token = *run.currentToken;
  for (uint64_t c = 0; c < token.candidates.inarray; ++c) {
    const TagStore *candidate = token.candidates[c];
    if (!candidate) continue;
    TagAttributeInfo *info = configuration.getTagAttributeInfo(candidate->id);
    if (!info) continue;
    for (uint64_t a = 0; a < info->attributes.inarray; ++a) {
      const TagStore *attribute = info->attributes[a];
      if (!attribute || !configuration.isCategoryActive(attribute->category)) continue;
      // All three conditions must hold for an attribute to be left out. One of the same category
      // as its tag entry stays whatever the lists contain.
      if (attribute->category != candidate->category &&
          run.suggestionTagCategories.contains(candidate->category) &&
          run.suggestionAttributeCategories.contains(attribute->category))
        continue;
      // Positions are collected rather than ids because only they sort into name order. Entries
      // that cannot be found, or whose position does not fit the 32-bit list, are skipped.
      const int64_t position = configuration.resolvePosition(CfgStore::tableAttributes, CfgStore::byId, attribute->id);
      if (position < 0 || position > INT32_MAX) continue;
      const auto at = static_cast<int32_t>(position);
      // An attribute that several candidates of the tag share enters the list once.
      out.insertSortedUnique(at, &compareIds);
    }
  }
  // Turns the sorted positions back into ids in place, keeping the order. With id 40 at position 3
  // and id 7 at position 9 the list holds 3, 9 and becomes 40, 7.
  for (int64_t i = 0; i < out.count; ++i)
    out[i] = static_cast<int32_t>(configuration.getItemId(CfgStore::tableAttributes, CfgStore::byPosition, out[i]));
}

// Removes the ids whose entry's name begins with prefix (ignoring case) unless the attribute's own name does; the
// number removed.
int64_t removeGroup(const CfgStore &configuration, IntStore &ids, std::u16string_view attribute,
                    std::u16string_view prefix) {
  // A name such as "aria-lable" is probably a misspelled member of the group, so the group stays
  // listed in full. The 0 returned then also keeps the caller from adding a summary such as
  // "aria-*" for it.
  if (beginsWith(attribute, prefix)) return 0;
  int64_t removed = 0;
  for (int64_t i = 0; i < ids.count;) {
    if (beginsWith(configuration.name(CfgStore::tableAttributes, CfgStore::byId, ids[i]).view(), prefix)) {
      // The index stays where it is after a removal, because the next id has moved into this slot;
      // advancing would skip it.
      ids.removeAt(i);
      ++removed;
    } else {
      ++i;
    }
  }
  return removed;
}

// Removes the ids whose entry's name is in the list, ignoring case. The list must end with an
// empty string, which stops the inner loop; the order of the remaining ids is kept.
void removeNamed(const CfgStore &configuration, IntStore &ids, const char16_t *const *list) {
  for (int64_t i = 0; i < ids.count;) {
    const StrStoreSmall &name = configuration.name(CfgStore::tableAttributes, CfgStore::byId, ids[i]);
    bool listed = false;
    for (const char16_t *const *entry = list; **entry && !listed; ++entry) listed = viewEquals(name.view(), *entry, true);
    if (listed) ids.removeAt(i);
    else ++i;
  }
}

} // namespace

// Works for whichever table is passed and shortens the list in place, leaving the order of the
// survivors alone. Suppose ids 10, 11, 12 with 10 and 12 of one name, at positions 3, 8, 4: the
// sorted pairs are (3,0), (4,2), (8,1), the first two form a run that keeps index 2, and the
// result is 11, 12.
void removeDuplicateNames(const CfgStore &configuration, int32_t table, IntStore &ids) {
  // Entries of one name (ignoring case) are neighbours in the table's order: sort the positions, keep the last
  // occurrence in the list of each run.
  std::vector<std::pair<int64_t, int64_t>> order; // (position, index in ids)
  order.reserve(static_cast<size_t>(ids.count));
  for (int64_t i = 0; i < ids.count; ++i)
    order.emplace_back(configuration.resolvePosition(table, CfgStore::byId, ids[i]), i);
  // Pairs compare by position and then by index, so an id that is listed twice also ends up next
  // to itself.
  std::sort(order.begin(), order.end());
  std::vector<uint8_t> drop(static_cast<size_t>(ids.count), 0);
  for (size_t k = 0; k < order.size();) {
    size_t end = k + 1;
    const StrStoreSmall &name = configuration.name(table, CfgStore::byId, ids[order[k].second]);
    int64_t keep = order[k].second;
    while (end < order.size() &&
           viewEquals(configuration.name(table, CfgStore::byId, ids[order[end].second]).view(), name.view(), true)) {
      // The maximum is needed because the order within a run follows the table, not the list: the
      // last pair of a run need not have the highest index.
      keep = std::max(keep, order[end].second);
      ++end;
    }
    for (size_t j = k; j < end; ++j)
      if (order[j].second != keep) drop[static_cast<size_t>(order[j].second)] = 1;
    k = end;
  }
  // Packs the kept ids to the front. The write index never passes the read index, so no id is
  // overwritten before it has been read.
  int64_t kept = 0;
  for (int64_t i = 0; i < ids.count; ++i)
    if (!drop[static_cast<size_t>(i)]) ids[kept++] = ids[i];
  ids.count = kept;
}

// First gives everything that may take care of the attribute its chance, then picks one of three
// texts (lone slash, leading punctuation, unknown name), adds a hint and leaves the last word to
// the rewriting program. An empty name ends it at once, which is why the later view[0] is valid.
void reportUnknownAttribute(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex) {
  const StrStore &name = partNameAsWritten(part);
  if (name.length == 0 || hasCollapsedServerCode(run.serverCode, engine, name)) return;
  const std::u16string_view view = name.view();
  // The program for data attributes cannot end the report: its result is ignored, and the name
  // goes on to the framework checks, where "data-hx-get" may still be handled. Vendor and bracket
  // checks are skipped, as a name that starts with "data-" begins neither way.
  if (beginsWith(view, u"data-")) {
    runUnknownDataAttributeEvent(run, engine, part, partIndex);
  } else if (checkVendorSpecificAttribute(engine, part, partIndex) ||
             runBracketAttributeEvent(run, engine, part, partIndex)) {
    return;
  }
  // All three prefixes contain a hyphen, so names without one are spared the calls. The first
  // function that reports the attribute as handled ends the chain.
  if (view.find(u'-') != std::u16string_view::npos &&
      (runHtmxAttributeEvent(run, engine, part, partIndex) || runSseAttributeEvent(run, engine, part, partIndex) ||
       runWsAttributeEvent(run, engine, part, partIndex)))
    return;
  TagDisArray &parts = run.currentToken->tagParts;
  const bool last = partIndex == parts.partCount - 1;
  // Only for a slash that is the tag's last part, for example index 1 of 2 parts. The note is
  // given before the rewriting program runs and is therefore independent of what that program does
  // with the message.
  if (last && view == u"/") reportNote(engine, markupids::infoEmptyElementTip);
  rewording::HookMessage message;
  bool badAttribute = false;
  if (view == u"/") {
    message.text.clear();
    appendMarkupText(MarkupMessage::slashNotValid, {elementNameView(run)}, message.text);
    // True for a standards mode run on an HTML document type older than HTML5 that is not XML
    // based. Such a document gets the sentence about the shorthand, others the general tip, and
    // both only when the slash ends the tag.
    const bool strictOldHtml = (engine.runFlags & ValEngine::runStandardsMode) && !isHtml5OrHigher(engine) &&
                               (engine.docTypeFlags & doctype::html) && !engine.isXMLTypeDoc();
    if (last && strictOldHtml)
      message.text.appendText(markupSentence(MarkupSentence::noEmptyElementShorthand));
    else if (last)
      message.text.appendChar(u' ').appendText(emptyElementTipText());
  } else if (std::u16string_view(u"!\"#$%&'()*+,./:;<=>?@[\\]^`{|}~").find(view[0]) != std::u16string_view::npos) {
    // Names only the first character: "@click" is reported for "@", and a bracketed name that was
    // not handled earlier for "[". Hyphen and underscore are not in the set, so names starting
    // with them are treated as unknown names below.
    message.text.clear();
    appendMarkupText(MarkupMessage::characterNotValid, {view.substr(0, 1)}, message.text);
  } else {
    // Returns before the hook, so the rewriting program does not run for these elements either.
    if (run.currentToken->tagWord & tagWordUnknownCustomElement) return;
    message.text.clear();
    appendMarkupText(MarkupMessage::badAttribute, {name.view(), elementNameView(run)}, message.text);
    // Restricts the suggestions to this branch; a slash or a punctuation character has no similar
    // attribute to propose.
    badAttribute = true;
  }
  // Some names are both CSS property and attribute, "width" for one. If the configuration knows
  // the name as an attribute, the CSS hint would mislead and the suggestions are given instead.
  // Without a configuration the property name alone decides.
  if (values::isCssPropertyName(view, 0) &&
      !(engine.configuration && engine.configuration->isKnownAttributeName(name))) {
    message.append.setString(u" Is this a CSS property being incorrectly used as a tag attribute?");
  } else if (badAttribute && engine.configuration) {
    IntStore candidates;
    collectCandidateAttributes(run, engine, candidates);
    appendAttributeSuggestions(run, engine, part, message.append, candidates);
  }
  // The flags are cleared instead of returning, so the rewriting program still runs for these
  // generated attributes and starts from flags of 0.
  if ((engine.settingsFlag(settings::validatorFlags3, settings::angularJsSupport)) &&
      (beginsWith(view, u"ng-reflect-", false) || beginsWith(view, u"_ngcontent-c", false)))
    message.flags = 0;
  deliverRewritten(run, engine, part, partIndex, message, unknownAttributeHook, MarkupEvent::unknownAttributeMessage);
}

// Goes straight to the message: the vendor, bracket and framework checks of unknown attributes are
// not made here. The name is known to be an attribute, so the hint explains why it is not valid
// instead of proposing others.
void reportInactiveAttribute(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex) {
  const StrStore &name = partNameAsWritten(part);
  if (name.length == 0 || hasCollapsedServerCode(run.serverCode, engine, name)) return;
  rewording::HookMessage message;
  appendMarkupText(MarkupMessage::attributeNotValidHere, {name.view()}, message.text);
  const StructureStore *structure = engine.structure();
  // Without a structure the attribute counts as not foreign, and the ordinary explanations apply.
  const bool foreign = structure && structure->isInListedAncestor();
  // Searches the whole name in exact case, so "data-ng-model" gets the hint as well as "ng-model".
  // This hint does not depend on the extended information setting, unlike those below.
  if (name.view().find(u"ng-") != std::u16string_view::npos &&
      !engine.settingsFlag(settings::validatorFlags3, settings::angularJsSupport)) {
    message.append.setString(u"This could be because AngularJS support is not enabled in the Vizavodod Uzazaz Options.");
  } else if (engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo)) {
    // The tests build on each other: inside a listed ancestor the standards mode reason is passed
    // over and a document older than HTML5 gets the document type reason. In HTML5 or higher such
    // an attribute gets no reason at all, as the last one needs an attribute that is not foreign.
    if ((engine.runFlags & ValEngine::runStandardsMode) && !foreign)
      appendMarkupText(MarkupSentence::attributeStandardsMode, {name.view()}, message.append);
    else if (!isHtml5OrHigher(engine))
      appendMarkupText(MarkupSentence::attributeDocumentType, {name.view()}, message.append);
    else if (!foreign)
      appendMarkupText(MarkupSentence::attributeProprietary, {name.view()}, message.append);
  }
  deliverRewritten(run, engine, part, partIndex, message, inactiveAttributeHook,
                   MarkupEvent::inactiveAttributeMessage);
}

// Returns false whether or not a program ran, so the result says nothing about the attribute. The
// program can look at the attribute or give messages of its own, but it has no variable here to
// claim it.
bool runUnknownDataAttributeEvent(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex) {
  if (!run.events.defines(MarkupEvent::unknownAttributeData)) return false;
  fireAttributeEvent(run, engine, part, partIndex, MarkupEvent::unknownAttributeData);
  return false;
}

// True means that the caller has nothing more to do, not that a message was given: it is also the
// answer for document types without this warning and once the limit is passed.
bool checkVendorSpecificAttribute(ValEngine &engine, TagDis &part, int64_t) {
  const StrStore &name = partNameAsWritten(part);
  // The name is recorded before the document type is looked at, so recording does not depend on
  // whether a warning follows.
  if (!engine.recordVendorPrefixedName(name, 0)) return false;
  const bool html4Strict = (engine.docTypeFlags & doctype::strict) && (engine.docTypeFlags & doctype::html40) &&
                           !(engine.documentMode & 3);
  if (!isHtml5OrHigher(engine) && !html4Strict) return true;
  StrStore counter(u"vend_spec_att_used_");
  // The name is part of the counter, as in "vend_spec_att_used_x-ms-foo_msgcount", so one
  // attribute used very often does not use up the limit of another.
  counter.appendStore(name).appendText(u"_msgcount");
  if (incrementCounter(engine, counter.view()) > markupids::vendorAttributeLimit) return true;
  int32_t msgid = -1;
  const std::u16string_view view = name.view();
  // The full names must be tested before their prefixes: "x-ms-acceleratorkey" also begins with
  // "x-ms-" and would otherwise get the general number. A vendor name that matches none of them
  // keeps -1.
  if (viewEquals(view, u"x-moz-errormessage", true)) msgid = markupids::idVendorMozErrorMessage;
  else if (beginsWith(view, u"x-moz-")) msgid = markupids::idVendorMoz;
  else if (viewEquals(view, u"x-ms-acceleratorkey", true)) msgid = markupids::idVendorMsAcceleratorKey;
  else if (viewEquals(view, u"x-ms-format-detection", true)) msgid = markupids::idVendorMsFormatDetection;
  else if (beginsWith(view, u"x-ms-")) msgid = markupids::idVendorMs;
  StrStore text;
  appendMarkupText(MarkupMessage::vendorAttribute, {name.view()}, text);
  // States the same limit that was tested above; the two must change together or the note would be
  // wrong.
  appendMessageLimitNote(text, markupids::vendorAttributeLimit);
  Location where = partNameLocation(part);
  // Stored directly as a warning, without the rewriting hook that the other unknown attributes
  // pass through.
  program_messages::addMessage(*engine.interpreter, program_messages::deliver, msgid, program_messages::storeWarning,
                               markupids::categoryNotStandard, text, &where);
  return true;
}

// Handles names in square brackets: "[hidden]" gives the program "hidden". The result tells the
// caller whether to stop; in AMP documents that is the default, elsewhere the program has to ask
// for it.
bool runBracketAttributeEvent(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex) {
  const StrStore &name = partNameAsWritten(part);
  const std::u16string_view view = name.view();
  // The length test comes first because front() and back() need a character and the size minus 2
  // below would wrap around for a shorter name. "[]" passes and hands the program an empty name.
  if (view.size() < 2 || view.front() != u'[' || view.back() != u']') return false;
  const bool amp = (engine.docTypeFlags & doctype::ampHtml) != 0;
  if (!run.events.defines(MarkupEvent::unknownAttributeSb)) return amp;
  SymbolValueStore &variables = engine.interpreter->variables;
  const std::u16string_view inner = view.substr(1, view.size() - 2);
  variables.setString(u"ouasb_attname2", StrStore(0, inner));
  // Sets the answer for a program that leaves the variable alone. In an AMP document it must write
  // 0 to have the attribute reported, elsewhere 1 to suppress the message.
  variables.setInteger(u"ouasb_handled", amp ? 1 : 0);
  fireAttributeEvent(run, engine, part, partIndex, MarkupEvent::unknownAttributeSb);
  return readNumber(variables.find(std::u16string_view(u"ouasb_handled")), 1) != 0;
}

// The prefixes of this function and the next two exclude one another, so at most one of them
// accepts a name and the order of the calls does not matter. Each has its own pair of variables,
// and the names must match those the programs use.
bool runHtmxAttributeEvent(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex) {
  return runFrameworkEvent(run, engine, part, partIndex, u"hx-", MarkupEvent::unknownAttributeHx, u"ouahx_attname2", u"ouahx_handled");
}

bool runSseAttributeEvent(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex) {
  return runFrameworkEvent(run, engine, part, partIndex, u"sse-", MarkupEvent::unknownAttributeSse, u"ouasse_attname2", u"ouasse_handled");
}

bool runWsAttributeEvent(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t partIndex) {
  return runFrameworkEvent(run, engine, part, partIndex, u"ws-", MarkupEvent::unknownAttributeWs, u"ouaws_attname2", u"ouaws_handled");
}

// Needs a loaded configuration and uses up the candidates: the caller's list is filtered in place.
// Large families of names are taken out and, for some of them, replaced by one summary entry.
void appendAttributeSuggestions(MarkupRun &run, ValEngine &engine, const TagDis &part, StrStore &text,
                                IntStore &candidates) {
  const CfgStore &configuration = *engine.configuration;
  removeDuplicateNames(configuration, CfgStore::tableAttributes, candidates);
  // Must come before the filters below: only an empty list at this point means that the tag allows
  // no attributes. A list emptied by the filters merely has nothing worth proposing.
  if (candidates.count == 0) {
    text.appendText(markupSentence(MarkupSentence::noAttributesAllowed));
    return;
  }
  const StrStore &name = partNameAsWritten(part);
  const std::u16string_view view = name.view();
  // A data attribute is free in its name, so advice replaces the list. The function ends here in
  // any case; in a standards mode run outside the HTML5 family nothing is added.
  if (beginsWith(view, u"data-")) {
    const bool html5Family = ((engine.docTypeFlags & doctype::html5) && !(engine.documentMode & 3)) ||
                             (engine.docTypeFlags & doctype::notYetClassified);
    if (html5Family || !(engine.runFlags & ValEngine::runStandardsMode)) {
      text.appendText(markupSentence(MarkupSentence::dataAttributeAdvice));
      if (name.hasUpperCase()) text.appendText(markupSentence(MarkupSentence::uppercaseAttributeAdvice));
    }
    return;
  }
  // The results for "on", "item" and "ng-" are dropped, so those groups vanish without a trace.
  // For "aria-", "stroke-", "font-" and "color" the number is kept to decide on a summary entry.
  removeGroup(configuration, candidates, view, u"on");
  const int64_t a = removeGroup(configuration, candidates, view, u"aria-");
  removeGroup(configuration, candidates, view, u"item");
  const int64_t s = removeGroup(configuration, candidates, view, u"stroke-");
  removeGroup(configuration, candidates, view, u"ng-");
  const int64_t f = removeGroup(configuration, candidates, view, u"font-");
  const int64_t c = removeGroup(configuration, candidates, view, u"color");
  removeNamed(configuration, candidates, globalAttributes);
  if (isHtml5OrHigher(engine) && viewEquals(std::u16string_view(elementName(run)), u"a", true))
    removeNamed(configuration, candidates, obsoleteAnchorAttributes);
  // The empty name never begins with the prefix, so the early return in removeGroup cannot apply
  // and the "data-" entries always go.
  removeGroup(configuration, candidates, std::u16string_view(), u"data-");
  if (!view.empty() && (view[0] == u'x' || view[0] == u'X')) {
    for (int64_t i = 0; i < candidates.count;) {
      const std::u16string_view entry = configuration.name(CfgStore::tableAttributes, CfgStore::byId, candidates[i]).view();
      // substr cuts off at the end of a shorter name without an error, so the comparison with
      // "xlink:" holds for entries of any length.
      if (entry == u"xmlns" || entry.substr(0, 6) == u"xlink:" || entry == u"xmlns:xlink") candidates.removeAt(i);
      else ++i;
    }
  }
  // A removed group counts once however many names it had: 3 names left, 40 "aria-" and 2 "font-"
  // names removed give 3 + 1 + 1 = 5. From 6 on the list is given only with extended information.
  const int64_t n = candidates.count + (a ? 1 : 0) + (s ? 1 : 0) + (f ? 1 : 0) + (c ? 1 : 0);
  if (n == 0) return;
  const bool extended = engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo);
  if (n == 1) text.appendText(markupSentence(MarkupSentence::onePossibleAttribute));
  else if (extended) text.appendText(markupSentence(MarkupSentence::possibleAttributes));
  else if (n >= 6) return;
  constexpr uint32_t append = StringArrayStore::atEnd | StringArrayStore::noTrim | StringArrayStore::allowEmpty;
  StringArrayStore names;
  for (int64_t i = 0; i < candidates.count; ++i)
    names.add(configuration.name(CfgStore::tableAttributes, CfgStore::byId, candidates[i]).c_str(), append);
  // The summaries bring their own quotes because the list is joined without any. They follow the
  // single names.
  if (a) names.add(u"\"aria-*\" attributes", append);
  if (c) names.add(u"\"color*\" attributes", append);
  if (f) names.add(u"\"font-*\" attributes", append);
  if (s) names.add(u"\"stroke-*\" attributes", append);
  joinList(names, text, joinNoQuotes | joinAnd | joinAppend);
  text.appendChar(u'.');
}

// Counts the attribute at partIndex itself, so 1 means that there is no duplicate. It also changes
// the tag: the later duplicates lose their names.
int64_t countDuplicateAttributes(MarkupRun &run, int64_t partIndex) {
  TagDisArray &parts = run.currentToken->tagParts;
  int64_t count = 1;
  // Index 0 is the element name and can never be a duplicate attribute, so 0 or a negative index
  // ends the search.
  for (int64_t next = nextSameName(run, partIndex); next > 0; next = nextSameName(run, next)) {
    TagDis *later = parts.part(next);
    // A part whose name is already blank was dealt with before and is not counted again.
    if (!later || later->name.length == 0) continue;
    later->setName(std::u16string_view());
    ++count;
  }
  return count;
}

} // namespace markup
