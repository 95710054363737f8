// The document builtins that judge where the current tag stands (checkTagLocation), what a section element holds
// (checkTagUsed, also as an engine operation of the built-in checks) and whether the current element is interactive
// content (checkTag).
#include <memory>

#include "base/kz_node.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/core/message_report.h"
#include "engine/core/message_sink.h"
#include "engine/core/msg_record.h"
#include "engine/core/msg_store.h"
#include "engine/core/structure_store.h"
#include "engine/markup/token_record.h"
#include "engine/core/val_engine.h"
#include "engine/document/builtins_tag_location.h"
#include "engine/document/call_frame.h"
#include "engine/document/content_kinds.h"
#include "engine/document/document_ids.h"
#include "engine/document/tree_arguments.h"
#include "engine/markup/markup_run.h"
#include "engine/rules/interpreter.h"
#include "engine/rules/interpreter_tokens.h"

namespace {

using tree_arguments::isElementNamed;
using tree_arguments::nameOf;
using tree_arguments::structureOf;

constexpr uint32_t maskTagLocation = programMaskStartTagAtts; // 0x421
constexpr uint32_t maskTagUsed = 0xc35;
constexpr uint32_t ariaDocument = 0x2000000; // document-type bit: the document type includes WAI-ARIA

// The name of the current tag as written (part 0 of the current token), or an empty view.
std::u16string_view currentTagName(const InterpreterW &in) {
  // Without an engine there is no current token to read, so the name is empty.
  if (!in.engine) return {};
  const TagDisArray &parts = markupRunOf(*in.engine).currentToken->tagParts;
  // part(0) is asked for only after partCount shows that it is there; a token without parts also
  // gives the empty view.
  const TagDis *part0 = parts.partCount > 0 ? parts.part(0) : nullptr;
  return part0 ? part0->name.view() : std::u16string_view();
}

// Where a message about the current tag stands: the text of a text program, else the start of the tag's name.
// An error of the location checks: request flag 1, no message number, the sink's own place.
void addLocationError(InterpreterW &in, const StrStore &text) {
  program_messages::addMessage(in, program_messages::deliver, -1, program_messages::storeError, 0, text, nullptr);
}

// The node the role and label questions of WAI-ARIA documents start from.
const KZNodeClass *ariaStart(const InterpreterW &in) { return tree_arguments::parentNode(in); }

// Whether node or an ancestor has a role attribute whose value is "group" or "radiogroup".
bool inGroupRole(const KZNodeClass *node) {
  // A role with another value does not end the walk; the next ancestor is still asked. The
  // attribute name is matched without regard to case, but the value must be exactly one of the two
  // words, so "Group" or "group list" does not count.
  for (; node; node = node->parent) {
    NodeAttribute *role = node->isElement ? node->findAttributeNoCase(u"role", 1) : nullptr;
    if (!role || !role->hasValue()) continue;
    const std::u16string_view value = role->valueView();
    if (value == u"group" || value == u"radiogroup") return true;
  }
  return false;
}

// Walks the parent's children from the first one up to the tag's own element (lastNode). If
// children A, B and the element follow each other and B is flow content, A is passed over and B
// gives 0; if neither is, the walk reaches the element and gives 1. The answer is -1 when there is
// no parent or the element is not among its children.
int64_t beforeFlowContent(InterpreterW &in, int64_t flags) {
  const StructureStore *structure = structureOf(in);
  const KZNodeClass *element = structure ? structure->lastNode : nullptr;
  const KZNodeClass *parent = element ? element->parent : nullptr;
  if (!parent) return -1;
  const uint64_t count = parent->childCount();
  for (uint64_t i = 0; i < count; ++i) {
    const KZNodeClass *child = parent->childAt(i);
    // This test comes before the content tests so that the element is never held against itself.
    // Children after it are not looked at.
    if (child == element) return 1;
    // Flag 2 makes an earlier track element end the walk too, whatever isFlowContent says about
    // it. Without the flag it is judged like other children.
    const bool track = (flags & 2) && isElementNamed(child, u"track");
    if (!track && !content_kinds::isFlowContent(child)) continue;
    if (flags & 1) {
      StrStore text(u"The <");
      text.appendUnicodeString(currentTagName(in)).appendText(u"> element is not valid here. ");
      // The first child that stops the walk picks the wording: a track is named, other content
      // gets the general text.
      if (track)
        text.appendText(u"It must be used before any <").appendUnicodeString(nameOf(child)).appendText(u"> elements.");
      else
        text.appendText(u"It must be used before any flow content (like text and certain elements). Remove the "
                        u"preceding flow content or move this tag so that it is used before any flow content.");
      addLocationError(in, text);
    }
    // The answer is 0 whether or not flag 1 asked for the message.
    return 0;
  }
  return -1;
}

// Same walk as beforeFlowContent with a stricter test: an earlier child spoils the place unless it
// is passed over below. It has the same three answers 1, 0 and -1.
int64_t firstContent(InterpreterW &in, int64_t flags) {
  const StructureStore *structure = structureOf(in);
  const KZNodeClass *element = structure ? structure->lastNode : nullptr;
  const KZNodeClass *parent = element ? element->parent : nullptr;
  if (!parent) return -1;
  const uint64_t count = parent->childCount();
  for (uint64_t i = 0; i < count; ++i) {
    const KZNodeClass *child = parent->childAt(i);
    if (child == element) return 1;
    // An element ends the walk even if it is empty. Another node does so only when
    // hasTextContent(0) is true for it.
    if (!child || (!child->isElement && !child->hasTextContent(0))) continue;
    if (flags & 1) {
      const std::u16string_view parentName = nameOf(parent);
      StrStore text(u"The <");
      text.appendUnicodeString(currentTagName(in))
          .appendText(u"> element is not valid here. It must be used before any other content in <")
          .appendUnicodeString(parentName)
          .appendText(u"> except for whitespace. Remove the preceding content or move this tag up so that it is "
                      u"used immediately after <")
          .appendUnicodeString(parentName)
          .appendText(u"> (except for optional whitespace).");
      addLocationError(in, text);
    }
    return 0;
  }
  return -1;
}

// Only types 1 and 3 use flags and can add a message or answer -1 for an undecided place. Types 2,
// 4, 5 and 6 answer just 1 or 0, and an unknown type gives -1.
int64_t tagLocation(InterpreterW &in, int64_t type, int64_t flags) {
  const bool aria = in.engine && (in.engine->docTypeFlags & ariaDocument);
  switch (type) {
  case 1: return beforeFlowContent(in, flags);
  case 3: return firstContent(in, flags);
  case 2: {
    // The start node leaves out an element that was just added, so an <a> tag does not find itself
    // as the surrounding link.
    const KZNodeClass *node = tree_arguments::currentOrParentOfAdded(in);
    const KZNodeClass *link = node ? node->findAncestorOrSelfByText(u"a", 0) : nullptr;
    // Only the one <a> that was found is asked for href. If it has none, the answer is 0 and no
    // further <a> is looked for.
    return link && link->findAttributeNoCase(u"href", 1) ? 1 : 0;
  }
  case 4: {
    const KZNodeClass *node = tree_arguments::currentOrParentOfAdded(in);
    // A fieldset is enough in any document type; the role attribute is tried only after it and
    // only for WAI-ARIA document types.
    if (node && node->findAncestorOrSelfByText(u"fieldset", 0)) return 1;
    return aria && inGroupRole(ariaStart(in)) ? 1 : 0;
  }
  case 5: {
    if (!aria) return 0;
    // The presence of aria-label on the parent or one of its ancestors is enough; its value is not
    // read, so an empty one counts too.
    for (const KZNodeClass *node = ariaStart(in); node; node = node->parent)
      if (node->isElement && node->findAttributeNoCase(u"aria-label", 1)) return 1;
    return 0;
  }
  case 6: {
    const StructureStore *structure = structureOf(in);
    const KZNodeClass *element = structure ? structure->lastNode : nullptr;
    const KZNodeClass *parent = element ? element->parent : nullptr;
    // isElementNamed answers false for null, so a tag without a parent falls through to 0.
    if (isElementNamed(parent, u"dl")) return 1;
    // parent->parent is read only after the first test has shown that parent is not null. One div
    // between is accepted: dl > div > tag gives 1, dl > div > div > tag gives 0.
    return isElementNamed(parent, u"div") && isElementNamed(parent->parent, u"dl") ? 1 : 0;
  }
  default: return -1;
  }
}

// One checkTagUsed call: its section, excluded names, the required names tried so far and the report.
class TagUsedSearch {
public:
  // The calls have a fixed order: fill prefix and excluded, let findSection succeed, call
  // tryRequired once for each required name until one is found, and call finish only when none
  // was.
  TagUsedSearch(InterpreterW &in, uint32_t flags) : in_(in), flags_(flags) {}

