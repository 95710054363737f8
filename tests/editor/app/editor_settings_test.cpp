/*
 * Runs the editor's settings code through whole starts and shutdown writes and compares memory
 * with the store. A typical test puts raw values into the store, makes the application state and
 * loads it, changes some fields, saves, frees the state and starts again to see what came back.
 * The raw reads and writes open a store of their own, so they check the result apart from the
 * settings code. Values have to be stored before a start to be seen by it, and one state is freed
 * before the next is made, because the settings functions are handed the current one from
 * editorGlobals().
 */
#include "editor/app/state/editor_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "base/registry_access.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/state/editor_setting_tables.h"
#include "editor/app/program/startup_steps.h"
#include "editor/app/state/focus_line_timers.h"
#include "editor/app/state/inserter_items.h"
#include "editor_app_doubles.h"
#include "platform/registry_store.h"
#include "platform/text.h"
#include "support/test_env.h"

using editortest::FreshSettingsStore;
using registry::Root;
using registry::Status;
using registry::Value;

namespace {

// Keys as the store names them (without the leading backslash of the accessor's paths).
std::u16string storePath(const char16_t *key) { return std::u16string(key + 1); }

// Opens the key with the create argument set, since a fresh store does not hold it yet. A failed
// ASSERT leaves only this helper and not the calling test, which then goes on with the failure
// recorded.
void storeValue(const char16_t *key, const char16_t *name, const Value &value) {
  registry::Store store;
  ASSERT_EQ(store.openKey(Root::currentUser, storePath(key), true), Status::ok);
  ASSERT_EQ(store.writeValue(Root::currentUser, storePath(key), name, value), Status::ok);
}

// A status other than ok counts as not found, not just a missing value. The out value is assigned
// in both cases, so look at it only when the result is true, as the callers do with ASSERT_TRUE.
bool valueExists(const char16_t *key, const char16_t *name, Value *out = nullptr) {
  registry::Store store;
  Value value;
  const bool found = store.readValue(Root::currentUser, storePath(key), name, value) == Status::ok;
  if (out) *out = value;
  return found;
}

// The system's fonts as a test sets them: one monospace family and a list of installed ones.
class FontsDouble : public EditorFontService {
 public:
  // Registers itself for its lifetime, so the object must exist before a start reads the editor
  // font. The answers then do not depend on which fonts the test machine has.
  FontsDouble() { setEditorFontService(this); }
  ~FontsDouble() override { setEditorFontService(nullptr); }
  std::u16string defaultMonospaceFamily() const override { return u"DejaVu Sans Mono"; }
  // Exact comparison with two names. A stored font outside them, such as Courier New, plays the
  // part of one that is not installed.
  bool hasFamily(std::u16string_view name) const override {
    return name == u"DejaVu Sans Mono" || name == u"DejaVu Serif";
  }
};

// The store and the font double are members, so both are in place before a test body runs and stay
// until it has ended, across several starts. Tests that start twice rely on this to find the
// values of the first run.
class EditorSettingsTest : public testing::Test {
 protected:
  // A start: the application state made, its settings read.
  std::unique_ptr<EditorGlobals> start(bool expectRead = true) {
    // The globals must be made before the load: editorGlobals() is expected to return the object
    // just constructed. Construction alone already reads and stores the file filters, before the
    // other settings are loaded. The caller has to keep the returned pointer and give it to end().
    auto globals = std::make_unique<EditorGlobals>();
    EXPECT_EQ(loadEditorSettings(*editorGlobals()), expectRead);
    return globals;
  }
  // Takes over ownership and leaves the caller's pointer empty, so the same variable can receive
  // the next start.
  static void end(std::unique_ptr<EditorGlobals> globals) { freeEditorGlobals(std::move(globals)); }

