// End tags: the end tag is matched with the open elements of the structure, elements whose end tags it implies are
// closed first, the matched element is closed, its end-tag programs run and what is wrong is reported (invalid text,
// case, stray end tags with the reason, containment and nesting errors).
//
// Cost per end tag: a climb from the current element to the matched one, a lookup of the per-element programs
// through the function index, and no subtree search: the elements left open below the closed one are counted by
// the structure (StructureStore::markLeftOpen), so reporting them costs nothing when there are none.
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "base/exception.h"
#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "base/value_syntax.h"
#include "engine/api/settings_flags.h"
#include "engine/config/cfg_store.h"
#include "engine/core/event_kinds.h"
#include "engine/core/message_report.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_store.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/attribute_checks.h"
#include "engine/markup/end_tags.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_messages.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/name_rules.h"
#include "engine/markup/start_tags.h"
#include "engine/markup/token_dispatch.h"
#include "engine/markup/token_record.h"
#include "engine/program/program_store.h"
#include "engine/rules/document_services.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace markup {

namespace {

using List = std::initializer_list<std::u16string_view>;

// The end tag's program of a configured tag: its text, and the integer that enables it.
constexpr int64_t endTagProgramIndex = 2;
constexpr int64_t endTagProgramEnabled = 6;
// The structure's end-tag rule of an element (slot 0) and its entry in the tag table (slot 1).
constexpr int16_t endTagRequiredRule = 0;
constexpr int16_t noEndTagRule = 2;
// The per-element event programs of an end tag, and the name prefixes the case check passes over.
constexpr std::u16string_view endTagPreEvent = u"onEndTagPre_";
constexpr std::u16string_view endTagEvent = u"onEndTag_";
constexpr std::u16string_view jspPrefix = u"jsp:";
constexpr std::u16string_view coldFusionPrefix = u"cf";

bool isHeading(std::u16string_view name) {
  return name.size() == 2 && (name[0] == u'h' || name[0] == u'H') && name[1] >= u'1' && name[1] <= u'6';
}

// Whether name begins with prefix (lower case, led by a letter no other unit lowers to), ignoring case: the first
// unit is tested here, where most names already differ.
bool beginsWithLetterPrefix(std::u16string_view name, std::u16string_view prefix) {
  return !name.empty() && (name[0] | 0x20) == prefix[0] && beginsNoCase(name, prefix);
}

bool hasUpperCase(std::u16string_view text) {
  for (char16_t c : text)
    if (u16::isUpper(c)) return true;
  return false;
}

// The mark of text that the dissection left unplaced in a part.
bool hasUnplacedText(const TagDis &part) { return part.spareByte != 0; }

// The end tag as dissected: from its parts when the dissection made any, otherwise read from the token text (the
// same cut: the name part is the slash and the name, then the words that follow, a final "/" left out).
struct EndTagText {
  int64_t partCount = 0;
  bool unplaced = false;          // the name part carries the unplaced-text mark
  bool selfClosing = false;       // "</x/>"
  bool attributeHasValue = false; // the first attribute part
  bool attributeUnplaced = false;
  const StrStoreEx *located = nullptr;  // where the name part's characters are
  size_t nameStart = 0, nameLength = 0; // the name part (slash included) in located
  const StrStoreEx *attributeLocated = nullptr;
  size_t attributeStart = 0, attributeLength = 0; // the first attribute's name
};

bool isNameEnd(char16_t c) { return u16::isHtmlSpace(c) || c == u'/' || c == u'='; }

EndTagText readEndTagTextFromToken(const TokenRecord &t, std::u16string_view trimmed);

EndTagText readEndTagText(const TokenRecord &t, std::u16string_view trimmed) {
  EndTagText out;
  const TagDisArray &parts = t.tagParts;
  if (parts.partCount > 0 && parts.part(0)) {
    const TagDis &name = *parts.part(0);
    out.partCount = parts.partCount;
    out.unplaced = hasUnplacedText(name);
    out.selfClosing = (t.tagByte & tagSelfClosing) != 0;
    out.located = &name.name;
    out.nameLength = name.name.view().size();
    if (const TagDis *first = parts.part(1); first && parts.partCount > 1) {
      out.attributeHasValue = first->hasValue != 0;
      out.attributeUnplaced = hasUnplacedText(*first);
      out.attributeLocated = &first->name;
      out.attributeLength = first->name.view().size();
    }
    return out;
  }
  return readEndTagTextFromToken(t, trimmed);
}

// The end tag read from the token text, for a tag that the dissection made no parts of.
[[gnu::noinline]] EndTagText readEndTagTextFromToken(const TokenRecord &t, std::u16string_view trimmed) {
  EndTagText out;
  const std::u16string_view all = t.text.view();
  const size_t base = static_cast<size_t>(trimmed.data() - all.data());
  std::u16string_view rest = trimmed;
  while (!rest.empty() && u16::isHtmlSpace(rest.back())) rest.remove_suffix(1);
  if (rest.size() > 1 && rest.back() == u'/') {
    out.selfClosing = true;
    rest.remove_suffix(1);
  }
  out.located = &t.text;
  out.attributeLocated = &t.text;
  out.nameStart = base;
  size_t i = 1;
  while (i < rest.size() && !isNameEnd(rest[i])) ++i;
  out.nameLength = i;
  out.partCount = 1;
  bool first = true;
  while (i < rest.size()) {
    while (i < rest.size() && (u16::isHtmlSpace(rest[i]) || rest[i] == u'/')) ++i;
    if (i >= rest.size()) break;
    const size_t start = i;
    while (i < rest.size() && !isNameEnd(rest[i])) ++i;
    size_t end = i;
    bool value = false;
    size_t j = i;
    while (j < rest.size() && u16::isHtmlSpace(rest[j])) ++j;
    if (j < rest.size() && rest[j] == u'=') {
      value = true;
      ++j;
      while (j < rest.size() && u16::isHtmlSpace(rest[j])) ++j;
      if (j < rest.size() && (rest[j] == u'"' || rest[j] == u'\'')) {
        const char16_t quote = rest[j++];
        while (j < rest.size() && rest[j] != quote) ++j;
        if (j < rest.size()) ++j;
      } else {
        while (j < rest.size() && !u16::isHtmlSpace(rest[j])) ++j;
      }
      i = j;
    }
    if (end == start && !value) {
      ++i; // a lone character that starts no name
      end = i;
    }
    if (first) {
      out.attributeStart = base + start;
      out.attributeLength = end - start;
      out.attributeHasValue = value;
      first = false;
    }
    ++out.partCount;
  }
  return out;
}

// Appends count characters of source from first, with their locations when the source has them.
void appendLocated(StrStoreEx &out, const StrStoreEx *source, size_t first, size_t count) {
  if (!source || count == 0) return;
  if (!source->runs && (source->stateFlags & StrStoreEx::hasStartLocation)) {
    // A source located by its start alone (a tag on one line): the characters and the place of the first, as
    // appendRange records them, without its general path.
    const uint64_t at = out.length;
    out.appendChars(source->c_str() + first, count);
    out.setLocationAt(at, source->startLocation.movedOn(static_cast<int64_t>(first)));
    return;
  }
  if (source->hasLocationData()) {
    out.appendRange(*source, first, first + count - 1, 0);
  } else {
    const std::u16string_view text = source->view().substr(first, count);
    out.appendUnicodeString(text);
  }
}

// The end tag's place for messages: its first character (its second when the first has no line).
Location endTagLocation(const TokenRecord &t) {
  Location where;
  t.text.getLocation(where, 0, StrStoreEx::locationOfRun);
  if (where.line < 1 && t.text.length > 1) t.text.getLocation(where, 1, StrStoreEx::locationOfRun);
  return where;
}

KZNodeClass *findOpenElement(const StructureStore &structure, std::u16string_view name) {
  for (KZNodeClass *node = structure.currentNode; node && node != &structure; node = node->parent) {
    if (!node->isElement) continue;
    const std::u16string_view open = node->elementNameView();
    if (open.size() == name.size() && equalsNoCase(open, name)) return node;
  }
  return nullptr;
}

bool isOpen(const StructureStore &structure, const KZNodeClass *element) {
  for (const KZNodeClass *node = structure.currentNode; node && node != &structure; node = node->parent)
    if (node == element) return true;
  return false;
}

// Whether the element's required end tag counts as missing (the nesting-error test of the document kind).
bool endTagMissing(const ValEngine &engine, const StructureStore &structure, const KZNodeClass *element) {
  const StructureNode *record = structure.recordOf(element);
  if (!record || record->endTagRules[0] != endTagRequiredRule || (element->secondFlags() & tagNestingReported)) return false;
  if (engine.isXMLTypeDoc()) return !(element->flags & (KZNodeClass::closedByImpliedEnd | KZNodeClass::closedByEndTag));
  return !(element->secondFlags() & tagClosed);
}

// The elements between the current node and the element about to be closed stay open inside it: they are marked,
// so that the nesting report finds them without searching.
void markElementsLeftOpen(ValEngine &engine, StructureStore &structure, const KZNodeClass *closing) {
  if (structure.currentNode == closing) return; // the usual end tag: nothing stays open inside it
  std::vector<KZNodeClass *> chain;
  for (KZNodeClass *node = structure.currentNode; node && node != closing && node != &structure; node = node->parent)
    if (node->isElement && endTagMissing(engine, structure, node)) chain.push_back(node);
  structure.markLeftOpen(chain);
}

// " at line L" and ", column C" when positive; nothing without a line.
void appendPlace(StrStore &text, const Location &where) { where.formatLineColumn(text, 1); }

// The worded errors of the end tags (type 16, no category).
void addEndTagMessage(ValEngine &engine, int32_t msgid, const StrStore &text, const Location &where) {
  reportMessage(engine, MessageReport(MsgRecord::typeError, text.c_str(), engine.engineMessageId(msgid), &where));
}

// One nesting error: the element's end tag should have come before the end tag of matchedName.
void reportNestingError(ValEngine &engine, const KZNodeClass *element, std::u16string_view matchedName, bool implied,
                        const StrStoreEx &name, const Location &where) {
  const std::u16string_view missing = elementNameOf(element);
  Location start;
  element->getLocation(start);
  StrStore line;
  line.appendInt64(start.line < 1 ? 0 : start.line);
  if (start.column != 0) appendMarkupText(MarkupSentence::columnSentence, {NumberArg(start.column)}, line);
  StrStore text;
  appendMarkupText(implied ? MarkupMessage::nestingErrorImplied : MarkupMessage::nestingErrorHere,
                   {missing, line.view(), matchedName}, text);
  const bool terminal = (element->secondFlags() & tagTerminalNesting) != 0;
  appendMarkupText(terminal ? MarkupSentence::terminalNesting : MarkupSentence::nesting, {}, text);
  int32_t msgid = -1;
  if (equalsNoCase(missing, u"form")) msgid = markupids::idNestingErrorForm;
  if (equalsNoCase(name.view(), u"form") && equalsNoCase(missing, u"td")) msgid = markupids::idNestingErrorFormTd;
  addEndTagMessage(engine, msgid, text, where);
  engine.addParsingProblemMessage(text, &where);
}

// An error of the end tag at its place, with its name (or none).
[[gnu::noinline, gnu::cold]] void reportEndTagError(ValEngine &engine, int32_t msgid, const TokenRecord &t,
                                                    const StrStoreEx *name) {
  const Location where = endTagLocation(t);
  if (name)
    engine.printErrorArgs(msgid, &where, name, nullptr);
  else
    engine.printErrorArgs(msgid, &where, static_cast<const char16_t *>(nullptr), nullptr);
}

// The text after the name of an end tag: a space after its slash, or parts that do not belong in an end tag.
[[gnu::noinline, gnu::cold]] void reportEndTagExtraText(ValEngine &engine, const EndTagText &parts,
                                                        std::u16string_view namePart, StrStoreEx &name,
                                                        const TokenRecord &t) {
  const Location where = endTagLocation(t);
  bool onlySpace = false;
  if (namePart == u"/" && parts.attributeLength > 0) {
    appendLocated(name, parts.attributeLocated, parts.attributeStart, parts.attributeLength);
    StrStore shown(u"/");
    shown.appendStore(name);
    engine.printErrorArgs(markupids::msgEndTagSpaceAfterSlash, &where, &shown, nullptr);
    onlySpace = !parts.attributeHasValue && !parts.attributeUnplaced && parts.partCount <= 2;
  }
  if (!onlySpace) {
    StrStore shown(u"/");
    shown.appendStore(name);
    engine.printErrorArgs(markupids::msgEndTagInvalidText, &where, &shown, nullptr);
  }
}

// An HTML end tag of head or body (name has four units) that matches no open element: the start tag it implies is
// added when the document is at that point. The open element it matches now, if any.
[[gnu::noinline]] KZNodeClass *implyStartTagForEndTag(MarkupRun &run, ValEngine &engine, StructureStore &structure,
                                                      const StrStoreEx &name) {
  const bool noneOpen = structure.currentNode == &structure;
  const std::u16string_view current = elementNameOf(structure.currentNode);
  if (equalsNoCase(name.view(), u"head") && noneOpen) {
    implyStartTag(run, engine, u"head", &name, ImpliedStartCause::endTag);
  } else if (equalsNoCase(name.view(), u"body") && !(run.tree.bodyFlags & bodyOpenFlag) && isHtml4OrHigherAssumed(engine) &&
             (noneOpen || equalsNoCase(current, u"html") || equalsNoCase(current, u"head"))) {
    implyStartTag(run, engine, u"body", &name, ImpliedStartCause::endTag);
  }
  return findOpenElement(structure, name.view());
}

// The structure closed another element than the end tag matched: an internal fault.
[[noreturn, gnu::noinline, gnu::cold]] void throwWrongElementClosed(const KZNodeClass *matched,
                                                                    const KZNodeClass *closed) {
  StrStore text(u"ValEngine::validateEndTag(): tagbeingclosed is \"");
  Location start;
  matched->getLocation(start);
  text.appendUnicodeString(elementNameOf(matched)).appendText(u"\" (line: ");
  text.appendInt64(start.line < 1 ? 0 : start.line).appendText(u") but closing ");
  if (closed)
    text.appendChar(u'"').appendUnicodeString(elementNameOf(closed)).appendChar(u'"');
  else
    text.appendText(u"(null)");
  throw Exception(text.c_str());
}

} // namespace

