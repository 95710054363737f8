// Start tag validation: the sequence one start tag goes through. The tag is dissected and its element placed and
// entered into the structure (tag_dissection.cpp), the start-tag event programs and the programs of its tag entries
// run, the attribute parts that need special treatment are marked, the attributes are matched and their values
// checked, the attribute programs run, the configured texts of the attribute entries are shown, the letter case of
// the names is checked and the attributes are handed to the end-of-tag reports.
//
// Programs run in the middle of the sequence may end elements, abort the run or stand another token in for the
// current one: every step takes the current token again, and a part or node that is no longer there ends the step.
#include <exception>
#include <string_view>

#include "base/exception.h"
#include "base/int_store.h"
#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/core_ids.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/event_kinds.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/attribute_checks.h"
#include "engine/markup/attribute_values.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/server_code.h"
#include "engine/markup/start_tags.h"
#include "engine/markup/token_dispatch.h"
#include "engine/markup/token_record.h"
#include "engine/program/program_store.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace markup {

namespace {

constexpr uint32_t programStartTag = 0x1;
constexpr uint32_t programAttribute = 0x20;
constexpr int64_t counterServerSideTags = 6; // result counter of tags holding server-side code (and jsp: elements)

// Bits of the attribute part flag word set here.
constexpr uint32_t partColonIgnored = 0x8;
constexpr uint32_t partCustomData = 0x10;
constexpr uint32_t partSettled = 0x20;
constexpr uint32_t partExactCase = 0x100;
constexpr uint32_t partValueChecked = 0x200;

TokenRecord &token(MarkupRun &run) { return *run.currentToken; }

// The name a part's messages and programs use: the name as written when a framework prefix was rewritten.
const StrStoreEx &shownName(const TagDis &part) {
  return (part.flags & TagDis::nameRewritten) && part.nameAsWritten ? *part.nameAsWritten : part.name;
}

Location nameLocation(const TagDis &part) {
  Location where;
  shownName(part).getLocation(where, 0, StrStoreEx::locationSpan);
  return where;
}

void addResultCounter(ValEngine &engine, int64_t index) {
  if (engine.run.result && index < engine.run.result->counters.count) engine.run.result->counters[index] += 1;
}

// An attribute name that IgnoreAttsWithColons passes over: a colon inside, no quote, and not a data-, hx-on: or
// (other than "xmlns:") a name ending in ':'.
bool isIgnorableColonName(std::u16string_view name) {
  if (name.empty() || name.front() == u':' || name.find(u':') == std::u16string_view::npos) return false;
  if (name.find(u'"') != std::u16string_view::npos || name.find(u'\'') != std::u16string_view::npos) return false;
  if (name.back() == u':' && name != u"xmlns:") return false;
  return name.substr(0, 5) != u"data-" && name.substr(0, 6) != u"hx-on:";
}

// A well-formed custom data attribute name: "data-" and at least one more character, no upper case, no colon.
bool isCustomDataName(const StrStore &name) {
  const std::u16string_view text = name.view();
  return text.size() > 5 && text.substr(0, 5) == u"data-" && text.find(u':') == std::u16string_view::npos &&
         !name.hasUpperCase();
}

// The error a tag or attribute entry's program left in the interpreter, reported at the element name with the
// entry's position in its table.
[[gnu::cold, gnu::noinline]] void reportProgramError(MarkupRun &run, ValEngine &engine, int32_t table,
                                                     const TagStore &entry, int32_t number) {
  engine.interpreter->errorInfo.getText(engine.interpreterErrorText);
  const TagDis *part0 = token(run).tagParts.part0;
  const Location where = part0 ? nameLocation(*part0) : Location();
  const int64_t position = engine.configuration->resolvePosition(table, CfgStore::byId, entry.id);
  engine.printErrorArgs(number, &where, engine.interpreterErrorText.c_str(), nullptr, static_cast<int32_t>(position));
}

[[gnu::cold, gnu::noinline]] void reportNoAttributes(ValEngine &engine, const TagDis &element) {
  ValArgs args;
  args.number = markupids::msgNoAttributes;
  args.text1 = element.name.c_str();
  const Location where = nameLocation(element);
  args.location = &where;
  engine.printMessage(args);
}

// Clears what the sequence of the previous start tag left in the token; the implied mark stays.
void resetStartTagState(TokenRecord &t) {
  t.tagWord &= tagImplied;
  t.tagByte = 0;
  t.endTagMode = 0xff;
  t.elementReported = 0;
  t.attributesUnchecked = 0;
  t.unknownAttributesAllowed = 0;
  t.noAttributesWarning = 0;
  t.tagEntrySlot = -1;
  t.usedAttributesWithMessage.count = 0;
  t.failedAttributesWithMessage.count = 0;
}

// The number of the first attribute part named like the used entry at index i of the used entries (-1: not known), or
// -1 when there is none. The part noted when the entry was matched stands while the tag's names are as they were.
int64_t firstPartOf(const MarkupRun &run, const TagStore *entry, int64_t i) {
  const TagDisArray &parts = run.currentToken->tagParts;
  const std::vector<MarkupAttributeMatching::UsedAttributePart> &notes = run.attributes.usedAttributeParts;
  if (i >= 0 && static_cast<uint64_t>(i) < notes.size()) {
    const MarkupAttributeMatching::UsedAttributePart &note = notes[static_cast<size_t>(i)];
    if (note.entry == entry && note.parts == &parts && note.generation == parts.nameGeneration() &&
        note.partCount == parts.partCount)
      return note.partNumber;
  }
  const TagDis *named = parts.findAttribute(entry->name.c_str(), static_cast<int64_t>(entry->name.length));
  return named ? named->partNumber : -1;
}

void markParts(MarkupRun &run, ValEngine &engine) {
  const bool colonCheck = engine.settingsFlag(settings::validatorFlags2, settings::ignoreAttsWithColons);
  const bool dataCheck = ((engine.docTypeFlags & 0x40000) && !isForeignDocument(engine)) ||
                         !(engine.runFlags & ValEngine::runStandardsMode) || (engine.docTypeFlags & 0x400);
  const bool polyglot = engine.xhtmlAsXmlSettingsChanged != 0;
  bool carry = false;
  for (int64_t i = 0; i < token(run).tagParts.partCount; ++i) {
    TagDis *part = token(run).tagParts.part(i);
    if (!part) continue;
    if (i > 0 && part->name.length == 0) {
      part->flags |= partSettled;
      continue;
    }
    bool serverSide = false;
    if (run.serverCode.serverSideMarkersOn && mayBeginWithPlaceholder(part->name.view()) &&
        containsServerSideCode(engine, part->name.view(), ServerCodePlace::atStart)) {
      part->valueChecked = 1;
      part->serverSideState = 1;
      serverSide = true;
    }
    if (serverSide || carry) {
      part->valueChecked = 1;
      part->validated = 1;
      if (i == 0) {
        addResultCounter(engine, counterServerSideTags);
        carry = true;
      }
      continue;
    }
    const std::u16string_view name = part->name.view();
    if (i == 0) {
      if (name.find(u':') != std::u16string_view::npos && beginsNoCase(name, u"jsp:"))
        addResultCounter(engine, counterServerSideTags);
      continue;
    }
    if (colonCheck && isIgnorableColonName(name)) fireAttributeIgnoreColon(run, engine, *part);
    part = token(run).tagParts.part(i);
    if (!part) continue;
    if (dataCheck && isCustomDataName(part->name)) part->flags |= partCustomData;
    if (polyglot) checkPolyglotAttributeWhitespace(engine, *part);
  }
}

} // namespace

