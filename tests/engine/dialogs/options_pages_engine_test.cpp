// The buttons of the options dialog's pages that act on a configuration at once, and the real external checkers
// run with what the pages chose: the engine of this process, its areas registered as the library registers them,
// with the default configuration and the programs a host finds on the path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "engine/api/handle_table.h"
#include "engine/api/option_groups.h"
#include "engine/api/options_registry.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/options_dialog_model.h"
#include "fake_controls.h"
#include "engine/dialogs/options_pages.h"
#include "engine/dialogs/options_pages_files.h"
#include "engine/exports/exports.h"
#include "platform/dialog.h"
#include "platform/registry_store.h"
#include "platform/text.h"
#include "support/test_env.h"

namespace {

std::string utf8(std::u16string_view text) { return u16::toUtf8(text); }
std::u16string wide(const std::string &text) { return u16::fromUtf8(text); }

constexpr int32_t tidyFlags = 1029;
const std::u16string openB = u"<html><head><title>t</title></head><body><p>a<b>b</p></body></html>";

class PagesOnTheEngine : public testing::Test {
protected:
  void SetUp() override {
    dialog::setTaskPresenter([this](const dialog::TaskDialogRequest &request, dialog::TaskDialogAnswer &answer) {
      boxes.push_back(utf8(request.title) + ": " + utf8(request.mainInstruction));
      answer.button = dialog::defaultTaskAnswer(request);
      return true;
    });
    handle = QNBGetNewHandle(newConfiguration | newNotDefault);
    ASSERT_GE(handle, 0);
    configuration = static_cast<ConfigClass *>(engineHandleTable()->lookup(handle));
    ASSERT_NE(configuration, nullptr);
    ASSERT_EQ(QNBReadFromRegistry(handle, 0), handle); // the programs on the path, the profiles file
    ASSERT_EQ(QNBSetStringW(handle, 7010, wide(BRD_DEFAULT_CONFIGURATION).c_str()), 0);
    ASSERT_EQ(QNBHTMLConfiguration(0, handle, 0x2000 | 0x800000), 1);
    folder = testenv::freshDir("pages");
  }
  void TearDown() override {
    for (int64_t h : handles) QNBFreeHandle(h, 0);
    QNBFreeHandle(handle, 0);
    dialog::setTaskPresenter({});
  }

  // The texts of the messages of a validation of document as an HTML job.
  std::vector<std::string> validate(const std::u16string &document) {
    const int64_t job = QNBGetNewHandle(newJob);
    handles.push_back(job);
    QNBSetStringW(job, 8002, document.c_str());
    QNBSetInteger(job, 5001, 6);
    const int64_t result = QNBRunJob(0, handle, job, 0);
    EXPECT_GE(result, 0);
    handles.push_back(result);
    std::vector<std::string> texts;
    const int64_t count = QNBGetIntegerEZ(result, 6003);
    for (int64_t i = 1; i <= count; ++i) {
      const char16_t *text = QNBGetString2W(result, 12001, i);
      texts.push_back(text ? utf8(text) : "(null)");
    }
    return texts;
  }
  static bool has(const std::vector<std::string> &texts, const std::string &text) {
    for (const std::string &t : texts)
      if (t == text) return true;
    return false;
  }

  // A copy of the shipped profiles with one more profile, the configuration's profiles file (the user edits a copy).
  void useProfilesCopy(const std::string &more) {
    std::string profiles = testenv::readFile(BRD_SOURCE_DATA "/tidyprofiles.xml");
    profiles.replace(profiles.find("</tidyprofiles>"), 15, more + "</tidyprofiles>");
    const std::string file = folder + "/tidyprofiles.xml";
    testenv::writeFile(file, profiles);
    configuration->tidy.profilesFile.setString(wide(file).c_str());
  }

