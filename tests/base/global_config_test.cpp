#include "base/global_config.h"

#include "base/registry_access.h"
#include "platform/registry_store.h"
#include "platform/system_info.h"
#include "platform/text.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string utf8(const StrStore &s) { return u16::toUtf8(s.view()); }
std::string utf8(const char16_t *s) { return u16::toUtf8(s); }

// Gives every test its own settings, data and temporary folders and restores the environment afterwards.
class GlobalConfigTest : public testing::Test {
protected:
  void SetUp() override {
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "TMPDIR", "PATH", "LC_ALL",
                             "LC_CTYPE", "LANG"}) {
      const char *value = std::getenv(name);
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    setenv("XDG_CONFIG_HOME", testenv::freshDir("config").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", testenv::freshDir("xdg").c_str(), 1);
    dataHome_ = testenv::freshDir("data");
    setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
    tmpDir_ = testenv::freshDir("tmp");
    setenv("TMPDIR", tmpDir_.c_str(), 1);
  }
  void TearDown() override {
    for (const Saved &s : saved_) {
      if (s.value)
        setenv(s.name, s.value->c_str(), 1);
      else
        unsetenv(s.name);
    }
  }

  // Stores the root value AppDataFolder of the current user's product key.
  static void setAppDataFolder(const registry::Value &value) {
    registry::Store store;
    ASSERT_EQ(store.openKey(registry::Root::currentUser, productRegistryKey, true), registry::Status::ok);
    ASSERT_EQ(store.writeValue(registry::Root::currentUser, productRegistryKey, u"AppDataFolder", value),
              registry::Status::ok);
  }

  std::string dataHome_;
  std::string tmpDir_;

private:
  struct Saved {
    const char *name;
    std::optional<std::string> value;
  };
  std::vector<Saved> saved_;
};

TEST_F(GlobalConfigTest, StartsWithTheInitialValues) {
  GlobalConfigClass config;
  EXPECT_FALSE(config.nodeFolder || config.jshintFolder || config.jslintFolder || config.nodeExePath ||
               config.stylesFolder || config.webView2DataFolder || config.registry || config.debugLogPath);
  EXPECT_TRUE(config.interfaceFont.isEmpty());
  EXPECT_TRUE(config.windowsVersion.isEmpty() && config.wineVersion.isEmpty());
  EXPECT_TRUE(config.appDataFolder.isEmpty() && config.dataFolder.isEmpty() && config.programFolder.isEmpty());
  EXPECT_EQ(config.appDataFolder.capacity, 128u);
  EXPECT_EQ(config.interfaceStyle, 0);
  EXPECT_EQ(config.chosenStyle, -1);
  EXPECT_EQ(config.iconTheme, 2);
  EXPECT_EQ(config.debugLogFlags, 0);
  EXPECT_EQ(config.wineState, -1);
  EXPECT_FALSE(config.dataFolderSet);
}

TEST_F(GlobalConfigTest, DataFolderFollowsTheAppDataFolderValue) {
  struct Case {
    const char *what;
    std::optional<registry::Value> value;
    bool disabled;
  };
  const Case cases[] = {
      {"missing", std::nullopt, false},
      {"none", registry::Value::ofText(u"none"), true},
      {"NONE", registry::Value::ofText(u"NONE"), true},
      {"None", registry::Value::ofText(u"None"), true},
      {"empty", registry::Value::ofText(u""), false},
      {"another text", registry::Value::ofText(u"D:\\Data"), false},
      {"none with a blank", registry::Value::ofText(u"none "), false},
      {"a number", registry::Value::ofInt32(0), false},
  };
  const std::string expected = dataHome_ + "/tarnwick-works/Brindle/26";
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    setenv("XDG_CONFIG_HOME", testenv::freshDir("config").c_str(), 1);
    if (c.value) setAppDataFolder(*c.value);
    GlobalConfigClass config;
    config.initialize();
    ASSERT_TRUE(config.registry);
    EXPECT_TRUE(config.registry->fallbackMode());
    if (c.disabled) {
      EXPECT_FALSE(config.dataFolderSet);
      EXPECT_TRUE(config.appDataFolder.isEmpty());
      EXPECT_TRUE(config.dataFolder.isEmpty());
    } else {
      EXPECT_TRUE(config.dataFolderSet);
      EXPECT_EQ(utf8(config.appDataFolder), dataHome_);
      EXPECT_EQ(utf8(config.dataFolder), expected);
    }
  }
}

