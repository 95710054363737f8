// Element placement: the tag entries of a start tag's element are filtered against the open elements of the document
// structure through their valid and invalid container lists; an element left without entries is reported (or, at the
// start of a fragment, put into its assumed containers, or given an implied body) and checked again.
#include <cstdint>
#include <string_view>

#include "base/int_store.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/text_search.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/message_report.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/end_tags.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_messages.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/placement_checks.h"
#include "engine/markup/reference_checks.h"
#include "engine/markup/start_tags.h"
#include "engine/markup/token_dispatch.h"
#include "engine/markup/token_record.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/values/email_address.h"
#include "platform/text.h"

namespace markup {

namespace {

constexpr int32_t firstTagFlagUnknownCustom = 0x40;
constexpr uint32_t secondTagFlagSelfClosing = 0x40;
constexpr const char16_t *unknownCustomElementEntry = u"brd-unknown-custom-element";

std::u16string_view nameOf(const StrStoreSmall &name) { return name.view(); }

bool sameNoCase(std::u16string_view a, std::u16string_view b) { return viewEquals(a, b, true); }

// Whether the entry is an element entry of the configuration (kind 0); the walks over a container list stop at the
// first id that names no entry.
const TagStore *containerEntry(const ValEngine &engine, int32_t id) {
  return id < 0 ? nullptr : engine.configuration->entryById(CfgStore::tableTags, id);
}

// Word joining: piece appended with one separating space when text is not empty and does not end in a space.
void appendWord(StrStore &text, std::u16string_view piece) {
  if (piece.empty()) return;
  if (!text.isEmpty() && text.view().back() != u' ') text.appendChar(u' ');
  text.appendUnicodeString(piece);
}

// The best ancestor (smallest distance) named by the kind-0 entries of list; name receives the entry's name.
struct AncestorMatch {
  int64_t distance = -1; // -1 none
  const TagStore *entry = nullptr;
};

// The largest tag id whose structure number the run keeps; an entry beyond is looked up by its name.
constexpr int32_t maxKeptContainerId = 1 << 20;

// The open element nearest the current node named as the entry (nearestOpenElement of its name): the entry's number
// among the structure's count entries is looked up once per run and structure, not by its name for every tag.
KZNodeClass *openElementOf(MarkupRun &run, const StructureStore &structure, const CfgStore &cfg, const TagStore &entry) {
  if (entry.id < 0 || entry.id > maxKeptContainerId) return structure.nearestOpenElement(nameOf(entry.name));
  MarkupPlacement::ContainerNames &known = run.placement.containerNames;
  if (known.generation != structure.generation() || known.configurationStamp != cfg.changeStamp) {
    known.byId.clear();
    known.generation = structure.generation();
    known.configurationStamp = cfg.changeStamp;
  }
  const auto id = static_cast<size_t>(entry.id);
  if (id >= known.byId.size()) known.byId.resize(id + 1);
  MarkupPlacement::ContainerName &slot = known.byId[id];
  if (slot.number == -2 || (slot.number == -1 && slot.namesWhenAsked != structure.tagCountSize())) {
    const int64_t number = structure.nameNumber(nameOf(entry.name));
    if (number > INT32_MAX) return structure.nearestOpenElementOf(number);
    slot.number = static_cast<int32_t>(number);
    slot.namesWhenAsked = structure.tagCountSize();
  }
  return structure.nearestOpenElementOf(slot.number);
}

// The depth of the current node is given (the placement of one record asks for both lists at the same node).
AncestorMatch bestAncestor(MarkupRun &run, ValEngine &engine, const StructureStore *structure, int64_t currentDepth,
                           const IntStore &list, bool stopAtFirst) {
  AncestorMatch best;
  if (!structure) return best;
  for (int64_t k = 0; k < list.count; ++k) {
    const TagStore *entry = containerEntry(engine, list[k]);
    if (!entry) break;
    if (entry->kind != CfgStore::kindOrdinary) continue;
    const KZNodeClass *found = openElementOf(run, *structure, *engine.configuration, *entry);
    if (!found) continue;
    const int64_t distance = currentDepth - structure->depthOf(found);
    if (best.distance < 0 || distance < best.distance) {
      best.distance = distance;
      best.entry = entry;
      if (stopAtFirst) break;
    }
  }
  return best;
}

// The placement decision for one record.
struct Decision {
  bool accepted = false;
  bool invalidMark = false;
  const TagStore *invalidEntry = nullptr; // the entry of the best invalid ancestor, when one was found
};

// What the walk over the valid and invalid lists (the valid entry before the invalid one at each index) meets first:
// an "everywhere" entry or an active "first tag" entry.
enum ContainerWalk : uint8_t { walkNone = 0, walkValid = 1, walkInvalid = 2 };

bool entryKindActive(const TagStore *entry, bool firstTagActive) {
  return entry && (entry->kind == CfgStore::kindEverywhere || (entry->kind == CfgStore::kindFirstTag && firstTagActive));
}

ContainerWalk walkContainerKinds(const ValEngine &engine, const TagStore &record, bool firstTagActive) {
  const IntStore &valid = record.lists[0];
  const IntStore &invalid = record.lists[1];
  const CfgStore &cfg = *engine.configuration;
  for (int64_t k = 0;; ++k) {
    const bool hasValid = k < valid.count && valid[k] != -1;
    const bool hasInvalid = k < invalid.count && invalid[k] != -1;
    if (!hasValid && !hasInvalid) return walkNone;
    if (hasValid && entryKindActive(cfg.entryById(CfgStore::tableTags, valid[k]), firstTagActive)) return walkValid;
    if (hasInvalid && entryKindActive(cfg.entryById(CfgStore::tableTags, invalid[k]), firstTagActive))
      return walkInvalid;
  }
}

bool firstTagEntriesActive(const ValEngine &engine) {
  return atStartOfDocument(engine) || engine.settingsFlag(settings::validatorFlags, settings::firstTagAnywhere);
}

// The walk's outcome for the record, computed once for both states of the "first tag" entries and kept with the
// record until the configuration changes.
ContainerWalk containerWalk(const ValEngine &engine, TagStore &record) {
  const uint64_t stamp = engine.configuration->changeStamp;
  if (record.containerWalkStamp != stamp) {
    record.containerWalk[0] = walkContainerKinds(engine, record, false);
    record.containerWalk[1] = walkContainerKinds(engine, record, true);
    record.containerWalkStamp = stamp;
  }
  if (record.containerWalk[0] == record.containerWalk[1]) return static_cast<ContainerWalk>(record.containerWalk[0]);
  return static_cast<ContainerWalk>(record.containerWalk[firstTagEntriesActive(engine) ? 1 : 0]);
}

Decision placeRecord(MarkupRun &run, ValEngine &engine, TagStore &record) {
  Decision d;
  const IntStore &valid = record.lists[0];
  const IntStore &invalid = record.lists[1];
  const ContainerWalk walk = containerWalk(engine, record);
  if (walk != walkNone) {
    d.accepted = walk == walkValid;
    d.invalidMark = walk == walkInvalid;
    return d;
  }
  const StructureStore *structure = engine.structure();
  const int64_t currentDepth = structure ? structure->depthOf(structure->currentNode) : 0;
  const AncestorMatch bad = bestAncestor(run, engine, structure, currentDepth, invalid, false);
  d.invalidEntry = bad.entry;
  const AncestorMatch good = bestAncestor(run, engine, structure, currentDepth, valid, bad.distance < 0);
  if (good.distance >= 0 && bad.distance < 0) {
    d.accepted = true;
  } else if (good.distance >= 0) {
    d.accepted = !(bad.distance < good.distance);
    d.invalidMark = !d.accepted;
  } else {
    d.invalidMark = bad.distance >= 0;
  }
  return d;
}

// Empties the slots of the candidates that are not in keep and closes the gaps.
void compact(PointerArrayManagerT<TagStore> &list) {
  uint64_t out = 0;
  for (uint64_t i = 0; i < list.inarray; ++i)
    if (list[i]) list.setPointer(list[i], out++, false);
  while (list.inarray > out) list.removeAt(list.inarray - 1);
}

void removeFrom(PointerArrayManagerT<TagStore> &list, const TagStore *record) {
  for (uint64_t i = 0; i < list.inarray; ++i)
    if (list[i] == record) list.setPointer(nullptr, i, false);
}

// The name of the tag ids between "<" and ">", joined by ", " with "and" before the last; *hasBody becomes true when
// one of them is exactly "body".
void appendTagNameList(const ValEngine &engine, StrStore &out, const IntStore &ids, bool *hasBody) {
  for (int64_t i = 0; i < ids.count; ++i) {
    const std::u16string_view name = nameOf(engine.configuration->name(CfgStore::tableTags, CfgStore::byId, ids[i]));
    if (i > 0) out.appendText(i + 1 == ids.count ? (ids.count > 2 ? u", and " : u" and ") : u", ");
    out.appendChar(u'<').appendUnicodeString(name).appendChar(u'>');
    if (hasBody && name == u"body") *hasBody = true;
  }
}

// The body element of the structure (a top-level one or a child of a top-level html), or null.
KZNodeClass *findBodyElement(const StructureStore &structure) {
  for (uint64_t i = 0; i < structure.childCount(); ++i) {
    KZNodeClass *top = structure.childAt(i);
    if (!top->isElement) continue;
    if (sameNoCase(top->elementNameView(), u"body")) return top;
    if (!sameNoCase(top->elementNameView(), u"html")) continue;
    for (uint64_t j = 0; j < top->childCount(); ++j) {
      KZNodeClass *child = top->childAt(j);
      if (child->isElement && sameNoCase(child->elementNameView(), u"body")) return child;
    }
  }
  return nullptr;
}

int64_t elementLine(const KZNodeClass *node) {
  return node ? node->nameEntryLocation().line : -1;
}

// A string variable's text, or empty for any other value.
void readTextVariable(InterpreterW &in, const char16_t *name, StrStore &out) {
  const ValueClass *value = in.variables.find(std::u16string_view(name));
  out.clear();
  if (value && value->isString()) out.appendUnicodeString(value->stringView());
}

bool insideSvg(const ValEngine &engine) {
  const StructureStore *structure = engine.structure();
  return structure && structure->isInSvg();
}

bool insideMath(const ValEngine &engine) {
  const StructureStore *structure = engine.structure();
  return structure && structure->isInMath();
}

// The note of a misplaced element (steps 4 to 7 and 9 of the report).
void buildMisplacedNote(ValEngine &engine, StrStore &note, std::u16string_view name, bool invalidMark,
                        const StrStore &selfNestingName, const StrStore &containerName, const IntStore &valid,
                        const IntStore &invalid) {
  StrStore started;
  bool listsAllowed = false;
  if (invalidMark && !selfNestingName.isEmpty() && !sameNoCase(selfNestingName.view(), u"html")) {
    appendStartedInLine(engine, started, selfNestingName.view());
    appendMarkupText(MarkupSentence::nestedInSame, {selfNestingName.view(), started.view()}, note);
    listsAllowed = true;
  } else if (invalidMark && !selfNestingName.isEmpty()) {
    appendMarkupText(MarkupSentence::rootUsedAgain, {name}, note);
  } else if (invalidMark && !containerName.isEmpty()) {
    appendStartedInLine(engine, started, containerName.view());
    appendMarkupText(MarkupSentence::containedIn, {containerName.view(), started.view()}, note);
  } else if (invalidMark) {
    appendMarkupText(MarkupSentence::containedInWrong, {}, note);
    listsAllowed = true;
  } else {
    const TagStore *only = valid.count == 1 ? containerEntry(engine, valid[0]) : nullptr;
    if (only && only->kind == CfgStore::kindFirstTag) {
      appendMarkupText(MarkupSentence::firstElement, {}, note);
    } else {
      appendMarkupText(MarkupSentence::notInContainer, {}, note);
      listsAllowed = true;
    }
  }
  bool svgElement = false, mathElement = false, validListed = false, hasBody = false;
  if (listsAllowed && engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo)) {
    if (valid.count > 0 && valid[0] != -1) {
      StrStore list(markupSentence(MarkupSentence::mayBeContainedIn));
      appendTagNameList(engine, list, valid, &hasBody);
      list.appendChar(u'.');
      validListed = true;
      if (viewFind(list.view(), u"<svg>", 0, true) >= 0) svgElement = true;
      else if (viewFind(list.view(), u"<math>", 0, true) >= 0) mathElement = true;
      appendWord(note, list.view());
    }
    if (invalidMark && invalid.count > 0 && invalid[0] != -1) {
      StrStore list(markupSentence(MarkupSentence::mayNotBeContainedIn));
      appendTagNameList(engine, list, invalid, nullptr);
      list.appendChar(u'.');
      appendWord(note, list.view());
    }
  }
  for (int64_t i = 0; i < valid.count; ++i) {
    const TagStore *entry = containerEntry(engine, valid[i]);
    if (entry && entry->kind == CfgStore::kindFirstTag) {
      reportNote(engine, markupids::infoFirstTagAnywhere);
      break;
    }
  }
  const StructureStore *structure = engine.structure();
  if (validListed && hasBody && structure) {
    const KZNodeClass *body = findBodyElement(*structure);
    const bool ended = body && ((body->flags & KZNodeClass::closedByImpliedEnd) ||
                                ((body->flags & KZNodeClass::closedByEndTag) && !(body->flags & KZNodeClass::implied)));
    if (ended) {
      note.clear();
      const int64_t line = elementLine(body);
      StrStore inLine;
      if (line > 0) appendMarkupText(MarkupSentence::inLine, {NumberArg(line)}, inLine);
      appendMarkupText(MarkupSentence::sectionEnded, {body->elementNameView(), inLine.view()}, note);
    }
  }
  if (svgElement && !insideSvg(engine)) {
    note.setString(markupSentence(MarkupSentence::outOfPlaceSvg));
  } else if (mathElement && !insideMath(engine)) {
    note.setString(markupSentence(MarkupSentence::outOfPlaceMathMl));
  }
}

} // namespace

