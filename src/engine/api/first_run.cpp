#include "engine/api/first_run.h"

#include <mutex>

#include <string>
#include <string_view>

#include "base/file_utils.h"
#include "base/global_config.h"
#include "base/registry_access.h"
#include "base/str_store.h"
#include "engine/api/engine_globals.h"
#include "engine/api/engine_lifecycle.h"
#include "base/task_dialog.h"
#include "platform/dialog.h"
#include "platform/folders.h"
#include "platform/fs.h"
#include "platform/fs_files.h"

namespace {

// The data files a user changes, carried over from an older version.
const char16_t *const dataFileNames[] = {
    u"linkcheckercfg.xml", u"msgidcfg.xml", u"scratchpad1.txt", u"scratchpad2.txt",
    u"tidyprofiles.xml",   u"log.txt",      u"userinsertercfg.txt",
};

// The files copied from the folder of default files when the data folder is filled.
const char16_t *const programDataFileNames[] = {
    u"linkcheckercfg.xml", u"msgidcfg.xml", u"scratchpad1.txt", u"scratchpad2.txt", u"tidyprofiles.xml",
};

// The install folders of older versions, newest first, with the tail that their data folder has in place of this
// version's.
struct OlderVersion {
  const char16_t *registryValue;
  const char16_t *dataTail;
};
const OlderVersion olderVersions[] = {
    {u"InstallDirV250", u"tarnwick-works/Brindle/25"},  {u"InstallDirV240", u"tarnwick-works/Brindle/24"},
    {u"InstallDirV230", u"tarnwick-works/Brindle/23"},  {u"InstallDirV220", u"tarnwick-works/Brindle/22"},
    {u"InstallDirV210", u"tarnwick-works/Brindle/21"},  {u"InstallDirV200", u"tarnwick-works/Brindle/20"},
    {u"InstallDirV190", u"tarnwick-works/Brindle/19.0"}, {u"InstallDirV180", u"tarnwick-works/Brindle/18.0"},
    {u"InstallDirV170", u"tarnwick-works/Quenby/17.0"},  {u"InstallDirV160", u"tarnwick-works/Quenby/16.0"},
};
// The tail of this version's data folder.
constexpr const char16_t *currentDataTail = u"tarnwick-works/Brindle/26";

// The names of the programs of this version.
constexpr const char16_t *engineLibraryName = u"qnbvalidatorV260-x64.so";
constexpr const char16_t *editorProgramName = u"brd260";
constexpr const char16_t *commandLineProgramName = u"promptworker";

// folder + "/" + name.
std::u16string joinPath(const StrStore &folder, const char16_t *name) {
  std::u16string path(folder.view());
  path += u'/';
  path += name;
  return path;
}

// Removes one trailing slash (a lone "/" stays).
void removeTrailingSlash(StrStore &folder) {
  if (folder.length > 1) folder.removeTrailingChar(u'/');
}

// Whether a folder exists or could be made (missing parents too, for this user alone).
bool ensureFolder(const StrStore &folder) {
  if (folder.isEmpty()) return false;
  if (fs::exists(folder.view())) return true;
  return folders::makePrivateFolder(folder.view());
}

void showFolderError(const StrStore &folder, const char16_t *ending) {
  StrStore text(u"A serious error has occurred trying to create the directory \"");
  text.appendStore(folder).appendChar(u'"').appendText(ending);
  KZTaskDialogMBW(nullptr, text.c_str(), u"Brindle: Program Error", dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND,
                  u"Error!", nullptr);
}

// Reads a text value of the open key into folder, writing it back when it is missing and the folder is not empty.
void readFolderValue(RegistryAccess &registry, const char16_t *name, StrStore &folder) {
  registry.readString(name, folder, RegistryAccess::writeBack | RegistryAccess::notEmptyText);
}

// Writes a text value of the open key only when it is missing.
void writeWhenMissing(RegistryAccess &registry, const char16_t *name, std::u16string_view text) {
  if (!registry.valueExists(name)) registry.writeString(name, std::u16string(text).c_str());
}

} // namespace

namespace {

// The documentation folder, set by the setup and read by the help exports on any thread.
std::mutex g_documentationMutex;
StrStore g_documentationFolder;

} // namespace

StrStore engineDocumentationFolder() {
  std::lock_guard<std::mutex> lock(g_documentationMutex);
  return g_documentationFolder;
}

