// runProgram(32), (78), (79), (84) and (85): facts about links, for the configuration's programs and for the checks at
// the end of the document; none gives a message of its own. 32 keeps the fragments of internal links in
// "internallinksarray" (found again through the array's value index); 78 hands the target of a style sheet link or a
// script to the insecure-content test; 79 records an a start tag's attributes in program variables, records its link
// and queues a same-document fragment for the ID check at the end of the document; 84 and 85 queue the attribute
// under check there. The attributes are read from the current tag in place.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/location.h"
#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/accessibility_support.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/structure_support.h"
#include "engine/core/document_checkers.h"
#include "engine/core/engine_links.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_links.h"
#include "engine/markup/document_links.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store.h"
#include "platform/text.h"

namespace checks {

namespace {

using View = std::u16string_view;
using markup::equalsNoCase;

constexpr uint32_t searchEngineMessages = 0x20000; // word 1034
constexpr int32_t anchorLinkFlags = 0x8;           // recorded by the tag part
constexpr int32_t nofollowLinkFlag = 0x20000;
constexpr int64_t scannedParts = 16;               // a longer tag is searched through its index of names

View trimmedStart(View text) {
  while (!text.empty() && u16::isHtmlSpace(text.front())) text.remove_prefix(1);
  return text;
}

// A same-document fragment reference: after leading white space "#", at least one character after it and no second
// "#"; a value holding collapsed server-side code is none.
bool isFragmentReference(const ValEngine &engine, View value) {
  View text = trimmedStart(value);
  while (!text.empty() && u16::isHtmlSpace(text.back())) text.remove_suffix(1);
  if (text.size() < 2 || text.front() != u'#' || text.find(u'#', 1) != View::npos) return false;
  return markupRunOf(engine).serverCode.serverPlaceholderCount == 0 ||
         !documentCheckers().markup->containsServerSideCode(engine, text, ServerCodePlace::anywhere);
}

// Queues part (an attribute of the current tag) for the ID check at the end of the document, once.
void queueIdReference(ValEngine &engine, const TagDis &part) {
  // The check reads the name in lower case ("href", "aria-describedby"), as the documents may write it in any case.
  const View written = part.name.view();
  std::u16string name(written);
  for (char16_t &unit : name) unit = u16::toLower(unit);
  // A collapsed element (aria-expanded="false") may control an element that is made only when it expands: its
  // aria-controls is not yet a reference to check.
  if (name == u"aria-controls" &&
      accessibility::valueIsNoCase(accessibility::findAttribute(engine, u"aria-expanded"), u"false"))
    return;
  markup::addIdReferenceOnce(markupRunOf(engine), name, part.value, part.getValueLocation());
}

// The variables of the a start tag inventory.
CheckVariable accesskeyIndex{u"accesskeyindex"}, altIndex{u"altindex"}, hrefIndex{u"hrefindex"}, idIndex{u"idindex"},
    nameIndex{u"nameindex"}, onclickIndex{u"onclickindex"}, selectedIndex{u"selectedindex"}, hrefValue{u"hrefvalue"},
    nameIdOk{u"nameidok"}, aTagUsed{u"atagused"}, aAccesskeyUsed{u"aaccesskeyused"},
    selectedUsed{u"selectedbodyusedmessage"}, mailtoHref{u"mailtohref"}, p84AttIndex{u"p84_attindex"};

// The attributes whose part numbers the a start tag inventory keeps, each with its variable, in the order of the
// positions below.
struct AnchorAttribute {
  View name;
  CheckVariable *variable;
};
const AnchorAttribute anchorAttributes[] = {
    {u"accesskey", &accesskeyIndex}, {u"alt", &altIndex},   {u"href", &hrefIndex},         {u"id", &idIndex},
    {u"name", &nameIndex},           {u"onclick", &onclickIndex}, {u"selected", &selectedIndex}};
constexpr size_t anchorAttributeCount = sizeof anchorAttributes / sizeof anchorAttributes[0];
constexpr size_t accesskeyAt = 0, hrefAt = 2, nameAt = 4, selectedAt = 6;

} // namespace

int64_t collectInternalLink(InterpreterW &in) {
  const ValueClass *value = in.variables.find(View(u"value"));
  if (!value) return 0;
  StrStore text;
  text.appendStore(static_cast<VarStore *>(const_cast<ValueClass *>(value))->toStrStore());
  const size_t hash = text.view().find(u'#');
  if (hash == View::npos) return -1;
  const StrStore fragment(text.view().size(), text.view().substr(hash + 1));
  ValueClass *list = in.variables.findOrAdd(View(u"internallinksarray"));
  if (list->isArray()) {
    const int64_t found = list->arrayIndexOf(fragment, 0, true);
    if (found >= 0) return found;
  }
  list->arrayPushString(fragment);
  return in.variables.findOrAdd(View(u"numinternallinks"))->increment(1);
}

void checkLinkedResourceSecurity(InterpreterW &in) {
  const View tag = currentTagName(in);
  if (in.errorInfo.hasError()) return;
  if (equalsNoCase(tag, u"link")) {
    const int64_t href = in.getAttIndex(u"href");
    const int64_t rel = in.getAttIndex(u"rel");
    if (href > 0 && rel > 0 && in.getAttValue(rel).equalsTextNoCase(u"stylesheet"))
      document_links::checkInsecureLink(in, in.getAttValue(href), href);
  } else if (equalsNoCase(tag, u"script")) {
    const int64_t src = in.getAttIndex(u"src");
    if (src > 0) document_links::checkInsecureLink(in, in.getAttValue(src), src);
  }
}

void collectAnchorAttributes(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  // Runs for every a start tag: the variables are found through their memos.
  int64_t found[anchorAttributeCount] = {};
  constexpr View relName = u"rel";
  int64_t rel = 0;
  // The eight attributes are found in one pass over the tag's parts (the first part of each name, any case; the
  // length tells most names apart without comparing units); a long tag asks its index of names instead.
  if (!in.checkProgramType(programMaskCurrentTag, u"getAttIndex()")) return;
  const TagDisArray &parts = markupRunOf(engine).currentToken->tagParts;
  if (parts.partCount > scannedParts) {
    for (size_t k = 0; k < anchorAttributeCount; ++k) found[k] = in.getAttIndex(anchorAttributes[k].name.data());
    rel = in.getAttIndex(relName.data());
  } else {
    for (int64_t i = parts.partCount - 1; i >= 1; --i) {
      const TagDis *part = parts.part(i);
      if (!part) continue;
      const View name = part->name.view();
      for (size_t k = 0; k < anchorAttributeCount; ++k)
        if (name.size() == anchorAttributes[k].name.size() && equalsNoCase(name, anchorAttributes[k].name))
          found[k] = i;
      if (name.size() == relName.size() && equalsNoCase(name, relName)) rel = i;
    }
  }
  for (size_t k = 0; k < anchorAttributeCount; ++k) variableOf(in, *anchorAttributes[k].variable).setInteger(found[k]);
  const int64_t accesskey = found[accesskeyAt];
  const int64_t href = found[hrefAt];
  const int64_t selected = found[selectedAt];
  // A link's fragment may name an a element by its name as well as any element by its ID: the names are kept for the
  // references checked when the document ends.
  if (const int64_t name = found[nameAt]; name > 0) {
    const StrStore &value = in.getAttValue(name);
    if (!in.errorInfo.hasError() && !value.isEmpty())
      in.variables.findOrAdd(View(u"anchornameusedarray"))->arrayPushString(value);
  }
  // The href value as the tag holds it (read once: nothing below changes the tag before the link is added).
  const StrStore *value = href > 0 ? &in.getAttValue(href) : nullptr;
  variableOf(in, hrefValue).setString(value ? value->view() : View());
  variableOf(in, nameIdOk).setInteger(0);
  variableOf(in, aTagUsed).increment(1);
  if (accesskey > 0) variableOf(in, aAccesskeyUsed).increment(1);
  if (selected > 0) variableOf(in, selectedUsed).increment(1);
  int32_t flags = anchorLinkFlags;
  if (rel > 0 && in.getAttValue(rel).find(u"nofollow", 4) >= 0) {
    if (engine.settingsFlag(settings::searchEngineFlags, searchEngineMessages))
      incrementCounter(in, u"atagusedwithrelnofollow");
    flags |= nofollowLinkFlag;
  }
  if (!value || value->isEmpty()) {
    variableOf(in, mailtoHref).setInteger(0);
    return;
  }
  const bool mailto = markup::beginsNoCase(trimmedStart(value->view()), u"mailto:");
  variableOf(in, mailtoHref).setInteger(mailto ? 1 : 0);
  if (mailto) incrementCounter(in, u"mailtotip_msgcount");
  LinkArgs link;
  link.partIndex = href;
  document_links::addLinkBody(in, link, flags, flags);
  if (in.errorInfo.hasError()) return;
  if (isFragmentReference(engine, in.getAttValue(href).view())) {
    // As runProgram(84) with the href part: the part number is left for the program, the part queued directly.
    variableOf(in, p84AttIndex).setInteger(href);
    if (!(in.programTypeMask & programStartTag)) {
      collectIdReference(in, 84);
      return;
    }
    const TagDis *part = markupRunOf(engine).currentToken->tagParts.part(href);
    if (part && part->name.length > 0) queueIdReference(engine, *part);
  }
}

void collectIdReference(InterpreterW &in, int32_t number) {
  ValEngine &engine = *in.engine;
  const TagDisArray &parts = markupRunOf(engine).currentToken->tagParts;
  if (number == 85 || (in.programTypeMask & programStartTag)) {
    const ValueClass *index = in.variables.find(View(u"p84_attindex"));
    if (!index) return;
    int64_t n = 0;
    if (index->type == VarStore::typeInteger || index->type == VarStore::typeString ||
        index->type == VarStore::typeFloat)
      n = const_cast<ValueClass *>(index)->toInt();
    else
      return;
    if (n < 1) return;
    const TagDis *part = parts.part(n);
    if (part && part->name.length > 0) queueIdReference(engine, *part);
    return;
  }
  if (!(in.programTypeMask & (programAttribute | programAttributeValue))) return;
  const TagDis *part = engine.tagPosition > 0 ? parts.part(engine.tagPosition) : nullptr;
  if (part && part->name.length > 0) queueIdReference(engine, *part);
}

} // namespace checks