  // Put in front of the report's text; it stays empty unless usedPrefix supplied one.
  StrStore prefix;
  // Read by each search, so it must be complete before the first required name is tried.
  StringArrayStore excluded;

  // Finds the section (the element whose end tag is being processed with usedClosedElement, else the nearest
  // ancestor-or-self of the current node named name). False when there is none.
  bool findSection(const StrStore &name) {
    const StructureStore *structure = structureOf(in_);
    if (!structure) return false;
    // In this branch the name argument is ignored, and the section's name for the report comes
    // from the closed element itself.
    if (flags_ & tag_location::usedClosedElement) {
      section_ = markupRunOf(*in_.engine).tree.lastClosedElement;
      sectionName_.setStringAndStringLength(nameOf(section_).data(), static_cast<int64_t>(nameOf(section_).size()));
    } else {
      section_ = structure->currentNode ? structure->currentNode->findAncestorOrSelf(name, 0) : nullptr;
      sectionName_ = name;
    }
    // The structure object is the root of the tree and does not count as a section; neither does a
    // node that is not an element.
    if (!section_ || section_ == structure || !section_->isElement) return false;
    // Set as soon as the section is known, so the variable has its value whether the search then
    // succeeds or fails.
    if (flags_ & tag_location::usedOpenLine) {
      in_.variables.setInteger(u"checktagusedopenlinenum", section_->nameEntryLocation().line);
    }
    return true;
  }

