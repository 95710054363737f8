#pragma once
// The 8-bit ("ANSI") forms of the engine's text exports, for hosts that pass and receive text in the system's 8-bit
// code page (UTF-8). Each converts its text arguments to UTF-16, calls the wide export of its family and
// answers what that export answers; values, error codes and reports are the wide export's.
//
// Text arguments: a null or empty text is passed as an empty wide text; a text is read up to its NUL.
// Text results are the engine's: null when the wide export gives null, a constant "" (valid for as long as the
// library is loaded) when it gives an empty text, else a block of the engine's ring of 1024 8-bit texts, valid
// until 1024 further 8-bit results have been made by any thread or the engine shuts down. A byte sequence of an
// argument that is not UTF-8 becomes U+FFFD, and so does a lone surrogate unit of a result.
#include <cstdint>

#include "engine/exports/exports.h"

// QNBGetInteger4W and QNBGetInteger5W with an 8-bit text; out passes through.
BRD_EXPORT int32_t QNBGetInteger4(int64_t handle, int32_t id, const char *text, int64_t *out);
BRD_EXPORT int32_t QNBGetInteger5(int32_t id, const char *text, int64_t *out);
// The value, or the wide export's negative code.
BRD_EXPORT int64_t QNBGetInteger4EZ(int64_t handle, int32_t id, const char *text);
BRD_EXPORT int64_t QNBGetInteger5EZ(int32_t id, const char *text);

// QNBGetStringW, QNBGetString2W, QNBGetString3W, QNBGetString4W, QNBGetString5W, QNBGetString6W and QNBGetString8W
// with 8-bit texts.
BRD_EXPORT const char *QNBGetString(int64_t handle, int32_t id);
BRD_EXPORT const char *QNBGetString2(int64_t handle, int32_t id, int64_t index);
BRD_EXPORT const char *QNBGetString3(int32_t id);
BRD_EXPORT const char *QNBGetString4(int64_t handle, int32_t id, int32_t symbol, int64_t element);
BRD_EXPORT const char *QNBGetString5(int32_t id, const char *text);
BRD_EXPORT const char *QNBGetString6(int32_t id, int32_t number);
BRD_EXPORT const char *QNBGetString8(int64_t handle, int32_t id, const char *text);

// QNBSetStringW, QNBSetString2W, QNBSetString3W, QNBSetString7W and QNBSetString8W with 8-bit texts.
BRD_EXPORT int32_t QNBSetString(int64_t handle, int32_t id, const char *text);
BRD_EXPORT int32_t QNBSetString2(int64_t handle, int32_t id, int64_t index, const char *text);
BRD_EXPORT int64_t QNBSetString3(int32_t id, const char *text);
BRD_EXPORT int32_t QNBSetString7(int32_t id, int64_t linkIndex, const char *text);
BRD_EXPORT int32_t QNBSetString8(int64_t handle, int32_t id, const char *name, const char *text);
