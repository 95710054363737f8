// Implied tags: start and end tags that the document left out are made up and handled as tokens of their own, while
// the token that caused them waits (the current token behaves as a stack). Before a start tag, the fixed rules of
// HTML end open elements and open implied ones.
//
// Programs run in the middle (the implied-tag events, the per-element programs) may end elements or stop the run:
// after each of them the structure is looked at again, and an element that is no longer current is left alone.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "base/exception.h"
#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/job_class.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/event_kinds.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/end_tags.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/name_rules.h"
#include "engine/markup/token_dispatch.h"
#include "engine/markup/token_record.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace markup {

namespace {

using List = std::initializer_list<std::u16string_view>;

// The document-mode bits of SVG and MathML documents.
constexpr uint32_t svgDocumentMode = 0x1;
constexpr uint32_t mathDocumentMode = 0x2;
// Flags of the implied-tag operations.
constexpr uint32_t byStartTag = 1, byEndTag = 2, byText = 4, byDocumentEnd = 8;
constexpr uint32_t closedByDocumentEnd = 4;
constexpr uint32_t eventFlags = 13;
// The per-element event program of a start tag before its implied tags.
constexpr std::u16string_view startTagPreEvent = u"onStartTagPre_";
// A colgroup stays open only for these.
constexpr List colgroupElement = {u"colgroup"};
constexpr List colgroupContent = {u"col", u"template"};

// What a start tag does to the open elements before it is added, by element name (the branches of
// applyImpliedTagsForStartTag).
enum class StartRule : uint8_t {
  none,
  closesParagraph, // ends an open p, or opens the implied body
  phrasing,        // opens the implied body
  math,
  mathText,
  headContent, // belongs in head
  noscript,
  noframes,
  head,
  body,
  frameset,
  li,
  ddDt,
  cell,
  row,
  tableSection,
  col,
  option,
  optgroup,
  rbRtc,
  rp,
  rt,
  colgroup, // none of its own; tells a current colgroup by its name's count entry (currentIsColgroup)
};
static_assert(static_cast<uint8_t>(StartRule::colgroup) < TagNameCount::noMarkupRule,
              "a rule fits the count entry's byte");

// The names with a rule; filled when the library loads.
const NameRules<StartRule> startRules =
    NameRules<StartRule>()
        .add(StartRule::closesParagraph,
             {u"address", u"article",  u"aside",  u"blockquote", u"center", u"details", u"dialog", u"dir",  u"div",
              u"dl",      u"fieldset", u"figure", u"footer",     u"form",   u"h1",      u"h2",     u"h3",   u"h4",
              u"h5",      u"h6",       u"header", u"hgroup",     u"hr",     u"isindex", u"main",   u"menu", u"nav",
              u"ol",      u"p",        u"pre",    u"section",    u"table",  u"ul"})
        .add(StartRule::phrasing,
             {u"a",      u"abbr",   u"audio",  u"b",        u"bdi",      u"bdo",   u"br",      u"button", u"canvas",
              u"cite",   u"code",   u"data",   u"datalist", u"del",      u"dfn",   u"em",      u"embed",  u"i",
              u"iframe", u"img",    u"input",  u"ins",      u"kbd",      u"label", u"mark",    u"map",    u"marquee",
              u"meter",  u"object", u"output", u"picture",  u"progress", u"q",     u"ruby",    u"s",      u"samp",
              u"select", u"slot",   u"small",  u"span",     u"strong",   u"sub",   u"summary", u"sup",    u"textarea",
              u"time",   u"u",      u"var",    u"video",    u"wbr",      u"svg"})
        .add(StartRule::math, {u"math"})
        .add(StartRule::mathText, {u"mtext", u"mi", u"mo", u"mn", u"ms"})
        .add(StartRule::headContent, {u"base", u"link", u"meta", u"script", u"style", u"template", u"title"})
        .add(StartRule::noscript, {u"noscript"})
        .add(StartRule::noframes, {u"noframes"})
        .add(StartRule::head, {u"head"})
        .add(StartRule::body, {u"body"})
        .add(StartRule::frameset, {u"frameset"})
        .add(StartRule::li, {u"li"})
        .add(StartRule::ddDt, {u"dd", u"dt"})
        .add(StartRule::cell, {u"td", u"th"})
        .add(StartRule::row, {u"tr"})
        .add(StartRule::tableSection, {u"tbody", u"tfoot", u"thead"})
        .add(StartRule::col, {u"col"})
        .add(StartRule::option, {u"option"})
        .add(StartRule::optgroup, {u"optgroup"})
        .add(StartRule::rbRtc, {u"rb", u"rtc"})
        .add(StartRule::rp, {u"rp"})
        .add(StartRule::rt, {u"rt"})
        .add(StartRule::colgroup, colgroupElement);

// The rule of a start tag of that name (any case), kept in the name's count entry of the structure once found: a
// name met before is answered by the lookup that finds its entry, which the element made next finds again at once.
StartRule startRuleOf(StructureStore &structure, std::u16string_view name) {
  uint8_t *kept = structure.markupRuleOf(name);
  if (kept && *kept != TagNameCount::noMarkupRule) return static_cast<StartRule>(*kept);
  const StartRule rule = startRules.find(name, StartRule::none);
  if (kept) *kept = static_cast<uint8_t>(rule);
  return rule;
}

bool foreignDocument(const ValEngine &engine) {
  return (engine.documentMode & (svgDocumentMode | mathDocumentMode)) != 0;
}

// The end of the document as a place: the last line, just after its last character.
Location documentEnd(const ValEngine &engine) {
  Location where;
  if (!engine.run.job) return where;
  const FileStore &document = engine.run.job->document;
  const uint64_t lines = document.lines.inarray;
  where.line = static_cast<int64_t>(lines);
  where.column = lines ? static_cast<int64_t>(document.lines[lines - 1]->length) + 1 : 1;
  where.length = 0;
  return where;
}

// The made-up token's text: text, located as the caller asks.
void setMadeUpText(TokenRecord &token, std::u16string_view text, const StrStoreEx *source, uint32_t flags,
                   const ValEngine &engine) {
  token.clearToken();
  token.resetTag();
  token.kind = TokenRecord::kindMarkup;
  token.tagByte |= impliedTokenBit;
  Location where;
  if (flags & byDocumentEnd) {
    where = documentEnd(engine);
  } else if (source) {
    source->getStartLocation(where);
  } else if (flags == closedByDocumentEnd) {
    where = documentEnd(engine);
  }
  if (where.line > 0 && !text.empty())
    token.text.appendWithLocation(text.data(), text.data() + text.size() - 1, where);
  else
    token.text.appendUnicodeString(text);
}

KZNodeClass *openHtmlElement(const StructureStore &structure) {
  return structure.currentNode ? structure.currentNode->findAncestorOrSelfByText(u"html", 0) : nullptr;
}

bool currentIsElement(const StructureStore &structure) {
  return structure.currentNode && structure.currentNode->isElement;
}

bool noElementOpen(const StructureStore &structure) {
  return structure.currentNode == &structure || !structure.currentNode || !structure.currentNode->parent;
}

bool currentIs(const StructureStore &structure, List names) {
  const KZNodeClass *current = structure.currentNode;
  return current && current != &structure && current->isElement && inList(elementNameOf(current), names);
}

// Whether the current node is an element named colgroup: told by the rule kept in its name's count entry once a
// start tag of the name has found it, else by the name.
bool currentIsColgroup(const StructureStore &structure) {
  const uint8_t kept = structure.markupRuleOf(structure.currentNode);
  if (kept != TagNameCount::noMarkupRule) return kept == static_cast<uint8_t>(StartRule::colgroup);
  return currentIs(structure, colgroupElement);
}

// The rules that the start tag of an element brings before it.
struct StartTagRules {
  MarkupRun &run;
  ValEngine &engine;
  StructureStore &structure;
  const StrStoreEx *source;

