// The job output file: written in place of the old file, which stays behind as a backup copy while the new one is
// written (and afterwards when the tools options keep backups).
#include <cstdio>

#include "base/file_store.h"
#include "base/file_utils.h"
#include "base/str_store.h"
#include "base/task_dialog.h"
#include "engine/api/config_class.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/tools/tool_job.h"
#include "platform/dialog.h"
#include "platform/fs.h"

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

// Opens the file for writing as bytes (truncating it); null after the open message when it cannot.
std::FILE *openOutputFile(const ToolJobContext &run, const StrStore &name) {
  std::FILE *file = openFileW(name.c_str(), u"wb");
  if (file) return file;
  StrStore text(u"There was an error opening the output file ");
  appendQuoted(text, name).appendText(u".\n\nBrindle cannot continue with this operation.");
  showToolError(run, text, u"Brindle: Error Opening Output File", u"Can't open output file.",
                u"Check the write permissions and that the required folder(s) exist.");
  return nullptr;
}

// Moves the output file to its backup name (an older backup is deleted first) and opens a new output file. False
// after a message when a step fails; the output file is then where it was.
bool prepareOutputFileWithBackup(const ToolJobContext &run, const StrStore &output, StrStore &backup,
                                 std::FILE *&file) {
  file = nullptr;
  if (output.isEmpty()) return false;
  backupNameOf(output, backup);
  // Only a file is deleted: a folder of the backup name stays, and the output is left alone.
  if (fs::exists(backup.view()) && !deleteFileWithRetries(backup.c_str())) {
    StrStore text(u"An error occurred while attempting to delete the backup file ");
    appendQuoted(text, backup).appendText(u". Brindle cannot continue with this operation.");
    showToolError(run, text, u"Brindle: Error Deleting File", u"Can't delete file.");
    return false;
  }
  if (!renameFile(output.c_str(), backup.c_str())) {
    StrStore text(u"There was an error trying to rename the file ");
    appendQuoted(text, output).appendText(u". Brindle cannot continue with this operation.");
    showToolError(run, text, u"Brindle: Error Renaming File", u"Can't rename file.");
    return false;
  }
  file = openOutputFile(run, output);
  if (file) return true;
  renameFile(backup.c_str(), output.c_str());
  return false;
}

// Puts the backup back in the output file's place.
void restoreOutputFromBackup(const StrStore &output, const StrStore &backup) {
  deleteFileWithRetries(output.c_str());
  renameFile(backup.c_str(), output.c_str());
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