void validateEndTag(MarkupRun &run, ValEngine &engine, std::u16string_view trimmed, bool implied) {
  try {
    TokenRecord &t = *run.currentToken;
    engine.eventKind = EventKind::endTag;
    prepareTagParts(run, engine, DissectKind::endTag, DissectReporting::report);
    if (trimmed.empty() || trimmed.front() != u'/') return;
    const EndTagText parts = readEndTagText(t, trimmed);
    if (parts.partCount <= 0) return;
    const std::u16string_view namePart = parts.located->view().substr(parts.nameStart, parts.nameLength);
    t.tagByte &= ~static_cast<uint32_t>(tagIgnoredColon);
    if (namePart.find(u':') != std::u16string_view::npos &&
        engine.settingsFlag(settings::validatorFlags2, settings::ignoreTagsWithColons))
      t.tagByte |= tagIgnoredColon;

    // NAME, with its locations, in the token's work text (each token has its own, so an implied end tag handled in
    // the middle leaves it alone).
    StrStoreEx &name = t.tagParts.workText;
    name.clear();
    if (parts.nameLength > 1) appendLocated(name, parts.located, parts.nameStart + 1, parts.nameLength - 1);
    if (parts.partCount > 1 || parts.unplaced) reportEndTagExtraText(engine, parts, namePart, name, t);

    StructureStore *structure = engine.structure();
    KZNodeClass *matched = nullptr;
    if (structure && !name.isEmpty()) {
      matched = findOpenElement(*structure, name.view());
      if (matched && !implied && (matched->flags & KZNodeClass::implied) && engine.isXMLTypeDoc()) matched = nullptr;
      if (!matched && name.length == 4 && !engine.isXMLTypeDoc() && isHtml5OrHigherAssumed(engine))
        matched = implyStartTagForEndTag(run, engine, *structure, name);
    }

    checkEndTagCase(engine, name, matched, t);
    if (parts.selfClosing) reportEndTagError(engine, markupids::msgEndTagSelfClosing, t, &name);
    if (name.isEmpty()) {
      reportEndTagError(engine, markupids::msgMissingEndTag, t, nullptr);
      return;
    }
    if (!matched || !structure) {
      reportStrayEndTag(*run.currentToken, engine, name);
      return;
    }
    closeOptionalEndTags(run, engine, name);

    // A program of the end tag may have ended the element already: then there is nothing left to close.
    if (isOpen(*structure, matched)) {
      markElementsLeftOpen(engine, *structure, matched);
      StructureItem item;
      item.kind = StructureItem::endTag;
      item.name = &name;
      item.closes = matched; // the store closes it without a search of its own when it is the current element
      item.itemFlags = implied ? StructureItem::implied : StructureItem::endTagPresent;
      KZNodeClass *closed = structure->add(item);
      if (closed != matched) throwWrongElementClosed(matched, closed);
    }
    if (run.spelling.bufferedSpelling) flushSpellTextRun(run, engine);
    run.tree.lastClosedElement = matched;
    if (implied) t.tagByte |= impliedTokenBit;
    runEndTagPrograms(run, engine, matched, name);
    matched->addSecondFlags(tagClosed);
    reportNestingErrors(*run.currentToken, engine, matched, implied, name);
  } catch (const Exception &caught) {
    StrStore text(markupids::endTagErrorPrefix);
    text.appendUnicodeString(caught.message());
    throw Exception(text.c_str());
  }
}

