#pragma once
// The document values as texts: the body of getValueString() and the texts the engine's own checks append.
#include <cstdint>

class InterpreterW;
class KZProgramStore;
class ProgramToken;
class StrStore;
class VarStore;

namespace document_values {

// Document value number as a text into out (previous text dropped); an unknown number gives the empty text. Errors
// (a number not allowed in the running program's type) are left in the interpreter's error holder.
void getValueString(InterpreterW &in, StrStore &out, int64_t number);

// The body of the getValueString(number) builtin: the number folded into the keyword's token, or read (the '(' was
// removed by the tokenizer); the result is the text.
void getValueStringBuiltin(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

} // namespace document_values
