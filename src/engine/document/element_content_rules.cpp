// The content rules written for particular elements (content_models.h): labels and their labelable elements (rule
// type 6), the order of a table's children (10), a button's visible text against its aria-label (11), the sources of
// a picture (12) and transparent content (13).
#include <string_view>
#include <vector>

#include "base/kz_node.h"
#include "base/location.h"
#include "base/str_store.h"
#include "base/str_store_ex.h"
#include "engine/api/settings_flags.h"
#include "engine/core/message_sink.h"
#include "engine/core/message_table.h"
#include "engine/core/structure_store.h"
#include "engine/core/val_engine.h"
#include "engine/document/content_models.h"
#include "engine/document/document_ids.h"
#include "engine/document/document_messages.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "platform/text.h"

namespace content_models {

namespace {

using markup::equalsNoCase;

// The help page of the button text rule's closing sentence.
constexpr const char16_t *buttonLabelHelp = u"https://www.w3.org/WAI/WCAG21/Techniques/failures/F96";
// The request flags of the button text message: delivered, an accessibility message of WCAG level A.
constexpr int32_t buttonLabelFlags =
    program_messages::deliver | program_messages::fromAccessibility | program_messages::wcag2LevelA;
// Texts of the button rule longer than this are shortened.
constexpr int64_t longestQuotedText = 100;

// The decoded value of the attribute name (ignoring case), trimmed; empty without the attribute.
StrStore trimmedAttribute(const KZNodeClass &node, const char16_t *name, NodeAttribute **attribute = nullptr) {
  NodeAttribute *found = node.findAttributeNoCase(name, 1);
  // Written even when nothing was found, so the caller can tell a missing attribute (null) from an
  // empty one, which both give an empty text.
  if (attribute) *attribute = found;
  StrStore out;
  if (found) out.appendUnicodeString(found->valueView());
  out.trim();
  return out;
}

// An empty text counts as blank, so a source without a media attribute is treated like one whose
// media is only white space.
bool isBlank(std::u16string_view text) {
  for (char16_t unit : text)
    if (!u16::isSpace(unit)) return false;
  return true;
}

// --- label ---------------------------------------------------------------------------------------------------------

void reportForMismatch(InterpreterW &in, const KZNodeClass &control, const StrStore &target) {
  // The message points at the control's id value when there is one with a known line, since that
  // is the text to correct. Without an id, with an id that has no value, or with a line of 0, it
  // is placed on the control itself.
  StrStore text;
  appendMessageText(documentMessage(DocumentMessage::labelForMismatch).text, {control.elementNameView(), target.view()},
                    text);
  NodeAttribute *id = control.findAttributeNoCase(u"id", 1);
  const Location idPlace = id && id->hasValue() ? id->location() : Location();
  if (idPlace.line > 0) {
    program_messages::addMessage(in, program_messages::deliver, -1, program_messages::storeError, 0, text, &idPlace);
    return;
  }
  addRuleMessage(in, text, &control, program_messages::storeError, -1);
}

void reportSecondControl(InterpreterW &in, const KZNodeClass &control, std::u16string_view label) {
  const std::u16string_view name = control.elementNameView();
  StrStore text;
  appendMessageText(documentMessage(DocumentMessage::notLabeledControl).text, {name, label}, text);
  addRuleMessage(in, text, &control, program_messages::storeError, -1);
}

// --- table -----------------------------------------------------------------------------------------------------------

class TableChildren {
public:
  // Script and template children are skipped in HTML5 and outside standards mode; only a
  // standards-mode document that is not HTML5 has them judged as children. Without an engine the
  // first two flags are false, so they are skipped as well.
  TableChildren(InterpreterW &in, const KZNodeClass &table) : in_(in), table_(table) {
    const ValEngine *engine = in.engine;
    html5_ = engine && engine->html5Document;
    standardsMode_ = engine && (engine->runFlags & ValEngine::runStandardsMode);
    skipScripts_ = html5_ || !standardsMode_;
    extended_ = extendedInformation(in);
  }

