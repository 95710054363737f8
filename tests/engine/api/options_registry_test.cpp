// A configuration's engine options in the settings registry: the first read of a fresh user, the values written
// back, the fix-ups, the default user's values, the writer and the protected proxy credentials.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "api_test_support.h"
#include "base/exception.h"
#include "base/registry_access.h"
#include "engine/api/config_class.h"
#include "engine/api/engine_globals.h"
#include "engine/api/first_run.h"
#include "engine/api/options_registry.h"
#include "engine/config/cfg_store.h"
#include "platform/registry_store.h"
#include "platform/text.h"
#include "support/test_env.h"

using apitest::utf8;
using registry::Root;
using registry::Status;
using registry::Value;
using registry::ValueType;

namespace {

const std::u16string kProductKey = productRegistryKey;
const std::u16string kOptionsKey = kProductKey + u"\\Zazuveriv DLL";

std::u16string key(std::u16string_view subkey) { return kOptionsKey + u"\\" + std::u16string(subkey); }
std::string text(const StrStore &s) { return utf8(s.view()); }

// An expected value of the registry: a 32-bit number, a 64-bit number or a text.
struct Expected {
  const char16_t *subkey;
  const char16_t *name;
  ValueType type;
  int64_t number = 0;
  std::u16string text;
};
Expected d(const char16_t *subkey, const char16_t *name, uint32_t number) {
  return {subkey, name, ValueType::int32, static_cast<int32_t>(number), {}};
}
Expected s(const char16_t *subkey, const char16_t *name, std::u16string value) {
  return {subkey, name, ValueType::text, 0, std::move(value)};
}

// Every test runs with an empty registry of its own, an empty data folder, no sounds and no programs on PATH.
class OptionsRegistryTest : public testing::Test {
protected:
  void SetUp() override {
    // The remembered name of the program export file is filled once per process, from the registry it first meets;
    // let that be the test program's own registry rather than the fresh one of a test here.
    loadProgramExportFileName();
    setTipFormPosition(StrStore()); // the tip window's place belongs to the process, not to a test's registry
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS", "PATH"}) {
      const char *value = std::getenv(name);
      saved_.push_back({name, value ? value : "", value != nullptr});
    }
    freshRegistry();
    systemDir_ = testenv::freshDir("xdgsystem");
    setenv("XDG_CONFIG_DIRS", systemDir_.c_str(), 1);
    setenv("XDG_DATA_HOME", testenv::freshDir("data").c_str(), 1);
    setenv("XDG_DATA_DIRS", testenv::freshDir("share").c_str(), 1);
    binDir_ = testenv::freshDir("bin");
    setenv("PATH", binDir_.c_str(), 1);
    globals_ = std::make_unique<EngineGlobals>();
  }
  void TearDown() override {
    globals_.reset();
    for (const Saved &saved : saved_) {
      if (saved.set)
        setenv(saved.name, saved.value.c_str(), 1);
      else
        unsetenv(saved.name);
    }
  }

  // Points the current user's registry at a new, empty database.
  void freshRegistry() { setenv("XDG_CONFIG_HOME", testenv::freshDir("config").c_str(), 1); }

  std::unique_ptr<ConfigClass> newConfiguration() { return std::make_unique<ConfigClass>(*globals_); }

  static void setUser(std::u16string_view path, std::u16string_view name, const Value &value) {
    registry::Store store;
    ASSERT_EQ(store.openKey(Root::currentUser, path, true), Status::ok) << store.lastError();
    ASSERT_EQ(store.writeValue(Root::currentUser, path, name, value), Status::ok) << store.lastError();
  }
  static bool userValue(std::u16string_view path, std::u16string_view name, Value &value) {
    registry::Store store;
    return store.readValue(Root::currentUser, path, name, value) == Status::ok;
  }
  static std::vector<std::u16string> valueNames(std::u16string_view path) {
    registry::Store store;
    std::vector<std::u16string> names;
    store.valueNames(Root::currentUser, path, names);
    return names;
  }
  void setDefaultUser(std::u16string_view path, std::u16string_view name, const Value &value) {
    mkdir((systemDir_ + "/tarnwick-works").c_str(), 0755);
    registry::Store writer(systemDir_ + "/tarnwick-works/registry-default-user.sqlite");
    ASSERT_EQ(writer.openKey(Root::currentUser, path, true), Status::ok) << writer.lastError();
    ASSERT_EQ(writer.writeValue(Root::currentUser, path, name, value), Status::ok);
  }
  // An executable file called name in the folder on PATH.
  std::string addProgram(const std::string &name) {
    const std::string path = binDir_ + "/" + name;
    testenv::writeFile(path, "#!/bin/sh\n");
    chmod(path.c_str(), 0755);
    return path;
  }

