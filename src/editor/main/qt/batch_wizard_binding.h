#pragma once
// The editor's Batch Wizard: its window (TBatchWizardForm) behind the application layer's seam, with the editor's
// engine, its Batch Wizard settings and command queue, and the report compiler.
class QWidget;
class EditorGlobals;
struct EngineApi;
namespace editor {
class CommandQueue;
}

// Installs the seam for the main window (the window is made on first use), over the application state whose Batch
// Wizard settings and placement it keeps (null: the defaults, nothing kept) and the engine binding its runs call;
// removeBatchWizardWindow saves the wizard's settings back and frees it.
void installBatchWizardWindow(QWidget *owner, editor::CommandQueue &queue, EditorGlobals *appState,
                              const EngineApi &engine);
void removeBatchWizardWindow();
// The wizard's window while it exists (none before its first use).
class TBatchWizardForm;
TBatchWizardForm *batchWizardForm();