namespace {

[[gnu::noinline]] void checkEndTagCaseFully(ValEngine &engine, const StrStoreEx &name, KZNodeClass *matched,
                                            const TokenRecord &token) {
  const std::u16string_view view = name.view();
  bool compareWithStart = matched && beginsWithLetterPrefix(view, jspPrefix);
  if (!compareWithStart) {
    if (beginsWithLetterPrefix(view, coldFusionPrefix) &&
        engine.settingsFlag(settings::validatorFlags, settings::cfmlDocument))
      return;
    if (!engine.isXMLTypeDoc()) {
      // Only a name with an upper-case letter can be reported: the other tests are asked for such a name only.
      if (!hasUpperCase(view) || (token.tagByte & tagIgnoredColon)) return;
      const StructureStore *structure = engine.structure();
      const KZNodeClass *current = structure ? structure->currentNode : nullptr;
      if (current && current->isElement && (current->secondFlags() & 0x2) && equalsNoCase(elementNameOf(current), view))
        return;
      if (!engine.settingsFlag(settings::validatorFlags, settings::requireLowercaseTags)) return;
      const TagDis *part0 = token.tagParts.partCount > 0 ? token.tagParts.part(0) : nullptr;
      if (part0 && (part0->flags & (TagDis::validatedMarkA | 0x100))) return;
      const Location where = endTagLocation(token);
      engine.printErrorArgs(markupids::msgNameNotLowerCase, &where, &name, nullptr);
      return;
    }
  }
  if (!matched) return;
  const std::u16string_view start = elementNameOf(matched);
  if (start.size() == view.size() && (start.empty() || start == view)) return;
  StrStore startName;
  startName.appendUnicodeString(start);
  const Location where = endTagLocation(token);
  engine.printErrorArgs(markupids::msgEndTagCaseMismatch, &where, &name, startName.c_str());
}

} // namespace