  std::string dataFolder() const { return text(globals_->dataFolder); }

  std::unique_ptr<EngineGlobals> globals_;
  std::string systemDir_;
  std::string binDir_;

private:
  struct Saved {
    const char *name;
    std::string value;
    bool set;
  };
  std::vector<Saved> saved_;
};

TEST_F(OptionsRegistryTest, AFreshUserKeepsTheDefaultsAndGetsThemWrittenBack) {
  auto config = newConfiguration();
  ASSERT_EQ(readEngineOptionsFromRegistry(*config, *globals_), 0);

  EXPECT_EQ(config->validator.outputFlags, 0x3DE0076Bu);
  EXPECT_EQ(config->validator.validatorFlags2, 0x3F8D8000u);
  EXPECT_TRUE(config->validator.errorsOrWarningsSound.isEmpty()); // the desktop has no sounds here
  EXPECT_EQ(text(config->general.defaultConfigurationFile), dataFolder() + "/brindleV260.cfg");
  EXPECT_EQ(text(config->general.messageFilterFile), dataFolder() + "/msgidcfg.xml");
  EXPECT_EQ(text(config->linkChecking.pathMapFile), dataFolder() + "/linkcheckercfg.xml");
  EXPECT_EQ(text(config->tidy.profilesFile), dataFolder() + "/tidyprofiles.xml");
  EXPECT_TRUE(config->tidy.programPath.isEmpty()); // nothing on PATH
  EXPECT_TRUE(config->nsgmls.programPath.isEmpty());
  StrStore defaultFiles;
  defaultFilesFolder(globals_->programFolder, defaultFiles);
  EXPECT_EQ(text(config->nsgmls.pubtextFolder), text(defaultFiles) + "/pubtext"); // the catalogues' folder
  EXPECT_EQ(config->linkChecking.maxDnsThreads, 15);

  Value version;
  ASSERT_TRUE(userValue(kProductKey, u"Version", version));
  EXPECT_EQ(utf8(version.text), "2026");

  const std::u16string jslArguments = config->javaScriptLint.arguments.c_str();
  const std::vector<Expected> expected = {
      d(u"Logging", u"Flags40", 0x1FFF4),
      s(u"Tools", u"DefaultTimeFormat", u"hh':'mm':'ss tt"),
      s(u"Tools", u"DefaultDateFormat", u"ddd',' MMM dd yyyy"),
      d(u"Tools", u"Flags40", 0x7FFF),
      d(u"Tools", u"ConvertToolFileType", 1),
      d(u"General", u"GlobalFlagsV260", 0),
      d(u"General", u"Flags40", 0x3FFC0005),
      d(u"General", u"UFSecurityFlags", 0),
      s(u"General", u"OutputViewer", u"xdg-open"),
      d(u"Zazuveriv", u"EntityFlags40", 0x3FFE000F),
      d(u"Zazuveriv", u"OutputFlags40", 0x3DE0076B),
      d(u"Zazuveriv", u"ZazuverivFlags40", 0x3B01C916),
      d(u"Zazuveriv", u"ZazuverivFlags250", 0x3F8D8000),
      d(u"Zazuveriv", u"ZazuverivFlags3", 0xFFF7),
      d(u"Zazuveriv", u"DOCTYPE_HTML5", 0),
      d(u"Zazuveriv", u"StyleCheckerFlagsV50", 0x3FFF0001),
      d(u"Zazuveriv", u"ProgramFlags40", 0x7FFFFFFF),
      d(u"Zazuveriv", u"ProgramFlags240", 0x7FFFFFFF),
      d(u"Zazuveriv", u"ProgramFlags3V45", 0x7FFFFFFF),
      d(u"Zazuveriv", u"ProgramFlags4V45", 0x7FFFFFFF),
      d(u"Zazuveriv", u"ProgramFlags5V45", 0x7FFFFFFF),
      d(u"Zazuveriv", u"ProgramFlags6V45", 0x7FFFFFFF),
      d(u"Zazuveriv", u"ProgramFlags50040", 0x7FFFFFFF),
      d(u"Zazuveriv", u"CSSCheckerFlagsV180", 0x00FFFB9F),
      d(u"Zazuveriv", u"CSSCheckerFlags2", 0x7FFFFFFF),
      d(u"Zazuveriv", u"JSONCheckerFlags", 0xFFFF),
      d(u"Zazuveriv", u"MaxMisspelledWordsInMessage", 50),
      s(u"Zazuveriv", u"RepeatedWordsAllow", u""),
      s(u"Zazuveriv", u"ErrorsOrWarningsSound", u""),
      s(u"Zazuveriv", u"NoErrorsOrWarningsSound", u""),
      d(u"Zazuveriv", u"LineLength", 70),
      d(u"Zazuveriv", u"MaximumErrors", 20),
      d(u"Zazuveriv", u"MaximumWarnings", 30),
      d(u"Interface", u"TipFlagsDLL", 0x3FFFFFFF),
      s(u"Interface", u"TipFormPosition", u""),
      s(u"Interface", u"EngineOptionsFormPosition", u""),
      d(u"Link Checking", u"Flags", 0x7FFF),
      d(u"Link Checking", u"RedirLinkMessageType", 2),
      d(u"Link Checking", u"HTTPTimeoutInt", 30),
      d(u"Link Checking", u"LinkCheckWaitTime", 0),
      d(u"Link Checking", u"HTTPMaxSimultaneousLinkChecks", 15),
      d(u"Link Checking", u"DNSMaxSimultaneousThreads", 15),
      s(u"Link Checking", u"ExcludeFilter", u""),
      s(u"Link Checking", u"AlwaysBadFilter", u""),
      s(u"Link Checking", u"AlwaysGoodFilter", u""),
      d(u"Link Checking", u"ResponseTimeFast", 1000),
      d(u"Link Checking", u"ResponseTimeSlow", 3000),
      d(u"Network", u"Flags40", 32766),
      s(u"Network", u"HTTPProxy", u""),
      s(u"Network", u"HTTPProxyPort", u"80"),
      s(u"JavaScript", u"GeneralArguments", jslArguments),
      s(u"JavaScript", u"ActiveProfile", u"Default"),
      d(u"JavaScript", u"Flags", 0x3FFE0000),
      d(u"JavaScript", u"TimeoutSeconds", 20),
      s(u"Nsgmls", u"GeneralArguments", u"-E20"),
      s(u"Nsgmls", u"ActiveProfile", u"Default"),
      d(u"Nsgmls", u"Flags", 0x3FFF0000),
      d(u"Nsgmls", u"TimeoutSeconds", 20),
      s(u"JSHint", u"OptionsNodeJS", u"--browser=true --devel=true --esversion=11"),
      d(u"JSHint", u"Flags", 0xFFFF),
      d(u"JSHint", u"TimeoutSeconds", 20),
      s(u"JSLint", u"OptionsNodeJS", u"--browser --devel --white --this --single"),
      d(u"JSLint", u"Flags", 0x3FFF0000),
      d(u"JSLint", u"TimeoutSeconds", 20),
      s(u"PHP", u"GeneralArguments", u"-l -d display_errors=on -d log_errors=off"),
      d(u"PHP", u"Flags", 0x3FFF0000),
      d(u"PHP", u"TimeoutSeconds", 20),
      d(u"Mobile", u"Flags", 0x3FFF0000),
      d(u"Security", u"Flags", 0x3FFF0000),
      s(u"Search Engine", u"KeywordExcludelist", defaultKeywordExcludeList),
      d(u"Search Engine", u"Flags", 0x3FFF0000),
      d(u"Search Engine", u"KeywordMaxWords", 20),
      s(u"Tidy", u"TidyProfilesPathV260", u16::fromUtf8(dataFolder() + "/tidyprofiles.xml")),
      s(u"Tidy", u"ActiveProfile", u"Default"),
      s(u"Tidy", u"ToolActiveProfile", u"Default"),
      s(u"Tidy", u"ToolForceOutput", u"-"),
      s(u"Tidy", u"ToolDOCTYPE", u"auto"),
      s(u"Tidy", u"ToolLastSaveAsDir", u""),
      d(u"Tidy", u"Flags", 0x0FFF0000),
      d(u"Tidy", u"TimeoutSeconds", 20),
      d(u"Tidy", u"FormTop", 20),
      d(u"Tidy", u"FormLeft", 20),
      d(u"Tidy", u"FormWidth", 900),
      d(u"Tidy", u"FormHeight", 700),
      d(u"Tidy", u"ToolIndent", 2),
      d(u"Tidy", u"ToolWrap", 128),
  };
  for (const Expected &e : expected) {
    Value value;
    const std::string label = utf8(e.subkey) + "\\" + utf8(e.name);
    ASSERT_TRUE(userValue(key(e.subkey), e.name, value)) << label;
    EXPECT_EQ(value.type, e.type) << label;
    if (e.type == ValueType::text)
      EXPECT_EQ(utf8(value.text), utf8(e.text)) << label;
    else
      EXPECT_EQ(value.number, e.number) << label;
  }
  // Exactly these values exist: the other values (file and program paths, the proxy credentials) stay absent.
  for (const char16_t *subkey : {u"Logging", u"Tools", u"General", u"Zazuveriv", u"Interface", u"Link Checking",
                                 u"Network", u"JavaScript", u"Nsgmls", u"JSHint", u"JSLint", u"PHP", u"Mobile",
                                 u"Security", u"Search Engine", u"Tidy"}) {
    size_t count = 0;
    for (const Expected &e : expected) count += std::u16string_view(e.subkey) == subkey;
    EXPECT_EQ(valueNames(key(subkey)).size(), count) << utf8(subkey);
  }

  // A second read finds every value and writes nothing more.
  auto second = newConfiguration();
  EXPECT_EQ(readEngineOptionsFromRegistry(*second, *globals_), 0);
  EXPECT_EQ(valueNames(key(u"Zazuveriv")).size(), 24u);
}

