#pragma once
// What the editor's application layer uses of the Batch Wizard: its settings record and whether its window is busy.
// Until the Batch Wizard's windows exist, the seam installed by default has no window and is never busy.
#include <cstdint>
#include <string_view>
#include <vector>

#include "editor/app/common/command_queue.h"
#include "wizard/core/batch_options.h" // BatchWizClass, the settings record in force (a current and a saved copy)
#include "wizard/core/batch_target.h"  // OpenEditorDocument

class BatchWizardSeam {
 public:
  virtual ~BatchWizardSeam() = default;
  // Whether the Batch Wizard's window exists.
  virtual bool windowExists() const { return false; }
  // The window's token as the owner of engine dialogs; 0 while it does not exist.
  virtual int64_t windowToken() const { return 0; }
  // Whether the window runs a job, has its processing flag set or holds commands in its own queue.
  virtual bool isBusy() const { return false; }
  // Shows the window (when it exists).
  virtual void showWindow() {}
  // Asks to save the target list: 1 when the user cancelled.
  virtual int32_t askSaveTargetList() { return 0; }
  // Closes the window (its Exit command).
  virtual void exitWindow() {}
  // The window saves its recent target lists and state, and is freed.
  virtual void saveAndFree() {}

  // --- showing the window (ShowBatchWizard) --------------------------------------------------------------------
  // Creates the window, owned by the main window: false when it could not be created.
  virtual bool createWindow() { return false; }
  // Sets bits of the window's flag word (0x20: shown from a hand-over of the editor).
  virtual void setWindowFlags(uint32_t bits) { (void)bits; }
  virtual bool isMinimised() const { return false; }
  virtual void restoreWindow() {}
  // Shows the window minimised.
  virtual void showWindowMinimised() {}
  // Loads the last target list into the window.
  virtual void loadLastTargetList() {}

  // --- what the editor's internal commands call ------------------------------------------------------------------
  // The window's own command queue: keeps an editor entry that arrived while the window was busy, as it arrived,
  // until the run ends and the window hands its entries back to the editor's queue.
  virtual void queueCommand(const editor::QueuedCommand &entry) { (void)entry; }
  // Whether an equal entry (command and argument, case-sensitive) already waits in it.
  virtual bool holdsCommand(const editor::QueuedCommand &entry) const { (void)entry; return false; }
  // The tool number of the current settings record.
  virtual int32_t tool() const { return 1; }
  virtual void setTool(int32_t tool) { (void)tool; }
  // The information panel: a text with its flags (none, 1 the settings, 2 a progress text).
  virtual void updateInfoPanel(std::u16string_view text, uint32_t flags) { (void)text; (void)flags; }
  // Opens a target list file: 0 opened.
  virtual int32_t openTargetList(std::u16string_view file, uint32_t flags) { (void)file; (void)flags; return -1; }
  // Starts processing the open target list.
  virtual void startProcessing() {}
  // Whether the window processes a target list.
  virtual bool isProcessing() const { return false; }
  // The window's options dialog.
  virtual void openOptions() {}
  // Imports a Batch Wizard options file.
  virtual void setBWOfile(std::u16string_view file);
  // Runs the window's tool over open editor documents instead of its target list.
  virtual void processDocuments(const std::vector<OpenEditorDocument> &documents) { (void)documents; }
};

// The installed seam (never null: the default one when nothing else is installed).
BatchWizardSeam &batchWizard();
// Installs a seam; null puts the default back.
void setBatchWizard(BatchWizardSeam *seam);

// Whether the Batch Wizard's window exists and is busy.
bool isBatchWizardBusy();