bool atStartOfDocument(const ValEngine &engine) {
  const StructureStore *structure = engine.structure();
  if (!structure || !engine.run.result) return false;
  return structure->getTypeCounter(StructureItem::startTag) + structure->getTypeCounter(StructureItem::impliedStartTag) ==
         engine.run.result->counters[6];
}

KZNodeClass *nearestOpenElement(ValEngine &engine, std::u16string_view name) {
  const StructureStore *structure = engine.structure();
  return structure ? structure->nearestOpenElement(name) : nullptr;
}

void collectContainerLists(ValEngine &engine, const PointerArrayManagerT<TagStore> &records, IntStore &valid,
                           IntStore &invalid, bool clear) {
  if (clear) {
    valid.count = 0;
    invalid.count = 0;
  }
  for (uint64_t r = 0; r < records.inarray && records[r]; ++r) {
    const IntStore &v = records[r]->lists[0];
    const IntStore &n = records[r]->lists[1];
    for (int64_t k = 0; k < v.count || k < n.count; ++k) {
      if (k < v.count && v[k] != -1) valid.append(v[k]);
      if (k < n.count && n[k] != -1) invalid.append(n[k]);
    }
  }
  // Each name once: an entry whose name comes again later (ignoring case) is dropped.
  const CfgStore &cfg = *engine.configuration;
  for (IntStore *list : {&valid, &invalid}) {
    int64_t out = 0;
    for (int64_t i = 0; i < list->count; ++i) {
      const std::u16string_view name = nameOf(cfg.name(CfgStore::tableTags, CfgStore::byId, (*list)[i]));
      bool later = false;
      for (int64_t j = i + 1; j < list->count && !later; ++j)
        later = sameNoCase(name, nameOf(cfg.name(CfgStore::tableTags, CfgStore::byId, (*list)[j])));
      if (!later) (*list)[out++] = (*list)[i];
    }
    list->count = out;
  }
}