void defaultFilesFolder(const StrStore &programFolder, StrStore &out) {
  // An installed program: <prefix>/bin beside <prefix>/share/brindle/data.
  std::u16string_view program = programFolder.view();
  size_t slash = program.rfind(u'/');
  if (slash != std::u16string_view::npos) {
    std::u16string installed(program.substr(0, slash));
    installed += u"/share/brindle/data";
    if (fs::exists(installed)) {
      out.setStringAndStringLength(installed.data(), static_cast<int64_t>(installed.size()));
      return;
    }
  }
#ifdef BRD_SOURCE_DATA_DIR
  // A program of a build: the source tree's data folder.
  if (fs::exists(u"" BRD_SOURCE_DATA_DIR)) {
    out.setString(u"" BRD_SOURCE_DATA_DIR);
    return;
  }
#endif
  out.setString(programFolder.c_str());
}

// A build compiles the default configuration into its own data folder, so a program of a build that takes its
// default files from the source tree takes the configuration from there.
std::u16string defaultFilePath(const StrStore &sourceFolder, const char16_t *name) {
  std::u16string path = joinPath(sourceFolder, name);
  // The inserter lists may lie in the subfolder "inserters" (as in the source tree).
  if (!fs::exists(path)) {
    std::u16string inserters = joinPath(sourceFolder, (std::u16string(u"inserters/") + name).c_str());
    if (fs::exists(inserters)) return inserters;
  }
#if defined(BRD_SOURCE_DATA_DIR) && defined(BRD_BUILD_DATA_DIR)
  if (!fs::exists(path) && sourceFolder.view() == std::u16string_view(u"" BRD_SOURCE_DATA_DIR)) {
    std::u16string built = std::u16string(u"" BRD_BUILD_DATA_DIR) + u"/" + name;
    if (fs::exists(built)) return built;
  }
#endif
  return path;
}

void copyDefaultFiles(const StrStore &sourceFolder, const StrStore &destinationFolder, uint32_t groups,
                      uint32_t copyFlags) {
  auto copy = [&](const char16_t *name) {
    copyFileWithBackup(defaultFilePath(sourceFolder, name).c_str(), joinPath(destinationFolder, name).c_str(),
                       copyFlags);
  };
  if (groups & defaultInserterLists) {
    for (const char16_t *name : {u"cssinsertercfg.txt", u"javascriptinsertercfg.txt", u"phpinsertercfg.txt",
                                 u"taginsertercfg.txt"})
      copy(name);
    if (!(groups & defaultKeepUserInserter)) copy(u"userinsertercfg.txt");
  }
  if (groups & defaultConfiguration) {
    copy(u"batchreporttemplate.css");
    copy(u"brindleV260.cfg");
  }
  if (groups & defaultLinkChecker) copy(u"linkcheckercfg.xml");
}

bool copyUserDataFiles(GlobalConfigClass &global) {
  StrStore &data = global.dataFolder;
  if (!ensureFolder(data)) {
    showFolderError(data, u". Files cannot be copied.");
    return false;
  }
  bool dataFolderInUse = global.dataFolderSet;
  if (dataFolderInUse) {
    StrStore dictionary(joinPath(data, u"Dictionary"));
    if (!ensureFolder(dictionary)) showFolderError(dictionary, u". Dictionary files cannot be copied.");
  }

  // The newest older version and its data folder.
  StrStore oldInstall;
  StrStore oldData;
  if (RegistryAccess *registry = global.registry.get()) {
    for (const OlderVersion &older : olderVersions) {
      oldInstall.clear();
      registry->readString(older.registryValue, oldInstall, 0);
      if (oldInstall.isEmpty()) continue;
      if (dataFolderInUse && data.endsWithNoCase(currentDataTail)) {
        oldData.setStringAndStringLength(data.c_str(),
                                         static_cast<int64_t>(data.length - std::u16string_view(currentDataTail).size()));
        oldData.appendText(older.dataTail);
        if (!fs::exists(oldData.view())) oldData.clear();
      }
      break;
    }
  }
  if (!oldInstall.isEmpty()) {
    removeTrailingSlash(oldInstall);
    removeTrailingSlash(oldData);
    uint32_t flags = copyMakeBackup | copyKeepBackup;
    if (dataFolderInUse) flags |= copyKeepDestination;
    for (const char16_t *name : dataFileNames)
      copyFileToFolder(name, data.c_str(), oldData.c_str(), oldInstall.c_str(), flags);
    if (!oldData.isEmpty()) {
      StrStore oldDictionary(joinPath(oldData, u"Dictionary"));
      StrStore dictionary(joinPath(data, u"Dictionary"));
      for (const std::u16string &name : fs::listFiles(oldDictionary.view(), u".adu"))
        copyFileWithBackup(joinPath(oldDictionary, name.c_str()).c_str(), joinPath(dictionary, name.c_str()).c_str(),
                           flags);
    }
  }

  if (dataFolderInUse) {
    StrStore source;
    defaultFilesFolder(global.programFolder, source);
    copyDefaultFiles(source, data, defaultInserterLists | defaultConfiguration | defaultLinkChecker,
                     copyKeepDestination);
    copyFileWithBackup(joinPath(source, u"log.txt").c_str(), joinPath(data, u"log.txt").c_str(), copyKeepDestination);
    for (const char16_t *name : programDataFileNames)
      copyFileWithBackup(joinPath(source, name).c_str(), joinPath(data, name).c_str(), copyKeepDestination);
  }
  return true;
}

