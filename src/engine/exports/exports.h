#pragma once
// The exported interface of the engine library (qnbvalidatorV260-x64.so). Hosts load the library and bind every
// export by name; nothing else of the library is visible. Wide texts are UTF-16 (const char16_t *).
//
// Conventions of every export: a failure is reported at once through the engine's error dialog and answered with a
// negative code of the export's family; no exception ever leaves an export. After the engine was shut down, the
// exports fail cleanly (the handle exports behave as for a table without slots).
#include <cstdint>

#include "engine/api/engine_variable.h"

#define BRD_EXPORT extern "C" __attribute__((visibility("default")))

// --- handles ------------------------------------------------------------------------------------------------------

// Makes a handle: flag 1 a configuration, 2 a job, 4 a result (the lowest wins); 8 the configuration reads its
// options from the registry, 0x10 (with 8) it also loads its configuration file, 0x20 it is not the default
// configuration. The handle, or -2 (no kind bit), -3 (the table cannot grow), -4 (registry read failed), -5
// (configuration file not loaded).
BRD_EXPORT int64_t QNBGetNewHandle(int32_t flags);
// Flag 1 frees every handle (0, or -4 when a free failed); otherwise frees one handle (deferred to its last unlock
// while it is locked) and returns the handle argument, also for one that names nothing.
BRD_EXPORT int64_t QNBFreeHandle(int64_t handle, int32_t flags);
// Flag 1 locks the handle against freeing, flag 2 unlocks it (both: lock first). Returns the handle argument, or
// -1 after an unlock of a handle that was not locked.
BRD_EXPORT int64_t QNBHandle(int64_t handle, int32_t flags);
// The number of live handles.
BRD_EXPORT int64_t QNBGetNumberOfHandles();

// --- flags --------------------------------------------------------------------------------------------------------
// Flag identifiers of configurations (1000s), jobs (2000s) and results (3000s); engine-wide words (26000s); the
// flag word of a link (39000).

// A bit test (1 or 0) or the whole word; -2 bad handle, -3/-4/-5 an identifier the configuration/job/result does not
// take, -6 (job 2001 with a mask other than 1) and -7 (result 3001 with a mask other than 1 or 2) unreported, -8
// (1007 with mask 0).
BRD_EXPORT int32_t QNBGetFlag(int64_t handle, int32_t id, int32_t mask);
// Sets (set non-zero) or clears the mask bits, or replaces a whole word by set; 0, or the failures of QNBGetFlag
// (-6 for a program flag number 1007 does not know).
BRD_EXPORT int32_t QNBSetFlag(int64_t handle, int32_t id, int32_t mask, int32_t set);
// The engine-wide flag words: 1 or 0, or -3 for an unknown identifier.
BRD_EXPORT int32_t QNBGetFlag2(int32_t id, int32_t mask);
BRD_EXPORT int32_t QNBSetFlag2(int32_t id, int32_t mask, int32_t set);
// The flag word of the link with that index: 0, -6 (no such link, unreported) or -3.
BRD_EXPORT int32_t QNBSetFlag6(int32_t id, int64_t linkIndex, int32_t mask, int32_t set);

// --- configuration, registry and dialogs -------------------------------------------------------------------------

// Reads the configuration's options from the registry: the handle, -2 when the read failed, -1 for a bad handle.
BRD_EXPORT int64_t QNBReadFromRegistry(int64_t handle, int64_t flags);
// Writes the options of the default configuration to the registry (a configuration that is not the default one
// writes nothing): the handle, -2 when writing failed (with its box), -1 for a bad handle. Flag 1: a success box.
BRD_EXPORT int64_t QNBWriteToRegistry(int64_t ownerWindow, int64_t handle, int64_t flags);
// The configuration file operations chosen by the flag bits (load, reset, save, clean, open, program export and
// import, message filters, path map, HTML Tidy profiles). 1 (or 0) when done, a negative code on failure; -1 for a
// bad handle.
BRD_EXPORT int32_t QNBHTMLConfiguration(int64_t ownerWindow, int64_t handle, int32_t flags);
// Shows the engine options dialog: 0 or 2 by the way it was closed, 1 when it was open already, 3 link checking
// options not available now, -1 bad handle, -2 registry write failed, -3 no dialog (a headless engine).
BRD_EXPORT int32_t QNBOpenZazuverivOptions(int64_t ownerWindow, int64_t handle, int32_t flags);
// Shows the configuration editor: 0, -2 when it failed (always for a headless engine), -1 bad handle.
BRD_EXPORT int32_t QNBOpenConfigurationEditor(int64_t ownerWindow, int64_t handle, int64_t unused);

// --- integers of handles ------------------------------------------------------------------------------------------
// Getters with an out-parameter store -1 in it first and leave it there when there is nothing to report. Failures:
// -2 bad handle, -3 / -4 / -5 an identifier that the configuration / job / result does not take, and the null
// out-parameter codes given below. The EZ forms return the value, or the negative code of the full form.