TEST_F(OptionsRegistryTest, WhatOneWritesAnotherReads) {
  auto source = newConfiguration();
  ASSERT_EQ(readEngineOptionsFromRegistry(*source, *globals_), 0);
  ConfigClass &c = *source;
  c.validator.outputFlags = 0x81000001;
  c.validator.validatorFlags2 = 0x80000000;
  c.validator.programFlags500 = 0xFFFFFFFF;
  c.validator.repeatedWordsAllow.setString(u"the,that");
  c.validator.errorsOrWarningsSound.setString(u"/sounds/bad.oga");
  c.validator.doctypeHtml5 = -1;
  c.log.flags = 0x8000000F;
  c.log.logFile.setString(u"/logs/log.txt");
  c.tools.dateFormat.setString(u"yyyy");
  c.tools.convertLineEnds = 3;
  c.general.flags = 0x80000001;
  c.general.defaultConfigurationFile.setString(u"/cfg/my.cfg");
  c.general.userFunctionsFile2.setString(u"/cfg/uf2");
  c.general.lastExportFile.setString(u"/cfg/export.xml");
  globals_->engineFlags2 = 0x80000004;
  c.tipFlags = 0x80000000;
  setTipFormPosition(StrStore(u"1,2,3,4"));
  c.optionsDialogPlace.setString(u"5,6,7,8");
  c.linkChecking.waitTime = 0x300000001LL;
  c.linkChecking.flags = 0xFFFFFFFF;
  c.linkChecking.alwaysBadFilter.setString(u"*bad*");
  c.linkChecking.maxDnsThreads = 40;
  c.linkChecking.pathMapFile.setString(u"/maps/linkcheckercfg.xml");
  c.network.networkFlags = 1;
  c.network.proxyHost.setString(u"proxy.example");
  c.network.proxyUserName.setString(u"user-Qx7");
  c.network.proxyPassword.setString(u"Zq9-secret-pw");
  c.javaScriptLint.programPath.setString(u"/opt/jsl/jsl");
  c.nsgmls.pubtextFolder.setString(u"/opt/sp/pubtext");
  c.jshint.timeoutSeconds = 45;
  c.jslint.flags = 0x80000001;
  c.php.programPath.setString(u"/usr/bin/php");
  c.mobileFlags = static_cast<int32_t>(0x80010000);
  c.securityFlags = 0;
  c.searchEngine.keywordMaxWords = 0x7FFFFFFFFFLL;
  c.tidy.programPath.setString(u"/usr/bin/tidy");
  c.tidy.toolLeft = -5;
  c.tidy.toolLastSaveAsFolder.setString(u"/out");
  ASSERT_EQ(writeEngineOptionsToRegistry(&c, *globals_), 0);

  Value value;
  ASSERT_TRUE(userValue(key(u"Link Checking"), u"LinkCheckWaitTime", value));
  EXPECT_EQ(value.type, ValueType::int64);
  ASSERT_TRUE(userValue(key(u"Search Engine"), u"KeywordMaxWords", value));
  EXPECT_EQ(value.type, ValueType::int64);
  ASSERT_TRUE(userValue(key(u"Zazuveriv"), u"OutputFlags40", value));
  EXPECT_EQ(value.type, ValueType::int32);
  EXPECT_EQ(static_cast<uint32_t>(value.number), 0x81000001u);
  ASSERT_TRUE(userValue(key(u"General"), u"ConfigProgramExportFileNameV260", value));

  // Another engine state of the same user, with registry objects of its own.
  globals_->engineFlags2 = 0;
  setTipFormPosition(StrStore());
  EngineGlobals other;
  ConfigClass target(other);
  ASSERT_EQ(readEngineOptionsFromRegistry(target, other), 0);
  EXPECT_EQ(target.validator.outputFlags, 0x81000001u);
  EXPECT_EQ(target.validator.validatorFlags2, 0x80000000u);
  EXPECT_EQ(target.validator.programFlags500, 0xFFFFFFFFu);
  EXPECT_TRUE(target.validator.isRepeatedWordAllowed(StrStore(u"THAT")));
  EXPECT_EQ(text(target.validator.errorsOrWarningsSound), "/sounds/bad.oga");
  EXPECT_EQ(target.validator.doctypeHtml5, -1);
  EXPECT_EQ(target.log.flags, 0x8000000Fu);
  EXPECT_EQ(text(target.log.logFile), "/logs/log.txt");
  EXPECT_EQ(text(target.tools.dateFormat), "yyyy");
  EXPECT_EQ(target.tools.convertLineEnds, 3);
  EXPECT_EQ(target.general.flags, 0x80000001u);
  EXPECT_EQ(text(target.general.defaultConfigurationFile), "/cfg/my.cfg");
  EXPECT_EQ(text(target.general.userFunctionsFile2), "/cfg/uf2");
  EXPECT_EQ(text(target.general.lastExportFile), "/cfg/export.xml");
  EXPECT_EQ(other.engineFlags2.load(), 0x80000004u);
  EXPECT_EQ(target.tipFlags, 0x80000000u);
  EXPECT_EQ(text(tipFormPosition()), "1,2,3,4");
  EXPECT_EQ(text(target.optionsDialogPlace), "5,6,7,8");
  EXPECT_EQ(target.linkChecking.waitTime, 0x300000001LL);
  EXPECT_EQ(target.linkChecking.flags, 0xFFFFFFFFu);
  EXPECT_EQ(text(target.linkChecking.alwaysBadFilter), "*bad*");
  EXPECT_EQ(target.linkChecking.maxDnsThreads, 40);
  EXPECT_EQ(text(target.linkChecking.pathMapFile), "/maps/linkcheckercfg.xml");
  EXPECT_EQ(target.network.networkFlags, 1);
  EXPECT_EQ(text(target.network.proxyHost), "proxy.example");
  EXPECT_EQ(text(target.network.proxyUserName), "user-Qx7");
  EXPECT_EQ(text(target.network.proxyPassword), "Zq9-secret-pw");
  EXPECT_EQ(text(target.javaScriptLint.programPath), "/opt/jsl/jsl");
  EXPECT_EQ(text(target.nsgmls.pubtextFolder), "/opt/sp/pubtext");
  EXPECT_EQ(target.jshint.timeoutSeconds, 45);
  EXPECT_EQ(target.jslint.flags, 0x80000001u);
  EXPECT_EQ(text(target.php.programPath), "/usr/bin/php");
  EXPECT_EQ(static_cast<uint32_t>(target.mobileFlags), 0x80010000u);
  EXPECT_EQ(target.securityFlags, 0);
  EXPECT_EQ(target.searchEngine.keywordMaxWords, 0x7FFFFFFFFFLL);
  EXPECT_EQ(text(target.tidy.programPath), "/usr/bin/tidy");
  EXPECT_EQ(target.tidy.toolLeft, -5);
  EXPECT_EQ(text(target.tidy.toolLastSaveAsFolder), "/out");
}

