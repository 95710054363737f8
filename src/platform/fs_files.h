#pragma once
// Renaming, deleting and copying files, their size and last-write time, on UTF-16 paths (converted to UTF-8 at this boundary).
// Every function refuses an empty path and one holding a NUL unit. A failure leaves the reason in the calling
// thread's last system error (platform/system_error.h).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace fs {

// Gives a file system entry a new name (in the same file system). Fails when an entry of the new name exists
// already: nothing is ever replaced.
bool renameEntry(std::u16string_view oldPath, std::u16string_view newPath);

// Deletes the file at path; a symbolic link is deleted itself, not what it points to. Folders are not deleted.
bool removeFile(std::u16string_view path);

// Sets size to the size in bytes of the entry at path (symbolic links followed; 0 for a folder). False when there
// is no such entry.
bool entrySize(std::u16string_view path, uint64_t &size);

// Sets when to the last-write time of the entry at path (symbolic links followed) in the system's time zone. False
// when there is no such entry or its time cannot be converted.
bool lastWriteTime(std::u16string_view path, sysclock::LocalTime &when);

// Copies the contents of the regular file source to destination, replacing the contents of an existing destination
// (which keeps its permissions; a new one gets the source's). Fails when the source is missing or not a regular
// file, or when both paths name the same file (which is then left untouched). A copy that fails on the way may leave
// a partly written destination.
bool copyFile(std::u16string_view source, std::u16string_view destination);

// The names of the regular files (symbolic links followed) directly in folder whose names end with suffix (compared
// exactly; an empty suffix takes every file), sorted by their UTF-8 bytes. Empty when the folder cannot be read.
std::vector<std::u16string> listFiles(std::u16string_view folder, std::u16string_view suffix);

// A file's last-write time, in 100-nanosecond units since the start of 1601 (UTC), and its size in bytes.
struct FileStamp {
  uint64_t writeTime = 0;     // 100 ns units since 1601
  uint32_t writeTimeNs = 0;   // the nanoseconds within the second of the modification time
  uint64_t size = 0;
};
// Reads the stamp of the file at path (symbolic links followed). False when there is no such entry.
bool fileStamp(std::u16string_view path, FileStamp &out);

// Creates a new file at path holding bytes. Fails when an entry of that name exists already, a symbolic link
// included (a link is never followed); a file whose writing failed is removed again.
bool createNewFile(std::u16string_view path, std::string_view bytes);

// Replaces the contents of the file at path as a whole: the bytes go to a new file of a unique name in the same
// folder, created exclusively, which is then renamed over path (a symbolic link at path is followed: the file it
// names is replaced). The file keeps its permission bits; a new one gets those of the process's creation mask.
// On any failure the file at path is left as it was and the new file is removed.
bool replaceFileContents(std::u16string_view path, std::string_view bytes);

// Whether a file can be created in folder: a new file of a name of its own is made exclusively there (no existing
// entry or symbolic link is followed) and removed again.
bool canCreateFileIn(std::u16string_view folder);

// Whether the regular file at path (symbolic links followed) may have its contents rewritten in place: it exists, has
// a write permission bit (a file without any is read-only, for its owner and the administrator too) and the process
// may write it. False with the reason in the last system error (ENOENT, EISDIR, EACCES, EROFS, ...).
bool canRewriteFile(std::u16string_view path);

// One entry of a folder: its name and whether it is a folder, a regular file or a symbolic link (whose kind is that
// of what it points to).
struct FolderEntry {
  std::u16string name;
  bool isFolder = false;
  bool isFile = false;
  bool isLink = false;
};

// The entries directly in folder in the order the system gives them, "." and ".." left out. False when the folder
// cannot be read; an entry whose kind cannot be read is neither a folder nor a file.
bool listFolderEntries(std::u16string_view folder, std::vector<FolderEntry> &out);

} // namespace fs
