// The rules of the options dialog's file, tool and external checker pages over the working copy's groups: edit
// ranges, the interplay of check boxes, program paths, sounds, the security question, the HTML Tidy profiles and
// the PHP page's first showing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>

#include "base/global_config.h"
#include "engine/api/config_class.h"
#include "engine/api/option_groups.h"
#include "engine/dialogs/options_pages_files.h"
#include "platform/dialog.h"
#include "platform/sound_player.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

std::string utf8(std::u16string_view text) { return u16::toUtf8(text); }
std::u16string wide(const std::string &text) { return u16::fromUtf8(text); }

// Records the task dialogs and answers them with the scripted button.
class RecordedBoxes {
public:
  // The presenter is shared by the process and captures this object's address, so the object must
  // stay in place while it is installed; the destructor takes the presenter out again. Returning
  // true tells the caller that the box was answered.
  RecordedBoxes() {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      requests.push_back(request);
      answer.button = nextAnswer;
      return true;
    });
  }
  ~RecordedBoxes() { dialog::setTaskPresenter({}); }
  std::vector<dialog::TaskDialogRequest> requests;
  // Read when a box appears, so a test can change the answer between two calls.
  int nextAnswer = dialog::IDOK;
};

TEST(FilePages, ViewerSoundAndProxyInterplay) {
  using G = GeneralFlagBits;
  // Each row gives the flags and which of the two boxes may then be used. Never opening the viewer
  // disables "always open" when VAL files are in use, and "always open" disables "if no errors"
  // unless it is itself overruled, as in the first row, where both flags are set but "if no
  // errors" stays enabled.
  struct Viewer {
    uint32_t flags;
    bool alwaysEnabled, ifNoErrorsEnabled;
  } viewers[] = {
      {G::useValFiles | G::neverOpenValFiles | G::alwaysOpenViewer, false, true},
      {G::useValFiles | G::neverOpenValFiles, false, true},
      {G::useValFiles | G::alwaysOpenViewer, true, false},
      {G::alwaysOpenViewer, true, false},
      {0, true, true},
  };
  for (const Viewer &v : viewers) {
    const ViewerControls controls = viewerInterplay(v.flags);
    EXPECT_EQ(controls.alwaysOpenViewerEnabled, v.alwaysEnabled) << v.flags;
    EXPECT_EQ(controls.ifNoErrorsDontViewEnabled, v.ifNoErrorsEnabled) << v.flags;
  }
  // Both calls carry the same other bits, so the answer can depend on enableSounds alone.
  EXPECT_TRUE(soundControlsEnabled(0x3FFC0005 | G::enableSounds));
  EXPECT_FALSE(soundControlsEnabled(0x3FFC0005 & ~G::enableSounds));

  // The system settings win: with them on, neither the proxy box nor its fields can be used, even
  // if useProxyOptions is set. With them off the box is available, and the fields follow
  // useProxyOptions.
  struct Proxy {
    int32_t flags;
    bool enableProxyEnabled, fieldsEnabled;
  } proxies[] = {{ProxyOptions::useSystemSettings | ProxyOptions::useProxyOptions, false, false},
                 {ProxyOptions::useSystemSettings, false, false},
                 {ProxyOptions::useProxyOptions, true, true},
                 {0, true, false}};
  for (const Proxy &p : proxies) {
    const ProxyControls controls = proxyInterplay(p.flags);
    EXPECT_EQ(controls.enableProxyEnabled, p.enableProxyEnabled) << p.flags;
    EXPECT_EQ(controls.fieldsEnabled, p.fieldsEnabled) << p.flags;
  }
}