TEST_F(OptionsRegistryTest, FixUpsAfterReading) {
  struct Row {
    const char16_t *subkey;
    const char16_t *name;
    Value stored;
    std::string expected;                         // the field afterwards, as text
    std::string (*field)(const ConfigClass &);    // reads the field
  };
  const std::string data = dataFolder();
  auto outputFlags = [](const ConfigClass &c) { return std::to_string(c.validator.outputFlags); };
  auto validatorFlags2 = [](const ConfigClass &c) { return std::to_string(c.validator.validatorFlags2); };
  auto dnsThreads = [](const ConfigClass &c) { return std::to_string(c.linkChecking.maxDnsThreads); };
  auto configurationFile = [](const ConfigClass &c) { return text(c.general.defaultConfigurationFile); };
  auto messageFilterFile = [](const ConfigClass &c) { return text(c.general.messageFilterFile); };
  auto pathMapFile = [](const ConfigClass &c) { return text(c.linkChecking.pathMapFile); };
  auto jslArguments = [](const ConfigClass &c) { return text(c.javaScriptLint.arguments); };
  auto pubtext = [](const ConfigClass &c) { return text(c.nsgmls.pubtextFolder); };
  auto profilesFile = [](const ConfigClass &c) { return text(c.tidy.profilesFile); };
  const Row rows[] = {
      {u"Zazuveriv", u"OutputFlags40", Value::ofInt32(0), "16777216", outputFlags},
      {u"Zazuveriv", u"OutputFlags40", Value::ofText(u"2"), "16777218", outputFlags},
      {u"Zazuveriv", u"ZazuverivFlags250", Value::ofInt32(-1), "4294967279", validatorFlags2},
      {u"Link Checking", u"DNSMaxSimultaneousThreads", Value::ofInt32(80), "50", dnsThreads},
      {u"Link Checking", u"DNSMaxSimultaneousThreads", Value::ofInt32(-3), "0", dnsThreads},
      {u"Link Checking", u"DNSMaxSimultaneousThreads", Value::ofInt32(50), "50", dnsThreads},
      {u"General", u"DefaultConfigurationFileNameV260", Value::ofText(u"\\my.cfg"), data + "/my.cfg",
       configurationFile},
      {u"General", u"DefaultConfigurationFileNameV260", Value::ofText(u"\\\\server\\share\\x.cfg"),
       "\\\\server\\share\\x.cfg", configurationFile},
      {u"General", u"DefaultConfigurationFileNameV260", Value::ofText(u""), data + "/brindleV260.cfg",
       configurationFile},
      {u"General", u"DefaultConfigurationFileNameV260", Value::ofText(u"/etc/x.cfg"), "/etc/x.cfg",
       configurationFile},
      {u"General", u"DefaultMsgIDConfigurationFileNameV260", Value::ofText(u""), data + "/msgidcfg.xml",
       messageFilterFile},
      {u"Link Checking", u"DefaultConfigFileNameV260", Value::ofText(u""), data + "/linkcheckercfg.xml",
       pathMapFile},
      {u"JavaScript", u"GeneralArguments", Value::ofText(u"-a -process x -process \"%FILE%\""),
       "-a --process x --process \"%FILE%\"", jslArguments},
      {u"Nsgmls", u"pubtextFolderV260-x64", Value::ofText(u"/sp/pubtext/"), "/sp/pubtext", pubtext},
      {u"Nsgmls", u"pubtextFolderV260-x64", Value::ofText(u"C:\\SP\\pubtext\\"), "C:\\SP\\pubtext", pubtext},
      {u"Tidy", u"TidyProfilesPathV260", Value::ofText(u"/mine/tidyprofiles.xml"), "/mine/tidyprofiles.xml",
       profilesFile},
  };
  for (const Row &row : rows) {
    freshRegistry();
    const std::string label = utf8(row.subkey) + "\\" + utf8(row.name);
    setUser(key(row.subkey), row.name, row.stored);
    auto config = newConfiguration();
    EXPECT_EQ(readEngineOptionsFromRegistry(*config, *globals_), 0) << label;
    EXPECT_EQ(row.field(*config), row.expected) << label;
    // The fix-up is the configuration's; the registry keeps what it held.
    Value after;
    ASSERT_TRUE(userValue(key(row.subkey), row.name, after)) << label;
    EXPECT_EQ(after.type, row.stored.type) << label;
    EXPECT_EQ(after.number, row.stored.number) << label;
    EXPECT_EQ(utf8(after.text), utf8(row.stored.text)) << label;
  }
}