void checkEndTagCase(ValEngine &engine, const StrStoreEx &name, KZNodeClass *matched, const TokenRecord &token) {
  // Most end tags, led by neither of the prefixes' letters, have nothing to report: in HTML a name in lower case, in
  // XML a name spelt as its start tag's.
  const std::u16string_view view = name.view();
  if (!view.empty()) {
    const char16_t first = view[0] | 0x20;
    if (first != jspPrefix[0] && first != coldFusionPrefix[0]) {
      if (!engine.isXMLTypeDoc()) {
        if (!hasUpperCase(view)) return;
      } else if (matched && elementNameOf(matched) == view) {
        return;
      }
    }
  }
  checkEndTagCaseFully(engine, name, matched, token);
}

namespace {

// What an end tag does before it is matched, by element name: the open elements it ends first, or the body flags it
// clears.
enum class EndRule : uint8_t {
  none,
  closesParagraph,
  dl,
  html,
  list,
  ruby,
  select,
  row,
  tableSection,
  table,
  body,
  math,
  mathText
};

// endRuleLetters below holds the first letters of these names.
const NameRules<EndRule> endRules = NameRules<EndRule>()
                                        .add(EndRule::closesParagraph, {u"div", u"td", u"th"})
                                        .add(EndRule::dl, {u"dl"})
                                        .add(EndRule::html, {u"html"})
                                        .add(EndRule::list, {u"menu", u"ol", u"ul"})
                                        .add(EndRule::ruby, {u"ruby"})
                                        .add(EndRule::select, {u"select"})
                                        .add(EndRule::row, {u"tr"})
                                        .add(EndRule::tableSection, {u"thead", u"tbody", u"tfoot"})
                                        .add(EndRule::table, {u"table"})
                                        .add(EndRule::body, {u"body"})
                                        .add(EndRule::math, {u"math"})
                                        .add(EndRule::mathText, {u"mtext", u"mi", u"mo", u"mn", u"ms"});

// The first letters of the names endRules holds, by bit (bit 0 'a'): another ASCII first unit has no rule.
constexpr uint32_t endRuleLetters = [] {
  uint32_t letters = 0;
  for (const char16_t c : u"bdhmorstu") letters |= c ? 1u << (c - u'a') : 0;
  return letters;
}();

EndRule endRuleOf(std::u16string_view name) {
  if (!name.empty() && name[0] < 0x80) {
    const char16_t first = name[0] | 0x20;
    if (first < u'a' || first > u'z' || !((endRuleLetters >> (first - u'a')) & 1)) return EndRule::none;
  }
  return endRules.find(name, EndRule::none);
}

// Closes the current element once when its name is in names.
[[gnu::noinline]] void closeCurrentIfNamed(MarkupRun &run, ValEngine &engine, const StructureStore &structure,
                                           const StrStoreEx &name, List names) {
  const KZNodeClass *current = structure.currentNode;
  if (current && current != &structure && current->isElement && inList(elementNameOf(current), names))
    closeImpliedElement(run, engine, &name, ImpliedEndCause::endTag);
}

} // namespace