  // Looks for a required name; true when it was found (the variable of usedFoundName set).
  bool tryRequired(const StrStore &name) {
    // Counted before the search, because finish and report tell no names, one name and several
    // names apart by this number.
    ++required_;
    const KZNodeClass *found = search(name.c_str());
    if (found) {
      // When nothing is found, the variable keeps the value it had before the call.
      if (flags_ & tag_location::usedFoundName) {
        const std::u16string_view foundName = nameOf(found);
        in_.variables.setString(u"checktagusedtagname", StrStore(foundName.size() + 1, foundName));
      }
      return true;
    }
    // Collects the names for the report in the form "<li> <dt> "; report trims the space at the
    // end.
    if (flags_ & tag_location::usedReport) missing_.appendChar(u'<').appendStore(name).appendText(u"> ");
    return false;
  }

  // After the last required name (none found): the result, with the report of a failure.
  int32_t finish() {
    // With required names, getting here means that none was found: the result is 1 and it is a
    // failure. Without them the result is 2 for a section with an element and 1 for one without.
    // usedWantElement changes only which of the two is the failure: an empty section gives 1 with
    // a report when it is set, and 1 without a report when it is not.
    int32_t result = 1;
    bool failure = true;
    if (required_ == 0) {
      const bool any = search(nullptr) != nullptr;
      result = any ? 2 : 1;
      failure = (flags_ & tag_location::usedWantElement) ? !any : any;
    }
    if (failure && (flags_ & tag_location::usedReport)) report();
    return result;
  }

private:
  // The first element named name (any element for null) below the section in document order, excluded subtrees
  // passed over; with usedNotSelf the current node does not count.
  const KZNodeClass *search(const char16_t *name) const {
    constexpr uint32_t excludedAsStore = 4;
    // Null stands for no exclusions, so an empty list is not handed over.
    const void *excludedNames = excluded.count() ? &excluded : nullptr;
    const KZNodeClass *current = structureOf(in_) ? structureOf(in_)->currentNode : nullptr;
    const KZNodeClass *found = KZNodeClass::findNextElement(section_, section_, name, excludedNames, excludedAsStore);
    // Steps on from the current node instead of giving up, so a later match still counts. If the
    // current <li> is the only one in its <ul>, the search ends with null; a second <li> would be
    // found.
    while (found && (flags_ & tag_location::usedNotSelf) && found == current)
      found = KZNodeClass::findNextElement(found, section_, name, excludedNames, excludedAsStore);
    return found;
  }

