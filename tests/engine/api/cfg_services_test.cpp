// The configuration database's engine services: each pointer answers from the CfgStore it is given.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/error_info.h"
#include "engine/config/cfg_test_util.h"
#include "engine/api/engine_services.h"
#include "engine/api/cfg_services.h"
#include "engine/config/cfg_store.h"
#include "engine/program/program_store.h"
#include "support/test_env.h"

using cfgtest::utf8;

namespace {

ConfigurationDatabaseServices databaseServices() {
  ConfigurationDatabaseServices database;
  addConfigurationDatabaseServices(database);
  return database;
}

// A store made and destroyed through the services.
struct ServiceStore {
  ConfigurationDatabaseServices db = databaseServices();
  ErrorInfo errors;
  CfgStore *store = db.create(errors);
  ~ServiceStore() { db.destroy(store); }
};

std::string text(const char16_t *s) { return s ? utf8(s) : std::string("<null>"); }

} // namespace

TEST(CfgServices, EveryPointerIsSet) {
  const ConfigurationDatabaseServices db = databaseServices();
  const bool set[] = {db.create != nullptr, db.destroy != nullptr, db.indexList != nullptr, db.isLoaded != nullptr,
                      db.hasUserTagNames != nullptr, db.validationModeName != nullptr,
                      db.validationModeCount != nullptr, db.stateWord != nullptr, db.fileName != nullptr,
                      db.slotString != nullptr, db.program != nullptr, db.findToken != nullptr,
                      db.loadFile != nullptr, db.reset != nullptr, db.addBuiltInEntries != nullptr,
                      db.clean != nullptr, db.exportPrograms != nullptr, db.importPrograms != nullptr,
                      db.isUnchanged != nullptr};
  for (size_t i = 0; i < std::size(set); ++i) EXPECT_TRUE(set[i]) << i;
  // The process's services carry them.
  EXPECT_NE(engineServices().configurationDatabase.create, nullptr);
}

TEST(CfgServices, ReadsTheStore) {
  ServiceStore s;
  const ConfigurationDatabaseServices &db = s.db;
  CfgStore &store = *s.store;
  // A new database: nothing loaded, nothing unsaved, no entries.
  EXPECT_FALSE(db.isLoaded(&store));
  EXPECT_TRUE(db.isUnchanged(&store));
  EXPECT_EQ(text(db.fileName(&store)), "(no configuration file loaded)");
  EXPECT_EQ(store.count(CfgStore::tableTags), 0);

  ASSERT_EQ(db.addBuiltInEntries(&store), 0);
  EXPECT_FALSE(db.hasUserTagNames(&store)); // built-in tags only
  const int64_t p = store.addEntryEx(CfgStore::tableTags, u"p", -1, CfgStore::kindOrdinary, 1, -1, 1);
  EXPECT_TRUE(db.hasUserTagNames(&store));
  EXPECT_FALSE(db.isUnchanged(&store));

  // Index lists 0 to 3 order ids as their tables do.
  for (int list = 0; list < 4; ++list) EXPECT_EQ(db.indexList(&store, list), &store.idMaps[list]) << list;
  EXPECT_EQ(db.indexList(&store, 4), nullptr);
  EXPECT_EQ(db.indexList(&store, -1), nullptr);
  EXPECT_EQ((*db.indexList(&store, 0))[p], store.resolvePosition(CfgStore::tableTags, CfgStore::byId, p));

  EXPECT_EQ(db.validationModeCount(&store), 1);
  EXPECT_EQ(text(db.validationModeName(&store, 0)), "Full (all message types)");
  EXPECT_EQ(db.validationModeName(&store, 1), nullptr);

  int32_t *word = db.stateWord(&store);
  ASSERT_NE(word, nullptr);
  *word |= 0x12;
  EXPECT_EQ(store.hostFlags, 0x12);

  store.setSlotString(7, u"seven");
  EXPECT_EQ(text(db.slotString(&store, 7)), "seven");
  EXPECT_EQ(db.slotString(&store, 8), nullptr);

  store.setNamedString(5, u"function first() { } function onLinkChecked_HTTP() { }");
  KZProgramStore *program = db.program(&store, 9);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(db.program(&store, 9), program); // kept
  EXPECT_EQ(db.program(&store, 10), nullptr);
  const int64_t found = db.findToken(program, u"onLinkChecked_HTTP", 0);
  EXPECT_GE(found, 0);
  EXPECT_EQ(db.findToken(program, u"onLinkChecked_HTTP", found + 1), -1);
  EXPECT_EQ(db.findToken(program, u"onlinkchecked_http", 0), -1); // exact text only
  EXPECT_EQ(db.findToken(program, nullptr, 0), -1);
  EXPECT_EQ(db.findToken(nullptr, u"first", 0), -1);

  // Reset empties the database; the built-in entries come back afterwards.
  EXPECT_TRUE(db.reset(&store));
  for (int t = 0; t < CfgStore::tableCount; ++t) EXPECT_EQ(store.count(t), 0) << t;
  EXPECT_FALSE(db.hasUserTagNames(&store));
  ASSERT_EQ(db.addBuiltInEntries(&store), 0);
  EXPECT_EQ(utf8(store.name(CfgStore::tableTags, CfgStore::byId, 0)), "(everywhere)");
  EXPECT_TRUE(db.isUnchanged(&store));
}