  // Feeds the element children to take() in document order, then checks what only the whole table
  // can show. Returns 1 when nothing was wrong and 0 otherwise.
  int32_t run() {
    for (uint64_t i = 0; i < table_.childCount(); ++i)
      if (const KZNodeClass *child = table_.childAt(i); child && child->isElement) take(*child);
    // Only accepted bodies are counted. A table holding a tfoot and then a tbody has that tbody
    // rejected, bodies_ stays 0, and in this mode the table gets this message too.
    if (standardsMode_ && !html5_ && bodies_ == 0 && rows_ == 0) {
      const MessageEntry &entry = documentMessage(DocumentMessage::tableWithoutBody);
      StrStore text;
      appendMessageText(entry.text, {table_.elementNameView()}, text);
      addRuleMessage(in_, text, &table_, program_messages::storeError, entry.id);
      result_ = 0;
    }
    return result_;
  }

private:
  // How far the table has got; position_ only ever grows. The order of the numbers matters,
  // because take() compares them with < to decide whether a child comes too late.
  enum Position { start = 0, captionAndColumns = 1, head = 3, body = 4, footAfterBody = 6 };

  // Judges one child by its name, the position reached and the counts so far. A caption is
  // accepted only at start, so colgroup followed by caption is rejected: the colgroup has already
  // moved the position to 1.
  void take(const KZNodeClass &child) {
    const std::u16string_view name = child.elementNameView();
    if (skipScripts_ && (equalsNoCase(name, u"script") || equalsNoCase(name, u"template"))) return;
    if (equalsNoCase(name, u"caption")) {
      if (++captions_ > 1)
        reject(child, useAgain(u"This element must only be used once per table (or not at all).", captions_),
               document_ids::msgTableCaptionAgain);
      else if (position_ == start)
        position_ = captionAndColumns;
      else
        reject(child,
               StrStore(skipScripts_ ? u"This element should be used as the first child element of the table (not "
                                       u"counting any script-supporting elements like <script>)."
                                     : u"This element should be used as the first child element of the table."),
               skipScripts_ ? document_ids::msgTableCaptionLateScripts : document_ids::msgTableCaptionLate);
    } else if (equalsNoCase(name, u"colgroup")) {
      // True for start and captionAndColumns, so several colgroup elements may follow each other.
      if (position_ < 2)
        position_ = captionAndColumns;
      else
        reject(child, StrStore(u"This element should be used after the <table> start tag after the optional "
                               u"<caption> element."),
               -1);
    } else if (equalsNoCase(name, u"thead")) {
      // Counted before the place is judged, so a misplaced thead counts too. With tbody, thead,
      // thead, the first thead is reported for its place and the second as use #2.
      if (++heads_ > 1)
        reject(child,
               extended_ ? useAgain(u"This element must only be used once per table, after any child <caption> and "
                                    u"<colgroup> elements and before any child <tbody>, <tfoot>, and <tr> elements.",
                                    heads_)
                         : StrStore(),
               document_ids::msgTableHeadAgain);
      else if (position_ < head)
        position_ = head;
      else
        reject(child, StrStore(u"This element should be used after the <table> start tag after the optional "
                               u"<caption>, and <colgroup> elements."),
               -1);
    } else if (equalsNoCase(name, u"tfoot")) {
      // A foot before any body or row moves the position to body, which makes a later thead too
      // late. A foot after them moves it to footAfterBody, the state in which takeBody rejects
      // further tbody sections.
      if (++feet_ > 1)
        reject(child,
               extended_ ? useAgain(u"This element must only be used once per table, after any child <caption>, "
                                    u"<colgroup>, <thead>, <tbody>, and <tr> elements.",
                                    feet_)
                         : StrStore(),
               document_ids::msgTableFootAgain);
      else if (position_ < body)
        position_ = body;
      else if (position_ == body)
        position_ = footAfterBody;
    } else if (equalsNoCase(name, u"tbody")) {
      // Kept apart because a tbody can be refused for three reasons, each with its own advice.
      takeBody(child);
    } else if (equalsNoCase(name, u"tr")) {
      // Direct rows and tbody sections exclude each other: whichever is accepted first decides,
      // and takeBody holds the opposite test.
      if (bodies_ > 0) {
        reject(child, StrStore(u"Because <tbody> was already used, all <tr> elements must be contained in <thead>, "
                               u"<tbody>, or <tfoot> sections. Move this element into the appropriate <thead>, "
                               u"<tbody>, or <tfoot> section."),
               document_ids::msgTableRowAfterBody);
      } else {
        ++rows_;
        bodies_ = 0;
        // A row after the foot is accepted but must not move the position back. With tr, tfoot,
        // tr, tbody it stays at footAfterBody, and the tbody is rejected for following the foot.
        if (position_ != footAfterBody) position_ = body;
      }
    } else if (equalsNoCase(name, u"td") || equalsNoCase(name, u"th")) {
      // A cell directly in the table fails the rule, but no message is added here.
      result_ = 0;
    } else {
      reject(child, StrStore(u"This element must not be a child of a <table> element."), -1);
    }
  }

