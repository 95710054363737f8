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
#include <string_view>

class InterpreterW;
class KZProgramStore;
class ProgramToken;
class StrStore;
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

// --- string tests and matching (builtins_string_tests.cpp) ---------------------------------------------------------
// Each answers a number; the index makes it the value of the call.

// The 1-based number of the first candidate the subject begins (ends) with, case-sensitive or not; 0 when none.
int64_t beginsWithCase(InterpreterW &in, KZProgramStore &cursor);
int64_t beginsWithNoCase(InterpreterW &in, KZProgramStore &cursor);
int64_t endsWithCase(InterpreterW &in, KZProgramStore &cursor);
int64_t endsWithNoCase(InterpreterW &in, KZProgramStore &cursor);
// The number of the first candidate whose text equals the subject's (case-sensitive or not); 0 when none.
int64_t matchCase(InterpreterW &in, KZProgramStore &cursor);
int64_t matchNoCase(InterpreterW &in, KZProgramStore &cursor);
// The number of the first candidate equal to the subject as 64-bit integers; 0 when none.
int64_t matchNumber(InterpreterW &in, KZProgramStore &cursor);
// matchRegEx (subject, flags, pattern...): the number of the first pattern found in the subject; 0 when none. A
// pattern stopped by a match or depth limit ends the program with error 2026051503.
int64_t matchRegEx(InterpreterW &in, KZProgramStore &cursor);
// The comparisons: negative, 0 or positive.
int64_t strcmp(InterpreterW &in, KZProgramStore &cursor);
int64_t stricmp(InterpreterW &in, KZProgramStore &cursor);
int64_t strncmp(InterpreterW &in, KZProgramStore &cursor);
int64_t strnicmp(InterpreterW &in, KZProgramStore &cursor);
// The position of the needle in the haystack (case-sensitive or not); -1 when none.
int64_t strpos(InterpreterW &in, KZProgramStore &cursor);
int64_t stripos(InterpreterW &in, KZProgramStore &cursor);
// The length of the value's text; -1 after an error or without the ')'.
int64_t strlen(InterpreterW &in, KZProgramStore &cursor);

// --- string transformations (builtins_string_transforms.cpp) --------------------------------------------------------
// The text builtins write their text into out (the text object of the call's value); the value builtins set result.

void getMidString(InterpreterW &in, StrStore &out, KZProgramStore &cursor);
void getStringBetween(InterpreterW &in, StrStore &out, KZProgramStore &cursor);
void pluralize(InterpreterW &in, StrStore &out, KZProgramStore &cursor);
void htmlspecialchars(InterpreterW &in, StrStore &out, KZProgramStore &cursor);
void replaceStringCase(InterpreterW &in, StrStore &out, KZProgramStore &cursor);
void replaceStringNoCase(InterpreterW &in, StrStore &out, KZProgramStore &cursor);
void encodeUrl(InterpreterW &in, StrStore &out, KZProgramStore &cursor);
void decodeUrl(InterpreterW &in, StrStore &out, KZProgramStore &cursor);
void getHashString(InterpreterW &in, StrStore &out, KZProgramStore &cursor);
void ltrim(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
void rtrim(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
void trim(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
void toLower(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
void toUpper(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// convertString (flags, text): the text converted by convertStringByFlags.
void convertString(InterpreterW &in, StrStore &out, KZProgramStore &cursor);
// replaceRegEx (text, pattern, replacement [, flags]): every match replaced ($1 or ${1} a group, $$ a dollar sign).
// A bad pattern or replacement raises an exception; a match stopped by a limit ends the program with 2026051503.
void replaceRegEx(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

// --- conversions, checks and engine values (builtins_conversions.cpp) ------------------------------------------------

void toInt(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
void toFloat(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
void toString(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// toStringF (value [, format]): the number formatted with a format of exactly one floating-point conversion (flags,
// width and precision of at most three digits each, an optional 'l'); any other format is error 2026051504 and the
// empty text.
void toStringF(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// getValueFloat (1): the seconds since the engine's run started; -1.0 for other numbers or without an engine.
double getValueFloat(InterpreterW &in, KZProgramStore &cursor);
// checkVersion (value): whether the value is a number not above the engine's version limit for configurations.
bool checkVersion(InterpreterW &in, KZProgramStore &cursor);
// eval (text): the value of the text run as statements on the same interpreter and variables.
void eval(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

// --- variables, arrays and JSON (builtins_values.cpp) ---------------------------------------------------------------

void array(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
void array_search(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// addValue (name, value [, flags]): the index of the element appended to the named array variable; -1 when none.
int64_t addValue(InterpreterW &in, KZProgramStore &cursor);
int64_t isValueInArray(InterpreterW &in, KZProgramStore &cursor);
void dissect(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
bool isSet(InterpreterW &in, KZProgramStore &cursor);
bool isSetAny(InterpreterW &in, KZProgramStore &cursor);
bool isDefined(InterpreterW &in, KZProgramStore &cursor);
// hasNoValue (name...): whether every named variable is empty; hasValue is its negation.
bool hasNoValue(InterpreterW &in, KZProgramStore &cursor, const ProgramToken &keyword);
void unset(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
void unDefine(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
int64_t setInt(InterpreterW &in, KZProgramStore &cursor);
void json_decode(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
void json_encode(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);

// --- files, processes and system (builtins_system.cpp) -------------------------------------------------------------
// readFile, writeFile, deleteFile and ShellExecute act only while the interpreter's destructive functions are on.

void readFile(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// writeFile (name, value [, flags]): 0 written, 2 no value, 3 refused, -1 no name or the file cannot be opened.
int64_t writeFile(InterpreterW &in, KZProgramStore &cursor);
void deleteFile(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
void existsFile(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
void existsFolder(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
void getFileInfo(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// ShellExecute ($info): starts the program of the member File with an argument vector (never through a shell) or
// opens the document it names with the desktop's opener. 1 started, 0 refused by the system, 3 refused (destructive
// functions off), -1 argument error, -2 an exception while starting, -3 no File member.
int64_t ShellExecute(InterpreterW &in, KZProgramStore &cursor);
void sleep(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
void setPriority(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// date ([picture]) and time ([picture]): the current local date or time written by the picture with the names of
// the user's locale.
void date(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
void time(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// random (bound): a number from 0 to bound - 1 (0 for a bound of 0).
int64_t random(InterpreterW &in, KZProgramStore &cursor, const ProgramToken &keyword);
// getSourceLine (n): a copy of line n (from 1) of the document being validated, or undefined.
void getSourceLine(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// playSound (name [, flags]): 1 when the sound service played the file (flags bit 1: without waiting for its end),
// and also, without playing, when the job's flag 2000 bit 0x40000000 is set; 0 for an empty name, flags bit 2, or a
// sound that was not played.
int64_t playSound(InterpreterW &in, KZProgramStore &cursor);
// clearCookies (): empties the engine's cookie store (not when the ')' is missing).
void clearCookies(InterpreterW &in, VarStore &result, KZProgramStore &cursor, const ProgramToken &keyword);
// resetLinkCache (attempts): asks running link checks to stop and empties the link cache; 1 when emptied (or no
// attempt was asked for), else 0.
bool resetLinkCache(InterpreterW &in, KZProgramStore &cursor);

} // namespace builtins
