#pragma once
// The editor's Batch Wizard: its window (TBatchWizardForm) behind the application layer's seam, with the editor's
// engine, its Batch Wizard settings and command queue, and the report compiler.
class QWidget;
namespace editor {
class CommandQueue;
}

// Installs the seam for the main window (the window is made on first use); removeBatchWizardWindow saves the
// wizard's settings back and frees it.
void installBatchWizardWindow(QWidget *owner, editor::CommandQueue &queue);
void removeBatchWizardWindow();
// The wizard's window while it exists (none before its first use).
class TBatchWizardForm;
TBatchWizardForm *batchWizardForm();
