/*
 * Moves the editor's settings between the registry and the records of EditorGlobals, at start and
 * on saving. Most values go through the settings tables; the functions here add what a row cannot
 * express, such as two fields in one value, defaults that depend on folders or fonts, lists, and
 * writes under a condition. Loading runs in a fixed order, because folders must be known before
 * default paths are built, and blanks are filled in after the tables are read. The helpers share
 * one openKey pointer that tracks the open key, and it must be reset after code that opens keys of
 * its own. A failed step lowers the result but does not stop the steps after it.
 */
#include "editor/app/state/editor_settings.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "base/debug_log.h"
#include "base/registry_access.h"
#include "base/task_dialog.h"
#include "editor/app/state/editor_globals.h"
#include "editor/app/state/editor_options.h"
#include "editor/app/state/editor_setting_tables.h"
#include "platform/dialog.h"
#include "platform/folders.h"
#include "platform/fs_probe.h"
#include "platform/registry_store.h"
#include "platform/system_sounds.h"
#include "platform/text.h"

namespace {

constexpr const char16_t *installFolderValue = u"InstallDirV260-x64";
constexpr const char16_t *firstStartValue = u"FirstTimeAfterInstallEditorV260";
constexpr const char16_t *openedFilesSortValue = u"OpenedFilesSortByV23";
// Read by a table row but written here, so the name is spelled in both files and the two must
// agree; otherwise the save would go to a value that the next start does not read. The same holds
// for AppStyle and LastOpenListFile.
constexpr const char16_t *resultsFontValue = u"ResultsWindowFontName";
constexpr const char16_t *appStyleValue = u"AppStyle";
constexpr const char16_t *preRequestWaitValue = u"PreRequestWait_ms";
constexpr const char16_t *olderPreRequestWaitValue = u"PreRequestWait";
constexpr const char16_t *lastOpenListFileValue = u"LastOpenListFile";
// Bit of the Batch Wizard settings' state word: the settings were loaded.

// A folder below another: base + "/" + name.
void setSubfolder(StrStore &out, const StrStore &base, const char16_t *name) {
  out.setString(base.c_str());
  out.appendChar(u'/').appendText(name);
}

// The install folder, and the folders worked out from it and from the data folder. The install folder is the running
// program's own folder, from which the engine library is loaded too: a stored value (which the engine writes for
// whichever host ran it first) is read, and written when missing, but never moves the editor to another folder.
bool readInstallFolder(EditorGlobals &globals, RegistryAccess &registry) {
  GlobalConfigClass &config = globals.config;
  // Reading goes into a copy, because reading into programFolder itself would let a stored folder
  // replace it. The copy also supplies the text that writeBack stores when the value is missing.
  StrStore stored(config.programFolder.c_str());
  const bool ok = registry.readString(installFolderValue, stored, RegistryAccess::writeBack);
  // setSubfolder adds its own slash, so trailing ones are removed first: "/opt/app//" becomes
  // "/opt/app" and then gives "/opt/app/Documentation". The length test keeps a lone "/" from
  // becoming empty.
  while (config.programFolder.length > 1 && config.programFolder.removeTrailingChar(u'/')) {
  }
  setSubfolder(globals.vol.documentationFolder, config.programFolder, u"Documentation");
  setSubfolder(globals.vol.installTemplatesFolder, config.programFolder, u"NewTemplates");
  // Comes after the trimming, so that a data folder taken from the program folder has no trailing
  // slash either, and before the user's template folder, which is built on it. In that case both
  // template folders are the same path.
  if (!config.dataFolderSet) config.dataFolder.setString(config.programFolder.c_str());
  setSubfolder(globals.vol.userTemplatesFolder, config.dataFolder, u"NewTemplates");
  return ok;
}

// The Interface key's values that are more than a row of a table.
bool readInterfaceExtras(EditorGlobals &globals, RegistryAccess &registry, const char16_t *&openKey) {
  EditorOptions &options = *globals.options;
  EditorViewSettings &view = *globals.viewSettings;
  settingfield::openKey(editorkeys::interface, registry, openKey);
  // The direction takes the upper 16 bits and the column the lower 16: direction 1 and column 3
  // give 65539, which splits back into 1 and 3. Both must lie between 0 and 65535 to come back
  // unchanged. The starting values are packed first because they are what gets stored when the
  // value is missing.
  uint32_t sortBy = static_cast<uint32_t>(options.openedFilesSortDirection) * 65536u +
                    static_cast<uint32_t>(options.openedFilesSortColumn);
  const bool ok = registry.readUnsigned(openedFilesSortValue, sortBy, RegistryAccess::writeBack);
  options.openedFilesSortDirection = static_cast<int32_t>(sortBy >> 16);
  options.openedFilesSortColumn = static_cast<int32_t>(sortBy & 0xFFFF);

  // The main window's placement to keep when it is closed maximised.
  if (!options.mainFormPosition.isEmpty()) {
    globals.vol.mainFormPlacement.setString(options.mainFormPosition.c_str());
    globals.vol.placementStored = 1;
  }
  // The order matters: the save folder falls back to the open folder, so that one must be filled
  // first. When both are empty, both become the home folder.
  if (options.lastOpenFileFolder.isEmpty()) options.lastOpenFileFolder.setString(folders::home().c_str());
  if (options.lastSaveFileFolder.isEmpty()) options.lastSaveFileFolder.setString(options.lastOpenFileFolder.c_str());
  if (options.insertTextSound.isEmpty())
    options.insertTextSound.setString(sounds::themeSoundFile(sounds::informationEvent).c_str());
  // A font that is not installed gives way to the default monospace font.
  const EditorFontService &fonts = editorFontService();
  // Without an installed font service every name counts as present, so only an empty name is
  // replaced then.
  if (view.editorFontName.isEmpty() || !fonts.hasFamily(view.editorFontName.view()))
    view.editorFontName.setString(fonts.defaultMonospaceFamily().c_str());
  // If Ubuntu is not installed the name stays empty, which getResultsFontName takes as "Segoe UI".
  if (options.resultsWindowFontName.isEmpty() && fonts.hasFamily(u"Ubuntu"))
    options.resultsWindowFontName.setString(u"Ubuntu");
  return ok;
}

// The scratch pad files, when none is named, are files of the data folder.
void setDefaultScratchPads(EditorGlobals &globals) {
  // Needs the data folder from readInstallFolder, and must run before the view table is read, so
  // that a stored path replaces the one built here.
  EditorViewSettings &view = *globals.viewSettings;
  if (view.scratchPad1File.isEmpty()) globals.config.buildDataPath(view.scratchPad1File, u"scratchpad1.txt");
  if (view.scratchPad2File.isEmpty()) globals.config.buildDataPath(view.scratchPad2File, u"scratchpad2.txt");
}

bool writeInterfaceExtras(EditorGlobals &globals, RegistryAccess &registry, const char16_t *&openKey) {
  const EditorOptions &options = *globals.options;
  settingfield::openKey(editorkeys::interface, registry, openKey);
  const bool ok = registry.writeInteger(
      openedFilesSortValue, static_cast<int32_t>(static_cast<uint32_t>(options.openedFilesSortDirection) * 65536u +
                                                 static_cast<uint32_t>(options.openedFilesSortColumn)));
  // The call stands before "&& ok" so that the font name is written even when the sort value
  // failed. Flag 1 stores an empty text for "Segoe UI", the form in which the record keeps that
  // default.
  return registry.writeString(resultsFontValue, options.getResultsFontName(1).c_str()) && ok;
}

// The editor ends when its settings cannot be read; it says why on standard error and in the debug log, so that the
// end does not look like a crash.
void reportUnreadableSettings(EditorGlobals &globals, const RegistryAccess &registry) {
  std::string reason = "Brindle: the settings in " + registry::Store::databaseFile(registry::Root::currentUser) +
                       " cannot be read";
  if (!registry.lastError().empty()) reason += ": " + registry.lastError();
  std::fprintf(stderr, "%s\n", reason.c_str());
  const std::u16string text = u16::fromUtf8(reason);
  DebugLog(globals.config, text.c_str());
}

bool writeBatchWizardExtras(EditorGlobals &globals, RegistryAccess &registry, const char16_t *&openKey) {
  const BatchWizClass &settings = *globals.batchWizardSettings;
  // Nothing to write counts as success, and a list file name stored by an earlier run is left
  // alone. Once the window has been made, an empty name is a real state and replaces the stored
  // one.
  if (settings.lastOpenListFile.isEmpty() && !globals.vol.hasState(volatileclass::stateBatchWizardCreated))
    return true;
  settingfield::openKey(editorkeys::batchWizard, registry, openKey);
  return registry.writeString(lastOpenListFileValue, settings.lastOpenListFile.c_str());
}

// The Batch Wizard's recent target lists, newest first, under the key of its settings.
constexpr std::u16string_view batchWizardReopenBelow = u"\\Reopen";
constexpr size_t batchWizardRecentLimit = 15;

bool readBatchWizardRecentLists(BatchWizClass &settings, RegistryAccess &registry) {
  const std::u16string key = std::u16string(editorkeys::batchWizard) + std::u16string(batchWizardReopenBelow);
  // A missing key is normal before the first save and leaves the record's lists as they are.
  if (!registry.keyExists(key)) return true;
  StringArrayStore stored;
  const bool ok = stored.readRegistry(&registry, RegistryRoot::currentUser, key, StringArrayStore::allEntries, 0);
  settings.recentLists.clear();
  // Empty entries are skipped and do not use up the limit: of 17 stored entries with 2 empty ones,
  // 15 are kept. Appending preserves the stored order, so the newest stays first.
  for (uint64_t i = 0; i < stored.count() && settings.recentLists.size() < batchWizardRecentLimit; ++i)
    if (const StrStore text = stored.textAt(i); !text.isEmpty()) settings.recentLists.push_back(text);
  return ok;
}

bool writeBatchWizardRecentLists(const BatchWizClass &settings, RegistryAccess &registry) {
  StringArrayStore stored;
  for (size_t i = 0; i < settings.recentLists.size() && i < batchWizardRecentLimit; ++i)
    stored.add(settings.recentLists[i].c_str(), StringArrayStore::atEnd | StringArrayStore::noTrim, nullptr);
  const std::u16string key = std::u16string(editorkeys::batchWizard) + std::u16string(batchWizardReopenBelow);
  return stored.writeRegistry(&registry, RegistryRoot::currentUser, key, StringArrayStore::allEntries, 0);
}

// The lists are stored with their number of entries ("NumberOfStrings"), so that a short list reads back whole.
bool readRecentLists(EditorOptions &options, RegistryAccess &registry) {
  bool ok = true;
  for (const auto &[list, key] : {std::pair{EditorOptions::recentDocumentsList, editorkeys::reopen},
                                  std::pair{EditorOptions::recentFoldersList, editorkeys::reopenFolders}}) {
    // A list that was never written has no key: nothing to read, and no failure.
    if (!registry.keyExists(key)) continue;
    StringArrayStore stored;
    ok = stored.readRegistry(&registry, RegistryRoot::currentUser, key, StringArrayStore::allEntries, 0) && ok;
    // At most the list's own number of entries, with their code pages.
    StringArrayStore &entries = options.stringLists[list];
    entries.clear();
    for (uint64_t i = 0; i < stored.count() && static_cast<int64_t>(i) < entries.maxEntries; ++i) {
      // An entry may land at another index than i, or not be added at all, so add reports the
      // place and the code page goes there. If the index is still -1, the code page is dropped,
      // since it would otherwise attach to a different document.
      int64_t index = -1;
      entries.add(stored.textAt(i), StringArrayStore::atEnd | StringArrayStore::noTrim, &index);
      const int32_t codePage = stored.getValue(static_cast<int64_t>(i), 0);
      if (index >= 0 && codePage > 0) entries.setValue(index, 0, codePage);
    }
  }
  return ok;
}

bool writeRecentLists(const EditorOptions &options, RegistryAccess &registry) {
  bool ok = true;
  for (const auto &[list, key] : {std::pair{EditorOptions::recentDocumentsList, editorkeys::reopen},
                                  std::pair{EditorOptions::recentFoldersList, editorkeys::reopenFolders}}) {
    // The second list is written even when the first one failed.
    ok = options.stringLists[list].writeRegistry(&registry, RegistryRoot::currentUser, key,
                                                 StringArrayStore::allEntries, 0) && ok;
  }
  return ok;
}

} // namespace

