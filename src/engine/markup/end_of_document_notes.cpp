// The notes at the end of an HTML document that need the whole document: "skip to" links, unknown custom elements,
// Section 508 without WCAG 2.0 AA, legacy messages, Internet Explorer CSS hacks and conditional comments, and
// vendor-specific CSS names; then the finish step that runs them with the ID, fragment and map reference checks.
#include <string_view>

#include "base/kz_node.h"
#include "base/str_store.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/markup/document_links.h"
#include "engine/markup/markup_helpers.h"
#include "engine/markup/markup_ids.h"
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

void note(ValEngine &engine, int32_t flags, int32_t msgid, uint32_t type, int32_t category, const StrStore &text,
          const Location *where = nullptr) {
  program_messages::addMessage(*engine.interpreter, flags, msgid, type, category, text, where);
}

bool standardsMode(const ValEngine &engine) { return (engine.runFlags & ValEngine::runStandardsMode) != 0; }

int64_t resultCounter(const ValEngine &engine, int64_t index) {
  return engine.run.result ? engine.run.result->counters[index] : 0;
}

// The child element of node named name (ignoring case), or null.
const KZNodeClass *childElement(const KZNodeClass *node, std::u16string_view name) {
  if (!node) return nullptr;
  for (uint64_t i = 0; i < node->childCount(); ++i) {
    const KZNodeClass *child = node->childAt(i);
    if (!child || !child->isElement) continue;
    const StrStore *childName = child->elementName();
    if (childName && equalsNoCase(childName->view(), name)) return child;
  }
  return nullptr;
}

// The WCAG 2.4.1 ending of the skip-link notes.
void appendSkipLinkEnding(ValEngine &engine, StrStore &text) {
  text.appendText(u" [A, 2.4.1].");
  engine.appendVisitForMoreInfo(text, markupids::skipLinksUnderstandingAddress, 0);
}

// A program variable read as a number (a string as a decimal number, a float truncated); defined: whether it holds
// a value that is neither undefined nor an empty string.
int64_t variableNumber(const VarStore *value, bool &defined) {
  defined = value && value->type != VarStore::typeUndefined && !(value->isString() && value->stringView().empty());
  if (!defined) return 0;
  if (value->isInteger()) return value->integer;
  if (value->isFloat()) return static_cast<int64_t>(value->number);
  if (value->isString()) return value->text ? u16::toLong(value->text->c_str(), nullptr, 10) : 0;
  return 0;
}

void conditionalCommentNotes(ValEngine &engine) {
  const int64_t count = markupRunOf(engine).conditionalCommentCount;
  if (count > 0) {
    StrStore text;
    if (count == 1) {
      text.appendText(u"1 IE conditional comment was detected. ");
    } else {
      text.appendInt64(count).appendText(u" IE conditional comments were detected. ");
    }
    if ((engine.docTypeFlags & 0x1000000) && (engine.documentMode & 3) == 0) {
      text.appendText(u"Conditional comments are not allowed in AMP documents. An example of an obsolete IE "
                      u"conditional comment is <!--[if IE 9]> ... <![endif]-->.");
      note(engine, program_messages::deliver, markupids::idConditionalCommentAmp, storeError, markupids::categoryAmp,
           text);
    } else {
      text.appendText(u"The use of obsolete IE conditional comments is strongly discouraged.");
      appendExtendedInfo(engine, text,
                         u" IE conditional comments work in IE5 to IE9 but support for them has been removed in IE 10 "
                         u"for standards and quirks mode (but not removed for compatibility view). An example of an "
                         u"IE conditional comment is <!--[if IE 9]> ... <![endif]-->.");
      Location where;
      if (VarStore *first =
              engine.interpreter->variables.find(std::u16string_view(u"ie_conditional_comment_first_loc"))) {
        if (first->type == VarStore::typeLocation && first->location)
          where = *first->location;
        else if (first->type == VarStore::typeNode)
          first->getNodeLocation(where);
      }
      const bool standards = standardsMode(engine);
      note(engine, program_messages::deliver | program_messages::raiseToError,
           standards ? markupids::idConditionalCommentsStandards : markupids::idConditionalComments, storeWarning,
           standards ? markupids::categoryNotStandard : markupids::categoryMsie, text, &where);
    }
  }
  if (markupRunOf(engine).conditionalCommentDepth > 0 && markupRunOf(engine).conditionalCommentLocation) {
    const Location where = *markupRunOf(engine).conditionalCommentLocation;
    StrStore text(u"There appears to be an unended IE conditional comment. Make sure that the IE conditional comment "
                  u"started on line ");
    text.appendInt64(where.line);
    text.appendText(u" is properly ended (like with <![endif]--> or <!--<![endif]-->). Or better yet, completely "
                    u"remove the obsolete IE conditional comment.");
    note(engine, program_messages::deliver, markupids::idUnendedConditionalComment, storeError, markupids::categoryMsie,
         text, &where);
  }
}

