// The operations of the configuration database that the engine's boundary calls directly, with the answers the
// boundary relies on.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/error_info.h"
#include "engine/config/cfg_test_util.h"
#include "engine/config/cfg_store.h"
#include "engine/program/program_store.h"
#include "support/test_env.h"

using cfgtest::utf8;

namespace {

std::string text(const char16_t *s) { return s ? utf8(s) : std::string("<null>"); }

// CfgStore::loadFile as the configuration load calls it: its result and whether a user function file failed.
int32_t loadFile(CfgStore &store, const std::string &file, const std::string &userFunctions, bool &failed) {
  uint8_t outFlags = 0;
  const std::u16string name = u16::fromUtf8(file);
  const int result = store.loadFile(name.c_str(), StrStore(u16::fromUtf8(userFunctions)), StrStore(), -1, &outFlags);
  failed = (outFlags & CfgStore::userFunctionsFailed) != 0;
  return result;
}

} // namespace

TEST(DatabaseUse, ReadsTheStore) {
  CfgStore store;
  // A new database: nothing loaded, nothing unsaved, no entries.
  EXPECT_FALSE(store.loaded);
  EXPECT_TRUE(store.saved);
  EXPECT_EQ(text(store.fileName.c_str()), "(no configuration file loaded)");
  EXPECT_EQ(store.count(CfgStore::tableTags), 0);

  ASSERT_EQ(store.newConfiguration(), 0);
  EXPECT_FALSE(store.hasUserTags()); // built-in tags only
  const int64_t p = store.addEntryEx(CfgStore::tableTags, u"p", -1, CfgStore::kindOrdinary, 1, -1, 1);
  EXPECT_TRUE(store.hasUserTags());
  EXPECT_FALSE(store.saved);

  // The id map of a table orders ids as the table does.
  EXPECT_EQ(store.idMaps[CfgStore::tableTags][p], store.resolvePosition(CfgStore::tableTags, CfgStore::byId, p));

  EXPECT_EQ(store.validationModes.count(), 1u);
  EXPECT_EQ(text(store.getValidationModeName(0)), "Full (all message types)");
  EXPECT_EQ(store.getValidationModeName(1), nullptr);

  store.setSlotString(7, u"seven");
  EXPECT_EQ(text(store.getSlotString(7)), "seven");
  EXPECT_EQ(store.getSlotString(8), nullptr);

  store.setNamedString(5, u"function first() { } function onLinkChecked_HTTP() { }");
  KZProgramStore *program = store.getProgramText(9);
  ASSERT_NE(program, nullptr);
  EXPECT_EQ(store.getProgramText(9), program); // kept
  EXPECT_EQ(store.getProgramText(10), nullptr);
  const int64_t found = program->findToken(StrStore(u"onLinkChecked_HTTP"), 0);
  EXPECT_GE(found, 0);
  EXPECT_EQ(program->findToken(StrStore(u"onLinkChecked_HTTP"), found + 1), -1);
  EXPECT_EQ(program->findToken(StrStore(u"onlinkchecked_http"), 0), -1); // exact text only

  // Reset empties the database; the built-in entries come back afterwards.
  store.clear(true);
  for (int t = 0; t < CfgStore::tableCount; ++t) EXPECT_EQ(store.count(t), 0) << t;
  EXPECT_FALSE(store.hasUserTags());
  ASSERT_EQ(store.newConfiguration(), 0);
  EXPECT_EQ(utf8(store.name(CfgStore::tableTags, CfgStore::byId, 0)), "(everywhere)");
  EXPECT_TRUE(store.saved);
}

TEST(DatabaseUse, LoadsFiles) {
  const std::string dir = testenv::freshDir("database_use");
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
    CfgStore store;
    cfgtest::DialogRecorder dialogs;
    bool failed = !c.userFunctionsFailed;
    EXPECT_EQ(loadFile(store, c.file, c.userFunctions, failed), c.result);
    EXPECT_EQ(failed, c.userFunctionsFailed);
    EXPECT_EQ(dialogs.shown.size(), c.userFunctionsFailed ? 1u : 0u);
    EXPECT_EQ(store.loaded != 0, c.result == 0);
    if (c.result != 0) continue;
    EXPECT_EQ(text(store.fileName.c_str()), c.file);
    EXPECT_TRUE(store.hasUserTags());
    EXPECT_TRUE(store.saved);
  }
}

// The import asks for its file; the boundary names it from loadProgramExportFileName() afterwards.
TEST(DatabaseUse, ImportAsksForItsFile) {
  // The prompt is answered with its default (OK) and the remembered name, a file that does not exist.
  StrStore &remembered = loadProgramExportFileName();
  const StrStore before(remembered);
  remembered.setString(u16::fromUtf8(testenv::freshDir("database_use_import") + "/none.xml").c_str());
  CfgStore store;
  cfgtest::DialogRecorder dialogs;
  ErrorInfo errors;
  EXPECT_EQ(store.importPrograms(&errors, 0), -3);
  EXPECT_TRUE(errors.hasError());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(utf8(dialogs.shown[0].mainInstruction), "Load import from what file?");
  remembered = before;
}