TEST_F(OptionsRegistryTest, TheDefaultUsersValuesAreTaken) {
  setDefaultUser(key(u"Zazuveriv"), u"MaximumErrors", Value::ofInt32(77));
  setDefaultUser(key(u"Tidy"), u"ToolDOCTYPE", Value::ofText(u"html5"));
  setDefaultUser(key(u"General"), u"OutputFileV260", Value::ofText(u"/shared/output.txt"));
  setUser(key(u"Zazuveriv"), u"MaximumWarnings", Value::ofInt32(5));
  setDefaultUser(key(u"Zazuveriv"), u"MaximumWarnings", Value::ofInt32(6));
  auto config = newConfiguration();
  ASSERT_EQ(readEngineOptionsFromRegistry(*config, *globals_), 0);
  EXPECT_EQ(config->validator.maximumErrors, 77);
  EXPECT_EQ(config->validator.maximumWarnings, 5); // the user's own value wins
  EXPECT_EQ(text(config->tidy.toolDoctype), "html5");
  EXPECT_EQ(text(config->general.outputFile), "/shared/output.txt");
  Value value;
  ASSERT_TRUE(userValue(key(u"Zazuveriv"), u"MaximumErrors", value));
  EXPECT_EQ(value.number, 77);
  ASSERT_TRUE(userValue(key(u"Tidy"), u"ToolDOCTYPE", value));
  EXPECT_EQ(utf8(value.text), "html5");
  EXPECT_FALSE(userValue(key(u"General"), u"OutputFileV260", value)); // paths are not copied
}

