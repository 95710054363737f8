#pragma once
// The sound service: plays a sound file when a host with a window system has installed a player. The engine itself
// is headless: without an installed player nothing is played (and nothing is started: never a shell, never a child
// process). A GUI host installs its own player; tests install a recorder.
#include <functional>
#include <string_view>

namespace soundplayer {

// Plays the file; async: return at once instead of waiting for the end. True when the sound started.
using Player = std::function<bool(std::u16string_view file, bool async)>;

// Whether the player has a sound device to play on.
using DeviceCheck = std::function<bool()>;

// Installs a player for the whole process (any thread may play at the same time); an empty one restores the headless
// default, which plays nothing, and removes the device check.
void setPlayer(Player player);
// Installs the installed player's device check (empty: the player is taken to have a device).
void setDeviceCheck(DeviceCheck check);

// Whether a player is installed (a host that can play sounds has installed one).
bool hasPlayer();
// Whether a player is installed and its device check (when it has one) finds a sound device.
bool hasDevice();

// Hands the file to the installed player; false without a player, for an empty file name, or when the player could not
// start it.
bool playFile(std::u16string_view file, bool async);

} // namespace soundplayer