  bool bodyOpen() const { return (run.tree.bodyFlags & bodyOpenFlag) || run.tree.bodyOpen; }
  bool htmlDocumentRule() const {
    const uint32_t flags = engine.docTypeFlags;
    return !(flags & doctype::notYetClassified) && (flags & (doctype::html5Mask | doctype::html40)) &&
           !foreignDocument(engine);
  }
  void endCurrent() { closeImpliedElement(run, engine, source, ImpliedEndCause::startTag); }
  void closeIf(List names) {
    if (currentIs(structure, names)) endCurrent();
  }
  void paragraphFirst() { closeIf({u"p"}); }
  void headRule() {
    if (currentIs(structure, {u"html"}) || noElementOpen(structure))
      implyStartTag(run, engine, u"head", source, ImpliedStartCause::startTag);
  }
};

} // namespace

bool inList(std::u16string_view name, std::initializer_list<std::u16string_view> names) {
  for (std::u16string_view entry : names)
    if (entry.size() == name.size() && equalsNoCase(name, entry)) return true;
  return false;
}

// --- shared pieces ----------------------------------------------------------------------------------------------------

ImpliedTokenScope::ImpliedTokenScope(MarkupRun &run, ValEngine &engine) : run_(run) {
  const int32_t depth = run.tokens.depth;
  if (depth >= maxImpliedTokenDepth) return;
  if (static_cast<size_t>(depth) >= run.tokens.implied.size()) {
    auto fresh = std::make_unique<TokenRecord>();
    fresh->attachEngine(&engine);
    run.tokens.implied.push_back(std::move(fresh));
  }
  std::swap(run.currentToken, run.tokens.implied[static_cast<size_t>(depth)]);
  ++run.tokens.depth;
  kindCopy_ = run.tokenKindCopy;
  token_ = run.currentToken.get();
}

