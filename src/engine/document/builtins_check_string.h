#pragma once
// The checkString() builtin: the tests of engine/values/check_string.h with the engine's part of them (the
// validated document's server-side code, spelling and HTML version, the configuration's settings).
#include <cstdint>

class InterpreterW;
class KZProgramStore;
class ProgramToken;
class StrStore;
class VarStore;

namespace document_checks {

// Whether text holds a placeholder of the server-side code collapsed in the document (never when the engine counted
// none); the interpreter has an engine.
bool holdsCollapsedCode(const InterpreterW &in, const StrStore &text);

// The body of the checkString(flags, text) builtin, whose '(' the tokenizer removed; the result is an integer (0 when
// the call fails).
void checkStringBuiltin(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

} // namespace document_checks
