// runProgram(20): once the document's structure is complete, whether every form control (input, select, textarea)
// can get an accessible name: a title attribute, or an id that the for attribute of a label names (the
// configuration collects those in the array "labelforarray").
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/kz_node.h"
#include "base/str_store.h"
#include "engine/checks/accessibility_support.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/checks_run.h"
#include "engine/core/doctype_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/structure_store.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"
#include "engine/values/value_text.h"

namespace checks {

namespace {

using namespace accessibility;
using program_messages::storeError;
using program_messages::storeMessage;
using program_messages::storeWarning;
using values::HelpAddress;

// The limit is inclusive: labelled() compares with a greater-than sign, so the fifth control still
// gets the message and the sixth does not.
constexpr int64_t contextHelpLimit = 5;

const char16_t *help(HelpAddress key) { return values::helpAddress(key); }

bool flagOn(const ValEngine &engine, int32_t word, uint32_t bits) { return engine.settingsFlag(word, bits); }

using View = std::u16string_view;

bool isControl(View name) {
  return values::equalsNoCase(name, u"input") || values::equalsNoCase(name, u"select") ||
         values::equalsNoCase(name, u"textarea");
}
// Both names mark subtrees in which the walk judges nothing, so an input inside an svg is never
// reported.
bool isForeignRoot(View name) { return values::equalsNoCase(name, u"svg") || values::equalsNoCase(name, u"math"); }

// Input types that need no label.
bool needsNoLabel(const KZNodeClass &control, View name) {
  // Only an input is excused by its type. A select or textarea that carries type="hidden" goes on
  // to the label checks.
  if (!values::equalsNoCase(name, u"input")) return false;
  NodeAttribute *type = control.findAttributeByText(u"type", 4, 1);
  // An input whose type is absent or has no value is not excused and has to be labelled.
  if (!type || !type->hasValue()) return false;
  const View value = type->valueView();
  static constexpr const char16_t *types[] = {u"hidden", u"submit", u"reset", u"image", u"button", nullptr};
  // The null pointer at the end of the array stops the loop, so it must stay last when a type is
  // added.
  for (const char16_t *const *t = types; *t; ++t)
    if (values::equalsNoCase(value, *t)) return true;
  return false;
}

// Starts at the parent, so the control's own aria-label is not seen here; namedWithoutLabelFor()
// has dealt with that one before control() calls this.
bool hasAncestorWithAriaLabel(const KZNodeClass &control) {
  for (const KZNodeClass *up = control.parent; up; up = up->parent)
    if (up->isElement && up->findAttributeByText(u"aria-label", 10, 0)) return true;
  return false;
}

// A control that has its accessible name without a label's for: its own aria-label or aria-labelledby, the
// placeholder of a text field, or a label element around it (an implicit label).
bool namedWithoutLabelFor(const KZNodeClass &control) {
  if (hasNamingAttribute(control, false) || namedByPlaceholder(control)) return true;
  // The label may stand at any depth above the control, so the walk goes on to the root instead of
  // stopping at the parent.
  for (const KZNodeClass *up = control.parent; up; up = up->parent)
    if (up->isElement && values::equalsNoCase(up->elementNameView(), u"label")) return true;
  return false;
}

// Holds the settings and the label array for one run over the document. control() decides which
// case a control falls into, and titled(), labelled(), withoutId() and withId() write the messages
// for that case. It keeps references to the interpreter and its engine, so it must not outlive
// them.
class LabelCheck {
public:
  explicit LabelCheck(InterpreterW &in)
      : in_(in), engine_(*in.engine),
        wcag10_(flagOn(engine_, settings::validatorFlags2, settings::checkWcag10)),
        wcag20_(flagOn(engine_, settings::validatorFlags3, settings::checkWcag20)),
        section508_(flagOn(engine_, settings::validatorFlags2, settings::section508Checking)),
        aaa_(wcag20_ && flagOn(engine_, settings::validatorFlags3, settings::wcag2LevelAAA)),
        extended_(extendedInfo(engine_)), labels_(in.variables.find(std::u16string_view(u"labelforarray"))) {}