namespace {

constexpr uint8_t endTagPreEventBit = 0x1;
constexpr uint8_t endTagEventBit = 0x2;

[[gnu::noinline]] uint8_t readEndTagEvents(MarkupRun &run, const KZProgramStore *functions) {
  run.elementEvents.endTagEventTable = functions;
  run.elementEvents.endTagEvents = 0;
  if (functions && functions->hasFunctionPrefix(endTagPreEvent)) run.elementEvents.endTagEvents |= endTagPreEventBit;
  if (functions && functions->hasFunctionPrefix(endTagEvent)) run.elementEvents.endTagEvents |= endTagEventBit;
  return run.elementEvents.endTagEvents;
}

// The per-element end-tag events the current function table defines (most define none: no name is made for them).
uint8_t endTagEvents(MarkupRun &run, const ValEngine &engine) {
  const KZProgramStore *functions = engine.interpreter ? engine.interpreter->functionCursor.get() : nullptr;
  if (functions != run.elementEvents.endTagEventTable) [[unlikely]]
    return readEndTagEvents(run, functions);
  return run.elementEvents.endTagEvents;
}

} // namespace

void closeOptionalEndTags(MarkupRun &run, ValEngine &engine, const StrStoreEx &name) {
  const std::u16string_view view = name.view();
  if (endTagEvents(run, engine) & endTagPreEventBit) firePerElementEvent(run, engine, endTagPreEvent, view, 13);
  StructureStore *structure = engine.structure();
  if (!structure) return;
  auto closeIf = [&](List names) { closeCurrentIfNamed(run, engine, *structure, name, names); };
  switch (endRuleOf(view)) {
  case EndRule::closesParagraph: closeIf({u"p"}); break;
  case EndRule::dl: closeIf({u"dd", u"dt"}); break;
  case EndRule::html: closeIf({u"body"}); break;
  case EndRule::list: closeIf({u"li"}); break;
  case EndRule::ruby: closeIf({u"rp", u"rt"}); break;
  case EndRule::select: closeIf({u"optgroup", u"option"}); break;
  case EndRule::row: closeIf({u"td", u"th"}); break;
  case EndRule::tableSection:
    closeIf({u"td", u"th"});
    closeIf({u"tr"});
    break;
  case EndRule::table:
    closeIf({u"td", u"th"});
    closeIf({u"tr"});
    closeIf({u"thead", u"tbody", u"tfoot"});
    break;
  case EndRule::body: setBodyFlags(run.tree, 0, bodyOpenFlag); break;
  case EndRule::math: setBodyFlags(run.tree, 0, insideMathFlag); break;
  case EndRule::mathText:
    if (run.tree.bodyFlags & mathTextFlag) {
      setBodyFlags(run.tree, 0, mathTextFlag);
      engine.setAllHtmlCategoriesActive(false);
    }
    break;
  case EndRule::none: break;
  }
}

