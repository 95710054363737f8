// The first-run setup: the registry markers and values, and the default files copied into a fresh user's data
// folder.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "api_test_support.h"
#include "base/global_config.h"
#include "base/registry_access.h"
#include "engine/api/first_run.h"
#include "platform/text.h"
#include "support/test_env.h"

using apitest::utf8;

namespace {

namespace fsys = std::filesystem;

// Every file the setup may copy from the folder of default files.
const char *const defaultFiles[] = {
    "cssinsertercfg.txt", "javascriptinsertercfg.txt", "phpinsertercfg.txt", "taginsertercfg.txt",
    "userinsertercfg.txt", "batchreporttemplate.css", "brindleV260.cfg", "linkcheckercfg.xml",
    "log.txt", "msgidcfg.xml", "scratchpad1.txt", "scratchpad2.txt", "tidyprofiles.xml",
};

// Points an environment variable elsewhere while it lives.
class EnvironmentOverride {
public:
  EnvironmentOverride(const char *name, const std::string &value) : name_(name) {
    if (const char *old = std::getenv(name)) {
      had_ = true;
      old_ = old;
    }
    setenv(name, value.c_str(), 1);
  }
  ~EnvironmentOverride() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

private:
  const char *name_;
  std::string old_;
  bool had_ = false;
};

// A fresh user: an empty registry and an empty data home, and the process settings made for them.
class FirstRun : public testing::Test {
protected:
  void SetUp() override {
    root = testenv::freshDir("firstrun");
    config = std::make_unique<EnvironmentOverride>("XDG_CONFIG_HOME", root + "/config");
    data = std::make_unique<EnvironmentOverride>("XDG_DATA_HOME", root + "/data");
    fsys::create_directories(root + "/config");
    global.initialize();
    ASSERT_TRUE(global.registry);
    ASSERT_TRUE(global.dataFolderSet);
    dataFolder = utf8(global.dataFolder.view());
  }
  void TearDown() override {
    global.registry.reset();
    data.reset();
    config.reset();
  }

  // An installed program below root: <root>/prefix/bin, its default files in <root>/prefix/share/brindle/data, each
  // holding its own name.
  std::string installProgram() {
    std::string prefix = root + "/prefix";
    fsys::create_directories(prefix + "/bin");
    fsys::create_directories(prefix + "/share/brindle/data");
    for (const char *name : defaultFiles) testenv::writeFile(prefix + "/share/brindle/data/" + name, name);
    return prefix;
  }

  void writeText(const char16_t *name, const std::string &value) {
    RegistryAccess registry;
    registry.openKey(productRegistryKey, true);
    ASSERT_TRUE(registry.writeString(name, u16::fromUtf8(value).c_str()));
  }
  void writeNumber(const char16_t *name, int32_t value) {
    RegistryAccess registry;
    registry.openKey(productRegistryKey, true);
    ASSERT_TRUE(registry.writeInteger(name, value));
  }
  std::string readText(const char16_t *name) {
    RegistryAccess registry;
    registry.openKey(productRegistryKey, true);
    StrStore value(u"(missing)");
    registry.readString(name, value);
    return utf8(value.view());
  }
  int32_t readNumber(const char16_t *name) {
    RegistryAccess registry;
    registry.openKey(productRegistryKey, true);
    int32_t value = -12345;
    registry.readInteger(name, value);
    return value;
  }