// One of the vendor-specific CSS notes: value number (its count and its list), the two openings, the ending.
void vendorNote(ValEngine &engine, int64_t value, const char16_t *one, const char16_t *many, const char16_t *ending,
                bool wordEnding, int32_t msgid) {
  InterpreterW &in = *engine.interpreter;
  const int64_t count = builtinChecks().getValueInt(in, value);
  if (count == 0) return;
  StrStore list;
  documentServices().getValueString(in, list, value);
  StrStore text(count == 1 ? one : many);
  text.appendStore(list);
  text.appendChar(u'.');
  if (wordEnding)
    text.appendWord(ending);
  else
    text.appendText(ending);
  const bool standards = standardsMode(engine);
  note(engine, program_messages::deliver | program_messages::fromCss, standards ? msgid + 1 : msgid,
       standards ? storeError : storeMessage, markupids::categoryNotStandard, text);
}

} // namespace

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
    if (job && (job->settings.jobFlags2 & 0x200)) return;
    const KZNodeClass *html = childElement(engine.structure(), u"html");
    if (!html || !childElement(html, u"head")) return;
    StrStore text(u"No \"skip to\" links were detected in this document.");
    appendExtendedInfo(engine, text,
                       u"Consider adding skip links (like <a href=\"#maincontent\">Skip to main content</a>) if it "
                       u"would improve accessibility. These links help some users navigate the site and/or quickly "
                       u"skip to the main content.");
    appendSkipLinkEnding(engine, text);
    note(engine, flags, markupids::idNoSkipLinks, storeWarning, markupids::categoryWcag, text);
  } else if (count >= 1) {
    StrStore text(u"Detected ");
    text.appendInt64(count).appendText(u" \"skip to\" link");
    if (count != 1) text.appendChar(u's');
    text.appendChar(u'.');
    appendExtendedInfo(engine, text,
                       u"These links should help some users navigate the site and/or quickly skip to the main "
                       u"content.");
    appendSkipLinkEnding(engine, text);
    note(engine, flags, markupids::idSkipLinksFound, storeMessage, markupids::categoryWcag, text);
  }
}

