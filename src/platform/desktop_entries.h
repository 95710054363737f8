#pragma once
// The desktop's file associations of this user: desktop entries in $XDG_DATA_HOME/applications and the defaults of
// $XDG_CONFIG_HOME/mimeapps.list. Only the user's own files are changed; the system's folders are never touched.
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

// The user's folder of desktop entries ($XDG_DATA_HOME/applications).
std::u16string applicationsFolder();
// The user's MIME defaults file ($XDG_CONFIG_HOME/mimeapps.list).
std::u16string mimeAppsFile();

// Writes the desktop entry (its file name and contents) into the user's folder, makes it the default of the MIME
// types (xdg-mime default, an argument vector) and refreshes the folder's cache (update-desktop-database when
// present). False when the entry cannot be written or xdg-mime fails.
bool installEntry(std::u16string_view fileName, std::string_view contents,
                  const std::vector<std::u16string> &mimeTypes);

// mimeapps.list text without the desktop entries named: each name leaves the lists of every section, a line whose
// list becomes empty goes; every other line stays byte for byte.
std::string mimeAppsWithout(std::string_view text, const std::vector<std::u16string> &fileNames);

// Removes the user's desktop entries of those file names and every mention of them in mimeapps.list (rewritten
// whole), then refreshes the folder's cache. True when none of them is left (also when there was none).
bool removeEntries(const std::vector<std::u16string> &fileNames);

} // namespace desktop
