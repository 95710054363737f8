#pragma once
// The debug log: a plain text file in the user's private temporary folder into which the programs of the suite
// append one line per event while their debug log is on (the caller tests GlobalConfigClass::debugLogOn in
// debugLogFlags). A line is the millisecond tick count (platform/clock.h), the program's tag padded so that every
// tag ends in the same column, ": ", the text in UTF-8 and CR LF:
//   "12345    (DLL): text\r\n", "12345 (Editor): text\r\n", "12345  (Other): text\r\n".
// The file is opened for every line and closed after it. Lines of one process are serialised by the
// configuration's debugLogLock; every line is written with a single write in append mode, so lines of several
// processes never interleave either.
#include <cstdint>

class GlobalConfigClass;

// The name of the log file in the temporary folder.
inline constexpr const char16_t *debugLogFileName = u"BRDDebugLog-V260.txt";

// The size bound of the log: a line that would take the log beyond it first moves the log aside under
// debugLogOldFileName (replacing an older one) and begins a new log, so that a program that runs for long, such as
// the FastCGI responder, keeps at most two logs of about this size.
inline constexpr uint64_t debugLogLimitBytes = uint64_t{8} << 20;
inline constexpr const char16_t *debugLogOldFileName = u"BRDDebugLog-V260.old.txt";

// Appends one line for text, tagged with config.debugLogTag (moving a full log aside first); nothing for a null text. A log that cannot be opened
// loses the line silently. When the text cannot be converted or the line cannot be formed, the 40 characters
// "*** DebugLog(): Exception 2022060600 ***" (without a line break) are appended instead.
void DebugLog(GlobalConfigClass &config, const char16_t *text);

// The full path of the log: the private temporary folder + "/" + debugLogFileName, built on first use and kept in
// config.debugLogPath. An empty text while the temporary folder cannot be had (no line is written then).
const char16_t *getDebugLogPath(GlobalConfigClass &config);

// Shows a message box (OK button) titled "DebugInt()" with the text "DebugInt() reports <value>.".
void DebugInt(const void *owner, int32_t value);

// Shows a message box (OK button) titled "DebugString()" with the text "DebugString() reports \"<text>\".", the
// whole cut to 259 units.
void DebugString(const void *owner, const char16_t *text);
