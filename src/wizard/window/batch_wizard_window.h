#pragma once
// The Batch Wizard window without its widgets: the target list and its options pages, the list commands, the start,
// pause, resume and stop of a run, and everything the window shows while a run works (the progress pane, the caption,
// the status bar and the information panel).
//
// The view (window/qt) shows what this model holds and hands it the user's commands; boxes go through the platform
// dialog service. A run is a TBatchJobThread over a job the model makes with its report compiler and user functions;
// the job's lines reach the pane through the model (the job's ProgressSink), on the main thread.
#include "base/str_store.h"
#include "wizard/core/batch_job.h"
#include "wizard/core/batch_options.h"
#include "wizard/core/batch_target.h"
#include "wizard/core/target_list_file.h"
#include "wizard/window/wizard_commands.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TBatchJobThread;
class ReportCompiler;

// Bits of BatchWizardWindow::windowFlags.
namespace wizardwindow {
inline constexpr uint32_t processing = 0x1;
inline constexpr uint32_t lastListReopened = 0x4;
inline constexpr uint32_t autoScroll = 0x10;
inline constexpr uint32_t noFirstUsePrompt = 0x20;
} // namespace wizardwindow

// Bits of BatchWizClass::flags the window reads.
namespace wizardviewflag {
inline constexpr uint32_t openInEditorOnEnter = bwflags::openInEditorOnEnter;
inline constexpr uint32_t showToolbar = 0x800000;
inline constexpr uint32_t wordWrap = 0x10000000;
inline constexpr uint32_t largeIcons = 0x20000000;
} // namespace wizardviewflag

// Bits of a selection command.
namespace selectioncommand {
inline constexpr uint32_t processYes = 0x1;
inline constexpr uint32_t processNo = 0x2;
inline constexpr uint32_t setSubfolders = 0x4;
inline constexpr uint32_t clearSubfolders = 0x8;
inline constexpr uint32_t openInEditor = 0x10;
inline constexpr uint32_t setNeverValidate = 0x20;
inline constexpr uint32_t clearNeverValidate = 0x40;
} // namespace selectioncommand

// Bits of batchWizardCaption and BatchWizardWindow::caption.
namespace captionflag {
inline constexpr uint32_t withoutListFile = 0x2;
} // namespace captionflag

// Bits of BatchWizardWindow::syncOptionsPage (neither: the pages are loaded from the list's options).
namespace optionspage {
inline constexpr uint32_t newOptions = 0x1; // a new empty options object
inline constexpr uint32_t store = 0x2;      // the pages stored into it
} // namespace optionspage

// Bits of BatchWizardWindow::updateInfoPanel.
namespace infopanel {
inline constexpr uint32_t toolText = 0x1;   // the tool and link checking, with the Change... button
inline constexpr uint32_t statusText = 0x2; // the text given, in the status bar
} // namespace infopanel

// Bits of BatchWizardWindow::openTargetList.
namespace openlist {
inline constexpr uint32_t choose = 0x1;     // the file dialog asks when there is no current list file
inline constexpr uint32_t reopenLast = 0x2; // the list opened last, once per window
inline constexpr uint32_t named = 0x4;      // the file named by path
} // namespace openlist

// Bits of BatchWizardView::showOptionsDialog: the dialog opened at.
namespace wizardoptionsat {
inline constexpr uint32_t toolPage = 0x1;        // the Batch Wizard Options on its tool page
inline constexpr uint32_t engineOptions = 0x100; // the engine's options
inline constexpr uint32_t configurationEditor = 0x200;
} // namespace wizardoptionsat

// Bits of updateStatusBar.
namespace statusbar {
inline constexpr uint32_t listCount = 0x1;
inline constexpr uint32_t processing = 0x2;
inline constexpr uint32_t complete = 0x4;
inline constexpr uint32_t saved = 0x8;
inline constexpr uint32_t aborting = 0x10;
} // namespace statusbar

// One line of the progress pane: its text and colour kind (0 normal, 1 dark red on white, 3 navy on white).
struct PaneLine {
  std::u16string text;
  int kind = 0;
};

// The strings and switches of the Target List Options, Exclusions and Advanced pages.
struct ListOptionsPage {
  StrStore reportFile, reportScripts, styleSheet, functions, bwo, veo, footer, caseInsensitive, processOnly,
      checkOnlyLinks, exclude, excludeLinks;
  bool disableMediaTypeCheck = false;
  bool ignoreQueries = true;
  bool dontCrawlNoFollow = false;
};

