#pragma once
// The editor's builds of the string and array checks of the rule language (checkString(), checkStringEx(),
// checkArray(), checkArrayKeys()): without a validated document and without the engine's configuration.
#include <cstdint>

class InterpreterW;
class StrStore;
class StringArrayStore;
class VarStore;

namespace editorscript {

// The numbered string check of checkStringEx() in the editor: 68 and 87 pass any text, the checks that need a
// document or the engine's configuration fail without checking anything (1 among them), and the checks the editor
// keeps (isKeptStringCheck) run as the engine runs them: those of a text's shape through the rows both builds share
// (engine/rules/text_shape_checks.h); the others are not built here yet (error 2026123080 naming the check, 0).
int64_t checkStringExRP(InterpreterW &in, int32_t flags, int32_t number, const StrStore *text,
                        const StringArrayStore *auxList);
bool isKeptStringCheck(int32_t number);

// The numbered array check of checkArray() in the editor: a value that is not an array records 2006051203 and
// gives 0; 1, 12, 13 and 14 run as the engine runs them (engine/rules/list_checks.h, extraList the free list of
// 14); 9 and 11 are not built here yet (error 2026123080); every other number fails without checking.
int64_t checkArrayRP(InterpreterW &in, int64_t flags, int64_t number, const VarStore &array,
                     const StringArrayStore *extraList);

// checkArrayKeys() in the editor: 1 when type is 1, the value an array and every element among the allowed
// components; else 0. Nothing is reported.
uint32_t checkArrayKeysRP(int64_t type, const VarStore &array, const StringArrayStore &allowed);

// Registers the bodies of checkString(), checkStringEx(), checkArray() and checkArrayKeys() (registerEditorScript
// calls it).
void registerScriptChecks();

} // namespace editorscript