bool saveRecentLists(EditorGlobals &globals) {
  if (!globals.config.registry || !globals.options) return false;
  return writeRecentLists(*globals.options, *globals.config.registry);
}

// Lowers success to false on a failure but never sets it to true, so the caller must start it at
// true. The registry must already be set to the current user's root, since this function does not
// choose one.
void loadBatchWizardSettings(EditorGlobals &globals, bool &success) {
  if (!globals.config.registry || !globals.batchWizardSettings) {
    success = false;
    return;
  }
  RegistryAccess &registry = *globals.config.registry;
  BatchWizClass &settings = *globals.batchWizardSettings;
  // These paths go in before the table is read, where they serve as the defaults of their rows.
  if (settings.htmlreportfilename.isEmpty()) globals.config.buildDataPath(settings.htmlreportfilename, u"batchreport.html");
  if (settings.externalcssfilename.isEmpty())
    globals.config.buildDataPath(settings.externalcssfilename, u"batchreporttemplate.css");
  const char16_t *openKey = nullptr;
  settingfield::openKey(editorkeys::batchWizard, registry, openKey);
  // An older installation kept the wait in seconds, under a name without the unit.
  if (!registry.valueExists(preRequestWaitValue) && registry.valueExists(olderPreRequestWaitValue)) {
    // A stored 2 becomes 2000 ms. The largest value converted is 2147483, because one more would
    // overflow 32 bits; larger or negative values leave the record's own wait in place. The result
    // then serves as the default of the PreRequestWait_ms row.
    int32_t seconds = 0;
    if (!registry.readInteger(olderPreRequestWaitValue, seconds)) success = false;
    else if (seconds >= 0 && seconds <= INT32_MAX / 1000) settings.urlwaittimems = seconds * 1000;
  }
  if (!readSettings(batchWizardSettings(), settings, registry, openKey)) success = false;
  if (!readBatchWizardRecentLists(settings, registry)) success = false;
  // Set even when a read failed, so it says that loading was done, not that it succeeded.
  settings.stateFlags |= bwstate::settingsLoaded;
}

