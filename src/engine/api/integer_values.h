#pragma once
// The integer values of configuration, job and result handles by value identifier: the operations behind
// QNBGetInteger, QNBSetInteger, QNBGetInteger2, QNBSetInteger2, QNBGetInteger4W, QNBSetInteger4W and QNBGetInteger7.
//
// Every getter stores -1 in its out-parameter first and leaves it there when it finds nothing to report (still
// answering 0). Every failure is reported through reportDllError with the export's location text. Codes: -2 bad
// handle, -3 / -4 / -5 an identifier the configuration / job / result does not take; a null out-parameter gives -6
// (QNBGetInteger), -8 (QNBGetInteger2, QNBGetInteger7) or -7 (QNBGetInteger4W).
#include <cstdint>

class JobClass;

// QNBGetInteger.
int32_t getIntegerValue(int64_t handle, int32_t id, int64_t *out);
// QNBSetInteger.
int32_t setIntegerValue(int64_t handle, int32_t id, int32_t value);
// QNBGetInteger2: message filters of a configuration (13000s, index a message number) and message and tag fields of
// a result (15000s); -6 for a bad tag count index, -7 when the result has no symbols for 15008.
int32_t getIndexedInteger(int64_t handle, int32_t id, int64_t index, int64_t *out);
// QNBSetInteger2: message filters of a configuration (13000, 13001); the line of a result's message (15001).
int32_t setIndexedInteger(int64_t handle, int32_t id, int64_t index, int32_t value);
// QNBGetInteger4W: queries of a configuration keyed by a text (21000s); a result's symbol number of a variable name
// (23000; -6 without symbols).
int32_t getTextKeyedInteger(int64_t handle, int32_t id, const char16_t *text, int64_t *out);
// QNBSetInteger4W: the message filter of a configuration keyed by its text match (21004).
int32_t setTextKeyedInteger(int64_t handle, int32_t id, const char16_t *text, int32_t value);
// QNBGetInteger7: element (row, column) of a result's symbol value (45000).
int32_t getSymbolElementInteger(int64_t handle, int32_t id, int64_t row, int64_t column, int32_t *out);

// Reads job integer id into out; false when the job does not take it for reading.
bool getJobInteger(JobClass &job, int32_t id, int64_t &out);
// Sets job integer id; false when the job does not take it for writing.
bool setJobInteger(JobClass &job, int32_t id, int32_t value);