ImpliedTokenScope::~ImpliedTokenScope() {
  if (!token_) return;
  --run_.tokens.depth;
  std::swap(run_.currentToken, run_.tokens.implied[static_cast<size_t>(run_.tokens.depth)]);
  run_.tokenKindCopy = kindCopy_;
}

std::u16string_view elementNameOf(const KZNodeClass *node) {
  return node && node->isElement ? node->elementNameView() : std::u16string_view();
}

bool isHtml5OrHigherAssumed(const ValEngine &engine) {
  return !foreignDocument(engine) && (engine.docTypeFlags & (doctype::notYetClassified | doctype::html5Mask));
}

bool isHtml4OrHigherAssumed(const ValEngine &engine) {
  return !foreignDocument(engine) &&
         (engine.docTypeFlags & (doctype::notYetClassified | doctype::html5Mask | doctype::html40));
}

bool isHtmlOrXhtmlDocument(const ValEngine &engine) {
  return !foreignDocument(engine) && (engine.docTypeFlags & doctype::html);
}

void setBodyFlags(MarkupTreeState &tree, uint32_t set, uint32_t clear) {
  tree.bodyFlags = (tree.bodyFlags | set) & ~clear;
  if (set & bodyOpenFlag) tree.bodyOpen = 1;
  if (clear & bodyOpenFlag) tree.bodyOpen = 0;
}

namespace {

// Whether the function table has a name beginning with prefix, remembered per run for up to four prefix texts (the
// callers pass constants: the same text comes at the same address) and asked again for another program.
bool hasElementEventPrefix(MarkupRun &run, const KZProgramStore &functions, std::u16string_view prefix) {
  for (MarkupElementEvents::ElementEventPrefix &slot : run.elementEvents.elementEventPrefixes) {
    const bool same = slot.prefix == prefix.data() && slot.length == prefix.size();
    if (same && slot.program == &functions) return slot.present;
    if (slot.prefix && !same) continue;
    slot.prefix = prefix.data();
    slot.length = prefix.size();
    slot.program = &functions;
    slot.present = functions.hasFunctionPrefix(prefix);
    return slot.present;
  }
  return functions.hasFunctionPrefix(prefix);
}

} // namespace

