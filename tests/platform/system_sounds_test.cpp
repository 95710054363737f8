#include "platform/system_sounds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/desktop_sound.h"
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

// The desktop player (whatever sound device the machine has): a file that does not exist plays nothing, also when
// the call waits for the end, and the device check answers without playing.
TEST(SoundPlayer, TheDesktopPlayerRefusesAMissingFileAtOnce) {
  soundplayer::installDesktopPlayer();
  EXPECT_TRUE(soundplayer::hasPlayer());
  (void)soundplayer::hasDevice();
  const std::string missing = testenv::freshDir("desktop-sound") + "/missing.wav";
  EXPECT_FALSE(soundplayer::playFile(u16::fromUtf8(missing), false));
  EXPECT_FALSE(soundplayer::playFile(u16::fromUtf8(missing), true));
  soundplayer::setPlayer({});
}

// The device check's places: a sound server's socket in the runtime folder, or a card the system lists.
TEST(SoundPlayer, ASoundServerOrACardIsADevice) {
  const std::string folder = testenv::freshDir("sound-places");
  const std::string runtime = folder + "/runtime", cards = folder + "/cards";
  std::filesystem::create_directories(runtime + "/pulse");
  struct Case {
    const char *socket;    // made in the runtime folder (null: none)
    const char *cardsText; // the card list (null: no file)
    bool device;
  };
  const Case cases[] = {
      {nullptr, nullptr, false},
      {nullptr, "--- no soundcards ---\n", false},
      {nullptr, " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n", true},
      {"pulse/native", "--- no soundcards ---\n", true},
      {"pipewire-0", nullptr, true},
  };
  for (const Case &c : cases) {
    std::filesystem::remove(runtime + "/pulse/native");
    std::filesystem::remove(runtime + "/pipewire-0");
    std::filesystem::remove(cards);
    if (c.socket) testenv::writeFile(runtime + "/" + c.socket, "");
    if (c.cardsText) testenv::writeFile(cards, c.cardsText);
    EXPECT_EQ(soundplayer::soundDeviceAt(u16::fromUtf8(runtime), u16::fromUtf8(cards)), c.device)
        << (c.socket ? c.socket : "-") << " " << (c.cardsText ? c.cardsText : "-");
  }
  EXPECT_FALSE(soundplayer::soundDeviceAt(u"", u16::fromUtf8(cards)));
}

} // namespace
