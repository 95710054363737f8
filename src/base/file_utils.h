#pragma once
// Small services of the operating system that several parts share: files (open, rename, delete with retries,
// size, whole-file reads, copies with a backup), opening documents and addresses with the desktop's programs,
// starting other programs, the TLS library check, lines on the standard streams, the caption of the options
// button, and a few number and text helpers.
//
// Paths are UTF-16; a null path reads as an empty one, which every file operation refuses. Nothing here throws.
#include <cstddef>
#include <cstdint>
#include <cstdio>

// --- files -------------------------------------------------------------------------------------------------------

// Opens path with the stdio mode ("rb", "wb", "ab", ...). Null for a null path or mode and when the file cannot be
// opened.
std::FILE *openFileW(const char16_t *path, const char16_t *mode);

// Gives the file oldPath the name newPath; fails (false) when newPath exists already.
bool renameFile(const char16_t *oldPath, const char16_t *newPath);

// The number of tries of deleteFileWithRetries and the pause after each failed one.
inline constexpr int deleteTries = 5;
inline constexpr uint32_t deleteRetryPauseMs = 250;

// Deletes the file at path, trying up to deleteTries times and pausing deleteRetryPauseMs after every failed try
// (the last one too, so a file that cannot be deleted costs about 1.25 seconds). True as soon as a try succeeds;
// false at once for a null or empty path.
bool deleteFileWithRetries(const char16_t *path);

// True when an entry exists at path (symbolic links followed); *size (when given) receives the low 32 bits of its
// size in bytes then, and 0 otherwise. False for a null or empty path.
bool getFileSizeIfExists(const char16_t *path, uint32_t *size);

// Reads the whole file from its start into a new buffer (free it with delete[]) followed by one 0 byte, and sets
// *length to the number of bytes read; an empty file gives a buffer holding the 0 byte. Null, with *length -1, when
// the file's size cannot be had by seeking to its end, is 2 GB or more, or no buffer can be had; null with
// *readError 1 (and *length the size) when fewer bytes than the size can be read. *readError is 0 otherwise. length and readError may be
// null.
char *readWholeFileBytes(std::FILE *file, int32_t *length, int32_t *readError);

// Closes the file. When closing fails, shows "There was an error closing the file." titled "Error" with the error
// icon (owner: the owner window's token) and returns false; true otherwise, also for a null file.
bool closeFileReportingError(const void *owner, std::FILE *file);

// Flags of copyFileWithBackup and copyFileToFolder.
enum : uint32_t {
  copyMakeBackup = 1,         // first copy the destination to destination + ".bak"
  copyKeepBackup = 2,         // with copyMakeBackup: an existing backup ends the operation (result 1)
  copyKeepDestination = 4,    // an existing destination ends the operation (result 2)
};

// Copies source over destination. Returns 2 without copying when copyKeepDestination is given and the destination
// exists (any kind of entry); 1 without copying when copyMakeBackup and copyKeepBackup are given and the backup
// exists. Otherwise, with copyMakeBackup, the destination is first copied over its backup; then the source is
// copied over the destination. The result is -1 when that failed, else -2 when the backup copy failed (as for a
// destination that did not exist yet), else 0.
int32_t copyFileWithBackup(const char16_t *source, const char16_t *destination, uint32_t flags);

// Copies the file called name into destinationFolder (the destination is destinationFolder + "/" + name) from
// firstSourceFolder and then from secondSourceFolder, each only when not empty, by copyFileWithBackup with the
// flags; a result of 1 or 2 from the first copy ends the operation with that result. The result is the last copy's
// result, minus 3 when only the first copy was made, and -1 when neither source folder is given.
int32_t copyFileToFolder(const char16_t *name, const char16_t *destinationFolder, const char16_t *firstSourceFolder,
                         const char16_t *secondSourceFolder, uint32_t flags);

// --- documents and programs --------------------------------------------------------------------------------------

// Flag of openDocumentWithShell: the text is a path to be opened as a "file://" address.
inline constexpr uint32_t openAsFileUrl = 1;

