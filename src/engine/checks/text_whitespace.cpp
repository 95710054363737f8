// runProgram(42): element text that begins or ends with white space ("[118]" messages), at the end tag of the
// element; link text has its own wording, ids and limit.
//
// The text is the closed element's text content as getValueString(32) reads it. The check needs only its first and
// last units and whether it is HTML white space only, and those come from the summaries of closed elements
// (checks_run.h): the text is never put together, so an end tag costs the same however large or deep its element is.
#include <cstdint>
#include <string>
#include <string_view>

#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/checks_run.h"
#include "engine/checks/structure_support.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/values/message_notes.h"

namespace checks {

namespace {

using View = std::u16string_view;

struct TextKind {
  View word;
  int64_t limit;
  int32_t beginsId;   // begins (and perhaps ends) with white space
  int32_t endsOnlyId; // ends only
};

constexpr TextKind linkText{u"link text", 10, checks_ids::msgLinkTextBeginsWithWhitespace,
                            checks_ids::msgLinkTextEndsWithWhitespace};
constexpr TextKind titleText{u"text content", 5, checks_ids::msgTitleBeginsWithWhitespace,
                             checks_ids::msgTitleEndsWithWhitespace};
constexpr TextKind otherText{u"text content", 5, checks_ids::msgTextBeginsWithWhitespace,
                             checks_ids::msgTextEndsWithWhitespace};

// Whether the chain of first (or last) children below element, as long as each is an element, holds an img.
bool chainHoldsImage(const KZNodeClass &element, bool last) {
  for (const KZNodeClass *node = &element; node->childCount();) {
    const KZNodeClass *child = node->childAt(last ? node->childCount() - 1 : 0);
    if (!child || !child->isElement) return false;
    if (markup::equalsNoCase(child->elementNameView(), u"img")) return true;
    node = child;
  }
  return false;
}

// Where the text content begins, as getValueString(32) places it: its first unit, else the current tag's name.
Location textPlace(InterpreterW &in, const KZNodeClass &element, const ElementSummary &summary) {
  Location where;
  where.setUnknown();
  if (!summary.markedText) { // a marked piece leaves the text without places
    StrStoreEx text;
    firstTextPiece(element)->getLocatedText(text);
    if (!text.isEmpty()) text.getLocation(where, int64_t{0}, StrStoreEx::locationSpan);
  }
  if (where.line < 0) in.getTagName().getStartLocation(where);
  return where;
}

void appendWhitespaceAdvice(const InterpreterW &in, StrStore &text, int64_t limit) {
  appendChecksSentence(text, extendedInfo(in) ? ChecksSentence::whitespaceAdviceMore : ChecksSentence::whitespaceAdvice,
                       {});
  if (limit <= 0) return;
  text.appendChar(u' ');
  values::appendMessageLimitNote(text, static_cast<uint64_t>(limit));
}

} // namespace

// runProgram(42).
void checkTextWhitespace(InterpreterW &in) {
  // Only a close program has the text of an element (getValueString(32) records the error elsewhere). Program flag
  // 118 switches the check off; it is read once the text is known to need a message (reading it costs more than
  // the test of the text).
  if (!(in.programTypeMask & programEndTag) || in.errorInfo.hasError()) {
    if (programFlagSet(in, 118)) in.checkProgramType(programEndTag, u"getValueString(30/32)");
    return;
  }
  const View tag = currentTagName(in);
  const KZNodeClass *element = elementClosedAs(in, tag);
  if (!element) return;
  ValEngine &engine = *in.engine;
  const ElementSummary summary = summaryOf(engine, *element);
  if (!summary.hasTextPiece) return;
  const bool begins = summary.beginsWithSpace;
  bool ends = summary.endsWithSpace;
  if (!begins && !ends) return;
  if (begins && ends && !summary.textBeyondHtmlSpace) return;
  if (!programFlagSet(in, 118)) return;

  const bool link = markup::equalsNoCase(tag, u"a");
  if (link) {
    // Link text around block content is left alone: the block below the current node's last child element.
    const StructureStore *structure = engine.structure();
    const KZNodeClass *last = structure && structure->currentNode ? structure->currentNode->getLastChildElement()
                                                                 : nullptr;
    if (last && summaryOf(engine, *last).linkBlockBelow) return;
  }
  const TextKind &kind = link ? linkText : markup::equalsNoCase(tag, u"title") ? titleText : otherText;
  std::u16string named(tag);
  StrStore text;
  ChecksMessage message;
  int32_t id;
  if (begins) {
    if (link && chainHoldsImage(*element, false)) return; // white space next to an image
    if (link && ends && chainHoldsImage(*element, true)) ends = false;
    id = kind.beginsId;
    named.append(StrStore(static_cast<int64_t>(id)).view());
    if (incrementNamedCounter(in, u"beginswithwhitespace", named, ends ? u"_msgcount_andends" : u"_msgcount") >
        kind.limit)
      return;
    message = ChecksMessage::textBeginsWithWhitespace;
    text = checksText(message, {kind.word, tag, ends ? View(u"and ends ") : View()});
  } else {
    if (link && chainHoldsImage(*element, true)) return;
    id = kind.endsOnlyId;
    named.append(StrStore(static_cast<int64_t>(id)).view());
    if (incrementNamedCounter(in, u"endswithwhitespace", named, u"_msgcount") > kind.limit) return;
    message = ChecksMessage::textEndsWithWhitespace;
    text = checksText(message, {kind.word, tag});
  }
  appendWhitespaceAdvice(in, text, kind.limit);
  in.location = textPlace(in, *element, summary); // where getValueString(32) leaves it
  send(in, message, text, &in.location, 0x9, id);
}

} // namespace checks
