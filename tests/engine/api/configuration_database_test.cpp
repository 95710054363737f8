// The configuration database behind the configuration exports: the library loaded with dlopen, with its own
// configuration database, loads, resets and reads configuration files that the store itself wrote.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/error_info.h"
#include "base/registry_access.h"
#include "base/str_store.h"
#include "engine/api/config_class.h"
#include "engine/config/cfg_store.h"
#include "api_test_support.h"
#include "engine_exports.h"
#include "library_host.h"
#include "platform/text.h"
#include "support/test_env.h"

using apitest::EngineExports;
using apitest::ShownDialog;

namespace {

using apitest::writeConfigurationFile;

std::string textOf(const char16_t *text) { return text ? u16::toUtf8(text) : "(null)"; }

class ConfigurationDatabase : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(api.freeHandle(0, 1), 0);
    configuration = api.getNewHandle(0x21);
    ASSERT_GE(configuration, 0);
    folder = testenv::freshDir("configuration_database");
    file = folder + "/brindle.cfg";
    writeConfigurationFile(file);
    dialogs.take();
  }
  void TearDown() override {
    api.freeHandle(0, 1);
  }

  // The library's database of the configuration (the tests look into it), or null while it has none.
  CfgStore *made() {
    ConfigClass *object = apitest::libraryHandleObject<ConfigClass>(configuration);
    return object ? object->store.get() : nullptr;
  }

  // Loads the file through configuration text 7010; the result of QNBHTMLConfiguration.
  int32_t load(const std::string &name) {
    EXPECT_EQ(api.setString(configuration, 7010, u16::fromUtf8(name).c_str()), 0);
    return api.configuration(0, configuration, 0x2000);
  }
  // A configuration integer (-1 when the database is not read).
  int64_t integer(int32_t id, int64_t handle = -1) {
    int64_t value = 0;
    EXPECT_EQ(api.getInteger(handle < 0 ? configuration : handle, id, &value), 0);
    return value;
  }
  std::vector<std::u16string> titles() {
    std::vector<std::u16string> out;
    for (const ShownDialog &dialog : dialogs.take()) out.push_back(dialog.title);
    return out;
  }
  // Whether the database holds the built-in entries of a new configuration and nothing else.
  static bool holdsBuiltInEntriesOnly(const CfgStore &store) {
    return store.count(CfgStore::tableTags) == 2 && !store.hasUserTags() &&
           store.name(CfgStore::tableTags, CfgStore::byId, 0).view() == u"(everywhere)" &&
           store.count(CfgStore::tableValues) > 0;
  }

  EngineExports api;
  apitest::LibraryDialogs dialogs;
  int64_t configuration = -1;
  std::string folder;
  std::string file;
};

TEST_F(ConfigurationDatabase, LoadsAFileAndAnswersFromIt) {
  EXPECT_EQ(integer(4005), -1); // nothing loaded: nothing to read
  ASSERT_EQ(load(file), 1);
  EXPECT_TRUE(dialogs.take().empty());
  ASSERT_NE(made(), nullptr);
  EXPECT_TRUE(made()->hasUserTags());

  EXPECT_EQ(textOf(api.getString(configuration, 7001)), file);
  EXPECT_EQ(integer(4005), 1);
  EXPECT_EQ(textOf(api.getString2(configuration, 11000, 0)), "Full (all message types)");
  // The state word collects the bits set into it.
  ASSERT_EQ(api.setInteger(configuration, 4006, 0x4), 0);
  ASSERT_EQ(api.setInteger(configuration, 4006, 0x1), 0);
  EXPECT_EQ(integer(4006), 0x5);
  EXPECT_EQ(made()->hostFlags, 0x5);

  // Save before exit: an unchanged database answers 0 and asks nothing; a changed one is asked about, and the
  // default answer saves it to its file.
  EXPECT_EQ(api.configuration(0, configuration, 0x100), 0);
  EXPECT_TRUE(dialogs.take().empty());
  made()->markChanged();
  EXPECT_EQ(api.configuration(0, configuration, 0x100), 0);
  EXPECT_EQ(titles(), (std::vector<std::u16string>{u"Brindle: Save Configuration?", u"Brindle: Success"}));
  EXPECT_EQ(made()->saved, 1);
}

