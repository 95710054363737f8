#pragma once
// One editor per user and channel name: a second start hands its command line to the running editor, which queues
// what it receives as its own command lines.
#include <cstdint>
#include <string>
#include <string_view>

// Exit codes of a start that does not run its own instance.
inline constexpr int32_t exitHandedOver = 7;
inline constexpr int32_t exitCannotHandOver = 1;

// The name of this instance's channel: the message window name of the start-up option msgwindow, else the default.
std::u16string editorChannelName();

// With an editor listening on this instance's channel: hands it the command line (when there is one) and
// "-BringToFront", and answers exitHandedOver; a command line too long for the channel shows a box and answers
// exitCannotHandOver. -1 when no editor listens: this instance runs.
int32_t handOverToRunningEditor();

// A text received on the channel from the user uid: queued as a command line (a "-debuglog" word switches the debug
// log on and is taken out). Another user's text, and any text while the editor shuts down, is refused (false).
bool receiveChannelText(std::u16string_view text, uint32_t uid);
