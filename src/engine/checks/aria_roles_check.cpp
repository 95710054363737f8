// runProgram(102): one value of a "role" attribute against the ARIA roles the element may have (ARIA in HTML), and
// the note when the role given is the element's own default role. The role under test comes in the program
// variables "roletype" (its number) and "rolename" (its text).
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
#include "engine/rules/symbol_values.h"
#include "engine/values/help_addresses.h"
#include "engine/values/message_notes.h"

namespace checks {

namespace {

using namespace accessibility;
using namespace aria_tables;

constexpr int64_t defaultRoleLimit = 5;
constexpr int32_t roleErrorFlags = 0x5;           // delivered; 0x15 with accessibility checking
constexpr int32_t roleNoteFlags = 0x15;

// The element's row: its allowed roles (null: any role), the text after the element name, and the default role the
// row names (0: the engine's implicit role is asked).
struct ElementRow {
  const ElementRolesRow *roles = nullptr;
  StrStore suffix;
  int32_t defaultRole = 0;
  bool noListCheck = false; // the row itself decided (an img with empty alt)
};

const ElementRolesRow &row(elementRow_t key) { return elementRoleRows[key]; }

// "roletype" read as an integer; -1 when missing.
int64_t roleTypeOf(InterpreterW &in) {
  const ValueClass *variable = in.variables.find(std::u16string_view(u"roletype"));
  if (!variable) return -1;
  return variable->isInteger() || variable->isString() || variable->isFloat() ? variable->toInt() : 0;
}

// "rolename" as text; the value of the attribute being checked when it is missing or empty.
StrStore roleNameOf(InterpreterW &in) {
  StrStore name;
  if (ValueClass *variable = in.variables.find(std::u16string_view(u"rolename"))) {
    if (variable->isString()) name = textOf(variable->stringView());
    else if (const StrStore *number = variable->toStrStore()) name = textOf(number->view());
  }
  if (name.isEmpty()) {
    const TagDis *part = currentTag(*in.engine).part(in.engine->tagPosition);
    if (part) name = textOf(part->value.view());
  }
  return name;
}

void inputRow(InterpreterW &in, ElementRow &out) {
  using namespace input_types;
  StrStore type;
  if (const TagDis *attribute = findAttribute(*in.engine, u"type")) type = textOf(trimHtmlSpace(attribute->value.view()));
  const int32_t code = static_cast<int32_t>(checkStringExRP(in, 2, 27, &type, nullptr));
  const std::u16string_view keyword = inputTypeKeyword(code);
  const bool list = hasAttribute(*in.engine, u"list");
  elementRow_t key;
  switch (code) {
  case inputImage: key = rowInputImage; break;
  case inputFile: case inputPassword: case inputHidden: case inputDatetime: case inputDate: case inputMonth:
  case inputWeek: case inputTime: case inputDatetimeLocal: case inputColor: key = rowInputNone; break;
  case inputText: key = list ? rowInputTextList : rowInputText; break;
  case inputCheckbox: key = rowInputCheckbox; break;
  case inputRadio: key = rowInputRadio; break;
  case inputSubmit: case inputReset: key = rowInputSubmit; break;
  case inputButton: key = rowInputButton; break;
  case inputSearch: key = list ? rowInputSearchList : rowInputSearch; break;
  case inputTel: case inputUrl: case inputEmail: key = list ? rowInputTextlikeList : rowInputTextlike; break;
  case inputNumber: key = rowInputNumber; break;
  case inputRange: key = rowInputRange; break;
  default: return; // no list
  }
  out.roles = &row(key);
  out.defaultRole = out.roles->defaultRole;
  out.suffix.setString(u" with type=\"").appendChars(keyword.data(), keyword.size()).appendChar(u'"');
  switch (code) {
  case inputText: case inputSearch: case inputTel: case inputUrl: case inputEmail:
    out.suffix.appendText(list ? u" and \"list\" attribute" : u" and no \"list\" attribute");
    break;
  default: break;
  }
}

// Whether the alt attribute is empty: it has an equal sign and a value of HTML white space only.
bool emptyAlt(const TagDis *alt) { return alt && alt->hasValue && trimHtmlSpace(alt->value.view()).empty(); }

// The leading base-10 integer of a value (white space and a sign allowed); 0 without digits.
int64_t leadingInteger(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && isHtmlSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  int64_t value = 0;
  for (; i < text.size() && u16::isAsciiDigit(text[i]) && value < 1000000000; ++i) value = value * 10 + (text[i] - u'0');
  return negative ? -value : value;
}

// Step 1: the row of the current element. Returns false when the check adds the empty-alt error instead.
bool chooseRow(InterpreterW &in, std::u16string_view element, int64_t roleType, ElementRow &out) {
  const ValEngine &engine = *in.engine;
  if (markup::equalsNoCase(element, u"a")) {
    if (hasAttribute(engine, u"href")) {
      out.roles = &row(rowAHref);
      out.suffix.setString(u" with an \"href\" attribute");
    }
    return true;
  }
  if (markup::equalsNoCase(element, u"area")) {
    const bool href = hasAttribute(engine, u"href");
    out.roles = &row(href ? rowAreaHref : rowAreaNohref);
    out.suffix.setString(href ? u" with an \"href\" attribute" : u" with no \"href\" attribute");
    return true;
  }
  if (markup::equalsNoCase(element, u"button")) {
    if (valueIsNoCase(findAttribute(engine, u"type"), u"menu")) {
      out.roles = &row(rowButtonMenu);
      out.suffix.setString(u" with type=\"menu\"");
      return true;
    }
  } else if (markup::equalsNoCase(element, u"input")) {
    inputRow(in, out);
    return true;
  } else if (markup::equalsNoCase(element, u"img")) {
    const TagDis *alt = findAttribute(engine, u"alt");
    if (emptyAlt(alt)) {
      if (roleType == aria::presentation) {
        out.noListCheck = true;
        out.defaultRole = aria::presentation;
        return true;
      }
      return false;
    }
    out.roles = elementRoles(element);
    if (alt && roleType == aria::img) out.defaultRole = aria::img;
    return true;
  } else if (markup::equalsNoCase(element, u"select")) {
    out.roles = elementRoles(element);
    const TagDis *size = findAttribute(engine, u"size");
    const bool listbox = hasAttribute(engine, u"multiple") || (size && leadingInteger(size->value.view()) >= 2);
    out.defaultRole = listbox ? aria::listbox : aria::combobox;
    return true;
  }
  out.roles = elementRoles(element);
  if (out.roles) out.defaultRole = out.roles->defaultRole;
  return true;
}

void addRoleError(InterpreterW &in, int32_t id, const StrStore &text) {
  const ValEngine &engine = *in.engine;
  const Location where = attributeValuePlace(engine, engine.tagPosition);
  program_messages::addMessage(in, accessibilityOn(engine) ? roleNoteFlags : roleErrorFlags, id,
                               program_messages::storeError, categoryAria, text, &where);
}

// Step 2: the role against the row's list.
void checkList(InterpreterW &in, const ElementRolesRow &roles, const StrStore &role, std::u16string_view element,
               const StrStore &suffix) {
  if (rowAllows(roles, role.view())) return;
  StrStore text = entryText(ChecksMessage::ariaRoleNotValid, {role.view(), element, suffix.view()});
  int32_t id = checks_ids::msgAriaRoleNotAllowed;
  if (roles.count > 0) {
    StringArrayStore list;
    for (uint8_t i = 0; i < roles.count; ++i)
      list.add(allowedRoleNames[elementRowRoles[roles.first + i]].name.data(), StringArrayStore::atEnd);
    StrStore joined;
    joinList(list, joined, joinAnd);
    appendSentence(text, roles.count == 1 ? ChecksSentence::ariaOnlyValidRole : ChecksSentence::ariaValidRoles,
                   {element, suffix.view(), joined.view()});
  } else {
    const TagDis *attribute = currentTag(*in.engine).part(in.engine->tagPosition);
    appendMessageText(checksMessage(ChecksMessage::ariaNoRoleAllowed).text,
                      {element, suffix.view(), attribute ? attribute->name.view() : std::u16string_view()}, text);
    id = checks_ids::msgAriaNoRoleAllowed;
  }
  in.engine->appendVisitForMoreInfo(text, values::helpAddress(values::HelpAddress::ariaInHtml), 1);
  addRoleError(in, id, text);
}

// Step 3: the note on a role that is the element's default role.
void noteDefaultRole(InterpreterW &in, const ElementRow &chosen, int64_t roleType, const StrStore &role,
                     std::u16string_view element) {
  ValEngine &engine = *in.engine;
  if (!accessibilityOn(engine)) return;
  // The row's default role is taken as it is; otherwise the engine's implicit role of the element decides.
  if (chosen.defaultRole == 0 || roleType != chosen.defaultRole) {
    if (roleType < 0 || roleType != implicitAriaRole(*markupRunOf(engine).currentToken, engine)) return;
    if (roleType == aria::search && markup::equalsNoCase(element, u"form")) return;
  }
  if (incrementCounter(in, u"arianotneedmsgdisplaycount") > defaultRoleLimit) return;
  StrStore text = entryText(ChecksMessage::ariaDefaultRole, {role.view(), element, chosen.suffix.view()});
  int32_t id = checks_ids::msgAriaDefaultRole;
  if (roleType == aria::list && markup::equalsNoCase(element, u"ul")) {
    appendSentenceWord(text, ChecksSentence::ariaListReinstate, {role.view()});
    id = checks_ids::msgAriaDefaultListRole;
  } else if (extendedInfo(engine)) {
    appendSentenceWord(text, ChecksSentence::ariaRemoveDefaultRole, {role.view()});
  }
  values::appendMessageLimitNote(text, defaultRoleLimit);
  const Location where = attributeValuePlace(engine, engine.tagPosition);
  const int32_t result =
      program_messages::addMessage(in, roleNoteFlags, id, program_messages::storeWarning, categoryAria, text, &where);
  if (result & 1) markup::decrementCounter(engine, u"arianotneedmsgdisplaycount");
}

} // namespace

void checkAriaRoleForElement(InterpreterW &in) {
  const int64_t roleType = roleTypeOf(in);
  const StrStore role = roleNameOf(in);
  const std::u16string_view element = in.getTagName().view();
  ElementRow chosen;
  if (!element.empty() && !chooseRow(in, element, roleType, chosen)) {
    StrStore text = entryText(ChecksMessage::ariaImgEmptyAlt, {element});
    const Location where = attributeNamePlace(in, in.engine->tagPosition);
    program_messages::addMessage(in, accessibilityOn(*in.engine) ? roleNoteFlags : roleErrorFlags,
                                 checks_ids::msgAriaImgEmptyAlt, program_messages::storeError, categoryAria, text,
                                 &where);
  } else if (chosen.roles && !chosen.noListCheck) {
    checkList(in, *chosen.roles, role, element, chosen.suffix);
  }
  noteDefaultRole(in, chosen, roleType, role, element);
}

} // namespace checks
