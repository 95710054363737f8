#pragma once
// Numbers of the command line processor: error records, notification failures and exit statuses.
#include <cstdint>

namespace cmdline {

// Error records shown under "More info".
inline constexpr int32_t errJobFailed = 2010112300;          // a job ran and failed: the job's failure text
inline constexpr int32_t errConfigurationNotLoaded = 2014012301;
inline constexpr int32_t errFastCgiNothingToDo = 2014012300; // a request posts nothing and names no command line

// Failures reported to the window of an -E command.
inline constexpr int32_t errNotifyMissingArguments = 98110601;
inline constexpr int32_t errNotifyAtomFailed = 98110603;
inline constexpr int32_t errNotifyWindowNotFound = 98110604;
inline constexpr int32_t errNotifyPostFailed = 98110701;

// Values of CommandLineState::status.
inline constexpr int32_t statusSuccess = 0;
inline constexpr int32_t statusNotFound = 1;        // a document or file could not be found
inline constexpr int32_t statusCommandFailed = 2;   // the command failed
inline constexpr int32_t statusMissingArgument = 3; // a required file name or URL was missing
inline constexpr int32_t statusEditorTimeout = 4;   // a started editor did not open its message window in time

// Texts of the hand-over to the editor.
inline constexpr const char16_t *channelFolderRefused =
    u"2026123011: The folder of the editor's channel (brindle in the runtime folder) is not yours alone (it must be "
    u"owned by you with mode 0700): nothing was handed to the editor.";
inline constexpr const char16_t *editorDidNotEnd =
    u"2026123012: The editor did not close within 120 seconds of the request to quit; it may be waiting for an "
    u"answer.";

} // namespace cmdline