void validateStartTag(MarkupRun &run, ValEngine &engine, std::u16string_view) {
  try {
    resetStartTagState(token(run));
    prepareTagParts(run, engine, DissectKind::startTag, DissectReporting::report);
    if (engine.runFlags & ValEngine::runAbort) return;
    if (engine.runFlags & ValEngine::runProgramFlag6) addTagAttributesToNode(run, engine);
    runStartTagPrograms(run, engine);
    TokenRecord &t = token(run);
    t.tagParts.partCountCopy = t.tagParts.partCount;
    if (t.tagParts.partCount == 0 || !t.tagParts.part0) return;
    engine.eventKind = EventKind::attribute;
    if (t.noAttributesWarning && t.tagParts.partCount == 1) reportNoAttributes(engine, *t.tagParts.part0);
    markParts(run, engine);
    run.attributes.usedAttributeEntries.clear();
    run.attributes.usedAttributeParts.clear();
    if (token(run).elementReported) addTagAttributesToNode(run, engine);
    matchAttributes(run, engine);
    if (!token(run).attributesUnchecked) {
      engine.eventKind = EventKind::attribute;
      runAttributePrograms(run, engine);
      if (token(run).usedAttributesWithMessage.count > 0)
        showConfiguredMessages(run, engine, CfgStore::tableAttributes, 2, 0, token(run).usedAttributesWithMessage,
                               nullptr);
      if (token(run).failedAttributesWithMessage.count > 0)
        showConfiguredMessages(run, engine, CfgStore::tableAttributes, 3, 1, token(run).failedAttributesWithMessage,
                               nullptr);
    }
    if (!token(run).elementReported && !token(run).attributesUnchecked) reportAttributeProblems(run, engine);
    checkNameCase(run, engine);
  } catch (const std::exception &caught) {
    rethrowWrapped(markupids::validateStartTagPrefix, caught);
  }
}

