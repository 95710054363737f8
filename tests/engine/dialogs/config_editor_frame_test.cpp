// The configuration editor's frame: the file commands, Close, and the selections kept across openings.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>

#include "config_editor_test_support.h"
#include "engine/api/config_class.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/config_editor_pages.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

using cfgedtest::ConfigEditorTest;
using dialogs::ConfigEditorModel;
namespace fsys = std::filesystem;

// Controls of the pages used here.
enum : int32_t { tagName = 18, newTag = 19, tagMessage = 111, tagCombo = 37, invalidView = 102, validView = 101,
                 // The numbers are only unique within a page: 18 is both tagName and groupName,
                 // and 19 is both newTag and newGroup. The tab that owns a control therefore has
                 // to be selected before a test types into it or clicks it.
                 attributeList = 23, attributeName = 27, newAttribute = 28, groupName = 18, newGroup = 19,
                 groupCombo = 114 };

// Turns UTF-8 paths and numbers into the UTF-16 that captions and messages are compared in. The
// function can share its name with the namespace because a name before :: is looked up without
// regard to functions.
std::u16string u16(const std::string &text) { return u16::fromUtf8(text); }

TEST_F(ConfigEditorTest, TheFrameHasTheEightTabsAndItsCaptionNamesTheFile) {
  ConfigEditorModel &editor = openEditor();
  // A fatal check, so the loop below never asks the editor for the caption of a tab it does not
  // have.
  ASSERT_EQ(editor.tabCount(), 8);
  const char16_t *captions[] = {u"Tag Names", u"Programs", u"Attributes", u"Attribute Groups", u"Attribute Values",
                                u"Categories", u"Entities", u"Notes"};
  for (int32_t tab = 0; tab < 8; ++tab) EXPECT_EQ(editor.tabCaption(tab), captions[tab]);
  EXPECT_EQ(editor.currentTab(), 0);
  EXPECT_EQ(editor.caption(), u"Brindle Configuration Editor (no filename)");
  // Saving gives the store a file name while the frame is open, and the caption must follow
  // without the editor being opened again.
  const std::string file = saveFixture("named.cfg");
  EXPECT_EQ(editor.caption(), u"Brindle Configuration Editor (" + u16(file) + u")");
  // A tab switch makes a new page.
  const uint64_t generation = editor.pageGeneration();
  editor.selectTab(dialogs::tabAttributes);
  EXPECT_EQ(editor.currentTab(), dialogs::tabAttributes);
  // Only growth is required, so the test does not depend on how many pages one switch makes.
  EXPECT_GT(editor.pageGeneration(), generation);
  EXPECT_TRUE(take().empty());
}

TEST_F(ConfigEditorTest, SetAsDefaultNeedsAFileAndWritesNothingWhenItIsTheDefaultAlready) {
  ConfigEditorModel &editor = openEditor();
  // The configuration has no file name yet, so there is nothing to compare or ask, and a single
  // message ends the command.
  editor.setAsDefault();
  std::vector<cfgedtest::Shown> shown = take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Filename Not Available");
  EXPECT_EQ(shown[0].mainInstruction, u"No filename available.");
  EXPECT_EQ(shown[0].content,
            u"No filename is available. You must first save or load a configuration to or from a file.");

  const std::u16string file = u16(saveFixture("default.cfg"));
  // The default now equals the path of the file just saved. That equality alone must lead to the
  // "already set" message instead of the question.
  configuration->general.defaultConfigurationFile = StrStore(file.c_str());
  editor.setAsDefault();
  shown = take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Already Set As Default");
  EXPECT_EQ(shown[0].mainInstruction, u"Already set as default.");
  EXPECT_EQ(shown[0].content, u"The default configuration file is already set to \"" + file + u"\".");

  // Another default: asked, and No leaves it; Yes sets it.
  configuration->general.defaultConfigurationFile = StrStore(u"/elsewhere/other.cfg");
  // Answers are looked up by dialog title and stay in force until replaced, which is why the Yes
  // further down overwrites this No.
  answers[u"Brindle: Set Default Configuration File?"] = dialog::IDNO;
  editor.setAsDefault();
  shown = take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].content, u"Do you want to set the default configuration file to \"" + file + u"\"?");
  EXPECT_EQ(shown[0].footer, u"If 'Yes', then this configuration file will be automatically loaded and used to "
                             u"validate documents when Brindle is started.");
  EXPECT_EQ(configuration->general.defaultConfigurationFile.view(), u"/elsewhere/other.cfg");
  answers[u"Brindle: Set Default Configuration File?"] = dialog::IDYES;
  editor.setAsDefault();
  EXPECT_EQ(configuration->general.defaultConfigurationFile.view(), file);
}