  void report() {
    StrStore text(prefix);
    // Works on a copy, so trimming leaves the collected text as it is.
    StrStore missing(missing_);
    missing.trim();
    const StrStore &m = sectionName_;
    // Only the missing element of usedWantElement is a warning; the other three cases are errors.
    int32_t type = MsgRecord::typeError;
    if (required_ == 0 && (flags_ & tag_location::usedWantElement)) {
      type = MsgRecord::typeWarning;
      text.appendText(u"An element should be used in this <")
          .appendStore(m)
          .appendText(u"> section. Consider deleting this section if it isn't going to contain any elements.");
    } else if (required_ == 0) {
      text.appendText(u"One or more elements are contained in this <")
          .appendStore(m)
          .appendText(u"> element. This element cannot contain any elements.");
    } else if (required_ == 1) {
      text.appendText(u"The ")
          .appendStore(missing)
          .appendText(u" element must be used at least once in this <")
          .appendStore(m)
          .appendText(u"> section.");
    } else {
      text.appendText(u"The following elements must be used at least once in this <")
          .appendStore(m)
          .appendText(u"> section: ")
          .appendStore(missing)
          .appendChar(u'.');
    }
    if (!in_.engine) return;
    Location where;
    tree_arguments::currentTagPlace(in_, where);
    // The report holds pointers to text and where, so both locals must live until reportMessage
    // returns.
    MessageReport report;
    report.type = type;
    report.text = text.c_str();
    report.where = &where;
    report.msgFlags = 0;
    reportMessage(*in_.engine, report);
  }

  InterpreterW &in_;
  uint32_t flags_;
  // Null until findSection has run; search starts at this node and also uses it as its limit.
  KZNodeClass *section_ = nullptr;
  StrStore sectionName_;
  StrStore missing_;
  int64_t required_ = 0;
};

// The builtin's arguments after its flags, in order; the result.
int32_t checkTagUsedCall(InterpreterW &in, KZProgramStore &cursor) {
  // The order is: flags, the excluded count (usedExcludedCount), the prefix (usedPrefix), an
  // unused number, the excluded names, the section name (not with usedClosedElement), then the
  // required names. With flags 9 (usedReport and usedOneExcluded), the call (9, 0, "table", "ul",
  // "li", "dt") excludes table, takes ul as the section and tries li, then dt. It gives 2 for li,
  // 3 for dt and 1 for neither; 0 means no section or a call that could not be read.
  static constexpr const char16_t *suffix = u" for checkTagUsed()";
  if (!builtin_arguments::openParenthesis(cursor, suffix)) return 0;
  const auto flags = static_cast<uint32_t>(in.evaluateInt(cursor));
  if (document_frame::held(in)) return 0;
  TagUsedSearch search(in, flags);
  // The next argument after a ','; false when the call ended (')' taken) or was malformed.
  auto nextArgument = [&]() {
    if (builtin_arguments::commaFollows(cursor)) {
      ++cursor.cursor;
      return true;
    }
    // The result is not needed: the call ends here in either case, and this only takes the ')' or
    // records that it is missing.
    cursor.expectRightParenthesis(suffix);
    return false;
  };
  int64_t excludedCount = (flags & tag_location::usedOneExcluded) ? 1 : 0;
  // A count that is given replaces the 1 of usedOneExcluded when both flags are set. A count of 0
  // or below reads no excluded names.
  if (flags & tag_location::usedExcludedCount) {
    if (!nextArgument()) return 0;
    excludedCount = in.evaluateInt(cursor);
    if (document_frame::held(in)) return 0;
  }
  if (flags & tag_location::usedPrefix) {
    if (!nextArgument()) return 0;
    in.evaluateString(search.prefix, cursor);
    if (document_frame::held(in)) return 0;
  }
  if (!nextArgument()) return 0;
  // The argument must still be evaluated to bring the cursor to the names behind it.
  in.evaluateInt(cursor); // read and not used
  if (document_frame::held(in)) return 0;
  StrStore name;
  for (int64_t i = 0; i < excludedCount; ++i) {
    if (!nextArgument() || !tree_arguments::readName(in, cursor, name)) return 0;
    search.excluded.add(name, StringArrayStore::allowEmpty);
  }
  // The store still holds the last excluded name, which must not go to findSection as a section
  // name when none is read.
  name.clear();
  if (!(flags & tag_location::usedClosedElement)) {
    if (!nextArgument() || !tree_arguments::readName(in, cursor, name)) return 0;
  }
  // Without a section the required names are not evaluated; the cursor is only moved past the rest
  // of the call.
  if (!search.findSection(name)) {
    cursor.skipBlock(u')', u'(');
    return 0;
  }
  // Each name is tried as soon as it is read, so the names after the first match are never
  // evaluated. position starts at 1 and the result is position + 1, which keeps 1 free for "none
  // found".
  for (int64_t position = 1; builtin_arguments::commaFollows(cursor); ++position) {
    ++cursor.cursor;
    if (!tree_arguments::readName(in, cursor, name)) return 0;
    if (search.tryRequired(name)) {
      cursor.skipBlock(u')', u'(');
      return document_frame::held(in) ? 0 : static_cast<int32_t>(position + 1);
    }
  }
  if (!cursor.expectRightParenthesis(suffix)) return 0;
  return search.finish();
}

} // namespace