  // The tests run from the most specific to the most general. After tr and tfoot all three would
  // hold, and the first gives the advice about moving the foot. A rejected tbody changes neither
  // the counts nor the position.
  void takeBody(const KZNodeClass &child) {
    if (position_ == footAfterBody) {
      reject(child, StrStore(u"No more <tbody> sections can be specified at this point in the table structure. "
                             u"Consider moving the previous <tfoot> section down so it is below this <tbody> section "
                             u"or merge this <tbody> section with a previous <tbody> section."),
             document_ids::msgTableBodyAfterFoot);
    } else if (feet_ > 0) {
      const MessageEntry &entry = documentMessage(DocumentMessage::tableBodyAfterFoot);
      StrStore detail(entry.text);
      if (extended_) detail.appendText(documentSentence(DocumentSentence::tableBodyAfterFootAdvice));
      reject(child, detail, entry.id);
    } else if (rows_ > 0) {
      reject(child, StrStore(u"Because <tr> was already used, <tbody> cannot be used here. However, consider moving "
                             u"all <tr> elements into the appropriate <thead>, <tbody>, or <tfoot> section."),
             document_ids::msgTableBodyAfterRow);
    } else {
      ++bodies_;
      rows_ = 0;
      position_ = body;
    }
  }

  // Adds the count to the advice: a second caption gives "... once per table (or not at all). This
  // is use #2."
  static StrStore useAgain(const char16_t *text, int64_t count) {
    StrStore out(text);
    appendMessageText(documentSentence(DocumentSentence::useNumber), {NumberArg(count)}, out);
    return out;
  }

  // reportTableChild.
  void reject(const KZNodeClass &child, const StrStore &detail, int32_t msgid) {
    // Set before the message is built, so the table fails whatever becomes of the message.
    result_ = 0;
    const std::u16string_view name = child.elementNameView();
    const bool section = equalsNoCase(name, u"thead") || equalsNoCase(name, u"tbody") || equalsNoCase(name, u"tfoot");
    StrStore text;
    text.appendText(section ? u"A <" : u"The <").appendUnicodeString(name);
    text.appendText(section ? u"> section is not valid here." : u"> element is not valid here.");
    // An empty detail leaves the short sentence alone; the repeated thead and tfoot cases rely on
    // this when extended information is off.
    if (!detail.isEmpty()) text.appendChar(u' ').appendStore(detail);
    addRuleMessage(in_, text, &child, program_messages::storeError, msgid);
  }