bool loadEditorSettings(EditorGlobals &globals) {
  // This early return gives no message; the report at the end covers only failures while reading.
  if (!globals.config.registry || !globals.options || !globals.viewSettings || !globals.toolSettings ||
      !globals.batchWizardSettings)
    return false;
  RegistryAccess &registry = *globals.config.registry;
  registry.reopen(true);
  registry.setRootKey(RegistryRoot::currentUser);
  const char16_t *openKey = nullptr;
  settingfield::openKey(editorkeys::root, registry, openKey);

  bool ok = readInstallFolder(globals, registry);
  setDefaultScratchPads(globals);
  // True is the starting value, so a missing entry means a first start.
  bool firstStart = true;
  ok = registry.readBool(firstStartValue, firstStart) && ok;
  ok = readSettings(editorGlobalSettings(), globals, registry, openKey) && ok;
  ok = readSettings(editorStateSettings(), globals.vol, registry, openKey) && ok;
  ok = readSettings(editorOptionsSettings(), *globals.options, registry, openKey) && ok;
  ok = readSettings(editorViewSettings(), *globals.viewSettings, registry, openKey) && ok;
  ok = readSettings(inserterFileSettings(), globals.inserterFiles, registry, openKey) && ok;
  // Has to follow the options and view tables, because it fills in only what they left empty.
  ok = readInterfaceExtras(globals, registry, openKey) && ok;
  loadBatchWizardSettings(globals, ok);
  ok = readRecentLists(*globals.options, registry) && ok;
  openKey = nullptr; // the Batch Wizard's and the lists' readers opened keys of their own
  ok = readSettings(editorToolSettings(), *globals.toolSettings, registry, openKey) && ok;
  ++globals.vol.programRuns;

  // After a failed load the stored flag is untouched, and the next start counts as the first one
  // again. The tip bit is cleared in the record alone and reaches the registry with the next save.
  if (firstStart && ok) {
    globals.vol.setState(volatileclass::stateFirstRun, true);
    globals.options->flags6 &= ~editorflags::firstRunTip;
    settingfield::openKey(editorkeys::root, registry, openKey);
    ok = registry.writeBool(firstStartValue, false);
  }
  registry.closeKeys();
  if (!ok) reportUnreadableSettings(globals, registry);
  return ok;
}