  int64_t handle = -1;
  ConfigClass *configuration = nullptr;
  std::vector<int64_t> handles;
  std::vector<std::string> boxes;
  std::string folder;
};

TEST_F(PagesOnTheEngine, ReloadProfilesListsAProfileAddedToTheFile) {
  TidyOptionGroup copy(*configuration->tidy.global);
  copy.copyFrom(configuration->tidy);
  copy.activeProfile.setString(u"XHTML");
  const TidyProfileList before = tidyProfileList(configuration->tidy, copy.activeProfile);
  ASSERT_EQ(before.entries.size(), 3u);

  useProfilesCopy("<profile name=\"Silent\" args=\"-q --show-warnings no\" hint=\"Errors only.\"/>");
  EXPECT_EQ(reloadTidyProfiles(handle, *configuration, copy), 1);
  const TidyProfileList after = tidyProfileList(configuration->tidy, copy.activeProfile);
  ASSERT_EQ(after.entries.size(), 4u);
  EXPECT_EQ(utf8(after.entries[3]), "Silent");
  EXPECT_EQ(after.selected, 1); // the active profile is kept
  EXPECT_EQ(utf8(copy.activeProfile.view()), "XHTML");
  EXPECT_EQ(copy.profiles.extent(), 4u);
  EXPECT_EQ(utf8(tidyProfileHint(configuration->tidy, StrStore(u"Silent"))[2]), "Profile hint: Errors only.");
}

TEST_F(PagesOnTheEngine, TheTidyProfileChosenAndAppliedIsTheOneTheNextValidationRuns) {
  useProfilesCopy("<profile name=\"Silent\" args=\"-q --show-warnings no\" hint=\"Errors only.\"/>");
  TidyOptionGroup copy(*configuration->tidy.global);
  copy.copyFrom(configuration->tidy);
  reloadTidyProfiles(handle, *configuration, copy);
  ASSERT_EQ(QNBSetFlag(handle, tidyFlags, 1, 1), 0);
  copy.flags |= 1;
  const std::string warning = "[HTML Tidy] missing </b> before </p>";

  struct Case {
    const char16_t *entry;
    bool warned;
  } cases[] = {{u"Silent", false}, {u"(no profiles found)", false}, {u"Default", true}};
  for (const Case &c : cases) {
    const TidyProfileList list = tidyProfileList(configuration->tidy, copy.activeProfile);
    readTidyPage(copy, configuration->tidy, copy.programPath.view(), c.entry);
    EXPECT_TRUE(list.entries.size() == 4u);
    configuration->tidy.copyFrom(copy); // applied
    EXPECT_EQ(has(validate(openB), warning), c.warned) << utf8(c.entry);
  }
}

TEST_F(PagesOnTheEngine, ReloadConfigActsAtOnceAndStaysAfterCancel) {
  const std::string other = folder + "/other.cfg";
  testenv::writeFile(other, testenv::readFile(BRD_DEFAULT_CONFIGURATION));
  GeneralOptionGroup copy(*configuration->general.global);
  ConfigFileNames snapshot;
  ConfigFileNames typed;
  typed.configurationFile.setString(wide(other).c_str());
  EXPECT_EQ(reloadConfigRequest(), 0x800601u);
  EXPECT_EQ(reloadConfiguration(handle, typed, copy, snapshot), 1);
  // The working copy and the snapshot hold the new name, so that applying does not ask again; the configuration
  // holds it already, whatever button closes the dialog.
  EXPECT_EQ(utf8(snapshot.configurationFile.view()), other);
  EXPECT_EQ(utf8(copy.defaultConfigurationFile.view()), other);
  EXPECT_EQ(utf8(configuration->general.defaultConfigurationFile.view()), other);
  ASSERT_NE(configuration->store, nullptr);
  EXPECT_EQ(utf8(configuration->store->fileName.view()), other);
  EXPECT_FALSE(boxes.empty()); // the outcome box of the load
}

// The window's model over the configuration: the profile chosen in the list and applied with OK is the one the next
// validation runs; Reload Config acts at once and stays after Cancel.
TEST_F(PagesOnTheEngine, TheWindowsTidyProfileAndReloadConfig) {
  useProfilesCopy("<profile name=\"Silent\" args=\"-q --show-warnings no\" hint=\"Errors only.\"/>");
  ASSERT_EQ(QNBSetFlag(handle, tidyFlags, 1, 1), 0);
  const std::string warning = "[HTML Tidy] missing </b> before </p>";
  EXPECT_TRUE(has(validate(openB), warning));
  {
    optionsdialog::OptionsDialogModel model(*configuration, 0);
    model.working.takeFrom(*configuration, true);
    dialogtest::FakeControls controls;
    optionsdialog::OptionsPageSet &files = *model.pageSet(u"files");
    files.pageShown(optionsdialog::PageId::tidy, true, true, controls);
    const auto &entries = controls[u"TidyProfileComboBox"].items;
    ASSERT_EQ(entries.size(), 4u);
    controls.setItemIndex(u"TidyProfileComboBox", 3);
    files.controlChanged(u"TidyProfileComboBox", controls);
    EXPECT_EQ(utf8(controls.text(u"ProfileHintMemo")).rfind("Profile name: Silent", 0), 0u);
    model.ok(controls);
  }
  EXPECT_EQ(utf8(configuration->tidy.activeProfile.view()), "Silent");
  EXPECT_FALSE(has(validate(openB), warning));

  const std::string other = folder + "/other.cfg";
  testenv::writeFile(other, testenv::readFile(BRD_DEFAULT_CONFIGURATION));
  {
    optionsdialog::OptionsDialogModel model(*configuration, 0);
    model.working.takeFrom(*configuration, true);
    dialogtest::FakeControls controls;
    controls[u"DefaultHTMLConfigEdit"].text = wide(other);
    model.pageSet(u"files")->controlChanged(u"ReloadConfigButton", controls);
    EXPECT_EQ(utf8(model.configurationFileSnapshot), other);
    model.cancel();
  }
  EXPECT_EQ(utf8(configuration->general.defaultConfigurationFile.view()), other);
  EXPECT_EQ(utf8(configuration->store->fileName.view()), other);
}

TEST_F(PagesOnTheEngine, EditConfigAnswersUntilTheEditorIsBuilt) {
  EXPECT_EQ(editConfiguration(0, handle), -2);
}

} // namespace