void firePerElementEvent(MarkupRun &run, ValEngine &engine, std::u16string_view prefix, std::u16string_view elementName,
                         uint32_t flags) {
  const KZProgramStore *functions = engine.interpreter ? engine.interpreter->functionCursor.get() : nullptr;
  if (!functions || elementName.empty() || !hasElementEventPrefix(run, *functions, prefix)) return;
  StrStore &programName = run.elementEvents.elementProgramName;
  programName.clear();
  programName.appendUnicodeString(prefix).appendUnicodeString(elementName);
  int64_t index = functions->findToken(programName.view(), 0);
  if (index < 0) {
    bool upper = false;
    for (char16_t c : elementName) upper = upper || u16::toLower(c) != c;
    if (!upper) return;
    programName.clear();
    programName.appendUnicodeString(prefix);
    for (char16_t c : elementName) programName.appendChar(u16::toLower(c));
    index = functions->findToken(programName.view(), 0);
    if (index < 0) return;
  }
  // The name buffer may be used again by a program run below; the function table's entry keeps the name unchanged.
  fireEvent(engine, (*functions->functions)[static_cast<uint64_t>(index)]->name.c_str(), index, flags);
}

bool fireCachedEvent(ValEngine &engine, const char16_t *name, int64_t &index, uint32_t flags) {
  if (index == -2) {
    const KZProgramStore *functions = engine.interpreter ? engine.interpreter->functionCursor.get() : nullptr;
    index = functions ? functions->findToken(std::u16string_view(name), 0) : -1;
  }
  if (index < 0) return false;
  fireEvent(engine, name, index, flags);
  return true;
}

// --- implied start and end tags ---------------------------------------------------------------------------------------

void implyStartTag(MarkupRun &run, ValEngine &engine, const char16_t *name, const StrStoreEx *locationSource,
                   ImpliedStartCause cause) {
  const uint32_t flags = static_cast<uint32_t>(cause);
  if (run.tree.htmlEndSeen || !name) return;
  StructureStore *structure = engine.structure();
  EventKindScope kind(engine, EventKind::impliedStartTag);
  try {
    const std::u16string_view view(name);
    if (structure && equalsNoCase(view, u"body")) {
      setBodyFlags(run.tree, bodyOpenFlag | bodyStartedFlag, 0);
      if (!currentIsElement(*structure)) return;
      if (const KZNodeClass *html = openHtmlElement(*structure); html && html->findChildElement(u"body", false)) return;
      if (noElementOpen(*structure)) implyStartTag(run, engine, u"head", locationSource, cause);
    } else if (structure && equalsNoCase(view, u"head")) {
      if (!currentIsElement(*structure)) return;
      if (const KZNodeClass *html = openHtmlElement(*structure); html && html->findChildElement(u"head", false)) return;
      if (noElementOpen(*structure)) implyStartTag(run, engine, u"html", locationSource, cause);
    }
    if (structure && !currentIsElement(*structure)) return;
    if (flags & byEndTag) {
      if (run.events.defines(MarkupEvent::startTagImpliedFromEndTag)) {
        engine.interpreter->variables.setStringValue(u"ostifet_tagname", name);
        fireMarkupEvent(run.events, engine, MarkupEvent::startTagImpliedFromEndTag, eventFlags);
      }
    } else if (!(flags & (byText | byDocumentEnd))) {
      if (run.events.defines(MarkupEvent::startTagImpliedFromStartTag)) {
        engine.interpreter->variables.setStringValue(u"ostifst_tagname", name);
        fireMarkupEvent(run.events, engine, MarkupEvent::startTagImpliedFromStartTag, eventFlags);
      }
    }
    ImpliedTokenScope scope(run, engine);
    if (!scope.ok()) return;
    setMadeUpText(scope.token(), view, locationSource, flags & byDocumentEnd, engine);
    processToken(run, engine);
    structure = engine.structure();
    if (structure && structure->currentNode && structure->currentNode != structure &&
        structure->currentNode->isElement && structure->currentNode->elementNameView() == view)
      structure->currentNode->flags |= KZNodeClass::implied | KZNodeClass::closedByImpliedEnd;
  } catch (const Exception &caught) {
    StrStore text(markupids::impliedStartTagErrorPrefix);
    text.appendUnicodeString(caught.message());
    throw Exception(text.c_str());
  }
}