// Mode 1 deletes user names and passwords, mode 2 the passwords alone; another mode deletes
// nothing and returns the result of closing the keys. Flag 1 asks for a message box, which appears
// in mode 1 only.
bool deleteStoredWebCredentials(RegistryAccess *store, const void *owner, int32_t mode, uint32_t flags) {
  if (!store) return false;
  RegistryAccess &registry = *store;
  registry.reopen(false);
  registry.setRootKey(RegistryRoot::currentUser);
  bool ok = true;
  if (mode == 1) ok = registry.deleteKey(editorkeys::webUserNames);
  if (mode == 1 || mode == 2) ok = registry.deleteKey(editorkeys::webPasswords) && ok;
  // Closing comes before the box, so that a failure found there also turns the message into the
  // error one.
  ok = registry.closeKeysChecked() && ok;
  if (mode == 1 && (flags & 1)) {
    if (ok)
      KZTaskDialogMBW(owner, u"The username and password registry keys have been deleted successfully.",
                      u"Brindle: Success", dialog::MB_ICONINFORMATION | dialog::MB_SETFOREGROUND, u"Success!",
                      nullptr);
    else
      KZTaskDialogMBW(owner, u"An error occurred deleting the username and password registry keys.",
                      u"Brindle: Error Occurred", dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND, u"Delete failed.",
                      nullptr);
  }
  return ok;
}

