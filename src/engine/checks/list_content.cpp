// runProgram(81), (82) and (83): what the element just closed holds: a ul or ol either only li elements or only other
// content; a dl name-value groups (dt elements, then dd elements; all groups in div elements or none; no name twice);
// a figure at most one figcaption, as its first or last child.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/checks_run.h"
#include "engine/checks/structure_support.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/msg_record.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/values/message_notes.h"

namespace checks {

namespace {

using View = std::u16string_view;
using markup::equalsNoCase;

// Used twice in checkFigureCaption, as the cut-off for the counter and as the number in the limit
// note, so the note and the real limit can't drift apart.
constexpr int64_t figcaptionAdviceLimit = 3;

// A null node gives false, so results of childAt can be passed in unchecked.
bool isNamed(const KZNodeClass *node, View name) {
  return node && node->isElement && equalsNoCase(node->elementNameView(), name);
}

bool isText(const KZNodeClass *node) {
  return node && (node->kind == KZNodeClass::kindText || node->kind == KZNodeClass::kindTextLines);
}

// An element, or a text that holds more than white space.
bool isElementOrText(const KZNodeClass *node) {
  return node && (node->isElement || (isText(node) && node->hasTextContent(0)));
}

// Adds to a text that already holds its sentence, hence the leading space. Without the
// extended-info flag the text stays as it was.
void appendDlDetail(InterpreterW &in, StrStore &text) {
  if (configurationFlag(in, settings::outputFlags, settings::showExtendedInfo))
    text.appendChar(u' ').appendText(checksSentence(ChecksSentence::dlContentModel));
}

// --- dl --------------------------------------------------------------------------------------------------------------

struct DlGroupState {
  // Kept across all groups of one dl, in div elements or not, so a name repeated in a later group
  // is still found.
  std::unordered_set<std::u16string> usedNames; // the dt names of the whole dl
  const KZNodeClass *parent = nullptr;          // whose children are walked
  uint64_t next = 0;                            // the index of the child to look at
  // Raised by checkDefinitionList before the group is walked, so the current group is already
  // counted. The walk compares only with the counter of the other form, so a group never conflicts
  // with itself.
  int64_t divGroups = 0;
  int64_t plainGroups = 0;
  // Reset at the start of each group and left standing afterwards, because checkDefinitionList
  // reads it to see whether a div held a dt.
  int64_t dtCount = 0;
  int64_t ddCount = 0;
  bool inDiv = false;
};

// The index of the first child from index on that is an element or holds text.
uint64_t nextElementOrText(const KZNodeClass &parent, uint64_t index) {
  while (index < parent.childCount() && !isElementOrText(parent.childAt(index))) ++index;
  // Equals childCount() when nothing is left, which is the end condition of the loops that use it.
  return index;
}

// Walks one group from state.next and leaves state.next at the child where the next group begins.
// For dt, dd, dt, dd directly in a dl, the first call stops at index 2 with one dt and one dd
// counted, and the second call runs from 2 to 4.
void checkNameValueGroup(InterpreterW &in, DlGroupState &state) {
  state.dtCount = 0;
  state.ddCount = 0;
  const KZNodeClass *firstDt = nullptr;
  const KZNodeClass *lastDt = nullptr;
  const KZNodeClass &parent = *state.parent;
  // A break skips the increment, so state.next stays on the child that ended the group; a full
  // walk leaves it at childCount().
  for (; (state.next = nextElementOrText(parent, state.next)) < parent.childCount(); ++state.next) {
    const KZNodeClass *node = parent.childAt(state.next);
    if (isText(node)) {
      sendAt(in, ChecksMessage::dlText, entryText(ChecksMessage::dlText, {}), node);
      continue;
    }
    if (!node->isElement) continue; // CDATA and other nodes holding text are reported as text above
    const View name = node->elementNameView();
    // These two may stand anywhere in a group: they draw no message and count as neither dt nor
    // dd.
    if (equalsNoCase(name, u"script") || equalsNoCase(name, u"template")) continue;
    if (equalsNoCase(name, u"dt")) {
      // Outside a div, a dt after a dd opens the next group. Stopping before it is counted leaves
      // it to the next call, where ddCount is 0 again and the dt is taken.
      if (state.ddCount > 0 && !state.inDiv) break;
      ++state.dtCount;
      if (!firstDt) firstDt = node;
      lastDt = node;
      // Reached with a dd counted only inside a div, which holds a single group; elsewhere the
      // break above has already ended the walk.
      if (state.ddCount > 0) sendAt(in, ChecksMessage::dlDtAfterDd, entryText(ChecksMessage::dlDtAfterDd, {name}), node);
      // The form used earlier in the dl is the measure: once a group of one form has been seen,
      // each dt in a group of the other form is reported.
      if (state.inDiv && state.plainGroups > 0)
        sendAt(in, ChecksMessage::dlDtInDivUnlikeOthers, entryText(ChecksMessage::dlDtInDivUnlikeOthers, {name}), node);
      else if (!state.inDiv && state.divGroups > 0)
        sendAt(in, ChecksMessage::dlDtOutsideDivUnlikeOthers,
             entryText(ChecksMessage::dlDtOutsideDivUnlikeOthers, {name}), node);
      // The view refers either to text available in place or to the collected store, so that store
      // is declared out here to outlive the inner block.
      std::u16string_view content;
      StrStoreEx collected;
      if (!textContentInPlace(*node, false, checksRunOf(*in.engine).joinedText, content)) {
        KZNodeClass::getTextContent(node, &collected, 1, nullptr);
        content = collected.view();
      }
      // A copy of its own, because trim changes the text.
      StrStore text(content.size() + 1, content);
      text.trim();
      // Empty names are not compared. insert reports false for a name already in the set; the
      // comparison is exact, so "Size" and "size" count as two names.
      if (!text.isEmpty() && !state.usedNames.insert(std::u16string(text.view())).second) {
        StrStore quoted;
        // Long names are left out of the message: one of length 99 is quoted, one of length 100
        // leaves the quoted part empty.
        if (text.length < 100) quoted.appendText(u" (\"").appendStore(text).appendText(u"\")");
        sendAt(in, ChecksMessage::dlRepeatedName,
             entryText(ChecksMessage::dlRepeatedName, {name, quoted.view(), currentTagName(in)}), node);
      }
    } else if (equalsNoCase(name, u"dd")) {
      ++state.ddCount;
      // Sent for each dd before the first dt, so dd, dd, dt gives two messages.
      if (state.dtCount == 0) {
        StrStore text = entryText(ChecksMessage::dlDdWithoutDt, {name});
        appendDlDetail(in, text);
        sendAt(in, ChecksMessage::dlDdWithoutDt, text, node);
      }
    } else if (equalsNoCase(name, u"div") && !state.inDiv) {
      // A div directly in the dl ends a plain group and is handled by checkDefinitionList as a
      // group of its own. A div within a div falls through to the invalid elements below.
      break;
    } else {
      StrStore text = entryText(ChecksMessage::dlElementNotValid, {name});
      appendDlDetail(in, text);
      sendAt(in, ChecksMessage::dlElementNotValid, text, node);
    }
  }
  if (state.dtCount > 0 && state.ddCount == 0) {
    StrStore line;
    const int64_t at = placeOf(firstDt).line;
    line.appendInt64(at > 0 ? at : 0);
    StrStore text = entryText(ChecksMessage::dlGroupWithoutDd, {firstDt->elementNameView(), line.view()});
    appendDlDetail(in, text);
    sendAt(in, ChecksMessage::dlGroupWithoutDd, text, lastDt);
  }
}

} // namespace

// runProgram(81).
void checkListItemMix(InterpreterW &in) {
  const KZNodeClass *list = closedElement(in);
  if (!list) return;
  // At most one of the two flags is ever set, since the first child of the second kind ends the
  // check. A list therefore gets one message at most: li, p, li is reported at the p, and the last
  // li is not looked at.
  bool items = false;
  bool other = false;
  for (uint64_t i = 0; i < list->childCount(); ++i) {
    const KZNodeClass *child = list->childAt(i);
    if (!child) continue;
    const bool item = isNamed(child, u"li");
    if (!item && !child->isElement && !(isText(child) && !child->isWhitespaceText() && child->hasTextContent(0)))
      continue;
    if (item && other) {
      sendAt(in, ChecksMessage::listItemAfterFlow, entryText(ChecksMessage::listItemAfterFlow, {currentTagName(in)}),
           child);
      return;
    }
    if (!item && items) {
      sendAt(in, ChecksMessage::listFlowAfterItem, entryText(ChecksMessage::listFlowAfterItem, {currentTagName(in)}),
           child);
      return;
    }
    (item ? items : other) = true;
  }
}

// runProgram(82).
void checkDefinitionList(InterpreterW &in) {
  const KZNodeClass *dl = closedElement(in);
  if (!dl) return;
  DlGroupState state;
  uint64_t index = nextElementOrText(*dl, 0);
  while (index < dl->childCount()) {
    const KZNodeClass *node = dl->childAt(index);
    if (isNamed(node, u"div")) {
      ++state.divGroups;
      state.inDiv = true;
      state.parent = node;
      // From here state.next counts children of the div, not of the dl, which is why the position
      // in the dl is kept apart in index.
      state.next = 0;
      checkNameValueGroup(in, state);
      if (state.dtCount == 0)
        sendAt(in, ChecksMessage::dlDivWithoutDt, entryText(ChecksMessage::dlDivWithoutDt, {node->elementNameView()}),
             node);
      index = nextElementOrText(*dl, index + 1);
    } else {
      ++state.plainGroups;
      state.inDiv = false;
      state.parent = dl;
      state.next = index;
      checkNameValueGroup(in, state);
      // Moves on by at least one child, because a plain group never starts at a div and its first
      // dt is always consumed. Without that the loop would not end.
      index = state.next;
    }
  }
}

// runProgram(83).
void checkFigureCaption(InterpreterW &in) {
  const KZNodeClass *figure = closedElement(in);
  if (!figure) return;
  const KZNodeClass *firstElement = nullptr;
  const KZNodeClass *lastElement = nullptr;
  const KZNodeClass *caption = nullptr;
  int64_t captions = 0;
  for (uint64_t i = 0; i < figure->childCount(); ++i) {
    const KZNodeClass *child = figure->childAt(i);
    // Text is passed over, so words before or after a figcaption don't affect whether it is the
    // first or last child.
    if (!child || !child->isElement) continue;
    if (!firstElement) firstElement = child;
    lastElement = child;
    if (!isNamed(child, u"figcaption")) continue;
    // The first figcaption is kept for the position check below. Each further one is reported with
    // its running number, so the third gives 3.
    if (++captions == 1) {
      caption = child;
      continue;
    }
    StrStore use;
    use.appendInt64(captions);
    sendAt(in, ChecksMessage::figcaptionRepeated,
         entryText(ChecksMessage::figcaptionRepeated, {child->elementNameView(), use.view()}), child);
  }
  // Only the first figcaption is judged by position. In p, figcaption, p it is neither first nor
  // last and is reported; as the sole element it is both.
  if (caption && caption != firstElement && caption != lastElement)
    sendAt(in, ChecksMessage::figcaptionMisplaced,
         entryText(ChecksMessage::figcaptionMisplaced, {caption->elementNameView()}), caption);
  if (caption) return;
  // Counted only for figures without a figcaption, so the others don't use up the limit.
  if (incrementCounter(in, u"figcaptionconsider_msgcount") > figcaptionAdviceLimit) return;
  StrStore text = entryText(ChecksMessage::figcaptionAdvice, {currentTagName(in)});
  values::appendMessageLimitNote(text, figcaptionAdviceLimit);
  sendAt(in, ChecksMessage::figcaptionAdvice, text, figure);
}

} // namespace checks