void runStartTagPrograms(MarkupRun &run, ValEngine &engine) {
  engine.eventKind = EventKind::startTag;
  if (run.firstStartTag) {
    fireEvent(engine, u"onStartTagFirst", -1, 5);
    run.firstStartTag = 0;
  }
  InterpreterW &interpreter = *engine.interpreter;
  int32_t chosen = -1;
  for (uint64_t i = 0; i < token(run).candidates.inarray; ++i) {
    TagStore *entry = token(run).candidates[i];
    if (!entry) continue;
    // The structure node keeps the entry's position in the tag table, where its end tag looks the entry up.
    if (chosen < 0 && entry->getInt(6) == 1)
      chosen = static_cast<int32_t>(engine.configuration->resolvePosition(CfgStore::tableTags, CfgStore::byId, entry->id));
    if (entry->getInt(4) != 1) continue;
    if (interpreter.errorInfo.hasError() || interpreter.errorInfo.text) interpreter.errorInfo.clear();
    if (interpreter.runTokenizedProgram(entry->getProgram(1), programStartTag) && interpreter.errorInfo.hasError())
      reportProgramError(run, engine, CfgStore::tableTags, *entry, markupids::msgStartTagProgramError);
  }
  TokenRecord &t = token(run);
  if (engine.configuration && t.tagParts.part0 && t.tagParts.partCount > 0) {
    if (const char16_t *function = engine.configuration->findTagEventFunction(1, t.tagParts.part0->name))
      fireEvent(engine, function, -1, 5);
  }
  TokenRecord &current = token(run);
  current.tagEntrySlot = chosen;
  if (StructureNode *record = current.tagParts.structureRecord) record->endTagRules[1] = static_cast<int16_t>(chosen);
}

void fireAttributeIgnoreColon(MarkupRun &run, ValEngine &engine, TagDis &part) {
  part.flags |= partColonIgnored;
  if (!run.events.defines(MarkupEvent::attributeIgnoreColon)) return;
  const CurrentAttributeScope current(run, engine, shownName(part).view(), part.partNumber);
  fireMarkupEvent(run.events, engine, MarkupEvent::attributeIgnoreColon, 5);
}

void runAttributePrograms(MarkupRun &run, ValEngine &engine) {
  if (run.attributes.usedAttributeEntries.inarray == 0) return; // no entry matched: nothing to run, nothing to set
  PointerArrayManagerT<TagStore> *entries = &run.attributes.usedAttributeEntries;
  bool inMatchOrder = true; // entries are the used entries in their order, each with its note
  if (token(run).tagWord & tagHasLang) {
    inMatchOrder = false;
    // The lang attributes' programs run first, the others after them in their order.
    PointerArrayManagerT<TagStore> &ordered = run.attributes.orderedAttributeEntries;
    ordered.clear();
    for (int pass = 0; pass < 2; ++pass)
      for (uint64_t i = 0; i < run.attributes.usedAttributeEntries.inarray; ++i) {
        TagStore *entry = run.attributes.usedAttributeEntries[i];
        if (!entry) continue;
        const std::u16string_view name = entry->name.view();
        const bool lang = equalsNoCase(name, u"lang") || name == u"xml:lang";
        if (lang == (pass == 0)) ordered.add(entry);
      }
    entries = &ordered;
  }
  const EventKindScope kind(engine, EventKind::attribute);
  InterpreterW &interpreter = *engine.interpreter;
  CurrentAttributeScope current(run, engine);
  for (uint64_t i = 0; i < entries->inarray; ++i) {
    TagStore *entry = (*entries)[i];
    if (!entry) continue;
    const bool hasProgram = entry->getInt(4) == 1 && !entry->strings[2].isEmpty();
    const NumberFunctionRecord *event =
        engine.configuration && engine.configuration->attributeIdFunctions
            ? engine.configuration->findAttributeIdFunction(entry->id)
            : nullptr;
    if (!hasProgram && !event) continue;
    current.setEntryName(entry->name.view(), firstPartOf(run, entry, inMatchOrder ? static_cast<int64_t>(i) : -1));
    if (hasProgram) {
      if (interpreter.errorInfo.hasError() || interpreter.errorInfo.text) interpreter.errorInfo.clear();
      if (interpreter.runTokenizedProgram(entry->getProgram(2), programAttribute) && interpreter.errorInfo.hasError())
        reportProgramError(run, engine, CfgStore::tableAttributes, *entry, markupids::msgAttributeProgramError);
    }
    if (event) fireEvent(engine, event->functionName.c_str(), -1, 5);
  }
}