// Quotes are removed only as a matching pair, single or double, at both ends. A quote at one end
// or a mixed pair stays, and so does a space inside the path.
TEST(FilePages, QuotesAroundAProgramPathGoOnlyWhenTheyEnclosIt) {
  struct Case {
    const char16_t *typed;
    const char *stored;
  } cases[] = {{u"\"/usr/bin/php\"", "/usr/bin/php"},
               {u"\"/usr/bin/php", "\"/usr/bin/php"},
               {u"/usr/bin/php\"", "/usr/bin/php\""},
               {u"'/opt/php 8/php'", "/opt/php 8/php"},
               {u"\"/usr/bin/php'", "\"/usr/bin/php'"},
               {u"/usr/bin/php", "/usr/bin/php"}};
  for (const Case &c : cases) {
    // Starting from other text shows that the path is replaced in every case, also when no quotes
    // are removed.
    StrStore path(u"old");
    readProgramPath(c.typed, path);
    EXPECT_EQ(utf8(path.view()), c.stored);
  }
}

// The cases go through the reasons for silence one at a time: no player, a missing file, no sound
// device and a player that fails. Each has its own outcome and adds one box, while a successful
// play adds none.
TEST(FilePages, PlayPlaysTheTypedFileAndSaysWhyNotOtherwise) {
  RecordedBoxes boxes;
  const std::string folder = testenv::freshDir("sounds");
  const std::string edited = folder + "/edited.wav";
  // The content need not be a playable sound, because the player is a fake; only the file's
  // existence counts.
  testenv::writeFile(edited, "RIFF");

  // No player in this process: nothing can play.
  soundplayer::setPlayer({});
  EXPECT_EQ(playSound(nullptr, wide(edited)), PlayOutcome::noPlayer);
  ASSERT_EQ(boxes.requests.size(), 1u);
  EXPECT_EQ(utf8(boxes.requests[0].title), "Brindle: Can't Play");

  std::vector<std::pair<std::u16string, bool>> played;
  soundplayer::setPlayer([&](std::u16string_view file, bool async) {
    // The name arrives as a view, so it is copied into a string that can still be read after the
    // call.
    played.emplace_back(std::u16string(file), async);
    return true;
  });
  // The edit box's text, not the working copy's name.
  ZazuverivOptionGroup copy;
  copy.errorsOrWarningsSound.setString(u"/somewhere/applied.wav");
  EXPECT_EQ(playSound(nullptr, wide(edited)), PlayOutcome::played);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(utf8(played[0].first), edited);
  // The sound is started asynchronously, so the options window does not wait for it to end.
  EXPECT_TRUE(played[0].second);

  const std::string missing = folder + "/missing.wav";
  EXPECT_EQ(playSound(nullptr, wide(missing)), PlayOutcome::missingFile);
  // The count is still 1, so the file was looked for before the player was called.
  EXPECT_EQ(played.size(), 1u);
  ASSERT_EQ(boxes.requests.size(), 2u);
  EXPECT_EQ(utf8(boxes.requests[1].title), "Brindle: Can't Play");
  EXPECT_EQ(utf8(boxes.requests[1].mainInstruction), "Can't play sound file.");
  EXPECT_EQ(utf8(boxes.requests[1].content), "Cannot play the file because \"" + missing +
                                                 "\" does not exist. Please make sure that the sound file is correct "
                                                 "and that it exists.");
  EXPECT_EQ(boxes.requests[1].icon, dialog::TaskIcon::error);

  // A player that finds no sound device: the window says so and nothing is played.
  soundplayer::setDeviceCheck([] { return false; });
  // The file exists and a player is set, so the device check alone decides this outcome.
  EXPECT_EQ(playSound(nullptr, wide(edited)), PlayOutcome::noDevice);
  EXPECT_EQ(played.size(), 1u);
  ASSERT_EQ(boxes.requests.size(), 3u);
  EXPECT_EQ(utf8(boxes.requests[2].title), "Brindle: Can't Play");
  EXPECT_EQ(utf8(boxes.requests[2].mainInstruction), "No sound device.");
  soundplayer::setDeviceCheck([] { return true; });
  EXPECT_EQ(playSound(nullptr, wide(edited)), PlayOutcome::played);
  EXPECT_EQ(played.size(), 2u);
  // A file the player cannot start: the window says so.
  soundplayer::setPlayer([](std::u16string_view, bool) { return false; });
  // A player that is present but returns false gives notPlayed, which is kept apart from noPlayer,
  // where none was set at all.
  EXPECT_EQ(playSound(nullptr, wide(edited)), PlayOutcome::notPlayed);
  ASSERT_EQ(boxes.requests.size(), 4u);
  EXPECT_EQ(utf8(boxes.requests[3].mainInstruction), "Can't play sound file.");
  EXPECT_NE(utf8(boxes.requests[3].content).find(edited), std::string::npos);
  // The player is shared by the process, and the last one set here refuses every file, so it is
  // removed for the tests that follow.
  soundplayer::setPlayer({});
}

