// The configuration exports (registry, configuration file operations, dialogs), used as a host uses them: the
// library loaded with dlopen, with configuration files that its database writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "api_test_support.h"
#include "base/error_info.h"
#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/config/cfg_store.h"
#include "engine/dialogs/config_editor_model.h"
#include "engine_exports.h"
#include "library_host.h"
#include "platform/text.h"
#include "support/test_env.h"

using apitest::dllErrorContent;
using apitest::EngineExports;
using apitest::ShownDialog;
using apitest::utf8;

namespace {

namespace fsys = std::filesystem;

using apitest::writeConfigurationFile;

const std::u16string badHandle = u"bad handle";

class ConfigurationExports : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(api.openEditor, nullptr);
    ASSERT_EQ(api.freeHandle(0, 1), 0);
    configuration = api.getNewHandle(0x21);
    ASSERT_GE(configuration, 0);
    folder = testenv::freshDir("configuration");
    dialogs.take();
  }
  void TearDown() override { api.freeHandle(0, 1); }

  std::string text(int32_t id) { return u16::toUtf8(api.getString(configuration, id)); }
  void setText(int32_t id, const std::string &value) {
    ASSERT_EQ(api.setString(configuration, id, u16::fromUtf8(value).c_str()), 0);
  }

  void expectError(const std::u16string &location, const std::u16string &reason) {
    std::vector<ShownDialog> shown = dialogs.take();
    ASSERT_EQ(shown.size(), 1u) << apitest::utf8(location);
    EXPECT_EQ(shown[0].title, u"Brindle: Error");
    EXPECT_EQ(shown[0].content, dllErrorContent(location, reason));
  }
  // The titles of the dialogs shown since the last call.
  std::vector<std::u16string> titles() {
    std::vector<std::u16string> out;
    for (const ShownDialog &dialog : dialogs.take()) out.push_back(dialog.title);
    return out;
  }

  // The library's database of the configuration, or null while it has none.
  CfgStore *made() {
    ConfigClass *object = apitest::libraryHandleObject<ConfigClass>(configuration);
    return object ? object->store.get() : nullptr;
  }

  EngineExports api;
  apitest::LibraryAreas areas;
  apitest::LibraryDialogs dialogs;
  int64_t configuration = -1;
  std::string folder;
};

