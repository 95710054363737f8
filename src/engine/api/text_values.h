#pragma once
// The text values of handles and of the engine by value identifier: the operations behind QNBGetStringW to
// QNBGetString9W, QNBSetStringW, QNBSetString2W, QNBSetString3W, QNBSetString7W, QNBSetString8W and QNBSetPointer.
//
// Returned texts stay the engine's: a field of a handle object or of the engine state (valid until the value is set
// again or its owner goes), a copy in the engine state's ring of returned texts, or a constant. Getters report
// their failures with code 0 and return null; setters report theirs and return the family's code.
#include <cstdint>

class ResultClass;


class JobClass;

// The validation mode name of a job (job string 8011): "(default)" for mode -1, else the name in the default
// configuration's list; null when there is none.
const char16_t *jobValidationModeName(const JobClass &job);
// QNBGetStringW: configuration (7000s), job (8000s) and result (9000s) texts.
const char16_t *getTextValue(int64_t handle, int32_t id);
// QNBSetStringW ("QNBSetString"): -2 bad handle, -3 / -4 / -5 an identifier the kind does not take. 8006 answers
// 1 when it set the code page; 7114 and 7115 answer 1 when the import failed.
int32_t setTextValue(int64_t handle, int32_t id, const char16_t *text);
// QNBGetString2W: line index of a job's document (10000), configuration lists (11000s), result lines and message
// texts (12000s). A bad index gives null without a report (except 12003).
const char16_t *getIndexedText(int64_t handle, int32_t id, int64_t index);
// QNBSetString2W ("QNBSetString2"): a job's document line (10001; -1 without that line) and a message filter's
// example (11001); -2 bad handle, -3 / -4 other identifiers, -5 every result identifier.
int32_t setIndexedText(int64_t handle, int32_t id, int64_t index, const char16_t *text);
// QNBGetString3W: engine-wide texts (17000s); -3 reported for another identifier.
const char16_t *getEngineText(int32_t id);
// QNBSetString3W, under the engine state's link-add mutex: links added to the link list (17002, 17005, 17008,
// 17009, 17018; -3 for 17002 and 17005 while a link check runs) and the host's version texts (17006, 17007); -2 for
// an identifier it does not take.
int64_t setEngineText(int32_t id, const char16_t *text);
// QNBGetString4W: a result's symbol value (20000) as text; element below 0: the whole value.
const char16_t *getSymbolText(int64_t handle, int32_t id, int32_t symbol, int64_t element);
// QNBGetString5W: texts keyed by a text (24000s): link texts, the path map, decoded references, CSS texts.
const char16_t *getTextKeyedText(int32_t id, const char16_t *text);
// QNBGetString6W: names of message types (27000), message groups (27001), job types (27002) and message sources
// (27003).
const char16_t *getNameText(int32_t id, int32_t number);
// QNBSetString7W: request settings of the link with that index (28000s); a null text changes nothing (0); -2 for
// another identifier, -3 when there is no link at that index.
int32_t setLinkSettingText(int32_t id, int64_t linkIndex, const char16_t *text);
// QNBGetString8W: an address resolved against a result's document address (42000, 42001).
const char16_t *getResolvedText(int64_t handle, int32_t id, const char16_t *text);
// The same on the result object: 42000 decodes the text's character references and trims it first; "data:" and
// "mailto:" addresses come back as they are. Null when the address cannot be resolved. The text is the engine's
// (a ring of copies).
const char16_t *resolveAgainstResult(ResultClass &result, int32_t id, const char16_t *text);
// Result string 9004: the document address (without its fragment) becomes the base of the result's addresses,
// mapped through the path map when a row applies.
void setDocumentAddress(ResultClass &result, const char16_t *text);
// QNBSetString8W: a job's program variable name (37000); -2 bad handle, -3 every configuration identifier, -4
// another job identifier, -5 every result identifier.
int32_t setJobVariableText(int64_t handle, int32_t id, const char16_t *name, const char16_t *text);
// QNBGetString9W: format expanded for message index (1-based) of a result (49000); the empty text for a bad index.
const char16_t *getMessageFormatText(int64_t handle, int32_t id, int64_t index, const char16_t *format);
// QNBSetPointer: the host callbacks 30000, 30002 and 30003 (null clears one), 30004 the host has windows (null: it has
// none, engine_windows.h); -3 for another identifier.
int32_t setHostPointer(int32_t id, void *pointer);