void flushSpellTextRun(MarkupRun &run, ValEngine &engine) {
  StructureStore *structure = engine.structure();
  if (!structure || !structure->currentNode) return;
  const KZNodeClass *last = structure->currentNode->getLastChildElement();
  if (!last || isInlineElement(elementNameOf(last))) return;
  StrStore &pending = engine.wordStatistics.pendingText;
  if (pending.isEmpty()) return;
  spellCheckText(run, engine, pending.view(), SpellText::plain);
  pending.clear();
}

namespace {

// The end of an unknown custom element: its content is checked as transparent content, unless the configuration's
// program for it clears bit 0x1 of "oetuce_flags" (a value of another kind asks for nothing).
[[gnu::noinline]] void endUnknownCustomElement(const MarkupEventTable &events, ValEngine &engine) {
  bool checkContent = true;
  if (events.defines(MarkupEvent::endTagUnknownCustomElement)) {
    engine.interpreter->variables.setInteger(u"oetuce_flags", 1);
    fireMarkupEvent(events, engine, MarkupEvent::endTagUnknownCustomElement, 5);
    if (const VarStore *flags = engine.interpreter->variables.find(std::u16string_view(u"oetuce_flags"))) {
      if (flags->isInteger())
        checkContent = (flags->integer & 1) != 0;
      else if (flags->isFloat())
        checkContent = (static_cast<int64_t>(flags->number) & 1) != 0;
      else if (flags->isString())
        checkContent = (parseLeadingInt(flags->text ? flags->text->c_str() : u"", nullptr) & 1) != 0;
      else
        checkContent = false;
    }
  }
  if (checkContent)
    documentServices().runContentRule(*engine.interpreter, markupids::transparentContentRule, 1,
                                      markupids::idTransparentContent);
}

} // namespace

