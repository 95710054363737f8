/*
 * Appends time-stamped lines to a log in the temporary folder and shows debugging values in
 * message boxes. DebugLog holds the configuration's lock while it finds the path, formats the
 * line, moves a full log aside and appends, so writers sharing that configuration do not
 * interleave these steps. getDebugLogPath takes the same lock because either function may be the
 * one that builds the path. The message box functions use neither the log nor the lock.
 */
#include "base/debug_log.h"

#include "base/global_config.h"
#include "base/unicode_conv.h"
#include "platform/clock.h"
#include "platform/dialog.h"
#include "platform/fs_append.h"
#include "platform/fs_files.h"
#include "platform/text.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// Written in place of a line whose conversion or formatting threw.
constexpr std::string_view exceptionText = "*** DebugLog(): Exception 2022060600 ***";

// The size of the message boxes' text buffers, terminator included.
constexpr size_t boxTextCapacity = 260;

// The log's path, built on first use; null while the temporary folder cannot be had. The caller holds
// config.debugLogLock.
const StrStore *logPath(GlobalConfigClass &config) {
  // Only a successful build is stored, so a failure to get the folder is tried again on the next
  // call.
  if (!config.debugLogPath) {
    StrStore folder;
    if (!GlobalConfigClass::getTempFolder(folder)) return nullptr;
    auto path = std::make_unique<StrStore>(0, 256);
    path->appendStore(folder).appendChar(u'/').appendText(debugLogFileName);
    config.debugLogPath = std::move(path);
  }
  return config.debugLogPath.get();
}

// Formats one line with the program's format.
std::string formatLine(DebugLogTag tag, uint64_t tick, const std::string &text) {
  // %llu needs exactly this type, while uint64_t may be a different one on some platforms.
  unsigned long long ticks = tick;
  const char *end = "\r\n";
  auto print = [&](char *buffer, size_t size) {
    switch (tag) {
    case DebugLogTag::dll: return std::snprintf(buffer, size, "%llu    (DLL): %s%s", ticks, text.c_str(), end);
    case DebugLogTag::editor: return std::snprintf(buffer, size, "%llu (Editor): %s%s", ticks, text.c_str(), end);
    default: return std::snprintf(buffer, size, "%llu  (Other): %s%s", ticks, text.c_str(), end);
    }
  };
  // The first pass only measures and the second writes, so the text can have any length that
  // snprintf can count. The text is an argument, not the format, so a % in it stays as it is.
  int n = print(nullptr, 0);
  if (n < 0) throw std::length_error("DebugLog(): the line cannot be formatted");
  std::string line(static_cast<size_t>(n), '\0');
  // The extra byte is for snprintf's terminator, which lands on the string's own.
  print(line.data(), line.size() + 1);
  return line;
}

// Moves the log at path aside when a line of lineBytes would take it beyond debugLogLimitBytes.
void keepWithinLimit(const StrStore &path, size_t lineBytes) {
  uint64_t size = 0;
  // Without a size, as when there is no log yet, nothing is moved. A line that fills the log
  // exactly to the limit still fits.
  if (!fs::entrySize(path.view(), size) || size + lineBytes <= debugLogLimitBytes) return;
  // Cuts the file name off the end to keep the folder and its slash; this relies on logPath ending
  // the path with debugLogFileName.
  std::u16string old(path.view().substr(0, path.view().size() - u16::length(debugLogFileName)));
  old += debugLogOldFileName;
  // Clears the target name for the rename, so just one earlier log is kept.
  fs::removeFile(old);
  fs::renameEntry(path.view(), old);
}

} // namespace

void DebugLog(GlobalConfigClass &config, const char16_t *text) {
  if (!text) return;
  std::lock_guard<std::mutex> lock(config.debugLogLock);
  const StrStore *path = logPath(config);
  if (!path) return;
  std::string line;
  bool failed = false;
  // Failures in conversion or formatting end here and do not reach the caller; the fixed text is
  // logged instead.
  try {
    line = formatLine(config.debugLogTag, sysclock::tickCountMs(), UnicodeConvStd::toUtf8(text));
  } catch (...) {
    failed = true;
  }
  const std::string_view bytes = failed ? exceptionText : std::string_view(line);
  // Has to come before the append, so that the line starts the new log when the old one is moved.
  keepWithinLimit(*path, bytes.size());
  fs::appendBytes(path->view(), bytes);
}

const char16_t *getDebugLogPath(GlobalConfigClass &config) {
  std::lock_guard<std::mutex> lock(config.debugLogLock);
  const StrStore *path = logPath(config);
  // The pointer is used after the lock is released; this holds because logPath does not replace a
  // path once built.
  return path ? path->c_str() : u"";
}

void DebugInt(const void *owner, int32_t value) {
  char16_t text[boxTextCapacity];
  u16::format(text, boxTextCapacity, u"DebugInt() reports %d.", value);
  dialog::messageBox(owner, text, u"DebugInt()", dialog::MB_OK);
}

void DebugString(const void *owner, const char16_t *text) {
  char16_t box[boxTextCapacity];
  u16::format(box, boxTextCapacity, u"DebugString() reports \"%s\".", text);
  dialog::messageBox(owner, box, u"DebugString()", dialog::MB_OK);
}