TEST_F(GlobalConfigTest, InitializeNeitherCreatesTheDataFolderNorWritesTheValue) {
  GlobalConfigClass config;
  config.initialize();
  EXPECT_FALSE(std::filesystem::exists(utf8(config.dataFolder)));
  registry::Store store;
  registry::Value value;
  EXPECT_EQ(store.readValue(registry::Root::currentUser, productRegistryKey, u"AppDataFolder", value),
            registry::Status::missing);
}

TEST_F(GlobalConfigTest, DataFolderWithoutTrailingSlash) {
  setenv("XDG_DATA_HOME", (dataHome_ + "//").c_str(), 1);
  GlobalConfigClass config;
  config.initialize();
  EXPECT_EQ(utf8(config.appDataFolder), dataHome_);
  StrStore path;
  config.buildDataPath(path, u"msgidcfg.xml");
  EXPECT_EQ(utf8(path), dataHome_ + "/tarnwick-works/Brindle/26/msgidcfg.xml");
  config.buildDataPath(path, nullptr);
  EXPECT_EQ(utf8(path), dataHome_ + "/tarnwick-works/Brindle/26/");
}

TEST_F(GlobalConfigTest, ProgramFolderIsTheExecutablesFolder) {
  GlobalConfigClass config;
  config.initialize();
  std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  EXPECT_EQ(utf8(config.programFolder), exe.substr(0, exe.rfind('/')));
}

TEST_F(GlobalConfigTest, DerivedFoldersAreBuiltOnceAndKept) {
  GlobalConfigClass config;
  config.initialize();
  const std::string program = utf8(config.programFolder);
  const StrStore &jshint = config.getJSHintFolder();
  EXPECT_EQ(utf8(jshint), program + "/JSHint");
  EXPECT_EQ(utf8(config.getJSLintFolder()), program + "/JSLint");
  EXPECT_EQ(utf8(config.getStylesFolder()), program + "/Styles");
  EXPECT_EQ(utf8(config.getWebView2DataFolder()), utf8(config.dataFolder) + "/WebView2UserData");
  config.programFolder.setString(u"/elsewhere");
  EXPECT_EQ(&config.getJSHintFolder(), &jshint);
  EXPECT_EQ(utf8(config.getJSHintFolder()), program + "/JSHint");
}

TEST_F(GlobalConfigTest, NodeIsFoundOnThePathAtEveryCall) {
  const std::string plain = testenv::freshDir("plain");
  const std::string first = testenv::freshDir("bin1");
  const std::string second = testenv::freshDir("bin2");
  testenv::writeFile(plain + "/node", "not executable");
  chmod((plain + "/node").c_str(), 0644);
  testenv::writeFile(first + "/node", "#!/bin/sh\n");
  chmod((first + "/node").c_str(), 0755);
  testenv::writeFile(second + "/node", "#!/bin/sh\n");
  chmod((second + "/node").c_str(), 0755);
  // A program in a relative (or empty) entry would be taken from the current folder.
  const std::string cwd = testenv::freshDir("cwd");
  std::filesystem::create_directory(cwd + "/relative");
  testenv::writeFile(cwd + "/relative/node", "#!/bin/sh\n");
  chmod((cwd + "/relative/node").c_str(), 0755);
  testenv::writeFile(cwd + "/node", "#!/bin/sh\n");
  chmod((cwd + "/node").c_str(), 0755);
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(cwd);

  GlobalConfigClass config;
  StrStore path;
  // Relative and empty entries and entries without an executable file of that name are passed over.
  setenv("PATH", ("relative:" + plain + "::" + first + "/:" + second).c_str(), 1);
  config.getNodeExePath(path);
  std::filesystem::current_path(previous);
  EXPECT_EQ(utf8(path), first + "/node");
  ASSERT_TRUE(config.nodeExePath);
  EXPECT_EQ(utf8(*config.nodeExePath), first + "/node");
  EXPECT_EQ(utf8(config.getNodeFolder()), first);

  setenv("PATH", second.c_str(), 1);
  config.getNodeExePath(path);
  EXPECT_EQ(utf8(path), second + "/node");
  EXPECT_EQ(utf8(config.getNodeFolder()), first); // kept from its first use

  setenv("PATH", plain.c_str(), 1);
  config.getNodeExePath(path);
  EXPECT_TRUE(path.isEmpty());
  GlobalConfigClass fresh;
  EXPECT_TRUE(fresh.getNodeFolder().isEmpty());
}

