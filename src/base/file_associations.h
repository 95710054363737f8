#pragma once
// The product's file associations: the shell verbs "ValidateQNB" and "EditQNB" of the web file extensions, kept in
// the settings registry's per-user classes ("Software\Classes" of the current user; the machine's classes are read
// only), and the desktop entry that carries them to the desktop (platform/desktop_entries.h). The editor's Remove
// Associations, its "-x" and the command line processor's -X share removeFileAssociations.
#include <cstdint>
#include <span>
#include <string_view>

#include "base/str_store.h"

namespace assoc {

inline constexpr std::u16string_view validateVerb = u"ValidateQNB";
inline constexpr std::u16string_view editVerb = u"EditQNB";
// The desktop entry of the associations.
inline constexpr std::u16string_view desktopEntryName = u"brd260.desktop";

struct ShellVerb {
  std::u16string_view extension;
  std::u16string_view verb;
  bool counted; // its result counts in removeFileAssociations
};
// The verbs in the order they are removed.
std::span<const ShellVerb> shellVerbs();

// The full path of an installed program: the install folder (InstallDirV260-x64 of the product key, one trailing
// separator removed), "/" and, mode 0, the file name stored under valueName (also given in fileName) or, mode 1,
// valueName itself. When the key or a value cannot be read: the box "Brindle: GetPathFromRegistry() Failed" (owner
// the given window) and false.
bool GetPathFromRegistry(const void *owner, StrStore &fileName, StrStore &fullPath, std::u16string_view valueName,
                         int32_t mode = 0);

// The values GetPathFromRegistry reads, each written only when missing: the install folder (programFolder) and the
// file names of the editor and of the command line processor. A start before any installer or engine run wrote them
// (a fresh profile) has them then, so that looking the programs up does not report a broken installation.
void noteInstalledPrograms(std::u16string_view programFolder);

// Removes one verb of one extension: under the per-user class of the extension (the result: true when the
// extension names a class and both keys are gone), then under the class the merged view names (the user's classes
// over the machine's), which does not change the result. Only the user's keys are ever deleted.
bool removeShellVerb(std::u16string_view extension, std::u16string_view verb);

// Looks up both program paths (a failure shows its box and makes the result false; removal goes on), removes every
// verb, then the desktop entry and its MIME defaults. True when both lookups and every counted removal succeeded.
bool removeFileAssociations(const void *owner);

// Registers the verbs of every extension for the programs of the install folder (per-user classes "Brindle" plus
// the extension), writes the desktop entry and makes it the default of the web document types. False when the
// program paths cannot be read or the desktop entry cannot be installed.
bool installFileAssociations(const void *owner);

} // namespace assoc