namespace {

// Every edit box and check box of the pages, changed and written to the registry as Save Now writes the
// configuration's options, comes back in a fresh configuration; the proxy password is not stored in the clear.
TEST(PagesInTheRegistry, TheFieldsSurviveAWriteAndAFreshRead) {
  ASSERT_TRUE(engineLazyInit());
  EngineGlobals &globals = *engineGlobals();
  ConfigClass written(globals);
  ASSERT_EQ(readEngineOptionsFromRegistry(written, globals), 0);
  optionsdialog::OptionsDialogModel model(written, 0);
  model.working.takeFrom(written, true);
  std::vector<const optionsdialog::ControlRow *> rows;
  for (const char16_t *set : {u"files", u"flags"})
    for (const optionsdialog::ControlRow &row : model.pageSet(set)->rows())
      if (row.group != optionsdialog::Group::none && row.word) rows.push_back(&row);
  ASSERT_GT(rows.size(), 60u);
  int n = 0;
  for (const optionsdialog::ControlRow *row : rows) {
    const optionsdialog::FieldRef ref = model.field(row->group, row->word);
    ASSERT_TRUE(ref.found) << utf8(row->objectName);
    ++n;
    if (row->kind == optionsdialog::ControlKind::checkBox) {
      model.setBits(row->group, row->word, row->bit, !model.bitSet(row->group, row->word, row->bit));
    } else if (ref.slot.text) {
      const std::u16string value = std::u16string(row->word) == u"HTTPProxyPassword"
                                       ? u"Pw-4711-secret"
                                       : u16::formatString(u"/opt/item-%d", n);
      ref.slot.text->setString(value.c_str());
    } else {
      model.setNumber(row->group, row->word, std::u16string(row->word) == u"ConvertToolFileType" ? 3 : 77);
    }
  }
  model.working.copyBack(written, true, true);
  ASSERT_EQ(writeEngineOptionsToRegistry(&written, globals), 0);

  ConfigClass fresh(globals);
  ASSERT_EQ(readEngineOptionsFromRegistry(fresh, globals), 0);
  optionsdialog::OptionsDialogModel back(fresh, 0);
  back.working.takeFrom(fresh, true);
  for (const optionsdialog::ControlRow *row : rows) {
    const optionsdialog::FieldRef a = model.field(row->group, row->word);
    const optionsdialog::FieldRef b = back.field(row->group, row->word);
    if (a.slot.text) EXPECT_EQ(utf8(b.slot.text->view()), utf8(a.slot.text->view())) << utf8(row->objectName);
    else if (row->kind == optionsdialog::ControlKind::checkBox)
      EXPECT_EQ(back.bitSet(row->group, row->word, row->bit), model.bitSet(row->group, row->word, row->bit))
          << utf8(row->objectName);
    else EXPECT_EQ(back.number(row->group, row->word), model.number(row->group, row->word)) << utf8(row->objectName);
  }

  registry::Store store;
  registry::Value stored;
  ASSERT_EQ(store.readValue(registry::Root::currentUser,
                            u"Software\\Tarnwick Works\\Quenby v4\\Zazuveriv DLL\\Network", u"HTTPProxyPassword",
                            stored),
            registry::Status::ok);
  EXPECT_FALSE(stored.text.empty());
  EXPECT_EQ(utf8(stored.text).find("4711"), std::string::npos);
  // The next tests of this program read the user's options as a host finds them.
  store.deleteKey(registry::Root::currentUser, u"Software\\Tarnwick Works\\Quenby v4\\Zazuveriv DLL");
}

} // namespace