// Configuration, job or result integer id into *out (-6 for a null out).
BRD_EXPORT int32_t QNBGetInteger(int64_t handle, int32_t id, int64_t *out);
BRD_EXPORT int64_t QNBGetIntegerEZ(int64_t handle, int32_t id);
// Sets a configuration, job or result integer.
BRD_EXPORT int32_t QNBSetInteger(int64_t handle, int32_t id, int32_t value);
// Indexed integers: message filters of a configuration (13000s), message and tag fields of a result (15000s); -8
// for a null out, -6 and -7 for the tag count and value count failures.
BRD_EXPORT int32_t QNBGetInteger2(int64_t handle, int32_t id, int64_t index, int64_t *out);
BRD_EXPORT int64_t QNBGetInteger2EZ(int64_t handle, int32_t id, int64_t index);
BRD_EXPORT int32_t QNBSetInteger2(int64_t handle, int32_t id, int64_t index, int32_t value);
// Integers keyed by a text: configuration 21000s, result 23000 (-6 without symbols); -7 for a null out.
BRD_EXPORT int32_t QNBGetInteger4W(int64_t handle, int32_t id, const char16_t *text, int64_t *out);
BRD_EXPORT int64_t QNBGetInteger4EZW(int64_t handle, int32_t id, const char16_t *text);
BRD_EXPORT int32_t QNBSetInteger4W(int64_t handle, int32_t id, const char16_t *text, int32_t value);
// Element (row, column) of a result's symbol value (45000); -8 for a null out.
BRD_EXPORT int32_t QNBGetInteger7(int64_t handle, int32_t id, int64_t row, int64_t column, int32_t *out);
BRD_EXPORT int64_t QNBGetInteger7EZ(int64_t handle, int32_t id, int64_t row, int64_t column);

// --- engine-wide, link and media-type integers ---------------------------------------------------------------------
// Every out-parameter is set to -1 first. The EZ forms return the value or the negative code.

// Engine-wide integers (16000s) into *out: 0, -3 for an identifier that cannot be read, -4 for a null out.
BRD_EXPORT int32_t QNBGetInteger3(int32_t id, int32_t *out);
BRD_EXPORT int64_t QNBGetInteger3EZ(int32_t id);
// Sets an engine-wide integer (16001 empties the link cache, 16008 the host window, 16032 the interface style, 16039
// the theme, 16040 shuts the engine down): 0, -3 for an identifier that cannot be set, -4 / -5 for 16001.
BRD_EXPORT int64_t QNBSetInteger3(int32_t id, int64_t value);
// Values of the link recorded under a URL (25000s) and classifications of media-type texts (25008 to 25025): 0, -3,
// -4 for a null out; 25026 answers -1 without a report when there is no such link.
BRD_EXPORT int32_t QNBGetInteger5W(int32_t id, const char16_t *text, int64_t *out);
BRD_EXPORT int64_t QNBGetInteger5EZW(int32_t id, const char16_t *text);
// Status kind (30000) or class (30001) of the link with that index; a bad index leaves -1 and answers 0.
BRD_EXPORT int32_t QNBGetInteger6(int32_t id, int64_t linkIndex, int32_t *out);
BRD_EXPORT int64_t QNBGetInteger6EZ(int32_t id, int64_t linkIndex);
// 29000 with value 1: the link with that index is checked again. 0, -3, -6 for a bad index.
BRD_EXPORT int32_t QNBSetInteger6(int32_t id, int64_t linkIndex, int64_t value);

// --- texts, objects, cookies and pointers -------------------------------------------------------------------------
// Returned texts stay the engine's: a field of a handle object (valid until the value is set again or the handle is
// freed), a copy in the engine's ring of 1024 texts (valid for at least 1023 further ring copies), or a constant.
// A host copies what it keeps. Getters report their failures and return null.

// The text that QNBCreateObject and QNBGetCookies hand out; the host gives it back with QNBFreeObject.
struct QNBResultObject {
  int32_t type;     // always 1
  char16_t *text;   // the engine's allocation, or null
  int64_t length;   // units without the terminator
};

