#pragma once
// The first-run setup: at every start of the engine it settles the program folder from the registry, keeps the
// registry values through which the editor and the command line processor find the engine's files, and after a new
// installation or a new version fills the user's data folder with the files the user may change (configuration,
// inserter lists, report template, link-checker and message-filter files, scratch pads, log), taken from an older
// version's data where one exists and otherwise from the folder of default files.
//
// The folder of default files (defaultFilesFolder) is the installed share folder beside the program folder when it
// exists, else the source tree's data folder of the build, else the program folder. A default file that does not
// exist there is skipped without a message.
#include <atomic>
#include <cstdint>
#include <string>

#include "base/str_store.h"

class GlobalConfigClass;

// The version number whose default files this build brings ("LastUpdateFilesVersion_zirV260").
inline constexpr int32_t defaultFilesVersion = 260200;

// Groups of copyDefaultFiles.
enum : uint32_t {
  defaultInserterLists = 1,    // the inserter lists, with "userinsertercfg.txt" unless defaultKeepUserInserter
  defaultKeepUserInserter = 2, // with defaultInserterLists: leave "userinsertercfg.txt" out
  defaultConfiguration = 4,    // "batchreporttemplate.css" and "brindleV260.cfg"
  defaultLinkChecker = 8,      // "linkcheckercfg.xml"
};

// The start-up's setup for the engine state (its process settings and global flag word 26002).
void firstRunSetup();

// The setup for the given process settings; bit 0x1 of globalFlags (global flag word 26002) is set when the default
// files were refreshed for a new version.
void firstRunSetup(GlobalConfigClass &global, std::atomic<uint32_t> &globalFlags);

// Makes the data folder (and its "Dictionary" folder when a data folder is in use) and copies the data files of the
// newest older version and the default files into it. True when the data folder exists or was made; a folder that
// cannot be made shows the box "Brindle: Program Error".
bool copyUserDataFiles(GlobalConfigClass &global);

// Copies each file of the groups from source folder + "/" + name to destination folder + "/" + name with the copy
// flags of copyFileWithBackup (base/file_utils.h). Files that cannot be copied are skipped.
void copyDefaultFiles(const StrStore &sourceFolder, const StrStore &destinationFolder, uint32_t groups,
                      uint32_t copyFlags);

// out becomes the folder of default files for a program folder (see above).
void defaultFilesFolder(const StrStore &programFolder, StrStore &out);

// The path that copyDefaultFiles copies a default file from: sourceFolder + "/" + name, or the file of that name in
// its subfolder "inserters" when only that exists, except that a build's compiled configuration stands in the
// build's data folder when the source tree's data folder has none.
std::u16string defaultFilePath(const StrStore &sourceFolder, const char16_t *name);

// The engine's documentation folder, set by the setup (empty before): a copy, taken under the lock that the setup
// sets it under.
StrStore engineDocumentationFolder();
