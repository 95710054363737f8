// The end of a markup document: the character passes, then (unless the run stopped) the body an HTML5 document never
// started and the report of every element left open, with the note on a quoting error that may have swallowed the
// missing end tag.
#include <string_view>

#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "engine/api/job_class.h"
#include "engine/api/settings_flags.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/end_tags.h"
#include "engine/markup/markup.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_run.h"
#include "engine/markup/scanner_state.h"

namespace markup {

namespace {

// Bits of an element node's flag words read here.
constexpr uint32_t shorthandExempt = 0x40;   // second word
constexpr uint32_t endTagSeen = KZNodeClass::closedByEndTag;
constexpr int16_t endTagRequiredRule = 0;
constexpr int16_t noEndTagRule = 2;

bool stopped(const ValEngine &engine) { return (engine.runFlags2 & 0x4) || engine.limitReachedOrAborted(); }

// Calls visit for every element below root in document order (each before its children), without recursion; stops
// when visit answers true and returns that element. The walk over the children is kept for the first keptLevels
// levels; a deeper element finds its place among its parent's children when the walk climbs back to the
// parent, so that a document nested n levels deep costs the walk no table of n frames at its end, when the
// document's records are all held.
template <typename Visit> KZNodeClass *findElement(const KZNodeClass *root, Visit visit) {
  constexpr size_t keptLevels = 64;
  NodeChildren::Cursor nextAt[keptLevels];
  size_t level = 0;               // of node below root
  const KZNodeClass *node = root;
  NodeChildren::Cursor next = node->children.cursor(); // the walk over node's children
  for (;;) {
    if (!node->children.atEnd(next)) {
      KZNodeClass *child = node->children.take(next);
      if (!child || !child->isElement) continue;
      if (visit(child)) return child;
      if (level < keptLevels) nextAt[level] = next;
      ++level;
      node = child;
      next = node->children.cursor();
      continue;
    }
    if (level == 0) return nullptr;
    const KZNodeClass *up = node->parent;
    if (!up) return nullptr;
    if (--level < keptLevels) {
      next = nextAt[level];
    } else {
      const int64_t index = up->indexOfChild(const_cast<KZNodeClass *>(node));
      if (index < 0) return nullptr;
      next = up->children.cursorAfter(static_cast<uint64_t>(index), node);
    }
    node = up;
  }
}

bool beginsWithCf(std::u16string_view name) {
  return name.size() >= 2 && equalsNoCase(name.substr(0, 2), u"cf");
}

} // namespace

void finishDocumentElements(MarkupRun &run, ValEngine &engine) {
  if (stopped(engine)) return;
  if (!(run.tree.bodyFlags & bodyStartedFlag)) implyBodyAtEnd(run, engine);
  if (stopped(engine)) return;
  checkUnclosedElements(run.scanner, engine);
}

void implyBodyAtEnd(MarkupRun &run, ValEngine &engine) {
  StructureStore *structure = engine.structure();
  if (!structure || !(engine.docTypeFlags & doctype::html5Mask) || (engine.documentMode & 3) ||
      (run.tree.bodyFlags & bodyStartedFlag))
    return;
  const bool hasBody =
      findElement(structure, [](const KZNodeClass *node) { return equalsNoCase(elementNameOf(node), u"body"); });
  if (!hasBody) implyStartTag(run, engine, u"body", &run.currentToken->text, ImpliedStartCause::documentEnd);
}

void checkUnclosedElements(const ScannerState &scanner, ValEngine &engine) {
  StructureStore *structure = engine.structure();
  if (!structure) return;
  if (scanner.rawTextMode & ScannerState::rawTextOn) {
    Location end;
    if (engine.run.job) {
      const uint64_t lines = engine.run.job->document.lines.inarray;
      end.line = static_cast<int64_t>(lines);
      end.column = lines ? static_cast<int64_t>(engine.run.job->document.lines[lines - 1]->length) + 1 : 1;
    }
    engine.printErrorArgs(markupids::msgRawTextAtEnd, &end, &scanner.rawTextName, nullptr,
                          static_cast<int32_t>(scanner.rawTextStartLine));
  }
  // XHTML (any document read as XML) closes every element; the option asks the same of HTML documents.
  const bool closeAll =
      engine.xmlDocument || engine.settingsFlag(settings::validatorFlags, settings::everyElementClosed);
  const bool cfExempt = engine.settingsFlag(settings::validatorFlags, settings::cfmlDocument);
  // The note on a quoting error searches the subtree of each element reported for an attribute value that holds its
  // end tag: with none holding "</" anywhere (looked for once, at the first element reported), there is nothing to
  // find, and n elements left open nested in each other cost no n searches of their subtrees.
  int valuesHoldEndTags = -1; // not yet known
  auto mayHaveNote = [&] {
    if (valuesHoldEndTags < 0) {
      const StrStore endTagOpener(u"</");
      int64_t unused = -1;
      valuesHoldEndTags = findElement(structure, [&](const KZNodeClass *node) {
                            return node->findAttributeValueContaining(unused, endTagOpener);
                          }) != nullptr;
    }
    return valuesHoldEndTags == 1;
  };
  StrStore note;
  findElement(structure, [&](KZNodeClass *node) {
    // Only an element without its end tag is reported; most have one, and they are passed over before their data
    // and record are read.
    if ((node->flags & (endTagSeen | KZNodeClass::implied)) || (node->secondFlags() & tagReportedUnknown)) return false;
    const StructureNode *record = structure->recordOf(node);
    const int16_t rule = record ? record->endTagRules[0] : -1;
    const std::u16string_view name = elementNameOf(node);
    int32_t number = 0;
    if (rule == endTagRequiredRule)
      number = markupids::msgUnclosedElement;
    else if (closeAll && !(node->secondFlags() & shorthandExempt) && !(cfExempt && beginsWithCf(name)))
      number = rule == noEndTagRule ? markupids::msgNeedsShorthand : markupids::msgNeedsShorthandOrEndTag;
    if (number == 0) return false;
    Location where;
    node->getLocation(where);
    StrStore elementName;
    elementName.appendUnicodeString(name);
    if (number != markupids::msgUnclosedElement || mayHaveNote())
      appendQuotingErrorNote(engine, note, number, node);
    else
      note.clear();
    engine.printErrorArgs(number, &where, &elementName, note.isEmpty() ? nullptr : note.c_str());
    return stopped(engine);
  });
}

void appendQuotingErrorNote(ValEngine &, StrStore &out, int32_t number, const KZNodeClass *element) {
  out.clear();
  if (number != markupids::msgUnclosedElement || !element) return;
  StrStore endTag(u"</");
  endTag.appendUnicodeString(elementNameOf(element));
  int64_t index = -1;
  auto holdsEndTag = [&](const KZNodeClass *node) { return node->findAttributeValueContaining(index, endTag); };
  const KZNodeClass *holder = holdsEndTag(element) ? element : findElement(element, holdsEndTag);
  if (!holder) return;
  const NodeAttribute *attribute = holder->attributeAt(static_cast<uint64_t>(index) + 1);
  if (!attribute) return;
  out.appendText(u"Note: The end tag may be misplaced in the <").appendUnicodeString(elementNameOf(holder));
  out.appendText(u"> element's value of the \"").appendUnicodeString(attribute->name());
  out.appendText(u"\" attribute, which starts in line ").appendInt64(attribute->line);
  out.appendText(u" at character ").appendInt64(attribute->column).appendText(u" (is there a quoting error?).");
}

} // namespace markup