// Configuration (7000s), job (8000s) or result (9000s) texts.
BRD_EXPORT const char16_t *QNBGetStringW(int64_t handle, int32_t id);
BRD_EXPORT int32_t QNBSetStringW(int64_t handle, int32_t id, const char16_t *text);
// Indexed texts: job lines (10000), configuration lists (11000s), result lines and message texts (12000s).
BRD_EXPORT const char16_t *QNBGetString2W(int64_t handle, int32_t id, int64_t index);
BRD_EXPORT int32_t QNBSetString2W(int64_t handle, int32_t id, int64_t index, const char16_t *text);
// Engine-wide texts (17000s).
BRD_EXPORT const char16_t *QNBGetString3W(int32_t id);
BRD_EXPORT int64_t QNBSetString3W(int32_t id, const char16_t *text);
// A result's symbol value as text (20000).
BRD_EXPORT const char16_t *QNBGetString4W(int64_t handle, int32_t id, int32_t symbol, int64_t element);
// Texts keyed by a text (24000s).
BRD_EXPORT const char16_t *QNBGetString5W(int32_t id, const char16_t *text);
// Names of message types, message groups, job types and message sources (27000s).
BRD_EXPORT const char16_t *QNBGetString6W(int32_t id, int32_t number);
// Request settings of the link with that index (28000s).
BRD_EXPORT int32_t QNBSetString7W(int32_t id, int64_t linkIndex, const char16_t *text);
// Addresses resolved against a result's document address (42000, 42001).
BRD_EXPORT const char16_t *QNBGetString8W(int64_t handle, int32_t id, const char16_t *text);
// A job's program variable (37000).
BRD_EXPORT int32_t QNBSetString8W(int64_t handle, int32_t id, const char16_t *name, const char16_t *text);
// A message format expanded for message index of a result (49000).
BRD_EXPORT const char16_t *QNBGetString9W(int64_t handle, int32_t id, int64_t index, const char16_t *format);
// Type 1: a new result object without text; any other type: null.
BRD_EXPORT QNBResultObject *QNBCreateObject(int32_t type);
// Frees a result object and its text: 0; 10000 for null; -1 (not freed) for a type other than 1.
BRD_EXPORT int32_t QNBFreeObject(QNBResultObject *object);
// The cookies the engine would send to url in a new result object; null when there are none.
BRD_EXPORT QNBResultObject *QNBGetCookies(const char16_t *url);
// Stores a Set-Cookie header value received from url; no cookie and url "*" forgets every cookie. 0.
BRD_EXPORT int64_t QNBSetCookie(const char16_t *cookie, const char16_t *url);
// Host callbacks 30000, 30002 and 30003 (null clears one); 30001 the link-check progress notifier, a
// void (*)(int64_t window, int32_t message, int32_t percent, const char16_t *text) that the link-check thread calls
// with the percent done (101 at the end) and must not block; 30004 with a non-null pointer declares that the host has
// windows, on the thread they run on (the engine's windows are then shown by its dialogs library); -3 for another id.
BRD_EXPORT int32_t QNBSetPointer(int32_t id, void *pointer);
// Member name of the result's "_BatchWizard" variable into *out: 0; -1 for a handle that is not a result, -2 for a
// result without an engine.
BRD_EXPORT int64_t BRDGetEngineVar_BatchWizard(int64_t result, const char16_t *name, QNBEngineVariable *out);

// --- running a job ------------------------------------------------------------------------------------------------

// Runs the job with the configuration (ownerWindow: an opaque token of the host's window, 0 for none; flags bit 1:
// a link check is waited for). The new result handle, which the host frees, or a negative code: -1 not a job, -2
// not a configuration, -3 bad or unset job type, -4 / -6 no result handle, -5 the tool job failed, -7 the
// validation failed, -8 the job's document file could not be loaded (the reason in job text 8007), -12 / -13 a job or
// result value could not be set, -19 no user tag names in the configuration.
BRD_EXPORT int64_t QNBRunJob(int64_t ownerWindow, int64_t configuration, int64_t job, int32_t flags);

// --- help and messages --------------------------------------------------------------------------------------------

// 35001 opens the text as a document or address, 35002 shows the help topic named by the text (flags 4: the text
// is 8-bit); 0, or -1 with a box for another id.
BRD_EXPORT int32_t QNBDisplayHelpW(int64_t ownerWindow, int32_t id, const void *text, int32_t flags);
// 35000 shows the help of configuration flag number value; 35001 and 35002 as QNBDisplayHelpW with value as an 8-bit
// text; 0, or -1 with a box for another id.
BRD_EXPORT int32_t QNBDisplayHelp(int64_t ownerWindow, int32_t id, int64_t value, int32_t flags);
// Shows one of the engine's information boxes (34000 to 34003): 0 (34003: 1 when the user answered Yes), -1 with a
// box for another id; 0 and nothing shown while global flag word 26000 has bit 0x80.
BRD_EXPORT int32_t QNBDisplayMessage(int64_t ownerWindow, int32_t id);

// --- spell checking -----------------------------------------------------------------------------------------------
// Each request goes to the host's callback (QNBSetPointer 30002, else 30000) when one is set, else to the built-in
// spell checker.

// 31000 spelling options, 31001 the next misspelled word of the text walk (a text pointer), 31002 non-letters seen,
// 31003 joiners of the previous word, 31004 an operation, 31005 the number of suggestions; -2 for another id.
BRD_EXPORT int64_t QNBSpellCheckW(int32_t id);
// QNBSpellCheckW; 31001 answers the word as an 8-bit text.
BRD_EXPORT int64_t QNBSpellCheck(int32_t id);
// 32000 checks a word (non-zero: correct), 30001 the spell checker's answer for a word, 32001 starts a text walk,
// 32002 adds a word to the user's list, 32003 removes one (its former index, -1 when absent), 32004 whether a word
// is in the user's list; -2 for another id.
BRD_EXPORT int32_t QNBSpellCheck2W(int32_t id, const char16_t *text, int32_t flags);
// QNBSpellCheck2W with an 8-bit text.
BRD_EXPORT int32_t QNBSpellCheck2(int32_t id, const char *text, int32_t flags);
// 46000: suggestion number value for the last unknown word (valid until the next call), null when there is none.
BRD_EXPORT const char16_t *QNBSpellCheck3W(int32_t id, int32_t value);
