#pragma once
// The desktop's sound theme: the files of the standard event sounds, looked up in the system's shared data folders
// as the freedesktop sound theme places them. Nothing here plays a sound.
#include <string>
#include <string_view>

namespace sounds {

// The event sounds the system offers as defaults.
inline constexpr std::u16string_view errorEvent = u"dialog-error"; // something failed
inline constexpr std::u16string_view doneEvent = u"complete";      // a task ended well
inline constexpr std::u16string_view informationEvent = u"dialog-information"; // a notice

// The file of an event sound: the first existing "<folder>/sounds/freedesktop/stereo/<event>.oga" for the absolute
// folders of $XDG_DATA_DIRS in order ("/usr/local/share:/usr/share" when it is unset or empty). Empty when there is
// none, and for an empty event name or one holding a slash or a NUL unit.
std::u16string themeSoundFile(std::u16string_view event);

} // namespace sounds