// Opens a document or address with the desktop's program for it (platform/shell_open.h). The text is trimmed of
// white space; with openAsFileUrl, "file://" is put in front unless it begins so (in any case). An http or https
// address is opened as it is; a "file:" address and a path name the document, which must be a regular file that is
// no program. True when the desktop accepted it. False for a null or empty text; otherwise a failure shows the box
// "Error: Could Not Open Document" (error icon, brought to the foreground, no owner) naming the text as given.
bool openDocumentWithShell(const void *owner, const char16_t *text, uint32_t flags);

// Flags of startApplication.
enum : uint32_t {
  startMaximized = 1,        // the program's window is to be maximised (no meaning here)
  startArgumentsAsIs = 2,    // the arguments text holds several arguments (split by proc::splitCommandLine)
  startWait = 8,             // wait until the program has ended
  startThroughBatch = 0x10,  // run through a batch file that pauses (not available here; the program is run directly)
  startProgramAsIs = 0x20,   // the program text is a command text: the program and maybe arguments
  startSeparateProgram = 0x40, // the program is one path and the arguments text one argument
};

// Starts the program with the arguments, never through a shell (platform/process.h). The argument vector is: with
// startSeparateProgram the program, then the arguments text as one argument when it is not empty. Otherwise the
// program as one path, or, with startProgramAsIs or when it begins (after white space) with a double or single
// quote, the words of the program text; then the words of the arguments text with startArgumentsAsIs, else the
// arguments text as one argument (an empty one too). The program's input is empty; its output streams are those of
// this process. show (the window's show command) has no meaning here. With startWait the call returns when the
// program has ended. Returns 1 when it was started; -1 after the box "Error Starting Application" (error icon,
// brought to the foreground, over owner) when not.
int32_t startApplication(const void *owner, int32_t show, const char16_t *arguments, const char16_t *program,
                         uint32_t flags);

// True when the TLS libraries for https are present. They are linked into every program of the suite here, so the
// answer is always true; it is worked out once per process.
bool findOpenSslLibraries();

// --- standard streams and captions -------------------------------------------------------------------------------

// The standard handle numbers of writeToStdHandle.
inline constexpr int32_t stdInputHandle = -10;
inline constexpr int32_t stdOutputHandle = -11;
inline constexpr int32_t stdErrorHandle = -12;

// Flag of writeToStdHandle: begin the line with the local date and time and ": ".
inline constexpr uint32_t stdLineTimestamp = 1;

// Writes text in UTF-8 and a line feed (one byte 10) to standard output (stdOutputHandle) or standard error
// (stdErrorHandle), at once; nothing for a null text or another handle number. With stdLineTimestamp the line
// begins with the current date and time (setDateTimeText with the default patterns) and ": ".
void writeToStdHandle(const char16_t *text, int32_t handleNumber, uint32_t flags);

// The caption of the options button: "Options", a space and U+25BC (a down-pointing triangle, in the common fonts).
const char16_t *getOptionsButtonCaption();

// --- small helpers -----------------------------------------------------------------------------------------------

// Sets *value to low when it is below low, else to high when it is above high; returns the old value (0 for a null
// pointer, which is left alone).
int32_t clampInt(int32_t *value, int32_t low, int32_t high);

// The number of 1 bits.
int32_t countBits(uint64_t value);

// The first call seeds the C library's random generator with the current time; later calls do nothing.
void seedRandomOnce();

// The C library's next random number modulo n; 0 for n = 0.
int32_t randomBelow(int32_t n);

// Copies source (null reads as empty) into destination, which holds n units. False for n = 0 (nothing is copied)
// and a null destination. When the source is shorter than n units it is copied whole with its terminator and the
// result is true; else its first n - 1 units are copied and terminated and the result is false.
bool copyTextPrefix(char16_t *destination, const char16_t *source, size_t n);

// "YES" or "NO".
const char16_t *yesNo(bool value);

// A row of a table of names by number; a table ends with a row whose name is null or empty.
struct NameIdPair {
  const char16_t *name;
  int32_t id;
};

// The name of the first row of the table with that id; null when there is none (or the table is null).
const char16_t *findNameById(const NameIdPair *table, int32_t id);
