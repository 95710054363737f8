// runProgram(38): elements that normally hold text but hold none (empty paragraphs, spans, headings, labels, meter
// and progress without fallback text, other phrasing elements), reported once over the whole structure tree.
//
// Whether an element holds text is read from the summaries of closed elements (checks_run.h): the first element
// asked about sums up its subtree once, so the walk costs one visit per node however deep the tree is.
#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "base/kz_node.h"
#include "base/no_case_words.h"
#include "base/str_store.h"
#include "engine/api/settings_flags.h"
#include "engine/checks/accessibility_support.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_messages.h"
#include "engine/checks/checks_run.h"
#include "engine/checks/structure_support.h"
#include "engine/core/msg_store.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

namespace checks {

namespace {

using View = std::u16string_view;

constexpr int64_t emptyParagraphLimit = 10;
constexpr int64_t emptySpanLimit = 3;
constexpr int64_t emptyElementLimit = 5;

enum class Kind : uint8_t { p, heading, span, meter, output, progress, label, other };

struct TextElement {
  View name;
  Kind kind;
};

// The elements that normally hold text (47 names), sorted.
constexpr TextElement textElements[] = {
    {u"abbr", Kind::other},   {u"acronym", Kind::other}, {u"b", Kind::other},       {u"bdi", Kind::other},
    {u"bdo", Kind::other},    {u"big", Kind::other},     {u"blink", Kind::other},   {u"cite", Kind::other},
    {u"code", Kind::other},   {u"del", Kind::other},     {u"dfn", Kind::other},     {u"em", Kind::other},
    {u"font", Kind::other},   {u"h1", Kind::heading},    {u"h2", Kind::heading},    {u"h3", Kind::heading},
    {u"h4", Kind::heading},   {u"h5", Kind::heading},    {u"h6", Kind::heading},    {u"i", Kind::other},
    {u"ins", Kind::other},    {u"kbd", Kind::other},     {u"label", Kind::label},   {u"legend", Kind::other},
    {u"mark", Kind::other},   {u"marquee", Kind::other}, {u"meter", Kind::meter},   {u"output", Kind::output},
    {u"p", Kind::p},          {u"pre", Kind::other},     {u"progress", Kind::progress}, {u"q", Kind::other},
    {u"rp", Kind::other},     {u"rt", Kind::other},      {u"ruby", Kind::other},    {u"s", Kind::other},
    {u"samp", Kind::other},   {u"small", Kind::other},   {u"span", Kind::span},     {u"strike", Kind::other},
    {u"strong", Kind::other}, {u"sub", Kind::other},     {u"sup", Kind::other},     {u"time", Kind::other},
    {u"tt", Kind::other},     {u"u", Kind::other},       {u"var", Kind::other}};
static_assert(std::size(textElements) == 47);

const TextElement *textElementOf(const KZNodeClass &node) {
  const auto end = std::end(textElements);
  const auto found = findFoldedName(std::begin(textElements), end, node.elementNameView());
  return found == end ? nullptr : found;
}

// What the walk does with an element, by its name: the index of its entry of textElements, or one of these.
constexpr uint32_t notListed = std::size(textElements);
constexpr uint32_t foreignRoot = notListed + 1;

uint32_t entryOf(const KZNodeClass &node) {
  if (isForeignSubtreeRoot(node)) return foreignRoot;
  const TextElement *listed = textElementOf(node);
  return listed ? static_cast<uint32_t>(listed - textElements) : notListed;
}

// The tree holds the attributes of few elements: those of an element reported here are read from its start tag.
StrStore identifiersOf(InterpreterW &in, const KZNodeClass &node, uint32_t flags) {
  StrStore text;
  markup::appendSourceElementIdentifiers(*in.engine, text, node, flags);
  return text;
}

constexpr uint32_t classAndId = markup::identifyClass | markup::identifyId;
constexpr uint32_t forAndId = markup::identifyFor | markup::identifyId;

bool namedLabelledControl(const KZNodeClass *control) { return control && accessibility::namedWithoutLabel(*control); }

// The control a label element labels: the element its for attribute names, else the first labelable element inside
// it; null when neither is found.
const KZNodeClass *labelledControl(ChecksRun &run, const StructureStore &tree, const KZNodeClass &label) {
  if (const StrStore *target = label.getAttributeStrStoreNoCase(u"for", 3))
    return target->isEmpty() ? nullptr : run.elementIds.firstWithId(tree, target->view());
  static const char16_t *const labelable[] = {u"input",  u"select", u"textarea", u"button",
                                              u"meter",  u"output", u"progress", u""};
  return KZNodeClass::findNextElement(&label, &label, labelable, nullptr, 1);
}

void reportEmpty(InterpreterW &in, ChecksRun &run, const StructureStore &tree, const KZNodeClass &node, Kind kind) {
  const Location where = placeOf(&node);
  switch (kind) {
  case Kind::output: return;
  case Kind::p: {
    if (node.childCount() > 0) return;
    if (incrementCounter(in, u"empty_p_elementremove_msgcount") > emptyParagraphLimit) return;
    StrStore text = entryText(ChecksMessage::emptyParagraph, {node.elementNameView()});
    text.appendText(extendedInfo(in)
                        ? u"If you are wanting to add additional margin space between elements, consider using the "
                          u"\"margin\" CSS properties like \"margin\", \"margin-top\", and \"margin-bottom\" instead. "
                          u"Paragraph elements should be used to denote paragraphs and not for presentational "
                          u"formatting."
                        : u"To add margin space, use the \"margin\" CSS properties.");
    text.appendChar(u' ');
    values::appendMessageLimitNote(text, emptyParagraphLimit);
    send(in, ChecksMessage::emptyParagraph, text, &where, 13);
    return;
  }
  case Kind::heading: {
    const StrStore identifiers = identifiersOf(in, node, classAndId);
    const View name = node.elementNameView();
    if (configurationFlag(in, settings::validatorFlags2, settings::enableAccessibilityChecking) &&
        configurationFlag(in, settings::validatorFlags3, settings::checkWcag20) &&
        configurationFlag(in, settings::validatorFlags3, settings::wcag2LevelA)) {
      // One message for the fault: the error of WCAG 2 stands for the warning at the same place.
      send(in, ChecksMessage::headingNoTextLevelA, entryText(ChecksMessage::headingNoTextLevelA, {name}), &where,
           0x8011);
      return;
    }
    StrStore text = entryText(ChecksMessage::headingNoText, {name, identifiers.view()});
    if (extendedInfo(in)) text.appendText(u" Heading elements are important and should contain appropriate heading text.");
    send(in, ChecksMessage::headingNoText, text, &where, 13);
    return;
  }
  case Kind::span: {
    if (node.childCount() > 0) return;
    const StrStore identifiers = identifiersOf(in, node, classAndId);
    if (incrementNamedCounter(in, u"possuseless_span_element_", identifiers.view(), u"_msgcount") > emptySpanLimit)
      return;
    const View name = node.elementNameView();
    const ChecksMessage message = identifiers.isEmpty() ? ChecksMessage::emptySpan : ChecksMessage::emptySpanIdentified;
    StrStore text = identifiers.isEmpty() ? entryText(message, {name}) : entryText(message, {name, identifiers.view()});
    text.appendChar(u' ');
    values::appendMessageLimitNote(text, emptySpanLimit);
    send(in, message, text, &where, 13);
    return;
  }
  case Kind::meter:
  case Kind::progress: {
    const bool meter = kind == Kind::meter;
    if (incrementCounter(in, meter ? u"meter_encouragelegacy_msgcount" : u"progress_encouragelegacy_msgcount") > 1)
      return;
    const ChecksMessage message = meter ? ChecksMessage::meterNoText : ChecksMessage::progressNoText;
    StrStore text = entryText(message, {node.elementNameView()});
    text.appendChar(u' ');
    values::appendMessageLimitNote(text, 1);
    send(in, message, text, &where, 13);
    return;
  }
  case Kind::label:
    // An empty label is a fault only when its control has no accessible name of its own.
    if (configurationFlag(in, settings::validatorFlags2, settings::enableAccessibilityChecking) &&
        !namedLabelledControl(labelledControl(run, tree, node))) {
      const StrStore identifiers = identifiersOf(in, node, forAndId);
      const View name = node.elementNameView();
      if (configurationFlag(in, settings::validatorFlags3, settings::checkWcag20)) {
        StrStore links;
        links.appendText(values::helpAddress(values::HelpAddress::techniqueF68))
            .appendText(u" and ")
            .appendText(values::helpAddress(values::HelpAddress::techniqueH44));
        send(in, ChecksMessage::labelNoTextWcag20,
             entryText(ChecksMessage::labelNoTextWcag20, {name, identifiers.view(), links.view()}), &where, 0x8011);
      } else {
        send(in, ChecksMessage::labelNoText, entryText(ChecksMessage::labelNoText, {name, identifiers.view()}),
             &where, 17);
      }
    }
    [[fallthrough]];
  case Kind::other: {
    const View name = node.elementNameView();
    StrStore counter;
    counter.appendChars(name.data(), name.size()).appendText(u"_elem_containsnotext_msgcount");
    const int64_t count = incrementCounter(in, counter.view());
    if (count > emptyElementLimit) return;
    const StrStore identifiers = identifiersOf(in, node, classAndId); // read from the source only for a message
    const int32_t result =
        send(in, ChecksMessage::elementNoText, entryText(ChecksMessage::elementNoText, {name, identifiers.view()}),
             &where, 13);
    if (result & 0x1) setIntegerVariable(in, counter.view(), count - 1);
    return;
  }
  }
}

} // namespace

void checkEmptyElements(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  if (const MsgStore *store = engine.messages(); store && (store->warningLimitReached || store->errorLimitReached))
    return;
  const StructureStore *tree = engine.structure();
  if (!tree) return;
  // Document order, not descending into math and svg.
  ChecksRun &run = runWithSummaries(engine, tree);
  auto &names = run.textKinds;
  const std::vector<DocumentElements::Entry> &elements = run.documentElements.of(*tree);
  for (size_t i = 0; i < elements.size();) {
    const DocumentElements::Entry entry = elements[i];
    const uint32_t listed = names.of(tree, *entry.element, entryOf);
    if (listed == foreignRoot) {
      i = entry.subtreeEnd;
      continue;
    }
    if (listed != notListed && !summaryIn(run, tree, *entry.element).holdsText)
      reportEmpty(in, run, *tree, *entry.element, textElements[listed].kind);
    ++i;
  }
}

} // namespace checks