// What the model needs of its view.
class BatchWizardView {
public:
  virtual ~BatchWizardView() = default;
  virtual void setCaption(const std::u16string &caption) = 0;
  virtual void setStatusText(const std::u16string &text) = 0;
  virtual void setInfoPanel(const std::u16string &html, bool changeButton) = 0;
  virtual void setProgressBar(int position, bool paused) = 0;
  virtual void showPage(int page) = 0; // 1 Target List, 2 Batch Progress
  virtual void setTargetListCaption(const std::u16string &caption) = 0;
  // The pane changed: lines removed at its start, the last line replaced, lines added.
  virtual void paneChanged(size_t removedAtStart, bool lastReplaced, size_t added) = 0;
  virtual void scrollPaneToEnd() = 0;
  virtual void commandsChanged() = 0;
  // The rows of the target list need drawing again (after a run or a list command).
  virtual void rowsChanged() = 0;
  // The selected targets, in list order.
  virtual std::vector<BatchWizTargetClass *> selectedTargets() = 0;
  virtual void selectRow(size_t row) = 0;
  // The page fields are read from and written to the model through ListOptionsPage.
  virtual void showListOptions(const ListOptionsPage &page) = 0;
  virtual ListOptionsPage readListOptions() = 0;
  // Opens a target in the editor (a file in a tab, an address as a web document).
  virtual void openInEditor(const BatchWizTargetClass &target) = 0;
  // The options dialogs by the wizardoptionsat bits: the Batch Wizard Options (on its tool page), the engine's options
  // and the configuration editor; false when the dialog is not available.
  virtual bool showOptionsDialog(uint32_t openAt) = 0;
  virtual bool shiftHeld() const = 0;
  // Lets the run's timer work start and stop.
  virtual void setProgressTimer(bool running) = 0;
};

class BatchWizardWindow : public ProgressSink {
public:
  BatchWizardWindow(BatchWizardState &state, BatchWizTargetList &list, BatchWizardView &view);
  ~BatchWizardWindow() override;
  BatchWizardWindow(const BatchWizardWindow &) = delete;
  BatchWizardWindow &operator=(const BatchWizardWindow &) = delete;

  BatchWizardState &state() { return state_; }
  BatchWizTargetList &list() { return list_; }
  BatchWizClass &options() { return state_.options; }

  // What a run needs from the wizard's owner: the report compiler, the user functions of the run's functions files
  // (none: no functions), the engine, and the editor's command queue.
  ReportCompiler *reportCompiler = nullptr;
  std::function<WizardHooks *(BatchWizardJobClass &job)> makeHooks;
  WizardEngine engine;
  std::function<void(const StrStore &)> queueEditorCommand;
  // Called when the window is no longer busy: the editor takes back the commands it diverted to the window.
  std::function<void()> processingEnded;
  MainThread *mainThread = nullptr;
  // The name of the editor's message window, shown in front of the caption; empty: none.
  std::u16string messageWindowName;
  // Whether the editor asks to confirm a job.
  bool confirmJobs = false;
  // The list file dialogs of the view (open and save).
  ListFileChooser chooseListFile;
  // Runs the main thread's pending work while waitForRun waits (none: it only sleeps).
  std::function<void()> pumpEvents;
  // The statistics' colours: the light ones for the dark styles.
  bool lightStatisticsColours = false;
  uint32_t windowFlags = wizardwindow::autoScroll;

  // --- caption, status and panel --------------------------------------------------------------------------------
  std::u16string caption(uint32_t flags = 0) const;
  void setCaption(uint32_t flags = 0);
  void updateStatusBar(uint32_t flags);
  std::u16string infoPanelText() const;
  void updateInfoPanel(const std::u16string *text, uint32_t flags);

  // --- list commands --------------------------------------------------------------------------------------------
  // Adds targets by the inserthow bits of the window's adding (files, a folder, dropped files).
  void addTargets(const std::vector<StrStore> &texts, uint16_t how);
  // Dropped files: one ".lst" opens as a list; more than 1000 ask first.
  void dropFiles(const std::vector<StrStore> &paths);
  void deleteSelected();
  void selectionCommand(uint32_t flags);
  void allTargets(bool process);
  // 1 when the user cancelled.
  int32_t askSaveTargetList();
  void newList();
  // See the window's open rules: -3 busy, -2 already reopened, 1 nothing done, -1 a named file failed, else 0.
  int32_t openTargetList(const StrStore *path, uint32_t flags, const ListFileChooser &choose);
  int32_t saveList(bool saveAs, const ListFileChooser &choose);
  // By the optionspage bits.
  void syncOptionsPage(uint32_t flags);
  void markModified();

