// The notes at the end of an HTML document that need the whole document: "skip to" links, unknown custom elements,
// Section 508 without WCAG 2.0 AA, legacy messages, Internet Explorer CSS hacks and conditional comments, and
// vendor-specific CSS names; then the finish step that runs them with the ID, fragment and map reference checks.
#include <string_view>
#include <utility>

#include "base/kz_node.h"
#include "base/str_store.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/core/document_checkers.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/document_links.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
#include "engine/markup/markup_messages.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/builtin_checks.h"
#include "engine/rules/document_services.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/symbol_values.h"
#include "engine/rules/var_store.h"
#include "platform/text.h"

namespace markup {

namespace {

using program_messages::storeComment;
using program_messages::storeError;
using program_messages::storeMessage;
using program_messages::storeWarning;

// Both overloads dereference the interpreter without a test, so a caller may use them only once it
// is known to exist; runEndOfDocumentChecks makes that test for the whole chain. A null where
// gives a note about the document as a whole, with no place.
void note(ValEngine &engine, int32_t flags, int32_t msgid, uint32_t type, int32_t category, const StrStore &text,
          const Location *where = nullptr) {
  program_messages::addMessage(*engine.interpreter, flags, msgid, type, category, text, where);
}

// The same for a text the message takes over (a long one is not copied).
void note(ValEngine &engine, int32_t flags, int32_t msgid, uint32_t type, int32_t category, StrStore &&text,
          const Location *where = nullptr) {
  program_messages::addMessage(*engine.interpreter, flags, msgid, type, category, std::move(text), where);
}

bool standardsMode(const ValEngine &engine) { return (engine.runFlags & ValEngine::runStandardsMode) != 0; }

// Without a result object a counter reads as 0, so the callers' ">= 1" tests fail and no note is
// made. The index itself is not checked here.
int64_t resultCounter(const ValEngine &engine, int64_t index) {
  return engine.run.result ? engine.run.result->counters[index] : 0;
}

// The child element of node named name (ignoring case), or null.
const KZNodeClass *childElement(const KZNodeClass *node, std::u16string_view name) {
  // Looks at direct children only and returns the first match. A null node gives null, which lets
  // a lookup be made on the result of another one or on an engine without a structure.
  if (!node) return nullptr;
  for (uint64_t i = 0; i < node->childCount(); ++i) {
    const KZNodeClass *child = node->childAt(i);
    if (!child || !child->isElement) continue;
    // The attribute count is tested before the name is read: an element with a count of 0 is
    // passed over, whatever it is called.
    if (child->attributeCount() > 0 && equalsNoCase(child->elementNameView(), name)) return child;
  }
  return nullptr;
}

// Whether the document marks its blocks in a way that lets them be skipped without skip links (WCAG 2.4.1 is met by
// landmarks and by headings as well): a main element or a heading element, outside svg and math.
bool hasSkippableBlocks(const KZNodeClass *tree) {
  static const char16_t *const marks[] = {u"main", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u""};
  static const char16_t *const foreign[] = {u"svg", u"math", u""};
  return tree && KZNodeClass::findNextElement(tree, tree, marks, foreign, 1);
}

// The WCAG 2.4.1 ending of the skip-link notes.
void appendSkipLinkEnding(ValEngine &engine, StrStore &text) {
  text.appendText(markupSentence(MarkupSentence::skipLinkCriterion));
  engine.appendVisitForMoreInfo(text, markupids::skipLinksUnderstandingAddress, 0);
}

// A program variable read as a number (a string as a decimal number, a float truncated); defined: whether it holds
// a value that is neither undefined nor an empty string.
int64_t variableNumber(const VarStore *value, bool &defined) {
  // The number 0 counts as defined. checkSkipLinks depends on this: a stored 0 keeps it silent,
  // while a variable that was never set, or holds an empty string, leads to the warning that no
  // skip links were found.
  defined = value && value->type != VarStore::typeUndefined && !(value->isString() && value->stringView().empty());
  if (!defined) return 0;
  // An integer 3 gives 3, a float 2.9 gives 2 and the string "12" gives 12. A value of another
  // kind, such as a node or a location, falls through to 0 but still counts as defined.
  if (value->isInteger()) return value->integer;
  if (value->isFloat()) return static_cast<int64_t>(value->number);
  if (value->isString()) return value->text ? u16::toLong(value->text->c_str(), nullptr, 10) : 0;
  return 0;
}

// Makes up to two separate reports: one on how many conditional comments were found, and one on a
// conditional comment still open at the end. The second doesn't depend on the count, so either can
// appear without the other.
void conditionalCommentNotes(const MarkupComments &comments, ValEngine &engine) {
  const int64_t count = comments.conditionalCount;
  if (count > 0) {
    StrStore counted;
    if (count == 1)
      counted.appendText(markupSentence(MarkupSentence::oneConditionalComment));
    else
      appendMarkupText(MarkupSentence::conditionalComments, {NumberArg(count)}, counted);
    StrStore text;
    // Both tests must pass for the AMP error, which carries no place. Otherwise the comments are
    // merely discouraged, and the note points to the first of them when its place is known.
    if ((engine.docTypeFlags & 0x1000000) && (engine.documentMode & 3) == 0) {
      const MessageEntry &entry = markupMessage(MarkupMessage::conditionalCommentsInAmp);
      appendMarkupText(MarkupMessage::conditionalCommentsInAmp, {counted.view()}, text);
      note(engine, program_messages::deliver, entry.id, storeError, entry.category, text);
    } else {
      appendMarkupText(MarkupMessage::conditionalCommentsDiscouraged, {counted.view()}, text);
      appendExtendedInfo(engine, text, markupSentence(MarkupSentence::conditionalCommentAdvice));
      Location where;
      // The variable may hold either a location or a node whose location is asked for. If it is
      // absent or of another kind, where stays as constructed and is still passed on.
      if (VarStore *first =
              engine.interpreter->variables.find(std::u16string_view(u"ie_conditional_comment_first_loc"))) {
        if (first->type == VarStore::typeLocation && first->location)
          where = *first->location;
        else if (first->type == VarStore::typeNode)
          first->getNodeLocation(where);
      }
      // Standards mode changes the message ID and the category together. The type passed stays a
      // warning in both modes, with raiseToError given as a flag.
      const bool standards = standardsMode(engine);
      note(engine, program_messages::deliver | program_messages::raiseToError,
           standards ? markupids::idConditionalCommentsStandards : markupids::idConditionalComments, storeWarning,
           standards ? markupids::categoryNotStandard : markupids::categoryMsie, text, &where);
    }
  }
  // A depth above 0 at this point means a conditional comment was opened and not closed. The line
  // goes into the wording, and the same location becomes the place of the message.
  if (comments.conditionalDepth > 0 && comments.conditionalLocation) {
    const Location where = *comments.conditionalLocation;
    const MessageEntry &entry = markupMessage(MarkupMessage::unendedConditionalComment);
    StrStore text;
    appendMarkupText(MarkupMessage::unendedConditionalComment, {NumberArg(where.line)}, text);
    note(engine, program_messages::deliver, entry.id, storeError, entry.category, text, &where);
  }
}

// One of the vendor-specific CSS notes: value number (its count and its list), the two openings, the ending.
void vendorNote(ValEngine &engine, int64_t value, const char16_t *one, const char16_t *many, const char16_t *ending,
                bool wordEnding, int32_t msgid) {
  InterpreterW &in = *engine.interpreter;
  // The same value number is read in two ways: as an integer it is the count, as a string it is
  // the list of names. A count of 0 ends the note before the list is fetched.
  const int64_t count = builtinChecks().getValueInt(in, value);
  if (count == 0) return;
  StrStore list;
  documentServices().getValueString(in, list, value);
  StrStore text(count == 1 ? one : many);
  text.appendStore(list);
  text.appendChar(u'.');
  // The ending is joined in one of two ways because the texts differ: the media feature ending
  // brings its own leading blank and is appended as it is, while the other two have none and rely
  // on appendWord for it.
  if (wordEnding)
    text.appendWord(ending);
  else
    text.appendText(ending);
  // In standards mode the ID is the one directly after msgid, and the note becomes an error. The
  // number following each ID passed to this function must therefore stay reserved for its
  // standards variant.
  const bool standards = standardsMode(engine);
  note(engine, program_messages::deliver | program_messages::fromCss, standards ? msgid + 1 : msgid,
       standards ? storeError : storeMessage, markupids::categoryNotStandard, text);
}

// The note's text of the custom elements used: their names with their use counts, with the explanation when the
// output shows extended information. The names are written straight into the message's place for them, in a block
// of the text's size (the sentence's and the pattern's own units measured once), so that a document of many distinct
// names holds the text once, and once only while the message takes it over.
StrStore customElementsNote(ValEngine &engine, const StructureStore &structure) {
  // Needs a count of at least 1: the size sum below casts count - 1 to an unsigned type, so 0
  // would wrap round to a huge reservation. The caller tests the count first.
  const int64_t count = structure.customElementCount();
  const char16_t *pattern =
      markupMessage(count == 1 ? MarkupMessage::customElementFound : MarkupMessage::customElementsFound).text;
  // Fetched before the size is worked out, because its length is part of the sum; it stays empty
  // when extended information is off.
  StrStore explanation;
  if (engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo))
    documentServices().getValueString(*engine.interpreter, explanation, 55);
  // Formatting the sentence with no arguments leaves just its fixed wording, whose length is then
  // added once per name. The pattern is measured likewise with its count filled in, so that the
  // list of names is not yet included.
  StrStore probe;
  appendMarkupText(MarkupSentence::customElementUses, {}, probe);
  const size_t perName = static_cast<size_t>(probe.length);
  probe.clear();
  appendMessageText(pattern, {NumberArg(count)}, probe);
  size_t size = static_cast<size_t>(probe.length) + 1 + 2 * static_cast<size_t>(count - 1); // ", " between them
  // Adds what varies from name to name. For "x-a" used 2 times and "my-tab" used 11 times that is
  // 3 + 1 and 6 + 2 units, plus perName twice; the one separator between them is already in size.
  for (int64_t i = 0; i < count; ++i) {
    const StructureStore::CustomElement element = structure.customElementAt(i);
    size += element.name.length + std::u16string_view(NumberArg(element.useCount)).size() + perName;
  }
  if (!explanation.isEmpty()) size += explanation.length + (explanation.string[0] == u' ' ? 0 : 1); // its blank
  probe = StrStore();
  StrStore text;
  text.reserve(size);
  // Fields 1 to 3 are recognised as places to fill: 1 takes the count and 2 the list, while 3 is
  // accepted but writes nothing, so its mark drops out of the text.
  appendTemplate(
      pattern, text, [](char16_t field) { return field >= u'1' && field <= u'3'; },
      [&](char16_t field, StrStore &to) {
        if (field == u'1') {
          const NumberArg number(count);
          const std::u16string_view digits = number;
          to.appendChars(digits.data(), digits.size());
        } else if (field == u'2') {
          // Must write the same pieces that the size loop above counted; a change to the separator
          // or the sentence's arguments here needs the same change there.
          for (int64_t i = 0; i < count; ++i) {
            if (i > 0) to.appendText(u", ");
            const StructureStore::CustomElement element = structure.customElementAt(i);
            appendMarkupText(MarkupSentence::customElementUses, {element.name.view(), NumberArg(element.useCount)},
                             to);
          }
        }
      });
  text.appendWord(explanation);
  return text;
}

} // namespace