void showConfiguredMessages(MarkupRun &run, ValEngine &engine, int32_t table, int32_t settingIndex, int32_t stringIndex,
                            const IntStore &ids, IntStore *done) {
  CfgStore *configuration = engine.configuration;
  IntStore &collected = token(run).collectedIds;
  collected.count = 0;
  if (!configuration) return;
  for (int64_t i = 0; i < ids.count; ++i) {
    const int32_t id = ids[i];
    if (configuration->getItemInt(table, CfgStore::byId, id, settingIndex) != 1) continue;
    if (stringIndex < 0) break;
    const char16_t *text = configuration->getTagStringStoreText(table, CfgStore::byId, id, stringIndex);
    if (!text) break;
    if (!*text) continue;
    if (done) {
      if (done->contains(id)) continue;
      done->append(id);
    }
    collected.append(id);
  }
  removeDuplicateNames(*configuration, table, collected);
  if (collected.count > 0) displayConfiguredMessages(*run.currentToken, engine, table, stringIndex, collected);
}

void addTagAttributesToNode(MarkupRun &run, ValEngine &engine) {
  TokenRecord &t = token(run);
  StructureStore *structure = engine.structure();
  if (!structure) return;
  KZNodeClass *node = t.tagParts.structureElement ? t.tagParts.structureElement : structure->lastNode;
  if (!node || (node->secondFlags() & nodeAttributesAdded)) return;
  node->addSecondFlags(nodeAttributesAdded);
  if (t.tagParts.partCount < 2) return;
  StructureNode *record = t.tagParts.structureRecord ? t.tagParts.structureRecord : structure->recordOf(node);
  t.tagParts.structureRecord = record;
  t.tagParts.structureElement = record ? node : nullptr;
  if (record && t.tagEntrySlot != -1) record->endTagRules[1] = static_cast<int16_t>(t.tagEntrySlot);
  addTagPartsToNode(*node, t.tagParts);
}

void addTagPartsToNode(KZNodeClass &node, const TagDisArray &parts) {
  // Room for every entry and its texts at once, so that the node's entries and text block are made once.
  uint64_t entries = 0, units = 0;
  for (int64_t i = 1; i < parts.partCount; ++i) {
    const TagDis *part = parts.part(i);
    if (!part || part->name.length == 0) continue;
    ++entries;
    units += static_cast<uint64_t>(shownName(*part).length) + 1 +
             (part->hasValue ? static_cast<uint64_t>(part->value.length) + 1 : 0);
  }
  if (entries) node.reserveAttributes(entries, units);
  for (int64_t i = 1; i < parts.partCount; ++i) {
    const TagDis *part = parts.part(i);
    if (!part || part->name.length == 0) continue;
    if (part->hasValue)
      node.addAttributeLocated(shownName(*part), part->value);
    else
      node.addAttributeNameOnly(shownName(*part).view());
  }
}

