#pragma once
// The builtins of the rule language: free functions, one file per family (builtins_<family>.cpp), each listed in the
// builtin index (builtin_index.cpp) by the row of its keyword, which names the function and says how the value of a
// call is formed. Not a published header: the evaluator reaches the builtins only through the index.
//
// Every builtin has the calling convention of BuiltinCall: its keyword's token was just taken from the cursor; it
// reads its own arguments from the cursor, reports syntax errors with KZProgramStore::setMisplacedTokenError, does
// nothing more once the interpreter holds an error, wraps exceptions with its own id (rules_ids.h) and leaves its
// value in result.
#include <cstdint>

class InterpreterW;
class KZProgramStore;
class ProgramToken;
class VarStore;

using BuiltinCall = void (*)(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

namespace builtins {

// --- statements and function values (builtins_statements.cpp) -------------------------------------------------------

// if: the condition (truth by type), then the statement or its skip, then an else / elseif chain.
void ifStatement(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// while: condition and body until the condition is 0, an error or a return.
void whileStatement(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// do ... while: the body, then the condition, until it is 0; the statement has no value.
void doStatement(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// for ( initial ; condition ; step ) body.
void forStatement(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// function () { ... } met in an expression: result becomes a function value with a copy of the body's tokens.
void functionValue(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

// --- the platform and the engine's flags (builtins_flags.cpp) -------------------------------------------------------

// isWindows: always 1.
void isWindows(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// isCustomElementsEnabled: configuration flag 1021, mask 0x40000, of the interpreter's settings handle; 0 without.
void isCustomElementsEnabled(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// isDestructiveFunctionsEnabled: bit 0 of InterpreterW::destructiveFunctionsEnabled.
void isDestructiveFunctionsEnabled(InterpreterW &in, VarStore &result, KZProgramStore &cursor,
                                   const ProgramToken &keyword);
// hasPHPScript: run flag 0x400 of the engine (PHP found in the document); 0 without an engine.
void hasPHPScript(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

} // namespace builtins