void appendStartedInLine(ValEngine &engine, StrStore &out, std::u16string_view name) {
  out.clear();
  const int64_t line = elementLine(nearestOpenElement(engine, name));
  if (line > 0) appendMarkupText(MarkupSentence::whichWasStarted, {NumberArg(line)}, out);
}

namespace {

// The element's candidate records found by name (lists cleared first when asked); the position after its entries, or
// -1 when the name has none.
int64_t findElementRecords(TokenRecord &token, ValEngine &engine, const StrStore &name, bool clearLists) {
  int64_t position = -1;
  if (engine.configuration) {
    engine.configuration->findTagsByName(position, token.candidates, &token.sameCaseCandidates, name, clearLists);
  } else if (clearLists) {
    token.candidates.clear();
    token.sameCaseCandidates.clear();
  }
  return position;
}

// The reports of an element left without candidate records by findElementRecords: an unknown name (position -1), or
// entries that exist but are not active, for each of which an undefined category is reported.
[[gnu::noinline]] void reportMissingRecords(MarkupRun &run, ValEngine &engine, const StrStore &name, int64_t position) {
  if (position < 0) {
    reportUnknownStartTag(run, engine, name);
    return;
  }
  if (run.currentToken->candidates.inarray != 0) return;
  const CfgStore &cfg = *engine.configuration;
  for (int64_t p = position; p < cfg.count(CfgStore::tableTags); ++p) {
    const TagStore *entry = cfg.entryAt(CfgStore::tableTags, p);
    if (!entry || !sameNoCase(nameOf(entry->name), name.view())) break;
    isCategoryActive(run, engine, entry->category, name, 0);
  }
}

// The element name under check as the reports read it (in the run), copied there from the tag unless it is there
// already: only a report needs the copy.
[[gnu::noinline]] const StrStoreEx &keepPlacementName(MarkupRun &run, const StrStoreEx &name) {
  if (&name != &run.placement.name) {
    run.placement.name.clear();
    run.placement.name.appendStore(name);
  }
  return run.placement.name;
}

} // namespace