namespace document_builtins {

namespace {

// Reads "type [, flags])" (the '(' was taken); false when an error stopped it (a missing ')' is recorded with suffix).
bool readTypeAndFlags(InterpreterW &in, KZProgramStore &cursor, const char16_t *suffix, int64_t &type,
                      int64_t &flags) {
  // flags is written only if a second argument follows, so the caller must set it to 0 beforehand.
  type = in.evaluateInt(cursor);
  if (document_frame::held(in)) return false;
  if (builtin_arguments::commaFollows(cursor)) {
    ++cursor.cursor;
    flags = in.evaluateInt(cursor);
    if (document_frame::held(in)) return false;
  }
  return cursor.expectRightParenthesis(suffix);
}

} // namespace

bool checkTagLocation(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword) {
  // Set first, so each early exit leaves the answer 0. The function itself returns true on every
  // path; the answer travels in result alone.
  result.setInteger(0);
  if (document_frame::held(in) || !in.checkProgramType(maskTagLocation, u"checkTagLocation()")) return true;
  int64_t type = 0, flags = 0;
  const bool read = document_frame::withId(document_ids::wrapCheckTagLocationArguments, [&] {
    // The type may already hang on the keyword as a number. Then nothing is read from the cursor
    // and flags stays 0, so this form adds no message.
    if ((keyword.tokenFlags & ProgramToken::intArg) && keyword.subToken) {
      type = keyword.subToken->value;
      return true;
    }
    return readTypeAndFlags(in, cursor, u" for checkTagLocation()", type, flags);
  });
  if (!read) return true;
  result.setInteger(
      document_frame::withId(document_ids::wrapCheckTagLocation, [&] { return tagLocation(in, type, flags); }));
  return true;
}

bool checkTagUsed(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger(0);
  if (document_frame::held(in) || !in.checkProgramType(maskTagUsed, u"checkTagUsed()")) return true;
  // Arguments and search share one exception id here, since required names are searched for while
  // the list is still being read.
  result.setInteger(
      document_frame::withId(document_ids::wrapCheckTagUsed, [&] { return checkTagUsedCall(in, cursor); }));
  return true;
}

bool checkTag(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &) {
  result.setInteger(0);
  // Unlike the other two builtins, this one does not check the program type.
  if (document_frame::held(in)) return true;
  int64_t type = 0, flags = 0;
  const bool read = document_frame::withId(document_ids::wrapCheckTagArguments, [&] {
    return readTypeAndFlags(in, cursor, u" for checkTag()", type, flags);
  });
  if (!read) return true;
  result.setInteger(document_frame::withId(document_ids::wrapCheckTag, [&]() -> int64_t {
    // The arguments have been read by now, so an unknown type still leaves the cursor behind the
    // call.
    if (type != 1) return -1;
    const StructureStore *structure = structureOf(in);
    const KZNodeClass *node = structure ? structure->currentNode : nullptr;
    return content_kinds::isInteractiveContent(node, static_cast<uint32_t>(flags)) ? 1 : 0;
  }));
  return true;
}

} // namespace document_builtins
