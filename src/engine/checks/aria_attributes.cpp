// runProgram(103), (104), (105), (106) and (131): the "aria-*" attribute being checked against the ARIA role of its
// element, the notes on attributes newer than WAI-ARIA 1.0 (1.1) and on the new ones of WAI-ARIA 1.3, "aria-*"
// attributes where none may be used, and token values that are not in lower case.
#include <cstdint>
#include <string_view>

#include "base/list_join.h"
#include "base/str_store.h"
#include "base/string_array.h"
#include "engine/checks/accessibility_support.h"
#include "engine/checks/aria_tables.h"
#include "engine/checks/check_routines.h"
#include "engine/checks/checks_ids.h"
#include "engine/checks/input_types.h"
#include "engine/core/message_sink.h"
#include "engine/markup/aria_roles.h"
#include "engine/markup/markup_helpers.h"
#include "engine/rules/interpreter.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

namespace checks {

namespace {

using namespace accessibility;
using namespace aria_tables;

// Upper end of the role numbers used to index roleAttributes; higher ones are left unchecked.
constexpr int32_t lastCheckedRole = 70;
// Lies within the checked range but is excluded by name.
constexpr int32_t textRole = 67;
constexpr int32_t radiogroupRole = 41;
constexpr int32_t treeRole = 59;
constexpr int32_t treeitemRole = 61;
// Applies to each counter separately: the row attributes share one, the column attributes another,
// and each remaining attribute has its own.
constexpr int64_t compatibilityLimit = 3;
constexpr int32_t supportFlags = 0x5; // delivered; 0x15 with accessibility checking
constexpr int32_t noteFlags = 0x11;
constexpr int32_t notAllowedFlags = 0x15;

// Role numbers start at 1 and the table at 0, so role must already be known to be in range; role 0
// would read before the table.
const RoleAttributes &attributesOfRole(int32_t role) { return roleAttributes[role - 1]; }
// The attribute number is also its bit position: attribute 5 is supported when bit 5 of the mask
// is set.
bool supports(const RoleAttributes &role, int32_t attribute) { return (role.mask >> attribute) & 1u; }

// The names of a role's own attributes in message order, quoted and joined with "and".
StrStore joinedAttributes(const RoleAttributes &role) {
  StringArrayStore list;
  // A role owns a run of count entries in the shared number table, starting at first. The numbers
  // stored there start at 1, hence the subtraction for the name.
  for (uint8_t i = 0; i < role.count; ++i)
    list.add(ariaAttributeNames[roleAttributeNumbers[role.first + i] - 1].data(), StringArrayStore::atEnd);
  StrStore joined;
  joinList(list, joined, joinAnd);
  return joined;
}

// The hint that an attribute belongs to the parent role of role: appended with one space.
void appendAriaRoleHint(StrStore &hint, int32_t role, std::u16string_view parentRole, const TagDis &attribute) {
  appendSentenceWord(hint, ChecksSentence::ariaRoleHint, {attribute.name.view(), parentRole, aria::roleName(role)});
}

// tagPosition is the index of the part being checked; the result can be null, so callers test it.
const TagDis *attributeBeingChecked(const ValEngine &engine) { return currentTag(engine).part(engine.tagPosition); }

// The checks of 104, 105 and 131 before their own work: no pending error and an attribute program.
bool attributeProgramRuns(InterpreterW &in, const char16_t *name) {
  // Tested first, so that a pending error is not followed by one about the program type.
  if (in.errorInfo.hasError()) return false;
  return requireProgramType(in, programAttribute, name);
}

} // namespace

// Returns 1 when it reported the attribute and 0 otherwise, including when it could not judge it.
// The programs for newer attributes end with this check as well.
int32_t checkAriaAttributeSupportedByRole(InterpreterW &in) {
  ValEngine &engine = *in.engine;
  const int32_t role = markupRunOf(engine).currentToken->getAriaRole();
  // Guards the table access in attributesOfRole.
  if (role < 1 || role > lastCheckedRole || role == textRole) return 0;
  const TagDis *attribute = attributeBeingChecked(engine);
  if (!attribute) return 0;
  const int32_t number = ariaAttributeNumber(attribute->name.view());
  // Zero means the name is not in the attribute table; such names are not reported here.
  if (number == 0) return 0;
  const RoleAttributes &own = attributesOfRole(role);
  // Three ways to pass: the role lists the attribute, the attribute is global, or the role's row
  // has a negative message id and so nothing to report with.
  if (supports(own, number) || ((ariaGlobalAttributeMask >> number) & 1u) || own.messageId < 0) return 0;
  const std::u16string_view roleName = aria::roleName(role);
  StrStore text = entryText(ChecksMessage::ariaAttributeNotSupported, {attribute->name.view(), roleName});
  if (extendedInfo(engine)) {
    const char16_t *parent = nullptr;
    // The hint is given only when the suggested parent role does support the attribute; otherwise
    // it would send the reader to a role that fails as well.
    if ((role == aria::group || role == aria::radio) && supports(attributesOfRole(radiogroupRole), number))
      parent = u"radiogroup";
    else if (role == treeitemRole && supports(attributesOfRole(treeRole), number))
      parent = u"tree";
    if (parent) appendAriaRoleHint(text, role, parent, *attribute);
    // Lists what the role supports, or says that it has no attributes of its own, so that
    // joinedAttributes is not called on an empty run.
    if (own.count > 0)
      appendSentence(text, ChecksSentence::ariaRoleAlsoSupports, {roleName, joinedAttributes(own).view()});
    else
      appendSentence(text, ChecksSentence::ariaRoleSupportsNone, {roleName});
    engine.appendVisitForMoreInfo(text, values::helpAddress(values::HelpAddress::ariaInHtmlAllowedAttributes), 0);
  }
  const Location where = attributeNamePlace(in, engine.tagPosition);
  // The two flag sets differ by 0x10, added when accessibility checking is on; the message id is
  // the role's own.
  program_messages::addMessage(in, accessibilityOn(engine) ? notAllowedFlags : supportFlags, own.messageId,
                               program_messages::storeError, categoryAria, text, &where);
  return 1;
}

int32_t runAriaAttributeSupportCheck(InterpreterW &in) {
  if (!attributeProgramRuns(in, u"runProgram(104)")) return 0;
  return checkAriaAttributeSupportedByRole(in);
}

// Gives the compatibility note if it applies, then returns the result of the role check. The note
// does not alter the return value, and one attribute can get both messages.
int32_t checkAria11Attribute(InterpreterW &in) {
  if (!attributeProgramRuns(in, u"runProgram(105)")) return 0;
  ValEngine &engine = *in.engine;
  const TagDis *attribute = attributeBeingChecked(engine);
  if (markup::isLegacyEnabled(engine) && attribute) {
    const std::u16string_view name = attribute->name.view();
    auto isOneOf = [&](std::u16string_view a, std::u16string_view b, std::u16string_view c) {
      return markup::equalsNoCase(name, a) || markup::equalsNoCase(name, b) || markup::equalsNoCase(name, c);
    };
    // The three row attributes are treated as one feature with one counter: aria-rowcount,
    // aria-rowindex and aria-rowspan once each use up the limit, and a further aria-rowcount gets
    // no note.
    const bool rows = isOneOf(u"aria-rowcount", u"aria-rowindex", u"aria-rowspan");
    const bool columns = !rows && isOneOf(u"aria-colcount", u"aria-colindex", u"aria-colspan");
    // Counters and notes use the engine's own interpreter, while the place is worked out with the
    // calling one.
    InterpreterW &own = *engine.interpreter;
    // The shared keys begin with a digit, which keeps them apart from the attribute names used as
    // keys otherwise.
    const std::u16string_view group = rows ? u"3rowatts" : columns ? u"3colatts" : name;
    if (incrementNamedCounter(own, u"wai_aria_att_11_compat_msgcount_", group, u"") <= compatibilityLimit) {
      StrStore text;
      int32_t id = checks_ids::msgAria11Attribute;
      if (rows || columns) {
        // The note names all three attributes whichever was met, since the others may never get
        // one of their own.
        const char16_t *names = rows ? u"\"aria-rowcount\", \"aria-rowindex\", and \"aria-rowspan\""
                                     : u"\"aria-colcount\", \"aria-colindex\", and \"aria-colspan\"";
        text = entryText(ChecksMessage::aria11Attributes, {names});
        id = rows ? checks_ids::msgAria11RowAttributes : checks_ids::msgAria11ColumnAttributes;
      } else {
        text = entryText(ChecksMessage::aria11Attribute, {name});
      }
      values::appendMessageLimitNote(text, compatibilityLimit);
      const Location where = attributeNamePlace(in, engine.tagPosition);
      program_messages::addMessage(own, noteFlags, id, program_messages::storeMessage, categoryAriaCompatibility,
                                   text, &where);
    }
  }
  // Reached whether or not a note was given, so the limit on notes never hides an unsupported
  // attribute.
  return checkAriaAttributeSupportedByRole(in);
}

// Same course as for 1.1, but without groups: each attribute name has its own counter, under a
// different prefix.
int32_t checkAria13Attribute(InterpreterW &in) {
  if (!attributeProgramRuns(in, u"runProgram(131)")) return 0;
  ValEngine &engine = *in.engine;
  const TagDis *attribute = attributeBeingChecked(engine);
  if (attribute && markup::isLegacyEnabled29(engine)) {
    // The first switch decides whether there is a note at all, this one only whether it is a
    // warning or a plain message.
    const uint32_t type = markup::isLegacyEnabled28(engine) ? program_messages::storeWarning
                                                             : program_messages::storeMessage;
    InterpreterW &own = *engine.interpreter;
    const std::u16string_view name = attribute->name.view();
    if (incrementNamedCounter(own, u"wai_aria_att_13_compat_msgcount_", name, u"") <= compatibilityLimit) {
      StrStore text = entryText(ChecksMessage::aria13Attribute, {name});
      values::appendMessageLimitNote(text, compatibilityLimit);
      const Location where = attributeNamePlace(in, engine.tagPosition);
      program_messages::addMessage(own, noteFlags, checks_ids::msgAria13Attribute, type, categoryAriaCompatibility,
                                   text, &where);
    }
  }
  return checkAriaAttributeSupportedByRole(in);
}

// Returns the phrase for the error text and sets messageId to match. The id stays -1 unless one of
// the two special cases applies.
StrStore describeAriaProhibitedContext(InterpreterW &in, int32_t &messageId) {
  const ValEngine &engine = *in.engine;
  const std::u16string_view element = currentTag(engine).part0->name.view();
  StrStore context;
  messageId = -1;
  if (markup::equalsNoCase(element, u"img")) {
    const TagDis *alt = findAttribute(engine, u"alt");
    // The alt attribute must have a value, and that value must be blank: alt=" " counts as empty,
    // whereas a missing alt or one without a value gets the general phrase.
    if (alt && alt->hasValue && trimHtmlSpace(alt->value.view()).empty()) {
      appendSentence(context, ChecksSentence::ariaContextImgEmptyAlt);
      messageId = checks_ids::msgAriaNotAllowedImgEmptyAlt;
      return context;
    }
  } else if (markup::equalsNoCase(element, u"input")) {
    if (const TagDis *type = findAttribute(engine, u"type")) {
      const StrStore value = textOf(trimHtmlSpace(type->value.view()));
      // The type is recognised by the shared string check, on a trimmed copy, so spaces around
      // hidden do not matter.
      if (checkStringExRP(in, 2, 27, &value, nullptr) == input_types::inputHidden) {
        appendSentence(context, ChecksSentence::ariaContextHiddenInput);
        messageId = checks_ids::msgAriaNotAllowedHiddenInput;
        return context;
      }
    }
  }
  // Reached by all other elements, and by img and input when their special case does not apply.
  appendSentence(context, ChecksSentence::ariaContextHere);
  return context;
}

// Reports at most one error for a tag, placed at the first offending attribute.
void checkAriaAttributesNotAllowed(InterpreterW &in) {
  const ValEngine &engine = *in.engine;
  const TagDisArray &tag = currentTag(engine);
  const bool img = tag.part0 && markup::equalsNoCase(tag.part0->name.view(), u"img");
  int64_t offending = 0;
  // Part 0 is the element name, so attributes start at 1 and offending can use 0 for none found.
  for (int64_t i = 1; i < tag.partCount && offending == 0; ++i) {
    const TagDis *part = tag.part(i);
    // The prefix is tested without a hyphen, so any name beginning with aria counts, in either
    // case.
    if (!part || !markup::beginsNoCase(part->name.view(), u"aria")) continue;
    // The one exception: aria-hidden="true" on img is passed over, but other aria attributes on
    // the same tag are still found.
    if (img && markup::equalsNoCase(part->name.view(), u"aria-hidden") && valueIsNoCase(part, u"true")) continue;
    offending = i;
  }
  if (offending == 0) return;
  int32_t id = -1;
  const StrStore context = describeAriaProhibitedContext(in, id);
  const StrStore text = entryText(ChecksMessage::ariaMustNotBeUsed, {context.view()});
  const Location where = attributeNamePlace(in, offending);
  program_messages::addMessage(in, notAllowedFlags, id, program_messages::storeError, categoryAria, text, &where);
}

// Warns when the value has an upper-case letter; it does not check whether the token is a known
// one, so the rules must call it only for attributes that take tokens.
void checkAriaTokenCase(InterpreterW &in) {
  if (!(in.programTypeMask & programAttribute)) return;
  ValEngine &engine = *in.engine;
  // Position 0 would be the element name rather than an attribute.
  if (engine.tagPosition < 1) return;
  TagDis *attribute = currentTag(engine).part(engine.tagPosition);
  if (!attribute) return;
  // Tests the decoded text, not the value as written, so the letters of a character reference are
  // not judged themselves.
  const StrStoreEx *value = attribute->getDecodedText();
  if (!value || !value->hasUpperCase()) return;
  StrStore text = entryText(ChecksMessage::ariaTokenCase, {attribute->name.view()});
  engine.appendVisitForMoreInfo(text, values::helpAddress(values::HelpAddress::ariaInHtmlCaseSensitivity), 0);
  const Location where = attribute->getValueLocation();
  program_messages::addMessage(*engine.interpreter, noteFlags, -1, program_messages::storeWarning, categoryAria, text,
                               &where);
}

} // namespace checks