int64_t lookupElementRecords(MarkupRun &run, ValEngine &engine, const StrStore &name, bool reportUnknown,
                             bool clearLists) {
  const int64_t position = findElementRecords(*run.currentToken, engine, name, clearLists);
  if (reportUnknown && (position < 0 || run.currentToken->candidates.inarray == 0))
    reportMissingRecords(run, engine, name, position);
  return position;
}

namespace {

// An element name without an entry is taken as an unknown custom element when the options allow one here: its
// records become those of the internal entry. Whether it was.
[[gnu::noinline]] bool takeUnknownCustomElement(MarkupRun &run, ValEngine &engine, const StrStoreEx &name) {
  const StructureStore *structure = engine.structure();
  if (!engine.settingsFlag(settings::validatorFlags2, settings::enableCustomElements) ||
      !values::isValidCustomElementName(name.view()) || (structure && structure->isInListedAncestor()))
    return false;
  const StrStore internalName(unknownCustomElementEntry);
  if (lookupElementRecords(run, engine, internalName, false, true) < 0) return false;
  run.currentToken->tagWord |= firstTagFlagUnknownCustom;
  return true;
}

// The configured texts of the element's candidate records, each shown once per run.
[[gnu::noinline]] void showCandidateMessages(MarkupRun &run, ValEngine &engine) {
  IntStore withMessage;
  CfgStore::collectIds(withMessage, run.currentToken->candidates);
  showConfiguredMessages(run, engine, CfgStore::tableTags, 2, 0, withMessage, &run.placement.shownOnceTagMessages);
}

} // namespace

