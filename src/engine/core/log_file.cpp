// The log file entry of a validation run: when logging is on, each run appends a separator, the date and time of
// the check, the document, its file date, the output file, the line and message counts and, when chosen, the errors
// and warnings with their source lines.
#include <cstdint>
#include <string>

#include "base/file_store.h"
#include "base/str_store.h"
#include "base/task_dialog.h"
#include "engine/api/config_class.h"
#include "engine/api/job_class.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/core/msg_store.h"
#include "engine/core/val_engine.h"
#include "platform/dialog.h"
#include "platform/text.h"

namespace {

// Settings integers read here.
constexpr int32_t lineLengthId = 4000;

// The log is a text file of this system: lines end with LF.
constexpr const char16_t *logLineBreak = u"\n";

} // namespace

bool ValEngine::appendLogEntry(FileStore &entry) {
  const StrStore &path = settings->log.logFile;
  if (path.isEmpty()) return false;
  return entry.writeToPath(path, logLineBreak, FileStore::writeAppend) == 0;
}

void ValEngine::writeLogFile() {
  if (!canWriteOutput() || !settingsFlag(settings::logFlags, settings::logEnabled)) return;
  const JobClass &job = *run.job;
  MsgStore *store = run.result->messages;
  const int32_t errors = store ? store->errorCount : 0;
  const int32_t warnings = store ? store->warningCount : 0;

  FileStore entry;
  auto line = [&entry](std::u16string_view text) { entry.addLineUnits(text, 0); };
  line(u"\n--------------------------------------------------\n");
  line(u"");
  if (errors > 0 || warnings > 0) line(u"*** This document contains errors and/or warnings. ***\n\n");
  StrStore date, time, text;
  getCurrentDateAndTime(date, time);
  line(text.setString(u"Val Date: ").appendStore(date).view());
  line(text.setString(u"Val Time: ").appendStore(time).view());
  StrStore name;
  getDocumentNameForOutput(name, false);
  line(text.setString(u"Document: ").appendStore(name).view());
  if (getFileDateAndTime(job.settings.sourceName, date, time)) {
    line(text.setString(u"Doc Date: ").appendStore(date).view());
    line(text.setString(u"Doc Time: ").appendStore(time).view());
  }
  if (!job.settings.outputFile.isEmpty()) {
    text.setString(u"  Output: ");
    StrStore output(job.settings.outputFile);
    output.replaceChar(u'\r', u' ');
    output.replaceChar(u'\n', u' ');
    line(text.appendStore(output).view());
  }
  line(u16::formatString(u"   Lines: %llu", static_cast<unsigned long long>(job.document.getLineCount())));
  line(u16::formatString(u"  Errors: %d", errors));
  line(u16::formatString(u"Warnings: %d", warnings));
  line(u16::formatString(u"Comments: %d", store ? store->commentCount : 0));
  line(u16::formatString(u"Messages: %d", store ? store->messageCount : 0));

  const bool withErrors = settingsFlag(settings::logFlags, settings::logErrors);
  const bool withWarnings = settingsFlag(settings::logFlags, settings::logWarnings);
  if ((withErrors || withWarnings) && store) {
    const bool withSource = settingsFlag(settings::logFlags, settings::logSourceLines);
    const int32_t width = settingsInteger(lineLengthId);
    const uint64_t count = store->messages.size();
    store->cursor = 0;
    if (count && store->messages[0]) writeMessageLines(*store->messages[0], nullptr, 3, 0, false, false);
    int64_t lastSourceLine = 0;
    for (uint64_t i = 0; i < count; ++i) {
      store->cursor = static_cast<int64_t>(i);
      MsgRecord *message = store->messages[i];
      if (!message) continue;
      const bool logged = (message->type == MsgRecord::typeError && withErrors) ||
                          (message->type == MsgRecord::typeWarning && withWarnings);
      if (!logged) continue;
      if (withSource && message->location.line != lastSourceLine) {
        writeSourceLines(entry, message->location.line, message->location.line);
        lastSourceLine = message->location.line;
      }
      writeMessageLines(*message, &entry, 1, width, false, false);
    }
    store->cursor = static_cast<int64_t>(count);
  }

  if (appendLogEntry(entry)) return;
  if (run.configuration && run.configuration->tryToFixFile(ConfigClass::fixLogFile) > 0) {
    settings->log.logFile = run.configuration->log.logFile;
    if (appendLogEntry(entry)) return;
  }
  KZTaskDialogMBW(reinterpret_cast<const void *>(run.ownerWindow),
                  u"An error occurred while attempting to write to the log file. The log entries will not be written.",
                  u"Brindle: Error Opening Log File", dialog::MB_ICONERROR | dialog::MB_SETFOREGROUND, nullptr, nullptr);
}
