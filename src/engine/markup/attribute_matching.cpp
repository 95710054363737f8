// Attribute matching: each attribute part of the current start tag is matched with the attribute entries of the
// element's candidate tag records; a match records the entry on the part, collects the entries whose configured
// texts are to be shown and has the value checked. Required and warn-if-missing attributes are checked here too,
// and the attributes of an element that was reported get only the XML checks.
//
// Cost: the parts of one name are found through the tag's name index and a chain of same-named parts built once
// per tag, so a tag's matching costs one lookup per attribute entry plus one step per matched part.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/int_store.h"
#include "base/str_store.h"
#include "base/text_search.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/val_engine.h"
#include "engine/markup/attribute_checks.h"
#include "engine/markup/attribute_values.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/reference_checks.h"
#include "engine/markup/token_record.h"

namespace markup {

namespace {

// Attribute entry settings.
constexpr int64_t settingRequired = 0;
constexpr int64_t settingWarnIfMissing = 1;
constexpr int64_t settingMessageWhenUsed = 2;
constexpr int64_t settingMessageWhenBad = 3;
constexpr int32_t flagCaseMatch = 0x100;
constexpr int32_t flagChecked = 0x200;

bool anyPlaceholderOptionOn(const ValEngine &engine) { return markupRunOf(engine).serverCode.serverSideMarkersOn != 0; }

// Whether the attribute entry is active for this run.
bool isAttributeActive(MarkupRun &run, ValEngine &engine, const TagStore &attribute) {
  CfgStore &configuration = *engine.configuration;
  if (configuration.isCategoryActive(attribute.category)) return true;
  const TagStore *category = configuration.entryById(CfgStore::tableCategories, attribute.category);
  if (!category || category->kind != CfgStore::kindUndefinedCategory) return false;
  const StrStore name(0, attribute.name.view());
  return isCategoryActive(run, engine, attribute.category, name, 0); // kind 0: a tag or attribute name
}

// Whether the category of an inactive attribute says it is only disabled by default (such a part stays silent).
bool isDisabledByDefault(const ValEngine &engine, const TagStore &attribute) {
  const TagStore *category = engine.configuration->entryById(CfgStore::tableCategories, attribute.category);
  return category && viewFind(category->name.view(), u"disabled by default", 0, true) >= 0;
}

} // namespace

void buildSameNameChain(MarkupRun &run, const TagDisArray &parts, int64_t count) {
  std::vector<int32_t> &chain = run.attributes.sameNameChain;
  run.attributes.sameNameChainParts = &parts;
  run.attributes.sameNameChainGeneration = parts.nameGeneration();
  run.attributes.sameNameChainCount = count;
  if (count <= 2) { // one attribute at most: no part has a later one of its name
    chain.clear();
    return;
  }
  chain.assign(static_cast<size_t>(count) * 2, 0); // second half: the last part of each first part's chain
  for (int64_t i = 1; i < count; ++i) {
    const TagDis *part = parts.part(i);
    if (!part || part->name.length == 0) continue;
    const TagDis *first = parts.findAttribute(part->name.c_str(), part->name.length, i);
    if (!first || first->partNumber >= count) continue;
    const size_t firstIndex = static_cast<size_t>(first->partNumber);
    int32_t &tail = chain[static_cast<size_t>(count) + firstIndex];
    chain[tail ? static_cast<size_t>(tail) : firstIndex] = static_cast<int32_t>(i);
    tail = static_cast<int32_t>(i);
  }
}

void useSameNameChain(MarkupRun &run, const TagDisArray &parts, int64_t count) {
  if (run.attributes.sameNameChainParts != &parts || run.attributes.sameNameChainGeneration != parts.nameGeneration() ||
      run.attributes.sameNameChainCount != count)
    buildSameNameChain(run, parts, count);
}

int64_t nextSameName(const MarkupRun &run, int64_t index) {
  const std::vector<int32_t> &chain = run.attributes.sameNameChain;
  return index > 0 && static_cast<size_t>(index) < chain.size() / 2 ? chain[static_cast<size_t>(index)] : 0;
}

namespace {

// The state of the tag's names under which first was found as the first part named like an entry.
struct FirstPartFound {
  const TagDisArray *parts;
  uint64_t generation;
  int64_t partCount;
  int64_t first; // its part number, 0 when none
};

void noteUsedEntry(MarkupRun &run, TagStore *attribute, int64_t index, const FirstPartFound &found) {
  PointerArrayManagerT<TagStore> &used = run.attributes.usedAttributeEntries;
  for (uint64_t i = 0; i < used.inarray; ++i)
    if (used[i] == attribute) return;
  std::vector<MarkupAttributeMatching::UsedAttributePart> &notes = run.attributes.usedAttributeParts;
  if (notes.size() != used.inarray) notes.clear(); // the list was emptied without its notes
  if (notes.capacity() == 0) notes.reserve(32);      // one block per run, enough for most tags
  used.add(attribute);
  if (notes.size() + 1 != used.inarray) return;
  if (index == found.first)
    notes.push_back({attribute, found.parts, found.generation, found.partCount, index});
  else
    notes.push_back({attribute, nullptr, 0, 0, 0}); // not known: looked up when needed
}

// One attribute part against one active or inactive entry (the steps of a match). found: the state of the names
// under which the first part of the entry's name was found.
void matchPart(MarkupRun &run, ValEngine &engine, TagDis &part, int64_t index, TagStore &attribute, bool active,
               const FirstPartFound &found) {
  TokenRecord &token = *run.currentToken;
  if (!part.spareByte && active) {
    if (attribute.getInt(settingMessageWhenUsed) == 1) token.usedAttributesWithMessage.append(attribute.id);
    part.checkListA.append(attribute.id);
    noteUsedEntry(run, &attribute, index, found);
    if (!(part.flags & flagCaseMatch) && part.name.view() == attribute.name.view()) part.flags |= flagCaseMatch;
  }
  if (part.validated) {
    if (part.valueChecked || !active) return;
    part.validated = 1;
    part.flags |= flagChecked;
    checkAttributeValues(run, engine, part, index, &attribute);
  } else if (!active) {
    if (!isDisabledByDefault(engine, attribute)) part.messageNumber = markupids::msgInactiveAttribute;
    return;
  } else {
    part.validated = 1;
    part.flags |= flagChecked;
    if (part.valueChecked) {
      if (!anyPlaceholderOptionOn(engine)) {
        part.serverSideState = 0;
      } else if (part.serverSideState == -1) {
        part.serverSideState =
            part.hasValue && containsServerSideCode(engine, part.valueText().view(), ServerCodePlace::anywhere) ? 1 : 0;
      }
    }
    // A part kept accepted only for server-side code in its value; any other part has its value judged.
    if (!part.valueChecked || part.serverSideState != 1) {
      part.valueChecked = 0;
      checkAttributeValues(run, engine, part, index, &attribute);
    }
  }
  if (!part.valueChecked && !(part.flags & TagDis::valueNotedB) && attribute.getInt(settingMessageWhenBad) == 1)
    token.failedAttributesWithMessage.append(attribute.id);
}

} // namespace

void matchAttributes(MarkupRun &run, ValEngine &engine) {
  TokenRecord &token = *run.currentToken;
  if (token.elementReported) {
    checkUnknownElementAttributes(*run.currentToken, engine);
    return;
  }
  CfgStore *configuration = engine.configuration;
  if (!configuration) return;
  token.usedAttributesWithMessage.count = 0;
  TagDisArray &parts = token.tagParts;
  const int64_t count = parts.partCount;
  buildSameNameChain(run, parts, count);
  for (uint64_t c = 0; c < token.candidates.inarray && !token.attributesUnchecked; ++c) {
    const TagStore *candidate = token.candidates[c];
    if (!candidate) continue;
    TagAttributeInfo *info = configuration->getTagAttributeInfo(candidate->id);
    if (!info) continue;
    const bool requiredChecks = (info->attributeFlags & TagAttributeInfo::hasRequiredOrWarned) != 0;
    if (count <= 1 && !requiredChecks) continue;
    // The entries are taken in the list's order. Without required checks only the entries named by the tag's parts
    // can match: their positions come from the list's name index, so a tag costs its own parts, not the list.
    const bool everyEntry = requiredChecks || info->duplicateNames;
    // Each position with the first part that names it (the part numbers ascend, so after sorting the first pair of
    // a position holds its first part): that part is the entry's first part for as long as the names stay as they
    // are now.
    std::vector<uint64_t> &positions = run.attributes.matchPositions;
    positions.clear();
    const uint64_t collected = parts.nameGeneration();
    if (!everyEntry) {
      for (int64_t p = 1; p < count; ++p) {
        const TagDis *part = parts.part(p);
        if (!part) continue;
        const int64_t found = info->positionOf(part->name.view());
        if (found >= 0) positions.push_back(static_cast<uint64_t>(found) << 32 | static_cast<uint64_t>(p));
      }
      std::sort(positions.begin(), positions.end());
      positions.erase(std::unique(positions.begin(), positions.end(),
                                  [](uint64_t a, uint64_t b) { return a >> 32 == b >> 32; }),
                      positions.end());
    }
    const uint64_t steps = everyEntry ? info->attributes.inarray : positions.size();
    for (uint64_t step = 0; step < steps; ++step) {
      TagStore *attribute = info->attributes[everyEntry ? step : positions[step] >> 32];
      if (!attribute) break;
      TagDis *first = nullptr;
      if (!everyEntry && parts.nameGeneration() == collected && parts.partCount == count)
        first = parts.part(static_cast<int64_t>(positions[step] & 0xFFFFFFFFu));
      if (!first) {
        const std::u16string_view name = attribute->name.view();
        first = parts.findAttribute(name.data(), static_cast<int64_t>(name.size()));
      }
      if (!first && !requiredChecks) continue;
      const FirstPartFound found{&parts, parts.nameGeneration(), parts.partCount, first ? first->partNumber : 0};
      const bool active = isAttributeActive(run, engine, *attribute);
      for (int64_t index = first ? first->partNumber : 0; index > 0; index = nextSameName(run, index)) {
        TagDis *part = parts.part(index);
        if (part) matchPart(run, engine, *part, index, *attribute, active, found);
      }
      if (requiredChecks && active) checkRequiredAttribute(run, engine, *attribute);
    }
  }
}

void checkRequiredAttribute(MarkupRun &run, ValEngine &engine, TagStore &attribute) {
  TagDisArray &parts = run.currentToken->tagParts;
  const std::u16string_view name = attribute.name.view();
  const bool required = attribute.getInt(settingRequired) == 3;
  const bool warned = attribute.getInt(settingWarnIfMissing) == 1 &&
                      engine.settingsFlag(settings::outputFlags, settings::showMissingAttWarnings);
  if (!required && !warned) return;
  if (name.empty() || parts.findAttribute(name.data(), static_cast<int64_t>(name.size()))) return;
  TagDis *synthetic = parts.create(parts.partCount);
  synthetic->setName(name);
  synthetic->validated = 1;
  synthetic->valueChecked = 1;
  synthetic->spareByte = 1;
  const TagDis *element = parts.part0;
  const Location where = element ? partNameLocation(*element) : Location();
  const char16_t *elementName = element ? element->name.c_str() : u"";
  if (required) {
    engine.printErrorArgs(markupids::msgRequiredAttributeMissing, &where, elementName, synthetic->name.c_str());
    return;
  }
  printMessage2(run, engine, 0, markupids::msgMissingSuggestedAttribute, &where, elementName, synthetic->name.c_str(),
                0, 0);
}

void checkUnknownElementAttributes(TokenRecord &token, ValEngine &engine) {
  if (!isXhtmlDocument(engine) && engine.xmlDeclarationCount() <= 0) return;
  TagDisArray &parts = token.tagParts;
  for (int64_t i = 1; i < parts.partCountCopy; ++i) {
    TagDis *part = parts.part(i);
    if (!part) continue;
    if (part->serverSideState == -1) {
      part->serverSideState = part->hasValue && anyPlaceholderOptionOn(engine) &&
                                      containsServerSideCode(engine, part->valueText().view(), ServerCodePlace::anywhere)
                                  ? 1
                                  : 0;
      if (part->serverSideState == 1) part->valueChecked = 1;
    }
    if (part->serverSideState == 1) continue;
    if (part->hasValue) {
      if (part->quoteKind == TagDis::doubleQuoted || part->quoteKind == TagDis::singleQuoted) continue;
      const Location where = part->getValueLocation();
      engine.printErrorArgs(markupids::msgValueNeedsQuotes, &where, part->value.c_str(), part->name.c_str());
    } else {
      const Location where = partNameLocation(*part);
      engine.printErrorArgs(markupids::msgValueRequired, &where, part->name.c_str(), nullptr);
    }
  }
}

} // namespace markup