void checkElement(MarkupRun &run, ValEngine &engine, bool recheck) {
  TokenRecord &token = *run.currentToken;
  const TagDis *part0 = token.tagParts.part0;
  if (!part0) return;
  token.rejected.clear();
  // The element name, without the placeholders the options allow: the tag's own name, or the run's copy of it once
  // placeholders are removed or a report is to read it (keepPlacementName).
  const StrStoreEx *checked = &part0->name;
  if (run.serverCode.serverPlaceholderCount > 0 &&
      containsServerSideCode(engine, checked->view(), ServerCodePlace::atEnd)) {
    checked = &keepPlacementName(run, part0->name);
    stripServerPlaceholders(run.serverCode, engine, run.placement.name);
  }

  const int64_t position = findElementRecords(*run.currentToken, engine, *checked, !recheck);
  if (position < 0 || token.candidates.inarray == 0) {
    checked = &keepPlacementName(run, *checked);
    reportMissingRecords(run, engine, *checked, position);
    if (position < 0 && !takeUnknownCustomElement(run, engine, *checked)) return;
  }
  const StrStoreEx &name = *checked;
  token.elementReported = 0;

  if (token.candidates.inarray == 0) {
    reportInactiveElement(run, engine);
    return;
  }

  bool invalidMark = false;
  StrStore &selfNesting = run.placement.selfNesting;
  StrStore &container = run.placement.container;
  selfNesting.clear();
  container.clear();
  if (!engine.settingsFlag(settings::validatorFlags, settings::tagRangeAlwaysValid)) {
    bool removed = false;
    for (uint64_t i = 0; i < token.candidates.inarray; ++i) {
      TagStore *record = token.candidates[i];
      const Decision d = placeRecord(run, engine, *record);
      if (d.invalidEntry) {
        container.setString(d.invalidEntry->name.c_str());
        if (sameNoCase(nameOf(d.invalidEntry->name), name.view())) selfNesting.setString(name.c_str());
        else selfNesting.clear();
      }
      if (d.accepted) continue;
      if (d.invalidMark) invalidMark = true;
      token.rejected.add(record);
      token.candidates.setPointer(nullptr, i, false);
      removeFrom(token.sameCaseCandidates, record);
      removed = true;
    }
    if (removed) {
      compact(token.candidates);
      compact(token.sameCaseCandidates);
    }
  }

  if (token.candidates.inarray == 0) {
    keepPlacementName(run, name);
    reportMisplacedElement(run, engine, recheck, invalidMark, selfNesting, container);
    return;
  }
  for (uint64_t i = 0; i < token.candidates.inarray; ++i)
    if (token.candidates[i]->getInt(2) == 1) {
      showCandidateMessages(run, engine);
      break;
    }
  applyEndTagSettings(run, engine);
}

