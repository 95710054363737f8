// runProgram(120) to (123): AMP HTML documents. Tags and attributes AMP prohibits, AMP elements (a document not
// marked as AMP, use counts per element and the component scripts they need), the layout attribute of AMP
// elements, and the head and body of the finished document. The element tables are generated (page_tables.h) and
// searched by bisection; the "ampstuff" members are found through the array's index.
#include <cstdint>
#include <iterator>
#include <string_view>

#include "base/kz_node.h"
#include "base/list_join.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/string_array.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/doctype_checks.h"
#include "engine/checks/page_tables.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_store.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_text.h"
#include "platform/text.h"

namespace checks {

namespace {

namespace pm = program_messages;
using View = std::u16string_view;

constexpr int32_t ampCategory = 55; // AMPHTMLCAT
// Limit for each element name, not for the document: three different AMP elements without their
// scripts can give nine errors.
constexpr int64_t missingScriptLimit = 3;

// --- prohibited tags ------------------------------------------------------------------------------------------------

struct Replacement {
  View tag;
  // Name of the AMP element to offer instead; it goes into the ampUseInstead sentence.
  const char16_t *use;
  // Takes the place of the general prohibited-tag id when the row matches.
  int32_t msgid;
};

// The tags differ from one another, so a tag matches at most one row. A prohibited tag without a
// row is still reported, with the general id and no advice.
constexpr Replacement replacements[] = {
    {u"img", u"amp-img", checks_ids::msgAmpImg},
    {u"video", u"amp-video", checks_ids::msgAmpVideo},
    {u"audio", u"amp-audio", checks_ids::msgAmpAudio},
    {u"iframe", u"amp-iframe", checks_ids::msgAmpIframe},
};


// Gives names one spelling before they serve as array keys, so AMP-LIST and amp-list share their
// counters.
StrStore lowerCase(View text) {
  StrStore out(text.size() + 1, text);
  out.toLowerCounting();
  return out;
}

bool isImplied(const KZNodeClass *node) { return node && (node->flags & KZNodeClass::implied); }

// Looks at direct children only and returns the first match, ignoring case; null when there is
// none. Null children and nodes that are not elements are passed over.
const KZNodeClass *childElementNamed(const KZNodeClass &parent, View name) {
  for (uint64_t i = 0; i < parent.childCount(); ++i) {
    const KZNodeClass *child = parent.childAt(i);
    if (child && child->isElement && values::equalsNoCase(child->elementNameView(), name)) return child;
  }
  return nullptr;
}

// Finds the member called name, adding it if absent, and first turns a variable that is not yet an
// array into one. Because it can change the array, plain lookups use findKey instead.
VarStore &arrayMember(VarStore &array, View name) {
  if (!array.isArray()) array.setType(VarStore::typeArray);
  return array.arrayElementAt(array.findOrAddKey(name));
}

// Returns the value after the addition, so a caller can compare it with a limit directly: with a
// limit of 3, results 1 to 3 pass and 4 is the first one over.
int64_t incrementMember(VarStore &array, View name) {
  VarStore &member = arrayMember(array, name);
  const int64_t value = member.toInt() + 1;
  member.setInteger(value);
  return value;
}

void addError(InterpreterW &in, int32_t msgid, const StrStore &text, const Location *where = nullptr) {
  pm::addMessage(in, pm::deliver, msgid, pm::storeError, ampCategory, text, where);
}

} // namespace

// Reports the attribute's value unless it equals an entry of list, ignoring case. The list has no
// length: it ends at a null pointer or an empty string, so it must have one of these as its last
// entry.
void checkValueInList(InterpreterW &in, const char16_t *const *list, int64_t attribute) {
  const StrStore &value = in.getAttValue(attribute);
  // The error test comes first because value may be unusable after a failed read.
  if (in.errorInfo.hasError() || value.equalsOneOfNoCase(list)) return;
  StringArrayStore entries;
  size_t count = 0;
  // Stops at the terminator without adding it; count then chooses between the singular and plural
  // sentence below.
  for (; list[count] && list[count][0]; ++count) entries.add(list[count], StringArrayStore::atEnd | StringArrayStore::noTrim);
  StrStore joined;
  joinList(entries, joined, joinAnd);
  const StrStore &name = in.getAttNameStore(attribute);
  const StrStoreEx &tag = in.getTagName();
  if (in.errorInfo.hasError()) return;
  StrStore allowed;
  appendChecksSentence(allowed, count == 1 ? ChecksSentence::ampAllowedValue : ChecksSentence::ampAllowedValues,
                 {name.view(), tag.view()});
  const StrStore text = checksText(ChecksMessage::ampValueNotInList, {value.view(), allowed.view(), joined.view()});
  // Points the error at the value itself; if the token has no such part, the error goes out
  // without a location.
  const TagDis *part = markupRunOf(*in.engine).currentToken->tagParts.part(attribute);
  const Location where = part ? part->getValueLocation() : Location();
  addError(in, -1, text, part ? &where : nullptr);
}

// Reports the tag or the attribute, depending on the kind of program that called; any other kind
// does nothing. Errors are tested after each read, so no message is built from a failed one.
void reportAmpProhibited(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  if (in.programTypeMask & programStartTag) {
    if (in.errorInfo.hasError()) return;
    const StrStoreEx &tag = in.getTagName();
    if (in.errorInfo.hasError()) return;
    StrStore advice;
    int32_t msgid = engine.engineMessageId(checks_ids::msgAmpProhibitedTag);
    for (const Replacement &row : replacements) {
      if (!values::equalsNoCase(tag.view(), row.tag)) continue;
      appendChecksSentence(advice, ChecksSentence::ampUseInstead, {row.use});
      msgid = row.msgid;
    }
    addError(in, msgid, checksText(ChecksMessage::ampProhibitedTag, {tag.view(), advice.view()}));
  } else if (in.programTypeMask & programAttribute) {
    // The program's own value supplies the index of the attribute to report.
    const int64_t index = getValueInt(in, 21);
    if (in.errorInfo.hasError()) return;
    const StrStore &name = in.getAttNameStore(index);
    if (in.errorInfo.hasError()) return;
    addError(in, engine.engineMessageId(checks_ids::msgAmpProhibitedAttribute),
             checksText(ChecksMessage::ampProhibitedAttribute, {name.view()}));
  }
}

// Works in three steps: deal with a document not marked as AMP, count the element, then ask for
// its component script. The first step never ends the method, so the count is kept for unmarked
// documents too.
void checkAmpElement(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  if (!(in.programTypeMask & programStartTag)) return;
  if (!doctype_checks::ampDocument(engine)) {
    const StrStoreEx &tag = in.getTagName();
    if (in.errorInfo.hasError()) return;
    const StructureStore *structure = engine.structure();
    const KZNodeClass *html = nullptr;
    // Climbs from the current node and stops at the nearest html element; without a structure the
    // loop does not run and html stays null.
    for (const KZNodeClass *node = structure ? structure->currentNode : nullptr; node && !html; node = node->parent)
      if (node->isElement && values::equalsNoCase(node->elementNameView(), u"html")) html = node;
    // An html tag really present in the source but not marked as AMP is an error. If html is
    // implied or absent, the input is taken for an AMP snippet and gets only a message.
    if (html && !isImplied(html)) {
      addError(in, -1, checksText(ChecksMessage::ampNotMarked, {tag.view()}));
    } else {
      pm::addMessage(in, pm::deliver, checks_ids::msgAmpSnippetAssumed, pm::storeMessage, ampCategory,
                     checksText(ChecksMessage::ampSnippetAssumed, {tag.view()}), nullptr);
      // Records the assumption in the document type flags, so that code reading them from here on
      // sees an AMP document.
      engine.setDocTypeFlags(engine.docTypeFlags | doctype::ampHtml, true);
    }
  }
  StrStore name;
  if (!in.errorInfo.hasError()) {
    const StrStoreEx &tag = in.getTagName();
    if (!in.errorInfo.hasError()) name = lowerCase(tag.view());
  }
  // The state lives in a rules variable, so it lasts from one tag to the next and rules programs
  // can read it.
  VarStore &amp = *in.variables.findOrAdd(View(u"ampstuff"));
  if (!amp.isArray()) amp.setType(VarStore::typeArray);
  // Counting comes before the returns below, so elements that need no script or already have it
  // are counted as well.
  incrementMember(arrayMember(amp, u"elementsused"), name.view());
  // With headtagcount empty, the missing script is not reported.
  if (in.variables.isEmptyValue(u"headtagcount")) return;
  const page_tables::ComponentScript *row = page_tables::componentScript(name.view());
  if (!row) return;
  int64_t customIndex = -1;
  // A lookup that leaves the array unchanged: if customelements is absent, no script has been
  // recorded and the error follows.
  if (amp.findKey(StrStore(u"customelements"), customIndex)) {
    const VarStore *custom = amp.arrayElement(customIndex);
    if (custom && custom->arraySearch(row->script, 0, true) >= 0) return;
  }
  StrStore counter(name);
  // The key holds the element name, for example amp-list_scriptnotused_msgcount, and sits directly
  // in ampstuff beside elementsused.
  counter.appendText(u"_scriptnotused_msgcount");
  // Only uses whose script is missing reach this counter; the fourth and later ones for the same
  // element end here.
  if (incrementMember(amp, counter.view()) > missingScriptLimit) return;
  StrStore text = checksText(ChecksMessage::ampScriptMissing, {name.view()});
  const char16_t *scripts = values::helpAddress(values::HelpAddress::ampScripts);
  if (engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo)) {
    StrStore example;
    appendChecksSentence(example, ChecksSentence::ampScriptElement, {row->script, scripts, row->file});
    StrStore other;
    // Some components have a second script file; the other text stays empty for the rest.
    if (row->otherFile) {
      other.appendText(u" OR ");
      appendChecksSentence(other, ChecksSentence::ampScriptElement, {row->script, scripts, row->otherFile});
    }
    appendChecksSentence(text, ChecksSentence::ampScriptExample, {example.view(), other.view()});
  }
  appendChecksSentence(text, ChecksSentence::ampComponentDocumentation,
                 {values::helpAddress(values::HelpAddress::ampDocumentation), name.view()});
  values::appendMessageLimitNote(text, missingScriptLimit);
  addError(in, row->msgid, text);
}

