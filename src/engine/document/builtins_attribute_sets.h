#pragma once
// The document builtins of the attribute-set group: required and exclusive attribute sets
// (builtins_attribute_sets.cpp), the value setters and flag builtins (builtins_setters.cpp) and the configuration
// category builtins (builtins_categories.cpp). Their bodies have the calling convention of document_builtins.h.
#include <cstdint>

#include "engine/rules/var_store.h"

class InterpreterW;
class KZProgramStore;
class ProgramToken;
class StrStore;

namespace document_builtins {

// --- attribute sets (builtins_attribute_sets.cpp) ------------------------------------------------------------------

// The attribute number of name in the current tag (ignoring case); in a document whose type allows square-bracket
// bindings an attribute written "[name]" counts too. 0 when there is none.
int64_t attributePresent(InterpreterW &in, const StrStore &name);

// requireAllAttributes(flags [, prefix] [, attribute] [, id] [, category], name, ...): the position of the first
// missing name, 0 when all are present. Flag 0x1 reports the missing ones.
bool requireAllAttributes(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// requireOneAttribute(flags [, category], mode, name, ...): the attribute number of the present name (mode 1: its
// argument position; mode 8: the smallest attribute number of all present names); -1 when none is present.
bool requireOneAttribute(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// requireMutuallyExclusiveAttributes(flags [, category], mode, name, ...): -2 none present, -1 more than one, else
// the present attribute's number (mode 1: its argument position).
bool requireMutuallyExclusiveAttributes(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                                        const ProgramToken &keyword);

// --- value setters and flags (builtins_setters.cpp) -----------------------------------------------------------------

// setValueInt(index, value, ...): each value applied in turn (setEngineValue); the last answer.
bool setValueInt(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// setValueString(index, text, ...): each text handed to the built-in checks' body (BuiltinChecks). No value.
bool setValueString(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// setValueStringEx(kind, selector, number, text): setStringValueEx's answer.
bool setValueStringEx(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// setFlagEx(kind, which, index, on): setFlagBits's answer.
bool setFlagEx(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// isFlagSet(number): 1 when the numbered program flag of the run's options is set.
bool isFlagSet(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

// The setters behind them. setEngineValue: -1 for an unknown index, else 0 or the previous value where one is given
// back (1 the configuration's host flags, 20 the document's parser type).
int64_t setEngineValue(InterpreterW &in, int64_t index, int64_t value);
// Kind 1 a string of a value entry, 2 text appended to every message of an id (the count), 3 a flag description.
int64_t setStringValueEx(InterpreterW &in, int64_t kind, int64_t selector, int64_t number, const StrStore &text);
// Kind 2 attribute flags of the current tag's parts, kind 1 the flag slot of a configuration tag entry; -1 otherwise.
int64_t setFlagBits(InterpreterW &in, int64_t kind, int64_t which, int64_t index, bool on);

// --- configuration categories (builtins_categories.cpp) -------------------------------------------------------------

bool activateCategory(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool activateCategories(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isCatActive(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool pushActiveCategories(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool popActiveCategories(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

} // namespace document_builtins