void closeImpliedElement(MarkupRun &run, ValEngine &engine, const StrStoreEx *locationSource, ImpliedEndCause cause) {
  const uint32_t flags = static_cast<uint32_t>(cause);
  StructureStore *structure = engine.structure();
  if (!structure) return;
  KZNodeClass *element = structure->currentNode;
  if (!element || element == structure || !element->isElement) return;
  const bool madeUp = run.tokens.depth > 0;
  if (flags & byStartTag) {
    if (!madeUp) {
      engine.eventKind = EventKind::startTag;
      fireMarkupEvent(run.events, engine, MarkupEvent::endTagImpliedFromStartTag, eventFlags);
    }
  } else if (flags & byEndTag) {
    if (!madeUp) fireMarkupEvent(run.events, engine, MarkupEvent::endTagImpliedFromEndTag, eventFlags);
  } else if (flags & closedByDocumentEnd) {
    int64_t index = -2; // looked up at every use
    fireCachedEvent(engine, u"onEndTagImpliedFromDocEnd", index, eventFlags);
  }
  // The event may have ended the element (or more) already, or stopped the run.
  structure = engine.structure();
  if (!structure || structure->currentNode != element || (engine.runFlags & ValEngine::runAbort)) return;
  ImpliedTokenScope scope(run, engine);
  if (!scope.ok()) return;
  TokenRecord &token = scope.token();
  StrStore &text = run.elementEvents.elementProgramName;
  text.clear();
  text.appendChar(u'/').appendUnicodeString(element->elementNameView());
  setMadeUpText(token, text.view(), locationSource, locationSource ? 0 : (flags & closedByDocumentEnd), engine);
  validateEndTag(run, engine, token.text.view(), true);
}

void closeImpliedElementNamed(MarkupRun &run, ValEngine &engine, const char16_t *name, ImpliedEndCause cause) {
  StructureStore *structure = engine.structure();
  if (!structure || !name) return;
  const KZNodeClass *current = structure->currentNode;
  if (current && current != structure && equalsNoCase(elementNameOf(current), name))
    closeImpliedElement(run, engine, nullptr, cause);
}

// --- implied tags before a start tag -----------------------------------------------------------------------------------

void closeParagraphOrOpenBody(MarkupRun &run, ValEngine &engine, const StrStoreEx *source) {
  StructureStore *structure = engine.structure();
  if (!structure) return;
  StartTagRules rules{run, engine, *structure, source};
  if (currentIs(*structure, {u"p"})) {
    rules.endCurrent();
  } else if (!rules.bodyOpen() && rules.htmlDocumentRule() &&
             (currentIs(*structure, {u"html", u"head"}) || noElementOpen(*structure))) {
    // In an open head (its start tag written or implied by a meta element) a block ends the head first: the implied
    // body does that.
    implyStartTag(run, engine, u"body", source, ImpliedStartCause::startTag);
  }
}

void openImpliedBody(MarkupRun &run, ValEngine &engine, const StrStoreEx *source) {
  StructureStore *structure = engine.structure();
  if (!structure) return;
  StartTagRules rules{run, engine, *structure, source};
  if (rules.htmlDocumentRule() && (noElementOpen(*structure) || currentIs(*structure, {u"html", u"head"})))
    implyStartTag(run, engine, u"body", source, ImpliedStartCause::startTag);
}