void runEndTagPrograms(MarkupRun &run, ValEngine &engine, KZNodeClass *matched, const StrStoreEx &name) {
  StructureStore *structure = engine.structure();
  const StructureNode *record = structure ? structure->recordOf(matched) : nullptr;
  const int64_t slot = record ? record->endTagRules[1] : -1;
  TagStore *entry =
      slot >= 0 && engine.configuration ? engine.configuration->entryAt(CfgStore::tableTags, slot) : nullptr;
  if (entry) {
    if (entry->getInt(endTagProgramEnabled) > 0) {
      if (const KZProgramStore *program = entry->getProgram(endTagProgramIndex)) {
        InterpreterW &interpreter = *engine.interpreter;
        if (interpreter.runTokenizedProgram(program, programEndTag) && interpreter.errorInfo.hasError()) {
          interpreter.errorInfo.getText(engine.interpreterErrorText);
          const Location where = endTagLocation(*run.currentToken);
          engine.printErrorArgs(markupids::msgEndTagProgramError, &where, engine.interpreterErrorText.c_str(), nullptr,
                                static_cast<int32_t>(slot));
        }
      }
    }
  } else if (matched->secondFlags() & tagUnknownCustom) {
    endUnknownCustomElement(run.events, engine);
  }
  if (endTagEvents(run, engine) & endTagEventBit) firePerElementEvent(run, engine, endTagEvent, name.view(), 5);
}

void reportNestingErrors(TokenRecord &token, ValEngine &engine, KZNodeClass *matched, bool implied,
                         const StrStoreEx &name) {
  StructureStore *structure = engine.structure();
  if (!structure) return;
  const StructureNode *record = structure->recordOf(matched);
  if (!record || !record->holdsLeftOpen) return; // most elements close with nothing left open below them
  StructureStore::LeftOpenWalk walk(*structure, matched);
  KZNodeClass *element = walk.next();
  if (!element) return;
  const Location where = endTagLocation(token);
  const std::u16string_view matchedName = elementNameOf(matched);
  const MsgStore *store = engine.messages();
  for (; element; element = walk.next()) {
    const std::u16string_view missing = elementNameOf(element);
    if (equalsNoCase(missing, matchedName)) return;
    const bool terminal = (element->secondFlags() & tagTerminalNesting) != 0;
    element->addSecondFlags(tagNestingReported);
    walk.clear();
    // Past the error limit the list takes no more errors: the rest are only marked reported, up to a terminal one.
    if (!store || !store->errorLimitReached) reportNestingError(engine, element, matchedName, implied, name, where);
    if (terminal) {
      StrStore fatal;
      appendMarkupText(MarkupMessage::terminalNestingAbort, {missing}, fatal);
      addFatalMessage(engine, markupMessage(MarkupMessage::terminalNestingAbort).id, fatal.c_str(), &where);
      return;
    }
  }
}

