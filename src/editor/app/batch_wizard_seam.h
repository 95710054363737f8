#pragma once
// What the editor's application layer uses of the Batch Wizard: its settings record and whether its window is busy.
// Until the Batch Wizard's windows exist, the seam installed by default has no window and is never busy.
#include <cstdint>

#include "wizard/core/batch_options.h" // BatchWizClass, the settings record in force (a current and a saved copy)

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
};

// The installed seam (never null: the default one when nothing else is installed).
BatchWizardSeam &batchWizard();
// Installs a seam; null puts the default back.
void setBatchWizard(BatchWizardSeam *seam);

// Whether the Batch Wizard's window exists and is busy.
bool isBatchWizardBusy();