TEST_F(OptionsRegistryTest, OnlyTheDefaultConfigurationWrites) {
  auto config = newConfiguration();
  config->configurationFlags |= ConfigClass::notDefault;
  EXPECT_EQ(writeEngineOptionsToRegistry(config.get(), *globals_), 1);
  EXPECT_EQ(writeEngineOptionsToRegistry(nullptr, *globals_), 1);
  registry::Store store;
  EXPECT_EQ(store.openKey(Root::currentUser, kOptionsKey, false), Status::missing);
  // Reading is not restricted.
  EXPECT_EQ(readEngineOptionsFromRegistry(*config, *globals_), 0);
  EXPECT_EQ(store.openKey(Root::currentUser, key(u"Tidy"), false), Status::ok);
}

TEST_F(OptionsRegistryTest, ProxyCredentialsAreStoredOnlyProtected) {
  auto config = newConfiguration();
  config->network.proxyUserName.setString(u"proxy-user-Qx7");
  config->network.proxyPassword.setString(u"Zq9-secret-pw");
  ASSERT_EQ(writeEngineOptionsToRegistry(config.get(), *globals_), 0);

  Value stored;
  ASSERT_TRUE(userValue(key(u"Network"), u"HTTPProxyPassword", stored));
  EXPECT_EQ(utf8(stored.text).find("Zq9"), std::string::npos);
  EXPECT_FALSE(stored.text.empty());

  // Nothing of the store's files holds either text in the clear, in UTF-8 or in UTF-16.
  const std::string folder = std::filesystem::path(registry::Store::databaseFile(Root::currentUser)).parent_path();
  int files = 0;
  for (const auto &entry : std::filesystem::directory_iterator(folder)) {
    const std::string bytes = testenv::readFile(entry.path().string());
    ++files;
    for (const char16_t *secret : {u"Zq9-secret-pw", u"proxy-user-Qx7"}) {
      const std::string utf8Form = utf8(secret);
      std::string utf16Form;
      for (char16_t unit : std::u16string_view(secret)) {
        utf16Form += static_cast<char>(unit & 0xFF);
        utf16Form += static_cast<char>(unit >> 8);
      }
      EXPECT_EQ(bytes.find(utf8Form), std::string::npos) << entry.path();
      EXPECT_EQ(bytes.find(utf16Form), std::string::npos) << entry.path();
    }
    struct stat st;
    ASSERT_EQ(stat(entry.path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << entry.path(); // the user's alone
  }
  EXPECT_GE(files, 1);

  auto reader = newConfiguration();
  ASSERT_EQ(readEngineOptionsFromRegistry(*reader, *globals_), 0);
  EXPECT_EQ(text(reader->network.proxyUserName), "proxy-user-Qx7");
  EXPECT_EQ(text(reader->network.proxyPassword), "Zq9-secret-pw");

  // A password stored in the clear (or protected with another key) is not taken.
  setUser(key(u"Network"), u"HTTPProxyPassword", Value::ofText(u"clear-text"));
  auto third = newConfiguration();
  EXPECT_EQ(readEngineOptionsFromRegistry(*third, *globals_), -1);
  EXPECT_TRUE(third->network.proxyPassword.isEmpty());
  EXPECT_EQ(text(third->network.proxyUserName), "proxy-user-Qx7");
}

TEST_F(OptionsRegistryTest, DesktopSoundsAndProgramsOnPath) {
  const std::string share = testenv::freshDir("sounds");
  std::filesystem::create_directories(share + "/sounds/freedesktop/stereo");
  testenv::writeFile(share + "/sounds/freedesktop/stereo/dialog-error.oga", "OggS");
  setenv("XDG_DATA_DIRS", ("relative:" + share).c_str(), 1);
  const std::string tidy = addProgram("tidy");
  const std::string onsgmls = addProgram("onsgmls");
  const std::string php = addProgram("php");

  auto config = newConfiguration();
  config->validator.noErrorsOrWarningsSound.setString(u"/mine.oga");
  ASSERT_EQ(readEngineOptionsFromRegistry(*config, *globals_), 0);
  EXPECT_EQ(text(config->validator.errorsOrWarningsSound), share + "/sounds/freedesktop/stereo/dialog-error.oga");
  EXPECT_EQ(text(config->validator.noErrorsOrWarningsSound), "/mine.oga");
  EXPECT_EQ(text(config->tidy.programPath), tidy);
  EXPECT_EQ(text(config->nsgmls.programPath), onsgmls);
  EXPECT_EQ(text(config->php.programPath), php);
  EXPECT_TRUE(config->javaScriptLint.programPath.isEmpty());

  Value value;
  ASSERT_TRUE(userValue(key(u"Zazuveriv"), u"ErrorsOrWarningsSound", value));
  EXPECT_EQ(utf8(value.text), ""); // the desktop's sound is not written by the read
  ASSERT_TRUE(userValue(key(u"Zazuveriv"), u"NoErrorsOrWarningsSound", value));
  EXPECT_EQ(utf8(value.text), "/mine.oga");
  EXPECT_FALSE(userValue(key(u"Tidy"), u"TidyPathV260-x64", value));
  EXPECT_FALSE(userValue(key(u"Nsgmls"), u"NsgmlsPathV260-x64", value));
  EXPECT_FALSE(userValue(key(u"PHP"), u"PHPPath", value));
}

TEST_F(OptionsRegistryTest, TheOptionsWindowPlaceFollowsTheHostName) {
  auto config = newConfiguration();
  config->hostName.setString(u"editor-7");
  config->optionsDialogPlace.setString(u"10,20,30,40");
  ASSERT_EQ(writeEngineOptionsToRegistry(config.get(), *globals_), 0);
  Value value;
  ASSERT_TRUE(userValue(key(u"Interface\\editor-7"), u"EngineOptionsFormPosition", value));
  EXPECT_EQ(utf8(value.text), "10,20,30,40");
  EXPECT_FALSE(userValue(key(u"Interface"), u"EngineOptionsFormPosition", value));
  ASSERT_TRUE(userValue(key(u"Interface"), u"TipFlagsDLL", value));

  auto plain = newConfiguration();
  ASSERT_EQ(readEngineOptionsFromRegistry(*plain, *globals_), 0);
  EXPECT_TRUE(plain->optionsDialogPlace.isEmpty()); // from "Interface", written back there
  ASSERT_TRUE(userValue(key(u"Interface"), u"EngineOptionsFormPosition", value));
  auto hosted = newConfiguration();
  hosted->hostName.setString(u"editor-7");
  ASSERT_EQ(readEngineOptionsFromRegistry(*hosted, *globals_), 0);
  EXPECT_EQ(text(hosted->optionsDialogPlace), "10,20,30,40");
}

TEST_F(OptionsRegistryTest, WriteToRegistry2WritesTheFileNames) {
  auto config = newConfiguration();
  try {
    WriteToRegistry2(*config, registryWriteFileNames, nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(utf8(e.message()), "WriteToRegistry2(): registry is nullptr");
  }
  RegistryAccess &registry = *globals_->registry;
  EXPECT_TRUE(WriteToRegistry2(*config, 0, &registry));
  registry::Store store;
  EXPECT_EQ(store.openKey(Root::currentUser, key(u"General"), false), Status::missing);

  config->general.userFunctionsFile1.setString(u"/uf/one.txt");
  EXPECT_TRUE(WriteToRegistry2(*config, registryWriteFileNames | registryOpenGeneralKey, &registry));
  const std::vector<std::u16string> expected = {u"DefaultConfigurationFileNameV260", u"UserFunctions2ConfigFile",
                                                u"UserFunctionsConfigFile"};
  EXPECT_EQ(valueNames(key(u"General")), expected);
  Value value;
  ASSERT_TRUE(userValue(key(u"General"), u"UserFunctionsConfigFile", value));
  EXPECT_EQ(utf8(value.text), "/uf/one.txt");
  EXPECT_FALSE(registry.fallbackMode());
}

} // namespace
