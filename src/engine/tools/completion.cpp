// The end of an interactive validation: the completion box, or the question whether to open the viewer with the
// output file, by the job's and the configuration's viewer options.
#include "base/file_utils.h"
#include "base/str_store.h"
#include "base/task_dialog.h"
#include "base/word_utils.h"
#include "engine/api/config_class.h"
#include "engine/api/job_class.h"
#include "engine/api/option_groups.h"
#include "engine/api/result_class.h"
#include "engine/api/settings_flags.h"
#include "engine/api/upper_areas.h"
#include "engine/tools/tool_job.h"
#include "platform/dialog.h"
#include "platform/shell_open.h"

namespace tools {

namespace {

// Bits of job flag word 2000 read here.
using settings::jobAlwaysView;
using settings::jobAlwaysViewOverride;
using settings::jobMachineReadable;
using settings::jobNeverView;
using settings::jobNeverViewVal;
using settings::jobNeverViewValOverride;
using settings::jobQuiet;
using settings::jobRevalidation;
using settings::jobUnattended;
using settings::jobValFiles;
using settings::jobValFilesOverride;

// Bits of the general flag word (configuration flag 1003).
constexpr uint32_t generalValFiles = 0x1;
constexpr uint32_t generalNeverViewVal = 0x2;
constexpr uint32_t generalAlwaysView = 0x4;
constexpr uint32_t generalNoViewWithoutFindings = 0x8;
constexpr uint32_t generalViewMaximized = 0x10;

// An option that the job decides when its override bit is set, else the configuration.
bool option(uint32_t jobFlags, uint32_t overrideBit, uint32_t valueBit, uint32_t general, uint32_t generalBit) {
  return (jobFlags & overrideBit) ? (jobFlags & valueBit) != 0 : (general & generalBit) != 0;
}

// Opens the output file in the configuration's viewer: the desktop's opener (the default viewer), whose answer
// tells whether a program took the file, or another program, which gets the file's name as its one argument (no
// shell reads either). False when no viewer is set or it did not open the file.
bool openOutputViewer(ToolJobContext &run, const StrStore &output, bool maximized) {
  const StrStore &viewer = run.configuration->general.outputViewer;
  if (viewer.isEmpty() || output.isEmpty()) return false;
  if (viewer.view() == GeneralOptionGroup::defaultOutputViewer)
    return shellopen::openDocument(output.view()) == shellopen::Outcome::opened;
  const uint32_t flags = startSeparateProgram | (maximized ? uint32_t{startMaximized} : uint32_t{0});
  return startApplication(ownerOf(run), 1, output.c_str(), viewer.c_str(), flags) >= 0;
}

} // namespace

void showValidationComplete(ToolJobContext &run) {
  if (!run.job || !run.result || !run.configuration) return;
  const uint32_t jobFlags = run.job->settings.jobFlags;
  const uint32_t general = run.configuration->general.flags;
  const bool valFiles = option(jobFlags, jobValFilesOverride, jobValFiles, general, generalValFiles);
  const bool neverViewVal = option(jobFlags, jobNeverViewValOverride, jobNeverViewVal, general, generalNeverViewVal);
  const bool alwaysView = option(jobFlags, jobAlwaysViewOverride, jobAlwaysView, general, generalAlwaysView);
  const bool noViewWithoutFindings = (general & generalNoViewWithoutFindings) != 0;
  const StrStore &documentName = run.job->settings.sourceName;
  const StrStore &output = run.job->settings.outputFile;
  MessageArea &messages = *upperAreas().messages;
  const int64_t errors = run.result->messages ? messages.count(run.result->messages, MessageCount::errors) : 0;
  const int64_t warnings = run.result->messages ? messages.count(run.result->messages, MessageCount::warnings) : 0;
  const bool findings = errors + warnings > 0;

  bool openViewer = false;
  if (valFiles && neverViewVal) {
    if (!(jobFlags & (jobMachineReadable | jobUnattended | jobRevalidation | jobQuiet))) {
      StrStore text(u"The validation check of ");
      appendQuoted(text, documentName).appendText(u" is complete. This document contains ");
      text.appendInt64(errors).appendText(u" error(s) and ").appendInt64(warnings);
      text.appendText(u" warning(s). The output file ");
      appendQuoted(text, output).appendText(u" was created with the validation results.");
      KZTaskDialogMBW(ownerOf(run), text.c_str(), u"Brindle: Validation Check Complete",
                      dialog::MB_ICONINFORMATION | dialog::MB_SETFOREGROUND, u"Validation complete.", nullptr);
    }
  } else if (alwaysView) {
    openViewer = !(jobFlags & jobNeverView);
  } else if (!(jobFlags & jobNeverView)) {
    if (noViewWithoutFindings && !findings && (jobFlags & (jobRevalidation | jobUnattended | jobMachineReadable))) {
      openViewer = false;
    } else if (noViewWithoutFindings && findings) {
      openViewer = true;
    } else {
      StrStore text(u"Validated: ");
      appendQuoted(text, documentName).appendText(u"\n\nThis document contains ").appendInt64(errors);
      StrStore word;
      text.appendChar(u' ').appendStore(pluralize(word, u"error", errors)).appendText(u" and ").appendInt64(warnings);
      text.appendChar(u' ').appendStore(pluralize(word, u"warning", warnings)).appendChar(u'.');
      const int32_t answer = KZTaskDialogMBW(ownerOf(run), text.c_str(), u"Brindle: Open Viewer?",
                                             dialog::MB_ICONQUESTION | dialog::MB_YESNO | dialog::MB_SETFOREGROUND,
                                             u"Do you want to open the viewer with the results?", nullptr);
      openViewer = answer != dialog::IDNO;
    }
  }
  if (openViewer) {
    if (!openOutputViewer(run, output, (general & generalViewMaximized) != 0))
      run.result->resultFlags |= settings::resultViewerNotOpened;
    return;
  }
  if (noViewWithoutFindings && !findings && !(jobFlags & jobMachineReadable)) deleteFileWithRetries(output.c_str());
}

} // namespace tools
