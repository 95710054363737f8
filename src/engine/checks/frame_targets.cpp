// runProgram(11) and (52): browsing contexts. 11 judges the current tag's title as a frame title (a title that only
// names a position says nothing about the frame); 52 walks the links of the tree built so far and warns about those
// that open a new window through target without telling so in their title or text.
#include <cstdint>
#include <string_view>

#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/structure_support.h"
#include "engine/core/msg_store.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/token_record.h"
#include "engine/rules/interpreter.h"
#include "engine/values/message_notes.h"

namespace checks {

namespace {

using View = std::u16string_view;
using markup::equalsNoCase;

// These are compared with the whole title after its other characters are dropped, not searched for
// inside it.
constexpr const char16_t *framePositionWords[] = {u"bottom", u"top", u"middle", u"center", u"left", u"right"};
// The closing null marks the end for containsAnyNoCase(), which receives only a pointer; the list
// above needs none because a range-based loop knows its size.
constexpr const char16_t *newWindowPhrases[] = {u"new window", u"neuem Fenster", u"neues Fenster", nullptr};
constexpr int64_t informedLimit = 1;
constexpr int64_t uninformedLimit = 3;

// Either place is enough. The title is tried first, and the link's text is gathered only if the
// title is absent, empty or silent about the window.
bool informsOfNewWindow(const KZNodeClass &link) {
  const StrStore *title = link.getAttributeStrStoreNoCase(u"title", 5);
  if (title && !title->isEmpty() && title->containsAnyNoCase(newWindowPhrases)) return true;
  StrStoreEx text;
  KZNodeClass::getTextContent(&link, &text, 5, nullptr);
  return text.containsAnyNoCase(newWindowPhrases);
}

// Links that announce the new window and links that do not have separate counters, so many of one
// kind never use up the messages of the other.
void judgeTarget(InterpreterW &in, const KZNodeClass &link, const NodeAttribute &target) {
  const ValEngine &engine = *in.engine;
  const bool wcag10 = engine.settingsFlag(settings::validatorFlags2, settings::checkWcag10);
  const StrStore *value = link.getAttributeStrStoreNoCase(u"target", 6);
  const View targetText = value ? value->view() : View();
  const Location where = target.location();
  if (informsOfNewWindow(link)) {
    // An announced window is worth a message only under WCAG 1.0. That setting is tested first, so
    // the counter stays untouched when it is off.
    if (!wcag10 || incrementCounter(in, u"targetattspawnaccessibilitynowarn_msgcount") != informedLimit) return;
    StrStore text = entryText(ChecksMessage::newWindowInformed, {targetText});
    values::appendMessageLimitNote(text, informedLimit);
    send(in, ChecksMessage::newWindowInformed, text, &where, 0x55);
    return;
  }
  // The counter counts links, not messages. With WCAG 1.0 and WCAG 2.0 AAA both on, the first
  // three links give two messages each, six in all, and the fourth gives none.
  if (incrementCounter(in, u"targetattspawnaccessibilitywarn_msgcount") > uninformedLimit) return;
  if (wcag10) {
    StrStore text = entryText(ChecksMessage::newWindowWcag10, {targetText});
    values::appendMessageLimitNote(text, uninformedLimit);
    send(in, ChecksMessage::newWindowWcag10, text, &where, 0x55);
  }
  if (engine.settingsFlag(settings::validatorFlags3, settings::checkWcag20) &&
      engine.settingsFlag(settings::validatorFlags3, settings::wcag2LevelAAA)) {
    StrStore text = entryText(ChecksMessage::newWindowWcag20, {});
    values::appendMessageLimitNote(text, uninformedLimit);
    send(in, ChecksMessage::newWindowWcag20, text, &where, 0x20015);
  }
}

} // namespace

void checkFrameTitle(InterpreterW &in) {
  if (in.errorInfo.hasError()) return;
  const int64_t index = in.getAttIndex(u"title");
  if (index <= 0 || in.errorInfo.hasError()) return;
  // The same index serves the tag's parts and the attribute calls. A title written without a value
  // is left alone here.
  const TagDis *part = markupRunOf(*in.engine).currentToken->tagParts.part(index);
  if (!part || !part->hasValue) return;
  const StrStore &written = in.getAttValue(index);
  // The letters are taken from a copy because the message quotes the title as written.
  StrStore letters(written);
  // A title such as "Left 2" is reduced to "Left" and matches, while "left menu" becomes
  // "leftmenu" and does not.
  letters.keepLetters();
  bool position = false;
  for (const char16_t *word : framePositionWords) position = position || letters.equalsTextNoCase(word);
  if (!position) return;
  const ValEngine &engine = *in.engine;
  // The closing sentence is built once and shared by both messages, which are independent: with
  // both rule sets on, the same title is reported twice.
  StrStore tail;
  appendSentence(tail, ChecksSentence::frameTitleTail, {written.view()});
  Location where;
  in.getAttLocationByIndex(where, index);
  if (engine.settingsFlag(settings::validatorFlags2, settings::checkWcag10) &&
      engine.settingsFlag(settings::validatorFlags2, settings::wcag10Priority1)) {
    StrStore text = entryText(ChecksMessage::frameTitleWcag10, {});
    text.appendStore(tail);
    send(in, ChecksMessage::frameTitleWcag10, text, &where, 0x31);
  }
  if (engine.settingsFlag(settings::validatorFlags2, settings::section508Checking)) {
    StrStore text = entryText(ChecksMessage::frameTitleSection508, {});
    text.appendStore(tail);
    send(in, ChecksMessage::frameTitleSection508, text, &where, 0x11);
  }
}

void checkTargetNewWindow(InterpreterW &in) {
  const ValEngine &engine = *in.engine;
  // Once a message limit is reached, the walk over the tree is spared altogether.
  if (const MsgStore *store = engine.messages(); store && (store->warningLimitReached || store->errorLimitReached))
    return;
  const StructureStore *tree = engine.structure();
  if (!tree || !engine.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking)) return;
  // This repeats the conditions under which judgeTarget() can send something. If a rule set is
  // added there, it must be added here too, or the walk will not start for it. WCAG 2.0 below AAA
  // does not start it.
  const bool wcag20Aaa = engine.settingsFlag(settings::validatorFlags3, settings::checkWcag20) &&
                         engine.settingsFlag(settings::validatorFlags3, settings::wcag2LevelAAA);
  if (!engine.settingsFlag(settings::validatorFlags2, settings::checkWcag10) && !wcag20Aaa) return;
  forEachDescendantElement(*tree, [&](const KZNodeClass &element) {
    if (!equalsNoCase(element.elementNameView(), u"a")) return true;
    // A link without a target is passed over before any text is gathered or counter raised.
    if (const NodeAttribute *target = element.findAttributeNoCase(u"target", 1)) judgeTarget(in, element, *target);
    return true;
  });
}

} // namespace checks