TEST_F(ConfigEditorTest, SaveAsAppendsTheExtensionOnlyToANameWithoutOne) {
  ConfigEditorModel &editor = openEditor();
  // The dot in the folder's name is the point of this case. A search for a dot in the whole path
  // would take "with.dot/plain" for a name with an extension and leave it alone, but it has to
  // become "with.dot/plain.cfg".
  fsys::create_directories(folder + "/with.dot");
  const struct {
    std::string typed, saved;
  } cases[] = {{"plain", "plain.cfg"}, {"with.dot/plain", "with.dot/plain.cfg"}, {"kept.conf", "kept.conf"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    // One choice for one dialog. It is used up by the call, so the last saveConfigAs of this test
    // finds none and counts as cancelled.
    saveChoices = {u16(folder + "/" + c.typed)};
    editor.saveConfigAs();
    EXPECT_TRUE(fsys::exists(folder + "/" + c.saved));
    EXPECT_EQ(store().fileName.view(), u16(folder + "/" + c.saved));
    // The order matters: success is reported first, and only then is the question about the
    // default file asked.
    EXPECT_EQ(titles(), (std::vector<std::u16string>{u"Brindle: Success", u"Brindle: Change Default Configuration File?"}));
    EXPECT_EQ(editor.caption(), u"Brindle Configuration Editor (" + u16(folder + "/" + c.saved) + u")");
  }
  // A cancelled dialog saves nothing.
  editor.saveConfigAs();
  EXPECT_TRUE(take().empty());
}

TEST_F(ConfigEditorTest, AFileOfAnOlderFormatIsUpdatedOnlyWhenThePersonAgrees) {
  ConfigEditorModel &editor = openEditor();
  const std::string file = saveFixture("old.cfg");
  // The file's bytes before the command, to show later that a declined update did not touch it.
  const std::string before = testenv::readFile(file);
  store().formatVersion = 8; // as a file of the older format loads
  store().markChanged();
  answers[u"Brindle: Update and Save Configuration File?"] = dialog::IDNO;
  editor.saveConfig();
  std::vector<cfgedtest::Shown> shown = take();
  // A No has two effects on screen, the question and then the notice that nothing was saved.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].title, u"Brindle: Update and Save Configuration File?");
  EXPECT_EQ(shown[0].mainInstruction, u"Update configuration file format?");
  EXPECT_EQ(shown[1].title, u"Brindle: Not Saved");
  EXPECT_EQ(testenv::readFile(file), before);
  // The changes still count as unsaved after the No, so a later save or load can still take
  // account of them.
  EXPECT_EQ(store().saved, 0);

  answers[u"Brindle: Update and Save Configuration File?"] = dialog::IDYES;
  // With Yes the same command raises the format from 8 to formatVersion10 before the store counts
  // as saved.
  editor.saveConfig();
  EXPECT_EQ(titles(), (std::vector<std::u16string>{u"Brindle: Update and Save Configuration File?",
                                                  u"Brindle: Success"}));
  EXPECT_EQ(store().formatVersion, CfgStore::formatVersion10);
  EXPECT_EQ(store().saved, 1);
}

TEST_F(ConfigEditorTest, LoadConfigAsksBeforeUnsavedChangesAreLostAndACancelKeepsEverything) {
  // Saved before the tag is added, so the file does not contain "unsaved". The final check, that
  // loading makes the tag disappear, depends on this order.
  const std::string fixture = saveFixture("load.cfg");
  ConfigEditorModel &editor = openEditor();
  type(tagName, u"unsaved");
  click(newTag);
  // This text is typed but never stored with a click. It exists only in the page's control, so
  // finding it again later proves that the page was not rebuilt.
  type(tagMessage, u"typed message");
  ASSERT_GE(store().findFirstByName(CfgStore::tableTags, u"unsaved"), 0);
  take();
  const uint64_t generation = editor.pageGeneration();

  // No: nothing happens (the open dialog is not shown either).
  answers[u"Brindle: Load Configuration?"] = dialog::IDNO;
  openChoices = {u16(fixture)};
  editor.loadConfig();
  std::vector<cfgedtest::Shown> shown = take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Load Configuration?");
  EXPECT_EQ(shown[0].mainInstruction, u"Load new configuration and lose changes?");
  // The choice is still waiting, which shows that the open dialog was never reached.
  EXPECT_EQ(openChoices.size(), 1u);
  EXPECT_GE(store().findFirstByName(CfgStore::tableTags, u"unsaved"), 0);
  EXPECT_EQ(editor.pageGeneration(), generation);
  EXPECT_EQ(control(tagMessage).text, u"typed message");

  // Yes, then a cancelled open dialog: the same.
  answers[u"Brindle: Load Configuration?"] = dialog::IDYES;
  // No choice left means that the open dialog is cancelled.
  openChoices.clear();
  editor.loadConfig();
  EXPECT_EQ(titles(), std::vector<std::u16string>{u"Brindle: Load Configuration?"});
  EXPECT_GE(store().findFirstByName(CfgStore::tableTags, u"unsaved"), 0);
  EXPECT_EQ(editor.pageGeneration(), generation);
  EXPECT_EQ(control(tagMessage).text, u"typed message");

  // Yes and a file: it is loaded and the editor starts again on the Tag Names tab.
  editor.selectTab(dialogs::tabAttributes);
  openChoices = {u16(fixture)};
  editor.loadConfig();
  EXPECT_EQ(store().findFirstByName(CfgStore::tableTags, u"unsaved"), -1);
  // The Attributes tab was selected just before the load, so this shows a real return to the first
  // tab and not one that was never left.
  EXPECT_EQ(editor.currentTab(), dialogs::tabTagNames);
  EXPECT_EQ(editor.caption(), u"Brindle Configuration Editor (" + u16(fixture) + u")");
  // The remembered tag goes back to -1, so no entry of the replaced configuration stays selected.
  EXPECT_EQ(configuration->editorState[dialogs::stateTag], -1);
  std::vector<std::u16string> seen = titles();
  ASSERT_FALSE(seen.empty());
  // Only the first and last messages are fixed here; what the load shows between them is left
  // open.
  EXPECT_EQ(seen.front(), u"Brindle: Load Configuration?");
  EXPECT_EQ(seen.back(), u"Brindle: Success");
}

TEST_F(ConfigEditorTest, CloseSavesAutomaticallyWhenTheOptionIsOnAndThereIsAFile) {
  // Bit 0x20 of the general flags is the option to save on Close.
  configuration->general.flags |= 0x20;
  ConfigEditorModel &editor = openEditor();
  EXPECT_TRUE(editor.close());
  EXPECT_TRUE(take().empty()); // no file: nothing saved
  const std::string file = saveFixture("auto.cfg");
  // With the file gone, only a write by Close can bring it back. This makes the save visible
  // although the configuration has not changed.
  fsys::remove(file);
  EXPECT_TRUE(openEditor().close()); // nothing changed, saved all the same
  EXPECT_TRUE(fsys::exists(file));
  std::vector<cfgedtest::Shown> shown = take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Success");
  EXPECT_EQ(shown[0].mainInstruction, u"The configuration has been successfully saved.");
  // Without the option Close saves nothing.
  configuration->general.flags &= ~0x20u;
  // Removed once more, so that its absence after Close proves that nothing was written.
  fsys::remove(file);
  EXPECT_TRUE(openEditor().close());
  EXPECT_FALSE(fsys::exists(file));
}

TEST_F(ConfigEditorTest, AFailedSaveKeepsTheOldFileAndSaysSo) {
  ConfigEditorModel &editor = openEditor();
  const std::string file = saveFixture("keep.cfg");
  const std::string before = testenv::readFile(file);
  // The 200 added tags make the configuration much larger than the old file, so that saving it
  // runs into the size limit set below.
  for (int i = 0; i < 200; ++i) {
    type(tagName, u"grown" + u16(std::to_string(i)));
    click(newTag);
  }
  take();
  // The files of this process may not grow beyond the old file's size for the save.
  struct rlimit limit {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  // Copied before rlim_cur is lowered, because this copy is what restores the limit afterwards.
  const struct rlimit saved = limit;
  // By default SIGXFSZ ends the process. While it is ignored, a write beyond the limit fails with
  // an error instead, and the editor can report it.
  void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
  // again. For an old file of 1000 bytes the limit would be 1016.
  limit.rlim_cur = before.size() + 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  editor.saveConfig();
  // The limit is lifted directly after the save and before any check, since it applies to every
  // file this process writes, including the test's own output.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  std::vector<cfgedtest::Shown> shown = take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Error Opening Configuration");
  EXPECT_EQ(shown[0].mainInstruction, u"Can't save.");
  EXPECT_EQ(shown[0].content, u"There was an error opening the configuration file \"" + u16(file) +
                                  u"\". The configuration could not be saved.");
  // The old file must be complete, byte for byte, and not cut short or partly overwritten by the
  // failed save.
  EXPECT_EQ(testenv::readFile(file), before);
  EXPECT_EQ(store().saved, 0);
  EXPECT_EQ(store().fileName.view(), u16(file));
  // Without the limit the same save succeeds.
  editor.saveConfig();
  // Success with the same configuration and file name shows that the limit alone caused the
  // failure.
  EXPECT_EQ(titles(), std::vector<std::u16string>{u"Brindle: Success"});
  EXPECT_GT(testenv::readFile(file).size(), before.size());
}

TEST_F(ConfigEditorTest, ReopeningTheEditorShowsTheSameSelections) {
  ConfigEditorModel &first = openEditor();
  type(tagName, u"kept");
  click(newTag);
  click(invalidView);
  first.selectTab(dialogs::tabAttributes);
  type(attributeName, u"keptattr");
  click(newAttribute);
  first.selectTab(dialogs::tabAttributeGroups);
  type(groupName, u"keptgroup");
  click(newGroup);
  // These two selections are set directly, without visiting their pages. They must pass through
  // Close and the reopening unchanged.
  configuration->editorState[dialogs::stateValue] = 0;
  configuration->editorState[dialogs::stateProgramType] = 3;
  EXPECT_TRUE(first.close());
  take();

  openEditor();
  // A selection of -1 becomes a huge index in the cast, and at() then throws. A lost selection
  // thus fails the test instead of reading outside the list.
  EXPECT_EQ(control(tagCombo).items.at(static_cast<size_t>(control(tagCombo).selection)),
            cfgedtest::displayName(u"kept", configuration->editorState[dialogs::stateTag]));
  EXPECT_TRUE(control(invalidView).checked);
  EXPECT_FALSE(control(validView).checked);
  editor->selectTab(dialogs::tabAttributes);
  // rfind with position 0 can only match at the start, so this is a prefix test. The group is
  // expected here although "keptattr" was the last entry made on this tab: creating the group
  // moved the selection that both tabs show.
  EXPECT_EQ(control(attributeList).items.at(static_cast<size_t>(control(attributeList).selection)).rfind(u"(keptgroup)", 0), 0u);
  editor->selectTab(dialogs::tabAttributeGroups);
  EXPECT_EQ(control(groupCombo).items.at(static_cast<size_t>(control(groupCombo).selection)).rfind(u"(keptgroup)", 0), 0u);
  EXPECT_EQ(configuration->editorState[dialogs::stateValue], 0);
  EXPECT_EQ(configuration->editorState[dialogs::stateProgramType], 3);
}

} // namespace