// Runs only with accessibility checking, WCAG 2.0 and its level A all switched on. It then has
// three outcomes: a warning when the count variable is undefined, a message when it is 1 or more,
// and nothing when it is defined but lower.
void checkSkipLinks(ValEngine &engine) {
  if (!engine.settingsFlag(settings::validatorFlags2, settings::enableAccessibilityChecking) ||
      !engine.settingsFlag(settings::validatorFlags3, settings::checkWcag20) ||
      !engine.settingsFlag(settings::validatorFlags3, settings::wcag2LevelA))
    return;
  bool defined = false;
  const int64_t count = variableNumber(
      engine.interpreter->variables.find(std::u16string_view(u"accwcag20_241_skiptolink_count")), defined);
  const int32_t flags = program_messages::deliver | program_messages::fromAccessibility | program_messages::wcag2LevelA;
  if (!defined) {
    const JobClass *job = engine.run.job;
    // In a partial document the absence of skip links says nothing about the whole page, so no
    // warning is given.
    if (job && (job->settings.jobFlags2 & settings::job2PartialDocument)) return;
    const KZNodeClass *html = childElement(engine.structure(), u"html");
    // The warning also needs an html element with a head directly inside it, and no main or
    // heading element that would already let blocks be skipped.
    if (!html || !childElement(html, u"head") || hasSkippableBlocks(engine.structure())) return;
    const MessageEntry &entry = markupMessage(MarkupMessage::noSkipLinks);
    StrStore text(entry.text);
    appendExtendedInfo(engine, text, markupSentence(MarkupSentence::skipLinksAdvice));
    appendSkipLinkEnding(engine, text);
    note(engine, flags, entry.id, storeWarning, entry.category, text);
  } else if (count >= 1) {
    const MarkupMessage message = count == 1 ? MarkupMessage::skipLinkFound : MarkupMessage::skipLinksFound;
    const MessageEntry &entry = markupMessage(message);
    StrStore text;
    appendMarkupText(message, {NumberArg(count)}, text);
    appendExtendedInfo(engine, text, markupSentence(MarkupSentence::skipLinksFoundAdvice));
    appendSkipLinkEnding(engine, text);
    note(engine, flags, entry.id, storeMessage, entry.category, text);
  }
}

