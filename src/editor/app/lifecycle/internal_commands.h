#pragma once
// The table of the editor's internal commands: the "-" words of a command line, of a hand-over from another
// instance and of the editor's own queue. A command is chosen by its second character (ignoring case) and then
// compared whole: ignoring case, with case, or by its first characters. A word the table does not know is not a
// command: the caller opens it as a file.
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/app/common/command_queue.h"
#include "editor/app/common/window_flags.h"

class BatchWizardSeam;
class EditorGlobals;

namespace editor {

// What the commands ask of the main window.
class InternalCommandHost {
 public:
  virtual ~InternalCommandHost() = default;
  // The application state whose state bits the commands set (null: none is set).
  virtual EditorGlobals *appState() const = 0;
  // Brings the main window to the front, restoring it when minimised.
  virtual void bringToFront() = 0;
  // Gives the focus back to the window that had it when the command began.
  virtual void restoreFocus() = 0;
  // The engine options dialog on a page (1 the first), without owner.
  virtual void openEngineOptions(int32_t page) = 0;
  virtual void openConfigurationEditor() = 0;
  // The Editor Options dialog: page 0 the first, 1 the file types page.
  virtual void openEditorOptions(int32_t page) = 0;
  virtual void checkForUpdates(uint32_t flags) = 0;
  // The changed-on-disk check of every document.
  virtual void checkFileChangedOnDisk() = 0;
  // The changed-on-disk check worked through one document at a time (a snapshot of the documents, at most 50).
  virtual void checkFileChangedOnDiskStepwise() = 0;
  virtual void fileExit() = 0;
  virtual void findNext() = 0;
  virtual void viewWebBrowser() = 0;
  virtual void maximiseWebBrowserPanel() = 0;
  virtual void toggleWebBrowser(int32_t flags) = 0;
  virtual void showStartupTip() = 0;
  // A one-time tip: shown when its bit of the tip flag word is set.
  virtual void showInterfaceTip(std::u16string_view text, uint32_t bit) = 0;
  virtual uint32_t tipFlags() const = 0;
  // A random choice between two (true: the first).
  virtual bool chooseFirst() = 0;
  // The status bar's text with its flags (4 progress, 8 a received command).
  virtual void showStatus(std::u16string_view text, uint32_t flags) = 0;
  // Imports an engine options file handed over from outside into the editor's configuration.
  virtual void importEngineOptions(std::u16string_view file) = 0;
  virtual void removeFileAssociations() = 0;
  // The Links tab of the active document.
  virtual bool hasActiveDocument() const = 0;
  virtual bool linksTabActive() const = 0;
  virtual void refreshLinksTabImage(uint32_t flags) = 0;
  virtual void rebuildLinksResults(uint32_t flags) = 0;
  virtual void updateLinkCheckButtons() = 0;
};

// Results of InternalCommands::run.
enum commandOutcome_t : int32_t {
  commandNotRecognised = 0, // not a command of the table: open it as a file
  commandDone = 1,
  commandStopDraining = 2,  // done; the rest of the queue waits for the next idle call
  commandQuit = 3,          // done; the window closes
};

// Status flags the commands show their texts with.
inline constexpr uint32_t statusProgress = windowflags::statusSuccess;
inline constexpr uint32_t statusReceived = windowflags::statusNotice;

// Commands of the table that other code queues or recognises.
inline constexpr std::u16string_view cmdBringToFront = u"-BringToFront";
inline constexpr std::u16string_view cmdPause = u"-PAUSE";
inline constexpr std::u16string_view cmdRemoveAssociations = u"-x";

// The path of a queued name to open: a "file:" address becomes its local path, an http: or https: address stays as
// it is, a relative path is made absolute (against the current folder).
std::u16string pathToOpen(std::u16string_view name);

class InternalCommands {
 public:
  InternalCommands(InternalCommandHost &host, BatchWizardSeam &wizard) : host_(host), wizard_(wizard) {}

  // Runs the entry's command word with its argument.
  commandOutcome_t run(const QueuedCommand &entry);

  // The link-check progress that last refreshed the Links tab, and when (tick count in ms).
  int32_t lastProgress() const { return lastProgress_; }
  uint64_t lastRefreshMs() const { return lastRefreshMs_; }

 private:
  commandOutcome_t runBatchWizard(std::u16string_view command, std::u16string_view targets);
  void linkCheckProgress(std::u16string_view progress);
  void integratedBrowserTip();

  InternalCommandHost &host_;
  BatchWizardSeam &wizard_;
  int32_t lastProgress_ = 0;
  uint64_t lastRefreshMs_ = 0;
};

} // namespace editor
