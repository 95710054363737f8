// The end-tag settings of a start tag (end tag required, optional or none; the text up to the end tag skipped), the
// messages about self-closing syntax and trailing slashes, the start tag's entry in the document structure and the
// all-records attribute flags of the token.
//
// Every step reads the current token again: a program run by the placement check may have replaced or ended what
// the step would otherwise rely on, and a missing structure node or candidate simply ends the step.
#include <string_view>

#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/config_class.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/numbered_messages.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_messages.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/reference_checks.h"
#include "engine/markup/end_tags.h"
#include "engine/markup/start_tags.h"
#include "engine/markup/token_record.h"
#include "platform/text.h"

namespace markup {

namespace {

bool isSvgOrMath(std::u16string_view name) { return equalsNoCase(name, u"svg") || equalsNoCase(name, u"math"); }

TokenRecord &token(MarkupRun &run) { return *run.currentToken; }

std::u16string_view elementName(MarkupRun &run) {
  const TagDis *part0 = token(run).tagParts.part0;
  return part0 && token(run).tagParts.partCount > 0 ? part0->name.view() : std::u16string_view();
}

Location elementNameLocation(MarkupRun &run) {
  Location where;
  if (const TagDis *part0 = token(run).tagParts.part0) part0->name.getLocation(where, 0, StrStoreEx::locationSpan);
  return where;
}

// The token's text without trailing white space.
std::u16string_view trimmedTagText(MarkupRun &run) {
  std::u16string_view text = token(run).text.view();
  while (!text.empty() && u16::isHtmlSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Whether the current node or one of its ancestors is an html element.
bool insideHtmlElement(const StructureStore &structure) {
  for (const KZNodeClass *node = structure.currentNode; node && node != &structure; node = node->parent) {
    const StructureNode *record = structure.recordOf(node);
    if (record && equalsNoCase(node->elementNameView(), u"html")) return true;
  }
  return false;
}

// The ignore-to-end-tag warning of two records that disagree, once per element name and document.
void warnIgnoreConflict(MarkupRun &run, ValEngine &engine, std::u16string_view name) {
  StrStore counter(u"IGNOREALL_warning_element_");
  counter.appendChars(name.data(), name.size()).appendText(u"_msgcount");
  if (incrementCounter(engine, counter.view()) != 1) return;
  StrStore text;
  appendMarkupText(MarkupMessage::ignoreToEndTagConflict, {name}, text);
  const Location where = elementNameLocation(run);
  program_messages::addMessage(*engine.interpreter, 1, -1, ValEngine::requestWarning, 0, text, &where);
}

} // namespace

bool isHtml5Assumed(const ValEngine &engine) {
  return engine.html5Document && !isForeignDocument(engine);
}

bool isForeignDocument(const ValEngine &engine) { return (engine.documentMode & 3) != 0; }

bool isInForeignElement(const ValEngine &engine) {
  const StructureStore *structure = engine.structure();
  return structure && structure->isInListedAncestor();
}

uint8_t decideEndTagMode(MarkupRun &run, ValEngine &engine, int32_t setting, uint32_t &notes) {
  const std::u16string_view name = elementName(run);
  const bool selfClosing = (token(run).tagByte & tagSelfClosing) != 0;
  // Whether the element is foreign is asked only where the answer is used: most settings return before.
  const auto isForeign = [&] { return isInForeignElement(engine) || isSvgOrMath(name); };
  if (selfClosing && engine.settingsFlag(settings::validatorFlags, settings::xmlCompatibility)) {
    if (setting == 0 && !isForeign()) notes |= noteSelfClosedNeedsEndTag;
  } else if (setting == 1 && engine.settingsFlag(settings::validatorFlags, settings::requireOptionalClosingTags)) {
    return 0;
  } else if (setting == 2 && !selfClosing) {
    if (engine.isXMLTypeDoc()) return 1;
    if (trimmedTagText(run).empty() || trimmedTagText(run).back() != u'/') return 2;
  } else if (setting != 2) {
    return static_cast<uint8_t>(setting);
  }
  // The element is complete with its start tag: a slash that may belong to an unquoted value is noted.
  if (isForeign()) return 2;
  std::u16string_view text = trimmedTagText(run);
  if (text.empty()) return 2;
  text.remove_suffix(1);
  while (!text.empty() && u16::isHtmlSpace(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.back() != u'"' && text.back() != u'\'') notes |= noteTrailingSlash;
  return 2;
}

void applyEndTagSettings(MarkupRun &run, ValEngine &engine) {
  TokenRecord &t = token(run);
  if (t.candidates.inarray == 0 || !t.candidates[0]) return;
  const std::u16string_view name = elementName(run);
  TagStore &first = *t.candidates[0];
  bool ignore = first.getInt(1) > 0;
  if (equalsNoCase(name, u"textarea") && isHtml5Assumed(engine) && !engine.xmlDocument &&
      engine.xmlDeclarationCount() == 0)
    ignore = ignore || !isInForeignElement(engine);
  bool rawText = ignore && !(t.tagByte & tagSelfClosing);
  uint32_t notes = 0;
  t.endTagMode = decideEndTagMode(run, engine, first.getInt(0), notes);
  t.noAttributesWarning = first.getInt(3) == 1 ? 1 : 0;
  bool conflictReported = false;
  for (uint64_t i = 1; i < t.candidates.inarray; ++i) {
    TagStore *record = t.candidates[i];
    if (!record) continue;
    if (record->getInt(3) == 1) t.noAttributesWarning = 1;
    const uint8_t mode = decideEndTagMode(run, engine, record->getInt(0), notes);
    if (mode != t.endTagMode && !conflictReported) {
      conflictReported = true;
      printStyleWarning(run, engine, 0, markupids::msgConflictingEndTagRules, nullptr, name, {}, 0);
      t.endTagMode = 1;
    }
    if ((record->getInt(1) > 0) != ignore) {
      warnIgnoreConflict(run, engine, name);
      rawText = false;
    }
  }
  if (notes) reportSelfClosingMisuse(run, engine, notes);
  TokenRecord &current = token(run);
  if (rawText && current.tagParts.part0)
    run.scanner.startRawText(current.tagParts.part0->name, run.scanner.tagStartLocation.line);
}

void reportSelfClosingMisuse(MarkupRun &run, ValEngine &engine, uint32_t notes) {
  const std::u16string_view name = elementName(run);
  const Location where = elementNameLocation(run);
  if (notes & noteSelfClosedNeedsEndTag) {
    const bool xml = engine.isXMLTypeDoc();
    const int32_t flagNumber = run.xhtmlEndTagFlagNumber;
    const bool silenced = xml && flagNumber >= 0 && engine.settings &&
                          !engine.settings->validator.getProgramFlag(static_cast<uint32_t>(flagNumber));
    if (!silenced) {
      StrStore text;
      if (xml && flagNumber >= 0) text.appendChar(u'[').appendInt(flagNumber).appendText(u"] ");
      appendMarkupText(xml ? MarkupMessage::selfClosedShouldHaveEndTag : MarkupMessage::selfClosedMustHaveEndTag,
                       {name}, text);
      if (xml) text.appendWord(markupSentence(MarkupSentence::xhtmlEndTagNote));
      engine.printErrorArgs(markupids::msgCheckerText, &where, text.c_str(), nullptr);
    }
  }
  if (!(notes & noteTrailingSlash)) return;
  if (!(engine.docTypeFlags & 0x100) || isForeignDocument(engine) || engine.isXMLTypeDoc() ||
      !isVoidElement(name))
    return;
  if (incrementCounter(engine, u"void_element_minimized_warning_msgcount") > markupids::voidTrailingSlashLimit) return;
  StrStore text;
  appendMarkupText(MarkupMessage::voidTrailingSlash, {name}, text);
  appendExtendedInfo(engine, text, markupSentence(MarkupSentence::trailingSlashAdvice));
  appendMessageLimitNote(text, markupids::voidTrailingSlashLimit);
  Location at = where;
  const std::u16string_view tagText = token(run).text.view();
  if (!tagText.empty() && tagText.back() == u'/') {
    token(run).text.getLocation(at, static_cast<int64_t>(tagText.size() - 1), StrStoreEx::locationOfRun);
    at.length = 1;
  }
  const MessageEntry &entry = markupMessage(MarkupMessage::voidTrailingSlash);
  const int32_t answer = program_messages::addMessage(*engine.interpreter, 1, entry.id, ValEngine::requestWarning,
                                                      entry.category, text, &at);
  if (answer & 1) decrementCounter(engine, u"void_element_minimized_warning_msgcount");
}

void reportSelfClosingNonVoid(MarkupRun &run, ValEngine &engine) {
  const std::u16string_view name = elementName(run);
  const StructureStore *structure = engine.structure();
  if (name.empty() || isVoidElement(name) || isSvgOrMath(name) || !structure ||
      structure->isInListedAncestor() || !insideHtmlElement(*structure))
    return;
  const int32_t html5 = (engine.docTypeFlags & 0x40000) && !isForeignDocument(engine) ? 1 : 0;
  const int32_t id = (engine.isXMLTypeDoc() ? markupids::idSelfClosingNonVoidXml : markupids::idSelfClosingNonVoid) +
                     html5;
  StrStore text;
  const StrStore nameText(name.size() + 1, name);
  appendMarkupText(engine.configuration && engine.configuration->findFirstByName(CfgStore::tableTags, nameText) >= 0
                       ? MarkupMessage::selfClosingNonVoidKnown
                       : MarkupMessage::selfClosingNonVoid,
                   {name}, text);
  appendExtendedInfo(engine, text, markupSentence(MarkupSentence::foreignSelfClosingNote));
  const Location where = elementNameLocation(run);
  program_messages::addMessage(*engine.interpreter, 1, id, ValEngine::requestError, 0, text, &where);
}

void addStartTagToStructure(MarkupRun &run, ValEngine &engine) {
  TokenRecord &t = token(run);
  StructureStore *structure = engine.structure();
  if (!structure || !t.tagParts.part0 || t.tagParts.partCount == 0) return;
  const bool implied = (t.tagWord & tagImplied) != 0;
  StructureItem item;
  item.kind = implied ? StructureItem::impliedStartTag : StructureItem::startTag;
  if (implied) item.itemFlags |= StructureItem::implied;
  item.name = &t.tagParts.part0->name;
  item.slot = 0;
  // An element whose end tag was left undecided (no record of it) is entered as one that needs its end tag.
  item.endTagRule = t.endTagMode == 0xff ? static_cast<int32_t>(StructureItem::endTagRequired) : t.endTagMode;
  // The self-closing mark and the unknown-or-inactive mark belong to the element's second flag word: in the first,
  // 0x40 would make the element count as content (a heading holding only <br /> would not be empty).
  const uint32_t unknown = t.unknownMark ? static_cast<uint32_t>(tagReportedUnknown) : 0u;
  t.unknownMark = 0;
  KZNodeClass *node = structure->add(item);
  // The element keeps the start tag's second flag word (colon name, self-closing, unknown custom element); a new
  // element holds no second flags of its own yet.
  if (node) node->setSecondFlags(t.tagByte | unknown);
  t.tagParts.structureRecord = item.record;
  t.tagParts.structureElement = t.tagParts.structureRecord ? node : nullptr;
  if (equalsNoCase(elementName(run), u"body")) run.tree.bodyOpen = 1;
  if (run.spelling.bufferedSpelling) flushSpellTextAtStartTag(run, engine);
}

void flushSpellTextAtStartTag(MarkupRun &run, ValEngine &engine) {
  TokenRecord &t = token(run);
  const std::u16string_view name = elementName(run);
  if (t.endTagMode == 2) {
    if (!equalsNoCase(name, u"wbr")) engine.flushPendingSpellingText();
    return;
  }
  if (isInlineElement(name)) return;
  if (t.tagParts.structureElement) t.tagParts.structureElement->addSecondFlags(nodeWordBoundary);
  engine.flushPendingSpellingText();
}

void markRecordAttributeFlags(MarkupRun &run, ValEngine &engine) {
  TokenRecord &t = token(run);
  const std::u16string_view name = elementName(run);
  if ((engine.runFlags & ValEngine::runProgramFlag2) && name.size() >= 2 &&
      u16::compareNoCaseN(name.data(), u"cf", 2) == 0) {
    t.attributesUnchecked = 1;
    return;
  }
  if (!engine.configuration || t.candidates.inarray == 0) return;
  bool allIgnore = true;
  bool allUnknown = true;
  for (uint64_t i = 0; i < t.candidates.inarray; ++i) {
    const TagStore *record = t.candidates[i];
    const TagAttributeInfo *info = record ? engine.configuration->getTagAttributeInfo(record->id) : nullptr;
    const int32_t flags = info ? info->flags : 0;
    if (!(flags & TagAttributeInfo::hasIgnoreAll)) allIgnore = false;
    if (!(flags & TagAttributeInfo::hasIgnoreUnknown)) allUnknown = false;
  }
  t.attributesUnchecked = allIgnore ? 1 : 0;
  t.unknownAttributesAllowed = allUnknown ? 1 : 0;
}

} // namespace markup