  // --- processing ------------------------------------------------------------------------------------------------
  bool busy() const;
  // The validation type that a run of the current options uses, as the window names it.
  std::u16string subtypeInForce() const;
  bool paused() const { return (runControlFlags.load() & jobrun::pause) != 0; }
  // Start, or Pause while running, or Resume while paused (PlayBtn and "S&tart Processing").
  void startClicked(bool fromStartControl);
  void pauseClicked();
  void stopClicked();
  // Starts a run of the list (or of the documents, flags batchrun::openDocuments).
  void goProcess(bool fromStartControl, const std::vector<OpenEditorDocument> *documents, uint32_t flags);
  // The end of a run of open editor documents (main thread): each document still open takes the result of its
  // target, which then holds none.
  void handOverDocumentResults();
  // A start asked by another program or a list opened from the desktop: asks before the run begins.
  void startRequestedFromOutside();
  // Opens the last report (or says that it does not exist).
  void reopenLastReport(const std::function<void(const StrStore &)> &open);
  // The 750 ms timer: the job's buffered lines and requests, and the end of a run.
  void progressTimerTick();
  // What the enable rules of the window's commands see (wizard_commands.h): the run, the list and the selection.
  WizardCommandContext commandContext() const;
  // PlayBtn's caption: "Start", "Pause" while a run works, "Resume" while it is paused.
  std::u16string playCaption() const;
  // Whether the window may close now (busy: no; else unless the user cancels saving the list).
  bool canClose();
  // The job of the running run (none when idle).
  BatchWizardJobClass *runningJob() const { return job_.get(); }
  // Waits for the running run to end (for the owner's shutdown and tests).
  void waitForRun();

  // --- the progress pane ----------------------------------------------------------------------------------------
  const std::vector<PaneLine> &paneLines() const { return pane_; }
  void addProgressLine(std::u16string text, uint32_t flags);
  std::u16string prepareProgressLine(std::u16string text, uint32_t flags);
  // The caption of a run's progress (Overall, Links, Report Pages, Paused).
  void showProgress(int64_t value, int64_t done, int64_t total, uint32_t flags);
  void setOverallProgress(int64_t value, uint32_t flags);
  std::u16string statisticsText() const;
  // The job's lines (the job drains through this sink on the main thread).
  void showLines(const ProgressLine *lines, size_t count) override;
  std::atomic<uint32_t> runControlFlags{0};
  // The engine's link counts, read at most every 5 seconds (global integers 16001 and 16012).
  int64_t linksTotalCache = 0;
  int64_t linksCheckedCache = 0;
  uint64_t linksReadTick = 0;
  // Where an echoed line goes (standard output by default).
  std::function<void(const std::u16string &)> echo;

private:
  void drainLines(const ProgressLine *lines, size_t count);
  // Moves the bar by the progressmode bits: the new position, or -1 when they name none.
  int64_t moveProgressBar(int64_t value, uint32_t flags);
  void enableForProcessing(bool busy);
  // Shows the overall progress that the run asks for last (the bar, the caption).
  void showRequestedProgress();
  bool confirmJob(bool fromStartControl);
  // The functions files a list names run code of the user: the first run of each list and files asks.
  bool confirmFunctions();
  std::vector<std::u16string> confirmedFunctions_;
  void runEnded();

  BatchWizardState &state_;
  BatchWizTargetList &list_;
  BatchWizardView &view_;
  std::vector<PaneLine> pane_;
  std::u16string statusText_;
  std::unique_ptr<BatchWizardJobClass> job_;
  std::unique_ptr<TBatchJobThread> thread_;
  std::atomic<bool> runFinished_{false};
  std::vector<OpenEditorDocument> documents_;
  int64_t progressPosition_ = 0;
  std::u16string lastCaption_;
  // The run's totals, kept for the statistics after its job is gone.
  struct Totals {
    int64_t withErrors = 0, errors = 0, withWarnings = 0, warnings = 0, clean = 0;
    uint64_t processed = 0, startTick = 0, endTick = 0;
    int64_t percentTotal = 0;
    bool shown = false;
  } totals_;
  void keepTotals();
};

// The window's caption text: the list file and " - " in front of "Batch Wizard - Brindle Zir" (none with
// captionflag::withoutListFile),
// "(" + the message window's name + ") " in front of all.
std::u16string batchWizardCaption(const StrStore &listFile, const std::u16string &messageWindow, uint32_t flags);