TEST_F(ConfigurationDatabase, FailedLoadsRestoreTheBuiltInEntries) {
  testenv::writeFile(folder + "/junk.cfg", "not a configuration");
  const struct {
    std::string name;
    int32_t result;
  } cases[] = {{folder + "/missing.cfg", -3}, {folder + "/junk.cfg", -2}, {folder, -3}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(load(file), 1);
    EXPECT_EQ(load(c.name), c.result);
    EXPECT_TRUE(dialogs.take().empty());
    ASSERT_NE(made(), nullptr);
    EXPECT_TRUE(holdsBuiltInEntriesOnly(*made()));
    EXPECT_EQ(integer(4005), -1); // not loaded
    // The database still works.
    EXPECT_EQ(load(file), 1);
    EXPECT_EQ(textOf(api.getString(configuration, 7001)), file);
  }
}

TEST_F(ConfigurationDatabase, ResetAndBuiltInEntries) {
  ASSERT_EQ(load(file), 1);
  ASSERT_NE(made(), nullptr);
  EXPECT_EQ(api.configuration(0, configuration, 0x2 | 0x4000), 1);
  for (int t = 0; t < CfgStore::tableCount; ++t) EXPECT_EQ(made()->count(t), 0) << t;
  EXPECT_EQ(made()->loaded, 0);
  EXPECT_EQ(made()->fileName.view(), u"(no configuration file loaded)");
  EXPECT_EQ(api.configuration(0, configuration, 0x4 | 0x4000), 1);
  EXPECT_TRUE(holdsBuiltInEntriesOnly(*made()));
  EXPECT_TRUE(dialogs.take().empty());

  // Unsaved changes are kept when the question gets its default answer (No), unless 0x8 says not to ask.
  ASSERT_EQ(load(file), 1);
  made()->markChanged();
  EXPECT_EQ(api.configuration(0, configuration, 0x2 | 0x4000), 1);
  EXPECT_TRUE(made()->hasUserTags());
  EXPECT_EQ(titles(), std::vector<std::u16string>{u"Brindle: Reset Configuration?"});
  EXPECT_EQ(api.configuration(0, configuration, 0x2 | 0x8 | 0x4000), 1);
  EXPECT_EQ(made()->count(CfgStore::tableTags), 0);
  EXPECT_TRUE(dialogs.take().empty());
}

TEST_F(ConfigurationDatabase, ANewHandleLoadsTheFileNamedInTheRegistry) {
  const std::u16string key = std::u16string(u"\\") + productRegistryKey + u"\\Zazuveriv DLL\\General";
  const char16_t *value = u"DefaultConfigurationFileNameV260";
  RegistryAccess registry;
  registry.openKey(key, true);
  const bool hadValue = registry.valueExists(value);
  StrStore before;
  registry.readString(value, before);

  const struct {
    std::string name;
    bool loads;
  } cases[] = {{file, true}, {folder + "/missing.cfg", false}};
  // Without a default configuration in the data folder, a missing file cannot be fixed with it.
  if (const char *data = std::getenv("XDG_DATA_HOME"))
    std::remove((std::string(data) + "/tarnwick-works/Brindle/26/brindleV260.cfg").c_str());
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(registry.writeString(value, u16::fromUtf8(c.name).c_str()));
    const int64_t handle = api.getNewHandle(0x1 | 0x8 | 0x10);
    std::vector<ShownDialog> shown = dialogs.take();
    if (!c.loads) {
      EXPECT_EQ(handle, -5);
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].content, apitest::dllErrorContent(u"QNBGetNewHandle",
                                                           u"QNBHTMLConfiguration() failed loading configuration "
                                                           u"file"));
      continue;
    }
    ASSERT_GE(handle, 0);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(textOf(api.getString(handle, 7000)), c.name);
    EXPECT_EQ(textOf(api.getString(handle, 7001)), c.name);
    EXPECT_EQ(integer(4005, handle), 1);
    api.freeHandle(handle, 0);
  }

  if (hadValue) registry.writeString(value, before.c_str());
  else registry.deleteValue(value);
}

} // namespace
