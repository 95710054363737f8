// runProgram(23), (33) and (75): whether links can be told apart by their content. 23 at an element's end tag: an
// element, above all a link, that holds no text; 33 at an a start tag: a link that directly follows another one with
// nothing printable between them; 75 over the links of the tree built so far: links whose only content is images
// without alt text, and image alt text that repeats the link's own text or the text of the next link to the same
// address. The element's text is tested in place, in the tree; a text is made only where two texts are compared.
#include <cstdint>
#include <string_view>

#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/accessibility_support.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/checks_run.h"
#include "engine/checks/structure_support.h"
#include "engine/core/message_table.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/var_store.h"
#include "engine/values/message_notes.h"

namespace checks {

namespace {

using View = std::u16string_view;
using markup::equalsNoCase;

constexpr int64_t noTextLimit = 5;
constexpr int64_t adjacentLimit = 10;
constexpr int64_t duplicateLimit = 3;

bool extendedInfo(const ValEngine &engine) {
  return engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo);
}

bool named(const KZNodeClass *node, View name) {
  return node && node->isElement && equalsNoCase(node->elementNameView(), name);
}

bool hasAttribute(const KZNodeClass &node, const char16_t *name) { return node.findAttributeNoCase(name, 1) != nullptr; }

// The text of a node's subtree in the form links are compared in: runs of white space as one space, trimmed.
StrStore comparisonText(const KZNodeClass &node) {
  StrStoreEx text;
  KZNodeClass::getTextContent(&node, &text, 1, nullptr);
  StrStore out(text.c_str());
  out.collapseSpaces(0);
  out.trim();
  return out;
}

StrStore comparisonForm(const StrStore *value) {
  StrStore out;
  if (!value) return out;
  out.appendStore(*value);
  out.collapseSpaces(0);
  out.trim();
  return out;
}

bool sameText(const StrStore &a, const StrStore &b) {
  return a.view().size() == b.view().size() && equalsNoCase(a.view(), b.view());
}

Location textPlaceOf(const KZNodeClass &node) {
  Location where;
  node.getTextLocation(where);
  return where;
}

// Whether the link holds an object, or an img whose alt attribute has a value (not inside math or svg); image tells
// whether an img was found.
bool linkHasContent(const KZNodeClass &link, bool &image) {
  return !forEachDescendantElement(link, [&](const KZNodeClass &element) {
    if (equalsNoCase(element.elementNameView(), u"object")) return false;
    if (equalsNoCase(element.elementNameView(), u"img")) {
      image = true;
      const NodeAttribute *alt = element.findAttributeNoCase(u"alt", 1);
      if (alt && alt->hasValue()) return false;
    }
    return true;
  });
}

// Whether the node has an element among its children.
bool hasElementChild(const KZNodeClass &node) {
  for (uint64_t i = 0; i < node.childCount(); ++i)
    if (const KZNodeClass *child = node.childAt(i); child && child->isElement) return true;
  return false;
}

// Check 75 for one link.
void judgeLinkImages(InterpreterW &in, const KZNodeClass &link) {
  if (!hasElementChild(link)) return; // (most links hold only text: no image to look for)
  const KZNodeClass *image = KZNodeClass::findPreviousElement(&link, u"img", &link, 0);
  if (!image) return;
  const StrStore alt = comparisonForm(image->getAttributeStrStoreNoCase(u"alt", 3));
  const View name = link.elementNameView();
  if (alt.isEmpty()) {
    // A link named by its own attributes or by those of an image it holds has a text alternative.
    if (link.hasTextContent(0) || accessibility::hasNamingAttribute(link, true)) return;
    if (!forEachDescendantElement(link, [](const KZNodeClass &element) {
          return !(equalsNoCase(element.elementNameView(), u"img") && accessibility::hasNamingAttribute(element, true));
        }))
      return;
    for (const KZNodeClass *earlier = KZNodeClass::findPreviousElement(image, u"img", &link, 0); earlier;
         earlier = KZNodeClass::findPreviousElement(earlier, u"img", &link, 0)) {
      if (earlier->findAttributeNoCase(u"alt", 1 | 8)) return;
    }
    if (incrementCounter(in, u"wcag20techsh2h30f89err_msgcount") > duplicateLimit) return;
    StrStore text = entryText(ChecksMessage::linkWithoutTextOrAlt, {name});
    values::appendMessageLimitNote(text, duplicateLimit);
    const Location where = placeOf(&link);
    send(in, ChecksMessage::linkWithoutTextOrAlt, text, &where, 0x8011);
    return;
  }
  if (link.hasTextContent(0)) {
    if (!sameText(comparisonText(link), alt)) return;
    if (incrementCounter(in, u"wcag20techsh2warnmsg2_msgcount") > duplicateLimit) return;
    StrStore text = entryText(ChecksMessage::linkTextSameAsAlt, {name, image->elementNameView()});
    values::appendMessageLimitNote(text, duplicateLimit);
    const Location where = textPlaceOf(link);
    send(in, ChecksMessage::linkTextSameAsAlt, text, &where, 0x8011);
    return;
  }
  const KZNodeClass *next = link.getNextSibling(3);
  if (!named(next, u"a")) return;
  StrStore href;
  if (const StrStore *value = link.getAttributeStrStoreNoCase(u"href", 4)) href.appendStore(*value);
  const StrStore *nextHref = next->getAttributeStrStoreNoCase(u"href", 4);
  if (!nextHref || !sameText(href, *nextHref) || !sameText(comparisonText(*next), alt)) return;
  if (incrementCounter(in, u"wcag20techsh2warn_msgcount") > duplicateLimit) return;
  StrStore text =
      entryText(ChecksMessage::linkTextSameAsNextLink, {name, image->elementNameView(), next->elementNameView()});
  values::appendMessageLimitNote(text, duplicateLimit);
  const Location where = textPlaceOf(*next);
  send(in, ChecksMessage::linkTextSameAsNextLink, text, &where, 0x8011);
}

// KZNodeClass::hasTextContent of an element, with its own children looked at first: an element with text nearly
// always holds some directly, and such a child answers without the walk over the whole subtree (which sets up a
// stack of its own on each call). A child that is no element has text content exactly when the walk would stop at
// it, so the answer is the same.
bool hasTextContentNearFirst(const KZNodeClass &element, uint32_t options) {
  if (element.isElement) {
    for (uint64_t i = 0; i < element.childCount(); ++i) {
      const KZNodeClass *child = element.childAt(i);
      if (child && !child->isElement && child->hasTextContent(options)) return true;
    }
  }
  return element.hasTextContent(options);
}

} // namespace

