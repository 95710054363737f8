// The configuration exports (registry, configuration file operations, dialogs), used as a host uses them: the
// library loaded with dlopen, its configuration database replaced by a double.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "api_test_support.h"
#include "base/error_info.h"
#include "base/str_store.h"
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

// The configuration database double: a file loads when it exists and does not begin with "bad".
struct FakeDatabase {
  std::u16string loadedFrom;
  bool unchanged = true;
  int resets = 0;
  int builtIns = 0;
};
std::vector<std::u16string> g_loads; // every name a load was asked for

void installFakeDatabase(EngineServices &services) {
  ConfigurationDatabaseServices &database = services.configurationDatabase;
  database.create = [](ErrorInfo &) { return reinterpret_cast<CfgStore *>(new FakeDatabase()); };
  database.destroy = [](CfgStore *store) { delete reinterpret_cast<FakeDatabase *>(store); };
  database.loadFile = [](CfgStore *store, const StrStore &name, const StrStore &, const StrStore &, int64_t,
                         bool &) -> int32_t {
    g_loads.push_back(std::u16string(name.view()));
    std::string path = utf8(name.view());
    if (path.empty() || !fsys::exists(path)) return -1;
    if (testenv::readFile(path).rfind("bad", 0) == 0) return -2;
    reinterpret_cast<FakeDatabase *>(store)->loadedFrom = name.view();
    return 0;
  };
  database.reset = [](CfgStore *store) {
    ++reinterpret_cast<FakeDatabase *>(store)->resets;
    return true;
  };
  database.addBuiltInEntries = [](CfgStore *store) -> int64_t {
    ++reinterpret_cast<FakeDatabase *>(store)->builtIns;
    return 0;
  };
  database.isUnchanged = [](const CfgStore *store) { return reinterpret_cast<const FakeDatabase *>(store)->unchanged; };
  database.isLoaded = [](const CfgStore *store) {
    return !reinterpret_cast<const FakeDatabase *>(store)->loadedFrom.empty();
  };
  database.fileName = [](const CfgStore *store) {
    return reinterpret_cast<const FakeDatabase *>(store)->loadedFrom.c_str();
  };
}

const std::u16string badHandle = u"bad handle";

class ConfigurationExports : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(api.openEditor, nullptr);
    installFakeDatabase(*services);
    g_loads.clear();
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

  EngineExports api;
  apitest::LibraryServices services;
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

TEST_F(ConfigurationExports, AMissingDefaultNamedFileIsFixed) {
  std::string defaultName = text(7000);
  fsys::create_directories(fsys::path(defaultName).parent_path());
  testenv::writeFile(defaultName, "a configuration");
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
  ASSERT_EQ(g_loads.size(), 2u);
  EXPECT_EQ(utf8(g_loads[1]), defaultName);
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
  // 0x2000 takes the place of 0x1.
  g_loads.clear();
  EXPECT_EQ(api.configuration(0, configuration, 0x2000 | 0x1), -2);
  EXPECT_EQ(g_loads, std::vector<std::u16string>{u16::fromUtf8(folder + "/bad.cfg")});
}

TEST_F(ConfigurationExports, LoadThenReset) {
  testenv::writeFile(folder + "/good.cfg", "a configuration");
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
  services->configurationDatabase.isUnchanged = [](const CfgStore *) { return false; };
  EXPECT_EQ(api.configuration(0, configuration, 0x100), -4);
  std::vector<ShownDialog> shown = dialogs.take();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, u"Brindle: Save Configuration?");
  EXPECT_EQ(shown[0].mainInstruction, u"Save the configuration changes before exiting?");
  // General flag 0x20 saves without asking; a save service that succeeds gives 0.
  services->dialogs.saveConfigurationAs = [](const void *) { return true; };
  ASSERT_EQ(api.setFlag(configuration, 1003, 0x20, 1), 0);
  EXPECT_EQ(api.configuration(0, configuration, 0x100), 0);
  EXPECT_TRUE(dialogs.take().empty());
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
  testenv::writeFile(folder + "/good.cfg", "a configuration");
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
