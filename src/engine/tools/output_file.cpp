// The job output file: rewritten in place, while a copy of the old contents stays behind as a backup (and afterwards
// when the tools options keep backups).
#include <cerrno>
#include <cstdio>
#include <string>

#include "base/file_store.h"
#include "base/file_utils.h"
#include "base/str_store.h"
#include "base/task_dialog.h"
#include "engine/api/config_class.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/tools/tool_job.h"
#include "engine/tools/tools_ids.h"
#include "platform/dialog.h"
#include "platform/fs.h"
#include "platform/fs_files.h"
#include "platform/system_error.h"

namespace tools {

const void *ownerOf(const ToolJobContext &run) { return reinterpret_cast<const void *>(run.ownerWindow); }

void showToolError(const ToolJobContext &run, const StrStore &text, const char16_t *title,
                   const char16_t *mainInstruction, const char16_t *footer) {
  TaskDialogParams params;
  if (footer) params.setFooter(footer, 4);
  KZTaskDialogMBW(ownerOf(run), text.c_str(), title, dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND,
                  mainInstruction, &params);
}

StrStore &appendQuoted(StrStore &text, const StrStore &name) {
  return text.appendChar(u'"').appendStore(name).appendChar(u'"');
}

namespace {

// Mode bits of writeJobOutputFile.
constexpr int32_t modeReplaceWithBackup = 1;
constexpr int32_t modePlainWrite = 2;

// The system's text for the last error; empty when it has none.
std::u16string lastErrorReason() {
  std::u16string reason;
  syserror::errorText(syserror::lastError(), reason);
  return reason;
}

// Shows a failure of the output file, with "More info: " and the reason as its expanded text when there is one, and
// gives the job the failure as its error: the main instruction, the file's name and the reason.
void showOutputFileError(const ToolJobContext &run, const StrStore &text, const StrStore &name,
                         const std::u16string &reason, const char16_t *title, const char16_t *mainInstruction,
                         const char16_t *footer = nullptr) {
  if (run.job) {
    StrStore failure(mainInstruction);
    failure.removeSuffixNoCase(u".");
    appendQuoted(failure.appendChar(u' '), name);
    if (!reason.empty()) failure.appendText(u": ").appendUnicodeString(reason);
    run.job->addJobError(toolsids::errOutputFile, failure.c_str());
  }
  TaskDialogParams params;
  if (footer) params.setFooter(footer, 4);
  StrStore expanded;
  if (!reason.empty()) {
    expanded.appendText(u"More info: ").appendUnicodeString(reason).appendChar(u'.');
    params.setExpandedText(expanded.c_str(), 1);
  }
  KZTaskDialogMBW(ownerOf(run), text.c_str(), title, dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND, mainInstruction,
                  &params);
}

void showOpenError(const ToolJobContext &run, const StrStore &name) {
  const std::u16string reason = lastErrorReason();
  StrStore text(u"There was an error opening the output file ");
  appendQuoted(text, name).appendText(u".\n\nBrindle cannot continue with this operation.");
  showOutputFileError(run, text, name, reason, u"Brindle: Error Opening Output File", u"Can't open output file.",
                      u"Check the write permissions and that the required folder(s) exist.");
}

void showRenameError(const ToolJobContext &run, const StrStore &output) {
  const std::u16string reason = lastErrorReason();
  StrStore text(u"There was an error trying to rename the file ");
  appendQuoted(text, output).appendText(u". Brindle cannot continue with this operation.");
  showOutputFileError(run, text, output, reason, u"Brindle: Error Renaming File", u"Can't rename file.");
}

// Opens the file for writing as bytes (truncating it: the file keeps its inode, owner and permissions, and a
// symbolic link is written through); null after the open message when it cannot.
std::FILE *openOutputFile(const ToolJobContext &run, const StrStore &name) {
  std::FILE *file = openFileW(name.c_str(), u"wb");
  if (!file) showOpenError(run, name);
  return file;
}

// Keeps a copy of the output file under its backup name (an older backup is deleted first) and opens the output file
// itself for writing. The file is rewritten in place, never replaced: a symbolic link stays a link to the file it
// names, other hard links keep seeing the file, and its permissions and owner stay. A file that cannot be rewritten
// (read-only, not the process's to write, missing) is refused before anything is touched. False after a message
// when a step fails; the output file is then as it was.
bool prepareOutputFileWithBackup(const ToolJobContext &run, const StrStore &output, StrStore &backup,
                                 std::FILE *&file) {
  file = nullptr;
  if (output.isEmpty()) return false;
  backupNameOf(output, backup);
  // A missing output has nothing to keep a backup of (the rename message, as ever); one that cannot be written is
  // refused with the open message.
  if (!fs::canRewriteFile(output.view())) {
    if (syserror::lastError() == ENOENT) showRenameError(run, output);
    else showOpenError(run, output);
    return false;
  }
  // Only a file is deleted: a folder of the backup name stays, and the output is left alone.
  if (fs::exists(backup.view()) && !deleteFileWithRetries(backup.c_str())) {
    const std::u16string reason = lastErrorReason();
    StrStore text(u"An error occurred while attempting to delete the backup file ");
    appendQuoted(text, backup).appendText(u". Brindle cannot continue with this operation.");
    showOutputFileError(run, text, backup, reason, u"Brindle: Error Deleting File", u"Can't delete file.");
    return false;
  }
  // The backup is a new file with the output's permissions (a private file's backup is private too).
  if (!fs::copyFile(output.view(), backup.view())) {
    const int32_t error = syserror::lastError();
    fs::removeFile(backup.view());
    syserror::setLastError(error);
    showRenameError(run, output);
    return false;
  }
  file = openOutputFile(run, output);
  if (file) return true;
  deleteFileWithRetries(backup.c_str());
  return false;
}

// Puts the backup's contents back into the output file (in place, as it was written) and deletes the backup; a
// backup that could not be copied back stays.
void restoreOutputFromBackup(const StrStore &output, const StrStore &backup) {
  if (fs::copyFile(backup.view(), output.view())) deleteFileWithRetries(backup.c_str());
}

// Writes the output lines with the job's line end (a tool's last line ends as its document's did) and closes the
// file; false when writing or closing failed.
bool writeAndClose(ToolJobContext &run, std::FILE *file) {
  const bool written = run.result->resultLines.writeFile(file, outputLineEnd(*run.job, run.configuration),
                                                         outputWriteFlags(*run.job)) == 0;
  const bool closed = std::fclose(file) == 0; // buffered bytes that cannot be written fail here
  return written && closed;
}

} // namespace

void backupNameOf(const StrStore &output, StrStore &backup) {
  const std::u16string_view name = output.view();
  const size_t dot = name.find_last_of(u"./\\");
  if (dot == std::u16string_view::npos || name[dot] != u'.') {
    backup = StrStore(output.c_str());
    backup.appendText(u".bak");
    return;
  }
  backup = StrStore(std::u16string(name.substr(0, dot)));
  backup.appendText(u".bak").appendUnicodeString(name.substr(dot));
}

int32_t writeJobOutputFile(ToolJobContext &run, int32_t mode) {
  if (!(mode & (modeReplaceWithBackup | modePlainWrite))) return 0;
  if (!run.result) return -3;
  if (!run.job) return -4;
  const StrStore &output = run.job->settings.outputFile;
  int32_t outcome = 0;
  if (mode & modeReplaceWithBackup) {
    StrStore backup;
    std::FILE *file = nullptr;
    if (!prepareOutputFileWithBackup(run, output, backup, file)) return -1;
    if (!writeAndClose(run, file)) {
      restoreOutputFromBackup(output, backup);
      outcome = -2;
    } else if (!(run.configuration && (run.configuration->tools.flags & toolsKeepBackups))) {
      deleteFileWithRetries(backup.c_str());
    }
  }
  if (mode & modePlainWrite) {
    std::FILE *file = openOutputFile(run, output);
    if (!file) return -5;
    if (!writeAndClose(run, file)) outcome = -2;
  }
  return outcome;
}

} // namespace tools
