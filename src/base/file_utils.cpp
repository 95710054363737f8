#include "base/file_utils.h"

#include "base/date_time_text.h"
#include "base/file_url.h"
#include "base/str_store.h"
#include "platform/dialog.h"
#include "platform/file_open.h"
#include "platform/fs.h"
#include "platform/fs_files.h"
#include "platform/process.h"
#include "platform/shell_open.h"
#include "platform/sleep.h"
#include "platform/text.h"

#include <atomic>
#include <bit>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::u16string_view viewOf(const char16_t *text) {
  return text ? std::u16string_view(text, u16::length(text)) : std::u16string_view();
}

// folder + "/" + name.
std::u16string joinPath(const char16_t *folder, const char16_t *name) {
  std::u16string path(viewOf(folder));
  path += u'/';
  path += viewOf(name);
  return path;
}

// The answer of findOpenSslLibraries: -1 not yet worked out, 0 absent, 1 present.
std::atomic<int32_t> g_openSslState{-1};

std::atomic<bool> g_randomSeeded{false};

} // namespace

// --- files -------------------------------------------------------------------------------------------------------

std::FILE *openFileW(const char16_t *path, const char16_t *mode) {
  if (!path || !mode) return nullptr;
  return fileio::openFile(viewOf(path), u16::toUtf8(mode).c_str(), nullptr);
}

bool renameFile(const char16_t *oldPath, const char16_t *newPath) {
  return fs::renameEntry(viewOf(oldPath), viewOf(newPath));
}

bool deleteFileWithRetries(const char16_t *path) {
  if (!path || !*path) return false;
  for (int attempt = 0; attempt < deleteTries; ++attempt) {
    if (fs::removeFile(viewOf(path))) return true;
    timing::sleepMilliseconds(deleteRetryPauseMs);
  }
  return false;
}

bool getFileSizeIfExists(const char16_t *path, uint32_t *size) {
  if (size) *size = 0;
  if (!path || !*path) return false;
  uint64_t bytes = 0;
  if (!fs::entrySize(viewOf(path), bytes)) return false;
  if (size) *size = static_cast<uint32_t>(bytes);
  return true;
}

char *readWholeFileBytes(std::FILE *file, int32_t *length, int32_t *readError) {
  if (length) *length = -1;
  if (readError) *readError = 0;
  if (!file || std::fseek(file, 0, SEEK_END) != 0) return nullptr;
  const long size = std::ftell(file);
  if (size < 0 || size >= INT32_MAX || std::fseek(file, 0, SEEK_SET) != 0) return nullptr;
  char *buffer = new (std::nothrow) char[static_cast<size_t>(size) + 1];
  if (!buffer) return nullptr;
  if (length) *length = static_cast<int32_t>(size);
  if (std::fread(buffer, 1, static_cast<size_t>(size), file) != static_cast<size_t>(size)) {
    delete[] buffer;
    if (readError) *readError = 1;
    return nullptr;
  }
  buffer[size] = 0;
  return buffer;
}

bool closeFileReportingError(const void *owner, std::FILE *file) {
  if (!file || std::fclose(file) == 0) return true;
  dialog::messageBox(owner, u"There was an error closing the file.", u"Error", dialog::MB_ICONERROR);
  return false;
}

int32_t copyFileWithBackup(const char16_t *source, const char16_t *destination, uint32_t flags) {
  if ((flags & copyKeepDestination) && fs::exists(viewOf(destination))) return 2;
  int32_t result = 0;
  if (flags & copyMakeBackup) {
    std::u16string backup(viewOf(destination));
    backup += u".bak";
    if ((flags & copyKeepBackup) && fs::exists(backup)) return 1;
    if (!fs::copyFile(viewOf(destination), backup)) result = -2;
  }
  return fs::copyFile(viewOf(source), viewOf(destination)) ? result : -1;
}

int32_t copyFileToFolder(const char16_t *name, const char16_t *destinationFolder, const char16_t *firstSourceFolder,
                         const char16_t *secondSourceFolder, uint32_t flags) {
  const std::u16string destination = joinPath(destinationFolder, name);
  int32_t result = -1;
  bool firstMade = false;
  if (firstSourceFolder && *firstSourceFolder) {
    result = copyFileWithBackup(joinPath(firstSourceFolder, name).c_str(), destination.c_str(), flags);
    if (result == 1 || result == 2) return result;
    firstMade = true;
  }
  if (secondSourceFolder && *secondSourceFolder) {
    return copyFileWithBackup(joinPath(secondSourceFolder, name).c_str(), destination.c_str(), flags);
  }
  return firstMade ? result - 3 : result;
}

// --- documents and programs --------------------------------------------------------------------------------------

