// The sound service (sound_player.h).
#include "platform/sound_player.h"

#include <mutex>
#include <utility>

namespace soundplayer {

namespace {

// Guards both functions below, and is held only while they are copied, tested or replaced.
std::mutex g_mutex;
Player g_player;
DeviceCheck g_deviceCheck;

} // namespace

void setPlayer(Player player) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_player = std::move(player);
  // The check belongs to the player, so it goes with it.
  if (!g_player) g_deviceCheck = nullptr;
}

void setDeviceCheck(DeviceCheck check) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_deviceCheck = std::move(check);
}

bool hasDevice() {
  DeviceCheck check;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!g_player) return false;
    check = g_deviceCheck;
  }
  // Called after the lock is released, so a check may itself use this service without a deadlock.
  return check ? check() : true;
}

bool hasPlayer() {
  std::lock_guard<std::mutex> lock(g_mutex);
  return static_cast<bool>(g_player);
}

bool playFile(std::u16string_view file, bool async) {
  if (file.empty()) return false;
  Player player;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    // The copy stays valid if setPlayer replaces the player during a long playback.
    player = g_player;
  }
  return player ? player(file, async) : false;
}

} // namespace soundplayer