// Returns true when the value was read and checked, even if it was found wrong. layout is written
// only on a match, so the caller must set it beforehand.
bool checkAmpLayout(InterpreterW &in, int64_t &layout) {
  if (!(in.programTypeMask & programAttribute) || in.errorInfo.hasError()) return false;
  const StrStoreEx &tag = in.getTagName();
  if (in.errorInfo.hasError() || !values::startsWithNoCase(tag.view(), u"amp-")) return false;
  const int64_t attribute = getValueInt(in, 21);
  if (in.errorInfo.hasError()) return false;
  const StrStore &value = in.getAttValue(attribute);
  if (in.errorInfo.hasError()) return false;
  // Stores the position plus one, leaving 0 free for no known layout: a match at index 2 gives 3.
  for (size_t i = 0; i < std::size(page_tables::ampLayoutNames); ++i)
    if (values::equalsNoCase(value.view(), page_tables::ampLayoutNames[i])) layout = static_cast<int64_t>(i) + 1;
  // The allowed list depends on the tag, so a known layout can set layout and still be reported
  // here.
  checkValueInList(in, page_tables::allowedLayouts(tag.view()), attribute);
  return true;
}

void runAmpLayoutCheck(InterpreterW &in) {
  int64_t layout = 0;
  checkAmpLayout(in, layout);
  // Written even when the check did not run, so a number from an earlier attribute cannot remain
  // in the variable.
  setIntegerVariable(in, u"runprogram122layouttype", layout);
}