TEST(FilePages, DestructiveFunctionsAreTurnedOnOnlyAfterYes) {
  RecordedBoxes boxes;
  GlobalConfigClass global;
  GeneralOptionGroup general(global);
  EXPECT_EQ(general.userFunctionSecurityFlags, 0u);

  boxes.nextAnswer = dialog::IDNO;
  // The last two arguments are the box's new state and whether the page is only being loaded. The
  // result is the state the box should show afterwards, so answering No gives false and leaves the
  // bit clear.
  EXPECT_FALSE(setDestructiveFunctions(nullptr, general, true, false));
  EXPECT_EQ(general.userFunctionSecurityFlags & destructiveFunctionsEnabled, 0u);
  ASSERT_EQ(boxes.requests.size(), 1u);
  const dialog::TaskDialogRequest &question = boxes.requests[0];
  EXPECT_EQ(utf8(question.title), "Brindle: Enable Destructive Functions?");
  EXPECT_NE(utf8(question.content).find("writeFile()"), std::string::npos);
  EXPECT_NE(utf8(question.content).find("overwrite or delete files"), std::string::npos);
  // No is the default button, so pressing Enter without reading the question does not turn the
  // functions on.
  EXPECT_EQ(question.defaultButton, dialog::IDNO);

  boxes.nextAnswer = dialog::IDYES;
  EXPECT_TRUE(setDestructiveFunctions(nullptr, general, true, false));
  EXPECT_EQ(general.userFunctionSecurityFlags & destructiveFunctionsEnabled, destructiveFunctionsEnabled);
  // Unchecking, and loading the box, ask nothing.
  EXPECT_FALSE(setDestructiveFunctions(nullptr, general, false, false));
  // Loading a checked box keeps it checked without a question; otherwise merely opening the page
  // would ask each time. The count stays at the two boxes from the real clicks.
  EXPECT_TRUE(setDestructiveFunctions(nullptr, general, true, true));
  EXPECT_EQ(boxes.requests.size(), 2u);
}

TEST(FilePages, TheDateExample) {
  const std::string example = utf8(dateTimeExample(StrStore(u"yyyy"), StrStore(u"'at' HH")));
  // The text depends on the clock, so only its fixed parts are compared. rfind with position 0 can
  // match at the start alone, which makes it a test for a prefix.
  EXPECT_EQ(example.rfind("Example date: \"", 0), 0u) << example;
  // The quoted 'at' in the time format is literal text, so it comes out as it stands, without its
  // quotes, ahead of the hour.
  EXPECT_NE(example.find("\"; Example time: \"at "), std::string::npos) << example;
  // The expected ending, from the closing quote to the bracket, is 19 characters long; change the
  // number together with the text.
  EXPECT_EQ(example.substr(example.size() - 19), "\" (click to update)") << example;
}

class TidyProfiles : public testing::Test {
protected:
  // tidy is built on global, so global has to stay declared before it.
  TidyProfiles() : tidy(global) {}
  void writeProfiles(const std::string &profiles) {
    const std::string file = testenv::freshDir("tidy") + "/tidyprofiles.xml";
    testenv::writeFile(file, "<?xml version=\"1.0\"?><tidyprofiles>" + profiles + "</tidyprofiles>");
    tidy.profilesFile.setString(wide(file).c_str());
    // Without this a list that was already loaded would be used again, and the new file would not
    // be read.
    tidy.profilesLoaded = false;
  }
  GlobalConfigClass global;
  TidyOptionGroup tidy;
};

