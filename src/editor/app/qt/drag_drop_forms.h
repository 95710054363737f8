#pragma once
// The drag-and-drop window (TDragDropForm), a small frameless always-on-top icon that takes files dropped from the
// desktop and runs each through the default tool, the validator or both (DropQueue, one file at a time on a timer,
// so the window stays live), and the default-tool dialog (TDragDropToolForm).
//
// Use: make one TDragDropForm (no parent), showWindow() to show it where it was last (EditorOptions'
// DragDropWindowLeft/Top), hideWindow() to hide it (its place kept); token() is its owner token for the engine's
// dialogs while it exists; dropFiles() is what a drop does; queue() the files in work.
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "editor/app/windows/drag_drop_tool_choice.h"
#include "editor/app/windows/drag_drop_window.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class EditorGlobals;

class TDragDropToolForm : public QDialog {
 public:
  // Over a copy of the editor's tool settings; OK copies it back into target.
  TDragDropToolForm(QWidget *owner, EditorToolSettings &target);

  DragDropToolChoice &choice() { return choice_; }
  void accept() override;

  QButtonGroup *ToolSelectRadioGroup;
  QCheckBox *ShowDragDropToolDialogCheckBox;
  QPushButton *OKBtn, *CancelBtn, *HelpBtn;

 private:
  EditorToolSettings &target_;
  DragDropToolChoice choice_;
};

// The default-tool dialog over the tool settings of the application state (null: false), owned by the engine
// dialogs' owner window (the drag-and-drop window when ownerChoice asks for it and it exists, else the main window):
// false when cancelled.
bool showDragDropToolDialog(EditorGlobals *appState, QWidget *fallbackOwner, uint32_t ownerChoice);

class TDragDropForm : public QWidget, private DropQueueHost {
 public:
  // Over the application state whose options and tool settings it reads and keeps (null: none, as in tests).
  explicit TDragDropForm(EditorGlobals *appState);
  ~TDragDropForm() override;

  // Shows the window at its stored place (kept on the desktop) and hides it, keeping its place in the options.
  void showWindow();
  void hideWindow();
  int64_t token() const;

  // What a drop of these paths does (the drop action bits and tool settings of the editor's records).
  void dropFiles(std::vector<std::u16string> files);
  DropQueue &queue() { return queue_; }
  // The files not yet taken are left.
  void cancelDrop() { queue_.cancel(); }
  // The time between two files (dropValidationIntervalMs; tests shorten it).
  uint64_t intervalMs = dropValidationIntervalMs;

  // The main window's side: the progress text (caption and status bar), the end of the files (caption back, open
  // documents checked on disk), the hide command and the Batch Wizard command. Unset: the status bar through the
  // main window's services, nothing, hiding this window, ShowBatchWizard.
  std::function<void(std::u16string_view)> progress;
  std::function<void()> finishedFiles;
  std::function<void()> hideCommand;
  std::function<void()> batchWizardCommand;

  QLabel *BrindleIconImage;
  QMenu *DragDropPopupMenu;
  QAction *RevalidateLastDocumentPopup, *HideDragDropWindowPopup, *DragDropUseToolPopup, *DragDropUseZazuverivPopup,
      *DragDropOptionsPopup, *DragDropZazuverivEngineOptions, *DragDropHTMLConfigurationEditor, *DragDropBatchWizard,
      *CancelDropPopup;

 protected:
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void moveEvent(QMoveEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

 private:
  void popupMenuPopup();
  void toggleAction(uint32_t bit);
  // --- DropQueueHost ---
  bool chooseDefaultTool() override;
  void showProgress(std::u16string_view text) override;
  void schedule(uint64_t delayMs) override;
  void finished() override;

  EditorGlobals *const appState_;
  DropQueue queue_;
  QTimer timer_;
};
