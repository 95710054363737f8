#pragma once
// Numbers of the editor's application layer: the engine's identifiers it sets and reads, and its own exception
// texts.
#include <cstdint>

namespace editor {

// Engine global integers (QNBGetInteger3EZ / QNBSetInteger3).
inline constexpr int32_t engineVersion = 16000;      // the engine's version number (26.0200 reads 260200)
inline constexpr int32_t runningLinkChecks = 16002;  // the number of link checks running
inline constexpr int32_t hostWindow = 16008;         // the host's main window
inline constexpr int32_t helpSessionCookie = 16010;  // the help session's cookie, 0 none
inline constexpr int32_t httpsAvailable = 16011;     // the engine's HTTPS libraries are present
inline constexpr int32_t colourScheme = 16039;       // the editor's colour scheme number
inline constexpr int32_t engineShutdown = 16040;     // shuts the engine state down

// Engine global strings (QNBSetString3W).
inline constexpr int32_t hostVersionText = 17006;
inline constexpr int32_t hostEditionName = 17007;

// The engine's global flag word (QNBSetFlag2) and its bits the editor sets.
inline constexpr int32_t engineFlags = 26000;
inline constexpr int32_t engineAbortLinkChecks = 1;
inline constexpr int32_t engineWarningLinkClass = 8;
inline constexpr int32_t engineForceLinkCheckShutdown = 64;

// Host pointers (QNBSetPointer).
inline constexpr int32_t spellCheckCallback = 30002;
inline constexpr int32_t spellCheckWordListCallback = 30003;
inline constexpr int32_t hostHasWindows = 30004;

// Handles and their values.
inline constexpr int32_t newConfigurationHandle = 1; // QNBGetNewHandle: a configuration
inline constexpr int32_t configurationOwner = 7091;  // configuration string: who owns the configuration
inline constexpr int32_t loadConfigurationFile = 1;  // QNBHTMLConfiguration: load the configuration file
inline constexpr int32_t mayCloseConfiguration = 256; // QNBHTMLConfiguration: may the configuration be closed

// Configuration, job and result values read and set by the checked calls and the option records.
inline constexpr int32_t configurationFileName = 7000; // configuration string: the configuration file
inline constexpr int32_t jobErrorText = 8007;          // job string: the error text of the last run
inline constexpr int32_t jobType = 5001;               // job integer
inline constexpr int32_t jobCodePage = 5008;           // job integer: the code page the document is read in
inline constexpr int32_t validationModeNumber = 21011; // configuration integer keyed by a validation mode's name
inline constexpr int32_t validationModeName = 11000;   // configuration list: the validation modes' names

// Result values that a document's state reads (QNBGetIntegerEZ, and the program array "links" by its name).
inline constexpr int32_t resultErrors = 6000;
inline constexpr int32_t resultWarnings = 6001;
inline constexpr int32_t resultMessages = 6003;
inline constexpr int32_t resultValue6007 = 6007;
inline constexpr int32_t resultValue6008 = 6008;
inline constexpr int32_t resultArrayIndex = 23000; // QNBGetInteger4EZW: the index of a program array by its name
inline constexpr int32_t resultArrayCount = 15008; // QNBGetInteger2EZ: the number of values of the array at an index

// A document's encoding settings handed to a job.
inline constexpr int32_t jobByteOrderMark = 5013;   // job integer: the kind of byte-order mark
inline constexpr int32_t jobFlagWord = 2000;        // job flag word
inline constexpr int32_t jobFlagUnicode = 0x800000; // its bit: the document's code page is a Unicode one
inline constexpr int32_t jobFlagWord3 = 2003;       // job flag word
inline constexpr int32_t jobFlagHttps = 0x100;      // its bit: the document's address uses HTTPS

// Exceptions of a foreign kind that escape the start-up (before the message loop) and the message loop.
inline constexpr const char16_t *foreignStartupException = u"2017101300";
inline constexpr const char16_t *foreignLoopException = u"2017101301";

} // namespace editor