TEST_F(TidyProfiles, TheListSelectsTheActiveProfileAndTheHintDescribesIt) {
  // The second profile has empty args and no hint, which covers the "(none)" text checked below.
  writeProfiles("<profile name=\"Default\" args=\"-q\" hint=\"Quiet.\"/><profile name=\"Strict\" args=\"\"/>");
  TidyProfileList list = tidyProfileList(tidy, StrStore(u"Strict"));
  ASSERT_EQ(list.entries.size(), 2u);
  EXPECT_EQ(list.selected, 1);
  // A name that matches no entry gives -1, so nothing is selected in the list.
  EXPECT_EQ(tidyProfileList(tidy, StrStore(u"strict")).selected, -1); // names compare exactly

  const std::vector<std::u16string> hint = tidyProfileHint(tidy, StrStore(u"Default"));
  ASSERT_EQ(hint.size(), 6u);
  EXPECT_EQ(utf8(hint[0]), "Profile name: Default");
  EXPECT_EQ(utf8(hint[2]), "Profile hint: Quiet.");
  EXPECT_EQ(utf8(hint[4]), "Profile args: -q");
  EXPECT_EQ(utf8(tidyProfileHint(tidy, StrStore(u"Strict"))[4]), "Profile args: (none)");
  // For an unknown profile the first line is a general notice in place of a name.
  EXPECT_EQ(utf8(tidyProfileHint(tidy, StrStore(u"Gone"))[0]),
            "Selected profile information is displayed here, if available.");
}

TEST_F(TidyProfiles, NoProfilesFoundIsNeverTheActiveProfile) {
  writeProfiles("");
  TidyProfileList list = tidyProfileList(tidy, StrStore(u"Default"));
  // An empty profile list still yields one entry, a notice that is also selected. Since the page
  // later reads its selection back as a profile name, that text must be recognised and ignored, or
  // it would overwrite the user's choice.
  ASSERT_EQ(list.entries.size(), 1u);
  EXPECT_EQ(utf8(list.entries[0]), "(no profiles found)");
  EXPECT_EQ(list.selected, 0);
  StrStore active(u"Default");
  selectTidyProfile(active, list.entries[0]);
  EXPECT_EQ(utf8(active.view()), "Default");
  selectTidyProfile(active, u"Strict");
  EXPECT_EQ(utf8(active.view()), "Strict");

  TidyOptionGroup copy(global);
  copy.activeProfile.setString(u"Strict");
  // The profiles file name comes from the configuration's group, not from the page, while the
  // program path comes from the page. The notice leaves the active profile as it was, and so does
  // the empty text further down.
  readTidyPage(copy, tidy, u"/usr/bin/tidy", u"(no profiles found)");
  EXPECT_EQ(utf8(copy.activeProfile.view()), "Strict");
  EXPECT_EQ(utf8(copy.profilesFile.view()), utf8(tidy.profilesFile.view()));
  EXPECT_EQ(utf8(copy.programPath.view()), "/usr/bin/tidy");
  readTidyPage(copy, tidy, u"/usr/bin/tidy", u"");
  EXPECT_EQ(utf8(copy.activeProfile.view()), "Strict");
}

TEST_F(TidyProfiles, EditProfilesOffersThePathForTheClipboard) {
  RecordedBoxes boxes;
  boxes.nextAnswer = dialog::IDYES;
  EXPECT_TRUE(askCopyTidyProfilesPath(nullptr, StrStore(u"/data/tidyprofiles.xml")));
  boxes.nextAnswer = dialog::IDNO;
  EXPECT_FALSE(askCopyTidyProfilesPath(nullptr, StrStore(u"/data/tidyprofiles.xml")));
  ASSERT_EQ(boxes.requests.size(), 2u);
  EXPECT_EQ(utf8(boxes.requests[0].title), "Brindle: Edit HTML Tidy Profiles Info");
  EXPECT_EQ(utf8(boxes.requests[0].mainInstruction), "Editing HTML Tidy profiles...");
  // Only the beginning of the text is compared, which is enough to show that the given path is
  // named in it.
  EXPECT_EQ(utf8(boxes.requests[0].content).rfind("To edit the HTML Tidy profiles, edit the file "
                                                  "\"/data/tidyprofiles.xml\", save it, then press",
                                                  0),
            0u);
}