void checkElementHasText(InterpreterW &in) {
  if (!requireProgramType(in, programEndTag, u"runProgram(23)")) return;
  const KZNodeClass *element = closedElement(in);
  if (!element || hasTextContentNearFirst(*element, 1 | 2)) return;
  const View name = currentTagName(in);
  if (in.errorInfo.hasError()) return;
  if (!equalsNoCase(name, u"a")) {
    Location where;
    in.getTagName().getStartLocation(where);
    send(in, ChecksMessage::elementWithoutText, entryText(ChecksMessage::elementWithoutText, {name}), &where);
    return;
  }
  if (hasAttribute(*element, u"aria-label") || hasAttribute(*element, u"aria-labelledby") ||
      !hasAttribute(*element, u"href"))
    return;
  bool image = false;
  if (linkHasContent(*element, image)) return;
  ValEngine &engine = *in.engine;
  // A link that the document's own style hides is neither shown nor focusable: it needs no text.
  if (const StructureStore *tree = engine.structure();
      tree && checksRunOf(engine).hiddenElements.hides(engine, *tree, *element))
    return;
  // One message for the fault: with WCAG 2.0 checking, the error of a link without an accessible name stands for
  // the warning. A title gives the link its accessible name (the last source of it): the link has no text, yet it
  // has a name, and the warning says so.
  if (!image && engine.isAccAndWCAG20Enabled() && !accessibility::hasNamingAttribute(*element, true)) {
    if (incrementCounter(in, u"wcag20elementnolinktext_msgcount") > noTextLimit) return;
    StrStore text = entryText(ChecksMessage::linkWithoutTextWcag20, {name});
    values::appendMessageLimitNote(text, noTextLimit);
    const Location where = placeOf(element);
    send(in, ChecksMessage::linkWithoutTextWcag20, text, &where, 0x8011);
    return;
  }
  const ChecksMessage message = image ? ChecksMessage::linkImageWithoutAlt : ChecksMessage::linkWithoutText;
  StrStore counter(name.size() + 1, name);
  counter.appendInt64(checksMessage(message).id).appendText(u"elementnolinktext_msgcount");
  if (incrementCounter(in, counter.view()) > noTextLimit) return;
  StrStore identifiers;
  markup::appendElementIdentifiers(identifiers, element, markup::identifyClass);
  StrStore text = entryText(message, {name, identifiers.view()});
  text.appendWord(checksSentence(ChecksSentence::linkTextUnusual));
  if (extendedInfo(engine))
    appendSentence(text, image ? ChecksSentence::linkImageWithoutAltHelp : ChecksSentence::linkWithoutTextHelp, {});
  values::appendMessageLimitNote(text, noTextLimit);
  sendAt(in, message, text, element);
}