void runEndOfDocumentChecks(ValEngine &engine) {
  if (!engine.interpreter || engine.limitReachedOrAborted()) return;
  checkSkipLinks(engine);

  const StructureStore *structure = engine.structure();
  if (engine.settingsFlag(settings::validatorFlags2, settings::enableCustomElements) && structure &&
      structure->customElements && !structure->customElements->empty()) {
    const auto &elements = *structure->customElements;
    const int64_t count = static_cast<int64_t>(elements.size());
    StrStore text(u"Found ");
    text.appendInt64(count).appendText(count == 1 ? u" unknown custom element" : u" unknown custom elements");
    text.appendText(u" in this document: ");
    for (size_t i = 0; i < elements.size(); ++i) {
      if (i > 0) text.appendText(u", ");
      text.appendStore(elements[i].name).appendText(u" (").appendInt64(elements[i].useCount).appendText(u"x)");
    }
    text.appendChar(u'.');
    if (engine.settingsFlag(settings::outputFlags, settings::showExtendedInfo)) {
      StrStore explanation;
      documentServices().getValueString(*engine.interpreter, explanation, 55);
      if (!explanation.isEmpty()) text.appendWord(explanation);
    }
    const Location where = structure->firstCustomElement;
    note(engine, program_messages::deliver, markupids::idUnknownCustomElements, storeWarning,
         markupids::categoryCompat, text, &where);
  }

  if (engine.settingsFlag(settings::validatorFlags2, settings::section508Checking) &&
      builtinChecks().getValueInt(*engine.interpreter, 62) == 0) {
    const StrStore text(u"Section 508 checking is on but WCAG 2.0 AA checking is off. Section 508 compliant sites "
                        u"should also be WCAG 2.0 AA compliant (per the 2017 update). WCAG 2.0 checking can be enabled "
                        u"in the Vizavodod Uzazaz Options.");
    note(engine, program_messages::deliver | program_messages::fromAccessibility, markupids::idSection508WithoutWcag,
         storeWarning, markupids::categorySection508, text);
  }

  if (isLegacyEnabled(engine)) {
    const StrStore text(u"Legacy messages are enabled.|| Some validator messages may only be relevant for "
                        u"legacy/obsolete browsers. Legacy messages can be enabled or disabled in the Vizavodod Uzazaz "
                        u"Options.");
    note(engine, program_messages::deliver | program_messages::hasSections, markupids::idLegacyMessagesOn, storeComment,
         0, text);
  }

  if (const int64_t names = resultCounter(engine, 10); names >= 1) {
    StrStore text(u"\"IE hacks\" for CSS property names (like names beginning with '_', '*', or '#') detected in ");
    if (names == 1)
      text.appendText(u"1 CSS property name. ");
    else
      text.appendInt64(names).appendText(u" CSS property names. ");
    text.appendText(u"Due to unusual and/or incorrect parsing methods, IE6 and below don't fail on property names "
                    u"beginning with '_', while IE7 and below don't fail on property names beginning with '*' or '#'. "
                    u"Newer versions of IE and other browsers like Chrome, Edge, Firefox, and Safari will fail on "
                    u"these \"IE hacks\" causing the properties to be ignored. Please note that these types of hacks "
                    u"are obsolete, use invalid CSS, and should be avoided and removed whenever possible. Do a "
                    u"'standards-compliant check' to detect these hacks as errors.");
    note(engine, program_messages::deliver | program_messages::fromCss, markupids::idIeHackNames, storeWarning,
         markupids::categoryMsie, text);
  }
  if (const int64_t values = resultCounter(engine, 16); values >= 1) {
    StrStore text(
        u"\"IE hacks\" for CSS property values (like values ending with \"\\9\", \"\\0\", or \"!important!\") "
        u"detected in ");
    if (values == 1)
      text.appendText(u"1 CSS property value. ");
    else
      text.appendInt64(values).appendText(u" CSS property values. ");
    text.appendText(u"Due to unusual and/or incorrect parsing methods, older versions of IE (like IE9 and below) don't "
                    u"fail on property values containing certain invalid values. Newer versions of IE and other "
                    u"browsers like Chrome, Edge, Firefox, and Safari will fail on these \"IE hacks\" causing the "
                    u"properties to be ignored. Please note that these types of hacks are obsolete, use invalid CSS, "
                    u"and should be avoided and removed whenever possible. Do a 'standards-compliant check' to detect "
                    u"these hacks as errors.");
    note(engine, program_messages::deliver | program_messages::fromCss, markupids::idIeHackValues, storeWarning,
         markupids::categoryMsie, text);
  }

  conditionalCommentNotes(engine);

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
}

void finishDocumentNotes(ValEngine &engine) {
  runEndOfDocumentChecks(engine);
  checkIdReferences(engine);
  checkMapReferences(engine);
}

} // namespace markup