namespace {

void caseMessage(ValEngine &engine, int32_t number, const TagDis &part, const char16_t *configured) {
  ValArgs args;
  args.number = number;
  const Location where = nameLocation(part);
  args.location = &where;
  args.text1 = shownName(part).c_str();
  args.text2 = configured;
  args.tagPartName = &part.name;
  engine.printMessage(args);
}

bool isHtml5Rules(const ValEngine &engine) {
  return (engine.docTypeFlags & (doctype::notYetClassified | doctype::html5Mask)) && !isForeignDocument(engine);
}

// The element name written in another case than its entry's.
[[gnu::noinline]] void checkElementNameCase(MarkupRun &run, ValEngine &engine, bool xmlish, bool requireLowercase) {
  TokenRecord &t = token(run);
  TagDis *part0 = t.tagParts.part0;
  const StrStoreSmall &configured = t.candidates[0]->name;
  const bool differs = part0->name.view() != configured.view();
  if (xmlish) {
    if (differs) caseMessage(engine, coreids::caseElementNameCase, *part0, configured.c_str());
  } else if (isInForeignElement(engine)) {
    if (differs && !isHtml5Rules(engine))
      caseMessage(engine, coreids::caseElementNameCaseForeign, *part0, configured.c_str());
  } else if (requireLowercase) {
    const Location where = nameLocation(*part0);
    engine.printErrorArgs(markupids::msgNameNotLowerCase, &where, part0->name.c_str(), nullptr);
  }
}

// The attribute names' case, for the first count parts.
[[gnu::noinline]] void checkAttributeNameCase(MarkupRun &run, ValEngine &engine, bool xmlish, int64_t count) {
  const bool html5 = isHtml5Rules(engine);
  const bool foreign = isInForeignElement(engine);
  for (int64_t i = 1; i < count && i < token(run).tagParts.partCount; ++i) {
    const TagDis *part = token(run).tagParts.part(i);
    if (!part) continue;
    if (!(part->flags & partValueChecked) || (part->flags & (partExactCase | TagDis::validatedMarkA))) continue;
    if (!xmlish && !hasUpperCaseOutsidePlaceholders(run.serverCode, engine, shownName(*part).view())) continue;
    const bool matched = part->checkListA.count > 0 && engine.configuration;
    const char16_t *configured =
        matched ? engine.configuration->name(CfgStore::tableAttributes, CfgStore::byId, part->checkListA[0]).c_str()
                : nullptr;
    if (xmlish && matched) {
      caseMessage(engine, coreids::caseAttributeNameCase, *part, configured);
      continue;
    }
    if (foreign && matched) {
      if (!html5) caseMessage(engine, coreids::caseAttributeNameCaseForeign, *part, configured);
      continue;
    }
    const Location where = nameLocation(*part);
    engine.printErrorArgs(markupids::msgNameNotLowerCase, &where, shownName(*part).c_str(), nullptr);
  }
}

} // namespace

void checkNameCase(MarkupRun &run, ValEngine &engine) {
  TokenRecord &t = token(run);
  TagDis *part0 = t.tagParts.part0;
  if (!part0 || t.tagParts.partCount == 0) return;
  // Most tags have no name to check: that is told before the name's prefixes are read. A name whose colon was
  // passed over has its prefix checked instead.
  const bool colonIgnored = (t.tagByte & tagColonIgnored) != 0;
  const int64_t count = t.elementReported || t.attributesUnchecked ? 1 : t.tagParts.partCountCopy;
  const bool elementCaseDiffers =
      t.candidates.inarray != t.sameCaseCandidates.inarray && t.candidates.inarray > 0 && t.candidates[0];
  if (!colonIgnored && ((t.tagByte & tagInsideAsp) || count == 0 || (!elementCaseDiffers && count < 2))) return;
  const std::u16string_view name = part0->name.view();
  if (beginsNoCase(name, u"jsp:") ||
      (beginsNoCase(name, u"cf") && engine.settingsFlag(settings::validatorFlags, settings::cfmlDocument)))
    return;
  if (colonIgnored) {
    checkNamespacePrefix(run, engine, *part0, false);
    return;
  }
  const bool xmlish = engine.xmlDocument || engine.xmlDeclarationCount() > 0;
  const bool requireLowercase = engine.settingsFlag(settings::validatorFlags, settings::requireLowercaseTags);
  if (elementCaseDiffers) checkElementNameCase(run, engine, xmlish, requireLowercase);
  if ((!requireLowercase && !xmlish) || count < 2) return;
  checkAttributeNameCase(run, engine, xmlish, count);
}

} // namespace markup