  // The first case that fits ends the judgement, so the order matters. An input with type="submit"
  // and a title goes to titled() because the title is tested before the type. An input with id="q"
  // goes to labelled() if "q" is in the label array; failing that and any other name, it goes to
  // withId().
  void control(const KZNodeClass &node, View name) {
    if (node.findAttributeByText(u"title", 5, 0)) {
      titled(node);
      return;
    }
    if (needsNoLabel(node, name)) return;
    Location where;
    node.getLocation(where);
    NodeAttribute *idEntry = node.findAttributeByText(u"id", 2, 1);
    const View idValue = idEntry ? idEntry->valueView() : View();
    const StrStore id(idValue.size() + 1, idValue);
    // An id without a value names no control: no label's for can point at it.
    if (!idValue.empty() && labels_ && labels_->arraySearch(id.c_str(), 0, true) >= 0) {
      labelled(id, where);
      return;
    }
    // Tested after the label lookup: a control with a matching label as well as an aria-label
    // still reaches labelled() and can get the context help message there.
    if (namedWithoutLabelFor(node)) return;
    if (idValue.empty()) {
      // Only a control without an id is excused by an aria-label further up. One whose id no label
      // names is still reported by withId().
      if ((engine_.docTypeFlags & doctype::ariaUsed) && hasAncestorWithAriaLabel(node)) return;
      withoutId(name, where);
      return;
    }
    withId(name, id, where);
  }

private:
  void add(int32_t flags, int32_t id, uint32_t type, int32_t category, const StrStore &text, const Location &where) {
    program_messages::addMessage(in_, flags, id, type, category, text, &where);
  }

  // Reports the first titled control only; the later ones raise the counter and return.
  void titled(const KZNodeClass &node) {
    if (incrementCounter(in_, u"titlesubforlabelaccessibility_msgcount") != 1) return;
    // Looked up again because the message quotes the attribute's name as the node holds it and
    // points at the attribute, not at the element.
    const NodeAttribute *title = node.findAttributeByText(u"title", 5, 0);
    const std::u16string_view attribute = title ? title->name() : std::u16string_view(u"title");
    StrStore text = entryText(wcag20_ ? ChecksMessage::labelTitleWcag20 : ChecksMessage::labelTitle,
                              {attribute, help(HelpAddress::techniqueH65), help(HelpAddress::techniqueH89)});
    values::appendMessageLimitNote(text, 1);
    const Location where = title ? title->location() : Location();
    // Flags and number depend on the same setting as the text chosen above, so the three choices
    // must be changed together.
    add(wcag20_ ? 0x8011 : 0x11, wcag20_ ? checks_ids::msgLabelTitleWcag20 : checks_ids::msgLabelTitle, storeMessage,
        categoryWcag20OrGeneral, text, where);
  }

  void talkingBrowsers(StrStore &text) {
    appendSentence(text, ChecksSentence::labelTalkingBrowsers, {help(HelpAddress::wcag10FormLabels)});
  }
  void largePrintAndVisit(StrStore &text) {
    if (extended_) appendSentence(text, ChecksSentence::labelLargePrint);
    appendSentence(text, ChecksSentence::labelVisitTwo, {help(HelpAddress::techniqueF68), help(HelpAddress::techniqueH44)});
  }

  // Each enabled rule set adds its own message, so one control can give up to three: with WCAG 1.0
  // and Section 508 on and WCAG 2.0 off it gives two. Section 508 stores an error, the others a
  // warning. No counter limits these messages.
  void withoutId(View name, const Location &where) {
    if (wcag10_) {
      StrStore text = entryText(ChecksMessage::labelNoIdWcag10, {name});
      talkingBrowsers(text);
      appendSentence(text, ChecksSentence::labelUseTitle);
      add(0x51, checks_ids::msgLabelNoIdWcag10, storeWarning, categoryWcag10, text, where);
    }
    if (wcag20_) {
      StrStore text = entryText(ChecksMessage::labelNoIdWcag20, {name});
      largePrintAndVisit(text);
      appendSentence(text, ChecksSentence::labelUseTitleWcag20);
      add(0x8011, checks_ids::msgLabelNoIdWcag20, storeWarning, categoryWcag20, text, where);
    }
    if (section508_) {
      StrStore text = entryText(ChecksMessage::labelNoIdSection508, {name});
      appendSentence(text, ChecksSentence::labelSection508Forms);
      talkingBrowsers(text);
      appendSentence(text, ChecksSentence::labelUseTitle);
      add(0x11, checks_ids::msgLabelNoIdSection508, storeError, categorySection508, text, where);
    }
    // The general wording is the fallback for when none of the three rule sets is on, so it never
    // doubles one of theirs.
    if (!wcag10_ && !wcag20_ && !section508_) {
      StrStore text = entryText(ChecksMessage::labelNoId, {name});
      largePrintAndVisit(text);
      appendSentence(text, ChecksSentence::labelUseTitle);
      add(0x11, checks_ids::msgLabelNoId, storeWarning, categoryGeneral, text, where);
    }
  }