  // References, not copies: the object must not outlive the call that supplies them.
  // tableChildrenRule uses it as a temporary for one run.
  InterpreterW &in_;
  const KZNodeClass &table_;
  bool html5_ = false;
  bool standardsMode_ = false;
  bool skipScripts_ = false;
  bool extended_ = false;
  int32_t result_ = 1;
  int32_t position_ = start;
  int64_t captions_ = 0;
  int64_t heads_ = 0;
  int64_t feet_ = 0;
  int64_t bodies_ = 0;
  int64_t rows_ = 0;
};

// --- transparent content -----------------------------------------------------------------------------------------

void appendTransparentReason(StrStore &text, std::u16string_view element, std::u16string_view ancestor,
                             std::u16string_view child, int32_t flags) {
  // Bit 4 stands for leading source elements and bit 8 for track elements, as in
  // transparentContentRule. With both set, {2} becomes "zero or more <source> elements, then zero
  // or more <track> elements, ". The child is named only when neither bit is set.
  if (flags & (4 | 8)) {
    StrStore contents;
    if (flags & 4) {
      contents.appendText(documentSentence(DocumentSentence::sourceElements));
      if (flags & 8) contents.appendText(documentSentence(DocumentSentence::thenTrackElements));
    } else {
      contents.appendText(documentSentence(DocumentSentence::trackElements));
    }
    appendMessageText(documentSentence(DocumentSentence::mediaContentReason), {element, contents.view(), ancestor},
                      text);
    return;
  }
  appendMessageText(documentSentence(DocumentSentence::transparentReason), {element, ancestor, child}, text);
}

// The index of the first child after the leading children that are white-space text or elements named name.
uint64_t skipLeading(const KZNodeClass &element, uint64_t from, std::u16string_view name) {
  // Null children and nodes that are neither elements nor text are passed over as well. If nothing
  // stops the loop, the result is childCount(), and the caller's loop then has nothing left to
  // judge.
  uint64_t i = from;
  for (; i < element.childCount(); ++i) {
    const KZNodeClass *child = element.childAt(i);
    if (!child) continue;
    if (child->isElement ? equalsNoCase(child->elementNameView(), name)
                         : !isTextNode(*child) || !child->hasTextContent(0))
      continue;
    break;
  }
  return i;
}

} // namespace

// With a "for" value, each labelable descendant must carry that id. Without one, the first
// labelable descendant becomes the label's control and each further one is reported. A "for" that
// is blank after trimming is treated as no "for" at all.
int32_t labelRule(InterpreterW &in, const KZNodeClass &checked, const TagContentsRequest &) {
  const StrStore target = trimmedAttribute(checked, u"for");
  const std::u16string_view label = checked.elementNameView();
  bool reported = false;
  bool found = false;
  walkDescendants(checked, [&](const KZNodeClass &node) {
    if (!isLabelable(node)) return Walk::on;
    if (!target.isEmpty()) {
      // The names of attributes ignore case, but the values must match exactly: for="Name" does
      // not match id="name". A control without an id gives an empty text and is reported too.
      if (trimmedAttribute(node, u"id").view() != target.view()) {
        reportForMismatch(in, node, target);
        reported = true;
      }
    } else if (found) {
      reportSecondControl(in, node, label);
      reported = true;
    }
    // Set after the tests, so the first control is not taken for a second one.
    found = true;
    return Walk::on;
  });
  // Only a warning, so reported stays false and the rule still returns 1.
  if (target.isEmpty() && !found) {
    const MessageEntry &entry = documentMessage(DocumentMessage::labelWithoutControl);
    StrStore text;
    appendMessageText(entry.text, {label}, text);
    addRuleMessage(in, text, &checked, program_messages::storeWarning, entry.id);
  }
  return reported ? 0 : 1;
}

int32_t tableChildrenRule(InterpreterW &in, const KZNodeClass &checked) {
  // -1 tells the caller that the rule does not apply to this element, as distinct from 1 (passed)
  // and 0 (failed).
  if (!isElementNamed(&checked, u"table")) return -1;
  return TableChildren(in, checked).run();
}

int32_t buttonLabelRule(InterpreterW &in, const KZNodeClass &checked) {
  // All four settings must be on; if one is off, the rule passes without looking at the button.
  if (!program_messages::settingsFlag(in, settings::validatorFlags2, settings::enableAccessibilityChecking) ||
      !program_messages::settingsFlag(in, settings::validatorFlags3, settings::checkWcag21) ||
      !program_messages::settingsFlag(in, settings::validatorFlags3, settings::checkWcag20) ||
      !program_messages::settingsFlag(in, settings::validatorFlags3, settings::wcag2LevelA))
    return 1;
  NodeAttribute *ariaLabel = nullptr;
  // An element other than a button leaves ariaLabel null, so the next test lets it pass together
  // with buttons that have no aria-label. An aria-label that is present but blank goes on and is
  // reported if the button has text.
  StrStore label = isElementNamed(&checked, u"button") ? trimmedAttribute(checked, u"aria-label", &ariaLabel)
                                                       : StrStore();
  if (!ariaLabel) return 1;
  StrStoreEx content;
  KZNodeClass::getTextContent(&checked, &content, 1, nullptr);
  StrStore text;
  text.appendStore(content);
  text.trim();
  if (text.isEmpty() || equalsNoCase(text.view(), label.view())) return 1;
  // The label may say more than the button shows: text "Send" passes with label "Send message".
  // Texts under three units must equal the whole label, so "OK" with "OK button" is reported.
  if (label.length >= text.length && text.length >= 3) {
    const std::u16string_view haystack = label.view();
    for (size_t i = 0; i + text.view().size() <= haystack.size(); ++i)
      if (equalsNoCase(haystack.substr(i, text.view().size()), text.view())) return 1;
  }
  // Shortened only after the comparisons, which need the full texts; from here on both serve only
  // the message.
  if (text.length > longestQuotedText) text.shortenWithEllipsis(longestQuotedText);
  if (label.length > longestQuotedText) label.shortenWithEllipsis(longestQuotedText);
  const MessageEntry &entry = documentMessage(DocumentMessage::buttonLabelMismatch);
  StrStore message;
  appendMessageText(entry.text, {text.view(), label.view(), buttonLabelHelp}, message);
  // The message points at the aria-label attribute rather than at the button's start tag.
  const Location where = ariaLabel->location();
  program_messages::addMessage(in, buttonLabelFlags, entry.id, program_messages::storeError, entry.category, message,
                               &where);
  return 0;
}

int32_t pictureSourcesRule(InterpreterW &in, const KZNodeClass &checked, const TagContentsRequest &request) {
  if (!isElementNamed(&checked, u"picture")) return -1;
  const uint64_t count = checked.childCount();
  // Whether a later sibling source or img has a srcset, by child index (read from the end).
  std::vector<bool> laterSrcset(count + 1, false);
  // Each entry tells whether the child at that index or a later one has a srcset. The extra last
  // entry stays false, so the final child can look one past itself without a special case.
  for (uint64_t i = count; i > 0; --i) {
    const KZNodeClass *child = checked.childAt(i - 1);
    const bool has = child && (isElementNamed(child, u"source") || isElementNamed(child, u"img")) &&
                     child->findAttributeNoCase(u"srcset", 1);
    laterSrcset[i - 1] = laterSrcset[i] || has;
  }
  int32_t result = 1;
  for (uint64_t i = 0; i < count; ++i) {
    const KZNodeClass *child = checked.childAt(i);
    // Index i + 1 leaves out the source's own srcset. For a source followed by an img with srcset
    // the entries are true, true, false: the source reads entry 1 and needs a type or media. A
    // type attribute is enough even when its value is empty.
    if (!isElementNamed(child, u"source") || child->findAttributeNoCase(u"type", 1) || !laterSrcset[i + 1]) continue;
    const StrStore media = trimmedAttribute(*child, u"media");
    if (!isBlank(media.view()) && !equalsNoCase(media.view(), u"all")) continue;
    result = 0;
    // Bit 1 asks for messages. Without it the result is still 0, only nothing is reported.
    if (!(request.flags & 1)) continue;
    const MessageEntry &entry = documentMessage(DocumentMessage::pictureSource);
    StrStore text;
    appendMessageText(entry.text, {child->elementNameView()}, text);
    if (extendedInformation(in))
      appendMessageText(documentSentence(DocumentSentence::pictureSourceReason), {child->elementNameView()}, text);
    addRuleMessage(in, text, child, program_messages::storeError, entry.id);
  }
  return result;
}

// Judges the children by what the ancestor that supplied the context allows. Returns 1 when no
// such limit applies or nothing disallowed stopped the check, and 0 at the child that ends it.
int32_t transparentContentRule(InterpreterW &in, const KZNodeClass &checked, const TagContentsRequest &request) {
  const KZNodeClass *ancestor = nullptr;
  // The climb from the current element starts where the structure kept it for the open elements.
  const StructureStore *structure = in.engine ? in.engine->structure() : nullptr;
  const int32_t context = findTransparentContext(structure ? structure->contentModelParent() : nullptr, &ancestor);
  // Bit 2 of the context marks the limited case this rule handles; the ancestor is needed too, as
  // the message names it.
  if (!(context & 2) || !ancestor) return 1;
  const bool headingAllowed = context & 8;
  const int32_t flags = request.flags;
  uint64_t i = 0;
  // The order is fixed: sources first, then tracks from where the sources ended. In source, track,
  // source the last one is not skipped and is judged like other content.
  if (flags & 4) i = skipLeading(checked, i, u"source");
  if (flags & 8) i = skipLeading(checked, i, u"track");
  for (; i < checked.childCount(); ++i) {
    const KZNodeClass *child = checked.childAt(i);
    // Null children and nodes that are neither elements nor text, such as comments, are not
    // judged.
    if (!child || (!child->isElement && !isTextNode(*child))) continue;
    // Headings are accepted only if the context allows them, and param only if the request sets
    // bit 2.
    if (isPhrasingContent(*child, in.engine) || (headingAllowed && isHeadingContent(*child, in.engine)) ||
        ((flags & 2) && isElementNamed(child, u"param")) || isIgnoredRegion(*child))
      continue;
    // Without the message bit, or for text that is not allowed, the rule fails at once and
    // silently.
    if (!(flags & 1) || !child->isElement) return 0;
    const std::u16string_view element = checked.elementNameView();
    const std::u16string_view outer = ancestor->elementNameView();
    StrStore text;
    appendMessageText(documentMessage(DocumentMessage::transparentContent).text,
                      {child->elementNameView(), element, outer}, text);
    if (extendedInformation(in)) appendTransparentReason(text, element, outer, child->elementNameView(), flags);
    // A value in the request replaces the rule's own message number; -1 means that none was given.
    const int32_t msgid =
        request.value != -1 ? request.value : numberedWhenEnabled(in, document_ids::msgTransparentContent);
    // A nonzero return ends the check, so later children are not reported. On zero the loop moves
    // on, and this child alone does not make the rule fail.
    if (addRuleMessage(in, text, child, program_messages::storeError, msgid) != 0) return 0;
  }
  return 1;
}

} // namespace content_models