void reportStrayEndTag(TokenRecord &token, ValEngine &engine, const StrStoreEx &name) {
  StructureStore *structure = engine.structure();
  if (!structure) return;
  const std::u16string_view view = name.view();
  const Location where = endTagLocation(token);
  const bool xml = engine.isXMLTypeDoc();

  enum class Reason { noStartTag, alreadyEnded, minimized, mustBeEmpty, neverStarted };
  KZNodeClass *earlier = structure->lastElementNamed(name, xml);
  Reason reason = Reason::noStartTag;
  if (earlier) {
    const StructureNode *record = structure->recordOf(earlier);
    if (earlier->childCount() > 0 || (earlier->flags & KZNodeClass::closedByEndTag))
      reason = Reason::alreadyEnded;
    else if (earlier->secondFlags() & elementSelfClosing)
      reason = Reason::minimized;
    else if (record && record->endTagRules[0] == noEndTagRule)
      reason = Reason::mustBeEmpty;
    else
      reason = Reason::neverStarted;
  }

  KZNodeClass *current = structure->currentNode;
  const bool explicitCurrent =
      current && current != structure && current->isElement && !(current->flags & KZNodeClass::implied);
  if (explicitCurrent) {
    // An element ended implicitly by the start tag of an element it cannot contain, and then this end tag: the
    // containment is what went wrong.
    if (KZNodeClass *child = structure->lastChildNamed(current, view)) {
      if ((child->flags & (KZNodeClass::implied | KZNodeClass::closedByImpliedEnd)) ==
          KZNodeClass::closedByImpliedEnd) {
        KZNodeClass *follower = child->getNextSibling(1);
        if (follower && !(follower->secondFlags() & tagContainmentReported)) {
          follower->addSecondFlags(tagContainmentReported);
          Location at;
          follower->getLocation(at);
          StrStore text;
          appendMarkupText(MarkupMessage::containmentError, {elementNameOf(follower), elementNameOf(child), view},
                           text);
          where.formatLineColumn(text, 0);
          appendMarkupText(MarkupSentence::containmentCause, {}, text);
          addEndTagMessage(engine, markupMessage(MarkupMessage::containmentError).id, text, at);
          if (equalsNoCase(view, u"p") && where.line > 0) {
            StrStore stray;
            appendMarkupText(MarkupMessage::possiblyStrayEndTag, {view}, stray);
            addEndTagMessage(engine, markupMessage(MarkupMessage::possiblyStrayEndTag).id, stray, where);
          }
          return;
        }
      }
    }
  }

  StrStore hint;
  bool headingHint = false;
  if (explicitCurrent) {
    const std::u16string_view currentName = elementNameOf(current);
    if (isHeading(view) && isHeading(currentName)) {
      headingHint = true;
      hint.appendChar(u' ');
      appendMarkupText(MarkupSentence::shouldThisBe, {currentName}, hint);
    } else {
      Location start;
      current->getLocation(start);
      StrStore started;
      if (start.line > 0)
        appendMarkupText(MarkupSentence::startedAt, {NumberArg(start.line), NumberArg(start.column)}, started);
      appendMarkupText(MarkupSentence::nextExpectedEndTag, {currentName, started.view()}, hint);
    }
  }

  StrStore text;
  int32_t msgid = -1;
  switch (reason) {
  case Reason::neverStarted:
    appendMarkupText(MarkupMessage::strayNeverStarted, {view}, text);
    text.appendStore(hint);
    break;
  case Reason::alreadyEnded: {
    if (equalsNoCase(view, u"p")) msgid = markupids::idStrayEndTagP;
    appendMarkupText(MarkupMessage::strayAlreadyEnded, {view}, text);
    if (engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo))
      appendMarkupText(MarkupSentence::allStartTagsEnded, {view}, text);
    appendMarkupText(MarkupSentence::lastStartTag, {elementNameOf(earlier)}, text);
    Location start;
    earlier->getLocation(start);
    if (earlier->flags & KZNodeClass::implied) {
      if (start.line > 0) {
        text.appendText(u" is an implied tag started by the tag");
        appendPlace(text, start);
        text.appendText(u" and");
      } else {
        text.appendText(u" is an implied tag and");
      }
    } else if (start.line > 0) {
      text.appendText(u" was started");
      appendPlace(text, start);
      text.appendText(u" and");
    }
    text.appendText(u" was ");
    const std::optional<Location> endTag = earlier->endTagLocation();
    const Location *end = endTag ? &*endTag : nullptr;
    const bool endKnown = end && end->line > 0;
    if (endKnown) {
      if (earlier->flags & KZNodeClass::closedByImpliedEnd) text.appendText(u"implicitly ");
      text.appendText(u"ended by the tag");
      appendPlace(text, *end);
    } else {
      text.appendText(u"ended by an implied end tag");
    }
    text.appendChar(u'.').appendStore(hint);
    break;
  }
  case Reason::noStartTag:
    appendMarkupText(MarkupMessage::strayNoStartTag, {view}, text);
    if (!headingHint) appendExtendedInfo(engine, text, markupSentence(MarkupSentence::invalidEndTagAdvice));
    text.appendStore(hint);
    break;
  case Reason::mustBeEmpty:
    if (!structure->isInListedAncestor() && isHtmlOrXhtmlDocument(engine) && isVoidElement(view)) {
      appendMarkupText(MarkupMessage::voidElementEndTag, {view}, text);
      if (engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo)) {
        appendMarkupText(MarkupSentence::voidEndTagAdvice, {}, text);
        engine.appendVisitForMoreInfo(text, markupids::voidElementsPage, 0);
      }
    } else {
      appendMarkupText(MarkupMessage::emptyElementEndTag, {view}, text);
    }
    break;
  case Reason::minimized:
    appendMarkupText(isHtmlOrXhtmlDocument(engine) && equalsNoCase(view, u"a") ? MarkupMessage::minimizedAnchorEndTag
                                                                               : MarkupMessage::minimizedEndTag,
                     {view}, text);
    break;
  }
  engine.addParsingProblemMessage(text, &where);
  addEndTagMessage(engine, msgid, text, where);
}

} // namespace markup