TEST_F(ConfigurationExports, BadHandles) {
  EXPECT_EQ(api.configuration(0, 99, 1), -1);
  expectError(u"QNBHTMLConfiguration", badHandle);
  EXPECT_EQ(api.readFromRegistry(99, 0), -1);
  expectError(u"QNBReadFromRegistry", badHandle);
  EXPECT_EQ(api.writeToRegistry(0, 99, 0), -1);
  expectError(u"QNBWriteToRegistry", badHandle);
  EXPECT_EQ(api.openOptions(0, 99, 0), -1);
  expectError(u"QNBOpenZazuverivOptions", badHandle);
  int64_t job = api.getNewHandle(2);
  EXPECT_EQ(api.configuration(0, job, 1), -1);
  expectError(u"QNBHTMLConfiguration", badHandle);
  EXPECT_EQ(api.openEditor(0, 99, 0), -1);
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(ConfigurationExports, RegistryAndHeadlessDialogs) {
  EXPECT_EQ(api.readFromRegistry(configuration, 0), configuration);
  // A configuration that is not the default one writes nothing and answers its handle.
  EXPECT_EQ(api.writeToRegistry(0, configuration, 1), configuration);
  // Without the engine's windows: the options dialog cannot be made, the editor fails; nothing waits.
  EXPECT_EQ(api.openOptions(0, configuration, 0x1), -3);
  EXPECT_EQ(api.openEditor(0, configuration, 0), -2);
  EXPECT_TRUE(dialogs.take().empty());
}

// A second request for the options window while it is open brings it to the front and answers 1.
struct SecondRequest {
  EngineExports *api = nullptr;
  int64_t configuration = -1;
  int32_t answer = 0;
  int raised = 0;
};
SecondRequest g_second;

TEST_F(ConfigurationExports, ASecondRequestForTheOpenOptionsWindowBringsItToTheFront) {
  apitest::LibraryAreas areas;
  g_second = SecondRequest{&api, configuration, 0, 0};
  areas.dialogs().showOptionsDialog = [](optionsdialog::OptionsWindow &, const void *) {
    g_second.answer = g_second.api->openOptions(0, g_second.configuration, 0);
    return true;
  };
  areas.dialogs().raiseOptionsDialog = [] { ++g_second.raised; };
  EXPECT_GE(api.openOptions(0, configuration, 0), 0);
  EXPECT_EQ(g_second.answer, 1);
  EXPECT_EQ(g_second.raised, 1);
  // Once it has closed, a request opens it again.
  areas.dialogs().showOptionsDialog = [](optionsdialog::OptionsWindow &, const void *) { return true; };
  EXPECT_GE(api.openOptions(0, configuration, 0), 0);
  EXPECT_EQ(g_second.raised, 1);
  areas.dialogs().showOptionsDialog = nullptr;
  areas.dialogs().raiseOptionsDialog = nullptr;
}

TEST_F(ConfigurationExports, AMissingDefaultNamedFileIsFixed) {
  std::string defaultName = text(7000);
  fsys::create_directories(fsys::path(defaultName).parent_path());
  writeConfigurationFile(defaultName);
  setText(7000, folder + "/missing.cfg");

  EXPECT_EQ(api.configuration(0, configuration, 1), 1);
  std::vector<ShownDialog> shown = dialogs.take();
  ASSERT_GE(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Try to Fix?");
  EXPECT_EQ(shown[0].content, u"The configuration file \"" + u16::fromUtf8(folder) +
                                  u"/missing.cfg\" doesn't exist.\n\nDo you want to try to fix this by using the "
                                  u"default file \"" +
                                  u16::fromUtf8(defaultName) + u"\" instead?");
  EXPECT_EQ(text(7000), defaultName);
  ASSERT_NE(made(), nullptr);
  EXPECT_TRUE(made()->loaded); // from the default file
  EXPECT_EQ(text(7001), defaultName);
  fsys::remove(defaultName);
}

TEST_F(ConfigurationExports, LoadFailures) {
  // The file named by 7010 is never fixed: -3, and the built-in entries are restored without a box.
  setText(7010, folder + "/missing.cfg");
  EXPECT_EQ(api.configuration(0, configuration, 0x2000), -3);
  EXPECT_TRUE(dialogs.take().empty());
  // With 0x200 the error box says so.
  EXPECT_EQ(api.configuration(0, configuration, 0x2000 | 0x200 | 0x2), -3);
  EXPECT_EQ(titles(), std::vector<std::u16string>{u"Brindle: Error Loading Configuration File"});
  // A file that is no configuration: -2.
  testenv::writeFile(folder + "/bad.cfg", "bad data");
  setText(7010, folder + "/bad.cfg");
  EXPECT_EQ(api.configuration(0, configuration, 0x2000), -2);
  // 0x2000 takes the place of 0x1: the file of 7000, a good one, is not loaded.
  writeConfigurationFile(folder + "/good.cfg");
  setText(7000, folder + "/good.cfg");
  EXPECT_EQ(api.configuration(0, configuration, 0x2000 | 0x1), -2);
}

TEST_F(ConfigurationExports, LoadThenReset) {
  writeConfigurationFile(folder + "/good.cfg");
  setText(7010, folder + "/good.cfg");
  EXPECT_EQ(api.configuration(0, configuration, 0x2000 | 0x2 | 0x200), 1);
  EXPECT_EQ(titles(), (std::vector<std::u16string>{u"Brindle: Success", u"Brindle: Configuration Reset"}));
  EXPECT_EQ(api.configuration(0, configuration, 0x4 | 0x4000), 1);
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(ConfigurationExports, SaveBeforeExit) {
  // Nothing unsaved: 0 and no question.
  EXPECT_EQ(api.configuration(0, configuration, 0x100), 0);
  EXPECT_TRUE(dialogs.take().empty());
  // Save without a file name goes to "save as", which a headless engine cannot show: -4.
  ASSERT_NE(made(), nullptr);
  made()->markChanged();
  EXPECT_EQ(api.configuration(0, configuration, 0x100), -4);
  std::vector<ShownDialog> shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Save Configuration?");
  EXPECT_EQ(shown[0].mainInstruction, u"Save the configuration changes before exiting?");
  // General flag 0x20 saves without asking; a save dialog that chooses a name gives 0.
  static std::string chosenName;
  chosenName = folder + "/chosen.cfg";
  areas.dialogs().chooseConfigurationSaveFile = [](const void *, const StrStore &, StrStore &chosen) {
    chosen = StrStore(u16::fromUtf8(chosenName).c_str());
    return true;
  };
  ASSERT_EQ(api.setFlag(configuration, 1003, 0x20, 1), 0);
  EXPECT_EQ(api.configuration(0, configuration, 0x100), 0);
  EXPECT_TRUE(fsys::exists(chosenName));
  // The name was saved to; the question to make it the default file was asked.
  std::vector<ShownDialog> saved = dialogs.take();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].title, u"Brindle: Success");
  EXPECT_EQ(saved[1].title, u"Brindle: Change Default Configuration File?");
}

// The configuration editor and the file dialogs through the exports, with doubles of the dialogs library's windows.
std::string g_saveName, g_openName;
bool g_editorShown = false;

TEST_F(ConfigurationExports, TheEditorAndTheFileDialogsThroughTheExports) {
  // The editor's view gets the model of the configuration; after Close the export answers 0.
  g_editorShown = false;
  areas.dialogs().runConfigurationEditor = [](dialogs::ConfigEditorFrame &editor, const void *) {
    g_editorShown = true;
    return editor.command(dialogs::ConfigEditorFrame::closeButton) ? 1 : 0;
  };
  EXPECT_EQ(api.openEditor(0, configuration, 0), 0);
  EXPECT_TRUE(g_editorShown);
  // A view that fails: -2.
  areas.dialogs().runConfigurationEditor = [](dialogs::ConfigEditorFrame &, const void *) { return -1; };
  EXPECT_EQ(api.openEditor(0, configuration, 0), -2);
  EXPECT_TRUE(dialogs.take().empty());

  // 0x10 saves under the name of the save dialog (".cfg" added); a cancelled dialog gives -8.
  g_saveName = folder + "/saved";
  areas.dialogs().chooseConfigurationSaveFile = [](const void *, const StrStore &, StrStore &chosen) {
    if (g_saveName.empty()) return false;
    chosen = StrStore(u16::fromUtf8(g_saveName).c_str());
    return true;
  };
  EXPECT_EQ(api.configuration(0, configuration, 0x10), 1);
  EXPECT_TRUE(fsys::exists(folder + "/saved.cfg"));
  EXPECT_EQ(titles(), (std::vector<std::u16string>{u"Brindle: Success", u"Brindle: Change Default Configuration File?"}));
  g_saveName.clear();
  EXPECT_EQ(api.configuration(0, configuration, 0x10), -8);

  // 0x80 loads the file of the open dialog.
  writeConfigurationFile(folder + "/chosen.cfg");
  g_openName = folder + "/chosen.cfg";
  areas.dialogs().chooseConfigurationFile = [](const void *, const StrStore &, StrStore &chosen) {
    chosen = StrStore(u16::fromUtf8(g_openName).c_str());
    return true;
  };
  EXPECT_EQ(api.configuration(0, configuration, 0x80), 1);
  ASSERT_NE(made(), nullptr);
  EXPECT_EQ(made()->fileName.view(), u16::fromUtf8(folder + "/chosen.cfg"));
  EXPECT_TRUE(made()->hasUserTags());
  dialogs.take();
}

TEST_F(ConfigurationExports, MessageFilterAndPathMapFiles) {
  std::string filters = text(7090);
  std::string pathMap = text(7073);
  fsys::create_directories(fsys::path(filters).parent_path());
  // A missing filter file is no error; one that is not XML is.
  fsys::remove(filters);
  EXPECT_EQ(api.configuration(0, configuration, 0x100000), 1);
  EXPECT_TRUE(dialogs.take().empty());
  testenv::writeFile(filters, "<msgidcfgset><msgidcfg id=\"1\"></msgidcfgset>");
  EXPECT_EQ(api.configuration(0, configuration, 0x100000), 1);
  std::vector<ShownDialog> shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Error Loading Message Filters");
  EXPECT_EQ(shown[0].mainInstruction, u"Can't load message filters configuration file.");
  EXPECT_EQ(shown[0].content.rfind(u"The message filter file \"" + u16::fromUtf8(filters) +
                                       u"\" could not be loaded. The file must exist and must contain only valid "
                                       u"syntax or it cannot be loaded.\n\nError(s): ",
                                   0),
            0u);

  // A load brings both companion files along, unless 0x800000 says not to.
  writeConfigurationFile(folder + "/good.cfg");
  setText(7010, folder + "/good.cfg");
  testenv::writeFile(pathMap, "<linkcheckercfg><pathmapcfgset></linkcheckercfg>");
  EXPECT_EQ(api.configuration(0, configuration, 0x2000 | 0x800000), 1);
  EXPECT_TRUE(dialogs.take().empty());
  EXPECT_EQ(api.configuration(0, configuration, 0x2000), 1);
  EXPECT_EQ(titles(), (std::vector<std::u16string>{u"Brindle: Error Loading Message Filters",
                                                  u"Brindle: Error Loading Link Checker Configuration"}));
  fsys::remove(filters);
  fsys::remove(pathMap);
}

} // namespace