void checkAmpDocumentStructure(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  const MsgStore *messages = engine.messages();
  // Once either message limit is reached, the final checks are skipped.
  if (messages && (messages->errorLimitReached || messages->warningLimitReached)) return;
  const StructureStore *structure = engine.structure();
  const KZNodeClass *html = structure ? childElementNamed(*structure, u"html") : nullptr;
  if (!html) return;
  const KZNodeClass *body = childElementNamed(*html, u"body");
  const KZNodeClass *head = childElementNamed(*html, u"head");
  // An implied head was not written in the source, so it counts as missing just like an absent
  // one.
  if (!head || isImplied(head)) addError(in, checks_ids::msgAmpHeadMissing, checksText(ChecksMessage::ampHeadMissing, {}));
  if (!body || isImplied(body)) addError(in, checks_ids::msgAmpBodyMissing, checksText(ChecksMessage::ampBodyMissing, {}));
  // An implied body was reported above but still has children, so only an absent body ends the
  // check.
  if (!body) return;
  for (uint64_t i = 0; i < body->childCount(); ++i) {
    const KZNodeClass *child = body->childAt(i);
    if (!child || !child->isElement || !values::equalsNoCase(child->elementNameView(), u"style") ||
        !child->findAttributeNoCase(u"amp-keyframes", 1))
      continue;
    bool followed = false;
    // Only a later element counts as following; text after the style does not. Of two keyframes
    // styles in a row at the end of body, the first is reported and the second is not.
    for (uint64_t j = i + 1; j < body->childCount() && !followed; ++j)
      followed = body->childAt(j) && body->childAt(j)->isElement;
    if (!followed) continue;
    Location where;
    child->getLocation(where);
    addError(in, checks_ids::msgAmpKeyframesNotLast,
             checksText(ChecksMessage::ampKeyframesNotLast, {values::helpAddress(values::HelpAddress::ampDocumentation)}),
             &where);
  }
}

} // namespace checks