  // The control is properly labelled here; the message only suggests a title as context help, and
  // only when WCAG 2.0 is checked at level AAA.
  void labelled(const StrStore &id, const Location &where) {
    // The level is tested first, so the counter does not move while AAA is off.
    if (!aaa_ || incrementCounter(in_, u"titleattforcshelpaccessibility_msgcount") > contextHelpLimit) return;
    StrStore withFor;
    if (!id.isEmpty()) appendSentence(withFor, ChecksSentence::labelWithFor, {id.view()});
    StrStore text = entryText(ChecksMessage::labelTitleHelp, {withFor.view()});
    if (extended_) appendSentenceWord(text, ChecksSentence::labelTitleExample);
    engine_.appendVisitForMoreInfo(text, help(HelpAddress::techniqueH89), 0);
    values::appendMessageLimitNote(text, contextHelpLimit);
    add(0x20015, checks_ids::msgLabelTitleHelp, storeWarning, categoryWcag20, text, where);
  }

  // The counterpart of withoutId() for a control that has an id which no label names. The texts
  // quote that id too, and the WCAG 2.0 message is stored as an error here, where withoutId()
  // stores a warning.
  void withId(View name, const StrStore &id, const Location &where) {
    if (wcag10_) {
      StrStore text = entryText(ChecksMessage::labelIdWcag10, {name, id.view()});
      talkingBrowsers(text);
      appendSentence(text, ChecksSentence::labelUseTitle);
      add(0x51, checks_ids::msgLabelIdWcag10, storeWarning, categoryWcag10, text, where);
    }
    if (wcag20_) {
      StrStore text = entryText(ChecksMessage::labelIdWcag20, {name, id.view()});
      largePrintAndVisit(text);
      appendSentence(text, ChecksSentence::labelUseTitleWcag20);
      add(0x8011, checks_ids::msgLabelIdWcag20, storeError, categoryWcag20, text, where);
    }
    if (section508_) {
      StrStore text = entryText(ChecksMessage::labelIdSection508, {name, id.view()});
      appendSentence(text, ChecksSentence::labelSection508Forms);
      talkingBrowsers(text);
      appendSentence(text, ChecksSentence::labelUseTitle);
      add(0x11, checks_ids::msgLabelIdSection508, storeError, categorySection508, text, where);
    }
    if (!wcag10_ && !wcag20_ && !section508_) {
      StrStore text = entryText(ChecksMessage::labelId, {name, id.view()});
      talkingBrowsers(text);
      appendSentence(text, ChecksSentence::labelUseTitle);
      add(0x11, checks_ids::msgLabelId, storeWarning, categoryGeneral, text, where);
    }
  }

  InterpreterW &in_;
  ValEngine &engine_;
  // Members are initialised in the order of declaration, and aaa_ is computed from wcag20_. So
  // wcag20_ must stay before aaa_, and engine_ before all of these.
  const bool wcag10_, wcag20_, section508_, aaa_, extended_;
  // Null when the program variables hold no such array; control() then treats every id as one
  // without a label.
  const ValueClass *labels_;
};

} // namespace

void checkFormControlLabels(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  StructureStore *structure = engine.structure();
  if (!structure || !accessibilityOn(engine)) return;
  LabelCheck check(in);
  // The elements in document order; the subtrees of svg and math elements are left out.
  // What an element is to the walk, looked up once per name of the document.
  enum : uint32_t { otherElement, formControl, leftOut };
  // The answer is kept per name, so this function may look at nothing but the element's name. A
  // test of an attribute here would be applied to later elements of the same name.
  const auto kindOf = [](const KZNodeClass &element) -> uint32_t {
    const View name = element.elementNameView();
    if (name.empty() || isForeignRoot(name)) return leftOut;
    return isControl(name) ? formControl : otherElement;
  };
  ChecksRun &run = checksRunOf(engine);
  auto &kinds = run.labelKinds;
  const std::vector<DocumentElements::Entry> &elements = run.documentElements.of(*structure);
  // The index is moved in the body, because a step is either one element or a whole subtree. The
  // error test on each turn ends the walk as soon as a message or variable call has failed.
  for (size_t i = 0; i < elements.size() && !in.errorInfo.hasError();) {
    const DocumentElements::Entry entry = elements[i];
    const uint32_t kind = kinds.of(structure, *entry.element, kindOf);
    if (kind == leftOut) {
      // subtreeEnd is the index at which the walk resumes: if an svg and its contents fill entries
      // 4 to 7, it is 8. Hence no further increment on this path.
      i = entry.subtreeEnd;
      continue;
    }
    if (kind == formControl) check.control(*entry.element, entry.element->elementNameView());
    ++i;
  }
}

} // namespace checks