void applyImpliedTagsForStartTag(MarkupRun &run, ValEngine &engine, const StrStore &elementName) {
  StructureStore *structure = engine.structure();
  if (!structure) return;
  const std::u16string_view name = elementName.view();
  firePerElementEvent(run, engine, startTagPreEvent, name, eventFlags);
  structure = engine.structure();
  if (!structure) return;
  // The implied tags are located at the name of the start tag that brings them.
  const TokenRecord &token = *run.currentToken;
  const TagDis *part0 = token.tagParts.partCount > 0 ? token.tagParts.part(0) : nullptr;
  const StrStoreEx *source = part0 ? &part0->name : &token.text;
  StartTagRules rules{run, engine, *structure, source};

  if (currentIsColgroup(*structure) && !inList(name, colgroupContent)) rules.endCurrent();

  switch (startRuleOf(*structure, name)) {
  case StartRule::closesParagraph: closeParagraphOrOpenBody(run, engine, source); break;
  case StartRule::phrasing: {
    const bool nestedJob = engine.run.job && engine.run.job->nestedDocument;
    if (nestedJob && noElementOpen(*structure) && equalsNoCase(name, u"svg")) engine.documentMode |= svgDocumentMode;
    if (!rules.bodyOpen()) openImpliedBody(run, engine, source);
    break;
  }
  case StartRule::math: {
    const bool nestedJob = engine.run.job && engine.run.job->nestedDocument;
    if (noElementOpen(*structure) && nestedJob) engine.documentMode |= mathDocumentMode;
    if (!rules.bodyOpen()) openImpliedBody(run, engine, source);
    setBodyFlags(run.tree, insideMathFlag, 0);
    break;
  }
  case StartRule::mathText:
    // MathML text mode: the HTML elements and attributes of every HTML category count as active inside.
    if (run.tree.bodyFlags & insideMathFlag) {
      setBodyFlags(run.tree, mathTextFlag, 0);
      engine.enterAllHtmlCategoriesMode();
    }
    break;
  case StartRule::headContent: rules.headRule(); break;
  case StartRule::noscript:
    if (isHtml5OrHigherAssumed(engine))
      rules.headRule();
    else
      rules.paragraphFirst();
    break;
  case StartRule::noframes: rules.paragraphFirst(); break;
  case StartRule::head:
    if (!noElementOpen(*structure))
      rules.closeIf({u"head"});
    else
      implyStartTag(run, engine, u"html", source, ImpliedStartCause::startTag);
    break;
  case StartRule::body: {
    const uint32_t flags = engine.docTypeFlags;
    if (noElementOpen(*structure) && (flags & doctype::html5Mask) && !(flags & doctype::notYetClassified) &&
        !foreignDocument(engine)) {
      implyStartTag(run, engine, u"html", source, ImpliedStartCause::startTag);
      implyStartTag(run, engine, u"head", source, ImpliedStartCause::startTag);
    }
    if (currentIs(*structure, {u"head"})) {
      rules.endCurrent();
    } else if (currentIs(*structure, {u"html"}) && !structure->currentNode->findChildElement(u"head", false)) {
      implyStartTag(run, engine, u"head", source, ImpliedStartCause::startTag);
      rules.closeIf({u"head"});
    }
    setBodyFlags(run.tree, bodyOpenFlag | bodyStartedFlag, 0);
    break;
  }
  case StartRule::frameset: rules.closeIf({u"head"}); break;
  case StartRule::li:
    if (!rules.bodyOpen()) {
      openImpliedBody(run, engine, source);
    } else {
      rules.paragraphFirst();
      rules.closeIf({u"li"});
    }
    break;
  case StartRule::ddDt:
    rules.paragraphFirst();
    rules.closeIf({u"dd", u"dt"});
    break;
  case StartRule::cell:
    rules.paragraphFirst();
    rules.closeIf({u"td", u"th"});
    break;
  case StartRule::row:
    rules.paragraphFirst();
    rules.closeIf({u"td", u"th"});
    rules.closeIf({u"tr"});
    if (currentIs(*structure, {u"table"})) implyStartTag(run, engine, u"tbody", source, ImpliedStartCause::startTag);
    break;
  case StartRule::tableSection:
    rules.paragraphFirst();
    rules.closeIf({u"td", u"th"});
    rules.closeIf({u"tr"});
    rules.closeIf({u"thead", u"tbody", u"tfoot"});
    break;
  case StartRule::col:
    if (currentIs(*structure, {u"table"})) implyStartTag(run, engine, u"colgroup", source, ImpliedStartCause::startTag);
    break;
  case StartRule::option: rules.closeIf({u"option"}); break;
  case StartRule::optgroup:
    rules.closeIf({u"option"});
    rules.closeIf({u"optgroup"});
    break;
  case StartRule::rbRtc:
    if (currentIs(*structure, {u"rb"}))
      rules.endCurrent();
    else
      rules.closeIf({u"rtc"});
    break;
  case StartRule::rp: rules.closeIf({u"rb", u"rt", u"rp"}); break;
  case StartRule::rt:
    if (currentIs(*structure, {u"rb", u"rt", u"rp"}))
      rules.endCurrent();
    else
      rules.closeIf({u"rtc"});
    break;
  case StartRule::colgroup:
  case StartRule::none: break;
  }
}

} // namespace markup