TEST_F(GlobalConfigTest, NodeExePathLeavesTheEnvironmentAlone) {
  unsetenv("NODE_SKIP_PLATFORM_CHECK");
  GlobalConfigClass config;
  StrStore path;
  config.getNodeExePath(path);
  EXPECT_EQ(std::getenv("NODE_SKIP_PLATFORM_CHECK"), nullptr);
}

TEST_F(GlobalConfigTest, TempFolderIsThePrivateFolder) {
  const std::string expected = tmpDir_ + "/tarnwick-works-" + std::to_string(getuid());
  StrStore folder(u"old");
  EXPECT_TRUE(GlobalConfigClass::getTempFolder(folder));
  EXPECT_EQ(utf8(folder), expected);
  struct stat info;
  ASSERT_EQ(stat(expected.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);

  setenv("TMPDIR", (tmpDir_ + "/").c_str(), 1);
  EXPECT_TRUE(GlobalConfigClass::getTempFolder(folder));
  EXPECT_EQ(utf8(folder), expected);

  const std::string file = testenv::freshDir("notafolder") + "/file";
  testenv::writeFile(file, "x");
  setenv("TMPDIR", file.c_str(), 1);
  EXPECT_FALSE(GlobalConfigClass::getTempFolder(folder));
  EXPECT_TRUE(folder.isEmpty());
}

TEST_F(GlobalConfigTest, NeverWineAndTheDefaultFont) {
  GlobalConfigClass config;
  EXPECT_EQ(utf8(config.getInterfaceFont().c_str()), "Segoe UI");
  EXPECT_EQ(config.wineState, 0);
  EXPECT_FALSE(config.isWine());
  EXPECT_TRUE(config.wineVersion.isEmpty());

  GlobalConfigClass chosen;
  chosen.interfaceFont.setString(u"Noto Sans");
  EXPECT_EQ(utf8(chosen.getInterfaceFont().c_str()), "Noto Sans");
}

TEST_F(GlobalConfigTest, VersionTextFromAKernelRelease) {
  const struct {
    const char16_t *release;
    const char *expected;
  } cases[] = {
      {u"6.1.0-18-amd64", "6.1.0.18"},
      {u"5.15.0-1051-azure", "5.15.0.1051"},
      {u"4.19.0", "4.19.0.0"},
      {u"6.8", "6.8.0.0"},
      {u"6.8.0-rc3", "6.8.0.0"},
      {u"6.1-amd64", "6.1.0.0"},
      {u"6.6.7+rpt-rpi-v8", "6.6.7.0"},
      {u"1.2.3.4.5", "1.2.3.4"},
      {u"99999999999.1", "2147483647.1.0.0"},
      {u"", "failed to get version info"},
      {u"v6.1", "failed to get version info"},
  };
  for (const auto &c : cases) {
    StrStore out(u"old");
    GlobalConfigClass::formatVersionText(c.release, out);
    EXPECT_EQ(utf8(out), c.expected) << utf8(c.release);
  }
}

TEST_F(GlobalConfigTest, WindowsVersionComesFromTheKernelAndIsKept) {
  GlobalConfigClass config;
  StrStore expected;
  GlobalConfigClass::formatVersionText(sysinfo::kernelRelease(), expected);
  StrStore out;
  config.getWindowsVersion(out);
  EXPECT_EQ(utf8(out), utf8(expected));
  config.windowsVersion.setString(u"1.2.3.4");
  config.getWindowsVersion(out);
  EXPECT_EQ(utf8(out), "1.2.3.4");
}

TEST_F(GlobalConfigTest, InterfaceStyleFallsBackWhenItCannotBeLoaded) {
  GlobalConfigClass config;
  config.initialize();
  int calls = 0;
  std::string folderSeen;
  auto loader = [&](bool result) {
    return [&, result](int32_t style, const StrStore &folder) {
      ++calls;
      folderSeen = utf8(folder);
      EXPECT_EQ(style, 2);
      return result;
    };
  };

  config.applyInterfaceStyle(loader(false)); // style 0: nothing to load
  EXPECT_EQ(calls, 0);

  config.interfaceStyle = 2;
  config.applyInterfaceStyle(loader(true));
  EXPECT_EQ(config.interfaceStyle, 2);
  EXPECT_EQ(folderSeen, utf8(config.programFolder) + "/Styles");
  config.applyInterfaceStyle(loader(false));
  EXPECT_EQ(config.interfaceStyle, 0);
  EXPECT_EQ(calls, 2);

  config.interfaceStyle = 1;
  config.applyInterfaceStyle(nullptr);
  EXPECT_EQ(config.interfaceStyle, 0);
}

TEST_F(GlobalConfigTest, InitUtf8LocaleRecordsTheUsersLocaleAndKeepsTheProcessLocale) {
  const std::string before = std::setlocale(LC_ALL, nullptr);
  const struct {
    const char *lcAll, *lcCtype, *lang, *expected;
  } cases[] = {
      {nullptr, nullptr, "de_DE.UTF-8", "de_DE.UTF-8"},
      {"fr_FR.UTF-8", "it_IT.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"},
      {"", "it_IT.UTF-8", "de_DE.UTF-8", "it_IT.UTF-8"},
      {nullptr, nullptr, nullptr, "C"},
  };
  for (const auto &c : cases) {
    auto set = [](const char *name, const char *value) {
      if (value)
        setenv(name, value, 1);
      else
        unsetenv(name);
    };
    set("LC_ALL", c.lcAll);
    set("LC_CTYPE", c.lcCtype);
    set("LANG", c.lang);
    GlobalConfigClass::initUtf8Locale();
    StrStore name;
    GlobalConfigClass::getLocaleName(name);
    EXPECT_EQ(utf8(name), c.expected);
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);
  }
}