  std::string root;
  std::unique_ptr<EnvironmentOverride> config;
  std::unique_ptr<EnvironmentOverride> data;
  GlobalConfigClass global;
  std::string dataFolder;
  std::atomic<uint32_t> globalFlags{0};
  apitest::DialogRecorder dialogs;
};

TEST_F(FirstRun, AFreshUserGetsTheFilesOfTheBuildsDataFolder) {
  std::string program = utf8(global.programFolder.view());
  firstRunSetup(global, globalFlags);

  StrStore source;
  defaultFilesFolder(global.programFolder, source);
  for (const char *name : defaultFiles) {
    std::string from = u16::toUtf8(defaultFilePath(source, u16::fromUtf8(name).c_str()));
    std::string to = dataFolder + "/" + name;
    EXPECT_EQ(fsys::exists(to), fsys::exists(from)) << name;
    if (fsys::exists(from)) {
      EXPECT_EQ(testenv::readFile(to), testenv::readFile(from)) << name;
    }
  }
  EXPECT_TRUE(fsys::is_directory(dataFolder + "/Dictionary"));
  EXPECT_EQ(readText(u"InstallDirV260-x64"), program);
  EXPECT_EQ(readNumber(u"FirstTimeAfterInstallDLLV260"), 0);
  EXPECT_EQ(readNumber(u"LastUpdateFilesVersion_zirV260"), 260200);
  EXPECT_EQ(readText(u"ZazuverivEngineDLLFullPathV260-x64"), program + "/qnbvalidatorV260-x64.so");
  EXPECT_EQ(readText(u"ZazuverivEngineDLLFullPath-x64"), program + "/qnbvalidatorV260-x64.so");
  EXPECT_EQ(readText(u"EditorEXEFullPath-x64"), program + "/brd260");
  EXPECT_EQ(readText(u"EditorEXEFullPathV260-x64"), program + "/brd260");
  EXPECT_EQ(readText(u"ZazuverivEngineDLL-x64"), "qnbvalidatorV260-x64.so");
  EXPECT_EQ(readText(u"ZazuverivEngineDLLV260-x64"), "qnbvalidatorV260-x64.so");
  EXPECT_EQ(readText(u"EditorEXE-x64"), "brd260");
  EXPECT_EQ(readText(u"EditorEXEV260-x64"), "brd260");
  EXPECT_EQ(readText(u"ZazuverivEXE-x64"), "promptworker");
  EXPECT_EQ(readText(u"HTMLHelpFileV260-x64"), program + "/Documentation/Brindle.chm");
  EXPECT_EQ(utf8(engineDocumentationFolder().view()), program + "/Documentation");
  EXPECT_EQ(globalFlags.load(), 0u);
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_TRUE(dialogs.tasks.empty());
}

TEST_F(FirstRun, AnInstalledProgramCopiesItsShareFolderAndKeepsTheUsersFiles) {
  std::string prefix = installProgram();
  writeText(u"InstallDirV260-x64", prefix + "/bin/");
  fsys::create_directories(dataFolder);
  testenv::writeFile(dataFolder + "/msgidcfg.xml", "the user's filters");
  firstRunSetup(global, globalFlags);

  EXPECT_EQ(utf8(global.programFolder.view()), prefix + "/bin");
  for (const char *name : defaultFiles) {
    if (std::string(name) == "msgidcfg.xml") continue;
    EXPECT_EQ(testenv::readFile(dataFolder + "/" + name), name) << name;
  }
  EXPECT_EQ(testenv::readFile(dataFolder + "/msgidcfg.xml"), "the user's filters");
  EXPECT_FALSE(fsys::exists(dataFolder + "/msgidcfg.xml.bak"));
  EXPECT_EQ(readNumber(u"FirstTimeAfterInstallDLLV260"), 0);
}

TEST_F(FirstRun, ANewVersionRefreshesTheDefaultFilesWithBackups) {
  std::string prefix = installProgram();
  writeText(u"InstallDirV260-x64", prefix + "/bin");
  writeNumber(u"FirstTimeAfterInstallDLLV260", 0);
  writeNumber(u"LastUpdateFilesVersion_zirV260", 260100);
  fsys::create_directories(dataFolder);
  for (const char *name : {"taginsertercfg.txt", "userinsertercfg.txt", "brindleV260.cfg", "scratchpad1.txt"})
    testenv::writeFile(dataFolder + "/" + name, "old");
  firstRunSetup(global, globalFlags);

  for (const char *name : {"cssinsertercfg.txt", "javascriptinsertercfg.txt", "phpinsertercfg.txt",
                           "taginsertercfg.txt", "batchreporttemplate.css", "brindleV260.cfg"})
    EXPECT_EQ(testenv::readFile(dataFolder + "/" + name), name) << name;
  EXPECT_EQ(testenv::readFile(dataFolder + "/taginsertercfg.txt.bak"), "old");
  EXPECT_EQ(testenv::readFile(dataFolder + "/brindleV260.cfg.bak"), "old");
  // The user's own inserter list and the data files stay.
  EXPECT_EQ(testenv::readFile(dataFolder + "/userinsertercfg.txt"), "old");
  EXPECT_EQ(testenv::readFile(dataFolder + "/scratchpad1.txt"), "old");
  EXPECT_FALSE(fsys::exists(dataFolder + "/linkcheckercfg.xml"));
  EXPECT_EQ(readNumber(u"LastUpdateFilesVersion_zirV260"), 260200);
  EXPECT_EQ(globalFlags.load() & 1u, 1u);

  // The next start has nothing to do.
  globalFlags = 0;
  testenv::writeFile(dataFolder + "/brindleV260.cfg", "changed by the user");
  firstRunSetup(global, globalFlags);
  EXPECT_EQ(testenv::readFile(dataFolder + "/brindleV260.cfg"), "changed by the user");
  EXPECT_EQ(globalFlags.load(), 0u);
}

TEST_F(FirstRun, AnOlderVersionsDataComeFirst) {
  std::string prefix = installProgram();
  writeText(u"InstallDirV260-x64", prefix + "/bin");
  std::string oldInstall = root + "/old-install";
  fsys::create_directories(oldInstall);
  testenv::writeFile(oldInstall + "/scratchpad1.txt", "from the old install");
  testenv::writeFile(oldInstall + "/scratchpad2.txt", "from the old install");
  writeText(u"InstallDirV240", oldInstall + "/");
  writeText(u"InstallDirV210", root + "/older-still");
  std::string oldData = root + "/data/tarnwick-works/Brindle/24";
  fsys::create_directories(oldData);
  testenv::writeFile(oldData + "/scratchpad1.txt", "from the old data");
  testenv::writeFile(oldData + "/msgidcfg.xml", "old filters");
  fsys::create_directories(oldData + "/Dictionary");
  testenv::writeFile(oldData + "/Dictionary/custom.adu", "old words");
  testenv::writeFile(oldData + "/Dictionary/notes.txt", "not a dictionary");
  firstRunSetup(global, globalFlags);

  EXPECT_EQ(testenv::readFile(dataFolder + "/scratchpad1.txt"), "from the old data");
  EXPECT_EQ(testenv::readFile(dataFolder + "/scratchpad2.txt"), "from the old install");
  EXPECT_EQ(testenv::readFile(dataFolder + "/msgidcfg.xml"), "old filters");
  EXPECT_EQ(testenv::readFile(dataFolder + "/tidyprofiles.xml"), "tidyprofiles.xml"); // the default file
  EXPECT_EQ(testenv::readFile(dataFolder + "/Dictionary/custom.adu"), "old words");
  EXPECT_FALSE(fsys::exists(dataFolder + "/Dictionary/notes.txt"));
}

TEST_F(FirstRun, ADataFolderThatCannotBeMadeIsReportedAndTriedAgain) {
  fsys::create_directories(root + "/data");
  testenv::writeFile(root + "/data/tarnwick-works", "a file where a folder belongs");
  firstRunSetup(global, globalFlags);
  ASSERT_EQ(dialogs.tasks.size(), 1u);
  EXPECT_EQ(dialogs.tasks[0].title, u"Brindle: Program Error");
  EXPECT_EQ(dialogs.tasks[0].mainInstruction, u"Error!");
  EXPECT_EQ(dialogs.tasks[0].content, u"A serious error has occurred trying to create the directory \"" +
                                          std::u16string(global.dataFolder.view()) + u"\". Files cannot be copied.");
  EXPECT_EQ(readNumber(u"FirstTimeAfterInstallDLLV260"), 1);
  EXPECT_EQ(readNumber(u"LastUpdateFilesVersion_zirV260"), -12345);
}

} // namespace