TEST(CfgServices, LoadsFiles) {
  const std::string dir = testenv::freshDir("cfg_services");
  const std::string good = dir + "/good.cfg";
  {
    CfgStore source;
    source.newConfiguration();
    source.addEntryEx(CfgStore::tableTags, u"p", -1, CfgStore::kindOrdinary, 1, -1, 1);
    std::FILE *file = std::fopen(good.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(source.save(file, StrStore(u"elsewhere.cfg")));
    std::fclose(file);
  }
  testenv::writeFile(dir + "/junk.cfg", "not a configuration");
  testenv::writeFile(dir + "/functions.txt", "function helper() { }");

  struct Case {
    std::string file;
    std::string userFunctions;
    int32_t result;
    bool userFunctionsFailed;
  } cases[] = {
      {"", "", -1, false},
      {dir + "/missing.cfg", "", -1, false},
      {dir + "/junk.cfg", "", -2, false},
      {good, "", 0, false},
      {good, dir + "/functions.txt", 0, false},
      {good, dir + "/no-functions.txt", 0, true}, // loaded; the box says the user functions are not used
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file + " " + c.userFunctions);
    ServiceStore s;
    cfgtest::DialogRecorder dialogs;
    bool failed = !c.userFunctionsFailed;
    EXPECT_EQ(s.db.loadFile(s.store, StrStore(u16::fromUtf8(c.file)), StrStore(u16::fromUtf8(c.userFunctions)),
                            StrStore(), -1, failed),
              c.result);
    EXPECT_EQ(failed, c.userFunctionsFailed);
    EXPECT_EQ(dialogs.shown.size(), c.userFunctionsFailed ? 1u : 0u);
    EXPECT_EQ(s.db.isLoaded(s.store), c.result == 0);
    if (c.result != 0) continue;
    EXPECT_EQ(text(s.db.fileName(s.store)), c.file);
    EXPECT_TRUE(s.db.hasUserTagNames(s.store));
    EXPECT_TRUE(s.db.isUnchanged(s.store));
  }
}

TEST(CfgServices, ImportNamesItsFile) {
  // The prompt is answered with its default (OK) and the remembered name, a file that does not exist.
  StrStore &remembered = loadProgramExportFileName();
  const StrStore before(remembered);
  remembered.setString(u16::fromUtf8(testenv::freshDir("cfg_services_import") + "/none.xml").c_str());
  ServiceStore s;
  cfgtest::DialogRecorder dialogs;
  ErrorInfo errors;
  StrStore fileName(u"before");
  EXPECT_EQ(s.db.importPrograms(s.store, errors, fileName), -3);
  EXPECT_EQ(fileName.view(), loadProgramExportFileName().view());
  EXPECT_TRUE(errors.hasError());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(utf8(dialogs.shown[0].mainInstruction), "Load import from what file?");
  remembered = before;
}