TEST_F(GlobalConfigTest, UserAgentTexts) {
  const struct {
    uint32_t flags;
    const char *expected;
  } texts[] = {
      {0, ""},
      {GlobalConfigClass::agentFullName, ""},
      {GlobalConfigClass::agentText, "Brindle/26.0200 (+https://www.tarnwickworks.example/)"},
      {GlobalConfigClass::agentText | GlobalConfigClass::agentFullName,
       "Brindle Professional (https://www.tarnwickworks.example/)"},
  };
  for (const auto &t : texts) {
    StrStore out(u"old");
    GlobalConfigClass::getUserAgentText(out, t.flags);
    EXPECT_EQ(utf8(out), t.expected) << t.flags;
  }
  EXPECT_EQ(utf8(GlobalConfigClass::getGeneratedByBanner()),
            "Generated by Brindle Professional 2026/v26.0200 (https://www.tarnwickworks.example/)");
  EXPECT_EQ(utf8(GlobalConfigClass::getPlatformName()), "Linux64");
}

TEST_F(GlobalConfigTest, UserAgentForARequest) {
  const std::string browser = "Mozilla/5.0 (Windows NT 10.0; WOW64; Trident/7.0; rv:11.0) like Gecko";
  const std::string product = "Brindle/26.0200 (+https://www.tarnwickworks.example/)";
  const StrStore configured(u"MyAgent/1.0");
  const StrStore empty(u"");
  const struct {
    const StrStore *agent;
    const char16_t *url;
    std::string expected;
  } cases[] = {
      {nullptr, u"https://www.linkedin.com/in/someone", browser},
      {nullptr, u"HTTPS://WWW.LinkedIn.COM/", browser},
      {&configured, u"https://www.linkedin.com", browser},
      {&empty, u"http://user:pw@www.linkedin.com:8080/x?y#z", browser},
      {nullptr, u"https://linkedin.com/", product},
      {nullptr, u"https://uk.linkedin.com/", product},
      {nullptr, u"https://notwww.linkedin.com/", product},
      {nullptr, u"https://www.linkedin.com.other.example/", product},
      {nullptr, u"https://other.example/?next=https://www.linkedin.com/", product},
      {nullptr, u"https://other.example/", product},
      {nullptr, u"www.linkedin.com", product},
      {nullptr, u"", product},
      {nullptr, nullptr, product},
      {&configured, u"https://other.example/", "MyAgent/1.0"},
      {&configured, nullptr, "MyAgent/1.0"},
      {&empty, u"https://other.example/", ""},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(utf8(GlobalConfigClass::getUserAgent(c.agent, c.url)), c.expected) << (c.url ? utf8(c.url) : "null");
  }
}

} // namespace