  FreshSettingsStore store_;
  FontsDouble fonts_;
};

TEST_F(EditorSettingsTest, StoredValuesAreReadWithTheirRules) {
  struct Row {
    const char16_t *key;
    const char16_t *name;
    int32_t stored;
    int32_t (*read)(const EditorGlobals &);
    int32_t expected;
  };
  // The readers capture nothing, which is what lets them convert to the plain function pointer in
  // Row.
  auto structure = [](const EditorGlobals &g) { return g.options->structureSplitPosition; };
  auto scratchPad = [](const EditorGlobals &g) { return g.options->scratchPadSplitPosition; };
  auto editorSplit = [](const EditorGlobals &g) { return g.options->editorSplitPosition; };
  auto fontSize = [](const EditorGlobals &g) { return g.viewSettings->editorFontSize; };
  // The cast lets one int32_t column of expected values serve fields of other types, including -1
  // for no limit.
  auto maxDocs = [](const EditorGlobals &g) { return static_cast<int32_t>(g.options->maxDocsWithMultilineTabs); };
  auto lineLength = [](const EditorGlobals &g) { return static_cast<int32_t>(g.options->editorMaxLineLengthToParse); };
  auto updateDays = [](const EditorGlobals &g) { return g.options->quickUpdateCheckDays; };
  auto messageDays = [](const EditorGlobals &g) {
    return static_cast<int32_t>(g.options->quickUpdateCheckLastMessageDays);
  };
  auto targetLimit = [](const EditorGlobals &g) {
    return static_cast<int32_t>(g.batchWizardSettings->maxtargetsLimit);
  };
  auto reportsPerPage = [](const EditorGlobals &g) { return g.batchWizardSettings->reportsperpage; };
  auto requests = [](const EditorGlobals &g) { return g.batchWizardSettings->maxconcurrentrequests; };
  auto preRequestWait = [](const EditorGlobals &g) { return g.batchWizardSettings->urlwaittimems; };
  const char16_t *interface = editorkeys::interface;
  const char16_t *batchWizard = editorkeys::batchWizard;
  // Two kinds of rule show here. A value outside its range is replaced: the structure split takes
  // 5 to 95, so 4 and 96 both give 40, and a font size of 6 gives 11 while 7 is kept. A value
  // below a minimum is raised to it: 4 documents become 5, a line length of 255 becomes 256 and 0
  // reports per page become 1. The target limit is a case of its own: 9999 is read as 30000, but
  // 9998 stays.
  const Row rows[] = {
      {interface, u"StructureSplitPositionV16", 4, structure, 40},
      {interface, u"StructureSplitPositionV16", 96, structure, 40},
      {interface, u"StructureSplitPositionV16", 5, structure, 5},
      {interface, u"StructureSplitPositionV16", 95, structure, 95},
      {interface, u"ScratchPadSplitPositionV16", 100, scratchPad, 100},
      {interface, u"ScratchPadSplitPositionV16", 101, scratchPad, 50},
      {interface, u"EditorSplitPositionV16", 96, editorSplit, 50},
      {interface, u"EditorFontSize", 6, fontSize, 11},
      {interface, u"EditorFontSize", 7, fontSize, 7},
      {interface, u"MaxDocsWithMultilineTabs", 4, maxDocs, 5},
      // -1 is no limit, and stays so.
      {interface, u"MaxDocsWithMultilineTabs", -1, maxDocs, -1},
      {interface, u"EditorMaxLineLengthToParse", 255, lineLength, 256},
      {interface, u"QuickUpdateCheckDays-x64", -3, updateDays, 0},
      {interface, u"QuickUpdateCheckLastMessageDays_zirV260-x64", -2, messageDays, 0},
      {interface, u"QuickUpdateCheckLastMessageDays_zirV260-x64", 12, messageDays, 12},
      {batchWizard, u"TargetListLimitMaximum", 9999, targetLimit, 30000},
      {batchWizard, u"TargetListLimitMaximum", 9998, targetLimit, 9998},
      {batchWizard, u"ReportsPerPage", 0, reportsPerPage, 1},
      {batchWizard, u"MaxConcurrentHTTPRequests", -4, requests, 1},
      // An older installation stored only the wait, in seconds.
      {batchWizard, u"PreRequestWait", 3, preRequestWait, 3000},
      {batchWizard, u"PreRequestWait_ms", 300, preRequestWait, 300},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(std::string(row.name, row.name + std::char_traits<char16_t>::length(row.name)) + " " +
                 std::to_string(row.stored));
    // A store for this row alone, made on top of the fixture's. A start writes defaults back, so
    // with a shared store the values of one row would still be there for the next.
    FreshSettingsStore store;
    storeValue(row.key, row.name, Value::ofInt32(row.stored));
    auto globals = start();
    EXPECT_EQ(row.read(*globals), row.expected);
    end(std::move(globals));
  }
}

TEST_F(EditorSettingsTest, TheEditorFontIsTheDefaultMonospaceFontUnlessAnInstalledOneIsStored) {
  {
    auto globals = start();
    EXPECT_EQ(globals->viewSettings->editorFontName.view(), u"DejaVu Sans Mono");
    // Neither the name nor the size is written at start.
    EXPECT_FALSE(valueExists(editorkeys::interface, u"EditorFontName"));
    EXPECT_FALSE(valueExists(editorkeys::interface, u"EditorFontSize"));
    // The style is written although name and size are not, which shows that the start did write
    // settings under this key.
    EXPECT_TRUE(valueExists(editorkeys::interface, u"EditorFontStyle"));
    end(std::move(globals));
  }
  const struct {
    std::u16string stored, used;
  } rows[] = {{u"DejaVu Serif", u"DejaVu Serif"}, {u"Courier New", u"DejaVu Sans Mono"}};
  for (const auto &row : rows) {
    // The second round overwrites the name stored by the first, so no fresh store is needed
    // between them.
    storeValue(editorkeys::interface, u"EditorFontName", Value::ofText(row.stored));
    auto globals = start();
    EXPECT_EQ(globals->viewSettings->editorFontName.view(), row.used);
    end(std::move(globals));
  }
}

TEST_F(EditorSettingsTest, AnEmptyStoreIsFilledWithTheDefaultsAndTheShutdownWriteReadsBackEqual) {
  auto globals = start();
  // Every row of the tables but those read without a default is in the store now, with its default.
  const auto expectStored = [](const auto &table) {
    for (const auto &row : table) {
      if (row.rules & settingrule::noDefaultWrite) continue;
      Value value;
      EXPECT_TRUE(valueExists(row.key, row.name, &value)) << std::string(row.name, row.name + 8);
      // For texts and for onlyPositive rows only the presence of the value is checked, not what it
      // holds.
      if (row.type != SettingType::text && !(row.rules & settingrule::onlyPositive)) {
        EXPECT_EQ(value.number, static_cast<int32_t>(row.defaultNumber)) << std::string(row.name, row.name + 8);
      }
    }
  };
  expectStored(editorOptionsSettings());
  expectStored(editorViewSettings());
  expectStored(editorToolSettings());
  expectStored(editorGlobalSettings());
  expectStored(editorStateSettings());
  EXPECT_TRUE(valueExists(editorkeys::interface, u"OpenedFilesSortByV23"));
  EXPECT_EQ(globals->vol.programRuns, 1);

  // Change a value of every kind, write, and read again at the next start.
  globals->options->flags3 = 0x12345678;
  globals->options->horzSplit1Position = 333;
  globals->options->mainFormPosition.setString(u"1,6,120,80,533,400,2,144,");
  globals->options->openedFilesSortDirection = 0;
  globals->options->openedFilesSortColumn = 3;
  globals->options->resultsWindowFontName.setString(u"Segoe UI");
  globals->viewSettings->editorFontName.setString(u"DejaVu Serif");
  // A changed value must differ from the default, or a lost write would go unnoticed: 14 here
  // against the 11 a fresh store gives.
  globals->viewSettings->editorFontSize = 14;
  globals->viewSettings->clipboardWatchTags.setString(u"body,div");
  globals->toolSettings->defaultDragDropTool = 4;
  globals->toolSettings->lastToolFile.setString(u"/home/user/tool.txt");
  globals->editorColorScheme = 5;
  EXPECT_TRUE(saveEditorSettings(*editorGlobals()));
  end(std::move(globals));

  globals = start();
  EXPECT_EQ(globals->options->flags3, 0x12345678u);
  EXPECT_EQ(globals->options->horzSplit1Position, 333);
  EXPECT_EQ(globals->options->mainFormPosition.view(), u"1,6,120,80,533,400,2,144,");
  // The start fills the placement in vol from the same stored text as the option, so both have to
  // match.
  EXPECT_EQ(globals->vol.mainFormPlacement.view(), u"1,6,120,80,533,400,2,144,");
  EXPECT_EQ(globals->options->openedFilesSortDirection, 0);
  EXPECT_EQ(globals->options->openedFilesSortColumn, 3);
  EXPECT_TRUE(globals->options->resultsWindowFontName.isEmpty()); // the default font is written as none
  EXPECT_EQ(globals->viewSettings->editorFontName.view(), u"DejaVu Serif");
  EXPECT_EQ(globals->viewSettings->editorFontSize, 14);
  EXPECT_EQ(globals->viewSettings->clipboardWatchTags.view(), u"body,div");
  EXPECT_EQ(globals->toolSettings->defaultDragDropTool, 4);
  EXPECT_EQ(globals->toolSettings->lastToolFile.view(), u"/home/user/tool.txt");
  EXPECT_EQ(globals->editorColorScheme, 5u);
  // The first start counted 1 and this one counts 2, so the number of runs is carried over in the
  // store.
  EXPECT_EQ(globals->vol.programRuns, 2);
  end(std::move(globals));
}

// The recent files (with their code pages) and folders are stored under Editor\Reopen and Editor\ReopenFolders by
// the shutdown write and the five-minute save, and read at the next start; a store holding more than 15 gives 15.
TEST_F(EditorSettingsTest, TheRecentListsAreStoredUnderReopenAndReadBackWithTheirCodePages) {
  auto globals = start();
  EXPECT_EQ(globals->options->stringLists[EditorOptions::recentDocumentsList].count(), 0u) << "no list yet";
  StringArrayStore &files = globals->options->stringLists[EditorOptions::recentDocumentsList];
  int64_t index = -1;
  // add reports the new entry's position through index, and setValue ties the code page 1252 to
  // that entry. The second file gets no code page and reads back as -1.
  files.add(u"/home/user/b.html", StringArrayStore::atEnd, &index);
  files.setValue(index, 0, 1252);
  files.add(u"/home/user/a.css", StringArrayStore::atEnd);
  globals->options->stringLists[EditorOptions::recentFoldersList].add(u"/home/user", StringArrayStore::atEnd);
  EXPECT_TRUE(saveEditorSettings(*editorGlobals()));
  EXPECT_TRUE(valueExists(editorkeys::reopen, u"String0"));
  EXPECT_TRUE(valueExists(editorkeys::reopenFolders, u"String0"));
  end(std::move(globals));

  globals = start();
  const StringArrayStore &read = globals->options->stringLists[EditorOptions::recentDocumentsList];
  ASSERT_EQ(read.count(), 2u);
  EXPECT_EQ(read.textAt(0).view(), u"/home/user/b.html");
  EXPECT_EQ(read.getValue(0, 0), 1252);
  EXPECT_EQ(read.textAt(1).view(), u"/home/user/a.css");
  EXPECT_EQ(read.getValue(1, 0), -1);
  ASSERT_EQ(globals->options->stringLists[EditorOptions::recentFoldersList].count(), 1u);
  EXPECT_TRUE(saveRecentLists(*editorGlobals())) << "the five-minute save writes the two lists alone";
  end(std::move(globals));
  // Twenty entries written by hand: the next start keeps the first 15.
  StringArrayStore many;
  // Entries /f/0 to /f/19. The list is cut at its end, so the last one kept is /f/14 at position
  // 14.
  for (int i = 0; i < 20; ++i) many.add(u16::fromUtf8("/f/" + std::to_string(i)).c_str(), StringArrayStore::atEnd);
  // Between end() and start() there are no globals to borrow an accessor from, so the list is
  // written through one of its own.
  RegistryAccess access;
  ASSERT_TRUE(many.writeRegistry(&access, RegistryRoot::currentUser, editorkeys::reopen, StringArrayStore::allEntries, 0));
  globals = start();
  const StringArrayStore &cut = globals->options->stringLists[EditorOptions::recentDocumentsList];
  ASSERT_EQ(cut.count(), 15u);
  EXPECT_EQ(cut.textAt(14).view(), u"/f/14");
  end(std::move(globals));
}

// The Batch Wizard's recent target lists are stored under Editor\BatchWizard\Reopen by the shutdown write and read
// at the next start, newest first; at most 15 are kept.
TEST_F(EditorSettingsTest, TheBatchWizardsRecentListsSurviveAWriteAndARead) {
  auto globals = start();
  EXPECT_TRUE(globals->batchWizardSettings->recentLists.empty());
  // Two more than are kept. The front entry is the newest, so list0 to list14 survive and list15
  // and list16 are dropped.
  for (int i = 0; i < 17; ++i)
    globals->batchWizardSettings->recentLists.emplace_back(u16::fromUtf8("/home/user/list" + std::to_string(i) + ".lst"));
  ASSERT_TRUE(saveEditorSettings(*editorGlobals()));
  end(std::move(globals));
  globals = start();
  const std::vector<StrStore> &read = globals->batchWizardSettings->recentLists;
  ASSERT_EQ(read.size(), 15u);
  EXPECT_EQ(read.front().view(), u"/home/user/list0.lst");
  EXPECT_EQ(read.back().view(), u"/home/user/list14.lst");
  end(std::move(globals));
}

// The Batch Wizard's flag words are unsigned: a set bit 31 survives the shutdown write and the next start.
TEST_F(EditorSettingsTest, TheBatchWizardsHighFlagBitsSurviveAWriteAndARead) {
  auto globals = start();
  // Read as a signed number this word is negative, and 0xFFFFFFFF below is -1. A range rule such
  // as the one that raises -4 requests to 1 would destroy the flags, so they must pass through
  // unchanged.
  globals->batchWizardSettings->flags = 0x80000000u | bwflags::defaults;
  globals->batchWizardSettings->flags2 = 0xFFFFFFFFu;
  ASSERT_TRUE(saveEditorSettings(*editorGlobals()));
  end(std::move(globals));
  globals = start();
  EXPECT_EQ(globals->batchWizardSettings->flags, 0x80000000u | bwflags::defaults);
  EXPECT_EQ(globals->batchWizardSettings->flags2, 0xFFFFFFFFu);
  end(std::move(globals));
}

// Bits of an option word that this version does not know survive a start and a shutdown write; a value that does not
// read as its type (a text where a number belongs) gives the setting its default, and the start goes on.
TEST_F(EditorSettingsTest, UnknownBitsSurviveAndACorruptValueFallsBackToItsDefault) {
  // The two parts combine to 0xFDC2058F. The cast is needed because the store takes a signed
  // 32-bit number; reading it back casts the other way.
  storeValue(editorkeys::interface, u"Flags40", Value::ofInt32(static_cast<int32_t>(0xF0000000u | 0x0DC2058Fu)));
  storeValue(editorkeys::interface, u"EditorFontSize", Value::ofText(u"eleven"));
  auto globals = start();
  EXPECT_EQ(globals->options->flags40, 0xF0000000u | 0x0DC2058Fu);
  EXPECT_EQ(globals->viewSettings->editorFontSize, 11);
  ASSERT_TRUE(saveEditorSettings(*editorGlobals()));
  end(std::move(globals));
  Value value;
  ASSERT_TRUE(valueExists(editorkeys::interface, u"Flags40", &value));
  EXPECT_EQ(static_cast<uint32_t>(value.number), 0xF0000000u | 0x0DC2058Fu);
}

TEST_F(EditorSettingsTest, TheNewerPreRequestWaitWinsOverTheOlderOne) {
  // The older value counts in seconds, so if it won the result would be 250000 instead of 40.
  storeValue(editorkeys::batchWizard, u"PreRequestWait", Value::ofInt32(250));
  storeValue(editorkeys::batchWizard, u"PreRequestWait_ms", Value::ofInt32(40));
  auto globals = start();
  EXPECT_EQ(globals->batchWizardSettings->urlwaittimems, 40);
  end(std::move(globals));
}

TEST_F(EditorSettingsTest, TheBatchWizardsReportFilesStartInTheDataFolderAndItsSettingsAreMarkedLoaded) {
  storeValue(editorkeys::batchWizard, u"LastOpenListFile", Value::ofText(u"/home/user/site.bwt"));
  auto globals = start();
  BatchWizClass &settings = *globals->batchWizardSettings;
  StrStore expected;
  // The same variable is used for both paths: buildDataPath replaces its content, so each
  // comparison must follow its own call.
  globals->config.buildDataPath(expected, u"batchreport.html");
  EXPECT_EQ(settings.htmlreportfilename.view(), expected.view());
  globals->config.buildDataPath(expected, u"batchreporttemplate.css");
  EXPECT_EQ(settings.externalcssfilename.view(), expected.view());
  EXPECT_NE(settings.stateFlags & 0x2u, 0u);
  // An empty last target list replaces the stored one only after the Batch Wizard window was made in this run.
  EXPECT_EQ(settings.lastOpenListFile.view(), u"/home/user/site.bwt");
  // The Batch Wizard window was not made in this run, so the save succeeds but leaves the stored
  // path alone.
  settings.lastOpenListFile.setString(nullptr);
  ASSERT_TRUE(saveEditorSettings(*editorGlobals()));
  Value value;
  ASSERT_TRUE(valueExists(editorkeys::batchWizard, u"LastOpenListFile", &value));
  EXPECT_EQ(value.text, u"/home/user/site.bwt");
  // Only this state bit changes between the two saves, so it alone decides that the empty text is
  // now written.
  globals->vol.setState(volatileclass::stateBatchWizardCreated, true);
  ASSERT_TRUE(saveEditorSettings(*editorGlobals()));
  ASSERT_TRUE(valueExists(editorkeys::batchWizard, u"LastOpenListFile", &value));
  EXPECT_EQ(value.text, u"");
  end(std::move(globals));
}

TEST_F(EditorSettingsTest, WithoutAStoredKeySoundTheSoundThemesNoticeIsPlayed) {
  const std::string data = testenv::freshDir("sound-theme");
  const std::string sound = data + "/sounds/freedesktop/stereo/dialog-information.oga";
  std::filesystem::create_directories(data + "/sounds/freedesktop/stereo");
  testenv::writeFile(sound, "OggS");
  // The text is copied before setenv, because the pointer from getenv may no longer be valid once
  // the variable has changed.
  const char *previous = std::getenv("XDG_DATA_DIRS");
  const std::string kept = previous ? previous : "";
  // Must be set before the start, which looks for the sound file while it loads the settings.
  setenv("XDG_DATA_DIRS", data.c_str(), 1);
  auto globals = start();
  EXPECT_EQ(globals->options->insertTextSound.view(), u16::fromUtf8(sound));
  // A stored sound is kept.
  end(std::move(globals));
  storeValue(editorkeys::interface, u"InsertTextSound", Value::ofText(u"/home/user/click.oga"));
  globals = start();
  EXPECT_EQ(globals->options->insertTextSound.view(), u"/home/user/click.oga");
  end(std::move(globals));
  setenv("XDG_DATA_DIRS", kept.c_str(), 1);
}

TEST_F(EditorSettingsTest, StoredWebCredentialsAreDeletedByMode) {
  auto globals = start();
  const auto storeBoth = [] {
    storeValue(editorkeys::webUserNames, u"String0", Value::ofText(u"anna"));
    storeValue(editorkeys::webPasswords, u"String0", Value::ofText(u"scrambled"));
  };
  storeBoth();
  // Records the boxes instead of showing them, and has to exist before the first deletion so that
  // a box shown by mistake would be noticed.
  editortest::TaskDialogRecorder boxes;
  // Mode 2 deletes the passwords and keeps the user names; mode 1 below deletes both. The last
  // argument decides about the success box: 0 stays silent, 1 shows it.
  EXPECT_TRUE(deleteStoredWebCredentials(editorGlobals()->config.registry.get(), nullptr, 2, 0));
  EXPECT_TRUE(valueExists(editorkeys::webUserNames, u"String0"));
  EXPECT_FALSE(valueExists(editorkeys::webPasswords, u"String0"));
  EXPECT_TRUE(boxes.shown.empty());
  // The first deletion removed the password, so both values are stored again; otherwise the second
  // check on it would prove nothing.
  storeBoth();
  EXPECT_TRUE(deleteStoredWebCredentials(editorGlobals()->config.registry.get(), nullptr, 1, 1));
  EXPECT_FALSE(valueExists(editorkeys::webUserNames, u"String0"));
  EXPECT_FALSE(valueExists(editorkeys::webPasswords, u"String0"));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Success");
  EXPECT_EQ(boxes.shown[0].mainInstruction, u"Success!");
  EXPECT_EQ(boxes.shown[0].content, u"The username and password registry keys have been deleted successfully.");
  end(std::move(globals));
}

TEST_F(EditorSettingsTest, ValuesTheEditorOnlyReadsAreNotWrittenBack) {
  auto globals = start();
  // The start has written the default 7 into the store. The changed 30 lives in memory only, so
  // finding 7 after the save shows that the save skipped this value.
  globals->options->quickUpdateCheckDays = 30;
  globals->viewSettings->openColorUrl.setString(u"https://colours.example/");
  ASSERT_TRUE(saveEditorSettings(*editorGlobals()));
  Value value;
  ASSERT_TRUE(valueExists(editorkeys::interface, u"QuickUpdateCheckDays-x64", &value));
  EXPECT_EQ(value.number, 7);
  ASSERT_TRUE(valueExists(editorkeys::options, u"OpenColorURL", &value));
  EXPECT_EQ(value.text, u"");
  end(std::move(globals));
}

TEST_F(EditorSettingsTest, StoredInserterFilesReplaceTheDefaultFilesAndAreNeverWritten) {
  storeValue(editorkeys::options, u"TagInserterConfigFileV260", Value::ofText(u"/home/user/tags.xml"));
  storeValue(editorkeys::options, u"CSSInserterConfigFileV260", Value::ofText(u"\\"));
  storeValue(editorkeys::options, u"PHPInserterConfigFileV260", Value::ofText(u"/srv/php.xml"));
  auto globals = start();
  EXPECT_EQ(globals->inserterFiles.tagInserter.view(), u"/home/user/tags.xml");
  // A missing value is written back empty: the default file.
  Value value;
  ASSERT_TRUE(valueExists(editorkeys::options, u"UserInserterConfigFileV260", &value));
  EXPECT_EQ(value.text, u"");
  ASSERT_TRUE(valueExists(editorkeys::options, u"JavaScriptInserterConfigFileV260", &value));
  // The inserters take the stored files; an empty one or a lone backslash becomes the data folder's file.
  auto inserters = makeInserters();
  takeConfigurationFiles(inserters, globals->inserterFiles);
  InserterUpdateContext context;
  loadAllConfigurations(inserters, inserterloadall::defaultPaths, u"/data", context);
  // Looked up with at(), which throws for a kind missing here, so an unexpected inserter fails the
  // test instead of passing unchecked.
  const std::map<int32_t, std::u16string> expected = {
      {inserterkind::html, u"/home/user/tags.xml"},
      {inserterkind::css, u"/data/cssinsertercfg.txt"},
      {inserterkind::javascript, u"/data/javascriptinsertercfg.txt"},
      {inserterkind::php, u"/srv/php.xml"},
      {inserterkind::user, u"/data/userinsertercfg.txt"},
  };
  for (const std::unique_ptr<InserterClass> &inserter : inserters)
    EXPECT_EQ(inserter->configurationFile, expected.at(inserter->kindBit)) << u16::toUtf8(inserter->menuName);
  // Read only: the shutdown leaves the stored value alone.
  globals->inserterFiles.tagInserter.setString(u"/elsewhere.xml");
  ASSERT_TRUE(saveEditorSettings(*editorGlobals()));
  ASSERT_TRUE(valueExists(editorkeys::options, u"TagInserterConfigFileV260", &value));
  EXPECT_EQ(value.text, u"/home/user/tags.xml");
  end(std::move(globals));
}

TEST_F(EditorSettingsTest, TheFirstStartAfterInstallationIsMarkedOnce) {
  // -1 sets all bits, so the tip flag is on before the start and its absence afterwards shows that
  // the first run cleared it.
  storeValue(editorkeys::interface, u"Flags6", Value::ofInt32(-1));
  auto globals = start();
  EXPECT_TRUE(globals->vol.hasState(volatileclass::stateFirstRun));
  EXPECT_EQ(globals->options->flags6 & editorflags::firstRunTip, 0u);
  Value value;
  ASSERT_TRUE(valueExists(editorkeys::root, u"FirstTimeAfterInstallEditorV260", &value));
  EXPECT_EQ(value.number, 0);
  end(std::move(globals));

  globals = start();
  EXPECT_FALSE(globals->vol.hasState(volatileclass::stateFirstRun));
  // No save ran in between, so the stored word still has all its bits. With the marker at 0 the
  // second start leaves the flag as it was read.
  EXPECT_NE(globals->options->flags6 & editorflags::firstRunTip, 0u);
  end(std::move(globals));
}

// The engine records the folder of whichever host ran it first; the editor stays in its own folder (from which it
// loads the engine library) and records that folder only when nothing is stored.
TEST_F(EditorSettingsTest, AStoredInstallFolderNeverMovesTheEditorsOwnFolder) {
  auto globals = start();
  // A copy, because the view would not outlive the globals, and the folder is compared again after
  // the next start.
  const std::u16string own(globals->config.programFolder.view());
  Value value;
  ASSERT_TRUE(valueExists(editorkeys::root, u"InstallDirV260-x64", &value));
  EXPECT_EQ(value.text, own);
  end(std::move(globals));

  storeValue(editorkeys::root, u"InstallDirV260-x64", Value::ofText(u"/elsewhere/bin"));
  globals = start();
  EXPECT_EQ(std::u16string(globals->config.programFolder.view()), own);
  // The documentation folder follows the program folder too, not the stored one.
  EXPECT_EQ(std::u16string(globals->vol.documentationFolder.view()), own + u"/Documentation");
  end(std::move(globals));
}

TEST_F(EditorSettingsTest, AStyleIsWrittenOnlyWhenANewOneWasChosen) {
  auto globals = start();
  globals->appStyle = 2;
  storeValue(editorkeys::root, u"AppStyle", Value::ofInt32(2));
  // The next style equals the style in use, which means that no new one was chosen, so a save has
  // nothing to write.
  globals->nextAppStyle = 2;
  ASSERT_TRUE(saveEditorSettings(*editorGlobals()));
  // 9 is a marker that neither field holds: had the save written the style in use, 2 would stand
  // here instead.
  storeValue(editorkeys::root, u"AppStyle", Value::ofInt32(9)); // unchanged by a write of the style in use
  ASSERT_TRUE(saveEditorSettings(*editorGlobals()));
  Value value;
  ASSERT_TRUE(valueExists(editorkeys::root, u"AppStyle", &value));
  EXPECT_EQ(value.number, 9);
  // Now the next style differs from the 2 in use, so the save replaces the marker.
  globals->nextAppStyle = 3;
  ASSERT_TRUE(saveEditorSettings(*editorGlobals()));
  ASSERT_TRUE(valueExists(editorkeys::root, u"AppStyle", &value));
  EXPECT_EQ(value.number, 3);
  end(std::move(globals));
}

TEST_F(EditorSettingsTest, ACorruptStoreEndsTheStartWithItsReasonOnStandardError) {
  // A store that is not a database at all.
  {
    // Opening a key makes the database file, and the block closes the store before the file is
    // overwritten.
    registry::Store store;
    ASSERT_EQ(store.openKey(Root::currentUser, u"Software", true), Status::ok);
  }
  const std::string file = store_.databaseFile();
  // 8192 bytes of the letter x have no database header, so the file cannot be opened as one.
  testenv::writeFile(file, std::string(8192, 'x'));
  editortest::TaskDialogRecorder boxes;
  // Made directly and not with start(), because the settings are to be loaded by the startup steps
  // below. The recorder comes first, since construction itself tries to store the filters and
  // shows a box when that fails.
  auto globals = std::make_unique<EditorGlobals>();
  // The file filters could not be stored: a box says so, and the editor does not quit over it.
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].title, u"Brindle: Error Writing Settings");
  // The failed write does not cost the filters in memory: all 15 built-in ones are there for this
  // run.
  EXPECT_EQ(globals->options->fileFilters.count(), 15u);
  EXPECT_FALSE(globals->vol.hasState(volatileclass::stateFatal));
  // Capturing begins only now, so that the text holds what the startup steps print.
  testing::internal::CaptureStderr();
  bool stop = false;
  // The steps report the failure twice: through the result 1 and by setting stop.
  EXPECT_EQ(runStartupSteps(*globals, stop), 1);
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(stop);
  // Only the beginning of the message is compared, up to the colon; the reason after it is left
  // open.
  EXPECT_NE(errors.find("Brindle: the settings in " + file + " cannot be read: "), std::string::npos) << errors;
  end(std::move(globals));
}

} // namespace