void firstRunSetup(GlobalConfigClass &global, std::atomic<uint32_t> &globalFlags) {
  RegistryAccess *registry = global.registry.get();
  if (!registry) return;
  registry->closeKeys();
  registry->setFallbackMode(true);
  registry->setRootKey(RegistryRoot::currentUser);
  registry->openKey(productRegistryKey, true);

  StrStore &program = global.programFolder;
  readFolderValue(*registry, u"InstallDirV260-x64", program);
  if (program.isEmpty()) readFolderValue(*registry, u"InstallDir-x64", program);
  removeTrailingSlash(program);

  if (!global.dataFolderSet) global.dataFolder.setString(program.c_str());

  if (program.isEmpty()) {
    dialog::messageBox(nullptr,
                       u"An important registry entry cannot be found. Brindle Professional may not run properly. "
                       u"Please reinstall Brindle Professional to try to correct the problem.",
                       u"Brindle: Registry Error", dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND);
  } else {
    bool firstTime = true;
    registry->readBool(u"FirstTimeAfterInstallDLLV260", firstTime, RegistryAccess::writeBack);
    if (firstTime) {
      if (copyUserDataFiles(global)) {
        registry->writeInteger(u"FirstTimeAfterInstallDLLV260", 0);
        registry->writeInteger(u"LastUpdateFilesVersion_zirV260", defaultFilesVersion);
      }
    } else {
      int32_t lastVersion = 0;
      registry->readInteger(u"LastUpdateFilesVersion_zirV260", lastVersion, RegistryAccess::writeBack);
      if (global.dataFolderSet && lastVersion < defaultFilesVersion) {
        StrStore source;
        defaultFilesFolder(program, source);
        copyDefaultFiles(source, global.dataFolder, defaultInserterLists | defaultKeepUserInserter | defaultConfiguration,
                         copyMakeBackup);
        registry->writeInteger(u"LastUpdateFilesVersion_zirV260", defaultFilesVersion);
        globalFlags.fetch_or(0x1);
      }
    }
  }

  StrStore documentation(program.c_str());
  documentation.appendText(u"/Documentation");
  StrStore help(documentation.c_str());
  help.appendText(u"/Brindle.chm");
  // The help file's registry value keeps its default; the help pages open from the documentation folder.
  registry->readString(u"HTMLHelpFileV260-x64", help, RegistryAccess::writeBack);
  {
    std::lock_guard<std::mutex> lock(g_documentationMutex);
    g_documentationFolder = documentation;
  }

  if (!program.isEmpty()) {
    std::u16string library = joinPath(program, engineLibraryName);
    std::u16string editor = joinPath(program, editorProgramName);
    writeWhenMissing(*registry, u"ZazuverivEngineDLLFullPath-x64", library);
    writeWhenMissing(*registry, u"ZazuverivEngineDLLFullPathV260-x64", library);
    writeWhenMissing(*registry, u"EditorEXEFullPath-x64", editor);
    writeWhenMissing(*registry, u"EditorEXEFullPathV260-x64", editor);
  }
  writeWhenMissing(*registry, u"ZazuverivEngineDLL-x64", engineLibraryName);
  writeWhenMissing(*registry, u"ZazuverivEngineDLLV260-x64", engineLibraryName);
  writeWhenMissing(*registry, u"EditorEXE-x64", editorProgramName);
  writeWhenMissing(*registry, u"EditorEXEV260-x64", editorProgramName);
  writeWhenMissing(*registry, u"ZazuverivEXE-x64", commandLineProgramName);
  registry->closeKeys();
}

void firstRunSetup() {
  if (EngineGlobals *globals = engineGlobals()) firstRunSetup(*globals, globals->engineFlags2);
}
