#pragma once
// The pieces of the check runner that the declaration and name checks share: the event programs through which a
// message may be rewritten or dropped before it goes out, the invalid-value message and the reference note that
// ends it.
#include <cstdint>
#include <string_view>
#include <utility>

#include "base/location.h"
#include "base/str_store.h"

class CssRunContext;
class StyleChecker;
class StyleObject;
struct CssRefNoteSubject;

// A message handed to a configuration's event program first: the program sees prefix + "msgcat", "msgtext",
// "msgflags", "msgid", "msgtype" and the extra strings (prefix + their suffix), may change them, and the message
// goes out as they are left.
struct EventMessage {
  const char16_t *program = nullptr;
  const char16_t *prefix = nullptr;
  StrStore text;
  int32_t category = 0;
  int32_t flags = 3;
  int32_t msgid = -1;
  uint32_t type = 16;
  Location where;
  int64_t missingFlags = 3;  // the flags when the program removed the variable
  int32_t missingMsgid = -1; // the id when the program removed the variable
  uint32_t missingType = 16; // the type when the program removed the variable
  bool dropWhenEven = false; // flags with bit 0 clear drop the message (else only flags 0 do)
  std::pair<const char16_t *, std::u16string_view> extraStrings[2] = {};
};

// Runs the message's event program (a missing program is no error; an error of the program is message 460 and the
// message still goes out) and delivers the message unless the program dropped it; whether it went out.
bool deliverThroughEventProgram(StyleChecker &checker, EventMessage &message);

// What the reference database's notes and lookups are told about the object's value.
void fillValueNoteSubject(CssRunContext &checker, StyleObject &object, CssRefNoteSubject &subject);
// Whether the reference database has a row for the object's name: in its context kind, without its vendor prefix,
// or in the style-rule context.
bool hasValueReferenceEntry(CssRunContext &checker, StyleObject &object);

// Appends the reference database's note on the value of the object's property (mode: 2 after the CSS-wide keyword
// message, 16 or 80 for the invalid-value message).
void appendValueReferenceNote(CssRunContext &checker, StyleObject &object, StrStore &out, int32_t mode);

// The invalid-value message of the object at where (msgid -1: none; text null: the reference note), through the
// onCSSInvalidValueMessage program; nothing for a value with substitution functions.
void reportInvalidValue(StyleChecker &checker, StyleObject &object, const Location &where, int32_t msgid,
                        const StrStore *text);
// An invalid-value message with its own text (msgid -1: none) through the onCSSInvalidValueMessage program, which
// sees the property and the value and may change or drop it.
void addInvalidValueMessage(StyleChecker &checker, StyleObject &object, const StrStore &text, const Location &where,
                            int32_t msgid, int32_t category);