// PATH holds one folder with an executable php in it, or none.
class PhpPage : public testing::Test {
protected:
  void SetUp() override {
    const char *path = std::getenv("PATH");
    // The value is copied at once, because a later setenv may invalidate the pointer that getenv
    // returned.
    savedPath = path ? path : "";
  }
  void TearDown() override { setenv("PATH", savedPath.c_str(), 1); }
  std::string pathWithPhp() {
    const std::string folder = testenv::freshDir("phpbin");
    testenv::writeFile(folder + "/php", "#!/bin/sh\nexit 0\n");
    // A program on the path has to be executable, so the mode is set explicitly after the file is
    // written.
    chmod((folder + "/php").c_str(), 0755);
    // PATH is replaced, not extended, so a php installed on the host cannot be found in its place.
    setenv("PATH", folder.c_str(), 1);
    return folder + "/php";
  }
  std::string savedPath;
};

TEST_F(PhpPage, TheFirstShowingProposesThePhpOnThePath) {
  const std::string php = pathWithPhp();
  PhpOptionGroup copy;
  ASSERT_TRUE(copy.programPath.isEmpty());
  // The result tells whether a path was proposed: true when an empty path was filled in, false
  // when one was already there or no php was found.
  EXPECT_TRUE(preparePhpPage(copy));
  EXPECT_EQ(utf8(copy.programPath.view()), php);

  copy.programPath.setString(u"/opt/php");
  EXPECT_FALSE(preparePhpPage(copy)); // a path stays
  EXPECT_EQ(utf8(copy.programPath.view()), "/opt/php");

  // The folder is new and empty, so the search has nothing to find and the path must stay empty.
  setenv("PATH", testenv::freshDir("nophp").c_str(), 1);
  PhpOptionGroup none;
  EXPECT_FALSE(preparePhpPage(none));
  EXPECT_TRUE(none.programPath.isEmpty());
}

TEST_F(PhpPage, CheckingPhpWithoutAPathSaysThatOneIsNeeded) {
  RecordedBoxes boxes;
  PhpOptionGroup copy;
  copy.flags = 0x3FFF0000;
  // The last argument marks loading. Even with the box checked and the path empty, neither the
  // flag changes nor a box appears, so showing the page has no side effects.
  setPhpChecking(nullptr, copy, true, u"", true); // loading: nothing
  EXPECT_EQ(copy.flags & phpCheckingEnabled, 0u);
  EXPECT_TRUE(boxes.requests.empty());

  setPhpChecking(nullptr, copy, true, u"/usr/bin/php", false);
  EXPECT_EQ(copy.flags & phpCheckingEnabled, phpCheckingEnabled);
  EXPECT_TRUE(boxes.requests.empty());
  setPhpChecking(nullptr, copy, false, u"", false);
  EXPECT_EQ(copy.flags & phpCheckingEnabled, 0u);

  // The missing path is a reminder and not a refusal: the flag is set all the same, and the box
  // merely informs. As this is the first box recorded, unchecking with an empty path just before
  // stayed silent.
  setPhpChecking(nullptr, copy, true, u"", false);
  EXPECT_EQ(copy.flags & phpCheckingEnabled, phpCheckingEnabled);
  ASSERT_EQ(boxes.requests.size(), 1u);
  EXPECT_EQ(utf8(boxes.requests[0].title), "Brindle: Specify PHP Executable");
  EXPECT_EQ(utf8(boxes.requests[0].mainInstruction),
            "To use PHP checking, a path to the PHP executable (php.exe) must be specified. This path is currently "
            "empty.");
  EXPECT_EQ(boxes.requests[0].icon, dialog::TaskIcon::information);
}

} // namespace