// Runs the notes in a fixed order. The interpreter and the message limit are tested once on entry,
// and the helpers called from here rely on that interpreter test instead of repeating it.
void runEndOfDocumentChecks(const MarkupComments &comments, ValEngine &engine) {
  if (!engine.interpreter || engine.limitReachedOrAborted()) return;
  checkSkipLinks(engine);

  const StructureStore *structure = engine.structure();
  if (engine.settingsFlag(settings::validatorFlags2, settings::enableCustomElements) && structure &&
      structure->customElementCount() > 0) {
    // Kept non-const so that the finished text can be moved into the message. The note covers all
    // the custom elements but is placed at the first one.
    StrStore text = customElementsNote(engine, *structure);
    const Location where = structure->firstCustomElement;
    note(engine, program_messages::deliver, markupids::idUnknownCustomElements, storeWarning,
         markupids::categoryCompat, std::move(text), &where);
  }

  // Reported only when the program value read here is 0; any other value means the note does not
  // apply.
  if (engine.settingsFlag(settings::validatorFlags2, settings::section508Checking) &&
      builtinChecks().getValueInt(*engine.interpreter, 62) == 0) {
    const MessageEntry &entry = markupMessage(MarkupMessage::section508WithoutWcag);
    const StrStore text(entry.text);
    note(engine, program_messages::deliver | program_messages::fromAccessibility, entry.id, storeWarning,
         entry.category, text);
  }

  if (isLegacyEnabled(engine)) {
    const MessageEntry &entry = markupMessage(MarkupMessage::legacyMessagesOn);
    const StrStore text(entry.text);
    note(engine, program_messages::deliver | program_messages::hasSections, entry.id, storeComment, 0, text);
  }

  // The text is built in two steps: the counted phrase first, in its singular or plural form, then
  // the message around it. With 4 names the plural phrase receives 4, and the result fills the
  // message's single place. The values below follow the same pattern with their own counter, so
  // both notes can appear.
  if (const int64_t names = resultCounter(engine, 10); names >= 1) {
    const MessageEntry &entry = markupMessage(MarkupMessage::ieHackNames);
    StrStore counted, text;
    appendMarkupText(names == 1 ? MarkupSentence::oneCssName : MarkupSentence::cssNames, {NumberArg(names)}, counted);
    appendMarkupText(MarkupMessage::ieHackNames, {counted.view()}, text);
    note(engine, program_messages::deliver | program_messages::fromCss, entry.id, storeWarning, entry.category, text);
  }
  if (const int64_t values = resultCounter(engine, 16); values >= 1) {
    const MessageEntry &entry = markupMessage(MarkupMessage::ieHackValues);
    StrStore counted, text;
    appendMarkupText(values == 1 ? MarkupSentence::oneCssValue : MarkupSentence::cssValues, {NumberArg(values)},
                     counted);
    appendMarkupText(MarkupMessage::ieHackValues, {counted.view()}, text);
    note(engine, program_messages::deliver | program_messages::fromCss, entry.id, storeWarning, entry.category, text);
  }

  conditionalCommentNotes(comments, engine);

  // These three calls depend on no option: each one ends by itself when its count is 0.
  vendorNote(engine, 123, u"[Info] Found the proprietary vendor specific pseudo-class ",
             u"[Info] Found the proprietary vendor specific pseudo-classes: ",
             u"Brindle typically ignores proprietary pseudo-classes unless doing a 'standards-compliant check'.", true,
             markupids::idVendorPseudoClasses);
  vendorNote(engine, 121, u"[Info] Found the proprietary vendor specific pseudo-element ",
             u"[Info] Found the proprietary vendor specific pseudo-elements: ",
             u"Brindle typically ignores proprietary pseudo-elements unless doing a 'standards-compliant check'.", true,
             markupids::idVendorPseudoElements);
  vendorNote(engine, 122, u"The following vendor specific CSS media feature was used: ",
             u"The following vendor specific CSS media features were used: ",
             u" Brindle typically ignores proprietary CSS media features unless doing a 'standards-compliant check'.",
             false, markupids::idVendorMediaFeatures);

  // Comes after the entry test like the notes above, so it too is left out when there is no
  // interpreter or the limit was already reached.
  documentCheckers().styleSheets->checkUnusedInlineCss(engine);
}

// The entry test of the first call ends that call alone: the ID and map reference checks are still
// called after it returns early.
void finishDocumentNotes(MarkupRun &run, ValEngine &engine) {
  runEndOfDocumentChecks(run.comments, engine);
  checkIdReferences(run.references, engine);
  checkMapReferences(run, engine);
}

} // namespace markup
