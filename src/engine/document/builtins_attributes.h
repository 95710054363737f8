#pragma once
// The attribute builtins of the current tag: names, values, numbers and places of its attributes, the marks that
// tell the markup checker to leave an attribute alone, the general value check checkAttributeValue and the
// white-space and content checks of listed attributes.
//
// attribute_access holds the operations that other code calls directly with its arguments already converted (the
// built-in checks, the string checks, the CSS checker); document_builtins holds the keyword bodies, with the calling
// convention of document_builtins.h. Attribute numbers are tag part numbers: 1 is the first attribute, 0 the element
// name. Names compare ignoring case and the first part of a name wins.
#include <cstdint>

#include "base/location.h"
#include "base/str_store.h"

class InterpreterW;
class KZProgramStore;
class ProgramToken;
class VarStore;

namespace attribute_access {

// Flags of getAttValueEx and its sisters.
enum valueFlags_t : uint32_t {
  valueAsWritten = 0x1,  // the value as written (the default)
  valueLocated = 0x2,    // the located value (the same text)
  trimSpace = 0x4,       // trim white space (the system class) at both ends
  noRangeError = 0x8,    // an absent attribute or a number out of range records no error
  inherited = 0x10,      // by name: the value of the nearest element (this one or an ancestor) that has it
  trimHtmlSpace = 0x20,  // trim HTML white space at both ends
  removeSpace = 0x40,    // remove every white-space unit
};
// getAttValueForStartTag: flag 0x20 with 0x10 gives this text when no element has the attribute.
inline constexpr const char16_t *notFoundText = u"{{notfound}}";

// The value of part index, untrimmed: -1 in an attribute-value program is the attribute under check; a number
// beyond the parts records 2025122302 unless noRangeError. The empty text on failure.
const StrStore &getAttValueEx(InterpreterW &in, int64_t index, uint32_t flags);
// getAttValueEx(index, flags) into out, then the text flags (trimSpace, trimHtmlSpace, removeSpace).
void copyAttValueEx(InterpreterW &in, StrStore &out, int64_t index, uint32_t flags);
// The by-name form into out (see the inherited flag; an absent name records 2025122303 unless noRangeError, except
// in an attribute-value program, which then reads the attribute under check); the text flags apply.
void getAttValueExByName(InterpreterW &in, StrStore &out, const StrStore &name, uint32_t flags);
// getAttValueForStartTag with an attribute number: in an end tag program the decoded value of that entry of the
// closed element (trimmed with trimSpace), elsewhere the value of the current tag's part (getAttValueEx, untrimmed).
void getAttValueForStartTag(InterpreterW &in, StrStore &out, int64_t index, uint32_t flags);
// The by-name form; with inherited the nearest element from the closed element (or the current element) upwards
// that has the attribute (entry 0 included), notFoundText with 0x20 when none.
void getAttValueForStartTagByName(InterpreterW &in, StrStore &out, const StrStore &name, uint32_t flags);
// Whether the first attribute of that name has a value (trimmed) equal to text ignoring case, or with flag 0x1 one
// word of it (split at HTML white space) equal to text.
bool hasAttWithStringValue(InterpreterW &in, const StrStore &name, const StrStore &text, uint32_t flags);
// The body of the four location builtins: out becomes the place of the name (kind 0) or the value (1) of the
// attribute att names, or the same in the closed element (2, 3). With a cursor the errors carry its token's place.
void getAttOrValueLocation(InterpreterW &in, Location &out, const VarStore &att, int kind, KZProgramStore *cursor);


// --- places that depend on what the engine is checking (builtins_attribute_locations.cpp) ---

// out becomes the place of a program message of the type word that names none: for warnings, errors and messages
// (not comments) in programs of the current tag, text, comments and attributes, the place of the text, the
// attribute's name or value, or the element name; otherwise all -1.
void getDefaultMessageLocation(InterpreterW &in, Location &out, uint32_t type);
// out becomes the place of location kind 2 to 14 (the current token's text, the interpreter's own place, the closed
// element, a line, the scanner's line, ...); other kinds and places the engine does not keep are all -1.
void getLocationByKind(InterpreterW &in, Location &out, int32_t kind, int64_t index);
// Gives the two places above to the message sink (program_messages::registerMessageLocations).
void registerMessageLocations();

} // namespace attribute_access

namespace document_builtins {

// --- attribute access (builtins_attributes.cpp) ------------------------------------------------------------------

// getAttName(n): the name of part n (0: the element name); empty for n < 0.
bool getAttName(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// getAttValue(att): getAttValueEx(att, 1). The '(' was removed by the tokenizer.
bool getAttValue(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// getAttValueEx(att, flags): the value after the flag steps. The '(' was removed by the tokenizer; a call with a
// literal name and literal flags comes as the folded keyword (getAttValueExLiteral).
bool getAttValueEx(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool getAttValueExLiteral(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// getAttValueForStartTag(att [, flags]).
bool getAttValueForStartTag(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// getNumAttributes(): the number of attributes of the current tag.
bool getNumAttributes(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// hasAttWithStringValue(name, text [, flags]).
bool hasAttWithStringValue(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// hasEqual(n): part n was written with "=". The '(' was removed by the tokenizer.
bool hasEqual(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// isAttValueEmpty(n): part n has a value made only of HTML white space (or an empty one).
bool isAttValueEmpty(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// setValidated(n, flags): marks part n (-1: every attribute) for the markup checker. No value.
bool setValidated(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// getAttIndex(name), generic keyword 85: the number of the first attribute of that name, 0 when absent.
void getAttIndex(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

// --- attribute places (builtins_attribute_locations.cpp) -----------------------------------------------------------
// The '(' of each was removed by the tokenizer; the value is a location.

bool getAttLocation(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool getAttValueLocation(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool getAttLocationForStartTag(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                               const ProgramToken &keyword);
bool getAttValueLocationForStartTag(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                                    const ProgramToken &keyword);

// --- checkAttributeValue (builtins_check_attribute_value.cpp) -----------------------------------------------------

// checkAttributeValue(flags, message id, category, name, value1, ...): whether the attribute's value is acceptable;
// true for an absent attribute.
bool checkAttributeValue(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

// --- white-space and content checks (builtins_attribute_content.cpp) ----------------------------------------------

// checkAttributes(flags, name, ...): with flag 0x1 one message for the listed attributes whose value begins or ends
// with HTML white space. No value.
bool checkAttributes(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// checkTagAttributes(check, flags, ...): checks 1 to 3 of the listed attributes' values.
bool checkTagAttributes(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

} // namespace document_builtins
