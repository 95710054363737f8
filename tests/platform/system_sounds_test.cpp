#include "platform/system_sounds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sound_player.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

// Restores $XDG_DATA_DIRS when it goes.
class DataDirs {
public:
  DataDirs() {
    const char *value = std::getenv("XDG_DATA_DIRS");
    set_ = value != nullptr;
    if (value) saved_ = value;
  }
  ~DataDirs() {
    if (set_)
      setenv("XDG_DATA_DIRS", saved_.c_str(), 1);
    else
      unsetenv("XDG_DATA_DIRS");
  }
  DataDirs(const DataDirs &) = delete;
  DataDirs &operator=(const DataDirs &) = delete;

private:
  std::string saved_;
  bool set_ = false;
};

// A shared data folder holding the theme's sounds of the events given.
std::string shareWith(const std::string &tag, std::initializer_list<const char *> events) {
  const std::string share = testenv::freshDir(tag);
  std::filesystem::create_directories(share + "/sounds/freedesktop/stereo");
  for (const char *event : events) testenv::writeFile(share + "/sounds/freedesktop/stereo/" + event + ".oga", "OggS");
  return share;
}

TEST(SystemSounds, TheFirstFolderThatHasTheSoundWins) {
  DataDirs guard;
  const std::string first = shareWith("sounds-first", {"complete"});
  const std::string second = shareWith("sounds-second", {"complete", "dialog-error"});
  setenv("XDG_DATA_DIRS", (first + "/:relative/share::" + second).c_str(), 1);
  EXPECT_EQ(u16::toUtf8(sounds::themeSoundFile(sounds::doneEvent)), first + "/sounds/freedesktop/stereo/complete.oga");
  EXPECT_EQ(u16::toUtf8(sounds::themeSoundFile(sounds::errorEvent)),
            second + "/sounds/freedesktop/stereo/dialog-error.oga");
  EXPECT_EQ(sounds::themeSoundFile(u"bell"), u"");
  for (std::u16string_view bad : {std::u16string_view(u""), std::u16string_view(u"../complete"),
                                  std::u16string_view(u"complete\0x", 10)})
    EXPECT_EQ(sounds::themeSoundFile(bad), u"");
  // A folder that holds the name as a folder does not count.
  std::filesystem::create_directories(first + "/sounds/freedesktop/stereo/dialog-error.oga");
  setenv("XDG_DATA_DIRS", first.c_str(), 1);
  EXPECT_EQ(sounds::themeSoundFile(sounds::errorEvent), u"");
}

// A player may say that it has no sound device; without a player there is none, and removing the player removes
// its check.
TEST(SoundPlayer, TheDeviceCheckBelongsToTheInstalledPlayer) {
  EXPECT_FALSE(soundplayer::hasDevice());
  soundplayer::setPlayer([](std::u16string_view, bool) { return true; });
  EXPECT_TRUE(soundplayer::hasDevice());
  soundplayer::setDeviceCheck([] { return false; });
  EXPECT_FALSE(soundplayer::hasDevice());
  EXPECT_TRUE(soundplayer::hasPlayer());
  soundplayer::setPlayer({});
  EXPECT_FALSE(soundplayer::hasDevice());
  soundplayer::setPlayer([](std::u16string_view, bool) { return true; });
  EXPECT_TRUE(soundplayer::hasDevice()) << "the old check went with the old player";
  soundplayer::setPlayer({});
}

} // namespace