bool openDocumentWithShell(const void *owner, const char16_t *text, uint32_t flags) {
  (void)owner; // the failure box has no owner
  if (!text || !*text) return false;
  shellopen::Outcome outcome = shellopen::Outcome::refused;
  try {
    StrStore target(text);
    target.trim();
    if ((flags & openAsFileUrl) && !target.beginsWithNoCase(u"file://")) target.insert(u"file://", 0);
    if (target.beginsWithNoCase(u"http://") || target.beginsWithNoCase(u"https://")) {
      outcome = shellopen::openAddress(target.view());
    } else if (target.beginsWithNoCase(u"file:")) {
      std::u16string path;
      if (pathFromFileUrl(target.view(), path)) outcome = shellopen::openDocument(path, target.view());
    } else {
      outcome = shellopen::openDocument(target.view());
    }
  } catch (...) {
    outcome = shellopen::Outcome::failed; // out of memory
  }
  if (outcome == shellopen::Outcome::opened) return true;
  std::u16string message = u"The operating system was unable to open the document \"";
  message += viewOf(text);
  message += u"\". If this document is a URL or HTML document, then you may need an installed web browser and/or an "
             u"active Internet connection to view it. Otherwise, you may need to tell Windows to associate a program "
             u"with the file extension of the document.";
  dialog::messageBox(nullptr, message, u"Error: Could Not Open Document",
                     dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND);
  return false;
}

int32_t startApplication(const void *owner, int32_t show, const char16_t *arguments, const char16_t *program,
                         uint32_t flags) {
  (void)show; // windows are shown as the program's desktop decides
  // startThroughBatch asks for a batch file that runs the command and then pauses for a key so that a console
  // window stays open. There are no batch files or console windows here, and a command file at a fixed shared path
  // would let others change what runs; the program is run directly with its argument vector instead.
  const std::u16string_view programText = viewOf(program);
  const std::u16string_view argumentText = viewOf(arguments);
  bool started = false;
  try {
    std::vector<std::u16string> argv;
    if (flags & startSeparateProgram) {
      argv.emplace_back(programText);
      if (!argumentText.empty()) argv.emplace_back(argumentText);
    } else {
      const size_t first = programText.find_first_not_of(u" \t\r\n");
      const bool commandText = (flags & startProgramAsIs) ||
                               (first != std::u16string_view::npos &&
                                (programText[first] == u'"' || programText[first] == u'\''));
      if (commandText) {
        argv = proc::splitCommandLine(programText);
      } else {
        argv.emplace_back(programText);
      }
      if (flags & startArgumentsAsIs) {
        for (std::u16string &word : proc::splitCommandLine(argumentText)) argv.push_back(std::move(word));
      } else {
        argv.emplace_back(argumentText);
      }
    }
    proc::RunOptions options;
    options.output = proc::Output::inherit;
    options.error = proc::Output::inherit;
    if (!argv.empty() && !argv[0].empty()) {
      started = (flags & startWait) ? proc::run(argv, options).started : proc::start(argv, options);
    }
  } catch (...) {
    started = false; // out of memory
  }
  if (started) return 1;
  std::u16string message = u"There was an error starting the application \"";
  message += programText;
  message += u"\".";
  dialog::messageBox(owner, message, u"Error Starting Application", dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND);
  return -1;
}

bool findOpenSslLibraries() {
  int32_t state = g_openSslState.load(std::memory_order_acquire);
  if (state < 0) {
    // The TLS libraries are linked into the programs: present. Nothing is searched, and the process's PATH is never
    // changed.
    state = 1;
    g_openSslState.store(state, std::memory_order_release);
  }
  return state == 1;
}

// --- standard streams and captions -------------------------------------------------------------------------------

void writeToStdHandle(const char16_t *text, int32_t handleNumber, uint32_t flags) {
  if (!text) return;
  std::FILE *stream = handleNumber == stdOutputHandle ? stdout : handleNumber == stdErrorHandle ? stderr : nullptr;
  if (!stream) return;
  try {
    StrStore line;
    if (flags & stdLineTimestamp) {
      setDateTimeText(line);
      line.appendText(u": ");
    }
    line.appendText(text);
    std::string bytes = u16::toUtf8(line.view());
    bytes += '\n';
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
    std::fflush(stream);
  } catch (...) {
    // out of memory: the line is lost
  }
}

const char16_t *getOptionsButtonCaption() { return u"Options \u25BC"; }

// --- small helpers -----------------------------------------------------------------------------------------------

int32_t clampInt(int32_t *value, int32_t low, int32_t high) {
  if (!value) return 0;
  const int32_t old = *value;
  if (old < low) *value = low;
  else if (old > high) *value = high;
  return old;
}

int32_t countBits(uint64_t value) { return std::popcount(value); }

void seedRandomOnce() {
  if (g_randomSeeded.exchange(true)) return;
  std::srand(static_cast<unsigned>(std::time(nullptr)));
}

int32_t randomBelow(int32_t n) {
  if (n == 0) return 0;
  return std::rand() % n;
}

bool copyTextPrefix(char16_t *destination, const char16_t *source, size_t n) {
  if (n == 0 || !destination) return false;
  const size_t length = u16::length(source);
  if (length < n) {
    for (size_t i = 0; i < length; ++i) destination[i] = source[i];
    destination[length] = 0;
    return true;
  }
  for (size_t i = 0; i + 1 < n; ++i) destination[i] = source[i];
  destination[n - 1] = 0;
  return false;
}

const char16_t *yesNo(bool value) { return value ? u"YES" : u"NO"; }

const char16_t *findNameById(const NameIdPair *table, int32_t id) {
  if (!table) return nullptr;
  for (const NameIdPair *row = table; row->name && *row->name; ++row) {
    if (row->id == id) return row->name;
  }
  return nullptr;
}
