#pragma once
// The user's folders and the private folder for temporary files. Paths are absolute, without a trailing slash, and
// in UTF-16 (the system's UTF-8 converted at this boundary). Every call reads the environment as it is then.
#include <string>
#include <string_view>

namespace folders {

// The name of the folder of our own below the configuration and data folders.
inline constexpr const char16_t *productFolderName = u"tarnwick-works";

// The user's home folder: $HOME when it is an absolute path, else the home folder of the user's account entry;
// "/" when neither is known.
std::u16string home();

// The per-user configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else home() + "/.config".
std::u16string userConfig();

// The per-user data folder: $XDG_DATA_HOME when it is an absolute path, else home() + "/.local/share".
std::u16string userData();

// The per-user cache folder: $XDG_CACHE_HOME when it is an absolute path, else home() + "/.cache".
std::u16string userCache();

// The system-wide configuration folder: the first absolute entry of $XDG_CONFIG_DIRS, else "/etc/xdg".
std::u16string systemConfig();

// Makes sure a folder of this user exists at path with mode 0700: missing parents are created with mode 0700, an
// existing folder must be a real folder (not a symbolic link) owned by this user and loses any group and other
// permissions. False, with the reason in error when given, when that cannot be done.
bool makePrivateFolder(std::u16string_view path, std::u16string *error = nullptr);

// The private folder for temporary files: $TMPDIR (when absolute, else "/tmp") + "/tarnwick-works-" + the user id,
// made as makePrivateFolder says. False, with the reason in error when given, when it cannot be had.
bool privateTempFolder(std::u16string &path, std::u16string *error = nullptr);

// The path that privateTempFolder makes and answers, computed without touching the file system.
std::u16string privateTempFolderPath();

// Creates a new, empty file of mode 0600 called name in the private temporary folder, exclusively. The caller makes
// names that no other running process uses (such as names holding the process id), so a file of that name is a
// leftover of an earlier process: it is deleted first (the folder is this user's alone); a folder is never
// replaced. The name may not be empty, "." or "..", nor contain a slash or a NUL unit. On success path names the
// file; false, with the reason in error when given, on failure.
bool createTempFileNamed(std::u16string_view name, std::u16string &path, std::u16string *error = nullptr);

// Creates a new, empty file of mode 0600 in the private temporary folder, named prefix + a unique part + extension
// (the extension is appended as given, its dot included). The file is created exclusively: an existing name is
// never reused. Prefix and extension may not contain a slash or a NUL unit. On success path names the file; false,
// with the reason in error when given, on failure.
bool createTempFile(std::u16string_view prefix, std::u16string_view extension, std::u16string &path,
                    std::u16string *error = nullptr);

} // namespace folders