void checkAdjacentLinks(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  // Links side by side are a matter of WCAG 1.0 (checkpoint 10.5, for user agents of its time) alone: the check runs
  // when WCAG 1.0 messages are asked for.
  if (!engine.settingsFlag(settings::validatorFlags2, settings::checkWcag10)) return;
  const StructureStore *structure = engine.structure();
  const KZNodeClass *current = structure ? structure->lastNode : nullptr;
  if (!current || !current->isElement) return;
  const KZNodeClass *previous = current->getPreviousSibling(1);
  if (!named(previous, u"a") || KZNodeClass::textBetweenSiblings(previous, current)) return;
  if (hasAttribute(*previous, u"name") && !hasAttribute(*previous, u"href")) return;
  if (in.getAttIndex(u"name") > 0 && in.getAttIndex(u"href") <= 0) return;
  if (in.errorInfo.hasError() || previous->findChildElement(u"img", true)) return;
  if (incrementCounter(in, u"adjlinkshavenoprintablecharsbetween_msgcount") > adjacentLimit) return;
  StrStore text = entryText(ChecksMessage::adjacentLinksWcag10, {View(u" [P3, 10.5]")});
  if (extendedInfo(engine)) text.appendWord(checksSentence(ChecksSentence::adjacentLinksHelp));
  values::appendMessageLimitNote(text, adjacentLimit);
  const Location where = placeOf(current);
  if (send(in, ChecksMessage::adjacentLinksWcag10, text, &where, 0x91) & 0x1)
    in.variables.findOrAdd(View(u"adjlinkshavenoprintablecharsbetween_msgcount"))->increment(-1);
}

void checkDuplicateLinkText(InterpreterW &in) {
  const StructureStore *tree = in.engine->structure();
  if (!tree) return;
  // The elements in document order, not descending into math and svg (which are not visited either).
  const std::vector<DocumentElements::Entry> &elements = checksRunOf(*in.engine).documentElements.of(*tree);
  for (size_t i = 0; i < elements.size();) {
    const DocumentElements::Entry entry = elements[i];
    if (entry.foreignRoot) {
      i = entry.subtreeEnd;
      continue;
    }
    if (equalsNoCase(entry.element->elementNameView(), u"a")) judgeLinkImages(in, *entry.element);
    ++i;
  }
}

} // namespace checks