bool saveEditorSettings(EditorGlobals &globals) {
  // Unlike loading, saving accepts a missing Batch Wizard record and skips its parts.
  if (!globals.config.registry || !globals.options || !globals.viewSettings || !globals.toolSettings)
    return false;
  RegistryAccess &registry = *globals.config.registry;
  // The lists' writer opens and closes keys of its own: before the batch of the rows.
  bool ok = writeRecentLists(*globals.options, registry);
  if (globals.batchWizardSettings) ok = writeBatchWizardRecentLists(*globals.batchWizardSettings, registry) && ok;
  registry.reopen(false);
  registry.setRootKey(RegistryRoot::currentUser);
  ok = registry.beginBatch() && ok;
  const char16_t *openKey = nullptr;
  // A negative nextAppStyle means that no style was chosen. appStyle itself is not changed here,
  // so the running editor keeps its style and the new one is read at the next start.
  if (globals.nextAppStyle >= 0 && globals.nextAppStyle != globals.appStyle) {
    settingfield::openKey(editorkeys::root, registry, openKey);
    ok = registry.writeInteger(appStyleValue, globals.nextAppStyle) && ok;
  }
  ok = writeSettings(editorStateSettings(), globals.vol, registry, openKey) && ok;
  ok = writeSettings(editorOptionsSettings(), *globals.options, registry, openKey) && ok;
  ok = writeSettings(editorViewSettings(), *globals.viewSettings, registry, openKey) && ok;
  ok = writeSettings(editorGlobalSettings(), globals, registry, openKey) && ok;
  ok = writeInterfaceExtras(globals, registry, openKey) && ok;
  if (globals.batchWizardSettings) {
    ok = writeSettings(batchWizardSettings(), *globals.batchWizardSettings, registry, openKey) && ok;
    ok = writeBatchWizardExtras(globals, registry, openKey) && ok;
  }
  ok = writeSettings(editorToolSettings(), *globals.toolSettings, registry, openKey) && ok;
  // No path returns between beginBatch and this call, so the batch is ended even when a write
  // failed. It must come before the keys are closed.
  ok = registry.endBatch(true) && ok;
  registry.closeKeys();
  return ok;
}