void reportMisplacedElement(MarkupRun &run, ValEngine &engine, bool recheck, bool invalidMark,
                            const StrStore &selfNestingName, const StrStore &containerName) {
  TokenRecord &token = *run.currentToken;
  const TagDis *part0 = token.tagParts.part0;
  if (!part0 || !engine.configuration) return;
  IntStore &valid = run.placement.valid;
  IntStore &invalid = run.placement.invalid;
  collectContainerLists(engine, token.rejected, valid, invalid, true);
  const std::u16string_view name = run.placement.name.view();

  if (!recheck && atStartOfDocument(engine) && (engine.docTypeFlags & 0x400) &&
      assumePartialDocument(run, engine, valid)) {
    checkElement(run, engine, true);
    return;
  }
  StructureStore *structure = engine.structure();
  static constexpr const char16_t *headElements[] = {u"meta", u"link", u"script", u"style", u"template"};
  bool headElement = false;
  for (const char16_t *h : headElements) headElement = headElement || sameNoCase(name, h);
  if (structure && !engine.xmlDocument && engine.xmlDeclarationCount() < 1 && !headElement &&
      engine.configuration->listHasName(CfgStore::tableTags, valid, u"body", 4)) {
    const KZNodeClass *before = structure->currentNode;
    if (before && before->isElement && sameNoCase(before->elementNameView(), u"head"))
      closeImpliedElement(run, engine, &part0->name, ImpliedEndCause::startTag);
    const KZNodeClass *current = structure->currentNode;
    if (current && current->isElement && sameNoCase(current->elementNameView(), u"html")) {
      implyStartTag(run, engine, u"body", &part0->name, ImpliedStartCause::startTag);
      run.tree.bodyStarted = 1;
    }
    if (structure->currentNode != before) {
      checkElement(run, engine, true);
      return;
    }
  }

  StrStore note;
  buildMisplacedNote(engine, note, name, invalidMark, selfNestingName, containerName, valid, invalid);

  const KZNodeClass *current = structure ? structure->currentNode : nullptr;
  const bool hasParent = current && current != structure && current->isElement &&
                         !current->elementNameView().empty() && current->parent;
  const std::u16string_view parentName = hasParent ? current->elementNameView() : std::u16string_view();
  StrStore text;
  if (hasParent && sameNoCase(name, parentName) && (insideSvg(engine) || insideMath(engine) || !isVoidElement(name)))
    appendMarkupText(MarkupSentence::shouldThisBe, {name}, text);
  StrStore withParent;
  if (hasParent) appendMarkupText(MarkupSentence::withParent, {parentName}, withParent);
  StrStore main;
  appendMarkupText(MarkupSentence::cannotBeUsedHere, {name, withParent.view()}, main);
  appendWord(text, main.view());

  const bool rootCase = invalidMark && sameNoCase(selfNestingName.view(), u"html");
  int32_t msgid = rootCase ? markupids::idRootElementUsedAgain : -1;
  int32_t type = program_messages::storeError;
  const int32_t category = insideSvg(engine) ? markupids::categorySvg : 0;
  int32_t flags = (token.tagByte & secondTagFlagSelfClosing) ? 1 : 0;

  InterpreterW &in = *engine.interpreter;
  if (run.events.defines(MarkupEvent::startTagCantUseHere)) {
    SymbolValueStore &vars = in.variables;
    vars.setString(u"ostcuh_msg", text);
    vars.setString(u"ostcuh_msgappend", note);
    vars.setInteger(u"ostcuh_msgid", msgid);
    vars.setInteger(u"ostcuh_msgtype", type);
    const StrStore parent(parentName.size(), parentName);
    vars.setString(u"ostcuh_parent", parent);
    const StrStore tagName(name.size(), name);
    vars.setString(u"ostcuh_tagname", tagName);
    vars.setInteger(u"ostcuh_flags", flags);
    fireMarkupEvent(run.events, engine, MarkupEvent::startTagCantUseHere, 5);
    readTextVariable(in, u"ostcuh_msg", text);
    readTextVariable(in, u"ostcuh_msgappend", note);
    msgid = static_cast<int32_t>(vars.getInteger(u"ostcuh_msgid"));
    type = static_cast<int32_t>(vars.getInteger(u"ostcuh_msgtype"));
    flags = static_cast<int32_t>(vars.getInteger(u"ostcuh_flags"));
  }
  appendWord(text, note.view());
  Location where;
  part0->name.getStartLocation(where);
  engine.addParsingProblemMessage(text, &where);
  program_messages::addMessage(in, program_messages::deliver, msgid, static_cast<uint32_t>(type), category, text,
                               &where);
  token.elementReported = 1;
  token.endTagMode = (flags & 1) ? 2 : 1;
}

} // namespace markup
